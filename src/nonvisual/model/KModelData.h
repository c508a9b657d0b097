#pragma once

#include "nonvisual/framework/KCteni.h"
#include "platform/DateUtils.h"

#include <QChar>
#include <QString>
#include <QStringList>

class TDataSet;
class TKSQLConnection;

// Columns of the current row by name.
QString SloupecText(const TDataSet& data, const char* sloupec);
int SloupecInt(const TDataSet& data, const char* sloupec);
bool SloupecBool(const TDataSet& data, const char* sloupec);
// The moment of a date or timestamp column; 0 for null.
TDateTime SloupecDatum(const TDataSet& data, const char* sloupec);
// The first character; the null character for an empty or null column.
QChar SloupecZnak(const TDataSet& data, const char* sloupec);

// Single values of several expressions (of the dialect, nothing spliced from
// outside) in one round trip, as texts in their order; a null reads empty.
QStringList DejHodnoty(TKSQLConnection& session, const QStringList& vyrazy);
