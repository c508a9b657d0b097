#include "db/BranchTestSupport.h"

namespace {

// The relation that binds an object's field to a contact with its postal
// address, the start of a process and notices, as the branch answers them.
class AddressesProcesses : public test::TBranchTest {
protected:
    void SetUp() override
    {
        Firma = CreateObject("OBSUOR", "Adresovaná s.r.o.");
        Zakazka = CreateObject("OBPCZA", "Zakázka s adresou");
        ASSERT_FALSE(Firma.isEmpty());
        ASSERT_FALSE(Zakazka.isEmpty());
        // The actor field keeps a relation of its own type with the contact.
        Pg("INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES) "
           "VALUES (900, 'ADRA', 'Adresát', 'OB', 'OBSU'), (901, 'JINA', 'Jiná', 'OB', 'OBSU')");
        Pg("UPDATE TSMFLD SET ID_ROLES_SMFLD = 900 WHERE ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM "
           "WHERE NAZEV_TECH_SMKOM = 'ID_ACTOR_OBJCT')");
    }

    void Pg(const char* sql, const QVariantList& params = {})
    {
        ASSERT_FALSE(test::Sql(Admin, sql, params)) << sql << ": " << test::ServerMessage(Admin).toStdString();
    }
    QString Hodnota(cdp_t cdp, const char* sql, const QVariantList& params = {})
    {
        return test::SqlValue(cdp, sql, params);
    }
    // A relation made by the administrator; its ID.
    QString Vazba(const QString& a, const QString& b, int typ)
    {
        return Hodnota(Admin, "CALL Create_Vazba($1, $2, $3, NULL)", {a, b, typ});
    }

    QString Firma;
    QString Zakazka;
};

TEST_F(AddressesProcesses, SyncRelationIsOfTheFieldsTypeInEitherDirection)
{
    ASSERT_FALSE(Vazba(Zakazka, Firma, 901).isEmpty()); // another type between the two
    const QString id = Vazba(Zakazka, Firma, 900);
    ASSERT_FALSE(id.isEmpty());
    struct Case {
        QString Objekt;
        const char* Pole;
        QString Subjekt;
        QString Vysledek;
    };
    const Case cases[] = {
        {Zakazka, "ID_ACTOR_OBJCT", Firma, id},
        {Zakazka, "id_actor_objct", Firma, id},    // field names are matched without case
        {Firma, "ID_ACTOR_OBJCT", Zakazka, id},    // the relation may run either way
        {Zakazka, "ID_AUTOR_OBJCT", Firma, "0"},   // a field without a relation type
        {Zakazka, "ID_ACTOR_OBJCT", Zakazka, "0"}, // no relation with that object
        {Zakazka, "NEEXISTUJE", Firma, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hodnota(Admin, "SELECT Dej_Id_Sync_Vazby($1, $2, $3)",
                          {c.Objekt, QString::fromLatin1(c.Pole), c.Subjekt}),
                  c.Vysledek)
            << c.Pole;
    // Through the client's dialect, as the session asks it.
    EXPECT_EQ(test::DialectInt64(Admin, QStringLiteral("Dej_Id_Sync_Vazby(%1, \"ID_ACTOR_OBJCT\", %2)").arg(Zakazka, Firma)),
              id.toLongLong());
}

TEST_F(AddressesProcesses, DefaultPostalAddressIsTheRelationsChoiceElseTheMainOne)
{
    const QString vazba = Vazba(Zakazka, Firma, 900);
    // Arguments: the contact, then the relation or the object with its field.
    const auto vychozi = [&](const QString& argumenty) {
        return Hodnota(Admin, ("SELECT Subjc_vychozi_post_adr(" + argumenty.toUtf8() + ")").constData());
    };
    const QString relace = Firma + u',' + vazba;
    const QString pole = Firma + QStringLiteral(", NULL, ") + Zakazka + QStringLiteral(", 'ID_ACTOR_OBJCT'");
    EXPECT_EQ(vychozi(Firma), QStringLiteral("1"));
    EXPECT_EQ(vychozi(relace), QStringLiteral("1")); // no address chosen yet
    Pg("INSERT INTO TVVADR (ID_VAZBY_VVADR, IDI_POST_VVADR) VALUES ($1, 2)", {vazba});
    EXPECT_EQ(vychozi(relace), QStringLiteral("2"));
    EXPECT_EQ(vychozi(pole), QStringLiteral("2"));
    EXPECT_EQ(vychozi(Firma + QStringLiteral(", NULL, ") + Zakazka + QStringLiteral(", 'ID_AUTOR_OBJCT'")),
              QStringLiteral("1"));
    EXPECT_EQ(vychozi(Firma), QStringLiteral("1")); // the contact alone keeps its main address
    Pg("UPDATE TVVADR SET IDI_POST_VVADR = 0 WHERE ID_VAZBY_VVADR = $1", {vazba});
    EXPECT_EQ(vychozi(relace), QStringLiteral("1")); // 0 is the automatic choice
    // Not a contact, or one the caller cannot see.
    EXPECT_EQ(Hodnota(Admin, "SELECT Subjc_vychozi_post_adr($1)", {Zakazka}), QStringLiteral("0"));
    qint64 idUziv = 0;
    const QString login = Branch.CreateUser(QStringLiteral("cizi"), QStringLiteral("heslo"), QString(), &idUziv);
    cdp_t cizi = Branch.Login(login, QStringLiteral("heslo"));
    EXPECT_EQ(Hodnota(cizi, "SELECT Subjc_vychozi_post_adr($1)", {Firma}), QStringLiteral("0"));
}

// What Dej_Adresu gives for the kind asked, as "kind|name|street|place|postcode|state|given kind".
QString AdresaDruhu(cdp_t cdp, const QString& kontakt, int druh)
{
    const QString blok = QStringLiteral(
        "DO $$ DECLARE d integer := %2; n text; s text; p text; u text; m text; i text; v text; e1 text; e2 text; "
        "e text; k integer; BEGIN CALL Dej_Adresu(NULL, %1, d, n, s, p, u, m, i, v, e1, e2, e, k); "
        "PERFORM set_config('lumra.adresa', concat_ws('|', d, n, u, m, p, s, k), false); END $$")
                             .arg(kontakt)
                             .arg(druh);
    if (test::Sql(cdp, blok.toUtf8().constData()))
        return test::ServerMessage(cdp);
    return test::SqlValue(cdp, "SELECT current_setting('lumra.adresa')");
}

TEST_F(AddressesProcesses, AddressByKindFallsBackToTheFirstOne)
{
    Pg("UPDATE TSUBJC SET DFLT_ULICE_SUBJC = 'Hlavní 1', DFLT_MISTO_SUBJC = 'Praha', PSC_1_SUBJC = '110 00', "
       "STAT_1_SUBJC = 'CZ' WHERE ID_SUBJC = $1",
       {Firma});
    EXPECT_EQ(AdresaDruhu(Admin, Firma, 2), QStringLiteral("2|Adresovaná s.r.o.|Hlavní 1|Praha|110 00|CZ|1"));
    EXPECT_EQ(Hodnota(Admin, "SELECT Subjc_muze_menit_dflt_post_adr($1)", {Firma}), QStringLiteral("f"));
    Pg("UPDATE TSUBJC SET ULICE_2_SUBJC = 'Boční 2', MISTO_2_SUBJC = 'Brno', DFLT_POST_ADR_SUBJC = '2' "
       "WHERE ID_SUBJC = $1",
       {Firma});
    Pg("INSERT INTO TPOADR (ID_SUBJC_POADR, PORADI_POADR, ULICE_POADR, MISTO_POADR) VALUES ($1, 3, 'Třetí 3', 'Zlín')",
       {Firma});
    const struct {
        int Druh;
        const char* Vysledek;
    } pripady[] = {
        {0, "0|Adresovaná s.r.o.|Boční 2|Brno|||2"}, // the contact's own choice
        {1, "1|Adresovaná s.r.o.|Hlavní 1|Praha|110 00|CZ|1"},
        {2, "2|Adresovaná s.r.o.|Boční 2|Brno|||2"},
        {3, "3|Adresovaná s.r.o.|Třetí 3|Zlín|||3"},
        {7, "7|Adresovaná s.r.o.|Hlavní 1|Praha|110 00|CZ|1"}, // no such further address
    };
    for (const auto& p : pripady)
        EXPECT_EQ(AdresaDruhu(Admin, Firma, p.Druh), QString::fromUtf8(p.Vysledek)) << p.Druh;
    // The contact's choice is the default of its relations without one.
    EXPECT_EQ(Hodnota(Admin, "SELECT Subjc_vychozi_post_adr($1)", {Firma}), QStringLiteral("2"));
    EXPECT_EQ(Hodnota(Admin, "SELECT Subjc_muze_menit_dflt_post_adr($1)", {Firma}), QStringLiteral("t"));
    // Nothing of a contact the caller cannot see.
    qint64 idUziv = 0;
    const QString login = Branch.CreateUser(QStringLiteral("nevidi"), QStringLiteral("heslo"), QString(), &idUziv);
    cdp_t cizi = Branch.Login(login, QStringLiteral("heslo"));
    EXPECT_EQ(AdresaDruhu(cizi, Firma, 1), QStringLiteral("1||||||0"));
    EXPECT_EQ(Hodnota(cizi, "SELECT Subjc_muze_menit_dflt_post_adr($1)", {Firma}), QStringLiteral("f"));
}

TEST_F(AddressesProcesses, ProcessStartsOnceForWhoMayWriteTheObject)
{
    qint64 idUziv = 0;
    const QString login = Branch.CreateUser(QStringLiteral("resitel"), QStringLiteral("heslo"), QString(), &idUziv);
    cdp_t resitel = Branch.Login(login, QStringLiteral("heslo"));
    const char* start = "CALL CREATE_PROC_SERVO($1, $2, $3, '2026-03-01 08:00', '2026-03-05 16:00', NULL, NULL)";
    // A user without the write right starts nothing.
    EXPECT_TRUE(test::Sql(resitel, start, {Zakazka, idUziv, 7}));
    EXPECT_TRUE(test::ServerMessage(resitel).contains(QStringLiteral("objekt ") + Zakazka))
        << test::ServerMessage(resitel).toStdString();
    // Without a scenario nothing starts either.
    EXPECT_TRUE(test::Sql(Admin, start, {Zakazka, idUziv, 0}));

    const QString vazba = Hodnota(Admin, start, {Zakazka, idUziv, 7});
    ASSERT_FALSE(vazba.isEmpty()) << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(Hodnota(Admin, "SELECT concat_ws(',', v.ID_ROLES_VAZBY, v.ID_A_VAZBY, v.ID_B_VAZBY, v.DT_LIMIT_END_VAZBY) "
                             "FROM TVAZBY v WHERE v.ID_VAZBY = $1",
                      {vazba}),
              QStringLiteral("136,%1,%2,2026-03-05 16:00:00").arg(idUziv).arg(Zakazka));
    // The responsible user holds the stage: it is his, accepted, with its row.
    EXPECT_EQ(Hodnota(Admin, "SELECT concat_ws(',', v.ACTUAL_VAZBY, o.ID_VAODP) FROM TVAZBY v "
                             "JOIN TVAODP o ON o.ID_VAODP = v.ID_VAZBY WHERE v.ID_VAZBY = $1",
                      {vazba}),
              QStringLiteral("t,%1").arg(vazba));
    EXPECT_EQ(Hodnota(Admin, "SELECT concat_ws(',', o.ID_VAZBY_STG_OBJCT, o.ID_REFET_OBJCT, p.ID_SCENA_SRPRO) "
                             "FROM TOBJCT o JOIN TSERVO s ON s.OWNERID_SERVO = o.ID_OBJCT AND s.SCLASS_SERVO = 'PRO' "
                             "JOIN TSRPRO p ON p.ID_SRPRO = s.ID_SERVO WHERE o.ID_OBJCT = $1",
                      {Zakazka}),
              QStringLiteral("%1,%2,7").arg(vazba).arg(idUziv));
    // A second start is refused; the process stays one.
    EXPECT_TRUE(test::Sql(Admin, start, {Zakazka, idUziv, 8}));
    EXPECT_EQ(Hodnota(Admin, "SELECT count(*) FROM TSERVO WHERE OWNERID_SERVO = $1", {Zakazka}), QStringLiteral("1"));
}

// The three answers of GET_PROC_INFO on the handle, as "IsProc,LastTimeProc,CanBeProc".
QString ProcInfo(cdp_t cdp, const QString& id)
{
    EXPECT_FALSE(test::Sql(cdp, "CREATE OR REPLACE FUNCTION pg_temp.proc_info(bigint) RETURNS text LANGUAGE plpgsql AS $$ "
                                "DECLARE a boolean; b boolean; c boolean; "
                                "BEGIN CALL GET_PROC_INFO($1, a, b, c); RETURN concat_ws(',', a, b, c); END $$"))
        << test::ServerMessage(cdp).toStdString();
    return test::SqlValue(cdp, "SELECT pg_temp.proc_info($1)", {id});
}

TEST_F(AddressesProcesses, ProcessInfoTellsRunningFinishedAndPossible)
{
    EXPECT_EQ(ProcInfo(Admin, Zakazka), QStringLiteral("f,f,f")); // no scenario for the class
    Pg("INSERT INTO TSCENA (ID_SCENA, CLASS_SCENA, NAZEV_SCENA) VALUES (DEJ_CIS_ID(), 'OBPC', 'Schválení')");
    EXPECT_EQ(ProcInfo(Admin, Zakazka), QStringLiteral("f,f,t"));
    qint64 idUziv = 0;
    const QString login = Branch.CreateUser(QStringLiteral("etapy"), QStringLiteral("heslo"), QString(), &idUziv);
    ASSERT_FALSE(Hodnota(Admin, "CALL CREATE_PROC_SERVO($1, $2, 7, '2026-03-01 08:00', NULL, NULL, NULL)",
                         {Zakazka, idUziv})
                     .isEmpty());
    EXPECT_EQ(ProcInfo(Admin, Zakazka), QStringLiteral("t,f,f"));
    Pg("UPDATE TSERVO SET ACTIVE_SERVO = false WHERE OWNERID_SERVO = $1", {Zakazka});
    EXPECT_EQ(ProcInfo(Admin, Zakazka), QStringLiteral("f,t,t"));
    // Nothing of an object the caller cannot read.
    cdp_t cizi = Branch.Login(login, QStringLiteral("heslo"));
    EXPECT_EQ(ProcInfo(cizi, Zakazka), QStringLiteral("f,f,f"));
}

TEST_F(AddressesProcesses, NoticeGoesToAUserAboutAReadableObject)
{
    qint64 idUziv = 0;
    const QString login = Branch.CreateUser(QStringLiteral("adresat"), QStringLiteral("heslo"), QString(), &idUziv);
    cdp_t adresat = Branch.Login(login, QStringLiteral("heslo"));
    // The client's text omits the relation: the call uses named arguments.
    qint64 avizo = test::DialectInt64(Admin, QStringLiteral("CALL Create_Avizo(%1, %2,, \"inf\")").arg(idUziv).arg(Zakazka));
    ASSERT_GT(avizo, 0) << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(Hodnota(Admin, "SELECT concat_ws(',', v.ID_ROLES_VAZBY, v.ID_A_VAZBY, v.ID_B_VAZBY, a.TYP_AVIZA_VAAVI, "
                             "a.OTEVRENO_VAAVI) FROM TVAZBY v JOIN TVAAVI a ON a.ID_VAAVI = v.ID_VAZBY "
                             "WHERE v.ID_VAZBY = $1",
                      {avizo}),
              QStringLiteral("171,%1,%2,INF,f").arg(Zakazka).arg(idUziv));
    // Only users receive notices; only readable objects are noticed.
    EXPECT_TRUE(test::Sql(Admin, "SELECT Create_Avizo($1, $2)", {Firma, Zakazka}));
    EXPECT_TRUE(test::Sql(adresat, "SELECT Create_Avizo($1, $2)", {idUziv, Zakazka}));
}

} // namespace

namespace {

// The object table changes a client object's definition, never a server
// object's, and only for who may change the application.
TEST_F(AddressesProcesses, ObjectTableChangesOnlyClientObjects)
{
    ASSERT_FALSE(test::Sql(Admin, "SELECT _lumra_sys.create_front_object(current_schema(), 'MUJ_PROGRAM', 4, 'puvodni', false)"));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE _lumra_sys.objtab SET defin = 'zmenena' WHERE obj_name = 'MUJ_PROGRAM' "
                                  "AND category = chr(4)"))
        << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(test::SqlValue(Admin, "SELECT definition FROM _lumra_sys.objects WHERE obj_name = 'MUJ_PROGRAM'"),
              QStringLiteral("zmenena"));
    // A routine of the application is listed, but its row is no way to change it.
    EXPECT_TRUE(test::Sql(Admin, "UPDATE _lumra_sys.objtab SET defin = 'x' WHERE obj_name = 'dej_id_sync_vazby' "
                                 "AND category = chr(16) AND apl_uuid = (SELECT uuid FROM _lumra_sys.applications "
                                 "WHERE schema_name = current_schema())"));
    EXPECT_TRUE(test::Sql(Admin, "UPDATE _lumra_sys.objtab SET obj_name = 'JINY' WHERE obj_name = 'MUJ_PROGRAM'"));
}

} // namespace
