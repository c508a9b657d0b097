#pragma once

#include "platform/KKalendar.h"
#include "visual/controls/TKDataControl.h"

#include <QLineEdit>
#include <functional>

class QToolButton;
class TKWPickerPanel;
class TWbField;

// The line edit under the date and time pickers: the drop-down button at
// its right edge, the four colours of editability and focus, and the
// beep of a refused key.
class TKPickerEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TKPickerEdit(QWidget* parent = nullptr);

    bool ButtonVisible() const;
    void SetButtonVisible(bool value);
    QToolButton* Button() const { return FButton; }
    // Not read-only, enabled, and the bound data may be changed.
    virtual bool JeEditovatelny() const;
    // The data-aware twins answer whether their field may not be changed.
    virtual bool JeDataReadOnly() const { return false; }
    virtual void SetReadOnly(bool value);
    virtual void NastavBarvu();

    std::function<void(QObject* sender)> OnClickButton;
    // The text changed, by the user or by the program.
    std::function<void(QObject* sender)> OnChange;

    // The default beep of a refused key or value.
    static void Pipni();

protected:
    // A picker that may not be changed passes keys on and swallows
    // characters; true when the key was handled so.
    bool KlavesaNeeditovatelneho(QKeyEvent* event);
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Before the user changes the value: the data-aware twins start editing
    // the record and mark the change for the link.
    virtual void ZmenaUzivatelem() {}

private:
    void UmistiTlacitko();

    QToolButton* FButton;
};

// What the data-aware pickers share: whether the field may be changed, starting the edit of the record
// before a change by the user (the record is read again, what the user
// typed stays), and writing the record on leaving, where a failure is
// reported and the focus goes back.
class TKPickerDataControl : public TKDataControl {
protected:
    explicit TKPickerDataControl(QWidget* control) : TKDataControl(control) {}

    void ZacniZmenu();
    bool ZacinaEditaci() const { return FZacinaEditaci; }
    // The field cannot be changed, or the record is not being edited and
    // the data source does not start editing by itself.
    bool NelzeMenit() const;
    void Opust();

private:
    bool FZacinaEditaci = false;
};

using TOnDateChanged = std::function<void(QObject* sender, TDateTime datum)>;
using TOnDateChangedByUser = TOnDateChanged;
using TOnTimeChanged = TOnDateChanged;
using TOnTimeChangedByUser = TOnDateChanged;

class TKSpecialTimePicker;

// While one lives, the date pickers made take the user's date asked of the
// server once a day of the clock: the pickers of one window are made
// together, and one made past midnight takes the new day.
class TKDnesOkna {
public:
    TKDnesOkna();
    ~TKDnesOkna();
    TKDnesOkna(const TKDnesOkna&) = delete;
    TKDnesOkna& operator=(const TKDnesOkna&) = delete;
};

// A date edit with the drop-down month, the keys of the system, bounds and
// the two special dates: the undetermined 0 ("Neurčeno") and the unlimited
// 48579 ("Neomezeno"). It holds whole days; typed text is read as day,
// month and year with today's parts filling what is missing. An attached
// time picker shows " - " while the date is one of the special ones.
class TKSpecialDatePicker : public TKPickerEdit {
    Q_OBJECT
public:
    explicit TKSpecialDatePicker(QWidget* parent = nullptr);
    ~TKSpecialDatePicker() override;

    TDateTime Date() const { return FDate; }
    void SetDate(TDateTime value);
    TDateTime MinDate() const { return FMinDate; }
    // Raises EDateTimeError above a set maximum.
    void SetMinDate(TDateTime value);
    TDateTime MaxDate() const { return FMaxDate; }
    // Raises EDateTimeError below a set minimum.
    void SetMaxDate(TDateTime value);
    bool PovolNeurceno() const { return FPovolNeurceno; }
    void SetPovolNeurceno(bool value);
    bool PovolNeomezeno() const { return FPovolNeomezeno; }
    void SetPovolNeomezeno(bool value);
    TKSpecialTimePicker* TimePicker() const { return FTimePicker; }
    void SetTimePicker(TKSpecialTimePicker* value);
    QString HistFieldName() const { return FHistFieldName; }
    void SetHistFieldName(const QString& value) { FHistFieldName = value; }
    // The user's today, taken when the picker was made and again once the
    // clock's day has passed it.
    TDateTime Dnes() const;
    QString DisplayFormat() const { return FDisplayFormat; }
    // The value lies where the picker allows it (a value loaded from a
    // field may not, and is then drawn red).
    bool VRozsahu() const { return FVRozsahu; }
    bool Rozbaleno() const { return FRozbaleno; }
    TKWPickerPanel* Panel() const { return FPanel; }

    // The date plus the attached time picker's time of day.
    TDateTime GetDateTime() const;
    void SetDateTime(TDateTime value);
    bool JeNeurceno() const { return FDate == DatumNeurceno; }
    // The value the picker would hold: special dates that are not allowed
    // replaced, then bounded.
    TDateTime NormalizujDatum(TDateTime value) const;
    void NastavDatumUzivatelem(TDateTime value);
    // Reads the typed text (only when it was changed). A bad text is told
    // once: the box taking the focus from the picker is no second reading.
    void PrevedText();
    void Rozbal();
    void Sbal(bool vybrat, TDateTime hodnota, bool vratitFokus = true);
    // The dictionary field: the data-aware twin's field, else HistFieldName's.
    virtual TWbField* DejWbField() const;
    // What the original did after loading the form.
    virtual void Loaded();
    void NastavBarvu() override;

    TOnDateChanged OnDateChanged;
    TOnDateChangedByUser OnDateChangedByUser;

protected:
    // Writes the value into the bound field; nothing in the base.
    virtual void UpdateData() {}
    void SetNormalizovat(bool value) { FNormalizovat = value; }
    bool Nici() const { return FNici; }

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Zobraz();
    bool KlavesaRozbaleneho(QKeyEvent* event);
    bool KlavesaSbaleneho(QKeyEvent* event);
    void PosunVyber(TDateTime datum);
    void OznamCasu();
    void NactiPreference();

    TDateTime FDate = 0;
    TDateTime FMinDate = 0;
    TDateTime FMaxDate = 0;
    bool FPovolNeurceno = true;
    bool FPovolNeomezeno = false;
    TKSpecialTimePicker* FTimePicker = nullptr;
    QString FHistFieldName;
    mutable TDateTime FDnes = 0;
    // The clock's day FDnes was taken on.
    mutable TDateTime FDenDnes = 0;
    QString FDisplayFormat;
    bool FRozbaleno = false;
    bool FNormalizovat = true;
    bool FVRozsahu = true;
    bool FNici = false;
    bool FHlasiChybu = false;
    QColor FUlozenePismo;
    QString FUlozenyHint;
    TKWPickerPanel* FPanel;
};

// What time of day a date written into an empty field gets.
enum TKInitMinType { imZacDne, imCurrTime, imKonecDne };

// The date picker bound to a date-time field: the field's day is shown as
// it is (red when outside what the picker allows), and writing keeps the
// field's time of day or, into an empty field, takes InitMinType's.
class TKDBSpecialDatePicker : public TKSpecialDatePicker, public TKPickerDataControl {
    Q_OBJECT
public:
    explicit TKDBSpecialDatePicker(QWidget* parent = nullptr);

    TKInitMinType InitMinType() const { return FInitMinType; }
    void SetInitMinType(TKInitMinType value) { FInitMinType = value; }

    bool JeDataReadOnly() const override;
    TWbField* DejWbField() const override;
    void Loaded() override;
    void DataChange();
    void UpdateData() override;

protected:
    void ZmenaUzivatelem() override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TKInitMinType FInitMinType = imCurrTime;
};

// A time edit of hours and minutes with steps of an hour and of the
// user's minute step; " - " and read-only while its date picker holds no
// real date.
class TKSpecialTimePicker : public TKPickerEdit {
    Q_OBJECT
public:
    explicit TKSpecialTimePicker(QWidget* parent = nullptr);

    TDateTime Time() const { return FTime; }
    void SetTime(TDateTime value);
    int Krok() const { return FKrok; }
    void SetKrok(int minuty) { FKrok = std::max(1, minuty); }
    bool BezCasu() const { return FBezCasu; }
    void SetBezCasu(bool value);
    void NastavCasUzivatelem(TDateTime value);
    // Reads the typed text (only when it was changed).
    void PrevedCas();

    bool JeEditovatelny() const override;
    void SetReadOnly(bool value) override;

    TOnTimeChanged OnTimeChanged;
    TOnTimeChangedByUser OnTimeChangedByUser;

protected:
    // The read-only asked for, before the data and the no-time flag add theirs.
    bool ZadanoReadOnly() const { return FReadOnly; }
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Zobraz();
    bool Klavesa(QKeyEvent* event);
    // Moves by minutes unless the day's edge refuses (a beep).
    void Posun(int minuty, bool odmitnout);

    TDateTime FTime = 0;
    int FKrok = 15;
    bool FBezCasu = false;
    bool FReadOnly = false;
};

// The time picker bound to a date-time field: writes the field's own day
// with the picker's time.
class TKDBSpecialTimePicker : public TKSpecialTimePicker, public TKPickerDataControl {
    Q_OBJECT
public:
    explicit TKDBSpecialTimePicker(QWidget* parent = nullptr);

    bool JeDataReadOnly() const override;
    void DataChange();
    void UpdateData();

protected:
    void ZmenaUzivatelem() override;
    void focusOutEvent(QFocusEvent* event) override;
};
