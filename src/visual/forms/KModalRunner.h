#pragma once

#include "platform/UserInteraction.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

class QDialog;

// A preset answer of a modal window: the widgets the user would have
// touched (the first list or the radio button of that index, the first
// line edit, the first check box), then the window finished with Vysledek.
// With CekatNaZavreni the window is left to close by itself (a timed
// message), within MaxCekaniMs.
struct TKModalniOdpoved {
    int Vysledek = mrCancel;
    std::optional<int> Index;
    std::optional<QString> Text;
    std::optional<Qt::CheckState> Zaskrtnuti;
    bool CekatNaZavreni = false;
    int MaxCekaniMs = 30000;
};

// Runs every modal window of the process: never a bare exec(). A windowed
// program runs the window for the user; tests and the gallery preset the
// answers, which are applied to the shown window without waiting for
// anybody; an unattended program shows nothing and cancels. Kept in the
// application context; nothing it runs ever blocks outside the interactive
// mode. Main thread only.
class TKModalRunner {
public:
    enum class TRezim { Interaktivni, Skriptovany, Bezobsluzny };

    // Interactive when a window system is there to show windows, else
    // unattended (offscreen and minimal platforms, console programs).
    TKModalRunner();
    explicit TKModalRunner(TRezim rezim) : FRezim(rezim) {}

    // The current application context's runner, made on first use.
    static TKModalRunner& Current();

    TRezim Rezim() const { return FRezim; }
    void SetRezim(TRezim rezim) { FRezim = rezim; }
    // Scripted answers, taken in order.
    void PridejOdpoved(const TKModalniOdpoved& odpoved);
    void Odpovez(int vysledek) { PridejOdpoved({vysledek}); }
    int ZbyvaOdpovedi() const { return static_cast<int>(FOdpovedi.size()); }
    // The captions of the windows run, in order.
    const QStringList& Spustena() const { return FSpustena; }

    // Runs the window modally and answers its modal result. A scripted
    // runner without an answer left, or whose answer the window refuses to
    // close on, hides the window and raises EUserInteraction.
    int Spust(QDialog& okno);

    // Called with every window shown by a scripted runner before its answer
    // is applied (tests measure it, the gallery takes its picture).
    std::function<void(QDialog&)> OnZobrazeno;

private:
    int SpustSkriptovane(QDialog& okno);
    static void Vypln(QDialog& okno, const TKModalniOdpoved& odpoved);
    static void Cekej(QDialog& okno, int maxMs);

    TRezim FRezim;
    std::deque<TKModalniOdpoved> FOdpovedi;
    QStringList FSpustena;
};
