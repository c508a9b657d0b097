// The object properties dialog over the demonstration branch: the summary
// page by class, the owner change for another user, the owner and the top
// administrator (and the server's own refusal), the size in bold above a
// kilobyte, the pending owner change asked about on closing, the
// effective-rights window and taking a word out of the index.
#include "app/viewers/properties/FramObjLoga.h"
#include "app/viewers/properties/FramObjPrava.h"
#include "app/viewers/properties/FramPravaObjNastaveni.h"
#include "app/viewers/properties/FramPravaSablony.h"
#include "app/viewers/properties/FrmObjektDetail.h"
#include "app/viewers/properties/FrmZobrazPrava.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KLabely.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Each test builds its objects straight in the database, logs a user in with Prihlas, opens the
// dialog through Dialog and drives it by its actions and pages. The outcome is read from three
// places: the dialog's own state, the messages collected in Zpravy, and the stored rows, so what a
// user sees is checked against what the server kept. The login has to come before Dialog, because
// the object is loaded and the rights are judged for the user of the current session. Answers to
// questions are set beforehand, through VychoziOdpoved or the runner, since the call under test
// asks while it runs. Several tests repeat a forbidden change as plain SQL, to show that the
// server refuses it without the dialog's help.
class ObjektDetailTest : public ProhlizeceTest {
protected:
    // Only the stored login is put in upper case, so the argument must already be upper case:
    // "DEMOSPRAVCE" finds its user, "demospravce" would find none.
    static QString IdUzivatele(const char* login)
    {
        return Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE upper(WBLOGNM_UZIVA) = $1", {QString::fromLatin1(login)});
    }
    // An organisation owned by the login's user that everybody may read and write.
    static QString Organizace(const QString& nazev, const char* vlastnik)
    {
        const QString id = NovyObjekt(QStringLiteral("OBSUOR"), nazev);
        // Others get RWD so that a later refusal can come only from ownership. Tests that need a
        // mere reader lower the rights again with their own UPDATE after this one.
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, PRAVA_OTH_OBJCT = 'RWD' WHERE ID_OBJCT = %2")
               .arg(IdUzivatele(vlastnik), id));
        return id;
    }
    std::unique_ptr<TFrmObjektDetail> Dialog(const QString& id)
    {
        TKDatObjekt objekt;
        // EXPECT and not ASSERT, because an ASSERT macro leaves with a plain return, which a
        // function returning a value cannot compile.
        EXPECT_TRUE(objekt.Stabilizuj(id));
        auto okno = std::make_unique<TFrmObjektDetail>();
        okno->NastavObjekt(objekt);
        // The window is handed over not yet shown; the caller owns it and calls show() itself.
        return okno;
    }
    // The object's index words in order, one blank between.
    static QString Slova(const QString& id)
    {
        // The ORDER BY inside the aggregate fixes the order of the words; without it the
        // comparisons with a whole string could fail from one run to the next.
        return Hodnota("SELECT string_agg(TEXT_WORDS, ' ' ORDER BY TEXT_WORDS) FROM TWORDS WHERE ID_WORDS = $1",
                       {id.toLongLong()});
    }
    // Reads the table and not the dialog, so it tells whether a change was really stored.
    static QString Vlastnik(const QString& id)
    {
        return Hodnota("SELECT ID_OWNUSR_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()});
    }
    // A template of organisations owned by the top administrator, only read
    // by everybody else.
    static QString Sablona(const QString& nazev)
    {
        const QString id = Organizace(nazev, "DEMOSPRAVCE");
        // This must follow Organizace, which has just given everybody else RWD. The single arg
        // fills every %1, so the TSABLO row gets the same id as the object; the readable name
        // stays on the object and the row's own name is just 'x'.
        Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true, PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE "
                          "ID_OBJCT = %1; "
                          "INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO) VALUES (%1, 'x')")
               .arg(id));
        return id;
    }
    // Runs any query that has the object's id as its one parameter and gives a single value.
    // Besides counts the tests read a rights string with it, and a Boolean function whose answer
    // comes as "t" or "f".
    static QString Pocet(const char* sql, const QString& id)
    {
        return Hodnota(sql, {id.toLongLong()});
    }
    static bool Viditelna(TFrmObjektDetail& okno, QWidget* strana)
    {
        // Asks about the tab, not the page widget: a page that is not the current one is hidden
        // even when its tab is on offer. A page that is not in the tab control has index -1 and
        // counts as not visible.
        return okno.PgCtrl()->isTabVisible(okno.PgCtrl()->indexOf(strana));
    }
};

TEST_F(ObjektDetailTest, FoldersOfSixCharactersAndGroupsHaveNoSummaryPage)
{
    // The folder code is excluded only as a whole: OBSLDK has no summary, while the longer
    // OBSLDKBU and the shorter OBSL both have one.
    const struct {
        const char* Kod;
        bool Souhrn;
    } pripady[] = {{"OBSLDK", false}, {"OBSLDKBU", true}, {"OBSUGR", false}, {"OBSUOS", true}, {"OBSL", true}};
    for (const auto& p : pripady)
        EXPECT_EQ(TFrmObjektDetail::MaSouhrn(QLatin1String(p.Kod)), p.Souhrn) << p.Kod;

    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto skupina = Dialog(IdObjektu(QStringLiteral("OBSUGR"), QStringLiteral("Všichni uživatelé")));
    skupina->show();
    EXPECT_FALSE(skupina->PgCtrl()->isTabVisible(skupina->PgCtrl()->indexOf(skupina->TabShFramRP())));
    // With the summary tab hidden, the dialog has to open on the general page instead.
    EXPECT_EQ(skupina->PgCtrl()->currentWidget(), skupina->TabShObecne());
    skupina->hide();
}

TEST_F(ObjektDetailTest, AnotherUserIsRefusedTheOwnerByTheDialogAndTheOwnerAndTemplateByTheServer)
{
    // The salesman may write this object, as Organizace allows everybody, so what stops him below
    // is that he is neither its owner nor the top administrator.
    const QString id = Organizace(QStringLiteral("Firma cizího vlastníka"), "DEMOSPRAVCE");
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    auto okno = Dialog(id);
    okno->show();
    okno->ActZmenitVlastExecute();
    // Mode 1 means the owner is only displayed, mode 2 that a change is in progress. A refused
    // request must not enter mode 2.
    EXPECT_EQ(okno->DejRezimVlastnika(), 1);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nelze měnit vlastníka objektu.\r\nToto právo má pouze aktuální "
                                                   "vlastník nebo TOP administrátor.")});
    // Writing the object is not owning it: the server refuses the owner
    // and the template of another user's object.
    const char* zmeny[] = {"UPDATE TOBJCT SET ID_OWNUSR_OBJCT = :<Usr WHERE ID_OBJCT = :<Id",
                           "UPDATE TOBJCT SET ID_SABLO_OBJCT = :<Usr WHERE ID_OBJCT = :<Id"};
    // Both statements go through the salesman's own session and bypass the dialog, so the refusal
    // has to come from the server.
    for (const char* zmena : zmeny) {
        EXPECT_ANY_THROW(Session().ProvedSQL(QString::fromLatin1(zmena),
                                             {SQLArgId(QStringLiteral("Usr"), IdUzivatele("DEMOOBCHODNIK")),
                                              SQLArgId(QStringLiteral("Id"), id)}))
            << zmena;
    }
    // The throw alone would not show that nothing was written, so the stored owner is compared as
    // well.
    EXPECT_EQ(Vlastnik(id), IdUzivatele("DEMOSPRAVCE"));
    okno->hide();
}

TEST_F(ObjektDetailTest, TheTopAdministratorChangesAnyObjectsOwner)
{
    const QString id = Organizace(QStringLiteral("Firma pro správce"), "DEMOOBCHODNIK");
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto okno = Dialog(id);
    okno->show();
    okno->ActZmenitVlastExecute();
    // The save below makes sense only in mode 2, so the test stops here if the change was not
    // allowed and prints the messages that say why.
    ASSERT_EQ(okno->DejRezimVlastnika(), 2) << Zpravy().join(u'\n').toStdString();
    okno->EdVlastnik()->SetIdObjektu(IdUzivatele("DEMOSPRAVCE"));
    okno->ActUlozitVlastnikaExecute();
    EXPECT_EQ(okno->DejRezimVlastnika(), 1) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Vlastnik(id), IdUzivatele("DEMOSPRAVCE"));
    okno->hide();
}

TEST_F(ObjektDetailTest, TheOwnerHandsTheObjectOverButNeverToNobody)
{
    const QString id = Organizace(QStringLiteral("Firma vlastníka"), "DEMOOBCHODNIK");
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    auto okno = Dialog(id);
    okno->show();
    // The auxiliary button is shared by the pages and serves the current one, so its caption can
    // be checked for the owner change only with the general page in front.
    okno->PgCtrl()->setCurrentWidget(okno->TabShObecne());
    okno->ActZmenitVlastExecute();
    ASSERT_EQ(okno->DejRezimVlastnika(), 2) << Zpravy().join(u'\n').toStdString();
    // The ampersand marks the keyboard shortcut letter and is part of what text() returns, so the
    // expected caption has to contain it.
    EXPECT_EQ(okno->BtnPomocne()->text(), QStringLiteral("Uložit vla&stníka"));
    // An empty id stands for no user. The save is refused with a message, the stored owner stays,
    // and mode 2 remains so that the user can pick somebody and save again.
    okno->EdVlastnik()->SetIdObjektu(QString());
    okno->ActUlozitVlastnikaExecute();
    EXPECT_EQ(okno->DejRezimVlastnika(), 2);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není určen uživatel, který objekt vlastní.\r\nNelze změny ve "
                                                   "vlastnictví uložit.")});
    EXPECT_EQ(Vlastnik(id), IdUzivatele("DEMOOBCHODNIK"));
    // The second attempt goes on in the same edit, without another ActZmenitVlastExecute, which
    // proves that the refused save left the change open.
    okno->EdVlastnik()->SetIdObjektu(IdUzivatele("DEMOSPRAVCE"));
    okno->ActUlozitVlastnikaExecute();
    EXPECT_EQ(okno->DejRezimVlastnika(), 1);
    EXPECT_EQ(Vlastnik(id), IdUzivatele("DEMOSPRAVCE"));
    EXPECT_EQ(okno->BtnPomocne()->text(), QStringLiteral("Změnit &vlastníka"));
    okno->hide();
}

TEST_F(ObjektDetailTest, APendingOwnerChangeIsAskedAboutOnClosingAndPagingWithoutAListDoesNothing)
{
    const QString id = Organizace(QStringLiteral("Firma rozpracovaná"), "DEMOSPRAVCE");
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto okno = Dialog(id);
    okno->show();
    okno->ActZmenitVlastExecute();
    // Without a list there is nowhere to page to, so the object must stay the same and the pending
    // change must not raise its question.
    okno->Listuj(1);
    EXPECT_EQ(okno->Objekt().GetIdObjektu(), id);
    EXPECT_EQ(Zpravy(), QStringList()) << Zpravy().join(u'\n').toStdString();

    const QString otazka = QStringLiteral("Máte rozpracované vlastnictví k objektu. Chcete změny uložit?");
    // Cancel keeps both the window and the change: closing is refused and mode 2 lasts. No, tried
    // next, drops the change, so closing is allowed and the mode returns to 1.
    dialog->VychoziOdpoved = mrCancel;
    EXPECT_FALSE(okno->MuzeZavrit());
    EXPECT_EQ(okno->DejRezimVlastnika(), 2);
    dialog->VychoziOdpoved = mrNo;
    EXPECT_TRUE(okno->MuzeZavrit());
    EXPECT_EQ(okno->DejRezimVlastnika(), 1);
    // The question is expected twice, once for each MuzeZavrit call. The outer parentheses keep
    // the macro from taking the comma inside the braces as a separator of its arguments.
    EXPECT_EQ(Zpravy(), (QStringList{otazka, otazka})) << Zpravy().join(u'\n').toStdString();
    okno->hide();
}

TEST_F(ObjektDetailTest, TheSizeIsBoldAboveOneKilobyte)
{
    const QString id = Organizace(QStringLiteral("Firma velikosti"), "DEMOSPRAVCE");
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // The two sizes lie on either side of the limit: exactly 1024 is still plain, 1025 is the
    // first bold one. The dialog is created again for each, after the UPDATE, so that it loads the
    // new size.
    for (const int velikost : {1024, 1025}) {
        Pg(QStringLiteral("UPDATE TOBJCT SET SIZE_OBJCT = %1 WHERE ID_OBJCT = %2").arg(velikost).arg(id));
        auto okno = Dialog(id);
        okno->show();
        EXPECT_EQ(okno->LbVelikost()->Velikost(), velikost);
        EXPECT_EQ(okno->LbVelikost()->font().bold(), velikost > 1024) << velikost;
        okno->hide();
    }
}

TEST_F(ObjektDetailTest, TheEffectiveRightsWindowSaysWhatTheServerAllows)
{
    const QString id = Organizace(QStringLiteral("Firma práv"), "DEMOSPRAVCE");
    // Group and others are left with reading only, so for the salesman the first entry has to say
    // allowed and the next two forbidden.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(id));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TKDatObjekt objekt;
    ASSERT_TRUE(objekt.Stabilizuj(id));
    // The window is given only a pointer to objekt; being declared after it, the window is
    // destroyed first and never outlives the object.
    TFormZobrazPrava okno;
    okno.SetAktObjekt(&objekt);
    EXPECT_TRUE(okno.Vypis(0).startsWith(QStringLiteral("Povoleno: "))) << okno.Vypis(0).toStdString();
    EXPECT_TRUE(okno.Vypis(1).startsWith(QStringLiteral("Zakázáno: "))) << okno.Vypis(1).toStdString();
    EXPECT_TRUE(okno.Vypis(2).startsWith(QStringLiteral("Zakázáno: ")));
    // A null object is a valid input and empties the listing.
    okno.SetAktObjekt(nullptr);
    EXPECT_EQ(okno.Vypis(0), QString());
}

TEST_F(ObjektDetailTest, AWordLeavesTheIndexAfterTheQuestionOnlyForWhoMayWriteTheObject)
{
    const QString id = Organizace(QStringLiteral("Rejstříková firma"), "DEMOSPRAVCE");
    // The index is filled from the name when the object is created, in lower case: "Rejstříková
    // firma" gives the two words, here in alphabetical order. The rest of the test relies on both
    // being there.
    ASSERT_EQ(Slova(id), QStringLiteral("firma rejstříková"));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto okno = Dialog(id);
    okno->show();
    okno->PgCtrl()->setCurrentWidget(okno->TabShIndexNazvu());
    ASSERT_TRUE(okno->QueWords()->Active());
    // The delete command works on the current row, so this settles which word will go: "firma",
    // the first one.
    EXPECT_EQ(okno->QueWords()->FieldByName(QStringLiteral("TEXT_WORDS"))->AsString(), QStringLiteral("firma"));
    // With No the question is asked but both words stay; only the second run, with Yes, removes
    // one. Hence the same question is expected twice at the end.
    dialog->VychoziOdpoved = mrNo;
    okno->ActDelTwordsExecute();
    EXPECT_EQ(Slova(id), QStringLiteral("firma rejstříková"));
    dialog->VychoziOdpoved = mrYes;
    okno->ActDelTwordsExecute();
    EXPECT_EQ(Slova(id), QStringLiteral("rejstříková")) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Zpravy(), (QStringList(2, QStringLiteral("Opravdu smazat toto slovo z vyhledávacího indexu?"))));
    okno->hide();
}

TEST_F(ObjektDetailTest, ReadingAnObjectIsNotEnoughToTakeAWordOutOfItsIndex)
{
    const QString id = Organizace(QStringLiteral("Cizí rejstříková"), "DEMOSPRAVCE");
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(id));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    // The procedure is called directly, so the right to write is checked by the server and not by
    // a disabled button. Afterwards both words must still be there.
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("CALL Smaz_Slovo_Objektu(:<Id, :<Slovo)"),
                                         {SQLArgId(QStringLiteral("Id"), id),
                                          SQLArgText(QStringLiteral("Slovo"), QStringLiteral("rejstříková"))}));
    EXPECT_EQ(Slova(id), QStringLiteral("cizí rejstříková"));
}

TEST_F(ObjektDetailTest, TheTopAdministratorChoosesAnotherTemplate)
{
    QStringList sablony;
    for (const char* nazev : {"Šablona první volby", "Šablona původní"}) {
        const QString id = NovyObjekt(QStringLiteral("OBSUOR"), QString::fromUtf8(nazev));
        Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1").arg(id));
        // The size of the list is read before the id is appended, so the templates get the order
        // numbers -1000 and -999. Such low numbers are meant to put them at the head of the
        // choice, the first one foremost.
        Pg(QStringLiteral("INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO, PORADI_SABLO) VALUES (%1, '%2', %3)")
               .arg(id, QString::fromUtf8(nazev))
               .arg(-1000 + sablony.size()));
        sablony << id;
    }
    const QString id = Organizace(QStringLiteral("Firma ze šablony"), "DEMOSPRAVCE");
    // The firm starts with the second template, so that getting the first one is a real change.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_SABLO_OBJCT = %1 WHERE ID_OBJCT = %2").arg(sablony[1], id));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto okno = Dialog(id);
    okno->show();
    // The answer must be queued before the click, because the click opens the choice and waits for
    // it. Only OK is given and no row is picked, so the template offered first is the one taken.
    runner->PridejOdpoved({mrOk});
    okno->LbPredlohaClick();
    EXPECT_EQ(Hodnota("SELECT ID_SABLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), sablony[0])
        << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(okno->LbPredloha()->text().contains(QStringLiteral("Šablona první volby")))
        << okno->LbPredloha()->text().toStdString();
    okno->hide();
}

// Object rights are in force in the demonstration branch: the settings page
// replaces the rights strings' own page. Its owner gives and takes a
// further right at once; another user sees the page read-only and the
// server refuses him.
TEST_F(ObjektDetailTest, TheRightsSettingsPageIsTheOwnersWhileObjectRightsAreInForce)
{
    const QString id = Organizace(QStringLiteral("Firma s dalšími právy"), "DEMOSPRAVCE");
    const QString obchod = IdObjektu(QStringLiteral("OBSUGR"), QStringLiteral("Obchod"));
    const char* const pocetPrav = "SELECT count(*) FROM TOBPRV WHERE ID_OBJCT_OBPRV = $1";
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto okno = Dialog(id);
    okno->show();
    EXPECT_TRUE(Viditelna(*okno, okno->TabShPrava()));
    EXPECT_FALSE(Viditelna(*okno, okno->TabShPravaAlter()));
    okno->PgCtrl()->setCurrentWidget(okno->TabShPrava());
    TFramePravaObjNastaveni* prava = okno->FramePravaObjNastaveni();
    ASSERT_NE(prava, nullptr);
    // The dialog's rights frame is the very one nested in the settings page, not a second copy
    // with a state of its own.
    EXPECT_EQ(okno->FrameObjPrava(), prava->FramePrava());
    EXPECT_TRUE(prava->BtnPridat()->isEnabled());
    prava->Pridej(obchod);
    // Adding a subject is stored at once, as the count of one row shows with no save in between.
    EXPECT_EQ(prava->Subjekty(), QStringList{obchod});
    EXPECT_EQ(Pocet(pocetPrav, id), QStringLiteral("1"));
    // The strings wait for their save, through the auxiliary button.
    prava->FramePrava()->EdPrava(2)->setText(QStringLiteral("R"));
    // QLineEdit emits textEdited only when a user types, not after setText. It is emitted by hand
    // here, so that the frame learns of the edit and the save button becomes active.
    Q_EMIT prava->FramePrava()->EdPrava(2)->textEdited(QStringLiteral("R"));
    EXPECT_TRUE(okno->BtnPomocne()->isVisible());
    EXPECT_TRUE(okno->BtnPomocne()->isEnabled());
    okno->BtnPomocne()->click();
    EXPECT_EQ(Pocet("SELECT PRAVA_OTH_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", id), QStringLiteral("R"));
    okno->hide();

    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    auto cizi = Dialog(id);
    cizi->show();
    cizi->PgCtrl()->setCurrentWidget(cizi->TabShPrava());
    // From here on prava points to the frame of the second dialog, opened for the salesman.
    prava = cizi->FramePravaObjNastaveni();
    EXPECT_FALSE(prava->BtnPridat()->isEnabled());
    EXPECT_FALSE(prava->BtnOdebrat()->isEnabled());
    EXPECT_TRUE(prava->FramePrava()->EdPrava(0)->isReadOnly());
    // Older messages are cleared, so that the one found below must come from Odeber.
    VymazZpravy();
    // Odeber is called directly although its button is disabled, to reach the refusal behind the
    // button: the row stays and the user gets a message.
    prava->Odeber(obchod);
    EXPECT_EQ(Pocet(pocetPrav, id), QStringLiteral("1"));
    EXPECT_FALSE(Zpravy().isEmpty());
    EXPECT_ANY_THROW(Session().ProvedSQL(
        QStringLiteral("INSERT INTO TOBPRV (ID_OBJCT_OBPRV, ID_SUBJC_OBPRV) VALUES (:<Id, :<Subjekt)"),
        {SQLArgId(QStringLiteral("Id"), id), SQLArgId(QStringLiteral("Subjekt"), IdUzivatele("DEMOOBCHODNIK"))}));
    cizi->hide();

    // The owner's login is needed again to remove the right, which also shows that the salesman's
    // failed attempts left it removable.
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto zpet = Dialog(id);
    zpet->show();
    zpet->PgCtrl()->setCurrentWidget(zpet->TabShPrava());
    zpet->FramePravaObjNastaveni()->Odeber(obchod);
    EXPECT_EQ(Pocet(pocetPrav, id), QStringLiteral("0"));
    zpet->hide();
}

// Who may use a template: shown for templates only, kept pending until
// saved (asked about on closing and paging), honoured by the template list, and
// changed only by whoever may write the template.
TEST_F(ObjektDetailTest, TheTemplatesUsersAreSavedByItsWriterAndHonouredByTheTemplateList)
{
    const QString prvni = Sablona(QStringLiteral("Šablona A obchodu"));
    const QString druha = Sablona(QStringLiteral("Šablona B kohokoli"));
    const QString obchod = IdObjektu(QStringLiteral("OBSUGR"), QStringLiteral("Obchod"));
    const QString skladnik = IdUzivatele("DEMOSKLADNIK");
    // The storekeeper is a fixed part of the query and the template is its parameter. The login is
    // compared as stored, in lower case, unlike in IdUzivatele.
    const char* const pouzit = "SELECT Smi_Pouzit_Sablonu($1, (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = "
                               "'demoskladnik'))";
    // A template with no listed users is open to everybody, so the storekeeper may use it until
    // the first subject is saved.
    ASSERT_EQ(Pocet(pouzit, prvni), QStringLiteral("t"));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto bezne = Dialog(Organizace(QStringLiteral("Firma bez šablony"), "DEMOSPRAVCE"));
    bezne->show();
    EXPECT_FALSE(Viditelna(*bezne, bezne->TabShPravaSablona()));
    bezne->hide();

    auto okno = Dialog(prvni);
    okno->show();
    ASSERT_TRUE(Viditelna(*okno, okno->TabShPravaSablona()));
    okno->PgCtrl()->setCurrentWidget(okno->TabShPravaSablona());
    TFramePravaSablony* prava = okno->FramePravaSablony();
    ASSERT_NE(prava, nullptr);
    // Unlike on the rights settings page, this changes only the frame's own set; nothing is stored
    // until the save.
    prava->Pridej(obchod);
    EXPECT_TRUE(okno->BtnPomocne()->isEnabled());
    // A pending change is asked about before closing or paging on; Cancel
    // stays with it.
    dialog->VychoziOdpoved = mrCancel;
    EXPECT_FALSE(okno->MuzeZavrit());
    EXPECT_EQ(prava->Subjekty(), QSet<QString>{obchod});
    okno->BtnPomocne()->click();
    // The ids are joined with commas, so equality with the one group id also proves that exactly
    // one row was written.
    EXPECT_EQ(Pocet("SELECT string_agg(ID_SUBJC_SABPR::text, ',') FROM TSABPR WHERE ID_SABLO_SABPR = $1", prvni), obchod)
        << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(prava->ActUlozit()->isEnabled());
    EXPECT_TRUE(okno->MuzeZavrit());
    // The storekeeper is no member of the sales group.
    EXPECT_EQ(Pocet(pouzit, prvni), QStringLiteral("f"));
    // The second template has no listed users, so it stays open: the restriction concerns only the
    // template it was saved for.
    EXPECT_EQ(Pocet(pouzit, druha), QStringLiteral("t"));
    // No drops a pending change.
    prava->Pridej(skladnik);
    dialog->VychoziOdpoved = mrNo;
    EXPECT_TRUE(okno->MuzeZavrit());
    // The set is back to what was saved, the sales group alone; the storekeeper just added is gone
    // and never reached the table.
    EXPECT_EQ(prava->Subjekty(), QSet<QString>{obchod});
    EXPECT_EQ(Pocet("SELECT count(*) FROM TSABPR WHERE ID_SABLO_SABPR = $1", prvni), QStringLiteral("1"));
    okno->hide();

    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    auto cizi = Dialog(prvni);
    cizi->show();
    cizi->PgCtrl()->setCurrentWidget(cizi->TabShPravaSablona());
    EXPECT_FALSE(cizi->FramePravaSablony()->SmiMenit());
    EXPECT_FALSE(cizi->FramePravaSablony()->BtnPridat()->isEnabled());
    EXPECT_ANY_THROW(Session().ProvedSQL(
        QStringLiteral("INSERT INTO TSABPR (ID_SABLO_SABPR, ID_SUBJC_SABPR) VALUES (:<Id, :<Subjekt)"),
        {SQLArgId(QStringLiteral("Id"), prvni), SQLArgId(QStringLiteral("Subjekt"), skladnik)}));
    // Taken out by the dialog, the row stays and the user is told.
    cizi->FramePravaSablony()->Odeber(obchod);
    // Cleared after Odeber, so that the message checked below belongs to the refused save.
    VymazZpravy();
    EXPECT_FALSE(cizi->FramePravaSablony()->Uloz());
    EXPECT_FALSE(Zpravy().isEmpty());
    EXPECT_EQ(Pocet("SELECT count(*) FROM TSABPR WHERE ID_SABLO_SABPR = $1", prvni), QStringLiteral("1"));
    cizi->hide();
}

// The logo: stored, shown and removed by whoever may write the object;
// another user sees it and the server refuses his change.
TEST_F(ObjektDetailTest, TheLogoIsChangedByWhoeverMayWriteTheObject)
{
    const QString id = Organizace(QStringLiteral("Firma s logem"), "DEMOSPRAVCE");
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(id));
    QImage obrazek(16, 8, QImage::Format_RGB32);
    obrazek.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // The logo has to be a real JPEG and not arbitrary bytes, because the frame is later expected
    // to show a picture made from it.
    buffer.open(QIODevice::WriteOnly);
    obrazek.save(&buffer, "JPEG");
    const char* const pocetLog = "SELECT count(*) FROM TOBLOG WHERE ID_OBLOG = $1";

    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto okno = Dialog(id);
    okno->show();
    okno->PgCtrl()->setCurrentWidget(okno->TabShLoga());
    TFrameObjLoga* logo = okno->FrameObjLoga();
    ASSERT_NE(logo, nullptr);
    // The logo is stored as soon as it is chosen, so this page has nothing for the shared save
    // button to do.
    EXPECT_FALSE(okno->BtnPomocne()->isVisible());
    EXPECT_TRUE(logo->BtnZmenit()->isEnabled());
    // There is no logo yet, so nothing can be removed; the button is enabled once one is stored.
    EXPECT_FALSE(logo->BtnOdebrat()->isEnabled());
    logo->UlozLogo(jpeg);
    EXPECT_EQ(logo->Logo(), jpeg) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(logo->Obrazek()->pixmap().isNull());
    EXPECT_TRUE(logo->BtnOdebrat()->isEnabled());
    // Changed again, the one row is rewritten.
    logo->UlozLogo(jpeg + QByteArray(1, '\0'));
    EXPECT_EQ(Pocet(pocetLog, id), QStringLiteral("1"));
    // The original bytes are put back, because the salesman's part below compares the logo with
    // jpeg exactly.
    logo->UlozLogo(jpeg);
    okno->hide();

    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    auto cizi = Dialog(id);
    cizi->show();
    cizi->PgCtrl()->setCurrentWidget(cizi->TabShLoga());
    logo = cizi->FrameObjLoga();
    EXPECT_EQ(logo->Logo(), jpeg);
    EXPECT_FALSE(logo->SmiMenit());
    EXPECT_FALSE(logo->BtnZmenit()->isEnabled());
    EXPECT_FALSE(logo->BtnOdebrat()->isEnabled());
    VymazZpravy();
    // An empty array means removal. The frame's own buttons are disabled for this user, so the
    // call goes past them and the server has to keep the row.
    logo->UlozLogo({});
    EXPECT_EQ(Pocet(pocetLog, id), QStringLiteral("1"));
    EXPECT_FALSE(Zpravy().isEmpty());
    VymazZpravy();
    // The two added bytes make the content differ from the stored logo. After the refusal the
    // frame must still hold the old bytes, not the ones that failed to be saved.
    logo->UlozLogo(jpeg + QByteArray(2, '\0'));
    EXPECT_FALSE(Zpravy().isEmpty());
    EXPECT_EQ(logo->Logo(), jpeg);
    cizi->hide();

    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto zpet = Dialog(id);
    zpet->show();
    zpet->PgCtrl()->setCurrentWidget(zpet->TabShLoga());
    zpet->FrameObjLoga()->UlozLogo({});
    EXPECT_EQ(Pocet(pocetLog, id), QStringLiteral("0"));
    zpet->hide();
}

} // namespace
