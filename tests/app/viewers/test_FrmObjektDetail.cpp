// The object properties dialog over the demonstration branch: the summary
// page by class, the owner change for another user, the owner and the top
// administrator (and the server's own refusal), the size in bold above a
// kilobyte, the pending owner change asked about on closing, the
// effective-rights window and taking a word out of the index.
#include "app/viewers/FrmObjektDetail.h"
#include "app/viewers/FrmZobrazPrava.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KLabely.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

// Runs the object properties dialog and the effective-rights window against a database and checks
// what the user sees together with what is stored. Organizace prepares an object through the
// fixture's Pg, Prihlas then picks the user, and Dialog opens the window for that object; the
// tests keep to this order, so the rows are ready before the dialog loads them. Results are read
// back through Hodnota, Slova and Vlastnik, or from the messages in Zpravy. Two tests also send
// statements straight through Session, where the refusal has to come from the server and not from
// the dialog.
class ObjektDetailTest : public ProhlizeceTest {
protected:
    static QString IdUzivatele(const char* login)
    {
        // Only the column is turned to upper case, so the login has to be passed in capitals to
        // match.
        return Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE upper(WBLOGNM_UZIVA) = $1", {QString::fromLatin1(login)});
    }
    // An organisation owned by the login's user that everybody may read and write.
    static QString Organizace(const QString& nazev, const char* vlastnik)
    {
        const QString id = NovyObjekt(QStringLiteral("OBSUOR"), nazev);
        // RWD for others lets a user who is not the owner write the row, so a refusal in the owner
        // tests comes from ownership and not from a missing write right.
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, PRAVA_OTH_OBJCT = 'RWD' WHERE ID_OBJCT = %2")
               .arg(IdUzivatele(vlastnik), id));
        return id;
    }
    std::unique_ptr<TFrmObjektDetail> Dialog(const QString& id)
    {
        TKDatObjekt objekt;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns a pointer.
        EXPECT_TRUE(objekt.Stabilizuj(id));
        auto okno = std::make_unique<TFrmObjektDetail>();
        // The object is a local that ends with this helper, so the dialog may not rely on its
        // address later on.
        okno->NastavObjekt(objekt);
        return okno;
    }
    // The object's index words in order, one blank between.
    static QString Slova(const QString& id)
    {
        // ID_WORDS holds the object's id and repeats for each of its words; the ORDER BY makes the
        // joined text comparable whatever order the rows were written in.
        return Hodnota("SELECT string_agg(TEXT_WORDS, ' ' ORDER BY TEXT_WORDS) FROM TWORDS WHERE ID_WORDS = $1",
                       {id.toLongLong()});
    }
    static QString Vlastnik(const QString& id)
    {
        return Hodnota("SELECT ID_OWNUSR_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()});
    }
};

TEST_F(ObjektDetailTest, FoldersOfSixCharactersAndGroupsHaveNoSummaryPage)
{
    const struct {
        const char* Kod;
        // OBSLDK has no summary, yet the longer OBSLDKBU and the shorter OBSL do, so matching on a
        // prefix would fail here.
        bool Souhrn;
    } pripady[] = {{"OBSLDK", false}, {"OBSLDKBU", true}, {"OBSUGR", false}, {"OBSUOS", true}, {"OBSL", true}};
    for (const auto& p : pripady)
        EXPECT_EQ(TFrmObjektDetail::MaSouhrn(QLatin1String(p.Kod)), p.Souhrn) << p.Kod;

    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto skupina = Dialog(IdObjektu(QStringLiteral("OBSUGR"), QStringLiteral("Všichni uživatelé")));
    skupina->show();
    EXPECT_FALSE(skupina->PgCtrl()->isTabVisible(skupina->PgCtrl()->indexOf(skupina->TabShFramRP())));
    EXPECT_EQ(skupina->PgCtrl()->currentWidget(), skupina->TabShObecne());
    skupina->hide();
}

TEST_F(ObjektDetailTest, AnotherUserIsRefusedTheOwnerByTheDialogAndTheOwnerAndTemplateByTheServer)
{
    const QString id = Organizace(QStringLiteral("Firma cizího vlastníka"), "DEMOSPRAVCE");
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    auto okno = Dialog(id);
    okno->show();
    okno->ActZmenitVlastExecute();
    // Mode 1 is the resting state and mode 2 an owner change in progress; a refused change has to
    // stay in 1.
    EXPECT_EQ(okno->DejRezimVlastnika(), 1);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Nelze měnit vlastníka objektu.\r\nToto právo má pouze aktuální "
                                                   "vlastník nebo TOP administrátor.")});
    // Writing the object is not owning it: the server refuses the owner
    // and the template of another user's object.
    const char* zmeny[] = {"UPDATE TOBJCT SET ID_OWNUSR_OBJCT = :<Usr WHERE ID_OBJCT = :<Id",
                           "UPDATE TOBJCT SET ID_SABLO_OBJCT = :<Usr WHERE ID_OBJCT = :<Id"};
    for (const char* zmena : zmeny) {
        // The statements run as the logged-in user. Both use the same two argument names, so one
        // argument list serves the owner and the template column.
        EXPECT_ANY_THROW(Session().ProvedSQL(QString::fromLatin1(zmena),
                                             {SQLArgId(QStringLiteral("Usr"), IdUzivatele("DEMOOBCHODNIK")),
                                              SQLArgId(QStringLiteral("Id"), id)}))
            << zmena;
    }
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
    // Fatal, because choosing and saving an owner below makes sense only in mode 2.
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
    okno->PgCtrl()->setCurrentWidget(okno->TabShObecne());
    okno->ActZmenitVlastExecute();
    ASSERT_EQ(okno->DejRezimVlastnika(), 2) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(okno->BtnPomocne()->text(), QStringLiteral("Uložit vla&stníka"));
    // An empty id stands for no owner. Saving it is refused and the mode stays 2, so the valid
    // user further down is set in the same edit without starting the change again.
    okno->EdVlastnik()->SetIdObjektu(QString());
    okno->ActUlozitVlastnikaExecute();
    EXPECT_EQ(okno->DejRezimVlastnika(), 2);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není určen uživatel, který objekt vlastní.\r\nNelze změny ve "
                                                   "vlastnictví uložit.")});
    EXPECT_EQ(Vlastnik(id), IdUzivatele("DEMOOBCHODNIK"));
    okno->EdVlastnik()->SetIdObjektu(IdUzivatele("DEMOSPRAVCE"));
    okno->ActUlozitVlastnikaExecute();
    EXPECT_EQ(okno->DejRezimVlastnika(), 1);
    EXPECT_EQ(Vlastnik(id), IdUzivatele("DEMOSPRAVCE"));
    // The one button carries both steps: its caption offers saving in mode 2 and goes back to
    // offering the change once the mode is 1.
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
    // The dialog was given no list, so paging must keep the object and must not ask about the
    // pending change either.
    okno->Listuj(1);
    EXPECT_EQ(okno->Objekt().GetIdObjektu(), id);
    EXPECT_EQ(Zpravy(), QStringList()) << Zpravy().join(u'\n').toStdString();

    const QString otazka = QStringLiteral("Máte rozpracované vlastnictví k objektu. Chcete změny uložit?");
    // Cancel is tried first because it keeps both the window and the edit; No drops the edit and
    // returns to mode 1, after which there would be nothing left to ask about.
    dialog->VychoziOdpoved = mrCancel;
    EXPECT_FALSE(okno->MuzeZavrit());
    EXPECT_EQ(okno->DejRezimVlastnika(), 2);
    dialog->VychoziOdpoved = mrNo;
    EXPECT_TRUE(okno->MuzeZavrit());
    EXPECT_EQ(okno->DejRezimVlastnika(), 1);
    // One question for each MuzeZavrit call. The outer parentheses keep the macro from splitting
    // the braced list at its comma.
    EXPECT_EQ(Zpravy(), (QStringList{otazka, otazka})) << Zpravy().join(u'\n').toStdString();
    okno->hide();
}

TEST_F(ObjektDetailTest, TheSizeIsBoldAboveOneKilobyte)
{
    const QString id = Organizace(QStringLiteral("Firma velikosti"), "DEMOSPRAVCE");
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // The two sides of the limit: 1024 is still plain, 1025 is bold.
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
    // Replaces the RWD set by Organizace, and narrows the group as well, so that the user gets no
    // write right by either way.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(id));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    // Declared before the window, which receives its address; locals are destroyed in reverse
    // order, so the object outlives the window.
    TKDatObjekt objekt;
    ASSERT_TRUE(objekt.Stabilizuj(id));
    TFormZobrazPrava okno;
    okno.SetAktObjekt(&objekt);
    // With R alone, text 0 reports the right as allowed, while 1 and 2 report theirs as denied.
    EXPECT_TRUE(okno.Vypis(0).startsWith(QStringLiteral("Povoleno: "))) << okno.Vypis(0).toStdString();
    EXPECT_TRUE(okno.Vypis(1).startsWith(QStringLiteral("Zakázáno: "))) << okno.Vypis(1).toStdString();
    EXPECT_TRUE(okno.Vypis(2).startsWith(QStringLiteral("Zakázáno: ")));
    // Taking the object away must empty the text, not leave the last result standing.
    okno.SetAktObjekt(nullptr);
    EXPECT_EQ(okno.Vypis(0), QString());
}

TEST_F(ObjektDetailTest, AWordLeavesTheIndexAfterTheQuestionOnlyForWhoMayWriteTheObject)
{
    const QString id = Organizace(QStringLiteral("Rejstříková firma"), "DEMOSPRAVCE");
    // The index keeps the words in lower case, and Slova sorts them, so "Rejstříková firma" reads
    // "firma rejstříková".
    ASSERT_EQ(Slova(id), QStringLiteral("firma rejstříková"));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto okno = Dialog(id);
    okno->show();
    okno->PgCtrl()->setCurrentWidget(okno->TabShIndexNazvu());
    ASSERT_TRUE(okno->QueWords()->Active());
    // The deletion takes the current row of this query; it stands on "firma", which is why
    // "rejstříková" is the word left at the end.
    EXPECT_EQ(okno->QueWords()->FieldByName(QStringLiteral("TEXT_WORDS"))->AsString(), QStringLiteral("firma"));
    dialog->VychoziOdpoved = mrNo;
    okno->ActDelTwordsExecute();
    EXPECT_EQ(Slova(id), QStringLiteral("firma rejstříková"));
    dialog->VychoziOdpoved = mrYes;
    okno->ActDelTwordsExecute();
    EXPECT_EQ(Slova(id), QStringLiteral("rejstříková")) << Zpravy().join(u'\n').toStdString();
    // Count and value: the same question twice, once for the answer No and once for Yes.
    EXPECT_EQ(Zpravy(), (QStringList(2, QStringLiteral("Opravdu smazat toto slovo z vyhledávacího indexu?"))));
    okno->hide();
}

TEST_F(ObjektDetailTest, ReadingAnObjectIsNotEnoughToTakeAWordOutOfItsIndex)
{
    const QString id = Organizace(QStringLiteral("Cizí rejstříková"), "DEMOSPRAVCE");
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(id));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    // Calls the procedure without the dialog, so the refusal tested is the server's own.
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
        // The size is read before the id is appended, so the order numbers are -1000 and -999, and
        // the first template sorts ahead of any with a higher number.
        Pg(QStringLiteral("INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO, PORADI_SABLO) VALUES (%1, '%2', %3)")
               .arg(id, QString::fromUtf8(nazev))
               .arg(-1000 + sablony.size()));
        sablony << id;
    }
    const QString id = Organizace(QStringLiteral("Firma ze šablony"), "DEMOSPRAVCE");
    // Starts from the second template, so finding the first one afterwards proves a real change.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_SABLO_OBJCT = %1 WHERE ID_OBJCT = %2").arg(sablony[1], id));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto okno = Dialog(id);
    okno->show();
    // The answer has to be queued before the click that opens the choice. It is a bare OK with no
    // row picked, so the template expected is the one ordered first, sablony[0].
    runner->PridejOdpoved({mrOk});
    okno->LbPredlohaClick();
    EXPECT_EQ(Hodnota("SELECT ID_SABLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), sablony[0])
        << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(okno->LbPredloha()->text().contains(QStringLiteral("Šablona první volby")))
        << okno->LbPredloha()->text().toStdString();
    okno->hide();
}

} // namespace
