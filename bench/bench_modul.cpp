// The road's second step: a module window opened through its descriptor
// until it shows the list of its first folder (the window, its folder tree,
// the start folder, the view made for it and the list's first page), beside
// opening the same list alone; and bringing the open window forward again,
// beside showing and raising a bare window. The goals are under 100 ms and
// under 20 ms. One start of the main client by its switches serves every
// iteration. Starts a private server in a temporary folder and imports the
// built master branch into it; runs offscreen.
#include "BenchKlient.h"
#include "BenchSession.h"
#include "BenchStartOkna.h"
#include "app/shell/DmDbZakl.h"
#include "app/shell/DmGlobAkce.h"
#include "app/shell/FrmModulCW.h"
#include "app/shell/IChyboveDialogy.h"
#include "app/shell/Main.h"
#include "app/shell/RegistrujShell.h"
#include "app/shell/StartAplikace.h"
#include "app/viewers/FmeFolderView.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "platform/AppContext.h"
#include "platform/LoggingUserInteraction.h"
#include "platform/data/TDataSource.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QLayout>

namespace {

using namespace bench;

const char* const application = "bench_modul";
const QString kodModulu = QStringLiteral("IFC");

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

// A module window over the start page, whose list is its first folder.
class TFormModulBench : public TFormModulCW {
public:
    explicit TFormModulBench(QWidget* owner) : TFormModulCW(owner, kodModulu, QStringLiteral("OB"), 4)
    {
        FStrom = new TKDBTreeFolders(NavigacniPanel());
        FStrom->setObjectName(QStringLiteral("KDBTrViSlozky"));
        TKFolderTypes druhy;
        druhy.set(4);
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

void Setup()
{
    ImportBranch(application);
}

// Runs the body with the main client started as the superuser.
void SeStartem(const std::function<void(TKPopiskaModulu& popiska)>& telo)
{
    SKlientem(application, {QStringLiteral("/MOD=") + kodModulu}, [&] {
        RegistrujFolderView(QStringLiteral("*"), QStringLiteral("TFmSeznamBench"),
                            [](QWidget* o) { return new TFmSeznamBench(o); });
        RegistrujModulCW<TFormModulBench>(kodModulu);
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
