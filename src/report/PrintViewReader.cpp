/*
 * Parses the text of a print view line by line into a TPrintView and stops with EPrintView at the
 * first line it cannot accept. ReadPrintView moves through three states: the header up to BEGIN,
 * the items up to END, then nothing but blank lines. Each line is cut into an upper-case word and
 * its rest, and the word picks the function that reads the rest. Property lines belong to the item
 * last added, so the order of the lines matters. Checks that need the whole text, and the sorting
 * of the groups, come after the loop.
 */
#include "report/PrintViewReader.h"

#include <QRegularExpression>
#include <algorithm>
#include <QStringList>

namespace {

[[noreturn]] void Fail(int line, const QString& what)
{
    // The line number is filled in first, so a %1 that what quotes from the view text is not taken
    // for a place to fill.
    throw EPrintView(QStringLiteral("Pohled tisku, řádek %1: %2").arg(line).arg(what));
}

// A line cut into its first word and the rest.
struct TViewLine {
    // Counted from 1 with blank lines included, so that messages match the text as an editor shows
    // it.
    int Number = 0;
    // In upper case, which makes the words of the language independent of case; Rest keeps its
    // case for names and texts.
    QString Word;
    QString Rest;
};

TViewLine SplitLine(int number, const QString& text)
{
    const QString trimmed = text.trimmed();
    // A quote ends the word too and stays in the rest: LTEXT"Ahoj" 1 gives the word LTEXT and the
    // rest "Ahoj" 1. A line that starts with a quote gets an empty word, which no reader accepts.
    const qsizetype end = trimmed.indexOf(QRegularExpression(QStringLiteral("[\\s\"]")));
    TViewLine line{number, end < 0 ? trimmed : trimmed.left(end), end < 0 ? QString() : trimmed.mid(end).trimmed()};
    line.Word = line.Word.toUpper();
    return line;
}

int Integer(const TViewLine& line, const QString& text)
{
    bool ok = false;
    // A number too large for an int fails here as well, with the same message.
    const int value = text.toInt(&ok);
    if (!ok)
        Fail(line.Number, QStringLiteral("„%1“ není celé číslo").arg(text));
    return value;
}

quint32 Word32(const TViewLine& line, const QString& text)
{
    bool ok = false;
    // Read in 64 bits because a style word may use all 32: 2147483648 is a valid one but does not
    // fit an int. The text is decimal, so a 0x form is refused.
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < 0 || value > 0xFFFFFFFFLL)
        Fail(line.Number, QStringLiteral("„%1“ není slovo stylu").arg(text));
    return quint32(value);
}

// A text in double quotes at the start of text (its doubled quotes one),
// the rest after it in rest.
bool TakeQuoted(const QString& text, QString& value, QString& rest)
{
    if (!text.startsWith(u'"'))
        return false;
    // For "a""b" 5 the value becomes a"b and the rest is the blank and the 5. When the closing
    // quote is missing the answer is false, with value partly filled and rest untouched.
    value.clear();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] != u'"') {
            value += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'"') {
            value += u'"';
            // Steps over the second quote of the pair, which would otherwise be taken for the end
            // of the text.
            ++i;
        } else {
            rest = text.mid(i + 1);
            return true;
        }
    }
    return false;
}

QString Quoted(const TViewLine& line, const QString& text, QString* rest = nullptr)
{
    // The remainder goes through a local, since ReadItem passes one string as both text and rest.
    QString value, after;
    if (!TakeQuoted(text, value, after))
        Fail(line.Number, QStringLiteral("chybí text v uvozovkách"));
    // A caller that passes rest deals with what follows the quotes; for the others anything but
    // blanks there is an error.
    if (rest)
        *rest = after.trimmed();
    else if (!after.trimmed().isEmpty())
        Fail(line.Number, QStringLiteral("za textem v uvozovkách je „%1“").arg(after.trimmed()));
    return value;
}

// A name in back quotes, or a bare word.
QString Name(const TViewLine& line, const QString& text)
{
    QString name = text.trimmed();
    if (name.startsWith(u'`')) {
        // The length check catches a lone back quote, which both starts and ends the name.
        if (name.size() < 2 || !name.endsWith(u'`'))
            Fail(line.Number, QStringLiteral("neuzavřené jméno „%1“").arg(name));
        name = name.mid(1, name.size() - 2);
    }
    // Blanks are refused inside back quotes too, so the quotes do not allow a name of several
    // words here.
    if (name.isEmpty() || name.contains(QRegularExpression(QStringLiteral("\\s"))))
        Fail(line.Number, QStringLiteral("chybí jméno"));
    return name;
}

// "_ expression _" of VALUE and DEFAULT.
QString Underscored(const TViewLine& line)
{
    const QString& rest = line.Rest;
    // A single underscore would pass as both the opening and the closing one, hence the length
    // check. Only the outermost pair is removed: _ CENA_MJ _ gives CENA_MJ.
    if (rest.size() < 2 || !rest.startsWith(u'_') || !rest.endsWith(u'_'))
        Fail(line.Number, QStringLiteral("výraz musí stát mezi podtržítky: %1 _ výraz _").arg(line.Word));
    const QString inner = rest.mid(1, rest.size() - 2).trimmed();
    if (inner.isEmpty())
        Fail(line.Number, QStringLiteral("prázdný výraz"));
    return inner;
}

TPrintFont ReadFont(const TViewLine& line)
{
    // For 10 238 34 "Arial" BOLD the head is the three numbers, and Quoted hands back BOLD as the
    // styles. Without a quote the head is the whole rest, and Quoted then refuses the line.
    const QStringList head = line.Rest.section(u'"', 0, 0).split(u' ', Qt::SkipEmptyParts);
    if (head.size() != 3)
        Fail(line.Number, QStringLiteral("písmo má tvar FONT velikost znaková_sada rodina \"jméno\" [BOLD] [ITALICS]"));
    // Starts from the defaults of TPrintFont, so a style that is not named stays off.
    TPrintFont font;
    bool ok = false;
    font.Size = head[0].toDouble(&ok);
    if (!ok || font.Size <= 0 || font.Size > 400)
        Fail(line.Number, QStringLiteral("„%1“ není velikost písma").arg(head[0]));
    font.Charset = Integer(line, head[1]);
    font.PitchFamily = Integer(line, head[2]);
    QString styles;
    font.Name = Quoted(line, line.Rest.mid(line.Rest.indexOf(u'"')), &styles);
    for (const QString& style : styles.split(u' ', Qt::SkipEmptyParts)) {
        const QString word = style.toUpper();
        if (word == u"BOLD")
            font.Bold = true;
        else if (word == u"ITALICS" || word == u"ITALIC")
            font.Italic = true;
        else if (word == u"UNDERLINE")
            font.Underline = true;
        else if (word == u"STRIKEOUT")
            font.StrikeOut = true;
        else
            Fail(line.Number, QStringLiteral("neznámý řez písma „%1“").arg(style));
    }
    return font;
}

// PANE word: the band, with the group letter for group bands.
void ReadPane(const TViewLine& line, TPrintItem& item, const TPrintView& view)
{
    static const std::pair<const char16_t*, TPrintPane> fixed[] = {
        {u"DETAIL", TPrintPane::Detail},         {u"REPORTHEADER", TPrintPane::ReportHeader},
        {u"REPORTFOOTER", TPrintPane::ReportFooter}, {u"PAGEHEADER", TPrintPane::PageHeader},
        {u"PAGEFOOTER", TPrintPane::PageFooter},
    };
    const QString word = line.Rest.toUpper();
    for (const auto& [name, pane] : fixed)
        if (word == QStringView(name)) {
            item.Pane = pane;
            return;
        }
    // Seven characters are one letter and HEADER or FOOTER: DHEADER is the header of group D. The
    // longer fixed names were matched above and cannot get here.
    if (word.size() == 7 && (word.endsWith(u"HEADER") || word.endsWith(u"FOOTER"))) {
        const QChar letter = word[0];
        if (view.GroupIndex(letter) < 0)
            Fail(line.Number, QStringLiteral("pás %1 patří skupině %2, která není v záhlaví pohledu").arg(word, letter));
        item.Pane = word.endsWith(u"HEADER") ? TPrintPane::GroupHeader : TPrintPane::GroupFooter;
        // The letter is kept and not the group's index, because ReadPrintView sorts the groups
        // after the items are read and an index could then point at another group.
        item.Group = letter;
        return;
    }
    Fail(line.Number, QStringLiteral("neznámý pás „%1“").arg(line.Rest));
}

// An item line: the kind word, an optional fixed text, then number, x, y,
// width, height and the two style words (commas or blanks between).
TPrintItem ReadItem(const TViewLine& line)
{
    TPrintItem item;
    item.Line = line.Number;
    if (line.Word == u"SUBVIEW") {
        item.Kind = TPrintItem::TKind::SubView;
    } else {
        // LTEXT and EDITTEXT both end up on the left.
        item.Align = line.Word == u"RTEXT" ? TPrintAlign::Right
            : line.Word == u"CTEXT"        ? TPrintAlign::Center
                                           : TPrintAlign::Left;
    }
    QString numbers = line.Rest;
    if (numbers.startsWith(u'"'))
        item.Text = Quoted(line, numbers, &numbers);
    // After a text, 5, 10, 20, 200, 16, 0, 0 gives number 5 and a box at 10, 20 that is 200 wide
    // and 16 high, with both style words 0. Runs of blanks and commas count as one separator, so
    // an empty place between two commas shows up as a missing number.
    const QStringList parts = numbers.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (parts.size() != 7)
        Fail(line.Number, QStringLiteral("položka má mít číslo, x, y, šířku, výšku a dvě slova stylu"));
    item.Number = Integer(line, parts[0]);
    item.Box = QRect(Integer(line, parts[1]), Integer(line, parts[2]), Integer(line, parts[3]), Integer(line, parts[4]));
    if (item.Box.width() < 0 || item.Box.height() < 0)
        Fail(line.Number, QStringLiteral("záporná šířka nebo výška"));
    item.Style = Word32(line, parts[5]);
    item.Style2 = Word32(line, parts[6]);
    return item;
}

QColor ReadColor(const TViewLine& line)
{
    QString text = line.Rest;
    if (text.startsWith(u'*')) {
        // A colour number of the platform: blue, green, red from the top byte down.
        const quint32 bgr = Word32(line, text.mid(1));
        // The lowest byte is red: *255 is pure red and *16711680 is pure blue. The top byte is
        // ignored.
        return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    }
    // Takes the forms QColor reads from text, such as red or #FF0000; an empty rest is no colour
    // and fails.
    const QColor named(text);
    if (!named.isValid())
        Fail(line.Number, QStringLiteral("neznámá barva „%1“").arg(text));
    return named;
}

void ReadItemProperty(const TViewLine& line, TPrintItem& item, const TPrintView& view)
{
    // ACCESS is read just like VALUE, and DEFAULT needs both wrappings, as in _ "text" _. A
    // property given twice for one item keeps the later line.
    if (line.Word == u"PANE")
        ReadPane(line, item, view);
    else if (line.Word == u"VALUE" || line.Word == u"ACCESS")
        item.Value = Underscored(line);
    else if (line.Word == u"DEFAULT")
        item.Default = Quoted(line, Underscored(line));
    else if (line.Word == u"NAME")
        item.Name = Name(line, line.Rest);
    else if (line.Word == u"FONT")
        item.Font = ReadFont(line);
    else if (line.Word == u"PRECISION")
        item.Precision = Integer(line, line.Rest);
    else if (line.Word == u"BACKGROUND")
        item.Background = ReadColor(line);
    else
        Fail(line.Number, QStringLiteral("neznámý řádek „%1“").arg(line.Word));
}

// LABEL width height row-gap column-gap columns rows left top.
TPrintLabels ReadLabels(const TViewLine& line)
{
    // Only blanks separate the numbers here, whereas an item line allows commas too.
    const QStringList parts = line.Rest.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 8)
        Fail(line.Number, QStringLiteral("štítky mají tvar LABEL šířka výška mezera_řádků mezera_sloupců sloupce řádky x y"));
    // The numbers fill TPrintLabels in the order its fields are declared, the row gap before the
    // column gap, so changing that order in the struct would change what the line means.
    TPrintLabels labels{Integer(line, parts[0]), Integer(line, parts[1]), Integer(line, parts[2]),
        Integer(line, parts[3]), Integer(line, parts[4]), Integer(line, parts[5]), Integer(line, parts[6]),
        Integer(line, parts[7])};
    if (labels.Width <= 0 || labels.Height <= 0 || labels.GapY < 0 || labels.GapX < 0)
        Fail(line.Number, QStringLiteral("štítek musí mít kladnou šířku a výšku a nezáporné mezery"));
    if (labels.Columns < 1 || labels.Columns > 20 || labels.Rows < 1 || labels.Rows > 100)
        Fail(line.Number, QStringLiteral("arch štítků má 1 až 20 sloupců a 1 až 100 řádků"));
    return labels;
}

void ReadHeader(const TViewLine& line, TPrintView& view)
{
    if (line.Word == u"_PROJECT_NAME") {
        view.Project = Name(line, line.Rest);
    } else if (line.Word == u"STYLE") {
        // Header settings given twice overwrite each other, the last line holding; groups are
        // collected instead.
        view.Style = Word32(line, line.Rest);
    } else if (line.Word == u"HDFTSTYLE") {
        view.HdFtStyle = Word32(line, line.Rest);
    } else if (QRegularExpression(QStringLiteral("^_STYLE\\d+$")).match(line.Word).hasMatch()) {
        Word32(line, line.Rest); // further style words of the designer; nothing here depends on them
    } else if (line.Word == u"FONT") {
        view.Font = ReadFont(line);
    } else if (line.Word == u"CAPTION") {
        view.Caption = Quoted(line, line.Rest);
    } else if (line.Word == u"CURSOR") {
        view.Query = Name(line, line.Rest);
    } else if (line.Word == u"COLUMNS") {
        view.DetailColumns = Integer(line, line.Rest);
        if (view.DetailColumns < 1 || view.DetailColumns > 20)
            Fail(line.Number, QStringLiteral("počet sloupců musí být 1 až 20"));
    } else if (line.Word == u"LABEL") {
        view.Labels = ReadLabels(line);
    } else if (line.Word == u"FITWIDTH") {
        if (!line.Rest.trimmed().isEmpty())
            Fail(line.Number, QStringLiteral("FITWIDTH nemá žádný parametr"));
        view.FitWidth = true;
    } else if (line.Word == u"GROUP") {
        const QStringList parts = line.Rest.split(u' ', Qt::SkipEmptyParts);
        // The length is tested before the first character is looked at, so the index is in range.
        if (parts.size() != 2 || parts[0].size() != 1 || !parts[0][0].isLetter())
            Fail(line.Number, QStringLiteral("skupina má tvar GROUP písmeno pole"));
        // Upper case, as ReadPane looks the letter up in an upper-case word: GROUP d still owns
        // DHEADER.
        const QChar letter = parts[0][0].toUpper();
        // Letters stay unique, so a band's letter names one group and the later sort has no ties.
        if (view.GroupIndex(letter) >= 0)
            Fail(line.Number, QStringLiteral("skupina %1 je uvedena dvakrát").arg(letter));
        view.Groups.push_back({letter, Name(line, parts[1])});
    } else {
        Fail(line.Number, QStringLiteral("neznámý řádek záhlaví „%1“").arg(line.Word));
    }
}

// The first line: an optional name, CURSORVIEW and the view's box.
void ReadFirstLine(const QString& text, TPrintView& view)
{
    // A name in back quotes may hold blanks and lands in the first capture, a bare one in the
    // second; with neither, the view has no name. The position may be negative, the size has no
    // sign.
    static const QRegularExpression form(QStringLiteral(
        "^\\s*(?:`([^`]*)`\\s+|(\\S+)\\s+)?CURSORVIEW\\s+(-?\\d+)\\s+(-?\\d+)\\s+(\\d+)\\s+(\\d+)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        Fail(1, QStringLiteral("pohled začíná řádkem „jméno CURSORVIEW x y šířka výška“"));
    view.Name = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    view.Box = QRect(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(5).toInt(),
        match.captured(6).toInt());
}

} // namespace

TPrintView ReadPrintView(const QString& text)
{
    TPrintView view;
    // The pair of carriage return and line feed is tried first; taken as two breaks it would
    // double the line numbers in the messages.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    enum { Header, Items, Done } part = Header;
    int first = 0;
    while (first < lines.size() && lines[first].trimmed().isEmpty())
        ++first;
    if (first == lines.size())
        Fail(1, QStringLiteral("pohled je prázdný"));
    ReadFirstLine(lines[first], view);
    for (int i = first + 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        // Blank lines were skipped before this, so they are allowed after END, while any other
        // line there is an error.
        const TViewLine line = SplitLine(i + 1, lines[i]);
        if (part == Done)
            Fail(line.Number, QStringLiteral("za END už nic nesmí být"));
        if (part == Header) {
            if (line.Word == u"END")
                Fail(line.Number, QStringLiteral("chybí BEGIN"));
            if (line.Word == u"BEGIN")
                part = Items;
            else
                ReadHeader(line, view);
        } else if (line.Word == u"END") {
            part = Done;
        } else if (line.Word == u"LTEXT" || line.Word == u"RTEXT" || line.Word == u"CTEXT" || line.Word == u"EDITTEXT"
            || line.Word == u"SUBVIEW") {
            view.Items.push_back(ReadItem(line));
        } else if (view.Items.empty()) {
            // Guards the back() below: a property line before the first item has nothing to belong
            // to.
            Fail(line.Number, QStringLiteral("řádek „%1“ nepatří k žádné položce").arg(line.Word));
        } else {
            // Groups come only from the header, so ReadPane already knows each of them by the time
            // an item names its band.
            ReadItemProperty(line, view.Items.back(), view);
        }
    }
    if (part != Done)
        Fail(int(lines.size()), part == Header ? QStringLiteral("chybí BEGIN") : QStringLiteral("chybí END"));
    // The letters nest the groups, whatever order the header names them in:
    // D holds E (the listing print names E first).
    std::sort(view.Groups.begin(), view.Groups.end(),
        [](const TPrintGroup& a, const TPrintGroup& b) { return a.Letter < b.Letter; });
    // Checked at the end because DEFAULT stands on a line of its own after SUBVIEW. The item's
    // stored line number lets the message point at the SUBVIEW line.
    for (const TPrintItem& item : view.Items)
        if (item.Kind == TPrintItem::TKind::SubView && item.Default.isEmpty())
            Fail(item.Line, QStringLiteral("podpohled nemá DEFAULT s uloženou částí"));
    return view;
}
