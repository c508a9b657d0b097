/*
 * Brings a database server to the state where a demo user can work on it: finds the shipped branch
 * folders, starts the private server or checks a registered one, sees to the master and demo
 * branches, then logs in a demo user and starts its models. FServer decides between the two kinds
 * of server. The steps lean on their order in Proved, since earlier ones supply the folder
 * setting, the password and the branches that later ones use. Failed checks pass through Over,
 * which ends the run with an exception.
 */
#include "TDemoInstalace.h"

#include "TDemoUzivatel.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelSession.h"
#include "kernel/TLocalServer.h"
#include "kernel/TServerRegistry.h"
#include "nonvisual/framework/KDemoNastaveni.h"
#include "nonvisual/framework/KKrokyUpgrade.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/TRegistry.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int ImportMastera = 20;
constexpr int ImportDema = 19;
const QString KlicProduktu = QStringLiteral("\\Software\\Zornetsoft\\Lumravia");

bool ObsahujeVetve(const QString& adresar)
{
    return QFileInfo(QDir(adresar).filePath(QStringLiteral("ApplLumraMaster"))).isDir()
           && QFileInfo(QDir(adresar).filePath(QStringLiteral("ApplLumraDemo"))).isDir();
}

// Whether anyone but the one who runs the installation (or root) may
// change the file or folder: its owner is another user, or its group or
// all may write it.
bool ZapisujiCizi(const QString& cesta)
{
    struct stat info {};
    if (stat(QFile::encodeName(cesta).constData(), &info) != 0)
        return false;
    // A file of mode 0644 owned by root passes; the same file with mode 0664 does not, because its
    // group may write it.
    return (info.st_uid != geteuid() && info.st_uid != 0) || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// The first of the installation folder and what its branch folders hold
// that others may change, or an empty text. The import runs what the files
// say as the server's administrator, and their end mark is no signature.
QString PrvniCiziZapisovatelny(const QString& adresar)
{
    // The folders are listed along with their contents, because write access to a folder is enough
    // to replace the files in it.
    QStringList cesty = {adresar};
    for (const QString& vetev : {QStringLiteral("ApplLumraMaster"), QStringLiteral("ApplLumraDemo")}) {
        const QString slozka = QDir(adresar).filePath(vetev);
        cesty << slozka;
        // Hidden and system entries are asked for explicitly, so that dot files are examined like
        // the rest.
        QDirIterator obsah(slozka, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (obsah.hasNext())
            cesty << obsah.next();
    }
    for (const QString& cesta : cesty)
        if (ZapisujiCizi(cesta))
            return cesta;
    return {};
}

} // namespace

QString NajdiInstalacniAdresar(const QString& adresarProgramu)
{
    const QString instalovany = QDir(adresarProgramu).absoluteFilePath(QStringLiteral("../share/lumravia"));
    // The folder beside the installed program goes before the build's own data. For a program in
    // /opt/x/bin it is /opt/x/share/lumravia; cleanPath removes the "..", which matters because
    // the caller compares the result with the stored setting as text.
    if (ObsahujeVetve(instalovany))
        return QDir::cleanPath(instalovany);
    const QString sestaveni = QStringLiteral(LUMRA_BUILD_DATA_DIR);
    return ObsahujeVetve(sestaveni) ? sestaveni : QString();
}

// The server is kept by its address and must outlive this object. The password is not known yet;
// SpustServer fills it in.
TDemoInstalace::TDemoInstalace(TLocalServer& server, const QString& jmenoServeru,
    std::function<void(const QString&)> hlaseni)
    : FServer(&server)
    , FJmenoServeru(jmenoServeru)
    , FSpravce(QString::fromLatin1(TLocalServer::SuperUser))
    , FHlaseni(std::move(hlaseni))
{
}

TDemoInstalace::TDemoInstalace(const QString& jmenoServeru, const QString& spravce, const QString& heslo,
    std::function<void(const QString&)> hlaseni)
    : FJmenoServeru(jmenoServeru), FSpravce(spravce), FHeslo(heslo), FHlaseni(std::move(hlaseni))
{
}

// Errors gathered by the current FUzivatel take precedence over the given text; before Proved
// creates one, the text is used. Callers build the text even when ok is true, so an expression in
// it must be harmless on success as well.
void TDemoInstalace::Over(bool ok, const QString& text) const
{
    if (ok)
        return;
    const QString chyby = FUzivatel ? FUzivatel->VezmiChyby() : QString();
    throw ExceptLumravia(chyby.isEmpty() ? text : chyby);
}

void TDemoInstalace::Proved()
{
    ZajistiInstalacniAdresar();
    SpustServer();
    TKSQLConnection session;
    // Set up before the login, because Over and PripravServer read the errors from it.
    FUzivatel = new TDemoUzivatel(&session);
    FUzivatel->SetConnection(&session);
    PrihlasSpravce(session);
    PripravServer(session);
    ZajistiMaster(session);
    ZajistiDemo(session);
    // The administrator's work is over here; the demo user logs in through a connection of its
    // own.
    session.SetConnected(false);
    PrihlasDemoUzivatele();
}

void TDemoInstalace::ZajistiInstalacniAdresar()
{
    const QString nalezeny = NajdiInstalacniAdresar(QCoreApplication::applicationDirPath());
    Over(!nalezeny.isEmpty(), QStringLiteral("Nenalezeny složky ApplLumraMaster a ApplLumraDemo s dodávanými "
                                             "datovými větvemi; sestavte program (scripts/build)."));
    // Checked before the setting is written, so a refused folder is not recorded as the
    // installation.
    const QString cizi = PrvniCiziZapisovatelny(nalezeny);
    Over(cizi.isEmpty(), QStringLiteral("%1 smějí měnit i jiní uživatelé než správce serveru; datové větve z instalačního "
                                        "adresáře %2 se proto neinstalují. Omezte práva (chmod go-w) a vlastníka.")
                             .arg(cizi, nalezeny));
    // The program is the installation here: the settings name its folder.
    if (DejInstalacniAdresar() != nalezeny) {
        // KontrolaDema and DemoLoginy later ask DejInstalacniAdresar for the folder, so the
        // setting has to agree with what was found here. It is written only when it differs.
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        Over(reg.OpenKey(KlicProduktu, true), QStringLiteral("Nastavení programu nelze zapsat."));
        reg.WriteString(QStringLiteral("InstallDir"), nalezeny);
    }
    FHlaseni(QStringLiteral("Instalační adresář: %1").arg(nalezeny));
}

void TDemoInstalace::SpustServer()
{
    if (!FServer) {
        OverRegistrovanyServer();
        return;
    }
    // The password and the profile are taken after the start. Registration makes the server
    // reachable by its name, which is all PrihlasSpravce passes to the session.
    FServer->Start();
    FHeslo = FServer->Password();
    TServerRegistry::Register(FJmenoServeru, FServer->Profile());
    FHlaseni(QStringLiteral("Databázový server „%1“ běží.").arg(FJmenoServeru));
}

void TDemoInstalace::OverRegistrovanyServer()
{
    TServerProfile profile;
    Over(TServerRegistry::Find(FJmenoServeru, profile),
        QStringLiteral("Server „%1“ není zaregistrován; zaregistrujte jej příkazem lumra-servers add.")
            .arg(FJmenoServeru));
    // The deleter frees the kernel handle on every way out, including the exceptions thrown by
    // Over.
    std::unique_ptr<cd_t, void (*)(cdp_t)> cdp(cdp_alloc(), cdp_free);
    const auto chyba = [&cdp]() {
        QString text;
        Get_error_num_text(cdp.get(), cd_Sz_error(cdp.get()), text);
        return text;
    };
    // The error text is read only after the call that set it.
    const bool prihlasen = cd_connect(cdp.get(), FJmenoServeru, 0) == 0 && !cd_Login(cdp.get(), FSpravce, FHeslo);
    // cd_connect reports success by 0 and cd_Login by false. When the connection fails the login
    // is skipped, so chyba() still tells of the connection.
    Over(prihlasen,
        QStringLiteral("Přihlášení správce %1 k serveru „%2“ se nezdařilo: %3").arg(FSpravce, FJmenoServeru, chyba()));
    bool maSchema = false;
    QStringList chybi;
    // True from the call means failure, hence the negation; the findings come back in maSchema and
    // chybi.
    const bool zjisteno = !Get_setup_shortfall(cdp.get(), maSchema, chybi);
    Over(zjisteno, chyba());
    // Missing rights stop the run before the schema installation begins, and the message lists
    // them all at once.
    Over(chybi.isEmpty(), QStringLiteral("Správci %1 chybí na serveru „%2“ tato práva:\n  %3")
                              .arg(FSpravce, FJmenoServeru, chybi.join(QStringLiteral("\n  "))));
    if (!maSchema) {
        const bool nainstalovano = !Install_system_schema(cdp.get());
        Over(nainstalovano, chyba());
        FHlaseni(QStringLiteral("Do databáze %1 nainstalováno systémové schéma.").arg(profile.Database));
    }
    FHlaseni(QStringLiteral("Databázový server „%1“ (%2:%3/%4, zabezpečení %5) je dostupný.")
                 .arg(FJmenoServeru, profile.Host, QString::number(profile.Port), profile.Database,
                     profile.EffectiveSslMode()));
}

void TDemoInstalace::PrihlasSpravce(TKSQLConnection& session)
{
    session.SetServerName(FJmenoServeru);
    session.SetUserName(FSpravce);
    session.SetPassword(FHeslo);
    // No application is named: the administrator logs in to the server itself, where the branches
    // may not exist yet.
    session.SetApplication(QString());
    // Runs from within the login below, on the connection handed to it. The flags FPripraveno and
    // FMasterPrave then make the same two calls in Proved return at once, so the work is not
    // repeated.
    session.OnLumraInitNeeded = [this](TKSQLConnection* nova) {
        FHlaseni(QStringLiteral("Server zatím není připraven pro Lumravii, připravuje se."));
        PripravServer(*nova);
        ZajistiMaster(*nova);
    };
    session.SetConnected(true);
    // The first login prepared the server and ended; the second one stays.
    if (!session.Connected())
        session.SetConnected(true);
    Over(session.Connected(), QStringLiteral("Přihlášení správce serveru se nezdařilo."));
    // The handler holds this object's address; once cleared, the session no longer calls back into
    // it.
    session.OnLumraInitNeeded = nullptr;
    FHlaseni(QStringLiteral("Přihlášen správce serveru %1.").arg(session.UserName()));
}

void TDemoInstalace::PripravServer(TKSQLConnection& session)
{
    if (FPripraveno)
        return;
    session.PripravServer();
    // Set as soon as the call returns, even if some of its steps failed: those are reported as a
    // warning and not tried again in this run. An exception from the call leaves the flag false.
    FPripraveno = true;
    // The preparation goes on past a failed step; what failed is reported.
    const QString chyby = FUzivatel->VezmiChyby();
    if (!chyby.isEmpty())
        FHlaseni(QStringLiteral("Upozornění: ") + chyby);
    FHlaseni(QStringLiteral("Server je připraven (volby SQL, vlastnosti a sledování)."));
}

void TDemoInstalace::ZajistiMaster(TKSQLConnection& session)
{
    if (FMasterPrave)
        return;
    QString zprava, kontrola;
    TDateTime cas = 0;
    int velikost = 0;
    const bool importovat = session.KontrolaMasterAplikace(zprava, cas, velikost, kontrola);
    // A text in zprava means that the check itself failed, so importovat is not looked at then.
    Over(zprava.isEmpty(), zprava);
    if (importovat) {
        Over(session.ImportujMaster(ImportMastera, true),
            QStringLiteral("Matriční datovou větev se nepodařilo naimportovat."));
        FHlaseni(QStringLiteral("Matriční datová větev _LUMRA_MASTER naimportována."));
    } else {
        FHlaseni(QStringLiteral("Matriční datová větev _LUMRA_MASTER je aktuální."));
    }
    // Reached only when the branch was up to date or its import succeeded; a failed import leaves
    // through Over.
    FMasterPrave = true;
}

void TDemoInstalace::ZajistiDemo(TKSQLConnection& session)
{
    const QString vetev = QString::fromLatin1(DemoVetev);
    // Computed before anything is done to the branch, so an unreadable shipped file stops the run
    // while the branch is still untouched.
    const QString kontrola = KontrolaDema();
    if (session.MaAplikace(vetev)) {
        // Work done in the demo branch is a user's work too: it is kept
        // unless the user asks for the shipped branch.
        if (FNahraditDemo) {
            FHlaseni(QStringLiteral("Demonstrační datová větev %1 se nahrazuje dodanou (volba %2).")
                         .arg(vetev, QLatin1String(VolbaNahradit)));
        } else if (session.PotrebujeUpgrade(vetev)) {
            // An older branch is upgraded in place, which keeps the work in it; the check sum is
            // handed over to be stored once the upgrade has succeeded.
            AktualizujDemo(session, kontrola);
            return;
        } else {
            // The stored check sum tells a branch of this build from one of another build. Both
            // are left as they are, and only the message differs.
            FHlaseni(session.GetPropertyValueEx(VlastnikKontroly, KontrolaDemaJmeno, 0) == kontrola
                         ? QStringLiteral("Demonstrační datová větev %1 už na serveru je.").arg(vetev)
                         : QStringLiteral("Demonstrační datová větev %1 je z jiného sestavení programu a zůstává i s "
                                          "prací v ní; dodanou ji nahradí volba %2.")
                               .arg(vetev, QLatin1String(VolbaNahradit)));
            return;
        }
    }
    // Two cases arrive here: the server has no demo branch, or it has one and its replacement was
    // asked for.
    Over(session.InstalujDemo(ImportDema, vetev), QStringLiteral("Demonstrační datovou větev se nepodařilo nainstalovat."));
    // Stored after the successful installation only, so that a failed one does not mark the branch
    // as belonging to this build.
    session.SetPropertyValueEx(VlastnikKontroly, KontrolaDemaJmeno, kontrola, 0);
    FHlaseni(QStringLiteral("Demonstrační datová větev %1 nainstalována.").arg(vetev));
}

void TDemoInstalace::AktualizujDemo(TKSQLConnection& session, const QString& kontrola)
{
    const QString vetev = QString::fromLatin1(DemoVetev);
    // The administrator's session copies the list of steps from the master branch into the demo
    // branch; they are run from there under another login below.
    Over(NahrajSeznamKroku(session, session.DejJmenoMasterAplikace(), vetev),
        QStringLiteral("Kroky aktualizace se do demonstrační datové větve %1 nepodařilo nahrát.").arg(vetev));
    TKBehKroku beh;
    {
        // The steps run as the branch's top administrator, its first demo
        // user: the server's administrator is no user of the branch.
        TKSQLConnection spravce;
        // PrihlasDemo points FUzivatel at a user of the inner connection. The destructor puts the
        // former one back, on an exception too, and since obnova is declared after spravce it does
        // so before that connection is destroyed.
        const struct TObnova {
            TDemoUzivatel*& Uzivatel;
            TDemoUzivatel* Puvodni;
            ~TObnova() { Uzivatel = Puvodni; }
        } obnova{FUzivatel, FUzivatel};
        PrihlasDemo(spravce, DemoLoginy().first());
        beh = ProvedKrokyUpgrade(spravce);
        spravce.SetConnected(false);
    }
    // Zero means that no step failed. Otherwise VerzePo is the data version the branch stopped at,
    // and the exception leaves the stored check sum unchanged.
    Over(beh.NeuspesnyKrok == 0,
        QStringLiteral("Demonstrační datová větev %1 zůstává ve verzi dat %2, aktualizace se zastavila. %3\n"
                       "Dodanou větví ji nahradí volba %4.")
            .arg(vetev)
            .arg(beh.VerzePo)
            .arg(beh.Chyba, QLatin1String(VolbaNahradit)));
    // Brought to this build's data version, it is this build's demo branch.
    session.SetPropertyValueEx(VlastnikKontroly, KontrolaDemaJmeno, kontrola, 0);
    FHlaseni(QStringLiteral("Demonstrační datová větev %1 aktualizována z verze dat %2 na %3, práce v ní zůstala.")
                 .arg(vetev)
                 .arg(beh.VerzePred)
                 .arg(beh.VerzePo));
}

// The SHA-256 of the .apl file's content, in hexadecimal. Only the content counts: a copy with
// another time stamp gives the same text, and changes in other files of the folder do not show.
QString TDemoInstalace::KontrolaDema() const
{
    QFile soubor(QDir(DejInstalacniAdresar()).filePath(QStringLiteral("ApplLumraDemo/LUMRA_DEMO.apl")));
    Over(soubor.open(QIODevice::ReadOnly),
        QStringLiteral("Soubor demonstrační datové větve %1 nelze přečíst.").arg(soubor.fileName()));
    QCryptographicHash otisk(QCryptographicHash::Sha256);
    otisk.addData(&soubor);
    return QString::fromLatin1(otisk.result().toHex());
}

QStringList TDemoInstalace::DemoLoginy() const
{
    const QStringList loginy =
        DejDemoUzivatele(QDir(DejInstalacniAdresar()).filePath(QStringLiteral("ApplLumraDemo")) + '/');
    // Callers take first() of the list without asking, so it must not be empty. The order matters
    // as well: the first login is the one that runs the upgrade steps and the final start.
    Over(!loginy.isEmpty(), QStringLiteral("Seznam demonstračních uživatelů je prázdný."));
    return loginy;
}

void TDemoInstalace::PrihlasDemo(TKSQLConnection& demo, const QString& login)
{
    // Replaced before the connection opens, so that Over finds the errors of this login. FUzivatel
    // then stays tied to demo; a caller that goes on with another connection has to restore it, as
    // AktualizujDemo does.
    FUzivatel = new TDemoUzivatel(&demo);
    FUzivatel->SetConnection(&demo);
    demo.SetServerName(FJmenoServeru);
    demo.SetUserName(login);
    demo.SetPassword(DejDemoHeslo(0));
    demo.SetApplication(QString::fromLatin1(DemoVetev));
    demo.SetConnected(true);
    Over(demo.Connected(), QStringLiteral("Přihlášení demonstračního uživatele se nezdařilo."));
}

void TDemoInstalace::PrihlasDemoUzivatele()
{
    const QStringList loginy = DemoLoginy();
    TKSQLConnection demo;
    QElapsedTimer start;
    start.start();
    // Both options are set ahead of PrihlasDemo because the connection is opened inside it.
    demo.SetReaderAhead(true);
    demo.SetUdalostiPoStartu(true);
    PrihlasDemo(demo, loginy.first());
    FHlaseni(QStringLiteral("Přihlášen demonstrační uživatel %1 do datové větve %2.")
                 .arg(loginy.first(), QString::fromLatin1(DemoVetev)));
    // Where the password is, never the password: the console may be logged.
    if (!JeDemoHesloNastaveno())
        FHlaseni(QStringLiteral("Heslo demonstračních uživatelů (%1) je uloženo v souboru %2.")
                     .arg(loginy.join(QStringLiteral(", ")), DejSouborDemoHesla()));
    // The models of the user, as the unattended programs start them: the
    // data dictionary with its code lists too.
    TKDatovySlovnik slovnik;
    slovnik.SetConnection(&demo);
    TKGlobInfo globInfo;
    globInfo.SetDatovySlovnik(&slovnik);
    globInfo.SetDatabase(&demo);
    // The data dictionary and globInfo are tied to the connection before this, so the models start
    // with both in place.
    Over(FUzivatel->StartujVsechno(), QStringLiteral("Spuštění modelů uživatele se nezdařilo."));
    FHlaseni(QStringLiteral("Modely uživatele %1 spuštěny.").arg(loginy.first()));
    // The time runs from before the login to the started models; the closing below is not counted.
    FHlaseni(QStringLiteral("Přihlášení a spuštění trvalo %1 ms.").arg(start.elapsed()));
    // The models end while the connection is still open, then it closes, and globInfo lets go of
    // it before the locals are destroyed.
    FUzivatel->Finalizace();
    demo.SetConnected(false);
    globInfo.SetDatabase(nullptr);
}
