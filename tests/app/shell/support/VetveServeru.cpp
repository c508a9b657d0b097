/*
 * Prepares a server whose master branch is really imported, so that tests can create, list and
 * change branches on it. The import runs once per suite, and each test gets a connected session of
 * its own. VytvorVetev adds small branches with just two tables, one of settings and one of
 * periods. They stay in the suite's database until its end, whereas properties changed through
 * NastavVlastnost are put back after each test.
 */
#include "app/shell/support/VetveServeru.h"

#include "kernel/Kernel.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/TRegistry.h"

#include <QFileInfo>

test::TTestDatabase* VetveServeruTest::Db = nullptr;
test::TLumraBranch* VetveServeruTest::Branch = nullptr;
cdp_t VetveServeruTest::Admin = nullptr;

void VetveServeruTest::SetUpTestSuite()
{
    test::VytvorVetevSady(Db, Branch, Admin);
    test::PripravSuperuzivatele(Admin);
    // The list of branches calls functions of this master; without the import it would fall back
    // to constants.
    ASSERT_TRUE(Import_appl_ex(Admin, test::MasterBranchFile(), 20, QStringLiteral("_LUMRA_MASTER")))
        << cd_Sz_error(Admin);
}

void VetveServeruTest::TearDownTestSuite()
{
    test::ZrusVetevSady(Db, Branch, Admin);
}

// A failed assertion returns only from this function, so the calling test goes on unless it checks
// for the failure itself.
void NastavInstalacniAdresar(const QString& adresar)
{
    TRegistry registr;
    registr.SetRootKey(HKEY_LOCAL_MACHINE);
    // The second argument lets the key be created when it does not exist yet.
    ASSERT_TRUE(registr.OpenKey(QStringLiteral("\\Software\\Zornetsoft\\Lumravia"), true));
    registr.WriteString(QStringLiteral("InstallDir"), adresar);
}

QString AdresarSVetvemi()
{
    // Goes two levels up from the file: for /a/b/c.x the inner path is /a/b and the outer one /a.
    return QFileInfo(QFileInfo(test::MasterBranchFile()).path()).path();
}

void VetveServeruTest::SetUp()
{
    TAppContext& c = context.Context();
    runner = &c.Set(std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Skriptovany));
    interaction = test::SkriptovanaInterakce(context);
    session = NovaRelace();
    ASSERT_TRUE(session->Connected());
}

void VetveServeruTest::TearDown()
{
    session.reset();
    // The newest change is undone first, so the original value is written last. A property set to
    // TRUE, true and ne has recorded its original, TRUE and true; going backwards ends at the
    // original.
    for (auto it = FVlastnosti.rbegin(); it != FVlastnosti.rend(); ++it)
        cd_Set_property_value(Admin, it->Vlastnik, it->Jmeno, 0, it->Hodnota);
}

// The session is returned even when the login was refused, so the caller has to check Connected().
std::unique_ptr<TKSQLConnection> VetveServeruTest::NovaRelace(const QString& login, const QString& heslo)
{
    auto relace = test::NoveSpojeni(Db->ServerName(), login, heslo);
    // The event connection is not needed, and the branch maintenance
    // waits for the other clients of the database.
    relace->NastavUdalosti(false);
    relace->SetConnected(true);
    return relace;
}

// Builds the branch by plain statements under a unique name, which it returns. The texts are put
// between quotes as they are, so they must not contain an apostrophe.
QString VetveServeruTest::VytvorVetev(const QString& predpona, const QString& druh, const QString& koment,
    int verze, const std::vector<TObdobiVetve>& obdobi)
{
    const QString jmeno = test::UniqueName(predpona);
    test::Pg(Admin, QStringLiteral("SELECT _lumra_sys.create_application('%1', NULL)").arg(jmeno));
    test::Pg(Admin, QStringLiteral("CREATE TABLE %1.tglinf (sekce_glinf varchar(31), promenna_glinf varchar(63), "
                                   "hodnota_glinf varchar(254), PRIMARY KEY (sekce_glinf, promenna_glinf))")
                        .arg(jmeno));
    // The three texts are filled in at once, which leaves %4 as the lowest marker for the number.
    test::Pg(Admin, QStringLiteral("INSERT INTO %1.tglinf VALUES ('LUMRAVIA', 'APPL_TYPE', '%2'), "
                                   "('LUMRAVIA', 'START_KOMENT', '%3'), ('LUMRAVIA', 'LAST_UPGRA', '%4')")
                        .arg(jmeno, druh, koment)
                        .arg(verze));
    test::Pg(Admin, QStringLiteral("CREATE TABLE %1.tucobd (idi_ucobd integer PRIMARY KEY, nazev_ucobd text, "
                                   "dt_start_ucobd date, dt_end_ucobd date, uzavreno_ucobd boolean NOT NULL DEFAULT false)")
                        .arg(jmeno));
    // As a branch does, for every login and the master's owner.
    test::PgPrikazy(Admin, QStringLiteral("GRANT USAGE ON SCHEMA %1 TO everybody; "
                                          "GRANT SELECT ON %1.tglinf, %1.tucobd TO everybody")
                               .arg(jmeno));
    for (const TObdobiVetve& o : obdobi)
        test::Pg(Admin, QStringLiteral("INSERT INTO %1.tucobd VALUES (%2, '%3', '%4', '%5', %6)")
                            .arg(jmeno)
                            .arg(o.Idi)
                            .arg(o.Nazev, o.Od.toString(Qt::ISODate), o.Do.toString(Qt::ISODate),
                                o.Uzavreno ? QStringLiteral("true") : QStringLiteral("false")));
    return jmeno;
}

void VetveServeruTest::NastavVlastnost(const QString& vlastnik, const QString& jmeno, const QString& hodnota)
{
    QString puvodni;
    cd_Get_property_value(Admin, vlastnik, jmeno, 0, puvodni);
    // Recorded before the write, so TearDown puts the value back even when the assertion below
    // fails.
    FVlastnosti.push_back({vlastnik, jmeno, puvodni});
    // The kernel call returns true on failure, hence the negated assertion.
    ASSERT_FALSE(cd_Set_property_value(Admin, vlastnik, jmeno, 0, hodnota)) << cd_Sz_error(Admin);
}

// Keeps the order of vetve, not that of vybrane, so a test can check the sorting. Names are
// compared without regard to case, and a wanted name that is not in the list is simply missing
// from the result.
QStringList VetveServeruTest::Jmena(const QVector<TKVetev>& vetve, const QStringList& vybrane)
{
    QStringList jmena;
    for (const TKVetev& v : vetve)
        if (vybrane.contains(v.Nazev, Qt::CaseInsensitive))
            jmena << v.Nazev;
    return jmena;
}

QStringList VetveServeruTest::Zpravy() const
{
    QStringList texty;
    for (const TUserRequest& r : interaction->Requests())
        texty << r.Text;
    return texty;
}
