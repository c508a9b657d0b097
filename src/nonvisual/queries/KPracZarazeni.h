#pragma once

#include <QString>

// The work positions of a person in an organisation (TVAOPX), as the
// linked contacts list shows and edits them; the server checks what is
// written (the relation's type, a named position, the dates' order) and
// who may write it (the relation's policies).

// The positions of the relation bound as :IdVazby, editable in place.
QString PrikazPracZarazeni();
// The linked contacts whose relation has a position (the list's ID_VAZBY).
QString PodminkaJenZarazeni();
