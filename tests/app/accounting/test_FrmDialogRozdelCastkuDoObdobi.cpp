// Splitting an amount into months or quarters: the shares by days with the
// remainder on the last period, the ranges that give one period or none,
// the first twelve results, and one window per process.
#include "app/accounting/FrmDialogRozdelCastkuDoObdobi.h"

#include "common/QtPrint.h"
#include "platform/DateUtils.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KSpecialPickers.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

Currency Soucet(const std::vector<TKCastkaObdobi>& obdobi)
{
    Currency soucet;
    for (const TKCastkaObdobi& o : obdobi)
        soucet += o.Castka;
    return soucet;
}

TEST(FrmDialogRozdelCastkuDoObdobi, SharesFollowTheDaysAndTheLastPeriodTakesTheRemainder)
{
    const auto obdobi = TFormDialogRozdelCastkuDoObdobi::Rozdel(Currency(1000), QDate(2025, 1, 15), QDate(2025, 4, 14),
                                                                false, 1);
    ASSERT_EQ(obdobi.size(), 4u);
    const int ocekavane[] = {189, 311, 344, 156};
    for (std::size_t i = 0; i < obdobi.size(); ++i)
        EXPECT_EQ(obdobi[i].Castka, Currency(ocekavane[i])) << i;
    EXPECT_EQ(obdobi[0].Od, QDate(2025, 1, 15));
    EXPECT_EQ(obdobi[0].Do, QDate(2025, 1, 31));
    EXPECT_EQ(obdobi[1].Do, QDate(2025, 2, 28));
    EXPECT_EQ(obdobi[3].Od, QDate(2025, 4, 1));
    EXPECT_EQ(obdobi[3].Do, QDate(2025, 4, 14));

    // Quarters end in March, June, September and December.
    const auto kvartaly = TFormDialogRozdelCastkuDoObdobi::Rozdel(Currency(1000), QDate(2025, 2, 10), QDate(2025, 8, 5),
                                                                  true, 100);
    ASSERT_EQ(kvartaly.size(), 3u);
    EXPECT_EQ(kvartaly[0].Do, QDate(2025, 3, 31));
    EXPECT_EQ(kvartaly[1].Do, QDate(2025, 6, 30));
    EXPECT_EQ(kvartaly[2].Do, QDate(2025, 8, 5));
}

TEST(FrmDialogRozdelCastkuDoObdobi, ARangeInOneMonthIsOneLineAndAnEndBeforeTheStartNone)
{
    const auto jeden = TFormDialogRozdelCastkuDoObdobi::Rozdel(Currency::FromString(QStringLiteral("123,45")),
                                                               QDate(2026, 5, 3), QDate(2026, 5, 20), false, 1);
    ASSERT_EQ(jeden.size(), 1u);
    EXPECT_EQ(jeden[0].Castka, Currency::FromString(QStringLiteral("123,45")));
    EXPECT_TRUE(TFormDialogRozdelCastkuDoObdobi::Rozdel(Currency(100), QDate(2026, 5, 20), QDate(2026, 5, 3), false, 1)
                    .empty());
}

// Whatever the rounding and the range, the shares add up to the amount.
TEST(FrmDialogRozdelCastkuDoObdobi, TheSharesAlwaysAddUpToTheAmount)
{
    const struct {
        const char* Castka;
        QDate Od;
        QDate Do;
        bool Kvartaly;
        int Faktor;
    } pripady[] = {
        {"1000", QDate(2024, 1, 31), QDate(2025, 12, 30), false, 1},
        {"999,99", QDate(2024, 2, 29), QDate(2024, 11, 1), false, 2},
        {"0,07", QDate(2026, 1, 1), QDate(2026, 12, 31), false, 100},
        {"12345,67", QDate(2026, 3, 31), QDate(2028, 4, 1), true, 10},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Castka);
        const Currency castka = Currency::FromString(QLatin1String(p.Castka));
        const auto obdobi = TFormDialogRozdelCastkuDoObdobi::Rozdel(castka, p.Od, p.Do, p.Kvartaly, p.Faktor);
        EXPECT_EQ(Soucet(obdobi), castka);
        for (std::size_t i = 0; i + 1 < obdobi.size(); ++i)
            EXPECT_EQ(obdobi[i].Castka * p.Faktor, (obdobi[i].Castka * p.Faktor).RoundTo(0)) << i;
    }
}

// Over more than twelve months every line is listed and only the first
// twelve are kept; a line's amount goes to the clipboard.
TEST(FrmDialogRozdelCastkuDoObdobi, TheWindowListsEveryPeriodAndKeepsTheFirstTwelve)
{
    TFormDialogRozdelCastkuDoObdobi okno;
    EXPECT_FALSE(okno.BtnRozdel()->isEnabled());
    okno.KEdCastka()->SetUserValue(1400.0);
    okno.DtPickOd()->SetDate(FromQDate(QDate(2026, 1, 1)));
    okno.DtPickDo()->SetDate(FromQDate(QDate(2027, 2, 28)));
    okno.PoMesicich()->setChecked(true);
    okno.OvladaceZmeneny();
    ASSERT_TRUE(okno.BtnRozdel()->isEnabled());
    okno.BtnRozdel()->click();
    ASSERT_EQ(okno.ListView()->topLevelItemCount(), 14);
    // January: 31 of 424 days.
    EXPECT_EQ(okno.ListView()->topLevelItem(0)->text(2), QStringLiteral("102,00"));
    TKCastkaObdobi dvanacty;
    okno.DejCastkuMesice(12, dvanacty);
    EXPECT_EQ(dvanacty.Od, QDate(2026, 12, 1));
    TKCastkaObdobi netknuty{QDate(2000, 1, 1), QDate(2000, 1, 2), Currency(7)};
    okno.DejCastkuMesice(13, netknuty);
    okno.DejCastkuMesice(0, netknuty);
    EXPECT_EQ(netknuty.Castka, Currency(7));
    okno.KopirujCastku(okno.ListView()->topLevelItem(1));
    EXPECT_EQ(QApplication::clipboard()->text(), okno.ListView()->topLevelItem(1)->text(2));
}

TEST(FrmDialogRozdelCastkuDoObdobi, OnlyOneWindowExistsAndClosingItForgetsIt)
{
    TFormDialogRozdelCastkuDoObdobi* prvni = TFormDialogRozdelCastkuDoObdobi::Ukaz();
    EXPECT_EQ(TFormDialogRozdelCastkuDoObdobi::Ukaz(), prvni);
    EXPECT_EQ(TFormDialogRozdelCastkuDoObdobi::Instance(), prvni);
    QPointer<TFormDialogRozdelCastkuDoObdobi> hlidac(prvni);
    prvni->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hlidac.isNull());
    EXPECT_EQ(TFormDialogRozdelCastkuDoObdobi::Instance(), nullptr);
}

} // namespace
