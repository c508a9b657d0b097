#pragma once

#include <QString>

class TDataSet;
class TField;
class TKSQLConnection;

// The parts of one postal address in a row: state, postcode, place, region
// and district columns.
struct TKSloupceAdresy {
    const char* Stat;
    const char* Psc;
    const char* Misto;
    const char* Kraj;
    const char* Okres;
};

// How the parts of an address being edited follow each other: a new state
// clears postcode, region and district; a new region clears the district;
// a new postcode brings its region and district when exactly one register
// row has it (else both are cleared). False when the field is none of the
// address's.
bool ZmenaPoleAdresy(TDataSet& data, const TKSloupceAdresy& sloupce, const TField& pole, TKSQLConnection& session);
// The place of the first postcode that begins with the typed text; the
// place stays when none does.
void MistoZPsc(TDataSet& data, const TKSloupceAdresy& sloupce, const QString& text, TKSQLConnection& session);
// Writes the value into the column when it differs (an empty one clears it).
void NastavSloupec(TDataSet& data, const char* sloupec, const QString& hodnota);
