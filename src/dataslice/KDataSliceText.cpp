/*
 * Prepares the text of data slice packages and checks the names and order values that go into
 * slice queries. Package text passes through EscapujXml, then NahradNezobrazitelne, then
 * ZakodujBalicek. That order matters: escaping after the replacement would turn the "&" of each
 * character reference into "&amp;". The same encoding value must be given to the last two steps
 * and to NazevKodovani.
 */
#include "dataslice/KDataSliceText.h"

#include "platform/CodePage.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

// The characters of Windows-1250 above 127.
const QSet<char32_t>& ZnakyCp1250()
{
    // Built once, on first use, by decoding the upper 128 bytes. A "?" in the result is taken as
    // the mark of a byte without a character and left out.
    static const QSet<char32_t> znaky = [] {
        QByteArray horni;
        for (int b = 0x80; b <= 0xFF; ++b)
            horni.append(char(b));
        QSet<char32_t> s;
        for (const char32_t c : Cp1250ToUnicode(horni).toUcs4())
            if (c != U'?')
                s.insert(c);
        return s;
    }();
    return znaky;
}

bool LzeZapsat(char32_t c, DataSliceOutputCode kodovani)
{
    if (c < 128)
        return true;
    switch (kodovani) {
    case DataSliceOutputCode::encUTF8:
        return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    case DataSliceOutputCode::enc1250:
        return ZnakyCp1250().contains(c);
    case DataSliceOutputCode::encHTML:
        break;
    }
    return false;
}

} // namespace

// Escaping is not repeatable: a second pass makes "&amp;lt;" of "&lt;". The apostrophe stays as it
// is, so the result suits attribute values in double quotes only.
QString EscapujXml(const QString& text)
{
    QString vysledek;
    vysledek.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            vysledek += QLatin1String("&amp;");
            break;
        case u'<':
            vysledek += QLatin1String("&lt;");
            break;
        case u'>':
            vysledek += QLatin1String("&gt;");
            break;
        case u'"':
            vysledek += QLatin1String("&quot;");
            break;
        case 0:
            break;
        default:
            vysledek += c;
        }
    }
    return vysledek;
}

QString NahradNezobrazitelne(const QString& text, DataSliceOutputCode kodovani)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Most packages need no reference at all: they are then not copied.
    const bool vse = kodovani == DataSliceOutputCode::encUTF8;
    while (i < n && (text.at(i).unicode() < 128 || (vse && !text.at(i).isSurrogate())))
        ++i;
    if (i == n)
        return text;
    QString vysledek = text.left(i);
    vysledek.reserve(n + n / 8);
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 128) {
            vysledek += c;
            continue;
        }
        char32_t kod = c.unicode();
        // A surrogate pair is one character and gives one reference: D83D DE00 becomes "&#128512;"
        // unless the output is UTF-8. The increment steps over the low half.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            kod = QChar::surrogateToUcs4(c, text.at(++i));
        else if (c.isSurrogate())
            kod = 0xFFFD; // half a pair is no character
        // Appended piece by piece: a text of foreign letters made a
        // string for every character.
        if (!LzeZapsat(kod, kodovani))
            vysledek.append(u"&#").append(QString::number(quint32(kod))).append(u';');
        else if (QChar::requiresSurrogates(kod))
            vysledek.append(QChar(QChar::highSurrogate(kod))).append(QChar(QChar::lowSurrogate(kod)));
        else
            vysledek.append(QChar(char16_t(kod)));
    }
    return vysledek;
}

QByteArray ZakodujBalicek(const QString& text, DataSliceOutputCode kodovani)
{
    // For encHTML the replaced text is pure ASCII, which Windows-1250 carries unchanged;
    // NazevKodovani therefore names Windows-1250 for it too.
    return kodovani == DataSliceOutputCode::encUTF8 ? text.toUtf8() : UnicodeToCp1250(text);
}

QString NazevKodovani(DataSliceOutputCode kodovani)
{
    return kodovani == DataSliceOutputCode::encUTF8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1250");
}

bool JePlatnyNazevRezu(const QString& nazev)
{
    // "\z" is the very end of the text, while "$" would also accept a name followed by a line
    // feed.
    static const QRegularExpression vzor(QStringLiteral("^[A-Za-z0-9_]+\\z"));
    return vzor.match(nazev).hasMatch();
}

bool JePlatneRazeni(const QString& hodnota, const QString& sql)
{
    static const QRegularExpression polozka(
        QStringLiteral(R"(^\s*(?:([A-Za-z_][A-Za-z0-9_]*)\.)?([A-Za-z_][A-Za-z0-9_]*|[1-9][0-9]{0,2})(?:\s+(ASC|DESC))?\s*\z)"),
        QRegularExpression::CaseInsensitiveOption);
    // An empty value still splits into one empty item, which the pattern refuses, as it does the
    // gap in "a,,b".
    const QStringList polozky = hodnota.split(QLatin1Char(','));
    for (const QString& p : polozky) {
        const QRegularExpressionMatch m = polozka.match(p);
        if (!m.hasMatch())
            return false;
        for (const QString& jmeno : {m.captured(1), m.captured(2)}) {
            if (jmeno.isEmpty() || jmeno.at(0).isDigit())
                continue;
            // The name must stand in the query as a whole word: "id" is not found in "id_kraj". So
            // "t.id DESC, 2" passes when the query has both "t" and "id"; the number 2 is not
            // looked up.
            const QRegularExpression slovo(QStringLiteral("(?<![A-Za-z0-9_])%1(?![A-Za-z0-9_])")
                                               .arg(QRegularExpression::escape(jmeno)),
                QRegularExpression::CaseInsensitiveOption);
            if (!slovo.match(sql).hasMatch())
                return false;
        }
    }
    return true;
}
