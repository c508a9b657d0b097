/*
 * Tests a stock card frame on two levels. The plain tests call static functions with tables of
 * cases: class code to holder kind, kind and flags to labels, columns and report, marker
 * replacement in the movements SQL, and tab captions. The fixture tests run the frame over a demo
 * database, where SetUp posts a receipt of ten pieces and an issue of four for a new product and
 * looks up the link between product and warehouse. A test hands that link to SetVazba and then
 * reads labels, queries, tabs or a printed PDF. The warehouse figures follow from those two
 * documents, so changing either one moves them.
 */
#include "app/stock/FramSklObrPoh.h"

#include "common/PdfText.h"
#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKVazba.h"
#include "report/KWQueryTisk.h"
#include "visual/support/DemoVisualFixture.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Checks two steps in a row: the class code picks the holder kind, then the kind and two flags
// pick the settings. The two bank account rows differ only in CiziMena, which shows that a foreign
// currency adds unit prices and quantities to the values.
TEST(KSklObrPoh, EachHolderKindHasItsLabelsColumnsAndPrints)
{
    // Kod, InfoZisky and CiziMena go in; the other fields are what must come out.
    struct Pripad {
        const char* Kod;
        TDruhZasobniku Druh;
        bool InfoZisky;
        bool CiziMena;
        const char* Popisek;
        bool JednCeny, Mnozstvi, Hodnoty;
        const char* Sestava;
        bool Tisk;
    };
    // The last two rows fix how codes match: the bare OBSLDK and the lower-case obsldksk both give
    // Zadny, so the whole code counts and so does its case. Zadny offers no columns even with both
    // flags set.
    const Pripad pripady[] = {
        {"OBSLDKSK", TDruhZasobniku::Sklad, true, false, "Sklad", true, true, true, "X_SKL_KARTA", true},
        // Without the profit right a warehouse shows quantities only.
        {"OBSLDKSK", TDruhZasobniku::Sklad, false, true, "Sklad", false, true, false, "X_SKL_KARTA", true},
        {"OBSLDKPO", TDruhZasobniku::Pokladna, true, false, "Pokladna", false, false, true, "X_POKL_KNIHA", true},
        {"OBSLDKPO", TDruhZasobniku::Pokladna, false, true, "Pokladna", true, true, true, "X_POKL_KNIHA", true},
        // A bank account names no report, so it offers no print at all.
        {"OBSLDKBU", TDruhZasobniku::BanUcet, true, true, "Ban. účet", true, true, true, "", false},
        {"OBSLDKBU", TDruhZasobniku::BanUcet, true, false, "Ban. účet", false, false, true, "", false},
        {"OBSLDK", TDruhZasobniku::Zadny, true, true, "", false, false, false, "", false},
        {"obsldksk", TDruhZasobniku::Zadny, true, true, "", false, false, false, "", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Kod);
        const TDruhZasobniku druh = TKSklObrPoh::DruhZasobniku(QString::fromLatin1(p.Kod));
        EXPECT_EQ(druh, p.Druh);
        const TNastaveniZasobniku n = TKSklObrPoh::Nastaveni(druh, p.InfoZisky, p.CiziMena);
        // The labels hold accented letters as UTF-8 bytes; fromLatin1, which is enough for the
        // plain codes, would garble "Ban. účet".
        EXPECT_EQ(n.Popisek, QString::fromUtf8(p.Popisek));
        EXPECT_EQ(n.JednotkoveCeny, p.JednCeny);
        EXPECT_EQ(n.Mnozstvi, p.Mnozstvi);
        EXPECT_EQ(n.Hodnoty, p.Hodnoty);
        EXPECT_EQ(n.IdSestavy, QString::fromLatin1(p.Sestava));
        EXPECT_EQ(n.Tisk, p.Tisk);
    }
    EXPECT_EQ(TKSklObrPoh::Nastaveni(TDruhZasobniku::Pokladna, false, false).TiskOdDo,
              QStringLiteral("Tisk pokladní knihy za období OD - DO"));
    EXPECT_EQ(TKSklObrPoh::ChybaTridy(QStringLiteral("OBSLDK")),
              QStringLiteral("Kód třídy \"OBSLDK\" není pro TFrameSklObrPoh.SetVazbaProduZas použitelný"));
}

// Bank accounts and cash desks get the two paired-document columns in place of the marker; a
// warehouse and an empty code do not. The bank variant also drops the line with the document's own
// actor.
TEST(KSklObrPoh, TheMarkerGivesEachHolderClassItsColumnsOnce)
{
    const QString sql = TKSklObrPoh::SqlPohyby();
    struct Pripad {
        const char* Kod;
        bool Parovany;
        int Akteru; // lines naming the document's own actor
    };
    const Pripad pripady[] = {{"OBSLDKBU", true, 0}, {"OBSLDKPO", true, 1}, {"OBSLDKSK", false, 1}, {"", false, 1}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Kod);
        const QString jednou = TKSklObrPoh::NahradZnacku(sql, QString::fromLatin1(p.Kod));
        EXPECT_FALSE(jednou.contains(QStringLiteral("//$$")));
        EXPECT_EQ(jednou.contains(QStringLiteral("as CISLO_DOKL_PAROV_SKPOH,")), p.Parovany);
        EXPECT_EQ(jednou.contains(QStringLiteral("as AKTER_DOKL_PAROV_SKPOH,")), p.Parovany);
        // With CRLF line ends one such line matches both patterns, and integer division keeps the
        // sum at 1 + 1 / 2 = 1. No such line gives 0.
        EXPECT_EQ(jednou.count(QStringLiteral("\r\nID_ACTOR_OBJCT,")) + jednou.count(QStringLiteral("\nID_ACTOR_OBJCT,")) / 2,
                  p.Akteru);
        // Once replaced, a later holder's class changes nothing.
        EXPECT_EQ(TKSklObrPoh::NahradZnacku(jednou, QStringLiteral("OBSLDKBU")), jednou);
    }
}

// The first argument chooses the mode. By period, the caption takes the period's name and ignores
// the rest. By day, the two flags decide: true and true give "<neurčeno>", true and false give the
// date without leading zeros, false and false leave the bare word.
TEST(KSklObrPoh, TheMovementsCaptionFollowsTheMode)
{
    const QDate den(2026, 3, 5);
    EXPECT_EQ(TKSklObrPoh::TitulekPohybu(true, QStringLiteral("Březen 2026"), false, false, den),
              QStringLiteral("Pohyby Březen 2026"));
    EXPECT_EQ(TKSklObrPoh::TitulekPohybu(true, QString(), true, true, den), QStringLiteral("Pohyby"));
    EXPECT_EQ(TKSklObrPoh::TitulekPohybu(false, QStringLiteral("Březen 2026"), true, true, den),
              QStringLiteral("Pohyby <neurčeno>"));
    EXPECT_EQ(TKSklObrPoh::TitulekPohybu(false, QStringLiteral("Březen 2026"), true, false, den),
              QStringLiteral("Pohyby 5.3.2026"));
    EXPECT_EQ(TKSklObrPoh::TitulekPohybu(false, QString(), false, false, den), QStringLiteral("Pohyby"));
    EXPECT_EQ(TKSklObrPoh::TitulekObratu(QString()), QStringLiteral("Obraty"));
}

// The frame over the demo firm's main warehouse, with one product received
// in March and partly issued in April.
class FramSklObrPohTest : public DemoVisualTest {
protected:
    // The order matters: the documents are posted before the card is looked up, and the frame has
    // its period before Obnov. No link is set here, so each test decides when the first load
    // happens.
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        sklad = IdObjektu(QStringLiteral("OBSLDKSK"), QStringLiteral("Hlavní sklad"));
        produkt = Hodnota("SELECT CREATE_OBJCT('OBPDSK', 'Kartový šroub')");
        Pg(QStringLiteral("UPDATE TPRODU SET MER_JED_PRODU = 'ks' WHERE ID_PRODU = %1").arg(produkt));
        Pg(QStringLiteral("UPDATE TSLSKL SET IDI_DUCOB_UZAV_SLSKL = NULL WHERE ID_SLSKL = %1").arg(sklad));
        // Ten pieces for 1000 make 100 apiece. The issue is entered with value 0, and the tests
        // expect it to come out at 4 * 100 = 400, leaving six pieces worth 600.
        Doklad("OBDOSKPR", "2026-03-02", 10, 1000);
        Doklad("OBDOSKVY", "2026-04-07", 4, 0);
        // The product is new and no statement here inserts this row, so it must come from the
        // server's work in the calls above. That is why it is read only now.
        karta = Hodnota("SELECT ID_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 178 AND ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                        {produkt.toLongLong(), sklad.toLongLong()});
        ASSERT_FALSE(karta.isEmpty());
        vazba = std::make_unique<TKVazba>(Session());
        ASSERT_TRUE(vazba->Stabilizuj(karta));
        frame = std::make_unique<TFrameSklObrPoh>();
        // The title given here comes back on the turnovers tab as "Obraty Účetní období 2026".
        frame->SetObdobi(202601, 202612, QStringLiteral("Účetní období 2026"));
        frame->Obnov();
    }

    // The frame goes first, while the link it was given still exists. GoogleTest also calls this
    // after a failed assertion in SetUp, when the pointer may be empty; reset then does nothing.
    void TearDown() override
    {
        frame.reset();
        DemoVisualTest::TearDown();
    }

    // Creates a document on the warehouse, dates it, adds one item with its quantity and value,
    // and issues it. The date is written before Skl_Vystav runs; the tests later find the movement
    // under that day.
    void Doklad(const char* trida, const char* den, int mnoz, double cena)
    {
        const QString id = Hodnota("SELECT CREATE_OBJCT($1, 'Skladový doklad', NULL, NULL, NULL, $2)",
                                   {QString::fromLatin1(trida), sklad.toLongLong()});
        Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = '%1' WHERE ID_OBJCT = %2").arg(QString::fromLatin1(den), id));
        // The returned item id ties the quantity row below to this item, so the two inserts cannot
        // change places.
        const QString polozka = Hodnota("INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV) VALUES ($1, $2) RETURNING ID_DOKOV",
                                        {id.toLongLong(), produkt.toLongLong()});
        Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB) "
                          "VALUES (%1, %2, %3, %4)").arg(id, polozka).arg(mnoz).arg(cena));
        Pg(QStringLiteral("CALL Skl_Vystav(%1)").arg(id));
    }

    QString sklad, produkt, karta;
    // Members are destroyed in reverse order, so the link declared before the frame also outlives
    // it.
    std::unique_ptr<TKVazba> vazba;
    std::unique_ptr<TFrameSklObrPoh> frame;
};

TEST_F(FramSklObrPohTest, AWarehouseCardShowsItsBalanceTurnoversAndMovements)
{
    frame->SetVazba(vazba.get());
    EXPECT_EQ(frame->Druh(), TDruhZasobniku::Sklad);
    EXPECT_EQ(frame->LbZasobnik()->text(), QStringLiteral("Sklad"));
    EXPECT_EQ(frame->LbZasobnikValue()->text(), QStringLiteral("Hlavní sklad"));
    EXPECT_EQ(frame->LbProdukt()->text(), QStringLiteral("Produkt"));
    EXPECT_EQ(frame->LbProduktValue()->text(), QStringLiteral("Kartový šroub"));
    // Only the start and the unit are compared, 10 - 4 = 6 and " ks", which leaves the number of
    // decimals open.
    EXPECT_TRUE(frame->LbZustatekValue()->text().startsWith(QStringLiteral("6"))) << frame->LbZustatekValue()->text().toStdString();
    EXPECT_TRUE(frame->LbZustatekValue()->text().endsWith(QStringLiteral(" ks")));
    EXPECT_TRUE(frame->GetTiskVisible());
    EXPECT_TRUE(frame->ActTiskSklKartaUcObd()->isVisible());
    // The part periods with turnovers, March and April.
    TKWQuery* obdobi = frame->QueObratyObdobi();
    ASSERT_TRUE(obdobi->Active());
    EXPECT_EQ(obdobi->RecordCount(), 2);
    EXPECT_EQ(frame->KPgCtrSklObrPoh()->tabText(0), QStringLiteral("Obraty Účetní období 2026"));
    // The movements follow the current row of this query, so the move to April has to come before
    // the movements are read.
    obdobi->Last();
    // The movements of the current part period, April's issue.
    frame->KPgCtrSklObrPoh()->setCurrentIndex(2);
    ASSERT_TRUE(frame->QuePohyby()->Active());
    EXPECT_EQ(frame->QuePohyby()->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(frame->QuePohyby()->FieldByName(QStringLiteral("MNOZ_VYD_SKPOH"))->AsFloat(), 4);
    EXPECT_DOUBLE_EQ(frame->QuePohyby()->FieldByName(QStringLiteral("CENA_VYD_SKPOH"))->AsFloat(), 400);
    EXPECT_TRUE(frame->KPgCtrSklObrPoh()->tabText(2).startsWith(QStringLiteral("Pohyby "))) << frame->KPgCtrSklObrPoh()->tabText(2).toStdString();
    EXPECT_TRUE(frame->ActZobrazDoklad()->isEnabled());
    // "Zobraz doklad" opens the issue the movement came from.
    EXPECT_EQ(Hodnota("SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {frame->IdDokladuPohybu().toLongLong()}),
              QStringLiteral("OBDOSKVY"));
    // Daily mode: the movements of the current day of the daily list.
    frame->ZmenaTypuPohybu(false);
    ASSERT_TRUE(frame->QueObratyDny()->Active());
    // One day and not two: the receipt of 2 March is absent, since the list covers the current
    // part period, April.
    EXPECT_EQ(frame->QueObratyDny()->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(frame->QueObratyDny()->FieldByName(QStringLiteral("ZUST_OPER_SKPOH"))->AsFloat(), 6);
    EXPECT_DOUBLE_EQ(frame->QueObratyDny()->FieldByName(QStringLiteral("ZUST_SKPOH"))->AsFloat(), 600);
    EXPECT_EQ(frame->KPgCtrSklObrPoh()->tabText(2), QStringLiteral("Pohyby 7.4.2026"));
    EXPECT_EQ(frame->QuePohyby()->RecordCount(), 1);
}

// The counter shows when a load really happens. SetUp called Obnov without a link and that did not
// count, so the first SetVazba brings it to 1; the same link leaves it there, and only clearing in
// between makes it 2.
TEST_F(FramSklObrPohTest, TheSameCardTwiceDoesNotReload)
{
    frame->SetVazba(vazba.get());
    EXPECT_EQ(frame->PocetNacteni(), 1);
    frame->SetVazba(vazba.get());
    EXPECT_EQ(frame->PocetNacteni(), 1);
    // Clearing first forces the reload, as the bank-account viewer does.
    frame->SetVazba(nullptr);
    EXPECT_FALSE(frame->QueObratyObdobi()->Active());
    EXPECT_TRUE(frame->LbZasobnikValue()->text().isEmpty());
    frame->SetVazba(vazba.get());
    EXPECT_EQ(frame->PocetNacteni(), 2);
}

TEST_F(FramSklObrPohTest, TheStockCardPrintsOpeningMovementsAndClosing)
{
    frame->SetVazba(vazba.get());
    QTemporaryDir slozka;
    TKWQueryTisk dotaz;
    dotaz.SetConnection(Session());
    // Returning true stands in for the user's confirmation, so the print runs without a dialog.
    dotaz.OnDialogDefinice = [](TKWQueryTisk&, bool, bool&) { return true; };
    dotaz.SetExportPDF(true);
    dotaz.PdfSoubor = slozka.filePath(QStringLiteral("karta.pdf"));
    // April: the March receipt opens it, the issue goes out, six stay.
    ASSERT_EQ(frame->TiskniKartu(TTiskKarty::OdDo, dotaz, QDate(2026, 4, 1), QDate(2026, 4, 30)), 1);
    const QString text = test::PdfText(dotaz.PdfSoubor);
    for (const char* hledany : {"Skladová karta", "Kartový šroub", "Hlavní sklad", "Počáteční zůstatek", "Konečný zůstatek",
                                "400,00", "600,00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledany))) << hledany << "\n" << text.toStdString();
    const qsizetype pocatek = text.indexOf(QStringLiteral("Počáteční zůstatek"));
    const qsizetype konec = text.indexOf(QStringLiteral("Konečný zůstatek"));
    // indexOf gives -1 for a text that is not there, so this order check relies on the loop above
    // having found both.
    EXPECT_LT(pocatek, konec);
    // The opening line carries the ten received in March and their value.
    const QString radekPocatku = text.mid(pocatek, text.indexOf(u'\n', pocatek) - pocatek);
    EXPECT_TRUE(radekPocatku.contains(QStringLiteral("10,00"))) << radekPocatku.toStdString();
    // Matching only the tail of 1000,00 keeps the check independent of the character that groups
    // thousands.
    EXPECT_TRUE(radekPocatku.contains(QStringLiteral("000,00"))) << radekPocatku.toStdString();
}

TEST_F(FramSklObrPohTest, ABankAccountCardOffersNoPrint)
{
    const QString ucet = IdObjektu(QStringLiteral("OBSLDKBU"), QStringLiteral("Běžný účet"));
    // The select links the account to the object with the lowest ID_PRPEN. If that table were
    // empty, no row would be inserted and the assertion on the id below would stop the test.
    Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                      "SELECT DEJ_CIS_ID(), 178, ID_OBJCT, %1, TRIDA_OBJCT, 'OBSLDKBU' FROM TOBJCT "
                      "WHERE ID_OBJCT = (SELECT min(ID_PRPEN) FROM TPRPEN)").arg(ucet));
    const QString idBanky = Hodnota("SELECT ID_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 178 AND ID_B_VAZBY = $1 LIMIT 1",
                                    {ucet.toLongLong()});
    ASSERT_FALSE(idBanky.isEmpty());
    TKVazba banka(Session());
    ASSERT_TRUE(banka.Stabilizuj(idBanky));
    // The warehouse card goes first so that the prints are switched on; otherwise their absence
    // for the account would prove nothing about the switch.
    frame->SetVazba(vazba.get());
    ASSERT_TRUE(frame->GetTiskVisible());
    frame->SetVazba(&banka);
    EXPECT_EQ(frame->Druh(), TDruhZasobniku::BanUcet);
    EXPECT_EQ(frame->LbZasobnik()->text(), QStringLiteral("Ban. účet"));
    EXPECT_EQ(frame->LbProdukt()->text(), QStringLiteral("Měna"));
    // The warehouse card's prints do not stay offered for the account.
    EXPECT_FALSE(frame->GetTiskVisible());
    EXPECT_FALSE(frame->ActTiskSklKartaUcObd()->isVisible());
    // A reload must not bring the print actions back either.
    frame->Obnov();
    EXPECT_FALSE(frame->ActTiskSklKartaDUcObd()->isVisible());
    EXPECT_TRUE(frame->Nastaveni().IdSestavy.isEmpty());
    TKWQueryTisk dotaz;
    // With no report named, nothing is printed and the result is 0, against 1 for the stock card.
    EXPECT_EQ(frame->TiskniKartu(TTiskKarty::UcObd, dotaz), 0);
    EXPECT_TRUE(frame->QuePohyby()->CommandText().contains(QStringLiteral("CISLO_DOKL_PAROV_SKPOH")));
}

} // namespace
