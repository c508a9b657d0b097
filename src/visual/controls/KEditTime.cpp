/*
 * Turns freely typed durations into whole minutes and shows them back in words, in a plain edit
 * and in one bound to a field of seconds. PrevedTrvani does the reading; PouzijText stores its
 * result in FMinuty and rewrites the text, so the words it shows must be readable by the same
 * parser. Secs and SetSecs convert at the edge, multiplying or dividing by 60. The bound edit
 * moves values through its data link's callbacks, and FUpraveno decides whether returning focus
 * may reload the field over the user's text.
 */
#include "visual/controls/KEditTime.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/KSklonovaniPoctu.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "platform/data/TField.h"
#include "visual/forms/TKStatusAction.h"
#include "visual/style/KBarvy.h"

#include <QFocusEvent>
#include <QRegularExpression>
#include <cmath>

namespace {

// Both digit runs may be empty, so this also matches an empty string; JeHoleCislo therefore asks
// for a digit separately, while a unit with no number before it counts as zero.
const QString Cislo = QStringLiteral("\\d*(?:[.,]\\d*)?");

// A number with at most one separator, either "," or "."; empty is 0.
double HodnotaCisla(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    return text.isEmpty() || text == QLatin1String("0") ? 0 : text.toDouble();
}

// Whole minutes, halves to even.
int Minut(double hodnota)
{
    // Under the default rounding mode 0.5 gives 0 and 1.5 gives 2.
    return int(std::nearbyint(hodnota));
}

bool JeHoleCislo(const QString& text)
{
    static const QRegularExpression vzor(QStringLiteral("^") + Cislo + QStringLiteral("$"));
    return text.contains(QRegularExpression(QStringLiteral("\\d"))) && vzor.match(text).hasMatch();
}

// "1D4H30": numbers each followed by a unit, optionally a last number of minutes.
bool PrectiJednotky(const QString& text, int dniTyden, int hodinDen, int& minuty)
{
    static const QRegularExpression clen(QStringLiteral("(") + Cislo + QStringLiteral(")(\\p{L}+)"));
    qsizetype pozice = 0;
    minuty = 0;
    auto shody = clen.globalMatch(text);
    bool nejakaJednotka = false;
    while (shody.hasNext()) {
        const auto shoda = shody.next();
        // Matches must follow each other without a gap, because globalMatch skips what it can't
        // match: in "1D-4H" the second match starts at 3 while pozice is 2, and the text is
        // refused.
        if (shoda.capturedStart() != pozice)
            return false;
        const double cislo = HodnotaCisla(shoda.captured(1));
        // Only the first letter of a unit counts, so "DEN", "DNY" and "D" are the same. That lets
        // the displayed words be parsed again. The text must already be in upper case.
        switch (shoda.captured(2).at(0).unicode()) {
        case 'D':
            minuty += Minut(cislo * 60 * hodinDen);
            break;
        case 'H':
            minuty += Minut(cislo * 60);
            break;
        case 'M':
            minuty += Minut(cislo);
            break;
        case 'T':
            minuty += Minut(cislo * 60 * hodinDen * dniTyden);
            break;
        default:
            return false;
        }
        nejakaJednotka = true;
        pozice = shoda.capturedEnd();
    }
    const QString zbytek = text.mid(pozice);
    if (!nejakaJednotka || !(zbytek.isEmpty() || JeHoleCislo(zbytek)))
        return false;
    // An empty rest adds 0. With 24 hours in a day "1D30" gives 1440 + 30 = 1470.
    minuty += Minut(HodnotaCisla(zbytek));
    return true;
}

} // namespace

TKTrvani PrevedTrvani(const QString& text, QChar dfltJednotka, int dniTyden, int hodinDen)
{
    QString t = text;
    // With the spaces gone, "1 den 2 hodiny" becomes one unbroken run of numbers and units, as
    // PrectiJednotky needs.
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    if (t.isEmpty())
        return {false, 0, QStringLiteral("0")};
    const QChar jednotka = dfltJednotka.toUpper();
    // Appending the unit sends the number to PrectiJednotky: "1,5" with 'D' and 24 hours becomes
    // "1,5D", or 2160 minutes. Without a known unit it stays bare and is taken as hours below,
    // giving 90.
    if (JeHoleCislo(t) && QStringLiteral("DHMT").contains(jednotka) && !jednotka.isNull())
        t += jednotka;
    int minuty = 0;
    static const QRegularExpression hodinyMinuty(QStringLiteral("^(\\d*):(\\d*)$"));
    if (JeHoleCislo(t)) {
        minuty = Minut(HodnotaCisla(t) * 60);
    } else if (const auto shoda = hodinyMinuty.match(t); shoda.hasMatch()) {
        // Either side may be empty and then counts as 0, so ":45" is 45 minutes. The minutes are
        // not limited to 59: "1:90" is 150.
        minuty = shoda.captured(1).toInt() * 60 + shoda.captured(2).toInt();
    } else if (!PrectiJednotky(t.toUpper(), dniTyden, hodinDen, minuty)) {
        // On failure the text comes back as typed, and minutes already summed are dropped.
        return {true, 0, text};
    }
    return {false, minuty, FormatujTrvani(minuty, hodinDen)};
}

// ---- the edit

TKEditTime::TKEditTime(QWidget* parent) : QLineEdit(parent), TKDataControl(this)
{
    setFrame(false);
    setText(QStringLiteral("0"));
    NastavBarvu();
}

TKEditTime::~TKEditTime() = default;

// On an unreadable text both FMinuty and the text stay, so Secs then returns the last duration
// that could be read.
void TKEditTime::PouzijText()
{
    const TKTrvani trvani = PrevedTrvani(text(), FDfltJednotka, FDaysInWeek, FHoursInDay);
    if (trvani.Chyba)
        return;
    FMinuty = trvani.Minuty;
    if (text() != trvani.Text)
        setText(trvani.Text);
}

int TKEditTime::Secs()
{
    PouzijText();
    return FMinuty * 60;
}

void TKEditTime::SetSecs(int value)
{
    // The explicit "m" keeps the default unit from being applied to the number: 5400 seconds
    // become "90m", never 90 days or hours.
    setText(QString::number(value / 60) + QLatin1Char('m'));
    PouzijText();
}

void TKEditTime::SetHoursInDay(int value)
{
    // The current text is read again under the new day length: "1 den" held as 1440 minutes at 24
    // hours becomes 480 at 8.
    FHoursInDay = value;
    PouzijText();
}

void TKEditTime::SetDaysInWeek(int value)
{
    FDaysInWeek = value;
    PouzijText();
}

TKVazbaDat TKEditTime::DejDataset() const
{
    TKSQLConnection* session = DejKSQLConnection();
    TKDatovySlovnik* slovnik = session && !FDataFieldHelp.isEmpty() ? DejDatovySlovnik(session) : nullptr;
    TWbField* wb = slovnik ? slovnik->DejField(FDataFieldHelp) : nullptr;
    if (!wb)
        return {};
    return {2, nullptr, nullptr, wb};
}

void TKEditTime::NastavBarvu()
{
    NastavBarvuPole(this, {isEnabled() && !isReadOnly(), hasFocus(), false});
}

void TKEditTime::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // Both states feed the colour, so setReadOnly and setEnabled need no separate recolouring by
    // their callers.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
        NastavBarvu();
}

void TKEditTime::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    NastavBarvu();
}

void TKEditTime::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    NastavBarvu();
    // The colour follows each loss of focus, but the text is applied and OnExit called only when
    // JeOdchodDoOkna accepts the event.
    if (!JeOdchodDoOkna(event))
        return;
    PouzijText();
    if (OnExit)
        OnExit(this);
}

// ---- bound to a field of seconds

TKDBEditTime::TKDBEditTime(QWidget* parent) : TKEditTime(parent)
{
    setReadOnly(true);
    TFieldDataLink& link = DataLink();
    link.OnDataChange = [this] { NactiPole(); };
    // Secs applies the typed text before the write; if that is unreadable, the last held minutes
    // are written.
    link.OnUpdateData = [this] {
        if (Field() && DataLink().Edit())
            Field()->SetAsInteger(Secs());
    };
    link.OnEditingChange = [this] { setReadOnly(!DataLink().Editing()); };
    // Qt emits textEdited for the user's changes but not for setText, so loading the field doesn't
    // mark the edit as modified.
    connect(this, &QLineEdit::textEdited, this, [this] {
        FUpraveno = true;
        DataLink().Modified();
    });
}

void TKDBEditTime::SetReadOnly(bool value)
{
    DataLink().SetReadOnly(value);
    setReadOnly(value || !DataLink().Editing());
}

void TKDBEditTime::NactiPole()
{
    SetSecs(Field() ? Field()->AsInteger() : 0);
    FUpraveno = false;
}

void TKDBEditTime::focusInEvent(QFocusEvent* event)
{
    PouzijText();
    // Back after a refused value, the user's text stays.
    if (!FUpraveno)
        NactiPole();
    QLineEdit::focusInEvent(event);
    NastavBarvu();
    const TWbField* wb = Field() ? ::DejWbField(Field()) : nullptr;
    setToolTip(wb ? wb->Hint : QString());
    TKStatusAction::Globalni().SetText(toolTip());
}

void TKDBEditTime::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    NastavBarvu();
    if (!JeOdchodDoOkna(event))
        return;
    PouzijText();
    // A refusal leaves before NactiPole, which would replace the user's text and clear FUpraveno;
    // focusInEvent relies on that flag to keep the text.
    if (!OpoustiEdit(QStringLiteral("TKDBEditTime.DoExit")))
        return;
    NactiPole();
    TKStatusAction::Globalni().SetText(QString());
    if (OnExit)
        OnExit(this);
}
