#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <functional>

class TKSQLConnection;

// The column names of a tree table: parent id, own id, caption, node type
// (its image), id of the second table, folder flag and order. Without a
// folder flag column every row may hold children.
struct TNastaveni {
    QString NazevOtec = QStringLiteral("OTEC_XXXXX");
    QString NazevSyn = QStringLiteral("ID_XXXXX");
    QString NazevNadpis = QStringLiteral("NAZEV_XXXXX");
    QString NazevTyp = QStringLiteral("TYP_XXXXX");
    QString NazevID = QStringLiteral("ID_XXXXX");
    QString NazevJeSlozka = QStringLiteral("SLOZKA_XXXXX");
    QString NazevPoradi = QStringLiteral("PORADI_XXXXX");

    bool operator==(const TNastaveni&) const = default;
};

// What a tree over one self-referencing table (or a pair joined by id)
// reads and writes. Names go into the statements quoted, ids as literals
// (numbers as they are, texts by the connection's literal conversion),
// captions, types and orders as bound values.
struct TKDefiniceStromu {
    QString TableName;
    // Empty, or the table with caption, type and folder flag by NazevID.
    QString TableName2;
    TNastaveni Nastaveni;
    // The parent id of the top level; empty: the top rows have no parent.
    QString KorenID;
    bool Retezcovy = false;
    // An extra condition of the owner on the main table.
    QString Filtr;
    // A tree of the objects of a class (and of its subclasses) in TOBJCT:
    // the class code, read with each row as TRIDA_OBJCT; the class's own
    // table, when it has one, joined by its id column.
    QString KodTridy;
    QString TabulkaTridy;
    QString NazevIdTridy;
};

// The statements of one tree definition.
class TKSqlStromu {
public:
    // literal writes a text id as an SQL literal.
    TKSqlStromu(const TKDefiniceStromu& definice, std::function<QString(const QString&)> literal);
    // Over the connection's literal conversion.
    TKSqlStromu(const TKDefiniceStromu& definice, TKSQLConnection& session);

    // " and ( " + Filtr + " )", empty without a filter.
    QString FiltrFin() const;
    // The id as an SQL value; a numeric tree refuses what is no number.
    QString Hodnota(const QString& id) const;
    // "= v(parent)", or "IS NULL" for the top level without a root id.
    QString JeOtec(const QString& idOtce) const;

    // Own id, caption, type, folder flag and order of the parent's children.
    QString Uroven(const QString& idOtce) const;
    // The children of the parent that have children.
    QString Rozbalitelne(const QString& idOtce) const;
    // SET :Result = the greatest order among the parent's children (but
    // the given one).
    QString MaxPoradi(const QString& idOtce, const QString& krome = QString()) const;
    // Inputs Nadpis, Typ, JeSlozka, Poradi.
    QString Vloz(const QString& idOtce, const QString& id) const;
    // Inputs Poradi, Typ, JeSlozka.
    QString Prepoj(const QString& idOtce, const QString& id) const;
    // Input Nadpis.
    QString Prejmenuj(const QString& idOtce, const QString& id) const;
    // Closes the row's gap in the order of its siblings.
    QString ZavriMezeru(const QString& idOtce, const QString& id) const;
    QString Smaz(const QString& idOtce, const QString& id) const;
    // Input Poradi.
    QString Presun(const QString& idStareho, const QString& idNoveho, const QString& id) const;
    // SET :Result = 1 when the row hangs under the parent.
    QString JePod(const QString& idOtce, const QString& id) const;
    // Own id and order of the row and its siblings on one side (nahoru:
    // those before it), nearest first.
    QString Sourozenci(const QString& idOtce, const QString& id, bool nahoru) const;
    // Input Poradi.
    QString NastavPoradi(const QString& id) const;
    // The row's parent id (a text).
    QString Rodic(const QString& id) const;
    // Parent and own id of every row, by parent and order.
    QString VsechnaPoradi() const;
    // A new object's row in TOBJCT, the id bound: its folder flag (the
    // flag column of the settings) and its type, the node's image.
    TKDotaz SlozkaObjektu(const QString& id) const;
    TKDotaz TypObjektu(const QString& id) const;

private:
    QString N(const QString& name) const;
    // The folder flag as a column to read.
    QString Slozka() const;
    // ", {C} AS alias" when the class has its own table.
    QString ZTabulkyTridy(const QString& alias) const;
    // The conditions of a class tree on the row of the main table under
    // the alias, with its own table under aliasC.
    QString PodminkaTridy(const QString& alias, const QString& aliasC) const;
    QString T() const { return N(FDef.TableName); }

    TKDefiniceStromu FDef;
    std::function<QString(const QString&)> FLiteral;
};

// Whether the table of the branch has the column (asked on the server).
bool ExistujeSloupec(TKSQLConnection& session, const QString& tabulka, const QString& sloupec);
