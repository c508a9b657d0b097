#include "kernel/KernelDefinitions.h"

#include "kernel/KernelSql.h"
#include "kernel/KernelTypes.h"

#include <QRegularExpression>

namespace kernel {

namespace {

// The statement that compiles a definition: the definition begins with
// PROCEDURE or FUNCTION, or is already a CREATE statement.
QString CreateStatement(const QString& definition)
{
    static const QRegularExpression create(QStringLiteral("^\\s*create\\s"), QRegularExpression::CaseInsensitiveOption);
    return create.match(definition).hasMatch() ? definition : QStringLiteral("CREATE ") + definition;
}

// Compiles the routine of the application's schema from its definition in
// place of its present forms; its name there is the routine's.
bool CompileRoutine(cdp_t cdp, const QString& schema, const QString& routine, const QString& definition)
{
    if (!Exec(cdp, "SELECT _lumra_sys.drop_routines($1, $2)", {schema, routine}))
        return true;
    // The definition names the routine without its schema.
    TPgResult path = Exec(cdp, "SELECT current_setting('search_path'), set_config('search_path', "
                               "format('%I, ', $1::text) || current_setting('search_path'), true)",
                          {schema});
    if (!path)
        return true;
    const QString before = Text(path.get(), 0, 0);
    if (cd_SQL_execute(cdp, CreateStatement(definition), nullptr))
        return true;
    return !Exec(cdp, "SELECT set_config('search_path', $1, true)", {before})
        || !Exec(cdp, "SELECT _lumra_sys.keep_routine_source($1, $2, $3)", {schema, routine, definition});
}

// The routines among the rows written (category, schema of the
// application, name, definition).
bool CompileWritten(cdp_t cdp, const PGresult* rows)
{
    for (int row = 0; row < PQntuples(rows); ++row) {
        if (Int(rows, row, 0) != CATEG_PROC || IsNull(rows, row, 3))
            continue;
        if (CompileRoutine(cdp, Text(rows, row, 1), Text(rows, row, 2), Text(rows, row, 3)))
            return true;
    }
    return false;
}

} // namespace

bool WriteDefinitions(cdp_t cdp, const std::function<const PGresult*()>& update)
{
    const bool own = PQtransactionStatus(cdp->Conn) == PQTRANS_IDLE;
    if (own && !Exec(cdp, "BEGIN"))
        return true;
    bool failed = !Exec(cdp, "SELECT set_config('lumra.routine_definitions', 'on', true)");
    if (!failed) {
        const PGresult* written = update();
        failed = !written || CompileWritten(cdp, written)
                 || !Exec(cdp, "SELECT set_config('lumra.routine_definitions', '', true)");
    }
    if (!own)
        return failed;
    if (failed) {
        TPgResult rollback(PQexec(cdp->Conn, "ROLLBACK")); // keeps the failure's error
        return true;
    }
    return !Exec(cdp, "COMMIT");
}

} // namespace kernel
