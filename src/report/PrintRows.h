#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TDataSet;
class TField;
class TParams;
class TSQLQuovaConnection;
class TSQLQuovaDataSet;

// The rows a view prints: the handed dataset's rows, read through its
// window, or without one the rows of the view's stored query, or none.
// Server expressions that read the row are then added as columns of one
// statement over the rows' query (its conditions, order and parameters), so
// the server evaluates them with the rows, never once per row and item;
// those that read nothing of the row (the firm's name of a report header)
// are evaluated once by a statement of their own, and so are all of them
// without rows. Whatever the print runs on the server runs as a print
// (ReadAsPrint): in a read-only transaction, its rows kept.
class TPrintRows {
public:
    using TExpressionsOf = std::function<QStringList(const QStringList& fields)>;

    TPrintRows(TDataSet* data, TSQLQuovaConnection* connection, const QString& storedQuery);
    ~TPrintRows();
    TPrintRows(const TPrintRows&) = delete;
    TPrintRows& operator=(const TPrintRows&) = delete;

    // Opens the rows and reads them with the server expressions that
    // expressionsOf gives for their fields, as the fields ExpressionField(i);
    // a refused write raises EPrintWrite with the text of refused.
    void Open(const TExpressionsOf& expressionsOf, const std::function<QString()>& refused);

    // The dataset to read, open; null when nothing is read.
    TDataSet* DataSet() const { return FRead; }
    // A field of the rows, or of an expression evaluated once (Constant);
    // null when neither has it.
    TField* FindField(const QString& name) const;
    bool Constant(const TField* field) const;
    // Whether its rows are detail rows (not the one row of the expressions alone).
    bool HasDetailRows() const { return FDetail; }

    static QString ExpressionField(int index);
    // The statement that evaluates the expressions over a query's rows
    // (none: once, without rows).
    static QString ExpressionSelect(const QString& rows, const QStringList& expressions);

private:
    QStringList FieldNames() const;
    void Evaluate(const QStringList& expressions);
    TSQLQuovaDataSet& OpenOwn(std::unique_ptr<TSQLQuovaDataSet>& own, const QString& text, const TParams* params);

    TSQLQuovaConnection* FConnection;
    QString FStoredQuery;
    std::unique_ptr<TSQLQuovaDataSet> FStored;
    std::unique_ptr<TSQLQuovaDataSet> FEvaluated;
    std::unique_ptr<TSQLQuovaDataSet> FOnce;
    TDataSet* FRead = nullptr;
    bool FDetail = true;
};
