// The upgrade of a demo branch against its fresh install. The first
// release's demo branch (its demonstration firm, imported untimed) brought
// to this build's data version by every shipped step, as lumra-demo does it
// (the master's steps loaded into the branch's list, then run in order;
// Upgrade). Twin: this build's demo branch imported fresh
// (FreshInstall's other side). Goal: the upgrade within 2x of the install.
#include "BenchSession.h"
#include "nonvisual/framework/KKrokyUpgrade.h"

#include <QDir>

namespace {

constexpr const char* Master = "_LUMRA_MASTER";
constexpr int ImportDema = 19;

int cislo = 0;
QString staraVetev;
QString novaVetev;

void Importuj(const QString& soubor, const QString& vetev)
{
    cdp_t cdp = bench::KernelLogin();
    if (!Import_appl_ex(cdp, soubor, ImportDema, vetev))
        std::fprintf(stderr, "import of %s failed: %d\n", qPrintable(vetev), cd_Sz_error(cdp));
    cdp_free(cdp);
}

void Upgrade(benchmark::State& state)
{
    // The superuser's session outside any branch, as the demo command has it
    // for loading the list.
    TKSQLConnection session;
    TKUserLumra uzivatel;
    uzivatel.SetConnection(&session);
    session.SetServerName(QStringLiteral("bench"));
    session.SetUserName(QString::fromLatin1(TLocalServer::SuperUser));
    session.SetPassword(bench::password);
    session.SetConnected(true);
    if (!session.Connected())
        std::fprintf(stderr, "login failed\n");
    bench::Alternate(
        state,
        [&] {
            NahrajSeznamKroku(session, QString::fromLatin1(Master), staraVetev);
            session.ChangeApplication(staraVetev);
            const TKBehKroku beh = ProvedKrokyUpgrade(session);
            session.ChangeApplication(QString());
            if (beh.NeuspesnyKrok != 0 || beh.VerzePo != PozadovanaVerzeDat)
                std::fprintf(stderr, "upgrade stopped at %d: %s\n", beh.VerzePo, qPrintable(beh.Chyba));
            benchmark::DoNotOptimize(beh.Provedeno);
        },
        [&] { Importuj(QDir(QStringLiteral(LUMRA_DEMO_DIR)).filePath(QStringLiteral("LUMRA_DEMO.apl")), novaVetev); },
        [&] {
            staraVetev = QStringLiteral("STARA_%1").arg(++cislo);
            Importuj(QDir(QStringLiteral(LUMRA_BASELINE_DIR)).filePath(QStringLiteral("LUMRA_DEMO.apl")), staraVetev);
            // The superuser who runs the steps is a user of the branch.
            PGconn* vetev = bench::BranchConnect(qPrintable(staraVetev));
            bench::Value(vetev, "SELECT Create_Uzivatel($1, $1)", TLocalServer::SuperUser);
            PQfinish(vetev);
        },
        [&] { novaVetev = QStringLiteral("NOVA_%1").arg(++cislo); });
    session.SetConnected(false);
}
BENCHMARK(Upgrade)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, [] { bench::ImportBranch(Master); }, false);
}
