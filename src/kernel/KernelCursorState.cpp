#include "kernel/KernelCursorState.h"

#include "kernel/KernelDeferred.h"
#include "kernel/KernelPipeline.h"
#include "kernel/TSqlSession.h"
#include "kernel/sql/SqlText.h"

#include <QStringList>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <poll.h>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kernel {

namespace {

constexpr int FirstHandle = -32768;
constexpr int LastHandle = -16385;
// The first window is small so that a cursor answers at once. Reading on
// from a window doubles the next one up to the largest, which saves round
// trips on sequential reading; a list that reads a few rows past its first
// page does not wait for thousands. A jump starts small again.
constexpr int FirstWindow = 64;
constexpr int Window = 2000;

// A cursor read to its end (not one to be counted, which a list shows) has
// its rows asked for in the largest windows from the first on: a dictionary
// of 2,000 rows comes in two round trips, not six.
int FirstWindowOf(const TCursor& cursor)
{
    return cursor.AllRows && !cursor.ForCount ? Window : FirstWindow;
}

// The answer of OpenCursor to a failure: no handle.
int NoCursor(cdp_t cdp, int error)
{
    Fail(cdp, error);
    return 0;
}

struct TDescribedColumn {
    QString Name;
    unsigned Type = 0;
    int Mod = -1;
    unsigned Table = 0;
    int TableColumn = 0;
};

// The catalogue's description of tables by their oids ($1, an oid array).
// A view that takes updates (of itself, or through INSTEAD OF triggers) is
// written like a table: a simple view those of its columns that are columns
// of its table, a view its triggers write every column. It takes inserts
// when it says so.
QByteArray TablesWhere(const char* oids)
{
    return QByteArrayLiteral("SELECT c.oid::bigint, format('%I.%I', n.nspname, c.relname), c.relname::text, a.attnum, "
                             "a.attname::text, c.relkind <> 'v' OR pg_relation_is_updatable(c.oid, true) & 8 = 8, "
                             "c.relkind <> 'v' OR pg_relation_is_updatable(c.oid, false) & 4 = 0 "
                             "OR pg_column_is_updatable(c.oid, a.attnum, false) "
                             "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                             "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
                             "WHERE c.oid = ANY (")
        + oids
        + QByteArrayLiteral(") AND (c.relkind IN ('r', 'p') "
                            "OR c.relkind = 'v' AND pg_relation_is_updatable(c.oid, true) & 4 = 4)");
}

const QByteArray& TablesQuery()
{
    static const QByteArray query = TablesWhere("$1::oid[]");
    return query;
}

// The same of the tables the query's FROM names ($1, a text array of names
// as the search path finds them): asked in the round trip that describes
// the query, before its columns tell which tables they come from.
const QByteArray& NamedTablesQuery()
{
    static const QByteArray query = TablesWhere("ARRAY(SELECT to_regclass(quote_ident(t))::oid FROM unnest($1::text[]) AS t)");
    return query;
}

// The columns of a result but for its last keys (the record numbers after
// them), as the server describes them.
std::vector<TDescribedColumn> Columns(const PGresult* described, int keys = 0)
{
    std::vector<TDescribedColumn> columns;
    for (int i = 0; i < PQnfields(described) - keys; ++i)
        columns.push_back({QString::fromUtf8(PQfname(described, i)), PQftype(described, i), PQfmod(described, i),
            PQftable(described, i), PQftablecol(described, i)});
    return columns;
}

// Describes a query without running it, in one round trip; true with the
// error set on failure. Inside a transaction a savepoint keeps a refused query from
// spoiling it. With names (a text array), the catalogue's description of
// the tables of those names comes in the same round trip: prepared in the
// first such round trip of the login and run by its name after (planning
// the catalogue join cost the server more than the rest of the round trip,
// at each of the twenty a start describes).
bool Describe(cdp_t cdp, const QByteArray& query, const TCursorParams& params, std::vector<TDescribedColumn>& columns,
              const TCursorParams* names = nullptr, TPgResult* named = nullptr)
{
    columns.clear();
    const bool inTransaction = PQtransactionStatus(cdp->Conn) == PQTRANS_INTRANS;
    std::vector<TPipelined> statements;
    if (inTransaction)
        statements.push_back({"SAVEPOINT lumra_describe"});
    statements.push_back({query, &params, TPipelined::Prepare});
    const size_t describe = statements.size();
    statements.push_back({QByteArray(), nullptr, TPipelined::Describe});
    TSqlSession* session = names ? &TSqlSession::Of(cdp) : nullptr;
    const QString tables = QString::fromUtf8(NamedTablesQuery());
    QByteArray name = session ? session->PreparedName(tables, names->Types) : QByteArray();
    const bool prepare = session && name.isEmpty();
    if (prepare && (name = session->NameToPrepare(cdp)).isEmpty())
        return true;
    const size_t prepared = statements.size();
    if (prepare)
        statements.push_back({NamedTablesQuery(), names, TPipelined::Prepare, name});
    const size_t run = statements.size();
    if (names)
        statements.push_back({QByteArray(), names, TPipelined::Execute, name});
    if (inTransaction)
        statements.push_back({"RELEASE SAVEPOINT lumra_describe"});
    std::vector<TPgResult> results;
    const bool failed = Pipeline(cdp, cdp->Conn, statements, results);
    // A statement prepared stays so whatever fails after it, a rollback too.
    if (prepare && results[prepared])
        session->KeepName(tables, names->Types, name);
    if (failed) {
        if (inTransaction && PQtransactionStatus(cdp->Conn) == PQTRANS_INERROR)
            ExecAside(cdp, "ROLLBACK TO SAVEPOINT lumra_describe");
        return true;
    }
    if (names)
        *named = std::move(results[run]);
    columns = Columns(results[describe].get());
    return false;
}

// The reader asks it at every query the login opens for the first time:
// prepared once per reader and run with its generic plan, it is not planned
// again each time (planning the catalogue join costs several times the rest
// of such an open).
constexpr const char* ReaderTables = "lumra_tables";
// The reader plans every statement with parameters for their values (a
// generic plan is made for no value in particular: a folder's list planned
// so walked every object in name order to find the one object of a small
// folder); only its description of tables and the whole reads of one row by
// its key go by their generic plans, the setting switched around each in its
// round trip. Standing so, the reader's other reads send no switch.
constexpr const char* ReaderPlans = "SET plan_cache_mode = force_custom_plan";
constexpr const char* GenericPlan = "SET plan_cache_mode = force_generic_plan";

// A cursor read to its end is planned for all its rows, not for the first
// ones the database's cursor_tuple_fraction suits a list to. The setting is
// its declaration's and first window's alone: the transaction it is declared
// in may declare a list's cursor next, so the value it had is kept and given
// back in the same round trip.
constexpr const char* AllRowsPlan[] = {
    "SELECT set_config('lumra.cursor_tuple_fraction', current_setting('cursor_tuple_fraction'), true)",
    "SET LOCAL cursor_tuple_fraction = 1"};
constexpr const char* AllRowsPlanDone =
    "SELECT set_config('cursor_tuple_fraction', current_setting('lumra.cursor_tuple_fraction'), true)";

// Read at every first open of a query (the declaration's table check): the
// numbers and flags straight from libpq's text, a table's names once.
std::map<unsigned, TBaseInfo> TablesOf(const PGresult* result)
{
    const auto flag = [result](int row, int column) { return *PQgetvalue(result, row, column) == 't'; };
    std::map<unsigned, TBaseInfo> bases;
    for (int row = 0; row < PQntuples(result); ++row) {
        TBaseInfo& base = bases[unsigned(std::strtoul(PQgetvalue(result, row, 0), nullptr, 10))];
        if (base.Name.isEmpty()) {
            base.Name = PQgetvalue(result, row, 1);
            base.RelName = Text(result, row, 2);
            base.Insertable = flag(row, 5);
        }
        const QString column = Text(result, row, 4);
        base.HasRecnum = base.HasRecnum || column == QLatin1String(RecnumColumn);
        if (flag(row, 6))
            base.Columns.emplace_hint(base.Columns.end(), std::atoi(PQgetvalue(result, row, 3)), column);
    }
    return bases;
}

QByteArray OidArray(const std::vector<unsigned>& oids)
{
    QByteArray array = "{";
    for (const unsigned oid : oids)
        array.append(array.size() > 1 ? "," : "").append(QByteArray::number(oid));
    return array.append('}');
}

// The tables a login has described, as a cache may still hold them: a table
// it lacks is absent.
std::map<unsigned, TBaseInfo> Cached(const std::map<unsigned, TBaseInfo>& cache, const std::vector<unsigned>& oids)
{
    std::map<unsigned, TBaseInfo> found;
    for (const unsigned oid : oids)
        if (const auto entry = cache.find(oid); entry != cache.end())
            found.insert(*entry);
    return found;
}

// Names of the tables behind the columns and of their columns. From the
// tables described with the query (named) when they are all there; else
// from the login's cache when it knows every table and fromCache: the
// cursor then notes them for the declaration to check. True with the error
// set on failure.
bool LoadBases(cdp_t cdp, const std::vector<TDescribedColumn>& columns, std::map<unsigned, TBaseInfo>& bases,
    TCursor& cursor, bool fromCache, const PGresult* named)
{
    std::vector<unsigned> oids;
    for (const TDescribedColumn& c : columns)
        if (c.Table != 0 && std::find(oids.begin(), oids.end(), c.Table) == oids.end())
            oids.push_back(c.Table);
    if (oids.empty())
        return false;
    TCursorTable& table = CursorTable(cdp);
    if (named) {
        const std::map<unsigned, TBaseInfo> fresh = TablesOf(named);
        for (const auto& [oid, base] : fresh)
            table.Tables[oid] = base;
        if (std::all_of(oids.begin(), oids.end(), [&](unsigned oid) { return fresh.count(oid); })) {
            bases = Cached(fresh, oids);
            return false;
        }
    }
    if (fromCache && std::all_of(oids.begin(), oids.end(), [&](unsigned oid) { return table.Tables.count(oid); })) {
        bases = Cached(table.Tables, oids);
        cursor.TablesUnchecked = oids;
        return false;
    }
    TPgResult result = Exec(cdp, TablesQuery().constData(), {QString::fromLatin1(OidArray(oids))});
    if (!result)
        return true;
    bases = TablesOf(result.get());
    for (const auto& [oid, base] : bases)
        table.Tables[oid] = base;
    return false;
}

// A derived table of the FROM is a source that names no table (TSqlSource).
bool IsTable(const TSqlSource& source)
{
    return !source.table.isEmpty();
}

// The names of the query's tables to be described with it (a text array
// as its only parameter; none when the query names no table, or when
// fromCache and the login's cache knows a table of each name).
TCursorParams UnknownTables(const TCursorTable& table, const std::vector<TSqlSource>& sources, bool fromCache)
{
    const auto known = [&](const TSqlSource& source) {
        return !IsTable(source) || std::any_of(table.Tables.begin(), table.Tables.end(), [&](const auto& entry) {
                   return entry.second.RelName == source.table;
               });
    };
    if (std::none_of(sources.begin(), sources.end(), IsTable)
        || (fromCache && std::all_of(sources.begin(), sources.end(), known)))
        return {};
    QByteArrayList items;
    for (const TSqlSource& source : sources) {
        if (!IsTable(source))
            continue;
        QByteArray name = source.table.toUtf8();
        name.replace('\\', "\\\\").replace('"', "\\\"");
        items << '"' + name + '"';
    }
    return {{0}, {'{' + items.join(',') + '}'}};
}

// How the query names a table in its own FROM: its alias when it has one,
// else its name; empty when the FROM does not name it (it is read in a
// subquery) or names it several times (a self-join), where a qualifier
// could pick the wrong one.
QString Qualifier(const std::vector<TSqlSource>& sources, const QString& relName)
{
    QString qualifier;
    int found = 0;
    for (const TSqlSource& source : sources) {
        if (source.table == relName) {
            qualifier = source.qualifier;
            ++found;
        }
    }
    return found == 1 ? qualifier : QString();
}

// The name of a base's record number in Keyed.
QByteArray KeyName(int base)
{
    return "_rk" + QByteArray::number(base);
}

// Whether the text has the word (in lower case) at the position.
bool IsWordAt(const QByteArray& text, qsizetype at, const char* word)
{
    const qsizetype length = qsizetype(std::strlen(word));
    const auto isName = [&](qsizetype i) {
        return i >= 0 && i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_');
    };
    return !isName(at - 1) && !isName(at + length) && text.mid(at, length).toLower() == word;
}

// The end of a quoted name or a text that starts at the position (after
// it), else the position itself; the end of the text when it is not
// closed. A doubled quote reads as two quoted parts side by side.
qsizetype SkipQuoted(const QByteArray& text, qsizetype at)
{
    const char quote = text[at];
    if (quote != '\'' && quote != '"')
        return at;
    const qsizetype end = text.indexOf(quote, at + 1);
    return end < 0 ? text.size() : end + 1;
}

// The select list of a translated query at its own level (the translator
// leaves no comments): where it ends (after its last item, before the
// FROM; -1 when the query has no FROM) and whether it names a star. Quoted
// names and texts are skipped; a star or a FROM in parentheses (count(*),
// extract(year FROM d), a subquery) is none of the list's.
struct TSelectList {
    qsizetype End = -1;
    bool Star = false;
};

TSelectList SelectList(const QByteArray& query)
{
    TSelectList list;
    int depth = 0;
    qsizetype last = 0; // after the last character of the list so far
    for (qsizetype i = 0; i < query.size();) {
        if (const qsizetype quoted = SkipQuoted(query, i); quoted > i) {
            i = last = quoted;
            continue;
        }
        const char c = query[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (depth == 0 && (c == 'f' || c == 'F') && IsWordAt(query, i, "from")) {
            list.End = last;
            return list;
        }
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        list.Star = list.Star || (depth == 0 && c == '*');
        last = ++i;
    }
    return list;
}

// The query with the record numbers of the tables after its select list:
// each taken through its table's qualifier in the query's FROM, and for one
// table also unqualified (a select list over a subquery that carries them)
// when exactly one source of the FROM brings the table's record number:
// with none (derived tables whose lists do not bring it, a subcursor's
// rows) the server knows no such column, with two (a self-join, two
// derived tables) it would be ambiguous.
// A select list of its table's columns in order then gives the scan's own
// rows, which the server hands on without making them anew. Empty when the
// query is no plain SELECT with a FROM.
std::vector<QByteArray> WithKeys(const QByteArray& query, const std::vector<TSqlSource>& sources,
                                 const std::vector<const TBaseInfo*>& bases)
{
    qsizetype start = 0;
    while (start < query.size() && std::isspace(static_cast<unsigned char>(query[start])))
        ++start;
    const qsizetype end = SelectList(query).End;
    if (end < 0 || !IsWordAt(query, start, "select"))
        return {};
    const auto keyed = [&](const QByteArrayList& qualifiers) {
        QByteArray keys;
        for (qsizetype i = 0; i < qualifiers.size(); ++i)
            keys += ", " + qualifiers[i] + RecnumColumn + " AS " + KeyName(int(i));
        return query.left(end) + keys + query.mid(end);
    };
    std::vector<QByteArray> texts;
    QByteArrayList qualifiers;
    for (const TBaseInfo* base : bases) {
        const QString qualifier = Qualifier(sources, base->RelName);
        if (qualifier.isEmpty())
            break;
        qualifiers << qualifier.toUtf8() + '.';
    }
    if (qualifiers.size() == qsizetype(bases.size()))
        texts.push_back(keyed(qualifiers));
    const auto bringing = [&](const TSqlSource& source) {
        return !IsTable(source) || source.table == bases.front()->RelName;
    };
    if (bases.size() == 1 && std::count_if(sources.begin(), sources.end(), bringing) == 1)
        texts.push_back(keyed({QByteArray()}));
    return texts;
}

// Whether the query with record numbers runs and has those of the tables
// after its columns.
bool KeysDescribed(cdp_t cdp, const QByteArray& keyed, const TCursorParams& params, const std::vector<unsigned>& tables)
{
    std::vector<TDescribedColumn> columns;
    if (Describe(cdp, keyed, params, columns) || columns.size() < tables.size())
        return false;
    const size_t first = columns.size() - tables.size();
    for (size_t i = 0; i < tables.size(); ++i)
        if (columns[first + i].Table != tables[i])
            return false;
    return true;
}

// Fills a cursor's columns from the description of its query: the tables
// of order are its bases.
void FillColumns(TCursor& cursor, const std::vector<TDescribedColumn>& columns, const std::vector<unsigned>& order,
                 std::map<unsigned, TBaseInfo>& infos)
{
    cursor.KeyedWidth = int(columns.size() + cursor.Bases.size());
    cursor.Plain = true;
    // Written as bytes: every first open of a query makes them.
    QByteArray list;
    QByteArray values;
    QByteArray ahead;
    const auto append = [](QByteArray& to, const QByteArray& item) {
        if (!to.isEmpty())
            to += ", ";
        to += item;
    };
    for (size_t i = 0; i < columns.size(); ++i) {
        const TDescribedColumn& c = columns[i];
        // The record number itself stays hidden; cd_Translate gives it.
        if (c.Name == QLatin1String(RecnumColumn) && c.Table != 0) {
            cursor.Plain = false;
            continue;
        }
        TCursorColumn column;
        column.Name = c.Name;
        column.Reported = SqlText::ReportedName(c.Name);
        column.Type = KernelTypeOf(c.Type, c.Mod);
        const auto base = std::find(order.begin(), order.end(), c.Table);
        if (base != order.end() && c.TableColumn > 0) {
            column.Base = int(base - order.begin());
            column.BaseColumn = infos[c.Table].Columns[c.TableColumn];
        }
        const QByteArray alias = 'a' + QByteArray::number(qsizetype(i));
        // Large values of base records are read in pieces from their tables;
        // the row carries their length (null for a null value).
        const bool inPieces = column.Type.IsLarge() && column.Updatable();
        const bool text = column.Type.Type == KT_TEXT;
        const QByteArray length = "octet_length(" + alias + (text ? "::text)" : "::bytea)");
        append(list, inPieces ? length : alias);
        append(values, alias);
        if (inPieces)
            append(ahead, "CASE WHEN " + length + " <= " + QByteArray::number(LargeAheadBytes) + " THEN "
                              + (text ? "convert_to(" + alias + "::text, 'UTF8')" : alias + "::bytea") + " END");
        cursor.Plain = cursor.Plain && !inPieces;
        cursor.Columns.push_back(column);
    }
    for (int i = 0; i < cursor.Keys(); ++i) {
        append(list, KeyName(i));
        append(values, KeyName(i));
    }
    cursor.RowList = list;
    cursor.ValueList = values;
    cursor.AheadList = ahead;
}

// The tables with record numbers behind the columns, in the order of
// their first column.
void KeyedTables(const std::vector<TDescribedColumn>& columns, const std::map<unsigned, TBaseInfo>& infos,
                 std::vector<unsigned>& order, std::vector<const TBaseInfo*>& bases)
{
    for (const TDescribedColumn& c : columns) {
        const auto found = infos.find(c.Table);
        if (found != infos.end() && found->second.HasRecnum && std::find(order.begin(), order.end(), c.Table) == order.end()) {
            order.push_back(c.Table);
            bases.push_back(&found->second);
        }
    }
}

// Fills the cursor's columns and bases from the description of the query.
// Unless checkKeys, the query with the record numbers is not described
// here: its declaration describes it (KeysUnchecked). A grouped query has
// no bases: its rows are no table's records, and the server would refuse
// the record numbers added to its list. True with the error set on failure.
bool Analyse(cdp_t cdp, const QByteArray& query, const std::vector<TSqlSource>& sources, bool grouped,
             TCursor& cursor, bool checkKeys = true)
{
    std::vector<TDescribedColumn> columns;
    const TCursorParams names = grouped ? TCursorParams() : UnknownTables(CursorTable(cdp), sources, !checkKeys);
    TPgResult named;
    if (Describe(cdp, query, cursor.Params, columns, names.Values.empty() ? nullptr : &names, &named))
        return true;
    if (columns.empty())
        return Fail(cdp, KSE_BAD_ARGUMENT);
    std::map<unsigned, TBaseInfo> infos;
    if (!grouped && LoadBases(cdp, columns, infos, cursor, !checkKeys, named.get()))
        return true;
    std::vector<unsigned> order;
    std::vector<const TBaseInfo*> bases;
    KeyedTables(columns, infos, order, bases);
    cursor.Keyed = query;
    if (!bases.empty()) {
        // Unchecked, the first form is taken; its declaration checks it.
        const std::vector<QByteArray> texts = WithKeys(query, sources, bases);
        bool ok = false;
        for (const QByteArray& keyed : texts) {
            ok = !checkKeys || KeysDescribed(cdp, keyed, cursor.Params, order);
            if (ok) {
                cursor.Keyed = keyed;
                break;
            }
        }
        if (ok) {
            for (size_t i = 0; i < order.size(); ++i)
                cursor.Bases.push_back({order[i], bases[i]->Name});
            cursor.Insertable = order.size() == 1 && bases[0]->Insertable;
            cursor.KeysUnchecked = !checkKeys;
        } else {
            order.clear();
            Ok(cdp);
        }
    }
    FillColumns(cursor, columns, order, infos);
    return false;
}

// A new query of one table that the login has described and that has
// record numbers is not described before its declaration: it is declared
// with the table's record numbers after its columns, and its first window
// describes it (GuessedShape). The tables are checked in the same round
// trip, as for any shape taken from the login's cache. A star in its select
// list brings the record number itself, which would make the declaration's
// rows another shape (declared again, its first window read for nothing).
bool GuessShape(const TCursorTable& table, const QByteArray& query, const std::vector<TSqlSource>& sources,
                bool grouped, TCursor& cursor)
{
    if (grouped || std::count_if(sources.begin(), sources.end(), IsTable) != 1 || SelectList(query).Star)
        return false;
    const TSqlSource& source = *std::find_if(sources.begin(), sources.end(), IsTable);
    const TBaseInfo* base = nullptr;
    unsigned oid = 0;
    for (const auto& [number, info] : table.Tables) {
        if (info.RelName != source.table)
            continue;
        if (base)
            return false; // the name of tables in several schemas
        base = &info;
        oid = number;
    }
    if (!base || !base->HasRecnum || table.Unguessed.count(oid))
        return false;
    const std::vector<QByteArray> texts = WithKeys(query, sources, {base});
    if (texts.empty())
        return false;
    cursor.Keyed = texts.front();
    cursor.Bases = {{oid, base->Name}};
    cursor.Insertable = base->Insertable;
    cursor.KeysUnchecked = true;
    cursor.TablesUnchecked = {oid};
    cursor.Guessed = true;
    return true;
}

// The shape of a guessed cursor from its first window's description: false
// when its rows have other tables' record numbers, which the checked
// analysis finds. Its columns are filled either way; whether it may stay
// declared as it was is Plain's.
bool GuessedShape(const TCursorTable& table, const PGresult* window, TCursor& cursor)
{
    const std::vector<TDescribedColumn> columns = Columns(window, 1);
    std::map<unsigned, TBaseInfo> infos;
    for (const TDescribedColumn& c : columns)
        if (c.Table != 0) {
            const auto known = table.Tables.find(c.Table);
            if (known == table.Tables.end())
                return false;
            infos.insert(*known);
        }
    std::vector<unsigned> order;
    std::vector<const TBaseInfo*> bases;
    KeyedTables(columns, infos, order, bases);
    if (order != std::vector<unsigned>{cursor.Bases.front().Oid})
        return false;
    FillColumns(cursor, columns, order, infos);
    cursor.Guessed = false;
    return true;
}

// "a0, a1, ..." of a width: every open of a cursor asks for it, so each
// width's list is made once per thread (and handed out shared).
QByteArray Aliases(int width)
{
    thread_local std::vector<QByteArray> lists;
    if (size_t(width) >= lists.size())
        lists.resize(size_t(width) + 1);
    QByteArray& list = lists[size_t(width)];
    if (list.isEmpty())
        for (int i = 0; i < width; ++i)
            list += (i ? ", a" : "a") + QByteArray::number(i);
    return list;
}

bool CheckAlive(cdp_t cdp, const TCursor& cursor)
{
    // Cursors of a reader that lost its connection went with it.
    if (cursor.Dead)
        return Fail(cdp, cursor.Conn && PQstatus(cursor.Conn) == CONNECTION_BAD ? KSE_CONNECTION_LOST : KSE_TRANSACTION_STATE);
    return false;
}

// The cursors that conn held are gone; detached, they no longer name it.
void MarkDead(TCursorTable& table, PGconn* conn, bool detach = false)
{
    for (auto& entry : table.Cursors) {
        TCursor& cursor = *entry.second;
        if (cursor.Conn == conn) {
            cursor.Dead = true;
            cursor.Conn = detach ? nullptr : conn;
        }
    }
}

// Ends the reader's transaction after a failure in it: the cursors declared
// in it are gone (those kept at an earlier commit stay). Keeps the error.
void RollBackReader(TCursorTable& table)
{
    TPgResult rollback(PQexec(table.Reader, "ROLLBACK"));
    for (auto& entry : table.Cursors) {
        TCursor& cursor = *entry.second;
        if (cursor.Conn == table.Reader && cursor.Transaction == table.ReaderTransaction)
            cursor.Dead = true;
    }
}

// Where the server cursor stands after size rows were asked from start and
// rows came.
void NoteFetched(TCursor& cursor, int64_t start, int size, int rows)
{
    cursor.ServerPos = start + rows;
    if (rows < size) {
        cursor.ServerRows = start + rows;
        cursor.ServerPos = -1;
    }
}

// Takes the rows fetched from start as the cursor's window. The server
// cursor still has the rows as they were when it was declared: those written
// through the cursor since are read again from their tables.
void TakeWindow(TCursor& cursor, int64_t start, TSharedResult result)
{
    cursor.Window = std::move(result);
    cursor.WindowStart = start;
    const int64_t rows = PQntuples(cursor.Window.get());
    cursor.Served.assign(size_t(rows), false);
    for (auto at = std::lower_bound(cursor.Written.begin(), cursor.Written.end(), start);
         at != cursor.Written.end() && *at < start + rows; ++at)
        cursor.Served[size_t(*at - start)] = true;
}

void TakeWindow(TCursor& cursor, int64_t start, int size, TPgResult result)
{
    NoteFetched(cursor, start, size, PQntuples(result.get()));
    TakeWindow(cursor, start, Shared(std::move(result)));
}

int WindowSize(const TCursor& cursor, int64_t physical)
{
    const int first = FirstWindowOf(cursor);
    if (!cursor.Window)
        return first;
    const int64_t rows = int64_t(cursor.Served.size());
    const bool onwards = physical == cursor.WindowStart + rows || physical == cursor.WindowStart - 1;
    return onwards ? int(std::clamp<int64_t>(2 * rows, first, Window)) : first;
}

// Where the window of a record starts: ending at it when reading goes
// backwards, else at the record. A jump forward never runs past a known end,
// so a jump to the last records reads the screen before them in the same
// fetch; reading on takes the rows that follow, however few.
int64_t WindowStart(const TCursor& cursor, int64_t physical, int size)
{
    if (cursor.Window && physical < cursor.WindowStart)
        return std::max<int64_t>(0, physical - size + 1);
    const bool onwards = cursor.Window && physical == cursor.WindowStart + int64_t(cursor.Served.size());
    if (onwards || cursor.ServerRows < 0)
        return physical;
    return std::max<int64_t>(0, std::min(physical, cursor.ServerRows - size));
}

// A cursor read on has its next window asked for as soon as it takes one
// reached by reading on: the server reads it while the client takes the
// rows of this one. The reader takes no other statement until the answer
// is collected.
void ReadAhead(TCursorTable& table, TCursor& cursor)
{
    const int64_t end = cursor.WindowStart + int64_t(cursor.Served.size());
    if (cursor.Conn != table.Reader || table.AheadOf || cursor.ServerPos != end)
        return;
    const int size = WindowSize(cursor, end);
    const QByteArray fetch = "FETCH FORWARD " + QByteArray::number(size) + " FROM " + cursor.Portal;
    if (!PQsendQuery(table.Reader, fetch.constData()))
        return;
    table.AheadOf = cursor.Handle;
    cursor.AheadStart = end;
    cursor.AheadSize = size;
}

// Sends the close of a reader's cursor (and the commit after it) as a
// pipeline of its own, without waiting for its answer. False when it did
// not go out.
bool SendClose(PGconn* reader, const QByteArrayList& statements)
{
    if (PQenterPipelineMode(reader) != 1)
        return false;
    for (const QByteArray& sql : statements)
        if (PQsendQueryParams(reader, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) != 1)
            return false;
    return PQpipelineSync(reader) == 1;
}

// Takes the answers of a close sent ahead, up to its pipeline's end (or a
// lost connection's last answer). Whether one of them failed.
bool TakeClose(PGconn* reader)
{
    bool failed = false;
    for (int empty = 0; empty < 2;) {
        PGresult* result = PQgetResult(reader);
        if (!result) {
            ++empty;
            continue;
        }
        empty = 0;
        const ExecStatusType status = PQresultStatus(result);
        PQclear(result);
        if (status == PGRES_PIPELINE_SYNC)
            break;
        failed = failed || status != PGRES_COMMAND_OK;
    }
    return failed;
}

// A failure of a close, taken as after any statement of the reader: a lost
// connection takes its cursors, a failed transaction is rolled back.
void AfterClose(TCursorTable& table)
{
    if (PQstatus(table.Reader) == CONNECTION_BAD)
        MarkDead(table, table.Reader);
    else if (PQtransactionStatus(table.Reader) == PQTRANS_INERROR)
        RollBackReader(table);
}

// The reader's answer to a close sent without waiting for it; the reader
// leaves pipeline mode.
void SettleClose(TCursorTable& table)
{
    if (!std::exchange(table.ClosePending, false))
        return;
    TakeClose(table.Reader);
    PQexitPipelineMode(table.Reader);
    AfterClose(table);
}

// Whether a declaration on the reader can go after the close still due
// there, in its round trip: the close ends the reader's transaction, and
// nothing else of the reader's waits for its answer.
bool FollowsClose(const TCursorTable& table)
{
    return table.Reader && table.ClosePending && table.CloseCommits && !table.AheadOf && !table.CountOf
        && PQstatus(table.Reader) == CONNECTION_OK;
}

// Whether the reader has sent the whole answer of the count on its way:
// takes what has come so far, never waiting. A broken connection is not
// busy: the count takes its failure.
bool CountCame(TCursorTable& table)
{
    if (PQconsumeInput(table.Reader) == 0)
        return true;
    // The answers of the count's statements come one by one: those in are
    // kept, and the count has come with the last.
    while (!PQisBusy(table.Reader)) {
        PGresult* answer = PQgetResult(table.Reader);
        if (!answer)
            return true;
        table.CountAnswers.emplace_back(answer);
    }
    return false;
}

// The reader's answer to a count sent ahead: the server cursor's length, or
// the failure kept with the cursor to be told by its next count. The count
// ran under a savepoint where the reader had a transaction, so a failed or
// cancelled count takes its own server cursor only (the server marks it
// failed); without one it ran as a transaction of its own.
void SettleCount(TCursorTable& table)
{
    const int handle = std::exchange(table.CountOf, 0);
    if (!handle)
        return;
    std::vector<TPgResult> answers = std::move(table.CountAnswers);
    table.CountAnswers.clear();
    while (PGresult* result = PQgetResult(table.Reader))
        answers.emplace_back(result);
    TPgResult failure;
    int64_t moved = -1;
    for (TPgResult& answer : answers) {
        if (PQresultStatus(answer.get()) != PGRES_COMMAND_OK) {
            if (!failure)
                failure = std::move(answer);
        } else if (qstrncmp(PQcmdStatus(answer.get()), "MOVE", 4) == 0) {
            moved = QByteArray(PQcmdTuples(answer.get())).toLongLong();
        }
    }
    TCursor& cursor = *table.Cursors.at(handle);
    if (PQstatus(table.Reader) == CONNECTION_BAD) {
        MarkDead(table, table.Reader);
    } else if (failure) {
        // The failure has failed the server cursor too: it is closed at once,
        // so that nothing of it is left on the server.
        const QByteArray close = "CLOSE " + cursor.Portal;
        const bool inSavepoint = table.CountInSavepoint && PQtransactionStatus(table.Reader) == PQTRANS_INERROR;
        PQclear(PQexec(table.Reader, (inSavepoint ? "ROLLBACK TO SAVEPOINT lumra_count; " + close + "; RELEASE lumra_count"
                                                  : close).constData()));
        if (inSavepoint && PQtransactionStatus(table.Reader) == PQTRANS_INERROR)
            PQclear(PQexec(table.Reader, "ROLLBACK TO SAVEPOINT lumra_count; RELEASE lumra_count"));
        cursor.Dead = true;
        cursor.CountFailure = Shared(std::move(failure));
    } else {
        cursor.ServerRows = table.CountFrom + moved;
        cursor.ServerPos = -1;
    }
}

// The reader's answers still to be read: a close, then its read-ahead, kept
// with its cursor, or a count. A failure in the read-ahead is what the
// cursor's next window would have met: the reader's transaction is rolled
// back, its cursors are gone, and the failure is kept to be told when that
// window is read.
void SettleAhead(TCursorTable& table)
{
    SettleClose(table);
    SettleCount(table);
    const int handle = std::exchange(table.AheadOf, 0);
    if (!handle)
        return;
    TPgResult result(PQgetResult(table.Reader));
    while (PGresult* rest = PQgetResult(table.Reader))
        PQclear(rest);
    TCursor& cursor = *table.Cursors.at(handle);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
        cursor.Ahead = Shared(std::move(result));
        if (PQstatus(table.Reader) == CONNECTION_BAD)
            MarkDead(table, table.Reader);
        else if (PQtransactionStatus(table.Reader) == PQTRANS_INERROR)
            RollBackReader(table);
        return;
    }
    NoteFetched(cursor, cursor.AheadStart, cursor.AheadSize, PQntuples(result.get()));
    cursor.Ahead = Shared(std::move(result));
}

// The window read ahead when it holds the row, with where it starts; any
// other row drops it (null).
TSharedResult TakeAhead(TCursor& cursor, int64_t physical, int64_t& start)
{
    start = std::exchange(cursor.AheadStart, -1);
    TSharedResult ahead = std::move(cursor.Ahead);
    cursor.Ahead.reset();
    if (!ahead || physical < start || physical >= start + PQntuples(ahead.get()))
        return nullptr;
    return ahead;
}

// The statement that reads a window's rows by the record numbers of a
// window of keys (a cursor that goes by them), with its parameters: the
// cursor's own, then an array of one base's record numbers, of the first
// base the window has every record of (the planner looks them up by its
// record numbers); where none has, of every base for the records it has.
struct TKeysRead {
    QByteArray Sql;
    TCursorParams Params;
};

TKeysRead KeysRead(const TCursor& cursor, const PGresult* keys)
{
    const int rows = PQntuples(keys);
    const auto array = [&](int base) {
        QByteArray list = "{";
        for (int row = 0; row < rows; ++row)
            if (!PQgetisnull(keys, row, base))
                list.append(list.size() > 1 ? "," : "").append(PQgetvalue(keys, row, base));
        return list.append('}');
    };
    std::vector<int> bases;
    for (int base = 0; base < cursor.Keys() && bases.empty(); ++base) {
        bool whole = true;
        for (int row = 0; row < rows && whole; ++row)
            whole = !PQgetisnull(keys, row, base);
        if (whole)
            bases.push_back(base);
    }
    if (bases.empty())
        for (int base = 0; base < cursor.Keys(); ++base)
            bases.push_back(base);
    TKeysRead read{RowsByKeysQuery(cursor, bases, int(cursor.Params.Types.size()) + 1), cursor.Params};
    for (const int base : bases) {
        read.Params.Types.push_back(0);
        read.Params.Values.emplace_back(array(base));
    }
    return read;
}

// The record numbers of a row from its column first on, as one text.
std::string KeyTuple(const PGresult* result, int row, int first, int keys)
{
    std::string tuple;
    for (int i = 0; i < keys; ++i) {
        if (PQgetisnull(result, row, first + i))
            tuple += '\x02';
        else
            tuple.append(PQgetvalue(result, row, first + i), size_t(PQgetlength(result, row, first + i))).append(1, '\x01');
    }
    return tuple;
}

// The rows read by the record numbers of a window of keys, in the window's
// order. A record the read did not find (gone from its tables, or from the
// query, since the cursor was declared) gets a row of nulls with its record
// numbers and is noted in missing: handed out, it is read again, which
// tells which. Null with the error set when the rows cannot be held.
TSharedResult InKeysOrder(cdp_t cdp, const TCursor& cursor, const PGresult* keys, TPgResult rows, std::vector<int>& missing)
{
    const int count = PQntuples(keys);
    const int first = KeyIndex(cursor, 0);
    bool same = PQntuples(rows.get()) == count;
    for (int row = 0; same && row < count; ++row)
        same = KeyTuple(keys, row, 0, cursor.Keys()) == KeyTuple(rows.get(), row, first, cursor.Keys());
    if (same)
        return Shared(std::move(rows));
    std::unordered_multimap<std::string, int> found;
    for (int row = 0; row < PQntuples(rows.get()); ++row)
        found.emplace(KeyTuple(rows.get(), row, first, cursor.Keys()), row);
    TPgResult ordered(PQcopyResult(rows.get(), PG_COPYRES_ATTRS));
    const int width = PQnfields(rows.get());
    for (int row = 0; ordered && row < count; ++row) {
        const auto at = found.find(KeyTuple(keys, row, 0, cursor.Keys()));
        const int from = at == found.end() ? -1 : at->second;
        if (from < 0)
            missing.push_back(row);
        else
            found.erase(at);
        for (int column = 0; column < width; ++column) {
            const PGresult* source = from >= 0 ? rows.get() : column >= first ? keys : nullptr;
            const int sourceRow = from >= 0 ? from : row;
            const int sourceColumn = from >= 0 ? column : column - first;
            const bool null = !source || PQgetisnull(source, sourceRow, sourceColumn);
            if (!PQsetvalue(ordered.get(), row, column, null ? nullptr : PQgetvalue(source, sourceRow, sourceColumn),
                            null ? -1 : PQgetlength(source, sourceRow, sourceColumn))) {
                ordered.reset();
                break;
            }
        }
    }
    if (!ordered) {
        Fail(cdp, KSE_BUSY);
        return nullptr;
    }
    return Shared(std::move(ordered));
}

// Takes the rows of a window of keys from start as the cursor's window;
// the records not found are read again when handed out. True with the
// error set on failure.
bool TakeRows(cdp_t cdp, TCursor& cursor, int64_t start, const PGresult* keys, TPgResult rows)
{
    std::vector<int> missing;
    TSharedResult window = InKeysOrder(cdp, cursor, keys, std::move(rows), missing);
    if (!window)
        return true;
    TakeWindow(cursor, start, std::move(window));
    for (const int row : missing)
        cursor.Served[size_t(row)] = true;
    return false;
}

// The rows of a window of keys read and taken, under a savepoint where the
// cursor's connection is in a transaction: a row that fails fails that
// read alone, and the transaction's other cursors stay. True with the error
// set on failure.
bool ReadRows(cdp_t cdp, TCursor& cursor, int64_t start, const PGresult* keys)
{
    const TKeysRead read = KeysRead(cursor, keys);
    if (PQtransactionStatus(cursor.Conn) != PQTRANS_INTRANS) {
        TPgResult found = PortalQuery(cdp, cursor, read.Sql, read.Params);
        return !found || TakeRows(cdp, cursor, start, keys, std::move(found));
    }
    const bool reader = cursor.Conn != cdp->Conn;
    std::vector<TPgResult> results;
    if (!Pipeline(cdp, cursor.Conn,
                  {{"SAVEPOINT lumra_rows"}, {read.Sql, &read.Params}, {"RELEASE SAVEPOINT lumra_rows"}}, results))
        return TakeRows(cdp, cursor, start, keys, std::move(results[1]));
    if (PQtransactionStatus(cursor.Conn) == PQTRANS_INERROR)
        PQclear(PQexec(cursor.Conn, "ROLLBACK TO SAVEPOINT lumra_rows; RELEASE SAVEPOINT lumra_rows"));
    else if (reader && PQstatus(cursor.Conn) == CONNECTION_BAD)
        MarkDead(CursorTable(cdp), cursor.Conn);
    return true;
}

bool FetchWindow(cdp_t cdp, TCursor& cursor, int64_t physical)
{
    TCursorTable& table = CursorTable(cdp);
    SettleAhead(table);
    if (cursor.Ahead && PQresultStatus(cursor.Ahead.get()) != PGRES_TUPLES_OK) {
        RecordFailure(cdp, cursor.Ahead.get(), cursor.Conn);
        cursor.Ahead.reset();
        return true;
    }
    const bool onwards = cursor.Window && physical == cursor.WindowStart + int64_t(cursor.Served.size());
    int64_t start = 0;
    TSharedResult rows = TakeAhead(cursor, physical, start);
    if (!rows) {
        const int size = WindowSize(cursor, physical);
        start = WindowStart(cursor, physical, size);
        std::vector<QByteArray> statements;
        if (cursor.ServerPos != start)
            statements.push_back("MOVE ABSOLUTE " + QByteArray::number(start) + " IN " + cursor.Portal);
        statements.push_back("FETCH FORWARD " + QByteArray::number(size) + " FROM " + cursor.Portal);
        TPgResult result = PortalExec(cdp, cursor, statements);
        if (!result)
            return true;
        NoteFetched(cursor, start, size, PQntuples(result.get()));
        rows = Shared(std::move(result));
    }
    if (!cursor.ByKeys)
        TakeWindow(cursor, start, std::move(rows));
    else if (ReadRows(cdp, cursor, start, rows.get()))
        return true;
    if (onwards)
        ReadAhead(table, cursor);
    return false;
}

// A record read again from its tables by its record numbers.
bool ReadAgain(cdp_t cdp, TCursor& cursor, const std::vector<QVariant>& keys, TRowRef& row)
{
    QByteArray where;
    QVariantList params;
    const size_t first = cursor.Params.Types.size() + 1;
    for (int i = 0; i < cursor.Keys(); ++i) {
        // The outer side of a join that matched nothing has no record.
        const QByteArray test = keys[size_t(i)].isNull() ? QByteArray(" IS NULL")
                                                         : " = $" + QByteArray::number(first + size_t(params.size()));
        where += (i ? " AND " : " WHERE ") + KeyName(i) + test;
        if (!keys[size_t(i)].isNull())
            params << keys[size_t(i)];
    }
    TPgResult result = CursorQueryExec(cdp, cursor, RowQuery(cursor) + where, params);
    if (!result)
        return true;
    if (PQntuples(result.get()) == 1) {
        row = {result.get(), 0, Shared(std::move(result))};
        return false;
    }
    // Gone from its table, or no longer a row of the query.
    for (int i = 0; i < cursor.Keys(); ++i) {
        if (keys[size_t(i)].isNull())
            continue;
        TPgResult exists = CursorExec(cdp, "SELECT 1 FROM " + cursor.Bases[size_t(i)].Name + " WHERE " + RecnumColumn + " = $1", {keys[size_t(i)]});
        if (!exists)
            return true;
        if (PQntuples(exists.get()) == 0)
            return Fail(cdp, KSE_TABLE_RECORD_GONE);
    }
    return Fail(cdp, KSE_NOT_IN_QUERY);
}

std::vector<QVariant> KeysOf(const TCursor& cursor, const TRowRef& row)
{
    std::vector<QVariant> keys;
    for (int i = 0; i < cursor.Keys(); ++i) {
        const int index = KeyIndex(cursor, i);
        keys.push_back(row.IsNull(index) ? QVariant() : QVariant(QString::fromLatin1(row.Value(index))));
    }
    return keys;
}

// The window read ahead is taken in while the rows of this one are read:
// every so many rows libpq reads and parses what has come of it, so that
// little is left to wait for when it is needed and the server's sending is
// never held up by a full socket.
void TakeInAhead(cdp_t cdp, const TCursor& cursor, int row)
{
    constexpr int Every = 256;
    if (row % Every != 0 || cursor.AheadStart < 0)
        return;
    const TCursorTable& table = CursorTable(cdp);
    if (table.AheadOf == cursor.Handle && PQconsumeInput(table.Reader))
        PQisBusy(table.Reader);
}

bool WindowRow(cdp_t cdp, TCursor& cursor, int64_t physical, TRowRef& row, bool& found)
{
    found = false;
    if (!cursor.Window || physical < cursor.WindowStart || physical >= cursor.WindowStart + int64_t(cursor.Served.size())) {
        if (cursor.ServerRows >= 0 && physical >= cursor.ServerRows)
            return false;
        if (FetchWindow(cdp, cursor, physical))
            return true;
        if (physical >= cursor.WindowStart + int64_t(cursor.Served.size()))
            return false;
    }
    found = true;
    row.Result = cursor.Window.get();
    row.Row = int(physical - cursor.WindowStart);
    return false;
}

// A query whose rows depend on the session that runs them (its settings,
// temporary objects, number, locks) is read on the handle's connection.
bool DependsOnSession(const QByteArray& query)
{
    static const std::string_view marks[] = {"session_variable", "current_setting", "set_config", "pg_backend_pid",
        "client_number", "_iv_", "pg_temp", "pg_my_temp", "currval", "lastval", "pg_locks", "advisory"};
    // Asked at the first open of a text (its shape keeps the answer):
    // searched by the standard library's find, which looks for a mark's
    // first letter with memchr.
    const QByteArray lower = query.toLower();
    const std::string_view text(lower.constData(), size_t(lower.size()));
    return std::any_of(std::begin(marks), std::end(marks),
                       [&](std::string_view mark) { return text.find(mark) != std::string_view::npos; });
}

// What a description says of the columns: names, types and origins, piece
// by piece to put, without a temporary per number.
template <typename TPut>
void SignaturePieces(const PGresult* description, TPut&& put)
{
    const auto number = [&put](long long value, char after) {
        char digits[25];
        char* end = std::to_chars(std::begin(digits), std::end(digits) - 1, value).ptr;
        *end++ = after;
        put(digits, size_t(end - digits));
    };
    for (int i = 0; i < PQnfields(description); ++i) {
        const char* name = PQfname(description, i);
        put(name, std::strlen(name));
        put(" ", 1);
        number(PQftype(description, i), ' ');
        number(PQfmod(description, i), ' ');
        number(PQftable(description, i), ' ');
        number(PQftablecol(description, i), ';');
    }
}

QByteArray Signature(const PGresult* description)
{
    QByteArray signature;
    signature.reserve(qsizetype(PQnfields(description)) * 48);
    SignaturePieces(description, [&signature](const char* piece, size_t size) { signature.append(piece, qsizetype(size)); });
    return signature;
}

// Whether a description is still the one a kept signature was made of:
// compared where it stands, at every open of a kept shape.
bool HasSignature(const PGresult* description, const QByteArray& signature)
{
    size_t at = 0;
    bool same = true;
    SignaturePieces(description, [&](const char* piece, size_t size) {
        same = same && at + size <= size_t(signature.size()) && std::memcmp(signature.constData() + at, piece, size) == 0;
        at += size;
    });
    return same && at == size_t(signature.size());
}

// Whether the declaration of a cursor seeks its row (SeekingKeysQuery): it
// goes by its record numbers, and its columns are known (a guessed shape's
// are not until its first window describes them).
bool Seeks(const TCursor& cursor)
{
    return cursor.ByKeys && !cursor.Sought.Sql.isEmpty() && !cursor.Guessed;
}

QByteArray Declaration(const TCursor& cursor)
{
    const QByteArray keys = Seeks(cursor) ? SeekingKeysQuery(cursor) : KeysQuery(cursor);
    return "DECLARE " + cursor.Portal + " SCROLL CURSOR WITH HOLD FOR "
        + (cursor.ByKeys ? keys : cursor.Plain ? cursor.Keyed : RowQuery(cursor));
}

// The elements of an array's text of numbers ({1,2} or {{1,2},{3,4}}, one
// list for each inner array).
std::vector<QByteArrayList> ArrayElements(const QByteArray& array)
{
    std::vector<QByteArrayList> lists;
    for (const QByteArray& inner : array.mid(1, array.size() - 2).split('}'))
        if (const QByteArray list = QByteArray(inner).replace('{', "").replace(',', ' ').simplified(); !list.isEmpty())
            lists.push_back(list.split(' '));
    return lists;
}

// The record numbers of the window of the row sought (SeekingKeysQuery),
// as a window of the server cursor has them; null when it cannot be made.
TSharedResult SoughtWindow(const TCursor& cursor, const PGresult* first, const QByteArray& array)
{
    std::vector<PGresAttDesc> attrs(size_t(cursor.Keys()));
    std::vector<QByteArray> names;
    for (int i = 0; i < cursor.Keys(); ++i)
        names.push_back("_k" + QByteArray::number(i));
    for (size_t i = 0; i < attrs.size(); ++i)
        attrs[i] = {names[i].data(), 0, 0, 0, PQftype(first, int(i)), -1, -1};
    TSharedResult window = Shared(TPgResult(PQmakeEmptyPGresult(nullptr, PGRES_TUPLES_OK)));
    if (!window || !PQsetResultAttrs(window.get(), int(attrs.size()), attrs.data()))
        return nullptr;
    const std::vector<QByteArrayList> rows = ArrayElements(array);
    for (size_t row = 0; row < rows.size(); ++row)
        for (int key = 0; key < cursor.Keys() && key < rows[row].size(); ++key) {
            const QByteArray& value = rows[row][key];
            const bool null = value == "NULL";
            if (!PQsetvalue(window.get(), int(row), key, null ? nullptr : const_cast<char*>(value.constData()),
                            null ? -1 : int(value.size())))
                return nullptr;
        }
    return window;
}

// Takes the row sought from the first window of record numbers of a
// seeking declaration, whose first row carries it after the record
// numbers, and the record numbers of the window a jump to it reads
// (WindowStart: from it on), which wait as the window read ahead instead
// of the first one, unless the first one has it.
void NoteSought(TCursor& cursor, const PGresult* first)
{
    TCursorSought& sought = cursor.Sought;
    const int column = cursor.Keys();
    // Rows without the answer leave the search to the server.
    if (PQnfields(first) <= column + 1)
        return;
    sought.Found = true;
    if (PQntuples(first) == 0 || PQgetisnull(first, 0, column))
        return;
    const QByteArrayList values = ArrayElements(PQgetvalue(first, 0, column)).front();
    sought.Position = values.front().toLongLong();
    for (qsizetype i = 1; i < values.size(); ++i)
        sought.Keys.push_back(values[i].toLongLong());
    if (sought.Position < PQntuples(first) || PQgetisnull(first, 0, column + 1))
        return;
    TSharedResult window = SoughtWindow(cursor, first, PQgetvalue(first, 0, column + 1));
    if (!window)
        return;
    // The same snapshot: a window shorter than asked for ends the cursor.
    if (PQntuples(window.get()) < FirstWindow)
        cursor.ServerRows = sought.Position + PQntuples(window.get());
    cursor.Ahead = std::move(window);
    cursor.AheadStart = sought.Position;
}

// Whether a cursor goes by its record numbers: one with records whose
// columns compute values, unless it is read to its end (every row is
// computed anyway, and read in order) or kept as its read-only transaction
// computed it.
bool GoesByKeys(cdp_t cdp, const TCursor& cursor, bool onReader)
{
    return cursor.Updatable() && !cursor.IsTable && !cursor.AllRows && (onReader || !cdp->ReadOnlyTransaction)
        && ComputesColumns(cursor.Keyed);
}

// Whether the record numbers after the described columns are those of the
// cursor's tables.
bool KeysHold(const TCursor& cursor, const PGresult* description)
{
    const int first = PQnfields(description) - cursor.Keys();
    if (first < 0)
        return false;
    for (int i = 0; i < cursor.Keys(); ++i)
        if (PQftable(description, first + i) != cursor.Bases[size_t(i)].Oid)
            return false;
    return true;
}

// Whether tables described from the login's cache changed since; the cache
// takes them as they are now.
bool TablesChanged(TCursorTable& table, const std::vector<unsigned>& oids, const PGresult* current)
{
    const std::map<unsigned, TBaseInfo> now = TablesOf(current);
    const bool changed = now != Cached(table.Tables, oids);
    for (const unsigned oid : oids)
        table.Tables.erase(oid);
    table.Tables.insert(now.begin(), now.end());
    return changed;
}

// Prepares the catalogue's description of tables on a new reader and sets
// the reader's standing plans (ReaderPlans). True with the error set on
// failure.
bool PrepareReader(cdp_t cdp, PGconn* reader)
{
    const QByteArray sql = QByteArray(ReaderPlans) + "; PREPARE " + ReaderTables + " AS " + TablesQuery();
    TPgResult prepared(PQexec(reader, sql.constData()));
    if (PQresultStatus(prepared.get()) == PGRES_COMMAND_OK)
        return false;
    RecordFailure(cdp, prepared.get());
    return true;
}

// Why a declaration on the reader is made again: the shape came from the
// login's cache and the rows have another, or the record numbers added
// unchecked to the query did not hold.
// What a declaration that did not stand calls for: the shape analysed
// afresh (Stale), the query analysed the checked way (Keys), or declaring
// again with the shape its first window described (Declare).
enum class TRedo { No, Stale, Keys, Declare };

// Readies the reader for a statement: its answers still due are read, a
// lost one is replaced (its cursors and prepared statements go with it), a
// new one connects. True with the error set when there is no reader.
bool ReaderReady(cdp_t cdp, TCursorTable& table)
{
    SettleAhead(table);
    if (table.Reader && PQstatus(table.Reader) == CONNECTION_BAD) {
        // A lost reader takes its cursors; the next one connects again.
        MarkDead(table, table.Reader, true);
        PQfinish(std::exchange(table.Reader, nullptr));
    }
    if (table.Reader)
        return false;
    table.Statements.clear();
    table.Reader = ConnectAgain(cdp);
    if (!table.Reader)
        return true;
    table.ReaderPath = SearchPath(cdp);
    if (PrepareReader(cdp, table.Reader)) {
        PQfinish(std::exchange(table.Reader, nullptr));
        return true;
    }
    return false;
}

// The reader takes the handle's search path first when it has another;
// path keeps the value sent. Whether it was sent.
bool FollowPath(cdp_t cdp, const TCursorTable& table, TCursorParams& path, std::vector<TPipelined>& statements)
{
    const QString current = SearchPath(cdp);
    if (current == table.ReaderPath)
        return false;
    path.Types = {0};
    path.Values = {current.toUtf8()};
    statements.push_back({"SELECT set_config('search_path', $1, false)", &path});
    return true;
}

// The path the reader has after a pipeline that sent one. A failure rolls
// the setting back with the pipeline's transaction, or not (before a
// savepoint): unknown, it is sent again next time.
void NotePath(TCursorTable& table, const TCursorParams& path, bool sent, bool failed)
{
    if (sent)
        table.ReaderPath = failed ? QString() : QString::fromUtf8(*path.Values[0]);
}

// Declares the cursor and fetches its first window (unless window is
// false), in one round trip: on the reader, or on the handle's connection
// (in a transaction of the kernel's own when the handle has none). True
// when it did not declare it: with the error set when the server did not
// take it, with redo telling why when the query must be analysed again.
bool Declare(cdp_t cdp, TCursorTable& table, TCursor& cursor, bool onReader, TRedo& redo, bool window = true)
{
    redo = TRedo::No;
    // A first window of a plan for all rows may take the whole pass: a
    // cursor to be counted leaves that pass to its count.
    window = window && !cursor.ForCount;
    // After the close of the reader's last cursor the declaration goes in
    // the close's round trip, beginning the next transaction.
    const bool afterClose = onReader && FollowsClose(table);
    if (onReader && !afterClose && ReaderReady(cdp, table))
        return true;
    PGconn* conn = onReader ? table.Reader : cdp->Conn;
    std::vector<TPipelined> statements;
    TCursorParams path;
    const bool newPath = onReader && FollowPath(cdp, table, path, statements);
    // A failed declaration must not take the cursors of an open transaction.
    const bool begin = afterClose || PQtransactionStatus(conn) == PQTRANS_IDLE;
    statements.push_back({begin ? "BEGIN" : "SAVEPOINT lumra_open"});
    const bool redeclared = std::exchange(cursor.Redeclared, false);
    if (redeclared)
        statements.push_back({"CLOSE " + cursor.Portal});
    if (cursor.AllRows)
        for (const char* plan : AllRowsPlan)
            statements.push_back({plan});
    // The query is described again in the same round trip: a shape from the
    // cache must still be the query's. A cursor declared over Keyed itself
    // is described by its first window, so the server analyses it once.
    cursor.ByKeys = GoesByKeys(cdp, cursor, onReader);
    const bool seeking = Seeks(cursor);
    const bool plain = cursor.Plain;
    // A cursor that goes by its record numbers has them alone in its rows:
    // its query is described apart.
    const bool byWindow = plain && window && !cursor.ByKeys;
    size_t described = statements.size() + 1;
    if (!byWindow) {
        statements.push_back({cursor.Keyed, &cursor.Params, TPipelined::Prepare});
        statements.push_back({QByteArray(), nullptr, TPipelined::Describe});
    }
    statements.push_back({Declaration(cursor), &cursor.Params});
    const size_t fetched = statements.size();
    if (window)
        statements.push_back({"FETCH FORWARD " + QByteArray::number(FirstWindowOf(cursor)) + " FROM " + cursor.Portal});
    if (byWindow)
        described = fetched;
    if (cursor.AllRows)
        statements.push_back({AllRowsPlanDone});
    // The reader has the tables' description prepared; the handle's
    // connection, where the user's statements may deallocate it, sends it
    // as text. The array holds numbers only.
    const TCursorParams oids{{0}, {OidArray(cursor.TablesUnchecked)}};
    // On the reader the switch to its generic plan and back is undone with
    // the round trip's transaction or savepoint when the round trip fails.
    const bool tablesOnReader = onReader && !cursor.TablesUnchecked.empty();
    if (tablesOnReader)
        statements.push_back({GenericPlan});
    const size_t tables = statements.size();
    if (!cursor.TablesUnchecked.empty())
        statements.push_back(onReader ? TPipelined{QByteArray("EXECUTE ") + ReaderTables + "('" + *oids.Values[0] + "')"}
                                      : TPipelined{TablesQuery(), &oids});
    if (tablesOnReader)
        statements.push_back({ReaderPlans});
    if (!begin)
        statements.push_back({"RELEASE SAVEPOINT lumra_open"});
    std::vector<TPgResult> results;
    bool closeFailed = false;
    const std::function<void()> takeClose = [&] { closeFailed = TakeClose(conn) || PQstatus(conn) == CONNECTION_BAD; };
    const bool failed = Pipeline(cdp, conn, statements, results, nullptr, afterClose ? takeClose : nullptr);
    if (onReader)
        NotePath(table, path, newPath, failed);
    if (afterClose) {
        table.ClosePending = false;
        if (closeFailed) {
            // A failure of the close (or a reader lost meanwhile) is taken as
            // before any statement of the reader, and the cursor declared
            // again (a lost reader connects again).
            AfterClose(table);
            cursor.Redeclared = redeclared;
            return Declare(cdp, table, cursor, onReader, redo, window);
        }
    }
    if (failed) {
        if (PQtransactionStatus(conn) == PQTRANS_INERROR)
            PQclear(PQexec(conn, begin ? "ROLLBACK" : "ROLLBACK TO SAVEPOINT lumra_open; RELEASE SAVEPOINT lumra_open"));
        // A row of the first window that fails does not fail the open on the
        // handle's connection: declared without its window, the cursor tells
        // the error when that row is read.
        if (!onReader && window && results.size() > fetched && results[fetched - 1]) {
            cursor.Redeclared = redeclared;
            return Declare(cdp, table, cursor, false, redo, false);
        }
        if (cursor.KeysUnchecked)
            redo = TRedo::Keys;
        return true;
    }
    if (begin && onReader)
        ++table.ReaderTransaction;
    else if (begin)
        table.OwnsTransaction = true;
    if (!cursor.Signature.isEmpty() && !HasSignature(results[described].get(), cursor.Signature))
        redo = TRedo::Stale;
    else if (!cursor.TablesUnchecked.empty() && TablesChanged(table, cursor.TablesUnchecked, results[tables].get()))
        redo = TRedo::Stale;
    else if (cursor.KeysUnchecked && !KeysHold(cursor, results[described].get()))
        redo = TRedo::Keys;
    else if (cursor.Guessed && !GuessedShape(table, results[described].get(), cursor))
        redo = TRedo::Keys;
    else if (plain && !cursor.Plain && !cursor.ByKeys)
        redo = TRedo::Declare; // its rows are not the query's as they stand
    if (redo == TRedo::Declare) {
        // Declared again at once, its server cursor closed in that round trip.
        cursor.KeysUnchecked = false;
        cursor.TablesUnchecked.clear();
        cursor.Redeclared = true;
        return true;
    }
    if (redo != TRedo::No) {
        PQclear(PQexec(conn, ("CLOSE " + cursor.Portal).constData()));
        return true;
    }
    if (cursor.Signature.isEmpty())
        cursor.Signature = Signature(results[described].get());
    cursor.KeysUnchecked = false;
    cursor.TablesUnchecked.clear();
    cursor.Conn = conn;
    cursor.Transaction = onReader ? table.ReaderTransaction : 0;
    // Declared again later (a lost reader), it seeks nothing.
    cursor.Sought.Sql.clear();
    if (window && cursor.ByKeys) {
        // Its first window's record numbers wait as a window read ahead:
        // their rows are read when first needed, and a list that jumps to
        // its end at once never computes them.
        NoteFetched(cursor, 0, FirstWindowOf(cursor), PQntuples(results[fetched].get()));
        cursor.Ahead = Shared(std::move(results[fetched]));
        cursor.AheadStart = 0;
        if (seeking)
            NoteSought(cursor, cursor.Ahead.get());
    } else if (window) {
        TakeWindow(cursor, 0, FirstWindowOf(cursor), std::move(results[fetched]));
    }
    return false;
}

// Declares the cursor, again at once when its first window described rows
// other than the query's as they stand.
bool DeclareOn(cdp_t cdp, TCursorTable& table, TCursor& cursor, bool onReader, TRedo& redo)
{
    const bool failed =
        Declare(cdp, table, cursor, onReader, redo) && (redo != TRedo::Declare || Declare(cdp, table, cursor, onReader, redo));
    // A condition the rows do not take (written for another query) seeks
    // nothing: the cursor is declared without it.
    if (failed && redo == TRedo::No && Seeks(cursor)) {
        cursor.Sought.Sql.clear();
        return DeclareOn(cdp, table, cursor, onReader, redo);
    }
    return failed;
}

QByteArray ShapeKey(const QByteArray& query, const TCursorParams& params)
{
    QByteArray key = query;
    for (const unsigned type : params.Types)
        key += '\x01' + QByteArray::number(type);
    return key;
}

// Analysed queries kept per login; a full cache starts again.
constexpr size_t MaxShapes = 256;

// Statements the reader keeps to read small queries whole; the least
// recently run goes when a new one would pass the number.
constexpr size_t MaxWholeReadStatements = 32;
// A generic plan is made for the tables as they are when it is made: one
// made over a table that was small scans it whole however it grows (a
// document's rows inserted one by one), until the server analyses the table.
// A statement is made again after so many runs.
constexpr int RunsPerPlan = 100;

// The query a small cursor is read whole by: the rows its declaration would
// give, one more than a first window at most (the line break ends a comment
// the query may close with).
// Whether the cursor reads one row by its key (cd_Plan_cursors_by_key).
bool ReadsByKey(const TCursor& cursor)
{
    return cursor.ByKey && !cursor.Params.Types.empty();
}

// Whether a whole read of the cursor brings the row's short large values
// after its record numbers: the one row read by its key is a viewer's
// record, whose controls ask its large values next.
bool BringsLargeValues(const TCursor& cursor)
{
    return ReadsByKey(cursor) && !cursor.AheadList.isEmpty();
}

QByteArray WholeQuery(const TCursor& cursor)
{
    const QByteArray limit = " LIMIT " + QByteArray::number(FirstWindow + 1);
    if (cursor.Plain)
        return "SELECT * FROM (" + cursor.Keyed + "\n) s" + limit;
    return SelectOverKeyed(cursor, BringsLargeValues(cursor) ? cursor.RowList + ", " + cursor.AheadList : cursor.RowList)
        + limit;
}

// The short large values a whole read by the key brought with its one row,
// taken as a length asked takes them: they come from the tables at the
// moment of the row, and stand while the handle runs no other statement.
void TakeLargeValues(const TCursorTable& table, TCursor& cursor, const PGresult* rows)
{
    if (!BringsLargeValues(cursor) || PQntuples(rows) != 1)
        return;
    TLargeAhead ahead{0, table.HandleStatements, {}};
    int at = KeyIndex(cursor, cursor.Keys());
    for (int i = 1; i <= int(cursor.Columns.size()); ++i) {
        const TCursorColumn& column = cursor.Columns[size_t(i - 1)];
        if (!column.Type.IsLarge() || !column.Updatable())
            continue;
        // A null is the row's own (WindowNull); a longer value's pieces are the table's.
        if (!PQgetisnull(rows, 0, at))
            ahead.Values.push_back({i, false, uint32_t(QByteArray(PQgetvalue(rows, 0, RowIndex(cursor, i))).toULongLong()),
                true, Bytes(rows, 0, at)});
        ++at;
    }
    cursor.LargeAhead = std::move(ahead);
}

// The reader's statement of a whole read by its key, a new one when the
// reader has none; evicted is the key of the statement to let go for it,
// empty when there is room.
TReaderStatement& WholeStatement(TCursorTable& table, const QByteArray& key, QByteArray& evicted)
{
    auto found = table.Statements.find(key);
    if (found == table.Statements.end()) {
        if (table.Statements.size() >= MaxWholeReadStatements)
            evicted = std::min_element(table.Statements.begin(), table.Statements.end(), [](const auto& a, const auto& b) {
                return a.second.Used < b.second.Used;
            })->first;
        const QByteArray number = QByteArray::number(++table.StatementClock);
        found = table.Statements.emplace(key, TReaderStatement{"lumra_w" + number, "lumra_d" + number}).first;
    }
    found->second.Used = ++table.StatementClock;
    return found->second;
}

// What reading a small query whole came to: a complete cursor, too many
// rows for one (declare it), a failure or a stale shape (analyse the query
// afresh), or no reader (declare it on the handle's connection).
enum class TWhole { Complete, Large, Afresh, NoReader };

// The round trip of a whole read, and where its answers are.
struct TWholeRound {
    std::vector<TPipelined> Statements;
    TCursorParams Path;
    bool NewPath = false;
    bool InTransaction = false; // the reader's: the read goes under a savepoint
    bool Again = false;         // the statement is made again for a new plan
    bool MakesDescription = false; // the query's own statement is made
    size_t DescriptionMade = 0;    // where
    size_t Described = 0;          // the query's description
    size_t Dropped = 0;            // the statement let go to be made again
    size_t Made = 0;               // the statement made
    size_t Read = 0;               // the rows
    size_t Evicted = 0;            // another statement let go
    size_t EvictedDescription = 0; // and its query's own statement
};

// Writes the round trip: the search path, the savepoint in the reader's open
// transaction (a failure must not take its cursors), the query described by
// its own statement, made at its first read (unless declared without a
// select around it: the rows describe it), the
// statement made where the reader has none or its plan is old, the rows, and
// the statement evicted to make room. The rows of a query with parameters
// are planned for their values, as the reader plans all of them, except a
// read of one row by its key: the key's generic plan is the plan for any
// value, so it is kept, the switch to it and back in the same round trip
// (a failure undoes the switch with the round trip's transaction).
void ComposeWhole(cdp_t cdp, const TCursorTable& table, const TCursor& cursor, const QByteArray& whole,
                  const TReaderStatement& statement, const TReaderStatement* evicted, TWholeRound& round)
{
    std::vector<TPipelined>& statements = round.Statements;
    round.NewPath = FollowPath(cdp, table, round.Path, statements);
    round.InTransaction = PQtransactionStatus(table.Reader) != PQTRANS_IDLE;
    if (round.InTransaction)
        statements.push_back({"SAVEPOINT lumra_open"});
    if (!cursor.Plain) {
        round.MakesDescription = !statement.Described;
        round.DescriptionMade = statements.size();
        if (round.MakesDescription)
            statements.push_back({cursor.Keyed, &cursor.Params, TPipelined::Prepare, statement.DescriptionName});
        round.Described = statements.size();
        statements.push_back({QByteArray(), nullptr, TPipelined::Describe, statement.DescriptionName});
    }
    round.Again = statement.Made && statement.Runs >= RunsPerPlan;
    round.Dropped = statements.size();
    if (round.Again)
        statements.push_back({"DEALLOCATE " + statement.Name});
    round.Made = statements.size();
    if (!statement.Made || round.Again)
        statements.push_back({whole, &cursor.Params, TPipelined::Prepare, statement.Name});
    const bool keyPlan = ReadsByKey(cursor);
    if (keyPlan)
        statements.push_back({GenericPlan});
    round.Read = statements.size();
    statements.push_back({QByteArray(), &cursor.Params, TPipelined::Execute, statement.Name});
    if (keyPlan)
        statements.push_back({ReaderPlans});
    if (round.InTransaction)
        statements.push_back({"RELEASE SAVEPOINT lumra_open"});
    round.Evicted = statements.size();
    if (evicted && evicted->Made)
        statements.push_back({"DEALLOCATE " + evicted->Name});
    round.EvictedDescription = statements.size();
    if (evicted && evicted->Described)
        statements.push_back({"DEALLOCATE " + evicted->DescriptionName});
}

// Runs a statement of the reader's that may fail, keeping the reader's open
// transaction (back to the savepoint of the round trip before).
void OnReader(const TCursorTable& table, bool inTransaction, const char* sql)
{
    PQclear(PQexec(table.Reader, sql));
    if (inTransaction && PQtransactionStatus(table.Reader) == PQTRANS_INERROR)
        PQclear(PQexec(table.Reader, "ROLLBACK TO SAVEPOINT lumra_open"));
}

// After a failed whole read the statement may no longer fit its tables (one
// dropped, a column renamed, another result type): the reader lets it go
// where it has it (made before and not let go in the round trip, or made in
// it), and so does the login.
void DropWhole(TCursorTable& table, const QByteArray& key, const TWholeRound& round, const std::vector<TPgResult>& results)
{
    TReaderStatement& statement = table.Statements.at(key);
    if (round.InTransaction && PQtransactionStatus(table.Reader) == PQTRANS_INERROR)
        PQclear(PQexec(table.Reader, "ROLLBACK TO SAVEPOINT lumra_open"));
    const bool made = round.Made < round.Read && results[round.Made];
    const bool exists = made || (statement.Made && !(round.Again && results[round.Dropped]));
    const bool described = statement.Described || (round.MakesDescription && results[round.DescriptionMade]);
    if (PQstatus(table.Reader) == CONNECTION_OK) {
        if (exists)
            OnReader(table, round.InTransaction, ("DEALLOCATE " + statement.Name).constData());
        if (described)
            OnReader(table, round.InTransaction, ("DEALLOCATE " + statement.DescriptionName).constData());
    }
    table.Statements.erase(key);
}

// Reads the rows of a query kept as small on the reader, by a statement it
// prepared (planned once with the reader's generic plans), outside any
// transaction of its own: a cursor whose rows all came holds nothing on the
// server. The query's description must still be the kept shape's.
TWhole ReadWhole(cdp_t cdp, TCursorTable& table, TCursor& cursor)
{
    if (ReaderReady(cdp, table))
        return TWhole::NoReader;
    const QByteArray whole = WholeQuery(cursor);
    const QByteArray key = ShapeKey(whole, cursor.Params);
    QByteArray evicted;
    TReaderStatement& statement = WholeStatement(table, key, evicted);
    TReaderStatement* old = evicted.isEmpty() ? nullptr : &table.Statements.at(evicted);
    TWholeRound round;
    ComposeWhole(cdp, table, cursor, whole, statement, old, round);
    std::vector<TPgResult> results;
    const bool failed = Pipeline(cdp, table.Reader, round.Statements, results);
    NotePath(table, round.Path, round.NewPath, failed);
    if (old) {
        old->Made = old->Made && !results[round.Evicted];
        old->Described = old->Described && !results[round.EvictedDescription];
        if (!old->Made && !old->Described)
            table.Statements.erase(evicted);
    }
    if (failed) {
        DropWhole(table, key, round, results);
        return TWhole::Afresh;
    }
    statement.Runs = statement.Made && !round.Again ? statement.Runs + 1 : 1;
    statement.Made = true;
    statement.Described = statement.Described || round.MakesDescription;
    TPgResult& rows = results[round.Read];
    if (!HasSignature(cursor.Plain ? rows.get() : results[round.Described].get(), cursor.Signature))
        return TWhole::Afresh;
    if (PQntuples(rows.get()) > FirstWindow)
        return TWhole::Large;
    cursor.Complete = true;
    TakeLargeValues(table, cursor, rows.get());
    TakeWindow(cursor, 0, FirstWindow + 1, std::move(rows));
    return TWhole::Complete;
}

// Values of parameters as a key.
QByteArray ValuesKey(const TCursorParams& params)
{
    QByteArray key;
    for (const std::optional<QByteArray>& value : params.Values)
        key += value ? '\x01' + *value : QByteArray(1, '\x02');
    return key;
}

// Small values remembered of a query found long; past it, they start again.
constexpr size_t MaxSmallValues = 64;

// Whether a kept query is read whole at its open: its last cursor had all
// its rows in the first window. A query that a whole read found long (a
// folder list after a small folder) is read whole only with values whose
// cursor had; with others it is declared at once, its window read once.
bool ReadsWhole(const TCursorTable& table, const QByteArray& key, const TCursorShape& kept, const TCursorParams& params)
{
    const auto found = table.LongQueries.find(key);
    return found == table.LongQueries.end() ? kept.Small : found->second.count(ValuesKey(params)) > 0;
}

// Notes how long a kept query's cursor came with its values.
void NoteLength(TCursorTable& table, const QByteArray& key, TCursorShape& kept, const TCursorParams& params, bool small)
{
    kept.Small = small;
    const auto found = table.LongQueries.find(key);
    if (found == table.LongQueries.end())
        return;
    std::set<QByteArray>& values = found->second;
    if (!small) {
        values.erase(ValuesKey(params));
        return;
    }
    if (values.size() >= MaxSmallValues)
        values.clear();
    values.insert(ValuesKey(params));
}

// Takes a new cursor among the handle's.
int Keep(cdp_t cdp, TCursorTable& table, std::unique_ptr<TCursor> cursor)
{
    const int handle = cursor->Handle;
    table.Cursors[handle] = std::move(cursor);
    ++cdp->OpenCursors;
    Ok(cdp);
    return handle;
}

// Words that begin a change of the schema, and those of them that lock
// tables against readers (the reader must not hold the handle up).
bool Begins(const char* sql, std::initializer_list<const char*> words)
{
    while (*sql == ' ' || *sql == '\n' || *sql == '\r' || *sql == '\t')
        ++sql;
    return std::any_of(words.begin(), words.end(), [sql](const char* word) {
        const size_t length = std::strlen(word);
        return qstrnicmp(sql, word, uint(length)) == 0 && !std::isalnum(static_cast<unsigned char>(sql[length]))
               && sql[length] != '_';
    });
}

} // namespace

namespace {

TPgResult CursorResult(cdp_t cdp, TPgResult result)
{
    TCursorTable& table = CursorTable(cdp);
    if (!result && table.OwnsTransaction && PQtransactionStatus(cdp->Conn) == PQTRANS_INERROR) {
        const int error = cdp->LastError;
        const QString message = cdp->ServerMessage;
        EndCursorReading(cdp);
        Fail(cdp, error, message);
    }
    return result;
}

} // namespace

TPgResult CursorExec(cdp_t cdp, const QByteArray& sql, const QVariantList& params)
{
    return CursorResult(cdp, Exec(cdp, sql, params));
}

namespace {

// The values appended as text parameters whose types the server decides.
void AppendParams(TCursorParams& params, const QVariantList& values)
{
    for (const QVariant& value : values) {
        params.Types.push_back(0);
        params.Values.push_back(value.isNull() ? std::nullopt : std::optional<QByteArray>(value.toString().toUtf8()));
    }
}

} // namespace

TPgResult CursorPreparedExec(cdp_t cdp, const QByteArray& sql, const QVariantList& params)
{
    TCursorParams all;
    AppendParams(all, params);
    return CursorResult(cdp, TSqlSession::Of(cdp).Run(cdp, QString::fromUtf8(sql), all.Types, all.Values, false));
}

TPgResult CursorQueryExec(cdp_t cdp, const TCursor& cursor, const QByteArray& sql, const QVariantList& params)
{
    if (cursor.Params.Types.empty())
        return CursorExec(cdp, sql, params);
    TCursorParams all = cursor.Params;
    AppendParams(all, params);
    return CursorQueryExec(cdp, all, sql);
}

TPgResult CursorQueryExec(cdp_t cdp, const TCursorParams& params, const QByteArray& sql)
{
    if (params.Types.empty())
        return CursorExec(cdp, sql);
    return CursorResult(cdp, TSqlSession::Of(cdp).Run(cdp, QString::fromUtf8(sql), params.Types, params.Values, true));
}

namespace {

// The answer of a statement on the cursor's server cursor's connection: a
// failure on the reader takes its lost connection's cursors, or rolls back
// its transaction.
TPgResult PortalAnswer(cdp_t cdp, TCursor& cursor, TPgResult result)
{
    if (cursor.Conn == cdp->Conn)
        return CursorResult(cdp, std::move(result));
    if (!result && PQstatus(cursor.Conn) == CONNECTION_BAD)
        MarkDead(CursorTable(cdp), cursor.Conn);
    else if (!result && PQtransactionStatus(cursor.Conn) == PQTRANS_INERROR)
        RollBackReader(CursorTable(cdp));
    return result;
}

} // namespace

TPgResult PortalQuery(cdp_t cdp, TCursor& cursor, const QByteArray& sql, const TCursorParams& params)
{
    if (cursor.Conn == cdp->Conn)
        return CursorQueryExec(cdp, params, sql);
    SettleAhead(CursorTable(cdp));
    if (CheckAlive(cdp, cursor))
        return nullptr;
    std::vector<TPgResult> results;
    TPgResult result;
    if (!Pipeline(cdp, cursor.Conn, {{sql, &params}}, results))
        result = std::move(results[0]);
    return PortalAnswer(cdp, cursor, std::move(result));
}

TPgResult PortalExec(cdp_t cdp, TCursor& cursor, const QByteArray& sql)
{
    return PortalExec(cdp, cursor, std::vector<QByteArray>{sql});
}

TPgResult PortalExec(cdp_t cdp, TCursor& cursor, const std::vector<QByteArray>& statements)
{
    const bool own = cursor.Conn == cdp->Conn;
    if (!own) {
        SettleAhead(CursorTable(cdp));
        if (CheckAlive(cdp, cursor))
            return nullptr;
    }
    TPgResult result;
    if (statements.size() == 1) {
        result = own ? Exec(cdp, statements[0]) : ExecOn(cdp, cursor.Conn, statements[0].constData());
    } else {
        std::vector<TPipelined> pipelined;
        for (const QByteArray& sql : statements)
            pipelined.push_back({sql});
        std::vector<TPgResult> results;
        if (!Pipeline(cdp, cursor.Conn, pipelined, results))
            result = std::move(results.back());
    }
    return PortalAnswer(cdp, cursor, std::move(result));
}

QByteArray SelectOverKeyed(const TCursor& cursor, const QByteArray& list)
{
    // The record numbers go by their names: a star's columns grow with its
    // table, and the aliases name only as many as the shape had.
    return "SELECT " + list + " FROM (" + cursor.Keyed + ") s(" + Aliases(cursor.KeyedWidth - cursor.Keys()) + ")";
}

QByteArray RowQuery(const TCursor& cursor, bool wholeValues)
{
    return SelectOverKeyed(cursor, wholeValues ? cursor.ValueList : cursor.RowList);
}

bool ComputesColumns(const QByteArray& query)
{
    // Words before a parenthesis that call nothing: casts, the cheap
    // conditional forms, type modifiers and the grammar's own words.
    static const std::string_view plain[] = {"cast", "coalesce", "nullif", "greatest", "least", "varchar", "char",
        "character", "varying", "numeric", "decimal", "timestamp", "time", "interval", "bit", "varbit", "in", "and",
        "or", "not", "then", "else", "when", "case", "as", "is", "like", "ilike", "between", "distinct", "select"};
    const qsizetype end = SelectList(query).End;
    const auto isName = [&](qsizetype i) {
        return std::isalnum(static_cast<unsigned char>(query[i])) || query[i] == '_';
    };
    for (qsizetype i = 0; i < end;) {
        if (const qsizetype quoted = SkipQuoted(query, i); quoted > i) {
            // A quoted name called as a function.
            qsizetype after = quoted;
            while (after < end && std::isspace(static_cast<unsigned char>(query[after])))
                ++after;
            if (query[i] == '"' && after < end && query[after] == '(')
                return true;
            i = quoted;
            continue;
        }
        if (query[i++] != '(')
            continue;
        qsizetype inside = i;
        while (inside < end && std::isspace(static_cast<unsigned char>(query[inside])))
            ++inside;
        if (IsWordAt(query, inside, "select"))
            return true;
        qsizetype word = i - 1;
        while (word > 0 && std::isspace(static_cast<unsigned char>(query[word - 1])))
            --word;
        qsizetype start = word;
        while (start > 0 && isName(start - 1))
            --start;
        const std::string name = query.mid(start, word - start).toLower().toStdString();
        if (start < word && std::find(std::begin(plain), std::end(plain), name) == std::end(plain))
            return true;
    }
    return false;
}

QByteArray KeysQuery(const TCursor& cursor)
{
    QByteArray keys;
    for (int i = 0; i < cursor.Keys(); ++i)
        keys += (i ? ", " : "") + KeyName(i);
    return "SELECT " + keys + " FROM (" + cursor.Keyed + ") s";
}

QByteArray RowsByKeysQuery(const TCursor& cursor, const std::vector<int>& bases, int parameter)
{
    QByteArrayList any;
    for (const int base : bases)
        any << KeyName(base) + " = ANY ($" + QByteArray::number(parameter++) + "::bigint[])";
    const QByteArray condition = any.join(" OR ");
    return RowQuery(cursor) + " WHERE " + (any.size() > 1 ? '(' + condition + ')' : condition);
}

namespace {

// The cursor's rows, large values whole, named by its columns and _k0...
QByteArray NamedRows(const TCursor& cursor)
{
    QStringList names;
    for (const TCursorColumn& column : cursor.Columns)
        names << QString::fromUtf8(QuoteName(column.Name));
    for (int i = 0; i < cursor.Keys(); ++i)
        names << QStringLiteral("_k%1").arg(i);
    return "(" + RowQuery(cursor, true) + ") r(" + names.join(QStringLiteral(", ")).toUtf8() + ")";
}

// ", _k0, _k1..." of the cursor's record numbers.
QByteArray NamedKeys(const TCursor& cursor)
{
    QByteArray keys;
    for (int i = 0; i < cursor.Keys(); ++i)
        keys += ", _k" + QByteArray::number(i);
    return keys;
}

// The cursor's rows numbered from 0 (_super_pos) as q, each with its record
// numbers and whether it satisfies the condition (_super_hit) alone: the
// window then copies no row of the cursor's width.
QByteArray NumberedHits(const TCursor& cursor, const QByteArray& condition)
{
    return "(SELECT row_number() OVER () - 1 AS _super_pos" + NamedKeys(cursor) + ", (" + condition
        + ") AS _super_hit FROM " + NamedRows(cursor) + ") q";
}

} // namespace

QByteArray SeekingKeysQuery(const TCursor& cursor)
{
    const QByteArray keys = NamedKeys(cursor);
    const QByteArray window = QByteArray::number(FirstWindow);
    return "SELECT " + keys.mid(2) + ", CASE WHEN _super_pos = 0 THEN _super_first END AS _super_first, "
        "CASE WHEN _super_pos = 0 THEN array_agg(ARRAY[" + keys.mid(2) + "]) FILTER (WHERE _super_pos >= _super_first[1] "
        "AND _super_pos < _super_first[1] + " + window + ") OVER () END AS _super_window "
        "FROM (SELECT q.*, min(ARRAY[_super_pos" + keys + "]) FILTER (WHERE _super_hit) OVER () AS _super_first FROM "
        + NumberedHits(cursor, cursor.Sought.Sql) + ") h";
}

QByteArray PositionedRows(const TCursor& cursor)
{
    return "SELECT r.*, row_number() OVER () - 1 AS _super_pos FROM " + NamedRows(cursor);
}

QByteArray PositionQuery(const TCursor& cursor, const QByteArray& condition)
{
    return "SELECT _super_pos" + NamedKeys(cursor) + " FROM " + NumberedHits(cursor, condition)
        + " WHERE _super_hit ORDER BY _super_pos LIMIT 1";
}

QByteArray QuoteName(const QString& name)
{
    return SqlText::QuotedIdentifier(name).toUtf8();
}

TSharedResult Shared(TPgResult result)
{
    return TSharedResult(result.release(), PQclear);
}

TCursorTable& CursorTable(cdp_t cdp)
{
    if (!cdp->Cursors || cdp->Cursors->Conn != cdp->Conn) {
        cdp->Cursors = std::make_shared<TCursorTable>();
        cdp->Cursors->Conn = cdp->Conn;
    }
    return *cdp->Cursors;
}

TCursorTable::~TCursorTable()
{
    if (Reader)
        PQfinish(Reader);
}

void BeforeStatement(cdp_t cdp, const char* sql)
{
    TakeDeferred(cdp);
    CountStatement(cdp, sql);
}

void CountStatement(cdp_t cdp, const char* sql)
{
    if (cdp->Cursors)
        ++cdp->Cursors->HandleStatements;
    // The dialect's Truncate_table truncates as the statement would.
    const bool truncate = Begins(sql, {"call truncate_table", "call _lumra_sys.truncate_table"});
    if (!truncate && !Begins(sql, {"create", "alter", "drop", "truncate", "comment", "grant", "revoke", "reindex", "cluster",
                                   "vacuum", "lock", "refresh", "do", "security", "import"}))
        return;
    ++cdp->SchemaChanges;
    if (!cdp->Cursors)
        return;
    TCursorTable& table = *cdp->Cursors;
    table.Shapes.clear();
    table.Tables.clear();
    table.LongQueries.clear();
    if (!table.Reader
        || !(truncate || Begins(sql, {"alter", "drop", "truncate", "reindex", "cluster", "vacuum", "lock", "refresh", "do"})))
        return;
    SettleAhead(table);
    if (PQtransactionStatus(table.Reader) == PQTRANS_IDLE)
        return;
    // The commit keeps the rest of the reader's cursors and frees its locks.
    TPgResult commit(PQexec(table.Reader, "COMMIT"));
    if (PQresultStatus(commit.get()) != PGRES_COMMAND_OK || qstrcmp(PQcmdStatus(commit.get()), "COMMIT") != 0)
        MarkDead(table, table.Reader);
}

bool RequireLoginBeforeFollowing(cdp_t cdp)
{
    const bool reading = cdp->Cursors && cdp->Cursors->OwnsTransaction;
    return reading || LoginError(cdp) ? RequireLogin(cdp) : false;
}

bool EndCursorReading(cdp_t cdp)
{
    if (!cdp->Cursors || !cdp->Cursors->OwnsTransaction || !cdp->Conn)
        return false;
    TCursorTable& table = *cdp->Cursors;
    table.OwnsTransaction = false;
    if (PQtransactionStatus(cdp->Conn) == PQTRANS_INTRANS) {
        if (Exec(cdp, "COMMIT"))
            return false;
    } else {
        Exec(cdp, "ROLLBACK");
    }
    // Without a commit the server cursors are gone.
    MarkDead(table, cdp->Conn);
    return true;
}

namespace {

int OpenSeeking(cdp_t cdp, const QByteArray& query, const std::vector<TSqlSource>& sources, bool grouped, int parent,
                const TCursorParams& params, const TCursorSought& sought)
{
    TCursorTable& table = CursorTable(cdp);
    int handle = FirstHandle;
    while (handle <= LastHandle && table.Cursors.count(handle))
        ++handle;
    if (handle > LastHandle)
        return NoCursor(cdp, KSE_BUSY);
    auto cursor = std::make_unique<TCursor>();
    cursor->Handle = handle;
    cursor->Parent = parent;
    cursor->Params = params;
    cursor->Sought = sought;
    cursor->AllRows = cdp->CursorsForAllRows || cdp->CursorsForCount;
    cursor->ForCount = cdp->CursorsForCount;
    cursor->ByKey = cdp->CursorsByKey;
    cursor->Portal = "lumra_c" + QByteArray::number(-handle);
    const PGTransactionStatusType status = PQtransactionStatus(cdp->Conn);
    if (status == PQTRANS_INERROR)
        return NoCursor(cdp, KSE_TRANSACTION_STATE);
    const QByteArray key = ShapeKey(query, params);
    const auto known = table.Shapes.find(key);
    const bool cached = known != table.Shapes.end();
    // Whether its rows depend on the session is its text's: searched once.
    const bool sessionBound = cached ? known->second.SessionBound : DependsOnSession(query);
    bool apart = (status == PQTRANS_IDLE || table.OwnsTransaction) && !sessionBound;
    // The declaration describes the query with its record numbers in the
    // same round trip, and checks the tables taken from the login's cache.
    if (cached)
        static_cast<TCursorShape&>(*cursor) = known->second;
    else if (!GuessShape(table, query, sources, grouped, *cursor)
             && Analyse(cdp, query, sources, grouped, *cursor, false))
        return 0;
    if (apart && cached && ReadsWhole(table, key, known->second, params)) {
        switch (ReadWhole(cdp, table, *cursor)) {
        case TWhole::Complete:
            return Keep(cdp, table, std::move(cursor));
        case TWhole::Afresh:
            table.Shapes.erase(known);
            return OpenSeeking(cdp, query, sources, grouped, parent, params, sought);
        case TWhole::Large:
            table.LongQueries.try_emplace(key);
            NoteLength(table, key, known->second, params, false);
            break;
        case TWhole::NoReader:
            apart = false;
            break;
        }
    }
    TRedo redo = TRedo::No;
    bool declared = !DeclareOn(cdp, table, *cursor, apart, redo);
    // A table whose guess did not stand (a view whose columns the server
    // gives as its table's) is described first from then on.
    if (!declared && redo == TRedo::Keys && cursor->Guessed)
        table.Unguessed.insert(cursor->Bases.front().Oid);
    if (!declared && redo != TRedo::Stale && (cursor->KeysUnchecked || !cursor->TablesUnchecked.empty())) {
        static_cast<TCursorShape&>(*cursor) = TCursorShape();
        if (Analyse(cdp, query, sources, grouped, *cursor))
            return 0;
        if (redo == TRedo::Keys || !apart)
            declared = !DeclareOn(cdp, table, *cursor, apart, redo);
    }
    // A query the reader did not take is declared on the handle's connection,
    // which tells its error when it fails there too.
    if (!declared && redo != TRedo::Stale && apart)
        declared = !DeclareOn(cdp, table, *cursor, false, redo);
    if (declared) {
        cursor->AsRead = cdp->ReadOnlyTransaction && cursor->Conn == cdp->Conn;
        if (!cached && table.Shapes.size() >= MaxShapes) {
            table.Shapes.clear();
            table.Tables.clear();
            table.LongQueries.clear();
        }
        TCursorShape& kept = table.Shapes[key];
        if (!cached) {
            kept = *cursor;
            kept.SessionBound = sessionBound;
        }
        // Its next open reads it whole when all its rows came in a list's first
        // window (a cursor read to its end asks for more in its first; the
        // window of a row sought may end it further on).
        NoteLength(table, key, kept, params, cursor->ServerRows >= 0 && cursor->ServerRows < FirstWindow);
        return Keep(cdp, table, std::move(cursor));
    }
    // Another login changed the tables since (analysed afresh now, from the
    // tables as the declaration found them), or a kept shape no longer
    // declares (analysed afresh at the next open).
    table.Shapes.erase(key);
    if (redo == TRedo::Stale)
        return OpenSeeking(cdp, query, sources, grouped, parent, params, sought);
    return 0;
}

} // namespace

int OpenCursor(cdp_t cdp, const QByteArray& query, const std::vector<TSqlSource>& sources, bool grouped, int parent,
               const TCursorParams& params)
{
    const TCursorSought sought = parent ? TCursorSought() : std::exchange(CursorTable(cdp).NextSought, {});
    return OpenSeeking(cdp, query, sources, grouped, parent, params, sought);
}

namespace {

// How long a stopped count's answer is waited for before the server is
// asked again.
constexpr int CancelPatienceMs = 50;

void CancelCount(const TCursorTable& table)
{
    PGcancel* cancel = PQgetCancel(table.Reader);
    if (!cancel)
        return;
    char error[256];
    PQcancel(cancel, error, int(sizeof error));
    PQfreeCancel(cancel);
}

// Stops the count on its way: a list closed while it counts does not wait
// for the rest of its rows, nor does the next statement of the reader. A
// cancel that reaches the server before the count has begun there is
// ignored, so the server is asked again while the answer does not come. A
// count that ends anyway is taken as it is; a cancel that comes once the
// reader is idle again does nothing.
void StopCount(TCursorTable& table)
{
    while (!CountCame(table)) {
        CancelCount(table);
        pollfd reader{PQsocket(table.Reader), POLLIN, 0};
        poll(&reader, 1, CancelPatienceMs);
    }
}

} // namespace

bool CloseCursor(cdp_t cdp, int handle)
{
    TCursorTable& table = CursorTable(cdp);
    const auto found = table.Cursors.find(handle);
    if (found == table.Cursors.end())
        return Fail(cdp, KSE_OBJECT_NOT_FOUND);
    if (found->second->Complete) {
        // Nothing of it is left on the server.
        table.Cursors.erase(found);
        --cdp->OpenCursors;
        return Ok(cdp);
    }
    if (table.CountOf == handle)
        StopCount(table);
    SettleAhead(table);
    const bool dead = found->second->Dead;
    const QByteArray portal = found->second->Portal;
    PGconn* conn = found->second->Conn;
    table.Cursors.erase(found);
    --cdp->OpenCursors;
    if (conn && conn == table.Reader && PQstatus(conn) == CONNECTION_OK) {
        // The reader's last cursor ends its transaction: nothing is left to
        // keep. A dead cursor has no server cursor left to close (it went
        // with its transaction, or its stopped count failed it), but the
        // transaction it leaves open is ended all the same.
        const bool last = std::none_of(table.Cursors.begin(), table.Cursors.end(),
                                       [&](const auto& entry) { return entry.second->Conn == conn; });
        QByteArrayList sql;
        if (!dead)
            sql << "CLOSE " + portal;
        if (last && PQtransactionStatus(conn) == PQTRANS_INTRANS)
            sql << "COMMIT";
        if (sql.isEmpty())
            return Ok(cdp);
        // Sent without waiting: the server closes (and commits) at once; the
        // reader's next declaration goes in the same round trip (Declare),
        // any other statement reads the answer first (SettleAhead).
        table.ClosePending = true;
        table.CloseCommits = sql.last() == "COMMIT";
        if (!SendClose(conn, sql))
            return Fail(cdp, KSE_CONNECTION_LOST);
        return Ok(cdp);
    }
    if (!dead && conn == cdp->Conn && !CursorExec(cdp, "CLOSE " + portal))
        return true;
    if (table.OwnsTransaction
        && std::none_of(table.Cursors.begin(), table.Cursors.end(),
                        [&](const auto& entry) { return entry.second->Conn == cdp->Conn; }))
        EndCursorReading(cdp);
    return Ok(cdp);
}

TCursor* FindCursor(cdp_t cdp, int number)
{
    if (number >= 0)
        return nullptr;
    TCursorTable& table = CursorTable(cdp);
    const auto found = table.Cursors.find(number);
    if (found == table.Cursors.end()) {
        Fail(cdp, KSE_OBJECT_NOT_FOUND);
        return nullptr;
    }
    return found->second.get();
}

std::unique_ptr<TCursor> DescribeTable(cdp_t cdp, unsigned oid, bool views)
{
    TPgResult name = ExecRow(cdp, "SELECT format('%I.%I', n.nspname, c.relname), c.relkind IN ('r', 'p') FROM pg_class c "
                                  "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.oid = $1::bigint "
                                  "AND c.relkind IN ('r', 'p', 'v', 'm')",
        {qlonglong(oid)}, KSE_OBJECT_NOT_FOUND);
    if (!name)
        return nullptr;
    const bool table = Text(name.get(), 0, 1) == QLatin1String("t");
    auto cursor = std::make_unique<TCursor>();
    cursor->IsTable = table;
    // Its one source brings its record number, unqualified as over a
    // derived table (WithKeys).
    const std::vector<TSqlSource> itself{TSqlSource()};
    if ((table || views) && Analyse(cdp, "SELECT * FROM " + QByteArray(PQgetvalue(name.get(), 0, 0)), itself, false, *cursor))
        return nullptr;
    if (!views && !(table && cursor->Updatable())) {
        Fail(cdp, KSE_OBJECT_NOT_FOUND);
        return nullptr;
    }
    return cursor;
}

int64_t Physical(const TCursor& cursor, int64_t record)
{
    int64_t physical = record;
    for (const int64_t freed : cursor.Freed) {
        if (freed > physical)
            break;
        ++physical;
    }
    return physical;
}

bool IsDeleted(const TCursor& cursor, int64_t physical)
{
    return std::binary_search(cursor.Deleted.begin(), cursor.Deleted.end(), physical);
}

void MarkDeleted(TCursor& cursor, int64_t physical)
{
    cursor.Deleted.insert(std::lower_bound(cursor.Deleted.begin(), cursor.Deleted.end(), physical), physical);
}

void FreeDeleted(TCursor& cursor)
{
    std::vector<int64_t> freed;
    std::merge(cursor.Freed.begin(), cursor.Freed.end(), cursor.Deleted.begin(), cursor.Deleted.end(), std::back_inserter(freed));
    cursor.Freed = std::move(freed);
    cursor.Deleted.clear();
}

bool RecordCount(cdp_t cdp, TCursor& cursor, int64_t& count)
{
    SettleAhead(CursorTable(cdp));
    if (cursor.CountFailure) {
        RecordFailure(cdp, cursor.CountFailure.get(), cursor.Conn);
        return true;
    }
    if (CheckAlive(cdp, cursor))
        return true;
    if (cursor.ServerRows < 0) {
        const int64_t from = cursor.ServerPos >= 0 ? cursor.ServerPos : 0;
        std::vector<QByteArray> statements;
        if (cursor.ServerPos < 0)
            statements.push_back("MOVE ABSOLUTE 0 IN " + cursor.Portal);
        statements.push_back("MOVE FORWARD ALL IN " + cursor.Portal);
        TPgResult moved = PortalExec(cdp, cursor, statements);
        if (!moved)
            return true;
        cursor.ServerRows = from + QByteArray(PQcmdTuples(moved.get())).toLongLong();
        cursor.ServerPos = -1;
    }
    count = cursor.ServerRows + int64_t(cursor.Appended.size()) - int64_t(cursor.Freed.size());
    return Ok(cdp);
}

bool CountAhead(cdp_t cdp, TCursor& cursor, TCountAhead& state)
{
    TCursorTable& table = CursorTable(cdp);
    // RecordCount answers at once: the rows, or the error of the count or
    // of the cursor.
    state = TCountAhead::Known;
    if (cursor.ServerRows >= 0 || cursor.CountFailure || cursor.Dead)
        return Ok(cdp);
    if (table.CountOf == cursor.Handle) {
        if (CountCame(table))
            SettleCount(table);
        else
            state = TCountAhead::Counting;
        return Ok(cdp);
    }
    if (cursor.Conn != table.Reader) {
        state = TCountAhead::WouldWait;
        return Ok(cdp);
    }
    // Another cursor's count holds the reader: this one is sent by a later
    // call, once that one has come.
    state = TCountAhead::Counting;
    if (table.CountOf && !CountCame(table))
        return Ok(cdp);
    SettleAhead(table);
    if (cursor.ServerRows >= 0 || cursor.Dead) {
        state = TCountAhead::Known;
        return Ok(cdp);
    }
    // A reader that has committed keeps its held cursors outside a
    // transaction, where a savepoint cannot be made.
    table.CountInSavepoint = PQtransactionStatus(table.Reader) == PQTRANS_INTRANS;
    table.CountFrom = cursor.ServerPos >= 0 ? cursor.ServerPos : 0;
    QByteArray sql = "MOVE FORWARD ALL IN " + cursor.Portal;
    if (cursor.ServerPos < 0)
        sql.prepend("MOVE ABSOLUTE 0 IN " + cursor.Portal + "; ");
    if (table.CountInSavepoint)
        sql = "SAVEPOINT lumra_count; " + sql + "; RELEASE lumra_count";
    if (!PQsendQuery(table.Reader, sql.constData())) {
        MarkDead(table, table.Reader);
        return Fail(cdp, KSE_CONNECTION_LOST);
    }
    table.CountOf = cursor.Handle;
    return Ok(cdp);
}

bool RecordKeys(cdp_t cdp, TCursor& cursor, int64_t record, std::vector<QVariant>& keys)
{
    if (!cursor.Updatable())
        return Fail(cdp, KSE_NO_RIGHT);
    if (cursor.IsTable) {
        keys = {QVariant(qlonglong(record))};
        return false;
    }
    if (CheckAlive(cdp, cursor))
        return true;
    const int64_t physical = Physical(cursor, record);
    if (record < 0)
        return Fail(cdp, KSE_NO_RECORD);
    if (IsDeleted(cursor, physical))
        return Fail(cdp, KSE_RECORD_DELETED);
    TRowRef row;
    bool found = false;
    if (WindowRow(cdp, cursor, physical, row, found))
        return true;
    if (found) {
        keys = KeysOf(cursor, row);
        return false;
    }
    const int64_t appended = physical - cursor.ServerRows;
    if (appended >= int64_t(cursor.Appended.size()))
        return Fail(cdp, KSE_NO_RECORD);
    keys = cursor.Appended[size_t(appended)];
    return false;
}

bool ReadRow(cdp_t cdp, TCursor& cursor, int64_t record, TRowRef& row, bool asRead)
{
    if (record < 0)
        return Fail(cdp, KSE_NO_RECORD);
    if (!cursor.IsTable) {
        if (CheckAlive(cdp, cursor))
            return true;
        const int64_t physical = Physical(cursor, record);
        if (IsDeleted(cursor, physical))
            return Fail(cdp, KSE_RECORD_DELETED);
        if (asRead && cursor.ReadAgainAt == physical) {
            row = {cursor.ReadAgainRow.get(), 0, cursor.ReadAgainRow};
            return Ok(cdp);
        }
        bool found = false;
        if (WindowRow(cdp, cursor, physical, row, found))
            return true;
        const bool readAgain = cursor.Updatable() && !cursor.AsRead;
        if (found && (!readAgain || !cursor.Served[size_t(row.Row)])) {
            cursor.Served[size_t(row.Row)] = true;
            TakeInAhead(cdp, cursor, row.Row);
            return Ok(cdp);
        }
        if (found && asRead && !IsWritten(cursor, physical))
            return Ok(cdp);
        if (!found && !readAgain)
            return Fail(cdp, KSE_NO_RECORD);
    }
    std::vector<QVariant> keys;
    if (RecordKeys(cdp, cursor, record, keys))
        return true;
    if (ReadAgain(cdp, cursor, keys, row)) {
        if (cursor.IsTable && cdp->LastError == KSE_TABLE_RECORD_GONE)
            Fail(cdp, KSE_NO_RECORD);
        return true;
    }
    if (!cursor.IsTable) {
        cursor.ReadAgainAt = Physical(cursor, record);
        cursor.ReadAgainRow = row.Own;
    }
    return Ok(cdp);
}

bool IsWritten(const TCursor& cursor, int64_t physical)
{
    return std::binary_search(cursor.Written.begin(), cursor.Written.end(), physical);
}

void Touched(TCursor& cursor, int64_t record)
{
    const int64_t physical = Physical(cursor, record);
    const auto at = std::lower_bound(cursor.Written.begin(), cursor.Written.end(), physical);
    if (at == cursor.Written.end() || *at != physical)
        cursor.Written.insert(at, physical);
    const int64_t index = physical - cursor.WindowStart;
    if (cursor.Window && index >= 0 && index < int64_t(cursor.Served.size()))
        cursor.Served[size_t(index)] = true;
    if (cursor.ReadAgainAt == physical) {
        cursor.ReadAgainAt = -1;
        cursor.ReadAgainRow.reset();
    }
}

const TCursorColumn* Column(cdp_t cdp, const TCursor& cursor, int column)
{
    if (column < 1 || column > int(cursor.Columns.size())) {
        Fail(cdp, KSE_NO_COLUMN);
        return nullptr;
    }
    return &cursor.Columns[size_t(column - 1)];
}

} // namespace kernel
