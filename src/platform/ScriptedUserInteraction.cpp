/*
 * Plays the user from a queue: the Answer methods append typed answers, and a question is recorded
 * first, then takes the front answer if its kind matches. Only message boxes can get by without
 * the queue, through the plain acknowledgement or the default answer. Because recording comes
 * first, a question that raises is still the last entry in FRequests.
 */
#include "platform/ScriptedUserInteraction.h"

namespace {

QString KindName(TUserRequestKind kind)
{
    switch (kind) {
    case TUserRequestKind::MessageDlg: return QStringLiteral("MessageDlg");
    case TUserRequestKind::ShowMessage: return QStringLiteral("ShowMessage");
    case TUserRequestKind::InputQuery: return QStringLiteral("InputQuery");
    case TUserRequestKind::LoginPrompt: return QStringLiteral("LoginPrompt");
    case TUserRequestKind::PasswordExpiredPrompt: return QStringLiteral("PasswordExpiredPrompt");
    case TUserRequestKind::WaitForLock: return QStringLiteral("WaitForLock");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

bool OnlyAcknowledges(TMsgDlgButtons buttons)
{
    // True for an empty set of buttons as well.
    return !(buttons & ~TMsgDlgButtons(mbOK | mbHelp));
}

bool OffersAnswer(TMsgDlgButtons buttons, TModalResult answer)
{
    for (TMsgDlgBtn button : MsgDlgButtonOrder())
        if (buttons.testFlag(button) && ModalResultOf(button) == answer)
            return true;
    return false;
}

} // namespace

TScriptedUserInteraction::TScriptedUserInteraction() = default;

TScriptedUserInteraction::~TScriptedUserInteraction() = default;

void TScriptedUserInteraction::AnswerMessage(TModalResult answer)
{
    FAnswers.push_back({TUserRequestKind::MessageDlg, answer});
}

void TScriptedUserInteraction::AnswerInput(bool accepted, const QString& value)
{
    // The values follow the field order of TAnswer: Kind, Result, Accepted, Value, Password.
    // mrNone just fills the place of Result, which MessageDlg alone reads.
    FAnswers.push_back({TUserRequestKind::InputQuery, mrNone, accepted, value});
}

void TScriptedUserInteraction::AnswerLogin(bool accepted, const QString& user, const QString& password)
{
    // The user name travels in Value.
    FAnswers.push_back({TUserRequestKind::LoginPrompt, mrNone, accepted, user, password});
}

void TScriptedUserInteraction::AnswerPasswordExpired(bool accepted, const QString& newPassword)
{
    // The empty braces hold the place of Value, so that the text lands in Password.
    FAnswers.push_back({TUserRequestKind::PasswordExpiredPrompt, mrNone, accepted, {}, newPassword});
}

void TScriptedUserInteraction::AnswerLockWait(bool wait)
{
    FAnswers.push_back({TUserRequestKind::WaitForLock, mrNone, wait});
}

TModalResult TScriptedUserInteraction::MessageDlg(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                                                  std::optional<TMsgDlgBtn> defaultButton)
{
    const TUserRequest& request = Record({TUserRequestKind::MessageDlg, MsgDlgTypeCaption(type), message, {}, type,
                                          buttons, DefaultButtonOf(buttons, defaultButton)});
    // An acknowledging box returns mrOk unless a message answer stands first in the queue; then
    // the box takes that answer, and a later question no longer finds it.
    if (OnlyAcknowledges(buttons) && (FAnswers.empty() || FAnswers.front().Kind != TUserRequestKind::MessageDlg))
        return mrOk;
    // The default serves only an empty queue: a leftover answer of another kind goes on to
    // TakeAnswer and raises there.
    if (FAnswers.empty() && FDefaultMessageAnswer)
        return *FDefaultMessageAnswer;
    const TModalResult answer = TakeAnswer(request).Result;
    // By now the answer has left the queue, unlike one of the wrong kind, which TakeAnswer leaves
    // in place.
    if (!OffersAnswer(buttons, answer))
        throw EUserInteraction(
            QStringLiteral("Skriptovaná odpověď %1 není mezi tlačítky dotazu: %2").arg(answer).arg(message));
    return answer;
}

void TScriptedUserInteraction::ShowMessage(const QString& message)
{
    Record({TUserRequestKind::ShowMessage, {}, message});
}

bool TScriptedUserInteraction::InputQuery(const QString& caption, const QString& prompt, QString& value,
                                          bool password)
{
    // For a password the proposed value is left out of the record, and only the flag tells that
    // one was asked for.
    TUserRequest request{TUserRequestKind::InputQuery, caption, prompt, password ? QString() : value};
    request.Password = password;
    const TAnswer answer = TakeAnswer(Record(request));
    // A refused input leaves the caller's text unchanged.
    if (answer.Accepted)
        value = answer.Value;
    return answer.Accepted;
}

bool TScriptedUserInteraction::LoginPrompt(const QString& serverName, QString& user, QString& password)
{
    // The server name goes into Caption and Text stays empty, so an error from TakeAnswer names
    // just the kind of request.
    const TAnswer answer = TakeAnswer(Record({TUserRequestKind::LoginPrompt, serverName, {}, user}));
    if (answer.Accepted) {
        user = answer.Value;
        password = answer.Password;
    }
    return answer.Accepted;
}

bool TScriptedUserInteraction::PasswordExpiredPrompt(const QString& user, QString& newPassword)
{
    const TAnswer answer = TakeAnswer(Record({TUserRequestKind::PasswordExpiredPrompt, {}, {}, user}));
    if (answer.Accepted)
        newPassword = answer.Password;
    return answer.Accepted;
}

bool TScriptedUserInteraction::WaitForLock(const TLockWait& wait)
{
    const TAnswer answer =
        TakeAnswer(Record({TUserRequestKind::WaitForLock, wait.Caption, wait.Text, wait.Holders}));
    // The answer is used up even when there is no TryLock to call.
    if (!answer.Accepted || !wait.TryLock)
        return false;
    // <= gives MaxAttempts + 1 tries back to back: 0 still means one, 3 means four.
    for (int attempt = 0; attempt <= wait.MaxAttempts; ++attempt)
        if (wait.TryLock())
            return true;
    return false;
}

void TScriptedUserInteraction::ShowCursor(TCursor cursor)
{
    FCursorChanges.push_back(cursor);
}

const TUserRequest& TScriptedUserInteraction::Record(TUserRequest request)
{
    // The returned reference points into the vector and may dangle after the next push_back, so
    // callers take their answer before anything else is recorded.
    FRequests.push_back(std::move(request));
    return FRequests.back();
}

TScriptedUserInteraction::TAnswer TScriptedUserInteraction::TakeAnswer(const TUserRequest& request)
{
    const QString asked = KindName(request.Kind) + QLatin1String(": ") + request.Text;
    if (FAnswers.empty())
        throw EUserInteraction(QStringLiteral("Skript nemá odpověď na dotaz %1").arg(asked));
    // Copied, because pop_front destroys the queued element.
    TAnswer answer = FAnswers.front();
    // Checked before the pop, so a mismatched answer still counts in PendingAnswers.
    if (answer.Kind != request.Kind)
        throw EUserInteraction(
            QStringLiteral("Skript odpovídá na %1, program se ale ptá %2").arg(KindName(answer.Kind), asked));
    FAnswers.pop_front();
    return answer;
}
