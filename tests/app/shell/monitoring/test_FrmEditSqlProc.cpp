/*
 * Tests the SQL procedure editor on a real routine: each fixture case starts with a stored
 * function that returns 5, edits its text in the window and then runs the function to see what the
 * server holds. The dialogs are answered by a scripted interaction, so an answer has to be queued
 * before the action that asks. Saving, compiling, closing with changes and the mode that edits a
 * bare statement all go through the same memo and actions.
 */
#include "app/shell/monitoring/FrmEditSqlProc.h"
#include "app/shell/monitoring/KSqlProcedury.h"
#include "app/shell/support/SpravaVetveFixture.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/ScriptedUserInteraction.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

const QString HesloEditoru = QStringLiteral("Editor-zkouska-2026");

class EditSqlProcTest : public SpravaVetveTest {
protected:
    void SetUp() override
    {
        SpravaVetveTest::SetUp();
        Jmeno = test::UniqueName(QStringLiteral("W_Proc")).left(30);
        // The procedure is created empty first because storing its text is an UPDATE of an OBJTAB
        // row, which would change nothing if the row did not exist.
        session->ProvedSQL(QStringLiteral("CREATE IF NOT EXISTS PROCEDURE %1();").arg(Jmeno));
        UlozTextProcedury(*session, Jmeno, Definice(5));
    }
    QString Definice(int hodnota) const
    {
        return QStringLiteral("FUNCTION %1() RETURNS INTEGER\nBEGIN\n  RETURN %2;\nEND").arg(Jmeno).arg(hodnota);
    }
    // Runs the routine on the server through the fixture's session, so it reports the stored
    // version whatever the editor shows.
    int Vysledek() { return session->DejSQLInt(QStringLiteral("SET :Result = %1()").arg(Jmeno)); }
    QStringList Zpravy() const
    {
        QStringList texty;
        for (const TUserRequest& pozadavek : interaction->Requests())
            texty << pozadavek.Text;
        return texty;
    }

    QString Jmeno;
};

} // namespace

TEST(KSqlProcedury, TheStatementsAsTheServerGetsThem)
{
    EXPECT_EQ(SqlTextuProcedury(), QStringLiteral("SELECT DEFIN FROM OBJTAB WHERE OBJ_NAME = :<Jmeno AND "
                                                  "CATEGORY=CHR(CATEG_PROC) AND APL_UUID = SCHEMA_UUID(\"\")"));
    EXPECT_EQ(SqlUlozeniProcedury(), QStringLiteral("UPDATE OBJTAB SET DEFIN = :<Definice WHERE OBJ_NAME = :<Jmeno AND "
                                                    "CATEGORY=CHR(CATEG_PROC) AND APL_UUID = SCHEMA_UUID(\"\")"));
}

TEST_F(EditSqlProcTest, OpenedAtALineSelectsIt)
{
    TFormEditSqlProc editor(nullptr, *session);
    // A lower-case name finds the procedure too, and the caption keeps the spelling it was given.
    editor.SetProcName(Jmeno.toLower());
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Kód ") + Jmeno.toLower());
    EXPECT_EQ(editor.Text(), Definice(5));
    editor.SetRadek(3);
    editor.FormShow();
    EXPECT_FALSE(editor.StatusBar()->isHidden());
    EXPECT_EQ(editor.Memo()->textCursor().selectedText(), QStringLiteral("  RETURN 5;"));
    EXPECT_EQ(editor.StatusBar()->currentMessage(), QStringLiteral("Řádek 3, sloupec 1"));
    EXPECT_FALSE(editor.ActUlozit()->isEnabled());
    EXPECT_FALSE(editor.ActPrelozit()->isEnabled());
    // Nothing changed: closing asks nothing.
    editor.done(mrCancel);
    EXPECT_TRUE(interaction->Requests().empty());

    // Without a line set, FormShow leaves the status bar hidden.
    TFormEditSqlProc bezRadku(nullptr, *session);
    bezRadku.SetProcName(Jmeno);
    bezRadku.FormShow();
    EXPECT_TRUE(bezRadku.StatusBar()->isHidden());
}

TEST_F(EditSqlProcTest, AnUnknownNameIsRefused)
{
    TFormEditSqlProc editor(nullptr, *session);
    try {
        editor.SetProcName(QStringLiteral("Neni_Takova"));
        FAIL() << "no exception";
    } catch (const ExceptLumravia& e) {
        EXPECT_TRUE(e.MsgStd().contains(QStringLiteral(">NENI_TAKOVA< není platné jméno SQL procedury")))
            << e.MsgStd().toStdString();
        EXPECT_EQ(e.Routine(), QStringLiteral("SetProcName"));
    }
    // After the refusal there is no procedure to store into, so the memo must not accept typing.
    EXPECT_TRUE(editor.Memo()->isReadOnly());
}

TEST_F(EditSqlProcTest, AStoredProcedureRunsAsChanged)
{
    TFormEditSqlProc editor(nullptr, *session);
    editor.SetProcName(Jmeno);
    editor.FormShow();
    editor.Memo()->setPlainText(Definice(6));
    EXPECT_TRUE(editor.ActUlozit()->isEnabled());
    interaction->AnswerMessage(mrYes);
    editor.ActUlozitExecute();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Opravdu uložit do databáze?")});
    EXPECT_FALSE(editor.ActUlozit()->isEnabled());
    EXPECT_EQ(Vysledek(), 6);

    // Closing with unsaved changes: Cancel stays, Yes stores and closes.
    editor.Memo()->setPlainText(Definice(7));
    // Cancel keeps the edited text unsaved and the editor usable, which is why the same editor can
    // be closed again below. The routine still returns 6 at that point.
    interaction->AnswerMessage(mrCancel);
    editor.done(mrCancel);
    EXPECT_EQ(Vysledek(), 6);
    interaction->AnswerMessage(mrYes);
    editor.done(mrCancel);
    // done() was called with mrCancel, yet the result is mrOk because answering Yes stored the
    // text.
    EXPECT_EQ(editor.result(), mrOk);
    EXPECT_EQ(Vysledek(), 7);
    EXPECT_EQ(Zpravy().last(), QStringLiteral("Kód SQL procedury byl změněn, chcete změny uložit?"));
}

TEST_F(EditSqlProcTest, AWrongTextShowsTheServersErrorAndStays)
{
    TFormEditSqlProc editor(nullptr, *session);
    editor.SetProcName(Jmeno);
    editor.FormShow();
    const QString spatny = QStringLiteral("FUNCTION %1() RETURNS INTEGER\nBEGIN\n  RETURN (;\nEND").arg(Jmeno);
    editor.Memo()->setPlainText(spatny);
    editor.ActPrelozitExecute();
    // This has to be a fatal check, as the next line indexes the first request.
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].DlgType, TMsgDlgType::mtError);
    EXPECT_EQ(editor.Text(), spatny);
    // Stored, the server refuses it too: the text stays unsaved, the routine as it was.
    interaction->AnswerMessage(mrYes);
    editor.ActUlozitExecute();
    // An enabled save action means that the text still counts as changed after the refused save.
    EXPECT_TRUE(editor.ActUlozit()->isEnabled());
    EXPECT_EQ(Vysledek(), 5);

    editor.Memo()->setPlainText(Definice(8));
    editor.ActPrelozitExecute();
    EXPECT_EQ(Zpravy().last(), QStringLiteral("OK - no problem"));
}

TEST_F(EditSqlProcTest, StatementModeGivesTheTextBackAndStoresNothing)
{
    TFormEditSqlProc editor(nullptr, *session);
    // Here the editor holds a statement handed over by the caller and not a procedure. Compiling
    // is possible at once, saving needs a change, and a confirmed save closes the window with mrOk
    // so that the caller can fetch the text with DejPrikaz().
    editor.NastavPrikaz(QStringLiteral("SELECT 1"));
    editor.FormShow();
    EXPECT_FALSE(editor.ActUlozit()->isEnabled());
    EXPECT_TRUE(editor.ActPrelozit()->isEnabled());
    editor.Memo()->setPlainText(QStringLiteral("SELECT 2"));
    interaction->AnswerMessage(mrYes);
    editor.ActUlozitExecute();
    EXPECT_EQ(editor.result(), mrOk);
    EXPECT_EQ(editor.DejPrikaz(), QStringLiteral("SELECT 2"));
    EXPECT_EQ(Vysledek(), 5);
}

TEST_F(EditSqlProcTest, OnlyAnAuthorOrAdministratorStoresAProcedure)
{
    const QString login = Branch->CreateUser(QStringLiteral("proc_uzivatel"), HesloEditoru);
    std::unique_ptr<TKSQLConnection> uzivatel = test::NoveSpojeni(Db->ServerName(), login, HesloEditoru);
    uzivatel->SetUserLumra(new TRecordingUser(uzivatel.get()));
    uzivatel->SetApplication(Branch->Application());
    uzivatel->SetConnected(true);
    ASSERT_TRUE(uzivatel->Connected());
    // The ordinary user's attempt would store 9; the fixture's own session then confirms that the
    // routine still returns 5.
    EXPECT_ANY_THROW(UlozTextProcedury(*uzivatel, Jmeno, Definice(9)));
    EXPECT_EQ(Vysledek(), 5);
}
