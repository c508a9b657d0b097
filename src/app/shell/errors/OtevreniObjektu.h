#pragma once

#include <QString>

class QWidget;
class TKDatObjekt;
class TKZadostOprohlizec;

// The viewer of an object as the error and administrator's windows open it.
// They sit below the global actions, so their request goes to the
// program's main window, which hands it on to them.

// Fills the request for the object's viewer (modal or not) with the object
// read by its id (the read asks the viewer's opening questions too, handed
// on with the request); false, the reason shown to the user, when it cannot
// be read.
bool PripravZadostObjektu(const QString& id, bool modalne, TKDatObjekt& objekt, TKZadostOprohlizec& zadost);
// Opens the object's viewer through the main window.
void OtevriProhlizecObjektu(const QString& id, QWidget* vlastnik, bool modalne);
// The first open viewer that edits the object (unsaved changes).
bool NajdiOtevrenyProhlizec(const QString& id, QWidget*& okno);
