// The quick-row frames: the kind a document class gets (a class with
// none), the payee hidden on a payroll payment, a warehouse row without a
// quantity priced as a whole, and the labels of a firm that pays no VAT;
// the links of a row (the paired document, the product, the accounts)
// open what they show.
#include "app/documents/FramQuickRadek.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TDataSource.h"

#include "visual/controls/KLabely.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {

using TDruh = TFrameQuickRadek::TDruh;

void Klikni(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    QMouseEvent klik(QEvent::MouseButtonRelease, QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &klik);
}

TEST(QuickRadek, TheKindOfAClassIsFoundByItsLeadingParts)
{
    const struct {
        const char* kod;
        TDruh druh;
        const char* nalezeny;
    } pripady[] = {
        {"OBDODDPR", TDruh::Obecny, "OBDO"},   {"OBDOIN", TDruh::Obecny, "OBDOIN"},
        {"OBDOZLPR", TDruh::Obecny, "OBDO"},   {"OBDOSKPR", TDruh::Skladni, "OBDOSK"},
        {"OBDOSKVY", TDruh::Skladni, "OBDOSK"}, {"OBDOPEPO", TDruh::Pokladni, "OBDOPEPO"},
        {"OBDOPEBV", TDruh::BanVyp, "OBDOPEBV"}, {"OBSU", TDruh::Zadny, ""},
        {"", TDruh::Zadny, ""},
    };
    for (const auto& p : pripady) {
        QString nalezeny = QStringLiteral("x");
        EXPECT_EQ(TFrameQuickRadek::DejTriduFramu(QLatin1String(p.kod), &nalezeny), p.druh) << p.kod;
        EXPECT_EQ(nalezeny, QLatin1String(p.nalezeny)) << p.kod;
    }
}

TEST(QuickRadek, OnlyAPayrollExpenseSeenWithoutTheRoleHidesThePayee)
{
    const struct {
        char pv;
        bool parovany, role, subjekt, mzdovy, skryt;
    } pripady[] = {
        {'V', true, false, true, true, true},  {'P', true, false, true, true, false},
        {'V', false, false, true, true, false}, {'V', true, true, true, true, false},
        {'V', true, false, false, true, false}, {'V', true, false, true, false, false},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TFrameQuickRadek::SkrytPlatce(QLatin1Char(p.pv), p.parovany, p.role, p.subjekt, p.mzdovy), p.skryt)
            << p.pv << p.parovany << p.role << p.subjekt << p.mzdovy;
    EXPECT_EQ(TFrameQuickRadek::FormatStredisko(QStringLiteral("S1"), true), QStringLiteral("[S1]"));
    EXPECT_EQ(TFrameQuickRadek::FormatStredisko(QStringLiteral("S1"), false), QString());
    EXPECT_EQ(TFrameQuickRadek::FormatStredisko(QString(), true), QString());
}

class FramQuickRadekTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    void TearDown() override
    {
        ramec.reset();
        ds.reset();
        hlavicka.reset();
        ProhlizeceTest::TearDown();
    }
    // A document of the class with one row of the quantity and national
    // amount; its header open behind the frame.
    QString Radek(const QString& kodTridy, double mnozstvi, double castkaNm)
    {
        const QString doklad = NovyObjekt(kodTridy, QStringLiteral("Doklad ") + kodTridy);
        Pg(QStringLiteral("UPDATE TDOKLA SET MENA_DOKLA = 'CZK' WHERE ID_DOKLA = %1").arg(doklad));
        const QString radek = Hodnota(
            "WITH v AS (INSERT INTO TDOKOV (ID_DOKLA_DOKOV, NAZEV_DOKOV) VALUES ($1, 'Toner') RETURNING ID_DOKOV) "
            "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_ZAKL_DOKOB) "
            "SELECT $1, ID_DOKOV, $2, $3, $3 FROM v RETURNING ID_DOKOB",
            {doklad.toLongLong(), mnozstvi, castkaNm});
        hlavicka = std::make_unique<TKWQueryTridaDokla>();
        hlavicka->SetConnection(&Session());
        hlavicka->SetKodTridy(kodTridy);
        hlavicka->SetCommandText(QStringLiteral("SELECT USER * from TOBJCT, TDOKLA where ID_OBJCT = :PAR_ID and "
                                                "ID_DOKLA = :PAR_ID"));
        hlavicka->SetIdObjektu(doklad);
        hlavicka->Open();
        ds = std::make_unique<TDataSource>();
        ds->SetDataSet(hlavicka.get());
        ramec = TFrameQuickRadek::Vytvor(kodTridy, nullptr);
        if (ramec) {
            ramec->SetDsDoklad(ds.get());
            ramec->SetIdRadku(radek);
        }
        return radek;
    }

    std::unique_ptr<TKWQueryTridaDokla> hlavicka;
    std::unique_ptr<TDataSource> ds;
    std::unique_ptr<TFrameQuickRadek> ramec;
};

TEST_F(FramQuickRadekTest, AWarehouseRowWithoutAQuantityPricesItsUnitAsTheWholeAmount)
{
    for (const double mnozstvi : {0.0, 4.0}) {
        Radek(QStringLiteral("OBDOSKPR"), mnozstvi, 500);
        ASSERT_NE(ramec, nullptr);
        EXPECT_EQ(ramec->DejTridu(), QStringLiteral("OBDOSK"));
        EXPECT_EQ(ramec->Text(QStringLiteral("LblNazev")), QStringLiteral("Toner"));
        EXPECT_EQ(ramec->Text(QStringLiteral("LblCastkaNm")), QStringLiteral("500,00"));
        EXPECT_EQ(ramec->Text(QStringLiteral("LblJednCenaNm")), mnozstvi == 0 ? QStringLiteral("500,00")
                                                                              : QStringLiteral("125,00"));
        // The document is in the home currency: no second currency.
        EXPECT_EQ(ramec->Text(QStringLiteral("LblMenaOper")), QString());
        EXPECT_EQ(ramec->Text(QStringLiteral("LblKodProduktu")), QString());
        ramec->SetIdRadku(QString());
        EXPECT_EQ(ramec->Text(QStringLiteral("LblCastkaNm")), QString());
    }
    // The row's product: its code and number.
    const QString radek = Radek(QStringLiteral("OBDOSKPR"), 1, 100);
    const QString produkt = Hodnota("SELECT min(ID_PRODU) FROM TPRODU WHERE coalesce(KOD_PRODU, '') <> ''");
    ASSERT_FALSE(produkt.isEmpty());
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_PRODU_DOKOV = %1 WHERE ID_DOKOV = (SELECT ID_DOKOV_DOKOB FROM TDOKOB "
                      "WHERE ID_DOKOB = %2)")
           .arg(produkt, radek));
    ramec->Obnov();
    EXPECT_EQ(ramec->Text(QStringLiteral("LblKodProduktu")),
              Hodnota("SELECT KOD_PRODU FROM TPRODU WHERE ID_PRODU = $1", {produkt.toLongLong()}));
    EXPECT_EQ(ramec->Text(QStringLiteral("LblCisloProduktu")),
              Hodnota("SELECT coalesce(CISLO_OBJCT, '') FROM TOBJCT WHERE ID_OBJCT = $1", {produkt.toLongLong()}));
    // The code is a link: a click opens the product's viewer.
    Klikni(ramec->Label(QStringLiteral("LblKodProduktu")));
    EXPECT_NE(Prohlizec(produkt), nullptr) << Zpravy().join(u'|').toStdString();
    // Items registered: the row's item and its serial number; not
    // registered: neither is shown.
    // Items come from the stock's documents: made here as those make them.
    const QString predmet = Hodnota("SELECT nextval('seq_id_objct')");
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, CISLO_OBJCT, ID_OWNGRP_OBJCT) VALUES (%1, "
                      "'OBPR', 'Tiskárna', 'P-4711', (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = "
                      "'Všichni uživatelé')); INSERT INTO TPREDM (ID_PREDM, SERIAL_NO_PREDM) VALUES (%1, 'SN-4711')")
           .arg(predmet));
    TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    const bool evidence = glob.PodporaEvidPredm;
    for (const bool evidovat : {true, false}) {
        glob.PodporaEvidPredm = evidovat;
        Radek(QStringLiteral("OBDOSKPR"), 1, 100);
        Pg(QStringLiteral("UPDATE TDOKOV SET ID_PREDM_DOKOV = %1 WHERE ID_DOKOV = (SELECT ID_DOKOV_DOKOB FROM TDOKOB "
                          "WHERE ID_DOKOB = %2)")
               .arg(predmet, ramec->DejIdRadku()));
        ramec->Obnov();
        EXPECT_EQ(ramec->Label(QStringLiteral("LblSerioveCislo"))->isHidden(), !evidovat);
        EXPECT_EQ(ramec->Text(QStringLiteral("LblSerioveCislo")), evidovat ? QStringLiteral("SN-4711") : QString());
        EXPECT_EQ(ramec->Text(QStringLiteral("LblPredmet")), evidovat ? QStringLiteral("P-4711") : QString());
    }
    glob.PodporaEvidPredm = evidence;
}

TEST_F(FramQuickRadekTest, TheGeneralKindShowsTheRowAndAClassWithoutAKindGetsNone)
{
    Radek(QStringLiteral("OBDODDPR"), 2, 200);
    ASSERT_NE(ramec, nullptr);
    EXPECT_EQ(ramec->DejTridu(), QStringLiteral("OBDO"));
    EXPECT_EQ(ramec->Text(QStringLiteral("LblZakladNm")), QStringLiteral("200,00"));
    EXPECT_EQ(ramec->Text(QStringLiteral("LblMenaNm")), TDbZakl::Current().GlobInfo().OwnCurrency());
    EXPECT_EQ(ramec->Text(QStringLiteral("LblUcetMdZaklad")), QString());
    // The base pre-contation's accounts, the row's paired document.
    const QString faktura = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Párovaná"));
    Pg(QStringLiteral("WITH p AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, NAZEV_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU) "
                      "SELECT ID_DOKLA_DOKOB, 'Tržba', '311000', '604000' FROM TDOKOB WHERE ID_DOKOB = %1 "
                      "RETURNING ID_DOKPU) "
                      "UPDATE TDOKOB SET ID_DOKPU_Z_DOKOB = (SELECT ID_DOKPU FROM p), ID_PARDO_DOKOB = %2 "
                      "WHERE ID_DOKOB = %1")
           .arg(ramec->DejIdRadku(), faktura));
    ramec->Obnov();
    // Both accounts are account links.
    const auto* md = dynamic_cast<TKLabelOdkazNaUcet*>(ramec->Label(QStringLiteral("LblUcetMdZaklad")));
    const auto* dal = dynamic_cast<TKLabelOdkazNaUcet*>(ramec->Label(QStringLiteral("LblUcetDalZaklad")));
    ASSERT_TRUE(md && dal);
    EXPECT_EQ(md->Ucet(), QStringLiteral("311000"));
    EXPECT_EQ(dal->Ucet(), QStringLiteral("604000"));
    EXPECT_EQ(ramec->Text(QStringLiteral("LblParDo")),
              Hodnota("SELECT coalesce(CISLO_OBJCT, '') FROM TOBJCT WHERE ID_OBJCT = $1", {faktura.toLongLong()}));
    // A row at the reduced rate labels its VAT with the document's rate and
    // says how it is taxed and who carries it out.
    const QString realizator = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Realizátor"));
    Pg(QStringLiteral("WITH p AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, NAZEV_DOKPU, IDI_DPHDR_DOKPU) "
                      "SELECT ID_DOKLA_DOKOB, 'DPH snížená', 2 FROM TDOKOB WHERE ID_DOKOB = %1 RETURNING ID_DOKPU) "
                      "UPDATE TDOKOB SET ID_DOKPU_D_DOKOB = (SELECT ID_DOKPU FROM p) WHERE ID_DOKOB = %1; "
                      "UPDATE TDOKLA SET SAZ_DPH_SNIZ_DOKLA = 12 WHERE ID_DOKLA = (SELECT ID_DOKLA_DOKOB FROM TDOKOB "
                      "WHERE ID_DOKOB = %1); "
                      "INSERT INTO TDOKOW (ID_DOKOW, ID_REALIZATOR_DOKOW) SELECT ID_DOKOV_DOKOB, %2 FROM TDOKOB "
                      "WHERE ID_DOKOB = %1")
           .arg(ramec->DejIdRadku(), realizator));
    hlavicka->Refresh();
    ramec->Obnov();
    EXPECT_EQ(ramec->Label(QStringLiteral("LblDphNm"))->property("popisek").value<QLabel*>()->text(),
              QStringLiteral("DPH (12%)"));
    EXPECT_EQ(ramec->Text(QStringLiteral("LblZpusZdan")), QStringLiteral("S"));
    EXPECT_EQ(ramec->Text(QStringLiteral("LblRealizator")), QStringLiteral("Realizátor"));
    // The paired document's link opens its viewer.
    Klikni(ramec->Label(QStringLiteral("LblParDo")));
    EXPECT_NE(Prohlizec(faktura), nullptr) << Zpravy().join(u'|').toStdString();
    // Another row: the links follow it.
    ramec->SetIdRadku(QString());
    EXPECT_EQ(md->Ucet(), QString());
    EXPECT_EQ(ramec->Text(QStringLiteral("LblParDo")), QString());
    // A short frame scrolls its items instead of squeezing them over each other.
    {
        QWidget panel;
        ramec->setParent(&panel);
        ramec->setGeometry(0, 0, 300, 150);
        panel.resize(300, 150);
        panel.show();
        QCoreApplication::processEvents();
        const QLabel* nazev = ramec->findChild<QLabel*>(QStringLiteral("LblNazev"));
        EXPECT_TRUE(nazev && nazev->height() >= nazev->minimumSizeHint().height());
        ramec->setParent(nullptr);
    }
    // The VAT panel follows whether the firm pays VAT.
    const bool platce = TDbZakl::Current().GlobInfo().PlatceDph();
    EXPECT_EQ(ramec->Label(QStringLiteral("LblDphNm"))->isHidden(), !platce);
    EXPECT_EQ(TFrameQuickRadek::Vytvor(QStringLiteral("OBSU"), nullptr), nullptr);
    // A firm that pays no VAT: no VAT panel, the accounts plain "MD/Dal".
    TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    const bool byl = glob.PlatceDph();
    glob.SetPlatceDph(false);
    const std::unique_ptr<TFrameQuickRadek> neplatce = TFrameQuickRadek::Vytvor(QStringLiteral("OBDODDPR"), nullptr);
    glob.SetPlatceDph(byl);
    EXPECT_TRUE(neplatce->Label(QStringLiteral("LblDphNm"))->isHidden());
    EXPECT_EQ(neplatce->findChild<QWidget*>(QStringLiteral("PnlUctyZaklad"))->property("popisek").value<QLabel*>()->text(),
              QStringLiteral("MD/Dal"));
    EXPECT_TRUE(neplatce->findChild<QWidget*>(QStringLiteral("PnlUctyDph"))->isHidden());
    // A bank statement's expense row: its direction from the code list and
    // the payee's caption.
    const QString bankovni = Radek(QStringLiteral("OBDOPEBV"), 100, 100);
    Pg(QStringLiteral("INSERT INTO TPEDOB (ID_PEDOB, ID_DOKLA_PEDOB, VARS_PEDOB, MENA_PEDOB) SELECT ID_DOKOB, "
                      "ID_DOKLA_DOKOB, '4711', 'CZK' FROM TDOKOB WHERE ID_DOKOB = %1; "
                      "INSERT INTO TBANOB (ID_BANOB, PV_BANOB) VALUES (%1, 'V')")
           .arg(bankovni));
    ASSERT_NE(ramec, nullptr);
    ramec->Obnov();
    EXPECT_EQ(ramec->Text(QStringLiteral("LblPrijemVydej")), QStringLiteral("Výdej"));
    EXPECT_EQ(ramec->Text(QStringLiteral("LblVarSymbol")), QStringLiteral("4711"));
    EXPECT_EQ(ramec->Label(QStringLiteral("LblPlatce"))->property("popisek").value<QLabel*>()->text(),
              QStringLiteral("Příjemce"));
}

} // namespace
