// The notice-count combo over the demo branch: a second session gives the
// logged-in user notices and takes them away, the combo follows the
// server's notice events.
#include "visual/controls/KComboPocetAviz.h"
#include "visual/support/DemoVisualFixture.h"

#include "common/WaitUntil.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/actions/TKEveAkce.h"

#include <QAbstractItemView>

namespace {

QStringList Polozky(const QComboBox& combo)
{
    QStringList texty;
    for (int i = 0; i < combo.count(); ++i)
        texty << combo.itemText(i);
    return texty;
}

class KComboPocetAvizTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        idUzivatele = IdUzivatele(QStringLiteral("DEMOOBCHODNIK"));
        Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_ROLES_VAZBY = 171 AND ID_B_VAZBY = %1").arg(idUzivatele));
        Prihlas(QStringLiteral("DEMOOBCHODNIK"));
        user = dynamic_cast<TKUserLumra*>(Session()->UserLumra());
        ASSERT_TRUE(user);
        akce.SetConnection(Session());
        akce.Event()->SetEventName(QStringLiteral("@UK_AVIZO"));
        akce.SetActive(true);
        ASSERT_TRUE(test::WaitUntil([&] { return akce.Active(); }));
        user->SetAkceAviz(&akce);
    }

    void TearDown() override
    {
        combo.SetUserLumra(nullptr);
        user->SetAkceAviz(nullptr);
        akce.SetActive(false);
        DemoVisualTest::TearDown();
    }

    // A notice to the user on a new object of the class, made by another
    // session, on an object he may read or not; its relation's id.
    QString Avizo(const char* trida, bool citelny = true)
    {
        const QString objekt =
            Hodnota("SELECT CREATE_OBJCT($1, 'Avizovaný objekt')", {QString::fromLatin1(trida)});
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = NULL, ID_OWNGRP_OBJCT = NULL, PRAVA_OTH_OBJCT = '%1' "
                          "WHERE ID_OBJCT = %2")
               .arg(citelny ? QStringLiteral("R") : QString(), objekt));
        const QString id = Hodnota("SELECT DEJ_CIS_ID()");
        Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                          "TRIDA_B_VAZBY) SELECT %1, 171, ID_OBJCT, %3, TRIDA_OBJCT, 'OBSUOSUZ' FROM TOBJCT "
                          "WHERE ID_OBJCT = %2")
               .arg(id, objekt, idUzivatele));
        return id;
    }

    bool Ceka(const QStringList& polozky)
    {
        return test::WaitUntil([&] { return Polozky(combo) == polozky; });
    }

    QColor Barva(int index) const { return combo.itemData(index, Qt::ForegroundRole).value<QColor>(); }

    QString idUzivatele;
    TKUserLumra* user = nullptr;
    TKEveActChangeAvizo akce;
    TKComboPocetAviz combo;
};

TEST_F(KComboPocetAvizTest, NoticesComeAndGoWithTheOtherSessionsRelations)
{
    combo.Loaded();
    EXPECT_EQ(Polozky(combo), QStringList{"Celkem avíz: ?"});
    combo.SetUserLumra(user);
    EXPECT_EQ(Polozky(combo), QStringList{"Celkem avíz: 0"});
    EXPECT_EQ(combo.DejAktTridu()->KodTridy(), QStringLiteral("OB"));
    EXPECT_FALSE(combo.font().bold());
    // The main kinds of objects and the kinds of communications.
    QStringList kody;
    for (const TKDatovaTrida* trida : combo.TridyAviz())
        kody << trida->KodTridy();
    EXPECT_TRUE(kody.contains(QStringLiteral("OBDO")));
    EXPECT_TRUE(kody.contains(QStringLiteral("OBKOEM")));
    EXPECT_FALSE(kody.contains(QStringLiteral("OBKO")));
    EXPECT_FALSE(kody.contains(QStringLiteral("OBDODD")));
    EXPECT_EQ(combo.maxVisibleItems(), kody.size() + 1);

    const QString mail = Avizo("OBKOEM");
    ASSERT_TRUE(Ceka({"Celkem avíz: 1", "E-mail: 1"}));
    EXPECT_TRUE(combo.font().bold());
    EXPECT_EQ(Barva(1), QColor(Qt::red));
    EXPECT_EQ(combo.currentIndex(), 0);
    combo.showPopup();
    EXPECT_FALSE(combo.font().bold());
    combo.hidePopup();

    const QString faktura = Avizo("OBDODDPR");
    ASSERT_TRUE(test::WaitUntil([&] { return combo.count() == 3; }));
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Celkem avíz: 2"));
    EXPECT_TRUE(Polozky(combo).contains(QStringLiteral("Doklad: 1")));
    // The mail's class leaves; the invoice's moves up.
    Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY = %1").arg(mail));
    ASSERT_TRUE(Ceka({"Celkem avíz: 1", "Doklad: 1"}));
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.DejAktTridu()->KodTridy(), QStringLiteral("OBDO"));
    Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY = %1").arg(faktura));
    ASSERT_TRUE(Ceka({"Celkem avíz: 0"}));
    EXPECT_EQ(Barva(0), combo.palette().color(QPalette::Disabled, QPalette::Text));
}

// The server leaves the class of a notice's object out of its event; the
// user cannot read it of an object hidden from him, so that notice counts
// nowhere, while the next one, on an object he reads, does.
TEST_F(KComboPocetAvizTest, ANoticeOnAnObjectTheUserMayNotReadCountsNowhere)
{
    combo.Loaded();
    combo.SetUserLumra(user);
    Avizo("OBKOEM", false);
    Avizo("OBDODDPR");
    EXPECT_TRUE(Ceka({"Celkem avíz: 1", "Doklad: 1"})) << Polozky(combo).join(u',').toStdString();
}

TEST_F(KComboPocetAvizTest, ARegistryWithoutTheRootClassLeavesTheTotalUnknown)
{
    TKUserLumra bezTrid;
    try {
        combo.SetUserLumra(&bezTrid);
        FAIL() << "no error";
    } catch (const ExceptLumravia& e) {
        EXPECT_TRUE(e.MsgStd().endsWith(QStringLiteral("Neznámá datová třída \"OB\""))) << e.MsgStd().toStdString();
    }
    EXPECT_EQ(Polozky(combo), QStringList{"Celkem avíz: ?"});
    EXPECT_EQ(combo.UserLumra(), nullptr);
    combo.SetUserLumra(user);
    EXPECT_EQ(Polozky(combo), QStringList{"Celkem avíz: 0"});
}

} // namespace
