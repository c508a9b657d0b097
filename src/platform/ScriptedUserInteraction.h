#pragma once

#include "platform/UserInteraction.h"

#include <deque>
#include <optional>
#include <vector>

enum class TUserRequestKind { MessageDlg, ShowMessage, InputQuery, LoginPrompt, PasswordExpiredPrompt, WaitForLock };

// One thing the program asked or told the user, as the scripted
// interaction records it. Text is the message, prompt or lock text;
// Value the proposed input or user name. Passwords are not recorded.
struct TUserRequest {
    TUserRequestKind Kind = TUserRequestKind::ShowMessage;
    QString Caption;
    QString Text;
    QString Value;
    TMsgDlgType DlgType = TMsgDlgType::mtCustom;
    TMsgDlgButtons Buttons;
    TMsgDlgBtn DefaultButton = mbOK;
    bool Password = false;
};

// The user interaction of tests: records every request in order and
// answers each question from a script of preset answers, taken in order.
// A question the script does not answer, or answers with an answer of
// another kind, raises EUserInteraction, so that a test never waits for a
// dialog. A box with only OK (and Help) is no question: it answers mrOk
// without taking from the script.
class TScriptedUserInteraction : public TUserInteraction {
public:
    TScriptedUserInteraction();
    ~TScriptedUserInteraction() override;

    // Preset answers, taken in the order given.
    void AnswerMessage(TModalResult answer);
    void AnswerInput(bool accepted, const QString& value = {});
    void AnswerLogin(bool accepted, const QString& user = {}, const QString& password = {});
    void AnswerPasswordExpired(bool accepted, const QString& newPassword = {});
    // True lets the lock be retried up to the window's limit (without
    // pausing); false breaks off at once.
    void AnswerLockWait(bool wait);
    // The answer to message boxes when the script has none left; without
    // it such a box raises.
    void SetDefaultMessageAnswer(std::optional<TModalResult> answer) { FDefaultMessageAnswer = answer; }

    const std::vector<TUserRequest>& Requests() const { return FRequests; }
    int PendingAnswers() const { return static_cast<int>(FAnswers.size()); }
    // The cursors shown, in order, each time the shown cursor changed.
    const std::vector<TCursor>& CursorChanges() const { return FCursorChanges; }

    TModalResult MessageDlg(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                            std::optional<TMsgDlgBtn> defaultButton = std::nullopt) override;
    void ShowMessage(const QString& message) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value, bool password = false) override;
    bool LoginPrompt(const QString& serverName, QString& user, QString& password) override;
    bool PasswordExpiredPrompt(const QString& user, QString& newPassword) override;
    bool WaitForLock(const TLockWait& wait) override;

protected:
    void ShowCursor(TCursor cursor) override;

private:
    struct TAnswer {
        TUserRequestKind Kind;
        TModalResult Result = mrNone;
        bool Accepted = false;
        QString Value;
        QString Password;
    };

    const TUserRequest& Record(TUserRequest request);
    TAnswer TakeAnswer(const TUserRequest& request);

    std::vector<TUserRequest> FRequests;
    std::deque<TAnswer> FAnswers;
    std::optional<TModalResult> FDefaultMessageAnswer;
    std::vector<TCursor> FCursorChanges;
};
