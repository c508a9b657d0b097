// The folder name strip over a contact list of the demonstration branch:
// folder, class and filters from the list, read again only when the list
// changed, and its layout by the options.
#include "visual/grid/TKFolderNamePanel.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/support/DemoVisualFixture.h"

#include "common/Napoveda.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <QLabel>
#include <QTest>

namespace {

// The strip, a data source and a contact list are joined for each test. Most tests open the list
// before they attach the strip, which then reads the open list.
class TKFolderNamePanelTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // Made only after the login, because the list needs the session.
        seznam = std::make_unique<TKWQuerySezDO>();
        seznam->SetConnection(Session());
        seznam->SetKodTridy(QStringLiteral("OBSUOR"));
        zdroj.SetDataSet(seznam.get());
        panel.resize(900, 39);
    }

    void TearDown() override
    {
        // Taken apart from the viewer down: the strip leaves the source, the source leaves the
        // list, the list is destroyed, and only then does the base clean up.
        panel.SetDataSource(nullptr);
        zdroj.SetDataSet(nullptr);
        seznam.reset();
        DemoVisualTest::TearDown();
    }

    std::unique_ptr<TKWQuerySezDO> seznam;
    TDataSource zdroj;
    TKFolderNamePanel panel;
};

TEST_F(TKFolderNamePanelTest, ShowsFolderClassAndFilters)
{
    seznam->Open();
    panel.SetDataSource(&zdroj);
    // A list without a master folder shows this fixed text instead of an empty caption.
    EXPECT_EQ(panel.FolderText(), "<složka neurčena>");
    EXPECT_FALSE(panel.TridaLabel()->text().isEmpty());
    EXPECT_EQ(panel.height(), 39);

    TKFilter prvni;
    prvni.SetVyraz(QStringLiteral("NAZEV_OBJCT .= \"A\""));
    prvni.SetPopis(QStringLiteral("Název začíná \"A\""));
    TKFilter druhy;
    druhy.SetVyraz(QStringLiteral("ID_OBJCT > 0"));
    druhy.SetPopis(QStringLiteral("Jen uložené"));
    seznam->SetFilterUziv(&prvni);
    seznam->SetFilterPanel(&druhy);
    // Filters take effect when the list opens. The strip learns of it through the data source, as
    // Obnov is not called here.
    seznam->Close();
    seznam->Open();
    // The quotes inside a description are dropped. The strip joins the filters by a plus sign on
    // one line, while the hint gives each its own line.
    EXPECT_EQ(panel.FilterLabel()->text(), "Název začíná A + Jen uložené");
    EXPECT_EQ(panel.FilterLabel()->toolTip(), "Název začíná A\r\nJen uložené");
}

// The type-ahead of the list grid narrows the list: the strip names it.
TEST_F(TKFolderNamePanelTest, TheTypeAheadIsNamedAmongTheFilters)
{
    seznam->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    seznam->Open();
    TKDBGrid grid;
    grid.SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    grid.SetDataSource(&zdroj);
    panel.SetDataSource(&zdroj);
    grid.show();
    // The current cell stands in the name column, the one set for the quick search, before the
    // letters are typed.
    grid.setCurrentIndex(grid.Model()->index(0, grid.ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"))));
    QTest::keyClicks(&grid, QStringLiteral("au"));
    grid.NastavNazevZacina();
    // The strip names the field by its display label, so the expected text takes it from the field
    // and not from a constant.
    const QString nazev = seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->DisplayLabel().trimmed();
    EXPECT_EQ(panel.FilterLabel()->text(), nazev + QStringLiteral(" začíná „au“"));
    // Laid out while narrow, the strip gives the text the width it gets later.
    panel.resize(100, panel.height());
    panel.resize(900, panel.height());
    EXPECT_GE(panel.FilterLabel()->width(), panel.FilterLabel()->fontMetrics().horizontalAdvance(panel.FilterLabel()->text()));
    // Ctrl+Backspace drops the whole type-ahead, and the strip no longer names it.
    QTest::keyClick(&grid, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(panel.FilterLabel()->text(), QString());
    // The grid ends with this test while the data source lives on in the fixture, so they part
    // here.
    grid.SetDataSource(nullptr);
}

// The strip counts its readings of the folder. Repeated renewals over an unchanged master folder
// must leave the count at one.
TEST_F(TKFolderNamePanelTest, AFolderIsReadOnlyWhenTheListChanged)
{
    const QString slozka = Hodnota("SELECT min(ID_SLOZK) FROM TSLOZK");
    seznam->SetMasterIdObjct(slozka);
    seznam->Open();
    panel.SetDataSource(&zdroj);
    EXPECT_EQ(panel.FolderText(),
              Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {slozka.toLongLong()}));
    EXPECT_TRUE(test::Napoveda(*panel.FolderLabel()).endsWith(panel.FolderText()));
    EXPECT_EQ(panel.PocetCteniSlozky(), 1);
    // Renewed by hand, by the list's refresh and by hand again, and still nothing is read anew.
    panel.Obnov();
    seznam->Refresh();
    panel.Obnov();
    EXPECT_EQ(panel.PocetCteniSlozky(), 1);

    // The path comes when the hint is asked for, of the folder shown then.
    const QString dalsi = Hodnota("SELECT max(ID_SLOZK) FROM TSLOZK");
    // With a single folder in the database the change below would be no change, and the test would
    // prove nothing.
    ASSERT_NE(dalsi, slozka);
    seznam->SetMasterIdObjct(dalsi);
    seznam->Refresh();
    panel.Obnov();
    const QString nazev = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {dalsi.toLongLong()});
    EXPECT_EQ(panel.FolderText(), nazev);
    // The hint is the folder's whole path followed by its name, so it must belong to the second
    // folder now.
    EXPECT_EQ(test::Napoveda(*panel.FolderLabel()),
              Hodnota("SELECT Dej_celou_cestu($1, true)", {dalsi.toLongLong()}) + nazev);
}

// A folder's name comes with its layout, read when the list takes the
// folder: the strip asks nothing of its own for the list's first showing,
// and a folder renamed meanwhile shows its new name when taken again.
TEST_F(TKFolderNamePanelTest, TheFoldersNameComesWithItsLayout)
{
    const QString slozka = Hodnota("SELECT min(ID_SLOZK) FROM TSLOZK");
    const QString dalsi = Hodnota("SELECT max(ID_SLOZK) FROM TSLOZK");
    ASSERT_NE(dalsi, slozka);
    // This selects NAZEV_OBJCT as well, yet the trace is expected to stay empty; the test relies
    // on Hodnota not running over the traced session.
    const auto nazev = [&](const QString& id) {
        return Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()});
    };
    QStringList nazvy;
    // Keeps only the statements that mention the name column, so any separate question for a
    // folder's name would show up.
    Session()->OnTraceSQL = [&](const QString& prikaz) {
        if (prikaz.contains(QStringLiteral("NAZEV_OBJCT"), Qt::CaseInsensitive))
            nazvy << prikaz;
    };
    seznam->SetMasterIdObjct(slozka);
    seznam->Open();
    panel.SetDataSource(&zdroj);
    EXPECT_EQ(panel.FolderText(), nazev(slozka));
    EXPECT_TRUE(nazvy.isEmpty()) << nazvy.join(u'\n').toStdString();
    const QString novy = nazev(slozka) + QStringLiteral(" přejmenovaná");
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = '%1' WHERE ID_OBJCT = %2").arg(novy, slozka));
    // The other folder comes first because the renamed one has to be left before it can be taken
    // again.
    for (const QString& id : {dalsi, slozka}) {
        seznam->SetMasterIdObjct(id);
        seznam->Refresh();
        panel.Obnov();
        EXPECT_EQ(panel.FolderText(), nazev(id));
    }
    // Checked against the new name itself, so the loop could not have passed with the old name on
    // both sides.
    EXPECT_EQ(panel.FolderText(), novy);
    EXPECT_TRUE(nazvy.isEmpty()) << nazvy.join(u'\n').toStdString();
    // The handler refers to a local list, so it must not stay on the session after the test.
    Session()->OnTraceSQL = nullptr;
}

// The user's InBox is captioned as in the folder tree, by his own look.
TEST_F(TKFolderNamePanelTest, TheInBoxTakesTheCaptionOfTheOwnLook)
{
    auto* uzivatel = dynamic_cast<TKUserLumra*>(DejUzivatele());
    ASSERT_NE(uzivatel, nullptr);
    // The relation type together with the user's own id as the master makes the list his InBox.
    seznam->SetMasterTypVazby(171);
    seznam->SetMasterIdObjct(Session()->LoginId());
    seznam->Open();
    for (const auto& [vlastni, popisek] : {std::pair{false, "Inbox"}, std::pair{true, "Došlá pošta"}}) {
        uzivatel->Preference()->WriteBool(QStringLiteral("PROB"), QStringLiteral("VH_LOOK"), vlastni);
        // A new strip for each look, so the caption is worked out afresh after the preference has
        // changed.
        TKFolderNamePanel pruh;
        pruh.SetDataSource(&zdroj);
        EXPECT_EQ(pruh.FolderText(), QString::fromUtf8(popisek));
        pruh.SetDataSource(nullptr);
    }
}

// No filter active: no "Filtr:" caption standing alone.
TEST_F(TKFolderNamePanelTest, TheFilterCaptionShowsOnlyWithAFilter)
{
    seznam->Open();
    panel.SetDataSource(&zdroj);
    // A child counts as visible only when its parent is shown, so without this the caption could
    // never pass the check below.
    panel.show();
    EXPECT_TRUE(panel.FilterLabel()->text().isEmpty());
    EXPECT_FALSE(panel.FilterCaption()->isVisible());
    TKFilter filtr;
    filtr.SetVyraz(QStringLiteral("ID_OBJCT > 0"));
    filtr.SetPopis(QStringLiteral("Jen uložené"));
    seznam->SetFilterUziv(&filtr);
    seznam->Close();
    seznam->Open();
    EXPECT_TRUE(panel.FilterCaption()->isVisible());
    EXPECT_EQ(panel.FilterCaption()->text(), "Filtr: ");
    // The list holds a pointer to the local filter, which is taken away before the filter ends.
    seznam->SetFilterUziv(nullptr);
    seznam->Close();
    seznam->Open();
    EXPECT_FALSE(panel.FilterCaption()->isVisible());
}

// With the filter as the only option the strip shrinks from 39 to 21 pixels and the caption moves
// to the left edge.
TEST_F(TKFolderNamePanelTest, FilterOnlyIsOneLineHigh)
{
    panel.SetViewOptions({TKFolderViewOption::foFilter});
    EXPECT_EQ(panel.height(), 21);
    EXPECT_EQ(panel.FilterCaption()->x(), 3);
    // The strip is not shown in this test, so isVisible would be false for any child; isHidden
    // tells that this label was hidden on its own.
    EXPECT_TRUE(panel.FolderLabel()->isHidden());
}

} // namespace
