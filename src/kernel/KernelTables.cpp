#include "kernel/KernelTables.h"

#include "kernel/KernelCursorState.h"

#include <QFile>

using namespace kernel;

namespace {

constexpr qint64 CopyChunk = 1 << 20;

// The quoted data columns of a table (its record number left out).
bool DataColumns(cdp_t cdp, tobjnum table, QByteArray& name, QByteArray& columns)
{
    if (RequireLogin(cdp))
        return true;
    std::unique_ptr<TCursor> described = DescribeTable(cdp, unsigned(table));
    if (!described)
        return true;
    QByteArrayList list;
    for (const TCursorColumn& column : described->Columns)
        list << QuoteName(column.BaseColumn);
    name = described->Bases[0].Name;
    columns = list.join(", ");
    return false;
}

// The end of a COPY: its final result decides.
bool FinishCopy(cdp_t cdp)
{
    bool failed = false;
    while (PGresult* raw = PQgetResult(cdp->Conn)) {
        TPgResult result(raw);
        if (PQresultStatus(raw) != PGRES_COMMAND_OK && !failed) {
            RecordFailure(cdp, raw);
            failed = true;
        }
    }
    return failed || Ok(cdp);
}

bool StartCopy(cdp_t cdp, const QByteArray& sql, ExecStatusType expected)
{
    TPgResult result(PQexec(cdp->Conn, sql.constData()));
    if (PQresultStatus(result.get()) == expected)
        return false;
    RecordFailure(cdp, result.get());
    return true;
}

bool CopyToFile(cdp_t cdp, QFile& file)
{
    bool writeFailed = false;
    char* data = nullptr;
    int length = 0;
    while ((length = PQgetCopyData(cdp->Conn, &data, 0)) > 0) {
        writeFailed = writeFailed || file.write(data, length) != length;
        PQfreemem(data);
    }
    if (FinishCopy(cdp))
        return true;
    return writeFailed ? Fail(cdp, KSE_FILE_ERROR) : false;
}

bool CopyFromFile(cdp_t cdp, QFile& file)
{
    QString failure;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(CopyChunk);
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError) {
            failure = file.errorString();
            break;
        }
        if (PQputCopyData(cdp->Conn, chunk.constData(), int(chunk.size())) != 1)
            break;
    }
    PQputCopyEnd(cdp->Conn, failure.isEmpty() ? nullptr : failure.toUtf8().constData());
    if (FinishCopy(cdp))
        return !failure.isEmpty() ? Fail(cdp, KSE_FILE_ERROR, failure) : true;
    return false;
}

bool IndexCheck(cdp_t cdp, tobjnum table, TPgResult& result)
{
    result = Exec(cdp, "SELECT index_oid::bigint, healthy FROM _lumra_sys.check_table_indexes($1::bigint::oid)",
        {qlonglong(uint32_t(table))});
    return !result;
}

} // namespace

bool cd_xSave_table(cdp_t cdp, tobjnum table, const QString& fileName)
{
    QByteArray name;
    QByteArray columns;
    if (DataColumns(cdp, table, name, columns))
        return true;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Fail(cdp, KSE_FILE_ERROR, file.errorString());
    if (StartCopy(cdp, "COPY (SELECT " + columns + " FROM " + name + " ORDER BY _recnum) TO STDOUT WITH (FORMAT csv, HEADER true)",
            PGRES_COPY_OUT))
        return true;
    if (CopyToFile(cdp, file))
        return true;
    return file.flush() ? false : Fail(cdp, KSE_FILE_ERROR, file.errorString());
}

bool cd_Restore_table(cdp_t cdp, tobjnum table, const QString& fileName, int /*flags*/)
{
    QByteArray name;
    QByteArray columns;
    if (DataColumns(cdp, table, name, columns))
        return true;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(cdp, KSE_FILE_ERROR, file.errorString());
    if (StartCopy(cdp, "COPY " + name + " (" + columns + ") FROM STDIN WITH (FORMAT csv, HEADER match)", PGRES_COPY_IN))
        return true;
    if (!CopyFromFile(cdp, file))
        return false;
    // A file of another table, or no such file at all, is a format error.
    if (cdp->LastError == KSE_BAD_DATA)
        cdp->LastError = KSE_FILE_FORMAT;
    return true;
}

bool cd_Check_indices(cdp_t cdp, tobjnum table, int& result, int& index)
{
    result = 1;
    index = NOOBJECT;
    if (RequireLogin(cdp))
        return true;
    TPgResult checked;
    if (IndexCheck(cdp, table, checked)) {
        const int error = cd_Sz_error(cdp);
        result = error == KSE_NO_RIGHT ? -1 : error == KSE_OBJECT_NOT_FOUND ? -3 : -5;
        return Ok(cdp);
    }
    for (int row = 0; row < PQntuples(checked.get()); ++row)
        if (Text(checked.get(), row, 1) != QLatin1String("t")) {
            result = 0;
            index = tobjnum(Text(checked.get(), row, 0).toLongLong());
            break;
        }
    return false;
}

bool cd_Enable_index(cdp_t cdp, tobjnum table, int index, int enable)
{
    if (RequireLogin(cdp))
        return true;
    if (enable == 0)
        return Ok(cdp);
    const QVariant which = index < 0 ? QVariant() : QVariant(qlonglong(uint32_t(index)));
    return !Exec(cdp, "SELECT _lumra_sys.rebuild_table_indexes($1::bigint::oid, $2::bigint::oid)", {qlonglong(uint32_t(table)), which});
}

bool cd_Database_integrity(cdp_t cdp, bool repair, const TIntegrityCounters& counters)
{
    if (RequireLogin(cdp))
        return true;
    TPgResult tables = Exec(cdp, "SELECT c.oid::bigint FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                 "WHERE c.relkind IN ('r', 'p') AND n.nspname NOT LIKE 'pg\\_%' AND n.nspname <> 'information_schema' "
                                 "AND _lumra_sys.may_maintain_table(c.oid)");
    if (!tables)
        return true;
    uint32_t damaged = 0;
    for (int row = 0; row < PQntuples(tables.get()); ++row) {
        const tobjnum table = tobjnum(Text(tables.get(), row, 0).toLongLong());
        TPgResult checked;
        if (IndexCheck(cdp, table, checked))
            return true;
        for (int i = 0; i < PQntuples(checked.get()); ++i) {
            if (Text(checked.get(), i, 1) == QLatin1String("t"))
                continue;
            ++damaged;
            if (repair && cd_Enable_index(cdp, table, int(Text(checked.get(), i, 0).toLongLong()), 1))
                return true;
        }
    }
    for (uint32_t* counter : {counters.LostBlocks, counters.LostPieces, counters.NonexistentLinks, counters.DoubleUse})
        if (counter)
            *counter = 0;
    if (counters.DamagedDefinitions)
        *counters.DamagedDefinitions = damaged;
    return Ok(cdp);
}

bool cd_Compact_database(cdp_t cdp, int /*value*/)
{
    if (RequireLogin(cdp))
        return true;
    // VACUUM warns about (and skips) the tables the user may not vacuum.
    return !Exec(cdp, "VACUUM");
}
