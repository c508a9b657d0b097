/*
 * Runs a modal wait for a lock. Execute starts the timer and enters the dialog's event loop; each
 * tick calls Retry, which ends the dialog with the lock, arms the timer again or gives up. FLocked
 * carries the outcome back to Execute.
 */
#include "platform/widgets/LockWaitDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TLockWaitDialog::TLockWaitDialog(const TLockWait& wait, QWidget* parent)
    : QDialog(parent)
    , FWait(wait)
    , FRetry(new QLabel(this))
{
    setWindowTitle(wait.Caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(wait.Text, this), 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(wait.Holders, this), 0, Qt::AlignHCenter);

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* panelLayout = new QVBoxLayout(panel);
    QFont bold = FRetry->font();
    bold.setBold(true);
    FRetry->setFont(bold);
    FRetry->setObjectName(QStringLiteral("LblRetry"));
    panelLayout->addWidget(FRetry, 0, Qt::AlignCenter);
    layout->addWidget(panel);

    auto* cancel = new QPushButton(MsgDlgButtonCaption(mbAbort), this);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);

    FTimer.setInterval(wait.IntervalMs);
    // Each tick is armed by hand after an attempt ends, so a slow TryLock cannot pile up further
    // ticks.
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, &TLockWaitDialog::Retry);
    ShowRemaining();
}

bool TLockWaitDialog::Execute()
{
    // The first attempt comes after one full interval, not at once.
    FTimer.start();
    exec();
    FTimer.stop();
    return FLocked;
}

void TLockWaitDialog::Retry()
{
    // A wait without a TryLock function counts as a failed attempt.
    if (FWait.TryLock && FWait.TryLock()) {
        FLocked = true;
        accept();
    } else if (FAttempts < FWait.MaxAttempts) {
        // With MaxAttempts 3 the label shows 3, 2, 1, 0; a failure at 0 closes the dialog.
        ++FAttempts;
        ShowRemaining();
        FTimer.start();
    } else {
        reject();
    }
}

void TLockWaitDialog::ShowRemaining()
{
    FRetry->setText(QStringLiteral("Zbývá pokusů %1").arg(FWait.MaxAttempts - FAttempts));
}
