// The today dashboard of a user with 10,000 notices in his InBox (received
// mails, half of them unread), eight objects in his signpost and 400
// persons with birthdays over the year, logged in as that user.
// DashboardShown: the dashboard shows another user's start node and then
// his own (the same node again reloads nothing) and is painted into an
// image (1000 x 700): the InBox summary with its unread counts, the
// signpost, the birthdays and the mail counters. Twin: the same selects by
// libpq by the same login, for both nodes. Goal: within 2x, in the ratio of
// the medians. Starts a private server in a temporary folder and imports
// the built master branch into it; runs offscreen.
#include "BenchKlient.h"
#include "BenchScreens.h"
#include "BenchSession.h"
#include "app/calendar/FmeFolderViewDnes.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QApplication>
#include <QImage>
#include <QVBoxLayout>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_dnes";
const char* const login = "bench_dnes";

constexpr int PocetAviz = 10000;

struct TUzivatele {
    std::string Velky;
    std::string Maly;
};
TUzivatele uzivatele;

std::string Uzivatel(PGconn* admin, const char* sized, const char* jmeno)
{
    CreateBranchUser(sized, jmeno);
    return Value(admin, "SELECT ID_UZIVA::text FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower($1)", jmeno);
}

// count received mails (ids from 300000001) announced to the big user, every
// other one opened; the signpost's objects; persons born on every day of
// the year; the triggers off, the tables analysed.
TUzivatele Napln(const char* sized, int count)
{
    ImportBranch(sized);
    PGconn* admin = BranchConnect(sized);
    TUzivatele ids;
    ids.Velky = Uzivatel(admin, sized, login);
    ids.Maly = Uzivatel(admin, sized, "bench_dnes_maly");
    Exec(admin, "SET session_replication_role = replica");
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, DAT_VZNIK_OBJCT, DAT_CREATE_OBJCT, "
                 "ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT, SIZE_OBJCT) SELECT 300000000 + g, 'OBKOEM', 'Poptávka č. ' || g, "
                 "localtimestamp(0) - g * interval '1 minute', localtimestamp(0) - g * interval '1 minute', " +
                 ids.Velky + ", 'R', 2000 + g FROM generate_series(1, " + std::to_string(count) + ") g")
                    .c_str());
    Exec(admin, "INSERT INTO TKOMUN (ID_KOMUN) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 300000000");
    Exec(admin, "INSERT INTO TEMAIL (ID_EMAIL, SOURCE_EMAIL, DRAFT_EMAIL, STAV_EMAIL, ADR_ODES_EMAIL) "
                "SELECT ID_OBJCT, 'I', false, 0, 'odesilatel' || (ID_OBJCT % 500) || '@firma.example' "
                "FROM TOBJCT WHERE ID_OBJCT > 300000000");
    Exec(admin, ("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                 "SELECT 400000000 + ID_OBJCT, 171, ID_OBJCT, " + ids.Velky +
                 ", 'OBKOEM', 'OBSUOSUZ' FROM TOBJCT WHERE ID_OBJCT > 300000000")
                    .c_str());
    Exec(admin, "INSERT INTO TVAAVI (ID_VAAVI, TYP_AVIZA_VAAVI, OTEVRENO_VAAVI, ZPRACOVANO_VAAVI) "
                "SELECT ID_VAZBY, 'INFO', ID_VAZBY % 2 = 0, false FROM TVAZBY WHERE ID_VAZBY > 400000000");
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, DAT_VZNIK_OBJCT, DAT_CREATE_OBJCT, "
                 "ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) SELECT 500000000 + g, 'OBSUOS', 'Osoba ' || g, "
                 "(current_date - interval '30 years' - g * interval '22 hours')::date, localtimestamp(0), " +
                 ids.Velky + ", 'R' FROM generate_series(1, 400) g")
                    .c_str());
    Exec(admin, ("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                 "SELECT 600000000 + row_number() OVER (), 226, ID_OBJCT, " + ids.Velky +
                 ", TRIDA_OBJCT, 'OBSUOSUZ' FROM (SELECT ID_OBJCT, TRIDA_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSL%' "
                 "OR TRIDA_OBJCT = 'OBSMMO' ORDER BY ID_OBJCT LIMIT 8) s")
                    .c_str());
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TKOMUN", "TEMAIL", "TVAZBY", "TVAAVI"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
    return ids;
}

void Setup()
{
    uzivatele = Napln(application, PocetAviz);
}

// The dashboard's selects of one start node as the dialect writes them: the
// signpost, the unread notices of the summary's two rows (all, and the
// mails), the birthdays and the user's mail counters.
void SelectyNastenky(PGconn* conn, const std::string& vlastnik, const std::string& uzivatel)
{
    Value(conn,
          "SELECT TOBJCT.*, ID_VAZBY, CASE WHEN starts_with(TRIDA_OBJCT, 'OBSMMO') THEN 'A' WHEN "
          "starts_with(TRIDA_OBJCT, 'OBSL') THEN 'B' ELSE 'C' END AS PORADI FROM TVAZBY, TOBJCT WHERE "
          "ID_ROLES_VAZBY = 226 AND ID_B_VAZBY = $1::bigint AND ID_OBJCT = ID_A_VAZBY ORDER BY PORADI, TRIDA_OBJCT, "
          "NAZEV_OBJCT",
          vlastnik.c_str());
    for (const char* trida : {"OB", "OBKOEM"})
        Value(conn,
              ("SELECT count(*) FROM TVAZBY, TVAAVI WHERE ID_B_VAZBY = $1::bigint AND starts_with(TRIDA_A_VAZBY, '" +
               std::string(trida) + "') AND ID_ROLES_VAZBY = 171 AND ID_VAAVI = ID_VAZBY AND NOT OTEVRENO_VAAVI")
                  .c_str(),
              vlastnik.c_str());
    Value(conn, "SELECT ID_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT, TYP_OBJCT, Pocet_dni_do_narozenin(DAT_VZNIK_OBJCT), "
                "DAT_VZNIK_OBJCT FROM TOBJCT WHERE Pocet_dni_do_narozenin(DAT_VZNIK_OBJCT) < 10 AND (DAT_ZANIK_OBJCT "
                "IS NULL OR DAT_ZANIK_OBJCT > Curr_Lumra_Date()) AND starts_with(TRIDA_OBJCT, 'OBSUOS') ORDER BY "
                "NAZEV_OBJCT");
    Value(conn,
          "SELECT EML_POCET_UZIVA, EML_OBJEM_CELK_UZIVA, EML_ID_OBJEM_MAX_UZIVA, EML_OBJEM_MAX_UZIVA, "
          "EML_OBJEM_5PROC_UZIVA, EML_PROC_Z_FIRMY_UZIVA FROM TUZIVA WHERE ID_UZIVA = $1::bigint",
          uzivatel.c_str());
}

void DashboardShown(benchmark::State& state)
{
    const TUzivatele& ids = uzivatele;
    SKlientem(
        application, {}, {},
        [&](TDbZakl&, TGlobAkce&) {
            const TKDatObjekt velky = StabilisedObject(ids.Velky);
            const TKDatObjekt maly = StabilisedObject(ids.Maly);
            QWidget okno;
            auto* rozvrh = new QVBoxLayout(&okno);
            auto* pohled = new TFmFolderViewDnes(&okno);
            rozvrh->addWidget(pohled);
            okno.resize(1000, 700);
            okno.show();
            QImage obrazovka{okno.size(), QImage::Format_ARGB32_Premultiplied};
            PGconn* conn = BranchConnect(application, login);
            const std::function<void()> kernel = [&] {
                for (const TKDatObjekt* uzivatel : {&maly, &velky})
                    pohled->ZobrazSlozku(uzivatel, 0, nullptr, QStringLiteral("OB"), 0);
                okno.render(&obrazovka);
            };
            const std::function<void()> libpq = [&] {
                for (const std::string& vlastnik : {ids.Maly, ids.Velky})
                    SelectyNastenky(conn, vlastnik, ids.Velky);
            };
            // The first showing counts the user's mail once and pays the
            // first plans: untimed.
            kernel();
            libpq();
            Alternate(state, kernel, libpq);
            PQfinish(conn);
        },
        login);
}
BENCHMARK(DashboardShown)->Apply(StepIterationsOf<20>);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
