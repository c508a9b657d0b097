#pragma once

#include <QString>
#include <vector>

// The searches of the object edits: objects by a column's value, and the
// incremental search by the beginning of the name. Values are bound.

// One row of the object table found by an object edit.
struct TKNalezObjektu {
    QString Id;
    QString Trida;
    QString Nazev;
    QString Cislo;
};

// The objects whose column equals the value, bound as a host variable:
// by "ID_OBJCT", "CISLO_OBJCT" or "VARS_PARDO" (the variable symbol of a
// payment document), in the order of their ids.
std::vector<TKNalezObjektu> NajdiObjektyPodle(const QString& sloupec, const QString& hodnota);
// The statement of that search.
QString PrikazObjektuPodle(const QString& sloupec);

// Matches of an incremental search: none above this many.
constexpr int MaxNalezuZacatku = 20;

// The statement of the incremental search: the objects whose name begins
// with the typed text and whose class begins with the class code, the
// extra condition of the form's filter joined with "and", ordered by name.
// "Begins with" is a range between the bound text (:<Od, :<Trida) and its
// upper bound (:<Do, :<TridaDo): in the database's code-point collation
// (C.UTF-8) that is exact, the name index serves it and the planner can
// estimate it, which it cannot for the dialect's ".=" function.
QString PrikazHledaniPodleZacatku(const QString& podminka);
// The upper bound of the names that begin with the text; empty for an
// empty text.
QString HorniMezZacatku(const QString& text);
