// The list of issued invoices of a firm's year (10,000, 100,000 and
// 1,000,000 invoices, a branch of its own for each size: TOBJCT, TDOKLA,
// TDADOK, TPRODE with their pairing rows TPARDO) filtered by the document
// filter by state, term and partner (issued, due in one month, by the
// actor's VAT number and issued by the administrator, the test on the log
// of the issued switch through its index), for the administrator and an
// ordinary user: the first page (64 rows) of the list beside the same
// SELECT (the dialect's translation of the list's statement and order)
// through a plain libpq server cursor of the same login. Each iteration
// closes the list and opens it again; the two sides run in turn. Goal:
// within 1.2x; LUMRA_BENCH_ITERATIONS sets the iterations (else three
// seconds of them). Starts a private server in a temporary folder and
// imports the built master branch into it; the rows are written with the
// triggers off.
#include "BenchSeznam.h"
#include "BenchSession.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/filters/TDruhFiltruDoklady.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKFilterParams.h"

#include <QDate>

namespace {

using namespace bench;

const char* const application = "bench_filtrdoklady";
const char* const ordinaryUser = "bench_uzivatel";

void SetupSize(const char* aplikace, int invoices)
{
    ImportBranch(aplikace);
    PGconn* admin = BranchConnect(aplikace);
    FillIssuedInvoices(admin, invoices);
    PQfinish(admin);
    CreateBranchUser(aplikace, ordinaryUser);
}

void Setup()
{
    for (const int size : ListSizes())
        SetupSize(SizedApplication(application, size).c_str(), size);
}

void FirstPage(benchmark::State& state, const char* login)
{
    const std::string aplikace = SizedApplication(application, state.range(0));
    TSezeni sezeni(aplikace.c_str(), login);
    const QString kod = QStringLiteral("OBDODDPR");
    const TDruhFiltru& druh = TDruhFiltruDoklady::Druh();
    TKFilterParams params;
    druh.DeklarujParametry(params);
    // The invoices were issued by the administrator, whoever lists them.
    PGconn* spravce = BranchConnect(aplikace.c_str());
    const QString uzivatel = QString::fromStdString(Value(spravce, "SELECT Dej_Id_Uziv()"));
    PQfinish(spravce);
    const std::pair<const char*, QVariant> nastaveni[] = {
        {"VYSTAVEN_CHBSTATE", 1},
        {"TERMIN_INDEX", 4},
        {"TERMIN_DATE_OD", QDate(2026, 3, 1)},
        {"TERMIN_DATE_DO", QDate(2026, 3, 31)},
        {"VATNO_ACTOR_DOKLA", QStringLiteral("CZ00000042")},
        {"OSOBA_TYP", QStringLiteral("RaBuOsVystavil")},
        {"OSOBA_ID", uzivatel},
    };
    for (const auto& [jmeno, hodnota] : nastaveni)
        params.DejParam(QString::fromLatin1(jmeno))->SetValue(hodnota);
    TKFilter filtr;
    filtr.SetVyraz(druh.GetFiltVyraz(params, kod));
    filtr.SetPopis(druh.GetFiltPopis(params, kod));
    TKWQuerySezDO seznam;
    seznam.SetConnection(sezeni.Session.get());
    seznam.SetKodTridy(kod);
    seznam.SetFilterPanel(&filtr);
    const QByteArray select = PrelozenyDotazSeznamu(seznam);
    PGconn* conn = BranchConnect(aplikace.c_str(), login);
    PrvniStrankaProtiLibpq(state, seznam, conn, select.constData());
    PQfinish(conn);
}
BENCHMARK_CAPTURE(FirstPage, Administrator, TLocalServer::SuperUser)->Apply(ListBenchmark);
BENCHMARK_CAPTURE(FirstPage, OrdinaryUser, ordinaryUser)->Apply(ListBenchmark);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
