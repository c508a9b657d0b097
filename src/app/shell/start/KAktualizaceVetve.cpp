/*
 * Puts the questions and commands of a branch upgrade to the server, as SQL text or routine calls
 * over the caller's session. Nothing is remembered here between calls: the progress and versions
 * live in TGLINF, the steps and their results in TUPGRA, so another run can pick up from them. The
 * guards only answer and leave acting on the answer to the caller. DokonciAktualizaci likewise
 * does not ask JeAktualizaceHotova itself, so the caller has to do that first. Server errors
 * mostly pass through as exceptions; the error report, the message record and the log reading
 * catch theirs.
 */
#include "app/shell/start/KAktualizaceVetve.h"

#include "app/shell/start/KVlastniciVlastnosti.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/Kernel.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KKrokyUpgrade.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QDir>

namespace {


// An empty schema leaves TGLINF unqualified, which reads the session's own branch. A schema name
// is quoted into the text because a bound parameter cannot stand for an identifier.
QString SqlPromenne(const QString& schema)
{
    return QStringLiteral("SET :Result = (SELECT HODNOTA_GLINF FROM %1TGLINF WHERE PROMENNA_GLINF = 'LAST_UPGRA' "
                          "AND SEKCE_GLINF = 'LUMRAVIA')")
        .arg(schema.isEmpty() ? QString() : QuotedSQLIdent(schema) + QLatin1Char('.'));
}

// The exception variables the report lists, with their padded labels.
struct TPromennaVyjimky {
    // Becomes part of the statement text in ZpravaChybyKroku, so it has to be a fixed server
    // variable name.
    const char* Jmeno;
    const char* Popis;
};
// The order here is the order in the report. Each label is padded to one width so that the colons
// line up, also with the "Chybový text" line that ZpravaChybyKroku adds.
constexpr TPromennaVyjimky PromenneVyjimky[] = {
    {"Excpt_Subsystem", "Show_except - Excpt_Subsystem : "}, {"Excpt_Code", "Show_except - Excpt_Code      : "},
    {"Excpt_Routine", "Show_except - Excpt_Routine   : "},   {"Excpt_Message", "Show_except - Excpt_Message   : "},
    {"Excpt_IdObjct", "Show_except - Excpt_IdObjct   : "},   {"Excpt_Value", "Show_except - Excpt_Value     : "},
};

// Every branch's mail program takes the messages out of the server's one
// table, as its branch's owner; a table made before it could do so gets the
// right from the next upgrade of whoever made it, and from nobody else.
void PovolOdberZprav(TKSQLConnection& session)
{
    try {
        // A refused grant is swallowed right here; if it got out, the catch in DokonciAktualizaci
        // would skip the message row as well.
        session.ProvedSQL(QStringLiteral("GRANT DELETE, INSERT, SELECT ON _SysExt.THLMSG TO Everybody"));
    } catch (const std::exception&) {
    }
}

} // namespace

TKUdrzbaServeru::TKUdrzbaServeru(TKSQLConnection& session) : FSession(session)
{
    // A nonzero result is a failure. When the raise leaves the constructor, the destructor does
    // not run, so a window that was never obtained is not given back.
    if (cd_Operation_limits(FSession.Handle(), 1))
        FSession.RaiseLastError(&FSession);
}

TKUdrzbaServeru::~TKUdrzbaServeru()
{
    // The result is ignored because a destructor that runs during another exception must not
    // raise. The session is held by reference and has to outlive this object.
    cd_Operation_limits(FSession.Handle(), 2);
}

QString SqlJinychPripojeni()
{
    // Compares login names, so a second connection under the same login does not count;
    // JeNekdoDalsiPripojeny is the test that counts it.
    return QStringLiteral("SET :RESULT = EXISTS(SELECT * FROM _IV_LOGGED_USERS WHERE NOT WORKER_THREAD AND "
                          "LOGIN_NAME <> :<Login)");
}

bool JsouPripojeniJini(TKSQLConnection& session)
{
    return session.DejSQLBool(SqlJinychPripojeni(), true, {SQLArgText(QStringLiteral("Login"), session.UserName())});
}

// The server's superuser, who may do all of it anyway, counts as the author.
bool MaPravaAktualizace(TKSQLConnection& session)
{
    // The superuser query is sent only when the login is not the author. It replaces authorship
    // alone: a superuser without the security administrator role still gets false.
    return (session.JeAutor() || session.DejSQLBool(QStringLiteral("SET :Result = Je_Superuser()")))
           && session.AmIDbAdmin() && session.AmIConfigAdmin() && session.AmISecurityAdmin();
}

QString SqlStavuAktualizace()
{
    return QStringLiteral("UPDATE TGLINF SET HODNOTA_GLINF = :<Stav WHERE PROMENNA_GLINF = 'UPGRADE_STATE' AND "
                          "SEKCE_GLINF = 'LUMRAVIA'");
}

// Updates first and inserts only when no row was touched. For the state "2" in a branch without
// the variable, the UPDATE returns 0 and the INSERT adds the row with "2"; later calls stop at the
// UPDATE.
void NastavStavAktualizace(TKSQLConnection& session, const QString& stav)
{
    // A branch made before the variable existed gets it.
    if (session.ProvedSQL(SqlStavuAktualizace(), {SQLArgText(QStringLiteral("Stav"), stav)}) == 0)
        session.ProvedSQL(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES "
                                         "('LUMRAVIA', 'UPGRADE_STATE', :<Stav)"),
            {SQLArgText(QStringLiteral("Stav"), stav)});
}

QString DejStavAktualizace(TKSQLConnection& session)
{
    return session.DejPromennouStr(AplikaceLumravia, QStringLiteral("UPGRADE_STATE")).trimmed();
}

// All three versions stay text. Whoever orders them must convert them to numbers first, since as
// text "99" sorts after "100".
TKVerzeVetvi DejVerzeVetvi(TKSQLConnection& session, const QString& zdroj)
{
    TKVerzeVetvi v;
    // The source's table is named in the statement, so it is read only once the branch is known to
    // exist.
    if (session.MaAplikace(zdroj))
        v.Zdroj = session.DejSQLStr(SqlPromenne(zdroj)).trimmed();
    v.Skutecna = session.DejSQLStr(SqlPromenne(QString())).trimmed();
    v.Mozna = session.DejSQLStr(QStringLiteral("SET :Result = (SELECT MAX(ID_UPGRA) FROM TUPGRA)")).trimmed();
    return v;
}

bool SeznamySeShoduji(TKSQLConnection& session, const QString& zdroj, const QString& cil)
{
    // Calls the routine stored in the source branch, not the session's own, so the source has to
    // be on the server.
    return session.DejSQLBool(QStringLiteral("SET :RESULT = ") + QuotedSQLIdent(zdroj)
                                  + QStringLiteral(".Upgra_prepare_compare(:<Zdroj, :<Cil)"),
        false, {SQLArgText(QStringLiteral("Zdroj"), zdroj), SQLArgText(QStringLiteral("Cil"), cil)});
}

void PrenesMatricniData(TKSQLConnection& session, const QString& zdroj, const QString& cil)
{
    // The routine object comes by reference and is not freed here. Both parameters must be set
    // before Execute.
    TKSQLQuovaStoredProc& proc = RutinaUpgrade(session, QStringLiteral("Upgra_Master_Data"));
    proc.ParamByName(QStringLiteral("ApplSource"))->SetAsString(zdroj);
    proc.ParamByName(QStringLiteral("ApplTarget"))->SetAsString(cil);
    proc.Execute();
}

bool MaNeuspesneKroky(TKSQLConnection& session)
{
    // A step that has not run has null here and does not match, so false means "no failure" and
    // not "everything ran".
    return session.DejSQLBool(QStringLiteral("SET :RESULT = EXISTS (SELECT * FROM TUPGRA WHERE EXEC_TARGET_UPGRA>0)"));
}

QString SqlSeznamuKroku()
{
    // Ascending numbers put a step numbered by DejCisloNovehoKroku at the end of the list.
    return QStringLiteral("select * from TUPGRA order by ID_UPGRA");
}

QString FiltrOpakovani()
{
    // A failed step stops the run, so the steps after it wait as well.
    return QStringLiteral("EXEC_TARGET_UPGRA > 0 OR EXEC_TARGET_UPGRA = null");
}

QString DejRezimSeznamu(TKSQLConnection& session)
{
    // The stronger right is asked first: a login that is both top administrator and developer gets
    // "X", and the second query is not sent.
    if (session.DejSQLBool(QStringLiteral("SET :Result = Je_Top_Admin()")))
        return QStringLiteral("X");
    return session.DejSQLBool(QStringLiteral("SET :Result = Je_Vyvojar()")) ? QStringLiteral("W")
                                                                             : QStringLiteral("R");
}

QString DuvodZakazuKroku(bool masterServer, const QString& aplikace, bool servisniOkno)
{
    // Which branch counts as the source depends on the server. With masterServer false,
    // "_Lumra_Master" is refused in any letter case; with masterServer true the same name passes.
    // servisniOkno changes only the wording, not the decision.
    const QString zdroj = masterServer ? QStringLiteral("ZORNET_PS") : QStringLiteral("_LUMRA_MASTER");
    if (aplikace.compare(zdroj, Qt::CaseInsensitive) != 0)
        return {};
    if (masterServer)
        return servisniOkno ? QStringLiteral("Na MasterServeru v aplikaci ZORNET_PS se NEBUDE NIC SPOUŠTĚT!!!")
                            : QStringLiteral("Na MasterServeru v aplikaci ZORNET_PS se NEBUDE NIC POUŠTĚT!!!");
    return servisniOkno ? QStringLiteral("Aktualizovat _Lumra_Master? Blbost... nejsme na MasterServeru.")
                        : QStringLiteral("Aktualizovat _Lumra_Master? Blbost, nejsme na MasterServeru ...");
}

int DejIndexIkonyKategorie(const QString& kategorie)
{
    static const QStringList sIkonou{QStringLiteral("0"),  QStringLiteral("2"),  QStringLiteral("3"),
                                     QStringLiteral("4"),  QStringLiteral("16"), QStringLiteral("17"),
                                     QStringLiteral("20")};
    // indexOf gives -1 for an unknown category, which becomes 0. " 16 " is trimmed, found at
    // position 4 and gives 5. The order of the list must therefore follow the order of the icons.
    return int(sIkonou.indexOf(kategorie.trimmed())) + 1;
}

// Builds the long report from several server calls. If one of them raises, the half-made list is
// dropped and a short report still carries the step number and the original error text.
QString ZpravaChybyKroku(TKSQLConnection& session, const TKKrokUpgrade& krok, const QString& chyba)
{
    const QString hlavicka = QStringLiteral("Při provádění kroku %1 došlo k chybě.").arg(krok.Id);
    const QString tym = QStringLiteral("Informujte prosím vývojový tým Lumravie.");
    try {
        session.ProvedSQL(QStringLiteral("Call Show_Except;"));
        QStringList radky{hlavicka, QString(), QStringLiteral("Autor: ") + session.DejNazevObjektu(krok.IdAutora),
            QStringLiteral("Vytvořeno: ") + krok.Vytvoreno,
            QStringLiteral("Kategorie: ") + DejNazevKategorie(krok.Kategorie), QStringLiteral("Objekt: ") + krok.Objekt,
            QString(), tym, QString(), QStringLiteral("Show_except, poslední Lumravianí výjimka:\"")};
        for (const TPromennaVyjimky& p : PromenneVyjimky)
            radky << QLatin1String(p.Popis)
                         + session.DejSQLStr(QStringLiteral("SET :RESULT = ") + QLatin1String(p.Jmeno));
        // Looks up the message text by subsystem and code in the client's language; the code is
        // converted because the column is compared as text.
        radky << QStringLiteral("Show_except - Chybový text    : ")
                     + session.DejSQLStr(QStringLiteral(
                         "SET :RESULT = (SELECT TEXT_MSGTX from TMSGTX where SUBSYS_EXCPT_MSGTX = Excpt_Subsystem and "
                         "EXCODE_EXCPT_MSGTX = Int2Str(Excpt_Code) and LANG_LANGS_MSGTX = ClientLang)"))
              << QString() << QStringLiteral("Výjimka: ") << chyba;
        return radky.join(CrLf);
    } catch (const std::exception&) {
        return QStringList{hlavicka, tym, QString(), chyba}.join(CrLf);
    }
}

int PocetPorusenychTabulek(TKSQLConnection& session)
{
    // Counts tables, not records: counts of 1, 40 and 0 in three tables give 2.
    return session.DejSQLInt(QStringLiteral("SET :RESULT=(SELECT COUNT(*) FROM TSMENT WHERE VC_COUNT_SMENT > 0)"));
}

bool JeAktualizaceHotova(TKSQLConnection& session)
{
    // Both halves are needed. If the program requires 500, a branch at 500 with one failed step is
    // not finished, and neither is one at 499 without failures.
    return session.DejPromennouInt(AplikaceLumravia, QStringLiteral("LAST_UPGRA")) >= PozadovanaVerzeDat
           && !MaNeuspesneKroky(session);
}

QString SqlZpravyAktualizace()
{
    // The statement reads the data version itself at the moment of the insert; only Vetev and
    // Posledni are bound, under exactly these names. DT_HLMSG is not listed, so the column default
    // fills in the time.
    return QStringLiteral("INSERT into _sysext.THLMSG (SUBJECT_HLMSG, OBSAH_HLMSG)\r\nvalues ( \"Proběhla "
                          "SQL-instalace nové verze\", \"Datum a čas provedení aktualizace: \" + "
                          "TimeStamp2Str(Current_TimeStamp,5) + \" Dat.větev: \" + :<Vetev + Chr(13)+Chr(10)+Chr(13)+"
                          "Chr(10) + :<Posledni + Chr(13)+Chr(10) + \"Verze dat podle TGLINF: \" + (SELECT "
                          "HODNOTA_GLINF FROM TGLINF WHERE SEKCE_GLINF = \"LUMRAVIA\" AND PROMENNA_GLINF = "
                          "\"LAST_UPGRA\") );");
}

void DokonciAktualizaci(TKSQLConnection& session, const QString& vetev)
{
    // This and the next update stand outside the try, so their failure reaches the caller, unlike
    // a failure of the message record.
    NastavStavAktualizace(session, QStringLiteral("0"));
    session.ProvedSQL(QStringLiteral("UPDATE TGLINF SET HODNOTA_GLINF=\"\" WHERE PROMENNA_GLINF=\"LUMRA_VER_REQUIRED\" "
                                     "AND SEKCE_GLINF=\"LUMRAVIA\""));
    try {
        if (session.FindObject(QStringLiteral("_SysExt.THLMSG"), CATEG_TABLE, false) == NOOBJECT) {
            // Without the application there is nowhere to put the table, and the function ends
            // quietly with the state already set to "0".
            if (session.FindObject(QStringLiteral("_SysExt"), CATEG_APPL, false) == NOOBJECT)
                return;
            session.ProvedSQL(QStringLiteral("CREATE TABLE _SysExt.THLMSG(SUBJECT_HLMSG CHAR(254), OBSAH_HLMSG CLOB, "
                                             "DT_HLMSG TIMESTAMP DEFAULT Current_TimeStamp)"));
        }
        PovolOdberZprav(session);
        // Takes the step created last by its timestamp, which need not be the one with the highest
        // number.
        const QString posledni = QStringLiteral("Datum, čas a číslo max.záznamu v TUPGRA: ")
                                 + session.DejSQLStr(QStringLiteral(
                                     "SET :Result = (SELECT TimeStamp2Str(DT_CRE_UPGRA,5)+\", \"+Int2Str(ID_UPGRA) "
                                     "from TUPGRA order by DT_CRE_UPGRA desc LIMIT 1);"));
        session.ProvedSQL(SqlZpravyAktualizace(),
            {SQLArgText(QStringLiteral("Vetev"), vetev), SQLArgText(QStringLiteral("Posledni"), posledni)});
    } catch (const std::exception&) {
        // The record of the upgrade is a courtesy; the upgrade itself is done.
    }
}

int ZaznamenejZmenyObjektu(TKSQLConnection& session)
{
    TKSQLQuovaStoredProc& proc = RutinaUpgrade(session, QStringLiteral("Fix_modif_objects"));
    proc.Execute();
    // NewObjCount is an output of the routine and can be read only after Execute.
    return proc.ParamByName(QStringLiteral("NewObjCount"))->AsInteger();
}

QString ChybaSyntaxePrikazu(TKSQLConnection& session, const QString& prikaz)
{
    tstmt prikazy = 0;
    // Preparing compiles the command without running it, so the check changes no data. The
    // server's error is raised only to get its text, which is returned instead of thrown.
    if (cd_SQL_prepare(session.Handle(), prikaz, prikazy)) {
        try {
            session.RaiseLastError(&session);
        } catch (const std::exception& e) {
            return DejTextVyjimky(e);
        }
    }
    // A successfully prepared statement is never executed but still has to be dropped, or each
    // check would leave one behind.
    cd_SQL_drop(session.Handle(), prikazy);
    return {};
}

int DejCisloNovehoKroku(TKSQLConnection& session)
{
    // An empty list gives 0 + 1 = 1, a highest step of 41 gives 42. The number is not reserved; it
    // holds only until another step is inserted.
    return session.DejSQLInt(QStringLiteral("SET :Result = (SELECT Coalesce(MAX(ID_UPGRA), 0) + 1 FROM TUPGRA)"), 1);
}

bool JeAutorMastera(TKSQLConnection& session)
{
    // Asks about the author role of the service branch, whichever branch the session has open;
    // MaPravaAktualizace asks about the session's own.
    return session.DejSQLBool(QStringLiteral("SET :Result = Get_membership(:<Login, CATEG_USER, "
                                             "\"_lumra_master.AUTHOR\", CATEG_ROLE, true)"),
        false, {SQLArgText(QStringLiteral("Login"), session.UserName())});
}

bool JsouPrihlaseniOstatni(TKSQLConnection& session)
{
    // Unlike SqlJinychPripojeni, this leaves out detached entries and does not filter worker
    // threads.
    return session.DejSQLBool(QStringLiteral("SET :RESULT = EXISTS (SELECT * FROM _IV_LOGGED_USERS WHERE "
                                             "LOGIN_NAME <> :<Login AND NOT DETACHED)"),
        true, {SQLArgText(QStringLiteral("Login"), session.UserName())});
}

bool JeNekdoDalsiPripojeny(TKSQLConnection& session)
{
    // Goes by connection, not by login: a user connected twice gets true here, but does not count
    // as another login in JsouPrihlaseniOstatni.
    return session.DejSQLBool(
        QStringLiteral("SET :RESULT = EXISTS (SELECT * FROM _IV_LOGGED_USERS WHERE NOT OWN_CONNECTION)"), true);
}

QString DejCestuMaster()
{
    // Only composes the path; whether the file exists is for the caller to check.
    return QDir(DejInstalacniAdresar()).filePath(QStringLiteral("ApplLumraMaster/_LUMRA_MASTER.apl"));
}

void ZkusImportMastera(TKSQLConnection& session, const QString& soubor)
{
    const QString zkouska = QStringLiteral("_LUMRA_MASTER_IMPORT");
    // An import that raises skips the last line and can leave the trial branch behind, so the next
    // trial clears the name first.
    session.SmazVetev(zkouska);
    session.ImportApplEx(soubor, zkouska, 20);
    session.SmazVetev(zkouska);
}

QString SqlNedavnehoLogu()
{
    return QStringLiteral("SELECT LOG_MESSAGE FROM _IV_RECENT_LOG WHERE LOG_NAME IS NULL ORDER BY SEQ_NUM");
}

QStringList DejNedavnyLog(TKSQLConnection& session)
{
    QStringList radky;
    try {
        TKCteni cteni(&session, SqlNedavnehoLogu());
        // Reads the first column, so LOG_MESSAGE has to stay first in SqlNedavnehoLogu.
        for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            radky << data.Fields()[0]->AsString();
    } catch (const std::exception&) {
        // Lines read before the failure are thrown away, so the caller gets the whole log or
        // nothing.
        radky.clear();
    }
    return radky;
}
