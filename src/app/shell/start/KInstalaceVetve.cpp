/*
 * Prepares a server for its first use and creates data branches over a TKSQLConnection, without
 * any window code. ZalozVetev imports the master under the new name, runs the installation
 * procedure inside that branch and then writes its settings; the order matters because the later
 * steps work on the branch the import made. TInstalace holds the session's installation flag
 * meanwhile and restores its application afterwards. A failing step is reported as ExceptLumravia
 * with a Czech introduction. The other functions are the name rules, the conversions of stored
 * settings and the queries that fill the lists.
 */
#include "app/shell/start/KInstalaceVetve.h"

#include "app/shell/start/KAktualizaceVetve.h"
#include "app/shell/start/KVlastniciVlastnosti.h"
#include "kernel/KernelUsers.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TParams.h"

#include <QDateTime>
#include <algorithm>

namespace {

// IdOffset appends these zeros and IdentifikacniCislo strips them, so a different length here
// would make stored offsets unreadable.
const QString Nuly = QStringLiteral("000000000000");
constexpr int MinDelkaNavrh = 6;
constexpr int ExpiraceNavrh = 30;
constexpr int MaxMinDelka = 30;
constexpr int MaxExpirace = 365;
constexpr int MaxCisliceId = 6;
// The application import of a new branch and of a missing master.
constexpr int ImportNoveVetve = 19;

// Plain ASCII ranges instead of QChar::isLetter, which would also let accented letters through.
bool JePovoleny(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-');
}

// The Czech letters with diacritics and their base letters.
QChar BezDiakritiky(QChar c)
{
    // The two strings are matched by position and must keep the same length and order: "Č" stands
    // at index 1 in the first, "C" at index 1 in the second.
    static const QString s = QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž");
    static const QString bez = QStringLiteral("ACDEEINORSTUUYZacdeeinorstuuyz");
    const qsizetype i = s.indexOf(c);
    return i < 0 ? c : bez.at(i);
}

// A stored rule (a whole number within 1..max), else the proposal: 0 is
// the server's "no rule".
int UlozeneCislo(const QString& ulozene, int max, int navrh)
{
    bool ok = false;
    const int cislo = ulozene.trimmed().toInt(&ok);
    // Empty or non-numeric text leaves ok false. A number over the limit also falls back: a stored
    // expiry of "400" days exceeds 365 and gives the proposal, 30.
    return ok && cislo >= 1 && cislo <= max ? cislo : navrh;
}

// Compares as text, so a stored "06" differs from "6" and is rewritten.
void ZapisKdyzSeLisi(TKSQLConnection& session, const QString& jmeno, int hodnota)
{
    const QString nova = QString::number(hodnota);
    if (session.GetPropertyValueEx(SqlServer, jmeno, 0).trimmed() != nova)
        session.SetPropertyValue(SqlServer, jmeno, nova);
}

// The session's installation flag while the object lives: the new branch
// is entered before it has its users, and this client is not recorded in
// the table of running clients. The session goes back to its application.
class TInstalace {
public:
    // The current application is noted here, before the creation steps switch the session
    // elsewhere.
    explicit TInstalace(TKSQLConnection& session) : FSession(session), FPuvodni(session.Application())
    {
        FSession.SetPripravaServeru(true);
    }
    ~TInstalace()
    {
        // An exception must not leave a destructor, least of all while another one is unwinding,
        // since that would end the program. Catching it here also makes sure the flag below is
        // cleared when the switch back fails.
        try {
            FSession.ChangeApplication(FPuvodni);
        } catch (const std::exception&) {
            // The branch's failure or success is what the user is told.
        }
        FSession.SetPripravaServeru(false);
    }
    // A copy would restore the application and clear the flag a second time, possibly in the
    // middle of the work.
    TInstalace(const TInstalace&) = delete;
    TInstalace& operator=(const TInstalace&) = delete;

private:
    TKSQLConnection& FSession;
    QString FPuvodni;
};

// Puts the step's introduction on the first line and the cause's full text below it. Whatever type
// the cause had, the caller receives ExceptLumravia.
[[noreturn]] void Selhani(const QString& uvod, const std::exception& e)
{
    throw ExceptLumravia(uvod + QStringLiteral("\r\n") + DejTextVyjimky(e));
}

// The template check shares the try block, so its failure is reported as a failed import too.
void ImportujMaster(TKSQLConnection& session, const QString& nazev)
{
    try {
        session.KontrolaSablonUzivatelu();
        session.ImportApplEx(DejCestuMaster(), nazev, ImportNoveVetve);
    } catch (const std::exception& e) {
        Selhani(QStringLiteral("Import matriční datové větve _Lumra_Master se nezdařil!"), e);
    }
}

void SpustCistouInstalaci(TKSQLConnection& session, const TNovaVetev& v)
{
    try {
        // The session must be in the new branch before the procedure is named and run. It stays
        // there for ZapisNastaveniVetve.
        session.ChangeApplication(v.Nazev);
        TKSQLQuovaStoredProc& proc = *session.StProcPomocny();
        proc.SetProcName(QString());
        proc.SetProcName(QStringLiteral("Upgra_Cisty_Install"));
        // The table holds pointers to the caller's strings, which live through the loop. The names
        // are looked up by ParamByName and have to match the procedure's parameters.
        const std::pair<const char*, const QString*> parametry[] = {
            {"Prijmeni", &v.Prijmeni}, {"Jmeno", &v.Jmeno}, {"UserName", &v.Login}, {"Skupina", &v.Skupina},
            {"Firma", &v.Firma}, {"ICO", &v.Ico}, {"DIC", &v.Dic}, {"Domena", &v.Domena}, {"Swift", &v.Swift},
            {"CisloUctu", &v.CisloUctu}, {"MenaUctu", &v.MenaUctu}, {"Zeme", &v.Zeme},
            {"SadaZdrojova", &v.SadaZdrojova}};
        for (const auto& [jmeno, hodnota] : parametry)
            proc.ParamByName(QString::fromLatin1(jmeno))->SetAsString(*hodnota);
        proc.Execute();
    } catch (const std::exception& e) {
        Selhani(QStringLiteral("V SQL proceduře UPGRA_CISTY_INSTALL nastala chyba!"), e);
    }
}

// Does not switch the application itself: the session is still in the new branch, where
// SpustCistouInstalaci left it.
void ZapisNastaveniVetve(TKSQLConnection& session, const TNovaVetev& v)
{
    try {
        const QString lumravia = QStringLiteral("LUMRAVIA");
        session.ZapisPromennou(lumravia, QStringLiteral("PRVNI_ANAL"), v.PrvniAnal);
        session.ZapisPromennou(lumravia, QStringLiteral("ZP_URC_DAT_VYSTAV"), v.DatumVystaveni);
        session.ZapisPromennou(QStringLiteral("UCTO"), QStringLiteral("DOKL_VYK_DPH"), v.VykazDph);
        session.ZapisPromennouBool(QStringLiteral("OBDO"), QStringLiteral("VYST_EQ_ZAUCT"), v.VystaveniZauctuje);
        session.ZapisPromennou(lumravia, QStringLiteral("POCET_MIST_MNOZ"), v.PocetMistMnozstvi);
        session.ZapisPromennou(lumravia, QStringLiteral("STRED_DELKA_ID"), v.DelkaStrediska);
        session.ZapisPromennou(lumravia, QStringLiteral("USEK_DELKA_ID"), v.DelkaUseku);
        // The upgrade wizard and the branch's replacement ask for its author.
        if (Set_membership(session.Handle(), v.Login, CATEG_USER, v.Nazev + QStringLiteral(".Author"), CATEG_ROLE,
                true))
            session.RaiseLastError(&session);
        // Comes last, so a branch whose settings failed is not remembered as this computer's last
        // login.
        ZapisPosledniPrihlaseni(session.ServerName(), v.Login, QString());
    } catch (const std::exception& e) {
        Selhani(QStringLiteral("Nepodařilo se zapsat properties do TGLINF!"), e);
    }
}

void OdstranNedokoncenou(TKSQLConnection& session, const QString& nazev)
{
    try {
        // The session leaves the branch first, so that it is not inside the one being deleted.
        session.ChangeApplication(QString());
        session.SmazVetev(nazev);
    } catch (const std::exception&) {
        // The creation's own failure is the message; the branch stays.
    }
}

} // namespace

// ---- the branch name

bool ZacinaCislici(const QString& nazev)
{
    // An empty name gives false; it has no first character to test.
    return !nazev.isEmpty() && nazev.at(0) >= QLatin1Char('0') && nazev.at(0) <= QLatin1Char('9');
}

bool MaNepovoleneZnaky(const QString& nazev)
{
    // An empty name passes, as all_of is true for an empty range, so emptiness needs a check of
    // its own.
    return !std::all_of(nazev.cbegin(), nazev.cend(), JePovoleny);
}

// Works character by character and keeps the length: "Účto 2024" becomes "Ucto_2024". A leading
// digit stays, so ZacinaCislici still has to be asked afterwards.
QString OpravNazevVetve(const QString& nazev)
{
    QString vysledek;
    for (const QChar c : nazev) {
        const QChar zaklad = BezDiakritiky(c);
        vysledek.append(JePovoleny(zaklad) ? zaklad : QLatin1Char('_'));
    }
    return vysledek;
}

bool JeRezervovanyNazev(const QString& nazev)
{
    // Spaces around the name and letter case do not matter: " lumra_demo " is reserved as well.
    return nazev.trimmed().compare(NazevDemoVetve, Qt::CaseInsensitive) == 0;
}

QString SqlExistenceVetve()
{
    return QStringLiteral("SET :Result = EXISTS (SELECT OBJ_NAME FROM OBJTAB WHERE CATEGORY = Chr(CATEG_APPL) AND "
                          "Upper(OBJ_NAME) = :<Jmeno)");
}

bool JeNazevVetveObsazeny(TKSQLConnection& session, const QString& nazev)
{
    // The query compares Upper(OBJ_NAME), so the bound name has to be upper-cased too or a
    // lower-case one would not be found.
    return session.DejSQLBool(SqlExistenceVetve(), false, {SQLArgText(QStringLiteral("Jmeno"), nazev.toUpper())});
}

// ---- the server section

QChar KlicZmenyObdobi(const QString& ulozeny)
{
    const QString klic = ulozeny.trimmed().toUpper();
    // " n " gives N, while an empty or longer text gives D.
    return klic == QLatin1String("P") || klic == QLatin1String("N") ? klic.at(0) : QLatin1Char('D');
}

QString IdentifikacniCislo(const QString& idOffset)
{
    const QString offset = idOffset.trimmed();
    // The text must be longer than the zeros themselves: "42000000000000" gives "42", but twelve
    // zeros alone give an empty number.
    return offset.size() > Nuly.size() && offset.endsWith(Nuly) ? offset.chopped(Nuly.size()) : QString();
}

QString IdOffset(const QString& identifikacniCislo)
{
    const QString cislo = identifikacniCislo.trimmed();
    const bool cislice = !cislo.isEmpty() && std::all_of(cislo.cbegin(), cislo.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    // Testing the characters first rules out signs and inner spaces, and the six-digit limit keeps
    // the value well within int, so toInt cannot fail here. Leading zeros count towards the limit:
    // "0000042" is refused.
    if (!cislice || cislo.size() > MaxCisliceId || cislo.toInt() == 0)
        throw ExceptLumravia(QStringLiteral("Identifikační číslo musí být kladné celé číslo nejvýše o %1 číslicích.")
                                 .arg(MaxCisliceId));
    // Going through the number drops leading zeros: "000042" is stored as "42000000000000".
    return QString::number(cislo.toInt()) + Nuly;
}

int ZobrazenaMinDelkaHesla(const QString& ulozena)
{
    return UlozeneCislo(ulozena, MaxMinDelka, MinDelkaNavrh);
}

int ZobrazenaExpiraceHesla(const QString& ulozena)
{
    return UlozeneCislo(ulozena, MaxExpirace, ExpiraceNavrh);
}

void InicializujServer(TKSQLConnection& session, const TNastaveniServeru& n)
{
    // Checked first: a wrong number writes nothing.
    const QString offset = n.Vlastnosti ? IdOffset(n.IdentifikacniCislo) : QString();
    // Runs whether or not the properties are to be written, and before any of them.
    session.PripravServer();
    if (n.Vlastnosti) {
        session.SetPropertyValue(Lumravia, QStringLiteral("Id_Offset"), offset);
        session.SetPropertyValue(Lumravia, QStringLiteral("EnableChangePeriod"), QString(n.ZmenaObdobi));
        ZapisKdyzSeLisi(session, QStringLiteral("PasswordExpiration"), n.ExpiraceHesla);
        ZapisKdyzSeLisi(session, QStringLiteral("MinPasswordLen"), n.MinDelkaHesla);
        session.SetPropertyValue(SqlServer, QStringLiteral("NonblockingBackups"), QStringLiteral("0"));
    }
    // Independent of Vlastnosti: the computer's name can be written without the other properties.
    if (n.JenTentoPocitac)
        session.SetPropertyValue(Lumravia, QStringLiteral("CompNameImportMaster"), n.JmenoPocitace);
}

// ---- lists of the master branch

QString SqlSadPreferenci()
{
    // This and the four queries below return the key first and the shown text second, because
    // NactiSeznam reads the columns by position.
    return QStringLiteral("SELECT KLIC_CISOB, NAZEV_CISOB FROM _LUMRA_MASTER.TCISOB WHERE KOD_SMCIS_CISOB = \"PREST\" "
                          "AND KLIC_CISOB <> \"ST99\" ORDER BY KLIC_CISOB");
}

QString SqlDruhuVykazuDph()
{
    return QStringLiteral("SELECT KLIC_CISOB, NAZEV_CISOB FROM _LUMRA_MASTER.TCISOB WHERE KOD_SMCIS_CISOB = "
                          "\"DOKL_VYK_DPH\" ORDER BY KLIC_CISOB");
}

QString SqlMen()
{
    return QStringLiteral("SELECT KLIC_CISOB, NAZEV_CISOB FROM _LUMRA_MASTER.TCISOB WHERE KOD_SMCIS_CISOB = \"MENA\" "
                          "ORDER BY NAZEV_CISOB");
}

QString SqlZemi()
{
    return QStringLiteral("SELECT ZEME_STATY, NAZEV_STATY FROM _LUMRA_MASTER.TSTATY ORDER BY NAZEV_STATY");
}

QString SqlBankZeme()
{
    // Needs a country: NactiSeznam binds :<Zeme when its argument is not empty.
    return QStringLiteral("SELECT SWIFT_BANKY, NAZEV_BANKY FROM _LUMRA_MASTER.TBANKY WHERE ZEME_BANKY = :<Zeme "
                          "ORDER BY NAZEV_BANKY");
}

QString SqlLoginu()
{
    // Has a single column, so it is read by NactiLoginy and not by NactiSeznam, which takes two.
    return QStringLiteral("SELECT LOGNAME FROM USERTAB WHERE CATEGORY = Chr(CATEG_USER) ORDER BY LOGNAME");
}

TPolozkySeznamu NactiSeznam(TKSQLConnection& session, const QString& sql, const QString& zeme)
{
    TPolozkySeznamu polozky;
    // The argument is left out for an empty country, since the other list queries have no such
    // parameter to bind.
    const TKSQLArgs argumenty = zeme.isEmpty() ? TKSQLArgs{} : TKSQLArgs{SQLArgText(QStringLiteral("Zeme"), zeme)};
    TKCteni cteni(&session, sql, argumenty);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        polozky.emplace_back(data.Fields()[0]->AsString().trimmed(), data.Fields()[1]->AsString().trimmed());
    return polozky;
}

QStringList NabizeneLoginy(const QStringList& loginy)
{
    QStringList nabizene;
    for (const QString& login : loginy) {
        // Trimming and upper-casing come before the tests, so " ut_test" is left out as well.
        const QString velky = login.trimmed().toUpper();
        if (!velky.isEmpty() && velky != QLatin1String("ANONYMOUS") && !velky.startsWith(QLatin1String("UT_"))
            && !velky.startsWith(QLatin1Char('_')))
            nabizene.append(velky);
    }
    nabizene.sort();
    // Logins that differed in letter case are equal by now: "novak" and "Novak" leave one "NOVAK".
    nabizene.removeDuplicates();
    return nabizene;
}

QStringList NactiLoginy(TKSQLConnection& session)
{
    QStringList loginy;
    TKCteni cteni(&session, SqlLoginu());
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        loginy.append(data.Fields()[0]->AsString());
    return NabizeneLoginy(loginy);
}

// ---- the new branch

bool ExistujeLogin(TKSQLConnection& session, const QString& login)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT * FROM USERTAB WHERE CATEGORY = "
                                             "Chr(CATEG_USER) AND Upper(LOGNAME) = :<Login)"),
        false, {SQLArgText(QStringLiteral("Login"), login.trimmed().toUpper())});
}

void ZalozLogin(TKSQLConnection& session, const TNovaVetev& v, const QString& heslo)
{
    // A missing or unreadable value converts to 0 and so counts as no expiry.
    const int dni = session.GetPropertyValueEx(SqlServer, QStringLiteral("PasswordExpiration"), 0).trimmed().toInt();
    // "Jan" and "Novák" give the initials "JN"; an empty name simply adds nothing.
    const QString inicialy = v.Jmeno.left(1) + v.Prijmeni.left(1);
    session.CreateUser(v.Login, v.Jmeno, inicialy.toUpper(), v.Prijmeni, QString(), nullptr, QString());
    // With 30 the password is valid for thirty days from now; with 0 an invalid QDateTime is
    // passed, standing for no expiry.
    const QDateTime platnost = dni > 0 ? QDateTime::currentDateTime().addDays(dni) : QDateTime();
    // The user has to exist before a password can be set, hence the order. A nonzero result is
    // raised as the session's last error.
    if (cd_Set_password(session.Handle(), v.Login, heslo, platnost))
        session.RaiseLastError(&session);
}

void ZalozVetev(TKSQLConnection& session, const TNovaVetev& vetev)
{
    // Declared outside the try block, so the flag is still set while a half-made branch is being
    // removed, and the application is restored after that.
    const TInstalace instalace(session);
    // Stands outside the try block: when the import itself fails, no branch is deleted.
    ImportujMaster(session, vetev.Nazev);
    try {
        SpustCistouInstalaci(session, vetev);
        ZapisNastaveniVetve(session, vetev);
    } catch (const std::exception&) {
        // A half-made branch would only block the next try of the same name.
        OdstranNedokoncenou(session, vetev.Nazev);
        // Passes on the original exception; OdstranNedokoncenou lets none of its own standard
        // exceptions out to replace it.
        throw;
    }
}

// ---- the first entry into a server

bool MaPravaInicializace(TKSQLConnection& session)
{
    return session.AmISecurityAdmin() && session.AmIDbAdmin() && session.AmIConfigAdmin();
}

// The three roles listed are the ones MaPravaInicializace tests, so a change to either has to be
// made in both.
QString TextChybejicichPravInicializace(const QString& login)
{
    return QStringList{QStringLiteral("Jakožto uživatel ") + login
                           + QStringLiteral(" nemáte dostatečná práva pro založení nové datové větve."),
        QStringLiteral("Je potřeba, abyste byl(a):"),
        QStringLiteral("Security_Admin - pro založení uživatele a přidělování práv"),
        QStringLiteral("Db_Admin - pro zápis Lumravianích properties do __PropTab"),
        QStringLiteral("Config_Admin - pro změnu nastavení SQL serveru (\"@SQLSERVER\" properties v __PropTab)")}
        .join(QStringLiteral("\r\n"));
}

QString TextChybejicihoMastera(const QString& server, const QString& soubor)
{
    // The empty strings become blank lines when joined, and the path of the file gets a line to
    // itself.
    return QStringList{QStringLiteral("První vstup do databáze \"") + server
                           + QStringLiteral("\" - Lumravia provede inicializaci databáze."),
        QString(), QStringLiteral("Nelze provést inicializaci databáze, soubor"), soubor,
        QStringLiteral("nebyl nalezen."), QString(),
        QStringLiteral("Lumravia je pravděpodobně nainstalována pouze ve verzi \"Uživatelská stanice\"."),
        QStringLiteral("K inicializaci databáze je potřeba nainstalovat alespoň verzi \"Uživatelská"),
        QStringLiteral("stanice - administrátor\".")}
        .join(QStringLiteral("\r\n"));
}
