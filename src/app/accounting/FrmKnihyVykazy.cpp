/*
 * Presents the ledger and the statements in one module window, switched by the left tabs and
 * remembered in FRezimVykazu. In the ledger the tree node selects synthetic accounts and the
 * current one its analytic accounts; in the statements a statement selects its rows and a row its
 * accounts. Each level is reloaded by the AfterScroll of the level above, and FQueUctyAnal serves
 * as the lowest level in both modes. FAktivniPanel holds the list last focused (1 left, 2 upper
 * table, 3 content table) and decides which account the turnovers, the journal and the print
 * dialogs work with. Period and scope are read from the combos at the moment of use.
 */
#include "app/accounting/FrmKnihyVykazy.h"

#include "app/accounting/FmeFolderViewSaldo.h"
#include "app/accounting/FramKnVykDetail.h"
#include "app/accounting/FramObraty.h"
#include "app/accounting/FramUcetniDenik.h"
#include "app/accounting/FramVelCisUcRozvrh.h"
#include "app/accounting/FrmDPHVykaz.h"
#include "app/accounting/FrmDialogTiskHlkni.h"
#include "app/accounting/FrmDialogTiskInvUct.h"
#include "app/accounting/FrmDialogTiskPohyby.h"
#include "app/accounting/FrmDphSouhrHlaseni.h"
#include "app/accounting/FrmPodezreleUcty.h"
#include "app/accounting/FrmUcVykazy.h"
#include "app/accounting/FrmUcetDetail.h"
#include "app/accounting/model/KUcetniRozvrh.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/help/KUcetniPoradce.h"
#include "app/shell/start/DmDbZakl.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/KWQueryTisk.h"
#include "report/Presentation.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/forms/KModalRunner.h"
#include "visual/controls/KPageControl.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <span>

namespace {

// Handlers wrap their bodies in this, so that a std::exception is reported under the routine name
// and does not escape into Qt or into the data set that raised the event. When wrapped calls nest,
// the inner one reports and the outer one carries on.
template <class F>
void ChraneneKnihy(const char* rutina, F&& f)
{
    try {
        f();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
}

// Null when the global information is absent or of another type, so each caller tests the result
// before reading from it.
TKGlobInfo* GlobInfoKnih()
{
    return dynamic_cast<TKGlobInfo*>(DejGlobInfo());
}

// A closed or empty query gives an empty string instead of a failing field access. Callers use
// that emptiness as "nothing is selected".
QString PoleDotazu(TKWQuery& q, const char* pole)
{
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QLatin1String(pole))->AsString() : QString();
}

// A one-time print dialog per module: a second one is refused.
class TJedenDialog {
public:
    // Holds the flag for as long as the object lives and clears it on every way out, an exception
    // included. A copy would clear the flag early with its own destructor, hence the deleted copy
    // operations. CloseQuery reads the same flags to keep the module open.
    explicit TJedenDialog(bool& otevren) : FOtevren(otevren) { FOtevren = true; }
    ~TJedenDialog() { FOtevren = false; }
    TJedenDialog(const TJedenDialog&) = delete;
    TJedenDialog& operator=(const TJedenDialog&) = delete;

private:
    bool& FOtevren;
};

// An invalid QDateTime is returned both when the column is missing and when it is null, that is,
// for a statement without a time of generation.
QDateTime DatumGenerovani(TKWQuery& vykazy)
{
    TField* pole = vykazy.FindField(QStringLiteral("DT_GENER_UVYHL"));
    return pole && !pole->IsNull() ? pole->AsDateTime() : QDateTime();
}

} // namespace

TFormKnihyVykazy::TFormKnihyVykazy(QWidget* owner) : TFormModul(owner, QStringLiteral("UKV"), QStringLiteral("OBDO"))
{
    setObjectName(QStringLiteral("FormKnihyVykazy"));
    setWindowTitle(QStringLiteral("Knihy a výkazy"));
    for (TKWQuery* q : {&FQueUctySynt, &FQueUctyAnal, &FQueVykazy, &FQueVykazyObsah}) {
        q->SetConnection(DejKSQLConnection());
        q->SetReadOnly(true);
    }
    FQueUctySynt.SetName(QStringLiteral("QueUctySynt"));
    FQueUctyAnal.SetName(QStringLiteral("QueUctyAnal"));
    FQueVykazy.SetName(QStringLiteral("QueVykazy"));
    FQueVykazyObsah.SetName(QStringLiteral("QueVykazyObsah"));
    FQueVykazy.SetCommandText(KVykazy::SqlSeznamu());
    FDsUctySynt.SetDataSet(&FQueUctySynt);
    FDsVykazy.SetDataSet(&FQueVykazy);
    FDsVykazyObsah.SetDataSet(&FQueVykazyObsah);
    // The content grid stays on the analytic query for good; only the command text of that query
    // changes between modes. The upper grid is different: PgCtrChange moves it between two data
    // sources.
    DsObsah()->SetDataSet(&FQueUctyAnal);
    DBGridModulu()->SetDataSource(&FDsUctySynt);
    // The tabs follow the synthetic account only when the upper table is the active panel. While
    // the tree is active they keep showing its class or group, although opening the query also
    // sets a current row. The content table is reloaded in both cases.
    FQueUctySynt.AfterScroll = [this](TDataSet*) {
        if (FQueUctySynt.ControlsDisabled())
            return;
        ChraneneKnihy("QueUctySyntAfterScroll", [this] {
            if (!FRezimVykazu && FAktivniPanel == 2 && !FQueUctySynt.IsEmpty())
                ObnovZalozky(FQueUctySynt.FieldByName(QStringLiteral("UCET_UROZS"))->AsString(), true);
            SyncObsah();
        });
    };
    FQueVykazyObsah.AfterScroll = [this](TDataSet*) {
        if (!FQueVykazyObsah.ControlsDisabled())
            ChraneneKnihy("QueVykazyObsahAfterScroll", [this] { SyncObsah(); });
    };
    // A change of statement sets off a chain: NastavDotazObsahuVykazu opens its rows and SyncObsah
    // then opens the accounts of the current row. The footer is compared with the combos again as
    // well, since it describes the current statement.
    FQueVykazy.AfterScroll = [this](TDataSet*) {
        if (!FQueVykazy.ControlsDisabled())
            ChraneneKnihy("QueVykazyAfterScroll", [this] {
                OznacShoduVykazu();
                NastavDotazObsahuVykazu();
            });
    };
    FQueUctyAnal.AfterScroll = [this](TDataSet*) {
        if (!FRezimVykazu && FAktivniPanel == 3 && FQueUctyAnal.Active() && !FQueUctyAnal.IsEmpty())
            ObnovZalozky(FQueUctyAnal.FieldByName(QStringLiteral("UCET_UROZA"))->AsString(), true);
    };
    // The left panel comes first because the later steps and the event filter use its widgets. The
    // filter can be installed only when the tree and the statement list exist, and it is what
    // keeps FAktivniPanel up to date.
    PostavLevyPanel();
    PostavZalozky();
    PostavAkce();
    PostavAkceTabulek();
    PostavTisk();
    for (QWidget* seznam : {static_cast<QWidget*>(FStrom), static_cast<QWidget*>(FGridVykazy),
                            static_cast<QWidget*>(DBGridModulu()), static_cast<QWidget*>(DBGridObsah())})
        seznam->installEventFilter(this);
}

bool TFormKnihyVykazy::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (udalost->type() == QEvent::FocusIn) {
        // The filter is installed on four lists. The two tables give 2 and 3, and both the tree
        // and the statement list give 1, as only one of them is on view at a time.
        const int panel = objekt == DBGridModulu() ? 2 : objekt == DBGridObsah() ? 3 : 1;
        // Only a move to another panel reloads the tabs; focus returning to the same list, for
        // instance after a dialog, costs no query. The event itself always goes on to the base
        // class, so the lists handle their focus as usual.
        if (panel != FAktivniPanel) {
            FAktivniPanel = panel;
            ChraneneKnihy("NastavAktivniPanel", [this] {
                if (FAktivniPanel == 1 && !FRezimVykazu)
                    ObnovZalozky(KlicUzlu());
                else if (FAktivniPanel == 2 && !FRezimVykazu && FQueUctySynt.Active() && !FQueUctySynt.IsEmpty()) {
                    setWindowTitle(QStringLiteral("Knihy a výkazy, syntetický účet ") + PoleSynt("UCET_UROZS"));
                    ObnovZalozky(PoleSynt("UCET_UROZS"), true);
                } else if (FAktivniPanel == 3 && FQueUctyAnal.Active() && !FQueUctyAnal.IsEmpty()) {
                    setWindowTitle(QStringLiteral("Knihy a výkazy, analytický účet ") + PoleAnal("UCET_UROZA"));
                    if (!FRezimVykazu)
                        ObnovZalozky(PoleAnal("UCET_UROZA"), true);
                }
            });
        }
    }
    return TFormModul::eventFilter(objekt, udalost);
}

TFormKnihyVykazy::~TFormKnihyVykazy()
{
    // The handlers capture this and use other queries and widgets. They are dropped before the
    // members are destroyed, so that a query closing on its way out cannot call them.
    for (TKWQuery* q : {&FQueUctySynt, &FQueUctyAnal, &FQueVykazy, &FQueVykazyObsah})
        q->AfterScroll = nullptr;
}

bool TFormKnihyVykazy::MuzeOtevrit()
{
    // The backup test comes before the access right and is skipped when there is no connected
    // session. The right alone then decides, and each refusal tells its reason.
    TKSQLConnection* session = DejKSQLConnection();
    if (session && session->Connected() && session->GetServerInfo(TSQLQuovaConnection::InfoZalohy) != 0) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Nelze otevřít modul, probíhá zálohování serveru"));
        return false;
    }
    if (TDbZakl::Current().UserLumra().PristupKUcetnictvi())
        return true;
    TDbZakl::Current().ZpravaInfo(
        QStringLiteral("Nemáte právo %1.\r\nToto právo má %2.")
            .arg(QStringLiteral("vstupu do modulu Knihy a výkazy"),
                 QStringLiteral("uživatel v roli Účetní - doklad junior, Účetní - doklad senior, Účetní - senior, "
                                "nebo administrátor účetnictví")));
    return false;
}

// ---- Construction -------------------------------------------------------------------

void TFormKnihyVykazy::PostavLevyPanel()
{
    QWidget* levy = PanelLevy();
    auto* obdobi = new QWidget(levy);
    obdobi->setObjectName(QStringLiteral("PanelObdobi"));
    auto* formular = new QFormLayout(obdobi);
    formular->setContentsMargins(2, 2, 2, 2);
    FComboObdobi = new TKComboUcObdobi(obdobi);
    FComboObdobi->setObjectName(QStringLiteral("KComboUcObdobi"));
    FComboObdobi->NaplnData();
    FComboOd = new TKComboDilciObdobi(obdobi);
    FComboOd->setObjectName(QStringLiteral("ComboDilciObdobiStart"));
    FComboDo = new TKComboDilciObdobi(obdobi);
    FComboDo->setObjectName(QStringLiteral("ComboDilciObdobiEnd"));
    // The upper combo defaults to its last item, and the two are told of each other only after
    // both exist.
    FComboDo->SetDfltObdobi(cdo_Posledni);
    FComboOd->SetDruheCombo(FComboDo);
    FComboDo->SetDruheCombo(FComboOd);
    FComboUsekStred = new QComboBox(obdobi);
    FComboUsekStred->setObjectName(QStringLiteral("ComboUsekStred"));
    FComboUsekStred->addItems({QStringLiteral("Celá organizace"), QStringLiteral("Úsek"), QStringLiteral("Středisko")});
    FComboUsekStred->setToolTip(QStringLiteral("Nastavit, zda se bude pracovat s celou organizací nebo budou data "
                                               "omezena na zvolený úsek, či středisko."));
    // Scope by section or centre is offered only when the global information says so; otherwise
    // the combo stays on its first item, the whole organisation.
    const TKGlobInfo* glob = GlobInfoKnih();
    FComboUsekStred->setEnabled(glob && glob->Strediskova);
    FComboUS = new QComboBox(obdobi);
    FComboUS->setObjectName(QStringLiteral("ComboUS"));
    FComboUS->setVisible(false);
    formular->addRow(FComboObdobi);
    formular->addRow(QStringLiteral("od"), FComboOd);
    formular->addRow(QStringLiteral("do"), FComboDo);
    formular->addRow(FComboUsekStred);
    formular->addRow(FComboUS);
    levy->layout()->addWidget(obdobi);

    FPgCtr = new QTabWidget(levy);
    FPgCtr->setObjectName(QStringLiteral("PgCtr"));
    auto* kniha = new QWidget(FPgCtr);
    kniha->setObjectName(QStringLiteral("TabSheetHK"));
    auto* sloupecKnihy = new QVBoxLayout(kniha);
    sloupecKnihy->setContentsMargins(0, 0, 0, 0);
    FStrom = new QTreeWidget(kniha);
    FStrom->setObjectName(QStringLiteral("DbTreeViewUcto"));
    FStrom->setHeaderHidden(true);
    sloupecKnihy->addWidget(FStrom, 1);
    FPnlFiltrik = new QWidget(kniha);
    FPnlFiltrik->setObjectName(QStringLiteral("PnlFiltrik"));
    auto* filtr = new QVBoxLayout(FPnlFiltrik);
    filtr->setContentsMargins(0, 0, 0, 0);
    FComboTypA = new QComboBox(FPnlFiltrik);
    FComboTypA->setObjectName(QStringLiteral("ComboTypA"));
    FComboTypA->addItems({QStringLiteral("<všechny>"), QStringLiteral("Rozvahový"), QStringLiteral("Výsledkový")});
    FComboTypB = new QComboBox(FPnlFiltrik);
    FComboTypB->setObjectName(QStringLiteral("ComboTypB"));
    FComboTypB->addItems({QStringLiteral("<vše>"), QStringLiteral("Náklady"), QStringLiteral("Výnosy")});
    FComboTypB->setVisible(false);
    FCoCisDruh = new TKComboCiselnik(FPnlFiltrik);
    FCoCisDruh->setObjectName(QStringLiteral("CoCisDruh"));
    // Its first item, undetermined, is any kind.
    FCoCisDruh->SetPovinny(false);
    FCoCisDruh->SetJmenoCiselniku(QStringLiteral("DRUH_UCTU"));
    FCoCisDruh->setCurrentIndex(0);
    filtr->addWidget(FComboTypA);
    filtr->addWidget(FComboTypB);
    filtr->addWidget(FCoCisDruh);
    sloupecKnihy->addWidget(FPnlFiltrik);
    FPgCtr->addTab(kniha, QStringLiteral("Hlavní kniha"));

    auto* vykazy = new QWidget(FPgCtr);
    vykazy->setObjectName(QStringLiteral("TabShVykazy"));
    auto* sloupecVykazu = new QVBoxLayout(vykazy);
    sloupecVykazu->setContentsMargins(0, 0, 0, 0);
    // The VAT outputs only for a VAT payer.
    const TKGlobInfo* platce = GlobInfoKnih();
    // The buttons are created or left out once, at construction.
    if (platce && platce->PlatceDph()) {
        sloupecVykazu->addWidget(new QLabel(QStringLiteral("DPH"), vykazy));
        auto* dph = new QToolBar(vykazy);
        dph->setObjectName(QStringLiteral("TBDph"));
        dph->addAction(QStringLiteral("Přiznání k DPH a další sestavy"), this, [this] { OtevriVykazDph(this); })
            ->setObjectName(QStringLiteral("ActVykazDPH"));
        dph->addAction(QStringLiteral("Souhrnné hlášení DPH"), this, [this] { OtevriSouhrnneHlaseni(this); })
            ->setObjectName(QStringLiteral("KXItmSouhrHlaseni"));
        sloupecVykazu->addWidget(dph);
    }
    sloupecVykazu->addWidget(new QLabel(QStringLiteral("Ostatní výkazy"), vykazy));
    auto* lista = new QToolBar(vykazy);
    lista->setObjectName(QStringLiteral("TBVykazy"));
    FActGenVykaz = lista->addAction(QStringLiteral("Generuj výkaz"), this,
                                    [this] { ChraneneKnihy("ActGenVykazExecute", [this] { ActGenVykazExecute(); }); });
    FActGenVykaz->setObjectName(QStringLiteral("ActGenVykaz"));
    FActTiskVykazu = lista->addAction(QStringLiteral("Tisk výkazu"), this, [this] {
        ChraneneKnihy("ActTiskVykazuExecute", [this] { ActTiskVykazuExecute(); });
    });
    FActTiskVykazu->setObjectName(QStringLiteral("ActTiskVykazu"));
    FActKonfigVykazy = lista->addAction(QStringLiteral("Konfigurace výkazů"), this, [this] {
        // The list is read again after the configuration call, because that may have changed which
        // statements there are.
        ChraneneKnihy("ActKonfigVykazyExecute", [this] {
            OtevriKonfiguraciVykazu(this);
            OtevriVykazy();
        });
    });
    FActKonfigVykazy->setObjectName(QStringLiteral("ActKonfigVykazy"));
    FActKonfigVykazy->setToolTip(QStringLiteral("Otevřít okno pro konfiguraci výkazů"));
    sloupecVykazu->addWidget(lista);
    FGridVykazy = new TKDBGrid(vykazy);
    FGridVykazy->setObjectName(QStringLiteral("KDBGridVykazy"));
    FGridVykazy->SetDataSource(&FDsVykazy);
    sloupecVykazu->addWidget(FGridVykazy, 1);
    FPanelVykazDolni = new QWidget(vykazy);
    FPanelVykazDolni->setObjectName(QStringLiteral("PanelVykazDolni"));
    // Without this the panel would not paint its own Window colour, and the warning colour set in
    // OznacShoduVykazu would not be seen.
    FPanelVykazDolni->setAutoFillBackground(true);
    auto* paticka = new QFormLayout(FPanelVykazDolni);
    FLblGenerovano = new QLabel(FPanelVykazDolni);
    FLblRozsah = new QLabel(FPanelVykazDolni);
    FLblObdobi = new QLabel(FPanelVykazDolni);
    paticka->addRow(QStringLiteral("Generováno"), FLblGenerovano);
    paticka->addRow(QStringLiteral("Rozsah"), FLblRozsah);
    paticka->addRow(QStringLiteral("Za dílčí období"), FLblObdobi);
    sloupecVykazu->addWidget(FPanelVykazDolni);
    FPgCtr->addTab(vykazy, QStringLiteral("Výkazy"));
    levy->layout()->addWidget(FPgCtr);
    // The period, range and scope combos and the tabs' names need the room:
    // the module's kept panel width (140 by default) would cut them.
    levy->setMinimumWidth(320);
    if (auto* delic = findChild<QSplitter*>(QStringLiteral("SplitterSvisly")))
        delic->setSizes({320, 780});

    // The combos use activated, which Qt emits only for a choice by the user. Filling them or
    // setting an index in code therefore loads nothing, and code that changes them must call the
    // handler itself, as KComboUcObdobiClick does.
    connect(FComboObdobi, qOverload<int>(&QComboBox::activated), this,
            [this] { ChraneneKnihy("KComboUcObdobiClick", [this] { KComboUcObdobiClick(); }); });
    for (TKComboDilciObdobi* c : {FComboOd, FComboDo})
        connect(c, qOverload<int>(&QComboBox::activated), this,
                [this] { ChraneneKnihy("ComboDilciObdobiChange", [this] { ZmenaRozsahu(); }); });
    connect(FComboUsekStred, qOverload<int>(&QComboBox::activated), this,
            [this] { ChraneneKnihy("ComboUsekStredChange", [this] { ComboUsekStredChange(); }); });
    connect(FComboUS, qOverload<int>(&QComboBox::activated), this,
            [this] { ChraneneKnihy("ComboUSChange", [this] { ZmenaRozsahu(); }); });
    // Connected after both pages are added, so that the first addTab does not start loading during
    // construction.
    connect(FPgCtr, &QTabWidget::currentChanged, this,
            [this] { ChraneneKnihy("PgCtrChange", [this] { PgCtrChange(); }); });
    // Unlike activated of a combo, this signal comes for changes made in code too, which is why
    // the refilling of the tree blocks it.
    connect(FStrom, &QTreeWidget::currentItemChanged, this,
            [this] { ChraneneKnihy("DbTreeViewUctoChange", [this] { DbTreeViewUctoChange(); }); });
    // The second combo matters only for type 2. Choosing "Výsledkový" shows it, resets the kind to
    // its first item and disables it; returning to "<všechny>" hides the second combo and enables
    // the kind again.
    connect(FComboTypA, qOverload<int>(&QComboBox::activated), this, [this](int typ) {
        FComboTypB->setVisible(typ == 2);
        // A type narrows enough: the kind is for all types only.
        if (typ != 0)
            FCoCisDruh->setCurrentIndex(0);
        FCoCisDruh->setEnabled(typ == 0);
        ChraneneKnihy("ComboTypAChange", [this] { NactiSynteticke(); });
    });
    connect(FCoCisDruh, qOverload<int>(&QComboBox::activated), this,
            [this] { ChraneneKnihy("ComboFiltrikChange", [this] { NactiSynteticke(); }); });
    connect(FComboTypB, qOverload<int>(&QComboBox::activated), this,
            [this] { ChraneneKnihy("ComboFiltrikChange", [this] { NactiSynteticke(); }); });
}

void TFormKnihyVykazy::PostavZalozky()
{
    TabShSouvisi()->SetTabVisibKontext(false);
    TabShPoznamky()->SetTabVisibKontext(false);
    FDetail = new TFrameKnVykDetail(TabShDetail());
    TabShDetail()->layout()->addWidget(FDetail);
    FTabShDenik = new TKTabSheet(PageCtr(), QStringLiteral("Deník"));
    FTabShDenik->setObjectName(QStringLiteral("TabShDenikVK"));
    FDenik = new TFrameUcetniDenik(FTabShDenik);
    FDenik->SetTitulekZalozky(false);
    (new QVBoxLayout(FTabShDenik))->addWidget(FDenik);
    FTabShObraty = new TKTabSheet(PageCtr(), QStringLiteral("Obraty"));
    FTabShObraty->setObjectName(QStringLiteral("TabShObraty"));
    FObraty = new TFrameObraty(FTabShObraty);
    FObraty->SetTitulekZalozky(false);
    (new QVBoxLayout(FTabShObraty))->addWidget(FObraty);
    // The detail page is made current before the signal is connected, so nothing is loaded while
    // the module has no data yet. Afterwards a change of page loads the page that was opened.
    PageCtr()->setCurrentWidget(TabShDetail());
    connect(PageCtr(), &QTabWidget::currentChanged, this,
            [this] { ChraneneKnihy("PageCtrChange", [this] { NactiAktivniZalozku(); }); });
}

// The menu is found by its text, so a change of that caption would leave all three actions out
// without any message. The period is read inside the lambdas, at the click, and so is the one
// chosen then.
void TFormKnihyVykazy::PostavAkce()
{
    QMenu* nastroje = nullptr;
    for (QAction* a : KXMenuModul()->actions())
        if (a->menu() && a->text() == QStringLiteral("&Nástroje"))
            nastroje = a->menu();
    if (!nastroje)
        return;
    // The whole ledger's recalculation is the accounting administrator's.
    const TKUserLumra& uzivatel = TDbZakl::Current().UserLumra();
    QAction* prepocet = nastroje->addAction(QStringLiteral("Přepočet všech účtů"), this, [this] {
        ChraneneKnihy("ActPrepocetUctuExecute", [this] { TSluzbyObjektu::Current().PrepocetUctu(IdiUcObd(), QString()); });
    });
    prepocet->setObjectName(QStringLiteral("ActPrepocetUctu"));
    // Visibility is decided once, when the menu is built. Either of the two administrator roles is
    // enough.
    prepocet->setVisible(uzivatel.GetAccountAdmin() || uzivatel.GetTopAdmin());
    QAction* kontrola = nastroje->addAction(QStringLiteral("Kontrola účtů"), this, [this] {
        ChraneneKnihy("KXItemKontrolaUctuClick",
                      [this] { KontrolaPodezrelychUctu(QString(), IdiUcObd(), FComboDo->currentIndex(), this); });
    });
    kontrola->setObjectName(QStringLiteral("KXItemKontrolaUctu"));
    QAction* konzistence = nastroje->addAction(QStringLiteral("Kontrola konzistence hlavní knihy"), this, [this] {
        ChraneneKnihy("KXItemKontrolaKonzistHlKniClick", [this] { ActKontrolaKonzistenceExecute(); });
    });
    konzistence->setObjectName(QStringLiteral("KXItemKontrolaKonzistHlKni"));
}

// ---- Data ---------------------------------------------------------------------------

void TFormKnihyVykazy::OtevriData()
{
    // Opening twice must not reset the user's choices. The flag is cleared only by ZavriData,
    // after which the next opening starts again from the accounting period of the global
    // information.
    if (FZobrazeno)
        return;
    const TKGlobInfo* glob = GlobInfoKnih();
    if (glob && glob->UcetniObdobi)
        FComboObdobi->SetObdobi(glob->UcetniObdobi->Idi);
    // The period was set in code, which does not emit activated, so the handler is called
    // directly. It fills everything below the period: partial periods, scope, tree and tables.
    ChraneneKnihy("OtevriData", [this] { KComboUcObdobiClick(); });
    FZobrazeno = true;
}

void TFormKnihyVykazy::ZavriData()
{
    for (TKWQuery* q : {&FQueUctySynt, &FQueUctyAnal, &FQueVykazyObsah, &FQueVykazy})
        q->Close();
    FObraty->Zavri();
    FDenik->Zavri();
    FZobrazeno = false;
}

// Gives 0 when no period is chosen. The value goes into queries and prints as it is, so 0 is
// passed there as an identifier too.
int TFormKnihyVykazy::IdiUcObd() const
{
    const TKUcetniObdobi* obdobi = FComboObdobi->GetObdobi();
    return obdobi ? obdobi->Idi : 0;
}

// Gives 0 without a chosen partial period; OznacShoduVykazu takes that 0 as "nothing to compare
// with".
int TFormKnihyVykazy::DucobOd() const
{
    const TKDilciUcObdobi* d = FComboOd->GetObdobi();
    return d ? d->Idi : 0;
}

int TFormKnihyVykazy::DucobDo() const
{
    const TKDilciUcObdobi* d = FComboDo->GetObdobi();
    return d ? d->Idi : 0;
}

// Relies on the items of the combo standing in the order of the enumeration. An index of -1, with
// nothing selected, becomes 0 and so the first item.
KVykazy::TRozsah TFormKnihyVykazy::Rozsah() const
{
    return static_cast<KVykazy::TRozsah>(std::max(0, FComboUsekStred->currentIndex()));
}

// Empty for the whole organisation. OznacShoduVykazu depends on this, because a statement with
// neither sections nor centres stored also gives an empty text and the two compare as equal.
QString TFormKnihyVykazy::HodnotaRozsahu() const
{
    return Rozsah() == KVykazy::rzCelaOrganizace ? QString() : FComboUS->currentData().toString();
}

// The root carries the key "X" and is turned into an empty string, the same as no node at all. An
// empty key thus means the whole chart to the callers, and where a visible mark is needed they put
// "-" in its place.
QString TFormKnihyVykazy::KlicUzlu() const
{
    const QTreeWidgetItem* uzel = FStrom->currentItem();
    const QString kod = uzel ? uzel->data(0, Qt::UserRole).toString().trimmed() : QString();
    return kod == QLatin1String("X") ? QString() : kod;
}

QString TFormKnihyVykazy::FiltrUctu() const
{
    // Asks whether the panel is hidden in itself, not whether it is on the screen, so the filter
    // also works before the window is shown. The panel is hidden for the root, and then the combos
    // have no effect even if something is still chosen in them.
    if (!FPnlFiltrik->isVisibleTo(FPnlFiltrik->parentWidget()))
        return {};
    return KVykazy::FiltrUctu(FComboTypA->currentIndex(), FComboTypB->currentIndex(),
                              FCoCisDruh->currentIndex() > 0 ? FCoCisDruh->Hodnota() : QString());
}

// A new period keeps the chosen node and accounts where they exist.
void TFormKnihyVykazy::KComboUcObdobiClick()
{
    // The node and both accounts are remembered before anything is refilled, because the steps
    // below replace the tree and reopen the queries they are read from.
    const QString klic = KlicUzlu();
    const QString synt = FQueUctySynt.Active() && !FQueUctySynt.IsEmpty()
                             ? FQueUctySynt.FieldByName(QStringLiteral("UCET_UROZS"))->AsString()
                             : QString();
    const QString anal = FQueUctyAnal.Active() && !FQueUctyAnal.IsEmpty()
                             ? FQueUctyAnal.FieldByName(QStringLiteral("UCET_UROZA"))->AsString()
                             : QString();
    FComboOd->SetRok(IdiUcObd());
    FComboDo->SetRok(IdiUcObd());
    // Setting the index does not emit activated, so the dependent combo and the scope are renewed
    // by the explicit call below.
    FComboUsekStred->setCurrentIndex(0);
    ComboUsekStredChange();
    {
        // Filling the tree and setting its node would emit currentItemChanged, each time with a
        // load of accounts. The signals are held back for this block, and the load is done once
        // after it.
        const QSignalBlocker ticho(FStrom);
        NaplnStromUctu(*FStrom, IdiUcObd());
        // The root is searched by "X", since KlicUzlu returned it as empty. When the new period
        // lacks the old node, the first top-level item stays chosen, or none if the tree is empty.
        const QString hledany = klic.isEmpty() ? QStringLiteral("X") : klic;
        QTreeWidgetItem* zvoleny = FStrom->topLevelItemCount() > 0 ? FStrom->topLevelItem(0) : nullptr;
        for (QTreeWidgetItemIterator it(FStrom); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == hledany)
                zvoleny = *it;
        FStrom->setCurrentItem(zvoleny);
    }
    if (FRezimVykazu)
        OtevriVykazy();
    else
        DbTreeViewUctoChange();
    // The order matters: finding the synthetic account moves the query, its AfterScroll opens the
    // analytic accounts of that account, and only then can the analytic one be found among them.
    // If the synthetic account no longer exists, the analytic one is not searched. In the
    // statements the query is closed and the whole step falls away.
    if (!synt.isEmpty() && FQueUctySynt.Active()
        && FQueUctySynt.Locate(QStringLiteral("UCET_UROZS"), synt, {}) && !anal.isEmpty())
        FQueUctyAnal.Locate(QStringLiteral("UCET_UROZA"), anal, {});
}

// The combo of values is filled for the new kind of scope first, because ZmenaRozsahu already
// reads the chosen value through HodnotaRozsahu.
void TFormKnihyVykazy::ComboUsekStredChange()
{
    NaplnComboRozsahu(*FComboUS, Rozsah());
    ZmenaRozsahu();
}

// Another range or scope: the statement list again, its footer and the
// turnovers.
void TFormKnihyVykazy::ZmenaRozsahu()
{
    if (FRezimVykazu && FQueVykazy.Active())
        OtevriVykazy();
    OznacShoduVykazu();
    // The account shown so far is kept and only its period and scope are renewed. If it differs
    // from the key of the node, it came from one of the tables and is labelled as an account: with
    // node 32 and turnovers of 321 the second argument is true, with turnovers of 32 it is false.
    if (!FRezimVykazu && FQueUctySynt.Active())
        ObnovZalozky(FObraty->Ucet(), FObraty->Ucet() != KlicUzlu());
}

void TFormKnihyVykazy::PgCtrChange()
{
    // The mode is set before any query is closed or opened, because the scroll handlers, SyncObsah
    // and PoleSynt all branch on it.
    FRezimVykazu = FPgCtr->currentIndex() == 1;
    FActGenVykaz->setVisible(FRezimVykazu);
    FActTiskVykazu->setVisible(FRezimVykazu);
    FActKonfigVykazy->setVisible(FRezimVykazu);
    AktualizujTiskMenu();
    if (FRezimVykazu) {
        // The query of the mode being left is closed before the upper grid moves to the source of
        // the other one. Giving the focus to the left list at the end makes it the active panel
        // through the event filter.
        FQueUctySynt.Close();
        DBGridModulu()->SetDataSource(&FDsVykazyObsah);
        OtevriVykazy();
        FGridVykazy->setFocus();
    } else {
        FQueVykazy.Close();
        FQueVykazyObsah.Close();
        DBGridModulu()->SetDataSource(&FDsUctySynt);
        DbTreeViewUctoChange();
        FStrom->setFocus();
    }
}

void TFormKnihyVykazy::DbTreeViewUctoChange()
{
    if (FRezimVykazu)
        return;
    // Set before the accounts are loaded. With panel 2 still active, the scroll raised by the
    // opening would switch the tabs to the first account instead of the chosen node.
    FAktivniPanel = 1;
    // The visibility has to be settled before NactiSynteticke, because FiltrUctu takes a hidden
    // panel as no filter.
    FPnlFiltrik->setVisible(!KlicUzlu().isEmpty());
    NactiSynteticke();
    const QString klic = KlicUzlu();
    setWindowTitle(QStringLiteral("Knihy a výkazy, skupina účtů ") + klic);
    ObnovZalozky(klic);
}

void TFormKnihyVykazy::NactiSynteticke()
{
    KUcetniRozvrh::TPodminkaSynt filtr;
    // The condition from the filter combos is handed over as part of the query for the period and
    // node, so the server does the filtering.
    filtr.Podminka.Text = FiltrUctu();
    const KUcetniDenik::TDotaz dotaz = KUcetniRozvrh::DotazSyntetickych(IdiUcObd(), KlicUzlu(), filtr.Podminka);
    FQueUctySynt.Close();
    KUcetniDenik::Pripoj(FQueUctySynt, dotaz, {});
    FQueUctySynt.Open();
    // Called directly as well, because an empty result may bring no scroll; the content table
    // would then keep the accounts of the previous selection.
    SyncObsah();
}

// The content table: the analytic accounts of the synthetic account, or
// the accounts assigned to the statement row.
void TFormKnihyVykazy::SyncObsah()
{
    // Closed before the tests below, so that an empty upper table leaves the content empty and not
    // with old accounts.
    FQueUctyAnal.Close();
    if (FRezimVykazu) {
        if (!FQueVykazyObsah.Active() || FQueVykazyObsah.IsEmpty())
            return;
        // The two modes use different command texts with different parameters, so the text is set
        // first and the parameters are looked up on it afterwards.
        FQueUctyAnal.SetCommandText(KVykazy::SqlUctuRadku());
        FQueUctyAnal.ParamByName(QStringLiteral("ID_UVYOB"))
            ->SetAsLargeInt(FQueVykazyObsah.FieldByName(QStringLiteral("ID_UVYOB"))->AsLargeInt());
        FQueUctyAnal.ParamByName(QStringLiteral("PAR_NAZEV"))->SetAsString(QStringLiteral(""));
    } else {
        if (!FQueUctySynt.Active() || FQueUctySynt.IsEmpty())
            return;
        FQueUctyAnal.SetCommandText(KUcetniRozvrh::SqlAnalytickych());
        FQueUctyAnal.ParamByName(QStringLiteral("PAR_IDIUCOBD_UROZA"))->SetAsInteger(IdiUcObd());
        FQueUctyAnal.ParamByName(QStringLiteral("UCET_UROZS"))
            ->SetAsString(FQueUctySynt.FieldByName(QStringLiteral("UCET_UROZS"))->AsString());
    }
    FQueUctyAnal.Open();
    // Only a visible detail is redrawn here; otherwise NactiAktivniZalozku does it when its page
    // is opened.
    if (PageCtr()->currentWidget() == TabShDetail())
        ObnovDetail();
}

void TFormKnihyVykazy::ObnovZalozky(const QString& ucet, bool jeUcet)
{
    // At most one of the two is filled. For the whole organisation both stay empty, which also
    // clears a restriction set earlier in the frames.
    const QString usek = Rozsah() == KVykazy::rzUsek ? HodnotaRozsahu() : QString();
    const QString stredisko = Rozsah() == KVykazy::rzStredisko ? HodnotaRozsahu() : QString();
    // Both frames get the new values although only one can be on view. The hidden one is not
    // loaded now, but it has the right account, period and scope when its page is opened.
    FObraty->SetUcet(ucet);
    FObraty->SetObdobiOd(DucobOd());
    FObraty->SetObdobiDo(DucobDo());
    FObraty->SetUsek(usek);
    FObraty->SetStredisko(stredisko);
    FDenik->SetUcet(ucet);
    FDenik->SetObdobiOd(DucobOd());
    FDenik->SetObdobiDo(DucobDo());
    FDenik->SetUsek(usek);
    FDenik->SetStredisko(stredisko);
    // The caption goes by the flag first and by the length of the key second. "3" gives "pro třídu
    // 3", "32" gives "pro skupinu 32", and "321" with jeUcet set gives "pro účet 321"; an empty
    // key leaves the bare name.
    const QString co = ucet.isEmpty() ? QString()
                       : jeUcet         ? QStringLiteral(" pro účet ") + ucet
                       : ucet.size() == 1 ? QStringLiteral(" pro třídu ") + ucet
                                          : QStringLiteral(" pro skupinu ") + ucet;
    PageCtr()->setTabText(PageCtr()->indexOf(FTabShObraty), QStringLiteral("Obraty") + co);
    PageCtr()->setTabText(PageCtr()->indexOf(FTabShDenik), QStringLiteral("Deník") + co);
    NactiAktivniZalozku();
}

// Loads the page on view and no other, so that moving through accounts costs one set of queries.
// It serves both a change of page and a change of the selection.
void TFormKnihyVykazy::NactiAktivniZalozku()
{
    if (PageCtr()->currentWidget() == TabShDetail())
        ObnovDetail();
    else if (PageCtr()->currentWidget() == FTabShObraty)
        FObraty->NactiObraty();
    else if (PageCtr()->currentWidget() == FTabShDenik)
        FDenik->NactiDenik();
}

// ---- Statements ---------------------------------------------------------------------

void TFormKnihyVykazy::OtevriVykazy()
{
    // The identifier is kept as a variant so that "no statement" differs from any number. It is
    // taken before Close and used after Open to return to the same statement; if that is not in
    // the new period, the position after opening remains.
    const QVariant id = FQueVykazy.Active() && !FQueVykazy.IsEmpty()
                            ? FQueVykazy.FieldByName(QStringLiteral("ID_UVYHL"))->AsVariant()
                            : QVariant();
    FQueVykazy.Close();
    FQueVykazy.ParamByName(QStringLiteral("PAR_OBD"))->SetAsInteger(IdiUcObd());
    FQueVykazy.Open();
    // The list shows the names; the footer tells the rest.
    for (const QString& sloupec : FGridVykazy->VsechnySloupce())
        FGridVykazy->SetColumnVisible(sloupec, sloupec == QLatin1String("NAZEV_UVYHL"));
    if (id.isValid())
        FQueVykazy.Locate(QStringLiteral("ID_UVYHL"), id, {});
    // Both steps are called directly, so the footer and the rows are right even when the list is
    // empty and no scroll comes.
    OznacShoduVykazu();
    NastavDotazObsahuVykazu();
}

void TFormKnihyVykazy::NastavDotazObsahuVykazu()
{
    FQueVykazyObsah.Close();
    if (!FQueVykazy.Active() || FQueVykazy.IsEmpty()) {
        // With no statement there are no rows, and this call then closes the table of accounts
        // too.
        SyncObsah();
        return;
    }
    // The period is the one stored with the statement, not the one in the combos, because the rows
    // hold figures already generated. The command text depends on it and on the type, so it is
    // built anew for each statement.
    const int od = FQueVykazy.FieldByName(QStringLiteral("IDI_DUCOB_OD_UVYHL"))->AsInteger();
    FQueVykazyObsah.SetCommandText(
        KVykazy::SqlRadku(FQueVykazy.FieldByName(QStringLiteral("TYP_UVYHL"))->AsString(),
                          KVykazy::JeOdZacatku(*DejKSQLConnection(), od)));
    FQueVykazyObsah.ParamByName(QStringLiteral("PAR_ID_UVYHL"))
        ->SetAsLargeInt(FQueVykazy.FieldByName(QStringLiteral("ID_UVYHL"))->AsLargeInt());
    FQueVykazyObsah.ParamByName(QStringLiteral("PAR_NAZEV"))->SetAsString(QStringLiteral(""));
    FQueVykazyObsah.Open();
    SyncObsah();
}

// The footer is plain when the statement's figures are of the chosen range
// and scope, and warns otherwise.
void TFormKnihyVykazy::OznacShoduVykazu()
{
    // With no statement, or no starting period to compare with, nothing is marked as different.
    if (!FQueVykazy.Active() || FQueVykazy.IsEmpty() || DucobOd() == 0) {
        FNesouhlasi = false;
    } else {
        const auto text = [this](const char* pole) { return FQueVykazy.FieldByName(QLatin1String(pole))->AsString(); };
        // Sections take precedence and centres are used when there are none. Both empty means the
        // whole organisation, matching the empty HodnotaRozsahu.
        const QString rozsah = !text("IDS_USEKY_UVYHL").isEmpty() ? text("IDS_USEKY_UVYHL") : text("IDS_STRED_UVYHL");
        const bool obdobi = FQueVykazy.FieldByName(QStringLiteral("IDI_DUCOB_OD_UVYHL"))->AsInteger() == DucobOd()
                            && FQueVykazy.FieldByName(QStringLiteral("IDI_DUCOB_DO_UVYHL"))->AsInteger() == DucobDo();
        // One difference is enough for the warning: a statement generated for partial periods 1 to
        // 3 disagrees with a choice of 1 to 4 even if the scope is the same. The labels below show
        // the statement's own range, so the two can be compared by eye.
        FNesouhlasi = !obdobi || rozsah != HodnotaRozsahu();
        FLblGenerovano->setText(KVykazy::TextGenerovani(DatumGenerovani(FQueVykazy)));
        FLblRozsah->setText(text("ROZSAH"));
        FLblObdobi->setText(QStringLiteral("od ") + text("NAZEV_DUCOB_OD_UVYHL") + QStringLiteral(" do ")
                            + text("NAZEV_DUCOB_DO_UVYHL"));
    }
    // The palette is copied, changed and set back, since a widget gives its palette out for
    // reading only. The plain colour comes from the form, not from the panel, which may still
    // carry the warning.
    QPalette paleta = FPanelVykazDolni->palette();
    paleta.setColor(QPalette::Window, FNesouhlasi ? QColor(Qt::magenta) : palette().color(QPalette::Button));
    FPanelVykazDolni->setPalette(paleta);
}

void TFormKnihyVykazy::ActGenVykazExecute()
{
    if (!FQueVykazy.Active() || FQueVykazy.IsEmpty())
        return;
    const qint64 id = FQueVykazy.FieldByName(QStringLiteral("ID_UVYHL"))->AsLargeInt();
    // The check of suspicious accounts runs before anything is generated, and its refusal ends the
    // action without a further message.
    if (!KontrolaPodezrelychUctu(QString::number(id), IdiUcObd(), FComboDo->currentIndex(), this))
        return;
    KVykazy::TVysledek vysledek;
    {
        TWaitCursor kurzor;
        // The range and scope come from the combos and not from the values stored with the
        // statement, so generating is also the way to make the footer agree. Reopening the list
        // then brings the new time and figures, and the block ends the wait cursor before the
        // message.
        vysledek = KVykazy::Generuj(*DejKSQLConnection(), {id, DucobOd(), DucobDo(), Rozsah(), HodnotaRozsahu()});
        OtevriVykazy();
    }
    if (vysledek.Ok)
        TDbZakl::Current().ZpravaInfo(KVykazy::TextVysledku(vysledek));
    else
        TDbZakl::Current().ZpravaVarovani(KVykazy::TextVysledku(vysledek));
}

// Asks to generate a statement first when it never was or more than an
// hour ago, and whether to print in whole thousands; the print variables
// go in one bound statement.
void TFormKnihyVykazy::ActTiskVykazuExecute()
{
    TDbZakl& db = TDbZakl::Current();
    // A print may still be running or its preview open when the action comes again. The flag
    // refuses the second start and also keeps the module from closing.
    if (FTiskVykazu) {
        db.UserLumra().MsgError(
            QStringLiteral("Probíhá tisk výkazu (nebo je zobrazen náhled), nelze spouštět vícenásobně."), {}, 0, kve_0,
            {});
        return;
    }
    if (!FQueVykazy.Active() || FQueVykazy.IsEmpty())
        return;
    FTiskVykazu = true;
    // Used as a guard, not as an owner: the deleter frees nothing and only resets the flag. That
    // covers each of the returns below and any exception.
    const std::unique_ptr<bool, void (*)(bool*)> konec(&FTiskVykazu, [](bool* b) { *b = false; });
    const QDateTime posledni = DatumGenerovani(FQueVykazy);
    if (KVykazy::ZeptatSeNaGenerovani(posledni, QDateTime::currentDateTime())) {
        // There are three ways on: Cancel ends the print, Yes generates first, and No prints the
        // figures as they are. Generating reopens the list and returns to the same statement, so
        // the fields read below are fresh ones.
        const int odpoved = db.DotazAnoNeStorno(KVykazy::DotazGenerovani(
            FQueVykazy.FieldByName(QStringLiteral("NAZEV_UVYHL"))->AsString(), posledni));
        if (odpoved == mrCancel)
            return;
        if (odpoved == mrYes)
            ActGenVykazExecute();
    }
    const QString sestava = FQueVykazy.FieldByName(QStringLiteral("SESTAVA_UVYHL"))->AsString().trimmed();
    // A statement without a report ends here, before the question about thousands and before any
    // print variable is set.
    if (sestava.isEmpty()) {
        db.ZpravaInfo(QStringLiteral("K tomuto výkazu není připojena žádná sestava!"));
        return;
    }
    const bool tisice = db.DotazAnoNe(QStringLiteral("Má se výkaz vytisknout v celých tisících?")) == mrYes;
    const TKDotaz promenne = KVykazy::PromenneTisku(FQueVykazy.FieldByName(QStringLiteral("ID_UVYHL"))->AsLargeInt(),
                                                    IdiUcObd(), DucobOd(), DucobDo(), tisice);
    // Must come before the print starts, and on the session the module works with, because the
    // report depends on these variables.
    DejKSQLConnection()->ProvedSQL(promenne.Sql, promenne.Args);
    // The stored view reads the statement's rows by the print variables.
    Set_printer(0, 9999999, 1, 9999, 1, 0, 999);
    // Leaving the options dialog without agreement ends the action; the guard above still resets
    // the flag.
    if (!Print_opt(nullptr))
        return;
    Set_preview_type(2, this);
    TPrintViewResult vysledek;
    Print_view(QStringLiteral("*") + sestava, nullptr, -1, -1, vysledek);
}

void TFormKnihyVykazy::ActKontrolaKonzistenceExecute()
{
    // An empty text means that no difference was found, and then nothing is shown: silence is the
    // good result.
    const QString chyba = KVykazy::PorovnejKnihuSRozvrhem(*DejKSQLConnection(), IdiUcObd());
    if (!chyba.isEmpty())
        TDbZakl::Current().ZpravaInfo(chyba);
}

// ---- Tables, detail, prints ---------------------------------------------------------

QString TFormKnihyVykazy::PoleSynt(const char* pole)
{
    // In the statements the upper table holds statement rows and not synthetic accounts, so the
    // answer is empty whatever the query contains. Actions that need a synthetic account thereby
    // do nothing in that mode.
    return FRezimVykazu ? QString() : PoleDotazu(FQueUctySynt, pole);
}

QString TFormKnihyVykazy::PoleAnal(const char* pole)
{
    // Works in both modes, since the content table shows accounts from the same query in each.
    return PoleDotazu(FQueUctyAnal, pole);
}

QString TFormKnihyVykazy::TextUzlu() const
{
    const QTreeWidgetItem* uzel = FStrom->currentItem();
    return uzel ? uzel->text(0) : QString();
}

// A class is a node directly under the root, or a top-level node other than the root. In a tree X,
// 3, 32 the node 3 has the parent X and is a class, 32 has the parent 3 and is not, and X itself
// is refused by its empty key.
bool TFormKnihyVykazy::UzelJeTrida() const
{
    const QTreeWidgetItem* uzel = FStrom->currentItem();
    if (!uzel || KlicUzlu().isEmpty())
        return false;
    const QTreeWidgetItem* otec = uzel->parent();
    return !otec || otec->data(0, Qt::UserRole).toString().trimmed() == QLatin1String("X");
}

// Tells the print dialogs what the user is standing on: 0 the whole chart, 1 a class, 2 a group, 3
// a synthetic account, 4 an analytic one. The tree needs the closer look because it covers the
// first three.
int TFormKnihyVykazy::DruhVyberu() const
{
    switch (FAktivniPanel) {
    case 1: return KlicUzlu().isEmpty() ? 0 : UzelJeTrida() ? 1 : 2;
    case 2: return 3;
    case 3: return 4;
    default: return 0;
    }
}

void TFormKnihyVykazy::PostavAkceTabulek()
{
    auto* lista = new QToolBar(PanelPravyDolni());
    lista->setObjectName(QStringLiteral("TBTabulkaModulu"));
    // The toolbar goes above the content table when the panel has a box layout; with another kind
    // it is only a child of the panel.
    if (auto* rozvrh = qobject_cast<QBoxLayout*>(PanelPravyDolni()->layout()))
        rozvrh->insertWidget(0, lista);
    QAction* parDokl = lista->addAction(QStringLiteral("Pár.dokl."), this, [this] {
        ChraneneKnihy("KXItemSyntParDoklClick", [this] {
            const QString ucet = PoleSynt("UCET_UROZS");
            if (!ucet.isEmpty())
                UkazParovatelneDoklady(this, ucet);
        });
    });
    parDokl->setObjectName(QStringLiteral("KXItemSyntParDokl"));
    parDokl->setToolTip(QStringLiteral("Zobrazit párovatelné doklady"));
    QAction* poradce = lista->addAction(QStringLiteral("Poradce"), this, [this] {
        const QString ucet = PoleAnal("UCET_UROZA");
        if (ucet.isEmpty())
            return;
        // This handler catches the exception itself to say that the adviser could not be started,
        // where the common wrapper would give a general report.
        try {
            SpustUcetnihoPoradce(ucet);
        } catch (std::exception&) {
            TDbZakl::Current().UserLumra().MsgError(
                QStringLiteral("Účetního poradce se nepodařilo spustit - pravděpodobně není nainstalován."), {}, 0,
                kve_0, {});
        }
    });
    poradce->setObjectName(QStringLiteral("KXItemSyntPoradce"));
    poradce->setToolTip(QStringLiteral("Účetní poradce"));
    QAction* detail = lista->addAction(QStringLiteral("Podrobnosti účtu"), this,
                                       [this] { ChraneneKnihy("ActViewUcetExecute", [this] { ActViewUcetExecute(); }); });
    detail->setObjectName(QStringLiteral("ActViewUcet"));
    detail->setToolTip(QStringLiteral("Zobrazit podrobnosti účtu"));
    // A double click goes through the action, so it does the same as the button and is refused
    // together with it should the action be disabled.
    connect(DBGridObsah(), &QAbstractItemView::doubleClicked, detail, &QAction::trigger);

    // The module's history under "Soubor".
    for (QAction* a : KXMenuModul()->actions())
        if (a->menu() && a->text() == QStringLiteral("Soubor")) {
            QAction* historie = new QAction(QStringLiteral("Historie modulu"), a->menu());
            historie->setObjectName(QStringLiteral("ItMenuHistorie"));
            // Inserted before the third entry of the menu. With fewer entries, value(2) gives null
            // and Qt appends the action at the end.
            a->menu()->insertAction(a->menu()->actions().value(2), historie);
            // Enabled only if the service is registered when the module is built. The handler asks
            // again at the click, as calling an empty std::function would throw.
            historie->setEnabled(static_cast<bool>(TRegistryShellu::Current().ZobrazHistoriiObjektu));
            connect(historie, &QAction::triggered, this, [this] {
                if (const auto& zobraz = TRegistryShellu::Current().ZobrazHistoriiObjektu)
                    zobraz(QStringLiteral("455"), this, 3);
            });
        }
}

void TFormKnihyVykazy::PostavTisk()
{
    // The submenu is found by the captions of both levels. Without it the method ends, and the
    // three ledger print actions stay null, which AktualizujTiskMenu allows for.
    QMenu* tisk = nullptr;
    for (QAction* a : KXMenuModul()->actions())
        if (a->menu() && a->text() == QStringLiteral("Soubor"))
            for (QAction* b : a->menu()->actions())
                if (b->menu() && b->text() == QStringLiteral("Tisk"))
                    tisk = b->menu();
    if (!tisk)
        return;
    // The template's object prints do not fit a ledger.
    for (QAction* a : tisk->actions())
        a->setVisible(false);
    // The name is kept as a bare pointer in the lambda, so pass string literals only; a temporary
    // would be gone by the time of the click.
    const auto pridej = [this, tisk](const char* jmeno, const QString& text, void (TFormKnihyVykazy::*obsluha)()) {
        QAction* a = tisk->addAction(text, this, [this, jmeno, obsluha] { ChraneneKnihy(jmeno, [this, obsluha] { (this->*obsluha)(); }); });
        a->setObjectName(QLatin1String(jmeno));
        return a;
    };
    FActTiskHlkni = pridej("ActTiskHlkni", QStringLiteral("Účetní knihy (hlavní kniha, anal.účty, podrozvah.účty)"),
                           &TFormKnihyVykazy::ActTiskHlkniExecute);
    FActTiskInvUct = pridej("ActTiskInvUct", QStringLiteral("Inventarizace účtů"), &TFormKnihyVykazy::ActTiskInvUctExecute);
    // The first entry of the list is placed here by hand to get its position between the ledger
    // prints. The loop below therefore starts from the second one.
    PridejProstyTisk(tisk, ProsteTisky()[0]);
    FActTiskPohyby = pridej("ActTiskPohyby", QStringLiteral("Pohyby na účtech"), &TFormKnihyVykazy::ActTiskPohybyExecute);
    QMenu* podmenu = tisk;
    // An entry that names a submenu opens it, and the entries after it go there until another is
    // named. The separator is added before the switch: for ActTiskRekapitZP it falls in the main
    // menu, for ActTiskParDokl inside the submenu already open.
    for (const TProstyTisk& t : std::span(ProsteTisky()).subspan(1)) {
        if (t.OddelitPred)
            podmenu->addSeparator();
        if (t.Podmenu)
            podmenu = tisk->addMenu(QString::fromUtf8(t.Podmenu));
        PridejProstyTisk(podmenu, t);
    }
    connect(tisk, &QMenu::aboutToShow, this, [this] { AktualizujTiskMenu(); });
}

// The plain prints of the menu in its order: the asset inventory comes
// between the account inventory and the movements, and the two submenus
// close the menu, after a separator.
const std::vector<TFormKnihyVykazy::TProstyTisk>& TFormKnihyVykazy::ProsteTisky()
{
    using P = TProstyTisk;
    // The list is static because the menu actions keep references to its entries until the module
    // ends. Its order is the order of the menu, and the first entry has the special place given to
    // it in PostavTisk.
    static const std::vector<TProstyTisk> tisky{
        {"ActTiskInvMaj", "Inventarizace majetku", "S_OBPRMJ_INVENTURA_MAJ", "Tisk inventarizace majetku", P::prZadna},
        {"ActTiskUctRozvrh", "Účtový rozvrh", "317553", "Tisk účtového rozvrhu ve zvoleném účetním období", P::prObdobi},
        // The result of the chosen period, not of one a print before set.
        {"ActTiskPrehledVysledkuFirmy", "Přehled výsledků firmy po střediscích", "X_PK_VYSLEDKY_STRED",
         "Tisk přehledu výsledků firmy po střediscích", P::prObdobi},
        {"ActTiskCisRady", "Seznam číselných řad", "X_CIS_RADY", "Tisk číselných řad v aktuálním účetním období",
         P::prObdobi},
        {"ActTiskPohledavky", "Kniha pohledávek", "377776", "Tisk knihy pohledávek", P::prZadna},
        {"ActTiskZavazky", "Kniha závazků", "377775", "Tisk knihy závazků", P::prZadna},
        {"ActTiskRekapitZP", "Souhrny", "X_PK_ZAV_POHL_PASMA", "Rekapitulace Z/P v pásmech dle splatnosti - souhrn",
         P::prZadna, "ZP dle pásem splatnosti", true},
        {"ActTiskRozpisZav", "Závazky - rozpis", "X_PK_ZAV_PASMA_ROZP", "Rozpis závazků v pásmech dle splatnosti",
         P::prZavazky},
        {"ActTiskRozpisPohl", "Pohledávky - rozpis", "X_PK_POH_PASMA_ROZP", "Rozpis pohledávek v pásmech dle splatnosti",
         P::prPohledavky},
        {"ActTiskParDoklPrijmy", "Očekávané platby - příjmy", "X_PAR_DOKL_PRIJMY", nullptr, P::prZadna,
         "Párovatelné doklady"},
        {"ActTiskParDoklVydeje", "Očekávané platby - výdeje", "X_PAR_DOKL_VYDEJE", nullptr, P::prZadna},
        {"ActTiskParDokl", "Vše - členění dle druhu účtu", "X_PAR_DOKL", nullptr, P::prZadna, nullptr, true},
        {"ActTiskKurzRozdiluDokl", "Přehled kurz. rozdílů dokladů v cizí měně", "X_KURZ_ROZDILY_DOKL", nullptr,
         P::prZadna, nullptr, true},
    };
    return tisky;
}

void TFormKnihyVykazy::PridejProstyTisk(QMenu* menu, const TProstyTisk& t)
{
    // The reference is held past this call, so the entry must outlive the action; a local
    // TProstyTisk would not do.
    QAction* a = menu->addAction(QString::fromUtf8(t.Popis), this, [this, &t] {
        ChraneneKnihy(t.Akce, [this, &t] { TiskniProstouSestavu(t); });
    });
    a->setObjectName(QLatin1String(t.Akce));
    if (t.Napoveda) {
        a->setToolTip(QString::fromUtf8(t.Napoveda));
        a->setStatusTip(a->toolTip());
    }
}

// The stored report by its id alone, with the options dialog first.
void TFormKnihyVykazy::TiskniProstouSestavu(const TProstyTisk& t)
{
    TKWQueryTisk tisk;
    tisk.SetConnection(DejKSQLConnection());
    tisk.NactiPopisTiskSest(QString::fromLatin1(t.IdDefinice), QString(), QString());
    // One kind of variable at most is set: the accounting period for prObdobi, or PrnString1 with
    // "POH" for prPohledavky and "ZAV" for prZavazky. With prZadna the report runs with no
    // variable from here. The definition is loaded first because the variables belong to it.
    if (t.Promenne == TProstyTisk::prObdobi)
        tisk.SetPrn(QStringLiteral("PrnUcobd"), IdiUcObd());
    else if (t.Promenne != TProstyTisk::prZadna)
        tisk.SetPrn(QStringLiteral("PrnString1"),
                    t.Promenne == TProstyTisk::prPohledavky ? QStringLiteral("POH") : QStringLiteral("ZAV"));
    tisk.Tiskni(nullptr, true, QString(), nullptr, true);
}

// The ledger's prints are of the ledger tab.
void TFormKnihyVykazy::AktualizujTiskMenu()
{
    // The actions are null when the print submenu was not found. Called both on a change of the
    // left tab and when the menu opens.
    for (QAction* a : {FActTiskHlkni, FActTiskInvUct, FActTiskPohyby})
        if (a)
            a->setEnabled(!FRezimVykazu);
}

void TFormKnihyVykazy::ObnovDetail()
{
    // Finds the list the user works in, whose alternate row colour is then passed to the detail.
    // For panel 1 the mode decides between the statement list and the tree; with no active panel
    // an invalid colour is passed instead.
    const QWidget* zdroj = FAktivniPanel == 2 ? static_cast<QWidget*>(DBGridModulu())
                           : FAktivniPanel == 3 ? static_cast<QWidget*>(DBGridObsah())
                           : FRezimVykazu       ? static_cast<QWidget*>(FGridVykazy)
                                                : static_cast<QWidget*>(FStrom);
    if (FRezimVykazu) {
        TFrameKnVykDetail::TRadek radek;
        radek.Skupina = PoleDotazu(FQueVykazyObsah, "SKUP_UVYOB");
        radek.Nazev = PoleDotazu(FQueVykazyObsah, "NAZEV_UVYOB");
        radek.Radek = PoleDotazu(FQueVykazyObsah, "RADEK_UVYOB");
        radek.Vlna = PoleDotazu(FQueVykazyObsah, "VLNA_UVYOB");
        // The query is tested before the field is read, as PoleDotazu does for the texts; without
        // a row the value is false.
        radek.Otocit = FQueVykazyObsah.Active() && !FQueVykazyObsah.IsEmpty()
                       && FQueVykazyObsah.FieldByName(QStringLiteral("OTOCIT_UVYOB"))->AsBoolean();
        FDetail->ZobrazVykaz(PoleDotazu(FQueVykazy, "NAZEV_UVYHL"), radek, IdiUcObd(), PoleAnal("UCET_UROZA"));
    } else {
        FDetail->ZobrazKnihu(TextUzlu(), IdiUcObd(), PoleSynt("UCET_UROZS"), PoleAnal("UCET_UROZA"));
    }
    FDetail->Obnov(FAktivniPanel == 0 ? QColor() : zdroj->palette().color(QPalette::AlternateBase), FAktivniPanel);
}

void TFormKnihyVykazy::ActViewUcetExecute()
{
    const QString ucet = PoleAnal("UCET_UROZA");
    if (ucet.isEmpty())
        return;
    TFormUcetDetail okno(this);
    // Loaded comes before the setters, and the period, range and scope are handed over so that the
    // window opens on the same selection as the module. Only the value matching the kind of scope
    // is set, and for the whole organisation neither is.
    okno.Loaded();
    okno.SetObdobi(IdiUcObd());
    okno.SetDucobOd(DucobOd());
    okno.SetDucobDo(DucobDo());
    okno.SetUcet(ucet);
    okno.SetRezimUS(Rozsah());
    if (Rozsah() == KVykazy::rzUsek)
        okno.SetUsek(HodnotaRozsahu());
    else if (Rozsah() == KVykazy::rzStredisko)
        okno.SetStredisko(HodnotaRozsahu());
    TKModalRunner::Current().Spust(okno);
}

void TFormKnihyVykazy::ActTiskHlkniExecute()
{
    TFormDialogTiskHlkni dialog(this);
    dialog.Loaded();
    dialog.Nastav({IdiUcObd(), DucobOd(), DucobDo(), Rozsah(), HodnotaRozsahu()}, TextUzlu(),
                  KlicUzlu().isEmpty() ? QStringLiteral("-") : KlicUzlu(), UzelJeTrida());
    // Anything but OK ends the action with nothing printed. The closed dialog still exists as a
    // local object, so NaplnTisk can read the choices from it afterwards.
    if (TKModalRunner::Current().Spust(dialog) != mrOk)
        return;
    TKWQueryTisk tisk;
    tisk.SetConnection(DejKSQLConnection());
    dialog.NaplnTisk(tisk);
    tisk.Tiskni(nullptr, true, QString(), nullptr, true);
    tisk.SetVyrazFiltr(QString());
}

// Gathers the whole selection at once: the node and both accounts are filled whenever they exist,
// and Druh says which of them is meant. In the statements the synthetic fields are empty, and the
// root node has the key "-".
TVyberUctu TFormKnihyVykazy::VyberUctu()
{
    TVyberUctu v;
    v.Druh = DruhVyberu();
    v.UzelText = TextUzlu();
    v.UzelKlic = KlicUzlu().isEmpty() ? QStringLiteral("-") : KlicUzlu();
    v.SyntUcet = PoleSynt("UCET_UROZS");
    v.SyntNazev = PoleSynt("NAZEV_UROZS");
    v.AnalUcet = PoleAnal("UCET_UROZA");
    v.AnalNazev = PoleAnal("NAZEV_UROZA");
    return v;
}

void TFormKnihyVykazy::ActTiskInvUctExecute()
{
    // The test must come before the guard is created. A guard made for the refused second dialog
    // would clear the flag on leaving while the first is still open.
    if (FDialogInventury) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Dialog je již spuštěn, nelze spouštět vícenásobně."));
        return;
    }
    // Declared before the dialog, so it is destroyed after it. The flag thus covers the dialog as
    // well as the printing that follows it.
    const TJedenDialog jeden(FDialogInventury);
    TFormDialogTiskInvUct dialog(this);
    dialog.Loaded();
    dialog.Nastav(DucobDo(), VyberUctu());
    if (TKModalRunner::Current().Spust(dialog) == mrOk)
        dialog.TiskniInventuru();
}

void TFormKnihyVykazy::ActTiskPohybyExecute()
{
    // Has its own flag, so the movements and the account inventory may be open side by side, but
    // neither of them twice.
    if (FDialogPohybu) {
        TDbZakl::Current().ZpravaInfo(
            QStringLiteral("Dialog pro tisk pohybů je již spuštěn, nelze spouštět vícenásobně."));
        return;
    }
    const TJedenDialog jeden(FDialogPohybu);
    TFormDialogTiskPohyby dialog(this);
    dialog.Loaded();
    // Unlike the inventory, which takes only the closing partial period, the movements need the
    // whole range and the scope too.
    dialog.Nastav({IdiUcObd(), DucobOd(), DucobDo(), Rozsah(), HodnotaRozsahu()}, VyberUctu());
    if (TKModalRunner::Current().Spust(dialog) == mrOk)
        dialog.TiskniPohyby();
}

bool TFormKnihyVykazy::CloseQuery()
{
    const QString tiskova = QStringLiteral("Modul nelze zavřít, pokud jsou otevřena tisková okna.\r\n");
    // Only the first reason found is told, with the statement print before the inventory and the
    // movements. Closing is refused while any of the three flags is set, because the running
    // methods still use this form; the base class decides otherwise.
    const char* duvod = FTiskVykazu       ? "Zavřeta nejprve náhled tisku na výkaz."
                        : FDialogInventury ? "Zavřeta nejprve náhled tisku."
                        : FDialogPohybu    ? "Zavřeta nejprve náhled tisku pohybů na účtech."
                                           : nullptr;
    if (duvod) {
        TDbZakl::Current().ZpravaVarovani(tiskova + QString::fromUtf8(duvod));
        return false;
    }
    return TFormModul::CloseQuery();
}
