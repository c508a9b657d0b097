#pragma once

#include "platform/UserInteraction.h"

class QWidget;

// The user interaction of the windowed programs: message boxes with Czech
// buttons, input boxes, the login dialog, the lock-wait window and the
// override cursor. Dialogs are modal to the active window.
class TWidgetUserInteraction : public TUserInteraction {
public:
    TWidgetUserInteraction();
    ~TWidgetUserInteraction() override;

    TModalResult MessageDlg(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                            std::optional<TMsgDlgBtn> defaultButton = std::nullopt) override;
    void ShowMessage(const QString& message) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value, bool password = false) override;
    bool LoginPrompt(const QString& serverName, QString& user, QString& password) override;
    bool PasswordExpiredPrompt(const QString& user, QString& newPassword) override;
    bool WaitForLock(const TLockWait& wait) override;

    // The window the user is in, which a dialog belongs to: the active modal
    // dialog, else the active window; none while no window is active.
    static QWidget* DialogParent();

protected:
    void ShowCursor(TCursor cursor) override;

private:
    bool FOverridden = false;
};
