#include "GalleryTextyPage.h"

#include "TGalerie.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPageControl.h"
#include "visual/controls/TKDataSource.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/dialogs/TMemoTiskDialog.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace {

struct TDoklad {
    QString Id;
    QString IdPartnera;
};

// The first issued invoice of the branch with its total counted, and the
// first organisation with a registration number.
TDoklad PrvniDoklad(TKSQLConnection& session)
{
    TDoklad doklad;
    doklad.Id = session.DejSQLStr(QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_OBJCT)) FROM TOBJCT, TDOKLA "
                                                 "WHERE ID_DOKLA = ID_OBJCT AND TRIDA_OBJCT .= \"OBDODD\" AND "
                                                 "NOT SABLONA_OBJCT AND CAST_C_NM_DOKLA IS NOT NULL)"));
    doklad.IdPartnera = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_ORGAN)) FROM TORGAN WHERE ICO_ORGAN > \"0\")"));
    return doklad;
}

template <class T>
T* Radek(QFormLayout* formular, const QString& popisek, T* widget)
{
    formular->addRow(popisek, widget);
    return widget;
}

QWidget* Hlavicka(TGalerie& g, const TDoklad& doklad, TKTabSheet* list)
{
    auto* formular = new QFormLayout(list);
    auto* cislo = Radek(formular, QStringLiteral("Číslo dokladu:"), new TKLabelOdkazNaObjekt(list));
    cislo->Loaded();
    cislo->SetIdObjektu(doklad.Id);
    auto* nazev = Radek(formular, QStringLiteral("Název:"), new TKLabelOdkazNaObjekt(list));
    nazev->Loaded();
    nazev->SetTypOdkazu(tooNazev);
    nazev->SetIdObjektu(doklad.Id);
    const Currency castka = Currency::FromDouble(g.Session().DejSQLFloat(
        QStringLiteral("SET :Result = (SELECT CAST_C_NM_DOKLA FROM TDOKLA WHERE ID_DOKLA = :<Id)"), 0,
        {SQLArgIdNebNull(QStringLiteral("Id"), doklad.Id)}));
    Radek(formular, QStringLiteral("Celkem:"), new TKLabel(list))->SetCastka(castka);
    Radek(formular, QStringLiteral("Splatnost:"), new TKLabel(list))->SetDatum(EncodeDate(2026, 2, 15));
    Radek(formular, QStringLiteral("Platnost smlouvy:"), new TKLabel(list))->SetDatum(48579);
    Radek(formular, QStringLiteral("Příloha:"), new TKLabel(list))->SetVelikost(1536);
    auto* ucet = Radek(formular, QStringLiteral("Účet:"), new TKLabelOdkazNaUcet(list));
    ucet->SetUcet(QStringLiteral("311000"));
    auto* adresa = Radek(formular, QStringLiteral("Odběratel:"), new TKLabelAdresa(list));
    adresa->SetOptions(TKOptionsLabelAdresa(olaVcetneNazvu) | olaVcetneIcoDic);
    adresa->SetIdKontaktu(doklad.IdPartnera);
    auto* info = new TKStaticText(list);
    info->SetColorTyp(cstUpresneniHodnot);
    info->setText(QStringLiteral("Modré odkazy otevírají prohlížeč objektu."));
    info->Loaded();
    formular->addRow(info);
    return list;
}

QWidget* Data(TGalerie& g, const TDoklad& doklad, TKTabSheet* list)
{
    auto* data = new TSQLQuovaDataSet(&g.Session());
    data->SetConnection(&g.Session());
    data->SetCommandText(QStringLiteral("SELECT NAZEV_OBJCT, TRIDA_OBJCT, CAST(400 AS BIGINT) AS TYP FROM TOBJCT "
                                        "WHERE ID_OBJCT = ") + (doklad.Id.isEmpty() ? QStringLiteral("0") : doklad.Id));
    auto* zdroj = new TKDataSource(&g.Session());
    zdroj->SetDataSet(data);
    data->Open();
    auto* formular = new QFormLayout(list);
    auto* nazev = Radek(formular, QStringLiteral("Název (data):"), new TKDBText(list));
    nazev->SetDataField(QStringLiteral("NAZEV_OBJCT"));
    nazev->SetDataSource(zdroj);
    auto* typ = Radek(formular, QStringLiteral("Vazba do složky:"), new TKDBTextOdkazem(list));
    typ->SetTabulkaNazvu(QStringLiteral("TROLES"));
    typ->SetSloupecText(QStringLiteral("NAZEV_ROLES"));
    typ->SetSloupecId(QStringLiteral("ID_ROLES"));
    typ->SetDataField(QStringLiteral("TYP"));
    typ->SetDataSource(zdroj);
    typ->SetColorLabelTyp(cltEditLikeBackGround);
    typ->Loaded();
    return list;
}

QWidget* Poznamka(TKTabSheet* list)
{
    auto* sloupec = new QVBoxLayout(list);
    auto* komentar = new TKStatTextComment(list);
    komentar->setText(QStringLiteral("Ctrl+Alt+J vloží podpis; z místní nabídky lze poslat e-mail na adresu pod "
                                     "kurzorem."));
    komentar->setFixedHeight(36);
    komentar->Loaded();
    sloupec->addWidget(komentar);
    auto* memo = new TKMemo(list);
    memo->setPlainText(QStringLiteral("Fakturu zaslat na ucetni@odberatel.cz, kopii obchodníkovi.\n"
                                      "Zboží převezme sklad v Brně."));
    sloupec->addWidget(memo, 1);
    return list;
}

void DialogTiskDokladu(TGalerie& g)
{
    const TDoklad doklad = PrvniDoklad(g.Session());
    TMemoTiskDialog dialog;
    dialog.SetCaption(QStringLiteral("Text dokladu"));
    dialog.SetButtons(TMemoTiskButtons(mtbOk) | mtbCancel | mtbTisk);
    dialog.SetReadOnly(true);
    dialog.SetText(QStringLiteral("Doklad: %1\r\nNázev: %2\r\n\r\nText se tiskne řádek po řádku.")
                       .arg(g.Session().DejCisloObjektu(doklad.Id), g.Session().DejNazevObjektu(doklad.Id)));
    dialog.Execute();
}

QWidget* VytvorStrankuTextu(TGalerie& g)
{
    const TDoklad doklad = PrvniDoklad(g.Session());
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    auto* zalozky = new TKPageControl(stranka);
    zalozky->SetUserLumra(&g.Uzivatel());
    Hlavicka(g, doklad, new TKTabSheet(zalozky, QStringLiteral("&Hlavička")));
    Data(g, doklad, new TKTabSheet(zalozky, QStringLiteral("&Data")));
    Poznamka(new TKTabSheet(zalozky, QStringLiteral("&Poznámka")));
    auto* zisky = new TKTabSheet(zalozky, QStringLiteral("&Zisky"));
    zisky->SetSadaPravInfo(k_puiZisky);
    zalozky->Loaded();
    // The profit page shows only when the document grants profit information.
    TKDatObjekt objekt;
    if (!doklad.Id.isEmpty() && objekt.Stabilizuj(doklad.Id, QString(), false))
        zalozky->SetAktObjekt(&objekt);
    zalozky->ResetZalozek();
    sloupec->addWidget(zalozky, 1);
    auto* tisk = new TKBitBtn(QStringLiteral("Text dokladu k tisku…"), stranka);
    QObject::connect(tisk, &QPushButton::clicked, stranka, [&g] { DialogTiskDokladu(g); });
    sloupec->addWidget(tisk, 0, Qt::AlignRight);
    return stranka;
}

} // namespace

TStrankaGalerie StrankaTextu()
{
    return {QStringLiteral("texty"), QStringLiteral("Popisky, texty a záložky"), VytvorStrankuTextu,
            {{QStringLiteral("tisk-textu"), QStringLiteral("Text dokladu k tisku…"), DialogTiskDokladu}}};
}
