/*
 * Paints toolbars, menus and the status bar over a Fusion base style and leaves other elements to
 * that base. A drawing call that this look handles derives a whole colour set from the option's
 * palette with Barvy, picks its branch by element and passes the colours on to a Kresli method.
 * Those methods build their shapes from one-pixel fills, frames and stepped gradients, so the
 * shapes do not depend on the painter's pen or brush. Nothing is kept between calls, so a changed
 * palette takes effect at the next paint. The option must not be null, because its palette is read
 * before the element is examined.
 */
#include "visual/style/TTBXRavuvoDTheme.h"

#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <algorithm>

namespace {

using TStav = TTBXRavuvoDTheme::TBarvy::TStav;

// The icon gutter of popup menus, whatever width the items report.
constexpr int SirkaZlabu = 24;

// Applies f to red, green and blue separately. A QColor made of three numbers is opaque, so the
// alpha of both inputs is dropped, and f has to return 0 to 255 or the colour comes out invalid.
QColor Kanaly(const QColor& a, const QColor& b, const auto& f)
{
    return QColor(f(a.red(), b.red()), f(a.green(), b.green()), f(a.blue(), b.blue()));
}

// The order of the tests is the priority: disabled beats everything, pressed beats checked, and
// the mouse only chooses between two variants of what remains. An enabled button that is checked,
// pressed and under the mouse therefore gets Stisknuty. The result refers into b, so b has to
// outlive it.
const TStav& StavTlacitka(const TTBXRavuvoDTheme::TBarvy& b, QStyle::State s)
{
    const bool hot = s & QStyle::State_MouseOver;
    if (!(s & QStyle::State_Enabled))
        return b.Zakazany;
    if (s & QStyle::State_Sunken)
        return b.Stisknuty;
    if (s & QStyle::State_On)
        return hot ? b.ZaskrtnutyAktivni : b.Zaskrtnuty;
    return hot ? b.Aktivni : b.Normalni;
}

// In menus the highlight is State_Selected, not the mouse flag that buttons use, and a disabled
// item can be highlighted too. The result refers into b.
const TStav& StavMenu(const TTBXRavuvoDTheme::TBarvy& b, QStyle::State s)
{
    const bool hot = s & QStyle::State_Selected;
    if (s & QStyle::State_Enabled)
        return hot ? b.Aktivni : b.MenuNormalni;
    return hot ? b.MenuZakazanyAktivni : b.MenuZakazany;
}

void Bod(QPainter* p, int x, int y, const QColor& c)
{
    p->fillRect(x, y, 1, 1, c);
}

// A line without its end point, as the look's rules give them.
void Cara(QPainter* p, int x1, int y1, int x2, int y2, const QColor& c)
{
    // The end is exclusive: from y1 = 4 to y2 = 7 the rows 4, 5 and 6 are filled. A slanted,
    // reversed or zero-length line draws nothing, which lets callers pass ends computed from very
    // small rectangles.
    if (x1 == x2 && y2 > y1)
        p->fillRect(x1, y1, 1, y2 - y1, c);
    else if (y1 == y2 && x2 > x1)
        p->fillRect(x1, y1, x2 - x1, 1, c);
}

void Ramecek(QPainter* p, const QRect& r, const QColor& c)
{
    // An invalid colour means a state without a frame and has to be caught here, since a fill
    // would still paint something for it.
    if (!c.isValid() || r.isEmpty())
        return;
    p->fillRect(r.x(), r.y(), r.width(), 1, c);
    p->fillRect(r.x(), r.bottom(), r.width(), 1, c);
    p->fillRect(r.x(), r.y(), 1, r.height(), c);
    p->fillRect(r.right(), r.y(), 1, r.height(), c);
}

} // namespace

// The proxy style takes ownership of the Fusion style given to it, so that style is freed together
// with this one.
TTBXRavuvoDTheme::TTBXRavuvoDTheme() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(QStringLiteral("RavuvoD"));
}

QColor TTBXRavuvoDTheme::Blend(const QColor& a, const QColor& b, int w)
{
    // The added 50 rounds to the nearest value: 201 and 100 at w = 70 give (14070 + 3000 + 50) /
    // 100 = 171, where plain division would give 170.
    return Kanaly(a, b, [w](int x, int y) { return (x * w + y * (100 - w) + 50) / 100; });
}

QColor TTBXRavuvoDTheme::Mix(const QColor& a, const QColor& b, int w)
{
    // The weights add up to 255 but the shift divides by 256, so mixing a colour with itself
    // darkens each non-zero channel by one: 255 gives 65025 >> 8 = 254.
    return Kanaly(a, b, [w](int x, int y) { return (x * w + y * (255 - w)) >> 8; });
}

int TTBXRavuvoDTheme::Luminance(const QColor& c)
{
    // The weights add up to 256, so the result covers the full range and white gives exactly 255.
    return (77 * c.red() + 151 * c.green() + 28 * c.blue()) >> 8;
}

QColor TTBXRavuvoDTheme::Kontrast(const QColor& c, const QColor& x, int t)
{
    const int lx = Luminance(x);
    // The colour moves further to the side of x on which it already lies. At equal luminance it
    // goes towards the side with more room: darker when x is 128 or more, otherwise lighter.
    const int smer = Luminance(c) < lx || (Luminance(c) == lx && lx >= 128) ? -1 : 1;
    QColor r = c;
    // Each round shifts all channels by one. White against white with t = 50 goes down to 205,
    // 205, 205 and stops there, while a colour that is already far enough comes back unchanged.
    while (std::abs(Luminance(r) - lx) < t) {
        const auto krok = [smer](int v) { return std::clamp(v + smer, 0, 255); };
        const QColor dalsi(krok(r.red()), krok(r.green()), krok(r.blue()));
        // Once all channels sit at 0 or 255 nothing can move any more, and without this exit the
        // loop would not end. Grey 100 against grey 120 with t = 180 ends as black, at a
        // difference of only 120.
        if (dalsi == r)
            break;
        r = dalsi;
    }
    return r;
}

// Later colours build on earlier ones, so the order of the assignments matters: G3 needs G1, the
// contrasts need Lista and Popup, and the texts of the hot states need their own bodies h and k.
TTBXRavuvoDTheme::TBarvy TTBXRavuvoDTheme::Barvy(const QPalette& pal)
{
    TBarvy b;
    b.Face = pal.color(QPalette::Button);
    b.Stin = pal.color(QPalette::Dark);
    b.Svetlo = pal.color(QPalette::Light);
    b.Okno = pal.color(QPalette::Base);
    const QColor text = pal.color(QPalette::ButtonText);
    const QColor vyber = pal.color(QPalette::Highlight);
    const QColor vyberText = pal.color(QPalette::HighlightedText);
    const QColor sedy = Blend(pal.color(QPalette::Disabled, QPalette::Text), b.Okno, 70);
    // With Stin 100 and Face 240, G1 becomes (4800 + 49680) >> 8 = 212, and G3, mixed from Stin
    // and that G1, becomes the darker 183.
    b.G1 = Mix(b.Stin, b.Face, 48);
    b.G3 = Mix(b.Stin, b.G1, 64);
    b.Dok = b.Face;
    b.Lista = Qt::white;
    b.Popup = b.Okno;
    b.RamPopup = Kontrast(Blend(text, b.Stin, 20), b.Popup, 100);
    // Lista is white, so a contrast of 50 against it means a luminance of at most 205, and the
    // colour can only be darkened to get there.
    b.Oddelovac = Kontrast(Blend(b.Stin, b.Okno, 70), b.Lista, 50);
    const QColor h = Kontrast(Blend(vyber, b.Okno, 30), b.Lista, 50);
    const QColor d = Blend(b.Stin, b.Okno, 90);
    const QColor t0 = Kontrast(text, b.Lista, 180);
    const QColor k = Kontrast(Blend(vyber, b.Okno, 50), b.Lista, 30);
    // Neither body nor frame is valid, so an idle button paints no background and the toolbar's
    // gradient stays visible under it.
    b.Normalni = {QColor(), t0, QColor()};
    b.Zakazany = {QColor(), Kontrast(d, b.Lista, 80), QColor()};
    b.Zaskrtnuty = {Kontrast(Blend(vyber, Blend(b.Face, b.Okno, 50), 10), b.Lista, 5), t0, vyber};
    b.Stisknuty = {Blend(vyber, b.Okno, 50), vyberText, vyber};
    // The text is set off against the hot body h it stands on, while the frame is set off against
    // the toolbar around it.
    b.Aktivni = {h, Kontrast(pal.color(QPalette::WindowText), h, 180), Kontrast(vyber, b.Lista, 100)};
    b.ZakazanyAktivni = {h, d, vyber};
    b.ZaskrtnutyAktivni = {k, Kontrast(vyberText, k, 180), Kontrast(vyber, k, 100)};
    b.MenuNormalni = {QColor(), Kontrast(pal.color(QPalette::Text), b.Popup, 180), QColor()};
    b.MenuZakazany = {QColor(), Kontrast(sedy, b.Popup, 80), QColor()};
    // The text keeps the plain disabled grey, and the frame in the highlight colour is what shows
    // that the item is selected.
    b.MenuZakazanyAktivni = {b.Popup, sedy, vyber};
    return b;
}

int TTBXRavuvoDTheme::IntegerMetric(int cislo)
{
    static const std::pair<int, int> metriky[] = {
        {10, 12}, {20, 8}, {21, 3}, {30, 3}, {31, 1}, {32, 0}, {33, 8}, {34, 3}, {35, 3},
        {36, 2},  {37, 2}, {40, 6}, {60, 1}, {61, 2}, {62, 2}, {64, 0}, {65, 14},
    };
    // The table is searched from its start, and a number that is not in it falls through to -1.
    for (const auto& [c, hodnota] : metriky)
        if (c == cislo)
            return hodnota;
    return -1;
}

bool TTBXRavuvoDTheme::BooleanMetric(int cislo)
{
    return cislo == 1 || cislo == 3;
}

void TTBXRavuvoDTheme::GradientFill(QPainter* p, const QRect& oblast, const QColor& c1, const QColor& c2, bool radky)
{
    // The step count is the length along the gradient: the height for rows, the width for columns.
    const int n = radky ? oblast.height() : oblast.width();
    if (n < 1)
        return;
    // A single step has no range to spread over and would divide by n - 1 = 0 below, so it takes
    // c1 alone.
    if (n == 1) {
        p->fillRect(oblast, c1);
        return;
    }
    // Step k fills the area less k rows at its bottom; row i from the top
    // therefore ends in the colour of step n - 1 - i.
    for (int i = 0; i < n; ++i) {
        const int k = n - 1 - i;
        // With n = 5, c1 = 0 and c2 = 100 the rows from the top get 100, 75, 50, 25 and 0, so both
        // end colours are hit exactly.
        const QColor c = Kanaly(c1, c2, [k, n](int a, int b) { return a + (b - a) * k / (n - 1); });
        if (radky)
            p->fillRect(oblast.x(), oblast.y() + i, oblast.width(), 1, c);
        else
            p->fillRect(oblast.x() + i, oblast.y(), 1, oblast.height(), c);
    }
}

int TTBXRavuvoDTheme::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // The numbers asked for here are all in the IntegerMetric table and give 12, 8, 1 and 6
    // pixels, so its -1 does not reach Qt as a size.
    switch (metric) {
    case PM_ToolBarExtensionExtent:
        return IntegerMetric(10);
    case PM_ToolBarHandleExtent:
        return IntegerMetric(20);
    case PM_ToolBarItemSpacing:
        return IntegerMetric(31);
    case PM_ToolBarSeparatorExtent:
        return IntegerMetric(40);
    case PM_ToolBarFrameWidth:
    case PM_ToolBarItemMargin:
        return 2;
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuHMargin:
        return 1;
    case PM_MenuVMargin:
        return 2;
    case PM_MenuBarPanelWidth:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void TTBXRavuvoDTheme::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const TBarvy b = Barvy(option->palette);
    switch (element) {
    case PE_PanelButtonTool: {
        // In a vertical toolbar the button's gradient runs across its width, as the toolbar's own
        // does. A button without a parent, or with another kind of parent, is treated as
        // horizontal.
        const bool svisle = widget && widget->parentWidget() && qobject_cast<QToolBar*>(widget->parentWidget())
                            && static_cast<QToolBar*>(widget->parentWidget())->orientation() == Qt::Vertical;
        KresliTlacitko(painter, option->rect, StavTlacitka(b, option->state), option->state & State_On,
                       option->state & State_Sunken, svisle);
        return;
    }
    case PE_IndicatorToolBarHandle:
        KresliUchopListy(painter, option, b);
        return;
    case PE_IndicatorToolBarSeparator:
        KresliOddelovac(painter, option, widget, b);
        return;
    case PE_PanelMenu: {
        painter->fillRect(option->rect, b.Popup);
        QRect zlab = option->rect;
        // The gutter is painted over the popup's background and is cut to the menu's width when
        // the menu is narrower than 24 pixels.
        zlab.setWidth(std::min(SirkaZlabu, zlab.width()));
        GradientFill(painter, zlab, b.G1, Qt::white, true);
        return;
    }
    case PE_FrameMenu:
        Ramecek(painter, option->rect, b.RamPopup);
        return;
    case PE_PanelMenuBar:
        painter->fillRect(option->rect, b.Dok);
        return;
    case PE_PanelStatusBar:
        KresliStavovyRadek(painter, option->rect, b);
        return;
    case PE_FrameStatusBarItem: {
        const QRect& r = option->rect;
        // A dark line and, one pixel to the right and one down, a light one make an engraved
        // divider. In an item 20 pixels high the dark one covers rows 4 to 16 and the light one
        // rows 5 to 17.
        const int x = r.x() + r.width() - 3;
        const int dole = r.y() + r.height();
        Cara(painter, x, r.y() + 4, x, dole - 3, b.Stin);
        Cara(painter, x + 1, r.y() + 5, x + 1, dole - 2, b.Svetlo);
        return;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void TTBXRavuvoDTheme::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const TBarvy b = Barvy(option->palette);
    switch (element) {
    case CE_ToolBar:
        KresliOkrajListy(painter, option->rect, b);
        return;
    case CE_MenuBarEmptyArea:
        painter->fillRect(option->rect, b.Dok);
        return;
    case CE_MenuBarItem:
        KresliPolozkuListyMenu(painter, option, widget, b);
        return;
    case CE_MenuItem:
        KresliPolozkuMenu(painter, option, widget, b);
        return;
    case CE_SizeGrip:
        KresliUchopStavovehoRadku(painter, option->rect, b);
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void TTBXRavuvoDTheme::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const
{
    const auto* tlacitko = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (control != CC_ToolButton || !tlacitko) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The caption takes the text colour of the button's state.
    QStyleOptionToolButton kopie = *tlacitko;
    // The state's colours live in the palette's colour set: keep it alive.
    const TBarvy b = Barvy(option->palette);
    // Only the copy's palette changes, so the caller's option stays as it was. All button states
    // have a valid text colour, so no check is needed here.
    kopie.palette.setColor(QPalette::ButtonText, StavTlacitka(b, option->state).Text);
    QProxyStyle::drawComplexControl(control, &kopie, painter, widget);
}

void TTBXRavuvoDTheme::KresliOkrajListy(QPainter* p, const QRect& r, const TBarvy& b) const
{
    const int w = r.width();
    const int h = r.height();
    p->save();
    // Moving the origin to the toolbar's corner lets the code below count from 0; the save and
    // restore around it keep the shift away from later painting.
    p->translate(r.topLeft());
    // The shape decides the orientation, and a square toolbar counts as vertical.
    if (w > h) {
        GradientFill(p, QRect(0, 0, w, h), b.G1, Qt::white, true);
        GradientFill(p, QRect(w - 1, 0, 1, h), b.G3, b.Face, true);
        Cara(p, 1, h - 1, w - 1, h - 1, b.G3);
        // The corner points have to come after the gradients and the border line, because they
        // replace single pixels of those.
        Bod(p, 0, 0, b.Face);
        Bod(p, w - 2, 0, b.Face);
    } else {
        GradientFill(p, QRect(0, 0, w, h), b.G1, Qt::white, false);
        GradientFill(p, QRect(0, h - 1, w, 1), b.G3, b.G1, false);
        Cara(p, w - 1, 1, w - 1, h - 1, b.G3);
        Bod(p, 0, 0, b.G1);
        Bod(p, 0, h - 2, b.G1);
        Bod(p, 0, h - 1, b.G1);
    }
    Bod(p, w - 1, h - 1, b.G1);
    p->restore();
}

void TTBXRavuvoDTheme::KresliUchopListy(QPainter* p, const QStyleOption* option, const TBarvy& b) const
{
    const QColor sedy(128, 128, 128);
    // The number is the share of the face, so the smaller it is the nearer the colour lies to
    // grey: with Face 240, c0 is 155 and c3 is 134.
    const QColor c0 = Mix(b.Face, sedy, 64), c1 = Mix(b.Face, sedy, 48), c2 = Mix(b.Face, sedy, 32),
                 c3 = Mix(b.Face, sedy, 16);
    const QColor h1 = Mix(b.Face, Qt::white, 128), h2 = Mix(b.Face, Qt::white, 96), h3 = Mix(b.Face, Qt::white, 72);
    // One dot takes 3 by 3 pixels: four greys at the upper left and three lighter pixels along its
    // right and lower side, which make it look raised.
    const auto tecka = [&](int x, int y) {
        Bod(p, x, y, c0);
        Bod(p, x + 1, y, c1);
        Bod(p, x, y + 1, c2);
        Bod(p, x + 1, y + 1, c3);
        Bod(p, x + 2, y + 1, h2);
        Bod(p, x + 1, y + 2, h3);
        Bod(p, x + 2, y + 2, h1);
    };
    const QRect& r = option->rect;
    const int dole = r.y() + r.height();
    const int vpravo = r.x() + r.width();
    if (option->state & State_Horizontal) {
        // Dots follow each other every 4 pixels. A handle 24 pixels high gets them at 4, 8, 12 and
        // 16, and the last one ends at row 18, clear of the lower edge.
        for (int y = r.y() + 4; y < dole - 5; y += 4)
            tecka(r.x() + 1, y);
    } else {
        for (int x = r.x() + 4; x < vpravo - 5; x += 4)
            tecka(x, r.y() + 1);
    }
}

void TTBXRavuvoDTheme::KresliOddelovac(QPainter* p, const QStyleOption* option, const QWidget*, const TBarvy& b) const
{
    const QRect& r = option->rect;
    const int dole = r.y() + r.height();
    const int vpravo = r.x() + r.width();
    if (option->state & State_Horizontal) {
        // A vertical line between the buttons of a horizontal toolbar.
        const int x = r.x() + r.width() / 2;
        // The white line lies one pixel right of and below the grey one, which gives the groove
        // its depth. At a height of 24 it covers rows 4 to 21 and the grey one rows 3 to 20.
        Cara(p, x, r.y() + 4, x, dole - 2, Qt::white);
        Cara(p, x - 1, r.y() + 3, x - 1, dole - 3, b.G1);
    } else {
        const int y = r.y() + r.height() / 2;
        Cara(p, r.x() + 4, y, vpravo - 2, y, Qt::white);
        Cara(p, r.x() + 3, y - 1, vpravo - 3, y - 1, b.G1);
    }
}

void TTBXRavuvoDTheme::KresliTlacitko(QPainter* p, const QRect& r, const TStav& stav, bool zaskrtnute,
                                      bool stisknute, bool svisle) const
{
    Ramecek(p, r, stav.Ram);
    const QRect vnitrek = r.adjusted(1, 1, -1, -1);
    // A state may have a frame and no body, so the frame is painted before this exit.
    if (!stav.Telo.isValid())
        return;
    // A pressed button turns the gradient over, with white at the bottom and the body colour at
    // the top. One that is also checked keeps the normal direction.
    if (stisknute && !zaskrtnute)
        GradientFill(p, vnitrek, Qt::white, stav.Telo, !svisle);
    else
        GradientFill(p, vnitrek, stav.Telo, Qt::white, !svisle);
}

void TTBXRavuvoDTheme::KresliPolozkuMenu(QPainter* p, const QStyleOption* option, const QWidget* widget,
                                         const TBarvy& b) const
{
    const auto* polozka = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!polozka) {
        // The base class is called by name; a plain drawControl call would come back here and
        // never end.
        QProxyStyle::drawControl(CE_MenuItem, option, p, widget);
        return;
    }
    const QRect& r = option->rect;
    if (polozka->menuItemType == QStyleOptionMenuItem::Separator) {
        // Separators are drawn also when blank, from beside the gutter.
        const int y = r.y() + r.height() / 2;
        Cara(p, r.x() + SirkaZlabu + 9, y, r.x() + r.width() - 2, y, b.Oddelovac);
        return;
    }
    const TStav& stav = StavMenu(b, option->state);
    const QRect ramec = r.adjusted(1, 0, -1, 0);
    // A selected item that is disabled gets no gradient, only the frame that its state brings.
    if ((option->state & State_Enabled) && (option->state & State_Selected))
        GradientFill(p, ramec, stav.Telo, Qt::white, true);
    Ramecek(p, ramec, stav.Ram);
    // The base draws the check, icon, text and arrow without its own highlight.
    QStyleOptionMenuItem kopie = *polozka;
    // With this flag left in, the base would paint its own highlight over the gradient and frame
    // just drawn.
    kopie.state &= ~State_Selected;
    // The state's text colour goes into all three text roles, so it holds whichever of them the
    // base reads.
    kopie.palette.setColor(QPalette::Text, stav.Text);
    kopie.palette.setColor(QPalette::WindowText, stav.Text);
    kopie.palette.setColor(QPalette::ButtonText, stav.Text);
    QProxyStyle::drawControl(CE_MenuItem, &kopie, p, widget);
}

void TTBXRavuvoDTheme::KresliPolozkuListyMenu(QPainter* p, const QStyleOption* option, const QWidget* widget,
                                              const TBarvy& b) const
{
    const auto* polozka = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // The background comes before the type test, so an option of another type still leaves a
    // filled area instead of old pixels.
    p->fillRect(option->rect, b.Dok);
    if (!polozka)
        return;
    // Being pressed counts only for an item that is also selected and enabled; any other item is
    // drawn in the colours of Normalni.
    const bool aktivni = (option->state & State_Selected) && (option->state & State_Enabled);
    const bool stisknuta = aktivni && (option->state & State_Sunken);
    const TStav& stav = stisknuta ? b.Stisknuty : aktivni ? b.Aktivni : b.Normalni;
    if (aktivni)
        KresliTlacitko(p, option->rect, stav, false, stisknuta, false);
    const int zarovnani = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    QPalette paleta = option->palette;
    paleta.setColor(QPalette::ButtonText, stav.Text.isValid() ? stav.Text : b.Normalni.Text);
    drawItemText(p, option->rect, zarovnani, paleta, option->state & State_Enabled, polozka->text,
                 QPalette::ButtonText);
    Q_UNUSED(widget);
}

void TTBXRavuvoDTheme::KresliStavovyRadek(QPainter* p, const QRect& r, const TBarvy& b) const
{
    p->fillRect(r, b.Face);
    const int horni[] = {200, 128, 64, 32, 12};
    // The shares of Stin fall from row to row, so a shadow fades downwards: with Stin 100 and Face
    // 240 the first row is 129 and the fifth 232. A bar lower than five rows gets only as many as
    // it has.
    for (int i = 0; i < 5 && i < r.height(); ++i)
        p->fillRect(r.x(), r.y() + i, r.width(), 1, Mix(b.Stin, b.Face, horni[i]));
    // These shares rise, so the last three rows darken slightly towards the lower edge.
    const int dolni[] = {8, 16, 24};
    const int dole = r.y() + r.height();
    for (int i = 0; i < 3; ++i)
        p->fillRect(r.x(), dole - 3 + i, r.width(), 1, Mix(b.Stin, b.Face, dolni[i]));
}

void TTBXRavuvoDTheme::KresliUchopStavovehoRadku(QPainter* p, const QRect& r, const TBarvy& b) const
{
    // The weight is the share of the face, so a smaller number gives a stronger shadow or light.
    const auto s = [&](int w) { return Mix(b.Face, b.Stin, w); };
    const auto l = [&](int w) { return Mix(b.Face, b.Svetlo, w); };
    const int vpravo = r.x() + r.width();
    const int dole = r.y() + r.height();
    // Three dots at the bottom, two above them and one on top form a triangle in the lower right
    // corner. A dot reaches 2 pixels past its start, so starting 4 from the edge leaves one pixel
    // free.
    const QPoint tecky[] = {{vpravo - 12, dole - 4}, {vpravo - 8, dole - 4}, {vpravo - 4, dole - 4},
                            {vpravo - 8, dole - 8},  {vpravo - 4, dole - 8}, {vpravo - 4, dole - 12}};
    for (const QPoint& t : tecky) {
        const int x = t.x(), y = t.y();
        Bod(p, x, y, s(16));
        Bod(p, x, y + 1, s(32));
        Bod(p, x + 1, y, s(48));
        Bod(p, x + 1, y + 1, s(64));
        Bod(p, x + 1, y + 2, l(72));
        Bod(p, x + 2, y + 2, l(128));
        Bod(p, x + 2, y + 1, l(96));
    }
}

QStyle* VytvorVzhled(const QString& nazev)
{
    // The comparison is exact, so a name that differs only in letter case gets Fusion.
    if (nazev.isEmpty() || nazev == QLatin1String("RavuvoD"))
        return new TTBXRavuvoDTheme;
    return QStyleFactory::create(QStringLiteral("Fusion"));
}
