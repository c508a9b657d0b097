/*
 * Runs one outside program at a time as a child QProcess and reports its end through
 * OnApplicationEnd. FProces is the whole state: Execute sets it after a successful start, Skonceno
 * clears it, and the destructor releases a process that still runs.
 */
#include "app/mail/ExecApplication.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>
#include <QProcess>

TExecApplication::TExecApplication(QObject* owner) : QObject(owner) {}

TExecApplication::~TExecApplication()
{
    if (!FProces)
        return;
    // The editor outlives the runner: the process object goes on alone and
    // goes away when the editor ends.
    QProcess* proces = FProces;
    proces->disconnect(this);
    // As a child of the runner the process object would be deleted together with it, and deleting
    // a running QProcess kills its program.
    proces->setParent(nullptr);
    connect(proces, &QProcess::finished, proces, &QObject::deleteLater);
}

QStringList TExecApplication::Argumenty(const QString& parametry)
{
    if (parametry.startsWith(u'"'))
        return QProcess::splitCommand(parametry);
    return parametry.isEmpty() ? QStringList() : QStringList{parametry};
}

void TExecApplication::Execute()
{
    if (IsRunnig()) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Externí editor tohoto dokumentu je již otevřen."));
        return;
    }
    auto* proces = new QProcess(this);
    const QFileInfo program(ApplicationName);
    // A bare name looked up on the path has no folder of its own, so the working directory stays
    // the default one.
    if (program.isAbsolute())
        proces->setWorkingDirectory(program.absolutePath());
    proces->setStandardOutputFile(QProcess::nullDevice());
    proces->setStandardErrorFile(QProcess::nullDevice());
    // The program and its file go as they are, never through a shell.
    proces->start(ApplicationName, Volby + Argumenty(Parameters));
    // FProces is set only below this check, so a failed start leaves IsRunnig false.
    if (!proces->waitForStarted()) {
        const QString duvod = proces->errorString();
        delete proces;
        throw ExceptLumravia(QStringLiteral("Program %1 nelze spustit: %2").arg(ApplicationName, duvod));
    }
    FProces = proces;
    connect(proces, &QProcess::finished, this, &TExecApplication::Skonceno);
}

void TExecApplication::Skonceno()
{
    // This runs inside the process's own signal, so the object may be deleted only later.
    FProces->deleteLater();
    // Cleared before the callback, which may therefore call Execute again.
    FProces = nullptr;
    if (OnApplicationEnd)
        OnApplicationEnd(this);
}
