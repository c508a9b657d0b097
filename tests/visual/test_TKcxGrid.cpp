// The second list grid over lists of the demonstration branch: column
// filters and header sorting on the server, the stored layout, the
// object-image overlays, designed columns, shortened texts and the column
// manager.
#include "visual/grid/TFrmColManager.h"
#include "visual/grid/TKcxGrid.h"
#include "visual/support/DemoVisualFixture.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/widgets/TCustomImageList.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

namespace {

class TKcxGridTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        seznam = std::make_unique<TKWQuerySezDO>();
        seznam->SetConnection(Session());
        seznam->SetKodTridy(QStringLiteral("OBSUOR"));
        seznam->SetOrder(QStringLiteral("NAZEV_OBJCT"));
        seznam->SetOrdered(true);
        seznam->Open();
        ASSERT_TRUE(seznam->Active());
        zdroj.SetDataSet(seznam.get());
        grid = std::make_unique<TKcxGrid>();
        grid->resize(800, 400);
        grid->SetDataSource(&zdroj);
        grid->show();
        ASSERT_GE(Sloupec("NAZEV_OBJCT"), 0);
    }

    void TearDown() override
    {
        grid.reset();
        zdroj.SetDataSet(nullptr);
        seznam.reset();
        DemoVisualTest::TearDown();
    }

    int Sloupec(const char* pole) const { return grid->ColumnByFieldName(QString::fromLatin1(pole)); }
    int Smer(const char* pole) const { return grid->SmerTrideni(Sloupec(pole)); }

    void Vyber(const char* pole) { grid->setCurrentIndex(grid->Model()->index(0, Sloupec(pole))); }

    void KlikniTitulek(const char* pole, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QHeaderView* hlavicka = grid->horizontalHeader();
        const QPoint kde(hlavicka->sectionViewportPosition(Sloupec(pole)) + 5, hlavicka->height() / 2);
        QTest::mouseClick(hlavicka->viewport(), Qt::LeftButton, mod, kde);
    }

    std::unique_ptr<TKWQuerySezDO> seznam;
    TDataSource zdroj;
    std::unique_ptr<TKcxGrid> grid;
};

TEST_F(TKcxGridTest, ColumnFiltersReachTheServerAsLiteralsOfTheirColumns)
{
    const QString id = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'");
    const QString nazev = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {id});
    // Words and quotes in the typed text stay the text's: it is one literal.
    const QList<TKcxPodminkaSloupce> podminky{{"ID_OBJCT", "=", id}, {"NAZEV_OBJCT", "=", nazev}};
    const QString text = SestavFiltrSloupcu(*seznam, podminky);
    EXPECT_EQ(text, QStringLiteral("ID_OBJCT = %1 AND NAZEV_OBJCT = \"%2\"").arg(id, nazev));
    grid->NastavFiltrSloupcu(podminky);
    EXPECT_EQ(seznam->Filter(), text);
    EXPECT_TRUE(seznam->Filtered());
    EXPECT_EQ(seznam->RecordCount(), 1);
    EXPECT_EQ(seznam->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), id);

    const QList<TKcxPodminkaSloupce> ani{{"ID_OBJCT", "=", id}, {"NAZEV_OBJCT", "=", "x' or 'a' and 'b", true}};
    EXPECT_EQ(SestavFiltrSloupcu(*seznam, ani),
              QStringLiteral("ID_OBJCT = %1 OR NAZEV_OBJCT = \"x' or 'a' and 'b\"").arg(id));
    grid->NastavFiltrSloupcu({{"NAZEV_OBJCT", "LIKE", "x' or 'a' and 'b"}});
    EXPECT_EQ(seznam->RecordCount(), 0);
    grid->NastavFiltrSloupcu({{"NAZEV_OBJCT", "IS NOT NULL", {}}, {"ID_OBJCT", ">=", "0"}});
    EXPECT_GT(seznam->RecordCount(), 1);
    grid->NastavFiltrSloupcu({});
    EXPECT_FALSE(seznam->Filtered());
}

TEST_F(TKcxGridTest, AColumnFilterOfWrongInputIsRefusedAndTheListKeepsItsFilter)
{
    grid->NastavFiltrSloupcu({{"NAZEV_OBJCT", "IS NOT NULL", {}}});
    const QString pred = seznam->Filter();
    struct Pripad {
        TKcxPodminkaSloupce podminka;
        const char* chyba;
    };
    const Pripad pripady[] = {
        {{"ID_OBJCT", "=", "1 OR 1=1"}, "Hodnota \"1 OR 1=1\" sloupce ID_OBJCT není číslo."},
        {{"NEZNAMY", "=", "1"}, "Seznam nemá sloupec NEZNAMY."},
        {{"NAZEV_OBJCT", "; DROP", "x"}, "Porovnání \"; DROP\" nelze použít."},
        {{"ID_OBJCT", "LIKE", "1%"}, "Sloupec ID_OBJCT nelze porovnat podle vzoru."},
        {{"DAT_MODIF_OBJCT", ">", "31.2.2026"}, "Hodnota \"31.2.2026\" sloupce DAT_MODIF_OBJCT není datum."},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.chyba);
        try {
            grid->NastavFiltrSloupcu({p.podminka});
            ADD_FAILURE() << "accepted";
        } catch (const ExceptLumravia& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(p.chyba));
        }
        EXPECT_EQ(seznam->Filter(), pred);
    }
    EXPECT_EQ(SestavFiltrSloupcu(*seznam, {{"DAT_MODIF_OBJCT", "<", "1.2.2026"}, {"ID_OBJCT", ">", "-2,5"}}),
              QStringLiteral("DAT_MODIF_OBJCT < DATE'2026-02-01' AND ID_OBJCT > -2.5"));
}

TEST_F(TKcxGridTest, HeaderClicksToggleAddAndRemoveSortsOnTheServer)
{
    KlikniTitulek("DAT_MODIF_OBJCT");
    EXPECT_EQ(seznam->Order().toUpper(), "DAT_MODIF_OBJCT");
    KlikniTitulek("DAT_MODIF_OBJCT");
    EXPECT_EQ(Smer("DAT_MODIF_OBJCT"), 2) << seznam->Order().toStdString();
    KlikniTitulek("DAT_MODIF_OBJCT");
    EXPECT_EQ(Smer("DAT_MODIF_OBJCT"), 1) << seznam->Order().toStdString();
    KlikniTitulek("NAZEV_OBJCT", Qt::ShiftModifier);
    EXPECT_EQ(Smer("DAT_MODIF_OBJCT"), 1) << seznam->Order().toStdString();
    EXPECT_EQ(Smer("NAZEV_OBJCT"), 1) << seznam->Order().toStdString();
    // Ctrl takes one column's sort away; the last one's goes with the order.
    KlikniTitulek("DAT_MODIF_OBJCT", Qt::ControlModifier);
    EXPECT_EQ(seznam->Order().toUpper(), "NAZEV_OBJCT");
    KlikniTitulek("NAZEV_OBJCT", Qt::ControlModifier);
    EXPECT_EQ(seznam->Order(), QString());
    EXPECT_TRUE(seznam->Active());
    // A click without Shift replaces the order.
    KlikniTitulek("NAZEV_OBJCT");
    KlikniTitulek("DAT_MODIF_OBJCT");
    EXPECT_EQ(seznam->Order().toUpper(), "DAT_MODIF_OBJCT");
    // The object image never sorts.
    KlikniTitulek("IMG_IND_OBJCT");
    EXPECT_EQ(seznam->Order().toUpper(), "DAT_MODIF_OBJCT");
}

TEST_F(TKcxGridTest, F7SortsByTheColumnAloneAndShiftF7AddsIt)
{
    KlikniTitulek("DAT_MODIF_OBJCT");
    KlikniTitulek("DAT_ZANIK_OBJCT", Qt::ShiftModifier);
    Vyber("NAZEV_OBJCT");
    QTest::keyClick(grid.get(), Qt::Key_F7);
    EXPECT_EQ(seznam->Order().toUpper(), "NAZEV_OBJCT");
    QTest::keyClick(grid.get(), Qt::Key_F7);
    EXPECT_EQ(Smer("NAZEV_OBJCT"), 2);
    Vyber("DAT_MODIF_OBJCT");
    QTest::keyClick(grid.get(), Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(Smer("NAZEV_OBJCT"), 2) << seznam->Order().toStdString();
    EXPECT_EQ(Smer("DAT_MODIF_OBJCT"), 1) << seznam->Order().toStdString();
    bool nahrazeno = false;
    grid->OnSortingChanged = [&](TField*, int smer, int nahradit, bool& handled) {
        nahrazeno = nahradit == 1 && smer == 2;
        handled = true;
    };
    QTest::keyClick(grid.get(), Qt::Key_F7);
    EXPECT_TRUE(nahrazeno);
    // Handled by the owner: the list's order stays.
    EXPECT_EQ(Smer("DAT_MODIF_OBJCT"), 1);
}

TEST_F(TKcxGridTest, AStoredLayoutPutsTheColumnsItNamesFirst)
{
    const QString slozka = Hodnota("SELECT min(ID_SLOZK) FROM TSLOZK");
    const QStringList pred = grid->PoradiSloupcu();
    const int sirka = grid->SirkaSloupce(QStringLiteral("NAZEV_OBJCT"));
    Pg(QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = E'[GLOBAL]\\r\\nDAT_ZANIK_OBJCT=77\\r\\n"
                      "NEZNAME_POLE=5\\r\\nIMG_IND_OBJCT=x\\r\\n' WHERE ID_SLOZK = %1")
           .arg(slozka));
    const int obrazek = grid->SirkaSloupce(QStringLiteral("IMG_IND_OBJCT"));
    grid->LoadPoradiSloupcu(slozka);
    QStringList ocekavane{"DAT_ZANIK_OBJCT", "IMG_IND_OBJCT"};
    for (const QString& pole : pred)
        if (!ocekavane.contains(pole))
            ocekavane << pole;
    EXPECT_EQ(grid->PoradiSloupcu(), ocekavane);
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("DAT_ZANIK_OBJCT")), 77);
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("IMG_IND_OBJCT")), obrazek);
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("NAZEV_OBJCT")), sirka);
    EXPECT_FALSE(grid->PoradiFieldu());

    // A hidden column is not stored; a folder without a layout puts the
    // columns back in the list's order.
    grid->setColumnHidden(Sloupec("NAZEV_OBJCT"), true);
    grid->SavePoradiSloupcu(slozka);
    EXPECT_FALSE(Hodnota("SELECT PORADI_SLOUPCU_SLOZK FROM TSLOZK WHERE ID_SLOZK = $1::bigint", {slozka})
                     .contains(QStringLiteral("NAZEV_OBJCT=")));
    grid->setColumnHidden(Sloupec("NAZEV_OBJCT"), false);
    Pg(QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = NULL WHERE ID_SLOZK = %1").arg(slozka));
    grid->LoadPoradiSloupcu(slozka);
    EXPECT_EQ(grid->PoradiSloupcu(), pred);
    EXPECT_TRUE(grid->PoradiFieldu());
}

TEST_F(TKcxGridTest, ShortenedTextsFitTheirColumn)
{
    const int sloupec = Sloupec("NAZEV_OBJCT");
    const QString plny = grid->ZobrazenyText(0, sloupec);
    ASSERT_GT(plny.size(), 8);
    const QFontMetrics metriky = grid->fontMetrics();
    grid->setColumnWidth(sloupec, metriky.horizontalAdvance(plny.left(6)) + 1);
    EXPECT_EQ(grid->ZobrazenyText(0, sloupec), plny);
    grid->SetAutoShortFields(QStringLiteral("DAT_MODIF_OBJCT; NAZEV_OBJCT"));
    // The longest start narrower than the column, two characters less.
    EXPECT_EQ(grid->ZobrazenyText(0, sloupec), plny.left(4) + QStringLiteral("..."));
    grid->setColumnWidth(sloupec, metriky.horizontalAdvance(plny) + 1);
    EXPECT_EQ(grid->ZobrazenyText(0, sloupec), plny);
}

TEST_F(TKcxGridTest, TheColumnManagerHidesAndRenamesForTheGridsLife)
{
    QHeaderView* hlavicka = grid->horizontalHeader();
    TKModalniOdpoved samo;
    samo.CekatNaZavreni = true;
    runner->PridejOdpoved(samo);
    interaction->AnswerInput(true, QStringLiteral("Firma"));
    QPoint kde;
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto& spravce = dynamic_cast<TFrmColManager&>(okno);
        EXPECT_EQ(spravce.windowTitle(), QStringLiteral("Viditelnost sloupců"));
        kde = spravce.geometry().topLeft();
        QListWidget* seznamSloupcu = spravce.CheckListBox();
        ASSERT_EQ(seznamSloupcu->count(), hlavicka->count());
        for (int i = 0; i < seznamSloupcu->count(); ++i) {
            QListWidgetItem* radek = seznamSloupcu->item(i);
            EXPECT_EQ(radek->checkState(), Qt::Checked);
            if (radek->text() == grid->PopisSloupce(Sloupec("DAT_MODIF_OBJCT")))
                radek->setCheckState(Qt::Unchecked);
            if (radek->text() == grid->PopisSloupce(Sloupec("NAZEV_OBJCT"))) {
                const QPoint naRadku = seznamSloupcu->visualItemRect(radek).center();
                QTest::mouseClick(seznamSloupcu->viewport(), Qt::LeftButton, {}, naRadku);
                QTest::mouseDClick(seznamSloupcu->viewport(), Qt::LeftButton, {}, naRadku);
            }
        }
        spravce.BtnNastavit()->click();
    };
    const QPoint bod(hlavicka->sectionViewportPosition(Sloupec("NAZEV_OBJCT")) + 5, hlavicka->height() / 2);
    QContextMenuEvent klik(QContextMenuEvent::Mouse, bod, hlavicka->viewport()->mapToGlobal(bod));
    QApplication::sendEvent(hlavicka->viewport(), &klik);
    runner->OnZobrazeno = nullptr;
    ASSERT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_EQ(kde, QCursor::pos());
    EXPECT_TRUE(grid->isColumnHidden(Sloupec("DAT_MODIF_OBJCT")));
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_EQ(interaction->Requests().back().Caption, QStringLiteral("Zadejte nový popis pro"));
    EXPECT_EQ(grid->TitulekSloupce(Sloupec("NAZEV_OBJCT")), QStringLiteral("Firma"));
    // The list read again keeps the caption; the database does not know it.
    seznam->Close();
    seznam->Open();
    EXPECT_EQ(grid->TitulekSloupce(Sloupec("NAZEV_OBJCT")), QStringLiteral("Firma"));
    EXPECT_EQ(seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->DisplayLabel() == QStringLiteral("Firma"), false);

    // "Zavřít" changes nothing.
    runner->PridejOdpoved(samo);
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto& spravce = dynamic_cast<TFrmColManager&>(okno);
        for (int i = 0; i < spravce.CheckListBox()->count(); ++i)
            spravce.CheckListBox()->item(i)->setCheckState(Qt::Unchecked);
        spravce.BtnZavrit()->click();
    };
    grid->OtevriSpravceSloupcu(QPoint(10, 10));
    runner->OnZobrazeno = nullptr;
    EXPECT_FALSE(grid->isColumnHidden(Sloupec("NAZEV_OBJCT")));
}

// Lists of literal rows for the overlays and the designed columns.
class TKcxGridDataTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        query.SetConnection(Session());
        zdroj.SetDataSet(&query);
        for (int i = 0; i < 300; ++i)
            obrazky.Add(QIcon(QPixmap(16, 16)));
        grid.SetImages(&obrazky);
        grid.SetImageFieldName(QStringLiteral("IMG_IND_OBJCT"));
        grid.SetDataSource(&zdroj);
    }

    void TearDown() override
    {
        query.Close();
        DemoVisualTest::TearDown();
    }

    void Otevri(const QString& select)
    {
        query.Close();
        query.SetCommandText(select);
        query.Open();
    }

    TKWQuery query;
    TDataSource zdroj;
    TCustomImageList obrazky;
    TKcxGrid grid;
};

TEST_F(TKcxGridDataTest, ObjectImagesCarryTheOverlaysOfTheirRow)
{
    struct Pripad {
        const char* sloupce;
        QList<TKVrstvaObrazku> vrstvy;
    };
    // Cells of 20 pixels: the images 2 pixels in, 2 more with the opened
    // mark or the attachments after the image, else 10.
    const Pripad pripady[] = {
        {"104 AS IMG_IND_OBJCT, CAST(NULL AS BOOLEAN) AS OTEVRENO_VAAVI", {{104, {4, 2}}, {89, {20, 2}}}},
        {"104 AS IMG_IND_OBJCT, TRUE AS OTEVRENO_VAAVI", {{104, {4, 2}}}},
        {"104 AS IMG_IND_OBJCT, FALSE AS OTEVRENO_VAAVI, TRUE AS PRILOHY_EXIST_OBJCT",
         {{38, {20, 2}, true}, {104, {4, 2}}, {89, {20, 2}}}},
        {"104 AS IMG_IND_OBJCT, FALSE AS ENABLED_PRODU", {{104, {12, 2}, true}, {253, {10, 3}}}},
        {"193 AS IMG_IND_OBJCT, FALSE AS ENABLED_PRODU", {{193, {12, 2}}}},
        {"50 AS IMG_IND_OBJCT, DATE'2001-01-01' AS DAT_ZANIK_OBJCT", {{50, {12, 2}, true}, {24, {12, 2}}}},
        {"50 AS IMG_IND_OBJCT, DATE'2001-01-01' AS DAT_ZANIK_OBJCT, 2 AS VAR_ODEZVY_EMAIL_OBJCT",
         {{50, {12, 2}, true}, {235, {12, 2}}}},
        {"CAST(NULL AS INTEGER) AS IMG_IND_OBJCT, FALSE AS OTEVRENO_VAAVI", {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.sloupce);
        Otevri(QStringLiteral("SELECT %1 FROM TGLINF WHERE SEKCE_GLINF = \"OBKOEM\" AND PROMENNA_GLINF = "
                              "\"AVIZO_POVOLENO\"")
                   .arg(QString::fromLatin1(p.sloupce)));
        ASSERT_EQ(grid.Model()->rowCount(), 1);
        EXPECT_EQ(grid.VrstvyObrazku(0, QRect(0, 0, 40, 20)), p.vrstvy) << grid.VsechnySloupce().join(",").toStdString();
    }
}

TEST_F(TKcxGridDataTest, DesignedColumnsStayWhenTheListBringsOthers)
{
    const QString trojice = QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT < 0");
    const QString ctverice =
        QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT, DAT_VZNIK_OBJCT FROM TOBJCT WHERE ID_OBJCT < 0");
    for (bool navrzene : {true, false}) {
        SCOPED_TRACE(navrzene);
        TKcxGrid navrh;
        navrh.SetDataSource(&zdroj);
        Otevri(trojice);
        navrh.setColumnHidden(navrh.ColumnByFieldName(QStringLiteral("TRIDA_OBJCT")), true);
        navrh.horizontalHeader()->moveSection(1, 0);
        ASSERT_EQ(navrh.PoradiSloupcu(), (QStringList{"NAZEV_OBJCT", "ID_OBJCT"}));
        navrh.SetPersistentFields(navrzene);
        navrh.Loaded();
        Otevri(ctverice);
        if (navrzene)
            EXPECT_EQ(navrh.PoradiSloupcu(), (QStringList{"NAZEV_OBJCT", "ID_OBJCT"}));
        else
            EXPECT_EQ(navrh.PoradiSloupcu().size(), 4);
        navrh.SetDataSource(nullptr);
    }
    // Without columns at loading there is nothing designed to keep.
    query.Close();
    TKcxGrid prazdny;
    prazdny.SetDataSource(&zdroj);
    prazdny.SetPersistentFields(true);
    prazdny.Loaded();
    EXPECT_FALSE(prazdny.PersistentFields());
    prazdny.SetDataSource(nullptr);
}

} // namespace
