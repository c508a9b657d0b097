#pragma once

#include <QProxyStyle>

class QWidget;

// The application's style with the frames of group boxes and tab widgets
// painted from an image kept for each look and size. Fusion draws their
// edges as semi-transparent strips a row at a time, and Qt hands every
// such fill of more than some hundred rows to its thread pool: at each
// showing of a window those hand-overs cost more than the frames'
// pixels. The image is drawn unscaled onto the same pixels, in bands short
// enough for the painting thread (an inside of one opaque colour filled
// with it), so the frame looks exactly as the style draws it; any other
// case (another style, a scaled or rotated painter, a screen scale other
// than 1, another composition or opacity) draws as the style does.
class TKRamyVObrazku : public QProxyStyle {
    Q_OBJECT
public:
    // The one instance, over the application's style as it was at the
    // first call, freed with the application.
    static TKRamyVObrazku& Instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    TKRamyVObrazku();

    // Only Fusion's frames are known to depend on nothing but the key's parts.
    const bool FFusion;
};

// Gives the group boxes and tab widgets inside the window that keep the
// application's style the frames from images (TKRamyVObrazku).
void RamyZObrazku(QWidget& okno);
