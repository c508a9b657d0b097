// The accounting statements: the account filter, the question before a
// print at the hour's two sides, the print variables as the server keeps
// them, the row display variants, and on the server the generation over
// ledger rows of the test (whole firm, centre, division) against sums the
// test computes, the faults of a definition, the check, the assignment of
// accounts, the renewal from the master and the ledger against the chart;
// the books module refused during a backup and without accounting access,
// its ledger tree, account filter and scope, a statement generated in it
// and the questions before its print.
#include "app/accounting/FramObraty.h"
#include "app/accounting/FramUcetniDenik.h"
#include "app/accounting/FrmKnihyVykazy.h"
#include "app/accounting/RegistrujUcetnictvi.h"
#include "app/accounting/model/KVykazy.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "kernel/KernelTestSql.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KPageControl.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

TEST(Vykazy, TheAccountFilterFollowsTheTypeCombosAndQuotesTheKind)
{
    const struct {
        int typA, typB;
        const char* druh;
        const char* filtr;
    } pripady[] = {
        {0, 0, "", ""},
        {1, 0, "", "TYP_RV_UROZS=\"R\""},
        {2, 0, "", "TYP_RV_UROZS=\"V\""},
        {2, 1, "", "TYP_RV_UROZS=\"V\" and NOT VYNOSY_UROZS"},
        {2, 2, "", "TYP_RV_UROZS=\"V\" and VYNOSY_UROZS"},
        {0, 2, "NAZ", "DRUH_UROZS=\"NAZ\""},
        {1, 0, "TR\"S", "TYP_RV_UROZS=\"R\" and DRUH_UROZS=\"TR\"\"S\""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(KVykazy::FiltrUctu(p.typA, p.typB, QString::fromUtf8(p.druh)), QString::fromUtf8(p.filtr))
            << p.typA << ' ' << p.typB << ' ' << p.druh;
}

TEST(Vykazy, APrintAsksToGenerateWhenNeverOrMoreThanAnHourAgo)
{
    const QDateTime ted(QDate(2026, 3, 10), QTime(12, 0));
    EXPECT_TRUE(KVykazy::ZeptatSeNaGenerovani(QDateTime(), ted));
    EXPECT_FALSE(KVykazy::ZeptatSeNaGenerovani(ted.addSecs(-59 * 60), ted));
    EXPECT_TRUE(KVykazy::ZeptatSeNaGenerovani(ted.addSecs(-61 * 60), ted));
    EXPECT_EQ(KVykazy::DotazGenerovani(QStringLiteral("Rozvaha"), QDateTime()),
              QStringLiteral("Tisk výkazu Rozvaha\r\nNaposledy generováno: nikdy\r\nVygenerovat nyní?"));
    EXPECT_EQ(KVykazy::TextGenerovani(ted), QStringLiteral("10.3.2026 12:00:00"));
    EXPECT_EQ(KVykazy::TextVysledku({true, {}}), QStringLiteral("Výkaz byl vygenerován"));
    EXPECT_EQ(KVykazy::TextVysledku({false, QStringLiteral("Chyba")}),
              QStringLiteral("Při generování výkazu došlo k chybě:\r\n\r\nChyba"));
}

class VykazyServerTest : public ProhlizeceTest {
protected:
    static void SetUpTestSuite()
    {
        ProhlizeceTest::SetUpTestSuite();
        // Accounts 395-00x of 2026 (395-002 a correction account), the
        // division U9 with its centre S91, and a statement of four rows:
        // 1 assets, 2 liabilities (reversed), 3 = 1 + 2 - [395-003], 4 = 3.
        Pg(QStringLiteral(
            "INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS, TYP_RV_UROZS) VALUES ('395', 2026, 'Zkušební', 'R');"
            "INSERT INTO TUROZA (UCET_UROZA, IDI_UCOBD_UROZA, UCET_UROZS_UROZA, NAZEV_UROZA, KOREKCE_UROZA) VALUES "
            "('395-001', 2026, '395', 'Majetek', false), ('395-002', 2026, '395', 'Oprávky', true), "
            "('395-003', 2026, '395', 'Úvěr', false);"
            "INSERT INTO TUSEKY (IDS_USEKY, NAZEV_USEKY) VALUES ('U9', 'Výroba') ON CONFLICT DO NOTHING;"
            "INSERT INTO TSTRED (IDS_STRED, NAZEV_STRED, USEK_STRED) VALUES ('S91', 'Dílna', 'U9'), ('S92', 'Sklad', NULL) "
            "ON CONFLICT (IDS_STRED) DO UPDATE SET USEK_STRED = EXCLUDED.USEK_STRED;"
            "INSERT INTO TUVYHL (ID_UVYHL, NAZEV_UVYHL, IDI_UCOBD_UVYHL, TYP_UVYHL, SESTAVA_UVYHL) "
            "VALUES (9501, 'Zkušební rozvaha', 2026, 'R', 'UC_ROZVAHA');"
            "INSERT INTO TUVYOB (ID_UVYOB, ID_UVYHL_UVYOB, RADEK_UVYOB, NAZEV_UVYOB, VLNA_UVYOB, OTOCIT_UVYOB, "
            "SQL_PLUS_UVYOB, SQL_MINUS_UVYOB) VALUES (95011, 9501, '1', 'Aktiva', '00', false, NULL, NULL), "
            "(95012, 9501, '2', 'Pasiva', '00', true, NULL, NULL), "
            "(95013, 9501, '3', 'Součet', '01', false, '1 + 2', '[395-003]'), "
            "(95014, 9501, '4', 'Opis', '02', false, '3', NULL);"
            // The ledger: 202601 to 202603, the centres '' and S91, S92.
            "INSERT INTO THLKNI (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI, ZUST_POC_HLKNI, OBRAT_MD_HLKNI, OBRAT_DAL_HLKNI) "
            "VALUES ('395-001', '', 202601, 1000, 200, 50), ('395-001', '', 202603, 1150, 100, 0), "
            "('395-001', 'S91', 202602, 0, 300, 0), ('395-001', 'S92', 202601, 0, 40, 0), "
            "('395-002', '', 202601, -300, 0, 20), ('395-002', '', 202602, -320, 0, 20), "
            "('395-003', '', 202601, 100, 0, 50), ('395-003', '', 202602, 50, 0, 500), "
            "('395-003', 'S91', 202601, 0, 0, 70);"));
    }

    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }

    static KVykazy::TVysledek Generuj(int od, int po, KVykazy::TRozsah rozsah = KVykazy::rzCelaOrganizace,
                                      const QString& hodnota = QString())
    {
        return KVykazy::Generuj(TDbZakl::Current().WDbLumravia(), {9501, od, po, rozsah, hodnota});
    }
    // "row: start gross/start correction/end gross/end correction".
    static QString Castky()
    {
        return Hodnota("SELECT string_agg(format('%s: %s/%s/%s/%s', RADEK_UVYOB, POC_BR_UVYOB::float8, "
                       "POC_KOR_UVYOB::float8, KON_BR_UVYOB::float8, KON_KOR_UVYOB::float8), '; ' ORDER BY RADEK_UVYOB) "
                       "FROM TUVYOB WHERE ID_UVYHL_UVYOB = 9501");
    }
    static QString Zarazeni(const char* ucet)
    {
        return Hodnota("SELECT coalesce(string_agg(format('%s/%s', coalesce(ID_UVYOB_PLUS_UDVYA::text, '-'), "
                       "coalesce(ID_UVYOB_MINUS_UDVYA::text, '-')), ','), '') FROM TUDVYA "
                       "WHERE UCET_UROZA_UDVYA = $1 AND IDI_UCOBD_UDVYA = 2026",
                       {QString::fromLatin1(ucet)});
    }
    void Zarad(const char* ucet, qint64 radek, QChar znamenko, bool zaradit = true)
    {
        KVykazy::ZaradUcet(Session(), QString::fromLatin1(ucet), radek, znamenko, zaradit);
    }
};

TEST_F(VykazyServerTest, AccountsAreAssignedByTheirSignAndTakenAwayInOneStatement)
{
    Zarad("395-003", 95011, u'+');
    EXPECT_EQ(Zarazeni("395-003"), QStringLiteral("95011/-"));
    Zarad("395-003", 95012, u'-');
    EXPECT_EQ(Zarazeni("395-003"), QStringLiteral("95011/95012"));
    Zarad("395-003", 95011, u' ', false);
    EXPECT_EQ(Zarazeni("395-003"), QStringLiteral("-/95012"));
    Zarad("395-003", 95012, u' ', false);
    EXPECT_EQ(Zarazeni("395-003"), QString());
    // An account outside the chart and a wrong sign are refused.
    EXPECT_ANY_THROW(Zarad("395-999", 95011, u' '));
    EXPECT_ANY_THROW(Zarad("395-003", 95011, u'*'));
    EXPECT_EQ(Zarazeni("395-003"), QString());
}

TEST_F(VykazyServerTest, TheStatementSumsTheLedgerOverTheRangeAndTheScope)
{
    Zarad("395-001", 95011, u' ');
    Zarad("395-002", 95011, u' ');
    Zarad("395-003", 95011, u'+');
    Zarad("395-003", 95012, u'-');

    // Whole firm, 202602 to 202603. 395-001: the opening of 202602 is
    // 1000 + 150 (''), 0 (S91), 40 (S92); the end adds 100 and 300.
    // 395-002 (correction): -320 at the start, -340 at the end. 395-003:
    // 50 at the start (plus row), -450 at the end (minus row, reversed),
    // S91 -70 throughout.
    const double pocMaj = 1000 + 150 + 40, konMaj = pocMaj + 100 + 300;
    const double poc3 = 50 - 70, kon3 = 50 - 500 - 70;
    ASSERT_TRUE(Generuj(202602, 202603).Ok);
    // The start balance of 395-003 is negative (-20): the minus row.
    const QString celek = QStringLiteral("1: %1/-320/%2/-340; 2: %3/0/%4/0; 3: %5/-320/%6/-340; 4: %5/-320/%6/-340")
                              .arg(pocMaj)
                              .arg(konMaj)
                              .arg(-poc3)
                              .arg(-kon3)
                              .arg(pocMaj - poc3 - poc3)
                              .arg(konMaj - kon3 - kon3);
    EXPECT_EQ(Castky(), celek);
    EXPECT_EQ(Hodnota("SELECT concat_ws(' ', IDI_DUCOB_OD_UVYHL, IDI_DUCOB_DO_UVYHL, IDS_USEKY_UVYHL, IDS_STRED_UVYHL, "
                      "DT_GENER_UVYHL > localtimestamp - interval '1 minute') FROM TUVYHL WHERE ID_UVYHL = 9501"),
              QStringLiteral("202602 202603 t"));

    // The centre S91 alone and the division U9 (whose only centre it is).
    const QString dilna = QStringLiteral("1: 0/0/300/0; 2: 0/0/70/0; 3: 0/0/440/0; 4: 0/0/440/0");
    ASSERT_TRUE(Generuj(202601, 202603, KVykazy::rzStredisko, QStringLiteral("S91")).Ok);
    EXPECT_EQ(Castky(), dilna);
    ASSERT_TRUE(Generuj(202601, 202603, KVykazy::rzUsek, QStringLiteral("U9")).Ok);
    EXPECT_EQ(Castky(), dilna);
    EXPECT_EQ(Hodnota("SELECT concat_ws(' ', IDS_USEKY_UVYHL, coalesce(IDS_STRED_UVYHL, '-')) FROM TUVYHL "
                      "WHERE ID_UVYHL = 9501"),
              QStringLiteral("U9 -"));

    // The list names the range and the scope.
    TKWQuery seznam;
    seznam.SetConnection(&Session());
    seznam.SetCommandText(KVykazy::SqlSeznamu());
    seznam.ParamByName(QStringLiteral("PAR_OBD"))->SetAsInteger(2026);
    seznam.Open();
    ASSERT_TRUE(seznam.Locate(QStringLiteral("ID_UVYHL"), 9501, {}));
    EXPECT_EQ(seznam.FieldByName(QStringLiteral("ROZSAH"))->AsString(), QStringLiteral("Výroba"));
    EXPECT_EQ(seznam.FieldByName(QStringLiteral("NAZEV_DUCOB_OD_UVYHL"))->AsString(), QStringLiteral("Leden 2026"));
    EXPECT_EQ(seznam.FieldByName(QStringLiteral("NAZEV_DUCOB_DO_UVYHL"))->AsString(), QStringLiteral("Březen 2026"));

    // The rows of a range that starts later: the end first, then the
    // movement; the net columns follow their gross columns.
    ASSERT_TRUE(Generuj(202602, 202603).Ok);
    EXPECT_FALSE(KVykazy::JeOdZacatku(Session(), 202602));
    EXPECT_TRUE(KVykazy::JeOdZacatku(Session(), 202601));
    TKWQuery radky;
    radky.SetConnection(&Session());
    radky.SetCommandText(KVykazy::SqlRadku(QStringLiteral("R"), false));
    radky.ParamByName(QStringLiteral("PAR_ID_UVYHL"))->SetAsLargeInt(9501);
    radky.ParamByName(QStringLiteral("PAR_NAZEV"))->SetAsString(QStringLiteral("Akt"));
    radky.Open();
    ASSERT_EQ(radky.RecordCount(), 1);
    const auto pole = [&](const char* jmeno) { return radky.FieldByName(QLatin1String(jmeno))->AsFloat(); };
    EXPECT_EQ(pole("POC_BR_UVYOB"), konMaj);
    EXPECT_EQ(pole("POC_NETTO_UVYOB"), konMaj - 340);
    EXPECT_EQ(pole("KON_BR_UVYOB"), konMaj - pocMaj);
    EXPECT_EQ(pole("KON_KOR_UVYOB"), -20);
    EXPECT_EQ(pole("KON_NETTO_UVYOB"), konMaj - 340 - (pocMaj - 320));
    EXPECT_EQ(pole("POC_NETO_UVYOB_ROUND"), 1);
    // Every variant runs on the server.
    for (const char* typ : {"R", "V", "X", ""})
        for (bool odZacatku : {true, false}) {
            radky.Close();
            radky.SetCommandText(KVykazy::SqlRadku(QLatin1String(typ), odZacatku));
            radky.ParamByName(QStringLiteral("PAR_ID_UVYHL"))->SetAsLargeInt(9501);
            radky.ParamByName(QStringLiteral("PAR_NAZEV"))->SetAsString(QStringLiteral(""));
            radky.Open();
            EXPECT_EQ(radky.RecordCount(), 4) << typ << odZacatku;
        }
    Pg(QStringLiteral("DELETE FROM TUDVYA WHERE UCET_UROZA_UDVYA LIKE '395-%'"));
}

TEST_F(VykazyServerTest, AFaultyDefinitionOrAFailedCheckAnswersFalseWithItsText)
{
    const QString pred = Castky();
    const struct {
        const char* plus;
        const char* prikaz;
        const char* text;
    } pripady[] = {
        {"1 + 9", nullptr, "Řádek 3 výkazu odkazuje na neznámý řádek \"9\"."},
        {"1; DROP TABLE TUVYOB", nullptr, "Neplatný výraz \"1; DROP TABLE TUVYOB\""},
        {"4", nullptr, "Řádek 3 výkazu (vlna 01) odkazuje na řádek \"4\" stejné nebo pozdější vlny."},
        {"1 + 2", "1 = 2 + 3", "Kontrola výkazu nesouhlasí: 1 = 2 + 3"},
    };
    for (const auto& p : pripady) {
        Hodnota("UPDATE TUVYOB SET SQL_PLUS_UVYOB = $1 WHERE ID_UVYOB = 95013", {QString::fromUtf8(p.plus)});
        Hodnota("UPDATE TUVYHL SET CTR_COMMAND_UVYHL = nullif($1, '') WHERE ID_UVYHL = 9501",
                {QString::fromUtf8(p.prikaz ? p.prikaz : "")});
        const KVykazy::TVysledek v = Generuj(202601, 202603);
        EXPECT_FALSE(v.Ok) << p.plus;
        EXPECT_TRUE(v.Chyba.startsWith(QString::fromUtf8(p.text))) << v.Chyba.toStdString();
        if (!p.prikaz) {
            EXPECT_EQ(Castky(), pred) << p.plus;
        }
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM pg_tables WHERE tablename = 'tuvyob'"), QStringLiteral("1"));
    // A check that holds, and a range outside the period.
    Pg(QStringLiteral("UPDATE TUVYOB SET SQL_PLUS_UVYOB = '1 + 2' WHERE ID_UVYOB = 95013;"
                      "UPDATE TUVYHL SET CTR_COMMAND_UVYHL = '4 = 3' WHERE ID_UVYHL = 9501"));
    EXPECT_TRUE(Generuj(202601, 202603).Ok);
    EXPECT_FALSE(Generuj(202603, 202601).Ok);
    EXPECT_FALSE(Generuj(202701, 202702).Ok);
    Pg(QStringLiteral("UPDATE TUVYHL SET CTR_COMMAND_UVYHL = NULL WHERE ID_UVYHL = 9501"));
}

TEST_F(VykazyServerTest, TheMastersDefinitionReplacesTheRowsAndKeepsTheAccountsByRowNumber)
{
    // The master branch's statements beside the branch: its shipped
    // abbreviated balance sheet.
    Pg(QStringLiteral("CREATE SCHEMA IF NOT EXISTS _lumra_master; GRANT USAGE ON SCHEMA _lumra_master TO PUBLIC;"
                      "CREATE TABLE IF NOT EXISTS _lumra_master.tuvyhl (LIKE tuvyhl);"
                      "CREATE TABLE IF NOT EXISTS _lumra_master.tuvyob (LIKE tuvyob);"
                      "GRANT SELECT ON ALL TABLES IN SCHEMA _lumra_master TO PUBLIC;"
                      "INSERT INTO _lumra_master.tuvyhl SELECT * FROM tuvyhl WHERE SESTAVA_UVYHL = 'UC_ROZVAHA_ZKR';"
                      "INSERT INTO _lumra_master.tuvyob SELECT o.* FROM tuvyob o JOIN tuvyhl h ON h.ID_UVYHL = o.ID_UVYHL_UVYOB "
                      "WHERE h.SESTAVA_UVYHL = 'UC_ROZVAHA_ZKR'"));
    const QString vzor = Hodnota("SELECT ID_UVYHL FROM _lumra_master.TUVYHL WHERE SESTAVA_UVYHL = 'UC_ROZVAHA_ZKR'");
    ASSERT_FALSE(vzor.isEmpty());
    Pg(QStringLiteral("INSERT INTO TUVYHL (ID_UVYHL, NAZEV_UVYHL, IDI_UCOBD_UVYHL, TYP_UVYHL) VALUES (9502, 'Moje', 2026, 'R');"
                      "INSERT INTO TUVYOB (ID_UVYOB, ID_UVYHL_UVYOB, RADEK_UVYOB, NAZEV_UVYOB) VALUES "
                      "(95021, 9502, '002', 'Stará stálá aktiva'), (95022, 9502, '099', 'Zrušený');"));
    Zarad("395-001", 95021, u' ');
    Zarad("395-003", 95021, u'+');
    Zarad("395-003", 95022, u'-');
    KVykazy::ObnovDefinici(Session(), vzor.toLongLong(), 9502);
    EXPECT_EQ(Hodnota("SELECT string_agg(RADEK_UVYOB || ' ' || NAZEV_UVYOB || ' ' || VLNA_UVYOB, ', ' ORDER BY RADEK_UVYOB) "
                      "FROM TUVYOB WHERE ID_UVYHL_UVYOB = 9502"),
              QStringLiteral("001 AKTIVA CELKEM 01, 002 Stálá aktiva 00, 003 Oběžná aktiva 00, 004 PASIVA CELKEM 01, "
                             "005 Vlastní kapitál 00, 006 Cizí zdroje 00"));
    EXPECT_EQ(Hodnota("SELECT concat_ws(' ', NAZEV_UVYHL, SESTAVA_UVYHL) FROM TUVYHL WHERE ID_UVYHL = 9502"),
              QStringLiteral("Moje UC_ROZVAHA_ZKR"));
    const QString novy002 = Hodnota("SELECT ID_UVYOB FROM TUVYOB WHERE ID_UVYHL_UVYOB = 9502 AND RADEK_UVYOB = '002'");
    EXPECT_EQ(Zarazeni("395-001"), novy002 + u'/' + novy002);
    EXPECT_EQ(Zarazeni("395-003"), novy002 + QStringLiteral("/-"));
    Pg(QStringLiteral("DELETE FROM TUDVYA WHERE UCET_UROZA_UDVYA LIKE '395-%'; DELETE FROM TUVYHL WHERE ID_UVYHL = 9502"));
}

TEST_F(VykazyServerTest, ThePrintVariablesAndTheLedgerCheckReachTheServer)
{
    for (const bool tisice : {true, false}) {
        const TKDotaz d = KVykazy::PromenneTisku(9501, 2026, 202601, 202603, tisice);
        Session().ProvedSQL(d.Sql, d.Args);
        EXPECT_EQ(Session().DejSQLBool(QStringLiteral("SET :Result = PrnAnoNe"), !tisice), tisice);
        EXPECT_EQ(Session().DejSQLStr(QStringLiteral("SET :Result = PrnDucObEnd")), QStringLiteral("202603"));
    }
    EXPECT_EQ(KVykazy::PorovnejKnihuSRozvrhem(Session(), 2026), QString());
    Pg(QStringLiteral("INSERT INTO THLKNI (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI) VALUES ('398-001', '', 202601)"));
    EXPECT_EQ(KVykazy::PorovnejKnihuSRozvrhem(Session(), 2026),
              QStringLiteral("Hlavní kniha obsahuje účty, které nejsou v účtovém rozvrhu období 2026: 398-001"));
    Pg(QStringLiteral("DELETE FROM THLKNI WHERE UCET_HLKNI = '398-001'"));
}

TEST_F(VykazyServerTest, TheBooksModuleRefusesBackupsAndOutsidersAndGeneratesTheChosenRange)
{
    RegistrujUcetnictvi();
    cdp_t zaloha = Db->LoginSuperuser();
    ASSERT_FALSE(test::Sql(zaloha, "SET application_name = 'pg_dump'"));
    VymazZpravy();
    const auto otevrenych = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<TFormKnihyVykazy*>(w) != nullptr;
        return n;
    };
    OtevriModul(QStringLiteral("UKV"), false);
    EXPECT_EQ(otevrenych(), 0);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nelze otevřít modul, probíhá zálohování serveru")});
    ASSERT_FALSE(test::Sql(zaloha, "SET application_name = 'lumravia'"));
    Odhlas();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    VymazZpravy();
    OtevriModul(QStringLiteral("UKV"), false);
    EXPECT_EQ(otevrenych(), 0);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral(
                            "Nemáte právo vstupu do modulu Knihy a výkazy.\r\nToto právo má uživatel v roli Účetní - "
                            "doklad junior, Účetní - doklad senior, Účetní - senior, nebo administrátor účetnictví.")});
    Odhlas();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));

    TFormKnihyVykazy okno;
    okno.Loaded();
    okno.OtevriData();
    // The test statement's period, whatever today's: opening takes today's.
    okno.KComboUcObdobi()->SetObdobi(2026);
    Q_EMIT okno.KComboUcObdobi()->activated(okno.KComboUcObdobi()->currentIndex());
    // The class 3 node: its synthetic accounts, narrowed by the type combos.
    QTreeWidgetItem* trida = nullptr;
    for (QTreeWidgetItemIterator it(okno.DbTreeViewUcto()); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == QLatin1String("3"))
            trida = *it;
    ASSERT_NE(trida, nullptr);
    okno.DbTreeViewUcto()->setCurrentItem(trida);
    EXPECT_TRUE(okno.QueUctySynt().Locate(QStringLiteral("UCET_UROZS"), QStringLiteral("395"), {}));
    EXPECT_EQ(okno.QueUctyAnal().RecordCount(), 3);
    EXPECT_EQ(okno.FrameObraty()->Ucet(), QStringLiteral("3"));
    EXPECT_EQ(okno.FrameDenik()->Ucet(), QStringLiteral("3"));
    EXPECT_EQ(okno.PageCtr()->tabText(okno.PageCtr()->currentIndex()), QStringLiteral("Obraty pro třídu 3"));
    okno.ComboTypA()->setCurrentIndex(2);
    Q_EMIT okno.ComboTypA()->activated(2);
    EXPECT_TRUE(okno.ComboTypB()->isVisibleTo(&okno));
    EXPECT_EQ(okno.FiltrUctu(), QStringLiteral("TYP_RV_UROZS=\"V\""));
    EXPECT_EQ(okno.QueUctySynt().RecordCount(), 0);
    okno.ComboTypA()->setCurrentIndex(1);
    Q_EMIT okno.ComboTypA()->activated(1);
    EXPECT_TRUE(okno.QueUctySynt().Locate(QStringLiteral("UCET_UROZS"), QStringLiteral("395"), {}));

    // A cost centre reaches the turnovers, the whole firm takes it away.
    okno.ComboUsekStred()->setCurrentIndex(2);
    Q_EMIT okno.ComboUsekStred()->activated(2);
    const int dilna = okno.ComboUS()->findData(QStringLiteral("S91"));
    ASSERT_GE(dilna, 0);
    okno.ComboUS()->setCurrentIndex(dilna);
    Q_EMIT okno.ComboUS()->activated(dilna);
    EXPECT_EQ(okno.FrameObraty()->Stredisko(), QStringLiteral("S91"));
    EXPECT_EQ(okno.FrameDenik()->Stredisko(), QStringLiteral("S91"));
    okno.ComboUsekStred()->setCurrentIndex(0);
    Q_EMIT okno.ComboUsekStred()->activated(0);
    EXPECT_EQ(okno.FrameObraty()->Stredisko(), QString());
    EXPECT_FALSE(okno.ComboUS()->isVisibleTo(&okno));

    // The statements: the footer warns of another range until generated.
    okno.PgCtr()->setCurrentIndex(1);
    ASSERT_TRUE(okno.RezimVykazu());
    ASSERT_TRUE(okno.QueVykazy().Locate(QStringLiteral("ID_UVYHL"), 9501, {}));
    Pg(QStringLiteral("UPDATE TUVYHL SET IDI_DUCOB_OD_UVYHL = 202602 WHERE ID_UVYHL = 9501"));
    okno.QueVykazy().Refresh();
    ASSERT_TRUE(okno.QueVykazy().Locate(QStringLiteral("ID_UVYHL"), 9501, {}));
    Q_EMIT okno.ComboDilciObdobiStart()->activated(0);
    EXPECT_TRUE(okno.VykazNesouhlasi());
    EXPECT_EQ(okno.QueVykazyObsah().RecordCount(), 4);
    runner->Odpovez(mrOk);
    VymazZpravy();
    okno.ActGenVykazExecute();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Výkaz byl vygenerován")});
    EXPECT_FALSE(okno.VykazNesouhlasi());
    EXPECT_EQ(Hodnota("SELECT concat_ws(' ', IDI_DUCOB_OD_UVYHL, IDI_DUCOB_DO_UVYHL) FROM TUVYHL WHERE ID_UVYHL = 9501"),
              QStringLiteral("202601 202612"));

    // The print asks to generate first past the hour only; a statement
    // without a report stops; the thousands' answer reaches the server.
    QAction* tisk = okno.findChild<QAction*>(QStringLiteral("ActTiskVykazu"));
    ASSERT_NE(tisk, nullptr);
    dialog->OdpovedetVarovanim = true;
    const auto tiskni = [&](int minut, const char* sestava, std::initializer_list<qint16> odpovedi) {
        Hodnota("UPDATE TUVYHL SET DT_GENER_UVYHL = localtimestamp - make_interval(mins => $1::int), "
                "SESTAVA_UVYHL = nullif($2, '') WHERE ID_UVYHL = 9501",
                {minut, QString::fromLatin1(sestava)});
        okno.QueVykazy().Refresh();
        EXPECT_TRUE(okno.QueVykazy().Locate(QStringLiteral("ID_UVYHL"), 9501, {}));
        dialog->Odpovedi = odpovedi;
        VymazZpravy();
        tisk->trigger();
        return Zpravy();
    };
    const QString bezSestavy = QStringLiteral("K tomuto výkazu není připojena žádná sestava!");
    EXPECT_EQ(tiskni(59, "", {}), QStringList{bezSestavy});
    const QStringList pozde = tiskni(61, "", {mrCancel});
    ASSERT_EQ(pozde.size(), 1);
    EXPECT_TRUE(pozde.first().startsWith(QStringLiteral("Tisk výkazu Zkušební rozvaha\r\nNaposledy generováno: ")));
    EXPECT_EQ(tiskni(61, "", {mrNo}).mid(1), QStringList{bezSestavy});
    const QStringList tisice = tiskni(5, "UC_ROZVAHA", {mrNo});
    ASSERT_FALSE(tisice.isEmpty());
    EXPECT_EQ(tisice.first(), QStringLiteral("Má se výkaz vytisknout v celých tisících?"));
    EXPECT_FALSE(Session().DejSQLBool(QStringLiteral("SET :Result = PrnAnoNe"), true));
    dialog->OdpovedetVarovanim = false;

    // The tools: the recalculation for the administrator, the ledger's
    // consistency told only when it fails.
    QAction* prepocet = okno.findChild<QAction*>(QStringLiteral("ActPrepocetUctu"));
    QAction* konzistence = okno.findChild<QAction*>(QStringLiteral("KXItemKontrolaKonzistHlKni"));
    ASSERT_NE(prepocet, nullptr);
    ASSERT_NE(konzistence, nullptr);
    EXPECT_TRUE(prepocet->isVisible());
    VymazZpravy();
    konzistence->trigger();
    EXPECT_EQ(Zpravy(), QStringList());
    Pg(QStringLiteral("INSERT INTO THLKNI (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI) VALUES ('398-002', '', 202601)"));
    konzistence->trigger();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral(
                            "Hlavní kniha obsahuje účty, které nejsou v účtovém rozvrhu období 2026: 398-002")});
    Pg(QStringLiteral("DELETE FROM THLKNI WHERE UCET_HLKNI = '398-002'"));
}

} // namespace
