/*
 * Checks the toolbar theme by painting widgets or single style elements into images and comparing
 * chosen pixels. The colour helpers, the gradient and the metrics are tested with fixed numbers;
 * the render tests then take the expected colours from Barvy(), called with the palette the widget
 * was given, and work out the shades in between from the gradient rule. They rely on Paleta(),
 * which puts fixed colours in place of the platform's, and on Obraz(), which paints a widget
 * without showing a window. Where an image is first filled with green, a pixel that is still green
 * was left unpainted.
 */
#include "visual/style/TTBXRavuvoDTheme.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOption>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

using T = TTBXRavuvoDTheme;

// The classic grey palette, so that the pictures do not depend on the platform.
QPalette Paleta(QColor face = QColor(236, 233, 216), QColor stin = QColor(172, 168, 153))
{
    // Button and Window share the face colour and Dark is the shadow; the theme's shades are mixed
    // from these two, so a test can change the whole look with two arguments.
    QPalette p;
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Dark, stin);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Highlight, QColor(49, 106, 197));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

QImage Obraz(QWidget& w)
{
    // grab() renders the widget even though its window is not shown. The fixed format makes the
    // pixels opaque RGB, whatever the platform's pixmaps use.
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(TTBXRavuvoDThemeTest, ColourArithmetic)
{
    // The last argument is the percentage of the first colour: 200 * 30 / 100 = 60, and the blue
    // 255 * 70 / 100 = 178.5 rounds up to 179.
    EXPECT_EQ(T::Blend(QColor(200, 100, 0), QColor(0, 0, 255), 30), QColor(60, 30, 179));
    // Here the weight is out of 256 and the fraction is dropped. The numbers fit weights of 64 and
    // 191: 255 * 64 / 256 gives 63 and 255 * 191 / 256 gives 190. The two add up to 255, so even
    // two equal channels of 128 come out as 127.
    EXPECT_EQ(T::Mix(QColor(255, 0, 128), QColor(0, 255, 128), 64), QColor(63, 190, 127));
    EXPECT_EQ(T::Luminance(Qt::white), 255);
    EXPECT_EQ(T::Luminance(QColor(100, 0, 0)), 30);
    // Contrast moves a colour away only as far as needed.
    EXPECT_EQ(T::Kontrast(Qt::black, Qt::white, 180), QColor(Qt::black));
    // The grey is 55 away from white and 100 is asked for, so it is darkened. The upper limit of
    // 102 catches a version that goes further than it has to.
    const QColor posunuta = T::Kontrast(QColor(200, 200, 200), Qt::white, 100);
    EXPECT_GE(255 - T::Luminance(posunuta), 100);
    EXPECT_LT(255 - T::Luminance(posunuta), 102);
}

TEST(TTBXRavuvoDThemeTest, GradientFill)
{
    QImage obraz(4, 5, QImage::Format_RGB32);
    obraz.fill(Qt::green);
    const QColor c1(0, 0, 0), c2(255, 100, 10);
    {
        QPainter p(&obraz);
        T::GradientFill(&p, QRect(0, 0, 4, 0), c1, c2, true); // empty: nothing
        // A single column has no distance to run over, so it takes the starting colour instead of
        // a step between the two.
        T::GradientFill(&p, QRect(0, 0, 1, 5), c1, c2, false); // one column: c1
        T::GradientFill(&p, QRect(1, 0, 3, 5), c1, c2, true);
    }
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(obraz.pixelColor(0, y), c1) << y;
    // The top row ends in c2, the bottom row in c1; steps truncate.
    const QColor radky[] = {c2, QColor(191, 75, 7), QColor(127, 50, 5), QColor(63, 25, 2), c1};
    // Counted from the bottom, row k holds c1 + (c2 - c1) * k / 4: one row up, 255 / 4 gives 63,
    // 100 / 4 gives 25 and 10 / 4 gives 2. Column 2 lies in the part filled by the third call.
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(obraz.pixelColor(2, y), radky[y]) << y;

    // Columns run from c1 at the right to c2 at the left; a falling channel
    // truncates toward zero.
    QImage sloupce(3, 1, QImage::Format_RGB32);
    {
        QPainter p(&sloupce);
        T::GradientFill(&p, sloupce.rect(), QColor(255, 0, 0), QColor(0, 0, 5), false);
    }
    EXPECT_EQ(sloupce.pixelColor(0, 0), QColor(0, 0, 5));
    // Half of the way from 255 to 0 is -127.5, cut to -127, which leaves 128; rounding down would
    // give 127. Blue rises by 5 / 2, cut to 2.
    EXPECT_EQ(sloupce.pixelColor(1, 0), QColor(128, 0, 2));
    EXPECT_EQ(sloupce.pixelColor(2, 0), QColor(255, 0, 0));
}

TEST(TTBXRavuvoDThemeTest, Metrics)
{
    // Pairs of a metric's number and its value. Numbers the theme does not know, such as 0, 11, 63
    // and 66, answer -1, which differs from a known metric whose value is 0, such as 32 and 64.
    const std::pair<int, int> metriky[] = {
        {10, 12}, {20, 8}, {21, 3}, {30, 3}, {31, 1}, {32, 0}, {33, 8}, {34, 3}, {35, 3}, {36, 2},
        {37, 2},  {40, 6}, {60, 1}, {61, 2}, {62, 2}, {64, 0}, {65, 14}, {0, -1}, {11, -1}, {63, -1}, {66, -1},
    };
    for (const auto& [cislo, hodnota] : metriky)
        EXPECT_EQ(T::IntegerMetric(cislo), hodnota) << cislo;
    for (int cislo = 0; cislo < 10; ++cislo)
        EXPECT_EQ(T::BooleanMetric(cislo), cislo == 1 || cislo == 3) << cislo;

    // The same theme also has to answer through Qt's own metrics, since that is where the toolbars
    // and menus ask.
    T vzhled;
    EXPECT_EQ(vzhled.pixelMetric(QStyle::PM_ToolBarHandleExtent), 8);
    EXPECT_EQ(vzhled.pixelMetric(QStyle::PM_ToolBarExtensionExtent), 12);
    EXPECT_EQ(vzhled.pixelMetric(QStyle::PM_ToolBarSeparatorExtent), 6);
    EXPECT_EQ(vzhled.pixelMetric(QStyle::PM_ToolBarFrameWidth), 2);
    EXPECT_EQ(vzhled.pixelMetric(QStyle::PM_MenuPanelWidth), 1);
    EXPECT_EQ(vzhled.pixelMetric(QStyle::PM_MenuBarPanelWidth), 0);
}

TEST(TTBXRavuvoDThemeTest, LooksAreChosenByName)
{
    // VytvorVzhled() hands over a new style that belongs to the caller, hence the unique_ptr.
    const std::unique_ptr<QStyle> ravuvod(VytvorVzhled(QStringLiteral("RavuvoD")));
    EXPECT_NE(dynamic_cast<T*>(ravuvod.get()), nullptr);
    const std::unique_ptr<QStyle> vychozi(VytvorVzhled(QString()));
    EXPECT_NE(dynamic_cast<T*>(vychozi.get()), nullptr);
    // Names are compared with their case: "ravuvod" is not "RavuvoD" and gets the fusion style,
    // like an unknown name.
    for (const char* nazev : {"OfficeXP", "Default", "ravuvod"}) {
        const std::unique_ptr<QStyle> jiny(VytvorVzhled(QString::fromLatin1(nazev)));
        EXPECT_EQ(dynamic_cast<T*>(jiny.get()), nullptr) << nazev;
        EXPECT_EQ(jiny->name(), QStringLiteral("fusion")) << nazev;
    }
}

// Holds the style and a parent window with the grey palette, which child widgets inherit.
// setStyle() does not take ownership, so the style has to outlive the widgets; they are locals of
// the tests and go before the fixture does.
class TTBXRavuvoDRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        okno.setPalette(Paleta());
        okno.resize(300, 200);
    }

    T vzhled;
    QWidget okno;
};

TEST_F(TTBXRavuvoDRenderTest, ToolbarGetsItsGradientAndBorder)
{
    QToolBar lista(&okno);
    // A movable toolbar would paint its grip over the left edge.
    lista.setMovable(false);
    lista.setStyle(&vzhled);
    lista.setGeometry(0, 0, 200, 26);
    const QImage obraz = Obraz(lista);
    const T::TBarvy b = T::Barvy(Paleta());
    const int w = 200, h = 26;
    EXPECT_EQ(obraz.pixelColor(100, 0), QColor(Qt::white));
    // One row above the border the gradient is one step of 25 away from G1. With a channel of 200
    // that is 200 + 55 / 25 = 202. The last row itself is covered by the border line.
    EXPECT_EQ(obraz.pixelColor(100, h - 2),
              QColor(b.G1.red() + (255 - b.G1.red()) / (h - 1), b.G1.green() + (255 - b.G1.green()) / (h - 1),
                     b.G1.blue() + (255 - b.G1.blue()) / (h - 1)));
    EXPECT_EQ(obraz.pixelColor(100, h - 1), b.G3);
    EXPECT_EQ(obraz.pixelColor(1, h - 1), b.G3);
    // The border line stops one pixel short at both ends, and the top corners show the dock's
    // colour, which makes the bar look rounded.
    EXPECT_EQ(obraz.pixelColor(0, h - 1), b.G1);
    EXPECT_EQ(obraz.pixelColor(w - 1, h - 1), b.G1);
    EXPECT_EQ(obraz.pixelColor(0, 0), b.Face);
    EXPECT_EQ(obraz.pixelColor(w - 2, 0), b.Face);
    EXPECT_EQ(obraz.pixelColor(w - 1, 0), b.Face);
    // Ties G1 to fixed colours; the checks above take it from Barvy() and would not notice if the
    // mixture itself changed.
    EXPECT_EQ(b.G1, T::Mix(QColor(172, 168, 153), QColor(236, 233, 216), 48));
}

TEST_F(TTBXRavuvoDRenderTest, VerticalToolbarRunsItsGradientAcross)
{
    QToolBar lista(&okno);
    lista.setMovable(false);
    lista.setOrientation(Qt::Vertical);
    lista.setStyle(&vzhled);
    lista.setGeometry(0, 0, 26, 150);
    const QImage obraz = Obraz(lista);
    const T::TBarvy b = T::Barvy(Paleta());
    // The picture of the horizontal bar turned on its side: white at the left, the border line
    // down the right edge, and G1 in the left corners.
    EXPECT_EQ(obraz.pixelColor(0, 70), QColor(Qt::white));
    EXPECT_EQ(obraz.pixelColor(25, 70), b.G3);
    EXPECT_EQ(obraz.pixelColor(0, 0), b.G1);
    EXPECT_EQ(obraz.pixelColor(0, 149), b.G1);
}

TEST_F(TTBXRavuvoDRenderTest, MenuBarIsPlainDockColour)
{
    QMenuBar lista(&okno);
    lista.setStyle(&vzhled);
    lista.addMenu(QStringLiteral("&Soubor"));
    lista.setGeometry(0, 0, 300, 24);
    const QImage obraz = Obraz(lista);
    // x = 290 lies to the right of the single menu title, where the bar's bare background shows.
    for (int y : {0, 12, 23})
        EXPECT_EQ(obraz.pixelColor(290, y), QColor(236, 233, 216)) << y;
}

TEST_F(TTBXRavuvoDRenderTest, StatusBarShadesItsEdges)
{
    QStatusBar radek(&okno);
    // Without the grip the picture holds the edges and the plain face alone.
    radek.setSizeGripEnabled(false);
    radek.setStyle(&vzhled);
    radek.setGeometry(0, 0, 300, 24);
    const QImage obraz = Obraz(radek);
    const QColor stin(172, 168, 153), face(236, 233, 216);
    // Weights of the shadow colour in the five top rows, falling from 200 to 12. The lower edge is
    // fainter, with 8 at row 21 and 24 at the last row, and the rows between keep the face.
    const int horni[] = {200, 128, 64, 32, 12};
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(obraz.pixelColor(150, y), T::Mix(stin, face, horni[y])) << y;
    EXPECT_EQ(obraz.pixelColor(150, 10), face);
    EXPECT_EQ(obraz.pixelColor(150, 21), T::Mix(stin, face, 8));
    EXPECT_EQ(obraz.pixelColor(150, 23), T::Mix(stin, face, 24));
}

TEST_F(TTBXRavuvoDRenderTest, ColoursFollowThePalette)
{
    QToolBar lista(&okno);
    lista.setMovable(false);
    lista.setStyle(&vzhled);
    lista.setGeometry(0, 0, 200, 26);
    const QPalette modra = Paleta(QColor(200, 210, 240), QColor(90, 100, 160));
    // The bar's own palette replaces the one inherited from the window. The shades have to be
    // worked out from the palette in use when painting; values kept from the grey one would fail
    // here.
    lista.setPalette(modra);
    const QImage obraz = Obraz(lista);
    EXPECT_EQ(obraz.pixelColor(199, 25), T::Mix(QColor(90, 100, 160), QColor(200, 210, 240), 48));
    EXPECT_EQ(obraz.pixelColor(0, 0), QColor(200, 210, 240));
}

TEST_F(TTBXRavuvoDRenderTest, PopupMenuHasAGradientGutterAndAFrame)
{
    QMenu menu(&okno);
    menu.setStyle(&vzhled);
    menu.setPalette(Paleta());
    menu.addAction(QStringLiteral("Otevřít"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Zavřít"));
    menu.resize(160, menu.sizeHint().height());
    const QImage obraz = Obraz(menu);
    const T::TBarvy b = T::Barvy(Paleta());
    const int h = obraz.height();
    EXPECT_EQ(obraz.pixelColor(0, 0), b.RamPopup);
    EXPECT_EQ(obraz.pixelColor(159, h - 1), b.RamPopup);
    // The gutter runs from white at the top to G1 at the bottom, 24 pixels wide.
    const auto radek = [&](int y) {
        // k counts the rows up from the bottom, so y = h - 1 gives G1 and y = 0 gives 255 in each
        // channel, with the division cut to a whole number in between.
        const int k = h - 1 - y;
        const auto kanal = [&](int g) { return g + (255 - g) * k / (h - 1); };
        return QColor(kanal(b.G1.red()), kanal(b.G1.green()), kanal(b.G1.blue()));
    };
    EXPECT_EQ(obraz.pixelColor(3, h - 2), radek(h - 2));
    EXPECT_EQ(obraz.pixelColor(23, h - 2), radek(h - 2));
    // Columns 23 and 24 mark the exact edge of the gutter: the first still has the gradient, the
    // second the plain menu colour.
    EXPECT_EQ(obraz.pixelColor(24, h - 2), b.Popup);
    EXPECT_EQ(obraz.pixelColor(150, h / 2 + 3), b.Popup);
}

TEST_F(TTBXRavuvoDRenderTest, HotToolButtonIsFramedWithAGradientBody)
{
    QImage obraz(30, 22, QImage::Format_RGB32);
    obraz.fill(Qt::green);
    QStyleOptionToolButton opt;
    opt.palette = Paleta();
    opt.rect = obraz.rect();
    // Drawn straight through the style, so the option has to carry what a widget would fill in.
    // Enabled with the mouse over it and not sunken is the hot look.
    opt.state = QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Raised;
    {
        QPainter p(&obraz);
        vzhled.drawPrimitive(QStyle::PE_PanelButtonTool, &opt, &p);
    }
    const T::TBarvy b = T::Barvy(Paleta());
    EXPECT_EQ(obraz.pixelColor(0, 0), b.Aktivni.Ram);
    EXPECT_EQ(obraz.pixelColor(29, 21), b.Aktivni.Ram);
    EXPECT_EQ(obraz.pixelColor(15, 1), QColor(Qt::white));
    EXPECT_EQ(obraz.pixelColor(15, 20), b.Aktivni.Telo);

    // Pressed: white at the bottom, the pressed body at the top.
    opt.state |= QStyle::State_Sunken;
    {
        QPainter p(&obraz);
        vzhled.drawPrimitive(QStyle::PE_PanelButtonTool, &opt, &p);
    }
    EXPECT_EQ(obraz.pixelColor(15, 1), b.Stisknuty.Telo);
    EXPECT_EQ(obraz.pixelColor(15, 20), QColor(Qt::white));
    EXPECT_EQ(obraz.pixelColor(0, 10), b.Stisknuty.Ram);
}

TEST_F(TTBXRavuvoDRenderTest, GripsAndSeparatorsAreDottedAndDoubleLines)
{
    const QColor face(236, 233, 216), sedy(128, 128, 128), stin(172, 168, 153);
    const T::TBarvy b = T::Barvy(Paleta());
    // Gives every picture a fresh green ground and a painter of its own, which ends on return,
    // before the pixels are read.
    const auto kresli = [&](QImage& obraz, auto&& f) {
        obraz.fill(Qt::green);
        QPainter p(&obraz);
        f(p);
    };
    QStyleOption opt;
    opt.palette = Paleta();

    // Toolbar grip of a horizontal toolbar: dots every 4 pixels down the strip.
    QImage uchop(8, 30, QImage::Format_RGB32);
    opt.rect = uchop.rect();
    // Stays set for the separator and the size grip below, as they share this option.
    opt.state = QStyle::State_Horizontal;
    kresli(uchop, [&](QPainter& p) { vzhled.drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &opt, &p); });
    // Six dots, starting at rows 4 to 24. The number in Mix() weighs the face, so 16 is the
    // darkest pixel of a dot; the lighter one below it to the right makes the dot look sunken.
    for (int y = 4; y < 25; y += 4) {
        SCOPED_TRACE(y);
        EXPECT_EQ(uchop.pixelColor(1, y), T::Mix(face, sedy, 64));
        EXPECT_EQ(uchop.pixelColor(2, y), T::Mix(face, sedy, 48));
        EXPECT_EQ(uchop.pixelColor(2, y + 1), T::Mix(face, sedy, 16));
        EXPECT_EQ(uchop.pixelColor(3, y + 2), T::Mix(face, QColor(Qt::white), 128));
    }
    // A seventh dot would start here, too close to the end of the strip, and is left out.
    EXPECT_EQ(uchop.pixelColor(1, 28), QColor(Qt::green));

    // A separator between the buttons of a horizontal toolbar.
    QImage oddelovac(6, 20, QImage::Format_RGB32);
    opt.rect = oddelovac.rect();
    kresli(oddelovac, [&](QPainter& p) { vzhled.drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &opt, &p); });
    // The white line covers rows 4 to 17 in column 3 and the dark one rows 3 to 16 in column 2:
    // the same line moved by one pixel down and to the right.
    EXPECT_EQ(oddelovac.pixelColor(3, 4), QColor(Qt::white));
    EXPECT_EQ(oddelovac.pixelColor(3, 17), QColor(Qt::white));
    EXPECT_EQ(oddelovac.pixelColor(3, 18), QColor(Qt::green));
    EXPECT_EQ(oddelovac.pixelColor(2, 3), b.G1);
    EXPECT_EQ(oddelovac.pixelColor(2, 16), b.G1);

    // The status bar's size grip: six shaded dots in the corner.
    QImage grip(16, 16, QImage::Format_RGB32);
    opt.rect = grip.rect();
    kresli(grip, [&](QPainter& p) { vzhled.drawControl(QStyle::CE_SizeGrip, &opt, &p); });
    // The dots stand 4 pixels apart and form a triangle in the lower right corner, which is why
    // (4, 4) stays empty.
    for (const QPoint& t : {QPoint(4, 12), QPoint(8, 12), QPoint(12, 12), QPoint(8, 8), QPoint(12, 8), QPoint(12, 4)}) {
        EXPECT_EQ(grip.pixelColor(t), T::Mix(face, stin, 16));
        EXPECT_EQ(grip.pixelColor(t + QPoint(1, 1)), T::Mix(face, stin, 64));
        EXPECT_EQ(grip.pixelColor(t + QPoint(2, 2)), T::Mix(face, QColor(Qt::white), 128));
    }
    EXPECT_EQ(grip.pixelColor(4, 4), QColor(Qt::green));
}

} // namespace
