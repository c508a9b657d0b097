// Saving a new object in a viewer opened from a folder: the viewer's save
// (name placeholders, the link decision, the row, the link made in the
// same save, the work after it: the list, the open log) beside the post of
// the same new row by a class query alone. The goal is within 1.5 times
// the post. Only the saves are timed; the viewer and the query's new row
// are prepared outside. One start of the main client by its switches
// serves every iteration. Starts a private server in a temporary folder
// and imports the built master branch into it; runs offscreen.
#include "BenchKlient.h"
#include "BenchSession.h"
#include "BenchStartOkna.h"
#include "app/shell/RegistrujShell.h"
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/StartAplikace.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/AppContext.h"
#include "platform/LoggingUserInteraction.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace bench;
using Clock = std::chrono::steady_clock;

const char* const application = "bench_ulozeni";
std::string folderId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    folderId = Value(admin, "SELECT CREATE_OBJCT('OBSLDS', 'Složka nových firem')");
    PQfinish(admin);
}

// The new row gets a name and a number (the class numbers by hand).
void Vypln(TKWQueryTrida& query, int poradi)
{
    query.FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Nová firma %1").arg(poradi));
    query.FieldByName(QStringLiteral("CISLO_OBJCT"))->SetAsString(QStringLiteral("B-%1").arg(poradi));
}

// A viewer of a new organisation with the folder as its master, its row
// being inserted; null when it did not start.
TFmView* NovyProhlizec(const TKDatObjekt& slozka)
{
    TKZadostOprohlizec zadost;
    TKDatObjekt novy;
    novy.SetKodTridy(QStringLiteral("OBSUOR"));
    zadost.SetObjekt(&novy);
    zadost.SetRezim(kzp_Novy);
    zadost.SetMasterObjekt(&slozka);
    auto* prohlizec = dynamic_cast<TFmView*>(CreateProhlizec(nullptr, zadost));
    for (int i = 0; prohlizec && i < 100 && prohlizec->QueObjekt()->State() != TDataSetState::dsInsert; ++i)
        QCoreApplication::processEvents();
    return prohlizec && prohlizec->QueObjekt()->State() == TDataSetState::dsInsert ? prohlizec : nullptr;
}

double Median(std::vector<double> casy)
{
    if (casy.empty())
        return 0;
    std::nth_element(casy.begin(), casy.begin() + std::ptrdiff_t(casy.size() / 2), casy.end());
    return casy[casy.size() / 2];
}

void NewObjectSaved(benchmark::State& state)
{
    SKlientem(application, {}, {}, [&](TDbZakl& dbZakl, TGlobAkce&) {
        TKDatObjekt slozka;
        slozka.Stabilizuj(QString::fromStdString(folderId));
        TKWQueryTrida query;
        query.SetConnection(&dbZakl.WDbLumravia());
        query.SetKodTridy(QStringLiteral("OBSUOR"));
        std::vector<double> prohlizec, samotny;
        int poradi = 0;
        for (auto _ : state) {
            TFmView* v = NovyProhlizec(slozka);
            if (!v) {
                state.SkipWithError("the viewer of a new object did not start");
                break;
            }
            Vypln(*v->QueObjekt(), ++poradi);
            auto start = Clock::now();
            v->UlozObjekt();
            const double casProhlizece = std::chrono::duration<double>(Clock::now() - start).count();
            delete v;
            query.Open();
            query.Insert();
            Vypln(query, ++poradi);
            start = Clock::now();
            query.Post();
            const double casQuery = std::chrono::duration<double>(Clock::now() - start).count();
            query.Close();
            prohlizec.push_back(casProhlizece);
            samotny.push_back(casQuery);
            state.SetIterationTime(casProhlizece + casQuery);
        }
        const double p = Median(prohlizec);
        const double q = Median(samotny);
        state.counters["viewer_save_us"] = p * 1e6;
        state.counters["query_post_us"] = q * 1e6;
        if (q > 0)
            state.counters["ratio"] = p / q;
    });
}
BENCHMARK(NewObjectSaved)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
