#pragma once

// The plain twin of a list shown in a widget: a QTableView over a table
// model that reads the first page of a plain libpq server cursor, as text,
// painted as the widget is.
#include "BenchServer.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVariant>
#include <cstdio>
#include <string>
#include <utility>

namespace bench {

// The rows a list's first screen reads: its grid's first page.
inline constexpr int PlainPage = 64;

// The twin: a table model that reads the first 64 rows of a plain libpq
// server cursor, as text.
class TCursorModel : public QAbstractTableModel {
public:
    explicit TCursorModel(PGconn* conn) : FConn(conn) {}
    ~TCursorModel() override { Close(); }

    void Open(const char* select)
    {
        beginResetModel();
        const std::string open = std::string("BEGIN; DECLARE c SCROLL CURSOR WITH HOLD FOR ") + select
            + "; FETCH FORWARD " + std::to_string(PlainPage) + " FROM c";
        FRows = PQexec(FConn, open.c_str());
        if (PQresultStatus(FRows) != PGRES_TUPLES_OK)
            std::fprintf(stderr, "%s: %s", open.c_str(), PQerrorMessage(FConn));
        endResetModel();
    }
    void Close()
    {
        if (!FRows)
            return;
        beginResetModel();
        PQclear(std::exchange(FRows, nullptr));
        endResetModel();
        Exec(FConn, "CLOSE c; COMMIT");
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !FRows ? 0 : PQntuples(FRows);
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !FRows ? 0 : PQnfields(FRows);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return QString::fromUtf8(PQgetvalue(FRows, index.row(), index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && FRows)
            return QString::fromUtf8(PQfname(FRows, section));
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    PGconn* FConn;
    PGresult* FRows = nullptr;
};

} // namespace bench
