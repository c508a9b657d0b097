#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <QtGlobal>

class ELumraSQLException;
class TKSQLConnection;

// What the complex report of a database exception asks the server, without
// a window: the objects its texts name and the records behind a violated
// reference.

// An object or a relation that an exception's text names.
struct TKOdkazObjektu {
    enum TDruh { Zadny = 0, Objekt = 1, Vazba = 2 };
    qint64 Id = 0;
    TDruh Druh = Zadny;
};

// A positive number is an object's ID, else a relation's, else nothing; a
// data-dictionary component's technical name leads to the one object of
// that name (case aside). A failed look-up names nothing.
TKOdkazObjektu UrciOdkaz(TKSQLConnection& session, const QString& text);

// The rows that break a referential integrity, as far as the dictionary
// declares the constraint of a single column.
struct TKAnalyzaRI {
    // The referring column, the table's five-letter suffix, whether the
    // table is a data-class table ("DT") and the key value.
    QString Sloupec;
    QString Pripona;
    bool JeDT = false;
    QString Klic;
    // The constraint's identifying select, for a table of another kind.
    QString Select;
    int Pocet = 0;

    bool Platna() const { return !Sloupec.isEmpty(); }
    // The count of the colliding records and the list of them; the key is
    // the host variable DuplKey.
    QString SqlPoctu() const;
    QString SqlZaznamu() const;
    TKSQLArgs Argumenty() const;
};

// The analysis of an exception of a violated reference (QV8/175): the
// constraint is the exception's value, the key that of its context.
// A constraint of several columns, an unknown one or a column that is no
// plain name give an empty analysis; a failing count is told as a warning
// and counts 0.
TKAnalyzaRI AnalyzaRI(TKSQLConnection& session, ELumraSQLException& e);

// "kve_0" ... "kve_Kriticka".
QString KodVaznosti(int vaznost);
// The text that goes to support: the full report and the heading of the
// user's description.
QString PripravReport(ELumraSQLException& e);
