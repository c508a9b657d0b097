/*
 * Drives the real message, login and lock windows as a user would and checks what
 * TWidgetUserInteraction answers. A modal call doesn't return until its window closes, so the
 * tests of messages, login and breaking off queue their action with OnModal first; the action then
 * runs inside the dialog's own event loop. What it reads from the window goes into the test's
 * local variables, which are compared after the call returns. The test of retries needs no queued
 * action, as its TryLock callback looks at the open window itself.
 */
#include "common/QtPrint.h"
#include "platform/widgets/LoginDialog.h"
#include "platform/widgets/WidgetUserInteraction.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs action on the modal dialog once it is shown; the dialog is closed
// whatever happens so that a failing test never hangs.
void OnModal(std::function<void(QWidget*)> action)
{
    // A zero timer fires once the event loop runs. If no modal window is up by then, the function
    // queues itself again and keeps polling. The action is captured by value because OnModal has
    // returned long before the timer fires.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            OnModal(action);
            return;
        }
        action(modal);
        // An action that clicked a button or accepted has already hidden the dialog; closing
        // happens just for one that is still open, such as after an action that merely measures
        // it.
        if (modal->isVisible())
            modal->close();
    });
}

// The order of buttons in a message box depends on the platform's style, so the texts are sorted
// to compare the same everywhere. The box must be a QMessageBox, as the cast isn't checked.
QStringList ButtonTexts(QWidget* box)
{
    QStringList texts;
    for (QAbstractButton* b : static_cast<QMessageBox*>(box)->buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

// Matches the whole caption and gives nullptr when no button has it; the caller here uses the
// result without a check.
QAbstractButton* ButtonWithText(QWidget* box, const QString& text)
{
    for (QAbstractButton* b : static_cast<QMessageBox*>(box)->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

TEST(WidgetUserInteraction, MessageBoxShowsCzechButtonsAndAnswersTheOneClicked)
{
    TWidgetUserInteraction ui;
    QStringList shown;
    QString defaultText;
    // The texts must be read before the click, because the click ends the dialog.
    OnModal([&](QWidget* box) {
        shown = ButtonTexts(box);
        defaultText = static_cast<QMessageBox*>(box)->defaultButton()->text();
        ButtonWithText(box, QStringLiteral("Ano"))->click();
    });
    const TModalResult answer =
        ui.MessageDlg(QStringLiteral("Smazat objekt?"), TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel, mbNo);
    EXPECT_EQ(answer, mrYes);
    EXPECT_EQ(shown, (QStringList{"Ano", "Ne", "Storno"}));
    EXPECT_EQ(defaultText, QStringLiteral("Ne"));
}

// A short message still leaves the title bar room for its caption.
TEST(WidgetUserInteraction, AShortMessageKeepsTheTitleWhole)
{
    TWidgetUserInteraction ui;
    int sirka = 0;
    int titulek = 0;
    // Both widths are in pixels and are taken while the box is on the screen, when its layout has
    // its final size.
    OnModal([&](QWidget* box) {
        sirka = box->width();
        titulek = box->fontMetrics().horizontalAdvance(box->windowTitle());
    });
    ui.MessageDlg(QStringLiteral("Hotovo."), TMsgDlgType::mtInformation, mbOK);
    EXPECT_GE(sirka, titulek + 120);
}

TEST(WidgetUserInteraction, MessageBoxClosedWithoutAButtonAnswersCancel)
{
    TWidgetUserInteraction ui;
    OnModal([](QWidget* box) { box->close(); });
    EXPECT_EQ(ui.MessageDlg(QStringLiteral("Uložit změny?"), TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel),
              mrCancel);
}

TEST(WidgetUserInteraction, LoginPromptGivesBackWhatWasEntered)
{
    TWidgetUserInteraction ui;
    OnModal([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("UserName"))->setText(QStringLiteral("NOVAK"));
        dialog->findChild<QLineEdit*>(QStringLiteral("Password"))->setText(QStringLiteral("tajne"));
        static_cast<QDialog*>(dialog)->accept();
    });
    // The name goes in as ADMIN, so NOVAK coming back shows that the edit's text replaced the
    // value passed in.
    QString user = QStringLiteral("ADMIN"), password;
    ASSERT_TRUE(ui.LoginPrompt(QStringLiteral("local"), user, password));
    EXPECT_EQ(user, QStringLiteral("NOVAK"));
    EXPECT_EQ(password, QStringLiteral("tajne"));
}

// The window counts down the retries left and closes after the retry made
// while it shows 0.
TEST(WidgetUserInteraction, LockWindowRetriesUntilTheCountIsSpent)
{
    TWidgetUserInteraction ui;
    QStringList counts;
    TLockWait wait{QStringLiteral("Zamykání QueDoklad"), QStringLiteral("Nelze zamknout záznam dotazu QueDoklad"),
                   QStringLiteral("TDOKLA: NOVAK"), 2, 1, {}};
    // Reads the label at the moment of each try. A count of 2 gives three tries, seen as 2, 1 and
    // 0, and the wait then ends with false.
    wait.TryLock = [&] {
        counts << QApplication::activeModalWidget()->findChild<QLabel*>(QStringLiteral("LblRetry"))->text();
        return false;
    };
    EXPECT_FALSE(ui.WaitForLock(wait));
    EXPECT_EQ(counts, (QStringList{"Zbývá pokusů 2", "Zbývá pokusů 1", "Zbývá pokusů 0"}));

    int calls = 0;
    // Refuses the first try and grants the second, which ends the wait with true before the count
    // runs out; a third call would leave calls at 3.
    wait.TryLock = [&] { return ++calls == 2; };
    EXPECT_TRUE(ui.WaitForLock(wait));
    EXPECT_EQ(calls, 2);
}

TEST(WidgetUserInteraction, LockWindowBreaksOffOnPrerusit)
{
    TWidgetUserInteraction ui;
    int calls = 0;
    // TryLock would grant the lock on its first call, so the answer false with calls at 0 shows
    // that the button ended the wait before any try.
    TLockWait wait{QStringLiteral("Zamykání"), QString(), QString(), 30, 60000, [&] { return ++calls > 0; }};
    OnModal([](QWidget* window) {
        auto* button = window->findChild<QPushButton*>(QStringLiteral("BtnCancel"));
        EXPECT_EQ(button->text(), QStringLiteral("Přerušit"));
        button->click();
    });
    EXPECT_FALSE(ui.WaitForLock(wait));
    EXPECT_EQ(calls, 0);
}

TEST(WidgetUserInteraction, WaitCursorSetsAndRestoresTheOverrideCursor)
{
    TWidgetUserInteraction ui;
    {
        // The cursors are nested: the inner one decides the shape while both live, and they are
        // undone in reverse order at the end of the block. A null override cursor afterwards shows
        // that both were taken back.
        TWaitCursor outer(ui);
        TWaitCursor inner(ui, crSQLWait);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
