/*
 * Moves values between a toolbar's items and a filter's parameters, one direction at a time.
 * SetFilterAL registers the listener and has the items built; later transfers run through Prenes,
 * which calls a descendant's ParamsToVisual or VisualToParams. FPrenos is the shared guard, so a
 * signal raised by a running transfer cannot start another.
 */
#include "visual/filters/TKXFilterBar.h"

#include "nonvisual/filters/TKFilterAL.h"

#include <QLabel>
#include <typeinfo>

TActRefrFromPanel::TActRefrFromPanel(TKXFilterBar* bar) : FFilterBar(bar) {}

bool TActRefrFromPanel::Execute()
{
    // The exact type test also skips a bar already in its base destructor, where typeid yields
    // TKXFilterBar.
    if (FFilterBar && typeid(*FFilterBar) != typeid(TKXFilterBar))
        FFilterBar->DoParamsToVisual();
    return false;
}

TKXFilterBar::TKXFilterBar(QWidget* parent) : TKXToolBar(parent), FRefresh(new TActRefrFromPanel(this)) {}

TKXFilterBar::~TKXFilterBar()
{
    SetFilterAL(nullptr);
    delete FRefresh;
}

void TKXFilterBar::SetFilterAL(TKFilterAL* value)
{
    if (FFilterAL == value)
        return;
    if (FFilterAL)
        FFilterAL->OdeberAkci(FRefresh);
    // Stored before the items are built, since a VytvorPolozky override may read GetParams.
    FFilterAL = value;
    if (FFilterAL) {
        FFilterAL->PridejAkci(FRefresh);
        VytvorPolozky();
    }
}

TKFilterParams* TKXFilterBar::GetParams() const
{
    return FFilterAL ? FFilterAL->Params() : nullptr;
}

void TKXFilterBar::Prenes(TPrenos smer)
{
    if (FPrenos != pKlid || !parentWidget() || !FFilterAL)
        return;
    FPrenos = smer;
    try {
        if (smer == pDoPrvku)
            ParamsToVisual();
        else
            VisualToParams();
    } catch (...) {
        // Without this reset one exception would block every later transfer of the bar.
        FPrenos = pKlid;
        throw;
    }
    FPrenos = pKlid;
}

void TKXFilterBar::DoParamsToVisual()
{
    Prenes(pDoPrvku);
}

void TKXFilterBar::DoVisualToParams()
{
    Prenes(pDoParametru);
}

void TKXFilterBar::VytvorPolozky()
{
    if (actions().isEmpty())
        hide();
}

void TKXFilterBar::VisualToParams()
{
    // Overrides call this last, so the change is announced once their parameters are written.
    FFilterAL->ZmenaParametru();
}

void TKXFilterBar::PridejPopisek(const QString& text)
{
    addWidget(new QLabel(QLatin1Char(' ') + text + QLatin1Char(' '), this));
}

void TKXFilterBar::PridejOddelovac()
{
    addSeparator();
}
