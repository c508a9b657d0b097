// The style's standard icons made once: each is the style's own, also
// when the styles asked alternate or one is freed and another takes its
// place.
#include "visual/style/KIkonyStylu.h"
#include "visual/support/VisualFixture.h"

#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <memory>

namespace {

// Draws each standard icon in its own colour, one a style.
class TBarevnyStyl : public QProxyStyle {
public:
    explicit TBarevnyStyl(QColor barva) : QProxyStyle(QStringLiteral("Fusion")), FBarva(barva) {}
    QIcon standardIcon(StandardPixmap obrazek, const QStyleOption* = nullptr, const QWidget* = nullptr) const override
    {
        QPixmap pixmapa(16, 16);
        pixmapa.fill(QColor::fromHsv((FBarva.hue() + 40 * int(obrazek)) % 360, 255, 255));
        return QIcon(pixmapa);
    }

private:
    QColor FBarva;
};

QImage Obraz(const QIcon& ikona)
{
    return ikona.pixmap(16, 16).toImage();
}

class KIkonyStyluTest : public VisualTest {};

TEST_F(KIkonyStyluTest, EachIconIsTheAskedStylesOwn)
{
    const TBarevnyStyl cerveny(Qt::red);
    const TBarevnyStyl modry(Qt::blue);
    const QStyle::StandardPixmap obrazky[] = {QStyle::SP_FileIcon, QStyle::SP_FileLinkIcon,
                                              QStyle::SP_FileDialogContentsView};
    for (int kolo = 0; kolo < 2; ++kolo)
        for (const QStyle* styl : {static_cast<const QStyle*>(&cerveny), static_cast<const QStyle*>(&modry)})
            for (const QStyle::StandardPixmap obrazek : obrazky) {
                SCOPED_TRACE(testing::Message() << "kolo " << kolo << ", obrazek " << obrazek);
                EXPECT_EQ(Obraz(IkonaStylu(*styl, obrazek)), Obraz(styl->standardIcon(obrazek)));
            }
}

TEST_F(KIkonyStyluTest, AStyleMadeAfterAFreedOneGivesItsOwnIcons)
{
    auto styl = std::make_unique<TBarevnyStyl>(Qt::red);
    const QImage cervena = Obraz(IkonaStylu(*styl, QStyle::SP_FileIcon));
    // Freed first, the next style is likely made where it stood.
    styl.reset();
    styl = std::make_unique<TBarevnyStyl>(Qt::blue);
    const QImage modra = Obraz(IkonaStylu(*styl, QStyle::SP_FileIcon));
    EXPECT_NE(modra, cervena);
    EXPECT_EQ(modra, Obraz(styl->standardIcon(QStyle::SP_FileIcon)));
}

} // namespace
