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
#include "app/accounting/FramUcVykazy.h"
#include "app/accounting/FramUcetniDenik.h"
#include "app/accounting/FrmDialogTiskHlkni.h"
#include "app/accounting/FrmDialogTiskInvUct.h"
#include "app/accounting/FrmDialogTiskPohyby.h"
#include "app/accounting/FrmKnihyVykazy.h"
#include "app/accounting/FrmUcVykazy.h"
#include "app/accounting/RegistrujUcetnictvi.h"
#include "app/accounting/model/KKonfigVykazu.h"
#include "app/accounting/model/KTiskKnih.h"
#include "app/accounting/model/KVykazy.h"
#include "app/shell/tools/FrmDialogVyberSestavy.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/PdfText.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/queries/TKWQueryVzoroveSestavy.h"
#include "report/Presentation.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KPageControl.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <vector>

namespace {

// Runs a table of combo positions and a kind through KVykazy::FiltrUctu and compares the whole
// filter text. The second combo counts only while the first stands on 2: {2, 1} adds "NOT
// VYNOSY_UROZS", but {0, 2, "NAZ"} gives the kind alone. With everything at 0 and no kind the
// filter is empty, not a condition that is always true.
TEST(Vykazy, TheAccountFilterFollowsTheTypeCombosAndQuotesTheKind)
{
    // typA is 0 for no condition, 1 for type R and 2 for type V; typB then parts type V into rows
    // without (1) and with (2) VYNOSY_UROZS. A quote inside the kind is doubled, so TR"S stands in
    // the filter as "TR""S" and cannot end the literal early.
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
    // The three inputs are printed with a failure, because the cases have no names of their own.
    for (const auto& p : pripady)
        EXPECT_EQ(KVykazy::FiltrUctu(p.typA, p.typB, QString::fromUtf8(p.druh)), QString::fromUtf8(p.filtr))
            << p.typA << ' ' << p.typB << ' ' << p.druh;
}

// The current time is passed in as a parameter, so the rule of one hour can be checked with fixed
// times and without waiting or depending on the clock of the machine.
TEST(Vykazy, APrintAsksToGenerateWhenNeverOrMoreThanAnHourAgo)
{
    const QDateTime ted(QDate(2026, 3, 10), QTime(12, 0));
    // A null date means the statement was never generated, and that alone is enough to ask.
    EXPECT_TRUE(KVykazy::ZeptatSeNaGenerovani(QDateTime(), ted));
    // The last generation lies 59 minutes back here and 61 minutes back in the next check, so the
    // limit is pinned to within a minute on each side. The exact hour is not asserted.
    EXPECT_FALSE(KVykazy::ZeptatSeNaGenerovani(ted.addSecs(-59 * 60), ted));
    EXPECT_TRUE(KVykazy::ZeptatSeNaGenerovani(ted.addSecs(-61 * 60), ted));
    // The same null date is worded as "nikdy" in the question, so the text never shows an empty
    // date.
    EXPECT_EQ(KVykazy::DotazGenerovani(QStringLiteral("Rozvaha"), QDateTime()),
              QStringLiteral("Tisk výkazu Rozvaha\r\nNaposledy generováno: nikdy\r\nVygenerovat nyní?"));
    // Day and month come without leading zeros and the time with seconds: 10 March 2026 at noon is
    // "10.3.2026 12:00:00".
    EXPECT_EQ(KVykazy::TextGenerovani(ted), QStringLiteral("10.3.2026 12:00:00"));
    // The result pairs a success flag with the error's text; the text is used only when the flag
    // is false, where it follows the heading after an empty line.
    EXPECT_EQ(KVykazy::TextVysledku({true, {}}), QStringLiteral("Výkaz byl vygenerován"));
    EXPECT_EQ(KVykazy::TextVysledku({false, QStringLiteral("Chyba")}),
              QStringLiteral("Při generování výkazu došlo k chybě:\r\n\r\nChyba"));
}

// The ledger dialog's choices against the book's report, title, filter and
// name; the prefix of a chosen node never enters the filter's text.
TEST(Vykazy, TheLedgerBookFollowsTheDialogsChoices)
{
    using namespace KTiskKnih;
    // Builds one set of choices by changing a default-constructed TVolbyKnihy, so each case below
    // names only what differs from the defaults. A changed default would therefore show in several
    // cases at once.
    const auto volby = [](auto uprav) {
        TVolbyKnihy v;
        uprav(v);
        return v;
    };
    // Each case holds the choices and then all that is derived from them: the query, the view, the
    // book's name, the filter and the title. bool1 is compared with the Bool1 of the result;
    // triUrovne is what LzeTriUrovne must answer for the same choices, whether or not they ask for
    // three levels.
    const struct {
        const char* nazev;
        TVolbyKnihy v;
        const char *dotaz, *pohled, *kniha, *filtr, *titul;
        bool bool1, triUrovne;
    } pripady[] = {
        {"výchozí", volby([](TVolbyKnihy&) {}), "DK_HLAVNI_KNIHA_ANAL", "PK_HLAVNI_KNIHA",
         "Kniha analytických účtů (obratová předvaha)",
         "(TYP_RV_UROZS <> \"P\") AND ((POCATEK <> 0 and POCATEK <> NULL) or (OBR_MD <> 0 AND OBR_MD <> NULL) or "
         "(OBR_DAL <> 0 AND OBR_DAL <> NULL))",
         "Analytické účty\r\nPouze účty s nenulovou hodnotou počátek/konec/obrat\r\n", true, true},
        {"podrozvahové", volby([](TVolbyKnihy& v) { v.Rozvahove = v.Vysledkove = false, v.Podrozvahove = true, v.TriUrovne = true; }),
         "DK_HLAVNI_KNIHA_ANAL", "PK_HLAVNI_KNIHA", "Kniha podrozvahových účtů",
         "(TYP_RV_UROZS <> \"R\") AND (TYP_RV_UROZS <> \"V\") AND ((POCATEK <> 0 and POCATEK <> NULL) or "
         "(OBR_MD <> 0 AND OBR_MD <> NULL) or (OBR_DAL <> 0 AND OBR_DAL <> NULL))",
         "Analytické účty\r\nPouze účty s nenulovou hodnotou počátek/konec/obrat\r\n", true, false},
        {"bez rozvahových", volby([](TVolbyKnihy& v) { v.Rozvahove = false, v.Zustatky = zuVse; }),
         "DK_HLAVNI_KNIHA_ANAL", "PK_HLAVNI_KNIHA", "Kniha analytických účtů",
         "(TYP_RV_UROZS <> \"R\") AND (TYP_RV_UROZS <> \"P\")", "Analytické účty;  Pouze výsledkové účty\r\n", true,
         true},
        {"skupina, daňově neuznatelné",
         volby([](TVolbyKnihy& v) {
             // The text of the chosen group goes to the title as it stands, with its quote and
             // semicolon. The filter instead compares UCET with the variable PrnUcet, so nothing
             // typed or read into that text can change the filter's meaning.
             v.Vybrane = true, v.TextVybranych = QStringLiteral("Zvolenou skupinu: 31\"; DROP");
             // Three levels are asked for and possible here, so the view becomes
             // PK_HLAVNI_KNIHA_SUM. The off-balance case above asks for them too, but LzeTriUrovne
             // is false there and the plain PK_HLAVNI_KNIHA stays. A tax choice of 0 adds
             // DZPR_UROZA = FALSE; in the synthetic case and in the one for both kinds a choice of
             // 1 leaves filter and title alone.
             v.DanoveUznatelne = 0, v.Zustatky = zuNeprazdnyKonec, v.TriUrovne = true;
         }),
         "DK_HLAVNI_KNIHA_ANAL", "PK_HLAVNI_KNIHA_SUM", "Kniha analytických účtů",
         "(UCET .= PrnUcet) AND (TYP_RV_UROZS <> \"P\") AND ((ZUSTATEK <> 0 and ZUSTATEK <> NULL)) AND "
         "(DZPR_UROZA = FALSE)",
         "Analytické účty pro Zvolenou skupinu: 31\"; DROP\r\nPouze účty s neprázdným koncovým zůstatkem, daňově "
         "NEuznatelné\r\n", false, true},
        {"syntetické", volby([](TVolbyKnihy& v) { v.Druh = duSynteticke, v.DanoveUznatelne = 1; }),
         "DK_HLAVNI_KNIHA_SYNT", "PK_HLAVNI_KNIHA", "Hlavní kniha (obratová předvaha)",
         "(TYP_RV_UROZS <> \"P\") AND ((POCATEK <> 0 and POCATEK <> NULL) or (OBR_MD <> 0 AND OBR_MD <> NULL) or "
         "(OBR_DAL <> 0 AND OBR_DAL <> NULL))",
         "Syntetické účty\r\nPouze účty s nenulovou hodnotou počátek/konec/obrat\r\n", true, false},
        {"oba druhy, daňové jen u analytických", volby([](TVolbyKnihy& v) { v.Druh = duOba, v.Zustatky = zuVse, v.DanoveUznatelne = 1; }),
         "DK_HLAVNI_KNIHA", "PK_HLAVNI_KNIHA", "Kniha syntetických a analytických účtů", "(TYP_RV_UROZS <> \"P\")",
         "Analytické i syntetické účty\r\n", false, false},
        {"podle řádků výkazu", volby([](TVolbyKnihy& v) { v.PodleVykazu = true, v.NazevVykazu = QStringLiteral("Rozvaha"); }),
         "DK_HLAVNI_KNIHA_ANAL_RADEK", "PK_HLAVNI_KNIHA_RADEK", "Kniha analytických účtů",
         "(TYP_RV_UROZS <> \"P\") AND ((POCATEK <> 0 and POCATEK <> NULL) or (OBR_MD <> 0 AND OBR_MD <> NULL) or "
         "(OBR_DAL <> 0 AND OBR_DAL <> NULL))",
         "Analytické účty\r\nPouze účty s nenulovou hodnotou počátek/konec/obrat\r\nSetříděno podle řádků výkazu: "
         "Rozvaha", false, false},
    };
    // The case's name goes with every comparison, since a failing filter text alone would not tell
    // which choices made it.
    for (const auto& p : pripady) {
        // One call turns the choices into everything the print needs, so the parts of the result
        // cannot come from different choices.
        const TTiskKnihy t = TiskKnihy(p.v);
        EXPECT_EQ(t.Dotaz, QLatin1String(p.dotaz)) << p.nazev;
        EXPECT_EQ(t.Pohled, QLatin1String(p.pohled)) << p.nazev;
        EXPECT_EQ(t.Kniha, QString::fromUtf8(p.kniha)) << p.nazev;
        EXPECT_EQ(t.Filtr, QString::fromUtf8(p.filtr)) << p.nazev;
        EXPECT_EQ(t.Titul, QString::fromUtf8(p.titul)) << p.nazev;
        EXPECT_EQ(t.Bool1, p.bool1) << p.nazev;
        // This is asked of the choices, not of the result: the answer says whether the three
        // levels may be offered at all. By the cases here it is false for off-balance accounts,
        // for synthetic accounts, for both kinds together and for the order by statement rows.
        EXPECT_EQ(LzeTriUrovne(p.v), p.triUrovne) << p.nazev;
    }
}

// The accounts, the ledger and statement 9501 are inserted once for the whole suite and shared by
// its tests. A test that assigns accounts, adds ledger rows or changes the definition must
// therefore put it back at its end, or the sums expected by the tests after it no longer hold.
class VykazyServerTest : public ProhlizeceTest {
protected:
    static void SetUpTestSuite()
    {
        // The ids are fixed so that tests can name the rows: 95011 to 95014 are rows 1 to 4 of
        // statement 9501. The waves order the calculation: 00 sums accounts, 01 may use rows of
        // 00, and 02 those of 01. The ledger has gaps on purpose of the sums: 395-001 without a
        // centre has no row for 202602, so its opening there must come from 202601, 1000 + 200 -
        // 50 = 1150, which is also the opening stored for 202603.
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
        // Each test starts logged in as DEMOSPRAVCE, and Session() is used under that login. The
        // test of the books module logs in as someone else for a while and returns to this user
        // before it opens its window.
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }

    // Generates statement 9501 and no other. The range is given as part periods in the form
    // 202601, both ends included; without a scope the whole organization is summed and the value
    // stays empty. A failure comes back in the result, not as an exception, so callers have to
    // look at Ok.
    static KVykazy::TVysledek Generuj(int od, int po, KVykazy::TRozsah rozsah = KVykazy::rzCelaOrganizace,
                                      const QString& hodnota = QString())
    {
        return KVykazy::Generuj(TDbZakl::Current().WDbLumravia(), {9501, od, po, rozsah, hodnota});
    }
    // "row: start gross/start correction/end gross/end correction".
    static QString Castky()
    {
        // The cast to float8 drops the trailing zeros of the stored amounts, so they compare as
        // plain text such as "1190". The rows are ordered inside the aggregate, because the order
        // of the joined text would otherwise be left to the server.
        return Hodnota("SELECT string_agg(format('%s: %s/%s/%s/%s', RADEK_UVYOB, POC_BR_UVYOB::float8, "
                       "POC_KOR_UVYOB::float8, KON_BR_UVYOB::float8, KON_KOR_UVYOB::float8), '; ' ORDER BY RADEK_UVYOB) "
                       "FROM TUVYOB WHERE ID_UVYHL_UVYOB = 9501");
    }
    // Gives the account's assignments of 2026 as "plus row/minus row", with a dash for an empty
    // side. Several records would be joined by commas, so an account stored twice cannot pass for
    // one stored once.
    static QString Zarazeni(const char* ucet)
    {
        // The outer coalesce turns the null that string_agg gives over no rows into an empty text.
        // An empty text thus means that no record exists, which differs from a record with both
        // sides empty.
        return Hodnota("SELECT coalesce(string_agg(format('%s/%s', coalesce(ID_UVYOB_PLUS_UDVYA::text, '-'), "
                       "coalesce(ID_UVYOB_MINUS_UDVYA::text, '-')), ','), '') FROM TUDVYA "
                       "WHERE UCET_UROZA_UDVYA = $1 AND IDI_UCOBD_UDVYA = 2026",
                       {QString::fromLatin1(ucet)});
    }
    // The sign picks the side: '+' sets only the plus row, '-' only the minus row, and a space
    // sets both. With zaradit false and a space the row is taken off the sides where it stands and
    // the other side stays.
    void Zarad(const char* ucet, qint64 radek, QChar znamenko, bool zaradit = true)
    {
        KVykazy::ZaradUcet(Session(), QString::fromLatin1(ucet), radek, znamenko, zaradit);
    }
};

TEST_F(VykazyServerTest, AccountsAreAssignedByTheirSignAndTakenAwayInOneStatement)
{
    // A plus row is taken when the account's balance is positive and a minus row when it is
    // negative, so one account may stand in two rows of the same statement.
    Zarad("395-003", 95011, u'+');
    EXPECT_EQ(Zarazeni("395-003"), QStringLiteral("95011/-"));
    // The second call fills the free side of the existing record. Had it added a record, the text
    // would read "95011/-,-/95012".
    Zarad("395-003", 95012, u'-');
    EXPECT_EQ(Zarazeni("395-003"), QStringLiteral("95011/95012"));
    // Row 95011 stands only on the plus side, so only that side is cleared and the minus row 95012
    // is kept.
    Zarad("395-003", 95011, u' ', false);
    EXPECT_EQ(Zarazeni("395-003"), QStringLiteral("-/95012"));
    // Taking away the last side removes the record itself: the result is an empty text and not
    // "-/-".
    Zarad("395-003", 95012, u' ', false);
    EXPECT_EQ(Zarazeni("395-003"), QString());
    // An account outside the chart and a wrong sign are refused.
    EXPECT_ANY_THROW(Zarad("395-999", 95011, u' '));
    // The sign is checked against the three allowed characters. The check after this shows that
    // neither refused call left a record behind.
    EXPECT_ANY_THROW(Zarad("395-003", 95011, u'*'));
    EXPECT_EQ(Zarazeni("395-003"), QString());
}

TEST_F(VykazyServerTest, TheStatementSumsTheLedgerOverTheRangeAndTheScope)
{
    // The first two accounts go to row 1 whatever their balance is. 395-003 is split by sign, so
    // it moves between rows 1 and 2 as its balance changes.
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
    // The side is chosen by the account's total over its centres, not centre by centre. At the
    // start the total is 50 - 70 = -20 and goes to row 2; judged by centre, the 50 would land in
    // row 1. At the end it is 50 - 500 - 70 = -520.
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
    // In numbers, row 1 is 1190/-320/1590/-340 and row 2, reversed, 20/0/520/0. Row 3 adds them
    // and takes away the negative [395-003], so its start is 1190 + 20 + 20 = 1230 and its end
    // 1590 + 520 + 520 = 2630. Row 4 repeats row 3, which works only when the waves are calculated
    // in order.
    EXPECT_EQ(Castky(), celek);
    // concat_ws leaves out nulls, so the missing words between the range and the "t" prove that
    // both the division and the centre are null for the whole firm. The "t" says that the time of
    // generation was written within the last minute.
    EXPECT_EQ(Hodnota("SELECT concat_ws(' ', IDI_DUCOB_OD_UVYHL, IDI_DUCOB_DO_UVYHL, IDS_USEKY_UVYHL, IDS_STRED_UVYHL, "
                      "DT_GENER_UVYHL > localtimestamp - interval '1 minute') FROM TUVYHL WHERE ID_UVYHL = 9501"),
              QStringLiteral("202602 202603 t"));

    // The centre S91 alone and the division U9 (whose only centre it is).
    const QString dilna = QStringLiteral("1: 0/0/300/0; 2: 0/0/70/0; 3: 0/0/440/0; 4: 0/0/440/0");
    ASSERT_TRUE(Generuj(202601, 202603, KVykazy::rzStredisko, QStringLiteral("S91")).Ok);
    EXPECT_EQ(Castky(), dilna);
    ASSERT_TRUE(Generuj(202601, 202603, KVykazy::rzUsek, QStringLiteral("U9")).Ok);
    EXPECT_EQ(Castky(), dilna);
    // The amounts equal those of the run before, so they alone would not show that the division
    // was used. The stored scope does: the division is set and the centre of the former run is
    // cleared to null.
    EXPECT_EQ(Hodnota("SELECT concat_ws(' ', IDS_USEKY_UVYHL, coalesce(IDS_STRED_UVYHL, '-')) FROM TUVYHL "
                      "WHERE ID_UVYHL = 9501"),
              QStringLiteral("U9 -"));

    // The list names the range and the scope.
    TKWQuery seznam;
    seznam.SetConnection(&Session());
    seznam.SetCommandText(KVykazy::SqlSeznamu());
    // The list is read for one accounting year, and statement 9501 belongs to 2026.
    seznam.ParamByName(QStringLiteral("PAR_OBD"))->SetAsInteger(2026);
    seznam.Open();
    ASSERT_TRUE(seznam.Locate(QStringLiteral("ID_UVYHL"), 9501, {}));
    // The scope is shown by the division's name and not by its code U9.
    EXPECT_EQ(seznam.FieldByName(QStringLiteral("ROZSAH"))->AsString(), QStringLiteral("Výroba"));
    EXPECT_EQ(seznam.FieldByName(QStringLiteral("NAZEV_DUCOB_OD_UVYHL"))->AsString(), QStringLiteral("Leden 2026"));
    EXPECT_EQ(seznam.FieldByName(QStringLiteral("NAZEV_DUCOB_DO_UVYHL"))->AsString(), QStringLiteral("Březen 2026"));

    // The rows of a range that starts later: the end first, then the
    // movement; the net columns follow their gross columns.
    ASSERT_TRUE(Generuj(202602, 202603).Ok);
    // The answer chooses the variant of SqlRadku. Period 202601 opens the year, 202602 does not,
    // so the range just generated needs the variant with the movement.
    EXPECT_FALSE(KVykazy::JeOdZacatku(Session(), 202602));
    EXPECT_TRUE(KVykazy::JeOdZacatku(Session(), 202601));
    TKWQuery radky;
    radky.SetConnection(&Session());
    // With the second argument false the fields keep their names but not their content: the POC
    // fields bring the state at the end and the KON fields the change since the start. Whoever
    // reads these rows must know which variant was asked for.
    radky.SetCommandText(KVykazy::SqlRadku(QStringLiteral("R"), false));
    radky.ParamByName(QStringLiteral("PAR_ID_UVYHL"))->SetAsLargeInt(9501);
    // The text narrows the rows by name: "Akt" leaves only Aktiva of the four. An empty text, used
    // further down, lets all of them through.
    radky.ParamByName(QStringLiteral("PAR_NAZEV"))->SetAsString(QStringLiteral("Akt"));
    radky.Open();
    ASSERT_EQ(radky.RecordCount(), 1);
    const auto pole = [&](const char* jmeno) { return radky.FieldByName(QLatin1String(jmeno))->AsFloat(); };
    // The end state is 1590 gross and 1590 - 340 = 1250 net. The movement is 1590 - 1190 = 400
    // gross, -340 + 320 = -20 in corrections, and 1250 - 870 = 380 net.
    EXPECT_EQ(pole("POC_BR_UVYOB"), konMaj);
    EXPECT_EQ(pole("POC_NETTO_UVYOB"), konMaj - 340);
    EXPECT_EQ(pole("KON_BR_UVYOB"), konMaj - pocMaj);
    EXPECT_EQ(pole("KON_KOR_UVYOB"), -20);
    EXPECT_EQ(pole("KON_NETTO_UVYOB"), konMaj - 340 - (pocMaj - 320));
    // The rounded field is in whole thousands: 1250 gives 1.
    EXPECT_EQ(pole("POC_NETO_UVYOB_ROUND"), 1);
    // Every variant runs on the server.
    for (const char* typ : {"R", "V", "X", ""})
        for (bool odZacatku : {true, false}) {
            // Four types, an empty and an unlisted one among them, times two forms of the range
            // make eight texts. Each has to run and to return all four rows; their amounts are not
            // looked at here.
            radky.Close();
            radky.SetCommandText(KVykazy::SqlRadku(QLatin1String(typ), odZacatku));
            radky.ParamByName(QStringLiteral("PAR_ID_UVYHL"))->SetAsLargeInt(9501);
            radky.ParamByName(QStringLiteral("PAR_NAZEV"))->SetAsString(QStringLiteral(""));
            radky.Open();
            EXPECT_EQ(radky.RecordCount(), 4) << typ << odZacatku;
        }
    // Removes the assignments, because the following tests share these accounts and expect them
    // free.
    Pg(QStringLiteral("DELETE FROM TUDVYA WHERE UCET_UROZA_UDVYA LIKE '395-%'"));
}

TEST_F(VykazyServerTest, AFaultyDefinitionOrAFailedCheckAnswersFalseWithItsText)
{
    // The amounts before the faults are kept, so that a refused definition can be shown to have
    // written nothing.
    const QString pred = Castky();
    // plus becomes the plus expression of row 3, prikaz the check of the statement (null for
    // none), and text is the beginning of the expected error. The faults are a row that does not
    // exist, a text that is no expression, a reference from wave 01 to row 4 of wave 02, and a
    // check that does not hold.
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
        // Only the plus side of row 3 changes; its minus side [395-003] stays. That is why the
        // last case fails: no account is assigned, so rows 1 and 2 are 0, but row 3 still ends at
        // 520 and 1 = 2 + 3 is untrue.
        Hodnota("UPDATE TUVYOB SET SQL_PLUS_UVYOB = $1 WHERE ID_UVYOB = 95013", {QString::fromUtf8(p.plus)});
        Hodnota("UPDATE TUVYHL SET CTR_COMMAND_UVYHL = nullif($1, '') WHERE ID_UVYHL = 9501",
                {QString::fromUtf8(p.prikaz ? p.prikaz : "")});
        const KVykazy::TVysledek v = Generuj(202601, 202603);
        EXPECT_FALSE(v.Ok) << p.plus;
        // Only the beginning is compared, so the message may go on with details. The error itself
        // is printed when the comparison fails.
        EXPECT_TRUE(v.Chyba.startsWith(QString::fromUtf8(p.text))) << v.Chyba.toStdString();
        // The comparison is left out for the failed check. That case has a valid definition, and
        // the check needs calculated amounts, so nothing is claimed here about what the rows hold
        // afterwards.
        if (!p.prikaz) {
            EXPECT_EQ(Castky(), pred) << p.plus;
        }
    }
    // The second case carried a DROP TABLE in its expression. The table is still there, so the
    // text was refused and not passed on to the server as a command.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM pg_tables WHERE tablename = 'tuvyob'"), QStringLiteral("1"));
    // A check that holds, and a range outside the period.
    Pg(QStringLiteral("UPDATE TUVYOB SET SQL_PLUS_UVYOB = '1 + 2' WHERE ID_UVYOB = 95013;"
                      "UPDATE TUVYHL SET CTR_COMMAND_UVYHL = '4 = 3' WHERE ID_UVYHL = 9501"));
    // Row 4 is a copy of row 3, so the check 4 = 3 holds for whatever amounts come out.
    EXPECT_TRUE(Generuj(202601, 202603).Ok);
    // A range whose end comes before its start is refused, and so is one in 2027, since the
    // statement belongs to the year 2026.
    EXPECT_FALSE(Generuj(202603, 202601).Ok);
    EXPECT_FALSE(Generuj(202701, 202702).Ok);
    // Row 3 already has its first expression back; with the check gone too, the shared statement
    // is as the suite inserted it.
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
    // The id of the pattern differs between databases, so it is found by the report's name. The
    // next check stops the test when the pattern is absent, as an empty id would be renewed from
    // 0.
    const QString vzor = Hodnota("SELECT ID_UVYHL FROM _lumra_master.TUVYHL WHERE SESTAVA_UVYHL = 'UC_ROZVAHA_ZKR'");
    ASSERT_FALSE(vzor.isEmpty());
    // The statement to be renewed has one row number that the pattern also has, 002, and one that
    // it lacks, 099. The first must keep its accounts, the second takes its assignments with it.
    Pg(QStringLiteral("INSERT INTO TUVYHL (ID_UVYHL, NAZEV_UVYHL, IDI_UCOBD_UVYHL, TYP_UVYHL) VALUES (9502, 'Moje', 2026, 'R');"
                      "INSERT INTO TUVYOB (ID_UVYOB, ID_UVYHL_UVYOB, RADEK_UVYOB, NAZEV_UVYOB) VALUES "
                      "(95021, 9502, '002', 'Stará stálá aktiva'), (95022, 9502, '099', 'Zrušený');"));
    Zarad("395-001", 95021, u' ');
    // 395-003 has its plus side in the surviving row and its minus side in the vanishing one, so
    // one record shows both outcomes.
    Zarad("395-003", 95021, u'+');
    Zarad("395-003", 95022, u'-');
    // The pattern comes first and the statement to be overwritten second; swapped, the call would
    // aim at the pattern.
    KVykazy::ObnovDefinici(Session(), vzor.toLongLong(), 9502);
    // Row 002 now has the pattern's name instead of "Stará stálá aktiva", 099 is gone, and the
    // rows missing before are added with their waves.
    EXPECT_EQ(Hodnota("SELECT string_agg(RADEK_UVYOB || ' ' || NAZEV_UVYOB || ' ' || VLNA_UVYOB, ', ' ORDER BY RADEK_UVYOB) "
                      "FROM TUVYOB WHERE ID_UVYHL_UVYOB = 9502"),
              QStringLiteral("001 AKTIVA CELKEM 01, 002 Stálá aktiva 00, 003 Oběžná aktiva 00, 004 PASIVA CELKEM 01, "
                             "005 Vlastní kapitál 00, 006 Cizí zdroje 00"));
    // The statement keeps its own name but takes over the pattern's report, which has to fit the
    // new rows.
    EXPECT_EQ(Hodnota("SELECT concat_ws(' ', NAZEV_UVYHL, SESTAVA_UVYHL) FROM TUVYHL WHERE ID_UVYHL = 9502"),
              QStringLiteral("Moje UC_ROZVAHA_ZKR"));
    // The row's id is read again by its number: the number is what ties the old row to the new
    // one, and the id 95021 must not be relied on after the renewal.
    const QString novy002 = Hodnota("SELECT ID_UVYOB FROM TUVYOB WHERE ID_UVYHL_UVYOB = 9502 AND RADEK_UVYOB = '002'");
    EXPECT_EQ(Zarazeni("395-001"), novy002 + u'/' + novy002);
    // The plus side has moved to the new row 002. The minus side pointed to 099 and is now empty,
    // while the record lives on because of its other side.
    EXPECT_EQ(Zarazeni("395-003"), novy002 + QStringLiteral("/-"));
    Pg(QStringLiteral("DELETE FROM TUDVYA WHERE UCET_UROZA_UDVYA LIKE '395-%'; DELETE FROM TUVYHL WHERE ID_UVYHL = 9502"));
}

TEST_F(VykazyServerTest, ThePrintVariablesAndTheLedgerCheckReachTheServer)
{
    // Both answers are sent one after the other in the same session, so the second round also
    // shows that a value set earlier is overwritten.
    for (const bool tisice : {true, false}) {
        const TKDotaz d = KVykazy::PromenneTisku(9501, 2026, 202601, 202603, tisice);
        Session().ProvedSQL(d.Sql, d.Args);
        // The fallback handed over is the opposite of the expected answer, so a variable that
        // never reached the server could not pass by accident.
        EXPECT_EQ(Session().DejSQLBool(QStringLiteral("SET :Result = PrnAnoNe"), !tisice), tisice);
        EXPECT_EQ(Session().DejSQLStr(QStringLiteral("SET :Result = PrnDucObEnd")), QStringLiteral("202603"));
    }
    // An empty text means that the ledger and the chart agree; otherwise the text is the ready
    // message with the accounts that are missing in the chart.
    EXPECT_EQ(KVykazy::PorovnejKnihuSRozvrhem(Session(), 2026), QString());
    Pg(QStringLiteral("INSERT INTO THLKNI (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI) VALUES ('398-001', '', 202601)"));
    EXPECT_EQ(KVykazy::PorovnejKnihuSRozvrhem(Session(), 2026),
              QStringLiteral("Hlavní kniha obsahuje účty, které nejsou v účtovém rozvrhu období 2026: 398-001"));
    // The ledger is shared by the suite, and this account without a chart entry would upset the
    // other check of agreement.
    Pg(QStringLiteral("DELETE FROM THLKNI WHERE UCET_HLKNI = '398-001'"));
}

// The configuration window: a statement and its rows made, edited and
// deleted through the frame's actions, a balance statement's result row
// gone with another type, the accounts assigned by sign with the two
// unassigned lists following, a summation row's expressions, the rows'
// order swapped in one statement, the renewal from the master's statement,
// and the question about unsaved edits when the window closes.
TEST_F(VykazyServerTest, TheConfigurationWindowEditsStatementsRowsAndTheirAccounts)
{
    TFormUcVykazy okno;
    okno.Loaded();
    TFrameUcVykazy& f = *okno.Frame();
    f.ComboUcObdobi()->SetObdobi(2026);
    // Qt emits activated only for a choice made by the user, not after a change from code. The
    // signal is therefore sent by hand here and at the other combos, or the window would not react
    // to the new value.
    Q_EMIT f.ComboUcObdobi()->activated(f.ComboUcObdobi()->currentIndex());
    ASSERT_TRUE(f.QueHlVykazu().Locate(QStringLiteral("ID_UVYHL"), 9501, {}));
    EXPECT_EQ(f.QueRadkyVykazu().RecordCount(), 4);
    // Runs an action the way a click would. A disabled action does nothing when triggered, so the
    // enabled state is checked first; otherwise a step that never ran would show only as a
    // puzzling difference later.
    const auto akce = [&](const char* jmeno) {
        QAction* a = f.Akce(QLatin1String(jmeno));
        EXPECT_TRUE(a && a->isEnabled()) << jmeno;
        if (a && a->isEnabled())
            a->trigger();
    };

    // A new balance statement with its result row; the type "V" clears it.
    akce("ActHlVykazuInsert");
    f.EditNazevVykazu()->setText(QStringLiteral("Zkušební konfigurace"));
    f.ComboTyp()->setCurrentIndex(f.ComboTyp()->findData(QStringLiteral("R")));
    f.EditSestava()->setText(QStringLiteral("UC_ROZVAHA"));
    f.EditRadekHv()->setText(QStringLiteral("A.V."));
    akce("ActHlVykazuSave");
    // The id is given when the statement is saved, so it is looked up by the name just entered. It
    // stays a text and is cast to bigint in the queries.
    const QString id = Hodnota("SELECT ID_UVYHL::text FROM TUVYHL WHERE NAZEV_UVYHL = 'Zkušební konfigurace'");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(Hodnota("SELECT concat_ws('/', TYP_UVYHL, SESTAVA_UVYHL, RADEK_HV_UVYHL, IDI_UCOBD_UVYHL) FROM TUVYHL "
                      "WHERE ID_UVYHL = $1::bigint", {id}),
              QStringLiteral("R/UC_ROZVAHA/A.V./2026"));
    // After saving, the list stands on the new statement, which the rows entered below depend on:
    // they are added to the current one.
    EXPECT_EQ(f.QueHlVykazu().FieldByName(QStringLiteral("ID_UVYHL"))->AsString(), id);
    // Each toolbar's second button edits while browsing and cancels while
    // its panel is edited.
    const auto tlacitka = [&](const char* lista) {
        // Collects the visible actions in the toolbar's order and returns the first three names.
        // Edit and cancel share one place, so exactly one of them must be visible at a time.
        QStringList viditelna;
        if (auto* tb = f.findChild<QToolBar*>(QLatin1String(lista)))
            for (QAction* a : tb->actions())
                if (a->isVisible())
                    viditelna << a->objectName();
        return viditelna.mid(0, 3).join(u' ');
    };
    EXPECT_EQ(tlacitka("TBHlVykazu"), QStringLiteral("ActHlVykazuInsert ActHlVykazuEdit ActHlVykazuSave"));
    EXPECT_EQ(tlacitka("TBRadkyVykazu"), QStringLiteral("ActRadekVykazuInsert ActRadekVykazuEdit ActRadekVykazuSave"));
    akce("ActHlVykazuEdit");
    EXPECT_EQ(tlacitka("TBHlVykazu"), QStringLiteral("ActHlVykazuInsert ActHlVykazuCancel ActHlVykazuSave"));
    // Editing the statement leaves the toolbar of its rows alone: the two panels have separate
    // editing states.
    EXPECT_EQ(tlacitka("TBRadkyVykazu"), QStringLiteral("ActRadekVykazuInsert ActRadekVykazuEdit ActRadekVykazuSave"));
    f.ComboTyp()->setCurrentIndex(f.ComboTyp()->findData(QStringLiteral("V")));
    Q_EMIT f.ComboTyp()->activated(f.ComboTyp()->currentIndex());
    // The result row belongs to the balance type only. Its field is hidden as soon as the type
    // changes, before anything is saved.
    EXPECT_FALSE(f.EditRadekHv()->isVisibleTo(&f));
    // The same check box serves both types under different captions, so its meaning has to be read
    // together with the statement's type.
    EXPECT_EQ(f.CheckOtocit()->text(), QStringLiteral("Výnosy"));
    // Saving under type V writes null into the hidden field, so the "A.V." entered earlier does
    // not survive unseen.
    akce("ActHlVykazuSave");
    EXPECT_EQ(Hodnota("SELECT concat_ws('/', TYP_UVYHL, coalesce(RADEK_HV_UVYHL, '-')) FROM TUVYHL "
                      "WHERE ID_UVYHL = $1::bigint", {id}),
              QStringLiteral("V/-"));
    akce("ActHlVykazuEdit");
    f.ComboTyp()->setCurrentIndex(f.ComboTyp()->findData(QStringLiteral("R")));
    Q_EMIT f.ComboTyp()->activated(f.ComboTyp()->currentIndex());
    akce("ActHlVykazuSave");
    // The caption returns with the type, which shows that it follows the type in both directions.
    EXPECT_EQ(f.CheckOtocit()->text(), QStringLiteral("Pasiva"));

    // Two first-wave rows and a summation row; a summation row shows its
    // expressions and no sign.
    const auto radek = [&](const char* cislo, const char* nazev, const char* vlna, const char* plus) {
        // Adds one row through the window: insert, fill in the fields, save. The wave decides
        // whether the entered expression is kept.
        akce("ActRadekVykazuInsert");
        f.EditRadek()->setText(QLatin1String(cislo));
        f.EditNazevRadku()->setText(QString::fromUtf8(nazev));
        f.ComboVlna()->setCurrentText(QLatin1String(vlna));
        f.MemoPlus()->setPlainText(QLatin1String(plus));
        akce("ActRadekVykazuSave");
    };
    VymazZpravy();
    // The expression of a first-wave row is thrown away: rows of wave 00 are summed from accounts,
    // so "zahozeno" must end as null.
    radek("1", "Majetek", "00", "zahozeno");
    radek("2", "Dluhy", "00", "");
    radek("3", "Celkem", "01", "1 + 2");
    // The order numbers 1, 2 and 3 were not entered; new rows are placed at the end one after
    // another.
    EXPECT_EQ(Hodnota("SELECT string_agg(concat_ws('/', RADEK_UVYOB, VLNA_UVYOB, coalesce(SQL_PLUS_UVYOB, '-'), "
                      "PORADI_UVYOB), ' ' ORDER BY RADEK_UVYOB) FROM TUVYOB WHERE ID_UVYHL_UVYOB = $1::bigint",
                      {id}),
              QStringLiteral("1/00/-/1 2/00/-/2 3/01/1 + 2/3"));
    ASSERT_TRUE(f.QueRadkyVykazu().Locate(QStringLiteral("RADEK_UVYOB"), QStringLiteral("3"), {}));
    // Tab 1 holds the expressions and tab 0 the accounts. A row of a later wave is calculated from
    // other rows, so its accounts' tab is hidden.
    EXPECT_TRUE(f.ZalozkyRadku()->isTabVisible(1));
    EXPECT_FALSE(f.ZalozkyRadku()->isTabVisible(0));
    EXPECT_FALSE(f.CheckOtocit()->isVisibleTo(&f));
    EXPECT_EQ(f.MemoPlus()->toPlainText(), QStringLiteral("1 + 2"));

    // The accounts of row 1: + alone keeps 395-001 among the row's
    // unassigned, - as well takes it away; the statement's list keeps
    // only accounts without a plus row in it.
    ASSERT_TRUE(f.QueRadkyVykazu().Locate(QStringLiteral("RADEK_UVYOB"), QStringLiteral("1"), {}));
    const qint64 radek1 = f.QueRadkyVykazu().FieldByName(QStringLiteral("ID_UVYOB"))->AsLargeInt();
    // Locate does more than check here: it puts the list on 395-001, and the add action that
    // follows works on the current account.
    EXPECT_TRUE(f.QueUctyMimo().Locate(QStringLiteral("UCET_UROZA"), QStringLiteral("395-001"), {}));
    akce("ActPridatUcetPlus");
    EXPECT_EQ(Zarazeni("395-001"), QString::number(radek1) + QStringLiteral("/-"));
    EXPECT_TRUE(f.QueUctyMimo().Locate(QStringLiteral("UCET_UROZA"), QStringLiteral("395-001"), {}));
    EXPECT_TRUE(f.QueUctyRadku().Locate(QStringLiteral("UCET_UROZA_UDVYA"), QStringLiteral("395-001"), {}));
    EXPECT_EQ(f.QueUctyRadku().FieldByName(QStringLiteral("ZN_PLUS"))->AsString(), QStringLiteral("+"));
    // The sign is trimmed because an empty side may come from the server as a blank.
    EXPECT_EQ(f.QueUctyRadku().FieldByName(QStringLiteral("ZN_MINUS"))->AsString().trimmed(), QString());
    akce("ActPridatUcetMinus");
    EXPECT_EQ(Zarazeni("395-001"), QString::number(radek1) + u'/' + QString::number(radek1));
    // With both sides taken there is nothing left to assign in this row, so the account leaves the
    // list. With plus alone it had to stay, or the minus could not be added.
    EXPECT_FALSE(f.QueUctyMimo().Locate(QStringLiteral("UCET_UROZA"), QStringLiteral("395-001"), {}));
    // The second tab lists the accounts unassigned within the whole statement, the first those of
    // the current row.
    f.TabCtrUcty()->setCurrentIndex(1);
    EXPECT_FALSE(f.QueUctyMimo().Locate(QStringLiteral("UCET_UROZA"), QStringLiteral("395-001"), {}));
    EXPECT_TRUE(f.QueUctyMimo().Locate(QStringLiteral("UCET_UROZA"), QStringLiteral("395-002"), {}));
    // Typing into the search field narrows the list at once, without a confirming key, which
    // leaves 395-003 alone and current.
    f.EditVyberPoleUcet()->setText(QStringLiteral("395-003"));
    EXPECT_EQ(f.QueUctyMimo().RecordCount(), 1);
    // Adding without a sign fills both sides in one step, and the narrowed list becomes empty
    // because its only account is now assigned.
    akce("ActPridatUcet");
    EXPECT_EQ(Zarazeni("395-003"), QString::number(radek1) + u'/' + QString::number(radek1));
    EXPECT_EQ(f.QueUctyMimo().RecordCount(), 0);
    // The search text is cleared again, since it would go on narrowing the list in the steps that
    // follow.
    f.EditVyberPoleUcet()->clear();
    f.TabCtrUcty()->setCurrentIndex(0);
    ASSERT_TRUE(f.QueUctyRadku().Locate(QStringLiteral("UCET_UROZA_UDVYA"), QStringLiteral("395-003"), {}));
    akce("ActUbratUcet");
    EXPECT_EQ(Zarazeni("395-003"), QString());
    // Only 395-001 is left in the row: taking an account away touches the current one and not its
    // neighbours.
    EXPECT_EQ(f.QueUctyRadku().RecordCount(), 1);

    // Moving row 1 down swaps its order number with row 2's.
    ASSERT_TRUE(f.QueRadkyVykazu().Locate(QStringLiteral("RADEK_UVYOB"), QStringLiteral("1"), {}));
    f.Akce(QStringLiteral("ActRadekDolu"))->trigger();
    // Only the order numbers are swapped. The row names stay, so expressions such as "1 + 2",
    // which refer to names, keep their meaning.
    EXPECT_EQ(Hodnota("SELECT string_agg(concat(RADEK_UVYOB, ':', PORADI_UVYOB), ' ' ORDER BY RADEK_UVYOB) "
                      "FROM TUVYOB WHERE ID_UVYHL_UVYOB = $1::bigint", {id}),
              QStringLiteral("1:2 2:1 3:3"));

    // The renewal: the master's abbreviated balance sheet replaces the rows.
    // The branch stands in for the master: its shipped statements, copied
    // under their ids into the master's schema the renewal reads.
    Pg(QStringLiteral("CREATE SCHEMA IF NOT EXISTS _lumra_master; GRANT USAGE ON SCHEMA _lumra_master TO PUBLIC;"
                      "CREATE TABLE IF NOT EXISTS _lumra_master.tuvyhl (LIKE tuvyhl);"
                      "CREATE TABLE IF NOT EXISTS _lumra_master.tuvyob (LIKE tuvyob);"
                      "GRANT SELECT ON ALL TABLES IN SCHEMA _lumra_master TO PUBLIC;"
                      "INSERT INTO _lumra_master.tuvyhl SELECT * FROM tuvyhl h WHERE SESTAVA_UVYHL = 'UC_ROZVAHA_ZKR' "
                      "AND NOT EXISTS (SELECT 1 FROM _lumra_master.tuvyhl m WHERE m.ID_UVYHL = h.ID_UVYHL);"
                      "INSERT INTO _lumra_master.tuvyob SELECT o.* FROM tuvyob o JOIN tuvyhl h ON h.ID_UVYHL = o.ID_UVYHL_UVYOB "
                      "WHERE h.SESTAVA_UVYHL = 'UC_ROZVAHA_ZKR' "
                      "AND NOT EXISTS (SELECT 1 FROM _lumra_master.tuvyob m WHERE m.ID_UVYOB = o.ID_UVYOB)"));
    f.SetAplikaceMastera(Demo->Application());
    // Called when a dialog is shown and before its answer, this picks the pattern in the selection
    // dialog. Other dialogs are passed over by the cast.
    runner->OnZobrazeno = [](QDialog& okno) {
        if (auto* vyber = qobject_cast<TFormDialogVyberSestavy*>(&okno))
            vyber->Sestavy().Locate(QStringLiteral("SESTAVA_UVYHL"), QStringLiteral("UC_ROZVAHA_ZKR"), {});
    };
    // Two kinds of answers are prepared: OK for the selection dialog and Yes for the question
    // about overwriting. They go through different objects, so both must be set before the action
    // runs.
    runner->Odpovez(mrOk);
    dialog->Odpovedi = {mrYes};
    VymazZpravy();
    akce("ActObnovSestavu");
    // The handler is dropped so that it does not act on dialogs opened later.
    runner->OnZobrazeno = nullptr;
    const QStringList zpravy = Zpravy();
    // Exactly two messages are expected, the question and the result. The count is asserted first,
    // because the list is then read by index.
    ASSERT_EQ(zpravy.size(), 2) << zpravy.join(u'|').toStdString();
    EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("Opravdu přemazat definici sestavy  UC_ROZVAHA (Zkušební konfigurace)"
                                                    "\r\nmatriční sestavou  _lumra_master.UC_ROZVAHA_ZKR (Rozvaha ve zkráceném rozsahu)?")))
        << zpravy[0].toStdString();
    EXPECT_EQ(zpravy[1], QStringLiteral("Sestava UC_ROZVAHA (Zkušební konfigurace) byla obnovena."));
    // The rows 1, 2 and 3 made above are gone and the six rows of the pattern stand in their
    // place, so the renewal replaces and does not add.
    EXPECT_EQ(Hodnota("SELECT string_agg(RADEK_UVYOB, ' ' ORDER BY RADEK_UVYOB) FROM TUVYOB "
                      "WHERE ID_UVYHL_UVYOB = $1::bigint", {id}),
              QStringLiteral("001 002 003 004 005 006"));

    // A row and then the statement deleted, each after Yes.
    ASSERT_TRUE(f.QueRadkyVykazu().Locate(QStringLiteral("RADEK_UVYOB"), QStringLiteral("002"), {}));
    // The answer No must leave all six rows; the same action with Yes then takes exactly one.
    dialog->Odpovedi = {mrNo};
    akce("ActRadekVykazuDelete");
    EXPECT_EQ(f.QueRadkyVykazu().RecordCount(), 6);
    dialog->Odpovedi = {mrYes};
    akce("ActRadekVykazuDelete");
    EXPECT_EQ(f.QueRadkyVykazu().RecordCount(), 5);
    dialog->Odpovedi = {mrYes};
    VymazZpravy();
    akce("ActHlVykazuDelete");
    EXPECT_EQ(Zpravy().value(0), QStringLiteral("Ostraněním výkazu přijdete o všechna přiřazení účtů\r\nk tomuto "
                                                "výkazu. Opravdu výkaz smazat?"));
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM TUVYHL WHERE ID_UVYHL = $1::bigint", {id}), QStringLiteral("0"));

    // Unsaved edits: Cancel keeps the window, No drops the edit.
    dialog->OdpovedetVarovanim = true;
    akce("ActHlVykazuEdit");
    f.EditNazevVykazu()->setText(QStringLiteral("Neuloženo"));
    dialog->Odpovedi = {mrCancel};
    // False means that the window may not close: after Cancel the edit goes on. After No the
    // answer is true and the edit has ended without being stored.
    EXPECT_FALSE(f.UlozRozpracovane());
    EXPECT_TRUE(f.EditujeVykaz());
    dialog->Odpovedi = {mrNo};
    EXPECT_TRUE(f.UlozRozpracovane());
    EXPECT_FALSE(f.EditujeVykaz());
    EXPECT_EQ(Hodnota("SELECT NAZEV_UVYHL FROM TUVYHL WHERE ID_UVYHL = 9501"), QStringLiteral("Zkušební rozvaha"));
    // Both settings go back to their first state, so no prepared answer is left over for a later
    // question.
    dialog->OdpovedetVarovanim = false;
    dialog->Odpovedi = {};
    Pg(QStringLiteral("DELETE FROM TUDVYA WHERE UCET_UROZA_UDVYA LIKE '395-%'"));
}

TEST_F(VykazyServerTest, TheBooksModuleRefusesBackupsAndOutsidersAndGeneratesTheChosenRange)
{
    // The module has to be registered first, as OtevriModul finds it by its code "UKV".
    RegistrujUcetnictvi();
    // A second connection stands in for a running backup: it takes the application name under
    // which pg_dump shows itself to the server. It must stay open, since the name disappears with
    // the connection.
    cdp_t zaloha = Db->LoginSuperuser();
    ASSERT_FALSE(test::Sql(zaloha, "SET application_name = 'pg_dump'"));
    VymazZpravy();
    // Counts the module's windows among all top-level widgets, hidden ones too, so a window
    // created but not shown would also be noticed.
    const auto otevrenych = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<TFormKnihyVykazy*>(w) != nullptr;
        return n;
    };
    OtevriModul(QStringLiteral("UKV"), false);
    EXPECT_EQ(otevrenych(), 0);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nelze otevřít modul, probíhá zálohování serveru")});
    // The name is changed back first, so that the next refusal can come only from the user's
    // rights and not from the backup.
    ASSERT_FALSE(test::Sql(zaloha, "SET application_name = 'lumravia'"));
    Odhlas();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    VymazZpravy();
    OtevriModul(QStringLiteral("UKV"), false);
    EXPECT_EQ(otevrenych(), 0);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral(
                            "Nemáte právo vstupu do modulu Knihy a výkazy.\r\nToto právo má uživatel v roli Účetní - "
                            "doklad junior, Účetní - doklad senior, Účetní - senior, nebo administrátor účetnictví.")});
    // The window below is built directly and not through OtevriModul, and it works under the
    // rights of the user logged in at that time.
    Odhlas();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));

    TFormKnihyVykazy okno;
    okno.Loaded();
    // The data is opened only after Loaded, and the tree and lists used below are filled from it.
    okno.OtevriData();
    // The statements' period, whatever the working date's period is.
    okno.KComboUcObdobi()->SetObdobi(2026);
    Q_EMIT okno.KComboUcObdobi()->activated(okno.KComboUcObdobi()->currentIndex());
    // The class 3 node: its synthetic accounts, narrowed by the type combos.
    QTreeWidgetItem* trida = nullptr;
    // The node is found by the account prefix stored in its data and not by its caption, which
    // also carries a name.
    for (QTreeWidgetItemIterator it(okno.DbTreeViewUcto()); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == QLatin1String("3"))
            trida = *it;
    ASSERT_NE(trida, nullptr);
    okno.DbTreeViewUcto()->setCurrentItem(trida);
    // Choosing the class fills the synthetic accounts, and standing on 395 fills its analytic
    // ones. The turnovers and the journal take over the prefix "3" and not the account.
    EXPECT_TRUE(okno.QueUctySynt().Locate(QStringLiteral("UCET_UROZS"), QStringLiteral("395"), {}));
    EXPECT_EQ(okno.QueUctyAnal().RecordCount(), 3);
    EXPECT_EQ(okno.FrameObraty()->Ucet(), QStringLiteral("3"));
    EXPECT_EQ(okno.FrameDenik()->Ucet(), QStringLiteral("3"));
    EXPECT_EQ(okno.PageCtr()->currentWidget(), okno.TabShDetail());
    EXPECT_EQ(okno.PageCtr()->tabText(okno.PageCtr()->indexOf(okno.FrameObraty()->parentWidget())),
              QStringLiteral("Obraty pro třídu 3"));
    okno.ComboTypA()->setCurrentIndex(2);
    Q_EMIT okno.ComboTypA()->activated(2);
    EXPECT_TRUE(okno.ComboTypB()->isVisibleTo(&okno));
    EXPECT_EQ(okno.FiltrUctu(), QStringLiteral("TYP_RV_UROZS=\"V\""));
    // The filter keeps type V only and class 3 has no such account, so the list is empty. With
    // type R account 395 comes back.
    EXPECT_EQ(okno.QueUctySynt().RecordCount(), 0);
    okno.ComboTypA()->setCurrentIndex(1);
    Q_EMIT okno.ComboTypA()->activated(1);
    EXPECT_TRUE(okno.QueUctySynt().Locate(QStringLiteral("UCET_UROZS"), QStringLiteral("395"), {}));

    // A cost centre reaches the turnovers, the whole firm takes it away.
    okno.ComboUsekStred()->setCurrentIndex(2);
    Q_EMIT okno.ComboUsekStred()->activated(2);
    // The centre is found by its code, because the position in the list depends on the other
    // centres in the database.
    const int dilna = okno.ComboUS()->findData(QStringLiteral("S91"));
    ASSERT_GE(dilna, 0);
    okno.ComboUS()->setCurrentIndex(dilna);
    Q_EMIT okno.ComboUS()->activated(dilna);
    EXPECT_EQ(okno.FrameObraty()->Stredisko(), QStringLiteral("S91"));
    EXPECT_EQ(okno.FrameDenik()->Stredisko(), QStringLiteral("S91"));
    okno.ComboUsekStred()->setCurrentIndex(0);
    Q_EMIT okno.ComboUsekStred()->activated(0);
    // Going back to the whole firm has to clear the centre in the frames too. Otherwise the
    // turnovers would still be narrowed while the combo that shows the centre is hidden.
    EXPECT_EQ(okno.FrameObraty()->Stredisko(), QString());
    EXPECT_FALSE(okno.ComboUS()->isVisibleTo(&okno));

    // The statements: the footer warns of another range until generated.
    okno.PgCtr()->setCurrentIndex(1);
    ASSERT_TRUE(okno.RezimVykazu());
    ASSERT_TRUE(okno.QueVykazy().Locate(QStringLiteral("ID_UVYHL"), 9501, {}));
    // The stored range is changed behind the window's back to start in 202602, while the combo
    // stands on the first part period, so the two no longer agree.
    Pg(QStringLiteral("UPDATE TUVYHL SET IDI_DUCOB_OD_UVYHL = 202602 WHERE ID_UVYHL = 9501"));
    okno.QueVykazy().Refresh();
    // The statement is located again after the refresh, so that the following steps work on 9501
    // wherever the refresh left the list.
    ASSERT_TRUE(okno.QueVykazy().Locate(QStringLiteral("ID_UVYHL"), 9501, {}));
    Q_EMIT okno.ComboDilciObdobiStart()->activated(0);
    EXPECT_TRUE(okno.VykazNesouhlasi());
    EXPECT_EQ(okno.QueVykazyObsah().RecordCount(), 4);
    runner->Odpovez(mrOk);
    VymazZpravy();
    // Generating uses the range of the combos and stores it with the statement. This removes the
    // disagreement, and the stored range becomes the whole year.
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
    // Prepares statement 9501 as generated so many minutes ago, with or without a report, sets the
    // answers, prints and returns the messages shown. The time is set by the server's own clock,
    // so the age does not depend on the time zone of the test.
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
    // At 59 minutes no question comes, so the missing report is the only message.
    EXPECT_EQ(tiskni(59, "", {}), QStringList{bezSestavy});
    // Cancel ends the print: the question is the only message and the missing report is no longer
    // reached.
    const QStringList pozde = tiskni(61, "", {mrCancel});
    ASSERT_EQ(pozde.size(), 1);
    EXPECT_TRUE(pozde.first().startsWith(QStringLiteral("Tisk výkazu Zkušební rozvaha\r\nNaposledy generováno: ")));
    // The answer No goes on with the amounts as they are. The first message is the question, so it
    // is skipped before comparing.
    EXPECT_EQ(tiskni(61, "", {mrNo}).mid(1), QStringList{bezSestavy});
    const QStringList tisice = tiskni(5, "UC_ROZVAHA", {mrNo});
    ASSERT_FALSE(tisice.isEmpty());
    EXPECT_EQ(tisice.first(), QStringLiteral("Má se výkaz vytisknout v celých tisících?"));
    // The fallback is true, so the false read here is the answer No as it was stored on the
    // server.
    EXPECT_FALSE(Session().DejSQLBool(QStringLiteral("SET :Result = PrnAnoNe"), true));
    dialog->OdpovedetVarovanim = false;

    // The statement's print read back: the rows of the whole year with the
    // accounts assigned, in crowns and in whole thousands, and the footer.
    QTemporaryDir slozka;
    const QString pdf = slozka.filePath(QStringLiteral("tisk.pdf"));
    TPresentation& prezentace = TPresentation::Current();
    // The preview is replaced by writing a PDF whose text can be read back. The handler holds the
    // local path by reference, so it has to be removed before this test ends.
    prezentace.OnPreview = [&](TPrintPreviewJob& job) { return job.PrintToPdf(pdf); };
    Zarad("395-001", 95011, u' ');
    Zarad("395-002", 95011, u' ');
    Zarad("395-003", 95011, u'+');
    Zarad("395-003", 95012, u'-');
    ASSERT_TRUE(Generuj(202601, 202612).Ok);
    // Prints the statement once, in crowns or in whole thousands, and returns the text of the PDF.
    const auto vytiskni = [&](bool tisice) {
        // The former file is removed first; if the print failed, the old text would otherwise be
        // read as the new result.
        QFile::remove(pdf);
        okno.QueVykazy().Refresh();
        EXPECT_TRUE(okno.QueVykazy().Locate(QStringLiteral("ID_UVYHL"), 9501, {}));
        dialog->Odpovedi = {static_cast<qint16>(tisice ? mrYes : mrNo)};
        VymazZpravy();
        tisk->trigger();
        // The question about thousands is the only one, because the statement was generated a
        // moment ago and the hour has not passed.
        EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Má se výkaz vytisknout v celých tisících?")});
        return test::PdfText(pdf);
    };
    // Row 1: 395-001 1590 gross with 395-002 -340 correction, 395-003 at the
    // start (100, positive); row 2: 395-003 at the end (-520), reversed.
    const QString vKorunach = vytiskni(false);
    for (const char* text : {"Zkušební rozvaha", "Za dílčí období Leden 2026 - Prosinec 2026", "Rozsah: Celá organizace",
                             "Částky v Kč", "Brutto", "Netto počátek", "Strana 1"})
        EXPECT_TRUE(vKorunach.contains(QString::fromUtf8(text))) << text << vKorunach.toStdString();
    // After the row number 1 come gross 1590, correction -340, net 1250 and the net start 800,
    // which is 1000 - 300 + 100. In the pattern " +" stands for one or more blanks, while the
    // single blank in "1 590" parts the thousands.
    EXPECT_TRUE(vKorunach.contains(QRegularExpression(QStringLiteral("Aktiva +1 +1 590,00 +-340,00 +1 250,00 +800,00"))))
        << vKorunach.toStdString();
    EXPECT_TRUE(vKorunach.contains(QRegularExpression(QStringLiteral("Pasiva +2 +520,00 +0,00 +520,00 +0,00"))))
        << vKorunach.toStdString();
    const QString vTisicich = vytiskni(true);
    EXPECT_TRUE(vTisicich.contains(QStringLiteral("Částky v celých tisících Kč")));
    // Each amount is rounded by itself: 1590 gives 2, -340 gives 0, 1250 gives 1 and 800 gives 1.
    // The printed net is thus not the printed gross less the correction.
    EXPECT_TRUE(vTisicich.contains(QRegularExpression(QStringLiteral("Aktiva +1 +2 +0 +1 +1\\b"))))
        << vTisicich.toStdString();

    // The ledger's book of the class 3 from the print menu: the dialog's
    // rules, then the accounts with their turnovers and the class's sum.
    okno.PgCtr()->setCurrentIndex(0);
    okno.DbTreeViewUcto()->setCurrentItem(trida);
    QAction* tiskKnihy = okno.findChild<QAction*>(QStringLiteral("ActTiskHlkni"));
    ASSERT_NE(tiskKnihy, nullptr);
    EXPECT_TRUE(tiskKnihy->isEnabled());
    QStringList pravidla;
    // Goes through the dialog while it is open and notes the state after each click, so the rules
    // are checked on real controls. The notes are compared as one list at the end, in the order of
    // the clicks.
    runner->OnZobrazeno = [&](QDialog& d) {
        auto* kniha = qobject_cast<TFormDialogTiskHlkni*>(&d);
        if (!kniha)
            return;
        pravidla << kniha->RB1Vybrane()->text() << (kniha->RB1Vybrane()->isChecked() ? "vybrane" : "vse");
        // The order by statement rows and the tax choice apply to analytic accounts only, so both
        // are switched off under synthetic ones.
        kniha->RB2Synt()->click();
        pravidla << (kniha->RBOrderByVykaz()->isEnabled() ? "radky" : "bez radku")
                 << (kniha->ChBoxDanUznatelne()->isEnabled() ? "danove" : "bez danovych");
        kniha->RB2Anal()->click();
        // Balance and off-balance accounts exclude each other: a click on one unchecks the other,
        // in both directions. Three levels are not offered for off-balance accounts, the same rule
        // that LzeTriUrovne keeps.
        kniha->KChBoxPodRozvahove()->click();
        pravidla << (kniha->KChBoxRozvahove()->isChecked() ? "rozvahove" : "bez rozvahovych")
                 << (kniha->RBSouctyTriUrovne()->isEnabled() ? "tri urovne" : "jen tridy");
        kniha->KChBoxRozvahove()->click();
        pravidla << (kniha->KChBoxPodRozvahove()->isChecked() ? "podrozvahove" : "bez podrozvahovych");
        // Accounts without balances are included, so the book's content does not depend on the
        // filter for non-zero amounts.
        kniha->RBVcetnePrazdnych()->click();
    };
    runner->Odpovez(mrOk);
    tiskKnihy->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(pravidla, (QStringList{QStringLiteral("Zvolenou třídu: ") + trida->text(0), "vybrane", "bez radku",
                                     "bez danovych", "bez rozvahovych", "jen tridy", "bez podrozvahovych"}));
    const QString kniha = test::PdfText(pdf);
    for (const char* text : {"Kniha analytických účtů", "Analytické účty pro Zvolenou třídu: ", "395-001", "395-003",
                             "Třída 3", "Strana 1"})
        EXPECT_TRUE(kniha.contains(QString::fromUtf8(text))) << text << kniha.toStdString();
    // The opening is 1000. The debit side is 200 + 100 + 300 + 40 = 640 over all centres, the
    // credit side 50, and the end 1000 + 640 - 50 = 1590.
    EXPECT_TRUE(kniha.contains(QRegularExpression(QStringLiteral("395-001 +Majetek +1 000,00 +640,00 +50,00 +1 590,00"))))
        << kniha.toStdString();
    // Both kinds: the synthetic account beside its analytic ones, the
    // class's sums as the analytic book's.
    runner->OnZobrazeno = [](QDialog& d) {
        if (auto* oba = qobject_cast<TFormDialogTiskHlkni*>(&d)) {
            oba->RB2Oba()->click();
            oba->RBVcetnePrazdnych()->click();
        }
    };
    runner->Odpovez(mrOk);
    tiskKnihy->trigger();
    runner->OnZobrazeno = nullptr;
    const QString obe = test::PdfText(pdf);
    const QRegularExpression sumaTridy(QStringLiteral("Třída 3 +([^\\n]*)"));
    EXPECT_TRUE(obe.contains(QStringLiteral("Kniha syntetických a analytických účtů"))) << obe.toStdString();
    // The synthetic account sums its three analytic ones: the opening is 1000 - 300 + 100 = 800,
    // debit 640, credit 50 + 40 + 620 = 710, and the end 730.
    EXPECT_TRUE(obe.contains(QRegularExpression(QStringLiteral("\\n *395 +Zkušební +800,00 +640,00 +710,00 +730,00"))))
        << obe.toStdString();
    // The book of both kinds has each amount twice, once in the synthetic and once in the analytic
    // line, so a plain sum would be double. Equal class sums show that one kind only is counted;
    // blanks are evened out because the columns differ in width.
    EXPECT_EQ(sumaTridy.match(obe).captured(1).simplified(), sumaTridy.match(kniha).captured(1).simplified());
    // Two empty captures would also be equal, so the sum must have been found at all.
    EXPECT_FALSE(sumaTridy.match(kniha).captured(1).isEmpty()) << kniha.toStdString();

    // The movements of the synthetic account 395: one call per analytic
    // account into one table, the first starting it afresh.
    Pg(QStringLiteral("INSERT INTO TUDENI (TEXT_UDENI, CISLO_OBJCT_UDENI, CASTKA_UDENI, DATUM_UCTO_UDENI, UCET_MD_UDENI, "
                      "STRED_MD_UDENI, UCET_DAL_UDENI, STRED_DAL_UDENI, IDI_DUCOB_UDENI) VALUES "
                      "('Nákup', 'FP-1', 200, '2026-01-15', '395-001', '', '395-003', '', 202601), "
                      "('Odpis', 'ID-7', 30, '2026-02-10', '395-002', '', '395-001', '', 202602)"));
    ASSERT_TRUE(okno.QueUctySynt().Locate(QStringLiteral("UCET_UROZS"), QStringLiteral("395"), {}));
    // Sends the focus event straight to the list, which works without a really active window. The
    // list entered last decides what the window's title and the prints refer to.
    const auto vstup = [](QWidget* seznam) {
        QFocusEvent udalost(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(seznam, &udalost);
    };
    vstup(okno.DBGridModulu());
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Knihy a výkazy, syntetický účet 395"));
    int radkuTabulky = -1;
    // The working table exists only while the print runs, so its rows are counted from inside the
    // preview. Its name carries the client's number, which has to be asked of the same session.
    prezentace.OnPreview = [&](TPrintPreviewJob& job) {
        radkuTabulky = Session().DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM KTMP_") +
                                           Session().DejSQLStr(QStringLiteral("SET :Result = _lumra_sys.client_number()")) +
                                           QStringLiteral("_POHYB)"));
        return job.PrintToPdf(pdf);
    };
    runner->OnZobrazeno = [&](QDialog& d) {
        if (auto* pohyby = qobject_cast<TFormDialogTiskPohyby*>(&d))
            pravidla = {pohyby->BoxTisknout()->RBTiskUcSynt()->text(),
                        pohyby->BoxTisknout()->RBTiskUcSynt()->isChecked() ? "synt" : "jiny"};
    };
    runner->Odpovez(mrOk);
    okno.findChild<QAction*>(QStringLiteral("ActTiskPohyby"))->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(pravidla, (QStringList{QStringLiteral("Zvolený synt.účet: 395 Zkušební"), "synt"}));
    // Three openings and the four sides of the two entries.
    EXPECT_EQ(radkuTabulky, 7);
    const QString pohyby = test::PdfText(pdf);
    for (const char* text : {"Pohyby na účtech", "Účet 395-001", "Účet 395-003", "FP-1", "Odpis", "Obraty účtu 395-002"})
        EXPECT_TRUE(pohyby.contains(QString::fromUtf8(text))) << text << pohyby.toStdString();
    // After the print no temporary table of this name is left, so the next print starts without
    // old rows.
    EXPECT_EQ(Hodnota("SELECT count(*)::text FROM pg_class WHERE relname = lower('KTMP_' || _lumra_sys.client_number() "
                      "|| '_POHYB') AND relpersistence = 't'"),
              QStringLiteral("0"));

    // The inventory of the class at the range's last part period, an
    // inventory account followed by the pairable documents on it.
    const QString doklad = Hodnota("SELECT min(o.ID_OBJCT)::text FROM TOBJCT o JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT "
                                   "JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT WHERE d.STRANA_PAROV_DOKLA = 'M' AND NOT "
                                   "p.VYROVNAN_PARDO AND coalesce(p.CASTKA_AKT_PARDO, 0) > 0");
    // The document is taken from the demonstration data, an unsettled one with an amount left.
    // Without one the rest would test nothing, so the test stops here.
    ASSERT_FALSE(doklad.isEmpty());
    // The document's former pairing account is kept for the restoring below. A missing one is kept
    // as the word NULL, which later goes into the command without quotes.
    const QString parovaciUcet = Hodnota("SELECT coalesce(UCET_PAROV_PARDO, 'NULL') FROM TPARDO WHERE ID_PARDO = $1::bigint",
                                         {doklad});
    Pg(QStringLiteral("UPDATE TUROZA SET INVENT_UROZA = true WHERE UCET_UROZA = '395-003';"
                      "UPDATE TPARDO SET UCET_PAROV_PARDO = '395-003' WHERE ID_PARDO = ") + doklad);
    // Entering the tree makes the class the subject again; the list of synthetic accounts was the
    // last one entered.
    vstup(okno.DbTreeViewUcto());
    // The counting handler has to go, since it reads the working table of the movements, which no
    // longer exists.
    prezentace.OnPreview = [&](TPrintPreviewJob& job) { return job.PrintToPdf(pdf); };
    runner->Odpovez(mrOk);
    okno.findChild<QAction*>(QStringLiteral("ActTiskInvUct"))->trigger();
    const QString inventura = test::PdfText(pdf);
    for (const char* text : {"Inventarizace účtů", "395-001", "Třída 3", "Zůstatek dokladu"})
        EXPECT_TRUE(inventura.contains(QString::fromUtf8(text))) << text << inventura.toStdString();
    const QString cisloDokladu = Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {doklad});
    // The pattern demands the document's number on the line right after the account 395-003, not
    // just somewhere in the print.
    EXPECT_TRUE(inventura.contains(QRegularExpression(QStringLiteral("395-003 +Úvěr[^\\n]*\\n +") +
                                                      QRegularExpression::escape(cisloDokladu))))
        << inventura.toStdString();
    // The document may appear once only, under the account it is paired on.
    EXPECT_EQ(inventura.count(cisloDokladu), 1) << inventura.toStdString();
    Pg(QStringLiteral("UPDATE TUROZA SET INVENT_UROZA = false WHERE UCET_UROZA = '395-003';"
                      "UPDATE TPARDO SET UCET_PAROV_PARDO = ") +
       (parovaciUcet == QLatin1String("NULL") ? parovaciUcet : QLatin1Char('\'') + parovaciUcet + QLatin1Char('\'')) +
       QStringLiteral(" WHERE ID_PARDO = ") + doklad);
    prezentace.OnPreview = nullptr;
    Pg(QStringLiteral("DELETE FROM TUDENI WHERE CISLO_OBJCT_UDENI IN ('FP-1', 'ID-7');"
                      "DELETE FROM TUDVYA WHERE UCET_UROZA_UDVYA LIKE '395-%'"));
    dialog->Odpovedi = {};

    // The tools: the recalculation for the administrator, the ledger's
    // consistency told only when it fails.
    QAction* prepocet = okno.findChild<QAction*>(QStringLiteral("ActPrepocetUctu"));
    QAction* konzistence = okno.findChild<QAction*>(QStringLiteral("KXItemKontrolaKonzistHlKni"));
    ASSERT_NE(prepocet, nullptr);
    ASSERT_NE(konzistence, nullptr);
    // The recalculation is offered to the user logged in here, DEMOSPRAVCE.
    EXPECT_TRUE(prepocet->isVisible());
    VymazZpravy();
    konzistence->trigger();
    // Agreement brings no message at all, so silence is the expected good result. The added
    // account 398-002 then has to be named.
    EXPECT_EQ(Zpravy(), QStringList());
    Pg(QStringLiteral("INSERT INTO THLKNI (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI) VALUES ('398-002', '', 202601)"));
    konzistence->trigger();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral(
                            "Hlavní kniha obsahuje účty, které nejsou v účtovém rozvrhu období 2026: 398-002")});
    Pg(QStringLiteral("DELETE FROM THLKNI WHERE UCET_HLKNI = '398-002'"));
}

// The print menu's plain reports, each printed from its item and read
// back; their queries and views come also to a branch whose top
// administrator (no administrator of the server) ran the step.
TEST_F(VykazyServerTest, ThePlainPrintsReadTheirRowsAlsoAfterTheTopAdministratorsUpgrade)
{
    // A series, costs and revenues of the centre S91, and a receivable in
    // euros at 25 revalued at 24 (its national amount left is 25 times what
    // is left, the difference its loss).
    const QString pohledavka = Hodnota(
        "SELECT min(o.ID_OBJCT)::text FROM TOBJCT o JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT JOIN TDOKLA d ON "
        "d.ID_DOKLA = o.ID_OBJCT WHERE d.STRANA_PAROV_DOKLA = 'M' AND NOT p.VYROVNAN_PARDO AND "
        "coalesce(p.CASTKA_AKT_PARDO, 0) > 0");
    ASSERT_FALSE(pohledavka.isEmpty());
    // Builds two ready lists of assignments, one for TDOKLA and one for TPARDO, joined by a bar.
    // The format sign %L quotes a text and writes a null as NULL, so both lists can be put back
    // into an UPDATE as they are.
    const QString puvodni = Hodnota("SELECT format('MENA_DOKLA = %L, KURS_DOKLA = %s, KURS_JEDN_DOKLA = %s', "
                                    "MENA_DOKLA, coalesce(KURS_DOKLA::text, 'NULL'), coalesce(KURS_JEDN_DOKLA::text, "
                                    "'NULL')) || '|' || format('CASTKA_A_NM_PARDO = %s, UCET_PAROV_PARDO = %L', coalesce("
                                    "p.CASTKA_A_NM_PARDO::text, 'NULL'), p.UCET_PAROV_PARDO) FROM TDOKLA d JOIN "
                                    "TPARDO p ON p.ID_PARDO = d.ID_DOKLA WHERE ID_DOKLA = $1::bigint",
                                    {pohledavka});
    // The rate dated ten years ahead is a trap: the print has to use the last rate valid today,
    // 24, and not the newest one in the table, 1. The turnovers give S91 a cost of 1000 and a
    // revenue of 2500 - 100 = 2400.
    Pg(QStringLiteral("INSERT INTO TCRADY (KOD_CRADY, UCOBD_CRADY, TRIDA_CRADY, NAZEV_CRADY, POSLEDNI_CRADY) "
                      "VALUES ('ZK9', 2026, 'OBDOFV', 'Zkušební řada', 41);"
                      "INSERT INTO THLKNI (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI, OBRAT_MD_HLKNI, OBRAT_DAL_HLKNI) VALUES "
                      "('598-901', 'S91', 202601, 1000, 0), ('698-901', 'S91', 202602, 0, 2500), "
                      "('698-901', 'S91', 202603, 100, 0);"
                      "INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS) VALUES ('311', 2026, 'Odběratelé') "
                      "ON CONFLICT DO NOTHING;"
                      "INSERT INTO TUROZA (UCET_UROZA, IDI_UCOBD_UROZA, UCET_UROZS_UROZA, NAZEV_UROZA) "
                      "VALUES ('311-901', 2026, '311', 'Zkušební odběratelé');"
                      "UPDATE TDOKLA SET MENA_DOKLA = 'EUR', KURS_DOKLA = 25, KURS_JEDN_DOKLA = 1 WHERE ID_DOKLA = ") +
       pohledavka + QStringLiteral(";UPDATE TPARDO SET CASTKA_A_NM_PARDO = CASTKA_AKT_PARDO * 25, UCET_PAROV_PARDO = '311-901' "
                      "WHERE ID_PARDO = ") +
       pohledavka + QStringLiteral(";INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY, JEDN_KURZY) "
                                   "VALUES ('EUR', current_date + 3650, 1, 1), ('EUR', current_date - 1, 24, 1)"));
    // Writes an amount the way the reports print it. The server forms "1,234.50", and translate
    // then turns the comma into a blank and the point into a comma: "1 234,50".
    const auto castka = [](const char* sql, const QString& id) {
        const QByteArray dotaz = "SELECT translate(to_char(" + QByteArray(sql) +
                                 ", 'FM999G999G990D00'), ',.', ' ,') FROM TPARDO WHERE ID_PARDO = $1::bigint";
        return Hodnota(dotaz.constData(), {id});
    };
    const QString cislo = Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {pohledavka});
    const QString zbyva = castka("CASTKA_AKT_PARDO", pohledavka);
    // The loss is the amount left times the change of the rate, 24 - 25 = -1, so it equals the
    // amount with its sign turned.
    const QString ztrata = castka("-CASTKA_AKT_PARDO", pohledavka);
    const QString zavazek = Hodnota(
        "SELECT min(o.CISLO_OBJCT) FROM TOBJCT o JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT JOIN TDOKLA d ON "
        "d.ID_DOKLA = o.ID_OBJCT WHERE d.STRANA_PAROV_DOKLA = 'D' AND NOT p.VYROVNAN_PARDO AND "
        "coalesce(p.CASTKA_AKT_PARDO, 0) > 0");
    // The series was last used at 41, so the print should show 42 as the next number. The server's
    // own function composes it, which keeps the number's format out of this test.
    const QString dalsiCislo = Hodnota("SELECT CISLO_Z_RADY('ZK9', 2026, 42)");

    // The steps after a top administrator's own upgrade: the queries and
    // views that step 18250 left out when he ran it are there, and those
    // of the VAT prints' step are made for him.
    Pg(QStringLiteral("DELETE FROM _lumra_sys.objects WHERE apl_uuid = (SELECT uuid FROM _lumra_sys.applications "
                      "WHERE schema_name = current_schema()) AND lower(obj_name) IN ('pk_uct_rozvrh', 'dk_uc_vykaz', "
                      "'pk_par_dokl_prijmy', 'pk_priznani_dph')"));
    const char* pocet = "SELECT count(*)::text FROM _lumra_sys.objects WHERE apl_uuid = (SELECT uuid FROM "
                        "_lumra_sys.applications WHERE schema_name = current_schema()) AND lower(obj_name) IN "
                        "('pk_uct_rozvrh', 'dk_uc_vykaz', 'pk_par_dokl_prijmy', 'pk_priznani_dph')";
    ASSERT_EQ(Hodnota(pocet), QStringLiteral("0"));
    // The fallback is true, so false is a real answer: this user may not change the application,
    // and the steps below have to work all the same.
    EXPECT_FALSE(Session().DejSQLBool(QStringLiteral("SET :Result = _lumra_sys.may_change_application(current_schema())"),
                                      true));
    // Both steps run twice. The second round finds the objects already there and must succeed too,
    // and the count of four afterwards shows that nothing was doubled.
    for (int i = 0; i < 2; ++i)
        for (const char* krok : {"18310", "18320"})
            EXPECT_TRUE(Session().DejSQLBool(QStringLiteral("SET :Result = Upgra_exec_one(%1)").arg(QLatin1String(krok)),
                                             false))
                << krok << ' '
                << Session().DejSQLStr(QStringLiteral("SET :Result = _lumra_sys.session_variable('excpt_message')"))
                       .toStdString();
    EXPECT_EQ(Hodnota(pocet), QStringLiteral("4"));

    RegistrujUcetnictvi();
    TFormKnihyVykazy okno;
    okno.Loaded();
    okno.OtevriData();
    okno.KComboUcObdobi()->SetObdobi(2026);
    Q_EMIT okno.KComboUcObdobi()->activated(okno.KComboUcObdobi()->currentIndex());
    // The menu's order, the submenus and the hints.
    QStringList polozky;
    // Walks the menu in its order and writes each visible item with the path of its submenus; a
    // separator is a dash. It is a std::function because it calls itself.
    const std::function<void(QMenu*, const QString&)> projdi = [&](QMenu* menu, const QString& cesta) {
        for (QAction* a : menu->actions())
            if (a->menu())
                projdi(a->menu(), cesta + a->text() + u'/');
            else if (a->isVisible() && !a->isSeparator())
                polozky << cesta + a->text();
            else if (a->isVisible())
                polozky << cesta + u'-';
    };
    // The menu is reached as the parent of one of its actions, so it need not be opened.
    QAction* rozvrh = okno.findChild<QAction*>(QStringLiteral("ActTiskUctRozvrh"));
    ASSERT_NE(rozvrh, nullptr);
    projdi(qobject_cast<QMenu*>(rozvrh->parent()), QString());
    // The items are compared as one text, so a moved, missing or additional item fails, and so
    // does a separator in the wrong place.
    EXPECT_EQ(polozky.join(u'|'),
              QStringLiteral("Účetní knihy (hlavní kniha, anal.účty, podrozvah.účty)|Inventarizace účtů|"
                             "Inventarizace majetku|Pohyby na účtech|Účtový rozvrh|"
                             "Přehled výsledků firmy po střediscích|Seznam číselných řad|Kniha pohledávek|"
                             "Kniha závazků|-|ZP dle pásem splatnosti/Souhrny|ZP dle pásem splatnosti/Závazky - rozpis|"
                             "ZP dle pásem splatnosti/Pohledávky - rozpis|Párovatelné doklady/Očekávané platby - příjmy|"
                             "Párovatelné doklady/Očekávané platby - výdeje|Párovatelné doklady/-|"
                             "Párovatelné doklady/Vše - členění dle druhu účtu|Párovatelné doklady/-|"
                             "Párovatelné doklady/Přehled kurz. rozdílů dokladů v cizí měně"));
    EXPECT_EQ(rozvrh->toolTip(), QStringLiteral("Tisk účtového rozvrhu ve zvoleném účetním období"));

    QTemporaryDir slozka;
    const QString pdf = slozka.filePath(QStringLiteral("tisk.pdf"));
    TPresentation::Current().OnPreview = [&](TPrintPreviewJob& job) { return job.PrintToPdf(pdf); };
    const auto r = [](const QString& vzor) { return QRegularExpression(vzor); };
    // All patterns of a case have to be found in the text of its print, in any order.
    struct TPripad {
        const char* akce;
        std::vector<QRegularExpression> texty;
    };
    // The expected numbers come from the rows prepared above: S91 earns 2400 - 1000 = 1400, the
    // series shows 41 and its next number, and the receivable in euros shows its amount, the rates
    // 25 and 24 and the loss at the end of the line. Document numbers are escaped, as they may
    // hold characters with a meaning in a pattern.
    const TPripad pripady[] = {
        {"ActTiskUctRozvrh",
         {r("Účtový rozvrh\\nÚčetní období 2026\\n"), r("395 +Zkušební +účet rozvahový"), r("395-002 +Oprávky +korekce"), r("Strana 1")}},
        {"ActTiskCisRady", {r("Seznam číselných řad"), r("ZK9 +Zkušební řada +41 +" + QRegularExpression::escape(dalsiCislo))}},
        {"ActTiskPrehledVysledkuFirmy",
         {r("Přehled výsledků firmy po střediscích"), r("S91 +Dílna +1 000,00 +2 400,00 +1 400,00")}},
        {"ActTiskParDoklPrijmy",
         {r("Očekávané platby - příjmy"), r(QRegularExpression::escape(cislo) + ".* " + zbyva + " +EUR"), r("Celkem")}},
        {"ActTiskParDoklVydeje", {r("Očekávané platby - výdeje"), r(QRegularExpression::escape(zavazek))}},
        {"ActTiskParDokl", {r("členění dle druhu účtu"), r("Účet 311-901 Zkušební odběratelé"), r("Celkem účet"),
                            r("Doklady bez párovacího účtu"),
                            r(QRegularExpression::escape(cislo) + ".*pohledávka")}},
        {"ActTiskKurzRozdiluDokl",
         {r("Přehled kurzových rozdílů"), r("Měna EUR"),
          r(QRegularExpression::escape(cislo) + ".* " + zbyva + " +25,000 +24,000 .* " + ztrata + "\\n")}},
        {"ActTiskPohledavky", {r("Kniha pohledávek"), r(QRegularExpression::escape(cislo))}},
        {"ActTiskRozpisZav", {r("Závazky dle pásem splatnosti - rozpis|Závazky - rozpis")}},
        {"ActTiskInvMaj", {r("Inventarizace majetku")}},
    };
    for (const TPripad& p : pripady) {
        // Every case writes to the same file. Removing it first keeps the text of the former
        // report from answering for a print that did not happen.
        QFile::remove(pdf);
        VymazZpravy();
        QAction* a = okno.findChild<QAction*>(QLatin1String(p.akce));
        ASSERT_NE(a, nullptr) << p.akce;
        a->trigger();
        const QString text = test::PdfText(pdf);
        // A failure shows the pattern, the whole printed text and the messages, since a print that
        // was stopped usually explains itself there.
        for (const QRegularExpression& vzor : p.texty)
            EXPECT_TRUE(text.contains(vzor)) << p.akce << ": " << vzor.pattern().toStdString() << "\n"
                                             << text.toStdString() << Zpravy().join(u'\n').toStdString();
    }
    // The handler refers to the local path of the PDF and must not outlive this test.
    TPresentation::Current().OnPreview = nullptr;
    // The first part restores the document's currency and rates, the second the amount in national
    // currency and the pairing account. The bar must keep this order with the query that built it.
    const QStringList zpet = puvodni.split(u'|');
    Pg(QStringLiteral("DELETE FROM TCRADY WHERE KOD_CRADY = 'ZK9';"
                      "DELETE FROM TUROZA WHERE UCET_UROZA = '311-901';"
                      "DELETE FROM THLKNI WHERE UCET_HLKNI IN ('598-901', '698-901');"
                      "DELETE FROM TKURZY WHERE MENA_KURZY = 'EUR' AND DAT_KURZY IN (current_date + 3650, current_date - 1);"
                      "UPDATE TDOKLA SET ") + zpet.value(0) + QStringLiteral(" WHERE ID_DOKLA = ") + pohledavka +
       QStringLiteral(";UPDATE TPARDO SET ") + zpet.value(1) + QStringLiteral(" WHERE ID_PARDO = ") +
       pohledavka);
}

} // namespace
