/*
 * Runs the documents module, whose left panel offers two ways to choose what the module's table
 * lists: a tree of folders, and a knowledge base of groups and their objects. A choice in either
 * ends in setting the master of that table. The constructor builds both pages without opening
 * data; OtevriData later sets up and activates the tree, fills the groups and opens the rest.
 * Choosing a group reopens the query of its objects, and moving in their grid changes the master.
 */
#include "app/groupware/FrmModulDokum.h"

#include "app/shell/start/DmDbZakl.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KPageControl.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QComboBox>
#include <QVBoxLayout>

TFormModulDokum::TFormModulDokum(QWidget* owner)
    : TFormModulLumra(owner, {.KodModulu = QStringLiteral("DOC"),
                              .KodTridyModulu = QStringLiteral("OBDM"),
                              .OtevritProhlizec = false,
                              .PovolitRychlyNahled = true,
                              .PanelFiltru = false,
                              .BezZalozek = true})
    , FQueZnalosti(std::make_unique<TKWQuery>())
    , FDsZnalosti(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormModulDokum"));
    FStranky = new TKPageControl(PanelLevy());
    FStranky->SetUserLumra(&TDbZakl::Current().UserLumra());
    FStranky->setObjectName(QStringLiteral("PgCtrStromy"));
    FStranky->setDocumentMode(true);
    PanelLevy()->layout()->addWidget(FStranky);
    FTabSlozky = StrankaNavigace(FStranky, "TabShDocSlozky", QStringLiteral("Dokument.složky"));
    FTabZnalosti = StrankaNavigace(FStranky, "TabShKnowBase", QStringLiteral("Znalost.báze"));
    static_cast<TKTabSheet*>(FTabSlozky)->OnRefreshObsahu = [this](QObject*, TKTabSheet*) {
        TabShDocSlozkyRefreshObsahu();
    };

    FStrom = new TKDBTreeFolders(FTabSlozky);
    FStrom->setObjectName(QStringLiteral("KDBTrViSlozky"));
    // The tree stays inactive until OtevriData has given it its node kinds and options.
    FStrom->SetActive(false);
    FStrom->SetDataBase(&TDbZakl::Current().WDbLumravia());
    FTabSlozky->layout()->addWidget(FStrom);

    FComboSkupin = new QComboBox(FTabZnalosti);
    FComboSkupin->setObjectName(QStringLiteral("KLoCoSkupZnalBase"));
    // activated is not emitted when the index is set from code, so NaplnSkupinyZnalosti calls the
    // handler itself.
    connect(FComboSkupin, &QComboBox::activated, this, [this] { KLoCoSkupZnalBaseChange(); });
    FQueZnalosti->SetName(QStringLiteral("QueSezObjctZnal"));
    FQueZnalosti->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueZnalosti->SetCommandText(SqlObjektuZnalosti());
    FQueZnalosti->AfterScroll = [this](TDataSet*) { QueSezObjctZnalAfterScroll(); };
    FDsZnalosti->SetDataSet(FQueZnalosti.get());
    FGridZnalosti = new TKDBGrid(FTabZnalosti);
    FGridZnalosti->setObjectName(QStringLiteral("DBGridObjektyZnalosti"));
    FGridZnalosti->SetDataSource(FDsZnalosti.get());
    FTabZnalosti->layout()->addWidget(FComboSkupin);
    FTabZnalosti->layout()->addWidget(FGridZnalosti);
    // Connected last, so that adding the pages above cannot run TabShDocSlozkyShow before the tree
    // exists.
    connect(FStranky, &QTabWidget::currentChanged, this, [this] {
        if (FStranky->currentWidget() == FTabSlozky)
            TabShDocSlozkyShow();
    });
}

TFormModulDokum::~TFormModulDokum()
{
    // The query and the data source are members and go before the child widgets, which the base
    // destructor deletes. The handler and both links are cut here so that the grid is not left
    // pointing at a destroyed source.
    FQueZnalosti->AfterScroll = nullptr;
    FGridZnalosti->SetDataSource(nullptr);
    FDsZnalosti->SetDataSet(nullptr);
}

// Selects the groups: objects on the B side of a link in the group role whose A side is the
// knowledge base.
QString TFormModulDokum::SqlSkupinZnalosti()
{
    return QStringLiteral("SELECT * from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY, TOBJCT where ID_ROLES_VAZBY = %1 "
                          "and ID_A_VAZBY = %2 and ID_OBJCT = ID_B_VAZBY")
        .arg(RoleSkupinyZnalosti)
        .arg(QLatin1String(IdZnalostniBaze));
}

// Links can be stored either way round, so the first half finds objects linked from the group and
// the second those linked to it. UNION also merges an object found both ways into one row. The
// group role is left out, as it ties the group to the knowledge base itself.
QString TFormModulDokum::SqlObjektuZnalosti()
{
    return QStringLiteral("SELECT Dej_Nazev_Objct(ID_B_VAZBY) as NAZEV_OBJCT, ID_B_VAZBY as ID_OBJCT from TVAZBY "
                          "where ID_A_VAZBY = :PAR_ID_VAZBY and ID_ROLES_VAZBY <> %1 "
                          "UNION SELECT Dej_Nazev_Objct(ID_A_VAZBY), ID_A_VAZBY from TVAZBY "
                          "where ID_B_VAZBY = :PAR_ID_VAZBY and ID_ROLES_VAZBY <> %1")
        .arg(RoleSkupinyZnalosti);
}

void TFormModulDokum::OtevriData()
{
    NastavStromSeskupeni(FStrom);
    TKFolderTypes koreny;
    for (TKFolderType druh : {1, 2, 5, 19, 20, 29})
        koreny.set(druh);
    FStrom->SetDruhyUzlu(koreny);
    FStrom->SetOptions(TKTreeSlozkyOptions(tsoDelatRoot) | tsoDelatUzelVse | tsoDelatUzelInBox | tsoDelatUzelOdpad
                       | tsoPovolPrijimat | tsoPovolPresun);
    // Only now, with kinds and options set, is the tree activated; the current node is read after
    // that and may be null.
    FStrom->SetActive(true);
    if (QTreeWidgetItem* uzel = FStrom->currentItem())
        StromSeskNastavMastera(FStrom, uzel);
    NaplnSkupinyZnalosti();
    TFormModulLumra::OtevriData();
}

void TFormModulDokum::NaplnSkupinyZnalosti()
{
    // Emptied first, so that a repeated call does not list the groups twice.
    FComboSkupin->clear();
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    try {
        // The knowledge base is a row of the master data; a branch without
        // it has no groups to offer, and the user is told why.
        if (!session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT * from TOBJCT where ID_OBJCT = %1)")
                                    .arg(QLatin1String(IdZnalostniBaze)))) {
            ZobrazVarovani(QStringLiteral("V datové větvi chybí objekt znalostní báze (%1), skupiny znalostí nelze "
                                          "zobrazit.")
                               .arg(QLatin1String(IdZnalostniBaze)));
            // Leaves the list empty and the query of objects unopened.
            return;
        }
        TKCteni cteni(*session.QuePomocny(), SqlSkupinZnalosti());
        for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            FComboSkupin->addItem(data.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(),
                                  data.FieldByName(QStringLiteral("ID_OBJCT"))->AsString());
    } catch (std::exception& e) {
        // A failed read is reported and does not stop the module from opening. Groups added before
        // the failure stay, and the first of them is selected below.
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnSkupinyZnalosti"));
    }
    if (FComboSkupin->count() == 0)
        return;
    FComboSkupin->setCurrentIndex(0);
    KLoCoSkupZnalBaseChange();
}

void TFormModulDokum::KLoCoSkupZnalBaseChange()
{
    // The query is closed, given the new group and opened again, so the grid shows the new group's
    // objects. The id is kept in the combo as text and converted here, "125" to 125.
    FQueZnalosti->Close();
    FQueZnalosti->ParamByName(QStringLiteral("PAR_ID_VAZBY"))->SetAsLargeInt(FComboSkupin->currentData().toLongLong());
    FQueZnalosti->Open();
}

void TFormModulDokum::QueSezObjctZnalAfterScroll()
{
    // With no current row there is no id to read, so the master is left as it is.
    if (!FQueZnalosti->Active() || FQueZnalosti->IsEmpty())
        return;
    QueTabulkaModulu().SetMasterIdObjct(FQueZnalosti->FieldByName(QStringLiteral("ID_OBJCT"))->AsString());
}

void TFormModulDokum::TabShDocSlozkyRefreshObsahu()
{
    NastavStromSeskupeni(FStrom);
}

void TFormModulDokum::TabShDocSlozkyShow()
{
    // The knowledge page may have set another master meanwhile, so coming back applies the tree's
    // current node again. Without this the table would not match the folder selected in the tree.
    if (QTreeWidgetItem* uzel = FStrom->currentItem())
        StromSeskupeniChange(FStrom, uzel);
}
