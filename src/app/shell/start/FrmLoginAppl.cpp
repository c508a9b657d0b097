/*
 * Lets the user choose a data branch, an accounting period and an operating date, and offers
 * branch maintenance from a service menu. FVetve holds the loaded list, and the current grid row
 * is the index into it that the actions work from. A change of row loads the periods, a change of
 * period sets the date range, and RefreshActions decides what may be run. Pokracovat sets the
 * branch on the shared FConnection, asks about index revision and upgrade, and closes with a modal
 * result. SetConnection has to come before the list is loaded.
 */
#include "app/shell/start/FrmLoginAppl.h"

#include "app/shell/start/FrmLoginInit.h"
#include "app/shell/start/FrmLoginServer.h"
#include "app/shell/start/KHlaseniPrihlaseni.h"
#include "app/shell/start/KVlastniciVlastnosti.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KHlaseni.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// RefreshActions bars this user from going on and from reinstalling or removing a demonstration
// branch; JeAnonymous compares the name without regard to case.
const QString Anonymous = QStringLiteral("ANONYMOUS");
// The import parameter of a demonstration branch (with its users).
constexpr int MaxDemoVetvi = 20;

// The user's answer to the upgrade question, until the start-up is over.
struct TKOdlozenaOdpoved {
    // The first three letters of the chosen item, AKT or NON; empty when nothing waits to be
    // logged. It sits in the application context and so outlives the window.
    QString Kod;
};

TKOdlozenaOdpoved& Odpoved()
{
    TAppContext& kontext = TAppContext::Current();
    if (auto* odpoved = kontext.Find<TKOdlozenaOdpoved>())
        return *odpoved;
    return kontext.Set(std::make_unique<TKOdlozenaOdpoved>());
}

// A shipped file of the install folder; without an install folder a path
// that does not exist (never one relative to the working folder).
QString SouborInstalace(const char* cesta)
{
    return QDir::cleanPath(DejInstalacniAdresar() + QLatin1Char('/') + QLatin1String(cesta));
}

QString SouborDema()
{
    return SouborInstalace("ApplLumraDemo/LUMRA_DEMO.apl");
}

} // namespace

QString NazevVetve(const TKVetev& vetev)
{
    const QString koment = vetev.Koment.trimmed();
    // A comment of a single dash counts as empty: with Nazev "firma" and Koment " - " the list
    // shows FIRMA.
    return koment.isEmpty() || koment == QLatin1String("-") ? vetev.Nazev.toUpper() : koment;
}

QString DruhVetve(const TKVetev& vetev)
{
    // The demonstration test comes first, so such a branch gets its own word before ApplType is
    // looked at.
    if (vetev.JeDemo())
        return QStringLiteral("demonstrační");
    if (vetev.ApplType == QLatin1String("?"))
        return QStringLiteral("nečitelná");
    return vetev.ApplType.isEmpty() ? QStringLiteral("pracovní") : vetev.ApplType;
}

QString TitulekVerzeLumravie()
{
    return QStringLiteral("Lumravia ") + TFormLoginServer::TextVerze(QCoreApplication::applicationVersion());
}

QString OdlozenaOdpoved()
{
    return Odpoved().Kod;
}

// Errors are shown here and do not reach the caller, so a failed log entry does not stop what
// follows.
void OdlozeneLogovani(TKSQLConnection& connection)
{
    TKOdlozenaOdpoved& odpoved = Odpoved();
    if (odpoved.Kod.isEmpty())
        return;
    try {
        ZalogujOdpovedAktualizace(connection, odpoved.Kod);
        // Cleared only after the logging succeeded; after an error the answer stays for a later
        // call.
        odpoved.Kod.clear();
    } catch (const std::exception& e) {
        HlaseniChyby(e);
    }
}

// ---- the window

TFormLoginAppl::TFormLoginAppl(QWidget* owner) : TKForm(owner, k_mpsNone)
{
    setWindowTitle(TitulekVerzeLumravie());
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(255, 251, 240));
    setPalette(paleta);
    setAutoFillBackground(true);
    // It has no parent, so the destructor deletes it. The one dialog serves each question of
    // VolbaPostupu in turn.
    FDotaz = new TKRadioButtonDialog();
    // The actions come first, because VytvorOvladace connects its buttons and the grid to
    // FActPokracovat. The size is fixed last, when the layout is filled and the hint is
    // meaningful.
    VytvorAkce();
    VytvorOvladace();
    setFixedSize(sizeHint());
}

TFormLoginAppl::~TFormLoginAppl()
{
    delete FDotaz;
}

QAction* TFormLoginAppl::Akce(const QString& text, const QString& hint, void (TFormLoginAppl::*provedeni)())
{
    auto* akce = new QAction(text, this);
    akce->setToolTip(hint.isEmpty() ? text : hint);
    akce->setStatusTip(akce->toolTip());
    connect(akce, &QAction::triggered, this, [this, provedeni] { (this->*provedeni)(); });
    return akce;
}

void TFormLoginAppl::VytvorAkce()
{
    FActPokracovat = Akce(QStringLiteral("Pokračovat"), {}, &TFormLoginAppl::Pokracovat);
    FActAktualizace = Akce(QStringLiteral("Aktualizovat datovou větev"), {}, &TFormLoginAppl::Aktualizace);
    FActNovaInstalace = Akce(QStringLiteral("Vytvořit novou datovou větev"), {}, &TFormLoginAppl::NovaInstalace);
    FActDemoInstNew = Akce(QStringLiteral("Vytvořit novou demovětev"),
        QStringLiteral("Vytvořit novou demonstrační datovou větev"), &TFormLoginAppl::DemoInstNew);
    FActDemoReinst = Akce(QStringLiteral("Reinstalovat demovětev "),
        QStringLiteral("Reinstalovat demonstrační datovou větev"), &TFormLoginAppl::DemoReinst);
    FActDemoDel = Akce(QStringLiteral("Odstranit demovětev "), QStringLiteral("Smazat demonstrační datovou větev"),
        &TFormLoginAppl::DemoDel);
    FActResetOken = Akce(QStringLiteral("Všechna okna do výchozího stavu"), QStringLiteral("Reset stavu všech oken"),
        &TFormLoginAppl::ResetOken);
    FActReIndex = Akce(QStringLiteral("Zrevidovat indexy tabulek"),
        QStringLiteral("Zrevidovat indexy tabulek ve zvolené datové větvi"), &TFormLoginAppl::ReIndex);
    FMnItKontrolaIntegrity = Akce(QStringLiteral("Kontrola integrity tabulek"),
        QStringLiteral("Kontrola integrity (RI) všech tabulek ve zvolené datové větvi"),
        &TFormLoginAppl::KontrolaIntegrity);
    FMnItPrehledPrav = Akce(QStringLiteral("Přehled práv uživatelů SQL"), {}, &TFormLoginAppl::PrehledPrav);
    FActVyhradniRezim = Akce(QStringLiteral("Výhradní režim"), {}, &TFormLoginAppl::VyhradniRezim);
    // Qt flips the mark of a checkable action before triggered arrives, so the handler reads the
    // state the user asks for.
    FActVyhradniRezim->setCheckable(true);
    FMnItStartFoto = Akce(QStringLiteral("Zobrazovat dodané start-foto"), {}, &TFormLoginAppl::StartFoto);
    FMnItStartFoto->setCheckable(true);

    FPopMnServis = new QMenu(this);
    FPopMnServis->addAction(FActAktualizace);
    FPopMnServis->addAction(FActNovaInstalace);
    QMenu* demo = FPopMnServis->addMenu(QStringLiteral("Demoverze"));
    demo->addActions({FActDemoInstNew, FActDemoReinst, FActDemoDel});
    FPopMnServis->addSeparator();
    FPopMnServis->addActions({FActResetOken, FActReIndex, FMnItKontrolaIntegrity});
    FPopMnServis->addSeparator();
    FPopMnServis->addAction(FMnItPrehledPrav);
    FPopMnServis->addSeparator();
    FPopMnServis->addActions({FActVyhradniRezim, FMnItStartFoto});
}

void TFormLoginAppl::VytvorOvladace()
{
    FGroupBox = new QGroupBox(QStringLiteral(" Výběr datové větve "), this);
    FGrid = new QTableWidget(0, 3, FGroupBox);
    FGrid->setHorizontalHeaderLabels({QStringLiteral("Název"), QStringLiteral("Kód větve"), QStringLiteral("Druh")});
    FGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Row numbers are indexes into FVetve, so the rows must keep the order of the list; a header
    // that sorted them would break AktualniVetev.
    FGrid->horizontalHeader()->setSectionsClickable(false);
    FGrid->verticalHeader()->hide();
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FGrid->horizontalHeader()->setMinimumSectionSize(24);
    FGrid->horizontalHeader()->setStretchLastSection(true);
    FGrid->setColumnWidth(0, 220);
    FGrid->setColumnWidth(1, 120);
    FGrid->setShowGrid(false);
    // Wide enough for a firm's name, the code and the kind in words.
    FGrid->setMinimumSize(470, 200);
    // Moving between cells of one row is ignored, because a real change of row reads the periods
    // through the connection again.
    connect(FGrid, &QTableWidget::currentCellChanged, this, [this](int radek, int, int predchozi, int) {
        if (radek != predchozi)
            ZmenaRadku();
    });
    // trigger() does nothing on a disabled action, so a double click on an unavailable branch has
    // no effect.
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this] { FActPokracovat->trigger(); });

    FPanelObdobi = new TKPanel(FGroupBox);
    auto* obdobi = new QGridLayout(FPanelObdobi);
    obdobi->setContentsMargins(0, 0, 0, 0);
    FCoBoxObdobi = new TKLookupCombo(FPanelObdobi);
    FCoBoxObdobi->OnChange = [this](QObject*) { ZmenaObdobi(); };
    FDtPickDatum = new TKSpecialDatePicker(FPanelObdobi);
    FDtPickDatum->SetPovolNeurceno(true);
    obdobi->addWidget(new QLabel(QStringLiteral("Období:"), FPanelObdobi), 0, 0);
    obdobi->addWidget(FCoBoxObdobi, 0, 1);
    obdobi->addWidget(new QLabel(QStringLiteral("Provozní datum:"), FPanelObdobi), 1, 0);
    obdobi->addWidget(FDtPickDatum, 1, 1);

    auto* skupina = new QVBoxLayout(FGroupBox);
    skupina->addWidget(FGrid);
    skupina->addWidget(FPanelObdobi);

    FBtnServis = new QPushButton(QStringLiteral("   Servis"), this);
    connect(FBtnServis, &QPushButton::clicked, this,
        [this] { FPopMnServis->popup(FBtnServis->mapToGlobal(QPoint(0, FBtnServis->height()))); });
    FBtnPokracovat = new QPushButton(QStringLiteral("Pokračovat"), this);
    connect(FBtnPokracovat, &QPushButton::clicked, FActPokracovat, &QAction::trigger);
    FBtnZpet = new QPushButton(QStringLiteral("Zpět"), this);
    connect(FBtnZpet, &QPushButton::clicked, this, [this] { SetModalResult(ZpetNaServer); });
    FBtnStorno = new QPushButton(QStringLiteral("Storno"), this);
    connect(FBtnStorno, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // In a dialog an autoDefault button with the focus takes Enter for itself; here Enter belongs
    // to Pokracovat through IsShortCut.
    for (QPushButton* tlacitko : {FBtnServis, FBtnPokracovat, FBtnZpet, FBtnStorno})
        tlacitko->setAutoDefault(false);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(FBtnServis);
    tlacitka->addStretch();
    tlacitka->addWidget(FBtnPokracovat);
    tlacitka->addWidget(FBtnZpet);
    tlacitka->addWidget(FBtnStorno);
    auto* okno = new QVBoxLayout(this);
    okno->addWidget(FGroupBox);
    okno->addLayout(tlacitka);
}

void TFormLoginAppl::SetConnection(TKSQLConnection* connection)
{
    FConnection = connection;
}

int TFormLoginAppl::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

bool TFormLoginAppl::JeAnonymous() const
{
    return FConnection && FConnection->UserName().compare(Anonymous, Qt::CaseInsensitive) == 0;
}

// Null when no row is current. The pointer leads into FVetve and is invalid after the next
// NaplnSeznamVetvi, so code that reloads the list copies the name first.
const TKVetev* TFormLoginAppl::AktualniVetev() const
{
    const int radek = FGrid->currentRow();
    return radek >= 0 && radek < FVetve.size() ? &FVetve.at(radek) : nullptr;
}

void TFormLoginAppl::VyberRadek(int radek)
{
    FGrid->setCurrentCell(radek, 0);
}

// Empty when the current branch is not a demonstration one: DemoReinst and DemoDel then do
// nothing, while DemoInstNew falls back to its standard name.
QString TFormLoginAppl::DemoNazev() const
{
    const TKVetev* vetev = AktualniVetev();
    return vetev && vetev->JeDemo() ? vetev->Nazev : QString();
}

// ---- the branch list

bool TFormLoginAppl::NaplnSeznamVetvi(bool skrytServisni)
{
    try {
        FVetve = NactiSeznamVetvi(*FConnection, skrytServisni);
    } catch (const std::exception& e) {
        // The emptied list is shown before the message, so no old rows remain on the screen that
        // FVetve no longer backs.
        FVetve.clear();
        ZobrazSeznam();
        HlaseniChyby(e);
        return false;
    }
    ZobrazSeznam();
    RefreshActions();
    return true;
}

void TFormLoginAppl::ZobrazSeznam()
{
    // Without the blocker, emptying and filling the grid could fire currentCellChanged and load
    // periods along the way. ZmenaRadku is called once at the end instead, for an empty list too.
    const QSignalBlocker ticho(FGrid);
    FGrid->setRowCount(0);
    FGrid->setRowCount(FVetve.size());
    for (int i = 0; i < FVetve.size(); ++i) {
        const TKVetev& v = FVetve.at(i);
        FGrid->setItem(i, 0, new QTableWidgetItem(NazevVetve(v)));
        FGrid->setItem(i, 1, new QTableWidgetItem(v.Nazev.toUpper()));
        FGrid->setItem(i, 2, new QTableWidgetItem(DruhVetve(v)));
    }
    if (!FVetve.isEmpty())
        FGrid->setCurrentCell(0, 0);
    ZmenaRadku();
}

void TFormLoginAppl::ZmenaRadku()
{
    const TKVetev* vetev = AktualniVetev();
    if (!vetev) {
        RefreshActions();
        return;
    }
    // Periods are read only from a branch marked available; for another one just the actions are
    // refreshed.
    if (vetev->Dostupna) {
        try {
            {
                const QSignalBlocker ticho(FCoBoxObdobi);
                FCoBoxObdobi->clear();
                for (const TKObdobi& obdobi : NactiObdobi(*FConnection, vetev->Nazev))
                    FCoBoxObdobi->PridejPolozku(obdobi.Idi, obdobi.Nazev);
            }
            const QString vychozi = FConnection->DejIdAktUcObd(vetev->Nazev);
            // Both "0" and an empty identifier mean that no default period was found; the warning
            // then leaves the box as it was filled.
            if (vychozi != QLatin1String("0") && !vychozi.isEmpty())
                FCoBoxObdobi->SetHodnota(vychozi);
            else
                HlaseniVarovani(QStringLiteral("Nepodařilo se určit výchozí účetní období!"));
            // The range is set here explicitly, so that it does not depend on whether filling the
            // box reported a change.
            ZmenaObdobi();
        } catch (const std::exception& e) {
            HlaseniChyby(e);
        }
    }
    RefreshActions();
}

void TFormLoginAppl::ZmenaObdobi()
{
    const TKVetev* vetev = AktualniVetev();
    // isHidden asks whether the panel itself was hidden. isVisible would also be false before the
    // window is shown, and the first date range would be missed.
    if (!vetev || FPanelObdobi->isHidden() || FCoBoxObdobi->Hodnota().isEmpty())
        return;
    try {
        TDateTime od = 0;
        TDateTime doDne = 0;
        DejRozsahObdobi(*FConnection, vetev->Nazev, FCoBoxObdobi->Hodnota(), od, doDne);
        // The minimum is lifted first because the old one may lie above the new maximum, as when
        // the choice moves from this year's period to last year's. Then both ends are set.
        FDtPickDatum->SetMinDate(0);
        FDtPickDatum->SetMaxDate(doDne);
        FDtPickDatum->SetMinDate(od);
        // The date offered is today, or the last day of a period that is already over.
        FDtPickDatum->SetDate(Date() > doDne ? doDne : Date());
    } catch (const std::exception& e) {
        HlaseniChyby(e);
    }
}

void TFormLoginAppl::Activate()
{
    TKForm::Activate();
    raise();
    FGrid->setFocus();
    // The settings are read again on each activation, so the date panel follows them when the user
    // returns to the window.
    NactiNastaveni();
}

void TFormLoginAppl::NactiNastaveni()
{
    if (TSQLQuovaConnection::IsLoggedIn(FConnection)) {
        try {
            const QString zmena = FConnection->GetPropertyValueEx(QStringLiteral("@LUMRAVIA"),
                QStringLiteral("EnableChangePeriod"), 0);
            // P locks the date and N hides the whole panel; with another value, an empty one
            // included, both stay usable.
            FDtPickDatum->setEnabled(zmena != QLatin1String("P"));
            FPanelObdobi->setHidden(zmena == QLatin1String("N"));
        } catch (const std::exception& e) {
            HlaseniChyby(e);
        }
    }
    // The mark is the negation of the stored setting, and StartFoto negates it again when writing.
    FMnItStartFoto->setChecked(!JenVlastniObrazkyStartu());
}

void TFormLoginAppl::RefreshActions()
{
    const TKVetev* vetev = AktualniVetev();
    const bool dostupna = vetev && vetev->Dostupna;
    const bool anonymous = JeAnonymous();
    const bool demo = vetev && vetev->JeDemo() && !anonymous;
    FActPokracovat->setEnabled(dostupna && !anonymous);
    FBtnPokracovat->setEnabled(FActPokracovat->isEnabled());
    // dostupna is true only with a branch, so vetev is not null when it is read. FUpgra allows the
    // upgrade even where the branch does not ask for it.
    FActAktualizace->setEnabled(dostupna && (vetev->UpgraNeeded || FUpgra));
    FActDemoReinst->setEnabled(demo);
    FActDemoDel->setEnabled(demo);
    FActDemoReinst->setText(QStringLiteral("Reinstalovat demovětev ") + DemoNazev());
    FActDemoDel->setText(QStringLiteral("Odstranit demovětev ") + DemoNazev());
    FActResetOken->setEnabled(dostupna);
    // This and the next three actions are served by handlers set from outside, so they are on only
    // when their handler exists.
    FActNovaInstalace->setEnabled(bool(OnNovaVetev));
    FActReIndex->setEnabled(bool(OnRevizeIndexu));
    FMnItKontrolaIntegrity->setEnabled(bool(OnKontrolaIntegrity));
    FMnItPrehledPrav->setEnabled(bool(OnPrehledPrav));
    // Off to begin with: without a login, or when the first query below throws, it stays so.
    FActDemoInstNew->setEnabled(false);
    if (!TSQLQuovaConnection::IsLoggedIn(FConnection))
        return;
    try {
        FActDemoInstNew->setEnabled(!FConnection->JeMasterServer());
        FActVyhradniRezim->setVisible(FConnection->AmIDbAdmin() && !anonymous);
        // setChecked sends toggled but not triggered, so showing the server's state does not run
        // VyhradniRezim.
        FActVyhradniRezim->setChecked(!DejVyhradniStanici(*FConnection).isEmpty());
    } catch (const std::exception& e) {
        HlaseniChyby(e);
    }
}

bool TFormLoginAppl::IsShortCut(QKeyEvent* event)
{
    // Enter on the numeric keypad arrives with KeypadModifier, so that state is let in as well.
    // Enter and Space are reported as handled even when going on is barred, so that they do not
    // act as ordinary keys of the focused control.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (FActPokracovat->isEnabled())
                FActPokracovat->trigger();
            return true;
        case Qt::Key_Escape:
            SetModalResult(ZpetNaServer);
            return true;
        default:
            break;
        }
    }
    return TKForm::IsShortCut(event);
}

// Other results pass through unchanged, so mrOk and SpustitAktualizaci reach the caller as they
// were set.
void TFormLoginAppl::done(int result)
{
    // Escape of the dialog itself means "Zpět" as well.
    TKForm::done(result == QDialog::Rejected ? ZpetNaServer : result);
}

// ---- going on

bool TFormLoginAppl::VolbaPostupu(const QString& titulek, const QString& info, const QStringList& polozky,
    QString& volba)
{
    // Items have the form text|code. volba carries the preselected code in and the chosen code
    // out; on cancel it keeps its old value and the result is false.
    FDotaz->SetTitle(titulek);
    FDotaz->SetInfoText(info);
    FDotaz->SetItems(polozky);
    FDotaz->SetSelectedItem(volba);
    FDotaz->PozicujNadForm(this);
    if (!FDotaz->Execute())
        return false;
    volba = FDotaz->SelectedItem();
    return true;
}

void TFormLoginAppl::Pokracovat()
{
    const TKVetev* vetev = AktualniVetev();
    if (!vetev || !FActPokracovat->isEnabled())
        return;
    const QString nazev = vetev->Nazev;
    const bool sDatem = !FPanelObdobi->isHidden();
    // A disabled picker is not tested, because the user could not correct the date there.
    if (sDatem && FDtPickDatum->isEnabled() && FDtPickDatum->JeNeurceno()) {
        HlaseniVarovani(QStringLiteral("Provozní datum nesmí být neurčené"));
        FDtPickDatum->setFocus();
        return;
    }
    try {
        // The branch is set first, because the calls for the date and the index check receive the
        // connection without a branch name.
        FConnection->SetApplication(nazev);
        const TDateTime datum = FDtPickDatum->Date();
        // 0 is sent when the panel is hidden, the picker holds 0 or the date is today; only a date
        // that differs from today is passed on.
        NastavProvozniDatum(*FConnection, sDatem && datum != 0 && datum != Date() ? datum : 0);
        // The index question comes before the upgrade one, and false from either of them leaves
        // here without mrOk.
        if (JeTrebaRevizeIndexu(*FConnection) && !NabidniRevizi(nazev))
            return;
        if (vetev->UpgraNeeded && !NabidniAktualizaci(nazev))
            return;
        SetModalResult(mrOk);
    } catch (const std::exception& e) {
        HlaseniChyby(e);
    }
}

// False when the user cancelled, and the window stays open.
bool TFormLoginAppl::NabidniRevizi(const QString& vetev)
{
    QString revize = QStringLiteral("REV");
    if (!VolbaPostupu(QStringLiteral("Datová větev vyžaduje revizi indexů"),
            QStringLiteral("V datové větvi ") + VUvozovkach(vetev)
                + QStringLiteral(" je žádoucí zrevidovat indexy.\r\nLumravia jinak nemusí fungovat korektně.\r\n"
                                 "Doporučujeme revizi indexů provést."),
            {QStringLiteral("Provést nejprve revizi indexů|REV"), QStringLiteral("Pokračovat bez revize indexů|NON")},
            revize))
        return false;
    // Declining the revision also skips the integrity question, which is asked only after ReIndex
    // has been called.
    if (revize != QLatin1String("REV"))
        return true;
    ReIndex();
    QString integrita = QStringLiteral("KIT");
    if (!VolbaPostupu(QStringLiteral("Doporučení kontroly integrity tabulek"),
            QStringLiteral("Po provedení revize indexů je rozumné\r\nprovést kontrolu integrity tabulek."),
            {QStringLiteral("Provést kontrolu integrity tabulek|KIT"), QStringLiteral("Pokračovat bez kontroly|NON")},
            integrita))
        return false;
    if (integrita == QLatin1String("KIT"))
        KontrolaIntegrity();
    return true;
}

// False when the window is to stay open or the upgrade was chosen instead.
bool TFormLoginAppl::NabidniAktualizaci(const QString& vetev)
{
    QString volba = QStringLiteral("AKT");
    if (!VolbaPostupu(QStringLiteral("Datová větev není aktuální"),
            QStringLiteral("Datová větev ") + VUvozovkach(vetev)
                + QStringLiteral(" není zaktualizována.\r\nLumravia pravděpodobně nebude fungovat správně.\r\n"
                                 "Doporučujeme datovou větev zaktualizovat."),
            {QStringLiteral("Provést nejprve aktualizaci|AKT"), QStringLiteral("Pokračovat bez aktualizace|NON")},
            volba))
        return false;
    // Kept for OdlozeneLogovani whichever way the user decided; a cancel above returns before this
    // and stores nothing new.
    Odpoved().Kod = volba.left(3);
    if (Odpoved().Kod != QLatin1String("AKT"))
        return true;
    // Aktualizace closes the window with its own modal result; returning true here would let
    // Pokracovat overwrite it with mrOk.
    Aktualizace();
    return false;
}

void TFormLoginAppl::Aktualizace()
{
    const TKVetev* vetev = AktualniVetev();
    if (!vetev)
        return;
    try {
        // The caller that receives SpustitAktualizaci finds the branch to upgrade set as the
        // application of the connection.
        FConnection->SetApplication(vetev->Nazev);
        SetModalResult(SpustitAktualizaci);
    } catch (const std::exception& e) {
        HlaseniChyby(e);
    }
}

// ---- branch maintenance

void TFormLoginAppl::NovaInstalace()
{
    const QString master = SouborInstalace("ApplLumraMaster/_LUMRA_MASTER.apl");
    if (!QFileInfo::exists(master)) {
        HlaseniVarovani(QStringLiteral("Nenalezen soubor ") + master);
        return;
    }
    try {
        if (!FConnection->AmISecurityAdmin()) {
            HlaseniVarovani(QStringLiteral("Nejste členem databázové skupiny SECURITY_ADMIN, nemůžete tvořit novou datovou "
                                 "větev."));
            return;
        }
        // The handler does the creating, and the list is reloaded only when it reports true.
        if (OnNovaVetev && OnNovaVetev(*FConnection))
            NaplnSeznamVetvi(true);
    } catch (const std::exception& e) {
        HlaseniChyby(e);
    }
}

// On refusal the overview of rights is offered; the result stays false even after it was shown, so
// the caller stops.
bool TFormLoginAppl::MaPravaProDemo(const QString& vetev)
{
    if (FConnection->AmIConfigAdmin())
        return true;
    if (DotazAnoNe(QStringLiteral("Nemáte dostatečná práva pro instalaci LumraDema.\r\nTuto činnost může provádět pouze "
                             "uživatel s oprávněním CONFIG_ADMIN.\r\nZobrazit přehled práv uživatelů SQL?"))
        && OnPrehledPrav)
        OnPrehledPrav(vetev);
    return false;
}

// Asked before anything is removed, because NahradDemoVetev deletes the old branch first and a
// missing source would leave nothing in its place.
bool TFormLoginAppl::ExistujeZdrojDema()
{
    if (QFileInfo::exists(SouborDema()))
        return true;
    HlaseniVarovani(QStringLiteral("Demovětev nelze nainstalovat, nenalezen zdrojový soubor\r\n") + SouborDema());
    return false;
}

void TFormLoginAppl::DemoInstNew()
{
    try {
        const QString start = DemoNazev().isEmpty() ? QStringLiteral("LUMRA_DEMO") : DemoNazev();
        if (!MaPravaProDemo(start) || !ExistujeZdrojDema())
            return;
        QString nazev = start;
        int pocet = 1;
        bool potvrzeno = false;
        if (ZeptejSeNaDemoVetve(nazev, pocet, potvrzeno))
            InstalujDemo(nazev, pocet, potvrzeno);
    } catch (const std::exception& e) {
        HlaseniChyby(e);
    }
}

// On true, nazev is the first branch to install, pocet the number of branches and potvrzeno
// whether consent was already given. A free name leaves potvrzeno as it was, so InstalujDemo still
// asks.
bool TFormLoginAppl::ZeptejSeNaDemoVetve(QString& nazev, int& pocet, bool& potvrzeno)
{
    for (;;) {
        QString odpoved = nazev;
        if (!TAppContext::Current().UserInteraction().InputQuery(QStringLiteral("Název demovětve"),
                QStringLiteral("Zadejte nový tech.název pro demovětev (nebo *)"), odpoved))
            return false;
        odpoved = odpoved.trimmed();
        if (odpoved == QLatin1String("*")) {
            QString text = QStringLiteral("3");
            // The range in this text is written out and has to follow MaxDemoVetvi.
            if (!TAppContext::Current().UserInteraction().InputQuery(QStringLiteral("Počet demovětví"), QStringLiteral("Zadejte počet (1-20)"), text))
                return false;
            pocet = StrToInt(text.trimmed());
            if (pocet < 1 || pocet > MaxDemoVetvi) {
                HlaseniVarovani(QStringLiteral("To je nepoužitlná hodnota"));
                return false;
            }
            // The series starts at its highest number and InstalujDemo counts down from there.
            // Asking for a series counts as consent for each of its branches, so no further
            // question comes.
            nazev = NazevCislovaneDemoVetve(pocet);
            potvrzeno = true;
            return true;
        }
        nazev = NormalizujNazevVetve(odpoved);
        pocet = 1;
        if (!ExistujeVetev(*FConnection, nazev))
            return true;
        // A refusal starts the loop again and offers the refused name, already normalized, for
        // editing.
        if (DotazAnoNe(QStringLiteral("Na SQL serveru %1 je větev %2 již nainstalována. Přejete si ji nahradit?")
                      .arg(FConnection->ServerName(), nazev))) {
            potvrzeno = true;
            return true;
        }
    }
}

void TFormLoginAppl::InstalujDemo(const QString& prvni, int pocet, bool potvrzeno)
{
    QString nazev = prvni;
    // With pocet 3, the pass for 3 uses prvni and those for 2 and 1 build their names from the
    // number; a single branch keeps the typed name. A failed import returns false and does not
    // stop the next pass.
    for (int cislo = pocet; cislo >= 1; --cislo) {
        if (cislo < pocet)
            nazev = NazevCislovaneDemoVetve(cislo);
        if (!potvrzeno && !DotazAnoNe(QStringLiteral("Nainstalovat demonstrační datovou větev %1 na SQL server %2?")
                                     .arg(nazev, FConnection->ServerName())))
            continue;
        NahradDemoVetev(nazev);
    }
    NaplnSeznamVetvi(true);
}

bool TFormLoginAppl::NahradDemoVetev(const QString& nazev)
{
    const QString selhani = QStringLiteral("Nepodařilo se naimportovat demonstrační datovou větev %1").arg(nazev);
    TWaitCursor kurzor;
    try {
        if (ExistujeVetev(*FConnection, nazev)) {
            // Only a demonstration branch is ever replaced: a name typed or
            // numbered may be that of a branch with real data.
            if (!JeDemoVetev(*FConnection, nazev)) {
                HlaseniVarovani(selhani + QStringLiteral("\r\nVětev %1 není demonstrační, nebude nahrazena.").arg(nazev));
                return false;
            }
            OdstranVetev(*FConnection, nazev);
        }
        // The name is free at this point: either no such branch existed or the old one was removed
        // above.
        if (FConnection->InstalujDemo(ImportDema, nazev))
            return true;
        HlaseniVarovani(selhani);
    } catch (const std::exception& e) {
        HlaseniVarovani(selhani + QStringLiteral("\r\n") + DejTextVyjimky(e));
    }
    return false;
}

void TFormLoginAppl::DemoReinst()
{
    const QString nazev = DemoNazev();
    if (nazev.isEmpty())
        return;
    try {
        if (!MaPravaProDemo(nazev) || !ExistujeZdrojDema())
            return;
        if (!DotazAnoNe(QStringLiteral("Odstranit dosavadní a nainstalovat novou demovětev %1?").arg(nazev)))
            return;
        NahradDemoVetev(nazev);
        // The list is reloaded after a failure as well, since the old branch may already be gone.
        NaplnSeznamVetvi(true);
    } catch (const std::exception& e) {
        HlaseniChyby(e);
    }
}

void TFormLoginAppl::DemoDel()
{
    const QString nazev = DemoNazev();
    if (nazev.isEmpty())
        return;
    try {
        if (!MaPravaProDemo(nazev) || !DotazAnoNe(QStringLiteral("Odstranit demonstrační datovou větev %1 ?").arg(nazev)))
            return;
        {
            // The inner block limits the wait cursor to the removal, before the message appears.
            TWaitCursor kurzor;
            OdstranVetev(*FConnection, nazev);
        }
        HlaseniInfo(QStringLiteral("Demonstrační datová větev %1 byla odstraněna").arg(nazev));
        NaplnSeznamVetvi(true);
    } catch (const std::exception& e) {
        HlaseniChyby(e);
    }
}

void TFormLoginAppl::ResetOken()
{
    const TKVetev* vetev = AktualniVetev();
    if (!vetev)
        return;
    const QString nazev = vetev->Nazev;
    if (!DotazAnoNe(QStringLiteral("Mají se opravdu vymazat všechny informace o rozměrech oken\r\nz datové větve ")
               + VUvozovkach(nazev) + QLatin1Char('?')))
        return;
    try {
        SmazStavOken(*FConnection, nazev, FConnection->UserName());
        HlaseniInfo(QStringLiteral("Všechna okna datové větve %1 byla uvedena do výchozího stavu.").arg(nazev));
    } catch (const std::exception&) {
        HlaseniVarovani(QStringLiteral("V datové větvi ") + VUvozovkach(nazev) + QStringLiteral(" se nepodařilo vymazat pozizi oken."));
    }
}

// Runs prace with the connection switched to vetev and afterwards returns it to the previous
// application, also when the switch or the work throws. An empty name keeps the current
// application.
void TFormLoginAppl::VeVetvi(const QString& vetev, const std::function<void()>& prace)
{
    const QString puvodni = FConnection->Application();
    struct TNavrat {
        TKSQLConnection* Spojeni;
        QString Aplikace;
        ~TNavrat()
        {
            // An exception leaving a destructor would end the program, so a failed return is only
            // reported.
            try {
                if (Spojeni->Application() != Aplikace)
                    Spojeni->SetApplication(Aplikace);
            } catch (const std::exception& e) {
                HlaseniChyby(e);
            }
        }
    } navrat{FConnection, puvodni};
    if (!vetev.isEmpty())
        FConnection->SetApplication(vetev);
    prace();
}

void TFormLoginAppl::ReIndex()
{
    if (!OnRevizeIndexu)
        return;
    try {
        // Other connected users rule the revision out, so this is asked before the wait cursor and
        // the handler.
        if (PripojenJinyUzivatel(*FConnection, FConnection->UserName())) {
            HlaseniVarovani(QStringLiteral("Přeindexování tabulek nelze provést, na serveru jsou připojeni uživatelé"));
            return;
        }
        const TKVetev* vetev = AktualniVetev();
        TWaitCursor kurzor(crSQLWait);
        VeVetvi(vetev ? vetev->Nazev : QString(), [this] { OnRevizeIndexu(*FConnection); });
    } catch (const std::exception& e) {
        HlaseniChyby(e);
    }
}

void TFormLoginAppl::KontrolaIntegrity()
{
    if (!OnKontrolaIntegrity)
        return;
    try {
        // The handler does not run while JeTrebaRevizeIndexu reports that a revision is due; the
        // user is sent to that first.
        if (JeTrebaRevizeIndexu(*FConnection)) {
            HlaseniVarovani(QStringLiteral("Nejprve, prosím, zrevidujte indexy tabulek,\r\npotom znovu spusťte tento režim."));
            return;
        }
        const TKVetev* vetev = AktualniVetev();
        VeVetvi(vetev ? vetev->Nazev : QString(), [this] { OnKontrolaIntegrity(*FConnection); });
    } catch (const std::exception& e) {
        HlaseniChyby(e);
    }
}

void TFormLoginAppl::PrehledPrav()
{
    const TKVetev* vetev = AktualniVetev();
    if (OnPrehledPrav)
        OnPrehledPrav(vetev ? vetev->Nazev : QString());
}

void TFormLoginAppl::VyhradniRezim()
{
    // The check mark follows the server, not the click.
    try {
        // A returned name is the computer that holds the mode and blocks the change; an empty one
        // means there is nothing to report.
        const QString drzi = NastavVyhradniRezim(*FConnection, FActVyhradniRezim->isChecked(), DejJmenoPocitace());
        if (!drzi.isEmpty())
            HlaseniInfo(QStringLiteral("Výhradní režim lze zrušit pouze z počítače \"%1\".").arg(drzi));
    } catch (const std::exception& e) {
        HlaseniChyby(e);
    }
    // This runs after an error too, so that a mark flipped by the click can return to the state
    // read from the server.
    RefreshActions();
}

void TFormLoginAppl::StartFoto()
{
    try {
        // A checked item stores false, an unchecked one true.
        NastavJenVlastniObrazkyStartu(!FMnItStartFoto->isChecked());
    } catch (const std::exception& e) {
        HlaseniChyby(e);
    }
}
