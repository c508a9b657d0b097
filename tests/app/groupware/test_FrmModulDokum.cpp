// The documents module window over the demonstration branch: its folder
// tree, the knowledge groups of the knowledge base 6268 and the list
// following the chosen knowledge object, a branch without the knowledge
// base, and the module's search.
#include "app/groupware/FrmModulDokum.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "platform/data/TField.h"
#include "visual/controls/TKSpeedSearchEdit.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>

namespace {

// Each test prepares its objects and links first and opens the window afterwards, logged in as the
// demonstration administrator.
class FrmModulDokumTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture is torn down. The links of role 156 are
        // deleted last, because a knowledge group left behind would fill the combo that other
        // tests expect to be empty.
        okno.reset();
        ProhlizeceTest::TearDown();
        Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_ROLES_VAZBY = 156"));
    }
    // Loaded is called by hand after construction, and without a parent the window belongs to okno
    // alone.
    TFormModulDokum& Otevri()
    {
        okno = std::make_unique<TFormModulDokum>(nullptr);
        okno->Loaded();
        return *okno;
    }
    // Links two existing objects, copying their classes into the link row. When either id does not
    // exist the SELECT yields no row, and nothing is inserted and no error raised.
    static void Propoj(int role, const QString& a, const QString& b)
    {
        Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                          "TRIDA_B_VAZBY) SELECT nextval('seq_id_objct'), %1, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, "
                          "b.TRIDA_OBJCT FROM TOBJCT a, TOBJCT b WHERE a.ID_OBJCT = %2 AND b.ID_OBJCT = %3")
               .arg(role)
               .arg(a, b));
    }

    std::unique_ptr<TFormModulDokum> okno;
};

TEST_F(FrmModulDokumTest, TheStatementsOfTheKnowledgeBase)
{
    // Role 156 leads from the knowledge base, on side A, to its groups on side B.
    EXPECT_EQ(TFormModulDokum::SqlSkupinZnalosti(),
              "SELECT * from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY, TOBJCT where ID_ROLES_VAZBY = 156 and ID_A_VAZBY = "
              "6268 and ID_OBJCT = ID_B_VAZBY");
    // A knowledge object may stand on either side of its link to the group, hence the UNION of
    // both directions. Leaving out role 156 keeps the knowledge base itself from being listed
    // among the group's objects.
    EXPECT_EQ(TFormModulDokum::SqlObjektuZnalosti(),
              "SELECT Dej_Nazev_Objct(ID_B_VAZBY) as NAZEV_OBJCT, ID_B_VAZBY as ID_OBJCT from TVAZBY where "
              "ID_A_VAZBY = :PAR_ID_VAZBY and ID_ROLES_VAZBY <> 156 UNION SELECT Dej_Nazev_Objct(ID_A_VAZBY), "
              "ID_A_VAZBY from TVAZBY where ID_B_VAZBY = :PAR_ID_VAZBY and ID_ROLES_VAZBY <> 156");
}

TEST_F(FrmModulDokumTest, WithoutKnowledgeGroupsTheComboStaysEmpty)
{
    Otevri();
    // The loop requires these node kinds to be switched on; it does not say that others are off.
    for (int druh : {1, 2, 5, 19, 20, 29})
        EXPECT_TRUE(okno->KDBTrViSlozky()->DruhyUzlu().test(std::size_t(druh))) << druh;
    EXPECT_EQ(okno->StromSeskupeni(), okno->KDBTrViSlozky());
    EXPECT_EQ(okno->KLoCoSkupZnalBase()->count(), 0);
    // With no group to choose from, the query of knowledge objects stays closed, while the
    // module's own list opens regardless.
    EXPECT_FALSE(okno->QueSezObjctZnal().Active());
    EXPECT_TRUE(okno->QueTabulkaModulu().Active());
    EXPECT_EQ(okno->DejKodTridy(), "OBDM");
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FrmModulDokumTest, AKnowledgeObjectNarrowsTheList)
{
    const QString skupina = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Reklamace"));
    const QString navod = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Návod k reklamaci"));
    const QString dokument = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Reklamační protokol"));
    // Three links build a chain: the knowledge base holds the group Reklamace, the guide is linked
    // to the group, and the protocol is linked only to the guide.
    Propoj(156, QStringLiteral("6268"), skupina);
    // The guide is on side A here, so it is the second half of the UNION that finds it.
    Propoj(101, navod, skupina);
    Propoj(101, dokument, navod);
    Otevri();
    ASSERT_EQ(okno->KLoCoSkupZnalBase()->count(), 1);
    EXPECT_EQ(okno->KLoCoSkupZnalBase()->currentText(), "Reklamace");
    ASSERT_TRUE(okno->QueSezObjctZnal().Active());
    EXPECT_EQ(okno->QueSezObjctZnal().FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), "Návod k reklamaci");
    // Just the guide: the protocol has no link to the group, and the group's link to the knowledge
    // base has the excluded role.
    EXPECT_EQ(okno->QueSezObjctZnal().RecordCount(), 1);
    // The module list lists what is linked to the knowledge object.
    EXPECT_EQ(okno->QueTabulkaModulu().MasterIdObjct(), navod);
    // The list is reopened or refreshed before its records are read, so they belong to the guide
    // set as its master.
    okno->QueTabulkaModulu().RefrNeboOtevri();
    ASSERT_FALSE(okno->QueTabulkaModulu().IsEmpty());
    EXPECT_EQ(okno->QueTabulkaModulu().FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), "Reklamační protokol");
}

TEST_F(FrmModulDokumTest, AMissingKnowledgeBaseIsTold)
{
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = 6268"));
    Otevri();
    // The knowledge base is put back right after opening, before any check, so a failed
    // expectation cannot leave the branch without it.
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) "
                      "VALUES (6268, 'OBSM', 'Znalostní báze', 'R'); "
                      "INSERT INTO TSMKOM (ID_SMKOM, NAZEV_TECH_SMKOM) VALUES (6268, 'ZNALOSTNI_BAZE')"));
    // The whole list is compared, so the missing object must be reported exactly once.
    EXPECT_EQ(Zpravy(), QStringList{"V datové větvi chybí objekt znalostní báze (6268), skupiny znalostí nelze "
                                    "zobrazit."});
    EXPECT_EQ(okno->KLoCoSkupZnalBase()->count(), 0);
    EXPECT_TRUE(okno->QueTabulkaModulu().Active()) << "the window stays usable";
}

// The module's own search opens the document whose name holds the text,
// as the older template's does.
TEST_F(FrmModulDokumTest, TheToolbarSearchOpensTheDocumentOfTheName)
{
    // The text typed below is only the latter part of this name, so a match on the beginning would
    // not find it.
    const QString dokument = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Hledaný zápis z porady"));
    Otevri();
    auto* edit = okno->findChild<TKSpeedSearchEdit*>(QStringLiteral("EdtSpeedSearch"));
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("zápis z porady"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The search is confirmed by Return. It must open a viewer for this very document and then
    // empty the box.
    EXPECT_NE(Prohlizec(dokument), nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(edit->text(), "");
}

} // namespace
