#pragma once

// What a login keeps for its dialect statements: the translator with the
// names it learnt from the server, statements prepared on the server, the
// block functions created in the session, the routines it looked up,
// prepared texts of the callers and the connections of detached calls.
// Kernel units only.

#include "kernel/ClientState.h"
#include "kernel/KernelPipeline.h"
#include "kernel/KernelSql.h"
#include "kernel/sql/TSqlTranslator.h"

#include <libpq-events.h>

#include <QHash>
#include <QSet>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kernel {

using THostValues = std::vector<std::optional<QByteArray>>;

// A routine as the catalogue has it.
struct TRoutineInfo {
    bool Exists = false;
    bool Function = false;   // a function, not a procedure
    QStringList Parameters;  // every parameter's name, in order
    QStringList Arguments;   // the names a call's arguments stand for, in order
};

// Which of a caller's variables each variable of a translation is, matched
// by the names the variables had (Names: each name and a zero byte).
struct TKeptMatch {
    std::weak_ptr<const TSqlTranslation> Translation;
    QByteArray Names;
    std::vector<int> Slots;
};

// A text prepared by a caller: its translation and the caller's host
// variables, and which of them each variable of the translation is by the
// names they had when it was prepared (Names, empty when not matched).
struct TPreparedText {
    QString Text;
    std::shared_ptr<const TSqlTranslation> Translation;
    THostVariable* Vars = nullptr;
    int Count = 0;
    QByteArray Names;
    std::vector<int> Slots;
};

class TSqlSession {
public:
    explicit TSqlSession(PGconn* conn);
    ~TSqlSession();
    TSqlSession(const TSqlSession&) = delete;
    TSqlSession& operator=(const TSqlSession&) = delete;

    // The session of the handle's login, made on first use.
    static TSqlSession& Of(cdp_t cdp);

    // The translation of a text, with the routines it calls looked up in the
    // catalogue. Null with the handle's error set when it fails.
    std::shared_ptr<const TSqlTranslation> Translate(cdp_t cdp, const QString& text);
    // The application's translator, which knows the bare names (constants,
    // session variables, parameterless functions) of the system schema.
    TSqlTranslator& Translator() { return *FTranslator; }
    // Runs a statement prepared once per text and parameter types (0: the
    // server decides); unprepared runs it as it is. Null with the error set.
    TPgResult Run(cdp_t cdp, const QString& sql, const std::vector<unsigned>& types, const THostValues& values,
                  bool unprepared);
    // The server's description of a statement prepared by Run, kept by the
    // session while the statement stays prepared. Its parameter types are
    // fixed when it is prepared. Its columns are kept too: the server runs
    // no prepared statement whose result changed (the session then forgets
    // every statement of the text), so they are asked again only after the
    // login changed the schema or the text was prepared for other types
    // since (that statement may have seen a table the description did not).
    // Null with the error set.
    const PGresult* Describe(cdp_t cdp, const QString& sql, const std::vector<unsigned>& types,
                             bool parametersOnly = false);
    // Creates a block's function for the parameter types unless the session
    // has it: lasting when made outside a transaction or once the transaction
    // that made it commits, known until its end when made inside one.
    bool EnsureFunction(cdp_t cdp, const TSqlStatementText& block, const QStringList& types);
    // Sends a call on a connection of its own and does not wait for it.
    bool RunDetached(cdp_t cdp, const QString& sql, const std::vector<unsigned>& types, const THostValues& values);
    // Null with the handle's error set when the catalogue cannot be read.
    const TRoutineInfo* Routine(cdp_t cdp, const QString& name);

    // A statement the kernel sends again and again in round trips of its
    // own (the catalogue's description of tables): the name it is prepared
    // by, empty when it is not yet. NameToPrepare gives a new name (empty
    // with the error set), for the round trip to prepare it by; KeepName
    // notes it once its preparation went through.
    QByteArray PreparedName(const QString& sql, const std::vector<unsigned>& types) const;
    QByteArray NameToPrepare(cdp_t cdp) { return NewStatementName(cdp); }
    void KeepName(const QString& sql, const std::vector<unsigned>& types, const QByteArray& name);

    // Which of a caller's variables each variable of a translation was when
    // it last ran (cd_SQL_host_execute), with those variables' names; null
    // when it has not. A translation is known by its own object, never by
    // an address another may take.
    const TKeptMatch* KeptMatch(const std::shared_ptr<const TSqlTranslation>& t) const;
    void KeepMatch(const std::shared_ptr<const TSqlTranslation>& t, const QByteArray& names, std::vector<int> slots);

    // Failures on the login's connection that may be the refusal of a prefix
    // test (starts_with) under a nondeterministic collation, counted.
    uint64_t PrefixTestRefusals() const { return FPrefixTestRefusals; }
    // Names no longer taken for plain text: the texts are translated afresh.
    void ForgetPlainTextColumns(const QStringList& names);

    tstmt AddPrepared(TPreparedText text);
    TPreparedText* Prepared(tstmt handle);
    bool DropPrepared(tstmt handle);

private:
    // The outcome of a statement on the handle; a failure that a routine
    // raised fills the exception variables.
    TPgResult Checked(cdp_t cdp, PGresult* raw);
    void SetExceptionVariables(const PGresult* failure);
    void UseApplication(cdp_t cdp);
    bool LoadNames(cdp_t cdp);
    bool ReadNames(cdp_t cdp);
    bool ReadPlainTextColumns(cdp_t cdp);
    bool LearnCalledFunctions(cdp_t cdp, const TSqlTranslation& t, bool& learnt);
    // A name for a statement not prepared yet; empty with the error set.
    QByteArray NewStatementName(cdp_t cdp);
    // Prepares a statement not prepared yet and sends next in the same round
    // trip (its run or its description); the result of next, null with the
    // error set.
    TPgResult PrepareWith(cdp_t cdp, const QString& sql, const std::vector<unsigned>& types, TPipelined next);
    // The outcome of a statement run or described; one whose result a table
    // changed forgets every statement of its text and, outside a
    // transaction, is prepared again for next (inside one the server failed
    // the transaction: its error is the outcome).
    TPgResult CheckedOrPreparedAgain(cdp_t cdp, PGresult* raw, const QString& sql, const std::vector<unsigned>& types,
                                     TPipelined next);
    const PGresult* KeptDescription(cdp_t cdp, const QString& key, bool parametersOnly);
    // A statement forgotten with its description, let go on the server once
    // no transaction is open.
    void Forget(const QString& key);
    void ForgetText(const QString& sql);
    void DeallocateForgotten();
    // The kept columns of the text's descriptions no longer hold.
    void DoubtColumns(const QString& sql);
    void ApplyPendingExceptionVariables();
    PGconn* IdleDetachedConnection(cdp_t cdp);
    // Every result on the login's connection tells how a transaction ended.
    static int WatchResults(PGEventId id, void* info, void* passThrough);
    void SeeResult(const PGresult* result);

    PGconn* FConn;
    QString FApplication;
    std::shared_ptr<TSqlNameRegistry> FRegistry;
    // The system schema's bare names, the same for every application of
    // the login: read for its first translator, given to the next ones.
    std::optional<std::vector<std::pair<QString, TSqlNameRegistry::TBareName>>> FBareNames;
    std::unique_ptr<TSqlTranslator> FTranslator;
    QHash<QString, QByteArray> FStatements; // text and types -> server statement name
    struct TDescription {
        TPgResult Result;
        uint64_t SchemaChanges = 0; // the login's count when it was described
        bool ColumnsHold = true;
    };
    std::map<QString, TDescription> FDescriptions; // of the statements, by the same key
    std::vector<QByteArray> FForgotten;             // statements to let go on the server
    int FStatementNumber = 0;
    PGconn* FWatched = nullptr; // the connection whose results WatchResults sees
    uint64_t FPrefixTestRefusals = 0;
    QSet<QString> FFunctions;
    QSet<QString> FTransactionFunctions; // made in the open transaction
    QHash<QString, TRoutineInfo> FRoutines;
    QHash<const TSqlTranslation*, TKeptMatch> FMatches;
    std::map<tstmt, TPreparedText> FPrepared;
    tstmt FNextHandle = 1;
    std::vector<PGconn*> FDetached;
    std::vector<std::optional<QByteArray>> FPendingExceptions;
};

} // namespace kernel
