#pragma once

#include "report/DataExport.h"

#include <QIODevice>
#include <vector>

// Text in columns: a line of names, then one line per row, each column as
// wide as its width (numbers right-aligned, longer values cut), one blank
// between columns. UTF-8 with its byte order mark, CR LF line ends.
void WriteFixedText(QIODevice& file, TDataSet& data, const std::vector<TExportColumn>& columns);
// Semicolon-separated text: a line of names, then one line per row; a value
// holding a semicolon, quote, line break or edge blank is quoted, its
// quotes doubled. A text that a spreadsheet would take for a formula
// (beginning with =, +, -, @, a tab or a carriage return) gets a leading
// apostrophe and quotes; numbers, and a text that is a negative number,
// stay as they are. UTF-8 with its byte order mark, CR LF line ends.
void WriteCsv(QIODevice& file, TDataSet& data, const std::vector<TExportColumn>& columns);
// One value of a CSV line appended to it; number: a value of a number column.
void AppendCsvValue(QString& line, const QString& text, bool number = false);
