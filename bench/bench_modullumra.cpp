// The newer module window template following its list: moving through 100
// rows of the module table with the viewer docked beside the list and the
// quick view shown, then the refresh after the module's sync pause and the
// paints, beside a plain window doing the same round by plain Qt over
// libpq: a QTableView over a libpq cursor of the module list's own
// statement, read a page at a time as the moves reach it, moved by the
// same 100 rows, then a docked form of the row's object filled by its
// class query's own statement (prepared, the id its parameter, a field a
// column), and the paints. The viewer and the quick view follow after the
// pause, once at the end of the moves, not on every row: the goal is under
// 2x for the moves. One start of the main client by its switches serves
// every iteration; LUMRA_BENCH_ITERATIONS sets the iterations (else three
// seconds of them). Starts a private server in a temporary folder and
// imports the built master branch into it; runs offscreen.
#include "BenchKlient.h"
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
#include <QHeaderView>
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

// The twin's list: a plain libpq server cursor of the module list's
// statement read a page (64 rows) at a time as the moves reach its end, as
// the module's list reads its windows; the rows read are kept.
class TSeznamKurzoru : public QAbstractTableModel {
public:
    explicit TSeznamKurzoru(PGconn* conn) : FConn(conn) {}
    ~TSeznamKurzoru() override { Zavri(); }

    // The rows let go and the cursor closed, before its connection ends.
    void Zavri()
    {
        beginResetModel();
        for (PGresult* stranka : FStranky)
            PQclear(stranka);
        FStranky.clear();
        FRadku = 0;
        endResetModel();
        if (FOtevreny)
            Exec(FConn, "CLOSE c; COMMIT");
        FOtevreny = false;
    }

    void Otevri(const char* select)
    {
        Exec(FConn, (std::string("BEGIN; DECLARE c SCROLL CURSOR WITH HOLD FOR ") + select).c_str());
        FOtevreny = true;
        Dalsi();
    }
    // The next page; false at the cursor's end.
    bool Dalsi()
    {
        if (FKonec)
            return false;
        PGresult* stranka = PQexec(FConn, "FETCH FORWARD 64 FROM c");
        if (PQresultStatus(stranka) != PGRES_TUPLES_OK || PQntuples(stranka) == 0) {
            if (PQresultStatus(stranka) != PGRES_TUPLES_OK)
                std::fprintf(stderr, "FETCH: %s", PQerrorMessage(FConn));
            PQclear(stranka);
            FKonec = true;
            return false;
        }
        const bool prvni = FStranky.empty();
        if (!prvni)
            beginInsertRows({}, FRadku, FRadku + PQntuples(stranka) - 1);
        else
            beginResetModel();
        FStranky.push_back(stranka);
        FRadku += PQntuples(stranka);
        if (!prvni)
            endInsertRows();
        else
            endResetModel();
        return true;
    }
    const PGresult* PrvniStranka() const { return FStranky.empty() ? nullptr : FStranky.front(); }
    const char* Hodnota(int radek, int sloupec) const
    {
        return PQgetvalue(FStranky[size_t(radek / 64)], radek % 64, sloupec);
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FRadku; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || FStranky.empty() ? 0 : PQnfields(FStranky.front());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return QString::fromUtf8(Hodnota(index.row(), index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && !FStranky.empty())
            return QString::fromUtf8(PQfname(FStranky.front(), section));
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    PGconn* FConn;
    std::vector<PGresult*> FStranky;
    int FRadku = 0;
    bool FOtevreny = false;
    bool FKonec = false;
};

// The plain twin of the module window over a plain connection of its own:
// the list in a table view, and a docked form of the current row's object
// refreshed on demand by the statement the viewer of its class reads it by
// (the class query's own, prepared with the id a parameter), a form of that
// statement's columns for each class of the list, as the viewer is one of
// its class.
class TProsteOkno {
public:
    TProsteOkno(const QByteArray& select, TKSQLConnection* session)
        : FConn(BranchConnect(application)), FModel(FConn)
    {
        FModel.Otevri(select.constData());
        const PGresult* radky = FModel.PrvniStranka();
        FIdSloupec = radky ? PQfnumber(radky, "id_objct") : -1;
        FTridaSloupec = radky ? PQfnumber(radky, "trida_objct") : -1;
        if (FIdSloupec < 0 || FTridaSloupec < 0)
            std::fprintf(stderr, "the module list has no rows, or no id or class\n");
        auto* seznam = new QTableView;
        // Rows of one height and no row numbers: the row header measures
        // the labels of up to a thousand rows at every page read.
        seznam->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        seznam->verticalHeader()->hide();
        seznam->setModel(&FModel);
        FOkno.setCentralWidget(seznam);
        FSeznam = seznam;
        FFormulare = new QStackedWidget;
        // The classes of the whole list, read untimed before the rounds.
        PGresult* tridy = PQexec(FConn, ("SELECT DISTINCT trida_objct FROM (" + select + ") s").constData());
        for (int r = 0; r < PQntuples(tridy); ++r)
            PripravTridu(QString::fromUtf8(PQgetvalue(tridy, r, 0)), session);
        PQclear(tridy);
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
        FModel.Zavri();
        PQfinish(FConn);
    }

    // The moves, the next page read at the end of the rows read, from the
    // top again past the last row. The view scrolls to the row once the
    // moves are over, as the module's grid does: scrolled at every move, it
    // would copy its picture a hundred times.
    void Posun()
    {
        FSeznam->setAutoScroll(false);
        for (int i = 0; i < PocetPosunu; ++i) {
            int dalsi = FSeznam->currentIndex().row() + 1;
            if (dalsi >= FModel.rowCount() && !FModel.Dalsi())
                dalsi = 0;
            FSeznam->setCurrentIndex(FModel.index(dalsi, 0));
        }
        FSeznam->setAutoScroll(true);
        QTimer::singleShot(0, FSeznam, [this] { FSeznam->scrollTo(FSeznam->currentIndex()); });
    }
    // The docked form of the current row's object.
    void Obnov()
    {
        const int radek = FSeznam->currentIndex().row();
        const char* parametr = FModel.Hodnota(radek, FIdSloupec);
        const auto trida = FTridy.find(QString::fromUtf8(FModel.Hodnota(radek, FTridaSloupec)));
        if (trida == FTridy.end())
            return;
        PGresult* objekt = PQexecPrepared(FConn, trida->second.Prikaz.c_str(), 1, &parametr, nullptr, nullptr, 0);
        if (PQresultStatus(objekt) != PGRES_TUPLES_OK || PQntuples(objekt) != 1)
            std::fprintf(stderr, "object %s: %s", parametr, PQerrorMessage(FConn));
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
    TSeznamKurzoru FModel;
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
