// A product's occurrence in the documents by their kind: the kinds list of
// the occurrence tab (the grouped statement of KVyskytProduktu::SqlDruhu
// through the session's dataset, read to its end) over 100,000 rows of the
// product in 1,000 documents of four kinds, beside the same grouped SELECT
// through a plain libpq cursor. Each iteration runs both sides in turn
// (which goes first alternates); the counters give each side's mean and
// their ratio. Goal: 1.5x. Starts a private server in a temporary folder and
// imports the built master branch into it; the rows are written with the
// triggers off.
#include "BenchSession.h"
#include "app/stock/model/KVyskytProduktu.h"
#include "kernel/sql/TSqlTranslator.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_vyskyt";
constexpr int Dokladu = 1000;
constexpr int RadkuDokladu = 100;
std::string productId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    productId = Value(admin, "SELECT CREATE_OBJCT('OBPDSK', 'Sledovaný produkt')");
    Exec(admin, ("CREATE TEMP TABLE doklady AS SELECT g, CREATE_OBJCT((ARRAY['OBDODDPR', 'OBDODDNA', 'OBDODLVY', "
                 "'OBDODLPR'])[1 + g % 4], 'Doklad ' || g) AS id FROM generate_series(1, " +
                 std::to_string(Dokladu) + ") g")
                    .c_str());
    Exec(admin, "SET session_replication_role = replica");
    Exec(admin, ("INSERT INTO TDOKOV (ID_DOKOV, ID_DOKLA_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV) "
                 "SELECT 600000000 + d.g * 1000 + r, d.id, " + productId + ", 'Řádek ' || r FROM doklady d "
                 "CROSS JOIN generate_series(1, " + std::to_string(RadkuDokladu) + ") r")
                    .c_str());
    Exec(admin, "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB) "
                "SELECT ID_DOKLA_DOKOV, ID_DOKOV, 2, 100 + ID_DOKOV % 97 FROM TDOKOV WHERE ID_DOKOV > 600000000");
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TDOKLA", "TDOKOV", "TDOKOB"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

// The kinds statement with the product in place of its parameter, as the
// dialect translates it.
QByteArray PrelozeneDruhy()
{
    QString dialekt = KVyskytProduktu::SqlDruhu(KVyskytProduktu::SloupecProduktu, QString());
    dialekt.replace(QStringLiteral(":IdVyskytu"), QString::fromStdString(productId));
    TSqlTranslator translator;
    const QByteArray select = translator.Translate(dialekt)->statements.front().sql.toUtf8();
    std::fprintf(stderr, "libpq twin: %s\n", select.constData());
    return select;
}

void DruhyDokladu(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKWQuery druhy;
    druhy.SetConnection(sezeni.Session.get());
    druhy.SetReadOnly(true);
    druhy.SetCommandText(KVyskytProduktu::SqlDruhu(KVyskytProduktu::SloupecProduktu, QString()));
    const QByteArray select = PrelozeneDruhy();
    PGconn* conn = BranchConnect(application);
    int radku = 0;
    Alternate(
        state,
        [&] {
            druhy.Close();
            druhy.ParamByName(QStringLiteral("IdVyskytu"))->SetAsLargeInt(std::stoll(productId));
            druhy.Open();
            radku = 0;
            for (; !druhy.Eof(); druhy.Next())
                ++radku;
            benchmark::DoNotOptimize(druhy.FieldByName(QStringLiteral("MNOZ_DOKOB"))->AsFloat());
        },
        [&] { OpenFirstThroughLibpq(conn, select.constData()); });
    state.counters["rows"] = radku;
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(DruhyDokladu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
