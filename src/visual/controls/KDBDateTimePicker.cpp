/*
 * Edits a date or a time of day, locked or open according to a dataset's state. EditingChange is
 * the hub: dataset events and SetState lead to it, and it works out the lock, the background and
 * the allowed range anew. In the data-aware class DataChange loads the field, a user's edit passes
 * through Zmena to ZacniZmenu, and UpdateData writes the value back. The Nacitani flag keeps
 * loading from counting as an edit. A TDateTime holds the day in its whole part and the time of
 * day in its fraction.
 */
#include "visual/controls/KDBDateTimePicker.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/KKalendar.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/forms/TKStatusAction.h"
#include "visual/style/KBarvy.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <cmath>

namespace {

bool JeUprava(TDataSetState stav)
{
    return stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
}

bool JeDatumDokladu(const QString& pole)
{
    return pole.compare(QStringLiteral("DAT_VZNIK_OBJCT"), Qt::CaseInsensitive) == 0
        || pole.compare(QStringLiteral("DAT_PLNENI_DOKLA"), Qt::CaseInsensitive) == 0;
}

TDateTime HodnotaPole(const TField* pole)
{
    // A missing field and a null one both give 0, the empty date.
    return pole && !pole->IsNull() ? FromQDateTime(pole->AsDateTime()) : 0;
}

} // namespace

TKDateTimePicker::TKDateTimePicker(QWidget* parent) : TKDateTimePicker(parent, TDataSetState::dsEdit) {}

TKDateTimePicker::TKDateTimePicker(QWidget* parent, TDataSetState stav)
    : QDateTimeEdit(parent), TKPickerDataControl(this), FState(stav)
{
    setMinimumDate(QDate(100, 1, 1));
    SetKind(dtkDate);
    SetDateTime(0);
    DataLink().OnEditingChange = [this] { EditingChange(); };
    DataLink().OnActiveChange = [this] { EditingChange(); };
    DataLink().OnDataChange = [this] { EditingChange(); };
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { ZobrazPrazdne(); });
    EditingChange();
    // The initial value was set before the signal was connected, so the empty look is applied by
    // hand once.
    ZobrazPrazdne();
}

void TKDateTimePicker::SetKind(TDateTimeKind value)
{
    FKind = value;
    setDisplayFormat(value == dtkDate ? QStringLiteral("d.M.yyyy") : QStringLiteral("H:mm:ss"));
    setCalendarPopup(value == dtkDate);
    // calendarWidget() is null without a calendar popup, as with dtkTime. Repeated calls do not
    // stack the filter, because Qt keeps an event filter installed once per object.
    if (calendarWidget())
        calendarWidget()->installEventFilter(this);
}

TDateTime TKDateTimePicker::DateTime() const
{
    return FromQDateTime(dateTime());
}

void TKDateTimePicker::SetDateTime(TDateTime value)
{
    setDateTime(ToQDateTime(value));
}

void TKDateTimePicker::SetState(TDataSetState value)
{
    FState = value;
    EditingChange();
}

int TKDateTimePicker::ZacatekTlacitka() const
{
    const int okraj = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // With a frame of 2 pixels and a width of 120 the button begins at 94.
    return width() - 3 * okraj - 20;
}

TDataSetState TKDateTimePicker::DejStav() const
{
    if (!isEnabled())
        return TDataSetState::dsInactive;
    if (const TDataSet* data = DataLink().DataSet())
        return data->State();
    return FState;
}

bool TKDateTimePicker::JeEditovatelny() const
{
    return JeUprava(DejStav());
}

QColor TKDateTimePicker::DejBarvu() const
{
    return DejBarvuPole({JeEditovatelny(), hasFocus(), false});
}

TKVazbaDat TKDateTimePicker::DejDataset() const
{
    if (DataLink().DataSet())
        return {};
    const auto* globInfo = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    TWbField* pole = globInfo && globInfo->DatovySlovnik() && !DataField().isEmpty()
        ? globInfo->DatovySlovnik()->DejField(DataField())
        : nullptr;
    return pole ? TKVazbaDat{2, nullptr, nullptr, pole} : TKVazbaDat{};
}

void TKDateTimePicker::Loaded()
{
    NastavBarvu();
}

void TKDateTimePicker::NastavBarvu()
{
    const QColor barva = DejBarvu();
    QPalette paleta = palette();
    // Setting a palette sends a change event and repaints, so an unchanged colour is skipped.
    if (paleta.color(QPalette::Base) == barva)
        return;
    paleta.setColor(QPalette::Base, barva);
    setPalette(paleta);
}

void TKDateTimePicker::EditingChange()
{
    // The lock is kept in a field for the key, mouse and wheel handlers; a change of editability
    // takes effect there only after this method has run.
    FZamceno = !JeEditovatelny();
    NastavBarvu();
    NastavMeze();
    update();
}

// The document dates stay within an accounting period; the range check is
// off while the field is empty, so that the empty date can be shown.
void TKDateTimePicker::NastavMeze()
{
    TDateTime od = 0;
    TDateTime az = 0;
    const auto* globInfo = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    const TField* pole = Field();
    if (globInfo && JeDatumDokladu(DataField()) && !(pole && pole->IsNull())) {
        const TKUcetniObdobi* obdobi = nullptr;
        if (DejStav() == TDataSetState::dsInsert)
            obdobi = globInfo->UcetniObdobi;
        else if (DejStav() == TDataSetState::dsEdit && globInfo->SeznamObdobi())
            obdobi = globInfo->SeznamObdobi()->DejUcetniObdobiKDatu(HodnotaPole(pole));
        if (obdobi) {
            od = obdobi->DtStart;
            az = obdobi->DtEnd;
        }
    }
    // Narrowing the range can move the shown date into it and emit dateTimeChanged. With signals
    // blocked, Zmena does not take that for a user's edit.
    const QSignalBlocker blokovani(this);
    // Without a period both bounds are still 0, so the other branch lifts whatever range an
    // earlier record left behind.
    if (od > 0 && az >= od) {
        setDateRange(ToQDate(od), ToQDate(az));
    } else {
        setMinimumDate(QDate(100, 1, 1));
        clearMaximumDate();
    }
}

bool TKDateTimePicker::eventFilter(QObject* watched, QEvent* event)
{
    // The calendar's Show event is how dropping down is noticed; it is still passed on to the base
    // class.
    if (watched == calendarWidget() && event->type() == QEvent::Show)
        Rozbaleno();
    return QDateTimeEdit::eventFilter(watched, event);
}

void TKDateTimePicker::keyPressEvent(QKeyEvent* event)
{
    // An empty date ignores keys just as a locked picker does; in the data-aware class, dropping
    // down the calendar gives it a first date. Accepting the event keeps the key from going on to
    // the parent.
    if (FZamceno || std::trunc(DateTime()) == 0) {
        event->accept();
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}

void TKDateTimePicker::mousePressEvent(QMouseEvent* event)
{
    // Only clicks on the button are swallowed, so the text of a locked picker still takes the
    // mouse.
    if (FZamceno && event->position().x() > ZacatekTlacitka()) {
        event->accept();
        return;
    }
    QDateTimeEdit::mousePressEvent(event);
}

void TKDateTimePicker::wheelEvent(QWheelEvent* event)
{
    if (FZamceno)
        event->accept();
    else
        QDateTimeEdit::wheelEvent(event);
}

// The text is drawn by the inner line edit: an empty date draws it in no colour.
void TKDateTimePicker::ZobrazPrazdne()
{
    // The normal colour comes from the picker's own palette, because the line edit's may still
    // hold the transparent one.
    const QColor barva = std::trunc(DateTime()) == 0 ? QColor(Qt::transparent) : palette().color(QPalette::Text);
    QPalette paleta = lineEdit()->palette();
    if (paleta.color(QPalette::Text) == barva)
        return;
    paleta.setColor(QPalette::Text, barva);
    lineEdit()->setPalette(paleta);
}

void TKDateTimePicker::focusInEvent(QFocusEvent* event)
{
    QDateTimeEdit::focusInEvent(event);
    // The background depends on hasFocus(), so it is worked out again on gaining and on losing the
    // focus.
    NastavBarvu();
}

void TKDateTimePicker::focusOutEvent(QFocusEvent* event)
{
    QDateTimeEdit::focusOutEvent(event);
    NastavBarvu();
}

// ---- the data-aware twin

TKDBDateTimePicker::TKDBDateTimePicker(QWidget* parent) : TKDateTimePicker(parent, TDataSetState::dsInactive)
{
    // This replaces the handler set by the base constructor, so DataChange has to call
    // EditingChange itself.
    DataLink().OnDataChange = [this] { DataChange(); };
    DataLink().OnUpdateData = [this] { UpdateData(); };
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { Zmena(); });
    // Virtual calls in a constructor stop at the class being built, so the base constructor used
    // its own JeEditovatelny. This call applies the stricter test of this class.
    EditingChange();
}

bool TKDBDateTimePicker::JeEditovatelny() const
{
    const TDataSet* data = DataLink().DataSet();
    const TField* pole = Field();
    // State does not count here: the picker opens only for an existing, writable field in a
    // dataset being edited or inserted into.
    return data && isEnabled() && JeUprava(data->State()) && pole && !pole->ReadOnly();
}

QColor TKDBDateTimePicker::DejBarvu() const
{
    return DejBarvuPole({JeEditovatelny(), hasFocus(), false});
}

void TKDBDateTimePicker::DataChange()
{
    // While ZacinaEditaci() holds, a reload would replace the value in the picker with the
    // field's.
    if (!DataLink().Active() || ZacinaEditaci())
        return;
    if (Field()) {
        // SetDateTime emits dateTimeChanged, which runs Zmena; the flag makes it return without
        // starting an edit.
        SetNacitani(true);
        SetDateTime(HodnotaPole(Field()));
        SetNacitani(false);
    }
    EditingChange();
}

void TKDBDateTimePicker::UpdateData()
{
    TField* pole = Field();
    if (!pole)
        return;
    const TDateTime puvodni = HodnotaPole(pole);
    const TDateTime hodnota = DateTime();
    TDateTime nova = 0;
    // With 45000.75 in the field, picking day 45010 stores 45010.75, or 45010 with TruncTime. For
    // dtkTime, picking 0.25 stores 45000.25. A null field counts as 0, so a picked day is stored
    // with no time of day.
    if (Kind() == dtkDate)
        nova = std::trunc(hodnota) + (FTruncTime ? 0 : puvodni - std::trunc(puvodni));
    else
        nova = std::trunc(puvodni) + (hodnota - std::trunc(hodnota));
    pole->SetAsDateTime(ToQDateTime(nova));
}

void TKDBDateTimePicker::Zmena()
{
    if (Nacitani() || Zamceno())
        return;
    ZacniZmenu();
}

void TKDBDateTimePicker::Rozbaleno()
{
    // A date already present is left alone, so dropping down the calendar over it changes nothing.
    if (std::trunc(DateTime()) != 0 || Zamceno())
        return;
    SetDateTime(DnesKalendare());
    // The calendar is already being shown at this point, so its own selection is moved to today as
    // well.
    if (calendarWidget())
        calendarWidget()->setSelectedDate(ToQDate(DnesKalendare()));
    Zmena();
}

void TKDBDateTimePicker::focusInEvent(QFocusEvent* event)
{
    TKDateTimePicker::focusInEvent(event);
    QString hint;
    TField* pole = Field();
    // A field without a dictionary entry leaves the hint empty, which also clears the tooltip and
    // the status text set earlier.
    if (pole && DejWbField(pole))
        HintFieldu(DataLink().DataSet(), pole, false, hint, CisloUcObdobi(DataLink().DataSet()), QString());
    setToolTip(hint);
    TKStatusAction::Globalni().SetText(hint);
}

void TKDBDateTimePicker::focusOutEvent(QFocusEvent* event)
{
    TKDateTimePicker::focusOutEvent(event);
    // The status text is shared, so the hint has to go when the focus leaves.
    TKStatusAction::Globalni().SetText(QString());
    Opust();
}
