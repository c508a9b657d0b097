#pragma once

#include <QByteArray>
#include <QString>

// How characters above 127 reach a data slice package: as they are in
// Windows-1250, as UTF-8, or as decimal character references in ASCII.
enum class DataSliceOutputCode { enc1250, encUTF8, encHTML };

// Text of a package: markup characters escaped, the null character dropped.
QString EscapujXml(const QString& text);

// The package text with every character that the encoding cannot carry
// written as a decimal character reference, so that nothing is lost.
QString NahradNezobrazitelne(const QString& text, DataSliceOutputCode kodovani);
// The bytes of a package text made by NahradNezobrazitelne.
QByteArray ZakodujBalicek(const QString& text, DataSliceOutputCode kodovani);
// The encoding that the package's declaration names.
QString NazevKodovani(DataSliceOutputCode kodovani);

// A slice name is a file name in the definition folder: letters, digits
// and "_" only, so that it can never leave the folder.
bool JePlatnyNazevRezu(const QString& nazev);

// An order value replaces "@PAR_ORDER" in a slice's query. It is taken only
// as a list of items "column [ASC|DESC]" whose column is a name the query
// uses (optionally qualified) or a column number, so it cannot change what
// the query does beyond the order of its rows.
bool JePlatneRazeni(const QString& hodnota, const QString& sql);
