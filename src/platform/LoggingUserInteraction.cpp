/*
 * Answers dialog requests with nobody present: the request becomes a log line, a refusal goes back
 * to the caller, and Log passes the line to the sink or, without one, to Qt's logging. The prompts
 * for input, login and a new password return false and leave the caller's strings as they were.
 * Only the lock wait takes time: it sleeps and retries on the calling thread.
 */
#include "platform/LoggingUserInteraction.h"

#include <QDebug>
#include <QStringList>
#include <QThread>
#include <algorithm>

namespace {

// A log line is one line: the message's own line breaks become separators.
QString OneLine(const QString& text)
{
    // CRLF becomes LF first, so the split sees one kind of break; empty lines vanish: "A\r\n\r\nB"
    // gives "A | B".
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1String(" | "));
}

QtMsgType WeightOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtError: return QtCriticalMsg;
    case TMsgDlgType::mtWarning: return QtWarningMsg;
    default: return QtInfoMsg;
    }
}

QString AnswerText(TModalResult answer)
{
    for (TMsgDlgBtn button : MsgDlgButtonOrder())
        if (ModalResultOf(button) == answer)
            return MsgDlgButtonCaption(button);
    return QStringLiteral("žádná");
}

} // namespace

TLoggingUserInteraction::TLoggingUserInteraction(TLogSink sink)
    : FSink(std::move(sink))
{
}

TModalResult TLoggingUserInteraction::UnattendedAnswer(TMsgDlgButtons buttons)
{
    // The order decides: Yes/No/Cancel gives No, and OK/Cancel gives Cancel because mbOK comes
    // last. A box with none of the five gives mrNone.
    for (TMsgDlgBtn refusal : {mbNo, mbCancel, mbAbort, mbNoToAll, mbOK})
        if (buttons.testFlag(refusal))
            return ModalResultOf(refusal);
    return mrNone;
}

TModalResult TLoggingUserInteraction::MessageDlg(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                                                 std::optional<TMsgDlgBtn>)
{
    const TModalResult answer = UnattendedAnswer(buttons);
    QString line = MsgDlgTypeCaption(type) + QLatin1String(": ") + OneLine(message);
    // A button beyond OK and Help makes the box a question, and only then does the line name the
    // answer.
    if (buttons & ~TMsgDlgButtons(mbOK | mbHelp))
        line += QStringLiteral(" (bez obsluhy, odpověď: %1)").arg(AnswerText(answer));
    Log(WeightOf(type), line);
    return answer;
}

void TLoggingUserInteraction::ShowMessage(const QString& message)
{
    Log(QtInfoMsg, OneLine(message));
}

bool TLoggingUserInteraction::InputQuery(const QString& caption, const QString& prompt, QString&, bool)
{
    // The proposed value stays out of the line, as it may be a password.
    Log(QtWarningMsg, QStringLiteral("%1: %2 (bez obsluhy nelze zadat, zrušeno)").arg(caption, OneLine(prompt)));
    return false;
}

bool TLoggingUserInteraction::LoginPrompt(const QString& serverName, QString& user, QString&)
{
    Log(QtWarningMsg,
        QStringLiteral("Přihlášení k serveru %1 jako \"%2\" vyžaduje zadání hesla, bez obsluhy nelze")
            .arg(serverName, user));
    return false;
}

bool TLoggingUserInteraction::PasswordExpiredPrompt(const QString& user, QString&)
{
    Log(QtWarningMsg,
        QStringLiteral("Heslo uživatele \"%1\" vypršelo, bez obsluhy nelze zadat nové").arg(user));
    return false;
}

bool TLoggingUserInteraction::WaitForLock(const TLockWait& wait)
{
    Log(QtWarningMsg, OneLine(wait.Caption + QLatin1Char('\n') + wait.Text + QLatin1Char('\n') + wait.Holders));
    // Each try follows a pause, the first one too, and <= makes MaxAttempts + 1 of them: 3 at 500
    // ms means four tries in about two seconds.
    for (int attempt = 0; attempt <= wait.MaxAttempts; ++attempt) {
        // A negative interval cast to unsigned would become a huge sleep, so it counts as 0.
        QThread::msleep(static_cast<unsigned long>(std::max(wait.IntervalMs, 0)));
        if (wait.TryLock && wait.TryLock()) {
            Log(QtInfoMsg, wait.Caption + QStringLiteral(": zámek získán"));
            return true;
        }
    }
    Log(QtWarningMsg, wait.Caption + QStringLiteral(": zámek se nepodařilo získat"));
    return false;
}

void TLoggingUserInteraction::Log(QtMsgType type, const QString& line) const
{
    if (FSink) {
        FSink(type, line);
        return;
    }
    switch (type) {
    case QtCriticalMsg:
    // A fatal line is logged as critical, since qFatal would end the program.
    case QtFatalMsg: qCritical().noquote() << line; break;
    case QtWarningMsg: qWarning().noquote() << line; break;
    default: qInfo().noquote() << line; break;
    }
}
