// The bank account viewer opened on an account with 10,000 statements
// (`AccountViewerOpened`): from the request until the statements tab, its
// first tab, lists the newest statements, the window freed after each;
// beside the statements a plain client sends for the same window through
// libpq by the same login (below), as the administrator and as an ordinary
// user. One start of the main client by its switches serves every
// iteration of a login. Starts a private
// server in a temporary folder and imports the built master branch into
// it; runs offscreen. With LUMRA_BENCH_STATEMENTS set, the server's
// statement statistics of the runs go into that file.
#include "BenchKlient.h"
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "app/documents/FmeViewBanUc.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/viewers/lists/FmeManyChild.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QApplication>
#include <QTabWidget>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_banucet";
const char* const ordinaryUser = "bench_uzivatel";
std::string accountId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    accountId = Value(admin, "SELECT CREATE_OBJCT('OBSLDKBU', 'Účet na lavici')");
    Exec(admin, ("INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC) VALUES ('0800', '1234567899', 'CZK'); "
                 "UPDATE TSLBUC SET SWIFT_BANUC_SLBUC = '0800', CISLO_BANUC_SLBUC = '1234567899', "
                 "CRADA_BANVY_SLBUC = 'BV' WHERE ID_SLBUC = " + accountId +
                 "; CREATE TEMPORARY TABLE vypisy AS SELECT CREATE_OBJCT('OBDOPEBV', 'Výpis ' || n) AS id, n "
                 "FROM generate_series(1, 10000) n"
                 "; UPDATE TOBJCT o SET OTEC_OBJCT = " + accountId +
                 ", DAT_VZNIK_OBJCT = date '2026-01-01' + v.n / 30, CISLO_OBJCT = 'BV-' || v.n "
                 "FROM vypisy v WHERE o.ID_OBJCT = v.id"
                 "; UPDATE TDOKLA d SET MENA_DOKLA = 'CZK' FROM vypisy v WHERE d.ID_DOKLA = v.id"
                 // Everyone reads the account and its statements: the ordinary
                 // user's rows pass the rights rules one by one.
                 "; UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = " + accountId +
                 " OR ID_OBJCT IN (SELECT id FROM vypisy)"
                 "; ANALYZE")
                    .c_str());
    PQfinish(admin);
    CreateBranchUser(application, ordinaryUser);
}

// What a plain client reads for the window, the statements the viewer
// itself sends: the account over its levels, the balances of its book, the
// first page of the statements in the list's order, the first unissued one
// in that order, which the list stands on, and the day of the last issued
// one.
void OpenedThroughLibpq(PGconn* conn, const char* id)
{
    const char* statements[] = {
        "SELECT * FROM tobjct, tslozk LEFT JOIN tslvyh ON id_slvyh = id_slozk, tsldkl, tslbuc WHERE id_objct = $1 "
        "AND id_slozk = $1 AND id_sldkl = $1 AND id_slbuc = $1",
        "SELECT Dej_Zust_Uctu_Ducob(k.UCET_ZASOB_SLDKL, Dej_IDI_Ducob(current_date), '') FROM TSLDKL k "
        "WHERE k.ID_SLDKL = $1",
        "SELECT cislo_objct, typ_objct, nazev_objct, dat_modif_objct, dat_zanik_objct, trida_objct, size_objct, "
        "id_objct, id_ownusr_objct, id_owngrp_objct, dat_vznik_objct FROM tobjct, tdokla LEFT JOIN tpardo ON "
        "id_pardo = id_dokla, tpedok, tbanvy WHERE id_dokla = id_objct AND id_pedok = id_objct AND id_banvy = "
        "id_objct AND _lumra_sys.begins_with(trida_objct, 'OBDOPEBV') AND NOT sablona_objct AND NOT deleted_objct "
        "AND otec_objct = $1 ORDER BY timestamp2date(dat_vznik_objct), cislo_objct LIMIT 64",
        "SELECT id_objct FROM tobjct, tdokla WHERE id_dokla = id_objct AND otec_objct = $1 AND NOT deleted_objct "
        "AND NOT sablona_objct AND NOT vystaven_dokla ORDER BY timestamp2date(dat_vznik_objct), cislo_objct LIMIT 1",
        "SELECT (SELECT to_char(max(dat_vznik_objct), 'DD.MM.YYYY') FROM tobjct, tdokla WHERE otec_objct = $1 "
        "AND trida_objct = 'OBDOPEBV' AND id_dokla = id_objct AND vystaven_dokla)"};
    for (const char* sql : statements)
        Value(conn, sql, id);
}

void AccountViewerOpened(benchmark::State& state, const char* login)
{
    SKlientem(application, {}, RegistrujDoklady, [&](TDbZakl&, TGlobAkce& globAkce) {
        PGconn* conn = BranchConnect(application, login);
        PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
        const QString id = QString::fromStdString(accountId);
        Alternate(
            state,
            [&] {
                globAkce.OtevriProhlizecId(id, nullptr, false);
                const QList<TTBXItemProhlizec*> prohlizece = globAkce.PolozkyObjektu();
                auto* prohlizec =
                    prohlizece.size() == 1 ? dynamic_cast<TFmViewBanUc*>(prohlizece.first()->Okno()) : nullptr;
                for (int i = 0; prohlizec && !prohlizec->Inicializovan() && i < 100; ++i)
                    QCoreApplication::processEvents();
                if (prohlizec)
                    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDoklady());
                TFmManyChild* vypisy = prohlizec ? prohlizec->FmManyChild() : nullptr;
                if (!vypisy || !vypisy->GetQueSeznamDO() || vypisy->GetQueSeznamDO()->IsEmpty())
                    std::fprintf(stderr, "no statements listed\n");
                delete prohlizec;
            },
            [&] { OpenedThroughLibpq(conn, accountId.c_str()); });
        ZapisStatistiku(conn);
        PQfinish(conn);
    }, login);
}
BENCHMARK_CAPTURE(AccountViewerOpened, Administrator, TLocalServer::SuperUser)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
BENCHMARK_CAPTURE(AccountViewerOpened, OrdinaryUser, ordinaryUser)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
