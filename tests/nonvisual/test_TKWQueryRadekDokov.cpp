#include "nonvisual/queries/TKWQueryRadekDokov.h"

#include "common/QtPrint.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/support/RadekDokovFixture.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <array>

namespace {

using TKWQueryRadekDokovTest = RadekDokovFixture;

TEST_F(TKWQueryRadekDokovTest, ItemOfEachHeaderKindIsWrittenUnderItsHeaderColumn)
{
    const struct {
        const char* Kod;
        TKDruhHlavickyDokov Druh;
        const char* Sloupec;
    } pripady[] = {
        {"OBDODLPR", kdhDodListPrijaty, "ID_DOLIS_DOKOV"}, {"OBDODLVY", kdhDodListVydany, "ID_DOLIS_DOKOV"},
        {"OBDMSMBD", kdhObjDodavatel, "ID_OBJED_DOKOV"},  {"OBDMSMBZ", kdhObjOdberatel, "ID_OBJED_DOKOV"},
        {"OBDMSMBV", kdhObjVyrobni, "ID_OBJED_DOKOV"},    {"OBPCZA", kdhZakazka, "ID_ZAKAZ_DOKOV"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Kod);
        const QString idHlavicky = OtevriHlavicku(QLatin1String(p.Kod));
        radek = Radek();
        ASSERT_TRUE(radek->Active()) << zpravy->Chyby().join(u'|').toStdString();
        EXPECT_EQ(radek->Druh(), p.Druh);
        EXPECT_EQ(radek->DejNazevPoleHlavicky(), QLatin1String(p.Sloupec));
        radek->Insert();
        EXPECT_EQ(Sloupec(p.Sloupec), idHlavicky);
        EXPECT_EQ(radek->GetMnozDL(), 1.0);
        radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Položka"));
        radek->FieldByName(QStringLiteral("UCEL_DODAVKY_DOKOV"))->SetAsString(QStringLiteral("PR"));
        radek->PostWithoutAsking();
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT concat_ws('|', %1, NAZEV_DOKOV, MNOZ_DL_DOKOV) FROM TDOKOV "
                                         "WHERE ID_DOKOV = $1")
                              .arg(QLatin1String(p.Sloupec)),
                          {radek->IdRadku()}),
                  idHlavicky + QStringLiteral("|Položka|1.0000"));
        EXPECT_FALSE(radek->HlavickaZamcena());
    }
}

// An item written without its number comes after the last item of its head
// (the delivery note before the order, then the job), one after another
// within one statement too; a number given stays.
TEST_F(TKWQueryRadekDokovTest, ItemWithoutANumberComesAfterTheLastItemOfItsHead)
{
    const auto novy = [this](const char* kod) {
        return Hodnota(QStringLiteral("SELECT CREATE_OBJCT('%1', 'Hlavička')").arg(QLatin1String(kod)));
    };
    const QString objednavka = novy("OBDMSMBZ");
    const QString dodaciList = novy("OBDODLVY");
    const QString zakazka = novy("OBPCZA");
    const auto cislo = [this](const QString& id) {
        return Hodnota(QStringLiteral("SELECT PORADI_DOKOV FROM TDOKOV WHERE ID_DOKOV = $1"), {id});
    };
    EXPECT_EQ(cislo(Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka)), QStringLiteral("1"));
    EXPECT_EQ(cislo(Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka)), QStringLiteral("2"));
    EXPECT_EQ(Hodnota(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, NAZEV_DOKOV, UCEL_DODAVKY_DOKOV, PORADI_DOKOV) "
                                     "VALUES ($1::bigint, 'Daná', 'PR', 7) RETURNING PORADI_DOKOV"),
                      {objednavka}),
              QStringLiteral("7"));
    EXPECT_EQ(cislo(Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka)), QStringLiteral("8"));
    EXPECT_EQ(Hodnota(QStringLiteral("INSERT INTO TDOKOV (ID_DOLIS_DOKOV, ID_OBJED_DOKOV, NAZEV_DOKOV, "
                                     "UCEL_DODAVKY_DOKOV) VALUES ($1::bigint, $2::bigint, 'Dodaná', 'PR') "
                                     "RETURNING PORADI_DOKOV"),
                      {dodaciList, objednavka}),
              QStringLiteral("1"));
    EXPECT_EQ(cislo(Polozka(QStringLiteral("ID_ZAKAZ_DOKOV"), zakazka)), QStringLiteral("1"));
    EXPECT_EQ(Hodnota(QStringLiteral("WITH n AS (INSERT INTO TDOKOV (ID_ZAKAZ_DOKOV, NAZEV_DOKOV, UCEL_DODAVKY_DOKOV) "
                                     "SELECT $1::bigint, 'Položka ' || i, 'PR' FROM generate_series(1, 2) i "
                                     "RETURNING PORADI_DOKOV) SELECT string_agg(PORADI_DOKOV::text, ',' ORDER BY "
                                     "PORADI_DOKOV) FROM n"),
                      {zakazka}),
              QStringLiteral("2,3"));
}

TEST_F(TKWQueryRadekDokovTest, RowDoesNotOpenWithoutAUsableHeader)
{
    const QString nepripustny = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura')");
    const struct {
        const char* Nazev;
        std::function<void()> Priprav;
        QString Zprava;
    } pripady[] = {
        {"bez hlavičky", [this] { zdroj->SetDataSet(nullptr); },
         QStringLiteral("Dataset řádku nemá připojený dataset pro \"hlavičku\"")},
        {"zavřená hlavička",
         [this] {
             OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
             hlavicka->Close();
         },
         QStringLiteral("Dataset \"hlavičky\" není aktivní, řádek nelze otevřít")},
        {"hlavička bez objektu",
         [this] {
             OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
             hlavicka->Close();
             hlavicka->SetIdObjektu(QString());
             hlavicka->Open();
         },
         QStringLiteral("Dataset \"hlavičky\" nemá nastaveno IdObjektu, řádek nelze otevřít")},
        {"nepřípustný druh",
         [&] {
             hlavicka = std::make_unique<TKWQueryTrida>();
             hlavicka->SetConnection(session.get());
             hlavicka->SetKodTridy(QStringLiteral("OBDODDPR"));
             hlavicka->SetIdObjektu(nepripustny);
             hlavicka->Open();
             zdroj->SetDataSet(hlavicka.get());
         },
         QStringLiteral("Druh objektu \"hlavičky\" je nepřípustného druhu (\"OBDODDPR\").\r\n"
                        "Řádek(obsah) proto nelze otevřít")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        p.Priprav();
        zpravy->Zpravy.clear();
        radek = NeotevrenyRadek();
        EXPECT_THROW(radek->Open(), EAbort);
        EXPECT_FALSE(radek->Active());
        EXPECT_EQ(zpravy->Chyby(), QStringList{p.Zprava});
    }
}

TEST_F(TKWQueryRadekDokovTest, CancelledItemsAndItemsOfFinishedContractsAreNotEdited)
{
    const QString idHlavicky = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    const struct {
        const char* Nazev;
        const char* Priprava;
        QString Zprava;
    } pripady[] = {
        {"zrušená", "UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'X' WHERE ID_DOKOV = {polozka}",
         QStringLiteral("Tato položka je ve stavu \"Zrušeno\" a tedy nelze editovat.")},
        {"vyřízená objednávka", "UPDATE TSMLOU SET UKONCENA_SMLOU = true WHERE ID_SMLOU = {hlavicka}",
         QStringLiteral("Tato položka je součástí vyřízené objednávka a tedy nelze editovat.")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        Pg(QStringLiteral("UPDATE TSMLOU SET UKONCENA_SMLOU = false WHERE ID_SMLOU = %1").arg(idHlavicky));
        const QString id = Polozka(QStringLiteral("ID_OBJED_DOKOV"), idHlavicky);
        Pg(QString::fromUtf8(p.Priprava).replace(QLatin1String("{polozka}"), id).replace(QLatin1String("{hlavicka}"), idHlavicky));
        radek = Radek(id);
        zpravy->Zpravy.clear();
        EXPECT_THROW(radek->Edit(), EAbort);
        EXPECT_EQ(radek->State(), TDataSetState::dsBrowse);
        EXPECT_EQ(zpravy->Chyby(), QStringList{p.Zprava});
        EXPECT_FALSE(radek->HlavickaZamcena());
    }
}

// Refused by the server, the item stays being inserted; nothing of it is
// written and no lock of the header is left behind.
TEST_F(TKWQueryRadekDokovTest, ItemIsNotPostedWithoutADeliveryPurpose)
{
    const QString idHlavicky = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    radek = Radek();
    for (const QString& ucel : {QStringLiteral("XX"), QString()}) {
        SCOPED_TRACE(ucel.toStdString());
        radek->Insert();
        radek->FieldByName(QStringLiteral("UCEL_DODAVKY_DOKOV"))->SetAsString(ucel);
        try {
            radek->PostWithoutAsking();
            ADD_FAILURE() << "uloženo";
        } catch (ExceptLumravia& e) {
            EXPECT_TRUE(e.MsgStd().contains(QStringLiteral("Účel dodávky musí být určen"))) << e.MsgStd().toStdString();
            EXPECT_EQ(e.ExCode(), QStringLiteral("9001"));
        }
        EXPECT_EQ(radek->State(), TDataSetState::dsInsert);
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM TDOKOV WHERE ID_OBJED_DOKOV = %1").arg(idHlavicky)),
                  QStringLiteral("0"));
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT = %1 FOR UPDATE NOWAIT").arg(idHlavicky)),
                  idHlavicky);
        radek->Cancel();
    }
}

TEST(TKWQueryRadekDokovPravidla, GuardedFieldsFollowTheFirstRuleThatApplies)
{
    using P = TKPodkladyEditaceDokov;
    const auto stav = [](char s) {
        P p;
        p.Stav = QLatin1Char(s);
        return p;
    };
    const auto s = [](P p, auto zmena) {
        zmena(p);
        return p;
    };
    const TKEditaceDokov nic{false, false, false, false};
    const TKEditaceDokov vse{true, true, true, true};
    const struct {
        const char* Nazev;
        P Podklady;
        TKEditaceDokov Ocekavano;
    } pripady[] = {
        {"zrušená", stav('X'), nic},
        {"nabídka čeká", s(stav('N'), [](P& p) { p.NabidkaCeka = true; }), nic},
        {"smlouva ukončena", s(stav('N'), [](P& p) { p.Ukoncena = true; }), nic},
        {"krytá", stav('V'), nic},
        {"krytá, správce", s(stav('V'), [](P& p) { p.Spravce = true; }), {false, false, false, true}},
        {"výrobní s právem", s(stav('N'), [](P& p) { p.VyrobniStriktne = p.PravoKomplet = true; }), vse},
        {"výrobní bez práva", s(stav('N'), [](P& p) { p.VyrobniStriktne = true; }), nic},
        {"výrobní s dodacím listem",
         s(stav('N'), [](P& p) { p.VyrobniStriktne = p.PravoKomplet = p.MaDodList = true; }), nic},
        {"výrobní v jiném stavu", s(stav('A'), [](P& p) { p.VyrobniStriktne = p.PravoKomplet = true; }), nic},
        {"nezahájená", stav('N'), vse},
        {"průběžná s řádky", s(stav('N'), [](P& p) { p.Zahajena = p.Prubezna = p.ExistujiRadky = true; }),
         {true, true, false, false}},
        {"průběžná s řádky, správce",
         s(stav('N'), [](P& p) { p.Zahajena = p.Prubezna = p.ExistujiRadky = p.Spravce = true; }),
         {true, true, false, true}},
        {"průběžná bez řádků", s(stav('N'), [](P& p) { p.Zahajena = p.Prubezna = true; }), {true, true, false, true}},
        {"jednorázová bez řádků", s(stav('N'), [](P& p) { p.Zahajena = true; }), {false, true, false, false}},
        {"jednorázová s řádky", s(stav('N'), [](P& p) { p.Zahajena = p.ExistujiRadky = true; }), nic},
        {"historie, správce, dodatečná",
         s(stav('N'), [](P& p) { p.Zahajena = p.DetailHist = p.Spravce = p.Dodatecne = true; }),
         {true, true, false, true}},
        {"historie, správce", s(stav('N'), [](P& p) { p.Zahajena = p.DetailHist = p.Spravce = true; }),
         {false, true, false, true}},
        {"historie", s(stav('N'), [](P& p) { p.Zahajena = p.DetailHist = p.Dodatecne = true; }),
         {false, true, false, false}},
        {"vystavený dodací list", s(stav('N'), [](P& p) { p.MaDodList = p.DodListVystaven = true; }),
         {false, false, true, false}},
        {"vystavený dodací list, správce",
         s(stav('N'), [](P& p) { p.MaDodList = p.DodListVystaven = p.Spravce = true; }), {false, false, true, true}},
        {"nevystavený dodací list", s(stav('N'), [](P& p) { p.MaDodList = true; }), vse},
        {"průběžná a vystavený dodací list",
         s(stav('N'), [](P& p) { p.Zahajena = p.Prubezna = p.MaDodList = p.DodListVystaven = true; }), nic},
        {"průběžná a vystavený dodací list, správce",
         s(stav('N'), [](P& p) { p.Zahajena = p.Prubezna = p.MaDodList = p.DodListVystaven = p.Spravce = true; }),
         {false, false, false, true}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const TKEditaceDokov e = TKWQueryRadekDokov::PravidlaEditace(p.Podklady);
        EXPECT_EQ(e.Mnozstvi, p.Ocekavano.Mnozstvi);
        EXPECT_EQ(e.Cena, p.Ocekavano.Cena);
        EXPECT_EQ(e.Mena, p.Ocekavano.Mena);
        EXPECT_EQ(e.Ucel, p.Ocekavano.Ucel);
    }
}

TEST_F(TKWQueryRadekDokovTest, ServerStateOfTheOrderDecidesWhichFieldsMayChange)
{
    const QString idHlavicky = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    const QString faktura = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura')");
    const QString dodList = Hodnota("SELECT CREATE_OBJCT('OBDODLVY', 'Dodací list')");
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(dodList));
    const bool spravce = uzivatel->GetTopAdmin();
    const struct {
        const char* Nazev;
        QString Priprava;
        std::array<bool, 4> Zapis; // quantity, price, currency, purpose
        bool Terminy;
    } pripady[] = {
        {"nezahájená", QString(), {true, true, true, true}, true},
        {"nabídka platí do budoucna",
         QStringLiteral("UPDATE TSMLBZ SET PLATNOST_NABIDKY_SMLBZ = localtimestamp + interval '10 days' "
                        "WHERE ID_SMLBZ = %1")
             .arg(idHlavicky),
         {false, false, false, false}, true},
        {"nabídka prošlá",
         QStringLiteral("UPDATE TSMLBZ SET PLATNOST_NABIDKY_SMLBZ = localtimestamp - interval '1 day'"),
         {true, true, true, true}, true},
        {"krytá", QStringLiteral("UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'V' WHERE ID_DOKOV = {polozka}"),
         {false, false, false, spravce}, false},
        {"zahájená jednorázová s řádky dokladu",
         QStringLiteral("UPDATE TSMLOU SET START_SMLOU = localtimestamp - interval '1 day' WHERE ID_SMLOU = %1;"
                        "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB) VALUES (%2, {polozka})")
             .arg(idHlavicky, faktura),
         {false, false, false, false}, true},
        {"vystavený dodací list",
         QStringLiteral("UPDATE TDOKOV SET ID_DOLIS_DOKOV = %1 WHERE ID_DOKOV = {polozka}").arg(dodList),
         {false, false, true, spravce}, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = null WHERE ID_SMLOU = %1").arg(idHlavicky));
        const QString id = Polozka(QStringLiteral("ID_OBJED_DOKOV"), idHlavicky);
        if (!p.Priprava.isEmpty())
            Pg(QString(p.Priprava).replace(QLatin1String("{polozka}"), id));
        radek = Radek(id);
        radek->Edit();
        const char* const pole[] = {"MNOZ_DL_DOKOV", "CENA_OBJED_DOKOV", "MENA_OBJED_DOKOV", "UCEL_DODAVKY_DOKOV"};
        for (size_t i = 0; i < std::size(pole); ++i)
            EXPECT_EQ(!radek->FieldByName(QLatin1String(pole[i]))->ReadOnly(), p.Zapis[i]) << pole[i];
        EXPECT_EQ(!radek->FieldByName(QStringLiteral("TS_DODAT_OD_DOKOV"))->ReadOnly(), p.Terminy);
        radek->Cancel();
    }
}

TEST_F(TKWQueryRadekDokovTest, ProductionOrderUnderStrictControlIsWrittenOnlyInStateNWithoutADeliveryNote)
{
    const QString idHlavicky = OtevriHlavicku(QStringLiteral("OBDMSMBV"));
    const bool pravo = session->PravoUzivCinnost(idHlavicky, QStringLiteral("ZADANI_KOMPLET_SMLBV"), QString());
    const QString dodList = Hodnota("SELECT CREATE_OBJCT('OBDODLPR', 'Dodací list')");
    const struct {
        const char* Nazev;
        QString Priprava;
        bool Zapis;
    } pripady[] = {
        {"stav N", QString(), pravo},
        {"s dodacím listem", QStringLiteral("UPDATE TDOKOV SET ID_DOLIS_DOKOV = %1 WHERE ID_DOKOV = {polozka}").arg(dodList),
         false},
        {"stav A", QStringLiteral("UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'A' WHERE ID_DOKOV = {polozka}"), false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const QString id = Polozka(QStringLiteral("ID_OBJED_DOKOV"), idHlavicky);
        if (!p.Priprava.isEmpty())
            Pg(QString(p.Priprava).replace(QLatin1String("{polozka}"), id));
        radek = Radek(id);
        radek->Edit();
        for (const char* pole : {"MNOZ_DL_DOKOV", "CENA_OBJED_DOKOV", "MENA_OBJED_DOKOV", "UCEL_DODAVKY_DOKOV"})
            EXPECT_EQ(!radek->FieldByName(QLatin1String(pole))->ReadOnly(), p.Zapis) << pole;
        radek->Cancel();
    }
}

TEST_F(TKWQueryRadekDokovTest, RefusedServerDeleteKeepsTheItemAndTellsTheUser)
{
    const QString idHlavicky = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    const QString faktura = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura')");
    const QString vazana = Polozka(QStringLiteral("ID_OBJED_DOKOV"), idHlavicky);
    Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB) VALUES (%1, %2)").arg(faktura, vazana));
    radek = Radek(vazana);
    EXPECT_THROW(radek->Delete(), EAbort);
    EXPECT_FALSE(radek->IsEmpty());
    EXPECT_EQ(radek->IdRadku(), vazana);
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM TDOKOV WHERE ID_DOKOV = %1").arg(vazana)), QStringLiteral("1"));
    ASSERT_EQ(okno.Vyjimky.size(), 1);
    EXPECT_TRUE(okno.Vyjimky.front().contains(QStringLiteral("už vznikly řádky dokladů"))) << okno.Vyjimky.front().toStdString();
    EXPECT_FALSE(radek->HlavickaZamcena());
    EXPECT_FALSE(JeZaznamVSeznamuZamku(hlavicka.get()));

    const QString volna = Polozka(QStringLiteral("ID_OBJED_DOKOV"), idHlavicky);
    Pg(QStringLiteral("INSERT INTO TDOKOW (ID_DOKOW, EXT_KOMENT_DOKOW) VALUES (%1, 'pozn')").arg(volna));
    radek = Radek(volna);
    radek->Delete();
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT (SELECT count(*) FROM TDOKOV WHERE ID_DOKOV = %1) + "
                                     "(SELECT count(*) FROM TDOKOW WHERE ID_DOKOW = %1)")
                          .arg(volna)),
              QStringLiteral("0"));
    EXPECT_FALSE(JeZaznamVSeznamuZamku(hlavicka.get()));
}

TEST_F(TKWQueryRadekDokovTest, ExtensionRowKeepsPersonsCommissionsDateAndComment)
{
    const QString idHlavicky = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    const QString realizator = Hodnota("SELECT CREATE_OBJCT('OBSUOS', 'Realizátor')");
    const QString prodejce = Hodnota("SELECT CREATE_OBJCT('OBSUOS', 'Prodejce')");
    radek = Radek();
    radek->IdDfltRealizatora = realizator;
    radek->IdDfltProdejce = prodejce;
    radek->Insert();
    EXPECT_EQ(radek->IdRealizatora(), realizator);
    EXPECT_EQ(radek->IdProdejce(), prodejce);
    EXPECT_EQ(radek->SazbaReal(), 0.0);
    radek->FieldByName(QStringLiteral("UCEL_DODAVKY_DOKOV"))->SetAsString(QStringLiteral("PR"));
    radek->SetSazbaReal(10);
    radek->SetSazbaProd(5);
    radek->FieldByName(QStringLiteral("CENA_OBJED_DOKOV"))->SetAsCurrency(Currency(100));
    radek->FieldByName(QStringLiteral("MNOZ_DL_DOKOV"))->SetAsFloat(3);
    radek->ExtKoment = QStringLiteral("Dodat ráno");
    radek->DatDodatecne = EncodeDate(2026, 3, 5);
    radek->PostWithoutAsking();
    const QString id = radek->IdRadku();
    const QString ulozeno = QStringLiteral(
        "SELECT concat_ws('|', ID_REALIZATOR_DOKOW, ID_PRODEJCE_DOKOW, SAZ_PROVIZ_REAL_DOKOW, SAZ_PROVIZ_PRODE_DOKOW, "
        "CAST_PROVIZ_REAL_NM_DOKOW, CAST_PROVIZ_PRODE_NM_DOKOW, DAT_DODATECNE_DOKOW, EXT_KOMENT_DOKOW) FROM TDOKOW "
        "WHERE ID_DOKOW = %1").arg(id);
    EXPECT_EQ(Hodnota(ulozeno), QStringLiteral("%1|%2|10|5|30.0000|15.0000|2026-03-05|Dodat ráno").arg(realizator, prodejce));

    // Read again, every stored value comes back as written (the rewards and
    // a commission of four decimals set on the server).
    const QString odmena = Hodnota("SELECT CREATE_OBJCT('OBSUOS', 'Odměna')");
    Pg(QStringLiteral("UPDATE TDOKOW SET ID_ODMENA_REAL_DOKOW = %1, ID_ODMENA_PROD_DOKOW = %2, "
                      "CAST_PROVIZ_REAL_NM_DOKOW = 30.1234 WHERE ID_DOKOW = %3")
           .arg(odmena, realizator, id));
    auto znovu = Radek(id);
    EXPECT_EQ(znovu->IdRealizatora(), realizator);
    EXPECT_EQ(znovu->IdProdejce(), prodejce);
    EXPECT_EQ(znovu->IdOdmenaReal, odmena);
    EXPECT_EQ(znovu->IdOdmenaProd, realizator);
    EXPECT_EQ(znovu->SazbaReal(), 10.0);
    EXPECT_EQ(znovu->SazbaProd(), 5.0);
    EXPECT_EQ(znovu->CastkaReal(), Currency::FromRaw(301234));
    EXPECT_EQ(znovu->CastkaProd(), Currency(15));
    EXPECT_EQ(znovu->ExtKoment, QStringLiteral("Dodat ráno"));
    EXPECT_EQ(znovu->DatDodatecne, EncodeDate(2026, 3, 5));
    // Emptied, the extension goes away.
    znovu->Edit();
    znovu->SetIdRealizatora(QString());
    znovu->SetIdProdejce(QString());
    znovu->ExtKoment.clear();
    znovu->DatDodatecne = 0;
    znovu->PostWithoutAsking();
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM TDOKOW WHERE ID_DOKOW = %1").arg(id)), QStringLiteral("0"));
}

TEST(TKWQueryRadekDokovSql, ItemTextReadsTheItemWithItsComputedUnitsAndDecimals)
{
    EXPECT_EQ(TKWQueryRadekDokov::SqlRadku(),
              QStringLiteral(
                  "SELECT \r\n"
                  "  (SELECT MER_JED_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as MER_JED_PRODU, \r\n"
                  "  Dej_Dokov_Mer_Jed_Zakl  (ID_PRODU_DOKOV, MER_JED_DOKOV) as MER_JED_ZAKL_DOKOV,  \r\n"
                  "  Dej_Dokov_Mer_Jed_Alter (ID_PRODU_DOKOV, MER_JED_DOKOV) as MER_JED_ALTER_DOKOV, \r\n"
                  "  Dej_Dokov_Mnoz_Alter(ID_DOKOV) as MNOZ_DL_ALT_DOKOV, \r\n"
                  "  (SELECT Count(*) from TPROMJ where ID_PRODU_PROMJ = ID_PRODU_DOKOV) as POC_ALT_MJ_DOKOV, \r\n"
                  "  (SELECT DEC_MNOZ_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV ) as DEC_MNOZ_PRODU,\r\n"
                  "  (SELECT DEC_CENA_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV ) as DEC_CENA_PRODU,\r\n"
                  "  (SELECT CAST(vo.xmin AS varchar(12)) || CAST(vo.ctid AS varchar(24)) || '/' || "
                  "CAST(vp.xmin AS varchar(12)) || CAST(vp.ctid AS varchar(24)) from TOBJCT vo, TPRODU vp "
                  "where vo.ID_OBJCT = ID_PRODU_DOKOV and vp.ID_PRODU = ID_PRODU_DOKOV) as VERZE_PRODU,\r\n"
                  "  Exists (SELECT 1 from TDOKOW where ID_DOKOW = ID_DOKOV) as ROZ_EXISTUJE,\r\n"
                  "  (SELECT ID_REALIZATOR_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV) as ROZ_REALIZATOR,\r\n"
                  "  (SELECT ID_PRODEJCE_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV) as ROZ_PRODEJCE,\r\n"
                  "  (SELECT ID_ODMENA_REAL_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV) as ROZ_ODMENA_REAL,\r\n"
                  "  (SELECT ID_ODMENA_PROD_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV) as ROZ_ODMENA_PROD,\r\n"
                  "  (SELECT SAZ_PROVIZ_REAL_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV) as ROZ_SAZBA_REAL,\r\n"
                  "  (SELECT SAZ_PROVIZ_PRODE_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV) as ROZ_SAZBA_PROD,\r\n"
                  "  (SELECT CAST_PROVIZ_REAL_NM_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV) as ROZ_CASTKA_REAL,\r\n"
                  "  (SELECT CAST_PROVIZ_PRODE_NM_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV) as ROZ_CASTKA_PROD,\r\n"
                  "  (SELECT DAT_DODATECNE_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV) as ROZ_DODATECNE,\r\n"
                  "  (SELECT EXT_KOMENT_DOKOW from TDOKOW where ID_DOKOW = ID_DOKOV) as ROZ_KOMENT,\r\n"
                  "  TDOKOV.* \r\n"
                  "from  TDOKOV \r\n"
                  "where ID_DOKOV=:<ParID"));
}

// The row's read gives the version of its product's rows: the same while
// neither row changes, another after a change of either (even one that
// writes the same values), none for a row without a product or in edit.
TEST_F(TKWQueryRadekDokovTest, TheRowReadsItsProductsVersionWhichEveryChangeOfItsRowsChanges)
{
    const QString id = Polozka(QStringLiteral("ID_OBJED_DOKOV"), OtevriHlavicku(QStringLiteral("OBDMSMBZ")));
    const auto verze = [&] {
        auto r = Radek(id);
        return r->VerzeProduktu();
    };
    const QString prvni = verze();
    EXPECT_FALSE(prvni.isEmpty());
    EXPECT_EQ(verze(), prvni);
    QStringList videne{prvni};
    for (const char* zmena : {"UPDATE TOBJCT SET NAZEV_OBJCT = NAZEV_OBJCT WHERE ID_OBJCT = %1",
                              "UPDATE TPRODU SET MER_JED_PRODU = MER_JED_PRODU WHERE ID_PRODU = %1"}) {
        SCOPED_TRACE(zmena);
        Pg(QString::fromLatin1(zmena).arg(produkt));
        const QString dalsi = verze();
        EXPECT_FALSE(dalsi.isEmpty());
        EXPECT_FALSE(videne.contains(dalsi)) << dalsi.toStdString();
        videne << dalsi;
    }
    auto r = Radek(id);
    r->Edit();
    EXPECT_EQ(r->VerzeProduktu(), QString());
    r->Cancel();
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_PRODU_DOKOV = NULL WHERE ID_DOKOV = %1").arg(id));
    EXPECT_EQ(verze(), QString());
}

// The open takes the item's extension row from the item's own read; it
// answers as the extension row's read alone does: for no extension row, an
// empty one, and one of every value (the comment trimmed as the read alone
// trims it).
TEST_F(TKWQueryRadekDokovTest, TheOpenReadsTheExtensionRowAsItsReadAloneDoes)
{
    const QString objednavka = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    const QString osoba = Hodnota(QStringLiteral("SELECT CREATE_OBJCT('OBSUOS', 'Realizátor')"));
    const QString odmena = Hodnota(QStringLiteral("SELECT CREATE_OBJCT('OBSUOS', 'Odměna')"));
    const struct {
        const char* pripad;
        QString rozsireni;
    } pripady[] = {
        {"no extension row", QString()},
        {"an empty extension row", QStringLiteral("INSERT INTO TDOKOW (ID_DOKOW) VALUES (%1)")},
        {"every value",
         QStringLiteral("INSERT INTO TDOKOW (ID_DOKOW, ID_REALIZATOR_DOKOW, ID_PRODEJCE_DOKOW, ID_ODMENA_REAL_DOKOW, "
                        "ID_ODMENA_PROD_DOKOW, SAZ_PROVIZ_REAL_DOKOW, SAZ_PROVIZ_PRODE_DOKOW, CAST_PROVIZ_REAL_NM_DOKOW, "
                        "CAST_PROVIZ_PRODE_NM_DOKOW, DAT_DODATECNE_DOKOW, EXT_KOMENT_DOKOW) VALUES (%1, %2, %2, %3, %3, "
                        "2.5, 1.25, 120.5, 60.25, '2026-03-15', '  Pozn. k řádku  ')")},
    };
    const auto stav = [](TKWQueryRadekDokov& r) {
        return QStringList{r.IdRealizatora(),
                           r.IdProdejce(),
                           r.IdOdmenaReal,
                           r.IdOdmenaProd,
                           QString::number(r.SazbaReal()),
                           QString::number(r.SazbaProd()),
                           QString::number(r.CastkaReal().ToDouble()),
                           QString::number(r.CastkaProd().ToDouble()),
                           QString::number(double(r.DatDodatecne)),
                           r.ExtKoment}
            .join(u'|')
            .toStdString();
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.pripad);
        const QString id = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
        if (!pripad.rozsireni.isEmpty())
            Pg(pripad.rozsireni.arg(id, osoba, odmena));
        auto r = Radek(id);
        const std::string sRadkem = stav(*r);
        r->NactiZaznamZTDOKOW(id);
        EXPECT_EQ(sRadkem, stav(*r));
    }
}

TEST_F(TKWQueryRadekDokovTest, OpenItemShowsItsUnitsAndTheUserAnswersForUnsavedChanges)
{
    Pg(QStringLiteral("INSERT INTO TPROMJ (ID_PRODU_PROMJ, IDS_PROMJ, KOEF_PROMJ) VALUES (%1, 'bal', 10)").arg(produkt));
    const QString idHlavicky = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    const QString id = Polozka(QStringLiteral("ID_OBJED_DOKOV"), idHlavicky);
    Pg(QStringLiteral("UPDATE TDOKOV SET MER_JED_DOKOV = 'BAL', MNOZ_DL_DOKOV = 20 WHERE ID_DOKOV = %1").arg(id));
    radek = Radek(id);
    EXPECT_EQ(QStringList({Sloupec("MER_JED_PRODU"), Sloupec("MER_JED_ZAKL_DOKOV"), Sloupec("MER_JED_ALTER_DOKOV"),
                           Sloupec("MNOZ_DL_ALT_DOKOV"), Sloupec("POC_ALT_MJ_DOKOV")}),
              QStringList({QStringLiteral("ks"), QStringLiteral("ks"), QStringLiteral("bal"), QStringLiteral("2"),
                           QStringLiteral("1")}));
    // The name typed before each answer is "Položka" and the case's number.
    const struct {
        TModalResult Odpoved;
        TDataSetState Stav;
        const char* Ulozeno;
    } pripady[] = {
        {mrCancel, TDataSetState::dsEdit, "Šroub"},
        {mrNo, TDataSetState::dsBrowse, "Šroub"},
        {mrYes, TDataSetState::dsBrowse, "Položka 3"},
    };
    int n = 0;
    for (const auto& p : pripady) {
        SCOPED_TRACE(int(p.Odpoved));
        if (radek->State() == TDataSetState::dsBrowse)
            radek->Edit();
        radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Položka %1").arg(++n));
        interaction->AnswerMessage(p.Odpoved);
        try {
            radek->UlozNeboZrus();
        } catch (const EAbort&) {
        }
        EXPECT_EQ(radek->State(), p.Stav);
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT NAZEV_DOKOV FROM TDOKOV WHERE ID_DOKOV = %1").arg(id)),
                  QString::fromUtf8(p.Ulozeno));
    }
}

TEST_F(TKWQueryRadekDokovTest, RecommendationTellsWhetherTheStockCoversTheItem)
{
    const QString skladovy = NovyProdukt(QStringLiteral("Matice"), QStringLiteral("OBPDSK"));
    const QString sklad = Hodnota("SELECT CREATE_OBJCT('OBSLDKSK', 'Sklad')");
    const QString karta = Hodnota("SELECT nextval('seq_id_objct')");
    Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                      "VALUES (%1, 178, %2, %3, 'OBPDSK', 'OBSLDKSK');"
                      "INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL) VALUES (%1, 5)")
           .arg(karta, skladovy, sklad));
    const QString idHlavicky = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    const struct {
        double Mnozstvi;
        const char* Text;
    } pripady[] = {{2, "Dodat ze skladu"}, {8, "Objednat"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text);
        const QString id = Polozka(QStringLiteral("ID_OBJED_DOKOV"), idHlavicky);
        Pg(QStringLiteral("UPDATE TDOKOV SET ID_PRODU_DOKOV = %1, MNOZ_DL_DOKOV = %2 WHERE ID_DOKOV = %3")
               .arg(skladovy, QString::number(p.Mnozstvi), id));
        radek = Radek(id);
        EXPECT_TRUE(radek->JeSkladovyProdukt());
        EXPECT_EQ(radek->DejDoporuceni(), QString::fromUtf8(p.Text));
    }
    radek->Close();
    EXPECT_EQ(radek->DejDoporuceni(), QStringLiteral("???"));
}

TEST_F(TKWQueryRadekDokovTest, NewItemTakesTheAccountingFolderOfItsSellerElseItsRealiser)
{
    OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    const QString realizator = Hodnota("SELECT CREATE_OBJCT('OBSUOS', 'Realizátor')");
    const QString prodejce = Hodnota("SELECT CREATE_OBJCT('OBSUOS', 'Prodejce')");
    QString slozky[2];
    const QString osoby[2] = {realizator, prodejce};
    for (int i = 0; i < 2; ++i) {
        slozky[i] = Hodnota(QStringLiteral("SELECT CREATE_OBJCT('OBSLPS', 'Středisko %1')").arg(i));
        Pg(QStringLiteral("UPDATE TSLOZK SET UCTOVAT_SLOZK = true WHERE ID_SLOZK = %1;"
                          "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                          "TRIDA_B_VAZBY) VALUES (nextval('seq_id_objct'), 102, %2, %1, 'OBSUOS', 'OBSLPS')")
               .arg(slozky[i], osoby[i]));
    }
    const struct {
        const char* Rezim;
        QString Prodejce;
        QString Slozka;
    } pripady[] = {
        {"X", prodejce, QString()},
        {"A", prodejce, slozky[1]},
        {"A", QString(), slozky[0]},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Rezim) + p.Prodejce.toStdString());
        Pg(QStringLiteral("CALL GLINF_SetString('OBDO', 'UCT_SLOZK_REZIM', '%1')").arg(QLatin1String(p.Rezim)));
        radek = Radek();
        radek->IdDfltRealizatora = realizator;
        radek->IdDfltProdejce = p.Prodejce;
        radek->Insert();
        EXPECT_EQ(Sloupec("ID_SLOZK_DOKOV"), p.Slozka);
        radek->Cancel();
    }
}

} // namespace
