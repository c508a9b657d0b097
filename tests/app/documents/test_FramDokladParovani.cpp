// The pairing and recapitulation pages of a document: a receivable's
// summary by side with issued and planned payments, a date limit leaving a
// later payment out of the list and the sums, the summary's rows readable
// on a page lower than the frame needs, a document without a pairing side
// marked, the home currency's document without the national view, and
// a row's base and VAT on one account pair summed into its turnovers.
#include "app/documents/FramDokladObratyUctu.h"
#include "app/documents/FramDokladParovani.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

using KParovaniDokladu::TSoucty;

// The four sums are actual debit, actual credit, planned debit and planned credit. On the debit
// side 1000 - 400 gives 600 and 600 - 100 gives 500. The third argument is the balance to check
// against: 600 agrees with the computed 600, so no mismatch is reported.
TEST(ParovaniDokladu, TheBalancesFollowTheSide)
{
    const TSoucty s{Currency(0), Currency(400), Currency(0), Currency(100)};
    const KParovaniDokladu::TSouhrn md = KParovaniDokladu::Spocti(u'M', Currency(1000), Currency(600), s);
    EXPECT_EQ(md.Pocatek, Currency(1000));
    EXPECT_EQ(md.Skutecny, Currency(600));
    EXPECT_EQ(md.Predpokladany, Currency(500));
    EXPECT_FALSE(md.Nesouhlasi);
    // A payable: the start is shown negated, a debit payment lowers it.
    const TSoucty z{Currency(300), Currency(0), Currency(50), Currency(0)};
    // Here -1000 - 300 gives -1300 and -1300 - 50 gives -1350. The given 600 differs from 1300
    // even in size, so the mismatch is flagged.
    const KParovaniDokladu::TSouhrn dal = KParovaniDokladu::Spocti(u'D', Currency(1000), Currency(-600), z);
    EXPECT_EQ(dal.Pocatek, Currency(-1000));
    EXPECT_EQ(dal.Skutecny, Currency(-1300));
    EXPECT_EQ(dal.Predpokladany, Currency(-1350));
    EXPECT_TRUE(dal.Nesouhlasi);
}

class FramDokladParovaniTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    // Both frames go before the base tear-down, while the login and the data they were opened on
    // still exist.
    void TearDown() override
    {
        parovani.reset();
        obraty.reset();
        ProhlizeceTest::TearDown();
    }
    // An issued receivable of 1 000 on 311-000.
    QString Faktura(const QString& mena = QStringLiteral("CZK"))
    {
        const QString id = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Pohledávka"));
        // The TPARDO row is inserted only when it is missing, so the UPDATE after it has a row to
        // fill either way. The current balance of 600 is written directly and fits one issued
        // payment of 400; a test with other payments gets a stored balance that differs from the
        // computed one.
        Pg(QStringLiteral("UPDATE TDOKLA SET MENA_DOKLA = '%2', STRANA_PAROV_DOKLA = 'M', UCET_MD_DOKLA = '311-000', "
                          "VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1;"
                          "INSERT INTO TPARDO (ID_PARDO) SELECT %1 WHERE NOT EXISTS (SELECT 1 FROM TPARDO WHERE "
                          "ID_PARDO = %1);"
                          "UPDATE TPARDO SET CASTKA_POC_PARDO = 1000, CASTKA_AKT_PARDO = 600, CASTKA_P_NM_PARDO = 1000, "
                          "CASTKA_A_NM_PARDO = 600 WHERE ID_PARDO = %1")
               .arg(id, mena));
        return id;
    }
    // A document paying the invoice on its credit side, made on the day.
    QString Platba(const QString& faktura, double castka, bool vystavena, const QString& den)
    {
        const QString id = NovyObjekt(QStringLiteral("OBDOIN"), QStringLiteral("Platba %1").arg(castka));
        // RETURNING hands the new account pair and the new group row to the final INSERT; each
        // yields one row, so the cross join of p and v makes a single item. ID_PARDO_DOKOB ties
        // that item to the invoice. VYSTAVEN_DOKLA decides whether the payment counts as actual or
        // planned, and DAT_VZNIK_OBJCT carries the day that the date limit is tested with.
        Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = %2 WHERE ID_DOKLA = %1;"
                          "UPDATE TOBJCT SET DAT_VZNIK_OBJCT = '%3' WHERE ID_OBJCT = %1;"
                          "WITH p AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU) "
                          "VALUES (%1, '221-000', '311-000') RETURNING ID_DOKPU), "
                          "v AS (INSERT INTO TDOKOV (ID_DOKLA_DOKOV, NAZEV_DOKOV) VALUES (%1, 'Úhrada') RETURNING ID_DOKOV) "
                          "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, ID_PARDO_DOKOB, ID_DOKPU_Z_DOKOB, "
                          "CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB) SELECT %1, ID_DOKOV, %4, ID_DOKPU, %5, %5 FROM p, v")
               .arg(id, vystavena ? QStringLiteral("true") : QStringLiteral("false"), den, faktura)
               .arg(castka));
        return id;
    }
    // Replaces the frame of an earlier call, so a reference returned before is dead afterwards.
    // Text() reads from the newest frame.
    TFrameDokladParovani& Parovani(const QString& id)
    {
        parovani = std::make_unique<TFrameDokladParovani>();
        parovani->SetIdDoklad(id);
        return *parovani;
    }
    QString Text(int radek, int sloupec) const { return parovani->Hodnota(radek, sloupec)->text(); }

    std::unique_ptr<TFrameDokladParovani> parovani;
    std::unique_ptr<TFrameDokladObratyUctu> obraty;
};

// Rows 0 to 4 are the start, the actual payments, the actual balance, the planned payments and the
// expected balance; column 0 is debit and column 1 credit. With 400 issued and 100 planned this
// reads 1000, 400, 600, 100, 500.
TEST_F(FramDokladParovaniTest, AReceivableShowsItsActualAndExpectedBalanceOnTheDebitSide)
{
    const QString faktura = Faktura();
    Platba(faktura, 400, true, QStringLiteral("2026-01-10"));
    Platba(faktura, 100, false, QStringLiteral("2026-01-20"));
    TFrameDokladParovani& p = Parovani(faktura);
    EXPECT_EQ(p.QueParPo()->RecordCount(), 2);
    EXPECT_EQ(p.LbParDokl()->text(), KParovaniDokladu::TextHlavy(u'M', QStringLiteral("311-000")));
    EXPECT_EQ(QStringList({Text(0, 0), Text(1, 1), Text(2, 0), Text(3, 1), Text(4, 0)}),
              QStringList({QStringLiteral("1 000,00"), QStringLiteral("400,00"), QStringLiteral("600,00"),
                           QStringLiteral("100,00"), QStringLiteral("500,00")}));
    for (int radek : {0, 2, 4})
        EXPECT_TRUE(Text(radek, 1).isEmpty()) << radek;
    // The payment is booked 221-000 against 311-000. The invoice stands on 311-000, so the
    // counter-account shown is the other one.
    EXPECT_EQ(p.QueParPo()->FieldByName(QStringLiteral("PROTIUCET_DOKOB"))->AsString(), QStringLiteral("221-000"));
    EXPECT_TRUE(p.Sumarizace()->isEnabled());

    // A limit before the payments leaves both out of the list and the sums.
    p.SetDatumDo(QDateTime(QDate(2026, 1, 5), QTime(23, 59)));
    EXPECT_EQ(p.QueParPo()->RecordCount(), 0);
    // With no payment counted, both balances fall back to the starting 1000, whatever balance is
    // stored.
    EXPECT_EQ(Text(2, 0), QStringLiteral("1 000,00"));
    EXPECT_EQ(Text(4, 0), QStringLiteral("1 000,00"));
    p.SetDatumDo(QDateTime(QDate(2026, 1, 15), QTime(23, 59)));
    EXPECT_EQ(p.QueParPo()->RecordCount(), 1);
    // Only the 400 of 10 January is inside the limit. The planned 100 of 20 January drops out, so
    // the expected balance equals the actual one, 1000 - 400.
    EXPECT_EQ(Text(4, 0), QStringLiteral("600,00"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'|').toStdString();
}

// A viewer's page (lower than the frame's least height) and a wide one:
// each label of the summary is as high as its font and none lies over
// another.
TEST_F(FramDokladParovaniTest, TheSummarysRowsDoNotOverlapOnALowPage)
{
    TFrameDokladParovani& p = Parovani(Faktura());
    for (const QSize velikost : {QSize(580, 330), QSize(1100, 420)}) {
        p.resize(velikost);
        p.show();
        // Lets the pending layout work finish; geometry read right after resize could still be the
        // old one.
        QApplication::processEvents();
        const QList<QLabel*> popisky = p.Sumarizace()->findChildren<QLabel*>();
        // Guards the loops below, which would pass without checking anything if no label were
        // found. Adding or removing a label in the summary means changing this number.
        ASSERT_EQ(popisky.size(), 17);
        for (qsizetype i = 0; i < popisky.size(); ++i) {
            // Geometry is relative to the parent widget, so comparing the rectangles relies on the
            // labels sharing one parent.
            const QRect rect = popisky[i]->geometry();
            const std::string jmeno = popisky[i]->objectName().toStdString() + " " + popisky[i]->text().toStdString();
            EXPECT_GE(rect.height(), popisky[i]->fontMetrics().height()) << velikost.height() << " " << jmeno;
            // Starting at i + 1 takes each pair once and never compares a label with itself.
            for (qsizetype j = i + 1; j < popisky.size(); ++j)
                EXPECT_FALSE(rect.intersects(popisky[j]->geometry()))
                    << velikost.height() << " " << jmeno << " / " << popisky[j]->text().toStdString();
        }
    }
}

// Three frames are opened in turn, and each reference is used only until the next Parovani call
// destroys its frame.
TEST_F(FramDokladParovaniTest, ADocumentWithoutAPairingSideIsMarkedAndTheHomeCurrencyHasNoNationalView)
{
    const QString obecny = NovyObjekt(QStringLiteral("OBDOIN"), QStringLiteral("Obecný doklad"));
    Pg(QStringLiteral("UPDATE TDOKLA SET STRANA_PAROV_DOKLA = 'X' WHERE ID_DOKLA = %1").arg(obecny));
    TFrameDokladParovani& p = Parovani(obecny);
    EXPECT_EQ(p.LbParDokl()->text(), KParovaniDokladu::TextNeparovatelny());
    EXPECT_EQ(p.QueParPo()->RecordCount(), 0);
    EXPECT_FALSE(p.Sumarizace()->isEnabled());
    EXPECT_TRUE(Text(0, 0).isEmpty());

    TFrameDokladParovani& domaci = Parovani(Faktura());
    EXPECT_FALSE(domaci.RBNarodni()->isEnabled());
    EXPECT_TRUE(domaci.RBOperativni()->isChecked());
    // A foreign currency makes the national view available, and the operative button then carries
    // the currency code as its caption.
    TFrameDokladParovani& cizi = Parovani(Faktura(QStringLiteral("EUR")));
    EXPECT_TRUE(cizi.RBNarodni()->isEnabled());
    EXPECT_EQ(cizi.RBOperativni()->text(), QStringLiteral("EUR"));
}

// The first item books its base 100 and its VAT 21 through two separate TDOKPU rows with the same
// accounts, the second books 50 with no VAT row. So 518-000 gets 100 + 21 = 121 on debit, 501-000
// gets 50, and 321-000 collects 121 + 50 = 171 on credit, a difference of -171.
TEST_F(FramDokladParovaniTest, ARowsBaseAndVatOnOneAccountPairAddUpInTheRecapitulation)
{
    const QString doklad = NovyObjekt(QStringLiteral("OBDODDNA"), QStringLiteral("Nákup"));
    Pg(QStringLiteral("WITH z AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU) "
                      "VALUES (%1, '518-000', '321-000') RETURNING ID_DOKPU), "
                      "d AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU) "
                      "VALUES (%1, 'D', '518-000', '321-000') RETURNING ID_DOKPU), "
                      "o AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU) "
                      "VALUES (%1, '501-000', '321-000') RETURNING ID_DOKPU) "
                      "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKPU_Z_DOKOB, ID_DOKPU_D_DOKOB, CASTKA_Z_NM_DOKOB, "
                      "CASTKA_D_NM_DOKOB) SELECT %1, z.ID_DOKPU, d.ID_DOKPU, 100, 21 FROM z, d "
                      "UNION ALL SELECT %1, o.ID_DOKPU, NULL, 50, 0 FROM o")
           .arg(doklad));
    obraty = std::make_unique<TFrameDokladObratyUctu>();
    obraty->SetIdDoklad(doklad);
    TKWQuery& q = *obraty->QueObraty();
    QStringList radky;
    // A side without turnover reads as an empty string, which leaves two spaces in a row in the
    // expected text. The order of the accounts is part of the check.
    for (q.First(); !q.Eof(); q.Next())
        radky << QStringLiteral("%1 %2 %3 %4")
                     .arg(q.FieldByName(QStringLiteral("UCET_UROZA"))->AsString(),
                          q.FieldByName(QStringLiteral("OBRAT_MD_UROZA"))->AsString(),
                          q.FieldByName(QStringLiteral("OBRAT_DAL_UROZA"))->AsString(),
                          q.FieldByName(QStringLiteral("ROZDIL_MD_DAL_UROZA"))->AsString());
    EXPECT_EQ(radky, (QStringList{QStringLiteral("321-000  171 -171"), QStringLiteral("501-000 50  50"),
                                  QStringLiteral("518-000 121  121")}));
    EXPECT_EQ(obraty->TitulekTisku(), QStringLiteral("Rekapitulace dokladu ") + Hodnota("SELECT coalesce(CISLO_OBJCT, '') FROM TOBJCT WHERE ID_OBJCT = $1", {doklad.toLongLong()}));

    // The same frame is moved to a document without items: the query must stay open and merely
    // hold no rows, so that nothing of the previous recapitulation remains.
    obraty->SetIdDoklad(NovyObjekt(QStringLiteral("OBDOIN"), QStringLiteral("Prázdný")));
    EXPECT_TRUE(obraty->QueObraty()->Active());
    EXPECT_TRUE(obraty->QueObraty()->IsEmpty());
}

} // namespace
