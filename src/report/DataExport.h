#pragma once

#include "platform/data/DB.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <vector>

class TDataSet;
class TField;

// The file formats of Data_export, numbered as its callers number them.
enum class TExportFormat { Tdt = 0, FixedText = 1, Csv = 2, DBase4 = 3, FoxPro2 = 4 };

// The kinds of exported values.
enum class TExportType { Text, Memo, Integer, Real, Money, Date, DateTime, Time, Boolean };

// A column of an export: the field, its name and kind, and its width in
// characters (digits for numbers) with the decimals of numbers.
struct TExportColumn {
    TField* Field = nullptr;
    QString Name;
    TExportType Type = TExportType::Text;
    int Width = 0;
    int Decimals = 0;
};

// The data fields of the dataset (calculated and lookup ones left out) as columns.
std::vector<TExportColumn> ExportColumns(const TDataSet& data);
TExportType ExportTypeOf(TFieldType type);

// Writes the dataset's rows, from the first, to the file in the format;
// codePage (852 or 1250) is the dBase formats' text. The file goes exactly
// where the caller names it; a failure raises Exception in Czech, and a
// half-written file is removed. Titles, when given, head the columns of
// the text formats (semicolons and columns: files for people) in place of
// the field names, in the columns' order; the typed table and dBase keep
// the names their readers need.
void ExportDataSet(TDataSet* data, const QString& path, TExportFormat format, int codePage,
    const QStringList& titles = {});

// A value as the text formats write it (Czech numbers and dates) into text,
// which it replaces; empty for null. Numbers, texts, dates and moments are
// read from the row as the dataset holds them, without the conversions a
// field makes for any caller: a field's date or moment asks the system's
// time zone every time, far more than all the rest of an export.
void ExportText(const TExportColumn& column, QString& text);
// The date and time of a moment column (Date, DateTime, Time) as the row
// holds it; false for null. A value of another kind goes through the field.
bool ExportMoment(const TExportColumn& column, QDate& date, QTime& time);
