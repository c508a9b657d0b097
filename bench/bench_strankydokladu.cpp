// A document's pages over big data: the content page of an invoice of
// 10,000 rows showing its first screen (the rows' first window, the quick
// view of the first row) beside the same statement's first 64 rows
// through a libpq server cursor; and the accounting journal of an account
// with 100,000 entries beside its SELECT through a libpq server cursor.
// Each iteration runs both sides in turn (which goes first alternates);
// the counters give each side's mean and their ratio. Goal: 1.2x both.
// Starts a private server in a temporary folder and imports the built
// master branch into it; rows and entries are written with the triggers
// off. LUMRA_BENCH_STATEMENTS names a file for the server's statement
// profile of the journal's runs.
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "app/accounting/FramUcetniDenik.h"
#include "app/documents/FramObsahDokladu.h"
#include "kernel/sql/TSqlTranslator.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TField.h"

#include <QApplication>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_strankydokladu";
constexpr int Radku = 10000;
constexpr int Zaznamu = 100000;
constexpr long long PrvniPolozka = 300000000;
std::string invoiceId;

void Dotaz(PGconn* conn, const std::string& sql)
{
    Exec(conn, sql.c_str());
}

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    invoiceId = Value(admin, "SELECT CREATE_OBJCT('OBDODDPR', 'Faktura')");
    Dotaz(admin, "UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, MENA_DOKLA = 'CZK', CDPH_DOKLA = 'B', "
                 "SAZ_DPH_ZAKL_DOKLA = 21, SAZ_DPH_SNIZ_DOKLA = 12, IDI_DPHOB_DOKLA = 202601 WHERE ID_DOKLA = " + invoiceId);
    Dotaz(admin, "INSERT INTO TPARDO (ID_PARDO) VALUES (" + invoiceId + ") ON CONFLICT DO NOTHING");
    Dotaz(admin, "SET session_replication_role = replica");
    const std::string n = std::to_string(Radku);
    const std::string polozka = std::to_string(PrvniPolozka);
    Dotaz(admin, "INSERT INTO TDOKOV (ID_DOKOV, ID_DOKLA_DOKOV, NAZEV_DOKOV, UCEL_DODAVKY_DOKOV) SELECT " + polozka +
                     " + g, " + invoiceId + ", 'Položka ' || g, 'XX' FROM generate_series(1, " + n + ") g");
    Dotaz(admin, "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, PORADI_DOKOB, FLAGS_DOKOB, MNOZ_DOKOB, "
                 "JEDN_ZAKL_DOKOB, JEDN_DPH_DOKOB, JEDN_SLB_DOKOB, JEDN_SLV_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB) "
                 "SELECT " + invoiceId + ", " + polozka + " + g, g, 1, 2, 100, 21, 0, 0, 200, 42 "
                 "FROM generate_series(1, " + n + ") g");
    // The journal: 100,000 entries of 311-001 over a year, and as many
    // of other accounts.
    Dotaz(admin, "INSERT INTO TUDENI (TEXT_UDENI, CISLO_OBJCT_UDENI, CASTKA_UDENI, DATUM_UCTO_UDENI, UCET_MD_UDENI, "
                 "UCET_DAL_UDENI, IDI_DUCOB_UDENI) SELECT 'Tržba ' || g, 'FV' || g, g % 1000, "
                 "make_date(2026, 1 + g % 12, 1 + g % 28), CASE WHEN g % 2 = 0 THEN '311-001' ELSE '221-000' END, "
                 "CASE WHEN g % 2 = 0 THEN '602-000' ELSE '311-001' END, 202601 + g % 12 "
                 "FROM generate_series(1, " + std::to_string(Zaznamu) + ") g");
    Dotaz(admin, "INSERT INTO TUDENI (TEXT_UDENI, CISLO_OBJCT_UDENI, CASTKA_UDENI, DATUM_UCTO_UDENI, UCET_MD_UDENI, "
                 "UCET_DAL_UDENI, IDI_DUCOB_UDENI) SELECT 'Nákup ' || g, 'FP' || g, g % 1000, "
                 "make_date(2026, 1 + g % 12, 1 + g % 28), '501-000', '321-000', 202601 + g % 12 "
                 "FROM generate_series(1, " + std::to_string(Zaznamu) + ") g");
    Dotaz(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TDOKOB", "TDOKOV", "TUDENI", "TOBJCT"})
        Dotaz(admin, std::string("VACUUM ANALYZE ") + tabulka);
    PQfinish(admin);
}

// A query's statement with its order as the dialect translates it, the
// parameters written in.
QByteArray Dvojce(const QString& dialekt, const std::vector<std::pair<QByteArray, QByteArray>>& parametry)
{
    TSqlTranslator translator;
    QByteArray select = translator.Translate(dialekt)->statements.front().sql.toUtf8();
    for (const auto& [jmeno, hodnota] : parametry)
        select.replace(jmeno, hodnota);
    std::fprintf(stderr, "libpq twin: %s\n", select.constData());
    return select;
}

void ContentFirstScreen(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKWQueryTridaDokla hlavicka;
    hlavicka.SetConnection(sezeni.Session.get());
    hlavicka.SetKodTridy(QStringLiteral("OBDODDPR"));
    hlavicka.SetCommandText(
        QStringLiteral("SELECT USER * from TOBJCT, TDOKLA where ID_OBJCT = :PAR_ID and ID_DOKLA = :PAR_ID"));
    hlavicka.SetIdObjektu(QString::fromStdString(invoiceId));
    hlavicka.Open();
    TKDatObjekt objekt;
    objekt.SetIdObjektu(QString::fromStdString(invoiceId));
    TKDatObjekt zadny;
    TFrameObsahDokladu stranka;
    stranka.resize(1000, 700);
    stranka.SetDoklad(&hlavicka);
    stranka.SetKodTridy(QStringLiteral("OBDODDPR"));
    stranka.SetAktDoklad(&objekt);
    const QByteArray select = Dvojce(stranka.QueObsah()->CommandText() + QStringLiteral("\r\nORDER BY ")
                                         + stranka.QueObsah()->Order(),
                                     {{"$1", QByteArray::fromStdString(invoiceId)}});
    PGconn* conn = BranchConnect(application);
    int rows = 0;
    Alternate(
        state,
        [&] {
            stranka.SetAktDoklad(&zadny);
            stranka.SetAktDoklad(&objekt);
            rows = stranka.QueObsah()->IsEmpty() ? 0 : 1;
            benchmark::DoNotOptimize(stranka.QueObsah()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString());
        },
        [&] { OpenFirstThroughLibpq(conn, select.constData()); });
    state.counters["rows"] = rows;
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(ContentFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void JournalOfAnAccount(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TFrameUcetniDenik denik;
    denik.resize(1000, 700);
    denik.SetTitulekZalozky(false);
    denik.SetObdobiOd(202601);
    denik.SetObdobiDo(202612);
    denik.SetUcet(QStringLiteral("311-001"));
    denik.NactiDenik();
    const QByteArray select = Dvojce(denik.QueDenik()->CommandText() + QStringLiteral("\r\nORDER BY ID_UDENI"),
                                     {{"$1", "'311-001'"}, {"$2", "202601"}, {"$3", "202612"}});
    PGconn* conn = BranchConnect(application);
    PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
    int rows = 0;
    Alternate(
        state,
        [&] {
            denik.SetUcet(QStringLiteral("311-001"));
            denik.NactiDenik();
            rows = denik.QueDenik()->IsEmpty() ? 0 : 1;
            benchmark::DoNotOptimize(denik.QueDenik()->FieldByName(QStringLiteral("TEXT_UDENI"))->AsString());
        },
        [&] { OpenFirstThroughLibpq(conn, select.constData()); });
    state.counters["rows"] = rows;
    ZapisStatistiku(conn);
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(JournalOfAnAccount)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
