// Where a viewer sits on the screen and what it remembers per user and
// viewer class: its size and position fitted into the nearest monitor's
// work area (or the whole desktop), the cascade against the last viewer of
// its class, the related-objects tab, the status bar and the toolbar lock;
// and docking into a module window's page control.
#include "app/viewers/base/FmeView.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/FmeViewProces.h"
#include "app/viewers/base/KKartaSouvisi.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace {

// Means that no position is stored. Zero or small negative values cannot serve, since they are
// real coordinates when a monitor lies left of or above the primary one.
constexpr int ChybiPozice = -9999;
constexpr int KrokKaskady = 10;

const QString KlicVyska = QStringLiteral("FormClientHeight");
const QString KlicNalehavostiSouvisi = QStringLiteral("NalehavostSouvisi");
// Holds the width. Loading and saving share this key, so a change to its text would lose the
// widths users already have stored.
const QString KlicSirka = QStringLiteral("FormClientHeightWidth");
const QString KlicVlevo = QStringLiteral("ViewLeftPos");
const QString KlicNahore = QStringLiteral("ViewTopPos");

// The last viewer activated or placed: its class and where it sits.
struct TPosledniProhlizec {
    QString Trida;
    int Nahore = ChybiPozice;
    int Vlevo = ChybiPozice;
};

// Kept in the application context and created on first use, so viewers of all classes share one
// record.
TPosledniProhlizec& PosledniProhlizec()
{
    TAppContext& context = TAppContext::Current();
    if (auto* posledni = context.Find<TPosledniProhlizec>())
        return *posledni;
    return context.Set(std::make_unique<TPosledniProhlizec>());
}

// Gives the default also when the user has no preferences loaded.
QString PrefText(const QString& nazev, const QString& def)
{
    const TKMemIniData* pref = TDbZakl::Current().UserLumra().Preference();
    return pref ? pref->ReadString(QStringLiteral("PROB"), nazev, def) : def;
}

// "A" always, "V" as the user chose for the viewer class, else never.
bool Zobrazit(const QString& preference, bool ulozeno)
{
    if (preference == QLatin1String("A"))
        return true;
    return preference == QLatin1String("V") && ulozeno;
}

} // namespace

// Shrinks the window to the allowed area first and then moves it inside, so that the far edge can
// be pulled back without pushing the near one out. QRect's bottom and right lie one short of top
// plus height and left plus width, hence the + 1.
QRect TUmisteniProhlizece::Spocitej() const
{
    const int vyska = std::min(Velikost.height(), Oblast.height());
    const int sirka = std::min(Velikost.width(), Oblast.width());
    const int posun = SekundyDne % 20;
    int nahore = Nahore;
    if (nahore == ChybiPozice)
        nahore = (PracovniPlocha.bottom() + 1 - PracovniPlocha.top() - vyska) / 3 + posun;
    nahore = std::max(nahore, Oblast.top());
    if (nahore + vyska > Oblast.top() + Oblast.height())
        nahore = Oblast.top() + Oblast.height() - vyska;
    int vlevo = Vlevo;
    if (vlevo == ChybiPozice)
        vlevo = (PracovniPlocha.right() + 1 - PracovniPlocha.left() - sirka) / 3 + posun;
    vlevo = std::max(vlevo, Oblast.left());
    if (vlevo + sirka > Oblast.left() + Oblast.width())
        vlevo = Oblast.left() + Oblast.width() - sirka;
    return {vlevo, nahore, sirka, vyska};
}

// Returned by reference, so assigning to it replaces the clock for all viewers and makes the shift
// predictable.
std::function<int()>& TFmView::SekundyDne()
{
    static std::function<int()> hodiny = [] {
        return static_cast<int>(std::lround(QTime::currentTime().msecsSinceStartOfDay() / 1000.0));
    };
    return hodiny;
}

// Restores geometry first, then the choices that depend on preferences. Without settings the
// window's present size and the defaults are used.
void TFmView::NactiFormProperty()
{
    TKIniFile* ini = GetFormProperty();
    const QString sekce = QString::fromLatin1(metaObject()->className());
    try {
        const QRect ram = RamOkna();
        TUmisteniProhlizece umisteni;
        const int klientVyska = ini ? ini->ReadInteger(sekce, KlicVyska, height()) : height();
        const int klientSirka = ini ? ini->ReadInteger(sekce, KlicSirka, width()) : width();
        // Settings hold the client size, while fitting to the screen needs the framed one: a
        // client of 800 x 600 in a frame 16 wider and 39 higher is placed as 816 x 639. The resize
        // below subtracts the same difference.
        umisteni.Velikost = QSize(klientSirka + ram.width() - width(), klientVyska + ram.height() - height());
        umisteni.Nahore = ini ? ini->ReadInteger(sekce, KlicNahore, ChybiPozice) : ChybiPozice;
        umisteni.Vlevo = ini ? ini->ReadInteger(sekce, KlicVlevo, ChybiPozice) : ChybiPozice;
        const QList<QScreen*> obrazovky = QGuiApplication::screens();
        QScreen* monitor = QGuiApplication::primaryScreen();
        // The monitor is chosen by the centre of the stored rectangle. When that centre lies on no
        // screen, for instance after a monitor was unplugged, the primary one stays.
        if (umisteni.Nahore != ChybiPozice && umisteni.Vlevo != ChybiPozice)
            if (QScreen* nejblizsi =
                    QGuiApplication::screenAt(QRect(QPoint(umisteni.Vlevo, umisteni.Nahore), umisteni.Velikost).center()))
                monitor = nejblizsi;
        if (monitor) {
            umisteni.PracovniPlocha = monitor->availableGeometry();
            // With the preference switched off the window may lie anywhere on the whole desktop;
            // the default position is still counted from the monitor's work area.
            umisteni.Oblast = !obrazovky.isEmpty() && !PrefBool(QStringLiteral("ALIGN_VIEW_ON_NEARMON"), true)
                                  ? monitor->virtualGeometry()
                                  : umisteni.PracovniPlocha;
        } else {
            // With no screen at all the window itself serves as the area, which puts it at 0, 0 in
            // its own size.
            umisteni.PracovniPlocha = umisteni.Oblast = QRect(QPoint(0, 0), umisteni.Velikost);
        }
        umisteni.SekundyDne = SekundyDne()();
        QRect cil = umisteni.Spocitej();
        TPosledniProhlizec& posledni = PosledniProhlizec();
        // Reset on each load, because saving subtracts it.
        FPosunOkna = 0;
        // A second viewer of the class would cover the first exactly. If the last one sits at 200,
        // 150, this one opens at 210, 160 and FPosunOkna remembers the 10.
        if (posledni.Trida == sekce && posledni.Nahore == cil.top() && posledni.Vlevo == cil.left()) {
            FPosunOkna = KrokKaskady;
            cil.translate(KrokKaskady, KrokKaskady);
        }
        resize(cil.width() - (ram.width() - width()), cil.height() - (ram.height() - height()));
        PresunRam(cil.topLeft());
        // Records the position after the shift, which is where the window really sits.
        posledni = {sekce, cil.top(), cil.left()};

        const QString souvisi = PrefText(QStringLiteral("ZOBRAZIT_KARTU_SOUVISI"), QStringLiteral("A"));
        FAkce.ZobrazitSouvisi->setChecked(
            Zobrazit(souvisi, ini ? ini->ReadBool(sekce, QStringLiteral("ShowSouvisi"), true) : true));
        // The user can switch the tab only under "V"; under the other values the preference
        // decides and the action is disabled.
        FAkce.ZobrazitSouvisi->setEnabled(souvisi == QLatin1String("V"));
        const QString radek = PrefText(QStringLiteral("ZOBRAZIT_STATUSBAR"), QStringLiteral("A"));
        FAkce.ZobrazitStatusBar->setChecked(
            Zobrazit(radek, ini ? ini->ReadBool(sekce, QStringLiteral("ShowStatBar"), true) : true));
        FAkce.ZobrazitStatusBar->setEnabled(radek == QLatin1String("V"));
        FStavRadkuVisible = FAkce.ZobrazitStatusBar->isChecked();
        FStatusBar->setVisible(FStavRadkuVisible);
        FAkce.Zamknout->setChecked(ini && ini->ReadBool(sekce, QStringLiteral("Zamknout"), false));
        for (TKXToolBar* lista : FDockProhlizec->DockList())
            NactiToolBar(lista, ini);
        if (FPanelProcesu)
            FPanelProcesu->NactiVyskuTextu(ini);
    } catch (const std::exception&) {
        // A damaged setting leaves the window as designed.
    }
    // Outside the try block, so that these settings apply even if reading the layout failed.
    FDsObjekt->SetAutoEdit(PrefBool(QStringLiteral("VIEWER_AUTOEDIT"), true));
    // Unattended runs get no confirmation question, as nobody is there to answer it.
    const bool potvrdit = PrefBool(QStringLiteral("CANCEL_POTVRDIT"), false)
                          && TKModalRunner::Current().Rezim() != TKModalRunner::TRezim::Bezobsluzny;
    FAkce.ActCancelObjekt->setProperty("DotazText",
                                       potvrdit ? QStringLiteral("Opravdu chcete odvolat změny?") : QString());
}

void TFmView::UlozFormProperty()
{
    TKIniFile* ini = GetFormProperty();
    if (!ini)
        return;
    const QString sekce = QString::fromLatin1(metaObject()->className());
    // A maximized or full-screen window is not saved, so the last normal size and position stay in
    // the settings.
    if (!isMaximized() && !isFullScreen()) {
        ini->WriteInteger(sekce, KlicVyska, height());
        ini->WriteInteger(sekce, KlicSirka, width());
        // Taking the cascade shift off stores 200 for a window opened at 210; otherwise the stored
        // position would creep by 10 with each reopening.
        ini->WriteInteger(sekce, KlicVlevo, frameGeometry().left() - FPosunOkna);
        ini->WriteInteger(sekce, KlicNahore, frameGeometry().top() - FPosunOkna);
    }
    // Written only when the choice is the user's; a state forced by the preference must not
    // overwrite what the user chose earlier.
    if (PrefText(QStringLiteral("ZOBRAZIT_STATUSBAR"), QStringLiteral("A")) == QLatin1String("V"))
        ini->WriteBool(sekce, QStringLiteral("ShowStatBar"), FAkce.ZobrazitStatusBar->isChecked());
    if (PrefText(QStringLiteral("ZOBRAZIT_KARTU_SOUVISI"), QStringLiteral("A")) == QLatin1String("V"))
        ini->WriteBool(sekce, QStringLiteral("ShowSouvisi"), FAkce.ZobrazitSouvisi->isChecked());
    ini->WriteBool(sekce, QStringLiteral("Zamknout"), FAkce.Zamknout->isChecked());
    for (const TKXToolBar* lista : FDockProhlizec->DockList())
        UlozToolBar(lista, ini);
    // The urgency can be asked only of an existing related-objects frame; without one the stored
    // value is left alone.
    if (const IFrameSouvisi* karta = FrameSouvisi())
        ini->WriteString(sekce, KlicNalehavostiSouvisi, karta->DejNalehavost());
}

// Reads what UlozFormProperty stored for this viewer class, falling back to the class's own
// default.
QString TFmView::UlozenaNalehavostSouvisi()
{
    const QString vychozi = VychoziNalehavostSouvisi();
    const TKIniFile* ini = GetFormProperty();
    return ini ? ini->ReadString(QString::fromLatin1(metaObject()->className()), KlicNalehavostiSouvisi, vychozi)
               : vychozi;
}

void TFmView::ZaznamenejPosledni(bool aktivni)
{
    TPosledniProhlizec& posledni = PosledniProhlizec();
    // An activation can arrive after the close has hidden the window; a
    // hidden viewer is not where the next one should cascade from.
    if (aktivni && isVisible())
        posledni = {QString::fromLatin1(metaObject()->className()), frameGeometry().top(), frameGeometry().left()};
    else if (posledni.Trida == QLatin1String(metaObject()->className()))
        posledni.Trida.clear();
}

// ---- Docking -------------------------------------------------------------------------

void TFmView::Zadokuj()
{
    // Without a host, or when already docked, nothing changes.
    if (!FDockHost || JeZadokovan())
        return;
    hide();
    // Drops the top-level window flags, so that the viewer can live as an ordinary child in the
    // host.
    setWindowFlags(Qt::Widget);
    // A tab host gets a page titled from the window title at this moment, a host with a layout
    // gets the viewer added there, and otherwise it becomes a plain child.
    if (auto* zalozky = qobject_cast<QTabWidget*>(FDockHost.data()))
        zalozky->addTab(this, QStringLiteral("&Prohlížeč - ") + windowTitle());
    else if (QLayout* rozvrh = FDockHost->layout())
        rozvrh->addWidget(this);
    else
        setParent(FDockHost);
    // The viewer's own menu bar is hidden inside the host, and the enabling of actions is then
    // worked out anew for the docked state.
    FMainMenu->setVisible(false);
    ResetEnabVisib();
}
