#pragma once

#include "platform/Exception.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

// A syntax error in a statement: the message shows the statement around the
// place of the error, marked with "|".
class ECompException : public Exception {
public:
    ECompException(const QString& message, int errorPos, const QString& statement);

    int ErrorPos() const { return FErrorPos; }
    QString Statement() const { return FStatement; }
    QString ShortMessage() const { return FShortMessage; }

private:
    QString FShortMessage;
    int FErrorPos;
    QString FStatement;
};

// What the parser asks of the database about the tables it meets; the
// connection supplies it, a parser without one resolves nothing.
class ISQLQuovaCompSchema {
public:
    virtual ~ISQLQuovaCompSchema();
    // Column names of a table of the current application.
    virtual QStringList TableColumns(const QString& tableName) = 0;
    // Column names of the result of a SELECT text.
    virtual QStringList QueryColumns(const QString& selectText) = 0;
    // The column common to two tables, empty when there is none (the
    // server's "no more rows" answer is no failure).
    virtual QString NaturalJoinColumn(const QString& leftTable, const QString& rightTable) = 0;
    // Definitions of the table's key indexes (type up to 2).
    virtual QStringList KeyIndexDefinitions(const QString& tableName) = 0;
};

class TJoin;
class TQueryExpr;
class TConds;

enum TJoinFlag : unsigned {
    jfOn = 0x20,
    jfUsing = 0x40,
    jfCross = 0x80,
    jfNatural = 0x100,
    jfInner = 0x200,
    jfLeft = 0x400,
    jfRight = 0x800,
    jfFull = 0x1000,
    jfFromWhere = 0x2000,
    jfOuter = 0x4000,
    jfLeftUnique = 0x8000,
    jfRightUnique = 0x10000,
    jfResolved = 0x20000,
};

class TRObject {
public:
    virtual ~TRObject();
};

// Something that can stand in a FROM list.
class TGTable : public TRObject {
public:
    QString Alias;
    int Number = 0;
    // Joins whose join column lies in this table (not owned).
    std::vector<TJoin*> Joins;
    // Columns of the table as the database describes them, read once.
    std::optional<QStringList> Columns;
};

// A named table of a FROM list.
class TDBTable : public TGTable {
public:
    QString TableName;
    QString IndexName;
};

struct TJoinSide {
    std::unique_ptr<TGTable> Node;
    TGTable* Table = nullptr; // holds the join column
    QString Column;
};

class TJoin : public TGTable {
public:
    TJoinSide Left;
    TJoinSide Right;
    unsigned Flags = 0;
    QString Condition;
    // The table that depends on the other through a unique join column,
    // followed down through nested joins.
    TGTable* DependentTable() const;
};

// Tokens of the parser; keywords are in alphabetical order.
enum class TCompToken {
    End, Comma, LParen, RParen, Equal, Semicolon, String, Literal, Ident, Func, Expr,
    All, And, As, Asc, By, Corresponding, Cross, Desc, Distinct, Except, From, Full,
    Group, Having, Index, Inner, Intersect, Into, Join, Left, Limit, Natural, Not, On,
    Or, Order, Outer, Right, Select, Union, Using, Where,
};

// A term of a query expression.
class TUQuery : public TGTable {
public:
    QString Text;
    TCompToken SetOperation = TCompToken::End; // End: none
    bool All = false;
    bool Corresponding = false;
    QString CorrespondingBy;
};

class TColumnQuery {
public:
    QString Prefix;
    std::unique_ptr<TQueryExpr> Query;
};

class TQRObject : public TRObject {
public:
    QString Text;
    std::vector<TColumnQuery> SubQueries;
};

class TQColumn : public TQRObject {
public:
    QString Alias;
    QString Into;
};

class TCond : public TQRObject {
public:
    std::unique_ptr<TConds> Group;
    TCompToken Connector = TCompToken::End; // And, Or or End for the last
};

class TConds {
public:
    std::vector<std::unique_ptr<TCond>> Items;
};

class TSelect : public TUQuery {
public:
    bool Distinct = false;
    std::vector<std::unique_ptr<TQColumn>> Columns;
    std::vector<std::unique_ptr<TGTable>> From;
    std::unique_ptr<TConds> Where;
    QStringList GroupBy;
    std::unique_ptr<TConds> Having;

    int FromCount() const { return static_cast<int>(From.size()); }
    // Hands the first FROM item over to the caller.
    std::unique_ptr<TGTable> TakeFirstFrom();
};

class TOrder : public TRObject {
public:
    QString Text;
    bool Descending = false;
};

class TQueryExpr : public TUQuery {
public:
    std::vector<std::unique_ptr<TUQuery>> Terms;
    std::vector<std::unique_ptr<TOrder>> OrderBy;
    QString LimitOffset;
    QString LimitCount;

    int TermCount() const { return static_cast<int>(Terms.size()); }
};

class TCompScanner;

// Parses a SELECT statement on the client into a query tree, far enough to
// tell which base table each column comes from and how two joined tables
// depend on each other. Expressions stay text.
class TSQLQuovaComp {
public:
    using TTableFactory = std::function<std::unique_ptr<TDBTable>()>;

    TSQLQuovaComp();
    ~TSQLQuovaComp();

    ISQLQuovaCompSchema* Schema() const { return FSchema; }
    void SetSchema(ISQLQuovaCompSchema* schema) { FSchema = schema; }
    // Creates the table nodes of FROM lists (plain TDBTable by default).
    void SetTableClass(TTableFactory factory) { FTableFactory = std::move(factory); }

    QString Text() const { return FText; }
    void SetText(const QString& text);
    void Parse(bool numberTables);

    TQueryExpr* Root() const { return FRoot.get(); }
    TSelect* FirstSelect();
    bool Complex() const { return FComplex; }
    int TableCount() const { return FTableCount; }
    QString TableNameByNumber(int number) const;
    bool WhereToJoins();
    bool IsSingleJoin();

private:
    // Grammar
    void ParseQueryExprInto(TQueryExpr& expr);
    TUQuery* ParseTerm(TQueryExpr& owner);
    bool ParseSetOperation(TUQuery& term);
    void ParseOrderBy(TQueryExpr& expr);
    void ParseLimit(TQueryExpr& expr);
    void ParseSelectBody(TSelect& select);
    std::unique_ptr<TQColumn> ParseColumn();
    void ParseSubQuery(TQRObject& owner, int segmentStart);
    std::unique_ptr<TGTable> ParseTableRef(TSelect& select);
    std::unique_ptr<TGTable> ParseTablePrimary(TSelect& select);
    void ParseAlias(TGTable& table, TSelect& select);
    void ParseRenamingList(TSelect& select);
    std::unique_ptr<TGTable> ParseJoin(std::unique_ptr<TGTable> left, TSelect& select);
    QString ParseJoinCondition();
    QString ParseColumnList();
    std::unique_ptr<TConds> ParseConds();
    std::unique_ptr<TCond> ParseCond();
    static bool EndsCondition(TCompToken t);
    void ParseCondExpr(TCond& cond);
    QString ParseItemText();
    // Text up to the first outer token that outerToken refuses, parentheses
    // balanced; subqueries inside them go to the owner when one is given.
    QString ParseBalancedText(bool (*outerToken)(TCompToken), TQRObject* subqueryOwner);
    QString ReadIdentifier();
    QString ReadHostVariable();
    QString TextSince(int start) const;
    void Expect(TCompToken token, const QString& message);
    [[noreturn]] void Error(const QString& message) const;

    // Tables and joins
    void ResolveJoin(TJoin& join);
    bool ResolveNatural(TJoin& join);
    bool MatchJoinSides(TJoin& join, const QString& q1, const QString& c1,
                        const QString& q2, const QString& c2);
    TGTable* FindTable(TGTable* node, const QString& qualifier, const QString& column);
    bool HasColumn(TGTable& table, const QString& column);
    void RegisterJoin(TJoin& join);
    void DetermineDependent(TJoin& join);
    bool IsUniqueColumn(TGTable* table, const QString& column);
    bool MakeWhereJoin(TSelect& select, const TCond& cond);
    void NumberTables();
    void NumberNode(TGTable* node);

    QString FText;
    std::unique_ptr<TCompScanner> FScan;
    std::unique_ptr<TQueryExpr> FRoot;
    TSelect* FFirstSelect = nullptr;
    ISQLQuovaCompSchema* FSchema = nullptr;
    TTableFactory FTableFactory;
    bool FComplex = false;
    int FTableCount = 0;
    // Where a parenthesis did not open a group of conditions: a group is
    // tried there once per parse, or nested parentheses would be tried
    // again for every way of reading those around them.
    std::unordered_set<int> FNoGroupAt;
};
