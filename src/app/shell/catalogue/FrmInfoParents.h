#pragma once

#include "visual/forms/TKForm.h"

#include <QStringList>

class QPlainTextEdit;

// The lines of the component information: the active control with its
// name, class and size, then each of its parents up to the window; a
// window's size is its client area.
QStringList RadkyInfoKomponenty(const QWidget* aktivni);

// "Info": what the active control of the active form is and what it lies
// in, for a developer looking for a control; "All to Clipboard" copies it.
class TFormInfoParents : public TKForm {
    Q_OBJECT
public:
    TFormInfoParents(QWidget* owner, const QWidget* aktivni);

    QPlainTextEdit* Memo() const { return FMemo; }
    // Copies the whole text and closes with OK.
    void DoSchranky();

private:
    QPlainTextEdit* FMemo = nullptr;
};
