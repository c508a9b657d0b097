#include "architecture/SqlVeWidgetech.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace arch {
namespace {

// Anchored to the start of the whole text, so a keyword further inside doesn't count here. Words
// that are also plain English need their partner: "UPDATE T SET" matches, "Update the list"
// doesn't.
const QRegularExpression& ZacatekPrikazu()
{
    static const QRegularExpression vyraz(
        QStringLiteral(R"(^[\s(]*(SELECT\b|INSERT\s+INTO\b|UPDATE\s+[\w.`"]+\s+SET\b|DELETE\s+FROM\b|CALL\s+\w)"
                       R"(|EXEC(UTE)?\s+\w|SET\s+:\w|WITH\s+\w+\s+AS\s*\()"
                       R"(|(CREATE|DROP|ALTER)\s+((GLOBAL|LOCAL|TEMPORARY|TEMP)\s+)*)"
                       R"((TABLE|VIEW|PROCEDURE|FUNCTION|INDEX|TRIGGER|SEQUENCE)\b|TRUNCATE\s+\w|GRANT\s|REVOKE\s))"),
        QRegularExpression::CaseInsensitiveOption);
    return vyraz;
}

const QRegularExpression& CastPrikazu()
{
    // Not anchored, so a piece from the middle of a statement is found too. The dot also takes
    // line breaks, as a raw literal may have SELECT and FROM on different lines.
    static const QRegularExpression vyraz(
        QStringLiteral(R"(\bSELECT\b.*\bFROM\b|\bINSERT\s+INTO\s+\w|\bDELETE\s+FROM\s+\w|\bUPDATE\s+\w+\s+SET\b)"
                       R"(|\bFROM\s+\w+.*\b(WHERE|ORDER\s+BY|GROUP\s+BY|JOIN)\b)"
                       R"(|\bWHERE\s+[\w.]+\s*(=|<>|<|>|\.=|\bIN\b|\bIS\b|\bLIKE\b))"
                       R"(|\bORDER\s+BY\s+\w|\bEXISTS\s*\(|:<\w)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return vyraz;
}

// The column is matched by case, the comparison in any case.
const QRegularExpression& CastPodminky()
{
    // Without the case-insensitive option, "ID_OBJCT = 5" matches and "max_width = 3" doesn't; the
    // (?i:...) groups free just the operator words from case.
    static const QRegularExpression vyraz(
        QStringLiteral(R"(\b[A-Z][A-Z0-9]*_[A-Z0-9_]*[A-Z0-9]\s*(=|<>|<=|>=|<|>|\.=)"
                       R"(|(?i:in)\s*\(|(?i:is)\s+((?i:not)\s+)?(?i:null)\b|(?i:like)\b|(?i:between)\b))"));
    return vyraz;
}

// The string literals of a C++ text as the compiler joins them.
class TLiteraly {
public:
    explicit TLiteraly(QString text) : T(std::move(text)) {}

    std::vector<std::pair<int, QString>> Vse()
    {
        while (I < T.size()) {
            const QChar c = T[I];
            if (c == u'\n') {
                ++Radek;
                ++I;
                // Tested only right after a line break, before any quote of the line is seen, so
                // an include path never becomes a literal.
                if (JeInclude())
                    PreskocRadek();
            } else if (c == u'/' && Dalsi() == u'/') {
                PreskocRadek();
            } else if (c == u'/' && Dalsi() == u'*') {
                const qsizetype konec = T.indexOf(QLatin1String("*/"), I + 2);
                Posun(konec < 0 ? T.size() : konec + 2);
            } else if (c == u'\'' && !JeCastCisla()) {
                // The result is dropped, but the literal must be read: the quote inside '"' would
                // otherwise open a string.
                Retezec(u'\'');
            } else if (c == u'"' || (c == u'R' && JeSurovy())) {
                const int radek = Radek;
                const qsizetype zacatek = I;
                QString text = c == u'"' ? Retezec(u'"') : Surovy();
                Pridej(radek, zacatek, text);
            } else {
                ++I;
            }
        }
        return FVysledek;
    }

private:
    // A literal right after the previous one (blanks and a prefix between)
    // continues it.
    void Pridej(int radek, qsizetype zacatek, const QString& text)
    {
        if (!FVysledek.empty() && FKonec >= 0) {
            // The source between the two literals decides: in "a" u8"b" it is a blank and u8, so
            // they become ab under the first one's line; the comma in "a", "b" keeps them apart.
            const QString mezi = T.mid(FKonec, zacatek - FKonec);
            static const QRegularExpression jenMezery(QStringLiteral(R"(^\s*(u8|u|U|L)?$)"));
            if (jenMezery.match(mezi).hasMatch()) {
                FVysledek.back().second += text;
                FKonec = I;
                return;
            }
        }
        FVysledek.emplace_back(radek, text);
        FKonec = I;
    }

    QString Retezec(QChar uvozovka)
    {
        const qsizetype zacatek = ++I;
        // A backslash takes the next character with it, so \" doesn't end the literal. A line
        // break does, which keeps an unpaired quote from swallowing the lines below.
        while (I < T.size() && T[I] != uvozovka && T[I] != u'\n')
            I += T[I] == u'\\' ? 2 : 1;
        const QString text = T.mid(zacatek, I - zacatek);
        ++I;
        return text;
    }

    QString Surovy()
    {
        const qsizetype zavorka = T.indexOf(u'(', I + 2);
        const QString oddelovac = QLatin1Char(')') + T.mid(I + 2, zavorka - I - 2) + QLatin1Char('"');
        const qsizetype konec = T.indexOf(oddelovac, zavorka);
        const QString text = T.mid(zavorka + 1, (konec < 0 ? T.size() : konec) - zavorka - 1);
        Posun(konec < 0 ? T.size() : konec + oddelovac.size());
        return text;
    }

    // 1'000'000 and the like.
    bool JeCastCisla() const { return I > 0 && T[I - 1].isDigit(); }
    // R"(...)" with its prefixes (LR, uR, UR, u8R) is a raw literal; in a
    // longer name (FOOR"x") the R is a name's end before an ordinary one.
    bool JeSurovy() const
    {
        if (Dalsi() != u'"')
            return false;
        qsizetype j = I;
        while (j > 0 && (T[j - 1].isLetterOrNumber() || T[j - 1] == u'_'))
            --j;
        const QString slovo = T.mid(j, I - j);
        return slovo.isEmpty() || slovo == QLatin1String("L") || slovo == QLatin1String("u")
               || slovo == QLatin1String("U") || slovo == QLatin1String("u8");
    }
    // A null character at the end of the text, so callers can compare without checking the range.
    QChar Dalsi() const { return I + 1 < T.size() ? T[I + 1] : QChar(); }
    bool JeInclude() const
    {
        qsizetype j = I;
        const auto mezery = [&] {
            while (j < T.size() && (T[j] == u' ' || T[j] == u'\t'))
                ++j;
        };
        mezery();
        if (j >= T.size() || T[j] != u'#')
            return false;
        ++j;
        mezery();
        return QStringView(T).mid(j).startsWith(u"include");
    }
    // Stops on the line break, not behind it: Vse() must still meet it to count the line and test
    // the next one for an include.
    void PreskocRadek()
    {
        const qsizetype konec = T.indexOf(u'\n', I);
        I = konec < 0 ? T.size() : konec;
    }
    void Posun(qsizetype kam)
    {
        Radek += int(T.mid(I, kam - I).count(u'\n'));
        I = kam;
    }

    const QString T;
    qsizetype I = 0;
    int Radek = 1;
    // Just behind the last literal's closing quote, -1 before the first one.
    qsizetype FKonec = -1;
    std::vector<std::pair<int, QString>> FVysledek;
};

} // namespace

bool JeSqlText(const QString& text)
{
    // Line breaks and quotes as the server reads them.
    QString t = text;
    // The escapes are still two characters here. In SELECT A\nFROM B the letter n would touch FROM
    // and hide the word boundary that the patterns need; a blank restores it.
    t.replace(QLatin1String("\\r"), QLatin1String(" ")).replace(QLatin1String("\\n"), QLatin1String(" "))
        .replace(QLatin1String("\\t"), QLatin1String(" ")).replace(QLatin1String("\\\""), QLatin1String("\""));
    return ZacatekPrikazu().match(t).hasMatch() || CastPrikazu().match(t).hasMatch() || CastPodminky().match(t).hasMatch();
}

std::vector<TSqlText> SqlTexty(const QString& slozka)
{
    const QDir koren(slozka);
    QStringList soubory;
    QDirIterator it(slozka, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        soubory << koren.relativeFilePath(it.next());
    // The directory iterator promises no order; sorting gives the same list on every run.
    std::sort(soubory.begin(), soubory.end());
    std::vector<TSqlText> texty;
    for (const QString& soubor : soubory) {
        QFile f(koren.filePath(soubor));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString obsah = QString::fromUtf8(f.readAll());
        // A file that begins with an #include has it on its first line.
        TLiteraly literaly(QLatin1Char('\n') + obsah);
        // The added line break makes the file's first line number 2 for the scanner, hence the
        // minus one.
        for (const auto& [radek, text] : literaly.Vse())
            if (JeSqlText(text))
                texty.push_back({soubor, radek - 1, text});
    }
    return texty;
}

// A file is listed once however many texts it holds, in the sorted order of SqlTexty. The
// allow-list is compared exactly, so its entries must be paths relative to the folder.
QStringList JednotkySeSql(const QString& slozka, const QStringList& povolene)
{
    QStringList jednotky;
    for (const TSqlText& t : SqlTexty(slozka))
        if (!jednotky.contains(t.Soubor) && !povolene.contains(t.Soubor))
            jednotky << t.Soubor;
    return jednotky;
}

} // namespace arch
