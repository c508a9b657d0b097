/*
 * Turns a dialect text into a list of tokens in one pass from left to right. Tokens alternates
 * between skipping blanks and comments and reading one token; Next picks the reader by the first
 * one or two characters. All the readers share the position FPos and leave it just behind what
 * they consumed, which is how the next token's start and the finished token's length are found.
 * Any failure throws with the line and column worked out from the offset, so no partial list is
 * returned.
 */
#include "kernel/sql/SqlLexer.h"

#include "kernel/sql/ESqlSyntaxError.h"

bool TSqlToken::Is(const char* symbol) const
{
    // Asked many times of every token: a symbol is a few characters,
    // compared in place.
    if (kind != Symbol)
        return false;
    // The whole token must match: "<" does not answer for "<=", nor the other way round.
    qsizetype i = 0;
    for (; symbol[i]; ++i)
        if (i == text.size() || text.at(i) != QLatin1Char(symbol[i]))
            return false;
    return i == text.size();
}

// A name in back quotes has a kind of its own, so it never passes for a keyword.
bool TSqlToken::IsWord(const char* word) const
{
    // The parser asks every word it meets for many keywords: the length
    // tells most of them apart without a comparison of the letters.
    const QLatin1String keyword(word);
    return kind == Identifier && text.size() == keyword.size() && text.compare(keyword, Qt::CaseInsensitive) == 0;
}

// The lexer keeps a reference, not a copy: the text must outlive it.
TSqlLexer::TSqlLexer(const QString& text) : FText(text) {}

void TSqlLexer::Position(const QString& text, int offset, int& line, int& column)
{
    line = 1;
    column = 1;
    for (int i = 0; i < offset && i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n')) {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

void TSqlLexer::Fail(const QString& text, int offset, const QString& detail)
{
    int line, column;
    Position(text, offset, line, column);
    throw ESqlSyntaxError(detail, offset, line, column);
}

std::vector<TSqlToken> TSqlLexer::Tokens()
{
    std::vector<TSqlToken> tokens;
    while (SkipBlankAndComments()) {
        tokens.push_back(Next());
        // Measured from the source, so it includes quotes, marks and doubled quotes that the
        // token's text no longer has.
        tokens.back().length = FPos - tokens.back().offset;
    }
    // The list always closes with an End token, placed behind the last character, so it is never
    // empty, even for an empty text.
    TSqlToken end;
    end.offset = int(FText.size());
    tokens.push_back(end);
    return tokens;
}

// Returns false at the end of the text.
bool TSqlLexer::SkipBlankAndComments()
{
    // Loops because blanks and comments may follow each other in any order. At gives a null
    // character past the end, so looking ahead needs no bounds check.
    for (;;) {
        if (FPos >= FText.size())
            return false;
        const QChar c = FText.at(FPos);
        if (c.isSpace()) {
            ++FPos;
        } else if ((c == QLatin1Char('-') && At(FPos + 1) == QLatin1Char('-'))
                   || (c == QLatin1Char('/') && At(FPos + 1) == QLatin1Char('/'))) {
            // The line break itself is left for the next turn, which skips it as a blank.
            while (FPos < FText.size() && FText.at(FPos) != QLatin1Char('\n'))
                ++FPos;
        } else if (c == QLatin1Char('/') && At(FPos + 1) == QLatin1Char('*')) {
            const int end = int(FText.indexOf(QLatin1String("*/"), FPos + 2));
            if (end < 0)
                Fail(FText, FPos, QStringLiteral("neukončený komentář"));
            FPos = end + 2;
        } else if (c == QLatin1Char('{')) {
            const int end = int(FText.indexOf(QLatin1Char('}'), FPos + 1));
            if (end < 0)
                Fail(FText, FPos, QStringLiteral("neukončený komentář"));
            FPos = end + 1;
        } else {
            return true;
        }
    }
}

static bool IsNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

static bool IsNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

QString TSqlLexer::Word()
{
    const int start = FPos;
    while (FPos < FText.size() && IsNamePart(FText.at(FPos)))
        ++FPos;
    return FText.mid(start, FPos - start);
}

TSqlToken TSqlLexer::Next()
{
    const int start = FPos;
    const QChar c = FText.at(FPos);
    const QChar n = At(FPos + 1);
    // Must come before the test for names, since x and b are letters too: X'0A' would otherwise
    // split into a name and a string. FPos moves to the apostrophe, where Quoted expects it.
    if ((c == QLatin1Char('X') || c == QLatin1Char('x')) && n == QLatin1Char('\'')) {
        ++FPos;
        return Quoted(n, TSqlToken::Hex, start);
    }
    if ((c == QLatin1Char('B') || c == QLatin1Char('b')) && n == QLatin1Char('\'')) {
        ++FPos;
        return Quoted(n, TSqlToken::Bits, start);
    }
    if (IsNameStart(c))
        return TSqlToken{TSqlToken::Identifier, Word(), TSqlToken::Bare, start};
    if (c.isDigit())
        return NumberOrDate(start);
    if (c == QLatin1Char('"') || c == QLatin1Char('\''))
        return Quoted(c, TSqlToken::String, start);
    if (c == QLatin1Char('`'))
        return Quoted(c, TSqlToken::QuotedName, start);
    // A double colon is a symbol of its own and falls through to the table below.
    if (c == QLatin1Char(':') && n != QLatin1Char(':'))
        return HostVariable(start);
    // A "?" place (texts whose parameters are being described): a host
    // variable of its own, named by its number.
    if (c == QLatin1Char('?')) {
        // The count runs through the whole text: the first place is named ?1, the second ?2.
        ++FPos;
        return TSqlToken{TSqlToken::HostVariable, QLatin1Char('?') + QString::number(++FPlaces), TSqlToken::Bare, start};
    }
    if (c == QLatin1Char('@') && n == QLatin1Char('@')) {
        FPos += 2;
        const QString name = Word();
        if (name.isEmpty())
            Fail(FText, start, QStringLiteral("chybí jméno systémové proměnné"));
        return TSqlToken{TSqlToken::SystemVariable, name, TSqlToken::Bare, start};
    }
    // A number may begin with its point, as in .5; a point before anything else is a symbol.
    if (c == QLatin1Char('.') && At(FPos + 1).isDigit())
        return NumberOrDate(start);
    // Compared in place: every symbol of a text is tried against them all.
    static const QLatin1String symbols[] = {QLatin1String(".=."), QLatin1String(".="),
        QLatin1String("::"), QLatin1String("<>"), QLatin1String("!="), QLatin1String("<="),
        QLatin1String(">="), QLatin1String("||")};
    const QStringView rest = QStringView(FText).mid(FPos);
    // The first match wins, so ".=." must stand before ".=", and all of these before the single
    // characters.
    for (const QLatin1String s : symbols) {
        if (rest.startsWith(s)) {
            FPos += int(s.size());
            return TSqlToken{TSqlToken::Symbol, QString(s), TSqlToken::Bare, start};
        }
    }
    if (QStringLiteral("(),;.=<>+-*/%@").contains(c)) {
        ++FPos;
        return TSqlToken{TSqlToken::Symbol, QString(c), TSqlToken::Bare, start};
    }
    Fail(FText, start, QStringLiteral("nepřípustný znak „%1“").arg(c));
}

// Expects FPos on the opening quote. A doubled quote stands for one: 'it''s' gives it's. Other
// characters, line breaks included, are kept as they are. An empty string is allowed, an empty
// name is not.
TSqlToken TSqlLexer::Quoted(QChar quote, TSqlToken::Kind kind, int start)
{
    QString value;
    ++FPos;
    for (;;) {
        // Reported at the token's start, as the end of the text would not show which quote was
        // left open.
        if (FPos >= FText.size())
            Fail(FText, start, kind == TSqlToken::QuotedName ? QStringLiteral("neukončené jméno")
                                                            : QStringLiteral("neukončený řetězec"));
        const QChar c = FText.at(FPos++);
        if (c == quote) {
            if (At(FPos) != quote)
                break;
            ++FPos;
        }
        value += c;
    }
    if (kind == TSqlToken::QuotedName && value.isEmpty())
        Fail(FText, start, QStringLiteral("prázdné jméno"));
    return TSqlToken{kind, value, TSqlToken::Bare, start};
}

// True when a run of min to max digits starts here and no further digit follows: with a max of 2,
// "123" fails. The end is set in either case.
bool TSqlLexer::DigitsAt(int at, int min, int max, int& end) const
{
    end = at;
    while (end < FText.size() && FText.at(end).isDigit() && end - at < max)
        ++end;
    return end - at >= min && !At(end).isDigit();
}

// A number, or a date (d.m.yyyy) optionally followed by a time (h:mm[:ss]).
TSqlToken TSqlLexer::NumberOrDate(int start)
{
    int dayEnd, monthEnd, yearEnd;
    // Tried before a plain number, since 1.1.2033 also begins like one. Nothing is consumed until
    // the whole date fits, so 1.15 falls through with FPos still at its start.
    if (DigitsAt(start, 1, 2, dayEnd) && At(dayEnd) == QLatin1Char('.')
        && DigitsAt(dayEnd + 1, 1, 2, monthEnd) && At(monthEnd) == QLatin1Char('.')
        && DigitsAt(monthEnd + 1, 4, 4, yearEnd) && !IsNamePart(At(yearEnd))) {
        // Day and month are padded to two digits: 15.3.2024 gives 2024-03-15.
        const QString iso = QStringLiteral("%1-%2-%3")
                                .arg(FText.mid(monthEnd + 1, 4))
                                .arg(FText.mid(dayEnd + 1, monthEnd - dayEnd - 1), 2, QLatin1Char('0'))
                                .arg(FText.mid(start, dayEnd - start), 2, QLatin1Char('0'));
        FPos = yearEnd;
        // Looks ahead with its own index: when no time follows, FPos stays behind the year and the
        // token is a plain date.
        int t = FPos;
        while (At(t) == QLatin1Char(' '))
            ++t;
        int hourEnd, minuteEnd, secondEnd;
        // At least one blank must part the date from the time. With 15.3.2024 8:05 the hour is
        // padded and the missing seconds are added: 2024-03-15 08:05:00.
        if (t > FPos && DigitsAt(t, 1, 2, hourEnd) && At(hourEnd) == QLatin1Char(':')
            && DigitsAt(hourEnd + 1, 2, 2, minuteEnd)) {
            QString time = FText.mid(t, hourEnd - t).rightJustified(2, QLatin1Char('0'))
                           + FText.mid(hourEnd, minuteEnd - hourEnd);
            FPos = minuteEnd;
            if (At(FPos) == QLatin1Char(':') && DigitsAt(FPos + 1, 2, 2, secondEnd)) {
                time += FText.mid(FPos, secondEnd - FPos);
                FPos = secondEnd;
            } else {
                time += QLatin1String(":00");
            }
            return TSqlToken{TSqlToken::Timestamp, iso + QLatin1Char(' ') + time, TSqlToken::Bare, start};
        }
        return TSqlToken{TSqlToken::Date, iso, TSqlToken::Bare, start};
    }
    while (At(FPos).isDigit())
        ++FPos;
    // A point before "=" belongs to the operator ".=", so 1.=2 reads as 1, ".=" and 2.
    if (At(FPos) == QLatin1Char('.') && At(FPos + 1) != QLatin1Char('=')) {
        ++FPos;
        while (At(FPos).isDigit())
            ++FPos;
    }
    // The letter counts as an exponent only with a digit behind it or behind its sign, as in 1e5
    // or 2E-3.
    if ((At(FPos) == QLatin1Char('e') || At(FPos) == QLatin1Char('E'))
        && (At(FPos + 1).isDigit()
            || ((At(FPos + 1) == QLatin1Char('-') || At(FPos + 1) == QLatin1Char('+')) && At(FPos + 2).isDigit()))) {
        FPos += 2;
        while (At(FPos).isDigit())
            ++FPos;
    }
    // A letter straight after the digits, as in 12abc, is refused rather than split into a number
    // and a name.
    if (IsNameStart(At(FPos)))
        Fail(FText, start, QStringLiteral("chybné číslo"));
    return TSqlToken{TSqlToken::Number, FText.mid(start, FPos - start), TSqlToken::Bare, start};
}

// `:Name`, `:<Name`, `:>Name` and `: Name` (blanks after the colon).
TSqlToken TSqlLexer::HostVariable(int start)
{
    ++FPos;
    TSqlToken::Mark mark = TSqlToken::Bare;
    if (At(FPos) == QLatin1Char('<')) {
        mark = TSqlToken::In;
        ++FPos;
    } else if (At(FPos) == QLatin1Char('>')) {
        mark = TSqlToken::Out;
        ++FPos;
    }
    // Blanks are skipped after a mark as well, so ":< Name" reads like ":<Name".
    while (At(FPos) == QLatin1Char(' ') || At(FPos) == QLatin1Char('\t'))
        ++FPos;
    QString name;
    if (At(FPos) == QLatin1Char('`')) {
        // In back quotes a variable's name may hold characters that Word would stop at, such as
        // blanks.
        name = Quoted(QLatin1Char('`'), TSqlToken::QuotedName, FPos).text;
    } else if (IsNameStart(At(FPos))) {
        name = Word();
    }
    if (name.isEmpty())
        Fail(FText, start, QStringLiteral("chybí jméno hostitelské proměnné"));
    return TSqlToken{TSqlToken::HostVariable, name, mark, start};
}
