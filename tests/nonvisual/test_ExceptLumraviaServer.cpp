/*
 * Runs the exception layer against a test database, where standard texts, severities and object
 * numbers come from tables. SetUp creates a user, connects a session as that user and makes it the
 * current one, through which exceptions look up their texts. The tests write rows through the
 * admin connection, raise or report an exception, and then compare its accessors, the log table,
 * the recorded mails and the recording main window. The last two tests let the server itself raise
 * the error and check how it is turned into an ELumraSQLException.
 */
#include "common/QtPrint.h"
#include "common/RecordingMainWindow.h"
#include "common/TestBranch.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelProperties.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/AppContext.h"
#include "platform/TRegistry.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString ServerCrLf = QStringLiteral("\r\n");

struct TMail {
    QString Odesilatel, Adresat, Predmet, Text;
};

class TMailSender : public IKMailSender {
public:
    // The context takes ownership of the sender, so mails go into a vector of the fixture, which
    // the tests can read and clear between reports.
    explicit TMailSender(std::vector<TMail>& maily) : Maily(maily) {}
    void PosliMail(const QString& odesilatel, const QString& adresat, const QString& predmet,
                   const QString& text) override
    {
        Maily.push_back({odesilatel, adresat, predmet, text});
    }
    std::vector<TMail>& Maily;
};

// A master branch with a user who works in it through the global session;
// mails go to a recorder, the support address is set, and reports may be
// sent with the user's name.
class ExceptServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test database keeps its settings in a folder of its own.
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        // The second argument lets the key be created when it is missing; TearDown passes false,
        // so it doesn't create a key merely to delete a value from it.
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia"), true));
        reg.WriteString(QStringLiteral("AdresaPodpory"), QStringLiteral("podpora@firma.cz"));

        context.Context().SetMainWindow(&okno);
        context.Context().Set<IKMailSender>(std::make_unique<TMailSender>(maily));
        context.Context().Set(std::make_unique<TKHlaseniChyb>(TKHlaseniChyb{TKHlaseniChyb::oVzdy, true}));

        // Registers the type in which SQL errors are thrown. The catch clauses below name
        // ELumraSQLException and rely on this. The setting belongs to no object of the fixture, so
        // TearDown has to undo it.
        SetSQLQuovaExceptionClass<ELumraSQLException>();
        admin = branch.Admin();
        // The kernel call returns true on failure, hence ASSERT_FALSE.
        ASSERT_FALSE(cd_Set_property_value(admin, QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), 0,
                                           QStringLiteral("1")));
        // CreateUser also fills idUzivatele, which Objekt later writes as the owner of its rows.
        const QString login =
            branch.CreateUser(QStringLiteral("uziv"), QStringLiteral("Heslo.123"), QString(), &idUzivatele);
        session = std::make_unique<TKSQLConnection>();
        session->SetServerName(db.ServerName());
        session->SetUserName(login);
        session->SetPassword(QStringLiteral("Heslo.123"));
        session->SetUserLumra(new TRecordingUser(session.get()));
        session->SetApplication(branch.Application());
        session->SetConnected(true);
        ASSERT_TRUE(session->Connected());
        // Made current only after the connection is known to work.
        TKSessionContext::Current().SetSession(session.get());
    }

    void TearDown() override
    {
        // The current session is cleared before the connection is destroyed; in the reverse order
        // the global context would for a moment point to a freed object.
        TKSessionContext::Current().SetSession(nullptr);
        session.reset();
        SetSQLQuovaExceptionClass(nullptr);
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        if (reg.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia"), false))
            reg.DeleteValue(QStringLiteral("AdresaPodpory"));
    }

    // A fatal assertion in a helper leaves only the helper: the test is marked as failed but goes
    // on with its next statement.
    void Sql(const char* sql, const QVariantList& params = {}) { ASSERT_FALSE(test::Sql(admin, sql, params)) << sql; }

    void StandardniText(const char* subsys, const char* excode, int resp, const char* text)
    {
        // A standard text takes two rows under the same subsystem and code: the severity in TEXCPT
        // and the wording in TMSGTX. Resp() and MsgStd() are later read from these.
        Sql("INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT, RESP_EXCPT) VALUES ($1, $2, $3)",
            {subsys, excode, resp});
        Sql("INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, TEXT_MSGTX) VALUES ($1, $2, $3)",
            {subsys, excode, QString::fromUtf8(text)});
    }

    // An object of the session's user, so that the user may read it.
    void Objekt(qint64 id, const char* nazev, const char* cislo)
    {
        // A null cislo is stored as SQL NULL, which makes the texts fall back to the object's id.
        Sql("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, CISLO_OBJCT, ID_OWNUSR_OBJCT) "
            "VALUES ($1, 'OBDODDPR', $2, $3, $4)",
            {id, QString::fromUtf8(nazev), cislo ? QVariant(QString::fromLatin1(cislo)) : QVariant(), idUzivatele});
    }

    int PocetLogu(const char* excode)
    {
        // Counts by exception code, so each case that looks at the log needs a code of its own.
        return test::SqlValue(admin, "SELECT count(*) FROM TOBJES WHERE EXCODE_OBJES = $1", {excode}).toInt();
    }

    TScopedAppContext context;
    test::TRecordingMainWindow okno;
    std::vector<TMail> maily;
    // Must stay above branch, which is built on it: members are constructed in the order of their
    // declaration.
    test::TTestDatabase db;
    test::TLumraBranch branch{db};
    cdp_t admin = nullptr;
    qint64 idUzivatele = 0;
    std::unique_ptr<TKSQLConnection> session;
};

TEST_F(ExceptServerTest, StandardTextTakesTheObjectNumberOnce)
{
    StandardniText("KDE", "4010", 3, "Objekt %s nelze změnit (%s)");
    Objekt(9001, "Faktura", "FV-7");
    Objekt(9002, "Bez čísla", nullptr);

    // The standard text has two %s, but the object's number FV-7 fills only the first and the
    // second stays as written. The formatted "Detail 5" follows on a new line, and severity 3 from
    // the table replaces the passed kve_Mala.
    const ExceptLumravia s(QStringLiteral("Detail %d"), {5}, kve_Mala, nullptr, QStringLiteral("R"),
                           QStringLiteral("4010"), QStringLiteral("9001"));
    EXPECT_EQ(s.MsgStd(), "Objekt FV-7 nelze změnit (%s)" + ServerCrLf + "Detail 5");
    EXPECT_EQ(s.Resp(), 3);

    // Object 9002 has no number, so its id takes the place.
    const ExceptLumravia bez(QStringLiteral("x"), {}, kve_Mala, nullptr, QStringLiteral("R"), QStringLiteral("4010"),
                             QStringLiteral("9002"));
    EXPECT_EQ(bez.MsgStd(), "Objekt 9002 nelze změnit (%s)" + ServerCrLf + "x");

    // Code 4999 has no row in the tables: the formatted message stands alone and Resp() is 2, not
    // the severity passed in.
    const ExceptLumravia neznamy(QStringLiteral("Jen můj text"), {}, kve_Mala, nullptr, QStringLiteral("R"),
                                 QStringLiteral("4999"));
    EXPECT_EQ(neznamy.MsgStd(), "Jen můj text") << "no standard text, no line break";
    EXPECT_EQ(neznamy.Resp(), 2);
}

TEST_F(ExceptServerTest, LoggingAndMailFollowTheLogLevel)
{
    session->SetUrovenLogovani(kve_Stredni);
    const QString dlouha = QString(40, QLatin1Char('R'));
    // With the level at kve_Stredni, an error of that same severity is logged, so the limit is
    // inclusive; a mail goes out only for the critical one. Code 7002 has no standard text, which
    // gives Resp() 2 for kve_Mala as in the test above, yet no row is written: the decision
    // doesn't rest on Resp() alone.
    struct Case {
        kve_Vaznost vaznost;
        const char* excode;
        int logu;
        size_t mailu;
    } cases[] = {
        {kve_Kriticka, "7001", 1, 1},
        {kve_Mala, "7002", 0, 0},
        {kve_Stredni, "7003", 1, 0},
    };
    for (const Case& c : cases) {
        maily.clear();
        ExceptLumravia e(QStringLiteral("Chyba"), {}, c.vaznost, nullptr, dlouha, QString::fromLatin1(c.excode));
        ZpracujVyjimku(e, nullptr, dlouha);
        EXPECT_EQ(PocetLogu(c.excode), c.logu) << c.excode;
        EXPECT_EQ(maily.size(), c.mailu) << c.excode;
    }
    // The main window gets all three exceptions, whatever the log level; unlike maily, its list
    // isn't cleared in the loop.
    EXPECT_EQ(okno.Vyjimky.size(), 3);
    // The logged routine is cut to 31 characters, although the exception and the handler were both
    // given 40.
    EXPECT_EQ(test::SqlValue(admin, "SELECT ROUTINE_OBJES || '|' || TYPE_OBJES || '|' || SUBSYS_OBJES || '|' || "
                                    "RESP_OBJES FROM TOBJES WHERE EXCODE_OBJES = '7001'"),
              QString(31, QLatin1Char('R')) + "|E|KDE|4");

    // With no severity of its own nor from the standard text, nothing is logged.
    StandardniText("KDE", "7004", 0, "Jen pro informaci");
    // At this level a plain comparison of severity with level would let 0 through, so the case
    // proves that zero is excluded separately.
    session->SetUrovenLogovani(kve_0);
    ExceptLumravia nula(QStringLiteral("Chyba"), {}, kve_0, nullptr, QStringLiteral("R"), QStringLiteral("7004"));
    OhlasVyjimku(nula);
    EXPECT_EQ(nula.Resp(), 0);
    EXPECT_EQ(PocetLogu("7004"), 0) << "severity 0 is never logged";
}

TEST_F(ExceptServerTest, CriticalMailNamesTheUserOnlyWhenAllowed)
{
    ExceptLumravia e(QStringLiteral("Havárie"), {}, kve_Kriticka, nullptr, QStringLiteral("R"), QStringLiteral("7101"));
    OhlasVyjimku(e);
    ASSERT_EQ(maily.size(), 1u);
    EXPECT_EQ(maily[0].Adresat, "podpora@firma.cz");
    EXPECT_EQ(maily[0].Predmet, db.ServerName() + " - ExceptLumravia kritická");
    // Only the beginning and the end of the mail are compared; what lies between them is left
    // open.
    EXPECT_TRUE(maily[0].Text.startsWith("Toto je AUTOMATICKY GENEROVANÝ MAIL o kritické chybě" + ServerCrLf + ServerCrLf
                                         + "Server   : " + db.ServerName() + ServerCrLf + "Dat.větev: "
                                         + branch.Application() + ServerCrLf + "Uživatel : " + session->UserName()))
        << maily[0].Text.toStdString();
    EXPECT_TRUE(maily[0].Text.endsWith("Routine: R" + ServerCrLf + "SubSys : KDE" + ServerCrLf + "ExCode : 7101"));

    maily.clear();
    // Replaces the setting with one whose second member is false. The same exception is then
    // reported again: the mail still goes out, but without a sender and without the user name in
    // its text.
    context.Context().Set(std::make_unique<TKHlaseniChyb>(TKHlaseniChyb{TKHlaseniChyb::oVzdy, false}));
    OhlasVyjimku(e);
    ASSERT_EQ(maily.size(), 1u);
    EXPECT_TRUE(maily[0].Odesilatel.isEmpty());
    EXPECT_FALSE(maily[0].Text.contains(session->UserName()));

    maily.clear();
    context.Context().Remove<TKHlaseniChyb>();
    OhlasVyjimku(e);
    EXPECT_TRUE(maily.empty()) << "nobody answered the question, so nothing is sent";
}

TEST_F(ExceptServerTest, ServerRaisedExceptionIsReadBack)
{
    StandardniText("UCTO", "17", 4, "Doklad %NazevObj (%CisloObj) je uzavřen, hodnota %value");
    Objekt(9100, "Faktura", "FV-9");
    try {
        // The arguments come back through the accessors: subsystem UCTO, code 17, the message, the
        // value abc, object 9100 and true as Respect() 1. Severity 4 isn't among them; it comes
        // from the standard text row.
        session->ProvedSQL(QStringLiteral("CALL _lumra_sys.raise_exception('UCTO', 17, 'Doklad `9100` je uzavřen', "
                                          "'abc', 9100, true)"));
        FAIL() << "no exception";
    } catch (ELumraSQLException& e) {
        EXPECT_EQ(e.ErrorNum(), 209);
        EXPECT_EQ(e.SubSys(), "UCTO");
        EXPECT_EQ(e.ExCode(), "17");
        EXPECT_EQ(e.Value(), "abc");
        EXPECT_EQ(e.Respect(), 1);
        EXPECT_EQ(e.Resp(), 4);
        // The backquotes around the object id are gone from the message, and the id itself leads
        // to the object's name and number.
        EXPECT_EQ(e.Message(), "Doklad 9100 je uzavřen");
        EXPECT_EQ(e.Objekt().Id(), "9100");
        EXPECT_EQ(e.Objekt().Cislo(), "FV-9");
        // Named placeholders are filled here: %NazevObj with Faktura, %CisloObj with FV-9 and
        // %value with abc.
        EXPECT_EQ(e.MsgStd(), "Doklad Faktura (FV-9) je uzavřen, hodnota abc");
        const QString vypis = DejVypisChyby(e);
        EXPECT_TRUE(vypis.contains("Subsystém  : UCTO" + ServerCrLf + "ExceptCode : 17" + ServerCrLf)) << vypis.toStdString();
        EXPECT_TRUE(vypis.contains("ID objektu : 9100" + ServerCrLf));
        EXPECT_TRUE(vypis.contains("Přihlášený uživatel : " + session->UserName() + ServerCrLf));
    }
}

// The kernel reports a duplicate key and a missing mandatory value with the
// numbers whose standard texts and report the layer has. A duplicate key of
// an index with a standard text of its own shows that text; of another
// index, the general one with the index's name.
TEST_F(ExceptServerTest, KernelErrorsOfAValueGetTheirStandardTexts)
{
    Sql("CREATE TABLE TZKOUSKA (KOD varchar(10), NAZEV varchar(20) NOT NULL, "
        "CONSTRAINT IDX_KOD_ZKOUSKY PRIMARY KEY (KOD), CONSTRAINT IDX_NAZEV_ZKOUSKY UNIQUE (NAZEV))");
    // The table belongs to the admin connection while the inserts under test run in the user's
    // session; without the grant they would fail for lack of rights instead of on the constraints.
    Sql("GRANT SELECT, INSERT ON TZKOUSKA TO everybody");
    Sql("INSERT INTO TZKOUSKA VALUES ('A', 'První')");
    // The code joins the error number and the index name with a slash. The exception still reports
    // the plain 172 as its ExCode().
    StandardniText("QV8", "172/IDX_KOD_ZKOUSKY", 2, "Zkouška s tímto kódem již existuje.");
    const struct {
        const char* Insert;
        const char* MsgStd;
    } duplicates[] = {
        {"INSERT INTO TZKOUSKA VALUES ('A', 'Druhá')", "Zkouška s tímto kódem již existuje."},
        {"INSERT INTO TZKOUSKA VALUES ('B', 'První')", "Záznam se stejným klíčem (Idx_nazev_zkousky) již existuje."},
    };
    for (const auto& c : duplicates) {
        SCOPED_TRACE(c.Insert);
        try {
            session->ProvedSQL(QString::fromUtf8(c.Insert));
            // Non-fatal, so the second duplicate is tried even when the first raises nothing.
            ADD_FAILURE() << "no exception";
        } catch (ELumraSQLException& e) {
            EXPECT_EQ(e.ErrorNum(), KSE_KEY_DUPLICITY);
            EXPECT_EQ(e.SubSys(), "QV8");
            EXPECT_EQ(e.ExCode(), "172");
            EXPECT_EQ(e.MsgStd(), QString::fromUtf8(c.MsgStd));
        }
    }
    try {
        // Leaves out NAZEV, which is mandatory. The key B is still free because the earlier insert
        // with it was refused, so the missing value is the only fault.
        session->ProvedSQL(QStringLiteral("INSERT INTO TZKOUSKA (KOD) VALUES ('B')"));
        FAIL() << "no exception";
    } catch (ELumraSQLException& e) {
        EXPECT_EQ(e.ErrorNum(), KSE_NOT_NULL);
        EXPECT_EQ(e.ExCode(), "160");
        const QString vypis = DejVypisChyby(e);
        EXPECT_TRUE(vypis.contains("nesmí být prázdná (nezadaná) hodnota.")) << vypis.toStdString();
    }
}

} // namespace
