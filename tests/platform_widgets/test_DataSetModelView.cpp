// A list in a plain view over the dataset model, tried as a user tries it:
// typing and Enter on a cell change nothing unless the owner asked for
// editing in place.
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shared setup for both tests: a two-row list shown in a plain QTableView, with row 0 current. The
// window has to be active and the view focused, because the keys are sent to whichever widget
// holds the focus.
struct TSeznamVeView {
    TSeznamVeView()
    {
        ds.AddFieldDef(QStringLiteral("CISLO"), TFieldType::ftString, 20);
        ds.Open();
        ds.AppendRecord({QStringLiteral("FP-2026-00064")});
        ds.AppendRecord({QStringLiteral("FP-2026-00065")});
        ds.First();
        source.SetDataSet(&ds);
        model.SetDataSource(&source);
        view.setModel(&model);
        view.resize(400, 200);
        view.show();
        view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        view.setFocus();
        view.setCurrentIndex(model.index(0, 0));
    }

    // Tries both ways into a cell: typing on the current one in row 0, then a double click on row
    // 1. If an editor opens it takes the focus, so the keys that follow go to focusWidget() and
    // not to the view.
    void Pis()
    {
        QTest::keyClicks(&view, QStringLiteral("X"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(1, 0)).center());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Y"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // Members are destroyed in reverse order, so the view goes before the model, the model before
    // the source and the source before the dataset it points to.
    TMemDataSet ds;
    TDataSource source;
    TDataSetModel model;
    QTableView view;
};

TEST(DataSetModelView, ABrowseListNeverWrites)
{
    TSeznamVeView seznam;
    int posts = 0;
    // Counting posts also catches a write that stores the same value again, which the comparison
    // of stored values would miss.
    seznam.ds.AfterPost = [&](TDataSet*) { ++posts; };
    seznam.Pis();
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(seznam.ds.StoredValue(0, QStringLiteral("CISLO")).toString(), "FP-2026-00064");
    EXPECT_EQ(seznam.ds.StoredValue(1, QStringLiteral("CISLO")).toString(), "FP-2026-00065");
    EXPECT_EQ(seznam.ds.State(), TDataSetState::dsBrowse);
}

TEST(DataSetModelView, EditsInPlaceWhenTheOwnerAsks)
{
    TSeznamVeView seznam;
    seznam.model.SetEditInPlace(true);
    seznam.Pis();
    EXPECT_EQ(seznam.ds.StoredValue(0, QStringLiteral("CISLO")).toString(), "X");
}

} // namespace
