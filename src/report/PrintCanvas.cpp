#include "report/PrintCanvas.h"

#include "report/PrintViewReader.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QTextOption>

namespace {

constexpr double ViewDpi = 96;

// Characters below this code have their advances kept per face: every
// Latin letter with the diacritics of Czech and its neighbours.
constexpr char16_t KeptCharacters = 0x250;
// Kerning moves a line's advance from the sum of its characters' by far
// less than this share.
constexpr double KerningShare = 0.05;

int AlignFlags(TPrintAlign align, quint32 style)
{
    const int horizontal = align == TPrintAlign::Right ? Qt::AlignRight
        : align == TPrintAlign::Center                 ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    return horizontal | ((style & PrintStyle::VCenter) ? Qt::AlignVCenter : Qt::AlignTop);
}

} // namespace

void TPrintCanvas::InstallFaceSubstitutes()
{
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Arial CE"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    Q_UNUSED(installed);
}

TPrintCanvas::TPrintCanvas(QPagedPaintDevice& device) : FDevice(device)
{
    InstallFaceSubstitutes();
    if (!FPainter.begin(&device))
        throw EPrintView(QStringLiteral("Tisk nelze zahájit: výstupní zařízení odmítlo kreslení."));
    FScale = device.logicalDpiX() / ViewDpi;
    FPage = QSizeF(device.width() / FScale, device.height() / FScale);
}

void TPrintCanvas::FitWidth(double width)
{
    const double page = FDevice.width() / FScale;
    if (width <= page)
        return;
    const double factor = page / width;
    FPainter.scale(factor, factor);
    FPage = QSizeF(width, FDevice.height() / FScale / factor);
}

TPrintCanvas::~TPrintCanvas()
{
    FPainter.end();
}

void TPrintCanvas::NewPage()
{
    FDevice.newPage();
    ++FPages;
}

const TPrintCanvas::TFace& TPrintCanvas::Face(const TPrintFont& font) const
{
    if (FLastFace && FLastFace->Key == font)
        return *FLastFace;
    for (const auto& face : FFaces)
        if (face->Key == font)
            return *(FLastFace = face.get());
    QFont qfont(font.Name);
    qfont.setPointSizeF(font.Size);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    qfont.setUnderline(font.Underline);
    qfont.setStrikeOut(font.StrikeOut);
    FFaces.push_back(std::make_unique<TFace>(font, qfont, &FDevice));
    return *(FLastFace = FFaces.back().get());
}

double TPrintCanvas::Advance(const TFace& face, const QString& text) const
{
    return face.Metrics.horizontalAdvance(text) / FScale;
}

bool TPrintCanvas::SurelyFits(const TFace& face, const QString& text, double width) const
{
    std::vector<double>& advances = face.CharAdvances;
    if (advances.empty())
        advances.assign(KeptCharacters, -1);
    double sum = 0;
    for (const QChar c : text) {
        // A tab goes to its stop, other characters join their neighbours.
        if (c.unicode() < u' ' || c.unicode() >= KeptCharacters)
            return false;
        double& advance = advances[c.unicode()];
        if (advance < 0)
            advance = face.Metrics.horizontalAdvance(c);
        sum += advance;
    }
    return sum * (1 + KerningShare) < width;
}

QRectF TPrintCanvas::Device(const QRectF& box) const
{
    return QRectF(box.x() * FScale, box.y() * FScale, box.width() * FScale, box.height() * FScale);
}

double TPrintCanvas::TextHeight(const QString& text, double width, const TPrintFont& font) const
{
    const QRectF bounds = Face(font).Metrics.boundingRect(QRectF(0, 0, width * FScale, 1e9), Qt::TextWordWrap, text);
    return bounds.height() / FScale;
}

void TPrintCanvas::DrawText(const QRectF& box, const QString& text, TPrintAlign align, quint32 style,
    const TPrintFont& font)
{
    if (text.isEmpty())
        return;
    const TFace& face = Face(font);
    if (&face != FPainterFace) {
        FPainter.setFont(face.Font);
        FPainterFace = &face;
    }
    // A single word wider than its box cannot wrap: it is cut as one line
    // is, from its start, instead of running out of the box to the left.
    const bool oneWord = !text.contains(u' ') && !text.contains(u'\n');
    const bool wraps = style & PrintStyle::WordWrap && !(oneWord && Advance(face, text) > box.width() + 0.01);
    if (wraps || text.contains(u'\n')) {
        FPainter.save();
        FPainter.setClipRect(Device(box));
        FPainter.drawText(Device(box), AlignFlags(align, style) | Qt::TextWordWrap, text);
        FPainter.restore();
        return;
    }
    // One line: placed by its advance, clipped only when it does not fit.
    // A line at the left that surely fits needs no advance.
    double x = box.x();
    bool cut = false;
    if (align != TPrintAlign::Left || !SurelyFits(face, text, box.width() * FScale)) {
        const double advance = Advance(face, text);
        if (align == TPrintAlign::Right)
            x = box.right() - advance;
        else if (align == TPrintAlign::Center)
            x = box.x() + (box.width() - advance) / 2;
        cut = advance > box.width() + 0.01;
    }
    const double ascent = face.Metrics.ascent() / FScale;
    double y = box.y() + ascent;
    if (style & PrintStyle::VCenter)
        y = box.y() + (box.height() - face.Metrics.height() / FScale) / 2 + ascent;
    if (cut) {
        FPainter.save();
        FPainter.setClipRect(Device(box));
        x = box.x(); // the start of a cut text stays readable
    }
    FPainter.drawText(QPointF(x * FScale, y * FScale), text);
    if (cut)
        FPainter.restore();
}

void TPrintCanvas::Fill(const QRectF& box, const QColor& color)
{
    FPainter.fillRect(Device(box), color);
}
