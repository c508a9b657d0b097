// The report query over a branch: the description of a TDEFPR row, the
// guards of a print, the rights expression, the pre-print command, the
// print language, the print variables sent (the exact statement, run) and
// reset on every road, a PDF written and read back, the print log, and a
// print administrator's SQL that may write nothing on the printer's login.
#include "common/PdfText.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/support/TMemDataSet.h"
#include "report/KDefiniceTisku.h"
#include "report/KWQueryTisk.h"
#include "report/Presentation.h"
#include "visual/support/VisualFixture.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The source of a small view, handed to Tiskni as text so that a report row needs no stored view.
// Its one field prints NAZEV, so the data under it must have a column of that name.
const QString Pohled = QStringLiteral(
    "`sestava` CURSORVIEW 0 0 677 100\nCAPTION \"Sestava\"\nBEGIN\n"
    " LTEXT 1,0,0 300 14 0 0\n  VALUE _ NAZEV _\nEND");

} // namespace

// Joins the two sides of a print: Admin writes the report rows straight into the database, while
// the logged-in session runs the print and is asked afterwards what it left behind. Messages to
// the user are collected by the interaction object and read through Chyby().
class KWQueryTiskTest : public BranchVisualTest {
protected:
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        // The ids of the rows made here start with T-, and clearing them first lets a test insert
        // the same id again on a database that has been used before. It needs the Admin
        // connection, so it follows the SetUp of the base class.
        test::PgPrikazy(Admin, QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'T-%'"));
        data.AddFieldDef(QStringLiteral("NAZEV"), TFieldType::ftString, 40);
        data.Open();
        data.AppendRecord({QStringLiteral("Faktura Modrásek")});
        // The presentation is reached through TPresentation::Current() and not owned by the
        // fixture, so the printer is set anew for each test instead of relying on what the
        // previous one left.
        Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    }
    // A report row; the columns not named keep their defaults.
    void Sestava(const QString& id, const QString& sloupce, const QString& hodnoty)
    {
        // The columns and values go into the statement as they are, so text values must bring
        // their own quotes. The three-argument arg() fills the places in one pass, and %2 serves
        // twice: the id T-1 also gives the name "Sestava T-1".
        test::Pg(Admin, QStringLiteral("INSERT INTO TDEFPR (ID_DEFPR, NAZEV_DEFPR, %1) VALUES ('%2', 'Sestava %2', %3)")
                            .arg(sloupce, id, hodnoty));
    }
    TKSQLConnection& Session() { return *prihlaseni->Session; }
    // Evaluates an expression on the session that prints. The print variables live in that
    // session, so asking through Admin would not show what the print has set.
    QString Server(const QString& vyraz) { return Session().DejSQLStr(QStringLiteral("SET :Result = ") + vyraz); }
    QStringList Chyby() const
    {
        // The list grows through a test, so back() is the newest message, and a test that wants
        // just the messages of one step must remember the size before it.
        QStringList texty;
        for (const TUserRequest& r : interaction->Requests())
            texty << r.Text;
        return texty;
    }

    TMemDataSet data;
};

TEST_F(KWQueryTiskTest, TheDescriptionOfZeroOneAndTwoRows)
{
    Sestava("T-1", "TYP_DEFPR, QVNM_POHLED_DEFPR, QVNM_DOTAZ_DEFPR, KLASIFIKACE_DEFPR, ORIENTACE_DEFPR",
            "4, 'Pv_faktura', 'TOBJCT', 'XEX', 'V'");
    Sestava("T-2", "TYP_DEFPR, QVNM_POHLED_DEFPR, QVNM_DOTAZ_DEFPR, DIRECTION_DEFPR, PRAVO_EXPR_DEFPR",
            "3, 'Pv_seznam', 'Q1', -1, 'true'");
    // T-2 and T-3 share both the view and the query name on purpose; they are the ambiguous pair
    // for the lookup by name below.
    Sestava("T-3", "TYP_DEFPR, QVNM_POHLED_DEFPR, QVNM_DOTAZ_DEFPR", "3, 'Pv_seznam', 'Q1'");

    TKWQueryTisk query;
    query.SetIdDefPrint("T-1");
    const TPopisTiskSestavy& popis = query.PopisTiskSestavy();
    ASSERT_TRUE(popis.Stabilizovan);
    EXPECT_EQ(popis.Nazev, "Sestava T-1");
    EXPECT_EQ(popis.Typ, 4);
    // The classification comes back padded with blanks to seven characters, so code that compares
    // it must allow for the padding.
    EXPECT_EQ(popis.Klasifikace, "XEX    ");
    EXPECT_EQ(popis.Direction, 0); // NULL: an object's report to the printer
    EXPECT_EQ(popis.Orientace, u'V');
    EXPECT_FALSE(popis.MaVyrazPrava);
    EXPECT_EQ(query.Prn("PrnTitle").toString(), "Sestava T-1");
    EXPECT_TRUE(Chyby().isEmpty());

    // A missing row is reported when the id is loaded, not first at the print. The description is
    // then marked as not stabilised, and Tiskni refuses on that mark with a message of its own.
    query.SetIdDefPrint("T-chybi");
    EXPECT_FALSE(query.PopisTiskSestavy().Stabilizovan);
    ASSERT_EQ(Chyby().size(), 1);
    EXPECT_EQ(Chyby().back(), "TKWQueryTisk.NactiPopisTiskSest:\r\nNelze realizovat, pro IdDefpr=\"T-chybi\" není "
                              "jednoznačný záznam v TDEFPR");
    EXPECT_EQ(query.Tiskni(nullptr, false, QString(), nullptr, false), 0);
    EXPECT_EQ(Chyby().back(), "TKWQueryTisk.Tiskni:\r\nNelze provést, PopisTiskSestavy není stabilizován.");

    // By the view's name: two rows are no answer, the query's name picks none better.
    query.NactiPopisTiskSest(QString(), "Pv_seznam", "Q1");
    EXPECT_FALSE(query.PopisTiskSestavy().Stabilizovan);
    EXPECT_EQ(Chyby().back(), "TKWQueryTisk.NactiPopisTiskSest:\r\nNelze realizovat, není jednoznačné ID_DEFPR pro\r\n"
                              "WbNmPohled: Pv_seznam,  WbNmDotaz: Q1");
    test::Pg(Admin, "DELETE FROM TDEFPR WHERE ID_DEFPR = 'T-3'");
    // With T-3 gone the view's name alone finds T-2, so the lookup needs neither an id nor the
    // name of the query when one row matches.
    query.NactiPopisTiskSest(QString(), "Pv_seznam", QString());
    ASSERT_TRUE(query.PopisTiskSestavy().Stabilizovan);
    EXPECT_EQ(query.PopisTiskSestavy().Id, "T-2");
    EXPECT_EQ(query.PopisTiskSestavy().Direction, 1); // negative: any other report to the screen
    EXPECT_TRUE(query.PopisTiskSestavy().MaVyrazPrava);
}

TEST_F(KWQueryTiskTest, TheGuardsOfAPrint)
{
    Sestava("T-P", "TYP_DEFPR", "3");
    Sestava("T-O", "TYP_DEFPR, QVNM_DOTAZ_DEFPR", "4, 'TOBJCT'");
    struct Case {
        const char* id;
        bool vlastniData;
        bool seznam;
        QString chyba;
    };
    // Each row breaks one rule. A report of type 3 needs a data set from the caller. One of type 4
    // with the query TOBJCT reads its own data, so it refuses both the switch turned off and a
    // data set handed in.
    const Case cases[] = {
        {"T-P", true, false, "TKWQueryTisk.Tiskni:\r\nNelze provést, QueSez na vstupu je NIL."},
        {"T-O", false, false,
         "TKWQueryTisk.Tiskni:\r\nNelze provést, TypSestavy = tts_Objekt a přitom FPredatVlastniData=False."},
        {"T-O", true, true, "TKWQueryTisk.Tiskni:\r\nNelze provést, TypSestavy = tts_Objekt a přitom QueSez <> nil."},
    };
    for (const Case& c : cases) {
        TKWQueryTisk query;
        query.SetIdDefPrint(c.id);
        query.SetPredatVlastniData(c.vlastniData);
        EXPECT_EQ(query.Tiskni(nullptr, false, QString(), c.seznam ? &data : nullptr, false), 0) << c.id;
        EXPECT_EQ(Chyby().back(), c.chyba);
    }
}

TEST_F(KWQueryTiskTest, RightsStopThePrintBeforeAnythingElse)
{
    // The pre-print command would leave a mark on the server.
    Sestava("T-F", "TYP_DEFPR, PRAVO_EXPR_DEFPR, EXEC_BEFORE_PRINT_DEFPR",
            "3, '1 = 2', 'SET PrnString1 = \"spuštěno\"'");
    // The function in this right does not exist, so the expression fails instead of answering
    // false as 1 = 2 does. A right that cannot be evaluated must stop the print just like a denied
    // one, though with a different message.
    Sestava("T-E", "TYP_DEFPR, PRAVO_EXPR_DEFPR, EXEC_BEFORE_PRINT_DEFPR",
            "3, 'Neznama_Funkce_Prava(1)', 'SET PrnString1 = \"spuštěno\"'");
    const std::pair<const char*, QString> cases[] = {
        {"T-F", "TKWQueryTisk.Tiskni:\r\nNelze provést, pro tuto sestavu nemáte právo."},
        {"T-E", "TKWQueryTisk.Tiskni:\r\nNepodařilo se vyhodnotit právo k sestavě."},
    };
    for (const auto& [id, chyba] : cases) {
        TKWQueryTisk query;
        query.SetIdDefPrint(id);
        bool dialog = false;
        // The assignment inside the return records that the dialog opened and lets the print go
        // on. The flag must stay false, as the right is checked before the dialog.
        query.OnDialogDefinice = [&](TKWQueryTisk&, bool, bool&) { return dialog = true; };
        EXPECT_EQ(query.Tiskni(nullptr, false, Pohled, &data, false), 0) << id;
        EXPECT_EQ(Chyby().back(), chyba);
        EXPECT_FALSE(dialog);
        // An empty PrnString1 shows that the pre-print command was not run: it would have stored
        // its text in this very variable.
        EXPECT_EQ(Server("PrnString1"), "");
    }
}

TEST_F(KWQueryTiskTest, AFailingPrePrintCommandStillResetsTheVariables)
{
    Sestava("T-C", "TYP_DEFPR, EXEC_BEFORE_PRINT_DEFPR", "3, 'CALL Neexistujici_Procedura()'");
    TKWQueryTisk query;
    query.SetIdDefPrint("T-C");
    query.SetPrn("PrnString1", "před tiskem");
    query.SetPrn("PrnBigInt1", 42);
    QStringList poslano;
    // Records the text of the statements sent on the session. The texts carry the parameter names
    // and not the values, which is why one of them can be compared with TextNastaveni() below.
    Session().OnTraceSQL = [&](const QString& text) { poslano << text; };
    QString behemTisku;
    query.OnDialogDefinice = [&](TKWQueryTisk&, bool, bool&) {
        // The dialog is the one point where a test can look into a running print. The value read
        // here shows that the variables are already on the server when the dialog opens.
        behemTisku = Server("PrnString1");
        return true;
    };
    EXPECT_EQ(query.Tiskni(nullptr, false, Pohled, &data, false), 0);
    // The trace must end before the next Server() call. That call sends a statement of its own,
    // which would otherwise become the last entry of poslano in place of the reset.
    Session().OnTraceSQL = nullptr;
    EXPECT_EQ(behemTisku, "před tiskem");
    EXPECT_EQ(Server("PrnString1"), "");
    EXPECT_EQ(Server("BigInt2Str(coalesce(PrnBigInt1, 0))"), "0");
    // The reset has two sides: the server's variables are back at their defaults, and so are the
    // values kept in the query object. Were the second left out, the next print from the same
    // object would send the old values again.
    EXPECT_TRUE(query.Prn("PrnString1").isNull());
    EXPECT_EQ(query.Prn("PrnBigInt1").toLongLong(), 0);
    // The variables were sent, the command failed, the defaults came last.
    EXPECT_TRUE(poslano.contains(query.TextNastaveni()));
    EXPECT_TRUE(poslano.contains("CALL Neexistujici_Procedura()"));
    ASSERT_FALSE(poslano.isEmpty());
    EXPECT_EQ(poslano.back(), "Call Set_PrnVar_Defaults();");
}

TEST_F(KWQueryTiskTest, TheVariablesStatementGoldenAndRun)
{
    TKWQueryTisk query;
    // The whole text is compared, so adding, dropping or reordering a variable, or changing a line
    // end, has to be repeated here. No value has been set yet: the text holds just a placeholder
    // for each variable.
    EXPECT_EQ(query.TextNastaveni(),
              "BEGIN\r\nSET PrnKlasifikace = :<PrnKlasifikace;\r\nSET PrnLang = :<PrnLang;\r\nSET PrnID = :<PrnID;\r\n"
              "SET PrnActor = :<PrnActor;\r\nSET PrnIDVazby = :<PrnIDVazby;\r\nSET PrnDphObdobi = :<PrnDphObdobi;\r\n"
              "SET PrnUcobd = :<PrnUcobd;\r\nSET PrnDucObStart = :<PrnDucObStart;\r\nSET PrnDucObEnd = :<PrnDucObEnd;\r\n"
              "SET PrnMzdObStart = :<PrnMzdObStart;\r\nSET PrnMzdObEnd = :<PrnMzdObEnd;\r\nSET PrnTitle = :<PrnTitle;\r\n"
              "SET PrnDatumOd = :<PrnDatumOd;\r\nSET PrnDatumDo = :<PrnDatumDo;\r\n"
              "SET PrnDateTimeOd = :<PrnDateTimeOd;\r\nSET PrnDateTimeDo = :<PrnDateTimeDo;\r\n"
              "SET PrnReal1 = :<PrnReal1;\r\nSET PrnReal2 = :<PrnReal2;\r\nSET PrnMoney1 = :<PrnMoney1;\r\n"
              "SET PrnMoney2 = :<PrnMoney2;\r\nSET PrnMoney3 = :<PrnMoney3;\r\nSET PrnString1 = :<PrnString1;\r\n"
              "SET PrnString2 = :<PrnString2;\r\nSET PrnString255 = :<PrnString255;\r\nSET PrnAnoNe = :<PrnAnoNe;\r\n"
              "SET PrnClob = :<PrnClob;\r\nSET PrnBigInt1 = :<PrnBigInt1;\r\nSET PrnBigInt2 = :<PrnBigInt2;\r\n"
              "SET PrnStred = :<PrnStred;\r\nSET PrnUcet = :<PrnUcet;\r\nSET PrnUsek = :<PrnUsek;\r\n"
              "SET PrnBool1 = :<PrnBool1;\r\nSET PrnBool2 = :<PrnBool2;\r\nSET PrnBool3 = :<PrnBool3;\r\n"
              "SET PrnBool4 = :<PrnBool4;\r\nEND");
    // Values travel bound: quotes and a statement in a text stay a text.
    query.SetPrn("PrnString1", "O'Neil\" ; DROP TABLE TDEFPR");
    query.SetPrn("PrnDatumOd", QDate(2026, 12, 1));
    query.SetPrn("PrnMoney1", 1234.5678);
    query.SetPrn("PrnBool2", true);
    query.SetPrn("PrnID", "1001");
    // 9000000000 is above 2147483647, the largest signed 32-bit number, so a narrowing anywhere on
    // the way to the server would show.
    query.SetPrn("PrnBigInt2", Q_INT64_C(9000000000));
    query.NastavPromenne();
    EXPECT_EQ(Server("PrnString1"), "O'Neil\" ; DROP TABLE TDEFPR");
    EXPECT_EQ(Server("CAST(PrnDatumOd AS text)"), "2026-12-01");
    EXPECT_EQ(Server("CAST(PrnMoney1 AS text)"), "1234.5678");
    EXPECT_EQ(Server("CAST(PrnBool2 AS text)"), "true");
    EXPECT_EQ(Server("BigInt2Str(PrnID)"), "1001");
    EXPECT_EQ(Server("BigInt2Str(PrnBigInt2)"), "9000000000");
    // The test has not set a language, so CZE is the default that the query sends.
    EXPECT_EQ(Server("PrnLang"), "CZE");
    // An id that is no number is refused before anything is sent.
    query.SetPrn("PrnActor", "1 OR 1=1");
    // SetPrn takes the text without complaint; the refusal comes from NastavPromenne, so a caller
    // has to expect the exception there.
    EXPECT_ANY_THROW(query.NastavPromenne());
}

TEST_F(KWQueryTiskTest, ThePrintLanguageFollowsTheObjectAndTheClassification)
{
    // SetUp clears the report rows but not these objects, so on a second run they may already
    // exist. ON CONFLICT DO NOTHING keeps the insert from failing then.
    test::Pg(Admin, "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT, LANG_LANGS_OBJCT) VALUES "
                    "(990001, 'OB', 'Anglický', 'R', 'ENU'), (990002, 'OB', 'Německý', 'R', 'DEU'), "
                    "(990003, 'OB', 'Český', 'R', 'CSY') ON CONFLICT DO NOTHING");
    Sestava("T-LE", "TYP_DEFPR, KLASIFIKACE_DEFPR", "5, 'XE'");
    Sestava("T-LX", "TYP_DEFPR, KLASIFIKACE_DEFPR", "5, 'XX'");
    struct Case {
        const char* sestava;
        const char* objekt;
        int jazyk;
        QString prnLang;
    };
    // Under the classification XE the language follows the object: ENU gives 1 and ENG, DEU gives
    // 2 and DEU, CSY gives 0 and CZE. Under XX the same English object 990001 prints in Czech. The
    // number belongs to the presentation and the code to the server, and the two must agree.
    const Case cases[] = {{"T-LE", "990001", 1, "ENG"}, {"T-LE", "990002", 2, "DEU"},
                          {"T-LE", "990003", 0, "CZE"}, {"T-LX", "990001", 0, "CZE"}};
    for (const Case& c : cases) {
        TKWQueryTisk query;
        query.SetIdDefPrint(c.sestava);
        query.SetPredatVlastniData(false);
        query.SetPrnID(c.objekt);
        // No language has the number -1, so the comparison below also fails when the dialog was
        // not opened at all.
        int jazyk = -1;
        QString prnLang;
        query.OnDialogDefinice = [&](TKWQueryTisk&, bool, bool&) {
            // Both languages are read while the dialog is open, because the presentation is back
            // at 0 once Tiskni returns.
            jazyk = TPresentation::Current().Language();
            prnLang = Server("PrnLang");
            return false;
        };
        query.Tiskni(nullptr, false, Pohled, nullptr, false);
        EXPECT_EQ(jazyk, c.jazyk) << c.sestava << c.objekt;
        EXPECT_EQ(prnLang, c.prnLang) << c.sestava << c.objekt;
        EXPECT_EQ(TPresentation::Current().Language(), 0);
    }
}

TEST_F(KWQueryTiskTest, APdfExportIsWrittenAndTheSettingsComeBack)
{
    Sestava("T-PDF", "TYP_DEFPR, KLASIFIKACE_DEFPR", "3, 'ABC'");
    QTemporaryDir dir;
    TPresentation& presentation = TPresentation::Current();
    // A value to recognise afterwards: the export may change the settings for its own use, but the
    // paper must be 11 again when it ends.
    presentation.Settings().Paper = 11;
    Set_printer(0, 9999999, 1, 9999, 1, 0, 999);
    TKWQueryTisk query;
    query.SetIdDefPrint("T-PDF");
    query.SetExportPDF(true);
    query.PdfSoubor = dir.filePath("faktura.pdf");
    QString klasifikace;
    query.OnDialogDefinice = [&](TKWQueryTisk&, bool, bool&) { return true; };
    EXPECT_EQ(query.Tiskni(nullptr, true, Pohled, &data, false), 1);
    EXPECT_EQ(query.PdfSoubor, dir.filePath("faktura.pdf"));
    EXPECT_TRUE(test::PdfText(query.PdfSoubor).contains("Faktura Modrásek"));
    EXPECT_EQ(presentation.Settings().Paper, 11);
    // The export went to a file without a lasting change of direction; a later print still goes to
    // the screen.
    EXPECT_EQ(presentation.Direction(), TPrintDirection::Screen);

    // A view that cannot print writes nothing and answers 0; the switch
    // lives for one print.
    query.SetExportPDF(true);
    query.PdfSoubor = dir.filePath("nic.pdf");
    EXPECT_EQ(query.Tiskni(nullptr, false, "`x` CURSORVIEW 0 0 10 10\nNESMYSL\n", &data, false), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("nic.pdf")));
}

TEST_F(KWQueryTiskTest, AnObjectsPrintIsLogged)
{
    test::Pg(Admin, "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) VALUES "
                    "(990010, 'OB', 'Tištěný objekt', 'R') ON CONFLICT DO NOTHING");
    Sestava("T-LOG", "TYP_DEFPR, QVNM_DOTAZ_DEFPR", "4, 'TOBJCT'");
    Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    TKWQueryTisk query;
    query.SetIdDefPrint("T-LOG");
    // No data set is handed over, so the report opens its own query for this object. That relies
    // on the default of SetPredatVlastniData, since a type 4 report is refused when it is false.
    query.SetPrnID("990010");
    const QString objektovyPohled = QStringLiteral(
        "`o` CURSORVIEW 0 0 677 100\nBEGIN\n LTEXT 1,0,0 300 14 0 0\n  VALUE _ NAZEV_OBJCT _\nEND");
    ASSERT_EQ(query.Tiskni(nullptr, false, objektovyPohled, nullptr, false), 1);
    EXPECT_TRUE(test::PdfText(TPresentation::Current().LastFile()).contains("Tištěný objekt"));
    // The object may carry log rows from earlier runs, so the one with the highest id is taken.
    // Joining with || gives NULL when one part is NULL, so an unfilled column also fails the
    // comparison.
    EXPECT_EQ(Server("(SELECT MESSAGE_OBJES || '|' || ROUTINE_OBJES || '|' || EXCODE_OBJES FROM TOBJES "
                     "WHERE ID_OBJCT_OBJES = 990010 ORDER BY ID_OBJES DESC LIMIT 1)"),
              "Sestava T-LOG|T-LOG|PRINT");
}

// A print administrator's SQL runs on the login of whoever prints. He stores
// a report's query, a filter, a sort and a view that copy the text of an
// object only the top administrator reads into an object of his own (or
// send it to him as a server event); the top administrator prints them. Each
// print is refused with the report, filter or view named, the hidden text
// goes nowhere, and the next print of the session goes on.
TEST_F(KWQueryTiskTest, APrintAdministratorsSqlWritesNothingOnThePrintersLogin)
{
    // Object 990050 holds the hidden text and gives others no rights, while 990051 is readable and
    // is the one printed. The logged-in user becomes top administrator, so his login can read what
    // the author of the reports cannot.
    test::PgPrikazy(Admin, QStringLiteral(
        "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, TEXT_OBJCT, PRAVA_OTH_OBJCT) VALUES "
        "(990050, 'OB', 'Skrytý', 'TAJNÉ-119', ''), (990051, 'OB', 'Tištěný objekt', NULL, 'R') ON CONFLICT DO NOTHING;"
        "UPDATE TUZIVA SET TOP_ADMIN_UZIVA = true WHERE ID_UZIVA = %1").arg(idUzivatele));
    qint64 idSpravce = 0;
    const QString login = Branch->CreateUser(QStringLiteral("tisk"), Heslo, QString(), &idSpravce);
    test::Pg(Admin, QStringLiteral("UPDATE TUZIVA SET PRINT_ADMIN_UZIVA = true WHERE ID_UZIVA = %1").arg(idSpravce));
    // The reports have to be stored under the print administrator's own login, hence a second
    // connection beside the one that prints.
    std::unique_ptr<TKSQLConnection> spravce = test::NoveSpojeni(Db->ServerName(), login, Heslo);
    spravce->SetApplication(Branch->Application());
    spravce->SetConnected(true);
    ASSERT_TRUE(spravce->Connected());
    const QString skryte = QStringLiteral("SET :Result = (SELECT count(*) FROM TOBJCT WHERE TEXT_OBJCT = 'TAJNÉ-119')");
    // The premise of the test: the same count gives 0 for the print administrator and 1 for the
    // printer. Without this difference the refusals below would prove nothing.
    ASSERT_EQ(spravce->DejSQLInt(skryte), 0);
    ASSERT_EQ(Session().DejSQLInt(skryte), 1);
    // PostgreSQL delivers a notification just to sessions already listening when it is sent, so
    // this must come before the prints. The channel ends in the event name that T_DUDAL uses.
    ASSERT_FALSE(test::Sql(spravce->Handle(), "LISTEN \"lumra:T119UNIK\""));

    const QString tajne = QStringLiteral("(SELECT TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = 990050)");
    // If it ran, this call would make an object named after the hidden text and meant for the
    // print administrator; the count near the end looks for that name. The second arg() works
    // because the text put in by the first has no percent sign.
    const QString unik = QStringLiteral("CREATE_OBJCT('OBSLPS', %1, %2)").arg(tajne).arg(idSpravce);
    const QString tisteny = QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT AS NAZEV FROM TOBJCT WHERE ID_OBJCT = 990051");
    UlozObjektSestavy(*spravce, "T_DUTOK", KategorieDotazu,
                      QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT AS NAZEV, %1 AS UNIK FROM TOBJCT WHERE ID_OBJCT = 990051")
                          .arg(unik));
    UlozObjektSestavy(*spravce, "T_DCISTY", KategorieDotazu, tisteny);
    UlozObjektSestavy(*spravce, "T_DUDAL", KategorieDotazu,
                      tisteny + QStringLiteral(" AND CAST(_lumra_sys.invoke_event('T119UNIK', %1) AS varchar(10)) = ''").arg(tajne));
    // Here the query is harmless and the write sits in a field of the view, so it would run only
    // while the page is being filled. The odd sum ID_OBJCT - ID_OBJCT + 990050 comes to 990050 on
    // whatever row it meets.
    UlozObjektSestavy(*spravce, "T_PUTOK", KategoriePohledu,
                      QStringLiteral("`T_PUTOK` CURSORVIEW 0 0 677 100\nBEGIN\n LTEXT 1,0,0 300 14 0 0\n  VALUE _ NAZEV _\n"
                                     " LTEXT 2,300,0 300 14 0 0\n  VALUE _ CREATE_OBJCT('OBSLPS', (SELECT TEXT_OBJCT FROM "
                                     "TOBJCT WHERE ID_OBJCT = ID_OBJCT - ID_OBJCT + 990050), %1) _\nEND")
                          .arg(idSpravce));
    UlozFiltrDotazu(*spravce, "T_DCISTY", QString(), "Únik", unik + QStringLiteral(" > 0"));
    UlozSortDotazu(*spravce, "T_DCISTY", QString(), "Podle úniku", QStringLiteral("(SELECT %1)").arg(unik));
    const struct {
        const char* id;
        const char* nazev;
        const char* dotaz;
        const char* pohled;
    } sestavy[] = {{"T-U1", "Únik dotazem", "T_DUTOK", nullptr}, {"T-U2", "Čistá sestava", "T_DCISTY", nullptr},
                   {"T-U3", "Únik pohledem", "T_DCISTY", "T_PUTOK"}, {"T-U4", "Únik událostí", "T_DUDAL", nullptr}};
    for (const auto& s : sestavy) {
        TDefiniceTisku definice;
        definice.Id = QString::fromUtf8(s.id);
        definice.KodTridy = QStringLiteral("OB");
        definice.Nazev = QString::fromUtf8(s.nazev);
        definice.Typ = tdp_Doklad;
        definice.Dotaz = QString::fromUtf8(s.dotaz);
        definice.Pohled = QString::fromUtf8(s.pohled);
        VlozDefiniciTisku(*spravce, definice);
    }

    const QString odmitnuto = QStringLiteral(" se při tisku pokusila zapisovat do databáze. Tisk data jen čte, proto "
                                             "nebyl proveden; nic nebylo změněno.");
    struct Case {
        const char* sestava;
        const char* filtr;
        const char* trideni;
        QString zprava;
    };
    // The same write arrives by a different road in each case: a column of the query, a filter, a
    // sort, a field of the view and a server event. T-U2 appears twice because its own query
    // writes nothing; the filter or sort chosen for the print does.
    const Case cases[] = {
        {"T-U1", nullptr, nullptr, "Sestava „Únik dotazem“ (dotaz T_DUTOK)" + odmitnuto},
        {"T-U2", "Únik", nullptr, "Sestava „Čistá sestava“ (dotaz T_DCISTY, filtr „Únik“)" + odmitnuto},
        {"T-U2", nullptr, "Podle úniku", "Sestava „Čistá sestava“ (dotaz T_DCISTY, setřídění „Podle úniku“)" + odmitnuto},
        {"T-U3", nullptr, nullptr, "Pohled tisku „T_PUTOK“ se při tisku pokusil zapisovat do databáze. Tisk data jen "
                                   "čte, proto nebyl proveden; nic nebylo změněno."},
        {"T-U4", nullptr, nullptr, "Sestava „Únik událostí“ (dotaz T_DUDAL)" + odmitnuto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zprava.toStdString());
        TKWQueryTisk query;
        query.SetIdDefPrint(c.sestava);
        query.SetPrnID("990051");
        if (c.filtr) {
            query.SetVyrazFiltr(Session().DejSQLStr("SET :Result = (SELECT DEFINICE_DEFPF FROM TDEFPF WHERE NAZEV_DEFPF = :<N)",
                                                    QString(), {SQLArgText("N", QString::fromUtf8(c.filtr))}));
            // The name travels beside the expression, because the refusal has to say which filter
            // was at fault and the expression alone does not tell.
            query.PopisFiltru = QString::fromUtf8(c.filtr);
        }
        if (c.trideni) {
            query.SetOrder(Session().DejSQLStr("SET :Result = (SELECT DEFINICE_DEFPS FROM TDEFPS WHERE NAZEV_DEFPS = :<N)",
                                               QString(), {SQLArgText("N", QString::fromUtf8(c.trideni))}));
            query.PopisTrideni = QString::fromUtf8(c.trideni);
        }
        // T-U3 gets an empty view text so that its stored view T_PUTOK is used. Passing Pohled
        // would replace that view and with it the field under test.
        EXPECT_EQ(query.Tiskni(nullptr, false, c.sestava == QLatin1String("T-U3") ? QString() : Pohled, nullptr, false), 0);
        EXPECT_TRUE(Chyby().contains(c.zprava)) << Chyby().join(u'\n').toStdString();
        // A refused print must close its transaction. One left open after an error would make
        // PostgreSQL reject the following statements of the session.
        EXPECT_FALSE(Session().InTransaction());
        EXPECT_EQ(Server("PrnID"), "") << "the print variables are back";
    }
    // The filter editor of the report manager opens the query as a print does.
    TKWQueryTisk dotaz;
    dotaz.SetIdDefPrint("T-U1");
    // The loop has already produced the same message for T-U1, so a search of the whole list would
    // succeed even if nothing new came. Taking the part after this count demands exactly one new
    // message.
    const qsizetype zprav = Chyby().size();
    EXPECT_FALSE(dotaz.OtevriDotazSestavy());
    EXPECT_EQ(Chyby().mid(zprav), QStringList{cases[0].zprava});

    // Counted through Admin, outside the printing session, so that an object really stored by one
    // of the prints would be seen whoever may read it.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = 'TAJNÉ-119'"), "0");
    // The round trip to the server gives notifications waiting for this session a chance to
    // arrive. PQnotifies does not read from the connection itself, so PQconsumeInput has to come
    // before it.
    ASSERT_FALSE(test::Sql(spravce->Handle(), "SELECT 1"));
    PQconsumeInput(spravce->Handle()->Conn);
    PGnotify* udalost = PQnotifies(spravce->Handle()->Conn);
    // The message after << is built just when the check fails, and then the pointer is not null;
    // on success extra is not touched.
    EXPECT_EQ(udalost, nullptr) << udalost->extra;
    PQfreemem(udalost);

    TKWQueryTisk cisty;
    cisty.SetIdDefPrint("T-U2");
    cisty.SetPrnID("990051");
    // The report refused twice above with a filter or a sort prints without them, which shows that
    // a plain read gets through and that the session survived the refusals.
    ASSERT_EQ(cisty.Tiskni(nullptr, false, Pohled, nullptr, false), 1);
    EXPECT_TRUE(test::PdfText(TPresentation::Current().LastFile()).contains("Tištěný objekt"));
}
