#pragma once

#include "platform/DateUtils.h"
#include "visual/forms/TKForm.h"

class QPushButton;
class QRadioButton;
class TKSpecialDatePicker;
class TKSpeedSearchEdit;

// "Výběr počátečního a koncového datumu": a start and an end date, both
// today when the window shows.
class TFormDialogDateOdDo : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogDateOdDo(QWidget* owner = nullptr);

    // Shows the window modally; true with OK.
    bool Execute();
    TDateTime DejDatumOd() const;
    TDateTime DejDatumDo() const;
    TKSpecialDatePicker* KDatePickerPoc() const { return FPoc; }
    TKSpecialDatePicker* KDatePickerKonec() const { return FKonec; }

    void FormShow();

private:
    TKSpecialDatePicker* FPoc;
    TKSpecialDatePicker* FKonec;
};

// "Zobrazit Veškeré Kontakty": stands before the listing of all contacts
// and offers a search by one word instead. Its modal result: 10 list all,
// 20 search by the word of the search edit, 7 cancel.
class TFormDialogKontaktyPotvrz : public TKForm {
    Q_OBJECT
public:
    static constexpr int mrVsechny = 10;
    static constexpr int mrHledat = 20;

    explicit TFormDialogKontaktyPotvrz(QWidget* owner = nullptr);

    int Execute();
    TKSpeedSearchEdit* KSpeedSearchEdit() const { return FHledany; }
    QPushButton* BtnHledat() const { return FHledat; }
    QPushButton* BtnOK() const { return FOK; }
    QRadioButton* RBHledat() const { return FRBHledat; }
    QRadioButton* RBZobrazit() const { return FRBZobrazit; }

    void StavChange();

private:
    TKSpeedSearchEdit* FHledany;
    QPushButton* FHledat;
    QRadioButton* FRBHledat;
    QRadioButton* FRBZobrazit;
    QPushButton* FOK;
    QPushButton* FStorno;
};
