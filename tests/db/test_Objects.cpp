#include "db/BranchTestSupport.h"
#include "kernel/KernelEvents.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// Objects and relations made through the routines, with a second session
// listening to the server events they raise.
class Objects : public test::TBranchTest {
protected:
    void SetUp() override
    {
        // A relation type between organisations and subjects, as master data gives them.
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TROLES (ID_ROLES, NAZEV_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES) "
                                      "VALUES (9001, 'Zkušební vazba', 'OBSUOR', 'OBSU')"));
        Listener = Branch.Admin();
        for (const char* name : {"@UK_INS_OBJCT", "@UK_UPD_OBJCT", "@UK_DEL_OBJCT", "@UK_INS_VAZBA", "@UK_DEL_VAZBA",
                 "@UK_AVIZO"}) {
            int handle = 0;
            ASSERT_FALSE(cd_Register_event(Listener, QString::fromLatin1(name), QString(), false, handle));
            Names[handle] = QString::fromLatin1(name);
        }
    }

    // The events that reached the listener, "name param" each, in order.
    QStringList Events()
    {
        QStringList events;
        for (;;) {
            int handle = 0, value = 0, result = 0;
            QString param;
            if (cd_Wait_for_event(Listener, 300, handle, value, param, 1024, result) || result != WAIT_EVENT)
                return events;
            events << Names[handle] + QLatin1Char(' ') + param;
        }
    }

    cdp_t Listener = nullptr;
    std::map<int, QString> Names;
};

TEST_F(Objects, CreatingAnObjectFillsItsLevelsAndAnnouncesIt)
{
    const QString id = CreateObject("OBSUOR", "Žluťoučká s.r.o.");
    ASSERT_FALSE(id.isEmpty()) << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(test::SqlValue(Admin, "SELECT concat_ws(',', o.TRIDA_OBJCT, s.ID_SUBJC IS NOT NULL, r.ID_ORGAN IS NOT NULL, "
                                    "o.ID_OWNUSR_OBJCT IS NULL) FROM TOBJCT o JOIN TSUBJC s ON s.ID_SUBJC = o.ID_OBJCT "
                                    "JOIN TORGAN r ON r.ID_ORGAN = o.ID_OBJCT WHERE o.ID_OBJCT = $1",
                  {id}),
        QStringLiteral("OBSUOR,t,t,t"));
    // Words of the name (two letters or more), in lower case, for the full-text search.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT string_agg(TEXT_WORDS, ' ' ORDER BY TEXT_WORDS) FROM TWORDS WHERE ID_WORDS = $1",
                  {id}),
        QStringLiteral("žluťoučká"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Fulltext('', $1, 'LUŤOUČ')::text || Fulltext('', $1, 'kůň')::text", {id}),
        QStringLiteral("truefalse"));
    EXPECT_EQ(Events(), QStringList{QStringLiteral("@UK_INS_OBJCT :%1:").arg(id)});

    ASSERT_FALSE(test::Sql(Admin, "UPDATE TORGAN SET ICO_ORGAN = '12345678' WHERE ID_ORGAN = $1", {id}));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET NAZEV_OBJCT = 'Kůň a.s.' WHERE ID_OBJCT = $1", {id}));
    EXPECT_EQ(Events(), QStringList(2, QStringLiteral("@UK_UPD_OBJCT :%1:").arg(id)));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT string_agg(TEXT_WORDS, ' ' ORDER BY TEXT_WORDS) FROM TWORDS WHERE ID_WORDS = $1",
                  {id}),
        QStringLiteral("kůň"));
}

TEST_F(Objects, RefusesUnknownClassesAndRelationsOfOtherClasses)
{
    EXPECT_TRUE(CreateObject("OBXX", "Nic").isEmpty());
    EXPECT_TRUE(test::ServerMessage(Admin).contains(QStringLiteral("Třída objektů \"OBXX\" neexistuje"))) << test::ServerMessage(Admin).toStdString();
    const QString person = CreateObject("OBSUOS", "Osoba");
    const QString folder = CreateObject("OBSL", "Složka");
    EXPECT_TRUE(test::Sql(Admin, "CALL Create_Vazba($1, $2, 9001)", {person, folder}));
    EXPECT_TRUE(test::ServerMessage(Admin).contains(QStringLiteral("nemůže spojit"))) << test::ServerMessage(Admin).toStdString();
    EXPECT_TRUE(test::Sql(Admin, "CALL Create_Vazba($1, $2, 1)", {person, folder}));
}

TEST_F(Objects, RelationsLogAndDeletion)
{
    const QString firm = CreateObject("OBSUOR", "Firma");
    const QString person = CreateObject("OBSUOS", "Jan Novák");
    Events();
    // The dialect's call with three arguments, as the clients send it.
    ASSERT_FALSE(cd_SQL_execute(Admin, QStringLiteral("Call Create_Vazba( %1, %2, 9001 );").arg(firm, person), nullptr))
        << test::ServerMessage(Admin).toStdString();
    const QString relation = test::SqlValue(Admin, "SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1", {firm});
    EXPECT_EQ(test::SqlValue(Admin, "SELECT TRIDA_A_VAZBY || '>' || TRIDA_B_VAZBY FROM TVAZBY WHERE ID_VAZBY = $1", {relation}),
        QStringLiteral("OBSUOR>OBSUOS"));
    EXPECT_EQ(Events(), QStringList{QStringLiteral("@UK_INS_VAZBA %1:9001:%2:%3").arg(relation, firm, person)});

    // One log event, several changed values under it.
    const QString event = test::SqlValue(Admin,
        "SELECT OBJCT_LOG_EVENT(IdObjct => $1, Type => 'V', SubSys => 'VAL', ExCode => 'R', Message => '', Resp => 1, "
        "Routine => 'Test')",
        {firm});
    ASSERT_FALSE(event.isEmpty()) << test::ServerMessage(Admin).toStdString();
    for (const char* field : {"NAZEV_OBJCT", "CISLO_OBJCT"})
        ASSERT_FALSE(test::Sql(Admin, "CALL Objct_Log_Value($1, $2, $3, 'staré', 'nové')", {firm, event, field}))
            << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(test::SqlValue(Admin, "SELECT string_agg(FIELD_OBJVL, ',' ORDER BY FIELD_OBJVL) FROM TOBJVL "
                                    "WHERE ID_OBJES_OBJVL = $1 AND ID_OBJCT_OBJVL = $2",
                  {event, firm}),
        QStringLiteral("CISLO_OBJCT,NAZEV_OBJCT"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT OBJCT_LOG_EVENT($1, 'E')::bigint > $2::bigint", {firm, event}),
        QStringLiteral("t"));

    ASSERT_FALSE(cd_SQL_execute(Admin, QStringLiteral("CALL Delete_Objct(%1)").arg(firm), nullptr))
        << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(test::SqlValue(Admin, "SELECT (SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1) "
                                    "+ (SELECT count(*) FROM TSUBJC WHERE ID_SUBJC = $1) "
                                    "+ (SELECT count(*) FROM TVAZBY WHERE ID_VAZBY = $2) "
                                    "+ (SELECT count(*) FROM TWORDS WHERE ID_WORDS = $1)",
                  {firm, relation}),
        QStringLiteral("0"));
    // The log outlives its object.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM TOBJVL WHERE ID_OBJCT_OBJVL = $1", {firm}), QStringLiteral("2"));
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("@UK_DEL_OBJCT :%1:").arg(firm),
                            QStringLiteral("@UK_DEL_VAZBA %1:9001:%2:%3").arg(relation, firm, person)}));
}

// A viewer's open of a new object starts when its creation began: earlier
// only, a start later than the log's own moment is ignored.
TEST_F(Objects, AnOpenLoggedSinceItsCreationStartsNoLater)
{
    const QString firm = CreateObject("OBSUOR", "Firma");
    const struct {
        const char* start;
        const char* expected;
    } cases[] = {
        {"TIMESTAMP '2026-01-02 03:04:05'", "DAT_OBJES = TIMESTAMP '2026-01-02 03:04:05'"},
        {"localtimestamp + interval '1 day'", "DAT_OBJES < localtimestamp + interval '1 minute'"},
        {"NULL", "DAT_OBJES < localtimestamp + interval '1 minute'"},
    };
    for (const auto& c : cases) {
        const QByteArray open = QByteArray("SELECT Objct_Log_Open_Since($1, 'Test', ") + c.start + ")";
        const QString event = test::SqlValue(Admin, open.constData(), {firm});
        ASSERT_FALSE(event.isEmpty()) << c.start << ": " << test::ServerMessage(Admin).toStdString();
        const QByteArray check = QByteArray("SELECT ") + c.expected
            + " AND (TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES, ID_OBJCT_OBJES) = ('D', 'VIW', 'OPEN', $2) "
              "FROM TOBJES WHERE ID_OBJES = $1";
        EXPECT_EQ(test::SqlValue(Admin, check.constData(), {event, firm}), QStringLiteral("t")) << c.start;
    }
}

// A viewer's close ends its own open only: another login's open of the
// same object keeps going, whoever names it; a second end is harmless.
TEST_F(Objects, TheEndOfAnOpenStampsOnlyTheLoginsOwnEvent)
{
    const QString firm = CreateObject("OBSUOR", "Firma");
    const QString jiny = Branch.CreateUser(QStringLiteral("jiny"), QStringLiteral("heslo"));
    cdp_t druhy = Branch.Login(jiny, QStringLiteral("heslo"));
    const QString moje = test::SqlValue(Admin, "SELECT Objct_Log_Open_Since($1, 'Test', NULL)", {firm});
    const QString cizi = test::SqlValue(druhy, "SELECT Objct_Log_Open_Since($1, 'Test', NULL)", {firm});
    ASSERT_FALSE(moje.isEmpty() || cizi.isEmpty()) << test::ServerMessage(druhy).toStdString();
    // Each open names its own login and user, the log routine's rights
    // writing it for the ordinary login as for the administrator.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT LOGIN_OBJES = session_user FROM TOBJES WHERE ID_OBJES = $1", {moje}),
        QStringLiteral("t"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT lower(LOGIN_OBJES) = lower($2) AND ID_UZIVA_OBJES = (SELECT ID_UZIVA "
                                    "FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower($2)) FROM TOBJES WHERE ID_OBJES = $1",
                  {cizi, jiny}),
        QStringLiteral("t"));
    const struct {
        cdp_t kdo;
        QString udalost;
        const char* konce; // whether mine and the other's have an end after the call
    } pripady[] = {
        {Admin, cizi, "false|false"},
        {Admin, moje, "true|false"},
        {Admin, moje, "true|false"},
        {druhy, moje, "true|false"},
        {druhy, cizi, "true|true"},
    };
    for (const auto& p : pripady) {
        ASSERT_FALSE(test::Sql(p.kdo, "CALL Objct_Log_End($1)", {p.udalost}))
            << p.konce << ": " << test::ServerMessage(p.kdo).toStdString();
        EXPECT_EQ(test::SqlValue(Admin, "SELECT string_agg((DT_END_OBJES IS NOT NULL)::text, '|' ORDER BY "
                                        "ID_OBJES <> $1::bigint) FROM TOBJES WHERE ID_OBJES IN ($1::bigint, $2::bigint)",
                      {moje, cizi}),
            QString::fromLatin1(p.konce))
            << p.konce;
    }
}

// The user's journal hears each open of a viewer and each close once, and
// no other logged event: neither the end of another event nor an end that
// another login asked for, which ends nothing.
TEST_F(Objects, TheJournalHearsEachOpenAndCloseOnce)
{
    const QString firm = CreateObject("OBSUOR", "Firma");
    qint64 uzivatel = 0;
    const QString jiny = Branch.CreateUser(QStringLiteral("denik"), QStringLiteral("heslo"), QString(), &uzivatel);
    cdp_t druhy = Branch.Login(jiny, QStringLiteral("heslo"));
    int handle = 0;
    ASSERT_FALSE(cd_Register_event(Listener, QStringLiteral("@UK_CHANGE_OBJES"), QString(), false, handle));
    Names[handle] = QStringLiteral("@UK_CHANGE_OBJES");
    Events();
    const QStringList udalost{QStringLiteral("@UK_CHANGE_OBJES %1:%2").arg(uzivatel).arg(firm)};
    const QString otevreni = test::SqlValue(druhy, "SELECT Objct_Log_Open_Since($1, 'Test', NULL)", {firm});
    ASSERT_FALSE(otevreni.isEmpty()) << test::ServerMessage(druhy).toStdString();
    EXPECT_EQ(Events(), udalost) << "the open";
    const QString tisk =
        test::SqlValue(druhy, "SELECT OBJCT_LOG_EVENT($1, 'D', 'VIW', 'PRINT', NULL, 1, 'Test')", {firm});
    ASSERT_FALSE(tisk.isEmpty()) << test::ServerMessage(druhy).toStdString();
    EXPECT_EQ(Events(), QStringList()) << "a print";
    const struct {
        cdp_t kdo;
        QString konec;
        const char* co;
        bool slyset;
    } konce[] = {
        {druhy, tisk, "the print's end", false},
        {Admin, otevreni, "another login's end", false},
        {druhy, otevreni, "the close", true},
    };
    for (const auto& k : konce) {
        ASSERT_FALSE(test::Sql(k.kdo, "CALL Objct_Log_End($1)", {k.konec})) << test::ServerMessage(k.kdo).toStdString();
        EXPECT_EQ(Events(), k.slyset ? udalost : QStringList()) << k.co;
    }
    EXPECT_EQ(test::SqlValue(Admin, "SELECT DT_END_OBJES IS NOT NULL FROM TOBJES WHERE ID_OBJES = $1", {tisk}),
              QStringLiteral("t"));
}

// The viewer's questions whether the object is in the user's crossroads
// and whether it was printed answer as the subqueries they stand for, each
// login through its own read policies: the author of the print and the
// relation, and another user.
TEST_F(Objects, TheViewersCrossroadsAndPrintQuestionsAnswerAsTheirSubqueries)
{
    qint64 user = 0;
    const QString jiny = Branch.CreateUser(QStringLiteral("rozcestnik"), QStringLiteral("heslo"), QString(), &user);
    cdp_t druhy = Branch.Login(jiny, QStringLiteral("heslo"));
    const QString firm = CreateObject("OBSUOR", "Tištěná");
    const QString jina = CreateObject("OBSUOR", "Otevřená");
    ASSERT_FALSE(test::Sql(Admin, "CALL Create_Vazba($1, $2, 9001)", {firm, user})) << test::ServerMessage(Admin).toStdString();
    // The printed firm; the other one only opened and printed by a dialog.
    const std::pair<QString, const char*> udalosti[] = {{firm, "'VIW', 'PRINT'"}, {jina, "'VIW', 'OPEN'"},
                                                        {jina, "'DLG', 'PRINT'"}};
    for (const auto& [objekt, udalost] : udalosti) {
        const QByteArray log = QByteArray("SELECT OBJCT_LOG_EVENT($1, 'D', ") + udalost + ")";
        ASSERT_FALSE(test::SqlValue(Admin, log.constData(), {objekt}).isEmpty()) << test::ServerMessage(Admin).toStdString();
    }
    const struct {
        const char* funkce;
        const char* poddotaz;
    } otazky[] = {
        {"Objct_V_Rozcestniku($1, $2, $3)",
         "EXISTS (SELECT * FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_B_VAZBY = $2 AND ID_ROLES_VAZBY = $3)"},
        {"Objct_Tisteno($1)", "EXISTS (SELECT ID_OBJES FROM TOBJES WHERE ID_OBJCT_OBJES = $1 AND TYPE_OBJES = 'D' "
                              "AND SUBSYS_OBJES = 'VIW' AND EXCODE_OBJES = 'PRINT')"},
    };
    const struct {
        QString objekt;
        int role;
        const char* spravce; // the author's answers: crossroads|printed
    } pripady[] = {
        {firm, 9001, "true|true"},
        {firm, 9002, "false|true"},
        {jina, 9001, "false|false"},
    };
    for (const auto& p : pripady) {
        for (cdp_t kdo : {Admin, druhy}) {
            QStringList odpovedi;
            for (const auto& o : otazky) {
                // The unused arguments still typed: each text takes all three.
                const QByteArray dotaz = QByteArray("SELECT (") + o.funkce + " = " + o.poddotaz + ")::text || '|' || "
                    + o.funkce + "::text FROM (SELECT $1::bigint, $2::bigint, $3::bigint) AS x";
                const QString odpoved = test::SqlValue(kdo, dotaz.constData(), {p.objekt, user, p.role});
                EXPECT_TRUE(odpoved.startsWith(QStringLiteral("true|")))
                    << o.funkce << " " << p.spravce << ": " << odpoved.toStdString() << test::ServerMessage(kdo).toStdString();
                odpovedi << odpoved.section(u'|', 1);
            }
            if (kdo == Admin) {
                EXPECT_EQ(odpovedi.join(u'|'), QString::fromLatin1(p.spravce));
            }
        }
    }
}

// The mail viewer's relation with a contact (Dej_IdVazby_Set_Platnost) and
// its replies' count (Dej_pocet_odpovedi_email), on plans kept for the
// session, answer as their subqueries for two logins: relations on either
// side, the older of two, a notice, none; sent replies, a draft, a received
// mail and the mail itself. The relations were analysed when all of them
// were one user's notices, so a generic plan made by those figures would
// read the whole table for side B: each call only probes its indexes.
TEST_F(Objects, TheMailLabelsQuestionsAnswerAsTheirSubqueriesAndProbeTheRelations)
{
    qint64 user = 0;
    const QString jiny = Branch.CreateUser(QStringLiteral("stitky"), QStringLiteral("heslo"), QString(), &user);
    cdp_t druhy = Branch.Login(jiny, QStringLiteral("heslo"));
    const auto vazba = [&](int role, const QString& a, const QString& b) {
        return test::SqlValue(Admin, "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                                     "TRIDA_B_VAZBY) SELECT DEJ_CIS_ID(), $1, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, "
                                     "b.TRIDA_OBJCT FROM TOBJCT a, TOBJCT b WHERE a.ID_OBJCT = $2 AND b.ID_OBJCT = $3 "
                                     "RETURNING ID_VAZBY",
            {role, a, b});
    };
    ASSERT_FALSE(test::SqlValue(Admin, "SELECT count(CREATE_OBJCT('OBKOEM', 'Avízo ' || g)) FROM generate_series(1, 200) g")
                     .isEmpty())
        << test::ServerMessage(Admin).toStdString();
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                                  "TRIDA_B_VAZBY) SELECT DEJ_CIS_ID(), 171, ID_OBJCT, $1, TRIDA_OBJCT, 'OBSUOSUZ' "
                                  "FROM TOBJCT WHERE TRIDA_OBJCT = 'OBKOEM'",
        {user}))
        << test::ServerMessage(Admin).toStdString();
    ASSERT_FALSE(test::Sql(Admin, "ANALYZE TVAZBY")) << test::ServerMessage(Admin).toStdString();
    const QString avizo = test::SqlValue(Admin, "SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBKOEM'");
    const QString firma = CreateObject("OBSUOR", "Adresát");
    const QString osoba = CreateObject("OBSUOS", "Odesílatel");
    const QString naA = CreateObject("OBKOEM", "Na straně A");
    const QString naB = CreateObject("OBKOEM", "Na straně B");
    const QString obe = CreateObject("OBKOEM", "Obě strany");
    const QString zadna = CreateObject("OBKOEM", "Bez kontaktu");
    const QString vazbaA = vazba(5, naA, firma);
    const QString vazbaB = vazba(172, osoba, naB);
    const QString starsi = vazba(172, osoba, obe);
    vazba(5, obe, firma);
    vazba(9001, naA, zadna);
    // Replies made from the mail: two sent, a draft and a received one.
    const struct {
        const char* zdroj;
        bool koncept;
    } odpovedi[] = {{"K", false}, {"K", false}, {"K", true}, {"I", false}};
    for (const auto& o : odpovedi) {
        const QString id = CreateObject("OBKOEM", "Odpověď");
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET ID_SABLO_OBJCT = $1 WHERE ID_OBJCT = $2", {obe, id}));
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TEMAIL SET SOURCE_EMAIL = $1, DRAFT_EMAIL = $2 WHERE ID_EMAIL = $3",
            {o.zdroj, o.koncept, id}));
    }
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET ID_SABLO_OBJCT = ID_OBJCT WHERE ID_OBJCT = $1", {naA}));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TEMAIL SET SOURCE_EMAIL = 'K' WHERE ID_EMAIL = $1", {naA}));
    const struct {
        QString mail;
        QString vazba, odpovedi; // the administrator's answers
    } pripady[] = {{avizo, {}, "0"}, {naA, vazbaA, "0"}, {naB, vazbaB, "0"}, {obe, starsi, "2"}, {zadna, "0", "0"}};
    const char* const otazky =
        "SELECT (Dej_IdVazby_Set_Platnost($1, 0) = coalesce((SELECT min(ID_VAZBY) FROM TVAZBY "
        "WHERE (ID_A_VAZBY = $1 AND TRIDA_B_VAZBY LIKE 'OBSU%') OR (ID_B_VAZBY = $1 AND TRIDA_A_VAZBY LIKE 'OBSU%')), 0) "
        "AND Dej_pocet_odpovedi_email($1) = (SELECT count(*) FROM TOBJCT o JOIN TEMAIL e ON e.ID_EMAIL = o.ID_OBJCT "
        "WHERE o.ID_SABLO_OBJCT = $1 AND o.ID_OBJCT <> $1 AND NOT o.SABLONA_OBJCT AND e.SOURCE_EMAIL = 'K' "
        "AND NOT e.DRAFT_EMAIL))::text || '|' || Dej_IdVazby_Set_Platnost($1, 0) || '|' || Dej_pocet_odpovedi_email($1)";
    // The table scans of the relations by the calls alone: the counters read
    // before them and after.
    const char* const cteni =
        "WITH pred AS MATERIALIZED (SELECT coalesce((SELECT seq_scan FROM pg_stat_xact_user_tables "
        "WHERE relid = 'tvazby'::regclass), 0) AS n), "
        "volani AS MATERIALIZED (SELECT Dej_IdVazby_Set_Platnost($1, 0)::text || Dej_pocet_odpovedi_email($1) AS v "
        "FROM pred) "
        "SELECT coalesce((SELECT seq_scan FROM pg_stat_xact_user_tables WHERE relid = 'tvazby'::regclass), 0) - pred.n "
        "FROM volani, pred";
    for (int kolo = 0; kolo < 2; ++kolo) {
        for (const auto& p : pripady) {
            for (cdp_t kdo : {Admin, druhy}) {
                const QString odpoved = test::SqlValue(kdo, otazky, {p.mail});
                EXPECT_TRUE(odpoved.startsWith(QStringLiteral("true|")))
                    << p.mail.toStdString() << ": " << odpoved.toStdString() << test::ServerMessage(kdo).toStdString();
                if (kdo == Admin) {
                    const QString vazbaAvizo = test::SqlValue(Admin, "SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1",
                                                              {avizo});
                    EXPECT_EQ(odpoved.section(u'|', 1, 1), p.vazba.isEmpty() ? vazbaAvizo : p.vazba) << p.mail.toStdString();
                    EXPECT_EQ(odpoved.section(u'|', 2, 2), p.odpovedi) << p.mail.toStdString();
                    EXPECT_EQ(test::SqlValue(Admin, cteni, {p.mail}), QStringLiteral("0")) << p.mail.toStdString();
                }
            }
        }
    }
}

TEST_F(Objects, ARelationToAUserIsAnAdviceForHim)
{
    qint64 user = 0;
    Branch.CreateUser(QStringLiteral("avizo"), QStringLiteral("heslo"), QString(), &user);
    const QString firm = CreateObject("OBSUOR", "Firma");
    Events();
    ASSERT_FALSE(test::Sql(Admin, "CALL Create_Vazba($1, $2, 9001)", {firm, user})) << test::ServerMessage(Admin).toStdString();
    QStringList events = Events();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1], QStringLiteral("@UK_AVIZO %1:I:9001:%2:").arg(user).arg(firm));

    // The advice's receivers read the change kind in field 2 and the class of
    // the object (field 4) through their rights.
    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_B_VAZBY = $2", {firm, user}))
        << test::ServerMessage(Admin).toStdString();
    events = Events();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1], QStringLiteral("@UK_AVIZO %1:D:9001:%2:").arg(user).arg(firm));
}

// Every login hears every event, so the event names only the object; each
// receiver reads its class and whether he made the change himself through
// his own rights. Two users work at once: the author, whose sessions hear
// his own changes, and another user, who may read only one of the objects.
TEST_F(Objects, EventsNameOnlyTheObjectAndEachReceiverReadsTheRest)
{
    qint64 autorId = 0;
    const QString autor = Branch.CreateUser(QStringLiteral("autor"), QStringLiteral("heslo"), QString(), &autorId);
    const QString jiny = Branch.CreateUser(QStringLiteral("jiny"), QStringLiteral("heslo"));
    const QString skryty = CreateObject("OBSL", "Skrytá složka", autorId);
    const QString viditelny = CreateObject("OBSL", "Viditelná složka", autorId);
    const QString smazany = CreateObject("OBSL", "Smazaná složka", autorId);
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT IN ($1, $2)",
                     {viditelny, smazany}));
    cdp_t pise = Branch.Login(autor, QStringLiteral("heslo"));
    const std::map<QString, cdp_t> posluchaci{{QStringLiteral("autor"), Branch.Login(autor, QStringLiteral("heslo"))},
                                              {QStringLiteral("jiny"), Branch.Login(jiny, QStringLiteral("heslo"))}};
    for (const auto& [kdo, cdp] : posluchaci)
        for (const char* name : {"@UK_UPD_OBJCT", "@UK_DEL_OBJCT"}) {
            int handle = 0;
            ASSERT_FALSE(cd_Register_event(cdp, QString::fromLatin1(name), QString(), false, handle));
        }
    Events();

    for (const QString& id : {skryty, viditelny})
        ASSERT_FALSE(test::Sql(pise, "UPDATE TOBJCT SET NAZEV_OBJCT = NAZEV_OBJCT || '!' WHERE ID_OBJCT = $1", {id}))
            << test::ServerMessage(pise).toStdString();
    ASSERT_FALSE(cd_SQL_execute(pise, QStringLiteral("CALL Delete_Objct(%1)").arg(smazany), nullptr))
        << test::ServerMessage(pise).toStdString();

    const QString autorText = QString::number(autorId);
    const struct {
        const char* kdo;
        QString id;
        QString doplneno;
    } cases[] = {
        {"autor", skryty, QStringLiteral("OBSL:%1:%2").arg(skryty, autorText)},
        {"autor", viditelny, QStringLiteral("OBSL:%1:%2").arg(viditelny, autorText)},
        {"autor", smazany, QStringLiteral("OBSL:%1:%2").arg(smazany, autorText)},
        {"jiny", skryty, QStringLiteral(":%1:").arg(skryty)},
        {"jiny", viditelny, QStringLiteral("OBSL:%1:").arg(viditelny)},
        // What every login reads of a deleted object.
        {"jiny", smazany, QStringLiteral("OBSL:%1:").arg(smazany)},
    };
    std::map<QString, std::vector<std::pair<QString, int>>> prislo;
    for (const auto& [kdo, cdp] : posluchaci)
        for (;;) {
            int handle = 0, sender = 0, result = 0;
            QString param;
            if (cd_Wait_for_event(cdp, 300, handle, sender, param, 1024, result) || result != WAIT_EVENT)
                break;
            prislo[kdo].emplace_back(param, sender);
        }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kdo) + " " + c.id.toStdString());
        const auto& udalosti = prislo[QString::fromLatin1(c.kdo)];
        const auto udalost = std::find_if(udalosti.begin(), udalosti.end(),
            [&](const auto& u) { return u.first.section(u':', 1, 1) == c.id; });
        ASSERT_NE(udalost, udalosti.end());
        EXPECT_EQ(udalost->first, QStringLiteral(":%1:").arg(c.id));
        EXPECT_EQ(test::SqlValue(posluchaci.at(QString::fromLatin1(c.kdo)), "SELECT Dopln_Udalost_Objct($1, $2)",
                      {udalost->first, udalost->second}),
            c.doplneno);
    }
    for (const auto& [text, sender] : prislo[QStringLiteral("jiny")])
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^:[0-9]+:$")).match(text).hasMatch()) << text.toStdString();

    // A text that names no object, or has what there is to know already,
    // stays as it came; so does one whose sender is no session of the login.
    const int sender = test::SqlValue(pise, "SELECT pg_backend_pid()").toInt();
    cdp_t cte = posluchaci.at(QStringLiteral("jiny"));
    for (const QString& text : {QString(), QStringLiteral("A:B:C"), QStringLiteral("OBKO:5:7"),
             QStringLiteral("OBKO:%1:7:navíc").arg(skryty), QStringLiteral("::"), QStringLiteral(":99999999999999999999:")})
        EXPECT_EQ(test::SqlValue(cte, "SELECT Dopln_Udalost_Objct($1, $2)", {text, sender}), text) << text.toStdString();
    EXPECT_EQ(test::SqlValue(cte, "SELECT Dopln_Udalost_Objct($1, $2)", {QStringLiteral(":%1::navíc").arg(viditelny), -1}),
        QStringLiteral("OBSL:%1::navíc").arg(viditelny));
}

TEST_F(Objects, TemporaryTableNamesBelongToTheClient)
{
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Dej_Jmeno_TMP_Table('SEZNAM') = 'KTMP_' || _lumra_sys.client_number() || '_SEZNAM'"),
        QStringLiteral("t"));
}

} // namespace
