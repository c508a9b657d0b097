/*
 * Lists the holders of a product or currency and passes the current row's link to a frame with the
 * card's details. Scrolling and refreshing both end in the same handler, so the frame follows the
 * row in either case. The class code decides whether the frame offers its prints.
 */
#include "app/stock/FmeManyViewZasobObr.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FramSklObrPoh.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"

#include <QLabel>
#include <QLayout>

namespace {

std::unique_ptr<TKWQuerySezDO> SeznamZasobniku()
{
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->setObjectName(QStringLiteral("QueSeznamDO"));
    seznam->SetConnection(&TDbZakl::Current().WDbLumravia());
    seznam->SetMasterNalehavost(u'3');
    seznam->SetStranaSeskup(QStringLiteral("B"));
    seznam->SetSeznamKomplet(false);
    seznam->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    return seznam;
}

} // namespace

TFmManyViewZasobObr::TFmManyViewZasobObr(QWidget* owner)
    : TFmManyView(owner, QStringLiteral("FmManyViewZasobObr"), QStringLiteral("OBSLDK"), SeznamZasobniku())
{
    // The frame does not exist yet, so this call sets only the list's code. Print visibility is
    // first decided when the host sets a code later.
    SetKodTridyAktual(QStringLiteral("OBSLDK"));
    PanelPropojeni()->hide();
    FFrame = new TFrameSklObrPoh(PanelPlocha());
    PanelPlocha()->layout()->addWidget(FFrame);
    DokonciVytvoreni();
}

TFmManyViewZasobObr::~TFmManyViewZasobObr()
{
    // Has to happen here, as the base destructors delete the frame.
    FFrame->Zavri();
}

void TFmManyViewZasobObr::SetKodTridyAktual(const QString& kod)
{
    TFmManyView::SetKodTridyAktual(kod);
    if (FFrame)
        FFrame->SetTiskVisible(kod == u"OBSLDKSK");
}

void TFmManyViewZasobObr::PoInicializaci()
{
    FFrame->Obnov();
}

void TFmManyViewZasobObr::QueSeznamDOAfterScroll()
{
    TFmManyView::QueSeznamDOAfterScroll();
    if (FFrame)
        FFrame->SetVazba(GetQueSeznamDO()->Active() && !GetQueSeznamDO()->IsEmpty() ? GetVazba() : nullptr);
}

void TFmManyViewZasobObr::QueSeznamDOAfterRefresh()
{
    TFmManyView::QueSeznamDOAfterRefresh();
    // The card's lists read again for the same card too.
    if (FFrame) {
        FFrame->SetVazba(nullptr);
        // The base's scroll handling runs again with this call. If the refresh emptied the list,
        // the frame ends with a null link.
        QueSeznamDOAfterScroll();
    }
}
