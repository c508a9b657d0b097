/*
 * Ties two object editors to the filter parameters ID_VZOR_PRODUKT and ID_VLASTNIK_PREDMET.
 * VytvorPolozky sets the two editor pointers, so it must run before ParamsToVisual or
 * VisualToParams. The asset bar at the end supplies just a table of two check box rows; its
 * transfers come from TKXFilterBarZaskrtnuti.
 */
#include "visual/filters/TKXFilterBarPredmety.h"

#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KEditObjekt.h"

TKXFilterBarPredmety::TKXFilterBarPredmety(QWidget* parent) : TKXFilterBar(parent) {}

TKEditObjekt* TKXFilterBarPredmety::PridejEdit(const QString& popisek, const QString& kodTridy)
{
    PridejPopisek(popisek);
    auto* edit = new TKEditObjekt(this);
    edit->SetKodTridy(kodTridy);
    edit->setFixedWidth(120);
    // Which editor changed does not matter, as VisualToParams writes both parameters each time.
    edit->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };
    addWidget(edit);
    return edit;
}

void TKXFilterBarPredmety::VytvorPolozky()
{
    FVzor = PridejEdit(QStringLiteral("Vzorový produkt"), QStringLiteral("OBPD"));
    PridejPopisek(QString());
    FVlastnik = PridejEdit(QStringLiteral("Vlastník"), QStringLiteral("OBSU"));
    // Called last so that the base class's own items follow the two editors.
    TKXFilterBar::VytvorPolozky();
}

void TKXFilterBarPredmety::ParamsToVisual()
{
    FVzor->SetIdObjektu(GetParams()->DejParam(QStringLiteral("ID_VZOR_PRODUKT"))->Value().toString());
    FVlastnik->SetIdObjektu(GetParams()->DejParam(QStringLiteral("ID_VLASTNIK_PREDMET"))->Value().toString());
}

void TKXFilterBarPredmety::VisualToParams()
{
    GetParams()->DejParam(QStringLiteral("ID_VZOR_PRODUKT"))->SetValue(FVzor->IdObjektu());
    GetParams()->DejParam(QStringLiteral("ID_VLASTNIK_PREDMET"))->SetValue(FVlastnik->IdObjektu());
    // The base step comes after both values are stored, so it works with the new ones.
    TKXFilterBar::VisualToParams();
}

TKXFilterBarMajetek::TKXFilterBarMajetek(QWidget* parent)
    : TKXFilterBarZaskrtnuti({{QStringLiteral("Užívání zahájeno"), QStringLiteral("CheckUzivani"),
                               QStringLiteral("START_UZIVANI")},
                              {QStringLiteral("Vyřazen z evidence"), QStringLiteral("CheckVyrazen"),
                               QStringLiteral("VYRAZEN_Z_EVID")}},
                             parent)
{
}
