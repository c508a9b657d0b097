// The product offer over the demonstration branch: which patterns start a
// search, the stock filter modes' statements on the server, a product's
// available stock, the currencies as means of payment never offered, and
// the quantity asked before a product is chosen.
#include "app/accounting/FramNabidkaProduktu.h"
#include "app/accounting/model/KNabidkaProduktu.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "platform/data/TField.h"
#include "platform/data/DataSetModel.h"
#include "visual/dialogs/TFormDialogVyberTridu.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/KNabidkaKategorii.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKTreeNode.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

TEST(KNabidkaProduktu, APatternStartsASearchByItsLengthAndTheKeysHeld)
{
    struct {
        const char* Vzorek;
        bool Ctrl;
        bool Shift;
        bool Slozka;
        bool Prijat;
    } const pripady[] = {
        {"", false, false, true, true},     // clears the search
        {"a", false, false, true, true},
        {"a", true, false, true, false},    // Ctrl: two characters at least
        {"ab", true, false, true, true},
        {"a", false, false, false, false},  // no folder: two characters
        {"*", false, false, true, false},   // a star and at least one more
        {"*1", false, false, true, true},
        {"", false, true, true, false},     // Shift: one character
        {"x", false, true, true, true},
        {"  b  ", true, false, true, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string("'") + p.Vzorek + "'");
        EXPECT_EQ(TKNabidkaProduktu::VzorekPrijat(QLatin1String(p.Vzorek), p.Ctrl, p.Shift, p.Slozka), p.Prijat);
    }
    EXPECT_EQ(TKNabidkaProduktu::UpravenyVzorek(QStringLiteral(" 12 "), true), QStringLiteral("*12"));
    EXPECT_EQ(TKNabidkaProduktu::UpravenyVzorek(QStringLiteral("*12"), true), QStringLiteral("*12"));
    const TKHledaniVzorku kod = TKNabidkaProduktu::HledaniVzorku(QStringLiteral("*AB\"C"));
    EXPECT_EQ(kod.Vyraz, QStringLiteral("KOD_PRODU .= \"AB\"\"C\""));
    EXPECT_EQ(kod.Popis, QStringLiteral("Kód produktu začíná \"AB\"C\""));
    EXPECT_TRUE(kod.Slova.isEmpty());
    const TKHledaniVzorku slovo = TKNabidkaProduktu::HledaniVzorku(QStringLiteral("šroub"));
    EXPECT_EQ(slovo.Slova, QStringLiteral("šroub"));
    EXPECT_EQ(slovo.Kde, 3);
    EXPECT_EQ(slovo.Popis, QStringLiteral("V názvu je slovo začínající \"šroub\""));
    EXPECT_EQ(TKNabidkaProduktu::RezimUzluVse(QStringLiteral("Ne")), 0);
    EXPECT_EQ(TKNabidkaProduktu::RezimUzluVse(QStringLiteral("I")), 3);
    EXPECT_TRUE(TKNabidkaProduktu::NizkaDispozice(Currency::FromString(QStringLiteral("0,5"))));
    EXPECT_FALSE(TKNabidkaProduktu::NizkaDispozice(Currency(1)));
}

TEST(KNabidkaProduktu, TheStockModesGiveTheirStatements)
{
    const TKFiltrSkladu vse = TKNabidkaProduktu::FiltrSkladu(1, QStringLiteral("77"), QStringLiteral("Hlavní"), false);
    EXPECT_TRUE(vse.PrvniObjekty.isEmpty());
    EXPECT_EQ(vse.Vyraz, QStringLiteral("TRIDA_OBJCT <> \"OBPDSKPE\""));
    EXPECT_TRUE(vse.Popis.isEmpty());
    const TKFiltrSkladu karta = TKNabidkaProduktu::FiltrSkladu(2, QStringLiteral("77"), QStringLiteral("Hlavní"), false);
    EXPECT_EQ(karta.PrvniObjekty,
              QStringLiteral("SELECT ID_A_VAZBY as ID_FIRST_OBJCT from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY where "
                             "ID_ROLES_VAZBY = TypVaz_ProduktSkladem and ID_B_VAZBY = 77 and TRIDA_A_VAZBY<> \"OBPDSKPE\""));
    EXPECT_EQ(karta.Popis, QStringLiteral("Existuje skladová karta pro \"Hlavní\""));
    const TKFiltrSkladu mnozstvi = TKNabidkaProduktu::FiltrSkladu(3, QStringLiteral("77"), QStringLiteral("Hlavní"), false);
    EXPECT_EQ(mnozstvi.PrvniObjekty,
              QStringLiteral("SELECT USER ID_A_VAZBY as ID_FIRST_OBJCT from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY, TVASKL "
                             "where ID_ROLES_VAZBY = TypVaz_ProduktSkladem and ID_B_VAZBY = 77 and TRIDA_A_VAZBY <> "
                             "\"OBPDSKPE\" and ID_VASKL = ID_VAZBY and Abs(ZUST_MNOZ_VASKL) >= 0.0001"));
    EXPECT_EQ(mnozstvi.Popis, QStringLiteral("Nenulové množství na skladě \"Hlavní\""));
    const TKFiltrSkladu slozka = TKNabidkaProduktu::FiltrSkladu(3, QStringLiteral("77"), QStringLiteral("Hlavní"), true);
    EXPECT_TRUE(slozka.PrvniObjekty.isEmpty());
    EXPECT_EQ(slozka.Vyraz,
              QStringLiteral("Exists(SELECT USER * from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY as TV, TVASKL where "
                             "TV.ID_A_VAZBY = ID_OBJCT  and TV.ID_B_VAZBY = 77 and TV.ID_ROLES_VAZBY = "
                             "TypVaz_ProduktSkladem and TV.ID_VAZBY = ID_VASKL and Abs(ZUST_MNOZ_VASKL) >= 0.0001 ) and "
                             "(TRIDA_OBJCT <> \"OBPDSKPE\")"));
    // A warehouse that is no ID gives no stock condition at all.
    EXPECT_TRUE(TKNabidkaProduktu::FiltrSkladu(2, QStringLiteral("1 or 1=1"), QString(), false).PrvniObjekty.isEmpty());
}

class FramNabidkaProduktuTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        sklad = NovyObjekt(QStringLiteral("OBSLDKSK"), QStringLiteral("Sklad nabídky"));
    }

    // A stock product with its code and, when given, a stock card holding
    // the quantity in the test's warehouse.
    QString Produkt(const QString& kod, const QString& mnozstvi = QString())
    {
        const QString id = NovyObjekt(QStringLiteral("OBPDSK"), QStringLiteral("Produkt ") + kod);
        Pg(QStringLiteral("UPDATE TPRODU SET KOD_PRODU = '%1' WHERE ID_PRODU = %2").arg(kod, id));
        if (!mnozstvi.isEmpty()) {
            const QString karta = Vazba(178, id, sklad);
            Pg(QStringLiteral("INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL) VALUES (%1, %2)").arg(karta, mnozstvi));
        }
        return id;
    }

    QStringList PrvniObjekty(int rezim)
    {
        TKCteni cteni(&Session(), TKNabidkaProduktu::FiltrSkladu(rezim, sklad, QString(), false).PrvniObjekty);
        QStringList ids;
        for (TSQLQuovaDataSet& d = cteni.Data(); !d.Eof(); d.Next())
            ids << d.FieldByName(QStringLiteral("ID_FIRST_OBJCT"))->AsString();
        ids.sort();
        return ids;
    }

    // The offer over a new issued invoice (of the customer and the date
    // when given).
    TFrameNabidkaProduktu& Nabidka(const QString& zakaznik = QString(), const char* datum = nullptr)
    {
        const QString faktura = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Faktura nabídky"));
        if (!zakaznik.isEmpty())
            Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1, DAT_VZNIK_OBJCT = '%2' WHERE ID_OBJCT = %3")
                   .arg(zakaznik, QLatin1String(datum), faktura));
        TKDatObjekt objekt;
        objekt.Stabilizuj(faktura);
        frame = std::make_unique<TFrameNabidkaProduktu>();
        frame->Inicializovat(&objekt, nullptr);
        return *frame;
    }

    // The offer over the test's warehouse after a search for the pattern.
    TFrameNabidkaProduktu& NabidkaSkladu(const QString& vzorek)
    {
        TFrameNabidkaProduktu& f = Nabidka();
        f.SetSklad(sklad);
        f.KEditVzorek()->setText(vzorek);
        f.HledejVzorek(Qt::NoModifier);
        return f;
    }

    // The codes in the listed names.
    QStringList Kody(TFrameNabidkaProduktu& f) const
    {
        QStringList kody;
        TKWQuerySezDO* q = f.QueProdukty();
        EXPECT_TRUE(q->Active()) << Zpravy().join(u'|').toStdString();
        if (!q->Active())
            return kody;
        for (q->First(); !q->Eof(); q->Next())
            kody << q->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString().remove(QStringLiteral("Produkt "));
        q->First();
        return kody;
    }

    void TearDown() override
    {
        frame.reset();
        ProhlizeceTest::TearDown();
    }

    QString sklad;
    std::unique_ptr<TFrameNabidkaProduktu> frame;
};

TEST_F(FramNabidkaProduktuTest, TheStockModesListCardsAndQuantitiesAndTheStockBelowOneUnitIsLow)
{
    const QString nula = Produkt(QStringLiteral("SKL0"), QStringLiteral("0"));
    const QString pul = Produkt(QStringLiteral("SKL5"), QStringLiteral("0.5"));
    const QString jedna = Produkt(QStringLiteral("SKL1"), QStringLiteral("1"));
    Produkt(QStringLiteral("BEZKARTY"));
    QStringList karty{nula, pul, jedna};
    karty.sort();
    EXPECT_EQ(PrvniObjekty(2), karty);
    QStringList skladem{pul, jedna};
    skladem.sort();
    EXPECT_EQ(PrvniObjekty(3), skladem);
    EXPECT_TRUE(TKNabidkaProduktu::NizkaDispozice(TKNabidkaProduktu::Dispozice(Session(), pul).Dispozicni));
    const TKDispoziceProduktu d = TKNabidkaProduktu::Dispozice(Session(), jedna);
    EXPECT_EQ(d.Skladem, Currency(1));
    EXPECT_FALSE(TKNabidkaProduktu::NizkaDispozice(d.Dispozicni));
    EXPECT_EQ(TKNabidkaProduktu::IdSkladoveKarty(Session(), jedna, sklad).isEmpty(), false);
    EXPECT_TRUE(TKNabidkaProduktu::IdSkladoveKarty(Session(), nula, QStringLiteral("1")).isEmpty());
}

// A code search lists the products of all folders whose code begins so,
// and never a currency kept as a means of payment.
TEST_F(FramNabidkaProduktuTest, ACodeSearchListsAllFoldersButNoMeansOfPayment)
{
    Produkt(QStringLiteral("NAB-1"));
    Produkt(QStringLiteral("NAB-2"));
    const QString penize = Produkt(QStringLiteral("NAB-3"));
    Pg(QStringLiteral("UPDATE TOBJCT SET TRIDA_OBJCT = 'OBPDSKPE' WHERE ID_OBJCT = %1").arg(penize));
    TFrameNabidkaProduktu& f = Nabidka();
    EXPECT_GT(f.KDBTrViKategProd()->TopCount(), 0);
    f.KEditVzorek()->setText(QStringLiteral("*NAB-"));
    f.HledejVzorek(Qt::NoModifier);
    EXPECT_EQ(Kody(f), (QStringList{QStringLiteral("NAB-1"), QStringLiteral("NAB-2")}));
    EXPECT_EQ(Zpravy(), QStringList());
}

// The list opened again and the panel on its row show the product as
// another login changed it meanwhile, each time, never a value kept from
// before.
TEST_F(FramNabidkaProduktuTest, TheListOpenedAgainShowsTheProductAsChangedMeanwhile)
{
    const QString id = Produkt(QStringLiteral("ZMENA-1"));
    TFrameNabidkaProduktu& f = Nabidka();
    f.KEditVzorek()->setText(QStringLiteral("*ZMENA-"));
    f.HledejVzorek(Qt::NoModifier);
    ASSERT_EQ(Kody(f), QStringList{QStringLiteral("ZMENA-1")});
    EXPECT_EQ(f.Hodnota(QStringLiteral("Název:"))->text(), QStringLiteral("Produkt ZMENA-1"));
    for (const char* pripona : {" nový", " novější", " nejnovější"}) {
        const QString nazev = QStringLiteral("Produkt ZMENA-1") + QString::fromUtf8(pripona);
        SCOPED_TRACE(nazev.toStdString());
        Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = '%1' WHERE ID_OBJCT = %2").arg(nazev, id));
        f.QueProdukty()->Close();
        f.QueProdukty()->Open();
        EXPECT_EQ(f.QueProdukty()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), nazev);
        EXPECT_EQ(f.Hodnota(QStringLiteral("Název:"))->text(), nazev);
    }
    EXPECT_EQ(Zpravy(), QStringList());
}

// The offer's list leaves out the class's basic sale price and quantity in
// all warehouses, which would contradict the panel's price for the document
// and stock of its warehouse, in a search as in a folder; the panel still
// shows the current product.
TEST_F(FramNabidkaProduktuTest, TheListLeavesOutTheBasicPriceAndTheQuantityOfAllWarehouses)
{
    const QString id = Produkt(QStringLiteral("BEZ-1"), QStringLiteral("2"));
    const QString slozka = NovyObjekt(QStringLiteral("OBSLPR"), QStringLiteral("Složka nabídky"));
    Vazba(101, id, slozka);
    TFrameNabidkaProduktu& f = Nabidka();
    f.KEditVzorek()->setText(QStringLiteral("*BEZ-"));
    f.HledejVzorek(Qt::NoModifier);
    TKWQuerySezDO* q = f.QueProdukty();
    for (const QString& master : {QString(), slozka}) {
        SCOPED_TRACE(master.toStdString());
        if (!master.isEmpty()) {
            q->Close();
            q->SetMasterIdObjct(master);
            q->Open();
        }
        ASSERT_EQ(Kody(f), QStringList{QStringLiteral("BEZ-1")}) << q->CommandText().toStdString();
        EXPECT_FALSE(q->FindField(QStringLiteral("CENA_PRODEJ_PRODU")));
        EXPECT_FALSE(q->FindField(QStringLiteral("MNOZ_SKLADEM_PRODU")));
        EXPECT_TRUE(q->FindField(QStringLiteral("ENABLED_PRODU")));
        EXPECT_EQ(f.Hodnota(QStringLiteral("Název:"))->text(), QStringLiteral("Produkt BEZ-1"));
        EXPECT_FALSE(f.Hodnota(QStringLiteral("Cena:"))->text().isEmpty());
    }
    EXPECT_EQ(Zpravy(), QStringList());
}

// The panel follows the user's moves over the list: each row shows its own
// product and its stock in the warehouse, also back on a product shown
// before, never the product of the row left.
TEST_F(FramNabidkaProduktuTest, ThePanelFollowsEachMoveToItsRowsProduct)
{
    Produkt(QStringLiteral("POS-1"), QStringLiteral("2"));
    Produkt(QStringLiteral("POS-2"), QStringLiteral("5"));
    TFrameNabidkaProduktu& f = NabidkaSkladu(QStringLiteral("*POS-"));
    ASSERT_EQ(Kody(f), (QStringList{QStringLiteral("POS-1"), QStringLiteral("POS-2")}));
    TKWQuerySezDO* q = f.QueProdukty();
    const struct {
        std::function<void()> Pohyb;
        const char* Kod;
        const char* Skladem;
    } kroky[] = {{[q] { q->Next(); }, "POS-2", "5"},
                 {[q] { q->Prior(); }, "POS-1", "2"},
                 {[q] { q->Last(); }, "POS-2", "5"},
                 {[q] { q->First(); }, "POS-1", "2"}};
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.Kod);
        k.Pohyb();
        EXPECT_EQ(f.Hodnota(QStringLiteral("Název:"))->text(), QStringLiteral("Produkt ") + QLatin1String(k.Kod));
        EXPECT_EQ(f.QueProdukt()->GetIdObjektu(), q->GetIdObjektu());
        EXPECT_TRUE(f.Hodnota(QStringLiteral("Skladem:"))->text().startsWith(QLatin1String(k.Skladem)))
            << f.Hodnota(QStringLiteral("Skladem:"))->text().toStdString();
        EXPECT_FALSE(f.Hodnota(QStringLiteral("Cena:"))->text().isEmpty());
    }
    EXPECT_EQ(Zpravy(), QStringList());
}

// The panel's product query, opened again at each move, reads the product
// anew: another login's change of its name, its price group and its stock
// shows at the next move to its row, for one product after the other.
TEST_F(FramNabidkaProduktuTest, ThePanelShowsAnotherLoginsChangeAtTheNextMove)
{
    Pg(QStringLiteral("INSERT INTO TPROSK (KOD_PROSK, NAZEV_PROSK) VALUES ('NB1', 'Skupina nabídky') "
                      "ON CONFLICT DO NOTHING"));
    const QString prvni = Produkt(QStringLiteral("ZMN-1"), QStringLiteral("2"));
    const QString druhy = Produkt(QStringLiteral("ZMN-2"), QStringLiteral("5"));
    TFrameNabidkaProduktu& f = NabidkaSkladu(QStringLiteral("*ZMN-"));
    ASSERT_EQ(Kody(f), (QStringList{QStringLiteral("ZMN-1"), QStringLiteral("ZMN-2")}));
    TKWQuerySezDO* q = f.QueProdukty();
    const struct {
        QString Id;
        const char* Nazev;
        const char* Skupina;
        const char* Skladem;
    } kroky[] = {{druhy, "Produkt ZMN-2 nový", "NB1", "7"}, {prvni, "Produkt ZMN-1 nový", "NB1", "9"},
                 {druhy, "Produkt ZMN-2 novější", "", "11"}};
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.Nazev);
        const QString nazev = QString::fromUtf8(k.Nazev);
        Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = '%1' WHERE ID_OBJCT = %2").arg(nazev, k.Id));
        Pg(QStringLiteral("UPDATE TPRODU SET KOD_PROSK_PRODU = CASE WHEN KOD_PROSK_PRODU IS NULL THEN 'NB1' END "
                          "WHERE ID_PRODU = %1").arg(k.Id));
        Pg(QStringLiteral("UPDATE TVASKL SET ZUST_MNOZ_VASKL = %1 WHERE ID_VASKL IN "
                          "(SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = %2)").arg(QLatin1String(k.Skladem), k.Id));
        if (k.Id == druhy)
            q->Next();
        else
            q->Prior();
        ASSERT_EQ(q->GetIdObjektu(), k.Id);
        EXPECT_EQ(f.Hodnota(QStringLiteral("Název:"))->text(), nazev);
        EXPECT_EQ(f.Hodnota(QStringLiteral("Cen.skup:"))->text(), QLatin1String(k.Skupina));
        EXPECT_TRUE(f.Hodnota(QStringLiteral("Skladem:"))->text().startsWith(QLatin1String(k.Skladem)))
            << f.Hodnota(QStringLiteral("Skladem:"))->text().toStdString();
    }
    EXPECT_EQ(Zpravy(), QStringList());
}

// The panel's selling price comes with the product's row: the invoice's
// customer's from his exclusive list, else the basic list's, valid at the
// invoice's date; another customer sees the basic price; another login's
// new price shows at the next move to the row, each row its own price,
// never the one of the row left or of another customer or date.
TEST_F(FramNabidkaProduktuTest, ThePanelsPriceIsTheCustomersAtTheDocumentsDateAsChangedMeanwhile)
{
    const QString zakladni = Hodnota("SELECT GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')");
    ASSERT_FALSE(zakladni.isEmpty());
    const QString prvni = Produkt(QStringLiteral("CEN-1"));
    const QString druhy = Produkt(QStringLiteral("CEN-2"));
    const QString zakaznik = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Zákazník nabídky"));
    const QString jiny = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Jiný zákazník nabídky"));
    const QString vyhradni = NovyObjekt(QStringLiteral("OBDMSMCP"), QStringLiteral("Výhradní ceník nabídky"));
    Pg(QStringLiteral("UPDATE TCNPRO SET ID_ODBER_CNPRO = %2 WHERE ID_CNPRO = %1;"
                      "INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (%1, %3), (%4, %3), (%4, %5) "
                      "ON CONFLICT DO NOTHING;"
                      "INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC) "
                      "SELECT ID_CNPOB, d, c FROM TCNPOB JOIN (VALUES (%1, %3, timestamp '2026-03-01', 80), "
                      "(%1, %3, timestamp '2026-07-01', 70), (%4, %3, timestamp '2026-01-01', 100), "
                      "(%4, %5, timestamp '2026-01-01', 200), (%4, %5, timestamp '2026-09-01', 150)) AS x(l, p, d, c) "
                      "ON ID_CNPRO_CNPOB = l AND ID_PRODU_CNPOB = p")
           .arg(vyhradni, zakaznik, prvni, zakladni, druhy));
    const QString mena = u' ' + Hodnota("SELECT Vlastni_Mena()");
    const auto cena = [this] { return frame->Hodnota(QStringLiteral("Cena:"))->text(); };
    TFrameNabidkaProduktu& f = Nabidka(zakaznik, "2026-06-15");
    f.KEditVzorek()->setText(QStringLiteral("*CEN-"));
    f.HledejVzorek(Qt::NoModifier);
    ASSERT_EQ(Kody(f), (QStringList{QStringLiteral("CEN-1"), QStringLiteral("CEN-2")}));
    TKWQuerySezDO* q = f.QueProdukty();
    EXPECT_EQ(cena(), QStringLiteral("80,00") + mena);
    // The product's price of a value set to another one.
    const auto zmena = [](const QString& produkt, int z, int na) {
        return QStringLiteral("UPDATE TCNPOC SET CENA_OPER_BEZ_CNPOC = %1 WHERE CENA_OPER_BEZ_CNPOC = %2 AND "
                              "ID_CNPOB_CNPOC IN (SELECT ID_CNPOB FROM TCNPOB WHERE ID_PRODU_CNPOB = %3)")
            .arg(na)
            .arg(z)
            .arg(produkt);
    };
    const struct {
        std::function<void()> Pohyb;
        QString Zmena;
        const char* Cena;
    } kroky[] = {{[q] { q->Next(); }, zmena(prvni, 80, 85), "200,00"},
                 {[q] { q->Prior(); }, QString(), "85,00"},
                 {[q] { q->Next(); }, zmena(druhy, 200, 210), "210,00"}};
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.Cena);
        if (!k.Zmena.isEmpty())
            Pg(k.Zmena);
        k.Pohyb();
        EXPECT_EQ(cena(), QLatin1String(k.Cena) + mena);
    }
    // Another customer's invoice: the basic list.
    Nabidka(jiny, "2026-06-15");
    frame->KEditVzorek()->setText(QStringLiteral("*CEN-"));
    frame->HledejVzorek(Qt::NoModifier);
    ASSERT_EQ(Kody(*frame), (QStringList{QStringLiteral("CEN-1"), QStringLiteral("CEN-2")}));
    EXPECT_EQ(cena(), QStringLiteral("100,00") + mena);
    // A later date: the prices valid then.
    Nabidka(zakaznik, "2026-10-01");
    frame->KEditVzorek()->setText(QStringLiteral("*CEN-"));
    frame->HledejVzorek(Qt::NoModifier);
    ASSERT_EQ(Kody(*frame), (QStringList{QStringLiteral("CEN-1"), QStringLiteral("CEN-2")}));
    EXPECT_EQ(cena(), QStringLiteral("70,00") + mena);
    frame->QueProdukty()->Next();
    EXPECT_EQ(cena(), QStringLiteral("150,00") + mena);
    EXPECT_EQ(Zpravy(), QStringList());
}

// With the quantity asked, an empty text chooses nothing and a text that is
// no number is told and asked again.
TEST_F(FramNabidkaProduktuTest, TheQuantityBoxRepeatsAfterABadNumberAndAnEmptyTextChoosesNothing)
{
    Produkt(QStringLiteral("MNOZ-1"));
    TFrameNabidkaProduktu& f = Nabidka();
    QList<double> zvolene;
    f.OnVyber = [&zvolene](TKWQueryProdukt*, const TKDatObjekt&, double mnozstvi) { zvolene << mnozstvi; };
    f.PtatSeMnozstvi = true;
    f.KEditVzorek()->setText(QStringLiteral("*MNOZ-1"));
    f.HledejVzorek(Qt::NoModifier);
    ASSERT_EQ(Kody(f), QStringList{QStringLiteral("MNOZ-1")});
    interaction->AnswerInput(true, QString());
    f.VolbaDflt();
    EXPECT_TRUE(zvolene.isEmpty());
    interaction->AnswerInput(true, QStringLiteral("dva"));
    interaction->AnswerInput(true, QStringLiteral("2,5"));
    f.VolbaDflt();
    EXPECT_EQ(zvolene, QList<double>{2.5});
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("'dva' není platné desetinné číslo"))) << Zpravy().join(u'|').toStdString();
    interaction->AnswerInput(false);
    f.VolbaDflt();
    EXPECT_EQ(zvolene.size(), 1);
}

} // namespace

// A new product is made only with the stock filter off (a Yes switches it
// off); its kind is then chosen among the products' classes, starting at
// the current product's class.
TEST_F(FramNabidkaProduktuTest, ANewProductWaitsForTheStockFilterOffAndStartsAtTheCurrentClass)
{
    Produkt(QStringLiteral("NOVY-1"));
    TFrameNabidkaProduktu& f = Nabidka();
    const auto rezim = [&f] {
        for (int r = 1; r <= 3; ++r)
            if (f.Akce(QStringLiteral("MnItemFiltr10") + QString::number(r))->isChecked())
                return r;
        return 0;
    };
    f.SetRezimSkladu(2);
    for (const TModalResult odpoved : {mrNo, mrYes}) {
        VymazZpravy();
        interaction->AnswerMessage(odpoved);
        f.Akce(QStringLiteral("ActProdNovy"))->trigger();
        EXPECT_TRUE(Zpravy().join(u'|').contains(QStringLiteral("Nelze vytvářet produkty - je nastaven filtr.")))
            << Zpravy().join(u'|').toStdString();
        EXPECT_EQ(rezim(), odpoved == mrYes ? 1 : 2);
    }
    f.KEditVzorek()->setText(QStringLiteral("*NOVY-1"));
    f.HledejVzorek(Qt::NoModifier);
    ASSERT_EQ(Kody(f), QStringList{QStringLiteral("NOVY-1")});
    QString titulek;
    QString vybrana;
    QStringList tridy;
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto* volba = dynamic_cast<TFormDialogVyberTridu*>(&okno);
        ASSERT_TRUE(volba);
        titulek = volba->windowTitle();
        for (const TKTreeNodePopisTridy* uzel : volba->TreeTridy()->Uzly())
            tridy << uzel->KodTridy();
        if (const TKTreeNodePopisTridy* uzel = volba->TreeTridy()->VybranyUzel())
            vybrana = uzel->KodTridy();
    };
    runner->Odpovez(mrCancel);
    VymazZpravy();
    f.Akce(QStringLiteral("ActProdNovy"))->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(titulek, QStringLiteral("Vyberte nový druh produktu"));
    EXPECT_TRUE(tridy.contains(QStringLiteral("OBPDSK"))) << tridy.join(u' ').toStdString();
    EXPECT_EQ(vybrana, QStringLiteral("OBPDSK"));
    EXPECT_EQ(Zpravy(), QStringList());
}

// F7 orders the list by the current column, again the other way; Shift+F7
// adds the column; without a current column nothing is ordered and the
// user is told. Insert in the list asks for a new product, F4 goes back to
// the folders.
TEST_F(FramNabidkaProduktuTest, TheListIsOrderedByItsCurrentColumnAndItsKeysLeadOn)
{
    for (const char* kod : {"TRIDENI-B", "TRIDENI-A", "TRIDENI-C"})
        Produkt(QLatin1String(kod));
    TFrameNabidkaProduktu& f = Nabidka();
    // Shown and active, so that the keys and the focus go as for the user.
    f.show();
    QApplication::setActiveWindow(&f);
    (void)QTest::qWaitForWindowActive(&f);
    f.KEditVzorek()->setText(QStringLiteral("*TRIDENI-"));
    f.HledejVzorek(Qt::NoModifier);
    const QStringList vzestupne{QStringLiteral("TRIDENI-A"), QStringLiteral("TRIDENI-B"), QStringLiteral("TRIDENI-C")};
    ASSERT_EQ(Kody(f), vzestupne);
    TKDBGrid* grid = f.DBGridProdukty();
    grid->setCurrentIndex(QModelIndex());
    f.Akce(QStringLiteral("ActSetriditSloupec"))->trigger();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Nelze provést. Není žádný aktuální sloupec")));
    EXPECT_EQ(Kody(f), vzestupne);
    int nazev = -1;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (TField* pole = static_cast<TDataSetModel*>(grid->model())->FieldOfColumn(c);
            pole && pole->FieldName() == QLatin1String("NAZEV_OBJCT"))
            nazev = c;
    ASSERT_GE(nazev, 0);
    const struct {
        const char* Akce;
        QString Poradi;
        bool Sestupne;
    } kroky[] = {{"ActSetriditSloupec", QStringLiteral("NAZEV_OBJCT DESC"), true},
                 {"ActSetriditSloupec", QStringLiteral("NAZEV_OBJCT"), false},
                 {"ActSetriditPridat", QStringLiteral("NAZEV_OBJCT, NAZEV_OBJCT"), false}};
    for (const auto& k : kroky) {
        grid->setCurrentIndex(grid->model()->index(0, nazev));
        f.Akce(QLatin1String(k.Akce))->trigger();
        EXPECT_EQ(f.QueProdukty()->Order(), k.Poradi) << k.Akce;
        QStringList ocekavane = vzestupne;
        if (k.Sestupne)
            std::reverse(ocekavane.begin(), ocekavane.end());
        EXPECT_EQ(Kody(f), ocekavane) << k.Akce;
    }
    f.SetRezimSkladu(2);
    VymazZpravy();
    interaction->AnswerMessage(mrNo);
    QTest::keyClick(grid, Qt::Key_Insert);
    EXPECT_TRUE(Zpravy().join(u'|').contains(QStringLiteral("Nelze vytvářet produkty"))) << Zpravy().join(u'|').toStdString();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F4);
    EXPECT_EQ(QApplication::focusWidget(), f.KDBTrViKategProd());
}

// The tree's pop-up menu offers the folder's own items (its viewer, the
// renumbering, a new folder) on a folder such as the inbox, none without
// a node; expanding and collapsing always.
TEST_F(FramNabidkaProduktuTest, TheTreeMenuOffersTheFoldersItemsOnlyOnAFolder)
{
    TFrameNabidkaProduktu& f = Nabidka();
    TKDBTreeFolders* strom = f.KDBTrViKategProd();
    QMenu* menu = strom->findChild<TKNabidkaKategorii*>();
    ASSERT_NE(menu, nullptr);
    const auto nabizi = [menu](bool slozka, const std::string& kde) {
        Q_EMIT menu->aboutToShow();
        for (const char* polozka : {"MnItemInfoSlozka", "MnItemPoradi", "MnItemNovaSlozka"})
            EXPECT_EQ(menu->findChild<QAction*>(QLatin1String(polozka))->isEnabled(), slozka) << polozka << " " << kde;
        EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("MnItemRozbalit"))->isEnabled()) << kde;
    };
    ASSERT_GE(strom->TopCount(), 1);
    ASSERT_EQ(strom->TopItem(0)->text(0), QStringLiteral("Inbox"));
    strom->SetSelected(strom->TopItem(0));
    nabizi(true, "inbox");
    strom->setCurrentItem(nullptr);
    nabizi(false, "no node");
}

// A search by a code's beginning shows the way back to the folder; the
// filters' tab takes the place of the pattern and its way back, and
// switching the filter off also switches the stock filter off.
TEST_F(FramNabidkaProduktuTest, TheFiltersTakeThePlaceOfThePatternAndItsWayBack)
{
    Produkt(QStringLiteral("FILTR-1"));
    TFrameNabidkaProduktu& f = Nabidka();
    f.show();
    EXPECT_FALSE(f.BitBtnZpetNaSlozku()->isVisibleTo(&f));
    // The way back is to a folder left by the search.
    ASSERT_GE(f.KDBTrViKategProd()->TopCount(), 1);
    f.KDBTrViKategProd()->SetSelected(f.KDBTrViKategProd()->TopItem(0));
    f.KEditVzorek()->setText(QStringLiteral("*FILTR-"));
    f.HledejVzorek(Qt::NoModifier);
    ASSERT_EQ(Kody(f), QStringList{QStringLiteral("FILTR-1")});
    // The toolbar shows and hides its widgets when it lays itself out.
    QApplication::processEvents();
    EXPECT_TRUE(f.BitBtnZpetNaSlozku()->isVisibleTo(&f));
    EXPECT_EQ(f.PanelFiltry(), nullptr);
    f.SetRezimSkladu(3);
    for (const char* akce : {"ActFiltrStandard", "ActFiltrObecny", "ActFiltrUlozene"}) {
        f.Akce(QLatin1String(akce))->trigger();
        ASSERT_TRUE(f.PanelFiltry()) << akce;
        EXPECT_TRUE(f.PanelFiltry()->isVisibleTo(&f)) << akce;
    }
    QApplication::processEvents();
    EXPECT_FALSE(f.KEditVzorek()->isVisibleTo(&f));
    EXPECT_FALSE(f.BitBtnZpetNaSlozku()->isVisibleTo(&f));
    f.Akce(QStringLiteral("ActFiltrVypnout"))->trigger();
    EXPECT_TRUE(f.Akce(QStringLiteral("MnItemFiltr101"))->isChecked());
    EXPECT_EQ(Zpravy(), QStringList());
}
