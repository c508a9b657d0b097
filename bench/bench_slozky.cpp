// Expanding a folder of 5,000 sub-folders in the folder tree beside the
// child-folder statement alone, in turn iteration by iteration (which goes
// first alternating), so that the machine's load falls on both alike: the
// tree must stay within 1.5 times the statement (one statement for the
// level, no statement per folder). Starts a private server and imports the
// built master branch.
#include "BenchSession.h"
#include "nonvisual/queries/KSlozkyStromu.h"
#include "visual/trees/TKTreeFolders.h"

#include <QApplication>

namespace {

using namespace bench;

const char* const application = "bench_slozky";
constexpr int Folders = 5000;
std::string root;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    root = Value(admin, "SELECT CREATE_OBJCT('OBSLDS', 'Kořen')::text");
    const std::string sql =
        "WITH nove AS (INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, OTEC_OBJCT, PORADI_OBJCT, PRAVA_OTH_OBJCT) "
        "SELECT 900000000 + g, 'OBSLDS', 'Složka ' || lpad(g::text, 5, '0'), " + root + ", g, 'R' "
        "FROM generate_series(1, " + std::to_string(Folders) + ") g RETURNING ID_OBJCT) "
        "INSERT INTO TSLOZK (ID_SLOZK) SELECT ID_OBJCT FROM nove";
    Exec(admin, sql.c_str());
    Exec(admin, "VACUUM ANALYZE TOBJCT");
    PQfinish(admin);
}

TKPodslozky Koren()
{
    TKPodslozky co;
    co.IdUzlu = QString::fromStdString(root);
    co.KodTridy = QStringLiteral("OBSLDS");
    return co;
}

// A tree of its own over the session, with the root as a folder node.
class TStrom : public TKTreeFolders {
public:
    explicit TStrom(TKSQLConnection* session) { SetSession(session); }
};

void ExpandFolder(benchmark::State& state)
{
    TSezeni sezeni(application);
    int nodes = 0;
    size_t rows = 0;
    Alternate(
        state,
        [&] {
            TStrom strom(sezeni.Session.get());
            auto* uzel = new TKTreeFolderNode;
            strom.addTopLevelItem(uzel);
            uzel->SetDruh(3);
            uzel->SetIdObjektu(QString::fromStdString(root));
            uzel->SetKodTridy(QStringLiteral("OBSLDS"));
            uzel->setExpanded(true);
            nodes = uzel->Count();
        },
        [&] { rows = NactiSlozky(*sezeni.Session, DotazPodslozek(Koren())).size(); });
    state.counters["nodes"] = nodes;
    state.counters["rows"] = double(rows);
}
BENCHMARK(ExpandFolder)->Apply(StepIterations);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
