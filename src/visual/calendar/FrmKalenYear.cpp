/*
 * Runs a modal year calendar and returns the day clicked in it. VyberDenZRocnihoKalendare sets up
 * the form and runs it, and the calendar's callbacks do the rest: a click on a day stores the date
 * and ends the dialog with mrOk, the stop event shows the balloon and the start event hides it.
 * The balloon lives only from DoShow to DoClose, so both balloon handlers test FInfo first.
 */
#include "visual/calendar/FrmKalenYear.h"

#include "visual/calendar/KWCalInfoWindow.h"
#include "visual/calendar/KWCalView.h"
#include "visual/forms/KModalRunner.h"

#include <QVBoxLayout>

TFormYearCalendar::TFormYearCalendar(QWidget* owner) : TKForm(owner, k_mpsNone)
{
    setObjectName(QStringLiteral("FormYearCalendar"));
    setWindowTitle(QStringLiteral("Roční kalendář"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poOwnerFormCenter);
    FKalendar = new TKWCalendar(this);
    FKalendar->setObjectName(QStringLiteral("YearCalendarView"));
    THeaderButtons tlacitka{};
    tlacitka[hbLeft] = tlacitka[hbTitle] = tlacitka[hbRight] = true;
    FKalendar->SetHeaderButtons(tlacitka);
    // Keep these three numbers in step: 3 months across by 4 down make 12, and the step is 12 too.
    FKalendar->SetYearHMonths(3);
    FKalendar->SetYearVMonths(4);
    FKalendar->SetYearStep(12);
    FKalendar->SetShowInfoType(IWNoShow);
    FKalendar->SetStandardDblClick(false);
    FKalendar->SetViewType(TypeYear);
    FKalendar->OnCalClickEvent = [this](QObject*, qint64, qint64, const QString&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, TDateTime dt) { CalClick(dt); };
    FKalendar->OnCalStopEvent = [this](QObject*, qint64, qint64, const QString&, TDateTime dt, int sipka) {
        CalStop(dt, sipka);
    };
    FKalendar->OnCalStartEvent = [this](QObject*) { CalStart(); };
    FKalendar->SetOnKeyPress([this](QObject*, QChar& znak) {
        if (znak == QChar(27)) {
            // The key comes by reference; clearing it means that the caller finds a null character
            // instead of Esc after the dialog has been rejected.
            znak = QChar();
            reject();
        }
    });
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->addWidget(FKalendar);
    resize(672, 471);
}

// Defaulted here and not in the header, where TCalendarInfoWindow is only declared: unique_ptr
// needs the complete type to delete it.
TFormYearCalendar::~TFormYearCalendar() = default;

void TFormYearCalendar::CalClick(TDateTime date)
{
    // Zero and negative dates leave the dialog open, so mrOk always comes with a positive date and
    // -1.0 stays free to mean cancelled.
    if (date <= 0)
        return;
    FVybrano = date;
    SetModalResult(mrOk);
}

void TFormYearCalendar::CalStop(TDateTime date, int arrowType)
{
    // The smallest date is what the view gives for a point on no day.
    if (!FInfo || date < 0 || date == -657434.0)
        return;
    QString text = GetDayText(date);
    if (text.isEmpty())
        return;
    // Only the first '$' becomes a line break: "A$B$C" is shown as "A" and below it "B$C".
    const int dolar = text.indexOf(u'$');
    if (dolar >= 0)
        text.replace(dolar, 1, QLatin1Char('\n'));
    FInfo->ShowInfo(ToQDate(date).toString(QStringLiteral("d.M.yyyy")), text, date, QString(), arrowType, 11072240,
                    100);
}

void TFormYearCalendar::CalStart()
{
    if (FInfo)
        FInfo->HideInfo();
}

void TFormYearCalendar::DoShow()
{
    TKForm::DoShow();
    // The calendar is the balloon's Qt parent, but FInfo owns it. FInfo goes before the base class
    // deletes the child widgets, so the balloon is deleted just once.
    if (!FInfo)
        FInfo = std::make_unique<TCalendarInfoWindow>(FKalendar);
}

void TFormYearCalendar::DoClose(TCloseAction& action)
{
    FInfo.reset();
    TKForm::DoClose(action);
}

TDateTime VyberDenZRocnihoKalendare(QWidget* owner, const TYearDialogColors& colors, const TDayList* boldDays,
                                    TDateTime date)
{
    TFormYearCalendar okno(owner);
    okno.Loaded();
    TKWCalendar* kalendar = okno.YearCalendarView();
    kalendar->SetBoldDays(boldDays ? *boldDays : TDayList());
    // Only the year of the date counts: 17 May 2024 opens the view at 1 January 2024.
    kalendar->SetDate(EncodeDate(YearOf(date), 1, 1));
    // Read, changed and written back, so that the year colours not set here keep their values.
    TCalendarViewColors barvy = kalendar->YearColors();
    barvy.ActualDayBkColor = colors[0];
    barvy.SaturdayBkColor = colors[1];
    barvy.SundayBkColor = colors[2];
    barvy.StandardBkColor = colors[4];
    kalendar->SetYearColors(barvy);
    if (TKModalRunner::Current().Spust(okno) == mrOk)
        return okno.PickedDate();
    return -1.0;
}
