#pragma once

#include "visual/forms/TKForm.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTextEdit;
class TKPravopis;

// The spelling check of a memo or a rich-text edit, word by word, in the
// dictionary of the edited object's language (LANG_LANGS): each misspelled
// word is selected in the edit and offered with suggestions to be skipped
// or replaced. The edit's text is changed in place.
void Kontrola(QPlainTextEdit& memo, const QString& kodJazyka);
void Kontrola(QTextEdit& edit, const QString& kodJazyka);
// The same with a dictionary at hand.
void Kontrola(QPlainTextEdit& memo, const TKPravopis& pravopis);
void Kontrola(QTextEdit& edit, const TKPravopis& pravopis);

// The window of one misspelled word: "Přeskočit" closes with mrIgnore and
// no replacement, "Nahradit" with mrOk and the text of EdNoveSlovo,
// "Storno" with mrAbort.
class TFormKontrolaPravopisu : public TKForm {
    Q_OBJECT
public:
    explicit TFormKontrolaPravopisu(QWidget* owner = nullptr);

    // The word and its suggestions, the first one preselected.
    void NastavSlovo(const QString& slovo, const QStringList& navrhy);
    QString Nahrada() const { return FNahrada; }

    QLineEdit* EdSlovo() const { return FEdSlovo; }
    QLineEdit* EdNoveSlovo() const { return FEdNoveSlovo; }
    QListWidget* ListBoxAlter() const { return FListBoxAlter; }

private:
    QLineEdit* FEdNoveSlovo;
    QLineEdit* FEdSlovo;
    QListWidget* FListBoxAlter;
    QString FNahrada;
};
