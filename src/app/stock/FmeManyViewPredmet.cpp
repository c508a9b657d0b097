/*
 * Shows a list of linked items with a summary frame that follows the current row, and filters the
 * list by a three-state check box. A change of the box closes the list, replaces its filter and
 * opens it again, and the scroll handler then hands the current object and link to the frame.
 */
#include "app/stock/FmeManyViewPredmet.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FramRP_OBPR.h"
#include "app/stock/model/KSklObrPoh.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QToolBar>

namespace {

std::unique_ptr<TKWQuerySezDO> SeznamPredmetu()
{
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->setObjectName(QStringLiteral("QueSeznam"));
    seznam->SetConnection(&TDbZakl::Current().WDbLumravia());
    seznam->SetMasterNalehavost(u'3');
    seznam->SetStranaSeskup(QStringLiteral("B"));
    seznam->SetSeznamKomplet(false);
    seznam->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    return seznam;
}

} // namespace

TFmManyViewPredmet::TFmManyViewPredmet(QWidget* owner)
    : TFmManyView(owner, QStringLiteral("FmManyViewPredmet"), QStringLiteral("OBPR"), SeznamPredmetu())
{
    SetKodTridyAktual(QStringLiteral("OBPR"));
    PanelPropojeni()->hide();
    FFrameRP = new TFrameRP_OBPR(PanelPlocha());
    FFrameRP->SetVychoziKodTridy(QStringLiteral("OBPR"));
    PanelPlocha()->layout()->addWidget(FFrameRP);
    FChBVlastni = new QCheckBox(QStringLiteral("  Vlastní"), this);
    FChBVlastni->setObjectName(QStringLiteral("ChBVlastni"));
    FChBVlastni->setTristate(true);
    // The grey state is set before the signal is connected, so building the viewer does not run
    // the filter change. The list starts with no filter from here.
    FChBVlastni->setCheckState(Qt::PartiallyChecked);
    KXToolBarZaklad()->addWidget(FChBVlastni);
    connect(FChBVlastni, &QCheckBox::stateChanged, this, [this] { ChBVlastniChange(); });
    DokonciVytvoreni();
}

TFmManyViewPredmet::~TFmManyViewPredmet() = default;

void TFmManyViewPredmet::ChBVlastniChange()
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    const bool otevreny = seznam->Active();
    // Ticked gives 1, unticked 0 and grey 2. Filtering is switched on only when the text returned
    // for that number is not empty.
    const QString filtr = TKSeznamyKaret::FiltrVlastni(FChBVlastni->checkState() == Qt::Checked ? 1
                                                         : FChBVlastni->checkState() == Qt::Unchecked ? 0 : 2);
    seznam->Close();
    seznam->SetFilter(filtr);
    seznam->SetFilteredValue(!filtr.isEmpty());
    // A list that was not open stays closed and just keeps the new filter for its first opening.
    if (otevreny)
        seznam->Open();
}

void TFmManyViewPredmet::QueSeznamDOAfterScroll()
{
    TFmManyView::QueSeznamDOAfterScroll();
    // The frame is created after the list, so a scroll during construction can find it still null.
    if (!FFrameRP)
        return;
    FFrameRP->SetObjekt(GetQueSeznamDO()->Active() && !GetQueSeznamDO()->IsEmpty() ? GetAktObj() : nullptr);
    FFrameRP->SetVazba(GetVazba());
}
