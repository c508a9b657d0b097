// The windows of the table row counts and of the referential integrity
// over the master branch, with one declared reference broken by the test.
#include "app/shell/support/SpravaVetveFixture.h"
#include "app/shell/upgrade/FrmUpgraCtrIntegrity.h"
#include "app/shell/upgrade/FrmUpgraCtrRec.h"
#include "app/shell/upgrade/KKontrolaTabulek.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/ScriptedUserInteraction.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QLabel>

namespace {

// Adds the table TZKINT with a reference known to the model alone, so rows that point nowhere can
// be inserted. The tests count on its four rows, of which exactly two are faulty.
class KontrolaTabulekTest : public SpravaVetveTest {
protected:
    // The setup can be repeated over the same branch: the table is created only if missing, then
    // emptied, and the reference is deleted before it is declared anew. Of the rows, 1 points to
    // an existing object, 2 and 3 point to numbers that do not exist, and 4 has NULL, which does
    // not count as broken.
    void SetUp() override
    {
        SpravaVetveTest::SetUp();
        // A table whose declared reference the server does not enforce:
        // the check finds the rows that point nowhere. It is the branch
        // owner's, as a table an upgrade step adds.
        Pg(QStringLiteral("CREATE TABLE IF NOT EXISTS TZKINT (ID_ZKINT bigint PRIMARY KEY, ID_OBJCT_ZKINT bigint, "
                          "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE);"
                          "SELECT _lumra_sys.hand_over_application(current_schema());"
                          "DELETE FROM TZKINT;"
                          "SELECT Model_Entita('TZKINT', 'Zkouška integrity');"
                          "DELETE FROM TSMREI WHERE NAZEV_SMREI = 'ZK_ZKINT_OBJCT';"
                          "INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI) "
                          "VALUES (Dej_Id_Entity('TZKINT'), 'ZK_ZKINT_OBJCT', '`ID_OBJCT_ZKINT`', 'TOBJCT', '`ID_OBJCT`');"
                          "INSERT INTO TZKINT (ID_ZKINT, ID_OBJCT_ZKINT) VALUES (1, 1), (2, 880001), (3, 880002), (4, NULL)"));
    }
    // Reads through the Admin handle, not through the session under test, so it sees what is
    // really stored on the server.
    static QString Hodnota(const char* dotaz) { return test::SqlValue(Admin, dotaz); }
    // The technical names the list shows, in order.
    static QStringList Tabulky(TSQLQuovaDataSet& data)
    {
        // Walks the dataset with its filter applied and leaves the cursor at the end. The field
        // checks that follow rely on the row it then rests on, which is unambiguous when the list
        // holds one row.
        QStringList tabulky;
        for (data.First(); !data.Eof(); data.Next())
            tabulky << data.FieldByName(QStringLiteral("NAZEV_TECH_SMKOM"))->AsString();
        return tabulky;
    }
};

// Needs no database: it fixes the wording of the statements and of the filter. ROZDIL is the later
// count minus the earlier one, so a positive number means rows were added.
TEST(KKontrolaTabulek, TheListsAsTheServerGetsThem)
{
    EXPECT_EQ(SqlPoctuZaznamu(), "SELECT NAZEV_OBJCT, NAZEV_TECH_SMKOM, RECCOUNT_SMENT, RECCOUNT_END_SMENT, "
                                 "RECCOUNT_END_SMENT - RECCOUNT_SMENT AS ROZDIL, ID_SMKOM FROM TSMENT, TSMKOM, TOBJCT "
                                 "WHERE ID_SMENT = ID_SMKOM AND ID_SMKOM = ID_OBJCT ORDER BY NAZEV_TECH_SMKOM");
    EXPECT_EQ(SqlPorusenychIntegrit(), "SELECT NAZEV_OBJCT, NAZEV_TECH_SMKOM, VC_COUNT_SMENT, ID_SMKOM FROM TSMENT, "
                                       "TSMKOM, TOBJCT WHERE ID_SMENT = ID_SMKOM AND ID_SMKOM = ID_OBJCT AND "
                                       "VC_COUNT_SMENT > 0 ORDER BY NAZEV_TECH_SMKOM");
    EXPECT_EQ(FiltrRozdilnych(), "ROZDIL <> 0");
}

TEST_F(KontrolaTabulekTest, CountsBeforeAndAfterAndTheFilterOfTheChanged)
{
    TFormUpgraCtrRec okno(nullptr);
    okno.SetSpojeni(session.get());
    // The flag picks the column: false stores the count before, true the count after. With 4 rows
    // both times the difference is 0 and the filtered list is empty; after one insert it is 5 - 4
    // = 1 and TZKINT appears.
    okno.ZachytStav(false);
    EXPECT_EQ(Hodnota("SELECT RECCOUNT_SMENT FROM TSMENT WHERE ID_SMENT = Dej_Id_Entity('TZKINT')"), "4");
    okno.ZachytStav(true);
    okno.BtnFiltrClick();
    EXPECT_EQ(okno.BtnFiltr()->text(), "Ukázat všechny");
    EXPECT_TRUE(Tabulky(*okno.QueSeznam()).isEmpty()) << "nothing changed";
    EXPECT_FALSE(okno.ActViewSMEnt()->isEnabled());
    Pg(QStringLiteral("INSERT INTO TZKINT (ID_ZKINT) VALUES (5)"));
    // The filter set by the button survives a new count, so the changed table shows up without
    // another click.
    okno.ZachytStav(true);
    EXPECT_EQ(Tabulky(*okno.QueSeznam()), QStringList{"TZKINT"});
    EXPECT_EQ(okno.QueSeznam()->FieldByName(QStringLiteral("ROZDIL"))->AsInteger(), 1);
    EXPECT_EQ(okno.QueSeznam()->FieldByName(QStringLiteral("ROZDIL"))->DisplayLabel(), "Rozdíl");
    okno.BtnFiltrClick();
    EXPECT_EQ(okno.BtnFiltr()->text(), "Omezit na rozdílné");
    EXPECT_GT(Tabulky(*okno.QueSeznam()).size(), 20);
    EXPECT_TRUE(okno.ActViewSMEnt()->isEnabled());
    okno.NastavPruvodce(true);
    EXPECT_FALSE(okno.ActViewSMEnt()->isEnabled()) << "the wizard's branch has no viewer here";
}

// Follows the whole path: the check fills the list, the detail names the faulty rows, and the
// deletion asks first, removes them and closes the detail. A second check then finds nothing.
TEST_F(KontrolaTabulekTest, CheckDetailAndDeletionAfterConfirmation)
{
    TFormUpgraCtrIntegrity okno(nullptr);
    okno.NastavPruvodce(true);
    okno.SetSpojeni(session.get());
    okno.ActVcAllExecute();
    EXPECT_EQ(interaction->Requests().back().Text, "Konec kontroly - zjištěny problémy.");
    EXPECT_EQ(Tabulky(*okno.QueSeznam()), QStringList{"TZKINT"}) << "the master's own references hold";
    EXPECT_EQ(okno.QueSeznam()->FieldByName(QStringLiteral("VC_COUNT_SMENT"))->AsInteger(), 2);
    EXPECT_FALSE(okno.ActViewSMEnt()->isEnabled()) << "opened from the wizard";
    EXPECT_TRUE(okno.ActDetail()->isEnabled());

    okno.ActDetailExecute();
    EXPECT_EQ(okno.LblDetail()->text(), "Tabulka TZKINT, záznamů v nepořádku: 2");
    ASSERT_TRUE(okno.QueDetail()->Active());
    EXPECT_EQ(okno.QueDetail()->Fields()[0]->DisplayLabel(), "Technický název porušené integrity");
    QStringList vadne;
    for (okno.QueDetail()->First(); !okno.QueDetail()->Eof(); okno.QueDetail()->Next())
        vadne << okno.QueDetail()->Fields()[0]->AsString() + u' '
                + okno.QueDetail()->FieldByName(QStringLiteral("ID_ZKINT"))->AsString();
    // Sorted so that the comparison does not depend on the order in which the server returns the
    // faulty rows.
    vadne.sort();
    EXPECT_EQ(vadne, (QStringList{"ZK_ZKINT_OBJCT 2", "ZK_ZKINT_OBJCT 3"}));
    EXPECT_TRUE(okno.ActSmazat()->isEnabled());

    // No and cancel change nothing; the detail stays.
    for (TModalResult odpoved : {mrNo, mrCancel}) {
        interaction->AnswerMessage(odpoved);
        okno.ActSmazatExecute();
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TZKINT"), "4");
        EXPECT_TRUE(okno.QueDetail()->Active());
    }
    EXPECT_EQ(interaction->Requests().back().Text, "Opravdu zrušit v tabulce TZKINT defektní záznamy v počtu 2");

    interaction->AnswerMessage(mrYes);
    okno.ActSmazatExecute();
    // Rows 2 and 3 are gone. Row 1 has its object and row 4 refers to nothing, so both must
    // survive.
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_ZKINT::text, ',' ORDER BY ID_ZKINT) FROM TZKINT"), "1,4");
    EXPECT_EQ(interaction->Requests().back().Text, "Hotovo - OK");
    EXPECT_FALSE(okno.QueDetail()->Active());
    EXPECT_FALSE(okno.ActSmazat()->isEnabled());
    EXPECT_TRUE(Tabulky(*okno.QueSeznam()).isEmpty());
    EXPECT_FALSE(okno.ActDetail()->isEnabled());

    okno.ActVcAllExecute();
    EXPECT_EQ(interaction->Requests().back().Text, "Konec kontroly - vše OK");
}

// The count the user confirmed is handed to the deletion as a condition. Here 2 were confirmed but
// row 9 makes it 3, so the call throws and the 5 rows stay; otherwise a row the user never saw
// would be deleted with the others.
TEST_F(KontrolaTabulekTest, DeletionRefusesACountThatChangedMeanwhile)
{
    ZkontrolujIntegritu(*session);
    Pg(QStringLiteral("INSERT INTO TZKINT (ID_ZKINT, ID_OBJCT_ZKINT) VALUES (9, 880009)"));
    EXPECT_THROW(SmazVadneZaznamy(*session, QStringLiteral("TZKINT"), 2), std::exception);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TZKINT"), "5");
    // The table name is accepted in lower case too, and the new faulty row is already counted.
    EXPECT_EQ(DejVadneZaznamy(*session, QStringLiteral("tzkint")).Pocet, 3);
}

TEST_F(KontrolaTabulekTest, OnlyAdministratorsCountCheckOrDelete)
{
    const QString login = Branch->CreateUser(QStringLiteral("bezprav"), QStringLiteral("Bez-prav-2026"));
    std::unique_ptr<TKSQLConnection> uzivatel = test::NoveSpojeni(Db->ServerName(), login, QStringLiteral("Bez-prav-2026"));
    uzivatel->SetUserLumra(new TRecordingUser(uzivatel.get()));
    uzivatel->SetApplication(Branch->Application());
    uzivatel->SetConnected(true);
    // Proves that the login itself works, so the exceptions below come from the missing rights and
    // not from a dead connection.
    ASSERT_TRUE(uzivatel->Connected());
    EXPECT_THROW(ZachytPoctyZaznamu(*uzivatel, false), std::exception);
    EXPECT_THROW(ZkontrolujIntegritu(*uzivatel), std::exception);
    EXPECT_THROW(DejVadneZaznamy(*uzivatel, QStringLiteral("TZKINT")), std::exception);
    EXPECT_THROW(SmazVadneZaznamy(*uzivatel, QStringLiteral("TZKINT"), 2), std::exception);
    // The refusal has to come before anything is deleted: the four rows are still there.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TZKINT"), "4");
}

} // namespace
