/*
 * Checks what a connected session offers beyond plain queries: IDs, stored variables, rights, the
 * change log, currency, mail, temporary tables and statements that are not waited for. Each test
 * calls Connect() first and then drives the fixture's session. A failure can take one of two ways,
 * an exception or a message collected in user->Zpravy, and which one it takes is part of what is
 * tested. Several tests also query the tables behind a service to see what was really written.
 */
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/support/GlobalSessionFixture.h"

#include "kernel/Kernel.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"

#include <QCoreApplication>

namespace {

class TKSQLConnectionServices : public GlobalSessionFixture {};

TEST_F(TKSQLConnectionServices, IdsComeFromTheServerOneByOne)
{
    Connect();
    const qint64 prvni = session->DejCisId();
    const qint64 druhe = session->DejCisId();
    EXPECT_GT(prvni, 0);
    EXPECT_NE(prvni, druhe);
    EXPECT_NE(session->DejIdRadku(), session->DejIdRadku());
    // The text form draws on the same sequence as DejCisId, so it yields the number right after
    // druhe. The two row IDs taken in between must not use up a number of that sequence.
    EXPECT_EQ(session->DejCisIdStr().toLongLong(), druhe + 1);
    session->UvolniCisId(prvni);
    // Giving back an ID that was handed out stays silent, in contrast to the negative ID in
    // ReleasingAnInvalidIdIsShown.
    EXPECT_TRUE(user->Zpravy.empty());
}

// A down server must not hand out ID 0 as a new object's ID.
TEST_F(TKSQLConnectionServices, DownServerRaisesInsteadOfIdZero)
{
    Connect();
    session->SetServerDown();
    EXPECT_THROW(session->DejCisId(), ExceptLumravia);
    EXPECT_THROW(session->DejIdRadkuStr(), ExceptLumravia);
}

TEST_F(TKSQLConnectionServices, ReleasingAnInvalidIdIsShown)
{
    Connect();
    session->UvolniCisId(-5);
    // A refused release does not throw; it is reported as one message. ASSERT is needed because
    // the next lines index the first element.
    ASSERT_EQ(user->Zpravy.size(), 1u);
    EXPECT_TRUE(user->Zpravy[0].Text.startsWith(QStringLiteral("Chyba při pokusu o uvolnění ID :\r\n\r\n")));
    EXPECT_EQ(user->Zpravy[0].Vaznost, kve_Stredni);
}

TEST_F(TKSQLConnectionServices, VariablesAreWrittenAndReadBack)
{
    Connect();
    // The value holds both kinds of quote, so it only survives if it is passed or escaped as a
    // value. The names are written in lower case and read in upper case, and both must mean the
    // same variable.
    EXPECT_TRUE(session->ZapisPromennou(QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral("it's \"so\"")));
    EXPECT_EQ(session->DejPromennouStr(QStringLiteral("ABC"), QStringLiteral("X")), QStringLiteral("it's \"so\""));
    EXPECT_TRUE(session->ZapisPromennou(QStringLiteral("abc"), QStringLiteral("x"), 42));
    EXPECT_EQ(session->DejPromennouInt(QStringLiteral("ABC"), QStringLiteral("X")), 42);
    // Two writes have gone to this variable by now. The second must replace the first, so one row
    // is left, not two.
    EXPECT_EQ(session->DejSQLInt(QStringLiteral("SET :Result = (SELECT Count(*) FROM TGLINF WHERE SEKCE_GLINF = "
                                                "\"ABC\" AND PROMENNA_GLINF = \"X\")")),
        1);
    // A missing variable reads as 0 without an exception, so a caller cannot tell it from a stored
    // 0.
    EXPECT_EQ(session->DejPromennouInt(QStringLiteral("ABC"), QStringLiteral("missing")), 0);
    // Surrounding blanks and letter case do not matter, but only the words count as true: "1"
    // reads as false, though it is a usual way to write true elsewhere.
    struct {
        const char* Hodnota;
        bool Ano;
    } const pravdy[] = {{" ano ", true}, {"Ano", true}, {"TRUE", true}, {"1", false}, {"FALSE", false}};
    for (const auto& pravda : pravdy) {
        session->ZapisPromennou(QStringLiteral("ABC"), QStringLiteral("B"), QString::fromUtf8(pravda.Hodnota));
        EXPECT_EQ(session->DejPromennouBool(QStringLiteral("ABC"), QStringLiteral("B")), pravda.Ano) << pravda.Hodnota;
    }
    EXPECT_FALSE(session->DejPromennouBool(QStringLiteral("ABC"), QStringLiteral("missing")));
    session->ZapisPromennouBool(QStringLiteral("ABC"), QStringLiteral("B"), true);
    // The boolean writer stores the word TRUE, one of the forms the reader accepts.
    EXPECT_EQ(session->DejPromennouStr(QStringLiteral("ABC"), QStringLiteral("B")), QStringLiteral("TRUE"));
    // Text that is only partly a number raises; it is neither cut to 12 nor read as 0 like a
    // missing variable.
    session->ZapisPromennou(QStringLiteral("ABC"), QStringLiteral("N"), QStringLiteral("12x"));
    EXPECT_THROW(session->DejPromennouInt(QStringLiteral("ABC"), QStringLiteral("N")), ExceptLumravia);
}

TEST_F(TKSQLConnectionServices, RightsQuestions)
{
    Connect();
    // The rights methods take IDs as text, hence the cast. The assertion below stops the test if
    // the branch has no object of this class to ask about.
    const QString id = session->DejSQLStr(QStringLiteral("SET :Result = (SELECT Cast(Min(ID_OBJCT) AS CHAR(20)) FROM "
                                                         "TOBJCT WHERE TRIDA_OBJCT = \"OBSUOSUZ\")"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(session->PravoObjctUziv(id, 0, QString()));
    // An empty ID is a question with the answer no, not an error; malformed text such as "1 OR
    // TRUE" below raises instead.
    EXPECT_FALSE(session->PravoObjctUziv(QString(), 0, QString()));
    EXPECT_FALSE(session->PravoUzivInsert(QString(), QString(), false));
    EXPECT_FALSE(session->PravoUzivCinnost(id, QString(), QString()));
    EXPECT_FALSE(session->PravoUzivCinnGlob(QString(), QString()));
    EXPECT_TRUE(session->PravoUzivCinnostVypis(QString(), QStringLiteral("X"), QString()).isEmpty());
    EXPECT_FALSE(session->PravoObjctUzivVypis(id, 1, QString()).isEmpty());
    EXPECT_THROW(session->PravoObjctUziv(QStringLiteral("1 OR TRUE"), 0, QString()), ELumraValidValue);
    // The double quotes would end an SQL literal. The whole text has to be taken as one role name,
    // which the user does not have.
    EXPECT_FALSE(session->UzivatelHrajeRoli(QStringLiteral("nikdo\" OR TRUE OR \"")));
}

TEST_F(TKSQLConnectionServices, ChangeLogSharesOneEventPerSave)
{
    Connect();
    const QString id = session->DejSQLStr(QStringLiteral("SET :Result = (SELECT Cast(Min(ID_OBJCT) AS CHAR(20)) FROM "
                                                         "TOBJCT)"));
    // This variable goes both in and out: 0 asks for a new event, whose ID is written back, and a
    // value above 0 adds the change to that event.
    int udalost = 0;
    session->ZalogujHodnotu(id, QStringLiteral("NAZEV_OBJCT"), QStringLiteral("a"), QStringLiteral("b"),
        QStringLiteral("Test"), udalost);
    EXPECT_GT(udalost, 0);
    const int prvni = udalost;
    session->ZalogujHodnotu(id, QStringLiteral("CISLO_OBJCT"), QString(), QStringLiteral("1"),
        QStringLiteral("Test"), udalost);
    EXPECT_EQ(udalost, prvni);
    // Without the event argument the call opens an event of its own. That makes three logged
    // values: two under prvni and one under another event.
    session->ZalogujHodnotu(id, QStringLiteral("CISLO_OBJCT"), QStringLiteral("1"), QStringLiteral("2"),
        QStringLiteral("Test"));
    EXPECT_EQ(session->DejSQLInt(QStringLiteral("SET :Result = (SELECT Count(*) FROM TOBJVL WHERE ID_OBJES_OBJVL = ")
                                 + QString::number(prvni) + QStringLiteral(")")),
        2);
    // This counts the whole table, so it holds only while nothing but this test has logged values
    // in the branch.
    EXPECT_EQ(session->DejSQLInt(QStringLiteral("SET :Result = (SELECT Count(DISTINCT ID_OBJES_OBJVL) FROM TOBJVL)")),
        2);
}

TEST_F(TKSQLConnectionServices, CurrencyOfTheSameKindIsUnchanged)
{
    Connect();
    const Currency castka = Currency::FromInteger(125);
    // Two empty codes count as the same currency, just like EUR and EUR, and the amount must come
    // back without any conversion or rounding.
    EXPECT_EQ(session->DejCastkuVMene(QString(), QString(), castka, 0, QLatin1Char('N'), QString()), castka);
    EXPECT_EQ(session->DejCastkuVMene(QStringLiteral("EUR"), QStringLiteral("EUR"), castka, 0, QLatin1Char('N'),
                  QString()),
        castka);
}

TEST_F(TKSQLConnectionServices, MailWithoutMailServiceIsRefused)
{
    Connect();
    try {
        session->SendMail(QStringLiteral("a@b.cz"), QStringLiteral("c@d.cz"), QStringLiteral("P"), QStringLiteral("T"),
            0, QString());
        FAIL() << "mail sent without a mail service";
    } catch (const ExceptLumravia& e) {
        EXPECT_TRUE(DejTextVyjimky(e).contains(QStringLiteral("Odesílání elektronické pošty není")));
    }
    struct TPosta : IKMailSender {
        void PosliMail(const QString&, const QString& adresat, const QString&, const QString&) override
        {
            Prijemce = adresat;
        }
        QString Prijemce;
    };
    auto vlastni = std::make_unique<TPosta>();
    // The reference is taken before the context becomes the owner; it can be used only as long as
    // the context keeps the service.
    TPosta& posta = *vlastni;
    // The session that has just refused now sends without reconnecting, so the service is looked
    // up when a mail is sent, not once at Connect().
    context.Context().Set<IKMailSender>(std::move(vlastni));
    EXPECT_TRUE(session->SendMail(QStringLiteral("a@b.cz"), QStringLiteral("c@d.cz"), QStringLiteral("P"),
        QStringLiteral("T"), 0, QString()));
    EXPECT_EQ(posta.Prijemce, QStringLiteral("c@d.cz"));
}

TEST_F(TKSQLConnectionServices, TempTablesBelongToTheirSession)
{
    Connect();
    // The client number is part of the name, so two sessions asking for POKUS get different
    // tables; client 7 gets KTMP_7_POKUS.
    const QString jmeno = session->DejJmenoTmpTabulky(QStringLiteral("POKUS"));
    EXPECT_EQ(jmeno, QStringLiteral("KTMP_%1_POKUS").arg(session->ClientNumber()));
    EXPECT_EQ(session->DejJmenoTmpTabulkySrv(QStringLiteral("POKUS")).toUpper(), jmeno.toUpper());
    session->ProvedSQL(QStringLiteral("CREATE TABLE ") + jmeno + QStringLiteral(" (A INTEGER)"));
    session->SetPrivilsTmpTable(jmeno);
    const QString cizi = db.CreateUser(QStringLiteral("cizi"), QStringLiteral("Heslo.123456"));
    cdp_t druhy = db.Login(cizi, QStringLiteral("Heslo.123456"));
    ASSERT_FALSE(cd_Set_application_ex(druhy, branch->Application(), 0));
    uint32_t results[SQL_RESULT_COUNT] = {};
    // The cd_ calls return true on failure, so this expects the other user's SELECT to be refused.
    EXPECT_TRUE(cd_SQL_execute(druhy, QStringLiteral("SELECT * FROM ") + jmeno, results));
    session->DropTmpTable(jmeno);
    // The second drop finds no table and must still pass quietly.
    session->DropTmpTable(jmeno);
    // A name is one name whatever it holds: its back quote is doubled.
    session->ProvedSQL(QStringLiteral("CREATE TABLE ") + QuotedSQLIdent(QStringLiteral("a`b"))
                       + QStringLiteral(" (A INTEGER)"));
    session->DropTmpTable(QStringLiteral("a`b"));
    // The failing SELECT proves that the drop hit the table named with the back quote and not some
    // other name.
    EXPECT_THROW(session->ProvedSQL(QStringLiteral("SELECT * FROM `a``b`")), std::exception);
    EXPECT_THROW(session->DropTmpTable(QString()), ELumraValidValue);
}

// A statement not waited for: the session's next statement goes after it
// and succeeds, its failure reaches the handler once, from the event loop,
// as the exception ProvedSQL would raise.
TEST_F(TKSQLConnectionServices, AStatementNotWaitedForReportsItsFailureOnceAfterTheNextStatement)
{
    Connect();
    const QString jmeno = session->DejJmenoTmpTabulky(QStringLiteral("BEZCEKANI"));
    session->ProvedSQL(QStringLiteral("CREATE TABLE ") + jmeno + QStringLiteral(" (A INTEGER, CONSTRAINT IDX_A_BEZCEKANI PRIMARY KEY (A))"));
    const QString vloz = QStringLiteral("INSERT INTO ") + jmeno + QStringLiteral(" VALUES (:<A)");
    const QString pocet = QStringLiteral("SET :Result = (SELECT Count(*) FROM ") + jmeno + QStringLiteral(")");
    QStringList chyby;
    const auto zaznamenej = [&chyby](std::exception& e) { chyby << QString::fromUtf8(e.what()); };
    // The third repeats the second's key.
    const int klice[] = {1, 2, 2, 3};
    // Expected row counts after each insert: keys 1 and 2 give 1 and 2, the repeated 2 fails and
    // leaves 2, and key 3 gives 3, which shows that the failure did not block later statements.
    const int radku[] = {1, 2, 2, 3};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        session->ProvedSQLBezCekani(vloz, {SQLArgInt(QStringLiteral("A"), klice[i])}, zaznamenej);
        // The count is asked for before the event loop runs, so it must wait behind the insert and
        // see its result.
        EXPECT_EQ(session->DejSQLInt(pocet), radku[i]);
        QCoreApplication::processEvents();
        // The error turns up in the third round and the total stays at 1 in the fourth, so it is
        // not reported again.
        EXPECT_EQ(chyby.size(), i >= 2 ? 1 : 0);
    }
    EXPECT_FALSE(chyby.value(0).isEmpty());
    session->DropTmpTable(jmeno);
}

} // namespace
