/*
 * Shows the parts of one asset as a tree beside a summary of the selected part. NastavObjekt sets
 * the tree's root and condition, and KDBTreeViewTridaChange then brings the actions and the
 * summary in line with the selection. The tree is switched off whenever its root or condition
 * changes and is switched on again only with an asset set.
 */
#include "app/stock/FramMajetSoucasti.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FramRP_OBPR.h"
#include "app/stock/model/KKartaMajetku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/trees/TKDBTreeViewTrida.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

TFrameMajetSoucasti::TFrameMajetSoucasti(QWidget* owner)
    : QWidget(owner), FMajetek(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameMajetSoucasti"));
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    FActView = lista->addAction(QStringLiteral("Zobrazit součást"), this, &TFrameMajetSoucasti::ActStromViewExecute);
    FActView->setObjectName(QStringLiteral("ActStromView"));
    // FStrom does not exist yet at this point; the lambda reads the member when the action is
    // triggered. The step is -1 for up and 1 for down.
    FActUp = lista->addAction(QStringLiteral("Posunout nahoru"), this, [this] {
        FStrom->PosunUzel(static_cast<TKTreeNode*>(FStrom->Selected()), -1);
    });
    FActUp->setObjectName(QStringLiteral("ActStromUp"));
    FActDown = lista->addAction(QStringLiteral("Posunout dolů"), this, [this] {
        FStrom->PosunUzel(static_cast<TKTreeNode*>(FStrom->Selected()), 1);
    });
    FActDown->setObjectName(QStringLiteral("ActStromDown"));
    FChbNevyrazene = new QCheckBox(QStringLiteral("Pouze nevyřazené"), lista);
    FChbNevyrazene->setObjectName(QStringLiteral("KXItmPouzeNevyrazene"));
    FChbNevyrazene->setToolTip(QStringLiteral("Zobrazí se pouze součásti, které nejsou vyřazené"));
    // Checked before the signal is connected, because the handler works with FStrom, which is
    // still null here.
    FChbNevyrazene->setChecked(true);
    connect(FChbNevyrazene, &QCheckBox::toggled, this, &TFrameMajetSoucasti::KXItmPouzeNevyrazeneClick);
    lista->addWidget(FChbNevyrazene);
    svisle->addWidget(lista);

    auto* deleni = new QSplitter(Qt::Horizontal, this);
    FStrom = new TKDBTreeViewTrida(deleni);
    FStrom->setObjectName(QStringLiteral("KDBTreeViewTrida"));
    // Stays off until NastavObjekt supplies an asset; the root "0" is only a starting value.
    FStrom->SetActive(false);
    FStrom->SetDataBase(&TDbZakl::Current().WDbLumravia());
    FStrom->SetKodTridy(QStringLiteral("OBPRMJ"));
    FStrom->SetKorenID(QStringLiteral("0"));
    FStrom->SetPodminka(KKartaMajetku::PodminkaNevyrazenychSoucasti());
    connect(FStrom, &QTreeWidget::currentItemChanged, this, &TFrameMajetSoucasti::KDBTreeViewTridaChange);
    FFrameRP = new TFrameRP_OBPR(deleni);
    NastavVychoziKodTridy(FFrameRP, QStringLiteral("OBPRMJ"));
    deleni->setStretchFactor(1, 1);
    svisle->addWidget(deleni, 1);
    // Nothing is selected yet, so this call disables the actions and empties the summary.
    KDBTreeViewTridaChange();
}

TFrameMajetSoucasti::~TFrameMajetSoucasti() = default;

void TFrameMajetSoucasti::NastavObjekt(const TKDatObjekt* majetek)
{
    if (majetek && !majetek->Id().isEmpty()) {
        FMajetek->Assign(majetek);
        // Root and condition are both changed while the tree is off, so it never loads with the
        // new root and the old condition.
        FStrom->SetActive(false);
        FStrom->SetKorenID(majetek->Id());
        FStrom->SetPodminka(FChbNevyrazene->isChecked() ? KKartaMajetku::PodminkaNevyrazenychSoucasti() : QString());
        FStrom->SetActive(true);
        if (FStrom->TopCount() > 0)
            FStrom->SetSelected(FStrom->TopItem(0));
    } else {
        FMajetek->Clear();
        FStrom->SetActive(false);
    }
    // Called directly too, since an emptied tree or an asset without parts need not report a
    // change of selection.
    KDBTreeViewTridaChange();
}

void TFrameMajetSoucasti::KDBTreeViewTridaChange()
{
    // An inactive tree counts as no selection, so the current object is not asked for. A part
    // without an id is treated the same way.
    TKDatObjekt* cast = FStrom->Active() && FStrom->Selected() ? FStrom->DejAktObjekt() : nullptr;
    const bool vybrano = cast && !cast->Id().isEmpty();
    for (QAction* akce : {FActView, FActUp, FActDown})
        akce->setEnabled(vybrano);
    FFrameRP->SetObjekt(vybrano ? cast : nullptr);
}

void TFrameMajetSoucasti::KXItmPouzeNevyrazeneClick()
{
    // The former state is restored, so toggling the box before an asset is set does not start
    // loading the tree.
    const bool aktivni = FStrom->Active();
    FStrom->SetActive(false);
    FStrom->SetPodminka(FChbNevyrazene->isChecked() ? KKartaMajetku::PodminkaNevyrazenychSoucasti() : QString());
    FStrom->SetActive(aktivni);
    KDBTreeViewTridaChange();
}

void TFrameMajetSoucasti::ActStromViewExecute()
{
    TKDatObjekt* cast = FStrom->Selected() ? FStrom->DejAktObjekt() : nullptr;
    if (cast && !cast->Id().isEmpty())
        TGlobAkce::Current().OtevriProhlizecId(cast->Id(), window(), false);
}
