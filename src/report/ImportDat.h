#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TSQLQuovaConnection;

// The data transfer into a table: a supplier's file (text in columns,
// semicolon CSV, dBase IV or FoxPro 2 DBF, the first sheet of an XLSX book)
// read into the rows of a table by a stored description.
//
// The description is the platform's text, lines separated by CR LF:
//   * <type>"<file>" 0"<table>" 0 0""
//   * "" 0 0"<column>" <n> <width> 0 0        one line per table column
//   + <header rows> <decimal separator> 34 <code page> 1 0"",""
// <n> is the column's position in the file (0: not read, the column stays
// empty), <width> its width in characters in a text in columns (0 for all:
// the columns begin where the names of the first header line begin), the
// decimal separator its character code (44 comma, 46 point) and the code
// page 1 Windows-1250, 2 CP852, 3 Kamenický, 0 UTF-8. A double quote of the
// file's path is doubled.
enum class TTypImportu { Text = 2, Csv = 3, DBase4 = 4, FoxPro2 = 5, Xlsx = 6 };

enum class TKodovaniImportu { Utf8 = 0, Windows1250 = 1, Cp852 = 2, Kamenicky = 3 };

struct TSloupecImportu {
    QString Nazev;
    int Pozice = 0;
    int Sirka = 0;
};

struct TPopisImportu {
    TTypImportu Typ = TTypImportu::Csv;
    QString Soubor;
    QString Tabulka;
    std::vector<TSloupecImportu> Sloupce;
    int RadkuHlavicky = 1;
    QChar DesetinnyOddelovac = u',';
    TKodovaniImportu Kodovani = TKodovaniImportu::Windows1250;
};

// The description of the table's columns, each read from its own position.
TPopisImportu NovyPopisImportu(TTypImportu typ, const QString& soubor, const QString& tabulka,
    const QStringList& sloupce);
QString TextPopisuImportu(const TPopisImportu& popis);
// Raises Exception (in Czech) when the text is no such description.
TPopisImportu CtiPopisImportu(const QString& nazev, const QString& text);

// The file type of an open dialog's filter (1 text, 2 CSV, 3 dBase IV,
// 4 FoxPro 2, 5 XLSX, 6 all files: by the name's extension); 0 for none.
int TypSouboruImportu(int filtr, const QString& soubor);
// The open dialog's filters in the order of those numbers.
QStringList FiltrySouboruImportu();

// A data row of the file: where it is ("řádek 5", "záznam 3", "řádek 4
// listu") and its cells, one per column of the description, null for a
// column not read and for an empty cell.
struct TRadekImportu {
    QString Misto;
    QStringList Hodnoty;
};

// The file's data rows (the header rows left out). Raises Exception naming
// the line, record or cell of a short line or a broken file, or the file
// that cannot be read.
std::vector<TRadekImportu> CtiSouborImportu(const TPopisImportu& popis, const QString& soubor);

// Replaces the rows of the description's table by the file's, in one
// transaction: numbers read with the description's decimal separator, a
// value the column cannot take refused with its line and column; any
// failure leaves the table as it was. Returns the number of rows.
int NactiImport(TSQLQuovaConnection& spojeni, const TPopisImportu& popis, const QString& soubor);
