/*
 * Converts integers, floats, currency amounts, dates and times to text and back, following the
 * separators, names and patterns in TFormatSettings. Parsing rests on Try... functions that report
 * failure as false; the raising and defaulting forms wrap them, so the accepted syntax is decided
 * in one place. Floats and amounts pass through DecimalText, so rounding works on decimal digits,
 * and picture formats are split, analysed and then written section by section. Dates use a writer
 * that walks the format and a scanner that walks the typed text. The writers, scanner and
 * formatter keep references to their inputs, so each lives only within one call.
 */
#include "platform/FormatUtils.h"

#include "platform/DecimalText.h"
#include "platform/Exception.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Significant digits kept from a double. Fifteen decimal digits survive a trip through a double,
// so binary noise is rounded off: 0.1 + 0.2 is shown as 0.3 and not as 0.30000000000000004.
constexpr int kFloatDigits = 15;
// CurrToStr allows more digits than the float functions, because an amount reaches DecimalText
// without passing through a double; a limit of 15 would round long amounts.
constexpr int kCurrencyDigits = 19;

// The raising and defaulting forms of a Try... parser.
template <typename T, typename TryParse>
T ParsedOrRaise(const QString& text, TryParse tryParse, const char* message)
{
    // The value is parsed into a local, so on failure nothing half read reaches the caller. The
    // message must contain %1, which is replaced by the rejected text, and it is decoded as UTF-8
    // because of its accented letters.
    T value{};
    if (!tryParse(text, value))
        throw EConvertError(QString::fromUtf8(message).arg(text));
    return value;
}

// T is also deduced from the default, so the default must have the very type the parser writes to;
// otherwise the template does not compile or picks another T.
template <typename T, typename TryParse>
T ParsedOrDefault(const QString& text, T defaultValue, TryParse tryParse)
{
    T value{};
    return tryParse(text, value) ? value : defaultValue;
}

// Both messages are UTF-8 bytes decoded in ParsedOrRaise; %1 stands for the text that was refused.
constexpr const char* kBadInteger = "'%1' není platné celé číslo";
constexpr const char* kBadFloat = "'%1' není platné číslo";

// Turns a three-argument parser into the two-argument form that ParsedOrRaise and ParsedOrDefault
// call.
template <typename T>
auto WithSettings(bool (*tryParse)(const QString&, T&, const TFormatSettings&), const TFormatSettings& settings)
{
    // The settings are captured by reference, so the lambda must not outlive them. The callers
    // here pass it straight into the parsing call, where that holds.
    return [tryParse, &settings](const QString& text, T& value) { return tryParse(text, value, settings); };
}

// ---- integers -------------------------------------------------------------

bool ParseInt64(const QString& text, qint64& value)
{
    // The sign is taken off first and the base prefix second, so "-$FF" gives -255 while "$-FF" is
    // refused. The output is written only on success.
    QString s = text.trimmed();
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s[0] == QLatin1Char('-');
        s.remove(0, 1);
    }
    int base = 10;
    if (s.startsWith(QLatin1Char('$'))) {
        base = 16;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s.remove(0, 2);
    }
    // Qt's own conversion tolerates leading blanks and a sign. Requiring a letter or digit here
    // keeps out texts such as "+-5" or "- 5", and also a bare sign or prefix with nothing after
    // it.
    if (s.isEmpty() || !s[0].isLetterOrNumber())
        return false;
    bool ok = false;
    const quint64 magnitude = s.toULongLong(&ok, base);
    if (!ok)
        return false;
    // The negative range reaches one further than the positive one: 9223372036854775808 is
    // accepted with a minus and refused without it. The limit holds for hexadecimal too, so
    // $FFFFFFFFFFFFFFFF is out of range and not -1.
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (magnitude > limit)
        return false;
    // The subtraction is done unsigned, where wrapping is defined; negating a qint64 would
    // overflow for the smallest value.
    value = negative ? qint64(0 - magnitude) : qint64(magnitude);
    return true;
}

// ---- picture formats of numbers -------------------------------------------

bool IsQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Index just past the quoted text starting at i (an unclosed quote runs to
// the end); the text between the quotes goes to content when asked.
qsizetype SkipQuoted(const QString& text, qsizetype i, QString* content = nullptr)
{
    // The closing mark must be the same character as the opening one, so a double quote may stand
    // inside single quotes and the other way round.
    const qsizetype close = text.indexOf(text[i], i + 1);
    const qsizetype end = close < 0 ? text.size() : close;
    if (content)
        *content = text.mid(i + 1, end - i - 1);
    return close < 0 ? end : end + 1;
}

// An E counts as an exponent only when a sign follows it directly; any other E is ordinary text.
// The checks on i + 1 keep the look-ahead inside the string.
bool IsExponentAt(const QString& text, qsizetype i)
{
    return (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e')) && i + 1 < text.size()
        && (text[i + 1] == QLatin1Char('+') || text[i + 1] == QLatin1Char('-'));
}

// Splits a picture at its semicolons, except those inside quotes. Quoted parts are copied with
// their quotes, because Analyse and PictureWriter must still recognise them. The result holds at
// least one section, even for an empty text, and at most three.
QStringList SplitSections(const QString& format)
{
    QStringList sections;
    QString current;
    for (qsizetype i = 0; i < format.size();) {
        if (IsQuote(format[i])) {
            const qsizetype end = SkipQuoted(format, i);
            current += format.mid(i, end - i);
            i = end;
        } else if (format[i] == QLatin1Char(';')) {
            sections << current;
            current.clear();
            ++i;
        } else {
            current += format[i++];
        }
    }
    sections << current;
    return sections.mid(0, 3);
}

// What Analyse learns about a section before any digit is written. The writer needs the totals in
// advance, since the first integer place must know how many places follow it.
struct Picture {
    int IntPlaces = 0;
    // Index, from the left, of the first "0" among the integer places, or -1 if there is none.
    // From there on, places are filled with zeros: "#00" has IntPlaces 3 and FirstIntZero 1, so at
    // least two digits are shown and 5 becomes 05.
    int FirstIntZero = -1;
    int FracPlaces = 0;
    int FracZeros = 0; // places up to the last "0" after the point
    bool Thousands = false;
    bool Scientific = false;
};

// Counts the digit places of one section. Its treatment of quotes and exponents must stay the same
// as in PictureWriter::Write, or the places counted here would not match those met while writing.
Picture Analyse(const QString& section)
{
    Picture p;
    bool point = false;
    for (qsizetype i = 0; i < section.size();) {
        const QChar c = section[i];
        if (IsQuote(c)) {
            i = SkipQuoted(section, i);
            continue;
        }
        if (IsExponentAt(section, i)) {
            p.Scientific = true;
            i += 2;
            // The zeros after the exponent's sign, four at most, set the exponent's width and must
            // not be counted as digit places of the number. WriteExponent consumes them by the
            // same rule.
            for (int zeros = 0; i < section.size() && section[i] == QLatin1Char('0') && zeros < 4; ++zeros)
                ++i;
            continue;
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (point) {
                ++p.FracPlaces;
                // Remembers the last required place: "0.0#" gives FracPlaces 2 and FracZeros 1, so
                // 1.25 keeps both digits while 2 is shown as 2.0.
                if (c == QLatin1Char('0'))
                    p.FracZeros = p.FracPlaces;
            } else {
                if (c == QLatin1Char('0') && p.FirstIntZero < 0)
                    p.FirstIntZero = p.IntPlaces;
                ++p.IntPlaces;
            }
        } else if (c == QLatin1Char('.')) {
            point = true;
        } else if (c == QLatin1Char(',')) {
            // A comma anywhere outside quotes turns on grouping for the whole number. Its position
            // has no meaning, and WriteChar drops the comma itself.
            p.Thousands = true;
        }
        ++i;
    }
    return p;
}

// Writes one section with the value's magnitude; the caller adds any sign.
class PictureWriter {
public:
    // The value comes as a copy, so the rounding done here leaves the caller's number alone. The
    // section and picture are held by reference and must stay alive until Write returns.
    PictureWriter(const QString& section, const Picture& picture, DecimalText value,
        const TFormatSettings& settings)
        : FSection(section), FPicture(picture), FSettings(settings)
    {
        if (picture.Scientific)
            PrepareScientific(value);
        else
            PrepareFixed(value);
        // Drops trailing zeros that fall on "#" places but stops at the last "0" place. With
        // "0.0##", the digits 500 shrink to 5, and 000 shrinks to 0.
        while (FFrac.size() > picture.FracZeros && FFrac.endsWith('0'))
            FFrac.chop(1);
    }

    // Walks the section once and appends to FOut while moving the place counters, so a writer can
    // be used for a single call only.
    QString Write()
    {
        // The digits with their separators and the section's other marks.
        FOut.reserve(FSection.size() + FInt.size() + FInt.size() / 3 + FFrac.size() + 8);
        for (qsizetype i = 0; i < FSection.size();) {
            const QChar c = FSection[i];
            if (IsQuote(c)) {
                QString literal;
                i = SkipQuoted(FSection, i, &literal);
                FOut += literal;
            } else if (IsExponentAt(FSection, i)) {
                i = WriteExponent(i);
            } else {
                WriteChar(c);
                ++i;
            }
        }
        // A section with neither an integer place nor a point has not triggered the whole digits
        // yet, so they follow its other marks. When there was a point, WriteChar has already
        // written them.
        if (!FPointSeen && FPicture.IntPlaces == 0)
            WriteWholeDigits(FInt.size() - 1, 0);
        return FOut;
    }

private:
    void PrepareFixed(DecimalText value)
    {
        value.RoundToDecimals(FPicture.FracPlaces);
        FInt = value.IntegerDigits();
        // The places from the first "0" to the point are the fewest digits to show. "0000" with 42
        // gives four, so two zeros are put in front.
        const int minInt = FPicture.FirstIntZero < 0 ? 0 : FPicture.IntPlaces - FPicture.FirstIntZero;
        if (FInt.size() < minInt)
            FInt.prepend(QByteArray(minInt - FInt.size(), '0'));
        FFrac = value.FractionDigits(FPicture.FracPlaces);
    }

    // Splits the significant digits between the integer places and the fraction and adjusts the
    // exponent to match. At least one integer digit is taken even if the section has no integer
    // place.
    void PrepareScientific(DecimalText value)
    {
        const int intCount = std::max(FPicture.IntPlaces, 1);
        const int total = intCount + FPicture.FracPlaces;
        value.RoundToSignificant(total);
        // Exponent() counts from a point standing before the first digit, so moving intCount
        // digits in front of the point lowers it by as many. For "0.00E+00" and 12345, the digits
        // are 123 and the exponent is 5 - 1 = 4, giving 1.23E+04. Rounding comes first because it
        // can carry into a new digit.
        FExponent = value.IsZero() ? 0 : value.Exponent() - intCount;
        const QByteArray digits = value.SignificantDigits(total);
        FInt = digits.left(intCount);
        FFrac = digits.mid(intCount);
        FScientific = true;
    }

    void WriteChar(QChar c)
    {
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (FPointSeen)
                WriteFracPlace();
            else
                WriteIntPlace();
        } else if (c == QLatin1Char('.')) {
            // Only the first point counts; later ones are dropped.
            if (FPointSeen)
                return;
            FPointSeen = true;
            // With no integer place before the point, as in ".00", the whole digits are written
            // here, so 12.5 gives 12 before the separator and not just the fraction.
            if (FPicture.IntPlaces == 0)
                WriteWholeDigits(FInt.size() - 1, 0);
            // When trimming left no fraction digits, the separator goes too: "0.##" shows 3 as 3,
            // without a dangling point.
            if (!FFrac.isEmpty())
                FOut += FSettings.DecimalSeparator;
        } else if (c != QLatin1Char(',')) {
            FOut += c;
        }
    }

    // Places are matched to digits from the right, while the section is walked from the left.
    // Marks between places therefore stay where they are: "00-00" with 12345 gives 123-45.
    void WriteIntPlace()
    {
        const int k = FIntSeen++;
        if (FScientific) {
            if (k < FInt.size())
                FOut += QLatin1Char(FInt[k]);
            return;
        }
        const qsizetype pos = FPicture.IntPlaces - 1 - k;
        // Digits beyond the number of places must not be lost, so the first place writes them all
        // ahead of its own. For "#,##0" and 1234567 there are four places, and the first one
        // writes 1, 2 and 3 before its own 4.
        if (k == 0)
            WriteWholeDigits(FInt.size() - 1, FPicture.IntPlaces);
        // A "#" place to the left of the number's first digit has no digit and writes nothing.
        if (pos < FInt.size())
            WriteWholeDigits(pos, pos);
    }

    // Whole digits at positions from..to counted from the right, with separators.
    void WriteWholeDigits(qsizetype from, qsizetype to)
    {
        for (qsizetype pos = from; pos >= to; --pos) {
            FOut += QLatin1Char(FInt[FInt.size() - 1 - pos]);
            // A separator follows a digit when a multiple of three digits remains to its right.
            // The test pos > 0 keeps one from being put after the last digit. Scientific digits
            // are not grouped.
            if (FPicture.Thousands && !FScientific && pos > 0 && pos % 3 == 0)
                FOut += FSettings.ThousandSeparator;
        }
    }

    void WriteFracPlace()
    {
        const int j = FFracSeen++;
        if (j < FFrac.size())
            FOut += QLatin1Char(FFrac[j]);
    }

    // Writes the E in the letter case of the format, then the exponent, and returns the index
    // after the zeros it consumed, so that Write does not take them for digit places.
    qsizetype WriteExponent(qsizetype i)
    {
        FOut += FSection[i];
        const bool plus = FSection[i + 1] == QLatin1Char('+');
        qsizetype j = i + 2;
        int zeros = 0;
        for (; j < FSection.size() && FSection[j] == QLatin1Char('0') && zeros < 4; ++j)
            ++zeros;
        FOut += ExponentText(FExponent, zeros, plus);
        return j;
    }

    const QString& FSection;
    const Picture& FPicture;
    const TFormatSettings& FSettings;
    QByteArray FInt;
    QByteArray FFrac;
    int FExponent = 0;
    bool FScientific = false;
    bool FPointSeen = false;
    // Counts of the integer and fraction places met so far; they link a place in the section to
    // its digit in FInt or FFrac.
    int FIntSeen = 0;
    int FFracSeen = 0;
    QString FOut;
};

// An empty section counts as absent. In "0.00;;-" negative values therefore fall back to the first
// section and get a minus sign.
bool HasSection(const QStringList& sections, int index)
{
    return index < sections.size() && !sections[index].isEmpty();
}

// A picture format split into its sections, each analysed.
struct ParsedPicture {
    // The original text, which is the key that Parsed searches by.
    QString Format;
    QStringList Sections;
    // Runs parallel to Sections: the picture at an index describes the section at the same index.
    std::vector<Picture> Pictures;
};

// A list formats every amount of a column through the same picture: the few
// pictures in use are split and analysed once, not for every cell.
const ParsedPicture& Parsed(const QString& format)
{
    constexpr size_t kKept = 16;
    // Each thread has its own cache, so no lock is needed. The returned reference lasts only until
    // the next call of Parsed on the same thread, which may grow the vector or overwrite an entry;
    // FormatPicture finishes with it before any such call.
    thread_local std::vector<ParsedPicture> kept;
    thread_local size_t next = 0;
    for (const ParsedPicture& parsed : kept)
        if (parsed.Format == format)
            return parsed;
    ParsedPicture parsed{format, SplitSections(format), {}};
    for (const QString& section : std::as_const(parsed.Sections))
        parsed.Pictures.push_back(Analyse(section));
    if (kept.size() < kKept) {
        kept.push_back(std::move(parsed));
        return kept.back();
    }
    ParsedPicture& replaced = kept[next];
    // Once all 16 slots are taken, they are overwritten in turn, the oldest entry first, whether
    // or not it was used lately.
    next = (next + 1) % kKept;
    replaced = std::move(parsed);
    return replaced;
}

// Positive values take the first section, negative ones the second (else the
// first with a minus sign), zero the third (else the first). A value that
// rounds to zero is shown as zero, without a sign.
QString FormatPicture(const QString& format, const DecimalText& value, const TFormatSettings& settings)
{
    if (format.isEmpty())
        return value.General(kFloatDigits, 0, settings);
    const ParsedPicture& parsed = Parsed(format);
    const QStringList& sections = parsed.Sections;
    const int zeroSection = HasSection(sections, 2) ? 2 : 0;
    int index = 0;
    if (value.IsZero())
        index = zeroSection;
    else if (value.Negative() && HasSection(sections, 1))
        index = 1;
    // Numbers with more than 18 digits before the point leave the picture aside and are written in
    // the general form. Scientific sections are exempt, as they show only a few digits whatever
    // the size.
    if (!parsed.Pictures[index].Scientific && value.Exponent() > 18)
        return value.General(kFloatDigits, 0, settings);
    DecimalText shown = value;
    // Rounding happens before the final choice of section, because it decides whether anything but
    // zero is left. With "0.00;(0.00);-", the value -0.001 first picks the second section, rounds
    // to zero and ends up as "-".
    if (!parsed.Pictures[index].Scientific)
        shown.RoundToDecimals(parsed.Pictures[index].FracPlaces);
    if (shown.IsZero() && !value.IsZero())
        index = zeroSection;
    // The sign is added only for the first section; a negative section is expected to carry its
    // own marks, such as parentheses.
    const bool minus = index == 0 && shown.Negative();
    const QString text = PictureWriter(sections[index], parsed.Pictures[index], shown, settings).Write();
    return minus ? QLatin1Char('-') + text : text;
}

// Expects a value that is not finite. NaN is tested first, since its comparison with zero is false
// and it would come out as INF.
QString SpecialFloatText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

QString IntToStr(qint64 value)
{
    return QString::number(value);
}

QString IntToHex(qint64 value, int digits)
{
    // The cast shows negative values in two's complement, so -1 gives sixteen F whatever width is
    // asked for. The width is a minimum: 255 with 4 digits gives 00FF, and longer results are not
    // cut.
    return QString::number(quint64(value), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

bool TryStrToInt64(const QString& text, qint64& value)
{
    return ParseInt64(text, value);
}

qint64 StrToInt64(const QString& text)
{
    return ParsedOrRaise<qint64>(text, ParseInt64, kBadInteger);
}

qint64 StrToInt64Def(const QString& text, qint64 defaultValue)
{
    return ParsedOrDefault(text, defaultValue, ParseInt64);
}

bool TryStrToInt(const QString& text, int& value)
{
    // Parsed in 64 bits and then checked, so a number too large for int is refused and not
    // wrapped. The caller's variable stays untouched on failure.
    qint64 wide = 0;
    if (!ParseInt64(text, wide) || wide < std::numeric_limits<int>::min()
        || wide > std::numeric_limits<int>::max())
        return false;
    value = int(wide);
    return true;
}

int StrToInt(const QString& text)
{
    return ParsedOrRaise<int>(text, TryStrToInt, kBadInteger);
}

int StrToIntDef(const QString& text, int defaultValue)
{
    return ParsedOrDefault(text, defaultValue, TryStrToInt);
}

QString FloatToStr(double value, const TFormatSettings& settings)
{
    if (!std::isfinite(value))
        return SpecialFloatText(value);
    return DecimalText::FromDouble(value, kFloatDigits).General(kFloatDigits, 0, settings);
}

QString CurrToStr(Currency value, const TFormatSettings& settings)
{
    return DecimalText::FromCurrency(value).General(kCurrencyDigits, 0, settings);
}

bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& settings)
{
    DecimalText d;
    return DecimalText::Parse(text, settings, d) && d.ToDouble(value);
}

double StrToFloat(const QString& text, const TFormatSettings& settings)
{
    return ParsedOrRaise<double>(text, WithSettings(TryStrToFloat, settings), kBadFloat);
}

double StrToFloatDef(const QString& text, double defaultValue, const TFormatSettings& settings)
{
    return ParsedOrDefault(text, defaultValue, WithSettings(TryStrToFloat, settings));
}

bool TryStrToCurr(const QString& text, Currency& value, const TFormatSettings& settings)
{
    DecimalText d;
    return DecimalText::Parse(text, settings, d) && d.ToCurrency(value);
}

Currency StrToCurr(const QString& text, const TFormatSettings& settings)
{
    // Does not use ParsedOrRaise, because two failures need different messages: text that is no
    // number, and a number that does not fit a Currency.
    DecimalText d;
    if (!DecimalText::Parse(text, settings, d))
        throw EConvertError(QStringLiteral("'%1' není platná částka").arg(text));
    Currency value;
    if (!d.ToCurrency(value))
        throw EConvertError(QStringLiteral("Částka '%1' je mimo povolený rozsah").arg(text));
    return value;
}

Currency StrToCurrDef(const QString& text, Currency defaultValue, const TFormatSettings& settings)
{
    return ParsedOrDefault(text, defaultValue, WithSettings(TryStrToCurr, settings));
}

QString FormatFloat(const QString& format, double value, const TFormatSettings& settings)
{
    if (!std::isfinite(value))
        return SpecialFloatText(value);
    return FormatPicture(format, DecimalText::FromDouble(value, kFloatDigits), settings);
}

QString FormatCurr(const QString& format, Currency value, const TFormatSettings& settings)
{
    // The amount goes to DecimalText directly and not through a double, so no binary rounding gets
    // in before the picture is applied.
    return FormatPicture(format, DecimalText::FromCurrency(value), settings);
}

// ---- dates and times ------------------------------------------------------

namespace {

bool IsAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Upper case without the Unicode tables for the ASCII letters of a format.
QChar UpperOf(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 'a' + 'A')
         : c.unicode() < 128                            ? c
                                                        : c.toUpper();
}

// Length of the run of one letter regardless of case, so "Yyyy" is a single token of four. The
// character at i is always counted, so the result is at least 1 and the caller moves forward.
qsizetype RunLength(const QString& text, qsizetype i)
{
    const QChar c = UpperOf(text[i]);
    qsizetype j = i + 1;
    while (j < text.size() && UpperOf(text[j]) == c)
        ++j;
    return j - i;
}

bool MatchesAt(const QString& text, qsizetype i, QLatin1String word)
{
    // The view is cut at the end of the text, so a word that would reach past it compares as
    // different and needs no bounds check.
    return QStringView(text).mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// The am/pm markers a format can hold, longest first; the length of the one at i, else 0.
qsizetype AmPmLength(const QString& format, qsizetype i)
{
    for (const QLatin1String marker : {QLatin1String("am/pm"), QLatin1String("ampm"), QLatin1String("a/p")})
        if (MatchesAt(format, i, marker))
            return marker.size();
    return 0;
}

// Looks for an am/pm marker from the given position on, skipping quoted text, so that an hour
// token knows whether to use the 12-hour clock.
bool HasAmPm(const QString& format, qsizetype from)
{
    for (qsizetype i = from; i < format.size();) {
        if (IsQuote(format[i]))
            i = SkipQuoted(format, i);
        else if (AmPmLength(format, i) > 0)
            return true;
        else
            ++i;
    }
    return false;
}

// The number's digits, zeros before them up to the given width; written
// straight into the text, as a date shows several numbers in each cell.
void AppendPadded(QString& out, int value, int digits)
{
    // Sixteen bytes hold any 32-bit int with its sign. to_chars writes no terminating null, so the
    // length is computed from the returned end pointer.
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const int length = int(end - buffer);
    for (int pad = length; pad < digits; ++pad)
        out += QLatin1Char('0');
    out += QLatin1String(buffer, length);
}

// Decodes the value once and then writes it by walking the format. A letter run is a token, "/"
// and ":" become the separators of the settings, and quoted text is copied without its quotes.
class DateTimeWriter {
public:
    DateTimeWriter(TDateTime value, const TFormatSettings& settings)
        : FSettings(settings)
    {
        DecodeDateTime(value, FYear, FMonth, FDay, FHour, FMinute, FSecond, FMSec);
        FDayOfWeek = DayOfWeek(value);
    }

    QString Write(const QString& format)
    {
        FOut.reserve(format.size() + 8);
        Append(format, 0);
        return FOut;
    }

private:
    // Formats named by the settings may not name others beyond one level.
    void AppendNested(const QString& format, int level)
    {
        // The limit ends the recursion when a format in the settings refers to itself, for example
        // a ShortDateFormat containing "c". The caller's format is level 0, and a reference found
        // at level 2 writes nothing.
        if (level < 2)
            Append(format, level + 1);
    }

    void Append(const QString& format, int level)
    {
        // The last letter token and the day flag survive separators and quoted text, as only
        // another token changes them. They are local, so a nested format starts afresh.
        QChar last;
        bool afterDayNumber = false;
        for (qsizetype i = 0; i < format.size();) {
            const QChar c = format[i];
            if (IsQuote(c)) {
                QString literal;
                i = SkipQuoted(format, i, &literal);
                FOut += literal;
            } else if (IsAsciiLetter(c)) {
                QChar token = UpperOf(c);
                // M is ambiguous: directly after an hour token it means minutes, otherwise the
                // month. In "d.m. hh:mm" the first m is the month and the mm after hh the minutes.
                if (token == QLatin1Char('M') && last == QLatin1Char('H'))
                    token = QLatin1Char('N');
                // The length of an am/pm marker is not a run of equal letters, so for A the count
                // stays 0 and AppendAmPm reports how much it used.
                const qsizetype count = token == QLatin1Char('A') ? 0 : RunLength(format, i);
                const qsizetype used = AppendToken(format, i, token, int(count), afterDayNumber, level);
                // A day number calls for the genitive month name: "d. mmmm" takes it from
                // GenitiveMonthNames, "mmmm yyyy" from LongMonthNames. Day names of three or more
                // letters do not count as a number.
                afterDayNumber = token == QLatin1Char('D') && count <= 2;
                last = token;
                i += used;
            } else {
                if (c == QLatin1Char('/'))
                    FOut += FSettings.DateSeparator;
                else if (c == QLatin1Char(':'))
                    FOut += FSettings.TimeSeparator;
                else
                    FOut += c;
                ++i;
            }
        }
    }

    // Writes one token and gives the number of format characters it used.
    qsizetype AppendToken(const QString& format, qsizetype i, QChar token, int count,
        bool afterDayNumber, int level)
    {
        switch (token.unicode()) {
        case 'Y':
            AppendPadded(FOut, count <= 2 ? FYear % 100 : FYear, count <= 2 ? 2 : 4);
            break;
        case 'M':
            AppendMonth(count, afterDayNumber);
            break;
        case 'D':
            AppendDay(count, level);
            break;
        case 'H': {
            int hour = FHour;
            // Only a marker later in this same format switches the clock. Then 0 and 12 both show
            // as 12, and 13 shows as 1.
            if (HasAmPm(format, i))
                hour = hour % 12 == 0 ? 12 : hour % 12;
            AppendPadded(FOut, hour, count == 1 ? 1 : 2);
            break;
        }
        case 'N':
            AppendPadded(FOut, FMinute, count == 1 ? 1 : 2);
            break;
        case 'S':
            AppendPadded(FOut, FSecond, count == 1 ? 1 : 2);
            break;
        case 'Z':
            AppendPadded(FOut, FMSec, count == 1 ? 1 : 3);
            break;
        case 'T':
            AppendNested(count == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat, level);
            break;
        case 'C':
            // "c" writes the short date, then the long time only if the time is not exactly
            // midnight; a pure date thus appears without zeros after it.
            AppendNested(FSettings.ShortDateFormat, level);
            if (FHour != 0 || FMinute != 0 || FSecond != 0 || FMSec != 0) {
                FOut += QLatin1Char(' ');
                AppendNested(FSettings.LongTimeFormat, level);
            }
            break;
        case 'A':
            return AppendAmPm(format, i);
        default:
            // Letters without a meaning are copied as they stand, the whole run at once.
            FOut += format.mid(i, count);
            break;
        }
        return count;
    }

    void AppendMonth(int count, bool afterDayNumber)
    {
        if (count <= 2)
            AppendPadded(FOut, FMonth, count == 1 ? 1 : 2);
        else if (count == 3)
            FOut += FSettings.ShortMonthNames[FMonth - 1];
        else
            FOut += (afterDayNumber ? FSettings.GenitiveMonthNames : FSettings.LongMonthNames)[FMonth - 1];
    }

    void AppendDay(int count, int level)
    {
        // One or two letters give the number, three or four the name of the weekday, five the
        // short date format and six or more the long one.
        if (count <= 2)
            AppendPadded(FOut, FDay, count == 1 ? 1 : 2);
        else if (count == 3)
            FOut += FSettings.ShortDayNames[FDayOfWeek - 1];
        else if (count == 4)
            FOut += FSettings.LongDayNames[FDayOfWeek - 1];
        else
            AppendNested(count == 5 ? FSettings.ShortDateFormat : FSettings.LongDateFormat, level);
    }

    // "am/pm" and "a/p" keep the letter case of the format; "ampm" uses the settings' words.
    qsizetype AppendAmPm(const QString& format, qsizetype i)
    {
        const qsizetype length = AmPmLength(format, i);
        const bool pm = FHour >= 12;
        if (length == 4)
            FOut += pm ? FSettings.TimePMString : FSettings.TimeAMString;
        else if (length == 5)
            FOut += format.mid(pm ? i + 3 : i, 2);
        else if (length == 3)
            FOut += format.mid(pm ? i + 2 : i, 1);
        else
            FOut += format[i];
        // An A that starts no marker was copied as a plain letter and uses one character;
        // returning 0 would leave Append looping on the same spot.
        return std::max<qsizetype>(length, 1);
    }

    const TFormatSettings& FSettings;
    int FYear, FMonth, FDay, FHour, FMinute, FSecond, FMSec;
    int FDayOfWeek;
    QString FOut;
};

enum class DateOrder { DMY, MDY, YMD };

// Derives the order of typed dates from the first day, month or year letter of the short date
// format outside quotes. "d.m.yyyy" gives DMY; a format with none of these letters counts as DMY
// too.
DateOrder OrderOf(const QString& shortDateFormat)
{
    for (qsizetype i = 0; i < shortDateFormat.size();) {
        const QChar c = shortDateFormat[i].toUpper();
        if (IsQuote(c)) {
            i = SkipQuoted(shortDateFormat, i);
            continue;
        }
        if (c == QLatin1Char('M'))
            return DateOrder::MDY;
        if (c == QLatin1Char('Y'))
            return DateOrder::YMD;
        if (c == QLatin1Char('D'))
            return DateOrder::DMY;
        ++i;
    }
    return DateOrder::DMY;
}

// Places a two-digit year within the hundred years that start at the pivot. If the current year is
// 2020 and the window 50, the pivot is 1970: 70 gives 1970, and 69 gives 1969, which lies before
// it, so 2069. A window of zero or less uses the current century.
int ExpandYear(int year, int window)
{
    const int current = QDate::currentDate().year();
    if (window <= 0)
        return year + current / 100 * 100;
    const int pivot = current - window;
    year += pivot / 100 * 100;
    return year < pivot ? year + 100 : year;
}

// Reads dates and times as users type them: blanks may stand around numbers
// and separators.
class DateTimeScanner {
public:
    DateTimeScanner(const QString& text, const TFormatSettings& settings)
        : FText(text), FSettings(settings) {}

    // Runs one scan over the whole text; the value is set only when it all fits.
    bool ScanWhole(bool (DateTimeScanner::*scan)(TDateTime&), TDateTime& value)
    {
        // Scanning fills a local, so the caller's value changes only if the scan succeeds and
        // nothing but blanks remains. FPos is not reset, so each attempt needs a new scanner.
        TDateTime result = 0;
        if (!(this->*scan)(result) || !AtEnd())
            return false;
        value = result;
        return true;
    }

    // A date, optionally followed by a time.
    bool ScanDateTime(TDateTime& result)
    {
        TDateTime date = 0;
        TDateTime time = 0;
        if (!ScanDate(date) || (!AtEnd() && !ScanTime(time)))
            return false;
        result = ComposeDateTime(date, time);
        return true;
    }

    // Reads two or three numbers parted by the date separator. Without a third number the current
    // year is used, and the two are read as month and day unless the order is DMY.
    bool ScanDate(TDateTime& result)
    {
        const QChar separator = FSettings.DateSeparator;
        int a, b, c = 0, lengthA, lengthC = 0, ignored;
        if (!ScanNumber(a, lengthA) || !ScanChar(separator) || !ScanNumber(b, ignored))
            return false;
        // The second separator may end the text: with "." as separator, "24.12." is accepted and
        // means that day in the current year.
        const bool full = ScanChar(separator) && ScanNumber(c, lengthC);
        const DateOrder order = OrderOf(FSettings.ShortDateFormat);
        int year = QDate::currentDate().year(), yearLength = 4, month, day;
        if (order == DateOrder::YMD && full) {
            year = a;
            yearLength = lengthA;
            month = b;
            day = c;
        } else {
            month = order == DateOrder::DMY ? b : a;
            day = order == DateOrder::DMY ? a : b;
            if (full) {
                year = c;
                yearLength = lengthC;
            }
        }
        // The typed length decides and not the value: "05" is expanded into a century, while
        // "0005" is taken as the year 5.
        if (full && yearLength <= 2)
            year = ExpandYear(year, FSettings.TwoDigitYearCenturyWindow);
        return TryEncodeDate(year, month, day, result);
    }

    // Only the hour is required; minutes, seconds and the fraction default to zero, so "10" means
    // ten o'clock. A separator that was typed must be followed by its number, so "10:" fails when
    // ":" is the time separator.
    bool ScanTime(TDateTime& result)
    {
        int hour, minute = 0, second = 0, msec = 0, ignored;
        if (!ScanNumber(hour, ignored))
            return false;
        if (ScanChar(FSettings.TimeSeparator)) {
            if (!ScanNumber(minute, ignored))
                return false;
            if (ScanChar(FSettings.TimeSeparator)) {
                if (!ScanNumber(second, ignored))
                    return false;
                if ((ScanChar(FSettings.DecimalSeparator) || ScanChar(QLatin1Char('.'))) && !ScanFraction(msec))
                    return false;
            }
        }
        // Runs before encoding because it may change the hour; TryEncodeTime then judges the hour
        // on the 24-hour clock.
        if (!ScanAmPm(hour))
            return false;
        return TryEncodeTime(hour, minute, second, msec, result);
    }

private:
    bool AtEnd()
    {
        SkipBlanks();
        return FPos == FText.size();
    }

    void SkipBlanks()
    {
        while (FPos < FText.size() && FText[FPos].isSpace())
            ++FPos;
    }

    // Reads ASCII digits and also gives their count, leading zeros included, which ScanDate needs
    // to recognise short years.
    bool ScanNumber(int& value, int& length)
    {
        SkipBlanks();
        const qsizetype start = FPos;
        value = 0;
        while (FPos < FText.size() && FText[FPos] >= QLatin1Char('0') && FText[FPos] <= QLatin1Char('9')) {
            // A tenth digit fails. Nine digits stay below the limit of int, so the multiplication
            // cannot overflow.
            if (FPos - start == 9)
                return false;
            value = value * 10 + (FText[FPos++].unicode() - '0');
        }
        length = int(FPos - start);
        return length > 0;
    }

    // Consumes the character only if it comes next after any blanks; otherwise the caller can go
    // on to try something else.
    bool ScanChar(QChar c)
    {
        SkipBlanks();
        if (FPos < FText.size() && FText[FPos] == c) {
            ++FPos;
            return true;
        }
        return false;
    }

    // Digits after the seconds' point as a fraction of a second.
    bool ScanFraction(int& msec)
    {
        const qsizetype start = FPos;
        msec = 0;
        // The digits are worth hundreds, tens and units of milliseconds: "5" gives 500 and "05"
        // gives 50. After three digits the scale becomes 0, so further ones are read but add
        // nothing.
        int scale = 100;
        for (; FPos < FText.size() && FText[FPos] >= QLatin1Char('0') && FText[FPos] <= QLatin1Char('9'); ++FPos) {
            msec += (FText[FPos].unicode() - '0') * scale;
            scale /= 10;
        }
        return FPos > start;
    }

    bool ScanAmPm(int& hour)
    {
        SkipBlanks();
        // Morning words stand at even indexes and afternoon words at odd ones, which the hour
        // calculation relies on. The single letters come last; earlier, "A" would match the start
        // of "AM" and leave the M unread.
        const QString words[] = {FSettings.TimeAMString, FSettings.TimePMString,
            QStringLiteral("AM"), QStringLiteral("PM"), QStringLiteral("A"), QStringLiteral("P")};
        for (int k = 0; k < 6; ++k) {
            const QString& word = words[k];
            // An empty word in the settings would match anywhere, so it is skipped.
            if (word.isEmpty() || QStringView(FText).mid(FPos, word.size()).compare(word, Qt::CaseInsensitive) != 0)
                continue;
            // A marker makes sense only with a 12-hour value, so "13 PM" and "0 AM" are refused.
            if (hour < 1 || hour > 12)
                return false;
            FPos += word.size();
            // The remainder turns 12 into 0 before the afternoon's 12 is added: 12 AM is 0, 12 PM
            // is 12 and 3 PM is 15.
            hour = hour % 12 + (k % 2 == 1 ? 12 : 0);
            return true;
        }
        // A missing marker is no failure; the hour stays as typed.
        return true;
    }

    const QString& FText;
    const TFormatSettings& FSettings;
    qsizetype FPos = 0;
};

} // namespace

QString FormatDateTime(const QString& format, TDateTime value, const TFormatSettings& settings)
{
    return DateTimeWriter(value, settings).Write(format.isEmpty() ? QStringLiteral("c") : format);
}

QString DateToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(settings.ShortDateFormat, value, settings);
}

QString TimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(settings.LongTimeFormat, value, settings);
}

QString DateTimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(QStringLiteral("c"), value, settings);
}

bool TryStrToDate(const QString& text, TDateTime& value, const TFormatSettings& settings)
{
    return DateTimeScanner(text, settings).ScanWhole(&DateTimeScanner::ScanDate, value);
}

TDateTime StrToDate(const QString& text, const TFormatSettings& settings)
{
    return ParsedOrRaise<TDateTime>(text, WithSettings(TryStrToDate, settings), "'%1' není platné datum");
}

TDateTime StrToDateDef(const QString& text, TDateTime defaultValue, const TFormatSettings& settings)
{
    return ParsedOrDefault(text, defaultValue, WithSettings(TryStrToDate, settings));
}

bool TryStrToTime(const QString& text, TDateTime& value, const TFormatSettings& settings)
{
    return DateTimeScanner(text, settings).ScanWhole(&DateTimeScanner::ScanTime, value);
}

TDateTime StrToTime(const QString& text, const TFormatSettings& settings)
{
    return ParsedOrRaise<TDateTime>(text, WithSettings(TryStrToTime, settings), "'%1' není platný čas");
}

bool TryStrToDateTime(const QString& text, TDateTime& value, const TFormatSettings& settings)
{
    // A text without a date, such as "10:30", fails the first scan at the date separator and is
    // then tried as a time alone. The second scanner is needed because the first has already moved
    // on.
    return DateTimeScanner(text, settings).ScanWhole(&DateTimeScanner::ScanDateTime, value)
        || DateTimeScanner(text, settings).ScanWhole(&DateTimeScanner::ScanTime, value);
}

TDateTime StrToDateTime(const QString& text, const TFormatSettings& settings)
{
    return ParsedOrRaise<TDateTime>(text, WithSettings(TryStrToDateTime, settings), "'%1' není platné datum a čas");
}

TDateTime StrToDateTimeDef(const QString& text, TDateTime defaultValue, const TFormatSettings& settings)
{
    return ParsedOrDefault(text, defaultValue, WithSettings(TryStrToDateTime, settings));
}

// ---- Format ---------------------------------------------------------------

namespace {

// The argument's type must fit the letter of the specifier, with no silent conversion: a bool or a
// text passed to %d raises an error.
bool IsIntegerArg(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::SChar: case QMetaType::UChar: case QMetaType::Char:
        return true;
    default:
        return false;
    }
}

// Tells which integers keep 64 bits in %x and %u; the others are cut to 32 bits so that a negative
// int does not gain extra digits.
bool IsWideIntegerArg(const QVariant& v)
{
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::ULongLong
        || v.typeId() == QMetaType::Long || v.typeId() == QMetaType::ULong;
}

// Integers are left out on purpose of the check in Convert: an int passed to %f or %m raises an
// error.
bool IsNumberArg(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float
        || v.typeId() == qMetaTypeId<Currency>();
}

bool IsTextArg(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QChar
        || v.typeId() == QMetaType::QByteArray;
}

// The sixteen classic placements of sign and symbol around a negative amount.
const char* const kNegativeCurrencyPatterns[16] = {"($1)", "-$1", "$-1", "$1-", "(1$)", "-1$",
    "1-$", "1$-", "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
const char* const kPositiveCurrencyPatterns[4] = {"$1", "1$", "$ 1", "1 $"};

// Builds the amount without a sign and then puts it into a pattern, where "$" stands for the
// currency symbol, "1" for the number and all else is copied. A negative amount with NegCurrFormat
// 8 follows "-1 $".
QString CurrencyText(const DecimalText& value, int decimals, const TFormatSettings& settings)
{
    DecimalText magnitude = value;
    magnitude.RoundToDecimals(decimals);
    // The sign is read after rounding so that it agrees with the text Fixed produces. The pattern
    // brings its own minus or parentheses, so the leading minus is removed; if the two disagreed,
    // a digit would be cut.
    const bool negative = magnitude.Negative();
    QString number = magnitude.Fixed(decimals, true, settings);
    if (negative)
        number.remove(0, 1);
    // Setting values outside the tables are clamped to the nearest end, so the index stays valid.
    const char* pattern = negative ? kNegativeCurrencyPatterns[qBound(0, settings.NegCurrFormat, 15)]
                                   : kPositiveCurrencyPatterns[qBound(0, settings.CurrencyFormat, 3)];
    QString result;
    for (const char* p = pattern; *p; ++p) {
        if (*p == '$')
            result += settings.CurrencyString;
        else if (*p == '1')
            result += number;
        else
            result += QLatin1Char(*p);
    }
    return result;
}

// Expands % specifiers in one pass over the format. FPos marks the place in the format and
// FArgIndex the next argument; reading a specifier moves both. Arguments go straight to the
// output, so a "%" inside one is not expanded.
class Formatter {
public:
    Formatter(const QString& format, const QVariantList& args, const TFormatSettings& settings)
        : FFormat(format), FArgs(args), FSettings(settings) {}

    QString Run()
    {
        QString out;
        while (FPos < FFormat.size()) {
            const qsizetype percent = FFormat.indexOf(QLatin1Char('%'), FPos);
            if (percent < 0) {
                out += QStringView(FFormat).mid(FPos);
                break;
            }
            out += QStringView(FFormat).mid(FPos, percent - FPos);
            FPos = percent + 1;
            out += Specifier();
        }
        return out;
    }

private:
    [[noreturn]] void Fail() const
    {
        throw EConvertError(
            QStringLiteral("Formát '%1' je neplatný nebo neodpovídá argumentům").arg(FFormat));
    }

    // Gives a null character at the end of the format, which matches none of the tests, so the
    // parsing steps need no bounds checks of their own.
    QChar Peek() const { return FPos < FFormat.size() ? FFormat[FPos] : QChar(); }

    const QVariant& NextArg()
    {
        // Checks both bounds, since an index taken from the arguments through "*" may be negative.
        if (FArgIndex < 0 || FArgIndex >= FArgs.size())
            Fail();
        return FArgs[FArgIndex++];
    }

    // A number written in the format, or "*" for one taken from the arguments.
    bool ReadNumber(int& value)
    {
        // The star consumes an argument at once, before the value itself: "%*.*f" takes the width,
        // the precision and then the number.
        if (Peek() == QLatin1Char('*')) {
            ++FPos;
            const QVariant& arg = NextArg();
            if (!IsIntegerArg(arg))
                Fail();
            value = arg.toInt();
            return true;
        }
        const qsizetype start = FPos;
        value = 0;
        while (Peek().isDigit() && Peek().unicode() < 128) {
            // A seventh digit raises an error, which keeps the number within int and limits the
            // width a format can ask for directly.
            if (FPos - start >= 6)
                Fail();
            value = value * 10 + (FFormat[FPos++].unicode() - '0');
        }
        return FPos > start;
    }

    // Parses what follows a "%": an optional index with a colon, an optional minus, a width, a
    // precision and the type letter. "%1:-8.3f" takes argument 1, aligns it left in 8 characters
    // and shows 3 decimals.
    QString Specifier()
    {
        if (Peek() == QLatin1Char('%')) {
            ++FPos;
            return QStringLiteral("%");
        }
        int number = 0;
        // The first number may be an index or a width; only a colon after it tells. In "%5d" it is
        // the width and is kept, in "%0:5d" it is the index and a second number is read.
        bool hasNumber = ReadNumber(number);
        if (hasNumber && Peek() == QLatin1Char(':')) {
            ++FPos;
            // The index moves the shared position, so later specifiers go on from there: in "%1:s
            // %s" the second one takes argument 2.
            FArgIndex = number;
            hasNumber = false;
        }
        bool leftAlign = false;
        if (!hasNumber) {
            if (Peek() == QLatin1Char('-')) {
                ++FPos;
                leftAlign = true;
            }
            hasNumber = ReadNumber(number);
        }
        const int width = hasNumber ? number : 0;
        // -1 means that no precision was written, so each type applies its own default. A negative
        // value given through "*" has the same effect.
        int precision = -1;
        if (Peek() == QLatin1Char('.')) {
            ++FPos;
            if (!ReadNumber(precision))
                precision = 0;
        }
        if (FPos >= FFormat.size())
            Fail();
        const QChar type = FFormat[FPos++].toLower();
        const QString text = Convert(type, precision, NextArg());
        // The width is a minimum; longer text is not cut. A negative width from "*" always ends
        // here and adds no padding.
        if (text.size() >= width)
            return text;
        return leftAlign ? text.leftJustified(width) : text.rightJustified(width);
    }

    QString Convert(QChar type, int precision, const QVariant& arg) const
    {
        switch (type.unicode()) {
        case 'd': case 'u': case 'x':
            if (!IsIntegerArg(arg))
                Fail();
            return IntegerText(type, precision, arg);
        case 'e': case 'f': case 'g': case 'n': case 'm':
            if (!IsNumberArg(arg))
                Fail();
            return NumberText(type, precision, arg);
        case 's':
            if (!IsTextArg(arg))
                Fail();
            // For text the precision is the greatest length: "%.3s" keeps the first three
            // characters.
            return precision >= 0 ? arg.toString().left(precision) : arg.toString();
        default:
            Fail();
        }
    }

    QString IntegerText(QChar type, int precision, const QVariant& arg) const
    {
        const bool isUnsigned = arg.typeId() == QMetaType::ULongLong || arg.typeId() == QMetaType::ULong;
        const qint64 value = isUnsigned ? qint64(arg.toULongLong()) : arg.toLongLong();
        // The bit pattern for %x and %u. An int of -1 gives FFFFFFFF, while the same value held in
        // a 64-bit integer gives sixteen F.
        const quint64 bits = IsWideIntegerArg(arg) ? quint64(value) : quint64(quint32(value));
        QString digits;
        bool negative = false;
        if (type == QLatin1Char('x'))
            digits = QString::number(bits, 16).toUpper();
        else if (type == QLatin1Char('u') || isUnsigned)
            digits = QString::number(bits);
        else {
            negative = value < 0;
            // Negated as unsigned, so that the smallest 64-bit value does not overflow.
            digits = QString::number(negative ? 0 - quint64(value) : quint64(value));
        }
        // Precision is the least number of digits, and the sign is added afterwards so that it
        // does not count: "%.3d" with -5 gives -005.
        digits = digits.rightJustified(std::max(precision, 0), QLatin1Char('0'));
        return negative ? QLatin1Char('-') + digits : digits;
    }

    QString NumberText(QChar type, int precision, const QVariant& arg) const
    {
        const bool isCurrency = arg.typeId() == qMetaTypeId<Currency>();
        const double number = isCurrency ? 0.0 : arg.toDouble();
        if (!isCurrency && !std::isfinite(number))
            return SpecialFloatText(number);
        // A Currency is converted directly, because a detour through double would limit it to
        // about 15 digits.
        const DecimalText value = isCurrency ? DecimalText::FromCurrency(arg.value<Currency>())
                                             : DecimalText::FromDouble(number, kFloatDigits);
        // For %e and %g the precision counts significant digits, 18 at most; a missing or zero
        // precision means 15. The fixed forms below use the precision as decimals instead.
        const int significant = precision > 0 ? std::min(precision, 18) : kFloatDigits;
        if (value.Exponent() > 18 && type != QLatin1Char('e'))
            return value.General(kFloatDigits, 0, FSettings); // as the classic fixed forms do
        switch (type.unicode()) {
        case 'e':
            return value.Scientific(significant, 3, FSettings);
        case 'g':
            return value.General(significant, 0, FSettings);
        case 'm':
            return CurrencyText(value, precision < 0 ? FSettings.CurrencyDecimals : precision, FSettings);
        default:
            return value.Fixed(precision < 0 ? 2 : precision, type == QLatin1Char('n'), FSettings);
        }
    }

    const QString& FFormat;
    const QVariantList& FArgs;
    const TFormatSettings& FSettings;
    qsizetype FPos = 0;
    // The argument the next specifier takes; it advances with each one used, stars included, and
    // an explicit index resets it.
    qsizetype FArgIndex = 0;
};

} // namespace

QString Format(const QString& format, const QVariantList& args, const TFormatSettings& settings)
{
    return Formatter(format, args, settings).Run();
}
