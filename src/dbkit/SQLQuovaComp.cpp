/*
 * Parses a SELECT statement into a tree of query expressions, selects, joins and tables, and
 * answers questions about that tree. After SetText, Parse puts a TCompScanner on the text and
 * descends through the grammar methods, which share the scanner's one current token: a method
 * starts on its first token and stops on the first one it does not use. Nodes keep slices of the
 * source text cut between token positions. Joins are matched to their tables during parsing, and
 * FComplex marks statements that go beyond simple resolved joins. Table numbering and WhereToJoins
 * work on the parsed tree.
 */
#include "dbkit/SQLQuovaComp.h"

#include "dbkit/SQLParamScan.h"

#include <array>

namespace {

struct TKeyword {
    const char16_t* Name;
    TCompToken Token;
};

// Alphabetical, as the lookup expects.
const std::array<TKeyword, 32> Keywords{{
    {u"ALL", TCompToken::All}, {u"AND", TCompToken::And}, {u"AS", TCompToken::As},
    {u"ASC", TCompToken::Asc}, {u"BY", TCompToken::By},
    {u"CORRESPONDING", TCompToken::Corresponding}, {u"CROSS", TCompToken::Cross},
    {u"DESC", TCompToken::Desc}, {u"DISTINCT", TCompToken::Distinct},
    {u"EXCEPT", TCompToken::Except}, {u"FROM", TCompToken::From}, {u"FULL", TCompToken::Full},
    {u"GROUP", TCompToken::Group}, {u"HAVING", TCompToken::Having},
    {u"INDEX", TCompToken::Index}, {u"INNER", TCompToken::Inner},
    {u"INTERSECT", TCompToken::Intersect}, {u"INTO", TCompToken::Into},
    {u"JOIN", TCompToken::Join}, {u"LEFT", TCompToken::Left}, {u"LIMIT", TCompToken::Limit},
    {u"NATURAL", TCompToken::Natural}, {u"NOT", TCompToken::Not}, {u"ON", TCompToken::On},
    {u"OR", TCompToken::Or}, {u"ORDER", TCompToken::Order}, {u"OUTER", TCompToken::Outer},
    {u"RIGHT", TCompToken::Right}, {u"SELECT", TCompToken::Select},
    {u"UNION", TCompToken::Union}, {u"USING", TCompToken::Using}, {u"WHERE", TCompToken::Where},
}};

const QString MsgNoRightParen = QStringLiteral("Očekávám pravou závorku");
const QString MsgNoLeftParen = QStringLiteral("Očekávám levou závorku");
const QString MsgUnclosedString = QStringLiteral("Řetězec není ukončený");
const QString MsgNoIdentifier = QStringLiteral("Očekávám identifikátor");
const QString MsgNoColumn = QStringLiteral("Očekávám definici sloupce");
const QString MsgNoBy = QStringLiteral("Očekávám BY");

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Rests on the order of TCompToken: keyword tokens stand from All onward. A keyword placed before
// All would not count, and EndsCondition would then misjudge it.
bool IsKeyword(TCompToken t)
{
    return t >= TCompToken::All;
}

// Drops the backquotes of every part of a name.
QString Unquote(const QString& name)
{
    QString s = name;
    return s.remove(u'`');
}

// Backquotes and letter case do not matter here, so `Order` and order are the same name.
bool SameUnquotedName(const QString& a, const QString& b)
{
    return Unquote(a).compare(Unquote(b), Qt::CaseInsensitive) == 0;
}

// Splits "qualifier.column" at its last dot outside backquotes.
void SplitColumnRef(const QString& ref, QString& qualifier, QString& column)
{
    // The last dot wins, so "s.t.c" gives the qualifier "s.t" and the column "c". A dot inside
    // backquotes belongs to the name: "`a.b`.c" gives "a.b" and "c". Without a dot the qualifier
    // stays null, which FindTable takes as a request to search by column.
    int dot = -1;
    bool quoted = false;
    for (int i = 0; i < ref.size(); ++i) {
        if (ref[i] == u'`')
            quoted = !quoted;
        else if (ref[i] == u'.' && !quoted)
            dot = i;
    }
    qualifier = dot < 0 ? QString() : Unquote(ref.left(dot));
    column = Unquote(ref.mid(dot + 1));
}

} // namespace

// Splits a statement into the parser's tokens.
class TCompScanner {
public:
    // Holds everything the scanner changes while reading, so copying it and handing it to Restore
    // is enough to go back to an earlier token. ParseCond relies on this.
    struct TState {
        TCompToken Token = TCompToken::End;
        int Start = 0;
        int Pos = 0;
        int ParenPos = -1;
        int PrevEnd = 0;
    };

    // Keeps a reference to the text and no copy, so the string must outlive the scanner.
    explicit TCompScanner(const QString& text) : FText(text) {}

    TCompToken Token() const { return FState.Token; }
    int Start() const { return FState.Start; }
    int ParenPos() const { return FState.ParenPos; }
    // End of the token read before the current one.
    int PrevEnd() const { return FState.PrevEnd; }
    QString TokenText() const { return FText.mid(FState.Start, FState.Pos - FState.Start); }
    TState State() const { return FState; }
    void Restore(const TState& state) { FState = state; }

    // Continues at pos, reading the token there.
    void Seek(int pos)
    {
        FState.Pos = pos;
        Next();
    }

    void Next()
    {
        // PrevEnd is taken before blanks and comments are skipped. Slices that end at PrevEnd
        // therefore carry no trailing blanks or comments, while Start is set afterwards and points
        // at the token itself.
        FState.PrevEnd = FState.Pos;
        FState.ParenPos = -1;
        SkipSpace();
        FState.Start = FState.Pos;
        FState.Token = Read();
    }

private:
    // A position past the end gives a null character, so callers can look ahead without testing
    // the length.
    QChar At(int i) const { return i < FText.size() ? FText[i] : QChar(); }

    [[noreturn]] void Error(const QString& message) const
    {
        throw ECompException(message, FState.Start, FText);
    }

    void SkipSpace()
    {
        int& pos = FState.Pos;
        // Blanks and comments may alternate, and SkipSQLComments stops at a blank, so both are
        // tried until neither moves the position.
        while (true) {
            while (pos < FText.size() && IsSQLBlank(FText[pos]))
                ++pos;
            const int after = SkipSQLComments(FText, pos);
            if (after < 0) {
                pos = FText.size(); // an unterminated comment ends the text
                return;
            }
            if (after == pos)
                return;
            pos = after;
        }
    }

    // A quoted string starting at pos; the token ends after its closing quote.
    void ReadString(int pos)
    {
        const int end = SkipSQLQuoted(FText, pos);
        // Three cases count as unclosed: a lone quote at the end of the text, a text whose last
        // character is another one, and a text ending in a doubled quote. The last needs Closed:
        // for 'ab'' the skip stops at the end and the final character is a quote, yet it belongs
        // to a pair.
        if (end <= pos + 1 || FText[end - 1] != FText[pos] || (end == FText.size() && !Closed(pos)))
            Error(MsgUnclosedString);
        FState.Pos = end;
    }

    // Whether the string starting at pos has its closing quote (a doubled
    // quote at the very end does not close it).
    bool Closed(int pos) const
    {
        const QChar quote = FText[pos];
        int i = pos + 1;
        while (i < FText.size()) {
            if (FText[i] == quote) {
                if (At(i + 1) == quote) {
                    i += 2;
                    continue;
                }
                return true;
            }
            ++i;
        }
        return false;
    }

    bool FollowedByQuote(int pos, QStringView word) const
    {
        // The quote must follow the word directly. With a blank between, the word is read as an
        // identifier and the string as a token of its own.
        return QStringView(FText).mid(pos).startsWith(word, Qt::CaseInsensitive)
            && At(pos + word.size()) == u'\'';
    }

    TCompToken Keyword(int pos)
    {
        const QStringView rest = QStringView(FText).mid(pos);
        for (const TKeyword& k : Keywords) {
            const QStringView name(k.Name);
            if (!rest.startsWith(name, Qt::CaseInsensitive))
                continue;
            // A matching start is not enough. For "ASC" the entry AS matches first, but the C
            // behind it rejects the entry and the loop goes on to ASC. The null character stands
            // for the end of the text. "(" is accepted so that "USING(id)" gives the keyword and
            // is not read as a function call.
            const QChar after = At(pos + name.size());
            if (after.isNull() || IsSQLBlank(after) || after == u'(') {
                FState.Pos = pos + name.size();
                return k.Token;
            }
        }
        return TCompToken::End;
    }

    TCompToken Read()
    {
        const int pos = FState.Pos;
        if (pos >= FText.size())
            return TCompToken::End;
        const QChar c = FText[pos];
        switch (c.unicode()) {
        case u',': ++FState.Pos; return TCompToken::Comma;
        case u'(': ++FState.Pos; return TCompToken::LParen;
        case u')': ++FState.Pos; return TCompToken::RParen;
        case u'=': ++FState.Pos; return TCompToken::Equal;
        case u';': ++FState.Pos; return TCompToken::Semicolon;
        case u'\'':
        case u'"': ReadString(pos); return TCompToken::String;
        default: break;
        }
        // Must come before the identifier branch, which would take the X or B as a name and leave
        // the string behind as a separate token.
        if ((c == u'X' || c == u'B') && At(pos + 1) == u'\'') {
            ReadString(pos + 1);
            return TCompToken::Literal;
        }
        // The keyword table ends with WHERE, so words starting with X, Y or Z skip the lookup.
        // Keywords are tried before names, because a keyword is also a well-formed identifier.
        if (IsAsciiLetter(c) && c.toUpper() <= u'W') {
            const TCompToken k = Keyword(pos);
            if (k != TCompToken::End)
                return k;
            // TIME is tried before TIMESTAMP without harm: in TIMESTAMP'...' the character after
            // TIME is S and not a quote, so the loop goes on.
            for (QStringView w : {u"DATE", u"TIME", u"TIMESTAMP"})
                if (FollowedByQuote(pos, w)) {
                    ReadString(pos + w.size());
                    return TCompToken::Literal;
                }
        }
        if (StartsSQLName(c) || c == u'`' || c == u'*')
            return ReadIdentifier();
        return ReadExpression();
    }

    TCompToken ReadIdentifier()
    {
        int& pos = FState.Pos;
        // One round reads one part of a dotted name, so "s.`my tab`.*" becomes a single token with
        // its backquotes kept. A round either passes a dot or ends the loop, so the loop cannot
        // stall on a character that fits no branch.
        while (true) {
            const QChar c = At(pos);
            if (c == u'`') {
                const int close = FText.indexOf(u'`', pos + 1);
                if (close < 0)
                    Error(MsgUnclosedString);
                pos = close + 1;
            } else if (c == u'*') {
                ++pos;
            } else if (StartsSQLName(c)) {
                while (pos < FText.size() && ContinuesSQLName(FText[pos]))
                    ++pos;
            }
            if (At(pos) != u'.')
                break;
            ++pos;
        }
        // A "(" directly after the name makes the whole call one Func token, with its arguments
        // and any query inside them. With a blank before the "(" the name stays an Ident and the
        // parenthesis is a token of its own. ParenPos lets ParseAlias go back and read the list
        // separately.
        if (At(pos) != u'(')
            return TCompToken::Ident;
        FState.ParenPos = pos;
        SkipParens();
        return TCompToken::Func;
    }

    // Skips a balanced parenthesised group, strings inside included.
    void SkipParens()
    {
        int& pos = FState.Pos;
        // The scan starts on the opening "(", so the depth rises to 1 first and the group ends
        // when it returns to 0. Strings are jumped over because a ")" inside one does not close
        // the group.
        int depth = 0;
        while (pos < FText.size()) {
            const QChar c = FText[pos];
            if (c == u'\'' || c == u'"') {
                pos = SkipSQLQuoted(FText, pos);
                continue;
            }
            ++pos;
            if (c == u'(')
                ++depth;
            else if (c == u')' && --depth == 0)
                return;
        }
        Error(MsgNoRightParen);
    }

    TCompToken ReadExpression()
    {
        int& pos = FState.Pos;
        // The first character is taken without a test, so the scanner moves on even when it meets
        // a character that no other branch knows. Later characters are joined until a blank,
        // quote, parenthesis, comma or semicolon: ">=5" and ":<name" are one token each.
        ++pos;
        while (pos < FText.size()) {
            const QChar c = FText[pos];
            if (c.isNull() || IsSQLBlank(c) || c == u'"' || c == u'\'' || c == u'(' || c == u')' || c == u','
                || c == u';')
                break;
            ++pos;
        }
        return TCompToken::Expr;
    }

    const QString& FText;
    TState FState;
};

namespace {

// Tokens of a whole text, as (token, text) pairs.
std::vector<std::pair<TCompToken, QString>> Tokenize(const QString& text)
{
    // Uses a scanner of its own, so a stored text can be split again without moving the parser's
    // position. Unclosed strings or parentheses throw as they do in Parse.
    std::vector<std::pair<TCompToken, QString>> tokens;
    TCompScanner scan(text);
    for (scan.Next(); scan.Token() != TCompToken::End; scan.Next())
        tokens.emplace_back(scan.Token(), scan.TokenText());
    return tokens;
}

bool IsColumnRef(const std::pair<TCompToken, QString>& token)
{
    // "t.*" is an Ident for the scanner too, but it names no single column.
    return token.first == TCompToken::Ident && !token.second.contains(u'*');
}

// Whether a condition is two column references joined by "=", optionally in
// parentheses as a whole.
bool ParseColumnEquality(const QString& text, QString& q1, QString& c1, QString& q2, QString& c2)
{
    auto tokens = Tokenize(text);
    // Strips one outer pair per round: "(a.x = b.y)" shrinks from five tokens to three and is
    // accepted. "(a.x) = (b.y)" loses its first and last token as well, but five remain, so it is
    // refused. Comparisons with a number, string or function call fail the column tests.
    while (tokens.size() >= 2 && tokens.front().first == TCompToken::LParen
           && tokens.back().first == TCompToken::RParen) {
        tokens.erase(tokens.begin());
        tokens.pop_back();
    }
    if (tokens.size() != 3 || !IsColumnRef(tokens[0]) || tokens[1].first != TCompToken::Equal
        || !IsColumnRef(tokens[2]))
        return false;
    SplitColumnRef(tokens[0].second, q1, c1);
    SplitColumnRef(tokens[2].second, q2, c2);
    return true;
}

// Replaces a parenthesised query expression of one term without ORDER BY or
// LIMIT by that term.
std::unique_ptr<TUQuery> Unwrap(std::unique_ptr<TQueryExpr> expr)
{
    // ORDER BY and LIMIT belong to the wrapper, so it must stay when either is present. Otherwise
    // the wrapper is destroyed here and the caller must use the returned pointer instead of the
    // old one.
    if (expr->TermCount() == 1 && expr->OrderBy.empty() && expr->LimitCount.isEmpty())
        return std::move(expr->Terms.front());
    return expr;
}

QString ErrorContext(const QString& statement, int pos)
{
    // Shows about 32 characters on either side, widened to whole words, with "|" at the error. For
    // position 100 the left edge starts at 68 and moves back to a blank or the start. The right
    // edge starts at 132, or at the end of a shorter text, and moves forward likewise.
    constexpr int Reach = 32;
    int from = 0;
    if (pos > Reach + 1) {
        from = pos - Reach;
        while (from > 0 && !IsSQLBlank(statement[from - 1]))
            --from;
    }
    int to = std::min<int>(statement.size(), pos + Reach);
    while (to < statement.size() && !IsSQLBlank(statement[to]))
        ++to;
    return statement.mid(from, pos - from) + u'|' + statement.mid(pos, to - pos);
}

} // namespace

// The full message gets an excerpt of the statement after a blank line, while the short message is
// kept apart for callers that show the position themselves.
ECompException::ECompException(const QString& message, int errorPos, const QString& statement)
    : Exception(message + QStringLiteral("\r\n\r\n") + ErrorContext(statement, errorPos)),
      FShortMessage(message), FErrorPos(errorPos), FStatement(statement)
{
}

ISQLQuovaCompSchema::~ISQLQuovaCompSchema() = default;

TRObject::~TRObject() = default;

TGTable* TJoin::DependentTable() const
{
    const TJoin* join = this;
    while (true) {
        // The side joined by a unique column adds at most one row per row of the other side, so
        // the other side decides the rows of the result. With jfLeftUnique that is the right side,
        // otherwise the left. A nested join is followed down by its own flags until a table or
        // query is reached.
        TGTable* side = (join->Flags & jfLeftUnique) ? join->Right.Node.get() : join->Left.Node.get();
        auto* inner = dynamic_cast<TJoin*>(side);
        if (!inner)
            return side;
        join = inner;
    }
}

std::unique_ptr<TGTable> TSelect::TakeFirstFrom()
{
    // Ownership passes to the caller and the remaining items move up by one. An empty list gives
    // null.
    if (From.empty())
        return nullptr;
    auto first = std::move(From.front());
    From.erase(From.begin());
    return first;
}

TSQLQuovaComp::TSQLQuovaComp()
    : FTableFactory([] { return std::make_unique<TDBTable>(); })
{
}

TSQLQuovaComp::~TSQLQuovaComp() = default;

void TSQLQuovaComp::SetText(const QString& text)
{
    // Error positions and node texts refer to this trimmed text, not to the string passed in.
    FText = text.trimmed();
    FRoot = std::make_unique<TQueryExpr>();
    FRoot->Terms.push_back(std::make_unique<TSelect>());
    // The cached select belongs to the tree just replaced and would dangle if it were kept.
    FFirstSelect = nullptr;
    FComplex = false;
    FTableCount = 0;
}

void TSQLQuovaComp::Parse(bool numberTables)
{
    FRoot = std::make_unique<TQueryExpr>();
    FFirstSelect = nullptr;
    FComplex = false;
    FTableCount = 0;
    // The remembered positions are offsets in the text parsed before and mean nothing for the new
    // one.
    FNoGroupAt.clear();
    FScan = std::make_unique<TCompScanner>(FText);
    FScan->Next();
    const int start = FScan->Start();
    ParseQueryExprInto(*FRoot);
    FRoot->Text = FText.mid(start, FScan->PrevEnd() - start);
    if (FScan->Token() == TCompToken::Semicolon)
        FScan->Next();
    // One semicolon may close the statement. Whatever follows it, apart from blanks and comments,
    // is an error. When parsing throws, FRoot keeps the part of the tree built so far.
    if (FScan->Token() != TCompToken::End)
        Error(QStringLiteral("Očekávám konec příkazu"));
    if (numberTables)
        NumberTables();
}

// ---- grammar ---------------------------------------------------------------

void TSQLQuovaComp::ParseQueryExprInto(TQueryExpr& expr)
{
    const int start = FScan->Start();
    // Terms joined by set operators form a flat list in text order, with no precedence between the
    // operators. ORDER BY and LIMIT are read after the last term and so belong to the whole
    // expression.
    while (true) {
        TUQuery* term = ParseTerm(expr);
        if (!ParseSetOperation(*term))
            break;
    }
    if (FScan->Token() == TCompToken::Order) {
        FScan->Next();
        Expect(TCompToken::By, MsgNoBy);
        ParseOrderBy(expr);
    }
    if (FScan->Token() == TCompToken::Limit) {
        FScan->Next();
        ParseLimit(expr);
    }
    expr.Text = FText.mid(start, FScan->PrevEnd() - start);
}

TUQuery* TSQLQuovaComp::ParseTerm(TQueryExpr& owner)
{
    const int start = FScan->Start();
    if (FScan->Token() == TCompToken::LParen) {
        FScan->Next();
        auto inner = std::make_unique<TQueryExpr>();
        TQueryExpr* innerPtr = inner.get();
        // The inner expression joins the tree before it is parsed. Its own terms go into its own
        // list, so it is still the last one of the owner when the closing parenthesis has been
        // read.
        owner.Terms.push_back(std::move(inner));
        ParseQueryExprInto(*innerPtr);
        Expect(TCompToken::RParen, MsgNoRightParen);
        auto& slot = owner.Terms.back();
        // The slot is known to hold the TQueryExpr pushed above, which makes the cast valid.
        // Unwrap may free that object, so innerPtr must not be used from here on and the slot's
        // new content is returned.
        slot = Unwrap(std::unique_ptr<TQueryExpr>(static_cast<TQueryExpr*>(slot.release())));
        return slot.get();
    }
    if (FScan->Token() != TCompToken::Select)
        Error(QStringLiteral("Příkaz není SELECT"));
    FScan->Next();
    auto select = std::make_unique<TSelect>();
    TSelect* selectPtr = select.get();
    owner.Terms.push_back(std::move(select));
    ParseSelectBody(*selectPtr);
    selectPtr->Text = FText.mid(start, FScan->PrevEnd() - start);
    return selectPtr;
}

bool TSQLQuovaComp::ParseSetOperation(TUQuery& term)
{
    const TCompToken t = FScan->Token();
    if (t != TCompToken::Union && t != TCompToken::Except && t != TCompToken::Intersect)
        return false;
    // The operator is stored on the term to its left: in "a UNION b" the first term carries Union
    // and the second stays unmarked. Returning true tells the caller that another term must
    // follow.
    term.SetOperation = t;
    FComplex = true;
    FScan->Next();
    if (FScan->Token() == TCompToken::All) {
        term.All = true;
        FScan->Next();
    }
    if (FScan->Token() == TCompToken::Corresponding) {
        term.Corresponding = true;
        FScan->Next();
        if (FScan->Token() == TCompToken::By) {
            FScan->Next();
            term.CorrespondingBy = ParseColumnList();
        }
    }
    return true;
}

void TSQLQuovaComp::ParseOrderBy(TQueryExpr& expr)
{
    while (true) {
        auto order = std::make_unique<TOrder>();
        order->Text = ParseItemText();
        if (FScan->Token() == TCompToken::Asc) {
            // Ascending is the default of the item, so ASC is accepted and not recorded.
            FScan->Next();
        } else if (FScan->Token() == TCompToken::Desc) {
            order->Descending = true;
            FScan->Next();
        }
        expr.OrderBy.push_back(std::move(order));
        if (FScan->Token() != TCompToken::Comma)
            return;
        FScan->Next();
    }
}

void TSQLQuovaComp::ParseLimit(TQueryExpr& expr)
{
    // A single value is the count. In "LIMIT 10, 20" the comma shows that 10 was the offset, so it
    // is moved over and 20 becomes the count.
    expr.LimitCount = ParseItemText();
    if (FScan->Token() == TCompToken::Comma) {
        FScan->Next();
        expr.LimitOffset = expr.LimitCount;
        expr.LimitCount = ParseItemText();
    }
}

void TSQLQuovaComp::ParseSelectBody(TSelect& select)
{
    if (FScan->Token() == TCompToken::Distinct) {
        select.Distinct = true;
        FScan->Next();
    }
    if (FScan->Token() == TCompToken::From)
        Error(MsgNoColumn);
    do {
        // Columns is empty on the first round alone. Later rounds start on the comma that kept the
        // loop going and step over it.
        if (!select.Columns.empty())
            FScan->Next();
        select.Columns.push_back(ParseColumn());
    } while (FScan->Token() == TCompToken::Comma);
    Expect(TCompToken::From, QStringLiteral("Očekávám FROM"));
    while (true) {
        // The column list is complete by now, which ParseRenamingList needs when it checks the
        // number of names against it.
        auto table = ParseTableRef(select);
        select.From.push_back(std::move(table));
        if (FScan->Token() != TCompToken::Comma)
            break;
        FScan->Next();
    }
    if (FScan->Token() == TCompToken::Where) {
        FScan->Next();
        select.Where = ParseConds();
    }
    if (FScan->Token() == TCompToken::Group) {
        FScan->Next();
        Expect(TCompToken::By, MsgNoBy);
        select.GroupBy.append(ParseItemText());
        while (FScan->Token() == TCompToken::Comma) {
            FScan->Next();
            select.GroupBy.append(ParseItemText());
        }
        // HAVING is looked for after a GROUP BY list alone. Without one the token stays unread and
        // the caller stops on it.
        if (FScan->Token() == TCompToken::Having) {
            FScan->Next();
            select.Having = ParseConds();
        }
    }
}

std::unique_ptr<TQColumn> TSQLQuovaComp::ParseColumn()
{
    auto column = std::make_unique<TQColumn>();
    const int start = FScan->Start();
    // segment is the start of the text not yet covered by a subquery prefix, and start is that of
    // the whole column. Outside parentheses a comma, FROM, AS, INTO or the end closes the column.
    // Inside them these words and commas are part of its text.
    int segment = start;
    int depth = 0;
    while (true) {
        const TCompToken t = FScan->Token();
        if (depth == 0
            && (t == TCompToken::Comma || t == TCompToken::From || t == TCompToken::As
                || t == TCompToken::Into || t == TCompToken::End))
            break;
        if (t == TCompToken::End)
            Error(MsgNoRightParen);
        if (t == TCompToken::Select) {
            // Returns with the scanner on the token behind the query, usually its ")", so the loop
            // must look at that token before reading on.
            ParseSubQuery(*column, segment);
            segment = FScan->PrevEnd();
            continue;
        }
        if (t == TCompToken::LParen)
            ++depth;
        else if (t == TCompToken::RParen && --depth < 0)
            Error(QStringLiteral("Chyba v definici sloupce"));
        FScan->Next();
    }
    // No token was used, as for the gap in "a, , b".
    if (FScan->Start() == start)
        Error(MsgNoColumn);
    column->Text = FText.mid(start, FScan->PrevEnd() - start);
    if (FScan->Token() == TCompToken::As) {
        FScan->Next();
        column->Alias = ReadIdentifier();
    }
    if (FScan->Token() == TCompToken::Into) {
        FScan->Next();
        column->Into = ReadHostVariable();
    }
    return column;
}

void TSQLQuovaComp::ParseSubQuery(TQRObject& owner, int segmentStart)
{
    TColumnQuery sub;
    // For "(SELECT x FROM t) + 1" the prefix is "(". A second subquery in the same owner gets the
    // text from the end of the first query up to its own SELECT. The text behind the last one is
    // found in the owner's Text alone.
    sub.Prefix = FText.mid(segmentStart, FScan->Start() - segmentStart);
    sub.Query = std::make_unique<TQueryExpr>();
    // The pointer stays valid after the move into the list, since moving a unique_ptr does not
    // move the object it owns.
    TQueryExpr* query = sub.Query.get();
    owner.SubQueries.push_back(std::move(sub));
    ParseQueryExprInto(*query);
}

std::unique_ptr<TGTable> TSQLQuovaComp::ParseTableRef(TSelect& select)
{
    // Joins nest to the left: in "a JOIN b ... JOIN c ..." the join of a and b becomes the left
    // side of the join with c. Parentheses are the way to get a join on the right side, because
    // ParseJoin reads a primary there.
    auto node = ParseTablePrimary(select);
    while (true) {
        switch (FScan->Token()) {
        case TCompToken::Cross:
        case TCompToken::Natural:
        case TCompToken::Inner:
        case TCompToken::Left:
        case TCompToken::Right:
        case TCompToken::Full:
        case TCompToken::Join:
            node = ParseJoin(std::move(node), select);
            break;
        default:
            return node;
        }
    }
}

std::unique_ptr<TGTable> TSQLQuovaComp::ParseTablePrimary(TSelect& select)
{
    std::unique_ptr<TGTable> node;
    switch (FScan->Token()) {
    case TCompToken::LParen:
        FScan->Next();
        // Serves both a parenthesised join and a "(SELECT ...)", since the recursive call accepts
        // SELECT as a primary. The alias behind the ")" is then set on the node that came back.
        node = ParseTableRef(select);
        Expect(TCompToken::RParen, MsgNoRightParen);
        break;
    case TCompToken::Ident: {
        // The node comes from the factory, so a caller that installed its own can have tables of a
        // derived type in the tree.
        auto table = FTableFactory();
        table->TableName = FScan->TokenText();
        FScan->Next();
        if (FScan->Token() == TCompToken::Index) {
            FScan->Next();
            table->IndexName = ReadIdentifier();
        }
        node = std::move(table);
        break;
    }
    case TCompToken::Select: {
        auto query = std::make_unique<TQueryExpr>();
        ParseQueryExprInto(*query);
        // A plain derived table becomes its TSelect directly. One with set operators, ORDER BY or
        // LIMIT keeps its query expression.
        node = Unwrap(std::move(query));
        FComplex = true;
        break;
    }
    default:
        Error(QStringLiteral("Očekávám jméno tabulky nebo SELECT"));
    }
    ParseAlias(*node, select);
    return node;
}

void TSQLQuovaComp::ParseAlias(TGTable& table, TSelect& select)
{
    bool as = false;
    // After AS an alias is required. Without AS a following token that is no name simply means
    // there is no alias.
    if (FScan->Token() == TCompToken::As) {
        as = true;
        FScan->Next();
    }
    if (FScan->Token() == TCompToken::Ident) {
        table.Alias = FScan->TokenText();
        FScan->Next();
    } else if (FScan->Token() == TCompToken::Func) {
        // An alias directly followed by a renaming list.
        table.Alias = FText.mid(FScan->Start(), FScan->ParenPos() - FScan->Start());
        // The scanner took "x(a, b)" for a function call. Going back to the "(" makes it read the
        // list again token by token.
        FScan->Seek(FScan->ParenPos());
        ParseRenamingList(select);
    } else if (as) {
        Error(MsgNoIdentifier);
    }
}

void TSQLQuovaComp::ParseRenamingList(TSelect& select)
{
    FScan->Next(); // the "("
    size_t index = 0;
    while (true) {
        if (FScan->Token() != TCompToken::Ident)
            Error(MsgNoIdentifier);
        // Names go to the columns by position, the first name to column 0. Fewer names than
        // columns leave the later aliases as they are, while a surplus name throws.
        if (index >= select.Columns.size())
            Error(QStringLiteral("Počet identifikátorů v seznamu přejmenování je větší než počet sloupců"));
        select.Columns[index++]->Alias = FScan->TokenText();
        FScan->Next();
        if (FScan->Token() != TCompToken::Comma)
            break;
        FScan->Next();
    }
    Expect(TCompToken::RParen, MsgNoRightParen);
}

std::unique_ptr<TGTable> TSQLQuovaComp::ParseJoin(std::unique_ptr<TGTable> left, TSelect& select)
{
    auto join = std::make_unique<TJoin>();
    join->Left.Node = std::move(left);
    if (FScan->Token() == TCompToken::Cross) {
        join->Flags |= jfCross;
        FScan->Next();
    } else {
        if (FScan->Token() == TCompToken::Natural) {
            join->Flags |= jfNatural;
            FScan->Next();
        }
        // Stays 0 for a plain JOIN, which then carries no kind flag. OUTER is accepted behind a
        // kind word alone.
        unsigned kind = 0;
        switch (FScan->Token()) {
        case TCompToken::Inner: kind = jfInner; break;
        case TCompToken::Left: kind = jfLeft; break;
        case TCompToken::Right: kind = jfRight; break;
        case TCompToken::Full: kind = jfFull; break;
        default: break;
        }
        if (kind) {
            join->Flags |= kind;
            FScan->Next();
            if (FScan->Token() == TCompToken::Outer) {
                join->Flags |= jfOuter;
                FScan->Next();
            }
        }
    }
    Expect(TCompToken::Join, QStringLiteral("Očekávám JOIN"));
    // Reading a primary and not a whole table reference leaves a further JOIN to the loop in
    // ParseTableRef.
    join->Right.Node = ParseTablePrimary(select);
    if (FScan->Token() == TCompToken::On) {
        join->Flags |= jfOn;
        FScan->Next();
        join->Condition = ParseJoinCondition();
    } else if (FScan->Token() == TCompToken::Using) {
        join->Flags |= jfUsing;
        FScan->Next();
        join->Condition = ParseColumnList();
    }
    // Must come last: it needs both sides and the condition text in place.
    ResolveJoin(*join);
    return join;
}

QString TSQLQuovaComp::ParseJoinCondition()
{
    const int start = FScan->Start();
    // Outside parentheses the condition ends at the first token that cannot belong to it, such as
    // WHERE, another JOIN, a comma or the ")" of an enclosing group, which is left for the caller.
    // Inside parentheses whatever comes is taken until they balance. The condition is kept as
    // text, without nodes for queries inside.
    int depth = 0;
    while (true) {
        const TCompToken t = FScan->Token();
        if (depth > 0) {
            if (t == TCompToken::End)
                Error(MsgNoRightParen);
            if (t == TCompToken::RParen)
                --depth;
            else if (t == TCompToken::LParen)
                ++depth;
        } else if (t == TCompToken::LParen) {
            ++depth;
        } else if (t != TCompToken::Ident && t != TCompToken::Func && t != TCompToken::String
                   && t != TCompToken::Literal && t != TCompToken::Equal && t != TCompToken::And
                   && t != TCompToken::Or && t != TCompToken::Not && t != TCompToken::Expr) {
            break;
        }
        FScan->Next();
    }
    return TextSince(start);
}

QString TSQLQuovaComp::ParseColumnList()
{
    Expect(TCompToken::LParen, MsgNoLeftParen);
    const int start = FScan->Start();
    int depth = 0;
    while (!(depth == 0 && FScan->Token() == TCompToken::RParen)) {
        if (FScan->Token() == TCompToken::End)
            Error(MsgNoRightParen);
        if (FScan->Token() == TCompToken::LParen)
            ++depth;
        else if (FScan->Token() == TCompToken::RParen)
            --depth;
        FScan->Next();
    }
    // Taken while the scanner still stands on the closing ")", so "( a, b )" gives "a, b". Reading
    // on first would include the parenthesis.
    const QString list = TextSince(start);
    FScan->Next();
    return list;
}

std::unique_ptr<TConds> TSQLQuovaComp::ParseConds()
{
    auto conds = std::make_unique<TConds>();
    while (true) {
        auto cond = ParseCond();
        const TCompToken t = FScan->Token();
        // The connector is stored on the condition to its left. AND and OR stand side by side in
        // one flat list, so precedence is not expressed in the tree.
        const bool more = t == TCompToken::And || t == TCompToken::Or;
        if (more) {
            cond->Connector = t;
            FScan->Next();
        }
        conds->Items.push_back(std::move(cond));
        if (!more)
            return conds;
    }
}

std::unique_ptr<TCond> TSQLQuovaComp::ParseCond()
{
    auto cond = std::make_unique<TCond>();
    const int start = FScan->Start();
    // A position found not to open a group goes straight to the expression branch. Without this
    // memory each of several nested parentheses would be tried twice at its level, doubling the
    // work per level for a text like "((((a + b)))) > 1".
    if (FScan->Token() == TCompToken::LParen && !FNoGroupAt.contains(start)) {
        // A group, unless what follows its ")" shows that the parenthesis
        // only opened an expression such as "(a + b) > 1".
        const TCompScanner::TState saved = FScan->State();
        try {
            FScan->Next();
            auto group = ParseConds();
            if (FScan->Token() == TCompToken::RParen) {
                FScan->Next();
                // In "(a = 1) AND b = 2" the AND behind the ")" confirms the group. Its Text
                // includes the parentheses, and Group holds the parsed conditions.
                if (EndsCondition(FScan->Token())) {
                    cond->Group = std::move(group);
                    cond->Text = TextSince(start);
                    return cond;
                }
            }
        } catch (const ECompException&) {
        }
        // Goes back to the "(", so the text is read again as an expression. An error met during
        // the attempt is dropped, and the second reading raises its own if the text is really
        // malformed.
        FScan->Restore(saved);
        FNoGroupAt.insert(start);
    }
    ParseCondExpr(*cond);
    return cond;
}

bool TSQLQuovaComp::EndsCondition(TCompToken t)
{
    return IsKeyword(t) || t == TCompToken::RParen || t == TCompToken::Comma || t == TCompToken::End;
}

void TSQLQuovaComp::ParseCondExpr(TCond& cond)
{
    // AND and OR are not in the set, so they end the condition outside parentheses and ParseConds
    // takes them as connectors. Passing the condition as owner makes queries in parentheses its
    // SubQueries.
    cond.Text = ParseBalancedText(
        [](TCompToken t) {
            return t == TCompToken::Ident || t == TCompToken::Func || t == TCompToken::Literal
                || t == TCompToken::String || t == TCompToken::Equal || t == TCompToken::All
                || t == TCompToken::Not || t == TCompToken::Expr;
        },
        &cond);
}

QString TSQLQuovaComp::ParseItemText()
{
    // Without an owner a SELECT inside parentheses is passed over as ordinary text and no node is
    // made for it.
    return ParseBalancedText(
        [](TCompToken t) {
            return t == TCompToken::Ident || t == TCompToken::Func || t == TCompToken::Expr
                || t == TCompToken::Equal || t == TCompToken::Not;
        },
        nullptr);
}

QString TSQLQuovaComp::ParseBalancedText(bool (*outerToken)(TCompToken), TQRObject* subqueryOwner)
{
    const int start = FScan->Start();
    int segment = start;
    int depth = 0;
    while (true) {
        const TCompToken t = FScan->Token();
        // At depth 0 an opening parenthesis is accepted whatever the caller's set says, and the
        // first token outside the set ends the text. A ")" of an enclosing group is in neither
        // caller's set and so stays unread. At greater depth tokens pass unchecked until the
        // parentheses balance.
        if (depth == 0) {
            if (t == TCompToken::LParen)
                ++depth;
            else if (!outerToken(t))
                break;
        } else {
            if (t == TCompToken::End)
                Error(MsgNoRightParen);
            if (subqueryOwner && t == TCompToken::Select) {
                ParseSubQuery(*subqueryOwner, segment);
                segment = FScan->PrevEnd();
                // The token behind the subquery is already current. Reading on would lose its ")"
                // and leave the depth too high.
                continue;
            }
            if (t == TCompToken::LParen)
                ++depth;
            else if (t == TCompToken::RParen)
                --depth;
        }
        FScan->Next();
    }
    return TextSince(start);
}

QString TSQLQuovaComp::ReadIdentifier()
{
    if (FScan->Token() != TCompToken::Ident)
        Error(MsgNoIdentifier);
    // The name is returned as written, with its backquotes.
    const QString name = FScan->TokenText();
    FScan->Next();
    return name;
}

QString TSQLQuovaComp::ReadHostVariable()
{
    // INTO names a host variable, written with its colon and direction mark.
    if (FScan->Token() == TCompToken::Expr && FScan->TokenText().startsWith(u':')) {
        // For ":>total" the colon and mark are skipped and "total" is returned. The name must fill
        // the token to its end; otherwise ReadIdentifier reports the error, because the token is
        // an Expr. A plain identifier without a colon is accepted there too.
        int pos = 1;
        const QString text = FScan->TokenText();
        while (pos < text.size() && (text[pos] == u'<' || text[pos] == u'>'))
            ++pos;
        const QString name = ReadSQLIdentifier(text, pos);
        if (!name.isEmpty() && pos == text.size()) {
            FScan->Next();
            return name;
        }
    }
    return ReadIdentifier();
}

QString TSQLQuovaComp::TextSince(int start) const
{
    // When nothing was read, PrevEnd may lie before start. For "( )" the length would be -1, which
    // QString::mid takes as the rest of the text.
    return FScan->PrevEnd() > start ? FText.mid(start, FScan->PrevEnd() - start) : QString();
}

void TSQLQuovaComp::Expect(TCompToken token, const QString& message)
{
    if (FScan->Token() != token)
        Error(message);
    FScan->Next();
}

void TSQLQuovaComp::Error(const QString& message) const
{
    // The position is that of the current token, the first one that did not fit.
    throw ECompException(message, FScan->Start(), FText);
}

// ---- tables and joins ------------------------------------------------------

void TSQLQuovaComp::ResolveJoin(TJoin& join)
{
    bool resolved = false;
    if (join.Flags & jfOn) {
        QString q1, c1, q2, c2;
        // A condition is resolved when it is one equality between a column of each side. An
        // additional AND or a comparison with a constant makes the join unresolved.
        resolved = ParseColumnEquality(join.Condition, q1, c1, q2, c2)
                && MatchJoinSides(join, q1, c1, q2, c2);
    } else if (join.Flags & jfUsing) {
        // USING names a column present on both sides, so it is looked up without qualifiers. Lists
        // with a comma are not resolved.
        const QString column = Unquote(join.Condition.trimmed());
        resolved = !column.contains(u',') && MatchJoinSides(join, {}, column, {}, column);
    } else if (join.Flags & jfNatural) {
        resolved = ResolveNatural(join);
    }
    if (!resolved) {
        // Also reached by a join with neither ON, USING nor NATURAL, such as a plain CROSS JOIN.
        // It stays in the tree without jfResolved.
        FComplex = true;
        return;
    }
    join.Flags |= jfResolved;
    RegisterJoin(join);
    // The lookup of unique columns is spared once the statement is complex anyway.
    if (!FComplex)
        DetermineDependent(join);
}

bool TSQLQuovaComp::ResolveNatural(TJoin& join)
{
    auto* left = dynamic_cast<TDBTable*>(join.Left.Node.get());
    auto* right = dynamic_cast<TDBTable*>(join.Right.Node.get());
    // Works between two named tables. When one side is itself a join or a query, or there is no
    // schema to ask, the join stays unresolved.
    if (!left || !right || !FSchema)
        return false;
    const QString column = FSchema->NaturalJoinColumn(left->TableName, right->TableName);
    if (column.isEmpty())
        return false;
    join.Left.Table = left;
    join.Left.Column = column;
    join.Right.Table = right;
    join.Right.Column = column;
    return true;
}

bool TSQLQuovaComp::MatchJoinSides(TJoin& join, const QString& q1, const QString& c1,
                                   const QString& q2, const QString& c2)
{
    // First takes the columns in the order written, then swapped. For "a JOIN b ON b.aid = a.id"
    // the first try finds no b on the left, and the second stores id for the left side and aid for
    // the right.
    TGTable* left = FindTable(join.Left.Node.get(), q1, c1);
    TGTable* right = FindTable(join.Right.Node.get(), q2, c2);
    if (left && right) {
        // The node moves into the temporary before the old value is replaced, so the side keeps
        // its subtree while its table and column are filled in.
        join.Left = {std::move(join.Left.Node), left, c1};
        join.Right = {std::move(join.Right.Node), right, c2};
        return true;
    }
    left = FindTable(join.Left.Node.get(), q2, c2);
    right = FindTable(join.Right.Node.get(), q1, c1);
    if (left && right) {
        join.Left = {std::move(join.Left.Node), left, c2};
        join.Right = {std::move(join.Right.Node), right, c1};
        return true;
    }
    return false;
}

TGTable* TSQLQuovaComp::FindTable(TGTable* node, const QString& qualifier, const QString& column)
{
    if (!node)
        return nullptr;
    if (auto* join = dynamic_cast<TJoin*>(node)) {
        // The left side is searched first, so a name or unqualified column found on both sides
        // belongs to the left one.
        TGTable* found = FindTable(join->Left.Node.get(), qualifier, column);
        return found ? found : FindTable(join->Right.Node.get(), qualifier, column);
    }
    // Without a qualifier the schema decides. With one the column itself is not checked, and the
    // name of the table is enough.
    if (qualifier.isEmpty())
        return HasColumn(*node, column) ? node : nullptr;
    if (!node->Alias.isEmpty() && SameUnquotedName(node->Alias, qualifier))
        return node;
    if (auto* table = dynamic_cast<TDBTable*>(node)) {
        QString owner, name;
        // A table written as "s.t" answers to both "s.t" and "t", and does so even when it has an
        // alias.
        SplitColumnRef(table->TableName, owner, name);
        if (SameUnquotedName(table->TableName, qualifier) || SameUnquotedName(name, qualifier))
            return node;
    }
    return nullptr;
}

bool TSQLQuovaComp::HasColumn(TGTable& table, const QString& column)
{
    // The list is fetched once per node and kept. Without a schema an empty list is kept, so the
    // answer is false and unqualified columns match nothing.
    if (!table.Columns) {
        QStringList columns;
        if (FSchema) {
            if (auto* named = dynamic_cast<TDBTable*>(&table))
                columns = FSchema->TableColumns(named->TableName);
            else if (auto* query = dynamic_cast<TUQuery*>(&table))
                columns = FSchema->QueryColumns(query->Text);
        }
        table.Columns = columns;
    }
    return table.Columns->contains(column, Qt::CaseInsensitive);
}

void TSQLQuovaComp::RegisterJoin(TJoin& join)
{
    // The tables hold plain pointers and do not own the join. They survive the join's move into
    // its parent, as the object itself stays in place.
    join.Left.Table->Joins.push_back(&join);
    join.Right.Table->Joins.push_back(&join);
}

void TSQLQuovaComp::DetermineDependent(TJoin& join)
{
    // The right side is asked first, so when both columns are unique jfRightUnique alone is set
    // and DependentTable goes left. When neither is, the rows of the result cannot be traced to
    // one table and the statement counts as complex.
    if (IsUniqueColumn(join.Right.Table, join.Right.Column))
        join.Flags |= jfRightUnique;
    else if (IsUniqueColumn(join.Left.Table, join.Left.Column))
        join.Flags |= jfLeftUnique;
    else
        FComplex = true;
}

bool TSQLQuovaComp::IsUniqueColumn(TGTable* table, const QString& column)
{
    auto* named = dynamic_cast<TDBTable*>(table);
    if (!named || !FSchema)
        return false;
    // A key counts when its definition is just this column, with or without backquotes. A key over
    // "a, b" does not make a unique by itself.
    const QStringList definitions = FSchema->KeyIndexDefinitions(named->TableName);
    for (const QString& definition : definitions) {
        const QString d = definition.trimmed();
        if (d.compare(column, Qt::CaseInsensitive) == 0
            || d.compare(u'`' + column + u'`', Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// ---- queries over the tree -------------------------------------------------

TSelect* TSQLQuovaComp::FirstSelect()
{
    if (!FFirstSelect) {
        TUQuery* node = FRoot.get();
        // Follows the first term through nested expressions, so for "(a UNION b) EXCEPT c" the
        // result is a. It is remembered until SetText or Parse replaces the tree.
        while (auto* expr = dynamic_cast<TQueryExpr*>(node)) {
            if (expr->Terms.empty())
                return nullptr;
            node = expr->Terms.front().get();
        }
        FFirstSelect = dynamic_cast<TSelect*>(node);
    }
    return FFirstSelect;
}

bool TSQLQuovaComp::IsSingleJoin()
{
    // "FROM a, b" has two items and does not qualify, but can do so after WhereToJoins has folded
    // them into one join.
    if (FComplex || !FRoot || FRoot->Terms.empty())
        return false;
    auto* select = dynamic_cast<TSelect*>(FRoot->Terms.front().get());
    return select && select->From.size() == 1 && dynamic_cast<TJoin*>(select->From.front().get());
}

namespace {

QString FindNumbered(const TGTable* node, int number)
{
    // A null result means not found and an empty one means found without a name. The callers test
    // isNull, so the two must not be mixed up.
    if (!node)
        return {};
    if (auto* join = dynamic_cast<const TJoin*>(node)) {
        const QString left = FindNumbered(join->Left.Node.get(), number);
        return left.isNull() ? FindNumbered(join->Right.Node.get(), number) : left;
    }
    if (node->Number == number) {
        auto* table = dynamic_cast<const TDBTable*>(node);
        // An alias takes precedence over the table name. A query has its alias as its only name.
        const QString name = table && table->Alias.isEmpty() ? table->TableName : node->Alias;
        return name.isNull() ? QStringLiteral("") : name;
    }
    if (auto* expr = dynamic_cast<const TQueryExpr*>(node))
        return expr->Terms.empty() ? QString() : FindNumbered(expr->Terms.front().get(), number);
    if (auto* select = dynamic_cast<const TSelect*>(node))
        for (const auto& item : select->From) {
            const QString name = FindNumbered(item.get(), number);
            if (!name.isNull())
                return name;
        }
    return {};
}

} // namespace

QString TSQLQuovaComp::TableNameByNumber(int number) const
{
    // 0 marks nodes that got no number, so looking for it would return some unnumbered table.
    if (number <= 0)
        return {};
    const QString name = FindNumbered(FRoot.get(), number);
    return name.isNull() ? QString() : name;
}

void TSQLQuovaComp::NumberTables()
{
    TSelect* select = FirstSelect();
    if (!select || select->Columns.empty())
        return;
    // A leading "*" numbers the tables in FROM order, with joins taken left side before right.
    if (select->Columns.front()->Text == u"*") {
        for (const auto& item : select->From)
            NumberNode(item.get());
        return;
    }
    // Otherwise numbers follow the first use in the column list: "SELECT b.x, a.y, b.z FROM a, b"
    // gives b 1 and a 2. Columns that are more than a single name are passed over, and "b.*"
    // counts as a use of b.
    for (const auto& column : select->Columns) {
        const auto tokens = Tokenize(column->Text);
        if (tokens.size() != 1 || tokens.front().first != TCompToken::Ident)
            continue;
        QString qualifier, name;
        SplitColumnRef(tokens.front().second, qualifier, name);
        for (const auto& item : select->From)
            if (TGTable* table = FindTable(item.get(), qualifier, name)) {
                NumberNode(table);
                break;
            }
    }
}

void TSQLQuovaComp::NumberNode(TGTable* node)
{
    if (auto* join = dynamic_cast<TJoin*>(node)) {
        NumberNode(join->Left.Node.get());
        NumberNode(join->Right.Node.get());
    } else if (node->Number == 0) {
        node->Number = ++FTableCount;
    }
}

bool TSQLQuovaComp::WhereToJoins()
{
    TSelect* select = FirstSelect();
    if (!select || !select->Where)
        return false;
    auto& conds = select->Where->Items;
    // One OR at this level stops the conversion: a condition moved out of an OR would then
    // restrict rows that the other branch admits. The connector of the last item joins nothing and
    // is not looked at.
    for (size_t i = 0; i + 1 < conds.size(); ++i)
        if (conds[i]->Connector != TCompToken::And)
            return false;
    bool made = false;
    for (size_t i = 0; i < conds.size();) {
        // On success the index stays, because erasing moves the next condition into its place.
        if (!MakeWhereJoin(*select, *conds[i])) {
            ++i;
            continue;
        }
        conds.erase(conds.begin() + static_cast<std::ptrdiff_t>(i));
        made = true;
    }
    // When each condition became a join, Where remains as an object with an empty list, so readers
    // must test Items as well.
    if (!made || conds.empty())
        return made;
    // The condition now last may still carry the AND that led to a removed one, as in "a.x = 1 AND
    // a.id = b.id".
    conds.back()->Connector = TCompToken::End;
    if (conds.size() == 1 && conds.front()->Group) {
        // The group is moved out first, since assigning to conds destroys the item that owned it.
        // Its conditions then stand at the top level without the parentheses.
        auto group = std::move(conds.front()->Group);
        conds = std::move(group->Items);
    }
    return made;
}

bool TSQLQuovaComp::MakeWhereJoin(TSelect& select, const TCond& cond)
{
    QString q1, c1, q2, c2;
    if (cond.Group || !ParseColumnEquality(cond.Text, q1, c1, q2, c2))
        return false;
    // Gives the index of the first FROM item that holds the column, searching inside joins, and
    // sets the table found there.
    auto locate = [&](const QString& q, const QString& c, TGTable*& table) {
        for (size_t k = 0; k < select.From.size(); ++k)
            if ((table = FindTable(select.From[k].get(), q, c)))
                return static_cast<int>(k);
        return -1;
    };
    TGTable* t1 = nullptr;
    TGTable* t2 = nullptr;
    const int k1 = locate(q1, c1, t1);
    const int k2 = locate(q2, c2, t2);
    // Both columns in one FROM item make the condition a filter on that item, so it stays in
    // WHERE.
    if (k1 < 0 || k2 < 0 || k1 == k2)
        return false;
    auto join = std::make_unique<TJoin>();
    join->Flags = jfOn | jfFromWhere | jfResolved;
    join->Condition = cond.Text;
    // The sides follow the order in the condition and not that in FROM. An item that is already a
    // join moves in whole, while t1 and t2 still point to the single tables inside.
    join->Left = {std::move(select.From[k1]), t1, c1};
    join->Right = {std::move(select.From[k2]), t2, c2};
    // The higher index goes first so that the lower one stays valid. With items a, b, c and "a.id
    // = c.aid" the indexes are 0 and 2; erasing 2 and then 0 leaves b, and the new join is added
    // behind it.
    select.From.erase(select.From.begin() + std::max(k1, k2));
    select.From.erase(select.From.begin() + std::min(k1, k2));
    RegisterJoin(*join);
    DetermineDependent(*join);
    select.From.push_back(std::move(join));
    return true;
}
