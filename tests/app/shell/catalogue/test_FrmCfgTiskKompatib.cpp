/*
 * Runs the report compatibility dialog on a settings file in a temporary folder and checks what it
 * shows when values are missing and what it writes. The third number of TKompatibilitaTisku is the
 * reverse of EdiFrame in the file: a stored 0 reads as 1 and a stored 1 as 0.
 */
#include "app/shell/catalogue/FrmCfgTiskKompatib.h"
#include "platform/TIniFile.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QTemporaryDir>
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

namespace {

TEST(CfgTiskKompatib, DefaultsWithoutAFileAndTheRecommendedValues)
{
    QTemporaryDir slozka;
    // The subfolder does not exist yet, so saving has to create it.
    const QString soubor = slozka.filePath(QStringLiteral("sestavy/sestavy.ini"));
    TFormCfgTiskKompatib okno(nullptr, soubor);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Kompatibilita při tisku sestav"));
    EXPECT_EQ(okno.Volby(), (TKompatibilitaTisku{0, 0, 1}));

    okno.NastavDoporucene();
    EXPECT_EQ(okno.result(), mrOk);
    const TIniFile ini(soubor);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Printer"), QStringLiteral("OldVerMargin"), {}), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("View"), QStringLiteral("OldLabels"), {}), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("View"), QStringLiteral("EdiFrame"), {}), QStringLiteral("1"));
    // The defaults without a file gave 1 here, but the recommended EdiFrame of 1 reads as 0.
    EXPECT_EQ(TKompatibilitaTisku::Nacti(soubor), (TKompatibilitaTisku{0, 0, 0}));
}

TEST(CfgTiskKompatib, StoredChoicesReadBackAndSaved)
{
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("sestavy.ini"));
    {
        TIniFile ini(soubor);
        ini.WriteString(QStringLiteral("Printer"), QStringLiteral("OldVerMargin"), QStringLiteral("1"));
        ini.WriteString(QStringLiteral("View"), QStringLiteral("EdiFrame"), QStringLiteral("7"));
    }
    TFormCfgTiskKompatib okno(nullptr, soubor);
    // An EdiFrame of 7 counts like 1, as it is not 0, and the missing OldLabels gives 0.
    EXPECT_EQ(okno.Volby(), (TKompatibilitaTisku{1, 0, 0}));
    okno.Stitky()->button(1)->setChecked(true);
    okno.Ramy()->button(1)->setChecked(true);
    okno.UlozNastaveni();
    EXPECT_EQ(TIniFile(soubor).ReadString(QStringLiteral("View"), QStringLiteral("EdiFrame"), {}), QStringLiteral("0"));
    EXPECT_EQ(TKompatibilitaTisku::Nacti(soubor), (TKompatibilitaTisku{1, 1, 1}));
}

} // namespace
