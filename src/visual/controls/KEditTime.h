#pragma once

#include "visual/controls/KEdit.h"

#include <QLineEdit>

// A duration read from what a user types: "1,5" or "1.5" (hours), "2:30",
// "1d 4h", "3t" (weeks), "1d 30" (a trailing number is minutes). Chyba is
// set for a text that is none of these; Text is the duration in Czech words.
struct TKTrvani {
    bool Chyba = false;
    int Minuty = 0;
    QString Text;
};
// A bare number takes the default unit ('D', 'H', 'M' or 'T'; any other
// leaves it in hours); a day has hodinDen hours and a week dniTyden days.
TKTrvani PrevedTrvani(const QString& text, QChar dfltJednotka, int dniTyden, int hodinDen);

// An edit of a length of time held in whole minutes and offered in seconds:
// the user types it freely and, on leaving, sees it back in words ("1 den
// 2 hodiny 30 minut"). An unreadable text changes nothing.
class TKEditTime : public QLineEdit, public TKDataControl {
    Q_OBJECT
public:
    explicit TKEditTime(QWidget* parent = nullptr);
    ~TKEditTime() override;

    // Applies the typed text first.
    int Secs();
    // Drops the seconds below a whole minute.
    void SetSecs(int value);
    int Minuty() const { return FMinuty; }
    int HoursInDay() const { return FHoursInDay; }
    void SetHoursInDay(int value);
    int DaysInWeek() const { return FDaysInWeek; }
    void SetDaysInWeek(int value);
    QChar DfltJednotka() const { return FDfltJednotka; }
    void SetDfltJednotka(QChar value) { FDfltJednotka = value; }
    QString DataFieldHelp() const { return FDataFieldHelp; }
    void SetDataFieldHelp(const QString& value) { FDataFieldHelp = value; }

    // Reads the text; a valid one is shown in words and held.
    void PouzijText();
    // Result 2 with the dictionary field named DataFieldHelp.
    TKVazbaDat DejDataset() const override;

    TKEditNotifyEvent OnExit;

protected:
    void NastavBarvu();
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int FMinuty = 0;
    int FHoursInDay = 24;
    int FDaysInWeek = 7;
    QChar FDfltJednotka;
    QString FDataFieldHelp;
};

// The duration edit bound to an integer field of seconds; editable while
// its link edits. Leaving it writes the seconds of whole minutes back.
class TKDBEditTime : public TKEditTime {
    Q_OBJECT
public:
    explicit TKDBEditTime(QWidget* parent = nullptr);

    // Sets the link's and the edit's read-only state.
    bool ReadOnly() const { return DataLink().ReadOnly(); }
    void SetReadOnly(bool value);

    TKVazbaDat DejDataset() const override { return TKDataControl::DejDataset(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void NactiPole();
    // The user typed since the field was last shown.
    bool FUpraveno = false;
};
