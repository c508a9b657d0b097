// Items from serial numbers: the serial-number dialog turning 100 numbers
// into 100 items, each bound to a new row of a received delivery note,
// beside plain libpq SQL doing the same work: the product read once, the
// check that it has no item of the number yet, then the item object, the
// item and the row written in one pipelined transaction a number (libpq's
// pipeline mode: one send and one wait). The goal is within 3 times. Each
// iteration runs both sides in turn (which goes first alternates) with
// numbers of its own; the counters give each side's mean and their ratio.
// Starts a private server in a temporary folder and imports the built
// master branch into it.
#include "BenchSession.h"
#include "app/documents/FrmVyrCisCreate.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "platform/data/TDataSource.h"
#include "visual/controls/KMemo.h"

#include <QApplication>
#include <QStringList>
#include <string>
#include <utility>

namespace {

using namespace bench;

const char* const application = "bench_vyrcis";
constexpr int Cisel = 100;
std::string productId;
std::string noteId;

// A product with its manufacturer and one received delivery note.
void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    const std::string maker = Value(admin, "SELECT CREATE_OBJCT('OBSUOR', 'Výrobce a.s.')");
    productId = Value(admin, "SELECT nextval('seq_id_objct')");
    const std::string product =
        "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (" + productId + ", 'OBPD', 'Čerpadlo');"
        "INSERT INTO TPRODU (ID_PRODU, MER_JED_PRODU, ID_VYROBCE_PRODU) VALUES (" + productId + ", 'ks', " + maker + ")";
    Exec(admin, product.c_str());
    noteId = Value(admin, "SELECT CREATE_OBJCT('OBDODLPR', 'Dodací list')");
    // New rows take the note's purpose of supply.
    Exec(admin, ("UPDATE TDOKLA SET UCEL_DODAV_DOKLA = 'NA' WHERE ID_DOKLA = " + noteId).c_str());
    PQfinish(admin);
}

// The numbers of one side's round: its own, so that none exists yet.
QStringList Numbers(const char* side, int round)
{
    QStringList numbers;
    for (int i = 0; i < Cisel; ++i)
        numbers << QStringLiteral("%1-%2-%3").arg(QLatin1String(side)).arg(round).arg(i);
    return numbers;
}

// The product's name and maker, read once a round as the dialog reads them.
struct TProduct {
    std::string Name;
    std::string Maker;
};

TProduct ReadProduct(PGconn* conn)
{
    const char* product = productId.c_str();
    PGresult* result = PQexecParams(conn, "SELECT NAZEV_OBJCT, ID_VYROBCE_PRODU FROM TPRODU, TOBJCT "
                                          "WHERE ID_PRODU = ID_OBJCT AND ID_PRODU = $1::bigint",
                                    1, nullptr, &product, nullptr, nullptr, 0);
    TProduct read{PQgetvalue(result, 0, 0), PQgetvalue(result, 0, 1)};
    PQclear(result);
    return read;
}

// The plain twin of one number: the existence check, then one pipelined
// transaction (a single send and a single wait): the item object with its
// rights and its integrity check, the item, and its new row under the
// document's lock (the record lock and the server's lock of the document's
// rows, which checks the right to change them and refuses an issued
// document). The new ids are drawn on the server and kept in the
// transaction's settings, as no statement of a pipeline can wait for an
// answer of an earlier one.
void PlainItem(PGconn* conn, const std::string& user, const TProduct& product, const std::string& number)
{
    const std::string lock = "7164" + noteId;
    const char* check[] = {productId.c_str(), number.c_str()};
    PGresult* found = PQexecParams(conn, "SELECT 1 FROM TPREDM WHERE ID_PRODU_PREDM = $1::bigint AND SERIAL_NO_PREDM = $2",
                                   2, nullptr, check, nullptr, nullptr, 0);
    PQclear(found);
    const char* params[] = {productId.c_str(), number.c_str(), noteId.c_str(), product.Name.c_str(),
                            product.Maker.c_str(), user.c_str(), lock.c_str()};
    const std::pair<const char*, int> statements[] = {
        {"BEGIN", 0},
        {"SELECT set_config('bench.predmet', nextval('seq_id_objct')::text, true), "
         "set_config('bench.radek', nextval('seq_id_radek')::text, true)", 0},
        {"INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, TYP_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, ID_AUTOR_OBJCT, "
         "DAT_MODIF_OBJCT, SIZE_OBJCT) VALUES (current_setting('bench.predmet')::bigint, 'OBPR', 0, $4, $6::bigint, "
         "$6::bigint, now(), 2)", 6},
        {"INSERT INTO TPREDM (ID_PREDM, SERIAL_NO_PREDM, CENA_NM_PREDM, ID_VYROBCE_PREDM, ID_PRODU_PREDM) "
         "VALUES (current_setting('bench.predmet')::bigint, $2, 0, $5::bigint, $1::bigint)", 5},
        {"CALL rights_init_object(current_setting('bench.predmet')::bigint, $6::bigint, NULL)", 6},
        {"CALL ICOBJ(current_setting('bench.predmet')::bigint, 'OBPR')", 0},
        {"SELECT pg_try_advisory_lock($7::bigint)", 7},
        {"CALL Lock_Doklad_Obsah_Ins_Del($3::bigint)", 3},
        {"INSERT INTO TDOKOV (ID_DOKOV, ID_PRODU_DOKOV, ID_DOLIS_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, MNOZ_DL_DOKOV, "
         "CENA_OBJED_DOKOV, KALK_NAKLAD_DOKOV, UCEL_DODAVKY_DOKOV, ID_PREDM_DOKOV, MENA_OBJED_DOKOV, VLASTNI_PRACE_DOKOV) "
         "VALUES (current_setting('bench.radek')::bigint, $1::bigint, $3::bigint, $4, 'ks', 1, 0, 0, 'NA', "
         "current_setting('bench.predmet')::bigint, 'CZK', false)", 4},
        {"SELECT pg_advisory_unlock($7::bigint)", 7},
        {"COMMIT", 0}};
    // Typed, the values a statement leaves unused do not fail it.
    const Oid types[] = {20, 25, 20, 25, 20, 20, 20};
    PQenterPipelineMode(conn);
    for (const auto& [sql, count] : statements)
        PQsendQueryParams(conn, sql, count, types, params, nullptr, nullptr, 0);
    PQpipelineSync(conn);
    for (const auto& statement : statements) {
        PGresult* result = PQgetResult(conn);
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            std::fprintf(stderr, "%s: %s", statement.first, PQerrorMessage(conn));
        PQclear(result);
        // Each statement's results end with a null.
        PQclear(PQgetResult(conn));
    }
    PGresult* sync = PQgetResult(conn);
    if (PQresultStatus(sync) != PGRES_PIPELINE_SYNC)
        std::fprintf(stderr, "the pipeline did not end: %s", PQerrorMessage(conn));
    PQclear(sync);
    PQexitPipelineMode(conn);
}

// The rounds of numbers each side has made so far, over all repetitions:
// the numbers of a round are made once, and a repetition that began its
// rounds again found every number made and made nothing.
int dialogRound = 0;
int plainRound = 0;

void Items100(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKWQueryTrida hlavicka;
    hlavicka.SetConnection(sezeni.Session.get());
    hlavicka.SetKodTridy(QStringLiteral("OBDODLPR"));
    hlavicka.SetIdObjektu(QString::fromStdString(noteId));
    hlavicka.Open();
    TDataSource zdroj;
    zdroj.SetDataSet(&hlavicka);
    PGconn* conn = BranchConnect(application);
    const std::string user = Value(conn, "SELECT Dej_Id_Uziv()");
    int left = 0;
    Alternate(
        state,
        [&] {
            TFormVyrCisCreate form;
            form.Loaded();
            form.SetProdukt(QString::fromStdString(productId));
            form.SetDoklad(&zdroj);
            form.SetRezim(2);
            form.SetPocetCilovy(Cisel);
            form.MemoVyrCisla()->setPlainText(Numbers("D", dialogRound++).join(u'\n'));
            form.BtnOKClick();
            if (!form.VseZpracovano())
                state.SkipWithError("the dialog did not process every number");
            left = form.PocetSkutecny();
        },
        [&] {
            const TProduct product = ReadProduct(conn);
            for (const QString& number : Numbers("P", plainRound++))
                PlainItem(conn, user, product, number.toStdString());
        });
    state.counters["numbers_left"] = left;
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(Items100)->Apply(StepIterationsOf<10>);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
