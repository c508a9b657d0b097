// The recapitulation of a contact with 20,000 linked documents and 50,000
// journal rows: every statement of its refresh (the sales of a period
// range, classification, sales representative, current order items, the
// current and urgent counts of five classes, receivables and payables) sent
// through the session as the frame sends them, beside the same statements
// as the session's login translates them, the contact's id in place of its
// host variable, through a plain libpq connection of the same login. The two
// sides run in turn, which goes first alternating. Goal: within 2x of the
// twin; LUMRA_BENCH_ITERATIONS sets the iterations (else three seconds).
// Starts a private server in a temporary folder and imports the built
// master branch into it; the rows are written with the triggers off.
#include "BenchSession.h"
#include "app/contacts/model/KRekapitulaceKontaktu.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

#include <QByteArray>
#include <vector>

namespace {

using namespace bench;

const char* const application = "bench_rekapitulace";
const char* const Kontakt = "100000001";
constexpr int Dokladu = 20000;
constexpr int RadkuDeniku = 50000;
constexpr int Obdobi = 202601;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    FillOrganisations(admin, 1, "'Rekapitulovaná firma'");
    Exec(admin, "SET session_replication_role = replica");
    Exec(admin, "INSERT INTO TUCOBD (IDI_UCOBD, KOD_UCOBD, NAZEV_UCOBD, DT_START_UCOBD, DT_END_UCOBD) "
                "SELECT 2026, '2026', '2026', DATE '2026-01-01', DATE '2026-12-31' "
                "WHERE NOT EXISTS (SELECT 1 FROM TUCOBD WHERE IDI_UCOBD = 2026)");
    Exec(admin, "INSERT INTO TDUCOB (IDI_DUCOB, IDI_UCOBD_DUCOB, NAZEV_DUCOB, DT_START_DUCOB, DT_END_DUCOB) "
                "SELECT 202600 + m, 2026, 'Měsíc ' || m, make_date(2026, m, 1), "
                "(make_date(2026, m, 1) + interval '1 month - 1 day')::date FROM generate_series(1, 12) m "
                "ON CONFLICT DO NOTHING");
    Exec(admin, "INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS, TYP_RV_UROZS, DRUH_UROZS) VALUES "
                "('602', 2026, 'Tržby z prodeje služeb', 'V', 'TR') ON CONFLICT DO NOTHING");
    // The documents, every one linked from the contact, a third current and
    // a sixth urgent; two and a half journal rows each on average.
    const std::string doklady = "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, CISLO_OBJCT, ID_ACTOR_OBJCT, "
                                "DUCOB_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) SELECT 300000000 + g, 'OBDOIN', 'Doklad ' || g, 'RK-' || g, " +
                                std::string(Kontakt) + ", " + std::to_string(Obdobi) + ", Dej_Id_Uziv(), 'R' FROM generate_series(1, " +
                                std::to_string(Dokladu) + ") g";
    Exec(admin, doklady.c_str());
    const std::string vazby =
        "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY, "
        "DT_ACTUAL_START_VAZBY, DT_LIMIT_END_VAZBY) SELECT 400000000 + g, 197, " + std::string(Kontakt) +
        ", 300000000 + g, 'OBSUOR', 'OBDOIN', CASE WHEN g % 3 = 0 THEN now() - interval '2 days' END, "
        "CASE WHEN g % 6 = 0 THEN now() - interval '1 day' END FROM generate_series(1, " + std::to_string(Dokladu) +
        ") g";
    Exec(admin, vazby.c_str());
    const std::string denik =
        "INSERT INTO TUDENI (CISLO_OBJCT_UDENI, CASTKA_UDENI, DATUM_UCTO_UDENI, UCET_MD_UDENI, UCET_DAL_UDENI, "
        "IDI_DUCOB_UDENI) SELECT 'RK-' || (1 + g % " + std::to_string(Dokladu) + "), 100 + g % 900, "
        "DATE '2026-01-15', CASE WHEN g % 5 = 0 THEN '602-000' ELSE '311-000' END, "
        "CASE WHEN g % 5 = 0 THEN '311-000' ELSE '602-000' END, " + std::to_string(Obdobi) +
        " FROM generate_series(1, " + std::to_string(RadkuDeniku) + ") g";
    Exec(admin, denik.c_str());
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TVAZBY", "TUDENI", "TDUCOB", "TUROZS"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

// One statement of the refresh with its host variables.
struct TPrikaz {
    QString Sql;
    TKSQLArgs Args;
};

std::vector<TPrikaz> Prikazy()
{
    const QString id = QString::fromLatin1(Kontakt);
    const TKSQLArgs kontakt{SQLArgId(QStringLiteral("Id"), id)};
    std::vector<TPrikaz> prikazy{
        {KRekapitulaceKontaktu::SqlProdeje(),
         {SQLArgId(QStringLiteral("Id"), id), SQLArgInt(QStringLiteral("IdiOd"), Obdobi),
          SQLArgInt(QStringLiteral("IdiDo"), Obdobi)}},
        {KRekapitulaceKontaktu::SqlKlasifikace(), kontakt},
        {KRekapitulaceKontaktu::SqlObchodnika(), kontakt},
        {KRekapitulaceKontaktu::SqlPolozekObjednavek(),
         {SQLArgId(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("StavOd"), QStringLiteral("O")),
          SQLArgText(QStringLiteral("StavDo"), QStringLiteral("P"))}}};
    for (bool nalehave : {false, true})
        for (const char* trida : {"OBDMSM", "OBPC", "OBDO", "OBKO", "OBDM"})
            prikazy.push_back({KRekapitulaceKontaktu::SqlPoctuVazeb(QLatin1String(trida), nalehave), kontakt});
    prikazy.push_back({KRekapitulaceKontaktu::SqlPohledavekAZavazku(), kontakt});
    return prikazy;
}

// The statement as the session's login sends it, the host variables
// written in.
std::string Dvojce(TKSQLConnection& session, const TPrikaz& prikaz)
{
    QString sql = prikaz.Sql;
    sql.replace(QStringLiteral(":<IdiOd"), QString::number(Obdobi))
        .replace(QStringLiteral(":<IdiDo"), QString::number(Obdobi))
        .replace(QStringLiteral(":<StavOd"), QStringLiteral("\"O\""))
        .replace(QStringLiteral(":<StavDo"), QStringLiteral("\"P\""))
        .replace(QStringLiteral(":<Id"), QString::fromLatin1(Kontakt));
    const QByteArray text = PrekladPrihlaseni(session.Handle(), sql)->statements.front().sql.toUtf8();
    std::fprintf(stderr, "libpq twin: %s\n", text.constData());
    return text.toStdString();
}

void Rekapitulace(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSQLConnection& session = *sezeni.Session;
    const std::vector<TPrikaz> prikazy = Prikazy();
    std::vector<std::string> dvojce;
    for (const TPrikaz& p : prikazy)
        dvojce.push_back(Dvojce(session, p));
    PGconn* conn = BranchConnect(application);
    Alternate(
        state,
        [&] {
            // The one-value statements as the frame sends them, the
            // receivables as its reader.
            for (const TPrikaz& p : prikazy)
                if (p.Sql.startsWith(QLatin1String("SET :Result")))
                    benchmark::DoNotOptimize(session.DejSQLStr(p.Sql, QString(), p.Args));
                else
                    TKCteni cteni(&session, p.Sql, p.Args);
        },
        [&] {
            for (const std::string& sql : dvojce)
                PQclear(PQexec(conn, sql.c_str()));
        });
    PQfinish(conn);
}
BENCHMARK(Rekapitulace)->Apply(StepIterations);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
