#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

struct pg_result;

// The rows of a query read whole, as the server writes them in text: the
// columns by the names the server gives them, a null as no value. The
// values stay as libpq received them until one is asked for (the start's
// fields are some 80,000 values, most of them read as a number, a logical
// or not at all); the rows may be read on any thread.
class TRowsBeside {
public:
    explicit TRowsBeside(std::shared_ptr<pg_result> result);

    const QStringList& Columns() const { return FColumns; }
    size_t Count() const;
    bool IsNull(size_t row, int column) const;
    // Empty for a null.
    QString Text(size_t row, int column) const;
    std::optional<QString> Value(size_t row, int column) const;
    // Whether the value is the server's text of true ("t").
    bool IsTrue(size_t row, int column) const;

private:
    std::shared_ptr<pg_result> FResult;
    QStringList FColumns;
};

// Queries read in their order on one connection of the login's own, made in
// a thread while the login's connection goes on with other work. The new connection logs in
// as the login does, so the tables' read policies give it the rows they give
// the login; it does not see the login's session variables nor its open
// transaction.
class TReadBeside;

// Starts the reads of dialect queries, each of one statement without host
// variables (translated here, on the caller's thread), one after another on
// one connection: one login, one server process. Null, with the handle's
// error set, when a text is no such query.
std::shared_ptr<TReadBeside> cd_Read_beside(cdp_t cdp, const QStringList& texts);
// Waits for the read of the text at the index (in the order given; the
// reads before it are done, the later ones may still run): its rows, or
// none when the connection or that query failed (the caller then reads on
// the login's connection, which reports the failure as usual). Each
// query's rows are given once; asked again, none.
std::optional<TRowsBeside> cd_Read_beside_rows(TReadBeside& read, int index);
