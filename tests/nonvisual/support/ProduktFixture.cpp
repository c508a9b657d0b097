#include "nonvisual/support/ProduktFixture.h"

#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "nonvisual/framework/KSystemUtils.h"

void ProduktFixture::SetUp()
{
    ASSERT_TRUE(dataDir.isValid());
    qputenv("XDG_DATA_HOME", dataDir.path().toUtf8());
    auto scripted = std::make_unique<TScriptedUserInteraction>();
    interaction = scripted.get();
    context.Context().SetUserInteraction(std::move(scripted));
    branch = std::make_unique<test::TLumraBranch>(db);
    admin = branch->Admin();
    const QString superuser = QString::fromLatin1(TLocalServer::SuperUser);
    ASSERT_TRUE(kernel::Exec(admin, "SELECT Create_Uzivatel($1, $2)", {superuser, superuser}));
    ASSERT_FALSE(cd_Set_property_value(admin, QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), 0,
                                       QStringLiteral("1")));
    zakladniCenik = Hodnota("SELECT nextval('seq_id_objct')");
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (%1, 'OBDMSM', 'Základní ceník');"
                      "INSERT INTO TCNPRO (ID_CNPRO) VALUES (%1);"
                      "CALL GLINF_SetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK', '%1')")
           .arg(zakladniCenik));

    session = std::make_unique<TKSQLConnection>();
    slovnik = std::make_unique<TKDatovySlovnik>();
    globInfo = std::make_unique<TKGlobInfo>();
    uzivatel = std::make_unique<TKUserLumra>();
    dialog = new TProduktDialog();
    uzivatel->SetDialog(dialog);
    session->SetServerName(db.ServerName());
    session->SetUserName(superuser);
    session->SetPassword(test::RunServer().Password());
    slovnik->SetConnection(session.get());
    globInfo->SetDatovySlovnik(slovnik.get());
    globInfo->SetDatabase(session.get());
    uzivatel->SetConnection(session.get());
    session->SetApplication(branch->Application());
    session->SetConnected(true);
    ASSERT_TRUE(session->Connected());
    try {
        ASSERT_TRUE(uzivatel->StartujVsechno());
    } catch (const std::exception& e) {
        FAIL() << DejTextVyjimky(e).toStdString();
    }
}

void ProduktFixture::TearDown()
{
    session.reset();
    uzivatel.reset();
    globInfo.reset();
    slovnik.reset();
    qunsetenv("XDG_DATA_HOME");
}

void ProduktFixture::Pg(const QString& sql)
{
    for (const QString& prikaz : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        ASSERT_FALSE(test::Sql(admin, prikaz.toUtf8().constData())) << prikaz.toStdString();
}

QString ProduktFixture::Hodnota(const QString& sql, const QVariantList& params)
{
    return test::SqlValue(admin, sql.toUtf8().constData(), params);
}

QString ProduktFixture::NovyProdukt(const QString& nazev, const QString& kodTridy)
{
    const QString id = Hodnota("SELECT nextval('seq_id_objct')");
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (%1, '%2', '%3');"
                      "INSERT INTO TPRODU (ID_PRODU, MER_JED_PRODU) VALUES (%1, 'ks')")
           .arg(id, kodTridy, nazev));
    return id;
}

void ProduktFixture::Cena(const QString& idCeniku, const QString& idProduktu, const QString& cena)
{
    Pg(QStringLiteral("INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (%1, %2) ON CONFLICT DO NOTHING;"
                      "INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC) SELECT ID_CNPOB, "
                      "'2026-01-01', %3 FROM TCNPOB WHERE ID_CNPRO_CNPOB = %1 AND ID_PRODU_CNPOB = %2")
           .arg(idCeniku, idProduktu, cena));
}
