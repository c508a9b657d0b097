#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <functional>

class QPlainTextEdit;
class TKBitBtn;

// A plain text editor over one stored text (a report's query or view, a
// routine's source): OK gives the text to the owner's check first, and a
// text the check refuses stays in the editor to be mended.
class TFormEditorTextu : public TKForm {
    Q_OBJECT
public:
    explicit TFormEditorTextu(QWidget* owner = nullptr);

    QString Text() const;
    void SetText(const QString& value);
    QPlainTextEdit* Memo() const { return FMemo; }
    TKBitBtn* BtnOK() const { return FOk; }

    // Whether the text may be taken; the check tells the user why not.
    std::function<bool(const QString& text)> OnOver;

    void done(int vysledek) override;

private:
    QPlainTextEdit* FMemo;
    TKBitBtn* FOk;
};

// The text edited modally; true and the new text when OK took it.
bool EditujText(QWidget* owner, const QString& titulek, QString& text,
                const std::function<bool(const QString& text)>& over);
