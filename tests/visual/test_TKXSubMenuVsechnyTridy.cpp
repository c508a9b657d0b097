// The submenu of all classes over the branch's class registry and the
// logged-in user's rights on the classes.
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXSubMenuVsechnyTridy.h"
#include "visual/support/VisualFixture.h"

#include <QMenu>

namespace {

QStringList Texty(const QMenu* menu)
{
    QStringList texty;
    for (const QAction* a : menu->actions())
        texty << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texty;
}

QAction* Polozka(const QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// The user may see but not create persons and user groups, and does not
// see distribution lists at all.
class TKXSubMenuVsechnyTridyTest : public BranchVisualTest {
protected:
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        const qint64 id = idUzivatele.toLongLong();
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TPRTRI WHERE ID_PRTRI >= 990000"));
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TPRTRI (ID_PRTRI, KOD_TRIDY_PRTRI, ID_SUBJ_PRTRI, DOSTUP_PRTRI, "
                                      "PRAVO_INS_PRTRI) VALUES (990001, 'OBSUOS', $1, true, false), "
                                      "(990002, 'OBSUGR', $1, true, false), (990003, 'OBSUDL', -1, true, true)",
                               {id}));
        user = dynamic_cast<TKUserLumra*>(DejUzivatele());
        ASSERT_TRUE(user);
        ASSERT_FALSE(user->GetVyvojar());
        user->DatoveTridy()->ResetPravaTrid();
        menu.OnItemClick = [this](TKXMenuItemTrida*, TKDatovaTrida* trida) { vybrane << trida->KodTridy(); };
    }

    void Sestav(const QString& koren, bool vytvareni)
    {
        menu.SetActionCanCreate(vytvareni);
        menu.SetTridaRoot(koren);
        menu.SetUserLumra(user);
    }

    TKUserLumra* user = nullptr;
    TKXSubMenuVsechnyTridy menu;
    QStringList vybrane;
};

TEST_F(TKXSubMenuVsechnyTridyTest, CreatingListsWhatTheUserMayInsertOrWhatHasSubclasses)
{
    Sestav(QStringLiteral("OBSU"), true);
    const QStringList texty = Texty(menu.Items()->Menu());
    EXPECT_TRUE(texty.contains(QStringLiteral("Organizace")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Osoba")));
    EXPECT_FALSE(texty.contains(QStringLiteral("Skupina uživatelů")));
    EXPECT_FALSE(texty.contains(QStringLiteral("Distribuční seznam")));
    // Persons may be created, so their submenu offers the class itself first.
    auto* osoba = qobject_cast<TKXMenuItemTrida*>(Polozka(menu.Items()->Menu(), QStringLiteral("Osoba")));
    ASSERT_TRUE(osoba && osoba->menu());
    EXPECT_EQ(Texty(osoba->menu()), (QStringList{"Osoba", "-", "Uživatel"}));
    EXPECT_EQ(osoba->ImageIndex(), osoba->Trida()->IkonaUzlu());
    osoba->menu()->actions().at(0)->trigger();
    osoba->menu()->actions().at(2)->trigger();
    EXPECT_EQ(vybrane, (QStringList{"OBSUOS", "OBSUOSUZ"}));
}

TEST_F(TKXSubMenuVsechnyTridyTest, BrowsingListsEveryAccessibleClass)
{
    Sestav(QStringLiteral("OBSU"), false);
    const QStringList texty = Texty(menu.Items()->Menu());
    EXPECT_TRUE(texty.contains(QStringLiteral("Skupina uživatelů")));
    EXPECT_FALSE(texty.contains(QStringLiteral("Distribuční seznam")));
    menu.SetDelatUzivatele(false);
    menu.Sestav();
    const QAction* osoba = Polozka(menu.Items()->Menu(), QStringLiteral("Osoba"));
    ASSERT_TRUE(osoba);
    EXPECT_EQ(osoba->menu(), nullptr);
}

TEST_F(TKXSubMenuVsechnyTridyTest, RootFirstAndClassesThatCannotBeCreated)
{
    menu.SetVcetnePrvniTridy(true);
    Sestav(QStringLiteral("OB"), true);
    ASSERT_EQ(Texty(menu.Items()->Menu()), QStringList{"Objekt"});
    const QMenu* koren = menu.Items()->Menu()->actions().at(0)->menu();
    ASSERT_TRUE(koren);
    // Neither "Objekt" nor "Subjekt" allows creating: no item of its own, and
    // choosing it does nothing.
    EXPECT_EQ(Texty(koren).value(0), QStringLiteral("Subjekt"));
    QAction* subjekt = koren->actions().at(0);
    EXPECT_NE(Texty(subjekt->menu()).value(0), QStringLiteral("Subjekt"));
    subjekt->trigger();
    menu.Items()->Menu()->actions().at(0)->trigger();
    EXPECT_TRUE(vybrane.isEmpty());
}

TEST_F(TKXSubMenuVsechnyTridyTest, UnknownRootOrNoUserLeavesTheMenuEmpty)
{
    Sestav(QStringLiteral("OBSU"), true);
    ASSERT_FALSE(menu.Items()->Menu()->actions().isEmpty());
    menu.SetTridaRoot(QStringLiteral("OBXXXX"));
    EXPECT_TRUE(menu.Items()->Menu()->actions().isEmpty());
    menu.SetTridaRoot(QStringLiteral("OBSU"));
    menu.SetUserLumra(nullptr);
    EXPECT_TRUE(menu.Items()->Menu()->actions().isEmpty());
}

} // namespace
