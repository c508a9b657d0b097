#pragma once

#include "visual/support/DemoVisualFixture.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "platform/data/TDataSource.h"

#include <QString>
#include <memory>

#include <gtest/gtest.h>

// The contacts of the demonstration branch (OBSUOR) by name in a shown
// list grid of the type: the fixture of the list grids' tests, whose SetUp
// logs in and then calls UkazKontakty.
template <class TMrizka>
class MrizkaKontaktuTest : public DemoVisualTest {
protected:
    // Opens the list on the session and shows it in a new grid.
    void UkazKontakty()
    {
        seznam = std::make_unique<TKWQuerySezDO>();
        seznam->SetConnection(Session());
        seznam->SetKodTridy(QStringLiteral("OBSUOR"));
        seznam->SetOrder(QStringLiteral("NAZEV_OBJCT"));
        seznam->SetOrdered(true);
        seznam->Open();
        ASSERT_TRUE(seznam->Active());
        zdroj.SetDataSet(seznam.get());
        grid = std::make_unique<TMrizka>();
        grid->resize(800, 400);
        grid->SetDataSource(&zdroj);
        grid->show();
        ASSERT_GE(Sloupec("NAZEV_OBJCT"), 0);
    }

    // The grid and the list go before the login does.
    void ZavriKontakty()
    {
        grid.reset();
        zdroj.SetDataSet(nullptr);
        seznam.reset();
    }

    void TearDown() override
    {
        ZavriKontakty();
        DemoVisualTest::TearDown();
    }

    int Sloupec(const char* pole) const { return grid->ColumnByFieldName(QString::fromLatin1(pole)); }

    std::unique_ptr<TKWQuerySezDO> seznam;
    TDataSource zdroj;
    std::unique_ptr<TMrizka> grid;
};
