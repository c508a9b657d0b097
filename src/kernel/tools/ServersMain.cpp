// Registers, lists and removes the database servers a workstation logs in to.
#include "kernel/TServerRegistry.h"
#include "platform/Exception.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Returns 2 so that callers can return it directly as the exit code; a failed operation gives 1
// through Fail.
int Usage()
{
    QTextStream(stderr)
        << "Použití: lumra-servers list\n"
           "         lumra-servers add JMÉNO --host POČÍTAČ [--port PORT] --database DATABÁZE\n"
           "                       [--sslmode REŽIM] [--sslrootcert SOUBOR] [--sslcert SOUBOR] [--sslkey SOUBOR]\n"
           "                       [--target-session-attrs POŽADAVEK]\n"
           "         lumra-servers remove JMÉNO\n"
           "Režim zabezpečení: disable, allow, prefer, require, verify-ca, verify-full\n"
           "(u vzdáleného počítače je výchozí verify-full, i v seznamu počítačů POČÍTAČ1,POČÍTAČ2).\n"
           "Požadavek na server ze seznamu: any, read-write, read-only, primary, standby, prefer-standby.\n";
    return 2;
}

// The result is the exit code 1, so a command can report its error and end in one return
// statement.
int Fail(const QString& text)
{
    QTextStream(stderr) << text << "\n";
    return 1;
}

void List(QTextStream& out)
{
    for (const QString& name : TServerRegistry::Names()) {
        TServerProfile profile;
        // A name may be listed and yet have no profile to be found, for instance when it was
        // removed in between; it is passed over and the list goes on.
        if (!TServerRegistry::Find(name, profile))
            continue;
        // Fields are separated by tabs: the name, then host:port/database, then the mode in
        // effect, which may come from a default rather than the stored value. The root certificate
        // follows as a fourth field only when one is set.
        out << name << "\t" << profile.Host << ":" << profile.Port << "/" << profile.Database << "\t"
            << profile.EffectiveSslMode();
        if (!profile.SslRootCert.isEmpty())
            out << "\t" << profile.SslRootCert;
        out << "\n";
    }
}

// A relative certificate path would depend on the folder a client starts in.
QString AbsolutePath(const QString& path)
{
    // Resolved against the current folder: ca.pem given in /home/u becomes /home/u/ca.pem. The
    // file need not exist. An empty path stays empty and so still means that the option was not
    // given.
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

int Add(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption host(QStringLiteral("host"), {}, QStringLiteral("host"));
    // The last argument is the default, so value(port) gives 5432 when the option is missing.
    const QCommandLineOption port(QStringLiteral("port"), {}, QStringLiteral("port"), QStringLiteral("5432"));
    const QCommandLineOption database(QStringLiteral("database"), {}, QStringLiteral("database"));
    const QCommandLineOption sslMode(QStringLiteral("sslmode"), {}, QStringLiteral("mode"));
    const QCommandLineOption rootCert(QStringLiteral("sslrootcert"), {}, QStringLiteral("file"));
    const QCommandLineOption cert(QStringLiteral("sslcert"), {}, QStringLiteral("file"));
    const QCommandLineOption key(QStringLiteral("sslkey"), {}, QStringLiteral("file"));
    const QCommandLineOption target(QStringLiteral("target-session-attrs"), {}, QStringLiteral("attrs"));
    parser.addOptions({host, port, database, sslMode, rootCert, cert, key, target});
    parser.addPositionalArgument(QStringLiteral("name"), {});
    // parse() takes the first entry for the program name, which main has already removed, so one
    // is put in front. Unlike process(), it returns false on an unknown option instead of ending
    // the program, so the usage text here is shown. Exactly one name is required, along with host
    // and database.
    if (!parser.parse(QStringList{QStringLiteral("lumra-servers")} + args) || parser.positionalArguments().size() != 1
        || !parser.isSet(host) || !parser.isSet(database))
        return Usage();
    bool portOk = false;
    TServerProfile profile;
    profile.Host = parser.value(host);
    profile.Port = parser.value(port).toInt(&portOk);
    // Two separate checks: text such as abc fails the conversion, while 70000 converts well and is
    // refused by the range 1 to 65535.
    if (!portOk || profile.Port <= 0 || profile.Port > 65535)
        return Fail(QStringLiteral("Neplatné číslo portu: %1").arg(parser.value(port)));
    profile.Database = parser.value(database);
    // This option and those below may be missing; value() then gives an empty string, which goes
    // into the profile as it is.
    profile.SslMode = parser.value(sslMode);
    profile.SslRootCert = AbsolutePath(parser.value(rootCert));
    profile.SslCert = AbsolutePath(parser.value(cert));
    profile.SslKey = AbsolutePath(parser.value(key));
    profile.TargetSessionAttrs = parser.value(target);
    const QString name = parser.positionalArguments().first();
    // If this throws, the success message is not printed and main reports the error with exit code
    // 1.
    TServerRegistry::Register(name, profile);
    QTextStream(stdout) << "Server " << name << " zaregistrován (" << profile.Host << ":" << profile.Port << "/"
                        << profile.Database << ", zabezpečení " << profile.EffectiveSslMode() << ").\n";
    return 0;
}

int Remove(const QString& name)
{
    // Checked before the lookup, so that a malformed name is reported with its own reason and not
    // as a server that is not registered.
    if (const QString error = TServerRegistry::NameError(name); !error.isEmpty())
        return Fail(error);
    TServerProfile profile;
    // The profile itself is not used; the lookup only makes sure that there is something to
    // remove, so a mistyped name ends in an error.
    if (!TServerRegistry::Find(name, profile))
        return Fail(QStringLiteral("Server %1 není zaregistrován.").arg(name));
    TServerRegistry::Unregister(name);
    QTextStream(stdout) << "Server " << name << " odebrán.\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage();
    const QString command = args.takeFirst();
    QTextStream out(stdout);
    try {
        // A known command with the wrong number of arguments matches no branch and falls through
        // to the usage text at the end.
        if (command == QLatin1String("list") && args.isEmpty()) {
            List(out);
            return 0;
        }
        // Passed on without a count, as Add parses its options and checks them itself.
        if (command == QLatin1String("add"))
            return Add(args);
        if (command == QLatin1String("remove") && args.size() == 1)
            return Remove(args.first());
    } catch (const Exception& e) {
        // Catches what the registry throws in any of the three commands and turns it into a
        // message and exit code 1.
        return Fail(e.Message());
    }
    return Usage();
}
