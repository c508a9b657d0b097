// The list grid over a contact list of the demonstration branch: the column
// layout stored per folder and user, the type-ahead filter, sorting, the
// keys, the basket and opening the object behind a cell.
#include "visual/grid/TKDBGrid.h"
#include "visual/grid/KRozlozeniSloupcu.h"
#include "visual/grid/TKTazeniMrizky.h"
#include "visual/trees/TKDragObject.h"
#include "visual/support/MrizkaKontaktuFixture.h"
#include "visual/support/OknoEditu.h"

#include "common/RecordingViewerWindow.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/queries/KSlozkyStromu.h"
#include "platform/TStringList.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/widgets/TCustomImageList.h"

#include <QDialog>
#include <QHeaderView>
#include <QApplication>
#include <QVBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <functional>

namespace {

class TKDBGridTest : public MrizkaKontaktuTest<TKDBGrid> {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        context.Context().SetMainWindow(&hlavni);
        Prihlas(Login());
        slozka = Hodnota("SELECT min(ID_SLOZK) FROM TSLOZK");
        UkazKontakty();
    }

    // Who works with the list.
    virtual QString Login() const { return QStringLiteral("DEMOSPRAVCE"); }

    void TearDown() override
    {
        ZavriKontakty();
        context.Context().SetMainWindow(nullptr);
        DemoVisualTest::TearDown();
    }

    void Vyber(const char* pole, int radek = 0)
    {
        grid->setCurrentIndex(grid->Model()->index(radek, Sloupec(pole)));
    }

    QString Ulozene() const
    {
        return Hodnota("SELECT PORADI_SLOUPCU_SLOZK FROM TSLOZK WHERE ID_SLOZK = $1", {slozka.toLongLong()});
    }

    // Clicks the title of the column, with the modifiers.
    void KlikniTitulek(int sloupec, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QHeaderView* hlavicka = grid->horizontalHeader();
        const QPoint kde(hlavicka->sectionViewportPosition(sloupec) + 5, hlavicka->height() / 2);
        QTest::mouseClick(hlavicka->viewport(), Qt::LeftButton, mod, kde);
    }

    // Every object of the branch by its ID: a list longer than two pages.
    struct TObjekty {
        explicit TObjekty(TKSQLConnection* session)
        {
            Data.SetConnection(session);
            Data.SetCommandText(QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT ORDER BY ID_OBJCT"));
            Zdroj.SetDataSet(&Data);
        }
        ~TObjekty()
        {
            Data.Close();
            Zdroj.SetDataSet(nullptr);
        }
        TSQLQuovaDataSet Data;
        TDataSource Zdroj;
    };

    // The long list's grid, shown at a size of about twenty rows.
    static void UkazDlouhy(TKDBGrid& dlouhy, TDataSource& zdroj)
    {
        dlouhy.resize(400, 300);
        dlouhy.SetDataSource(&zdroj);
        dlouhy.show();
    }

    test::TRecordingViewerWindow hlavni;
    QString slozka;
};

TEST_F(TKDBGridTest, LayoutOfTheUserOrGlobalSectionIsAppliedAndOthersAreKept)
{
    const QString login = Session()->LoginName();
    // The stored keys come first; columns they miss are put back at their
    // own places among them.
    Pg(QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = E'[GLOBAL]\\r\\nDAT_ZANIK_OBJCT=77\\r\\n"
                      "IMG_IND_OBJCT=20\\r\\n\\r\\n[JINY]\\r\\nNAZEV_OBJCT=300\\r\\n\\r\\n' WHERE ID_SLOZK = %1")
           .arg(slozka));
    ASSERT_GE(Sloupec("DAT_MODIF_OBJCT"), 0) << grid->PoradiSloupcu().join(",").toStdString();
    NactiPoradiSloupcu(*grid, slozka);
    EXPECT_EQ(grid->PoradiSloupcu().mid(0, 4),
              QStringList({"DAT_ZANIK_OBJCT", "NAZEV_OBJCT", "DAT_MODIF_OBJCT", "IMG_IND_OBJCT"}));
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("DAT_ZANIK_OBJCT")), 77);
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("IMG_IND_OBJCT")), 20);
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("NAZEV_OBJCT")), 100);

    // The user's own section wins; a key of no field is ignored, a column
    // the section misses keeps its place and takes width 100.
    Pg(QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = E'[GLOBAL]\\r\\nDAT_MODIF_OBJCT=77\\r\\n\\r\\n"
                      "[%1]\\r\\nNEZNAME_POLE=5\\r\\nNAZEV_OBJCT=222\\r\\nDAT_MODIF_OBJCT=x\\r\\n' WHERE ID_SLOZK = %2")
           .arg(login, slozka));
    NactiPoradiSloupcu(*grid, slozka);
    const QStringList poradi = grid->PoradiSloupcu();
    EXPECT_LT(poradi.indexOf(QStringLiteral("NAZEV_OBJCT")), poradi.indexOf(QStringLiteral("DAT_MODIF_OBJCT")));
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("NAZEV_OBJCT")), 222);
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("DAT_MODIF_OBJCT")), 100);

    Pg(QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = E'[GLOBAL]\\r\\nDAT_MODIF_OBJCT=77\\r\\n\\r\\n"
                      "[JINY]\\r\\nNAZEV_OBJCT=300\\r\\n' WHERE ID_SLOZK = %1")
           .arg(slozka));
    grid->setColumnWidth(Sloupec("NAZEV_OBJCT"), 211);
    UlozPoradiSloupcu(*grid, slozka);
    QString text = Ulozene();
    EXPECT_TRUE(text.contains(QStringLiteral("[GLOBAL]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[JINY]\r\nNAZEV_OBJCT=300"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[%1]").arg(login))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("NAZEV_OBJCT=211"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ORDER=NAZEV_OBJCT"))) << text.toStdString();

    UlozPoradiSloupcu(*grid, slozka, QString(), true);
    text = Ulozene();
    EXPECT_FALSE(text.contains(QStringLiteral("[%1]").arg(login))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[GLOBAL]")));
    EXPECT_TRUE(text.contains(QStringLiteral("[JINY]")));
}

// A column hidden while the layout is saved keeps its place and width, in
// the folder and in the window settings, and has them again when shown.
TEST_F(TKDBGridTest, LayoutsKeepHiddenColumns)
{
    const QString login = Session()->LoginName();
    grid->setColumnWidth(Sloupec("DAT_MODIF_OBJCT"), 133);
    const QStringList vsechny = grid->VsechnySloupce();
    const int pozice = vsechny.indexOf(QStringLiteral("DAT_MODIF_OBJCT"));
    ASSERT_GT(pozice, 0);
    grid->SetColumnVisible(QStringLiteral("DAT_MODIF_OBJCT"), false);
    EXPECT_FALSE(grid->PoradiSloupcu().contains(QStringLiteral("DAT_MODIF_OBJCT")));
    EXPECT_EQ(grid->VsechnySloupce(), vsechny);
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("DAT_MODIF_OBJCT")), 133);

    UlozPoradiSloupcu(*grid, slozka);
    TKIniFile ulozeny;
    TStringList radky;
    radky.SetText(Ulozene());
    ulozeny.SetStrings(&radky);
    TKIniFile okno;
    UlozColumnsCfg(*grid, &okno, QStringLiteral("Seznam"), false);
    for (const auto& [ini, sekce] : {std::pair<TKIniFile*, QString>{&ulozeny, login}, {&okno, QStringLiteral("Seznam")}}) {
        SCOPED_TRACE(sekce.toStdString());
        TStringList klice;
        ini->ReadSection(sekce, &klice);
        EXPECT_EQ(klice.ToStringList().mid(0, vsechny.size()), vsechny);
        EXPECT_EQ(ini->ReadInteger(sekce, QStringLiteral("DAT_MODIF_OBJCT"), 0), 133);
    }

    // Read back into a grid whose columns stand otherwise, the hidden column
    // goes back to its place with its width.
    QHeaderView* hlavicka = grid->horizontalHeader();
    hlavicka->moveSection(hlavicka->visualIndex(Sloupec("DAT_MODIF_OBJCT")), 0);
    grid->SetSirkaSloupce(QStringLiteral("DAT_MODIF_OBJCT"), 40);
    NactiPoradiSloupcu(*grid, slozka);
    EXPECT_EQ(grid->VsechnySloupce(), vsechny);
    grid->SetColumnVisible(QStringLiteral("DAT_MODIF_OBJCT"), true);
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("DAT_MODIF_OBJCT")), 133);
}

// A grid over a plain SQL dataset (no class query) keeps its layout in the
// folder as a list query's grid does, and reads it back.
TEST_F(TKDBGridTest, APlainDatasetsGridSavesAndLoadsItsLayout)
{
    TObjekty vsechny(Session());
    vsechny.Data.SetOrder(QStringLiteral("NAZEV_OBJCT"));
    vsechny.Data.Open();
    TKDBGrid prosty;
    UkazDlouhy(prosty, vsechny.Zdroj);
    ASSERT_EQ(prosty.PoradiSloupcu(), QStringList({"ID_OBJCT", "NAZEV_OBJCT"}));
    prosty.SetSirkaSloupce(QStringLiteral("NAZEV_OBJCT"), 173);
    UlozPoradiSloupcu(prosty, slozka);
    const QString text = Ulozene();
    EXPECT_TRUE(text.contains(QStringLiteral("[%1]\r\nID_OBJCT=").arg(Session()->LoginName()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("NAZEV_OBJCT=173\r\nORDER=NAZEV_OBJCT"))) << text.toStdString();

    QHeaderView* hlavicka = prosty.horizontalHeader();
    hlavicka->moveSection(hlavicka->visualIndex(prosty.ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"))), 0);
    prosty.SetSirkaSloupce(QStringLiteral("NAZEV_OBJCT"), 50);
    EXPECT_TRUE(NactiPoradiSloupcu(prosty, slozka));
    EXPECT_EQ(prosty.PoradiSloupcu(), QStringList({"ID_OBJCT", "NAZEV_OBJCT"}));
    EXPECT_EQ(prosty.SirkaSloupce(QStringLiteral("NAZEV_OBJCT")), 173);
    EXPECT_TRUE(hlavni.Volani().isEmpty()) << hlavni.Volani().join('\n').toStdString();
    prosty.SetDataSource(nullptr);
}

// A field's column is the one that shows it in the list as it is now: a
// list opened again with other columns, or in another order, finds its
// columns anew, and a field it no longer shows has none.
TEST_F(TKDBGridTest, AFieldsColumnFollowsTheListsColumns)
{
    TObjekty objekty(Session());
    TKDBGrid mrizka;
    UkazDlouhy(mrizka, objekty.Zdroj);
    const struct {
        const char* Select;
        int Id;
        int Nazev;
        int Trida;
    } pripady[] = {{"SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT", 0, 1, -1},
                   {"SELECT TRIDA_OBJCT, NAZEV_OBJCT, ID_OBJCT FROM TOBJCT", 2, 1, 0},
                   {"SELECT NAZEV_OBJCT FROM TOBJCT", -1, 0, -1},
                   {"SELECT ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT FROM TOBJCT", 0, 2, 1}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Select);
        objekty.Data.Close();
        objekty.Data.SetCommandText(QString::fromLatin1(p.Select));
        objekty.Data.Open();
        EXPECT_EQ(mrizka.ColumnByFieldName(QStringLiteral("ID_OBJCT")), p.Id);
        EXPECT_EQ(mrizka.ColumnByFieldName(QStringLiteral("NAZEV_OBJCT")), p.Nazev);
        EXPECT_EQ(mrizka.ColumnByFieldName(QStringLiteral("TRIDA_OBJCT")), p.Trida);
    }
    mrizka.SetDataSource(nullptr);
}

// The same list for a user who is no administrator.
class TKDBGridUzivatelTest : public TKDBGridTest {
protected:
    QString Login() const override { return QStringLiteral("DEMOOBCHODNIK"); }
};

// A user saves the layout of a folder he made: his section is written, the
// others are kept.
TEST_F(TKDBGridUzivatelTest, AUserSavesTheLayoutOfHisFolder)
{
    const QString koren = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDS' AND OTEC_OBJCT IS NULL "
                                  "AND ID_OWNUSR_OBJCT = $1",
                                  {IdUzivatele(Login()).toLongLong()});
    ASSERT_FALSE(koren.isEmpty());
    const qint64 moje = TKSlozkyStromu(*Session()).VytvorSlozku(QStringLiteral("OBSLDS"), QStringLiteral("Moje složka"),
                                                               IdUzivatele(Login()).toLongLong(), 0, koren);
    ASSERT_GT(moje, 0);
    slozka = QString::number(moje);
    Pg(QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = E'[GLOBAL]\\r\\nNAZEV_OBJCT=300\\r\\n' WHERE ID_SLOZK = %1")
           .arg(slozka));
    grid->setColumnWidth(Sloupec("NAZEV_OBJCT"), 187);
    UlozPoradiSloupcu(*grid, slozka);
    const QString text = Ulozene();
    EXPECT_TRUE(text.contains(QStringLiteral("[%1]\r\n").arg(Session()->LoginName()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("NAZEV_OBJCT=187"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[GLOBAL]\r\nNAZEV_OBJCT=300"))) << text.toStdString();
    EXPECT_TRUE(hlavni.Volani().isEmpty()) << hlavni.Volani().join('\n').toStdString();

    // A folder he may read but not change: the server's row security writes
    // nothing without an error, and the user is told why.
    slozka = IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Smlouvy"));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(slozka));
    const QString cizi = Ulozene();
    UlozPoradiSloupcu(*grid, slozka);
    EXPECT_EQ(Ulozene(), cizi);
    EXPECT_TRUE(hlavni.Volani().join('\n').contains(QStringLiteral("složku nemáte právo měnit")))
        << hlavni.Volani().join('\n').toStdString();
}

TEST_F(TKDBGridTest, TypedTextFiltersAsAQuotedLiteral)
{
    grid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    Vyber("NAZEV_OBJCT");
    const QString prvni = seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    QTest::keyClicks(grid.get(), prvni.left(2));
    grid->NastavNazevZacina();
    EXPECT_EQ(grid->PodminkaHledani(), QStringLiteral("NAZEV_OBJCT .= \"%1\"").arg(prvni.left(2)));
    EXPECT_GE(grid->Model()->rowCount(), 1);
    EXPECT_TRUE(seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString().startsWith(prvni.left(2)));

    // Quotes of either kind stay inside the literal: the list opens empty.
    QTest::keyClick(grid.get(), Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_TRUE(grid->PodminkaHledani().isEmpty());
    QTest::keyClicks(grid.get(), QStringLiteral("a\" or \"\"=\"' x"));
    grid->NastavNazevZacina();
    EXPECT_EQ(grid->PodminkaHledani(), QStringLiteral("NAZEV_OBJCT .= \"a\"\" or \"\"\"\"=\"\"' x\""));
    EXPECT_TRUE(seznam->Active());
    EXPECT_EQ(grid->Model()->rowCount(), 0);

    grid->SetFieldQSMode(TQuickSearchMode::qsmObsahuje);
    grid->NastavNazevZacina();
    EXPECT_TRUE(grid->PodminkaHledani().startsWith(QStringLiteral("NAZEV_OBJCT .=. ")));
    QTest::keyClick(grid.get(), Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_TRUE(seznam->HledanyText.isEmpty());
    // Backspace on an empty text arms nothing.
    QTest::keyClick(grid.get(), Qt::Key_Backspace);
    EXPECT_TRUE(seznam->HledanyText.isEmpty());
}

// The list read again (type-ahead, another filter) keeps the columns as the
// user left them: widths and order by field name, not the header's default.
TEST_F(TKDBGridTest, ColumnsKeepTheirWidthsAndOrderWhenTheTypeAheadNarrowsTheList)
{
    grid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    grid->setColumnWidth(Sloupec("NAZEV_OBJCT"), 260);
    grid->setColumnWidth(Sloupec("DAT_MODIF_OBJCT"), 143);
    QHeaderView* header = grid->horizontalHeader();
    header->moveSection(header->visualIndex(Sloupec("DAT_MODIF_OBJCT")), 0);
    const QStringList poradi = grid->PoradiSloupcu();

    Vyber("NAZEV_OBJCT");
    const QString prvni = seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    QTest::keyClicks(grid.get(), prvni.left(1));
    grid->NastavNazevZacina();
    ASSERT_FALSE(grid->PodminkaHledani().isEmpty());
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("NAZEV_OBJCT")), 260);
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("DAT_MODIF_OBJCT")), 143);
    EXPECT_EQ(grid->PoradiSloupcu(), poradi);

    QTest::keyClick(grid.get(), Qt::Key_Backspace, Qt::ControlModifier);
    grid->NastavNazevZacina();
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("NAZEV_OBJCT")), 260);
    EXPECT_EQ(grid->PoradiSloupcu(), poradi);
}

TEST_F(TKDBGridTest, TitleClicksSortAndShiftAddsToTheOrder)
{
    KlikniTitulek(Sloupec("DAT_MODIF_OBJCT"));
    EXPECT_EQ(grid->StavTrideni(Sloupec("DAT_MODIF_OBJCT")), 1) << seznam->Order().toStdString();
    EXPECT_EQ(grid->StavTrideni(Sloupec("NAZEV_OBJCT")), 0) << seznam->Order().toStdString();
    KlikniTitulek(Sloupec("DAT_MODIF_OBJCT"));
    EXPECT_EQ(grid->StavTrideni(Sloupec("DAT_MODIF_OBJCT")), 2) << seznam->Order().toStdString();
    KlikniTitulek(Sloupec("NAZEV_OBJCT"), Qt::ShiftModifier);
    EXPECT_EQ(grid->StavTrideni(Sloupec("DAT_MODIF_OBJCT")), 2) << seznam->Order().toStdString();
    EXPECT_EQ(grid->StavTrideni(Sloupec("NAZEV_OBJCT")), 1) << seznam->Order().toStdString();

    // F7 sorts by the selected column; with Shift it joins the order.
    Vyber("NAZEV_OBJCT");
    QTest::keyClick(grid.get(), Qt::Key_F7);
    EXPECT_EQ(seznam->Order().toUpper(), "NAZEV_OBJCT");
    EXPECT_EQ(grid->StavTrideni(Sloupec("DAT_MODIF_OBJCT")), 0) << seznam->Order().toStdString();
    Vyber("DAT_MODIF_OBJCT");
    QTest::keyClick(grid.get(), Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(grid->StavTrideni(Sloupec("NAZEV_OBJCT")), 1) << seznam->Order().toStdString();
    EXPECT_EQ(grid->StavTrideni(Sloupec("DAT_MODIF_OBJCT")), 1) << seznam->Order().toStdString();

    // A title dragged to another place does not sort.
    const QString pred = seznam->Order();
    QHeaderView* hlavicka = grid->horizontalHeader();
    const QPoint kde(hlavicka->sectionViewportPosition(Sloupec("NAZEV_OBJCT")) + 5, hlavicka->height() / 2);
    QTest::mousePress(hlavicka->viewport(), Qt::LeftButton, {}, kde);
    hlavicka->moveSection(hlavicka->visualIndex(Sloupec("NAZEV_OBJCT")), 0);
    QTest::mouseRelease(hlavicka->viewport(), Qt::LeftButton, {}, kde);
    EXPECT_EQ(seznam->Order(), pred);
    EXPECT_EQ(grid->PoradiSloupcu().first(), "NAZEV_OBJCT");
}

// A number or code that stands for a named thing shows the name: the owner
// group, the class.
TEST_F(TKDBGridTest, TheOwnerGroupAndTheClassShowTheirNames)
{
    const int skupina = Sloupec("ID_OWNGRP_OBJCT");
    ASSERT_GE(skupina, 0);
    const QModelIndex bunka = grid->Model()->index(0, skupina);
    const QString id = grid->Model()->data(bunka, Qt::EditRole).toString();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(grid->Model()->data(bunka).toString(),
              Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}));
    // And the class by its name, not its code.
    const QModelIndex trida = grid->Model()->index(0, Sloupec("TRIDA_OBJCT"));
    EXPECT_EQ(grid->Model()->data(trida, Qt::EditRole).toString(), "OBSUOR");
    EXPECT_EQ(grid->Model()->data(trida).toString(), Session()->DejNazevTridy(QStringLiteral("OBSUOR"), 1));
}

// A product's way of taxation is a letter with a name: a list of products
// over the system's query shows the name.
TEST_F(TKDBGridTest, TheWayOfTaxationShowsItsName)
{
    TKWQuery produkty(Session());
    produkty.SetConnection(Session());
    produkty.SetPripojitFieldy(true);
    produkty.SetCommandText(QStringLiteral("SELECT ID_PRODU, ZPUS_ZDAN_PRODU FROM TPRODU ORDER BY ID_PRODU"));
    produkty.Open();
    TDataSource zdrojProduktu;
    zdrojProduktu.SetDataSet(&produkty);
    TKDBGrid seznamProduktu;
    seznamProduktu.SetDataSource(&zdrojProduktu);
    seznamProduktu.show();
    const int zdaneni = seznamProduktu.ColumnByFieldName(QStringLiteral("ZPUS_ZDAN_PRODU"));
    ASSERT_GE(zdaneni, 0);
    const QMap<QString, QString> nazvy = {{"Z", "Základní sazba"}, {"S", "Snížená sazba"}};
    QSet<QString> videno;
    for (int radek = 0; radek < seznamProduktu.Model()->rowCount(); ++radek) {
        const QModelIndex bunka = seznamProduktu.Model()->index(radek, zdaneni);
        const QString kod = seznamProduktu.Model()->data(bunka, Qt::EditRole).toString();
        if (!nazvy.contains(kod))
            continue;
        videno << kod;
        EXPECT_EQ(seznamProduktu.Model()->data(bunka).toString(), nazvy.value(kod)) << kod.toStdString();
    }
    EXPECT_EQ(videno.size(), 2);
    seznamProduktu.SetDataSource(nullptr);
}

// A sort refreshes the list, which writes a client log line: a program
// without a log window shows the user nothing for it.
TEST_F(TKDBGridTest, ASortShowsTheUserNoMessage)
{
    QStringList okna;
    runner->OnZobrazeno = [&](QDialog& okno) { okna << okno.windowTitle(); };
    runner->Odpovez(mrOk);
    KlikniTitulek(Sloupec("DAT_MODIF_OBJCT"));
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(grid->StavTrideni(Sloupec("DAT_MODIF_OBJCT")), 1);
    EXPECT_EQ(okna, QStringList());
}

// The sort markers are the grid's images: one colour each, so the painted
// title shows which one it got.
TEST_F(TKDBGridTest, TitlesShowTheSortMarkerAndTheTypedText)
{
    TCustomImageList obrazky;
    const auto barva = [](Qt::GlobalColor c) {
        QPixmap pixmap(16, 16);
        pixmap.fill(c);
        return QIcon(pixmap);
    };
    for (int i = 0; i < 52; ++i)
        obrazky.Add(barva(i == 50 ? Qt::red : i == 51 ? Qt::blue : Qt::white));
    grid->SetImages(&obrazky);
    const int sloupec = Sloupec("DAT_MODIF_OBJCT");
    grid->setColumnWidth(sloupec, 160);
    const auto znacka = [&] {
        QHeaderView* hlavicka = grid->horizontalHeader();
        const QImage titulky = hlavicka->grab().toImage();
        // Bottom right quarter of the title: past a short caption.
        const int x0 = hlavicka->sectionViewportPosition(sloupec);
        for (int x = x0 + 80; x < x0 + 160; ++x) {
            const QColor c = titulky.pixelColor(x, hlavicka->height() - 4);
            if (c == QColor(Qt::red) || c == QColor(Qt::blue))
                return c;
        }
        return QColor();
    };
    EXPECT_FALSE(znacka().isValid());
    KlikniTitulek(sloupec);
    EXPECT_EQ(znacka(), QColor(Qt::red)) << "ascending shows ImageIndexDown";
    KlikniTitulek(sloupec);
    EXPECT_EQ(znacka(), QColor(Qt::blue)) << "descending shows ImageIndexUp";
    grid->SetImages(nullptr);

    grid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    const int nazev = Sloupec("NAZEV_OBJCT");
    const QString popisek = seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->DisplayLabel();
    bool cerveny = true;
    EXPECT_EQ(grid->TitulekSloupce(nazev, &cerveny), popisek);
    EXPECT_FALSE(cerveny);
    Vyber("NAZEV_OBJCT");
    QTest::keyClicks(grid.get(), QStringLiteral("ab"));
    EXPECT_EQ(grid->TitulekSloupce(nazev, &cerveny), popisek + QStringLiteral(" (začíná \"ab\")"));
    EXPECT_TRUE(cerveny);
    grid->SetFieldQSMode(TQuickSearchMode::qsmObsahuje);
    EXPECT_EQ(grid->TitulekSloupce(nazev), popisek + QStringLiteral(" (obsahuje \"ab\")"));
    EXPECT_EQ(grid->TitulekSloupce(sloupec, &cerveny), seznam->FieldByName("DAT_MODIF_OBJCT")->DisplayLabel());
    EXPECT_FALSE(cerveny);
}

// Without marker images (a grid nobody gave any, no program list) the
// sorted title still shows a marker: the style's arrow at its right edge.
TEST_F(TKDBGridTest, ASortedTitleShowsAMarkerWithoutImages)
{
    ASSERT_EQ(grid->Images(), nullptr);
    const int sloupec = Sloupec("DAT_MODIF_OBJCT");
    grid->setColumnWidth(sloupec, 160);
    QHeaderView* hlavicka = grid->horizontalHeader();
    const auto pravyOkraj = [&] {
        const int x0 = hlavicka->sectionViewportPosition(sloupec);
        return hlavicka->grab(QRect(x0 + 160 - 24, 0, 22, hlavicka->height())).toImage();
    };
    const QImage bez = pravyOkraj();
    KlikniTitulek(sloupec);
    const QImage vzestupne = pravyOkraj();
    KlikniTitulek(sloupec);
    const QImage sestupne = pravyOkraj();
    EXPECT_NE(vzestupne, bez);
    EXPECT_NE(sestupne, bez);
    EXPECT_NE(sestupne, vzestupne) << "each direction has its own arrow";
}

// Columns take the width of their contents: the title (with room for the
// marker) and the values of the rows shown, within a bound; the object
// image column only its image. A width the user gave stays.
TEST_F(TKDBGridTest, ColumnsAreAsWideAsTheirContents)
{
    // The list read into a grid already shown, which measures the rows it
    // shows (the fixture's grid reads before it is shown).
    grid = std::make_unique<TKDBGrid>();
    grid->resize(800, 400);
    grid->show();
    grid->SetDataSource(&zdroj);
    const QFontMetrics metriky = grid->fontMetrics();
    const int radku = std::min(grid->Model()->rowCount(), grid->RadkuObrazovky());
    const auto nejdelsi = [&](const char* pole) {
        int sirka = 0;
        const int sloupec = Sloupec(pole);
        for (int row = 0; row < radku; ++row)
            sirka = std::max(sirka, metriky.horizontalAdvance(grid->Model()->index(row, sloupec).data().toString()));
        return sirka;
    };
    ASSERT_GT(grid->Model()->rowCount(), 3);
    for (const char* pole : {"NAZEV_OBJCT", "DAT_MODIF_OBJCT", "ID_OBJCT"}) {
        SCOPED_TRACE(pole);
        const int sirka = grid->columnWidth(Sloupec(pole));
        EXPECT_GE(sirka, std::min(nejdelsi(pole), TKDBGrid::MaxSirkaZObsahu - 12));
        EXPECT_GE(sirka, metriky.horizontalAdvance(grid->PopisSloupce(Sloupec(pole)).trimmed()));
        EXPECT_LE(sirka, TKDBGrid::MaxSirkaZObsahu);
        EXPECT_EQ(sirka, grid->SirkaZObsahu(QString::fromLatin1(pole)));
    }
    // The modification keeps its time: its column is wider than a date.
    EXPECT_GT(grid->columnWidth(Sloupec("DAT_MODIF_OBJCT")), metriky.horizontalAdvance(QStringLiteral("31.12.2026")) + 12);
    EXPECT_EQ(grid->columnWidth(Sloupec("IMG_IND_OBJCT")), TKDBGrid::SirkaObrazku);

    // The texts' widths are kept for the font they were measured in: a
    // larger font measures them anew.
    const int cislo = grid->SirkaZObsahu(QStringLiteral("ID_OBJCT"));
    const QFont puvodni = grid->font();
    QFont vetsi = puvodni;
    vetsi.setPointSize(puvodni.pointSize() * 2);
    grid->setFont(vetsi);
    int nejdelsiVetsim = 0;
    for (int row = 0; row < radku; ++row)
        nejdelsiVetsim = std::max(nejdelsiVetsim, grid->fontMetrics().horizontalAdvance(
                                                      grid->Model()->index(row, Sloupec("ID_OBJCT")).data().toString()));
    EXPECT_GT(nejdelsiVetsim, nejdelsi("ID_OBJCT"));
    EXPECT_GE(grid->SirkaZObsahu(QStringLiteral("ID_OBJCT")), nejdelsiVetsim + 12);
    EXPECT_GT(grid->SirkaZObsahu(QStringLiteral("ID_OBJCT")), cislo);
    grid->setFont(puvodni);
    EXPECT_EQ(grid->SirkaZObsahu(QStringLiteral("ID_OBJCT")), cislo);

    // The list read again narrower keeps the widths; the user's stays.
    grid->setColumnWidth(Sloupec("ID_OBJCT"), 211);
    const int nazev = grid->columnWidth(Sloupec("NAZEV_OBJCT"));
    grid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    Vyber("NAZEV_OBJCT");
    QTest::keyClicks(grid.get(), QStringLiteral("zzzz"));
    grid->NastavNazevZacina();
    ASSERT_EQ(grid->Model()->rowCount(), 0);
    EXPECT_EQ(grid->columnWidth(Sloupec("NAZEV_OBJCT")), nazev);
    EXPECT_EQ(grid->columnWidth(Sloupec("ID_OBJCT")), 211);
}

// The widths come from the rows of the first screen: a long text among them
// widens its column, one further down the list does not (it is elided, as
// one past the bound is); a width the user gave stays whatever the rows.
TEST_F(TKDBGridTest, ColumnWidthsComeFromTheFirstScreen)
{
    const QString dlouhy = QString(24, QLatin1Char('W'));
    struct TPripad {
        const char* popis;
        int radekDlouheho;
        int sirkaUzivatele;
        bool sirsi;
    };
    for (const TPripad& pripad : {TPripad{"on the first screen", 2, 0, true},
                                  TPripad{"further down the list", 50, 0, false},
                                  TPripad{"the user's width", 2, 90, false}}) {
        SCOPED_TRACE(pripad.popis);
        TObjekty objekty(Session());
        const auto otevri = [&](int radekDlouheho) {
            // Row -1: no long text at all.
            const QString id = radekDlouheho < 0
                ? QStringLiteral("0")
                : Hodnota("SELECT ID_OBJCT FROM TOBJCT ORDER BY ID_OBJCT OFFSET $1 LIMIT 1", {radekDlouheho});
            objekty.Data.Close();
            objekty.Data.SetCommandText(
                QStringLiteral("SELECT ID_OBJCT, CAST(CASE WHEN ID_OBJCT = %1 THEN '%2' ELSE 'x' END AS VARCHAR(40)) AS NAZEV_OBJCT "
                               "FROM TOBJCT ORDER BY ID_OBJCT")
                    .arg(id, dlouhy));
            objekty.Data.Open();
        };
        otevri(-1);
        TKDBGrid mrizka;
        UkazDlouhy(mrizka, objekty.Zdroj);
        ASSERT_LT(mrizka.RadkuObrazovky(), 50);
        const QString nazev = QStringLiteral("NAZEV_OBJCT");
        if (pripad.sirkaUzivatele)
            mrizka.SetSirkaSloupce(nazev, pripad.sirkaUzivatele);
        const int kratky = mrizka.SirkaSloupce(nazev);
        otevri(pripad.radekDlouheho);
        ASSERT_EQ(mrizka.Model()->index(pripad.radekDlouheho, mrizka.ColumnByFieldName(nazev)).data().toString(),
                  dlouhy);
        if (pripad.sirsi)
            EXPECT_GE(mrizka.SirkaSloupce(nazev), mrizka.fontMetrics().horizontalAdvance(dlouhy));
        else
            EXPECT_EQ(mrizka.SirkaSloupce(nazev), kratky);
        mrizka.SetDataSource(nullptr);
    }
}

// The headers keep their measure between lists of the same titles and rows,
// and measure anew, as Qt does, when the titles, the rows, the columns shown
// or the font change: a two-line title makes the header taller.
TEST_F(TKDBGridTest, HeadersAreMeasuredAsQtMeasuresThem)
{
    QHeaderView* titulky = grid->horizontalHeader();
    QHeaderView* radky = grid->verticalHeader();
    const auto jakoQt = [&](const char* krok) {
        SCOPED_TRACE(krok);
        EXPECT_EQ(titulky->sizeHint(), titulky->QHeaderView::sizeHint());
        EXPECT_EQ(radky->sizeHint(), radky->QHeaderView::sizeHint());
    };
    ASSERT_GT(grid->Model()->rowCount(), 3);
    jakoQt("shown");
    const QSize jeden = titulky->sizeHint();
    seznam->Close();
    jakoQt("closed");
    seznam->Open();
    jakoQt("opened again");
    EXPECT_EQ(titulky->sizeHint(), jeden);

    TField* nazev = seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"));
    const QString popis = nazev->DisplayLabel();
    nazev->SetDisplayLabel(QStringLiteral("Název\nobjektu"));
    jakoQt("two-line title");
    EXPECT_GT(titulky->sizeHint().height(), jeden.height());
    nazev->SetDisplayLabel(popis);
    jakoQt("title back");
    EXPECT_EQ(titulky->sizeHint(), jeden);

    grid->setColumnHidden(Sloupec("NAZEV_OBJCT"), true);
    jakoQt("column hidden");
    grid->setColumnHidden(Sloupec("NAZEV_OBJCT"), false);
    jakoQt("column shown");

    grid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    grid->setCurrentIndex(grid->Model()->index(0, Sloupec("NAZEV_OBJCT")));
    QTest::keyClicks(grid.get(), QStringLiteral("zzzz"));
    grid->NastavNazevZacina();
    ASSERT_EQ(grid->Model()->rowCount(), 0);
    jakoQt("no rows");
    QTest::keyClick(grid.get(), Qt::Key_Escape);
    ASSERT_GT(grid->Model()->rowCount(), 3);
    jakoQt("rows back");

    QFont vetsi = titulky->font();
    vetsi.setPointSize(vetsi.pointSize() * 2);
    titulky->setFont(vetsi);
    radky->setFont(vetsi);
    jakoQt("larger font");
    EXPECT_GT(titulky->sizeHint().height(), jeden.height());
}

// An invoice list shows after the number the partner (by name), the days
// of issue and of maturity and the amount with its currency.
TEST_F(TKDBGridTest, AnInvoiceListShowsItsNumberPartnerAndAmount)
{
    TKWQuerySezDO faktury;
    faktury.SetConnection(Session());
    faktury.SetKodTridy(QStringLiteral("OBDODDPR"));
    faktury.SetFilterVybPole(QStringLiteral("ID_ACTOR_DOKLA > 0"));
    faktury.Open();
    ASSERT_FALSE(faktury.IsEmpty());
    TDataSource zdrojFaktur;
    zdrojFaktur.SetDataSet(&faktury);
    TKDBGrid mrizka;
    mrizka.SetDataSource(&zdrojFaktur);
    const QStringList sloupce = mrizka.PoradiSloupcu();
    const QStringList ocekavane{QStringLiteral("CISLO_OBJCT"), QStringLiteral("ID_ACTOR_DOKLA"),
                                QStringLiteral("DAT_VYSTAV_DOKLA"), QStringLiteral("DAT_SPLAT_PARDO"),
                                QStringLiteral("CAST_CELK_DOKLA"), QStringLiteral("MENA_DOKLA")};
    ASSERT_GE(sloupce.indexOf(QStringLiteral("CISLO_OBJCT")), 0) << sloupce.join(',').toStdString();
    EXPECT_EQ(sloupce.mid(sloupce.indexOf(QStringLiteral("CISLO_OBJCT")), ocekavane.size()), ocekavane)
        << sloupce.join(',').toStdString();
    const QString partner = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT o JOIN TDOKLA d ON o.ID_OBJCT = d.ID_ACTOR_DOKLA "
                                    "WHERE d.ID_DOKLA = $1",
                                    {faktury.FieldByName(QStringLiteral("ID_OBJCT"))->AsLargeInt()});
    ASSERT_FALSE(partner.isEmpty());
    EXPECT_EQ(mrizka.Model()->index(0, mrizka.ColumnByFieldName(QStringLiteral("ID_ACTOR_DOKLA"))).data().toString(),
              partner);
    mrizka.SetDataSource(nullptr);
    zdrojFaktur.SetDataSet(nullptr);
}

// Escape clears the typed text and shows the whole list again; on an
// empty text it runs its action as before.
TEST_F(TKDBGridTest, EscapeClearsTheTypeAheadBeforeItsAction)
{
    int esc = 0;
    TBasicAction akce;
    akce.OnExecute = [&](TObject*) { ++esc; };
    grid->SetActionEsc(&akce);
    grid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    Vyber("NAZEV_OBJCT");
    grid->Model()->KnowAllRows();
    const int vse = grid->Model()->rowCount();
    const QString prvni = seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    QTest::keyClicks(grid.get(), prvni.left(3));
    grid->NastavNazevZacina();
    ASSERT_FALSE(grid->PodminkaHledani().isEmpty());

    QTest::keyClick(grid.get(), Qt::Key_Escape);
    EXPECT_TRUE(seznam->HledanyText.isEmpty());
    EXPECT_TRUE(grid->PodminkaHledani().isEmpty());
    EXPECT_EQ(grid->TitulekSloupce(Sloupec("NAZEV_OBJCT")), grid->PopisSloupce(Sloupec("NAZEV_OBJCT")));
    grid->Model()->KnowAllRows();
    EXPECT_EQ(grid->Model()->rowCount(), vse);
    EXPECT_EQ(esc, 0);
    QTest::keyClick(grid.get(), Qt::Key_Escape);
    EXPECT_EQ(esc, 1);
    grid->SetActionEsc(nullptr);
}

TEST(TKDBGridTitle, TextAndMarkerArePlacedByTheAlignment)
{
    struct TPripad {
        int sirka, text, obrazek;
        Qt::Alignment zarovnani;
        int x, znacka;
    };
    for (const TPripad& p : {
             TPripad{100, 40, 16, Qt::AlignLeft, 4, 66},
             TPripad{100, 40, 16, Qt::AlignRight, 56, 22},
             TPripad{100, 40, 16, Qt::AlignHCenter, 30, 77},
             // Too narrow for the margins: text at 2, marker at the edge.
             TPripad{50, 40, 16, Qt::AlignRight, 2, 34},
             // Centred, the marker would leave the cell: text moves left.
             TPripad{64, 40, 16, Qt::AlignHCenter, 4, 48},
             // Not sorted: no marker width.
             TPripad{100, 40, 0, Qt::AlignRight, 56, 30},
         }) {
        SCOPED_TRACE(testing::Message() << p.sirka << " " << p.text << " " << int(p.zarovnani));
        const auto misto = TKDBGrid::RozlozTitulek(p.sirka, p.text, p.obrazek, p.zarovnani);
        EXPECT_EQ(misto.Text, p.x);
        EXPECT_EQ(misto.Znacka, p.znacka);
    }
}

// Numeric plus and Ctrl+R go to the main window: the null one shows the
// column sum and notes the print and the export.
TEST_F(TKDBGridTest, PlusSumsAndCtrlRPrintsThroughTheMainWindow)
{
    grid->setObjectName(QStringLiteral("GridSeznam"));
    seznam->setObjectName(QStringLiteral("QueSeznam"));
    grid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    struct TKlavesa {
        const char* pole;
        Qt::Key key;
        Qt::KeyboardModifiers mod;
        const char* volani;
    };
    for (const TKlavesa& k : std::initializer_list<TKlavesa>{
             {"NAZEV_OBJCT", Qt::Key_Plus, Qt::NoModifier, "SumRecords NAZEV_OBJCT 0"},
             {"NAZEV_OBJCT", Qt::Key_Plus, Qt::KeypadModifier, "SumRecords NAZEV_OBJCT 0"},
             {"NAZEV_OBJCT", Qt::Key_Plus, Qt::ControlModifier, "SumRecords NAZEV_OBJCT 2"},
             {"DAT_MODIF_OBJCT", Qt::Key_Plus, Qt::AltModifier, "SumRecords DAT_MODIF_OBJCT 3"},
             {"NAZEV_OBJCT", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, "SumRecords NAZEV_OBJCT 0"},
             {"NAZEV_OBJCT", Qt::Key_R, Qt::ControlModifier, "TiskMrizky GridSeznam"},
             {"NAZEV_OBJCT", Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, "ExportOpisem QueSeznam"},
             {"IMG_IND_OBJCT", Qt::Key_Plus, Qt::NoModifier, nullptr},
         }) {
        SCOPED_TRACE(testing::Message() << k.pole << " " << k.key << " " << int(k.mod));
        if (Sloupec(k.pole) < 0)
            continue;
        hlavni.VymazVolani();
        Vyber(k.pole);
        const bool soucet = QString::fromLatin1(k.volani ? k.volani : "").startsWith("SumRecords");
        if (soucet)
            runner->Odpovez(mrOk);
        QTest::keyClick(grid.get(), k.key, k.mod);
        EXPECT_EQ(hlavni.Volani(), k.volani ? QStringList{QString::fromLatin1(k.volani)} : QStringList());
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        // The plus is never typed into the quick search.
        EXPECT_TRUE(seznam->HledanyText.isEmpty());
    }
    EXPECT_EQ(runner->Spustena().size(), 5);
}

TEST_F(TKDBGridTest, KeysRunTheirActions)
{
    QStringList spustene;
    std::vector<std::unique_ptr<TBasicAction>> akce;
    const auto nova = [&](const char* jmeno) {
        akce.push_back(std::make_unique<TBasicAction>());
        akce.back()->OnExecute = [&spustene, jmeno](TObject*) { spustene << QString::fromLatin1(jmeno); };
        return akce.back().get();
    };
    grid->SetActionEsc(nova("Esc"));
    grid->SetActionIns(nova("Ins"));
    grid->SetActionDel(nova("Del"));
    grid->SetActionDelCtrl(nova("DelCtrl"));
    grid->SetActionDelAlt(nova("DelAlt"));
    grid->SetActionEnter(nova("Enter"));
    grid->SetActionDblClick(nova("DblClick"));
    Vyber("NAZEV_OBJCT");
    struct TKlavesa {
        Qt::Key key;
        Qt::KeyboardModifiers mod;
        const char* akce;
    };
    for (const TKlavesa& k : std::initializer_list<TKlavesa>{{Qt::Key_Escape, Qt::NoModifier, "Esc"},
                                                           {Qt::Key_Insert, Qt::NoModifier, "Ins"},
                                                           {Qt::Key_Delete, Qt::NoModifier, "Del"},
                                                           {Qt::Key_Delete, Qt::ControlModifier, "DelCtrl"},
                                                           {Qt::Key_Delete, Qt::AltModifier, "DelAlt"},
                                                           // Shift does not change the choice.
                                                           {Qt::Key_Delete, Qt::ShiftModifier, "Del"},
                                                           {Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier, "DelCtrl"},
                                                           {Qt::Key_Delete, Qt::AltModifier | Qt::ShiftModifier, "DelAlt"},
                                                           {Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier, "Del"},
                                                           {Qt::Key_Return, Qt::NoModifier, "Enter"}}) {
        SCOPED_TRACE(k.akce);
        spustene.clear();
        QTest::keyClick(grid.get(), k.key, k.mod);
        EXPECT_EQ(spustene, QStringList{QString::fromLatin1(k.akce)});
    }
    // Without an Enter action, Enter runs the double-click one.
    grid->SetActionEnter(nullptr);
    spustene.clear();
    QTest::keyClick(grid.get(), Qt::Key_Return);
    EXPECT_EQ(spustene, QStringList{QStringLiteral("DblClick")});

    // Delete without actions and without CanDelete deletes nothing.
    grid->SetActionDel(nullptr);
    grid->SetActionDelCtrl(nullptr);
    grid->SetActionDelAlt(nullptr);
    const int radku = seznam->RecordCount();
    QTest::keyClick(grid.get(), Qt::Key_Delete);
    EXPECT_EQ(seznam->RecordCount(), radku);

    // F7 without a selected column tells so.
    grid->setCurrentIndex({});
    runner->Odpovez(mrOk);
    QTest::keyClick(grid.get(), Qt::Key_F7);
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

TEST_F(TKDBGridTest, SearchKeysOpenTheSearchDialogs)
{
    Vyber("NAZEV_OBJCT", 1);
    runner->Odpovez(mrCancel);
    QTest::keyClick(grid.get(), Qt::Key_F3);
    runner->Odpovez(mrCancel);
    QTest::keyClick(grid.get(), Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_EQ(runner->Spustena(), (QStringList{"Hledání podle hodnoty sloupce", "Hledání podle čísla"}));
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectItems);
    EXPECT_EQ(grid->currentIndex().column(), Sloupec("NAZEV_OBJCT"));
}

TEST_F(TKDBGridTest, CtrlKTogglesTheRowInTheBasket)
{
    auto* globInfo = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    ASSERT_NE(globInfo, nullptr);
    TKLumraObjBasket* kos = globInfo->DejObjBasket();
    kos->Vymaz();
    TZaznamZvuku& zvuky = TZaznamZvuku::Instaluj();
    Vyber("NAZEV_OBJCT", 1);
    const QString id = seznam->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    EXPECT_FALSE(grid->Tazeni().JeVKosi(1));
    QTest::keyClick(grid.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(kos->Count(), 1);
    // A change of the basket's count sounds.
    EXPECT_EQ(zvuky.Udalosti, QStringList{QStringLiteral(".Default")});
    EXPECT_NE(kos->DejObjekt(id), nullptr);
    if (Sloupec("ID_OBJCT") >= 0) {
        EXPECT_TRUE(grid->Tazeni().JeVKosi(1));
        EXPECT_FALSE(grid->Tazeni().JeVKosi(0));
    }
    QTest::keyClick(grid.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(kos->Count(), 0);
    EXPECT_EQ(zvuky.Udalosti.size(), 2);
}

TEST_F(TKDBGridTest, TheObjectBehindACellOpens)
{
    Vyber("NAZEV_OBJCT", 2);
    const QString id = seznam->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    QTest::keyClick(grid.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(hlavni.Volani().contains(QStringLiteral("ProhlObjct ") + id)) << hlavni.Volani().join(',').toStdString();

    struct TBunka {
        const char* pole;
        bool otevre;
    };
    for (const TBunka& b : {TBunka{"NAZEV_OBJCT", true}, TBunka{"ID_OBJCT", true}, TBunka{"CISLO_OBJCT", true}}) {
        if (Sloupec(b.pole) < 0)
            continue;
        SCOPED_TRACE(b.pole);
        hlavni.Zadosti.clear();
        Vyber(b.pole, 2);
        QTest::keyClick(grid.get(), Qt::Key_Return);
        ASSERT_EQ(hlavni.Zadosti.size(), b.otevre ? 1u : 0u);
        EXPECT_EQ(hlavni.Zadosti.front().IdObjektu, id) << hlavni.Zadosti.front().NazevPole.toStdString();
    }
    // A double click on the title row opens nothing.
    hlavni.Zadosti.clear();
    QHeaderView* hlavicka = grid->horizontalHeader();
    QTest::mouseDClick(hlavicka->viewport(), Qt::LeftButton, {}, QPoint(5, hlavicka->height() / 2));
    EXPECT_TRUE(hlavni.Zadosti.empty());
}

TEST_F(TKDBGridTest, TheCurrentRowFollowsTheDataSetBothWays)
{
    Vyber("NAZEV_OBJCT", 3);
    EXPECT_EQ(seznam->RecNo(), 4);
    seznam->First();
    EXPECT_EQ(grid->currentIndex().row(), 0);
    QTest::keyClick(grid.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(grid->Model()->AllRowsKnown());
    EXPECT_EQ(grid->currentIndex().row(), seznam->RecordCount() - 1);
    EXPECT_EQ(seznam->RecNo(), seznam->RecordCount());
}

// A move of the dataset scrolls the view to the row, across only when the
// current column is out of sight: a name column in sight in part does not
// push the columns before it (the image column of a folder list) away.
TEST_F(TKDBGridTest, ADataSetMoveScrollsAcrossOnlyToAColumnOutOfSight)
{
    TObjekty vsechny(Session());
    vsechny.Data.Open();
    TKDBGrid uzky;
    UkazDlouhy(uzky, vsechny.Zdroj);
    uzky.resize(200, 300);
    const int nazev = uzky.ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"));
    ASSERT_EQ(uzky.ColumnByFieldName(QStringLiteral("ID_OBJCT")), 0);
    for (const auto& [sirkaId, posunuto] : {std::pair{80, false}, std::pair{400, true}}) {
        SCOPED_TRACE(sirkaId);
        uzky.SetSirkaSloupce(QStringLiteral("ID_OBJCT"), sirkaId);
        uzky.SetSirkaSloupce(QStringLiteral("NAZEV_OBJCT"), 500);
        uzky.setCurrentIndex(uzky.Model()->index(0, nazev));
        uzky.horizontalScrollBar()->setValue(0);
        vsechny.Data.Next();
        QCoreApplication::processEvents();
        EXPECT_EQ(uzky.currentIndex().row(), 1);
        EXPECT_EQ(uzky.horizontalScrollBar()->value() > 0, posunuto);
        EXPECT_TRUE(uzky.viewport()->rect().intersects(uzky.visualRect(uzky.currentIndex())));
        vsechny.Data.First();
        QCoreApplication::processEvents();
    }
    uzky.SetDataSource(nullptr);
}

// Ctrl+End, or a list window by code, learns the count of a list longer
// than the rows read so far; the view lays the new rows out before it
// scrolls, so the last row is on screen.
TEST_F(TKDBGridTest, AJumpToTheEndShowsTheLastRowOfAListLongerThanItsPages)
{
    const int vsech = Hodnota("SELECT count(*) FROM TOBJCT").toInt();
    ASSERT_GT(vsech, 2 * TDataSetModel::PageSize);
    TObjekty vsechny(Session());
    TSQLQuovaDataSet& objekty = vsechny.Data;
    TDataSource& zdrojObjektu = vsechny.Zdroj;
    for (const bool klavesou : {true, false}) {
        SCOPED_TRACE(klavesou ? "Ctrl+End" : "by code");
        objekty.Open();
        TKDBGrid dlouhy;
        UkazDlouhy(dlouhy, zdrojObjektu);
        EXPECT_EQ(dlouhy.Model()->RowsRead(), TDataSetModel::PageSize) << "the first page is read once";
        EXPECT_FALSE(dlouhy.Model()->AllRowsKnown());
        const int sloupec = dlouhy.ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"));
        dlouhy.setCurrentIndex(dlouhy.Model()->index(0, sloupec));
        if (klavesou) {
            QTest::keyClick(&dlouhy, Qt::Key_End, Qt::ControlModifier);
        } else {
            dlouhy.Model()->KnowAllRows();
            dlouhy.setCurrentIndex(dlouhy.Model()->index(vsech - 1, sloupec));
        }
        EXPECT_EQ(dlouhy.currentIndex().row(), vsech - 1);
        EXPECT_EQ(objekty.RecNo(), vsech);
        EXPECT_TRUE(dlouhy.viewport()->rect().contains(dlouhy.visualRect(dlouhy.currentIndex())));
        EXPECT_EQ(objekty.FieldByName(QStringLiteral("ID_OBJCT"))->AsString(),
                  Hodnota("SELECT max(ID_OBJCT) FROM TOBJCT"));
        EXPECT_EQ(dlouhy.Model()->data(dlouhy.currentIndex()).toString(),
                  objekty.FieldByName(QStringLiteral("NAZEV_OBJCT"))->DisplayText());
        dlouhy.SetDataSource(nullptr);
        objekty.Close();
    }
}

// A long list learns its length once its first screen is painted: the
// scroll bar covers every row, and a jump to the end reads only its last
// screen.
TEST_F(TKDBGridTest, ALongListLearnsItsLengthAfterItsFirstScreen)
{
    const int vsech = Hodnota("SELECT count(*) FROM TOBJCT").toInt();
    TObjekty vsechny(Session());
    TSQLQuovaDataSet& objekty = vsechny.Data;
    TDataSource& zdrojObjektu = vsechny.Zdroj;
    objekty.Open();
    {
        TKDBGrid dlouhy;
        UkazDlouhy(dlouhy, zdrojObjektu);
        EXPECT_FALSE(dlouhy.Model()->AllRowsKnown());
        EXPECT_TRUE(QTest::qWaitFor([&] { return dlouhy.Model()->AllRowsKnown(); }));
        EXPECT_EQ(dlouhy.Model()->rowCount(), vsech);
        const QScrollBar* posuvnik = dlouhy.verticalScrollBar();
        EXPECT_TRUE(QTest::qWaitFor([&] { return posuvnik->maximum() + posuvnik->pageStep() == vsech; }))
            << posuvnik->maximum() << " + " << posuvnik->pageStep();
        EXPECT_EQ(dlouhy.Model()->RowsRead(), TDataSetModel::PageSize);
        dlouhy.setCurrentIndex(dlouhy.Model()->index(0, 0));
        QTest::keyClick(&dlouhy, Qt::Key_End, Qt::ControlModifier);
        static_cast<void>(dlouhy.grab());
        EXPECT_EQ(objekty.RecNo(), vsech);
        EXPECT_LE(dlouhy.Model()->RowsRead(), 3 * TDataSetModel::PageSize);
        dlouhy.SetDataSource(nullptr);
    }
}

// Moves over a long list (a click, keys, a locate, a jump to either end)
// read no row that was read already; a post and a refresh read the rows
// again and show what the table holds now.
TEST_F(TKDBGridTest, MovesKeepTheRowsReadAndChangesShowFreshValues)
{
    TObjekty vsechny(Session());
    TSQLQuovaDataSet& objekty = vsechny.Data;
    TDataSource& zdrojObjektu = vsechny.Zdroj;
    objekty.Open();
    TKDBGrid dlouhy;
    UkazDlouhy(dlouhy, zdrojObjektu);
    TDataSetModel* model = dlouhy.Model();
    const int nazev = dlouhy.ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"));
    const auto bunka = [&](int radek) { return model->data(model->index(radek, nazev)).toString(); };
    const auto vykresli = [&] {
        QTest::qWait(0);
        static_cast<void>(dlouhy.grab());
    };
    model->KnowAllRows();
    const int vsech = model->rowCount();
    ASSERT_GT(vsech, 2 * TDataSetModel::PageSize);
    const QString prvni = bunka(0);
    const QString druhy = bunka(1);
    const QString idDruheho = model->data(model->index(1, 0), Qt::EditRole).toString();
    // The pages of the last screen.
    bunka(vsech - 1);
    bunka(vsech - 1 - TDataSetModel::PageSize / 2);
    vykresli();

    const QString idTretiho = model->data(model->index(2, 0), Qt::EditRole).toString();
    const std::vector<std::pair<const char*, std::function<void()>>> pohyby = {
        {"click", [&] { QTest::mouseClick(dlouhy.viewport(), Qt::LeftButton, {},
                                          dlouhy.visualRect(model->index(4, nazev)).center()); }},
        {"Down", [&] { QTest::keyClick(&dlouhy, Qt::Key_Down); }},
        {"Locate", [&] { objekty.Locate(QStringLiteral("ID_OBJCT"), idTretiho, {}); }},
        {"Ctrl+End", [&] { QTest::keyClick(&dlouhy, Qt::Key_End, Qt::ControlModifier); }},
        {"Ctrl+Home", [&] { QTest::keyClick(&dlouhy, Qt::Key_Home, Qt::ControlModifier); }},
        {"Next", [&] { objekty.Next(); }},
    };
    for (const auto& [nazevPohybu, pohyb] : pohyby) {
        SCOPED_TRACE(nazevPohybu);
        const qint64 precteno = model->RowsRead();
        pohyb();
        vykresli();
        EXPECT_EQ(model->RowsRead(), precteno);
        EXPECT_EQ(dlouhy.currentIndex().row(), objekty.RecNo() - 1);
        EXPECT_EQ(bunka(0), prvni);
    }

    // Changed beside the list, then the list refreshed.
    const QString idPrvniho = model->data(model->index(0, 0), Qt::EditRole).toString();
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Obnovený název' WHERE ID_OBJCT = %1").arg(idPrvniho));
    qint64 precteno = model->RowsRead();
    objekty.Refresh();
    vykresli();
    EXPECT_EQ(bunka(0), QStringLiteral("Obnovený název"));
    EXPECT_GT(model->RowsRead(), precteno);

    // Edited through the grid's model, its owner asking for it.
    model->SetEditInPlace(true);
    precteno = model->RowsRead();
    ASSERT_TRUE(model->setData(model->index(1, nazev), QStringLiteral("Upravený název"))) << model->LastError().toStdString();
    vykresli();
    EXPECT_EQ(bunka(1), QStringLiteral("Upravený název"));
    EXPECT_EQ(bunka(0), QStringLiteral("Obnovený název"));
    EXPECT_GT(model->RowsRead(), precteno);
    dlouhy.SetDataSource(nullptr);
    objekty.Close();
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = CASE ID_OBJCT WHEN %1 THEN '%2' ELSE '%3' END "
                      "WHERE ID_OBJCT IN (%1, %4)")
           .arg(idPrvniho, QString(prvni).replace(QLatin1Char('\''), QStringLiteral("''")),
                QString(druhy).replace(QLatin1Char('\''), QStringLiteral("''")), idDruheho));
}

// The keyboard never stays trapped in a list: Ctrl+Tab (and Tab on the last
// cell) goes on to the window's next control, Ctrl+Shift+Tab back; in a page
// control Ctrl+Tab and Ctrl+PageDown switch the page. Ctrl+End goes to the
// last record in the column the user reads, not to the last column.
TEST_F(TKDBGridTest, KeysLeaveTheGridAndCtrlEndKeepsTheColumn)
{
    QWidget okno;
    auto* sloupec = new QVBoxLayout(&okno);
    auto* pred = new QLineEdit(&okno);
    auto* stranky = new QTabWidget(&okno);
    auto* prvni = new QWidget;
    auto* vMrizce = new QVBoxLayout(prvni);
    auto* mrizka = new TKDBGrid(prvni);
    vMrizce->addWidget(mrizka);
    stranky->addTab(prvni, QStringLiteral("Seznam"));
    auto* za = new QLineEdit(&okno);
    sloupec->addWidget(pred);
    sloupec->addWidget(stranky);
    sloupec->addWidget(za);
    mrizka->SetDataSource(&zdroj);
    okno.resize(360, 300);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    const int nazev = mrizka->ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"));
    ASSERT_GE(nazev, 0);
    const auto naMrizku = [&](int radek, int sloupecMrizky) {
        mrizka->setFocus();
        mrizka->setCurrentIndex(mrizka->Model()->index(radek, sloupecMrizky));
    };

    naMrizku(0, nazev);
    mrizka->scrollTo(mrizka->currentIndex());
    QTest::keyClick(mrizka, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(mrizka->currentIndex().row(), mrizka->Model()->rowCount() - 1);
    EXPECT_EQ(mrizka->currentIndex().column(), nazev);
    EXPECT_TRUE(mrizka->viewport()->rect().intersects(mrizka->visualRect(mrizka->currentIndex())))
        << "the name column stays in sight";
    QTest::keyClick(mrizka, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(mrizka->currentIndex().row(), 0);
    EXPECT_EQ(mrizka->currentIndex().column(), nazev);

    // One page: the keys leave the grid.
    QTest::keyClick(mrizka, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), za) << "Ctrl+Tab";
    naMrizku(0, nazev);
    QTest::keyClick(mrizka, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), stranky->tabBar()) << "Ctrl+Shift+Tab: the page's tab comes before it";
    const QStringList poradi = mrizka->PoradiSloupcu();
    naMrizku(mrizka->Model()->rowCount() - 1, mrizka->ColumnByFieldName(poradi.last()));
    QTest::keyClick(mrizka, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), za) << "Tab on the last cell";
    naMrizku(0, nazev);
    QTest::keyClick(mrizka, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), mrizka) << "Tab inside the list moves to the next cell";

    // Two pages: the keys switch them.
    stranky->addTab(new QWidget, QStringLiteral("Druhá"));
    naMrizku(0, nazev);
    QTest::keyClick(mrizka, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(stranky->currentIndex(), 1) << "Ctrl+Tab";
    stranky->setCurrentIndex(0);
    naMrizku(0, nazev);
    QTest::keyClick(mrizka, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(stranky->currentIndex(), 1) << "Ctrl+PageDown";
    mrizka->SetDataSource(nullptr);
}

TEST_F(TKDBGridTest, DraggedObjectsGoToTheCopyMoveDialog)
{
    // A list with no current object gives no drag.
    auto prazdny = std::make_unique<TKWQuerySezDO>();
    prazdny->SetConnection(Session());
    prazdny->SetKodTridy(QStringLiteral("OBSUOR"));
    TDataSource prazdnyZdroj;
    prazdnyZdroj.SetDataSet(prazdny.get());
    TKDBGrid bezObjektu;
    bezObjektu.SetDataSource(&prazdnyZdroj);
    runner->Odpovez(mrOk);
    EXPECT_EQ(bezObjektu.Tazeni().Zacni(Qt::LeftButton, {}), nullptr);
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    bezObjektu.SetDataSource(nullptr);
    prazdnyZdroj.SetDataSet(nullptr);

    grid->SetPovolVysilat(true);
    Vyber("NAZEV_OBJCT", 1);
    const QString id = seznam->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    TKDragObject* tazeni = grid->Tazeni().Zacni(Qt::LeftButton, {});
    ASSERT_NE(tazeni, nullptr);
    EXPECT_EQ(tazeni->DejPrvniObjekt()->GetIdObjektu(), id);
    EXPECT_TRUE(tazeni->PovolVysilat);
    EXPECT_EQ(TKTazeniMrizky::VolbyUpusteni(*tazeni), TCopyMoveOptions(cmPovolPresunout));
    tazeni->Tlacitko = Qt::RightButton;
    EXPECT_EQ(TKTazeniMrizky::VolbyUpusteni(*tazeni),
              TCopyMoveOptions(cmPovolKopii) | cmPovolPropojit | cmPovolPresunout | cmVzdyDotaz);

    // The source takes its own drag only when moving within it is allowed;
    // another list when it receives and the source sends.
    TKDBGrid cil;
    cil.SetDataSource(&zdroj);
    struct TPripad {
        bool presun, prijimat, vysilat, vlastni, cizi;
    };
    for (const TPripad& p : {TPripad{false, false, true, false, false}, TPripad{true, false, true, true, false},
                             TPripad{false, true, true, false, true}, TPripad{false, true, false, false, false}}) {
        grid->SetPovolPresun(p.presun);
        cil.SetPovolPrijimat(p.prijimat);
        tazeni->PovolVysilat = p.vysilat;
        EXPECT_EQ(grid->Tazeni().Prijme(*tazeni), p.vlastni);
        EXPECT_EQ(cil.Tazeni().Prijme(*tazeni), p.cizi);
    }

    // The drop runs the dialog (here the user cancels it) and asks the
    // source to refresh its list.
    cil.setCurrentIndex(cil.Model()->index(0, 0));
    tazeni->Tlacitko = Qt::RightButton;
    runner->Odpovez(mrCancel);
    cil.Tazeni().Upust(*tazeni);
    EXPECT_TRUE(tazeni->Zpracovano);
    grid->Tazeni().Konec();
    EXPECT_FALSE(tazeni->Zpracovano);
    EXPECT_TRUE(seznam->Active());
    cil.SetDataSource(nullptr);
}

} // namespace
