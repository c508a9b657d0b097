// The complex report of a database exception over the master branch: a
// provoked duplicate key and violated reference, the objects its texts
// name, the integrity analysis, the context levels and the support choice.
#include "app/shell/errors/FrmInterniChyba.h"
#include "app/shell/errors/FrmSQLException.h"
#include "app/shell/errors/FrmTiskError.h"
#include "app/shell/errors/KHakyChybovychOken.h"
#include "app/shell/errors/KInterniChyba.h"
#include "app/shell/errors/KSQLVyjimka.h"
#include "app/shell/support/ShellFixture.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/TRegistry.h"
#include "visual/controls/KMemo.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <deque>
#include <optional>
#include <stdexcept>

namespace {

// Tests provoke errors through the logged-in user's session and prepare or inspect data through
// the separate Admin connection. A failure of the preparation thus cannot be mistaken for the
// exception under test.
class SQLExceptionTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Errors of the session are raised as this class from here on. Chyba catches only
        // ELumraSQLException, so the class must be set before the first statement that is meant to
        // fail.
        SetSQLQuovaExceptionClass<ELumraSQLException>();
        ASSERT_TRUE(test::Prihlas(p, Db->ServerName(), Branch->Application(), Login, Heslo));
        // The context keeps a bare pointer to a session that p owns, so it has to be taken back
        // before p goes away.
        TKSessionContext::Current().SetSession(p.Session.get());
    }
    void TearDown() override
    {
        // Both settings reach beyond this fixture object and would carry over into later tests.
        // They are undone before the base class takes down its own part. GoogleTest runs TearDown
        // even after a failed assertion in SetUp, so this must also work when the login did not
        // succeed.
        TKSessionContext::Current().SetSession(nullptr);
        SetSQLQuovaExceptionClass(nullptr);
        ShellTest::TearDown();
    }
    // The exception of a statement of the user's session.
    std::optional<ELumraSQLException> Chyba(const QString& prikaz)
    {
        try {
            p.Session->ProvedSQL(prikaz);
        } catch (ELumraSQLException& e) {
            // The exception is returned as a copy, because the caught object ends with the handler
            // while the tests go on reading it and hand its address to the dialog.
            return e;
        }
        // A statement that unexpectedly succeeds is recorded as a failure with its text. The
        // caller still has to test the empty result before using it.
        ADD_FAILURE() << "no exception: " << prikaz.toStdString();
        return std::nullopt;
    }
    static void Sql(const char* prikaz, const QVariantList& hodnoty = {})
    {
        // The assertion leaves only this helper. A failed preparation marks the test as failed,
        // but the test body runs on.
        ASSERT_FALSE(test::Sql(Admin, prikaz, hodnoty)) << prikaz;
    }
    static qint64 Id(const char* dotaz) { return test::SqlValue(Admin, dotaz).toLongLong(); }

    // The login and session of the user; SetUp fills it anew for each test.
    test::TPrihlaseni p;
};

// A table of the test with a declared reference to the objects and a
// unique name, readable and writable by every login.
void ZalozZkusebniTabulku(cdp_t admin)
{
    // The table may already exist from another test, so creation is conditional and rows may be
    // left in it; each test has to clear them or cope with them. The constraint names are part of
    // the contract, as tests expect them back from the exception and its context.
    ASSERT_FALSE(test::Sql(admin, "CREATE TABLE IF NOT EXISTS TZKREF (ID_ZKREF bigint PRIMARY KEY, "
                                  "ID_OBJCT_ZKREF bigint CONSTRAINT FK_ZKREF_OBJCT REFERENCES TOBJCT, "
                                  "A_ZKREF integer, B_ZKREF integer, NAZEV_ZKREF varchar(20) "
                                  "CONSTRAINT IDX_NAZEV_ZKREF UNIQUE)"));
    ASSERT_FALSE(test::Sql(admin, "GRANT SELECT, INSERT, UPDATE ON TZKREF TO everybody"));
    ASSERT_FALSE(test::Sql(admin, "SELECT Model_Entita('TZKREF', 'Zkouška odkazů')"));
}

TEST(KSQLVyjimka, StatementsOfTheCollidingRecords)
{
    TKAnalyzaRI dt;
    dt.Sloupec = QStringLiteral("ID_ORGAN_DOKLA");
    dt.Pripona = QStringLiteral("DOKLA");
    dt.JeDT = true;
    // With JeDT set, the statements are built from the column and the suffix: DOKLA gives the
    // table TDOKLA and its key ID_DOKLA. The key value stays a parameter, :DuplKey.
    EXPECT_EQ(dt.SqlPoctu(), "SET :RESULT = (SELECT Count(*) FROM TDOKLA WHERE ID_ORGAN_DOKLA=:DuplKey)");
    EXPECT_EQ(dt.SqlZaznamu(), "SELECT TYP_OBJCT, CISLO_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT, ID_OBJCT FROM TDOKLA, TOBJCT "
                               "WHERE ID_OBJCT = ID_DOKLA AND ID_ORGAN_DOKLA=:DuplKey");
    // For the suffix OBJCT the table is TOBJCT itself. The join that fetches an object's columns
    // for other tables is dropped, since it would name TOBJCT twice.
    dt.Sloupec = QStringLiteral("OTEC_OBJCT");
    dt.Pripona = QStringLiteral("OBJCT");
    EXPECT_EQ(dt.SqlZaznamu(),
              "SELECT TYP_OBJCT, CISLO_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT, ID_OBJCT FROM TOBJCT WHERE OTEC_OBJCT=:DuplKey");
    // Without JeDT the given select is used as it stands for the records, and is wrapped in a
    // subquery for the count.
    TKAnalyzaRI jina;
    jina.Select = QStringLiteral("SELECT * FROM TZKREF WHERE ID_OBJCT_ZKREF = :DuplKey");
    EXPECT_EQ(jina.SqlPoctu(), "SET :RESULT = (SELECT Count(*) FROM ( SELECT * FROM TZKREF WHERE ID_OBJCT_ZKREF = "
                               ":DuplKey))");
    EXPECT_EQ(jina.SqlZaznamu(), jina.Select);
    // The position in the list is the severity number: 0 gives kve_0 and 4 gives kve_Kriticka. The
    // last entry checks that 5, which is past the range, gives an empty code.
    const QStringList kody{"kve_0", "kve_Mala", "kve_Stredni", "kve_Velka", "kve_Kriticka", ""};
    for (int i = 0; i < kody.size(); ++i)
        EXPECT_EQ(KodVaznosti(i), kody[i]);
}

// UrciOdkaz takes a text from an error and decides what it points to. A number is looked up as an
// object or a relation, other text can match a component's technical name, and what matches
// nothing gives Zadny.
TEST_F(SQLExceptionTest, TextsNameObjectsRelationsComponentsOrNothing)
{
    const qint64 objekt = Id("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSMEN'");
    const qint64 vazba = Id("SELECT coalesce(min(ID_VAZBY), 0) FROM TVAZBY");
    const QString entita = test::SqlValue(Admin, "SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {objekt});
    struct {
        QString Text;
        TKOdkazObjektu::TDruh Druh;
        qint64 Id;
    } pripady[] = {
        {QString::number(objekt), TKOdkazObjektu::Objekt, objekt},
        {QStringLiteral("999999999999"), TKOdkazObjektu::Zadny, 999999999999},
        {QStringLiteral("-5"), TKOdkazObjektu::Zadny, 0},
        {QStringLiteral("něco'; DROP TABLE TOBJCT; --"), TKOdkazObjektu::Zadny, 0},
        {QString(), TKOdkazObjektu::Zadny, 0},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.Text.toStdString());
        const TKOdkazObjektu odkaz = UrciOdkaz(*p.Session, c.Text);
        EXPECT_EQ(odkaz.Druh, c.Druh);
        // The number is compared only when something was found. The Id in the Zadny rows of the
        // table is therefore not checked.
        if (c.Druh != TKOdkazObjektu::Zadny) {
            EXPECT_EQ(odkaz.Id, c.Id);
        }
    }
    // The branch may hold no relations; the query then gives 0 and this part is left out.
    if (vazba > 0) {
        EXPECT_EQ(UrciOdkaz(*p.Session, QString::number(vazba)).Druh, TKOdkazObjektu::Vazba);
    }
    // The technical name of a component leads to the one object of that name.
    const QString tech = test::SqlValue(Admin, "SELECT NAZEV_TECH_SMKOM FROM TSMKOM WHERE ID_SMKOM = $1", {objekt});
    // The lookup is expected to succeed only when exactly one object has the name, letter case
    // ignored. With none or several the link would not be unique, so the check is skipped.
    if (test::SqlValue(Admin, "SELECT count(*) FROM TOBJCT WHERE upper(NAZEV_OBJCT) = upper($1)", {tech}) == QStringLiteral("1")) {
        EXPECT_EQ(UrciOdkaz(*p.Session, tech).Druh, TKOdkazObjektu::Objekt);
    }
    EXPECT_FALSE(entita.isEmpty());
}

TEST_F(SQLExceptionTest, DuplicateKeyShowsItsMessageContextAndReport)
{
    ZalozZkusebniTabulku(Admin);
    // The row may remain from another test, and then this insert does nothing. Either way the name
    // 'Jedna' is taken.
    Sql("INSERT INTO TZKREF (ID_ZKREF, NAZEV_ZKREF) VALUES (1, 'Jedna') ON CONFLICT DO NOTHING");
    // The new row has a different ID, so the unique name is what collides.
    std::optional<ELumraSQLException> e = Chyba(QStringLiteral("INSERT INTO TZKREF (ID_ZKREF, NAZEV_ZKREF) VALUES (2, 'Jedna')"));
    ASSERT_TRUE(e);
    ASSERT_EQ(e->ErrorNum(), KSE_KEY_DUPLICITY);
    TFormSQLException dialog(nullptr, *p.Session);
    dialog.NastavVyjimku(&*e);
    EXPECT_EQ(dialog.windowTitle(), "Komplexní chybový výpis");
    EXPECT_FALSE(dialog.MemoHlaseni()->toPlainText().isEmpty());
    EXPECT_EQ(dialog.EdKodVaznosti()->text(), KodVaznosti(DejZavaznostSQLVyjimky(*e)));
    EXPECT_EQ(dialog.MemoSql()->toPlainText(), e->GetCommandText());
    EXPECT_FALSE(dialog.KXItemObjekt()->isVisible()) << "a duplicate names no object here";
    EXPECT_EQ(dialog.EdContextType()->text(), "EKT_KEY");
    // Level 1 holds the index.
    dialog.EdConLevel()->setValue(1);
    EXPECT_EQ(dialog.EdContextType()->text(), "EKT_INDEX");
    // The fields of a context line are divided by a bar. The first two, type and name, are taken
    // and lowered, so the check does not depend on the case in which the index name is reported.
    EXPECT_EQ(dialog.RadkyOstatnich().value(0).section(u'|', 0, 1).toLower(), "index|idx_nazev_zkref");
    // The levels after the index (the statement) end before level 10: it
    // snaps back to the level shown.
    dialog.EdConLevel()->setValue(2);
    const QString druhy = dialog.EdContextType()->text();
    dialog.EdConLevel()->setValue(10);
    EXPECT_EQ(dialog.EdConLevel()->value(), 2);
    EXPECT_EQ(dialog.EdContextType()->text(), druhy);

    const QString report = PripravReport(*e);
    // Only the beginning and the end are fixed here. The end is the heading under which the user's
    // own description follows when the report is mailed.
    EXPECT_TRUE(report.startsWith(DejVypisChyby(*e)));
    EXPECT_TRUE(report.endsWith("\r\nPopis postupu uživatele před chybovým hlášením:\r\n"
                                "-----------------------------------------------"));
    // "Vygeneruj tisk" shows it in the text window.
    runner->OnZobrazeno = [&](QDialog& okno) {
        // The hook receives whatever dialog is shown, so other windows are passed over. If the
        // text window never came, nothing would be compared here; the check of the started windows
        // below covers that.
        if (auto* tisk = qobject_cast<TFormTiskError*>(&okno)) {
            // The text control gives back plain line feeds, so the CRLF of the report is converted
            // before comparing.
            EXPECT_EQ(tisk->Memotisk()->toPlainText(), QString(report).replace("\r\n", "\n"));
        }
    };
    // The answer must be queued before the click, because the window is run and answered within
    // it.
    runner->Odpovez(mrOk);
    dialog.BtnGenTiskClick();
    EXPECT_EQ(runner->Spustena(), QStringList{"Výpis chybového hlášení"});
}

// The analysis joins two sources: the exception gives the constraint and the key value, and the
// row of TSMREI with the constraint's name gives the column and the select. The count then depends
// on which side of the reference was violated.
TEST_F(SQLExceptionTest, ViolatedReferenceCountsItsRecordsUnlessItHasSeveralColumns)
{
    ZalozZkusebniTabulku(Admin);
    const qint64 objekt = Id("SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSMEN'");
    // Rows left by an earlier run are removed first, so that only one description of the
    // constraint exists.
    Sql("DELETE FROM TSMREI WHERE NAZEV_SMREI IN ('FK_ZKREF_OBJCT', 'FK_ZKREF_DVA')");
    // The select is stored with blanks around it and with #Value in place of the key. The analysis
    // must trim it and turn #Value into the parameter :DuplKey, as checked below.
    Sql("INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, SQL_SELECT_SMREI) "
        "VALUES (Dej_Id_Entity('TZKREF'), 'FK_ZKREF_OBJCT', '`ID_OBJCT_ZKREF`', 'TOBJCT', '`ID_OBJCT`', "
        "'  SELECT * FROM TZKREF WHERE ID_OBJCT_ZKREF = #Value  ')");
    struct {
        const char* Pripad;
        int Radku;
        const char* Polozka;
    } pripady[] = {
        {"no record holds the key", 0, nullptr},
        {"one record", 1, "Záznam související s tímto problémem"},
        {"two records", 2, "Záznamy související s tímto problémem (2)"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.Pripad);
        Sql("DELETE FROM TZKREF");
        // The rows get the IDs 100 and 101 and refer to an existing object. Row 100 is the one
        // that the failing update then changes.
        for (int i = 0; i < c.Radku; ++i)
            Sql("INSERT INTO TZKREF (ID_ZKREF, ID_OBJCT_ZKREF) VALUES ($1, $2)", {100 + i, objekt});
        // The key of an object that does not exist.
        std::optional<ELumraSQLException> e = Chyba(
            c.Radku == 0 ? QStringLiteral("INSERT INTO TZKREF (ID_ZKREF, ID_OBJCT_ZKREF) VALUES (7, 77777)")
                         : QStringLiteral("UPDATE TZKREF SET ID_OBJCT_ZKREF = 77777 WHERE ID_ZKREF = 100"));
        ASSERT_TRUE(e);
        ASSERT_EQ(e->ErrorNum(), KSE_REF_INTEGRITY);
        EXPECT_EQ(e->Value().toUpper(), "FK_ZKREF_OBJCT");
        TFormSQLException dialog(nullptr, *p.Session);
        dialog.NastavVyjimku(&*e);
        // The backticks around the column name in TSMREI are gone from the result.
        EXPECT_EQ(dialog.AnalyzaIntegrity().Sloupec, "ID_OBJCT_ZKREF");
        EXPECT_EQ(dialog.AnalyzaIntegrity().Klic, "77777");
        EXPECT_EQ(dialog.AnalyzaIntegrity().Select, "SELECT * FROM TZKREF WHERE ID_OBJCT_ZKREF = :DuplKey");
        // Nothing holds the missing key: the analysis counts 0.
        EXPECT_EQ(dialog.AnalyzaIntegrity().Pocet, 0);
        EXPECT_FALSE(c.Polozka == nullptr && dialog.KXItemObjekt()->isVisible());
    }
    // The key of an object still referenced: the records holding it are counted.
    Sql("UPDATE TSMREI SET SQL_SELECT_SMREI = 'SELECT * FROM TZKREF WHERE ID_OBJCT_ZKREF = #Value' "
        "WHERE NAZEV_SMREI = 'FK_ZKREF_OBJCT'");
    for (const auto& c : pripady) {
        if (c.Radku == 0)
            continue;
        SCOPED_TRACE(c.Pripad);
        Sql("DELETE FROM TZKREF");
        for (int i = 0; i < c.Radku; ++i)
            Sql("INSERT INTO TZKREF (ID_ZKREF, ID_OBJCT_ZKREF) VALUES ($1, $2)", {100 + i, objekt});
        std::optional<ELumraSQLException> e = Chyba(QStringLiteral("INSERT INTO TZKREF (ID_ZKREF, ID_OBJCT_ZKREF) VALUES (7, 77777)"));
        ASSERT_TRUE(e);
        // The analysis over the key of a held object.
        TKAnalyzaRI a = AnalyzaRI(*p.Session, *e);
        a.Klic = QString::number(objekt);
        EXPECT_EQ(p.Session->DejSQLInt(a.SqlPoctu(), -1, a.Argumenty()), c.Radku);
    }
    // Deleting an object that records still refer to: the item counts them.
    Sql("UPDATE TSMREI SET SQL_SELECT_SMREI = 'SELECT * FROM TZKREF WHERE ID_OBJCT_ZKREF = #Value' "
        "WHERE NAZEV_SMREI = 'FK_ZKREF_OBJCT'");
    for (const auto& c : pripady) {
        if (c.Radku == 0)
            continue;
        SCOPED_TRACE(c.Pripad);
        // Order matters: the referring rows go first, because the reference has no cascade and the
        // object could not be deleted while they exist.
        Sql("DELETE FROM TZKREF");
        Sql("DELETE FROM TOBJCT WHERE ID_OBJCT = 990001");
        Sql("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT) VALUES (990001, 'OBSUOR', "
            "'Odkazovaná', $1)",
            {p.IdUzivatele().toLongLong()});
        for (int i = 0; i < c.Radku; ++i)
            Sql("INSERT INTO TZKREF (ID_ZKREF, ID_OBJCT_ZKREF) VALUES ($1, 990001)", {200 + i});
        // This time the referenced side is violated. The key in the error belongs to an existing
        // object, so the count equals the rows holding it, whereas a failed insert names a key
        // nobody holds and counts 0.
        std::optional<ELumraSQLException> e = Chyba(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = 990001"));
        ASSERT_TRUE(e);
        ASSERT_EQ(e->ErrorNum(), KSE_REF_INTEGRITY) << e->Message().toStdString();
        TFormSQLException dialog(nullptr, *p.Session);
        dialog.NastavVyjimku(&*e);
        EXPECT_EQ(dialog.AnalyzaIntegrity().Klic, "990001");
        EXPECT_EQ(dialog.AnalyzaIntegrity().Pocet, c.Radku);
        EXPECT_TRUE(dialog.KXItemObjekt()->isVisible());
        // The number appears only from two records up: one gives the singular text alone, two give
        // the plural with (2).
        EXPECT_EQ(dialog.KXItemObjekt()->text(), QString::fromUtf8(c.Polozka));
    }
    Sql("DELETE FROM TZKREF");
    Sql("DELETE FROM TOBJCT WHERE ID_OBJCT = 990001");
    // A constraint of two columns gives no analysis.
    Sql("UPDATE TSMREI SET MISTNI_SMREI = '`A_ZKREF`,`B_ZKREF`' WHERE NAZEV_SMREI = 'FK_ZKREF_OBJCT'");
    std::optional<ELumraSQLException> e = Chyba(QStringLiteral("INSERT INTO TZKREF (ID_ZKREF, ID_OBJCT_ZKREF) VALUES (8, 77778)"));
    ASSERT_TRUE(e);
    TFormSQLException dialog(nullptr, *p.Session);
    dialog.NastavVyjimku(&*e);
    EXPECT_FALSE(dialog.AnalyzaIntegrity().Platna());
    EXPECT_EQ(dialog.AnalyzaIntegrity().Pocet, 0);
    EXPECT_FALSE(dialog.KXItemObjekt()->isVisible());
    // The description would otherwise stay in the branch and be found by later tests.
    Sql("DELETE FROM TSMREI WHERE NAZEV_SMREI = 'FK_ZKREF_OBJCT'");
    Sql("DELETE FROM TZKREF");
}

// The choice window runs in a loop: help leads back to it, while another action or cancelling ends
// it. The list of started windows is the evidence.
TEST_F(SQLExceptionTest, SupportChoiceComesBackAfterTheHelpUntilAnotherChoice)
{
    ZalozZkusebniTabulku(Admin);
    Sql("INSERT INTO TZKREF (ID_ZKREF, NAZEV_ZKREF) VALUES (1, 'Jedna') ON CONFLICT DO NOTHING");
    std::optional<ELumraSQLException> e = Chyba(QStringLiteral("INSERT INTO TZKREF (ID_ZKREF, NAZEV_ZKREF) VALUES (3, 'Jedna')"));
    ASSERT_TRUE(e);
    TFormSQLException dialog(nullptr, *p.Session);
    dialog.NastavVyjimku(&*e);
    // H twice (the help), then T: the text window, and the choice ends.
    for (int polozka : {0, 0, 2})
        runner->PridejOdpoved({mrOk, polozka});
    // This answer is for the text window opened by the last choice. Answers are used up in the
    // order in which the windows appear.
    runner->Odpovez(mrOk);
    dialog.LblPodporaClick();
    EXPECT_EQ(runner->Spustena(),
              (QStringList{"Volba činnosti", "Volba činnosti", "Volba činnosti", "Výpis chybového hlášení"}));
    // Cancelling ends it at once.
    runner->Odpovez(mrCancel);
    dialog.LblPodporaClick();
    // Four windows came from the first round and one from the cancelled choice. If cancelling
    // opened the choice again, the number would be higher.
    EXPECT_EQ(runner->Spustena().size(), 5);
    // Nothing may be left over: an unused answer would mean that an expected window did not
    // appear.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

TEST_F(SQLExceptionTest, PrintErrorWindowSelectsAllAndPrintsEveryLine)
{
    TFormTiskError okno(nullptr);
    okno.Memotisk()->setPlainText(QStringLiteral("první\ndruhý"));
    okno.show();
    QTest::mouseClick(okno.BtnOznacitVse(), Qt::LeftButton);
    // Qt separates the lines of a selected text by U+2029 instead of a line feed.
    EXPECT_EQ(okno.Memotisk()->textCursor().selectedText(), QStringLiteral("první\u2029druhý"));
    // The process ID in the name keeps test processes that run at the same time from sharing one
    // file.
    const QString soubor = QDir::temp().filePath(QStringLiteral("lumra-tisk-chyby-%1.pdf").arg(QCoreApplication::applicationPid()));
    // Printing goes to a PDF file, so no printer is needed and the result can be checked as a file
    // that is not empty.
    okno.Tiskarna().setOutputFormat(QPrinter::PdfFormat);
    okno.Tiskarna().setOutputFileName(soubor);
    okno.BtnTiskClick();
    EXPECT_GT(QFileInfo(soubor).size(), 0);
    EXPECT_EQ(Zpravy().value(0), "Text byl odeslán na tiskárnu");
    QFile::remove(soubor);
}

// One recorded mail; the order of the members is the order of the arguments of PosliMail, which
// fills them by position.
struct TOdeslanyMail {
    QString Odesilatel, Adresat, Predmet, Text;
};

// Records mails instead of sending them. The list belongs to the test, because the sender itself
// is handed over to the context; the sender only refers to it and may be used only while the list
// exists.
class TZaznamPosty : public IKMailSender {
public:
    explicit TZaznamPosty(std::vector<TOdeslanyMail>& maily) : FMaily(maily) {}
    void PosliMail(const QString& odesilatel, const QString& adresat, const QString& predmet,
                   const QString& text) override
    {
        FMaily.push_back({odesilatel, adresat, predmet, text});
    }

private:
    std::vector<TOdeslanyMail>& FMaily;
};

// The support address of the installation, for one test.
class TAdresaPodpory {
public:
    // The address exists exactly as long as this object: the constructor writes the value,
    // creating the key if needed, and the destructor deletes it. No later test then finds a
    // support address by chance.
    TAdresaPodpory()
    {
        FReg.SetRootKey(HKEY_LOCAL_MACHINE);
        FReg.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia"), true);
        FReg.WriteString(QStringLiteral("AdresaPodpory"), QStringLiteral("podpora@lumravia.example"));
    }
    ~TAdresaPodpory() { FReg.DeleteValue(QStringLiteral("AdresaPodpory")); }

private:
    TRegistry FReg;
};

// A report goes only after the user wrote the description and agreed; the
// internal error's description must leave the template.
TEST_F(SQLExceptionTest, ReportsGoToSupportOnlyAfterTheUserAgreed)
{
    // This has to stand before the dialogs, which offer the mail only when an address is set.
    TAdresaPodpory adresa;
    std::vector<TOdeslanyMail> maily;
    context.Context().Set<IKMailSender>(std::make_unique<TZaznamPosty>(maily));
    std::vector<TKHakyChybovychOken::TPopis> ukazane;
    std::deque<QString> odpovedi; // the user's texts; empty: cancelled
    auto& haky = context.Context().Set(std::make_unique<TKHakyChybovychOken>());
    // Takes the place of the description window. It returns false for a cancelled window or a
    // refused text, and otherwise stores the text and returns true. Every window shown uses up one
    // prepared answer, so there must be as many answers as clicks that open it.
    haky.OnPopisSituace = [&](QWidget*, TKHakyChybovychOken::TPopis& popis) {
        // Recorded before the answer is known, so windows that end in a refusal can be examined
        // too.
        ukazane.push_back(popis);
        const QString text = odpovedi.front();
        odpovedi.pop_front();
        // The check is optional: the dialog may leave it empty, so it is tested before it is
        // called.
        if (text.isEmpty() || (popis.Kontrola && !popis.Kontrola(text)))
            return false;
        popis.Text = text;
        return true;
    };

    ZalozZkusebniTabulku(Admin);
    Sql("INSERT INTO TZKREF (ID_ZKREF, NAZEV_ZKREF) VALUES (1, 'Jedna') ON CONFLICT DO NOTHING");
    std::optional<ELumraSQLException> e = Chyba(QStringLiteral("INSERT INTO TZKREF (ID_ZKREF, NAZEV_ZKREF) VALUES (4, 'Jedna')"));
    ASSERT_TRUE(e);
    TFormSQLException dialog(nullptr, *p.Session);
    dialog.NastavVyjimku(&*e);
    ASSERT_TRUE(dialog.KXItemMail()->isEnabled());
    EXPECT_EQ(dialog.KXItemMail()->toolTip(), "Odeslat e-mail na podpora@lumravia.example");
    // The empty text cancels the first attempt and the second one agrees. One click belongs to
    // each.
    odpovedi = {QString(), QStringLiteral("Ukládal jsem nový záznam.")};
    dialog.KXItemMailClick();
    EXPECT_TRUE(maily.empty()) << "cancelled";
    dialog.KXItemMailClick();
    ASSERT_EQ(maily.size(), 1u);
    EXPECT_EQ(ukazane.back().Report, PripravReport(*e)) << "the user sees what goes";
    EXPECT_EQ(maily[0].Adresat, "podpora@lumravia.example");
    EXPECT_EQ(maily[0].Predmet, "Výpis chybového hlášení");
    // The description is appended after one line break, directly under the heading that ends the
    // report. Full equality shows that nothing else goes out.
    EXPECT_EQ(maily[0].Text, PripravReport(*e) + "\r\nUkládal jsem nový záznam.");
    EXPECT_FALSE(maily[0].Text.contains(Heslo));
    EXPECT_EQ(Zpravy().back(), "OK - mail byl zařazen k odeslání");

    // The mail of the database exception is dropped, so the count below concerns only the internal
    // error.
    maily.clear();
    // With a session and an address the mail button is enabled; without both, as in the dialog's
    // own tests, it is not.
    TFormInterniChyba interni(nullptr, p.Session.get());
    interni.SetPropException(std::runtime_error("neočekávaný stav"));
    ASSERT_TRUE(interni.BtnMail()->isEnabled());
    // The first answer is the template just as it was offered. Its placeholders make the check
    // refuse it, so the first click sends nothing and the second needs a real description.
    odpovedi = {SablonaPopisuOkolnosti().join("\r\n"), QStringLiteral("Tisk faktury z modulu Doklady.")};
    interni.BtnMailClick();
    EXPECT_TRUE(maily.empty()) << "the template was left as it was";
    // The window opens with the template already filled in as its text.
    EXPECT_EQ(ukazane.back().Text, SablonaPopisuOkolnosti().join("\r\n"));
    EXPECT_EQ(ukazane.back().Titulek, "Popis okolností");
    interni.BtnMailClick();
    ASSERT_EQ(maily.size(), 1u);
    EXPECT_EQ(maily[0].Predmet, "Lumravia - interní chyba");
    EXPECT_TRUE(maily[0].Text.contains("Server    : " + p.Session->ServerName() + "\r\n"));
    // The mail starts with system data such as the date, so only its end is compared. The report
    // closes with its separator, and the heading of the description follows at once.
    EXPECT_TRUE(maily[0].Text.endsWith(interni.Report() + "Popis okolností, za jakých k chybě došlo:\r\n\r\n"
                                       "Tisk faktury z modulu Doklady."));
    // Sending the mail also ends the dialog, with mrOk as its result.
    EXPECT_EQ(interni.result(), mrOk);
}

} // namespace
