// The road's second step: a module window opened through its descriptor
// until it shows the list of its first folder (the window, its folder tree,
// the start folder, the view made for it and the list's first page), beside
// opening the same list alone; and bringing the open window forward again,
// beside showing and raising a bare window. The goals are under 100 ms and
// under 20 ms. And the folder change of an open module window: from the end
// of the synchronisation delay until the default folder view lists the
// first page of a folder of 10,000, 100,000 or 1,000,000 linked
// organisations (a branch of its own for each size), beside that page of
// the view's own list query through a plain libpq cursor of the same
// login; the goal is under 50 ms at every size, for the administrator and
// for an ordinary user. Each change shows a folder of one organisation
// first, untimed, so that the big folder is shown anew. One start of the
// main client by its switches serves every iteration of a size and login;
// LUMRA_BENCH_ITERATIONS sets their number (else three seconds of them).
// The window's opening and bringing forward use the smallest size's
// branch. Starts a private server in a temporary folder and imports the
// built master branch into it, once per size; runs offscreen.
#include "BenchKlient.h"
#include "BenchScreens.h"
#include "BenchSession.h"
#include "BenchSeznam.h"
#include "BenchStartOkna.h"
#include "app/shell/RegistrujShell.h"
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/StartAplikace.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "app/viewers/lists/FmeFolderView.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "platform/AppContext.h"
#include "platform/LoggingUserInteraction.h"
#include "platform/data/TDataSource.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QLayout>
#include <initializer_list>

namespace {

using namespace bench;

const char* const application = "bench_modul";
const char* const ordinaryUser = "bench_uzivatel";
const QString kodModulu = QStringLiteral("IFC");
// The big and the small folder of each size's branch.
std::map<int, TMastery> slozky;

// The list a folder view shows: the objects of the folder's class.
class TFmSeznamBench : public TFmFolderView {
public:
    explicit TFmSeznamBench(QWidget* owner) : TFmFolderView(owner, QStringLiteral("*"))
    {
        Seznam.SetConnection(&TDbZakl::Current().WDbLumravia());
        DsSeznam()->SetDataSet(&Seznam);
    }
    ~TFmSeznamBench() override { DsSeznam()->SetDataSet(nullptr); }

    TKWQuerySezDO Seznam;
};

// A module window whose folder tree shows the nodes of the kinds, the root
// kind selected first.
class TFormModulBench : public TFormModulCW {
public:
    TFormModulBench(QWidget* owner, std::initializer_list<int> druhyUzlu, quint8 vychoziDruhKorene = 0)
        : TFormModulCW(owner, kodModulu, QStringLiteral("OB"), vychoziDruhKorene)
    {
        FStrom = new TKDBTreeFolders(NavigacniPanel());
        FStrom->setObjectName(QStringLiteral("KDBTrViSlozky"));
        TKFolderTypes druhy;
        for (const int druh : druhyUzlu)
            druhy.set(druh);
        FStrom->SetDruhyUzlu(druhy);
        NavigacniPanel()->layout()->addWidget(FStrom);
    }
    void PripojilSeServer() override
    {
        FStrom->SetDataBase(&TDbZakl::Current().WDbLumravia());
        PripojStrom(FStrom);
        TFormModulCW::PripojilSeServer();
    }

private:
    TKDBTreeFolders* FStrom;
};

// A module window over the start page, whose list is its first folder.
class TFormModulStart : public TFormModulBench {
public:
    explicit TFormModulStart(QWidget* owner) : TFormModulBench(owner, {4}, 4) {}
};

// A module window whose tree holds the document folders with their shared
// branch, where the benchmark's folders are.
class TFormModulSlozek : public TFormModulBench {
public:
    explicit TFormModulSlozek(QWidget* owner) : TFormModulBench(owner, {19, 2}) {}
};

// The shared root of the document folders with the small and the big
// folder in it, all readable by everybody; the organisations linked into
// them; the ordinary user. One branch per list size.
TMastery SetupSize(const std::string& sized, int size)
{
    const char* aplikace = sized.c_str();
    ImportBranch(aplikace);
    PGconn* admin = BranchConnect(aplikace);
    const std::string koren = Value(admin, "SELECT CREATE_OBJCT('OBSLDS', 'Sdílené dokumenty')");
    TMastery mastery;
    mastery.Velky = Value(admin, "SELECT CREATE_OBJCT('OBSLDS', 'Velká složka')");
    mastery.Maly = Value(admin, "SELECT CREATE_OBJCT('OBSLDS', 'Malá složka')");
    Exec(admin, "SET session_replication_role = replica");
    Exec(admin, ("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = NULL, PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = " + koren).c_str());
    Exec(admin, ("UPDATE TOBJCT SET OTEC_OBJCT = " + koren + ", PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT IN (" + mastery.Velky +
                 ", " + mastery.Maly + ")").c_str());
    Exec(admin, "SET session_replication_role = origin");
    FillOrganisations(admin, size, "'Firma ' || lpad(g::text, 7, '0')");
    LinkOrganisationsIntoFolders(admin, mastery.Maly, mastery.Velky);
    Exec(admin, "VACUUM ANALYZE TOBJCT");
    Exec(admin, "VACUUM ANALYZE TSUBJC");
    Exec(admin, "VACUUM ANALYZE TORGAN");
    Exec(admin, "VACUUM ANALYZE TVAZBY");
    PQfinish(admin);
    CreateBranchUser(aplikace, ordinaryUser);
    return mastery;
}

void Setup()
{
    for (const int size : ListSizes())
        slozky[size] = SetupSize(SizedApplication(application, size), size);
}

// Runs the body with the main client started as the superuser.
void SeStartem(const std::function<void(TKPopiskaModulu& popiska)>& telo)
{
    SKlientem(SizedApplication(application, ListSizes().front()).c_str(), {QStringLiteral("/MOD=") + kodModulu}, [&] {
        RegistrujFolderView(QStringLiteral("*"), QStringLiteral("TFmSeznamBench"),
                            [](QWidget* o) { return new TFmSeznamBench(o); });
        RegistrujModulCW<TFormModulStart>(kodModulu);
    }, [&](TDbZakl&, TGlobAkce&) {
        // The start module's own request comes first and goes.
        QCoreApplication::processEvents();
        TKPopiskaModulu* popiska = DejPopiskuModulu(kodModulu);
        delete popiska->Okno();
        telo(*popiska);
        delete popiska->Okno();
    });
}

bool UkazujeSeznam(const TKPopiskaModulu& popiska)
{
    auto* okno = dynamic_cast<TFormModulCW*>(popiska.Okno());
    IFolderView* frame = okno ? okno->AktFolderView() : nullptr;
    return okno && okno->isVisible() && frame && frame->GetQueSeznam() && frame->GetQueSeznam()->Active();
}

void ModuleOpened(benchmark::State& state)
{
    SeStartem([&](TKPopiskaModulu& popiska) {
        TKWQuerySezDO seznam;
        seznam.SetConnection(&TDbZakl::Current().WDbLumravia());
        seznam.SetKodTridy(QStringLiteral("OB"));
        Alternate(
            state,
            [&] {
                popiska.OtevriOkno();
                QCoreApplication::processEvents();
                if (!UkazujeSeznam(popiska))
                    std::fprintf(stderr, "no list shown\n");
                delete popiska.Okno();
            },
            [&] {
                seznam.Open();
                seznam.Close();
            });
    });
}
BENCHMARK(ModuleOpened)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void ModuleBroughtForward(benchmark::State& state)
{
    SeStartem([&](TKPopiskaModulu& popiska) {
        popiska.OtevriOkno();
        QCoreApplication::processEvents();
        TKForm holy;
        holy.Loaded();
        Alternate(
            state,
            [&] {
                popiska.Okno()->showMinimized();
                popiska.OtevriOkno();
                QCoreApplication::processEvents();
            },
            [&] {
                holy.showMinimized();
                holy.showNormal();
                holy.raise();
                QCoreApplication::processEvents();
            });
    });
}
BENCHMARK(ModuleBroughtForward)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The folder node of the object, its branches expanded on the way.
TKTreeFolderNode* UzelSlozky(TKDBTreeFolders& strom, const std::string& id)
{
    for (int hloubka = 0; hloubka < 3; ++hloubka)
        for (TKTreeFolderNode* uzel : strom.FolderItems()) {
            if (uzel->IdObjektu() == QString::fromStdString(id))
                return uzel;
            uzel->setExpanded(true);
        }
    std::fprintf(stderr, "no node of the folder %s\n", id.c_str());
    return nullptr;
}

void FolderChanged(benchmark::State& state, const char* login)
{
    const int size = int(state.range(0));
    const std::string& bigFolder = slozky.at(size).Velky;
    const std::string& smallFolder = slozky.at(size).Maly;
    SKlientem(SizedApplication(application, size).c_str(), {QStringLiteral("/MOD=") + kodModulu}, [&] {
        RegistrujModulCW<TFormModulSlozek>(kodModulu);
    }, [&](TDbZakl&, TGlobAkce&) {
        QCoreApplication::processEvents();
        auto* okno = dynamic_cast<TFormModulCW*>(DejPopiskuModulu(kodModulu)->Okno());
        if (!okno || !okno->StromSlozek()) {
            std::fprintf(stderr, "no module window\n");
            return;
        }
        TKDBTreeFolders& strom = *okno->StromSlozek();
        TKTreeFolderNode* velka = UzelSlozky(strom, bigFolder);
        TKTreeFolderNode* mala = UzelSlozky(strom, smallFolder);
        if (!velka || !mala)
            return;
        // The delay runs out by the benchmark's call alone.
        okno->CasovacSync().SetInterval(100000);
        const auto zmena = [&](TKTreeFolderNode* uzel) {
            strom.SetSelected(uzel);
            okno->TimerSyncTimer();
        };
        zmena(velka);
        if (!UkazujeSeznam(*okno->Popiska()))
            std::fprintf(stderr, "no list shown\n");
        // The folder's id in place of its host variable.
        QByteArray select = PrelozenyDotazSeznamu(*okno->AktFolderView()->GetQueSeznam());
        select.replace("$1", QByteArray::fromStdString(bigFolder));
        PGconn* conn = BranchConnect(SizedApplication(application, size).c_str(), login);
        Alternate(
            state,
            [&] {
                okno->TimerSyncTimer();
                if (!okno->AktFolderView()->GetQueSeznam()->Active())
                    std::fprintf(stderr, "no list shown\n");
            },
            [&] { OpenFirstThroughLibpq(conn, select.constData()); },
            [&] {
                zmena(mala);
                strom.SetSelected(velka);
            });
        PQfinish(conn);
        delete okno;
    }, login);
}
BENCHMARK_CAPTURE(FolderChanged, Administrator, TLocalServer::SuperUser)->Apply(ListBenchmark);
BENCHMARK_CAPTURE(FolderChanged, OrdinaryUser, ordinaryUser)->Apply(ListBenchmark);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
