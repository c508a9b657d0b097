#pragma once

#include "platform/DateUtils.h"
#include "visual/forms/TKForm.h"

class QPlainTextEdit;
class QPushButton;
class TKEdit;

// The client log window "Logování": the session's diagnostic lines while
// the user's client log is switched on. A line with a start time shows its
// elapsed time and passes only when it took longer than the time limit
// (in seconds, 0 or empty: every line). Stays on top, non-modal; closing
// it keeps the lines for the next one.
class TFormLogAppl : public TKForm {
    Q_OBJECT
public:
    explicit TFormLogAppl(QWidget* owner = nullptr);

    QPlainTextEdit* MemoLog() const { return FMemoLog; }
    TKEdit* KEditTimeLimit() const { return FKEditTimeLimit; }

    // Adds the line (start 0: no elapsed time) unless it was quick enough.
    void PridejRadek(const QString& text, TDateTime start);
    // The line as the memo shows it at the time now.
    static QString FormatujRadek(const QString& text, TDateTime start, TDateTime ted);
    // Whether a line of the start passes the limit in seconds at now.
    static bool Propustit(double limit, TDateTime start, TDateTime ted);

    void BtnCloseClick();
    // Asks for the file and writes every line into it.
    void BtnUlozitClick();
    void BtnClearClick();
    void BtnOddelovacClick();
    // Writes the memo's lines into the file; false when it cannot.
    bool UlozDoSouboru(const QString& soubor) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    double Limit() const;

    QPlainTextEdit* FMemoLog;
    TKEdit* FKEditTimeLimit;
};
