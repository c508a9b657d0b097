#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// "Zadání textu": one line of text under a comment, at most a given length
// (0: any), and when required not empty: OK stays disabled until then.
class TFormDialogText : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogText(QWidget* owner = nullptr);

    void SetKomentar(const QString& text);
    void SetText(const QString& text);
    void SetMaxLength(int delka);
    QString GetText() const;
    bool TextPovinny() const { return FTextPovinny; }
    void SetTextPovinny(bool value);

    // OK enabled unless a required text is empty.
    void NastavOk();

    // The user's distinguishing part of an export file name (the mask's
    // "%X"): required, at most 10 characters; nullopt when cancelled.
    static std::optional<QString> RozliseniExportu(QWidget* owner);

    QLabel* LblKomentar() const { return FKomentar; }
    QLineEdit* EdText() const { return FEdit; }
    QPushButton* BtnOK() const { return FOk; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* FKomentar = nullptr;
    QLineEdit* FEdit = nullptr;
    QPushButton* FOk = nullptr;
    bool FTextPovinny = false;
};
