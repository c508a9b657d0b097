#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QProcess;

// Runs an outside program on a file (an external editor of a document's
// content) and tells the owner, on the GUI thread, when it has ended.
// While the program runs, a second start is refused. A runner freed while
// its program still runs lets the program go on and notifies nobody.
class TExecApplication : public QObject {
    Q_OBJECT
public:
    explicit TExecApplication(QObject* owner = nullptr);
    ~TExecApplication() override;

    // The program's full path, or a name looked up on the path.
    QString ApplicationName;
    // The program's own options, each one argument, before the file.
    QStringList Volby;
    // The file to edit: one argument as it stands; a text beginning with a
    // double quote is split like a command line ("a b" -x: two arguments).
    QString Parameters;
    bool IsRunnig() const { return FProces != nullptr; }
    std::function<void(TExecApplication*)> OnApplicationEnd;

    // Starts the program; a program that cannot be started raises with the
    // system's reason and leaves the runner idle.
    void Execute();

    // The argument list Parameters gives.
    static QStringList Argumenty(const QString& parametry);

private:
    void Skonceno();

    QProcess* FProces = nullptr;
};
