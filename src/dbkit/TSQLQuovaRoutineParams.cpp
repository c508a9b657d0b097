#include "dbkit/TSQLQuovaRoutineParams.h"

#include "dbkit/TSQLQuovaCatalogCursor.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "kernel/KernelSql.h"

namespace {

// Columns of the catalogue query, counted from 1.
enum { colParamName = 1, colParamOrdinal, colParamType, colParamLength, colParamPrecision, colParamDirection };

} // namespace

std::pair<QString, QString> TSQLQuovaRoutineParams::Key(const QString& application, const QString& routine)
{
    return {application.toLower(), routine.toLower()};
}

TSQLQuovaRoutineParams::TParamList TSQLQuovaRoutineParams::Of(TSQLQuovaConnection* connection,
                                                              const TPersistent* component, const QString& routine)
{
    uint64_t changes = 0;
    cd_Schema_changes(connection->Handle(), changes);
    if (changes != FSchemaChanges) {
        FKept.clear();
        FSchemaChanges = changes;
    }
    const auto key = Key(connection->Application(), routine);
    if (const auto kept = FKept.find(key); kept != FKept.end())
        return kept->second;
    TSQLQuovaCatalogCursor rows(connection, component,
                                QStringLiteral("SELECT Parameter_name, Ordinal_position, Data_type, `Length`, `Precision`, "
                                               "Direction FROM _IV_PROCEDURE_PARAMETERS WHERE Schema_name=%1 AND "
                                               "Procedure_name=%2 ORDER BY Ordinal_position")
                                    .arg(connection->TextLiteral(component, connection->Application()),
                                         connection->TextLiteral(component, routine)));
    TParamList params;
    const trecnum count = rows.Count();
    for (trecnum r = 0; r < count; ++r)
        params.push_back({rows.Text(r, colParamName), rows.Integer(r, colParamOrdinal), rows.Integer(r, colParamType),
                          rows.Integer(r, colParamLength), rows.Integer(r, colParamPrecision), rows.Integer(r, colParamDirection)});
    // A routine not there yet fails its call, which forgets it.
    FKept.emplace(key, params);
    return params;
}

void TSQLQuovaRoutineParams::Forget(const QString& application, const QString& routine)
{
    FKept.erase(Key(application, routine));
}

void TSQLQuovaRoutineParams::Clear()
{
    FKept.clear();
}
