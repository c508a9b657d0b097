// The batch print: the caption and buttons follow the list, skipping moves
// the progress, "all" prints the rest, and a chosen report's parameters are
// asked for once per batch.
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "report/Presentation.h"
#include "visual/controls/KPanely.h"
#include "visual/report/FrmDialogTiskDavkovy.h"
#include "visual/support/VisualFixture.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>

// Runs the batch print window over a list whose three objects also exist as rows in TOBJCT, so the
// list and the database agree. SetUp writes the rows and the report definition with SQL, clears
// their old TOBJES entries and then fills seznam with the same ids. The tests move through that
// list with Vynechat and TiskniVse and read the caption, progress and buttons afterwards. What was
// really printed is taken from the database by Vytisteno, not from the window.
class FrmDialogTiskDavkovyTest : public BranchVisualTest {
protected:
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        test::PgPrikazy(Admin, QStringLiteral(
            "DELETE FROM TDEFPR WHERE ID_DEFPR = 'T-DAV';"
            "INSERT INTO TDEFPR (ID_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, FILT_PARS_DEF_DEFPR) "
            "VALUES ('T-DAV', 'Štítek', 4, 'TOBJCT', 'Pkvs_zahl_interni', E'[PrnString1]\\nCaption=Poznámka\\n');"
            "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) VALUES "
            "(990101, 'OB', 'První', 'R'), (990102, 'OB', 'Druhý', 'R'), (990103, 'OB', 'Třetí', 'R') "
            "ON CONFLICT DO NOTHING;"
            "DELETE FROM TOBJES WHERE ID_OBJCT_OBJES IN (990101, 990102, 990103)"));
        // The ids must match the rows inserted above: i = 2 gives 990102 and, through index i - 1,
        // the name "Druhý".
        for (int i = 1; i <= 3; ++i) {
            TKBaseDatObjekt objekt;
            objekt.SetId(QString::number(990100 + i));
            objekt.SetKodTridy("OB");
            objekt.SetNazev(QStringList{"První", "Druhý", "Třetí"}[i - 1]);
            seznam.PridejObjekt(objekt, false);
        }
        Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    }
    // Counts over all three objects together, so the result tells how many were printed but not
    // which. It starts from zero because SetUp deletes their TOBJES rows.
    int Vytisteno()
    {
        return prihlaseni->Session->DejSQLInt("SET :Result = (SELECT count(*) FROM TOBJES WHERE ID_OBJCT_OBJES IN "
                                              "(990101, 990102, 990103) AND EXCODE_OBJES = 'PRINT')");
    }

    TKDatObjList seznam;
};

TEST_F(FrmDialogTiskDavkovyTest, AnEmptyListPrintsNothing)
{
    TFormDialogTiskDavkovy okno;
    TKDatObjList prazdny;
    okno.SetSeznam(&prazdny);
    // No report id was set, so the caption speaks of the standard report; an empty list counts as
    // 0/0, not 1/0.
    EXPECT_EQ(okno.windowTitle(), "Dávkový tisk standardní sestavy  (0/0)");
    EXPECT_FALSE(okno.BtnTisk()->isEnabled());
    EXPECT_FALSE(okno.BtnVynechat()->isEnabled());
    EXPECT_FALSE(okno.BtnTiskVse()->isEnabled());
    EXPECT_TRUE(okno.BtnKonec()->isEnabled());
}

TEST_F(FrmDialogTiskDavkovyTest, SkipPrintAndAllWithTheParametersAskedOnce)
{
    TFormDialogTiskDavkovy okno;
    okno.SetIdDefpr("T-DAV");
    okno.SetSeznam(&seznam);
    EXPECT_EQ(okno.windowTitle(), "Dávkový tisk zvolené sestavy \"Štítek\"  (1/3)");
    EXPECT_EQ(okno.LbNazev()->text(), "První");

    okno.Vynechat();
    // The progress counts finished objects while the caption shows the current one, hence 1 here
    // beside (2/3) below.
    EXPECT_EQ(okno.Prubeh()->value(), 1);
    EXPECT_EQ(okno.LbNazev()->text(), "Druhý");
    EXPECT_EQ(okno.windowTitle(), "Dávkový tisk zvolené sestavy \"Štítek\"  (2/3)");

    // One answer is queued for two prints. A second question would find no answer left and would
    // add another title to Spustena.
    runner->Odpovez(mrOk); // the parameters, once
    okno.TiskniVse();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_EQ(runner->Spustena(), QStringList({"Parametry tiskové sestavy"}));
    // Three objects less the skipped one.
    EXPECT_EQ(Vytisteno(), 2);
    EXPECT_TRUE(interaction->Requests().empty()); // nothing failed on the way
    // The index is zero-based and now stands one past the last object; the caption stays at (3/3)
    // instead of counting on to 4.
    EXPECT_EQ(okno.Index(), 3);
    EXPECT_EQ(okno.windowTitle(), "Dávkový tisk zvolené sestavy \"Štítek\"  (3/3)");
    EXPECT_FALSE(okno.BtnTisk()->isEnabled());
    EXPECT_TRUE(okno.LbNazev()->text().isEmpty());
}
