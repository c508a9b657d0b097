// Starts, stops and reports the embedded database server of a state folder.
#include "kernel/TLocalServer.h"
#include "kernel/TServerRegistry.h"
#include "platform/Exception.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

int Usage()
{
    QTextStream(stderr) << "Použití: lumra-localserver start [--ephemeral] [--fresh] [složka]\n"
                           "         lumra-localserver stop|status|drop [složka]\n";
    // Exit code 2 stands for a wrong command line, apart from 1 for a failed operation.
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage();
    const QString command = args.takeFirst();
    // removeAll takes an option out wherever it stands after the command and returns how many
    // there were. What is left can then only be the folder, at most one.
    const bool ephemeral = args.removeAll(QStringLiteral("--ephemeral")) > 0;
    const bool fresh = args.removeAll(QStringLiteral("--fresh")) > 0;
    if (args.size() > 1)
        return Usage();
    TLocalServer server(args.isEmpty() ? TLocalServer::DefaultDir() : args.first());
    QTextStream out(stdout);
    try {
        if (command == QLatin1String("start")) {
            // Dropped before the start, so that the server begins with nothing of its earlier
            // state.
            if (fresh)
                server.Drop();
            server.Start(ephemeral);
            // The user's own server is the registered server "local".
            if (args.isEmpty())
                TServerRegistry::Register(QString::fromLatin1(TServerRegistry::LocalServerName), server.Profile());
            out << "Server běží, socket: " << server.Profile().Host << "\n";
        } else if (command == QLatin1String("stop")) {
            server.Stop();
        } else if (command == QLatin1String("drop")) {
            server.Drop();
        } else if (command == QLatin1String("status")) {
            const bool running = server.Running();
            out << (running ? "běží" : server.Exists() ? "zastaven" : "neexistuje") << "\n";
            // Exit code 3 covers both a stopped server and one that does not exist; only the
            // printed word tells them apart.
            return running ? 0 : 3;
        } else {
            return Usage();
        }
    } catch (const Exception& e) {
        // Failures of the server calls arrive here as exceptions, so the branches above need no
        // checks of their own.
        QTextStream(stderr) << e.Message() << "\n";
        return 1;
    }
    return 0;
}
