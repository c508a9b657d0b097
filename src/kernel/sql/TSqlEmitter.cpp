/*
 * Turns parsed statements of the platform's SQL dialect into PostgreSQL text. A list holding a
 * block, control flow or a declaration becomes one PL/pgSQL function called by one SELECT;
 * otherwise the statements are translated one by one. Queries and expressions go through the same
 * recursive methods in both cases, and FBlockMode decides how host variables are spelled and
 * whether a routine is run by PERFORM or SELECT. FParams collects the host variables of the
 * current statement in the order they are met, so Begin has to run before any expression is
 * translated and the list is copied out after the last one. Local variables, handlers and the
 * grouping context are scopes that are set around nested text and taken back after it.
 */
#include "kernel/sql/TSqlEmitter.h"

#include "kernel/sql/ESqlSyntaxError.h"
#include "kernel/sql/SqlLexer.h"
#include "kernel/sql/SqlNames.h"
#include "kernel/sql/SqlText.h"

#include <QCryptographicHash>
#include <algorithm>
#include <functional>

using SqlText::Identifier;
using SqlText::QuoteString;

namespace {

// Puts the system schema before a name, so that the generated SQL finds the platform's own
// routines and collations whatever the search path is. The name goes in unquoted and therefore has
// to be a plain lower-case identifier.
QString System(const char* name)
{
    return QLatin1String(SqlNames::SystemSchema) + QLatin1Char('.') + QLatin1String(name);
}

// Maps a collation name of the platform, in any letter case, to the collation in the system
// schema. An empty result means an unknown name; the callers turn it into an error at the place
// where it was written.
QString Collation(const QString& platformName)
{
    const QString name = platformName.toUpper();
    if (name == QLatin1String("CSISTRING"))
        return System("csistring");
    if (name == QLatin1String("CSSTRING"))
        return System("csstring");
    return QString();
}

// Besides marking a query as grouped, this list decides in Function whether the columns of an
// argument stay as written. In a grouped query sum(b) keeps b, while the columns inside a function
// not listed here are treated as standing outside an aggregate and get wrapped in any_value.
bool IsAggregate(const QString& name)
{
    static const QSet<QString> aggregates = {
        QStringLiteral("count"), QStringLiteral("sum"), QStringLiteral("avg"), QStringLiteral("min"),
        QStringLiteral("max"), QStringLiteral("any_value"), QStringLiteral("string_agg"), QStringLiteral("bool_and"),
        QStringLiteral("bool_or"), QStringLiteral("every"), QStringLiteral("array_agg")};
    return aggregates.contains(name.toLower());
}

// The source of a FROM (joins looked into) that a qualifier names: its
// alias, else its table's name.
const TSqlTableRef* SourceNamed(const std::vector<TSqlTableRefPtr>& from, const TSqlName& name)
{
    // Walks depth first, the left side of a join before the right, and the first match wins. A
    // derived table is compared by its alias; its own FROM is not entered.
    for (const auto& t : from) {
        if (t->kind == TSqlTableRef::Join) {
            if (const TSqlTableRef* found = SourceNamed({t->left, t->right}, name))
                return found;
            continue;
        }
        // An alias hides the table's name, as in SQL: for FROM orders o the qualifier o finds the
        // source and orders does not. The table's name counts only when there is no alias.
        const TSqlName& own = t->alias.text.isEmpty() && !t->name.empty() ? t->name.back() : t->alias;
        if (own.text.compare(name.text, Qt::CaseInsensitive) == 0)
            return t.get();
    }
    return nullptr;
}

// Whether an expression of a select list aggregates its rows (a call of an
// aggregate outside any subquery of its own).
bool Aggregates(const TSqlExprPtr& e)
{
    // Argument lists may hold null entries, for an omitted argument or a CASE without an operand,
    // so the recursion has to accept them.
    if (!e)
        return false;
    if (e->kind == TSqlExpr::Function && e->path.size() == 1 && IsAggregate(e->path[0].text))
        return true;
    // Only args are followed, not the query of a subquery expression, which is what keeps an
    // aggregate inside a subquery from counting. For count(*) + 1 the binary node is no aggregate
    // itself, but its first argument is, so the answer is true.
    return std::any_of(e->args.begin(), e->args.end(), Aggregates);
}

// Lets IsText recognise a text result, which turns the dialect's + into ||. With upper in the
// list, upper(a) + b becomes upper(a) || b; a function missing here leaves a numeric + unless the
// other operand is known to be text.
bool ReturnsText(const QString& name)
{
    static const QSet<QString> functions = {
        QStringLiteral("chr"), QStringLiteral("upper"), QStringLiteral("lower"), QStringLiteral("substr"),
        QStringLiteral("substring"), QStringLiteral("trim"), QStringLiteral("ltrim"), QStringLiteral("rtrim"),
        QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("int2str"), QStringLiteral("bigint2str"),
        QStringLiteral("timestamp2str"), QStringLiteral("concat"), QStringLiteral("replace")};
    return functions.contains(name.toLower());
}

// Compares with upper-case NULL exactly, so the literal has to carry its text in that form.
// Precedence and Binary both ask this and must get the same answer, or parentheses would be set
// for a different operator than the one written.
bool IsNull(const TSqlExprPtr& e)
{
    return e && e->kind == TSqlExpr::Literal && e->text == QLatin1String("NULL");
}

} // namespace

TSqlEmitter::TSqlEmitter(const TSqlNameRegistry& registry, const QString& text)
    : FRegistry(registry), FText(text)
{
}

// Some callers with a result to give end in this call without a return after it, so it must not
// come back to them. The offset points into FText, the text the statements were parsed from.
void TSqlEmitter::Fail(int offset, const QString& detail) const
{
    TSqlLexer::Fail(FText, offset, detail);
}

// ---- entry points

void TSqlEmitter::Translate(const TSqlStatementList& statements, TSqlTranslation& result)
{
    // HostVariable, TextTest and CreateTable write into the result through this pointer, so it has
    // to be set before anything is translated.
    FResult = &result;
    // One procedural statement anywhere in the list makes the whole list a block: an INSERT
    // followed by an IF is compiled into one function together. The scan ends before any text is
    // produced, so no statement is translated both ways.
    for (const auto& s : statements) {
        switch (s->kind) {
        case TSqlStatement::Block:
        case TSqlStatement::If:
        case TSqlStatement::While:
        case TSqlStatement::Loop:
        case TSqlStatement::For:
        case TSqlStatement::DeclareVariable:
        case TSqlStatement::DeclareCursor:
        case TSqlStatement::DeclareHandler:
            Block(statements, result);
            return;
        default:
            break;
        }
    }
    for (const auto& s : statements)
        Plain(*s, result);
}

// Translates a lone condition meant to stand inside a larger statement whose first parameters are
// already taken. With firstParam 3 the first host variable of the condition becomes $3 and the
// next new one $4; params lists them in that order.
TSqlStatementText TSqlEmitter::Filter(const TSqlExprPtr& expr, int firstParam, TSqlTranslation& result)
{
    FResult = &result;
    FFirstParam = firstParam;
    TSqlStatementText text = Begin(TSqlStatementText::Rows);
    text.sql = Expr(expr);
    text.params = FParams;
    return text;
}

// Starts the numbering of parameters and of generated derived-table names afresh for a statement.
// The host variables in the result are not cleared: a variable used by two statements keeps one
// index there, while its $n may differ between them.
TSqlStatementText TSqlEmitter::Begin(TSqlStatementText::Kind kind)
{
    FParams.clear();
    FDerived = 0;
    TSqlStatementText text;
    text.kind = kind;
    return text;
}

// ---- host variables

QString TSqlEmitter::HostVariable(const TSqlExpr& e, Use use)
{
    // Two numberings meet here. The index is the variable's place among the host variables of the
    // whole result, the position its place among the parameters of this statement. If a second
    // statement uses just the variable with index 1, FParams becomes [1], the position is 0 and
    // the text gets the first parameter number.
    int index = FResult->HostVariableIndex(e.text);
    TSqlHostVariable::Direction direction = TSqlHostVariable::In;
    // A routine argument marked neither IN nor OUT is taken as going both ways, since the text
    // alone does not tell what the routine does with it.
    if (use == Use::Write)
        direction = TSqlHostVariable::Out;
    else if (use == Use::Argument)
        direction = e.mark == TSqlToken::In ? TSqlHostVariable::In
                    : e.mark == TSqlToken::Out ? TSqlHostVariable::Out : TSqlHostVariable::InOut;
    if (index < 0) {
        FResult->hostVariables.append(TSqlHostVariable{e.text, direction});
        index = int(FResult->hostVariables.size()) - 1;
    } else {
        auto& variable = FResult->hostVariables[index];
        // Directions are joined as bits, so a variable read in one place and written in another
        // ends up with both, whichever came first.
        variable.direction = TSqlHostVariable::Direction(variable.direction | direction);
    }
    // An output of a plain statement comes back as a result column, not a parameter.
    if (use == Use::Write && !FBlockMode)
        return QString();
    // A variable used again shares its parameter: with numbering from 1, :a + :b + :a becomes $1 +
    // $2 + $1 and FParams holds two entries.
    int position = int(FParams.indexOf(index));
    if (position < 0) {
        FParams.append(index);
        position = int(FParams.size()) - 1;
    }
    // Inside a block the variables are named parameters of the generated function, counted from 1
    // whatever FFirstParam is. The position is fixed when a variable is first met, so names
    // already written into the text stay valid as more variables follow.
    if (FBlockMode)
        return QLatin1String(SqlNames::HostParamPrefix) + QString::number(position + 1);
    return QLatin1Char('$') + QString::number(position + FFirstParam);
}

// A place that receives a value: a host variable or a block's variable.
QString TSqlEmitter::Target(const TSqlExprPtr& e)
{
    if (e->kind == TSqlExpr::HostVariable)
        return HostVariable(*e, Use::Write);
    // A bare name is accepted only when a scope of the block declares it. Session variables do not
    // come this way: BlockSet sorts them out before it asks for a target.
    if (FBlockMode && e->kind == TSqlExpr::Column && e->path.size() == 1 && !LocalType(e->path[0].text).isNull())
        return Identifier(e->path[0].text);
    Fail(e->offset, QStringLiteral("hodnotu lze uložit jen do hostitelské nebo lokální proměnné"));
}

// ---- plain statements

void TSqlEmitter::Plain(const TSqlStatement& s, TSqlTranslation& result)
{
    switch (s.kind) {
    case TSqlStatement::Query: {
        TSqlStatementText text = Begin(TSqlStatementText::Rows);
        // As the statement's own query it is translated with topLevel set. Outside a block Select
        // then leaves INTO out of the text altogether, and the targets are registered below.
        text.sql = Query(*s.query, true);
        // The INTO of a set operation stands in its first operand. That operand may itself be a
        // set operation, in which case select is null here and must be checked before use.
        const TSqlSelect* select = s.query->select ? s.query->select.get()
                                   : s.query->operands.front()->select.get();
        // Sources tell which tables the rows come from. A set operation gets none, as its rows
        // belong to no single operand.
        if (s.query->select) {
            for (const auto& t : select->from)
                Sources(*t, text.sources);
        }
        // Marks results whose rows do not stand for single rows of a source: a set operation,
        // DISTINCT, GROUP BY, HAVING or an aggregate in the list. The test for a set operation has
        // to stay first, because it keeps the later tests from touching a null select.
        text.grouped = !s.query->select || select->distinct || !select->groupBy.empty() || select->having
                       || std::any_of(select->items.begin(), select->items.end(),
                                      [](const TSqlSelectItem& item) { return Aggregates(item.expr); });
        // With INTO the single row's values go to variables. The outputs follow the order of the
        // targets, which is the order of the result's columns. HostVariable is called for its
        // effect, registering the variable as written; its text is empty here, and the index can
        // be asked for only after it.
        if (select && !select->into.empty()) {
            text.kind = TSqlStatementText::Values;
            for (const auto& target : select->into) {
                if (target->kind != TSqlExpr::HostVariable)
                    Fail(target->offset, QStringLiteral("INTO očekává hostitelské proměnné"));
                HostVariable(*target, Use::Write);
                text.outputs << FResult->HostVariableIndex(target->text);
            }
        }
        text.params = FParams;
        result.statements.push_back(text);
        return;
    }
    case TSqlStatement::Set:
        result.statements.push_back(SetStatement(*s.target, s.expr));
        return;
    case TSqlStatement::Call: {
        // A call with a target needs a value back and takes another road than a call that passes
        // its results through its own arguments.
        if (s.target) {
            result.statements.push_back(CallValue(s));
            return;
        }
        TSqlStatementText text = Begin(TSqlStatementText::Call);
        text.sql = Call(s, &text);
        text.params = FParams;
        result.statements.push_back(text);
        return;
    }
    case TSqlStatement::CreateProcedure: {
        TSqlStatementText text = Begin(TSqlStatementText::Command);
        text.sql = CreateProcedure(s);
        result.statements.push_back(text);
        return;
    }
    case TSqlStatement::CreateTable: {
        TSqlStatementText text = Begin(TSqlStatementText::Command);
        QStringList indexes;
        text.sql = CreateTable(s, indexes);
        result.statements.push_back(text);
        // The indexes run as commands of their own after the table, which has to exist by then.
        // The same text object is reused with only its SQL replaced.
        for (const QString& index : indexes) {
            text.sql = index;
            result.statements.push_back(text);
        }
        return;
    }
    // These statements do not make Translate choose a block, so one written outside a block
    // arrives here and is refused.
    case TSqlStatement::Leave:
    case TSqlStatement::Return:
    case TSqlStatement::Open:
    case TSqlStatement::Fetch:
    case TSqlStatement::Close:
        Fail(s.offset, QStringLiteral("příkaz je přípustný jen v bloku BEGIN ... END"));
    default: {
        TSqlStatementText text = Begin(TSqlStatementText::Command);
        // Command has to come before the tests below. Outside a block it fails for an UPDATE or
        // DELETE that names no table, and SetsDefinitions reads the last part of the name of an
        // UPDATE without checking that there is one.
        text.sql = Command(s);
        // A DELETE that goes through the server's routine is sent as a SELECT, so the number of
        // deleted rows is the value it returns and not the row count of the command.
        text.countInValue = s.kind == TSqlStatement::Delete && !s.name.empty() && DeletesThroughRoutine(s, Path(s.name));
        // RETURNING gives the values after the update, so the caller receives the new definition
        // together with the category, schema and name of each object changed.
        if (SetsDefinitions(s)) {
            text.definitions = true;
            text.sql += QStringLiteral(" RETURNING ascii(category), (SELECT schema_name::text FROM ") + System("applications")
                        + QStringLiteral(" WHERE uuid = apl_uuid), obj_name, defin");
        }
        text.params = FParams;
        result.statements.push_back(text);
    }
    }
}

// An UPDATE of the object table that writes definitions: those of routines
// are compiled by the kernel.
bool TSqlEmitter::SetsDefinitions(const TSqlStatement& s)
{
    // Names are compared regardless of case. UPDATE objtab SET defin = ... matches, bare or
    // qualified by the system schema; an objtab of another schema does not, nor does an update
    // that leaves defin alone.
    const auto named = [](const TSqlName& name, const char* text) {
        return name.text.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
    };
    return s.kind == TSqlStatement::Update && named(s.name.back(), "objtab")
           && (s.name.size() == 1 || named(s.name.front(), "_lumra_sys"))
           && std::any_of(s.columns.begin(), s.columns.end(), [&](const TSqlName& c) { return named(c, "defin"); });
}

// The expression is translated before the target. SET :x = :y + 1 becomes SELECT $1 + 1 with y as
// its one parameter and x as its one output, because a variable written by a plain statement takes
// no parameter number. Any other target is a session variable, set by a command that returns
// nothing to a host variable.
TSqlStatementText TSqlEmitter::SetStatement(const TSqlExpr& target, const TSqlExprPtr& expr)
{
    TSqlStatementText text = Begin(TSqlStatementText::Values);
    const QString value = Expr(expr);
    if (target.kind == TSqlExpr::HostVariable) {
        HostVariable(target, Use::Write);
        text.outputs << FResult->HostVariableIndex(target.text);
        text.sql = QStringLiteral("SELECT ") + value;
    } else {
        text.kind = TSqlStatementText::Command;
        text.sql = SetSessionVariable(target, value);
    }
    text.params = FParams;
    return text;
}

// The routine of SET x = CALL f(...) as a function call.
TSqlExprPtr TSqlEmitter::RoutineCall(const TSqlStatement& s)
{
    // Building a function expression lets the ordinary path through Function and Arguments handle
    // name mapping, omitted arguments and host variables. The argument expressions are shared with
    // the statement, not copied.
    auto call = std::make_shared<TSqlExpr>();
    call->kind = TSqlExpr::Function;
    call->offset = s.offset;
    call->path = s.name;
    call->args = s.args;
    return call;
}

// SET :x = CALL f(...): a function's value. A procedure gives its output
// parameters as one row, the first of them to the variable; the call fills
// the OUT parameters with NULL. Which one it is the kernel learns from the
// catalogue (the routine's parameters, then whether it is a function).
TSqlStatementText TSqlEmitter::CallValue(const TSqlStatement& s)
{
    // A known function is simply evaluated. A target that is no host variable goes the same way
    // whatever the routine is, as a plain statement has no output row to take its value from.
    if (s.target->kind != TSqlExpr::HostVariable || FRegistry.IsCalledFunction(Path(s.name)))
        return SetStatement(*s.target, RoutineCall(s));
    TSqlStatementText text = Begin(TSqlStatementText::Values);
    std::vector<TSqlExprPtr> args = s.args;
    // Asking for at least 0 names accepts a routine known to have no parameters, but still throws
    // for one the registry does not know.
    const QStringList parameters = RoutineParameters(s.name, s.offset, 0);
    // Fills the list up to the routine's full parameter count. A procedure with three parameters
    // called with two arguments becomes CALL p(..., ..., NULL), so the written arguments have to
    // be the leading ones.
    while (args.size() < size_t(parameters.size())) {
        auto null = std::make_shared<TSqlExpr>();
        null->text = QStringLiteral("NULL");
        args.push_back(null);
    }
    text.sql = QStringLiteral("CALL ") + Path(s.name) + Arguments(s.name, args, s.offset, Use::Read);
    HostVariable(*s.target, Use::Write);
    text.outputs << FResult->HostVariableIndex(s.target->text);
    text.calledRoutines << Path(s.name);
    text.params = FParams;
    return text;
}

// A system variable keeps its @@ prefix, which holds it apart from a named session variable of the
// same spelling. Any other name must be a bare one the registry lists as a session variable. Names
// are folded to lower case here and on reading in Column and Expr, so both sides meet on one key.
QString TSqlEmitter::SetSessionVariable(const TSqlExpr& target, const QString& value)
{
    QString name;
    if (target.kind == TSqlExpr::SystemVariable) {
        name = QStringLiteral("@@") + target.text.toLower();
    } else {
        const auto entry = target.path.size() == 1 ? FRegistry.BareName(target.path[0].text) : std::nullopt;
        if (!entry || entry->kind != TSqlNameRegistry::TBareName::SessionVariable)
            Fail(target.offset, QStringLiteral("neznámá proměnná %1").arg(target.path.back().text));
        name = target.path[0].text.toLower();
    }
    // Values are stored as text and cast back to the registered type when Column reads them. All
    // four pieces are passed to one arg call, which replaces the markers in a single pass, so a
    // percent sign inside the value is not taken for a marker. PERFORM is needed in blocks because
    // PL/pgSQL rejects a SELECT whose result goes nowhere.
    return QStringLiteral("%1 %2(%3, CAST(%4 AS text))")
        .arg(FBlockMode ? QStringLiteral("PERFORM") : QStringLiteral("SELECT"), System("set_session_variable"),
             QuoteString(name), value);
}

// DML and DDL, the same in plain statements and in blocks.
QString TSqlEmitter::Command(const TSqlStatement& s)
{
    switch (s.kind) {
    case TSqlStatement::Insert: {
        QString sql = QStringLiteral("INSERT INTO ") + Path(s.name);
        if (!s.columns.empty()) {
            QStringList columns;
            for (const auto& c : s.columns)
                columns << Identifier(c.text, c.quoted);
            sql += QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        // The query is not the statement's own, so it is translated as a nested one: an INTO in it
        // is dropped from the text.
        if (s.query)
            return sql + QLatin1Char(' ') + Query(*s.query);
        QStringList rows;
        for (const auto& row : s.rows) {
            QStringList values;
            for (const auto& v : row)
                values << Expr(v);
            rows << QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        return sql + QStringLiteral(" VALUES ") + rows.join(QStringLiteral(", "));
    }
    case TSqlStatement::Update: {
        QString sql = QStringLiteral("UPDATE ") + Table(s);
        if (!s.alias.text.isEmpty())
            sql += QLatin1Char(' ') + Identifier(s.alias.text, s.alias.quoted);
        // Columns and values are parallel lists, the value at an index belonging to the column at
        // the same index, so both need the same length. The alias is not put before the column,
        // which PostgreSQL would not accept in SET.
        QStringList sets;
        for (size_t i = 0; i < s.columns.size(); ++i)
            sets << Identifier(s.columns[i].text, s.columns[i].quoted) + QStringLiteral(" = ") + Expr(s.values[i]);
        sql += QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
        return sql + Where(s);
    }
    case TSqlStatement::Delete: {
        const QString table = Table(s);
        // The alias text carries its leading space so that it can be glued after the table; mid(1)
        // below takes the space off again where the alias qualifies ctid.
        const QString alias = s.alias.text.isEmpty() ? QString() : QLatin1Char(' ') + Identifier(s.alias.text, s.alias.quoted);
        // DELETE FROM orders o WHERE o.id = 5 turns into a call of delete_rows with the table as a
        // regclass and an array of o.ctid selected from orders o under the same condition. A table
        // with a qualifier, or one found through a cursor, keeps the ordinary statement.
        if (!DeletesThroughRoutine(s, table))
            return QStringLiteral("DELETE FROM ") + table + alias + Where(s);
        // The rows the login finds, deleted by the server's routine: a block
        // finds them FOUND only when one was deleted, as after DELETE.
        const QString rows = QStringLiteral("%1(%2::regclass, ARRAY(SELECT %3.ctid FROM %4%5%6))")
                                 .arg(System("delete_rows"), QuoteString(table),
                                      alias.isEmpty() ? table : alias.mid(1), table, alias, Where(s));
        // The routine's count becomes a condition in a block: PERFORM 1 yields a row for a count
        // above 0 and none for 0. Outside a block the count itself is the result.
        return FBlockMode ? QStringLiteral("PERFORM 1 WHERE ") + rows + QStringLiteral(" > 0")
                          : QStringLiteral("SELECT ") + rows;
    }
    // A front object is a record of the platform, so creating one is a routine call, bound to the
    // current application. The statement must carry two argument slots; the second may be null and
    // then becomes an empty string.
    case TSqlStatement::CreateFrontObject:
        return QStringLiteral("%1 %2(%3(), %4, %5, %6, %7)")
            .arg(FBlockMode ? QStringLiteral("PERFORM") : QStringLiteral("SELECT"), System("create_front_object"),
                 System("current_application"), QuoteString(s.name[0].text), Expr(s.args[0]),
                 s.args[1] ? Expr(s.args[1]) : QStringLiteral("''"),
                 s.ifExists ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    // The flag ifExists has two readings: in the statements that create something it stands for IF
    // NOT EXISTS, in DROP for IF EXISTS.
    case TSqlStatement::CreateSequence:
        return QStringLiteral("CREATE SEQUENCE %1%2%3")
            .arg(s.ifExists ? QStringLiteral("IF NOT EXISTS ") : QString(), Path(s.name),
                 s.options.isEmpty() ? QString() : QLatin1Char(' ') + s.options.join(QLatin1Char(' ')));
    case TSqlStatement::Drop:
        if (s.objectKind == QLatin1String("FRONT_OBJECT"))
            return QStringLiteral("%1 %2(%3(), %4, %5, %6)")
                .arg(FBlockMode ? QStringLiteral("PERFORM") : QStringLiteral("SELECT"), System("drop_front_object"),
                     System("current_application"), QuoteString(s.name[0].text), Expr(s.args[0]),
                     s.ifExists ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        // Dropping an application drops what it holds; the platform's
        // procedure is either kind of routine (a definition may have made a
        // function of it).
        return QStringLiteral("DROP %1 %2%3%4")
            .arg(s.objectKind == QLatin1String("PROCEDURE") || s.objectKind == QLatin1String("FUNCTION")
                     ? QStringLiteral("ROUTINE") : s.objectKind,
                 s.ifExists ? QStringLiteral("IF EXISTS ") : QString(), Path(s.name),
                 s.objectKind == QLatin1String("SCHEMA") ? QStringLiteral(" CASCADE") : QString());
    // The grantees travel in columns and the privileges in options. Everybody becomes PUBLIC in
    // any letter case, but a quoted name is left as the name of a role.
    case TSqlStatement::Grant: {
        QStringList grantees;
        for (const auto& g : s.columns)
            grantees << (g.text.compare(QLatin1String("Everybody"), Qt::CaseInsensitive) == 0 && !g.quoted
                             ? QStringLiteral("PUBLIC") : Identifier(g.text, g.quoted));
        return QStringLiteral("GRANT %1 ON %2%3 TO %4")
            .arg(s.options.join(QStringLiteral(", ")),
                 s.objectKind.isEmpty() ? QString() : s.objectKind + QLatin1Char(' '), Path(s.name),
                 grantees.join(QStringLiteral(", ")));
    }
    default:
        Fail(s.offset, QStringLiteral("příkaz zde není přípustný"));
    }
}

// DELETE of a table the search path finds (a data branch's): ordinary
// logins have no right to delete from a branch's tables, which would let
// them lock the table, so the rows go through _lumra_sys.delete_rows. A
// qualified table (the system's) and WHERE CURRENT OF keep plain DELETE.
bool TSqlEmitter::DeletesThroughRoutine(const TSqlStatement& s, const QString& table)
{
    // The table comes as the text Path produced, so a dot shows a qualifier: orders goes through
    // the routine, app.orders does not.
    return s.kind == TSqlStatement::Delete && s.cursor.text.isEmpty() && !table.contains(QLatin1Char('.'));
}

// The table of UPDATE and DELETE: named, or the one the cursor of WHERE
// CURRENT OF reads.
QString TSqlEmitter::Table(const TSqlStatement& s)
{
    // Without a name the table is the one BlockBody or For noted for the cursor; they do so before
    // the statements using it are translated. No entry means an unknown cursor, and an empty entry
    // a cursor whose query does not read exactly one plain table. The two are reported
    // differently.
    if (!s.name.empty())
        return Path(s.name);
    RequireBlock(s);
    const auto table = FCursorTables.constFind(s.cursor.text.toLower());
    if (table == FCursorTables.constEnd())
        Fail(s.offset, QStringLiteral("neznámý kurzor %1").arg(s.cursor.text));
    if (table->isEmpty())
        Fail(s.offset, QStringLiteral("kurzor %1 nečte z jedné tabulky").arg(s.cursor.text));
    return *table;
}

QString TSqlEmitter::Where(const TSqlStatement& s)
{
    // A cursor takes precedence over a condition. The text starts with its own space and is empty
    // without a condition, so callers can append it as it is.
    if (!s.cursor.text.isEmpty()) {
        RequireBlock(s);
        return QStringLiteral(" WHERE CURRENT OF ") + Identifier(s.cursor.text);
    }
    return s.expr ? QStringLiteral(" WHERE ") + Expr(s.expr) : QString();
}

// Cursors of the dialect's statements live in blocks only.
void TSqlEmitter::RequireBlock(const TSqlStatement& s) const
{
    if (!FBlockMode)
        Fail(s.offset, QStringLiteral("WHERE CURRENT OF je přípustné jen v bloku"));
}

// The one table a cursor's query reads, for UPDATE ... WHERE CURRENT OF
// without a table; empty when it reads more or a derived table.
QString TSqlEmitter::SingleTable(const TSqlQuery& q)
{
    if (!q.select || q.select->from.size() != 1 || q.select->from[0]->kind != TSqlTableRef::Table)
        return QString();
    return Path(q.select->from[0]->name);
}

namespace {

// The statements of a block and of the blocks inside it, depth first.
void ForEachStatement(const TSqlStatementList& list, const std::function<void(const TSqlStatement&)>& visit)
{
    // Covers the places where a statement can hold others: its body, its branches, ELSE and the
    // body of a handler. A further kind of nested list would have to be added here, or LockedTable
    // would overlook the updates inside it.
    for (const auto& s : list) {
        visit(*s);
        ForEachStatement(s->body, visit);
        for (const auto& branch : s->branches)
            ForEachStatement(branch.second, visit);
        ForEachStatement(s->elseBody, visit);
        if (s->handler)
            ForEachStatement(s->handler->body, visit);
    }
}

// The table reference of the FROM list (joins included) that reads the table.
const TSqlTableRef* FindTable(const std::vector<TSqlTableRefPtr>& from, const QString& table)
{
    // An explicit stack replaces recursion. Both sides of a reference are pushed unchecked and
    // null ones skipped when popped. The last entry pushed is looked at first, so when a table
    // occurs twice the later occurrence is found. Derived tables are not entered.
    std::vector<const TSqlTableRef*> open;
    for (const auto& t : from)
        open.push_back(t.get());
    while (!open.empty()) {
        const TSqlTableRef* t = open.back();
        open.pop_back();
        if (!t)
            continue;
        if (t->kind == TSqlTableRef::Table && !t->name.empty()
            && t->name.back().text.compare(table, Qt::CaseInsensitive) == 0)
            return t;
        open.push_back(t->left.get());
        open.push_back(t->right.get());
    }
    return nullptr;
}

} // namespace

// The name under which a cursor's query reads the table that an UPDATE or
// DELETE ... WHERE CURRENT OF in the body names; empty when none does.
QString TSqlEmitter::LockedTable(const TSqlQuery& q, const TSqlStatementList& body, const QString& cursor)
{
    // The first UPDATE or DELETE in the body that names both this cursor and a table decides;
    // later ones are ignored. Cursor names are compared regardless of case.
    QString table;
    ForEachStatement(body, [&](const TSqlStatement& s) {
        if ((s.kind == TSqlStatement::Update || s.kind == TSqlStatement::Delete) && !s.name.empty() && table.isEmpty()
            && s.cursor.text.compare(cursor, Qt::CaseInsensitive) == 0)
            table = s.name.back().text;
    });
    const TSqlTableRef* ref = q.select && !table.isEmpty() ? FindTable(q.select->from, table) : nullptr;
    if (!ref)
        return QString();
    // FOR UPDATE OF wants the name visible in the query. For a cursor over orders o JOIN items i
    // and an UPDATE orders ... WHERE CURRENT OF that cursor, the answer is o, not orders.
    return ref->alias.text.isEmpty() ? Identifier(ref->name.back().text, ref->name.back().quoted)
                                     : Identifier(ref->alias.text, ref->alias.quoted);
}

// CREATE PROCEDURE and CREATE FUNCTION: the body compiles as a block does,
// its parameters are its variables. PostgreSQL creates routines only
// unconditionally, so IF NOT EXISTS asks the catalogue first, by name as
// the platform does.
QString TSqlEmitter::CreateProcedure(const TSqlStatement& s)
{
    QStringList parameters;
    // Loop records gathered from earlier text must not be declared in this routine. The parameters
    // get a scope of their own below the one BlockBody opens, so that a local variable of the same
    // name hides the parameter.
    FRecords.clear();
    FLocals.emplace_back();
    for (const auto& p : s.columnDefs) {
        parameters << p.mode + QLatin1Char(' ') + Identifier(p.name.text) + QLatin1Char(' ') + p.type;
        FLocals.back().insert(p.name.text.toLower(), p.type);
    }
    FBlockMode = true;
    // The block is compiled as the argument, before FunctionBody runs, and that order matters:
    // FunctionBody declares the loop records that compiling the block has put into FRecords.
    const QString body = FunctionBody(BlockBody(s.body, QString(), QStringLiteral("  ")));
    FBlockMode = false;
    FLocals.pop_back();
    // A stored routine outlives the statement that creates it, so there is nobody to supply a host
    // variable when it runs.
    if (!FParams.isEmpty())
        Fail(s.offset, QStringLiteral("tělo procedury nemůže používat hostitelské proměnné"));
    // Here objectKind holds the return type. An empty one makes the routine a procedure.
    const QString kind = s.objectKind.isEmpty() ? QStringLiteral("PROCEDURE") : QStringLiteral("FUNCTION");
    const QString returns = s.objectKind.isEmpty() ? QString() : QStringLiteral(" RETURNS ") + s.objectKind;
    const QString create = QStringLiteral("CREATE %1 %2(%3)%4 LANGUAGE plpgsql SECURITY INVOKER AS %5")
                               .arg(kind, Path(s.name), parameters.join(QStringLiteral(", ")), returns,
                                    SqlText::DollarQuoted(body, QStringLiteral("body")));
    if (!s.ifExists)
        return create;
    // The schema is the part just before the routine's name, so app.calc is looked up under 'app'
    // and a bare calc under the current schema. Both names are folded to lower case, as they are
    // compared with catalogue text.
    const QString schema = s.name.size() > 1 ? QuoteString(s.name[s.name.size() - 2].text.toLower())
                                             : QStringLiteral("current_schema()");
    const QString check = QStringLiteral("IF NOT EXISTS (SELECT FROM pg_proc WHERE proname = %1 AND pronamespace = "
                                         "(SELECT oid FROM pg_namespace WHERE nspname = %2)) THEN\n")
                              .arg(QuoteString(s.name.back().text.toLower()), schema);
    // The CREATE statement, already dollar-quoted, is put inside a second dollar-quoted text. The
    // two use different tags, so the inner quote does not end the outer one.
    return QStringLiteral("DO ") + SqlText::DollarQuoted(QStringLiteral("BEGIN\n") + check + create
                                                             + QStringLiteral(";\nEND IF;\nEND"), QStringLiteral("do"));
}

QString TSqlEmitter::CreateTable(const TSqlStatement& s, QStringList& indexes)
{
    QStringList items;
    for (const auto& c : s.columnDefs) {
        QString item = Identifier(c.name.text, c.name.quoted) + QLatin1Char(' ') + c.type;
        // The columns with a platform collation are also reported in the result. An unknown
        // collation is refused here rather than passed on to the server.
        if (!c.collation.isEmpty()) {
            const QString collation = Collation(c.collation);
            if (collation.isEmpty())
                Fail(s.offset, QStringLiteral("neznámé řazení %1").arg(c.collation));
            item += QStringLiteral(" COLLATE ") + collation;
            FResult->collatedColumns << c.name.text;
        }
        if (c.defaultValue)
            item += QStringLiteral(" DEFAULT ") + Expr(c.defaultValue);
        for (const QString& constraint : c.constraints)
            item += QLatin1Char(' ') + constraint;
        items << item;
    }
    // Last, so that INSERT ... VALUES without a column list still fits;
    // unique, so that reading a record by its number is an index look-up.
    items << QLatin1String(SqlNames::RecnumColumn) + QStringLiteral(" bigint GENERATED ALWAYS AS IDENTITY UNIQUE");
    for (const auto& c : s.constraints) {
        QStringList columns;
        for (const auto& column : c.columns)
            columns << Identifier(column.text, column.quoted);
        const QString list = QLatin1Char('(') + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
        // PostgreSQL has no index clause inside CREATE TABLE, so an index is handed back as a
        // separate statement for the caller to run after the table. The optional name brings its
        // own trailing space, giving CREATE INDEX ix ON t (a, b) or, unnamed, CREATE INDEX ON t
        // (a, b), where the server picks the name.
        if (c.kind == QLatin1String("INDEX")) {
            indexes << QStringLiteral("CREATE INDEX %1ON %2 %3")
                           .arg(c.name.text.isEmpty() ? QString() : Identifier(c.name.text, c.name.quoted) + QLatin1Char(' '),
                                Path(s.name), list);
            continue;
        }
        QString item = c.name.text.isEmpty() ? QString()
                                             : QStringLiteral("CONSTRAINT ") + Identifier(c.name.text, c.name.quoted) + QLatin1Char(' ');
        if (c.kind == QLatin1String("CHECK")) {
            item += QStringLiteral("CHECK (") + Expr(c.check) + QLatin1Char(')');
        } else {
            item += c.kind + QLatin1Char(' ') + list;
            // Without referenced columns the list is left out, which PostgreSQL reads as the
            // primary key of the referenced table. The actions are appended as they stand and must
            // start with their own space.
            if (c.kind == QLatin1String("FOREIGN KEY")) {
                item += QStringLiteral(" REFERENCES ") + Path(c.references);
                QStringList referenced;
                for (const auto& column : c.referencedColumns)
                    referenced << Identifier(column.text, column.quoted);
                if (!referenced.isEmpty())
                    item += QStringLiteral(" (") + referenced.join(QStringLiteral(", ")) + QLatin1Char(')');
                item += c.actions;
            }
        }
        items << item;
    }
    return QStringLiteral("CREATE %1TABLE %2%3 (%4)")
        .arg(s.temporary ? QStringLiteral("TEMPORARY ") : QString(), s.ifExists ? QStringLiteral("IF NOT EXISTS ") : QString(),
             Path(s.name), items.join(QStringLiteral(", ")));
}

QString TSqlEmitter::Call(const TSqlStatement& s, TSqlStatementText* text)
{
    // A plain call describes its arguments to the caller: the index of a host variable, or -1 for
    // any other expression and for an omitted argument. The call f(:a, 5) with a at index 0 gives
    // 0, -1. In a block text is null, as the values stay inside the function.
    if (text) {
        text->detached = s.detached;
        text->routine = Path(s.name);
        for (const auto& arg : s.args) {
            if (arg && arg->kind == TSqlExpr::HostVariable) {
                HostVariable(*arg, Use::Argument);
                text->arguments << FResult->HostVariableIndex(arg->text);
            } else {
                text->arguments << -1;
            }
        }
    }
    const QString call = Path(s.name) + Arguments(s.name, s.args, s.offset, Use::Argument);
    // Routines called from a block are noted once each and handed over with the block's text.
    if (FBlockMode && !FBlockCalls.contains(Path(s.name)))
        FBlockCalls << Path(s.name);
    // PostgreSQL's CALL takes procedures only, so a routine known to be a function is run as an
    // expression and its value discarded or returned as a row.
    if (FRegistry.IsCalledFunction(Path(s.name)))
        return (FBlockMode ? QStringLiteral("PERFORM ") : QStringLiteral("SELECT ")) + call;
    return QStringLiteral("CALL ") + call;
}

// Arguments of a routine; omitted ones make the call use named notation
// from the routine's parameters in the catalogue.
QString TSqlEmitter::Arguments(const TSqlNamePath& routine, const std::vector<TSqlExprPtr>& args, int offset, Use use)
{
    // An omitted argument is a null entry. One is enough to switch the whole list to named
    // notation, because SQL positions cannot be skipped.
    bool omitted = false;
    for (const auto& a : args)
        omitted = omitted || !a;
    QStringList texts;
    if (!omitted) {
        for (const auto& a : args)
            texts << (a->kind == TSqlExpr::HostVariable ? HostVariable(*a, use) : Expr(a));
        return QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    // With parameters a, b, c and the second argument omitted, f(1, , 3) becomes f(a => 1, c => 3)
    // and b falls to its default. Asking for as many names as there are arguments keeps every
    // index below inside the list.
    const QStringList parameters = RoutineParameters(routine, offset, int(args.size()));
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i])
            texts << Identifier(parameters.at(int(i))) + QStringLiteral(" => ")
                         + (args[i]->kind == TSqlExpr::HostVariable ? HostVariable(*args[i], use) : Expr(args[i]));
    }
    return QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The parameters of a routine, at least as many as asked for. The kernel
// reads those the registry does not know from the catalogue.
QStringList TSqlEmitter::RoutineParameters(const TSqlNamePath& routine, int offset, int atLeast) const
{
    // The lookup tries the full lower-case path first and the last part alone second, so a
    // registry entry without a schema also serves a qualified call.
    QStringList names;
    for (const auto& n : routine)
        names << n.text.toLower();
    auto parameters = FRegistry.RoutineParameters(names.join(QLatin1Char('.')));
    if (!parameters && names.size() > 1)
        parameters = FRegistry.RoutineParameters(names.last());
    // Too few names count as not known: with two parameters on record and three arguments to name,
    // the exception is thrown too. It carries the routine and its place in the text and abandons
    // this translation.
    if (!parameters || parameters->size() < atLeast) {
        int line, column;
        TSqlLexer::Position(FText, offset, line, column);
        throw ESqlRoutineParameters(names.join(QLatin1Char('.')), offset, line, column);
    }
    return *parameters;
}

// ---- blocks

void TSqlEmitter::Block(const TSqlStatementList& statements, TSqlTranslation& result)
{
    FBlockMode = true;
    TSqlStatementText text = Begin(TSqlStatementText::Block);
    // As in CreateProcedure, the block has to be compiled before FunctionBody looks at the loop
    // records. FParams is complete only after this, so it is copied below.
    text.functionBody = FunctionBody(BlockBody(statements, QString(), QStringLiteral("  ")));
    text.params = FParams;
    // The function hands all its parameters back as result columns, so the outputs are the same
    // list in the same order, whether a variable was changed or not.
    text.outputs = FParams;
    text.calledRoutines = FBlockCalls;
    // The name is derived from the body, so equal blocks get the same function name and a changed
    // block gets another. Twenty hexadecimal digits keep 80 bits of the hash.
    const QByteArray hash = QCryptographicHash::hash(text.functionBody.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    text.functionName = QStringLiteral("pg_temp.lumra_block_") + QString::fromLatin1(hash);
    QStringList arguments;
    for (int i = 1; i <= FParams.size(); ++i)
        arguments << QLatin1Char('$') + QString::number(i);
    // The function is called by its full name, because PostgreSQL does not search the temporary
    // schema for functions. For two parameters the call ends in ($1, $2), matching the order of
    // params.
    text.sql = QStringLiteral("SELECT * FROM %1(%2)").arg(text.functionName, arguments.join(QStringLiteral(", ")));
    result.statements.push_back(text);
}

// A PL/pgSQL routine's body around a compiled block, with the records of
// its loops.
QString TSqlEmitter::FunctionBody(const QString& block) const
{
    QString declarations;
    QStringList records(FRecords.begin(), FRecords.end());
    // Sorting makes the text depend only on which records there are. Block derives the function's
    // name from this text, so a changing order would give the same block different names.
    records.sort();
    for (const QString& r : records)
        declarations += QStringLiteral("  %1 record;\n").arg(r);
    // With use_column a name that is both a variable and a column inside a query means the column.
    // The block comes without a closing semicolon, which is added here.
    return QStringLiteral("#variable_conflict use_column\n")
           + (declarations.isEmpty() ? QString() : QStringLiteral("DECLARE\n") + declarations) + QStringLiteral("BEGIN\n")
           + block + QStringLiteral(";\nEND");
}

QString TSqlEmitter::Label(const QString& label) const
{
    return QStringLiteral("<<") + Identifier(label) + QStringLiteral(">>");
}

// BEGIN ... END with its declarations and handlers. An EXIT handler for an
// SQLSTATE becomes the block's EXCEPTION clause; NOT FOUND is checked after
// each SELECT INTO and FETCH; a CONTINUE handler guards each statement.
QString TSqlEmitter::BlockBody(const TSqlStatementList& body, const QString& label, const QString& indent)
{
    // The order of steps matters: declarations first, then the handler bodies, then the scope goes
    // on FHandlers, and only then the statements that the handlers guard. The texts are put
    // together at the end, since a block's exceptions are written after its statements.
    const QString inner = indent + QStringLiteral("  ");
    THandlerScope scope;
    // A block without a label gets a generated one, _block1, _block2 and so on, so that a NOT
    // FOUND handler deep inside can leave exactly this block by name.
    scope.label = label.isEmpty() ? QStringLiteral("_block%1").arg(++FBlockLabels) : label;
    QString declarations;
    FLocals.emplace_back();
    for (const auto& s : body) {
        if (s->kind == TSqlStatement::DeclareVariable) {
            // One declaration may name several variables; the type and the initial value are
            // repeated for each, so a, b with the default 0 gives two lines ending in := 0. A name
            // enters the scope after its own initial value is translated, so that value still sees
            // an outer variable of the same name.
            for (const TSqlName& variable : s->columns) {
                const QString name = variable.text.toLower();
                declarations += inner + Identifier(name) + QLatin1Char(' ') + s->objectKind;
                if (s->expr)
                    declarations += QStringLiteral(" := ") + Expr(s->expr);
                declarations += QStringLiteral(";\n");
                FLocals.back().insert(name, s->objectKind);
            }
        } else if (s->kind == TSqlStatement::DeclareCursor) {
            const QString name = s->name[0].text.toLower();
            FLocals.back().insert(name, QStringLiteral("cursor"));
            // Noted for UPDATE and DELETE ... WHERE CURRENT OF without a table, which Table
            // resolves. The key is the lower-case name, and a later cursor of that name replaces
            // the entry.
            FCursorTables.insert(name, SingleTable(*s->query));
            declarations += inner + Identifier(name) + QStringLiteral(" CURSOR FOR ") + Query(*s->query)
                            + QStringLiteral(";\n");
        } else if (s->kind == TSqlStatement::DeclareHandler) {
            scope.handlers.push_back(s->handler);
        }
    }
    // Handler bodies run in the scope that declares them, without their own handlers.
    for (const auto& h : scope.handlers)
        scope.bodies.insert(h.get(), Statements(h->body, inner + QStringLiteral("    ")));
    // The scope is copied onto the stack, so the handler bodies have to be in it by now. Anything
    // added to the local object later would not reach WithHandlers.
    FHandlers.push_back(scope);
    QString exceptions;
    for (const auto& h : scope.handlers) {
        // CONTINUE and NOT FOUND handlers are left to WithHandlers, which places them around or
        // after single statements. What remains ends the block when it fires, which is just what
        // PL/pgSQL's EXCEPTION clause does.
        if (!h->exit || h->notFound)
            continue;
        QStringList conditions;
        for (const QString& state : h->sqlStates)
            conditions << QStringLiteral("SQLSTATE ") + QuoteString(state);
        if (h->sqlException)
            conditions << QStringLiteral("OTHERS");
        exceptions += inner + QStringLiteral("WHEN ") + conditions.join(QStringLiteral(" OR ")) + QStringLiteral(" THEN\n")
                      + scope.bodies.value(h.get());
    }
    const QString statements = Statements(body, inner);
    FHandlers.pop_back();
    FLocals.pop_back();
    QString text = indent + Label(scope.label) + QLatin1Char('\n');
    if (!declarations.isEmpty())
        text += indent + QStringLiteral("DECLARE\n") + declarations;
    text += indent + QStringLiteral("BEGIN\n") + statements;
    if (!exceptions.isEmpty())
        text += indent + QStringLiteral("EXCEPTION\n") + exceptions;
    return text + indent + QStringLiteral("END");
}

// A list of nothing but declarations produces no text, because BlockBody has written those
// already. NULL; then stands in as a statement that does nothing.
QString TSqlEmitter::Statements(const TSqlStatementList& list, const QString& indent)
{
    QString text;
    for (const auto& s : list)
        text += BlockStatement(*s, indent);
    return text.isEmpty() ? indent + QStringLiteral("NULL;\n") : text;
}

// Blocks, conditions and loops are not wrapped in handlers themselves; the simple statements
// inside them are, one by one, through Simple. A failing condition of an IF or WHILE therefore
// does not meet a CONTINUE handler's guard here.
QString TSqlEmitter::BlockStatement(const TSqlStatement& s, const QString& indent)
{
    const QString inner = indent + QStringLiteral("  ");
    const QString label = s.label.isEmpty() ? QString() : indent + Label(s.label) + QLatin1Char('\n');
    switch (s.kind) {
    case TSqlStatement::DeclareVariable:
    case TSqlStatement::DeclareCursor:
    case TSqlStatement::DeclareHandler:
    case TSqlStatement::Empty:
        return QString();
    case TSqlStatement::Block:
        return BlockBody(s.body, s.label, indent) + QStringLiteral(";\n");
    case TSqlStatement::If: {
        QString text;
        // The first branch still finds the text empty and writes IF, the later ones ELSIF.
        // Branches are translated in the order written, so host variables are numbered in that
        // order too.
        for (const auto& [condition, body] : s.branches) {
            text += indent + (text.isEmpty() ? QStringLiteral("IF ") : QStringLiteral("ELSIF ")) + Expr(condition);
            text += QStringLiteral(" THEN\n") + Statements(body, inner);
        }
        if (s.hasElse)
            text += indent + QStringLiteral("ELSE\n") + Statements(s.elseBody, inner);
        return text + indent + QStringLiteral("END IF;\n");
    }
    case TSqlStatement::While: {
        const QString head = label + indent + QStringLiteral("WHILE ") + Expr(s.expr) + QStringLiteral(" LOOP\n");
        return head + Statements(s.body, inner) + indent + QStringLiteral("END LOOP;\n");
    }
    case TSqlStatement::Loop:
        return label + indent + QStringLiteral("LOOP\n") + Statements(s.body, inner) + indent + QStringLiteral("END LOOP;\n");
    case TSqlStatement::For:
        return For(s, indent);
    case TSqlStatement::Leave:
        return indent + QStringLiteral("EXIT ") + Identifier(s.label) + QStringLiteral(";\n");
    case TSqlStatement::Return:
        return indent + (s.expr ? QStringLiteral("RETURN ") + Expr(s.expr) : QStringLiteral("RETURN")) + QStringLiteral(";\n");
    default:
        return Simple(s, indent);
    }
}

// FOR r AS [c [SENSITIVE] CURSOR FOR] query. A named cursor is a cursor
// of its own, which UPDATE ... WHERE CURRENT OF in the loop may name.
QString TSqlEmitter::For(const TSqlStatement& s, const QString& indent)
{
    const QString record = s.name[0].text.toLower();
    // The record of the loop is declared once at the top of the function by FunctionBody, however
    // many loops use the name.
    FRecords.insert(Identifier(record));
    // The query is translated before the record enters a scope, so a column in it named like the
    // record is not taken for the local variable.
    const QString query = Query(*s.query);
    const bool named = !s.cursor.text.isEmpty();
    const QString loopIndent = named ? indent + QStringLiteral("  ") : indent;
    QString cursorQuery = query;
    if (named) {
        // The cursor has to be known before the body is translated, since WHERE CURRENT OF in the
        // body looks it up. A query over one table needs no lock clause; over a join, a cursor on
        // orders o and items i whose body updates orders gets FOR UPDATE OF o.
        FCursorTables.insert(s.cursor.text.toLower(), SingleTable(*s.query));
        // Over a join, PostgreSQL finds the row of WHERE CURRENT OF through
        // the lock of the table the UPDATE or DELETE names.
        const QString locked = SingleTable(*s.query).isEmpty() ? LockedTable(*s.query, s.body, s.cursor.text)
                                                               : QString();
        if (!locked.isEmpty())
            cursorQuery += QStringLiteral(" FOR UPDATE OF ") + locked;
    }
    // The record's name is visible as a local only while the loop's body is translated.
    FLocals.emplace_back();
    FLocals.back().insert(record, QStringLiteral("record"));
    const QString body = Statements(s.body, loopIndent + QStringLiteral("  "));
    FLocals.pop_back();
    const QString label = s.label.isEmpty() ? QString() : loopIndent + Label(s.label) + QLatin1Char('\n');
    const QString loop = label + loopIndent + QStringLiteral("FOR ") + Identifier(record) + QStringLiteral(" IN ")
                         + (named ? Identifier(s.cursor.text) : query) + QStringLiteral(" LOOP\n") + body + loopIndent
                         + QStringLiteral("END LOOP;\n");
    if (!named)
        return loop;
    // A named cursor needs a declaration, so its loop is put in a small block of its own that
    // declares it. The loop is indented one level deeper for that, and FOR r IN then names the
    // cursor instead of the query.
    return indent + QStringLiteral("DECLARE\n") + loopIndent + Identifier(s.cursor.text) + QStringLiteral(" CURSOR FOR ")
           + cursorQuery + QStringLiteral(";\n") + indent + QStringLiteral("BEGIN\n") + loop + indent + QStringLiteral("END;\n");
}

// SET target = value in a block: a host or local variable, else a session variable.
QString TSqlEmitter::BlockSet(const TSqlExprPtr& target, const TSqlExprPtr& value)
{
    // A system variable, a qualified name and a bare name no scope declares go to the session
    // variables, where an unknown one is refused. A local variable thus hides a session variable
    // of the same name.
    if (target->kind == TSqlExpr::SystemVariable
        || (target->kind == TSqlExpr::Column && (target->path.size() != 1 || LocalType(target->path[0].text).isNull())))
        return SetSessionVariable(*target, Expr(value));
    // The value comes before the target, which fixes the numbering: when SET :x = :y + 1 is the
    // first to use either variable, y is parameter 1 and x parameter 2.
    const QString text = Expr(value);
    return Target(target) + QStringLiteral(" := ") + text;
}

// SET x = CALL r(...) in a block: a function's value, or a procedure's
// output parameter written into the variable. Which it is the kernel learns
// from the catalogue, as for a plain statement.
QString TSqlEmitter::BlockCallValue(const TSqlStatement& s)
{
    const QString name = Path(s.name);
    // The routine is noted before anything that can fail or branch, so it is reported whether it
    // turns out to be a function or a procedure.
    if (!FBlockCalls.contains(name))
        FBlockCalls << name;
    if (FRegistry.IsCalledFunction(name))
        return BlockSet(s.target, RoutineCall(s));
    const QStringList parameters = RoutineParameters(s.name, s.offset, int(s.args.size()));
    // The target takes the place of the last parameter, so the procedure must have exactly one
    // more than the arguments written: r(1, 2) needs three parameters.
    if (parameters.size() != int(s.args.size()) + 1)
        Fail(s.offset, QStringLiteral("procedura %1 nevrací právě jednu hodnotu").arg(s.name.back().text));
    bool omitted = false;
    for (const auto& a : s.args)
        omitted = omitted || !a;
    // The closing parenthesis is cut off to make room for the target: (1, 2) becomes (1, 2 and
    // then CALL r(1, 2, x). If an argument was omitted the list is in named notation, and the
    // target needs its parameter's name too, as a positional argument may not follow a named one.
    QString arguments = Arguments(s.name, s.args, s.offset, Use::Argument);
    arguments.chop(1);
    if (!s.args.empty())
        arguments += QStringLiteral(", ");
    if (omitted)
        arguments += Identifier(parameters.last()) + QStringLiteral(" => ");
    return QStringLiteral("CALL ") + name + arguments + Target(s.target) + QLatin1Char(')');
}

QString TSqlEmitter::Simple(const TSqlStatement& s, const QString& indent)
{
    // The cases give the statement without its indent and final semicolon, which the last line
    // adds before the handlers are put around it. Only SELECT INTO and FETCH ask for a NOT FOUND
    // check.
    QString text;
    bool notFoundCheck = false;
    switch (s.kind) {
    case TSqlStatement::Query: {
        const TSqlSelect* select = s.query->select.get();
        if (select && !select->into.empty()) {
            text = SingleRowSelect(*select, Query(*s.query, true), indent);
            notFoundCheck = true;
        } else {
            // PL/pgSQL rejects a query whose rows go nowhere. As a derived table under PERFORM any
            // query can run, a set operation or a sorted one included, and its rows are discarded.
            text = QStringLiteral("PERFORM * FROM (") + Query(*s.query) + QStringLiteral(") AS _q");
        }
        break;
    }
    case TSqlStatement::Set:
        text = BlockSet(s.target, s.expr);
        break;
    case TSqlStatement::Call:
        text = s.target ? BlockCallValue(s) : Call(s, nullptr);
        break;
    case TSqlStatement::Open:
    case TSqlStatement::Close:
        text = (s.kind == TSqlStatement::Open ? QStringLiteral("OPEN ") : QStringLiteral("CLOSE "))
               + Identifier(s.name[0].text);
        break;
    case TSqlStatement::Fetch: {
        QStringList targets;
        for (const auto& t : s.args)
            targets << Target(t);
        text = QStringLiteral("FETCH NEXT FROM ") + Identifier(s.name[0].text) + QStringLiteral(" INTO ")
               + targets.join(QStringLiteral(", "));
        notFoundCheck = true;
        break;
    }
    case TSqlStatement::CreateTable: {
        QStringList indexes;
        text = CreateTable(s, indexes);
        // The separators go between the statements; the semicolon of the last one comes from the
        // end of this method. Table and indexes are thus guarded by handlers as one statement.
        for (const QString& index : indexes)
            text += QStringLiteral(";\n") + indent + index;
        break;
    }
    default:
        text = Command(s);
    }
    return WithHandlers(indent + text + QStringLiteral(";\n"), notFoundCheck, indent);
}

// A SELECT INTO of a block takes exactly one row. No row leaves the targets
// NULL and NOT FOUND set, as a plain SELECT INTO would; more than one raises
// the cardinality state that handlers of the dialect catch (21000), where
// PL/pgSQL would quietly keep the first row.
QString TSqlEmitter::SingleRowSelect(const TSqlSelect& select, const QString& query, const QString& indent)
{
    // Relies on Select writing INTO STRICT, which raises no_data_found and too_many_rows; the
    // small block around the query catches both. FOUND is set to false by hand because the error
    // path would not leave it so, and the check added by WithHandlers reads it next.
    const QString inner = indent + QStringLiteral("  ");
    QString noRow;
    for (const auto& target : select.into)
        noRow += inner + QStringLiteral("  ") + Target(target) + QStringLiteral(" := NULL;\n");
    return QStringLiteral("BEGIN\n") + inner + query + QStringLiteral(";\n") + indent + QStringLiteral("EXCEPTION\n")
           + inner + QStringLiteral("WHEN no_data_found THEN\n") + noRow + inner + QStringLiteral("  found := false;\n")
           + inner + QStringLiteral("WHEN too_many_rows THEN\n") + inner
           + QStringLiteral("  RAISE SQLSTATE '21000' USING MESSAGE = SQLERRM;\n") + indent + QStringLiteral("END");
}

QString TSqlEmitter::WithHandlers(const QString& statement, bool notFoundCheck, const QString& indent)
{
    QString text = statement;
    // Scopes are searched from the innermost outwards and the first NOT FOUND handler takes the
    // condition. Clearing notFoundCheck ends the outer loop, so handlers further out do not run as
    // well.
    for (auto scope = FHandlers.rbegin(); notFoundCheck && scope != FHandlers.rend(); ++scope) {
        for (const auto& h : scope->handlers) {
            if (!h->notFound)
                continue;
            text += indent + QStringLiteral("IF NOT FOUND THEN\n") + scope->bodies.value(h.get());
            // An EXIT handler runs its body and then leaves the block that declared it, by that
            // block's label. This may be several levels out from the statement; a CONTINUE handler
            // falls through to the next statement.
            if (h->exit)
                text += indent + QStringLiteral("    EXIT ") + Identifier(scope->label) + QStringLiteral(";\n");
            text += indent + QStringLiteral("END IF;\n");
            notFoundCheck = false;
            break;
        }
    }
    // CONTINUE handlers of all open scopes guard the statement, the innermost first, as PostgreSQL
    // takes the first WHEN that matches. The list of conditions serves just to tell whether there
    // is any handler; the clauses themselves are gathered in bodies.
    QStringList conditions;
    QString bodies;
    for (auto scope = FHandlers.rbegin(); scope != FHandlers.rend(); ++scope) {
        for (const auto& h : scope->handlers) {
            if (h->exit || h->notFound)
                continue;
            QStringList states;
            for (const QString& state : h->sqlStates)
                states << QStringLiteral("SQLSTATE ") + QuoteString(state);
            if (h->sqlException)
                states << QStringLiteral("OTHERS");
            bodies += indent + QStringLiteral("  WHEN ") + states.join(QStringLiteral(" OR ")) + QStringLiteral(" THEN\n")
                      + scope->bodies.value(h.get());
            conditions << states;
        }
    }
    if (conditions.isEmpty())
        return text;
    // The statement gets a block of its own, so after an error the handler runs and execution goes
    // on behind this END. The NOT FOUND check is inside as well, so an error raised in that
    // handler's body is caught by the same clauses.
    return indent + QStringLiteral("BEGIN\n") + text + indent + QStringLiteral("EXCEPTION\n") + bodies + indent
           + QStringLiteral("END;\n");
}

QString TSqlEmitter::LocalType(const QString& name) const
{
    // A plain statement has no locals: asked of each of its columns.
    if (FLocals.empty())
        return QString();
    // Scopes are searched from the innermost outwards, with names folded to lower case as they
    // were stored. A null string means no such local, so callers test isNull, and a declared type
    // must not be null.
    const QString folded = name.toLower();
    for (auto it = FLocals.rbegin(); it != FLocals.rend(); ++it) {
        const auto found = it->constFind(folded);
        if (found != it->constEnd())
            return *found;
    }
    return QString();
}

// ---- queries

QString TSqlEmitter::Query(const TSqlQuery& q, bool topLevel)
{
    QString sql;
    if (q.select) {
        sql = Select(*q.select, topLevel);
    } else {
        // Operators stand between operands: for three operands, operators 0 and 1 precede the
        // second and third. INTO is honoured in the first operand only, and not in a parenthesized
        // one, which is treated as nested.
        for (size_t i = 0; i < q.operands.size(); ++i) {
            if (i > 0)
                sql += QLatin1Char(' ') + q.operators[int(i) - 1] + QLatin1Char(' ');
            const TSqlQuery& operand = *q.operands[i];
            sql += operand.parenthesized ? QLatin1Char('(') + Query(operand) + QLatin1Char(')')
                                         : Query(operand, topLevel && i == 0);
        }
    }
    // Select has already restored the outer grouping, so the columns of ORDER BY are written
    // without any_value. They find the output columns by name, which is one reason Select gives
    // wrapped columns their own name as an alias. The direction is appended as it stands, with its
    // own leading space.
    if (!q.orderBy.empty()) {
        QStringList items;
        for (const auto& item : q.orderBy)
            items << Expr(item.expr) + item.direction;
        sql += QStringLiteral(" ORDER BY ") + items.join(QStringLiteral(", "));
    }
    // Host variables are numbered in the order written: LIMIT off, n.
    QString limit;
    QString offset;
    // In LIMIT :a, :b the offset is written first, so it is translated first and a gets $1. The
    // text still comes out in PostgreSQL's order, as LIMIT $2 OFFSET $1. An offset written after
    // the limit is translated after it.
    if (q.offset && q.limit && q.offset->offset < q.limit->offset)
        offset = Expr(q.offset);
    if (q.limit)
        limit = QStringLiteral(" LIMIT ") + Expr(q.limit);
    if (q.offset && offset.isEmpty())
        offset = Expr(q.offset);
    return sql + limit + (offset.isEmpty() ? QString() : QStringLiteral(" OFFSET ") + offset);
}

QString TSqlEmitter::Select(const TSqlSelect& s, bool topLevel)
{
    QString sql = s.distinct ? QStringLiteral("SELECT DISTINCT ") : QStringLiteral("SELECT ");
    const TGroupContext outer = FGroup;
    // From here Column wraps columns that are not grouped. Without GROUP BY the pointer is null
    // and nothing is wrapped.
    FGroup = TGroupContext{s.groupBy.empty() ? nullptr : &s.groupBy, 0};
    QStringList items;
    for (const auto& item : s.items) {
        // Under GROUP BY a, a column b becomes a call of any_value, whose result column would be
        // named after the function. The alias b keeps the name a caller expects; an alias written
        // in the query goes first.
        QString text = Expr(item.expr);
        if (!item.alias.text.isEmpty())
            text += QStringLiteral(" AS ") + Identifier(item.alias.text, item.alias.quoted);
        else if (FGroup.groupBy && item.expr->kind == TSqlExpr::Column && text.startsWith(System("any_value")))
            text += QStringLiteral(" AS ") + Identifier(item.expr->path.back().text, item.expr->path.back().quoted);
        items << text;
    }
    sql += items.join(QStringLiteral(", "));
    // HAVING is translated here, while the grouping context is set, but written last. Its host
    // variables therefore get their numbers before those of FROM and WHERE, which does no harm, as
    // FParams records the same order.
    QString having;
    if (s.having)
        having = QStringLiteral(" HAVING ") + Expr(s.having);
    // Joins, WHERE and GROUP BY work on single rows before grouping, so their columns must be
    // written as they are.
    FGroup = TGroupContext{};
    // INTO of a statement's own query reads into host variables (plain) or
    // variables (block); a nested one only repeats the target and is dropped.
    if (FBlockMode && topLevel && !s.into.empty()) {
        QStringList targets;
        for (const auto& t : s.into)
            targets << Target(t);
        sql += QStringLiteral(" INTO STRICT ") + targets.join(QStringLiteral(", "));
    } else if (!topLevel) {
        for (const auto& t : s.into) {
            if (t->kind == TSqlExpr::HostVariable)
                HostVariable(*t, Use::Write);
        }
    }
    if (!s.from.empty()) {
        QStringList from;
        for (const auto& t : s.from)
            from << TableRef(*t);
        sql += QStringLiteral(" FROM ") + from.join(QStringLiteral(", "));
    }
    if (s.where)
        sql += QStringLiteral(" WHERE ") + Expr(s.where);
    if (!s.groupBy.empty()) {
        QStringList group;
        for (const auto& g : s.groupBy)
            group << Expr(g);
        sql += QStringLiteral(" GROUP BY ") + group.join(QStringLiteral(", "));
    }
    FGroup = outer;
    return sql + having;
}

QString TSqlEmitter::TableRef(const TSqlTableRef& t)
{
    switch (t.kind) {
    case TSqlTableRef::Table:
        return Path(t.name) + (t.alias.text.isEmpty() ? QString() : QLatin1Char(' ') + Identifier(t.alias.text, t.alias.quoted));
    case TSqlTableRef::Derived:
        // A derived table without an alias gets a generated one, _d1, _d2 and so on, counted from
        // 1 in each statement because Begin resets the counter.
        return QLatin1Char('(') + SubqueryText(*t.query) + QStringLiteral(") AS ")
               + (t.alias.text.isEmpty() ? QStringLiteral("_d%1").arg(++FDerived) : Identifier(t.alias.text, t.alias.quoted));
    case TSqlTableRef::Join: {
        QString sql = TableRef(*t.left) + QLatin1Char(' ') + t.joinType + QLatin1Char(' ');
        // Joins group from the left, so a join on the left side needs no parentheses. One on the
        // right keeps its meaning only with them: a JOIN (b JOIN c ON ...) ON ....
        sql += t.right->kind == TSqlTableRef::Join ? QLatin1Char('(') + TableRef(*t.right) + QLatin1Char(')')
                                                   : TableRef(*t.right);
        if (t.on)
            sql += QStringLiteral(" ON ") + Expr(t.on);
        if (!t.usingColumns.empty()) {
            QStringList columns;
            for (const auto& c : t.usingColumns)
                columns << Identifier(c.text, c.quoted);
            sql += QStringLiteral(" USING (") + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        return sql;
    }
    }
    return QString();
}

void TSqlEmitter::Sources(const TSqlTableRef& t, std::vector<TSqlSource>& sources)
{
    // Collects the tables from left to right as pairs of a lower-case table name and the text that
    // qualifies its columns: the alias if there is one, else the full path. A derived table that
    // may carry a record number enters with an empty table name, as no single table stands behind
    // it.
    if (t.kind == TSqlTableRef::Join) {
        Sources(*t.left, sources);
        Sources(*t.right, sources);
    } else if (t.kind == TSqlTableRef::Table) {
        const QString table = Path(t.name);
        sources.push_back({t.name.back().text.toLower(),
                           t.alias.text.isEmpty() ? table : Identifier(t.alias.text, t.alias.quoted)});
    } else if (BringsRecnum(t)) {
        sources.push_back({QString(), Identifier(t.alias.text, t.alias.quoted)});
    }
}

// Whether a source of a FROM may bring a record number: a table may, a
// derived table when its list does, a join when either side does. The
// columns of a set operation are no table's.
bool TSqlEmitter::BringsRecnum(const TSqlTableRef& t)
{
    // This and the overload for a select list call each other, one level of derived tables at a
    // time. SELECT * FROM (SELECT * FROM t) d brings the number, SELECT * FROM (SELECT a FROM t) d
    // does not.
    switch (t.kind) {
    case TSqlTableRef::Join:
        return BringsRecnum(*t.left) || BringsRecnum(*t.right);
    case TSqlTableRef::Table:
        return true;
    case TSqlTableRef::Derived:
        return t.query && t.query->select && BringsRecnum(*t.query->select);
    }
    return false;
}

// Whether a select list brings a record number: the record number itself,
// a column or an alias of its name, or a star over a source that brings
// one (a qualified star over the source of its name, any when none has it).
bool TSqlEmitter::BringsRecnum(const TSqlSelect& s)
{
    const auto isRecnum = [](const TSqlName& name) {
        return name.text.compare(QLatin1String(SqlNames::RecnumColumn), Qt::CaseInsensitive) == 0;
    };
    const auto starBrings = [&](const TSqlNamePath& path) {
        if (path.empty())
            return std::any_of(s.from.begin(), s.from.end(), [](const auto& t) { return BringsRecnum(*t); });
        // A qualified star whose source is not found counts as bringing the number, so the answer
        // errs towards yes.
        const TSqlTableRef* source = SourceNamed(s.from, path.back());
        return !source || BringsRecnum(*source);
    };
    return std::any_of(s.items.begin(), s.items.end(), [&](const TSqlSelectItem& item) {
        const TSqlExpr* e = item.expr.get();
        return isRecnum(item.alias)
            || (e
                && (e->kind == TSqlExpr::Recnum || (e->kind == TSqlExpr::Column && !e->path.empty() && isRecnum(e->path.back()))
                    || (e->kind == TSqlExpr::Star && starBrings(e->path))));
    });
}

// A nested query: its own grouping, none of the outer one.
QString TSqlEmitter::SubqueryText(const TSqlQuery& q)
{
    // Clearing the context matters for the parts Query writes outside Select, such as ORDER BY and
    // LIMIT: they would otherwise wrap columns by the outer query's GROUP BY. The outer context
    // comes back afterwards for the rest of its list.
    const TGroupContext outer = FGroup;
    FGroup = TGroupContext{};
    const QString sql = Query(q);
    FGroup = outer;
    return sql;
}

// ---- expressions

int TSqlEmitter::Precedence(const TSqlExpr& e)
{
    // A higher number binds tighter, and only the order of the numbers matters. They describe the
    // operator as it will be written in PostgreSQL, not as it was in the dialect, so a change in
    // Binary that writes another operator needs a matching change here.
    switch (e.kind) {
    case TSqlExpr::Binary:
        if (e.op == QLatin1String("OR"))
            return 10;
        if (e.op == QLatin1String("AND"))
            return 20;
        if (e.op == QLatin1String("+") || e.op == QLatin1String("-"))
            return 60; // a text "+" becomes || (50); Child() asks again
        if (e.op == QLatin1String("*") || e.op == QLatin1String("/") || e.op == QLatin1String("%"))
            return 70;
        if (e.op == QLatin1String("||"))
            return 50;
        // These tests are written as function calls, which need no parentheses around them
        // whatever the parent is.
        if (e.op == QLatin1String(".=") || e.op == QLatin1String(".=."))
            return 100;
        // A comparison with NULL is written as IS NULL or IS NOT NULL, which binds more loosely
        // than the other comparisons.
        return (e.op == QLatin1String("=") || e.op == QLatin1String("<>")) && (IsNull(e.args[0]) || IsNull(e.args[1]))
                   ? 35 : 40;
    case TSqlExpr::Unary:
        return e.op == QLatin1String("NOT") ? 30 : 80;
    case TSqlExpr::IsNull:
        return 35;
    case TSqlExpr::InList:
    case TSqlExpr::InQuery:
    case TSqlExpr::Like:
    case TSqlExpr::Between:
        return 45;
    default:
        return 100;
    }
}

QString TSqlEmitter::Child(const TSqlExprPtr& e, int parentPrecedence)
{
    // Parentheses are set when the child binds more loosely than its place demands. The correction
    // covers a text + written as ||: as the left side of a minus it has 50 against 60 and is
    // parenthesized, where the uncorrected 60 would have left it bare.
    int precedence = Precedence(*e);
    if (precedence == 60 && e->op == QLatin1String("+") && (IsText(e->args[0]) || IsText(e->args[1])))
        precedence = 50;
    const QString text = Expr(e);
    return precedence < parentPrecedence ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// Under a deterministic collation "a begins with b" is starts_with, which
// PostgreSQL estimates from the prefix (and may answer from an index);
// begins_with compares under the arguments' collation (csistring: regardless
// of case), where starts_with refuses a nondeterministic one.
QString TSqlEmitter::TextTest(const QString& op, const TSqlExprPtr& a, const TSqlExprPtr& b) const
{
    if (op == QLatin1String(".=."))
        return System("contains_text");
    QStringList columns;
    // Each side answers yes, no or not known yet. One plain no settles the matter for begins_with,
    // and then nothing more is asked about the columns. Only when no side says no and at least one
    // is unknown is the request raised; until it is answered, begins_with is used.
    const std::optional<bool> left = IsPlainText(a, columns), right = IsPlainText(b, columns);
    // A column not known yet decides: the kernel reads them and translates again.
    if (left.value_or(true) && right.value_or(true) && !(left && right))
        FResult->asksPlainTextColumns = true;
    if (!left.value_or(false) || !right.value_or(false))
        return System("begins_with");
    // The choice of starts_with holds only as long as these columns stay as they are, so their
    // names go into the result with it.
    FResult->plainTextColumns << columns;
    return QStringLiteral("starts_with");
}

// Text compared by its characters: a literal, a host variable (a parameter
// of the default collation), a local of a text type, a column the server
// holds as such wherever it has it (none while the columns are not read),
// whose name goes into columns.
std::optional<bool> TSqlEmitter::IsPlainText(const TSqlExprPtr& e, QStringList& columns) const
{
    switch (e->kind) {
    case TSqlExpr::String:
    case TSqlExpr::HostVariable:
        return true;
    case TSqlExpr::Paren:
        return IsPlainText(e->args[0], columns);
    case TSqlExpr::Column: {
        const QString& name = e->path.back().text;
        // A bare name may be a local, which is judged by its type, or a name from the registry,
        // which is never taken as plain text. Anything else is a column, known by its last name
        // alone without regard to its table, and an empty answer means its collation has not been
        // read yet.
        if (e->path.size() == 1) {
            if (!LocalType(name).isNull())
                return IsText(e);
            if (FRegistry.BareName(name))
                return false;
        }
        columns << name.toLower();
        return FRegistry.IsPlainTextColumn(name);
    }
    default:
        return false;
    }
}

bool TSqlEmitter::IsText(const TSqlExprPtr& e) const
{
    // Decides from the expression alone whether the dialect's + joins text. The types of table
    // columns and host variables are not known here, so a + b on two columns stays an addition,
    // while a + 'x' becomes ||. One text operand is enough, and it carries upwards through nested
    // + and parentheses.
    switch (e->kind) {
    case TSqlExpr::String:
        return true;
    case TSqlExpr::Binary:
        return e->op == QLatin1String("||") || (e->op == QLatin1String("+") && (IsText(e->args[0]) || IsText(e->args[1])));
    case TSqlExpr::Paren:
        return IsText(e->args[0]);
    case TSqlExpr::Function:
        return e->path.size() == 1 && ReturnsText(e->path[0].text);
    case TSqlExpr::Substring:
        return true;
    case TSqlExpr::Cast:
        return e->type.startsWith(QLatin1String("varchar")) || e->type == QLatin1String("text");
    case TSqlExpr::Column: {
        const QString type = e->path.size() == 1 ? LocalType(e->path[0].text) : QString();
        return type.startsWith(QLatin1String("varchar")) || type == QLatin1String("text");
    }
    default:
        return false;
    }
}

// The text comes without enclosing parentheses, so operands of an operator must go through Child
// and only self-contained places may call this directly. The expression must not be null; callers
// check the slots that may be empty.
QString TSqlEmitter::Expr(const TSqlExprPtr& e)
{
    switch (e->kind) {
    case TSqlExpr::Literal:
    case TSqlExpr::Keyword:
        return e->text;
    case TSqlExpr::String:
        return QuoteString(e->text);
    case TSqlExpr::HostVariable:
        return HostVariable(*e, Use::Read);
    case TSqlExpr::SystemVariable:
        return QStringLiteral("%1(%2)").arg(System("session_variable"), QuoteString(QStringLiteral("@@") + e->text.toLower()));
    case TSqlExpr::Recnum:
        return e->path.empty() ? QLatin1String(SqlNames::RecnumColumn)
                               : Path(e->path) + QLatin1Char('.') + QLatin1String(SqlNames::RecnumColumn);
    case TSqlExpr::Column:
        return Column(*e);
    case TSqlExpr::Star:
        return e->path.empty() ? QStringLiteral("*") : Path(e->path) + QStringLiteral(".*");
    case TSqlExpr::Function:
        return Function(*e);
    case TSqlExpr::Binary:
        return Binary(*e);
    case TSqlExpr::Unary:
        return e->op == QLatin1String("NOT") ? QStringLiteral("NOT ") + Child(e->args[0], 30)
                                             : e->op + Child(e->args[0], 80);
    // The operand is asked for one level above this operator's own 35, so an IS test inside
    // another gets parentheses. The 46 used for IN, BETWEEN and LIKE below works the same way
    // against their 45, and it also parenthesizes an AND inside a BETWEEN bound.
    case TSqlExpr::IsNull:
        return Child(e->args[0], 36) + (e->negated ? QStringLiteral(" IS NOT ") : QStringLiteral(" IS ")) + e->text;
    case TSqlExpr::InList: {
        QString sql = Child(e->args[0], 46) + (e->negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN ("));
        QStringList items;
        for (size_t i = 1; i < e->args.size(); ++i)
            items << Expr(e->args[i]);
        return sql + items.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    case TSqlExpr::InQuery: {
        const QString sql = Child(e->args[0], 46) + (e->negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN ("));
        return sql + SubqueryText(*e->query) + QLatin1Char(')');
    }
    case TSqlExpr::Between: {
        QString sql = Child(e->args[0], 46) + (e->negated ? QStringLiteral(" NOT BETWEEN ") : QStringLiteral(" BETWEEN "));
        sql += Child(e->args[1], 46) + QStringLiteral(" AND ");
        return sql + Child(e->args[2], 46);
    }
    case TSqlExpr::Like: {
        QString sql = Child(e->args[0], 46) + (e->negated ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE "));
        sql += Child(e->args[1], 46);
        return e->args.size() > 2 ? sql + QStringLiteral(" ESCAPE ") + Child(e->args[2], 46) : sql;
    }
    case TSqlExpr::Exists:
        return QStringLiteral("EXISTS (") + SubqueryText(*e->query) + QLatin1Char(')');
    case TSqlExpr::Subquery:
        return QLatin1Char('(') + SubqueryText(*e->query) + QLatin1Char(')');
    case TSqlExpr::Case: {
        QString sql = QStringLiteral("CASE");
        if (e->args[0])
            sql += QLatin1Char(' ') + Expr(e->args[0]);
        // Slot 0 is the operand, null for a CASE without one; then come WHEN and THEN in pairs and
        // ELSE last. Two pairs with ELSE make 6 slots, so pairsEnd is 5 and the loop runs for 1
        // and 3; without ELSE there are 5 slots and the same two rounds.
        const size_t pairsEnd = e->hasElse ? e->args.size() - 1 : e->args.size();
        for (size_t i = 1; i + 1 < pairsEnd; i += 2)
        {
            sql += QStringLiteral(" WHEN ") + Expr(e->args[i]);
            sql += QStringLiteral(" THEN ") + Expr(e->args[i + 1]);
        }
        if (e->hasElse)
            sql += QStringLiteral(" ELSE ") + Expr(e->args.back());
        return sql + QStringLiteral(" END");
    }
    case TSqlExpr::Cast: {
        QString sql = QStringLiteral("CAST(") + Expr(e->args[0]) + QStringLiteral(" AS ") + e->type + QLatin1Char(')');
        if (!e->collation.isEmpty()) {
            const QString collation = Collation(e->collation);
            if (collation.isEmpty())
                Fail(e->offset, QStringLiteral("neznámé řazení %1").arg(e->collation));
            sql += QStringLiteral(" COLLATE ") + collation;
        }
        return sql;
    }
    case TSqlExpr::Substring: {
        QString sql = QStringLiteral("substring(") + Expr(e->args[0]);
        if (e->args.size() > 1)
            sql += QStringLiteral(" FROM ") + Expr(e->args[1]);
        if (e->args.size() > 2)
            sql += QStringLiteral(" FOR ") + Expr(e->args[2]);
        return sql + QLatin1Char(')');
    }
    case TSqlExpr::Paren:
        return QLatin1Char('(') + Expr(e->args[0]) + QLatin1Char(')');
    }
    return QString();
}

QString TSqlEmitter::Binary(const TSqlExpr& e)
{
    const TSqlExprPtr& a = e.args[0];
    const TSqlExprPtr& b = e.args[1];
    // In PostgreSQL a comparison with = NULL is never true, so it is written as a null test of the
    // other side. If both sides are NULL, the right one is tested.
    if ((e.op == QLatin1String("=") || e.op == QLatin1String("<>")) && (IsNull(a) || IsNull(b))) {
        const TSqlExprPtr& value = IsNull(a) ? b : a;
        return Child(value, 36) + (e.op == QLatin1String("=") ? QStringLiteral(" IS NULL") : QStringLiteral(" IS NOT NULL"));
    }
    if (e.op == QLatin1String(".=") || e.op == QLatin1String(".=.")) {
        // The left side is translated into a variable first because C++ does not fix the order in
        // which arguments are evaluated, and host variables must be numbered from left to right.
        // The same holds for left below.
        const QString left = Expr(a);
        return QStringLiteral("%1(%2, %3)").arg(TextTest(e.op, a, b), left, Expr(b));
    }
    QString op = e.op;
    int precedence = Precedence(e);
    if (op == QLatin1String("+") && (IsText(a) || IsText(b))) {
        op = QStringLiteral("||");
        precedence = 50;
    }
    // Left-associative: an equal precedence on the right needs parentheses.
    const QString left = Child(a, precedence) + QLatin1Char(' ') + op + QLatin1Char(' ');
    // For a - (b - c) the right side has 60 against 61 and is parenthesized; for a - b - c the
    // left side has 60 against 60 and is not.
    return left + Child(b, precedence + 1);
}

QString TSqlEmitter::Path(const TSqlNamePath& path) const
{
    // Most names stand alone: no list to join.
    if (path.size() == 1)
        return Identifier(path[0].text, path[0].quoted);
    QStringList parts;
    for (const auto& p : path)
        parts << Identifier(p.text, p.quoted);
    return parts.join(QLatin1Char('.'));
}

bool TSqlEmitter::IsGrouped(const TSqlExpr& column) const
{
    // Needs a GROUP BY to be present; Column checks that before it asks. Grouping by an expression
    // does not make the columns inside it grouped, as only plain columns are compared.
    for (const auto& g : *FGroup.groupBy) {
        if (!g || g->kind != TSqlExpr::Column)
            continue;
        if (g->path.back().text.compare(column.path.back().text, Qt::CaseInsensitive) != 0)
            continue;
        // If either name is unqualified, the same last name is enough. Under GROUP BY t.a both a
        // and t.a are grouped, while u.a is not.
        if (g->path.size() == 1 || column.path.size() == 1 || Path(g->path) == Path(column.path))
            return true;
    }
    return false;
}

QString TSqlEmitter::Column(const TSqlExpr& e)
{
    // The order decides what a bare name means: a local variable first, then a name from the
    // registry, and a column last. A quoted name skips the first two and is a column.
    if (e.path.size() == 1 && !e.path[0].quoted) {
        const QString& name = e.path[0].text;
        if (!LocalType(name).isNull())
            return Identifier(name);
        if (const auto entry = FRegistry.BareName(name)) {
            switch (entry->kind) {
            case TSqlNameRegistry::TBareName::Constant:
                return entry->sql;
            case TSqlNameRegistry::TBareName::Function:
                return entry->sql + QStringLiteral("()");
            case TSqlNameRegistry::TBareName::SessionVariable:
                return QStringLiteral("CAST(%1(%2) AS %3)")
                    .arg(System("session_variable"), QuoteString(name.toLower()), entry->type);
            }
        }
    }
    // The dialect's sequence.nextval becomes a function call on the quoted path: app.seq.nextval
    // gives nextval('app.seq'). The path without its last part is the sequence.
    if (e.path.size() >= 2 && !e.path.back().quoted) {
        const QString last = e.path.back().text.toLower();
        if (last == QLatin1String("nextval") || last == QLatin1String("currval")) {
            TSqlNamePath sequence(e.path.begin(), e.path.end() - 1);
            return QStringLiteral("%1(%2)").arg(last, QuoteString(Path(sequence)));
        }
    }
    const QString column = Path(e.path);
    // PostgreSQL refuses a column that is neither grouped nor aggregated, so with GROUP BY a the
    // list a, b is written with any_value around b. Inside an aggregate the depth is above 0 and
    // the column stays bare.
    if (FGroup.groupBy && FGroup.aggregateDepth == 0 && !IsGrouped(e))
        return System("any_value") + QLatin1Char('(') + column + QLatin1Char(')');
    return column;
}

QString TSqlEmitter::Function(const TSqlExpr& e)
{
    QString name;
    // Only a bare unquoted name is looked up for another spelling; an empty answer keeps the name
    // as written. The parameters for omitted arguments are still looked up under the written name.
    if (e.path.size() == 1 && !e.path[0].quoted)
        name = FRegistry.FunctionName(e.path[0].text);
    if (name.isEmpty())
        name = Path(e.path);
    const bool aggregate = e.path.size() == 1 && IsAggregate(e.path[0].text);
    // A counter rather than a flag, so that leaving an inner aggregate does not end the outer one.
    // It must be raised before the arguments are translated and lowered after them, as Column
    // reads it in between.
    if (aggregate)
        ++FGroup.aggregateDepth;
    QString args;
    if (e.args.size() == 1 && e.args[0] && e.args[0]->kind == TSqlExpr::Star && e.args[0]->path.empty())
        args = QStringLiteral("(*)");
    else if (e.distinct) {
        QStringList items;
        for (const auto& a : e.args)
            items << Expr(a);
        args = QStringLiteral("(DISTINCT ") + items.join(QStringLiteral(", ")) + QLatin1Char(')');
    } else {
        args = Arguments(e.path, e.args, e.offset, Use::Read);
    }
    if (aggregate)
        --FGroup.aggregateDepth;
    return name + args;
}
