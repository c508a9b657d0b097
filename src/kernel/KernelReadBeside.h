#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// The rows of a query read whole, as the server writes them in text: the
// columns by the names the server gives them, a null as no value.
struct TRowsBeside {
    QStringList Columns;
    std::vector<std::vector<std::optional<QString>>> Rows;
};

// A query read on a connection of the login's own, made in a thread while
// the login's connection goes on with other work. The new connection logs in
// as the login does, so the tables' read policies give it the rows they give
// the login; it does not see the login's session variables nor its open
// transaction.
class TReadBeside;

// Starts the read of a dialect query of one statement without host variables
// (translated here, on the caller's thread). Null, with the handle's error
// set, when the text is no such query.
std::shared_ptr<TReadBeside> cd_Read_beside(cdp_t cdp, const QString& text);
// Waits for the read: its rows, or none when the connection or the query
// failed (the caller then reads on the login's connection, which reports
// the failure as usual).
std::optional<TRowsBeside> cd_Read_beside_rows(TReadBeside& read);
