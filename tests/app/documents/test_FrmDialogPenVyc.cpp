// The cash denomination count of the demo cash desk's koruna: the counts
// kept in the connection's work table (a temporary table nobody else sees),
// the counted total and the difference (red bold unless zero) from the
// table also when the count is reopened, a currency without denominations,
// and the count's report read back from its PDF.
#include "app/documents/FrmDialogPenVyc.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/PdfText.h"
#include "common/QtPrint.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "report/KWQueryTisk.h"

#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

class FrmDialogPenVycTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        koruna = IdObjektu(QStringLiteral("OBPDNS"), QStringLiteral("Česká koruna (hotovost)"));
        Pg(QStringLiteral("DELETE FROM TPROMJ WHERE ID_PRODU_PROMJ = %1; "
                          "INSERT INTO TPRODU (ID_PRODU) SELECT %1 WHERE NOT EXISTS (SELECT 1 FROM TPRODU WHERE ID_PRODU = %1); "
                          "INSERT INTO TPROMJ (ID_PRODU_PROMJ, IDS_PROMJ, NAZEV_PROMJ, KOEF_PROMJ) VALUES "
                          "(%1, 'B1000', 'Bankovka 1000 Kč', 1000), (%1, 'M10', 'Mince 10 Kč', 10), "
                          "(%1, 'B100', 'Bankovka 100 Kč', 100)")
               .arg(koruna));
        mena.SetId(koruna);
        mena.SetNazev(QStringLiteral("Česká koruna (hotovost)"));
        pokladna.SetId(IdObjektu(QStringLiteral("OBSLDKPO"), QStringLiteral("Pokladna Brno")));
        pokladna.SetNazev(QStringLiteral("Pokladna Brno"));
    }

    static QStringList Radky(const TFormDialogPenVyc& dialog)
    {
        QStringList radky;
        const QTableWidget* grid = dialog.GridPenVyc();
        for (int r = 0; r < grid->rowCount(); ++r)
            radky << grid->item(r, 0)->text() + u'|' + grid->item(r, 1)->text() + u'|' + grid->item(r, 2)->text();
        return radky;
    }

    QString koruna;
    TKDatObjekt mena;
    TKDatObjekt pokladna;
};

TEST_F(FrmDialogPenVycTest, TheCountIsKeptAndItsTotalComesFromTheWorkTable)
{
    {
        TFormDialogPenVyc dialog;
        dialog.SetMena(&mena);
        dialog.SetPokladna(&pokladna);
        dialog.SetCelkemMaBytSkut(2350);
        runner->OnZobrazeno = [&](QDialog&) {
            EXPECT_EQ(Radky(dialog), (QStringList{QStringLiteral("Mince 10 Kč|0|0,00"), QStringLiteral("Bankovka 100 Kč|0|0,00"),
                                                  QStringLiteral("Bankovka 1000 Kč|0|0,00")}));
            EXPECT_DOUBLE_EQ(dialog.Rozdil(), -2350);
            EXPECT_TRUE(dialog.LblRozdil()->font().bold());
            dialog.GridPenVyc()->item(0, 1)->setText(QStringLiteral("5"));
            dialog.GridPenVyc()->item(1, 1)->setText(QStringLiteral("3"));
            dialog.GridPenVyc()->item(2, 1)->setText(QStringLiteral("2"));
            EXPECT_EQ(dialog.LblCelkemJe()->text(), QStringLiteral("2 350,00"));
            EXPECT_FALSE(dialog.LblRozdil()->font().bold());
        };
        runner->Odpovez(mrOk);
        ASSERT_TRUE(dialog.Execute()) << Zpravy().join(u'|').toStdString();
        EXPECT_DOUBLE_EQ(dialog.CelkemJeSkut(), 2350);
        EXPECT_DOUBLE_EQ(dialog.Rozdil(), 0);
        // The table is the connection's own temporary one.
        EXPECT_TRUE(dialog.JmenoTabulky().startsWith(QStringLiteral("KTMP_"))) << dialog.JmenoTabulky().toStdString();
        EXPECT_EQ(Hodnota("SELECT count(*) FROM pg_catalog.pg_class WHERE lower(relname) = lower($1) AND relpersistence = 't'",
                          {dialog.JmenoTabulky()}),
                  QStringLiteral("1"));
    }
    // Reopened in the same run: the counts are there, and so is their total.
    TFormDialogPenVyc znovu;
    znovu.SetMena(&mena);
    znovu.SetCelkemMaBytSkut(2400);
    runner->OnZobrazeno = [&](QDialog&) {
        EXPECT_EQ(Radky(znovu).value(2), QStringLiteral("Bankovka 1000 Kč|2|2 000,00"));
        EXPECT_EQ(znovu.LblCelkemJe()->text(), QStringLiteral("2 350,00"));
        EXPECT_EQ(znovu.LblRozdil()->text(), QStringLiteral("-50,00"));
        EXPECT_TRUE(znovu.LblRozdil()->font().bold());
    };
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(znovu.Execute());
    EXPECT_DOUBLE_EQ(znovu.CelkemJeSkut(), 2350);
    runner->OnZobrazeno = nullptr;

    // Printed: the rows and the totals.
    QTemporaryDir slozka;
    TKWQueryTisk tisk;
    tisk.SetConnection(&Session());
    znovu.SetPokladna(&pokladna);
    znovu.PripravTisk(tisk);
    tisk.SetExportPDF(true);
    tisk.PdfSoubor = slozka.filePath(QStringLiteral("vycetka.pdf"));
    ASSERT_EQ(tisk.Tiskni(nullptr, false, QString(), znovu.QuePenVyc(), false), 1) << Zpravy().join(u'\n').toStdString();
    const QString text = test::PdfText(tisk.PdfSoubor);
    for (const char* cast : {"Peněžní výčetka", "Česká koruna (hotovost)", "Pokladna Brno", "Bankovka 1000 Kč", "2 000,00",
                             "Mince 10 Kč", "Celkem má být", "Rozdíl"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(cast))) << cast << "\n" << text.toStdString();
}

TEST_F(FrmDialogPenVycTest, ACurrencyWithoutDenominationsCountsNothing)
{
    const QString euro = IdObjektu(QStringLiteral("OBPDNS"), QStringLiteral("Euro (hotovost)"));
    TKDatObjekt eura;
    eura.SetId(euro);
    eura.SetNazev(QStringLiteral("Euro (hotovost)"));
    TFormDialogPenVyc dialog;
    dialog.SetMena(&eura);
    dialog.SetCelkemMaBytSkut(120.5);
    runner->Odpovez(mrOk);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.GridPenVyc()->rowCount(), 0);
    EXPECT_DOUBLE_EQ(dialog.CelkemJeSkut(), 0);
    EXPECT_DOUBLE_EQ(dialog.Rozdil(), -120.5);
}

} // namespace
