// The global actions' export aids over the demonstration branch: the
// application started after an export (the station's section or every
// station's, the run modes, the symbols, a missing program, the file one
// argument), its settings window, and the daily check of the print margins.
#include "app/shell/catalogue/FrmCfgApplAfterExport.h"
#include "app/shell/catalogue/KAplikacePoExportu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKIniFile.h"
#include "report/Presentation.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

// Checks what happens after an export, from parsing a definition's text up to starting a real
// program. The plain tests pass strings to free functions and compare the results. The fixture
// tests go through GlobAkce() against a database: they insert TDEFPR rows, queue answers for
// messages and windows, run one action, then look at the return value, the recorded messages, the
// files and the stored rows. Answers and window handlers must be set before the action, because it
// shows its windows while it runs. The last fixture builds on the first and adds a view and DaD
// objects for XML exports.
TEST(KAplikacePoExportu, TheSectionAndTheRunMode)
{
    // A station's section replaces the common one as a whole. STANICE1 has no EXP_ASK_RUN and does
    // not take the N from ALL_STATIONS, so its mode comes out as Zeptat. The lookup ignores case:
    // "stanice1" finds [STANICE1].
    const QString ini = QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=vsem\nEXP_ASK_RUN=N\n"
                                       "[STANICE1]\nEXP_APPL_NAME=moje %fnm\nEXP_APPL_PARAMS=-x\n");
    TAplikacePoExportu aplikace;
    ASSERT_TRUE(NactiAplikaciPoExportu(ini, QStringLiteral("stanice1"), aplikace));
    EXPECT_EQ(aplikace.Aplikace, QStringLiteral("moje %fnm"));
    EXPECT_EQ(aplikace.Parametry, QStringLiteral("-x"));
    EXPECT_EQ(aplikace.Rezim, TRezimSpusteni::Zeptat); // nobody said to start unasked
    // JINA has no section of its own, so ALL_STATIONS applies. The same structure is loaded again,
    // so the program and mode of the previous station must be overwritten.
    ASSERT_TRUE(NactiAplikaciPoExportu(ini, QStringLiteral("JINA"), aplikace));
    EXPECT_EQ(aplikace.Aplikace, QStringLiteral("vsem"));
    EXPECT_EQ(aplikace.Rezim, TRezimSpusteni::Nespoustet);
    // With neither the station's section nor ALL_STATIONS there is nothing to load and the result
    // is false. A null text ends the same way.
    EXPECT_FALSE(NactiAplikaciPoExportu(QStringLiteral("[STANICE1]\nEXP_APPL_NAME=x\n"), QStringLiteral("JINA"), aplikace));
    EXPECT_FALSE(NactiAplikaciPoExportu(QString(), QStringLiteral("JINA"), aplikace));
    // Case does not matter and a whole word works like its letter: "ano" starts the program just
    // as "A" does. An empty value asks, exactly like a missing key.
    const struct {
        const char* Hodnota;
        TRezimSpusteni Rezim;
    } rezimy[] = {{"A", TRezimSpusteni::Spustit}, {"ano", TRezimSpusteni::Spustit}, {"X", TRezimSpusteni::Spustit},
        {"d", TRezimSpusteni::Zeptat}, {"", TRezimSpusteni::Zeptat}, {"N", TRezimSpusteni::Nespoustet}};
    for (const auto& r : rezimy) {
        // The null station name matches no section, so each value is read through ALL_STATIONS.
        NactiAplikaciPoExportu(QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=a\nEXP_ASK_RUN=%1\n").arg(r.Hodnota),
            QString(), aplikace);
        EXPECT_EQ(aplikace.Rezim, r.Rezim) << r.Hodnota;
    }
}

TEST(KAplikacePoExportu, TheSymbolsAndTheArguments)
{
    // Only the first line counts, trimmed, and only when it ends in .zfo in either case. A form on
    // the second line, after a stylesheet, is not picked up.
    EXPECT_EQ(FormularExportu(QStringLiteral("  Priznani.ZFO \nstyl.xslt")), QStringLiteral("Priznani.ZFO"));
    EXPECT_EQ(FormularExportu(QStringLiteral("styl.xslt\nPriznani.zfo")), QString());
    // Every %fnm is replaced, whatever its case.
    EXPECT_EQ(NahradSoubor(QStringLiteral("%fnm a %FNM"), QStringLiteral("/t/f.xml")), QStringLiteral("/t/f.xml a /t/f.xml"));
    // Only the first %zfo is replaced. Here a folder already stands before the symbol, so the bare
    // form name goes in and the second %zfo stays as text.
    EXPECT_EQ(NahradFormular(QStringLiteral("C:\\Formy\\%zfo %zfo"), QStringLiteral("f.zfo"), QStringLiteral("/opt/l")),
        QStringLiteral("C:\\Formy\\f.zfo %zfo"));
    // With no folder before the symbol, the full path is put in: the given folder, then
    // QuovaXMLForms, then the form.
    EXPECT_EQ(NahradFormular(QStringLiteral("-f=%ZFO"), QStringLiteral("f.zfo"), QStringLiteral("/opt/l")),
        QStringLiteral("-f=/opt/l/QuovaXMLForms/f.zfo"));
    // Without a form the symbol stays untouched.
    EXPECT_EQ(NahradFormular(QStringLiteral("-f=%zfo"), QString(), QStringLiteral("/opt/l")), QStringLiteral("-f=%zfo"));

    // The command is a program and a list of arguments, not a shell line. The file name contains a
    // space, yet it stays one argument even at the second, unquoted %fnm, so the parameters have
    // to be split before the symbols are filled in. The semicolon and $(x) remain plain
    // characters: "-v;" is simply one argument. The quotes around the first %fnm only group and do
    // not reach the program.
    const TPrikazAplikace prikaz = SestavPrikaz({QStringLiteral("/usr/bin/prohlizec"),
                                                    QStringLiteral("--soubor \"%fnm\" -v; rm -rf / %fnm %zfo")},
        QStringLiteral("/tmp/můj export; $(x).xml"), QStringLiteral("f.zfo"), QStringLiteral("/opt/l"));
    EXPECT_EQ(prikaz.Program, QStringLiteral("/usr/bin/prohlizec"));
    EXPECT_EQ(prikaz.Argumenty,
        (QStringList{QStringLiteral("--soubor"), QStringLiteral("/tmp/můj export; $(x).xml"), QStringLiteral("-v;"),
            QStringLiteral("rm"), QStringLiteral("-rf"), QStringLiteral("/"), QStringLiteral("/tmp/můj export; $(x).xml"),
            QStringLiteral("/opt/l/QuovaXMLForms/f.zfo")}));
}

TEST(KAplikacePoExportu, TheFormFiller)
{
    QTemporaryDir dir;
    // A configured path wins and is returned as it was given.
    EXPECT_EQ(NajdiFormFiller(QStringLiteral("/opt/filler"), dir.path()), QStringLiteral("/opt/filler"));
    // The search starts from the program's folder: two levels up from bin is Zornetsoft, and below
    // it QuovaXML/Filler/FillerQuova is expected. The bin folder itself is not created here, so
    // the parents have to be resolved from the path alone.
    const QString program = dir.filePath(QStringLiteral("Zornetsoft/Lumravia/bin"));
    EXPECT_EQ(NajdiFormFiller(QString(), program), QString()); // not installed
    QDir().mkpath(dir.filePath(QStringLiteral("Zornetsoft/QuovaXML/Filler")));
    // An empty file is enough, because the lookup depends on the file being there and not on its
    // content.
    QFile filler(dir.filePath(QStringLiteral("Zornetsoft/QuovaXML/Filler/FillerQuova")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    filler.close();
    EXPECT_EQ(NajdiFormFiller(QString(), program), filler.fileName());
    // The same installed filler is not found from dir itself, as two levels above dir lead
    // somewhere else.
    EXPECT_EQ(NajdiFormFiller(QString(), dir.path()), QString());
}

namespace {

// Gives each test a logged-in session, a fixed station name and a small shell script that plays
// the started application. The script records its arguments in a file, which lets a test check
// exactly what a separate process received.
class DmGlobAkceExportTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        // The station name in the tests comes from this variable. It makes [STANICE-TEST] the
        // station's own section on whatever machine the tests run.
        qputenv("COMPUTERNAME", "STANICE-TEST");
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        vystup = dir.filePath(QStringLiteral("argumenty.txt"));
        program = dir.filePath(QStringLiteral("aplikace.sh"));
        QFile skript(program);
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
        // Writes one argument per line. Without arguments printf still prints a single line break,
        // so the file is not empty and Argumenty() can tell a start without arguments from no
        // start at all.
        skript.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(vystup).toUtf8());
        skript.close();
        // A newly created file is not executable, and without this permission the system would
        // refuse to start the script.
        skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
        // Removes rows left by a run that ended before its TearDown. The pattern also covers the
        // TEST-EXPS and TEST-EXPX rows that later tests insert themselves.
        Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'TEST-EXP%'"));
    }
    void TearDown() override
    {
        // The rows and the variable go first, while the base fixture is still up.
        Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'TEST-EXP%'"));
        qunsetenv("COMPUTERNAME");
        ProhlizeceTest::TearDown();
    }

    // Inserts one definition of type D. A null QString becomes SQL NULL, while an empty one would
    // become ''. The texts go straight between quotes, so they must not contain an apostrophe. All
    // three values are filled in by one arg() call, so a %1 inside a value would not be replaced
    // again.
    static void Definice(const QString& id, const QString& ini, const QString& xslt = QString())
    {
        Pg(QStringLiteral("INSERT INTO TDEFPR (ID_DEFPR, EXP_TYPE_DEFPR, EXPORT_PARAMS_DEFPR, XSLT_DEFPR) "
                          "VALUES ('%1', 'D', %2, %3)")
               .arg(id, ini.isNull() ? QStringLiteral("NULL") : u'\'' + ini + u'\'',
                   xslt.isNull() ? QStringLiteral("NULL") : u'\'' + xslt + u'\''));
    }

    // The arguments the started application got, once it has written them.
    QStringList Argumenty() const
    {
        QFile soubor(vystup);
        // The application runs as its own process, so its output may come later than the call's
        // return. Waiting for the file to exist is not enough: the shell creates it before printf
        // has written anything. When the wait fails, the returned text differs from an empty list,
        // which stands for a start without arguments.
        if (!test::WaitUntil([&] { return soubor.exists() && soubor.size() > 0; }, 5000) || !soubor.open(QIODevice::ReadOnly))
            return {QStringLiteral("(nespuštěno)")};
        return QString::fromUtf8(soubor.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Each test gets a new fixture object and so a new folder, which is deleted with it. An output
    // file from an earlier test therefore cannot satisfy Argumenty().
    QTemporaryDir dir;
    QString vystup;
    QString program;
};

} // namespace

TEST_F(DmGlobAkceExportTest, TheStationsApplicationStartsWithTheFileAsOneArgument)
{
    // The common section names /bin/false, which writes nothing. If it were chosen instead of the
    // station's section, Argumenty() would not return the expected list.
    Definice(QStringLiteral("TEST-EXP1"),
        QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=/bin/false\nEXP_ASK_RUN=A\n"
                       "[STANICE-TEST]\nEXP_APPL_NAME=%1\nEXP_APPL_PARAMS=-f %fnm -z %zfo\nEXP_ASK_RUN=A\n")
            .arg(program),
        QStringLiteral("Formular.zfo"));
    // The space, $(id) and the semicolon would each change a shell command. The expected list has
    // the name back unchanged as a single item.
    const QString soubor = dir.filePath(QStringLiteral("export $(id); faktura.xml"));
    EXPECT_TRUE(GlobAkce().ExecApplAfterExport(QStringLiteral("TEST-EXP1"), soubor)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Argumenty(), (QStringList{QStringLiteral("-f"), soubor, QStringLiteral("-z"),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/QuovaXMLForms/Formular.zfo")}));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(DmGlobAkceExportTest, NothingStartsWithoutSettingsOrWhenTheUserSaysNo)
{
    // Four reasons not to start: no settings at all, mode N, no mode so that the user decides, and
    // a program that does not exist.
    Definice(QStringLiteral("TEST-EXP0"), QString());
    Definice(QStringLiteral("TEST-EXPN"), QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=%1\nEXP_ASK_RUN=N\n").arg(program));
    Definice(QStringLiteral("TEST-EXPD"), QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=%1\n").arg(program));
    Definice(QStringLiteral("TEST-EXPX"), QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=%1/chybi.sh\nEXP_ASK_RUN=A\n")
                                              .arg(dir.path()));
    const QString soubor = dir.filePath(QStringLiteral("f.xml"));
    EXPECT_FALSE(GlobAkce().ExecApplAfterExport(QStringLiteral("TEST-EXP0"), soubor));
    EXPECT_FALSE(GlobAkce().ExecApplAfterExport(QStringLiteral("TEST-EXPN"), soubor));
    EXPECT_FALSE(GlobAkce().ExecApplAfterExport(QString(), soubor));
    // TEST-EXPD would normally ask. With an empty file name it must return before the question,
    // which the empty message list below confirms.
    EXPECT_FALSE(GlobAkce().ExecApplAfterExport(QStringLiteral("TEST-EXPD"), QString()));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();

    // A missing run mode asks first.
    interaction->AnswerMessage(mrNo);
    EXPECT_FALSE(GlobAkce().ExecApplAfterExport(QStringLiteral("TEST-EXPD"), soubor));
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_EQ(Zpravy()[0], QStringLiteral("Chcete nyní nad vyexportovaným souborem \"%1\"\r\nspustit aplikaci \"%2\"?")
                               .arg(soubor, program));
    interaction->AnswerMessage(mrYes);
    EXPECT_TRUE(GlobAkce().ExecApplAfterExport(QStringLiteral("TEST-EXPD"), soubor));
    // An empty list means the script did run, but with no arguments: the exported file is not
    // added on its own when the parameters lack %fnm.
    EXPECT_EQ(Argumenty(), QStringList());

    // The questions asked so far are still recorded, and the check below compares the whole list.
    VymazZpravy();
    EXPECT_FALSE(GlobAkce().ExecApplAfterExport(QStringLiteral("TEST-EXPX"), soubor));
    // A program that cannot be started gives a message and false, not an exception.
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Aplikaci po exportu \"%1/chybi.sh\" nelze spustit: taková "
                                                   "aplikace neexistuje nebo ji nelze spustit.").arg(dir.path())});
}

// Runs the window twice over one definition, once for each answer to the opening question, and
// then reads the stored text back through NactiAplikaciPoExportu.
TEST_F(DmGlobAkceExportTest, TheSettingsWindowWritesTheChosenSection)
{
    Definice(QStringLiteral("TEST-EXP2"), QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=stara\n"));
    // The opening question decides the section: Yes edits ALL_STATIONS, No the section of this
    // station.
    const struct {
        TModalResult Odpoved;
        const char* Sekce;
    } pripady[] = {{mrYes, "ALL_STATIONS"}, {mrNo, "STANICE-TEST"}};
    for (const auto& p : pripady) {
        interaction->AnswerMessage(p.Odpoved);
        QString stanice;
        // The handler runs when the window is shown and fills it in as a user would. The label is
        // copied out here, to be compared once the call is over.
        runner->OnZobrazeno = [&](QDialog& okno) {
            auto* nastaveni = dynamic_cast<TFormCfgApplAfterExport*>(&okno);
            ASSERT_TRUE(nastaveni);
            stanice = nastaveni->LblStanice()->text();
            nastaveni->EditAplikace()->setText(program);
            // Index 2 is the mode Nespoustet, as the check of the stored text below shows.
            nastaveni->ComboRezim()->setCurrentIndex(2);
            nastaveni->KChBoxPokracovat()->setChecked(false);
            nastaveni->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        runner->Odpovez(mrOk);
        // The result is false although the window was confirmed, here with KChBoxPokracovat
        // cleared.
        EXPECT_FALSE(GlobAkce().NastavApplPoExportu(QStringLiteral("TEST-EXP2")));
        // The handler holds references to variables of this loop pass, so it must not outlive it.
        runner->OnZobrazeno = nullptr;
        EXPECT_EQ(stanice, QString::fromLatin1(p.Sekce) == u"ALL_STATIONS"
                               ? QStringLiteral("Všechny stanice, pokud nemají vlastní definici")
                               : QStringLiteral("Stanici STANICE-TEST"));
    }
    TAplikacePoExportu aplikace;
    const QString ini = Hodnota("SELECT EXPORT_PARAMS_DEFPR FROM TDEFPR WHERE ID_DEFPR = 'TEST-EXP2'");
    // Both passes wrote into the same text. The second must keep what the first stored in
    // ALL_STATIONS, where "stara" has also been replaced.
    for (const char* sekce : {"ALL_STATIONS", "STANICE-TEST"}) {
        ASSERT_TRUE(NactiAplikaciPoExportu(ini, QString::fromLatin1(sekce), aplikace)) << ini.toStdString();
        EXPECT_EQ(aplikace.Aplikace, program) << sekce;
        EXPECT_EQ(aplikace.Rezim, TRezimSpusteni::Nespoustet) << sekce;
    }
}

TEST_F(DmGlobAkceExportTest, TheMarginCheckAsksUntilToldNotTo)
{
    // The print settings are shared by the whole process, so the test points them at a file in its
    // own folder and puts the defaults back at its end.
    TPresentation::Current().Settings().PrinterFile = dir.filePath(QStringLiteral("t.pdf"));
    int dotazu = 0;
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto* volba = dynamic_cast<TRadioButtonForm*>(&okno);
        ASSERT_TRUE(volba);
        ++dotazu;
        EXPECT_EQ(volba->windowTitle(), QStringLiteral("Prověření nastavení tiskárny"));
        volba->RadioGroup()->SetItemIndex(1); // "Ponechat"
        // Ticking the box is what stores KontrolniDialog as false and silences later checks.
        volba->Check()->setChecked(true);
    };
    // The order is left, right, top, bottom. These values count as recommended, so no window
    // appears.
    Print_margins(18, 10, 15, 10);
    GlobAkce().KontrolaOkrajuTisku();
    EXPECT_EQ(dotazu, 0); // as recommended
    // A difference of one in the bottom margin, 11 against 10, is enough for the question.
    Print_margins(18, 10, 15, 11);
    runner->Odpovez(mrOk);
    GlobAkce().KontrolaOkrajuTisku();
    EXPECT_EQ(dotazu, 1);
    int vlevo = 0, vpravo = 0, nahore = 0, dole = 0;
    Get_print_margins(&vlevo, &vpravo, &nahore, &dole);
    EXPECT_EQ(dole, 11); // left as they are
    // The default passed here is true, so false can only come from a stored value.
    EXPECT_FALSE(GlobAkce().GetFormProperty()->ReadBool(QStringLiteral("PRINTER"), QStringLiteral("KontrolniDialog"), true));
    GlobAkce().KontrolaOkrajuTisku();
    EXPECT_EQ(dotazu, 1); // not asked again

    // Mended automatically on "O".
    GlobAkce().GetFormProperty()->WriteBool(QStringLiteral("PRINTER"), QStringLiteral("KontrolniDialog"), true);
    // This handler only counts and leaves the controls alone, so the choice the window opens with
    // applies and the bottom margin goes from 11 back to 10.
    runner->OnZobrazeno = [&](QDialog&) { ++dotazu; };
    runner->Odpovez(mrOk);
    GlobAkce().KontrolaOkrajuTisku();
    EXPECT_EQ(dotazu, 2);
    Get_print_margins(&vlevo, &vpravo, &nahore, &dole);
    EXPECT_EQ(std::tie(vlevo, vpravo, nahore, dole), std::make_tuple(18, 10, 15, 10));
    // The handler refers to the local counter and must be dropped before the test returns.
    runner->OnZobrazeno = nullptr;
    TPresentation::Current().Settings() = TPrintSettings();
}

// Separates two kinds of failure: a wrong definition throws ExceptLumravia, while a failing
// command before the export produces a message and returns false.
TEST_F(DmGlobAkceExportTest, AnSqlExportRefusesABadDefinitionAndStopsOnAFailingCommand)
{
    // S0 has no routine and S1 names an unknown one. S2 gets past the routine check, so its
    // failure comes from the division by zero in the command run before the export.
    Pg(QStringLiteral("INSERT INTO TDEFPR (ID_DEFPR, EXP_TYPE_DEFPR, FNM_EXT_DEFPR, PROC_NAME_DEFPR, "
                      "EXEC_BEFORE_PRINT_DEFPR) VALUES ('TEST-EXPS0', 'S', 'TXT', NULL, NULL), "
                      "('TEST-EXPS1', 'S', 'TXT', 'Neni_Takova_Rutina', NULL), "
                      "('TEST-EXPS2', 'S', 'TXT', 'EXIST_QV_OBJEKT', 'SELECT 1/0 FROM TOBJCT WHERE ID_OBJCT = :IdObjct')"));
    const QString objekt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Exportovaná rutinou"));
    const struct {
        const char* Id;
        const char* Zprava;
    } chybne[] = {{"TEST-EXPS0", "V exportní definici TEST-EXPS0 není určena SQL rutina"},
        {"TEST-EXPS1", "V exportní definici TEST-EXPS1 je chybné jméno SQL rutiny.\r\nNeni_Takova_Rutina - taková neexistuje !!"}};
    for (const auto& c : chybne) {
        try {
            GlobAkce().SqlExportObjctExec(QString::fromLatin1(c.Id), objekt, QString());
            // Reached only when the call did not throw, which is itself a failure. The loop then
            // goes on with the next case.
            ADD_FAILURE() << c.Id;
        } catch (const ExceptLumravia& e) {
            EXPECT_TRUE(e.MsgStd().contains(QString::fromUtf8(c.Zprava))) << e.MsgStd().toStdString();
        }
    }
    // The failing command before export is told and nothing is asked or written.
    VymazZpravy();
    EXPECT_FALSE(GlobAkce().SqlExportObjctExec(QStringLiteral("TEST-EXPS2"), objekt, dir.filePath(QStringLiteral("x"))));
    EXPECT_FALSE(Zpravy().isEmpty());
    // The extension comes from FNM_EXT_DEFPR, so the target "x" would have been written as x.TXT.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.TXT"))));
}

namespace {

// A small DaD over a view of two rows, and export definitions of it.
class DmGlobAkceXmlExportTest : public DmGlobAkceExportTest {
protected:
    void SetUp() override
    {
        DmGlobAkceExportTest::SetUp();
        // The rows carry the cases the XML must handle: the characters & and < >, and a NULL in
        // MESTO. The grant lets the application's session read the view whichever role it uses.
        // The padding comment is 15 characters repeated 30 times, 450 in all, and the DaD element
        // follows it, so a text cut at 255 would lose the element. Of the definitions, X2 is the
        // good one; the others each break one thing: the DaD's name, the query's name, the command
        // before the export or the DaD's text.
        Pg(QStringLiteral(
            "CREATE OR REPLACE VIEW TEST_DAD_RADKY AS SELECT * FROM (VALUES (1, 'Alfa & syn', NULL::text), "
            "(2, 'Beta <s.r.o.>', 'Praha')) v(CISLO, NAZEV, MESTO); GRANT SELECT ON TEST_DAD_RADKY TO PUBLIC; "
            "DELETE FROM _lumra_sys.objects WHERE category = 4 AND obj_name LIKE 'Test_DaD%'; "
            // A definition longer than a single value of the session, which is cut at 255 characters.
            "SELECT _lumra_sys.create_front_object(current_schema()::text, 'Test_DaD', 4, "
            "'<!-- ' || repeat('Řádky seznamu. ', 30) || '-->' || "
            "'<DaD koren=\"Radky\" radek=\"Radek\" zdroj=\"TEST_DAD_RADKY\"/>', false); "
            "SELECT _lumra_sys.create_front_object(current_schema()::text, 'Test_DaD_Chybny', 4, '<Jiny/>', false); "
            "INSERT INTO TDEFPR (ID_DEFPR, EXP_TYPE_DEFPR, PROC_NAME_DEFPR, QVNM_DOTAZ_DEFPR, EXEC_BEFORE_PRINT_DEFPR) "
            "VALUES ('TEST-EXPX0', 'D', NULL, NULL, NULL), ('TEST-EXPX1', 'D', 'Neni_Takova_DaD', NULL, NULL), "
            "('TEST-EXPX2', 'D', 'Test_DaD', NULL, NULL), ('TEST-EXPX3', 'D', 'Test_DaD', 'TEST_DAD_RADKY x', NULL), "
            "('TEST-EXPX4', 'D', 'Test_DaD', NULL, 'SELECT 1/0 FROM TDEFPR'), ('TEST-EXPX5', 'D', 'Test_DaD_Chybny', NULL, NULL)"));
    }
    void TearDown() override
    {
        // The TDEFPR rows are left to the parent's TearDown, whose pattern matches them too. IF
        // EXISTS keeps the cleanup working when the view was not created.
        Pg(QStringLiteral("DELETE FROM _lumra_sys.objects WHERE category = 4 AND obj_name LIKE 'Test_DaD%'; "
                          "DROP VIEW IF EXISTS TEST_DAD_RADKY"));
        DmGlobAkceExportTest::TearDown();
    }

    // Exports with the save dialog answered by the file (empty: cancelled);
    // the folder the dialog started in goes to slozka.
    bool Exportuj(const QString& id, const QString& soubor, const QString& podminka = QString(),
        QString* slozka = nullptr)
    {
        // The export must open a file dialog; a window of another type fails the test here.
        runner->OnZobrazeno = [&](QDialog& d) {
            auto* dialog = qobject_cast<QFileDialog*>(&d);
            ASSERT_TRUE(dialog);
            // Read before selectFile, because selecting a file by its full path moves the dialog
            // to that file's folder.
            if (slozka)
                *slozka = dialog->directory().absolutePath();
            if (!soubor.isEmpty())
                dialog->selectFile(soubor);
        };
        runner->Odpovez(soubor.isEmpty() ? mrCancel : mrOk);
        const bool vysledek = GlobAkce().ExportujDleDaD(id, nullptr, podminka, true, QString(), QString());
        // The handler refers to this method's parameters, so it is removed before they go out of
        // scope.
        runner->OnZobrazeno = nullptr;
        return vysledek;
    }
    static QString Text(const QString& soubor)
    {
        QFile file(soubor);
        // A file that cannot be opened gives a null text, so a comparison with expected content
        // fails instead of stopping the test.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

} // namespace

TEST_F(DmGlobAkceXmlExportTest, TheRowsOfTheDaDsSourceAreWrittenAndTheFolderRemembered)
{
    const QString soubor = dir.filePath(QStringLiteral("radky.xml"));
    ASSERT_TRUE(Exportuj(QStringLiteral("TEST-EXPX2"), soubor)) << Zpravy().join(u'\n').toStdString();
    // Row 1 has NULL in MESTO and its element is left out altogether, not written empty. The
    // special characters are escaped: "Alfa & syn" becomes "Alfa &amp; syn".
    EXPECT_EQ(Text(soubor), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<Radky>\n"
                                           "    <Radek>\n"
                                           "        <CISLO>1</CISLO>\n"
                                           "        <NAZEV>Alfa &amp; syn</NAZEV>\n"
                                           "    </Radek>\n"
                                           "    <Radek>\n"
                                           "        <CISLO>2</CISLO>\n"
                                           "        <NAZEV>Beta &lt;s.r.o.&gt;</NAZEV>\n"
                                           "        <MESTO>Praha</MESTO>\n"
                                           "    </Radek>\n"
                                           "</Radky>\n"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();

    // The next export starts in that folder and takes the condition.
    QTemporaryDir jina;
    QString slozka;
    const QString druhy = jina.filePath(QStringLiteral("druhy.xml"));
    // The condition narrows the view's two rows to the one with CISLO 2, so Praha is in the file
    // and Alfa is not.
    ASSERT_TRUE(Exportuj(QStringLiteral("TEST-EXPX2"), druhy, QStringLiteral("CISLO = 2"), &slozka));
    EXPECT_EQ(slozka, QFileInfo(soubor).absolutePath());
    EXPECT_TRUE(Text(druhy).contains(QStringLiteral("Praha")));
    EXPECT_FALSE(Text(druhy).contains(QStringLiteral("Alfa")));

    // Cancelled: nothing written.
    EXPECT_FALSE(Exportuj(QStringLiteral("TEST-EXPX2"), QString()));
}

TEST_F(DmGlobAkceXmlExportTest, DefinitionErrorsAreRaisedWithTheirTexts)
{
    // Both errors lie in the definition row: no DaD name in X0, an unknown one in X1. They are
    // raised as ExceptLumravia, with the definition's id in the text.
    const struct {
        const char* Id;
        const char* Zprava;
    } chybne[] = {{"TEST-EXPX0", "V exportní definici TEST-EXPX0 není určena DaD definice"},
        {"TEST-EXPX1", "V exportní definici TEST-EXPX1 je chybné jméno DaD definice.\r\nNeni_Takova_DaD - to není DaD !!"}};
    for (const auto& c : chybne) {
        try {
            GlobAkce().ExportujDleDaD(QString::fromLatin1(c.Id), nullptr, QString(), true, QString(), QString());
            ADD_FAILURE() << c.Id;
        } catch (const ExceptLumravia& e) {
            EXPECT_TRUE(e.MsgStd().contains(QString::fromUtf8(c.Zprava))) << e.MsgStd().toStdString();
        }
    }
    // A definition that does not exist, and a DaD whose text is none.
    try {
        // These two cases are caught as std::exception and their text is read through what(),
        // unlike the two above.
        GlobAkce().ExportujDleDaD(QStringLiteral("TEST-EXPXZ"), nullptr, QString(), true, QString(), QString());
        ADD_FAILURE() << "TEST-EXPXZ";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Záznam neexistuje"))) << e.what();
    }
    try {
        GlobAkce().ExportujDleDaD(QStringLiteral("TEST-EXPX5"), nullptr, QString(), true, QString(), QString());
        ADD_FAILURE() << "TEST-EXPX5";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("DaD definice Test_DaD_Chybny je chybná")))
            << e.what();
    }
    // All four errors must come before any window, so a user is not asked for a file that cannot
    // be produced.
    EXPECT_TRUE(runner->Spustena().isEmpty());
}

TEST_F(DmGlobAkceXmlExportTest, AFailingQueryOrCommandOrNoDataEndsTheExportBeforeTheDialog)
{
    const QString soubor = dir.filePath(QStringLiteral("x.xml"));
    // Each case fails at a different step: the condition, the query's name, the command before the
    // export, and finally a valid query without rows, as CISLO is only 1 or 2 and the condition
    // wants more than 5. None of them throws; each returns false with a message.
    const struct {
        const char* Id;
        const char* Podminka;
        const char* Zprava;
    } pripady[] = {{"TEST-EXPX2", "CISLO / 0 = 1", "division by zero"},
        {"TEST-EXPX3", "", "chybné jméno dotazu s daty: \"TEST_DAD_RADKY x\""},
        {"TEST-EXPX4", "", "division by zero"},
        {"TEST-EXPX2", "CISLO > 5", "Nejsou žádná data, která by se mohla exportovat"}};
    for (const auto& c : pripady) {
        // Keeps a message of the previous case from satisfying this one; "division by zero" is
        // expected twice.
        VymazZpravy();
        // The target file is passed as the last argument this time, so the check below knows which
        // file must not appear.
        EXPECT_FALSE(GlobAkce().ExportujDleDaD(QString::fromLatin1(c.Id), nullptr, QString::fromLatin1(c.Podminka),
            true, QString(), soubor));
        EXPECT_TRUE(Zpravy().join(u'\n').contains(QString::fromUtf8(c.Zprava))) << Zpravy().join(u'\n').toStdString();
    }
    EXPECT_TRUE(runner->Spustena().isEmpty());
    EXPECT_FALSE(QFile::exists(soubor));
}
