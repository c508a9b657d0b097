// The product viewer shown from the request (the opener, the viewer of the
// product's kind with its boxes and sheets, its class query, caption and
// open log, the window shown), beside opening the same product by its
// class query alone. Goal: 1.3x. LUMRA_BENCH_STATEMENTS writes the
// server's statement statistics of the runs (both sides). One start of the main client by its
// switches serves every iteration; each viewer is freed after it was
// shown. Starts a private server in a temporary folder and imports the
// built master branch into it; runs offscreen.
#include "BenchKlient.h"
#include "BenchStatistika.h"
#include "app/stock/RegistrujSklad.h"

#include <QApplication>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_produkt";
std::string productId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    productId = Value(admin, "SELECT CREATE_OBJCT('OBPDSKHM', 'Prohlížený toner')");
    Exec(admin, ("UPDATE TPRODU SET KOD_PRODU = 'PRH-01', MER_JED_PRODU = 'ks' WHERE ID_PRODU = " + productId).c_str());
    PQfinish(admin);
}

void ViewerShown(benchmark::State& state)
{
    PGconn* conn = BranchConnect(application);
    PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
    ProhlizecVedleDotazuTridy(state, application, RegistrujSklad, QStringLiteral("OBPDSKHM"),
                              QString::fromStdString(productId));
    ZapisStatistiku(conn);
    PQfinish(conn);
}
BENCHMARK(ViewerShown)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
