#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TDataSet;
class TSQLQuovaConnection;
class TSQLQuovaDataSet;

// The rows a view prints: the handed dataset's rows, read through its
// window, or without one the rows of the view's stored query, or none.
// Server expressions are then added as columns of one statement over the
// rows' query (its conditions, order and parameters), so the server
// evaluates them with the rows, never once per row and item; without rows
// that statement evaluates them once.
class TPrintRows {
public:
    TPrintRows(TDataSet* data, TSQLQuovaConnection* connection, const QString& storedQuery);
    ~TPrintRows();
    TPrintRows(const TPrintRows&) = delete;
    TPrintRows& operator=(const TPrintRows&) = delete;

    // Reads the rows with the expressions as the fields ExpressionField(i).
    void Evaluate(const QStringList& expressions);

    // The dataset to read, open; null when nothing is read.
    TDataSet* DataSet() const { return FRead; }
    // Whether its rows are detail rows (not the one row of the expressions alone).
    bool HasDetailRows() const { return FDetail; }

    static QString ExpressionField(int index);
    // The statement that evaluates the expressions over a query's rows
    // (none: once, without rows).
    static QString ExpressionSelect(const QString& rows, const QStringList& expressions);

private:
    TSQLQuovaDataSet& OpenOwn(std::unique_ptr<TSQLQuovaDataSet>& own, const QString& text);

    TSQLQuovaConnection* FConnection;
    std::unique_ptr<TSQLQuovaDataSet> FStored;
    std::unique_ptr<TSQLQuovaDataSet> FEvaluated;
    TDataSet* FRead = nullptr;
    bool FDetail = true;
};
