// The calendar view over the demonstration branch: the span's condition
// as a golden text, the administrator's meetings of a week, a day and a
// month read on the server, and the span kept with the layout.
#include "app/calendar/FmeFolderViewKalendar.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QMenu>

namespace {

class FmeFolderViewKalendarTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        view = std::make_unique<TFmFolderViewKalendar>(nullptr);
        uzivatel.Stabilizuj(TDbZakl::Current().UserLumra().IdUzivatele(), QString(), false);
    }
    void TearDown() override
    {
        view.reset();
        ProhlizeceTest::TearDown();
    }
    QStringList Nazvy()
    {
        QStringList nazvy;
        TKWQuerySezDO* seznam = view->GetQueSeznam();
        if (!seznam->Active())
            return nazvy;
        for (seznam->First(); !seznam->Eof(); seznam->Next())
            nazvy << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        nazvy.sort();
        return nazvy;
    }

    std::unique_ptr<TFmFolderViewKalendar> view;
    TKDatObjekt uzivatel;
};

TEST_F(FmeFolderViewKalendarTest, TheSpansConditionComparesThePrimaryTimeRows)
{
    EXPECT_EQ(TFmFolderViewKalendar::PodminkaObdobi(QDate(2026, 12, 21), QDate(2026, 12, 28)),
              QStringLiteral("ID_VAZBY in (SELECT ID_VAZBY_VCASY from TVCASY where PRIMARY_VCASY and "
                             "DT_VIEW_START_VCASY < TIMESTAMP'2026-12-28 00:00:00' and "
                             "coalesce(DT_VIEW_END_VCASY, DT_VIEW_START_VCASY) >= TIMESTAMP'2026-12-21 00:00:00')"));
}

// The week of 21.12.2026 holds both meetings of the administrator's
// calendar, the 22nd only the party, January neither.
TEST_F(FmeFolderViewKalendarTest, TheListHoldsTheEntriesOfTheShownSpan)
{
    view->SetDatum(QDate(2026, 12, 23));
    view->ZobrazSlozku(&uzivatel, 182, nullptr, QStringLiteral("OB"), 17);
    EXPECT_EQ(view->Od(), QDate(2026, 12, 21));
    EXPECT_EQ(view->Titulek()->text(), QStringLiteral("Týden 21.12.2026 – 27.12.2026"));
    EXPECT_EQ(Nazvy(), (QStringList{QStringLiteral("Porada vedení"), QStringLiteral("Vánoční večírek firmy")}))
        << Zpravy().join(u'\n').toStdString();
    view->SetRozsah(TFmFolderViewKalendar::krDen);
    view->SetDatum(QDate(2026, 12, 22));
    EXPECT_EQ(Nazvy(), QStringList{QStringLiteral("Vánoční večírek firmy")});
    EXPECT_EQ(view->Navigator()->selectedDate(), QDate(2026, 12, 22));
    view->SetRozsah(TFmFolderViewKalendar::krMesic);
    view->SetDatum(QDate(2027, 1, 15));
    EXPECT_EQ(view->Od(), QDate(2027, 1, 1));
    EXPECT_TRUE(Nazvy().isEmpty()) << Nazvy().join(u',').toStdString();
}

TEST_F(FmeFolderViewKalendarTest, TheSpanIsKeptWithTheLayout)
{
    TKIniFile ini;
    view->NactiIni(ini, QStringLiteral("OB"));
    EXPECT_EQ(view->Rozsah(), TFmFolderViewKalendar::krTyden);
    view->SetRozsah(TFmFolderViewKalendar::krMesic);
    view->UlozIni(ini);
    TFmFolderViewKalendar znovu(nullptr);
    znovu.NactiIni(ini, QStringLiteral("OB"));
    EXPECT_EQ(znovu.Rozsah(), TFmFolderViewKalendar::krMesic);
    EXPECT_TRUE(znovu.SubMnZobrazeni()->findChild<QAction*>(QStringLiteral("ActMesic"))->isChecked());
}

} // namespace
