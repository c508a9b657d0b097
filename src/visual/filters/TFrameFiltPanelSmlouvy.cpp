/*
 * Builds the contract filter panel from four box titles, each paired with its parameter name, and
 * shows or hides the last two according to the class code.
 */
#include "visual/filters/TFrameFiltPanelSmlouvy.h"

#include "nonvisual/filters/TDruhFiltruSmlouvy.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>

// The order of the pairs is binding, because the header's accessors reach the boxes by position,
// from Box(0) to Box(3).
TFrameFiltPanelSmlouvy::TFrameFiltPanelSmlouvy(QWidget* parent)
    : TFrameFiltPanelPartnera(TDruhFiltruSmlouvy::Druh(),
                              {{QStringLiteral("Vstoupila v platnost"), QStringLiteral("START_SMLOU")},
                               {QStringLiteral("Ukončena smlouva"), QStringLiteral("UKONCENA_SMLOU")},
                               {QStringLiteral("Odeslán příkaz"), QStringLiteral("ODESLAN_PLAPR")},
                               {QStringLiteral("Odvolávka již byla zpracována"), QStringLiteral("ZPRACOVANA_ODVOL")}},
                              parent)
{
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarSmlouva(p); };
    // Inside a constructor this call resolves to the override below, so the last two boxes get
    // their visibility for an empty class code from the start.
    SetKodTridy(QString());
    Dokonci();
}

void TFrameFiltPanelSmlouvy::SetKodTridy(const QString& kodTridy)
{
    TFrameFiltPanel::SetKodTridy(kodTridy);
    KChBoxOdeslanPrikaz()->setVisible(TDruhFiltruSmlouvy::MaOdeslaniPrikazu(kodTridy));
    KChBoxOdvolJizZprac()->setVisible(TDruhFiltruSmlouvy::MaZpracovaniOdvolavky(kodTridy));
}
