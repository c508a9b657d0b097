// The newer module window template following its list: moving through 100
// rows of the module table with the viewer docked beside the list and the
// quick view shown, then the refresh after the module's sync pause and the
// paints, beside a plain window doing the same round by plain Qt over
// libpq: a QTableView over a libpq cursor of the module list's own
// statement moved by 100 rows, then a docked form of the row's object
// filled by its class query's own statement (prepared, the id its
// parameter, a field a column), and the paints. The viewer and the quick
// view follow after the pause, once at the end of the moves, not on every
// row: the goal is under 2x for the moves. One start of the main client by
// its switches serves every iteration; LUMRA_BENCH_ITERATIONS sets the
// iterations (else three seconds of them). Starts a private server in a
// temporary folder and imports the built master branch into it; runs
// offscreen.
#include "BenchKlient.h"
#include "BenchPlainView.h"
#include "BenchSession.h"
#include "BenchSeznam.h"
#include "app/shell/modules/FrmModulLumra.h"
#include "app/shell/modules/KCasovacSync.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "visual/forms/IViewObjct.h"

#include <QApplication>
#include <QDockWidget>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace bench;

const char* const application = "bench_modullumra";
constexpr int PocetPosunu = 100;

void Setup()
{
    ImportBranch(application);
    // The module's sync pause: without one the detail follows every row.
    PGconn* admin = BranchConnect(application);
    Value(admin, "UPDATE TSMMOD SET SYNC_PAUZA_SMMOD = 300 FROM TSMKOM "
                 "WHERE ID_SMKOM = ID_SMMOD AND NAZEV_TECH_SMKOM = 'IFC' RETURNING ID_SMMOD");
    PQfinish(admin);
}

// The sync pause, run out by the benchmark when the moves stop: once per
// round, as the window's timer does after the last move.
class TCasovacKola : public IKCasovacSync {
public:
    int Interval() const override { return FInterval; }
    void SetInterval(int ms) override { FInterval = ms; }
    void Spust() override { FBezi = true; }
    void Zastav() override { FBezi = false; }
    bool Bezi() const override { return FBezi; }
    void Dobehni()
    {
        if (FBezi && OnUplynul)
            OnUplynul();
    }

private:
    int FInterval = 0;
    bool FBezi = false;
};

// Moves the list's cursor forward, from the top again at its end.
void Posun(TKWQuerySezDO& seznam)
{
    for (int i = 0; i < PocetPosunu; ++i) {
        seznam.Next();
        if (seznam.Eof())
            seznam.First();
    }
}

// The plain twin of the module window over a plain connection of its own:
// the list's first rows in a table view, and a docked form of the current
// row's object refreshed on demand by the statement the viewer of its class
// reads it by (the class query's own, prepared with the id a parameter), a
// form of that statement's columns for each class of the rows, as the
// viewer is one of its class.
class TProsteOkno {
public:
    TProsteOkno(const QByteArray& select, TKSQLConnection* session)
        : FConn(BranchConnect(application)), FModel(FConn, PocetPosunu + 1)
    {
        FModel.Open(select.constData());
        const PGresult* radky = FModel.Rows();
        FIdSloupec = PQfnumber(radky, "id_objct");
        FTridaSloupec = PQfnumber(radky, "trida_objct");
        if (FIdSloupec < 0 || FTridaSloupec < 0 || PQntuples(radky) == 0)
            std::fprintf(stderr, "the module list has no rows, or no id or class\n");
        auto* seznam = new QTableView;
        seznam->setModel(&FModel);
        FOkno.setCentralWidget(seznam);
        FSeznam = seznam;
        FFormulare = new QStackedWidget;
        for (int r = 0; r < PQntuples(radky); ++r)
            PripravTridu(QString::fromUtf8(PQgetvalue(radky, r, FTridaSloupec)), session);
        auto* dok = new QDockWidget(QStringLiteral("Objekt"));
        dok->setWidget(FFormulare);
        FOkno.addDockWidget(Qt::RightDockWidgetArea, dok);
        FOkno.resize(1200, 800);
        FOkno.show();
        QCoreApplication::processEvents();
        FSeznam->setCurrentIndex(FModel.index(0, 0));
    }
    ~TProsteOkno()
    {
        FModel.Close();
        PQfinish(FConn);
    }

    // The moves, from the top again past the last row. The view scrolls to
    // the row once the moves are over, as the module's grid does: scrolled
    // at every move, it would copy its picture a hundred times.
    void Posun()
    {
        FSeznam->setAutoScroll(false);
        for (int i = 0; i < PocetPosunu; ++i)
            FSeznam->setCurrentIndex(FModel.index((FSeznam->currentIndex().row() + 1) % FModel.rowCount(), 0));
        FSeznam->setAutoScroll(true);
        QTimer::singleShot(0, FSeznam, [this] { FSeznam->scrollTo(FSeznam->currentIndex()); });
    }
    // The docked form of the current row's object.
    void Obnov()
    {
        const int radek = FSeznam->currentIndex().row();
        const QByteArray id = FModel.index(radek, FIdSloupec).data().toString().toUtf8();
        const auto trida = FTridy.find(FModel.index(radek, FTridaSloupec).data().toString());
        if (trida == FTridy.end())
            return;
        const char* parametr = id.constData();
        PGresult* objekt = PQexecPrepared(FConn, trida->second.Prikaz.c_str(), 1, &parametr, nullptr, nullptr, 0);
        if (PQresultStatus(objekt) != PGRES_TUPLES_OK || PQntuples(objekt) != 1)
            std::fprintf(stderr, "object %s: %s", id.constData(), PQerrorMessage(FConn));
        for (int i = 0; i < int(trida->second.Pole.size()) && PQntuples(objekt) > 0; ++i)
            trida->second.Pole[size_t(i)]->setText(QString::fromUtf8(PQgetvalue(objekt, 0, i)));
        PQclear(objekt);
        FFormulare->setCurrentWidget(trida->second.Formular);
    }

private:
    struct TTrida {
        std::string Prikaz;
        QWidget* Formular = nullptr;
        std::vector<QLineEdit*> Pole;
    };

    // The class's statement prepared and its form made, once a class.
    void PripravTridu(const QString& kod, TKSQLConnection* session)
    {
        if (FTridy.count(kod))
            return;
        TKWQueryTrida dotaz;
        dotaz.SetConnection(session);
        dotaz.SetKodTridy(kod);
        TSqlTranslator translator;
        const QByteArray sql = translator.Translate(dotaz.CommandText())->statements.front().sql.toUtf8();
        TTrida& trida = FTridy[kod];
        trida.Prikaz = "trida_" + std::to_string(FTridy.size());
        PGresult* pripraveno = PQprepare(FConn, trida.Prikaz.c_str(), sql.constData(), 1, nullptr);
        if (PQresultStatus(pripraveno) != PGRES_COMMAND_OK)
            std::fprintf(stderr, "%s: %s", sql.constData(), PQerrorMessage(FConn));
        PQclear(pripraveno);
        PGresult* popis = PQdescribePrepared(FConn, trida.Prikaz.c_str());
        trida.Formular = new QWidget;
        auto* pole = new QFormLayout(trida.Formular);
        for (int i = 0; i < PQnfields(popis); ++i) {
            trida.Pole.push_back(new QLineEdit);
            pole->addRow(QString::fromUtf8(PQfname(popis, i)), trida.Pole.back());
        }
        PQclear(popis);
        FFormulare->addWidget(trida.Formular);
    }

    PGconn* FConn;
    TCursorModel FModel;
    int FIdSloupec = 0;
    int FTridaSloupec = 0;
    QMainWindow FOkno;
    QTableView* FSeznam = nullptr;
    QStackedWidget* FFormulare = nullptr;
    std::map<QString, TTrida> FTridy;
};

// A round's split: the moves, the refresh after the pause and the events
// after it (the paints).
struct TKolo {
    double Posuny = 0;
    double Obnova = 0;
    double Kresba = 0;
    int Kol = 0;

    void Zmer(const std::function<void()>& posun, const std::function<void()>& obnov)
    {
        const auto start = std::chrono::steady_clock::now();
        posun();
        const auto posunuto = std::chrono::steady_clock::now();
        obnov();
        const auto obnoveno = std::chrono::steady_clock::now();
        QCoreApplication::processEvents();
        Posuny += std::chrono::duration<double>(posunuto - start).count();
        Obnova += std::chrono::duration<double>(obnoveno - posunuto).count();
        Kresba += std::chrono::duration<double>(std::chrono::steady_clock::now() - obnoveno).count();
        ++Kol;
    }
    void Zapis(benchmark::State& state, const std::string& predpona) const
    {
        state.counters[predpona + "moves_us"] = Posuny / std::max(Kol, 1) * 1e6;
        state.counters[predpona + "refresh_us"] = Obnova / std::max(Kol, 1) * 1e6;
        state.counters[predpona + "events_us"] = Kresba / std::max(Kol, 1) * 1e6;
    }
};

void MovingThroughTheList(benchmark::State& state)
{
    SKlientem(application, {}, {}, [&](TDbZakl& dbZakl, TGlobAkce&) {
        TKVolbyModuluLumra volby;
        volby.KodModulu = QStringLiteral("IFC");
        volby.KodTridyModulu = QStringLiteral("OB");
        auto* okno = new TFormModulLumra(nullptr, volby);
        auto vlastniCasovac = std::make_unique<TCasovacKola>();
        TCasovacKola* casovac = vlastniCasovac.get();
        okno->SetCasovacSync(std::move(vlastniCasovac));
        okno->Loaded();
        if (okno->SyncPauza() == 0)
            std::fprintf(stderr, "the module has no sync pause\n");
        okno->show();
        QCoreApplication::processEvents();
        if (!okno->ProhlizecModulu())
            std::fprintf(stderr, "no docked viewer\n");
        TProsteOkno proste(PrelozenyDotazSeznamu(okno->QueTabulkaModulu()), &dbZakl.WDbLumravia());
        TKolo kolo;
        TKolo prosteKolo;
        Alternate(
            state,
            // The pause runs out after the moves: the viewer and the quick
            // view of the row the moves stopped at.
            [&] { kolo.Zmer([&] { Posun(okno->QueTabulkaModulu()); }, [&] { casovac->Dobehni(); }); },
            [&] { prosteKolo.Zmer([&] { proste.Posun(); }, [&] { proste.Obnov(); }); });
        kolo.Zapis(state, "");
        prosteKolo.Zapis(state, "plain_");
        // The goal's ratio: the moves alone.
        if (prosteKolo.Posuny > 0)
            state.counters["moves_ratio"] = kolo.Posuny / prosteKolo.Posuny;
        okno->close();
        QCoreApplication::processEvents();
        delete okno;
    });
}
BENCHMARK(MovingThroughTheList)->Apply(StepIterations);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
