/*
 * Answers the program's requests to the user with modal Qt dialogs and sets the application's wait
 * cursor. Each prompt builds its dialog on the stack over DialogParent, runs it and translates the
 * outcome into a result code or a bool. Texts passed by reference are changed only when the user
 * accepts. The cursor part keeps at most one override on Qt's cursor stack and remembers it in
 * FOverridden.
 */
#include "platform/widgets/WidgetUserInteraction.h"

#include "platform/widgets/LockWaitDialog.h"
#include "platform/widgets/LoginDialog.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <map>

namespace {

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return QMessageBox::Warning;
    case TMsgDlgType::mtError: return QMessageBox::Critical;
    case TMsgDlgType::mtInformation: return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation: return QMessageBox::Question;
    case TMsgDlgType::mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

// The role guides where Qt places the button; the answer itself comes from the map in MessageDlg.
QMessageBox::ButtonRole RoleOf(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes:
    case mbYesToAll:
    case mbAll: return QMessageBox::YesRole;
    case mbNo:
    case mbNoToAll: return QMessageBox::NoRole;
    case mbOK: return QMessageBox::AcceptRole;
    case mbCancel:
    case mbAbort: return QMessageBox::RejectRole;
    case mbHelp: return QMessageBox::HelpRole;
    case mbRetry:
    case mbIgnore: break;
    }
    return QMessageBox::ActionRole;
}

// The window manager's title bar holds the caption beside its icon and
// buttons, which a box sized to a short message leaves no room for.
void DejMistoTitulku(QMessageBox& box)
{
    constexpr int IkonaATlacitkaOkna = 120;
    auto* mrizka = qobject_cast<QGridLayout*>(box.layout());
    if (!mrizka)
        return;
    // A caption 200 pixels wide asks for 320. The title must already be set when this runs.
    const int sirka = box.fontMetrics().horizontalAdvance(box.windowTitle()) + IkonaATlacitkaOkna;
    // The spacer has no height and spans all columns in a new last row, so it widens the box
    // without moving its contents. The layout takes ownership of it.
    mrizka->addItem(new QSpacerItem(sirka, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), mrizka->rowCount(), 0, 1,
                    mrizka->columnCount());
}

} // namespace

TWidgetUserInteraction::TWidgetUserInteraction() = default;

TWidgetUserInteraction::~TWidgetUserInteraction()
{
    // Ends the waits still open while this object is whole; from a base destructor, virtual calls
    // would no longer reach this class.
    while (WaitCursorDepth() > 0)
        EndWaitCursor();
}

QWidget* TWidgetUserInteraction::DialogParent()
{
    // An open modal dialog comes first, so that a nested box stands above it. With no active
    // window the result is null and the dialog has no parent.
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

// Help answers nothing: the box stays until another button is chosen.
TModalResult TWidgetUserInteraction::MessageDlg(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                                                std::optional<TMsgDlgBtn> defaultButton)
{
    // An empty set would leave the box without a button of ours, so it becomes OK.
    if (!buttons)
        buttons = mbOK;
    QMessageBox box(IconOf(type), MsgDlgTypeCaption(type), message, QMessageBox::NoButton, DialogParent());
    // Maps the created buttons back to their codes, since clickedButton gives only a pointer.
    std::map<QAbstractButton*, TMsgDlgBtn> shown;
    const TMsgDlgBtn initial = DefaultButtonOf(buttons, defaultButton);
    for (TMsgDlgBtn button : MsgDlgButtonOrder()) {
        if (!buttons.testFlag(button))
            continue;
        QPushButton* pushButton = box.addButton(MsgDlgButtonCaption(button), RoleOf(button));
        shown[pushButton] = button;
        if (button == initial)
            box.setDefaultButton(pushButton);
    }
    DejMistoTitulku(box);
    for (;;) {
        box.exec();
        auto it = shown.find(box.clickedButton());
        // The box was closed without one of the buttons added here, so the set of offered buttons
        // decides the result.
        if (it == shown.end())
            return EscapeResultOf(buttons);
        if (it->second != mbHelp)
            return ModalResultOf(it->second);
    }
}

void TWidgetUserInteraction::ShowMessage(const QString& message)
{
    MessageDlg(message, TMsgDlgType::mtCustom, mbOK);
}

bool TWidgetUserInteraction::InputQuery(const QString& caption, const QString& prompt, QString& value, bool password)
{
    QInputDialog dialog(DialogParent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(MsgDlgButtonCaption(mbOK));
    dialog.setCancelButtonText(MsgDlgButtonCaption(mbCancel));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

bool TWidgetUserInteraction::LoginPrompt(const QString& serverName, QString& user, QString& password)
{
    // A known user name moves the focus to the password; an empty one leaves it on the name.
    TLoginDialog dialog(serverName, DialogParent());
    dialog.SetUserName(user);
    dialog.SetPassword(password);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    user = dialog.UserName();
    password = dialog.Password();
    return true;
}

bool TWidgetUserInteraction::PasswordExpiredPrompt(const QString& user, QString& newPassword)
{
    // Starts empty, so whatever newPassword holds is not offered in the box.
    QString entered;
    if (!InputQuery(QStringLiteral("Platnost hesla vypršela"),
                    QStringLiteral("Zadejte nové heslo uživatele %1:").arg(user), entered, true))
        return false;
    newPassword = entered;
    return true;
}

bool TWidgetUserInteraction::WaitForLock(const TLockWait& wait)
{
    // Blocks until the lock is got, the attempts run out or the user aborts; only the first gives
    // true.
    TLockWaitDialog dialog(wait, DialogParent());
    return dialog.Execute();
}

void TWidgetUserInteraction::ShowCursor(TCursor cursor)
{
    // Every cursor but crSQLWait and crDefault shows as the plain wait cursor.
    const QCursor shape(cursor == crSQLWait ? Qt::BusyCursor : Qt::WaitCursor);
    if (cursor == crDefault) {
        // Restoring without an override of our own could take off one that other code had set.
        if (FOverridden)
            QGuiApplication::restoreOverrideCursor();
        FOverridden = false;
    } else if (FOverridden) {
        // Replaces the shape instead of stacking a second one, because crDefault restores just
        // once.
        QGuiApplication::changeOverrideCursor(shape);
    } else {
        QGuiApplication::setOverrideCursor(shape);
        FOverridden = true;
    }
}
