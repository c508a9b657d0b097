#include "nonvisual/queries/TKWQueryProdukt.h"

#include "common/QtPrint.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/ProduktFixture.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/TStringList.h"

namespace {

const QString Ucty = QStringLiteral(
    "SELECT coalesce(string_agg(UCET_UDOUC, ',' ORDER BY UCET_UDOUC), '') FROM TUDOUC WHERE ID_PRODU_UDOUC = $1 "
    "AND UCEL_DODAV_UDOUC = 'PR' AND KOD_TRIDY_UDOUC = 'OBDODDPR' AND ID_SLDKL_UDOUC IS NULL");

class TKWQueryProduktTest : public ProduktFixture {
protected:
    std::unique_ptr<TKWQueryProdukt> Dotaz(const QString& id = QStringLiteral("0"))
    {
        auto query = std::make_unique<TKWQueryProdukt>();
        query->SetConnection(session.get());
        query->SetKodTridy(QStringLiteral("OBPD"));
        EXPECT_FALSE(query->CommandText().isEmpty());
        query->SetIdObjektu(id);
        query->Open();
        return query;
    }

    // A new product in insert state with a name.
    std::unique_ptr<TKWQueryProdukt> Novy(const QString& nazev)
    {
        auto query = Dotaz();
        query->Insert();
        query->FldNazevObjct->SetAsString(nazev);
        return query;
    }
};

TEST_F(TKWQueryProduktTest, Ean13AppendsTheCheckDigitAndRefusesWrongCodes)
{
    struct {
        const char* Kod;
        const char* Ulozeno; // null: refused
        const char* Zprava;
    } const pripady[] = {
        {"400638133393", "4006381333931", nullptr},
        {"4006381333931", "4006381333931", nullptr},
        {"590123412345", "5901234123457", nullptr},
        {"4006381333932", nullptr, "Kód EAN13 (4006381333932) - nesouhlasí 13.znak!"},
        {"40063813339", nullptr, "Kód EAN13 (40063813339) - špatná délka!"},
        {"40063813339A", nullptr, "Kód EAN13 (40063813339A) - smí obsahovat jen číslice!"},
        {"", "", nullptr},
    };
    auto query = Novy(QStringLiteral("Čárový kód"));
    TField* ean = query->FieldByName(QStringLiteral("KOD_EAN13_PRODU"));
    QString platny;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Kod);
        dialog->Zpravy.clear();
        if (p.Ulozeno) {
            EXPECT_NO_THROW(ean->SetAsString(QString::fromLatin1(p.Kod)));
            EXPECT_EQ(ean->AsString(), QString::fromLatin1(p.Ulozeno));
            EXPECT_TRUE(dialog->Texty().isEmpty());
            platny = ean->AsString();
        } else {
            // A refused code leaves the field as it was.
            EXPECT_THROW(ean->SetAsString(QString::fromLatin1(p.Kod)), EAbort);
            EXPECT_EQ(dialog->Texty(), QStringList{QString::fromUtf8(p.Zprava)});
            EXPECT_EQ(ean->AsString(), platny);
        }
    }

    // What is saved is the last code accepted.
    ean->SetAsString(QStringLiteral("5901234123457"));
    EXPECT_THROW(ean->SetAsString(QStringLiteral("5901234123458")), EAbort);
    query->CenaZaJednotku = Currency(10);
    query->PostWithoutAsking();
    EXPECT_EQ(Hodnota("SELECT KOD_EAN13_PRODU FROM TPRODU WHERE ID_PRODU = $1", {query->GetIdObjektu()}),
              QStringLiteral("5901234123457"));
}

TEST_F(TKWQueryProduktTest, NewProductIsSellableToEverybodyAndGoesIntoTheBasicPriceList)
{
    auto query = Novy(QStringLiteral("Stůl"));
    EXPECT_EQ(query->DejProdejnost(), QLatin1Char('B'));
    EXPECT_EQ(query->DejExclOdberatele(), globInfo->IdNoNameOrgan);
    query->CenaZaJednotku = Currency(1250);
    query->PostWithoutAsking();
    const QString id = query->GetIdObjektu();
    EXPECT_TRUE(query->ZmenaProdejnosti);
    EXPECT_EQ(Hodnota("SELECT c.CENA_OPER_BEZ_CNPOC FROM TCNPOB o JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB "
                      "WHERE o.ID_PRODU_CNPOB = $1 AND o.ID_CNPRO_CNPOB = $2",
                      {id, zakladniCenik}),
              QStringLiteral("1250.0000"));
    Currency cenik;
    EXPECT_EQ(query->DejProdCenu(QString(), QString(), Now() + 1, cenik), Currency(1250));
    EXPECT_EQ(cenik, Currency(1250));
}

TEST_F(TKWQueryProduktTest, SellableProductWithoutAnyPriceIsNotWrittenAtAll)
{
    auto query = Novy(QStringLiteral("Bez ceny"));
    const QString id = query->FldIdObjct->AsString();
    try {
        query->PostWithoutAsking();
        FAIL() << "uloženo bez ceny";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.ExCode(), QStringLiteral("*DLG*"));
        EXPECT_TRUE(e.MsgStd().contains(QStringLiteral("Cena za jednotku musí být nenulová.")) ||
                    QString::fromUtf8(e.what()).contains(QStringLiteral("Cena za jednotku musí být nenulová.")))
            << e.what();
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1", {id}), QStringLiteral("0"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPRODU WHERE ID_PRODU = $1", {id}), QStringLiteral("0"));

    // An expected purchase price is enough: the price list takes its price from it.
    query->FieldByName(QStringLiteral("CENA_PREDP_NAK_PRODU"))->SetAsCurrency(Currency(80));
    query->PostWithoutAsking();
    EXPECT_EQ(Hodnota("SELECT c.CENA_OPER_BEZ_CNPOC FROM TCNPOB o JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB "
                      "WHERE o.ID_PRODU_CNPOB = $1",
                      {query->GetIdObjektu()}),
              QStringLiteral("80.0000"));
}

TEST_F(TKWQueryProduktTest, MakingAProductNotSellableAsksAndIsRefusedWhenSalesUseIt)
{
    const QString id = NovyProdukt(QStringLiteral("Židle"));
    Pg(QStringLiteral("UPDATE TPRODU SET ID_EXCL_ODBERATEL_PRODU = %1 WHERE ID_PRODU = %2")
           .arg(globInfo->IdNoNameOrgan, id));
    auto query = Dotaz(id);
    ASSERT_FALSE(query->IsEmpty());
    const QString otazka = QStringLiteral("Produkt bude nadále označen jako neprodejný.\r\nDojde k jeho odstranění z "
                                          "prodejních ceníků.\r\n\r\nOpravdu se to má provést?");
    // No: nothing is written.
    query->Edit();
    query->SetProdejnost(QLatin1Char('N'));
    EXPECT_THROW(query->PostWithoutAsking(), EAbort);
    EXPECT_EQ(dialog->Texty(), QStringList{otazka});
    query->Cancel();
    EXPECT_EQ(Hodnota("SELECT ID_EXCL_ODBERATEL_PRODU IS NULL FROM TPRODU WHERE ID_PRODU = $1", {id}),
              QStringLiteral("f"));
    // Yes: saved as not sellable.
    dialog->Zpravy.clear();
    dialog->Odpovedi = {6};
    query->Edit();
    query->SetProdejnost(QLatin1Char('N'));
    query->PostWithoutAsking();
    EXPECT_EQ(query->DejProdejnost(), QLatin1Char('N'));
    EXPECT_EQ(Hodnota("SELECT ID_EXCL_ODBERATEL_PRODU IS NULL FROM TPRODU WHERE ID_PRODU = $1", {id}),
              QStringLiteral("t"));

    // Sold on an invoice: refused without a question.
    const QString prodana = NovyProdukt(QStringLiteral("Prodaná"));
    Pg(QStringLiteral("UPDATE TPRODU SET ID_EXCL_ODBERATEL_PRODU = %1 WHERE ID_PRODU = %2;"
                      "INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, UCEL_DODAVKY_DOKOV, NAZEV_DOKOV) "
                      "SELECT CREATE_OBJCT('OBDODDPR', 'Faktura'), %2, 'PR', 'Prodaná'")
           .arg(globInfo->IdNoNameOrgan, prodana));
    auto dotaz = Dotaz(prodana);
    dialog->Zpravy.clear();
    dialog->Odpovedi = {6};
    dotaz->Edit();
    dotaz->SetProdejnost(QLatin1Char('N'));
    EXPECT_THROW(dotaz->PostWithoutAsking(), EAbort);
    EXPECT_EQ(dialog->Texty(),
              QStringList{QStringLiteral("Produkt nelze označit jako neprodejný - již je použit v dokladech")});
    dotaz->Cancel();
}

TEST_F(TKWQueryProduktTest, RevenueAccountIsReadUpdatedInPlaceAndDeleted)
{
    const QString id = NovyProdukt(QStringLiteral("Služba"));
    // A warehouse's row of the same product is another row and stays.
    Pg(QStringLiteral("INSERT INTO TUDOUC (UCEL_DODAV_UDOUC, KOD_TRIDY_UDOUC, ID_SLDKL_UDOUC, ID_PRODU_UDOUC, "
                      "UCET_UDOUC) VALUES ('PR', 'OBDODDPR', 77, %1, '601000');"
                      "INSERT INTO TUDOUC (UCEL_DODAV_UDOUC, KOD_TRIDY_UDOUC, ID_PRODU_UDOUC, UCET_UDOUC) "
                      "VALUES ('PR', 'OBDODDPR', %1, '604000')")
           .arg(id));
    auto query = Dotaz(id);
    EXPECT_EQ(query->Ucet(), QStringLiteral("604000"));

    query->Edit();
    query->SetUcet(QStringLiteral("602000"));
    EXPECT_EQ(Hodnota(Ucty, {id}), QStringLiteral("602000"));
    query->PostWithoutAsking();
    EXPECT_EQ(Hodnota(Ucty, {id}), QStringLiteral("602000"));
    EXPECT_EQ(query->Ucet(), QStringLiteral("602000"));

    // Emptied while editing: the row goes, the warehouse's row stays.
    query->Edit();
    query->SetUcet(QString());
    query->PostWithoutAsking();
    EXPECT_EQ(Hodnota(Ucty, {id}), QString());
    EXPECT_EQ(query->Ucet(), QString());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUDOUC WHERE ID_PRODU_UDOUC = $1", {id}), QStringLiteral("1"));

    // Outside editing an empty account changes nothing, a new one is written at once.
    query->SetUcet(QStringLiteral("604100"));
    EXPECT_EQ(Hodnota(Ucty, {id}), QStringLiteral("604100"));
}

TEST_F(TKWQueryProduktTest, AccountOfANewProductIsWrittenByItsPost)
{
    auto query = Novy(QStringLiteral("Nový s účtem"));
    query->CenaZaJednotku = Currency(10);
    query->SetUcet(QStringLiteral("604000"));
    query->PostWithoutAsking();
    EXPECT_EQ(Hodnota(Ucty, {query->GetIdObjektu()}), QStringLiteral("604000"));
    EXPECT_EQ(query->Ucet(), QStringLiteral("604000"));
}

TEST_F(TKWQueryProduktTest, DuplicateNameAsksBeforeSaving)
{
    NovyProdukt(QStringLiteral("Dvojče"));
    auto query = Novy(QStringLiteral("Dvojče"));
    query->CenaZaJednotku = Currency(5);
    EXPECT_THROW(query->PostWithoutAsking(), EAbort);
    EXPECT_EQ(dialog->Texty(), QStringList{QStringLiteral("Produkt se stejným jménem již existuje. Přesto uložit?")});
    dialog->Odpovedi = {6};
    query->PostWithoutAsking();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = 'Dvojče'"), QStringLiteral("2"));
}

TEST_F(TKWQueryProduktTest, StockWithoutACardIsZeroAfterOneQuestion)
{
    const QString id = NovyProdukt(QStringLiteral("Skladem"), QStringLiteral("OBPDSK"));
    const QString sklad = NovyProdukt(QStringLiteral("Sklad jako objekt"));
    const QString jinySklad = NovyProdukt(QStringLiteral("Jiný sklad"));
    const QString karta = Hodnota("SELECT nextval('seq_id_objct')");
    Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                      "VALUES (%1, 178, %2, %3, 'OBPDSK', 'OBPD');"
                      "INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL, ZUST_NM_VASKL) VALUES (%1, 4, 50)")
           .arg(karta, id, sklad));
    auto query = Dotaz(id);
    EXPECT_TRUE(query->JeSkladovy());
    QStringList prikazy;
    session->OnTraceSQL = [&prikazy](const QString& text) { prikazy << text; };
    EXPECT_EQ(query->DejZustatek(jinySklad), 0.0);
    EXPECT_EQ(prikazy.size(), 1);
    EXPECT_EQ(query->DejSkladCenu(jinySklad), Currency());
    EXPECT_EQ(query->DejIdSkladKarty(sklad), karta.toLongLong());
    EXPECT_EQ(query->DejZustatek(sklad), 4.0);
    EXPECT_EQ(query->DejSkladCenu(sklad), Currency::FromString(QStringLiteral("12,5")));
}

TEST_F(TKWQueryProduktTest, DecimalsUnitsAndKindsFallBackWhenTheProductLeavesThemEmpty)
{
    const QString id = NovyProdukt(QStringLiteral("Metráž"));
    Pg(QStringLiteral("UPDATE TPRODU SET DEC_CENA_PRODU = NULL, DEC_MNOZ_PRODU = 3 WHERE ID_PRODU = %1;"
                      "INSERT INTO TPROMJ (ID_PRODU_PROMJ, IDS_PROMJ, NAZEV_PROMJ, KOEF_PROMJ) VALUES "
                      "(%1, 'bal', 'balení', 10), (%1, 'kar', 'karton', 100)")
           .arg(id));
    auto query = Dotaz(id);
    EXPECT_EQ(query->DejDesMistCeny(), globInfo->PocetMistCena());
    EXPECT_EQ(query->DejDesMistMnozstvi(), 3);
    TStringList jednotky;
    query->DejJednotky(jednotky);
    EXPECT_EQ(jednotky.Text().split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("ks"), QStringLiteral("bal"), QStringLiteral("kar")}));
    EXPECT_EQ(query->DejTypZaruky(), QLatin1Char('N'));
    EXPECT_FALSE(query->JeSkladovy());
    query->NastavFormatCeny();
    const QString nuly(globInfo->PocetMistCena(), QLatin1Char('0'));
    EXPECT_EQ(query->FieldByName(QStringLiteral("CENA_PREDP_NAK_PRODU"))->DisplayFormat(), QStringLiteral(",0.") + nuly);
    query->Close();
    EXPECT_EQ(query->DejProdejnost(), QLatin1Char('X'));
    EXPECT_EQ(query->DejDesMistMnozstvi(), globInfo->PocetMistMnoz());
    EXPECT_EQ(query->GetMerJednotka(), QString());
}

TEST_F(TKWQueryProduktTest, PurchasePriceComesFromTheSuppliersPriceList)
{
    const QString id = NovyProdukt(QStringLiteral("Nakupovaný"));
    const QString dodavatel = globInfo->IdNoNameOrgan;
    const QString cenik = Hodnota("SELECT nextval('seq_id_objct')");
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (%1, 'OBDMSMCN', 'Nákupní');"
                      "INSERT INTO TDOKUM (ID_DOKUM) VALUES (%1);"
                      "INSERT INTO TSMLOU (ID_SMLOU, ID_SML_PARTNER_SMLOU) VALUES (%1, %2);"
                      "INSERT INTO TCNNAK (ID_CNNAK) VALUES (%1);"
                      "INSERT INTO TCNNOB (ID_CNNAK_CNNOB, ID_PRODU_CNNOB) VALUES (%1, %3);"
                      "INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC) "
                      "SELECT ID_CNNOB, d, c FROM TCNNOB, (VALUES (timestamp '2026-01-01', 42.5), "
                      "(timestamp '2026-06-01', 45)) AS x(d, c) WHERE ID_CNNAK_CNNOB = %1")
           .arg(cenik, dodavatel, id));
    auto query = Dotaz(id);
    Currency cena;
    EXPECT_EQ(query->DejProdCenu(dodavatel, QStringLiteral("NAKUPNI"), QStringLiteral("D"),
                                 EncodeDate(2026, 3, 1), cena),
              Currency::FromString(QStringLiteral("42,5")));
    EXPECT_EQ(cena, Currency::FromString(QStringLiteral("42,5")));
    EXPECT_EQ(query->DejProdCenu(dodavatel, QStringLiteral("NAK"), QStringLiteral("D"), EncodeDate(2026, 7, 1), cena),
              Currency(45));
    // No price list of that supplier: 0.
    EXPECT_EQ(query->DejProdCenu(id, QStringLiteral("NAK"), QStringLiteral("D"), EncodeDate(2026, 7, 1), cena),
              Currency());
}

// The selling price comes from the first list valid at the moment that holds
// the product: the preferred list, then the customer's exclusive one, then
// the basic list; 0 when none has a price yet. Always in the own currency.
// A row read with the price (SetCenaSRadkem, no preferred list) brings the
// price and currency of the call for its customer and moment.
TEST_F(TKWQueryProduktTest, SellingPriceComesFromTheFirstListWithAValidPrice)
{
    const QString id = NovyProdukt(QStringLiteral("Prodávaný"));
    const QString zakaznik = Hodnota("SELECT nextval('seq_id_objct')");
    const QString preferovany = Hodnota("SELECT nextval('seq_id_objct')");
    const QString vyhradni = Hodnota("SELECT nextval('seq_id_objct')");
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (%1, 'OBDMSMCP', 'Preferovaný'), "
                      "(%2, 'OBDMSMCP', 'Výhradní');"
                      "INSERT INTO TCNPRO (ID_CNPRO, ID_ODBER_CNPRO) VALUES (%1, NULL), (%2, %3);"
                      "INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (%1, %4), (%2, %4), (%5, %4);"
                      "INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC) "
                      "SELECT ID_CNPOB, d, c FROM TCNPOB JOIN (VALUES (%1, timestamp '2026-05-01', 60), "
                      "(%1, timestamp '2026-08-01', 65), (%2, timestamp '2026-03-01', 80), "
                      "(%5, timestamp '2026-01-01', 100)) AS x(l, d, c) ON ID_CNPRO_CNPOB = l WHERE ID_PRODU_CNPOB = %4")
           .arg(preferovany, vyhradni, zakaznik, id, zakladniCenik));
    struct Pripad {
        bool Zakaznik;
        bool Preferovany;
        int Mesic;
        int Cena;
    };
    const Pripad pripady[] = {
        {false, false, 6, 100}, {true, false, 6, 80},  {true, false, 2, 100}, {true, true, 6, 60},
        {true, true, 9, 65},    {true, true, 4, 80},   {false, true, 4, 100}, {false, false, -7, 0},
    };
    auto query = Dotaz(id);
    auto sRadkem = std::make_unique<TKWQueryProdukt>();
    sRadkem->SetConnection(session.get());
    sRadkem->SetKodTridy(QStringLiteral("OBPD"));
    sRadkem->SetCenaSRadkem(true);
    const QString vlastni = Hodnota("SELECT Vlastni_Mena()");
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.Zakaznik << p.Preferovany << ' ' << p.Mesic);
        const TDateTime datum = p.Mesic > 0 ? EncodeDate(2026, p.Mesic, 15) : EncodeDate(2025, -p.Mesic, 15);
        Currency cenik;
        QString mena;
        EXPECT_EQ(query->DejProdCenu(p.Zakaznik ? zakaznik : QString(), p.Preferovany ? preferovany : QString(),
                                     Currency(1), 'D', datum, cenik, mena),
                  Currency(p.Cena));
        EXPECT_EQ(cenik, Currency(p.Cena));
        EXPECT_EQ(mena, vlastni);
        if (p.Preferovany)
            continue;
        sRadkem->Close();
        sRadkem->NastavCenuSRadkem(p.Zakaznik ? zakaznik : QString(), datum);
        sRadkem->SetIdObjektu(id);
        sRadkem->Open();
        ASSERT_EQ(sRadkem->GetIdObjektu(), id);
        EXPECT_EQ(sRadkem->CenaSRadkem(), Currency(p.Cena));
        EXPECT_EQ(sRadkem->MenaSRadkem(), vlastni);
    }
}

} // namespace
