// A manufactured product's bill of material as the tree of its "Výroba"
// tab: the tree over TPRKUS and TOBJCT set as the bill's frame sets it,
// opened on the product and expanded to its last node, over a bill of
// 2,030 components in four levels (5 assemblies of 5 of 5, each of the
// last with 15 parts), beside the same four levels read by one recursive
// SELECT through a plain libpq cursor. Each iteration runs both sides in
// turn (which goes first alternates); the counters give each side's mean
// and their ratio. Goal: 1.5x. Starts a private server in a temporary
// folder and imports the built master branch into it; runs offscreen.
#include "BenchSession.h"
#include "app/stock/model/KKusovnik.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "visual/trees/TKDBTreeView.h"

#include <QApplication>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_kusovnik";
std::string productId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    productId = Value(admin, "SELECT CREATE_OBJCT('OBPDSKHMVY', 'Měřený výrobek')");
    // Level by level: each node of a level gets its components, numbered
    // in their order.
    Exec(admin, ("CREATE TEMP TABLE uzly AS SELECT 0 AS uroven, NULL::bigint AS otec, " + productId +
                 "::bigint AS id, 0 AS poradi")
                    .c_str());
    const int pocty[] = {5, 5, 5, 15};
    for (int uroven = 1; uroven <= 4; ++uroven)
        Exec(admin, ("INSERT INTO uzly SELECT " + std::to_string(uroven) + ", u.id, CREATE_OBJCT('OBPDSKHM', 'Díl " +
                     std::to_string(uroven) + "-' || u.id || '-' || g), g FROM uzly u CROSS JOIN generate_series(1, " +
                     std::to_string(pocty[uroven - 1]) + ") g WHERE u.uroven = " + std::to_string(uroven - 1))
                        .c_str());
    Exec(admin, "INSERT INTO TPRKUS (ID_PRODU_PRKUS, ID_POLOZ_PRODU_PRKUS, MNOZ_PRKUS, PORADI_PRKUS) "
                "SELECT otec, id, 1, poradi FROM uzly WHERE uroven > 0");
    for (const char* tabulka : {"TOBJCT", "TPRODU", "TPRKUS"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

// The four levels under the product with each component's name, type and
// order, in one recursive statement.
std::string RekurzivniDotaz()
{
    return "WITH RECURSIVE t(id, otec, uroven, poradi) AS (SELECT ID_POLOZ_PRODU_PRKUS, ID_PRODU_PRKUS, 1, "
           "PORADI_PRKUS FROM TPRKUS WHERE ID_PRODU_PRKUS = " + productId +
           " UNION ALL SELECT k.ID_POLOZ_PRODU_PRKUS, k.ID_PRODU_PRKUS, t.uroven + 1, k.PORADI_PRKUS FROM TPRKUS k "
           "JOIN t ON k.ID_PRODU_PRKUS = t.id WHERE t.uroven < 4) SELECT t.id, o.NAZEV_OBJCT, o.TYP_OBJCT, t.otec, "
           "t.poradi FROM t JOIN TOBJCT o ON o.ID_OBJCT = t.id ORDER BY t.uroven, t.otec, t.poradi";
}

int Rozbal(QTreeWidgetItem* polozka)
{
    polozka->setExpanded(true);
    int uzlu = 1;
    for (int i = 0; i < polozka->childCount(); ++i)
        uzlu += Rozbal(polozka->child(i));
    return uzlu;
}

void TreeExpanded(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    // As the bill's frame sets its tree.
    TKDBTreeView strom;
    strom.SetReadOnly(true);
    strom.SetTypStromu(TKTreeNumStr::Ciselny);
    strom.SetDataBase(sezeni.Session.get());
    strom.SetTableName(QStringLiteral("TPRKUS"));
    strom.SetTableName2(QStringLiteral("TOBJCT"));
    strom.SetNastaveni(KKusovnik::NastaveniStromu());
    strom.SetSqlStruktury(KKusovnik::SqlStromu);
    strom.SetKorenID(QString::fromStdString(productId));
    strom.resize(600, 800);
    strom.show();
    const std::string select = RekurzivniDotaz();
    PGconn* conn = BranchConnect(application);
    int uzlu = 0;
    int radku = 0;
    Alternate(
        state,
        [&] {
            strom.SetActive(false);
            strom.SetActive(true);
            uzlu = 0;
            for (int i = 0; i < strom.topLevelItemCount(); ++i)
                uzlu += Rozbal(strom.topLevelItem(i));
            QCoreApplication::processEvents();
        },
        [&] {
            Exec(conn, ("BEGIN; DECLARE c NO SCROLL CURSOR FOR " + select).c_str());
            PGresult* vysledek = PQexec(conn, "FETCH ALL FROM c");
            radku = PQntuples(vysledek);
            PQclear(vysledek);
            Exec(conn, "CLOSE c; COMMIT");
        });
    state.counters["nodes"] = uzlu;
    state.counters["rows"] = radku;
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(TreeExpanded)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
