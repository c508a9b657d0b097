// The column sum over the demonstration products: the count, sum and
// average per range, the marked rows, and the columns without a sum.
#include "visual/dialogs/TScitaciDialog.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TField.h"
#include "visual/controls/KLabely.h"
#include "visual/support/DemoVisualFixture.h"

#include <QPushButton>

namespace {

class ScitaciDialogTest : public DemoVisualTest {
protected:
    // The base class comes first because the login and the query need its session.
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // KNI-UC 349, PAP-A4 129, SRV-HOD 650, TON-01 1490.
        Otevri(QStringLiteral("SELECT ID_OBJCT, KOD_PRODU, CENA_PRODEJ_PRODU, DEC_CENA_PRODU FROM TOBJCT, TPRODU "
                              "WHERE ID_OBJCT = ID_PRODU AND KOD_PRODU IN (\"KNI-UC\", \"PAP-A4\", \"SRV-HOD\", \"TON-01\") "
                              "ORDER BY KOD_PRODU"));
    }

    void TearDown() override
    {
        // The query is closed while the session it reads through still exists.
        query.Close();
        DemoVisualTest::TearDown();
    }

    void Otevri(const QString& select)
    {
        // Closing first lets a test replace the rows of SetUp() with another select.
        query.Close();
        query.SetConnection(Session());
        query.SetPripojitFieldy(true);
        query.SetCommandText(select);
        query.Open();
    }

    struct TVysledek {
        QString Rozsah, Pocet, Soucet, Prumer;
        bool SoucetVidet;
    };

    TVysledek Secti(const QString& pole, int rozsah, const QList<TBookmark>& oznacene = {})
    {
        TScitaciDialog dialog;
        dialog.SetPole(query.FieldByName(pole));
        dialog.SetOznacene(oznacene);
        TVysledek v;
        // The labels are copied out while the window is open, as the dialog and its form do not
        // outlive this method. Non-breaking spaces between the thousands become plain ones, so
        // that the expected texts can be typed normally.
        dialog.OnZobrazeno = [&](TFormScitacka& f) {
            v = {f.LbRozsah()->text(), f.LbPocet()->text(), f.LbSoucet()->text().replace(QChar(0xA0), u' '),
                 f.LbPrumer()->text().replace(QChar(0xA0), u' '), f.LbSoucet()->isVisibleTo(&f)};
        };
        runner->Odpovez(mrOk);
        EXPECT_TRUE(dialog.Execute(rozsah));
        return v;
    }

    TKWQuery query;
};

// Amounts read in Czech, as their column shows them: the thousands apart,
// the field's decimals (at least two).
TEST_F(ScitaciDialogTest, SumsPerRange)
{
    struct Pripad {
        int Radek, Rozsah;
        const char* Popis;
        const char* Pocet;
        const char* Soucet;
    };
    // The rows are ordered by code, with prices 349, 129, 650 and 1490. From row 3 to the end that
    // is 650 + 1490 = 2140, from the start to row 2 it is 349 + 129 = 478. Range 1 means the
    // marked rows and falls back to the whole list when there are none.
    const Pripad pripady[] = {
        {1, 0, "Součet všech záznamů", "4", "2 618,00"},
        {1, 2, "Od aktuálního záznamu do konce", "4", "2 618,00"},
        {3, 2, "Od aktuálního záznamu do konce", "2", "2 140,00"},
        {2, 3, "Od začátku k aktuálnímu záznamu", "2", "478,00"},
        {2, 1, "Součet všech záznamů", "4", "2 618,00"}, // nothing marked
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Popis);
        query.SetRecNo(p.Radek);
        const TVysledek v = Secti(QStringLiteral("CENA_PRODEJ_PRODU"), p.Rozsah);
        EXPECT_EQ(v.Rozsah, QString::fromUtf8(p.Popis));
        EXPECT_EQ(v.Pocet, QString::fromLatin1(p.Pocet));
        EXPECT_EQ(v.Soucet, QString::fromUtf8(p.Soucet));
        EXPECT_TRUE(v.SoucetVidet);
    }
    const TVysledek cele = Secti(QStringLiteral("DEC_CENA_PRODU"), 0);
    // Four times the current row's value equals the sum because the four products hold the same
    // value in this column. The text has neither decimals nor a thousands gap.
    EXPECT_EQ(cele.Soucet, QString::number(4 * query.FieldByName(QStringLiteral("DEC_CENA_PRODU"))->AsInteger()));
}

TEST_F(ScitaciDialogTest, TheMarkedRowsAreSummedAlone)
{
    query.SetRecNo(1);
    const TBookmark prvni = query.Bookmark();
    query.SetRecNo(4);
    const TBookmark ctvrty = query.Bookmark();
    // The current row is outside the marked ones, so it must not enter the sum: 349 + 1490 = 1839,
    // and half of that is 919,50.
    query.SetRecNo(2);
    const TVysledek v = Secti(QStringLiteral("CENA_PRODEJ_PRODU"), 1, {prvni, ctvrty});
    EXPECT_EQ(v.Rozsah, QStringLiteral("Součet označených záznamů"));
    EXPECT_EQ(v.Pocet, QStringLiteral("2"));
    EXPECT_EQ(v.Soucet, QStringLiteral("1 839,00"));
    EXPECT_EQ(v.Prumer, QStringLiteral("919,50"));
    EXPECT_EQ(query.RecNo(), 2); // the current row stays
}

TEST_F(ScitaciDialogTest, ColumnsWithoutASum)
{
    // A text column and an empty list show the count alone.
    const TVysledek text = Secti(QStringLiteral("KOD_PRODU"), 0);
    EXPECT_EQ(text.Pocet, QStringLiteral("4"));
    // The sum is hidden for text, yet the dialog still runs and counts the rows.
    EXPECT_FALSE(text.SoucetVidet);
    // No product has this code, so the dialog runs over zero rows; its sum is then empty as well
    // as hidden, not a zero.
    Otevri(QStringLiteral("SELECT ID_OBJCT, CENA_PRODEJ_PRODU FROM TOBJCT, TPRODU WHERE ID_OBJCT = ID_PRODU AND "
                          "KOD_PRODU = 'NIC'"));
    const TVysledek prazdny = Secti(QStringLiteral("CENA_PRODEJ_PRODU"), 0);
    EXPECT_EQ(prazdny.Pocet, QStringLiteral("0"));
    EXPECT_TRUE(prazdny.Soucet.isEmpty());
    EXPECT_FALSE(prazdny.SoucetVidet);
}

} // namespace
