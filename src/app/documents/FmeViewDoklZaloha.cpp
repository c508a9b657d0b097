/*
 * Builds and drives the detail page and the content page that both advance viewers use. The
 * constructor lays the controls out once; NactiDataPoZmeneObjektu then sets captions, visibility
 * and colour from the open record. JeDanovyDoklad is the main switch: it decides the amount's
 * caption, the VAT controls and which of two frames the content page shows. NastavObsah makes the
 * settlement frame on first need and is called on a tab change, on an object change and from the
 * next-step dialog, so it has to bear being called repeatedly.
 */
#include "app/documents/FmeViewDoklZaloha.h"

#include "app/accounting/KDBComboBanUcet.h"

#include "app/documents/FramObsahDokladu.h"
#include "app/documents/FramObsahZalTemp.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KDruhyDokladu.h"
#include "nonvisual/queries/KFaktury.h"
#include "nonvisual/queries/TKWQueryTridaDoklZL.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>

namespace {

// A free function, since it runs while the base constructor's arguments are evaluated, when the
// viewer has no members yet.
TKWQueryTridaDoklZL* NovyDotazZalohy(const QString& kodTridy)
{
    auto* query = new TKWQueryTridaDoklZL(nullptr);
    query->setObjectName(kodTridy == QLatin1String("OBDOZLPR") ? QStringLiteral("QueZLprij") : QStringLiteral("QueZLVyd"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    query->SetKodTridy(kodTridy);
    return query;
}

} // namespace

TFmViewDoklZaloha::TFmViewDoklZaloha(QWidget* owner, const QString& kodTridy, const QString& partner,
                                     const QString& tridaObjednavky)
    : TFmViewDoklFaktura(owner, kodTridy, NovyDotazZalohy(kodTridy)), FTridaObjednavky(tridaObjednavky)
{
    // Still inside the constructor: a virtual call made in VytvorDetail does not reach an override
    // in the derived viewer.
    VytvorDetail(partner);
    // After the base's own handler: the content page is made and loaded first.
    connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] { NastavObsah(); });
}

TFmViewDoklZaloha::~TFmViewDoklZaloha() = default;

TKWQueryTridaDoklZL* TFmViewDoklZaloha::QueZaloha() const
{
    // The cast rests on the constructor, which hands the base a query from NovyDotazZalohy.
    return static_cast<TKWQueryTridaDoklZL*>(QueDoklad());
}

bool TFmViewDoklZaloha::JeDanovyDoklad() const
{
    // A closed or empty query counts as no tax document; the order of the tests keeps the field
    // from being read without a record.
    return QueDoklad()->Active() && !QueDoklad()->IsEmpty()
           && QueDoklad()->FieldByName(QStringLiteral("DPH_AGENDA_DOKLA"))->AsBoolean();
}

void TFmViewDoklZaloha::VytvorDetail(const QString& partner)
{
    QWidget* detail = StrankaDetailu();
    const TPrvkyDetailu prvky(detail, DsObjekt());
    FLbDph = new QLabel(detail);
    FLbDph->setObjectName(QStringLiteral("LbDph"));
    QGroupBox* zaklad = SkupinaZakladu(prvky, detail, {{QStringLiteral("DPH"), FLbDph}});

    FCmbObjednavka = new TKDBComboObjekt(detail);
    FCmbObjednavka->setObjectName(QStringLiteral("DBID_SMLOU_ZALIS"));
    FCmbObjednavka->SetPovinny(false);
    FCmbObjednavka->SetKodTridy(FTridaObjednavky);
    FCmbObjednavka->SetDataSource(DsObjekt());
    FCmbObjednavka->SetDataField(QStringLiteral("ID_SMLOU_ZALIS"));

    FEdDatPlneni = prvky.Edit("DAT_PLNENI_DOKLA");
    FLbDatPlneni = new QLabel(QStringLiteral("Dat. uskut. zd. pl."), detail);
    QGroupBox* datumy = Skupina(detail, QStringLiteral("Datumy"),
                                {{QStringLiteral("Dat. uskut. uč. př."), prvky.Edit("DAT_VZNIK_OBJCT")},
                                 {QStringLiteral("Dat. splatnosti"), prvky.Edit("DAT_SPLAT_PARDO")},
                                 {QStringLiteral("Oblast určení"), prvky.Ciselnik("OBLAST_URC_DOKLA", "OBLAST_URC")},
                                 {QStringLiteral("Ceny zadávat"), prvky.Ciselnik("CDPH_DOKLA", "CDPH")}});
    FCmbObdobiDph = prvky.ObdobiDph("IDI_DPHOB_DOKLA");
    FLbObdobiDph = new QLabel(QStringLiteral("Obd. uplat. DPH"), detail);
    FLbMimoDph = new QLabel(QStringLiteral("Neovlivňuje agendu DPH, údaje tedy nemají smysl"), detail);
    FLbMimoDph->setObjectName(QStringLiteral("LbMimoDph"));
    // The rows go in by position: after the two dates come the VAT date at 2 and the VAT period at
    // 3, which pushes the region and price rows to 4 and 5; the notice ends the form at 6.
    // Changing the list above shifts these numbers.
    auto* datumyRozvrh = static_cast<QFormLayout*>(datumy->layout());
    datumyRozvrh->insertRow(2, FLbDatPlneni, FEdDatPlneni);
    datumyRozvrh->insertRow(3, FLbObdobiDph, FCmbObdobiDph);
    datumyRozvrh->addRow(FLbMimoDph);
    // When PlatceDph is false the VAT fields are disabled. They are looked up by object name
    // inside the group, so this has to follow insertRow, which moves the date and the period under
    // it; a name not found is passed over.
    if (!TDbZakl::Current().GlobInfo().PlatceDph())
        for (const char* jmeno : {"DBOBLAST_URC_DOKLA", "DBCDPH_DOKLA", "DBDAT_PLNENI_DOKLA", "DBIDI_DPHOB_DOKLA"})
            if (auto* prvek = datumy->findChild<QWidget*>(QLatin1String(jmeno)))
                prvek->setEnabled(false);

    VytvorPrvkyPlatby(detail);
    QGroupBox* platba = Skupina(detail, JeFakturaVydana() ? QStringLiteral("Pohledávka") : QStringLiteral("Závazek"),
                                {{QStringLiteral("Var.symbol"), prvky.Edit("VARS_PARDO")},
                                 {QStringLiteral("Konst.symb."), EdKonsSymbol()},
                                 {QStringLiteral("Spec.symb."), EdSpecSymbol()},
                                 {QStringLiteral("Forma úhrady"), prvky.Ciselnik("FORMA_UHR_PARDO", "FORMA_UHR")},
                                 {QStringLiteral("Účet/pokladna"), CmbPenKont()}});
    if (!JeFakturaVydana()) {
        // The supplier's account the advance is paid to, with its bank code.
        FCmbUcetDodavatele = static_cast<TKDBComboBanUcet*>(prvky.UcetSubjektu("ID_DODAVATEL_ZALPR"));
        TKDBEdit* swift = prvky.Edit("SWIFT_BANUC_PARDO");
        swift->SetReadOnly(true);
        // Rows 3 and 4 put the account and its code between the specific symbol and the form of
        // payment.
        auto* platbaRozvrh = static_cast<QFormLayout*>(platba->layout());
        platbaRozvrh->insertRow(3, QStringLiteral("Číslo účtu"), FCmbUcetDodavatele);
        platbaRozvrh->insertRow(4, QStringLiteral("Swift"), swift);
        CmbPenKont()->setToolTip(QStringLiteral("Pokladna nebo bankovní účet, ze kterého bude faktura uhrazena"));
    }

    FEdPozadovana = prvky.Text("CAST_CELK_DOKLA");
    FLbCastka = new QLabel(QStringLiteral("Požadovaná"), detail);
    FLbCastka->setObjectName(QStringLiteral("LbCastka"));
    FLbAktualni = new QLabel(detail);
    FLbAktualni->setObjectName(QStringLiteral("LbAktualni"));
    FLbAktualniPopis = new QLabel(QStringLiteral("Aktuální"), detail);
    QGroupBox* castka = Skupina(detail, QStringLiteral("Částka zálohy"), {{QStringLiteral("Měna"), prvky.Text("MENA_DOKLA")}});
    auto* castkaRozvrh = static_cast<QFormLayout*>(castka->layout());
    castkaRozvrh->insertRow(0, FLbCastka, FEdPozadovana);
    castkaRozvrh->insertRow(1, FLbAktualniPopis, FLbAktualni);

    auto* rozvrh = new QGridLayout(detail);
    rozvrh->addWidget(zaklad, 0, 0);
    rozvrh->addWidget(Skupina(detail, partner,
                              {{partner, prvky.Kontakt("ID_ACTOR_OBJCT")}, {QStringLiteral("Objednávka"), FCmbObjednavka}}),
                      0, 1);
    rozvrh->addWidget(datumy, 1, 0);
    rozvrh->addWidget(castka, 1, 1);
    rozvrh->addWidget(platba, 2, 0);
    rozvrh->addWidget(Skupina(detail, QStringLiteral("Účty"),
                              {{QStringLiteral("Má dáti"), prvky.Edit("UCET_MD_DOKLA")},
                               {QStringLiteral("Dal"), prvky.Edit("UCET_DAL_DOKLA")}}),
                      2, 1);
    rozvrh->setRowStretch(3, 1);
}

void TFmViewDoklZaloha::NactiDataPoZmeneObjektu()
{
    TFmViewDoklFaktura::NactiDataPoZmeneObjektu();
    // The steps below read the current record, so a closed or empty query ends here.
    if (!QueDoklad()->Active() || QueDoklad()->IsEmpty())
        return;
    ZobrazStavDph();
    ZobrazPoSplatnosti();
    // The content tab may already be open when the object changes, and then no tab change would
    // call this.
    NastavObsah();
}

void TFmViewDoklZaloha::ZobrazStavDph()
{
    const bool danovy = JeDanovyDoklad();
    FLbDph->setText(danovy ? QStringLiteral("Ovlivňuje agendu (daňový doklad)") : QStringLiteral("Neovlivňuje agendu DPH"));
    FLbCastka->setText(danovy ? QStringLiteral("Zaplacená") : QStringLiteral("Požadovaná"));
    FEdDatPlneni->setVisible(danovy);
    FLbDatPlneni->setVisible(danovy);
    FCmbObdobiDph->setVisible(danovy);
    FLbObdobiDph->setVisible(danovy);
    FLbMimoDph->setVisible(!danovy);
    // The supplier's account belongs to a bank payment only.
    if (FCmbUcetDodavatele)
        FCmbUcetDodavatele->SetReadOnly(
            !KSplatnostFaktury::PravidlaFormyUhrady(Hodnota("FORMA_UHR_PARDO"), false).UcetProtistrany);
    // The received advance's payable is negative, the issued one's receivable
    // positive: both show what is still to pay.
    const Currency zbyva = QueDoklad()->FieldByName(QStringLiteral("CASTKA_AKT_PARDO"))->AsCurrency();
    // With -1500 left on a received advance and 1500 on an issued one, both come out as 1500.
    const Currency aktualni = JeFakturaVydana() ? zbyva : Currency() - zbyva;
    FLbAktualni->setText(FormatCurr(QStringLiteral("#,##0.00"), zbyva < Currency() ? Currency() - zbyva : aktualni));
    FLbAktualni->setVisible(JeVystavena());
    FLbAktualniPopis->setVisible(JeVystavena());
}

void TFmViewDoklZaloha::ZobrazPoSplatnosti()
{
    const bool uhrazena = QueDoklad()->FieldByName(QStringLiteral("UHRAZEN_PARDO"))->AsBoolean();
    const QDate splatnost = Datum("DAT_SPLAT_PARDO");
    QString barva = QStringLiteral("palette(window-text)");
    // Overdue starts the day after the due date: due on the 10th, the amount is coloured from the
    // 11th. A paid, unissued or undated advance keeps the normal text colour. Blue marks an
    // overdue tax document in the issued viewer, red the other overdue cases.
    if (!uhrazena && JeVystavena() && splatnost.isValid() && QDate::currentDate() > splatnost)
        barva = JeFakturaVydana() && JeDanovyDoklad() ? QStringLiteral("blue") : QStringLiteral("red");
    NastavBarvu(FEdPozadovana, barva, !uhrazena);
}

void TFmViewDoklZaloha::NastavObsah()
{
    // Does nothing while another tab is open; opening the content tab calls it again through
    // currentChanged.
    if (PgCtrViewObjct()->currentWidget() != TabShObsah() || !QueDoklad()->Active() || QueDoklad()->IsEmpty())
        return;
    const bool danovy = JeDanovyDoklad();
    if (QWidget* radky = FramePage(TabShObsah()))
        radky->setVisible(danovy);
    if (danovy) {
        if (FObsahZal)
            FObsahZal->hide();
        return;
    }
    if (!FObsahZal) {
        FObsahZal = new TFrameObsahZalTemp(TabShObsah());
        TabShObsah()->layout()->addWidget(FObsahZal);
    }
    FObsahZal->show();
    const QString id = Hodnota("ID_OBJCT");
    // The loaded id is kept to tell another document, which has to be loaded into the frame, from
    // the same one, where a refresh is enough.
    if (id != FIdObsahuZal) {
        FObsahZal->SetDoklad(TFrameObsahZalTemp::NactiDoklad(TDbZakl::Current().WDbLumravia(), id.toLongLong()));
        FIdObsahuZal = id;
    } else {
        FObsahZal->Obnov();
    }
}

void TFmViewDoklZaloha::PredvyplnNovyObjekt()
{
    TFmViewDoklFaktura::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    if (!master || master->Id().isEmpty())
        return;
    // A contact becomes the partner, unless it is the signed-in user's own record. That record
    // also fails the test below, as its class code does not begin like an order's, so nothing is
    // prefilled. Codes are compared by prefix, so longer codes that begin alike match too.
    if (master->KodTridy().startsWith(QLatin1String("OBSU"))
        && master->Id() != TDbZakl::Current().UserLumra().IdUzivatele())
        ZapisPole(QueDoklad()->FldActorObjct, master->Id());
    else if (master->KodTridy().startsWith(FTridaObjednavky))
        ZapisPole(QueDoklad()->FindField(QStringLiteral("ID_SMLOU_ZALIS")), master->Id());
}

void TFmViewDoklZaloha::NabidniZadaniObsahu()
{
    const QString id = Hodnota("ID_OBJCT");
    if (id.isEmpty())
        return;
    const bool danovy = JeDanovyDoklad();
    const bool maRadky = KFaktury::PocetRadkuZalohy(TDbZakl::Current().WDbLumravia(), id, danovy) > 0;
    // The dialog is made once and kept; its items are set anew at each call, as they depend on the
    // document.
    if (!FDlgDalsiKrok) {
        FDlgDalsiKrok = std::make_unique<TKRadioButtonDialog>();
        FDlgDalsiKrok->SetTitle(QStringLiteral("Volba postupu"));
        FDlgDalsiKrok->SetRadioGroupTitle(QStringLiteral("Další činnost"));
    }
    // An item is its text, a bar and the key that SelectedItem returns: 1 enters, 2 edits, further
    // keys come from DoplnDalsiKroky.
    QStringList polozky{QStringLiteral("Zadávat obsah|1")};
    if (maRadky)
        polozky << QStringLiteral("Editovat obsah (již něco obsahuje)|2");
    DoplnDalsiKroky(polozky);
    FDlgDalsiKrok->SetItems(polozky);
    FDlgDalsiKrok->SetSelectedItem(maRadky ? QStringLiteral("2") : QStringLiteral("1"));
    if (!FDlgDalsiKrok->Execute() || FDlgDalsiKrok->SelectedItem().isEmpty())
        return;
    const QString volba = FDlgDalsiKrok->SelectedItem();
    // Comes before the page is shown, so a row it writes is there when NastavObsah loads or
    // refreshes the frame. The shared keys 1 and 2 pass through it without effect, so the result
    // is not needed.
    ProvedDalsiKrok(volba);
    PgCtrViewObjct()->setCurrentWidget(TabShObsah());
    // Called outright, since the tab signal stays silent when the content tab was already current.
    // For a request it also makes FObsahZal, which the next line needs.
    NastavObsah();
    QWidget* ramec = danovy ? FramePage(TabShObsah()) : static_cast<QWidget*>(FObsahZal);
    QAction* akce = nullptr;
    // The frame's type tells which Akce to call; a null frame matches neither cast and leaves no
    // action.
    if (auto* radky = qobject_cast<TFrameObsahDokladu*>(ramec))
        akce = radky->Akce(volba == QLatin1String("2") ? QStringLiteral("KActQueEdit") : QStringLiteral("KActQueInsert"));
    else if (auto* zal = qobject_cast<TFrameObsahZalTemp*>(ramec))
        akce = zal->Akce(volba == QLatin1String("2") ? QStringLiteral("KActQueEdit") : QStringLiteral("KActQueInsert"));
    // An added key such as OS ends with the page shown: its work is done and no insert or edit is
    // started.
    if (akce && (volba == QLatin1String("1") || volba == QLatin1String("2")) && akce->isEnabled())
        akce->trigger();
}
