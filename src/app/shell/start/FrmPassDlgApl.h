#pragma once

#include "visual/forms/TKForm.h"

class QLabel;
class QLineEdit;
class TSQLQuovaConnection;

// "Lumavia je uzamčena": the locked application, opened again only by the
// password of the application's login, which the server checks by a login
// of its own. Nothing else closes the window.
class TPassDlgApl : public TKForm {
    Q_OBJECT
public:
    TPassDlgApl(QWidget* owner, TSQLQuovaConnection& spojeni);

    // Checks the typed password; closes with OK when the server takes it,
    // else tells "To není správné heslo" and stays.
    void Potvrd();
    bool Odemceno() const { return FOdemceno; }

    QLineEdit* EdtHeslo() const { return FHeslo; }
    QLabel* LblText() const { return FText; }

    void done(int result) override;

private:
    TSQLQuovaConnection& FSpojeni;
    QLabel* FText = nullptr;
    QLineEdit* FHeslo = nullptr;
    bool FOdemceno = false;
};
