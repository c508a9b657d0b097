#include "common/WaitUntil.h"
#include "db/BranchTestSupport.h"

#include <thread>

namespace {

// The stock ledger on a fresh master branch: what issuing and taking back
// warehouse documents writes into the cards, their movements and turnovers.
class StockLedger : public test::TBranchTest {
protected:
    void SetUp() override
    {
        Sklad = Holder("OBSLDKSK", "Hlavní sklad");
        Produkt = CreateObject("OBPDSK", "Šroub M6");
        ASSERT_FALSE(Produkt.isEmpty());
    }

    // A stock holder with its level rows (the class keeps no table of its own).
    QString Holder(const char* trida, const char* nazev)
    {
        const QString id = CreateObject(trida, nazev);
        EXPECT_FALSE(id.isEmpty());
        EXPECT_FALSE(test::Sql(Admin, "INSERT INTO TSLOZK (ID_SLOZK) VALUES ($1) ON CONFLICT DO NOTHING", {id}));
        EXPECT_FALSE(test::Sql(Admin, "INSERT INTO TSLDKL (ID_SLDKL) VALUES ($1) ON CONFLICT DO NOTHING", {id}));
        if (QByteArray(trida) == "OBSLDKSK") {
            EXPECT_FALSE(test::Sql(Admin, "INSERT INTO TSLSKL (ID_SLSKL) VALUES ($1) ON CONFLICT DO NOTHING", {id}));
        }
        return id;
    }

    // A receipt ("P") or issue ("V") of the warehouse on the day with one
    // row per quantity and value (the value counts for receipts only).
    QString Doklad(char druh, const char* den, const std::vector<std::pair<QString, QString>>& radky,
                   const QString& produkt = {})
    {
        const QString id = CreateObject(druh == 'P' ? "OBDOSKPR" : "OBDOSKVY",
                                        druh == 'P' ? "Příjemka" : "Výdejka");
        EXPECT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET OTEC_OBJCT = $2, DAT_VZNIK_OBJCT = $3 WHERE ID_OBJCT = $1",
                               {id, Sklad, QString::fromLatin1(den)}));
        EXPECT_FALSE(test::Sql(Admin, "INSERT INTO TSKDOK (ID_SKDOK) VALUES ($1) ON CONFLICT DO NOTHING", {id}));
        int poradi = 0;
        for (const auto& [mnoz, cena] : radky) {
            const QString polozka = test::SqlValue(
                Admin, "INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV) VALUES ($1, $2) RETURNING ID_DOKOV",
                {id, produkt.isEmpty() ? Produkt : produkt});
            EXPECT_FALSE(test::Sql(Admin,
                                   "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB, "
                                   "PORADI_DOKOB) VALUES ($1, $2, $3, $4, $5)",
                                   {id, polozka, mnoz, cena.isEmpty() ? QStringLiteral("0") : cena, ++poradi}));
        }
        return id;
    }

    QString Karta() const
    {
        return test::SqlValue(Admin, "SELECT ID_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 178 AND ID_A_VAZBY = $1 "
                                     "AND ID_B_VAZBY = $2", {Produkt, Sklad});
    }

    // The card's state as "quantity/value/unit price".
    QString Stav() const
    {
        return test::SqlValue(Admin, "SELECT trim_scale(ZUST_MNOZ_VASKL) || '/' || ZUST_NM_VASKL || '/' || "
                                     "trim_scale(JEDN_CENA_VASKL) FROM TVASKL WHERE ID_VASKL = $1", {Karta()});
    }

    // Empty when the card's state and every part period's turnovers equal
    // the sums of its movements, else what differs.
    QString Nesoulad() const
    {
        return test::SqlValue(Admin, R"(
            WITH p AS (SELECT IDI_DUCOB_SKPOH AS d, sum(MNOZ_PRIJ_SKPOH) AS mp, sum(MNOZ_VYD_SKPOH) AS mv,
                              sum(CENA_PRIJ_SKPOH) AS cp, sum(CENA_VYD_SKPOH) AS cv
                       FROM TSKPOH WHERE ID_VASKL_SKPOH = $1 GROUP BY 1),
            o AS (SELECT o.*, coalesce(p.mp, 0) AS mp, coalesce(p.mv, 0) AS mv, coalesce(p.cp, 0) AS cp,
                         coalesce(p.cv, 0) AS cv,
                         coalesce((SELECT sum(MNOZ_PRIJ_SKPOH - MNOZ_VYD_SKPOH) FROM TSKPOH
                                   WHERE ID_VASKL_SKPOH = $1 AND IDI_DUCOB_SKPOH < o.IDI_DUCOB_SKOBR), 0) AS pm,
                         coalesce((SELECT sum(CENA_PRIJ_SKPOH - CENA_VYD_SKPOH) FROM TSKPOH
                                   WHERE ID_VASKL_SKPOH = $1 AND IDI_DUCOB_SKPOH < o.IDI_DUCOB_SKOBR), 0) AS pc
                  FROM TSKOBR o LEFT JOIN p ON p.d = o.IDI_DUCOB_SKOBR WHERE o.ID_VASKL_SKOBR = $1)
            SELECT coalesce(string_agg(x, '; '), '') FROM (
                SELECT 'obdobi ' || IDI_DUCOB_SKOBR AS x FROM o
                    WHERE (OMD_OPER_SKOBR, ODAL_OPER_SKOBR, OMD_NM_SKOBR, ODAL_NM_SKOBR, POC_OPER_SKOBR, POC_NM_SKOBR)
                          <> (mp, mv, cp, cv, pm, pc)
                UNION ALL
                SELECT 'pohyb bez obratu ' || d FROM p WHERE NOT EXISTS (SELECT 1 FROM TSKOBR
                    WHERE ID_VASKL_SKOBR = $1 AND IDI_DUCOB_SKOBR = p.d)
                UNION ALL
                SELECT 'stav karty' FROM TVASKL k WHERE k.ID_VASKL = $1 AND (k.ZUST_MNOZ_VASKL, k.ZUST_NM_VASKL) <>
                    (SELECT coalesce(sum(MNOZ_PRIJ_SKPOH - MNOZ_VYD_SKPOH), 0), coalesce(sum(CENA_PRIJ_SKPOH - CENA_VYD_SKPOH), 0)
                     FROM TSKPOH WHERE ID_VASKL_SKPOH = $1)) y)",
                              {Karta()});
    }

    QString Pocet(const char* sql) const { return test::SqlValue(Admin, sql); }

    // Issues the document; empty on success, else the server's message.
    QString Vystav(const QString& id) const
    {
        return test::Sql(Admin, "CALL Skl_Vystav($1)", {id}) ? test::ServerMessage(Admin) : QString();
    }

    // Grants the activity on warehouses to the user.
    void Povol(qint64 uzivatel, const char* cinnost) const
    {
        EXPECT_FALSE(test::Sql(Admin, "INSERT INTO TPRCIN (ID_PRCIN, KOD_CINN_PRCIN, TRIDA_PRCIN, ID_SUBJ_PRCIN) "
                                      "VALUES (DEJ_CIS_ID(), $1, 'OBSLDKSK', $2)",
                               {QString::fromLatin1(cinnost), uzivatel}));
    }

    // Empty on success, else the server's message.
    static QString Proved(cdp_t kdo, const char* sql, const QVariantList& params = {})
    {
        return test::Sql(kdo, sql, params) ? test::ServerMessage(kdo) : QString();
    }

    QString Sklad;
    QString Produkt;
};

TEST_F(StockLedger, ReceiptsAndIssuesKeepTheAverageAndTheTurnovers)
{
    // Each step issues a document (or takes back an earlier one) and gives
    // the card's state after it, and the value the issue took.
    struct Krok {
        char Druh; // P receipt, V issue, O take back the step Zpet
        const char* Den;
        const char* Mnoz;
        const char* Cena;
        int Zpet;
        const char* Stav;
        const char* CenaVydeje;
    };
    const Krok kroky[] = {
        {'P', "2026-03-02", "10", "1000", 0, "10/1000.00/100", ""},
        {'P', "2026-03-05", "5", "650", 0, "15/1650.00/110", ""},
        {'V', "2026-03-09", "3", "", 0, "12/1320.00/110", "330.00"},
        {'P', "2026-04-01", "3", "400", 0, "15/1720.00/114.6667", ""},
        {'V', "2026-04-03", "1", "", 0, "14/1605.33/114.6664", "114.67"},
        // A receipt dated back into March moves April's opening balance.
        {'P', "2026-03-20", "1", "100", 0, "15/1705.33/113.6887", ""},
        // The last pieces take the whole remaining value, no residue of rounding.
        {'V', "2026-04-10", "15", "", 0, "0/0.00/113.6887", "1705.33"},
        // Taking the issues back restores the state as it was.
        {'O', "", "", "", 7, "15/1705.33/113.6887", ""},
        {'O', "", "", "", 5, "16/1820.00/113.75", ""},
        {'O', "", "", "", 1, "6/820.00/136.6667", ""},
    };
    std::vector<QString> doklady;
    for (const Krok& k : kroky) {
        SCOPED_TRACE(testing::Message() << "krok " << doklady.size() + 1);
        if (k.Druh == 'O') {
            EXPECT_FALSE(test::Sql(Admin, "CALL Skl_Odvystav($1)", {doklady[k.Zpet - 1]}))
                << test::ServerMessage(Admin).toStdString();
            EXPECT_EQ(Pocet(qPrintable(QStringLiteral("SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = ")
                                       + doklady[k.Zpet - 1])),
                      QStringLiteral("f"));
            doklady.push_back({});
        } else {
            const QString d = Doklad(k.Druh, k.Den, {{k.Mnoz, k.Cena}});
            EXPECT_FALSE(test::Sql(Admin, "CALL Skl_Vystav($1)", {d})) << test::ServerMessage(Admin).toStdString();
            if (*k.CenaVydeje) {
                EXPECT_EQ(test::SqlValue(Admin, "SELECT CASTKA_Z_NM_DOKOB::numeric(18,2) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1",
                                         {d}),
                          QString::fromLatin1(k.CenaVydeje));
            }
            doklady.push_back(d);
        }
        EXPECT_EQ(Stav(), QString::fromLatin1(k.Stav));
        EXPECT_EQ(Nesoulad(), QString());
    }
    // Two part periods with their opening balances; the closing of March
    // opens April.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT string_agg(IDI_DUCOB_SKOBR || ':' || trim_scale(POC_OPER_SKOBR) || '+' || "
                                    "trim_scale(OMD_OPER_SKOBR) || '-' || trim_scale(ODAL_OPER_SKOBR), ' ' ORDER BY 1) "
                                    "FROM TSKOBR WHERE ID_VASKL_SKOBR = $1", {Karta()}),
              QStringLiteral("202603:0+6-3 202604:3+3-0"));
    // The state functions of the frames read the same ledger.
    struct Den {
        const char* Datum;
        const char* Mnoz;
        const char* Hodnota;
    };
    const Den dny[] = {{"2026-03-01", "0", "0.00"}, {"2026-03-05", "5", "650.00"}, {"2026-03-20", "3", "420.00"},
                       {"2026-12-31", "6", "820.00"}};
    for (const Den& d : dny) {
        EXPECT_EQ(test::SqlValue(Admin, "SELECT trim_scale(Dej_stav_zasob_d_oper(IdVaskl => $1, Datum => $2))",
                                 {Karta(), QString::fromLatin1(d.Datum)}),
                  QString::fromLatin1(d.Mnoz)) << d.Datum;
        EXPECT_EQ(test::SqlValue(Admin, "SELECT Dej_Stav_Zasob_D_NM(IdVaskl => $1, Datum => $2)",
                                 {Karta(), QString::fromLatin1(d.Datum)}),
                  QString::fromLatin1(d.Hodnota)) << d.Datum;
    }
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Dej_Zust_Produ_Oper_SlDkl($1)::numeric(18,2)", {Karta()}), QStringLiteral("6.00"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Dej_Skl_Cenu($1::bigint)", {Karta()}), QStringLiteral("136.6667"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Dej_Skl_Cenu($1::bigint, $2::bigint)", {Sklad, Produkt}),
              QStringLiteral("136.6667"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Dej_Skl_Cenu($1::bigint, '2026-03-05'::timestamp)", {Karta()}),
              QStringLiteral("130"));
    // The dialect's call with the first argument left out, as the daily list makes it.
    EXPECT_EQ(test::DialectInt64(Admin, QStringLiteral("Dej_stav_zasob_d_oper( , %1, TIMESTAMP'2026-03-20 00:00:00')")
                                            .arg(Karta())),
              3);
}

TEST_F(StockLedger, AnIssueBelowZeroIsRefusedUnlessAllowed)
{
    const QString prijem = Doklad('P', "2026-03-02", {{"2", "200"}});
    ASSERT_EQ(Vystav(prijem), QString());
    const QString vydej = Doklad('V', "2026-03-03", {{"3", ""}});
    EXPECT_TRUE(test::Sql(Admin, "CALL Skl_Vystav($1)", {vydej}));
    EXPECT_TRUE(test::ServerMessage(Admin).contains(QStringLiteral("Produkt \"Šroub M6\" není na skladě \"Hlavní sklad\" "
                                                                   "v potřebném množství: skladem 2, vydává se 3")))
        << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(Stav(), QStringLiteral("2/200.00/100"));
    // The document allows it: the card goes below zero at its last price.
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TSKDOK SET POVOL_MINUS_SKDOK = true WHERE ID_SKDOK = $1", {vydej}));
    EXPECT_FALSE(test::Sql(Admin, "CALL Skl_Vystav($1)", {vydej})) << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(Stav(), QStringLiteral("-1/-100.00/100"));
    EXPECT_EQ(Nesoulad(), QString());
    // Issued twice is refused; without issuing, only rows not written yet go in.
    EXPECT_TRUE(test::Sql(Admin, "CALL Skl_Vystav($1)", {vydej}));
    EXPECT_FALSE(test::Sql(Admin, "CALL Skl_Vystav($1, true)", {vydej}));
    EXPECT_EQ(Pocet("SELECT count(*) FROM TSKPOH"), QStringLiteral("2"));
    // Taking the receipt back would leave the forbidding warehouse below zero.
    EXPECT_TRUE(test::Sql(Admin, "CALL Skl_Odvystav($1)", {prijem}));
    EXPECT_TRUE(test::ServerMessage(Admin).contains(QStringLiteral("nelze odvystavit")));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TSLSKL SET POVOL_MINUS_SLSKL = true WHERE ID_SLSKL = $1", {Sklad}));
    EXPECT_FALSE(test::Sql(Admin, "CALL Skl_Odvystav($1)", {prijem})) << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(Stav(), QStringLiteral("-3/-300.00/100"));
}

TEST_F(StockLedger, AFailingRowLeavesNothingWritten)
{
    const QString druhy = CreateObject("OBPDSK", "Matice M6");
    ASSERT_EQ(Vystav(Doklad('P', "2026-03-02", {{"5", "50"}})), QString());
    ASSERT_EQ(Vystav(Doklad('P', "2026-03-02", {{"1", "10"}}, druhy)), QString());
    const QString pred = Pocet("SELECT count(*) || '/' || (SELECT count(*) FROM TSKOBR) || '/' || "
                               "(SELECT sum(ZUST_MNOZ_VASKL) FROM TVASKL) FROM TSKPOH");
    // Five rows; the fourth asks for more than the second product has.
    const QString vydej = CreateObject("OBDOSKVY", "Výdejka");
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET OTEC_OBJCT = $2, DAT_VZNIK_OBJCT = '2026-03-04' WHERE ID_OBJCT = $1",
                           {vydej, Sklad}));
    const QString produkty[] = {Produkt, Produkt, Produkt, druhy, Produkt};
    int poradi = 0;
    for (const QString& p : produkty) {
        const QString polozka = test::SqlValue(
            Admin, "INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV) VALUES ($1, $2) RETURNING ID_DOKOV", {vydej, p});
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, PORADI_DOKOB) "
                                      "VALUES ($1, $2, 1 + ($3 = 4)::int, $3)",
                               {vydej, polozka, ++poradi}));
    }
    EXPECT_TRUE(test::Sql(Admin, "CALL Skl_Vystav($1)", {vydej}));
    EXPECT_TRUE(test::ServerMessage(Admin).contains(QStringLiteral("Produkt \"Matice M6\" není na skladě")))
        << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(Pocet("SELECT count(*) || '/' || (SELECT count(*) FROM TSKOBR) || '/' || "
                    "(SELECT sum(ZUST_MNOZ_VASKL) FROM TVASKL) FROM TSKPOH"),
              pred);
    EXPECT_EQ(test::SqlValue(Admin, "SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = $1", {vydej}), QStringLiteral("f"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1 AND CASTKA_Z_NM_DOKOB <> 0",
                             {vydej}),
              QStringLiteral("0"));
}

TEST_F(StockLedger, TwoSessionsIssuingTheLastPiecesQueue)
{
    ASSERT_EQ(Vystav(Doklad('P', "2026-03-02", {{"4", "400"}})), QString());
    const QString prvni = Doklad('V', "2026-03-05", {{"3", ""}});
    const QString druhy = Doklad('V', "2026-03-05", {{"3", ""}});
    cdp_t a = Branch.Admin();
    cdp_t b = Branch.Admin();
    ASSERT_FALSE(test::Sql(a, "BEGIN"));
    ASSERT_FALSE(test::Sql(a, "CALL Skl_Vystav($1)", {prvni}));
    const QString pidB = test::SqlValue(b, "SELECT pg_backend_pid()");
    bool selhal = false;
    QString zprava;
    std::thread druha([&] {
        selhal = test::Sql(b, "CALL Skl_Vystav($1)", {druhy});
        zprava = test::ServerMessage(b);
    });
    // The second waits for the first's card lock, not for a deadlock timeout.
    EXPECT_TRUE(test::WaitUntil([&] {
        return test::SqlValue(Admin, "SELECT wait_event_type FROM pg_stat_activity WHERE pid = $1", {pidB})
               == QStringLiteral("Lock");
    }));
    ASSERT_FALSE(test::Sql(a, "COMMIT"));
    druha.join();
    EXPECT_TRUE(selhal);
    EXPECT_TRUE(zprava.contains(QStringLiteral("skladem 1, vydává se 3"))) << zprava.toStdString();
    EXPECT_EQ(Stav(), QStringLiteral("1/100.00/100"));
    EXPECT_EQ(Nesoulad(), QString());
}

TEST_F(StockLedger, OnlyTheWriterChangesTheCards)
{
    qint64 id = 0;
    const QString login = Branch.CreateUser(QStringLiteral("sklad"), QStringLiteral("heslo"), QString(), &id);
    cdp_t user = Branch.Login(login, QStringLiteral("heslo"));
    ASSERT_EQ(Vystav(Doklad('P', "2026-03-02", {{"4", "400"}})), QString());
    // Even a user who may change the product and the warehouse cannot
    // write a card's state or movements past the ledger.
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET ID_OWNUSR_OBJCT = $1 WHERE ID_OBJCT IN ($2, $3)",
                           {id, Produkt, Sklad}));
    EXPECT_EQ(test::SqlValue(user, "SELECT count(*) FROM TVASKL WHERE ID_VASKL = $1", {Karta()}), QStringLiteral("1"));
    test::Sql(user, "UPDATE TVASKL SET ZUST_MNOZ_VASKL = 1000 WHERE ID_VASKL = $1", {Karta()});
    test::Sql(user, "DELETE FROM TSKPOH");
    test::Sql(user, "UPDATE TSKOBR SET OMD_OPER_SKOBR = 0");
    EXPECT_EQ(Stav(), QStringLiteral("4/400.00/100"));
    EXPECT_EQ(Pocet("SELECT count(*) FROM TSKPOH"), QStringLiteral("1"));
    EXPECT_EQ(Nesoulad(), QString());
    // A document the user may not change is not issued by him.
    const QString cizi = Doklad('V', "2026-03-05", {{"1", ""}});
    EXPECT_TRUE(test::Sql(user, "CALL Skl_Vystav($1)", {cizi}));
    EXPECT_EQ(Pocet("SELECT count(*) FROM TSKPOH"), QStringLiteral("1"));
}

// The closing moves the last closed part period both ways, never back
// before the last period closed in accounting, and only with its right;
// the writer refuses a movement dated into a closed period.
TEST_F(StockLedger, TheClosingMovesBothWaysButNotBehindTheAccounting)
{
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TDUCOB SET UZAVRENO_DUCOB = IDI_DUCOB <= 202602"));
    qint64 id = 0;
    const QString login = Branch.CreateUser(QStringLiteral("uzaverka"), QStringLiteral("heslo"), QString(), &id);
    cdp_t user = Branch.Login(login, QStringLiteral("heslo"));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET ID_OWNUSR_OBJCT = $1 WHERE ID_OBJCT = $2", {id, Sklad}));
    EXPECT_TRUE(Proved(user, "CALL Skl_uzav($1, 202603, true)", {Sklad}).contains(QStringLiteral("Nemáte právo")));
    Povol(id, "UZAVRENA_SLSKL");
    struct Krok {
        int Ducob;
        bool Uzavrit;
        int Posledni;
        const char* Chyba;
    };
    const Krok kroky[] = {
        {202604, true, 202604, ""},
        {202603, true, 202603, ""},
        // The refusal names the period chosen.
        {202601, true, 202603, "Období Leden 2026 je uzavřeno účetně a nelze se do něj vracet."},
        {202602, true, 202602, ""},
        // Opening May again leaves April closed.
        {202605, false, 202604, ""},
        {209912, true, 202604, "Dílčí účetní období 209912 neexistuje."},
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.Ducob);
        const QString chyba = Proved(user, "CALL Skl_uzav($1, $2, $3)", {Sklad, k.Ducob, k.Uzavrit});
        EXPECT_EQ(chyba.isEmpty(), !*k.Chyba) << chyba.toStdString();
        EXPECT_TRUE(chyba.contains(QString::fromUtf8(k.Chyba))) << chyba.toStdString();
        EXPECT_EQ(test::SqlValue(Admin, "SELECT IDI_DUCOB_UZAV_SLSKL FROM TSLSKL WHERE ID_SLSKL = $1", {Sklad}),
                  QString::number(k.Posledni));
    }
    EXPECT_TRUE(Vystav(Doklad('P', "2026-04-30", {{"1", "10"}})).contains(QStringLiteral("je k datu 30.04.2026 uzavřen")));
    EXPECT_EQ(Vystav(Doklad('P', "2026-05-02", {{"1", "10"}})), QString());
}

// A stock-taking over two cards, one without any movement in the chosen
// part period: what each mode leaves in the cards, the values of the
// counted quantities, and who may write them.
TEST_F(StockLedger, AStockTakingCopiesTheBookStateAndEndsClean)
{
    const QString druhy = CreateObject("OBPDSK", "Matice M6");
    ASSERT_EQ(Vystav(Doklad('P', "2026-02-10", {{"5", "250"}}, druhy)), QString());
    ASSERT_EQ(Vystav(Doklad('P', "2026-03-02", {{"10", "1000"}})), QString());
    ASSERT_EQ(Vystav(Doklad('V', "2026-04-03", {{"3", ""}})), QString());
    const QString karta = Karta();
    const QString karta2 = test::SqlValue(Admin, "SELECT ID_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 178 AND "
                                                 "ID_A_VAZBY = $1 AND ID_B_VAZBY = $2", {druhy, Sklad});
    qint64 id = 0;
    const QString login = Branch.CreateUser(QStringLiteral("inventura"), QStringLiteral("heslo"), QString(), &id);
    cdp_t user = Branch.Login(login, QStringLiteral("heslo"));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET ID_OWNUSR_OBJCT = $1 WHERE ID_OBJCT IN ($2, $3, $4)",
                           {id, Sklad, Produkt, druhy}));
    const auto karty = [&] {
        return test::SqlValue(Admin, "SELECT string_agg(coalesce(trim_scale(ZUST_INV_TEOR_VASKL)::text, '-') || '/' || "
                                     "coalesce(trim_scale(ZUST_INV_SKUT_VASKL)::text, '-'), ' ' ORDER BY ID_VASKL <> $2) "
                                     "FROM TVASKL WHERE ID_VASKL IN ($1, $2)", {karta, karta2});
    };
    const auto prikaz = [&](const char* sql) {
        return QString::fromUtf8(sql).replace(QStringLiteral("%1"), Sklad).replace(QStringLiteral("%2"), karta2)
            .replace(QStringLiteral("%3"), karta);
    };
    // Nothing without the activity's right, not even the start.
    EXPECT_TRUE(Proved(user, "CALL Inventura_Skladu($1, 'START', 202603)", {Sklad}).contains(QStringLiteral("Nemáte právo")));
    Povol(id, "INVENTURA_SKLADU");
    struct Krok {
        const char* Sql;
        const char* Chyba;
        const char* Karty; // second card first, then the first: book/counted
    };
    const Krok kroky[] = {
        {"CALL Inventura_Skladu(%1, 'RESTART')", "Na skladě \"Hlavní sklad\" neprobíhá inventura.", "-/- -/-"},
        {"CALL Inventura_Skladu(%1, 'START', 209912)", "Dílčí účetní období 209912 neexistuje.", "-/- -/-"},
        // The book state at the end of March, April's issue not in it.
        {"CALL Inventura_Skladu(%1, 'START', 202603)", "", "5/- 10/-"},
        {"CALL Inventura_Skladu(%1, 'START', 202604)", "Na skladě \"Hlavní sklad\" již probíhá inventura.", "5/- 10/-"},
        {"UPDATE TVASKL SET ZUST_INV_SKUT_VASKL = CASE WHEN ID_VASKL = %2 THEN 6 ELSE 8 END WHERE ID_VASKL IN (%2, %3)",
         "", "5/6 10/8"},
        // The counted column is all a user writes.
        {"UPDATE TVASKL SET ZUST_INV_TEOR_VASKL = 99 WHERE ID_VASKL = %3",
         "Ve skladové kartě lze zapsat jen skutečný zůstatek inventury.", "5/6 10/8"},
        {"CALL Inventura_Skladu(%1, 'priprava')", "Neznámý režim inventury \"priprava\".", "5/6 10/8"},
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.Sql);
        const QString chyba = Proved(user, qPrintable(prikaz(k.Sql)));
        EXPECT_EQ(chyba, QString::fromUtf8(k.Chyba));
        EXPECT_EQ(karty(), QString::fromLatin1(k.Karty));
    }
    // Missing and surplus with their values at the end of March: the second
    // card's price comes from February's turnovers.
    ASSERT_FALSE(test::Sql(user, "SELECT _lumra_sys.set_session_variable('prnid', $1)", {Sklad}));
    EXPECT_EQ(test::SqlValue(user, "SELECT string_agg(concat_ws('|', NAZEV_OBJCT, trim_scale(CHYBI_VASKL), "
                                   "trim_scale(PREBYVA_VASKL), JEDN_CENA_VASKL, OCENENI_INV_TEOR_VASKL, "
                                   "OCENENI_INV_SKUT_VASKL), ' ; ') FROM Dk_skl_inventura"),
              QStringLiteral("Matice M6|1|50.00|250.00|300.00 ; Šroub M6|2|100.00|1000.00|800.00"));
    EXPECT_EQ(test::SqlValue(user, "SELECT Dej_Skl_Oceneni_polozky($1, 202603, 10) || ' ' || "
                                   "Dej_Skl_Oceneni_polozky($1, 202603, NULL)", {karta}),
              QStringLiteral("1000.00 0"));
    // A receipt dated back into March: RESTART takes it, the counts stay.
    ASSERT_EQ(Vystav(Doklad('P', "2026-03-20", {{"2", "200"}})), QString());
    const Krok dalsi[] = {
        {"CALL Inventura_Skladu(%1, 'RESTART')", "", "5/6 12/8"},
        {"CALL Inventura_Skladu(%1, 'CLEAR')", "", "5/- 12/-"},
        {"UPDATE TVASKL SET ZUST_INV_SKUT_VASKL = 1 WHERE ID_VASKL = %3", "", "5/- 12/1"},
        {"CALL Inventura_Skladu(%1, 'END')", "", "-/- -/-"},
        {"CALL Inventura_Skladu(%1, 'END')", "Na skladě \"Hlavní sklad\" neprobíhá inventura.", "-/- -/-"},
    };
    for (const Krok& k : dalsi) {
        SCOPED_TRACE(k.Sql);
        EXPECT_EQ(Proved(user, qPrintable(prikaz(k.Sql))), QString::fromUtf8(k.Chyba));
        EXPECT_EQ(karty(), QString::fromLatin1(k.Karty));
    }
    // With the stock-taking ended, nobody but the writer writes the count.
    test::Sql(user, "UPDATE TVASKL SET ZUST_INV_SKUT_VASKL = 3 WHERE ID_VASKL = $1", {karta});
    EXPECT_EQ(karty(), QStringLiteral("-/- -/-"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT DUCOB_INV_SLSKL IS NULL FROM TSLSKL WHERE ID_SLSKL = $1", {Sklad}),
              QStringLiteral("t"));
    EXPECT_EQ(Nesoulad(), QString());
}

// Ending and renewing a holder is for administrators; the purchase prices
// from the stock prices need their activity.
TEST_F(StockLedger, TheHolderIsEndedByAnAdministratorAndPricesFollowTheStock)
{
    qint64 id = 0;
    const QString login = Branch.CreateUser(QStringLiteral("ceny"), QStringLiteral("heslo"), QString(), &id);
    cdp_t user = Branch.Login(login, QStringLiteral("heslo"));
    EXPECT_TRUE(Proved(user, "CALL Ukonci_Platnost_Zasobniku($1, Curr_Lumra_Date())", {Sklad})
                    .contains(QStringLiteral("jen vrcholový administrátor nebo správce účtů")));
    EXPECT_EQ(Proved(Admin, "CALL Ukonci_Platnost_Zasobniku($1, '2026-06-30')", {Sklad}), QString());
    EXPECT_EQ(test::SqlValue(Admin, "SELECT DAT_ZANIK_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {Sklad}),
              QStringLiteral("2026-06-30"));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TUZIVA SET ACCOUNT_ADMIN_UZIVA = true WHERE ID_UZIVA = $1", {id}));
    EXPECT_EQ(Proved(user, "CALL Ukonci_Platnost_Zasobniku($1, null)", {Sklad}), QString());
    EXPECT_EQ(test::SqlValue(Admin, "SELECT DAT_ZANIK_OBJCT IS NULL FROM TOBJCT WHERE ID_OBJCT = $1", {Sklad}),
              QStringLiteral("t"));

    ASSERT_EQ(Vystav(Doklad('P', "2026-03-02", {{"4", "500"}})), QString());
    const QString cenik = CreateObject("OBDMSMCN", "Ceník dodavatele");
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TCNNOB (ID_CNNAK_CNNOB, ID_PRODU_CNNOB) VALUES ($1, $2)",
                           {cenik, Produkt}));
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC, "
                                  "CENA_DOP_PROD_CNNOC) SELECT ID_CNNOB, '2026-01-01', 90, 150 FROM TCNNOB "
                                  "WHERE ID_CNNAK_CNNOB = $1", {cenik}));
    EXPECT_TRUE(Proved(Admin, "CALL SKLCENA_TO_NAKCENA($1)", {Sklad}).isEmpty());
    // The net price follows the stock; the supplier's recommended price stays.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT trim_scale(CENA_CISTA_NAK_CNNOC) || '/' || trim_scale(CENA_DOP_PROD_CNNOC) "
                                    "FROM TCNNOC JOIN TCNNOB ON ID_CNNOB = ID_CNNOB_CNNOC WHERE ID_CNNAK_CNNOB = $1 "
                                    "ORDER BY DT_START_CNNOC DESC LIMIT 1", {cenik}),
              QStringLiteral("125/150"));
    EXPECT_TRUE(Proved(user, "CALL SKLCENA_TO_NAKCENA($1)", {Sklad}).contains(QStringLiteral("Nemáte právo")));
}

// An external supplier list's row prices its product (the one with the
// supplier's identifier of the list's supplier) in the purchase list from a
// date, putting it into the list; rows without a product change nothing,
// the list's code is checked and the user's right on the list decides.
TEST_F(StockLedger, TheExternalListsRowPricesItsProductInThePurchaseList)
{
    const QString dodavatel = CreateObject("OBSUOR", "Dodavatel s.r.o.");
    const QString cenik = CreateObject("OBDMSMCN", "Ceník dodavatele");
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = $2 WHERE ID_SMLOU = $1", {cenik, dodavatel}));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TCNNAK SET KOD_CICEN_CNNAK = 'Abc' WHERE ID_CNNAK = $1", {cenik}));
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE tcicen_abc (KOD_PRODU_CICEN varchar(20) PRIMARY KEY, "
                                  "CENA_NAKUP_CICEN numeric(14,2), CENA_DOPOR_CICEN numeric(14,2))"));
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO tcicen_abc VALUES ('S-6', 12.5, 20), ('NIC', 3, null)"));
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TPROCI (ID_PRODU_PROCI, IDENT_PROCI, ID_SUBJC_PROCI) VALUES ($1, 'S-6', $2)",
                           {Produkt, dodavatel}));
    const auto cena = [&] {
        return test::SqlValue(Admin, "SELECT coalesce(trim_scale(Cen_Dej_Nak_Cenu_V_Ceniku($1, $2))::text, 'null')",
                              {Produkt, cenik});
    };
    EXPECT_EQ(cena(), QStringLiteral("null"));

    qint64 id = 0;
    const QString login = Branch.CreateUser(QStringLiteral("extcenik"), QStringLiteral("heslo"), QString(), &id);
    cdp_t user = Branch.Login(login, QStringLiteral("heslo"));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = $1",
                           {cenik}));
    EXPECT_TRUE(Proved(user, "CALL Cicen_Refr_Ceny_Produktu('S-6', $1, '2026-02-01')", {cenik})
                    .contains(QStringLiteral("Nemáte právo")));
    for (const char* kod : {"S-6", "NIC", "CHYBI"}) {
        EXPECT_EQ(Proved(Admin, "CALL Cicen_Refr_Ceny_Produktu($2, $1, '2026-02-01')", {cenik, QString::fromLatin1(kod)}),
                  QString()) << kod;
    }
    EXPECT_EQ(cena(), QStringLiteral("12.5"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) || ' ' || string_agg(trim_scale(CENA_DOP_PROD_CNNOC)::text, ',') "
                                    "FROM TCNNOC JOIN TCNNOB ON ID_CNNOB = ID_CNNOB_CNNOC WHERE ID_CNNAK_CNNOB = $1",
                                    {cenik}),
              QStringLiteral("1 20"));
    // The same day again takes the row's new price.
    ASSERT_FALSE(test::Sql(Admin, "UPDATE tcicen_abc SET CENA_NAKUP_CICEN = 13 WHERE KOD_PRODU_CICEN = 'S-6'"));
    EXPECT_EQ(Proved(Admin, "CALL Cicen_Refr_Ceny_Produktu('S-6', $1, '2026-02-01')", {cenik}), QString());
    EXPECT_EQ(cena(), QStringLiteral("13"));

    ASSERT_FALSE(test::Sql(Admin, "UPDATE TCNNAK SET KOD_CICEN_CNNAK = 'abc; DROP' WHERE ID_CNNAK = $1", {cenik}));
    EXPECT_TRUE(Proved(Admin, "CALL Cicen_Refr_Ceny_Produktu('S-6', $1, null)", {cenik})
                    .contains(QStringLiteral("nemá externí ceník")));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TCNNAK SET KOD_CICEN_CNNAK = 'Jiny' WHERE ID_CNNAK = $1", {cenik}));
    EXPECT_TRUE(Proved(Admin, "CALL Cicen_Refr_Ceny_Produktu('S-6', $1, null)", {cenik})
                    .contains(QStringLiteral("neexistuje")));
}

// A stock-taking of a warehouse of 10,000 cards, made on the server in
// one statement: every card gets its book quantity, and the counted value
// sums over all of them.
TEST_F(StockLedger, AStockTakingCoversAWarehouseOfTenThousandCards)
{
    ASSERT_FALSE(test::Sql(Admin, R"(
        WITH karty AS (
            INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY)
            SELECT DEJ_CIS_ID(), 178, $1, $2, 'OBPDSK', 'OBSLDKSK' FROM generate_series(1, 10000)
            RETURNING ID_VAZBY),
        stav AS (INSERT INTO TVASKL (ID_VASKL) SELECT ID_VAZBY FROM karty RETURNING ID_VASKL)
        INSERT INTO TSKOBR (ID_VASKL_SKOBR, IDI_DUCOB_SKOBR, OMD_OPER_SKOBR, OMD_NM_SKOBR)
        SELECT ID_VASKL, 202602, 2, 30 FROM stav)",
                           {Produkt, Sklad}))
        << test::ServerMessage(Admin).toStdString();
    EXPECT_EQ(Proved(Admin, "CALL Inventura_Skladu($1, 'START', 202603)", {Sklad}), QString());
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) || '/' || trim_scale(sum(ZUST_INV_TEOR_VASKL)) FROM TVASKL k "
                                    "JOIN TVAZBY v ON v.ID_VAZBY = k.ID_VASKL WHERE v.ID_B_VAZBY = $1", {Sklad}),
              QStringLiteral("10000/20000"));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TVASKL SET ZUST_INV_SKUT_VASKL = 1 WHERE ID_VASKL IN "
                                  "(SELECT ID_VAZBY FROM TVAZBY WHERE ID_B_VAZBY = $1)", {Sklad}));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT sum(Dej_Skl_Oceneni_polozky(ID_VAZBY, 202603, ZUST_INV_SKUT_VASKL)) FROM TVAZBY, "
                                    "TVASKL WHERE ID_ROLES_VAZBY = 178 AND ID_B_VAZBY = $1 AND ID_VASKL = ID_VAZBY", {Sklad}),
              QStringLiteral("150000.00"));
    EXPECT_EQ(Proved(Admin, "CALL Inventura_Skladu($1, 'END')", {Sklad}), QString());
}

} // namespace
