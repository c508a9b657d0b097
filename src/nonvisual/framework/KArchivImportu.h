#pragma once

#include <QString>

class TKBaseUser;

// Moves an imported file into the folder "Archiv" beside it (made when
// missing), under its own name made free by DejVolneJmenoSouboru. A folder
// that cannot be made or a file that cannot be moved is told to the user
// (when given) and answers false; the file then stays where it was.
bool ArchivujImportovanySoubor(const QString& soubor, TKBaseUser* uzivatel);
