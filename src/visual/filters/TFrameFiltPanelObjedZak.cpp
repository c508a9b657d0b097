/*
 * Extends the supplier order form with the choices that only customer orders have, reusing the
 * inherited rows, slots and parameter transfer. Both transfer methods call the inherited version
 * first and then handle their own parameters. The coverability buttons are tied to their parameter
 * by position in FVykryti, and the kind of order is written back only after the user has picked
 * one in the combo.
 */
#include "visual/filters/TFrameFiltPanelObjedZak.h"

#include "nonvisual/filters/TDruhFiltruObjednavky.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TFrameFiltPanelObjedZak::TFrameFiltPanelObjedZak(QWidget* parent)
    : TFrameFiltPanelObjedDod(TDruhFiltruObjednavky::ObjedZak(), parent), FDruhObj(new TKComboCiselnik(this)),
      FPrubezna(TristavovyBox(QStringLiteral("Objednávka je průběžná"), this)), FProdejce(new TKEditObjekt(this)),
      FRealizator(new TKEditObjekt(this))
{
    auto* vykryti = new QGroupBox(QStringLiteral("Z hlediska možnosti vykrytí"), this);
    auto* tlacitka = new QVBoxLayout(vykryti);
    // The position in this list is the stored value: the button at index 2 stands for VYKRYTI "2",
    // and index 0 for no restriction. Reordering the texts would change the meaning of stored
    // filters.
    for (const char* text : {"Bez ohledu na tuto možnost", "Nelze vykrývat", "Lze vykrýt částečně nebo zcela",
                             "Lze vykrýt zcela"}) {
        auto* rb = new QRadioButton(QString::fromUtf8(text), vykryti);
        tlacitka->addWidget(rb);
        connect(rb, &QRadioButton::clicked, this, &TFrameFiltPanelObjedZak::DoVisualToParams);
        FVykryti.push_back(rb);
    }
    FVykryti.front()->setChecked(true);
    FDruhObj->SetPovinny(false);
    FDruhObj->SetJmenoCiselniku(QStringLiteral("DRUH_OBJ_ZAK"));
    for (TKEditObjekt* edit : {FProdejce, FRealizator}) {
        edit->SetKodTridy(QStringLiteral("OBSUOS"));
        edit->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };
    }
    // The coverability group goes above the rows made by the base constructor, while the other
    // choices follow below them.
    Rozvrzeni()->insertRow(0, vykryti);
    Rozvrzeni()->addRow(QStringLiteral("Druh objedn."), FDruhObj);
    Rozvrzeni()->addRow(FPrubezna);
    Rozvrzeni()->addRow(QStringLiteral("Prodejce"), FProdejce);
    Rozvrzeni()->addRow(QStringLiteral("Realizátor"), FRealizator);
    // The flag has to be set before DoVisualToParams, since VisualToParams tests it to decide
    // whether the kind is written at all.
    connect(FDruhObj, &QComboBox::activated, this, [this] {
        FDruhZmenen = true;
        DoVisualToParams();
    });
    connect(FPrubezna, &QCheckBox::clicked, this, &TFrameFiltPanelObjedZak::DoVisualToParams);
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarObjZakaz(p); };
    // This must stay last: ParamsToVisual indexes FVykryti and uses the controls created above, so
    // they all have to exist by now.
    Dokonci();
}

void TFrameFiltPanelObjedZak::ParamsToVisual()
{
    TFrameFiltPanelObjedDod::ParamsToVisual();
    TKFilterParams* params = GetParams();
    FDruhObj->SetHodnota(params->DejParam(QStringLiteral("DRUH_OBJ_ZAK"))->Value().toString());
    FPrubezna->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(params->DejParam(QStringLiteral("PRUBEZNA"))->Value()));
    FProdejce->SetIdObjektu(params->DejParam(QStringLiteral("ID_PRODEJCE"))->Value().toString());
    FRealizator->SetIdObjektu(params->DejParam(QStringLiteral("ID_REALIZATOR"))->Value().toString());
    const int vykryti = params->DejParam(QStringLiteral("VYKRYTI"))->Value().toString().toInt();
    // Text that is not a number converts to 0, and anything outside 1 to 3 also selects the first
    // button. So "2" checks index 2, while "7" or an empty value checks index 0. Checking one
    // button clears the others, as they share a parent.
    FVykryti[vykryti >= 1 && vykryti <= 3 ? size_t(vykryti) : 0]->setChecked(true);
}

void TFrameFiltPanelObjedZak::VisualToParams()
{
    TFrameFiltPanelObjedDod::VisualToParams();
    TKFilterParams* params = GetParams();
    // Until the user picks a kind, DRUH_OBJ_ZAK keeps the value it was given, even when other
    // controls are changed. Once set, the flag stays set for the life of the panel, and an empty
    // choice is then stored as "X".
    if (FDruhZmenen) {
        const QString klic = FDruhObj->Hodnota();
        params->DejParam(QStringLiteral("DRUH_OBJ_ZAK"))->SetValue(klic.isEmpty() ? QStringLiteral("X") : klic);
    }
    params->DejParam(QStringLiteral("PRUBEZNA"))->SetValue(TKXFilterBarZaskrtnuti::StavParametru(FPrubezna->checkState()));
    params->DejParam(QStringLiteral("ID_PRODEJCE"))->SetValue(FProdejce->IdObjektu());
    params->DejParam(QStringLiteral("ID_REALIZATOR"))->SetValue(FRealizator->IdObjektu());
    // The search starts at index 1, so with the first button checked the text stays empty and
    // VYKRYTI carries no number.
    QString vykryti;
    for (size_t i = 1; i < FVykryti.size(); ++i)
        if (FVykryti[i]->isChecked())
            vykryti = QString::number(i);
    params->DejParam(QStringLiteral("VYKRYTI"))->SetValue(vykryti);
}
