// The row operations' decisions without a window: typed numbers, the split
// quantity, the clone's question and the object basket's choices.
#include "app/orders/model/KOperaceRadku.h"
#include "nonvisual/framework/TKSQLConnection.h"

#include "common/QtPrint.h"

#include <gtest/gtest.h>

namespace {

// CtiMnozstvi trims the text and takes a comma or a point as the decimal mark, but two commas make
// it no number. Zero and negative values pass, so a caller that needs a positive quantity has to
// check that itself.
TEST(KOperaceRadku, TypedQuantitiesAreNumbersWhateverTheirSignAndOnlyTextIsRefused)
{
    const struct {
        const char* Text;
        // An empty optional keeps refused text apart from a typed 0, which is a valid answer.
        std::optional<double> Mnozstvi;
    } pripady[] = {
        {"2", 2.0}, {" 2,5 ", 2.5}, {"2.5", 2.5}, {"-1", -1.0}, {"0", 0.0}, {"abc", std::nullopt},
        {"", std::nullopt}, {"1,2,3", std::nullopt},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(CtiMnozstvi(QString::fromUtf8(p.Text)), p.Mnozstvi) << p.Text;
}

TEST(KOperaceRadku, CopiesAreAWholeNumberAndTheQuestionComesAboveTwenty)
{
    EXPECT_EQ(CtiPocetKopii(QStringLiteral(" 21 ")), 21);
    EXPECT_EQ(CtiPocetKopii(QStringLiteral("abc")), std::nullopt);
    // A fraction is refused, not rounded to 2 or 3 copies.
    EXPECT_EQ(CtiPocetKopii(QStringLiteral("2,5")), std::nullopt);
    // Twenty copies still pass without a question, so 21 in the next check is the first count that
    // asks.
    EXPECT_EQ(MaxKopiiBezDotazu, 20);
    EXPECT_EQ(DotazKlonovani(21, QStringLiteral("Toner")),
              QStringLiteral("Opravdu se má vytvořit 21 nových řádků kopií\r\nřádku \"Toner\""));
}

TEST(KOperaceRadku, WithCtrlTheEnteredNumberIsWhatTheRowKeeps)
{
    // The arguments are the entered number, the row's quantity and Ctrl; the result is what is
    // split off. With Ctrl the row keeps 2 and 5 - 2 = 3 leaves it; without Ctrl 2 leaves it and 3
    // stays.
    EXPECT_DOUBLE_EQ(OddelovaneMnozstvi(2, 5, true), 3);
    EXPECT_DOUBLE_EQ(OddelovaneMnozstvi(2, 5, false), 2);
}

// The letter behind the bar in a choice's text is the code that VolbaChceMnozstvi and
// ZmenaSchranky decide by, so a letter changed in the list has to be changed in both of them.
TEST(KOperaceRadku, TheBasketsChoicesAndWhatEachDoes)
{
    EXPECT_EQ(VolbySchranky(false, 3, 2),
              (QStringList{QStringLiteral("Odstranit|O"), QStringLiteral("Ponechat beze změny, s množstvím 2,00|P"),
                           QStringLiteral("Ponechat, ale přepsat na novou hodnotu 3,00|M"),
                           QStringLiteral("Ponechat a přičíst množství, celkem bude 5,00|N")}));
    // With true the last two choices, M and N, give way to R and Q, which ask for a typed number.
    // The first two are skipped by mid(2) and not compared.
    EXPECT_EQ(VolbySchranky(true, 3, 2).mid(2),
              (QStringList{QStringLiteral("Ponechat, ale množství přepsat na hodnotu, kterou ručně zadám|R"),
                           QStringLiteral("Ponechat, ale k množství přidat další, které ručně zadám|Q")}));
    EXPECT_EQ(VolbaBezProduktu(false), QLatin1Char('A'));
    EXPECT_EQ(VolbaBezProduktu(true), QLatin1Char('B'));
    // Row 3, basket 2, entered 7.
    const struct {
        char Volba;
        bool Zadat;
        TZmenaSchranky::TDruh Druh;
        double Mnozstvi;
    } pripady[] = {
        {'A', false, TZmenaSchranky::Pridat, 3}, {'B', true, TZmenaSchranky::Pridat, 7},
        {'M', false, TZmenaSchranky::Zmenit, 3}, {'N', false, TZmenaSchranky::Zmenit, 5},
        {'Q', true, TZmenaSchranky::Zmenit, 9},  {'R', true, TZmenaSchranky::Zmenit, 7},
        {'O', false, TZmenaSchranky::Odebrat, 0}, {'P', false, TZmenaSchranky::Nic, 0},
    };
    for (const auto& p : pripady) {
        const QChar volba = QLatin1Char(p.Volba);
        // Where no number is asked for, the entered 7 has to be ignored: A, M and N give 3, 3 and
        // 5, which come from the row and the basket alone.
        EXPECT_EQ(VolbaChceMnozstvi(volba), p.Zadat) << p.Volba;
        // N adds the row to the basket, 3 + 2 = 5; Q adds the entered number to the basket, 2 + 7
        // = 9; R replaces the basket's quantity by 7. O and P carry 0, since removing and leaving
        // alone need no quantity.
        const TZmenaSchranky zmena = ZmenaSchranky(volba, 3, 2, 7);
        EXPECT_EQ(zmena.Druh, p.Druh) << p.Volba;
        EXPECT_DOUBLE_EQ(zmena.Mnozstvi, p.Mnozstvi) << p.Volba;
    }
}

} // namespace

namespace {

TEST(KOperaceRadku, ThePairingByTheRowsOrderAndTheCounterRowsStatement)
{
    const TParovaniProtiObj zakaznik = DejParovaniProtiObj(QStringLiteral("OBDMSMBZ"));
    EXPECT_TRUE(zakaznik.ProtiDodavateli());
    EXPECT_EQ(zakaznik.PopisAktera, QStringLiteral("Dodavatel"));
    // Joining the two checks both at once: each has to be NS, so the statement's list of two
    // purposes holds the same value twice for this class.
    EXPECT_EQ(zakaznik.Ucel1 + zakaznik.Ucel2, QStringLiteral("NSNS"));
    const TParovaniProtiObj dodavatel = DejParovaniProtiObj(QStringLiteral("OBDMSMBD"));
    EXPECT_EQ(dodavatel.ProtiTrida, QStringLiteral("OBDMSMBZ"));
    EXPECT_EQ(dodavatel.UcelyNovehoRadku,
              (QStringList{QStringLiteral("Expedice subdodávky - prodej"), QStringLiteral("Expedice subdodávky - spotřeba")}));
    // An empty counter class is the answer for a class without pairing, in place of an exception.
    EXPECT_TRUE(DejParovaniProtiObj(QStringLiteral("OBDMSMBV")).ProtiTrida.isEmpty());

    const QString spolecna = QStringLiteral(
        "SELECT\r\n  NAZEV_DOKOV,\r\n  MNOZ_DL_DOKOV,\r\n  CENA_OBJED_DOKOV,\r\n  MENA_OBJED_DOKOV,\r\n  STAV_OBJED_DOKOV,\r\n"
        "  Dej_Dopor_Dokov(ID_DOKOV, :IdHlava) as DOPORUCENI_DOKOV,\r\n  ID_MASTER_DOKOV, ID_DOKOV\r\nfrom\r\n"
        "  TDOKOV index IDX_ID_OBJED_STAV_UCEL_DOKOV as ObsahObjed\r\nwhere\r\n  ObsahObjed.ID_OBJED_DOKOV = :IdHlava and\r\n"
        "  ObsahObjed.STAV_OBJED_DOKOV < \"X\" and\r\n  ( ObsahObjed.UCEL_DODAVKY_DOKOV in ( :Ucel1, :Ucel2 ) ) and\r\n");
    // The shared part ends in "and", so one of the two endings must follow. True asks that the
    // counter row has no master itself; false asks that no row of purpose NS names it as its
    // master.
    EXPECT_EQ(SqlRadkyProtiObjednavky(true), spolecna + QStringLiteral("ID_MASTER_DOKOV = null"));
    EXPECT_EQ(SqlRadkyProtiObjednavky(false),
              spolecna + QStringLiteral("not Exists ( SELECT * from TDOKOV index IDX_ID_MASTER_UCEL_STAV_DOKOV as DX where "
                                        "DX.ID_MASTER_DOKOV = ObsahObjed.ID_DOKOV and DX.UCEL_DODAVKY_DOKOV = \"NS\")"));
}

TEST(KOperaceRadku, ItemsAreMadeOrTakenFromStockByTheDocumentsClass)
{
    const struct {
        const char* Trida;
        // The two columns are the answers to the second argument false and true. No class in the
        // table has both, and OBDMSMBV, which has neither, must get an empty statement from
        // SqlVolneRadky.
        bool Vyrobit, ZeSkladu;
    } tridy[] = {{"OBDODLPR", true, false}, {"OBDMSMBD", true, false}, {"OBDODLVY", false, true},
                 {"OBDMSMBZ", false, true}, {"OBDMSMBV", false, false}};
    for (const auto& t : tridy) {
        EXPECT_EQ(JeTridaPredmetu(QLatin1String(t.Trida), false), t.Vyrobit) << t.Trida;
        EXPECT_EQ(JeTridaPredmetu(QLatin1String(t.Trida), true), t.ZeSkladu) << t.Trida;
        EXPECT_EQ(SqlVolneRadky(QLatin1String(t.Trida)).isEmpty(), !t.Vyrobit && !t.ZeSkladu) << t.Trida;
    }
    // The purpose enters as a literal with its quotes doubled, the product
    // as digits.
    const QString podminka = PodminkaVolnychPredmetu(QStringLiteral("42"), QStringLiteral("P\"Z"));
    // The space after 42 belongs to the check: without it a longer number such as 420 would match
    // too.
    EXPECT_TRUE(podminka.contains(QStringLiteral("ID_PRODU_DOKOV = 42 "))) << podminka.toStdString();
    EXPECT_TRUE(podminka.endsWith(QuotedSQLStr(QStringLiteral("P\"Z")) + QStringLiteral(" )"))) << podminka.toStdString();
}

} // namespace
