/*
 * Keeps the name tables that the translator consults, filled with the built-ins on construction
 * and extended through the setters. Keys are lower case and lookups fold the name they are given,
 * so names match in any case. Readers share the lock and setters take it alone; results are
 * returned as copies, so no caller holds a reference into a table that another thread changes.
 */
#include "kernel/sql/TSqlNameRegistry.h"

#include "kernel/sql/SqlNames.h"

namespace {

QString Qualified(const char* name)
{
    return QLatin1String(SqlNames::SystemSchema) + QLatin1Char('.') + QLatin1String(name);
}

} // namespace

TSqlNameRegistry::TSqlNameRegistry()
{
    // Runs without the lock, since no other thread can know the object before its constructor
    // ends.
    AddBuiltins();
}

// Names of the system schema (db/system/020_dialect_*.sql) keep these in step.
void TSqlNameRegistry::AddBuiltins()
{
    // These names go into the tables as they stand, without toLower(), so a new entry here must be
    // written in lower case or no lookup will find it. The number becomes the literal in the SQL:
    // categ_view is written as 3.
    static const std::pair<const char*, int> constants[] = {
        {"categ_table", 0}, {"categ_user", 1}, {"categ_view", 3}, {"categ_pgmsrc", 4}, {"categ_pgmexe", 5},
        {"categ_menu", 6}, {"categ_appl", 7}, {"categ_pict", 8}, {"categ_group", 9}, {"categ_role", 10},
        {"categ_connection", 11}, {"categ_relation", 12}, {"categ_drawing", 13}, {"categ_graph", 14},
        {"categ_replrel", 15}, {"categ_proc", 16}, {"categ_trigger", 17}, {"categ_www", 18}, {"categ_folder", 19},
        {"categ_upgra", 21}, {"categ_seq", 23}, {"categ_cursor", 27},
        {"trace_login", 1}, {"trace_user_error", 2}, {"trace_impl_rollback", 4}, {"trace_bck_obj_error", 8}};
    for (const auto& [name, value] : constants)
        FBareNames.insert(QLatin1String(name), TBareName{TBareName::Constant, QString::number(value), QString()});

    // These four stand in the list of built-in functions below as well: this table answers for the
    // bare name, the other for the name looked up as a function.
    static const char* const functions[] = {"who_am_i", "client_number", "current_application", "schema_uuid"};
    for (const char* name : functions)
        FBareNames.insert(QLatin1String(name), TBareName{TBareName::Function, Qualified(name), QString()});

    // Only the type is filled in here; sql stays empty for a session variable.
    static const std::pair<const char*, const char*> exceptionVariables[] = {
        {"excpt_message", "text"}, {"excpt_subsystem", "text"}, {"excpt_code", "integer"},
        {"excpt_routine", "text"}, {"excpt_respect", "boolean"}, {"excpt_value", "text"},
        {"excpt_idobjct", "bigint"}, {"excpt_msgio", "text"}, {"excpt_msgstd", "text"}};
    for (const auto& [name, type] : exceptionVariables)
        FBareNames.insert(QLatin1String(name), TBareName{TBareName::SessionVariable, QString(), QLatin1String(type)});

    static const char* const builtins[] = {"ord", "strlength", "bigint2str", "int2str", "str2int",
                                           "timestamp2str", "str2timestamp", "hours", "schema_uuid",
                                           "current_application", "who_am_i", "client_number", "any_value"};
    for (const char* name : builtins)
        FFunctions.insert(QLatin1String(name), Qualified(name));

    // The kernel's membership routine returns nothing but is a function.
    FCalledFunctions.insert(QStringLiteral("set_membership"));
}

std::optional<TSqlNameRegistry::TBareName> TSqlNameRegistry::BareName(const QString& name) const
{
    QReadLocker lock(&FLock);
    const auto it = FBareNames.constFind(name.toLower());
    if (it == FBareNames.constEnd())
        return std::nullopt;
    // The entry is copied before the lock is released, so a later SetBareName cannot change what
    // the caller holds.
    return *it;
}

QString TSqlNameRegistry::FunctionName(const QString& name) const
{
    QReadLocker lock(&FLock);
    // An unknown name gives an empty string, which is how callers tell that it is no built-in.
    return FFunctions.value(name.toLower());
}

std::optional<QStringList> TSqlNameRegistry::RoutineParameters(const QString& name) const
{
    QReadLocker lock(&FLock);
    const auto it = FRoutines.constFind(name.toLower());
    // No value means an unknown routine; an empty list means a known routine without parameters.
    if (it == FRoutines.constEnd())
        return std::nullopt;
    return *it;
}

void TSqlNameRegistry::SetBareName(const QString& name, const TBareName& entry)
{
    QWriteLocker lock(&FLock);
    // Replaces an entry of the same name, a built-in one included.
    FBareNames.insert(name.toLower(), entry);
}

void TSqlNameRegistry::SetRoutineParameters(const QString& name, const QStringList& parameters)
{
    QWriteLocker lock(&FLock);
    FRoutines.insert(name.toLower(), parameters);
}

bool TSqlNameRegistry::IsCalledFunction(const QString& name) const
{
    QReadLocker lock(&FLock);
    return FCalledFunctions.contains(name.toLower());
}

void TSqlNameRegistry::SetCalledFunction(const QString& name)
{
    QWriteLocker lock(&FLock);
    FCalledFunctions.insert(name.toLower());
}

std::optional<bool> TSqlNameRegistry::IsPlainTextColumn(const QString& name) const
{
    QReadLocker lock(&FLock);
    // Before the first SetPlainTextColumns there is no answer at all; afterwards a name that is
    // not in the set is a plain false.
    if (!FPlainTextColumns)
        return std::nullopt;
    return FPlainTextColumns->contains(name.toLower());
}

void TSqlNameRegistry::SetPlainTextColumns(const QStringList& names)
{
    QWriteLocker lock(&FLock);
    // Starts from an empty set each time, so the new names replace the old ones. An empty list
    // still counts as read: every column then answers false.
    FPlainTextColumns.emplace();
    for (const QString& name : names)
        FPlainTextColumns->insert(name.toLower());
}

bool TSqlNameRegistry::ForgetPlainTextColumns(const QStringList& names)
{
    QWriteLocker lock(&FLock);
    bool known = false;
    if (FPlainTextColumns) {
        // The |= evaluates remove() for each name, where a short-circuiting || would stop removing
        // after the first hit. The set itself stays, so a forgotten name answers false from now
        // on, not "unknown".
        for (const QString& name : names)
            known |= FPlainTextColumns->remove(name.toLower());
    }
    return known;
}
