/*
 * Turns dialect text into a syntax tree by recursive descent over a token list. The two public
 * readers, one for statements and one for a lone filter expression, share the private grammar
 * methods. Those methods work on one token list and one position, so each call carries on where
 * the last one stopped, and a parser object holds the state of a single text.
 */
#pragma once

#include "kernel/sql/SqlAst.h"
#include "kernel/sql/SqlLexer.h"

// Reads a dialect text into statements (or one filter expression).
// Raises ESqlSyntaxError with the position where reading stopped.
class TSqlParser {
public:
    explicit TSqlParser(const QString& text);

    TSqlStatementList Statements();
    TSqlExprPtr FilterExpression();

    // PostgreSQL type for a platform type name and its size arguments.
    static QString PostgresType(const QString& name, const QStringList& sizes);

private:
    // Guards the recursion so that deep nesting is an error, not a crash.
    class TDepth {
    public:
        explicit TDepth(TSqlParser& parser);
        // Runs on every way out of the guarded scope, so the count is also taken back while a
        // syntax error unwinds through nested calls.
        ~TDepth() { --FParser.FDepth; }
    private:
        // A reference, so a guard must not outlive its parser; it belongs on the stack of a
        // parsing method.
        TSqlParser& FParser;
    };

    TSqlStatementPtr Statement();
    // The list's array lives only as long as the call that passes it, so `ends` must not be
    // stored.
    TSqlStatementList StatementsUntil(std::initializer_list<const char*> ends);
    TSqlStatementPtr BlockStatement();
    TSqlStatementPtr Declare();
    TSqlStatementPtr If();
    TSqlStatementPtr While(const QString& label);
    TSqlStatementPtr Loop(const QString& label);
    TSqlStatementPtr For(const QString& label);
    TSqlStatementPtr Insert();
    TSqlStatementPtr Update();
    TSqlStatementPtr Delete();
    TSqlStatementPtr Set();
    TSqlStatementPtr Call();
    TSqlStatementPtr Create();
    TSqlStatementPtr CreateTable(TSqlStatementPtr s);
    TSqlStatementPtr CreateSequence(TSqlStatementPtr s);
    TSqlStatementPtr CreateProcedure(TSqlStatementPtr s, bool function);
    TSqlStatementPtr CreateFrontObject(TSqlStatementPtr s);
    // Works on the statement passed in and returns nothing, unlike the methods that hand back a
    // node.
    void Where(TSqlStatement& s);
    TSqlStatementPtr Drop();
    TSqlStatementPtr Grant();
    TSqlStatementPtr Fetch();
    TSqlColumnDef ColumnDef();
    TSqlTableConstraint TableConstraint();

    TSqlQueryPtr Query();
    TSqlQueryPtr QueryOperand();
    std::shared_ptr<TSqlSelect> Select();
    TSqlTableRefPtr TableRef();
    TSqlTableRefPtr TablePrimary();
    void OptionalAlias(TSqlName& alias);

    TSqlExprPtr Expr();
    TSqlExprPtr Or();
    TSqlExprPtr And();
    TSqlExprPtr Not();
    TSqlExprPtr Comparison();
    TSqlExprPtr Additive();
    TSqlExprPtr Multiplicative();
    TSqlExprPtr Unary();
    TSqlExprPtr Primary();
    TSqlExprPtr NameOrCall();
    TSqlExprPtr Case();
    TSqlExprPtr Cast();
    TSqlExprPtr Substring();
    TSqlExprPtr TypedLiteral(const char* type);
    std::vector<TSqlExprPtr> ExprList(bool omissible = false);
    QString Type();

    TSqlNamePath NamePath();
    TSqlName Name();
    std::vector<TSqlName> NameList();
    // Const, like the two tests after it, so it can look at tokens but cannot move the position.
    bool StartsQuery() const;
    bool QueryInParentheses() const;
    bool IsNameToken(const TSqlToken& t) const;
    TSqlExprPtr Make(TSqlExpr::Kind kind, int offset) const;

    const TSqlToken& Peek(int ahead = 0) const;
    // Returns a copy, so the token stays usable after the position has moved on.
    TSqlToken Take();
    bool Accept(const char* symbol);
    bool AcceptWord(const char* word);
    void Expect(const char* symbol);
    void ExpectWord(const char* word);
    // Never returns, so a value-returning method may end with this call.
    [[noreturn]] void Fail(const QString& detail) const;

    QString FText;
    std::vector<TSqlToken> FTokens;
    size_t FPos = 0;
    int FDepth = 0;
};
