// The folder choice dialog over the demonstration branch: the node kinds a
// class code gives, when OK is enabled, what confirming and cancelling leave,
// the radio options, the folder remembered for the user (and one deleted
// meanwhile), and the session it is given.
#include "visual/dialogs/TFolderChoiceDialog.h"
#include "visual/support/ObjectDialogFixture.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "platform/TStringList.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/controls/TKWRadioGroup.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QTest>

namespace {

// Turns kind numbers into the set the dialog takes. An empty list leaves the set as constructed,
// which is what the OBSUOS case further down expects.
TKFolderTypes Druhy(std::initializer_list<int> druhy)
{
    TKFolderTypes set;
    for (int d : druhy)
        set.set(d);
    return set;
}

class TFolderChoiceDialogTest : public ObjectDialogTest<TFormFolderChoiceDialog> {
protected:
    void SetUp() override
    {
        ObjectDialogTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so its failure has
        // to be asked for here before the dialog is touched.
        ASSERT_FALSE(HasFatalFailure());
        // Kind 19 is the one the class code OBSLDS adds, and the folders these tests look up by
        // name are of that class.
        dialog.SetDruhySlozek(Druhy({19}));
    }

    // The folder of the name in the dialog's tree, the tree opened down to it.
    static TKTreeFolderNode* Slozka(TFormFolderChoiceDialog& form, const QString& nazev)
    {
        // Finding the node also selects it: JdiNaUzel moves the tree to the id looked up and
        // Selected reads the result. TheLastFolderComesBack relies on that side effect and ignores
        // the returned node. The check cannot be an ASSERT in a function that returns a value, so
        // a caller that uses the node has to test it for null.
        TKDBTreeFolders& strom = *form.KDBTreeFolders();
        strom.JdiNaUzel(IdObjektu(QStringLiteral("OBSLDS"), nazev));
        auto* uzel = static_cast<TKTreeFolderNode*>(strom.Selected());
        EXPECT_TRUE(uzel && uzel->Text() == nazev) << nazev.toStdString();
        return uzel;
    }

    // A folder of the administrator's documents made for one test.
    static QString NovaSlozka(const QString& nazev)
    {
        // The user's id is passed once and used twice, as an argument of its own and to find the
        // private root the folder is created under. The new id is returned; removing the folder is
        // left to the test.
        return Hodnota("SELECT CREATE_OBJCT('OBSLDS', $1, $2::bigint, NULL, NULL, Dej_id_root_private('OBSLDS', "
                       "$2::bigint))",
                       {nazev, IdUzivatele(QStringLiteral("DEMOSPRAVCE"))});
    }

    TFolderChoiceDialog dialog;
};

// SetKodTridy accumulates, so the order of the codes matters. OBSLDS then OBSUOSUZ ends with the
// ten user kinds and loses 19, while OBSUOSUZ then OBSLDS keeps the ten and adds 19. OBSUOS adds
// nothing although it is the beginning of OBSUOSUZ, so codes have to be matched whole.
TEST_F(TFolderChoiceDialogTest, AClassCodeAddsItsKindAndAUserReplacesThem)
{
    struct TPripad {
        std::initializer_list<const char*> Kody;
        TKFolderTypes Ocekavane;
    };
    const TKFolderTypes uzivatel = Druhy({4, 5, 7, 8, 9, 10, 11, 17, 18, 28});
    const TPripad pripady[] = {
        {{"OBSUOSUZ"}, uzivatel},
        {{"OBSLDS", "OBSUOSUZ"}, uzivatel},
        {{"OBSUOSUZ", "OBSLDS"}, uzivatel | Druhy({19})},
        {{"OBSLDS", "OBSLPS"}, Druhy({19, 20})},
        {{"OBSLSK"}, Druhy({6})},
        {{"OBSUGR"}, Druhy({14})},
        {{"OBSLOP"}, Druhy({16})},
        {{"OBSLSS"}, Druhy({13})},
        {{"OBSLPO"}, Druhy({21})},
        {{"OBSLPR"}, Druhy({22})},
        {{"OBSLDO"}, Druhy({23})},
        {{"OBSUOS"}, Druhy({})},
    };
    for (const TPripad& p : pripady) {
        // Each case needs its own dialog, otherwise the kinds of the previous case would be
        // carried into it.
        TFolderChoiceDialog d;
        QStringList kody;
        for (const char* kod : p.Kody) {
            d.SetKodTridy(QString::fromLatin1(kod));
            kody << QString::fromLatin1(kod);
        }
        EXPECT_EQ(d.DruhySlozek(), p.Ocekavane) << kody.join(u',').toStdString();
    }
    // The kinds reach a tree that exists already.
    TFolderChoiceDialog d;
    // The result is dropped; the call is made so that the form and its tree exist before the class
    // code is set.
    d.RichEdit();
    d.SetKodTridy(QStringLiteral("OBSLPS"));
    EXPECT_EQ(d.Form()->KDBTreeFolders()->DruhyUzlu(), Druhy({20}));
}

TEST_F(TFolderChoiceDialogTest, OkNeedsAFolderAndWhileAskedForANewName)
{
    struct TPripad {
        bool Panel;
        const char* Nazev;
        bool Ocekavano;
    };
    // An empty name blocks OK only while the panel for the new name is shown; without the panel
    // the selected folder is enough.
    const TPripad pripady[] = {{false, "", true}, {true, "", false}, {true, "Smlouvy 2027", true}};
    for (const TPripad& p : pripady) {
        dialog.SetZobrazNovouSlozku(p.Panel);
        dialog.SetNazevNoveSlozky(QString::fromUtf8(p.Nazev));
        // Both flags start false so that a form callback that never ran fails every case: the
        // first and third expect OK enabled, the second expects the panel visible.
        bool povoleno = false;
        bool panel = false;
        // The widgets are read while the window is open, because isVisible is false for a child of
        // a closed window.
        NaFormular = [&](TFormFolderChoiceDialog& form) {
            povoleno = form.BtnOK()->isEnabled();
            panel = form.PanelCenter()->isVisible();
        };
        runner->Odpovez(mrCancel);
        EXPECT_FALSE(dialog.Execute());
        EXPECT_EQ(povoleno, p.Ocekavano) << p.Panel << p.Nazev;
        EXPECT_EQ(panel, p.Panel);
    }

    // Typing the name enables OK, taking the folder away disables it; OK
    // answers the folder and the name.
    dialog.SetZobrazNovouSlozku(true);
    dialog.SetNazevNoveSlozky(QString());
    QString idVybrane;
    NaFormular = [&](TFormFolderChoiceDialog& form) {
        TKTreeFolderNode* faktury = Slozka(form, QStringLiteral("Faktury došlé"));
        ASSERT_NE(faktury, nullptr);
        idVybrane = faktury->IdObjektu();
        // A folder is selected here but the name is still empty, so OK has to stay disabled.
        EXPECT_FALSE(form.BtnOK()->isEnabled());
        form.EdNovaSlozka()->setFocus();
        // Key events go through the edit as a user's typing does, so this also covers the dialog
        // reacting to the change.
        QTest::keyClicks(form.EdNovaSlozka(), QStringLiteral("Dodavatele"));
        EXPECT_TRUE(form.BtnOK()->isEnabled());
        // The name stays filled in, which shows that the folder is a condition of its own.
        form.KDBTreeFolders()->setCurrentItem(nullptr);
        EXPECT_FALSE(form.BtnOK()->isEnabled());
        form.KDBTreeFolders()->SetSelected(faktury);
        EXPECT_TRUE(form.BtnOK()->isEnabled());
    };
    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.IdSlozky(), idVybrane);
    EXPECT_EQ(dialog.NazevNoveSlozky(), QStringLiteral("Dodavatele"));
}

TEST_F(TFolderChoiceDialogTest, CancelClearsTheChoiceEvenWhenPreset)
{
    // The confirmed run leaves a folder id in the dialog, so the cancelled run has something to
    // clear.
    runner->Odpovez(mrOk);
    ASSERT_TRUE(dialog.Execute());
    ASSERT_FALSE(dialog.IdSlozky().isEmpty());
    dialog.SetNazevNoveSlozky(QStringLiteral("Přednastavená"));
    NaFormular = [](TFormFolderChoiceDialog& form) {
        EXPECT_EQ(form.EdNovaSlozka()->text(), QStringLiteral("Přednastavená"));
    };
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(dialog.IdSlozky().isEmpty());
    EXPECT_TRUE(dialog.NazevNoveSlozky().isEmpty());
}

TEST_F(TFolderChoiceDialogTest, RadioOptionsShowOnlyWhenGiven)
{
    // Starts true, so the check below fails if the callback never runs.
    bool viditelne = true;
    NaFormular = [&](TFormFolderChoiceDialog& form) { viditelne = form.KPanelItems()->isVisible(); };
    runner->Odpovez(mrCancel);
    dialog.Execute();
    EXPECT_FALSE(viditelne) << "no options asked for";

    dialog.SetRadioCaption(QStringLiteral("Po vytvoření složky"));
    // The options are added to a dialog that has already run once, so the panel has to be decided
    // anew at each Execute.
    dialog.RadioItems()->Add(QStringLiteral("Otevřít prohlížeč vytvořené složky"));
    dialog.RadioItems()->Add(QStringLiteral("Pokračovat bez otevření prohlížeče"));
    int vyska = 0;
    QString titulek;
    NaFormular = [&](TFormFolderChoiceDialog& form) {
        viditelne = form.KPanelItems()->isVisible();
        vyska = form.KPanelItems()->height();
        titulek = form.RGVolby()->title();
        EXPECT_EQ(form.RGVolby()->ItemIndex(), 0);
        form.RGVolby()->SetItemIndex(1);
    };
    runner->Odpovez(mrOk);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(viditelne);
    // Two options need at least 2 * 16 + 30 = 62 pixels. It is a lower bound, so a taller panel
    // passes.
    EXPECT_GE(vyska, 2 * 16 + 30);
    EXPECT_EQ(titulek, QStringLiteral("Po vytvoření složky"));
    EXPECT_EQ(dialog.RadioItemIndex(), 1);
}

TEST_F(TFolderChoiceDialogTest, TheLastFolderComesBackAndADeletedOneLeavesTheFirstNode)
{
    const QString id = NovaSlozka(QStringLiteral("Výběr naposledy"));
    {
        // This dialog is destroyed at the end of the block, so the folder can reach the next one
        // only through what is remembered outside the dialog.
        TFolderChoiceDialog prvni;
        prvni.SetDruhySlozek(Druhy({19}));
        NaFormular = [&](TFormFolderChoiceDialog& form) { Slozka(form, QStringLiteral("Výběr naposledy")); };
        runner->Odpovez(mrOk);
        ASSERT_TRUE(prvni.Execute());
        EXPECT_EQ(prvni.IdSlozky(), id);
    }
    // A new dialog of the user starts at the folder remembered.
    QString vybrana;
    NaFormular = [&](TFormFolderChoiceDialog& form) {
        vybrana = static_cast<TKTreeNode*>(form.KDBTreeFolders()->Selected())->IdObjektu();
    };
    runner->Odpovez(mrCancel);
    TFolderChoiceDialog druhy;
    druhy.SetDruhySlozek(Druhy({19}));
    druhy.Execute();
    EXPECT_EQ(vybrana, id);

    // Gone meanwhile: the first node, and confirming answers it.
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(id));
    TFolderChoiceDialog treti;
    treti.SetDruhySlozek(Druhy({19}));
    runner->Odpovez(mrOk);
    ASSERT_TRUE(treti.Execute());
    EXPECT_EQ(treti.IdSlozky(), Hodnota("SELECT Dej_id_root_private('OBSLDS', $1::bigint)",
                                        {IdUzivatele(QStringLiteral("DEMOSPRAVCE"))}));
    // A path given to Execute wins over the remembered one.
    const QString cesta = treti.Form()->KDBTreeFolders()->GetNodePath();
    TFolderChoiceDialog ctvrty;
    ctvrty.SetDruhySlozek(Druhy({19}));
    NaFormular = [&](TFormFolderChoiceDialog& form) {
        vybrana = static_cast<TKTreeNode*>(form.KDBTreeFolders()->Selected())->IdObjektu();
    };
    runner->Odpovez(mrCancel);
    ctvrty.Execute(cesta);
    EXPECT_EQ(vybrana, treti.IdSlozky());
}

TEST_F(TFolderChoiceDialogTest, TheTreeReadsTheSessionItIsGiven)
{
    // The mail programs have no application session.
    TKSQLConnection* globalni = TKSessionContext::Current().Session();
    TKSessionContext::Current().SetSession(nullptr);
    dialog.SetDataBase(Session());
    int uzly = 0;
    NaFormular = [&](TFormFolderChoiceDialog& form) { uzly = form.KDBTreeFolders()->TopCount(); };
    runner->Odpovez(mrOk);
    const bool vybrano = dialog.Execute();
    // The application session is put back before the first check, and the lookup of the expected
    // id comes after it as well.
    TKSessionContext::Current().SetSession(globalni);
    EXPECT_TRUE(vybrano);
    EXPECT_EQ(uzly, 1);
    EXPECT_EQ(dialog.IdSlozky(), Hodnota("SELECT Dej_id_root_private('OBSLDS', $1::bigint)",
                                         {IdUzivatele(QStringLiteral("DEMOSPRAVCE"))}));
}

} // namespace
