#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The parts of a data slice definition, read from its XML text: the query,
// its named conditions and the child slices inserted for every row with the
// row fields that feed their parameters.

struct TKDefiniceFiltru {
    QString Nazev;
    QString Sql;
};

struct TKDefiniceVazby {
    QString Parametr; // the child slice's parameter
    QString Pole;     // the parent row's field that gives its value
};

struct TKDefiniceVlozeni {
    QString Nazev;
    std::vector<TKDefiniceVazby> Vazby;
};

struct TKDefiniceRezu {
    QString Nazev;
    QString Sql;
    std::vector<TKDefiniceFiltru> Filtry;
    std::vector<TKDefiniceVlozeni> Vlozeni;
};

// Parses a definition ("data_slice" with "sql", optional "filters" and
// "row_insert") with the XML parser; a text that is no definition raises
// Exception with the reason.
TKDefiniceRezu CtiDefiniciRezu(const QString& xml);

// The text of a definition file: Windows-1250 when its declaration names
// that code page, else UTF-8.
QString DekodujSouborDefinice(const QByteArray& obsah);
