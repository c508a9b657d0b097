/*
 * Ties a supplier editor and a warehouse combo to the filter parameters DODAVATEL and
 * JE_NA_SKLADE. Both controls report a change through ZmenaPolozky, the editor when it is left and
 * the combo on a click. VytvorPolozky has to run first, because the transfers in both directions
 * use the controls it makes.
 */
#include "visual/filters/TKXFilterBarProdukty.h"

#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KEditObjekt.h"

TKXFilterBarProdukty::TKXFilterBarProdukty(QWidget* parent) : TKXFilterBar(parent) {}

void TKXFilterBarProdukty::ZmenaPolozky()
{
    DoVisualToParams();
}

void TKXFilterBarProdukty::VytvorPolozky()
{
    PridejPopisek(QStringLiteral("Dodavatel"));
    FDodavatel = new TKEditObjekt(this);
    FDodavatel->setObjectName(QStringLiteral("EditDodavatel"));
    FDodavatel->SetKodTridy(QStringLiteral("OBSU"));
    FDodavatel->setFixedWidth(120);
    FDodavatel->OnChangeOnExit = [this](QWidget*) { ZmenaPolozky(); };
    addWidget(FDodavatel);
    PridejPopisek(QString());
    PridejPopisek(QStringLiteral("Je na skladě"));
    FSklad = new TKComboObjekt(this);
    FSklad->setObjectName(QStringLiteral("ComboSklad"));
    // Having no warehouse chosen is a valid state, which VisualToParams stores as "0".
    FSklad->SetPovinny(false);
    FSklad->SetKodTridy(QStringLiteral("OBSLDKSK"));
    FSklad->setFixedWidth(120);
    FSklad->OnClick = [this](QObject*) { ZmenaPolozky(); };
    addWidget(FSklad);
    TKXFilterBar::VytvorPolozky();
}

void TKXFilterBarProdukty::ParamsToVisual()
{
    FDodavatel->SetIdObjektu(GetParams()->DejParam(QStringLiteral("DODAVATEL"))->Value().toString());
    FSklad->SetIDObjektu(GetParams()->DejParam(QStringLiteral("JE_NA_SKLADE"))->Value().toString());
}

void TKXFilterBarProdukty::VisualToParams()
{
    GetParams()->DejParam(QStringLiteral("DODAVATEL"))->SetValue(FDodavatel->IdObjektu());
    const QString sklad = FSklad->IDObjektu();
    // An empty warehouse ID becomes "0", while any other ID is stored unchanged; the supplier
    // above is written as it is, even when empty.
    GetParams()->DejParam(QStringLiteral("JE_NA_SKLADE"))->SetValue(sklad.isEmpty() ? QStringLiteral("0") : sklad);
    TKXFilterBar::VisualToParams();
}
