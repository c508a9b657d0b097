#pragma once

#include <QColor>

class QWidget;

// The one place where an editing control's background colour comes from:
// editable, editable with the focus, read-only and read-only with the focus
// are the logged-in user's four colours (the system's defaults until the
// global settings replace them); a mandatory field that is still empty
// gets its own colour while it is editable and has no focus.
struct TKStavPole {
    bool Editovatelne = true;
    bool Fokus = false;
    bool Povinne = false;
};

// A colour the system keeps as a Windows number (0x00BBGGRR).
QColor BarvaZCisla(quint32 bgr);

QColor DejBarvuPole(const TKStavPole& stav);
// Paints the widget's base (the background of edits, lists, combos) in the
// colour of the state.
void NastavBarvuPole(QWidget* control, const TKStavPole& stav);
