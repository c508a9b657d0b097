#pragma once

#include "dbkit/TSQLQuovaDataSet.h"

#include <QChar>
#include <QString>
#include <memory>

class TDataSet;
class TKSQLConnection;

// One statement read by the models' loads: a dataset of the session (its
// own, or the session's scratch dataset when given), open on the
// statement, closed whatever happens while it is read.
class TKCteni {
public:
    TKCteni(TKSQLConnection* session, const QString& sql);
    TKCteni(TSQLQuovaDataSet& scratch, const QString& sql);
    ~TKCteni();
    TKCteni(const TKCteni&) = delete;
    TKCteni& operator=(const TKCteni&) = delete;

    TSQLQuovaDataSet& Data() { return *FData; }

private:
    std::unique_ptr<TSQLQuovaDataSet> FVlastni;
    TSQLQuovaDataSet* FData;
};

// Columns of the current row by name.
QString SloupecText(const TDataSet& data, const char* sloupec);
int SloupecInt(const TDataSet& data, const char* sloupec);
bool SloupecBool(const TDataSet& data, const char* sloupec);
// The first character; the null character for an empty or null column.
QChar SloupecZnak(const TDataSet& data, const char* sloupec);
