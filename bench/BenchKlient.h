#pragma once

// What the benchmarks of the main client's windows share: the client's
// session as the program starts it over the bench branch, as the superuser.
#include "BenchSession.h"
#include "BenchStartOkna.h"
#include "app/shell/RegistrujShell.h"
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/StartAplikace.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "kernel/TLocalServer.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "platform/AppContext.h"
#include "platform/LoggingUserInteraction.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KModalRunner.h"

#include <QCoreApplication>
#include <QSize>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace bench {

// Runs the body in a context of its own: the shell and the viewers
// registered (and what registruj adds), the main window made and the start
// run with the switches (and the further ones) as the login, the superuser
// unless told; everything goes after it.
inline void SKlientem(const char* aplikace, const QStringList& dalsiPrepinace, const std::function<void()>& registruj,
                      const std::function<void(TDbZakl& dbZakl, TGlobAkce& globAkce)>& telo,
                      const char* login = TLocalServer::SuperUser)
{
    TScopedAppContext kontext;
    TAppContext& c = kontext.Context();
    c.SetUserInteraction(std::make_unique<TLoggingUserInteraction>([](QtMsgType, const QString&) {}));
    c.Set(std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Bezobsluzny));
    RegistrujShell();
    RegistrujProhlizece();
    if (registruj)
        registruj();
    const QStringList prepinace = QStringList{QStringLiteral("/DB=bench"), QStringLiteral("/APPL=") + QLatin1String(aplikace),
                                              QStringLiteral("/USR=") + QLatin1String(login),
                                              QStringLiteral("/PWD=") + password} +
                                  dalsiPrepinace;
    TDbZakl& dbZakl = c.Set(std::make_unique<TDbZakl>(TPrepinace::Rozeber(prepinace)));
    TGlobAkce& globAkce = c.Set(std::make_unique<TGlobAkce>(dbZakl));
    {
        TMainForm okno(dbZakl, std::make_unique<TChyboveZpravy>());
        okno.Loaded();
        c.SetMainWindow(&okno);
        TBezOken okna;
        if (!TStartAplikace(dbZakl, okna, okno, globAkce, prepinace).Proved())
            std::fprintf(stderr, "start failed\n");
        telo(dbZakl, globAkce);
        c.SetMainWindow(nullptr);
    }
    c.Remove<TGlobAkce>();
    c.Remove<TDbZakl>();
}

// The viewer closed as the user closes it: kept hidden for the next opening
// of its class, unless LUMRA_BENCH_NOVE_OKNO is set, when every opening
// makes its window as the first of a session does. What the opening and
// the closing left to the loop is delivered, as the application's loop
// does between two openings (left queued, the events would pile up and
// every later delivery would search them all), and what they left to free
// is freed.
inline void ZavriProhlizec(TGlobAkce& globAkce, QWidget* okno)
{
    static const bool nove = !qEnvironmentVariableIsEmpty("LUMRA_BENCH_NOVE_OKNO");
    if (okno)
        okno->close();
    if (nove)
        globAkce.PonechanaOkna().Zahod();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The phases of the openings of ProhlizecZobrazenAZavren, each opening's
// own: the request until the viewer is shown (the global actions' open:
// the opener, the viewer's load, its show), the events until it is painted,
// and the close. Their medians go to the benchmark's counters.
class TFazeOtevreni {
public:
    void Zapis(double otevreni, double udalosti, double zavreni)
    {
        FOtevreni.push_back(otevreni);
        FUdalosti.push_back(udalosti);
        FZavreni.push_back(zavreni);
    }

    void DoCitacu(benchmark::State& state) const
    {
        state.counters["open_median_us"] = Median(FOtevreni) * 1e6;
        state.counters["events_median_us"] = Median(FUdalosti) * 1e6;
        state.counters["close_median_us"] = Median(FZavreni) * 1e6;
    }

private:
    std::vector<double> FOtevreni;
    std::vector<double> FUdalosti;
    std::vector<double> FZavreni;
};

// The viewer of the object shown from the request (the opener, the viewer,
// its class query, caption and open log, the window shown and painted by
// the events) and closed (ZavriProhlizec); the viewer's window size goes
// to velikost, the opening's phases to faze, when given.
inline void ProhlizecZobrazenAZavren(TGlobAkce& globAkce, const QString& id, QSize* velikost = nullptr,
                                     TFazeOtevreni* faze = nullptr)
{
    using Hodiny = std::chrono::steady_clock;
    const Hodiny::time_point zacatek = Hodiny::now();
    globAkce.OtevriProhlizecId(id, nullptr, false);
    const Hodiny::time_point otevren = Hodiny::now();
    QCoreApplication::processEvents();
    const Hodiny::time_point zobrazen = Hodiny::now();
    const QList<TTBXItemProhlizec*> prohlizece = globAkce.PolozkyObjektu();
    if (prohlizece.size() != 1) {
        std::fprintf(stderr, "no viewer\n");
        return;
    }
    if (velikost)
        *velikost = prohlizece.first()->Okno()->size();
    ZavriProhlizec(globAkce, prohlizece.first()->Okno());
    if (faze) {
        const auto sekundy = [](Hodiny::duration d) { return std::chrono::duration<double>(d).count(); };
        faze->Zapis(sekundy(otevren - zacatek), sekundy(zobrazen - otevren), sekundy(Hodiny::now() - zobrazen));
    }
}

// The viewer of an object of the class shown from the request and closed
// (ProhlizecZobrazenAZavren), beside opening the same object by its class
// query alone.
inline void ProhlizecVedleDotazuTridy(benchmark::State& state, const char* aplikace, const std::function<void()>& registruj,
                                      const QString& kodTridy, const QString& id)
{
    SKlientem(aplikace, {}, registruj, [&](TDbZakl& dbZakl, TGlobAkce& globAkce) {
        TKWQueryTrida query;
        query.SetConnection(&dbZakl.WDbLumravia());
        query.SetKodTridy(kodTridy);
        Alternate(
            state, [&] { ProhlizecZobrazenAZavren(globAkce, id); },
            [&] {
                query.SetIdObjektu(id);
                query.Open();
                query.Close();
            });
    });
}

} // namespace bench
