// The second list grid over lists of the demonstration branch: column
// filters and header sorting on the server, the stored layout, the
// object-image overlays, designed columns, shortened texts, the column
// manager and the labels of the selected rows.
#include "visual/grid/TFrmColManager.h"
#include "visual/grid/TKTazeniMrizky.h"
#include "visual/grid/TKcxGroupPanel.h"
#include "visual/controls/KNapovedaPole.h"
#include "visual/forms/TKStatusAction.h"
#include "visual/grid/TKcxGrid.h"
#include "visual/report/TiskStitku.h"
#include "visual/style/TTBXRavuvoDTheme.h"
#include "visual/support/MrizkaKontaktuFixture.h"
#include "common/PdfText.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/model/TKVazbyList.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"
#include "platform/widgets/TCustomImageList.h"
#include "report/Presentation.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QToolButton>
#include <QCursor>
#include <QHeaderView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks the list grid against the demonstration database, literal query rows and small in-memory
// datasets. The helpers address columns by field name; a click, key or filter goes through the
// grid to its dataset, and the tests then read the dataset's order, filter and row count. Modal
// windows need a queued answer and a callback set before the call that opens them, because that
// call returns once the window is closed. A second fixture opens any select in a grid of its own,
// and a plain style delegate serves as the model for the painting test.
class TKcxGridTest : public MrizkaKontaktuTest<TKcxGrid> {
protected:
    // The login comes before the contacts are shown, so the list is opened under that user and his
    // preferences.
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        UkazKontakty();
    }

    // 1 is the ascending direction a new sort starts with, 2 the reversed one that a second click
    // gives.
    int Smer(const char* pole) const { return grid->SmerTrideni(Sloupec(pole)); }

    // Makes the column's cell in the first row current; the F7 keys and the focus hint take their
    // column from the current cell.
    void Vyber(const char* pole) { grid->setCurrentIndex(grid->Model()->index(0, Sloupec(pole))); }

    void KlikniTitulek(const char* pole, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        // Mouse events of a header belong to its viewport, so both the point and the target are
        // the viewport's. The point lies 5 pixels inside the left edge of the section and halfway
        // down; a section scrolled out of view would be missed.
        QHeaderView* hlavicka = grid->horizontalHeader();
        const QPoint kde(hlavicka->sectionViewportPosition(Sloupec(pole)) + 5, hlavicka->height() / 2);
        QTest::mouseClick(hlavicka->viewport(), Qt::LeftButton, mod, kde);
    }
};

TEST_F(TKcxGridTest, ColumnFiltersReachTheServerAsLiteralsOfTheirColumns)
{
    // The lowest id makes the choice repeatable. The name is read from the same row, so both
    // conditions together match exactly that record.
    const QString id = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'");
    const QString nazev = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {id});
    // Words and quotes in the typed text stay the text's: it is one literal.
    const QList<TKPodminkaSloupce> podminky{{"ID_OBJCT", "=", id}, {"NAZEV_OBJCT", "=", nazev}};
    // SestavFiltrSloupcu only builds the text; NastavFiltrSloupcu below must put the same text on
    // the dataset. The number stands bare and the string in double quotes.
    const QString text = SestavFiltrSloupcu(*seznam, podminky);
    EXPECT_EQ(text, QStringLiteral("ID_OBJCT = %1 AND NAZEV_OBJCT = \"%2\"").arg(id, nazev));
    grid->NastavFiltrSloupcu(podminky);
    EXPECT_EQ(seznam->Filter(), text);
    EXPECT_TRUE(seznam->Filtered());
    EXPECT_EQ(seznam->RecordCount(), 1);
    EXPECT_EQ(seznam->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), id);

    // The fourth member of a condition, when true, joins it to the one before with OR instead of
    // AND.
    const QList<TKPodminkaSloupce> ani{{"ID_OBJCT", "=", id}, {"NAZEV_OBJCT", "=", "x' or 'a' and 'b", true}};
    EXPECT_EQ(SestavFiltrSloupcu(*seznam, ani),
              QStringLiteral("ID_OBJCT = %1 OR NAZEV_OBJCT = \"x' or 'a' and 'b\"").arg(id));
    // If the quotes ended the literal, the word "or" would become an operator and the filter would
    // fail or match other rows. As one literal it matches no name.
    grid->NastavFiltrSloupcu({{"NAZEV_OBJCT", "LIKE", "x' or 'a' and 'b"}});
    EXPECT_EQ(seznam->RecordCount(), 0);
    // IS NOT NULL needs no value, so the empty one must not be refused.
    grid->NastavFiltrSloupcu({{"NAZEV_OBJCT", "IS NOT NULL", {}}, {"ID_OBJCT", ">=", "0"}});
    EXPECT_GT(seznam->RecordCount(), 1);
    // An empty list of conditions switches filtering off rather than setting an empty filter.
    grid->NastavFiltrSloupcu({});
    EXPECT_FALSE(seznam->Filtered());
}

TEST_F(TKcxGridTest, AColumnFilterOfWrongInputIsRefusedAndTheListKeepsItsFilter)
{
    // A valid filter is set first; with none, a filter lost by a refused input would look the same
    // as one kept.
    grid->NastavFiltrSloupcu({{"NAZEV_OBJCT", "IS NOT NULL", {}}});
    const QString pred = seznam->Filter();
    struct Pripad {
        TKPodminkaSloupce podminka;
        const char* chyba;
    };
    // One case for each kind of refusal: a value that is no number, an unknown column, an unknown
    // comparison, a pattern on a number, and a date with the right shape but no such day in
    // February.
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
            // Reached only when nothing was thrown; an exception of another type would leave the
            // test body and fail it too.
            ADD_FAILURE() << "accepted";
        } catch (const ExceptLumravia& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(p.chyba));
        }
        // Holds only if the whole condition is checked before the dataset's filter is touched.
        EXPECT_EQ(seznam->Filter(), pred);
    }
    // Typed values are rewritten for the server: the day-first 1.2.2026 becomes DATE'2026-02-01'
    // and the decimal comma in -2,5 becomes a point. Both conditions are joined by AND, the
    // default.
    EXPECT_EQ(SestavFiltrSloupcu(*seznam, {{"DAT_MODIF_OBJCT", "<", "1.2.2026"}, {"ID_OBJCT", ">", "-2,5"}}),
              QStringLiteral("DAT_MODIF_OBJCT < DATE'2026-02-01' AND ID_OBJCT > -2.5"));
}

TEST_F(TKcxGridTest, HeaderClicksToggleAddAndRemoveSortsOnTheServer)
{
    // Clicks on one column run ascending, descending and ascending again; a repeated click does
    // not remove the sort.
    KlikniTitulek("DAT_MODIF_OBJCT");
    EXPECT_EQ(seznam->Order().toUpper(), "DAT_MODIF_OBJCT");
    KlikniTitulek("DAT_MODIF_OBJCT");
    EXPECT_EQ(Smer("DAT_MODIF_OBJCT"), 2) << seznam->Order().toStdString();
    KlikniTitulek("DAT_MODIF_OBJCT");
    EXPECT_EQ(Smer("DAT_MODIF_OBJCT"), 1) << seznam->Order().toStdString();
    // Shift adds the second column and must leave the direction of the first as it was.
    KlikniTitulek("NAZEV_OBJCT", Qt::ShiftModifier);
    EXPECT_EQ(Smer("DAT_MODIF_OBJCT"), 1) << seznam->Order().toStdString();
    EXPECT_EQ(Smer("NAZEV_OBJCT"), 1) << seznam->Order().toStdString();
    // Ctrl takes one column's sort away; the last one's goes with the order.
    KlikniTitulek("DAT_MODIF_OBJCT", Qt::ControlModifier);
    EXPECT_EQ(seznam->Order().toUpper(), "NAZEV_OBJCT");
    KlikniTitulek("NAZEV_OBJCT", Qt::ControlModifier);
    EXPECT_EQ(seznam->Order(), QString());
    // Taking the last sort away must leave the list open, now without an order.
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
    // Two sorts are set up first, so the plain F7 has to drop both and not just the last one.
    KlikniTitulek("DAT_MODIF_OBJCT");
    KlikniTitulek("DAT_ZANIK_OBJCT", Qt::ShiftModifier);
    Vyber("NAZEV_OBJCT");
    QTest::keyClick(grid.get(), Qt::Key_F7);
    EXPECT_EQ(seznam->Order().toUpper(), "NAZEV_OBJCT");
    // The same key on the column that is already the sole sort turns its direction, as a second
    // header click does.
    QTest::keyClick(grid.get(), Qt::Key_F7);
    EXPECT_EQ(Smer("NAZEV_OBJCT"), 2);
    Vyber("DAT_MODIF_OBJCT");
    QTest::keyClick(grid.get(), Qt::Key_F7, Qt::ShiftModifier);
    // Adding a column must not reset the reversed direction of the one already there.
    EXPECT_EQ(Smer("NAZEV_OBJCT"), 2) << seznam->Order().toStdString();
    EXPECT_EQ(Smer("DAT_MODIF_OBJCT"), 1) << seznam->Order().toStdString();
    bool nahrazeno = false;
    // The handler is offered the direction that would result. DAT_MODIF_OBJCT stands at 1, so F7
    // proposes 2, with nahradit at 1 because the other sorts would be replaced. Setting handled
    // keeps the grid from sorting.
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
    // The stored layout is ini text with one field=width line per column. It names a column with a
    // width, a column the list lacks and a column whose width is not a number, so each kind of
    // line is tried.
    Pg(QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = E'[GLOBAL]\\r\\nDAT_ZANIK_OBJCT=77\\r\\n"
                      "NEZNAME_POLE=5\\r\\nIMG_IND_OBJCT=x\\r\\n' WHERE ID_SLOZK = %1")
           .arg(slozka));
    const int obrazek = grid->SirkaSloupce(QStringLiteral("IMG_IND_OBJCT"));
    grid->LoadPoradiSloupcu(slozka);
    // The unknown name is skipped. The line with the bad width still gives its column a place,
    // only the width is ignored. The columns not named follow in their former order.
    QStringList ocekavane{"DAT_ZANIK_OBJCT", "IMG_IND_OBJCT"};
    for (const QString& pole : pred)
        if (!ocekavane.contains(pole))
            ocekavane << pole;
    EXPECT_EQ(grid->PoradiSloupcu(), ocekavane);
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("DAT_ZANIK_OBJCT")), 77);
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("IMG_IND_OBJCT")), obrazek);
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("NAZEV_OBJCT")), sirka);
    // False while a stored layout decides the order; it turns true again below, when the list's
    // own order is used.
    EXPECT_FALSE(grid->PoradiFieldu());

    // A hidden column is not stored; a folder without a layout puts the
    // columns back in the list's order.
    grid->setColumnHidden(Sloupec("NAZEV_OBJCT"), true);
    grid->SavePoradiSloupcu(slozka);
    EXPECT_FALSE(Hodnota("SELECT PORADI_SLOUPCU_SLOZK FROM TSLOZK WHERE ID_SLOZK = $1::bigint", {slozka})
                     .contains(QStringLiteral("NAZEV_OBJCT=")));
    // Shown again before the reload, since PoradiSloupcu leaves hidden columns out and the
    // comparison with the first order would fail.
    grid->setColumnHidden(Sloupec("NAZEV_OBJCT"), false);
    Pg(QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = NULL WHERE ID_SLOZK = %1").arg(slozka));
    grid->LoadPoradiSloupcu(slozka);
    EXPECT_EQ(grid->PoradiSloupcu(), pred);
    EXPECT_TRUE(grid->PoradiFieldu());
}

// A save rewrites the login's section and keeps the others whole, however
// long the stored text.
TEST_F(TKcxGridTest, ASaveKeepsTheOtherUsersLongLayouts)
{
    const QString slozka = Hodnota("SELECT min(ID_SLOZK) FROM TSLOZK");
    // Builds the section of another login with 40 columns whose widths run from 50 to 89, long
    // enough to show a text cut short on the way through the save.
    QString jiny = QStringLiteral("[JINY_UZIVATEL]\r\n");
    for (int i = 0; i < 40; ++i)
        jiny += QStringLiteral("POLE_%1_OBJCT=%2\r\n").arg(i).arg(50 + i);
    ASSERT_GT(jiny.size(), 400);
    Pg(QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = E'%1' WHERE ID_SLOZK = %2").arg(jiny, slozka));
    grid->SavePoradiSloupcu(slozka);
    const QString ulozeny = Hodnota("SELECT PORADI_SLOUPCU_SLOZK FROM TSLOZK WHERE ID_SLOZK = $1::bigint", {slozka});
    // The last line of the foreign section, 50 + 39 = 89. If the end of the text were cut off,
    // this line would be the first to go.
    EXPECT_TRUE(ulozeny.contains(QStringLiteral("POLE_39_OBJCT=89"))) << ulozeny.toStdString();
    EXPECT_TRUE(ulozeny.contains(QStringLiteral("NAZEV_OBJCT="))) << ulozeny.toStdString();
    // The layout test above uses the same folder, so the long text is not left in it.
    Pg(QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = NULL WHERE ID_SLOZK = %1").arg(slozka));
}

TEST_F(TKcxGridTest, OptionsSetTheView)
{
    // The user has no grid lines (the default) and wants the current row.
    EXPECT_FALSE(grid->Options().testFlag(TKcxDBGridOption::dgColLines));
    EXPECT_FALSE(grid->showGrid());
    EXPECT_TRUE(grid->Options().testFlag(TKcxDBGridOption::dgRowSelect));
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    // SetOptions replaces the whole set. Row selection is not named here, so selection falls back
    // to single items, and both headers disappear for the same reason.
    grid->SetOptions(TKcxDBGridOption::dgMultiSelect | TKcxDBGridOption::dgRowLines);
    EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectItems);
    // A table view has one switch for its grid lines, so the row lines alone turn it on.
    EXPECT_TRUE(grid->showGrid());
    EXPECT_TRUE(grid->horizontalHeader()->isHidden());
    EXPECT_TRUE(grid->verticalHeader()->isHidden());
    // Without column sorting a header click sorts nothing.
    const QString pred = seznam->Order();
    // Called directly, because the header is hidden now and cannot be clicked.
    grid->ZmenTrideniSloupce(Sloupec("DAT_MODIF_OBJCT"), 1, false);
    EXPECT_EQ(seznam->Order(), pred);
}

TEST_F(TKcxGridTest, ShortenedTextsFitTheirColumn)
{
    const int sloupec = Sloupec("NAZEV_OBJCT");
    const QString plny = grid->ZobrazenyText(0, sloupec);
    // Six characters are measured below and four kept, so the name has to be clearly longer for
    // the cut to show.
    ASSERT_GT(plny.size(), 8);
    const QFontMetrics metriky = grid->fontMetrics();
    // One pixel wider than the first six characters, so six is the longest start that is narrower
    // than the column; two less leaves four and the dots.
    grid->setColumnWidth(sloupec, metriky.horizontalAdvance(plny.left(6)) + 1);
    // The column is not listed for shortening yet, so the narrow width alone changes nothing.
    EXPECT_EQ(grid->ZobrazenyText(0, sloupec), plny);
    // The names are separated by semicolons, and a space after the separator must not spoil the
    // match.
    grid->SetAutoShortFields(QStringLiteral("DAT_MODIF_OBJCT; NAZEV_OBJCT"));
    // The longest start narrower than the column, two characters less.
    EXPECT_EQ(grid->ZobrazenyText(0, sloupec), plny.left(4) + QStringLiteral("..."));
    // Once the whole text fits, it comes back uncut, so the shortening follows the current width
    // and is not kept from before.
    grid->setColumnWidth(sloupec, metriky.horizontalAdvance(plny) + 1);
    EXPECT_EQ(grid->ZobrazenyText(0, sloupec), plny);
}

// The object image column is drawn as an image even when nobody named it
// (its number means nothing to a user), no wider than the image.
TEST_F(TKcxGridTest, TheObjectImageColumnNeverShowsItsNumber)
{
    // The precondition of the test: the column must be recognised without its name having been
    // set.
    ASSERT_TRUE(grid->ImageFieldName().isEmpty());
    const int obrazek = Sloupec("IMG_IND_OBJCT");
    ASSERT_GE(obrazek, 0);
    EXPECT_TRUE(grid->JeObrazkovySloupec(obrazek));
    EXPECT_FALSE(grid->JeObrazkovySloupec(Sloupec("NAZEV_OBJCT")));
    EXPECT_EQ(grid->columnWidth(obrazek), TKDBGrid::SirkaObrazku);
    // Without images the cell stays empty: its picture is the bare cell's.
    grid->setCurrentIndex(grid->Model()->index(1, Sloupec("NAZEV_OBJCT")));
    const QRect bunka = grid->visualRect(grid->Model()->index(0, obrazek));
    const QImage obraz = grid->viewport()->grab(bunka).toImage();
    // A pixel near the corner serves as the background. Any digit or line drawn in the cell would
    // differ from it; the comparison counts on no grid lines, which is this user's default.
    const QColor pozadi = obraz.pixelColor(1, 1);
    for (int x = 0; x < obraz.width(); ++x)
        for (int y = 0; y < obraz.height(); ++y)
            ASSERT_EQ(obraz.pixelColor(x, y), pozadi) << x << "," << y;
}

TEST_F(TKcxGridTest, TheColumnManagerHidesAndRenamesForTheGridsLife)
{
    QHeaderView* hlavicka = grid->horizontalHeader();
    TKModalniOdpoved samo;
    // The callback closes the window by its button, so the runner must wait for that and not close
    // it itself.
    samo.CekatNaZavreni = true;
    runner->PridejOdpoved(samo);
    // Queued in advance for the caption prompt, which the double click opens while the manager is
    // still on the screen.
    interaction->AnswerInput(true, QStringLiteral("Firma"));
    QPoint kde;
    // An ASSERT in this callback ends just the callback, not the test, so the results are checked
    // again after the window has closed.
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto& spravce = dynamic_cast<TFrmColManager&>(okno);
        EXPECT_EQ(spravce.windowTitle(), QStringLiteral("Viditelnost sloupců"));
        // Kept for the check after closing, when the window can no longer be asked for its place.
        kde = spravce.geometry().topLeft();
        QListWidget* seznamSloupcu = spravce.CheckListBox();
        // The manager has one line per header section.
        ASSERT_EQ(seznamSloupcu->count(), hlavicka->count());
        for (int i = 0; i < seznamSloupcu->count(); ++i) {
            QListWidgetItem* radek = seznamSloupcu->item(i);
            EXPECT_EQ(radek->checkState(), Qt::Checked);
            // The lines carry the grid's description of the column and not the field name, so they
            // are found by comparing that text.
            if (radek->text() == grid->PopisSloupce(Sloupec("DAT_MODIF_OBJCT")))
                radek->setCheckState(Qt::Unchecked);
            if (radek->text() == grid->PopisSloupce(Sloupec("NAZEV_OBJCT"))) {
                // The item's rectangle is in viewport coordinates, so the clicks go to the
                // viewport. The single click makes the line current before the double click asks
                // for its new caption.
                const QPoint naRadku = seznamSloupcu->visualItemRect(radek).center();
                QTest::mouseClick(seznamSloupcu->viewport(), Qt::LeftButton, {}, naRadku);
                QTest::mouseDClick(seznamSloupcu->viewport(), Qt::LeftButton, {}, naRadku);
            }
        }
        spravce.BtnNastavit()->click();
    };
    const QPoint bod(hlavicka->sectionViewportPosition(Sloupec("NAZEV_OBJCT")) + 5, hlavicka->height() / 2);
    // The event is built by hand and needs the point twice, in the viewport's coordinates and in
    // the screen's.
    QContextMenuEvent klik(QContextMenuEvent::Mouse, bod, hlavicka->viewport()->mapToGlobal(bod));
    QApplication::sendEvent(hlavicka->viewport(), &klik);
    // The callback refers to this test's local variables and must not run for a later window.
    runner->OnZobrazeno = nullptr;
    // Shows that the window was really opened; otherwise the expectations in the callback would
    // have been passed over in silence.
    ASSERT_EQ(runner->ZbyvaOdpovedi(), 0);
    // The window opens at the mouse pointer itself, not at the point given in the event.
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
        // Unchecks every line, so a manager that applied the marks on closing would hide the whole
        // grid.
        for (int i = 0; i < spravce.CheckListBox()->count(); ++i)
            spravce.CheckListBox()->item(i)->setCheckState(Qt::Unchecked);
        spravce.BtnZavrit()->click();
    };
    grid->OtevriSpravceSloupcu(QPoint(10, 10));
    runner->OnZobrazeno = nullptr;
    EXPECT_FALSE(grid->isColumnHidden(Sloupec("NAZEV_OBJCT")));
}

TEST_F(TKcxGridTest, TheColumnManagerFiltersBySelectedColumn)
{
    // The name comes from the current record, so the first filter is known to have a match.
    const QString nazev = seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    TKModalniOdpoved samo;
    samo.CekatNaZavreni = true;
    // Picks the column's line, the comparison and the value, and confirms.
    const auto filtr = [&](const char* pole, int porovnani, const QString& hodnota) {
        runner->PridejOdpoved(samo);
        runner->OnZobrazeno = [&, pole, porovnani, hodnota](QDialog& okno) {
            auto& spravce = dynamic_cast<TFrmColManager&>(okno);
            // The manager must offer its filter part for this list; without it the operator and
            // the value have nothing to act on.
            ASSERT_TRUE(spravce.Filtr());
            QListWidget* radky = spravce.CheckListBox();
            for (int i = 0; i < radky->count(); ++i)
                if (radky->item(i)->text() == grid->PopisSloupce(Sloupec(pole)))
                    radky->setCurrentRow(i);
            // The comparison is chosen by its position in the box: the tests below get "=" from 0
            // and IS NULL from 7. A change of the order in the box changes these results.
            spravce.CmbOperator()->setCurrentIndex(porovnani);
            spravce.EdtHodnota()->setText(hodnota);
            spravce.BtnNastavit()->click();
            // A value that does not fit keeps the window open.
            if (spravce.isVisible())
                spravce.BtnZavrit()->click();
        };
        grid->OtevriSpravceSloupcu(QPoint(10, 10));
        runner->OnZobrazeno = nullptr;
    };
    filtr("NAZEV_OBJCT", 0, nazev);
    EXPECT_EQ(seznam->Filter(), QStringLiteral("NAZEV_OBJCT = \"%1\"").arg(nazev));
    EXPECT_EQ(seznam->RecordCount(), 1);
    // The number of requests before the refusal, so that exactly one new message can be demanded.
    const size_t pred = interaction->Requests().size();
    filtr("ID_OBJCT", 4, QStringLiteral("x"));
    ASSERT_EQ(interaction->Requests().size(), pred + 1);
    EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("Hodnota \"x\" sloupce ID_OBJCT není číslo."));
    // The refused condition must not displace the one set before.
    EXPECT_EQ(seznam->Filter(), QStringLiteral("NAZEV_OBJCT = \"%1\"").arg(nazev));
    // A comparison without a value joins the conditions too.
    filtr("DAT_ZANIK_OBJCT", 7, QString());
    EXPECT_EQ(seznam->Filter(), QStringLiteral("NAZEV_OBJCT = \"%1\" AND DAT_ZANIK_OBJCT IS NULL").arg(nazev));

    runner->PridejOdpoved(samo);
    runner->OnZobrazeno = [](QDialog& okno) {
        auto& spravce = dynamic_cast<TFrmColManager&>(okno);
        // Enabled because the conditions set above are still in force.
        ASSERT_TRUE(spravce.BtnZrusitFiltr()->isEnabled());
        spravce.BtnZrusitFiltr()->click();
        // The button turns itself off while the window stays open, so its state follows the filter
        // and not the closing.
        EXPECT_FALSE(spravce.BtnZrusitFiltr()->isEnabled());
        spravce.BtnZavrit()->click();
    };
    grid->OtevriSpravceSloupcu(QPoint(10, 10));
    runner->OnZobrazeno = nullptr;
    EXPECT_FALSE(seznam->Filtered());
    EXPECT_GT(seznam->RecordCount(), 1);
}

TEST_F(TKcxGridTest, SelectedRowsGoIntoTheBasketAndThePrintsSelection)
{
    ASSERT_GE(grid->Model()->rowCount(), 3);
    const int id = Sloupec("ID_OBJCT");
    // Reads the value behind the cell through the edit role rather than its displayed form,
    // because the ids are used as keys.
    const auto idRadku = [&](int radek) { return grid->Model()->index(radek, id).data(Qt::EditRole).toString(); };
    grid->SetOptions(grid->Options() | TKcxDBGridOption::dgMultiSelect);
    // Row 1 becomes current while rows 0 and 2 are selected, so code that took the current row
    // instead of the selection would be caught. The current cell is set first, since setting it
    // changes the selection.
    grid->setCurrentIndex(grid->Model()->index(1, 0));
    grid->selectionModel()->select(grid->Model()->index(0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->Model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    TKDatObjList vybrane;
    grid->VlozVybraneObjekty(vybrane);
    ASSERT_EQ(vybrane.Count(), 2);
    EXPECT_NE(vybrane.DejObjekt(idRadku(0)), nullptr);
    EXPECT_NE(vybrane.DejObjekt(idRadku(2)), nullptr);
    // Collecting the selected objects must leave the user on the row he stood on.
    EXPECT_EQ(grid->Model()->CurrentRow(), 1);

    auto* globInfo = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    ASSERT_NE(globInfo, nullptr);
    TKLumraObjBasket* kos = globInfo->DejObjBasket();
    // The basket is held by the global information and not by the grid, so it is emptied before
    // anything is counted.
    kos->Vymaz();
    // The key works as a switch for the selected rows: the first press puts both in, the second
    // takes both out again. Row 2 is asked about because it is selected but not current.
    QTest::keyClick(grid.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(kos->Count(), 2);
    EXPECT_TRUE(grid->Tazeni().JeVKosi(2));
    QTest::keyClick(grid.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(kos->Count(), 0);
}

TEST_F(TKcxGridTest, CtrlLPrintsTheLabelsOfTheSelectedRows)
{
    // The recorded call carries the grid's object name, so the name has to be set before the key.
    grid->setObjectName(QStringLiteral("Seznam"));
    okno->VymazVolani();
    QTest::keyClick(grid.get(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(okno->Volani(), QStringList{QStringLiteral("TiskStitku Seznam")});

    // What the main window then prints: the labels of the selected rows.
    ASSERT_GE(grid->Model()->rowCount(), 3);
    const int nazev = Sloupec("NAZEV_OBJCT");
    const auto nazevRadku = [&](int radek) { return grid->Model()->index(radek, nazev).data().toString(); };
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("stitky.pdf"));
    // The presentation is one shared object. It gets its connection, its print settings and the
    // file that takes the output before the labels are printed.
    TPresentation::Current().SetConnection(Session());
    Set_printer(0, 9999999, 1, 9999, 2, 0, 999);
    TPresentation::Current().SetPdfFile(soubor);
    interaction->SetDefaultMessageAnswer(mrOk);
    grid->SetOptions(grid->Options() | TKcxDBGridOption::dgMultiSelect);
    // The same arrangement as for the basket: the current row lies between the two selected ones
    // and must stay out of the print.
    grid->setCurrentIndex(grid->Model()->index(1, nazev));
    grid->selectionModel()->select(grid->Model()->index(0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->Model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    TiskStitku(*grid);
    const QString text = test::PdfText(soubor);
    // The names serve as the marks of the labels, so the test needs the name of row 1 not to occur
    // within the other two.
    EXPECT_TRUE(text.contains(nazevRadku(0))) << text.toStdString();
    EXPECT_TRUE(text.contains(nazevRadku(2))) << text.toStdString();
    EXPECT_FALSE(text.contains(nazevRadku(1))) << text.toStdString();
    // The labels are printed without a single question or message to the user.
    EXPECT_TRUE(interaction->Requests().empty());
    EXPECT_EQ(grid->Model()->CurrentRow(), 1);
}

TEST_F(TKcxGridTest, TheRelationsOfTheSelectedRowsGoIntoTheRelationList)
{
    const QString ja = IdUzivatele(QStringLiteral("DEMOSPRAVCE"));
    QStringList idVazeb;
    // The lowest and the highest id give two different organisations, as long as the table holds
    // at least two.
    for (const char* krajni : {"min", "max"}) {
        const QString organizace =
            Hodnota(QStringLiteral("SELECT %1(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'")
                        .arg(QLatin1String(krajni))
                        .toUtf8()
                        .constData());
        const QString id = Hodnota("SELECT DEJ_CIS_ID()");
        // The relation and its notice are two rows with the same id. The user stands on the B
        // side, and the role 171 has to agree with the type asked for below, or the list stays
        // empty.
        Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                          "TRIDA_B_VAZBY) VALUES (%1, 171, %2, %3, 'OBSUOR', 'OBSUOSUZ'); "
                          "INSERT INTO TVAAVI (ID_VAAVI) VALUES (%1)")
               .arg(id, organizace, ja));
        idVazeb << id;
    }
    // The user's notices on the two organisations.
    TKWQuerySezDO aviza;
    aviza.SetConnection(Session());
    aviza.SetKodTridy(QStringLiteral("OBSUOR"));
    aviza.SetMasterTypVazby(171);
    aviza.SetMasterIdObjct(ja);
    aviza.Open();
    TDataSource zdrojAviz;
    zdrojAviz.SetDataSet(&aviza);
    TKcxGrid vazby;
    vazby.SetOptions(vazby.Options() | TKcxDBGridOption::dgMultiSelect);
    vazby.SetDataSource(&zdrojAviz);
    vazby.show();
    // Exactly the two relations added above; the rest of the test counts on the user having no
    // others of this type.
    ASSERT_EQ(vazby.Model()->rowCount(), 2);
    // The row is made current before everything is selected, so its survival can be checked after
    // the insertion.
    vazby.setCurrentIndex(vazby.Model()->index(1, 0));
    vazby.selectAll();
    TKVazbyList kos;
    vazby.VlozVazbyDoSchranky(kos, false);
    QStringList vlozene;
    for (int i = 0; i < kos.Count(); ++i)
        vlozene << kos.Vazba(i)->Id();
    // Both lists are sorted, because the order of insertion is not what is tested.
    vlozene.sort();
    idVazeb.sort();
    EXPECT_EQ(vlozene, idVazeb);
    // Back on the row the user stood on.
    EXPECT_EQ(vazby.Model()->CurrentRow(), 1);

    // One row; the list the user chose to empty first.
    vazby.clearSelection();
    interaction->AnswerMessage(mrYes);
    vazby.VlozVazbyDoSchranky(kos, false);
    EXPECT_EQ(interaction->Requests().back().Text,
              QStringLiteral("Schránka není prázdná. Přejete si ji před vložením nového objektu vyprázdnit?"));
    ASSERT_EQ(kos.Count(), 1);
    EXPECT_EQ(kos.Vazba(0)->Id(), aviza.DejIdVazby());
    // Kept: the same relation is not there twice.
    interaction->AnswerMessage(mrNo);
    // With No the list keeps its content. The relation is already there, so the count stays at 1.
    vazby.VlozVazbyDoSchranky(kos, false);
    EXPECT_EQ(kos.Count(), 1);
    // The grid lets go of the source and the source of the dataset before the rows are deleted and
    // the local objects end.
    vazby.SetDataSource(nullptr);
    zdrojAviz.SetDataSet(nullptr);
    // The relations were written to the database; left there, they would upset the count of two in
    // another run.
    Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY IN (%1)").arg(idVazeb.join(u',')));
}

// Lists of literal rows for the overlays and the designed columns.
class TKcxGridDataTest : public DemoVisualTest {
protected:
    // The query needs the session of the logged-in user, so the login comes first. The image list
    // holds 300 entries because the overlays use indexes up to 253. The data source is attached
    // last, when the grid already knows its images and their column.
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

    // The query is closed while the session it reads through still exists.
    void TearDown() override
    {
        query.Close();
        DemoVisualTest::TearDown();
    }

    // Closes the query before the text is exchanged. The grid stays attached to the source and
    // takes the new columns from it on opening.
    void Otevri(const QString& select)
    {
        query.Close();
        query.SetCommandText(select);
        query.Open();
    }

    // Members are destroyed in reverse order, so the grid goes first, then the images, the source
    // and the query. The grid points to the other three, so it must stay declared last.
    TKWQuery query;
    TDataSource zdroj;
    TCustomImageList obrazky;
    TKcxGrid grid;
};

TEST_F(TKcxGridDataTest, ObjectImagesCarryTheOverlaysOfTheirRow)
{
    // For example, with the opened mark the image starts at 2 + 2 = 4 and the mark at 4 + 16 = 20,
    // right after the 16-pixel image; without it the image starts at 2 + 10 = 12. Comparing the
    // lists compares the order of the layers too. In the case with VAR_ODEZVY_EMAIL_OBJCT the
    // layer 235 stands in place of 24, not beside it.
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
        // The table matters only as a source of one row; the columns tested are all literals in
        // the select list.
        Otevri(QStringLiteral("SELECT %1 FROM TGLINF WHERE SEKCE_GLINF = \"OBKOEM\" AND PROMENNA_GLINF = "
                              "\"AVIZO_POVOLENO\"")
                   .arg(QString::fromLatin1(p.sloupce)));
        ASSERT_EQ(grid.Model()->rowCount(), 1);
        EXPECT_EQ(grid.VrstvyObrazku(0, QRect(0, 0, 40, 20)), p.vrstvy) << grid.VsechnySloupce().join(",").toStdString();
    }
}

TEST_F(TKcxGridDataTest, AHeaderClickSortsOnTheServerAndReadsOnlyTheFirstScreen)
{
    Otevri(QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT"));
    grid.resize(400, 300);
    grid.show();
    grid.Model()->KnowAllRows();
    const int radku = grid.Model()->rowCount();
    // The list must be several times longer than the 64 rows allowed below, or reading it whole
    // would pass unnoticed.
    ASSERT_GT(radku, 3 * 64);
    // Standing on the last row is the hard case: a grid that looked for its old row after the sort
    // would have to read down to it.
    grid.setCurrentIndex(grid.Model()->index(radku - 1, 0));
    // RowsRead is a running count, so the test works with the difference.
    const qint64 pred = grid.Model()->RowsRead();
    QHeaderView* hlavicka = grid.horizontalHeader();
    const QPoint kde(hlavicka->sectionViewportPosition(grid.ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"))) + 5,
                     hlavicka->height() / 2);
    QTest::mouseClick(hlavicka->viewport(), Qt::LeftButton, {}, kde);
    // Paints at once, so the rows fetched for the painting are counted as well.
    grid.repaint();
    EXPECT_EQ(query.Order().toUpper(), "NAZEV_OBJCT");
    EXPECT_LE(grid.Model()->RowsRead() - pred, 64);
    // The first row is compared with the server's own ordering, so the grid cannot have sorted
    // just the rows it had already read.
    EXPECT_EQ(grid.Model()->index(0, grid.ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"))).data().toString(),
              Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT ORDER BY NAZEV_OBJCT LIMIT 1"));
}

TEST_F(TKcxGridDataTest, DesignedColumnsStayWhenTheListBringsOthers)
{
    // Only the column sets matter here, so the condition on negative ids keeps the rows out.
    const QString trojice = QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT < 0");
    const QString ctverice =
        QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT, DAT_VZNIK_OBJCT FROM TOBJCT WHERE ID_OBJCT < 0");
    for (bool navrzene : {true, false}) {
        SCOPED_TRACE(navrzene);
        TKcxGrid navrh;
        navrh.SetDataSource(&zdroj);
        Otevri(trojice);
        // Makes a layout that differs from the query's in two ways: the third column is hidden and
        // the second moved to the front, which leaves NAZEV_OBJCT, ID_OBJCT.
        navrh.setColumnHidden(navrh.ColumnByFieldName(QStringLiteral("TRIDA_OBJCT")), true);
        navrh.horizontalHeader()->moveSection(1, 0);
        ASSERT_EQ(navrh.PoradiSloupcu(), (QStringList{"NAZEV_OBJCT", "ID_OBJCT"}));
        // The flag has to be set before Loaded, which takes the columns present at that moment as
        // the designed ones.
        navrh.SetPersistentFields(navrzene);
        navrh.Loaded();
        Otevri(ctverice);
        // With designed columns the fourth field gets no column and the hidden one stays hidden.
        // Without them the columns are built anew, and all four are visible.
        if (navrzene)
            EXPECT_EQ(navrh.PoradiSloupcu(), (QStringList{"NAZEV_OBJCT", "ID_OBJCT"}));
        else
            EXPECT_EQ(navrh.PoradiSloupcu().size(), 4);
        // The source belongs to the fixture and outlives this grid.
        navrh.SetDataSource(nullptr);
    }
    // Without columns at loading there is nothing designed to keep.
    query.Close();
    TKcxGrid prazdny;
    prazdny.SetDataSource(&zdroj);
    prazdny.SetPersistentFields(true);
    prazdny.Loaded();
    // Loaded found no columns and took the flag back, so the grid will build its columns from the
    // list it gets later.
    EXPECT_FALSE(prazdny.PersistentFields());
    prazdny.SetDataSource(nullptr);
}

// Cells take edits only with dgEditing; an edit goes through the
// dataset's Edit and Post, and one the field refuses is told to the user
// and leaves the record as it was.
TEST_F(TKcxGridTest, EditingOptionsLetCellsWriteThroughTheDataset)
{
    TMemDataSet pamet;
    pamet.AddFieldDef(QStringLiteral("CISLO"), TFieldType::ftInteger);
    pamet.AddFieldDef(QStringLiteral("NAZEV"), TFieldType::ftString, 20);
    pamet.Open();
    pamet.AppendRecord({1, QStringLiteral("Jedna")});
    pamet.AppendRecord({2, QStringLiteral("Dva")});
    TDataSource zdrojPameti;
    zdrojPameti.SetDataSet(&pamet);
    TKcxGrid mrizka;
    mrizka.SetDataSource(&zdrojPameti);
    // Second row, second column: the name "Dva".
    const QModelIndex nazev = mrizka.Model()->index(1, 1);
    // A new grid is read-only. No trigger opens an editor, and the model itself refuses a write as
    // well.
    EXPECT_TRUE(mrizka.ReadOnly());
    EXPECT_EQ(mrizka.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(mrizka.Model()->setData(nazev, QStringLiteral("Dvě")));

    // The read-only switch and the dgEditing option are two views of one state.
    mrizka.SetReadOnly(false);
    EXPECT_TRUE(mrizka.Options().testFlag(TKcxDBGridOption::dgEditing));
    EXPECT_TRUE(mrizka.editTriggers().testFlag(QAbstractItemView::EditKeyPressed));
    EXPECT_FALSE(mrizka.editTriggers().testFlag(QAbstractItemView::CurrentChanged));
    int zapisy = 0;
    // Counts the posts, to show that one changed cell is written exactly once and without waiting
    // for the user to leave the row.
    pamet.AfterPost = [&](TDataSet*) { ++zapisy; };
    EXPECT_TRUE(mrizka.Model()->setData(nazev, QStringLiteral("Dvě")));
    EXPECT_EQ(zapisy, 1);
    EXPECT_EQ(pamet.StoredValue(1, QStringLiteral("NAZEV")), QVariant(QStringLiteral("Dvě")));

    // The refused value brings up a message, which needs an answer prepared.
    interaction->SetDefaultMessageAnswer(mrOk);
    EXPECT_FALSE(mrizka.Model()->setData(mrizka.Model()->index(0, 0), QStringLiteral("jedna")));
    EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("'jedna' není platné celé číslo"));
    // The edit was cancelled after the refusal; a dataset left in the edit state could post the
    // half-made change later.
    EXPECT_EQ(pamet.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(pamet.StoredValue(0, QStringLiteral("CISLO")), QVariant(1));

    // The option adds opening the editor whenever the current cell changes, on top of the other
    // triggers.
    mrizka.SetOptions(mrizka.Options() | TKcxDBGridOption::dgAlwaysShowEditor);
    EXPECT_TRUE(mrizka.editTriggers().testFlag(QAbstractItemView::CurrentChanged));
    mrizka.SetDataSource(nullptr);
    zdrojPameti.SetDataSet(nullptr);
}

// A header dropped on the group-by box groups the rows: the server orders
// by the grouped columns first, a grouped value shows where its group
// starts; the box's button ends the grouping.
TEST_F(TKcxGridDataTest, AColumnDroppedOnTheGroupBoxGroupsTheRowsOnTheServer)
{
    Otevri(QStringLiteral("SELECT ID_OBJCT, TRIDA_OBJCT AS SKUPINA, NAZEV_OBJCT FROM TOBJCT "
                          "WHERE TRIDA_OBJCT IN ('OBSUOR', 'OBSUOS')"));
    TKcxGroupPanel box(&grid);
    // Stands in for a drop by the mouse: the field name travels as plain bytes under the grid's
    // own data type, and the result says whether the box took it.
    const auto pustit = [&box](const char* pole) {
        QMimeData data;
        data.setData(QString::fromLatin1(TKcxGroupPanel::MimeSloupce), QByteArray(pole));
        return box.PrijmiData(&data);
    };
    // Without the option a drop does nothing.
    EXPECT_FALSE(pustit("SKUPINA"));
    EXPECT_TRUE(grid.Seskupeni().isEmpty());

    grid.SetOptions(grid.Options() | TKcxDBGridOption::dgColumnGrouping);
    pustit("SKUPINA");
    ASSERT_EQ(grid.Seskupeni(), QStringList{"SKUPINA"});
    // Only the start of the order is fixed, since other sorted columns may follow the grouped one.
    EXPECT_TRUE(query.Order().startsWith(QStringLiteral("SKUPINA"))) << query.Order().toStdString();
    const int skupina = grid.ColumnByFieldName(QStringLiteral("SKUPINA"));
    // The grouped column moves to the front of the header.
    EXPECT_EQ(grid.horizontalHeader()->visualIndex(skupina), 0);
    const int radku = std::min(grid.Model()->rowCount(), 40);
    ASSERT_GT(radku, 2);
    QStringList hodnoty;
    for (int row = 0; row < radku; ++row) {
        hodnoty << grid.Model()->index(row, skupina).data().toString();
        // A group starts on the first row and wherever the value differs from the row above: for
        // A, A, B that is rows 0 and 2.
        EXPECT_EQ(grid.ZacinaSkupinu(row, skupina), row == 0 || hodnoty[row] != hodnoty[row - 1]) << row;
    }
    QStringList serazene = hodnoty;
    serazene.sort();
    // Equal values must lie together, or one group would be started several times.
    EXPECT_EQ(hodnoty, serazene);
    EXPECT_FALSE(grid.ZacinaSkupinu(1, skupina) && hodnoty[0] == hodnoty[1]);
    // An ungrouped column starts no group of its own.
    EXPECT_TRUE(grid.ZacinaSkupinu(1, grid.ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"))));

    // The object image never groups; a field twice groups once.
    pustit("SKUPINA");
    pustit("NEZNAMY");
    // Neither the repeated field nor the unknown one changed the grouping.
    EXPECT_EQ(grid.Seskupeni(), QStringList{"SKUPINA"});
    // The box names its button after the field, which is how the test finds it.
    auto* tlacitko = box.findChild<QToolButton*>(QStringLiteral("SKUPINA"));
    ASSERT_NE(tlacitko, nullptr);
    tlacitko->click();
    EXPECT_TRUE(grid.Seskupeni().isEmpty());
    // The button must leave the box within its own click, not at some later pass of the event
    // loop.
    EXPECT_EQ(box.findChild<QToolButton*>(QStringLiteral("SKUPINA")), nullptr);
}

// The user's look of the grid: the preference's code at creation, flat for
// an unknown one; headers flat or without dividers, no border in any.
TEST_F(TKcxGridTest, TheGridTakesTheUsersLook)
{
    auto* uzivatel = dynamic_cast<TKUserLumra*>(DejUzivatele());
    ASSERT_NE(uzivatel, nullptr);
    struct Pripad {
        const char* kod;
        TKVzhledMrizky vzhled;
        const char* hlavicka;
    };
    // The code in lower case shows that the case of the letters does not matter, and the unknown
    // XYZ that the flat look is the fallback.
    const Pripad pripady[] = {{"STD", TKVzhledMrizky::Standardni, ""},
                              {"ulf", TKVzhledMrizky::UltraPlochy, "palette(base)"},
                              {"FLT", TKVzhledMrizky::Plochy, "border-right"},
                              {"XYZ", TKVzhledMrizky::Plochy, "border-right"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        // Written before the grid is created, because the look is taken over in the constructor.
        uzivatel->Preference()->WriteString(QStringLiteral("TBLK"), QStringLiteral("STYL_GRIDU"),
                                            QString::fromLatin1(p.kod));
        TKcxGrid mrizka;
        EXPECT_EQ(mrizka.Vzhled(), p.vzhled);
        EXPECT_EQ(mrizka.frameShape(), QFrame::NoFrame);
        const QString styl = mrizka.horizontalHeader()->styleSheet();
        // An empty expectation demands a header without any style sheet; the contains check alone
        // would accept every text for it.
        EXPECT_EQ(styl.isEmpty(), *p.hlavicka == 0);
        EXPECT_TRUE(styl.contains(QString::fromLatin1(p.hlavicka)));
    }
    // Without the preference's consent the grid keeps the look it is given.
    TKcxGrid vlastni;
    // The preference still holds XYZ from the last case, which would give the flat look, so
    // keeping the standard one shows that NastavVzhled passed the preference over.
    vlastni.SetAcceptPreference(false);
    vlastni.SetVzhled(TKVzhledMrizky::Standardni);
    vlastni.NastavVzhled();
    EXPECT_EQ(vlastni.Vzhled(), TKVzhledMrizky::Standardni);
    // Leaves a known code in the preference instead of the unknown one.
    uzivatel->Preference()->WriteString(QStringLiteral("TBLK"), QStringLiteral("STYL_GRIDU"), QStringLiteral("FLT"));
}

// Entering the grid or a field of it puts the field's description into
// the status bar; leaving the grid clears it.
TEST_F(TKcxGridTest, EnteringAFieldShowsItsHintInTheStatusBar)
{
    TField* nazev = seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"));
    const QString popis = NapovedaPole(nazev);
    ASSERT_FALSE(popis.isEmpty());
    EXPECT_EQ(TKcxGrid::HintPole(nazev), popis);
    // No field gives an empty hint, so callers may pass the field of a cell that has none.
    EXPECT_EQ(TKcxGrid::HintPole(nullptr), QString());
    // The cell is chosen before the handler is attached, so the field reported can come only from
    // the focus event.
    Vyber("NAZEV_OBJCT");
    TField* vstoupeno = nullptr;
    grid->OnFieldEnter = [&vstoupeno](TField* field) { vstoupeno = field; };
    // The focus events are sent directly, so the test does not depend on the window being active
    // on the desktop.
    QFocusEvent vstup(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(grid.get(), &vstup);
    EXPECT_EQ(vstoupeno, nazev);
    EXPECT_EQ(TKStatusAction::Globalni().TextHint(), popis);
    QFocusEvent odchod(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(grid.get(), &odchod);
    EXPECT_EQ(TKStatusAction::Globalni().TextHint(), QString());
    // The focused cell, as the lists' own colouring asks.
    EXPECT_FALSE(grid->NeniBunkaZaostrena(grid->currentIndex()));
    EXPECT_TRUE(grid->NeniBunkaZaostrena(grid->Model()->index(1, Sloupec("NAZEV_OBJCT"))));
}

TEST_F(TKcxGridDataTest, TheOpenedMarkHasItsOwnHintAndCellsTakeTheListsColours)
{
    Otevri(QStringLiteral("SELECT 1 AS ID_OBJCT, true AS OPENED, 'a' AS POZNAMKA"));
    // The opened mark has a fixed text of its own, while a field without a description gives an
    // empty hint.
    EXPECT_EQ(TKcxGrid::HintPole(query.FieldByName(QStringLiteral("OPENED"))),
              QStringLiteral("Signalizace neotevřeného objektu"));
    EXPECT_EQ(TKcxGrid::HintPole(query.FieldByName(QStringLiteral("POZNAMKA"))), QString());
    QList<int> barvene;
    // The handler notes the column of each cell it is asked about, which shows that the grid calls
    // it while painting.
    grid.OnCustomDrawCell = [&barvene](const QModelIndex& index, QStyleOptionViewItem&) {
        barvene << index.column();
    };
    grid.resize(400, 200);
    // Grabbing the widget paints it without showing a window.
    grid.grab();
    EXPECT_TRUE(barvene.contains(grid.ColumnByFieldName(QStringLiteral("POZNAMKA"))));
    // The handler refers to a local list, while the grid belongs to the fixture and outlives it.
    grid.OnCustomDrawCell = nullptr;
}

} // namespace

namespace {

// Every cell drawn by the style, as the grid's own painting must look: the
// current row's shade, only the current cell selected, the shortened texts.
class TKresbaStylem : public QStyledItemDelegate {
public:
    explicit TKresbaStylem(const TKcxGrid& grid) : FGrid(grid) {}

    // Works on a copy of the options and sets the selected state anew, so that in a selected row
    // just the current cell looks selected. The shade of the row is filled in first, because the
    // base class then draws the text over it.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem volby(option);
        const bool zaostrena = index == FGrid.currentIndex();
        volby.state.setFlag(QStyle::State_Selected, zaostrena);
        if (!zaostrena && index.row() == FGrid.currentIndex().row() && FGrid.PodsvititRadek())
            painter->fillRect(option.rect, QColor(231, 231, 231));
        QStyledItemDelegate::paint(painter, volby, index);
    }

protected:
    // The base class fills in the full text, so the shortened one has to replace it afterwards.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (FGrid.JeZkracovanySloupec(index.column()))
            option->text = FGrid.ZobrazenyText(index.row(), index.column());
    }

private:
    // Just a reference: the grid must live longer than the delegate.
    const TKcxGrid& FGrid;
};

} // namespace

// The cells' texts are shaped once where they fit; the grid must look as
// the style draws it: numbers to the right, a centred column, texts that fit,
// are shortened or elided, of two lines, empty, yes-no boxes, the current
// row and cell, in Fusion and in the system's look, wide and narrow.
TEST_F(TKcxGridTest, CellsArePaintedAsTheStyleDrawsThem)
{
    TMemDataSet pamet;
    pamet.AddFieldDef(QStringLiteral("CISLO"), TFieldType::ftInteger);
    pamet.AddFieldDef(QStringLiteral("NAZEV"), TFieldType::ftString, 80);
    pamet.AddFieldDef(QStringLiteral("KOD"), TFieldType::ftString, 20);
    pamet.AddFieldDef(QStringLiteral("POZNAMKA"), TFieldType::ftString, 80);
    pamet.AddFieldDef(QStringLiteral("AKTIVNI"), TFieldType::ftBoolean);
    pamet.Open();
    // The alignment belongs to the field, so the grid takes it from the dataset and needs no
    // setting of its own.
    pamet.FieldByName(QStringLiteral("KOD"))->SetAlignment(Qt::AlignHCenter);
    pamet.AppendRecord({1, QStringLiteral("Žluťoučký kůň"), QStringLiteral("A1"), QString(), true});
    pamet.AppendRecord({-25, QStringLiteral("Velmi dlouhý název organizace, který se nevejde"), QStringLiteral("ŘŠ"),
                        QStringLiteral("První řádek\ndruhý řádek"), false});
    pamet.AppendRecord({1234567, QString(), QString(), QStringLiteral("Poznámka"), true});
    pamet.AppendRecord({0, QStringLiteral("Krátký"), QStringLiteral("dlouhý kód"), QStringLiteral("x"), false});
    TDataSource zdrojPameti;
    zdrojPameti.SetDataSet(&pamet);

    struct Case {
        int Sirka;
        bool Vzhled;
        bool Zkracovat;
    };
    // A wide column where the short texts fit, a narrow one that elides, the system's look, and
    // the grid's own shortening.
    const Case cases[] = {{120, false, false}, {40, false, false}, {70, true, false}, {70, false, true}};
    // A widget does not own the style it is given, so the style is declared outside the loop and
    // outlives the grids that use it.
    TTBXRavuvoDTheme vzhled;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.Sirka << ", the system's look " << c.Vzhled
                                        << ", shortened " << c.Zkracovat);
        TKcxGrid mrizka;
        if (c.Vzhled)
            mrizka.setStyle(&vzhled);
        mrizka.SetDataSource(&zdrojPameti);
        if (c.Zkracovat)
            mrizka.SetAutoShortFields(QStringLiteral("NAZEV"));
        for (int sloupec = 0; sloupec < mrizka.Model()->columnCount(); ++sloupec)
            mrizka.setColumnWidth(sloupec, c.Sirka);
        mrizka.resize(640, 200);
        // The current cell lies in the row with the long name and the two-line note, so shade,
        // selection and eliding meet in one picture.
        mrizka.setCurrentIndex(mrizka.Model()->index(1, 1));
        mrizka.show();
        const QImage nakreslena = mrizka.viewport()->grab().toImage();
        // The same grid is drawn twice and only the delegate changes, so a difference between the
        // pictures can come only from the way the cells are painted.
        QAbstractItemDelegate* vlastni = mrizka.itemDelegate();
        TKresbaStylem stylem(mrizka);
        mrizka.setItemDelegate(&stylem);
        const QImage ocekavana = mrizka.viewport()->grab().toImage();
        // The view does not own its delegates. The grid's own one goes back before the local one,
        // declared later than the grid, is destroyed.
        mrizka.setItemDelegate(vlastni);
        // Two null images would compare equal and prove nothing.
        ASSERT_FALSE(ocekavana.isNull());
        EXPECT_EQ(nakreslena, ocekavana);
        mrizka.SetDataSource(nullptr);
    }
    zdrojPameti.SetDataSet(nullptr);
}
