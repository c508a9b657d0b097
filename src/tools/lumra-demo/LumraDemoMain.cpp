// The demo command: the private database server "local" (or a registered
// server) with the master and demonstration data branches, and a demo user
// logged in to it.
#include "TDemoInstalace.h"
#include "kernel/TLocalServer.h"
#include "kernel/TServerRegistry.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/DateUtils.h"

#include <QCoreApplication>
#include <QTextStream>
#include <optional>

namespace {

int Pouziti()
{
    QTextStream(stderr) << "Použití: lumra-demo [--server-dir složka] [--replace-demo]\n"
                           "         lumra-demo --server JMÉNO [--user SPRÁVCE] [--replace-demo]\n"
                           "Demonstrační datovou větev na serveru aktualizuje, je-li starší; dodanou ji nahradí\n"
                           "jen volba --replace-demo (práce v ní se ztratí).\n"
                           "Heslo správce registrovaného serveru se čte z proměnné LUMRA_SERVER_PASSWORD,\n"
                           "jinak ze souboru ~/.pgpass.\n";
    return 2;
}

struct TVolby {
    QString SlozkaServeru;
    std::optional<QString> Server; // given, even empty, means a registered server
    QString Spravce = QStringLiteral("postgres");
    bool NahraditDemo = false;
};

// The options with a value come in pairs, the switch alone; a registered
// server excludes a folder.
bool CtiVolby(const QStringList& args, TVolby& volby)
{
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String(TDemoInstalace::VolbaNahradit)) {
            volby.NahraditDemo = true;
            continue;
        }
        if (i + 1 == args.size())
            return false;
        const QString& hodnota = args.at(i + 1);
        if (args.at(i) == QLatin1String("--server-dir"))
            volby.SlozkaServeru = hodnota;
        else if (args.at(i) == QLatin1String("--server"))
            volby.Server = hodnota;
        else if (args.at(i) == QLatin1String("--user"))
            volby.Spravce = hodnota;
        else
            return false;
        ++i;
    }
    const bool jenSeServerem = args.contains(QStringLiteral("--user"));
    return (!volby.Server || volby.SlozkaServeru.isEmpty()) && (!jenSeServerem || volby.Server);
}

} // namespace

int main(int argc, char** argv)
{
    UstalMistniZonu();
    QCoreApplication app(argc, argv);
    TVolby volby;
    if (!CtiVolby(app.arguments().mid(1), volby))
        return Pouziti();
    // The user's own server is "local"; a server of another folder (tests)
    // gets a name of its own so that "local" keeps pointing at the user's.
    TLocalServer server(volby.SlozkaServeru.isEmpty() ? TLocalServer::DefaultDir() : volby.SlozkaServeru);
    const QString jmeno = volby.SlozkaServeru.isEmpty() ? QString::fromLatin1(TServerRegistry::LocalServerName)
                                                        : QStringLiteral("lumra-demo");
    QTextStream out(stdout);
    if (volby.Server) {
        if (const QString chyba = TServerRegistry::NameError(*volby.Server); !chyba.isEmpty()) {
            QTextStream(stderr) << "Chyba: " << chyba << "\n";
            return 1;
        }
    }
    try {
        const auto hlaseni = [&out](const QString& radek) { out << radek << Qt::endl; };
        std::optional<TDemoInstalace> instalace;
        if (!volby.Server)
            instalace.emplace(server, jmeno, hlaseni);
        else
            instalace.emplace(*volby.Server, volby.Spravce, qEnvironmentVariable("LUMRA_SERVER_PASSWORD"), hlaseni);
        instalace->SetNahraditDemo(volby.NahraditDemo);
        instalace->Proved();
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
