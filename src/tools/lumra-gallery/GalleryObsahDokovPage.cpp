#include "GalleryObsahDokovPage.h"

#include "TGalerie.h"
#include "app/orders/FramObsahDokov.h"
#include "app/orders/FrmDialogObjedTermin.h"
#include "app/orders/FrmDialogPropojDokovProtiObjed.h"
#include "app/orders/FrmObjedZapisDavka.h"
#include "app/orders/FrmZpracOdvolavku.h"
#include "app/orders/FrmRozpisPlatebPrij.h"
#include "app/accounting/model/KBanUcetFirmy.h"
#include "app/orders/model/KObsahDokov.h"
#include "app/orders/model/KOdeslaniPrikazu.h"
#include "app/shell/catalogue/FrmDialogImpExpProc.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "nonvisual/queries/TKWQueryTridaDodavka.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/forms/KModalRunner.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// The order's query lives with the page, which the frame reads.
class TStrankaObsahuDokov : public QWidget {
public:
    explicit TStrankaObsahuDokov(TKSQLConnection& session)
    {
        auto* rozvrh = new QVBoxLayout(this);
        rozvrh->addWidget(new QLabel(QStringLiteral("Obsah objednávky od zákazníka se skrytými zrušenými a vykrytými "
                                                    "položkami, jen s účelem dodávky prvního řádku."),
                                     this));
        const QString id = PrvniDokladSeStromem(session, QStringLiteral("OBDMSMBZ"));
        if (id.isEmpty()) {
            rozvrh->addWidget(new QLabel(QStringLiteral("Ve větvi není objednávka od zákazníka s řádky."), this));
            return;
        }
        FObjednavka.SetConnection(&session);
        FObjednavka.SetKodTridy(QStringLiteral("OBDMSMBZ"));
        FObjednavka.SetIdObjektu(id);
        FObjednavka.Open();
        auto* obsah = new TFrameObsahDokov(this);
        rozvrh->addWidget(obsah, 1);
        obsah->SetMasterQuery(&FObjednavka);
        obsah->SetMasterObj(true);
        obsah->QueObsDokov()->First();
        obsah->PrepniFiltr(QStringLiteral("STAV_OBJED_DOKOV"));
        obsah->PrepniFiltr(QStringLiteral("UCEL_DODAVKY_DOKOV"));
        // The page is saved without the event loop: the lists below the
        // rows are read here, as a frame that has shown reads them.
        obsah->QueDruhyRadky();
    }

private:
    TKWQueryTridaDodavka FObjednavka;
};

// The object of the number (the demo's numbers are unique).
QString IdCislem(TKSQLConnection& session, const char* cislo)
{
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_OBJCT)) from TOBJCT where CISLO_OBJCT = :<Cislo)"),
        QString(), {SQLArgText(QStringLiteral("Cislo"), QLatin1String(cislo))});
}

// The supplier order's "NS" row paired with a row of the customer order
// it was bought for: that order's free rows offered for the link.
void DialogProtiobjednavky(TGalerie& g)
{
    TKSQLConnection& session = g.Session();
    const auto id = [&session](const char* cislo) {
        return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_OBJCT)) from TOBJCT where "
                                                "CISLO_OBJCT = :<Cislo)"),
                                 QString(), {SQLArgText(QStringLiteral("Cislo"), QLatin1String(cislo))});
    };
    TKDatObjekt nakup;
    nakup.Stabilizuj(id("OBD-2026-015"), QString(), false);
    const QString radek = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_DOKOV)) from TDOKOV where ID_OBJED_DOKOV = :<IdObjed and "
                       "UCEL_DODAVKY_DOKOV = \"NS\")"),
        QString(), {SQLArgId(QStringLiteral("IdObjed"), nakup.GetIdObjektu())});
    TFormDialogPropojDokovProtiObjed form;
    form.Loaded();
    form.NastavObjednavku(&nakup);
    form.NastavRadek(radek);
    form.KEdObjProtiObjedn()->SetIdObjektu(id("OBZ-2026-101"));
    form.KEdObjProtiObjednChangeOnExit();
    TKModalRunner::Current().Spust(form);
}

// The confirmation of the demo customer order's rows: the number at the
// customer filled in, the promised dates to be changed.
void DialogPotvrzeniTerminu(TGalerie&)
{
    TFormDialogObjedTermin form;
    form.SetCislo(QStringLiteral("PUS/2026/7"));
    form.RBTerminZmenit()->setChecked(true);
    TKModalRunner::Current().Spust(form);
}

// The demo payment order's split: the supplier's account with its two
// payments that the summed order joins.
void DialogRozpisuPlateb(TGalerie& g)
{
    TKSQLConnection& session = g.Session();
    TFormRozpisPlatebPrij form;
    form.SetIDPlatPrik(session.DejSQLStr(QStringLiteral(
        "SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDMSMPL'))")));
    TKModalRunner::Current().Spust(form);
}

// The choice of the bank's export procedure, the first one preselected.
void DialogVolbyProcedury(TGalerie& g)
{
    TFormDialogImpExpProc form;
    form.SetDruh(TFormDialogImpExpProc::Export);
    form.SetProcedury(NactiKodyANazvy(g.Session(), {TKBanUcetFirmy::SqlExportProcedur()}));
    form.SetVychoziProcedura(QStringLiteral("Export_BP_ABO"));
    form.Execute();
}

// The demo call-off compared with the bakery's January order.
void DialogOdvolavky(TGalerie& g)
{
    TKSQLConnection& session = g.Session();
    TKDatObjekt objednavka;
    objednavka.Stabilizuj(IdCislem(session, "OBZ-2026-101"), QString(), false);
    TFormZpracOdvolavku form;
    form.NastavObjednavku(&objednavka);
    form.KEdObjOdvolavka()->SetIdObjektu(IdCislem(session, "ODV-2026-001"));
    form.KEdObjOdvolavkaChangeOnExit();
    TKModalRunner::Current().Spust(form);
}

// The expedition of the bakery's January order: its open rows, the
// delivery-note, stock-issue and invoice targets.
void DialogExpedice(TGalerie& g)
{
    TKDatObjekt objednavka;
    objednavka.Stabilizuj(IdCislem(g.Session(), "OBZ-2026-101"), QString(), false);
    TFormObjedZapisDavka form;
    form.NastavZdroj(&objednavka);
    TKModalRunner::Current().Spust(form);
}

} // namespace

TStrankaGalerie StrankaObsahuDokov()
{
    return {QStringLiteral("obsah-objednavky"),
            QStringLiteral("Obsah objednávky"),
            [](TGalerie& g) { return new TStrankaObsahuDokov(g.Session()); },
            {{QStringLiteral("protiobjednavka"), QStringLiteral("Propojení s protiobjednávkou…"), DialogProtiobjednavky},
             {QStringLiteral("potvrzeni-terminu"), QStringLiteral("Potvrzení objednávky - termíny…"),
              DialogPotvrzeniTerminu},
             {QStringLiteral("rozpis-plateb"), QStringLiteral("Rozpis plateb pro příjemce…"), DialogRozpisuPlateb},
             {QStringLiteral("volba-procedury"), QStringLiteral("Volba procedury exportu…"), DialogVolbyProcedury},
             {QStringLiteral("zpracovani-odvolavky"), QStringLiteral("Zpracování odvolávky…"), DialogOdvolavky},
             {QStringLiteral("zpracovani-expedice"), QStringLiteral("Zpracování expedice…"), DialogExpedice}}};
}
