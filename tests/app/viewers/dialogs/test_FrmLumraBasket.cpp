// The object basket window over the demonstration branch: the empty
// basket, reducing a mixed basket to a class, the link run with its error
// dialog, a bulk run stopping at the first failure, the limits' numbers,
// the export's temporary table and what the server refuses by plain SQL.
#include "app/viewers/dialogs/FrmLumraBasket.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "visual/controls/KComboTypyVazeb.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The helpers work on the application's one basket, and each window is given a pointer to that
// same list. A test may therefore change the basket behind an open window, and it calls
// NaplnSeznam again before it goes on with the window.
class FrmLumraBasketTest : public ProhlizeceTest {
protected:
    // Returns a reference to the live basket, not a copy, so objects put in here are the ones the
    // window's actions take out. The pointer is dereferenced unchecked, so the basket must exist
    // by then.
    TKDatObjList& Schranka() const { return *TDbZakl::Current().GlobInfo().DejObjBasket(); }
    // ASSERT_TRUE leaves only this helper, not the calling test. An id that cannot be loaded is
    // reported and the test runs on with one object fewer.
    void Vloz(const QString& id)
    {
        TKDatObjekt objekt;
        ASSERT_TRUE(objekt.Stabilizuj(id));
        Schranka().PridejObjekt(objekt, false);
    }
    // The callers pass full class codes without a wildcard, so LIKE matches that class and not its
    // subclasses. Ordering by id makes the choice repeatable: poradi 0 is the lowest id, 1 the
    // next one.
    static QString Prvni(const char* trida, int poradi = 0)
    {
        return Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT LIKE $1 ORDER BY ID_OBJCT OFFSET $2 LIMIT 1",
                       {QString::fromLatin1(trida), poradi});
    }
    // Keeps the basket's order, so comparing with a list checks the sequence as well as the
    // content.
    QStringList IdVeSchrance() const
    {
        QStringList id;
        for (int i = 0; i < Schranka().Count(); ++i)
            id << Schranka().Objekt(i)->Id();
        return id;
    }
};

// The preposition comes back with its trailing space. The capital in "Složkou" and "Zprávou" must
// not matter, and an empty word, which has no first letter to look at, takes the plain "s ".
TEST_F(FrmLumraBasketTest, SeGoesBeforeSAndZ)
{
    struct TPripad {
        const char* Slovo;
        const char* Predlozka;
    };
    for (const TPripad& p : {TPripad{"smlouvou", "se "}, TPripad{"Složkou", "se "}, TPripad{"zakázkou", "se "},
                             TPripad{"Zprávou", "se "}, TPripad{"organizací", "s "}, TPripad{"objektem", "s "},
                             TPripad{"", "s "}})
        EXPECT_EQ(PredlozkaS(QString::fromUtf8(p.Slovo)), QLatin1String(p.Predlozka)) << p.Slovo;
}

// True means the master object stands on side A of the link and the basket's objects on side B;
// false, the default, is the other way round.
TEST_F(FrmLumraBasketTest, TheSidesFollowTheTypesClasses)
{
    struct TPripad {
        const char *A, *B, *Master, *Schranka;
        bool MasterA;
    };
    // A class fits a side when it begins with that side's code. In the second row OBSUOSUZ begins
    // with both OBSUOS and OBSU, and the longer A wins. In the third row OBSUOR does not fit
    // OBDODD, but the basket's OBSUOS fits OBSU, which leaves side A to the master.
    const TPripad pripady[] = {
        {"OBSUOS", "OBSUOR", "OBSUOR", "OBSUOS", false},  // the master fits B: the default
        {"OBSUOS", "OBSU", "OBSUOSUZ", "OBDO", true},     // B shorter, the master fits A
        {"OBDODD", "OBSU", "OBSUOR", "OBSUOS", true},     // B shorter, the basket fits B
        {"OBDODD", "OBSU", "OBSUOR", "OBDODDPR", false},  // B shorter, neither fits
        {"OB", "OBSLDS", "OBSLDS", "OB", false},          // B longer: the default
    };
    for (const TPripad& p : pripady)
        EXPECT_EQ(MasterNaStraneA(QLatin1String(p.A), QLatin1String(p.B), QLatin1String(p.Master),
                                  QLatin1String(p.Schranka)),
                  p.MasterA)
            << p.A << " " << p.B << " " << p.Master << " " << p.Schranka;
}

TEST_F(FrmLumraBasketTest, LimitsAreTypedAsCzechNumbers)
{
    // Blanks around the number are ignored. Anything that is not a whole number gives nullopt and
    // not 0, so a mistyped limit cannot pass for a limit of zero.
    EXPECT_EQ(CeleCislo(QStringLiteral(" 30 ")), 30);
    EXPECT_EQ(CeleCislo(QStringLiteral("30,5")), std::nullopt);
    EXPECT_EQ(CeleCislo(QStringLiteral("třicet")), std::nullopt);
    // Both the comma and the point separate decimals. 1.25 and 2.0 are exact in binary, so they
    // can be compared without a tolerance.
    EXPECT_EQ(DesetinneCislo(QStringLiteral("1,25")), 1.25);
    EXPECT_EQ(DesetinneCislo(QStringLiteral("1.25")), 1.25);
    EXPECT_EQ(DesetinneCislo(QStringLiteral("2")), 2.0);
    EXPECT_EQ(DesetinneCislo(QStringLiteral("1,2,3")), std::nullopt);
    EXPECT_EQ(DesetinneCislo(QString()), std::nullopt);
}

TEST_F(FrmLumraBasketTest, AnEmptyBasketOffersNothing)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFormLumraBasket okno;
    okno.NaplnSeznam(&Schranka());
    // The two leading spaces belong to the label's text.
    EXPECT_EQ(okno.LblCount()->text(), QStringLiteral("  L-schránka je prázdná!"));
    for (const char* akce : {"ActViewObjct", "ActRemoveObjct", "ActRemoveAll", "ActZauctuj", "ActOdUctuj",
                             "ActDelAll", "ActExport", "ActTiskZakladni"})
        EXPECT_FALSE(okno.Akce(akce)->isEnabled()) << akce;
    // The window is never shown here, so isVisible() would be false whatever the panel's state.
    // isVisibleTo tells whether the panel would appear together with the window.
    EXPECT_FALSE(okno.PnlPropoj()->isVisibleTo(&okno));
}

TEST_F(FrmLumraBasketTest, AMixedBasketIsReducedToTheClassUntilNothingIsLeft)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString faktura = Prvni("OBDODDPR");
    Vloz(faktura);
    Vloz(Prvni("OBSUOS"));
    TFormLumraBasket okno;
    okno.NaplnSeznam(&Schranka());
    EXPECT_EQ(okno.LblCount()->text(), QStringLiteral("  Objektů v L-schránce: 2"));
    // No keeps the basket and the window is not shown.
    dialog->Odpovedi = {mrNo};
    // The return value says whether there is still a reason to show the window: false after No,
    // and false also when the reduction empties the basket.
    EXPECT_FALSE(okno.OmezNaTridu(QStringLiteral("OBDO")));
    EXPECT_EQ(Schranka().Count(), 2);
    dialog->Odpovedi = {mrYes};
    // The class is given in lower case and as a prefix: "obdo" keeps the object of class OBDODDPR
    // and drops the person of class OBSUOS.
    EXPECT_TRUE(okno.OmezNaTridu(QStringLiteral("obdo")));
    EXPECT_EQ(IdVeSchrance(), QStringList{faktura});
    EXPECT_TRUE(okno.Akce("ActZauctuj")->isVisible());
    dialog->Odpovedi = {mrYes};
    // Only the document is left, so reducing to OBSU removes it too. The answer is Yes, yet the
    // result is false, and a message explains why.
    EXPECT_FALSE(okno.OmezNaTridu(QStringLiteral("OBSU")));
    EXPECT_EQ(Schranka().Count(), 0);
    EXPECT_EQ(dialog->Informace(),
              QStringList{QStringLiteral("Po odstranění objektů jiných druhů v L-schránce nic nezbylo")});
}

TEST_F(FrmLumraBasketTest, ALinkRunAsksPerFailureAndRemembersTheAnswer)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // Documents cannot be employees: every link fails on the server.
    for (int i = 0; i < 3; ++i)
        Vloz(Prvni("OBDODDPR", i));
    // Declared before the window, which gets its address, so the master is destroyed after the
    // window.
    TKDatObjekt master;
    ASSERT_TRUE(master.Stabilizuj(Prvni("OBSUOR")));
    TFormLumraBasket okno;
    okno.NaplnSeznam(&Schranka());
    okno.SetMasterObjekt(&master);
    EXPECT_TRUE(okno.LbMaster()->text().startsWith(QStringLiteral("Propojit s")));
    EXPECT_TRUE(okno.LbMaster()->text().endsWith(u'"' + master.Nazev() + u'"'));
    // The button waits for a link type. The class of side A is set first, then the list is filled,
    // and only then can a type be selected in it.
    EXPECT_FALSE(okno.BtnPropojit()->isEnabled());
    okno.ComboTypyVazeb()->SetTridaA(QStringLiteral("OBSUOS"));
    okno.ComboTypyVazeb()->NaplnTypy();
    okno.ComboTypyVazeb()->SetIdTypuVazby(141);
    EXPECT_TRUE(okno.BtnPropojit()->isEnabled());
    // Go on without this link, and do not ask again.
    runner->PridejOdpoved({mrOk, 1, std::nullopt, Qt::Unchecked});
    okno.ActPropojitExecute();
    // Three links fail but only one answer was prepared. The unchecked box carries it over to the
    // second and third failure.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    ASSERT_NE(okno.ChybovyDialog(), nullptr);
    EXPECT_EQ(okno.ChybovyDialog()->Title(), QStringLiteral("Chyba při vytváření propojení"));
    // Going on takes the failed objects out of the basket as well, although no link was made.
    EXPECT_EQ(Schranka().Count(), 0);
    // Interrupting keeps the object that failed and those not yet tried.
    for (int i = 0; i < 3; ++i)
        Vloz(Prvni("OBDODDPR", i));
    okno.NaplnSeznam(&Schranka());
    // Choice 0 interrupts the run at the first object. That one and the two not yet tried stay,
    // which makes three.
    runner->PridejOdpoved({mrOk, 0});
    okno.ActPropojitExecute();
    EXPECT_EQ(Schranka().Count(), 3);
    Schranka().Vymaz();
}

TEST_F(FrmLumraBasketTest, ABulkRunStopsAtTheFirstFailureAndKeepsTheRest)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString doklad1 = Prvni("OBDODDPR", 0);
    const QString osoba = Prvni("OBSUOS");
    // The second document stands behind the person on purpose: it shows that nothing after the
    // failure is touched.
    const QString doklad2 = Prvni("OBDODDPR", 1);
    // The demo has posted them: un-posted as un-posting does.
    Pg(QStringLiteral("SELECT Hlk_Zapis_Zapisy(array_agg(u.ID_UDENI), -1) FROM TUDENI u JOIN TDOKPU p ON "
                      "p.ID_DOKPU = u.ID_DOKPU_UDENI WHERE p.ID_DOKLA_DOKPU IN (%1, %2);"
                      "DELETE FROM TUDENI u USING TDOKPU p WHERE p.ID_DOKPU = u.ID_DOKPU_UDENI AND "
                      "p.ID_DOKLA_DOKPU IN (%1, %2);"
                      "UPDATE TDOKLA SET ZAUCTOVAN_DOKLA = false, DAT_ZAUCT_DOKLA = NULL WHERE ID_DOKLA IN (%1, %2)")
           .arg(doklad1, doklad2));
    for (const QString& id : {doklad1, osoba, doklad2})
        Vloz(id);
    TFormLumraBasket okno;
    okno.NaplnSeznam(&Schranka());
    dialog->Odpovedi = {mrYes};
    okno.Akce("ActZauctuj")->trigger();
    // The first document was posted and left the basket, the person could not be posted and stays,
    // and the last document was not reached.
    EXPECT_EQ(IdVeSchrance(), (QStringList{osoba, doklad2}));
    // Column 3 of the list holds the object's id. The row that stopped the run becomes the current
    // one.
    EXPECT_EQ(okno.ListViewBasket()->currentItem()->text(3), osoba);
    // The stop does not take back what was posted before it.
    EXPECT_EQ(Hodnota("SELECT ZAUCTOVAN_DOKLA FROM TDOKLA WHERE ID_DOKLA = $1", {doklad1.toLongLong()}),
              QStringLiteral("t"));
    // Un-posting asks its own question.
    Schranka().OdeberPodleId(osoba);
    Vloz(doklad1);
    okno.NaplnSeznam(&Schranka());
    // Forgets the posting question, so the list checked below can hold only the question of
    // un-posting.
    VymazZpravy();
    dialog->Odpovedi = {mrYes};
    okno.Akce("ActOdUctuj")->trigger();
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz),
              QStringList{QStringLiteral("Provést hromadné odúčtování všech objektů ve schránce?")});
    EXPECT_EQ(Schranka().Count(), 0);
    EXPECT_EQ(Hodnota("SELECT ZAUCTOVAN_DOKLA FROM TDOKLA WHERE ID_DOKLA = $1", {doklad1.toLongLong()}),
              QStringLiteral("f"));
}

TEST_F(FrmLumraBasketTest, TheExportDropsItsTemporaryTableAfterAFailure)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    Vloz(Prvni("OBDODDPR"));
    TFormLumraBasket okno;
    okno.NaplnSeznam(&Schranka());
    // No scripted answer: the export dialog fails.
    okno.Akce("ActExport")->trigger();
    // The window still knows the table's name after the failure, and a name that is not empty
    // shows that the export got as far as choosing one.
    ASSERT_FALSE(okno.TmpTabulka().isEmpty());
    EXPECT_FALSE(Session().DejSQLBool(QStringLiteral("SET :RESULT = to_regclass(:<Tabulka) IS NOT NULL"), true,
                                      {SQLArgText(QStringLiteral("Tabulka"), okno.TmpTabulka().toLower())}));
    // Empties the shared basket, as the failed export leaves the object in it.
    Schranka().Vymaz();
}

TEST_F(FrmLumraBasketTest, TheServerRefusesDeletingAndTheDeveloperProcedureToAPlainUser)
{
    // The object is made and its rights are cut down before the plain user logs in.
    const QString cizi = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Cizí organizace"));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R', PRAVA_GRP_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(cizi));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    // The procedures are called directly, past the window and its hidden actions, so the refusal
    // has to come from the server.
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("CALL Delete_Objct(:<Id)"),
                                         {SQLArgId(QStringLiteral("Id"), cizi)}));
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("CALL U_Temp_Proc_Develop(:<Id)"),
                                         {SQLArgId(QStringLiteral("Id"), cizi)}));
    // An exception alone would not prove that the object survived, so the row is counted too.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1", {cizi.toLongLong()}), QStringLiteral("1"));
    TFormLumraBasket okno;
    EXPECT_FALSE(okno.Akce("ActDelAll")->isVisible());
    EXPECT_FALSE(okno.Akce("ActVyvojar")->isVisible());
}

} // namespace
