/*
 * Checks the base dialog without a screen: its questions and messages return fixed answers at
 * once, and a reset puts its stored state back to defaults.
 */
#include "common/QtPrint.h"
#include "nonvisual/framework/TKBaseDialog.h"

#include <gtest/gtest.h>

namespace {

TEST(TKBaseDialog, AnswersSilently)
{
    TKBaseDialog d;
    EXPECT_EQ(d.MsgInfo(QStringLiteral("a"), QString(), 0, 0, kve_Mala, QString()), 0);
    EXPECT_EQ(d.MsgConfirm(QStringLiteral("a"), QString(), 3, 0, kve_Mala, QString()), 0);
    EXPECT_EQ(d.MsgWarning(QStringLiteral("a"), QString(), 0, kve_Velka, QString()), 0);
    EXPECT_EQ(d.MsgError(QStringLiteral("a"), QStringLiteral("5"), 0, kve_Kriticka, QString()), 0);
    // No choice is -1 and not 0, which could be taken for the first item.
    EXPECT_EQ(d.DlgListChoice({QStringLiteral("x"), QStringLiteral("y")}, QString(), false, QString()), -1);
    EXPECT_TRUE(d.DefiniceExportu(QStringLiteral("x")));
}

TEST(TKBaseDialog, ResetKeepsTheHelpContext)
{
    TKBaseDialog d;
    TKBaseDatObjekt o;
    o.SetId(QStringLiteral("8"));
    d.NastavObjekt(&o);
    d.SetText(QStringLiteral("t"));
    d.SetRoutine(QStringLiteral("r"));
    d.SetVysledek(6);
    d.SetDruh(3);
    d.SetHodnota(4);
    d.SetHelpContext(120);
    d.SetVaznost(kve_Velka);
    EXPECT_EQ(d.Objekt().Id(), "8");
    d.Reset();
    // Each value was set to something other than its default, so a field that Reset() misses shows
    // up. The default of Druh is 2, not zero.
    EXPECT_EQ(d.Druh(), 2);
    EXPECT_EQ(d.Vysledek(), 0);
    EXPECT_EQ(d.Hodnota(), 0);
    EXPECT_EQ(d.Vaznost(), kve_0);
    EXPECT_TRUE(d.Text().isEmpty());
    EXPECT_TRUE(d.Routine().isEmpty());
    EXPECT_TRUE(d.Objekt().Id().isEmpty());
    EXPECT_EQ(d.HelpContext(), 120);
}

} // namespace
