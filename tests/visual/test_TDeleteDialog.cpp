// The delete dialog: deleting an object or only moving it into the recycle
// bin, ending a relation and the reasons a relation may not be ended, the
// mailbox rule per holder kind, and the server's refusals through the
// dialog and by plain SQL alike.
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/support/ObjectDialogFixture.h"

#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "visual/controls/KCheckBox.h"
#include "visual/forms/TKMessageForm.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Line breaks of either kind alike.
QString Radky(QString text)
{
    // The pair has to be replaced before the lone \r. The other way round "\r\n" would become two
    // line ends. As written, "a\r\nb\rc" gives "a\nb\nc".
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// The form type passed to the base means that hooks here receive the delete form itself, so they
// need neither a cast nor a check for message boxes.
class TDeleteDialogTest : public ObjectDialogTest<TFormDeleteDialog> {
protected:
    void SetUp() override
    {
        ObjectDialogTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        dialog.SetUserLumra(prihlaseni->Uzivatel.get());
    }

    // Builds an object from a row that already exists, such as a user's, where Objekt would create
    // a new one. The class and name are read from the table, and the loaded flag is set by hand.
    static TKBaseDatObjekt Nacti(const QString& id)
    {
        TKBaseDatObjekt objekt;
        objekt.SetId(id);
        objekt.SetKodTridy(Hodnota("SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}));
        objekt.SetNazev(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}));
        objekt.SetNacten(true);
        return objekt;
    }

    // The relation as a list row gives it, on the session.
    TKVazba Vazba(const QString& id, const TKBaseDatObjekt& a, const TKBaseDatObjekt& b, int typ)
    {
        // Filled from the arguments without reading the table, so a test can describe a relation
        // that does not match its row. The stable flag matters: the dialog refuses to end a
        // relation that lacks it.
        TKVazba vazba(Session());
        vazba.SetId(id);
        vazba.SetIdA(a.Id());
        vazba.SetIdB(b.Id());
        vazba.SetIdTypu(typ);
        vazba.SetStabilni(true);
        return vazba;
    }

    // Hodnota also finds rows that the logged-in user cannot see, so a false here means the object
    // is really gone and not merely hidden.
    static bool Existuje(const TKBaseDatObjekt& o)
    {
        return Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1", {o.Id().toLongLong()}) == QLatin1String("1");
    }

    // A relation is in force while its end date is null, which PostgreSQL returns as "t". A
    // deleted row gives no "t" either, so false covers both an ended and a removed relation.
    static bool Plati(const QString& vazba)
    {
        return Hodnota("SELECT DT_VALID_VAZBY IS NULL FROM TVAZBY WHERE ID_VAZBY = $1", {vazba.toLongLong()}) ==
               QLatin1String("t");
    }

    QStringList Volani() const
    {
        // Keeps the routine calls and the count of a mail's holders, in the order sent. Other
        // statements are left out, so the lists compared in the tests do not depend on what the
        // dialog reads on the way.
        return Prikazy.filter(QRegularExpression(QStringLiteral("^(CALL|SET :Result = Dej_pocet)")));
    }

    TDeleteDialog dialog;
};

// A destructive dialog: Enter alone does not delete, Escape cancels.
using TDeleteDialogKlavesy = VisualTest;
TEST_F(TDeleteDialogKlavesy, EnterDoesNotDeleteAndEscapeCancels)
{
    // Both keys must end the same way: Enter lands on the cancelling choice and not on the
    // deletion.
    for (const Qt::Key klavesa : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(klavesa);
        TFormDeleteDialog form;
        // The form is built here without TDeleteDialog, so the test itself has to call Loaded
        // before showing it.
        form.Loaded();
        // show returns at once and does not make a window modal by itself, so the modality is set
        // explicitly. With no modal loop running, the key can be sent and the result read on the
        // following lines.
        form.setWindowModality(Qt::ApplicationModal);
        form.show();
        QTest::keyClick(&form, klavesa);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.ModalResult(), mrCancel);
    }
}

TEST_F(TDeleteDialogTest, AnObjectAloneIsDeletedWithoutTheFormOrOnlyBinned)
{
    const TKBaseDatObjekt smazany = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Smazaný Karel"));
    // One allowed choice and no deVzdyDotaz, so the dialog goes ahead without asking and Form
    // stays null.
    dialog.SetOptions(dePovolDelObjekt);
    dialog.SetObjekt(&smazany);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Volba(), 1);
    EXPECT_EQ(dialog.Form(), nullptr);
    EXPECT_EQ(Volani(), QStringList{QStringLiteral("CALL Delete_Objct(:<IdObjektu)")});
    EXPECT_FALSE(Existuje(smazany));

    const TKBaseDatObjekt vKosi = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Karel v koši"));
    // dePouzeDoKose keeps the same choice but changes what is sent: a relation of type 177 from
    // the object to the user, in place of the deletion.
    dialog.SetOptions(dePovolDelObjekt | dePouzeDoKose);
    dialog.SetObjekt(&vKosi);
    // Removes the deletion recorded above; the next comparison expects the bin's call alone.
    Prikazy.clear();
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(Volani(), QStringList{QStringLiteral("CALL Create_Vazba(:<IdObjektu, IdUserLumra, 177)")});
    EXPECT_TRUE(Existuje(vKosi));
    // The statement names IdUserLumra without showing its value, so the row is read to see that
    // side B is the user who is logged in.
    EXPECT_EQ(Hodnota("SELECT ID_B_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_ROLES_VAZBY = 177",
                      {vKosi.Id().toLongLong()}),
              IdUzivatele(QStringLiteral("DEMOSPRAVCE")));
}

// The form offers the recycle bin with the object and never with the relation.
TEST_F(TDeleteDialogTest, TheFormReachesTheRecycleBinForTheObjectOnly)
{
    const TKBaseDatObjekt osoba = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Marie Košová"));
    const TKBaseDatObjekt firma = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Koš a spol."));
    const QString id = Vytvor(osoba, firma, 141);
    const TKVazba vazba = Vazba(id, osoba, firma, 141);
    // Two choices are allowed and a relation is given, so the form can start on the relation and
    // the test can switch it to the object.
    dialog.SetOptions(dePovolDelObjekt | dePovolDelPropojeni | deVzdyDotaz);
    dialog.SetObjekt(&osoba);
    dialog.SetProtiObjekt(&firma);
    dialog.SetVazba(&vazba);
    QStringList stav;
    QStringList texty;
    NaFormular = [&](TFormDeleteDialog& form) {
        // Taken before and after the switch, the four entries are the relation's text, its radio
        // button checked (1), the bin box disabled (0) and, once the object is chosen, enabled
        // (1).
        stav << form.RBtnPropojeni()->text() << QString::number(form.RBtnPropojeni()->isChecked())
             << QString::number(form.KChBoxKos()->isEnabled());
        form.RBtnObjekt()->setChecked(true);
        stav << QString::number(form.KChBoxKos()->isEnabled());
        // Possible only after the object is chosen, because the box is disabled while the relation
        // is.
        form.KChBoxKos()->setChecked(true);
        texty << form.windowTitle() << form.RBtnObjekt()->text();
    };
    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute());
    // Fatal on purpose: the entries are read by index below, and a hook that never ran would leave
    // the list empty.
    ASSERT_EQ(stav.size(), 4);
    // The class's names read whole, whether the branch has their cases or not.
    ASSERT_EQ(texty.size(), 2);
    EXPECT_EQ(texty[0], texty[0].trimmed());
    EXPECT_GT(texty[0].size(), QStringLiteral("Odstranění ").size());
    EXPECT_TRUE(texty[1].endsWith(QStringLiteral(": Marie Košová")));
    EXPECT_FALSE(texty[1].startsWith(QLatin1Char(' '))) << texty[1].toStdString();
    EXPECT_FALSE(stav[0].contains(QStringLiteral("  "))) << stav[0].toStdString();
    // "Odstranění " has 11 characters, so mid(11) leaves the class name from the window title. The
    // same name has to follow "Propojení " in the relation's text. The form can still be read
    // after Execute has returned.
    EXPECT_TRUE(stav[0].startsWith(QStringLiteral("Propojení ") + dialog.Form()->windowTitle().mid(11) + " s "))
        << stav[0].toStdString();
    EXPECT_TRUE(stav[0].endsWith(QStringLiteral(": Koš a spol.")));
    EXPECT_EQ(stav.mid(1), (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(dialog.Volba(), 1);
    // With the bin box ticked, choice 1 sends the same call as dePouzeDoKose does, and the object
    // stays.
    EXPECT_EQ(Volani(), QStringList{QStringLiteral("CALL Create_Vazba(:<IdObjektu, IdUserLumra, 177)")});
    EXPECT_TRUE(Existuje(osoba));
}

TEST_F(TDeleteDialogTest, ARelationEndsOrIsRefusedWithItsReason)
{
    const TKBaseDatObjekt osoba = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Věra Vazná"));
    const TKBaseDatObjekt firma = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Vazba s.r.o."));
    const TKBaseDatObjekt jina = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Jiná s.r.o."));
    const QString bezna = Vytvor(osoba, firma, 141);
    const QString systemova = Vytvor(osoba, firma, 213);
    const QString avizo = Vytvor(osoba, Nacti(IdUzivatele(QStringLiteral("DEMOSPRAVCE"))), 171);
    // A copy of an otherwise valid relation with just the stable flag taken away, so the flag
    // alone can be the reason for the refusal.
    TKVazba nestabilni = Vazba(bezna, osoba, firma, 141);
    nestabilni.SetStabilni(false);
    // The order of the rows matters. All cases share three stored relations, and a case without a
    // reason removes its relation, so the refused cases for 141 and 213 have to come before the
    // ones that succeed.
    const struct {
        const char* Pripad;
        TKVazba Vazba;
        const TKBaseDatObjekt* Proti;
        bool VcetneSys;
        QString Duvod; // empty: the relation ends
    } pripady[] = {
        {"unloaded relation", nestabilni, &firma, false, QStringLiteral("není stabilizovaný stav")},
        {"other sides", Vazba(bezna, osoba, firma, 141), &jina, false,
         QStringLiteral("strany propojení nesouhlasí s ID objektů A a B")},
        {"system type", Vazba(systemova, osoba, firma, 213), &firma, false,
         QStringLiteral("jde o systémové propojení\r\nTyp propojení: Kontaktní osoba (213)")},
        {"system type allowed", Vazba(systemova, osoba, firma, 213), &firma, true, QString()},
        {"a notice", Vazba(avizo, osoba, Nacti(IdUzivatele(QStringLiteral("DEMOSPRAVCE"))), 171), nullptr, false,
         QString()},
        {"plain", Vazba(bezna, osoba, firma, 141), &firma, false, QString()},
    };
    const TKBaseDatObjekt spravce = Nacti(IdUzivatele(QStringLiteral("DEMOSPRAVCE")));
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Pripad);
        Hlaseni.clear();
        Prikazy.clear();
        dialog.SetOptions(dePovolDelPropojeni);
        dialog.SetVcetneSysVazby(p.VcetneSys);
        dialog.SetObjekt(&osoba);
        // The row for the notice leaves Proti null, because its other side is the administrator's
        // object, which is loaded after the table.
        dialog.SetProtiObjekt(p.Proti ? p.Proti : &spravce);
        dialog.SetVazba(&p.Vazba);
        if (!p.Duvod.isEmpty()) {
            // An answer is queued only where a message is expected; the cases that succeed show no
            // window and would leave it unused.
            runner->Odpovez(mrOk);
            EXPECT_FALSE(dialog.Execute());
            const QString text = Hlaseni.value(0);
            // Only the part before "Funkce" is compared. If that word is missing, indexOf gives -1
            // and left returns the whole text, so the comparison fails with the full message
            // shown. Radky on both sides keeps the kind of line break out of it.
            EXPECT_EQ(Radky(text.left(text.indexOf(QStringLiteral("Funkce")))),
                      Radky(QStringLiteral("Možnost odstranění propojení odmítnuta - ") + p.Duvod +
                            QStringLiteral("\r\n\r\nNení žádná možná volba\r\n\r\n")));
            // The refusal comes from the dialog itself, before any statement is sent.
            EXPECT_TRUE(Volani().isEmpty());
            continue;
        }
        EXPECT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.Volba(), 2);
        EXPECT_EQ(Volani(), QStringList{QStringLiteral("CALL Delete_Vazba(:<IdVazby, :<VcetneSys)")});
        // The row is gone altogether, unlike a mail holding, which is ended by date and keeps its
        // row.
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_VAZBY = $1", {p.Vazba.Id().toLongLong()}),
                  QStringLiteral("0"));
    }
}

TEST_F(TDeleteDialogTest, CancelAndSeveralRelationsChangeNothingAndSaySo)
{
    const TKBaseDatObjekt osoba = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Olga Zůstává"));
    // deVzdyDotaz opens the form, and allowing several relations makes that third choice available
    // in it.
    dialog.SetOptions(dePovolDelObjekt | dePovolDelVicePropojeni | deVzdyDotaz);
    dialog.SetObjekt(&osoba);
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Volba(), 0);
    NaFormular = [](TFormDeleteDialog& form) {
        // Choosing several relations shows their own group, and the bin box stays disabled because
        // it belongs to the object.
        form.RBtnVicePropojeni()->setChecked(true);
        EXPECT_TRUE(form.GrBoxViceVyskytu()->isVisible());
        EXPECT_FALSE(form.KChBoxKos()->isEnabled());
    };
    // Two answers for one Execute: the first confirms the form, the second closes the message that
    // nothing was changed.
    runner->Odpovez(mrOk);
    runner->Odpovez(mrOk);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Volba(), 0);
    EXPECT_TRUE(Vse().contains(QStringLiteral("Odstranění více propojení se neprovádí - nic se nezměnilo.")));
    // Prikazy was not cleared in this test, so this covers the cancelled run and the confirmed one
    // together.
    EXPECT_TRUE(Volani().isEmpty());
    EXPECT_TRUE(Existuje(osoba));

    dialog.SetObjekt(nullptr);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(Vse().contains(QStringLiteral("TDeleteDialog.Execute - Není základní objekt!!")));
    // A missing list is answered with false and not with an exception.
    EXPECT_FALSE(dialog.ExecQueSezDO(nullptr));
}

// Repeats the fixture as an ordinary user. SetUp takes the user from the login, so the dialog and
// the session both work with that user's rights.
class TDeleteDialogUzivatel : public TDeleteDialogTest {
protected:
    QString Login() const override { return QStringLiteral("DEMOOBCHODNIK"); }
};

// The mail leaves a mailbox only with the right to it, decided by the
// server for the dialog and for the user's own SQL alike.
TEST_F(TDeleteDialogUzivatel, MailLeavesAMailboxOnlyWithTheRightToIt)
{
    const QString ja = QStringLiteral("DEMOOBCHODNIK");
    const TKBaseDatObjekt mojeSchranka = Nacti(IdUzivatele(ja));
    const TKBaseDatObjekt ciziSchranka = Nacti(IdUzivatele(QStringLiteral("DEMOSPRAVCE")));
    // Both lists belong to the user, so ownership cannot explain why one is allowed and the other
    // refused. The difference is the right stored with the membership below.
    const TKBaseDatObjekt seznamD = Objekt(QStringLiteral("OBSUDL"), QStringLiteral("Seznam s mazáním"), ja);
    const TKBaseDatObjekt seznamR = Objekt(QStringLiteral("OBSUDL"), QStringLiteral("Seznam ke čtení"), ja);
    const TKBaseDatObjekt mujKontakt = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Můj kontakt"), ja);
    const TKBaseDatObjekt ciziKontakt = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Cizí kontakt"));
    // Each list gets the user as a member through relation 181, and the right is stored under that
    // relation's id. With "D" the mail may leave the list's mailbox, with "R" it may not.
    for (const auto& [seznam, pravo] : {std::pair{&seznamD, "D"}, {&seznamR, "R"}}) {
        const QString clen = Vytvor(*seznam, mojeSchranka, 181);
        Pg(QStringLiteral("INSERT INTO TVADLU (ID_VADLU, TYP_PRAVA_VADLU) VALUES (%1, '%2')").arg(clen, pravo));
    }
    // Three kinds of holder, each once allowed and once refused: a user, a distribution list and a
    // contact. Slovo is the word by which the refusal names the kind.
    const struct {
        const TKBaseDatObjekt* Drzitel;
        QString Slovo; // empty: allowed
    } pripady[] = {
        {&mojeSchranka, QString()},
        {&ciziSchranka, QStringLiteral("uživatele")},
        {&seznamD, QString()},
        {&seznamR, QStringLiteral("distribučního seznamu")},
        {&mujKontakt, QString()},
        {&ciziKontakt, QStringLiteral("kontaktu")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Drzitel->Nazev().toStdString());
        Hlaseni.clear();
        // A new mail for each case, owned by the user, so a refusal can only come from the right
        // to the mailbox and not from the mail.
        const TKBaseDatObjekt mail = Objekt(QStringLiteral("OBKOEM"), QStringLiteral("Zásilka"), ja);
        const QString drzeni = Vytvor(mail, *p.Drzitel, 4);
        Vytvor(mail, ciziSchranka, 5); // another holder keeps it
        const TKVazba vazba = Vazba(drzeni, mail, *p.Drzitel, 4);
        dialog.SetOptions(dePovolDelPropojeni);
        // The holder is the main object here and the mail the other side, while the relation has
        // the mail on side A. The last test passes them the other way round, and the dialog takes
        // both.
        dialog.SetObjekt(p.Drzitel);
        dialog.SetProtiObjekt(&mail);
        dialog.SetVazba(&vazba);
        if (p.Slovo.isEmpty()) {
            EXPECT_TRUE(dialog.Execute());
            EXPECT_EQ(dialog.Volba(), 2);
            // The holding is ended and the mail stays, because the second holder still has it.
            EXPECT_FALSE(Plati(drzeni));
            EXPECT_TRUE(Existuje(mail)) << "only the administrator removes the mail";
            continue;
        }
        runner->Odpovez(mrOk);
        EXPECT_FALSE(dialog.Execute());
        EXPECT_EQ(dialog.Volba(), 0);
        EXPECT_TRUE(Hlaseni.value(0).startsWith(
            QStringLiteral("Nemáte právo odstranit zásilku ze \"schránky\" tohoto ") + p.Slovo + u'.'))
            << Hlaseni.join(u'\n').toStdString();
        // The user's own SQL gets no further.
        EXPECT_THROW(Session()->ProvedSQL(QStringLiteral("CALL Ukonci_Drzeni_Emailu(%1)").arg(drzeni)), std::exception);
        // The same change tried directly on the table, once by ending the relation and once by
        // deleting it, without the routine.
        for (const QString& prikaz : {QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = Current_timestamp where ID_VAZBY=%1"),
                                      QStringLiteral("DELETE FROM TVAZBY where ID_VAZBY=%1")}) {
            // An exception is allowed but not required: the server may report an error or simply
            // change no row. What counts is the check after the loop that the holding is still in
            // force.
            try {
                Session()->ProvedSQL(prikaz.arg(drzeni));
            } catch (std::exception&) {
            }
        }
        EXPECT_TRUE(Plati(drzeni));
    }
}

TEST_F(TDeleteDialogUzivatel, TheServerRefusesADeletionTheUserHasNoRightTo)
{
    const TKBaseDatObjekt cizi = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Chráněná osoba"));
    dialog.SetOptions(dePovolDelObjekt);
    dialog.SetObjekt(&cizi);
    // For the message box with the server's refusal. The form is not shown, as deletion is the
    // only choice.
    runner->Odpovez(mrOk);
    EXPECT_FALSE(dialog.Execute());
    // The choice goes back to 0 after a failed deletion, so a caller reading Volba does not take
    // it for a finished one.
    EXPECT_EQ(dialog.Volba(), 0);
    // The user does not see the object: it is refused as a missing one.
    EXPECT_TRUE(Vse().contains(QStringLiteral("Objekt %1 neexistuje.").arg(cizi.Id()))) << Vse().toStdString();
    EXPECT_TRUE(Existuje(cizi));
    // The routine called without the dialog is refused as well, so the decision does not rest on
    // the client.
    EXPECT_THROW(SmazObjekt(*Session(), cizi.Id()), std::exception);
    EXPECT_TRUE(Existuje(cizi));
}

// The last holder's mail is offered for removal to the top administrator.
TEST_F(TDeleteDialogTest, TheLastHolderLetsTheAdministratorRemoveTheMail)
{
    const TKBaseDatObjekt schranka = Nacti(IdUzivatele(QStringLiteral("DEMOSPRAVCE")));
    const TKBaseDatObjekt mail = Objekt(QStringLiteral("OBKOEM"), QStringLiteral("Poslední zásilka"));
    // The only holding of this mail. The earlier mailbox test adds a second holder, and there the
    // removal of the mail is never offered.
    const QString drzeni = Vytvor(mail, schranka, 5);
    const TKVazba vazba = Vazba(drzeni, mail, schranka, 5);
    // deVzdyDotaz opens the form although one choice is allowed, which is why two answers are
    // queued: one for the form, one for the question after it.
    dialog.SetOptions(dePovolDelPropojeni | deVzdyDotaz);
    dialog.SetObjekt(&mail);
    dialog.SetProtiObjekt(&schranka);
    dialog.SetVazba(&vazba);
    runner->Odpovez(mrOk);  // the form
    runner->Odpovez(mrYes); // the question
    EXPECT_TRUE(dialog.Execute());
    EXPECT_TRUE(Hlaseni.value(0).startsWith(QStringLiteral("Platnost propojení byla ukončena")));
    // The order carries the rule: the holding ends first, then the remaining holders are counted,
    // and the mail is deleted only after that count and a yes to the question.
    EXPECT_EQ(Volani(), (QStringList{QStringLiteral("CALL Ukonci_Drzeni_Emailu(:<IdVazby)"),
                                     QStringLiteral("SET :Result = Dej_pocet_drzitelu_email(:<IdZasilky)"),
                                     QStringLiteral("CALL Delete_Objct(:<IdObjektu)")}));
    EXPECT_FALSE(Existuje(mail));
}

} // namespace
