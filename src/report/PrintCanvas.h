#pragma once

#include "report/PrintView.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

class QPagedPaintDevice;

// Draws a view's items on the pages of a paged device (a PDF writer or a
// printer) in the view's units, 1/96 inch from the top left of the page's
// printable area. The faces the views name (Arial, Times New Roman, Courier
// New) resolve to their metric-compatible Liberation faces.
class TPrintCanvas {
public:
    explicit TPrintCanvas(QPagedPaintDevice& device);
    ~TPrintCanvas();
    TPrintCanvas(const TPrintCanvas&) = delete;
    TPrintCanvas& operator=(const TPrintCanvas&) = delete;

    // The printable area of a page in view units.
    QSizeF PageSize() const { return FPage; }
    int Pages() const { return FPages; }
    void NewPage();

    // The height a text takes in a box of the width (wrapped text grows).
    double TextHeight(const QString& text, double width, const TPrintFont& font) const;
    void DrawText(const QRectF& box, const QString& text, TPrintAlign align, quint32 style, const TPrintFont& font);
    void Fill(const QRectF& box, const QColor& color);

private:
    // Maps the faces of the views to installed ones, once a process.
    static void InstallFaceSubstitutes();

    struct TFace {
        TFace(const QFont& font, QPaintDevice* device) : Font(font), Metrics(font, device) {}
        QFont Font;
        QFontMetricsF Metrics; // in device units
    };
    const TFace& Face(const TPrintFont& font) const;
    double Advance(const TFace& face, const QString& text) const;
    QRectF Device(const QRectF& box) const;

    QPagedPaintDevice& FDevice;
    QPainter FPainter;
    double FScale = 1; // device units per view unit
    QSizeF FPage;
    int FPages = 1;
    mutable QHash<QString, TFace> FFaces;
};
