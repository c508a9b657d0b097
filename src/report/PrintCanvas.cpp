#include "report/PrintCanvas.h"

#include "report/PrintViewReader.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QTextOption>

namespace {

constexpr double ViewDpi = 96;

QString FaceKey(const TPrintFont& font)
{
    return QStringLiteral("%1|%2|%3%4%5%6").arg(font.Name).arg(font.Size).arg(font.Bold).arg(font.Italic)
        .arg(font.Underline).arg(font.StrikeOut);
}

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
    const QString key = FaceKey(font);
    auto found = FFaces.constFind(key);
    if (found != FFaces.constEnd())
        return *found;
    QFont qfont(font.Name);
    qfont.setPointSizeF(font.Size);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    qfont.setUnderline(font.Underline);
    qfont.setStrikeOut(font.StrikeOut);
    return *FFaces.insert(key, TFace(qfont, &FDevice));
}

double TPrintCanvas::Advance(const TFace& face, const QString& text) const
{
    return face.Metrics.horizontalAdvance(text) / FScale;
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
    FPainter.setFont(face.Font);
    if (style & PrintStyle::WordWrap || text.contains(u'\n')) {
        FPainter.save();
        FPainter.setClipRect(Device(box));
        FPainter.drawText(Device(box), AlignFlags(align, style) | Qt::TextWordWrap, text);
        FPainter.restore();
        return;
    }
    // One line: placed by its advance, clipped only when it does not fit.
    const double advance = Advance(face, text);
    double x = box.x();
    if (align == TPrintAlign::Right)
        x = box.right() - advance;
    else if (align == TPrintAlign::Center)
        x = box.x() + (box.width() - advance) / 2;
    const double ascent = face.Metrics.ascent() / FScale;
    double y = box.y() + ascent;
    if (style & PrintStyle::VCenter)
        y = box.y() + (box.height() - face.Metrics.height() / FScale) / 2 + ascent;
    const bool cut = advance > box.width() + 0.01;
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
