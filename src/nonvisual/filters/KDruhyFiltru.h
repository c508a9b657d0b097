#pragma once

#include <QString>
#include <vector>

class TDruhFiltru;
class TKDatoveTridy;

// The registry of standard filter kinds for the whole run, in registration
// order and without duplicates. The kinds themselves live as long as the
// program.

// Appends the kind unless it is registered already.
void RegistrujDruhFiltPanelu(const TDruhFiltru* druh);
// Registers every kind of the system; the program and test fixtures call
// it before login (calling it again changes nothing).
void RegistrujFiltry();
// Forgets every kind (at program end, and between tests).
void ZrusDruhyFiltru();
const std::vector<const TDruhFiltru*>& DruhyFiltru();

// The kind whose class code equals the code cut by two characters at a time,
// the longest match first; null, told to the user, when none matches. (The
// class queries have a registry of the same kind, GetClassPanelTridy.)
const TDruhFiltru* GetDruhFiltPanelu(const QString& kodTridy);
// Gives every data class the condition and description functions of the kind
// the filter panel would use for it, so that a search request's stored
// standard parameters filter its list. A kind whose own code is not a data
// class raises the data dictionary's error.
void PriradDruhyFiltPaneluTridam(TKDatoveTridy& tridy);
