#pragma once

#include "nonvisual/queries/KSlozkyStromu.h"

#include <QString>
#include <vector>

class TKSQLConnection;

// The statements of the multi-folder tree: folder objects of a folder class
// joined to the class's table, a user's personal root folder (type 104) and
// the shared folders of the groups the user belongs to (type 108, owned by
// the group, membership by relation role 140). Names of tables come from
// the data dictionary and go in quoted; ids are bound.

inline constexpr int TypOsobnihoKorene = 104;
inline constexpr int TypSkupinoveSlozky = 108;

// One folder row as the tree shows it.
struct TKRadekMultiSlozky {
    QString Id;
    QString Trida;
    QString Nazev;
    int Typ = 0;
    bool JeSlozka = false;
    int Poradi = 0;
    qint64 IdOwnUsr = 0;
    // Objects hang under it.
    bool JeOtec = false;
};

// The table a folder class's folders are joined to: the class's own table,
// else the nearest one of its chain below TOBJCT; empty for none.
QString TabulkaSlozekTridy(const QString& vlastniTabulka, const QStringList& tabulky);

// "SET :Result = (...)": the user's personal root folder of the class.
TKDotazSlozek DotazOsobnihoKorene(const QString& kodTridy, const QString& idUzivatele);
// "SET :Result = Exists(...)": whether folders of the table hang under the id.
TKDotazSlozek DotazMaSlozky(const QString& tabulka, const QString& idOtce);
// The folders of the table under the parent, by their order: in shared mode
// only the group folders of the user's groups, otherwise all but group
// folders.
TKDotazSlozek DotazPotomkuSlozky(const QString& tabulka, const QString& idOtce, bool sdilene,
                                 const QString& idUzivatele);

std::vector<TKRadekMultiSlozky> NactiMultiSlozky(TKSQLConnection& session, const TKDotazSlozek& dotaz);

// "SET :Result = CREATE_OBJCT(...)": a new folder of the class under the
// parent, owned by the owner (a user or a group).
TKDotazSlozek DotazNoveMultiSlozky(const QString& kodTridy, const QString& nazev, qint64 idOwnUsr,
                                   const QString& idOtce);
// The new folder's ID; 0 when the server made none.
qint64 VytvorMultiSlozku(TKSQLConnection& session, const QString& kodTridy, const QString& nazev, qint64 idOwnUsr,
                         const QString& idOtce);
// Renumbers the folders of the class under the parent 1, 2, 3 ... by their
// order so far, and as many levels below them as hloubka says.
void PrecislujPodslozky(TKSQLConnection& session, const QString& idOtce, const QString& kodTridy, int hloubka);
// The folder's name, as the user typed it; a folder the server left as it
// was raises.
void PrejmenujMultiSlozku(TKSQLConnection& session, const QString& id, const QString& nazev);
