// The ordered-products folder view over 100,000 open rows of 100 customer
// orders holding 1,000 products (`FirstScreen`): the view made, shown for
// the customer orders' class and painted (1000 × 700), meaning the product
// list with its planned columns and the rows of its first product; beside
// its own two statements (the values of their parameters written in, as
// the view's login translates them) through plain libpq server cursors, each in
// two round trips, in a plain QTableView each, painted the same. The view is
// freed after each step. One start of the main client serves every
// iteration. Goal: 1.5x. Starts a private server in a temporary folder and
// imports the built master branch into it; runs offscreen. With
// LUMRA_BENCH_STATEMENTS set, the server's statement statistics of the runs
// go into that file.
#include "BenchKlient.h"
#include "BenchPlainView.h"
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "app/orders/FmeFolderViewProdukty.h"
#include "app/orders/RegistrujObjednavky.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QTableView>
#include <QVBoxLayout>
#include <cstdio>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_produktyobjed";
constexpr int Objednavek = 100;
constexpr int RadkuObjednavky = 1000;
constexpr int Produktu = 1000;
constexpr long long PrvniRadek = 700000000;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    const std::string produktu = std::to_string(Produktu);
    Exec(admin, ("CREATE TEMPORARY TABLE produkty AS SELECT CREATE_OBJCT('OBPDSK', 'Produkt ' || lpad(g::text, 4, '0')) "
                 "AS id, g FROM generate_series(1, " + produktu + ") g; "
                 "INSERT INTO TPRODU (ID_PRODU, MER_JED_PRODU, KOD_PRODU) SELECT id, 'ks', 'P-' || g FROM produkty "
                 "ON CONFLICT (ID_PRODU) DO UPDATE SET KOD_PRODU = excluded.KOD_PRODU, MER_JED_PRODU = 'ks'; "
                 "CREATE TEMPORARY TABLE objednavky AS SELECT CREATE_OBJCT('OBDMSMBZ', 'Objednávka ' || g) AS id, g "
                 "FROM generate_series(1, " + std::to_string(Objednavek) + ") g")
                    .c_str());
    // Open rows for delivery over the coming ten months, every product in
    // each order.
    Exec(admin, "SET session_replication_role = replica");
    Exec(admin, ("INSERT INTO TDOKOV (ID_DOKOV, ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, MNOZ_DL_DOKOV, "
                 "CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, TS_DODAT_DO_DOKOV, PORADI_DOKOV) "
                 "SELECT " + std::to_string(PrvniRadek) + " + o.g * " + std::to_string(RadkuObjednavky) + " + r, o.id, p.id, "
                 "'Řádek ' || r, 'ks', 2, 100, 'CZK', 'O', 'EF', timestamp '2027-01-15' + (r % 300) * interval '1 day', r "
                 "FROM objednavky o CROSS JOIN generate_series(1, " + std::to_string(RadkuObjednavky) + ") r "
                 "JOIN produkty p ON p.g = (r + o.g) % " + produktu + " + 1")
                    .c_str());
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TPRODU", "TDOKOV", "TSMLOU"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

// The query's statement as its login translates it, its parameters'
// values written in as literals (a plain cursor's DECLARE takes no
// parameters in a multi-statement send).
std::string SLiteraly(TKWQuery& dotaz)
{
    const auto preklad = PrekladPrihlaseni(dotaz.Connection()->Handle(), dotaz.CommandText());
    const TSqlStatementText& veta = preklad->statements.front();
    QString sql = veta.sql;
    for (qsizetype k = veta.params.size(); k >= 1; --k) {
        const QString jmeno = preklad->hostVariables[veta.params[k - 1]].name;
        const QVariant hodnota = dotaz.ParamByName(jmeno)->Value();
        QString literal;
        if (hodnota.typeId() == QMetaType::QDateTime)
            literal = QStringLiteral("timestamp '%1'").arg(hodnota.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
        else if (hodnota.typeId() == QMetaType::QString)
            literal = u'\'' + hodnota.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
        else
            literal = hodnota.toString();
        sql.replace(u'$' + QString::number(k), literal);
    }
    std::fprintf(stderr, "libpq twin: %s\n", qPrintable(sql));
    return sql.toStdString();
}

void Paint(QWidget& okno, QImage& obraz)
{
    okno.render(&obraz);
    benchmark::DoNotOptimize(obraz.constBits());
}

void FirstScreen(benchmark::State& state)
{
    SKlientem(application, {}, RegistrujObjednavky, [&](TDbZakl&, TGlobAkce&) {
        QImage obraz{1000, 700, QImage::Format_ARGB32_Premultiplied};
        const auto ukaz = [&] {
            auto view = std::make_unique<TFmFolderViewProdukty>(nullptr);
            view->resize(1000, 700);
            view->show();
            view->ZobrazSlozku(nullptr, -1, nullptr, QStringLiteral("OBDMSMBZ"), 0);
            Paint(*view, obraz);
            return view;
        };
        // Once untimed: the statements of the twin, and both sides' first
        // opening of the login.
        std::string produkty, detail;
        {
            const auto view = ukaz();
            if (!view->QueProdukty()->Active() || view->QueProdukty()->IsEmpty() || !view->QueProduDetail()->Active())
                std::fprintf(stderr, "no products listed\n");
            produkty = SLiteraly(*view->QueProdukty());
            detail = SLiteraly(*view->QueProduDetail());
        }
        PGconn* connProdukty = BranchConnect(application);
        PGconn* connDetail = BranchConnect(application);
        TCursorModel modelProdukty(connProdukty);
        TCursorModel modelDetail(connDetail);
        QWidget dvojce;
        auto* rozvrh = new QVBoxLayout(&dvojce);
        QTableView* tabulky[] = {new QTableView(&dvojce), new QTableView(&dvojce)};
        tabulky[0]->setModel(&modelProdukty);
        tabulky[1]->setModel(&modelDetail);
        for (QTableView* t : tabulky)
            rozvrh->addWidget(t);
        dvojce.resize(1000, 700);
        dvojce.show();
        const auto dvojceUkaz = [&] {
            modelProdukty.Open(produkty.c_str());
            modelDetail.Open(detail.c_str());
            Paint(dvojce, obraz);
            modelDetail.Close();
            modelProdukty.Close();
        };
        dvojceUkaz();
        PQclear(PQexec(connProdukty, "SELECT pg_stat_statements_reset()"));
        int radku = 0;
        Alternate(
            state,
            [&] {
                const auto view = ukaz();
                radku = view->KDBGridSouhrnProdukty()->Model()->rowCount();
            },
            dvojceUkaz);
        state.counters["rows"] = radku;
        ZapisStatistiku(connProdukty);
        PQfinish(connDetail);
        PQfinish(connProdukty);
    });
}
BENCHMARK(FirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
