#pragma once

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KSQLArgs.h"

#include <QString>
#include <memory>
#include <vector>

class TKSQLConnection;

// The statement's input host variables as the dataset's parameters.
void NastavParametry(TSQLQuovaDataSet& data, const TKSQLArgs& args);

// One statement read row by row: a dataset of the session (its own, or the
// session's scratch dataset when given), open on the statement with its
// input host variables bound, closed whatever happens while it is read. Its
// rows are read to their end, so the statement is planned for all of them,
// not for a list's first window.
class TKCteni {
public:
    TKCteni(TKSQLConnection* session, const QString& sql, const TKSQLArgs& args = {});
    TKCteni(TSQLQuovaDataSet& scratch, const QString& sql, const TKSQLArgs& args = {});
    ~TKCteni();
    TKCteni(const TKCteni&) = delete;
    TKCteni& operator=(const TKCteni&) = delete;

    TSQLQuovaDataSet& Data() { return *FData; }

private:
    void Otevri(const QString& sql, const TKSQLArgs& args);

    std::unique_ptr<TSQLQuovaDataSet> FVlastni;
    TSQLQuovaDataSet* FData;
    bool FVsechnyRadkyPred; // the scratch dataset's own planning, given back
};

// The first column of the statement's first row, whole: a single value of
// the session (DejSQLStr) is cut at 255 characters, which a stored text (a
// command, a definition, a style sheet) may pass. Empty without a row and
// for NULL.
QString PrvniText(TKSQLConnection* session, const QString& sql, const TKSQLArgs& args = {});

// A code (or an ID) and its name, as a list of choices shows them.
struct TKKodNazev {
    QString Kod;
    QString Nazev;
    bool operator==(const TKKodNazev&) const = default;
};
// The first two columns of the statement's rows, in its order.
std::vector<TKKodNazev> NactiKodyANazvy(TKSQLConnection& session, const TKDotaz& dotaz);
