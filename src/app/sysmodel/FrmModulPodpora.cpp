/*
 * Runs the support module's window: a bar switches the class of the listed objects, and a
 * navigation page narrows the list by a folder tree, a class tree or a grid of products. The
 * constructor builds the controls inactive, and OtevriData fills and activates them and restores
 * the class. A choice in the navigation ends in the master or the context filter of
 * QueTabulkaModulu, which decides what the list shows. FCesty keeps the folder path of each class
 * between switches and is loaded from and saved to the form's settings.
 */
#include "app/sysmodel/FrmModulPodpora.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/controls/KPageControl.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKDBTreeViewTrida.h"
#include "visual/trees/TKTreeNode.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// OtevriData reads this key from a section named by the class of the form, while the folder paths
// use a section named by objectName().
const QString KlicTridy = QStringLiteral("KOD_ACTUAL_TRIDY");
// Choosing this entry replaces the tree with the product grid.
const QString TridaProduktu = QStringLiteral("OBPDNS");
// Nodes of this class filter the list by an expression instead of by a master object.
const QString TridaTrid = QStringLiteral("OBSMTR");

} // namespace

TFormModulPodpora::TFormModulPodpora(QWidget* owner)
    : TFormModulLumra(owner, {.KodModulu = QStringLiteral("PDP"),
                              .KodTridyModulu = QStringLiteral("OBDMPO"),
                              .OtevritProhlizec = false,
                              .PovolitRychlyNahled = true,
                              .PanelFiltru = true,
                              .BezZalozek = true})
    , FQueProdukty(std::make_unique<TKWQuerySezDO>())
    , FDsProdukty(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormModulPodpora"));
    TKSQLConnection* session = &TDbZakl::Current().WDbLumravia();
    // Goes into the left panel's layout before the pages, so the bar stands above them.
    VytvorListuTrid();
    FStranky = new TKPageControl(PanelLevy());
    FStranky->SetUserLumra(&TDbZakl::Current().UserLumra());
    FStranky->setObjectName(QStringLiteral("PgCtrNavigace"));
    FStranky->setDocumentMode(true);
    PanelLevy()->layout()->addWidget(FStranky);
    FTabSlozky = StrankaNavigace(FStranky, "TabShNavigSlozky", QStringLiteral("S&ložky"));
    FTabFiltry = StrankaNavigace(FStranky, "TabShNavigFiltPan", QStringLiteral("&Filtry"));
    SetRodicPanelFiltru(FTabFiltry);

    FComboStromu = new QComboBox(FTabSlozky);
    FComboStromu->setObjectName(QStringLiteral("KLoComStromy"));
    FComboStromu->setToolTip(QStringLiteral("Zvolit typ navigačního stromu"));
    // The signal activated comes from a user's choice, not from code, so filling the box in
    // OtevriData does not switch trees.
    connect(FComboStromu, &QComboBox::activated, this, [this] { KLoComStromyChange(); });
    FStromSlozek = new TKDBTreeFolders(FTabSlozky);
    FStromSlozek->setObjectName(QStringLiteral("TreeViewSlozky"));
    // Stays inactive until OtevriData has set the node kinds and options.
    FStromSlozek->SetActive(false);
    FStromSlozek->SetDataBase(session);
    FStromTrid = new TKDBTreeViewTrida(FTabSlozky);
    FStromTrid->setObjectName(QStringLiteral("TreeViewTrida"));
    FStromTrid->SetDataBase(session);
    FStromTrid->SetTypStromu(TKTreeNumStr::Ciselny);
    FStromTrid->SetBeginSelected(true);
    // Hidden together with the grid below, to agree with the first entry of the box, which is the
    // folder tree.
    FStromTrid->hide();

    FQueProdukty->SetConnection(session);
    FQueProdukty->SetKodTridy(TridaProduktu);
    FQueProdukty->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    FQueProdukty->SetOrdered(true);
    // The callback holds a bare this; the destructor has to clear it.
    FQueProdukty->AfterScroll = [this](TDataSet*) { QueProduktyAfterScroll(); };
    FDsProdukty->SetDataSet(FQueProdukty.get());
    FGridProduktu = new TKDBGrid(FTabSlozky);
    FGridProduktu->setObjectName(QStringLiteral("DbGrProdukty"));
    FGridProduktu->SetDataSource(FDsProdukty.get());
    FGridProduktu->hide();
    // All four share one layout and a hidden one takes no room, so the visible tree or grid fills
    // the space under the box.
    for (QWidget* prvek : std::initializer_list<QWidget*>{FComboStromu, FStromSlozek, FStromTrid, FGridProduktu})
        FTabSlozky->layout()->addWidget(prvek);
}

TFormModulPodpora::~TFormModulPodpora()
{
    // The query and the data source are members and go before the child widgets, which the QWidget
    // base deletes later. The callback and both links are cut first, so the grid does not reach
    // for a deleted source and a closing query does not call into the form.
    FQueProdukty->AfterScroll = nullptr;
    FGridProduktu->SetDataSource(nullptr);
    FDsProdukty->SetDataSet(nullptr);
}

// One row per button of the class bar. KodTridy is also the key in FCesty and KlicCesty the
// settings key of its path, so a new row brings its own button and saved path.
const std::vector<TKTridaPodpory>& TFormModulPodpora::TridyPodpory()
{
    static const std::vector<TKTridaPodpory> tridy{
        {"Práce", "OBPCPP", "FOLDER_PATH_Prace"},
        {"Požadavky", "OBDMPO", "FOLDER_PATH_Pozadavky"},
        {"Úpravy", "OBPCUP", "FOLDER_PATH_Upravy"},
        {"Kont", "OBSU", "FOLDER_PATH_Kontakty"},
    };
    return tridy;
}

// The row number equals the index in the box: OtevriData fills the box from this list and
// KLoComStromyChange indexes the list by it. The folder tree has to stay first, because
// AktualniStrom takes any index above 0 for the class tree. A null root means that no fixed object
// is set as the start.
const std::vector<TKStromPodpory>& TFormModulPodpora::StromyPodpory()
{
    static const std::vector<TKStromPodpory> stromy{
        {"OBSLPO", "Kategorie a projekty", nullptr},   {"OBSMPC", "SM - procesy", "968"},
        {"OBSMPB", "SM - problémové okruhy", "472"}, {"OBSMSO", "SM - součástky", "4339"},
        {"OBSMEN", "SM - entity (tabulky)", "964"},  {"OBSMTR", "SM - třídy", "414"},
        {"OBPDNS", "Neskladovatelné produkty", nullptr},
    };
    return stromy;
}

// The class goes in as a quoted literal, because the filter takes its expression as plain text.
QString TFormModulPodpora::VyrazTridyUprav(const QString& kodTridy)
{
    return QStringLiteral("KOD_SMTRI_UPRAV .= ") + QuotedSQLStr(kodTridy);
}

void TFormModulPodpora::VytvorListuTrid()
{
    FListaTrid = new QToolBar(this);
    FListaTrid->setObjectName(QStringLiteral("KXBarTridy"));
    for (const TKTridaPodpory& trida : TridyPodpory()) {
        // The lambda captures its own copy of the code, and the action carries it as data for
        // PolozkaTridy and OznacTridu.
        const QString kod = QString::fromLatin1(trida.KodTridy);
        QAction* polozka = FListaTrid->addAction(QString::fromUtf8(trida.Titulek), this, [this, kod] { PrepniTridu(kod); });
        polozka->setObjectName(QStringLiteral("KXItemTrida") + kod);
        polozka->setData(kod);
    }
    PanelLevy()->layout()->addWidget(FListaTrid);
}

QAction* TFormModulPodpora::PolozkaTridy(const QString& kodTridy) const
{
    for (QAction* polozka : FListaTrid->actions())
        if (polozka->data().toString() == kodTridy)
            return polozka;
    // A class without a button gives null, so the result has to be tested.
    return nullptr;
}

// Sets the font of every button, so the earlier mark goes away; a class without a button leaves
// none bold.
void TFormModulPodpora::OznacTridu(const QString& kodTridy)
{
    for (QAction* polozka : FListaTrid->actions()) {
        QFont pismo = polozka->font();
        pismo.setBold(polozka->data().toString() == kodTridy);
        polozka->setFont(pismo);
    }
}

// ---- Connecting ---------------------------------------------------------------------

void TFormModulPodpora::OtevriData()
{
    TFormModulLumra::OtevriData();
    // Cleared first, so opening the data again does not double the entries.
    FComboStromu->clear();
    for (const TKStromPodpory& strom : StromyPodpory())
        FComboStromu->addItem(QString::fromUtf8(strom.Titulek), QString::fromLatin1(strom.KodTridy));
    FComboStromu->setCurrentIndex(0);
    NastavStromSeskupeni(FStromSlozek);
    TKFolderTypes koreny;
    for (TKFolderType druh : {1, 2, 5, 13, 20, 21})
        koreny.set(druh);
    FStromSlozek->SetDruhyUzlu(koreny);
    FStromSlozek->SetOptions(TKTreeSlozkyOptions(tsoDelatRoot) | tsoDelatUzelVse | tsoDelatUzelInBox | tsoClovicek
                             | tsoPovolPrijimat | tsoPovolPresun);
    // Activated last, when the kinds and options above are already in place.
    FStromSlozek->SetActive(true);
    // The module's own class is the default, both without settings and when the key is not stored
    // there.
    QString kod = KodTridyModulu();
    if (TKIniFile* ini = GetFormProperty())
        kod = ini->ReadString(QString::fromLatin1(metaObject()->className()), KlicTridy, kod);
    PrepojitData(kod, true);
    // Marks the class the form reports after the switch, not the one that was asked for.
    OznacTridu(DejKodTridy());
}

void TFormModulPodpora::PrepniTridu(const QString& kodTridy)
{
    // The path must be stored before PrepojitData, while DejKodTridy() still names the class being
    // left. Going from OBDMPO to OBPCUP, the path is kept under OBDMPO. When the grouping tree is
    // not the folder tree there is no path to keep.
    if (auto* slozky = qobject_cast<TKDBTreeFolders*>(StromSeskupeni()); slozky && !DejKodTridy().isEmpty())
        FCesty[DejKodTridy()] = slozky->GetNodePath();
    PrepojitData(kodTridy, true);
    OznacTridu(kodTridy);
}

void TFormModulPodpora::PoZmeneTridy()
{
    // Relies on DejKodTridy() returning the new class already. A class without a stored path gets
    // an empty one.
    if (auto* slozky = qobject_cast<TKDBTreeFolders*>(StromSeskupeni()))
        slozky->SetInitNodePath(FCesty.value(DejKodTridy()));
}

// ---- The navigation trees -----------------------------------------------------------

QTreeWidget* TFormModulPodpora::AktualniStrom() const
{
    // The cast gives both branches a common type. An empty box has index -1 and also yields the
    // folder tree.
    return FComboStromu->currentIndex() > 0 ? static_cast<QTreeWidget*>(FStromTrid) : FStromSlozek;
}

// A class tree starts at a fixed object of the master data; a branch
// without the class or the object is told so instead of showing nothing.
bool TFormModulPodpora::NastavKorenTridy(const TKStromPodpory& strom)
{
    const QString kod = QString::fromLatin1(strom.KodTridy);
    const QString koren = QString::fromLatin1(strom.IdKorene);
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    // The class is checked first, and the database is asked about the root only when the class
    // exists.
    const bool existuje = TKDatoveTridy::DejTriduPodleKodu(TDbZakl::Current().UserLumra().DatoveTridy(), kod, false)
                          && session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT * from TOBJCT where "
                                                               "ID_OBJCT = :<Id)"),
                                                false, {SQLArgId(QStringLiteral("Id"), koren)});
    if (!existuje) {
        ZobrazVarovani(QStringLiteral("V datové větvi chybí kořen stromu \"%1\" (třída %2, objekt %3).")
                           .arg(QString::fromUtf8(strom.Titulek), kod, koren));
        return false;
    }
    // The tree is switched off while its class and root change, so it is not active with the new
    // class and the old root.
    FStromTrid->SetActive(false);
    FStromTrid->SetKodTridy(kod);
    FStromTrid->SetKorenID(koren);
    FStromTrid->SetActive(true);
    return true;
}

void TFormModulPodpora::KLoComStromyChange()
{
    const int index = FComboStromu->currentIndex();
    // No entry is chosen; the conversion to size_t below would turn -1 into a huge index.
    if (index < 0)
        return;
    const TKStromPodpory& volba = StromyPodpory()[std::size_t(index)];
    QTreeWidget* strom = AktualniStrom();
    FStromTrid->setVisible(strom == FStromTrid);
    FStromSlozek->setVisible(strom == FStromSlozek);
    NastavStromSeskupeni(strom);
    // Products have no tree of their own: AktualniStrom returned the class tree, shown just above,
    // so it is hidden again and the grid takes its place.
    if (QString::fromLatin1(volba.KodTridy) == TridaProduktu) {
        FQueProdukty->Open();
        strom->hide();
        FGridProduktu->show();
        // Called directly, so the list follows the current product without waiting for a scroll.
        QueProduktyAfterScroll();
        return;
    }
    // Once the query is closed, QueProduktyAfterScroll returns at its first test and cannot
    // override the master set by a tree.
    FQueProdukty->Close();
    FGridProduktu->hide();
    strom->show();
    // Without its root the class tree is not set up, so the list keeps its present master.
    if (volba.IdKorene && !NastavKorenTridy(volba))
        return;
    strom->setFocus();
    // Applies the node that is already selected, since showing the tree does not by itself change
    // the selection.
    if (QTreeWidgetItem* uzel = strom->currentItem())
        StromSeskupeniChange(strom, uzel);
}

void TFormModulPodpora::QueProduktyAfterScroll()
{
    // An empty list has no current object whose id could become the master.
    if (!FQueProdukty->Active() || FQueProdukty->IsEmpty())
        return;
    // Refreshing is held off while the two master values change, so the list does not load with
    // one new and one old value.
    SetRefrPovolen(&QueTabulkaModulu(), false);
    QueTabulkaModulu().SetMasterTypVazby(0);
    QueTabulkaModulu().SetMasterIdObjct(FQueProdukty->AktObjekt->Id());
    SetRefrPovolen(&QueTabulkaModulu(), true);
}

void TFormModulPodpora::VymazFiltrTridy()
{
    QueTabulkaModulu().SetFilterKontext(nullptr);
}

void TFormModulPodpora::StromSeskNastavMastera(QTreeWidget* strom, QTreeWidgetItem* uzel)
{
    // An item that is not a TKTreeNode carries no class or object id and is ignored.
    auto* uzelStromu = dynamic_cast<TKTreeNode*>(uzel);
    if (!uzelStromu)
        return;
    TKWQuerySezDO& seznam = QueTabulkaModulu();
    const QString kod = uzelStromu->KodTridy();
    if (kod != TridaTrid || strom != FStromTrid) {
        // A top document folder lists every modification.
        TFormModulLumra::StromSeskNastavMastera(strom, uzel);
        // Removes the class filter left by an earlier node; it would otherwise go on limiting the
        // list under the new master.
        VymazFiltrTridy();
        return;
    }
    // The master is emptied, so the filter below alone decides which rows are listed.
    seznam.SetMasterTypVazby(0);
    seznam.SetMasterIdObjct(QString());
    // The node knows the id of the class object, while the filter compares class codes, so the
    // code is looked up first.
    const QString trida = TDbZakl::Current().WDbLumravia().DejSQLStr(
        QStringLiteral("SET :Result = (SELECT KOD_TRIDY_SMTRI from TSMTRI where ID_SMTRI = :<Id)"), QString(),
        {SQLArgId(QStringLiteral("Id"), uzelStromu->IdObjektu())});
    TKFilter filtr;
    filtr.SetVyraz(VyrazTridyUprav(trida));
    filtr.SetPopis(QStringLiteral("Třída ta a ta"));
    seznam.SetFilterKontext(&filtr);
}

// ---- Settings -----------------------------------------------------------------------

void TFormModulPodpora::NactiFormProperty()
{
    TFormModulLumra::NactiFormProperty();
    // Without settings FCesty is left as it is, and PoZmeneTridy then finds an empty path for
    // classes not yet stored.
    if (TKIniFile* ini = GetFormProperty())
        for (const TKTridaPodpory& trida : TridyPodpory())
            FCesty[QString::fromLatin1(trida.KodTridy)] =
                ini->ReadString(objectName(), QString::fromLatin1(trida.KlicCesty), QString());
}

void TFormModulPodpora::UlozFormProperty()
{
    TFormModulLumra::UlozFormProperty();
    // Writes the paths collected in FCesty under the same section and keys that NactiFormProperty
    // reads. A class without a path is written as empty, which equals the default on reading.
    if (TKIniFile* ini = GetFormProperty())
        for (const TKTridaPodpory& trida : TridyPodpory())
            ini->WriteString(objectName(), QString::fromLatin1(trida.KlicCesty),
                             FCesty.value(QString::fromLatin1(trida.KodTridy)));
}
