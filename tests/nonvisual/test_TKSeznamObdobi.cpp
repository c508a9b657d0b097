/*
 * Checks the list of accounting and VAT periods and the choice of a VAT kind for a supply. After
 * SetConnection, Nacti loads part periods, accounting years, VAT periods and kinds; the tests then
 * look them up by date, id or index. Faulty periods are reported as information to the user and
 * clear Korektni, while an undecided kind leads to a warning or a choice. One fixture reads the
 * master's data, and the fixtures derived from PeriodGaps delete it and write their own. The
 * arithmetic and marks of a single VAT period are tested without a database.
 */
#include "nonvisual/model/TKSeznamObdobi.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/support/MasterSessionFixture.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using TPlneni = TKSeznamObdobi::TPlneni;

// The string must have at least seven letters, since seven are read without a length check.
// "UTXZXXX" gives TypPln U, OblSid T, ZpZdan Z and X for the rest.
TPlneni Plneni(const char* pismena)
{
    // Seven letters in the order TypPln, OblSid, JePlat, ZpZdan, NarOdp, SpProd, PriOdp.
    TPlneni p;
    // The order of these addresses decides which letter goes where and has to match the strings
    // used by all the tests.
    QChar* cile[] = {&p.TypPln, &p.OblSid, &p.JePlat, &p.ZpZdan, &p.NarOdp, &p.SpProd, &p.PriOdp};
    for (int i = 0; i < 7; ++i)
        *cile[i] = QLatin1Char(pismena[i]);
    return p;
}

// The periods and kinds of the master branch as every new firm gets them.
class MasterPeriods : public MasterSessionFixture {
protected:
    void SetUp() override
    {
        MasterSessionFixture::SetUp();
        // Set before the load, because the VAT periods are checked for gaps only when the firm
        // pays VAT.
        glob->SetPlatceDph(true);
        obdobi.SetConnection(session.get());
        obdobi.Nacti();
    }

    TKSeznamObdobi obdobi;
};

TEST_F(MasterPeriods, LoadWithoutMessagesAndAnswerDates)
{
    EXPECT_TRUE(user->Informace.empty());
    EXPECT_TRUE(user->Zpravy.empty()) << (user->Zpravy.empty() ? std::string() : user->Zpravy[0].Text.toStdString());
    EXPECT_TRUE(obdobi.Korektni());
    // The master's periods run from 2026 to today's year, at least to 2027.
    const int posledni = std::max(2027, QDate::currentDate().year());
    // Both end years count: 2026 to 2027 gives 2027 - 2025 = 2 years, hence 24 part periods, 2
    // accounting periods and 24 VAT periods.
    const int roku = posledni - 2025;
    ASSERT_EQ(obdobi.PocetDilcich(), 12 * roku);
    ASSERT_EQ(obdobi.PocetUcetnich(), roku);
    ASSERT_EQ(obdobi.PocetDph(), 12 * roku);
    // The number includes the fixed kind 0, which the list holds even when no kind can be read
    // from the table.
    EXPECT_EQ(obdobi.DruhyDph().size(), 22u);
    EXPECT_EQ(obdobi.OtevrenoOd(), EncodeDate(2026, 1, 1));
    EXPECT_EQ(obdobi.OtevrenoDo(), EncodeDateTime(posledni, 12, 31, 23, 59, 59, 0));
    EXPECT_EQ(obdobi.DphOtevrenoDo(), EncodeDateTime(posledni, 12, 31, 23, 59, 59, 0));

    // A time in the evening of the last day still belongs to January, because the end of a period
    // reaches to 23:59:59 of that day.
    const TKDilciUcObdobi* leden = obdobi.DejDilciObdobiKDatu(EncodeDateTime(2026, 1, 31, 18, 30, 0, 0));
    ASSERT_NE(leden, nullptr);
    EXPECT_EQ(leden->Idi, 202601);
    EXPECT_EQ(TKDilciUcObdobi::GetNazev(leden), QStringLiteral("Leden 2026"));
    EXPECT_EQ(obdobi.DejIdiKDatu(EncodeDate(2026, 2, 1)), 202602);
    // A date before the first period answers 0 instead of the nearest period.
    EXPECT_EQ(obdobi.DejIdiKDatu(EncodeDate(2025, 12, 31)), 0);
    EXPECT_EQ(TKDilciUcObdobi::GetNazev(obdobi.DejDilciObdobiIdi(1)), QString());

    const TKUcetniObdobi* rok = obdobi.DejUcetniObdobiKDatu(EncodeDate(2027, 6, 30));
    ASSERT_NE(rok, nullptr);
    // Date, id and index must lead to the same object, not to equal copies. The index counts from
    // zero, so 2027 is at 1, and an index past either end gives null.
    EXPECT_EQ(rok, obdobi.DejUcetniObdobiIdi(2027));
    EXPECT_EQ(rok, obdobi.DejUcetniObdobiIndex(1));
    EXPECT_EQ(obdobi.DejUcetniObdobiIndex(roku), nullptr);
    EXPECT_EQ(obdobi.DejUcetniObdobiIndex(-1), nullptr);
    // A year points at the part periods held by the same list, here those of January and December.
    EXPECT_EQ(rok->PrvniDilci, obdobi.DejDilciObdobiIdi(202701));
    EXPECT_EQ(rok->PosledniDilci, obdobi.DejDilciObdobiIdi(202712));

    const TKDphObdobi* dph = obdobi.DejDphObdobiKDatu(EncodeDate(2026, 3, 15));
    ASSERT_NE(dph, nullptr);
    EXPECT_EQ(dph->Idi, 202603);
    EXPECT_EQ(dph->ZaklSazba, Currency(21));
    EXPECT_EQ(dph->SnizSazba, Currency(12));
    EXPECT_EQ(dph->DejOznaceni(), QStringLiteral("2026-3"));
    EXPECT_EQ(obdobi.DejDphObdobiIdi(202603), dph);
}

TEST_F(MasterPeriods, KindOfASupply)
{
    struct Case {
        const char* Pismena;
        int Druh;
    };
    // One different letter changes the kind: Z against S in the fourth place gives 1 or 2, and P
    // against B in the fifth gives 7 or 9. The last two rows expect 0 as a proper result.
    const Case cases[] = {
        {"UTXZXXX", 1}, // issued at the basic rate
        {"UTXSXXX", 2},
        {"UEAOXXX", 4},
        {"PTAZPXX", 7},
        {"PTAZBXX", 9},
        {"PEASPXX", 11},
        {"UTXNXXX", 0}, // not taxed
        {"PTNZPXX", 0}, // received from a non-payer
    };
    for (const Case& c : cases)
        EXPECT_EQ(obdobi.UrciDruhDph(202601, QStringLiteral("CZ"), Plneni(c.Pismena)), c.Druh) << c.Pismena;
    // None of the cases may ask the user or warn, including those that end in 0. This sets a
    // supply outside VAT apart from one whose kind could not be found.
    EXPECT_TRUE(user->Volby.empty());
    EXPECT_TRUE(interaction->Requests().empty());
    EXPECT_EQ(obdobi.DejNazevDruhuDph(0), QStringLiteral("Nezdaněno - mimo agendu DPH"));
    EXPECT_EQ(obdobi.DejNazevDruhuDph(99), QString());
}

TEST_F(MasterPeriods, NoKindFoundWarnsWithTheSupply)
{
    // The same letters give kind 1 for "CZ". For "SK" nothing fits, so the answer is again 0, but
    // this time with a warning that lists all seven letters.
    EXPECT_EQ(obdobi.UrciDruhDph(202601, QStringLiteral("SK"), Plneni("UTXZXXX")), 0);
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text,
        QStringLiteral("Nepodařilo se určit DruhDPH v TKSeznamObdobi.UrciDruhDph\r\n"
                       "TypPln=\"U\", OblSid=\"T\", JePlat=\"X\", ZpZdan=\"Z\", NarOdp=\"X\", SpProd=\"X\", "
                       "PriOdp=\"X\"\r\n\r\n"));
}

TEST_F(MasterPeriods, ReceivedExemptSupplyIsRefusedWithAMessage)
{
    EXPECT_EQ(obdobi.UrciDruhDph(202601, QStringLiteral("CZ"), Plneni("PTAOXXX")), 0);
    // This refusal goes to the user's messages and not to the interaction that carries the warning
    // of an undecided kind.
    ASSERT_EQ(user->Zpravy.size(), 1u);
    EXPECT_TRUE(user->Zpravy[0].Text.startsWith(QStringLiteral("Pro přijatá plnění nepoužívejte osvobozené plnění")));
    EXPECT_EQ(user->Zpravy[0].IdObjct, QStringLiteral("455"));
}

// VAT of a base and the base of an amount with VAT, in Currency, over the
// rates of a period: the letter picks the rate.
TEST(DphObdobi, VatArithmetic)
{
    TScopedAppContext context;
    TKDphObdobi dph;
    dph.ZaklSazba = Currency(21);
    dph.SnizSazba = Currency(12);
    struct Case {
        char Sazba;
        const char* Castka;
        const char* Dph;
        const char* BezDph;
    };
    // The two functions read the amount differently. DejDphShora takes it as the base: 1210 at 21
    // percent gives 254,1. DejCastkuBezDph takes it as including VAT: 1210 / 1,21 gives 1000.
    // Results are rounded to four decimals, so 0,01 / 1,21 becomes 0,0083. A letter other than Z
    // or S means no VAT, which leaves the amount as it is.
    const Case cases[] = {
        {'Z', "1000", "210", "826,4463"},
        {'Z', "1210", "254,1", "1000"},
        {'S', "1000", "120", "892,8571"},
        {'S', "1120", "134,4", "1000"},
        {'Z', "0,01", "0,0021", "0,0083"},
        {'Z', "-1210", "-254,1", "-1000"},
        {'X', "1000", "0", "1000"},
        {'z', "1000", "0", "1000"}, // letters are upper case
        {'Z', "922337203", "193690812,63", "762262151,2397"},
    };
    for (const Case& c : cases) {
        const Currency castka = Currency::FromString(QString::fromLatin1(c.Castka));
        EXPECT_EQ(TKDphObdobi::DejDphShora(&dph, QLatin1Char(c.Sazba), castka),
            Currency::FromString(QString::fromLatin1(c.Dph)))
            << c.Sazba << " " << c.Castka;
        EXPECT_EQ(TKDphObdobi::DejCastkuBezDph(&dph, QLatin1Char(c.Sazba), castka),
            Currency::FromString(QString::fromLatin1(c.BezDph)))
            << c.Sazba << " " << c.Castka;
    }
    // A rate may have decimals: 200 at 20,5 percent gives 41, where a rate cut to 20 would give
    // 40.
    dph.ZaklSazba = Currency::FromString(QStringLiteral("20,5"));
    EXPECT_EQ(TKDphObdobi::DejDphShora(&dph, QLatin1Char('Z'), Currency(200)), Currency(41));
}

TEST(DphObdobi, NullPeriodWarnsAndAnswersZero)
{
    TScopedAppContext context;
    auto scripted = std::make_unique<TScriptedUserInteraction>();
    // The pointer is taken before the move, as the context then owns the object and scripted is
    // empty.
    TScriptedUserInteraction* interaction = scripted.get();
    context.Context().SetUserInteraction(std::move(scripted));
    EXPECT_EQ(TKDphObdobi::DejDphShora(nullptr, QLatin1Char('Z'), Currency(100)), Currency());
    EXPECT_EQ(TKDphObdobi::DejCastkuBezDph(nullptr, QLatin1Char('Z'), Currency(100)), Currency());
    // One warning for each of the two calculations, which answer zero instead of failing on a null
    // period.
    ASSERT_EQ(interaction->Requests().size(), 2u);
    EXPECT_EQ(interaction->Requests()[0].Text,
        QStringLiteral("TKDphObdobi.DejDphShora - pokus o spuštění nad objektem NIL"));
    EXPECT_EQ(interaction->Requests()[1].Text,
        QStringLiteral("TKDphObdobi.DejCastkuBezDph - pokus o spuštění nad objektem NIL"));
    EXPECT_EQ(TKDphObdobi::DejNazev(nullptr), QString());
}

TEST(DphObdobi, MarkOfAMonthAndOfAQuarter)
{
    struct Case {
        TDateTime Od;
        TDateTime Do;
        const char* Oznaceni;
    };
    // The mark is a month when start and end share both month and year. Otherwise the expected
    // marks fit the end month divided by three in whole numbers: 3 gives Q1, 12 gives Q4, and the
    // January of the last row gives Q0. The year is that of the start.
    const Case cases[] = {
        {EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31), "2024-1"},
        {EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 31), "2024-Q1"},
        {EncodeDate(2024, 10, 1), EncodeDate(2024, 12, 31), "2024-Q4"},
        {EncodeDate(2024, 12, 1), EncodeDate(2024, 12, 31), "2024-12"},
        // The same month of another year is no month period.
        {EncodeDate(2024, 1, 1), EncodeDate(2025, 1, 31), "2024-Q0"},
    };
    for (const Case& c : cases) {
        TKDphObdobi dph;
        dph.DtStart = c.Od;
        dph.DtEnd = c.Do;
        EXPECT_EQ(dph.DejOznaceni(), QString::fromLatin1(c.Oznaceni));
    }
}

// A branch whose periods and kinds each test writes itself; the checks of
// the schema that keep a period from ending before it starts are dropped,
// so that the load's own check can be seen.
class PeriodGaps : public MasterSessionFixture {
protected:
    // The constraints are dropped once for the suite and stay dropped; with them in place the
    // server would refuse the inverted periods that the tests insert.
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        ASSERT_FALSE(test::Sql(Admin, "ALTER TABLE TDUCOB DROP CONSTRAINT CHK_DT_DUCOB"));
        ASSERT_FALSE(test::Sql(Admin, "ALTER TABLE TDPHOB DROP CONSTRAINT CHK_DT_DPHOB"));
    }

    // The periods are deleted before each test and the list is connected but not loaded. A test
    // inserts its rows first and then calls Nacti itself. The firm is not set as a VAT payer here.
    void SetUp() override
    {
        MasterSessionFixture::SetUp();
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TDUCOB"));
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TDPHOB"));
        obdobi.SetConnection(session.get());
    }

    // Part periods (or VAT periods) of 2026 given as (number, name, start, end).
    void Obdobi(const char* tabulka, const std::vector<std::tuple<int, QString, QDate, QDate>>& rady)
    {
        // Each tuple is bound to $1 to $4 in its own order, which both statements share. The
        // accounting year 2026 and the rates 21 and 12 are fixed in the text. A table name other
        // than TDUCOB selects the insert into TDPHOB.
        for (const auto& [idi, nazev, od, doDne] : rady) {
            const QString sql = QString::fromLatin1(tabulka) == QLatin1String("TDUCOB")
                ? QStringLiteral("INSERT INTO TDUCOB (IDI_DUCOB, IDI_UCOBD_DUCOB, NAZEV_DUCOB, DT_START_DUCOB, "
                                 "DT_END_DUCOB) VALUES ($1, 2026, $2, $3, $4)")
                : QStringLiteral("INSERT INTO TDPHOB (IDI_DPHOB, NAZEV_DPHOB, DT_START_DPHOB, DT_END_DPHOB, "
                                 "ZAKL_SAZ_DPH_DPHOB, SNIZ_SAZ_DPH_DPHOB) VALUES ($1, $2, $3, $4, 21, 12)");
            ASSERT_FALSE(test::Sql(Admin, sql.toUtf8().constData(), {idi, nazev, od, doDne}));
        }
    }

    // Returns the texts alone, but on the way checks the object id, severity and title of each
    // record, so a test that compares the texts covers these as well.
    QStringList Informace() const
    {
        QStringList texty;
        for (const auto& z : user->Informace) {
            EXPECT_EQ(z.IdObjct, QStringLiteral("455"));
            EXPECT_EQ(z.Vaznost, kve_Velka);
            EXPECT_EQ(z.Titulek, QStringLiteral("Konfigurace účetnictví"));
            texty << z.Text;
        }
        return texty;
    }

    TKSeznamObdobi obdobi;
};

TEST_F(PeriodGaps, GapsAndInvertedPeriodsAreReportedAndKept)
{
    struct Case {
        const char* Nazev;
        QDate Od;
        QDate Do;
        QStringList Zpravy;
    };
    // January is always right and February varies. A start one day late (a gap) and one day early
    // (an overlap) give the same message, since the start must be the day after the previous end.
    // The last case starts correctly but ends on 30 January, so just the end is reported.
    const Case cases[] = {
        {"Únor", QDate(2026, 2, 1), QDate(2026, 2, 28), {}},
        {"Únor", QDate(2026, 2, 2), QDate(2026, 2, 28),
            {QStringLiteral("Dílčí úč. období Únor (2) má špatný začátek - nenavazuje na konec předchozího dílčího "
                            "období!")}},
        {"Únor", QDate(2026, 1, 31), QDate(2026, 2, 28),
            {QStringLiteral("Dílčí úč. období Únor (2) má špatný začátek - nenavazuje na konec předchozího dílčího "
                            "období!")}},
        {"Únor", QDate(2026, 2, 1), QDate(2026, 1, 30),
            {QStringLiteral("Dílčí úč. období Únor (2) má konec dříve než začátek!")}},
    };
    for (const Case& c : cases) {
        // Rows and recorded texts of the previous case are removed first; otherwise the same ids
        // would be inserted again and old reports would be compared.
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TDUCOB"));
        user->Informace.clear();
        Obdobi("TDUCOB", {{1, QStringLiteral("Leden"), QDate(2026, 1, 1), QDate(2026, 1, 31)},
                             {2, QString::fromUtf8(c.Nazev), c.Od, c.Do}});
        obdobi.Nacti();
        EXPECT_EQ(Informace(), c.Zpravy) << c.Od.toString().toStdString();
        EXPECT_EQ(obdobi.Korektni(), c.Zpravy.isEmpty());
        // A faulty period is reported but still loaded.
        EXPECT_EQ(obdobi.PocetDilcich(), 2);
    }
}

TEST_F(PeriodGaps, VatPeriodsAreCheckedOnlyForAPayer)
{
    // February is left out. The same rows pass silently while the firm is no payer and are
    // reported after the setting changes and the list is loaded again.
    Obdobi("TDPHOB", {{1, QStringLiteral("Leden"), QDate(2026, 1, 1), QDate(2026, 1, 31)},
                         {2, QStringLiteral("Březen"), QDate(2026, 3, 1), QDate(2026, 3, 31)}});
    obdobi.Nacti();
    EXPECT_TRUE(obdobi.Korektni());
    EXPECT_TRUE(Informace().isEmpty());

    glob->SetPlatceDph(true);
    obdobi.Nacti();
    EXPECT_FALSE(obdobi.Korektni());
    EXPECT_EQ(Informace(), QStringList{QStringLiteral(
                               "DPH období Březen (2) má špatný začátek - nenavazuje na konec předchozího DPH období!")});
    EXPECT_EQ(obdobi.PocetDph(), 2);
    // The open bounds run from the first start to the last end and take no account of the missing
    // February.
    EXPECT_EQ(obdobi.DphOtevrenoOd(), EncodeDate(2026, 1, 1));
    EXPECT_EQ(obdobi.DphOtevrenoDo(), EncodeDateTime(2026, 3, 31, 23, 59, 59, 0));
}

TEST_F(PeriodGaps, ClosedPeriodsDoNotWidenTheOpenBounds)
{
    Obdobi("TDUCOB", {{1, QStringLiteral("Leden"), QDate(2026, 1, 1), QDate(2026, 1, 31)},
                         {2, QStringLiteral("Únor"), QDate(2026, 2, 1), QDate(2026, 2, 28)},
                         {3, QStringLiteral("Březen"), QDate(2026, 3, 1), QDate(2026, 3, 31)}});
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TDUCOB SET UZAVRENO_DUCOB = true WHERE IDI_DUCOB IN (1, 3)"));
    obdobi.Nacti();
    // With January and March closed, the open range is February alone. The closed periods are
    // still loaded and can be found by id.
    EXPECT_EQ(obdobi.OtevrenoOd(), EncodeDate(2026, 2, 1));
    EXPECT_EQ(obdobi.OtevrenoDo(), EncodeDateTime(2026, 2, 28, 23, 59, 59, 0));
    EXPECT_TRUE(obdobi.DejDilciObdobiIdi(1)->Uzavreno);
}

// Kinds written for the choice: two that match equally, one valid only up
// to period 3 and one whose end is 0 (no end).
class VatKinds : public PeriodGaps {
protected:
    // The base leaves the list unloaded, so Nacti is called here once the kinds are in the table.
    // Both period tables are empty at that point, which shows that the kinds load without periods.
    void SetUp() override
    {
        PeriodGaps::SetUp();
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TDPHDR"));
        ASSERT_FALSE(test::Sql(Admin,
            "INSERT INTO TDPHDR (IDI_DPHDR, IDI_DPHOB_OD_DPHDR, IDI_DPHOB_DO_DPHDR, TYP_PLNENI_DPHDR, "
            "OBLAST_SIDLA_DPHDR, ZPUS_ZDAN_DPHDR, NAROK_ODP_DPHDR, C_RADKU_DPHDR, NAZEV_DPHDR) VALUES "
            "(10, 0, NULL, 'U', 'T', 'Z', 'X', '1', 'První'), "
            "(20, 0, NULL, 'U', 'T', 'Z', 'X', '2', 'Druhý'), "
            "(30, 0, 3, 'P', 'T', 'Z', 'P', '40', 'Do třetího'), "
            "(40, 2, 0, 'P', 'E', 'Z', 'P', '3', 'Bez konce')"));
        obdobi.Nacti();
    }
};

TEST_F(VatKinds, EqualMatchesBringUpTheChoice)
{
    // The scripted answer is an index into the offered list counted from zero, so 1 picks the
    // second row, kind 2.
    user->OdpovedVolby = 1;
    EXPECT_EQ(obdobi.UrciDruhDph(5, QStringLiteral("CZ"), Plneni("UTXZXXX")), 2);
    ASSERT_EQ(user->Volby.size(), 1u);
    EXPECT_EQ(user->Volby[0].Titulek, QStringLiteral("Výběr nejednoznačného druhu DPH"));
    EXPECT_EQ(user->Volby[0].Seznam,
        (QStringList{QStringLiteral("ř.1 [ 1 - U, T, X, Z, X, X, X] : První"),
            QStringLiteral("ř.2 [ 2 - U, T, X, Z, X, X, X] : Druhý")}));
    // With -1 no row is picked, and the first match, kind 1, is used.
    user->OdpovedVolby = -1;
    EXPECT_EQ(obdobi.UrciDruhDph(5, QStringLiteral("CZ"), Plneni("UTXZXXX")), 1);
}

TEST_F(VatKinds, OneValidityRuleForTheChoiceAndTheCheck)
{
    // Ids follow the row order: 3 "Do třetího" (periods 0..3), 4 "Bez konce" (2 onwards).
    struct Case {
        int Druh;
        int Obdobi;
        bool Platny;
    };
    // Both ends of a validity count: kind 3 holds in period 3 and not in 4, kind 4 starts with
    // period 2. An end of 0 is no limit, so kind 4 holds even in 999999. Kind 0 is valid and the
    // unknown 99 is not.
    const Case cases[] = {{3, 3, true}, {3, 4, false}, {4, 1, false}, {4, 2, true}, {4, 999999, true},
        {1, 202601, true}, {0, 5, true}, {99, 1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(obdobi.JeDruhDphPlatny(c.Druh, c.Obdobi), c.Platny) << c.Druh << " in " << c.Obdobi;
        // Just these two have letters that single them out. The choice must return the kind
        // exactly when the check calls it valid; kinds 1 and 2 share their letters and would bring
        // up the choice dialog.
        if (c.Druh == 3 || c.Druh == 4) {
            const char* pismena = c.Druh == 3 ? "PTXZPXX" : "PEXZPXX";
            EXPECT_EQ(obdobi.UrciDruhDph(c.Obdobi, QStringLiteral("CZ"), Plneni(pismena)) == c.Druh, c.Platny)
                << c.Druh << " in " << c.Obdobi;
        }
    }
}

TEST_F(VatKinds, MissingColumnIsReportedAndTheFixedKindStays)
{
    // Without the column the load of the kinds fails. The name is put back right after Nacti and
    // before the expectations, so a failing one does not leave the table changed for later tests.
    ASSERT_FALSE(test::Sql(Admin, "ALTER TABLE TDPHDR RENAME COLUMN NAZEV_DPHDR TO NAZEV_X_DPHDR"));
    obdobi.Nacti();
    ASSERT_FALSE(test::Sql(Admin, "ALTER TABLE TDPHDR RENAME COLUMN NAZEV_X_DPHDR TO NAZEV_DPHDR"));
    ASSERT_EQ(user->Zpravy.size(), 1u);
    EXPECT_TRUE(user->Zpravy[0].Text.startsWith(QStringLiteral("Nekorektní struktura TDPHDR\r\n")));
    // The four kinds loaded in the set-up are gone and kind 0 alone is left, so its name can still
    // be given.
    EXPECT_EQ(obdobi.DruhyDph().size(), 1u);
    EXPECT_EQ(obdobi.DejNazevDruhuDph(0), QStringLiteral("Nezdaněno - mimo agendu DPH"));
}

} // namespace
