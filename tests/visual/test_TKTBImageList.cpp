// The icon list over the icon library: loaded by full path, exactly the
// icons asked for, every icon handed back once.
#include "platform/Exception.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXToolBar.h"

#include <QLabel>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

const QString Knihovna = QStringLiteral(LUMRA_ICON_LIBRARY);
const QString Pocitadlo = QStringLiteral(LUMRA_COUNTING_ICON_LIBRARY);

struct TPocty {
    int Vydano = 0;
    int Vraceno = 0;
    int Chyby = 0;
};

// Keeps the counting library loaded, so that its counters outlive each load
// of the list (which unloads its handle when done).
class TKTBImageListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        drzak = dlopen(Pocitadlo.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_TRUE(drzak) << dlerror();
        reinterpret_cast<void (*)()>(dlsym(drzak, "VynulujPocitadlo"))();
    }
    void TearDown() override
    {
        if (drzak)
            dlclose(drzak);
    }
    TPocty Pocty() const
    {
        TPocty p;
        reinterpret_cast<void (*)(int*, int*, int*)>(dlsym(drzak, "PocitadloIkon"))(&p.Vydano, &p.Vraceno, &p.Chyby);
        return p;
    }

    void* drzak = nullptr;
};

TEST_F(TKTBImageListTest, ActiveListLoadsExactlyTheCountAndGivesEveryIconBack)
{
    TKTBImageList seznam(QSize(16, 16));
    seznam.SetIconDllName(Pocitadlo);
    seznam.SetIconCount(5);
    EXPECT_EQ(seznam.Count(), 0);
    EXPECT_EQ(Pocty().Vydano, 0);
    seznam.SetAktivni(true);
    ASSERT_EQ(seznam.Count(), 5);
    const TPocty p = Pocty();
    EXPECT_EQ(p.Vydano, 5);
    EXPECT_EQ(p.Vraceno, 5);
    EXPECT_EQ(p.Chyby, 0);
    EXPECT_EQ(seznam.Icon(2).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
    // A number beyond the library's own icons gets its fallback.
    EXPECT_EQ(seznam.Icon(4).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(0x80, 0x80, 0x80));
    // A new count reloads the whole list.
    seznam.SetIconCount(2);
    EXPECT_EQ(seznam.Count(), 2);
    EXPECT_EQ(Pocty().Vraceno, 7);
}

TEST_F(TKTBImageListTest, InactiveOrIncompleteListLoadsNothing)
{
    TKTBImageList neaktivni;
    neaktivni.SetIconCount(4);
    neaktivni.SetIconDllName(Pocitadlo);
    EXPECT_EQ(neaktivni.Count(), 0);
    EXPECT_EQ(Pocty().Vydano, 0);

    TKTBImageList bezPoctu;
    bezPoctu.SetIconDllName(Pocitadlo);
    bezPoctu.SetAktivni(true);
    EXPECT_FALSE(bezPoctu.Obnov());
    EXPECT_EQ(bezPoctu.Count(), 0);
    EXPECT_EQ(Pocty().Vydano, 0);
}

TEST_F(TKTBImageListTest, MissingOrRelativeLibraryAnswersFalseAndKeepsTheIcons)
{
    TKTBImageList seznam;
    seznam.SetIconDllName(Pocitadlo);
    seznam.SetIconCount(3);
    seznam.SetAktivni(true);
    ASSERT_EQ(seznam.Count(), 3);
    for (const QString& jmeno : {QStringLiteral("/nikde/liblumraicon.so"), QStringLiteral("liblumraicon.so"),
                                 QStringLiteral("../iconlib/liblumraicon.so")}) {
        SCOPED_TRACE(jmeno.toStdString());
        seznam.SetIconDllName(jmeno);
        EXPECT_FALSE(seznam.NactiIkony());
        EXPECT_EQ(seznam.Count(), 3);
    }
}

TEST_F(TKTBImageListTest, ShippedLibraryAnswersEveryNumber)
{
    TKTBImageList seznam(QSize(24, 24));
    seznam.SetIconDllName(Knihovna);
    seznam.SetIconCount(270);
    seznam.SetAktivni(true);
    ASSERT_EQ(seznam.Count(), 270);
    for (int i : {0, 11, 12, 269}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(seznam.Icon(i).isNull());
        EXPECT_EQ(seznam.Icon(i).availableSizes().value(0), QSize(24, 24));
    }
    QLabel obrazek;
    seznam.DejIkonu(&obrazek, 1);
    EXPECT_EQ(obrazek.pixmap().size(), QSize(24, 24));
}

// The shipped library draws the system's icons, not shapes: a mapped number
// has a picture of its own (not the fallback) on a transparent ground; the
// sort markers point opposite ways; a size the library does not keep is
// drawn too, centred in a frame that is not square.
TEST_F(TKTBImageListTest, ShippedLibraryDrawsTheSystemsIcons)
{
    TKTBImageList seznam(QSize(16, 16));
    seznam.SetIconDllName(Knihovna);
    seznam.SetIconCount(270);
    seznam.SetAktivni(true);
    ASSERT_EQ(seznam.Count(), 270);
    const auto obrazek = [&](int i) {
        return seznam.Icon(i).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // The ink of the rows from..to.
    const auto inkoust = [](const QImage& ikona, int od, int po) {
        int soucet = 0;
        for (int y = od; y < po; ++y)
            for (int x = 0; x < ikona.width(); ++x)
                soucet += qAlpha(ikona.pixel(x, y));
        return soucet;
    };
    const QImage nahradni = obrazek(269);
    for (int i : {14, 17, 18, 20, 26, 38, 50, 51, 59, 60, 61, 89, 100, 104, 145, 148}) {
        SCOPED_TRACE(i);
        const QImage ikona = obrazek(i);
        EXPECT_NE(ikona, nahradni) << "a mapped number has a picture of its own";
        EXPECT_EQ(qAlpha(ikona.pixel(0, 0)), 0) << "no filled square";
        EXPECT_GT(inkoust(ikona, 0, 16), 255 * 8) << "something is drawn";
    }
    // Ascending (50) points down, descending (51) up: the head of the arrow
    // carries more ink than its shaft.
    EXPECT_GT(inkoust(obrazek(50), 8, 16), inkoust(obrazek(50), 0, 8));
    EXPECT_GT(inkoust(obrazek(51), 0, 8), inkoust(obrazek(51), 8, 16));

    TKTBImageList siroke(QSize(40, 24));
    siroke.SetIconDllName(Knihovna);
    siroke.SetIconCount(21);
    siroke.SetAktivni(true);
    const QImage siroka = siroke.Icon(20).pixmap(40, 24).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(siroka.size(), QSize(40, 24));
    int vlevo = 0;
    int uprostred = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            (x < 8 || x >= 32 ? vlevo : uprostred) += qAlpha(siroka.pixel(x, y));
    EXPECT_EQ(vlevo, 0) << "the picture keeps its proportions";
    EXPECT_GT(uprostred, 255 * 24);
}

TEST_F(TKTBImageListTest, ListWithoutSizeIsRefused)
{
    EXPECT_THROW(TKTBImageList(QSize(0, 16)), EInvalidOperation);
}

// Disabled icons: the brightness falls on 16 shades between shadow and
// light; white and transparent parts drop out.
TEST(TKTBImageListShadeTest, DisabledIconIsShaded)
{
    QImage ikona(4, 1, QImage::Format_ARGB32);
    ikona.setPixel(0, 0, qRgb(0, 0, 0));
    ikona.setPixel(1, 0, qRgb(255, 255, 255));
    ikona.setPixel(2, 0, qRgba(0, 0, 0, 0));
    ikona.setPixel(3, 0, qRgb(128, 128, 128));
    const QImage stin = TKTBImageList::Stinovana(ikona, QColor(0, 0, 0), QColor(160, 160, 160));
    EXPECT_EQ(stin.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(stin.pixelColor(1, 0).alpha(), 0);
    EXPECT_EQ(stin.pixelColor(2, 0).alpha(), 0);
    // Grey 128 is shade 8: 0 + 160 * 8 / 16.
    EXPECT_EQ(stin.pixelColor(3, 0), QColor(80, 80, 80));
}

TEST_F(TKTBImageListTest, DisabledModeHasItsOwnPixmapUnlessMono)
{
    for (bool mono : {false, true}) {
        SCOPED_TRACE(mono);
        TKTBImageList seznam;
        seznam.SetDrawDisabledAsMono(mono);
        seznam.SetIconDllName(Pocitadlo);
        seznam.SetIconCount(1);
        seznam.SetAktivni(true);
        const QImage zakazana = seznam.Icon(0).pixmap(QSize(16, 16), QIcon::Disabled).toImage();
        const QColor red = zakazana.pixelColor(8, 8);
        const QImage ocekavana = TKTBImageList::Stinovana(seznam.Icon(0).pixmap(16, 16).toImage(),
                                                          QPalette().color(QPalette::Dark),
                                                          QPalette().color(QPalette::Light));
        EXPECT_EQ(red == ocekavana.pixelColor(8, 8), !mono);
    }
}

// A disabled button of a toolbar shows the shaded icon, not the red one.
TEST_F(TKTBImageListTest, DisabledButtonShowsTheShadedIcon)
{
    TKTBImageList seznam;
    seznam.SetIconDllName(Pocitadlo);
    seznam.SetIconCount(1);
    seznam.SetAktivni(true);
    TKXToolBar toolbar(QStringLiteral("Lišta"), nullptr);
    toolbar.setIconSize(QSize(16, 16));
    toolbar.SetImages(&seznam);
    auto* polozka = new TKXItem(QStringLiteral("Nový"), &toolbar);
    polozka->SetImageIndex(0);
    toolbar.addAction(polozka);
    toolbar.show();
    QWidget* tlacitko = toolbar.widgetForAction(polozka);
    ASSERT_TRUE(tlacitko);
    const QPoint stred = tlacitko->rect().center();
    EXPECT_EQ(tlacitko->grab().toImage().pixelColor(stred), QColor(Qt::red));
    polozka->setEnabled(false);
    EXPECT_NE(tlacitko->grab().toImage().pixelColor(stred), QColor(Qt::red));
}

} // namespace
