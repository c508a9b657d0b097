#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TDemoUzivatel;
class TKSQLConnection;
class TLocalServer;

// What the demo command does, step by step: the private server running (or
// a registered server the administrator's login can prepare), prepared,
// with the current master branch and the demonstration branch, then a login
// of a demo user into it. Each step reports one Czech line. A second run
// finds everything in place and changes nothing. A demo branch behind the
// shipped data version is upgraded by the steps, keeping the work done in
// it; it is replaced only when asked. Failures raise ExceptLumravia with
// the system's message.
class TDemoInstalace {
public:
    static constexpr const char* DemoVetev = "LUMRA_DEMO";
    // The server property that names the shipped demo branch installed last.
    static constexpr const char* VlastnikKontroly = "@LUMRAVIA";
    static constexpr const char* KontrolaDemaJmeno = "ApplDemoCheck";
    // The command's switch that replaces a demo branch on the server.
    static constexpr const char* VolbaNahradit = "--replace-demo";

    TDemoInstalace(TLocalServer& server, const QString& jmenoServeru, std::function<void(const QString&)> hlaseni);
    // A registered server, prepared by the login of its administrator.
    TDemoInstalace(const QString& jmenoServeru, const QString& spravce, const QString& heslo,
        std::function<void(const QString&)> hlaseni);

    // Whether a demo branch on the server is replaced by the shipped one.
    void SetNahraditDemo(bool nahradit) { FNahraditDemo = nahradit; }

    void Proved();

private:
    void ZajistiInstalacniAdresar();
    void SpustServer();
    // Logs in with the kernel, names every right the administrator lacks and
    // installs the system schema a new database lacks.
    void OverRegistrovanyServer();
    // The superuser's session; a server not yet initialised is prepared
    // with the master branch during the first login.
    void PrihlasSpravce(TKSQLConnection& session);
    void PripravServer(TKSQLConnection& session);
    void ZajistiMaster(TKSQLConnection& session);
    // Installs the demo branch when it is missing or asked to replace it,
    // upgrades it when it is behind the shipped data version.
    void ZajistiDemo(TKSQLConnection& session);
    // The steps of the master branch run in the demo branch; the first that
    // fails stops them and raises, the branch staying at its last good step.
    void AktualizujDemo(TKSQLConnection& session, const QString& kontrola);
    // The fingerprint of the shipped demo branch file.
    QString KontrolaDema() const;
    // The demo users' logins, the first the branch's top administrator.
    QStringList DemoLoginy() const;
    // Logs the demo user in to the demo branch, the session's user the
    // installation's user until the next login.
    void PrihlasDemo(TKSQLConnection& demo, const QString& login);
    void PrihlasDemoUzivatele();
    // Raises the user's last error (or the text) when ok is false.
    void Over(bool ok, const QString& text) const;

    TLocalServer* FServer = nullptr;
    QString FJmenoServeru;
    QString FSpravce;
    QString FHeslo;
    std::function<void(const QString&)> FHlaseni;
    TDemoUzivatel* FUzivatel = nullptr;
    bool FMasterPrave = false;
    bool FPripraveno = false;
    bool FNahraditDemo = false;
};

// The folder that holds the shipped ApplLumraMaster/ and ApplLumraDemo/:
// the install prefix's share folder beside the program when installed,
// else the build tree's.
QString NajdiInstalacniAdresar(const QString& adresarProgramu);
