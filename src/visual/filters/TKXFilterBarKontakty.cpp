/*
 * Shows a country, region and district as three dependent combos and stores their codes in the
 * REGION_ parameters. A change at one level refills the levels below it and then runs the guarded
 * transfer. The lists must be filled from the top down, because each query takes its codes from
 * the combos above.
 */
#include "visual/filters/TKXFilterBarKontakty.h"

#include "nonvisual/model/TKFilterParams.h"
#include "visual/filters/KRegionyFiltru.h"

#include <QComboBox>

TKXFilterBarKontakty::TKXFilterBarKontakty(QWidget* parent) : TKXFilterBar(parent) {}

QComboBox* TKXFilterBarKontakty::PridejCombo(const QString& popisek)
{
    PridejPopisek(popisek);
    auto* combo = new QComboBox(this);
    combo->setMinimumWidth(120);
    addWidget(combo);
    return combo;
}

void TKXFilterBarKontakty::VytvorPolozky()
{
    FZeme = PridejCombo(QStringLiteral("Země"));
    FZeme->setObjectName(QStringLiteral("ComboZeme"));
    PridejPopisek(QString());
    FKraj = PridejCombo(QStringLiteral("Kraj"));
    FKraj->setObjectName(QStringLiteral("ComboKraj"));
    PridejPopisek(QString());
    FOkres = PridejCombo(QStringLiteral("Okres"));
    FOkres->setObjectName(QStringLiteral("ComboOkres"));
    NaplnComboRegionu(FZeme, SqlStatu());
    NaplnKraje();
    // The signal activated comes from the user only, so filling or setting the combos in code
    // starts no transfer.
    connect(FZeme, &QComboBox::activated, this, &TKXFilterBarKontakty::ZemeChange);
    connect(FKraj, &QComboBox::activated, this, &TKXFilterBarKontakty::KrajChange);
    connect(FOkres, &QComboBox::activated, this, &TKXFilterBarKontakty::DoVisualToParams);
    TKXFilterBar::VytvorPolozky();
}

void TKXFilterBarKontakty::NaplnKraje()
{
    const QString zeme = KodRegionu(FZeme);
    // Without a country there is nothing to query by, so the combo gets a default-constructed
    // query. The districts depend on this list and are refilled in the same call.
    NaplnComboRegionu(FKraj, zeme.isEmpty() ? TKDotaz() : SqlKraju(zeme));
    NaplnOkresy();
}

void TKXFilterBarKontakty::NaplnOkresy()
{
    const QString zeme = KodRegionu(FZeme);
    const QString kraj = KodRegionu(FKraj);
    NaplnComboRegionu(FOkres, zeme.isEmpty() || kraj.isEmpty() ? TKDotaz() : SqlOkresu(zeme, kraj));
}

void TKXFilterBarKontakty::ZemeChange()
{
    // Refilled before the transfer, so that VisualToParams reads the lower combos as they stand
    // for the new country.
    NaplnKraje();
    DoVisualToParams();
}

void TKXFilterBarKontakty::KrajChange()
{
    NaplnOkresy();
    DoVisualToParams();
}

void TKXFilterBarKontakty::ParamsToVisual()
{
    const auto hodnota = [this](const char* jmeno) {
        return GetParams()->DejParam(QString::fromLatin1(jmeno))->Value().toString();
    };
    // When the region filter is off, the country is set to an empty code and the refill below
    // carries that down both lists. The stored region and district are then left unread.
    const bool zapnuto = GetParams()->DejParam(QStringLiteral("REGION_CHECKED"))->Value().toBool();
    NastavKodRegionu(FZeme, zapnuto ? hodnota("REGION_STAT") : QString());
    NaplnKraje();
    if (!zapnuto)
        return;
    // A code can be selected only after its list is loaded: NaplnKraje precedes the region, and
    // NaplnOkresy, which reads that region, precedes the district.
    NastavKodRegionu(FKraj, hodnota("REGION_KRAJ"));
    NaplnOkresy();
    NastavKodRegionu(FOkres, hodnota("REGION_OKRES"));
}

void TKXFilterBarKontakty::VisualToParams()
{
    TKFilterParams* params = GetParams();
    // The switch has no control of its own: it is on exactly when a country code is chosen.
    params->DejParam(QStringLiteral("REGION_CHECKED"))->SetValue(!KodRegionu(FZeme).isEmpty());
    params->DejParam(QStringLiteral("REGION_STAT"))->SetValue(KodRegionu(FZeme));
    params->DejParam(QStringLiteral("REGION_KRAJ"))->SetValue(KodRegionu(FKraj));
    params->DejParam(QStringLiteral("REGION_OKRES"))->SetValue(KodRegionu(FOkres));
    TKXFilterBar::VisualToParams();
}
