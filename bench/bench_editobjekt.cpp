// The object edit over 100,000 organisations (TOBJCT, TSUBJC, TORGAN):
// the time from the third typed character of a name to the completed
// name, that is the incremental search on the server and the completion
// in the edit. Half the names begin with "Firma" (a prefix of 50,000
// names: more than twenty matches, nothing completed), the other half
// are scattered (a prefix of about a dozen names, the first completed).
// Each iteration types two characters into a new edit outside the timing
// and times the third. Starts a private server and imports the built
// master branch; the rows are written with the triggers off.
#include "BenchSession.h"
#include "kernel/sql/TSqlTranslation.h"
#include "kernel/sql/TSqlTranslator.h"
#include "nonvisual/datasets/KHledaniObjektu.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "visual/controls/KEditObjekt.h"

#include <QApplication>
#include <QTest>
#include <chrono>
#include <vector>

namespace {

using namespace bench;

const char* const application = "bench_editobjekt";
constexpr int Objects = 100000;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    FillOrganisations(admin, Objects,
                      "CASE WHEN g % 2 = 0 THEN 'Firma ' || lpad(g::text, 6, '0') ELSE upper(substr(md5(g::text), 1, 1)) "
                      "|| substr(md5(g::text), 2, 7) || ' s.r.o.' END");
    Exec(admin, "VACUUM ANALYZE TOBJCT");
    PQfinish(admin);
}

// The server's plan of the search, for the record.
void PrintPlan(const QByteArray& sql, const std::vector<const char*>& params)
{
    PGconn* conn = BranchConnect(application);
    const QByteArray explain = "EXPLAIN (ANALYZE, COSTS OFF) " + sql;
    PGresult* result =
        PQexecParams(conn, explain.constData(), int(params.size()), nullptr, params.data(), nullptr, nullptr, 0);
    std::fprintf(stderr, "%s\n", sql.constData());
    for (int i = 0; i < PQntuples(result); ++i)
        std::fprintf(stderr, "  %s\n", PQgetvalue(result, i, 0));
    if (PQresultStatus(result) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "%s", PQerrorMessage(conn));
    PQclear(result);
    PQfinish(conn);
}

void ThirdCharacter(benchmark::State& state, const char* typed)
{
    TSqlTranslator translator;
    const QByteArray sql = translator.Translate(PrikazHledaniPodleZacatku(QString()))->statements.front().sql.toUtf8();
    const QByteArray od = QByteArray(typed);
    const QByteArray horni = HorniMezZacatku(QString::fromLatin1(typed)).toUtf8();
    PrintPlan(sql, {od.constData(), horni.constData(), "OBSUOR", "OBSUOS"});
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    const QString text = QString::fromLatin1(typed);
    int matches = 0;
    for (auto _ : state) {
        TKEditObjekt edit;
        edit.SetKodTridy(QStringLiteral("OBSUOR"));
        QTest::keyClicks(&edit, text.left(2));
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(&edit, text.at(2).toLatin1());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        matches = int(edit.NalezeneNazvy().size());
    }
    state.counters["matches"] = matches;
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK_CAPTURE(ThirdCharacter, ManyMatches, "Fir")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(ThirdCharacter, FewMatches, "A3b")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
