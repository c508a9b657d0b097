// Every list of the system shares one look and its keys: the list grid and
// a plain view over a dataset have one row height, and neither traps the
// keyboard.
#include "visual/controls/KVzhledSeznamu.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/support/VisualFixture.h"

#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Both tests read the same two records through one chain: ds feeds zdroj, and zdroj feeds the
// model and, in the first test, the grid as well.
class KVzhledSeznamuTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        ds.AddFieldDef(QStringLiteral("NAZEV"), TFieldType::ftString, 30);
        ds.Open();
        ds.AppendRecord({QStringLiteral("Autoservis Lesík a.s.")});
        ds.AppendRecord({QStringLiteral("Bednář Matěj")});
        ds.First();
        zdroj.SetDataSet(&ds);
        model.SetDataSource(&zdroj);
    }

    // Members are destroyed in reverse order, so the model goes before zdroj and zdroj before ds,
    // and neither outlives what it was pointed at.
    TMemDataSet ds;
    TDataSource zdroj;
    TDataSetModel model;
};

TEST_F(KVzhledSeznamuTest, OneRowHeightForEveryList)
{
    TKDBGrid grid;
    grid.SetDataSource(&zdroj);
    QTableView seznam;
    seznam.setModel(&model);
    NastavVzhledSeznamu(seznam);
    // Row 0 exists only because SetUp appended records.
    EXPECT_EQ(seznam.rowHeight(0), grid.rowHeight(0));
    EXPECT_EQ(seznam.rowHeight(0), VyskaRadkuSeznamu(seznam));
    EXPECT_TRUE(seznam.verticalHeader()->isHidden());
    EXPECT_FALSE(seznam.wordWrap());
    // Detaches the local grid while zdroj, which the fixture owns, is still alive.
    grid.SetDataSource(nullptr);
}

TEST_F(KVzhledSeznamuTest, APlainListLetsTheKeyboardGo)
{
    QWidget okno;
    auto* sloupec = new QVBoxLayout(&okno);
    // The window on the stack owns its children and deletes them. Creation order also sets the tab
    // order, so dalsi follows seznam.
    auto* seznam = new QTableView(&okno);
    auto* dalsi = new QLineEdit(&okno);
    sloupec->addWidget(seznam);
    sloupec->addWidget(dalsi);
    seznam->setModel(&model);
    NastavVzhledSeznamu(*seznam);
    okno.show();
    okno.activateWindow();
    // Keyboard focus needs an active window; without one the final check would say nothing about
    // the list, so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    seznam->setFocus();
    seznam->setCurrentIndex(model.index(0, 0));
    QTest::keyClick(seznam, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), dalsi);
}

} // namespace
