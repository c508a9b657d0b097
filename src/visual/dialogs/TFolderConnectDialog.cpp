/*
 * Links one object into folders picked from a tree, or unlinks it from them, and writes the
 * changes through the tree's connection. The component gathers title, options and object;
 * Execute() then creates or reuses the window, fills the tree and shows it. While the tree is
 * built, InicializujUzel() stores on the node whether a link exists. In check-box mode Zmeny()
 * compares that mark with the tick, otherwise it takes the selection, and both the information
 * line and the confirmation use its result. Propoj() and Odpoj() update the mark and the counter
 * FProvedeno, which decides whether done() lets the window close.
 */
#include "visual/dialogs/TFolderConnectDialog.h"

#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KPropojeniSlozek.h"
#include "visual/controls/KHlaseni.h"
#include "visual/trees/TKTreeFolders.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/KObjektoveDialogy.h"
#include "visual/dialogs/KVolbaSlozky.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The same section name serves for reading the last folder path before the window shows and
// storing it after a confirmation, so both uses must keep it in common.
const QString SekcePripojeniSlozky = QStringLiteral("FolderConnectDialog");
// The node's data that marks a folder the object was linked to when read.
constexpr int RolePropojenDrive = Qt::UserRole + 1;

// The relation role of the node's folder class; 0 without one.
int RoleUzlu(const TKTreeFolderNode* uzel)
{
    // Text that is not a number also converts to 0, so callers have one value to test for "no
    // usable relation".
    return DejRoliSlozky(uzel->KodTridy()).toInt();
}

void NastavPropojenDrive(TKTreeFolderNode* uzel, bool value)
{
    uzel->setData(0, RolePropojenDrive, value);
}

// The folder class whose folders hold objects of the object's class.
QString KodTridySlozky(const TKDatObjekt& objekt)
{
    // An object without its own class is looked up by class code among the classes of the
    // logged-in user. If there is no connection, no such user or no such class, the result is an
    // empty code.
    const TKDatovaTrida* trida = objekt.DatovaTrida();
    if (!trida)
        if (TKSQLConnection* session = DejKSQLConnection())
            if (auto* user = dynamic_cast<TKUserLumra*>(session->UserLumra()))
                trida = TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(), objekt.KodTridy(), false);
    return trida ? trida->DejKodTridySlozky() : QString();
}

QString NazevTridyPodleKodu(const TKDatObjekt& objekt)
{
    const TKDatovaTrida* trida = objekt.DatovaTrida();
    if (!trida)
        if (TKSQLConnection* session = DejKSQLConnection())
            if (auto* user = dynamic_cast<TKUserLumra*>(session->UserLumra()))
                trida = TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(), objekt.KodTridy(), false);
    // Without a class the raw class code is shown, so the "Druh" label still tells the user
    // something.
    return trida ? trida->Nazev() : objekt.KodTridy();
}

} // namespace

// What confirming would do.
struct TFormFolderConnectDialog::TZmeny {
    // Both lists borrow nodes owned by the tree, so they must be used before the tree is rebuilt.
    QList<TKTreeFolderNode*> Propojit;
    QList<TKTreeFolderNode*> Odpojit;
};

// ---- the window

TFormFolderConnectDialog::TFormFolderConnectDialog(QWidget* owner)
    : TKForm(owner), FObjekt(std::make_unique<TKDatObjekt>()), FPomocny(std::make_unique<TKDatObjekt>()),
      FUserAssist(new TKStatTextComment(this)),
      FGrBoxObjekt(new QGroupBox(QStringLiteral("Propojovaný objekt"), this)), FLbNazev(new QLabel(FGrBoxObjekt)),
      FLbDruh(new QLabel(FGrBoxObjekt)), FStrom(new TKDBTreeFolders), FSplitter(new TKWSplitter(Qt::Vertical, this)),
      FPnlPoznamka(new QWidget), FMemoPoznamka(new TKMemo(FPnlPoznamka)), FInfo(new TKStaticText(this)),
      FBtnOK(new TKBitBtn(QStringLiteral("Propojit"), this)), FBtnCancel(new TKBitBtn(QStringLiteral("Zpět"), this))
{
    // The initialisers above pass FGrBoxObjekt and FPnlPoznamka as parents to later members.
    // Members are initialised in declaration order, so these two must stay declared before the
    // labels and the memo in the class.
    setObjectName(QStringLiteral("FormFolderConnectDialog"));
    setWindowTitle(QStringLiteral("Propojit do složek (kategorií)"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetPosition(TPosition::poScreenCenter);
    SetCancelButton(FBtnCancel);
    setMinimumSize(190, 250);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(5, 5, 5, 5);
    FUserAssist->setObjectName(QStringLiteral("StTextUserAssist"));
    FUserAssist->setWordWrap(true);
    FUserAssist->setText(QStringLiteral("Zde je možno propojit zvolený objekt do jedné nebo více složek (kategorií). "
                                        "Zaškrtněte složky, do kterých má být objekt propojen a stiskněte tlačítko "
                                        "Propojit."));
    sloupec->addWidget(FUserAssist);
    FGrBoxObjekt->setObjectName(QStringLiteral("GrBoxObjekt"));
    FLbNazev->setObjectName(QStringLiteral("LbNazev"));
    FLbDruh->setObjectName(QStringLiteral("LbDruh"));
    auto* objekt = new QGridLayout(FGrBoxObjekt);
    objekt->addWidget(new QLabel(QStringLiteral("Název"), FGrBoxObjekt), 0, 0);
    objekt->addWidget(FLbNazev, 0, 1);
    objekt->addWidget(new QLabel(QStringLiteral("Druh"), FGrBoxObjekt), 1, 0);
    objekt->addWidget(FLbDruh, 1, 1);
    objekt->setColumnStretch(1, 1);
    sloupec->addWidget(FGrBoxObjekt);
    sloupec->addSpacing(4);
    auto* dostupne = new QLabel(QStringLiteral("Dostupné složky"), this);
    dostupne->setObjectName(QStringLiteral("LbDostupneSlozky"));
    sloupec->addWidget(dostupne);

    NastavStromDialogu(*FStrom);
    FStrom->setDragDropMode(QAbstractItemView::NoDragDrop);
    FPnlPoznamka->setObjectName(QStringLiteral("PnlPoznamka"));
    FMemoPoznamka->setObjectName(QStringLiteral("MemoPoznamka"));
    auto* poznamka = new QVBoxLayout(FPnlPoznamka);
    poznamka->setContentsMargins(0, 0, 0, 0);
    poznamka->addWidget(new QLabel(QStringLiteral("Poznámka k propojení"), FPnlPoznamka));
    poznamka->addWidget(FMemoPoznamka);
    FSplitter->setObjectName(QStringLiteral("SplitterPoznamka"));
    // The tree and the note panel were created without a parent; adding them here makes the
    // splitter their owner.
    FSplitter->addWidget(FStrom);
    FSplitter->addWidget(FPnlPoznamka);
    // Just the tree has a stretch factor, so extra height goes to it while the note panel keeps
    // its size.
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setSizes({240, 60});
    sloupec->addWidget(FSplitter, 1);
    sloupec->addSpacing(4);
    auto* provest = new QLabel(QStringLiteral("Provést"), this);
    provest->setObjectName(QStringLiteral("LabelProvest"));
    sloupec->addWidget(provest);
    FInfo->setObjectName(QStringLiteral("StatTextInfo"));
    FInfo->SetColorTyp(cstUpresneniHodnot);
    FInfo->Loaded();
    FInfo->setWordWrap(true);
    sloupec->addWidget(FInfo);

    auto* dole = new QHBoxLayout;
    FBtnOK->setObjectName(QStringLiteral("BtnOK"));
    FBtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    PridejOkZrusit(*this, *dole, FBtnOK, FBtnCancel);
    sloupec->addLayout(dole);

    FStrom->OnNodeChecked = [this](TKWTreeView*, TKWTreeNode* uzel) { UzelZaskrtnut(uzel); };
    // In single mode the selection is the choice, so a change of it must refresh the information
    // line. In check-box mode the ticks decide and UzelZaskrtnut() does the refresh.
    connect(FStrom, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!FCheckMode)
            ObnovInfo();
    });
    resize(305, 475);
}

TFormFolderConnectDialog::~TFormFolderConnectDialog() = default;

void TFormFolderConnectDialog::SetObjekt(const TKDatObjekt* objekt)
{
    KopirujObjekt(*FObjekt, objekt);
    FLbNazev->setText(objekt ? FObjekt->Nazev() : QString());
    FLbDruh->setText(objekt ? NazevTridyPodleKodu(*FObjekt) : QString());
}

void TFormFolderConnectDialog::SetCheckMode(bool value)
{
    // Has to be set before the tree is filled, because InicializujUzel() ticks the linked folders
    // only when this flag is on. Single selection in the other mode limits a confirmation to one
    // folder.
    FCheckMode = value;
    FStrom->SetChecked(value);
    FStrom->setSelectionMode(value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TFormFolderConnectDialog::PropojenDrive(const TKTreeFolderNode* uzel)
{
    // A node without this data yields an invalid QVariant, which reads as false, so it counts as
    // not linked.
    return uzel->data(0, RolePropojenDrive).toBool();
}

void TFormFolderConnectDialog::InicializujUzel(TKTreeFolders*, TKTreeFolderNode* uzel)
{
    const int role = RoleUzlu(uzel);
    bool propojen = false;
    // SetChecked() below would otherwise be able to pass through UzelZaskrtnut() as if the user
    // had ticked the box, moving the selection and testing the folder while the tree is still
    // being built.
    FInicializace = true;
    // The server is asked only when the folder class has a relation role, the node has a valid id
    // and the tree has a connection; any other node is marked as not linked.
    if (role != 0 && JePlatneId(uzel->IdObjektu()) && FStrom->DataBase()) {
        try {
            propojen = JePropojenoDoSlozky(*FStrom->DataBase(), FObjekt->GetIdObjektu(), uzel->IdObjektu(), role);
        } catch (std::exception&) {
            // The error is told and stays with this node, so the remaining nodes can still be
            // created.
            Zprava(QStringLiteral("Chyba inicializace uzlu ") + uzel->Text());
        }
    }
    NastavPropojenDrive(uzel, propojen);
    if (FCheckMode)
        uzel->SetChecked(propojen);
    FInicializace = false;
}

TFormFolderConnectDialog::TZmeny TFormFolderConnectDialog::Zmeny() const
{
    TZmeny zmeny;
    if (FCheckMode) {
        // A node counts when its tick differs from its mark. With A linked and unticked, B not
        // linked and ticked, and C linked and ticked, A goes to Odpojit, B to Propojit and C to
        // neither.
        for (TKTreeFolderNode* uzel : FStrom->FolderItems())
            if (uzel->Checked() != PropojenDrive(uzel))
                (PropojenDrive(uzel) ? zmeny.Odpojit : zmeny.Propojit) << uzel;
        return zmeny;
    }
    for (QTreeWidgetItem* item : FStrom->selectedItems())
        if (auto* uzel = dynamic_cast<TKTreeFolderNode*>(item))
            zmeny.Propojit << uzel;
    return zmeny;
}

void TFormFolderConnectDialog::ObnovInfo()
{
    const TZmeny zmeny = Zmeny();
    QStringList radky;
    // A single folder is named, several are counted. One newly ticked folder and three unticked
    // ones give two lines: the first with the folder's name, the second ending in (3).
    if (zmeny.Propojit.size() == 1)
        radky << QStringLiteral("Bude propojeno s ") + VUvozovkach(zmeny.Propojit.first()->Text());
    else if (zmeny.Propojit.size() > 1)
        radky << QStringLiteral("Bude propojeno s více složkami (%1)").arg(zmeny.Propojit.size());
    if (zmeny.Odpojit.size() == 1)
        radky << QStringLiteral("Bude odpojeno od ") + VUvozovkach(zmeny.Odpojit.first()->Text());
    else if (zmeny.Odpojit.size() > 1)
        radky << QStringLiteral("Bude odpojeno od více složek (%1)").arg(zmeny.Odpojit.size());
    const bool neco = !radky.isEmpty();
    FInfo->setText(neco ? radky.join(CrLf)
                        : QStringLiteral("Nelze nic provést - není zvolena složka nebo není provedena žádná změna"));
    QPalette paleta = FInfo->palette();
    paleta.setColor(QPalette::WindowText, neco ? QColor(Qt::darkGreen) : QColor(Qt::red));
    FInfo->setPalette(paleta);
    // done() reads this enabled state as its own condition, so the button must be refreshed after
    // anything that changes the result of Zmeny().
    FBtnOK->setEnabled(neco);
}

void TFormFolderConnectDialog::UzelZaskrtnut(TKWTreeNode* node)
{
    auto* uzel = dynamic_cast<TKTreeFolderNode*>(node);
    // Ticks set by InicializujUzel() are ignored here, as are nodes that are not folders.
    if (!FCheckMode || FInicializace || !uzel)
        return;
    FStrom->SetSelected(uzel);
    // The search-folder test runs only for a tick being set, so unticking is never refused.
    // FPomocny is a scratch object reused for these tests; if Stabilizuj() gives false, the tick
    // stays.
    if (uzel->Checked() && FPomocny->Stabilizuj(uzel->IdObjektu(), QString(), false) &&
        FPomocny->JeVyhledavaciSlozka()) {
        Zprava(QStringLiteral("Nelze propojovat do vyhledávací složky"));
        uzel->SetChecked(false);
    }
    ObnovInfo();
}

QString TFormFolderConnectDialog::Popis(const TKTreeFolderNode* uzel) const
{
    return QStringLiteral("Objekt: ") + FObjekt->Nazev() + QStringLiteral(", ") + FObjekt->KodTridy() + CrLf +
           QStringLiteral("Složka: ") + uzel->Text() + QStringLiteral(", ") + uzel->KodTridy();
}

void TFormFolderConnectDialog::Propoj(TKTreeFolderNode* uzel)
{
    const int role = RoleUzlu(uzel);
    // Returning before the counter is raised means that a confirmation consisting of just such
    // folders leaves the window open.
    if (role == 0) {
        Zprava(QStringLiteral("Nenalezen odpovídající typ propojení, nelze propojit!!!") + CrLf + Popis(uzel));
        return;
    }
    const QString poznamka = FMemoPoznamka->LinesText();
    // A null note pointer stands for "no note panel", as distinct from an empty note. isHidden()
    // is used because it reflects the panel's own setting, while isVisible() would also depend on
    // whether the parent window is shown.
    PropojDoSlozky(*FStrom->DataBase(), FObjekt->GetIdObjektu(), uzel->IdObjektu(), role,
                   FPnlPoznamka->isHidden() ? nullptr : &poznamka);
    // Reached only when the call above did not throw. In check-box mode the mark now equals the
    // tick, so Zmeny() no longer lists this node.
    NastavPropojenDrive(uzel, true);
    ++FProvedeno;
}

void TFormFolderConnectDialog::Odpoj(TKTreeFolderNode* uzel)
{
    TKSQLConnection& session = *FStrom->DataBase();
    // The relation is looked up at the moment of unlinking, because the node keeps just a yes/no
    // mark and not the relation's id.
    const qint64 idVazby = DejIdVazbySlozky(session, FObjekt->GetIdObjektu(), uzel->IdObjektu(), RoleUzlu(uzel));
    // Without a positive id nothing is removed; the mark and the counter stay as they were.
    if (idVazby <= 0) {
        Zprava(QStringLiteral("Propojení nenalezeno, nelze odpojit!!!") + CrLf + Popis(uzel));
        return;
    }
    OdpojZeSlozky(session, idVazby);
    NastavPropojenDrive(uzel, false);
    ++FProvedeno;
}

// Each change done is marked at once, so that after a failure a second
// confirmation does only what is left.
void TFormFolderConnectDialog::BtnOKClick()
{
    FProvedeno = 0;
    // The changes are collected once before the loops, since Odpoj() and Propoj() alter the marks
    // that Zmeny() compares.
    const TZmeny zmeny = Zmeny();
    try {
        for (TKTreeFolderNode* uzel : zmeny.Odpojit)
            Odpoj(uzel);
        for (TKTreeFolderNode* uzel : zmeny.Propojit)
            Propoj(uzel);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnOKClick"));
        // Zero keeps the window open even if some changes went through. If two of three ticked
        // folders are linked and the third throws, the count falls from 2 to 0 and ObnovInfo()
        // then announces the one that is left.
        FProvedeno = 0;
    }
    ObnovInfo();
}

void TFormFolderConnectDialog::done(int result)
{
    // A confirmation has to pass two gates, an enabled button before the work and a non-zero
    // counter after it. Any other result closes the window straight away.
    if (result == mrOk) {
        if (!FBtnOK->isEnabled())
            return;
        BtnOKClick();
        if (FProvedeno == 0)
            return;
    }
    TKForm::done(result);
}

// ---- the component

TFolderConnectDialog::TFolderConnectDialog(TComponent* owner)
    : TComponent(owner), FObjekt(std::make_unique<TKDatObjekt>())
{
}

TFolderConnectDialog::~TFolderConnectDialog() = default;

void TFolderConnectDialog::SetTitle(const QString& value)
{
    if (value == FTitle)
        return;
    FTitle = value;
    // An empty title leaves the window's present caption alone.
    if (FForm && !value.isEmpty())
        FForm->setWindowTitle(value);
}

void TFolderConnectDialog::SetOptions(TFCDOptions value)
{
    if (value == FOptions)
        return;
    // Options are stored even before the window exists; Proved() hands them over when it prepares
    // the form.
    FOptions = value;
    if (value & fcdVcetneSdilenych)
        FDruhyUzlu.set(2);
    if (value & fcdVcetneDataBoxu)
        FDruhyUzlu.set(20);
    if (FForm)
        FForm->SetCheckMode(value & fcdMultiSelect);
}

void TFolderConnectDialog::SetImageList(TCustomImageList* value)
{
    if (value == FImageList)
        return;
    FImageList = value;
    if (FForm)
        FForm->KDBTreeFolders()->SetImages(value);
}

void TFolderConnectDialog::SetPoznamka(bool value)
{
    if (value == FPoznamka)
        return;
    FPoznamka = value;
    if (FForm)
        FForm->PnlPoznamka()->setVisible(value);
}

void TFolderConnectDialog::SetObjekt(const TKDatObjekt* objekt)
{
    KopirujObjekt(*FObjekt, objekt);
    if (objekt)
        FDruhyUzlu |= DejDruhyUzluProTridu(KodTridySlozky(*FObjekt));
    if (FForm)
        FForm->SetObjekt(objekt ? FObjekt.get() : nullptr);
}

bool TFolderConnectDialog::Execute()
{
    // Exceptions from preparing or showing the window end here: they are reported and the caller
    // gets false.
    try {
        return Proved();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Execute"));
        return false;
    }
}

bool TFolderConnectDialog::Proved()
{
    // Kind 20 is set or cleared from the current options on each run, so it follows the option
    // even after SetOptions() has added it.
    FDruhyUzlu.set(20, bool(FOptions & fcdVcetneDataBoxu));
    if (FDruhyUzlu.none()) {
        Zprava(QStringLiteral("TFolderConnectDialog: Není žádná složka, do které by se dalo propojovat!"));
        return false;
    }
    // The window is created on the first run and kept for later ones, which is why everything
    // below is set again each time.
    if (!FForm) {
        FForm = std::make_unique<TFormFolderConnectDialog>();
        FForm->Loaded();
    }
    TFormFolderConnectDialog& form = *FForm;
    if (!FTitle.isEmpty())
        form.setWindowTitle(FTitle);
    // The object and the mode must be in place before the tree is activated, because
    // InicializujUzel() uses the object's id and the check mode for the nodes being created.
    form.SetObjekt(FObjekt.get());
    form.SetCheckMode(FOptions & fcdMultiSelect);
    TKDBTreeFolders& strom = *form.KDBTreeFolders();
    // The tree is switched off while its connection, images and kinds change, and switched on
    // again last, so it is built once from the complete settings.
    strom.SetActive(false);
    strom.SetDataBase(DejKSQLConnection());
    strom.SetImages(FImageList);
    strom.SetDruhyUzlu(FDruhyUzlu);
    // Installed before activation, or the first nodes would be created without a mark. The
    // captured reference stays valid because the form owns the tree that holds this callback.
    strom.OnAfterCreateOneNode = [&form](TKTreeFolders* sender, TKTreeFolderNode* uzel) {
        form.InicializujUzel(sender, uzel);
    };
    strom.SetActive(true);
    // One level below every node of the built tree is read, and its nodes
    // marked, from the last to the first.
    const QList<TKTreeFolderNode*> uzly = strom.FolderItems();
    // The list was copied before expanding, so nodes created by the expansion neither disturb the
    // loop nor get expanded themselves.
    for (auto it = uzly.crbegin(); it != uzly.crend(); ++it)
        (*it)->setExpanded(true);
    // Needed explicitly, because marking nodes during the build bypasses the refresh in
    // UzelZaskrtnut().
    form.ObnovInfo();
    // In single mode a selection restored here also refreshes the information line through the
    // selection signal, so the remembered folder can be confirmed at once.
    if (const QString cesta = NactiCestuSlozky(form, SekcePripojeniSlozky); !cesta.isEmpty())
        strom.SelectNodePath(cesta);
    form.PnlPoznamka()->setVisible(FPoznamka);
    // Leaving without a confirmation keeps the previously stored path.
    if (ZobrazFormular(&form, true) != mrOk)
        return false;
    UlozCestuSlozky(form, SekcePripojeniSlozky, strom.GetNodePath());
    return form.Provedeno() > 0;
}
