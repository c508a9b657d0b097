#include "nonvisual/support/PrihlaseniVetve.h"

#include "common/TestBranch.h"
#include "kernel/ClientState.h"
#include "kernel/Kernel.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

#include <gtest/gtest.h>

namespace test {

TScriptedUserInteraction* SkriptovanaInterakce(TScopedAppContext& context)
{
    auto scripted = std::make_unique<TScriptedUserInteraction>();
    TScriptedUserInteraction* interakce = scripted.get();
    context.Context().SetUserInteraction(std::move(scripted));
    return interakce;
}

void OznacInicializovany(cdp_t admin)
{
    ASSERT_FALSE(cd_Set_property_value(admin, QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), 0,
                                       QStringLiteral("1")));
}

void PripravSuperuzivatele(cdp_t admin)
{
    const QString superuser = QString::fromLatin1(TLocalServer::SuperUser);
    ASSERT_TRUE(kernel::Exec(admin, "SELECT Create_Uzivatel($1, $2)", {superuser, superuser}));
    OznacInicializovany(admin);
}

void VytvorVetevSady(TTestDatabase*& db, TLumraBranch*& branch, cdp_t& admin)
{
    db = new TTestDatabase;
    branch = new TLumraBranch(*db);
    admin = branch->Admin();
}

void ZrusVetevSady(TTestDatabase*& db, TLumraBranch*& branch, cdp_t& admin)
{
    admin = nullptr;
    delete branch;
    branch = nullptr;
    delete db;
    db = nullptr;
}

std::unique_ptr<TKSQLConnection> NoveSpojeni(const QString& server, const QString& login, const QString& heslo)
{
    auto spojeni = std::make_unique<TKSQLConnection>();
    spojeni->SetServerName(server);
    spojeni->SetUserName(login.isEmpty() ? QString::fromLatin1(TLocalServer::SuperUser) : login);
    spojeni->SetPassword(login.isEmpty() ? RunServer().Password() : heslo);
    return spojeni;
}

bool Prihlas(TPrihlaseni& p, const QString& server, const QString& application, const QString& login,
             const QString& heslo, TKBaseDialog* dialog, const std::function<std::string()>& podrobnosti)
{
    p.Session = NoveSpojeni(server, login, heslo);
    TKSQLConnection* spojeni = p.Session.get();
    p.Slovnik->SetConnection(spojeni);
    p.GlobInfo->SetDatovySlovnik(p.Slovnik.get());
    p.GlobInfo->SetDatabase(spojeni);
    p.Uzivatel->SetConnection(spojeni);
    if (dialog) {
        p.Dialog = dynamic_cast<TRecordingDialog*>(dialog);
        p.Uzivatel->SetDialog(dialog);
    }
    const auto selhalo = [&](const std::string& co) {
        ADD_FAILURE() << login.toStdString() << ": " << co << "\n" << (podrobnosti ? podrobnosti() : std::string());
        return false;
    };
    spojeni->SetApplication(application);
    spojeni->SetConnected(true);
    if (!spojeni->Connected())
        return selhalo("not connected");
    try {
        return p.Uzivatel->StartujVsechno() || selhalo("the start-up failed");
    } catch (const std::exception& e) {
        return selhalo(DejTextVyjimky(e).toStdString());
    }
}

void DialektSql(cdp_t admin, const QString& text)
{
    uint32_t results[SQL_RESULT_COUNT] = {};
    if (cd_SQL_execute(admin, text, results)) {
        QString message;
        Get_error_num_text(admin, cd_Sz_error(admin), message);
        ADD_FAILURE() << text.toStdString() << ": " << message.toStdString();
    }
}

void Pg(cdp_t admin, const QString& sql)
{
    ASSERT_FALSE(Sql(admin, sql.toUtf8().constData())) << sql.toStdString() << ": "
                                                        << admin->ServerMessage.toStdString();
}

void PgPrikazy(cdp_t admin, const QString& text)
{
    for (const QString& prikaz : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        ASSERT_NO_FATAL_FAILURE(Pg(admin, prikaz));
}

QString TextInterniChyby(TObject* zprava)
{
    return DejTextInterniChyby(*static_cast<TKEObj_MsgInternalError*>(zprava));
}

QString RutinaATextChyby(TObject* zprava)
{
    const auto* chyba = dynamic_cast<const TKEObj_MsgInternalError*>(zprava);
    return chyba ? chyba->Routine + u':' + chyba->Text : QStringLiteral("interní chyba");
}

} // namespace test
