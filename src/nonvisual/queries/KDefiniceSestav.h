#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <optional>

class TKSQLConnection;

// The report definitions (TDEFPR) as the print windows read and write
// them: a definition's name and filter parameters, its whole row, the
// overviews of a class, and the stored query a definition reads. Ids and
// values are bound; texts are read whole, however long.

TKDotaz DotazNazvuDefinice(const QString& idDefPr);
QString NazevDefinice(TKSQLConnection& session, const QString& idDefPr);
// The definition of the filter parameters (an ini text); empty for none.
TKDotaz DotazParametruDefinice(const QString& idDefPr);
QString ParametryDefinice(TKSQLConnection& session, const QString& idDefPr);
// Whether the definition has filter parameters at all.
TKDotaz DotazMaParametry(const QString& idDefPr);
bool MaDefiniceParametry(TKSQLConnection& session, const QString& idDefPr);

// The row of a definition the parameters window edits; an empty text of
// the query, view, parameters, right or description is no value.
struct TKRadekDefinice {
    QString Id;
    QString Nazev;
    QString Dotaz;
    QString Pohled;
    int Typ = 3;
    QString Orientace;
    // DIRECTION_DEFPR; none when the row has no output.
    std::optional<int> Vystup;
    bool Original = false;
    bool Dostupna = false;
    QString Klasifikace;
    QString Parametry;
    QString Pravo;
    QString Popis;
    // FILT_PARS_DEF_DEFPR is set (read only).
    bool MaParametry = false;
};

TKDotaz DotazRadkuDefinice(const QString& idDefPr);
// None when there is no such row.
std::optional<TKRadekDefinice> NactiRadekDefinice(TKSQLConnection& session, const QString& idDefPr);
// "UPDATE TDEFPR SET ...": every field but the id, a missing output as -1.
TKDotaz DotazUlozeniRadkuDefinice(const TKRadekDefinice& radek);
// Raises in Czech when the server leaves the row as it was: only those
// who configure reports may change it.
void UlozRadekDefinice(TKSQLConnection& session, const TKRadekDefinice& radek);

// "CALL Uloz_Dotaz_Sestavy(...)": the stored query's new text; the server
// refuses anyone who does not configure reports, and a query it lacks.
TKDotaz DotazUlozeniDotazuSestavy(const QString& jmeno, const QString& definice);
void UlozDotazSestavy(TKSQLConnection& session, const QString& jmeno, const QString& definice);

// The overviews (type 3) of a class and of the classes it begins with,
// NAZEV_DEFPR and ID_DEFPR by name; the class as the parameter KodTridy of
// a dataset.
TKDotaz DotazPrehleduTridy(const QString& kodTridy);
TKDotaz DotazMaTridaPrehledy(const QString& kodTridy);
bool MaTridaPrehledy(TKSQLConnection& session, const QString& kodTridy);
