/*
 * Shows the subtasks of one task in a tree, with the selected one's summary beside it.
 * SetKorenUkol sets the root and the filter while the tree is inactive and then activates it; as
 * nodes are created, a callback gives them their image and text. Each change of the current node
 * goes through KDBTreeViewTridaChange, which passes the object to the summary and updates the
 * toolbar actions. The filter button repeats the same switching off and on with the root kept.
 */
#include "app/contacts/FramUkolyStrom.h"

#include "app/contacts/FramRP_OBPCTS.h"
#include "app/contacts/model/KUkoly.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/trees/TKDBTreeViewTrida.h"
#include "visual/trees/TKTreeNode.h"

#include <QAction>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int ObrazekSplneneho = 60;
constexpr int ObrazekNesplneneho = 59;

// Asked for at each use instead of being stored; the tree and the KUkoly calls both get their
// connection here.
TKSQLConnection& SpojeniStromu()
{
    return TDbZakl::Current().WDbLumravia();
}

} // namespace

TFrameUkolyStrom::TFrameUkolyStrom(QWidget* owner) : QWidget(owner), FKoren(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameUkolyStrom"));
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("KXBarStrom"));
    lista->setFloatable(false);
    lista->setMovable(false);
    FActView = lista->addAction(QStringLiteral("Zobrazit úkol"), this, &TFrameUkolyStrom::ActStromViewExecute);
    FActView->setObjectName(QStringLiteral("ActStromView"));
    FActUp = lista->addAction(QStringLiteral("Posunout nahoru"), this, [this] { Posun(-1); });
    FActUp->setObjectName(QStringLiteral("ActStromUp"));
    FActDown = lista->addAction(QStringLiteral("Posunout dolů"), this, [this] { Posun(1); });
    FActDown->setObjectName(QStringLiteral("ActStromDown"));
    FPouzeNesplnene = lista->addAction(QStringLiteral("Pouze nesplněné"));
    FPouzeNesplnene->setObjectName(QStringLiteral("KXItmPouzeNesplnene"));
    FPouzeNesplnene->setToolTip(QStringLiteral("Zobrazí se pouze úkoly, které ještě nejsou splněné"));
    FPouzeNesplnene->setCheckable(true);
    // Checked before the signal is connected: the handler uses FStrom, which does not exist yet at
    // this point.
    FPouzeNesplnene->setChecked(true);
    connect(FPouzeNesplnene, &QAction::toggled, this, &TFrameUkolyStrom::KXItmPouzeNesplneneClick);
    svisle->addWidget(lista);

    auto* deleni = new QSplitter(Qt::Horizontal, this);
    deleni->setObjectName(QStringLiteral("Splitter"));
    FStrom = new TKDBTreeViewTrida(deleni);
    FStrom->setObjectName(QStringLiteral("KDBTreeViewTrida"));
    FStrom->setMinimumWidth(50);
    // The tree stays inactive until SetKorenUkol brings a task with an id.
    FStrom->SetActive(false);
    FStrom->SetDataBase(&SpojeniStromu());
    FStrom->SetKodTridy(QStringLiteral("OBPCTS"));
    FStrom->SetKorenID(QStringLiteral("0"));
    FStrom->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Set before the tree is first activated, so that the first nodes already pass through it.
    FStrom->OnAfterCreateOneNode = [this](QObject*, TKTreeNode* uzel) { KDBTreeViewTridaAfterCreateOneNode(uzel); };
    connect(FStrom, &QTreeWidget::currentItemChanged, this, &TFrameUkolyStrom::KDBTreeViewTridaChange);
    FFrameRP = new TFrameRP_OBPCTS(deleni);
    NastavVychoziKodTridy(FFrameRP, QStringLiteral("OBPCTS"));
    deleni->setStretchFactor(1, 1);
    svisle->addWidget(deleni, 1);
    RefrAkceStromu();
}

TFrameUkolyStrom::~TFrameUkolyStrom() = default;

void TFrameUkolyStrom::SetKorenUkol(const TKDatObjekt* ukol)
{
    // The root and the condition are changed only while the tree is off. With no task it simply
    // stays off.
    FStrom->SetActive(false);
    if (ukol && !ukol->Id().isEmpty()) {
        FKoren->Assign(ukol);
        FStrom->SetKorenID(ukol->Id());
        FStrom->SetPodminka(FPouzeNesplnene->isChecked() ? KUkoly::PodminkaNesplnenych() : QString());
        FStrom->SetActive(true);
        if (FStrom->TopCount() > 0)
            FStrom->SetSelected(FStrom->TopItem(0));
    } else {
        FKoren->Clear();
    }
    // Called directly as well, since an empty or inactive tree may report no change of the current
    // node, and the summary would keep the previous task.
    KDBTreeViewTridaChange();
}

void TFrameUkolyStrom::RefrAkceStromu()
{
    const bool vybrano = FStrom->Active() && FStrom->Selected();
    for (QAction* akce : {FActView, FActUp, FActDown})
        akce->setEnabled(vybrano);
}

void TFrameUkolyStrom::KDBTreeViewTridaChange()
{
    // An inactive tree, no selection and an object without an id all end as nullptr, which leaves
    // the summary without an object.
    TKDatObjekt* ukol = FStrom->Active() && FStrom->Selected() ? FStrom->DejAktObjekt() : nullptr;
    FFrameRP->SetObjekt(ukol && !ukol->Id().isEmpty() ? ukol : nullptr);
    RefrAkceStromu();
}

// Runs for each created node and makes two KUkoly calls for it, so its cost grows with the size of
// the tree. A node without an id keeps the image and text it has.
void TFrameUkolyStrom::KDBTreeViewTridaAfterCreateOneNode(TKTreeNode* uzel)
{
    const QString id = uzel->IdObjektu();
    if (id.isEmpty())
        return;
    try {
        const int obrazek = KUkoly::JeSplnen(SpojeniStromu(), id) ? ObrazekSplneneho : ObrazekNesplneneho;
        uzel->SetImageIndex(obrazek);
        // The same image for the selected state, so selecting a node does not change how done or
        // not done it looks.
        uzel->SetSelectedIndex(obrazek);
        uzel->SetText(KUkoly::TextUzlu(SpojeniStromu(), id));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KDBTreeViewTridaAfterCreateOneNode"));
    }
}

void TFrameUkolyStrom::KXItmPouzeNesplneneClick()
{
    // The earlier state is restored, not forced on: using the filter before a task is set only
    // stores the condition and leaves the tree off.
    const bool aktivni = FStrom->Active();
    FStrom->SetActive(false);
    FStrom->SetPodminka(FPouzeNesplnene->isChecked() ? KUkoly::PodminkaNesplnenych() : QString());
    FStrom->SetActive(aktivni);
    KDBTreeViewTridaChange();
}

void TFrameUkolyStrom::ActStromViewExecute()
{
    TKDatObjekt* ukol = FStrom->Selected() ? FStrom->DejAktObjekt() : nullptr;
    if (ukol && !ukol->Id().isEmpty())
        TGlobAkce::Current().OtevriProhlizecObjektu(*ukol, window());
}

// The direction is -1 for up and 1 for down. The toolbar gets here only with a selected node,
// because RefrAkceStromu disables both actions otherwise. The cast relies on the tree's items
// being TKTreeNode.
void TFrameUkolyStrom::Posun(int smer)
{
    FStrom->PosunUzel(static_cast<TKTreeNode*>(FStrom->Selected()), smer);
}
