// The shell's small windows over the master branch: the application lock,
// the choice of a master statement, the label export settings.
#include "app/shell/FrmDialogVyberSestavy.h"
#include "app/shell/FrmPassDlgApl.h"
#include "app/shell/FrmTiskExportStitku.h"
#include "app/shell/support/ShellFixture.h"
#include "common/RecordingMainWindow.h"
#include "nonvisual/model/KExportStitku.h"
#include "nonvisual/queries/TKWQueryVzoroveSestavy.h"
#include "platform/TMemIniFile.h"
#include "platform/TStringList.h"
#include "platform/data/TField.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each test runs with a logged-in session in p and with hlavni as the application's main window.
// What hlavni records is printed when a save fails, so the reason can be read from the test
// output.
class NastrojeShelluTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // A failed login ends SetUp here and the test body is not run, but TearDown still is.
        // Clearing the main window there does no harm if it was never set.
        ASSERT_TRUE(test::Prihlas(p, Db->ServerName(), Branch->Application(), Login, Heslo));
        context.Context().SetMainWindow(&hlavni);
    }
    void TearDown() override
    {
        // The context belongs to the base fixture and outlives hlavni, which is destroyed first as
        // a member of this class. The pointer has to go while the window still exists.
        context.Context().SetMainWindow(nullptr);
        ShellTest::TearDown();
    }
    void Pg(const QString& sql) { test::Pg(Admin, sql); }

    test::TPrihlaseni p;
    test::TRecordingMainWindow hlavni;
};

TEST_F(NastrojeShelluTest, LockOpensOnlyWithTheLoginsPasswordAsTyped)
{
    TPassDlgApl zamek(nullptr, *p.Session);
    EXPECT_EQ(zamek.windowTitle(), QStringLiteral("Lumavia je uzamčena"));
    EXPECT_EQ(zamek.EdtHeslo()->echoMode(), QLineEdit::Password);
    zamek.show();
    // Nothing but the password closes it.
    zamek.reject();
    // In QDialog both accept and reject end in done, so the lock has to refuse here too, even when
    // the result passed is mrOk.
    zamek.done(mrOk);
    EXPECT_TRUE(zamek.isVisible());

    // The lower-case form counts as wrong only while Heslo contains a capital letter; with an
    // all-lower-case password the first round would unlock the window. The last value is a null
    // string, as from an untouched edit.
    for (const QString& spatne : {Heslo.toLower(), QStringLiteral("abc"), QString()}) {
        // The answer must be queued before Potvrd, which shows the message and takes it. Three
        // rounds give the three equal messages compared below.
        interaction->AnswerMessage(mrOk);
        zamek.EdtHeslo()->setText(spatne);
        zamek.Potvrd();
        EXPECT_TRUE(zamek.isVisible());
        EXPECT_FALSE(zamek.Odemceno());
    }
    EXPECT_EQ(Zpravy(), QStringList(3, QStringLiteral("To není správné heslo")));
    // The same window is used after three failures, so wrong attempts must not block it.
    zamek.EdtHeslo()->setText(Heslo);
    zamek.Potvrd();
    EXPECT_TRUE(zamek.Odemceno());
    EXPECT_FALSE(zamek.isVisible());
    EXPECT_EQ(zamek.result(), mrOk);
}

TEST_F(NastrojeShelluTest, MasterStatementsOfOneTypeReadOnce)
{
    // The application name goes into the text in back quotes, while the type stays the parameter
    // :Typ.
    EXPECT_EQ(TKWQueryVzoroveSestavy::Sql(QStringLiteral("_LUMRA_MASTER")),
              QStringLiteral("select * from `_LUMRA_MASTER`.TUVYHL where TYP_UVYHL=:Typ"));
    TFormDialogVyberSestavy dialog(nullptr, *p.Session);
    dialog.Sestavy().SetAplikaceMastera(Branch->Application());
    int otevreni = 0;
    // Counts how often the query is really opened, which the row contents alone would not show.
    dialog.Sestavy().AfterOpen = [&](TDataSet*) { ++otevreni; };
    EXPECT_FALSE(dialog.BtnOk()->isEnabled());

    dialog.NastavTyp(QStringLiteral("R"));
    EXPECT_EQ(dialog.Sestavy().RecordCount(), 2);
    EXPECT_TRUE(dialog.BtnOk()->isEnabled());
    const QString prvni = dialog.DejIdSestavy();
    EXPECT_EQ(prvni, dialog.Sestavy().FieldByName(QStringLiteral("ID_UVYHL"))->AsString());
    dialog.Sestavy().Next();
    // The identifier is read from the current row, so moving in the query changes the choice.
    EXPECT_NE(dialog.DejIdSestavy(), prvni);
    // The type is already set, so the query must not be opened again: the count stays at 1.
    dialog.NastavTyp(QStringLiteral("R"));
    EXPECT_EQ(otevreni, 1);

    // A type without statements does open the query, for the second time, but leaves nothing to
    // choose: the button goes grey and the identifier is empty.
    dialog.NastavTyp(QStringLiteral("X"));
    EXPECT_EQ(otevreni, 2);
    EXPECT_FALSE(dialog.BtnOk()->isEnabled());
    EXPECT_TRUE(dialog.DejIdSestavy().isEmpty());
}

TEST_F(NastrojeShelluTest, LabelSettingsPerWorkstation)
{
    // Saving needs this right; the end of the test takes it away again to see the refusal.
    Pg(QStringLiteral("UPDATE TUZIVA SET TOP_ADMIN_UZIVA = true WHERE lower(WBLOGNM_UZIVA) = lower('%1')").arg(Login));
    // The settings of all workstations share one ini text, a section for each. It starts with
    // SKLAD alone, so POKLADNA begins empty and SKLAD shows whether a save spoils its neighbours.
    // The doubled backslash leaves \n for the server, whose E'' string turns it into a line break.
    Pg(QStringLiteral("UPDATE TGLINF SET BLOB_GLINF = E'[SKLAD]\\nLBL_EXP_PATH=/srv/stitky\\n' "
                      "WHERE SEKCE_GLINF = 'OBPD' AND PROMENNA_GLINF = 'LBL_EXP_DFLT_TYP'"));
    TKGlobInfo& glob = *p.GlobInfo;
    {
        TFormTiskExportStitku okno(nullptr, glob, QStringLiteral("POKLADNA"));
        EXPECT_EQ(okno.LblNadpis()->text(), QStringLiteral("Nastavení tisku produktových štítků pro stanici POKLADNA"));
        okno.NactiData();
        EXPECT_TRUE(okno.EdtCesta()->text().isEmpty());
        EXPECT_TRUE(okno.EdtParametry()->isReadOnly());
        okno.EdtCesta()->setText(QStringLiteral("/tmp/stitky"));
        okno.EdtMaska()->setText(QStringLiteral("stitek_%s.dbf"));
        okno.EdtProgram()->setText(QStringLiteral("/opt/stitky/tisk"));
        // Parameters make sense only with a program, so the field opens as soon as a program is
        // typed, before any save.
        EXPECT_FALSE(okno.EdtParametry()->isReadOnly());
        okno.EdtParametry()->setText(QStringLiteral("--tiskarna zebra"));
        ASSERT_TRUE(okno.Uloz()) << hlavni.VseDohromady().toStdString();
    }
    EXPECT_EQ(NactiExportStitku(glob, QStringLiteral("POKLADNA")),
              (TNastaveniExportuStitku{QStringLiteral("/tmp/stitky"), QStringLiteral("stitek_%s.dbf"),
                                       QStringLiteral("/opt/stitky/tisk"), QStringLiteral("--tiskarna zebra")}));
    // Saving POKLADNA rewrites the shared text, and the section of SKLAD must come through it
    // unchanged.
    EXPECT_EQ(NactiExportStitku(glob, QStringLiteral("SKLAD")).Cesta, QStringLiteral("/srv/stitky"));

    // Clearing the program clears its parameters; all empty removes only
    // this workstation's section.
    TFormTiskExportStitku okno2(nullptr, glob, QStringLiteral("POKLADNA"));
    okno2.NactiData();
    okno2.EdtProgram()->clear();
    EXPECT_TRUE(okno2.EdtParametry()->text().isEmpty());
    okno2.EdtCesta()->clear();
    okno2.EdtMaska()->clear();
    ASSERT_TRUE(okno2.Uloz());
    TMemIniFile ini;
    TStringList radky;
    // The stored text is parsed directly so that the absence of the section itself is checked, not
    // just that its values read as empty.
    radky.SetText(glob.DejPromennouBlob(QStringLiteral("OBPD"), QStringLiteral("LBL_EXP_DFLT_TYP")));
    ini.SetStrings(&radky);
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("POKLADNA")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("SKLAD"), QStringLiteral("LBL_EXP_PATH"), {}), QStringLiteral("/srv/stitky"));

    // A user who may not change the settings is told and nothing is stored.
    Pg(QStringLiteral("UPDATE TUZIVA SET TOP_ADMIN_UZIVA = false WHERE lower(WBLOGNM_UZIVA) = lower('%1')").arg(Login));
    interaction->AnswerMessage(mrOk);
    // The section of POKLADNA was removed above, so a path stored despite the refusal would show
    // as a setting that is no longer empty.
    okno2.EdtCesta()->setText(QStringLiteral("/jinam"));
    EXPECT_FALSE(okno2.Uloz());
    EXPECT_TRUE(NactiExportStitku(glob, QStringLiteral("POKLADNA")).JePrazdne());
}

} // namespace
