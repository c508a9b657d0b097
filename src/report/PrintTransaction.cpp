#include "report/PrintTransaction.h"

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaConnection.h"

namespace {

// After a failure the transaction may be over already (a refused commit
// ends it): the rollback then only puts the connection's state right.
void RollBack(TSQLQuovaConnection& connection)
{
    try {
        connection.Rollback();
    } catch (const std::exception&) {
        // The failure that brought us here is the one to tell.
    }
}

} // namespace

void ReadAsPrint(TSQLQuovaConnection* connection, const std::function<void()>& read,
                 const std::function<QString()>& refused)
{
    if (!TSQLQuovaConnection::IsLoggedIn(connection) || !connection->Handle() || connection->InReadOnlyTransaction()) {
        read();
        return;
    }
    if (connection->InTransaction())
        throw Exception(QStringLiteral("Tisk nelze spustit uprostřed neukončené transakce."));
    connection->StartTransaction(true);
    try {
        read();
        connection->Commit();
    } catch (const ESQLQuovaException& e) {
        RollBack(*connection);
        if (e.ErrorNum() == KSE_READ_ONLY)
            throw EPrintWrite(refused());
        throw;
    } catch (...) {
        RollBack(*connection);
        throw;
    }
}
