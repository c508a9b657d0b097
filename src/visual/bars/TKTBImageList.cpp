/*
 * Fills an icon list from a shared library given by path and count. Activating the list, or
 * changing either setting while it is active, goes through Obnov, which loads or empties;
 * NactiIkony then opens the library, copies each icon into a QImage and adds a disabled variant
 * made by Stinovana. The library handle lives for that one call, so no pointer obtained from it
 * may be kept.
 */
#include "visual/bars/TKTBImageList.h"

#include "iconlib/LumraIcon.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <dlfcn.h>
#include <memory>

namespace {

constexpr int PocetStinu = 16;

// Keeps the library loaded for one load, unloading it on every way out.
struct TZavreniKnihovny {
    // unique_ptr skips its deleter for null, so a failed dlopen does not reach dlclose.
    void operator()(void* knihovna) const { dlclose(knihovna); }
};
using TKnihovna = std::unique_ptr<void, TZavreniKnihovny>;

template <typename T>
T Funkce(void* knihovna, const char* jmeno)
{
    // Null when the library exports no such symbol, so the result is tested before it is called.
    return reinterpret_cast<T>(dlsym(knihovna, jmeno));
}

QImage Obrazek(const LumraIkona& ikona)
{
    QImage obrazek(ikona.Sirka, ikona.Vyska, QImage::Format_ARGB32);
    for (int y = 0; y < ikona.Vyska; ++y)
        for (int x = 0; x < ikona.Sirka; ++x)
            obrazek.setPixel(x, y, ikona.Pixely[y * ikona.Sirka + x]);
    return obrazek;
}

int Odstin(int stin, int svetlo, int i)
{
    // From 100 to 200, step 8 gives 150 and step 14, the last one drawn, gives 187; the light
    // colour itself is not reached.
    return stin + (svetlo - stin) * i / PocetStinu;
}

} // namespace

TKTBImageList::TKTBImageList(QSize size) : TCustomImageList(size)
{
    // Inside the constructor this runs the class's own version, even for a derived object.
    VytvorSeznam();
}

void TKTBImageList::SetIconDllName(const QString& value)
{
    if (value == FIconDllName)
        return;
    FIconDllName = value;
    if (FAktivni)
        Obnov();
}

void TKTBImageList::SetIconCount(int value)
{
    if (value == FIconCount)
        return;
    FIconCount = value;
    if (FAktivni)
        Obnov();
}

void TKTBImageList::SetAktivni(bool value)
{
    // Not compared with the old value: setting true again reloads an active list, while setting
    // false leaves the loaded icons in place.
    FAktivni = value;
    if (FAktivni)
        Obnov();
}

void TKTBImageList::VytvorSeznam()
{
    if (Size().width() < 1 || Size().height() < 1)
        throw EInvalidOperation(QStringLiteral("Invalid ImageList"));
    Clear();
}

bool TKTBImageList::Obnov()
{
    if (FIconCount > 0 && !FIconDllName.isEmpty())
        return NactiIkony();
    VytvorSeznam();
    return false;
}

bool TKTBImageList::NactiIkony()
{
    // Only a full path: the search path could hand us someone else's library.
    if (!QDir::isAbsolutePath(FIconDllName))
        return false;
    const TKnihovna knihovna(dlopen(QFile::encodeName(FIconDllName).constData(), RTLD_NOW | RTLD_LOCAL));
    if (!knihovna)
        return false;
    // Emptied only once the library is open, otherwise a failed load would lose the old icons.
    VytvorSeznam();
    const auto getIcon = Funkce<TGetIcon>(knihovna.get(), "GetIcon");
    const auto freeIcon = Funkce<TFreeIcon>(knihovna.get(), "FreeIcon");
    if (FIconCount <= 0 || !getIcon)
        return true;
    const QPalette paleta = QGuiApplication::palette();
    for (int i = 0; i < FIconCount; ++i) {
        LumraIkona* ikona = getIcon(i, Size().width(), Size().height());
        if (!ikona) {
            // An empty icon holds the place, so the icons after it keep their numbers.
            Add(QIcon());
            continue;
        }
        // The copy must be finished before freeIcon, after which ikona may no longer be read.
        const QImage obrazek = Obrazek(*ikona);
        if (freeIcon)
            freeIcon(ikona);
        QIcon icon(QPixmap::fromImage(obrazek));
        if (!FDrawDisabledAsMono)
            icon.addPixmap(QPixmap::fromImage(Stinovana(obrazek, paleta.color(QPalette::Dark),
                                                        paleta.color(QPalette::Light))),
                           QIcon::Disabled);
        Add(icon);
    }
    return true;
}

void TKTBImageList::DejIkonu(QLabel* obrazek, int index) const
{
    obrazek->setPixmap(Icon(index).pixmap(Size()));
}

QImage TKTBImageList::Stinovana(const QImage& ikona, const QColor& stin, const QColor& svetlo)
{
    QImage vysledek(ikona.size(), QImage::Format_ARGB32);
    for (int y = 0; y < ikona.height(); ++y) {
        for (int x = 0; x < ikona.width(); ++x) {
            const QRgb p = ikona.pixel(x, y);
            const int a = qAlpha(p);
            // The icon drawn on white, then cut to one of the shades.
            const int sed = (qGray(p) * a + 255 * (255 - a)) / 255;
            // An opaque grey of 128 gives 128 * 16 / 256 = 8. A fully transparent pixel gives 255
            // and so 15, the step that is left out.
            const int i = sed * PocetStinu / 256;
            vysledek.setPixel(x, y, i == PocetStinu - 1
                                        ? qRgba(0, 0, 0, 0)
                                        : qRgb(Odstin(stin.red(), svetlo.red(), i),
                                               Odstin(stin.green(), svetlo.green(), i),
                                               Odstin(stin.blue(), svetlo.blue(), i)));
        }
    }
    return vysledek;
}

QString CestaKnihovnyIkon(bool vlastniVzhled)
{
    return QCoreApplication::applicationDirPath()
           + (vlastniVzhled ? QStringLiteral("/liblumraicon.so") : QStringLiteral("/liblumraicon_old.so"));
}

TKTBImageList* ImageListGlobal()
{
    return TAppContext::Current().Find<TKTBImageList>();
}
