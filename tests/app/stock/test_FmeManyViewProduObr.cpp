// The stock lists over the demonstration branch: a warehouse's cards with
// the turnover frame following the row and the "Skladem" filter kept in the
// settings, a product's holders without prints outside warehouses, and the
// items' "Vlastní" filter.
#include "app/stock/FmeManyViewPredmet.h"
#include "app/stock/FmeManyViewProduObr.h"
#include "app/stock/FmeManyViewZasobObr.h"
#include "app/stock/FramSklObrPoh.h"
#include "app/stock/model/KSklObrPoh.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TField.h"

#include <QAction>

namespace {

// Signs in as the demonstration administrator and keeps the id of the main warehouse, which serves
// as master object or as the expected holder in the cases.
class SeznamyKaretTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        sklad = IdObjektu(QStringLiteral("OBSLDKSK"), QStringLiteral("Hlavní sklad"));
    }

    static void UkazMastera(TFmManyView& frame, const QString& id)
    {
        TKDatObjekt master;
        // A fatal assertion leaves only this helper. When the id is not found the frame stays
        // without a master and the calling case goes on, so its own checks have to notice.
        ASSERT_TRUE(master.Stabilizuj(id));
        frame.SetMasterObjekt(&master);
    }

    // Reads the names by moving the list's current row, numbered from 1, and then goes back to row
    // 1, so a case that needs another row must choose it after this call. A closed list gives no
    // names.
    static QStringList Nazvy(TFmManyView& frame)
    {
        QStringList nazvy;
        TKWQuerySezDO* seznam = frame.GetQueSeznamDO();
        if (!seznam->Active())
            return nazvy;
        for (int radek = 1; radek <= seznam->RecordCount(); ++radek) {
            seznam->SetRecNo(radek);
            nazvy << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        }
        if (!nazvy.isEmpty())
            seznam->SetRecNo(1);
        return nazvy;
    }

    QString sklad;
};

TEST_F(SeznamyKaretTest, AWarehousesCardsFollowTheRowAndSklademHidesEmptyOnes)
{
    TFmManyViewProduObr frame(nullptr);
    // In relation 178 the product is side A and the warehouse side B, as the statements in these
    // cases spell out.
    frame.SetTypVazby(178);
    frame.SetKodTridyAktual(QStringLiteral("OBPDSK"));
    frame.PoInicializaci();
    UkazMastera(frame, sklad);
    const QStringList vse = Nazvy(frame);
    // Two cards are needed: row 2 is chosen below, and one card is emptied while another has to
    // remain.
    ASSERT_GE(vse.size(), 2) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(frame.ActVycetkaMeny()->isVisible());
    // A product's card is no currency of a cash desk: no count, the user told.
    EXPECT_FALSE(frame.ActVycetkaMenyExecute());
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Aktuální zůstatek měny na pokladně nebyl nalezen")))
        << Zpravy().join(u'\n').toStdString();
    // The frame shows the card of the current row.
    TKWQuerySezDO* seznam = frame.GetQueSeznamDO();
    // Moving off the first row proves that the turnover frame follows the row and does not just
    // keep what it got at opening.
    seznam->SetRecNo(2);
    ASSERT_NE(frame.GetVazba(), nullptr);
    EXPECT_EQ(frame.FrameSklObrPoh()->IdVazby(), frame.GetVazba()->Id());
    EXPECT_EQ(frame.FrameSklObrPoh()->Druh(), TDruhZasobniku::Sklad);
    // An emptied card disappears with "Skladem", and the setting is kept.
    const QString prazdna = vse.first();
    // The quantity is set to 0.00001, not to zero, so "Skladem" has to take such a remainder for
    // an empty card too.
    Pg(QStringLiteral("UPDATE TVASKL SET ZUST_MNOZ_VASKL = 0.00001, ZUST_NM_VASKL = 0 WHERE ID_VASKL IN "
                      "(SELECT v.ID_VAZBY FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_A_VAZBY "
                      "WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = %1 AND o.NAZEV_OBJCT = '%2')")
           .arg(sklad, prazdna));
    frame.SetSkladem(true);
    const QStringList skladem = Nazvy(frame);
    EXPECT_EQ(skladem.size(), vse.size() - 1);
    EXPECT_FALSE(skladem.contains(prazdna));
    TKIniFile ini;
    frame.UlozIni(&ini);
    // A fresh frame reads the settings back without being initialised or given a master; the
    // filter's state alone is compared.
    TFmManyViewProduObr druhy(nullptr);
    druhy.NactiIni(&ini);
    EXPECT_TRUE(druhy.Skladem());
    // Switching the filter off brings the emptied card back, so it was hidden and not removed.
    frame.SetSkladem(false);
    EXPECT_EQ(Nazvy(frame).size(), vse.size());
}

TEST_F(SeznamyKaretTest, AProductsHoldersOfferPrintsOnlyInAWarehouse)
{
    // Takes some product that has a card in the warehouse, so the list of its holders cannot be
    // empty.
    const QString produkt = Hodnota("SELECT ID_A_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 178 AND ID_B_VAZBY = $1 LIMIT 1",
                                    {sklad.toLongLong()});
    TFmManyViewZasobObr frame(nullptr);
    frame.SetTypVazby(178);
    frame.SetKodTridyAktual(QStringLiteral("OBSLDKSK"));
    frame.PoInicializaci();
    UkazMastera(frame, produkt);
    EXPECT_TRUE(Nazvy(frame).contains(QStringLiteral("Hlavní sklad"))) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(frame.FrameSklObrPoh()->GetTiskVisible());
    // Changing the class of holders is enough to hide the prints; the master is not set again.
    for (const char* kod : {"OBSLDKPO", "OBSLDKBU"}) {
        frame.SetKodTridyAktual(QString::fromLatin1(kod));
        EXPECT_FALSE(frame.FrameSklObrPoh()->GetTiskVisible()) << kod;
    }
}

// The search before a new card, as the base's "Vyhledávač" asks for it.
class TProduObrSHledanim : public TFmManyViewProduObr {
public:
    using TFmManyViewProduObr::TFmManyViewProduObr;
    using TFmManyViewProduObr::UpravZadostVyhledavace;
};

TEST_F(SeznamyKaretTest, AWarehousesSearchOffersOnlyProductsWithoutACardThere)
{
    TProduObrSHledanim frame(nullptr);
    frame.SetTypVazby(178);
    frame.SetKodTridyAktual(QStringLiteral("OBPDSK"));
    UkazMastera(frame, sklad);
    TKZadostOVyhledavac zadost;
    // The request starts empty and the frame fills in the filter from its master, the warehouse,
    // whose name appears in the description.
    frame.UpravZadostVyhledavace(zadost);
    ASSERT_NE(zadost.Filter(), nullptr);
    EXPECT_TRUE(zadost.Filter()->Popis().startsWith(QStringLiteral("Pouze produkty, které nemají skladovou kartu na skladě "
                                                                   "Hlavní sklad a současně nejsou druhu ")));
    // The condition, run by the server over the branch's products, leaves
    // exactly those without a card in the warehouse that are not money.
    const QString nabizene = QString::number(Session().DejSQLInt64(
        QStringLiteral("set :Result = (select count(*) from TOBJCT where TRIDA_OBJCT .= \"OBPD\" and ")
        + zadost.Filter()->Vyraz() + QStringLiteral(")")));
    // The same set counted by independent SQL. "OBPDSKPE" is the class left out as money.
    EXPECT_EQ(nabizene, Hodnota("SELECT count(*) FROM TOBJCT o WHERE o.TRIDA_OBJCT LIKE 'OBPD%' AND o.TRIDA_OBJCT <> 'OBPDSKPE' "
                                "AND NOT EXISTS "
                                "(SELECT 1 FROM TVAZBY v WHERE v.ID_A_VAZBY = o.ID_OBJCT AND v.ID_B_VAZBY = $1 "
                                "AND v.ID_ROLES_VAZBY = 178)", {sklad.toLongLong()}));
    // Without this, an empty branch would let the comparison above pass as 0 against 0.
    EXPECT_NE(nabizene, QStringLiteral("0"));
}

TEST(SeznamyKaret, TheItemsOwnFilterHasThreeStates)
{
    // State 1 keeps the user's own items, 0 those of others, and 2 gives an empty text, which
    // means no filter.
    EXPECT_EQ(TKSeznamyKaret::FiltrVlastni(1), QStringLiteral("ID_VLASTNIK_PREDM = IdUserOrgan"));
    EXPECT_EQ(TKSeznamyKaret::FiltrVlastni(0), QStringLiteral("ID_VLASTNIK_PREDM <> IdUserOrgan"));
    EXPECT_EQ(TKSeznamyKaret::FiltrVlastni(2), QString());
}

} // namespace
