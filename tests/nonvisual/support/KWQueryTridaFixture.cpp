#include "nonvisual/support/KWQueryTridaFixture.h"

#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "nonvisual/framework/ExceptLumravia.h"

void KWQueryTridaFixture::SetUp()
{
    ASSERT_TRUE(dataDir.isValid());
    qputenv("XDG_DATA_HOME", dataDir.path().toUtf8());
    interaction = test::SkriptovanaInterakce(context);
    context.Context().SetMainWindow(&okno);
    branch = std::make_unique<test::TLumraBranch>(db);
    admin = branch->Admin();
    ASSERT_NO_FATAL_FAILURE(test::PripravSuperuzivatele(admin));
    PripravVetev();
    if (HasFatalFailure())
        return;
    prihlaseni = Prihlas(QString::fromLatin1(TLocalServer::SuperUser), test::RunServer().Password());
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
    test::Pg(admin, sql);
}

QString KWQueryTridaFixture::Hodnota(const QString& sql, const QVariantList& params)
{
    return test::SqlValue(admin, sql.toUtf8().constData(), params);
}

std::unique_ptr<KWQueryTridaFixture::TPrihlaseni> KWQueryTridaFixture::Prihlas(const QString& login,
                                                                                const QString& heslo)
{
    auto p = std::make_unique<TPrihlaseni>();
    test::Prihlas(*p, db.ServerName(), branch->Application(), login, heslo, NovyDialog(),
                  [this] { return okno.Vyjimky.join(u'|').toStdString(); });
    return p;
}

std::unique_ptr<KWQueryTridaFixture::TPrihlaseni> KWQueryTridaFixture::PrihlasNovehoUzivatele(const QString& prefix,
                                                                                               qint64* id)
{
    const QString heslo = QStringLiteral("Heslo-zkousky-1");
    const QString login = branch->CreateUser(prefix, heslo, QString(), id);
    return Prihlas(login, heslo);
}

std::string KWQueryTridaFixture::ProcBezPrikazu(const TKWQueryTrida& query) const
{
    return okno.Vyjimky.join(u'|').toStdString() + (query.Trida ? " trida" : " bez tridy") +
           (query.GlobInfo ? " gi" : " bez gi") + (query.Slovnik ? " slovnik" : " bez slovniku");
}

QString KWQueryTridaFixture::NovyObjekt(const QString& kod, const QString& nazev, const QString& otec)
{
    return Hodnota(QStringLiteral("SELECT CREATE_OBJCT($1, $2, NULL, NULL, NULL, $3::bigint)"),
                   {kod, nazev, otec.isEmpty() ? QVariant() : QVariant(otec)});
}
