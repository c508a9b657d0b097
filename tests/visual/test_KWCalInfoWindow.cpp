// The calendar's balloon offscreen: its size from the three texts, the
// place of the arrow's point at the cursor for each of the eight arrows,
// the shape, and hiding by the mouse.
#include "visual/calendar/KWCalInfoWindow.h"
#include "visual/support/VisualFixture.h"

#include <QTest>

namespace {

using KWCalInfoWindowTest = VisualTest;

TEST_F(KWCalInfoWindowTest, SizeFromTheNonEmptyTexts)
{
    const QRect nadpis(0, 0, 80, 14);
    const QRect text(0, 0, 95, 28);
    const QRect poznamka(0, 0, 40, 14);
    const QRect nic;
    struct TPripadBalonu {
        const char* Popis;
        QRect Nadpis, Text, Poznamka;
        int Sipka;
        QSize Velikost;
        int TextY, PoznamkaY;
    };
    const TPripadBalonu pripady[] = {
        {"title only", nadpis, nic, nic, 0, {140, 74}, -1, -1},
        {"text and note", nic, text, poznamka, 0, {155, 112}, 30, 68},
        {"all three", nadpis, text, poznamka, 4, {155, 136}, 54, 92},
        {"one line at a side's middle", nic, poznamka, nic, 6, {100, 100}, 30, -1},
        {"nothing", nic, nic, nic, 1, {60, 60}, -1, -1},
        {"nothing at the right side", nic, nic, nic, 2, {60, 100}, -1, -1},
    };
    for (const TPripadBalonu& p : pripady) {
        SCOPED_TRACE(p.Popis);
        const TInfoWindowLayout l = InfoWindowLayout(p.Nadpis, p.Text, p.Poznamka, p.Sipka);
        EXPECT_EQ(l.Size, p.Velikost);
        if (!p.Nadpis.isNull()) {
            EXPECT_EQ(l.Title.topLeft(), QPoint(30, 30));
        }
        if (p.TextY >= 0) {
            EXPECT_EQ(l.Text.topLeft(), QPoint(30, p.TextY));
        }
        if (p.PoznamkaY >= 0) {
            EXPECT_EQ(l.Note.topLeft(), QPoint(30, p.PoznamkaY));
        }
        // Every text is as wide as the widest.
        EXPECT_EQ(l.Title.right(), l.Text.right());
        EXPECT_EQ(l.Text.right(), l.Note.right());
    }
}

TEST_F(KWCalInfoWindowTest, ArrowPointIsAtTheCursor)
{
    const QSize velikost(140, 100);
    const QPoint kurzor(500, 400);
    // Where the arrow points inside the window, and the gap some arrows keep.
    const QPoint hroty[] = {{70, -2}, {140, 0}, {142, 50}, {140, 100}, {70, 102}, {0, 100}, {-2, 50}, {0, 0}};
    for (int sipka = 0; sipka < 8; ++sipka) {
        SCOPED_TRACE(sipka);
        EXPECT_EQ(InfoWindowPosition(kurzor, velikost, sipka) + hroty[sipka], kurzor);
        // The triangle has its point on the window's edge, where the
        // cursor is, and the shape holds the rounded body and the arrow.
        const QPolygon trojuhelnik = InfoWindowArrow(velikost, sipka);
        ASSERT_EQ(trojuhelnik.size(), 3);
        const QRegion tvar = InfoWindowRegion(velikost, sipka);
        EXPECT_TRUE(tvar.contains(QPoint(70, 50)));
        EXPECT_EQ(tvar.contains(QPoint(3, 3)), sipka == 7);
        const QPoint stred = (trojuhelnik[0] + trojuhelnik[1] + trojuhelnik[2]) / 3;
        EXPECT_TRUE(tvar.contains(stred)) << stred.x() << "," << stred.y();
    }
    EXPECT_EQ(InfoWindowArrow(velikost, 3), QPolygon({{119, 65}, {140, 100}, {104, 79}}));
}

TEST_F(KWCalInfoWindowTest, ShownAtTheCursorAndHiddenByTheMouse)
{
    QWidget vlastnik;
    TCalendarInfoWindow okno(&vlastnik);
    okno.ShowInfoAt(QPoint(300, 300), QStringLiteral("30.12.2026"), QStringLiteral("Silvestr\nsvátek"), 46386,
                    QString(), 6, 11072240, 100);
    ASSERT_TRUE(okno.Shown());
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.Key(), 46386);
    const QRect nadpis = TCalendarInfoWindow::Measure(okno.TitleFont(), QStringLiteral("30.12.2026"), 100, false);
    EXPECT_EQ(okno.Layout().Title.height(), nadpis.height());
    EXPECT_GE(okno.Layout().Title.width(), nadpis.width());
    EXPECT_EQ(okno.Layout().Text.top(), okno.Layout().Title.bottom() + 1 + 10);
    EXPECT_TRUE(okno.TitleFont().bold());
    EXPECT_TRUE(okno.NoteFont().italic());
    EXPECT_EQ(okno.geometry().left(), 302);
    EXPECT_EQ(okno.geometry().top() + okno.height() / 2, 300);
    EXPECT_FALSE(okno.mask().isEmpty());

    QMouseEvent pohyb(QEvent::MouseMove, QPointF(okno.width() / 2 + 1, okno.height() / 2), QPointF(),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&okno, &pohyb);
    EXPECT_FALSE(okno.Shown());
    EXPECT_FALSE(okno.isVisible());
    // Hiding again does nothing.
    okno.HideInfo();
    EXPECT_FALSE(okno.Shown());

    okno.ShowInfoAt(QPoint(300, 300), QStringLiteral("Nadpis"), QString(), 0, QString(), 0, 8454143, 100);
    QTest::mousePress(&okno, Qt::LeftButton, {}, QPoint(okno.width() / 2, okno.height() / 2));
    EXPECT_FALSE(okno.isVisible());
}

} // namespace
