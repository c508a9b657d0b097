// A contact's realised sales summed by product: the first screen of the
// summary that the contact's page "Produkty" opens (the statement of
// KKontaktProdukty with its parameters, through the session's dataset)
// over 100,000 delivered rows of one customer (1,000 issued invoices of
// 100 rows of 500 products), beside the same grouped SELECT through a
// plain libpq cursor in two round trips. Each iteration runs both sides in
// turn (which goes first alternates); the counters give each side's mean
// and their ratio. Goal: 1.5x. Starts a private server in a temporary
// folder and imports the built master branch into it; the rows are written
// with the triggers off.
#include "BenchSession.h"
#include "app/products/model/KKontaktProdukty.h"
#include "kernel/sql/TSqlTranslator.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_prodeje";
constexpr int Faktur = 1000;
constexpr int RadkuFaktury = 100;
constexpr int Produktu = 500;
std::string contactId;
std::string period;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    contactId = Value(admin, "SELECT CREATE_OBJCT('OBSUOR', 'Odběratel')");
    period = Value(admin, "SELECT min(IDI_DUCOB)::text FROM TDUCOB");
    Exec(admin, ("CREATE TEMP TABLE produkty AS SELECT g, CREATE_OBJCT('OBPDSK', 'Produkt ' || g) AS id "
                 "FROM generate_series(1, " + std::to_string(Produktu) + ") g")
                    .c_str());
    Exec(admin, "INSERT INTO TPRODU (ID_PRODU, KOD_PRODU, MER_JED_PRODU) SELECT id, 'P-' || g, 'ks' FROM produkty "
                "ON CONFLICT (ID_PRODU) DO UPDATE SET KOD_PRODU = excluded.KOD_PRODU");
    Exec(admin, ("CREATE TEMP TABLE faktury AS SELECT g, CREATE_OBJCT('OBDODDPR', 'Faktura ' || g) AS id "
                 "FROM generate_series(1, " + std::to_string(Faktur) + ") g")
                    .c_str());
    Exec(admin, "SET session_replication_role = replica");
    Exec(admin, ("UPDATE TOBJCT SET ID_ACTOR_OBJCT = " + contactId + ", DUCOB_OBJCT = " + period +
                 " WHERE ID_OBJCT IN (SELECT id FROM faktury)")
                    .c_str());
    Exec(admin, "UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA IN (SELECT id FROM faktury)");
    Exec(admin, ("INSERT INTO TDOKOV (ID_DOKOV, ID_DOKLA_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV) "
                 "SELECT 600000000 + f.g * 1000 + r, f.id, p.id, 'Řádek ' || r FROM faktury f "
                 "CROSS JOIN generate_series(1, " + std::to_string(RadkuFaktury) + ") r "
                 "JOIN produkty p ON p.g = 1 + (f.g * 7 + r) % " + std::to_string(Produktu))
                    .c_str());
    Exec(admin, "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_ZAKL_DOKOB) "
                "SELECT ID_DOKLA_DOKOV, ID_DOKOV, 2, 100 + ID_DOKOV % 97, 100 + ID_DOKOV % 97 FROM TDOKOV "
                "WHERE ID_DOKOV > 600000000");
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TDOKLA", "TDOKOV", "TDOKOB", "TPRODU"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

void Nastav(TKWQuery& souhrn)
{
    souhrn.ParamByName(QStringLiteral("IdKontakt"))->SetAsLargeInt(std::stoll(contactId));
    souhrn.ParamByName(QStringLiteral("DucobOd"))->SetAsInteger(std::stoi(period));
    souhrn.ParamByName(QStringLiteral("DucobDo"))->SetAsInteger(std::stoi(period));
    souhrn.ParamByName(QStringLiteral("ParVystav"))->SetAsBoolean(true);
    souhrn.ParamByName(QStringLiteral("ParZauct"))->SetAsBoolean(false);
    souhrn.ParamByName(QStringLiteral("PouzeProd"))->SetAsBoolean(true);
}

// The summary's statement with its order, the values in place of its
// parameters, as the dialect translates it.
QByteArray PrelozenySouhrn()
{
    QString dialekt = KKontaktProdukty::SqlSouhrnu(KKontaktProdukty::drProdeje, false) +
                      QStringLiteral("\r\nORDER BY CASTKA_Z_NM_DOKOB desc");
    dialekt.replace(QStringLiteral(":IdKontakt"), QString::fromStdString(contactId))
        .replace(QStringLiteral(":DucobOd"), QString::fromStdString(period))
        .replace(QStringLiteral(":DucobDo"), QString::fromStdString(period))
        .replace(QStringLiteral(":ParVystav"), QStringLiteral("TRUE"))
        .replace(QStringLiteral(":ParZauct"), QStringLiteral("FALSE"))
        .replace(QStringLiteral(":PouzeProd"), QStringLiteral("TRUE"));
    TSqlTranslator translator;
    const QByteArray select = translator.Translate(dialekt)->statements.front().sql.toUtf8();
    std::fprintf(stderr, "libpq twin: %s\n", select.constData());
    return select;
}

void FirstScreen(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKWQuery souhrn;
    souhrn.SetConnection(sezeni.Session.get());
    souhrn.SetReadOnly(true);
    souhrn.SetCommandText(KKontaktProdukty::SqlSouhrnu(KKontaktProdukty::drProdeje, false));
    souhrn.SetOrder(QStringLiteral("CASTKA_Z_NM_DOKOB desc"));
    souhrn.SetOrdered(true);
    const QByteArray select = PrelozenySouhrn();
    PGconn* conn = BranchConnect(application);
    int radku = 0;
    Alternate(
        state,
        [&] {
            souhrn.Close();
            Nastav(souhrn);
            souhrn.Open();
            // The first screen: the 64 rows the grid's first page reads.
            radku = 0;
            for (; !souhrn.Eof(); souhrn.Next())
                if (++radku == 64)
                    break;
            benchmark::DoNotOptimize(souhrn.FieldByName(QStringLiteral("KOD_PRODU"))->AsString());
        },
        [&] { OpenFirstThroughLibpq(conn, select.constData()); });
    state.counters["rows"] = radku;
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(FirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
