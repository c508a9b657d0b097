#pragma once

#include <functional>

class QWidget;
class TDruhFiltru;
class TFrameFiltPanel;

// Makes a standard filter frame for a parent.
using TVyrobaFramu = std::function<TFrameFiltPanel*(QWidget* parent)>;

// Registers the filter kinds and the frame of each, and lets the main
// window's filter-panel calls answer from them: the general and the saved
// frame for every panel, the standard frame the
// one of the kind that the panel's class code yields, none when the panel
// has a frame of that kind already. The program and test fixtures call it
// before the first panel; calling it again changes nothing.
void RegistrujFramyFiltru();
// Registers a kind with its frame (once); folders outside the filters'
// own, such as the accounting documents, register theirs so.
void RegistrujFramFiltru(const TDruhFiltru& druh, TVyrobaFramu vyroba);
// The frame maker of a registered kind, empty for a kind without a frame.
TVyrobaFramu DejVyrobuFramu(const TDruhFiltru* druh);
