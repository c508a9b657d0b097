/*
 * Builds the window that shows and edits one payment order and lets it be printed or exported. The
 * constructor makes the query, hands it to the base viewer and then builds the detail card and two
 * further tabs around it. Each change of object runs NactiDataPoZmeneObjektu, which refills the
 * boxes that are not bound to the query and the tab in front. Printing, exporting and toggling the
 * sent flag all end in ObnovPoOdeslani, which rereads the record. The lock on the bank account is
 * set in three places: on leaving its box, when a new order starts and when the edit states are
 * refreshed.
 */
#include "app/orders/FmeViewPlatPrikaz.h"

#include "app/accounting/FramPlatebniKalendar.h"
#include "app/orders/CinnostiPlatPrikazu.h"
#include "app/orders/model/KOdeslaniPrikazu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryPlatPrikaz.h"
#include "platform/data/TField.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/TKDBEdit.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The base viewer, the query, the registration and the properties box are all keyed by this one
// code, so they have to change together.
const QString KodPrikazuProhlizece = QStringLiteral("OBDMSMPL");
const QString KodUctuPrikazu = QStringLiteral("OBSLDKBU");
// The host mode of the payment calendar for a payment order.
constexpr int RezimKalendarePrikazu = 5;

TKSQLConnection& SessionProhlizece()
{
    return TDbZakl::Current().WDbLumravia();
}

// For values that come from separate reads and not from a field of the query: the Refresh methods
// set their text. ClickFocus keeps the box out of the Tab order, yet its text can still be clicked
// and copied.
QLineEdit* JenCteni(QWidget* rodic, const char* jmeno)
{
    auto* edit = new QLineEdit(rodic);
    edit->setObjectName(QLatin1String(jmeno));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

// T needs a constructor that takes the parent, and the two setters for source and field. The
// parent widget owns the control, so callers may drop the pointer or keep it plain.
template <class T>
T* DbPrvek(QWidget* rodic, TDataSource* zdroj, const char* jmeno, const char* pole)
{
    auto* prvek = new T(rodic);
    prvek->setObjectName(QLatin1String(jmeno));
    prvek->SetDataSource(zdroj);
    prvek->SetDataField(QLatin1String(pole));
    return prvek;
}

} // namespace

TFmViewPlatPrikaz::TFmViewPlatPrikaz(QWidget* owner) : TFmView(owner, KodPrikazuProhlizece, true, true)
{
    setObjectName(QStringLiteral("FmViewPlatPrikaz"));
    // The slots and overrides below use FQuery without a null test, so it is made before any
    // control or connection. It starts without an owner and gets the window as its Qt parent,
    // which deletes it.
    FQuery = new TKWQueryPlatPrikaz(nullptr);
    FQuery->setParent(this);
    FQuery->setObjectName(QStringLiteral("QuePlatPrikaz"));
    FQuery->SetConnection(&SessionProhlizece());
    FQuery->SetKodTridy(KodPrikazuProhlizece);
    SetQueObjekt(FQuery);
    VytvorDetail();
    VytvorZalozky();
    if (Akce().ActObjExport)
        Akce().ActObjExport->setEnabled(true);
    // The action's earlier connections are cut first; otherwise one click would run both the
    // handler connected before and this one.
    if (QAction* tisk = Akce().ActPrintStd) {
        disconnect(tisk, &QAction::triggered, nullptr, nullptr);
        connect(tisk, &QAction::triggered, this, [this] { ActPrintStdPlaprExecute(); });
    }
    // Each dimension grows only when it is too small: 700 x 650 becomes 860 x 650.
    resize(size().expandedTo(QSize(860, 600)));
}

TFmViewPlatPrikaz::~TFmViewPlatPrikaz()
{
    // The tab widget is a child and dies in the base destructor, after this class's members.
    // Removing its pages can still emit currentChanged, which must not reach the lambda then.
    disconnect(FZmenaZalozky);
}

void TFmViewPlatPrikaz::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewPlatPrikaz(vlastnik); };
    RegistrujProhlizec(KodPrikazuProhlizece, QStringLiteral("TFmViewPlatPrikaz"), QStringLiteral("Prohlížeč platebního příkazu"),
                       trida, false, 0);
}

void TFmViewPlatPrikaz::Pripojit(TKBaseZadostOprohlizec& zadost)
{
    // The template filter is narrowed before the base class attaches the request, so the base
    // already works with the narrowed one. Another kind of request makes the cast null and passes
    // through unchanged, as does one whose master is not an account with a valid id.
    auto* zadostOkna = dynamic_cast<TKZadostOprohlizec*>(&zadost);
    const TKDatObjekt* ucet = zadost.MasterObjekt();
    if (zadostOkna && ucet && ucet->KodTridy() == KodUctuPrikazu && JePlatneId(ucet->Id())) {
        zadostOkna->SetFiltrProVolbuSablony(FiltrSablonUctu(zadostOkna->FiltrProVolbuSablony(), ucet->Id()));
    }
    TFmView::Pripojit(zadost);
}

// Qt's default Tab order follows the order in which the controls are created, so moving a block
// here also changes the path of the keyboard.
void TFmViewPlatPrikaz::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    auto* rozvrh = new QVBoxLayout(detail);

    auto* zaklad = new QGroupBox(detail);
    zaklad->setObjectName(QStringLiteral("GrBoxZaklad"));
    auto* formular = new QFormLayout(zaklad);
    FBanUc = DbPrvek<TKDBEditObjekt>(zaklad, zdroj, "DbEdBanUc", "OTEC_OBJCT");
    FBanUc->SetKodTridy(KodUctuPrikazu);
    connect(FBanUc, &QLineEdit::editingFinished, this, [this] {
        try {
            // A new order's account is fixed once chosen.
            if (VkladaSe() && !FQuery->FieldByName(QStringLiteral("OTEC_OBJCT"))->IsNull()
                && !JeSablona())
                FBanUc->setReadOnly(true);
        } catch (std::exception& e) {
            // An exception must not leave a slot and run into Qt's event loop, so it is handed
            // over here.
            ZpracujVyjimku(e, nullptr, QStringLiteral("DbEdBanUcExit"));
        }
    });
    formular->addRow(QStringLiteral("Bankovní účet"), FBanUc);
    FCisloUctu = JenCteni(zaklad, "EdCisloBanUc");
    FSwift = JenCteni(zaklad, "EdSwift");
    auto* ucet = new QHBoxLayout;
    ucet->addWidget(FCisloUctu, 1);
    ucet->addWidget(FSwift);
    formular->addRow(QStringLiteral("Číslo účtu, Swift"), ucet);
    auto* nazev = DbPrvek<TKDBEdit>(zaklad, zdroj, "DbEdNazev", "NAZEV_OBJCT");
    formular->addRow(QStringLiteral("Název"), nazev);
    formular->addRow(QString(), DbPrvek<TKDBEdit>(zaklad, zdroj, "DbEdNazevExt", "NAZEV_EXT_OBJCT"));
    auto* cislo = DbPrvek<TKDBEdit>(zaklad, zdroj, "DBEditCisObj", "CISLO_OBJCT");
    cislo->setReadOnly(true);
    formular->addRow(QStringLiteral("Naše číslo"), cislo);
    auto* zodpovida = DbPrvek<TKDBEditObjekt>(zaklad, zdroj, "KDBEditObjektZodpovida", "ID_OWNUSR_OBJCT");
    zodpovida->SetKodTridy(QStringLiteral("OBSUOSUZ"));
    formular->addRow(QStringLiteral("Zodpovídá"), zodpovida);
    auto* druh = DbPrvek<TKDBComboCiselnik>(zaklad, zdroj, "KDBComboCisDruh", "UHR_IN_PLAPR");
    druh->SetJmenoCiselniku(QStringLiteral("UHR_IN_PLAPR"));
    formular->addRow(QStringLiteral("Druh plat. přík."), druh);
    auto* souhrn = DbPrvek<TKDBCheckBox>(zaklad, zdroj, "KDBCheckBoxSouhrn", "SOUHRN_UCTU_PLAPR");
    souhrn->setText(QStringLiteral("Platby na stejný účet uvádět souhrně"));
    formular->addRow(QString(), souhrn);
    rozvrh->addWidget(zaklad);

    // The bank comes from the account.
    auto* banka = new TKBoxAdresa(detail);
    banka->setObjectName(QStringLiteral("KBoxAdresaBanka"));
    banka->setTitle(QStringLiteral("Banka"));
    banka->SetKodTridy(QStringLiteral("OBSUOR"));
    banka->SetDruhAdresy(k_daHlavni);
    banka->SetRezim(k_raKomplet);
    banka->SetDataSource(zdroj);
    banka->SetDataFieldSubjc(QStringLiteral("ID_SML_PARTNER_SMLOU"));
    rozvrh->addWidget(banka);

    auto* spodek = new QHBoxLayout;
    // The sent flag, changed through the sending activity.
    FVlastnosti = new TKBoxProcProperty(detail);
    FVlastnosti->setObjectName(QStringLiteral("KBoxProcProperty"));
    FVlastnosti->setTitle(QStringLiteral("Vlastnosti"));
    FVlastnosti->SetKodTridy(KodPrikazuProhlizece);
    FVlastnosti->SetVerticalStep(20);
    FVlastnosti->SetDataSource(zdroj);
    FVlastnosti->setMinimumSize(180, 60);
    // The activity may end without a change (an export not marked sent):
    // the tick follows what the server holds once the box has toggled it.
    FVlastnosti->OnChangeProcProp = [this](QObject*, const QString&, bool) {
        // Queued, so that the reread starts after the box has finished its own change and not
        // inside its callback. With the window as context the call is dropped if the window goes
        // first.
        QMetaObject::invokeMethod(this, [this] { ObnovPoOdeslani(); }, Qt::QueuedConnection);
    };
    spodek->addWidget(FVlastnosti);
    auto* rekapitulace = new QGroupBox(QStringLiteral("Rekapitulace"), detail);
    rekapitulace->setObjectName(QStringLiteral("KGrBoxRekapitulace"));
    auto* rekap = new QFormLayout(rekapitulace);
    FPocet = JenCteni(rekapitulace, "KEditPocetRadku");
    FVydeje = JenCteni(rekapitulace, "KEditVydeje");
    FPrijmy = JenCteni(rekapitulace, "KEditPrijmy");
    for (QLineEdit* e : {FPocet, FVydeje, FPrijmy})
        e->setAlignment(Qt::AlignRight);
    rekap->addRow(QStringLiteral("Počet řádků"), FPocet);
    rekap->addRow(QStringLiteral("Výdeje celkem"), FVydeje);
    rekap->addRow(QStringLiteral("Příjmy celkem"), FPrijmy);
    spodek->addWidget(rekapitulace);
    auto* datumy = new QGroupBox(QStringLiteral("Datumy"), detail);
    datumy->setObjectName(QStringLiteral("KGrBoxDatumy"));
    auto* dat = new QFormLayout(datumy);
    dat->addRow(QStringLiteral("Splatnost"),
                DbPrvek<TKDBDateTimePicker>(datumy, zdroj, "KDBDTPickerDatUskut", "DAT_VZNIK_OBJCT"));
    // The sent date lives in DAT_START_SMLOU and the due date above in DAT_VZNIK_OBJCT; the field
    // names alone do not tell this.
    FOdeslano = DbPrvek<TKDBEdit>(datumy, zdroj, "KDBTextDatOdeslan", "DAT_START_SMLOU");
    FOdeslano->setReadOnly(true);
    dat->addRow(QStringLiteral("Odesláno"), FOdeslano);
    spodek->addWidget(datumy);
    rozvrh->addLayout(spodek);
    rozvrh->addStretch(1);
    SetPrvniEdit(nazev);
}

void TFmViewPlatPrikaz::VytvorZalozky()
{
    const auto zalozka = [this](const char* jmeno, const QString& titulek, int pozice) {
        auto* stranka = new QWidget(PgCtrViewObjct());
        stranka->setObjectName(QLatin1String(jmeno));
        (new QVBoxLayout(stranka))->setContentsMargins(0, 0, 0, 0);
        PgCtrViewObjct()->insertTab(pozice, stranka, titulek);
        return stranka;
    };
    // The contents go right behind the first tab. The count on the next line is taken after this
    // insertion, so the exported data come last: with three tabs before, the contents get index 1
    // and the exported data index 4.
    FTabShObsah = zalozka("TabShObsah", QStringLiteral("Obsah"), 1);
    FTabShExpData = zalozka("TabShExpData", QStringLiteral("Exportovaná data"), PgCtrViewObjct()->count());
    FExpData = new QPlainTextEdit(FTabShExpData);
    FExpData->setObjectName(QStringLiteral("KDBRichEditExpData"));
    FExpData->setReadOnly(true);
    FExpData->setLineWrapMode(QPlainTextEdit::NoWrap);
    FTabShExpData->layout()->addWidget(FExpData);
    // Connected after the pages are in, and silent until the window is initialised, so building
    // the tabs starts no reads. A tab's content is read when it comes to the front.
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (!Inicializovan())
            return;
        if (PgCtrViewObjct()->currentWidget() == FTabShObsah)
            TabShObsahRefreshObsahu();
        else if (PgCtrViewObjct()->currentWidget() == FTabShExpData)
            ObnovExportovanaData();
    });
}

bool TFmViewPlatPrikaz::JeSablona() const
{
    // A closed query, an absent field and a null all count as "not a template".
    const TField* sablona = FQuery->Active() ? FQuery->FindField(QStringLiteral("SABLONA_OBJCT")) : nullptr;
    return sablona && !sablona->IsNull() && sablona->AsBoolean();
}

bool TFmViewPlatPrikaz::VkladaSe() const
{
    return FQuery->Active() && FQuery->State() == TDataSetState::dsInsert;
}

void TFmViewPlatPrikaz::NactiDataPoZmeneObjektu()
{
    // The base goes first, so that the reads below see the new object. A tab that is not in front
    // is left alone; the currentChanged handler fills it later.
    TFmView::NactiDataPoZmeneObjektu();
    RefreshBanUctu();
    RefreshRekapitulace();
    if (PgCtrViewObjct()->currentWidget() == FTabShObsah)
        TabShObsahRefreshObsahu();
    else if (PgCtrViewObjct()->currentWidget() == FTabShExpData)
        ObnovExportovanaData();
}

void TFmViewPlatPrikaz::RefreshBanUctu()
{
    // Emptied before the read: an order without an account, or a failed read, then shows nothing
    // instead of the previous order's account.
    FCisloUctu->clear();
    FSwift->clear();
    try {
        const TField* otec = FQuery->Active() ? FQuery->FindField(QStringLiteral("OTEC_OBJCT")) : nullptr;
        if (!otec || otec->IsNull())
            return;
        const TCisloUctu ucet = CisloUctu(SessionProhlizece(), otec->AsString());
        FCisloUctu->setText(ucet.Cislo);
        FSwift->setText(ucet.Swift);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshBanUctu"));
    }
}

void TFmViewPlatPrikaz::RefreshRekapitulace()
{
    for (QLineEdit* e : {FPocet, FVydeje, FPrijmy})
        e->clear();
    try {
        const TKDatObjekt* objekt = GetAktObj();
        // An order being inserted has no stored rows yet, so its boxes stay empty and do not claim
        // a count of zero.
        if (!objekt || objekt->Id().isEmpty() || VkladaSe())
            return;
        const TRekapitulacePrikazu rekap = RekapitulacePrikazu(SessionProhlizece(), objekt->Id());
        FPocet->setText(QString::number(rekap.Pocet));
        FVydeje->setText(rekap.Vydaje);
        FPrijmy->setText(rekap.Prijmy);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshRekapitulace"));
    }
}

void TFmViewPlatPrikaz::TabShObsahRefreshObsahu()
{
    if (VkladaSe()) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Dokud nebude platební příkaz uložen, nelze zadávat řádky.\r\n"
                                           "Vyplňte na kartě %1 potřebné údaje a platební příkaz uložte.")
                                .arg(PgCtrViewObjct()->tabText(PgCtrViewObjct()->indexOf(TabShDetail()))));
        if (FKalendar)
            FKalendar->setEnabled(false);
        // This emits currentChanged again, but the detail card matches neither branch of that
        // handler, so there is no second round.
        PgCtrViewObjct()->setCurrentWidget(TabShDetail());
        return;
    }
    // The calendar is built when the tab is first needed and then reused. Its mode is set once,
    // before it gets an order.
    if (!FKalendar) {
        FKalendar = new TFramePlatebniKalendar(FTabShObsah);
        FKalendar->setObjectName(QStringLiteral("FramPlatebniKalendar"));
        FTabShObsah->layout()->addWidget(FKalendar);
        FKalendar->SetRezim(RezimKalendarePrikazu);
    }
    FKalendar->setEnabled(true);
    const TKDatObjekt* objekt = GetAktObj();
    const TKDatObjekt* zobrazeny = FKalendar->GetAktObj();
    // Ids are compared, not pointers. Order 15 shown again is only refreshed, while a move to
    // order 16, or to no object at all, goes through SetAktObj.
    if (!zobrazeny || !objekt || zobrazeny->Id() != objekt->Id())
        FKalendar->SetAktObj(objekt);
    else
        FKalendar->Obnov();
}

void TFmViewPlatPrikaz::ObnovExportovanaData()
{
    const TKDatObjekt* objekt = GetAktObj();
    try {
        // The stored bytes are decoded as UTF-8. A new order, or none, sets an empty text, which
        // also removes the previous order's data.
        FExpData->setPlainText(objekt && !objekt->Id().isEmpty() && !VkladaSe()
                                   ? QString::fromUtf8(ObsahExportu(SessionProhlizece(), objekt->Id()))
                                   : QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShExpDataShow"));
    }
}

void TFmViewPlatPrikaz::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    // A master of another class leaves the account empty, and InitNovyObjekt can then still fill
    // in the sole one.
    if (master && master->KodTridy() == KodUctuPrikazu && !master->Id().isEmpty())
        FQuery->FieldByName(QStringLiteral("OTEC_OBJCT"))->SetAsString(master->Id());
}

void TFmViewPlatPrikaz::InitNovyObjekt()
{
    TFmView::InitNovyObjekt();
    try {
        TField* otec = FQuery->FieldByName(QStringLiteral("OTEC_OBJCT"));
        if (otec->IsNull()) {
            const QString jediny = JedinyBankovniUcet(SessionProhlizece());
            // An empty answer means that there is no single account to take, and the choice stays
            // with the user.
            if (!jediny.isEmpty())
                otec->SetAsString(jediny);
        }
        // Set both ways: a filled account is locked at once, and an empty one must be unlocked, as
        // the box may still be read only from an order shown before.
        FBanUc->setReadOnly(!otec->IsNull());
        RefreshBanUctu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("InitNovyObjekt"));
    }
}

// The base sets its defaults first. The empty QTime below gives midnight.
void TFmViewPlatPrikaz::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    // 31 December 2032 stands for an unlimited end.
    FQuery->FieldByName(QStringLiteral("DAT_END_SMLOU"))->SetAsDateTime(QDateTime(QDate(2032, 12, 31), QTime()));
}

// The base sets the general states first, and this step can only lock the account, not unlock it.
// A new order is in dsInsert and so is not touched here.
void TFmViewPlatPrikaz::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    // An existing order stays under its account.
    if (FQuery->Active() && FQuery->State() == TDataSetState::dsEdit && GetAktObj() && !JeSablona())
        FBanUc->setReadOnly(true);
}

void TFmViewPlatPrikaz::ActPrintStdPlaprExecute()
{
    const TKDatObjekt* objekt = GetAktObj();
    if (!objekt || objekt->Id().isEmpty())
        return;
    // The activity lives for this call only. The record is reread whatever the user chose in it,
    // because the activity may have changed the order.
    TKActCinnostOdeslat odeslat(nullptr);
    odeslat.SetAktObjekt(objekt);
    odeslat.ExecuteTisk(*odeslat.AktObjekt());
    ObnovPoOdeslani();
}

void TFmViewPlatPrikaz::ActObjExportExecute()
{
    const TKDatObjekt* objekt = GetAktObj();
    if (!objekt || objekt->Id().isEmpty())
        return;
    TKActCinnostOdeslat odeslat(nullptr);
    odeslat.SetAktObjekt(objekt);
    odeslat.ExecuteExport(*odeslat.AktObjekt());
    // Besides the sent date this brings in the newly exported data, if their tab is in front.
    ObnovPoOdeslani();
}

void TFmViewPlatPrikaz::ObnovPoOdeslani()
{
    // Only while browsing: a refresh in the middle of an edit or insert would collide with changes
    // not yet saved.
    if (!FQuery->Active() || FQuery->State() != TDataSetState::dsBrowse)
        return;
    try {
        FQuery->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovPoOdeslani"));
    }
    // Refreshing the query reaches the bound controls only; the account number, the recapitulation
    // and the tab in front need this call.
    NactiDataPoZmeneObjektu();
}
