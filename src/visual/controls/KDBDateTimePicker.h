#pragma once

#include "platform/DateUtils.h"
#include "platform/data/DB.h"
#include "visual/controls/KSpecialPickers.h"

#include <QDateTimeEdit>

enum TDateTimeKind { dtkDate, dtkTime };

// Qt's date-time edit with the system's manners: colours by editability
// and focus, locked (keys and the drop-down ignored) unless the dataset it
// follows is being edited, an empty box for the empty date, and for the
// document dates DAT_VZNIK_OBJCT and DAT_PLNENI_DOKLA the bounds of the
// accounting period: the current one in a new record, the one holding the
// stored date in an edited one. It follows the state of DataSource's
// dataset, or State without one, but reads and writes nothing.
class TKDateTimePicker : public QDateTimeEdit, public TKPickerDataControl {
    Q_OBJECT
public:
    explicit TKDateTimePicker(QWidget* parent = nullptr);

    TDateTimeKind Kind() const { return FKind; }
    void SetKind(TDateTimeKind value);
    // The value as the system counts it; whole day 0 is the empty date.
    TDateTime DateTime() const;
    void SetDateTime(TDateTime value);
    TDataSetState State() const { return FState; }
    void SetState(TDataSetState value);
    bool Zamceno() const { return FZamceno; }
    // Where the drop-down button begins: clicks past it reach the button.
    int ZacatekTlacitka() const;

    // The background of the present state and focus.
    virtual QColor DejBarvu() const;
    // Inactive when disabled, else the dataset's state, else State.
    virtual TDataSetState DejStav() const;
    // Answers 2 with the dictionary field named DataField while no dataset is bound.
    TKVazbaDat DejDataset() const override;
    void Loaded();

protected:
    explicit TKDateTimePicker(QWidget* parent, TDataSetState stav);
    // Whether the picker may be changed now: locked otherwise.
    virtual bool JeEditovatelny() const;
    // Locking, colour and the accounting-period bounds.
    void EditingChange();
    bool Nacitani() const { return FNacitani; }
    void SetNacitani(bool value) { FNacitani = value; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The calendar dropped down.
    virtual void Rozbaleno() {}

private:
    void NastavBarvu();
    void NastavMeze();
    void ZobrazPrazdne();

    TDateTimeKind FKind = dtkDate;
    TDataSetState FState;
    bool FZamceno = false;
    bool FNacitani = false;
};

// The picker bound to a date-time field: shows its value, writes the day
// (keeping the field's time of day unless TruncTime) or the time (keeping
// the field's day), shows the field's hint on the status bar while it has
// the focus, and sets today when the calendar drops down on an empty date.
class TKDBDateTimePicker : public TKDateTimePicker {
    Q_OBJECT
public:
    explicit TKDBDateTimePicker(QWidget* parent = nullptr);

    bool TruncTime() const { return FTruncTime; }
    void SetTruncTime(bool value) { FTruncTime = value; }
    QColor DejBarvu() const override;
    void DataChange();
    void UpdateData();

protected:
    bool JeEditovatelny() const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void Rozbaleno() override;

private:
    void Zmena();

    bool FTruncTime = false;
};
