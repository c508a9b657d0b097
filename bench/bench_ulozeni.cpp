// Saving a new object in a viewer opened from a folder: the viewer's save
// (name placeholders, the link decision, the row, the link made in the
// same save, the work after it: the list, the open log) beside plain SQL
// of the whole save through libpq (the id, the rows, the integrity check
// and the rights, the link into the folder in one transaction; the row
// read back and the open logged), and beside the post of the same new row
// by a class query alone. The goal is within 1.5 times the plain save.
// Only the saves are timed; the viewer and the query's new row are
// prepared outside (the viewer's id is drawn then; the plain save draws
// its own in its time). The three sides take turns at going first. One
// start of the main client by its switches serves every iteration. Starts
// a private server in a temporary folder and imports the built master
// branch into it; runs offscreen.
#include "BenchKlient.h"
#include "BenchSession.h"
#include "BenchStartOkna.h"
#include "app/shell/RegistrujShell.h"
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/StartAplikace.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/AppContext.h"
#include "platform/LoggingUserInteraction.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace bench;
using Clock = std::chrono::steady_clock;

const char* const application = "bench_ulozeni";
std::string folderId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    folderId = Value(admin, "SELECT CREATE_OBJCT('OBSLDS', 'Složka nových firem')");
    PQfinish(admin);
}

// The new row gets a name and a number (the class numbers by hand).
void Vypln(TKWQueryTrida& query, int poradi)
{
    query.FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Nová firma %1").arg(poradi));
    query.FieldByName(QStringLiteral("CISLO_OBJCT"))->SetAsString(QStringLiteral("B-%1").arg(poradi));
}

// A viewer of a new organisation with the folder as its master, its row
// being inserted; null when it did not start.
TFmView* NovyProhlizec(const TKDatObjekt& slozka)
{
    TKZadostOprohlizec zadost;
    TKDatObjekt novy;
    novy.SetKodTridy(QStringLiteral("OBSUOR"));
    zadost.SetObjekt(&novy);
    zadost.SetRezim(kzp_Novy);
    zadost.SetMasterObjekt(&slozka);
    auto* prohlizec = dynamic_cast<TFmView*>(CreateProhlizec(nullptr, zadost));
    for (int i = 0; prohlizec && i < 100 && prohlizec->QueObjekt()->State() != TDataSetState::dsInsert; ++i)
        QCoreApplication::processEvents();
    return prohlizec && prohlizec->QueObjekt()->State() == TDataSetState::dsInsert ? prohlizec : nullptr;
}

// The plain twin of the save, as the superuser of the branch: the id, then
// in one transaction the object's rows, its integrity check, its rights and
// its link into the folder (contents, type 101); after it the row read back
// as a viewer shows it, and its open logged.
void ProstyUlozeni(PGconn* conn, const std::string& user, int poradi)
{
    const std::string id = Value(conn, "SELECT nextval('seq_id_objct')");
    const std::string nazev = "Nová firma " + std::to_string(poradi);
    const std::string cislo = "B-" + std::to_string(poradi);
    const char* params[] = {id.c_str(), nazev.c_str(), cislo.c_str(), user.c_str(), folderId.c_str()};
    // Typed, the values a statement leaves unused do not fail it.
    const Oid types[] = {20, 25, 25, 20, 20};
    const char* const statements[] = {
        "BEGIN",
        "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, TYP_OBJCT, NAZEV_OBJCT, CISLO_OBJCT, ID_OWNUSR_OBJCT, "
        "ID_AUTOR_OBJCT, ID_ACTOR_OBJCT, DAT_MODIF_OBJCT, SIZE_OBJCT) "
        "VALUES ($1, 'OBSUOR', 0, $2, $3, $4, $4, $1, now(), 5)",
        "INSERT INTO TSUBJC (ID_SUBJC) VALUES ($1)",
        "INSERT INTO TORGAN (ID_ORGAN) VALUES ($1)",
        "CALL ICOBJ($1, 'OBSUOR')",
        "CALL rights_init_object($1, $4, NULL)",
        "CALL Create_Vazba($1, $5, 101)",
        "COMMIT",
        "SELECT * FROM TOBJCT, TSUBJC, TORGAN WHERE ID_OBJCT = $1 AND ID_SUBJC = $1 AND ID_ORGAN = $1",
        "SELECT Objct_Log_Open_Since($1, 'TFmViewObjct', localtimestamp)"};
    for (const char* sql : statements) {
        PGresult* result = PQexecParams(conn, sql, 5, types, params, nullptr, nullptr, 0);
        if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK)
            std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(conn));
        PQclear(result);
    }
}

void NewObjectSaved(benchmark::State& state)
{
    SKlientem(application, {}, {}, [&](TDbZakl& dbZakl, TGlobAkce&) {
        TKDatObjekt slozka;
        slozka.Stabilizuj(QString::fromStdString(folderId));
        TKWQueryTrida query;
        query.SetConnection(&dbZakl.WDbLumravia());
        query.SetKodTridy(QStringLiteral("OBSUOR"));
        PGconn* conn = BranchConnect(application);
        const std::string user = Value(conn, "SELECT Dej_Id_Uziv()");
        std::vector<double> prohlizec, samotny, prosty;
        int poradi = 0;
        // Each side prepares untimed and returns its save's time.
        const auto zmer = [](const std::function<void()>& uloz) {
            const auto start = Clock::now();
            uloz();
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        const std::array<std::function<double()>, 3> strany = {
            [&] {
                TFmView* v = NovyProhlizec(slozka);
                if (!v) {
                    state.SkipWithError("the viewer of a new object did not start");
                    return 0.0;
                }
                Vypln(*v->QueObjekt(), ++poradi);
                const double cas = zmer([&] { v->UlozObjekt(); });
                delete v;
                prohlizec.push_back(cas);
                return cas;
            },
            [&] {
                query.Open();
                query.Insert();
                Vypln(query, ++poradi);
                const double cas = zmer([&] { query.Post(); });
                query.Close();
                samotny.push_back(cas);
                return cas;
            },
            [&] {
                const int moje = ++poradi;
                const double cas = zmer([&] { ProstyUlozeni(conn, user, moje); });
                prosty.push_back(cas);
                return cas;
            }};
        size_t prvni = 0;
        for (auto _ : state) {
            double cas = 0;
            for (size_t i = 0; i < strany.size(); ++i)
                cas += strany[(prvni + i) % strany.size()]();
            prvni = (prvni + 1) % strany.size();
            state.SetIterationTime(cas);
        }
        PQfinish(conn);
        const double p = Median(prohlizec);
        const double q = Median(samotny);
        const double r = Median(prosty);
        state.counters["viewer_save_us"] = p * 1e6;
        state.counters["query_post_us"] = q * 1e6;
        state.counters["plain_save_us"] = r * 1e6;
        if (q > 0)
            state.counters["ratio_post"] = p / q;
        if (r > 0)
            state.counters["ratio_median"] = p / r;
    });
}
BENCHMARK(NewObjectSaved)->Apply(StepIterations);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
