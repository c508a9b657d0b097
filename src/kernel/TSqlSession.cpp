#include "kernel/TSqlSession.h"

#include "kernel/KernelDeferred.h"

#include "kernel/sql/ESqlSyntaxError.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <string_view>

namespace kernel {

namespace {

// More distinct statements than this and the session starts afresh.
constexpr int MaxPreparedStatements = 1000;
// How many routines one text may need looked up before it is given up.
constexpr int MaxLookups = 32;
// Texts whose match of the caller's variables a session keeps.
constexpr qsizetype MaxKeptMatches = 512;

// The hint that marks a failure raised by _lumra_sys.raise_exception,
// whose detail carries the exception's fields.
const char* const ExceptionHint = "lumra.exception";

struct TParamArrays {
    std::vector<Oid> Types;
    std::vector<const char*> Values;
};

TParamArrays Arrays(const std::vector<unsigned>& types, const THostValues& values)
{
    TParamArrays a;
    a.Types.assign(types.begin(), types.end());
    for (const auto& v : values)
        a.Values.push_back(v ? v->constData() : nullptr);
    return a;
}

bool Succeeded(const PGresult* result)
{
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY;
}

QString Field(const PGresult* result, int code)
{
    const char* value = PQresultErrorField(result, code);
    return value ? QString::fromUtf8(value) : QString();
}

std::optional<QByteArray> Utf8(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QByteArray>(text.toUtf8());
}

} // namespace

TSqlSession::TSqlSession(PGconn* conn) : FConn(conn)
{
    // Registering fails for a connection already watched: then only the
    // instance data moves to this session.
    if (!conn)
        return;
    PQregisterEventProc(conn, WatchResults, "lumra-transactions", nullptr);
    if (PQsetInstanceData(conn, WatchResults, this))
        FWatched = conn;
}

TPgResult TSqlSession::Checked(cdp_t cdp, PGresult* raw)
{
    TPgResult result(raw);
    if (Succeeded(result.get())) {
        Ok(cdp);
        return result;
    }
    RecordFailure(cdp, result.get());
    if (result)
        SetExceptionVariables(result.get());
    return nullptr;
}

TSqlSession::~TSqlSession()
{
    if (FWatched)
        PQsetInstanceData(FWatched, WatchResults, nullptr);
    for (PGconn* conn : FDetached)
        PQfinish(conn);
}

TSqlSession& TSqlSession::Of(cdp_t cdp)
{
    if (!cdp->Sql)
        cdp->Sql = std::make_shared<TSqlSession>(cdp->Conn);
    cdp->Sql->UseApplication(cdp);
    return *cdp->Sql;
}

// The names a text may use depend on the application: a new one gets a
// translator of its own.
void TSqlSession::UseApplication(cdp_t cdp)
{
    if (FTranslator && FApplication == cdp->Application)
        return;
    FApplication = cdp->Application;
    FRegistry = std::make_shared<TSqlNameRegistry>();
    FTranslator = std::make_unique<TSqlTranslator>(FRegistry);
    FRoutines.clear();
    LoadNames(cdp);
}

// Platform constants and declared session variables of the system schema,
// read once a login (a server not prepared yet has none, and is asked again).
bool TSqlSession::LoadNames(cdp_t cdp)
{
    if (!FBareNames)
        return ReadNames(cdp);
    for (const auto& [name, entry] : *FBareNames)
        FRegistry->SetBareName(name, entry);
    return Ok(cdp);
}

bool TSqlSession::ReadNames(cdp_t cdp)
{
    TPgResult present = Exec(cdp, "SELECT to_regclass('_lumra_sys.session_variables') IS NOT NULL");
    if (!present || Text(present.get(), 0, 0) != QLatin1String("t"))
        return Ok(cdp);
    // The kind: c constant, v session variable, f parameterless function.
    TPgResult names = Exec(cdp,
        "SELECT name, value::text, 'c' FROM _lumra_sys.platform_constants "
        "UNION ALL SELECT name, value_type, 'v' FROM _lumra_sys.session_variables "
        "UNION ALL SELECT name, NULL, 'f' FROM _lumra_sys.bare_functions");
    if (!names)
        return true;
    FBareNames.emplace();
    for (int row = 0; row < PQntuples(names.get()); ++row) {
        TSqlNameRegistry::TBareName entry;
        const QString kind = Text(names.get(), row, 2);
        if (kind == QLatin1String("c")) {
            entry.kind = TSqlNameRegistry::TBareName::Constant;
            entry.sql = Text(names.get(), row, 1);
        } else if (kind == QLatin1String("f")) {
            // Only a plain name goes into the statements' text, unqualified.
            static const QRegularExpression functionName(QStringLiteral("^[a-z_][a-z0-9_]*$"));
            entry.kind = TSqlNameRegistry::TBareName::Function;
            entry.sql = Text(names.get(), row, 0).toLower();
            if (!functionName.match(entry.sql).hasMatch())
                continue;
        } else {
            // The type goes into the statements' text: only a plain type name.
            static const QRegularExpression typeName(QStringLiteral("^[a-z][a-z0-9_ ]*(\\([0-9]+(, ?[0-9]+)?\\))?$"));
            entry.kind = TSqlNameRegistry::TBareName::SessionVariable;
            entry.type = Text(names.get(), row, 1).toLower();
            if (!typeName.match(entry.type).hasMatch())
                continue;
        }
        FBareNames->emplace_back(Text(names.get(), row, 0), entry);
        FRegistry->SetBareName(FBareNames->back().first, entry);
    }
    return false;
}

// The column names that are text of a deterministic collation wherever the
// application's search path has them (the translator writes a prefix test
// on them that PostgreSQL refuses under a nondeterministic collation): read
// for the first prefix test that asks, not at the login (a branch has some
// 12,000 columns).
bool TSqlSession::ReadPlainTextColumns(cdp_t cdp)
{
    TPgResult columns = Exec(cdp,
        "SELECT a.attname::text FROM pg_attribute a "
        "JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
        "LEFT JOIN pg_collation l ON l.oid = a.attcollation "
        "WHERE a.attnum > 0 AND NOT a.attisdropped AND c.relkind IN ('r', 'v', 'm', 'p', 'f') "
        "AND n.nspname = ANY (current_schemas(true)) AND n.nspname <> 'pg_catalog' "
        "AND a.attname::text = lower(a.attname::text) GROUP BY a.attname "
        "HAVING bool_and(a.atttypid IN ('text'::regtype, 'varchar'::regtype, 'bpchar'::regtype) "
        "AND coalesce(l.collisdeterministic, false))");
    if (!columns)
        return true;
    QStringList names;
    names.reserve(PQntuples(columns.get()));
    for (int row = 0; row < PQntuples(columns.get()); ++row)
        names << Text(columns.get(), row, 0);
    FRegistry->SetPlainTextColumns(names);
    return false;
}

std::shared_ptr<const TSqlTranslation> TSqlSession::Translate(cdp_t cdp, const QString& text)
{
    // Its look-ups go after the answer still due (Exec takes it); a text
    // known needs none, and its statement may follow that answer's.
    if (!FPendingExceptions.empty())
        TakeDeferred(cdp);
    ApplyPendingExceptionVariables();
    for (int lookups = 0; lookups < MaxLookups; ++lookups) {
        try {
            auto translation = FTranslator->Translate(text);
            bool learnt = false;
            if (LearnCalledFunctions(cdp, *translation, learnt))
                return nullptr;
            if (translation->asksPlainTextColumns) {
                if (ReadPlainTextColumns(cdp))
                    return nullptr;
                learnt = true;
            }
            if (!learnt) {
                ForgetPlainTextColumns(translation->collatedColumns);
                return translation;
            }
            FTranslator->ClearCache();
        } catch (const ESqlRoutineParameters& e) {
            // Once the parameters are known, the routine takes fewer arguments.
            if (FRegistry->RoutineParameters(e.Routine()))
                throw ESqlSyntaxError(QStringLiteral("rutina %1 nemá tolik parametrů").arg(e.Routine()), e.Offset(),
                                      e.Line(), e.Column());
            const TRoutineInfo* routine = Routine(cdp, e.Routine());
            if (!routine)
                return nullptr;
            if (!routine->Exists) {
                Fail(cdp, KSE_OBJECT_NOT_FOUND, QStringLiteral("Rutina %1 neexistuje").arg(e.Routine()));
                return nullptr;
            }
            FRegistry->SetRoutineParameters(e.Routine(), routine->Arguments);
        }
    }
    Fail(cdp, KSE_SQL_TEXT_SYNTAX);
    return nullptr;
}

// A table the text creates may give a known name another collation, or a
// prefix test on it was refused: the name is no longer taken for plain
// text, nor are the texts translated so.
void TSqlSession::ForgetPlainTextColumns(const QStringList& names)
{
    if (!names.isEmpty() && FRegistry->ForgetPlainTextColumns(names))
        FTranslator->ClearCache();
}

// A routine that the text CALLs but the server holds as a function runs as
// a SELECT; the translator learns it and translates again.
bool TSqlSession::LearnCalledFunctions(cdp_t cdp, const TSqlTranslation& t, bool& learnt)
{
    // Asked at every run of a text: its names are looked at where they stand.
    const auto learn = [&](const QString& name) {
        if (FRegistry->IsCalledFunction(name))
            return false;
        const TRoutineInfo* routine = Routine(cdp, name);
        if (!routine)
            return true;
        if (routine->Function) {
            FRegistry->SetCalledFunction(name);
            learnt = true;
        }
        return false;
    };
    for (const TSqlStatementText& s : t.statements) {
        if (std::any_of(s.calledRoutines.begin(), s.calledRoutines.end(), learn)
            || (s.kind == TSqlStatementText::Call && learn(s.routine)))
            return true;
    }
    return false;
}

const TRoutineInfo* TSqlSession::Routine(cdp_t cdp, const QString& name)
{
    const QString key = name.toLower();
    const auto known = FRoutines.constFind(key);
    if (known != FRoutines.constEnd())
        return &*known;
    // The name as the translator writes it: parts may be quoted.
    QStringList parts = key.split(QLatin1Char('.'));
    for (QString& part : parts) {
        if (part.size() >= 2 && part.startsWith(QLatin1Char('"')) && part.endsWith(QLatin1Char('"')))
            part = part.mid(1, part.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    }
    const QString routineName = parts.takeLast();
    const QString schema = parts.join(QLatin1Char('.'));
    // The first of the search path wins, as it would for the call itself.
    // The names asked are those texts CALL: of a procedure and a function of
    // one name the procedure is meant, however many parameters the function
    // has (a function of a procedure's name took its CALLs over).
    TPgResult result = Exec(cdp,
        "SELECT p.prokind = 'f', array_to_string(coalesce(p.proargnames, '{}'::text[]), ','), "
        "array_to_string(coalesce(p.proargmodes::text[], array_fill('i'::text, ARRAY[p.pronargs])), ',') "
        "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
        "WHERE p.proname = $1 AND CASE WHEN $2 = '' THEN n.nspname = ANY (current_schemas(false)) "
        "ELSE n.nspname = $2 END "
        "ORDER BY array_position(current_schemas(false), n.nspname), p.prokind = 'p' DESC, p.pronargs DESC LIMIT 1",
        {routineName, schema});
    if (!result)
        return nullptr;
    // A missing routine is not remembered: the dialect may create it later.
    static const TRoutineInfo missing;
    if (PQntuples(result.get()) == 0)
        return &missing;
    TRoutineInfo info;
    info.Exists = true;
    info.Function = Text(result.get(), 0, 0) == QLatin1String("t");
    const QStringList names = Text(result.get(), 0, 1).split(QLatin1Char(','));
    const QStringList modes = Text(result.get(), 0, 2).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < modes.size(); ++i) {
        const QString parameter = i < names.size() ? names[i] : QString();
        info.Parameters << parameter;
        // A function's OUT parameters are no arguments; a procedure's are.
        const QString& mode = modes[i];
        if (mode == QLatin1String("i") || mode == QLatin1String("b") || mode == QLatin1String("v")
            || (!info.Function && mode == QLatin1String("o")))
            info.Arguments << parameter;
    }
    return &*FRoutines.insert(key, info);
}

namespace {

QString StatementKey(const QString& sql, const std::vector<unsigned>& types)
{
    QString key = sql;
    for (unsigned type : types)
        key += QLatin1Char('\x01') + QString::number(type);
    return key;
}

// Whether a key is one of the text's, for whatever types.
bool IsKeyOf(const QString& key, const QString& sql)
{
    return key.startsWith(sql) && (key.size() == sql.size() || key.at(sql.size()) == QLatin1Char('\x01'));
}

bool IsNotSupported(const PGresult* result)
{
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return PQresultStatus(result) == PGRES_FATAL_ERROR && state && qstrcmp(state, "0A000") == 0;
}

// A table changed the columns of a prepared statement's result.
bool IsStalePlan(const PGresult* result)
{
    return IsNotSupported(result)
           && QByteArray(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)).contains("cached plan");
}

} // namespace

QByteArray TSqlSession::NewStatementName(cdp_t cdp)
{
    if (FStatements.size() >= MaxPreparedStatements) {
        if (!Exec(cdp, "DEALLOCATE ALL"))
            return QByteArray();
        FStatements.clear();
        FDescriptions.clear();
        FForgotten.clear();
        FStatementNumber = 0;
    }
    DeallocateForgotten();
    return "lumra_s" + QByteArray::number(++FStatementNumber);
}

QByteArray TSqlSession::PreparedName(const QString& sql, const std::vector<unsigned>& types) const
{
    return FStatements.value(StatementKey(sql, types));
}

void TSqlSession::KeepName(const QString& sql, const std::vector<unsigned>& types, const QByteArray& name)
{
    FStatements.insert(StatementKey(sql, types), name);
}

void TSqlSession::Forget(const QString& key)
{
    const auto known = FStatements.constFind(key);
    if (known != FStatements.constEnd()) {
        FForgotten.push_back(*known);
        FStatements.erase(known);
    }
    FDescriptions.erase(key);
}

void TSqlSession::ForgetText(const QString& sql)
{
    QStringList keys;
    for (auto it = FStatements.constBegin(); it != FStatements.constEnd(); ++it)
        if (IsKeyOf(it.key(), sql))
            keys << it.key();
    for (const QString& key : keys)
        Forget(key);
}

// Let go outside a transaction: a statement the server no longer has
// (a connection made again) fails nothing there.
void TSqlSession::DeallocateForgotten()
{
    if (FForgotten.empty() || PQtransactionStatus(FConn) != PQTRANS_IDLE)
        return;
    QByteArray sql;
    for (const QByteArray& name : FForgotten)
        sql += "DEALLOCATE " + name + ";";
    FForgotten.clear();
    PQclear(PQexec(FConn, sql.constData()));
}

void TSqlSession::DoubtColumns(const QString& sql)
{
    for (auto it = FDescriptions.lower_bound(sql); it != FDescriptions.end() && IsKeyOf(it->first, sql); ++it)
        it->second.ColumnsHold = false;
}

TPgResult TSqlSession::CheckedOrPreparedAgain(cdp_t cdp, PGresult* raw, const QString& sql,
                                              const std::vector<unsigned>& types, TPipelined next)
{
    if (!IsStalePlan(raw))
        return Checked(cdp, raw);
    ForgetText(sql);
    if (PQtransactionStatus(FConn) != PQTRANS_IDLE)
        return Checked(cdp, raw);
    PQclear(raw);
    return PrepareWith(cdp, sql, types, next);
}

TPgResult TSqlSession::Run(cdp_t cdp, const QString& sql, const std::vector<unsigned>& types,
                           const THostValues& values, bool unprepared)
{
    const TParamArrays a = Arrays(types, values);
    const auto known = FStatements.constFind(StatementKey(sql, types));
    // A statement prepared before may follow the answer still due
    // (ExecPreparedAfterDeferred); the others wait for it.
    if (unprepared || known == FStatements.constEnd() || FConn != cdp->Conn)
        TakeDeferred(cdp);
    CountStatement(cdp, QStringView(sql).trimmed().left(32).toUtf8().constData());
    if (unprepared) {
        cdp->Busy = true;
        TPgResult result = Checked(cdp, PQexecParams(FConn, sql.toUtf8().constData(), int(a.Values.size()),
                                                     a.Types.data(), a.Values.data(), nullptr, nullptr, 0));
        cdp->Busy = false;
        return result;
    }
    const TCursorParams run{types, values};
    const TPipelined execute{QByteArray(), &run, TPipelined::Execute};
    if (known == FStatements.constEnd()) {
        // Its tables as they are now may not be those a description of
        // the text for other types saw.
        DoubtColumns(sql);
        return PrepareWith(cdp, sql, types, execute);
    }
    PGresult* raw = ExecPreparedAfterDeferred(cdp, FConn, *known, a.Values);
    return CheckedOrPreparedAgain(cdp, raw, sql, types, execute);
}

// Most statements run once in a session: preparing one waits for no round
// trip of its own.
TPgResult TSqlSession::PrepareWith(cdp_t cdp, const QString& sql, const std::vector<unsigned>& types,
                                   TPipelined next)
{
    const QByteArray name = NewStatementName(cdp);
    if (name.isEmpty())
        return nullptr;
    const TCursorParams typed{types, {}};
    next.Name = name;
    const std::vector<TPipelined> statements = {{sql.toUtf8(), &typed, TPipelined::Prepare, name}, next};
    std::vector<TPgResult> results;
    TPgResult failure;
    const bool failed = Pipeline(cdp, FConn, statements, results, &failure);
    if (results[0])
        FStatements.insert(StatementKey(sql, types), name);
    if (failed) {
        if (failure)
            SetExceptionVariables(failure.get());
        return nullptr;
    }
    return std::move(results[1]);
}

const PGresult* TSqlSession::Describe(cdp_t cdp, const QString& sql, const std::vector<unsigned>& types,
                                      bool parametersOnly)
{
    const QString key = StatementKey(sql, types);
    if (const PGresult* kept = KeptDescription(cdp, key, parametersOnly)) {
        Ok(cdp);
        return kept;
    }
    const TPipelined describe{QByteArray(), nullptr, TPipelined::Describe};
    const auto known = FStatements.constFind(key);
    TPgResult described = known == FStatements.constEnd()
                              ? PrepareWith(cdp, sql, types, describe)
                              : CheckedOrPreparedAgain(cdp, PQdescribePrepared(FConn, known->constData()), sql, types,
                                                       describe);
    // Kept after the preparation, which may have forgotten every statement.
    if (!described) {
        FDescriptions.erase(key);
        return nullptr;
    }
    TDescription& slot = FDescriptions[key];
    slot = {std::move(described), cdp->SchemaChanges, true};
    return slot.Result.get();
}

const PGresult* TSqlSession::KeptDescription(cdp_t cdp, const QString& key, bool parametersOnly)
{
    const auto kept = FDescriptions.find(key);
    if (kept == FDescriptions.end() || !FStatements.contains(key))
        return nullptr;
    const TDescription& d = kept->second;
    const bool sameSchema = d.SchemaChanges == cdp->SchemaChanges;
    if (parametersOnly || PQnfields(d.Result.get()) == 0 || (sameSchema && d.ColumnsHold))
        return d.Result.get();
    // Once the login changed its schema the statement is made afresh: an
    // old one whose result changed would fail an open transaction.
    if (!sameSchema)
        Forget(key);
    return nullptr;
}

bool TSqlSession::EnsureFunction(cdp_t cdp, const TSqlStatementText& block, const QStringList& types)
{
    const QString key = block.functionName + QLatin1Char('(') + types.join(QLatin1Char(',')) + QLatin1Char(')');
    const PGTransactionStatusType status = PQtransactionStatus(FConn);
    // Idle with functions of a transaction left: it ended without a commit
    // the kernel saw, so it took them with it.
    if (status == PQTRANS_IDLE)
        FTransactionFunctions.clear();
    if (FFunctions.contains(key) || FTransactionFunctions.contains(key))
        return false;
    // The session's own function changes no table a cursor reads: the kept
    // cursor shapes stay (counted as a schema change, the first run of a
    // block analysed every query of the login afresh).
    if (!ExecOn(cdp, cdp->Conn, block.CreateFunctionSql(types).toUtf8().constData(), {}))
        return true;
    if (status == PQTRANS_IDLE)
        FFunctions.insert(key);
    else if (FWatched && status == PQTRANS_INTRANS)
        FTransactionFunctions.insert(key);
    return false;
}

int TSqlSession::WatchResults(PGEventId id, void* info, void*)
{
    PGconn* conn = id == PGEVT_RESULTCREATE  ? static_cast<PGEventResultCreate*>(info)->conn
                   : id == PGEVT_CONNRESET   ? static_cast<PGEventConnReset*>(info)->conn
                   : id == PGEVT_CONNDESTROY ? static_cast<PGEventConnDestroy*>(info)->conn
                                             : nullptr;
    auto* session = conn ? static_cast<TSqlSession*>(PQinstanceData(conn, WatchResults)) : nullptr;
    if (!session)
        return 1;
    if (id == PGEVT_RESULTCREATE) {
        session->SeeResult(static_cast<PGEventResultCreate*>(info)->result);
    } else if (id == PGEVT_CONNRESET) {
        // A new server session has no functions in pg_temp.
        session->FFunctions.clear();
        session->FTransactionFunctions.clear();
    } else {
        session->FWatched = nullptr;
    }
    return 1;
}

// Only a COMMIT keeps what the transaction made. A failure, a rollback (to a
// savepoint too, whatever it undid) or a new transaction forgets it; DISCARD
// and dropped functions or schemas forget every function of the session.
void TSqlSession::SeeResult(const PGresult* result)
{
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK) {
        if (status == PGRES_FATAL_ERROR || status == PGRES_PIPELINE_ABORTED)
            FTransactionFunctions.clear();
        // By its state alone: the server's words may be in another language.
        if (IsNotSupported(result) && !IsStalePlan(result))
            ++FPrefixTestRefusals;
        return;
    }
    const std::string_view tag(PQcmdStatus(const_cast<PGresult*>(result)));
    if (tag == "COMMIT") {
        FFunctions.unite(FTransactionFunctions);
        FTransactionFunctions.clear();
    } else if (tag == "BEGIN" || tag == "START TRANSACTION" || tag.starts_with("ROLLBACK")
               || tag == "PREPARE TRANSACTION" || tag == "COMMIT PREPARED") {
        FTransactionFunctions.clear();
    } else if (tag.starts_with("DISCARD") || tag == "DROP FUNCTION" || tag == "DROP ROUTINE" || tag == "DROP SCHEMA"
               || tag == "DROP OWNED") {
        FFunctions.clear();
        FTransactionFunctions.clear();
    }
}

PGconn* TSqlSession::IdleDetachedConnection(cdp_t cdp)
{
    for (auto it = FDetached.begin(); it != FDetached.end();) {
        PGconn* conn = *it;
        PQconsumeInput(conn);
        while (!PQisBusy(conn)) {
            PGresult* done = PQgetResult(conn);
            if (!done)
                break;
            PQclear(done);
        }
        if (PQstatus(conn) == CONNECTION_BAD) {
            PQfinish(conn);
            it = FDetached.erase(it);
        } else if (!PQisBusy(conn) && PQtransactionStatus(conn) == PQTRANS_IDLE) {
            return conn;
        } else {
            ++it;
        }
    }
    PGconn* conn = ConnectAgain(cdp);
    if (!conn)
        return nullptr;
    FDetached.push_back(conn);
    return conn;
}

bool TSqlSession::RunDetached(cdp_t cdp, const QString& sql, const std::vector<unsigned>& types,
                              const THostValues& values)
{
    PGconn* conn = IdleDetachedConnection(cdp);
    if (!conn)
        return true;
    const TParamArrays a = Arrays(types, values);
    if (!PQsendQueryParams(conn, sql.toUtf8().constData(), int(a.Values.size()), a.Types.data(), a.Values.data(),
                           nullptr, nullptr, 0))
        return Fail(cdp, KSE_CONNECTION_LOST);
    return Ok(cdp);
}

// Session settings roll back with a failed transaction: the kernel sets the
// variables from the failure itself, once the session can run statements.
void TSqlSession::SetExceptionVariables(const PGresult* failure)
{
    const QString routine = RoutineName(Field(failure, PG_DIAG_CONTEXT));
    const QByteArray state = Field(failure, PG_DIAG_SQLSTATE).toLatin1();
    if (routine.isEmpty() && state != "P0001")
        return;
    QJsonObject fields;
    if (Field(failure, PG_DIAG_MESSAGE_HINT) == QLatin1String(ExceptionHint))
        fields = QJsonDocument::fromJson(Field(failure, PG_DIAG_MESSAGE_DETAIL).toUtf8()).object();
    const auto text = [&fields](const char* name) { return Utf8(fields.value(QLatin1String(name)).toVariant().toString()); };
    FPendingExceptions = {Utf8(Field(failure, PG_DIAG_MESSAGE_PRIMARY)), text("subsystem"), text("code"),
                          Utf8(routine), text("respect"), text("value"), text("idobjct")};
    ApplyPendingExceptionVariables();
}

void TSqlSession::ApplyPendingExceptionVariables()
{
    if (FPendingExceptions.empty() || PQtransactionStatus(FConn) == PQTRANS_INERROR)
        return;
    // Run apart from the handle's last error, which stays the failure's.
    const THostValues values = std::move(FPendingExceptions);
    FPendingExceptions.clear();
    const TParamArrays a = Arrays(std::vector<unsigned>(values.size(), 0), values);
    TPgResult result(PQexecParams(FConn,
        "SELECT _lumra_sys.set_session_variable('excpt_message', $1), "
        "_lumra_sys.set_session_variable('excpt_subsystem', $2), _lumra_sys.set_session_variable('excpt_code', $3), "
        "_lumra_sys.set_session_variable('excpt_routine', $4), _lumra_sys.set_session_variable('excpt_respect', $5), "
        "_lumra_sys.set_session_variable('excpt_value', $6), _lumra_sys.set_session_variable('excpt_idobjct', $7)",
        int(a.Values.size()), nullptr, a.Values.data(), nullptr, nullptr, 0));
}

const TKeptMatch* TSqlSession::KeptMatch(const std::shared_ptr<const TSqlTranslation>& t) const
{
    const auto kept = FMatches.constFind(t.get());
    // The same owner: the kept one's object is still this one (a weak
    // reference keeps its owner from being taken by another).
    if (kept == FMatches.constEnd() || kept->Translation.owner_before(t) || t.owner_before(kept->Translation))
        return nullptr;
    return &*kept;
}

void TSqlSession::KeepMatch(const std::shared_ptr<const TSqlTranslation>& t, const QByteArray& names,
                            std::vector<int> slots)
{
    if (FMatches.size() >= MaxKeptMatches)
        FMatches.clear();
    FMatches.insert(t.get(), {t, names, std::move(slots)});
}

tstmt TSqlSession::AddPrepared(TPreparedText text)
{
    const tstmt handle = FNextHandle++;
    FPrepared.emplace(handle, std::move(text));
    return handle;
}

TPreparedText* TSqlSession::Prepared(tstmt handle)
{
    const auto it = FPrepared.find(handle);
    return it == FPrepared.end() ? nullptr : &it->second;
}

bool TSqlSession::DropPrepared(tstmt handle)
{
    return FPrepared.erase(handle) > 0;
}

} // namespace kernel
