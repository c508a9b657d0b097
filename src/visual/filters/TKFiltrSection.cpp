/*
 * Builds a section with its default colour and clears the callbacks of a frame that leaves it.
 */
#include "visual/filters/TKFiltrSection.h"

TKFiltrSection::TKFiltrSection(quint8 druh, QWidget* parent) : TKWTabSection(parent), FDruh(druh)
{
    SetColor(QColor(255, 255, 225));
}

// OnZmena stays set, because the panel assigns it just once, in its constructor.
void TKFiltrSection::OdpojFrame()
{
    OnClickIcon = nullptr;
    OnNastavTriduADataset = nullptr;
    OnVychoziStav = nullptr;
    OnVypniFiltr = nullptr;
    OnDejFiltr = nullptr;
    OnDejFiltPole = nullptr;
    FilterAL = nullptr;
    OnNastavDock = nullptr;
}
