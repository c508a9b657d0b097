// Translations of object fields over the master branch: the untranslated
// text from the field's own table, editing at once in the preferred
// language, posting on close.
#include "app/shell/support/PrihlasenyShellFixture.h"
#include "app/shell/tools/FrmPrelozField.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/queries/KPrekladyUdaju.h"
#include "platform/data/TField.h"
#include "visual/controls/TKDBEdit.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

namespace {

// One number keys both the TOBJCT row and the TPRODU row of the test product, so the same object
// has a name in one table and a code in the other.
constexpr qint64 IdVyrobku = 990101;

// Every test gets a product with a known name and code and ENU as the preferred language. Spust
// drives the dialog through the scripted runner, and Preklad reads the result from the database
// past the dialog.
class PrelozFieldTest : public PrihlasenyShellTest {
protected:
    void SetUp() override
    {
        PrihlasenyShellTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function. Without this check the code
        // below would go on to use a login that may not be there.
        if (HasFatalFailure())
            return;
        // A run that was broken off may have left the product behind, and the insert below would
        // then meet its number.
        Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(IdVyrobku));
        Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT) "
                          "VALUES (%1, 'OBPD', 'Stolní lampa', %2)")
               .arg(IdVyrobku)
               .arg(p.IdUzivatele()));
        Pg(QStringLiteral("INSERT INTO TPRODU (ID_PRODU, KOD_PRODU) VALUES (%1, 'LAMPA-01')").arg(IdVyrobku));
        p.GlobInfo->PrefLangPreklNazev = QStringLiteral("ENU");
    }
    void TearDown() override
    {
        Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(IdVyrobku));
        PrihlasenyShellTest::TearDown();
    }
    QString Preklad(const QString& pole, const QString& jazyk)
    {
        // The first arg fills %1. The second takes both texts in one pass, so a percent sign
        // inside the first of them could not be mistaken for a place to fill.
        return p.Session->DejSQLStr(QStringLiteral("SET :RESULT = (SELECT PREKLAD_OBLTX FROM TOBLTX WHERE ID_OBJCT_OBLTX = "
                                                   "%1 AND NAZEV_TECH_SMKOM_OBLTX = \"%2\" AND LANG_LANGS_OBLTX = \"%3\")")
                                        .arg(IdVyrobku)
                                        .arg(pole, jazyk));
    }
    // Runs the dialog; the shown form gets the translation typed into its
    // current row, then the answer closes it.
    bool Spust(TPrelozFieldDialog& dialog, const QString& text, bool editovatHned = true)
    {
        // The callback runs while Execute below is still waiting, because that is the only time
        // when the row can be typed into before the dialog closes. It has to be set before
        // Execute.
        runner->OnZobrazeno = [&](QDialog&) {
            TFormPrelozFieldDialog* f = dialog.Form();
            // The state is noted before the text is set, so it shows what the dialog itself did on
            // opening: inserted a row or began to edit one.
            stav = f->Preklady().State();
            if (!text.isNull())
                f->Preklady().FieldByName(QStringLiteral("PREKLAD_OBLTX"))->SetAsString(text);
        };
        // One answer serves one run of the dialog, so each call of Spust queues its own.
        runner->Odpovez(mrOk);
        return dialog.Execute(*p.Session, editovatHned);
    }

    // The state of the translations at the moment the form was last shown by Spust.
    TDataSetState stav = TDataSetState::dsInactive;
};

TEST_F(PrelozFieldTest, UntranslatedTextFromTheFieldsOwnTable)
{
    TKDatovySlovnik& slovnik = *p.Slovnik;
    // The end of the field name leads to the table and its key: NAZEV_OBJCT gives TOBJCT and
    // ID_OBJCT. The object's number is not written into the text but stays the variable :<Id.
    EXPECT_EQ(SqlPuvodnihoTextu(slovnik, QStringLiteral("NAZEV_OBJCT")),
              QStringLiteral("SET :RESULT = (SELECT `NAZEV_OBJCT` FROM `TOBJCT` WHERE `ID_OBJCT` = :<Id)"));
    // A name in small letters comes out as the dictionary writes it, and the table is the field's
    // own, TPRODU, not TOBJCT.
    EXPECT_EQ(SqlPuvodnihoTextu(slovnik, QStringLiteral("kod_produ")),
              QStringLiteral("SET :RESULT = (SELECT `KOD_PRODU` FROM `TPRODU` WHERE `ID_PRODU` = :<Id)"));
    EXPECT_EQ(DejPuvodniText(*p.Session, slovnik, QStringLiteral("NAZEV_OBJCT"), QString::number(IdVyrobku)),
              QStringLiteral("Stolní lampa"));
    EXPECT_EQ(DejPuvodniText(*p.Session, slovnik, QStringLiteral("KOD_PRODU"), QString::number(IdVyrobku)),
              QStringLiteral("LAMPA-01"));
    // Only what the dictionary knows reaches a statement.
    for (const char* pole : {"NEZNAME_OBJCT", "NAZEV_OBJCT) FROM TUZIVA --", "OBJCT", ""})
        EXPECT_THROW(SqlPuvodnihoTextu(slovnik, QString::fromUtf8(pole)), ExceptLumravia) << pole;
}

TEST_F(PrelozFieldTest, EditAtOnceInsertsThePreferredLanguageAndClosingPosts)
{
    TPrelozFieldDialog dialog;
    dialog.SetNazevFieldu(QStringLiteral("NAZEV_OBJCT"));
    dialog.SetIdObjektu(QString::number(IdVyrobku));
    // On failure the message joins what the main window recorded, what the user was told and the
    // texts of the login dialog, which may be absent and is tested first.
    ASSERT_TRUE(Spust(dialog, QStringLiteral("Desk lamp"))) << hlavni.VseDohromady().toStdString() << "|"
                                                            << Zpravy().join(u'|').toStdString() << "|"
                                                            << (p.Dialog ? p.Dialog->Texty().join(u'|').toStdString() : "");
    // There is no ENU row yet, so editing at once means inserting one.
    EXPECT_EQ(stav, TDataSetState::dsInsert);
    TFormPrelozFieldDialog& f = *dialog.Form();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Překlad údaje"));
    EXPECT_EQ(f.LblNazevObjektu()->text(), QStringLiteral("Stolní lampa"));
    EXPECT_EQ(f.LblNazevUdaje()->text(), p.Slovnik->DejLabel(QStringLiteral("NAZEV_OBJCT")));
    // The object's name and the untranslated text agree here only because the translated field is
    // the name itself; with KOD_PRODU the second one is the code.
    EXPECT_EQ(f.LblPuvodniText()->text(), QStringLiteral("Stolní lampa"));
    // No post was called by the test, so a row found in the table proves that closing with mrOk
    // stored it.
    EXPECT_EQ(Preklad(QStringLiteral("NAZEV_OBJCT"), QStringLiteral("ENU")), QStringLiteral("Desk lamp"));

    // The second time the row is there and is edited.
    ASSERT_TRUE(Spust(dialog, QStringLiteral("Table lamp")));
    EXPECT_EQ(stav, TDataSetState::dsEdit);
    EXPECT_EQ(Preklad(QStringLiteral("NAZEV_OBJCT"), QStringLiteral("ENU")), QStringLiteral("Table lamp"));
    EXPECT_TRUE(hlavni.Vyjimky.isEmpty()) << hlavni.VseDohromady().toStdString();
}

TEST_F(PrelozFieldTest, FieldOfAnotherTableAndOneTheDictionaryDoesNotKnow)
{
    TPrelozFieldDialog dialog;
    dialog.SetNazevFieldu(QStringLiteral("KOD_PRODU"));
    dialog.SetIdObjektu(QString::number(IdVyrobku));
    // The language is set in small letters, and the translation must still be found under DEU.
    p.GlobInfo->PrefLangPreklNazev = QStringLiteral("deu");
    ASSERT_TRUE(Spust(dialog, QStringLiteral("LAMPE-01")));
    EXPECT_EQ(dialog.Form()->LblPuvodniText()->text(), QStringLiteral("LAMPA-01"));
    EXPECT_EQ(Preklad(QStringLiteral("KOD_PRODU"), QStringLiteral("DEU")), QStringLiteral("LAMPE-01"));

    TPrelozFieldDialog neznamy;
    neznamy.SetNazevFieldu(QStringLiteral("NAZEV_ZKUSE"));
    neznamy.SetIdObjektu(QString::number(IdVyrobku));
    // Execute is called directly, with no answer queued, because no window should open. The error
    // does not leave Execute: it returns false and the main window receives one exception naming
    // the field.
    EXPECT_FALSE(neznamy.Execute(*p.Session, true));
    ASSERT_EQ(hlavni.Vyjimky.size(), 1);
    EXPECT_TRUE(hlavni.Vyjimky[0].contains(QStringLiteral("NAZEV_ZKUSE"))) << hlavni.Vyjimky[0].toStdString();
}

TEST_F(PrelozFieldTest, ButtonsFollowTheEditAndAFailedPostKeepsTheWindow)
{
    TFormPrelozFieldDialog f;
    // With the last argument false the form stays out of editing. It is not run modally here, so
    // FormShow is called by hand after Nastav has given it the session, field and object.
    f.Nastav(p.Session.get(), QStringLiteral("NAZEV_OBJCT"), QString::number(IdVyrobku), false);
    f.FormShow();
    EXPECT_TRUE(f.ActPrekladInsert()->isEnabled());
    // The product has no translation yet, so there is no row to edit or delete and only inserting
    // is offered.
    EXPECT_FALSE(f.ActPrekladEdit()->isEnabled());
    EXPECT_FALSE(f.ActPrekladDelete()->isEnabled());
    EXPECT_FALSE(f.ActPrekladApplPost()->isEnabled());
    EXPECT_EQ(f.BtnEdit()->defaultAction(), f.ActPrekladEdit());

    f.ActPrekladInsert()->trigger();
    EXPECT_EQ(f.Preklady().State(), TDataSetState::dsInsert);
    EXPECT_FALSE(f.ActPrekladInsert()->isEnabled());
    EXPECT_TRUE(f.ActPrekladCancel()->isEnabled());
    EXPECT_TRUE(f.ActPrekladApplPost()->isEnabled());
    // One button serves two actions: it edits while the data are browsed and cancels while a row
    // is being changed.
    EXPECT_EQ(f.BtnEdit()->defaultAction(), f.ActPrekladCancel());
    // The form fills in the object and the field of a new row; the user supplies only the language
    // and the text.
    EXPECT_EQ(f.Preklady().FieldByName(QStringLiteral("ID_OBJCT_OBLTX"))->AsString(), QString::number(IdVyrobku));
    EXPECT_EQ(f.Preklady().FieldByName(QStringLiteral("NAZEV_TECH_SMKOM_OBLTX"))->AsString(), QStringLiteral("NAZEV_OBJCT"));

    // A language the system does not know: the server refuses the row.
    f.Preklady().FieldByName(QStringLiteral("LANG_LANGS_OBLTX"))->SetAsString(QStringLiteral("XYZ"));
    f.Preklady().FieldByName(QStringLiteral("PREKLAD_OBLTX"))->SetAsString(QStringLiteral("?"));
    f.show();
    // Closing with mrOk tries to post first. When the server refuses, the window stays open and
    // the row stays in insert, so the typed text is not lost. The form was shown just before so
    // that isVisible can tell the difference.
    f.done(mrOk);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Preklady().State(), TDataSetState::dsInsert);
    EXPECT_FALSE(hlavni.Vyjimky.isEmpty());

    // The refused row has to be cancelled before a new one can be started from a clean state.
    f.ActPrekladCancel()->trigger();
    f.ActPrekladInsert()->trigger();
    f.Preklady().FieldByName(QStringLiteral("LANG_LANGS_OBLTX"))->SetAsString(QStringLiteral("SKY"));
    f.Preklady().FieldByName(QStringLiteral("PREKLAD_OBLTX"))->SetAsString(QStringLiteral("Stolná lampa"));
    // Posting by the action stores the row without closing the window, and the row then becomes
    // available for editing and deleting.
    f.ActPrekladApplPost()->trigger();
    EXPECT_TRUE(f.ActPrekladEdit()->isEnabled());
    EXPECT_TRUE(f.ActPrekladDelete()->isEnabled());
    EXPECT_EQ(Preklad(QStringLiteral("NAZEV_OBJCT"), QStringLiteral("SKY")), QStringLiteral("Stolná lampa"));
    f.ActPrekladDelete()->trigger();
    EXPECT_TRUE(Preklad(QStringLiteral("NAZEV_OBJCT"), QStringLiteral("SKY")).isEmpty());
    f.done(mrCancel);
    // Closing the form also closes its query, even when the result is mrCancel.
    EXPECT_FALSE(f.Preklady().Active());
}

} // namespace
