#pragma once

#include "report/DataExport.h"

#include <QIODevice>
#include <QString>
#include <QVariant>
#include <vector>

// The system's own typed table file (".tdt"), UTF-8 text:
//   LUMRA-TDT 1
//   FIELDS <count>
//   <name> TAB <type letter> TAB <width> TAB <decimals>     (one line a column)
//   ROWS
//   <value> TAB <value> ...                                  (one line a row)
// Type letters: S text, M long text, I integer, R real, C money, D date,
// T timestamp, H time, B boolean. Values: numbers with a point, dates
// yyyy-MM-dd, timestamps yyyy-MM-ddTHH:mm:ss.zzz, times HH:mm:ss.zzz,
// booleans 1 or 0; \N is null; a backslash, tab, line feed and carriage
// return in a value are written \\, \t, \n and \r.
struct TTdtColumn {
    QString Name;
    TExportType Type = TExportType::Text;
    int Width = 0;
    int Decimals = 0;
};

struct TTdtTable {
    std::vector<TTdtColumn> Columns;
    std::vector<std::vector<QVariant>> Rows; // null: an invalid QVariant
};

void WriteTdt(QIODevice& file, TDataSet& data, const std::vector<TExportColumn>& columns);
// Reads a whole file; a damaged one raises Exception naming its line in Czech.
TTdtTable ReadTdt(QIODevice& file);
