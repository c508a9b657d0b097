#include "nonvisual/support/KWQueryTridaFixture.h"

#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "nonvisual/framework/ExceptLumravia.h"

void TKWQueryTridaOkno::CMWievExcept(const std::exception& e)
{
    Vyjimky << DejTextVyjimky(e);
}

void TKWQueryTridaOkno::CMWievInternalError(TObject* zprava)
{
    if (!VnitrniChyby)
        return;
    const auto* chyba = dynamic_cast<const TKEObj_MsgInternalError*>(zprava);
    Vyjimky << (chyba ? chyba->Routine + u':' + chyba->Text : QStringLiteral("interní chyba"));
}

void KWQueryTridaFixture::SetUp()
{
    ASSERT_TRUE(dataDir.isValid());
    qputenv("XDG_DATA_HOME", dataDir.path().toUtf8());
    auto scripted = std::make_unique<TScriptedUserInteraction>();
    interaction = scripted.get();
    context.Context().SetUserInteraction(std::move(scripted));
    context.Context().SetMainWindow(&okno);
    branch = std::make_unique<test::TLumraBranch>(db);
    admin = branch->Admin();
    const QString superuser = QString::fromLatin1(TLocalServer::SuperUser);
    ASSERT_TRUE(kernel::Exec(admin, "SELECT Create_Uzivatel($1, $2)", {superuser, superuser}));
    ASSERT_FALSE(cd_Set_property_value(admin, QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), 0,
                                       QStringLiteral("1")));
    PripravVetev();
    if (HasFatalFailure())
        return;
    prihlaseni = Prihlas(superuser, test::RunServer().Password());
    session = prihlaseni->Session.get();
    dialog = prihlaseni->Dialog;
}

void KWQueryTridaFixture::TearDown()
{
    prihlaseni.reset();
    context.Context().SetMainWindow(nullptr);
    qunsetenv("XDG_DATA_HOME");
}

void KWQueryTridaFixture::Pg(const QString& sql)
{
    ASSERT_FALSE(test::Sql(admin, sql.toUtf8().constData())) << sql.toStdString();
}

QString KWQueryTridaFixture::Hodnota(const QString& sql, const QVariantList& params)
{
    return test::SqlValue(admin, sql.toUtf8().constData(), params);
}

std::unique_ptr<KWQueryTridaFixture::TPrihlaseni> KWQueryTridaFixture::Prihlas(const QString& login,
                                                                                const QString& heslo)
{
    auto p = std::make_unique<TPrihlaseni>();
    TKSQLConnection* spojeni = p->Session.get();
    spojeni->SetServerName(db.ServerName());
    spojeni->SetUserName(login);
    spojeni->SetPassword(heslo);
    p->Slovnik->SetConnection(spojeni);
    p->GlobInfo->SetDatovySlovnik(p->Slovnik.get());
    p->GlobInfo->SetDatabase(spojeni);
    p->Uzivatel->SetConnection(spojeni);
    if (TKBaseDialog* dialogUzivatele = NovyDialog()) {
        p->Dialog = dynamic_cast<TRecordingDialog*>(dialogUzivatele);
        p->Uzivatel->SetDialog(dialogUzivatele);
    }
    spojeni->SetApplication(branch->Application());
    spojeni->SetConnected(true);
    EXPECT_TRUE(spojeni->Connected());
    try {
        EXPECT_TRUE(p->Uzivatel->StartujVsechno());
    } catch (const std::exception& e) {
        ADD_FAILURE() << DejTextVyjimky(e).toStdString() << "\n" << okno.Vyjimky.join(u'|').toStdString();
    }
    return p;
}

std::unique_ptr<KWQueryTridaFixture::TPrihlaseni> KWQueryTridaFixture::PrihlasNovehoUzivatele(const QString& prefix,
                                                                                               qint64* id)
{
    const QString heslo = QStringLiteral("Heslo-zkousky-1");
    const QString login = branch->CreateUser(prefix, heslo, QString(), id);
    return Prihlas(login, heslo);
}

QString KWQueryTridaFixture::NovyObjekt(const QString& kod, const QString& nazev, const QString& otec)
{
    return Hodnota(QStringLiteral("SELECT CREATE_OBJCT($1, $2, NULL, NULL, NULL, $3::bigint)"),
                   {kod, nazev, otec.isEmpty() ? QVariant() : QVariant(otec)});
}
