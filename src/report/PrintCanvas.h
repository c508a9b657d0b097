#pragma once

#include "report/PrintView.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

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
    // Draws smaller when the width (view units) passes the printable area,
    // so that the widest item ends at its right edge: nothing is cut at
    // the margin. The page then holds as much more in view units.
    void FitWidth(double width);
    void NewPage();

    // The height a text takes in a box of the width (wrapped text grows).
    double TextHeight(const QString& text, double width, const TPrintFont& font) const;
    void DrawText(const QRectF& box, const QString& text, TPrintAlign align, quint32 style, const TPrintFont& font);
    void Fill(const QRectF& box, const QColor& color);

private:
    // Maps the faces of the views to installed ones, once a process.
    static void InstallFaceSubstitutes();

    struct TFace {
        TFace(const TPrintFont& key, const QFont& font, QPaintDevice* device) : Key(key), Font(font), Metrics(font, device) {}
        TPrintFont Key;
        QFont Font;
        QFontMetricsF Metrics; // in device units
        // The advances of single characters of the Latin alphabets, in
        // device units, measured on first use (negative: not yet).
        mutable std::vector<double> CharAdvances;
    };
    const TFace& Face(const TPrintFont& font) const;
    double Advance(const TFace& face, const QString& text) const;
    // Whether a line of text surely fits the width (device units) by the
    // advances of its characters; false also when that cannot be told.
    bool SurelyFits(const TFace& face, const QString& text, double width) const;
    QRectF Device(const QRectF& box) const;

    QPagedPaintDevice& FDevice;
    QPainter FPainter;
    double FScale = 1; // device units per view unit
    QSizeF FPage;
    int FPages = 1;
    // A view uses a few faces: found by their fonts, the last one first.
    mutable std::vector<std::unique_ptr<TFace>> FFaces;
    mutable const TFace* FLastFace = nullptr;
    const TFace* FPainterFace = nullptr;
};
