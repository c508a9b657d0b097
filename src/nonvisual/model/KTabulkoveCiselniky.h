#pragma once

#include "nonvisual/framework/KCteni.h"

#include <QString>
#include <vector>

class TKSQLConnection;

// The code lists kept in tables of their own (number series, languages,
// price groups, cost centres): a caption, the statement of their codes and
// names (a fixed text per table, so no table name reaches the server from
// outside) and the code column.
struct TKTabulkovyCiselnik {
    const char* Tabulka;
    const char* Nazev;
    const char* Select;
    const char* SloupecKodu;
};

// The code list of the table (in any case); null for a table that is none.
const TKTabulkovyCiselnik* DejTabulkovyCiselnik(const QString& tabulka);
// The codes and names of the code list.
std::vector<TKKodNazev> NactiTabulkovyCiselnik(TKSQLConnection& session, const TKTabulkovyCiselnik& ciselnik);
// "SET :Result = EXISTS(...)": whether the code list holds the code, bound.
TKDotaz DotazKoduCiselniku(const TKTabulkovyCiselnik& ciselnik, const QString& kod);
bool JeKodCiselniku(TKSQLConnection& session, const TKTabulkovyCiselnik& ciselnik, const QString& kod);

// The hexadecimal Windows language identifier (HEX_CODE_LANGS) of a
// language code of TLANGS; empty for none.
QString HexKodJazyka(TKSQLConnection& session, const QString& kodJazyka);
