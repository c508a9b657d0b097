#include <gtest/gtest.h>

#include "common/QtPrint.h"
#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "kernel/KernelSql.h"
#include "kernel/KernelTestSql.h"


#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

QByteArray ReadFirmFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int RunGenerator(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral(LUMRA_DEMOFIRMA_PROGRAM), arguments);
}

// The same seed writes the same firm, the one the built branch holds; another
// seed writes another one; options it does not know end it with 2.
TEST(DemoFirmGenerator, TheSameSeedWritesTheSameFirm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString& seed, const QString& name) {
        EXPECT_EQ(RunGenerator({QStringLiteral("--seed"), seed, QStringLiteral("--objects"),
                      QStringLiteral(LUMRA_DEMO_OBJECTS), QStringLiteral("--output"), dir.filePath(name)}),
            0);
        return ReadFirmFile(dir.filePath(name));
    };
    const QByteArray first = write(QStringLiteral(LUMRA_DEMO_SEED), QStringLiteral("a.sql"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(write(QStringLiteral(LUMRA_DEMO_SEED), QStringLiteral("b.sql")), first);
    EXPECT_NE(write(QStringLiteral("7"), QStringLiteral("c.sql")), first);
    EXPECT_TRUE(ReadFirmFile(test::DemoBranchFile(QStringLiteral("LUMRA_DEMO.apl"))).contains(first));

    const QString out = dir.filePath(QStringLiteral("x.sql"));
    const QStringList bad[] = {{}, {QStringLiteral("--seed"), QStringLiteral("1")},
        {QStringLiteral("--seed"), QStringLiteral("x"), QStringLiteral("--output"), out},
        {QStringLiteral("--objects"), QStringLiteral("-1"), QStringLiteral("--output"), out},
        {QStringLiteral("--hloupost"), QStringLiteral("1"), QStringLiteral("--output"), out},
        {QStringLiteral("--output")}};
    for (const QStringList& arguments : bad)
        EXPECT_EQ(RunGenerator(arguments), 2) << arguments.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

// The demonstration branch with the firm's year, a copy of one import per
// test run.
class DemoFirm : public ::testing::Test {
protected:
    void SetUp() override
    {
        Branch = std::make_unique<test::TLumraBranch>(Db, test::DemoBranchFile(QStringLiteral("LUMRA_DEMO.apl")), 19);
        Admin = Branch->Admin();
    }

    QString Value(const char* sql, const QVariantList& params = {}) { return test::SqlValue(Admin, sql, params); }
    int Count(const char* sql, const QVariantList& params = {}) { return Value(sql, params).toInt(); }

    test::TTestDatabase Db;
    std::unique_ptr<test::TLumraBranch> Branch;
    cdp_t Admin = nullptr;
};

// A year of work: counts the firm is made for, across the twelve months
// and both VAT rates, owned by the four demo users.
TEST_F(DemoFirm, HoldsAYearOfWork)
{
    struct TCase {
        const char* What;
        const char* Sql;
        int Min, Max;
    };
    const TCase cases[] = {
        {"partners", "SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT IN ('OBSUOR', 'OBSUOS')", 95, 115},
        {"persons", "SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOS'", 20, 40},
        {"products", "SELECT count(*) FROM TPRODU WHERE KOD_PRODU IS NOT NULL", 200, 210},
        {"issued invoices", "SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR'", 190, 215},
        {"received invoices", "SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDNA'", 90, 110},
        {"months of invoices", "SELECT count(DISTINCT extract(month FROM DAT_VZNIK_OBJCT)) FROM TOBJCT "
                               "WHERE TRIDA_OBJCT LIKE 'OBDODD%'", 12, 12},
        {"VAT rates of rows", "SELECT count(DISTINCT p.ZPUS_ZDAN_PRODU) FROM TDOKOV v JOIN TPRODU p "
                              "ON p.ID_PRODU = v.ID_PRODU_DOKOV", 2, 2},
        {"orders", "SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDMSMBZ'", 20, 80},
        {"delivery notes", "SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODLVY'", 20, 80},
        {"bank statements", "SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDOPEBV'", 11, 12},
        {"cash documents", "SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDOPEPO'", 10, 80},
        {"paid invoices", "SELECT count(*) FROM TPARDO WHERE UHRAZEN_PARDO", 200, 300},
        {"stock cards", "SELECT count(*) FROM TVASKL", 150, 200},
        {"prices from July", "SELECT count(*) FROM TCNPOC WHERE DT_START_CNPOC = '2026-07-01'", 10, 80},
        {"purchase price lists", "SELECT count(*) FROM TCNNAK", 10, 30},
        {"bank accounts of partners", "SELECT count(DISTINCT ID_SUBJC_SUBUC) FROM TSUBUC", 95, 100},
        {"owners", "SELECT count(DISTINCT o.ID_OWNUSR_OBJCT) FROM TOBJCT o JOIN TUZIVA u ON u.ID_UZIVA = o.ID_OWNUSR_OBJCT "
                   "WHERE o.TRIDA_OBJCT NOT LIKE 'OBSUOSUZ'", 4, 4},
    };
    for (const TCase& c : cases) {
        const int count = Count(c.Sql);
        EXPECT_GE(count, c.Min) << c.What;
        EXPECT_LE(count, c.Max) << c.What;
    }
    EXPECT_EQ(Count("SELECT count(*) - count(DISTINCT CISLO_OBJCT) FROM TOBJCT WHERE CISLO_OBJCT IS NOT NULL"), 0);
}

// Company numbers carry their check digit (weights 8..2 modulo 11) and the
// VAT number is "CZ" and the company number; bank accounts pass the
// modulo-11 check of Czech account numbers; every partner has an address,
// a mail and a phone.
TEST_F(DemoFirm, PartnersHaveValidNumbersAndContacts)
{
    EXPECT_GE(Count("SELECT count(*) FROM TORGAN WHERE ICO_ORGAN IS NOT NULL"), 70);
    EXPECT_EQ(Count("SELECT count(*) FROM TORGAN o WHERE o.ICO_ORGAN IS NOT NULL AND ("
                    "o.ICO_ORGAN !~ '^[0-9]{8}$' OR o.VATNO_ORGAN IS DISTINCT FROM 'CZ' || o.ICO_ORGAN OR "
                    "(SELECT (11 - sum(substr(o.ICO_ORGAN, i, 1)::int * (9 - i)) % 11) % 10 "
                    "FROM generate_series(1, 7) i) <> right(o.ICO_ORGAN, 1)::int)"),
        0);
    EXPECT_EQ(Count("SELECT count(*) - count(DISTINCT ICO_ORGAN) FROM TORGAN WHERE ICO_ORGAN IS NOT NULL"), 0);
    const char* accounts = "SELECT count(*) FROM (SELECT SWIFT_BANUC_SUBUC AS banka, lpad(CISLO_BANUC_SUBUC, 10, '0') AS u "
                           "FROM TSUBUC UNION ALL SELECT SWIFT_BANUC_SLBUC, lpad(CISLO_BANUC_SLBUC, 10, '0') FROM TSLBUC) a "
                           "WHERE a.banka !~ '^[0-9]{4}$' OR a.u !~ '^[0-9]{10}$' OR (SELECT sum(substr(a.u, i, 1)::int "
                           "* (ARRAY[6, 3, 7, 9, 10, 5, 8, 4, 2, 1])[i]) FROM generate_series(1, 10) i) % 11 <> 0";
    EXPECT_EQ(Count(accounts), 0);
    // The check above catches a wrong digit.
    EXPECT_EQ(Value("SELECT (SELECT sum(substr('1234567890', i, 1)::int * (ARRAY[6, 3, 7, 9, 10, 5, 8, 4, 2, 1])[i]) "
                    "FROM generate_series(1, 10) i) % 11 <> 0"),
        QStringLiteral("t"));
    EXPECT_EQ(Count("SELECT count(*) FROM TSUBJC s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_SUBJC "
                    "WHERE o.TRIDA_OBJCT IN ('OBSUOR', 'OBSUOS') AND o.ID_OWNUSR_OBJCT IS NOT NULL AND ("
                    "s.DFLT_ULICE_SUBJC IS NULL OR s.DFLT_MISTO_SUBJC !~ '^[0-9]{3} [0-9]{2} ' "
                    "OR NOT EXISTS (SELECT 1 FROM TELADR WHERE ID_SUBJC_ELADR = s.ID_SUBJC AND TYP_ELADR = 'E') "
                    "OR NOT EXISTS (SELECT 1 FROM TELADR WHERE ID_SUBJC_ELADR = s.ID_SUBJC AND TYP_ELADR = 'T') "
                    "OR NOT EXISTS (SELECT 1 FROM TSUBUC WHERE ID_SUBJC_SUBUC = s.ID_SUBJC))"),
        0);
}

// Every partner of the year is filed as the firm works with it: in the
// shared category of customers or suppliers and in the contacts folder of
// the user who looks after it.
TEST_F(DemoFirm, PartnersAreFiledInTheirCategories)
{
    const char* partneri = "SELECT count(*) FROM TOBJCT o WHERE o.TRIDA_OBJCT IN ('OBSUOR', 'OBSUOS') "
                           "AND o.ID_OWNUSR_OBJCT IS NOT NULL";
    const char* nezarazeni =
        "SELECT count(*) FROM TOBJCT o WHERE o.TRIDA_OBJCT IN ('OBSUOR', 'OBSUOS') AND o.ID_OWNUSR_OBJCT IS NOT NULL "
        "AND NOT (EXISTS (SELECT 1 FROM TVAZBY v JOIN TOBJCT k ON k.ID_OBJCT = v.ID_B_VAZBY "
        "WHERE v.ID_A_VAZBY = o.ID_OBJCT AND v.ID_ROLES_VAZBY = 104 AND k.OTEC_OBJCT = Dej_id_root_shared('OBSLSS') "
        "AND k.NAZEV_OBJCT = CASE WHEN o.ID_OWNUSR_OBJCT = (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = "
        "'demoucetni') THEN 'Dodavatelé' ELSE 'Odběratelé' END) "
        "AND EXISTS (SELECT 1 FROM TVAZBY v WHERE v.ID_A_VAZBY = o.ID_OBJCT AND v.ID_ROLES_VAZBY = 104 "
        "AND v.ID_B_VAZBY = Dej_id_root_private('OBSLSS', o.ID_OWNUSR_OBJCT)))";
    EXPECT_GE(Count(partneri), 90);
    EXPECT_EQ(Count(nezarazeni), 0);
}

// A product of a sale price list is for sale: an empty exclusive customer
// means "not for sale", which hides its sale price lists in its viewer.
TEST_F(DemoFirm, ProductsOfTheSalePriceListAreForSaleToEveryCustomer)
{
    EXPECT_GE(Count("SELECT count(*) FROM TCNPOB"), 50);
    EXPECT_EQ(Count("SELECT count(*) FROM TCNPOB c JOIN TPRODU p ON p.ID_PRODU = c.ID_PRODU_CNPOB "
                    "WHERE p.ID_EXCL_ODBERATEL_PRODU IS DISTINCT FROM "
                    "Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_ORGAN', ''))"),
              0);
}

// Every document's total is the sum of its rows, an invoice row is its
// quantity times its price with the VAT on top, and what an invoice asks
// to be paid is its total; a paid invoice is settled by rows of money
// documents of exactly its amount, an open one still owes all of it.
TEST_F(DemoFirm, TotalsAreTheSumsOfTheRows)
{
    EXPECT_GE(Count("SELECT count(*) FROM TDOKLA WHERE CAST_C_NM_DOKLA IS NOT NULL"), 300);
    EXPECT_EQ(Count("SELECT count(*) FROM TDOKLA d WHERE d.CAST_C_NM_DOKLA IS DISTINCT FROM "
                    "(SELECT sum(CASTKA_NM_DOKOB) FROM TDOKOB WHERE ID_DOKLA_DOKOB = d.ID_DOKLA) "
                    "AND d.CAST_C_NM_DOKLA IS NOT NULL"),
        0);
    EXPECT_EQ(Count("SELECT count(*) FROM TDOKOB b JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB "
                    "WHERE b.CASTKA_ZAKL_DOKOB <> round(b.MNOZ_DOKOB * b.CENA_JEDN_DOKOB, 2) "
                    "OR b.CASTKA_NM_DOKOB <> b.CASTKA_ZAKL_DOKOB + b.CASTKA_DPH_DOKOB OR b.MNOZ_DOKOB <> v.MNOZ_DL_DOKOV"),
        0);
    EXPECT_EQ(Count("SELECT count(*) FROM TPARDO p JOIN TDOKLA d ON d.ID_DOKLA = p.ID_PARDO "
                    "WHERE d.CAST_C_NM_DOKLA IS NOT NULL AND p.CASTKA_POC_PARDO IS DISTINCT FROM d.CAST_C_NM_DOKLA"),
        0);
    // Issued invoices sell at the price list's price of their day.
    EXPECT_EQ(Count("SELECT count(*) FROM TDOKOB b JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB "
                    "JOIN TOBJCT o ON o.ID_OBJCT = b.ID_DOKLA_DOKOB AND o.TRIDA_OBJCT = 'OBDODDPR' "
                    "JOIN TCNPOB c ON c.ID_PRODU_CNPOB = v.ID_PRODU_DOKOV "
                    "WHERE b.CENA_JEDN_DOKOB <> (SELECT CENA_OPER_BEZ_CNPOC FROM TCNPOC WHERE ID_CNPOB_CNPOC = c.ID_CNPOB "
                    "AND DT_START_CNPOC <= o.DAT_VZNIK_OBJCT ORDER BY DT_START_CNPOC DESC LIMIT 1)"),
        0);
    const char* settled = "SELECT count(*) FROM TPARDO p JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PARDO "
                          "LEFT JOIN LATERAL (SELECT sum(abs(CASTKA_NM_DOKOB)) AS s FROM TDOKOB WHERE ID_PARDO_DOKOB = p.ID_PARDO) z "
                          "ON true WHERE o.TRIDA_OBJCT LIKE 'OBDODD%' AND p.CASTKA_POC_PARDO IS NOT NULL AND ";
    EXPECT_EQ(Count((QByteArray(settled) + "UHRAZEN_PARDO AND (z.s IS DISTINCT FROM p.CASTKA_POC_PARDO "
                                           "OR p.CASTKA_AKT_PARDO <> 0)").constData()),
        0);
    EXPECT_EQ(Count((QByteArray(settled) + "NOT UHRAZEN_PARDO AND (z.s IS NOT NULL "
                                           "OR p.CASTKA_AKT_PARDO <> p.CASTKA_POC_PARDO)").constData()),
        0);
    // A paid invoice has nothing left at the end of the year (the balance
    // views read the settled amounts of the payments' rows).
    EXPECT_EQ(Count((QByteArray(settled) + "UHRAZEN_PARDO AND Dej_Zust_Pardo_NM(p.ID_PARDO, TIMESTAMP '2100-01-01', "
                                           "false) <> 0").constData()),
        0);
    // Money comes in for issued invoices and goes out for received ones.
    EXPECT_EQ(Count("SELECT count(*) FROM TDOKOB b JOIN TOBJCT o ON o.ID_OBJCT = b.ID_PARDO_DOKOB "
                    "WHERE (o.TRIDA_OBJCT = 'OBDODDPR') <> (b.CASTKA_NM_DOKOB > 0)"),
        0);
}

// The VAT of a row is its base at the rate of its day's VAT period and its
// product's letter, its VAT kind fits the side and the rate, and the VAT
// of each month is the sum of its documents' VAT, by both the documents'
// own period and the period their date falls in.
TEST_F(DemoFirm, VatOfEachPeriodIsTheSumOfItsDocuments)
{
    EXPECT_EQ(Count("SELECT count(*) FROM TDOKOB b JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB "
                    "JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB JOIN TPRODU p ON p.ID_PRODU = v.ID_PRODU_DOKOV "
                    "JOIN TDPHOB o ON d.DAT_PLNENI_DOKLA::date BETWEEN o.DT_START_DPHOB AND o.DT_END_DPHOB "
                    "JOIN TDOKPU u ON u.ID_DOKPU = b.ID_DOKPU_D_DOKOB JOIN TDPHDR k ON k.IDI_DPHDR = u.IDI_DPHDR_DOKPU "
                    "JOIN TOBJCT x ON x.ID_OBJCT = d.ID_DOKLA "
                    "WHERE b.CASTKA_DPH_DOKOB <> round(b.CASTKA_ZAKL_DOKOB * CASE p.ZPUS_ZDAN_PRODU WHEN 'Z' "
                    "THEN o.ZAKL_SAZ_DPH_DPHOB ELSE o.SNIZ_SAZ_DPH_DPHOB END / 100, 2) "
                    "OR k.ZPUS_ZDAN_DPHDR <> p.ZPUS_ZDAN_PRODU "
                    "OR k.TYP_PLNENI_DPHDR <> CASE x.TRIDA_OBJCT WHEN 'OBDODDPR' THEN 'U' ELSE 'P' END "
                    "OR d.IDI_DPHOB_DOKLA <> o.IDI_DPHOB"),
        0);
    EXPECT_EQ(Count("SELECT count(*) FROM TDOKOB b JOIN TOBJCT x ON x.ID_OBJCT = b.ID_DOKLA_DOKOB "
                    "WHERE x.TRIDA_OBJCT LIKE 'OBDODD%' AND b.ID_DOKOV_DOKOB IS NOT NULL AND b.ID_DOKPU_D_DOKOB IS NULL "
                    "AND x.CISLO_OBJCT NOT IN ('FP-2026-00001', 'FV-2026-00001', 'FV-2026-00002')"),
        0);
    const char* months = R"(
        WITH doklady AS (
            SELECT d.ID_DOKLA, d.IDI_DPHOB_DOKLA, d.DAT_PLNENI_DOKLA::date AS den, u.IDI_DPHDR_DOKPU AS druh,
                   sum(b.CASTKA_DPH_DOKOB) AS dph
            FROM TDOKLA d JOIN TDOKOB b ON b.ID_DOKLA_DOKOB = d.ID_DOKLA JOIN TDOKPU u ON u.ID_DOKPU = b.ID_DOKPU_D_DOKOB
            GROUP BY 1, 2, 3, 4),
        podle_obdobi AS (SELECT IDI_DPHOB_DOKLA AS obdobi, druh, sum(dph) AS dph FROM doklady GROUP BY 1, 2),
        podle_dne AS (SELECT o.IDI_DPHOB AS obdobi, u.IDI_DPHDR_DOKPU AS druh, sum(b.CASTKA_DPH_DOKOB) AS dph
            FROM TDOKOB b JOIN TDOKPU u ON u.ID_DOKPU = b.ID_DOKPU_D_DOKOB JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB
            JOIN TDPHOB o ON d.DAT_PLNENI_DOKLA::date BETWEEN o.DT_START_DPHOB AND o.DT_END_DPHOB
            GROUP BY 1, 2)
        SELECT )";
    EXPECT_EQ(Count((QByteArray(months) + "count(*) FROM podle_obdobi a FULL JOIN podle_dne b USING (obdobi, druh) "
                                          "WHERE a.dph IS DISTINCT FROM b.dph").constData()),
        0);
    // Twelve months, each with output VAT at both rates.
    EXPECT_EQ(Count((QByteArray(months) + "count(DISTINCT obdobi) FROM podle_obdobi WHERE druh IN (1, 2)").constData()), 12);
    EXPECT_GT(Count((QByteArray(months) + "count(*) FROM podle_obdobi WHERE druh IN (2, 8)").constData()), 12);
}

// Every object of the firm is readable by the demo user who owns it, rows
// of its documents too, and refused to a user outside the firm's groups
// (who sees the users themselves, as every user does).
TEST_F(DemoFirm, ObjectsAreReadByTheirOwnersOnly)
{
    ASSERT_NO_THROW(test::PrepareDemoLogins(Admin, test::DemoPassword));
    const QString outsider = Branch->CreateUser(QStringLiteral("cizi"), test::DemoPassword);
    const char* objects = "SELECT count(*) FROM TOBJCT WHERE ID_OWNUSR_OBJCT = $1 AND TRIDA_OBJCT <> 'OBSUOSUZ'";
    const char* rows = "SELECT count(*) FROM TDOKOB b JOIN TOBJCT o ON o.ID_OBJCT = b.ID_DOKLA_DOKOB "
                       "WHERE o.ID_OWNUSR_OBJCT = $1";
    const char* pairing = "SELECT count(*) FROM TPARDO p JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PARDO WHERE o.ID_OWNUSR_OBJCT = $1";
    for (const QString& login : test::DemoLogins()) {
        SCOPED_TRACE(login.toStdString());
        const QString owner = Value("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = lower($1)", {login});
        const int owned = Count(objects, {owner});
        EXPECT_GT(owned, 0);
        cdp_t user = Branch->Login(login, test::DemoPassword);
        ASSERT_FALSE(cd_SQL_execute(user, QStringLiteral("CALL After_login_lumra(0, False, True)"), nullptr))
            << user->ServerMessage.toStdString();
        cdp_t stranger = Branch->Login(outsider, test::DemoPassword);
        ASSERT_FALSE(cd_SQL_execute(stranger, QStringLiteral("CALL After_login_lumra(0, False, True)"), nullptr))
            << stranger->ServerMessage.toStdString();
        for (const char* sql : {objects, rows, pairing}) {
            EXPECT_EQ(test::SqlValue(user, sql, {owner}).toInt(), Count(sql, {owner})) << sql;
            EXPECT_EQ(test::SqlValue(stranger, sql, {owner}), QStringLiteral("0")) << sql;
        }
    }
}

// The demo users' tasks in each state the task list pictures, and calendar
// entries each with its primary time row; every user reads his own.
TEST_F(DemoFirm, UsersHaveTasksAndCalendarEntries)
{
    EXPECT_EQ(Value("SELECT string_agg(u.WBLOGNM_UZIVA || ':' || Dej_Stav_Vazby_Ukolove(v.ID_VAZBY), ' ' "
                    "ORDER BY u.WBLOGNM_UZIVA, v.DT_LIMIT_END_VAZBY) FROM TVAZBY v JOIN TUZIVA u ON u.ID_UZIVA = v.ID_A_VAZBY "
                    "JOIN TVAUKO k ON k.ID_VAUKO = v.ID_VAZBY WHERE v.ID_ROLES_VAZBY = 172"),
              QStringLiteral("demoobchodnik:O demoskladnik:N demoskladnik:P demoskladnik:P demospravce:P demoucetni:S "
                             "demoucetni:P demoucetni:P"));
    EXPECT_EQ(Count("SELECT count(*) FROM TVAZBY v WHERE ID_ROLES_VAZBY = 182 AND DT_ACTUAL_START_VAZBY IS NOT NULL "
                    "AND DT_ACTUAL_END_VAZBY IS NOT NULL AND DT_LIMIT_END_VAZBY IS NOT NULL AND EXISTS "
                    "(SELECT 1 FROM TVCASY WHERE ID_VAZBY_VCASY = v.ID_VAZBY AND PRIMARY_VCASY)"),
              7);
    EXPECT_EQ(Count("SELECT count(*) FROM TVAZBY v JOIN TOBJCT g ON g.ID_OBJCT = v.ID_A_VAZBY "
                    "WHERE v.ID_ROLES_VAZBY = 182 AND g.TRIDA_OBJCT = 'OBSUGR'"),
              1);
    EXPECT_EQ(Count("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 182 AND DT_VALID_VAZBY = '2032-12-31'"), 1);

    ASSERT_NO_THROW(test::PrepareDemoLogins(Admin, test::DemoPassword));
    const char* own = "SELECT count(*) FROM TVAZBY v JOIN TUZIVA u ON u.ID_UZIVA = v.ID_A_VAZBY "
                      "WHERE v.ID_ROLES_VAZBY IN (172, 182) AND u.WBLOGNM_UZIVA = lower($1)";
    for (const QString& login : test::DemoLogins()) {
        SCOPED_TRACE(login.toStdString());
        cdp_t user = Branch->Login(login, test::DemoPassword);
        ASSERT_FALSE(cd_SQL_execute(user, QStringLiteral("CALL After_login_lumra(0, False, True)"), nullptr))
            << user->ServerMessage.toStdString();
        EXPECT_GT(Count(own, {login}), 0);
        EXPECT_EQ(test::SqlValue(user, own, {login}).toInt(), Count(own, {login}));
    }
}

} // namespace
