// The global actions' export aids over the demonstration branch: the
// application started after an export (the station's section or every
// station's, the run modes, the symbols, a missing program, the file one
// argument), its settings window, and the daily check of the print margins.
#include "app/shell/DmGlobAkce.h"
#include "app/shell/FrmCfgApplAfterExport.h"
#include "app/shell/KAplikacePoExportu.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/model/TKIniFile.h"
#include "report/Presentation.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/controls/KPanely.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

TEST(KAplikacePoExportu, TheSectionAndTheRunMode)
{
    const QString ini = QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=vsem\nEXP_ASK_RUN=N\n"
                                       "[STANICE1]\nEXP_APPL_NAME=moje %fnm\nEXP_APPL_PARAMS=-x\n");
    TAplikacePoExportu aplikace;
    ASSERT_TRUE(NactiAplikaciPoExportu(ini, QStringLiteral("stanice1"), aplikace));
    EXPECT_EQ(aplikace.Aplikace, QStringLiteral("moje %fnm"));
    EXPECT_EQ(aplikace.Parametry, QStringLiteral("-x"));
    EXPECT_EQ(aplikace.Rezim, TRezimSpusteni::Zeptat); // nobody said to start unasked
    ASSERT_TRUE(NactiAplikaciPoExportu(ini, QStringLiteral("JINA"), aplikace));
    EXPECT_EQ(aplikace.Aplikace, QStringLiteral("vsem"));
    EXPECT_EQ(aplikace.Rezim, TRezimSpusteni::Nespoustet);
    EXPECT_FALSE(NactiAplikaciPoExportu(QStringLiteral("[STANICE1]\nEXP_APPL_NAME=x\n"), QStringLiteral("JINA"), aplikace));
    EXPECT_FALSE(NactiAplikaciPoExportu(QString(), QStringLiteral("JINA"), aplikace));
    const struct {
        const char* Hodnota;
        TRezimSpusteni Rezim;
    } rezimy[] = {{"A", TRezimSpusteni::Spustit}, {"ano", TRezimSpusteni::Spustit}, {"X", TRezimSpusteni::Spustit},
        {"d", TRezimSpusteni::Zeptat}, {"", TRezimSpusteni::Zeptat}, {"N", TRezimSpusteni::Nespoustet}};
    for (const auto& r : rezimy) {
        NactiAplikaciPoExportu(QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=a\nEXP_ASK_RUN=%1\n").arg(r.Hodnota),
            QString(), aplikace);
        EXPECT_EQ(aplikace.Rezim, r.Rezim) << r.Hodnota;
    }
}

TEST(KAplikacePoExportu, TheSymbolsAndTheArguments)
{
    EXPECT_EQ(FormularExportu(QStringLiteral("  Priznani.ZFO \nstyl.xslt")), QStringLiteral("Priznani.ZFO"));
    EXPECT_EQ(FormularExportu(QStringLiteral("styl.xslt\nPriznani.zfo")), QString());
    EXPECT_EQ(NahradSoubor(QStringLiteral("%fnm a %FNM"), QStringLiteral("/t/f.xml")), QStringLiteral("/t/f.xml a /t/f.xml"));
    EXPECT_EQ(NahradFormular(QStringLiteral("C:\\Formy\\%zfo %zfo"), QStringLiteral("f.zfo"), QStringLiteral("/opt/l")),
        QStringLiteral("C:\\Formy\\f.zfo %zfo"));
    EXPECT_EQ(NahradFormular(QStringLiteral("-f=%ZFO"), QStringLiteral("f.zfo"), QStringLiteral("/opt/l")),
        QStringLiteral("-f=/opt/l/QuovaXMLForms/f.zfo"));
    EXPECT_EQ(NahradFormular(QStringLiteral("-f=%zfo"), QString(), QStringLiteral("/opt/l")), QStringLiteral("-f=%zfo"));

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
    EXPECT_EQ(NajdiFormFiller(QStringLiteral("/opt/filler"), dir.path()), QStringLiteral("/opt/filler"));
    const QString program = dir.filePath(QStringLiteral("Zornetsoft/Lumravia/bin"));
    EXPECT_EQ(NajdiFormFiller(QString(), program), QString()); // not installed
    QDir().mkpath(dir.filePath(QStringLiteral("Zornetsoft/QuovaXML/Filler")));
    QFile filler(dir.filePath(QStringLiteral("Zornetsoft/QuovaXML/Filler/FillerQuova")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    filler.close();
    EXPECT_EQ(NajdiFormFiller(QString(), program), filler.fileName());
    EXPECT_EQ(NajdiFormFiller(QString(), dir.path()), QString());
}

namespace {

class DmGlobAkceExportTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        qputenv("COMPUTERNAME", "STANICE-TEST");
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        vystup = dir.filePath(QStringLiteral("argumenty.txt"));
        program = dir.filePath(QStringLiteral("aplikace.sh"));
        QFile skript(program);
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
        skript.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(vystup).toUtf8());
        skript.close();
        skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
        Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'TEST-EXP%'"));
    }
    void TearDown() override
    {
        Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'TEST-EXP%'"));
        qunsetenv("COMPUTERNAME");
        ProhlizeceTest::TearDown();
    }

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
        if (!test::WaitUntil([&] { return soubor.exists() && soubor.size() > 0; }, 5000) || !soubor.open(QIODevice::ReadOnly))
            return {QStringLiteral("(nespuštěno)")};
        return QString::fromUtf8(soubor.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    QString vystup;
    QString program;
};

} // namespace

TEST_F(DmGlobAkceExportTest, TheStationsApplicationStartsWithTheFileAsOneArgument)
{
    Definice(QStringLiteral("TEST-EXP1"),
        QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=/bin/false\nEXP_ASK_RUN=A\n"
                       "[STANICE-TEST]\nEXP_APPL_NAME=%1\nEXP_APPL_PARAMS=-f %fnm -z %zfo\nEXP_ASK_RUN=A\n")
            .arg(program),
        QStringLiteral("Formular.zfo"));
    const QString soubor = dir.filePath(QStringLiteral("export $(id); faktura.xml"));
    EXPECT_TRUE(GlobAkce().ExecApplAfterExport(QStringLiteral("TEST-EXP1"), soubor)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Argumenty(), (QStringList{QStringLiteral("-f"), soubor, QStringLiteral("-z"),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/QuovaXMLForms/Formular.zfo")}));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(DmGlobAkceExportTest, NothingStartsWithoutSettingsOrWhenTheUserSaysNo)
{
    Definice(QStringLiteral("TEST-EXP0"), QString());
    Definice(QStringLiteral("TEST-EXPN"), QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=%1\nEXP_ASK_RUN=N\n").arg(program));
    Definice(QStringLiteral("TEST-EXPD"), QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=%1\n").arg(program));
    Definice(QStringLiteral("TEST-EXPX"), QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=%1/chybi.sh\nEXP_ASK_RUN=A\n")
                                              .arg(dir.path()));
    const QString soubor = dir.filePath(QStringLiteral("f.xml"));
    EXPECT_FALSE(GlobAkce().ExecApplAfterExport(QStringLiteral("TEST-EXP0"), soubor));
    EXPECT_FALSE(GlobAkce().ExecApplAfterExport(QStringLiteral("TEST-EXPN"), soubor));
    EXPECT_FALSE(GlobAkce().ExecApplAfterExport(QString(), soubor));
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
    EXPECT_EQ(Argumenty(), QStringList());

    VymazZpravy();
    EXPECT_FALSE(GlobAkce().ExecApplAfterExport(QStringLiteral("TEST-EXPX"), soubor));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Aplikaci po exportu \"%1/chybi.sh\" nelze spustit: taková "
                                                   "aplikace neexistuje nebo ji nelze spustit.").arg(dir.path())});
}

TEST_F(DmGlobAkceExportTest, TheSettingsWindowWritesTheChosenSection)
{
    Definice(QStringLiteral("TEST-EXP2"), QStringLiteral("[ALL_STATIONS]\nEXP_APPL_NAME=stara\n"));
    const struct {
        TModalResult Odpoved;
        const char* Sekce;
    } pripady[] = {{mrYes, "ALL_STATIONS"}, {mrNo, "STANICE-TEST"}};
    for (const auto& p : pripady) {
        interaction->AnswerMessage(p.Odpoved);
        QString stanice;
        runner->OnZobrazeno = [&](QDialog& okno) {
            auto* nastaveni = dynamic_cast<TFormCfgApplAfterExport*>(&okno);
            ASSERT_TRUE(nastaveni);
            stanice = nastaveni->LblStanice()->text();
            nastaveni->EditAplikace()->setText(program);
            nastaveni->ComboRezim()->setCurrentIndex(2);
            nastaveni->KChBoxPokracovat()->setChecked(false);
            nastaveni->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        runner->Odpovez(mrOk);
        EXPECT_FALSE(GlobAkce().NastavApplPoExportu(QStringLiteral("TEST-EXP2")));
        runner->OnZobrazeno = nullptr;
        EXPECT_EQ(stanice, QString::fromLatin1(p.Sekce) == u"ALL_STATIONS"
                               ? QStringLiteral("Všechny stanice, pokud nemají vlastní definici")
                               : QStringLiteral("Stanici STANICE-TEST"));
    }
    TAplikacePoExportu aplikace;
    const QString ini = Hodnota("SELECT EXPORT_PARAMS_DEFPR FROM TDEFPR WHERE ID_DEFPR = 'TEST-EXP2'");
    for (const char* sekce : {"ALL_STATIONS", "STANICE-TEST"}) {
        ASSERT_TRUE(NactiAplikaciPoExportu(ini, QString::fromLatin1(sekce), aplikace)) << ini.toStdString();
        EXPECT_EQ(aplikace.Aplikace, program) << sekce;
        EXPECT_EQ(aplikace.Rezim, TRezimSpusteni::Nespoustet) << sekce;
    }
}

TEST_F(DmGlobAkceExportTest, TheMarginCheckAsksUntilToldNotTo)
{
    TPresentation::Current().Settings().PrinterFile = dir.filePath(QStringLiteral("t.pdf"));
    int dotazu = 0;
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto* volba = dynamic_cast<TRadioButtonForm*>(&okno);
        ASSERT_TRUE(volba);
        ++dotazu;
        EXPECT_EQ(volba->windowTitle(), QStringLiteral("Prověření nastavení tiskárny"));
        volba->RadioGroup()->SetItemIndex(1); // "Ponechat"
        volba->Check()->setChecked(true);
    };
    Print_margins(18, 10, 15, 10);
    GlobAkce().KontrolaOkrajuTisku();
    EXPECT_EQ(dotazu, 0); // as recommended
    Print_margins(18, 10, 15, 11);
    runner->Odpovez(mrOk);
    GlobAkce().KontrolaOkrajuTisku();
    EXPECT_EQ(dotazu, 1);
    int vlevo = 0, vpravo = 0, nahore = 0, dole = 0;
    Get_print_margins(&vlevo, &vpravo, &nahore, &dole);
    EXPECT_EQ(dole, 11); // left as they are
    EXPECT_FALSE(GlobAkce().GetFormProperty()->ReadBool(QStringLiteral("PRINTER"), QStringLiteral("KontrolniDialog"), true));
    GlobAkce().KontrolaOkrajuTisku();
    EXPECT_EQ(dotazu, 1); // not asked again

    // Mended automatically on "O".
    GlobAkce().GetFormProperty()->WriteBool(QStringLiteral("PRINTER"), QStringLiteral("KontrolniDialog"), true);
    runner->OnZobrazeno = [&](QDialog&) { ++dotazu; };
    runner->Odpovez(mrOk);
    GlobAkce().KontrolaOkrajuTisku();
    EXPECT_EQ(dotazu, 2);
    Get_print_margins(&vlevo, &vpravo, &nahore, &dole);
    EXPECT_EQ(std::tie(vlevo, vpravo, nahore, dole), std::make_tuple(18, 10, 15, 10));
    runner->OnZobrazeno = nullptr;
    TPresentation::Current().Settings() = TPrintSettings();
}

TEST_F(DmGlobAkceExportTest, AnSqlExportRefusesABadDefinitionAndStopsOnAFailingCommand)
{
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
            ADD_FAILURE() << c.Id;
        } catch (const ExceptLumravia& e) {
            EXPECT_TRUE(e.MsgStd().contains(QString::fromUtf8(c.Zprava))) << e.MsgStd().toStdString();
        }
    }
    // The failing command before export is told and nothing is asked or written.
    VymazZpravy();
    EXPECT_FALSE(GlobAkce().SqlExportObjctExec(QStringLiteral("TEST-EXPS2"), objekt, dir.filePath(QStringLiteral("x"))));
    EXPECT_FALSE(Zpravy().isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.TXT"))));
}
