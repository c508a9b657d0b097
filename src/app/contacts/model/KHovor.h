#pragma once

#include <QDateTime>
#include <QStringList>
#include <utility>

class TKSQLConnection;

// What the call viewer reads of the server besides its query.
namespace KHovor {

// The kinds of call but the undetermined "XX", each "description|code".
QStringList TypyHovoru(TKSQLConnection& session);
// The window of a planned call: the start and the limit end of its stage
// relation.
std::pair<QDateTime, QDateTime> OknoEtapy(TKSQLConnection& session, qint64 idVazby);

} // namespace KHovor
