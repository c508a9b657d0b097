#include "kernel/KernelRecords.h"

#include "kernel/KernelCursorState.h"
#include "kernel/KernelErrorContext.h"

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace kernel;

namespace {

// The cursor (or a table described for this call) behind a number.
struct TTarget {
    TCursor* Cursor = nullptr;
    std::unique_ptr<TCursor> Table;
};

bool Resolve(cdp_t cdp, tcursnum number, TTarget& target, bool writing)
{
    if (writing ? RequireLogin(cdp) : RequireCursorLogin(cdp))
        return true;
    if (number >= 0) {
        target.Table = DescribeTable(cdp, unsigned(number));
        target.Cursor = target.Table.get();
    } else {
        target.Cursor = FindCursor(cdp, number);
    }
    if (target.Cursor && writing && target.Cursor->AsRead)
        return Fail(cdp, KSE_NO_RIGHT);
    return target.Cursor == nullptr;
}

// A column that is written into its table.
const TCursorColumn* WritableColumn(cdp_t cdp, const TCursor& cursor, int column)
{
    const TCursorColumn* found = Column(cdp, cursor, column);
    if (found && !found->Updatable()) {
        Fail(cdp, KSE_NO_RIGHT);
        return nullptr;
    }
    return found;
}

bool IsText(const TCursorColumn& column)
{
    return column.Type.Type == KT_TEXT;
}

// The large-value column that the piece calls read or write; null with the
// error set when the cursor, the column or (writing) the right is missing.
const TCursorColumn* LargeColumn(cdp_t cdp, tcursnum number, int column, TTarget& target, bool writing)
{
    if (Resolve(cdp, number, target, writing))
        return nullptr;
    const TCursorColumn* found = writing ? WritableColumn(cdp, *target.Cursor, column) : Column(cdp, *target.Cursor, column);
    if (found && !found->Type.IsLarge()) {
        Fail(cdp, KSE_BAD_ARGUMENT);
        return nullptr;
    }
    return found;
}

// The column's bytes, padded with blanks (text) or zeros to the length
// bound as $2 when they are shorter.
QByteArray PaddedToLength(const TCursorColumn& column, const QByteArray& bytes)
{
    const QByteArray filler = IsText(column) ? "'20'" : "'00'";
    return bytes + " || decode(repeat(" + filler + ", ($2::integer - octet_length(" + bytes + "))::integer), 'hex')";
}

// The value of a column as a byte string (text as UTF-8) in the server's
// language, for pieces of large values.
QByteArray Bytes(const TCursorColumn& column)
{
    const QByteArray name = QuoteName(column.BaseColumn);
    return IsText(column) ? "convert_to(coalesce(" + name + ", ''), 'UTF8')" : "coalesce(" + name + ", ''::bytea)";
}

QByteArray FromBytes(const TCursorColumn& column, const QByteArray& bytes)
{
    return IsText(column) ? "convert_from(" + bytes + ", 'UTF8')" : bytes;
}

// The value as a statement's parameter. The caller's bytes are not copied:
// the parameter lives only as long as the statement of the call.
QVariant LargeParam(const TCursorColumn& column, const void* data, uint32_t length)
{
    const QByteArray bytes = QByteArray::fromRawData(static_cast<const char*>(data), qsizetype(length));
    return IsText(column) ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes);
}

// Runs an UPDATE of one record of a base table; 146 when it is gone.
bool UpdateBase(cdp_t cdp, TCursor& cursor, trecnum record, int base, const QByteArray& assignments, QVariantList params)
{
    std::vector<QVariant> keys;
    if (RecordKeys(cdp, cursor, record, keys))
        return true;
    params.prepend(keys[size_t(base)]);
    TPgResult result = Exec(cdp, "UPDATE " + cursor.Bases[size_t(base)].Name + " SET " + assignments + " WHERE "
            + RecnumColumn + " = $1",
        params);
    if (!result) {
        NoteContextRecord(cdp, cursor.Bases[size_t(base)].Oid, trecnum(keys[size_t(base)].toLongLong()));
        return true;
    }
    if (QByteArray(PQcmdTuples(result.get())) == "0")
        return Fail(cdp, cursor.IsTable ? KSE_NO_RECORD : KSE_TABLE_RECORD_GONE);
    if (!cursor.IsTable)
        Touched(cursor, record);
    return false;
}

bool DecodeInto(cdp_t cdp, const TCursorColumn& column, const void* value, int size, QVariant& param)
{
    if (!value) {
        param = QVariant();
        return false;
    }
    if (column.Type.IsLarge()) {
        param = LargeParam(column, value, uint32_t(size));
        return false;
    }
    if (!DecodeValue(column.Type, value, size, param))
        return Fail(cdp, KSE_BAD_DATA);
    return false;
}

// Assignments "col = $n" for the values of one base table, numbered from $2.
bool Assignments(cdp_t cdp, const TCursor& cursor, int count, const t_column_val_descr* values, int base,
    QByteArrayList& columns, QVariantList& params)
{
    for (int i = 0; i < count; ++i) {
        const TCursorColumn* column = WritableColumn(cdp, cursor, values[i].column_number);
        if (!column)
            return true;
        if (column->Base != base)
            continue;
        QVariant param;
        if (DecodeInto(cdp, *column, values[i].value, values[i].value_size, param))
            return true;
        columns << QuoteName(column->BaseColumn);
        params << param;
    }
    return false;
}

// The large value of the record's column that came with a length asked,
// while no statement of the handle has run since; null when there is none.
const TLargeAheadValue* LargeAheadValue(cdp_t cdp, const TCursor& cursor, trecnum record, int index)
{
    const TLargeAhead& ahead = cursor.LargeAhead;
    if (ahead.Physical < 0 || ahead.Physical != Physical(cursor, record) || !cdp->Cursors
        || ahead.Statement != cdp->Cursors->HandleStatements)
        return nullptr;
    for (const TLargeAheadValue& value : ahead.Values)
        if (value.Column == index)
            return &value;
    return nullptr;
}

// The piece from the value that came with a length asked; false when
// there is none whole.
bool LargeAheadPiece(cdp_t cdp, const TCursor& cursor, trecnum record, int index, uint32_t offset, uint32_t length,
    QByteArray& piece, bool& isNull)
{
    const TLargeAheadValue* ahead = LargeAheadValue(cdp, cursor, record, index);
    if (!ahead || !(ahead->Whole || ahead->Null) || offset > uint32_t(ahead->Value.size()))
        return false;
    isNull = ahead->Null;
    piece = ahead->Value.mid(qsizetype(offset), qsizetype(std::min<uint32_t>(length, INT32_MAX)));
    return true;
}

// A piece of a large value of a record, read from its table; a value that
// is no table column's (a computed text) comes whole with the row, and is
// taken from the row as the record was read.
bool ReadPiece(cdp_t cdp, TCursor& cursor, trecnum record, const TCursorColumn& column, int index, uint32_t offset,
    uint32_t length, QByteArray& piece, bool& isNull)
{
    if (!column.Updatable()) {
        TRowRef row;
        if (ReadRow(cdp, cursor, record, row, true))
            return true;
        isNull = row.IsNull(RowIndex(cursor, index));
        const QByteArray value = column.Type.Type == KT_BLOB ? kernel::Bytes(row.Result, row.Row, RowIndex(cursor, index))
                                                            : QByteArray(row.Value(RowIndex(cursor, index)));
        piece = value.mid(qsizetype(offset), qsizetype(length));
        return false;
    }
    if (LargeAheadPiece(cdp, cursor, record, index, offset, length, piece, isNull))
        return false;
    std::vector<QVariant> keys;
    if (RecordKeys(cdp, cursor, record, keys))
        return true;
    isNull = keys[size_t(column.Base)].isNull();
    if (isNull) // the outer side of a join that matched no record
        return false;
    const QByteArray name = QuoteName(column.BaseColumn);
    TPgResult result = CursorPreparedExec(cdp, "SELECT " + name + " IS NULL, substring(" + Bytes(column) + " FROM $2::integer + 1 FOR $3::integer) FROM "
            + cursor.Bases[size_t(column.Base)].Name + " WHERE " + RecnumColumn + " = $1",
        {keys[size_t(column.Base)], qlonglong(std::min<uint32_t>(offset, INT32_MAX)), qlonglong(std::min<uint32_t>(length, INT32_MAX))});
    if (!result)
        return true;
    if (PQntuples(result.get()) == 0)
        return Fail(cdp, cursor.IsTable ? KSE_NO_RECORD : KSE_TABLE_RECORD_GONE);
    isNull = Text(result.get(), 0, 0) == QLatin1String("t");
    piece = kernel::Bytes(result.get(), 0, 1);
    return false;
}

// Whether the window holds the record as last read (not written through
// the cursor since) with a null in the column.
bool WindowNull(const TCursor& cursor, trecnum record, int index)
{
    if (cursor.IsTable || cursor.Dead || !cursor.Window)
        return false;
    const int64_t physical = Physical(cursor, record);
    if (physical < cursor.WindowStart || physical >= cursor.WindowStart + int64_t(cursor.Served.size())
        || IsDeleted(cursor, physical) || IsWritten(cursor, physical))
        return false;
    return PQgetisnull(cursor.Window.get(), int(physical - cursor.WindowStart), RowIndex(cursor, index)) != 0;
}

// The cursor's large table columns of a base, the column given first.
std::vector<int> BaseLargeColumns(const TCursor& cursor, int base, int first)
{
    std::vector<int> indexes;
    if (first > 0)
        indexes.push_back(first);
    for (int i = 1; i <= int(cursor.Columns.size()); ++i) {
        const TCursorColumn& column = cursor.Columns[size_t(i - 1)];
        if (i != first && column.Type.IsLarge() && column.Updatable() && column.Base == base)
            indexes.push_back(i);
    }
    return indexes;
}

// The select of the large values of a base's row whose record number is
// the parameter given: each one's length and, up to the limit ($2), its
// bytes; a row found starts with true.
QByteArray BaseLargeSelect(const TCursor& cursor, int base, const std::vector<int>& indexes, int key)
{
    QByteArrayList list{"true"};
    for (int i : indexes) {
        const TCursorColumn& one = cursor.Columns[size_t(i - 1)];
        const QByteArray octets =
            "octet_length(" + QuoteName(one.BaseColumn) + "::" + (IsText(one) ? "text" : "bytea") + ")";
        list << octets << "CASE WHEN " + octets + " <= $2::integer THEN " + Bytes(one) + " END";
    }
    for (qsizetype i = 0; i < list.size(); ++i)
        list[i] += " AS c" + QByteArray::number(i);
    return "SELECT " + list.join(", ") + " FROM " + cursor.Bases[size_t(base)].Name + " WHERE " + RecnumColumn + " = $"
        + QByteArray::number(key);
}

// The large values of a base's row from the columns of the result from
// the one given on, unless the row was not found.
int TakeBaseLarge(const PGresult* result, int at, const std::vector<int>& indexes, std::vector<TLargeAheadValue>& values)
{
    if (IsNull(result, 0, at))
        return at + 1 + 2 * int(indexes.size());
    ++at;
    for (int index : indexes) {
        const bool null = IsNull(result, 0, at);
        const bool whole = !null && !IsNull(result, 0, at + 1);
        values.push_back({index, null, null ? 0u : uint32_t(Text(result, 0, at).toULongLong()), whole,
            whole ? kernel::Bytes(result, 0, at + 1) : QByteArray()});
        at += 2;
    }
    return at;
}

// The length of the column's value asked of its table row. The record's
// other large values, of every table of the cursor, come with it, each
// short one whole: a reader of a record's values asks for them next, and
// the one statement gives them all as the tables have them at one moment.
bool AskLargeLength(cdp_t cdp, TCursor& cursor, trecnum record, const TCursorColumn& column, int index,
    const std::vector<QVariant>& keys, uint32_t& length)
{
    std::vector<std::pair<int, std::vector<int>>> bases{{column.Base, BaseLargeColumns(cursor, column.Base, index)}};
    QVariantList params{keys[size_t(column.Base)], qlonglong(LargeAheadBytes)};
    QByteArray sql = "SELECT * FROM (" + BaseLargeSelect(cursor, column.Base, bases[0].second, 1) + ") q0";
    for (int base = 0; base < int(cursor.Bases.size()); ++base) {
        std::vector<int> indexes = BaseLargeColumns(cursor, base, 0);
        if (base == column.Base || indexes.empty() || keys[size_t(base)].isNull())
            continue;
        params << keys[size_t(base)];
        sql += " LEFT JOIN (" + BaseLargeSelect(cursor, base, indexes, int(params.size())) + ") q"
            + QByteArray::number(bases.size()) + " ON true";
        bases.emplace_back(base, std::move(indexes));
    }
    TPgResult result = CursorPreparedExec(cdp, sql, params);
    if (!result)
        return true;
    if (PQntuples(result.get()) == 0)
        return Fail(cdp, cursor.IsTable ? KSE_NO_RECORD : KSE_TABLE_RECORD_GONE);
    if (cdp->Cursors) {
        TLargeAhead ahead{Physical(cursor, record), cdp->Cursors->HandleStatements, {}};
        int at = 0;
        for (const auto& [base, indexes] : bases)
            at = TakeBaseLarge(result.get(), at, indexes, ahead.Values);
        cursor.LargeAhead = std::move(ahead);
    }
    if (IsNull(result.get(), 0, 1))
        return Fail(cdp, KSE_NO_DATA);
    length = uint32_t(Text(result.get(), 0, 1).toULongLong());
    return Ok(cdp);
}

bool LargeLength(cdp_t cdp, TCursor& cursor, trecnum record, const TCursorColumn& column, int index, uint32_t& length)
{
    if (!column.Updatable()) {
        QByteArray whole;
        bool isNull = false;
        if (ReadPiece(cdp, cursor, record, column, index, 0, UINT32_MAX, whole, isNull))
            return true;
        length = uint32_t(whole.size());
        return isNull ? Fail(cdp, KSE_NO_DATA) : Ok(cdp);
    }
    // The pieces come from the table as it is now. A record read again
    // carries the length as the table had it a moment ago; a window row's
    // is the cursor's snapshot, which may be older than the pieces: a value
    // grown since would be cut at it. A null there is the snapshot's value
    // with no pieces to read, as the rest of the row: nothing to ask.
    if (!cursor.IsTable && !cursor.Dead && cursor.ReadAgainAt >= 0 && cursor.ReadAgainAt == Physical(cursor, record)
        && !IsDeleted(cursor, cursor.ReadAgainAt)) {
        const TRowRef row{cursor.ReadAgainRow.get(), 0, cursor.ReadAgainRow};
        if (row.IsNull(RowIndex(cursor, index)))
            return Fail(cdp, KSE_NO_DATA);
        length = uint32_t(QByteArray(row.Value(RowIndex(cursor, index))).toULongLong());
        return Ok(cdp);
    }
    if (WindowNull(cursor, record, index))
        return Fail(cdp, KSE_NO_DATA);
    if (const TLargeAheadValue* ahead = LargeAheadValue(cdp, cursor, record, index)) {
        length = ahead->Length;
        return ahead->Null ? Fail(cdp, KSE_NO_DATA) : Ok(cdp);
    }
    std::vector<QVariant> keys;
    if (RecordKeys(cdp, cursor, record, keys))
        return true;
    if (keys[size_t(column.Base)].isNull())
        return Fail(cdp, KSE_NO_DATA);
    return AskLargeLength(cdp, cursor, record, column, index, keys, length);
}

// The name and identifier of a system table's record $1, by table number.
// OBJTAB's numbers are those of different server catalogues, which the
// server keeps apart in practice.
const char* const systemTableQueries[] = {
    "SELECT tab_name::text, apl_uuid FROM _lumra_sys.tabtab WHERE _recnum = $1",
    "SELECT obj_name::text, apl_uuid FROM _lumra_sys.objtab WHERE _recnum = $1 LIMIT 1",
    "SELECT logname::text, usr_uuid FROM _lumra_sys.usertab WHERE _recnum = $1",
};

bool IsSystemTable(tcursnum number)
{
    return number >= 0 && number < tcursnum(std::size(systemTableQueries));
}

bool ReadSystemColumn(cdp_t cdp, tcursnum table, trecnum record, int column, void* buffer, int size)
{
    if (RequireCursorLogin(cdp))
        return true;
    if (column != SYSTAB_NAME_COLUMN && column != SYSTAB_UUID_COLUMN)
        return Fail(cdp, KSE_NO_COLUMN);
    const WBUUID none{};
    if (size < (column == SYSTAB_NAME_COLUMN ? SYSTAB_NAME_SIZE : int(none.size())))
        return Fail(cdp, KSE_BAD_ARGUMENT);
    TPgResult result = CursorExec(cdp, systemTableQueries[table], {record});
    if (!result)
        return true;
    if (PQntuples(result.get()) == 0)
        return Fail(cdp, KSE_NO_RECORD);
    if (column == SYSTAB_UUID_COLUMN) {
        const QByteArray uuid = kernel::Bytes(result.get(), 0, 1).leftJustified(qsizetype(none.size()), '\0', true);
        std::memcpy(buffer, uuid.constData(), none.size());
        return Ok(cdp);
    }
    const TKernelType name{KT_STRING, uint32_t(OBJ_NAME_CAPACITY) | KT_WIDE, SYSTAB_NAME_SIZE};
    if (!EncodeValue(name, PQgetvalue(result.get(), 0, 0), false, buffer, size))
        return Fail(cdp, KSE_BAD_DATA);
    return Ok(cdp);
}

} // namespace

bool cd_Read_record(cdp_t cdp, tcursnum number, trecnum record, void* buffer, int size)
{
    TTarget target;
    if (Resolve(cdp, number, target, false))
        return true;
    TCursor& cursor = *target.Cursor;
    TRowRef row;
    if (ReadRow(cdp, cursor, record, row))
        return true;
    char* out = static_cast<char*>(buffer);
    int used = 0;
    for (int i = 1; i <= int(cursor.Columns.size()); ++i) {
        const TCursorColumn& column = cursor.Columns[size_t(i - 1)];
        if (column.Type.IsLarge())
            continue;
        if (used + column.Type.Size > size)
            return Fail(cdp, KSE_BAD_ARGUMENT);
        const int index = RowIndex(cursor, i);
        // Only an empty value can be null: the flag is asked of those alone.
        const QByteArrayView value = row.View(index);
        if (!EncodeValue(column.Type, value, value.isEmpty() && row.IsNull(index), out + used, column.Type.Size))
            return Fail(cdp, KSE_BAD_DATA);
        used += column.Type.Size;
    }
    return false; // ReadRow answered Ok
}

bool cd_Read_ind(cdp_t cdp, tcursnum number, trecnum record, int column, int /*element*/, void* buffer, int size)
{
    if (IsSystemTable(number))
        return ReadSystemColumn(cdp, number, record, column, buffer, size);
    TTarget target;
    if (Resolve(cdp, number, target, false))
        return true;
    const TCursorColumn* found = Column(cdp, *target.Cursor, column);
    if (!found)
        return true;
    if (found->Type.IsLarge() || size < found->Type.Size)
        return Fail(cdp, KSE_BAD_ARGUMENT);
    TRowRef row;
    if (ReadRow(cdp, *target.Cursor, record, row))
        return true;
    const int index = RowIndex(*target.Cursor, column);
    if (!EncodeValue(found->Type, row.View(index), row.IsNull(index), buffer, size))
        return Fail(cdp, KSE_BAD_DATA);
    return Ok(cdp);
}

bool cd_Read_len(cdp_t cdp, tcursnum number, trecnum record, int column, int /*element*/, uint32_t& length)
{
    length = 0;
    TTarget target;
    const TCursorColumn* found = LargeColumn(cdp, number, column, target, false);
    if (!found)
        return true;
    if (LargeLength(cdp, *target.Cursor, record, *found, column, length)) {
        length = 0;
        return true;
    }
    return false;
}

bool cd_Read_var(cdp_t cdp, tcursnum number, trecnum record, int column, int /*element*/, uint32_t offset, uint32_t length,
    void* buffer, uint32_t& count)
{
    count = 0;
    TTarget target;
    const TCursorColumn* found = LargeColumn(cdp, number, column, target, false);
    if (!found)
        return true;
    QByteArray piece;
    bool isNull = false;
    if (ReadPiece(cdp, *target.Cursor, record, *found, column, offset, length, piece, isNull))
        return true;
    if (isNull)
        return Fail(cdp, KSE_NO_DATA);
    std::memcpy(buffer, piece.constData(), size_t(piece.size()));
    count = uint32_t(piece.size());
    return Ok(cdp);
}

bool cd_Write_ind(cdp_t cdp, tcursnum number, trecnum record, int column, int /*element*/, const void* value, int size)
{
    const t_column_val_descr one{column, value, size};
    return cd_Write_record_ex(cdp, number, record, 1, &one);
}

bool cd_Write_len(cdp_t cdp, tcursnum number, trecnum record, int column, int /*element*/, uint32_t length)
{
    TTarget target;
    const TCursorColumn* found = LargeColumn(cdp, number, column, target, true);
    if (!found)
        return true;
    const QByteArray bytes = Bytes(*found);
    const QByteArray value = "CASE WHEN octet_length(" + bytes + ") >= $2::integer THEN substring(" + bytes
        + " FROM 1 FOR $2::integer) ELSE " + PaddedToLength(*found, bytes) + " END";
    return UpdateBase(cdp, *target.Cursor, record, found->Base, QuoteName(found->BaseColumn) + " = " + FromBytes(*found, value),
               {qlonglong(length)})
        || Ok(cdp);
}

bool cd_Write_var(cdp_t cdp, tcursnum number, trecnum record, int column, int /*element*/, uint32_t offset, uint32_t length,
    const void* data)
{
    TTarget target;
    const TCursorColumn* found = LargeColumn(cdp, number, column, target, true);
    if (!found)
        return true;
    const QByteArray bytes = Bytes(*found);
    const QByteArray padded = "CASE WHEN octet_length(" + bytes + ") >= $2::integer THEN " + bytes + " ELSE "
        + PaddedToLength(*found, bytes) + " END";
    const QByteArray value = "overlay(" + padded + " PLACING $3::bytea FROM $2::integer + 1 FOR octet_length($3::bytea))";
    const QByteArray piece(static_cast<const char*>(data), qsizetype(length));
    return UpdateBase(cdp, *target.Cursor, record, found->Base, QuoteName(found->BaseColumn) + " = " + FromBytes(*found, value),
               {qlonglong(offset), piece})
        || Ok(cdp);
}

bool cd_Write_lob(cdp_t cdp, tcursnum number, trecnum record, int column, uint32_t length, const void* data)
{
    TTarget target;
    const TCursorColumn* found = LargeColumn(cdp, number, column, target, true);
    if (!found)
        return true;
    return UpdateBase(cdp, *target.Cursor, record, found->Base, QuoteName(found->BaseColumn) + " = $2",
               {LargeParam(*found, data ? data : "", data ? length : 0)})
        || Ok(cdp);
}

bool cd_Write_record_ex(cdp_t cdp, tcursnum number, trecnum record, int count, const t_column_val_descr* values)
{
    TTarget target;
    if (Resolve(cdp, number, target, true))
        return true;
    TCursor& cursor = *target.Cursor;
    for (int base = 0; base < cursor.Keys(); ++base) {
        QByteArrayList columns;
        QVariantList params;
        if (Assignments(cdp, cursor, count, values, base, columns, params))
            return true;
        if (columns.isEmpty())
            continue;
        QByteArrayList assignments;
        for (qsizetype i = 0; i < columns.size(); ++i)
            assignments << columns[i] + " = $" + QByteArray::number(i + 2);
        if (UpdateBase(cdp, cursor, record, base, assignments.join(", "), params))
            return true;
    }
    if (!cursor.Updatable())
        return Fail(cdp, KSE_NO_RIGHT);
    return Ok(cdp);
}

bool cd_Insert_record_ex(cdp_t cdp, tcursnum number, trecnum& record, int count, const t_column_val_descr* values)
{
    record = NORECNUM;
    TTarget target;
    if (Resolve(cdp, number, target, true))
        return true;
    TCursor& cursor = *target.Cursor;
    if (!cursor.Insertable)
        return Fail(cdp, KSE_NO_INSERT);
    int64_t total = 0;
    if (!cursor.IsTable && RecordCount(cdp, cursor, total))
        return true;
    QByteArrayList columns;
    QVariantList params;
    if (Assignments(cdp, cursor, count, values, 0, columns, params))
        return true;
    QByteArrayList placeholders;
    for (qsizetype i = 0; i < columns.size(); ++i)
        placeholders << "$" + QByteArray::number(i + 1);
    const QByteArray into = columns.isEmpty() ? QByteArray(" DEFAULT VALUES")
                                              : " (" + columns.join(", ") + ") VALUES (" + placeholders.join(", ") + ")";
    TPgResult result = Exec(cdp, "INSERT INTO " + cursor.Bases[0].Name + into + " RETURNING " + RecnumColumn, params);
    if (!result)
        return true;
    const qlonglong key = Text(result.get(), 0, 0).toLongLong();
    if (cursor.IsTable) {
        record = trecnum(key);
        return false;
    }
    cursor.Appended.push_back({QVariant(key)});
    record = trecnum(total);
    return false;
}

bool cd_Delete(cdp_t cdp, tcursnum number, trecnum record)
{
    TTarget target;
    if (Resolve(cdp, number, target, true))
        return true;
    TCursor& cursor = *target.Cursor;
    // A record of a join is several table records; the caller deletes them.
    if (cursor.Keys() != 1)
        return Fail(cdp, cursor.Updatable() ? KSE_NO_INSERT : KSE_NO_RIGHT);
    std::vector<QVariant> keys;
    if (RecordKeys(cdp, cursor, record, keys))
        return true;
    // Through the system's routine, as the dialect's DELETE: ordinary logins
    // may not delete from a data branch's tables themselves.
    const QByteArray& table = cursor.Bases[0].Name;
    TPgResult result = Exec(cdp, "SELECT _lumra_sys.delete_rows($2::regclass, ARRAY(SELECT ctid FROM " + table + " WHERE "
                                     + RecnumColumn + " = $1))",
                            {keys[0], QString::fromUtf8(table)});
    if (!result)
        return true;
    if (QByteArray(PQgetvalue(result.get(), 0, 0)) == "0")
        return Fail(cdp, cursor.IsTable ? KSE_NO_RECORD : KSE_TABLE_RECORD_GONE);
    if (!cursor.IsTable)
        MarkDeleted(cursor, Physical(cursor, record));
    return false;
}

bool cd_Enum_attributes_ex(cdp_t cdp, tobjnum table, const std::function<bool(const QString& name)>& each)
{
    if (RequireLogin(cdp))
        return true;
    // One row with a null name for a table without columns, none for no table.
    TPgResult result = ExecRow(cdp,
        "SELECT c.column_name FROM pg_class t LEFT JOIN _lumra_sys.table_columns(t.oid) c ON true "
        "WHERE t.oid = $1::bigint::oid AND t.relkind IN ('r', 'p', 'v', 'm') ORDER BY c.column_number",
        {qlonglong(uint32_t(table))}, KSE_OBJECT_NOT_FOUND);
    if (!result)
        return true;
    for (int row = 0; row < PQntuples(result.get()) && !IsNull(result.get(), row, 0); ++row)
        if (!each(Text(result.get(), row, 0)))
            break;
    return false;
}
