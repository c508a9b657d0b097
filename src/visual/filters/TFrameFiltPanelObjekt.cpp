/*
 * Offers one check box for each kind of object and stores each state in that kind's own parameter.
 * The boxes are created from TDruhFiltruObjekt::DruhyObjektu, and both transfer methods walk the
 * same list, pairing box and kind by index. A double click on the group box turns every kind on at
 * once.
 */
#include "visual/filters/TFrameFiltPanelObjekt.h"

#include "nonvisual/filters/TDruhFiltruObjekt.h"
#include "visual/filters/TKXFilterBarObjekt.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QVBoxLayout>

TFrameFiltPanelObjekt::TFrameFiltPanelObjekt(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruObjekt::Druh(), parent), FGrBoxTridy(new QGroupBox(QStringLiteral("Zobrazit druh"), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrBoxTridy);
    layout->addStretch();
    auto* boxy = new QVBoxLayout(FGrBoxTridy);
    // FCheckBoxy must keep the order and length of this list, because the transfer methods index
    // it without a bounds check.
    for (const auto& druh : TDruhFiltruObjekt::DruhyObjektu()) {
        auto* box = new QCheckBox(druh.Popisek, FGrBoxTridy);
        box->setObjectName(QStringLiteral("ChBox") + druh.KodTridy);
        box->setChecked(true);
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelObjekt::DoVisualToParams);
        boxy->addWidget(box);
        FCheckBoxy.push_back(box);
    }
    FGrBoxTridy->installEventFilter(this);
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarObjekt(p); };
    Dokonci();
}

bool TFrameFiltPanelObjekt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FGrBoxTridy && event->type() == QEvent::MouseButtonDblClick) {
        KGrBoxTridyDblClick();
        // Returning true ends the handling of the double click here, so the group box itself does
        // not receive it.
        return true;
    }
    return TFrameFiltPanel::eventFilter(watched, event);
}

void TFrameFiltPanelObjekt::KGrBoxTridyDblClick()
{
    bool zmena = false;
    TKFilterParams* params = GetParams();
    for (int i = 0; i < params->Count(); ++i) {
        TKFilterParam* p = params->Param(i);
        // The kinds are found by the prefix of the parameter name, so a parameter named otherwise
        // is left alone.
        if (p->Name().startsWith(QStringLiteral("UKAZ_")) && !p->Value().toBool()) {
            p->SetValue(true);
            zmena = true;
        }
    }
    if (!zmena)
        return;
    // The boxes are refreshed before they are read back. In the opposite order, a box still
    // unchecked would write false over the value just set to true.
    DoParamsToVisual();
    DoVisualToParams();
}

void TFrameFiltPanelObjekt::ParamsToVisual()
{
    const auto& druhy = TDruhFiltruObjekt::DruhyObjektu();
    for (size_t i = 0; i < druhy.size(); ++i)
        FCheckBoxy[i]->setChecked(GetParams()->DejParam(druhy[i].Parametr())->Value().toBool());
}

void TFrameFiltPanelObjekt::VisualToParams()
{
    const auto& druhy = TDruhFiltruObjekt::DruhyObjektu();
    for (size_t i = 0; i < druhy.size(); ++i)
        GetParams()->DejParam(druhy[i].Parametr())->SetValue(FCheckBoxy[i]->isChecked());
}
