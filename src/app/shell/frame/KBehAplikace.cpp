/*
 * Watches a running client and decides when it has to warn, close windows or end. Three sources
 * drive it: events from the server's controller, the moments when the event loop is about to
 * block, and a minute timer that covers a quiet loop. Controller events refresh the time of the
 * last sign of life, which the idle handler compares with the limit set by Spust. Decisions leave
 * the class through optional hooks, each tested before it is called.
 */
#include "app/shell/frame/KBehAplikace.h"

#include "dbkit/TSQLQuovaEvent.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKForm.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>

namespace {

const QString JmenoKontroleru = QStringLiteral("@EVENT_CONTROLLER");
const QString SekceBehu = QStringLiteral("LUMRAVIA");
// A quiet event loop still lets the watchdog look at the clock.
constexpr int BdeniMs = 60000;

} // namespace

TKBehAplikace::TKBehAplikace(QObject* parent)
    : QObject(parent), FOdklad(new QTimer(this)), FBdeni(new QTimer(this))
{
    Hodiny = [] { return QDateTime::currentDateTime(); };
    FOdklad->setSingleShot(true);
    connect(FOdklad, &QTimer::timeout, this, &TKBehAplikace::ProvedKonec);
    FBdeni->setInterval(BdeniMs);
    connect(FBdeni, &QTimer::timeout, this, &TKBehAplikace::HlidejNecinnost);
}

TKBehAplikace::~TKBehAplikace()
{
    disconnect(FNecinnost);
}

QDateTime TKBehAplikace::Ted() const
{
    return Hodiny();
}

// Only the first character decides, so "10" gives 3600 and "24" gives 7200.
int TKBehAplikace::LimitNecinnostiZHodnoty(const QString& hodnota)
{
    if (hodnota.startsWith(u'1'))
        return 3600;
    if (hodnota.startsWith(u'3'))
        return 10800;
    return 7200;
}

QString TKBehAplikace::TextPredUkoncenim(const QString& parametr)
{
    if (!parametr.startsWith(QLatin1String("BEFORE_ABORT")))
        return {};
    // The prefix has 12 characters and one separator follows, so the seconds start at index 13:
    // "BEFORE_ABORT 30" yields "30". If nothing is left, or something other than digits, the text
    // without a time is used.
    const QString sekundy = parametr.mid(13, 20).trimmed();
    bool cislo = !sekundy.isEmpty();
    for (QChar znak : sekundy)
        cislo = cislo && znak.isDigit();
    return cislo ? QStringLiteral("Lumravia bude ukončena za ") + sekundy + QStringLiteral(" sec.")
                 : QStringLiteral("Lumravia bude vzápětí ukončena.");
}

// May be called again with a new connection: the controller is created once and rebound, and the
// idle handler and the timer are hooked up only the first time.
void TKBehAplikace::Spust(TSQLQuovaConnection& spojeni, TKGlobInfo& globInfo, bool hlidatVlakna)
{
    // A missing, zero or negative setting gives 60.
    const int cekani = globInfo.DejPromennouInt(SekceBehu, QStringLiteral("EVENTD_WAITONTEST"));
    FLimitCekani = cekani > 0 ? cekani : 60;
    FLimitNecinnosti = LimitNecinnostiZHodnoty(globInfo.DejPromennouStr(SekceBehu, QStringLiteral("MAX_RUN_LUMRA_HOD")));
    TKStavOken::Current().SetLimitNecinnosti(FLimitNecinnosti);
    FHlidatVlakna = hlidatVlakna;
    FCisloKlienta = spojeni.ClientNumber();
    // Starts the watchdog's count at this moment, so that it does not fire before the controller
    // had a chance to report.
    FPosledniUdalost = Ted();
    if (!FKontroler) {
        FKontroler = std::make_unique<TKSQLQuovaEventAction>();
        FKontroler->OnExecute = [this](TObject*) { UdalostKontroleru(FKontroler->Event()->ReceivedParam()); };
    }
    FKontroler->SetConnection(&spojeni);
    FKontroler->Event()->SetEventName(JmenoKontroleru);
    FKontroler->SetActive(true);
    if (!FSpusteno) {
        FSpusteno = true;
        if (QAbstractEventDispatcher* smycka = QAbstractEventDispatcher::instance())
            FNecinnost = connect(smycka, &QAbstractEventDispatcher::aboutToBlock, this, &TKBehAplikace::HlidejNecinnost);
        FBdeni->start();
    }
}

// The controller is deactivated while it still has its connection, and only then is the connection
// cleared.
void TKBehAplikace::ZastavKontroler()
{
    if (!FKontroler)
        return;
    if (FKontroler->Active())
        FKontroler->SetActive(false);
    FKontroler->SetConnection(nullptr);
}

bool TKBehAplikace::KontrolerAktivni() const
{
    return FKontroler && FKontroler->Active();
}

bool TKBehAplikace::OdkladBezi() const
{
    return FOdklad->isActive();
}

void TKBehAplikace::UdalostKontroleru(const QString& parametr)
{
    // Any event counts as a heartbeat, whatever its parameter.
    FPosledniUdalost = Ted();
    TKStavOken& stav = TKStavOken::Current();
    // With a limit of 7200, 7201 seconds without activity start the closing. The event's parameter
    // is then not looked at, not even an order to end.
    if (stav.PosledniAktivita().secsTo(Ted()) > FLimitNecinnosti) {
        if (!stav.ZaviraniProbiha() && OnZavriDalsiOkno)
            OnZavriDalsiOkno();
        return;
    }
    const QString varovani = TextPredUkoncenim(parametr);
    if (!varovani.isEmpty()) {
        if (OnZprava)
            OnZprava(varovani, ZavreniZpravyMs);
        return;
    }
    // A repeated order is ignored while the delay runs or the windows are already closing, so the
    // timer is not restarted.
    if (parametr == QLatin1String("ABORT") && !stav.ZaviraniProbiha() && !OdkladBezi())
        PrijmiPrikazKonce();
}

// The order to end: the clients of one server end one after another, each
// after its client number in seconds, without blocking the event loop.
void TKBehAplikace::PrijmiPrikazKonce()
{
    if (OnZvukKonce)
        OnZvukKonce();
    // Pushed here and taken back in ProvedKonec; the two calls must stay paired.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Client number 5 with the default 1000 ms waits 5 seconds; a negative number counts as 0.
    FOdklad->start(qMax(0, FCisloKlienta) * FOdkladNaKlientaMs);
}

void TKBehAplikace::ProvedKonec()
{
    QApplication::restoreOverrideCursor();
    if (OnZvukKonce)
        OnZvukKonce();
    if (OnVynucenyKonec)
        OnVynucenyKonec();
    if (OnZavriDalsiOkno)
        OnZavriDalsiOkno();
}

void TKBehAplikace::HlidejNecinnost()
{
    // FStraz stops re-entry: a hook or a shown window can run an event loop of its own, which
    // would come back here through aboutToBlock.
    if (FStraz || !FSpusteno || !FOknoZobrazeno)
        return;
    FStraz = true;
    TKStavOken& stav = TKStavOken::Current();
    // Posted for the next pass of the loop, because closing a window directly inside the idle
    // signal would run within this handler. The hook is tested again when the timer fires.
    if (stav.ZaviraniProbiha())
        QTimer::singleShot(0, this, [this] {
            if (OnZavriDalsiOkno)
                OnZavriDalsiOkno();
        });
    int pocet = 0;
    int viditelnych = 0;
    for (const TKForm* form : stav.Formulare())
        if (form->JeSamostatneOkno()) {
            ++pocet;
            viditelnych += form->isVisible() ? 1 : 0;
        }
    if (pocet == 0 && stav.StavBehu() == TKStavOken::sbBezi) {
        // Asked once: a refused end is not asked again at every idle
        // moment, only after another application window came and went.
        if (!FKonecVyzadan && OnKonec)
            QTimer::singleShot(0, this, [this] {
                if (OnKonec)
                    OnKonec();
            });
        FKonecVyzadan = true;
        FStraz = false;
        return;
    }
    // The mark survives only while no window exists, so the first counted window allows the end to
    // be asked for again.
    FKonecVyzadan = FKonecVyzadan && pocet == 0;
    // Windows exist but none is visible, so the user could not reach them; they are announced and
    // shown.
    if (pocet > 0 && viditelnych == 0) {
        if (OnZprava)
            OnZprava(QStringLiteral("! POZOR !\r\nTéměř dochází k ukončení Lumravie,\r\n"
                                    "ale jsou zde \"skrytá\" okna (prohlížeče),\r\nnyní se vám zobrazí."),
                     0);
        for (TKForm* form : stav.Formulare())
            if (form->JeSamostatneOkno())
                form->show();
    }
    VyvolejKontroluVlaken();
    FStraz = false;
}

void TKBehAplikace::VyvolejKontroluVlaken()
{
    if (!FPosledniUdalost.isValid() || !FHlidatVlakna)
        return;
    // With the default limit the heartbeat counts as lost after more than 60 * 30 = 1800 seconds.
    // The product is computed in 64 bits so that a large setting cannot overflow.
    if (FPosledniUdalost.secsTo(Ted()) <= qint64(FLimitCekani) * SekundNaJednotkuCekani)
        return;
    // Moves the last event 8640 seconds into the future before the hook runs. With the default
    // limit the next alarm thus comes after more than 8640 + 1800 = 10440 seconds, unless a real
    // event resets the time first.
    FPosledniUdalost = Ted().addSecs(OdkladHlidaceSekund);
    if (OnVlaknaStoji)
        OnVlaknaStoji();
}
