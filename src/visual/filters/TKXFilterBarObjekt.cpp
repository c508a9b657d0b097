/*
 * Offers one checkable item for each object kind that has a parameter and a known data class, plus
 * an item that switches all kinds on. The class code links the two sides: it is the item's object
 * name and, behind the prefix UKAZ_, the parameter's name. Both transfers walk PolozkyDruhu and
 * rebuild the parameter name from the item.
 */
#include "visual/filters/TKXFilterBarObjekt.h"

#include "nonvisual/filters/TDruhFiltruObjekt.h"
#include "nonvisual/filters/TKFilterAL.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "visual/bars/TKXItem.h"

namespace {

// Marks the items that stand for a kind. FVse carries 0, so the transfers pass over it.
constexpr int tagDruhu = 1;

} // namespace

TKXFilterBarObjekt::TKXFilterBarObjekt(QWidget* parent) : TKXFilterBar(parent)
{
    SetRadekDoku(0);
    SetDockPos(1);
}

void TKXFilterBarObjekt::VytvorPolozky()
{
    FVse = new TKXItem(QStringLiteral(" Vše "), this);
    FVse->setObjectName(QStringLiteral("VSE"));
    FVse->setProperty("Tag", 0);
    FVse->SetDisplayModeToolbar(nbdmTextOnly);
    FVse->SetDisplayMode(nbdmTextOnly);
    connect(FVse, &QAction::triggered, this, &TKXFilterBarObjekt::UkazVse);
    addAction(FVse);
    PridejOddelovac();
    // Read without a check, which holds because SetFilterAL stores the filter before it calls this
    // method.
    TKFilterParams* params = GetParams();
    for (int i = 0; i < params->Count(); ++i) {
        const QString jmeno = params->Param(i)->Name();
        if (!TDruhFiltruObjekt::JeParametrDruhu(jmeno))
            continue;
        // Drops the five characters of UKAZ_, so a parameter UKAZ_ABC gives the code ABC.
        const QString kod = jmeno.mid(5);
        const TKDatovaTrida* trida = TKDatoveTridy::DejTriduPodleKodu(DejDatoveTridy(), kod, false);
        // A code without a data class gets no item; its parameter is then changed by UkazVse only.
        if (!trida)
            continue;
        auto* polozka = new TKXItem(trida->Nazev(), this);
        polozka->setObjectName(kod);
        polozka->setProperty("Tag", tagDruhu);
        polozka->SetImageIndex(trida->IkonaObjektu());
        polozka->setToolTip(trida->NazevMnoz());
        polozka->setCheckable(true);
        // A checkable action flips before it emits triggered, so the transfer reads the new state.
        // setChecked does not emit it, so a refresh causes no transfer.
        connect(polozka, &QAction::triggered, this, &TKXFilterBarObjekt::DoVisualToParams);
        addAction(polozka);
    }
}

std::vector<TKXItem*> TKXFilterBarObjekt::PolozkyDruhu() const
{
    std::vector<TKXItem*> polozky;
    for (QAction* a : actions())
        if (auto* polozka = qobject_cast<TKXItem*>(a); polozka && polozka->property("Tag").toInt() == tagDruhu)
            polozky.push_back(polozka);
    return polozky;
}

TKXItem* TKXFilterBarObjekt::Polozka(const QString& kodTridy) const
{
    for (TKXItem* polozka : PolozkyDruhu())
        if (polozka->objectName() == kodTridy)
            return polozka;
    // Reached when the kind has no item on this bar, so callers must expect null.
    return nullptr;
}

void TKXFilterBarObjekt::ParamsToVisual()
{
    for (TKXItem* polozka : PolozkyDruhu())
        if (const TKFilterParam* p = GetParams()->DejParam(QStringLiteral("UKAZ_") + polozka->objectName()))
            polozka->setChecked(p->Value().toBool());
}

void TKXFilterBarObjekt::VisualToParams()
{
    for (TKXItem* polozka : PolozkyDruhu())
        if (TKFilterParam* p = GetParams()->DejParam(QStringLiteral("UKAZ_") + polozka->objectName()))
            p->SetValue(polozka->isChecked());
    TKXFilterBar::VisualToParams();
}

void TKXFilterBarObjekt::UkazVse()
{
    TKFilterParams* params = GetParams();
    // Goes through the parameters rather than the items, so kinds without an item are switched on
    // too.
    for (int i = 0; i < params->Count(); ++i)
        if (params->Param(i)->Name().startsWith(QStringLiteral("UKAZ_")))
            params->Param(i)->SetValue(true);
    // The items must take over the new values first. In the reverse order DoVisualToParams would
    // write the old unchecked states back over them; run second, it only confirms the values and
    // announces the change.
    DoParamsToVisual();
    DoVisualToParams();
}
