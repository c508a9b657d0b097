/*
 * Lays the registered tree out over the whole panel and passes its double clicks on as the panel's
 * own.
 */
#include "visual/controls/TKTreePanel.h"

#include <QVBoxLayout>

TKTreePanel::TKTreePanel(QWidget* parent) : TKPanel(parent)
{
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
}

void TKTreePanel::Registruj(TKDBTreeKontakty* strom)
{
    if (FStrom == strom)
        return;
    FStrom = strom;
    if (!strom)
        return;
    layout()->addWidget(strom);
}

void TKTreePanel::DvojklikStromu()
{
    // Set first, so that whatever DblClick() runs can already read DvojKlik().
    FDvojKlik = true;
    DblClick();
}
