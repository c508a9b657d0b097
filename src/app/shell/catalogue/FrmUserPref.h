#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class QTableWidget;
class QPushButton;
class TKUserPreference;

// The user's preferences of one module: every definition the module shows
// (group, property, name) with the user's value, or the default while the
// user has set none. A locked definition keeps its default and cannot be
// edited. "OK" writes the changed values to the user's rows and tells the
// open windows; "Storno" forgets them.
class TFormUserPref : public TKForm {
    Q_OBJECT
public:
    explicit TFormUserPref(QWidget* owner = nullptr);
    ~TFormUserPref() override;

    QString Modul() const { return FModul; }
    // Reads the module's preferences of the logged-in user.
    void SetModul(const QString& kodModulu);

    QTableWidget* Seznam() const { return FSeznam; }
    QPushButton* BtnOK() const { return FOk; }
    // Writes the values that differ from what was read.
    void Uloz();

    void done(int result) override;

private:
    void Napln();

    QString FModul;
    std::unique_ptr<TKUserPreference> FPreference;
    QTableWidget* FSeznam;
    QPushButton* FOk;
};
