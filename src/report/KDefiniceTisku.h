#pragma once

#include <QString>

class TKSQLConnection;

// The report manager's rules over TDEFPR and the tables beside it (filters
// TDEFPF, sorts TDEFPS, sub-reports TDEFPD): the statements of its lists,
// the names of the stored queries and views it makes, and its writes. Every
// value travels bound; the server lets only those who configure reports
// write (Je_Admin_Tisku).

// Definition kinds of TYP_DEFPR.
enum TTypDefinice : int { tdp_Slozka = 1, tdp_Dotaz = 2, tdp_Prehled = 3, tdp_Doklad = 4 };

// The list of definitions: itemTyp 3 overviews, 4 documents, anything else
// queries, overviews and documents; of the class and the classes above it
// when a class code is given.
QString SestavSelect(int itemTyp, const QString& kodTridy);

// The statements of the manager's datasets, with their parameters (an
// empty ParNazev takes every row).
extern const QString SqlDefiniceDetail; // :ID
extern const QString SqlFiltryDotazu;   // :NM, :ParNazev
extern const QString SqlSortyDotazu;    // :NM, :ParNazev
extern const QString SqlPodsestavy;     // :ID, :ParNazev

// The stored query and view of a definition made in the manager.
QString NazevDotazuDefinice(const QString& idDefpr);
QString NazevPohleduDefinice(const QString& idDefpr);

// The query and view of a definition's sub-report of the number: the
// query's name, "_" and the number; the view "P" in place of the query's
// first letter, at most 50 characters.
struct TNazvyPodsestavy {
    QString Dotaz;
    QString Pohled;
};
TNazvyPodsestavy NazvyPodsestavy(const QString& nazevDotazu, int cislo);

// Whether a stored filter asks for values before it is used: one of its
// rows has the value "?" (or "\"?\"").
bool FiltrMaParametr(const QString& definice);

// A definition the manager shows and edits.
struct TDefiniceTisku {
    QString Id;
    QString KodTridy;
    QString Nazev;
    int Typ = 0;
    bool Orig = false;
    QString Dotaz;
    QString Pohled;
    QString Popis;
    QString Otec;
    int PocetPodsestav = 0;
    bool Existuje() const { return !Id.isEmpty(); }
};

// The row of the id; an empty definition (Typ 0, not original) without one.
TDefiniceTisku NactiDefiniciTisku(TKSQLConnection& session, const QString& idDefpr);
// A new id for a definition of the manager.
QString NoveIdDefinice(TKSQLConnection& session);
// A new row (not original) under the parent node, or the row's name,
// description, query and view written back. Raises in Czech when the
// server leaves the row unchanged (a user who does not configure reports).
void VlozDefiniciTisku(TKSQLConnection& session, const TDefiniceTisku& definice);
void UlozDefiniciTisku(TKSQLConnection& session, const TDefiniceTisku& definice);

// A filter or sort of a stored query: new, or the one of puvodniNazev
// renamed and rewritten; deleted by name.
void UlozFiltrDotazu(TKSQLConnection& session, const QString& dotaz, const QString& puvodniNazev, const QString& nazev,
                     const QString& definice);
void SmazFiltrDotazu(TKSQLConnection& session, const QString& dotaz, const QString& nazev);
void UlozSortDotazu(TKSQLConnection& session, const QString& dotaz, const QString& puvodniNazev, const QString& nazev,
                    const QString& definice);
void SmazSortDotazu(TKSQLConnection& session, const QString& dotaz, const QString& nazev);

// A new sub-report of the definition: its count goes up by one and the
// row is written with the names of NazvyPodsestavy. The names.
TNazvyPodsestavy VlozPodsestavu(TKSQLConnection& session, const QString& idDefpr, const QString& nazev);
void PrejmenujPodsestavu(TKSQLConnection& session, const QString& idDefpr, const QString& dotaz, const QString& nazev);
void SmazPodsestavu(TKSQLConnection& session, const QString& idDefpr, const QString& dotaz);

// The class's default report (a document report of the class).
void NastavVychoziSestavu(TKSQLConnection& session, const QString& kodTridy, const QString& idDefpr);

// Category numbers of the object table the manager writes.
constexpr int KategorieDotazu = 27;
constexpr int KategoriePohledu = 3;
// A stored report query or print view: made when missing, its text written
// (a null text only makes a missing one).
void UlozObjektSestavy(TKSQLConnection& session, const QString& nazev, int kategorie, const QString& definice);
// The text of the stored query or print view; empty when there is none.
QString TextObjektuSestavy(TKSQLConnection& session, const QString& nazev, int kategorie);
// What a report's query name reads from: a stored query of the object
// table as a derived table under its name, else the server's table or view.
QString ZdrojDotazuSestavy(TKSQLConnection& session, const QString& nazev);
