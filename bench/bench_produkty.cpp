// The products agenda's folder list: a folder of 10,000, 100,000 or
// 1,000,000 stock products (a branch of its own for each size; each product
// with a sale price and a stock card in one of two warehouses, the rows a
// list's stock and price columns read), for the administrator and an
// ordinary user. The list's columns are the product class's own list, as
// the folder view asks for it.
// FolderShown: the default folder view shows the folder with the product
// class until its first screen (1000 x 700) is painted, after a folder of
// one product, beside a plain QTableView over a two-round-trip libpq cursor
// of the view's own list statement, of the same login, painted into the
// same image (as bench_folderview). FirstPage: the list's query alone over
// the big folder, opened and its first 64 rows read, beside the same
// statement's first window through the libpq cursor (LUMRA_BENCH_STATEMENTS
// writes the server's statement statistics of its runs, both sides). Goal: within 1.3x, in
// the ratio of the medians. LUMRA_BENCH_ITERATIONS sets the iterations.
// Starts a private server in a temporary folder and imports the built
// master branch into it, once per size; the rows are written with the
// triggers off; runs offscreen.
#include "BenchKlient.h"
#include "BenchScreens.h"
#include "BenchSeznam.h"
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/lists/FmeFolderViewDflt.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QApplication>
#include <map>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_produkty";
const char* const ordinaryUser = "bench_uzivatel";
constexpr int TypVazbyObsahu = 101;
const QString KodProduktu = QStringLiteral("OBPD");
std::map<int, TMastery> slozky;

// count stock products (IDs from 100000001) with a code, a sale price and
// a stock card in Brno (odd ones) or Praha (even ones), linked into the big
// folder but the first, which goes into the small one.
TMastery ImportProducts(const char* aplikace, int count)
{
    ImportBranch(aplikace);
    PGconn* admin = BranchConnect(aplikace);
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    const TMastery mastery = CreateFolders(admin, "Velká složka produktů", "Malá složka produktů");
    const std::string n = std::to_string(count);
    Exec(admin, "SET session_replication_role = replica");
    Exec(admin, "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) VALUES "
                "(90000001, 'OBSLDKSK', 'Sklad Brno', Dej_Id_Uziv(), 'R'), "
                "(90000002, 'OBSLDKSK', 'Sklad Praha', Dej_Id_Uziv(), 'R')");
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) "
                 "SELECT 100000000 + g, 'OBPDSK', 'Produkt ' || lpad(g::text, 7, '0'), Dej_Id_Uziv(), 'R' "
                 "FROM generate_series(1, " + n + ") g").c_str());
    Exec(admin, "INSERT INTO TPRODU (ID_PRODU, KOD_PRODU, CENA_PRODEJ_PRODU) SELECT ID_OBJCT, 'P' || ID_OBJCT, "
                "100 + ID_OBJCT % 900 FROM TOBJCT WHERE ID_OBJCT > 100000000");
    Exec(admin, ("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                 "SELECT ID_OBJCT + " + n + ", 178, ID_OBJCT, 90000001 + (ID_OBJCT + 1) % 2, 'OBPDSK', 'OBSLDKSK' "
                 "FROM TOBJCT WHERE ID_OBJCT > 100000000").c_str());
    Exec(admin, "INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL) SELECT ID_VAZBY, 5 + ID_A_VAZBY % 50 "
                "FROM TVAZBY WHERE ID_ROLES_VAZBY = 178 AND ID_A_VAZBY > 100000000");
    Exec(admin, ("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                 "SELECT 200000000 + ID_OBJCT, 101, ID_OBJCT, CASE WHEN ID_OBJCT = 100000001 THEN " + mastery.Maly +
                 " ELSE " + mastery.Velky + " END, 'OBPDSK', 'OBSLDS' FROM TOBJCT WHERE ID_OBJCT > 100000000").c_str());
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TPRODU", "TVAZBY", "TVASKL"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
    CreateBranchUser(aplikace, ordinaryUser);
    return mastery;
}

void Setup()
{
    for (const int size : ListSizes())
        slozky[size] = ImportProducts(SizedApplication(application, size).c_str(), size);
}

// The folder list as the default folder view makes it for a product folder.
void NastavSeznam(TKWQuerySezDO& seznam, TDbZakl& dbZakl)
{
    seznam.SetConnection(&dbZakl.WDbLumravia());
    seznam.SetKodTridy(KodProduktu);
    seznam.SetMasterTypVazby(TypVazbyObsahu);
    seznam.SetMasterNalehavost(u'2');
}

void FolderShown(benchmark::State& state, const char* login)
{
    const int size = int(state.range(0));
    const std::string aplikace = SizedApplication(application, size);
    SKlientem(aplikace.c_str(), {}, {}, [&](TDbZakl& dbZakl, TGlobAkce&) {
        const TKDatObjekt velka = StabilisedObject(slozky.at(size).Velky);
        const TKDatObjekt mala = StabilisedObject(slozky.at(size).Maly);
        TFmFolderViewDflt pohled(nullptr);
        PGconn* conn = BranchConnect(aplikace.c_str(), login);
        TKWQuerySezDO seznam;
        NastavSeznam(seznam, dbZakl);
        FirstScreenAfterSwitch(
            state, pohled,
            [&](const TKDatObjekt& slozka) {
                pohled.ZobrazSlozku(&slozka, TypVazbyObsahu, nullptr, KodProduktu, 3);
            },
            seznam, conn, mala, velka);
        PQfinish(conn);
    }, login);
}
BENCHMARK_CAPTURE(FolderShown, Administrator, TLocalServer::SuperUser)->Apply(ListBenchmarkOf<4>);
BENCHMARK_CAPTURE(FolderShown, OrdinaryUser, ordinaryUser)->Apply(ListBenchmarkOf<4>);

void FirstPage(benchmark::State& state, const char* login)
{
    const int size = int(state.range(0));
    const std::string aplikace = SizedApplication(application, size);
    SKlientem(aplikace.c_str(), {}, {}, [&](TDbZakl& dbZakl, TGlobAkce&) {
        const QString velka = QString::fromStdString(slozky.at(size).Velky);
        TKWQuerySezDO seznam;
        NastavSeznam(seznam, dbZakl);
        seznam.SetMasterIdObjct(velka);
        const QByteArray dvojce = PrelozenyDotazSeznamu(seznam).replace("$1", velka.toUtf8());
        PGconn* conn = BranchConnect(aplikace.c_str(), login);
        PGconn* admin = BranchConnect(aplikace.c_str());
        PQclear(PQexec(admin, "SELECT pg_stat_statements_reset()"));
        PrvniStrankaProtiLibpq(state, seznam, conn, dvojce.constData());
        ZapisStatistiku(admin);
        seznam.Close();
        PQfinish(admin);
        PQfinish(conn);
    }, login);
}
BENCHMARK_CAPTURE(FirstPage, Administrator, TLocalServer::SuperUser)->Apply(ListBenchmarkOf<20>);
BENCHMARK_CAPTURE(FirstPage, OrdinaryUser, ordinaryUser)->Apply(ListBenchmarkOf<20>);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
