// The label export settings of the workstations over the master branch.
#include "app/shell/catalogue/FrmTiskExportStitku.h"
#include "app/shell/support/PrihlasenyShellFixture.h"
#include "nonvisual/model/KExportStitku.h"
#include "platform/TMemIniFile.h"
#include "platform/TStringList.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using TiskExportStitku = PrihlasenyShellTest;

// Every workstation has its own section in one shared ini text, stored as the blob OBPD /
// LBL_EXP_DFLT_TYP. The test follows a section from empty to saved to removed.
TEST_F(TiskExportStitku, LabelSettingsPerWorkstation)
{
    Pg(QStringLiteral("UPDATE TUZIVA SET TOP_ADMIN_UZIVA = true WHERE lower(WBLOGNM_UZIVA) = lower('%1')").arg(Login));
    // Another station's section is put in first, so a save that rewrote the whole blob would show
    // up as a lost SKLAD path. The doubled backslash reaches SQL as \n, which the E'' literal
    // turns into a line break.
    Pg(QStringLiteral("UPDATE TGLINF SET BLOB_GLINF = E'[SKLAD]\\nLBL_EXP_PATH=/srv/stitky\\n' "
                      "WHERE SEKCE_GLINF = 'OBPD' AND PROMENNA_GLINF = 'LBL_EXP_DFLT_TYP'"));
    TKGlobInfo& glob = *p.GlobInfo;
    {
        TFormTiskExportStitku okno(nullptr, glob, QStringLiteral("POKLADNA"));
        EXPECT_EQ(okno.LblNadpis()->text(), QStringLiteral("Nastavení tisku produktových štítků pro stanici POKLADNA"));
        okno.NactiData();
        // The path of SKLAD must not serve as a default for POKLADNA.
        EXPECT_TRUE(okno.EdtCesta()->text().isEmpty());
        // Parameters can be edited only while a program is filled in.
        EXPECT_TRUE(okno.EdtParametry()->isReadOnly());
        okno.EdtCesta()->setText(QStringLiteral("/tmp/stitky"));
        okno.EdtMaska()->setText(QStringLiteral("stitek_%s.dbf"));
        okno.EdtProgram()->setText(QStringLiteral("/opt/stitky/tisk"));
        EXPECT_FALSE(okno.EdtParametry()->isReadOnly());
        okno.EdtParametry()->setText(QStringLiteral("--tiskarna zebra"));
        ASSERT_TRUE(okno.Uloz()) << hlavni.VseDohromady().toStdString();
    }
    EXPECT_EQ(NactiExportStitku(glob, QStringLiteral("POKLADNA")),
              (TNastaveniExportuStitku{QStringLiteral("/tmp/stitky"), QStringLiteral("stitek_%s.dbf"),
                                       QStringLiteral("/opt/stitky/tisk"), QStringLiteral("--tiskarna zebra")}));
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
    // The raw blob is parsed here because NactiExportStitku gives an empty result for a removed
    // section too, so it could not prove the removal.
    TMemIniFile ini;
    TStringList radky;
    radky.SetText(glob.DejPromennouBlob(QStringLiteral("OBPD"), QStringLiteral("LBL_EXP_DFLT_TYP")));
    ini.SetStrings(&radky);
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("POKLADNA")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("SKLAD"), QStringLiteral("LBL_EXP_PATH"), {}), QStringLiteral("/srv/stitky"));

    // A user who may not change the settings is told and nothing is stored.
    Pg(QStringLiteral("UPDATE TUZIVA SET TOP_ADMIN_UZIVA = false WHERE lower(WBLOGNM_UZIVA) = lower('%1')").arg(Login));
    interaction->AnswerMessage(mrOk);
    // The window was opened while the user was still an administrator, so the refusal shows that
    // saving goes by the right as it stands now.
    okno2.EdtCesta()->setText(QStringLiteral("/jinam"));
    EXPECT_FALSE(okno2.Uloz());
    EXPECT_TRUE(NactiExportStitku(glob, QStringLiteral("POKLADNA")).JePrazdne());
}

} // namespace
