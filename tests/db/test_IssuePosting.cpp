/*
 * Runs the stored procedures that issue and post documents against a test branch and reads the
 * tables back as short texts, so that one comparison covers a whole state. The fixture fills a
 * small chart of accounts, builds documents by direct SQL and turns their two switches through
 * CALL statements. A document is issued first and posted second, and the way back runs in the
 * opposite order. Empty text stands for success throughout: a switch that worked returns no
 * message and a ledger that agrees with the journal returns no differences. Most steps use the
 * fixture's Admin session, while the tests of locking and of rights open sessions of their own.
 */
#include "common/WaitUntil.h"
#include "db/BranchTestSupport.h"

#include <thread>

namespace {

// Issuing and posting on a fresh master branch: what the two switches write
// into the pairing row, the payment calendar, the journal and the ledger,
// and that a refusal or a failure leaves nothing of them.
class IssuePosting : public test::TBranchTest {
protected:
    // test::Sql answers true on failure, hence the ASSERT_FALSE around each statement here and in
    // the tests. A failed insert ends the setup at once and prints the server's message.
    void SetUp() override
    {
        // The chart of 2026 with the accounts the documents below use.
        ASSERT_FALSE(test::Sql(Admin, R"(
            INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS, TYP_RV_UROZS) VALUES
                ('221', 2026, 'Bankovní účty', 'R'), ('311', 2026, 'Odběratelé', 'R'),
                ('343', 2026, 'DPH', 'R'), ('604', 2026, 'Tržby za zboží', 'V'))"))
            << test::ServerMessage(Admin).toStdString();
        // Each account names its row of the first insert through UCET_UROZS_UROZA, so the groups
        // are written before the accounts. The refusal test needs 602-009 to stay out of this
        // list.
        ASSERT_FALSE(test::Sql(Admin, R"(
            INSERT INTO TUROZA (UCET_UROZA, IDI_UCOBD_UROZA, UCET_UROZS_UROZA, NAZEV_UROZA) VALUES
                ('221-001', 2026, '221', 'Běžný účet'), ('311-001', 2026, '311', 'Odběratelé'),
                ('343-021', 2026, '343', 'DPH 21 %'), ('604-001', 2026, '604', 'Tržby za zboží'))"))
            << test::ServerMessage(Admin).toStdString();
    }

    // An internal document of the day with the pairing side, a base and a
    // VAT pre-contation and one row per (base, VAT) pair in crowns.
    QString Doklad(const char* den, const std::vector<std::pair<int, int>>& radky, const char* strana = "M",
                   const char* ucetDal = "604-001")
    {
        // The checks in this helper are EXPECT and not ASSERT because it returns a value, and the
        // ASSERT macros of GoogleTest work only in functions returning void. After a failure it
        // therefore goes on and the caller still gets the id.
        const QString id = CreateObject("OBDOIN", "Interní doklad");
        EXPECT_FALSE(id.isEmpty());
        // The number is made from the id, so a test can write the expected message itself:
        // document 57 becomes "ID-57".
        EXPECT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET DAT_VZNIK_OBJCT = $2, CISLO_OBJCT = 'ID-' || ID_OBJCT "
                                      "WHERE ID_OBJCT = $1", {id, QString::fromLatin1(den)}));
        // The default "M" comes back later as the side of the calendar row. The tests pass "X" for
        // documents that pay another one.
        EXPECT_FALSE(test::Sql(Admin, "UPDATE TDOKLA SET STRANA_PAROV_DOKLA = $2 WHERE ID_DOKLA = $1",
                               {id, QString::fromLatin1(strana)}));
        // nullif turns an empty ucetDal into NULL, which gives a base pre-contation without a
        // credit account. The returned id links the rows below to it.
        const QString zaklad = test::SqlValue(
            Admin, "INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, NAZEV_DOKPU) "
                   "VALUES ($1, 'Z', '311-001', nullif($2, ''), 'Prodej zboží') RETURNING ID_DOKPU",
            {id, QString::fromLatin1(ucetDal)});
        // The VAT pre-contation has both its accounts whatever ucetDal says, so only the base
        // entry can lack its credit side.
        const QString dph = test::SqlValue(
            Admin, "INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, NAZEV_DOKPU) "
                   "VALUES ($1, 'D', '311-001', '343-021', 'DPH 21 %') RETURNING ID_DOKPU",
            {id});
        // Rows are numbered from 1. Parameters $5 and $6 are each used twice, so the home currency
        // amounts start equal to the document's own: the pair {1000, 210} gives a base of 1000 and
        // VAT of 210 in both. An empty list leaves a document with two pre-contations and no rows,
        // to which a test can add its own.
        int poradi = 0;
        for (const auto& [z, d] : radky) {
            EXPECT_FALSE(test::Sql(Admin,
                                   "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKPU_Z_DOKOB, ID_DOKPU_D_DOKOB, PORADI_DOKOB, "
                                   "CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_D_NM_DOKOB) "
                                   "VALUES ($1, $2, $3, $4, $5, $6, $5, $6)",
                                   {id, zaklad, dph, ++poradi, z, d}));
        }
        return id;
    }

    // Runs a switch; empty on success, else the server's message.
    QString Prepni(const char* priznak, const QString& id, bool hodnota, cdp_t cdp = nullptr, bool naostro = true) const
    {
        // Without a session given the call runs as Admin. The error text must be read from the
        // same session that made the call, so both uses below go through kdo.
        cdp_t kdo = cdp ? cdp : Admin;
        // A procedure's name cannot be a bound parameter, so the flag is put into the text:
        // "VYSTAVEN_DOKLA" gives CALL PAN_VYSTAVEN_DOKLA($1, $2, $3). The id and both booleans are
        // bound. With naostro false the procedure only checks and writes nothing.
        return test::Sql(kdo, QStringLiteral("CALL PAN_%1($1, $2, $3)").arg(QLatin1String(priznak)).toUtf8().constData(),
                         {id, hodnota, naostro})
                   ? test::ServerMessage(kdo)
                   : QString();
    }
    // This wrapper and the next one switch for real as Admin, and hodnota false takes the step
    // back. A test that wants a mere check or another session calls Prepni itself.
    QString Vystav(const QString& id, bool hodnota = true) const { return Prepni("VYSTAVEN_DOKLA", id, hodnota); }
    QString Zauctuj(const QString& id, bool hodnota = true) const { return Prepni("ZAUCTOVAN_DOKLA", id, hodnota); }

    // The queries passed here return a single value, so longer results are joined into one text by
    // string_agg with an ORDER BY wherever the order of rows matters.
    QString Hodnota(const char* sql, const QString& id = {}) const
    {
        // An empty id means a query without parameters, so the SQL has to contain $1 exactly when
        // an id is given.
        return id.isEmpty() ? test::SqlValue(Admin, sql) : test::SqlValue(Admin, sql, {id});
    }

    // The flags "issued/posted" of a document.
    QString Stav(const QString& id) const
    {
        // Joining a boolean to a text spells it out, so the result reads "true/false" and not
        // "t/f".
        return Hodnota("SELECT VYSTAVEN_DOKLA || '/' || ZAUCTOVAN_DOKLA FROM TDOKLA WHERE ID_DOKLA = $1", id);
    }

    // The ledger as "account centre period: opening md dal" lines.
    QString Kniha() const
    {
        // Rows with three zeros are left out, so a ledger row that stays behind after its postings
        // were taken back does not show. string_agg over no rows gives NULL, which coalesce turns
        // into the empty text the tests compare with.
        return Hodnota("SELECT coalesce(string_agg(UCET_HLKNI || STRED_HLKNI || ' ' || IDI_DUCOB_HLKNI || ': ' || "
                       "ZUST_POC_HLKNI || ' ' || OBRAT_MD_HLKNI || ' ' || OBRAT_DAL_HLKNI, '; ' "
                       "ORDER BY UCET_HLKNI, IDI_DUCOB_HLKNI), '') FROM THLKNI "
                       "WHERE (ZUST_POC_HLKNI, OBRAT_MD_HLKNI, OBRAT_DAL_HLKNI) <> (0, 0, 0)");
    }

    // Empty when every ledger row's turnovers equal the sums of the journal
    // and every opening the closing of the account's period before.
    QString Nesoulad() const
    {
        // Each journal entry is split into a debit and a credit half: 100 on 311-001/604-001 gives
        // (311-001, 100, 0) and (604-001, 0, 100). The halves are summed by account, centre and
        // period. The FULL JOIN reports a ledger row without entries as well as entries without a
        // ledger row. An opening is the sum of debit minus credit over the earlier periods of the
        // same year; the year is the period divided by 100, so 202603 and 202604 both belong to
        // 2026.
        return Hodnota(R"(
            WITH z AS (SELECT UCET_MD_UDENI AS u, coalesce(STRED_MD_UDENI, '') AS s, IDI_DUCOB_UDENI AS p,
                              CASTKA_UDENI AS md, 0 AS dal FROM TUDENI
                       UNION ALL
                       SELECT UCET_DAL_UDENI, coalesce(STRED_DAL_UDENI, ''), IDI_DUCOB_UDENI, 0, CASTKA_UDENI FROM TUDENI),
            s AS (SELECT u, s, p, sum(md) AS md, sum(dal) AS dal FROM z GROUP BY 1, 2, 3)
            SELECT coalesce(string_agg(x, '; '), '') FROM (
                SELECT 'obrat ' || coalesce(h.UCET_HLKNI, s.u) || ' ' || coalesce(h.IDI_DUCOB_HLKNI, s.p) AS x
                    FROM THLKNI h FULL JOIN s ON (s.u, s.s, s.p) = (h.UCET_HLKNI, h.STRED_HLKNI, h.IDI_DUCOB_HLKNI)
                    WHERE (coalesce(h.OBRAT_MD_HLKNI, 0), coalesce(h.OBRAT_DAL_HLKNI, 0))
                          <> (coalesce(s.md, 0), coalesce(s.dal, 0))
                UNION ALL
                SELECT 'pocatek ' || h.UCET_HLKNI || ' ' || h.IDI_DUCOB_HLKNI FROM THLKNI h
                    WHERE h.ZUST_POC_HLKNI <> coalesce((SELECT sum(s.md - s.dal) FROM s WHERE s.u = h.UCET_HLKNI
                        AND s.s = h.STRED_HLKNI AND s.p < h.IDI_DUCOB_HLKNI AND s.p / 100 = h.IDI_DUCOB_HLKNI / 100), 0)
            ) y)");
    }
};

// The steps build on each other: each expected ledger contains what the documents before it have
// left, so a step added in the middle changes the figures of all that follow.
TEST_F(IssuePosting, AnIssuedDocumentIsPostedAndUnpostedBackToTheEarlierLedger)
{
    // An earlier posting in March stays through everything below.
    const QString drivejsi = Doklad("2026-03-02", {{100, 21}});
    ASSERT_EQ(Vystav(drivejsi), QString());
    ASSERT_EQ(Zauctuj(drivejsi), QString());
    const QString predtim = Kniha();
    // Both pre-contations debit 311-001, so it carries 100 + 21 = 121, while the credit is split
    // between 604-001 and 343-021.
    EXPECT_EQ(predtim, QStringLiteral("311-001 202603: 0.00 121.00 0.00; 343-021 202603: 0.00 0.00 21.00; "
                                      "604-001 202603: 0.00 0.00 100.00"));
    // An April posting opens with March's closing.
    const QString dubnovy = Doklad("2026-04-10", {{10, 2}});
    ASSERT_EQ(Vystav(dubnovy), QString());
    ASSERT_EQ(Zauctuj(dubnovy), QString());

    // This document is dated March but posted after the April one. The April openings already
    // exist by then, so posting has to correct them and not just add to its own period.
    const QString id = Doklad("2026-03-15", {{1000, 210}, {500, 105}});
    // Checking alone writes nothing.
    ASSERT_EQ(Prepni("VYSTAVEN_DOKLA", id, true, nullptr, false), QString());
    EXPECT_EQ(Stav(id), QStringLiteral("false/false"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPLAKA WHERE ID_PARDO_PLAKA = $1", id), QStringLiteral("0"));
    ASSERT_EQ(Vystav(id), QString());
    EXPECT_EQ(Stav(id), QStringLiteral("true/false"));
    // A boolean selected on its own comes back in the server's short form "t", unlike the joined
    // texts around it.
    EXPECT_EQ(Hodnota("SELECT DAT_VYSTAV_DOKLA IS NOT NULL FROM TDOKLA WHERE ID_DOKLA = $1", id), QStringLiteral("t"));
    // The pairing row and one calendar row carry the whole amount.
    EXPECT_EQ(Hodnota("SELECT CASTKA_POC_PARDO || ' ' || CASTKA_AKT_PARDO || ' ' || CASTKA_A_NM_PARDO || ' ' || "
                      "VYROVNAN_PARDO FROM TPARDO WHERE ID_PARDO = $1", id),
              QStringLiteral("1815.0000 1815.0000 1815.0000 false"));
    // The amount is 1000 + 210 + 500 + 105 = 1815. The pairing row shows four decimals and the
    // calendar two, and as texts are compared the scale has to match too. A second calendar row
    // would appear after a semicolon.
    EXPECT_EQ(Hodnota("SELECT string_agg(CASTKA_OPER_PLAKA || ' ' || STRANA_PLAKA || ' ' || UHRAZENO_PLAKA, ';') "
                      "FROM TPLAKA WHERE ID_PARDO_PLAKA = $1", id),
              QStringLiteral("1815.00 M false"));

    ASSERT_EQ(Zauctuj(id), QString());
    EXPECT_EQ(Stav(id), QStringLiteral("true/true"));
    // One entry per pre-contation, linked to the document.
    EXPECT_EQ(Hodnota("SELECT string_agg(UCET_MD_UDENI || '/' || UCET_DAL_UDENI || ' ' || CASTKA_UDENI || ' ' || "
                      "DATUM_UCTO_UDENI || ' ' || IDI_DUCOB_UDENI || ' ' || CISLO_OBJCT_UDENI, '; ' ORDER BY CASTKA_UDENI) "
                      "FROM TUDENI u JOIN TUDENO o ON o.ID_UDENI_UDENO = u.ID_UDENI WHERE o.ID_OBJCT_UDENO = $1", id),
              QStringLiteral("311-001/343-021 315.00 2026-03-15 202603 ID-%1; "
                             "311-001/604-001 1500.00 2026-03-15 202603 ID-%1").arg(id));
    // In March 311-001 holds 121 + 1815 = 1936, which becomes its April opening beside April's own
    // turnover of 12. Openings are debit minus credit, so the credit accounts carry theirs as
    // negative: 21 + 315 = 336 gives -336.
    EXPECT_EQ(Kniha(), QStringLiteral("311-001 202603: 0.00 1936.00 0.00; 311-001 202604: 1936.00 12.00 0.00; "
                                      "343-021 202603: 0.00 0.00 336.00; 343-021 202604: -336.00 0.00 2.00; "
                                      "604-001 202603: 0.00 0.00 1600.00; 604-001 202604: -1600.00 0.00 10.00"));
    EXPECT_EQ(Nesoulad(), QString());

    // Unposting removes exactly this document's entries; April's opening follows.
    ASSERT_EQ(Zauctuj(id, false), QString());
    EXPECT_EQ(Stav(id), QStringLiteral("true/false"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUDENO WHERE ID_OBJCT_UDENO = $1", id), QStringLiteral("0"));
    // The four entries left belong to the other two documents, each with one for the base and one
    // for the VAT.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUDENI"), QStringLiteral("4"));
    EXPECT_EQ(Kniha(), QStringLiteral("311-001 202603: 0.00 121.00 0.00; 311-001 202604: 121.00 12.00 0.00; "
                                      "343-021 202603: 0.00 0.00 21.00; 343-021 202604: -21.00 0.00 2.00; "
                                      "604-001 202603: 0.00 0.00 100.00; 604-001 202604: -100.00 0.00 10.00"));
    EXPECT_EQ(Nesoulad(), QString());
    // Taking the issue back drops the pairing amounts and the calendar row.
    ASSERT_EQ(Vystav(id, false), QString());
    EXPECT_EQ(Stav(id), QStringLiteral("false/false"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPLAKA WHERE ID_PARDO_PLAKA = $1", id), QStringLiteral("0"));
    // Writing NULL as a word tells a cleared amount from an amount of zero.
    EXPECT_EQ(Hodnota("SELECT coalesce(CASTKA_POC_PARDO::text, 'null') FROM TPARDO WHERE ID_PARDO = $1", id),
              QStringLiteral("null"));
    // The flag changes were logged as the document's switches.
    EXPECT_EQ(Hodnota("SELECT string_agg(PRIZNAK_ZMNPV || '=' || HODNOTA_ZMNPV, ' ' ORDER BY ID_ZMNPV) FROM TZMNPV "
                      "WHERE ID_OBJCT_ZMNPV = $1", id),
              QStringLiteral("VYSTAVEN_DOKLA=true ZAUCTOVAN_DOKLA=true ZAUCTOVAN_DOKLA=false VYSTAVEN_DOKLA=false"));

    // Posted row by row ("Z"): an entry per row and pre-contation, the
    // ledger as when summed.
    EXPECT_FALSE(test::Sql(Admin, "UPDATE TDOKLA SET FORM_GRP_UCT_DOKLA = 'Z' WHERE ID_DOKLA = $1", {id}));
    // The same document goes through both switches a second time, which also shows that taking
    // them back leaves nothing that blocks a new issue.
    ASSERT_EQ(Vystav(id), QString());
    ASSERT_EQ(Zauctuj(id), QString());
    // Two rows with two pre-contations each give four entries where the summed form gave two.
    EXPECT_EQ(Hodnota("SELECT string_agg(UCET_DAL_UDENI || ' ' || CASTKA_UDENI, '; ' ORDER BY UCET_DAL_UDENI, CASTKA_UDENI) "
                      "FROM TUDENI u JOIN TUDENO o ON o.ID_UDENI_UDENO = u.ID_UDENI WHERE o.ID_OBJCT_UDENO = $1", id),
              QStringLiteral("343-021 105.00; 343-021 210.00; 604-001 500.00; 604-001 1000.00"));
    // The figures equal those of the summed posting, as 105 + 210 = 315 and 500 + 1000 = 1500.
    EXPECT_EQ(Kniha(), QStringLiteral("311-001 202603: 0.00 1936.00 0.00; 311-001 202604: 1936.00 12.00 0.00; "
                                      "343-021 202603: 0.00 0.00 336.00; 343-021 202604: -336.00 0.00 2.00; "
                                      "604-001 202603: 0.00 0.00 1600.00; 604-001 202604: -1600.00 0.00 10.00"));
    EXPECT_EQ(Nesoulad(), QString());

    // A pre-contation without an account takes it from its own document's
    // header, also when it is another document's: the row of a foreign
    // pre-contation is posted to the foreign header's account.
    const QString bezUctu = Doklad("2026-03-20", {{300, 63}}, "M", "");
    // This document has no rows and is not issued. It only lends its base pre-contation and its
    // header's account.
    const QString cizi = Doklad("2026-03-20", {}, "M", "");
    // The two headers get different credit accounts, so the account of an entry shows which header
    // it was taken from.
    EXPECT_FALSE(test::Sql(Admin, "UPDATE TDOKLA SET UCET_DAL_DOKLA = CASE ID_DOKLA WHEN $1 THEN '604-001' "
                                  "ELSE '221-001' END WHERE ID_DOKLA IN ($1, $2)", {bezUctu, cizi}));
    // The added row belongs to the first document but points to the base pre-contation of the
    // second. Its amount of 7 occurs nowhere else, which makes its entry easy to find.
    EXPECT_FALSE(test::Sql(Admin, "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKPU_Z_DOKOB, PORADI_DOKOB, CASTKA_ZAKL_DOKOB, "
                                  "CASTKA_Z_NM_DOKOB) SELECT $1, ID_DOKPU, 2, 7, 7 FROM TDOKPU "
                                  "WHERE ID_DOKLA_DOKPU = $2 AND DRUH_DOKPU = 'Z'", {bezUctu, cizi}));
    ASSERT_EQ(Vystav(bezUctu), QString());
    ASSERT_EQ(Zauctuj(bezUctu), QString());
    // The 300 takes 604-001 from its own header and the 63 has its account in the pre-contation.
    // The 7 goes to 221-001; if the account came from the posted document's header, it would be on
    // 604-001 with the 300.
    EXPECT_EQ(Hodnota("SELECT string_agg(UCET_MD_UDENI || '/' || UCET_DAL_UDENI || ' ' || CASTKA_UDENI, '; ' "
                      "ORDER BY CASTKA_UDENI) FROM TUDENI u JOIN TUDENO o ON o.ID_UDENI_UDENO = u.ID_UDENI "
                      "WHERE o.ID_OBJCT_UDENO = $1", bezUctu),
              QStringLiteral("311-001/221-001 7.00; 311-001/343-021 63.00; 311-001/604-001 300.00"));
    EXPECT_EQ(Nesoulad(), QString());
}

// Every case gets a fresh issued document, breaks it with one statement and then asks for the
// switch twice, first as a check and then for real. Both must give the same message and leave the
// state as the preparation made it.
TEST_F(IssuePosting, ARefusedSwitchNamesTheDocumentAndTheCauseAndChangesNothing)
{
    // Each case breaks one thing of an issued document (or an unissued one
    // for the first) and names what the switch answers.
    struct Pripad {
        const char* Nazev;
        // The id is bound for every preparation, so a statement that does not need the document
        // still has to mention $1. The condition "$1::bigint > 0" holds for any positive id, and
        // "SELECT $1" prepares nothing.
        const char* Priprava; // $1 the document
        const char* Priznak;
        // The value asked of the switch; false is used by the cases that take the issue back.
        bool Hodnota;
        const char* Zprava; // %1 the document's number
    };
    const Pripad pripady[] = {
        {"not issued", "UPDATE TDOKLA SET VYSTAVEN_DOKLA = false WHERE ID_DOKLA = $1", "ZAUCTOVAN_DOKLA", true,
         "Doklad \"%1\" nelze zaúčtovat: není vystaven."},
        {"closed part period", "UPDATE TDUCOB SET UZAVRENO_DUCOB = true WHERE IDI_DUCOB = 202603 AND $1::bigint > 0",
         "ZAUCTOVAN_DOKLA", true, "Doklad \"%1\" nelze zaúčtovat: dílčí účetní období \"Březen 2026\" je uzavřeno."},
        {"closed accounting period", "UPDATE TUCOBD SET UZAVRENO_UCOBD = true WHERE IDI_UCOBD = 2026 AND $1::bigint > 0",
         "ZAUCTOVAN_DOKLA", true, "Doklad \"%1\" nelze zaúčtovat: účetní období \"Účetní období 2026\" je uzavřeno."},
        {"no period", "UPDATE TOBJCT SET DAT_VZNIK_OBJCT = '2031-05-01' WHERE ID_OBJCT = $1", "ZAUCTOVAN_DOKLA", true,
         "Doklad \"%1\" nelze zaúčtovat: datum 01.05.2031 nepatří do žádného účetního období."},
        {"account not in the chart", "UPDATE TDOKPU SET UCET_DAL_DOKPU = '602-009' WHERE ID_DOKLA_DOKPU = $1 AND DRUH_DOKPU = 'Z'",
         "ZAUCTOVAN_DOKLA", true, "Doklad \"%1\" nelze zaúčtovat: účet 602-009 není v účtovém rozvrhu období \"Účetní období 2026\"."},
        {"one-sided entry", "UPDATE TDOKPU SET UCET_DAL_DOKPU = NULL WHERE ID_DOKLA_DOKPU = $1 AND DRUH_DOKPU = 'Z'",
         "ZAUCTOVAN_DOKLA", true,
         "Doklad \"%1\" nelze zaúčtovat: předkontace \"Prodej zboží\" nemá účet Dal, zápis by nebyl podvojný."},
        {"already posted", "UPDATE TDOKLA SET ZAUCTOVAN_DOKLA = true WHERE ID_DOKLA = $1", "ZAUCTOVAN_DOKLA", true,
         "Doklad \"%1\" je již zaúčtován."},
        {"template", "UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = $1", "ZAUCTOVAN_DOKLA", true,
         "Doklad \"%1\" je šablona, šablonu dokladu nelze zaúčtovat."},
        {"issued twice", "SELECT $1", "VYSTAVEN_DOKLA", true, "Doklad \"%1\" je již vystaven."},
        {"taken back while posted", "UPDATE TDOKLA SET ZAUCTOVAN_DOKLA = true WHERE ID_DOKLA = $1", "VYSTAVEN_DOKLA",
         false, "Doklad \"%1\" nelze odvystavit: je zaúčtován, nejdříve zrušte zaúčtování."},
        {"taken back in a closed period", "UPDATE TDUCOB SET UZAVRENO_DUCOB = true WHERE IDI_DUCOB = 202603 AND $1::bigint > 0",
         "VYSTAVEN_DOKLA", false, "Doklad \"%1\" nelze odvystavit: dílčí účetní období \"Březen 2026\" je uzavřeno."},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // All cases share one branch, so a period closed by one case stays closed for the next.
        // Without this reset a later case could be refused because of the period and not for its
        // own cause.
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TDUCOB SET UZAVRENO_DUCOB = false"));
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TUCOBD SET UZAVRENO_UCOBD = false"));
        const QString id = Doklad("2026-03-15", {{1000, 210}});
        ASSERT_EQ(Vystav(id), QString());
        ASSERT_FALSE(test::Sql(Admin, p.Priprava, {id})) << test::ServerMessage(Admin).toStdString();
        // The state is read after the preparation because that may itself change a flag. The
        // comparison must show only what the switch did.
        const QString stav = Stav(id);
        const QString kniha = Kniha();
        const QString kalendar = Hodnota("SELECT count(*) FROM TPLAKA WHERE ID_PARDO_PLAKA = $1", id);
        const QString zprava = QString::fromUtf8(p.Zprava).arg(QStringLiteral("ID-") + id);
        // Only checking answers the same as switching.
        EXPECT_EQ(Prepni(p.Priznak, id, p.Hodnota, nullptr, false), zprava);
        // The real call comes after the check, so the check has met the document untouched by any
        // switch since its preparation.
        EXPECT_EQ(Prepni(p.Priznak, id, p.Hodnota), zprava);
        EXPECT_EQ(Stav(id), stav);
        EXPECT_EQ(Kniha(), kniha);
        // Zero holds also for the cases with a posted document, as their preparation sets only the
        // flag and writes no entries. A row here would come from the refused switch.
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TUDENI"), QStringLiteral("0"));
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TPLAKA WHERE ID_PARDO_PLAKA = $1", id), kalendar);
    }
}

// The failure has to come after something was written, otherwise the test would not show that the
// written part is undone.
TEST_F(IssuePosting, APostingFailingHalfwayLeavesNoEntryAndTheFlagDown)
{
    // The document's two pre-contations give two entries, summed over the rows: 1500 for the base
    // and 315 for the VAT. The trigger lets the first pass because the journal is still empty and
    // stops the second, which finds the first in the table.
    const QString id = Doklad("2026-03-15", {{1000, 210}, {500, 105}});
    ASSERT_EQ(Vystav(id), QString());
    // The second entry of any posting fails, as a full disk or a broken
    // constraint would.
    ASSERT_FALSE(test::Sql(Admin, R"(
        CREATE FUNCTION Test_Druhy_Zapis() RETURNS trigger LANGUAGE plpgsql AS $$
        BEGIN
            IF EXISTS (SELECT 1 FROM TUDENI) THEN
                RAISE EXCEPTION 'Zápis do deníku selhal.';
            END IF;
            RETURN NEW;
        END $$)")) << test::ServerMessage(Admin).toStdString();
    ASSERT_FALSE(test::Sql(Admin, "CREATE TRIGGER TRG_TEST_DRUHY_ZAPIS BEFORE INSERT ON TUDENI FOR EACH ROW "
                                  "EXECUTE FUNCTION Test_Druhy_Zapis()"))
        << test::ServerMessage(Admin).toStdString();
    // The text raised in the trigger must reach the caller unchanged, without being replaced by a
    // message of the posting procedure.
    EXPECT_EQ(Zauctuj(id), QStringLiteral("Zápis do deníku selhal."));
    EXPECT_EQ(Stav(id), QStringLiteral("true/false"));
    // The first entry had already passed the trigger, so zero here means that the whole posting
    // was rolled back.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUDENI"), QStringLiteral("0"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUDENO"), QStringLiteral("0"));
    EXPECT_EQ(Kniha(), QString());
    // With the trigger gone the same document is posted normally, so the failed attempt has left
    // nothing that would hinder a repeat.
    ASSERT_FALSE(test::Sql(Admin, "DROP TRIGGER TRG_TEST_DRUHY_ZAPIS ON TUDENI"));
    EXPECT_EQ(Zauctuj(id), QString());
    EXPECT_EQ(Nesoulad(), QString());
}

// The test forces the overlap instead of hoping for it: one session posts and keeps its
// transaction open until the other is seen waiting.
TEST_F(IssuePosting, TwoSessionsPostingOneDocumentPostItOnce)
{
    const QString id = Doklad("2026-03-15", {{1000, 210}});
    ASSERT_EQ(Vystav(id), QString());
    // Three sessions are needed: a holds the open transaction, b gets stuck behind it and the
    // fixture's Admin watches b.
    cdp_t a = Branch.Admin();
    cdp_t b = Branch.Admin();
    // The explicit BEGIN keeps the locks of the posting until the COMMIT below. Without it the
    // CALL would commit by itself and b would have nothing to wait for.
    ASSERT_FALSE(test::Sql(a, "BEGIN"));
    ASSERT_EQ(Prepni("ZAUCTOVAN_DOKLA", id, true, a), QString());
    // The process id is asked for before the thread starts, as b is then busy with its blocked
    // call and cannot answer another query.
    const QString pidB = test::SqlValue(b, "SELECT pg_backend_pid()");
    QString zprava;
    std::thread druha([&] { zprava = Prepni("ZAUCTOVAN_DOKLA", id, true, b); });
    // The second waits for the first's lock of the document.
    EXPECT_TRUE(test::WaitUntil([&] {
        // The server reports "Lock" once the process sleeps on a lock held by another transaction.
        // Committing before that could let b start only after a had finished, and the two would
        // not have met.
        return test::SqlValue(Admin, "SELECT wait_event_type FROM pg_stat_activity WHERE pid = $1", {pidB})
               == QStringLiteral("Lock");
    }));
    ASSERT_FALSE(test::Sql(a, "COMMIT"));
    // The thread can end only after the COMMIT releases the lock. Joining it also makes its write
    // to zprava visible here, so the message must not be read earlier.
    druha.join();
    // b has to judge the document by its state after the wait. Judged by what it saw before, the
    // document would look unposted and be posted again.
    EXPECT_EQ(zprava, QStringLiteral("Doklad \"ID-%1\" je již zaúčtován.").arg(id));
    // One entry for the base of 1000 and one for the VAT of 210; a double posting would give four.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUDENI"), QStringLiteral("2"));
    EXPECT_EQ(Nesoulad(), QString());
}

TEST_F(IssuePosting, APaymentSettlesTheDocumentItPaysAndTakingItBackReopensIt)
{
    // The base and VAT add up to 1210, the amount the payment row below has to match for the
    // invoice to be settled.
    const QString faktura = Doklad("2026-03-15", {{1000, 210}});
    ASSERT_EQ(Vystav(faktura), QString());
    // A bank document whose one row pays the whole invoice.
    const QString platba = Doklad("2026-03-20", {}, "X");
    // ID_PARDO_DOKOB ties the paying row to the invoice's pairing row. The row has no
    // pre-contation, which is enough here as the payment is issued but not posted.
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_PARDO_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB) "
                                  "VALUES ($1, $2, 1210, 1210)", {platba, faktura}));
    // The text joins the open amount, the settled flag of the pairing row and the paid flags of
    // its calendar rows. A single flag at the end means that there is one calendar row.
    const QString zustatek = "SELECT CASTKA_AKT_PARDO || ' ' || VYROVNAN_PARDO || ' ' || "
                             "(SELECT string_agg(UHRAZENO_PLAKA::text, ',') FROM TPLAKA WHERE ID_PARDO_PLAKA = ID_PARDO) "
                             "FROM TPARDO WHERE ID_PARDO = $1";
    // The payment exists but is not issued yet, so the whole 1210 is still open.
    EXPECT_EQ(Hodnota(zustatek.toUtf8().constData(), faktura), QStringLiteral("1210.0000 false false"));
    ASSERT_EQ(Vystav(platba), QString());
    EXPECT_EQ(Hodnota(zustatek.toUtf8().constData(), faktura), QStringLiteral("0.0000 true true"));
    // A paid invoice is not taken back while its payment stands.
    EXPECT_EQ(Vystav(faktura, false),
              QStringLiteral("Doklad \"ID-%1\" nelze odvystavit: je uhrazován vystavenými doklady (Doklad \"ID-%2\").")
                  .arg(faktura, platba));
    // The payment is taken back first, which opens the invoice again; only then can the invoice's
    // own issue be taken back.
    ASSERT_EQ(Vystav(platba, false), QString());
    EXPECT_EQ(Hodnota(zustatek.toUtf8().constData(), faktura), QStringLiteral("1210.0000 false false"));
    EXPECT_EQ(Vystav(faktura, false), QString());
}

// The issue writes the initial and the open amounts in one go: payments
// issued before the invoice count at once, and a settled invoice's
// calendar row is paid by the last paying row.
TEST_F(IssuePosting, AnInvoicePaidBeforeItsIssueOpensWithWhatIsLeft)
{
    // The expected text holds the initial amount, the open amount, the settled flag and the paid
    // flag of the calendar row. The last field says whether that calendar row names a paying row.
    const struct {
        const char* nazev;
        std::vector<int> platby;
        const char* zustatek;
        bool uhrazenoRadkem;
    } pripady[] = {
        {"unpaid", {}, "1210.0000 1210.0000 false false", false},
        {"paid in part", {1000}, "1210.0000 210.0000 false false", false},
        {"paid in full by two rows", {1000, 210}, "1210.0000 0.0000 true true", true},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        const QString faktura = Doklad("2026-03-15", {{1000, 210}});
        const QString platba = Doklad("2026-03-20", {}, "X");
        QString posledni;
        // posledni ends as the id of the last row inserted and stays empty when there are no
        // payments.
        for (int castka : pripad.platby)
            posledni = test::SqlValue(Admin,
                                      "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_PARDO_DOKOB, CASTKA_ZAKL_DOKOB, "
                                      "CASTKA_Z_NM_DOKOB) VALUES ($1, $2, $3, $3) RETURNING ID_DOKOB",
                                      {platba, faktura, castka});
        // The payment is issued before the invoice, so its rows point to a pairing row that has no
        // amounts yet. In the unpaid case it is a document without rows.
        ASSERT_EQ(Vystav(platba), QString());
        ASSERT_EQ(Vystav(faktura), QString());
        // With 1000 paid beforehand the initial amount is still 1210 and the open one is 1210 -
        // 1000 = 210; with 1000 and 210 nothing is left.
        EXPECT_EQ(Hodnota("SELECT CASTKA_POC_PARDO || ' ' || CASTKA_AKT_PARDO || ' ' || VYROVNAN_PARDO || ' ' || "
                          "(SELECT string_agg(UHRAZENO_PLAKA::text, ',') FROM TPLAKA WHERE ID_PARDO_PLAKA = ID_PARDO) "
                          "FROM TPARDO WHERE ID_PARDO = $1", faktura),
                  QString::fromLatin1(pripad.zustatek));
        // A part payment also sets posledni, yet the calendar row must name no payer then, which
        // is why the case has its own flag. An empty QString() equals the empty text that coalesce
        // returns.
        EXPECT_EQ(Hodnota("SELECT coalesce(ID_DOKOB_PLAKA::text, '') FROM TPLAKA WHERE ID_PARDO_PLAKA = $1", faktura),
                  pripad.uhrazenoRadkem ? posledni : QString());
    }
}

// The rate a header's post refreshes: a foreign currency's from the day's
// rate, whether it changes or not, the home currency's 1 for 1; the rows'
// home amounts follow it in every case.
TEST_F(IssuePosting, TheRefreshedRateIsTheDaysAndTheRowsFollowIt)
{
    // The rate is dated 1 March and the refresh below asks for 15 March, so the expected result
    // needs the latest earlier rate to be carried forward.
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY, JEDN_KURZY) "
                                  "VALUES ('EUR', '2026-03-01', 24.5, 1)"))
        << test::ServerMessage(Admin).toStdString();
    // At 24.5 the base of 100 becomes 2450 and the VAT of 21 becomes 514.50. The second case
    // already has the right rate in its header, so the refresh finds nothing to change there but
    // must still recompute the rows.
    const struct {
        const char* mena;
        const char* predtim;
        const char* kurs;
        const char* radky;
    } pripady[] = {
        {"EUR", "1", "24.5/1", "2450.0000 514.5000"},
        {"EUR", "24.5", "24.5/1", "2450.0000 514.5000"},
        {"CZK", "1", "1/1", "100.0000 21.0000"},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(std::string(pripad.mena) + " " + pripad.predtim);
        const QString id = Doklad("2026-03-15", {{100, 21}});
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TDOKLA SET MENA_DOKLA = $2, KURS_DOKLA = $3, KURS_JEDN_DOKLA = 1 "
                                      "WHERE ID_DOKLA = $1",
                               {id, QString::fromLatin1(pripad.mena), QString::fromLatin1(pripad.predtim)}));
        // Doklad fills the home amounts with the document's own, so the crown case would hold 100
        // and 21 even if the refresh did nothing. Zeros make sure that the amounts read below were
        // computed.
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TDOKOB SET CASTKA_Z_NM_DOKOB = 0, CASTKA_D_NM_DOKOB = 0 "
                                      "WHERE ID_DOKLA_DOKOB = $1", {id}));
        ASSERT_FALSE(test::Sql(Admin, "CALL Refr_Dokla_Kurs($1, '2026-03-15', 'ST', true)", {id}))
            << test::ServerMessage(Admin).toStdString();
        EXPECT_EQ(Hodnota("SELECT KURS_DOKLA || '/' || KURS_JEDN_DOKLA FROM TDOKLA WHERE ID_DOKLA = $1", id),
                  QString::fromLatin1(pripad.kurs));
        EXPECT_EQ(Hodnota("SELECT string_agg(CASTKA_Z_NM_DOKOB || ' ' || CASTKA_D_NM_DOKOB, ';') FROM TDOKOB "
                          "WHERE ID_DOKLA_DOKOB = $1", id),
                  QString::fromLatin1(pripad.radky));
    }
}

// The receipt goes through the same issue switch as the other documents, and the result is read
// from the stock card and the stock movements instead of the calendar.
TEST_F(IssuePosting, AWarehouseDocumentIsIssuedThroughTheStockLedger)
{
    const QString sklad = CreateObject("OBSLDKSK", "Hlavní sklad");
    // The warehouse needs a row with its id in each of these tables. ON CONFLICT DO NOTHING keeps
    // the insert valid where such a row already exists.
    for (const char* tabulka : {"TSLOZK (ID_SLOZK)", "TSLDKL (ID_SLDKL)", "TSLSKL (ID_SLSKL)"}) {
        ASSERT_FALSE(test::Sql(Admin, QStringLiteral("INSERT INTO %1 VALUES ($1) ON CONFLICT DO NOTHING")
                                          .arg(QLatin1String(tabulka)).toUtf8().constData(),
                               {sklad}));
    }
    const QString produkt = CreateObject("OBPDSK", "Šroub M6");
    const QString prijemka = CreateObject("OBDOSKPR", "Příjemka");
    // The receipt belongs to the warehouse through its parent object, and its date lies in the
    // year of the test's chart.
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET OTEC_OBJCT = $2, DAT_VZNIK_OBJCT = '2026-03-02' WHERE ID_OBJCT = $1",
                           {prijemka, sklad}));
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TSKDOK (ID_SKDOK) VALUES ($1) ON CONFLICT DO NOTHING", {prijemka}));
    const QString polozka = test::SqlValue(
        Admin, "INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV) VALUES ($1, $2) RETURNING ID_DOKOV", {prijemka, produkt});
    // The row receives 10 pieces worth 1000 in total, and it reaches the product only through the
    // item inserted before it.
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB) "
                                  "VALUES ($1, $2, 10, 1000)", {prijemka, polozka}));
    ASSERT_EQ(Vystav(prijemka), QString());
    // The query has no condition, as the receipt creates the one card the test expects. trim_scale
    // drops trailing zeros, so the quantity reads "10" whatever the column's scale.
    EXPECT_EQ(Hodnota("SELECT trim_scale(ZUST_MNOZ_VASKL) || '/' || ZUST_NM_VASKL FROM TVASKL"), QStringLiteral("10/1000.00"));
    EXPECT_EQ(Stav(prijemka), QStringLiteral("true/false"));
    ASSERT_EQ(Vystav(prijemka, false), QString());
    // The card itself stays with zero quantity and value, while the movements behind it are
    // deleted.
    EXPECT_EQ(Hodnota("SELECT trim_scale(ZUST_MNOZ_VASKL) || '/' || ZUST_NM_VASKL FROM TVASKL"), QStringLiteral("0/0.00"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TSKPOH"), QStringLiteral("0"));
}

// Rights are added one step at a time, and each refusal must name the one still missing.
TEST_F(IssuePosting, TheServerAsksForTheRightsOfTheSwitches)
{
    qint64 idUziv = 0;
    const QString login = Branch.CreateUser(QStringLiteral("ucetni"), QStringLiteral("heslo"), QString(), &idUziv);
    cdp_t ucetni = Branch.Login(login, QStringLiteral("heslo"));
    const QString id = Doklad("2026-03-15", {{1000, 210}});
    // Another's document: not even whether it exists.
    EXPECT_EQ(Prepni("VYSTAVEN_DOKLA", id, true, ucetni), QStringLiteral("Nemáte právo měnit doklad %1.").arg(id));
    // Ownership opens the document to the user. From here on the message may name the document's
    // number, while the refusal before gave only the id the caller had sent.
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET ID_OWNUSR_OBJCT = $1 WHERE ID_OBJCT = $2", {idUziv, id}));
    // His own document, without the activities granted.
    EXPECT_EQ(Prepni("VYSTAVEN_DOKLA", id, true, ucetni),
              QStringLiteral("Doklad \"ID-%1\" nelze vystavit: nemáte povolenu činnost VYSTAVEN_DOKLA.").arg(id));
    // The grants name the class OBDO, with which the document's class OBDOIN begins, and they have
    // to cover it. ODVYSTAVEN_DOKLA is left out so that the last switch below is still refused.
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TPRCIN (ID_PRCIN, KOD_CINN_PRCIN, TRIDA_PRCIN, ID_SUBJ_PRCIN) VALUES "
                                  "(DEJ_CIS_ID(), 'VYSTAVEN_DOKLA', 'OBDO', $1), (DEJ_CIS_ID(), 'ZAUCTOVAN_DOKLA', 'OBDO', $1)", {idUziv}));
    EXPECT_EQ(Prepni("VYSTAVEN_DOKLA", id, true, ucetni), QString());
    EXPECT_EQ(Prepni("ZAUCTOVAN_DOKLA", id, true, ucetni), QString());
    // Unposting needs no activity beyond the one for posting. It has to come before the next step,
    // where a document still posted could be refused for that reason instead of the missing right.
    EXPECT_EQ(Prepni("ZAUCTOVAN_DOKLA", id, false, ucetni), QString());
    // Taking the issue back is an activity of its own.
    EXPECT_EQ(Prepni("VYSTAVEN_DOKLA", id, false, ucetni),
              QStringLiteral("Doklad \"ID-%1\" nelze odvystavit: nemáte povolenu činnost ODVYSTAVEN_DOKLA.").arg(id));
    // Neither the journal nor the ledger is written past the switches.
    test::Sql(ucetni, "INSERT INTO THLKNI (UCET_HLKNI, IDI_DUCOB_HLKNI, OBRAT_MD_HLKNI) VALUES ('311-001', 202603, 1)");
    // The results of both inserts are ignored, as the test does not depend on how the server turns
    // them down but on what the tables hold afterwards.
    test::Sql(ucetni, "INSERT INTO TUDENI (CASTKA_UDENI, DATUM_UCTO_UDENI, IDI_DUCOB_UDENI) VALUES (1, '2026-03-01', 202603)");
    // Admin reads the tables, so rows hidden from the user would still show. The user's own
    // posting was taken back above, which is why both must be empty.
    EXPECT_EQ(Kniha(), QString());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUDENI"), QStringLiteral("0"));
}

} // namespace
