// The SQL listing and the column choice over the demonstration branch: the
// listing's open and close rules, the column tree of a class.
#include "visual/dialogs/TFormDialogSqlUniv.h"
#include "visual/dialogs/TFormDialogVyberSloupec.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "visual/controls/TKDataSource.h"
#include "visual/support/DemoVisualFixture.h"

#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>

namespace {

class SeznamyTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
};

// The grid reads its rows page by page as the view scrolls; the whole
// listing is every page read.
int VsechnyRadky(QAbstractItemModel& model)
{
    while (model.canFetchMore(QModelIndex()))
        model.fetchMore(QModelIndex());
    return model.rowCount();
}

TEST_F(SeznamyTest, TheListingOpensWhenShownAndClosesWithTheWindow)
{
    TFormDialogSqlUniv form;
    form.SetNadpis(QStringLiteral("Produkty"));
    EXPECT_EQ(form.PnlTopSqlUniv()->text(), QStringLiteral("Produkty"));
    // Without a text the empty query is not opened.
    bool otevreno = true;
    runner->OnZobrazeno = [&](QDialog&) { otevreno = form.QueData()->Active(); };
    runner->Odpovez(mrCancel);
    TKModalRunner::Current().Spust(form);
    EXPECT_FALSE(otevreno);

    form.SetSQL(QStringLiteral("SELECT KOD_PRODU FROM TPRODU ORDER BY KOD_PRODU"));
    int radku = 0;
    runner->OnZobrazeno = [&](QDialog&) {
        otevreno = form.QueData()->Active();
        radku = VsechnyRadky(*form.KDBGridSqlUniv()->model());
    };
    runner->Odpovez(mrCancel);
    TKModalRunner::Current().Spust(form);
    EXPECT_TRUE(otevreno);
    EXPECT_EQ(QString::number(radku), Hodnota("SELECT count(*) FROM TPRODU"));
    EXPECT_FALSE(form.QueData()->Active());

    // A new text closes an open query first; a caller's dataset closes too.
    form.QueData()->Open();
    form.SetSQL(QStringLiteral("SELECT NAZEV_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = \"OBPDNS\""));
    EXPECT_FALSE(form.QueData()->Active());
    TKWQuery vlastni;
    vlastni.SetConnection(Session());
    vlastni.SetCommandText(QStringLiteral("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = \"OBPDSK\""));
    form.DsData()->SetDataSet(&vlastni);
    runner->OnZobrazeno = [&](QDialog&) { radku = VsechnyRadky(*form.KDBGridSqlUniv()->model()); };
    runner->Odpovez(mrCancel);
    TKModalRunner::Current().Spust(form);
    EXPECT_EQ(QString::number(radku), Hodnota("SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBPDSK'"));
    EXPECT_FALSE(vlastni.Active());
    form.DsData()->SetDataSet(nullptr);
}

TEST_F(SeznamyTest, TheColumnsOfAClassByTable)
{
    TFormDialogVyberSloupec form;
    const QString titulek = form.windowTitle();
    form.SetTrida(QStringLiteral("NENI_TAKOVA"));
    EXPECT_EQ(form.windowTitle(), titulek);
    EXPECT_EQ(form.Tree()->topLevelItemCount(), 0);

    form.SetTrida(QStringLiteral("OBPDSK"));
    EXPECT_TRUE(form.windowTitle().startsWith(QStringLiteral("Sloupce druhu ")));
    form.RBKompletni()->click();
    QStringList tabulky;
    for (int i = 0; i < form.Tree()->topLevelItemCount(); ++i)
        tabulky << form.Tree()->topLevelItem(i)->text(0).section(u',', 0, 0);
    EXPECT_EQ(tabulky, (QStringList{QStringLiteral("TOBJCT"), QStringLiteral("TPRODU")}));
    auto sloupce = [&](int tabulka) {
        QStringList nazvy;
        QTreeWidgetItem* uzel = form.Tree()->topLevelItem(tabulka);
        for (int i = 0; i < uzel->childCount(); ++i)
            nazvy << uzel->child(i)->text(0).section(u',', 0, 0);
        return nazvy;
    };
    EXPECT_TRUE(sloupce(0).contains(QStringLiteral("NAZEV_OBJCT")));
    EXPECT_FALSE(sloupce(0).contains(QStringLiteral("KOD_PRODU")));
    EXPECT_TRUE(sloupce(1).contains(QStringLiteral("KOD_PRODU")));
    // Every column of the complete list, however long the list is.
    EXPECT_EQ(QString::number(sloupce(0).size() + sloupce(1).size()),
              Hodnota("SELECT cardinality(string_to_array(Seznam_Fieldu_Komplet('OBPDSK'), ','))"));

    EXPECT_EQ(form.DejSloupec(), QString());
    form.Tree()->setCurrentItem(form.Tree()->topLevelItem(1));
    EXPECT_EQ(form.DejSloupec(), QStringLiteral("TPRODU"));
    form.Tree()->setCurrentItem(form.Tree()->topLevelItem(1)->child(0));
    EXPECT_EQ(form.DejSloupec(), sloupce(1).first());
    // Switching the list rebuilds the tree and drops the choice.
    form.RBZakladni()->click();
    EXPECT_EQ(form.DejSloupec(), QString());
}

} // namespace
