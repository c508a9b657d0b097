#pragma once

#include <QList>
#include <QString>

class TDataSet;

// One condition of a column filter: the column's field, the comparison
// (=, <>, <, <=, >, >=, LIKE, IS NULL, IS NOT NULL) and the value the user
// typed; joined to the conditions before it by AND, or by OR.
struct TKPodminkaSloupce {
    QString Pole;
    QString Operator;
    QString Hodnota;
    bool Nebo = false;
};

// The server's condition of column filters over the dataset's fields: a
// list's condition takes no bound values, so every condition is the field's
// name (a field the dataset has), the comparison and the value as a literal
// (a number checked as a number, a date as a date literal, a text quoted),
// joined by " AND " and " OR ". Raises with a message for the user on a
// field the dataset lacks, a comparison not offered or a value that is not
// of the field's type.
QString SestavFiltrSloupcu(const TDataSet& dataSet, const QList<TKPodminkaSloupce>& podminky);
