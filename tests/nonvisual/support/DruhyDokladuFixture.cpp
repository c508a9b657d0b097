#include "nonvisual/support/DruhyDokladuFixture.h"

#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "platform/data/TField.h"

test::TTestDatabase* DruhyDokladuFixture::Db = nullptr;
test::TLumraBranch* DruhyDokladuFixture::Branch = nullptr;
cdp_t DruhyDokladuFixture::Admin = nullptr;

namespace {

const char* const Rodice[] = {
    "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, DAT_VZNIK_OBJCT) VALUES "
    "(94501, 'OBSLDKPO', 'Pokladna korunová', '2026-01-01'), "
    "(94502, 'OBSLDKPO', 'Pokladna eurová', '2026-01-01'), "
    "(94503, 'OBSLDKPO', 'Pokladna jen korunová', '2026-01-01'), "
    "(94510, 'OBSLDKSK', 'Hlavní sklad', '2026-01-01'), "
    "(94520, 'OBSLDKBU', 'Účet v eurech', '2026-01-01'), "
    "(94530, 'OBPD', 'Koruny', NULL), (94531, 'OBPD', 'Eura', NULL)",
    "INSERT INTO TSLOZK (ID_SLOZK) VALUES (94501), (94502), (94503), (94510), (94520)",
    "INSERT INTO TSLDKL (ID_SLDKL, UCET_ZASOB_SLDKL) VALUES (94501, '211100'), (94502, '211200'), "
    "(94503, '211300'), (94510, '132000'), (94520, '221100')",
    "INSERT INTO TSLPOK (ID_SLPOK, CRADA_PRIJEM_SLPOK, CRADA_VYDEJ_SLPOK, DFLT_MENA_PRPEN_SLPOK, DAT_UZAV_SLPOK) "
    "VALUES (94501, 'PP', 'PV', 'CZK', '2026-01-01'), (94502, 'PP2', 'PV2', 'EUR', '2026-01-01'), "
    "(94503, 'PP3', 'PV3', 'CZK', '2026-01-01')",
    "INSERT INTO TSLSKL (ID_SLSKL, CRADA_PRIJEM_SLSKL, CRADA_VYDEJ_SLSKL) VALUES (94510, 'SP', 'SV')",
    "INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC) VALUES ('0800', '123456789', 'EUR')",
    "INSERT INTO TSLBUC (ID_SLBUC, SWIFT_BANUC_SLBUC, CISLO_BANUC_SLBUC, CRADA_BANVY_SLBUC) VALUES "
    "(94520, '0800', '123456789', 'BV')",
    "INSERT INTO TPRPEN (ID_PRPEN, MENA_PRPEN) VALUES (94530, 'CZK'), (94531, 'EUR')",
    "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
    "SELECT v.id, r.ID_ROLES, v.a, v.b, 'OBPD', 'OBSLDKPO' FROM (VALUES (94541, 94530, 94501), "
    "(94542, 94531, 94501), (94543, 94531, 94502), (94544, 94530, 94503)) AS v(id, a, b), "
    "(SELECT ID_ROLES FROM TROLES WHERE KOD_ROLES = 'SKLK') r",
    "INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY, JEDN_KURZY) VALUES ('EUR', '2020-01-01', 25, 1)",
    "INSERT INTO TCRADY (KOD_CRADY, UCOBD_CRADY, TRIDA_CRADY) SELECT r.kod, IDI_UCOBD, r.trida FROM TUCOBD, "
    "(VALUES ('PP', 'OBDOPEPO'), ('PV', 'OBDOPEPO'), ('PP2', 'OBDOPEPO'), ('PV2', 'OBDOPEPO'), "
    "('PP3', 'OBDOPEPO'), ('PV3', 'OBDOPEPO'), ('SP', 'OBDOSKPR'), ('SV', 'OBDOSKVY')) AS r(kod, trida)",
};

} // namespace

void DruhyDokladuFixture::SetUpTestSuite()
{
    test::VytvorVetevSady(Db, Branch, Admin);
    ASSERT_NO_FATAL_FAILURE(test::PripravSuperuzivatele(Admin));
    for (const char* sql : Rodice)
        Pg(QString::fromUtf8(sql));
}

void DruhyDokladuFixture::TearDownTestSuite()
{
    test::ZrusVetevSady(Db, Branch, Admin);
}

void DruhyDokladuFixture::SetUp()
{
    interaction = test::SkriptovanaInterakce(context);
    test::TPrihlaseni p;
    const bool prihlasen = test::Prihlas(p, Db->ServerName(), Branch->Application(),
                                         QString::fromLatin1(TLocalServer::SuperUser), test::RunServer().Password());
    session = std::move(p.Session);
    slovnik = std::move(p.Slovnik);
    globInfo = std::move(p.GlobInfo);
    uzivatel = std::move(p.Uzivatel);
    ASSERT_TRUE(prihlasen);
    dialog = new test::TRecordingDialog(mrNo, uzivatel.get());
    uzivatel->SetDialog(dialog);
}

void DruhyDokladuFixture::TearDown()
{
    // The user, the settings and the dictionary unlink from the session first.
    uzivatel.reset();
    globInfo.reset();
    slovnik.reset();
    session.reset();
}

void DruhyDokladuFixture::Pg(const QString& sql)
{
    test::Pg(Admin, sql);
}

QString DruhyDokladuFixture::Hodnota(const QString& sql)
{
    return test::SqlValue(Admin, sql.toUtf8().constData());
}

std::unique_ptr<TKWQueryTrida> DruhyDokladuFixture::NovyDoklad(const QString& kod)
{
    auto query = Doklad(kod, QStringLiteral("0"));
    query->Insert();
    return query;
}

std::unique_ptr<TKWQueryTrida> DruhyDokladuFixture::Doklad(const QString& kod, const QString& id)
{
    TKWQueTridaClassRef trida = GetClassPanelTridy(kod);
    EXPECT_NE(trida, nullptr) << kod.toStdString();
    std::unique_ptr<TKWQueryTrida> query(trida->Vytvor(nullptr));
    query->SetConnection(session.get());
    query->SetKodTridy(kod);
    query->SetIdObjektu(id);
    query->Open();
    return query;
}

TField* DruhyDokladuFixture::Pole(TKWQueryTrida& query, const char* jmeno)
{
    TField* pole = query.FindField(QLatin1String(jmeno));
    EXPECT_NE(pole, nullptr) << jmeno;
    return pole;
}

QString DruhyDokladuFixture::Text(TKWQueryTrida& query, const char* jmeno)
{
    TField* pole = Pole(query, jmeno);
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}
