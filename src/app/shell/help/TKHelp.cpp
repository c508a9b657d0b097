/*
 * Answers F1, Shift+F1 and the question-mark button for the whole application through an event
 * filter. F1 finds the keyword of the focused control, and its form decides between a small popup,
 * a topic page and the contents page; the other two show a control's description in the same
 * popup. Pages open in one reused help window or, when the switch is set, in the system's handler.
 * The page reader is created on first need by PripravObsah, which must precede any direct use of
 * FCtenar.
 */
#include "app/shell/help/TKHelp.h"

#include "app/shell/help/FrmNapoveda.h"
#include "app/shell/help/KKliceProduktu.h"
#include "app/shell/help/TKCHMParser.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "platform/Exception.h"
#include "platform/TRegistry.h"
#include "platform/TTempFiles.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace {

const QString SlozkaTemat = QStringLiteral("Html/");
const QString VychoziStranka = QStringLiteral("index.htm");

// "_p" from its first occurrence to the end is all that follows it.
bool KonciNaP(const QString& klic)
{
    const qsizetype p = klic.indexOf(QStringLiteral("_p"), 0, Qt::CaseInsensitive);
    // "Sklad_p" has 7 characters and p = 5, so 2 remain and it matches; "a_p_p" is found at 1 with
    // 4 remaining and does not.
    return p >= 0 && klic.size() - p == 2;
}

} // namespace

TKHelp::TKHelp(QObject* parent)
    : QObject(parent)
    , FSouborNapovedy(VychoziSouborNapovedy())
    , FTempFiles(std::make_unique<TTempFiles>())
{
    // A filter on the application object sees the events of all its widgets, so no window has to
    // register for help.
    if (QCoreApplication* aplikace = QCoreApplication::instance())
        aplikace->installEventFilter(this);
}

TKHelp::~TKHelp()
{
    // Both windows are created without a parent, so no parent would delete them.
    delete FOkno;
    delete FPopup;
}

QString TKHelp::VychoziSouborNapovedy()
{
    const QString instalace = DejInstalacniAdresar();
    // An unknown installation folder must stay empty, or the path would become "/help" at the root
    // of the disk.
    return instalace.isEmpty() ? QString() : instalace + QStringLiteral("/help");
}

void TKHelp::NactiHelpRunShell()
{
    try {
        TRegistry reg(KEY_READ);
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        if (reg.OpenKeyReadOnly(KlicProduktu) && reg.ValueExists(QStringLiteral("HelpRunShell")))
            FSpoustetShellem = reg.ReadInteger(QStringLiteral("HelpRunShell")) == 1;
    } catch (const Exception&) {
        // A setting that cannot be read leaves the switch as it was.
    }
}

void TKHelp::ZpracujKlicoveSlovo(const QString& klic, const QString& nazevOkna)
{
    // Loads the page list first, since the title lookup and the popup text below both depend on
    // the reader.
    PripravObsah();
    QString slovo = klic;
    QString soubor = klic + QStringLiteral(".htm");
    // The hook runs before the keyword is sorted by its ending, so the tests below look at slovo
    // and not at klic.
    if (OnUpravTema)
        OnUpravTema(slovo, soubor, DejTitulekTematu(soubor));
    // The order matters: a keyword with "_h" that ends in "_p" is still a popup. "Sklad_h1" opens
    // Html/Sklad_h1.htm, while "Sklad" or an empty keyword falls through to the contents page,
    // which here ignores the shell switch.
    if (KonciNaP(slovo)) {
        ZobrazPopup(QString::fromUtf8(FCtenar->NactiProud(slovo + QStringLiteral(".htm"))), QCursor::pos(), false);
    } else if (slovo.contains(QStringLiteral("_h"), Qt::CaseInsensitive)) {
        ZobrazStranku(Stranka(SlozkaTemat + soubor), FSpoustetShellem, nazevOkna);
    } else {
        ZobrazStranku(Stranka(SlozkaTemat + VychoziStranka), false);
    }
}

void TKHelp::ZobrazPopisek(QWidget* prvek, const QPoint& pozice)
{
    if (!prvek)
        return;
    QString popisek;
    if (OnDejPopisek)
        OnDejPopisek(prvek, popisek);
    // The popup renders rich text, so a description is escaped to appear literally.
    ZobrazPopup(popisek.isEmpty() ? QStringLiteral("Položka nemá nápovědu...") : popisek.toHtmlEscaped(), pozice, true);
}

void TKHelp::ZobrazObsah()
{
    PripravObsah();
    ZobrazStranku(Stranka(SlozkaTemat + VychoziStranka), FSpoustetShellem);
}

void TKHelp::ZobrazTema(const QString& tema)
{
    QString soubor = tema;
    if (const qsizetype kotva = soubor.indexOf(u'#'); kotva >= 0)
        soubor.replace(kotva, 1, QStringLiteral(".htm#"));
    else
        soubor += QStringLiteral(".htm");
    ZobrazStranku(Stranka(SlozkaTemat + soubor), FSpoustetShellem);
}

void TKHelp::PripravObsah()
{
    if (!FCtenar)
        FCtenar = std::make_unique<TKCHMParser>(FTempFiles.get());
    // Cheap to repeat, as the reader skips a folder that it has already loaded.
    FCtenar->NactiSoubor(FSouborNapovedy);
}

QString TKHelp::DejTitulekTematu(const QString& soubor) const
{
    return FCtenar ? FCtenar->DejTitulek(soubor) : QString();
}

QString TKHelp::KlicoveSlovo(QWidget* prvek)
{
    // The nearest keyword wins, and a widget's property comes before its form's own keyword. The
    // walk continues from a dialog to its owner, so a dialog without a keyword takes that of the
    // window it belongs to.
    for (QWidget* w = prvek; w; w = w->parentWidget()) {
        const QString vlastni = w->property("HelpKeyword").toString();
        if (!vlastni.isEmpty())
            return vlastni;
        if (const auto* formular = qobject_cast<TKForm*>(w); formular && !formular->HelpKeyword().isEmpty())
            return formular->HelpKeyword();
    }
    return QString();
}

QString TKHelp::NazevOkna(const QWidget* prvek)
{
    const QWidget* okno = prvek ? prvek->window() : nullptr;
    // "[*]" is Qt's placeholder for the modified mark and is not part of the name the user sees.
    return okno ? okno->windowTitle().remove(QStringLiteral("[*]")).trimmed() : QString();
}

bool TKHelp::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* klavesa = static_cast<QKeyEvent*>(event);
        // Qt delivers a key to the native window object before the widget; letting non-widgets
        // pass means that F1 is answered once, at the widget.
        if (klavesa->key() != Qt::Key_F1 || !watched->isWidgetType())
            return false;
        QWidget* fokus = QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(watched);
        if (klavesa->modifiers() & Qt::ShiftModifier)
            ZobrazPopisek(fokus, fokus->mapToGlobal(fokus->rect().center()));
        else
            ZpracujKlicoveSlovo(KlicoveSlovo(fokus), NazevOkna(fokus));
        // Consuming the key stops it from travelling on to the parents, where this filter would
        // open the help again.
        return true;
    }
    case QEvent::QueryWhatsThis:
        // Every control answers the question-mark button.
        event->accept();
        return true;
    case QEvent::WhatsThis:
        if (!watched->isWidgetType())
            return false;
        ZobrazPopisek(static_cast<QWidget*>(watched), static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

QUrl TKHelp::Stranka(const QString& soubor) const
{
    const qsizetype kotva = soubor.indexOf(u'#');
    // The anchor is cut off for the file test and put back as the fragment of the address.
    const QFileInfo stranka(FSouborNapovedy + u'/' + soubor.left(kotva < 0 ? soubor.size() : kotva));
    // Keywords name their pages without regard to case.
    const QStringList stejne = stranka.exists() ? QStringList()
                                                : stranka.dir().entryList({stranka.fileName()}, QDir::Files);
    // With no match the address keeps the name asked for, and the help window then reports the
    // page as missing.
    QUrl url = QUrl::fromLocalFile(stejne.isEmpty() ? stranka.filePath() : stranka.dir().filePath(stejne.first()));
    if (kotva >= 0)
        url.setFragment(soubor.mid(kotva + 1));
    return url;
}

void TKHelp::ZobrazStranku(const QUrl& stranka, bool shellem, const QString& nazevOkna)
{
    // The system's handler gets the address as it is; the missing-page message and nazevOkna apply
    // only to the program's own window.
    if (shellem) {
        QDesktopServices::openUrl(stranka);
        return;
    }
    if (!FOkno)
        FOkno = new TFormNapoveda;
    // Asked from a modal window, a window beside it would take no key nor
    // click: the help then comes modal above it, else it stays beside.
    const QWidget* modalni = QApplication::activeModalWidget();
    const Qt::WindowModality modalita = modalni && modalni != FOkno ? Qt::ApplicationModal : Qt::NonModal;
    if (FOkno->windowModality() != modalita) {
        // Qt applies a changed modality only when a window is shown anew, so it is hidden here and
        // Zobraz shows it again.
        FOkno->hide();
        FOkno->setWindowModality(modalita);
    }
    // Set before Zobraz, which needs the contents page when the requested one is missing.
    FOkno->SetObsah(Stranka(SlozkaTemat + VychoziStranka));
    FOkno->Zobraz(stranka, nazevOkna);
}

void TKHelp::ZobrazPopup(const QString& text, const QPoint& pozice, bool tucne)
{
    if (!FPopup) {
        FPopup = new QLabel(nullptr, Qt::Popup);
        FPopup->setWordWrap(true);
        FPopup->setMargin(6);
        FPopup->setMaximumWidth(420);
        FPopup->setTextFormat(Qt::RichText);
    }
    QFont pismo = FPopup->font();
    // The label is reused, so the weight is set each time; otherwise a bold description would
    // leave the next topic text bold.
    pismo.setBold(tucne);
    FPopup->setFont(pismo);
    // The text is empty when the topic's page could not be read.
    FPopup->setText(text.isEmpty() ? QStringLiteral("Položka nemá nápovědu...") : text);
    // The size is computed after font and text are set, because both affect it.
    FPopup->adjustSize();
    FPopup->move(pozice);
    FPopup->show();
}
