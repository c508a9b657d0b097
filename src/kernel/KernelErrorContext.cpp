#include "kernel/KernelErrorContext.h"

#include "kernel/KernelRecords.h"

#include <algorithm>
#include <initializer_list>

namespace kernel {

namespace {

constexpr int NoColumn = 255;

TErrorContextLevel Described(int type, const QString& text)
{
    TErrorContextLevel level;
    level.Type = type;
    level.Text = text;
    return level;
}

TErrorContextLevel Numbered(int type, std::initializer_list<int> pars)
{
    TErrorContextLevel level;
    level.Type = type;
    std::copy(pars.begin(), pars.end(), level.Par);
    return level;
}

// "Key (code)=(A1) already exists." gives "A1", and so do the reports of
// a missing or still referenced key ("... is not present in table ...",
// "... is still referenced from table ...").
QString KeyValue(const QString& detail)
{
    const qsizetype start = detail.indexOf(QLatin1String(")=("));
    qsizetype end = -1;
    for (const char* konec : {") already exists", ") is not present", ") is still referenced"})
        if (end < 0)
            end = detail.lastIndexOf(QLatin1String(konec));
    if (start < 0 || end < start)
        return QString();
    return detail.mid(start + 3, end - start - 3);
}

// What the server's report of a failure names.
struct TReported {
    QString Schema;
    QString Table;
    QString Column;
    QString Constraint;

    QString QualifiedTable() const { return Schema.isEmpty() ? Table : Schema + QLatin1Char('.') + Table; }
};

struct TNumbers {
    int Table = NOOBJECT;
    int Column = NoColumn;
    int Index = -1;
};

// The catalogue's numbers of what the report names; false when the server
// cannot be asked: a failed transaction refuses every statement until it
// ends.
bool Numbers(cdp_t cdp, const TReported& reported, TNumbers& numbers)
{
    if (reported.Table.isEmpty() || PQtransactionStatus(cdp->Conn) != PQTRANS_IDLE)
        return false;
    TPgResult result = ExecAside(cdp, "SELECT * FROM _lumra_sys.error_context_numbers($1, $2, $3, $4)",
                                 {reported.Schema, reported.Table, reported.Column, reported.Constraint});
    if (!result || PQntuples(result.get()) == 0)
        return false;
    numbers.Table = Int(result.get(), 0, 0);
    if (!IsNull(result.get(), 0, 1))
        numbers.Column = Int(result.get(), 0, 1);
    numbers.Index = Int(result.get(), 0, 2);
    return true;
}

TErrorContextLevel IndexLevel(const TReported& reported, bool numbered, const TNumbers& numbers)
{
    if (numbered && numbers.Index >= 0)
        return Numbered(EKT_INDEX, {numbers.Table, numbers.Index, -1, -1});
    return Described(EKT_INDEX,
                     QStringLiteral("Tabulka: %1    Index: %2").arg(reported.QualifiedTable(), reported.Constraint));
}

TErrorContextLevel TableLevel(const TReported& reported, bool numbered, const TNumbers& numbers)
{
    if (numbered)
        return Numbered(EKT_TABLE, {numbers.Table, NORECNUM, numbers.Column, NOINDEX});
    QString text = QStringLiteral("Tabulka: ") + reported.QualifiedTable();
    if (!reported.Column.isEmpty())
        text += QStringLiteral("    Sloupec: ") + reported.Column;
    if (!reported.Constraint.isEmpty())
        text += QStringLiteral("    Index: ") + reported.Constraint;
    return Described(EKT_TABLE, text);
}

} // namespace

void FillErrorContext(cdp_t cdp, const PGresult* result, const QByteArray& sqlState)
{
    const TReported reported{ErrorField(result, PG_DIAG_SCHEMA_NAME), ErrorField(result, PG_DIAG_TABLE_NAME),
                             ErrorField(result, PG_DIAG_COLUMN_NAME), ErrorField(result, PG_DIAG_CONSTRAINT_NAME)};
    TNumbers numbers;
    const bool numbered = Numbers(cdp, reported, numbers);
    if (sqlState == "23505") {
        // As the platform reports a duplicate key: its value at level 0, the
        // index at level 1, where the layers above look for them.
        cdp->ErrorContext.push_back(Described(
            EKT_KEY, QStringLiteral(" [Key %1]").arg(KeyValue(ErrorField(result, PG_DIAG_MESSAGE_DETAIL)))));
        cdp->ErrorContext.push_back(IndexLevel(reported, numbered, numbers));
    } else if (sqlState == "23503") {
        // A violated reference: the referring table, then the key value.
        cdp->ErrorContext.push_back(TableLevel(reported, numbered, numbers));
        cdp->ErrorContext.push_back(Described(
            EKT_KEY, QStringLiteral(" [Key %1]").arg(KeyValue(ErrorField(result, PG_DIAG_MESSAGE_DETAIL)))));
    } else if (!reported.Table.isEmpty()) {
        cdp->ErrorContext.push_back(TableLevel(reported, numbered, numbers));
    }
    const QString routine = RoutineName(ErrorField(result, PG_DIAG_CONTEXT));
    if (!routine.isEmpty())
        cdp->ErrorContext.push_back(Described(EKT_PROCEDURE, QStringLiteral("Procedura: ") + routine));
    cdp->ErrorSuppl = !reported.Constraint.isEmpty() ? reported.Constraint : routine;
}

void AddLockContext(cdp_t cdp, uint32_t table, uint32_t record)
{
    // Advisory keys hold the table in the high half (classid) and the record
    // in the low half (objid); 64 marks a write lock, 128 a read lock.
    TPgResult result = ExecAside(cdp,
        "SELECT bit_or(CASE WHEN l.mode = 'ExclusiveLock' THEN 64 ELSE 128 END)::integer, "
        "(array_agg(a.usesysid::integer ORDER BY l.pid))[1] "
        "FROM pg_locks l LEFT JOIN pg_stat_activity a ON a.pid = l.pid "
        "WHERE l.locktype = 'advisory' AND l.objsubid = 1 AND l.granted AND l.pid <> pg_backend_pid() "
        "AND l.database = _lumra_sys.current_database_oid() "
        "AND l.classid = $1::bigint::oid AND l.objid = $2::bigint::oid",
        {qlonglong(table), qlonglong(record)});
    // The holder may have gone in the meantime: then there is nothing to tell.
    if (!result || IsNull(result.get(), 0, 0))
        return;
    cdp->ErrorContext.push_back(
        Numbered(EKT_LOCK, {int(table), int(record), Int(result.get(), 0, 0), Int(result.get(), 0, 1)}));
}

void NoteContextRecord(cdp_t cdp, uint32_t table, trecnum record)
{
    for (TErrorContextLevel& level : cdp->ErrorContext)
        if (level.Type == EKT_TABLE && level.Par[0] == int(table) && level.Par[1] == NORECNUM)
            level.Par[1] = record;
}

} // namespace kernel
