// The demo command: the private database server "local" with the master
// and demonstration data branches, and a demo user logged in to it.
#include "TDemoInstalace.h"
#include "kernel/TLocalServer.h"
#include "kernel/TServerRegistry.h"
#include "nonvisual/framework/ExceptLumravia.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

int Pouziti()
{
    QTextStream(stderr) << "Použití: lumra-demo [--server-dir složka]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString slozka;
    if (args.size() == 2 && args.first() == QLatin1String("--server-dir"))
        slozka = args.at(1);
    else if (!args.isEmpty())
        return Pouziti();
    // The user's own server is "local"; a server of another folder (tests)
    // gets a name of its own so that "local" keeps pointing at the user's.
    TLocalServer server(slozka.isEmpty() ? TLocalServer::DefaultDir() : slozka);
    const QString jmeno = slozka.isEmpty() ? QString::fromLatin1(TServerRegistry::LocalServerName)
                                           : QStringLiteral("lumra-demo");
    QTextStream out(stdout);
    try {
        TDemoInstalace(server, jmeno, [&out](const QString& radek) { out << radek << Qt::endl; }).Proved();
    } catch (const std::exception& e) {
        out.flush();
        const auto* systemova = dynamic_cast<const Exception*>(&e);
        const QString text = systemova ? systemova->Message() : DejTextVyjimky(e);
        QTextStream(stderr) << "Chyba: " << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed()
                            << "\n";
        return 1;
    }
    out << "Hotovo." << Qt::endl;
    return 0;
}
