#include "kernel/KernelSql.h"

#include "kernel/ClientState.h"
#include "kernel/KernelCursorState.h"
#include "kernel/KernelDeferred.h"
#include "kernel/KernelDefinitions.h"
#include "kernel/KernelLocks.h"
#include "kernel/HostValues.h"
#include "kernel/TSqlSession.h"
#include "kernel/sql/ESqlSyntaxError.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>

using namespace kernel;

namespace {

// The caller's host variables matched to the variables of a translation.
struct TBinding {
    const TSqlTranslation* Translation = nullptr;
    THostVariable* Vars = nullptr;
    std::vector<int> Slots; // translation variable -> index into Vars
};

QString HostName(const THostVariable& v)
{
    return QString::fromUtf8(v.Name, qstrnlen(v.Name, sizeof v.Name));
}

// The names of the caller's variables as they are now, to see that a
// prepared text's match of them still holds.
QByteArray Names(const THostVariable* vars, int count)
{
    QByteArray names;
    names.reserve(qsizetype(std::max(count, 0)) * qsizetype(sizeof vars->Name));
    for (int k = 0; k < count; ++k)
        names.append(vars[k].Name, qsizetype(qstrnlen(vars[k].Name, sizeof vars[k].Name))).append('\0');
    return names;
}

// Whether the caller's variables have the names as Names wrote them, read
// in place: a kept match is checked at every run of its text.
bool SameNames(const QByteArray& names, const THostVariable* vars, int count)
{
    qsizetype at = 0;
    for (int k = 0; k < count; ++k) {
        const qsizetype length = qsizetype(qstrnlen(vars[k].Name, sizeof vars[k].Name));
        if (at + length >= names.size() || std::memcmp(names.constData() + at, vars[k].Name, size_t(length)) != 0
            || names[at + length] != '\0')
            return false;
        at += length + 1;
    }
    return at == names.size();
}

// Which of the caller's variables each variable of the translation is.
bool MatchNames(cdp_t cdp, const TSqlTranslation& t, const THostVariable* vars, int count, std::vector<int>& slots)
{
    slots.assign(size_t(t.hostVariables.size()), -1);
    // The names by their folded case, looked up once each: a mass insert
    // binds hundreds of variables, which compared every one with every one
    // cost more than the statement. The last of equal names wins.
    QHash<QString, int> named;
    named.reserve(std::max(count, 0));
    for (int k = 0; k < count; ++k)
        named.insert(HostName(vars[k]).toCaseFolded(), k);
    for (int i = 0; i < t.hostVariables.size(); ++i) {
        slots[size_t(i)] = named.value(t.hostVariables[i].name.toCaseFolded(), -1);
        if (slots[size_t(i)] < 0)
            return Fail(cdp, KSE_BAD_ARGUMENT,
                        QStringLiteral("Hostitelská proměnná %1 není definována").arg(t.hostVariables[i].name));
    }
    return false;
}

// The caller's variables can carry the values: their types and storage are
// read at every run.
bool CheckSlots(cdp_t cdp, const TBinding& binding)
{
    const TSqlTranslation& t = *binding.Translation;
    const THostVariable* vars = binding.Vars;
    for (int i = 0; i < t.hostVariables.size(); ++i) {
        const int slot = binding.Slots[size_t(i)];
        if (!IsSupportedType(vars[slot].Type))
            return Fail(cdp, KSE_BAD_ARGUMENT, QStringLiteral("Hostitelská proměnná %1 má nepodporovaný typ %2")
                                                   .arg(t.hostVariables[i].name).arg(vars[slot].Type));
        if (!HasRoom(vars[slot]))
            return Fail(cdp, KSE_BAD_ARGUMENT,
                        QStringLiteral("Hostitelská proměnná %1 nemá místo pro hodnotu").arg(t.hostVariables[i].name));
    }
    return false;
}

bool Bind(cdp_t cdp, const TSqlTranslation& t, THostVariable* vars, int count, TBinding& binding)
{
    binding.Translation = &t;
    binding.Vars = vars;
    return MatchNames(cdp, t, vars, count, binding.Slots) || CheckSlots(cdp, binding);
}

// A prepared text's variables, matched by their names once while the
// names stay those it was prepared with.
bool BindPrepared(cdp_t cdp, const TPreparedText& prepared, TBinding& binding)
{
    if (prepared.Names.isEmpty() || !SameNames(prepared.Names, prepared.Vars, prepared.Count))
        return Bind(cdp, *prepared.Translation, prepared.Vars, prepared.Count, binding);
    binding.Translation = prepared.Translation.get();
    binding.Vars = prepared.Vars;
    binding.Slots = prepared.Slots;
    return CheckSlots(cdp, binding);
}

THostVariable& Var(const TBinding& b, int variable)
{
    return b.Vars[b.Slots[size_t(variable)]];
}

// A variable the caller gave as output only carries no value in.
std::optional<QByteArray> InputValue(const THostVariable& v)
{
    return v.Direction == HV_OUTPUT ? std::nullopt : HostValueText(v);
}

void Parameters(const TBinding& b, const TSqlStatementText& s, std::vector<unsigned>& types, THostValues& values)
{
    types.reserve(types.size() + size_t(s.params.size()));
    values.reserve(values.size() + size_t(s.params.size()));
    for (int variable : s.params) {
        types.push_back(ParamType(Var(b, variable)));
        values.push_back(InputValue(Var(b, variable)));
    }
}

bool Store(cdp_t cdp, THostVariable& v, const PGresult* result, int column)
{
    if (v.Direction == HV_INPUT)
        return false;
    const char* text = PQntuples(result) > 0 && !PQgetisnull(result, 0, column) ? PQgetvalue(result, 0, column) : nullptr;
    if (!StoreHostValue(v, text, PQftype(result, column)))
        return Fail(cdp, KSE_BAD_DATA, QStringLiteral("Hodnotu nelze uložit do hostitelské proměnné %1").arg(HostName(v)));
    return false;
}

// The argument a result's column is named after, -1 for none. The columns
// come in the order of the routine's arguments, so the search starts after
// the previous column's; the name is compared where libpq keeps it.
qsizetype ArgumentOfColumn(const QStringList& arguments, const char* column, qsizetype after)
{
    const QUtf8StringView name(column);
    const qsizetype count = arguments.size();
    for (qsizetype k = 1; k <= count; ++k) {
        const qsizetype argument = (after + k) % count;
        if (QAnyStringView::equal(arguments[argument], name))
            return argument;
    }
    return -1;
}

// OUT and INOUT parameters of a procedure come back as columns named after them.
bool StoreCallOutputs(cdp_t cdp, const TBinding& b, const TSqlStatementText& s, const PGresult* result)
{
    if (PQntuples(result) == 0)
        return false;
    const TRoutineInfo* routine = TSqlSession::Of(cdp).Routine(cdp, s.routine);
    if (!routine)
        return true;
    qsizetype argument = -1;
    for (int column = 0; column < PQnfields(result); ++column) {
        const qsizetype found = ArgumentOfColumn(routine->Arguments, PQfname(result, column), argument);
        if (found < 0)
            continue;
        argument = found;
        if (argument < s.arguments.size() && s.arguments[argument] >= 0
            && Store(cdp, Var(b, s.arguments[argument]), result, column))
            return true;
    }
    return false;
}

// Values and blocks: the first row into the output variables; no row is a
// failure after which the outputs are null.
bool StoreValues(cdp_t cdp, const TBinding& b, const TSqlStatementText& s, const PGresult* result)
{
    for (int column = 0; column < s.outputs.size() && column < PQnfields(result); ++column) {
        if (Store(cdp, Var(b, s.outputs[column]), result, column))
            return true;
    }
    if (s.kind == TSqlStatementText::Values && PQntuples(result) == 0)
        return Fail(cdp, KSE_NO_RECORD);
    return false;
}

uint32_t Outcome(const TSqlStatementText& s, const PGresult* result)
{
    if (s.kind == TSqlStatementText::Values || s.kind == TSqlStatementText::Block)
        return uint32_t(PQntuples(result));
    if (s.countInValue)
        return PQntuples(result) > 0 ? QByteArray(PQgetvalue(result, 0, 0)).toUInt() : 0;
    return QByteArray(PQcmdTuples(const_cast<PGresult*>(result))).toUInt();
}

// A statement that gave up waiting for a lock (a number series, a row
// another login writes) names who kept it waiting, as the user sees it.
void NameBlockers(cdp_t cdp, const std::vector<TLockHolder>& blockers)
{
    for (const TLockHolder& holder : blockers)
        cdp->ServerMessage += QStringLiteral("\nZámek drží ") + holder.Description();
}

// Whether the statement goes to the server as one statement of the handle's
// connection (TSqlSession::Run), which may follow the answer still due.
bool RunsAlone(const TSqlStatementText& s)
{
    return s.kind != TSqlStatementText::Rows && s.kind != TSqlStatementText::Block
           && !(s.kind == TSqlStatementText::Call && s.detached) && !s.definitions;
}

bool RunStatement(cdp_t cdp, const TBinding& b, const TSqlStatementText& s, uint32_t& outcome)
{
    // The others go by other ways (a cursor's on the reader, which is to see
    // the effect of the statement before), after the answer still due.
    if (!RunsAlone(s))
        TakeDeferred(cdp);
    TSqlSession& session = TSqlSession::Of(cdp);
    std::vector<unsigned> types;
    THostValues values;
    Parameters(b, s, types, values);
    switch (s.kind) {
    case TSqlStatementText::Rows: {
        // A query without INTO opens a cursor; its number is the result. Its
        // host variables are values in: a cursor has nothing to give back.
        for (int variable : s.params)
            if (Var(b, variable).Direction == HV_OUTPUT)
                return Fail(cdp, KSE_BAD_ARGUMENT, QStringLiteral("Kurzor nepřijímá výstupní hostitelské proměnné"));
        const int cursor = OpenCursor(cdp, s.sql.toUtf8(), s.sources, s.grouped, 0, {types, values});
        if (cursor == 0)
            return true;
        outcome = uint32_t(cursor);
        return false;
    }
    case TSqlStatementText::Block: {
        QStringList names;
        for (int variable : s.params)
            names << ParamTypeName(Var(b, variable));
        if (session.EnsureFunction(cdp, s, names))
            return true;
        break;
    }
    case TSqlStatementText::Call:
        // The routine's own parameters type the arguments.
        std::fill(types.begin(), types.end(), 0u);
        if (s.detached)
            return session.RunDetached(cdp, s.sql, types, values);
        break;
    default:
        break;
    }
    TPgResult result;
    const auto run = [&] {
        TLockWaitWatch watch(cdp);
        result = session.Run(cdp, s.sql, types, values, b.Translation->unprepared);
        if (!result && cdp->LastError == KSE_RECORD_LOCKED)
            NameBlockers(cdp, watch.Blockers());
        return result.get();
    };
    if (s.definitions ? WriteDefinitions(cdp, run) : !run())
        return true;
    outcome = Outcome(s, result.get());
    if (s.kind == TSqlStatementText::Call)
        return StoreCallOutputs(cdp, b, s, result.get());
    return StoreValues(cdp, b, s, result.get());
}

// The dialect text as the context of a failure; for a text the kernel could
// not read, where it stopped (offset, line, column).
void AddStatementContext(cdp_t cdp, const QString& text, int offset = -1, int line = -1, int column = -1)
{
    TErrorContextLevel level;
    level.Type = EKT_SQLSTMT;
    level.Par[0] = offset;
    level.Par[1] = line;
    level.Par[2] = column;
    level.Text = text;
    cdp->ErrorContext.push_back(level);
}

std::shared_ptr<const TSqlTranslation> Translated(cdp_t cdp, const QString& text)
{
    try {
        auto translation = TSqlSession::Of(cdp).Translate(cdp, text);
        if (!translation)
            AddStatementContext(cdp, text);
        return translation;
    } catch (const ESqlSyntaxError& e) {
        Fail(cdp, e.ErrorNum(), e.Message());
        AddStatementContext(cdp, text, e.Offset(), e.Line(), e.Column());
        return nullptr;
    }
}

// A prefix test written as starts_with on a column taken for plain text is
// refused once another login, or a text sent as plain SQL, made a
// case-insensitive column of that name after the login read them: its names
// are no longer taken so. Outside a transaction the refused statement
// changed nothing (it ran alone, or in its own transaction), so it is to
// run once more, translated afresh; the statements before it are not run
// again. Inside a transaction the refusal failed the transaction, which no
// statement can take back: the caller hears it, and the texts after its
// end are translated afresh (a savepoint around each such statement would
// cost every one of them for a rare change of another's schema).
bool RunsAgainAfterRefusal(cdp_t cdp, const TSqlTranslation& t, uint64_t refusals, bool wasIdle)
{
    TSqlSession& session = TSqlSession::Of(cdp);
    if (t.plainTextColumns.isEmpty() || session.PrefixTestRefusals() == refusals)
        return false;
    session.ForgetPlainTextColumns(t.plainTextColumns);
    return wasIdle && PQtransactionStatus(cdp->Conn) == PQTRANS_IDLE;
}

// Runs the bound translation's statements in order; translation is its
// owner, given the fresh one when a refused statement runs again (of the
// same text, so of the same statements and variables).
bool ExecuteBound(cdp_t cdp, const QString& text, TBinding& binding, uint32_t* results, int* resultCount,
                  std::shared_ptr<const TSqlTranslation>& translation)
{
    if (results)
        std::fill(results, results + SQL_RESULT_COUNT, 0u);
    bool retried = false;
    int n = 0;
    while (n < int(binding.Translation->statements.size())) {
        const uint64_t refusals = TSqlSession::Of(cdp).PrefixTestRefusals();
        // An answer still due is of a statement sent outside a transaction.
        const bool idle = cdp->Deferred || PQtransactionStatus(cdp->Conn) == PQTRANS_IDLE;
        uint32_t outcome = 0;
        if (RunStatement(cdp, binding, binding.Translation->statements[size_t(n)], outcome)) {
            if (retried || !RunsAgainAfterRefusal(cdp, *binding.Translation, refusals, idle)) {
                AddStatementContext(cdp, text);
                return true;
            }
            auto again = Translated(cdp, text);
            if (!again)
                return true;
            translation = std::move(again);
            binding.Translation = translation.get();
            retried = true;
            continue;
        }
        if (results && n < SQL_RESULT_COUNT)
            results[n] = outcome;
        ++n;
    }
    if (resultCount)
        *resultCount = std::min(n, SQL_RESULT_COUNT);
    return Ok(cdp);
}

// A text run again and again with variables of the same names (an
// editor's call at every row) matches them by name once; their types and
// storage are checked at every run.
bool BindKept(cdp_t cdp, const std::shared_ptr<const TSqlTranslation>& t, THostVariable* vars, int count,
              TBinding& binding)
{
    if (t->hostVariables.isEmpty())
        return Bind(cdp, *t, vars, count, binding);
    TSqlSession& session = TSqlSession::Of(cdp);
    if (const TKeptMatch* kept = session.KeptMatch(t); kept && SameNames(kept->Names, vars, count)) {
        binding.Translation = t.get();
        binding.Vars = vars;
        binding.Slots = kept->Slots;
        return CheckSlots(cdp, binding);
    }
    if (Bind(cdp, *t, vars, count, binding))
        return true;
    session.KeepMatch(t, Names(vars, count), binding.Slots);
    return false;
}

// The text's variables bound, with the text as the context of a failure.
bool BindText(cdp_t cdp, const QString& text, const std::shared_ptr<const TSqlTranslation>& t, THostVariable* vars,
              int count, TBinding& binding)
{
    if (!BindKept(cdp, t, vars, count, binding))
        return false;
    AddStatementContext(cdp, text);
    return true;
}

// The translation of a text on a logged-in handle; null with the error set.
std::shared_ptr<const TSqlTranslation> LoggedInTranslation(cdp_t cdp, const QString& text)
{
    return RequireLogin(cdp) ? nullptr : Translated(cdp, text);
}

bool HostExecute(cdp_t cdp, const QString& text, uint32_t* results, THostVariable* vars, int count)
{
    // The text's statement may follow the answer still due (RunStatement).
    auto t = RequireLoginBeforeFollowing(cdp) ? nullptr : Translated(cdp, text);
    TBinding binding;
    return !t || BindText(cdp, text, t, vars, count, binding) || ExecuteBound(cdp, text, binding, results, nullptr, t);
}

bool HostPrepare(cdp_t cdp, const QString& text, tstmt& handle, THostVariable* vars, int count)
{
    handle = 0;
    const auto t = LoggedInTranslation(cdp, text);
    if (!t)
        return true;
    TBinding binding;
    if (count > 0 && Bind(cdp, *t, vars, count, binding))
        return true;
    const QByteArray names = count > 0 ? Names(vars, count) : QByteArray();
    handle = TSqlSession::Of(cdp).AddPrepared({text, t, vars, count, names, std::move(binding.Slots)});
    return Ok(cdp);
}

// The server's name of a text's statement that may go without waiting for
// its answer (cd_SQL_host_execute_deferred), with its parameters; empty
// when it is to wait.
QByteArray DeferrableName(cdp_t cdp, const TBinding& b, std::vector<unsigned>& types, THostValues& values)
{
    const TSqlTranslation& t = *b.Translation;
    if (t.unprepared || t.statements.size() != 1 || !CanDefer(cdp))
        return {};
    const TSqlStatementText& s = t.statements.front();
    const bool quiet = (s.kind == TSqlStatementText::Command && !s.definitions)
                       || (s.kind == TSqlStatementText::Call && !s.detached);
    const auto input = [&b](int variable) { return variable < 0 || (Var(b, variable).Direction & HV_OUTPUT) == 0; };
    if (!quiet || !s.outputs.isEmpty() || !std::all_of(s.params.begin(), s.params.end(), input)
        || !std::all_of(s.arguments.begin(), s.arguments.end(), input))
        return {};
    Parameters(b, s, types, values);
    // A call's arguments are typed by the routine's parameters, as it ran.
    if (s.kind == TSqlStatementText::Call)
        std::fill(types.begin(), types.end(), 0u);
    return TSqlSession::Of(cdp).PreparedName(s.sql, types);
}

} // namespace

bool cd_SQL_execute(cdp_t cdp, const QString& text, uint32_t* results)
{
    return HostExecute(cdp, text, results, nullptr, 0);
}

bool cd_SQL_host_execute(cdp_t cdp, const QString& text, uint32_t* results, THostVariable* vars, int count)
{
    return HostExecute(cdp, text, results, vars, count);
}

bool cd_SQL_host_execute_deferred(cdp_t cdp, const QString& text, THostVariable* vars, int count,
                                  std::function<void()> failed)
{
    auto t = LoggedInTranslation(cdp, text);
    if (!t)
        return true;
    TBinding binding;
    if (BindText(cdp, text, t, vars, count, binding))
        return true;
    std::vector<unsigned> types;
    THostValues values;
    const QByteArray name = DeferrableName(cdp, binding, types, values);
    if (name.isEmpty())
        return ExecuteBound(cdp, text, binding, nullptr, nullptr, t);
    BeforeStatement(cdp, QStringView(t->statements.front().sql).trimmed().left(32).toUtf8().constData());
    const auto report = [cdp, text, failed = std::move(failed)] {
        AddStatementContext(cdp, text);
        if (failed)
            failed();
    };
    if (SendDeferred(cdp, name, values, {report})) {
        AddStatementContext(cdp, text);
        return true;
    }
    return Ok(cdp);
}

bool cd_SQL_prepare(cdp_t cdp, const QString& text, tstmt& handle)
{
    return HostPrepare(cdp, text, handle, nullptr, 0);
}

bool cd_SQL_host_prepare(cdp_t cdp, const QString& text, tstmt& handle, THostVariable* vars, int count)
{
    return HostPrepare(cdp, text, handle, vars, count);
}

bool cd_SQL_exec_prepared(cdp_t cdp, tstmt handle, uint32_t* results, int& resultCount)
{
    resultCount = 0;
    if (RequireLogin(cdp))
        return true;
    TPreparedText* prepared = TSqlSession::Of(cdp).Prepared(handle);
    if (!prepared)
        return Fail(cdp, KSE_BAD_ARGUMENT, QStringLiteral("Neplatné číslo připraveného příkazu"));
    TBinding binding;
    if (BindPrepared(cdp, *prepared, binding)) {
        AddStatementContext(cdp, prepared->Text);
        return true;
    }
    return ExecuteBound(cdp, prepared->Text, binding, results, &resultCount, prepared->Translation);
}

bool cd_SQL_drop(cdp_t cdp, tstmt handle)
{
    if (RequireLogin(cdp))
        return true;
    if (!TSqlSession::Of(cdp).DropPrepared(handle))
        return Fail(cdp, KSE_BAD_ARGUMENT, QStringLiteral("Neplatné číslo připraveného příkazu"));
    return Ok(cdp);
}

bool cd_Schema_changes(cdp_t cdp, uint64_t& changes)
{
    changes = cdp->SchemaChanges;
    return Ok(cdp);
}

namespace {

// The server's descriptions of a translation's statements by their text,
// each asked for once however many of its variables are asked about (a
// null one failed); whether its columns were asked for too.
struct TDescription {
    bool Asked = false;
    bool Columns = false;
    const PGresult* Result = nullptr;
};
using TDescriptions = std::map<QString, TDescription>;

// The kernel type of a translation variable from the server's description of
// the first statement that binds or fills it; texts where none does. A bound
// variable needs only the parameter types, which the session keeps for as
// long as the statement stays prepared.
void DescribeVariable(cdp_t cdp, const TSqlTranslation& t, int variable, TDescriptions& descriptions,
                      TSqlParamInfo& info)
{
    TSqlSession& session = TSqlSession::Of(cdp);
    info.Type = ::KT_STRING;
    info.Specif = 4090;
    for (const TSqlStatementText& s : t.statements) {
        const qsizetype param = s.params.indexOf(variable);
        const qsizetype column = s.outputs.indexOf(variable);
        if (s.kind == TSqlStatementText::Block || (param < 0 && column < 0))
            continue;
        const bool parametersOnly = param >= 0;
        TDescription& known = descriptions[s.sql];
        if (!known.Asked || (!parametersOnly && !known.Columns))
            known = {true, !parametersOnly,
                     session.Describe(cdp, s.sql, std::vector<unsigned>(size_t(s.params.size()), 0), parametersOnly)};
        const PGresult* description = known.Result;
        if (!description)
            continue;
        const unsigned pgType = param >= 0 ? PQparamtype(description, int(param)) : PQftype(description, int(column));
        KernelTypeOf(pgType, info.Type, info.Specif);
        return;
    }
}

} // namespace

bool cd_SQL_get_param_info(cdp_t cdp, tstmt handle, void*& block)
{
    block = nullptr;
    if (RequireLogin(cdp))
        return true;
    const TPreparedText* prepared = TSqlSession::Of(cdp).Prepared(handle);
    if (!prepared)
        return Fail(cdp, KSE_BAD_ARGUMENT, QStringLiteral("Neplatné číslo připraveného příkazu"));
    const TSqlTranslation& t = *prepared->Translation;
    const int32_t count = int32_t(t.hostVariables.size());
    // "?" places in the order of the text, whatever order the statements use them in.
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    const auto place = [&t](int i) {
        const QString& name = t.hostVariables[i].name;
        return name.startsWith(QLatin1Char('?')) ? name.mid(1).toInt() : 0;
    };
    std::stable_sort(order.begin(), order.end(), [&place](int a, int b) { return place(a) < place(b); });
    char* out = static_cast<char*>(corealloc(sizeof count + size_t(count) * sizeof(TSqlParamInfo)));
    if (!out)
        return Fail(cdp, KSE_BAD_ARGUMENT, QStringLiteral("Nedostatek paměti"));
    std::memcpy(out, &count, sizeof count);
    TDescriptions descriptions;
    for (int32_t i = 0; i < count; ++i) {
        TSqlParamInfo info{};
        DescribeVariable(cdp, t, order[size_t(i)], descriptions, info);
        // Outside a transaction a text the server cannot describe yet (its
        // table made by an earlier statement of the same text) is typed as
        // texts; inside one the refusal failed the transaction, which the
        // caller hears now, with the server's error, not at its next step.
        if (PQtransactionStatus(cdp->Conn) == PQTRANS_INERROR) {
            corefree(out);
            return true;
        }
        info.Direction = int32_t(t.hostVariables[order[size_t(i)]].direction);
        std::memcpy(out + sizeof count + size_t(i) * sizeof info, &info, sizeof info);
    }
    block = out;
    return Ok(cdp);
}

bool cd_convert_to_SQL_literal(cdp_t cdp, QString& literal, const void* value, int type, uint32_t specif)
{
    literal = value ? LiteralText(type, specif, value) : QStringLiteral("NULL");
    if (literal.isEmpty())
        return Fail(cdp, KSE_BAD_ARGUMENT, QStringLiteral("Typ %1 nemá zápis v SQL").arg(type));
    return Ok(cdp);
}
