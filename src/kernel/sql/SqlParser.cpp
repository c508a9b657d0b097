/*
 * Reads SQL text by recursive descent and builds a tree of statements, queries and expressions
 * from it. The constructor splits the text into tokens once; after that the methods share one
 * position in that list, looking ahead with Peek and moving on with Take, Accept and Expect.
 * Statements reads a whole script and FilterExpression a lone condition, and both go down through
 * the statement, query and expression methods, which call one another for nested parts. Type names
 * are turned into PostgreSQL ones on the way. Input that does not fit ends in Fail, which does not
 * return to its caller.
 */
#include "kernel/sql/SqlParser.h"

#include "kernel/sql/SqlText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <string_view>

namespace {

// Limit for the nested calls that TDepth counts, so that deep input ends in an error message and
// not in a stack overflow. One level of parentheses in an expression costs three, for Expr, Unary
// and Primary: a number in 32 pairs reaches 99 and passes, one in 33 pairs would need 102 and
// fails.
constexpr int MaxDepth = 100;

// Words that end an expression or a table reference, so they are never
// taken for an alias or a column. Asked of every name the parser meets:
// the name is folded into a few bytes on the stack, not into a new string,
// and looked up in the sorted list.
bool IsReservedWord(const QString& name)
{
    // Kept in alphabetical order and lower case for the binary search below. A word added here can
    // no longer be an unquoted name or alias. BEGIN, CASE and CURSOR are not in the list, so they
    // still count as names wherever a method does not test for them first.
    static constexpr std::string_view words[] = {"and", "as", "asc", "between", "by", "cross", "desc", "distinct",
        "do", "else", "elseif", "end", "escape", "except", "for", "from", "full", "group", "having", "in", "index",
        "inner", "intersect", "into", "is", "join", "left", "like", "limit", "loop", "minus", "not", "offset", "on",
        "or", "order", "outer", "right", "select", "set", "then", "union", "using", "values", "when", "where"};
    // Binary search on an unsorted list would miss words silently, so a word added in the wrong
    // place stops the build.
    static_assert(std::is_sorted(std::begin(words), std::end(words)));
    // Length of `intersect`, the longest word in the list. It is both the size of the stack buffer
    // and the cut-off for longer names, so a longer reserved word needs a larger number here or it
    // would never match.
    constexpr qsizetype Longest = 9;
    if (name.size() > Longest)
        return false;
    char folded[Longest];
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c >= 0x80)
            return false; // every reserved word is plain ASCII
        // Only A to Z are folded; digits and underscores are copied as they are, so the result
        // does not depend on the locale.
        folded[i] = char(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
    }
    const std::string_view word(folded, size_t(name.size()));
    return std::binary_search(std::begin(words), std::end(words), word);
}

// What may follow a query that stands in parentheses of its own.
bool FollowsQuery(const TSqlToken& t)
{
    // QueryInParentheses asks this about the token after a closing parenthesis. A new set operator
    // or closing clause in Query has to be added here too, or a parenthesized query followed by it
    // would be taken for an expression.
    return t.Is(")") || t.IsWord("UNION") || t.IsWord("INTERSECT") || t.IsWord("EXCEPT") || t.IsWord("MINUS")
           || t.IsWord("ORDER") || t.IsWord("LIMIT");
}

} // namespace

// Guard that the recursive methods create on entry, so that the parser's shared counter follows
// the current nesting.
TSqlParser::TDepth::TDepth(TSqlParser& parser) : FParser(parser)
{
    if (++FParser.FDepth > MaxDepth) {
        // Taken back by hand before failing, because an object whose constructor does not finish
        // gets no destructor call and the counter would stay one too high.
        --FParser.FDepth;
        FParser.Fail(QStringLiteral("příliš hluboké vnoření"));
    }
}

// The parser keeps its own copy of the text next to the tokens, since token offsets point into it
// and Fail quotes from it. The token list is not changed after this, so references that Peek
// returns stay valid while the position moves.
TSqlParser::TSqlParser(const QString& text) : FText(text)
{
    FTokens = TSqlLexer(FText).Tokens();
}

// ---- tokens

const TSqlToken& TSqlParser::Peek(int ahead) const
{
    // Looking past the end gives the last token, so callers may look several tokens ahead without
    // checking the length. This relies on the list being non-empty and closed by an End token.
    const size_t i = FPos + size_t(ahead);
    return i < FTokens.size() ? FTokens[i] : FTokens.back();
}

// Returns a copy of the current token and moves on, but never past the last one. At the end of the
// text repeated calls return the same token, and Peek keeps reporting it.
TSqlToken TSqlParser::Take()
{
    const TSqlToken t = Peek();
    if (FPos + 1 < FTokens.size())
        ++FPos;
    return t;
}

// Takes the symbol if it is the current token and otherwise leaves the position alone, so a chain
// of Accept calls can try alternatives in turn.
bool TSqlParser::Accept(const char* symbol)
{
    if (!Peek().Is(symbol))
        return false;
    Take();
    return true;
}

bool TSqlParser::AcceptWord(const char* word)
{
    if (!Peek().IsWord(word))
        return false;
    Take();
    return true;
}

void TSqlParser::Expect(const char* symbol)
{
    if (!Accept(symbol))
        Fail(QStringLiteral("očekáváno „%1“").arg(QLatin1String(symbol)));
}

void TSqlParser::ExpectWord(const char* word)
{
    if (!AcceptWord(word))
        Fail(QStringLiteral("očekáváno %1").arg(QLatin1String(word)));
}

// Reports the error at the current token, not at the last one taken. Callers that have already
// passed the offending word step back first. Callers also rely on this not returning: several of
// them have no return value after it.
void TSqlParser::Fail(const QString& detail) const
{
    const TSqlToken& t = Peek();
    // Up to 20 characters from the start of the token are quoted, with runs of white space and
    // line breaks squeezed to single spaces so the message stays on one line. At the end there is
    // nothing to quote, so words stand in for it.
    QString near = t.kind == TSqlToken::End ? QStringLiteral("konec textu") : FText.mid(t.offset, 20);
    TSqlLexer::Fail(FText, t.offset, detail + QStringLiteral(" (u „%1“)").arg(near.simplified()));
}

bool TSqlParser::IsNameToken(const TSqlToken& t) const
{
    // Quoting lifts the reservation: `"order"` is a name, while a bare `order` is not.
    return t.kind == TSqlToken::QuotedName
           || (t.kind == TSqlToken::Identifier && !IsReservedWord(t.text));
}

TSqlName TSqlParser::Name()
{
    if (!IsNameToken(Peek()))
        Fail(QStringLiteral("očekáváno jméno"));
    const TSqlToken t = Take();
    return TSqlName{t.text, t.kind == TSqlToken::QuotedName};
}

TSqlNamePath TSqlParser::NamePath()
{
    TSqlNamePath path{Name()};
    // The dot is taken only when a name follows it. In `t.*` and `t.@` the path is just `t` and
    // the dot stays for NameOrCall, which tells the two forms apart.
    while (Peek().Is(".") && IsNameToken(Peek(1))) {
        Take();
        path.push_back(Name());
    }
    return path;
}

// Serves column lists of inserts, constraints and USING alike. At least one name is needed. A sort
// direction is read but not kept: `(a DESC, b)` gives `a` and `b`.
std::vector<TSqlName> TSqlParser::NameList()
{
    Expect("(");
    std::vector<TSqlName> names;
    do {
        names.push_back(Name());
        if (!AcceptWord("ASC"))
            AcceptWord("DESC");
    } while (Accept(","));
    Expect(")");
    return names;
}

TSqlExprPtr TSqlParser::Make(TSqlExpr::Kind kind, int offset) const
{
    auto e = std::make_shared<TSqlExpr>();
    e->kind = kind;
    e->offset = offset;
    return e;
}

// ---- statements

TSqlStatementList TSqlParser::Statements()
{
    // Stray and repeated semicolons make no statements, so empty text gives an empty list. The
    // last statement needs no semicolon, but two statements without one between them are an error.
    TSqlStatementList list;
    for (;;) {
        while (Accept(";")) {}
        if (Peek().kind == TSqlToken::End)
            return list;
        list.push_back(Statement());
        if (Peek().kind != TSqlToken::End && !Peek().Is(";"))
            Fail(QStringLiteral("očekáván konec příkazu"));
    }
}

// The condition must use up the whole text. Without the check for the end, `a = 1 b = 2` would
// pass as `a = 1` and the rest would be lost. Empty text fails too, because Primary finds no
// operand.
TSqlExprPtr TSqlParser::FilterExpression()
{
    TSqlExprPtr e = Expr();
    if (Peek().kind != TSqlToken::End)
        Fail(QStringLiteral("očekáván konec výrazu"));
    return e;
}

// Reads the body of a block, branch or loop up to one of the given words and leaves that word for
// the caller, which needs it to tell ELSEIF, ELSE and END apart. The list may be empty.
TSqlStatementList TSqlParser::StatementsUntil(std::initializer_list<const char*> ends)
{
    TSqlStatementList list;
    for (;;) {
        while (Accept(";")) {}
        // Tested before a statement is read, since Statement would report END or ELSE as an error.
        for (const char* end : ends) {
            if (Peek().IsWord(end))
                return list;
        }
        if (Peek().kind == TSqlToken::End)
            Fail(QStringLiteral("neočekávaný konec textu, chybí END"));
        list.push_back(Statement());
        // The closing word may stand directly after the last statement, without a semicolon: `IF a
        // THEN LEAVE x END IF` is accepted.
        bool atEnd = Peek().Is(";");
        for (const char* end : ends)
            atEnd = atEnd || Peek().IsWord(end);
        if (!atEnd)
            Fail(QStringLiteral("očekáván konec příkazu"));
    }
}

// Chooses the method from the first word. Loop, While and For expect their keyword to be taken
// already, because a label may stand before it; the other statement methods take their own first
// word and use its offset. Whoever adds a statement has to keep to one of the two ways.
TSqlStatementPtr TSqlParser::Statement()
{
    TDepth depth(*this);
    const TSqlToken& t = Peek();
    // The label is looked for first, since otherwise its name would be read as the word of an
    // unknown statement.
    if (t.kind == TSqlToken::Identifier && Peek(1).Is("::")) {
        const QString label = Take().text;
        Take();
        if (AcceptWord("LOOP"))
            return Loop(label);
        if (AcceptWord("WHILE"))
            return While(label);
        if (AcceptWord("FOR"))
            return For(label);
        if (Peek().IsWord("BEGIN")) {
            auto s = BlockStatement();
            s->label = label;
            return s;
        }
        Fail(QStringLiteral("za návěštím očekáváno LOOP, WHILE, FOR nebo BEGIN"));
    }
    // Covers a query that begins with parentheses as well, which is why it comes before the check
    // that the statement starts with a word.
    if (StartsQuery()) {
        auto s = std::make_shared<TSqlStatement>();
        s->kind = TSqlStatement::Query;
        s->offset = t.offset;
        s->query = Query();
        return s;
    }
    if (t.kind != TSqlToken::Identifier)
        Fail(QStringLiteral("očekáván příkaz"));
    const QString word = t.text.toUpper();
    if (word == QLatin1String("BEGIN"))
        return BlockStatement();
    if (word == QLatin1String("INSERT"))
        return Insert();
    if (word == QLatin1String("UPDATE"))
        return Update();
    if (word == QLatin1String("DELETE"))
        return Delete();
    if (word == QLatin1String("SET"))
        return Set();
    if (word == QLatin1String("CALL"))
        return Call();
    if (word == QLatin1String("CREATE"))
        return Create();
    if (word == QLatin1String("DROP"))
        return Drop();
    if (word == QLatin1String("GRANT"))
        return Grant();
    if (word == QLatin1String("DECLARE"))
        return Declare();
    if (word == QLatin1String("IF"))
        return If();
    if (word == QLatin1String("FETCH"))
        return Fetch();
    auto s = std::make_shared<TSqlStatement>();
    s->offset = t.offset;
    // From here on the keyword is taken, as While, Loop and For require. For the words handled
    // below, the offset was stored before this step and so points at the keyword.
    Take();
    if (word == QLatin1String("WHILE"))
        return While(QString());
    if (word == QLatin1String("LOOP"))
        return Loop(QString());
    if (word == QLatin1String("FOR"))
        return For(QString());
    if (word == QLatin1String("LEAVE")) {
        s->kind = TSqlStatement::Leave;
        s->label = Name().text;
    } else if (word == QLatin1String("RETURN")) {
        s->kind = TSqlStatement::Return;
        // A function's RETURN gives its value.
        if (!Peek().Is(";") && !Peek().IsWord("END") && Peek().kind != TSqlToken::End)
            s->expr = Expr();
    } else if (word == QLatin1String("OPEN") || word == QLatin1String("CLOSE")) {
        s->kind = word == QLatin1String("OPEN") ? TSqlStatement::Open : TSqlStatement::Close;
        s->name = {Name()};
    } else {
        // Back to the unknown word, so that the message quotes it and not what follows. The step
        // is possible because Take did move: a word is never the last token.
        FPos--;
        Fail(QStringLiteral("neznámý příkaz"));
    }
    return s;
}

// Both ATOMIC and NOT ATOMIC are accepted and neither is recorded, so the tree is the same with or
// without them. The caller sets the label, if there is one.
TSqlStatementPtr TSqlParser::BlockStatement()
{
    auto s = std::make_shared<TSqlStatement>();
    s->kind = TSqlStatement::Block;
    s->offset = Take().offset;
    if (!AcceptWord("ATOMIC")) {
        if (AcceptWord("NOT"))
            ExpectWord("ATOMIC");
    }
    s->body = StatementsUntil({"END"});
    ExpectWord("END");
    return s;
}

// Three statements share this word: a condition handler, a cursor and a list of variables. The
// handler is recognized by the word after DECLARE, the cursor by the word after its name; what
// remains is variables.
TSqlStatementPtr TSqlParser::Declare()
{
    auto s = std::make_shared<TSqlStatement>();
    s->offset = Take().offset;
    if (Peek().IsWord("CONTINUE") || Peek().IsWord("EXIT") || Peek().IsWord("UNDO")) {
        s->kind = TSqlStatement::DeclareHandler;
        s->handler = std::make_shared<TSqlHandler>();
        // EXIT and UNDO give the same value here; only CONTINUE clears it.
        s->handler->exit = !Take().IsWord("CONTINUE");
        ExpectWord("HANDLER");
        ExpectWord("FOR");
        // One handler can serve several conditions, which are collected in it: `SQLSTATE '23505',
        // NOT FOUND` gives one state and sets notFound.
        do {
            if (AcceptWord("SQLSTATE")) {
                AcceptWord("VALUE");
                if (Peek().kind != TSqlToken::String || Peek().text.size() != 5)
                    Fail(QStringLiteral("očekáván pětimístný SQLSTATE"));
                s->handler->sqlStates << Take().text.toUpper();
            } else if (AcceptWord("NOT")) {
                ExpectWord("FOUND");
                s->handler->notFound = true;
            } else if (AcceptWord("SQLEXCEPTION")) {
                s->handler->sqlException = true;
            } else {
                Fail(QStringLiteral("očekávána podmínka obsluhy"));
            }
        } while (Accept(","));
        // A single statement, which may be a BEGIN block when the handler has more to do.
        s->handler->body = {Statement()};
        return s;
    }
    s->name = {Name()};
    // The first three words are taken when they match, while CURSOR is only looked at, so the
    // ExpectWord below finds it in both cases.
    if (AcceptWord("INSENSITIVE") || AcceptWord("SENSITIVE") || AcceptWord("SCROLL") || Peek().IsWord("CURSOR")) {
        ExpectWord("CURSOR");
        s->kind = TSqlStatement::DeclareCursor;
        ExpectWord("FOR");
        s->query = Query();
        // The query stops before this FOR because it is a reserved word and cannot become an
        // alias. READ ONLY and UPDATE are checked but not kept.
        if (AcceptWord("FOR")) {
            if (AcceptWord("READ"))
                ExpectWord("ONLY");
            else
                ExpectWord("UPDATE");
        }
        return s;
    }
    s->kind = TSqlStatement::DeclareVariable;
    // `DECLARE a, b INTEGER DEFAULT 0` gives the columns `a` and `b` with one type, `integer`, and
    // one default expression for both. The name field holds just the first of them.
    s->columns = {s->name[0]};
    while (Accept(","))
        s->columns.push_back(Name());
    s->objectKind = Type();
    if (AcceptWord("DEFAULT"))
        s->expr = Expr();
    return s;
}

TSqlStatementPtr TSqlParser::If()
{
    auto s = std::make_shared<TSqlStatement>();
    s->kind = TSqlStatement::If;
    s->offset = Take().offset;
    // Each pass adds one pair of condition and body, in the order in which they are written.
    // StatementsUntil stops before ELSEIF, and taking that word starts the next pass.
    do {
        TSqlExprPtr condition = Expr();
        ExpectWord("THEN");
        s->branches.emplace_back(condition, StatementsUntil({"ELSEIF", "ELSE", "END"}));
    } while (AcceptWord("ELSEIF"));
    if (AcceptWord("ELSE")) {
        // Tells an empty ELSE from a missing one, as the body list is empty in both cases.
        s->hasElse = true;
        s->elseBody = StatementsUntil({"END"});
    }
    ExpectWord("END");
    ExpectWord("IF");
    return s;
}

// Accepts `WHILE c DO ... END WHILE` and `WHILE c LOOP ... END LOOP`. The word that opened the
// body decides which one must close it, so the two cannot be mixed.
TSqlStatementPtr TSqlParser::While(const QString& label)
{
    auto s = std::make_shared<TSqlStatement>();
    s->kind = TSqlStatement::While;
    s->offset = Peek().offset;
    s->label = label;
    s->expr = Expr();
    const bool loop = AcceptWord("LOOP");
    if (!loop)
        ExpectWord("DO");
    s->body = StatementsUntil({"END"});
    ExpectWord("END");
    if (loop)
        ExpectWord("LOOP");
    else
        ExpectWord("WHILE");
    // A label may be repeated after the end of the loop. It has to be taken here, or the caller
    // would miss the semicolon it expects next.
    if (IsNameToken(Peek()))
        Take();
    return s;
}

TSqlStatementPtr TSqlParser::Loop(const QString& label)
{
    auto s = std::make_shared<TSqlStatement>();
    s->kind = TSqlStatement::Loop;
    s->offset = Peek().offset;
    s->label = label;
    s->body = StatementsUntil({"END"});
    ExpectWord("END");
    ExpectWord("LOOP");
    if (IsNameToken(Peek()))
        Take();
    return s;
}

// Two forms are read: `FOR r AS SELECT ... DO`, and `FOR r AS c SENSITIVE CURSOR FOR SELECT ...
// DO`, where the cursor's name and the sensitivity may each be left out. Without a name the cursor
// field stays empty.
TSqlStatementPtr TSqlParser::For(const QString& label)
{
    auto s = std::make_shared<TSqlStatement>();
    s->kind = TSqlStatement::For;
    s->offset = Peek().offset;
    s->label = label;
    s->name = {Name()};
    ExpectWord("AS");
    if (!StartsQuery()) {
        // Looks at two words, so a cursor may itself be called `sensitive` when a further
        // sensitivity word stands before CURSOR. The same test then skips the word, which is not
        // kept.
        const auto sensitivity = [this]() {
            return (Peek().IsWord("INSENSITIVE") || Peek().IsWord("SENSITIVE")) && Peek(1).IsWord("CURSOR");
        };
        if (IsNameToken(Peek()) && !Peek().IsWord("CURSOR") && !sensitivity())
            s->cursor = Name();
        if (sensitivity())
            Take();
        ExpectWord("CURSOR");
        ExpectWord("FOR");
    }
    s->query = Query();
    ExpectWord("DO");
    s->body = StatementsUntil({"END"});
    ExpectWord("END");
    ExpectWord("FOR");
    if (IsNameToken(Peek()))
        Take();
    return s;
}

TSqlStatementPtr TSqlParser::Fetch()
{
    auto s = std::make_shared<TSqlStatement>();
    s->kind = TSqlStatement::Fetch;
    s->offset = Take().offset;
    AcceptWord("NEXT");
    AcceptWord("FROM");
    s->name = {Name()};
    ExpectWord("INTO");
    do {
        // Primary reads one operand without operators, which is enough for a variable. The targets
        // keep their written order.
        s->args.push_back(Primary());
    } while (Accept(","));
    return s;
}

TSqlStatementPtr TSqlParser::Insert()
{
    auto s = std::make_shared<TSqlStatement>();
    s->kind = TSqlStatement::Insert;
    s->offset = Take().offset;
    ExpectWord("INTO");
    s->name = NamePath();
    // A parenthesis opens either the column list or the query that supplies the rows; the token
    // after it decides. Without a list, columns stays empty.
    if (Peek().Is("(") && !(Peek(1).IsWord("SELECT")))
        s->columns = NameList();
    if (AcceptWord("VALUES")) {
        // One entry in rows for each parenthesized group, so `VALUES (1, 2), (3, 4)` gives two
        // rows of two expressions. Their number is not compared with the column list here.
        do {
            Expect("(");
            s->rows.push_back(ExprList());
            Expect(")");
        } while (Accept(","));
    } else if (StartsQuery()) {
        s->query = Query();
    } else {
        Fail(QStringLiteral("očekáváno VALUES nebo SELECT"));
    }
    return s;
}

TSqlStatementPtr TSqlParser::Update()
{
    auto s = std::make_shared<TSqlStatement>();
    s->kind = TSqlStatement::Update;
    s->offset = Take().offset;
    // Without a table the row is the one a cursor stands on: WHERE CURRENT OF.
    if (!Peek().IsWord("SET")) {
        s->name = NamePath();
        if (!Peek().IsWord("SET"))
            OptionalAlias(s->alias);
    }
    ExpectWord("SET");
    do {
        // The path is read separately and not as an expression, since otherwise the `=` after it
        // would be taken for a comparison. Only its last part is kept: `SET t.a = 1` stores `a`.
        // Columns and values stay in step, one of each per pass.
        const TSqlNamePath column = NamePath();
        s->columns.push_back(column.back());
        Expect("=");
        s->values.push_back(Expr());
    } while (Accept(","));
    Where(*s);
    return s;
}

TSqlStatementPtr TSqlParser::Delete()
{
    auto s = std::make_shared<TSqlStatement>();
    s->kind = TSqlStatement::Delete;
    s->offset = Take().offset;
    AcceptWord("FROM");
    // WHERE directly after DELETE means that the table is left out and a cursor gives the row.
    // Where checks afterwards that there is one.
    if (!Peek().IsWord("WHERE")) {
        s->name = NamePath();
        if (!Peek().IsWord("WHERE"))
            OptionalAlias(s->alias);
    }
    Where(*s);
    return s;
}

// WHERE with a condition, or WHERE CURRENT OF a block's cursor. A statement
// without its table needs the cursor.
void TSqlParser::Where(TSqlStatement& s)
{
    if (AcceptWord("WHERE")) {
        // Both words are needed, so a column called `current` can still begin an ordinary
        // condition.
        if (Peek().IsWord("CURRENT") && Peek(1).IsWord("OF")) {
            Take();
            Take();
            s.cursor = Name();
        } else {
            s.expr = Expr();
        }
    }
    // Also catches a statement with neither table nor WHERE. With a table, a missing WHERE is
    // allowed and leaves both the condition and the cursor empty.
    if (s.name.empty() && s.cursor.text.isEmpty())
        Fail(QStringLiteral("bez jména tabulky je přípustné jen WHERE CURRENT OF kurzor"));
}

// The target is a host variable, a system variable or a name path. It is built here and not with
// Expr, which would take the `=` for a comparison.
TSqlStatementPtr TSqlParser::Set()
{
    auto s = std::make_shared<TSqlStatement>();
    s->kind = TSqlStatement::Set;
    s->offset = Take().offset;
    const TSqlToken& t = Peek();
    if (t.kind == TSqlToken::HostVariable || t.kind == TSqlToken::SystemVariable) {
        s->target = Make(t.kind == TSqlToken::HostVariable ? TSqlExpr::HostVariable : TSqlExpr::SystemVariable,
                         t.offset);
        s->target->text = t.text;
        s->target->mark = t.mark;
        Take();
    } else {
        s->target = Make(TSqlExpr::Column, t.offset);
        s->target->path = NamePath();
    }
    Expect("=");
    // SET x = CALL f(...): the routine's value.
    if (Peek().IsWord("CALL")) {
        // The result is a Call statement and not a Set: it receives the target, and its offset
        // moves back to SET so that it covers the whole statement. A detached call is refused
        // because it gives no value to store.
        auto call = Call();
        if (call->detached)
            Fail(QStringLiteral("CALL DETACHED nevrací hodnotu"));
        call->target = s->target;
        call->offset = s->offset;
        return call;
    }
    s->expr = Expr();
    return s;
}

TSqlStatementPtr TSqlParser::Call()
{
    auto s = std::make_shared<TSqlStatement>();
    s->kind = TSqlStatement::Call;
    s->offset = Take().offset;
    s->detached = AcceptWord("DETACHED");
    s->name = NamePath();
    if (Accept("(")) {
        // Empty parentheses are handled before ExprList, which would report one omitted argument
        // for them. `CALL f()` has no arguments, `CALL f(1,,3)` has three with a null pointer in
        // the middle.
        if (!Accept(")")) {
            s->args = ExprList(true);
            Expect(")");
        }
    }
    return s;
}

TSqlStatementPtr TSqlParser::Create()
{
    auto s = std::make_shared<TSqlStatement>();
    s->offset = Take().offset;
    // IF NOT EXISTS is accepted here for any kind of object; tables and sequences also take it
    // after their keyword. It is kept in ifExists, the same field that DROP uses for IF EXISTS.
    if (AcceptWord("IF")) {
        ExpectWord("NOT");
        ExpectWord("EXISTS");
        s->ifExists = true;
    }
    if (AcceptWord("TEMPORARY")) {
        ExpectWord("TABLE");
        s->temporary = true;
        return CreateTable(s);
    }
    if (AcceptWord("TABLE"))
        return CreateTable(s);
    if (AcceptWord("SEQUENCE"))
        return CreateSequence(s);
    if (AcceptWord("PROCEDURE"))
        return CreateProcedure(s, false);
    if (AcceptWord("FUNCTION"))
        return CreateProcedure(s, true);
    if (AcceptWord("FRONT_OBJECT"))
        return CreateFrontObject(s);
    Fail(QStringLiteral("podporováno je jen CREATE TABLE, SEQUENCE, PROCEDURE, FUNCTION a FRONT_OBJECT"));
}

// CREATE PROCEDURE name [([IN|OUT|INOUT] name type, ...)] [;] [BEGIN ... END]:
// without a body the procedure does nothing until it is given one.
// CREATE FUNCTION name (...) RETURNS type [;] BEGIN ... END: the same with
// the type of the value that its RETURN gives (kept as objectKind).
TSqlStatementPtr TSqlParser::CreateProcedure(TSqlStatementPtr s, bool function)
{
    s->kind = TSqlStatement::CreateProcedure;
    s->name = NamePath();
    // The second Accept takes the closing parenthesis of an empty list, so `()` and no parentheses
    // at all both give no parameters.
    if (Accept("(") && !Accept(")")) {
        do {
            TSqlColumnDef parameter;
            // The mode of a parameter that names none.
            parameter.mode = QStringLiteral("IN");
            for (const char* mode : {"IN", "OUT", "INOUT"}) {
                if (AcceptWord(mode))
                    parameter.mode = QLatin1String(mode);
            }
            parameter.name = Name();
            parameter.type = Type();
            s->columnDefs.push_back(parameter);
        } while (Accept(","));
        Expect(")");
    }
    if (function) {
        ExpectWord("RETURNS");
        s->objectKind = Type();
    }
    // A semicolon belongs to the header only when BEGIN comes right after it. Any other one is
    // left to end the statement, which then has an empty body.
    if (Peek().Is(";") && Peek(1).IsWord("BEGIN"))
        Take();
    if (Peek().IsWord("BEGIN"))
        s->body = {BlockStatement()};
    return s;
}

// CREATE FRONT_OBJECT name IN category [AS definition]: an object of the
// client programs (a program source, a menu...) kept in the catalogue.
TSqlStatementPtr TSqlParser::CreateFrontObject(TSqlStatementPtr s)
{
    s->kind = TSqlStatement::CreateFrontObject;
    s->name = {Name()};
    ExpectWord("IN");
    // There are always two arguments, category and definition; the second is a null pointer when
    // AS is missing, so readers of the tree must test it.
    s->args = {Expr(), nullptr};
    if (AcceptWord("AS"))
        s->args[1] = Expr();
    return s;
}

TSqlStatementPtr TSqlParser::CreateTable(TSqlStatementPtr s)
{
    s->kind = TSqlStatement::CreateTable;
    if (AcceptWord("IF")) {
        ExpectWord("NOT");
        ExpectWord("EXISTS");
        s->ifExists = true;
    }
    s->name = NamePath();
    Expect("(");
    do {
        // An item that begins with one of these words is a constraint of the table, anything else
        // is a column. A new kind of constraint has to be listed here as well as in
        // TableConstraint.
        static const char* const constraintStarts[] = {"CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN", "CHECK", "INDEX"};
        bool constraint = false;
        for (const char* w : constraintStarts)
            constraint = constraint || Peek().IsWord(w);
        if (constraint)
            s->constraints.push_back(TableConstraint());
        else
            s->columnDefs.push_back(ColumnDef());
    } while (Accept(","));
    Expect(")");
    return s;
}

TSqlColumnDef TSqlParser::ColumnDef()
{
    TSqlColumnDef column;
    column.name = Name();
    column.type = Type();
    // Column options may come in any order. The first token that is not an option ends the column
    // and is left for CreateTable, which expects a comma or the closing parenthesis.
    for (;;) {
        if (AcceptWord("NOT")) {
            ExpectWord("NULL");
            column.constraints << QStringLiteral("NOT NULL");
        } else if (AcceptWord("NULL")) {
        } else if (AcceptWord("DEFAULT")) {
            // One operand with an optional sign, such as `-1` or `f(2)`. A longer expression has
            // to stand in parentheses, because an operator after the operand is not a column
            // option.
            column.defaultValue = Unary();
        } else if (AcceptWord("PRIMARY")) {
            ExpectWord("KEY");
            column.constraints << QStringLiteral("PRIMARY KEY");
        } else if (AcceptWord("UNIQUE")) {
            column.constraints << QStringLiteral("UNIQUE");
        } else if (AcceptWord("COLLATE")) {
            column.collation = Name().text;
        } else if (AcceptWord("IGNORE_CASE")) {
            // The platform's case-insensitive text: the Czech collation that ignores case.
            column.collation = QStringLiteral("csistring");
        } else {
            return column;
        }
    }
}

TSqlTableConstraint TSqlParser::TableConstraint()
{
    TSqlTableConstraint c;
    if (AcceptWord("CONSTRAINT"))
        c.name = Name();
    if (AcceptWord("PRIMARY")) {
        ExpectWord("KEY");
        c.kind = QStringLiteral("PRIMARY KEY");
        c.columns = NameList();
    } else if (AcceptWord("UNIQUE")) {
        c.kind = QStringLiteral("UNIQUE");
        c.columns = NameList();
    } else if (AcceptWord("INDEX")) {
        c.kind = QStringLiteral("INDEX");
        c.columns = NameList();
    } else if (AcceptWord("FOREIGN")) {
        ExpectWord("KEY");
        c.kind = QStringLiteral("FOREIGN KEY");
        c.columns = NameList();
        ExpectWord("REFERENCES");
        c.references = NamePath();
        if (Peek().Is("("))
            c.referencedColumns = NameList();
        while (AcceptWord("ON")) {
            // The text is chosen by looking ahead, and the word is taken and checked just below,
            // so anything but DELETE or UPDATE fails there. Each part starts with a space so that
            // they can be joined: `ON DELETE CASCADE ON UPDATE SET NULL` becomes ` ON DELETE
            // CASCADE ON UPDATE SET NULL`.
            QString action = Peek().IsWord("DELETE") ? QStringLiteral(" ON DELETE") : QStringLiteral(" ON UPDATE");
            if (!AcceptWord("DELETE"))
                ExpectWord("UPDATE");
            if (AcceptWord("CASCADE"))
                action += QStringLiteral(" CASCADE");
            else if (AcceptWord("RESTRICT"))
                action += QStringLiteral(" RESTRICT");
            else if (AcceptWord("SET")) {
                ExpectWord("NULL");
                action += QStringLiteral(" SET NULL");
            } else {
                ExpectWord("NO");
                ExpectWord("ACTION");
                action += QStringLiteral(" NO ACTION");
            }
            c.actions += action;
        }
    } else if (AcceptWord("CHECK")) {
        c.kind = QStringLiteral("CHECK");
        Expect("(");
        c.check = Expr();
        Expect(")");
    } else {
        Fail(QStringLiteral("očekáváno PRIMARY KEY, UNIQUE, INDEX, FOREIGN KEY nebo CHECK"));
    }
    // The platform marks whether an index takes nulls; PostgreSQL decides by kind.
    if (AcceptWord("NOT"))
        ExpectWord("NULL");
    else
        AcceptWord("NULL");
    return c;
}

TSqlStatementPtr TSqlParser::CreateSequence(TSqlStatementPtr s)
{
    s->kind = TSqlStatement::CreateSequence;
    if (AcceptWord("IF")) {
        ExpectWord("NOT");
        ExpectWord("EXISTS");
        s->ifExists = true;
    }
    s->name = NamePath();
    // The sign is a token of its own and is joined to the digits again. The number stays text, so
    // its range is not checked here.
    auto number = [this]() {
        const bool minus = Accept("-");
        if (Peek().kind != TSqlToken::Number)
            Fail(QStringLiteral("očekáváno číslo"));
        return (minus ? QStringLiteral("-") : QString()) + Take().text;
    };
    // Options are rewritten to one spelling, whichever was used: `START 5` becomes `START WITH 5`,
    // and NOCYCLE and NO CYCLE both give `NO CYCLE`. The first word that is not an option ends the
    // statement.
    for (;;) {
        if (AcceptWord("START")) {
            AcceptWord("WITH");
            s->options << QStringLiteral("START WITH ") + number();
        } else if (AcceptWord("INCREMENT")) {
            AcceptWord("BY");
            s->options << QStringLiteral("INCREMENT BY ") + number();
        } else if (AcceptWord("MAXVALUE")) {
            s->options << QStringLiteral("MAXVALUE ") + number();
        } else if (AcceptWord("MINVALUE")) {
            s->options << QStringLiteral("MINVALUE ") + number();
        } else if (AcceptWord("CACHE")) {
            s->options << QStringLiteral("CACHE ") + number();
        } else if (AcceptWord("NOMAXVALUE")) {
            s->options << QStringLiteral("NO MAXVALUE");
        } else if (AcceptWord("NOMINVALUE")) {
            s->options << QStringLiteral("NO MINVALUE");
        } else if (AcceptWord("NOCYCLE")) {
            s->options << QStringLiteral("NO CYCLE");
        } else if (AcceptWord("CYCLE")) {
            s->options << QStringLiteral("CYCLE");
        } else if (AcceptWord("NO")) {
            if (AcceptWord("MAXVALUE"))
                s->options << QStringLiteral("NO MAXVALUE");
            else if (AcceptWord("MINVALUE"))
                s->options << QStringLiteral("NO MINVALUE");
            else if (AcceptWord("CYCLE"))
                s->options << QStringLiteral("NO CYCLE");
            else
                Fail(QStringLiteral("očekáváno MAXVALUE, MINVALUE nebo CYCLE"));
        } else if (AcceptWord("NOCACHE") || AcceptWord("ORDER") || AcceptWord("NOORDER")) {
            // Sequences are always ordered and cached per session here.
        } else {
            return s;
        }
    }
}

TSqlStatementPtr TSqlParser::Drop()
{
    auto s = std::make_shared<TSqlStatement>();
    s->kind = TSqlStatement::Drop;
    s->offset = Take().offset;
    // Called both before and after the kind of object, so `DROP IF EXISTS TABLE t` and `DROP TABLE
    // IF EXISTS t` give the same result.
    auto ifExists = [this, &s]() {
        if (AcceptWord("IF")) {
            ExpectWord("EXISTS");
            s->ifExists = true;
        }
    };
    ifExists();
    // DROP [IF EXISTS] FRONT_OBJECT name IN category: a client program's object.
    if (AcceptWord("FRONT_OBJECT")) {
        s->objectKind = QStringLiteral("FRONT_OBJECT");
        s->name = {Name()};
        ExpectWord("IN");
        s->args = {Expr()};
        return s;
    }
    static const char* const kinds[] = {"TABLE", "SCHEMA", "SEQUENCE", "VIEW", "PROCEDURE", "FUNCTION", "INDEX"};
    for (const char* k : kinds) {
        if (AcceptWord(k))
            s->objectKind = QLatin1String(k);
    }
    if (s->objectKind.isEmpty())
        Fail(QStringLiteral("očekáván druh objektu"));
    ifExists();
    s->name = NamePath();
    return s;
}

TSqlStatementPtr TSqlParser::Grant()
{
    auto s = std::make_shared<TSqlStatement>();
    s->kind = TSqlStatement::Grant;
    s->offset = Take().offset;
    static const char* const privileges[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "EXECUTE", "REFERENCES", "ALL"};
    do {
        bool known = false;
        for (const char* p : privileges) {
            // The flag limits each pass to one privilege; the next one needs a comma before it.
            if (!known && AcceptWord(p)) {
                s->options << QLatin1String(p);
                known = true;
            }
        }
        if (!known)
            Fail(QStringLiteral("očekáváno právo"));
        if (s->options.last() == QLatin1String("ALL"))
            AcceptWord("PRIVILEGES");
    } while (Accept(","));
    ExpectWord("ON");
    // TABLE is optional and leaves objectKind empty, so an empty kind stands for a table.
    if (!AcceptWord("TABLE") && AcceptWord("PROCEDURE"))
        s->objectKind = QStringLiteral("PROCEDURE");
    s->name = NamePath();
    ExpectWord("TO");
    do {
        // The grantees are kept in columns, in the written order.
        s->columns.push_back(Name());
    } while (Accept(","));
    return s;
}

// ---- queries

bool TSqlParser::StartsQuery() const
{
    // Any number of opening parentheses is skipped, and nothing is taken. This is enough where an
    // expression cannot stand; where one can, QueryInParentheses makes the finer choice.
    int i = 0;
    while (Peek(i).Is("("))
        ++i;
    return Peek(i).IsWord("SELECT");
}

// Whether the parenthesis at the current token holds a query. Parentheses
// right inside it may belong to the query, `((SELECT ...) UNION (...))`, or
// to an expression whose first operand is a sub-select, `((SELECT ...) = 1)`:
// a query only when each of them closes before what may follow a query.
bool TSqlParser::QueryInParentheses() const
{
    int open = 1;
    while (Peek(open).Is("("))
        ++open;
    if (!Peek(open).IsWord("SELECT"))
        return false;
    // In `((SELECT 1) UNION (SELECT 2))` this starts at 1; the first `)` brings it to 0, UNION
    // follows, and the answer is yes. In `((SELECT 1) = 1)` the same parenthesis is followed by
    // `=`, and the answer is no. For `(SELECT 1)` it is 0 at once and the loop does not run.
    int depth = open - 1; // inner parentheses before SELECT still open
    int lowest = depth;
    for (int i = open; depth > 0 && Peek(i).kind != TSqlToken::End; ++i) {
        if (Peek(i).Is("(")) {
            // Parentheses opened after SELECT, as in `f(1)`, raise the depth first, so closing
            // them does not go below the lowest level and is not tested.
            ++depth;
        } else if (Peek(i).Is(")") && --depth < lowest) {
            lowest = depth;
            if (!FollowsQuery(Peek(i + 1)))
                return false;
        }
    }
    return true;
}

// Operands and operators are kept as flat lists: operator i stands between operands i and i + 1,
// so `a UNION b EXCEPT c` gives three operands and two operators. No precedence is applied here.
// ORDER BY and LIMIT are read after the last operand and belong to the whole.
TSqlQueryPtr TSqlParser::Query()
{
    TDepth depth(*this);
    auto q = std::make_shared<TSqlQuery>();
    q->operands.push_back(QueryOperand());
    for (;;) {
        QString op;
        if (AcceptWord("UNION"))
            op = AcceptWord("ALL") ? QStringLiteral("UNION ALL") : QStringLiteral("UNION");
        else if (AcceptWord("INTERSECT"))
            op = QStringLiteral("INTERSECT");
        else if (AcceptWord("EXCEPT") || AcceptWord("MINUS"))
            op = QStringLiteral("EXCEPT");
        else
            break;
        // Duplicates are removed by these operators unless ALL is given, so the word adds nothing
        // and is not kept.
        AcceptWord("DISTINCT");
        q->operators << op;
        q->operands.push_back(QueryOperand());
    }
    // A plain SELECT is stored directly, without lists. A single query in parentheses keeps its
    // place as an operand, because it may have an ORDER BY or LIMIT of its own: in `(SELECT ...
    // LIMIT 5) LIMIT 2` the two limits must not overwrite each other.
    if (q->operators.isEmpty() && !q->operands.front()->parenthesized) {
        q->select = q->operands.front()->select;
        q->operands.clear();
    }
    if (AcceptWord("ORDER")) {
        ExpectWord("BY");
        do {
            TSqlOrderItem item{Expr(), QString()};
            if (AcceptWord("ASC"))
                item.direction = QStringLiteral(" ASC");
            else if (AcceptWord("DESC"))
                item.direction = QStringLiteral(" DESC");
            if (AcceptWord("NULLS")) {
                if (AcceptWord("FIRST"))
                    item.direction += QStringLiteral(" NULLS FIRST");
                else {
                    ExpectWord("LAST");
                    item.direction += QStringLiteral(" NULLS LAST");
                }
            }
            q->orderBy.push_back(item);
        } while (Accept(","));
    }
    if (AcceptWord("LIMIT")) {
        q->limit = Additive();
        // With a comma the first number is the offset: `LIMIT 10, 5` and `LIMIT 5 OFFSET 10` both
        // give limit 5 and offset 10.
        if (Accept(",")) {
            q->offset = q->limit;
            q->limit = Additive();
        } else if (AcceptWord("OFFSET")) {
            q->offset = Additive();
        }
    }
    return q;
}

TSqlQueryPtr TSqlParser::QueryOperand()
{
    if (Accept("(")) {
        TSqlQueryPtr inner = Query();
        Expect(")");
        // Query looks at this mark to decide whether a lone operand can be merged into the outer
        // query.
        inner->parenthesized = true;
        return inner;
    }
    auto q = std::make_shared<TSqlQuery>();
    q->select = Select();
    return q;
}

std::shared_ptr<TSqlSelect> TSqlParser::Select()
{
    auto s = std::make_shared<TSqlSelect>();
    ExpectWord("SELECT");
    // `SELECT USER ...` is a hint of the platform; USER alone is the user name.
    if (Peek().IsWord("USER") && !Peek(1).Is(",") && !Peek(1).IsWord("FROM") && !Peek(1).IsWord("INTO")
        && !Peek(1).Is(")") && !Peek(1).Is(";") && Peek(1).kind != TSqlToken::End)
        Take();
    if (AcceptWord("DISTINCT"))
        s->distinct = true;
    else
        AcceptWord("ALL");
    do {
        if (Peek().Is("*")) {
            s->items.push_back(TSqlSelectItem{Make(TSqlExpr::Star, Take().offset), TSqlName()});
            // In a do loop this goes on to the condition, so the comma after `*` is still taken. A
            // star with a table before it, `t.*`, comes through Expr instead.
            continue;
        }
        TSqlSelectItem item{Expr(), TSqlName()};
        OptionalAlias(item.alias);
        s->items.push_back(item);
    } while (Accept(","));
    if (AcceptWord("INTO")) {
        do {
            s->into.push_back(Primary());
        } while (Accept(","));
    }
    if (AcceptWord("FROM")) {
        do {
            s->from.push_back(TableRef());
        } while (Accept(","));
    }
    if (AcceptWord("WHERE"))
        s->where = Expr();
    if (AcceptWord("GROUP")) {
        ExpectWord("BY");
        s->groupBy = ExprList();
    }
    if (AcceptWord("HAVING"))
        s->having = Expr();
    return s;
}

// Leaves the alias empty if there is none. After AS a name is required; without AS, reserved words
// such as WHERE or JOIN end the item and are not taken. A name followed by `::` is a label and is
// left alone.
void TSqlParser::OptionalAlias(TSqlName& alias)
{
    if (AcceptWord("AS")) {
        alias = Name();
        return;
    }
    if (IsNameToken(Peek()) && !Peek(1).Is("::"))
        alias = Name();
}

// Joins group from the left: `a JOIN b ON x LEFT JOIN c ON y` becomes a join whose left side is
// the whole join of `a` and `b`. The right side is a single table, so another grouping needs
// parentheses.
TSqlTableRefPtr TSqlParser::TableRef()
{
    TDepth depth(*this);
    TSqlTableRefPtr left = TablePrimary();
    for (;;) {
        QString type;
        if (AcceptWord("JOIN")) {
            type = QStringLiteral("JOIN");
        } else if (AcceptWord("INNER")) {
            ExpectWord("JOIN");
            type = QStringLiteral("JOIN");
        } else if (AcceptWord("CROSS")) {
            ExpectWord("JOIN");
            type = QStringLiteral("CROSS JOIN");
        } else if (Peek().IsWord("LEFT") || Peek().IsWord("RIGHT") || Peek().IsWord("FULL")) {
            type = Take().text.toUpper();
            AcceptWord("OUTER");
            ExpectWord("JOIN");
            type += QStringLiteral(" JOIN");
        } else {
            return left;
        }
        auto join = std::make_shared<TSqlTableRef>();
        join->kind = TSqlTableRef::Join;
        join->joinType = type;
        join->left = left;
        join->right = TablePrimary();
        // A cross join has no condition; the other kinds must have ON or USING.
        if (type != QLatin1String("CROSS JOIN")) {
            if (AcceptWord("ON"))
                join->on = Expr();
            else if (AcceptWord("USING"))
                join->usingColumns = NameList();
            else
                Fail(QStringLiteral("očekáváno ON nebo USING"));
        }
        left = join;
    }
}

TSqlTableRefPtr TSqlParser::TablePrimary()
{
    auto t = std::make_shared<TSqlTableRef>();
    if (Peek().Is("(")) {
        // Asked before the parenthesis is taken, since the test counts from it. If it holds no
        // query, it groups joins, and the group is returned as it is, without an alias or an index
        // hint.
        if (QueryInParentheses()) {
            Take();
            t->kind = TSqlTableRef::Derived;
            t->query = Query();
            Expect(")");
        } else {
            Take();
            t = TableRef();
            Expect(")");
            return t;
        }
    } else {
        t->name = NamePath();
    }
    // An index hint may stand before or after the alias; PostgreSQL plans alone.
    auto hint = [this]() {
        if (AcceptWord("INDEX"))
            Name();
    };
    hint();
    OptionalAlias(t->alias);
    hint();
    return t;
}

// ---- expressions

TSqlExprPtr TSqlParser::Expr()
{
    TDepth depth(*this);
    return Or();
}

std::vector<TSqlExprPtr> TSqlParser::ExprList(bool omissible)
{
    std::vector<TSqlExprPtr> list;
    do {
        // An omitted argument becomes a null pointer, so the later ones keep their position. A
        // list of this kind that is empty still gives one null entry, so callers deal with `()`
        // beforehand.
        if (omissible && (Peek().Is(",") || Peek().Is(")")))
            list.push_back(nullptr);
        else
            list.push_back(Expr());
    } while (Accept(","));
    return list;
}

TSqlExprPtr TSqlParser::Or()
{
    TSqlExprPtr left = And();
    while (Peek().IsWord("OR")) {
        auto e = Make(TSqlExpr::Binary, Take().offset);
        e->op = QStringLiteral("OR");
        e->args = {left, And()};
        left = e;
    }
    return left;
}

TSqlExprPtr TSqlParser::And()
{
    TSqlExprPtr left = Not();
    while (Peek().IsWord("AND")) {
        auto e = Make(TSqlExpr::Binary, Take().offset);
        e->op = QStringLiteral("AND");
        e->args = {left, Not()};
        left = e;
    }
    return left;
}

TSqlExprPtr TSqlParser::Not()
{
    if (!Peek().IsWord("NOT"))
        return Comparison();
    // Counted only when NOT is present, because only then does the method call itself.
    TDepth depth(*this);
    auto e = Make(TSqlExpr::Unary, Take().offset);
    e->op = QStringLiteral("NOT");
    e->args = {Not()};
    return e;
}

// Each result becomes the left side of the next round, so `a = b = c` is read as `(a = b) = c`,
// and a test such as IS NULL may follow a comparison.
TSqlExprPtr TSqlParser::Comparison()
{
    TSqlExprPtr left = Additive();
    for (;;) {
        const TSqlToken& t = Peek();
        static const char* const ops[] = {"=", "<>", "!=", "<", "<=", ">", ">=", ".=", ".=."};
        bool comparison = false;
        for (const char* op : ops)
            comparison = comparison || t.Is(op);
        if (comparison) {
            auto e = Make(TSqlExpr::Binary, t.offset);
            // The reference still points at the operator after Take has moved on, since the token
            // list does not change. The spelling `!=` is stored as `<>`, so the tree has one form
            // for both.
            e->op = Take().text == QLatin1String("!=") ? QStringLiteral("<>") : t.text;
            e->args = {left, Additive()};
            left = e;
            continue;
        }
        if (t.IsWord("IS")) {
            auto e = Make(TSqlExpr::IsNull, Take().offset);
            e->negated = AcceptWord("NOT");
            for (const char* value : {"NULL", "TRUE", "FALSE"}) {
                // The test for empty text stops after the first match, so just one of the three
                // words is taken.
                if (e->text.isEmpty() && AcceptWord(value))
                    e->text = QLatin1String(value);
            }
            if (e->text.isEmpty())
                Fail(QStringLiteral("očekáváno NULL, TRUE nebo FALSE"));
            e->args = {left};
            left = e;
            continue;
        }
        // NOT is taken only when one of these three words follows. Otherwise it is not part of the
        // comparison and stays for the caller.
        const bool negated = t.IsWord("NOT")
                             && (Peek(1).IsWord("IN") || Peek(1).IsWord("LIKE") || Peek(1).IsWord("BETWEEN"));
        if (negated)
            Take();
        const int offset = Peek().offset;
        if (AcceptWord("IN")) {
            // Has to be asked while the parenthesis is still the current token. `IN ((SELECT 1) +
            // 1)` is a list with one expression, not a query.
            const bool query = Peek().Is("(") && QueryInParentheses();
            Expect("(");
            TSqlExprPtr e;
            if (query) {
                e = Make(TSqlExpr::InQuery, offset);
                e->query = Query();
                e->args = {left};
            } else {
                e = Make(TSqlExpr::InList, offset);
                // The tested value comes first and the members of the list after it, so `x IN (1,
                // 2)` has three arguments.
                e->args = {left};
                do {
                    e->args.push_back(Expr());
                } while (Accept(","));
            }
            Expect(")");
            e->negated = negated;
            left = e;
        } else if (AcceptWord("LIKE")) {
            auto e = Make(TSqlExpr::Like, offset);
            e->args = {left, Additive()};
            if (AcceptWord("ESCAPE"))
                e->args.push_back(Additive());
            e->negated = negated;
            left = e;
        } else if (AcceptWord("BETWEEN")) {
            auto e = Make(TSqlExpr::Between, offset);
            // The bounds are read with Additive so that the AND between them is left for
            // ExpectWord. In `x BETWEEN 1 AND 5 AND y` the arguments are `x`, 1 and 5, and the
            // second AND goes back to the And method.
            e->args = {left, Additive()};
            ExpectWord("AND");
            e->args.push_back(Additive());
            e->negated = negated;
            left = e;
        } else {
            return left;
        }
    }
}

TSqlExprPtr TSqlParser::Additive()
{
    TSqlExprPtr left = Multiplicative();
    // Concatenation has the same rank as plus and minus, and all three group from the left: `a - b
    // - c` is `(a - b) - c`.
    while (Peek().Is("+") || Peek().Is("-") || Peek().Is("||")) {
        auto e = Make(TSqlExpr::Binary, Peek().offset);
        e->op = Take().text;
        e->args = {left, Multiplicative()};
        left = e;
    }
    return left;
}

TSqlExprPtr TSqlParser::Multiplicative()
{
    TSqlExprPtr left = Unary();
    while (Peek().Is("*") || Peek().Is("/") || Peek().Is("%")) {
        auto e = Make(TSqlExpr::Binary, Peek().offset);
        e->op = Take().text;
        e->args = {left, Unary()};
        left = e;
    }
    return left;
}

// A sign binds tighter than multiplication, so `-a * b` is `(-a) * b`. A negative number is a sign
// applied to a literal, not a literal of its own. Signs may be repeated, hence the depth guard.
TSqlExprPtr TSqlParser::Unary()
{
    TDepth depth(*this);
    if (Peek().Is("-") || Peek().Is("+")) {
        auto e = Make(TSqlExpr::Unary, Peek().offset);
        e->op = Take().text;
        e->args = {Unary()};
        return e;
    }
    return Primary();
}

TSqlExprPtr TSqlParser::Primary()
{
    TDepth depth(*this);
    // A copy, since its text is used after the token has been taken.
    const TSqlToken t = Peek();
    switch (t.kind) {
    case TSqlToken::Number: {
        auto e = Make(TSqlExpr::Literal, Take().offset);
        e->text = t.text;
        return e;
    }
    case TSqlToken::String: {
        auto e = Make(TSqlExpr::String, Take().offset);
        e->text = t.text;
        return e;
    }
    case TSqlToken::Date:
    case TSqlToken::Timestamp: {
        auto e = Make(TSqlExpr::Literal, Take().offset);
        e->text = (t.kind == TSqlToken::Date ? QStringLiteral("DATE ") : QStringLiteral("TIMESTAMP ")) + SqlText::QuoteString(t.text);
        return e;
    }
    case TSqlToken::Hex: {
        // Whole bytes only: pairs of digits, or none at all. `0AFF` becomes `'\x0aff'::bytea`,
        // while `0AF` is an error. As nothing but hex digits gets through, the text can be placed
        // between quotes unchanged.
        static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
        if (!hex.match(t.text).hasMatch())
            Fail(QStringLiteral("chybný binární literál"));
        auto e = Make(TSqlExpr::Literal, Take().offset);
        e->text = QStringLiteral("'\\x%1'::bytea").arg(t.text.toLower());
        return e;
    }
    case TSqlToken::Bits: {
        // Nothing but 0 and 1 may reach the quoted literal below, which is put together without
        // escaping.
        for (QChar c : t.text) {
            if (c != QLatin1Char('0') && c != QLatin1Char('1'))
                Fail(QStringLiteral("chybný bitový literál"));
        }
        auto e = Make(TSqlExpr::Literal, Take().offset);
        e->text = QStringLiteral("B'%1'").arg(t.text);
        return e;
    }
    case TSqlToken::HostVariable: {
        auto e = Make(TSqlExpr::HostVariable, Take().offset);
        e->text = t.text;
        e->mark = t.mark;
        return e;
    }
    case TSqlToken::SystemVariable: {
        auto e = Make(TSqlExpr::SystemVariable, Take().offset);
        e->text = t.text;
        return e;
    }
    case TSqlToken::QuotedName:
        return NameOrCall();
    case TSqlToken::Symbol:
        if (t.Is("@"))
            return Make(TSqlExpr::Recnum, Take().offset);
        if (t.Is("(")) {
            if (QueryInParentheses()) {
                Take();
                auto e = Make(TSqlExpr::Subquery, t.offset);
                e->query = Query();
                Expect(")");
                return e;
            }
            Take();
            auto e = Make(TSqlExpr::Paren, t.offset);
            e->args = {Expr()};
            Expect(")");
            return e;
        }
        Fail(QStringLiteral("očekáván výraz"));
    case TSqlToken::Identifier:
        break;
    case TSqlToken::End:
        Fail(QStringLiteral("neočekávaný konec textu"));
    }
    const QString word = t.text.toUpper();
    if (word == QLatin1String("NULL") || word == QLatin1String("TRUE") || word == QLatin1String("FALSE")) {
        auto e = Make(TSqlExpr::Literal, Take().offset);
        e->text = word;
        return e;
    }
    // PostgreSQL's CURRENT_TIME and CURRENT_TIMESTAMP carry a time zone; the LOCAL forms do not,
    // which fits the types that PostgresType gives to TIME and TIMESTAMP.
    static const QHash<QString, QString> keywords = {
        {QStringLiteral("CURRENT_DATE"), QStringLiteral("CURRENT_DATE")},
        {QStringLiteral("CURRENT_TIME"), QStringLiteral("LOCALTIME")},
        {QStringLiteral("CURRENT_TIMESTAMP"), QStringLiteral("LOCALTIMESTAMP")},
        {QStringLiteral("USER"), QStringLiteral("CURRENT_USER")},
        {QStringLiteral("CURRENT_USER"), QStringLiteral("CURRENT_USER")}};
    // A parenthesis or dot after the word makes it an ordinary name, so `user.id` is read as a
    // column path.
    if (keywords.contains(word) && !Peek(1).Is("(") && !Peek(1).Is(".")) {
        auto e = Make(TSqlExpr::Keyword, Take().offset);
        e->text = keywords.value(word);
        return e;
    }
    // A string must follow, so a column that is called `date` can still be used.
    if ((word == QLatin1String("DATE") || word == QLatin1String("TIME") || word == QLatin1String("TIMESTAMP"))
        && Peek(1).kind == TSqlToken::String)
        return TypedLiteral(word == QLatin1String("DATE") ? "DATE" : word == QLatin1String("TIME") ? "TIME" : "TIMESTAMP");
    if (word == QLatin1String("CASE"))
        return Case();
    if (word == QLatin1String("CAST") && Peek(1).Is("("))
        return Cast();
    if (word == QLatin1String("SUBSTRING") && Peek(1).Is("("))
        return Substring();
    if (word == QLatin1String("EXISTS") && Peek(1).Is("(")) {
        auto e = Make(TSqlExpr::Exists, Take().offset);
        Expect("(");
        e->query = Query();
        Expect(")");
        return e;
    }
    // These are reserved for joins, and NameOrCall would refuse them. With a parenthesis after
    // them they can only be the string functions.
    if ((word == QLatin1String("LEFT") || word == QLatin1String("RIGHT")) && Peek(1).Is("(")) {
        auto e = Make(TSqlExpr::Function, Take().offset);
        e->path = {TSqlName{t.text, false}};
        Take();
        e->args = ExprList(true);
        Expect(")");
        return e;
    }
    return NameOrCall();
}

// Reads a path and lets the next tokens decide: `t.*` is a star, `t.@` a record number, a
// parenthesis makes it a function call, and anything else is a column. NamePath has left the dot
// in place for the first two.
TSqlExprPtr TSqlParser::NameOrCall()
{
    const int offset = Peek().offset;
    if (!IsNameToken(Peek()))
        Fail(QStringLiteral("očekáván výraz"));
    TSqlNamePath path = NamePath();
    if (Peek().Is(".") && Peek(1).Is("*")) {
        Take();
        Take();
        auto e = Make(TSqlExpr::Star, offset);
        e->path = path;
        return e;
    }
    if (Peek().Is(".") && Peek(1).Is("@")) {
        Take();
        Take();
        auto e = Make(TSqlExpr::Recnum, offset);
        e->path = path;
        return e;
    }
    if (!Accept("(")) {
        auto e = Make(TSqlExpr::Column, offset);
        e->path = path;
        return e;
    }
    auto e = Make(TSqlExpr::Function, offset);
    e->path = path;
    if (Accept(")"))
        return e;
    // `count(*)` gets a star as its only argument. It is handled here because Primary does not
    // accept a star as an operand.
    if (Peek().Is("*") && Peek(1).Is(")")) {
        e->args = {Make(TSqlExpr::Star, Take().offset)};
        Take();
        return e;
    }
    e->distinct = AcceptWord("DISTINCT");
    // Arguments may be left out of an ordinary call, but not after DISTINCT.
    e->args = ExprList(!e->distinct);
    Expect(")");
    return e;
}

TSqlExprPtr TSqlParser::Case()
{
    auto e = Make(TSqlExpr::Case, Take().offset);
    // The first argument is always the compared value, or a null pointer for the form without one.
    // Pairs of WHEN and THEN follow, then ELSE: `CASE x WHEN 1 THEN 'a' ELSE 'b' END` gives x, 1,
    // 'a', 'b' and sets hasElse.
    e->args.push_back(Peek().IsWord("WHEN") ? nullptr : Expr());
    if (!Peek().IsWord("WHEN"))
        Fail(QStringLiteral("očekáváno WHEN"));
    while (AcceptWord("WHEN")) {
        e->args.push_back(Expr());
        ExpectWord("THEN");
        e->args.push_back(Expr());
    }
    if (AcceptWord("ELSE")) {
        e->hasElse = true;
        e->args.push_back(Expr());
    }
    ExpectWord("END");
    return e;
}

TSqlExprPtr TSqlParser::Cast()
{
    auto e = Make(TSqlExpr::Cast, Take().offset);
    Expect("(");
    e->args = {Expr()};
    ExpectWord("AS");
    e->type = Type();
    if (AcceptWord("COLLATE"))
        e->collation = Name().text;
    Expect(")");
    return e;
}

// Takes both the keyword and the comma form: `SUBSTRING(s FROM 2 FOR 3)` and `SUBSTRING(s, 2, 3)`
// give the same three arguments. The start and the length may be missing, so there are one to
// three.
TSqlExprPtr TSqlParser::Substring()
{
    auto e = Make(TSqlExpr::Substring, Take().offset);
    Expect("(");
    e->args = {Expr()};
    if (AcceptWord("FROM") || Accept(",")) {
        e->args.push_back(Expr());
        if (AcceptWord("FOR") || Accept(","))
            e->args.push_back(Expr());
    }
    Expect(")");
    return e;
}

TSqlExprPtr TSqlParser::TypedLiteral(const char* type)
{
    // The first Take passes the type word, the second the string that Primary has already seen
    // after it. The order matters, as the offset has to be that of the word.
    auto e = Make(TSqlExpr::Literal, Take().offset);
    e->text = QLatin1String(type) + QLatin1Char(' ') + SqlText::QuoteString(Take().text);
    return e;
}

// Returns the PostgreSQL name of the type, not the one in the text. PRECISION after DOUBLE is
// optional, and CHAR VARYING is turned into VARCHAR before the size is read.
QString TSqlParser::Type()
{
    if (Peek().kind != TSqlToken::Identifier)
        Fail(QStringLiteral("očekáván datový typ"));
    QString name = Take().text.toUpper();
    if (name == QLatin1String("DOUBLE"))
        AcceptWord("PRECISION");
    if ((name == QLatin1String("CHARACTER") || name == QLatin1String("CHAR")) && AcceptWord("VARYING"))
        name = QStringLiteral("VARCHAR");
    QStringList sizes;
    if (Accept("(")) {
        do {
            if (Peek().kind != TSqlToken::Number)
                Fail(QStringLiteral("očekávána velikost typu"));
            sizes << Take().text;
        } while (Accept(","));
        Expect(")");
    }
    const QString type = PostgresType(name, sizes);
    if (type.isEmpty()) {
        FPos--;
        Fail(QStringLiteral("neznámý datový typ"));
    }
    return type;
}

// An empty result means that the type is unknown, and Type reports it. Sizes are kept for text and
// numeric types; for the others they are dropped, so `INTEGER(10)` gives `integer`.
QString TSqlParser::PostgresType(const QString& name, const QStringList& sizes)
{
    const QString size = sizes.isEmpty() ? QString() : QLatin1Char('(') + sizes.join(QLatin1Char(',')) + QLatin1Char(')');
    static const QSet<QString> texts = {QStringLiteral("CHAR"), QStringLiteral("CHARACTER"), QStringLiteral("VARCHAR"),
                                        QStringLiteral("NCHAR"), QStringLiteral("NVARCHAR")};
    if (texts.contains(name)) {
        // Fixed-length text also becomes varchar, which PostgreSQL does not pad with spaces. A
        // bare CHAR means one character and gives `varchar(1)`, a bare VARCHAR stays without a
        // limit, and `CHAR(10)` gives `varchar(10)`.
        const bool fixed = !name.contains(QLatin1String("VAR"));
        return QStringLiteral("varchar") + (size.isEmpty() && fixed ? QStringLiteral("(1)") : size);
    }
    static const QHash<QString, QString> plain = {
        {QStringLiteral("CLOB"), QStringLiteral("text")}, {QStringLiteral("NCLOB"), QStringLiteral("text")},
        {QStringLiteral("TEXT"), QStringLiteral("text")}, {QStringLiteral("BLOB"), QStringLiteral("bytea")},
        {QStringLiteral("BINARY"), QStringLiteral("bytea")}, {QStringLiteral("VARBINARY"), QStringLiteral("bytea")},
        {QStringLiteral("RAW"), QStringLiteral("bytea")}, {QStringLiteral("INTEGER"), QStringLiteral("integer")},
        {QStringLiteral("INT"), QStringLiteral("integer")}, {QStringLiteral("SMALLINT"), QStringLiteral("smallint")},
        {QStringLiteral("TINYINT"), QStringLiteral("smallint")}, {QStringLiteral("SHORTINT"), QStringLiteral("smallint")},
        {QStringLiteral("BIGINT"), QStringLiteral("bigint")}, {QStringLiteral("BOOLEAN"), QStringLiteral("boolean")},
        {QStringLiteral("BIT"), QStringLiteral("boolean")}, {QStringLiteral("REAL"), QStringLiteral("double precision")},
        {QStringLiteral("FLOAT"), QStringLiteral("double precision")},
        {QStringLiteral("DOUBLE"), QStringLiteral("double precision")},
        {QStringLiteral("MONEY"), QStringLiteral("numeric(14,2)")}, {QStringLiteral("DATE"), QStringLiteral("date")},
        {QStringLiteral("TIME"), QStringLiteral("time(3)")}, {QStringLiteral("TIMESTAMP"), QStringLiteral("timestamp(3)")},
        {QStringLiteral("DATETIME"), QStringLiteral("timestamp(3)")}, {QStringLiteral("UUID"), QStringLiteral("uuid")}};
    if (plain.contains(name))
        return plain.value(name);
    // Precision and scale are passed on as written: `DECIMAL(10,2)` gives `numeric(10,2)`, and
    // without them the type has no limit.
    if (name == QLatin1String("NUMERIC") || name == QLatin1String("DECIMAL"))
        return QStringLiteral("numeric") + size;
    return QString();
}
