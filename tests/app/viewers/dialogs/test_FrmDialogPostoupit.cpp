// The hand-over dialog "Postoupit mail" and the hand-over the notice
// activity carries out with its answers, over the demonstration branch.
#include "app/viewers/base/TKActCinnostObjct.h"
#include "app/viewers/dialogs/FrmDialogPostoupit.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKRichEdit.h"

#include <QCheckBox>

namespace {

// Checks the dialog that collects addressees, a note and options for handing a mail over, and then
// the activity that acts on those answers. The fixture signs in and provides a mail linked to the
// current user and two other users as possible addressees. The first three cases use the dialog
// alone, filling its address list directly and calling its handlers by hand. The last runs the
// activity with a queued OK and reads the resulting links from the server.
class FrmDialogPostoupitTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    QString Mail(const QString& nazev)
    {
        // The new object is made a non-draft mail and tied to the signed-in user by a link of role
        // 4. Mail returns its id as text, which the callers bind or insert as a number.
        const QString mail = NovyObjekt(QStringLiteral("OBKOEM"), nazev);
        Pg(QStringLiteral("UPDATE TEMAIL SET DRAFT_EMAIL = false WHERE ID_EMAIL = %1").arg(mail));
        Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                          "TRIDA_B_VAZBY) VALUES (nextval('seq_id_objct'), 4, %1, %2, 'OBKOEM', 'OBSUOSUZ')")
               .arg(mail, TDbZakl::Current().UserLumra().IdUzivatele()));
        return mail;
    }
    static TAdresatZasilky Uzivatel(const QString& id)
    {
        TAdresatZasilky adresat;
        // The address is simply the user's display name, which is why the delivery message checked
        // in the last case shows the same name twice, as "%1 <%1>".
        adresat.Adresa = TDbZakl::Current().WDbLumravia().DejNazevObjektu(id);
        adresat.IdOsoby = id;
        return adresat;
    }
    QStringList JiniUzivatele() const
    {
        // The inner ORDER BY with LIMIT fixes which two users are taken and the outer one fixes
        // their order, so first() and last() mean the same people on every call.
        return Hodnota("SELECT string_agg(ID_UZIVA::text, ',' ORDER BY ID_UZIVA) FROM (SELECT ID_UZIVA FROM TUZIVA "
                       "WHERE ID_UZIVA <> $1 ORDER BY ID_UZIVA LIMIT 2) u",
                       {TDbZakl::Current().UserLumra().IdUzivatele().toLongLong()})
            .split(u',');
    }
};

TEST_F(FrmDialogPostoupitTest, OkWaitsForAnAddresseeAndTheNoteNamesWhoHandedOver)
{
    TFormDialogPostoupit dialogPostoupit;
    // The addressee list is changed directly, not through the edit, so the state of OK is
    // recomputed by an explicit call after each step.
    dialogPostoupit.NastavOk();
    EXPECT_FALSE(dialogPostoupit.KBitBtnOk()->isEnabled());
    dialogPostoupit.Adresati().Pridej(Uzivatel(JiniUzivatele().first()));
    dialogPostoupit.NastavOk();
    EXPECT_TRUE(dialogPostoupit.KBitBtnOk()->isEnabled());
    // With the note left empty the dialog supplies this sentence; once text is typed, the note
    // comes back as RTF.
    EXPECT_EQ(dialogPostoupit.DejPoznamku(), QStringLiteral("Zásilka byla postoupena uživatelem \"%1\"")
                                                 .arg(TDbZakl::Current().UserLumra().CeleJmeno()));
    dialogPostoupit.KRichEditPoznamka()->setPlainText(QStringLiteral("Vyřiď to"));
    EXPECT_TRUE(dialogPostoupit.DejPoznamku().startsWith(QStringLiteral("{\\rtf")));
    for (const bool odezva : {true, false}) {
        dialogPostoupit.KChBoxChciOdezvu()->setChecked(odezva);
        // The tick is passed on as a number: 6 when a response is wanted, 0 when not.
        EXPECT_EQ(dialogPostoupit.DejFeedBack(), odezva ? 6 : 0);
    }
}

TEST_F(FrmDialogPostoupitTest, TheRemovalBoxIsThereOnlyForAnUndeliverableMail)
{
    // The empty id stands for an ordinary mail, any other for an undeliverable one. The run is
    // cancelled both times, so only the state of the box is compared.
    for (const QString& vazba : {QString(), QStringLiteral("123")}) {
        TFormDialogPostoupit dialogPostoupit;
        dialogPostoupit.SetIdVazbyNedorucitelne(vazba);
        runner->PridejOdpoved({mrCancel});
        EXPECT_FALSE(dialogPostoupit.Spust());
        // isHidden reads the box's own flag, so it gives a useful answer even when the dialog is
        // not on screen.
        EXPECT_EQ(dialogPostoupit.KChBoxSmazat()->isHidden(), vazba.isEmpty());
        // Nobody touches the box, so for an undeliverable mail it must start ticked.
        EXPECT_EQ(dialogPostoupit.DejSmazat(), !vazba.isEmpty());
    }
}

TEST_F(FrmDialogPostoupitTest, AnExistingRecipientStaysOnlyWhenTheUserSaysSo)
{
    const QString mail = Mail(QStringLiteral("Mail s příjemcem"));
    const QStringList jini = JiniUzivatele();
    // The case needs two different users, one already a recipient and one not; a shorter list
    // would make first() and last() the same person.
    ASSERT_EQ(jini.size(), 2);
    // The link of role 5 makes the first user a recipient before the dialog is opened.
    Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                      "TRIDA_B_VAZBY) VALUES (nextval('seq_id_objct'), 5, %1, %2, 'OBKOEM', 'OBSUOSUZ')")
           .arg(mail, jini.first()));
    TKDatObjekt objekt;
    ASSERT_TRUE(objekt.Stabilizuj(mail));
    for (const int odpoved : {mrYes, mrNo}) {
        // Questions pile up in the fixture, so the second pass would otherwise count two of them.
        VymazZpravy();
        TFormDialogPostoupit dialogPostoupit;
        dialogPostoupit.SetObjekt(&objekt);
        dialogPostoupit.Adresati().Pridej(Uzivatel(jini.first()));
        dialogPostoupit.Adresati().Pridej(Uzivatel(jini.last()));
        dialog->Odpovedi.push_back(odpoved);
        // The check runs when the address edit is left, so its handler is called here after the
        // answer has been queued. Only the first of the two addressees brings a question.
        dialogPostoupit.KEditAdresatiExit();
        ASSERT_EQ(dialog->Texty().size(), 1);
        EXPECT_TRUE(dialog->Texty().first().startsWith(
            QStringLiteral("Kontakt \"%1\" již je příjemcem zásilky.").arg(Session().DejNazevObjektu(jini.first()))));
        const TSeznamAdresatu& adresati = dialogPostoupit.Adresati();
        // Yes keeps both, so the last index is 1; No removes the first user, so it is 0. Either
        // way the entry at Count() - 1 is the user who was not yet a recipient.
        ASSERT_EQ(adresati.Count(), odpoved == mrYes ? 2 : 1);
        EXPECT_EQ(adresati.Item(adresati.Count() - 1).IdOsoby, jini.last());
    }
}

TEST_F(FrmDialogPostoupitTest, TheHandOverPutsTheMailIntoTheMailboxAndPassesWhatWasTicked)
{
    const QString mail = Mail(QStringLiteral("Mail k předání"));
    const QString komu = JiniUzivatele().first();
    TKDatObjekt objekt;
    ASSERT_TRUE(objekt.Stabilizuj(mail));
    TKActCinnostAvizovatObjct cinnost;
    cinnost.SetAktObjekt(&objekt);
    // The dialog is filled before the activity runs it, so DialogPostoupit() has to keep handing
    // out the same instance.
    cinnost.DialogPostoupit().Adresati().Pridej(Uzivatel(komu));
    cinnost.DialogPostoupit().KChBoxChciOdezvu()->setChecked(true);
    runner->PridejOdpoved({mrOk});
    // The hand-over ends the activity: the ordinary notice does not follow.
    EXPECT_FALSE(cinnost.PredejEmail());
    // The two booleans are joined as text, so a single comparison covers both; one of them unset
    // would read "truefalse" or "falsetrue". The join also proves that the link of role 5 was
    // created for this addressee.
    EXPECT_EQ(Hodnota("SELECT p.OPEN_CONFIRM_VAPZA::text || p.POSTOUPENO_VAPZA::text FROM TVAZBY v JOIN TVAPZA p ON "
                      "p.ID_VAPZA = v.ID_VAZBY WHERE v.ID_ROLES_VAZBY = 5 AND v.ID_A_VAZBY = $1 AND v.ID_B_VAZBY = $2",
                      {mail.toLongLong(), komu.toLongLong()}),
              QStringLiteral("truetrue"))
        << Zpravy().join(u'\n').toStdString();
    // This is the 6 that DejFeedBack gives for a ticked box, now stored with the link of role 171.
    EXPECT_EQ(Hodnota("SELECT a.FEED_BACK_VAAVI FROM TVAZBY v JOIN TVAAVI a ON a.ID_VAAVI = v.ID_VAZBY WHERE "
                      "v.ID_ROLES_VAZBY = 171 AND v.ID_A_VAZBY = $1 AND v.ID_B_VAZBY = $2",
                      {mail.toLongLong(), komu.toLongLong()}),
              QStringLiteral("6"));
    const QString jmeno = Session().DejNazevObjektu(komu);
    EXPECT_EQ(dialog->Texty(), QStringList{QStringLiteral("Zásilka byla doručena (postoupena) těmto kontaktům:\r\n\r\n%1 <%1>")
                                               .arg(jmeno)});
}

} // namespace
