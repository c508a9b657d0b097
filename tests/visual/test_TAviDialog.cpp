// The notice dialog: a notice per recipient through the server, lists
// expanded into their members, every recipient's outcome counted, the edit
// right granted only by whoever may grant it, and the server's refusals.
#include "visual/dialogs/TAviDialog.h"
#include "visual/support/ObjectDialogFixture.h"

#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KAvizaObjektu.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKEditElAdr.h"
#include "visual/forms/TKMessageForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

namespace {

// A round prepares the dialog, gives it an object and recipients, queues the answers and calls
// Execute. While the form is open, NaFormular looks at it and works its controls; afterwards the
// test reads the outcome from the database and from the messages shown.
class TAviDialogTest : public ObjectDialogTest<TFormAviDialog> {
protected:
    void SetUp() override
    {
        ObjectDialogTest::SetUp();
        // A fatal failure in the base's SetUp returns from that method alone, so it is checked
        // here before the login, which may not exist, is used.
        ASSERT_FALSE(HasFatalFailure());
        // The dialog gets a plain pointer; the user stays owned by the login.
        dialog.SetUserLumra(prihlaseni->Uzivatel.get());
        dialog.Loaded();
    }

    // The notices of the object, as "recipient:type".
    static QStringList Aviza(const TKBaseDatObjekt& objekt)
    {
        // The value comes back as one string, so the rows are joined in SQL and split here. They
        // are ordered by recipient id to make the lists comparable. SkipEmptyParts turns "no
        // notices" into an empty list instead of a list with one empty item.
        return Hodnota("SELECT string_agg(v.ID_B_VAZBY || ':' || a.TYP_AVIZA_VAAVI, ',' ORDER BY v.ID_B_VAZBY) "
                       "FROM TVAZBY v JOIN TVAAVI a ON a.ID_VAAVI = v.ID_VAZBY "
                       "WHERE v.ID_A_VAZBY = $1 AND v.ID_ROLES_VAZBY = 171",
                       {objekt.Id().toLongLong()})
            .split(u',', Qt::SkipEmptyParts);
    }

    void Adresat(const QString& id, bool seznam = false)
    {
        // A recipient carries either a user's id or a list's id, and the other one stays empty;
        // this is how the dialog tells a list to be expanded.
        dialog.Adresati().Pridej({QStringLiteral("adresát ") + id, seznam ? QString() : id, seznam ? id : QString()});
    }

    TAviDialog dialog;
};

TEST_F(TAviDialogTest, ListsAreExpandedAndEveryRecipientCounts)
{
    const QString spravce = IdUzivatele(QStringLiteral("DEMOSPRAVCE"));
    const QString obchodnik = IdUzivatele(QStringLiteral("DEMOOBCHODNIK"));
    const TKBaseDatObjekt objekt = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Avizovaná firma"),
                                          QStringLiteral("DEMOSPRAVCE"));
    const TKBaseDatObjekt seznam = Objekt(QStringLiteral("OBSUDL"), QStringLiteral("Obchod"), QStringLiteral("DEMOSPRAVCE"));
    const TKBaseDatObjekt prazdny = Objekt(QStringLiteral("OBSUDL"), QStringLiteral("Nikdo"), QStringLiteral("DEMOSPRAVCE"));
    // Links of role 181 make the two users members of the first list. The second list gets none
    // and stays empty.
    Pg(QStringLiteral("CALL Create_Vazba(%1, %2, 181)").arg(seznam.Id(), spravce));
    Pg(QStringLiteral("CALL Create_Vazba(%1, %2, 181)").arg(seznam.Id(), obchodnik));
    dialog.Priprav();
    // Objekt is a plain pointer to a non-const object, hence the cast. The object must live until
    // Execute has returned.
    dialog.Objekt = const_cast<TKBaseDatObjekt*>(&objekt);
    Adresat(seznam.Id(), true);
    Adresat(prazdny.Id(), true);
    QString typ;
    NaFormular = [&](TFormAviDialog& form) {
        typ = form.TypAviza();
        EXPECT_EQ(form.KEditElAdrAdresati()->text(),
                  QStringLiteral("adresát %1; adresát %2").arg(seznam.Id(), prazdny.Id()));
        EXPECT_FALSE(form.PanelVazba()->isVisible());
        // A request for approval needs an answer, so ticking it ticks the feedback box as well.
        form.CheckBoxSchvaleni()->click();
        EXPECT_TRUE(form.ChBoxZpetVazba()->isChecked());
    };
    runner->Odpovez(mrOk);
    // Succeeds although one of the lists is empty: a list without members adds no notice and is no
    // failure.
    EXPECT_TRUE(dialog.Execute()) << Vse().toStdString();
    EXPECT_EQ(typ, QStringLiteral("INF"));
    EXPECT_EQ(Aviza(objekt), (QStringList{spravce + QStringLiteral(":INF"), obchodnik + QStringLiteral(":INF")}));
    // DISTINCT folds the values of both notices into one, so a plain "2" means that they agree.
    EXPECT_EQ(Hodnota("SELECT string_agg(DISTINCT a.FEED_BACK_VAAVI::text, ',') FROM TVAZBY v JOIN TVAAVI a ON "
                      "a.ID_VAAVI = v.ID_VAZBY WHERE v.ID_A_VAZBY = $1",
                      {objekt.Id().toLongLong()}),
              QStringLiteral("2"));

    // A person who is no user fails; the user after it still gets his
    // notice, and the whole is reported as failed.
    const TKBaseDatObjekt osoba = Objekt(QStringLiteral("OBSUOS"), QStringLiteral("Jen osoba"), QStringLiteral("DEMOSPRAVCE"));
    const TKBaseDatObjekt druhy = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Druhá firma"), QStringLiteral("DEMOSPRAVCE"));
    dialog.Priprav();
    dialog.Objekt = const_cast<TKBaseDatObjekt*>(&druhy);
    Adresat(osoba.Id());
    Adresat(obchodnik);
    // The hook of the first round expects the names of the two lists and would fail on these
    // recipients.
    NaFormular = nullptr;
    // Answers are used up in the order they are queued: this one sends the form, the next closes
    // the error.
    runner->Odpovez(mrOk);
    runner->Odpovez(mrOk); // the error of the first
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(Vse().contains(QStringLiteral("Adresát avíza %1 není uživatel.").arg(osoba.Id()))) << Vse().toStdString();
    // The failed recipient leaves no notice behind, and the one after him has his.
    EXPECT_EQ(Aviza(druhy), QStringList{obchodnik + QStringLiteral(":INF")});
}

TEST_F(TAviDialogTest, TheFormRefusesToSendWithoutRecipientOrProperty)
{
    const TKBaseDatObjekt objekt = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Bez adresáta"), QStringLiteral("DEMOSPRAVCE"));
    dialog.Priprav();
    dialog.Objekt = const_cast<TKBaseDatObjekt*>(&objekt);
    bool zustalo = false;
    NaFormular = [&](TFormAviDialog& form) {
        // The click is made while the form is open. The message it brings takes the first queued
        // answer, the form stays visible, and the abort then closes it.
        form.BitBtnOdeslat()->click();
        zustalo = form.isVisible();
    };
    runner->Odpovez(mrOk); // the information
    runner->Odpovez(mrAbort);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(zustalo);
    // value(0) gives an empty string when no message came, so the check fails instead of reading
    // past the list.
    EXPECT_TRUE(Hlaseni.value(0).startsWith(QStringLiteral("Nelze odeslat, není vyplněna položka \"Komu\".")));

    // The address line takes users and lists by name and refuses others.
    NaFormular = [&](TFormAviDialog& form) {
        TKEditElAdr* edit = form.KEditElAdrAdresati();
        edit->setText(QStringLiteral("Neznámý adresát"));
        EXPECT_FALSE(edit->Prevezmi());
        // One unknown name beside a known one: the whole line is refused, and not even the known
        // user is taken over, so the count stays 0.
        edit->setText(QStringLiteral("Nikdo takový; ") +
                      Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1",
                              {IdUzivatele(QStringLiteral("DEMOOBCHODNIK")).toLongLong()}));
        EXPECT_FALSE(edit->Prevezmi());
        EXPECT_EQ(dialog.Adresati().Count(), 0);
    };
    // One answer for each of the two refused lines, then the abort for the form.
    runner->Odpovez(mrOk);
    runner->Odpovez(mrOk);
    runner->Odpovez(mrAbort);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(Vse().contains(QStringLiteral("Adresát \"Neznámý adresát\" není uživatel ani distribuční seznam.")));

    dialog.Objekt = nullptr;
    // Without an object there is just the message to confirm.
    runner->Odpovez(mrOk);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(Hlaseni.last().startsWith(QStringLiteral("Objekt k avízování není připraven.")));
}

TEST_F(TAviDialogTest, TheOwnerGrantsTheEditRightToUsersWithoutIt)
{
    const QString obchodnik = IdUzivatele(QStringLiteral("DEMOOBCHODNIK"));
    const TKBaseDatObjekt objekt = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Sdílená firma"), QStringLiteral("DEMOSPRAVCE"));
    dialog.Priprav();
    dialog.Objekt = const_cast<TKBaseDatObjekt*>(&objekt);
    Adresat(obchodnik);
    QString napoveda;
    NaFormular = [&](TFormAviDialog& form) {
        // The logged-in user owns the object and the recipient may not edit it, so the grant is
        // offered.
        EXPECT_TRUE(form.GrBoxPravoEdit()->isVisible());
        napoveda = form.GrBoxPravoEdit()->toolTip();
        form.ChBoxPovolEdit()->setChecked(true);
    };
    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute()) << Vse().toStdString();
    EXPECT_TRUE(napoveda.startsWith(QStringLiteral("Tito uživatelé nemají právo editovat\r\navízovaný objekt \"Sdílená firma\":")))
        << napoveda.toStdString();
    // The right is joined to the link of the notice, so it counts only when it was granted
    // together with that notice.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBPRV p JOIN TVAZBY v ON v.ID_VAZBY = p.ID_VAZBY_OBPRV WHERE "
                      "p.ID_OBJCT_OBPRV = $1 AND p.ID_SUBJC_OBPRV = $2 AND p.ID_SMROU_OBPRV = 41145 AND "
                      "v.ID_ROLES_VAZBY = 171",
                      {objekt.Id().toLongLong(), obchodnik.toLongLong()}),
              QStringLiteral("1"));
}

// A notice of the type "NPV" names a process property of the object's class
// or a class above it; a property already set is offered for unsetting.
TEST_F(TAviDialogTest, AProcessPropertyIsOfferedAndItsStateDecidesTheDirection)
{
    const QString id = Hodnota("SELECT min(ID_ORGAN) FROM TORGAN");
    // Each property has its code for a column name, and its value on the object is read from that
    // column. Only the first is set to true. The third activity is no process property, so it must
    // be missing from the offer.
    Pg(QStringLiteral("ALTER TABLE TORGAN ADD COLUMN SCHVAL_ORGAN boolean; "
                      "ALTER TABLE TSUBJC ADD COLUMN FINAL_CTR_SUBJC boolean; "
                      "UPDATE TORGAN SET SCHVAL_ORGAN = true WHERE ID_ORGAN = %1; "
                      "INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN) VALUES "
                      "('OBSUOR', 'SCHVAL_ORGAN', 'Schváleno', true), ('OBSU', 'FINAL_CTR_SUBJC', 'Uzavřeno', true), "
                      "('OBSU', 'JINA_CINNOST', 'Jiná činnost', false)")
           .arg(id));
    // Built by hand from the values in the database and marked as loaded, instead of being created
    // by the fixture like the objects of the other tests.
    TKBaseDatObjekt firma;
    firma.SetId(id);
    firma.SetKodTridy(Hodnota("SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}));
    firma.SetNazev(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}));
    firma.SetNacten(true);
    // The object must be of the class OBSUOR or below it, so that the properties of both OBSUOR
    // and OBSU apply to it.
    ASSERT_TRUE(firma.KodTridy().startsWith(QStringLiteral("OBSUOR")));
    const QString spravce = IdUzivatele(QStringLiteral("DEMOSPRAVCE"));
    // The first row presets a property that is already true, so unsetting is offered and the
    // wanted value is false. The second presets none; the form comes up with one not yet set, and
    // the wanted value is true.
    const struct {
        QString Preset;
        QString Vybrana;
        bool Odnastavit;
    } pripady[] = {
        {QStringLiteral("SCHVAL_ORGAN"), QStringLiteral("SCHVAL_ORGAN"), true},
        {QString(), QStringLiteral("FINAL_CTR_SUBJC"), false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Vybrana.toStdString());
        dialog.Priprav();
        dialog.SetTypAviza(QStringLiteral("NPV"));
        dialog.ProcVlastnost = p.Preset;
        dialog.Objekt = &firma;
        Adresat(spravce);
        QStringList polozky;
        QString vybrana;
        bool odnastavit = false;
        NaFormular = [&](TFormAviDialog& form) {
            // The items are copied out here because the form exists only while Execute runs.
            for (int i = 0; i < form.ComboBoxVlastnost()->count(); ++i)
                polozky << form.ComboBoxVlastnost()->itemText(i);
            vybrana = form.Vlastnost();
            odnastavit = form.RdBtnOdnastavit()->isChecked();
            EXPECT_TRUE(form.ComboBoxVlastnost()->isVisible());
        };
        runner->Odpovez(mrOk);
        EXPECT_TRUE(dialog.Execute()) << Vse().toStdString();
        EXPECT_EQ(polozky, (QStringList{QStringLiteral("<neurčeno>"), QStringLiteral("Schváleno"),
                                        QStringLiteral("Uzavřeno")}));
        EXPECT_EQ(vybrana, p.Vybrana);
        EXPECT_EQ(odnastavit, p.Odnastavit);
        // Both rounds send a notice about the same object, so the newest one is taken.
        EXPECT_EQ(Hodnota("SELECT a.PROC_VLAST_VAAVI || ':' || a.POZAD_HODN_VAAVI FROM TVAZBY v JOIN TVAAVI a ON "
                          "a.ID_VAAVI = v.ID_VAZBY WHERE v.ID_A_VAZBY = $1 AND v.ID_ROLES_VAZBY = 171 "
                          "ORDER BY v.ID_VAZBY DESC LIMIT 1",
                          {id.toLongLong()}),
                  p.Vybrana + (p.Odnastavit ? QStringLiteral(":false") : QStringLiteral(":true")));
    }
}

// Overriding the login is enough to run the same fixture as a user who does not own the objects
// made for DEMOSPRAVCE.
class TAviDialogUzivatel : public TAviDialogTest {
protected:
    QString Login() const override { return QStringLiteral("DEMOOBCHODNIK"); }
};

// A user who may write an object but does not own it grants nothing, and
// one who may not read it sends no notice about it: the server refuses
// both whatever the client does.
TEST_F(TAviDialogUzivatel, TheServerRefusesNoticesAndGrantsBeyondTheRights)
{
    const QString spravce = IdUzivatele(QStringLiteral("DEMOSPRAVCE"));
    const TKBaseDatObjekt cizi = Objekt(QStringLiteral("OBSUOR"), QStringLiteral("Cizí tajná firma"), QStringLiteral("DEMOSPRAVCE"));
    dialog.Priprav();
    dialog.Objekt = const_cast<TKBaseDatObjekt*>(&cizi);
    Adresat(spravce);
    // Hiding the box is just the client's part; the direct calls below show that the server
    // decides for itself.
    NaFormular = [](TFormAviDialog& form) { EXPECT_FALSE(form.GrBoxPravoEdit()->isVisible()); };
    runner->Odpovez(mrOk);
    runner->Odpovez(mrOk); // the server's refusal
    EXPECT_FALSE(dialog.Execute());
    // An object the user may not read is reported as not existing, so the refusal does not give
    // away that it is there.
    EXPECT_TRUE(Vse().contains(QStringLiteral("Objekt %1 neexistuje.").arg(cizi.Id()))) << Vse().toStdString();
    EXPECT_TRUE(Aviza(cizi).isEmpty());
    // The same request made past the dialog must fail as well.
    EXPECT_THROW(Session()->DejSQLInt64(QStringLiteral("SET :Result = Create_Avizo(%1, %2)").arg(spravce, cizi.Id())),
                 std::exception);

    // Writable but not his: the grant goes no further than the client.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'RW' WHERE ID_OBJCT = %1").arg(cizi.Id()));
    // A real notice is made first, so that the refusal of the grant cannot come from a missing
    // one.
    const QString avizo = Hodnota("SELECT Create_Avizo($1, $2)", {spravce.toLongLong(), cizi.Id().toLongLong()});
    EXPECT_THROW(UdelPravoEditace(*Session(), cizi.Id(), IdUzivatele(QStringLiteral("DEMOOBCHODNIK")), avizo),
                 std::exception);
    // The refused grant leaves no row behind.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBPRV WHERE ID_OBJCT_OBPRV = $1", {cizi.Id().toLongLong()}),
              QStringLiteral("0"));
}

} // namespace
