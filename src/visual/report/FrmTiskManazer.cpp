/*
 * Lets the user browse the report definitions of a class, edit them with the filters, sorts and
 * sub-reports of their query, and print them. FDefinice is the definition on show: ZobrazDefinici
 * loads it by id and refills the pages, the action states, the print query and the detail datasets
 * from it. The definition, the sort, the sub-report and the SQL text are edited separately, and
 * UlozRozpracovane settles them before the node, the class or the window changes.
 * OtevriTiskovyManazer sets type, class and object first; the datasets open when the window is
 * shown.
 */
#include "visual/report/FrmTiskManazer.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/filters/TKUserFilterText.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "report/KWQueryTisk.h"
#include "report/Presentation.h"
#include "visual/actions/TKActQue.h"
#include "visual/bars/TKXItemAkce.h"
#include "visual/controls/KHlaseni.h"
#include "visual/filters/TFormFilterEditace.h"
#include "visual/filters/TKUserFilter.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/report/KNavrhSestav.h"
#include "visual/report/KPoleDefinice.h"
#include "visual/trees/TKDBTreeView.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

const QString Titulek = QStringLiteral("Tiskový manažer");
// A name's place plus one is its type number: "Dotaz" at index 1 is type 2. The radio buttons are
// made in this order, and RadioTypu, ZobrazDefinici and VybranyTyp count on it.
const char* const TypyDefinic[] = {"Složka", "Dotaz", "Přehled", "Doklad"};
// With fewer definitions the tree opens whole.
constexpr int RozbalitPod = 20;

// The actions of the filters and sorts of a query, and those that apply
// them to the print.
const QStringList UpravyFiltru{QStringLiteral("KActNovyFiltr"), QStringLiteral("KActEditFiltr"),
                               QStringLiteral("KActDeleteFiltr"), QStringLiteral("KActNovySort"),
                               QStringLiteral("KActEditSort"), QStringLiteral("KActDeleteSort")};
const QStringList PouzitiFiltru{QStringLiteral("ActFiltrovat"), QStringLiteral("ActNeFiltrovat"),
                                QStringLiteral("ActSortovat"), QStringLiteral("ActNeSortovat")};
const QStringList NavrhariPodsestav{QStringLiteral("KActPodsestavaDotazNavrhar"),
                                    QStringLiteral("KActPodsestavaDotazSQL"),
                                    QStringLiteral("KActPodsestavaPohledNavrhar")};

TModalResult Zeptej(const QString& otazka, TMsgDlgButtons tlacitka)
{
    return TAppContext::Current().UserInteraction().MessageDlg(otazka, TMsgDlgType::mtConfirmation, tlacitka);
}

// The platform's errors of making a view are plain messages that stop nothing.
void OhlasChybuPohledu(const QString& uvod, std::exception& e)
{
    TAppContext::Current().UserInteraction().MessageDlg(uvod + QString::fromUtf8(e.what()), TMsgDlgType::mtError, mbOK);
}

// Starts locked; the description and the SQL text are opened for typing by the Obnov methods when
// their editing begins.
QPlainTextEdit* Memo(QWidget* parent, const QString& jmeno)
{
    auto* memo = MemoDefinice(parent, jmeno);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

TKDBGrid* Mrizka(QWidget* parent, const QString& jmeno, TDataSource* zdroj)
{
    auto* grid = new TKDBGrid(parent);
    grid->setObjectName(jmeno);
    grid->SetDataSource(zdroj);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    return grid;
}

} // namespace

TFormTiskManazer::TFormTiskManazer(QWidget* owner)
    : TKForm(owner), FQuePrint(std::make_unique<TKWQueryTisk>()), FQueDefPr(std::make_unique<TKWQuery>()),
      FQueFiltry(std::make_unique<TKWQuery>()), FQueSorty(std::make_unique<TKWQuery>()),
      FQuePodsestavy(std::make_unique<TKWQuery>()), FDsDefPr(std::make_unique<TDataSource>()),
      FDsFiltry(std::make_unique<TDataSource>()), FDsSorty(std::make_unique<TDataSource>()),
      FDsPodsestavy(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormTiskManazer"));
    setWindowTitle(Titulek);
    SetPosition(TPosition::poOwnerFormCenter);
    SetHelpKeyword(QStringLiteral("FUN_TiskVystupy_H#TiskovyManazer"));
    TKSQLConnection* session = DejKSQLConnection();
    const std::pair<TKWQuery*, const char*> datasety[] = {
        {FQueDefPr.get(), "QueDefPr"}, {FQueFiltry.get(), "QueFiltry"}, {FQueSorty.get(), "QueSorty"},
        {FQuePodsestavy.get(), "QuePodsestavy"}, {FQuePrint.get(), "QuePrint"}};
    for (const auto& [data, jmeno] : datasety) {
        data->SetName(QLatin1String(jmeno));
        data->SetConnection(session);
    }
    FQueFiltry->SetCommandText(SqlFiltryDotazu);
    FQueSorty->SetCommandText(SqlSortyDotazu);
    FQuePodsestavy->SetCommandText(SqlPodsestavy);
    FDsDefPr->SetDataSet(FQueDefPr.get());
    FDsFiltry->SetDataSet(FQueFiltry.get());
    FDsSorty->SetDataSet(FQueSorty.get());
    FDsPodsestavy->SetDataSet(FQuePodsestavy.get());
    // A move in the list drives the shown definition just while the list tab is current. A scroll
    // while another tab is current must not replace the definition chosen in the tree.
    FQueDefPr->AfterScroll = [this](TDataSet*) {
        if (FNabidka->currentIndex() == 1 && !FQueDefPr->IsEmpty()) {
            ZobrazDefinici(Text(*FQueDefPr, "ID_DEFPR"));
            ObnovPopisky();
        }
    };
    FQueSorty->AfterScroll = [this](TDataSet*) { NactiSortDoEditu(); };
    FQuePodsestavy->AfterScroll = [this](TDataSet*) { ObnovAkcePodsestav(); };

    // The toolbars and the tree's menu look the actions up by name, so these must exist before the
    // parts below are built.
    VytvorAkce();
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("ToolBarDefinice"));
    for (const char* jmeno :
         {"KActNovaDefiniceStd", "KActNovaDefiniceCopy", "KActEditZaznam", "KActEditPohled", "KActEditDotazNavrhar",
          "KActEditDotazSql", "KActDelete", "ActDefault", "KActTisk", "ActMonitor"})
        PridejNaListu(lista, QLatin1String(jmeno));

    auto* rozdeleni = new QSplitter(this);
    rozdeleni->addWidget(VytvorLevouCast());
    auto* prava = new QWidget(rozdeleni);
    auto* sloupec = new QVBoxLayout(prava);
    FLbNazev = new QLabel(prava);
    FLbNazev->setObjectName(QStringLiteral("LbNazev"));
    FLbFiltr = new QLabel(prava);
    FLbFiltr->setObjectName(QStringLiteral("LbFiltr"));
    FLbSort = new QLabel(prava);
    FLbSort->setObjectName(QStringLiteral("LbSort"));
    FEditIdObj = EditDefinice(prava, QStringLiteral("KEditIdObj"), 19);
    auto* hlavicka = new QFormLayout;
    hlavicka->addRow(QStringLiteral("Název"), FLbNazev);
    hlavicka->addRow(QStringLiteral("Filtr"), FLbFiltr);
    hlavicka->addRow(QStringLiteral("Setřídění"), FLbSort);
    hlavicka->addRow(QStringLiteral("ID objektu"), FEditIdObj);
    sloupec->addLayout(hlavicka);
    FStranky = new QTabWidget(prava);
    FStranky->setObjectName(QStringLiteral("KPageCtrDefinice"));
    FStranky->addTab(VytvorDefinici(), QStringLiteral("Definice"));
    FStranky->addTab(VytvorSqlDotaz(), QStringLiteral("SQL dotaz"));
    FStranky->addTab(VytvorFiltry(), QStringLiteral("Filtry"));
    FStranky->addTab(VytvorSetrideni(), QStringLiteral("Setřídění"));
    FStranky->addTab(VytvorPodsestavy(), QStringLiteral("Podsestavy"));
    sloupec->addWidget(FStranky, 1);
    rozdeleni->addWidget(prava);
    rozdeleni->setStretchFactor(1, 1);

    auto* okno = new QVBoxLayout(this);
    okno->addWidget(lista);
    okno->addWidget(rozdeleni, 1);
    // Brings the finished pages to the state without a definition. It must come after the tabs and
    // actions are built, since it fills and enables them; the detail datasets wait, as FQueDefPr
    // is not open yet.
    ZobrazDefinici(QString());
    ObnovPopisky();
    resize(900, 560);
}

TFormTiskManazer::~TFormTiskManazer()
{
    // The grids are child widgets and outlive the members that own the data sources, so they are
    // detached while both still exist.
    for (TKDBGrid* grid : {FGridSeznam, FGridFiltry, FGridSorty, FGridPodsestavy})
        grid->SetDataSource(nullptr);
    // The handlers capture the form and touch its widgets; a scroll during the teardown must not
    // reach them.
    for (TKWQuery* data : {FQueDefPr.get(), FQueSorty.get(), FQuePodsestavy.get()})
        data->AfterScroll = nullptr;
    FStrom->OnInserting = nullptr;
}

// ---- building ----------------------------------------------------------------------

QWidget* TFormTiskManazer::VytvorLevouCast()
{
    FNabidka = new QTabWidget(this);
    FNabidka->setObjectName(QStringLiteral("KPageCtrNabidka"));
    FStrom = new TKDBTreeView(FNabidka);
    FStrom->setObjectName(QStringLiteral("KDBTreeView"));
    FStrom->SetDataBase(DejKSQLConnection());
    FStrom->SetTypStromu(TKTreeNumStr::Retezcovy);
    // ID_DEFPR identifies a row and OTEC_DEFPR names its parent. A top definition has the class
    // code as its parent, which SetKodTridy gives the tree as root.
    TNastaveni nastaveni;
    nastaveni.NazevOtec = QStringLiteral("OTEC_DEFPR");
    nastaveni.NazevSyn = QStringLiteral("ID_DEFPR");
    nastaveni.NazevNadpis = QStringLiteral("NAZEV_DEFPR");
    nastaveni.NazevTyp = QStringLiteral("TYP_DEFPR");
    nastaveni.NazevID = QStringLiteral("ID_DEFPR");
    nastaveni.NazevJeSlozka = QStringLiteral("SLOZKA_DEFPR");
    nastaveni.NazevPoradi = QStringLiteral("PORADI_DEFPR");
    FStrom->SetNastaveni(nastaveni);
    // Stays inactive until SetKodTridy gives a class, because without one there is no root to read
    // from.
    FStrom->SetActive(false);
    FStrom->SetTableName(QStringLiteral("TDEFPR"));
    // Called back from VlozUzel in VlozDefinici, when FDefinice is already the new definition.
    // Folders and queries are marked as folders because other definitions go under them: types up
    // to tdp_Dotaz give true, reports give false.
    FStrom->OnInserting = [this](QObject*, TKTreeNode* uzel, bool& potomek, TKNodeInsRezim& rezim) {
        uzel->SetIdObjektu(FDefinice.Id);
        uzel->SetJeSlozka(FDefinice.Typ <= tdp_Dotaz);
        uzel->SetText(FDefinice.Nazev);
        uzel->SetImage(FDefinice.Typ);
        potomek = true;
        rezim = TKNodeInsRezim::Prepojit;
    };
    connect(FStrom, &QTreeWidget::itemSelectionChanged, this, [this] { ZmenaUzlu(); });
    // The tree's menu: the definition's commands and the whole tree opened or closed.
    FStrom->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The menu shares its items with the toolbar, so enabling an action takes effect in both
    // places.
    for (const char* jmeno : {"KActTisk", "KActNovaDefiniceStd", "KActEditZaznam", "KActDelete"})
        FStrom->addAction(findChild<TKXItemAkce*>(QLatin1String(jmeno), Qt::FindDirectChildrenOnly));
    auto* rozbalit = new QAction(QStringLiteral("Rozbalení všech větví"), FStrom);
    rozbalit->setObjectName(QStringLiteral("ItMenuExpand"));
    connect(rozbalit, &QAction::triggered, this, [this] { RozbalVse(); });
    auto* zabalit = new QAction(QStringLiteral("Zabalení všech větví"), FStrom);
    zabalit->setObjectName(QStringLiteral("ItMenuCollapse"));
    connect(zabalit, &QAction::triggered, FStrom, &QTreeWidget::collapseAll);
    FStrom->addActions({rozbalit, zabalit});
    FGridSeznam = Mrizka(FNabidka, QStringLiteral("KDBGridSeznam"), FDsDefPr.get());
    connect(FGridSeznam, &QAbstractItemView::doubleClicked, this, [this] { KActTiskExecute(); });
    FTridy = new TKTreeVsechnyTridy(FNabidka);
    FTridy->setObjectName(QStringLiteral("KTreeVsechnyTridy"));
    if (TKSQLConnection* session = DejKSQLConnection())
        FTridy->SetUserLumra(qobject_cast<TKUserLumra*>(session->UserLumra()));
    FTridy->OnChange = [this](TKTreeNodePopisTridy*) { ZmenaTridy(); };
    // The order matters: other methods address the tabs by index, 0 for the tree, 1 for the list
    // and 2 for the classes.
    FNabidka->addTab(FStrom, QStringLiteral("Strom"));
    FNabidka->addTab(FGridSeznam, QStringLiteral("Seznam"));
    FNabidka->addTab(FTridy, QStringLiteral("Třídy"));
    // Connected after the tabs are added, since adding the first one changes the current tab, and
    // NastavAkceDefinice uses widgets that are not built until later in the constructor.
    connect(FNabidka, &QTabWidget::currentChanged, this, [this] { NastavAkceDefinice(); });
    return FNabidka;
}

QWidget* TFormTiskManazer::VytvorDefinici()
{
    FStrankaDefinice = new QWidget(this);
    FId = EditDefinice(FStrankaDefinice, QStringLiteral("KDBEditId"), 34);
    // The id, the query name and the view name are given by VlozDefinici, not typed, so these
    // three fields stay read-only in editing too.
    FId->setReadOnly(true);
    FNazev = EditDefinice(FStrankaDefinice, QStringLiteral("KDBEditNazev"), 100);
    FDotaz = EditDefinice(FStrankaDefinice, QStringLiteral("KDBEditDotaz"), 31);
    FDotaz->setReadOnly(true);
    FPohled = EditDefinice(FStrankaDefinice, QStringLiteral("KDBEditPohled"), 31);
    FPohled->setReadOnly(true);
    FPopis = Memo(FStrankaDefinice, QStringLiteral("KDBMemoPopis"));
    FPopis->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FTypy = new QWidget(FStrankaDefinice);
    FTypy->setObjectName(QStringLiteral("RadioGroupTyp"));
    // Shown only while a new definition is made; its place stays, so the window keeps its size.
    QSizePolicy misto = FTypy->sizePolicy();
    misto.setRetainSizeWhenHidden(true);
    FTypy->setSizePolicy(misto);
    auto* typy = new QHBoxLayout(FTypy);
    typy->setContentsMargins(0, 0, 0, 0);
    typy->addWidget(new QLabel(QStringLiteral("Typ sestavy"), FTypy));
    for (int i = 0; i < 4; ++i) {
        FRadia[i] = new QRadioButton(QString::fromUtf8(TypyDefinic[i]), FTypy);
        typy->addWidget(FRadia[i]);
    }
    auto* nazev = new QHBoxLayout;
    nazev->addWidget(FNazev, 1);
    nazev->addWidget(FTypy);
    auto* formular = new QFormLayout(FStrankaDefinice);
    formular->addRow(QStringLiteral("ID"), FId);
    formular->addRow(QStringLiteral("Název"), nazev);
    formular->addRow(QStringLiteral("Dotaz"), FDotaz);
    formular->addRow(QStringLiteral("Pohled"), FPohled);
    formular->addRow(QStringLiteral("Popis"), FPopis);
    auto* lista = new QToolBar(FStrankaDefinice);
    PridejNaListu(lista, QStringLiteral("ActDefiniceCancel"));
    PridejNaListu(lista, QStringLiteral("ActDefiniceSave"));
    formular->addRow(lista);
    return FStrankaDefinice;
}

QWidget* TFormTiskManazer::VytvorSqlDotaz()
{
    FStrankaSql = new QWidget(this);
    FMemoDefin = Memo(FStrankaSql, QStringLiteral("MemoDefin"));
    auto* sloupec = new QVBoxLayout(FStrankaSql);
    sloupec->addWidget(FMemoDefin, 1);
    auto* lista = new QToolBar(FStrankaSql);
    PridejNaListu(lista, QStringLiteral("ActSQLCancel"));
    PridejNaListu(lista, QStringLiteral("ActSQLSave"));
    sloupec->addWidget(lista);
    return FStrankaSql;
}

QWidget* TFormTiskManazer::VytvorFiltry()
{
    FStrankaFiltry = new QWidget(this);
    FGridFiltry = Mrizka(FStrankaFiltry, QStringLiteral("KDBGridFiltry"), FDsFiltry.get());
    auto* lista = new QToolBar(FStrankaFiltry);
    for (const char* jmeno : {"KActNovyFiltr", "KActEditFiltr", "KActDeleteFiltr", "ActFiltrovat", "ActNeFiltrovat"})
        PridejNaListu(lista, QLatin1String(jmeno));
    auto* sloupec = new QVBoxLayout(FStrankaFiltry);
    sloupec->addWidget(lista);
    sloupec->addWidget(FGridFiltry, 1);
    return FStrankaFiltry;
}

QWidget* TFormTiskManazer::VytvorSetrideni()
{
    FStrankaSetrideni = new QWidget(this);
    FGridSorty = Mrizka(FStrankaSetrideni, QStringLiteral("KDBGridSorty"), FDsSorty.get());
    connect(FGridSorty, &QAbstractItemView::doubleClicked, this, [this] { KActEditSortExecute(); });
    FNazevSortu = EditDefinice(FStrankaSetrideni, QStringLiteral("KDBEditNazevSortu"), 50);
    FDefiniceSortu = EditDefinice(FStrankaSetrideni, QStringLiteral("KDBEditDefiniceSortu"), 1000);
    auto* lista = new QToolBar(FStrankaSetrideni);
    for (const char* jmeno : {"KActNovySort", "KActEditSort", "KActDeleteSort", "ActSortyCancel", "ActSortySave",
                              "ActSortovat", "ActNeSortovat"})
        PridejNaListu(lista, QLatin1String(jmeno));
    auto* sloupec = new QVBoxLayout(FStrankaSetrideni);
    sloupec->addWidget(lista);
    sloupec->addWidget(FGridSorty, 1);
    auto* edity = new QFormLayout;
    edity->addRow(QStringLiteral("Název"), FNazevSortu);
    edity->addRow(QStringLiteral("Definice"), FDefiniceSortu);
    sloupec->addLayout(edity);
    return FStrankaSetrideni;
}

QWidget* TFormTiskManazer::VytvorPodsestavy()
{
    FStrankaPodsestavy = new QWidget(this);
    FGridPodsestavy = Mrizka(FStrankaPodsestavy, QStringLiteral("KDBGridPodsestavy"), FDsPodsestavy.get());
    connect(FGridPodsestavy, &QAbstractItemView::doubleClicked, this, [this] { KActPodsestavaEditExecute(); });
    FNazevPodsestavy = EditDefinice(FStrankaPodsestavy, QStringLiteral("KDBEditNazevPodsestavy"), 50);
    FMemoPodsestavaDotaz = Memo(FStrankaPodsestavy, QStringLiteral("MemoDefinPodsestavaDotaz"));
    FMemoPodsestavaPohled = Memo(FStrankaPodsestavy, QStringLiteral("MemoDefinPodsestavaPohled"));
    auto* lista = new QToolBar(FStrankaPodsestavy);
    for (const char* jmeno : {"KActPodsestavaIns", "KActPodsestavaEdit", "KActPodsestavaDel", "ActPodsestavyCancel",
                              "ActPodsestavySave", "KActPodsestavaDotazNavrhar", "KActPodsestavaDotazSQL",
                              "KActPodsestavaPohledNavrhar"})
        PridejNaListu(lista, QLatin1String(jmeno));
    auto* detail = new QTabWidget(FStrankaPodsestavy);
    detail->setObjectName(QStringLiteral("KPageCtrPodsestava"));
    auto* podsestava = new QWidget(detail);
    auto* formular = new QFormLayout(podsestava);
    formular->addRow(QStringLiteral("Název"), FNazevPodsestavy);
    detail->addTab(podsestava, QStringLiteral("Podsestava"));
    detail->addTab(FMemoPodsestavaDotaz, QStringLiteral("SQL - podsestava"));
    detail->addTab(FMemoPodsestavaPohled, QStringLiteral("Definice pohledu - podsestava"));
    auto* sloupec = new QVBoxLayout(FStrankaPodsestavy);
    sloupec->addWidget(lista);
    sloupec->addWidget(FGridPodsestavy, 1);
    sloupec->addWidget(detail, 1);
    return FStrankaPodsestavy;
}

TAction* TFormTiskManazer::PridejAkci(const QString& jmeno, const QString& titulek, bool plna,
                                      void (TFormTiskManazer::*handler)())
{
    // A plain action is enabled by the window alone. One made with plna false also carries the
    // user and the class, by which its right is judged.
    std::unique_ptr<TAction> akce;
    if (plna) {
        akce = std::make_unique<TAction>();
    } else {
        // Judged by the right to configure the reports of the class.
        auto cfg = std::make_unique<TKActQueCfgDefPr>();
        cfg->SetAutoCaption(false);
        cfg->SetAutoHint(false);
        if (TKSQLConnection* session = DejKSQLConnection())
            cfg->SetUserLumra(qobject_cast<TKUserLumra*>(session->UserLumra()));
        // Code "OB" applies until SetKodTridy names a class; an empty class returns to it.
        cfg->SetKodTridy(QStringLiteral("OB"));
        akce = std::move(cfg);
    }
    akce->SetName(jmeno);
    akce->SetCaption(titulek);
    akce->OnExecute = [this, handler](TObject*) { (this->*handler)(); };
    // Taken before the move, after which akce is null. The item takes over the action and the form
    // owns the item, so the pointers in FAkce own nothing and last as long as the form's children.
    TAction* vysledek = akce.get();
    auto* polozka = new TKXItemAkce(std::move(akce), this);
    polozka->setObjectName(jmeno);
    FAkce[jmeno] = vysledek;
    return vysledek;
}

void TFormTiskManazer::PridejNaListu(QToolBar* lista, const QString& jmeno)
{
    lista->addAction(findChild<TKXItemAkce*>(jmeno, Qt::FindDirectChildrenOnly));
}

void TFormTiskManazer::VytvorAkce()
{
    struct TPopisAkce {
        const char* Jmeno;
        const char* Titulek;
        bool Plna;
        void (TFormTiskManazer::*Handler)();
    };
    using F = TFormTiskManazer;
    // The third column decides how the action is judged: true for a plain one, false for one that
    // also needs the right to configure reports. Cancelling, saving, printing and applying a
    // filter or sort are plain.
    const TPopisAkce akce[] = {
        {"KActTisk", "Tisk", true, &F::KActTiskExecute},
        {"KActEditZaznam", "Editace informací", false, &F::KActEditZaznamExecute},
        {"KActNovaDefiniceStd", "Nová definice", false, &F::KActNovaDefiniceStdExecute},
        {"KActNovaDefiniceCopy", "Nová definice - kopie", false, &F::KActNovaDefiniceCopyExecute},
        {"KActDelete", "Smazání definice", false, &F::KActDeleteExecute},
        {"KActEditPohled", "Návrhář pohledu", false, &F::KActEditPohledExecute},
        {"KActEditDotazNavrhar", "Návrhář dotazu", false, &F::KActEditDotazNavrharExecute},
        {"KActEditDotazSql", "Editace definice dotazu - SQL", false, &F::KActEditDotazSqlExecute},
        {"ActSQLCancel", "Zrušit změny", true, &F::ActSQLCancelExecute},
        {"ActSQLSave", "Uložit změny", true, &F::ActSQLSaveExecute},
        {"ActDefiniceCancel", "Zrušit změny", true, &F::ActDefiniceCancelExecute},
        {"ActDefiniceSave", "Uložit změny", true, &F::ActDefiniceSaveExecute},
        {"KActNovyFiltr", "Nový filtr", false, &F::KActNovyFiltrExecute},
        {"KActEditFiltr", "Editovat filtr", false, &F::KActEditFiltrExecute},
        {"KActDeleteFiltr", "Smazat filtr", false, &F::KActDeleteFiltrExecute},
        {"ActFiltrovat", "Filtrovat", true, &F::ActFiltrovatExecute},
        {"ActNeFiltrovat", "Nefiltrovat", true, &F::ActNeFiltrovatExecute},
        {"ActSortovat", "Seřadit", true, &F::ActSortovatExecute},
        {"ActNeSortovat", "Neřadit", true, &F::ActNeSortovatExecute},
        {"KActNovySort", "Nové setřídění", false, &F::KActNovySortExecute},
        {"KActEditSort", "Editovat setřídění", false, &F::KActEditSortExecute},
        {"KActDeleteSort", "Smazat setřídění", false, &F::KActDeleteSortExecute},
        {"ActSortyCancel", "Zrušit změny", true, &F::ActSortyCancelExecute},
        {"ActSortySave", "Uložit změny", true, &F::ActSortySaveExecute},
        {"KActPodsestavaIns", "Nový detail", false, &F::KActPodsestavaInsExecute},
        {"KActPodsestavaEdit", "Editovat detail", false, &F::KActPodsestavaEditExecute},
        {"KActPodsestavaDel", "Smazat detail", false, &F::KActPodsestavaDelExecute},
        {"ActPodsestavyCancel", "Zrušit změny", true, &F::ActPodsestavyCancelExecute},
        {"ActPodsestavySave", "Uložit změny", true, &F::ActPodsestavySaveExecute},
        {"KActPodsestavaDotazNavrhar", "Návrhář dotazu", false, &F::KActPodsestavaEditExecute},
        {"KActPodsestavaDotazSQL", "Editace definice dotazu - SQL", false, &F::KActPodsestavaEditExecute},
        {"KActPodsestavaPohledNavrhar", "Návrhář pohledu", false, &F::KActPodsestavaEditExecute},
        // A class's default report is changed by those who configure reports.
        {"ActDefault", "Nastavit jako výchozí", false, &F::ActDefaultExecute},
        {"ActMonitor", "Monitor pro tiskový dataset", true, &F::ActMonitorExecute},
    };
    // The three designers of a sub-report get their table handler first and have it replaced right
    // after the loop, so KActPodsestavaEditExecute does not run for them.
    for (const TPopisAkce& a : akce)
        PridejAkci(QLatin1String(a.Jmeno), QString::fromUtf8(a.Titulek), a.Plna, a.Handler);
    // The sub-report's designers each open their own text.
    FAkce[QStringLiteral("KActPodsestavaDotazNavrhar")]->OnExecute = [this](TObject*) {
        if (!FQuePodsestavy->IsEmpty() && Edit_query(this, Session(), Text(*FQuePodsestavy, "WBNM_DOTAZ_DEFPD")))
            ObnovAkcePodsestav();
    };
    // A copy of the handler just assigned, so this line must follow it; both actions open the same
    // query.
    FAkce[QStringLiteral("KActPodsestavaDotazSQL")]->OnExecute = FAkce[QStringLiteral("KActPodsestavaDotazNavrhar")]->OnExecute;
    FAkce[QStringLiteral("KActPodsestavaPohledNavrhar")]->OnExecute = [this](TObject*) {
        if (!FQuePodsestavy->IsEmpty() && Edit_view(this, Session(), Text(*FQuePodsestavy, "WBNM_POHLED_DEFPD")))
            ObnovAkcePodsestav();
    };
}

// ---- properties ----------------------------------------------------------------------

TKSQLConnection& TFormTiskManazer::Session() const
{
    // Turns a missing connection into an exception, so callers can use the reference without a
    // check of their own.
    TKSQLConnection* session = DejKSQLConnection();
    if (!session)
        throw ExceptLumravia(QStringLiteral("Tiskový manažer nemá spojení se serverem."));
    return *session;
}

TAction* TFormTiskManazer::Akce(const QString& jmeno) const
{
    const auto it = FAkce.find(jmeno);
    return it == FAkce.end() ? nullptr : it->second;
}

QRadioButton* TFormTiskManazer::RadioTypu(int typ) const
{
    return typ >= 1 && typ <= 4 ? FRadia[typ - 1] : nullptr;
}

void TFormTiskManazer::SetKodTridy(const QString& value)
{
    // The class is stored first because SestavSelect builds the list statement from it.
    FKodTridy = value;
    SestavSelect();
    FStrom->SetKorenID(value);
    FStrom->SetActive(!value.isEmpty());
    for (const auto& [jmeno, akce] : FAkce)
        if (auto* cfg = dynamic_cast<TKActQueCfg*>(akce))
            cfg->SetKodTridy(value.isEmpty() ? QStringLiteral("OB") : value);
    // The definition on show belonged to the former class, so it is put away.
    ZobrazDefinici(QString());
}

void TFormTiskManazer::SetItemTyp(int value)
{
    // Type 0 means the tree of definitions; another value makes the window a list of reports, as
    // Zobrazeni decides.
    FItemTyp = value;
    SestavSelect();
}

void TFormTiskManazer::SetIdObjektu(const QString& value)
{
    FIdObjektu = value;
    // An id of 25 gives the title "Tiskový manažer (Id=25)". The print takes the id from the edit
    // field, so the user may change it there without the title following.
    setWindowTitle(value.isEmpty() ? Titulek : Titulek + QStringLiteral(" (Id=") + value + u')');
    FEditIdObj->setText(value);
}

QString TFormTiskManazer::Text(TKWQuery& data, const char* pole) const
{
    // A closed or empty dataset yields an empty string, which spares the callers a check before
    // they read a column.
    return data.Active() && !data.IsEmpty() ? data.FieldByName(QLatin1String(pole))->AsString() : QString();
}

void TFormTiskManazer::SestavSelect()
{
    // The statement changes on a closed dataset. Before the window is shown it stays closed, and
    // that closed state is what tells setVisible to run Zobrazeni.
    FQueDefPr->Close();
    FQueDefPr->SetCommandText(::SestavSelect(FItemTyp, FKodTridy));
    if (isVisible())
        FQueDefPr->Open();
}

void TFormTiskManazer::NastavParametry(TKWQuery& data, const QString& nazev, const QString& hodnota)
{
    // Opening again runs the statement with the new key; the three detail statements are given an
    // empty ParNazev beside it.
    data.Close();
    data.ParamByName(nazev)->SetAsString(hodnota);
    data.ParamByName(QStringLiteral("ParNazev"))->SetAsString(QString());
    data.Open();
}

void TFormTiskManazer::OtevriDatasety()
{
    // A failure to read is reported and the window still opens, with whatever datasets did open.
    try {
        FQueDefPr->Open();
        ObnovDatasetyDefinice();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("FormShow"));
    }
}

void TFormTiskManazer::ObnovDatasetyDefinice()
{
    // Filters and sorts belong to the query's name, so the reports under one query share them;
    // sub-reports belong to the definition's id.
    NastavParametry(*FQueFiltry, QStringLiteral("NM"), FDefinice.Dotaz);
    NastavParametry(*FQueSorty, QStringLiteral("NM"), FDefinice.Dotaz);
    NastavParametry(*FQuePodsestavy, QStringLiteral("ID"), FDefinice.Id);
    NactiSortDoEditu();
    ObnovAkceSortu();
    ObnovAkcePodsestav();
}

// ---- showing ---------------------------------------------------------------------------

void TFormTiskManazer::setVisible(bool visible)
{
    // The tabs and the data are settled before the window shows, so that
    // its size settles once.
    if (visible && !isVisible() && !FQueDefPr->Active())
        Zobrazeni();
    TKForm::setVisible(visible);
}

// Runs when the window is shown with its main dataset closed, so hiding and showing it again with
// the data open keeps the tabs as they are.
void TFormTiskManazer::Zobrazeni()
{
    FTypy->setVisible(false);
    const bool strom = FItemTyp == 0;
    FNabidka->setTabVisible(0, strom);
    // The tab is chosen before the datasets open, so a scroll on opening already counts as one in
    // the list and shows its row.
    FNabidka->setCurrentIndex(strom ? 0 : 1);
    OtevriDatasety();
    if (strom) {
        FStrom->setFocus();
        // 19 definitions open the whole tree, 20 leave it closed, since opening reads the children
        // of the nodes one level after another.
        if (FQueDefPr->RecordCount() < RozbalitPod)
            RozbalVse();
    } else {
        FGridSeznam->setFocus();
    }
    // Without a class the user must pick one first, so the classes tab appears and takes over the
    // choice made above. With type 0 and a class, the tree stays current.
    FNabidka->setTabVisible(2, FKodTridy.isEmpty());
    if (FKodTridy.isEmpty())
        FNabidka->setCurrentIndex(2);
    NastavAkceDefinice();
    layout()->activate();
}

// Nodes read their children as they open: open until no new node comes.
void TFormTiskManazer::RozbalVse()
{
    // Starting from -1 lets the first pass run on an empty tree too: 0 nodes, then 0 again, and it
    // ends. With 3 nodes growing to 8 and no more, the third pass finds 8 again and returns.
    for (int pocet = -1;;) {
        QList<QTreeWidgetItem*> uzly;
        // The nodes are collected first because expanding adds children, which would change the
        // tree under the iterator.
        for (QTreeWidgetItemIterator it(FStrom); *it; ++it)
            uzly << *it;
        if (uzly.size() == pocet)
            return;
        pocet = int(uzly.size());
        for (QTreeWidgetItem* uzel : uzly)
            uzel->setExpanded(true);
    }
}

TKTreeNode* TFormTiskManazer::VybranyUzel() const
{
    return dynamic_cast<TKTreeNode*>(FStrom->Selected());
}

void TFormTiskManazer::ZmenaUzlu()
{
    // FMeniUzel marks selections made by the code itself. With the tree tab hidden, the list
    // decides which definition is shown.
    if (FMeniUzel || !FNabidka->isTabVisible(0))
        return;
    TKTreeNode* uzel = VybranyUzel();
    const QString id = uzel ? uzel->IdObjektu() : QString();
    // Selecting the shown definition again does not reload it; VlozDefinici relies on this when it
    // selects the new node.
    if (id == FDefinice.Id)
        return;
    // What is being edited is saved first; going on editing keeps the node.
    if (!UlozRozpracovane()) {
        // The tree has already moved on, so the node of the edited definition is selected again,
        // with the flag keeping this change from being handled as the user's.
        FMeniUzel = true;
        FStrom->SelectNodeById(FDefinice.Id);
        FMeniUzel = false;
        return;
    }
    ZobrazDefinici(id);
    ObnovPopisky();
}

void TFormTiskManazer::ZmenaTridy()
{
    const TKTreeNodePopisTridy* uzel = FTridy->VybranyUzel();
    // Nodes without a class code are passed over before anything is asked. Refusing to leave the
    // edited data keeps the former class.
    if (!uzel || uzel->KodTridy().isEmpty() || !UlozRozpracovane())
        return;
    SetKodTridy(uzel->KodTridy());
    FQueDefPr->Open();
    FNabidka->setTabVisible(0, true);
    FNabidka->setCurrentIndex(0);
}

void TFormTiskManazer::ZobrazDefinici(const QString& id)
{
    // Hidden before the load, so the tab does not stay for a folder, a report or a failed load; it
    // comes back below for a query.
    FStranky->setTabVisible(FStranky->indexOf(FStrankaPodsestavy), false);
    // A failed load leaves an empty definition, so the later steps do not go on working with the
    // former one.
    try {
        FDefinice = NactiDefiniciTisku(Session(), id);
    } catch (std::exception& e) {
        FDefinice = TDefiniceTisku();
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazDefinici"));
    }
    ZobrazStavDefinice();
    const int typ = FDefinice.Typ;
    if (typ >= 1 && typ <= 4)
        FRadia[typ - 1]->setChecked(true);
    if (typ == tdp_Dotaz)
        FStranky->setTabVisible(FStranky->indexOf(FStrankaPodsestavy), true);
    NastavAkceDefinice();
    // A folder prints nothing: the print query keeps the last report.
    if (FDefinice.Typ >= tdp_Dotaz)
        FQuePrint->SetIdDefPrint(FDefinice.Id);
    // The memo shows the text of the query object itself; a definition without a query, such as a
    // folder, leaves it empty.
    FMemoDefin->setPlainText(FDefinice.Dotaz.isEmpty() ? QString()
                                                       : TextObjektuSestavy(Session(), FDefinice.Dotaz, KategorieDotazu));
    // Before the first showing the datasets stay closed and Zobrazeni opens them. An error here is
    // reported without giving up the definition already shown.
    if (FQueDefPr->Active())
        try {
            ObnovDatasetyDefinice();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazDefinici"));
        }
}

void TFormTiskManazer::ZobrazStavDefinice()
{
    // Writes FDefinice over the fields, so text typed and not saved is lost; cancelling an edit
    // works this way.
    FId->setText(FDefinice.Id);
    FNazev->setText(FDefinice.Nazev);
    FDotaz->setText(FDefinice.Dotaz);
    FPohled->setText(FDefinice.Pohled);
    FPopis->setPlainText(FDefinice.Popis);
    FLbNazev->setText(FDefinice.Nazev);
}

// The enabling table of a definition by its kind and origin.
void TFormTiskManazer::NastavAkceDefinice()
{
    // An action judged by right gets the window's condition as its context; a plain one is enabled
    // directly. A name missing from FAkce throws.
    const auto povol = [this](const QString& jmeno, bool ano) {
        TAction* akce = FAkce.at(jmeno);
        if (auto* cfg = dynamic_cast<TKActionQue*>(akce))
            cfg->SetEnabledContext(ano);
        else
            akce->SetEnabled(ano);
    };
    const int typ = FDefinice.Typ;
    // Filters, sorts and sub-reports hang on a query, so they are edited there; a filter or sort
    // is applied on the reports below it.
    const bool dotaz = typ == tdp_Dotaz;
    const bool sestava = typ >= tdp_Prehled;
    for (const QString& jmeno : UpravyFiltru)
        povol(jmeno, dotaz);
    for (const QString& jmeno : PouzitiFiltru)
        povol(jmeno, sestava);
    povol(QStringLiteral("KActEditDotazNavrhar"), dotaz);
    for (const QString& jmeno : NavrhariPodsestav)
        povol(jmeno, dotaz && !FQuePodsestavy->IsEmpty());
    povol(QStringLiteral("KActEditPohled"), sestava);
    // Queries print as well as the two kinds of report; a folder does not.
    const bool tiskne = typ >= tdp_Dotaz && typ <= tdp_Doklad;
    povol(QStringLiteral("KActTisk"), tiskne);
    povol(QStringLiteral("ActMonitor"), tiskne);
    povol(QStringLiteral("KActEditDotazSql"), tiskne);
    povol(QStringLiteral("ActDefault"), typ == tdp_Doklad);
    // The list tab offers no new or deleted definitions: its rows have no place in the tree.
    const bool strom = FNabidka->currentIndex() != 1;
    const bool edituje = FStavDefinice != TStav::Prohlizeni;
    // Needs a stored definition that is not marked Orig and no edit in progress; KActDeleteExecute
    // checks Orig once more.
    povol(QStringLiteral("KActDelete"), strom && !edituje && FDefinice.Existuje() && !FDefinice.Orig);
    // A class without definitions gets its first folder or query at the top.
    povol(QStringLiteral("KActNovaDefiniceStd"),
          strom && !edituje && !FKodTridy.isEmpty() && (typ == tdp_Slozka || typ == tdp_Dotaz || !FDefinice.Existuje()));
    povol(QStringLiteral("KActNovaDefiniceCopy"), strom && !edituje);
    povol(QStringLiteral("KActEditZaznam"), !edituje && FDefinice.Existuje());
    ObnovAkceDefinice();
    ObnovAkceSql();
}

void TFormTiskManazer::ObnovAkceDefinice()
{
    const bool edituje = FStavDefinice != TStav::Prohlizeni;
    FAkce.at(QStringLiteral("ActDefiniceSave"))->SetEnabled(edituje);
    FAkce.at(QStringLiteral("ActDefiniceCancel"))->SetEnabled(edituje);
    FNazev->setReadOnly(!edituje);
    FPopis->setReadOnly(!edituje);
    NastavViditelnostRadii();
}

void TFormTiskManazer::NastavViditelnostRadii()
{
    const bool vklada = FStavDefinice == TStav::Vkladani;
    FTypy->setVisible(vklada);
    if (!vklada)
        return;
    // The new one goes under the current definition, the selected node.
    const int typOtce = FDefinice.Typ;
    // Under a folder go folders and queries, under a query its reports.
    const bool podDotazem = typOtce == tdp_Dotaz;
    FRadia[0]->setEnabled(!podDotazem);
    FRadia[1]->setEnabled(!podDotazem);
    FRadia[2]->setEnabled(podDotazem);
    FRadia[3]->setEnabled(podDotazem);
    // The first choice that fits the parent: under a query index 2, "Přehled"; under a folder
    // index 1, "Dotaz"; with no definition index 0, "Složka", so an empty class can start with a
    // folder.
    FRadia[podDotazem ? 2 : (typOtce == tdp_Slozka ? 1 : 0)]->setChecked(true);
}

void TFormTiskManazer::ObnovAkceSql()
{
    FAkce.at(QStringLiteral("ActSQLSave"))->SetEnabled(FEditaceSql);
    FAkce.at(QStringLiteral("ActSQLCancel"))->SetEnabled(FEditaceSql);
    FMemoDefin->setReadOnly(!FEditaceSql);
}

void TFormTiskManazer::ObnovAkceSortu()
{
    const bool edituje = FStavSortu != TStav::Prohlizeni;
    // A closed dataset counts as empty, so nothing offers to edit a row that is not there.
    const bool prazdny = !FQueSorty->Active() || FQueSorty->IsEmpty();
    const bool dotaz = FDefinice.Typ == tdp_Dotaz;
    if (auto* akce = dynamic_cast<TKActionQue*>(FAkce.at(QStringLiteral("KActNovySort"))))
        akce->SetEnabledContext(dotaz && !edituje);
    if (auto* akce = dynamic_cast<TKActionQue*>(FAkce.at(QStringLiteral("KActEditSort"))))
        akce->SetEnabledContext(dotaz && !edituje && !prazdny);
    if (auto* akce = dynamic_cast<TKActionQue*>(FAkce.at(QStringLiteral("KActDeleteSort"))))
        akce->SetEnabledContext(dotaz && !edituje && !prazdny);
    FAkce.at(QStringLiteral("ActSortySave"))->SetEnabled(edituje);
    FAkce.at(QStringLiteral("ActSortyCancel"))->SetEnabled(edituje);
    FNazevSortu->setReadOnly(!edituje);
    FDefiniceSortu->setReadOnly(!edituje);
}

void TFormTiskManazer::ObnovAkcePodsestav()
{
    const bool edituje = FStavPodsestavy != TStav::Prohlizeni;
    const bool prazdny = !FQuePodsestavy->Active() || FQuePodsestavy->IsEmpty();
    const bool dotaz = FDefinice.Typ == tdp_Dotaz;
    const auto povol = [this](const QString& jmeno, bool ano) {
        if (auto* akce = dynamic_cast<TKActionQue*>(FAkce.at(jmeno)))
            akce->SetEnabledContext(ano);
    };
    povol(QStringLiteral("KActPodsestavaIns"), dotaz && !edituje);
    povol(QStringLiteral("KActPodsestavaEdit"), dotaz && !edituje && !prazdny);
    povol(QStringLiteral("KActPodsestavaDel"), dotaz && !edituje && !prazdny);
    for (const QString& jmeno : NavrhariPodsestav)
        povol(jmeno, dotaz && !edituje && !prazdny);
    FAkce.at(QStringLiteral("ActPodsestavySave"))->SetEnabled(edituje);
    FAkce.at(QStringLiteral("ActPodsestavyCancel"))->SetEnabled(edituje);
    FNazevPodsestavy->setReadOnly(!edituje);
    // While a name is being typed the fields below are left alone, otherwise the current row would
    // overwrite it.
    if (edituje)
        return;
    FNazevPodsestavy->setText(Text(*FQuePodsestavy, "NAZEV_DEFPD"));
    const QString dotazPodsestavy = Text(*FQuePodsestavy, "WBNM_DOTAZ_DEFPD");
    const QString pohled = Text(*FQuePodsestavy, "WBNM_POHLED_DEFPD");
    FMemoPodsestavaDotaz->setPlainText(dotazPodsestavy.isEmpty() ? QString()
                                                                 : TextObjektuSestavy(Session(), dotazPodsestavy, KategorieDotazu));
    FMemoPodsestavaPohled->setPlainText(pohled.isEmpty() ? QString()
                                                         : TextObjektuSestavy(Session(), pohled, KategoriePohledu));
}

void TFormTiskManazer::NactiSortDoEditu()
{
    // During an edit the fields hold the user's text, and the row under it must not replace it.
    if (FStavSortu != TStav::Prohlizeni)
        return;
    FNazevSortu->setText(Text(*FQueSorty, "NAZEV_DEFPS"));
    FDefiniceSortu->setText(Text(*FQueSorty, "DEFINICE_DEFPS"));
}

// What the labels say: the filter and the order the next print takes.
void TFormTiskManazer::ObnovPopisky()
{
    FLbFiltr->setText(FQuePrint->PopisFiltru.isEmpty() ? QStringLiteral("bez filtru") : FQuePrint->PopisFiltru);
    FLbSort->setText(FQuePrint->PopisTrideni.isEmpty() ? QStringLiteral("bez setřídění") : FQuePrint->PopisTrideni);
}

int TFormTiskManazer::VybranyTyp() const
{
    // The counterpart of RadioTypu: index 0 gives type 1. With no button checked the type is a
    // folder.
    for (int i = 0; i < 4; ++i)
        if (FRadia[i]->isChecked())
            return i + 1;
    return tdp_Slozka;
}

// ---- printing --------------------------------------------------------------------------

bool TFormTiskManazer::OtevriTiskovyDotaz()
{
    // Opens the report's own query so that the filter editor can read its fields; callers must
    // check the answer and close it by ZavriTiskovyDotaz.
    return FQuePrint->OtevriDotazSestavy();
}

// The print builds its own statement again, with the object and the filter.
void TFormTiskManazer::ZavriTiskovyDotaz()
{
    FQuePrint->Close();
    FQuePrint->SetCommandText(QString());
}

void TFormTiskManazer::KActTiskExecute()
{
    try {
        // Read before the definition is loaded again, so the question below is about the filter as
        // it stood when the command was given.
        const QString filtr = FQuePrint->VyrazFiltr();
        const QString nazevFiltru = FQuePrint->PopisFiltru;
        ZobrazDefinici(FDefinice.Id);
        if (!filtr.isEmpty() && FiltrMaParametr(filtr)) {
            // The values of the "?" are asked of the user before the print.
            if (!OtevriTiskovyDotaz())
                return;
            TFormFilterEditace editor(this);
            editor.SetRezimParam(true);
            editor.SetFilterName(nazevFiltru);
            editor.SetQueryData(FQuePrint.get());
            editor.MemoDefinice()->setPlainText(filtr);
            const bool potvrzeno = TKModalRunner::Current().Spust(editor) == mrOk;
            QStringList chyby;
            // The field types come from the open print query, so the text must be turned into a
            // condition before the query is closed.
            const TKUserFilterText text([this](const QString& n) { return TKUserFilter::TypPole(FQuePrint.get(), n); });
            const QString podminka = potvrzeno ? text.BezpecnaPodminka(editor.MemoDefinice()->toPlainText(), &chyby)
                                               : QString();
            // Closed ahead of the returns below, so neither a cancel nor a faulty value leaves the
            // query open.
            ZavriTiskovyDotaz();
            if (!potvrzeno)
                return;
            // A value that cannot be turned into a condition ends the command with a warning;
            // nothing is printed and the filter keeps its "?".
            if (!chyby.isEmpty()) {
                ZobrazVarovani(chyby.join(u'\n'));
                return;
            }
            FQuePrint->SetVyrazFiltr(podminka);
        }
        // A blank field leaves the print query's object id as it is instead of clearing it.
        if (!FEditIdObj->text().trimmed().isEmpty())
            FQuePrint->SetPrnID(FEditIdObj->text().trimmed());
        // The caller's dataset goes along just when the window was opened for type tdp_Prehled;
        // otherwise the print gets null.
        FQuePrint->Tiskni(nullptr, true, QString(), FItemTyp == tdp_Prehled ? FSeznam : nullptr, true);
        // The print resets the filter and the order.
        FQuePrint->PopisFiltru.clear();
        FQuePrint->PopisTrideni.clear();
        // An exception skips these last steps, so after a failed print the labels still name the
        // filter and the order.
        ObnovPopisky();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActTiskExecute"));
    }
}

void TFormTiskManazer::ActMonitorExecute()
{
    auto* monitor = TAppContext::Current().Find<TMonitorTiskovehoDatasetu>();
    if (!monitor || !monitor->Zobraz)
        return;
    try {
        if (!FEditIdObj->text().trimmed().isEmpty())
            FQuePrint->SetPrnID(FEditIdObj->text().trimmed());
        monitor->Zobraz(*FQuePrint, this);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActMonitorExecute"));
    }
}

// ---- filters and sorts ---------------------------------------------------------------

void TFormTiskManazer::UpravFiltr(const QString& nazev, const QString& definice)
{
    // Serves both commands: an empty nazev means a new filter, and a filled one names the row to
    // change.
    try {
        if (!OtevriTiskovyDotaz())
            return;
        TFormFilterEditace editor(this);
        editor.SetFilterName(nazev);
        editor.SetQueryData(FQuePrint.get());
        editor.MemoDefinice()->setPlainText(definice);
        const bool potvrzeno = TKModalRunner::Current().Spust(editor) == mrOk;
        ZavriTiskovyDotaz();
        const QString novyNazev = editor.EditNazev()->text().trimmed();
        const QString novaDefinice = editor.MemoDefinice()->toPlainText();
        // Stores nothing after a cancel, for a blank name or when neither text differs from the
        // original.
        if (!potvrzeno || novyNazev.isEmpty() || (novyNazev == nazev && novaDefinice == definice))
            return;
        // The old name finds the stored filter and the new one replaces it, so a filter can be
        // renamed and changed in one step.
        UlozFiltrDotazu(Session(), FDefinice.Dotaz, nazev, novyNazev, novaDefinice);
        FQueFiltry->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("UpravFiltr"));
    }
}

void TFormTiskManazer::KActNovyFiltrExecute()
{
    UpravFiltr(QString(), QString());
}

void TFormTiskManazer::KActEditFiltrExecute()
{
    if (!FQueFiltry->IsEmpty())
        UpravFiltr(Text(*FQueFiltry, "NAZEV_DEFPF"), Text(*FQueFiltry, "DEFINICE_DEFPF"));
}

void TFormTiskManazer::KActDeleteFiltrExecute()
{
    if (FQueFiltry->IsEmpty())
        return;
    const QString nazev = Text(*FQueFiltry, "NAZEV_DEFPF");
    if (Zeptej(QStringLiteral("Bude smazána definice filtru.\rMám ji opravdu smazat?\r\r") + nazev, mbYes | mbNo) != mrYes)
        return;
    try {
        SmazFiltrDotazu(Session(), FDefinice.Dotaz, nazev);
        FQueFiltry->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActDeleteFiltrExecute"));
    }
}

void TFormTiskManazer::ActFiltrovatExecute()
{
    if (FQueFiltry->IsEmpty())
        return;
    // The expression and its name must change together: the print uses the first and ObnovPopisky
    // shows the second, where an empty name reads "bez filtru".
    FQuePrint->SetVyrazFiltr(Text(*FQueFiltry, "DEFINICE_DEFPF"));
    FQuePrint->PopisFiltru = Text(*FQueFiltry, "NAZEV_DEFPF");
    ObnovPopisky();
}

void TFormTiskManazer::ActNeFiltrovatExecute()
{
    // Clears both halves set by ActFiltrovatExecute.
    FQuePrint->SetVyrazFiltr(QString());
    FQuePrint->PopisFiltru.clear();
    ObnovPopisky();
}

void TFormTiskManazer::ActSortovatExecute()
{
    if (FQueSorty->IsEmpty())
        return;
    // Works as the filter does: the order goes to the print query and its name to the label. Both
    // last until a print or ActNeSortovatExecute clears them.
    FQuePrint->SetOrder(Text(*FQueSorty, "DEFINICE_DEFPS"));
    FQuePrint->PopisTrideni = Text(*FQueSorty, "NAZEV_DEFPS");
    ObnovPopisky();
}

void TFormTiskManazer::ActNeSortovatExecute()
{
    FQuePrint->SetOrder(QString());
    FQuePrint->PopisTrideni.clear();
    ObnovPopisky();
}

void TFormTiskManazer::KActNovySortExecute()
{
    FStranky->setCurrentWidget(FStrankaSetrideni);
    // The state is set before the fields are cleared and unlocked. While it is not Prohlizeni, a
    // scroll of the dataset cannot put the current row back into the fields.
    FStavSortu = TStav::Vkladani;
    FPuvodniSort.clear();
    FNazevSortu->clear();
    FDefiniceSortu->clear();
    ObnovAkceSortu();
    FNazevSortu->setFocus();
}

void TFormTiskManazer::KActEditSortExecute()
{
    if (FQueSorty->IsEmpty() || FStavSortu != TStav::Prohlizeni)
        return;
    FStranky->setCurrentWidget(FStrankaSetrideni);
    // Kept as the key of the stored row, because the name itself may be changed in the edit.
    FPuvodniSort = Text(*FQueSorty, "NAZEV_DEFPS");
    FStavSortu = TStav::Editace;
    ObnovAkceSortu();
}

void TFormTiskManazer::KActDeleteSortExecute()
{
    if (FQueSorty->IsEmpty())
        return;
    const QString nazev = Text(*FQueSorty, "NAZEV_DEFPS");
    if (Zeptej(QStringLiteral("Bude smazána definice setřídění.\rMám ji opravdu smazat?\r\r") + nazev, mbYes | mbNo)
        != mrYes)
        return;
    try {
        SmazSortDotazu(Session(), FDefinice.Dotaz, nazev);
        FQueSorty->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActDeleteSortExecute"));
    }
    ObnovAkceSortu();
}

void TFormTiskManazer::ActSortyCancelExecute()
{
    // The state goes back first; NactiSortDoEditu would otherwise leave the typed text in place.
    FStavSortu = TStav::Prohlizeni;
    NactiSortDoEditu();
    ObnovAkceSortu();
}

void TFormTiskManazer::ActSortySaveExecute()
{
    if (FStavSortu == TStav::Prohlizeni)
        return;
    try {
        // An empty old name marks a new sort, otherwise the remembered name finds the row to
        // change.
        UlozSortDotazu(Session(), FDefinice.Dotaz, FStavSortu == TStav::Vkladani ? QString() : FPuvodniSort,
                       FNazevSortu->text().trimmed(), FDefiniceSortu->text().trimmed());
        // Set after the store succeeded and before the refresh, so the refreshed row may fill the
        // fields. When the store fails, the state and the typed text stay, and UlozRozpracovane
        // reads the failure from the state.
        FStavSortu = TStav::Prohlizeni;
        FQueSorty->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSortySaveExecute"));
    }
    NactiSortDoEditu();
    ObnovAkceSortu();
}

// ---- sub-reports -----------------------------------------------------------------------

void TFormTiskManazer::KActPodsestavaInsExecute()
{
    FStranky->setCurrentWidget(FStrankaPodsestavy);
    FStavPodsestavy = TStav::Vkladani;
    // In the inserting state this returns before it loads the current row, so the name cleared
    // next stays empty.
    ObnovAkcePodsestav();
    FNazevPodsestavy->clear();
    FNazevPodsestavy->setFocus();
}

void TFormTiskManazer::KActPodsestavaEditExecute()
{
    if (FQuePodsestavy->IsEmpty() || FStavPodsestavy != TStav::Prohlizeni)
        return;
    FStranky->setCurrentWidget(FStrankaPodsestavy);
    FStavPodsestavy = TStav::Editace;
    ObnovAkcePodsestav();
}

void TFormTiskManazer::KActPodsestavaDelExecute()
{
    // The order of the tests spares the question when there is no row.
    if (FQuePodsestavy->IsEmpty()
        || Zeptej(QStringLiteral("Bude smazána definice detailu (vnořené sestavy).\rMám ji opravdu smazat?"), mbYes | mbNo)
               != mrYes)
        return;
    try {
        // A sub-report is found by its definition and by the name of its query, not by the name
        // the user sees.
        SmazPodsestavu(Session(), FDefinice.Id, Text(*FQuePodsestavy, "WBNM_DOTAZ_DEFPD"));
        FQuePodsestavy->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActPodsestavaDelExecute"));
    }
    ObnovAkcePodsestav();
}

void TFormTiskManazer::ActPodsestavyCancelExecute()
{
    FStavPodsestavy = TStav::Prohlizeni;
    ObnovAkcePodsestav();
}

void TFormTiskManazer::ActPodsestavySaveExecute()
{
    if (FStavPodsestavy == TStav::Prohlizeni)
        return;
    try {
        TKSQLConnection& session = Session();
        if (FStavPodsestavy == TStav::Vkladani) {
            // Stores the row and gives the names under which its query and view are made below.
            const TNazvyPodsestavy nazvy = VlozPodsestavu(session, FDefinice.Id, FNazevPodsestavy->text().trimmed());
            // The row exists from here on, so the insert counts as finished even if making the
            // query or the view fails; saving again must not insert it a second time.
            FStavPodsestavy = TStav::Prohlizeni;
            // The query object must exist before the editor opens it, and the view comes last
            // because it is made over that query.
            Insert_object(session, nazvy.Dotaz, KategorieDotazu);
            Edit_query(this, session, nazvy.Dotaz);
            VytvorPohled(nazvy.Dotaz, nazvy.Pohled,
                         QStringLiteral("fce Create_view (Prozatimni odchyt, aby se to vubec dalo ulozit)\r\n\r\n"));
        } else {
            // Editing a sub-report changes its name and nothing else; its query name, which is the
            // key, stays.
            PrejmenujPodsestavu(session, FDefinice.Id, Text(*FQuePodsestavy, "WBNM_DOTAZ_DEFPD"),
                                FNazevPodsestavy->text().trimmed());
            FStavPodsestavy = TStav::Prohlizeni;
        }
        FDefinice = NactiDefiniciTisku(session, FDefinice.Id);
        FQuePodsestavy->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPodsestavySaveExecute"));
    }
    ObnovAkcePodsestav();
}

// ---- definitions -----------------------------------------------------------------------

void TFormTiskManazer::KActEditZaznamExecute()
{
    if (!FDefinice.Existuje())
        return;
    FStranky->setCurrentWidget(FStrankaDefinice);
    FStavDefinice = TStav::Editace;
    NastavAkceDefinice();
    FNazev->setFocus();
}

void TFormTiskManazer::KActNovaDefiniceStdExecute()
{
    FStranky->setCurrentWidget(FStrankaDefinice);
    // FDefinice is left as it is while the fields are cleared: it serves as the parent of the new
    // definition, limits the types on offer and restores the fields after a cancel.
    FStavDefinice = TStav::Vkladani;
    FId->clear();
    FNazev->clear();
    FDotaz->clear();
    FPohled->clear();
    FPopis->clear();
    NastavAkceDefinice();
    FNazev->setFocus();
}

void TFormTiskManazer::KActNovaDefiniceCopyExecute()
{
    Informuj(QStringLiteral("Nová definice - kopie - zatím nefunguje"));
}

void TFormTiskManazer::ActDefiniceCancelExecute()
{
    FStavDefinice = TStav::Prohlizeni;
    ZobrazStavDefinice();
    NastavAkceDefinice();
}

void TFormTiskManazer::ActDefiniceSaveExecute()
{
    if (FStavDefinice == TStav::Prohlizeni)
        return;
    try {
        // A blank name is refused inside the try, so the message appears like other errors and the
        // edit goes on.
        if (FNazev->text().trimmed().isEmpty())
            throw ExceptLumravia(QStringLiteral("Definice sestavy musí mít název."));
        if (FStavDefinice == TStav::Vkladani) {
            VlozDefinici();
        } else {
            FDefinice.Nazev = FNazev->text().trimmed();
            FDefinice.Popis = FPopis->toPlainText();
            UlozDefiniciTisku(Session(), FDefinice);
            // The tree does not read the row again here, so the node gets the new name by hand;
            // the test skips it when another node is selected.
            if (TKTreeNode* uzel = VybranyUzel(); uzel && uzel->IdObjektu() == FDefinice.Id)
                uzel->SetText(FDefinice.Nazev);
        }
        // Reached when nothing failed. When the store fails, the state stays, the fields stay open
        // and UlozNeboZahod learns that the data are not saved.
        FStavDefinice = TStav::Prohlizeni;
        FQueDefPr->Refresh();
        ZobrazDefinici(FDefinice.Id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDefiniceSaveExecute"));
    }
    ObnovAkceDefinice();
}

void TFormTiskManazer::VlozDefinici()
{
    TKSQLConnection& session = Session();
    const TKTreeNode* otec = VybranyUzel();
    const TDefiniceTisku nadrazena = FDefinice;
    TDefiniceTisku nova;
    nova.Id = NoveIdDefinice(session);
    nova.KodTridy = FKodTridy;
    nova.Nazev = FNazev->text().trimmed();
    nova.Popis = FPopis->toPlainText();
    nova.Typ = VybranyTyp();
    // With no node selected the definition goes to the top, whose parent is the class code.
    nova.Otec = otec ? otec->IdObjektu() : FKodTridy;
    // A query gets an object of its own, named from its id, while a report shares the query of its
    // parent and gets its own view. A folder needs neither, so both names stay empty.
    if (nova.Typ == tdp_Dotaz) {
        nova.Dotaz = NazevDotazuDefinice(nova.Id);
        VytvorObjektyDotazu(nova.Dotaz);
    } else if (nova.Typ >= tdp_Prehled) {
        nova.Dotaz = nadrazena.Dotaz;
        nova.Pohled = NazevPohleduDefinice(nova.Id);
        VytvorPohled(nova.Dotaz, nova.Pohled, QStringLiteral("fce Create_View: \r\n\r\n"));
    }
    // The parent's children are read before the row is there, so that the
    // new node is the row's only one.
    if (TKTreeNode* uzel = VybranyUzel())
        FStrom->expandItem(uzel);
    VlozDefiniciTisku(session, nova);
    // VlozUzel calls OnInserting, which fills the node from FDefinice, so the new definition must
    // be in place before it.
    FDefinice = nova;
    // The row is stored now, so the insert is over even if making the tree node fails.
    FStavDefinice = TStav::Prohlizeni;
    // The stored row gets its node (and its place among its siblings).
    FMeniUzel = true;
    // The flag must fall even when the insert throws, or the window would ignore the user's later
    // selections in the tree.
    try {
        FStrom->VlozUzel();
    } catch (...) {
        FMeniUzel = false;
        throw;
    }
    FMeniUzel = false;
    FStrom->SelectNodeById(nova.Id);
}

void TFormTiskManazer::VytvorObjektyDotazu(const QString& dotaz)
{
    TKSQLConnection& session = Session();
    // The object comes first, so both the standard text and the editor have something to work on.
    // Whether the answer is Yes or No, the editor opens at the end.
    Insert_object(session, dotaz, KategorieDotazu);
    if (Zeptej(QStringLiteral("Vložit standardní SELECT jako výchozí stav ?"), mbYes | mbNo) == mrYes) {
        try {
            // Without the class list or the class itself, the query is left without a standard
            // text and no error is shown.
            TKDatoveTridy* tridy = DejDatoveTridy();
            TKDatovaTrida* trida = tridy ? tridy->DejTriduPodleKodu(FKodTridy, false) : nullptr;
            if (trida)
                UlozObjektSestavy(session, dotaz, KategorieDotazu, trida->SqlList());
        } catch (std::exception& e) {
            // A missing standard SELECT is no reason to drop the definition: the error is shown
            // and the work goes on in the editor.
            ZpracujVyjimku(e, nullptr, QStringLiteral("KDBTreeViewInserting"),
                           QStringLiteral("Nelze vložit standardní SELECT jako výchozí stav !"));
        }
    }
    Edit_query(this, session, dotaz);
}

void TFormTiskManazer::VytvorPohled(const QString& dotaz, const QString& pohled, const QString& chyba)
{
    TVlastnostiPohledu vlastnosti;
    Set_create_view_props(vlastnosti, 1, QStringLiteral("64"));
    Set_create_view_props(vlastnosti, 3, QStringLiteral("3"));
    Set_create_view_props(vlastnosti, 10, QStringLiteral("1"));
    Set_create_view_props(vlastnosti, 22, QStringLiteral("1"));
    // The view is made over the query named here, which is why callers have the query name ready
    // first.
    Set_create_view_props(vlastnosti, kvp_Dotaz, dotaz);
    try {
        Create_view(Session(), vlastnosti, pohled, DruhPohleduUlozeny);
    } catch (std::exception& e) {
        // The error ends here: callers go on with their own work even if the view was not made.
        OhlasChybuPohledu(chyba, e);
    }
}

void TFormTiskManazer::KActDeleteExecute()
{
    TKTreeNode* uzel = VybranyUzel();
    if (!uzel || FDefinice.Orig)
        return;
    try {
        FStrom->SmazUzel(uzel, 2);
        FQueDefPr->Refresh();
        // After the delete the tree may have selected another node, and the window follows it;
        // with none selected it loads an empty id.
        TKTreeNode* dalsi = VybranyUzel();
        ZobrazDefinici(dalsi ? dalsi->IdObjektu() : QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActDeleteExecute"));
    }
}

void TFormTiskManazer::KActEditPohledExecute()
{
    try {
        Edit_view(this, Session(), FDefinice.Pohled);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActEditPohledExecute"));
    }
}

void TFormTiskManazer::KActEditDotazNavrharExecute()
{
    try {
        if (Edit_query(this, Session(), FDefinice.Dotaz))
            FMemoDefin->setPlainText(TextObjektuSestavy(Session(), FDefinice.Dotaz, KategorieDotazu));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActEditDotazNavrharExecute"));
    }
}

void TFormTiskManazer::KActEditDotazSqlExecute()
{
    if (FDefinice.Dotaz.isEmpty())
        return;
    FStranky->setCurrentWidget(FStrankaSql);
    FEditaceSql = true;
    ObnovAkceSql();
    FMemoDefin->setFocus();
}

void TFormTiskManazer::ActSQLCancelExecute()
{
    FEditaceSql = false;
    // The stored text replaces what was typed.
    FMemoDefin->setPlainText(TextObjektuSestavy(Session(), FDefinice.Dotaz, KategorieDotazu));
    ObnovAkceSql();
}

void TFormTiskManazer::ActSQLSaveExecute()
{
    if (!FEditaceSql)
        return;
    try {
        TKSQLConnection& session = Session();
        // The translator's message tells where the text went wrong; the text stays.
        if (!session.OverSyntaxiSQL(FMemoDefin->toPlainText(), true)) {
            // FEditaceSql stays set, so the text can be corrected and UlozRozpracovane refuses to
            // leave it.
            FStranky->setCurrentWidget(FStrankaSql);
            Signalize();
            return;
        }
        UlozObjektSestavy(session, FDefinice.Dotaz, KategorieDotazu, FMemoDefin->toPlainText());
        // Cleared after the store, so an exception keeps the memo in editing with the text in it.
        FEditaceSql = false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSQLSaveExecute"));
    }
    ObnovAkceSql();
}

void TFormTiskManazer::ActDefaultExecute()
{
    try {
        NastavVychoziSestavu(Session(), FKodTridy, FDefinice.Id);
        Informuj(QStringLiteral("Pro druh objektu %1 byla nastavena jako výchozí tisková sestava %2")
                     .arg(FKodTridy, FDefinice.Nazev));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDefaultExecute"),
                       QStringLiteral("Nepovedlo se pro druh objektu %1 nastavit výchozí sestavu").arg(FKodTridy));
    }
}

// ---- leaving ---------------------------------------------------------------------------

bool TFormTiskManazer::UlozNeboZahod(TStav& stav, const QString& dataset, const std::function<void()>& uloz,
                                     const std::function<void()>& zahod)
{
    // True means that the caller may go on leaving. With no edit in progress there is nothing to
    // ask.
    if (stav == TStav::Prohlizeni)
        return true;
    switch (Zeptej(dataset + QStringLiteral(": nejsou uložená data. Uložit?"), mbYes | mbNo | mbCancel)) {
    case mrYes:
        uloz();
        // The saving method reports its errors itself and returns nothing; stav, taken by
        // reference, shows whether it succeeded.
        return stav == TStav::Prohlizeni;
    case mrNo:
        zahod();
        return true;
    // Cancel, or closing the question, keeps the edit and stops the leaving.
    default:
        return false;
    }
}

bool TFormTiskManazer::UlozRozpracovane()
{
    // The four edits are settled one after another and the first refusal stops the rest; those
    // settled before it stay saved or discarded.
    if (!UlozNeboZahod(FStavSortu, QStringLiteral("QueSorty"), [this] { ActSortySaveExecute(); },
                       [this] { ActSortyCancelExecute(); }))
        return false;
    if (!UlozNeboZahod(FStavDefinice, QStringLiteral("QueDefprDetail"), [this] { ActDefiniceSaveExecute(); },
                       [this] { ActDefiniceCancelExecute(); }))
        return false;
    // The query's text is saved without asking.
    if (FEditaceSql) {
        // The method returns with the flag still set when the syntax check or the store failed,
        // and the next test turns that into a refusal.
        ActSQLSaveExecute();
        if (FEditaceSql)
            return false;
    }
    return UlozNeboZahod(FStavPodsestavy, QStringLiteral("QuePodsestavy"), [this] { ActPodsestavySaveExecute(); },
                         [this] { ActPodsestavyCancelExecute(); });
}

bool TFormTiskManazer::CloseQuery()
{
    // The datasets are closed just when the leaving is agreed, so a refusal keeps the window
    // working.
    if (!TKForm::CloseQuery() || !UlozRozpracovane())
        return false;
    // With FQueDefPr closed, showing the same window again runs Zobrazeni afresh.
    for (TKWQuery* data : {FQueDefPr.get(), FQuePodsestavy.get(), FQueFiltry.get(), FQueSorty.get()})
        data->Close();
    return true;
}

void OtevriTiskovyManazer(QWidget* owner, const QString& kodTridy, const QString& idObjektu, int itemTyp,
                          TDataSet* seznam)
{
    // The window lives for this call alone and ends after the modal run, so seznam has to stay
    // valid that long.
    TFormTiskManazer okno(owner);
    // Type, class and id are set while the window is still hidden, so the list statement is built
    // twice but first opened on showing.
    okno.SetItemTyp(itemTyp);
    okno.SetKodTridy(kodTridy);
    okno.SetIdObjektu(idObjektu);
    okno.SetSeznamDataSet(seznam);
    TKModalRunner::Current().Spust(okno);
}
