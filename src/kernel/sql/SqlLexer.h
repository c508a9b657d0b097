#pragma once

#include <QString>
#include <vector>

// One token of a dialect text. Text holds the literal's value (without
// quotes), the identifier as written, or the punctuation itself.
struct TSqlToken {
    enum Kind {
        End,
        Identifier,   // unquoted name or keyword
        QuotedName,   // `name`
        String,       // "text" or 'text'
        Number,
        Date,         // 1.1.2033, Text is ISO yyyy-mm-dd
        Timestamp,    // 15.3.2024 12:30:00, Text is ISO
        Hex,          // X'0A1B', Text is the digits
        Bits,         // B'0101'
        HostVariable, // :Name, :<Name, :>Name, : Name; Text is the name
        SystemVariable, // @@NAME, Text is NAME
        Symbol
    };
    enum Mark { Bare, In, Out };

    Kind kind = End;
    QString text;
    Mark mark = Bare;
    int offset = 0;
    int length = 0; // of the token as written

    bool Is(const char* symbol) const;
    bool IsWord(const char* word) const;
};

// Splits a dialect text into tokens, dropping the four comment forms.
// Raises ESqlSyntaxError on an unterminated literal or comment.
class TSqlLexer {
public:
    explicit TSqlLexer(const QString& text);

    std::vector<TSqlToken> Tokens();
    [[noreturn]] static void Fail(const QString& text, int offset, const QString& detail);
    static void Position(const QString& text, int offset, int& line, int& column);

private:
    bool SkipBlankAndComments();
    TSqlToken Next();
    TSqlToken Quoted(QChar quote, TSqlToken::Kind kind, int start);
    TSqlToken NumberOrDate(int start);
    TSqlToken HostVariable(int start);
    QString Word();
    bool DigitsAt(int at, int min, int max, int& end) const;
    QChar At(int i) const { return i < FText.size() ? FText.at(i) : QChar(); }

    const QString& FText;
    int FPos = 0;
    int FPlaces = 0;
};
