/*
 * Moves whole tables between the server and CSV data, checks and rebuilds their indexes, and reads
 * or sets database-wide storage. The calls return true on failure. The three COPY calls share one
 * path: DataColumns supplies the column list, StartCopy puts the connection into copy mode, a loop
 * moves the data, and FinishCopy drains the results. Once StartCopy has succeeded, FinishCopy must
 * run before the connection can take another command. The index calls use server functions, and
 * cd_Database_integrity combines IndexCheck with cd_Enable_index.
 */
#include "kernel/KernelTables.h"

#include "kernel/KernelCursorState.h"
#include "kernel/KernelProgress.h"

#include <QFile>
#include <algorithm>
#include <climits>

using namespace kernel;

namespace {

constexpr qint64 CopyChunk = 1 << 20;

// The quoted data columns of a table (its record number left out).
bool DataColumns(cdp_t cdp, tobjnum table, QByteArray& name, QByteArray& columns)
{
    if (RequireLogin(cdp))
        return true;
    // Object numbers are signed while the server's oids are unsigned 32-bit values: oid 3000000000
    // is held as -1294967296, and the cast turns it back.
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
    // PQgetResult has to be called until it returns null, or the connection stays busy. The first
    // failure is the one recorded.
    while (PGresult* raw = PQgetResult(cdp->Conn)) {
        TPgResult result(raw);
        if (PQresultStatus(raw) != PGRES_COMMAND_OK && !failed) {
            RecordFailure(cdp, raw);
            failed = true;
        }
    }
    return failed || Ok(cdp);
}

// An accepted COPY answers with a copy status instead of a finished result, so any status but the
// expected one counts as a failure. Callers then return without FinishCopy.
bool StartCopy(cdp_t cdp, const QByteArray& sql, ExecStatusType expected)
{
    TPgResult result(PQexec(cdp->Conn, sql.constData()));
    if (PQresultStatus(result.get()) == expected)
        return false;
    RecordFailure(cdp, result.get());
    return true;
}

// Each piece of a COPY to the client is one row; the first is the header.
bool CopyToFile(cdp_t cdp, QFile& file, TProgress& progress)
{
    bool writeFailed = false;
    bool header = true;
    char* data = nullptr;
    int length = 0;
    // With 0 as the last argument the call waits for a row. It returns -1 at the end and -2 on an
    // error; both end the loop, and FinishCopy tells them apart.
    while ((length = PQgetCopyData(cdp->Conn, &data, 0)) > 0) {
        // After a failed write the rows are still fetched and freed, because the copy must be read
        // to its end before the connection is usable again.
        writeFailed = writeFailed || file.write(data, length) != length;
        PQfreemem(data);
        if (!header)
            progress.Step();
        header = false;
    }
    if (FinishCopy(cdp))
        return true;
    return writeFailed ? Fail(cdp, KSE_FILE_ERROR) : false;
}

// Counts the rows of a CSV file read in chunks: line ends outside quoted
// fields (a doubled quote inside one toggles twice), the header left out.
class TCsvRows {
public:
    // Chunks must come in file order, as the quote state carries over between calls. For the lines
    // "a,b", "1,2" and "3,4" in one chunk, three line ends are found and 2 is returned. A last row
    // without a line end is not counted, which affects the progress but not the rows copied.
    uint32_t Count(const QByteArray& chunk)
    {
        uint32_t ends = 0;
        for (const char c : chunk) {
            if (c == '"')
                FQuoted = !FQuoted;
            else if (c == '\n' && !FQuoted)
                ++ends;
        }
        if (FInHeader && ends > 0) {
            FInHeader = false;
            --ends;
        }
        return ends;
    }

private:
    bool FQuoted = false;
    bool FInHeader = true;
};

bool CopyFromFile(cdp_t cdp, QFile& file, TProgress& progress)
{
    QString failure;
    TCsvRows rows;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(CopyChunk);
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError) {
            failure = file.errorString();
            break;
        }
        // A piece may end in the middle of a row or a character, since the server reads the pieces
        // as one stream.
        if (PQputCopyData(cdp->Conn, chunk.constData(), int(chunk.size())) != 1)
            break;
        progress.Step(rows.Count(chunk));
    }
    // A non-null text makes the server abort the COPY, so a file that fails halfway adds no rows.
    // The temporary of toUtf8 lives until the call returns, which keeps its pointer valid.
    PQputCopyEnd(cdp->Conn, failure.isEmpty() ? nullptr : failure.toUtf8().constData());
    // After a read error the server reports just the abort requested above, so the file's own
    // error replaces it.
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
    // Looked up before the file is opened, so a failed lookup does not truncate an existing file.
    if (DataColumns(cdp, table, name, columns))
        return true;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Fail(cdp, KSE_FILE_ERROR, file.errorString());
    // COPY takes a query here because copying a table by name allows no ORDER BY.
    if (StartCopy(cdp, "COPY (SELECT " + columns + " FROM " + name + " ORDER BY _recnum) TO STDOUT WITH (FORMAT csv, HEADER true)",
            PGRES_COPY_OUT))
        return true;
    TProgress progress(cdp, 0);
    if (CopyToFile(cdp, file, progress))
        return true;
    // QFile buffers its writes, so a full disk may show up only at the flush.
    if (!file.flush())
        return Fail(cdp, KSE_FILE_ERROR, file.errorString());
    progress.Finish();
    return false;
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
    TProgress progress(cdp, 0);
    if (!CopyFromFile(cdp, file, progress)) {
        progress.Finish();
        return false;
    }
    // A file of another table, or no such file at all, is a format error.
    if (cdp->LastError == KSE_BAD_DATA)
        cdp->LastError = KSE_FILE_FORMAT;
    return true;
}

bool cd_Append_rows(cdp_t cdp, tobjnum table, const QByteArray& csvRows)
{
    QByteArray name;
    QByteArray columns;
    if (DataColumns(cdp, table, name, columns))
        return true;
    if (StartCopy(cdp, "COPY " + name + " (" + columns + ") FROM STDIN WITH (FORMAT csv)", PGRES_COPY_IN))
        return true;
    // A text of 2621440 bytes goes out as pieces of 1048576, 1048576 and 524288 bytes; an empty
    // one sends none.
    for (qsizetype at = 0; at < csvRows.size(); at += CopyChunk) {
        const qsizetype length = std::min<qsizetype>(CopyChunk, csvRows.size() - at);
        if (PQputCopyData(cdp->Conn, csvRows.constData() + at, int(length)) != 1)
            break;
    }
    PQputCopyEnd(cdp->Conn, nullptr);
    return FinishCopy(cdp);
}

// The verdict goes to result, not to the return value: a check that the server refuses still ends
// in Ok(cdp), with -5 for failures other than the two named codes. The first unhealthy row
// decides, and a table without indexes keeps the preset 1.
bool cd_Check_indices(cdp_t cdp, tobjnum table, int& result, int& index)
{
    result = 1;
    index = NOOBJECT;
    if (RequireLogin(cdp))
        return true;
    TPgResult checked;
    if (IndexCheck(cdp, table, checked)) {
        // Read first, while the code still describes the failed check.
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

// The counters are written after the last table, so a failed check or rebuild leaves them
// untouched. An index counts as damaged when it is found, even if it is then rebuilt.
bool cd_Database_integrity(cdp_t cdp, bool repair, uint32_t* lostBlocks, uint32_t* lostPieces,
    uint32_t* nonexistentLinks, uint32_t* doubleUse, uint32_t* damagedDefinitions)
{
    if (RequireLogin(cdp))
        return true;
    // The escaped underscore is matched literally, so a schema named pgdata is included and
    // pg_catalog is not. Tables the user may not maintain are left out because one refused check
    // would end the whole run.
    TPgResult tables = Exec(cdp, "SELECT c.oid::bigint FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                 "WHERE c.relkind IN ('r', 'p') AND n.nspname NOT LIKE 'pg\\_%' AND n.nspname <> 'information_schema' "
                                 "AND _lumra_sys.may_maintain_table(c.oid)");
    if (!tables)
        return true;
    TProgress progress(cdp, uint32_t(PQntuples(tables.get())));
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
        progress.Step();
    }
    for (uint32_t* counter : {lostBlocks, lostPieces, nonexistentLinks, doubleUse})
        if (counter)
            *counter = 0;
    if (damagedDefinitions)
        *damagedDefinitions = damaged;
    progress.Finish();
    return Ok(cdp);
}

bool cd_Compact_database(cdp_t cdp, int /*value*/)
{
    if (RequireLogin(cdp))
        return true;
    // VACUUM warns about (and skips) the tables the user may not vacuum.
    return !Exec(cdp, "VACUUM");
}

namespace {

// Rounds up to whole blocks: with blocks of 8192 bytes, 8192 bytes give 1 and 8193 give 2. The
// block size must not be zero.
uint32_t Blocks(qlonglong bytes, qlonglong blockSize)
{
    return uint32_t((bytes + blockSize - 1) / blockSize);
}

bool ReadFilBlocks(cdp_t cdp, TFilBlocks& block)
{
    // pg_total_relation_size already includes a table's indexes, so these are not summed
    // separately. The sum over no tables is null, hence the coalesce. pg_settings gives the limit
    // as a plain number of kB, where current_setting would add a unit.
    TPgResult result = ExecRow(cdp,
        "SELECT current_setting('block_size')::bigint, pg_database_size(current_database()), "
        "coalesce((SELECT sum(pg_total_relation_size(c.oid)) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        "WHERE n.nspname = $1 AND c.relkind IN ('r', 'p', 'm')), 0)::bigint, "
        "(SELECT setting::bigint FROM pg_settings WHERE name = 'temp_file_limit')",
        {cdp->Application}, KSE_SERVER_ERROR);
    if (!result)
        return true;
    const qlonglong blockSize = Text(result.get(), 0, 0).toLongLong();
    const qlonglong tempLimitKb = Text(result.get(), 0, 3).toLongLong();
    block.BlockSize = uint32_t(blockSize);
    block.DatabaseBlocks = Blocks(Text(result.get(), 0, 1).toLongLong(), blockSize);
    block.ApplicationBlocks = Blocks(Text(result.get(), 0, 2).toLongLong(), blockSize);
    // The server's -1 for "no limit" becomes 0. A limit of 100 kB is 102400 bytes and gives 13
    // blocks of 8192.
    block.TempLimitBlocks = tempLimitKb < 0 ? 0 : Blocks(tempLimitKb * 1024, blockSize);
    return Ok(cdp);
}

bool SetTempLimit(cdp_t cdp, uint32_t blocks)
{
    TPgResult blockSize = ExecRow(cdp, "SELECT current_setting('block_size')::bigint", {}, KSE_SERVER_ERROR);
    if (!blockSize)
        return true;
    // Multiplied in 64 bits before dividing: with blocks of 8192 bytes, 268435455 blocks give
    // 2147483640 kB and pass, while one more gives 2147483648 and is refused.
    const qlonglong kb = qlonglong(blocks) * Text(blockSize.get(), 0, 0).toLongLong() / 1024;
    // The server counts the limit in kB in a 32-bit setting.
    if (kb > INT_MAX)
        return Fail(cdp, KSE_BAD_ARGUMENT);
    return !Exec(cdp, "SELECT _lumra_sys.set_temp_file_limit($1::bigint)", {kb}) || Ok(cdp);
}

} // namespace

bool cd_GetSet_fil_blocks(cdp_t cdp, int get, TFilBlocks& block)
{
    if (RequireLogin(cdp))
        return true;
    if (get == 1)
        return ReadFilBlocks(cdp, block);
    if (get == 0)
        return SetTempLimit(cdp, block.TempLimitBlocks);
    return Fail(cdp, KSE_BAD_ARGUMENT);
}

bool cd_CD_ROM(cdp_t cdp)
{
    if (RequireLogin(cdp))
        return true;
    if (cdp->Application.isEmpty())
        return Fail(cdp, KSE_OBJECT_NOT_FOUND);
    return !Exec(cdp, "SELECT _lumra_sys.make_application_read_only($1)", {cdp->Application}) || Ok(cdp);
}
