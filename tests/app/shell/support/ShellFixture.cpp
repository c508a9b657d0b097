/*
 * Provides start windows that note each call as a line of text and answer from presets, and a
 * fixture with one database and branch per suite and a fresh context per test. A test presets the
 * answers, runs the start and compares the noted lines, so their exact wording is part of the
 * expectations. The main data module is created only on request, by VytvorDbZakl, and TearDown
 * removes it again.
 */
#include "app/shell/support/ShellFixture.h"

#include "kernel/KernelTestSql.h"

namespace test {

bool TTestStartOkna::PripravVetve(TKSQLConnection&, bool filtrovat)
{
    Volani << (filtrovat ? QStringLiteral("PripravVetve filtr") : QStringLiteral("PripravVetve vse"));
    return VetvePripraveny;
}

int TTestStartOkna::ZobrazVetve(TKSQLConnection& session, QString& idObdobi)
{
    Volani << QStringLiteral("ZobrazVetve");
    // Each call uses up one answer from the front. An empty queue cancels, so a start that asks
    // more often than the test foresaw does not get another OK.
    const int vysledek = VysledkyVetvi.empty() ? int(mrCancel) : VysledkyVetvi.front();
    if (!VysledkyVetvi.empty())
        VysledkyVetvi.pop_front();
    // Only an OK touches the session and idObdobi. The application is set first because the period
    // is then asked of the session.
    if (vysledek == mrOk) {
        session.SetApplication(Vetev);
        idObdobi = session.DejIdAktUcObd();
    }
    return vysledek;
}

bool TTestStartOkna::Upgrade(TKSQLConnection&)
{
    Volani << QStringLiteral("Upgrade");
    return UpgradeProbehl;
}

void TTestStartOkna::ZobrazSplash()
{
    Volani << QStringLiteral("Splash");
}

void TTestStartOkna::SplashPokrok(int procent)
{
    Volani << QStringLiteral("Splash %1").arg(procent);
}

void TTestStartOkna::ZavriSplash()
{
    Volani << QStringLiteral("Splash konec");
}

bool TTestStartOkna::NoveHeslo(TKSQLConnection&, QString&)
{
    Volani << QStringLiteral("NoveHeslo");
    // No new password is given, and the caller's string stays as it was.
    return false;
}

int TTestStartOkna::RegistraceServeru(const QString& navrh, QString& jmeno)
{
    Volani << QStringLiteral("RegistraceServeru ") + navrh;
    jmeno = navrh;
    return mrCancel;
}

void TTestStartOkna::DokonciStart(TKSQLConnection&)
{
    Volani << QStringLiteral("DokonciStart");
}

} // namespace test

test::TTestDatabase* ShellTest::Db = nullptr;
test::TLumraBranch* ShellTest::Branch = nullptr;
cdp_t ShellTest::Admin = nullptr;
QString ShellTest::Login;
const QString ShellTest::Heslo = QStringLiteral("Shell-zkouska-2026");

void ShellTest::SetUpTestSuite()
{
    test::VytvorVetevSady(Db, Branch, Admin);
    test::OznacInicializovany(Admin);
    // The user is created in the branch, so the branch has to exist by now. The returned name is
    // kept, as that is what the tests log in with.
    Login = Branch->CreateUser(QStringLiteral("shell"), Heslo);
}

void ShellTest::TearDownTestSuite()
{
    test::ZrusVetevSady(Db, Branch, Admin);
}

void ShellTest::SetUp()
{
    TAppContext& c = context.Context();
    runner = &c.Set(std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Skriptovany));
    auto skriptovana = std::make_unique<TScriptedUserInteraction>();
    // The pointer is taken before the move empties skriptovana. The context owns the object from
    // then on, and the fixture only borrows it, as it does the runner.
    interaction = skriptovana.get();
    c.SetUserInteraction(std::move(skriptovana));
}

void ShellTest::TearDown()
{
    // The module goes while the interaction and the runner are still in the context.
    context.Context().Remove<TDbZakl>();
}

QStringList ShellTest::PrepinaceUzivatele()
{
    return {QStringLiteral("/DB=") + Db->ServerName(), QStringLiteral("/APPL=") + Branch->Application(),
            QStringLiteral("/USR=") + Login, QStringLiteral("/PWD=") + Heslo};
}

TDbZakl& ShellTest::VytvorDbZakl(const QStringList& prepinace)
{
    TDbZakl& dbZakl = context.Context().Set(std::make_unique<TDbZakl>(TPrepinace::Rozeber(prepinace)));
    dialog = new test::TRecordingDialog(mrNo);
    dbZakl.UserLumra().SetDialog(dialog);
    return dbZakl;
}

QStringList ShellTest::Zpravy() const
{
    QStringList texty;
    for (const TUserRequest& r : interaction->Requests())
        texty << r.Text;
    return texty;
}

void ShellTest::NastavVlastnost(const QString& jmeno, const QString& hodnota)
{
    // Deleting first lets the insert below work whether or not the property existed. A null value
    // therefore just removes the property, while an empty but non-null one is stored. Names are
    // kept in lower case in both statements.
    test::Pg(Admin, QStringLiteral("DELETE FROM _lumra_sys.properties WHERE owner = '@LUMRAVIA' AND name = '%1'")
                        .arg(jmeno.toLower()));
    if (!hodnota.isNull())
        test::Pg(Admin, QStringLiteral("INSERT INTO _lumra_sys.properties (owner, name, value) VALUES "
                                       "('@LUMRAVIA', '%1', '%2')")
                            .arg(jmeno.toLower(), hodnota));
}
