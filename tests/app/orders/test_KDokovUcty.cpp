// The accounting recapitulation's statements and rules without a window:
// the rows' column by class, the state and actor condition, the period
// choice of a folder, and the profitability's texts.
#include "app/orders/model/KDokovUcty.h"

#include "common/QtPrint.h"

#include <gtest/gtest.h>

namespace {

// DejZdrojRadkuUcty and ZakladUcty are asked about the same class code, because the column the
// first reports must be the one the second filters on. A class changed in just one of them fails
// here.
TEST(KDokovUcty, TheRowsColumnAndTheStatementByTheDocumentsClass)
{
    const struct {
        const char* Kod;
        const char* Sloupec;
        // True expects three UNION ALL, so a statement of four joined parts; false expects a
        // single part, as for OBSLPS.
        bool Plny;
    } pripady[] = {{"OBPCZA", "ID_ZAKAZ_DOKOV", true},   {"OBDMSMBZ", "ID_OBJED_DOKOV", true},
                   {"OBDMSMBD", "ID_OBJED_DOKOV", true}, {"OBSLPS", "ID_SLOZK_DOKOV", false},
                   {"OBDODLVY", "ID_DOLIS_DOKOV", true}};
    for (const auto& p : pripady) {
        const QString kod = QLatin1String(p.Kod);
        const TZdrojRadkuUcty zdroj = DejZdrojRadkuUcty(kod);
        EXPECT_EQ(zdroj.Sloupec, QLatin1String(p.Sloupec)) << p.Kod;
        const QString veta = ZakladUcty(kod);
        EXPECT_EQ(veta.count(QStringLiteral("UNION ALL")), p.Plny ? 3 : 0) << p.Kod;
        EXPECT_EQ(veta.contains(QStringLiteral("ID_DOLIS_DOKOV")), kod == QLatin1String("OBDODLVY")) << p.Kod;
        EXPECT_TRUE(veta.contains(QLatin1String(p.Sloupec) + QStringLiteral(" = :IdHlava"))) << p.Kod;
    }
}

// PodminkaStavuUcty returns text to be hung on an existing where, so each piece begins with " and
// " and an empty result means no limit. The pieces come in a fixed order: issued, posted, actor.
TEST(KDokovUcty, TheStateBoxesAndTheActorMakeTheCondition)
{
    const struct {
        // A partly checked box is the third state and adds no condition. Checked and unchecked
        // give = True and = False for the issued flag, while the posted flag is written bare or
        // behind NOT.
        Qt::CheckState Vystaveno;
        Qt::CheckState Zauctovano;
        // The actor's id goes in as digits, 77 giving ID_ACTOR_DOKLA = 77. Text that is not wholly
        // a number, such as 7 or 1=1, adds nothing, not even its leading 7.
        const char* Akter;
        const char* Podminka;
    } pripady[] = {
        {Qt::PartiallyChecked, Qt::PartiallyChecked, "", ""},
        {Qt::Checked, Qt::PartiallyChecked, "", " and VYSTAVEN_DOKLA = True"},
        {Qt::Unchecked, Qt::Checked, "", " and VYSTAVEN_DOKLA = False and ZAUCTOVAN_DOKLA"},
        {Qt::PartiallyChecked, Qt::Unchecked, "77", " and NOT ZAUCTOVAN_DOKLA and ID_ACTOR_DOKLA = 77"},
        {Qt::PartiallyChecked, Qt::PartiallyChecked, "7 or 1=1", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(PodminkaStavuUcty(p.Vystaveno, p.Zauctovano, QLatin1String(p.Akter)), QLatin1String(p.Podminka))
            << p.Podminka;
    const QString veta = VetaUcty(QStringLiteral("OBDODLVY"), QStringLiteral(" and ZAUCTOVAN_DOKLA"));
    EXPECT_FALSE(veta.contains(QStringLiteral("AND_STAV_DOKLADU")));
    // The class has four parts joined by UNION ALL, yet the condition is expected three times: it
    // stands right behind the link to ID_DOKLA_DOKOB.
    EXPECT_EQ(veta.count(QStringLiteral("ID_DOKLA_DOKOB and ZAUCTOVAN_DOKLA")), 3) << "every part with documents";
    EXPECT_TRUE(SqlUctu(veta).startsWith(QStringLiteral("SELECT\r\n  UCET_UROZA, UCET_MD_DOKPU, UCET_DAL_DOKPU")));
    EXPECT_TRUE(SqlUctu(veta).endsWith(QStringLiteral(") GROUP BY UCET_UROZA")));
    EXPECT_FALSE(SqlUctu(veta).contains(QStringLiteral("DOKLA_F")));
    EXPECT_TRUE(SqlDetailuUctu(veta).contains(QStringLiteral("ID_DOKLA,STRED_MD_DOKPU,STRED_DAL_DOKPU,")));
    EXPECT_TRUE(SqlDetailuUctu(veta).endsWith(QStringLiteral(") WHERE UCET_UROZA=:Ucet")));
    // The mark : becomes :< before both parameter names, and the text around them stays.
    EXPECT_TRUE(SqlVynosu(QStringLiteral("X :IdHlava :IdiDucobOd")).contains(QStringLiteral("X :<IdHlava :<IdiDucobOd")));
}

// The second argument marks a folder: vouVse then turns into vouMinulyMesic, while vouOdDo is kept
// because it carries limits of its own.
TEST(KDokovUcty, AFolderNeverRunsWithoutAPeriodLimit)
{
    EXPECT_EQ(VolbaObdobiUcty(vouVse, true), vouMinulyMesic);
    EXPECT_EQ(VolbaObdobiUcty(vouVse, false), vouVse);
    EXPECT_EQ(VolbaObdobiUcty(vouOdDo, true), vouOdDo);
    // A number outside the known choices falls back to vouVse.
    EXPECT_EQ(VolbaObdobiUcty(9, false), vouVse);
    EXPECT_TRUE(JeSlozkaRadku(QStringLiteral("OBSLPS")));
    EXPECT_FALSE(JeSlozkaRadku(QStringLiteral("OBSLDKSK")));
}

// Profit is revenue less costs, and markup is profit over costs in percent: 150 and 100 give 50,00
// and 50 / 100 = 50,00 %, where a share of revenue would give 33,33. Zero costs give a dash
// instead of a division by zero. Costs of 40 with no revenue give a dash too, though the division
// would yield -100.
TEST(KDokovUcty, ProfitAndMarkupWithAndWithoutCosts)
{
    const struct {
        bool MaUcty;
        double Vynosy;
        double Naklady;
        const char* Zisk;
        const char* Marze;
    } pripady[] = {{false, 0, 0, "0,00", "-"}, {true, 150, 100, "50,00", "50,00"}, {true, 150, 0, "150,00", "-"},
                   {true, 0, 40, "-40,00", "-"}};
    for (const auto& p : pripady) {
        const TZiskovost z = DejZiskovost(p.MaUcty, p.Vynosy, p.Naklady);
        EXPECT_EQ(z.Zisk, QLatin1String(p.Zisk)) << p.Vynosy << " " << p.Naklady;
        EXPECT_EQ(z.Marze, QLatin1String(p.Marze)) << p.Vynosy << " " << p.Naklady;
    }
}

// A partly checked box leaves its word out. The closing full stop comes with the posted box, so
// "nevystavených" with posted undecided ends without one. The joining line "a zároveň" appears
// just when both a period and a state are given.
TEST(KDokovUcty, TheListingsFilterLineJoinsThePeriodAndTheStates)
{
    const auto P = Qt::PartiallyChecked;
    const auto A = Qt::Checked;
    const auto N = Qt::Unchecked;
    const struct {
        const char* Obdobi;
        Qt::CheckState Vystaveno, Zauctovano;
        const char* Popis;
    } pripady[] = {
        {"", P, P, ""},
        {"Letos (v tomto účetním období)", P, P, "Za období Letos (v tomto účetním období)"},
        {"", A, N, "Z dokladů vystavených, nezaúčtovaných."},
        {"", P, A, "Z dokladů zaúčtovaných."},
        {"", N, P, "Z dokladů nevystavených"},
        {"01/2027 - 03/2027", A, A, "Za období 01/2027 - 03/2027\r\na zároveň\r\nZ dokladů vystavených, zaúčtovaných."},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(PopisFiltruUctu(QString::fromUtf8(p.Obdobi), p.Vystaveno, p.Zauctovano), QString::fromUtf8(p.Popis))
            << p.Obdobi << p.Vystaveno << p.Zauctovano;
    EXPECT_EQ(TitulekTiskuUctu(QStringLiteral("dodací list"), QStringLiteral("DLV-7"), QStringLiteral("Dodávka papíru")),
              QStringLiteral("Obraty na účtech pro dodací list DLV-7\r\nDodávka papíru"));
    EXPECT_EQ(TitulekTiskuDetailuUctu(QStringLiteral("604000"), QStringLiteral("DLV-7")),
              QStringLiteral("Detailní výpis účtu 604000 pro Dodací list DLV-7"));
}

} // namespace

namespace {

TEST(KDokovUcty, TheRealisingDocumentsAreFoundByTheRowsOfTheClassFamily)
{
    EXPECT_EQ(SqlDokladuRealizace(QStringLiteral("OBDMSMBZ"), QStringLiteral("42"), QStringLiteral("OBDOFV")),
              QStringLiteral("SELECT USER\r\n  ID_OBJCT as ID_FIRST_OBJCT \r\nfrom\r\n  TDOKOV index "
                             "IDX_ID_OBJED_STAV_UCEL_DOKOV, TDOKOB, TOBJCT \r\nwhere \r\n  ID_OBJED_DOKOV = 42 and \r\n"
                             "  ID_DOKOV_DOKOB = ID_DOKOV and \r\n  ID_OBJCT = ID_DOKLA_DOKOB and \r\n"
                             "  TRIDA_OBJCT .= \"OBDOFV\" \r\nGROUP BY\r\n  ID_OBJCT"));
    EXPECT_TRUE(SqlDokladuRealizace(QStringLiteral("OBDODLVY"), QStringLiteral("7"), QStringLiteral("OBDO"))
                    .contains(QStringLiteral("TDOKOV index IDX_ID_DOLIS_STAV_UCEL_DOKOV, TDOKOB, TOBJCT \r\nwhere \r\n"
                                             "  ID_DOLIS_DOKOV = 7 and")));
    // The index has to be expected by name for each class: this one lacks the UCEL that the
    // order's and the delivery note's indexes have, so it cannot be formed from the column alone.
    EXPECT_TRUE(SqlDokladuRealizace(QStringLiteral("OBSLPS"), QStringLiteral("7"), QStringLiteral("OBDO"))
                    .contains(QStringLiteral("IDX_ID_SLOZK_STAV_DOKOV, TDOKOB, TOBJCT \r\nwhere \r\n  ID_SLOZK_DOKOV = 7")));
    // A class code never ends the literal, an id is a number or nothing.
    const QString veta = SqlDokladuRealizace(QStringLiteral("OBDMSMBZ"), QStringLiteral("1 or 1=1"), QStringLiteral("OB\" or \"1"));
    // The id is written into the text rather than bound, so one that is not a number becomes 0 as
    // a whole; it is not cut to its leading 1.
    EXPECT_TRUE(veta.contains(QStringLiteral("ID_OBJED_DOKOV = 0 and"))) << veta.toStdString();
    // A quote inside the class code may not close the literal early. The check rules out that one
    // outcome and leaves the way of quoting open.
    EXPECT_FALSE(veta.contains(QStringLiteral("\"OB\" or"))) << veta.toStdString();
}

} // namespace
