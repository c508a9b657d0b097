#pragma once

#include "platform/UserInteraction.h"

#include <QDialog>
#include <functional>

class QLabel;

// The standard message window: the kind's icon, the text and the buttons
// with their Czech captions, each closing the window with its modal result
// (Help closes nothing). Escape and the close icon give Cancel, else No,
// else OK.
class TKMessageForm : public QDialog {
    Q_OBJECT
public:
    TKMessageForm(const QString& text, TMsgDlgType druh, TMsgDlgButtons tlacitka, QWidget* parent = nullptr);

    TMsgDlgButtons Tlacitka() const { return FTlacitka; }
    QString Text() const;

    // The mouse moving anywhere over the window.
    std::function<void()> OnMouseMove;
    std::function<void()> OnHelp;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMsgDlgButtons FTlacitka;
    QLabel* FText;
};
