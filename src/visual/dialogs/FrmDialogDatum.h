#pragma once

#include "platform/DateUtils.h"
#include "visual/forms/TKForm.h"

class QLabel;
class TKBitBtn;
class TKSpecialDatePicker;
class TKSpecialTimePicker;

// Asks for one date, optionally with a time, up to a maximum (today unless
// set) and, when a minimum with its message is set, only after it: OK on a
// value not after the minimum shows the message, moves the pickers a minute
// past the minimum and keeps the dialog open.
class TFormDialogDatum : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogDatum(QWidget* owner = nullptr);

    // Shows the form modally; true when it closed with OK.
    bool Execute();
    TDateTime GetDatum() const;
    void SetDatum(TDateTime value);
    void SetMaxDatum(TDateTime value);
    void SetMinDatum(const QString& zprava, TDateTime value);
    // A keyword shows the help button; an empty one hides it.
    void SetHelpKeyword(const QString& keyword);
    void SetSCasem(bool value);
    bool SCasem() const { return FSCasem; }
    void SetPopis(const QString& text);

    TKSpecialDatePicker* KDatePicker() const { return FDatePicker; }
    TKSpecialTimePicker* KTimePicker() const { return FTimePicker; }
    TKBitBtn* KBitBtnOk() const { return FOk; }
    TKBitBtn* BtnHelp() const { return FHelp; }
    QLabel* StatText() const { return FStatText; }

    void done(int result) override;

private:
    void KDatePickerChange();

    QLabel* FStatText;
    TKSpecialDatePicker* FDatePicker;
    TKSpecialTimePicker* FTimePicker;
    TKBitBtn* FHelp;
    TKBitBtn* FOk;
    TKBitBtn* FCancel;
    TDateTime FMaxDatum = 0;
    TDateTime FMinDatum = 0;
    QString FMinZprava;
    bool FSCasem = false;
    bool FNacteno = false;
};
