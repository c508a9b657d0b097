#pragma once

#include "platform/UserInteraction.h"

#include <QDialog>
#include <QTimer>

class QLabel;

// The record-lock waiting window: names the holders of the lock, retries
// on a timer and counts down the attempts left; "Přerušit" gives up.
class TLockWaitDialog : public QDialog {
    Q_OBJECT
public:
    explicit TLockWaitDialog(const TLockWait& wait, QWidget* parent = nullptr);

    // Shows the window modally; true when the lock was got.
    bool Execute();

private:
    void Retry();
    void ShowRemaining();

    TLockWait FWait;
    QTimer FTimer;
    QLabel* FRetry;
    int FAttempts = 0;
    bool FLocked = false;
};
