#pragma once

#include "report/DataExport.h"

#include <QIODevice>
#include <QStringList>
#include <vector>

// A dBase IV or FoxPro 2 table: character (text, cut to 254), numeric,
// date and logical columns (FoxPro 2 writes real numbers as floats), times
// and timestamps as text. Text is in the code page 852 or 1250, named by
// the header's language driver. Nulls are blanks ("?" for logicals).
void WriteDbf(QIODevice& file, TDataSet& data, const std::vector<TExportColumn>& columns, bool foxPro,
    int codePage);
// Column names as the format takes them: upper case, letters, digits and
// "_" only, at most 10 characters, each unique.
QStringList DbfFieldNames(const std::vector<TExportColumn>& columns);
