#pragma once

#include <QColor>
#include <QProxyStyle>

class QPainter;

// "RavuvoD", the system's own look of toolbars, menus and the status bar:
// the flat framed layout of the Fusion style with white-to-grey gradients
// on toolbars, hot and checked buttons, hot menu items and the icon gutter
// of popups, and grips drawn as rows of shaded dots.
class TTBXRavuvoDTheme : public QProxyStyle {
    Q_OBJECT
public:
    // The colours of the look, derived from a palette.
    struct TBarvy {
        QColor G1; // shade of the gradients
        QColor G3; // shade of the toolbar border
        QColor Dok; // docks and menu bars
        QColor Lista; // toolbars
        QColor Popup;
        QColor RamPopup;
        QColor Oddelovac;
        QColor Face, Stin, Svetlo, Okno;
        // Body, text and frame of a button state; an invalid colour paints nothing.
        struct TStav {
            QColor Telo, Text, Ram;
        };
        TStav Normalni, Zakazany, Zaskrtnuty, Stisknuty, Aktivni, ZakazanyAktivni, ZaskrtnutyAktivni;
        TStav MenuNormalni, MenuZakazany, MenuZakazanyAktivni;
    };

    TTBXRavuvoDTheme();

    static TBarvy Barvy(const QPalette& paleta);
    // The look's answers to the toolbar metrics by number; -1 means the
    // default applies.
    static int IntegerMetric(int cislo);
    static bool BooleanMetric(int cislo);
    // Fills the area row by row (or column by column) from c1 at the bottom
    // (right) to c2 at the top (left), one solid colour per step.
    static void GradientFill(QPainter* p, const QRect& oblast, const QColor& c1, const QColor& c2, bool radky);
    // Per channel: (a·w + b·(100 − w) + 50) div 100, and (a·w + b·(255 − w)) shr 8.
    static QColor Blend(const QColor& a, const QColor& b, int w);
    static QColor Mix(const QColor& a, const QColor& b, int w);
    static int Luminance(const QColor& c);
    // Moves the colour away from x until their luminances differ by t.
    static QColor Kontrast(const QColor& c, const QColor& x, int t);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    void KresliOkrajListy(QPainter* p, const QRect& r, const TBarvy& b) const;
    void KresliUchopListy(QPainter* p, const QStyleOption* option, const TBarvy& b) const;
    void KresliOddelovac(QPainter* p, const QStyleOption* option, const QWidget* widget, const TBarvy& b) const;
    void KresliTlacitko(QPainter* p, const QRect& r, const TBarvy::TStav& stav, bool zaskrtnute, bool stisknute,
                        bool svisle) const;
    void KresliPolozkuMenu(QPainter* p, const QStyleOption* option, const QWidget* widget, const TBarvy& b) const;
    void KresliPolozkuListyMenu(QPainter* p, const QStyleOption* option, const QWidget* widget,
                                const TBarvy& b) const;
    void KresliStavovyRadek(QPainter* p, const QRect& r, const TBarvy& b) const;
    void KresliUchopStavovehoRadku(QPainter* p, const QRect& r, const TBarvy& b) const;
};

// The look of a name: "RavuvoD" (also for an empty name), every other name
// Fusion. The caller owns the style.
QStyle* VytvorVzhled(const QString& nazev);
