#include "nonvisual/support/ProduktFixture.h"

#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"

void ProduktFixture::SetUp()
{
    ASSERT_TRUE(dataDir.isValid());
    qputenv("XDG_DATA_HOME", dataDir.path().toUtf8());
    interaction = test::SkriptovanaInterakce(context);
    branch = std::make_unique<test::TLumraBranch>(db);
    admin = branch->Admin();
    ASSERT_NO_FATAL_FAILURE(test::PripravSuperuzivatele(admin));
    zakladniCenik = Hodnota("SELECT nextval('seq_id_objct')");
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (%1, 'OBDMSM', 'Základní ceník');"
                      "INSERT INTO TCNPRO (ID_CNPRO) VALUES (%1);"
                      "CALL GLINF_SetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK', '%1')")
           .arg(zakladniCenik));

    dialog = new test::TRecordingDialog(mrNo);
    test::TPrihlaseni p;
    const bool prihlasen = test::Prihlas(p, db.ServerName(), branch->Application(),
                                         QString::fromLatin1(TLocalServer::SuperUser), test::RunServer().Password(),
                                         dialog);
    session = std::move(p.Session);
    slovnik = std::move(p.Slovnik);
    globInfo = std::move(p.GlobInfo);
    uzivatel = std::move(p.Uzivatel);
    ASSERT_TRUE(prihlasen);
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
    test::PgPrikazy(admin, sql);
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
