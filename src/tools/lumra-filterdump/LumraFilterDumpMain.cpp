// lumra-filterdump KIND CLASS NAME=VALUE...: what the standard filter kind
// of the class code KIND (or the general filter, KIND "OBECNY") makes of
// the parameters for the list class CLASS, one per line: the condition, the
// description (its line breaks as "\n"), the added columns. Values come as
// strings, as stored requests bring them.
#include "kernel/TServerRegistry.h"
#include "nonvisual/filters/KDruhyFiltru.h"
#include "nonvisual/filters/TDruhFiltru.h"
#include "nonvisual/filters/TDruhFiltruObecny.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KDemoNastaveni.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

// Exit code 2 marks a wrong command line, as against 1 for a failed run. The text goes to stderr
// so that stdout carries results only.
int Pouziti()
{
    QTextStream(stderr) << "Použití: lumra-filterdump [--server jméno] [--branch větev] [--user login] "
                           "DRUH TŘÍDA [JMÉNO=HODNOTA...]\n";
    return 2;
}

// An empty Uzivatel stands for the first demo user. Zbytek keeps the kind, the class and then the
// assignments, in this order.
struct TVolby {
    QString Server = QString::fromLatin1(TServerRegistry::LocalServerName);
    QString Vetev = QStringLiteral("LUMRA_DEMO");
    QString Uzivatel;
    QStringList Zbytek;
};

// Takes options in pairs and only ahead of the first plain argument: --user eva OBECNY X A=1
// leaves OBECNY, X and A=1. A repeated option overrides the earlier one; an unknown option or
// fewer than two remaining arguments gives false.
bool Rozeber(QStringList args, TVolby& volby)
{
    while (args.size() >= 2 && args.first().startsWith(QLatin1String("--"))) {
        const QString volba = args.takeFirst();
        const QString hodnota = args.takeFirst();
        if (volba == QLatin1String("--server"))
            volby.Server = hodnota;
        else if (volba == QLatin1String("--branch"))
            volby.Vetev = hodnota;
        else if (volba == QLatin1String("--user"))
            volby.Uzivatel = hodnota;
        else
            return false;
    }
    volby.Zbytek = args;
    return args.size() >= 2;
}

// The session with its user, dictionary and global settings, started as
// the client starts them; a demo user logs in with the demo password.
struct TPrihlaseni {
    // Declared first so that it is destroyed last, since the members below are handed its address.
    TKSQLConnection Session;
    TKDatovySlovnik Slovnik;
    TKGlobInfo GlobInfo;
    TKUserLumra Uzivatel;

    void Prihlas(const TVolby& volby)
    {
        const QStringList demo = DejDemoUzivatele(
            QDir(DejInstalacniAdresar()).filePath(QStringLiteral("ApplLumraDemo")) + QLatin1Char('/'));
        // With no login given, the first listed demo user is taken. If the list is empty, the
        // login fails the next check, before any connection is attempted.
        const QString login = volby.Uzivatel.isEmpty() && !demo.isEmpty() ? demo.first() : volby.Uzivatel;
        if (!demo.contains(login, Qt::CaseInsensitive))
            throw ExceptLumravia(QStringLiteral("Uživatel %1 není uživatelem demonstrační větve.").arg(login));
        Session.SetServerName(volby.Server);
        Session.SetUserName(login);
        Session.SetPassword(DejDemoHeslo(0));
        Slovnik.SetConnection(&Session);
        GlobInfo.SetDatovySlovnik(&Slovnik);
        GlobInfo.SetDatabase(&Session);
        Uzivatel.SetConnection(&Session);
        Session.SetApplication(volby.Vetev);
        Session.SetConnected(true);
        // SetConnected gives no result that is used here, so success is read from the session
        // itself.
        if (!Session.Connected())
            throw ExceptLumravia(QStringLiteral("Přihlášení uživatele %1 do datové větve %2 na serveru %3 se nezdařilo.")
                                     .arg(login, volby.Vetev, volby.Server));
        if (!Uzivatel.StartujVsechno())
            throw ExceptLumravia(QStringLiteral("Spuštění modelů uživatele %1 se nezdařilo.").arg(login));
    }
};

// Looks among the registered kinds, so RegistrujFiltry has to run first. Their codes must match in
// letter case too, unlike OBECNY.
const TDruhFiltru& NajdiDruh(const QString& kod)
{
    if (kod.compare(QStringLiteral("OBECNY"), Qt::CaseInsensitive) == 0)
        return TDruhFiltruObecny::Druh();
    for (const TDruhFiltru* druh : DruhyFiltru())
        if (druh->GetFiltTrida() == kod)
            return *druh;
    throw ExceptLumravia(QStringLiteral("Druh filtru \"%1\" není registrován.").arg(kod));
}

void NastavParametry(TKFilterParams& params, const QStringList& prirazeni)
{
    for (const QString& p : prirazeni) {
        // Splits at the first equals sign, so A=x=1 sets A to x=1. An argument without one gives
        // -1, for which left() returns the whole text, and the message then shows it in full.
        const qsizetype rovnitko = p.indexOf(QLatin1Char('='));
        TKFilterParam* param = rovnitko > 0 ? params.DejParam(p.left(rovnitko)) : nullptr;
        if (!param)
            throw ExceptLumravia(QStringLiteral("Parametr %1 filtru nenalezen.").arg(p.left(rovnitko)));
        param->SetValue(p.mid(rovnitko + 1));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TVolby volby;
    if (!Rozeber(app.arguments().mid(1), volby))
        return Pouziti();
    QTextStream out(stdout);
    try {
        RegistrujFiltry();
        const TDruhFiltru& druh = NajdiDruh(volby.Zbytek.at(0));
        const QString kodTridy = volby.Zbytek.at(1);
        TKFilterParams params;
        // Declares the parameters before they are set, because NastavParametry rejects a name that
        // params does not know.
        druh.DeklarujParametry(params);
        NastavParametry(params, volby.Zbytek.mid(2));
        // The login waits until the kind and the parameters have been accepted, so a mistyped one
        // fails without contacting the server.
        TPrihlaseni prihlaseni;
        prihlaseni.Prihlas(volby);
        TKSQLConnection* session = &prihlaseni.Session;
        QStringList chyby;
        // Complaints about the parameters are collected in chyby and go to stderr; they neither
        // stop the output nor change the exit code.
        const QString vyraz = druh.GetFiltVyraz(params, kodTridy, &chyby, session);
        for (const QString& chyba : chyby)
            QTextStream(stderr) << chyba << "\n";
        // Line breaks in the description are written as a visible \n, which keeps it on the second
        // line and the added columns on the third.
        out << vyraz << "\n"
            << QString(druh.GetFiltPopis(params, kodTridy, session)).replace(QStringLiteral("\r\n"), QStringLiteral("\\n"))
            << "\n"
            << druh.GetFiltPole(params, QString(), kodTridy, session) << "\n";
    } catch (const std::exception& e) {
        QTextStream(stderr) << "Chyba: " << DejTextVyjimky(e).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                            << "\n";
        return 1;
    }
    return 0;
}
