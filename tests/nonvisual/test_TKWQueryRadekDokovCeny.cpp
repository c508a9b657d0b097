/*
 * Checks how an order or job item obtains its price, quantity, units and commissions. The first
 * two tests feed tables of cases to static functions; most others write rows with Pg, open a
 * header, get an item from Radek, then Insert or Edit it and assign fields. That order matters:
 * the data must be stored before the header and item read it, and assigning the product is the
 * step that fills in the price and the values derived from it. Errors raised on the way gather in
 * okno.Vyjimky. The last two tests question the database functions directly.
 */
#include "nonvisual/queries/TKWQueryRadekDokov.h"

#include "common/QtPrint.h"
#include "nonvisual/framework/TKDavka.h"
#include "nonvisual/support/RadekDokovFixture.h"
#include "platform/data/TField.h"

namespace {

using TKWQueryRadekDokovCenyTest = RadekDokovFixture;

// Both arguments are matched without regard to case, and the answer is upper case. For the two
// OBDMSM classes used here a given letter passes through, even an unfamiliar 'X', and an empty one
// becomes 'O'. The other two classes give 'O' although "P" is asked for.
TEST(TKWQueryRadekDokovCeny, PricingDateLetterComesFromOrdersAndContractsOnly)
{
    const struct {
        const char* Kod;
        const char* Urceni;
        char Volba;
    } pripady[] = {
        {"OBDMSMBZ", "P", 'P'}, {"obdmsmbd", "p", 'P'}, {"OBDMSMBZ", "", 'O'},
        {"OBDMSMBZ", "X", 'X'}, {"OBDODLVY", "P", 'O'}, {"OBPCZA", "P", 'O'},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Kod) + "/" + p.Urceni);
        EXPECT_EQ(TKWQueryRadekDokov::VolbaDataCeny(QLatin1String(p.Kod), QLatin1String(p.Urceni)),
                  QLatin1Char(p.Volba));
    }
}

// An answer that differs from the quantity by 0.0000005 leaves it alone, while a difference of
// 0.000002 replaces it. An answer of 0.00001 or less becomes exactly 0, but 0.00002 is taken as it
// stands.
TEST(TKWQueryRadekDokovCeny, StockLimitAnswerReplacesTheQuantityOnlyBeyondItsThresholds)
{
    const struct {
        double Odpoved;
        double Mnozstvi;
        // An empty optional means "keep the quantity", which differs from an answer of zero:
        // 0.000005 against 1 gives 0.0, whereas 0 against 0 gives no value.
        std::optional<double> Nove;
    } pripady[] = {
        {10, 1, 10.0},           {0.000005, 1, 0.0}, {0.00001, 1, 0.0},     {0.00002, 1, 0.00002},
        {1.0000005, 1, std::nullopt}, {0.9999995, 1, std::nullopt}, {1.000002, 1, 1.000002}, {0, 0, std::nullopt},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Odpoved);
        // The doubles are compared exactly, so an accepted answer has to come back unrounded:
        // 1.000002 must not turn into 1.
        EXPECT_EQ(TKWQueryRadekDokov::MnozstviDoLimitu(p.Odpoved, p.Mnozstvi), p.Nove);
    }
}

TEST_F(TKWQueryRadekDokovCenyTest, CustomerOrderIsPricedAtTheDateItsContractChooses)
{
    // From 1 June the product costs 150 instead of 100.
    Pg(QStringLiteral("INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC) SELECT ID_CNPOB, "
                      "'2026-06-01', 150 FROM TCNPOB WHERE ID_PRODU_CNPOB = %1")
           .arg(produkt));
    // The price tells which date was used: 100 means a date before 1 June, 150 means today, so the
    // "dnes" cases need a current date of 2026-06-01 or later. 'O' takes the creation date and 'P'
    // the requested delivery; if that date is absent, today is used. A missing delivery date does
    // not fall back to the creation date, and 'X' ignores both dates.
    const struct {
        const char* Nazev;
        const char* Urceni;
        const char* Vznik;
        const char* DodatOd;
        const char* Cena;
    } pripady[] = {
        {"den vzniku", "O", "2026-02-01", nullptr, "100"},
        {"bez dne vzniku dnes", "O", nullptr, nullptr, "150"},
        {"požadované dodání", "P", "2026-02-01", "2026-03-01 08:00", "100"},
        {"bez požadovaného dodání dnes", "P", "2026-02-01", nullptr, "150"},
        {"jiná volba dnes", "X", "2026-02-01", "2026-03-01 08:00", "150"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDMSMBZ', 'Objednávka')");
        // The third argument arrives either already quoted or as a bare null, so a missing
        // creation date is stored as SQL NULL and not as text. The update comes before the header
        // is opened, so that the header reads the new letter and date.
        Pg(QStringLiteral("UPDATE TSMLOU SET URC_DAT_RESET_CEN_SMLOU = '%1' WHERE ID_SMLOU = %2;"
                          "UPDATE TOBJCT SET DAT_VZNIK_OBJCT = %3 WHERE ID_OBJCT = %2")
               .arg(QLatin1String(p.Urceni), id,
                    p.Vznik ? QStringLiteral("'%1'").arg(QLatin1String(p.Vznik)) : QStringLiteral("null")));
        OtevriHlavickuObjektu(QStringLiteral("OBDMSMBZ"), id);
        radek = Radek();
        radek->Insert();
        // The delivery date must be in the row before the product is assigned below, because that
        // assignment picks the price.
        if (p.DodatOd)
            radek->FieldByName(QStringLiteral("TS_DODAT_OD_DOKOV"))
                ->SetAsDateTime(QDateTime::fromString(QLatin1String(p.DodatOd), QStringLiteral("yyyy-MM-dd HH:mm")));
        radek->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->SetAsString(produkt);
        EXPECT_EQ(radek->FieldByName(QStringLiteral("CENA_OBJED_DOKOV"))->AsCurrency().ToString(), QLatin1String(p.Cena));
        EXPECT_EQ(Sloupec("MENA_OBJED_DOKOV"), QStringLiteral("CZK"));
        // A new item holds one piece and the price is in CZK, so the calculated revenue equals the
        // price.
        EXPECT_EQ(Sloupec("KALK_VYNOS_DOKOV"), QLatin1String(p.Cena));
        radek->Cancel();
    }
    // A failure during a field change is collected in okno.Vyjimky and does not stop the test by
    // itself, so the list has to be checked separately.
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
}

// The shares reduce the product's rates only for the default persons: 4 % at a share of 50 gives 2
// %, and 6 % at a share of 100 stays 6 %. A different realiser gets the full 4 %.
TEST_F(TKWQueryRadekDokovCenyTest, CommissionRatesAreSharedOnlyByTheDefaultRealiserAndSeller)
{
    Pg(QStringLiteral("UPDATE TPRODU SET SAZ_PROVIZ_REAL_PRODU = 4, SAZ_PROVIZ_PROD_PRODU = 6 WHERE ID_PRODU = %1")
           .arg(produkt));
    const QString realizator = Hodnota("SELECT CREATE_OBJCT('OBSUOS', 'Realizátor')");
    const QString jiny = Hodnota("SELECT CREATE_OBJCT('OBSUOS', 'Jiný realizátor')");
    const QString prodejce = Hodnota("SELECT CREATE_OBJCT('OBSUOS', 'Prodejce')");
    OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    radek = Radek();
    // The defaults and shares are in place before Insert, and nobody is chosen by hand, so the
    // first rates checked below belong to the default realiser and seller.
    radek->IdDfltRealizatora = realizator;
    radek->IdDfltProdejce = prodejce;
    radek->PodilReal = 50;
    radek->PodilProd = 100;
    radek->Insert();
    // Without a product there is neither a price nor a rate, and the commission is zero.
    EXPECT_EQ(radek->CastkaReal(), Currency());
    TField* produktPole = radek->FieldByName(QStringLiteral("ID_PRODU_DOKOV"));
    produktPole->SetAsString(produkt);
    EXPECT_EQ(radek->SazbaReal(), 2.0);
    EXPECT_EQ(radek->SazbaProd(), 6.0);
    // One piece at 100.
    EXPECT_EQ(radek->CastkaReal(), Currency(2));
    EXPECT_EQ(radek->CastkaProd(), Currency(6));
    // The amount follows the quantity without the product being assigned again: 3 pieces at 100
    // make 300, and 6 % of that is 18.
    radek->FieldByName(QStringLiteral("MNOZ_DL_DOKOV"))->SetAsFloat(3);
    EXPECT_EQ(radek->CastkaProd(), Currency(18));

    radek->SetIdRealizatora(jiny);
    // On an item not yet posted, clearing the product drops the rate to 0. Assigning it again
    // takes the rate afresh, this time for the newly chosen realiser.
    produktPole->Clear();
    EXPECT_EQ(radek->SazbaReal(), 0.0);
    EXPECT_EQ(radek->CastkaReal(), Currency());
    produktPole->SetAsString(produkt);
    EXPECT_EQ(radek->SazbaReal(), 4.0);
    radek->FieldByName(QStringLiteral("UCEL_DODAVKY_DOKOV"))->SetAsString(QStringLiteral("PR"));
    radek->PostWithoutAsking();

    // An existing item keeps its rates whatever product it gets or loses.
    auto znovu = Radek(radek->IdRadku());
    znovu->Edit();
    // The value 1 is neither the product's 4 nor the 0 of a cleared product, so any recalculation
    // in the loop would show.
    znovu->SetSazbaReal(1);
    // The empty id comes first, so the item both loses its product and gains one while being
    // edited.
    for (const QString& id : {QString(), produkt}) {
        znovu->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->SetAsString(id);
        EXPECT_EQ(znovu->SazbaReal(), 1.0);
        EXPECT_EQ(znovu->SazbaProd(), 6.0);
    }
    znovu->Cancel();
}

// The two rates differ so that each result reveals which one was used. At the header's 24 the
// commission would be 48 instead of 50, and at today's 25 the revenue would be 250 instead of 240.
TEST_F(TKWQueryRadekDokovCenyTest, ForeignPriceCommissionsAtTodaysRateRevenueAtTheHeadersDate)
{
    Pg(QStringLiteral("INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY) VALUES ('EUR', '2026-02-01', 24), "
                      "('EUR', current_date, 25)"));
    const QString id = Hodnota("SELECT CREATE_OBJCT('OBDMSMBZ', 'Objednávka')");
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = '2026-02-01' WHERE ID_OBJCT = %1").arg(id));
    OtevriHlavickuObjektu(QStringLiteral("OBDMSMBZ"), id);
    const QString prodejce = Hodnota("SELECT CREATE_OBJCT('OBSUOS', 'Prodejce')");
    radek = Radek(Polozka(QStringLiteral("ID_OBJED_DOKOV"), id));
    radek->Edit();
    radek->SetIdProdejce(prodejce);
    radek->SetSazbaProd(10);
    radek->FieldByName(QStringLiteral("MENA_OBJED_DOKOV"))->SetAsString(QStringLiteral("EUR"));
    radek->FieldByName(QStringLiteral("CENA_OBJED_DOKOV"))->SetAsCurrency(Currency(10));
    // Two pieces at 10 EUR = 500 CZK today, 10 % of it.
    EXPECT_EQ(radek->CastkaProd(), Currency(50));
    // Only a seller and a seller's rate were entered, so the realiser's amount stays zero.
    EXPECT_EQ(radek->CastkaReal(), Currency());
    // The revenue is held per piece: 10 EUR at 24 is 240, although the item has two pieces.
    EXPECT_EQ(Sloupec("KALK_VYNOS_DOKOV"), QStringLiteral("240"));
    radek->Cancel();
}

TEST_F(TKWQueryRadekDokovCenyTest, FailedRepricingIsReportedAndKeepsTheOldPrice)
{
    const QString idHlavicky = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    const QString id = Polozka(QStringLiteral("ID_OBJED_DOKOV"), idHlavicky);
    // 77 differs from the list price of 100, so a kept price cannot be mistaken for a successful
    // repricing. Dropping the procedure makes the pricing call fail in the database.
    Pg(QStringLiteral("UPDATE TDOKOV SET CENA_OBJED_DOKOV = 77 WHERE ID_DOKOV = %1;"
                      "DROP PROCEDURE Cen_Dej_Prod_Cenu_Ext")
           .arg(id));
    radek = Radek(id);
    radek->Edit();
    radek->ResetCenaObjed();
    // This has to be an ASSERT, because front() on an empty list below would be undefined.
    ASSERT_EQ(okno.Vyjimky.size(), 1);
    EXPECT_TRUE(okno.Vyjimky.front().contains(QStringLiteral("položka má dál svou dosavadní cenu")))
        << okno.Vyjimky.front().toStdString();
    EXPECT_EQ(radek->GetCenaObjed(), Currency(77));
    EXPECT_EQ(Sloupec("MENA_OBJED_DOKOV"), QStringLiteral("CZK"));
    radek->Cancel();
}

// Three pieces ordered less two promised leave one towards the limit. Boundary type 0 fills up to
// the minimum, 10 - 1 = 9, and type 1 up to the maximum, 25 - 1 = 24. With the check switched off
// the new item keeps its single piece.
TEST_F(TKWQueryRadekDokovCenyTest, NewPurchaseItemTakesTheQuantityUpToTheStockLimit)
{
    Pg(QStringLiteral("UPDATE TPRODU SET LIMIT_MIN_PRODU = 10, LIMIT_MAX_PRODU = 25 WHERE ID_PRODU = %1").arg(produkt));
    const QString idHlavicky = OtevriHlavicku(QStringLiteral("OBDMSMBD"));
    // Three pieces are already ordered, two of them promised to a customer.
    const QString zakaznik = Hodnota("SELECT CREATE_OBJCT('OBDMSMBZ', 'Objednávka od zákazníka')");
    Pg(QStringLiteral("UPDATE TDOKOV SET MNOZ_DL_DOKOV = 3 WHERE ID_DOKOV = %1;"
                      "UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'N' WHERE ID_DOKOV = %2")
           .arg(Polozka(QStringLiteral("ID_OBJED_DOKOV"), idHlavicky), Polozka(QStringLiteral("ID_OBJED_DOKOV"), zakaznik)));
    const struct {
        bool Povolena;
        int TypHranice;
        double Mnozstvi;
    } pripady[] = {{false, 0, 1}, {true, 0, 9}, {true, 1, 24}};
    for (const auto& p : pripady) {
        // The trace number joins both settings: the cases appear as 0, 10 and 11.
        SCOPED_TRACE(p.TypHranice + 10 * p.Povolena);
        radek = Radek();
        // The limit settings must be filled in before the product is assigned, since that is when
        // the quantity is worked out.
        radek->KontrolaLimitu.Povolena = p.Povolena;
        radek->KontrolaLimitu.TypHranice = p.TypHranice;
        radek->KontrolaLimitu.RozsahStavuPolDodav = QStringLiteral("AZ");
        radek->KontrolaLimitu.RozsahStavuPolZakaz = QStringLiteral("AZ");
        radek->Insert();
        radek->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->SetAsString(produkt);
        EXPECT_EQ(radek->GetMnozDL(), p.Mnozstvi);
        // Cancelling keeps the item out of the database. If it were posted, the next case would
        // count it among the ordered pieces and expect a smaller quantity.
        radek->Cancel();
    }
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
}

TEST_F(TKWQueryRadekDokovCenyTest, JobItemTakesTheProductButNoPrice)
{
    const QString sluzba = NovyProdukt(QStringLiteral("Montáž"), QStringLiteral("OBPDNS"));
    Pg(QStringLiteral("UPDATE TPRODU SET MER_JED_PRODU = 'hod', CENA_PREDP_NAK_PRODU = 40 WHERE ID_PRODU = %1")
           .arg(sluzba));
    // A list price does exist, so the empty order price checked below is not the result of a
    // missing one. The cost of 40 is still carried over to the item.
    Cena(zakladniCenik, sluzba, QStringLiteral("300"));
    OtevriHlavicku(QStringLiteral("OBPCZA"));
    radek = Radek();
    radek->Insert();
    radek->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->SetAsString(sluzba);
    EXPECT_EQ(Sloupec("MER_JED_DOKOV"), QStringLiteral("hod"));
    EXPECT_EQ(Sloupec("NAZEV_DOKOV"), QStringLiteral("Montáž"));
    EXPECT_EQ(Sloupec("VLASTNI_PRACE_DOKOV"), QStringLiteral("True"));
    EXPECT_EQ(Sloupec("KALK_NAKLAD_DOKOV"), QStringLiteral("40"));
    EXPECT_EQ(Sloupec("CENA_OBJED_DOKOV"), QString());
    EXPECT_EQ(Sloupec("MENA_OBJED_DOKOV"), QStringLiteral("CZK"));
    EXPECT_FALSE(radek->JeSkladovyProdukt());
    radek->Cancel();
}

// One 'bal' is 10 pieces, so entering 3 stores 30, and reading it back divides by 10 again. In the
// base unit 'ks' the 3 is stored unchanged.
TEST_F(TKWQueryRadekDokovCenyTest, QuantityInAnAlternativeUnitIsKeptInTheBaseUnit)
{
    Pg(QStringLiteral("INSERT INTO TPROMJ (ID_PRODU_PROMJ, IDS_PROMJ, KOEF_PROMJ) VALUES (%1, 'bal', 10)").arg(produkt));
    const QString idHlavicky = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    const struct {
        const char* Jednotka;
        double Mnozstvi;
        double VAlternativni;
    } pripady[] = {{"bal", 30, 3}, {"ks", 3, 3}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Jednotka);
        const QString id = Polozka(QStringLiteral("ID_OBJED_DOKOV"), idHlavicky);
        Pg(QStringLiteral("UPDATE TDOKOV SET MER_JED_DOKOV = '%1' WHERE ID_DOKOV = %2").arg(QLatin1String(p.Jednotka), id));
        radek = Radek(id);
        // The count is that of the product's alternative units, so it is 1 even for the item
        // entered in 'ks'.
        EXPECT_EQ(radek->DejPocetAltMJ(), 1);
        radek->Edit();
        radek->SetMnozDLVMJ(3);
        EXPECT_EQ(radek->GetMnozDL(), p.Mnozstvi);
        radek->PostWithoutAsking();
        // The item is loaded again after posting, so the quantity is worked out from what was
        // stored and not from what the edited object still remembers.
        radek = Radek(id);
        EXPECT_EQ(radek->DejMnozDLVAltMJ(), p.VAlternativni);
    }
}

TEST_F(TKWQueryRadekDokovCenyTest, NewItemAfterACoveredOneIsPricedAgain)
{
    // The covered item leaves its dates and own-work flag read-only; the
    // new one must still take its product, and with it its price.
    const QString idHlavicky = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    const QString kryta = Polozka(QStringLiteral("ID_OBJED_DOKOV"), idHlavicky);
    Pg(QStringLiteral("UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'V' WHERE ID_DOKOV = %1").arg(kryta));
    radek = Radek(kryta);
    // Edit and Cancel put the covered item's restrictions on this object. Insert is then called on
    // the same object, without a new Radek, because a fresh one could not show anything left over.
    radek->Edit();
    radek->Cancel();
    radek->Insert();
    radek->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->SetAsString(produkt);
    EXPECT_EQ(radek->FieldByName(QStringLiteral("CENA_OBJED_DOKOV"))->AsCurrency().ToString(), QStringLiteral("100"));
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
}

// In a run of rows (TKDavka) the product's name and its price in the price
// lists are read once: a change meanwhile is not seen by the run's next
// row, while outside a run (and in the next run) the next row reads it.
TEST_F(TKWQueryRadekDokovCenyTest, ARunReadsTheProductOnceOutsideItEachRowReadsIt)
{
    OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    // Each call builds a new row object, so a value that survives from one call to the next must
    // be kept outside the row. The result joins the name and price, as in "Šroub/100", and Cancel
    // leaves nothing stored.
    const auto novyRadek = [&] {
        radek = Radek();
        radek->Insert();
        radek->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->SetAsString(produkt);
        const QString udaje = Sloupec("NAZEV_DOKOV") + u'/'
                              + radek->FieldByName(QStringLiteral("CENA_OBJED_DOKOV"))->AsCurrency().ToString();
        radek->Cancel();
        return udaje;
    };
    // Changes the name and all of the product's prices, whatever their list or start date, so the
    // new price applies no matter which date is used for pricing.
    const auto zmen = [&](const char* nazev, const char* cena) {
        Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = '%1' WHERE ID_OBJCT = %2;"
                          "UPDATE TCNPOC SET CENA_OPER_BEZ_CNPOC = %3 WHERE ID_CNPOB_CNPOC IN "
                          "(SELECT ID_CNPOB FROM TCNPOB WHERE ID_PRODU_CNPOB = %2)")
               .arg(QString::fromUtf8(nazev), produkt, QLatin1String(cena)));
    };
    {
        // The run lasts as long as this named object, that is to the closing brace. An unnamed
        // temporary would end at once, and the second row would already read the change.
        const TKDavka davka(session.get());
        EXPECT_EQ(novyRadek(), QStringLiteral("Šroub/100"));
        zmen("Matice", "120");
        EXPECT_EQ(novyRadek(), QStringLiteral("Šroub/100"));
    }
    EXPECT_EQ(novyRadek(), QStringLiteral("Matice/120"));
    // A second change outside the run shows that the values read just after it were not kept
    // either.
    zmen("Podložka", "130");
    EXPECT_EQ(novyRadek(), QStringLiteral("Podložka/130"));
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
}

// The selling price the item lists show (Cen_Dej_Prod_Cenu): the latest
// valid price of the customer's exclusive list, else of the basic list,
// else 0; a price not valid yet counts in neither.
TEST_F(TKWQueryRadekDokovCenyTest, ListPriceIsTheCustomersExclusiveThenTheBasicListsValidPrice)
{
    // The customer is just an id from the sequence; what ties it to the exclusive list is
    // ID_ODBER_CNPRO.
    const QString zakaznik = Hodnota("SELECT nextval('seq_id_objct')");
    const QString vyhradni = Hodnota("SELECT nextval('seq_id_objct')");
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (%1, 'OBDMSM', 'Ceník odběratele');"
                      "INSERT INTO TCNPRO (ID_CNPRO, ID_ODBER_CNPRO) VALUES (%1, %2)")
           .arg(vyhradni, zakaznik));
    const QString obaCeniky = NovyProdukt(QStringLiteral("V obou cenících"));
    const QString jenZakladni = NovyProdukt(QStringLiteral("Jen v základním"));
    const QString budouci = NovyProdukt(QStringLiteral("Odběrateli až zítra"));
    const QString bezCeny = NovyProdukt(QStringLiteral("Bez ceny"));
    Cena(zakladniCenik, obaCeniky, QStringLiteral("100"));
    Cena(vyhradni, obaCeniky, QStringLiteral("80"));
    Cena(zakladniCenik, jenZakladni, QStringLiteral("55"));
    Cena(zakladniCenik, budouci, QStringLiteral("30"));
    // Later prices: the basic list's newer one of the first product, the
    // exclusive list's price of the third from tomorrow only.
    Pg(QStringLiteral("INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC) "
                      "SELECT ID_CNPOB, '2026-06-01', 110 FROM TCNPOB WHERE ID_CNPRO_CNPOB = %1 AND ID_PRODU_CNPOB = %2;"
                      "INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (%3, %4);"
                      "INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC) "
                      "SELECT ID_CNPOB, localtimestamp + interval '1 day', 20 FROM TCNPOB "
                      "WHERE ID_CNPRO_CNPOB = %3 AND ID_PRODU_CNPOB = %4")
           .arg(zakladniCenik, obaCeniky, vyhradni, budouci));
    // The id in produkt stands in as a customer without an exclusive list and gets the basic 110,
    // just as no customer does. The exclusive 80 wins over that newer basic price. A product
    // without a price and a missing product both give 0.
    const struct {
        QString Zakaznik;
        QString Produkt;
        const char* Cena;
    } pripady[] = {
        {zakaznik, obaCeniky, "80"}, {QString(), obaCeniky, "110"}, {produkt, obaCeniky, "110"},
        {zakaznik, jenZakladni, "55"}, {zakaznik, budouci, "30"}, {zakaznik, bezCeny, "0"},
        {zakaznik, QString(), "0"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE((p.Zakaznik + u'/' + p.Produkt).toStdString());
        // An empty QVariant is bound as NULL, and the casts give it a type. trim_scale drops
        // trailing zeros, so the text compares equal whatever scale the function returns.
        EXPECT_EQ(Hodnota("SELECT trim_scale(Cen_Dej_Prod_Cenu($1::bigint, $2::bigint))",
                          {p.Zakaznik.isEmpty() ? QVariant() : QVariant(p.Zakaznik.toLongLong()),
                           p.Produkt.isEmpty() ? QVariant() : QVariant(p.Produkt.toLongLong())}),
                  QLatin1String(p.Cena));
    }
}

// The item lists' columns of an item: the amounts of the document rows made
// from it by the kind of document ("S" stock, "F" invoice, "D" the others),
// its product's stock over the stock cards, its quantity in the
// alternative unit it is entered in (none in the base unit), its units,
// whether it is settled and what it blocks by its state.
TEST_F(TKWQueryRadekDokovCenyTest, ListColumnsOfAnItemFromItsDocumentsStockUnitsAndState)
{
    const QString objednavka = Hodnota("SELECT nextval('seq_id_objct')");
    const QString polozka = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    const QString baleni = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    const QString bezSkladu = NovyProdukt(QStringLiteral("Bez skladu"));
    // The three items differ in state: 'V' for polozka, 'X' for baleni and 'N' for otevrena. Only
    // baleni is entered in the alternative unit, with 25 base pieces.
    Pg(QStringLiteral("INSERT INTO TPROMJ (ID_PRODU_PROMJ, IDS_PROMJ, KOEF_PROMJ) VALUES (%1, 'bal', 10);"
                      "UPDATE TDOKOV SET MER_JED_DOKOV = 'bal', MNOZ_DL_DOKOV = 25, STAV_OBJED_DOKOV = 'X' "
                      "WHERE ID_DOKOV = %2;"
                      "UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'V' WHERE ID_DOKOV = %3")
           .arg(produkt, baleni, polozka));
    const QString otevrena = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    Pg(QStringLiteral("UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'N' WHERE ID_DOKOV = %1").arg(otevrena));
    // Documents and stock cards written directly, without their triggers.
    QString zapis = QStringLiteral("SET session_replication_role = replica;");
    const struct {
        const char* Trida;
        const char* Castka;
    } doklady[] = {{"OBDOSKVY", "10"}, {"OBDODDPR", "20"}, {"OBDODDPR", "5"}, {"OBDMSMBZ", "7"}};
    // Each statement hands the new id on through RETURNING, so the object, its document and the
    // document row share it. Two documents have the same class, which makes their amounts add up:
    // 20 + 5 = 25.
    for (const auto& d : doklady)
        zapis += QStringLiteral("WITH o AS (INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) "
                                "VALUES (nextval('seq_id_objct'), '%1', 'Doklad') RETURNING ID_OBJCT), "
                                "d AS (INSERT INTO TDOKLA (ID_DOKLA) SELECT ID_OBJCT FROM o RETURNING ID_DOKLA) "
                                "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, CASTKA_ZAKL_DOKOB) "
                                "SELECT ID_DOKLA, %2, %3 FROM d;")
                     .arg(QLatin1String(d.Trida), polozka, QLatin1String(d.Castka));
    // Two stock cards of 3 and 4.5 must be summed to 7.5. Each card takes the id of its link row.
    for (const char* zustatek : {"3", "4.5"})
        zapis += QStringLiteral("WITH v AS (INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, "
                                "TRIDA_A_VAZBY, TRIDA_B_VAZBY) VALUES (nextval('seq_id_objct'), 178, %1, %1, 'OBPD', "
                                "'OBSK') RETURNING ID_VAZBY) "
                                "INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL) SELECT ID_VAZBY, %2 FROM v;")
                     .arg(produkt, QLatin1String(zustatek));
    // The role returns to origin in the same batch. Left on replica, later statements of this
    // session would also skip ordinary triggers and foreign key checks.
    Pg(zapis + QStringLiteral("SET session_replication_role = origin"));
    // The kind letter is accepted in lower case, and an unknown one gives 0. 25 pieces in tens
    // make 2.5, while an item in the base unit gives an empty result. 'BAL' finds the unit and
    // returns it as stored, 'kg' is not a unit of this product, and without a product the given
    // unit comes back. State 'X' counts as settled only without the extra true argument; 'V'
    // counts either way and blocks nothing, while 'N' blocks the item's 2 pieces.
    const struct {
        QString Vyraz;
        const char* Hodnota;
    } pripady[] = {
        {QStringLiteral("trim_scale(Dej_Cast_Dokov_SFD(%1, 'S'))").arg(polozka), "10"},
        {QStringLiteral("trim_scale(Dej_Cast_Dokov_SFD(%1, 'f'))").arg(polozka), "25"},
        {QStringLiteral("trim_scale(Dej_Cast_Dokov_SFD(%1, 'D'))").arg(polozka), "7"},
        {QStringLiteral("trim_scale(Dej_Cast_Dokov_SFD(%1, 'X'))").arg(polozka), "0"},
        {QStringLiteral("trim_scale(Dej_Cast_Dokov_SFD(%1, 'F'))").arg(baleni), "0"},
        {QStringLiteral("trim_scale(Dej_Zust_Produ_Oper_Sum(%1))").arg(produkt), "7.5"},
        {QStringLiteral("trim_scale(Dej_Zust_Produ_Oper_Sum(%1))").arg(bezSkladu), "0"},
        {QStringLiteral("trim_scale(Dej_Dokov_Mnoz_Alter(%1))").arg(baleni), "2.5"},
        {QStringLiteral("trim_scale(Dej_Dokov_Mnoz_Alter(%1))").arg(polozka), ""},
        {QStringLiteral("Dej_Dokov_Mer_Jed_Zakl(%1, 'bal')").arg(produkt), "ks"},
        {QStringLiteral("Dej_Dokov_Mer_Jed_Zakl(NULL, 'bal')"), "bal"},
        {QStringLiteral("Dej_Dokov_Mer_Jed_Alter(%1, 'BAL')").arg(produkt), "bal"},
        {QStringLiteral("Dej_Dokov_Mer_Jed_Alter(%1, 'kg')").arg(produkt), ""},
        {QStringLiteral("Je_Vyporadan_Radek_Dokov(%1)::text").arg(polozka), "true"},
        {QStringLiteral("Je_Vyporadan_Radek_Dokov(%1, true)::text").arg(polozka), "true"},
        {QStringLiteral("Je_Vyporadan_Radek_Dokov(%1)::text").arg(baleni), "true"},
        {QStringLiteral("Je_Vyporadan_Radek_Dokov(%1, true)::text").arg(baleni), "false"},
        {QStringLiteral("Je_Vyporadan_Radek_Dokov(%1)::text").arg(otevrena), "false"},
        {QStringLiteral("trim_scale(Dej_Mnoz_Blokace(%1, 'N', 'PR', true))").arg(otevrena), "2"},
        {QStringLiteral("trim_scale(Dej_Mnoz_Blokace(%1, 'V', 'PR', true))").arg(polozka), "0"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Vyraz.toStdString());
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT %1").arg(p.Vyraz)), QLatin1String(p.Hodnota));
    }
}

} // namespace
