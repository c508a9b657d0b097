#pragma once

#include "kernel/KernelReadBeside.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

class TDataSet;

// The rows of a load by column name, from either source the dictionary's
// load has: a dataset of the session, or the rows read beside it in the
// server's text (a logical column reads "t" for true). A column the rows
// lack fails as the dataset's FieldByName does.
class TKRadky {
public:
    explicit TKRadky(TDataSet& data);
    explicit TKRadky(const TRowsBeside& radky);

    bool Eof() const;
    void Next();
    QString Text(const char* sloupec) const;
    // Null reads as 0.
    int Cislo(const char* sloupec) const;
    // Null reads as false.
    bool Ano(const char* sloupec) const;
    bool JeNull(const char* sloupec) const;
    // The first character; the null character for an empty or null column.
    QChar Znak(const char* sloupec) const;

private:
    // The column read beside by its name.
    int Sloupec(const char* sloupec) const;

    TDataSet* FData = nullptr;
    const TRowsBeside* FBokem = nullptr;
    size_t FRadek = 0;
    // The columns read beside by their names in lower case, as the server
    // names unquoted columns.
    QHash<QString, int> FSloupce;
};

class TKSQLConnection;

// The rows read beside for a statement; none when it was not read beside.
using TRadkyBokem = std::function<std::optional<TRowsBeside>(const QString& select)>;

// Gives the load the statement's rows: those read beside when there are
// any, else the session's (whose failure raises as a read's does).
void NactiRadky(TKSQLConnection* session, const QString& select, const TRadkyBokem& bokem,
    const std::function<void(TKRadky&)>& nacti);
