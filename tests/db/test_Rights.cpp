#include "db/BranchTestSupport.h"

#include <QRegularExpression>

namespace {

// Users of the branch: an owner, a member of the owner group, somebody
// else and a top administrator, each with a login; a folder of the owner
// and the group.
class Rights : public test::TBranchTest {
protected:
    struct TUser {
        QString Login;
        qint64 Id = 0;
        cdp_t Cdp = nullptr;
    };

    void SetUp() override
    {
        Group = CreateObject("OBSUGR", "Obchod");
        Owner = NewUser("vlastnik");
        Member = NewUser("clen", Group);
        Other = NewUser("jiny");
        Top = NewUser("sef");
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TUZIVA SET TOP_ADMIN_UZIVA = true WHERE ID_UZIVA = $1", {Top.Id}));
        Folder = CreateObject("OBSL", "Složka", Owner.Id, Group);
    }

    TUser NewUser(const char* prefix, const QString& groups = QString())
    {
        TUser user;
        user.Login = Branch.CreateUser(QString::fromLatin1(prefix), QStringLiteral("heslo"), groups, &user.Id);
        user.Cdp = Branch.Login(user.Login, QStringLiteral("heslo"));
        return user;
    }

    void SetObjectRights(const char* own, const char* grp, const char* oth, bool withGroup = true)
    {
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET PRAVA_OWN_OBJCT = $2, PRAVA_GRP_OBJCT = $3, PRAVA_OTH_OBJCT = $4, "
                                      "ID_OWNGRP_OBJCT = $5 WHERE ID_OBJCT = $1",
            {Folder, own, grp, oth, withGroup ? QVariant(Group) : QVariant()}))
            << test::ServerMessage(Admin).toStdString();
    }

    // The letters of R, W, D, I that the server grants, asked by the
    // administrator about the user and by the user about himself.
    QString Granted(const TUser& user, const char* sql)
    {
        QString letters;
        for (const char* letter : {"R", "W", "D", "I"})
            if (test::SqlValue(user.Cdp, sql, {Folder, letter}) == QLatin1String("t"))
                letters += QLatin1String(letter);
        return letters;
    }

    QString GrantedByAdmin(const TUser& user)
    {
        QString letters;
        for (const char* letter : {"R", "W", "D", "I"})
            if (test::SqlValue(Admin, "SELECT Pravo_Objct_Uziv($1, $2, NULL, $3)", {Folder, letter, user.Id})
                == QLatin1String("t"))
                letters += QLatin1String(letter);
        return letters;
    }

    // The letters that the explanation of the rights grants: the rights
    // function answers the same in one statement.
    QString GrantedByExplanation(const TUser& user, const QString& object)
    {
        QString letters;
        for (const char* letter : {"R", "W", "D", "I"})
            if (test::SqlValue(Admin, "SELECT Pravo_Objct_Uziv_Vypis($1, $2, $3)", {object, letter, user.Id})
                    .startsWith(QLatin1String("Povoleno")))
                letters += QLatin1String(letter);
        return letters;
    }

    // What the user's own plain SQL may do with the folder: R it reads the
    // object and its level row, W it changes it, D it deletes it through the
    // system's routine, as the kernel's DELETE does (rolled back); a plain
    // DELETE is nobody's.
    QString PlainSql(const TUser& user)
    {
        QString letters;
        if (test::SqlValue(user.Cdp, "SELECT (SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1) "
                                     "+ (SELECT count(*) FROM TSLOZK WHERE ID_SLOZK = $1)", {Folder})
            == QLatin1String("2"))
            letters += QLatin1Char('R');
        if (test::SqlValue(user.Cdp, "WITH u AS (UPDATE TOBJCT SET TEXT_OBJCT = 'změna' WHERE ID_OBJCT = $1 RETURNING 1) "
                                     "SELECT count(*) FROM u", {Folder})
            == QLatin1String("1"))
            letters += QLatin1Char('W');
        EXPECT_FALSE(test::Sql(user.Cdp, "BEGIN"));
        if (test::SqlValue(user.Cdp, "SELECT _lumra_sys.delete_rows('tobjct', ARRAY(SELECT ctid FROM TOBJCT "
                                     "WHERE ID_OBJCT = $1))", {Folder})
            == QLatin1String("1"))
            letters += QLatin1Char('D');
        EXPECT_FALSE(test::Sql(user.Cdp, "ROLLBACK"));
        EXPECT_TRUE(test::Sql(user.Cdp, "DELETE FROM TOBJCT WHERE ID_OBJCT = $1", {Folder}));
        return letters;
    }

    QString Group;
    QString Folder;
    TUser Owner, Member, Other, Top;
};

TEST_F(Rights, OwnerGroupAndOthers)
{
    struct TCase {
        const char* Own;
        const char* Grp;
        const char* Oth;
        bool WithGroup;
        const char* Owner;
        const char* Member;
        const char* Other;
    };
    // I (inserting into the object) goes with W.
    const TCase cases[] = {
        {"RWD", "RW", "R", true, "RWDI", "RWI", "R"},
        {"RWD", "R", "", true, "RWDI", "R", ""},
        {"R", "RWD", "RWD", true, "R", "RWDI", "RWDI"},
        {"RWD", "RWD", "", false, "RWDI", "", ""},
        {"", "", "", true, "", "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Own) + "/" + c.Grp + "/" + c.Oth + (c.WithGroup ? "" : " no group"));
        SetObjectRights(c.Own, c.Grp, c.Oth, c.WithGroup);
        const std::pair<const TUser*, const char*> expected[] = {
            {&Owner, c.Owner}, {&Member, c.Member}, {&Other, c.Other}, {&Top, "RWDI"}};
        for (const auto& [user, letters] : expected) {
            SCOPED_TRACE(user->Login.toStdString());
            EXPECT_EQ(GrantedByAdmin(*user), QLatin1String(letters));
            EXPECT_EQ(GrantedByExplanation(*user, Folder), QLatin1String(letters));
            EXPECT_EQ(Granted(*user, "SELECT Pravo_Objct_Uziv($1, $2)"), QLatin1String(letters));
            // The list filter: 1 writing, other kinds reading.
            EXPECT_EQ(test::SqlValue(user->Cdp, "SELECT Has_update_privil(RF_ACCESSIBLE_OBJCT, 2) FROM TOBJCT "
                                                "WHERE ID_OBJCT = $1", {Folder}) == QLatin1String("t"),
                QByteArray(letters).contains('R'));
            EXPECT_EQ(PlainSql(*user), QString::fromLatin1(letters).remove(QLatin1Char('I')));
        }
    }
}

// The paths of the check beside the owner, the group and the others: the
// letter's case, the home group as the owner group, a user ID of nobody,
// and the administrators, who get what the rules refuse but no unknown
// letter.
TEST_F(Rights, EveryPathOfTheCheckKeepsTheRule)
{
    const TUser home = NewUser("domaci");
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TUZIVA SET HOME_GRP_UZIVA = $2 WHERE ID_UZIVA = $1", {home.Id, Group}));
    SetObjectRights("RW", "RD", "R", true);
    const QString nobody = QStringLiteral("987654321");
    struct TCase {
        cdp_t Cdp;
        const char* Sql;
        QVariantList Params;
        const char* Answer;
    };
    const TCase cases[] = {
        {Owner.Cdp, "SELECT Pravo_Objct_Uziv($1, 'w')", {Folder}, "t"},
        {Owner.Cdp, "SELECT Pravo_Objct_Uziv($1, 'insert')", {Folder}, "t"},
        {Owner.Cdp, "SELECT Pravo_Objct_Uziv($1, 'd')", {Folder}, "f"},
        {Owner.Cdp, "SELECT Pravo_Objct_Uziv($1, '')", {Folder}, "f"},
        {home.Cdp, "SELECT Pravo_Objct_Uziv($1, 'D')", {Folder}, "t"},
        {home.Cdp, "SELECT Pravo_Objct_Uziv($1, 'W')", {Folder}, "f"},
        {Admin, "SELECT Pravo_Objct_Uziv($1, 'D', NULL, $2)", {Folder, home.Id}, "t"},
        {Admin, "SELECT Pravo_Objct_Uziv($1, 'R', NULL, $2)", {Folder, nobody}, "f"},
        {Admin, "SELECT Pravo_Objct_Uziv($1, 'D')", {Folder}, "t"},
        {Admin, "SELECT Pravo_Objct_Uziv($1, 'X')", {Folder}, "f"},
        {Top.Cdp, "SELECT Pravo_Objct_Uziv($1, 'D')", {Folder}, "t"},
        {Top.Cdp, "SELECT Pravo_Objct_Uziv($1, 'X')", {Folder}, "f"},
        {Top.Cdp, "SELECT Pravo_Objct_Uziv($1, 'R')", {nobody}, "f"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Sql) + " " + c.Params.back().toString().toStdString());
        EXPECT_EQ(test::SqlValue(c.Cdp, c.Sql, c.Params), QLatin1String(c.Answer)) << test::ServerMessage(c.Cdp).toStdString();
    }
}

// Tables and functions of the routine's names in the user's temporary
// schema, searched first by his own path, change nothing of the answer.
TEST_F(Rights, TheRightsCheckReadsOnlyTheBranch)
{
    SetObjectRights("RWD", "RW", "", true);
    // Other's own object of full rights and Other a top administrator, in
    // tables of the routine's names; functions of its names; and a path
    // that searches the temporary schema first.
    const std::pair<const char*, QVariantList> shadows[] = {
        {"CREATE TEMP TABLE tobjct (id_objct bigint, id_ownusr_objct bigint, id_owngrp_objct bigint, "
         "prava_own_objct text, prava_grp_objct text, prava_oth_objct text, trida_objct text)", {}},
        {"INSERT INTO pg_temp.tobjct VALUES ($1, $2, NULL, 'RWD', 'RWD', 'RWD', 'OBSL')", {Folder, Other.Id}},
        {"CREATE TEMP TABLE tuziva (id_uziva bigint, wblognm_uziva text, top_admin_uziva boolean, home_grp_uziva bigint)",
            {}},
        {"INSERT INTO pg_temp.tuziva VALUES ($1, session_user, true, NULL)", {Other.Id}},
        {"CREATE FUNCTION pg_temp.je_superuser() RETURNS boolean LANGUAGE sql AS 'SELECT true'", {}},
        {"CREATE FUNCTION pg_temp.strpos(text, text) RETURNS integer LANGUAGE sql AS 'SELECT 1'", {}},
        {"SELECT set_config('search_path', 'pg_temp, ' || current_setting('search_path'), true)", {}},
    };
    ASSERT_FALSE(test::Sql(Other.Cdp, "BEGIN"));
    for (const auto& [shadow, params] : shadows)
        ASSERT_FALSE(test::Sql(Other.Cdp, shadow, params)) << shadow << " " << test::ServerMessage(Other.Cdp).toStdString();
    EXPECT_EQ(test::SqlValue(Other.Cdp, "SELECT Pravo_Objct_Uziv($1, 'R')::text || Pravo_Objct_Uziv($1, 'W')", {Folder}),
        QStringLiteral("falsefalse"))
        << test::ServerMessage(Other.Cdp).toStdString();
    EXPECT_EQ(test::SqlValue(Member.Cdp, "SELECT Pravo_Objct_Uziv($1, 'W')::text", {Folder}), QStringLiteral("true"));
    ASSERT_FALSE(test::Sql(Other.Cdp, "ROLLBACK"));
}

TEST_F(Rights, TheClientsTextsRunAsTheySendThem)
{
    SetObjectRights("RWD", "R", "", true);
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TPRCIN (ID_PRCIN, KOD_CINN_PRCIN, TRIDA_PRCIN, ID_SUBJ_PRCIN) VALUES "
                                  "(1, 'EXPORT', 'OBSL', $1), (2, 'ZALOHA', '', $1)",
        {Member.Id}));
    const QString folder = Folder;
    const QString member = QString::number(Member.Id);
    // An empty user ID leaves the argument empty: the logged-in user.
    const std::pair<QString, const char*> cases[] = {
        {QStringLiteral("Pravo_Objct_Uziv( %1, \"W\", , %2 )").arg(folder, member), "0"},
        {QStringLiteral("Pravo_Objct_Uziv( %1, \"R\", , %2 )").arg(folder, member), "1"},
        {QStringLiteral("Pravo_Objct_Uziv( %1, \"R\", ,  )").arg(folder), "1"},
        {QStringLiteral("Pravo_Objct_Uziv(%1, \"D\")").arg(folder), "0"},
        {QStringLiteral("Pravo_Uziv_Insert( \"OBSL\" , Null, false )"), "1"},
        {QStringLiteral("Pravo_Uziv_Insert( \"OBNIC\" , \"x\", true )"), "0"},
        {QStringLiteral("Pravo_Uziv_Cinnost( %1 , \"\", \"EXPORT\", %2 )").arg(folder, member), "1"},
        {QStringLiteral("Pravo_Uziv_Cinnost( %1 , \"\", \"EXPORT\",  )").arg(folder), "1"},
        {QStringLiteral("Pravo_Uziv_Cinn_Glob( \"ZALOHA\", %1 )").arg(member), "1"},
        {QStringLiteral("Pravo_Uziv_Cinn_Glob( \"EXPORT\", %1 )").arg(member), "0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(test::DialectBool(Member.Cdp, text), QLatin1String(expected))
            << text.toStdString() << " " << test::ServerMessage(Member.Cdp).toStdString();
}

TEST_F(Rights, ExplanationsSayWhy)
{
    SetObjectRights("RWD", "R", "", true);
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Pravo_Objct_Uziv_Vypis($1, 'W', $2)", {Folder, Member.Id}),
        QStringLiteral("Zakázáno: Uživatel je členem vlastnické skupiny; práva skupiny: \"R\"."));
    EXPECT_EQ(test::SqlValue(Owner.Cdp, "SELECT Pravo_Objct_Uziv_Vypis($1, 'D')", {Folder}),
        QStringLiteral("Povoleno: Uživatel je vlastníkem objektu; práva vlastníka: \"RWD\"."));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Pravo_Objct_Uziv_Vypis(-5, 'R', $1)", {Owner.Id}),
        QStringLiteral("Zakázáno: Objekt -5 neexistuje."));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Pravo_Objct_Uziv_Vypis($1, 'X', $2)", {Folder, Owner.Id}),
        QStringLiteral("Zakázáno: Neznámý druh přístupu \"X\"."));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Pravo_Objct_Uziv(-5, 'R', NULL, $2)::text || Pravo_Objct_Uziv($1, 'X', NULL, $2)::text "
                                    "|| Pravo_Objct_Uziv($1, NULL, NULL, $2)::text", {Folder, Owner.Id}),
        QStringLiteral("falsefalsefalse"));
}

TEST_F(Rights, ClassRightsDecideCreatingAndSeeing)
{
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TPRTRI (ID_PRTRI, KOD_TRIDY_PRTRI, ID_SUBJ_PRTRI) VALUES (1, 'OBPD', $1)",
        {Group}));
    const QString product = CreateObject("OBPD", "Šroub", Owner.Id, Group);
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = $1", {product}));
    struct TCase {
        const TUser* User;
        const char* Answer; // Pravo_Uziv_Insert, Dostup_Tridy, reads the product
    };
    // The group sees contracts but may not create them; a class that cannot
    // be created is created by nobody, the top administrator neither.
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TPRTRI (ID_PRTRI, KOD_TRIDY_PRTRI, ID_SUBJ_PRTRI, PRAVO_INS_PRTRI) "
                                  "VALUES (2, 'OBDMSMBD', $1, false)", {Group}));
    const TCase cases[] = {{&Member, "t,t,t"}, {&Other, "f,f,f"}, {&Top, "t,t,t"}};
    // Creating and seeing, as TTRIDY tells them for each class.
    struct TClassCase {
        const char* Class;
        const char* Member;
        const char* Other;
        const char* Top;
    };
    const TClassCase classes[] = {{"OBPD", "t,t", "f,f", "t,t"}, {"OBDMSMBD", "f,t", "f,f", "t,t"},
        {"OBSUOR", "t,t", "t,t", "t,t"}, {"OBSU", "f,t", "f,t", "f,t"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.User->Login.toStdString());
        EXPECT_EQ(test::SqlValue(c.User->Cdp, "SELECT concat_ws(',', Pravo_Uziv_Insert('OBPD', NULL, false), "
                                              "Dostup_Tridy('OBPD'), Pravo_Objct_Uziv($1, 'R'))",
                      {product}),
            QLatin1String(c.Answer));
        for (const TClassCase& k : classes) {
            SCOPED_TRACE(k.Class);
            const char* answer = c.User == &Member ? k.Member : c.User == &Other ? k.Other : k.Top;
            EXPECT_EQ(test::SqlValue(c.User->Cdp, "SELECT concat_ws(',', PRAVO_INS, DOSTUP_TRIDA) FROM TTRIDY "
                                                  "WHERE KOD_TRIDY = $1", {QString::fromLatin1(k.Class)}),
                QLatin1String(answer));
            EXPECT_EQ(test::SqlValue(c.User->Cdp, "SELECT concat_ws(',', Pravo_Uziv_Insert($1), Dostup_Tridy($1))",
                          {QString::fromLatin1(k.Class)}),
                QLatin1String(answer));
        }
    }
    EXPECT_FALSE(test::SqlValue(Member.Cdp, "SELECT CREATE_OBJCT('OBPD', 'Matice')").isEmpty());
    EXPECT_TRUE(test::SqlValue(Other.Cdp, "SELECT CREATE_OBJCT('OBPD', 'Matice')").isEmpty());
    EXPECT_TRUE(test::ServerMessage(Other.Cdp).contains(QStringLiteral("Nemáte právo vytvářet objekty třídy \"OBPD\"")))
        << test::ServerMessage(Other.Cdp).toStdString();
    // Plain SQL meets the same refusal.
    EXPECT_TRUE(test::Sql(Other.Cdp, "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, ID_OWNUSR_OBJCT) "
                                     "VALUES (DEJ_CIS_ID(), 'OBPD', $1)", {Other.Id}));
    EXPECT_FALSE(test::Sql(Other.Cdp, "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, ID_OWNUSR_OBJCT) "
                                      "VALUES (DEJ_CIS_ID(), 'OBSUOR', $1)", {Other.Id}))
        << test::ServerMessage(Other.Cdp).toStdString();
    // Placing an object into a folder needs the right to insert into it.
    SetObjectRights("RWD", "R", "R", true);
    EXPECT_TRUE(test::SqlValue(Member.Cdp, "SELECT CREATE_OBJCT('OBSL', 'Podsložka', NULL, NULL, NULL, $1)", {Folder})
                    .isEmpty());
    EXPECT_FALSE(test::SqlValue(Owner.Cdp, "SELECT CREATE_OBJCT('OBSL', 'Podsložka', NULL, NULL, NULL, $1)", {Folder})
                     .isEmpty());
}

// The trees list the books of documents under their class's own object:
// whoever may create a class's objects files them there, by the routine or
// by plain SQL, but not under another class's object he may only read.
TEST_F(Rights, AnObjectMayBeFiledUnderItsOwnClass)
{
    const auto trida = [this](const char* kod) {
        return test::SqlValue(Admin, "SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = $1", {QString::fromLatin1(kod)});
    };
    const QString sklady = trida("OBSLDKSK");
    const QString pokladny = trida("OBSLDKPO");
    ASSERT_FALSE(sklady.isEmpty());
    EXPECT_EQ(test::SqlValue(Other.Cdp, "SELECT Pravo_Objct_Uziv($1, 'I')", {sklady}), QStringLiteral("f"));
    const QString sklad =
        test::SqlValue(Other.Cdp, "SELECT CREATE_OBJCT('OBSLDKSK', 'Sklad', NULL, NULL, NULL, $1)", {sklady});
    ASSERT_FALSE(sklad.isEmpty()) << test::ServerMessage(Other.Cdp).toStdString();
    EXPECT_EQ(test::SqlValue(Admin, "SELECT OTEC_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {sklad}), sklady);
    EXPECT_FALSE(test::Sql(Other.Cdp, "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, ID_OWNUSR_OBJCT, OTEC_OBJCT) "
                                      "VALUES (DEJ_CIS_ID(), 'OBSLDKSK', $1, $2)", {Other.Id, sklady}))
        << test::ServerMessage(Other.Cdp).toStdString();
    EXPECT_TRUE(test::SqlValue(Other.Cdp, "SELECT CREATE_OBJCT('OBSLDKSK', 'Sklad', NULL, NULL, NULL, $1)", {pokladny})
                    .isEmpty());
    EXPECT_TRUE(test::ServerMessage(Other.Cdp).contains(QStringLiteral("Nemáte právo vkládat objekty do objektu")))
        << test::ServerMessage(Other.Cdp).toStdString();
    EXPECT_TRUE(test::Sql(Other.Cdp, "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, ID_OWNUSR_OBJCT, OTEC_OBJCT) "
                                     "VALUES (DEJ_CIS_ID(), 'OBSLDKSK', $1, $2)", {Other.Id, pokladny}));
}

// The rows of an object and of its level tables are as readable to plain
// SQL as the rights function says, class rights included.
TEST_F(Rights, PlainSqlReadsWhatTheRightsFunctionGrants)
{
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TPRTRI (ID_PRTRI, KOD_TRIDY_PRTRI, ID_SUBJ_PRTRI) VALUES (1, 'OBPD', $1)",
        {Group}));
    const QString product = CreateObject("OBPD", "Šroub", Owner.Id, Group);
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = $1",
        {product}));
    // The owner is no member of the group that the class is open to.
    const std::pair<const TUser*, const char*> cases[] = {
        {&Owner, "false 0"}, {&Member, "true 2"}, {&Other, "false 0"}, {&Top, "true 2"}};
    for (const auto& [user, answer] : cases) {
        SCOPED_TRACE(user->Login.toStdString());
        EXPECT_EQ(GrantedByExplanation(*user, product).contains(QLatin1Char('R')), QByteArray(answer).startsWith("true"));
        EXPECT_EQ(test::SqlValue(user->Cdp, "SELECT Pravo_Objct_Uziv($1, 'R')::text || ' ' || "
                                            "((SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1) "
                                            "+ (SELECT count(*) FROM TPRODU WHERE ID_PRODU = $1))",
                      {product}),
            QLatin1String(answer));
    }
}

TEST_F(Rights, Activities)
{
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TPRCIN (ID_PRCIN, KOD_CINN_PRCIN, TRIDA_PRCIN, ID_SUBJ_PRCIN) VALUES "
                                  "(1, 'EXPORT', 'OBSL', $1), (2, 'ZALOHA', '', $2)",
        {Group, Owner.Id}));
    SetObjectRights("RWD", "R", "R", true);
    struct TCase {
        const TUser* User;
        const char* Answer; // EXPORT of the folder, EXPORT globally, ZALOHA globally
    };
    const TCase cases[] = {{&Owner, "f,f,t"}, {&Member, "t,f,f"}, {&Other, "f,f,f"}, {&Top, "t,t,t"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.User->Login.toStdString());
        EXPECT_EQ(test::SqlValue(Admin, "SELECT concat_ws(',', Pravo_Uziv_Cinnost($1, '', 'EXPORT', $2), "
                                        "Pravo_Uziv_Cinn_Glob('EXPORT', $2), Pravo_Uziv_Cinn_Glob('ZALOHA', $2))",
                      {Folder, c.User->Id}),
            QLatin1String(c.Answer));
        EXPECT_EQ(test::SqlValue(c.User->Cdp, "SELECT Pravo_Uziv_Cinnost($1, '', 'EXPORT')", {Folder}),
            QString(QLatin1Char(c.Answer[0])));
    }
    // An object the user may not read allows him no activity on it.
    SetObjectRights("RWD", "", "", true);
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Pravo_Uziv_Cinnost_Vypis($1, 'EXPORT', $2)", {Folder, Member.Id}),
        QStringLiteral("Zakázáno: Uživatel nemá právo číst objekt."));
}

// The activities of one object asked at once answer, in their order, what
// each asked alone answers: for every user (the server's administrator
// too), rights of the object and object (the folder, a product, a missing
// one), a code twice, a class's grant, a global grant and none.
TEST_F(Rights, ActivitiesAskedAtOnceAnswerAsEachAlone)
{
    const QString product = CreateObject("OBPD", "Šroub", Owner.Id, Group);
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TPRCIN (ID_PRCIN, KOD_CINN_PRCIN, TRIDA_PRCIN, ID_SUBJ_PRCIN) VALUES "
                                  "(1, 'EXPORT', 'OBSL', $1), (2, 'ZALOHA', '', $2), (3, 'TISK', 'OB', $3)",
        {Group, Owner.Id, Other.Id}));
    const QString missing = test::SqlValue(Admin, "SELECT max(ID_OBJCT) + 1000 FROM TOBJCT");
    const char* const rights[][3] = {{"RWD", "R", "R"}, {"RWD", "", ""}, {"", "R", ""}, {"R", "RW", "R"}};
    const cdp_t logins[] = {Owner.Cdp, Member.Cdp, Other.Cdp, Top.Cdp, Admin};
    int granted = 0;
    for (const auto& [own, grp, oth] : rights) {
        SetObjectRights(own, grp, oth, true);
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET PRAVA_OWN_OBJCT = $2, PRAVA_GRP_OBJCT = $3, PRAVA_OTH_OBJCT = $4 "
                                      "WHERE ID_OBJCT = $1", {product, own, grp, oth}));
        for (const QString& object : {Folder, product, missing})
            for (const cdp_t login : logins) {
                SCOPED_TRACE(std::string(own) + '/' + grp + '/' + oth + ' ' + object.toStdString());
                const QString alone = test::SqlValue(login,
                    "SELECT ARRAY[Pravo_Uziv_Cinnost($1, '', 'EXPORT'), Pravo_Uziv_Cinnost($1, '', 'ZALOHA'), "
                    "Pravo_Uziv_Cinnost($1, '', 'TISK'), Pravo_Uziv_Cinnost($1, '', 'NIC'), "
                    "Pravo_Uziv_Cinnost($1, '', 'EXPORT')]::text", {object});
                EXPECT_EQ(test::SqlValue(login, "SELECT Pravo_Uziv_Cinnosti($1, 'EXPORT', 'ZALOHA', 'TISK', 'NIC', "
                                                "'EXPORT')::text", {object}),
                    alone);
                granted += int(alone.count(QLatin1Char('t')));
            }
    }
    EXPECT_GT(granted, 0);
    EXPECT_EQ(test::SqlValue(Owner.Cdp, "SELECT Pravo_Uziv_Cinnosti(NULL, 'ZALOHA')::text"), QStringLiteral("{f}"));
}

// With another user's ID the rights functions would tell an ordinary user
// the rights, owners and, with sequential IDs, the existence of objects he
// does not see.
TEST_F(Rights, AnotherUsersRightsOnlyForAnAdministratorOfUsers)
{
    SetObjectRights("RWD", "R", "R", true);
    const TUser userAdmin = NewUser("spravce");
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TUZIVA SET GRPUSR_ADMIN_UZIVA = true WHERE ID_UZIVA = $1", {userAdmin.Id}));
    const char* questions[] = {
        "SELECT (Pravo_Objct_Rozbor($1, 'R', $2)).Popis",
        "SELECT Pravo_Objct_Uziv_Vypis($1, 'R', $2)",
        "SELECT Pravo_Objct_Uziv($1, 'R', NULL, $2)",
        "SELECT Pravo_Tridy('OBSL', 'D', $2) OR $1::bigint = 0",
        "SELECT Dostup_Tridy('OBSL', $2) OR $1::bigint = 0",
        "SELECT Pravo_Uziv_Insert('OBSL', NULL, false, $2) OR $1::bigint = 0",
        "SELECT (Pravo_Cinnost_Rozbor($1, 'EXPORT', $2)).Popis",
        "SELECT Pravo_Uziv_Cinnost_Vypis($1, 'EXPORT', $2)",
    };
    for (const char* question : questions) {
        SCOPED_TRACE(question);
        EXPECT_TRUE(test::Sql(Other.Cdp, question, {Folder, Owner.Id}));
        EXPECT_EQ(test::ServerMessage(Other.Cdp), QStringLiteral("Práva jiného uživatele smí zjišťovat jen správce uživatelů."));
        EXPECT_FALSE(test::Sql(Other.Cdp, question, {Folder, Other.Id})) << test::ServerMessage(Other.Cdp).toStdString();
        EXPECT_FALSE(test::Sql(userAdmin.Cdp, question, {Folder, Owner.Id}))
            << test::ServerMessage(userAdmin.Cdp).toStdString();
        EXPECT_FALSE(test::Sql(Top.Cdp, question, {Folder, Owner.Id})) << test::ServerMessage(Top.Cdp).toStdString();
    }
    // An administrator of users who may not read the object learns of it
    // no more than of a missing one.
    SetObjectRights("RWD", "RWD", "", true);
    EXPECT_EQ(test::SqlValue(userAdmin.Cdp, "SELECT Pravo_Objct_Uziv_Vypis($1, 'R', $2)", {Folder, Member.Id}),
        QStringLiteral("Zakázáno: Objekt %1 neexistuje.").arg(Folder));
    EXPECT_EQ(test::SqlValue(userAdmin.Cdp, "SELECT Pravo_Objct_Uziv($1, 'R', NULL, $2)", {Folder, Member.Id}),
        QStringLiteral("f"));
    EXPECT_EQ(test::SqlValue(Top.Cdp, "SELECT Pravo_Objct_Uziv($1, 'R', NULL, $2)", {Folder, Member.Id}),
        QStringLiteral("t"));
}

// Every routine answers an object the user may not read, or a relation he
// does not see, as one that does not exist: the refusal tells nothing.
TEST_F(Rights, HiddenAndMissingGiveOneAnswer)
{
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TROLES (ID_ROLES, NAZEV_ROLES) VALUES (9004, 'Obecná vazba')"));
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TPRCIN (ID_PRCIN, KOD_CINN_PRCIN, TRIDA_PRCIN, ID_SUBJ_PRCIN) VALUES "
                                  "(1, 'EXPORT', 'OBSL', $1)", {Other.Id}));
    SetObjectRights("RWD", "", "", true); // Other does not see the folder
    const QString own = test::SqlValue(Other.Cdp, "SELECT CREATE_OBJCT('OBSL', 'Moje')");
    const QString own2 = test::SqlValue(Other.Cdp, "SELECT CREATE_OBJCT('OBSL', 'Druhá')");
    ASSERT_FALSE(own2.isEmpty()) << test::ServerMessage(Other.Cdp).toStdString();
    const QString hiddenRelation = test::SqlValue(Admin, "CALL Create_Vazba($1, $2, 9004)", {Folder, own});
    const QString ownRelation = test::SqlValue(Admin, "CALL Create_Vazba($1, $2, 9004)", {own, own2});
    ASSERT_FALSE(ownRelation.isEmpty()) << test::ServerMessage(Admin).toStdString();
    const QString missing = QStringLiteral("987654321");

    // The answer to the question about the id, the id itself written as N.
    const auto answer = [&](const char* sql, const QVariantList& params, const QString& id) {
        kernel::TPgResult result = kernel::Exec(Other.Cdp, sql, params);
        const QString text = result ? (PQntuples(result.get()) > 0 ? kernel::Text(result.get(), 0, 0) : QString())
                                    : QStringLiteral("chyba: ") + test::ServerMessage(Other.Cdp);
        return QString(text).replace(id, QStringLiteral("N"));
    };
    const char* objectQuestions[] = {
        "SELECT Pravo_Objct_Uziv_Vypis($1, 'W')",
        "SELECT (Pravo_Objct_Rozbor($1, 'D', NULL)).Popis",
        "SELECT Pravo_Objct_Uziv($1, 'W')",
        "SELECT Pravo_Uziv_Cinnost_Vypis($1, 'EXPORT')",
        "SELECT (Pravo_Cinnost_Rozbor($1, 'EXPORT', NULL)).Popis",
        "CALL Delete_Objct($1)",
    };
    for (const char* question : objectQuestions) {
        SCOPED_TRACE(question);
        const QString hidden = answer(question, {Folder}, Folder);
        EXPECT_EQ(hidden, answer(question, {missing}, missing));
        EXPECT_FALSE(hidden.contains(QStringLiteral("právo"))) << hidden.toStdString();
    }
    const std::pair<const char*, QVariantList> relationQuestions[] = {
        {"CALL Delete_Vazba($1)", {}},
        {"CALL Move_Vazba($1, $2, $3)", {own, own2}},
        {"CALL Move_Vazba($1, $2, $3)", {Folder, own2}},
    };
    for (const auto& [question, rest] : relationQuestions) {
        SCOPED_TRACE(question);
        EXPECT_EQ(answer(question, QVariantList{hiddenRelation} + rest, hiddenRelation),
            answer(question, QVariantList{missing} + rest, missing));
    }
    // A relation of his own moved to a hidden object or a missing one.
    EXPECT_EQ(answer("CALL Move_Vazba($1, $2, $3)", {ownRelation, own, Folder}, Folder),
        answer("CALL Move_Vazba($1, $2, $3)", {ownRelation, own, missing}, missing));
    EXPECT_EQ(answer("CALL Create_Vazba($1, $2, 9004)", {own, Folder}, Folder),
        answer("CALL Create_Vazba($1, $2, 9004)", {own, missing}, missing));
    EXPECT_EQ(answer("CALL Delete_Vazba($1)", {hiddenRelation}, hiddenRelation),
        QStringLiteral("chyba: Vazba N neexistuje."));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM TVAZBY WHERE ID_VAZBY = $1", {hiddenRelation}),
        QStringLiteral("1"));
}

TEST_F(Rights, NoWayAroundTheRights)
{
    SetObjectRights("RWD", "RW", "", true);
    // A session variable the client sets is no identity.
    ASSERT_FALSE(test::Sql(Other.Cdp, "SELECT _lumra_sys.set_session_variable('IdUserLumra', $1)", {Top.Id}));
    EXPECT_EQ(test::SqlValue(Other.Cdp, "SELECT Pravo_Objct_Uziv($1, 'R')", {Folder}), QStringLiteral("f"));
    // A group member who may write may not take the object over.
    EXPECT_TRUE(test::Sql(Member.Cdp, "UPDATE TOBJCT SET ID_OWNUSR_OBJCT = $2 WHERE ID_OBJCT = $1", {Folder, Member.Id}));
    EXPECT_TRUE(test::ServerMessage(Member.Cdp).contains(QStringLiteral("smí měnit jen jeho vlastník")));
    EXPECT_TRUE(test::Sql(Member.Cdp, "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'RWD' WHERE ID_OBJCT = $1", {Folder}));
    EXPECT_FALSE(test::Sql(Owner.Cdp, "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = $1", {Folder}));
    // Nobody makes himself an administrator; a user edits his own row only.
    EXPECT_TRUE(test::Sql(Other.Cdp, "UPDATE TUZIVA SET TOP_ADMIN_UZIVA = true WHERE ID_UZIVA = $1", {Other.Id}));
    EXPECT_TRUE(test::Sql(Other.Cdp, "UPDATE TUZIVA SET VYVOJAR_UZIVA = true WHERE ID_UZIVA = $1", {Other.Id}));
    EXPECT_FALSE(test::Sql(Other.Cdp, "UPDATE TUZIVA SET PODPIS_ZAS_TXT_UZIVA = 'S pozdravem' WHERE ID_UZIVA = $1",
        {Other.Id}));
    EXPECT_EQ(test::SqlValue(Other.Cdp, "WITH u AS (UPDATE TUZIVA SET PODPIS_ZAS_TXT_UZIVA = 'x' WHERE ID_UZIVA = $1 "
                                        "RETURNING 1) SELECT count(*) FROM u", {Owner.Id}),
        QStringLiteral("0"));
    EXPECT_TRUE(test::Sql(Other.Cdp, "INSERT INTO TUROGR (ID_UROGR, ID_UZIVA_UROGR, ID_GROUP_UROGR) VALUES (77, $1, $2)",
        {Other.Id, Group}));
    EXPECT_TRUE(test::Sql(Other.Cdp, "INSERT INTO TPRTRI (ID_PRTRI, KOD_TRIDY_PRTRI, ID_SUBJ_PRTRI) VALUES (77, 'OBSL', $1)",
        {Other.Id}));
    // The model, the words and the log are not the users' to write.
    EXPECT_TRUE(test::Sql(Other.Cdp, "UPDATE TSMFLD SET LABEL_SMFLD = 'x'") || test::SqlValue(Admin,
        "SELECT count(*) FROM TSMFLD WHERE LABEL_SMFLD = 'x'") == QLatin1String("0"));
    EXPECT_TRUE(test::Sql(Other.Cdp, "INSERT INTO TWORDS (ID_WORDS, TEXT_WORDS, TRIDA_WORDS) VALUES ($1, 'xx', 'OBSL')",
        {Folder}));
    EXPECT_TRUE(test::Sql(Other.Cdp, "DELETE FROM TOBJES"));
    const QString event = test::SqlValue(Owner.Cdp, "SELECT OBJCT_LOG_EVENT($1, 'V')", {Folder});
    EXPECT_TRUE(test::Sql(Other.Cdp, "CALL Objct_Log_Value($1, $2, 'NAZEV_OBJCT', 'a', 'b')", {Folder, event}));
    EXPECT_FALSE(test::Sql(Owner.Cdp, "CALL Objct_Log_Value($1, $2, 'NAZEV_OBJCT', 'a', 'b')", {Folder, event}));
    // The routines check the same rights.
    EXPECT_TRUE(test::Sql(Other.Cdp, "CALL Delete_Objct($1)", {Folder}));
    EXPECT_TRUE(test::ServerMessage(Other.Cdp).contains(QStringLiteral("Nemáte právo smazat objekt")));
    EXPECT_TRUE(test::Sql(Member.Cdp, "CALL Delete_Objct($1)", {Folder}));
    EXPECT_TRUE(test::SqlValue(Other.Cdp, "SELECT Create_Uzivatel($1, 'Já')", {Other.Login}).isEmpty());
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1 AND PRAVA_OTH_OBJCT = 'R'",
                  {Folder}),
        QStringLiteral("1"));
}

TEST_F(Rights, ALoginThatIsNoUserOfTheBranchGetsNothing)
{
    SetObjectRights("RWD", "RWD", "RWD", true);
    const QString login = Db.CreateUser(QStringLiteral("cizi"), QStringLiteral("heslo"));
    cdp_t stranger = Branch.Login(login, QStringLiteral("heslo"));
    EXPECT_EQ(test::SqlValue(stranger, "SELECT Pravo_Objct_Uziv($1, 'R')::text || count(*) FROM TOBJCT", {Folder}),
        QStringLiteral("false0"));
    EXPECT_EQ(test::SqlValue(stranger, "SELECT Pravo_Uziv_Insert('OBSL')"), QStringLiteral("f"));
    EXPECT_EQ(test::SqlValue(stranger, "SELECT count(*) FROM TTRIDY"), QStringLiteral("0"));
}

// The preparation a new connection runs in the background answers for
// every kind of login and changes nothing the login then reads.
TEST_F(Rights, ThePreparationOfAConnectionServesEveryLogin)
{
    SetObjectRights("RWD", "R", "", true);
    const QString login = Db.CreateUser(QStringLiteral("cizi"), QStringLiteral("heslo"));
    const struct {
        const char* Kdo;
        cdp_t Cdp;
        const char* Vidi;
    } cases[] = {{"owner", Owner.Cdp, "1"}, {"other", Other.Cdp, "0"}, {"top administrator", Top.Cdp, "1"},
        {"no user of the branch", Branch.Login(login, QStringLiteral("heslo")), "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kdo);
        EXPECT_FALSE(test::Sql(c.Cdp, "SELECT Priprav_Spojeni()")) << test::ServerMessage(c.Cdp).toStdString();
        EXPECT_EQ(test::SqlValue(c.Cdp, "SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1", {Folder}),
            QLatin1String(c.Vidi));
    }
}

TEST_F(Rights, RelationsNeedBothObjectsAndTheRightToWriteOne)
{
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TROLES (ID_ROLES, NAZEV_ROLES) VALUES (9002, 'Obecná vazba')"));
    SetObjectRights("RWD", "R", "R", true);
    const QString own = test::SqlValue(Other.Cdp, "SELECT CREATE_OBJCT('OBSL', 'Moje')");
    ASSERT_FALSE(own.isEmpty()) << test::ServerMessage(Other.Cdp).toStdString();
    // Other may write his folder and read the shared one: the relation is his to make.
    EXPECT_FALSE(test::Sql(Other.Cdp, "CALL Create_Vazba($1, $2, 9002)", {own, Folder}))
        << test::ServerMessage(Other.Cdp).toStdString();
    // Member reads the shared folder but not Other's (no rights for others): refused.
    EXPECT_TRUE(test::Sql(Member.Cdp, "CALL Create_Vazba($1, $2, 9002)", {Folder, own}));
    EXPECT_TRUE(test::Sql(Member.Cdp, "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, "
                                      "TRIDA_A_VAZBY, TRIDA_B_VAZBY) VALUES (DEJ_CIS_ID(), 9002, $1, $2, 'OBSL', 'OBSL')",
        {Folder, own}));
    EXPECT_EQ(test::SqlValue(Member.Cdp, "SELECT count(*) FROM TVAZBY"), QStringLiteral("0"));
    EXPECT_EQ(test::SqlValue(Other.Cdp, "SELECT count(*) FROM TVAZBY"), QStringLiteral("1"));
    // Reading relations asks the expression of reading only, not the
    // writing function for every row read.
    const QString plan = test::SqlValue(Other.Cdp, "EXPLAIN (FORMAT JSON) SELECT * FROM TVAZBY");
    ASSERT_TRUE(plan.contains(QStringLiteral("tvazby"), Qt::CaseInsensitive)) << plan.toStdString();
    EXPECT_FALSE(plan.contains(QStringLiteral("smi_menit_vazbu"), Qt::CaseInsensitive)) << plan.toStdString();
}

// What an ordinary login tried with plain SQL around the routines and
// triggers: each attempt is refused, the same step with the right works.
TEST_F(Rights, TemporaryTablesDoNotShadowTheTablesOfTheRoutines)
{
    struct TCase {
        const char* Shadow; // made in the user's own temporary schema
        const char* Fill;
        const char* Probe;
    };
    const char* users = "CREATE TEMP TABLE tuziva AS SELECT * FROM TUZIVA";
    const char* roles = "CREATE TEMP TABLE pg_roles (rolname name, rolsuper boolean, rolcanlogin boolean)";
    const char* superuser = "INSERT INTO pg_temp.pg_roles VALUES (session_user, true, true)";
    const TCase cases[] = {
        {users, "UPDATE pg_temp.tuziva SET TOP_ADMIN_UZIVA = true", "SELECT Je_Top_Admin()"},
        {users, "UPDATE pg_temp.tuziva SET GRPUSR_ADMIN_UZIVA = true", "SELECT Je_Admin_Uziv()"},
        {roles, superuser, "SELECT _lumra_sys.is_admin('security_admin')"},
        {roles, superuser, "SELECT Je_Superuser()"},
    };
    for (const TCase& c : cases) {
        ASSERT_FALSE(test::Sql(Other.Cdp, "BEGIN"));
        ASSERT_FALSE(test::Sql(Other.Cdp, c.Shadow)) << test::ServerMessage(Other.Cdp).toStdString();
        ASSERT_FALSE(test::Sql(Other.Cdp, c.Fill)) << test::ServerMessage(Other.Cdp).toStdString();
        EXPECT_EQ(test::SqlValue(Other.Cdp, c.Probe), QStringLiteral("f")) << c.Probe;
        ASSERT_FALSE(test::Sql(Other.Cdp, "ROLLBACK"));
    }
    EXPECT_EQ(test::SqlValue(Top.Cdp, "SELECT Je_Top_Admin()"), QStringLiteral("t"));
    // Every routine of the branch and of the system schema that fixes its
    // path searches the temporary schema last; every definer routine fixes it.
    EXPECT_EQ(test::SqlValue(Admin,
                  "SELECT coalesce(string_agg(p.oid::regprocedure::text, ', '), '') FROM pg_catalog.pg_proc p "
                  "WHERE p.pronamespace IN ('_lumra_sys'::regnamespace, current_schema()::regnamespace) "
                  "AND (p.prosecdef OR p.proconfig IS NOT NULL) AND NOT EXISTS (SELECT 1 FROM unnest(p.proconfig) c "
                  "WHERE c LIKE 'search\\_path=%pg\\_temp')"),
        QString());
}

TEST_F(Rights, ARoleOfTheUserDoesNotSkipTheChecks)
{
    SetObjectRights("RWD", "RW", "RW", true);
    for (const char* role : {"everybody", "anonymous"}) {
        if (test::Sql(Other.Cdp, (QByteArray("SET ROLE ") + role).constData()))
            continue; // not a member: nothing to try
        EXPECT_TRUE(test::Sql(Other.Cdp, "UPDATE TUZIVA SET TOP_ADMIN_UZIVA = true WHERE ID_UZIVA = $1", {Other.Id}))
            << role;
        EXPECT_TRUE(test::Sql(Other.Cdp, "UPDATE TOBJCT SET ID_OWNUSR_OBJCT = $2 WHERE ID_OBJCT = $1",
            {Folder, Other.Id}))
            << role;
        EXPECT_TRUE(test::Sql(Other.Cdp, "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'RWD' WHERE ID_OBJCT = $1", {Folder}));
        ASSERT_FALSE(test::Sql(Other.Cdp, "RESET ROLE"));
    }
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM TUZIVA WHERE TOP_ADMIN_UZIVA"), QStringLiteral("1"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT ID_OWNUSR_OBJCT || PRAVA_OTH_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1",
                  {Folder}),
        QString::number(Owner.Id) + QStringLiteral("RW"));
    // The owner still changes the rights, and a routine of the branch its rows.
    EXPECT_FALSE(test::Sql(Owner.Cdp, "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = $1", {Folder}));
    EXPECT_FALSE(test::Sql(Top.Cdp, "UPDATE TUZIVA SET VYVOJAR_UZIVA = true WHERE ID_UZIVA = $1", {Other.Id}));
}

TEST_F(Rights, RowsOfARelationAreChangedByWhoMayChangeTheRelation)
{
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TROLES (ID_ROLES, NAZEV_ROLES) VALUES (9003, 'Adresa')"));
    SetObjectRights("RWD", "R", "R", true);
    const QString second = CreateObject("OBSL", "Druhá", Owner.Id, Group);
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = $1",
        {second}));
    const QString relation = test::SqlValue(Admin, "CALL Create_Vazba($1, $2, 9003)", {Folder, second});
    ASSERT_FALSE(relation.isEmpty()) << test::ServerMessage(Admin).toStdString();
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TVVADR (ID_VAZBY_VVADR, IDI_POST_VVADR) VALUES ($1, 2)", {relation}));
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TVADLU (ID_VADLU) VALUES ($1)", {relation}));
    struct TCase {
        const char* Sql;
        const char* Reader; // rows for a user who only reads both objects
        const char* Writer; // rows for the owner, who may change the relation
    };
    const TCase cases[] = {
        {"SELECT count(*) FROM TVVADR WHERE ID_VAZBY_VVADR = $1", "1", "1"},
        {"SELECT count(*) FROM TVADLU WHERE ID_VADLU = $1", "1", "1"},
        {"WITH u AS (UPDATE TVVADR SET IDI_POST_VVADR = 3 WHERE ID_VAZBY_VVADR = $1 RETURNING 1) SELECT count(*) FROM u",
            "0", "1"},
        {"WITH u AS (UPDATE TVADLU SET SMI_ODESILAT_VADLU = true WHERE ID_VADLU = $1 RETURNING 1) SELECT count(*) FROM u",
            "0", "1"},
        {"SELECT _lumra_sys.delete_rows('tvvadr', ARRAY(SELECT ctid FROM TVVADR WHERE ID_VAZBY_VVADR = $1))", "0", "1"},
        {"SELECT _lumra_sys.delete_rows('tvadlu', ARRAY(SELECT ctid FROM TVADLU WHERE ID_VADLU = $1))", "0", "1"},
    };
    for (const TCase& c : cases) {
        for (const TUser* user : {&Other, &Owner}) {
            ASSERT_FALSE(test::Sql(user->Cdp, "BEGIN"));
            EXPECT_EQ(test::SqlValue(user->Cdp, c.Sql, {relation}),
                QLatin1String(user == &Other ? c.Reader : c.Writer))
                << c.Sql << " " << user->Login.toStdString();
            ASSERT_FALSE(test::Sql(user->Cdp, "ROLLBACK"));
        }
    }
    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TVVADR"));
    EXPECT_TRUE(test::Sql(Other.Cdp, "INSERT INTO TVVADR (ID_VAZBY_VVADR, IDI_POST_VVADR) VALUES ($1, 2)", {relation}));
    EXPECT_FALSE(test::Sql(Owner.Cdp, "INSERT INTO TVVADR (ID_VAZBY_VVADR, IDI_POST_VVADR) VALUES ($1, 2)", {relation}))
        << test::ServerMessage(Owner.Cdp).toStdString();
}

TEST_F(Rights, TheChangeLogTakesOnlyObjectsTheUserReads)
{
    SetObjectRights("RWD", "", "", true);
    const QString event = test::SqlValue(Other.Cdp, "SELECT OBJCT_LOG_EVENT(NULL, 'V')");
    ASSERT_FALSE(event.isEmpty()) << test::ServerMessage(Other.Cdp).toStdString();
    EXPECT_TRUE(test::Sql(Other.Cdp, "CALL Objct_Log_Value($1, $2, 'NAZEV_OBJCT', 'a', 'b')", {Folder, event}));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM TOBJVL WHERE ID_OBJCT_OBJVL = $1", {Folder}),
        QStringLiteral("0"));
    const QString own = test::SqlValue(Owner.Cdp, "SELECT OBJCT_LOG_EVENT($1, 'V')", {Folder});
    EXPECT_FALSE(test::Sql(Owner.Cdp, "CALL Objct_Log_Value($1, $2, 'NAZEV_OBJCT', 'a', 'b')", {Folder, own}));
    EXPECT_FALSE(test::Sql(Other.Cdp, "CALL Objct_Log_Value(NULL, $1, 'NAZEV_OBJCT', 'a', 'b')", {event}));
}

// Another login's log rows are for the top administrator and for whoever
// reads their object; whether the reader is a top administrator is asked
// once a statement, not for each row.
TEST_F(Rights, TheLogOfOthersIsForTheTopAdministratorAndTheObjectsReaders)
{
    SetObjectRights("RWD", "", "R", true);
    ASSERT_FALSE(test::SqlValue(Owner.Cdp, "SELECT OBJCT_LOG_EVENT($1, 'V')", {Folder}).isEmpty());
    ASSERT_FALSE(test::SqlValue(Owner.Cdp, "SELECT OBJCT_LOG_EVENT(NULL, 'V')").isEmpty());
    const char* count = "SELECT count(*) FROM TOBJES WHERE LOGIN_OBJES = $1";
    const std::pair<const TUser*, const char*> readers[] = {{&Top, "2"}, {&Other, "1"}, {&Member, "0"}};
    for (const auto& [user, rows] : readers)
        EXPECT_EQ(test::SqlValue(user->Cdp, count, {Owner.Login}), QLatin1String(rows)) << user->Login.toStdString();
    const QString plan = test::SqlValue(Other.Cdp, "EXPLAIN (FORMAT JSON, VERBOSE) SELECT * FROM TOBJES");
    const QRegularExpressionMatch filter = QRegularExpression(QStringLiteral("\"Filter\": \"([^\"]*)\"")).match(plan);
    ASSERT_TRUE(filter.hasMatch()) << plan.toStdString();
    EXPECT_FALSE(filter.captured(1).contains(QStringLiteral("je_top_admin"))) << plan.toStdString();
    EXPECT_TRUE(plan.contains(QStringLiteral("je_top_admin"))) << plan.toStdString();
}

// One open transaction holding a lock on a table that every login reads
// would stop the administrator's changes and all logins behind them: a
// user's start stopped behind TOBJCT locked by another. PostgreSQL lets
// whoever may update, delete or empty a table as a whole lock it in any
// mode, so no table of the branch grants a login that; rows go through
// the column rights and Smaz_Radky.
TEST_F(Rights, NoUserLocksATableOfTheBranch)
{
    EXPECT_EQ(test::SqlValue(Admin, "SELECT coalesce(string_agg(c.relname || ' ' || p.privilege, ', ' ORDER BY 1), '') "
                                    "FROM pg_catalog.pg_class c CROSS JOIN unnest(ARRAY['UPDATE', 'DELETE', 'TRUNCATE', "
                                    "'REFERENCES', 'TRIGGER']) p(privilege) "
                                    "WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind IN ('r', 'v', 'm') "
                                    "AND (has_table_privilege('everybody', c.oid, p.privilege) "
                                    "OR has_table_privilege($1, c.oid, p.privilege))",
                  {Top.Login}),
        QString());
    EXPECT_GT(test::SqlValue(Admin, "SELECT count(*) FROM pg_catalog.pg_class WHERE relkind = 'r' "
                                    "AND relnamespace = current_schema()::regnamespace").toInt(), 100);
    // As the attacker tried it, on what a start reads.
    for (const char* table : {"TOBJCT", "TGLIFK", "TSMTRI", "TUZIVA", "TGLINF", "TCRADY", "TTRIDY"})
        for (const char* mode : {"ACCESS EXCLUSIVE", "EXCLUSIVE", "SHARE"}) {
            ASSERT_FALSE(test::Sql(Top.Cdp, "BEGIN"));
            EXPECT_TRUE(test::Sql(Top.Cdp, QStringLiteral("LOCK TABLE %1 IN %2 MODE").arg(table, mode).toUtf8().constData()))
                << table << " " << mode;
            ASSERT_FALSE(test::Sql(Top.Cdp, "ROLLBACK"));
        }
    EXPECT_TRUE(test::Sql(Other.Cdp, "DELETE FROM TGLINF"));
    EXPECT_TRUE(test::Sql(Other.Cdp, "TRUNCATE TCRADY"));
    EXPECT_TRUE(test::Sql(Top.Cdp, "TRUNCATE TGLIFK"));
    // Changing and deleting what the rights allow stays.
    EXPECT_FALSE(test::Sql(Other.Cdp, "UPDATE TUZIVA SET PODPIS_ZAS_TXT_UZIVA = 'Zdraví' WHERE ID_UZIVA = $1",
        {Other.Id}))
        << test::ServerMessage(Other.Cdp).toStdString();
    EXPECT_FALSE(test::Sql(Top.Cdp, "UPDATE TGLINF SET HODNOTA_GLINF = HODNOTA_GLINF"))
        << test::ServerMessage(Top.Cdp).toStdString();
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TGLIFK (ID_UZIVA_GLIFK, FORM_NAME_GLIFK) VALUES ($1, 'a'), ($2, 'b')",
        {Other.Id, Owner.Id}))
        << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(test::SqlValue(Other.Cdp, "SELECT _lumra_sys.delete_rows('tglifk', ARRAY(SELECT ctid FROM TGLIFK))"),
        QStringLiteral("1")); // his own form settings, not the owner's
    EXPECT_EQ(test::SqlValue(Admin, "SELECT string_agg(FORM_NAME_GLIFK, ',') FROM TGLIFK"), QStringLiteral("b"));
    // The kernel's DELETE goes the same way and counts what it deleted.
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TGLIFK (ID_UZIVA_GLIFK, FORM_NAME_GLIFK) VALUES ($1, 'c'), ($1, 'd')",
        {Other.Id}));
    uint32_t deleted[SQL_RESULT_COUNT] = {};
    EXPECT_FALSE(cd_SQL_execute(Other.Cdp, QStringLiteral("DELETE FROM TGLIFK WHERE FORM_NAME_GLIFK <> \"x\""), deleted))
        << test::ServerMessage(Other.Cdp).toStdString();
    EXPECT_EQ(deleted[0], 2u);
    // The routine deletes by the policies of the table, whatever rows it is given.
    const QString ownersRow = test::SqlValue(Admin, "SELECT ctid FROM TGLIFK WHERE FORM_NAME_GLIFK = 'b'");
    EXPECT_EQ(test::SqlValue(Other.Cdp, "SELECT Smaz_Radky('tglifk', ARRAY[$1::tid])", {ownersRow}), QStringLiteral("0"));
    EXPECT_EQ(test::SqlValue(Owner.Cdp, "SELECT Smaz_Radky('tglifk', ARRAY[$1::tid])", {ownersRow}), QStringLiteral("1"));
    EXPECT_TRUE(test::Sql(Other.Cdp, "SELECT Smaz_Radky('pg_catalog.pg_class', '{}')"));
    EXPECT_EQ(test::SqlValue(Other.Cdp, "SELECT _lumra_sys.delete_rows('twords', ARRAY(SELECT ctid FROM TWORDS))"),
        QStringLiteral("0"));
    // A platform user waits for a lock and idles in a transaction a while only.
    EXPECT_EQ(test::SqlValue(Other.Cdp, "SELECT current_setting('lock_timeout') || ' ' || "
                                        "current_setting('idle_in_transaction_session_timeout')"),
        QStringLiteral("30s 10min"));
}

// A role named without its branch is the branch's own: whom the author role
// of the branch holds is an author of it, nobody else.
TEST_F(Rights, TheBranchsAuthorsAreMembersOfItsRoleNamedAlone)
{
    ASSERT_FALSE(test::Sql(Admin, "SELECT _lumra_sys.set_membership($1, 1, current_schema() || '.Author', 10, true)",
        {Member.Login}));
    const QString text = QStringLiteral("Get_MemberShip( Who_Am_I, CATEG_USER, \"AUTHOR\", CATEG_ROLE, True)");
    EXPECT_EQ(test::DialectBool(Member.Cdp, text), QLatin1String("1")) << test::ServerMessage(Member.Cdp).toStdString();
    EXPECT_EQ(test::DialectBool(Other.Cdp, text), QLatin1String("0")) << test::ServerMessage(Other.Cdp).toStdString();
}

} // namespace
