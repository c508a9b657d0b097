#include "nonvisual/model/KSklonovaniPoctu.h"

#include <gtest/gtest.h>

namespace {

TEST(SklonujPocet, WordFormFollowsTheCount)
{
    const struct {
        int pocet;
        const char* text;
    } pripady[] = {
        {-3, ""}, {0, ""}, {1, "1 den"}, {2, "2 dny"}, {3, "3 dny"}, {4, "4 dny"},
        {5, "5 dnů"}, {11, "11 dnů"}, {21, "21 dnů"}, {22, "22 dnů"}, {101, "101 dnů"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SklonujPocet(p.pocet, QStringLiteral("den"), QStringLiteral("dny"), QStringLiteral("dnů")),
                  QString::fromUtf8(p.text))
            << p.pocet;
}

TEST(FormatujTrvani, DaysHoursAndMinutes)
{
    const struct {
        int minuty;
        int hodinDen;
        const char* text;
    } pripady[] = {
        {0, 8, "0"},
        {61, 8, "1 hodina 1 minuta"},
        {480, 8, "1 den"},
        {1565, 8, "3 dny 2 hodiny 5 minut"},
        {150, 8, "2 hodiny 30 minut"},
        {59, 8, "59 minut"},
        {59, 24, "59 minut"},
        {59, 1, "59 minut"},
        {24 * 60, 24, "1 den"},
        {24 * 60, 8, "3 dny"},
        {5 * 60, 8, "5 hodin"},
        {60, 1, "1 den"},
        {5 * 480 + 4 * 60 + 2, 8, "5 dnů 4 hodiny 2 minuty"},
        {21 * 60, 24, "21 hodin"},
        {-1, 8, ""},
        {-61, 8, ""},
        {-1565, 8, ""},
        // No valid day length: nothing is divided by it.
        {1565, 0, "26 hodin 5 minut"},
        {90, -8, "1 hodina 30 minut"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(FormatujTrvani(p.minuty, p.hodinDen), QString::fromUtf8(p.text)) << p.minuty << "/" << p.hodinDen;
}

} // namespace
