#pragma once

#include "platform/UserInteraction.h"

#include <QtGlobal>
#include <functional>

// Receives one log line with its weight.
using TLogSink = std::function<void(QtMsgType type, const QString& line)>;

// The user interaction of the unattended programs: nobody is there to
// answer, so every message becomes one log line and every question gets
// the answer that does nothing: No, Cancel or Abort where offered (never
// Yes), a cancelled input, login or password prompt. A record lock is
// waited for as the window would, without a window. Passwords never reach
// the log.
class TLoggingUserInteraction : public TUserInteraction {
public:
    // Without a sink the lines go to Qt's message handler (stderr).
    explicit TLoggingUserInteraction(TLogSink sink = {});

    TModalResult MessageDlg(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                            std::optional<TMsgDlgBtn> defaultButton = std::nullopt) override;
    void ShowMessage(const QString& message) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value, bool password = false) override;
    bool LoginPrompt(const QString& serverName, QString& user, QString& password) override;
    bool PasswordExpiredPrompt(const QString& user, QString& newPassword) override;
    bool WaitForLock(const TLockWait& wait) override;

    // The answer an absent user gives to a box with these buttons.
    static TModalResult UnattendedAnswer(TMsgDlgButtons buttons);

private:
    void Log(QtMsgType type, const QString& line) const;

    TLogSink FSink;
};
