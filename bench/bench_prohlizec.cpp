// The road's last step: a viewer of an organisation shown from the request
// (the opener, the generic viewer, its class query, caption and open log,
// the window shown), beside opening the same object by its class query
// alone. The goal is under 150 ms. One start of the main client by its
// switches serves every iteration; each viewer is freed after it was
// shown. Starts a private server in a temporary folder and imports the
// built master branch into it; runs offscreen.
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
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "platform/AppContext.h"
#include "platform/LoggingUserInteraction.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_prohlizec";
std::string objectId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    objectId = Value(admin, "SELECT CREATE_OBJCT('OBSUOR', 'Prohlížená s.r.o.')");
    PQfinish(admin);
}

void ViewerShown(benchmark::State& state)
{
    ProhlizecVedleDotazuTridy(state, application, {}, QStringLiteral("OBSUOR"), QString::fromStdString(objectId));
}
BENCHMARK(ViewerShown)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
