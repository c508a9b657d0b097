#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QTimer;
class TKGlobInfo;
class TKSQLQuovaEventAction;
class TSQLQuovaConnection;

// The run watch of the main client: the server's event controller
// ("@EVENT_CONTROLLER": a warning before the server ends the clients, the
// order to end, and its heartbeat), the inactivity limit, the watchdog of
// the server-event threads, and the idle handler that closes the windows
// one by one while the program closes itself and ends the program when no
// application window is left. Everything runs on the main thread; the
// times compare on the injected clock. What it does to the windows goes
// through its hooks, which the global actions bind to the main window.
class TKBehAplikace : public QObject {
    Q_OBJECT
public:
    explicit TKBehAplikace(QObject* parent = nullptr);
    ~TKBehAplikace() override;

    // The clock of every comparison (tests set their own).
    std::function<QDateTime()> Hodiny;
    // The next step of the self-closing (the main window's CMCloseLumra).
    std::function<void()> OnZavriDalsiOkno;
    // The server ordered the end: the run is ending before the windows
    // close (a viewer in edit then drops its edit instead of stopping it).
    std::function<void()> OnVynucenyKonec;
    // No application window left while running: the main window closes.
    std::function<void()> OnKonec;
    // The watchdog: no controller event for too long (CMVlaknaAbort).
    std::function<void()> OnVlaknaStoji;
    // An information box that closes itself after the given milliseconds.
    std::function<void(const QString& text, int zavritPoMs)> OnZprava;
    // Sounds the logoff sound at the order to end.
    std::function<void()> OnZvukKonce;

    // "MAX_RUN_LUMRA_HOD": its first character "1" one hour, "3" three,
    // anything else (an empty value too) two; in seconds.
    static int LimitNecinnostiZHodnoty(const QString& hodnota);
    // The warning of a parameter beginning "BEFORE_ABORT" (characters 14
    // to 33 the seconds left); empty for any other parameter.
    static QString TextPredUkoncenim(const QString& parametr);
    // The controller's heartbeat counts as stopped after the wait limit
    // times this many seconds.
    static constexpr int SekundNaJednotkuCekani = 30;
    // After firing, the watchdog looks again 0.1 day later.
    static constexpr int OdkladHlidaceSekund = 8640;
    static constexpr int ZavreniZpravyMs = 15000;

    // After login: the limits ("EVENTD_WAITONTEST", "MAX_RUN_LUMRA_HOD" of
    // section "LUMRAVIA"), the controller's last event set to now, the
    // controller activated on the connection, the client number kept for
    // the staggered end, and the idle handler bound to the event loop.
    void Spust(TSQLQuovaConnection& spojeni, TKGlobInfo& globInfo, bool hlidatVlakna);
    // Whether the run watches the server's heartbeat for stopped threads.
    bool HlidaVlakna() const { return FHlidatVlakna; }
    void SetHlidatVlakna(bool value) { FHlidatVlakna = value; }
    // The controller deactivated and its connection cleared.
    void ZastavKontroler();
    bool KontrolerAktivni() const;
    // Whether a module or viewer window was shown in this run; before, the
    // idle handler does nothing.
    void SetOknoZobrazeno(bool value) { FOknoZobrazeno = value; }
    void SetCisloKlienta(int value) { FCisloKlienta = value; }
    // The pause before the order to end is carried out, per client number
    // (a second: the clients of a server end one after another).
    void SetOdkladNaKlientaMs(int value) { FOdkladNaKlientaMs = value; }

    int LimitCekani() const { return FLimitCekani; }
    int LimitNecinnosti() const { return FLimitNecinnosti; }
    QDateTime PosledniUdalostKontroleru() const { return FPosledniUdalost; }
    // The staggered end is waiting for its timer.
    bool OdkladBezi() const;

    // One "@EVENT_CONTROLLER" event with its parameter.
    void UdalostKontroleru(const QString& parametr);
    // The idle handler, run whenever the event loop has nothing to do.
    void HlidejNecinnost();

private:
    QDateTime Ted() const;
    void PrijmiPrikazKonce();
    void ProvedKonec();
    void VyvolejKontroluVlaken();

    std::unique_ptr<TKSQLQuovaEventAction> FKontroler;
    QTimer* FOdklad;
    QTimer* FBdeni;
    QDateTime FPosledniUdalost;
    int FLimitCekani = 60;
    int FLimitNecinnosti = 3600;
    int FCisloKlienta = 0;
    int FOdkladNaKlientaMs = 1000;
    bool FHlidatVlakna = true;
    bool FSpusteno = false;
    bool FOknoZobrazeno = false;
    bool FStraz = false;
    bool FKonecVyzadan = false;
    QMetaObject::Connection FNecinnost;
};
