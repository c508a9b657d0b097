/*
 * The base window: a dialog that enters itself in TKStavOken, restores its size, stays on the
 * screen, handles keys and asks before closing. Loaded, which needs the final class name, settles
 * the settings key and reads the size; showing centres and clamps the window. Closing goes through
 * done, CloseQuery and DoClose, which writes the size into the settings in memory, and the
 * destructor stores them through the connection. The frame margins learned from one shown window
 * serve all forms not framed yet.
 */
#include "visual/forms/TKForm.h"

#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KNastaveniOken.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/data/TBasicAction.h"
#include "visual/forms/IMainWindow.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKStatusAction.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <optional>

namespace {

// Passed as the default of a read, so a result equal to it means that the key is missing.
constexpr int ChybiKlic = -9999;
constexpr int ZvukVykricnik = 8;
// X11's keysym of the right Windows key.
constexpr quint32 PravaKlavesaWindows = 0xffec;

// The frame of the last window the window manager framed; none before.
std::optional<QMargins>& NaucenyRam()
{
    static std::optional<QMargins> okraje;
    return okraje;
}

// Before any window was framed: a title bar and borders as the style
// draws them, nearer the window manager's than none.
QMargins OdhadRamu()
{
    const QStyle* styl = QApplication::style();
    const int okraj = styl ? styl->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) : 0;
    const int titulek = styl ? styl->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    // A border of 4 and a title of 24 give 4 at the left, right and bottom and 28 at the top.
    return {okraj, titulek + okraj, okraj, okraj};
}

bool JePravaKlavesaWindows(const QKeyEvent* event)
{
    return event->nativeVirtualKey() == PravaKlavesaWindows;
}

// The keyboard of the whole program while it is active: a key goes once
// (to the focused widget, or to the window when nothing inside has the
// focus) to its form's shortcut handling; the right Windows key outside a
// form opens the window list.
class TKKlavesnice : public QObject {
public:
    using QObject::QObject;

    static void Nainstaluj()
    {
        // Each form asks for the filter, but only the first call installs it. It belongs to the
        // application and dies with it; the guarded pointer then turns null, and a later
        // application gets a new one.
        static QPointer<TKKlavesnice> filtr;
        if (!filtr && qApp) {
            filtr = new TKKlavesnice(qApp);
            qApp->installEventFilter(filtr);
        }
    }

protected:
    bool eventFilter(QObject* cil, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !cil->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(cil);
        const QWidget* fokus = QApplication::focusWidget();
        // Qt passes an ignored key on from parent to parent, and an application filter sees each
        // delivery. Only the first receiver counts, else one press could run a shortcut several
        // times. That is the focused widget, or the window itself when the focus is nowhere or in
        // another window.
        const bool prvni = widget == fokus || ((!fokus || fokus->window() != widget->window()) && widget->isWindow());
        if (!prvni)
            return false;
        auto* klavesa = static_cast<QKeyEvent*>(event);
        // True swallows the key before the widget sees it; false lets it go on to the widget.
        if (auto* form = qobject_cast<TKForm*>(widget->window()))
            return form->IsShortCut(klavesa);
        if (JePravaKlavesaWindows(klavesa)) {
            DejHlavniOkno().ShowLumraWin();
            return true;
        }
        return false;
    }
};

} // namespace

// Marks the form as placing itself for the life of the object, so that the
// work-area clamp applies before the window is showing.
class TKForm::TUmistovani {
public:
    // The earlier value is put back at the end, so an inner placement does not end an outer one.
    explicit TUmistovani(TKForm& form) : FForm(form), FPred(form.FUmistuje) { FForm.FUmistuje = true; }
    ~TUmistovani() { FForm.FUmistuje = FPred; }

private:
    TKForm& FForm;
    bool FPred;
};

TKForm::TKForm(QWidget* owner, TKMetodaSavePos metoda) : QDialog(owner), FMetodaSavePos(metoda)
{
    Vytvor();
}

TKForm::TKForm(QWidget* owner, TKMetodaSavePos metoda, bool zavirejEsc, const QString& kodProFormProp)
    : QDialog(owner), FMetodaSavePos(metoda), FZavirejEsc(zavirejEsc), FKodProFormProp(kodProFormProp)
{
    Vytvor();
}

void TKForm::Vytvor()
{
    // Runs inside the TKForm constructor, where the object is not yet its derived class; what
    // depends on the class waits for Loaded.
    TKStavOken& stav = TKStavOken::Current();
    stav.ZaznamenejAktivitu();
    stav.PridejFormular(this);
    if (stav.DfltFontSize() > 0) {
        QFont pismo = font();
        pismo.setPointSize(stav.DfltFontSize());
        setFont(pismo);
    }
    NastavRezimZPreferenci();
    TKKlavesnice::Nainstaluj();
}

// The user's preference 0 keeps what is stored, 1 saves at close, 2
// deletes at close; without a user, or for another value, nothing changes.
void TKForm::NastavRezimZPreferenci()
{
    // Set first, so that each way out below that chooses nothing leaves this mode.
    FRezimUkladani = k_ruPonechat;
    const auto* user = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    if (!user || !user->Preference())
        return;
    switch (user->Preference()->ReadInteger(QStringLiteral("UNIV"), QStringLiteral("TYP_UKLADANI_STAVU"), 0)) {
    case 1: FRezimUkladani = k_ruUlozit; break;
    case 2: FRezimUkladani = k_ruSmazat; break;
    default: break;
    }
}

TKForm::~TKForm()
{
    TKStavOken& stav = TKStavOken::Current();
    // Withdrawn before OznamZanik counts the independent windows, so that 0 there means this was
    // the last one.
    stav.OdeberFormular(this);
    stav.ObnovAktivituKdyzNeniNecinny();
    // SaveIniToField throws on a failed write, and an exception leaving a destructor would end the
    // program.
    try {
        SaveIniToField();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SaveIniToField"));
    }
    FFormProperty.reset();
    OznamZanik();
}

// The last independent window ends the program; while the main window
// closes all windows, the next one follows.
void TKForm::OznamZanik()
{
    // The class name compared below is the one stored by Loaded, because in this destructor
    // metaObject() answers only for TKForm.
    const TKStavOken& stav = TKStavOken::Current();
    if (FSamostatneOkno && stav.StavBehu() == TKStavOken::sbBezi && PocetSamostatnychOken() == 0)
        DejHlavniOkno().ZavriProgram();
    else if (stav.ZaviraniProbiha() && FJmenoTridy != QLatin1String("TFormAlarmsShow"))
        DejHlavniOkno().CloseLumra();
}

void TKForm::Loaded()
{
    // A second call does nothing, so the key, the flags and the restored size are settled once.
    if (FNacteno)
        return;
    FNacteno = true;
    // metaObject() is virtual: called from a base's constructor it would give the base's name, and
    // the form would use the wrong settings key.
    FJmenoTridy = QString::fromLatin1(metaObject()->className());
    // True for a plain TKForm, false for every derived class that has its own meta-object.
    FHoly = metaObject() == &TKForm::staticMetaObject;
    // Class TFormX with the code A gets the key TFormX-A, without a code just TFormX.
    FJmenoFormProperty = FKodProFormProp.isEmpty() ? FJmenoTridy : FJmenoTridy + QLatin1Char('-') + FKodProFormProp;
    // Read in a base's constructor, the settings are the base's row; the
    // form reads and writes its own from now on.
    if (FFormProperty && FJmenoNactenehoFormProperty != FJmenoFormProperty)
        FFormProperty.reset();
    // Only a bare window without a code stores nothing; with a code its key differs and the method
    // stays.
    if (FJmenoFormProperty == QLatin1String("TKForm"))
        FMetodaSavePos = k_mpsNone;
    if (FHoly) {
        // A bare window hosts frames: only the system menu, centred.
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        FVycentrovat = true;
    } else {
        DoLoaded();
    }
    // Comes last, since it uses the key and the saving method settled above.
    NactiFormProperty();
}

void TKForm::DoLoaded()
{
    // Drops the first letter: TFormAlarmsShow gives FormAlarmsShow and the help keyword
    // FormAlarmsShow_H. In a preset keyword the first star is replaced, so Abc* becomes
    // AbcFormAlarmsShow; one without a star stays as it is.
    const QString jmeno = FJmenoTridy.mid(1);
    if (FHelpKeyword.isEmpty())
        FHelpKeyword = jmeno + QStringLiteral("_H");
    else if (const qsizetype hvezda = FHelpKeyword.indexOf(QLatin1Char('*')); hvezda >= 0)
        FHelpKeyword.replace(hvezda, 1, jmeno);
    // Decided before k_mpsAuto is resolved: such a form is centred even when its method becomes
    // k_mpsNone just below.
    FVycentrovat = FPosition == TPosition::poDesigned && FMetodaSavePos != k_mpsNone && FMetodaSavePos != k_mpsHiWiPos;
    if (FMetodaSavePos == k_mpsAuto) {
        // A sizeable window keeps its size between runs and loses the minimize button; one of
        // fixed size has nothing worth storing.
        if (FBorderStyle == TFormBorderStyle::bsSizeable) {
            FMetodaSavePos = k_mpsHightWidthOnly;
            setWindowFlag(Qt::WindowMinimizeButtonHint, false);
        } else {
            FMetodaSavePos = k_mpsNone;
        }
    }
    if (FVycentrovat && FMetodaSavePos != k_mpsHiWiPos) {
        // Without an owner, the window active now is remembered, as another may be active by the
        // time the form is shown.
        QWidget* vlastnik = parentWidget() ? parentWidget()->window() : nullptr;
        FReferencniOkno = vlastnik ? vlastnik : QApplication::activeWindow();
    }
}

QString TKForm::DejJmenoFormProperty() const
{
    // Before Loaded has run the name is put together from the class as it is at that moment, which
    // in a base's constructor is the base.
    if (!FJmenoFormProperty.isEmpty())
        return FJmenoFormProperty;
    const QString trida = QString::fromLatin1(metaObject()->className());
    return FKodProFormProp.isEmpty() ? trida : trida + QLatin1Char('-') + FKodProFormProp;
}

void TKForm::SetModalResult(int value)
{
    // mrNone means that no answer was given, so the window stays open.
    if (value != mrNone)
        done(value);
}

// ---- settings

TKIniFile* TKForm::GetFormProperty()
{
    // Read once and then kept. While the application closes down nothing new is read, so the
    // answer may be null, as it is without a session.
    if (FFormProperty || QCoreApplication::closingDown())
        return FFormProperty.get();
    TKSQLConnection* session = DejKSQLConnection();
    if (!session)
        return nullptr;
    try {
        // Made before the user and the connection are checked: without them the caller gets empty
        // settings, not null.
        FFormProperty = std::make_unique<TKIniFile>();
        FJmenoNactenehoFormProperty = DejJmenoFormProperty();
        const QString idUziva = TKBaseUser::DejIdUzivatele(DejUzivatele());
        if (!idUziva.isEmpty() && session->Connected() && !session->IsServerDown()) {
            FFormPropertyNaServeru = NactiNastaveniOkna(*session, idUziva, FJmenoNactenehoFormProperty, *FFormProperty);
            // The text as read, with which SaveIniToField later tells whether anything changed.
            FUlozenyFormProperty = TextNastaveniOkna(*FFormProperty);
        }
    } catch (std::exception& e) {
        // Half-read settings are dropped, so the next call reads again instead of taking them for
        // complete.
        FFormProperty.reset();
        DoplnKontext(e, nullptr, QStringLiteral("GetFormProperty"), QString());
        throw;
    }
    return FFormProperty.get();
}

void TKForm::SaveIniToField()
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!FFormProperty || QCoreApplication::closingDown() || !session || !session->Connected()
        || session->IsServerDown())
        return;
    const QString idUziva = TKBaseUser::DejIdUzivatele(DejUzivatele());
    if (idUziva.isEmpty())
        return;
    // Empty settings override the chosen mode: the row is deleted rather than written empty or
    // kept.
    const quint8 rezim = FFormProperty->JePrazdny() ? quint8(k_ruSmazat) : FRezimUkladani;
    // Nothing read and nothing to keep: there is no row to delete.
    const QString jmeno = DejJmenoFormProperty();
    // FFormPropertyNaServeru speaks of the row that was read; under another name the deletion is
    // sent anyway.
    if (rezim == k_ruSmazat && !FFormPropertyNaServeru && jmeno == FJmenoNactenehoFormProperty)
        return;
    // The row already holds these settings (a kept window closed unchanged).
    if (rezim == k_ruUlozit && FFormPropertyNaServeru && jmeno == FJmenoNactenehoFormProperty
        && TextNastaveniOkna(*FFormProperty) == FUlozenyFormProperty)
        return;
    try {
        // Any other mode passes both branches, so the row stays as it is.
        if (rezim == k_ruUlozit) {
            UlozNastaveniOkna(*session, idUziva, jmeno, *FFormProperty);
            // Brought up to date after the write, so that a second call with unchanged settings
            // writes nothing.
            FFormPropertyNaServeru = true;
            FJmenoNactenehoFormProperty = jmeno;
            FUlozenyFormProperty = TextNastaveniOkna(*FFormProperty);
        } else if (rezim == k_ruSmazat) {
            SmazNastaveniOkna(*session, idUziva, jmeno);
            FFormPropertyNaServeru = false;
        }
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("SaveIniToField"), QString());
        throw;
    }
}

void TKForm::NactiFormProperty()
{
    // Tested first, so a form that stores no size does not read settings for it.
    if (FMetodaSavePos == k_mpsNone)
        return;
    TKIniFile* ini = GetFormProperty();
    if (!ini)
        return;
    // SetBounds clamps only a visible window or one placing itself, and this form is usually still
    // hidden.
    TUmistovani umistovani(*this);
    const QString sekce = DejJmenoFormProperty();
    int vyska = ini->ReadInteger(sekce, QStringLiteral("FormClientHeight"), ChybiKlic);
    // The longer key holds the width. UlozFormProperty writes the same pair, so the names must
    // change together or stored sizes are lost.
    int sirka = ini->ReadInteger(sekce, QStringLiteral("FormClientHeightWidth"), ChybiKlic);
    // Counts as restored only when both sizes were stored; a missing one is replaced by the
    // current size below.
    FPoziceNactena = vyska != ChybiKlic && sirka != ChybiKlic;
    if (vyska == ChybiKlic)
        vyska = height();
    if (sirka == ChybiKlic)
        sirka = width();
    const QRect ram = RamOkna();
    // Stored sizes are those of the client area, while SetBounds takes the frame. With 400 stored,
    // a client height of 300 and a frame height of 328, the result is 400 + 28 = 428.
    vyska += ram.height() - height();
    sirka += ram.width() - width();
    int vlevo = ram.x();
    int nahore = ram.y();
    // Only this method restores the corner as well; the others keep the present one.
    if (FMetodaSavePos == k_mpsHiWiPos) {
        vlevo = ini->ReadInteger(sekce, QStringLiteral("FormLeftPos"), vlevo);
        nahore = ini->ReadInteger(sekce, QStringLiteral("FormTopPos"), nahore);
    }
    SetBounds(vlevo, nahore, sirka, vyska);
}

void TKForm::UlozFormProperty()
{
    // The size of a maximized window would replace the normal one, and settings that were never
    // read are not created just for this.
    if (FMetodaSavePos == k_mpsNone || !FFormProperty || isMaximized())
        return;
    const QString sekce = DejJmenoFormProperty();
    FFormProperty->WriteInteger(sekce, QStringLiteral("FormClientHeight"), height());
    FFormProperty->WriteInteger(sekce, QStringLiteral("FormClientHeightWidth"), width());
    if (FMetodaSavePos == k_mpsHiWiPos) {
        // The frame's corner, because NactiFormProperty hands these values to SetBounds as the
        // frame's position.
        FFormProperty->WriteInteger(sekce, QStringLiteral("FormLeftPos"), frameGeometry().x());
        FFormProperty->WriteInteger(sekce, QStringLiteral("FormTopPos"), frameGeometry().y());
    }
}

QString TKForm::DejKodTridy() const
{
    // Left empty, this lets PridejPrikazyOkna offer the command that deletes the stored positions.
    return {};
}

bool TKForm::LzeOtevrit()
{
    return true;
}

bool TKForm::ZobrazujeAviza(const QString&) const
{
    return false;
}

void TKForm::ZmenaPreferenci(TKMemIniData*, const QString&) {}

// ---- placing

QRect TKForm::UmistiDoOblasti(const QRect& okno, const QRect& oblast)
{
    // Fits one axis. In an area from 0 to 1000, a window of size 200 at 900 moves to 800 and one
    // at -50 moves to 0; a size of 1200 is cut to 1000 and starts at 0.
    auto osa = [](int& pozice, int& velikost, int start, int rozsah) {
        if (velikost < rozsah) {
            if (pozice + velikost > start + rozsah)
                pozice = start + rozsah - velikost;
            else if (pozice < start)
                pozice = start;
        } else {
            pozice = start;
            velikost = rozsah;
        }
    };
    int x = okno.x(), y = okno.y(), w = okno.width(), h = okno.height();
    osa(x, w, oblast.x(), oblast.width());
    osa(y, h, oblast.y(), oblast.height());
    return {x, y, w, h};
}

QRect TKForm::OblastPro(const QRect& okno) const
{
    if (FCelaPlocha) {
        const QScreen* prvni = QGuiApplication::primaryScreen();
        const QRect plocha = prvni->virtualGeometry();
        // Spans the width of all screens together, but only the usable height of the primary one.
        return {plocha.x(), plocha.y(), plocha.width(), prvni->availableGeometry().height()};
    }
    // The screen under the window's centre decides. When the centre lies off every screen, the
    // form's own screen is used, then the primary one.
    const QScreen* obrazovka = QGuiApplication::screenAt(okno.center());
    if (!obrazovka)
        obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
    return obrazovka->availableGeometry();
}

QMargins TKForm::OkrajeRamu()
{
    return NaucenyRam().value_or(OdhadRamu());
}

void TKForm::SetOkrajeRamu(const std::optional<QMargins>& okraje)
{
    // An empty value forgets the learned frame, and OkrajeRamu returns to the style's estimate.
    NaucenyRam() = okraje;
}

QMargins TKForm::OkrajeOkna() const
{
    const QRect ram = frameGeometry();
    const QRect klient = geometry();
    // Equal rectangles on a window that should have a frame mean it has none yet, so the expected
    // margins stand in for the measured ones.
    if (ram == klient && isWindow() && !windowFlags().testFlag(Qt::FramelessWindowHint))
        return OkrajeRamu();
    return {klient.left() - ram.left(), klient.top() - ram.top(), ram.right() - klient.right(),
            ram.bottom() - klient.bottom()};
}

// A window not framed yet is placed by its frame's corner, which is where
// the window stands now.
QRect TKForm::RamOkna() const
{
    if (frameGeometry() != geometry() || !isWindow() || windowFlags().testFlag(Qt::FramelessWindowHint))
        return frameGeometry();
    // A client size of 300 by 200 with margins of 4, 28, 4 and 4 gives a frame of 308 by 232.
    return {pos(), size().grownBy(OkrajeRamu())};
}

void TKForm::PresunRam(const QPoint& roh)
{
    // Only a window the window manager framed when it was shown: one never
    // framed (no frame, an offscreen screen) stands by its corner as it is.
    const bool bezRamu = FRamOveren && isWindow() && !isVisible() && testAttribute(Qt::WA_WState_Created)
                         && frameGeometry() == geometry();
    const QMargins okraje = bezRamu ? OkrajeRamu() : QMargins();
    // With margins of 4 at the left and 28 at the top, the corner 100, 100 becomes 104, 128, which
    // leaves room for the frame around the client area.
    move(roh + QPoint(okraje.left(), okraje.top()));
}

void TKForm::SetBounds(int left, int top, int width, int height)
{
    QRect okno(left, top, width, height);
    // A hidden window outside a placement takes the bounds as given, and so does any window while
    // the program ends.
    if ((isVisible() || FUmistuje) && !TKStavOken::Current().Konci())
        okno = UmistiDoOblasti(okno, OblastPro(okno));
    const QMargins okraje = OkrajeOkna();
    // The bounds describe the frame and resize takes the client area: 308 by 232 less margins of
    // 4, 28, 4 and 4 is 300 by 200. The move below takes the frame's corner, so it needs no
    // correction.
    resize(okno.size().shrunkBy(okraje));
    move(okno.topLeft());
}

void TKForm::setVisible(bool visible)
{
    // Applies only until the native window exists, so later showings leave the least size alone.
    if (visible && isWindow() && !testAttribute(Qt::WA_WState_Created) && !TKStavOken::Current().Konci())
        VejdiSeNaPlochu();
    QDialog::setVisible(visible);
}

// A least size drawn for a larger screen (a scaled one is smaller) gives
// way before the window is made: it stays on the screen, its contents
// squeezed.
void TKForm::VejdiSeNaPlochu()
{
    // An activated layout passes its own least size to the window; without this the comparison
    // below could use an outdated one.
    if (layout())
        layout()->activate();
    const QRect ram = RamOkna();
    const QSize plocha = OblastPro(ram).size().shrunkBy(OkrajeOkna());
    // Only the side that is too large shrinks: 1200 by 500 on an area of 1000 by 700 becomes 1000
    // by 500.
    if (minimumWidth() > plocha.width() || minimumHeight() > plocha.height())
        setMinimumSize(minimumSize().boundedTo(plocha));
}

// The window manager frames a window after it is mapped and tells no
// event of it; by the window's first painting the frame is there.
bool TKForm::event(QEvent* event)
{
    // Queued, because the check may resize the window, which must not happen in the middle of its
    // painting.
    if (event->type() == QEvent::Paint && !FRamOveren && isWindow())
        QMetaObject::invokeMethod(this, &TKForm::ZkontrolujRam, Qt::QueuedConnection);
    return QDialog::event(event);
}

void TKForm::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    ZkontrolujRam();
}

void TKForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ZkontrolujRam();
}

void TKForm::ZkontrolujRam()
{
    // Called on moves, resizes, showing, activation and painting, but passes only once: the first
    // time the frame differs from the client area.
    if (FRamOveren || !isWindow() || !isVisible() || frameGeometry() == geometry())
        return;
    // Set before SetBounds, whose move and resize events lead back here.
    FRamOveren = true;
    // The frame is known to be there at this point, so OkrajeOkna returns measured margins, which
    // now replace the estimate for all forms.
    SetOkrajeRamu(OkrajeOkna());
    if (isMaximized() || isFullScreen() || TKStavOken::Current().Konci())
        return;
    const QRect ram = frameGeometry();
    // The real frame may be larger than the one the window was placed with, so a window that now
    // sticks out is fitted again.
    if (UmistiDoOblasti(ram, OblastPro(ram)) != ram)
        SetBounds(ram.x(), ram.y(), ram.width(), ram.height());
}

QWidget* TKForm::DejReferencniOkno() const
{
    // The remembered window counts only while it is still among the top-level ones; then come the
    // owner's window and the active one. The form never becomes its own reference.
    if (FReferencniOkno && FReferencniOkno != this && QApplication::topLevelWidgets().contains(FReferencniOkno))
        return FReferencniOkno;
    if (parentWidget())
        return parentWidget()->window();
    QWidget* aktivni = QApplication::activeWindow();
    return aktivni != this ? aktivni : nullptr;
}

void TKForm::VycentrujOkno()
{
    const QWidget* reference = DejReferencniOkno();
    if (!reference)
        return;
    TUmistovani umistovani(*this);
    const auto* form = qobject_cast<const TKForm*>(reference);
    // Another form is measured with its expected frame even before it has one; other windows are
    // taken as Qt reports them.
    const QRect ref = form ? form->RamOkna() : reference->frameGeometry();
    const QRect ram = RamOkna();
    // A reference at 100 with a width of 800 and a window 300 wide give 100 + 250 = 350 for the
    // left edge. SetBounds then brings the result back onto the screen.
    SetBounds(ref.x() + (ref.width() - ram.width()) / 2, ref.y() + (ref.height() - ram.height()) / 2, ram.width(),
              ram.height());
}

// ---- showing and activating

void TKForm::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window, which must not be centred again.
    if (!event->spontaneous())
        DoShow();
    QDialog::showEvent(event);
    ZkontrolujRam();
}

void TKForm::DoShow()
{
    // A hidden window can be shown many times, but its commands are added once.
    if (!FPrikazyOknaDoplneny)
        PridejPrikazyOkna();
    if (FVycentrovat && !TKStavOken::Current().Konci())
        VycentrujOkno();
    // Shown, a window stays on the screen whatever size it was given (a
    // scaled screen is smaller than the one a form was drawn for).
    if (!TKStavOken::Current().Konci()) {
        const QRect ram = RamOkna();
        SetBounds(ram.x(), ram.y(), ram.width(), ram.height());
    }
    if (TKSQLConnection* session = DejKSQLConnection())
        session->ZkontrolujTransakci(QStringLiteral("Okno s titulkem:") + windowTitle() + CrLf
                                     + QStringLiteral("Název třídy okna:") + QString::fromLatin1(metaObject()->className()));
}

// The system-menu commands of the original, as the window's own menu (the
// context menu of its background) with shortcuts.
void TKForm::PridejPrikazyOkna()
{
    FPrikazyOknaDoplneny = true;
    auto* velikost = new QAction(QStringLiteral("Zobrazit velikost a umístění okna"), this);
    velikost->setObjectName(QStringLiteral("AkceVelikostOkna"));
    velikost->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
    connect(velikost, &QAction::triggered, this, [this] { ZobrazVelikost(); });
    addAction(velikost);
    if (DejKodTridy().isEmpty()) {
        auto* smazat = new QAction(QStringLiteral("Po zavření smazat uložená data o pozicích ..."), this);
        smazat->setObjectName(QStringLiteral("AkceSmazatPozice"));
        smazat->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11));
        // Only changes the mode: DoClose then writes no size, and the row is deleted when the form
        // is destroyed.
        connect(smazat, &QAction::triggered, this, [this] { FRezimUkladani = k_ruSmazat; });
        addAction(smazat);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TKForm::ZobrazVelikost()
{
    const QRect ram = frameGeometry();
    TAppContext::Current().UserInteraction().ShowMessage(
        QStringLiteral("Height=%1,   Width=%2").arg(ram.height()).arg(ram.width()) + CrLf
        + QStringLiteral("ClientHeight=%1,   ClientWidth=%2").arg(height()).arg(width()) + CrLf + CrLf
        + QStringLiteral("Left=%1,   Top=%2").arg(ram.x()).arg(ram.y()));
}

void TKForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        ZkontrolujRam();
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activate();
}

void TKForm::Activate()
{
    TKStavOken& stav = TKStavOken::Current();
    if (stav.Konci())
        return;
    // Recorded before the handler and the status action run, so that both find this form as the
    // active one.
    stav.SetPosledniAktivni(this);
    stav.ObnovAktivituKdyzNeniNecinny();
    if (OnActivate)
        OnActivate(this);
    TKStatusAction::Globalni().Execute();
}

// ---- keys

bool TKForm::IsShortCut(QKeyEvent* event)
{
    TKStavOken& stav = TKStavOken::Current();
    // While ZpracujZpravy is processing events, keys are swallowed with a sound, so that no
    // command starts inside another.
    if (stav.Zaneprazdnen() > 0) {
        PrehrajZvukUdalosti(ZvukVykricnik);
        return true;
    }
    stav.ZaznamenejAktivitu();
    // A key from the user ends a running closing of all windows, so closing the last one asks
    // again.
    stav.SetZaviraniProbiha(false);
    // Key and modifiers in one number, the form in which the main window's actions are compared
    // below.
    const int zkratka = event->keyCombination().toCombined();
    stav.SetPosledniZkratka(zkratka);
    if (JePravaKlavesaWindows(event)) {
        DejHlavniOkno().ShowLumraWin();
        return true;
    }
    // Comes before the handler and before the focused control, so Escape closes such a form even
    // from inside an edit.
    if (event->key() == Qt::Key_Escape && FZavirejEsc) {
        SetModalResult(mrCancel);
        return true;
    }
    if (OnShortCut) {
        bool zpracovano = false;
        OnShortCut(this, event, zpracovano);
        if (zpracovano)
            return true;
    }
    // AltGr types characters.
    if (event->modifiers().testFlag(Qt::GroupSwitchModifier))
        return false;
    // An action takes the key only when its Execute answers true; otherwise the next one with the
    // same shortcut is tried, and at last the key goes on to the control.
    for (TAction* akce : DejHlavniOkno().DejActNastr())
        if (akce && akce->ShortCut() == zkratka && akce->Enabled() && akce->Execute())
            return true;
    return false;
}

// Escape that no control took clicks the form's cancel button; without
// one it cancels a dialog (a modal form), through its closing, which may
// ask first. Other windows close on Escape when they say so (ZavirejEsc
// in IsShortCut, before any control, or ZaviraEscape here), else the key
// goes on, as does Enter without a default button. Ctrl+W and Ctrl+F4
// close the window as the close button does.
void TKForm::keyPressEvent(QKeyEvent* event)
{
    // This branch returns in every case, so QDialog's own handling, which rejects the dialog on
    // Escape, is not reached.
    if (event->key() == Qt::Key_Escape) {
        if (event->modifiers() != Qt::NoModifier)
            event->ignore();
        else if (FCancelButton && FCancelButton->isVisible() && FCancelButton->isEnabled())
            FCancelButton->click();
        else if (isModal())
            done(mrCancel);
        else if (isWindow() && ZaviraEscape())
            close();
        else
            event->ignore();
        return;
    }
    if (ZaviraZkratkou(event)) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TKForm::ZaviraEscape() const
{
    return false;
}

bool TKForm::ZaviraZkratkou(const QKeyEvent* event) const
{
    const QKeyCombination klavesa = event->keyCombination();
    if (klavesa != QKeyCombination(Qt::ControlModifier, Qt::Key_W)
        && klavesa != QKeyCombination(Qt::ControlModifier, Qt::Key_F4))
        return false;
    // Modal windows, embedded forms and the main window do not close by these keys.
    if (!isWindow() || isModal() || dynamic_cast<const IMainWindow*>(this))
        return false;
    const QKeySequence zkratka(klavesa);
    const auto nese = [&](const QAction* akce) { return akce->shortcuts().contains(zkratka); };
    const QList<QAction*> akce = findChildren<QAction*>() + actions();
    // An action of the window that carries the same shortcut has precedence, even when it is
    // disabled.
    return std::none_of(akce.begin(), akce.end(), nese);
}

// ---- closing

bool TKForm::CloseQuery()
{
    if (TKStavOken::Current().Zaneprazdnen() > 0) {
        PrehrajZvukUdalosti(ZvukVykricnik);
        return false;
    }
    // Owned forms are asked first and each asks its own in turn, so a single refusal anywhere
    // below keeps this window open.
    for (TKForm* vlastneny : findChildren<TKForm*>(Qt::FindDirectChildrenOnly))
        if (!vlastneny->CloseQuery())
            return false;
    if (!PosledniOknoSmiZavrit())
        return false;
    bool smi = true;
    if (OnCloseQuery)
        OnCloseQuery(this, smi);
    return smi;
}

// Closing the last independent window ends the program: the user is asked
// unless the main window is closing everything or the program was left
// alone past the idle limit.
bool TKForm::PosledniOknoSmiZavrit()
{
    const TKStavOken& stav = TKStavOken::Current();
    auto* user = dynamic_cast<TKUserLumra*>(DejUzivatele());
    // The form is still registered here, so a count of 1 means that it is the last one; in the
    // destructor the same state counts 0.
    if (!user || stav.ZaviraniProbiha() || !FSamostatneOkno || PocetSamostatnychOken() != 1 || stav.Konci()
        || stav.JeNecinny())
        return true;
    if (!user->Volby().DotazNaZavreni)
        return true;
    return user->MsgConfirm(QStringLiteral("Zavíráte poslední okno - program Lumravia ukončí činnost.") + CrLf
                                + QStringLiteral("Opravdu zavřít ?"),
                            QString(), 0, 0, kve_0, QString())
        == mrYes;
}

void TKForm::DoClose(TCloseAction& action)
{
    // Writes to the settings in memory only, while the window still has its size; the row follows
    // in the destructor.
    if (FRezimUkladani == k_ruUlozit)
        UlozFormProperty();
    // The handler may change the action, which then governs both the owned forms below and what
    // done does with this one.
    if (OnClose)
        OnClose(this, action);
    const QList<TKForm*> vlastnene = findChildren<TKForm*>(Qt::FindDirectChildrenOnly);
    // Goes backwards, so the owned form made last is handled first.
    for (auto it = vlastnene.rbegin(); it != vlastnene.rend(); ++it) {
        switch (action) {
        case TCloseAction::caHide: (*it)->hide(); break;
        case TCloseAction::caFree: (*it)->close(); break;
        case TCloseAction::caMinimize: (*it)->showMinimized(); break;
        case TCloseAction::caNone: break;
        }
    }
}

void TKForm::done(int result)
{
    if (FZavira)
        return;
    // A refusal leaves the window visible with its result unchanged, which is how the scripted
    // TKModalRunner notices it.
    if (!CloseQuery())
        return;
    // An independent window frees itself after closing; any other is only hidden, so its result
    // and fields can still be read.
    TCloseAction akce = FSamostatneOkno ? TCloseAction::caFree : TCloseAction::caHide;
    DoClose(akce);
    if (akce == TCloseAction::caNone)
        return;
    // QDialog::done hides the window and may lead back here through a close event; the flag ends
    // that second pass.
    FZavira = true;
    if (akce == TCloseAction::caMinimize) {
        // QDialog::done would hide the window, so only the result is stored.
        setResult(result);
        showMinimized();
    } else {
        QDialog::done(result);
    }
    FZavira = false;
    // Deferred, since this often runs inside an event handler of the window itself.
    if (akce == TCloseAction::caFree)
        deleteLater();
}

void TKForm::reject()
{
    // QDialog sends the close button here too, so each of these ways passes the same questions as
    // done.
    done(mrCancel);
}

// ---- routines of the unit

void ZpracujZpravy()
{
    TKStavOken& stav = TKStavOken::Current();
    stav.ZvysZaneprazdnen();
    // The destructor lowers the counter even when an exception leaves the processing; a counter
    // left raised would block keys and closing for good.
    struct TKonec {
        TKStavOken& Stav;
        ~TKonec() { Stav.SnizZaneprazdnen(); }
    } konec{stav};
    QCoreApplication::processEvents();
}

int ZobrazFormular(TKForm* form, bool modalne)
{
    // While a modal window is active, one shown beside it would get no input, so it is run modally
    // too. Only this path waits and returns a modal result; the other returns 0 at once.
    if (modalne || QApplication::activeModalWidget())
        return TKModalRunner::Current().Spust(*form);
    if (form->isMinimized())
        form->showNormal();
    form->show();
    return 0;
}

int PocetSamostatnychOken()
{
    int pocet = 0;
    // Forms stay listed until they are destroyed, so a hidden independent window still counts.
    for (const TKForm* form : TKStavOken::Current().Formulare())
        if (form->JeSamostatneOkno())
            ++pocet;
    return pocet;
}
