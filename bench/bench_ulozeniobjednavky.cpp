// Saving an accepted customer order of 200 rows in its viewer: the order
// is opened for editing untimed, its purpose changed (the rows follow it,
// "V" in "Změna účelu dodávky") and "Objednávka byla přijata" ticked; the
// save runs the date check, the rows' purpose, the margin function
// (Je_Marze_Dokladu_OK over the rows) and the post with its reload and the
// row summary. Twin: the same statements through libpq in one transaction
// (the header, the rows' purpose, the margin procedure; the order read
// back and the two summary sums). Each side puts the order back untimed
// (bench::Alternate: the sides take turns at going first). Goal: within
// 1.5x. The price-list rewrite follows only a first save or a new
// customer, after a question, and is not part of this save. Starts a
// private server in a temporary folder and imports the built master
// branch into it; offscreen.
#include "BenchKlient.h"
#include "BenchSession.h"
#include "app/orders/FmeViewObjZakaz.h"
#include "app/orders/RegistrujObjednavky.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryTridaDodavka.h"
#include "platform/data/TField.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <cstdio>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_ulozeniobjednavky";
constexpr int Radku = 200;
std::string orderId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    orderId = Value(admin, "SELECT CREATE_OBJCT('OBDMSMBZ', 'Objednávka 200 řádků')");
    const std::string produkt = Value(admin, "SELECT CREATE_OBJCT('OBPDSK', 'Šroub')");
    Exec(admin, ("INSERT INTO TPRODU (ID_PRODU, MER_JED_PRODU) VALUES (" + produkt + ", 'ks') ON CONFLICT DO NOTHING")
                    .c_str());
    Exec(admin, ("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, MNOZ_DL_DOKOV, "
                 "CENA_OBJED_DOKOV, KALK_NAKLAD_DOKOV, MENA_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, STAV_OBJED_DOKOV, "
                 "PORADI_DOKOV) SELECT " +
                 orderId + ", " + produkt + ", 'Položka ' || g, 'ks', 2, 100, 60, 'CZK', 'PR', 'N', g " +
                 "FROM generate_series(1, " + std::to_string(Radku) + ") g")
                    .c_str());
    Exec(admin, "VACUUM ANALYZE TDOKOV");
    PQfinish(admin);
}

// Back to a not accepted order of purpose PR, rows included.
void Vrat(PGconn* conn)
{
    Exec(conn, ("UPDATE TSMLOU SET START_SMLOU = NULL, UCEL_DODAV_SMLOU = 'PR' WHERE ID_SMLOU = " + orderId).c_str());
    Exec(conn, ("UPDATE TDOKOV SET UCEL_DODAVKY_DOKOV = 'PR' WHERE ID_OBJED_DOKOV = " + orderId).c_str());
}

TFmViewObjZakaz* Otevri()
{
    TKZadostOprohlizec zadost;
    TKDatObjekt objekt;
    objekt.Stabilizuj(QString::fromStdString(orderId));
    zadost.SetObjekt(&objekt);
    zadost.SetRezim(kzp_Editovat);
    auto* prohlizec = dynamic_cast<TFmViewObjZakaz*>(CreateProhlizec(nullptr, zadost));
    for (int i = 0; prohlizec && i < 200 && prohlizec->QueObjekt()->State() != TDataSetState::dsEdit; ++i)
        QCoreApplication::processEvents();
    return prohlizec && prohlizec->QueObjekt()->State() == TDataSetState::dsEdit ? prohlizec : nullptr;
}

// The plain twin: in one transaction the header, the rows' purpose and
// the margin procedure; after it the order read back and the two sums of
// the row summary.
void ProsteUlozeni(PGconn* conn)
{
    const char* params[] = {orderId.c_str()};
    const Oid types[] = {20};
    const char* const statements[] = {
        "BEGIN",
        "SELECT Count(*) FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND coalesce(UCEL_DODAVKY_DOKOV, '') <> 'PR'",
        "UPDATE TOBJCT SET DAT_MODIF_OBJCT = now() WHERE ID_OBJCT = $1",
        "UPDATE TSMLOU SET START_SMLOU = localtimestamp, DAT_START_SMLOU = localtimestamp, UCEL_DODAV_SMLOU = 'PZ' "
        "WHERE ID_SMLOU = $1",
        "CALL Je_Marze_Dokladu_OK($1)",
        "UPDATE TDOKOV SET UCEL_DODAVKY_DOKOV = 'PZ' WHERE ID_OBJED_DOKOV = $1 AND coalesce(UCEL_DODAVKY_DOKOV, '') <> 'PZ'",
        "COMMIT",
        "SELECT * FROM TOBJCT, TDOKUM, TSMLOU, TSMLBZ WHERE ID_OBJCT = $1 AND ID_DOKUM = $1 AND ID_SMLOU = $1 AND "
        "ID_SMLBZ = $1",
        "SELECT SUM(CENA_OBJED_DOKOV * MNOZ_DL_DOKOV), COUNT(*) FROM TDOKOV LEFT JOIN TPRODU ON ID_PRODU = ID_PRODU_DOKOV "
        "WHERE ID_OBJED_DOKOV = $1 AND DAT_POTVR_DOD_DOKOV IS NOT NULL AND STAV_OBJED_DOKOV < 'X'",
        "SELECT SUM(CENA_OBJED_DOKOV * MNOZ_DL_DOKOV), COUNT(*) FROM TDOKOV LEFT JOIN TPRODU ON ID_PRODU = ID_PRODU_DOKOV "
        "WHERE ID_OBJED_DOKOV = $1 AND DAT_POTVR_DOD_DOKOV IS NULL AND STAV_OBJED_DOKOV < 'X'"};
    for (const char* sql : statements) {
        PGresult* result = PQexecParams(conn, sql, 1, types, params, nullptr, nullptr, 0);
        if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK)
            std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(conn));
        PQclear(result);
    }
}

void AcceptedOrderSaved(benchmark::State& state)
{
    SKlientem(application, {}, &RegistrujObjednavky, [&](TDbZakl&, TGlobAkce&) {
        TKModalRunner& runner = TKModalRunner::Current();
        runner.SetRezim(TKModalRunner::TRezim::Skriptovany);
        PGconn* conn = BranchConnect(application);
        TFmViewObjZakaz* v = nullptr;
        // The last save is checked and its viewer freed before the next is prepared.
        const auto zavri = [&] {
            if (v && (v->QueObjekt()->State() != TDataSetState::dsBrowse ||
                      Value(conn, ("SELECT count(*) FROM TDOKOV JOIN TSMLOU ON ID_SMLOU = ID_OBJED_DOKOV WHERE "
                                   "ID_SMLOU = " + orderId + " AND START_SMLOU IS NOT NULL AND UCEL_DODAVKY_DOKOV = 'PZ'")
                                      .c_str()) != std::to_string(Radku)))
                state.SkipWithError("the viewer did not save the order and its rows' purpose");
            delete v;
            v = nullptr;
        };
        const auto priprav = [&] {
            zavri();
            Vrat(conn);
            v = Otevri();
            if (!v) {
                state.SkipWithError("the order's viewer did not start editing");
                return;
            }
            v->QueObjednavka()->FieldByName(QStringLiteral("UCEL_DODAV_SMLOU"))->SetAsString(QStringLiteral("PZ"));
            v->ChBoxPrijata()->click();
            // "Změna účelu dodávky": all rows.
            runner.PridejOdpoved({mrOk, 0});
        };
        Alternate(
            state, [&] { v->UlozObjekt(); }, [&] { ProsteUlozeni(conn); }, priprav, [&] { Vrat(conn); });
        zavri();
        PQfinish(conn);
    });
}
BENCHMARK(AcceptedOrderSaved)->Apply(StepIterations);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
