#pragma once

#include "platform/Exception.h"

#include <QString>
#include <functional>

class TSQLQuovaConnection;

// A write that a print's read-only transaction refused; its message names
// the stored report, filter or view that tried it.
class EPrintWrite : public Exception {
public:
    using Exception::Exception;
};

// Runs the reads of a print (read, which opens its rows or evaluates its
// values). Their statements (a stored report's query with its filter and
// sort, a view's stored query and server expressions, the defaults of a
// report's parameters) are written by those who configure reports and run
// on the login of whoever prints, with his rights: read runs them in a
// read-only transaction of the connection, so nothing they call may write
// (a definer routine neither), and commits it when it is done. The cursors
// opened there keep the rows that transaction computed (the server makes
// the rest of them at the commit, still inside it), so the dialogs, the
// preview and the printer that follow only read what is kept, and the
// connection's other work runs outside the print's transaction as before.
// Inside a read-only transaction read joins it; inside another one the
// print is refused. A refused write rolls back and raises EPrintWrite with
// the text of refused; any other failure rolls back and goes on. Without a
// login read just runs.
void ReadAsPrint(TSQLQuovaConnection* connection, const std::function<void()>& read,
                 const std::function<QString()>& refused);
