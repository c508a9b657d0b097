// The exchange-rate difference row of an internal document in euro without
// a rate: a document of another class refused, a pairing row whose empty
// national amount takes the invoice's forecast national balance while a
// typed one stays, the forecast in both currencies after the row, and a
// row of another item type without a paired document or balances; the
// paired document searched among the open invoices of the document's
// currency and opened from its caption.
#include "app/documents/FrmRadekDokladuKursRozdil.h"
#include "app/documents/model/KRadekBanVyp.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "visual/controls/KEditObjekt.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

class FrmRadekDokladuKursRozdilTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    void TearDown() override
    {
        if (okno && okno->Edituje())
            okno->QueRadek()->Cancel();
        okno.reset();
        obsah.reset();
        hlavicka.reset();
        ProhlizeceTest::TearDown();
    }
    QString Doklad(const QString& kodTridy)
    {
        const QString id = NovyObjekt(kodTridy, QStringLiteral("Kurzový rozdíl"));
        Pg(QStringLiteral("UPDATE TDOKLA SET MENA_DOKLA = 'EUR', ZP_VOLBY_KURSU_DOKLA = 'R', KURS_DOKLA = 0, "
                          "KURS_JEDN_DOKLA = 1, IDI_DPHOB_DOKLA = 202601, VYSTAVEN_DOKLA = false WHERE ID_DOKLA = %1")
               .arg(id));
        hlavicka = std::make_unique<TKWQueryTridaDokla>();
        hlavicka->SetConnection(&Session());
        hlavicka->SetKodTridy(kodTridy);
        hlavicka->SetCommandText(QStringLiteral("SELECT USER * from TOBJCT, TDOKLA where ID_OBJCT = :PAR_ID and "
                                                "ID_DOKLA = :PAR_ID"));
        hlavicka->SetIdObjektu(id);
        hlavicka->Open();
        obsah = std::make_unique<TKWQueryObsah>();
        obsah->SetConnection(&Session());
        obsah->SetKodTridy(kodTridy);
        obsah->SetIdObjektu(id);
        obsah->Open();
        return id;
    }
    // An issued euro invoice owing 100 EUR, 2 500 CZK.
    QString Faktura()
    {
        const QString id = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Faktura v eurech"));
        Pg(QStringLiteral("UPDATE TDOKLA SET MENA_DOKLA = 'EUR', VYSTAVEN_DOKLA = true, STRANA_PAROV_DOKLA = 'M' "
                          "WHERE ID_DOKLA = %1;"
                          "INSERT INTO TPARDO (ID_PARDO) SELECT %1 WHERE NOT EXISTS (SELECT 1 FROM TPARDO WHERE "
                          "ID_PARDO = %1);"
                          "UPDATE TPARDO SET CASTKA_AKT_PARDO = 100, CASTKA_A_NM_PARDO = 2500 WHERE ID_PARDO = %1")
               .arg(id));
        return id;
    }
    TFormRadekDokladuKursRozdil& Okno(quint8 rezim)
    {
        okno = std::make_unique<TFormRadekDokladuKursRozdil>(nullptr, QVariantMap(), rezim, obsah.get(), hlavicka.get());
        okno->Loaded();
        return *okno;
    }
    static Currency Castka(const QString& text) { return StrToCurrDef(text, Currency::FromRaw(-1)); }

    std::unique_ptr<TKWQueryTridaDokla> hlavicka;
    std::unique_ptr<TKWQueryObsah> obsah;
    std::unique_ptr<TFormRadekDokladuKursRozdil> okno;
};

TEST_F(FrmRadekDokladuKursRozdilTest, ADocumentOfAnotherClassIsRefused)
{
    Doklad(QStringLiteral("OBDODDPR"));
    EXPECT_FALSE(OtevriRadekKursRozdil(nullptr, obsah.get(), hlavicka.get(), TFormRadekDokladuKursRozdil::RezimNovy));
    EXPECT_EQ(Zpravy(), QStringList{TFormRadekDokladuKursRozdil::ChybaTridy()});
}

TEST_F(FrmRadekDokladuKursRozdilTest, AnEmptyNationalAmountTakesTheForecastNationalBalance)
{
    const QString faktura = Faktura();
    const QString doklad = Doklad(QStringLiteral("OBDOIN"));
    TFormRadekDokladuKursRozdil& o = Okno(TFormRadekDokladuKursRozdil::RezimNovy);
    ASSERT_TRUE(o.VkladaSe()) << Zpravy().join(u'|').toStdString();
    o.QueRadek()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Kurzový rozdíl"));
    o.QueRadek()->SetIdParDokladu(faktura);
    ASSERT_FALSE(o.LblZustatekOper()->isHidden());
    // Another invoice is searched among the issued, unsettled ones in
    // euros; the caption opens the paired one's viewer, modally.
    EXPECT_FALSE(o.EdParDo()->isReadOnly());
    TKZadostOVyhledavac zadost;
    o.EdParDo()->OnUpresniZadost(nullptr, &zadost);
    EXPECT_EQ(zadost.DejKodTridy(), QStringLiteral("OBDODDPR"));
    const auto parametr = [&](int sekce, const char* jmeno) {
        const TKFilterParam* p = zadost.DejFilterParams()->Sekce(sekce)->DejParam(QLatin1String(jmeno));
        return p ? p->Value().toString() + QLatin1Char('/') + p->ValueStart().toString() : QString();
    };
    EXPECT_EQ(parametr(kfs_Trida, "VYSTAVEN_CHBSTATE"), QStringLiteral("1/2"));
    EXPECT_EQ(parametr(kfs_Trida, "VYROVNAN_CHBSTATE"), QStringLiteral("0/2"));
    EXPECT_EQ(parametr(kfs_Trida, "MENA_DOKLA"), QStringLiteral("EUR/"));
    EXPECT_EQ(parametr(kfs_Obecna, "ID_AKTER"), QString());
    runner->Odpovez(mrCancel);
    auto* popis = o.findChild<QLabel*>(QStringLiteral("LblParDo"));
    ASSERT_NE(popis, nullptr);
    QMouseEvent klik(QEvent::MouseButtonRelease, QPointF(1, 1), popis->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(popis, &klik);
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(runner->Spustena().size(), 1);
    o.EdCastkaOper()->setText(QStringLiteral("40"));
    o.CastkaExit();
    EXPECT_EQ(Castka(o.EdCastkaNm()->text()).Raw(), 25000000) << o.EdCastkaNm()->text().toStdString();
    EXPECT_EQ(Castka(o.LblZustatekOper()->text()).Raw(), 600000) << o.LblZustatekOper()->text().toStdString();
    EXPECT_EQ(Castka(o.LblZustatekNm()->text()).Raw(), 0) << o.LblZustatekNm()->text().toStdString();
    o.Akce(QStringLiteral("ActPostRadek"))->trigger();
    ASSERT_TRUE(o.RadekUlozen()) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(Hodnota("SELECT CASTKA_ZAKL_DOKOB::numeric(18, 2) || ' ' || CASTKA_Z_NM_DOKOB::numeric(18, 2) FROM TDOKOB "
                      "WHERE ID_DOKLA_DOKOB = $1",
                      {doklad.toLongLong()}),
              QStringLiteral("40.00 2500.00"));
    // The saved row, in a document not issued, counts in both forecasts
    // with its own amount in each currency.
    EXPECT_EQ(TKRadekBanVyp::Prognoza(Session(), faktura, QLatin1Char('O'), Currency()).Raw(), 600000);
    EXPECT_EQ(TKRadekBanVyp::Prognoza(Session(), faktura, QLatin1Char('N'), Currency()).Raw(), 0);

    // A typed national amount stays.
    okno.reset();
    TFormRadekDokladuKursRozdil& druhe = Okno(TFormRadekDokladuKursRozdil::RezimNovy);
    druhe.QueRadek()->SetIdParDokladu(faktura);
    druhe.EdCastkaNm()->setText(QStringLiteral("-120"));
    druhe.EdCastkaOper()->setText(QStringLiteral("0"));
    druhe.CastkaExit();
    EXPECT_EQ(Castka(druhe.EdCastkaNm()->text()).Raw(), -1200000);
    EXPECT_EQ(Castka(druhe.LblZustatekNm()->text()).Raw(), 1200000);
}

TEST_F(FrmRadekDokladuKursRozdilTest, ARowOfAnotherItemTypeHasNoPairedDocumentNorBalances)
{
    Faktura();
    Doklad(QStringLiteral("OBDOIN"));
    TFormRadekDokladuKursRozdil& o = Okno(TFormRadekDokladuKursRozdil::RezimNovy);
    ASSERT_TRUE(o.VkladaSe());
    EXPECT_FALSE(o.LblZustatekNm()->isHidden());
    o.QueRadek()->FieldByName(QStringLiteral("TYP_POL_DOKOB"))->SetAsString(QStringLiteral("B"));
    EXPECT_TRUE(o.LblZustatekNm()->isHidden());
    EXPECT_TRUE(o.LblZustatekOper()->isHidden());
    EXPECT_TRUE(o.findChild<QLabel*>(QStringLiteral("LblParDo"))->isHidden());
    EXPECT_TRUE(o.LblZustatekOper()->text().isEmpty());
}

} // namespace
