#include "nonvisual/queries/TKWQueryRadekDokov.h"

#include "common/QtPrint.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/support/ProduktFixture.h"
#include "nonvisual/support/TRecordingDialog.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

namespace {

// The main window of the item-row tests: records the exceptions the
// central handler shows.
class TRadekDokovOkno : public TMainWindowLink {
public:
    void CMWievExcept(const std::exception& e) override { Vyjimky << DejTextVyjimky(e); }
    void CMWievInternalError(TObject*) override {}
    void CMOnNewRecObjct(TComponent*) override {}
    void CMRefrBoxAdresa(TComponent*) override {}
    QStringList Vyjimky;
};

// The master branch with a product "Šroub" (unit ks) priced 100 in the
// basic selling price list, and a header of the kind the test asks for,
// open in a class query that a data source hands to the item rows.
class TKWQueryRadekDokovTest : public ProduktFixture {
protected:
    void SetUp() override
    {
        ProduktFixture::SetUp();
        context.Context().SetMainWindow(&okno);
        zpravy = new TRecordingDialog();
        uzivatel->SetDialog(zpravy);
        produkt = NovyProdukt(QStringLiteral("Šroub"));
        Cena(zakladniCenik, produkt, QStringLiteral("100"));
        zdroj = std::make_unique<TDataSource>();
    }

    void TearDown() override
    {
        radek.reset();
        zdroj.reset();
        hlavicka.reset();
        context.Context().SetMainWindow(nullptr);
        ProduktFixture::TearDown();
    }

    // A new object of the class, its header query open on it.
    QString OtevriHlavicku(const QString& kod)
    {
        const QString id = Hodnota(QStringLiteral("SELECT CREATE_OBJCT('%1', 'Hlavička')").arg(kod));
        hlavicka = std::make_unique<TKWQueryTrida>();
        hlavicka->SetConnection(session.get());
        hlavicka->SetKodTridy(kod);
        hlavicka->SetIdObjektu(id);
        hlavicka->Open();
        EXPECT_FALSE(hlavicka->IsEmpty()) << kod.toStdString();
        zdroj->SetDataSet(hlavicka.get());
        return id;
    }

    std::unique_ptr<TKWQueryRadekDokov> Radek(const QString& id = QString())
    {
        auto r = NeotevrenyRadek(id);
        r->Open();
        return r;
    }

    std::unique_ptr<TKWQueryRadekDokov> NeotevrenyRadek(const QString& id = QString())
    {
        auto r = std::make_unique<TKWQueryRadekDokov>();
        r->SetConnection(session.get());
        r->SetDsMasterObj(zdroj.get());
        r->SetIdRadku(id);
        return r;
    }

    // An item written directly under the header column; its ID.
    QString Polozka(const QString& sloupec, const QString& idHlavicky, const QString& dalsi = QString())
    {
        return Hodnota(QStringLiteral("INSERT INTO TDOKOV (%1, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, MNOZ_DL_DOKOV, "
                                      "CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) VALUES (%2, %3, 'Šroub', "
                                      "'ks', 2, 100, 'CZK', 'PR') RETURNING ID_DOKOV")
                           .arg(sloupec, idHlavicky, produkt)
                       + dalsi);
    }

    QString Sloupec(const char* jmeno) const
    {
        const TField* pole = radek->FindField(QLatin1String(jmeno));
        return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
    }

    TRadekDokovOkno okno;
    TRecordingDialog* zpravy = nullptr;
    QString produkt;
    std::unique_ptr<TDataSource> zdroj;
    std::unique_ptr<TKWQueryTrida> hlavicka;
    std::unique_ptr<TKWQueryRadekDokov> radek;
};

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
        ASSERT_TRUE(radek->Active()) << zpravy->Chyby.join(u'|').toStdString();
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
        zpravy->Chyby.clear();
        radek = NeotevrenyRadek();
        EXPECT_THROW(radek->Open(), EAbort);
        EXPECT_FALSE(radek->Active());
        EXPECT_EQ(zpravy->Chyby, QStringList{p.Zprava});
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
        zpravy->Chyby.clear();
        EXPECT_THROW(radek->Edit(), EAbort);
        EXPECT_EQ(radek->State(), TDataSetState::dsBrowse);
        EXPECT_EQ(zpravy->Chyby, QStringList{p.Zprava});
        EXPECT_FALSE(radek->HlavickaZamcena());
    }
}

TEST_F(TKWQueryRadekDokovTest, ItemIsNotPostedWithoutADeliveryPurpose)
{
    OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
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
        radek->Cancel();
    }
}

} // namespace
