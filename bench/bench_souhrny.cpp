// The summary frames on the road of a list: moving to the next row of a
// list of 1,000 organisations shows its summary (the contact frame: its
// class query, the names it asks and the electronic addresses), beside the
// same statements sent as plain SQL over libpq. A folder view's cache of 20
// frames then shows the 1,000 rows in turn, a class of frames per row
// cycling through 25 classes, and reports the memory before and after: it
// must stay flat. Starts a private server and imports the built master
// branch.
#include "BenchSession.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

namespace {

using namespace bench;

const char* const application = "bench_souhrny";
constexpr int Objects = 1000;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    FillOrganisations(admin, Objects, "'Organizace ' || lpad(g::text, 4, '0')");
    Exec(admin, "VACUUM ANALYZE TOBJCT");
    PQfinish(admin);
}

QString IdRadku(int i)
{
    return QString::number(100000001 + i % Objects);
}

// The contact frame's statements as plain SQL: the object row joined with
// its class tables, the owner's name and the electronic addresses of the
// subject.
const char* const PlainStatements[] = {
    "SELECT * FROM TOBJCT o JOIN TSUBJC s ON s.ID_SUBJC = o.ID_OBJCT JOIN TORGAN g ON g.ID_ORGAN = o.ID_OBJCT "
    "WHERE o.ID_OBJCT = $1",
    "SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = (SELECT ID_OWNUSR_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1)",
    "SELECT * FROM TELADR WHERE ID_SUBJC_ELADR = $1 ORDER BY TYP_ELADR, PORADI_ELADR"};

// The next row's object made current and shown in the cache's frame,
// beside the frame's statements sent as plain SQL for the same row.
void NextRowSummary(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    RegistrujProhlizece();
    QWidget rodic;
    TFrameRPcache cache(true, 20);
    cache.SetRodic(&rodic);
    PGconn* conn = BranchConnect(application);
    int frameRow = 0;
    int plainRow = 0;
    const auto frame = [&] {
        TKDatObjekt objekt;
        objekt.Stabilizuj(IdRadku(frameRow++), QStringLiteral("OBSUOR"), false);
        cache.ZobrazObjekt(&objekt);
    };
    const auto plain = [&] {
        const std::string id = IdRadku(plainRow++).toStdString();
        const char* param = id.c_str();
        for (const char* sql : PlainStatements) {
            PGresult* result = PQexecParams(conn, sql, 1, nullptr, &param, nullptr, nullptr, 0);
            if (PQresultStatus(result) != PGRES_TUPLES_OK)
                state.SkipWithError(PQerrorMessage(conn));
            PQclear(result);
        }
    };
    Alternate(state, frame, plain);
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(NextRowSummary)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// 1,000 rows through a cache of 20 frames, the frame classes cycling so that
// the cache evicts all the time; the resident memory after each pass.
void FolderViewCache(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    RegistrujProhlizece();
    const std::vector<const TFrameRPClass*>& tridy = RegistrFrameRP();
    QWidget rodic;
    TFrameRPcache cache(true, 20);
    cache.SetRodic(&rodic);
    long pred = 0;
    for (auto _ : state) {
        for (int i = 0; i < Objects; ++i) {
            TKDatObjekt objekt;
            objekt.Stabilizuj(IdRadku(i), QStringLiteral("OBSUOR"), false);
            cache.DejFrame(tridy[size_t(i) % tridy.size()]->DejKodTridy());
            cache.ZobrazObjekt(&objekt);
        }
        if (pred == 0)
            pred = PeakKiB();
    }
    state.counters["frames"] = cache.Pocet();
    state.counters["peak_growth_KiB"] = double(PeakKiB() - pred);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(FolderViewCache)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, true);
}
