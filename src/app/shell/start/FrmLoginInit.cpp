/*
 * Draws the start-up splash and keeps one machine-wide setting that limits its pictures. The
 * constructor builds the window with a painted default picture at 480 x 360, then lets
 * VyberObrazek pick a file, which NactiObrazek loads and fits the window to. A step of that choice
 * that fails returns early and leaves the default in place. Later calls advance the bar or swap
 * the picture for the test database label.
 */
#include "app/shell/start/FrmLoginInit.h"

#include "app/shell/start/FrmLoginAppl.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "platform/TRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString KlicProduktuStroje = QStringLiteral("\\SOFTWARE\\Zornetsoft\\Lumravia");
const QString NoImgStartDod = QStringLiteral("NoImgStartDod");
constexpr int VyskaNaVysku = 360;

// The window's own picture, shown when no start picture is chosen.
QPixmap VychoziObrazek()
{
    QPixmap obrazek(TFormLoginInit::StranaObrazku, VyskaNaVysku);
    QPainter p(&obrazek);
    QLinearGradient prechod(0, 0, 0, obrazek.height());
    prechod.setColorAt(0, QColor(38, 84, 124));
    prechod.setColorAt(1, QColor(146, 186, 214));
    p.fillRect(obrazek.rect(), prechod);
    p.setPen(Qt::white);
    QFont pismo = p.font();
    pismo.setPointSize(32);
    pismo.setBold(true);
    p.setFont(pismo);
    p.drawText(obrazek.rect(), Qt::AlignCenter, QStringLiteral("Lumravia"));
    return obrazek;
}

} // namespace

// The key is opened, then the value checked, and only then read, so a missing key or value ends in
// false. A registry exception gives false too, because the splash is built from this answer and
// must not stop the start-up.
bool JenVlastniObrazkyStartu()
{
    try {
        TRegistry registr(KEY_READ);
        registr.SetRootKey(HKEY_LOCAL_MACHINE);
        return registr.OpenKeyReadOnly(KlicProduktuStroje) && registr.ValueExists(NoImgStartDod)
               && registr.ReadBool(NoImgStartDod);
    } catch (const std::exception&) {
        return false;
    }
}

void NastavJenVlastniObrazkyStartu(bool value)
{
    TRegistry registr;
    registr.SetRootKey(HKEY_LOCAL_MACHINE);
    if (registr.OpenKey(KlicProduktuStroje, false))
        registr.WriteBool(NoImgStartDod, value);
}

TFormLoginInit::TFormLoginInit(QWidget* owner, const QString& slozkaObrazku)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(TitulekVerzeLumravie());
    FImageInit = new QLabel(this);
    FImageInit->setScaledContents(true);
    FImageInit->setPixmap(VychoziObrazek());
    FLblTestVetev = new QLabel(QStringLiteral("Testovací databáze"), this);
    FLblTestVetev->setAlignment(Qt::AlignCenter);
    QFont pismo = FLblTestVetev->font();
    pismo.setPointSize(28);
    pismo.setBold(true);
    FLblTestVetev->setFont(pismo);
    FLblTestVetev->setStyleSheet(QStringLiteral("color: red;"));
    FLblTestVetev->hide();
    FProgressBarInit = new QProgressBar(this);
    FProgressBarInit->setRange(0, 100);
    FProgressBarInit->setValue(0);
    FProgressBarInit->setTextVisible(false);
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->setSpacing(0);
    rozlozeni->addWidget(FImageInit, 1);
    rozlozeni->addWidget(FLblTestVetev, 1);
    rozlozeni->addWidget(FProgressBarInit);
    // The size has to be set before the picture is chosen, because NactiObrazek replaces it with
    // one that fits the file.
    setFixedSize(StranaObrazku, VyskaNaVysku);
    VyberObrazek(slozkaObrazku.isEmpty() ? VychoziSlozkaObrazku() : slozkaObrazku);
}

QString TFormLoginInit::VychoziSlozkaObrazku()
{
    const QString instalace = DejInstalacniAdresar();
    return QDir(instalace.isEmpty() ? QCoreApplication::applicationDirPath() : instalace)
        .filePath(QStringLiteral("ImgStart"));
}

void TFormLoginInit::VyberObrazek(const QString& slozka)
{
    // The keyboard itself is asked, because during start-up no key event need have reached the
    // program yet. Ctrl held down gives a splash without a picture and skips the folder.
    if (QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier)) {
        FImageInit->hide();
        return;
    }
    const QDir adresar(slozka);
    if (!adresar.exists())
        return;
    const bool jenVlastni = JenVlastniObrazkyStartu();
    QStringList obrazky;
    for (const QString& soubor : adresar.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // Upper case lets foto.Jpg pass as JPG; the suffix JPEG does not pass.
        const QString pripona = QFileInfo(soubor).suffix().toUpper();
        if ((pripona == QLatin1String("JPG") || pripona == QLatin1String("BMP"))
            && !(jenVlastni && soubor.startsWith(QLatin1Char('_'))))
            obrazky << adresar.filePath(soubor);
    }
    // bounded(n) gives 0 to n-1, so the list must not be empty. One file is tried; if it cannot be
    // read, no other is.
    if (!obrazky.isEmpty())
        NactiObrazek(obrazky.at(QRandomGenerator::global()->bounded(obrazky.size())));
}

void TFormLoginInit::NactiObrazek(const QString& cesta)
{
    if (!QFileInfo::exists(cesta))
        return;
    QImageReader ctecka(cesta);
    // The extension may lie about the format (a BMP named .JPG).
    ctecka.setDecideFormatFromContent(true);
    const QImage obrazek = ctecka.read();
    if (obrazek.isNull() || obrazek.width() <= 0)
        return;
    // The longer side becomes 480: 800 x 600 gives the ratio 0.75 and a window of 480 x 360, 600 x
    // 800 gives 1.33 and 360 x 480. The width is checked above because it is the divisor here.
    const double pomer = double(obrazek.height()) / obrazek.width();
    const QSize klient = pomer > 1 ? QSize(qRound(StranaObrazku / pomer), StranaObrazku)
                                   : QSize(StranaObrazku, qRound(pomer * StranaObrazku));
    FImageInit->setPixmap(QPixmap::fromImage(obrazek));
    FObrazek = cesta;
    setFixedSize(klient);
}

void TFormLoginInit::NastavPrubeh(int value)
{
    FPrubeh = value;
    if (value > 100)
        return;
    FProgressBarInit->setValue(value);
    // Painted at once, since the loading may not return to the event loop between two steps.
    FProgressBarInit->repaint();
}

void TFormLoginInit::NastavTypDatabaze(int druh)
{
    FTypDatabaze = druh;
    if (druh != TypTestovaciDatabaze)
        return;
    FImageInit->hide();
    FLblTestVetev->show();
}

void TFormLoginInit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // With 1920 x 1040 available the centres are (959, 519) and (239, 179), so a 480 x 360 window
    // moves to (720, 340).
    if (const QScreen* obrazovka = screen())
        move(obrazovka->availableGeometry().center() - rect().center());
    raise();
    activateWindow();
}
