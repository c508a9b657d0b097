/*
 * Turns parsed statements into PostgreSQL text, with most methods returning a fragment that a
 * larger one can build in. A caller makes an emitter for one text and enters through Translate for
 * statements or Filter for a single expression. The private methods share the state kept in the
 * members below: the parameters of the current statement, the locals and handlers of blocks, and
 * the grouping of the query being written. What they find out about the text as a whole goes into
 * the TSqlTranslation that the caller passes in.
 */
#pragma once

#include "kernel/sql/SqlAst.h"
#include "kernel/sql/TSqlNameRegistry.h"
#include "kernel/sql/TSqlTranslation.h"

#include <QHash>
#include <QSet>

// Writes parsed dialect statements as PostgreSQL: plain statements one by
// one, or the whole text as the body of a PL/pgSQL function when it holds
// compound statements. Values of host variables are always parameters.
class TSqlEmitter {
public:
    // Both arguments are kept as references, so the registry and the text must outlive the
    // emitter. TSqlTranslator uses it as a temporary within one expression, while its caller still
    // holds the text.
    TSqlEmitter(const TSqlNameRegistry& registry, const QString& text);

    void Translate(const TSqlStatementList& statements, TSqlTranslation& result);
    // The statement is returned and not added to the result: the caller appends it, as
    // TranslateFilter does.
    TSqlStatementText Filter(const TSqlExprPtr& expr, int firstParam, TSqlTranslation& result);

private:
    // How one occurrence of a host variable uses it. The same variable may occur in several ways
    // within a text, which is why TSqlHostVariable has a direction InOut besides In and Out.
    enum class Use { Read, Write, Argument };

    // The list is borrowed, not owned: whoever sets groupBy must keep that vector alive while the
    // context points to it. Null is the starting state, with no grouping list.
    struct TGroupContext {
        const std::vector<TSqlExprPtr>* groupBy = nullptr;
        int aggregateDepth = 0;
    };

    // Bodies are looked up by the address of a handler, not by its contents. The shared pointers
    // beside them keep the scope's handlers alive, so that such an address cannot pass to another
    // handler meanwhile.
    struct THandlerScope {
        QString label;
        std::vector<std::shared_ptr<TSqlHandler>> handlers;
        QHash<const TSqlHandler*, QString> bodies;
    };

    // Plain statements
    void Plain(const TSqlStatement& s, TSqlTranslation& result);
    TSqlStatementText Begin(TSqlStatementText::Kind kind);
    QString CreateTable(const TSqlStatement& s, QStringList& indexes);
    QString Call(const TSqlStatement& s, TSqlStatementText* text);
    TSqlStatementText SetStatement(const TSqlExpr& target, const TSqlExprPtr& expr);
    TSqlStatementText CallValue(const TSqlStatement& s);
    static TSqlExprPtr RoutineCall(const TSqlStatement& s);
    QStringList RoutineParameters(const TSqlNamePath& routine, int offset, int atLeast) const;
    QString Command(const TSqlStatement& s);
    static bool SetsDefinitions(const TSqlStatement& s);
    static bool DeletesThroughRoutine(const TSqlStatement& s, const QString& table);
    QString Table(const TSqlStatement& s);
    QString Where(const TSqlStatement& s);
    void RequireBlock(const TSqlStatement& s) const;
    QString SingleTable(const TSqlQuery& q);
    QString LockedTable(const TSqlQuery& q, const TSqlStatementList& body, const QString& cursor);
    QString CreateProcedure(const TSqlStatement& s);
    QString SetSessionVariable(const TSqlExpr& target, const QString& value);

    // Blocks
    void Block(const TSqlStatementList& statements, TSqlTranslation& result);
    QString FunctionBody(const QString& block) const;
    QString BlockBody(const TSqlStatementList& body, const QString& label, const QString& indent);
    QString Statements(const TSqlStatementList& list, const QString& indent);
    QString BlockStatement(const TSqlStatement& s, const QString& indent);
    QString For(const TSqlStatement& s, const QString& indent);
    QString BlockSet(const TSqlExprPtr& target, const TSqlExprPtr& value);
    QString BlockCallValue(const TSqlStatement& s);
    QString Simple(const TSqlStatement& s, const QString& indent);
    QString SingleRowSelect(const TSqlSelect& select, const QString& query, const QString& indent);
    QString WithHandlers(const QString& statement, bool notFoundCheck, const QString& indent);
    QString Label(const QString& label) const;

    // Queries and expressions
    QString Query(const TSqlQuery& q, bool topLevel = false);
    QString Select(const TSqlSelect& s, bool topLevel);
    QString TableRef(const TSqlTableRef& t);
    void Sources(const TSqlTableRef& t, std::vector<TSqlSource>& sources);
    static bool BringsRecnum(const TSqlTableRef& t);
    static bool BringsRecnum(const TSqlSelect& s);
    QString Expr(const TSqlExprPtr& e);
    QString Child(const TSqlExprPtr& e, int parentPrecedence);
    QString Binary(const TSqlExpr& e);
    QString Column(const TSqlExpr& e);
    QString Function(const TSqlExpr& e);
    QString Arguments(const TSqlNamePath& routine, const std::vector<TSqlExprPtr>& args, int offset, Use use);
    QString HostVariable(const TSqlExpr& e, Use use);
    QString Target(const TSqlExprPtr& e);
    QString SubqueryText(const TSqlQuery& q);
    bool IsText(const TSqlExprPtr& e) const;
    QString TextTest(const QString& op, const TSqlExprPtr& a, const TSqlExprPtr& b) const;
    // Has three outcomes, like the registry's IsPlainTextColumn: yes, no, and no answer. Test for
    // a value before reading it, as an empty optional is not the same as false. Column names come
    // back through the second argument.
    std::optional<bool> IsPlainText(const TSqlExprPtr& e, QStringList& columns) const;
    bool IsGrouped(const TSqlExpr& column) const;
    QString Path(const TSqlNamePath& path) const;
    QString LocalType(const QString& name) const;
    static int Precedence(const TSqlExpr& e);
    // Never returns, so a method with a result may end in it without a return statement.
    [[noreturn]] void Fail(int offset, const QString& detail) const;

    const TSqlNameRegistry& FRegistry;
    const QString& FText;
    // Borrowed from the caller and null in a new emitter, so it has to be set before a method
    // writes through it.
    TSqlTranslation* FResult = nullptr;
    bool FBlockMode = false;
    // The position gives the number: entry k belongs to $(FFirstParam + k). With FFirstParam 3,
    // entries 0 and 1 are $3 and $4.
    QList<int> FParams;             // host variable of each $n of the current statement
    int FFirstParam = 1;
    int FDerived = 0;               // generated aliases of derived tables
    int FBlockLabels = 0;
    TGroupContext FGroup;
    std::vector<QHash<QString, QString>> FLocals; // name -> PostgreSQL type, per block
    QStringList FBlockCalls;        // routines a block function CALLs
    QSet<QString> FRecords;         // loop records of a block function
    // QHash::value() gives an empty string for a missing cursor too, so only contains() or find()
    // tells an unknown cursor from one with no single table.
    QHash<QString, QString> FCursorTables; // cursor -> the one table it reads (empty: none)
    std::vector<THandlerScope> FHandlers;
};
