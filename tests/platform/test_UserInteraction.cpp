#include "common/QtPrint.h"
#include "platform/LoggingUserInteraction.h"
#include "platform/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(ScriptedUserInteraction, RecordsEveryRequestInOrderAndAnswersFromTheScript)
{
    TScriptedUserInteraction ui;
    // Answers are used in the order they are lined up, so this order must match that of the
    // questions below. ShowMessage needs none, which is why four answers serve five requests.
    ui.AnswerMessage(mrYes);
    ui.AnswerInput(true, QStringLiteral("Nový název"));
    ui.AnswerLogin(true, QStringLiteral("NOVAK"), QStringLiteral("tajne"));
    ui.AnswerPasswordExpired(true, QStringLiteral("nove"));

    // Comparing with the literal also pins the numeric value of mrYes.
    EXPECT_EQ(ui.MessageDlg(QStringLiteral("Smazat objekt?"), TMsgDlgType::mtConfirmation, mbYes | mbNo, mbNo), 6);
    ui.ShowMessage(QStringLiteral("Hotovo"));
    QString value = QStringLiteral("Starý");
    EXPECT_TRUE(ui.InputQuery(QStringLiteral("Přejmenovat"), QStringLiteral("Název:"), value));
    EXPECT_EQ(value, QStringLiteral("Nový název"));
    QString user = QStringLiteral("ADMIN"), password;
    EXPECT_TRUE(ui.LoginPrompt(QStringLiteral("local"), user, password));
    EXPECT_EQ(user, QStringLiteral("NOVAK"));
    EXPECT_EQ(password, QStringLiteral("tajne"));
    QString newPassword;
    EXPECT_TRUE(ui.PasswordExpiredPrompt(QStringLiteral("NOVAK"), newPassword));
    EXPECT_EQ(newPassword, QStringLiteral("nove"));

    const auto& r = ui.Requests();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].Kind, TUserRequestKind::MessageDlg);
    EXPECT_EQ(r[0].Text, QStringLiteral("Smazat objekt?"));
    EXPECT_EQ(r[0].Buttons, mbYes | mbNo);
    EXPECT_EQ(r[0].DefaultButton, mbNo);
    EXPECT_EQ(r[1].Kind, TUserRequestKind::ShowMessage);
    EXPECT_EQ(r[2].Kind, TUserRequestKind::InputQuery);
    // The record keeps the value the question was asked with, not the answer that has since
    // replaced it in the variable.
    EXPECT_EQ(r[2].Value, QStringLiteral("Starý"));
    EXPECT_EQ(r[3].Kind, TUserRequestKind::LoginPrompt);
    EXPECT_EQ(r[3].Caption, QStringLiteral("local"));
    EXPECT_EQ(r[3].Value, QStringLiteral("ADMIN"));
    EXPECT_EQ(r[4].Kind, TUserRequestKind::PasswordExpiredPrompt);
    // No answers left over means that each one was used by a question.
    EXPECT_EQ(ui.PendingAnswers(), 0);
}

TEST(ScriptedUserInteraction, CancelledPromptsLeaveTheValuesAlone)
{
    TScriptedUserInteraction ui;
    // The refused answers carry texts too; these must not reach the caller's variables.
    ui.AnswerInput(false, QStringLiteral("x"));
    ui.AnswerLogin(false, QStringLiteral("x"), QStringLiteral("y"));
    QString value = QStringLiteral("a"), user = QStringLiteral("b"), password = QStringLiteral("c");
    EXPECT_FALSE(ui.InputQuery(QStringLiteral("T"), QStringLiteral("P"), value));
    EXPECT_FALSE(ui.LoginPrompt(QStringLiteral("local"), user, password));
    EXPECT_EQ(value + user + password, QStringLiteral("abc"));
}

TEST(ScriptedUserInteraction, PasswordInputIsNotRecorded)
{
    TScriptedUserInteraction ui;
    ui.AnswerInput(true, QStringLiteral("nove"));
    QString value = QStringLiteral("stare");
    // The last argument marks the input as a password. The request notes that fact but leaves the
    // starting value out.
    ui.InputQuery(QStringLiteral("Heslo"), QStringLiteral("Heslo:"), value, true);
    EXPECT_TRUE(ui.Requests().at(0).Password);
    EXPECT_TRUE(ui.Requests().at(0).Value.isEmpty());
}

// Each case asks one question the script cannot answer as asked.
TEST(ScriptedUserInteraction, AQuestionWithoutAFittingAnswerRaises)
{
    struct Case {
        const char* name;
        // Lines up the answers, possibly none or unfitting ones, before ask poses the question.
        std::function<void(TScriptedUserInteraction&)> script;
        std::function<void(TScriptedUserInteraction&)> ask;
    };
    // Offers only Yes and No, so mrOk is no possible answer even though it is an answer of the
    // right kind.
    auto confirm = [](TScriptedUserInteraction& ui) {
        ui.MessageDlg(QStringLiteral("Uložit?"), TMsgDlgType::mtConfirmation, mbYes | mbNo);
    };
    auto login = [](TScriptedUserInteraction& ui) {
        QString u, p;
        ui.LoginPrompt(QStringLiteral("local"), u, p);
    };
    const std::vector<Case> cases{
        {"no answer to a confirmation", [](auto&) {}, confirm},
        {"no answer to a login", [](auto&) {}, login},
        {"an input answer to a confirmation", [](auto& ui) { ui.AnswerInput(true, "x"); }, confirm},
        {"a message answer to a login", [](auto& ui) { ui.AnswerMessage(mrOk); }, login},
        {"an answer that is no button of the box", [](auto& ui) { ui.AnswerMessage(mrOk); }, confirm},
        {"no answer to the lock window", [](auto&) {},
         [](auto& ui) { ui.WaitForLock(TLockWait{}); }},
    };
    for (const Case& c : cases) {
        // A new object for each case, so that no unused answer is carried over to the next one.
        TScriptedUserInteraction ui;
        c.script(ui);
        EXPECT_THROW(c.ask(ui), EUserInteraction) << c.name;
    }
}

TEST(ScriptedUserInteraction, BoxesThatOnlyAcknowledgeAndDefaultAnswersNeedNoScript)
{
    TScriptedUserInteraction ui;
    // With OK as the only choice, Help aside, there is nothing to decide and no script is needed.
    EXPECT_EQ(ui.MessageDlg(QStringLiteral("Info"), TMsgDlgType::mtInformation, mbOK | mbHelp), mrOk);
    ui.SetDefaultMessageAnswer(mrNo);
    EXPECT_EQ(ui.MessageDlg(QStringLiteral("Dál?"), TMsgDlgType::mtConfirmation, mbYes | mbNo), mrNo);
    // Requests answered without a script are recorded all the same.
    EXPECT_EQ(ui.Requests().size(), 2u);
}

TEST(ScriptedUserInteraction, LockWaitRetriesUpToTheLimitOrBreaksOff)
{
    TScriptedUserInteraction ui;
    int calls = 0;
    TLockWait wait;
    // Succeeds on the fifth attempt, after which no further one may follow.
    wait.TryLock = [&] { return ++calls == 5; };
    ui.AnswerLockWait(true);
    EXPECT_TRUE(ui.WaitForLock(wait));
    EXPECT_EQ(calls, 5);

    // Both functions capture the counter by reference, so it has to be reset between the parts.
    calls = 0;
    wait.TryLock = [&] { ++calls; return false; };
    ui.AnswerLockWait(true);
    EXPECT_FALSE(ui.WaitForLock(wait));
    // A lock that is never granted is tried 31 times before the wait gives up.
    EXPECT_EQ(calls, 31);

    calls = 0;
    // The user breaks off at once, so the lock is not tried even once.
    ui.AnswerLockWait(false);
    EXPECT_FALSE(ui.WaitForLock(wait));
    EXPECT_EQ(calls, 0);
}

// The wanted button counts only if the box shows it: with Yes and No, a wish for Cancel falls back
// to Yes. Where neither OK nor Yes is shown, as in the last case, Abort is taken.
TEST(UserInteraction, DefaultButtonIsTheWantedOneWhenShownElseOkOrYes)
{
    EXPECT_EQ(DefaultButtonOf(mbYes | mbNo, mbNo), mbNo);
    EXPECT_EQ(DefaultButtonOf(mbYes | mbNo, mbCancel), mbYes);
    EXPECT_EQ(DefaultButtonOf(mbOK | mbCancel, std::nullopt), mbOK);
    EXPECT_EQ(DefaultButtonOf(mbAbort | mbRetry | mbIgnore, std::nullopt), mbAbort);
}

TEST(UserInteraction, WaitCursorsNestAndShowOnlyChanges)
{
    TScriptedUserInteraction ui;
    {
        // Holds the hourglass for the scope. The two calls below bring the depth to 3, and ending
        // them must uncover this cursor again, not the default one.
        TWaitCursor outer(ui);
        ui.BeginWaitCursor(crSQLWait);
        ui.BeginWaitCursor(crSQLWait);
        EXPECT_EQ(ui.WaitCursorDepth(), 3);
        EXPECT_EQ(ui.Cursor(), crSQLWait);
        ui.EndWaitCursor();
        ui.EndWaitCursor();
        EXPECT_EQ(ui.Cursor(), crHourGlass);
    }
    EXPECT_EQ(ui.WaitCursorDepth(), 0);
    EXPECT_EQ(ui.Cursor(), crDefault);
    // One end too many must not take the depth below zero, or the next wait would start from a
    // wrong level.
    ui.EndWaitCursor();
    EXPECT_EQ(ui.WaitCursorDepth(), 0);
    // Only real changes are listed: setting crSQLWait over itself and taking one of the two away
    // leave no entry.
    EXPECT_EQ(ui.CursorChanges(), (std::vector<TCursor>{crHourGlass, crSQLWait, crHourGlass, crDefault}));
}

TEST(UserInteraction, WaitCursorIsRestoredWhenAnExceptionLeaves)
{
    TScriptedUserInteraction ui;
    try {
        // Unwinding destroys this object on the way to the handler, and its destructor puts the
        // cursor back.
        TWaitCursor wait(ui, crSQLWait);
        throw EAbort(QString());
    } catch (const EAbort&) {
    }
    EXPECT_EQ(ui.Cursor(), crDefault);
}

struct LoggedLine {
    QtMsgType type;
    QString line;
};

class LoggingUserInteractionTest : public ::testing::Test {
protected:
    // Declared before ui, so it is built first and destroyed last; the function given to ui writes
    // into it.
    std::vector<LoggedLine> lines;
    TLoggingUserInteraction ui{[this](QtMsgType type, const QString& line) { lines.push_back({type, line}); }};
};

TEST_F(LoggingUserInteractionTest, AnAbsentUserNeverConsents)
{
    // A refusing button is chosen where there is one: No before Cancel, otherwise Cancel, Abort or
    // No to all. A lone OK only acknowledges and is given. A box that offers nothing but consent
    // gets mrNone.
    const std::vector<std::pair<TMsgDlgButtons, TModalResult>> cases{
        {mbYes | mbNo, mrNo},
        {mbYes | mbNo | mbCancel, mrNo},
        {mbOK | mbCancel, mrCancel},
        {mbAbort | mbRetry | mbIgnore, mrAbort},
        {mbYes | mbYesToAll | mbNoToAll, mrNoToAll},
        {mbOK, mrOk},
        {mbYes, mrNone},
        {mbYes | mbAll | mbRetry, mrNone},
    };
    // Yes is passed as the default button each time, to show that a default is not taken for
    // consent.
    for (const auto& [buttons, answer] : cases)
        EXPECT_EQ(ui.MessageDlg(QStringLiteral("Otázka"), TMsgDlgType::mtConfirmation, buttons, mbYes), answer)
            << buttons.toInt();
}

TEST_F(LoggingUserInteractionTest, EachMessageIsOneCzechLogLineWithItsWeight)
{
    // The line break inside the text must become a bar, so that one message stays one line in the
    // log.
    ui.MessageDlg(QStringLiteral("Na server local se momentálně nelze přihlásit\r\n- probíhá záloha"),
                  TMsgDlgType::mtWarning, mbOK);
    ui.MessageDlg(QStringLiteral("Smazat?"), TMsgDlgType::mtConfirmation, mbYes | mbNo);
    ui.MessageDlg(QStringLiteral("Chyba zápisu"), TMsgDlgType::mtError, mbOK);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].type, QtWarningMsg);
    EXPECT_EQ(lines[0].line,
              QStringLiteral("Varování: Na server local se momentálně nelze přihlásit | - probíhá záloha"));
    EXPECT_EQ(lines[1].type, QtInfoMsg);
    // A question with a choice also logs the answer given for the absent user; the warning above,
    // with OK alone, does not.
    EXPECT_EQ(lines[1].line, QStringLiteral("Potvrzení: Smazat? (bez obsluhy, odpověď: Ne)"));
    EXPECT_EQ(lines[2].type, QtCriticalMsg);
}

TEST_F(LoggingUserInteractionTest, PromptsFailWithoutLoggingPasswords)
{
    // The password contains a word that the other texts do not, so finding any part of it in the
    // log is conclusive.
    QString user = QStringLiteral("LUMRAMAILER"), password = QStringLiteral("tajne-heslo"), value;
    EXPECT_FALSE(ui.LoginPrompt(QStringLiteral("local"), user, password));
    EXPECT_FALSE(ui.PasswordExpiredPrompt(user, password));
    EXPECT_FALSE(ui.InputQuery(QStringLiteral("Název"), QStringLiteral("Zadejte název:"), value));
    // A failed prompt must hand the password back unchanged.
    EXPECT_EQ(password, QStringLiteral("tajne-heslo"));
    ASSERT_EQ(lines.size(), 3u);
    for (const LoggedLine& l : lines)
        EXPECT_FALSE(l.line.contains(QStringLiteral("tajne"))) << l.line.toStdString();
    // The user name may be logged, unlike the password.
    EXPECT_TRUE(lines[0].line.contains(QStringLiteral("LUMRAMAILER")));
}

TEST_F(LoggingUserInteractionTest, LockIsWaitedForWithoutAWindow)
{
    int calls = 0;
    // The function grants the lock on the third attempt, so two failures must be survived first.
    TLockWait wait{QStringLiteral("Zamykání QueDoklad"), QStringLiteral("Nelze zamknout záznam dotazu QueDoklad"),
                   QStringLiteral("TDOKLA: NOVAK"), 30, 0, [&] { return ++calls == 3; }};
    EXPECT_TRUE(ui.WaitForLock(wait));
    EXPECT_EQ(calls, 3);
    calls = 0;
    wait.TryLock = [&] { ++calls; return false; };
    EXPECT_FALSE(ui.WaitForLock(wait));
    // Gives up after as many attempts as the scripted version does.
    EXPECT_EQ(calls, 31);
    // The first line logged comes from the wait that succeeded, so the details are written even
    // when the lock is obtained in the end.
    EXPECT_TRUE(lines.front().line.contains(QStringLiteral("TDOKLA: NOVAK")));
}

} // namespace
