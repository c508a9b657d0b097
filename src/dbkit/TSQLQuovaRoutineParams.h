#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class TPersistent;
class TSQLQuovaConnection;

// One parameter of a routine as the catalogue (_IV_PROCEDURE_PARAMETERS)
// describes it: kernel type, length and precision, direction (1 input, 2
// output, 3 both); ordinal 0 is a function's result.
struct TSQLQuovaRoutineParam {
    QString Name;
    int Ordinal = 0;
    int Type = 0;
    int Length = 0;
    int Precision = 0;
    int Direction = 0;
};

// The parameters of the routines a login has called, by application and
// routine (names ignore case), kept while the login changes no schema
// (cd_Schema_changes): a stored procedure switched from routine to routine
// reads each one's parameters from the catalogue once. A routine whose call
// failed is forgotten, so that one another login changed is read again.
class TSQLQuovaRoutineParams {
public:
    using TParamList = std::vector<TSQLQuovaRoutineParam>;

    // The routine's parameters in their order, read when not kept; a
    // failed read raises the connection's error for the component.
    TParamList Of(TSQLQuovaConnection* connection, const TPersistent* component, const QString& routine);
    void Forget(const QString& application, const QString& routine);
    void Clear();

private:
    static std::pair<QString, QString> Key(const QString& application, const QString& routine);

    std::map<std::pair<QString, QString>, TParamList> FKept;
    uint64_t FSchemaChanges = 0;
};
