#pragma once

#include "dbkit/TSQLQuovaDataSet.h"

#include <QChar>
#include <QString>
#include <exception>
#include <memory>

class TDataSet;
class TKSQLConnection;
class TComponent;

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

// Tells the session's user about a failure that a load survives (the load
// goes on with what it has): an error message with the routine's name and
// the exception's full text. Nothing without a user.
void OhlasChybuNacitani(TKSQLConnection* session, const std::exception& e, const QString& rutina);

// An internal message of a routine, sent to the main window when the
// program has one (the internal-error dialog); nothing otherwise.
void HlasInterniZpravu(TComponent* component, const QString& rutina, const QString& text, quint8 vaznost);
