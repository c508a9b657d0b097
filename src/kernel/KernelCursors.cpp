#include "kernel/KernelCursors.h"

#include "kernel/HostValues.h"
#include "kernel/KernelCursorState.h"
#include "kernel/KernelPipeline.h"
#include "kernel/TSqlSession.h"
#include "kernel/sql/ESqlSyntaxError.h"
#include "kernel/sql/SqlText.h"
#include "kernel/sql/TSqlTranslator.h"

#include <algorithm>
#include <functional>
#include <utility>

using namespace kernel;

namespace {

bool RecordFromCount(cdp_t cdp, int64_t value, trecnum& out)
{
    if (value > INT32_MAX)
        return Fail(cdp, KSE_BAD_DATA);
    out = trecnum(value);
    return false;
}

// The subcursor's query: the rows of its cursor that satisfy the condition
// (already in PostgreSQL), each with its position in the cursor.
QByteArray SubcursorQuery(const TCursor& cursor, const QByteArray& condition)
{
    return "SELECT * FROM (" + PositionedRows(cursor) + ") q WHERE (" + condition + ")";
}

// The base record numbers of the cursor that a row carries from its
// column first on.
std::vector<qlonglong> CarriedKeys(const TCursor& parent, const TRowRef& row, int first)
{
    std::vector<qlonglong> keys;
    for (int i = 0; i < parent.Keys(); ++i)
        keys.push_back(QByteArray(row.Value(first + i)).toLongLong());
    return keys;
}

// Sets same when a cursor record has those base record numbers (a record
// deleted through the cursor has none); true with the error set on any
// other failure.
bool HasKeys(cdp_t cdp, TCursor& cursor, int64_t record, const std::vector<qlonglong>& keys, bool& same)
{
    same = false;
    std::vector<QVariant> found;
    if (RecordKeys(cdp, cursor, record, found))
        return cdp->LastError != KSE_RECORD_DELETED;
    same = std::equal(keys.begin(), keys.end(), found.begin(),
                      [](qlonglong key, const QVariant& value) { return key == value.toLongLong(); });
    return false;
}

// The cursor record of the base records: the one at the position counted
// on the server when it has them, else the one found among the cursor's
// records (records deleted or inserted through the cursor shift what the
// server counts).
bool RecordOfKeys(cdp_t cdp, TCursor& cursor, const std::vector<qlonglong>& keys, int64_t& record)
{
    bool same = false;
    if (record >= 0 && HasKeys(cdp, cursor, record, keys, same))
        return true;
    int64_t count = 0;
    if (!same && RecordCount(cdp, cursor, count))
        return true;
    for (int64_t candidate = 0; !same && candidate < count; ++candidate) {
        if (HasKeys(cdp, cursor, candidate, keys, same))
            return true;
        if (same)
            record = candidate;
    }
    return same ? false : Fail(cdp, KSE_NO_RECORD);
}

// The cursor record of a row the server counted at position among the
// cursor's rows, carrying the base record numbers keys; 131 when it has
// none. Freed records are skipped.
bool RecordOfPosition(cdp_t cdp, TCursor& cursor, int64_t position, const std::vector<qlonglong>& keys,
                      trecnum& record)
{
    int64_t found = position;
    for (const int64_t freed : cursor.Freed) {
        if (freed == position)
            found = -1;
        if (freed < position && found >= 0)
            --found;
    }
    if (cursor.Keys() > 0 && RecordOfKeys(cdp, cursor, keys, found))
        return true;
    if (found < 0)
        return Fail(cdp, KSE_NO_RECORD);
    return RecordFromCount(cdp, found, record) || Ok(cdp);
}

// Cursors read the same bare names as statements do: the login's own
// translator.
TSqlTranslator& CursorTranslator(cdp_t cdp)
{
    return TSqlSession::Of(cdp).Translator();
}

// The one statement of the given kind without host variables of a
// translation; true with the error set otherwise.
bool TranslateOne(cdp_t cdp, const std::function<std::shared_ptr<const TSqlTranslation>()>& translate,
                  TSqlStatementText::Kind kind, TSqlStatementText& out)
{
    std::shared_ptr<const TSqlTranslation> translation;
    try {
        translation = translate();
    } catch (const ESqlSyntaxError& e) {
        return Fail(cdp, e.ErrorNum(), e.Detail());
    }
    if (translation->statements.size() != 1 || translation->statements[0].kind != kind
        || !translation->hostVariables.isEmpty())
        return Fail(cdp, KSE_BAD_ARGUMENT);
    out = translation->statements[0];
    return false;
}

// The cursor's SELECT in PostgreSQL; true with the error set when the text
// is no single query without host variables.
bool CursorQuery(cdp_t cdp, const QString& select, TSqlStatementText& query)
{
    return TranslateOne(cdp, [&] { return CursorTranslator(cdp).Translate(select); }, TSqlStatementText::Rows, query);
}

// A subcursor's condition is written in the dialect, like a dataset filter;
// its host variables are numbered after the parameters and bound by name
// to the given variables, which are appended to the parameters.
bool ConditionQuery(cdp_t cdp, const QString& condition, const THostVariable* vars, int count,
                    TCursorParams& params, TSqlStatementText& query)
{
    std::shared_ptr<const TSqlTranslation> translation;
    try {
        translation = CursorTranslator(cdp).TranslateFilter(condition, int(params.Types.size()) + 1);
    } catch (const ESqlSyntaxError& e) {
        return Fail(cdp, e.ErrorNum(), e.Detail());
    }
    if (translation->statements.size() != 1 || translation->statements[0].kind != TSqlStatementText::Rows)
        return Fail(cdp, KSE_BAD_ARGUMENT);
    query = translation->statements[0];
    for (const int index : query.params) {
        const QString name = translation->hostVariables.at(index).name;
        const THostVariable* var = std::find_if(vars, vars + count, [&](const THostVariable& v) {
            return QString::fromUtf8(v.Name).compare(name, Qt::CaseInsensitive) == 0;
        });
        if (var == vars + count || !IsSupportedType(var->Type))
            return Fail(cdp, KSE_BAD_ARGUMENT);
        params.Types.push_back(ParamType(*var));
        params.Values.push_back(HostValueText(*var));
    }
    return false;
}

// The first row of a cursor that satisfies a condition, as the server
// counts it now: its position (-1 for none) and base record numbers.
struct TFirstRow {
    TCursor* Cursor = nullptr;
    int64_t Position = -1;
    std::vector<qlonglong> Keys;
};

bool FirstRow(cdp_t cdp, tcursnum cursor, const QString& condition, TFirstRow& first)
{
    if (RequireCursorLogin(cdp))
        return true;
    first.Cursor = FindCursor(cdp, cursor);
    if (!first.Cursor)
        return true;
    // Its query would run again outside the read-only transaction it was read in.
    if (first.Cursor->AsRead && !cdp->ReadOnlyTransaction)
        return Fail(cdp, KSE_TRANSACTION_STATE);
    if (condition.trimmed().isEmpty())
        return Fail(cdp, KSE_BAD_ARGUMENT);
    TCursorParams params = first.Cursor->Params;
    TSqlStatementText translated;
    if (ConditionQuery(cdp, condition, nullptr, 0, params, translated))
        return true;
    TPgResult result = CursorQueryExec(cdp, params, PositionQuery(*first.Cursor, translated.sql.toUtf8()));
    if (!result)
        return true;
    if (PQntuples(result.get()) == 0)
        return false;
    const TRowRef row{result.get(), 0, {}};
    first.Position = QByteArray(row.Value(0)).toLongLong();
    first.Keys = CarriedKeys(*first.Cursor, row, 1);
    return false;
}

// The first row its declaration found for the condition (a cursor opened
// by cd_Open_cursor_finding), taken once: it is the cursor's own row, as the
// rows were when it was declared. Whether there was one to take.
bool TakeSought(cdp_t cdp, tcursnum number, const QString& condition, TFirstRow& first)
{
    TCursorTable& table = CursorTable(cdp);
    const auto found = table.Cursors.find(number);
    if (found == table.Cursors.end())
        return false;
    TCursorSought& sought = found->second->Sought;
    if (!std::exchange(sought.Found, false) || sought.Condition != condition)
        return false;
    first.Cursor = found->second.get();
    first.Position = sought.Position;
    first.Keys = std::move(sought.Keys);
    return true;
}

} // namespace

bool cd_Open_cursor_direct(cdp_t cdp, const QString& select, tcursnum& cursor)
{
    cursor = NOOBJECT;
    TSqlStatementText query;
    if (RequireCursorLogin(cdp) || CursorQuery(cdp, select, query))
        return true;
    const int handle = OpenCursor(cdp, query.sql.toUtf8(), query.sources, query.grouped);
    if (handle == 0)
        return true;
    cursor = handle;
    return false;
}

bool cd_Find_in_next_cursor(cdp_t cdp, const QString& condition)
{
    TCursorSought sought{condition};
    TCursorParams params;
    TSqlStatementText translated;
    // A condition that does not translate (or has host variables) is left
    // to cd_Find_record, which tells why.
    if (!condition.trimmed().isEmpty() && !ConditionQuery(cdp, condition, nullptr, 0, params, translated))
        sought.Sql = translated.sql.toUtf8();
    if (sought.Sql.isEmpty())
        sought = {};
    CursorTable(cdp).NextSought = std::move(sought);
    return Ok(cdp);
}

bool cd_Plan_cursors_for_all_rows(cdp_t cdp, bool allRows)
{
    cdp->CursorsForAllRows = allRows;
    return Ok(cdp);
}

bool cd_Plan_cursors_for_count(cdp_t cdp, bool forCount)
{
    cdp->CursorsForCount = forCount;
    return Ok(cdp);
}

bool cd_Plan_cursors_by_key(cdp_t cdp, bool byKey)
{
    cdp->CursorsByKey = byKey;
    return Ok(cdp);
}

bool cd_Close_cursor(cdp_t cdp, tcursnum cursor)
{
    if (RequireCursorLogin(cdp))
        return true;
    return CloseCursor(cdp, cursor);
}

bool cd_Rec_cnt(cdp_t cdp, tcursnum number, trecnum& count)
{
    count = 0;
    if (RequireCursorLogin(cdp))
        return true;
    if (number >= 0) {
        std::unique_ptr<TCursor> table = DescribeTable(cdp, unsigned(number));
        if (!table)
            return true;
        TPgResult result = Exec(cdp, "SELECT count(*) FROM " + table->Bases[0].Name);
        return !result || RecordFromCount(cdp, Text(result.get(), 0, 0).toLongLong(), count);
    }
    TCursor* cursor = FindCursor(cdp, number);
    int64_t total = 0;
    if (!cursor || RecordCount(cdp, *cursor, total))
        return true;
    return RecordFromCount(cdp, total, count);
}

bool cd_Rec_cnt_ahead(cdp_t cdp, tcursnum number, TCountAhead& state)
{
    state = TCountAhead::WouldWait;
    if (RequireCursorLogin(cdp))
        return true;
    if (number >= 0)
        return Ok(cdp);
    TCursor* cursor = FindCursor(cdp, number);
    return !cursor || CountAhead(cdp, *cursor, state);
}

bool cd_Rec_cnt_known(cdp_t cdp, tcursnum number, bool& known)
{
    known = false;
    if (RequireCursorLogin(cdp))
        return true;
    TCursor* cursor = number >= 0 ? nullptr : FindCursor(cdp, number);
    if (number < 0 && !cursor)
        return true;
    known = cursor && cursor->ServerRows >= 0;
    return Ok(cdp);
}

bool cd_Free_deleted(cdp_t cdp, tcursnum number)
{
    if (number >= 0) {
        if (RequireLogin(cdp))
            return true;
        std::unique_ptr<TCursor> table = DescribeTable(cdp, unsigned(number));
        return !table || !Exec(cdp, "VACUUM " + table->Bases[0].Name);
    }
    if (RequireCursorLogin(cdp))
        return true;
    TCursor* cursor = FindCursor(cdp, number);
    if (!cursor)
        return true;
    FreeDeleted(*cursor);
    return Ok(cdp);
}

bool cd_Open_subcursor(cdp_t cdp, tcursnum cursor, const QString& condition, tcursnum& subcursor)
{
    return cd_Open_subcursor(cdp, cursor, condition, nullptr, 0, subcursor);
}

bool cd_Open_subcursor(cdp_t cdp, tcursnum cursor, const QString& condition, const THostVariable* vars, int count,
                       tcursnum& subcursor)
{
    subcursor = NOOBJECT;
    if (RequireCursorLogin(cdp))
        return true;
    TCursor* super = FindCursor(cdp, cursor);
    if (!super)
        return true;
    // Its query would run again outside the read-only transaction it was read in.
    if (super->AsRead && !cdp->ReadOnlyTransaction)
        return Fail(cdp, KSE_TRANSACTION_STATE);
    TSqlStatementText translated;
    if (condition.trimmed().isEmpty())
        return Fail(cdp, KSE_BAD_ARGUMENT);
    // The condition's host variables follow the cursor's own parameters.
    TCursorParams params = super->Params;
    if (ConditionQuery(cdp, condition, vars, count, params, translated))
        return true;
    // Its records are the cursor's: they carry the cursor's record numbers
    // under names of their own, so no source of its FROM brings one of its
    // own (WithKeys does not try it).
    const int handle = OpenCursor(cdp, SubcursorQuery(*super, translated.sql.toUtf8()), {}, false, cursor, params);
    if (handle == 0)
        return true;
    subcursor = handle;
    return false;
}

bool cd_Super_recnum(cdp_t cdp, tcursnum subcursor, tcursnum super, trecnum subrecord, trecnum& superrecord)
{
    superrecord = NORECNUM;
    if (RequireCursorLogin(cdp))
        return true;
    TCursor* sub = FindCursor(cdp, subcursor);
    if (!sub)
        return true;
    if (super >= 0) {
        for (size_t i = 0; i < sub->Bases.size(); ++i)
            if (sub->Bases[i].Oid == unsigned(super))
                return cd_Translate(cdp, subcursor, subrecord, int(i), superrecord);
        return Fail(cdp, KSE_NO_RECORD);
    }
    if (sub->Parent != super || !FindCursor(cdp, super))
        return Fail(cdp, KSE_BAD_ARGUMENT);
    TRowRef row;
    if (ReadRow(cdp, *sub, subrecord, row))
        return true;
    TCursor& parent = *FindCursor(cdp, super);
    const int64_t position = QByteArray(row.Value(RowIndex(*sub, int(sub->Columns.size())))).toLongLong();
    return RecordOfPosition(cdp, parent, position, CarriedKeys(parent, row, KeyIndex(parent, 0)), superrecord);
}

bool cd_Find_record(cdp_t cdp, tcursnum cursor, const QString& condition, trecnum& record)
{
    record = NORECNUM;
    TFirstRow first;
    if (!TakeSought(cdp, cursor, condition, first) && FirstRow(cdp, cursor, condition, first))
        return true;
    if (first.Position < 0)
        return Fail(cdp, KSE_NO_RECORD);
    return RecordOfPosition(cdp, *first.Cursor, first.Position, first.Keys, record);
}

bool cd_Is_first_found(cdp_t cdp, tcursnum cursor, trecnum record, const QString& condition, bool& first)
{
    first = false;
    TFirstRow row;
    if (FirstRow(cdp, cursor, condition, row))
        return true;
    if (row.Cursor->Keys() == 0)
        return Fail(cdp, KSE_BAD_ARGUMENT);
    if (row.Position >= 0 && HasKeys(cdp, *row.Cursor, record, row.Keys, first))
        return true;
    return Ok(cdp);
}

bool cd_Translate(cdp_t cdp, tcursnum cursor, trecnum record, int table, trecnum& tablerecord)
{
    tablerecord = NORECNUM;
    if (RequireCursorLogin(cdp))
        return true;
    TCursor* found = FindCursor(cdp, cursor);
    if (!found)
        return true;
    if (table < 0 || table >= found->Keys())
        return Fail(cdp, KSE_BAD_ARGUMENT);
    std::vector<QVariant> keys;
    if (RecordKeys(cdp, *found, record, keys))
        return true;
    // The outer side of a join that matched nothing has no record there.
    if (keys[size_t(table)].isNull())
        return Ok(cdp);
    return RecordFromCount(cdp, keys[size_t(table)].toLongLong(), tablerecord) || Ok(cdp);
}

bool cd_Get_base_tables(cdp_t cdp, tcursnum cursor, std::vector<tobjnum>& tables)
{
    tables.clear();
    if (RequireCursorLogin(cdp))
        return true;
    TCursor* found = FindCursor(cdp, cursor);
    if (!found)
        return true;
    for (const TCursorBase& base : found->Bases)
        tables.push_back(tobjnum(base.Oid));
    return Ok(cdp);
}

d_table* cd_get_table_d(cdp_t cdp, tobjnum number, tcateg category)
{
    if (RequireCursorLogin(cdp))
        return nullptr;
    std::unique_ptr<TCursor> table;
    const TCursor* cursor = nullptr;
    if (category == CATEG_CURSOR || number < 0) {
        cursor = FindCursor(cdp, number);
    } else {
        table = DescribeTable(cdp, unsigned(number), true);
        cursor = table.get();
    }
    if (!cursor)
        return nullptr;
    auto descriptor = std::make_unique<d_table>();
    descriptor->updatable = cursor->Updatable() && !cursor->AsRead;
    descriptor->insertable = cursor->Insertable && !cursor->AsRead;
    for (const TCursorBase& base : cursor->Bases)
        descriptor->base_tables.push_back(tobjnum(base.Oid));
    for (const TCursorColumn& column : cursor->Columns) {
        d_attr attr;
        attr.name = column.Reported;
        attr.type = column.Type.Type;
        attr.specif = column.Type.Spec;
        attr.size = column.Type.Size;
        attr.updatable = column.Updatable();
        attr.base_table = column.Base;
        attr.base_column = column.BaseColumn;
        if (!column.Type.IsLarge())
            descriptor->record_size += column.Type.Size;
        descriptor->attrs.push_back(attr);
    }
    Ok(cdp);
    return descriptor.release();
}

void release_table_d(d_table* table)
{
    delete table;
}

bool cd_Load_objdef(cdp_t cdp, tobjnum number, tcateg category, QString& definition)
{
    definition.clear();
    if (RequireLogin(cdp))
        return true;
    const char* sql = nullptr;
    switch (category) {
    case CATEG_VIEW:
        sql = "SELECT 'CREATE VIEW ' || $1::bigint::oid::regclass::text || ' AS ' || pg_get_viewdef($1::bigint::oid) "
              "FROM pg_class WHERE oid = $1::bigint AND relkind IN ('v', 'm')";
        break;
    case CATEG_PROC:
        sql = "SELECT pg_get_functiondef(oid) FROM pg_proc WHERE oid = $1::bigint";
        break;
    case CATEG_TRIGGER:
        sql = "SELECT pg_get_triggerdef(oid) FROM pg_trigger WHERE oid = $1::bigint";
        break;
    case CATEG_TABLE:
        sql = "SELECT 'CREATE TABLE ' || c.oid::regclass::text || ' (' || string_agg(quote_ident(a.attname) || ' ' "
              "|| format_type(a.atttypid, a.atttypmod), ', ' ORDER BY a.attnum) || ')' FROM pg_class c "
              "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped AND a.attname <> '_recnum' "
              "WHERE c.oid = $1::bigint AND c.relkind IN ('r', 'p') GROUP BY c.oid";
        break;
    default:
        return Fail(cdp, KSE_BAD_ARGUMENT);
    }
    TPgResult result = ExecRow(cdp, sql, {qlonglong(uint32_t(number))}, KSE_OBJECT_NOT_FOUND);
    if (!result)
        return true;
    definition = Text(result.get(), 0, 0);
    return false;
}

bool cd_start_package(cdp_t cdp)
{
    return RequireCursorLogin(cdp) || Ok(cdp);
}

bool cd_send_package(cdp_t cdp)
{
    return RequireCursorLogin(cdp) || Ok(cdp);
}

bool cd_Operation_limits(cdp_t cdp, int operation)
{
    if (RequireLogin(cdp))
        return true;
    if (operation != 1 && operation != 2)
        return Fail(cdp, KSE_BAD_ARGUMENT);
    // The server checks the administrator: only its functions take the lock.
    return !Exec(cdp, "SELECT _lumra_sys.maintenance_lock($1)", {operation == 1});
}
