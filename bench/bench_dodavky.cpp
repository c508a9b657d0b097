// A product's expected deliveries: the receipts list of the tab "Dodávky"
// (the statement of KRekapitulaceProduktu::SqlVyskytu with its parameters
// through the session's dataset, its first 64 rows) over 50,000 open rows
// of the product in 500 supplier orders, beside the same SELECT through a
// plain libpq cursor. Each iteration runs both sides in turn (which goes
// first alternates); the counters give each side's mean and their ratio.
// Goal: 1.5x. Starts a private server in a temporary folder and imports the
// built master branch into it; the rows are written with the triggers off.
#include "BenchSession.h"
#include "app/stock/model/KRekapitulaceProduktu.h"
#include "kernel/sql/TSqlTranslator.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_dodavky";
constexpr int Objednavek = 500;
constexpr int RadkuObjednavky = 100;
std::string productId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    productId = Value(admin, "SELECT CREATE_OBJCT('OBPDSK', 'Dodávaný produkt')");
    Exec(admin, ("CREATE TEMP TABLE objednavky AS SELECT g, CREATE_OBJCT('OBDMSMBD', 'Objednávka ' || g) AS id "
                 "FROM generate_series(1, " + std::to_string(Objednavek) + ") g")
                    .c_str());
    Exec(admin, "SET session_replication_role = replica");
    Exec(admin, ("INSERT INTO TDOKOV (ID_DOKOV, ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV, "
                 "STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, TS_DODAT_OD_DOKOV, TS_DODAT_DO_DOKOV) "
                 "SELECT 600000000 + o.g * 1000 + r, o.id, " + productId + ", 'Řádek ' || r, 1 + r % 9, "
                 "(ARRAY['N', 'O', 'P'])[1 + r % 3], 'NZ', timestamp '2026-01-01' + (o.g + r) * interval '1 hour', "
                 "timestamp '2026-01-02' + (o.g + r) * interval '1 hour' FROM objednavky o "
                 "CROSS JOIN generate_series(1, " + std::to_string(RadkuObjednavky) + ") r")
                    .c_str());
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TSMLOU", "TDOKOV", "TDOKOB", "TSKPOH"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

const QString Konec = QStringLiteral("2032-12-31 00:00:00");

void Nastav(TKWQuery& prijmy)
{
    prijmy.ParamByName(QStringLiteral("IdProdu"))->SetAsLargeInt(std::stoll(productId));
    prijmy.ParamByName(QStringLiteral("StDokovOd"))->SetAsString(QStringLiteral("N"));
    prijmy.ParamByName(QStringLiteral("StDokovDo"))->SetAsString(QStringLiteral("P"));
    prijmy.ParamByName(QStringLiteral("TsEnd"))->SetAsDateTime(QDateTime::fromString(Konec, Qt::ISODate));
}

// The receipts statement with the values in place of its parameters, as
// the dialect translates it.
QByteArray PrelozenePrijmy()
{
    QString dialekt = KRekapitulaceProduktu::SqlVyskytu(true);
    dialekt.replace(QStringLiteral(":IdProdu"), QString::fromStdString(productId))
        .replace(QStringLiteral(":StDokovOd"), QStringLiteral("\"N\""))
        .replace(QStringLiteral(":StDokovDo"), QStringLiteral("\"P\""))
        .replace(QStringLiteral(":TsEnd"), QStringLiteral("CAST(\"") + Konec + QStringLiteral("\" AS timestamp)"));
    TSqlTranslator translator;
    const QByteArray select = translator.Translate(dialekt)->statements.front().sql.toUtf8();
    std::fprintf(stderr, "libpq twin: %s\n", select.constData());
    return select;
}

void PredpokladanePrijmy(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKWQuery prijmy;
    prijmy.SetConnection(sezeni.Session.get());
    prijmy.SetReadOnly(true);
    prijmy.SetCommandText(KRekapitulaceProduktu::SqlVyskytu(true));
    const QByteArray select = PrelozenePrijmy();
    PGconn* conn = BranchConnect(application);
    int radku = 0;
    Alternate(
        state,
        [&] {
            prijmy.Close();
            Nastav(prijmy);
            prijmy.Open();
            // The first screen: the 64 rows the grid's first page reads.
            radku = 0;
            for (; !prijmy.Eof(); prijmy.Next())
                if (++radku == 64)
                    break;
            benchmark::DoNotOptimize(prijmy.FieldByName(QStringLiteral("PRIJMY_BUDOU_DOKOV"))->AsFloat());
        },
        [&] { OpenFirstThroughLibpq(conn, select.constData()); });
    state.counters["rows"] = radku;
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(PredpokladanePrijmy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
