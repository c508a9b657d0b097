#include "nonvisual/support/SessionFixture.h"

#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "nonvisual/support/PrihlaseniVetve.h"

const QString SessionFixture::Branch = QStringLiteral("lumra");

namespace {

// The tables the session and its lookups read, as the branch declares them.
const char* const Tables[] = {
    "CREATE TABLE TOBJCT (ID_OBJCT BIGINT PRIMARY KEY, TRIDA_OBJCT CHAR(20), NAZEV_OBJCT CHAR(100), "
    "CISLO_OBJCT CHAR(40), OTEC_OBJCT BIGINT, ID_REFET_OBJCT BIGINT, ID_VAZBY_STG_OBJCT BIGINT)",
    "CREATE TABLE TVAZBY (ID_VAZBY BIGINT PRIMARY KEY, ID_ROLES_VAZBY INTEGER, ID_A_VAZBY BIGINT, "
    "ID_B_VAZBY BIGINT, TRIDA_A_VAZBY CHAR(20), TRIDA_B_VAZBY CHAR(20))",
    "CREATE TABLE TUZIVA (ID_UZIVA BIGINT, WBLOGNM_UZIVA CHAR(31), VYVOJAR_UZIVA BOOLEAN)",
    "CREATE TABLE TGLINF (SEKCE_GLINF CHAR(20), PROMENNA_GLINF CHAR(40), HODNOTA_GLINF CHAR(254))",
    "CREATE TABLE TPARDO (ID_PARDO BIGINT, VARS_PARDO VARCHAR(20))",
    "CREATE TABLE TPREDM (ID_PREDM BIGINT, SERIAL_NO_PREDM CHAR(40))",
    "CREATE TABLE TSUBJC (ID_SUBJC BIGINT, VAR_SYMBOL_SUBJC VARCHAR(10))",
    "CREATE TABLE TELADR (ID_ELADR BIGINT, TYP_ELADR CHAR(1), ADR_ELADR CHAR(254), ID_SUBJC_ELADR BIGINT, "
    "ID_VAZBY_ELADR BIGINT)",
    "CREATE TABLE TORGAN (ID_ORGAN BIGINT, ICO_ORGAN CHAR(20))",
    "CREATE TABLE TOSOBY (ID_OSOBY BIGINT, RODNE_CISLO_OSOBY CHAR(20))",
    "CREATE TABLE TPRODU (ID_PRODU BIGINT, KOD_PRODU CHAR(40), DEC_CENA_PRODU INTEGER, DEC_MNOZ_PRODU INTEGER)",
    "CREATE TABLE TPROCI (ID_PRODU_PROCI BIGINT, IDENT_PROCI CHAR(40))",
    "CREATE TABLE TDOKLA (ID_DOKLA BIGINT, STRANA_PAROV_DOKLA CHAR(1), UCET_MD_DOKLA CHAR(20), "
    "UCET_DAL_DOKLA CHAR(20))",
    "CREATE TABLE TSMTRI (ID_SMTRI BIGINT, KOD_TRIDY_SMTRI CHAR(20), NAZEV_2P_SMTRI CHAR(60), "
    "NAZEV_3P_SMTRI CHAR(60), NAZEV_4P_SMTRI CHAR(60), NAZEV_6P_SMTRI CHAR(60), NAZEV_7P_SMTRI CHAR(60))",
};

} // namespace

void SessionFixture::SetUp()
{
    interaction = test::SkriptovanaInterakce(context);
    admin = db.LoginSuperuser();
    tobjnum objnum = NOOBJECT;
    ASSERT_FALSE(cd_Insert_object(admin, Branch, CATEG_APPL, objnum));
    ASSERT_FALSE(cd_Set_application_ex(admin, Branch, 0));
    for (const char* table : Tables)
        Sql(QString::fromLatin1(table));
    Sql(QStringLiteral("INSERT INTO TUZIVA VALUES (1, \"%1\", FALSE)").arg(QString::fromLatin1(TLocalServer::SuperUser)));
    SetProperty(QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), QStringLiteral("1"));
    ASSERT_FALSE(test::Sql(admin, "CREATE FUNCTION lumra.klient_smi_pracovat(gui boolean, txtduv text, rezerva text "
                                  "DEFAULT NULL, stanice text DEFAULT NULL) RETURNS boolean LANGUAGE sql AS "
                                  "$$ SELECT true $$"));
    ASSERT_FALSE(test::Sql(admin, "CREATE PROCEDURE lumra.before_logout_lumra() LANGUAGE sql AS $$ SELECT 1 $$"));

    session = test::NoveSpojeni(db.ServerName());
    session->SetName(QStringLiteral("Session"));
    user = new TRecordingUser(session.get());
    session->SetUserLumra(user);
}

void SessionFixture::TearDown()
{
    session.reset();
}

void SessionFixture::Sql(const QString& text)
{
    test::DialektSql(admin, text);
}

void SessionFixture::SetProperty(const QString& owner, const QString& name, const QString& value)
{
    ASSERT_FALSE(cd_Set_property_value(admin, owner, name, 0, value));
}

void SessionFixture::Connect(const QString& branch)
{
    session->SetApplication(branch);
    session->SetConnected(true);
}

std::unique_ptr<TKSQLConnection> SessionFixture::SecondSession()
{
    auto second = test::NoveSpojeni(db.ServerName());
    second->SetApplication(Branch);
    second->SetConnected(true);
    return second;
}

QString SessionFixture::CreateBranchUser(const QString& password)
{
    const QString name = db.CreateUser(QStringLiteral("uziv"), password);
    Sql(QStringLiteral("INSERT INTO TUZIVA VALUES (2, \"%1\", FALSE)").arg(name));
    return name;
}
