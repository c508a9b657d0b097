// Group box and tab widget frames painted from kept images look exactly as
// the application's style paints them (over stripes, which a box's
// translucent inside lets through), also painted again from the kept image
// and after the colours, title or size changed; a window gives the frames
// inside it the images, except to a control with a style or style sheet of
// its own.
#include "visual/style/KRamyVObrazku.h"
#include "visual/support/VisualFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyleFactory>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

class KRamyVObrazkuTest : public VisualTest {};

// The control painted over stripes, without the window's background, so
// that a frame's clear inside must leave every pixel beneath as it was.
QImage Obraz(QWidget& prvek)
{
    QImage obraz(prvek.size(), QImage::Format_RGB32);
    obraz.fill(QColor(0xde, 0xd6, 0xd9));
    {
        QPainter pruhy(&obraz);
        for (int y = 0; y < obraz.height(); y += 3)
            pruhy.fillRect(0, y, obraz.width(), 1, QColor(0x20, 0x60, 0xa0));
    }
    prvek.render(&obraz, {}, {}, QWidget::DrawChildren);
    return obraz;
}

struct TPripad {
    const char* Nazev;
    std::function<std::unique_ptr<QWidget>()> Vytvor;
    // A change after the first paints; the frame must follow it.
    std::function<void(QWidget&)> Zmen;
};

std::unique_ptr<QWidget> Box(const QString& titulek, bool zaskrtavaci, bool povoleny, QSize velikost)
{
    auto box = std::make_unique<QGroupBox>(titulek);
    box->setCheckable(zaskrtavaci);
    box->setEnabled(povoleny);
    (new QVBoxLayout(box.get()))->addWidget(new QLabel(QStringLiteral("Název")));
    box->resize(velikost);
    return box;
}

std::unique_ptr<QWidget> Zalozky(QTabWidget::TabPosition poloha, QSize velikost)
{
    auto zalozky = std::make_unique<QTabWidget>();
    zalozky->setTabPosition(poloha);
    for (const char* nazev : {"Detail", "Text", "Souvisí"})
        zalozky->addTab(new QWidget, QString::fromUtf8(nazev));
    zalozky->resize(velikost);
    // A tab widget lays its pane out only once shown; before, its frame is empty.
    zalozky->show();
    return zalozky;
}

void JinaBarvaOkna(QWidget& prvek)
{
    QPalette paleta = prvek.palette();
    paleta.setColor(QPalette::Window, QColor(0xc0, 0xd0, 0xe0));
    paleta.setColor(QPalette::Button, QColor(0xa0, 0xb0, 0xc0));
    prvek.setPalette(paleta);
}

TEST_F(KRamyVObrazkuTest, FramesLookAsTheApplicationsStylePaintsThem)
{
    const TPripad pripady[] = {
        {"box s titulkem", [] { return Box(QStringLiteral("Cenové údaje"), false, true, {390, 174}); },
         [](QWidget& p) { static_cast<QGroupBox&>(p).setTitle(QString()); }},
        {"box bez titulku", [] { return Box(QString(), false, true, {352, 309}); },
         [](QWidget& p) { static_cast<QGroupBox&>(p).setTitle(QStringLiteral("Záruční údaje")); }},
        {"zaškrtávací box", [] { return Box(QStringLiteral("Klasifikace"), true, true, {263, 140}); },
         [](QWidget& p) { p.resize(300, 120); }},
        {"zakázaný box", [] { return Box(QStringLiteral("Produkt skladovatelný"), false, false, {390, 31}); },
         [](QWidget& p) { p.setEnabled(true); }},
        {"záložky nahoře", [] { return Zalozky(QTabWidget::North, {770, 576}); }, JinaBarvaOkna},
        {"záložky dole", [] { return Zalozky(QTabWidget::South, {400, 300}); },
         [](QWidget& p) { static_cast<QTabWidget&>(p).setCurrentIndex(1); }},
        {"záložky vlevo", [] { return Zalozky(QTabWidget::West, {400, 300}); },
         [](QWidget& p) { p.resize(500, 200); }},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        const std::unique_ptr<QWidget> styl = pripad.Vytvor();
        const std::unique_ptr<QWidget> obrazem = pripad.Vytvor();
        obrazem->setStyle(&TKRamyVObrazku::Instance());
        EXPECT_EQ(Obraz(*obrazem), Obraz(*styl));
        // The second painting comes from the kept image.
        EXPECT_EQ(Obraz(*obrazem), Obraz(*styl));
        const QImage pred = Obraz(*styl);
        pripad.Zmen(*styl);
        pripad.Zmen(*obrazem);
        ASSERT_NE(Obraz(*styl), pred);
        EXPECT_EQ(Obraz(*obrazem), Obraz(*styl));
    }
}

TEST_F(KRamyVObrazkuTest, AWindowsFramesTakeTheImagesUnlessTheyHaveAStyleOfTheirOwn)
{
    QWidget okno;
    auto* rozvrzeni = new QVBoxLayout(&okno);
    auto* box = new QGroupBox(QStringLiteral("Cenové údaje"));
    auto* vlastni = new QGroupBox(QStringLiteral("Vlastní styl"));
    auto* listem = new QGroupBox(QStringLiteral("List stylů"));
    auto* zalozky = new QTabWidget;
    auto* vnorene = new QTabWidget;
    zalozky->addTab(vnorene, QStringLiteral("Detail"));
    auto* vnorenyBox = new QGroupBox(QStringLiteral("Klasifikace"));
    vnorene->addTab(vnorenyBox, QStringLiteral("Další..."));
    for (QWidget* prvek : {static_cast<QWidget*>(box), static_cast<QWidget*>(vlastni), static_cast<QWidget*>(listem),
                           static_cast<QWidget*>(zalozky)})
        rozvrzeni->addWidget(prvek);
    const std::unique_ptr<QStyle> jiny(QStyleFactory::create(QStringLiteral("Windows")));
    vlastni->setStyle(jiny.get());
    listem->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid red; }"));
    const QStyle* listuStyl = listem->style();
    RamyZObrazku(okno);
    for (const QWidget* prvek : {static_cast<QWidget*>(box), static_cast<QWidget*>(zalozky),
                                 static_cast<QWidget*>(vnorene), static_cast<QWidget*>(vnorenyBox)})
        EXPECT_EQ(prvek->style(), &TKRamyVObrazku::Instance()) << prvek->metaObject()->className();
    EXPECT_EQ(vlastni->style(), jiny.get());
    EXPECT_EQ(listem->style(), listuStyl);
    EXPECT_EQ(okno.style(), QApplication::style());
}

} // namespace
