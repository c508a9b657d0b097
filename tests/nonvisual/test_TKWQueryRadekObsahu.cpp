#include "nonvisual/queries/TKWQueryRadekObsahu.h"

#include "common/QtPrint.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "nonvisual/support/ProduktFixture.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"

namespace {

// An issued invoice of January 2026 in the VAT agenda (21 % and 12 %),
// prices entered without VAT, its header open in the document query, and
// the row query bound to it.
class TKWQueryRadekObsahuTest : public ProduktFixture {
protected:
    void SetUp() override
    {
        ProduktFixture::SetUp();
        idDokladu = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura 1')");
        Pg(QStringLiteral("UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, MENA_DOKLA = 'CZK', CDPH_DOKLA = 'B', "
                          "SAZ_DPH_ZAKL_DOKLA = 21, SAZ_DPH_SNIZ_DOKLA = 12, IDI_DPHOB_DOKLA = 202601 "
                          "WHERE ID_DOKLA = %1;"
                          "INSERT INTO TPARDO (ID_PARDO) SELECT %1 WHERE NOT EXISTS (SELECT 1 FROM TPARDO WHERE ID_PARDO = %1)")
               .arg(idDokladu));
        hlavicka = std::make_unique<TKWQueryTridaDokla>();
        hlavicka->SetConnection(session.get());
        hlavicka->SetKodTridy(QStringLiteral("OBDODDPR"));
        // The class's own text reads the pairing row through a derived
        // table, whose cursor cannot lock its records yet; the header's
        // tables read directly can.
        hlavicka->SetCommandText(QStringLiteral(
            "SELECT USER * from TOBJCT, TDOKLA, TDADOK, TPRODE where ID_OBJCT = :PAR_ID and ID_DOKLA = :PAR_ID "
            "and ID_DADOK = :PAR_ID and ID_PRODE = :PAR_ID"));
        hlavicka->SetIdObjektu(idDokladu);
        hlavicka->Open();
        ASSERT_FALSE(hlavicka->IsEmpty());
        zdroj = std::make_unique<TDataSource>();
        zdroj->SetDataSet(hlavicka.get());
        radek = Radek();
    }

    void TearDown() override
    {
        radek.reset();
        zdroj.reset();
        hlavicka.reset();
        ProduktFixture::TearDown();
    }

    std::unique_ptr<TKWQueryRadekObsahu> Radek(const QString& id = QString())
    {
        auto r = std::make_unique<TKWQueryRadekObsahu>();
        r->SetConnection(session.get());
        r->SetDsDoklad(zdroj.get());
        r->SetKodTridy(QStringLiteral("OBDO"));
        r->SetIdRadku(id);
        r->Open();
        return r;
    }

    // A new row of 2 x 100 without VAT at 21 %, posted; its ID.
    QString NovyRadek(const QString& nazev = QStringLiteral("Konzultace"))
    {
        radek->Insert();
        radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(nazev);
        radek->NastavDruhDph(1);
        radek->SetMnozstvi(Currency(2));
        radek->SetCkJednBez(100);
        radek->PostWithoutAsking();
        return radek->IdRadku();
    }

    bool HlavickaZamcena() { return JeZaznamVSeznamuZamku(hlavicka.get()); }

    QString idDokladu;
    std::unique_ptr<TKWQueryTridaDokla> hlavicka;
    std::unique_ptr<TDataSource> zdroj;
    std::unique_ptr<TKWQueryRadekObsahu> radek;
};

TEST_F(TKWQueryRadekObsahuTest, NewRowIsWrittenWithItsAmountsUnderTheHeaderLock)
{
    radek->Insert();
    EXPECT_TRUE(radek->HlavickaZamcena());
    EXPECT_TRUE(HlavickaZamcena());
    radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Konzultace"));
    radek->NastavDruhDph(1);
    radek->SetMnozstvi(Currency(2));
    radek->SetCkJednBez(100);
    EXPECT_EQ(radek->Ceny().DphCelk, Currency(42));
    radek->PostWithoutAsking();
    EXPECT_FALSE(radek->HlavickaZamcena());
    EXPECT_FALSE(HlavickaZamcena());

    const QString id = radek->IdRadku();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', b.ID_DOKLA_DOKOB, b.MNOZ_DOKOB, b.CASTKA_ZAKL_DOKOB, b.CASTKA_DPH_DOKOB, "
                      "b.JEDN_ZAKL_DOKOB, b.JEDN_DPH_DOKOB, b.FLAGS_DOKOB, v.NAZEV_DOKOV, v.ID_DOKLA_DOKOV) "
                      "FROM TDOKOB b JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB WHERE b.ID_DOKOB = $1",
                      {id}),
              QStringLiteral("%1|2.0000|200.0000|42.0000|100.0000|21.0000|1|Konzultace|%1").arg(idDokladu));
    // Loaded again (its VAT kind from its VAT pre-contation), the row gives
    // the same prices back.
    Pg(QStringLiteral("INSERT INTO TDOKPU (ID_DOKPU, ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU) VALUES (77, %1, 'D', 1);"
                      "UPDATE TDOKOB SET ID_DOKPU_D_DOKOB = 77 WHERE ID_DOKOB = %2")
           .arg(idDokladu, id));
    auto znovu = Radek(id);
    EXPECT_EQ(znovu->DejDruhDph(), 1);
    EXPECT_EQ(znovu->Ceny().CnCelkVcet, Currency(242));
    EXPECT_EQ(znovu->Ceny().SlevaProc, Currency());
}

TEST_F(TKWQueryRadekObsahuTest, HeaderLockIsTakenOnceAndReleasedOnPostCancelAndDelete)
{
    NovyRadek();
    struct {
        const char* Nazev;
        std::function<void(TKWQueryRadekObsahu&)> Zacni;
        std::function<void(TKWQueryRadekObsahu&)> Skonci;
    } const pripady[] = {
        {"úprava a uložení", [](TKWQueryRadekObsahu& r) { r.Edit(); },
         [](TKWQueryRadekObsahu& r) { r.PostWithoutAsking(); }},
        {"úprava a zrušení", [](TKWQueryRadekObsahu& r) { r.Edit(); }, [](TKWQueryRadekObsahu& r) { r.Cancel(); }},
        {"nový a zrušení", [](TKWQueryRadekObsahu& r) { r.Insert(); }, [](TKWQueryRadekObsahu& r) { r.Cancel(); }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        p.Zacni(*radek);
        EXPECT_TRUE(radek->HlavickaZamcena());
        EXPECT_TRUE(HlavickaZamcena());
        p.Skonci(*radek);
        EXPECT_FALSE(radek->HlavickaZamcena());
        EXPECT_FALSE(HlavickaZamcena());
    }
    // A header that its own edit locked stays locked by it.
    hlavicka->Edit();
    ASSERT_TRUE(HlavickaZamcena());
    radek->Edit();
    EXPECT_FALSE(radek->HlavickaZamcena());
    radek->Cancel();
    EXPECT_TRUE(HlavickaZamcena());
    hlavicka->Cancel();
    // Deleting locks and releases, and sends the document to the server's lock.
    QStringList prikazy;
    session->OnTraceSQL = [&prikazy](const QString& text) { prikazy << text; };
    const QString id = radek->IdRadku();
    radek->Delete();
    EXPECT_FALSE(radek->HlavickaZamcena());
    EXPECT_FALSE(HlavickaZamcena());
    EXPECT_TRUE(prikazy.join(u'\n').contains(QStringLiteral("Lock_Doklad_Obsah_Ins_Del")));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOB WHERE ID_DOKOB = $1", {id}), QStringLiteral("0"));
}

TEST_F(TKWQueryRadekObsahuTest, RowJoinedToAnExistingItemMakesNoItemOfItsOwn)
{
    const QString prvni = NovyRadek();
    const QString polozka = Hodnota("SELECT ID_DOKOV_DOKOB FROM TDOKOB WHERE ID_DOKOB = $1", {prvni});
    const QString polozek = Hodnota("SELECT count(*) FROM TDOKOV");
    radek->IdPolozkyPredvolene = polozka;
    radek->Insert();
    radek->NastavDruhDph(1);
    radek->SetCkJednBez(10);
    radek->PostWithoutAsking();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOV"), polozek);
    EXPECT_EQ(Hodnota("SELECT ID_DOKOV_DOKOB FROM TDOKOB WHERE ID_DOKOB = $1", {radek->IdRadku()}), polozka);
    // The placeholder name never reaches the item that exists already.
    EXPECT_EQ(radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString(), QStringLiteral("Konzultace"));
    EXPECT_EQ(Hodnota("SELECT NAZEV_DOKOV FROM TDOKOV WHERE ID_DOKOV = $1", {polozka}), QStringLiteral("Konzultace"));
    EXPECT_TRUE(radek->IdPolozkyPredvolene.isEmpty());
}

TEST_F(TKWQueryRadekObsahuTest, ExternalCommentRowGoesOnlyWhenItHoldsNothingElse)
{
    const QString id = NovyRadek();
    const QString polozka = Hodnota("SELECT ID_DOKOV_DOKOB FROM TDOKOB WHERE ID_DOKOB = $1", {id});
    const QString komentar = QStringLiteral("SELECT coalesce(EXT_KOMENT_DOKOW, '<null>') FROM TDOKOW WHERE ID_DOKOW = $1");
    radek->Edit();
    radek->ExtKoment = QStringLiteral("Dodat do pátku");
    radek->PostWithoutAsking();
    EXPECT_EQ(Hodnota(komentar, {polozka}), QStringLiteral("Dodat do pátku"));
    auto znovu = Radek(id);
    EXPECT_EQ(znovu->ExtKoment, QStringLiteral("Dodat do pátku"));

    // With a seller the row stays and only the comment empties.
    Pg(QStringLiteral("UPDATE TDOKOW SET ID_PRODEJCE_DOKOW = 5 WHERE ID_DOKOW = %1").arg(polozka));
    radek->Edit();
    radek->ExtKoment.clear();
    radek->PostWithoutAsking();
    EXPECT_EQ(Hodnota(komentar, {polozka}), QStringLiteral("<null>"));
    // Without anything else the row goes.
    Pg(QStringLiteral("UPDATE TDOKOW SET ID_PRODEJCE_DOKOW = NULL WHERE ID_DOKOW = %1").arg(polozka));
    radek->Edit();
    radek->PostWithoutAsking();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOW WHERE ID_DOKOW = $1", {polozka}), QStringLiteral("0"));
}

TEST_F(TKWQueryRadekObsahuTest, PricesChangeOnlyWhileEditingAndEqualValuesWriteNothing)
{
    NovyRadek();
    radek->SetCkJednBez(150);
    EXPECT_EQ(dialog->Zpravy, QStringList{QStringLiteral("Řádek nelze editovat, přitom by to bylo potřeba")});
    EXPECT_EQ(radek->Ceny().CnCelkBez, Currency(200));
    radek->Edit();
    radek->SetCkJednBez(100);
    EXPECT_FALSE(radek->Modified());
    radek->SetSlevaProc(Currency(10));
    EXPECT_TRUE(radek->Modified());
    EXPECT_EQ(radek->FieldByName(QStringLiteral("CASTKA_ZAKL_DOKOB"))->AsCurrency(), Currency(180));
    EXPECT_EQ(radek->FieldByName(QStringLiteral("CASTKA_DPH_DOKOB"))->AsCurrency(),
              Currency::FromString(QStringLiteral("37,8")));
    // Automatic VAT off: an entered VAT stays.
    radek->SetDphAutoCalc(false);
    radek->SetDphCelk(Currency(30));
    EXPECT_EQ(radek->FieldByName(QStringLiteral("JEDN_DPH_DOKOB"))->AsCurrency(), Currency(15));
    radek->PostWithoutAsking();
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', CASTKA_DPH_DOKOB, FLAGS_DOKOB) FROM TDOKOB WHERE ID_DOKOB = $1",
                      {radek->IdRadku()}),
              QStringLiteral("30.0000|0"));
}

TEST_F(TKWQueryRadekObsahuTest, LeavingPairingClearsThePairedDocument)
{
    radek->Insert();
    radek->NastavDruhDph(1);
    radek->FieldByName(QStringLiteral("ID_PARDO_DOKOB"))->SetAsString(idDokladu);
    radek->SetTypPolozky(QLatin1Char('Z'));
    radek->PostWithoutAsking();
    EXPECT_EQ(Hodnota("SELECT ID_PARDO_DOKOB IS NULL FROM TDOKOB WHERE ID_DOKOB = $1", {radek->IdRadku()}),
              QStringLiteral("t"));
    EXPECT_EQ(radek->GetTypPolozky(), QLatin1Char('Z'));
    EXPECT_FALSE(radek->JeAutoDph());
}

TEST_F(TKWQueryRadekObsahuTest, HeaderMustBeADocumentQuery)
{
    auto bezHlavicky = std::make_unique<TKWQueryRadekObsahu>();
    try {
        bezHlavicky->RefrHlava(true);
        FAIL();
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.ExCode(), QStringLiteral("20"));
    }
    TKWQueryProdukt jinyDataset;
    jinyDataset.SetName(QStringLiteral("QueProdukt"));
    TDataSource jinyZdroj;
    jinyZdroj.SetDataSet(&jinyDataset);
    try {
        bezHlavicky->SetDsDoklad(&jinyZdroj);
        FAIL();
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.ExCode(), QStringLiteral("12"));
        EXPECT_EQ(e.IdObjct(), QStringLiteral("QueProdukt (TKWQueryProdukt)"));
    }
}

TEST_F(TKWQueryRadekObsahuTest, UnsavedRowAsksTheUserThroughTheInteraction)
{
    NovyRadek();
    radek->Edit();
    radek->ExtKoment = QStringLiteral("x");
    radek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Jiný název"));
    interaction->AnswerMessage(mrNo);
    radek->UlozNeboZrus();
    EXPECT_EQ(radek->State(), TDataSetState::dsBrowse);
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_TRUE(interaction->Requests().back().Text.startsWith(QStringLiteral("Nejsou uložená data. Uložit?")));
    EXPECT_EQ(Hodnota("SELECT NAZEV_DOKOV FROM TDOKOV v JOIN TDOKOB b ON b.ID_DOKOV_DOKOB = v.ID_DOKOV "
                      "WHERE b.ID_DOKOB = $1",
                      {radek->IdRadku()}),
              QStringLiteral("Konzultace"));
    EXPECT_FALSE(radek->HlavickaZamcena());
}

} // namespace
