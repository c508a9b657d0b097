/*
 * Gives a visual test its scripted surroundings and, for the branch tests, a freshly created user
 * logged in to a branch that the suite shares. VisualTest::SetUp has to run first, as the login
 * needs the scripted context in place.
 */
#include "visual/support/VisualFixture.h"

#include "visual/forms/TKUserDialog.h"

const QString BranchVisualTest::Heslo = QStringLiteral("Okna-zkouska-2026");
test::TTestDatabase* BranchVisualTest::Db = nullptr;
test::TLumraBranch* BranchVisualTest::Branch = nullptr;
cdp_t BranchVisualTest::Admin = nullptr;

void VisualTest::SetUp()
{
    TAppContext& c = context.Context();
    runner = &c.Set(std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Skriptovany));
    auto skriptovana = std::make_unique<TScriptedUserInteraction>();
    // The plain pointer is taken before the move, which leaves skriptovana empty; the context owns
    // the object afterwards.
    interaction = skriptovana.get();
    c.SetUserInteraction(std::move(skriptovana));
    // The cast is unchecked and relies on the main window being the null one.
    okno = &static_cast<TKNullMainWindow&>(DejHlavniOkno());
}

void BranchVisualTest::SetUpTestSuite()
{
    test::VytvorVetevSady(Db, Branch, Admin);
    test::OznacInicializovany(Admin);
}

void BranchVisualTest::TearDownTestSuite()
{
    test::ZrusVetevSady(Db, Branch, Admin);
}

void BranchVisualTest::SetUp()
{
    VisualTest::SetUp();
    qint64 id = 0;
    const QString login = Branch->CreateUser(QStringLiteral("okna"), Heslo, QString(), &id);
    idUzivatele = QString::number(id);
    prihlaseni = std::make_unique<test::TPrihlaseni>();
    dialog = new TKUserDialog();
    ASSERT_TRUE(test::Prihlas(*prihlaseni, Db->ServerName(), Branch->Application(), login, Heslo, dialog));
}

void BranchVisualTest::TearDown()
{
    prihlaseni.reset();
}
