#pragma once

#include <QString>

// What the text edits read out of one line of text around the caret: the
// word the find command starts with and the object number a context menu
// offers to open. Both work on the line's text and the caret's column.

// The word around a column of a line: from the nearest space on the left
// (or the line start) to the next space on the right (or the line end).
// Only the space separates words; punctuation and tabs belong to them.
QString DejSlovoRadku(const QString& radek, int sloupec, int& zacatek);

// The object number at the caret: the longest run of A-Z, 0-9, "-", "/"
// and "_" holding the character left of the caret (or, when that one is
// outside the set, the run ending just before it). It counts when it is at
// least 5 characters long with a digit and a separator; a line shorter
// than 5 characters never yields one. Lower case letters and dots end a
// run. Empty when there is none.
QString DejCisloObjektuRadku(const QString& radek, int sloupec);
