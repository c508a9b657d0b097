// The folder link dialog over the demonstration branch: no folder to offer,
// the marks of the links an object has, the information line while folders
// are checked and unchecked, the relations made and removed, a search
// folder, single selection, and the links that cannot be made or undone.
#include "visual/dialogs/TFolderConnectDialog.h"
#include "visual/support/ObjectDialogFixture.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/KPropojeniSlozek.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPanely.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QTest>

namespace {

// The line shown in red while there is nothing to do; the tests compare it exactly, together with
// a disabled OK.
const QString NicText = QStringLiteral("Nelze nic provést - není zvolena složka nebo není provedena žádná změna");

class TFolderConnectDialogTest : public ObjectDialogTest<TFormFolderConnectDialog> {
protected:
    void SetUp() override
    {
        ObjectDialogTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        const TKBaseDatObjekt novy = Objekt(QStringLiteral("OBDMBE"), test::UniqueName("Dokument"));
        // Each test links a new document of its own, so the relations it reads back are only those
        // it made. Stabilizuj loads the document by id, and the check after it stops the test if
        // nothing was loaded.
        dokument.Stabilizuj(novy.Id(), QString(), false);
        ASSERT_TRUE(dokument.Nacten());
    }

    static QString IdSlozky(const char* nazev) { return IdObjektu(QStringLiteral("OBSLDS"), QString::fromUtf8(nazev)); }

    // The folders the document is in by the documents' role, by name.
    QStringList Slozky() const
    {
        // The document is the A side of the relation and the folder the B side. Without links
        // string_agg gives NULL, coalesce makes it an empty text and SkipEmptyParts turns that
        // into an empty list rather than a list with one empty name. The names are joined by
        // commas, so a folder with a comma in its name would come back as two.
        return Hodnota("SELECT coalesce(string_agg(o.NAZEV_OBJCT, ',' ORDER BY o.NAZEV_OBJCT), '') FROM TVAZBY v "
                       "JOIN TOBJCT o ON o.ID_OBJCT = v.ID_B_VAZBY WHERE v.ID_A_VAZBY = $1::bigint AND "
                       "v.ID_ROLES_VAZBY = 101",
                       {dokument.GetIdObjektu()})
            .split(u',', Qt::SkipEmptyParts);
    }

    // Makes the link directly on the server, past the dialog, so that a test can start from a
    // document that is already linked.
    void Propoj(const char* slozka) const
    {
        Pg(QStringLiteral("CALL Create_Vazba(%1, %2, 101)").arg(dokument.GetIdObjektu(), IdSlozky(slozka)));
    }

    // Returns the first node with this label and leaves the selection alone. A missing node is
    // reported as a failure and returned as null, so callers that go on to use it several times
    // assert on it first.
    static TKTreeFolderNode* Uzel(TFormFolderConnectDialog& form, const QString& popisek)
    {
        for (TKTreeFolderNode* u : form.KDBTreeFolders()->FolderItems())
            if (u->Text() == popisek)
                return u;
        ADD_FAILURE() << popisek.toStdString();
        return nullptr;
    }

    static QString Info(const TFormFolderConnectDialog& form) { return form.StatTextInfo()->text(); }
    // Reads the text colour from the label's palette, so it sees the colour only if the dialog
    // sets it there.
    static QColor Barva(const TFormFolderConnectDialog& form)
    {
        return form.StatTextInfo()->palette().color(QPalette::WindowText);
    }

    // Declared before the dialog, which is given a pointer to it: members are destroyed in reverse
    // order, so the dialog goes first.
    TKDatObjekt dokument;
    TFolderConnectDialog dialog;
};

TEST_F(TFolderConnectDialogTest, LinkStatementsAreExactAndRun)
{
    // The common end of both statements; its last bracket closes the one opened before SELECT in
    // each of the two beginnings.
    const QString podminka =
        QStringLiteral("FROM TVAZBY WHERE ID_A_VAZBY = :<IdObjektu AND ID_B_VAZBY = :<IdSlozky AND ID_ROLES_VAZBY = :<Role)");
    EXPECT_EQ(DotazJePropojeno(QStringLiteral("1"), QStringLiteral("2"), 101).Sql,
              QStringLiteral("SET :Result = EXISTS (SELECT * ") + podminka);
    // With several links of the same pair, min picks the lowest id. With none it gives NULL, which
    // DejIdVazbySlozky answers as 0 below.
    EXPECT_EQ(DotazIdVazbySlozky(QStringLiteral("1"), QStringLiteral("2"), 101).Sql,
              QStringLiteral("SET :Result = (SELECT min(ID_VAZBY) ") + podminka);
    // Ids are passed as text, and a text that is not a plain number has to be refused before a
    // statement is built from it.
    EXPECT_ANY_THROW(DotazJePropojeno(QStringLiteral("1 OR true"), QStringLiteral("2"), 101));
    // On the server, the link made, found and removed.
    TKSQLConnection& s = *Session();
    const QString slozka = IdSlozky("Ceníky dodavatelů");
    EXPECT_FALSE(JePropojenoDoSlozky(s, dokument.GetIdObjektu(), slozka, 101));
    EXPECT_EQ(DejIdVazbySlozky(s, dokument.GetIdObjektu(), slozka, 101), 0);
    const QString poznamka = QStringLiteral("Ceník na rok 2027");
    PropojDoSlozky(s, dokument.GetIdObjektu(), slozka, 101, &poznamka);
    EXPECT_TRUE(JePropojenoDoSlozky(s, dokument.GetIdObjektu(), slozka, 101));
    const qint64 idVazby = DejIdVazbySlozky(s, dokument.GetIdObjektu(), slozka, 101);
    EXPECT_EQ(Hodnota("SELECT POZNAMKA_VAZBY FROM TVAZBY WHERE ID_VAZBY = $1", {idVazby}), poznamka);
    // The link is removed by its own id, not by the pair of objects, so the id has to be found
    // first.
    OdpojZeSlozky(s, idVazby);
    EXPECT_TRUE(Slozky().isEmpty());
}

TEST_F(TFolderConnectDialogTest, NoFolderKindMeansNoWindow)
{
    const QString zprava = QStringLiteral("TFolderConnectDialog: Není žádná složka, do které by se dalo propojovat!");
    // No object at all; and a folder, whose folders are the Databox's,
    // without the Databox.
    TKDatObjekt slozka;
    slozka.Stabilizuj(IdSlozky("Smlouvy"), QString(), false);
    // Two ways to have no folder kind: no object at all, and an object whose only possible kind is
    // not allowed by the options.
    const TKDatObjekt* const objekty[] = {nullptr, &slozka};
    for (const TKDatObjekt* objekt : objekty) {
        TFolderConnectDialog d;
        d.SetObjekt(objekt);
        EXPECT_FALSE(d.Execute());
        EXPECT_EQ(Zpravy().last(), zprava);
        // The refusal comes before the form is created, so there is no window to close and the
        // runner has nothing recorded.
        EXPECT_EQ(d.Form(), nullptr);
    }
    // One message for each of the two objects, none repeated.
    EXPECT_EQ(Zpravy().size(), 2);
    EXPECT_TRUE(runner->Spustena().isEmpty());
    // With the Databox the folder may go there.
    TFolderConnectDialog d;
    d.SetOptions(fcdVcetneDataBoxu);
    d.SetObjekt(&slozka);
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(d.Execute());
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Propojit do složek (kategorií)")});
}

TEST_F(TFolderConnectDialogTest, CheckingAndUncheckingLinksAndUnlinks)
{
    // The link has to exist before Execute, since the marks are read from the server when the
    // dialog opens.
    Propoj("Smlouvy");
    dialog.SetOptions(fcdMultiSelect);
    dialog.SetObjekt(&dokument);
    NaFormular = [&](TFormFolderConnectDialog& form) {
        EXPECT_EQ(form.LbNazev()->text(), dokument.Nazev());
        TKTreeFolderNode* smlouvy = Uzel(form, QStringLiteral("Smlouvy"));
        TKTreeFolderNode* faktury = Uzel(form, QStringLiteral("Faktury došlé"));
        TKTreeFolderNode* ceniky = Uzel(form, QStringLiteral("Ceníky dodavatelů"));
        ASSERT_TRUE(smlouvy && faktury && ceniky);
        EXPECT_TRUE(smlouvy->Checked());
        EXPECT_TRUE(TFormFolderConnectDialog::PropojenDrive(smlouvy));
        EXPECT_FALSE(faktury->Checked());
        // Smlouvy is checked but was linked before, so it does not count as a change and there is
        // nothing to confirm yet.
        EXPECT_EQ(Info(form), NicText);
        EXPECT_EQ(Barva(form), QColor(Qt::red));
        EXPECT_FALSE(form.BtnOK()->isEnabled());
        // Each step and the line it leaves.
        struct TKrok {
            TKTreeFolderNode* Uzel;
            bool Zaskrtnout;
            QString Text;
        };
        // The steps build on each other. A folder counts as to be linked when it is checked and
        // was not linked before, and as to be unlinked in the opposite case. After the second step
        // Faktury došlé and Ceníky dodavatelů are both new, so the line gives the count 2 instead
        // of a name; after the third one is left and is named again. Unchecking Smlouvy adds a
        // second line.
        const TKrok kroky[] = {
            {faktury, true, QStringLiteral("Bude propojeno s \"Faktury došlé\"")},
            {ceniky, true, QStringLiteral("Bude propojeno s více složkami (2)")},
            {ceniky, false, QStringLiteral("Bude propojeno s \"Faktury došlé\"")},
            {smlouvy, false, QStringLiteral("Bude propojeno s \"Faktury došlé\"\r\nBude odpojeno od \"Smlouvy\"")},
        };
        for (const TKrok& k : kroky) {
            k.Uzel->SetChecked(k.Zaskrtnout);
            EXPECT_EQ(Info(form), k.Text);
            EXPECT_EQ(Barva(form), QColor(Qt::darkGreen));
            EXPECT_TRUE(form.BtnOK()->isEnabled());
            EXPECT_EQ(form.KDBTreeFolders()->Selected(), k.Uzel) << "a checked node is selected";
        }
        // The space key toggles the selected node's check box, as a click
        // does, on a node that cannot be renamed too.
        TKTreeFolderNode* dokumenty = Uzel(form, QStringLiteral("Dokumenty"));
        ASSERT_NE(dokumenty, nullptr);
        form.KDBTreeFolders()->SetSelected(dokumenty);
        // Faktury došlé is still waiting to be linked, so checking Dokumenty makes two again, and
        // the second key press takes it back before the dialog is confirmed.
        QTest::keyClick(form.KDBTreeFolders(), Qt::Key_Space);
        EXPECT_TRUE(dokumenty->Checked());
        EXPECT_EQ(Info(form), QStringLiteral("Bude propojeno s více složkami (2)\r\nBude odpojeno od \"Smlouvy\""));
        QTest::keyClick(form.KDBTreeFolders(), Qt::Key_Space);
        EXPECT_FALSE(dokumenty->Checked());
        form.MemoPoznamka()->setPlainText(QStringLiteral("Patří k fakturám"));
    };
    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(Slozky(), QStringList{QStringLiteral("Faktury došlé")});
    // Smlouvy has been unlinked, so the query finds just the one new link, and its note is the
    // text from the memo.
    EXPECT_EQ(Hodnota("SELECT POZNAMKA_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1::bigint AND ID_ROLES_VAZBY = 101",
                      {dokument.GetIdObjektu()}),
              QStringLiteral("Patří k fakturám"));
    EXPECT_TRUE(Vse().isEmpty()) << Vse().toStdString();

    // Without the note panel a new link has no note; the marks are read again.
    dialog.SetPoznamka(false);
    NaFormular = [&](TFormFolderConnectDialog& form) {
        EXPECT_TRUE(Uzel(form, QStringLiteral("Faktury došlé"))->Checked());
        EXPECT_FALSE(Uzel(form, QStringLiteral("Smlouvy"))->Checked());
        EXPECT_FALSE(form.PnlPoznamka()->isVisible());
        // The text is put into the hidden memo on purpose: it must not reach the link even though
        // the memo is not empty.
        form.MemoPoznamka()->setPlainText(QStringLiteral("nezapíše se"));
        Uzel(form, QStringLiteral("Smlouvy"))->SetChecked(true);
    };
    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute());
    // coalesce makes a missing note visible as a dash, so an empty text stored instead of NULL
    // would fail the comparison.
    EXPECT_EQ(Hodnota("SELECT coalesce(POZNAMKA_VAZBY, '-') FROM TVAZBY WHERE ID_A_VAZBY = $1::bigint AND "
                      "ID_B_VAZBY = $2::bigint",
                      {dokument.GetIdObjektu(), IdSlozky("Smlouvy")}),
              QStringLiteral("-"));
}

TEST_F(TFolderConnectDialogTest, ASearchFolderIsTakenBackAtOnce)
{
    const QString hledana = Hodnota(
        "SELECT CREATE_OBJCT('OBSLDS', 'Hledané smlouvy', $1::bigint, NULL, NULL, Dej_id_root_private('OBSLDS', "
        "$1::bigint))",
        {IdUzivatele(QStringLiteral("DEMOSPRAVCE"))});
    // The flag is set straight in the table after the folder is created, and before the dialog
    // builds its tree.
    Pg(QStringLiteral("UPDATE TSLOZK SET VYHLEDAVACI_SLOZK = true WHERE ID_SLOZK = %1").arg(hledana));
    dialog.SetOptions(fcdMultiSelect);
    dialog.SetObjekt(&dokument);
    NaFormular = [&](TFormFolderConnectDialog& form) {
        TKTreeFolderNode* uzel = Uzel(form, QStringLiteral("Hledané smlouvy"));
        ASSERT_NE(uzel, nullptr);
        uzel->SetChecked(true);
        // The check is undone within SetChecked itself, so no pending change is left and the
        // information line and OK stay as they were at the start.
        EXPECT_FALSE(uzel->Checked());
        EXPECT_EQ(Info(form), NicText);
        EXPECT_FALSE(form.BtnOK()->isEnabled());
    };
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nelze propojovat do vyhledávací složky")});
    // The folder belongs to the user and not to the document made for this test, so it is removed
    // by hand.
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(hledana));
}

TEST_F(TFolderConnectDialogTest, WithoutCheckBoxesTheSelectedFolderIsLinked)
{
    dialog.SetObjekt(&dokument);
    NaFormular = [&](TFormFolderConnectDialog& form) {
        TKDBTreeFolders& strom = *form.KDBTreeFolders();
        EXPECT_FALSE(strom.Checked());
        // The tree may open with a folder selected, so the selection is cleared first to reach the
        // state with nothing to link.
        strom.clearSelection();
        EXPECT_EQ(Info(form), NicText);
        EXPECT_EQ(Barva(form), QColor(Qt::red));
        EXPECT_FALSE(form.BtnOK()->isEnabled());
        strom.SetSelected(Uzel(form, QStringLiteral("Ceníky dodavatelů")));
        EXPECT_EQ(Info(form), QStringLiteral("Bude propojeno s \"Ceníky dodavatelů\""));
        EXPECT_EQ(Barva(form), QColor(Qt::darkGreen));
    };
    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(Slozky(), QStringList{QStringLiteral("Ceníky dodavatelů")});
}

TEST_F(TFolderConnectDialogTest, WhatCannotBeDoneIsSaidAndTheWindowStays)
{
    struct TPripad {
        const char* Uzel;
        bool Zaskrtnout;
        bool SmazatVazbu;
        QString Zprava;
    };
    const TPripad pripady[] = {
        // The orders node stands for a class: the server refuses the link.
        {"Objednávky od zákazníků", true, false, QStringLiteral("Vazba typu 101 nemůže spojit objekty tříd")},
        // A second session removed the link meanwhile.
        {"Smlouvy", false, true,
         QStringLiteral("Propojení nenalezeno, nelze odpojit!!!\r\nObjekt: ") + dokument.Nazev() +
             QStringLiteral(", OBDMBE\r\nSložka: Smlouvy, OBSLDS")},
    };
    // One link serves both cases: the first one leaves Smlouvy alone and only tries the orders
    // node, the second one needs the link to be there when the dialog opens.
    Propoj("Smlouvy");
    for (const TPripad& p : pripady) {
        TFolderConnectDialog d;
        d.SetOptions(fcdMultiSelect);
        d.SetObjekt(&dokument);
        bool zustalo = false;
        NaFormular = [&](TFormFolderConnectDialog& form) {
            TKTreeFolderNode* uzel = Uzel(form, QString::fromUtf8(p.Uzel));
            ASSERT_NE(uzel, nullptr);
            uzel->SetChecked(p.Zaskrtnout);
            // The link is deleted after the box is unchecked and before OK, so the dialog still
            // believes in a link the server no longer has.
            if (p.SmazatVazbu)
                Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_A_VAZBY = %1").arg(dokument.GetIdObjektu()));
            // OK is given from inside the callback so that the window can be looked at after the
            // failed attempt. It has to be still visible then, and the cancel that follows is what
            // closes it.
            form.done(mrOk);
            zustalo = form.isVisible();
            form.done(mrCancel);
        };
        runner->Odpovez(mrCancel);
        EXPECT_FALSE(d.Execute()) << p.Uzel;
        EXPECT_TRUE(zustalo) << p.Uzel;
        // Only a part of the text is compared, which leaves room for whatever else is reported
        // around it.
        EXPECT_TRUE(Vse().contains(p.Zprava)) << Vse().toStdString();
    }
    // The refused link was never stored and the other one was deleted by the test itself, so no
    // folder remains.
    EXPECT_TRUE(Slozky().isEmpty());
}

} // namespace
