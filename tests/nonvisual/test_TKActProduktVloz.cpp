/*
 * Runs the two actions that put a chosen product into a document: TKActProduktVlozDokov into an
 * item row, TKActProduktVloz into a row of the document's contents. The fixture joins real queries
 * over a test database by data sources: the list gives the product, the header gives the document,
 * the row receives the product. Messages, exceptions and calls of the editor page are recorded
 * instead of shown, so the tests can check what the user would be asked and in which order the
 * events came. The inserted row is left unposted, so a test has to cancel or post it itself.
 */
#include "nonvisual/queries/TKActProduktVloz.h"

#include "common/QtPrint.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "nonvisual/queries/TKWQueryRadekDokov.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "nonvisual/support/KWQueryTridaFixture.h"
#include "nonvisual/support/PolozkyFixture.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

namespace {

// The editor page the tests hand to the actions: counts how often it came forward.
class TStrankaProTest : public IKStrankaEditoru {
public:
    void Aktivuj() override { ++Aktivovana; }
    int Aktivovana = 0;
};

// A product list (the products as class queries) and the action under
// test bound to it and to a row; the main window records what the central
// handler shows.
class TKActProduktVlozTest : public PolozkyFixture {
protected:
    // The base set-up comes first, as the session and the context used here are its work. The
    // product query is bound but not opened; VyberProdukt does that once a test knows which
    // product it wants.
    void SetUp() override
    {
        PolozkyFixture::SetUp();
        okno.TextInterni = nullptr;
        context.Context().SetMainWindow(&okno);
        produkty = std::make_unique<TKWQueryProdukt>();
        produkty->SetConnection(session.get());
        produkty->SetKodTridy(TKWQueryProdukt::KodObsluhovaneTridy());
        zdrojProduktu.SetDataSet(produkty.get());
    }

    // Takes things down against the direction of use: the data sources let go of their queries,
    // then the rows go before the header they read from, and the session is left to the base class
    // at the end.
    void TearDown() override
    {
        zdrojRadku.SetDataSet(nullptr);
        zdrojHlavicky.SetDataSet(nullptr);
        zdrojProduktu.SetDataSet(nullptr);
        polozka.reset();
        radek.reset();
        hlavicka.reset();
        produkty.reset();
        // The window is a member of this fixture, so the context must not keep a pointer to it
        // after the test.
        context.Context().SetMainWindow(nullptr);
        ProduktFixture::TearDown();
    }

    // Closes first, so the method can be called repeatedly on the same query; the new id counts
    // from the Open that follows.
    void VyberProdukt(const QString& id)
    {
        produkty->Close();
        produkty->SetIdObjektu(id);
        produkty->Open();
    }

    // The header's class query open on the object, and an item row of it.
    void OtevriPolozku(const QString& kod, const QString& idHlavicky)
    {
        // Each call builds a new header and row, replacing those of the call before. The header is
        // opened and bound before the row query opens, because the row query learns through
        // zdrojHlavicky which document it belongs to.
        hlavicka = std::make_unique<TKWQueryTrida>();
        hlavicka->SetConnection(session.get());
        hlavicka->SetKodTridy(kod);
        hlavicka->SetIdObjektu(idHlavicky);
        hlavicka->Open();
        zdrojHlavicky.SetDataSet(hlavicka.get());
        polozka = std::make_unique<TKWQueryRadekDokov>();
        polozka->SetConnection(session.get());
        polozka->SetDsMasterObj(&zdrojHlavicky);
        polozka->Open();
        zdrojRadku.SetDataSet(polozka.get());
    }

    // Null is turned into an empty text, so an item without a product can be told from one that
    // holds an id.
    QString ProduktPolozky() const
    {
        const TField* pole = polozka->FieldByName(QStringLiteral("ID_PRODU_DOKOV"));
        return pole->IsNull() ? QString() : pole->AsString();
    }

    // Collects the exceptions that reach the central handler; a test reads them from Vyjimky.
    test::TRecordingMainWindow okno{DejTextVyjimky};
    std::unique_ptr<TKWQueryProdukt> produkty;
    TDataSource zdrojProduktu;
    TDataSource zdrojHlavicky;
    TDataSource zdrojRadku;
    std::unique_ptr<TKWQueryTrida> hlavicka;
    std::unique_ptr<TKWQueryRadekDokov> polozka;
    std::unique_ptr<TKWQueryRadekObsahu> radek;
    TStrankaProTest stranka;
};

// Needs no database, as the text of the question is compared as it is. The states from N to P
// count as open, so N, O and P match and V does not; the cases of the next test rely on exactly
// these letters.
TEST(TKActProduktVlozDokovSql, OpenOrderQuestionBindsProductAndCustomer)
{
    EXPECT_EQ(TKActProduktVlozDokov::SqlOtevrenaObjednavka(),
              QStringLiteral("SET :Result = Exists(SELECT USER ID_DOKOV from TDOKOV index IDX_ID_PRODU_STAV_OBJED_DOKOV, "
                             "TOBJCT where ID_PRODU_DOKOV = :<IdProdu and STAV_OBJED_DOKOV >= \"N\" and "
                             "STAV_OBJED_DOKOV <= \"P\" and ID_OBJCT = ID_OBJED_DOKOV and "
                             "ID_ACTOR_OBJCT = :<IdZakaznika )"));
}

// The customer's order holds the paper in an item of the state the case
// gives; the paper goes into an item of a header of the case's class.
TEST_F(TKActProduktVlozTest, IssuedDeliveryNoteAsksBeforeAProductOfAnOpenOrderOfItsCustomer)
{
    const QString objednavka = NovaHlava(QStringLiteral("OBDMSMBZ"), QStringLiteral("Objednávka"));
    const QString polozkaObjednavky =
        NovaPolozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka, papir, QStringLiteral("papír"), 1, 10, 115);
    const QString prijaty = NovaHlava(QStringLiteral("OBDODLPR"), QStringLiteral("DL přijatý"));
    const QString bezAktera = NovaHlava(QStringLiteral("OBDODLVY"), QStringLiteral("DL bez aktéra"));
    // The order and the received note get the same customer. The received note would thus meet the
    // condition on the customer, and its class is what keeps the question away; the note created
    // without an actor stays without one.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1 WHERE ID_OBJCT IN (%2, %3)").arg(zakaznik, objednavka, prijaty));
    const QString otazka = QStringLiteral("Q|%1|2|Stejný produkt figuruje u stejného zákazníka v objednávce a není ještě "
                                          "vykrytý.\r\nChcete jej opravdu dávat do tohoto DL bez vztahu k objednávce?")
                               .arg(papir);
    // One row of the table is one attempt to insert. Odpoved is what the recorded dialog answers:
    // 6 is yes, 7 no and 2 cancel. Where no question is expected the answer is still 7, so a
    // question asked by mistake would also block the insertion and show twice.
    const struct {
        const char* Nazev;
        const char* Kod;
        QString Hlavicka;
        // The value written by one case stays for the next ones, so -1 means "never set" only in
        // the first row.
        int Preference; // -1 left as it is, 0 off, 1 on
        char StavObjednavky;
        qint16 Odpoved;
        bool Otazka;
        bool Vlozeno;
    } pripady[] = {
        // First, while the user has never set the preference.
        {"preference chybí", "OBDODLVY", dodaciList, -1, 'N', 7, false, true},
        {"vydaný DL, otevřená objednávka, ano", "OBDODLVY", dodaciList, 1, 'N', 6, true, true},
        {"vydaný DL, částečně vykrytá objednávka, ne", "OBDODLVY", dodaciList, 1, 'P', 7, true, false},
        {"vydaný DL, zrušeno dotazem", "OBDODLVY", dodaciList, 1, 'O', 2, true, false},
        {"vydaný DL, vykrytá objednávka", "OBDODLVY", dodaciList, 1, 'V', 7, false, true},
        {"vydaný DL bez aktéra", "OBDODLVY", bezAktera, 1, 'N', 7, false, true},
        {"preference vypnutá", "OBDODLVY", dodaciList, 0, 'N', 7, false, true},
        {"přijatý DL", "OBDODLPR", prijaty, 1, 'N', 7, false, true},
        {"objednávka", "OBDMSMBZ", objednavka, 1, 'N', 7, false, true},
    };
    VyberProdukt(papir);
    // One action serves all the cases. It holds on to the data sources, and OtevriPolozku changes
    // the query behind zdrojRadku, so nothing has to be bound again in the loop.
    TKActProduktVlozDokov akce;
    akce.SetDataSourceProdukt(&zdrojProduktu);
    akce.SetDataSourceRadek(&zdrojRadku);
    akce.SetTabSheetEdit(&stranka);
    QStringList udalosti;
    akce.OnPredAkci = [&](TObject* odesilatel) {
        EXPECT_EQ(odesilatel, &akce);
        udalosti << QStringLiteral("před");
    };
    // Notes the product of the item at the moment of the event, which shows that the row was
    // already filled when the action reported its end.
    akce.OnPoAkci = [&](TObject*) { udalosti << QStringLiteral("po:") + ProduktPolozky(); };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // Changes the order's item straight in the database, before the item row is opened and the
        // action asks about it.
        Pg(QStringLiteral("UPDATE TDOKOV SET STAV_OBJED_DOKOV = '%1' WHERE ID_DOKOV = %2")
               .arg(QChar::fromLatin1(p.StavObjednavky))
               .arg(polozkaObjednavky));
        if (p.Preference >= 0)
            uzivatel->Preference()->WriteBool(QStringLiteral("PROB"), QStringLiteral("CTR_INS_DL_VS_OZA"), p.Preference);
        OtevriPolozku(QString::fromLatin1(p.Kod), p.Hlavicka);
        // Recorders outlive a case, so they are emptied here; otherwise a question from the case
        // before would be counted again.
        zpravy->Zpravy.clear();
        zpravy->Odpovedi = {p.Odpoved};
        udalosti.clear();
        stranka.Aktivovana = 0;

        EXPECT_EQ(akce.Execute(), p.Vlozeno) << okno.Vyjimky.join(u'|').toStdString();
        EXPECT_EQ(zpravy->Zaznamy(), p.Otazka ? QStringList(otazka) : QStringList());
        if (p.Vlozeno) {
            // Still in insert state: the action fills the record and leaves posting to the user.
            EXPECT_EQ(polozka->State(), TDataSetState::dsInsert);
            EXPECT_EQ(ProduktPolozky(), papir);
            // The item's own handler filled the rest from the product.
            EXPECT_EQ(polozka->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString(), QStringLiteral("Papír A4"));
            EXPECT_EQ(udalosti, QStringList({QStringLiteral("před"), QStringLiteral("po:") + papir}));
            EXPECT_EQ(stranka.Aktivovana, 1);
            // Drops the row, so the cases leave no items behind them in the delivery note.
            polozka->Cancel();
        } else {
            EXPECT_EQ(polozka->State(), TDataSetState::dsBrowse);
            // Not even the event before the action came, so the question is settled before the
            // action announces itself.
            EXPECT_TRUE(udalosti.isEmpty());
            EXPECT_EQ(stranka.Aktivovana, 0);
        }
    }
    // The list of exceptions is not cleared in the loop, so this one check covers all the cases.
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join(u'|').toStdString();
}

// With the row already in edit state the action must not insert another one; it changes the
// product of the record being edited.
TEST_F(TKActProduktVlozTest, ItemBeingEditedGetsTheProductInItsOwnRecord)
{
    // The item starts with a different product, so finding papir in it later proves the
    // replacement.
    const QString id = NovaPolozka(QStringLiteral("ID_DOLIS_DOKOV"), dodaciList, servis, QStringLiteral("servis"), 1, 1, 1);
    OtevriPolozku(QStringLiteral("OBDODLVY"), dodaciList);
    polozka->SetIdRadku(id);
    // Makes sure the query stands on the wanted item before it is edited.
    ASSERT_EQ(polozka->IdRadku(), id);
    polozka->Edit();
    VyberProdukt(papir);
    TKActProduktVlozDokov akce;
    akce.SetDataSourceProdukt(&zdrojProduktu);
    akce.SetDataSourceRadek(&zdrojRadku);
    EXPECT_TRUE(akce.Execute());
    EXPECT_EQ(polozka->State(), TDataSetState::dsEdit);
    EXPECT_EQ(ProduktPolozky(), papir);
    polozka->PostWithoutAsking();
    // Count and product in one text: "1|" and the id of papir mean there is still a single item
    // and that it now holds the new product.
    EXPECT_EQ(Hodnota("SELECT count(*) || '|' || max(ID_PRODU_DOKOV) FROM TDOKOV WHERE ID_DOLIS_DOKOV = $1", {dodaciList}),
              QStringLiteral("1|") + papir);
}

// An exception from the item's own handler must not skip the closing event. Whatever OnPredAkci
// prepared can thus be undone in OnPoAkci even after a failure.
TEST_F(TKActProduktVlozTest, FailureWhileFillingTheItemStillEndsTheActionEventFirst)
{
    OtevriPolozku(QStringLiteral("OBDODLVY"), dodaciList);
    VyberProdukt(papir);
    // The item's product handler fails.
    polozka->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->OnChange = [](TField*) {
        // Takes the place of the handler that fills the item from the product, so the failure
        // comes after the insert, in the middle of filling.
        throw ExceptLumravia(QStringLiteral("Produkt nelze načíst"));
    };
    TKActProduktVlozDokov akce;
    akce.SetDataSourceProdukt(&zdrojProduktu);
    akce.SetDataSourceRadek(&zdrojRadku);
    QStringList poradi;
    // Writes down how many exceptions had been shown when the event came. Zero, with one shown in
    // the end, proves that the event ran first.
    akce.OnPoAkci = [&](TObject*) { poradi << QStringLiteral("po, hlášeno %1").arg(okno.Vyjimky.size()); };
    // The exception does not leave Execute; the caller learns of the failure from the result and
    // the user from the main window.
    EXPECT_FALSE(akce.Execute());
    EXPECT_EQ(poradi, QStringList(QStringLiteral("po, hlášeno 0")));
    ASSERT_EQ(okno.Vyjimky.size(), 1);
    EXPECT_TRUE(okno.Vyjimky.first().contains(QStringLiteral("Produkt nelze načíst"))) << okno.Vyjimky.first().toStdString();
    // The record inserted stays for the editor to post or cancel.
    EXPECT_EQ(polozka->State(), TDataSetState::dsInsert);
}

// In each of the three cases one condition is missing and the others are met, so the refusal has a
// single cause. The action must then return false without an event, a message or a change of the
// row's state.
TEST_F(TKActProduktVlozTest, DisabledActionOrMissingSourcesInsertNothing)
{
    OtevriPolozku(QStringLiteral("OBDODLVY"), dodaciList);
    VyberProdukt(papir);
    TKActProduktVlozDokov akce;
    int predAkci = 0;
    akce.OnPredAkci = [&](TObject*) { ++predAkci; };
    const struct {
        const char* Nazev;
        TDataSource* Produkt;
        TDataSource* Radek;
        bool Povolena;
    } pripady[] = {
        {"zakázaná", &zdrojProduktu, &zdrojRadku, false},
        {"bez produktu", nullptr, &zdrojRadku, true},
        {"bez řádku", &zdrojProduktu, nullptr, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        akce.SetDataSourceProdukt(p.Produkt);
        akce.SetDataSourceRadek(p.Radek);
        // The action is disabled nowhere else in the test, so the first case also shows that
        // Execute runs OnUpdate before it decides. The later cases enable it again the same way.
        akce.OnUpdate = [&](TObject*) { akce.SetEnabled(p.Povolena); };
        EXPECT_FALSE(akce.Execute());
        EXPECT_EQ(predAkci, 0);
        EXPECT_EQ(polozka->State(), TDataSetState::dsBrowse);
    }
    EXPECT_TRUE(zpravy->Zaznamy().isEmpty());
}

// Both actions refuse a product that is not generally available, before
// anything happens to the row.
TEST_F(TKActProduktVlozTest, ProductNotGenerallyAvailableIsRefusedByBothActions)
{
    // Has to precede VyberProdukt, which reads the product into the list; the query would
    // otherwise still hold the old value.
    Pg(QStringLiteral("UPDATE TPRODU SET ENABLED_PRODU = false WHERE ID_PRODU = %1").arg(papir));
    VyberProdukt(papir);
    const QString zprava = QStringLiteral("I|%1|0|Produkt nelze vložit, produkt není běžně dostupný").arg(papir);

    OtevriPolozku(QStringLiteral("OBDODLVY"), dodaciList);
    TKActProduktVlozDokov naPolozku;
    naPolozku.SetDataSourceProdukt(&zdrojProduktu);
    naPolozku.SetDataSourceRadek(&zdrojRadku);
    int udalosti = 0;
    // One counter for both events, as neither of them may come.
    naPolozku.OnPredAkci = naPolozku.OnPoAkci = [&](TObject*) { ++udalosti; };
    EXPECT_FALSE(naPolozku.Execute());
    EXPECT_EQ(udalosti, 0);
    EXPECT_EQ(polozka->State(), TDataSetState::dsBrowse);

    // The same data source now leads to a contents row that has not been opened. That it is still
    // inactive after Execute shows that the action refused before touching it.
    radek = std::make_unique<TKWQueryRadekObsahu>();
    zdrojRadku.SetDataSet(radek.get());
    TKActProduktVloz naRadek;
    naRadek.SetDataSourceProdukt(&zdrojProduktu);
    naRadek.SetDataSourceRadek(&zdrojRadku);
    radek->SetConnection(session.get());
    EXPECT_FALSE(naRadek.Execute());
    EXPECT_FALSE(radek->Active());
    // One message from each action, with the same text and the same product.
    EXPECT_EQ(zpravy->Zaznamy(), QStringList({zprava, zprava}));
}

// An issued invoice with prices without VAT, the document's row query
// bound to its header: the product goes into a new row, filled from it.
TEST_F(TKActProduktVlozTest, DocumentRowIsFilledFromTheProduct)
{
    const QString faktura = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura 1')");
    // The statement adds the TPARDO record only if creating the object has not made one, so it
    // works in both situations and does not run into a duplicate key.
    Pg(QStringLiteral("UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, MENA_DOKLA = 'CZK', CDPH_DOKLA = 'B', "
                      "SAZ_DPH_ZAKL_DOKLA = 21, SAZ_DPH_SNIZ_DOKLA = 12, IDI_DPHOB_DOKLA = 202601 WHERE ID_DOKLA = %1;"
                      "INSERT INTO TPARDO (ID_PARDO) SELECT %1 WHERE NOT EXISTS (SELECT 1 FROM TPARDO WHERE ID_PARDO = %1)")
           .arg(faktura));
    // Gives the product a price to be found when the row is filled.
    Cena(zakladniCenik, papir, QStringLiteral("100"));
    // Local to the test, unlike the header OtevriPolozku makes, so it ends before TearDown and has
    // to be detached from the fixture's source by the test itself.
    auto doklad = std::make_unique<TKWQueryTridaDokla>();
    doklad->SetConnection(session.get());
    doklad->SetKodTridy(QStringLiteral("OBDODDPR"));
    // The header's own tables read directly, so that its record can be locked.
    doklad->SetCommandText(QStringLiteral("SELECT USER * from TOBJCT, TDOKLA, TDADOK, TPRODE where ID_OBJCT = :PAR_ID and "
                                          "ID_DOKLA = :PAR_ID and ID_DADOK = :PAR_ID and ID_PRODE = :PAR_ID"));
    doklad->SetIdObjektu(faktura);
    doklad->Open();
    zdrojHlavicky.SetDataSet(doklad.get());
    radek = std::make_unique<TKWQueryRadekObsahu>();
    radek->SetConnection(session.get());
    radek->SetDsDoklad(&zdrojHlavicky);
    radek->SetKodTridy(QStringLiteral("OBDO"));
    radek->Open();
    zdrojRadku.SetDataSet(radek.get());
    int panel = 0;
    // Counts the requests to redraw the panel, to be compared with the number of insertions at the
    // end.
    radek->OnRefreshPanel = [&](TDataSet*) { ++panel; };

    // A list of plain class queries over products serves too.
    auto seznam = std::make_unique<TKWQueryTrida>();
    seznam->SetConnection(session.get());
    seznam->SetKodTridy(QStringLiteral("OBPD"));
    seznam->SetIdObjektu(papir);
    seznam->Open();
    TDataSource zdrojSeznamu;
    zdrojSeznamu.SetDataSet(seznam.get());
    TKActProduktVloz akce;
    akce.SetDataSourceRadek(&zdrojRadku);
    akce.SetTabSheetEdit(&stranka);
    // The same insertion with two kinds of list: first the product query of the fixture, then a
    // plain class query. Both must lead to the same row.
    for (TDataSource* zdroj : {&zdrojProduktu, &zdrojSeznamu}) {
        SCOPED_TRACE(zdroj == &zdrojSeznamu ? "třída" : "produkty");
        VyberProdukt(papir);
        akce.SetDataSourceProdukt(zdroj);
        EXPECT_TRUE(akce.Execute()) << okno.Vyjimky.join(u'|').toStdString();
        EXPECT_EQ(radek->State(), TDataSetState::dsInsert);
        EXPECT_EQ(radek->GetIdProdu(), papir);
        EXPECT_EQ(radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString(), QStringLiteral("Papír A4"));
        // The new row starts with a quantity of one.
        EXPECT_EQ(radek->Ceny().Mnozstvi, Currency(1));
        // Returns the row query to browsing, so the second pass starts from the same state and
        // inserts a row of its own.
        radek->Cancel();
    }
    // Two passes, one refresh of the panel and one activation of the editor page in each.
    EXPECT_EQ(panel, 2);
    EXPECT_EQ(stranka.Aktivovana, 2);
    // The list and the header are about to end with the test, so the sources let go of them, and
    // the row query bound to the header is destroyed while the header still exists.
    zdrojSeznamu.SetDataSet(nullptr);
    zdrojHlavicky.SetDataSet(nullptr);
    zdrojRadku.SetDataSet(nullptr);
    radek.reset();
}

} // namespace
