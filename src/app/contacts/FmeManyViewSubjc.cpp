/*
 * Shows the contacts linked to a master object and, for the selected link, its electronic
 * addresses, work positions and dates on three tabs. A move in the list ends in
 * QueSeznamDOAfterScroll, which keeps the row's relation id in FIdVazby, reopens the address query
 * FQueSpoje for it and looks up the master's default address. The address fields edit that query
 * through FDsSpoje, while the actions work on FAktivni, the row whose address field last got the
 * focus. Before the list leaves a row, LzeZmenitAktObj tries to save open edits, and the move is
 * given up when one stays open. RefrEnabAkce then brings the actions and the look in line with the
 * state.
 */
#include "app/contacts/FmeManyViewSubjc.h"

#include "app/contacts/FramPracZaraz.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQuerySpoje.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TAdresatZasilky.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/queries/KElAdresyKontaktu.h"
#include "nonvisual/queries/KPracZarazeni.h"
#include "nonvisual/queries/KStromKontaktu.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/forms/IViewObjct.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>

namespace {

// A row of the connections: caption, type letter and the record's columns.
struct TPopisSpoje {
    const char* Popisek;
    // The letter under which GetPoctyElAdr counts the addresses and which the address dialog gets
    // as its type; both e-mail rows share 'E'.
    char Typ;
    const char* Id;
    const char* Adresa;
    const char* Poznamka;
    const char* Utajeni;
    // Null for the kinds without an internal-address flag; only the two e-mail rows have one, so a
    // reader must test it or the kind before using it as a column name.
    const char* Lokalni;
};

// Indexed by TRadek, so the order has to match that enum. The two e-mail rows must also stay
// neighbours, because the code reaches the second one as RadMail1 + 1.
constexpr TPopisSpoje PopisySpoju[TFmManyViewSubjc::PocetRadku] = {
    {"Telefon", 'T', "IDT_ELADR", "CIS_TEL_ELADR", "POZN_TEL_ELADR", "UTAJENI_TEL_ELADR", nullptr},
    {"Mobil", 'M', "IDM_ELADR", "CIS_MOB_ELADR", "POZN_MOB_ELADR", "UTAJENI_MOB_ELADR", nullptr},
    {"Fax", 'F', "IDF_ELADR", "CIS_FAX_ELADR", "POZN_FAX_ELADR", "UTAJENI_FAX_ELADR", nullptr},
    {"E-mail", 'E', "ID1_ELADR", "ADRESA1_ELADR", "POZNAMKA1_ELADR", "UTAJENI1_ELADR", "LOCAL1_ELADR"},
    {"E-mail", 'E', "ID2_ELADR", "ADRESA2_ELADR", "POZNAMKA2_ELADR", "UTAJENI2_ELADR", "LOCAL2_ELADR"},
    {"OnLine", 'I', "IDO_ELADR", "CIS_OLN_ELADR", "POZN_OLN_ELADR", "UTAJENI_OLN_ELADR", nullptr},
};

TKSQLConnection& SpojeniSeznamuSubjc()
{
    return TDbZakl::Current().WDbLumravia();
}

// Prepares the list query sorted by the contact's name but does not open it; the constructor hands
// it over to the base frame, from where GetQueSeznamDO returns it.
std::unique_ptr<TKWQuerySezDO> SeznamPropojenychKontaktu()
{
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->setObjectName(QStringLiteral("QueSeznamDO"));
    seznam->SetConnection(&SpojeniSeznamuSubjc());
    seznam->SetMasterNalehavost(u'3');
    seznam->SetStranaSeskup(QStringLiteral("B"));
    seznam->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    return seznam;
}

// The relation of a new mail to a master outside the contacts.
constexpr int RoleMailuKObjektu = 176;

// The default mark and the internal flag are offered for these two rows only; a new message also
// accepts the fax row, which its callers test separately.
bool JeMailSpoje(TFmManyViewSubjc::TRadek radek)
{
    return radek == TFmManyViewSubjc::RadMail1 || radek == TFmManyViewSubjc::RadMail2;
}

} // namespace

TFmManyViewSubjc::TFmManyViewSubjc(QWidget* owner)
    : TFmManyView(owner, QStringLiteral("FmManyViewSubjc"), QStringLiteral("OBSU"), SeznamPropojenychKontaktu()),
      FQueSpoje(std::make_unique<TKWQuerySpojeVazby>()), FDsSpoje(std::make_unique<TDataSource>())
{
    SetKodTridyAktual(QStringLiteral("OBSU"));
    FQueSpoje->setObjectName(QStringLiteral("QueSpojeVazby"));
    FQueSpoje->SetConnection(&SpojeniSeznamuSubjc());
    // The data source has to exist with its query before Vytvor, which binds the address and note
    // fields to it.
    FDsSpoje->SetDataSet(FQueSpoje.get());
    // Vytvor goes before VytvorAkce, since the context menu is made as a child of FZalozky and
    // opened from it.
    Vytvor();
    VytvorAkce();
    // A row is left only once the positions and connections in hand are
    // saved; what the server refuses stays in edit on its row.
    GetQueSeznamDO()->BeforeScroll = [this](TDataSet*) {
        // The handler returns nothing, so Abort is its way to refuse the move.
        if (!LzeZmenitAktObj())
            Abort();
    };
    RefrEnabAkce();
}

TFmManyViewSubjc::~TFmManyViewSubjc()
{
    // The fields are child widgets, deleted by the Qt base class only after the members FDsSpoje
    // and FQueSpoje are gone, so they must let go of the data source here.
    for (TRadekSpoje& r : FRadky) {
        r.Adresa->SetDataSource(nullptr);
        r.Poznamka->SetDataSource(nullptr);
    }
    FDsSpoje->SetDataSet(nullptr);
    FQueSpoje->Close();
}

void TFmManyViewSubjc::Vytvor()
{
    auto* panel = PanelPlocha();
    // A layout already on the panel is reused; the cast relies on it being a box layout, as
    // addLayout and the stretch below need one.
    auto* rozvrh = panel->layout() ? static_cast<QBoxLayout*>(panel->layout()) : new QVBoxLayout(panel);
    auto* hlavicka = new QHBoxLayout;
    FLblKontakt = new QLabel(QStringLiteral("Není žádný kontakt"), panel);
    FLblKontakt->setObjectName(QStringLiteral("LblKontakt"));
    FLblVazba = new QLabel(QStringLiteral("propojený s"), panel);
    FLblVazba->setObjectName(QStringLiteral("LblVazba"));
    FLblMaster = new QLabel(QStringLiteral("Není žádný kontakt"), panel);
    FLblMaster->setObjectName(QStringLiteral("LblMaster"));
    hlavicka->addWidget(FLblKontakt);
    hlavicka->addWidget(FLblVazba);
    hlavicka->addWidget(FLblMaster);
    hlavicka->addStretch(1);
    rozvrh->addLayout(hlavicka);

    FZalozky = new QTabWidget(panel);
    FZalozky->setObjectName(QStringLiteral("PageControl"));
    auto* adresy = new QWidget(FZalozky);
    auto* mrizka = new QGridLayout(adresy);
    for (int i = 0; i < PocetRadku; ++i) {
        const TPopisSpoje& p = PopisySpoju[i];
        TRadekSpoje& r = FRadky[i];
        r.Popisek = new QLabel(QLatin1String(p.Popisek), adresy);
        r.Popisek->setObjectName(QStringLiteral("Lbl%1").arg(i));
        // Caption, address and marker send their events to eventFilter. The note field does not,
        // so a click into it leaves FAktivni on the row chosen before.
        r.Popisek->installEventFilter(this);
        r.Adresa = new TKDBEdit(adresy);
        r.Adresa->setObjectName(QStringLiteral("EdtAdresa%1").arg(i));
        r.Adresa->SetDataSource(FDsSpoje.get());
        r.Adresa->SetDataField(QLatin1String(p.Adresa));
        r.Adresa->installEventFilter(this);
        // The marker is visible only beside a non-empty address, so it has to be worked out again
        // with each change of the text, typed or loaded from a record.
        connect(r.Adresa, &QLineEdit::textChanged, this, [this] { ObnovVzhled(); });
        r.Znacka = new QLabel(QStringLiteral("●"), adresy);
        r.Znacka->setObjectName(QStringLiteral("Znacka%1").arg(i));
        r.Znacka->installEventFilter(this);
        r.Poznamka = new TKDBEdit(adresy);
        r.Poznamka->setObjectName(QStringLiteral("EdtPoznamka%1").arg(i));
        r.Poznamka->SetDataSource(FDsSpoje.get());
        r.Poznamka->SetDataField(QLatin1String(p.Poznamka));
        mrizka->addWidget(r.Popisek, i, 0);
        mrizka->addWidget(r.Adresa, i, 1);
        mrizka->addWidget(r.Znacka, i, 2);
        mrizka->addWidget(r.Poznamka, i, 3);
    }
    // The tabs are added in the order addresses, positions, relation. ZalAdresy, ZalPozice and
    // ZalPropojeni index them and Editovat uses a plain 0 for the first, so a new tab in between
    // would shift them.
    FZalozky->addTab(adresy, QStringLiteral("El. adresy"));
    // The positions' frame fills its tab when the tab is first shown.
    FZalPozice = new QWidget(FZalozky);
    FZalPozice->setObjectName(QStringLiteral("TabPracZarazeni"));
    auto* pozice = new QVBoxLayout(FZalPozice);
    pozice->setContentsMargins(0, 0, 0, 0);
    FZalozky->addTab(FZalPozice, QStringLiteral("Prac. zařazení"));
    auto* propojeni = new QWidget(FZalozky);
    auto* svisle = new QVBoxLayout(propojeni);
    FLblDatumy = new QLabel(propojeni);
    FLblDatumy->setObjectName(QStringLiteral("LblDatumy"));
    svisle->addWidget(FLblDatumy);
    svisle->addStretch(1);
    FZalozky->addTab(propojeni, QStringLiteral("Propojení"));
    rozvrh->addWidget(FZalozky, 1);
    // Connected only after the tabs are in place: adding the first tab already makes it current
    // and would send the signal while FZalPozice is still unset.
    connect(FZalozky, &QTabWidget::currentChanged, this, [this] { ObnovPozice(); });
}

// Makes the positions' frame on the first call. Code that only wants to clear or ask an existing
// frame tests FFramePozice itself, so that it does not create one needlessly.
TFramePracZaraz* TFmManyViewSubjc::FramePozice()
{
    if (!FFramePozice) {
        FFramePozice = new TFramePracZaraz(FZalPozice);
        FZalPozice->layout()->addWidget(FFramePozice);
    }
    return FFramePozice;
}

// The positions follow the row while their tab is shown.
void TFmManyViewSubjc::ObnovPozice()
{
    // With the tab hidden nothing is loaded, which spares the reading on each move in the list;
    // switching to the tab calls this again for the row current by then.
    if (FZalozky->currentWidget() != FZalPozice)
        return;
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    try {
        // Null stands for no relation and empties the frame. The call sits in the try because
        // making the frame and loading the positions can both fail.
        FramePozice()->SetVazba(FIdVazby.isEmpty() || !seznam ? nullptr : seznam->DejVazbu());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KTabShPracZarazeniRefreshObsahu"));
    }
}

void TFmManyViewSubjc::SetJenZarazeni(bool jen)
{
    // setChecked does not emit triggered, so the action's own handler can call this method without
    // starting a loop, and a call from code keeps the button in step.
    FActJenZarazeni->setChecked(jen);
    TKFilter filtr;
    if (jen)
        filtr.SetVyraz(PodminkaJenZarazeni());
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    seznam->SetFilterKontext(jen ? &filtr : nullptr);
    // A closed list stays closed; only an open one is read again under the changed filter.
    if (seznam->Active())
        RefreshSeznam();
}

void TFmManyViewSubjc::VytvorAkce()
{
    // Makes an action through the base's NovaAkce, adds the shortcut if there is one and ties the
    // trigger to the handler. The handler's type is left open so that each lambda can be passed as
    // it is.
    auto akce = [this](const char* jmeno, const QString& titulek, const QKeySequence& klavesa, auto obsluha) {
        QAction* a = NovaAkce(jmeno, titulek, QString());
        if (!klavesa.isEmpty())
            a->setShortcut(klavesa);
        connect(a, &QAction::triggered, this, obsluha);
        return a;
    };
    FActEdit = akce("ActSpojeEdit", QStringLiteral("Editovat elektr. adresy spoje"), QKeySequence(Qt::Key_F2),
                    [this] { Editovat(); });
    FActSave = akce("ActSpojeSave", QStringLiteral("Uložit změny v el. adresách"), QKeySequence(Qt::CTRL | Qt::Key_S),
                    [this] { Ulozit(); });
    FActCancel = akce("ActSpojeCancel", QStringLiteral("Zrušit změny v el. adresách"),
                      QKeySequence(Qt::CTRL | Qt::Key_Backspace), [this] { Zrusit(); });
    FActLokalni = akce("ActSpojeLocal", QStringLiteral("Vnitřní mailová adresa"), QKeySequence(), [this] { PrepniLokalni(); });
    // Qt flips the check mark on the click itself; RefrEnabAkce at the end of PrepniLokalni sets
    // it again from the field, so the mark follows the record and not the click.
    FActLokalni->setCheckable(true);
    FActVychozi = akce("ActSpojeDflt", QStringLiteral("Výchozí elektronická adresa"), QKeySequence(),
                       [this] { PrepniVychozi(); });
    FActVychozi->setCheckable(true);
    FActDialog = akce("ActSpojeDialog", QStringLiteral("Dialog Elektronické adresy"), QKeySequence(), [this] {
        // The active row is read when the action runs, not when it is made. With the Mobil row
        // active the dialog gets type "M" and the id from IDM_ELADR, which is empty when no such
        // address is stored.
        DialogElAdresy(QString(QLatin1Char(PopisySpoju[FAktivni].Typ)), IdPole(FAktivni));
    });
    FActVyskyt = akce("ActSpojeVyskyt", QStringLiteral("Výskyty této el. adresy"), QKeySequence(), [this] { Vyskyt(); });
    FActVyskyt->setToolTip(QStringLiteral("Přehled všech míst, kde je použita tato elektronická adresa"));
    FActNovyMail = akce("ActSpojeNovyMail", QStringLiteral("Nová zpráva (eMail)"), QKeySequence(), [this] { NovyMail(); });
    FActNovyMail->setToolTip(QStringLiteral("Zadat novou zprávu (email) s aktuální adresou"));
    FActJenZarazeni = NovaAkce("ActJenZarazeni", QStringLiteral("Pouze zařazení"),
                               QStringLiteral("Zobrazit pouze kontakty s pracovním zařazením"));
    FActJenZarazeni->setCheckable(true);
    connect(FActJenZarazeni, &QAction::triggered, this, [this](bool jen) { SetJenZarazeni(jen); });
    KXToolBarZaklad()->addAction(FActJenZarazeni);
    auto* menu = new QMenu(FZalozky);
    menu->addActions({FActEdit, FActSave, FActCancel, FActLokalni, FActVychozi, FActDialog, FActVyskyt, FActNovyMail});
    FZalozky->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FZalozky, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& bod) {
        // Typing refreshes only the look, not the actions, so their states are worked out again
        // just before the menu shows them.
        RefrEnabAkce();
        menu->popup(FZalozky->mapToGlobal(bod));
    });
}

// Gives an empty id without a list, with a closed one and with one without rows. The other methods
// take an empty FIdVazby as the sign that there is no relation to work on.
QString TFmManyViewSubjc::IdVazbyRadku()
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    return seznam && seznam->Active() && !seznam->IsEmpty() ? seznam->DejIdVazby() : QString();
}

QString TFmManyViewSubjc::IdPole(TRadek radek) const
{
    if (!FQueSpoje->Active() || FQueSpoje->IsEmpty())
        return QString();
    TField* pole = FQueSpoje->FindField(QLatin1String(PopisySpoju[radek].Id));
    // A missing column, a null id and a closed query all end as an empty text, so callers need a
    // single test for "no stored address". For RadMail2 the id comes from ID2_ELADR.
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

bool TFmManyViewSubjc::Edituje() const
{
    // Insert counts as editing too, because Editovat starts a new record for a relation that has
    // no addresses yet.
    return FQueSpoje->State() == TDataSetState::dsEdit || FQueSpoje->State() == TDataSetState::dsInsert;
}

void TFmManyViewSubjc::SetMasterObjekt(const TKDatObjekt* objekt)
{
    TFmManyView::SetMasterObjekt(objekt);
    // A null master and one with an empty id are handled alike: the header is reset, the addresses
    // are closed and the positions' frame is emptied if it was ever made.
    const bool je = objekt && !objekt->Id().isEmpty();
    FLblMaster->setText(je ? objekt->Nazev() : QStringLiteral("Není žádný kontakt"));
    if (!je) {
        FLblKontakt->setText(QStringLiteral("Není žádný kontakt"));
        FLblVazba->setText(QString());
        FQueSpoje->Close();
        if (FFramePozice)
            FFramePozice->SetVazba(nullptr);
    }
}

void TFmManyViewSubjc::RefreshSeznam()
{
    TFmManyView::RefreshSeznam();
    // While the user edits, the addresses are not read again, so that a refresh of the list does
    // not touch what he has typed.
    if (FQueSpoje->Active() && !Edituje())
        FQueSpoje->Refresh();
}

// The row's relation: its connections, the master's default, the header.
void TFmManyViewSubjc::QueSeznamDOAfterScroll()
{
    TFmManyView::QueSeznamDOAfterScroll();
    try {
        FIdVazby = IdVazbyRadku();
        TKWQuerySezDO* seznam = GetQueSeznamDO();
        const bool radek = seznam && seznam->Active() && !seznam->IsEmpty();
        FLblKontakt->setText(radek ? seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString()
                                   : QStringLiteral("Není žádný kontakt"));
        // A non-empty FIdVazby means that the list is open and has a row, so seznam needs no
        // further test in this branch or the next one.
        TKVazba* vazba = FIdVazby.isEmpty() ? nullptr : seznam->DejVazbu();
        if (vazba && vazba->Stabilni()) {
            const QString id = seznam->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
            static const QColor Barvy[] = {Qt::red, Qt::blue, Qt::black, Qt::gray};
            // The state picks the colour: 0 red, 1 blue, 2 black, 3 gray. The clamp keeps the
            // index inside the array, so a state of 5 gives gray and -1 gives red.
            const int stav = std::clamp(seznam->DejStavVazby(), 0, 3);
            FLblVazba->setText(vazba->DejNazevStrany(id).toLower());
            FLblVazba->setStyleSheet(QStringLiteral("color: %1").arg(Barvy[stav].name()));
        } else {
            FLblVazba->setText(QStringLiteral("propojený s"));
            FLblVazba->setStyleSheet(QString());
        }
        // A type without addresses shows only the relation's dates.
        const TKTypVazby* typ = vazba && vazba->Stabilni() ? vazba->DejTypVazby() : nullptr;
        // Without a stable relation or a known type the address tabs stay available; only a type
        // that says so hides them.
        FDrziEladr = !typ || typ->DrzetElAdr;
        // The tabs are touched only when their visibility has to change. Between two rows that
        // both keep addresses the user therefore stays on the tab he chose, such as the positions.
        if (FZalozky->isTabVisible(ZalAdresy) != FDrziEladr) {
            FZalozky->setTabVisible(ZalAdresy, FDrziEladr);
            FZalozky->setTabVisible(ZalPozice, FDrziEladr);
            FZalozky->setCurrentIndex(FDrziEladr ? ZalAdresy : ZalPropojeni);
        }
        // The query is closed before its parameter changes and opened again only for a real
        // relation. An empty id turns into 0 here, but the query then stays closed.
        FQueSpoje->Close();
        FQueSpoje->ParamByName(QStringLiteral("ID_VAZBY"))->SetAsLargeInt(FIdVazby.toLongLong());
        if (!FIdVazby.isEmpty())
            FQueSpoje->Open();
        // Cleared before the lookup, so that a missing master or a failed reading does not leave
        // the previous row's default behind; 0 means that no default is known.
        FIdVychozi = 0;
        if (!FIdVazby.isEmpty() && !Master().Id().isEmpty()) {
            TAdresatZasilky vychozi;
            vychozi.NactiDfltElAdr(&SpojeniSeznamuSubjc(), Master().Id(), QString(), QStringLiteral("ETMF"));
            FIdVychozi = vychozi.IdElAdr;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueSeznamDOAfterScroll"));
    }
    // These run outside the try, so that after a reported error the tabs and the actions still
    // match whatever has been loaded.
    ObnovPropojeni();
    ObnovPozice();
    RefrEnabAkce();
}

void TFmManyViewSubjc::ObnovPropojeni()
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    TKVazba* vazba = FIdVazby.isEmpty() || !seznam ? nullptr : seznam->DejVazbu();
    if (!vazba || !vazba->Stabilni()) {
        FLblDatumy->clear();
        return;
    }
    // A date of 0 means not set and is shown as blank, so a relation that still runs has nothing
    // after "Skutečné ukončení:".
    auto datum = [](TDateTime d) { return d == 0 ? QString() : DateToStr(d); };
    FLblDatumy->setText(QStringLiteral("Datum počátku: %1\nPředpokl. ukončení: %2\nSkutečné ukončení: %3")
                            .arg(datum(vazba->DtActualStart()), datum(vazba->DtLimitEnd()), datum(vazba->DtActualEnd())));
}

void TFmManyViewSubjc::RefrEnabAkce()
{
    TFmManyView::RefrEnabAkce();
    // The actions are made late in the constructor; a call that comes earlier ends after the
    // base's part.
    if (!FActEdit)
        return;
    const bool edituje = Edituje();
    const bool prohlizi = !edituje;
    FActJenZarazeni->setEnabled(!Master().Id().isEmpty());
    FActEdit->setEnabled(prohlizi && !FIdVazby.isEmpty() && FDrziEladr);
    FActSave->setEnabled(edituje);
    FActCancel->setEnabled(edituje);
    // Closed during an edit for the same reason for which DialogElAdresy refuses then: it
    // refreshes the addresses afterwards.
    FActDialog->setEnabled(prohlizi && !FIdVazby.isEmpty());
    FActVyskyt->setEnabled(prohlizi && !FIdVazby.isEmpty() && !IdPole(FAktivni).isEmpty());
    const bool mail = JeMailSpoje(FAktivni);
    const bool text = !FRadky[FAktivni].Adresa->text().isEmpty();
    // AdresaMuzeBytLokalni goes to the connection for the contact's class and the user, so the
    // kind is tested first and the other rows never ask.
    const bool lokalni = mail && AdresaMuzeBytLokalni();
    // A missing user or one of another type gives null here and so counts as no administrator.
    const auto* user = dynamic_cast<const TKUserLumra*>(SpojeniSeznamuSubjc().UserLumra());
    const bool spravce = user && user->GetGrpUsrAdmin();
    FActVychozi->setVisible(mail);
    // The test for an empty id is needed: an empty text converts to 0, which equals FIdVychozi
    // when there is no default, and a row without an address would be checked.
    FActVychozi->setChecked(mail && !IdPole(FAktivni).isEmpty() && IdPole(FAktivni).toLongLong() == FIdVychozi);
    // Where the address may be internal, only an administrator may change the default; elsewhere a
    // filled address in an open record is enough.
    FActVychozi->setEnabled(mail && FQueSpoje->Active() && !FQueSpoje->IsEmpty() && text && (!lokalni || spravce));
    FActNovyMail->setVisible(mail || FAktivni == RadFax);
    FActNovyMail->setEnabled(prohlizi && !IdPole(FAktivni).isEmpty());
    FActLokalni->setVisible(lokalni);
    if (lokalni) {
        TField* pole = FQueSpoje->Active() ? FQueSpoje->FindField(QLatin1String(PopisySpoju[FAktivni].Lokalni)) : nullptr;
        FActLokalni->setChecked(pole && pole->AsBoolean());
        // The flag is visible to other users as well, but only an administrator can switch it, and
        // only on a filled address.
        FActLokalni->setEnabled(spravce && text);
    }
    ObnovVzhled();
}

// Underlined captions of types with more addresses than shown, the
// master's default in blue, the secrecy markers.
void TFmManyViewSubjc::ObnovVzhled()
{
    const bool otevreno = FQueSpoje->Active() && !FQueSpoje->IsEmpty();
    // The counts are asked for only with an open record of a real relation; otherwise the empty
    // hash gives 0 for each type and no caption is underlined.
    const QHash<QChar, int> pocty = otevreno && !FIdVazby.isEmpty() ? FQueSpoje->GetPoctyElAdr() : QHash<QChar, int>();
    for (int i = 0; i < PocetRadku; ++i) {
        TRadekSpoje& r = FRadky[i];
        const TPopisSpoje& p = PopisySpoju[i];
        QFont pismo = r.Popisek->font();
        // Two e-mail rows are on the form and one of each other kind, so the underline starts at
        // the third e-mail but already at the second phone number.
        pismo.setUnderline(pocty.value(QLatin1Char(p.Typ)) > (p.Typ == 'E' ? 2 : 1));
        r.Popisek->setFont(pismo);
        const TField* lokalni = otevreno && p.Lokalni ? FQueSpoje->FindField(QLatin1String(p.Lokalni)) : nullptr;
        // The caption is built from the table each time, not from the label's present text;
        // otherwise " (i)" would be added again with each refresh.
        r.Popisek->setText(QLatin1String(p.Popisek)
                           + (lokalni && lokalni->AsBoolean() ? QStringLiteral(" (i)") : QString()));
        const bool vychozi = otevreno && !IdPole(TRadek(i)).isEmpty() && IdPole(TRadek(i)).toLongLong() == FIdVychozi;
        r.Adresa->setStyleSheet(vychozi ? QStringLiteral("color: blue") : QString());
        const TField* utajeni = otevreno ? FQueSpoje->FindField(QLatin1String(p.Utajeni)) : nullptr;
        const bool tajna = utajeni && utajeni->AsBoolean();
        // Decided by the text in the field and not by the stored value, so the marker appears as
        // soon as the user starts to type a new address.
        r.Znacka->setVisible(FQueSpoje->Active() && !r.Adresa->text().isEmpty());
        r.Znacka->setStyleSheet(QStringLiteral("color: %1").arg(tajna ? QStringLiteral("red") : QStringLiteral("teal")));
        r.Znacka->setToolTip(QStringLiteral("Stupeň utajení: ") + (tajna ? QStringLiteral("Utajená") : QStringLiteral("Veřejná")));
    }
}

// The states of most address actions depend on the kind and content of the active row, so a change
// of the row has to recompute them.
void TFmManyViewSubjc::SetAktivniRadek(TRadek radek)
{
    FAktivni = radek;
    RefrEnabAkce();
}

void TFmManyViewSubjc::Editovat()
{
    if (FIdVazby.isEmpty() || Edituje())
        return;
    try {
        FZalozky->setCurrentIndex(0);
        // The two mail texts are kept from before the edit; UlozSpoje compares them with the new
        // ones to ask about duplicates only where an address has changed.
        for (int i = 0; i < 2; ++i)
            FMailyPred[i] = FRadky[RadMail1 + i].Adresa->text();
        // A relation without an address record starts a new one; UlozSpoje gives it the relation's
        // id later.
        if (FQueSpoje->IsEmpty())
            FQueSpoje->Insert();
        else
            FQueSpoje->Edit();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSpojeEditExecute"));
    }
    RefrEnabAkce();
}

// Returns false and leaves the record in edit when the check fails or the duplicate is declined.
// Errors from Post pass to the caller, which reports them.
bool TFmManyViewSubjc::UlozSpoje()
{
    if (!FQueSpoje->KontrolaPredUlozenim())
        return false;
    // Only a newly inserted record lacks the relation's id; an edited one keeps its own.
    if (TField* vazba = FQueSpoje->FindField(QStringLiteral("ID_VAZBY")); vazba && vazba->IsNull())
        vazba->SetAsLargeInt(FIdVazby.toLongLong());
    TSluzbyObjektu* sluzby = TAppContext::Current().Find<TSluzbyObjektu>();
    for (int i = 0; i < 2; ++i) {
        TKDBEdit* edit = FRadky[RadMail1 + i].Adresa;
        const QString adresa = FQueSpoje->FieldByName(QLatin1String(PopisySpoju[RadMail1 + i].Adresa))->AsString();
        // Skipped for an emptied address, for one unchanged since Editovat and when no service is
        // registered. A false answer stops the save and puts the user back into the field with its
        // text selected, ready to be overwritten.
        if (!adresa.isEmpty() && adresa != FMailyPred[i] && sluzby && !sluzby->UlozitDuplElAdr(adresa)) {
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    FQueSpoje->Post();
    return true;
}

void TFmManyViewSubjc::Ulozit()
{
    try {
        if (Edituje())
            UlozSpoje();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSpojeSaveExecute"));
    }
    // Runs after a refused or failed save too; the record is then still in edit and the save and
    // cancel actions stay enabled.
    RefrEnabAkce();
}

void TFmManyViewSubjc::Zrusit()
{
    try {
        if (Edituje())
            FQueSpoje->Cancel();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSpojeCancelExecute"));
    }
    RefrEnabAkce();
}

bool TFmManyViewSubjc::LzeZmenitAktObj()
{
    // The positions are settled first, and their refusal leaves the address edit as it is. A frame
    // never made can hold no unsaved work.
    if (FFramePozice && !FFramePozice->LzeZmenitAktObj())
        return false;
    try {
        if (Edituje())
            UlozSpoje();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LzeZmenitAktObj"));
        return false;
    }
    // The result of UlozSpoje is not needed: a refused save leaves the record in edit, and that
    // alone blocks the move.
    return !Edituje();
}

void TFmManyViewSubjc::ProvedAkciSpoju(int druh)
{
    // The numbers are 0 edit, 1 cancel and 2 save, so cancel comes before save; other values do
    // nothing.
    switch (druh) {
    case 0: Editovat(); break;
    case 1: Zrusit(); break;
    case 2: Ulozit(); break;
    default: break;
    }
}

bool TFmManyViewSubjc::AdresaMuzeBytLokalni()
{
    try {
        TKWQuerySezDO* seznam = GetQueSeznamDO();
        const QString master = Master().Id();
        const QString kontakt = seznam && seznam->Active() && !seznam->IsEmpty()
                                    ? seznam->FieldByName(QStringLiteral("ID_OBJCT"))->AsString()
                                    : QString();
        const QString tridaMastera = Master().KodTridy();
        const QString tridaKontaktu = kontakt.isEmpty() ? QString() : SpojeniSeznamuSubjc().DejTriduObjektu(kontakt);
        // Either side may be the person. With a master of class OBSUOR and a contact of class
        // OBSUOSUZ the contact becomes the person and the master the organization; two persons
        // give no organization and so false.
        const QString osoba = tridaMastera == QLatin1String("OBSUOSUZ")    ? master
                              : tridaKontaktu == QLatin1String("OBSUOSUZ") ? kontakt
                                                                           : QString();
        const QString organizace = tridaMastera == QLatin1String("OBSUOR")    ? master
                                   : tridaKontaktu == QLatin1String("OBSUOR") ? kontakt
                                                                              : QString();
        // The organization has to be the user's own one. Whether the person is an internal user is
        // asked last, only when the cheaper tests have passed.
        return !osoba.isEmpty() && !organizace.isEmpty() && organizace == TDbZakl::Current().GlobInfo().IdUserOrgan
               && JeInterniUzivatel(SpojeniSeznamuSubjc(), osoba);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("AdresaMuzeBytLokalni"));
        // After an error the answer is no, which hides the action for the internal address.
        return false;
    }
}

void TFmManyViewSubjc::PrepniLokalni()
{
    const char* sloupec = PopisySpoju[FAktivni].Lokalni;
    if (!sloupec || FIdVazby.isEmpty())
        return;
    try {
        // Remembers who opened the edit. If this method did, it also saves at once; if the user
        // was editing already, the flag is only changed in his record and waits for his own save.
        const bool vstoupil = !Edituje();
        if (vstoupil)
            Editovat();
        TField* pole = FQueSpoje->FieldByName(QLatin1String(sloupec));
        pole->SetAsBoolean(!pole->AsBoolean());
        if (vstoupil)
            UlozSpoje();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSpojeLocalExecute"));
    }
    RefrEnabAkce();
}

// Fixes the focused address as the master's default, or clears the fixed
// default when it is the default already.
void TFmManyViewSubjc::PrepniVychozi()
{
    const QString id = IdPole(FAktivni);
    if (id.isEmpty() || Master().Id().isEmpty())
        return;
    try {
        const bool zrusit = id.toLongLong() == FIdVychozi;
        if (zrusit)
            ZrusVychoziElAdr(SpojeniSeznamuSubjc(), FIdVazby, Master().Id());
        else
            NastavVychoziElAdr(SpojeniSeznamuSubjc(), FIdVazby, id, Master().Id());
        // The default is read again instead of being assumed: once the fixed one is cleared, the
        // lookup may choose another address or the same one.
        TAdresatZasilky vychozi;
        vychozi.NactiDfltElAdr(&SpojeniSeznamuSubjc(), Master().Id(), QString(), QStringLiteral("ETMF"));
        FIdVychozi = vychozi.IdElAdr;
        if (!Edituje())
            FQueSpoje->Refresh();
        // If address 15 was the default and the lookup returns 15 again after the clearing,
        // nothing on the screen changes, so the user is told why.
        if (zrusit && FIdVychozi == id.toLongLong())
            TDbZakl::Current().ZpravaInfo(QStringLiteral(
                "Fixní nastavení výchozí adresy bylo zrušeno, avšak algoritmus Lumravie\r\ntuto adresu považuje za "
                "výchozí, takže se zdá, že ke změně nedošlo"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSpojeDfltExecute"));
    }
    RefrEnabAkce();
}

// Switches the secrecy of the row's address. Unlike PrepniLokalni it leaves the record in edit
// even when it opened the edit itself, so the change waits for a save.
void TFmManyViewSubjc::DalsiUtajeni(TRadek radek)
{
    if (FIdVazby.isEmpty())
        return;
    try {
        if (!Edituje())
            Editovat();
        TField* pole = FQueSpoje->FieldByName(QLatin1String(PopisySpoju[radek].Utajeni));
        pole->SetAsBoolean(!pole->AsBoolean());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DalsiUtajeni"));
    }
    ObnovVzhled();
}

void TFmManyViewSubjc::DialogElAdresy(const QString& typy, const QString& idEladr)
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    if (Master().Id().isEmpty() || !seznam || !seznam->Active() || seznam->IsEmpty()) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral(
            "Není k dispozici žádné propojení mezi kontakty, nelze zobrazit dialog Elektronické adresy."));
        return;
    }
    // Refused during an edit, because the Refresh after the dialog would run over the unsaved
    // data.
    if (Edituje()) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Máte rozpracovaná data, nelze zobrazit dialog Elektronické adresy."));
        return;
    }
    const auto& dialog = TOknaSluzeb::Current().ElAdresyKontaktu;
    // The dialog is a registered function; without one the command ends silently.
    if (!dialog)
        return;
    dialog(window(), typy, Master().Id(), idEladr);
    // The dialog may have changed the addresses, so the record is read again before OnZmenaElAdres
    // passes it on to the listener.
    FQueSpoje->Refresh();
    if (OnZmenaElAdres)
        OnZmenaElAdres(*FQueSpoje);
    RefrEnabAkce();
}

void TFmManyViewSubjc::Vyskyt()
{
    const QString id = IdPole(FAktivni);
    // Needs both the registered window and a stored id; otherwise nothing happens.
    if (const auto& vyskyt = TOknaSluzeb::Current().VyskytElAdr; vyskyt && !id.isEmpty())
        vyskyt(window(), id);
}

void TFmManyViewSubjc::NovyMail()
{
    // Fax is accepted beside the two mail rows, as the action is visible for it too; any other
    // kind gives an empty id and ends in the warning.
    const QString id = JeMailSpoje(FAktivni) || FAktivni == RadFax ? IdPole(FAktivni) : QString();
    if (id.isEmpty()) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Nelze vytvořit mail, není určena el. adresa"));
        return;
    }
    try {
        TAdresatZasilky adresat;
        // The recipient is loaded before the viewer is made, so an address that cannot be read
        // does not leave an empty new message open.
        if (!adresat.NactiElAdr(&SpojeniSeznamuSubjc(), id))
            return;
        TKZadostOprohlizec zadost;
        TKDatObjekt mail;
        mail.SetKodTridy(QStringLiteral("OBKOEM"));
        zadost.SetObjekt(&mail);
        zadost.SetRezim(kzp_Novy);
        zadost.SetMasterObjekt(&Master());
        // Declared ahead of the condition because the request gets its address and is used only
        // after that block.
        TKVazba vazba;
        // A master whose class starts with OBSU is a contact and goes into the request without a
        // relation; any other master is tied to the mail by relation type 176.
        if (!Master().KodTridy().startsWith(QLatin1String("OBSU"))) {
            vazba.SetIdTypu(RoleMailuKObjektu);
            vazba.SetStabilni(true);
            zadost.SetVazba(&vazba);
        }
        // Without a viewer nothing more happens; with one, the recipient is handed over after it
        // has been shown.
        if (IViewObjct* prohlizec = CreateProhlizec(window(), zadost)) {
            prohlizec->ShowProhlizec(false);
            PredejAdresataNovemuMailu(*prohlizec, adresat);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNovyMailExecute"));
    }
}

bool TFmManyViewSubjc::eventFilter(QObject* cil, QEvent* udalost)
{
    for (int i = 0; i < PocetRadku; ++i) {
        const TRadekSpoje& r = FRadky[i];
        // The focus event is only noted and still goes on to the base, so the field gets the focus
        // as usual.
        if (udalost->type() == QEvent::FocusIn && cil == r.Adresa)
            SetAktivniRadek(TRadek(i));
        if (udalost->type() == QEvent::MouseButtonDblClick) {
            if (cil == r.Popisek) {
                DialogElAdresy(QString(QLatin1Char(PopisySpoju[i].Typ)), IdPole(TRadek(i)));
                // True ends the event here, so the double-click is not handled a second time by
                // the label or the base.
                return true;
            }
            if (cil == r.Znacka) {
                DalsiUtajeni(TRadek(i));
                return true;
            }
            // During an edit the double-click is left to the field, where it selects a word as in
            // any line edit.
            if (cil == r.Adresa && !Edituje()) {
                Editovat();
                return true;
            }
        }
    }
    return TFmManyView::eventFilter(cil, udalost);
}
