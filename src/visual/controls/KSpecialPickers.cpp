/*
 * Line edits in which the user types, steps or picks a date or a time, either plain or bound to a
 * field of a record. A key is refused, turned into a command or typed; typed text waits unread
 * until Enter, loss of focus or a write of the record, when PrectiDatum or PrectiCas turns it into
 * a value. ZmenaUzivatelem runs before a user's change is stored, so that a bound picker has its
 * record in editing first, and UpdateData later writes the field. A date picker switches its
 * attached time picker off and on as its date becomes special or real. Values are day counts with
 * the time as the fraction.
 */
#include "visual/controls/KSpecialPickers.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KWDatePicker.h"
#include "visual/style/KBarvy.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace {

// The time is a fraction of a day, so this is 86399/86400, or 23:59:59.
constexpr TDateTime KonecDne = 0.9999884259259;
const QString FormatCasu = QStringLiteral("hh:nn");
// The day, the month in words, as Czech writes a date ("út 29. prosince 2026").
const QString FormatSMesicemSlovy = QStringLiteral("ddd d. mmmm yyyy");

// The logged-in user's date; the clock's when no data branch is open or
// the server cannot tell.
TDateTime DnesUzivateleZeServeru()
{
    TKUserLumra* uzivatel = DejUzivateleLumry();
    TKSQLConnection* session = DejKSQLConnection();
    if (!uzivatel || !session || session->Application().isEmpty())
        return DnesKalendare();
    try {
        return uzivatel->CurrLumraDate();
    } catch (const std::exception&) {
        return DnesKalendare();
    }
}

// How many TKDnesOkna live, the date the pickers made meanwhile take (0
// until the first of them asks) and the clock's day it was asked on.
int DnesOkenZije = 0;
TDateTime DnesOkna = 0;
TDateTime DenDnesOkna = 0;

// With no TKDnesOkna alive each call asks the server. With one alive the answer is kept and asked
// for again only when the clock's day differs from the day it was taken on.
TDateTime DnesUzivatele()
{
    if (DnesOkenZije == 0)
        return DnesUzivateleZeServeru();
    if (DnesOkna == 0 || DenDnesOkna != DnesKalendare()) {
        DenDnesOkna = DnesKalendare();
        DnesOkna = DnesUzivateleZeServeru();
    }
    return DnesOkna;
}

TDateTime CeleDny(TDateTime value)
{
    return std::trunc(value);
}

// The sign stays: -1.25 gives -0.25. SetTime of the time picker drops it.
TDateTime CastDne(TDateTime value)
{
    return value - std::trunc(value);
}

// The keypad modifier is not tested, so keys of the numeric keypad count as plain ones.
bool BezModifikatoru(const QKeyEvent* event)
{
    return !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

// Tested by key and not by modifiers, because some keyboard layouts need Shift to type an
// asterisk.
bool JeHvezdicka(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Asterisk;
}

// A printable character outside the allowed ones is swallowed.
bool JeOdmitnutyZnak(const QKeyEvent* event, const QString& povolene)
{
    const QString text = event->text();
    // Arrows, Backspace and the like carry no printable text. They are not refused and reach the
    // line edit.
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    return !text.at(0).isDigit() && !povolene.contains(text.at(0));
}

// Tells a part that is missing or empty (prazdna) from one that is there but is no number or
// overflows an int (neciselna), so that a caller can fill in the first and reject the second.
int CastJakoCislo(const QStringList& casti, int index, int prazdna, int neciselna)
{
    if (index >= casti.size() || casti.at(index).isEmpty())
        return prazdna;
    bool ok = false;
    const int cislo = casti.at(index).toInt(&ok);
    return ok ? cislo : neciselna;
}

// Parts of a typed date: split at the separator, blanks also separate.
QStringList CastiData(const QString& text)
{
    QChar oddelovac = QLatin1Char(' ');
    // The first separator of this order found anywhere in the text wins, not the leftmost one.
    // "5.3 2026" is split at the dot into "5" and "3 2026", and the blank then divides the second
    // part, giving 5, 3 and 2026.
    for (const QChar znak : {QLatin1Char('.'), QLatin1Char(' '), QLatin1Char('-'), QLatin1Char('/'), QLatin1Char(',')})
        if (text.contains(znak)) {
            oddelovac = znak;
            break;
        }
    QStringList casti;
    for (const QString& cast : text.split(oddelovac)) {
        // Extra blanks vanish, but a part with nothing in it stays as an empty string to keep the
        // positions: ".5" gives an empty day and month 5, which PrectiDatum reads as today's day
        // in May.
        const QStringList slova = cast.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (slova.isEmpty())
            casti << QString();
        else
            casti << slova;
    }
    return casti;
}

// The day a typed text means; the last day of the month, with a beep, for
// a day past the month's end.
TDateTime PrectiDatum(const QString& text, TDateTime dnes)
{
    // Returns 0 both for an empty text and for one that is no date; PrevedText tells them apart by
    // looking at the text again.
    if (text.trimmed().isEmpty())
        return 0;
    const QStringList casti = CastiData(text.trimmed());
    int rokDnes = 0, mesicDnes = 0, denDnes = 0;
    DecodeDate(dnes, rokDnes, mesicDnes, denDnes);
    // A day or month that is not a number becomes 0, which no calendar date has, so the encoding
    // below fails. A year that is not a number falls back to the current year instead.
    const int den = CastJakoCislo(casti, 0, denDnes, 0);
    const int mesic = CastJakoCislo(casti, 1, mesicDnes, 0);
    int rok = CastJakoCislo(casti, 2, rokDnes, rokDnes);
    // Short years fall into 1936 to 2035: 35 becomes 2035, 36 becomes 1936 and 99 becomes 1999.
    if (rok >= 0 && rok < 100)
        rok += rok < 36 ? 2000 : 1900;
    TDateTime datum = 0;
    if (TryEncodeDate(rok, mesic, den, datum))
        return datum;
    // Reached only when the date does not exist. 31.2.2026 becomes 28.2.2026. December is left out
    // because it has 31 days, so no day up to 31 can pass its end.
    if (den >= 1 && den <= 31 && mesic >= 1 && mesic <= 11 && rok >= 1901 && rok <= 2099) {
        TKPickerEdit::Pipni();
        return EncodeDate(rok, mesic, DaysInAMonth(rok, mesic));
    }
    return 0;
}

// A missing hour is the current one and a missing minute is 0: "7" is 7:00, "7.5" is 7:05 and
// ":30" is half past the current hour. An empty text, or a time that does not exist such as
// "25:00", gives 0, which is midnight.
TDateTime PrectiCas(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    QStringList casti{text.trimmed()};
    for (const QChar znak : {QLatin1Char(':'), QLatin1Char('-'), QLatin1Char('.'), QLatin1Char(','), QLatin1Char('/')})
        if (text.contains(znak)) {
            casti = text.trimmed().split(znak);
            break;
        }
    const int hodina = CastJakoCislo(casti, 0, HourOf(TedKalendare()), 0);
    const int minuta = CastJakoCislo(casti, 1, 0, 0);
    TDateTime cas = 0;
    return TryEncodeTime(hodina, minuta, 0, 0, cas) ? cas : 0;
}

// Steps by day, month or year can run past the calendar, so their result is held within years 1 to
// 9999 before the picker's own bounds are applied.
TDateTime MezPlatformy(TDateTime datum)
{
    return std::clamp(datum, EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31));
}

} // namespace

// ---- the shared edit

TKPickerEdit::TKPickerEdit(QWidget* parent) : QLineEdit(parent), FButton(new QToolButton(this))
{
    FButton->setArrowType(Qt::DownArrow);
    // The button must not take the focus: a click on it would otherwise run focusOutEvent of the
    // edit, which reads the typed text and closes the panel.
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setCursor(Qt::ArrowCursor);
    FButton->hide();
    // The handler is looked up at the time of the click, so it may be assigned after construction,
    // as the date picker does.
    connect(FButton, &QToolButton::clicked, this, [this] {
        if (OnClickButton)
            OnClickButton(this);
    });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
    // During construction this virtual call reaches only the version of this class, so the derived
    // constructors call NastavBarvu or SetReadOnly again themselves.
    NastavBarvu();
}

bool TKPickerEdit::ButtonVisible() const
{
    // Asks whether the button was hidden explicitly. isVisible would also be false while the
    // window itself is not shown yet, and the margin for the button would then be computed
    // wrongly.
    return !FButton->isHidden();
}

void TKPickerEdit::SetButtonVisible(bool value)
{
    if (value == ButtonVisible())
        return;
    FButton->setVisible(value);
    UmistiTlacitko();
}

bool TKPickerEdit::JeEditovatelny() const
{
    return !isReadOnly() && isEnabled() && !JeDataReadOnly();
}

void TKPickerEdit::SetReadOnly(bool value)
{
    setReadOnly(value);
    NastavBarvu();
}

void TKPickerEdit::NastavBarvu()
{
    NastavBarvuPole(this, {JeEditovatelny(), hasFocus(), false});
}

void TKPickerEdit::Pipni()
{
    PrehrajZvukUdalosti(ZvukVychozi);
}

// True means the key is finished with, whether it was passed to the line edit (cursor movement,
// for instance) or dropped as a printable character. The callers must not handle it again.
bool TKPickerEdit::KlavesaNeeditovatelneho(QKeyEvent* event)
{
    if (JeEditovatelny())
        return false;
    if (event->text().isEmpty() || !event->text().at(0).isPrint())
        QLineEdit::keyPressEvent(event);
    return true;
}

void TKPickerEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    NastavBarvu();
}

void TKPickerEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    NastavBarvu();
}

void TKPickerEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    UmistiTlacitko();
}

void TKPickerEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // Both events change what JeEditovatelny answers, and the colours depend on it.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
        NastavBarvu();
}

void TKPickerEdit::UmistiTlacitko()
{
    // The button is as wide as the edit is high, but at most 20 pixels: height 18 gives 18, height
    // 24 gives 20. The same width becomes the right text margin, so text does not run under the
    // button; a hidden button gives the space back.
    const int sirka = ButtonVisible() ? std::min(height(), 20) : 0;
    FButton->setGeometry(width() - sirka, 0, sirka, height());
    setTextMargins(0, 0, sirka, 0);
}

// ---- the data-aware part

void TKPickerDataControl::ZacniZmenu()
{
    // Starting the edit can report the record as changed. While this flag is set DataChange of the
    // pickers returns at once, so the field's old value does not overwrite what the user has just
    // typed.
    FZacinaEditaci = true;
    DataLink().Edit();
    FZacinaEditaci = false;
    DataLink().Modified();
}

bool TKPickerDataControl::NelzeMenit() const
{
    const TDataSource* zdroj = DataSource();
    // A record that is only browsed still counts as changeable when its source has AutoEdit,
    // because ZacniZmenu starts the editing on the first change.
    return !DataLink().CanModify() || (!DataLink().Editing() && !(zdroj && zdroj->AutoEdit()));
}

void TKPickerDataControl::Opust()
{
    if (!DataLink().Editing())
        return;
    try {
        // An exception stops here and is reported, since it would otherwise leave a Qt focus
        // handler.
        OpoustiControl();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("CMExit"));
    }
}

// ---- the date picker

TKDnesOkna::TKDnesOkna()
{
    // A counter and not a flag, so that several may live at once and the kept date lasts until the
    // last of them goes.
    ++DnesOkenZije;
}

TKDnesOkna::~TKDnesOkna()
{
    if (--DnesOkenZije == 0)
        DnesOkna = 0;
}

TKSpecialDatePicker::TKSpecialDatePicker(QWidget* parent)
    : TKPickerEdit(parent), FDnes(DnesUzivatele()), FDenDnes(DnesKalendare()), FDisplayFormat(FormatSMesicemSlovy),
      FPanel(new TKWPickerPanel(this))
{
    NactiPreference();
    FPanel->SetDnes(FDnes);
    // A choice in the panel and a click on the button both end in Sbal, the one place that closes
    // the panel.
    FPanel->OnVyber = [this](QObject*, TDateTime hodnota) { Sbal(true, hodnota); };
    OnClickButton = [this](QObject*) {
        if (!JeEditovatelny())
            return;
        if (FRozbaleno)
            Sbal(false, 0);
        else
            Rozbal();
    };
    // textEdited comes only from the user's typing, not from setText, so showing a value from the
    // program does not start an edit of the record.
    connect(this, &QLineEdit::textEdited, this, [this] { ZmenaUzivatelem(); });
    // The flag is already true; the call passes it on to the panel, which must exist by now.
    SetPovolNeurceno(true);
    Zobraz();
    NastavBarvu();
}

TKSpecialDatePicker::~TKSpecialDatePicker()
{
    // From here on SetDate and SetDateTime do nothing and GetDateTime gives 0, whoever still calls
    // them while the object is being taken down.
    FNici = true;
}

// An application left running past midnight gets the new day here, which is why both members are
// mutable.
TDateTime TKSpecialDatePicker::Dnes() const
{
    if (FDenDnes != DnesKalendare()) {
        FDenDnes = DnesKalendare();
        FDnes = DnesUzivatele();
    }
    return FDnes;
}

void TKSpecialDatePicker::NactiPreference()
{
    const TKUserLumra* uzivatel = DejUzivateleLumry();
    // Without a user or preferences the format with the month in words, set in the constructor,
    // stays. A preference that is missing or unknown gives the short numeric one instead.
    if (!uzivatel || !uzivatel->Preference())
        return;
    switch (uzivatel->Preference()->ReadInteger(QStringLiteral("VIRE"), QStringLiteral("DATE_FORMAT"), 0)) {
    case 1:
        FDisplayFormat = QStringLiteral("dd.mm.yyyy");
        break;
    case 2:
        FDisplayFormat = FormatSMesicemSlovy;
        break;
    default:
        FDisplayFormat = QStringLiteral("d.m.yyyy");
    }
}

// setText also clears the modified flag of the line edit, so this both shows the stored date and
// throws away typed text that was not read yet.
void TKSpecialDatePicker::Zobraz()
{
    if (FDate <= 0)
        setText(QStringLiteral("Neurčeno"));
    else if (FDate == DatumNeomezeno)
        setText(QStringLiteral("Neomezeno"));
    else
        setText(FormatDateTime(FDisplayFormat, FDate));
}

TDateTime TKSpecialDatePicker::NormalizujDatum(TDateTime value) const
{
    // The order matters, since one replacement can lead to the next: with neither special date
    // allowed, 0 becomes Neomezeno, that becomes today, and today is then held within the bounds.
    // A bound of 0 is no bound. A set bound applies to the special dates too, so an allowed 0
    // still rises to a set minimum.
    TDateTime datum = value;
    if (datum == DatumNeurceno && !FPovolNeurceno)
        datum = DatumNeomezeno;
    if (datum == DatumNeomezeno && !FPovolNeomezeno)
        datum = Dnes();
    if (FMinDate > 0 && datum < FMinDate)
        datum = CeleDny(FMinDate);
    if (FMaxDate > 0 && datum > FMaxDate)
        datum = CeleDny(FMaxDate);
    return datum;
}

void TKSpecialDatePicker::SetDate(TDateTime value)
{
    if (FNici)
        return;
    // The time of day is cut off and a negative value becomes 0, the undetermined date.
    const TDateTime den = std::max<TDateTime>(CeleDny(value), 0);
    if (den != FDate) {
        if (FNormalizovat) {
            FDate = NormalizujDatum(den);
            FVRozsahu = true;
        } else {
            FDate = den;
            // With normalizing off the value is kept as given and only compared with what the
            // rules would make of it; a difference makes NastavBarvu draw it red.
            FVRozsahu = NormalizujDatum(den) == den;
        }
        if (OnDateChanged)
            OnDateChanged(this, FDate);
    }
    // Done even when the date did not change, because the edit may show typed text that has to be
    // replaced.
    OznamCasu();
    Zobraz();
    NastavBarvu();
}

void TKSpecialDatePicker::OznamCasu()
{
    if (FTimePicker)
        FTimePicker->SetBezCasu(FDate <= 0 || FDate == DatumNeomezeno);
}

void TKSpecialDatePicker::NastavDatumUzivatelem(TDateTime value)
{
    if (value != FDate) {
        // Comes before SetDate so that the record is in editing when the date changes and
        // UpdateData is able to write it. SetDate clears the modified flag, so PrevedText inside
        // UpdateData finds nothing to read again.
        ZmenaUzivatelem();
        SetDate(value);
        if (OnDateChangedByUser)
            OnDateChangedByUser(this, value);
        UpdateData();
    } else if (isModified()) {
        Zobraz();
    }
}

void TKSpecialDatePicker::PrevedText()
{
    if (!isModified() || FHlasiChybu)
        return;
    const TDateTime precteno = PrectiDatum(text(), Dnes());
    // A date that cannot be is no date: the user is told and keeps what he
    // typed to mend it, as with a bad number.
    if (precteno == 0 && !text().trimmed().isEmpty()) {
        // The focus is asked for through the event loop because this may be running inside
        // focusOutEvent, while the focus is still moving away.
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        const QScopedValueRollback hlasi(FHlasiChybu, true);
        UkazChybuZadani(QLatin1Char('"') + text() + QStringLiteral("\" není platné datum"));
        return;
    }
    const TDateTime puvodni = FDate;
    SetDate(precteno);
    Zobraz();
    setModified(false);
    selectAll();
    // Compared after SetDate, so a typed date that the bounds bring back to the former one is not
    // announced. The field is not written here; in the bound picker that is left to UpdateData.
    if (FDate != puvodni && OnDateChangedByUser)
        OnDateChangedByUser(this, FDate);
}

void TKSpecialDatePicker::SetMinDate(TDateTime value)
{
    if (value == FMinDate)
        return;
    // The check comes before the store, so after the exception the old minimum still holds. Zero
    // removes the bound.
    if (value > 0 && FMaxDate > 0 && value > FMaxDate)
        throw EDateTimeError(QStringLiteral("Datum je větší než maximum %1").arg(DateToStr(FMaxDate)));
    FMinDate = value;
    FPanel->SetMinDate(value);
    // Only a real date is moved up to the new minimum; the undetermined 0 stays until the date is
    // next normalized.
    if (value > 0 && FDate > 0 && value > FDate)
        SetDate(value);
}

void TKSpecialDatePicker::SetMaxDate(TDateTime value)
{
    if (value == FMaxDate)
        return;
    if (value > 0 && FMinDate > 0 && value < FMinDate)
        throw EDateTimeError(QStringLiteral("Datum je menší než minimum %1").arg(DateToStr(FMinDate)));
    FMaxDate = value;
    FPanel->SetMaxDate(value);
    if (value > 0 && FDate > 0 && value < FDate)
        SetDate(value);
}

void TKSpecialDatePicker::SetPovolNeurceno(bool value)
{
    // NormalizujDatum reads the flag, so it is stored first. Forbidding the undetermined date
    // while it is held replaces it at once.
    FPovolNeurceno = value;
    FPanel->SetNeurceno(value);
    SetDate(NormalizujDatum(FDate));
}

void TKSpecialDatePicker::SetPovolNeomezeno(bool value)
{
    FPovolNeomezeno = value;
    FPanel->SetNeomezeno(value);
    SetDate(NormalizujDatum(FDate));
}

void TKSpecialDatePicker::SetTimePicker(TKSpecialTimePicker* value)
{
    FTimePicker = value;
    OznamCasu();
}

TDateTime TKSpecialDatePicker::GetDateTime() const
{
    if (FNici)
        return 0;
    return FTimePicker ? FDate + CastDne(FTimePicker->Time()) : FDate;
}

void TKSpecialDatePicker::SetDateTime(TDateTime value)
{
    if (FNici)
        return;
    // The date goes first, because SetDate may switch the time picker on or off, and switching it
    // off sets its time to 0.
    SetDate(value);
    if (FTimePicker)
        FTimePicker->SetTime(value);
}

TWbField* TKSpecialDatePicker::DejWbField() const
{
    if (FHistFieldName.isEmpty())
        return nullptr;
    // The cast of a null pointer is null again, so a missing global object or dictionary simply
    // gives no field.
    const auto* globInfo = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    return globInfo && globInfo->DatovySlovnik() ? globInfo->DatovySlovnik()->DejField(FHistFieldName) : nullptr;
}

void TKSpecialDatePicker::Loaded()
{
    OznamCasu();
}

void TKSpecialDatePicker::NastavBarvu()
{
    const bool cervene = !FVRozsahu && JeEditovatelny();
    QPalette paleta = palette();
    // A valid FUlozenePismo also means that the text is red now. Without this test a second call
    // would store red as the colour to go back to.
    if (cervene && !FUlozenePismo.isValid()) {
        FUlozenePismo = paleta.color(QPalette::Text);
        paleta.setColor(QPalette::Text, Qt::red);
        setPalette(paleta);
    } else if (!cervene && FUlozenePismo.isValid()) {
        paleta.setColor(QPalette::Text, FUlozenePismo);
        FUlozenePismo = QColor();
        setPalette(paleta);
    }
    TKPickerEdit::NastavBarvu();
    SetButtonVisible(JeEditovatelny());
}

void TKSpecialDatePicker::Rozbal()
{
    if (FRozbaleno || !JeEditovatelny())
        return;
    FRozbaleno = true;
    // The hint is taken away while the panel is open and Sbal gives it back.
    FUlozenyHint = toolTip();
    setToolTip(QString());
    const QRect plocha = screen() ? screen()->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
    QPoint bod = mapToGlobal(QPoint(0, height()));
    // QRect::right is the last pixel inside, hence the + 1. With right at 1919, a panel 200 wide
    // and x at 1800, the end would be 2000, past 1920, so x becomes 1720.
    if (bod.x() + FPanel->width() > plocha.right() + 1)
        bod.setX(plocha.right() + 1 - FPanel->width());
    // A panel that does not fit below the edit is placed above it.
    if (bod.y() + FPanel->height() > plocha.bottom() + 1)
        bod.setY(mapToGlobal(QPoint(0, 0)).y() - FPanel->height());
    FPanel->move(bod);
    FPanel->SetDnes(Dnes());
    // The special dates have no month worth showing, so the panel then opens at today, held within
    // the bounds.
    const TDateTime vybrany = FDate > 0 && FDate != DatumNeomezeno ? FDate : NormalizujDatum(Dnes());
    FPanel->ZobrazMesic(vybrany);
    FPanel->SetVybrany(vybrany);
    FPanel->show();
    FPanel->update();
    // Presses on other widgets do not reach the picker, so the whole application is watched, but
    // only until Sbal removes the filter.
    qApp->installEventFilter(this);
    setFocus();
}

// A press anywhere but the picker, its button or the panel closes the
// panel without choosing, as the original's cancel mode did.
bool TKSpecialDatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (FRozbaleno && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // The focus is not taken back, so the widget that was pressed can have it. A press on the
        // edit itself is left to mousePressEvent.
        if (widget != this && !isAncestorOf(widget) && widget != FPanel && !FPanel->isAncestorOf(widget))
            Sbal(false, 0, false);
    }
    return TKPickerEdit::eventFilter(watched, event);
}

void TKSpecialDatePicker::Sbal(bool vybrat, TDateTime hodnota, bool vratitFokus)
{
    // Calls on a closed panel do nothing, which lets focusOutEvent call this without asking first.
    if (!FRozbaleno)
        return;
    const TDateTime puvodni = FDate;
    if (vybrat && hodnota != FDate) {
        ZmenaUzivatelem();
        SetDate(hodnota);
    }
    setToolTip(FUlozenyHint);
    qApp->removeEventFilter(this);
    FPanel->hide();
    FRozbaleno = false;
    if (vratitFokus) {
        setFocus();
        selectAll();
    }
    // The event and the write come last, when the panel is hidden and the filter is gone, so their
    // handlers meet a closed picker. The comparison uses the date after bounding, so a choice that
    // ends at the former date is not announced.
    if (FDate != puvodni) {
        if (OnDateChangedByUser)
            OnDateChangedByUser(this, FDate);
        UpdateData();
    }
}

void TKSpecialDatePicker::PosunVyber(TDateTime datum)
{
    // The highlighted day never leaves what the picker allows: a step below the minimum stays at
    // the minimum.
    const TDateTime den = NormalizujDatum(MezPlatformy(datum));
    FPanel->SetVybrany(den);
    FPanel->ZobrazMesic(den);
}

bool TKSpecialDatePicker::KlavesaRozbaleneho(QKeyEvent* event)
{
    // An open panel takes all keys, including those it has no use for, so nothing is typed into
    // the edit under it.
    if (!BezModifikatoru(event) && !JeHvezdicka(event))
        return true;
    // A negative value means that nothing is highlighted in the panel, and the picker's own date
    // is used.
    const TDateTime vybrany = FPanel->Vybrany() >= 0 ? FPanel->Vybrany() : FDate;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Sbal(true, vybrany);
        break;
    case Qt::Key_Escape:
        Sbal(false, 0);
        break;
    case Qt::Key_Asterisk:
        if (FPovolNeomezeno)
            Sbal(true, DatumNeomezeno);
        break;
    case Qt::Key_N:
        if (FPovolNeurceno)
            Sbal(true, DatumNeurceno);
        break;
    case Qt::Key_D:
        PosunVyber(Dnes());
        break;
    case Qt::Key_PageUp:
        PosunVyber(IncMonth(vybrany, -1));
        break;
    case Qt::Key_PageDown:
        PosunVyber(IncMonth(vybrany, 1));
        break;
    case Qt::Key_Left:
        PosunVyber(vybrany - 7);
        break;
    case Qt::Key_Right:
        PosunVyber(vybrany + 7);
        break;
    case Qt::Key_Up:
        PosunVyber(vybrany - 1);
        break;
    case Qt::Key_Down:
        PosunVyber(vybrany + 1);
        break;
    default:
        break;
    }
    return true;
}

bool TKSpecialDatePicker::KlavesaSbaleneho(QKeyEvent* event)
{
    // Other modifiers, such as that of the keypad, are masked out so that the exact comparisons
    // below hold for keypad keys too.
    const Qt::KeyboardModifiers mod = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (JeHvezdicka(event) && !(mod & (Qt::ControlModifier | Qt::AltModifier))) {
        if (FPovolNeomezeno)
            NastavDatumUzivatelem(DatumNeomezeno);
        return true;
    }
    // D and N can be commands because letters are not accepted in the typed text anyway.
    if (mod == Qt::NoModifier && event->key() == Qt::Key_D) {
        NastavDatumUzivatelem(DnesKalendare());
        return true;
    }
    if (mod == Qt::NoModifier && event->key() == Qt::Key_N) {
        if (FPovolNeurceno)
            NastavDatumUzivatelem(DatumNeurceno);
        return true;
    }
    // Enter and Escape are taken only while there is typed text to read or drop; otherwise they go
    // on to the line edit.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isModified()) {
        PrevedText();
        return true;
    }
    if (event->key() == Qt::Key_Escape && isModified()) {
        Zobraz();
        return true;
    }
    const bool nahoru = event->key() == Qt::Key_Up;
    // Shift steps by a day, Ctrl by a month and both by a year. The special dates have no
    // neighbours to step to. The step counts from the stored date, so typed text that was not read
    // yet is replaced.
    if ((nahoru || event->key() == Qt::Key_Down) && FDate != DatumNeurceno && FDate != DatumNeomezeno
        && (mod & (Qt::ShiftModifier | Qt::ControlModifier)) && !(mod & Qt::AltModifier)) {
        const int smer = nahoru ? 1 : -1;
        TDateTime novy = FDate;
        if (mod == (Qt::ShiftModifier | Qt::ControlModifier))
            novy = IncYear(FDate, smer);
        else if (mod == Qt::ControlModifier)
            novy = IncMonth(FDate, smer);
        else
            novy = FDate + smer;
        NastavDatumUzivatelem(MezPlatformy(novy));
        return true;
    }
    return false;
}

void TKSpecialDatePicker::keyPressEvent(QKeyEvent* event)
{
    if (KlavesaNeeditovatelneho(event))
        return;
    // Has to come before the test for an open panel, since KlavesaRozbaleneho swallows keys with
    // Alt. Closing this way chooses the highlighted day, unlike Escape.
    if ((event->modifiers() & Qt::AltModifier) && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        if (FRozbaleno)
            Sbal(true, FPanel->Vybrany() >= 0 ? FPanel->Vybrany() : FDate);
        else
            Rozbal();
        return;
    }
    if (FRozbaleno) {
        KlavesaRozbaleneho(event);
        return;
    }
    if (KlavesaSbaleneho(event))
        return;
    if (JeOdmitnutyZnak(event, QStringLiteral(" ,-./")))
        return;
    QLineEdit::keyPressEvent(event);
}

void TKSpecialDatePicker::focusOutEvent(QFocusEvent* event)
{
    // A window system that activates the panel anyway takes no focus from
    // the picker's point of view.
    if (event->reason() == Qt::ActiveWindowFocusReason && QApplication::activeWindow() == FPanel) {
        TKPickerEdit::focusOutEvent(event);
        return;
    }
    // Leaving closes the panel without choosing and only then reads the typed text. The focus is
    // not pulled back, as it is just moving elsewhere.
    Sbal(false, 0, false);
    PrevedText();
    TKPickerEdit::focusOutEvent(event);
}

void TKSpecialDatePicker::mousePressEvent(QMouseEvent* event)
{
    if (FRozbaleno) {
        // The press only closes the panel and does not move the cursor in the text.
        Sbal(false, 0);
        return;
    }
    TKPickerEdit::mousePressEvent(event);
}

void TKSpecialDatePicker::contextMenuEvent(QContextMenuEvent* event)
{
    if (!FRozbaleno)
        TKPickerEdit::contextMenuEvent(event);
}

// ---- the data-aware date picker

TKDBSpecialDatePicker::TKDBSpecialDatePicker(QWidget* parent)
    : TKSpecialDatePicker(parent), TKPickerDataControl(this)
{
    DataLink().OnDataChange = [this] { DataChange(); };
    // Whether the field may be changed depends on the state of the link, and with it the colours
    // and the button.
    DataLink().OnEditingChange = [this] { NastavBarvu(); };
    DataLink().OnActiveChange = [this] { NastavBarvu(); };
    DataLink().OnUpdateData = [this] { UpdateData(); };
    // The constructor of the base took the data as changeable, because this class's JeDataReadOnly
    // was not in force yet.
    NastavBarvu();
}

bool TKDBSpecialDatePicker::JeDataReadOnly() const
{
    return NelzeMenit();
}

TWbField* TKDBSpecialDatePicker::DejWbField() const
{
    if (TWbField* pole = ::DejWbField(Field()))
        return pole;
    return TKSpecialDatePicker::DejWbField();
}

void TKDBSpecialDatePicker::Loaded()
{
    // A mandatory field may not hold the undetermined date. This goes before the base's Loaded,
    // which tells the time picker about the date that results.
    if (const TWbField* pole = DejWbField(); pole && pole->GetPovinny())
        SetPovolNeurceno(false);
    TKSpecialDatePicker::Loaded();
}

void TKDBSpecialDatePicker::DataChange()
{
    if (ZacinaEditaci())
        return;
    const TField* pole = Field();
    // A loaded value must not be corrected silently: it is shown as stored, red when out of
    // bounds. Normalizing is turned on again for what the user enters.
    SetNormalizovat(false);
    SetDate(pole && !pole->IsNull() ? CeleDny(FromQDateTime(pole->AsDateTime())) : 0);
    SetNormalizovat(true);
}

void TKDBSpecialDatePicker::ZmenaUzivatelem()
{
    ZacniZmenu();
}

void TKDBSpecialDatePicker::UpdateData()
{
    TField* pole = Field();
    if (!pole || Nici() || !DataLink().Editing())
        return;
    // The link may ask for the value while typed text is still unread, so it is read first.
    PrevedText();
    TDateTime cas = 0;
    // Special dates are written without a time. For a filled field the time comes from the
    // attached time picker, or else from the field itself, so changing the day keeps the hour.
    if (Date() == DatumNeurceno || Date() == DatumNeomezeno)
        cas = 0;
    else if (!pole->IsNull())
        cas = TimePicker() ? CastDne(TimePicker()->Time()) : CastDne(FromQDateTime(pole->AsDateTime()));
    else {
        // An empty field has no time to keep. Day 46000 with imKonecDne is written as
        // 46000.99998..., the last second of that day, and the time picker is set to match.
        cas = FInitMinType == imZacDne ? 0 : FInitMinType == imKonecDne ? KonecDne : CastDne(TedKalendare());
        if (TimePicker())
            TimePicker()->SetTime(cas);
    }
    pole->SetAsDateTime(ToQDateTime(Date() + cas));
}

void TKDBSpecialDatePicker::focusOutEvent(QFocusEvent* event)
{
    // The base reads the typed text first, and only then is the record written.
    TKSpecialDatePicker::focusOutEvent(event);
    Opust();
}

// ---- the time picker

TKSpecialTimePicker::TKSpecialTimePicker(QWidget* parent) : TKPickerEdit(parent)
{
    if (const TKUserLumra* uzivatel = DejUzivateleLumry(); uzivatel && uzivatel->PreferenceKal())
        SetKrok(uzivatel->PreferenceKal()->ReadInteger(QStringLiteral("CALD"), QStringLiteral("TIMEPICKER_MINUTE_STEP"), 15));
    connect(this, &QLineEdit::textEdited, this, [this] { ZmenaUzivatelem(); });
    Zobraz();
    NastavBarvu();
}

void TKSpecialTimePicker::Zobraz()
{
    setText(FBezCasu ? QStringLiteral(" - ") : FormatDateTime(FormatCasu, FTime));
}

void TKSpecialTimePicker::SetTime(TDateTime value)
{
    // The fraction of a negative date-time is negative while the time it means is not: -1.25
    // stands for 6:00.
    const TDateTime cas = std::fabs(CastDne(value));
    if (cas != FTime) {
        FTime = cas;
        if (OnTimeChanged)
            OnTimeChanged(this, FTime);
    }
    Zobraz();
}

void TKSpecialTimePicker::SetBezCasu(bool value)
{
    if (value == FBezCasu)
        return;
    FBezCasu = value;
    // Asks again for the read-only state the caller last wanted, so that the new flag is counted
    // in and the caller's wish is not lost.
    SetReadOnly(FReadOnly);
    // Switching the time off sets it to 0, so it comes back as 00:00 and not as the former time.
    SetTime(value ? 0 : FTime);
}

void TKSpecialTimePicker::NastavCasUzivatelem(TDateTime value)
{
    if (value != FTime) {
        ZmenaUzivatelem();
        SetTime(value);
        if (OnTimeChangedByUser)
            OnTimeChangedByUser(this, value);
    } else if (isModified()) {
        Zobraz();
    }
}

void TKSpecialTimePicker::PrevedCas()
{
    if (!isModified())
        return;
    const TDateTime puvodni = FTime;
    SetTime(PrectiCas(text()));
    Zobraz();
    setModified(false);
    selectAll();
    if (FTime != puvodni && OnTimeChangedByUser)
        OnTimeChangedByUser(this, FTime);
}

bool TKSpecialTimePicker::JeEditovatelny() const
{
    return !FBezCasu && TKPickerEdit::JeEditovatelny();
}

void TKSpecialTimePicker::SetReadOnly(bool value)
{
    // Only the caller's wish is remembered; the line edit gets it combined with the state of the
    // data and the no-time flag. When one of those changes, calling this again with the remembered
    // value is enough.
    FReadOnly = value;
    TKPickerEdit::SetReadOnly(value || JeDataReadOnly() || FBezCasu);
}

void TKSpecialTimePicker::Posun(int minuty, bool odmitnout)
{
    if (odmitnout) {
        Pipni();
        return;
    }
    int hodina = 0, minuta = 0, sekunda = 0, ms = 0;
    DecodeTime(FTime, hodina, minuta, sekunda, ms);
    // Counts in minutes of the day, so a step carries into the hour: 7:50 and 15 minutes is 470 +
    // 15 = 485, or 8:05. The total has to stay within 0 to 1439, which is what odmitnout is for.
    const int celkem = hodina * 60 + minuta + minuty;
    NastavCasUzivatelem(EncodeTime(celkem / 60, celkem % 60, sekunda, ms));
}

bool TKSpecialTimePicker::Klavesa(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mod = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int hodina = HourOf(FTime);
    // Needed for the tests at the edges of the day. With a step of 15, Shift+Up at 23:44 still
    // gives 23:59, while from 23:45 on it is refused with a beep; the time does not wrap into
    // another day.
    const int minuta = MinuteOf(FTime);
    const bool nahoru = event->key() == Qt::Key_Up;
    const bool dolu = event->key() == Qt::Key_Down;
    if (mod == Qt::NoModifier && event->key() == Qt::Key_D)
        NastavCasUzivatelem(CastDne(TedKalendare()));
    else if (mod == Qt::NoModifier && event->key() == Qt::Key_N)
        NastavCasUzivatelem(0);
    else if (mod == Qt::ControlModifier && (nahoru || dolu))
        Posun(nahoru ? 60 : -60, nahoru ? hodina == 23 : hodina == 0);
    else if (mod == Qt::ShiftModifier && nahoru)
        Posun(FKrok, hodina == 23 && minuta >= 60 - FKrok);
    else if (mod == Qt::ShiftModifier && dolu)
        Posun(-FKrok, hodina == 0 && minuta < FKrok);
    else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isModified())
        PrevedCas();
    else if (event->key() == Qt::Key_Escape && isModified())
        Zobraz();
    else
        return false;
    return true;
}

void TKSpecialTimePicker::keyPressEvent(QKeyEvent* event)
{
    if (KlavesaNeeditovatelneho(event))
        return;
    if (Klavesa(event) || JeOdmitnutyZnak(event, QStringLiteral(" ,-./:")))
        return;
    QLineEdit::keyPressEvent(event);
}

void TKSpecialTimePicker::focusOutEvent(QFocusEvent* event)
{
    PrevedCas();
    TKPickerEdit::focusOutEvent(event);
}

// ---- the data-aware time picker

TKDBSpecialTimePicker::TKDBSpecialTimePicker(QWidget* parent)
    : TKSpecialTimePicker(parent), TKPickerDataControl(this)
{
    DataLink().OnDataChange = [this] { DataChange(); };
    // The read-only state of the line edit has to be worked out again whenever the link's state
    // changes, so the caller's wish is passed in once more.
    DataLink().OnEditingChange = [this] { SetReadOnly(ZadanoReadOnly()); };
    DataLink().OnActiveChange = [this] { SetReadOnly(ZadanoReadOnly()); };
    DataLink().OnUpdateData = [this] { UpdateData(); };
    SetReadOnly(false);
}

bool TKDBSpecialTimePicker::JeDataReadOnly() const
{
    return NelzeMenit();
}

void TKDBSpecialTimePicker::DataChange()
{
    // The change comes from the picker's own start of editing, and the typed time must survive it.
    if (ZacinaEditaci())
        return;
    const TField* pole = Field();
    SetTime(pole && !pole->IsNull() ? CastDne(FromQDateTime(pole->AsDateTime())) : 0);
}

void TKDBSpecialTimePicker::ZmenaUzivatelem()
{
    ZacniZmenu();
}

void TKDBSpecialTimePicker::UpdateData()
{
    TField* pole = Field();
    if (!pole || !DataLink().Editing())
        return;
    PrevedCas();
    // Only the time is replaced and the field's day stays. An empty field gets day 0 with the
    // time.
    const TDateTime den = pole->IsNull() ? 0 : CeleDny(FromQDateTime(pole->AsDateTime()));
    pole->SetAsDateTime(ToQDateTime(den + Time()));
}

void TKDBSpecialTimePicker::focusOutEvent(QFocusEvent* event)
{
    TKSpecialTimePicker::focusOutEvent(event);
    Opust();
}
