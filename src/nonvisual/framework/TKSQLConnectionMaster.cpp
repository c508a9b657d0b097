// The master and demonstration data branches: whether the shipped master
// must be imported again, its import, the demo branch's installation and
// the preparation of a server for the system.

#include "nonvisual/framework/TKSQLConnection.h"

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelLocks.h"
#include "kernel/KernelObjects.h"
#include "kernel/KernelUsers.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KDemoNastaveni.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace {

// Every use of this name goes through JeMaster, MaAplikace or plain concatenation, so the spelling
// here also prefixes the role name "_LUMRA_MASTER.Author" that ImportujMaster reads and grants.
const QString MasterVetev = QStringLiteral("_LUMRA_MASTER");
// TextKontroly writes with this format and JinyMaster parses with it. If it changes, checks
// already stored on servers no longer parse, and JinyMaster then reports another master for each
// of them.
const QString FormatKontroly = QStringLiteral("d.M.yyyy hh:mm:ss");
const QString Upgrady = QStringLiteral("TUPGRA.TDT");
constexpr int PosunLetnihoCasu = 3600;

// Application names are compared as the server compares them.
bool JeMaster(const QString& jmeno)
{
    return jmeno.compare(MasterVetev, Qt::CaseInsensitive) == 0;
}

// The trailing slash is part of the result, because callers append a bare file name to it.
QString MasterAdresar(const QString& instalace)
{
    return QDir(instalace).filePath(QStringLiteral("ApplLumraMaster")) + QLatin1Char('/');
}

QString DemoAdresar(const QString& instalace)
{
    return QDir(instalace).filePath(QStringLiteral("ApplLumraDemo")) + QLatin1Char('/');
}

// A file's modification time to whole seconds, as the check stores it.
QDateTime CasSouboru(const QFileInfo& soubor)
{
    QDateTime cas = soubor.lastModified();
    cas.setTime(QTime(cas.time().hour(), cas.time().minute(), cas.time().second()));
    return cas;
}

// Builds the text kept in the ApplMasterCheck property. A file of 5 March 2024 07:08:09 and size
// 1200 gives "5.3.2024 07:08:09#1200", which JinyMaster splits again at the first '#'.
QString TextKontroly(const QDateTime& cas, qint64 velikost)
{
    return cas.toString(FormatKontroly) + QLatin1Char('#') + QString::number(velikost);
}

// Whether the stored check names another master than the file's.
bool JinyMaster(const QString& ulozena, const QDateTime& casSouboru, qint64 velikost)
{
    const QString datum = ulozena.section(QLatin1Char('#'), 0, 0);
    bool ok = false;
    const qint64 ulozenaVelikost = ulozena.section(QLatin1Char('#'), 1).toLongLong(&ok);
    const QDateTime ulozenyCas = QDateTime::fromString(datum, FormatKontroly);
    // A check that cannot be parsed, in its date or in its size, counts as another master, so a
    // damaged value leads to a new import and not to an old master being kept.
    if (!ok || !ulozenyCas.isValid())
        return true;
    // With equal sizes only a later file counts. Stored 10:00:00 against a file of 10:30:00 gives
    // true, against 11:00:00 false because the gap is exactly 3600 seconds, and against 09:00:00
    // false because the file is older. A different size gives true whatever the times are.
    const qint64 rozdil = std::llabs(ulozenyCas.secsTo(casSouboru));
    // Exactly one hour apart is a daylight-saving shift, not a new master.
    return ulozenaVelikost != velikost || (ulozenyCas < casSouboru && rozdil != PosunLetnihoCasu);
}

// The whole file, or an empty array when it cannot be read.
QByteArray PrectiSoubor(const QString& cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    return soubor.readAll();
}

} // namespace

// The applications as the catalogue's OBJTAB lists them, the name compared
// without regard to case by lower(): OBJTAB's case-insensitive collation
// costs a new server process several milliseconds to load at its first
// comparison, and the start's switches ask here before anything else does.
bool TKSQLConnection::MaAplikace(const QString& jmeno)
{
    // The join with pg_namespace makes an application count only when its schema really exists in
    // the database too; a row left in applications alone is not enough. The default false is the
    // answer when the server gives none.
    return DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT * FROM _lumra_sys.applications a JOIN "
                                     "pg_catalog.pg_namespace n ON n.nspname = a.schema_name WHERE "
                                     "lower(CAST(a.schema_name AS Char(128))) = lower(:<Jmeno))"),
        false, {SQLArgText(QStringLiteral("Jmeno"), jmeno)});
}

bool TKSQLConnection::ExistujeMaster()
{
    return MaAplikace(MasterVetev);
}

// Returns true when the shipped master should be imported: the server has no master branch, or its
// stored check differs from the files on disk. The time comes from the .apl file but the size from
// TUPGRA.TDT, and ImportujMaster must store the same pair. A missing file, a missing connection or
// an exception answers false, and any message in zprava is also reported through ChybaSeznamu.
bool TKSQLConnection::KontrolaMasterAplikace(QString& zprava, TDateTime& casMastera, int& velikost, QString& kontrola)
{
    zprava.clear();
    casMastera = 0;
    velikost = 0;
    bool vysledek = false;
    try {
        const QString instalace = DejInstalacniAdresar();
        const QString jmeno = DejJmenoMasterAplikace();
        const QFileInfo master(MasterAdresar(instalace) + jmeno + QStringLiteral(".apl"));
        const QFileInfo upgrady(MasterAdresar(instalace) + Upgrady);
        // The order of the tests picks the message: without an installation directory both file
        // tests would fail too, and the user would be told about a missing file when the setting
        // is what is absent.
        if (instalace.isEmpty()) {
            zprava = QStringLiteral("Není nadefinováno prostředí, v registrech chybí údaj o instalačním adresáři "
                                    "Lumravie");
        } else if (!master.isFile()) {
            zprava = QStringLiteral("Nenalezen soubor \\ApplLumraMaster\\") + jmeno
                     + QStringLiteral(".APL v instalačním adresáři Lumravie");
        } else if (!upgrady.isFile()) {
            // The master's time is passed out even though the check cannot be completed; velikost
            // stays 0 here.
            casMastera = FromQDateTime(CasSouboru(master));
            zprava = QStringLiteral("Nenalezen soubor \\ApplLumraMaster\\TUPGRA.TDT v instalačním adresáři Lumravie");
        } else {
            casMastera = FromQDateTime(CasSouboru(master));
            velikost = static_cast<int>(upgrady.size());
            if (Connected()) {
                if (!ExistujeMaster()) {
                    // With no master branch there is nothing to compare, so the marker "Err" is
                    // handed to the caller and an import is asked for. It is not written to the
                    // server.
                    kontrola = QStringLiteral("Err");
                    vysledek = true;
                } else {
                    kontrola = GetPropertyValueEx(QStringLiteral("@LUMRAVIA"), QStringLiteral("ApplMasterCheck"), 0);
                    // A master without a stored check is taken as the current one: the check is
                    // written from the files on disk and the answer stays false, so comparison
                    // starts with the next call.
                    if (kontrola.isEmpty())
                        ZapisApplMasterCheck(velikost, casMastera);
                    else
                        vysledek = JinyMaster(kontrola, CasSouboru(master), velikost);
                }
            }
        }
    } catch (const std::exception& e) {
        zprava = DejTextVyjimky(e);
        vysledek = false;
    }
    if (!zprava.isEmpty())
        ChybaSeznamu(zprava, kve_Stredni);
    return vysledek;
}

// Exceptions become false and nothing is reported. Both callers in these methods ignore the
// result, so a check that could not be written does not spoil an import that has succeeded.
bool TKSQLConnection::ZapisApplMasterCheck(int velikost, TDateTime cas)
{
    try {
        SetPropertyValueEx(QStringLiteral("@LUMRAVIA"), QStringLiteral("ApplMasterCheck"),
            TextKontroly(ToQDateTime(cas), velikost), 0);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Dropping a branch that other sessions still use waits only as long as the
// login's lock wait; then the administrator learns who holds its tables and
// may end those sessions, after which it is dropped once more. Unattended,
// nothing is ended and the error names them.
void TKSQLConnection::SmazVetev(const QString& vetev)
{
    // An identifier cannot be bound as an argument, so the name is quoted into the text. IF EXISTS
    // lets the first installation pass through here with no branch to drop.
    const QString prikaz = QStringLiteral("DROP IF EXISTS SCHEMA ") + QuotedSQLIdent(vetev);
    try {
        SQLExecute(prikaz);
        return;
    } catch (const ESQLQuovaException& e) {
        // Only a lock held by somebody else can be cured by ending sessions; every other server
        // error goes straight to the caller.
        if (e.ErrorNum() != KSE_RECORD_LOCKED)
            throw;
    }
    std::vector<TLockHolder> drzitele;
    if (cd_Schema_lock_holders(Handle(), vetev, drzitele))
        RaiseLastError(this);
    // The holders may have finished between the failed drop and this query. With nobody to name
    // there is nothing to ask the administrator, so the failure is raised as a plain timeout.
    if (drzitele.empty())
        throw ExceptLumravia(QStringLiteral("Datovou větev %1 se nepodařilo odstranit: na její tabulky se čekalo příliš "
                                            "dlouho.").arg(vetev));
    QString popis;
    const QString uvod =
        QStringLiteral("Datovou větev %1 nelze odstranit, dokud její tabulky drží tato spojení:").arg(vetev);
    if (!UkonciBlokujici(uvod, drzitele, popis))
        throw ExceptLumravia(popis);
    // This second attempt stands outside the try, so if a new session has locked the tables
    // meanwhile, the error reaches the caller and the question is not asked again.
    SQLExecute(prikaz);
}

// Asks whether the listed sessions may be ended and ends them. False means the user refused; a
// failure to end them is raised as an exception.
bool TKSQLConnection::UkonciBlokujici(const QString& uvod, const std::vector<TLockHolder>& drzitele, QString& popis)
{
    QStringList radky{uvod};
    std::vector<int> procesy;
    for (const TLockHolder& drzitel : drzitele) {
        radky << QStringLiteral("  ") + drzitel.Description();
        procesy.push_back(drzitel.Pid);
    }
    // The description is complete before the question is put, since SmazVetev uses it as the text
    // of its exception when the answer is no. The question itself is added only to the dialog's
    // text.
    popis = radky.join(QStringLiteral("\r\n"));
    // Any answer other than mrYes, a closed dialog included, leaves the sessions running.
    if (TAppContext::Current().UserInteraction().MessageDlg(popis + QStringLiteral("\r\n\r\nUkončit je a pokračovat?"),
            TMsgDlgType::mtConfirmation, mbYes | mbNo, mbNo)
        != mrYes)
        return false;
    if (cd_End_sessions(Handle(), procesy))
        RaiseLastError(this);
    return true;
}

// Replaces the master branch by the shipped file and carries its authors over. Exceptions are
// reported and turned into false; the steps are not undone, so a failure after SmazVetev leaves
// the server without the old branch.
bool TKSQLConnection::ImportujMaster(int parametrImportu, bool sablonyUzivatelu)
{
    const QString instalace = DejInstalacniAdresar();
    const QString soubor = MasterAdresar(instalace) + DejJmenoMasterAplikace() + QStringLiteral(".apl");
    try {
        // The branch in place stays until its successor has been read.
        if (instalace.isEmpty() || PrectiSoubor(soubor).isEmpty()) {
            ChybaSeznamu(QStringLiteral("Nepodařilo se naimportovat matriční datovou větev _Lumra_Master\r\nSoubor ")
                             + QDir::toNativeSeparators(soubor) + QStringLiteral(" nebyl nalezen."),
                kve_Velka);
            return false;
        }
        // The Author role belongs to the branch that is about to be dropped, so its members must
        // be gathered before SmazVetev and granted the role again after the import has brought it
        // back.
        QStringList autori;
        if (ExistujeMaster()) {
            for (const QString& login : DejLoginy()) {
                bool clen = false;
                if (Get_membership(Handle(), login, CATEG_USER, MasterVetev + QStringLiteral(".Author"), CATEG_ROLE,
                        clen))
                    RaiseLastError(this);
                if (clen)
                    autori.append(login);
            }
        }
        SmazVetev(MasterVetev);
        ImportApplEx(soubor, MasterVetev, parametrImportu);
        // This has to follow the import, because its query reads tables of the new master branch.
        if (sablonyUzivatelu)
            KontrolaSablonUzivatelu();
        for (const QString& autor : autori)
            if (Set_membership(Handle(), autor, CATEG_USER, MasterVetev + QStringLiteral(".Author"), CATEG_ROLE, true))
                RaiseLastError(this);
        // The check is written last, so an import that fails on the way does not record the new
        // file as installed.
        const QFileInfo master(soubor);
        const QFileInfo upgrady(MasterAdresar(instalace) + Upgrady);
        if (master.isFile() && upgrady.isFile())
            ZapisApplMasterCheck(static_cast<int>(upgrady.size()), FromQDateTime(CasSouboru(master)));
        return true;
    } catch (const std::exception& e) {
        ChybaSeznamu(QStringLiteral("Nepodařilo se naimportovat matriční datovou větev _Lumra_Master\r\n")
                         + DejTextVyjimky(e),
            kve_Velka);
        return false;
    }
}

// Takes the first column of each row. The list is complete before it is returned, so callers can
// run further SQL for each login without an open reading underneath.
QStringList TKSQLConnection::DejLoginy(const QString& dotaz)
{
    QStringList loginy;
    TKCteni cteni(*QuePomocny(), dotaz);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        loginy.append(data.Fields()[0]->AsString());
    return loginy;
}

QStringList TKSQLConnection::DejLoginy()
{
    // Only the platform's own users (with an identifier) hold its roles.
    return DejLoginy(
        QStringLiteral("SELECT LOGNAME FROM USERTAB WHERE CATEGORY = Chr(CATEG_USER) AND USR_UUID IS NOT NULL"));
}

void TKSQLConnection::KontrolaSablonUzivatelu()
{
    // Template users are recognised only; importing them is left to the
    // administrator, as the shipped master carries no user files yet.
    const QString adresar = MasterAdresar(DejInstalacniAdresar());
    const QStringList chybejici = DejLoginy(QStringLiteral(
        "SELECT WBLOGNM_UZIVA FROM _LUMRA_MASTER.TUZIVA, _LUMRA_MASTER.TOBJCT WHERE ID_UZIVA = ID_OBJCT AND "
        "SABLONA_OBJCT AND NOT EXISTS (SELECT * FROM USERTAB WHERE LOGNAME=WBLOGNM_UZIVA)"));
    for (const QString& login : chybejici)
        PrectiSoubor(adresar + login + QStringLiteral(".USR"));
}

// Sorts the logins into cases: an existing user with a password is skipped, an existing one
// without gets only the password, a new one is imported from his file and then given it, and a new
// one whose file is missing or empty is left out without an error.
void TKSQLConnection::VytvorDemoUzivatele(const QString& demoAdresar, const QStringList& loginy)
{
    const int minDelka = GetPropertyValue(QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen")).toInt();
    QString heslo;
    for (const QString& login : loginy) {
        // A demo user who already exists keeps everything, password included;
        // one that a run ended before giving it a password (nobody could log
        // in as him) gets the demo password now.
        const TKSQLArgs argumenty{SQLArgText(QStringLiteral("Login"), login)};
        const bool existuje = DejSQLBool(
            QStringLiteral("SET :Result = EXISTS (SELECT * FROM UserTab WHERE LogName = :<Login)"), false, argumenty);
        // The role is looked up in lower case, while UserTab is searched with the login as it was
        // given.
        if (existuje
            && !DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT * FROM pg_catalog.pg_authid "
                                          "WHERE rolname = Lower(:<Login) AND rolpassword IS NULL)"),
                false, argumenty))
            continue;
        const QByteArray data = existuje
            ? QByteArray()
            : PrectiSoubor(demoAdresar + QStringLiteral("Users/") + login + QStringLiteral(".USR"));
        if (!existuje && data.isEmpty())
            continue;
        // The password is obtained only when the first user needs it and then shared by all users
        // handled in this run.
        if (heslo.isEmpty())
            heslo = DejDemoHeslo(minDelka);
        if (!existuje && cd_Import_user(Handle(), data))
            RaiseLastError(this);
        // A new user must already be imported here, since the password is set on an existing
        // login.
        SetPassword(login, heslo);
    }
}

// Installs the demo branch under the given name, replacing one of that name. Everything that can
// be verified beforehand, namely the name, the user list and the users themselves, comes before
// SmazVetev, so a failure there leaves the present branch in place.
bool TKSQLConnection::InstalujDemo(int parametrImportu, const QString& jmenoVetve)
{
    try {
        // The master's name is refused in any letter case, because SmazVetev below would otherwise
        // drop the master branch.
        if (jmenoVetve.trimmed().isEmpty() || JeMaster(jmenoVetve))
            throw ExceptLumravia(QStringLiteral("Neplatný název demonstrační datové větve."));
        const QString demo = DemoAdresar(DejInstalacniAdresar());
        const QStringList loginy = DejDemoUzivatele(demo);
        if (loginy.isEmpty())
            throw ExceptLumravia(QStringLiteral("Seznam demonstračních uživatelů je prázdný."));
        VytvorDemoUzivatele(demo, loginy);
        SmazVetev(jmenoVetve);
        ImportApplEx(demo + QStringLiteral("LUMRA_DEMO.apl"), jmenoVetve, parametrImportu);
        // The import is confirmed by asking the server for the branch, so that a missing one is
        // reported as such and not as a failed grant of its role.
        if (!MaAplikace(jmenoVetve))
            throw ExceptLumravia(QStringLiteral("Datová větev %1 po importu na serveru není.").arg(jmenoVetve));
        // The first user in the list becomes the branch's author and is also stored as the last
        // login for this server. The order of the demo user list therefore matters.
        if (Set_membership(Handle(), loginy.first(), CATEG_USER, jmenoVetve + QStringLiteral(".Author"), CATEG_ROLE,
                true))
            RaiseLastError(this);
        ZapisPosledniPrihlaseni(ServerName(), loginy.first(), QString());
        return true;
    } catch (const std::exception& e) {
        ChybaSeznamu(QStringLiteral("Chyba při instalaci demonstrační datové větve ") + jmenoVetve
                         + QStringLiteral(":\r\n") + DejTextVyjimky(e),
            kve_Stredni);
        return false;
    }
}

void TKSQLConnection::PripravServer()
{
    // The destructor clears the preparation flag on every way out, so an exception from one of the
    // SQL calls below cannot leave the session in preparation mode.
    struct TPriprava {
        TKSQLConnection* Session;
        ~TPriprava() { Session->SetPripravaServeru(false); }
    } priprava{this};
    SetPripravaServeru(true);
    VytvorGenerator();
    // The same number goes into this call and into the DefaultSQLOptions property below; changing
    // one alone would make the two differ.
    ProvedSQL(QStringLiteral("Call SET_SQL_OPTION(131071, 85679)"));
    SetPropertyValue(QStringLiteral("@SQLSERVER"), QStringLiteral("DefaultSQLOptions"), QStringLiteral("85679"));
    SetPropertyValue(QStringLiteral("@SQLSERVER"), QStringLiteral("NonblockingBackups"), QStringLiteral("0"));
    // The ID range of the server's objects, which the client's start checks:
    // the lowest range a server of a firm may have, unless one is set.
    if (GetPropertyValueEx(QStringLiteral("@LUMRAVIA"), QStringLiteral("Id_Offset"), 0).isEmpty())
        SetPropertyValue(QStringLiteral("@LUMRAVIA"), QStringLiteral("Id_Offset"), QStringLiteral("1000000000000"));
    // Each string is a complete argument list pasted into the call, so its commas and padding are
    // part of the SQL.
    for (const char* stopa : {"TRACE_BCK_OBJ_ERROR,null,null,null,3", "TRACE_IMPL_ROLLBACK,null,null,null,3",
             "TRACE_LOGIN        ,null,null,null,2", "TRACE_USER_ERROR   ,null,null,null,3"})
        ProvedSQL(QStringLiteral("Call _SQP_TRACE(%1)").arg(QLatin1String(stopa)));
}

// Creates the ID sequence in _SysExt, adding that application first when it is absent. Both steps
// can be repeated. A failure is reported but not raised, so PripravServer carries on with its
// remaining settings.
void TKSQLConnection::VytvorGenerator()
{
    const QString puvodni = Application();
    try {
        if (!MaAplikace(QStringLiteral("_SysExt"))) {
            tobjnum cislo = NOOBJECT;
            if (cd_Insert_object(Handle(), QStringLiteral("_SysExt"), CATEG_APPL, cislo))
                RaiseLastError(this);
        }
        // The sequence is created by its bare name, so the session has to be switched to _SysExt
        // first.
        ChangeApplication(QStringLiteral("_SysExt"));
        ProvedSQL(QStringLiteral("CREATE IF NOT EXISTS SEQUENCE GENERATOR_LUMRA_ID   START WITH 1000 INCREMENT BY  1 "
                                 "  NOMAXVALUE  NOMINVALUE  CACHE 20  NOCYCLE  ORDER"));
    } catch (const std::exception& e) {
        ChybaSeznamu(QStringLiteral("Nepodařilo se vytvořit sekvenci _SysExt.Generator_Lumra_ID\r\n")
                         + DejTextVyjimky(e),
            kve_Velka);
    }
    // Standing after the try block, this returns the session to its former application after a
    // failure as well.
    if (Application() != puvodni)
        ChangeApplication(puvodni);
}

// Compares the highest upgrade ID in the master with the last one recorded in the branch. With 120
// in the master and "115" in the branch the answer is true, with "120" false. A branch that has no
// LAST_UPGRA row counts as 0. An exception is reported and answers false.
bool TKSQLConnection::PotrebujeUpgrade(const QString& jmenoVetve)
{
    try {
        // ExistujeMaster stands last because it asks the server, and the conditions before it
        // spare that query. The master is never compared with itself.
        if (!Connected() || jmenoVetve.isEmpty() || JeMasterServer() || JeMaster(jmenoVetve) || !ExistujeMaster())
            return false;
        const QString vetev = QuotedSQLIdent(jmenoVetve);
        return DejSQLBool(QStringLiteral("SET :Result = (SELECT Max(ID_UPGRA) FROM _LUMRA_MASTER.TUPGRA) > "
                                         "Coalesce((SELECT Cast(HODNOTA_GLINF AS INTEGER) FROM ")
                              + vetev
                              + QStringLiteral(".TGLINF WHERE SEKCE_GLINF = \"LUMRAVIA\" AND PROMENNA_GLINF = "
                                               "\"LAST_UPGRA\"), 0)"),
            false);
    } catch (const std::exception& e) {
        ChybaSeznamu(DejTextVyjimky(e), kve_Stredni);
        return false;
    }
}
