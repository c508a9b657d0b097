// The copy, link and move dialog and the choice of a relation's sides: the
// types found for a pair of classes, when the form is asked, the statements
// sent and run, the remembered type, and the server's refusals.
#include "visual/dialogs/TCopyMoveDialog.h"
#include "visual/dialogs/TFormSearchStranaVazby.h"
#include "visual/support/ObjectDialogFixture.h"

#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KPanely.h"
#include "visual/forms/TKMessageForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QTest>

namespace {

// Id of a relation type the suite inserts for itself. Both of its sides take class OBSUOS, so the
// classes of two persons cannot decide which of them goes on side A.
constexpr int TypSouvislost = 9471;

// Each test sets options and objects on the dialog, queues the answers its windows will need, and
// then reads the outcome from three places: the dialog's getters, the statements gathered in
// Prikazy, and the rows themselves through Hodnota.
class TCopyMoveDialogTest : public ObjectDialogTest<> {
protected:
    // A static function hides the inherited one and googletest calls just this one, so the base
    // set-up has to be called by name, and before the insert. TCopyMoveDialogUzivatel inherits the
    // function, so it runs once more for that suite with the same two ids.
    static void SetUpTestSuite()
    {
        DemoVisualTest::SetUpTestSuite();
        // A type with the same class on both sides, and type 1 likewise.
        Pg(QStringLiteral("INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, "
                          "TRIDA_A_ROLES, TRIDA_B_ROLES, SYSTEM_ROLES, KEEP_ELADR_ROLES) VALUES "
                          "(%1, 'SOUV', 'Souvislost', 'Souvisí s', 'Je souvislostí', 'OBSUOS', 'OBSUOS', false, false), "
                          "(1, 'OBEC', 'Obecná', 'Obecně', 'Obecně', 'OBZZ', 'OBZZ', false, false)")
               .arg(TypSouvislost));
    }

    void SetUp() override
    {
        ObjectDialogTest::SetUp();
        // An ASSERT that fails inside the base SetUp returns from that function alone. Without
        // this check the next line would go on to use prihlaseni after a failed login.
        ASSERT_FALSE(HasFatalFailure());
        // The dialog gets a bare pointer; the user object stays owned by prihlaseni, which
        // therefore has to outlast the use of the dialog.
        dialog.SetUserLumra(prihlaseni->Uzivatel.get());
    }

    // Direction matters: a is looked for on side A and b on side B, so a relation stored the other
    // way round is not found. An empty result means there is no such relation.
    static QString Vazba(const TKBaseDatObjekt& a, const TKBaseDatObjekt& b, int typ)
    {
        return Hodnota("SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_B_VAZBY = $2 AND ID_ROLES_VAZBY = $3",
                       {a.Id().toLongLong(), b.Id().toLongLong(), typ});
    }

    // The statements of the relation routines sent.
    QStringList Volani() const { return Prikazy.filter(QStringLiteral("_Vazba(")); }

    // The cast is to a reference, so a window of another type throws std::bad_cast instead of
    // giving a null pointer. Hooks that may also meet a message box have to check the type first.
    static TFormCopyMoveDialog& Form(QDialog& okno) { return dynamic_cast<TFormCopyMoveDialog&>(okno); }

    static QList<int> TypyVCombu(const TFormCopyMoveDialog& form)
    {
        // Item 0 is the "<Není zvoleno>" entry and carries no type, hence the start at 1. A box
        // with that entry, 141 and 213 gives {141, 213}.
        QList<int> typy;
        for (int i = 1; i < form.ComboTypyVazeb()->count(); ++i)
            typy << form.ComboTypyVazeb()->itemData(i).toInt();
        return typy;
    }

    // Fresh for each test, because googletest builds a new fixture object every time. Within one
    // test the options, objects and relation id stay set from one Execute to the next unless the
    // test replaces them.
    TCopyMoveDialog dialog;
};

TEST_F(TCopyMoveDialogTest, OneTypeAndOneChoiceLinkWithoutTheFormSidesByClass)
{
    const TKBaseDatObjekt osoba = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Jana Veselá"));
    const TKBaseDatObjekt firma = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Veselá a spol."));
    // Dropped either way, the person is on side A of "Zaměstnanec organizace".
    for (bool obracene : {false, true}) {
        // A new dialog for each pass, so that the type and choice found in the first cannot carry
        // over into the second. On the second pass the firm is the source and the person the
        // target.
        TCopyMoveDialog d;
        d.SetUserLumra(prihlaseni->Uzivatel.get());
        d.SetOptions(cmPovolPropojit);
        d.SetObjekt(obracene ? &firma : &osoba);
        d.SetProtiObjekt(obracene ? &osoba : &firma);
        // Volani is compared with a list of exactly one call, so the statement of the previous
        // pass has to go first.
        Prikazy.clear();
        EXPECT_TRUE(d.Execute());
        EXPECT_EQ(d.Volba(), 2);
        EXPECT_EQ(d.PocetTypu(), 1);
        EXPECT_EQ(d.IdTypVazby(), QStringLiteral("141"));
        EXPECT_EQ(d.Form(), nullptr) << "no form for a single choice";
        EXPECT_EQ(Volani(), QStringList{QStringLiteral("CALL Create_Vazba(:<IdA, :<IdB, :<IdTypu)")});
    }
    // The statement text shows parameter names, not which object went to which side; the rows do.
    // Two rows with the person on side A mean both passes chose the same sides. Had the reversed
    // pass followed the order of dropping, the count would be 1.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_B_VAZBY = $2 AND ID_ROLES_VAZBY = 141",
                      {osoba.Id().toLongLong(), firma.Id().toLongLong()}),
              QStringLiteral("2"));
    EXPECT_TRUE(Hlaseni.isEmpty()) << Hlaseni.join(u'\n').toStdString();
}

TEST_F(TCopyMoveDialogTest, TwoTypesAskAndTheChosenTypeIsRememberedForThePair)
{
    const TKBaseDatObjekt osoba = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Petr Malý"));
    const TKBaseDatObjekt firma = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Malý s.r.o."));
    // With cmVcetneSysVazby the system type 213 is offered beside 141. The same pair of classes
    // without it finds the single type 141 and needs no form, as in the test above.
    dialog.SetOptions(cmPovolPropojit | cmVcetneSysVazby);
    dialog.SetObjekt(&osoba);
    dialog.SetProtiObjekt(&firma);
    QList<int> nabidka;
    // The hook and the answer are both set before Execute, since the form opens and closes inside
    // that call. The locals are captured by reference and compared once Execute has returned.
    NaFormular = [&](QDialog& okno) {
        TFormCopyMoveDialog& form = Form(okno);
        nabidka = TypyVCombu(form);
        EXPECT_EQ(form.ComboTypyVazeb()->itemText(0), QStringLiteral("<Není zvoleno>"));
        EXPECT_EQ(form.GrBoxMain()->title(), QStringLiteral("Volba činnosti pro \"Petr Malý\""));
        EXPECT_EQ(form.RBtnPropojit()->text(), QStringLiteral("Propojit s \"Malý s.r.o.\""));
        EXPECT_TRUE(form.RBtnPropojit()->isChecked());
        // Options without cmPovolKopii leave the copy choice visible but disabled, and the
        // document name is not asked because the source is a person.
        EXPECT_FALSE(form.RBtnKopie()->isEnabled());
        EXPECT_FALSE(form.KEditDocName()->isVisible());
        // Chosen by the type's id and not by position, so the order of the items does not matter.
        // findData gives -1 for a type that is not offered, which would leave nothing selected.
        form.ComboTypyVazeb()->setCurrentIndex(form.ComboTypyVazeb()->findData(213));
    };
    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.PocetTypu(), 2);
    EXPECT_TRUE(dialog.VybratTyp());
    EXPECT_EQ(nabidka, (QList<int>{141, 213}));
    EXPECT_EQ(dialog.IdTypVazby(), QStringLiteral("213"));
    EXPECT_FALSE(Vazba(osoba, firma, 213).isEmpty());

    // Another pair of the same classes: the remembered type is preselected.
    const TKBaseDatObjekt osoba2 = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Eva Malá"));
    // A second dialog object, so a preselected 213 can only come from something kept outside the
    // first one. The person differs too, which shows that the type is remembered for the classes
    // and not for the two objects.
    TCopyMoveDialog druhy;
    druhy.SetUserLumra(prihlaseni->Uzivatel.get());
    druhy.SetOptions(cmPovolPropojit | cmVcetneSysVazby);
    druhy.SetObjekt(&osoba2);
    druhy.SetProtiObjekt(&firma);
    int predvybrany = 0;
    NaFormular = [&](QDialog& okno) { predvybrany = Form(okno).IdTypuVazbyCombo(); };
    runner->Odpovez(mrCancel);
    // Cancel leaves the choice at 0, which outside the ask-only mode is reported in a message of
    // its own.
    EXPECT_FALSE(druhy.Execute());
    EXPECT_EQ(predvybrany, 213);
    EXPECT_EQ(druhy.Volba(), 0);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Výkonná akce není určena - nic se nezapisuje")});

    // Only asking: a cancel is false without the message.
    druhy.SetOnlyDialog(true);
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(druhy.Execute());
    // The messages add up over the test: the one from the first cancel is still there, and this
    // cancel added none.
    EXPECT_EQ(Zpravy().size(), 1);
    NaFormular = [](QDialog& okno) {
        QComboBox* combo = Form(okno).ComboTypyVazeb();
        combo->setCurrentIndex(combo->findData(141));
    };
    runner->Odpovez(mrOk);
    // Cleared so that the empty list below speaks of this Execute alone. In ask-only mode the
    // caller gets true, the choice and the type, and has to do the linking itself.
    Prikazy.clear();
    EXPECT_TRUE(druhy.Execute());
    EXPECT_EQ(druhy.Volba(), 2);
    EXPECT_EQ(druhy.IdTypVazby(), QStringLiteral("141"));
    EXPECT_TRUE(Volani().isEmpty()) << "only asked";
}

TEST_F(TCopyMoveDialogTest, APresetTypeIsLinkedWhateverTheComboSays)
{
    const TKBaseDatObjekt osoba = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Karel Dlouhý"));
    const TKBaseDatObjekt firma = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Dlouhý a synové"));
    // Two types would fit this pair under these options, but the preset type is the only one
    // counted, so PocetTypu is 1. The form opens just because of cmVzdyDotaz.
    dialog.SetOptions(cmPovolPropojit | cmVzdyDotaz | cmVcetneSysVazby);
    dialog.SetIdTypVazby(QStringLiteral("141"));
    dialog.SetObjekt(&osoba);
    dialog.SetProtiObjekt(&firma);
    int predvybrany = 0;
    NaFormular = [&](QDialog& okno) {
        TFormCopyMoveDialog& form = Form(okno);
        predvybrany = form.IdTypuVazbyCombo();
        // Moves the combo away from the preset 141 before OK. The recorded call names no type, so
        // the missing 213 row at the end is what proves that this selection was not used.
        form.ComboTypyVazeb()->setCurrentIndex(form.ComboTypyVazeb()->findData(213));
    };
    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(predvybrany, 141);
    EXPECT_EQ(dialog.PocetTypu(), 1);
    EXPECT_EQ(Volani(), QStringList{QStringLiteral("CALL Create_Vazba(:<IdA, :<IdB, :<IdTypu)")});
    EXPECT_TRUE(Vazba(osoba, firma, 213).isEmpty());
}

TEST_F(TCopyMoveDialogTest, LinkWithoutAChosenTypeKeepsTheFormOpen)
{
    const TKBaseDatObjekt osoba = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Ivo Krátký"));
    const TKBaseDatObjekt firma = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Krátký a.s."));
    dialog.SetOptions(cmPovolPropojit | cmVcetneSysVazby);
    dialog.SetOnlyDialog(true);
    dialog.SetObjekt(&osoba);
    dialog.SetProtiObjekt(&firma);
    bool zustalo = false;
    NaFormular = [&](QDialog& okno) {
        // The hook is called for the error box as well. Without this return Form would throw on
        // it, since the box is not the copy and move form.
        if (!qobject_cast<TFormCopyMoveDialog*>(&okno))
            return;
        TFormCopyMoveDialog& form = Form(okno);
        form.ComboTypyVazeb()->setCurrentIndex(0);
        // The click opens the error box in the middle of the hook and returns after the box has
        // been answered. Only then can isVisible tell whether the form stayed open.
        form.BtnOK()->click();
        zustalo = form.isVisible();
    };
    // The answers are used in the order in which windows finish, not open: the form is shown
    // first, but the box raised by its OK button takes mrOk and the form then takes mrCancel.
    runner->Odpovez(mrOk); // the error box, shown while the form waits
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(zustalo);
    EXPECT_TRUE(Hlaseni.value(0).startsWith(QStringLiteral("Není určen typ propojení - nelze pokračovat.")))
        << Hlaseni.join(u'\n').toStdString();
}

TEST_F(TCopyMoveDialogTest, CopyIsOfferedButExecutesNothing)
{
    const TKBaseDatObjekt osoba = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Ota Nový"));
    const TKBaseDatObjekt firma = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Nový s.r.o."));
    dialog.SetOptions(cmPovolKopii);
    dialog.SetObjekt(&osoba);
    dialog.SetProtiObjekt(&firma);
    // Copying is the single choice, so no form is shown and Volba is 1. Execute still returns
    // false, because the choice is only reported in a message and nothing is carried out.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Volba(), 1);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Výkonná akce cmaKopii")});

    // A new document being copied gets its name asked.
    TKBaseDatObjekt dokument;
    // This document exists in memory only: it is given a class, a name and the loaded flag, but no
    // id.
    dokument.SetKodTridy(QStringLiteral("OBDM"));
    dokument.SetNazev(QStringLiteral("Smlouva.odt"));
    dokument.SetNacten(true);
    dialog.SetObjekt(&dokument);
    // A single choice would skip the form, and with it the question for the name; cmVzdyDotaz
    // forces the form to open.
    dialog.SetOptions(cmPovolKopii | cmVzdyDotaz);
    NaFormular = [](QDialog& okno) {
        TFormCopyMoveDialog& form = Form(okno);
        EXPECT_TRUE(form.KEditDocName()->isVisible());
        EXPECT_TRUE(form.RBtnKopie()->isChecked());
        form.KEditDocName()->setText(QStringLiteral("Smlouva 2.odt"));
    };
    runner->Odpovez(mrOk);
    EXPECT_FALSE(dialog.Execute());
    // The name typed in the form can be read from the dialog although Execute returned false.
    EXPECT_EQ(dialog.DejNazevDokumentu(), QStringLiteral("Smlouva 2.odt"));

    // Without a source there is nothing to offer, so Execute ends with a message and opens no
    // form.
    dialog.SetObjekt(nullptr);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(Zpravy().last(), QStringLiteral("TCopyMoveDialog.Execute - Není ZDROJ!!"));
}

TEST_F(TCopyMoveDialogTest, MoveChangesTheOtherSideButNotOfASystemRelation)
{
    const TKBaseDatObjekt osoba = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Jan Stěhovavý"));
    const TKBaseDatObjekt stara = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Stará firma"));
    const TKBaseDatObjekt nova = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Nová firma"));
    const QString vazba = Vytvor(osoba, stara, 141);
    ASSERT_FALSE(vazba.isEmpty());
    dialog.SetOptions(cmPovolPresunout);
    dialog.SetObjekt(&osoba);
    // A move needs four things: the object that stays, the old other side, the new one, and the id
    // of the relation to be changed.
    dialog.SetPuvodniProtiObjekt(&stara);
    dialog.SetProtiObjekt(&nova);
    dialog.SetIdVazby(vazba);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Volba(), 3);
    EXPECT_EQ(Volani(), QStringList{QStringLiteral("CALL Move_Vazba(:<IdVazby, :<IdObjektu, :<IdCile)")});
    // The same relation id now holds the new firm on side B, so the row was changed in place and
    // not ended and replaced by another.
    EXPECT_EQ(Hodnota("SELECT ID_B_VAZBY FROM TVAZBY WHERE ID_VAZBY = $1", {vazba.toLongLong()}), nova.Id());

    // Type 213 is a system one. Without cmVcetneSysVazby the move is not offered for it, and as it
    // was the only choice allowed, none is left.
    const QString systemova = Vytvor(osoba, stara, 213);
    dialog.SetIdVazby(systemova);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(Zpravy().last(), QStringLiteral("TCopyMoveDialog.Execute - Není žádná možná volba"));
    dialog.SetOptions(cmPovolPresunout | cmPovolZadnouVolbu);
    EXPECT_FALSE(dialog.Execute());
    // Still the one message from the Execute before: cmPovolZadnouVolbu keeps the result false but
    // silences the report that no choice is left.
    EXPECT_EQ(Zpravy().size(), 1);
    // The server keeps it where it is even when the client offers the move.
    dialog.SetOptions(cmPovolPresunout | cmVcetneSysVazby);
    // Answers the box with the server's refusal. With cmVcetneSysVazby the client lets the move
    // through, so this time the statement reaches the server.
    runner->Odpovez(mrOk);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(Vse().contains(QStringLiteral("Systémovou vazbu %1 nelze přesunout.").arg(systemova)))
        << Vse().toStdString();
    EXPECT_EQ(Hodnota("SELECT ID_B_VAZBY FROM TVAZBY WHERE ID_VAZBY = $1", {systemova.toLongLong()}), stara.Id());
}

TEST_F(TCopyMoveDialogTest, AnAmbiguousTypeAsksWhichObjectGoesOnSideA)
{
    const TKBaseDatObjekt prvni = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Adam"));
    const TKBaseDatObjekt druha = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Bára"));
    dialog.SetOptions(cmPovolPropojit);
    dialog.SetObjekt(&prvni);
    dialog.SetProtiObjekt(&druha);
    QStringList popisky;
    NaFormular = [&](QDialog& okno) {
        // The cast also proves which window came first. Had the copy and move form opened, it
        // would throw; a single type with a single choice goes straight to the choice of sides.
        auto& form = dynamic_cast<TFormSearchStranaVazby&>(okno);
        popisky = {form.findChild<QLabel*>(QStringLiteral("KLbObjektA1"))->text(),
                   form.KLbNazevPropojeni1()->text(), form.findChild<QLabel*>(QStringLiteral("KLbObjektB1"))->text(),
                   form.KLbNazevPropojeni2()->text()};
        EXPECT_FALSE(form.KBitBtnCancel()->isEnabled());
        // Nothing is cut: the comment and every variant's line fit whole.
        for (const QLabel* popisek : form.findChildren<QLabel*>())
            EXPECT_GE(popisek->width(), popisek->sizeHint().width()) << popisek->objectName().toStdString();
    };
    // The target is named first: variant 2 puts it on side B.
    runner->PridejOdpoved({mrOk, 1});
    EXPECT_TRUE(dialog.Execute());
    // Variant 1 reads "Bára souvisí s Adam", with the target on side A. Both names come from the
    // inserted type, with the first letter made small. The answer index 1 picked variant 2, so
    // this run stored Adam on side A.
    EXPECT_EQ(popisky, (QStringList{QStringLiteral("Bára"), QStringLiteral("souvisí s"), QStringLiteral("Adam"),
                                    QStringLiteral("je souvislostí")}));
    // Index 0 picks variant 1 and stores the same pair the other way round, with Bára on side A.
    // Prikazy is not cleared in between, so two calls are expected below.
    runner->PridejOdpoved({mrOk, 0});
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(Volani(), QStringList(2, QStringLiteral("CALL Create_Vazba(:<IdA, :<IdB, :<IdTypu)")));
    EXPECT_FALSE(Vazba(prvni, druha, TypSouvislost).isEmpty());
    EXPECT_FALSE(Vazba(druha, prvni, TypSouvislost).isEmpty());
}

TEST_F(TCopyMoveDialogTest, SideChoiceOnlyForSameClassTypesAndOnlyByOk)
{
    // Equal classes alone do not make a type ambiguous: type 1 has OBZZ on both sides and needs no
    // question. Type 141 tells a person from a firm by class, and 999999 is not among the types
    // inserted here.
    const struct {
        int Typ;
        bool Nejednoznacna;
    } typy[] = {{1, false}, {TypSouvislost, true}, {141, false}, {999999, false}};
    for (const auto& t : typy) {
        EXPECT_EQ(JeNejednoznacnaVazba(t.Typ), t.Nejednoznacna) << t.Typ;
        if (!t.Nejednoznacna) {
            EXPECT_FALSE(UrciStranyVazby(t.Typ, QStringLiteral("A"), QStringLiteral("B"), nullptr)) << "no window";
        }
    }

    TFormSearchStranaVazby form;
    form.SetIdTypVazby(TypSouvislost);
    form.SetMusiVybrat(true);
    // One object serves as both sides, since this part looks at the form's behaviour and at the
    // width its names need, not at a stored relation.
    TKBaseDatObjekt objekt;
    objekt.SetNacten(true);
    objekt.SetNazev(QStringLiteral("Krátký"));
    form.SetPrvniObjekt(&objekt);
    form.SetDruhyObjekt(&objekt);
    // Neither Escape nor OK without a variant leaves; OK after one does.
    NaFormular = [&](QDialog& okno) {
        // The box raised by Escape reaches this hook too. Without the check the steps below would
        // start again from inside that box.
        if (&okno != &form)
            return;
        EXPECT_FALSE(form.KBitBtnOk()->isEnabled());
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
        // Qt ignores a click on a disabled button, so this must neither close the form nor use up
        // an answer.
        form.KBitBtnOk()->click();
        EXPECT_TRUE(form.isVisible());
        form.RB2()->setChecked(true);
        EXPECT_TRUE(form.KBitBtnOk()->isEnabled());
        // Short names: as narrow as the form may be with its comment whole.
        EXPECT_EQ(form.width(), std::max(form.minimumWidth(), form.layout()->sizeHint().width()));
        const QLabel* komentar = form.findChild<QLabel*>(QStringLiteral("KStatTextComment"));
        EXPECT_GE(komentar->width(), komentar->sizeHint().width());
    };
    // Starts as false, the opposite of what variant 2 must set, so the check after Vyber cannot
    // pass on the initial value.
    bool druha = false;
    runner->Odpovez(mrOk); // the error box after Escape
    runner->Odpovez(mrOk);
    EXPECT_TRUE(form.Vyber(druha));
    EXPECT_TRUE(druha);
    EXPECT_TRUE(Hlaseni.value(0).startsWith(QStringLiteral("Je nutno vybrat jednu z možností a potvrdit volbu tlačítkem OK")));

    // A long name widens the form.
    objekt.SetNazev(QString(120, u'W'));
    form.SetDruhyObjekt(&objekt);
    // A name of 120 wide letters has to push the form more than 200 pixels past its minimum width.
    NaFormular = [&](QDialog&) { EXPECT_GT(form.width(), form.minimumWidth() + 200); };
    runner->PridejOdpoved({mrOk, 0});
    // druha is still true from the first run, so the false expected next shows that Vyber writes
    // the result for variant 1 as well.
    EXPECT_TRUE(form.Vyber(druha));
    EXPECT_FALSE(druha);

    // With one side missing Vyber returns false after a message, before there is a choice to make.
    form.SetDruhyObjekt(nullptr);
    runner->Odpovez(mrOk);
    EXPECT_FALSE(form.Vyber(druha));
    EXPECT_TRUE(Hlaseni.last().startsWith(QStringLiteral("Dialog nemá nastavené všechny objekty.")));
}

// The same fixture under another login. SetUp gives the dialog the user that prihlaseni holds, so
// overriding Login is enough to run as an ordinary user.
class TCopyMoveDialogUzivatel : public TCopyMoveDialogTest {
protected:
    QString Login() const override { return QStringLiteral("DEMOOBCHODNIK"); }
};

// Objects of another owner: the server refuses the link and the move to a
// user who may not write them, through the dialog and by plain SQL alike.
TEST_F(TCopyMoveDialogUzivatel, TheServerRefusesWhatTheUserMayNotChange)
{
    const TKBaseDatObjekt osoba = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Cizí osoba"));
    const TKBaseDatObjekt firma = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Cizí firma"));
    // The third argument makes the logged-in user the owner. The two objects above go without it
    // and belong to someone else.
    const TKBaseDatObjekt moje = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Moje firma"),
                                        QStringLiteral("DEMOOBCHODNIK"));
    dialog.SetOptions(cmPovolPropojit);
    dialog.SetObjekt(&osoba);
    dialog.SetProtiObjekt(&firma);
    runner->Odpovez(mrOk);
    EXPECT_FALSE(dialog.Execute());
    // The user does not see the other owner's objects: refused as missing ones.
    EXPECT_TRUE(Vse().contains(QStringLiteral("Objekt %1 neexistuje.").arg(osoba.Id()))
                || Vse().contains(QStringLiteral("Objekt %1 neexistuje.").arg(firma.Id())))
        << Vse().toStdString();
    EXPECT_TRUE(Vazba(osoba, firma, 141).isEmpty());

    // Vytvor succeeds where the dialog was refused, which gives the test an existing relation that
    // the user may not change.
    const QString vazba = Vytvor(osoba, firma, 141);
    // The target firm is the user's own, so a right to the new side alone is not enough to move a
    // relation between foreign objects.
    EXPECT_THROW(PresunVazbu(*Session(), vazba, osoba.Id(), moje.Id()), std::exception);
    EXPECT_THROW(PropojObjekty(*Session(), osoba.Id(), firma.Id(), QStringLiteral("141")), std::exception);
    EXPECT_EQ(Hodnota("SELECT ID_B_VAZBY FROM TVAZBY WHERE ID_VAZBY = $1", {vazba.toLongLong()}), firma.Id());
}

} // namespace
