// The linked-object list over the demonstration branch: the master and the
// grey empty list, the link type fixed or changeable, the urgency from the
// settings, the sides of a new link, links made by the finder, ended from
// the list and by another session, and rows moved in a folder with the
// user's own order; the XML preview beside the list.
#include "app/viewers/generic/FmeViewObjct.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "app/viewers/support/RamceVazebTest.h"
#include "app/viewers/support/TypyVazeb.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "nonvisual/queries/KPoradiVazeb.h"
#include "platform/data/TField.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/controls/FramQuickViewXML.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/grid/TKDBGrid.h"

#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKSubMnCinnosti.h"

#include <QAction>
#include <QTabWidget>
#include <QTimer>

namespace {

// The numbers are values of ID_ROLES_VAZBY. The frame takes them through SetTypVazby, and the side
// query further down filters by the same column.
constexpr int TypKontaktniOsoba = 213; // person - organisation, a system link
constexpr int TypClenRodiny = 216;     // person - person
constexpr int TypDokumentVeSlozce = 101; // any object - document folder

// Gives each test a logged-in user and a fresh list frame. A test makes objects and links in the
// database, hands the frame a master through UkazMastera, drives its actions and then compares
// three things: the listed names, the messages collected in Zpravy and the rows in TVAZBY. Where
// an action runs a window, the answer is queued in runner beforehand, because the window runs
// inside the call being tested.
class FmeManyViewTest : public ProhlizeceTest {
protected:
    // The order matters: the base fixture comes first, then the login, and the frame last, so that
    // it is constructed with a user already logged in.
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(Login());
        frame = std::make_unique<TFmManyViewObjct>(nullptr);
    }
    // One login a test: a second start in the same test is not what these
    // tests are about.
    virtual QString Login() const { return QStringLiteral("DEMOSPRAVCE"); }
    // The frame goes before the base fixture is torn down. Left to the unique_ptr, it would be
    // destroyed only with the test object, after the base TearDown had already run.
    void TearDown() override
    {
        frame.reset();
        ProhlizeceTest::TearDown();
    }

    // Counts the links between two objects whichever of them is side A, so a caller need not know
    // how the sides were assigned. Links of different types are counted together.
    static int PocetVazeb(const QString& a, const QString& b)
    {
        return Hodnota("SELECT count(*) FROM TVAZBY WHERE (ID_A_VAZBY = $1 AND ID_B_VAZBY = $2) OR "
                       "(ID_A_VAZBY = $2 AND ID_B_VAZBY = $1)",
                       {a.toLongLong(), b.toLongLong()})
            .toInt();
    }

    // Loads the object by its id and makes it the master. The object is local, so the pointer is
    // good only while SetMasterObjekt runs and the frame must keep what it needs from it. The
    // ASSERT leaves only this helper: the calling test goes on, with the previous master still
    // shown.
    void UkazMastera(const QString& id)
    {
        TKDatObjekt master;
        ASSERT_TRUE(master.Stabilizuj(id)) << Zpravy().join(u'\n').toStdString();
        frame->SetMasterObjekt(&master);
    }
    // The names the list shows, in its order; the list stays on its first row.
    QStringList Nazvy() const
    {
        QStringList nazvy;
        TKWQuerySezDO* seznam = frame->GetQueSeznamDO();
        // A closed list gives the same empty result as an open one without rows. A test that cares
        // about the difference must ask Active() itself.
        if (!seznam->Active())
            return nazvy;
        // By record numbers: stepping past the end would leave the list there.
        for (int radek = 1; radek <= seznam->RecordCount(); ++radek) {
            seznam->SetRecNo(radek);
            nazvy << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        }
        // Record numbers start at 1, so an empty list has no row to return to. The return also
        // means that a test interested in the current row has to read it before calling Nazvy.
        if (!nazvy.isEmpty())
            seznam->SetRecNo(1);
        return nazvy;
    }
    // Makes the first row of that name current, so the names within one test should differ.
    // Without a match the list is left on its last row, and the failure ends this helper but not
    // the test that called it.
    void NaRadek(const QString& nazev)
    {
        TKWQuerySezDO* seznam = frame->GetQueSeznamDO();
        for (int radek = 1; radek <= seznam->RecordCount(); ++radek) {
            seznam->SetRecNo(radek);
            if (seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString() == nazev)
                return;
        }
        FAIL() << "not listed: " << nazev.toStdString();
    }

    std::unique_ptr<TFmManyViewObjct> frame;
};

TEST_F(FmeManyViewTest, TheSameMasterTwiceReadsTheListOnce)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Mnohost s.r.o."));
    Vazba(TypZamestnanec, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Pavel Mnohý")), firma);
    int otevreni = 0;
    // The counter is hooked in before the first master, so the expected 1 is the opening made by
    // the first call. The second call brings a new TKDatObjekt with the same id and must add
    // nothing.
    frame->GetQueSeznamDO()->BeforeOpen = [&otevreni](TDataSet*) { ++otevreni; };
    UkazMastera(firma);
    UkazMastera(firma);
    EXPECT_EQ(otevreni, 1);
    EXPECT_EQ(Nazvy(), QStringList{QStringLiteral("Pavel Mnohý")}) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(frame->KActQueView()->isEnabled());
    EXPECT_TRUE(frame->KActQueInsSouvisi()->isEnabled());
}

// The XML preview is the quick view beside the list, following its rows,
// and goes with another preview.
TEST_F(FmeManyViewTest, TheXmlPreviewIsTheQuickViewBesideTheListFollowingItsRows)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Náhledová s.r.o."));
    const QString prvni = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Alena Náhledová"));
    const QString druha = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Bohumil Náhledový"));
    Vazba(TypZamestnanec, prvni, firma);
    Vazba(TypZamestnanec, druha, firma);
    UkazMastera(firma);
    frame->SetRezimNahledu(krnvXML);
    // Searching under PanelPlocha checks the place as well as the existence: a preview created
    // elsewhere in the frame would not be found.
    auto* nahled = frame->PanelPlocha()->findChild<TFrameQuickViewXML*>();
    ASSERT_TRUE(nahled) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(nahled->Vertical());
    EXPECT_EQ(nahled->Objekt(), prvni);
    // Only the current record changes here; the preview is not told anything directly. It must
    // pick up the new object from the list's own movement.
    NaRadek(QStringLiteral("Bohumil Náhledový"));
    EXPECT_EQ(nahled->Objekt(), druha);
    // The object changes at once, while the content is left to a timer. The running timer shows
    // that generating was scheduled for the new row; the generated preview itself is not waited
    // for.
    EXPECT_TRUE(nahled->TimerGenerujQV()->isActive());

    frame->SetRezimNahledu(krnvNic);
    // The preview has to be out of the panel when SetRezimNahledu returns. One left in place and
    // merely scheduled for deletion would still be found, as the event loop has not run in
    // between.
    EXPECT_FALSE(frame->PanelPlocha()->findChild<TFrameQuickViewXML*>());
}

TEST_F(FmeManyViewTest, AMasterWithoutAnIdEmptiesAndGreysTheList)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Šedivá s.r.o."));
    Vazba(TypZamestnanec, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Petr Šedý")), firma);
    UkazMastera(firma);
    // Proves the list was open beforehand, so that the closed state checked below is the work of
    // the master without an id.
    ASSERT_TRUE(frame->GetQueSeznamDO()->Active());
    // A default-constructed object has no id. It is a different case from a null pointer, which
    // this test does not pass.
    const TKDatObjekt bezId;
    frame->SetMasterObjekt(&bezId);
    // The list is closed, not just filtered down to no rows, and its master id is cleared with it,
    // so no id of the previous master stays behind.
    EXPECT_FALSE(frame->GetQueSeznamDO()->Active());
    EXPECT_TRUE(frame->GetQueSeznamDO()->MasterIdObjct().isEmpty());
    EXPECT_EQ(frame->DBGrid()->palette().color(QPalette::Base), QColor(0xDF, 0xDF, 0xDF));
    for (QAction* akce : {frame->KActQueView(), frame->KActQueInsSouvisi(), frame->KActQueDelSouvisi()})
        EXPECT_FALSE(akce->isEnabled()) << akce->objectName().toStdString();
    // A master again takes the grey away.
    UkazMastera(firma);
    // The master is the same firm as before the grey state. The shortcut that skips a repeated
    // master must therefore not compare with the last real one, or the list would stay grey and
    // closed.
    EXPECT_NE(frame->DBGrid()->palette().color(QPalette::Base), QColor(0xDF, 0xDF, 0xDF));
}

// Ending is refused for just one combination, a system link in a list whose type the user can
// change. TypZamestnanec stands for the user's links and TypKontaktniOsoba for the system ones;
// the same system type is used twice, so only the Menitelny flag makes the difference between the
// last two cases.
TEST_F(FmeManyViewTest, AFixedLinkTypeEndsEvenSystemLinksAChangeableOneOnlyUsersLinks)
{
    struct TPripad {
        const char* Nazev;
        int Typ;
        bool Menitelny;
        bool Ukoncit;
    };
    const TPripad pripady[] = {
        {"a user's link, changeable type", TypZamestnanec, true, true},
        {"a system link, changeable type", TypKontaktniOsoba, true, false},
        {"a system link, fixed type", TypKontaktniOsoba, false, true},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // A new frame for each case, so that neither the link type nor the flag nor the master of
        // the previous case carries over.
        frame = std::make_unique<TFmManyViewObjct>(nullptr);
        const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QString::fromUtf8(p.Nazev));
        const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Osoba ") + QString::fromUtf8(p.Nazev));
        Vazba(p.Typ, osoba, firma);
        frame->SetTypVazbyMenitelny(p.Menitelny);
        frame->SetTypVazby(p.Typ);
        UkazMastera(firma);
        ASSERT_EQ(Nazvy().size(), 1) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(frame->KActQueDelSouvisi()->isEnabled(), p.Ukoncit);
        // With the action disabled there is nothing to trigger. Going on would also queue an
        // answer that no window takes, and it would be left for the next case.
        if (!p.Ukoncit)
            continue;
        // The answer has to be queued before the trigger, since the confirmation is asked for and
        // answered inside it.
        runner->Odpovez(mrOk);
        frame->KActQueDelSouvisi()->trigger();
        // Both ends are checked: the link is gone from the table, and the list has dropped the row
        // without being given its master again.
        EXPECT_EQ(PocetVazeb(osoba, firma), 0) << Zpravy().join(u'\n').toStdString();
        EXPECT_TRUE(Nazvy().isEmpty());
    }
}

TEST_F(FmeManyViewTest, EndingALinkThatIsGoneIsTold)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Zmizelá s.r.o."));
    const QString idVazby = Vazba(TypZamestnanec, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Eva Zmizelá")), firma);
    UkazMastera(firma);
    ASSERT_TRUE(frame->KActQueDelSouvisi()->isEnabled());
    // The delete below would otherwise reach the list as a change event. Answering false is there
    // to keep the row of the vanished link, so that the action still has something to end.
    frame->GetQueSeznamDO()->OnRefrOnEvent = [](TKWQuerySezDO*, const QString&, const QString&) { return false; };
    Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY = %1").arg(idVazby));
    // Messages from the preparation are dropped, so whatever is found at the end was said by the
    // action. Only the presence of a message is checked, not its wording.
    VymazZpravy();
    runner->Odpovez(mrOk);
    frame->KActQueDelSouvisi()->trigger();
    EXPECT_FALSE(Zpravy().isEmpty());
}

TEST_F(FmeManyViewTest, AnUrgencyMissingFromTheSettingsIsTwo)
{
    struct TPripad {
        const char* Ulozena;
        QChar Nalehavost;
    };
    // A null Ulozena writes no value at all, which is how the default of 2 is reached. The frame
    // is shared by both cases, so the second one also shows that a loaded 3 replaces the 2 set
    // before it.
    const TPripad pripady[] = {{nullptr, u'2'}, {"3", u'3'}};
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Ulozena ? p.Ulozena : "none");
        TKIniFile ini;
        // The section name is asked from the frame, so the value is written just where NactiIni
        // will look for it.
        if (p.Ulozena)
            ini.WriteString(frame->DejJmenoSekce(), QStringLiteral("NALEHAVOST"), QLatin1String(p.Ulozena));
        frame->NactiIni(&ini);
        // The urgency lives in two places, the list's parameter and the combo the user sees.
        // Loading has to set both, or the list would be narrowed by a value other than the one
        // displayed.
        EXPECT_EQ(frame->GetQueSeznamDO()->MasterNalehavost(), p.Nalehavost);
        EXPECT_EQ(frame->CoCisNalehavost()->Hodnota(), QString(p.Nalehavost));
    }
}

TEST_F(FmeManyViewTest, TheMastersSideOfANewLinkFollowsTheClassesOfTheLinkType)
{
    struct TPripad {
        const char* A;
        const char* B;
        const char* Master;
        const char* Objekt;
        bool MasterNaA;
    };
    const TPripad pripady[] = {
        // Side A longer: the master takes A unless the chosen object fits A.
        {"OBSUOS", "OBSU", "OBSUOR", "OBSUOS", false},
        {"OBSUOS", "OBSU", "OBSUOS", "OBSUOR", true},
        // Otherwise: the master takes A unless the master fits B.
        {"OBSUOS", "OBSUOR", "OBSUOR", "OBSUOS", false},
        {"OB", "OBSLDS", "OBSUOR", "OBSLDS", true},
        {"OB", "OBSLDS", "OBSLDS", "OBSUOR", false},
    };
    // Two rows traced: for OBSUOS/OBSU side A has the longer code, 6 characters against 4, and the
    // chosen OBSUOS fits it, so the master goes to B. For OB/OBSLDS side A is shorter, so the
    // master is tested against B instead: OBSUOR does not fit and takes A, OBSLDS fits and takes
    // B. Equal lengths, as in OBSUOS/OBSUOR, follow the second rule.
    for (const TPripad& p : pripady)
        EXPECT_EQ(TFmManyView::MasterNaStraneA(QLatin1String(p.A), QLatin1String(p.B), QLatin1String(p.Master),
                                               QLatin1String(p.Objekt)),
                  p.MasterNaA)
            << p.A << ' ' << p.B << ' ' << p.Master << ' ' << p.Objekt;
}

TEST_F(FmeManyViewTest, LinkingWithAnObjectAsksForTheSidesOnlyForOneClassOnBoth)
{
    struct TPripad {
        const char* Nazev;
        const char* TridaMastera;
        int Typ;
        bool Dialog;
    };
    const TPripad pripady[] = {
        {"an employee: the classes decide", "OBSUOR", TypZamestnanec, false},
        {"a family member: the user decides", "OBSUOS", TypClenRodiny, true},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        frame = std::make_unique<TFmManyViewObjct>(nullptr);
        const QString master = NovyObjekt(QLatin1String(p.TridaMastera), QString::fromUtf8(p.Nazev));
        const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Spojená ") + QString::fromUtf8(p.Nazev));
        // A fixed type lets the system type of the family be linked here.
        frame->SetTypVazbyMenitelny(false);
        frame->SetTypVazby(p.Typ);
        UkazMastera(master);
        // The runner counts the windows over the whole test, so each case compares with the count
        // at its own start.
        const int spustena = runner->Spustena().size();
        // The answer is queued only where a window is expected. The 1 is a zero-based index, that
        // is, the second variant offered.
        if (p.Dialog)
            runner->PridejOdpoved({mrOk, 1});
        frame->PropojSObjektem(osoba);
        EXPECT_EQ(runner->Spustena().size() - spustena, p.Dialog ? 1 : 0);
        // The employee is side A; the family member chosen as variant 2
        // leaves the master on side A.
        const QString strana = Hodnota("SELECT CASE WHEN ID_A_VAZBY = $1 THEN 'A' ELSE 'B' END FROM TVAZBY WHERE "
                                       "ID_ROLES_VAZBY = $2 AND $1 IN (ID_A_VAZBY, ID_B_VAZBY)",
                                       {osoba.toLongLong(), p.Typ});
        EXPECT_EQ(strana, p.Dialog ? QStringLiteral("B") : QStringLiteral("A")) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(Nazvy(), QStringList{QStringLiteral("Spojená ") + QString::fromUtf8(p.Nazev)});
    }
}

// Walks through three refusals in turn: no type chosen, a system type in a list with a changeable
// type, and new links switched off altogether. SetTypVazbyMenitelny is not called, so the second
// refusal relies on a new frame having a changeable type.
TEST_F(FmeManyViewTest, ANewLinkNeedsAChosenTypeAndAChangeableTypeRefusesSystemOnes)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Odmítavá s.r.o."));
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Ota Odmítnutý"));
    UkazMastera(firma);
    VymazZpravy();
    frame->PropojSObjektem(osoba);
    frame->SetTypVazby(TypKontaktniOsoba);
    frame->PropojSObjektem(osoba);
    // Comparing the whole list of messages proves that each of the two attempts gave one message,
    // in this order, and that the first refusal did not go on to a second check.
    EXPECT_EQ(Zpravy(), (QStringList{QStringLiteral("Není zvolen druh propojení"),
                                     QStringLiteral("Typ propojení \"Kontaktní osoba\" je systémový, nelze takto "
                                                    "propojovat")}));
    EXPECT_EQ(PocetVazeb(osoba, firma), 0);
    frame->SetPovolitNovePropojeni(false);
    VymazZpravy();
    // The method is called directly because QAction::trigger does nothing on a disabled action.
    // This way the method's own check is tested, whatever state the action is in.
    frame->KActQueInsObjektExecute();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není povoleno vytvářet zde nové propojení")});
}

// A finder that links the object the test names with the request's counter
// object, as the system's finder does in its linking mode.
struct TVyhledavacPropojeni {
    QString IdObjektu;
    // The link type the finder writes is given by the test, separately from the type in the
    // request. That keeps the recorded TypZadosti an independent check of what the list asked for.
    int Typ = 0;
    // What the request asked for.
    int Rezim = -1;
    int TypZadosti = 0;
    int PevnyTyp = 0;

    // The factory captures this, so the object must stay alive and in place for as long as the
    // registered finder can be called. The test keeps it as a local variable and reads the
    // recorded values from it afterwards.
    TKTridaVyhledavace Trida()
    {
        return {QStringLiteral("TEST"), [](const TKZadostOVyhledavac&) { return true; },
                [this](QWidget* owner, TKZadostOVyhledavac& z) {
                    // The request belongs to the caller, so its values are copied out here while
                    // it is certainly valid.
                    Rezim = z.Rezim();
                    TypZadosti = z.DejIdTypuVazby();
                    PevnyTyp = z.PevnyTypVazby();
                    // The link is the request's own and is filled in place, so the caller can read
                    // it from there once the finder has ended. The connection, the type and both
                    // sides must be set before Vytvorit writes it.
                    TKVazba* vazba = z.DejVazbu();
                    vazba->SetSpojeni(&TDbZakl::Current().WDbLumravia());
                    vazba->SetIdTypu(Typ);
                    vazba->SetIdA(IdObjektu);
                    vazba->SetIdB(z.DejObjekt()->Id());
                    vazba->Vytvorit();
                    // The link already exists by the time the form is made. The form is returned
                    // only because the factory has to supply a window, which the queued mrOk then
                    // closes.
                    z.SetVysledek(1);
                    return new TKFormBaseSearch(owner, &z);
                }};
    }
};

TEST_F(FmeManyViewTest, TheFinderLinksInTheListsTypeAndTheListShowsTheNewLink)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Hledaná s.r.o."));
    Vazba(TypZamestnanec, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Adam První")), firma);
    TVyhledavacPropojeni vyhledavac{NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Zdeněk Nalezený")),
                                    TypZamestnanec};
    RegistrujVyhledavac(vyhledavac.Trida(), true);
    frame->SetTypVazbyMenitelny(false);
    frame->SetTypVazby(TypZamestnanec);
    UkazMastera(firma);
    runner->Odpovez(mrOk);
    frame->KActQueInsSouvisiExecute();
    EXPECT_EQ(vyhledavac.Rezim, kzv_VyberProVazbu);
    EXPECT_EQ(vyhledavac.TypZadosti, TypZamestnanec);
    // The value 1 follows from SetTypVazbyMenitelny(false) above: a list with a fixed type must
    // not let the finder offer another one.
    EXPECT_EQ(vyhledavac.PevnyTyp, 1);
    EXPECT_EQ(Nazvy(), (QStringList{QStringLiteral("Adam První"), QStringLiteral("Zdeněk Nalezený")}));
    // The list stands on the new link.
    frame->GetQueSeznamDO()->Locate(QStringLiteral("NAZEV_OBJCT"), QStringLiteral("Zdeněk Nalezený"), {});
    // Exactly one link: the finder has already written it, so the list must only show it and not
    // create its own on top.
    EXPECT_EQ(PocetVazeb(vyhledavac.IdObjektu, firma), 1);
}

TEST_F(FmeManyViewTest, TheLinkDetailsOpenTheLinkWindowAndStepThroughTheList)
{
    test::TRamceVazebTest ramce;
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Detailní s.r.o."));
    const QString prvni = Vazba(TypZamestnanec, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Alena Detailní")), firma);
    const QString druha = Vazba(TypZamestnanec, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Bohdan Detailní")), firma);
    UkazMastera(firma);
    // Runs while the link window is open and stands for a user stepping through the rows from
    // there. With two rows the first step reaches the second link and the next one has nowhere to
    // go, so two links are shown in all and not three.
    runner->OnZobrazeno = [this](QDialog&) {
        frame->GoNextRec();
        frame->GoNextRec();
    };
    runner->Odpovez(mrOk);
    frame->KActQueEdtSouvisiExecute();
    ASSERT_NE(ramce.Vazba, nullptr);
    // At the last row the next link is not asked for any more.
    EXPECT_EQ(ramce.VolaniVazby.filter(QStringLiteral("ZobrazVazbu")),
              (QStringList{QStringLiteral("ZobrazVazbu ") + prvni, QStringLiteral("ZobrazVazbu ") + druha}));
}

TEST_F(FmeManyViewTest, AnotherSessionsLinksReachTheOpenViewersTab)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Sledovaná s.r.o."));
    Vazba(TypZamestnanec, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Cyril Stálý")), firma);
    GlobAkce().OtevriProhlizecId(firma, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewObjct*>(Prohlizec(firma));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    // The viewer finishes its initialization only after the opening call has returned, so the tab
    // must not be touched before that.
    ASSERT_TRUE(test::WaitUntil([&] { return prohlizec->Inicializovan(); }));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShPropojene());
    TFmManyViewObjct* tab = prohlizec->FmManyView();
    // The fixture's Nazvy reads the fixture's own frame, so the viewer's tab needs a reader of its
    // own. It is polled while the viewer is live, and therefore puts the current record back after
    // each pass.
    auto nazvy = [tab] {
        QStringList vysledek;
        TKWQuerySezDO* seznam = tab->GetQueSeznamDO();
        if (!seznam->Active())
            return vysledek;
        const int radek = seznam->RecNo();
        for (seznam->First(); !seznam->Eof(); seznam->Next())
            vysledek << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        seznam->SetRecNo(radek);
        return vysledek;
    };
    ASSERT_EQ(nazvy(), QStringList{QStringLiteral("Cyril Stálý")});
    const QString novy = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Dana Nová"));
    const QString idVazby = Vazba(TypZamestnanec, novy, firma);
    // The new link was written outside the viewer, which learns of it only by a notification from
    // the server. The result is therefore waited for and not checked at once; the same holds for
    // the delete below.
    EXPECT_TRUE(test::WaitUntil([&] { return nazvy().size() == 2; })) << nazvy().join(u',').toStdString();
    Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY = %1").arg(idVazby));
    EXPECT_TRUE(test::WaitUntil([&] { return nazvy() == QStringList{QStringLiteral("Cyril Stálý")}; }))
        << nazvy().join(u',').toStdString();
    prohlizec->close();
}

TEST_F(FmeManyViewTest, ThePopupsActivitiesTakeTheRowsObjectTheMasterAndTheLink)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Činorodá s.r.o."));
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Jan Činorodý"));
    const QString vazba = Vazba(TypZamestnanec, osoba, firma);
    UkazMastera(firma);
    // The activities get their objects when the menu is about to open. Emitting the signal does
    // that part without showing a menu, which would wait for the user.
    Q_EMIT frame->KXPopMnSeznam()->aboutToShow();
    ASSERT_EQ(frame->CinnostiPopupu().size(), 4u);
    // AktObjekt is the object of the current row, AktProtiObj the master and AktVazba the link
    // between them. Mixing up the first two would run an activity on the wrong end of the link, so
    // each activity is checked separately and named by its dynamic type on failure.
    for (TKActCinnost* cinnost : frame->CinnostiPopupu()) {
        EXPECT_EQ(cinnost->AktObjekt()->Id(), osoba) << typeid(*cinnost).name();
        EXPECT_EQ(cinnost->AktProtiObj()->Id(), firma);
        EXPECT_EQ(cinnost->AktVazba()->Id(), vazba);
    }
    EXPECT_EQ(frame->SubMnCinnosti()->AktObjekt()->Id(), osoba);
    EXPECT_EQ(frame->SubMnCinnosti()->AktProtiObj()->Id(), firma);
}

TEST_F(FmeManyViewTest, TheOrderingStatementsBindTheirValues)
{
    struct TPripad {
        TKDotazSlozek Dotaz;
        const char* Sql;
        std::vector<QVariant> Hodnoty;
    };
    // The statement texts hold placeholders only, and the values travel beside them. The value
    // with a quote and a comment mark must come out unchanged in Args and leave no trace in Sql;
    // an empty QVariant must stay a null and not turn into an empty text.
    const TPripad pripady[] = {
        {DotazUzivatelskeTrideni(QStringLiteral("12")),
         "SET :Result = (SELECT ORD_TYP_CONT_SLOZK = 'U' FROM TSLOZK WHERE ID_SLOZK = :<IdSlozky)", {qint64(12)}},
        {DotazOdezvyVazby(QStringLiteral("7"), QStringLiteral("3'; --")),
         "UPDATE TVAZBY SET ODEZVA_VAZBY = :<Odezva WHERE ID_VAZBY = :<IdVazby", {QStringLiteral("3'; --"), qint64(7)}},
        {DotazOdezvyVazby(QStringLiteral("7"), QVariant()),
         "UPDATE TVAZBY SET ODEZVA_VAZBY = :<Odezva WHERE ID_VAZBY = :<IdVazby", {QVariant(), qint64(7)}},
        {DotazIntrastatSlozky(QStringLiteral("9")),
         "SET :Result = (SELECT IST_SLDOK FROM TSLDOK WHERE ID_SLDOK = :<IdSlozky)", {qint64(9)}},
    };
    for (const TPripad& p : pripady) {
        EXPECT_EQ(p.Dotaz.Sql, QLatin1String(p.Sql));
        // Stops the test when the counts differ, since the loop below indexes both vectors by the
        // same number.
        ASSERT_EQ(p.Dotaz.Args.size(), p.Hodnoty.size()) << p.Sql;
        for (std::size_t i = 0; i < p.Hodnoty.size(); ++i) {
            // Nullness is compared on its own because toString gives an empty text for a null,
            // which would then equal a real empty value. The comparison by text below checks the
            // value, not its type.
            EXPECT_EQ(p.Dotaz.Args[i].Value.isNull(), p.Hodnoty[i].isNull()) << p.Sql;
            if (!p.Hodnoty[i].isNull()) {
                EXPECT_EQ(p.Dotaz.Args[i].Value.toString(), p.Hodnoty[i].toString()) << p.Sql;
            }
        }
    }
    // On the server: the folder's order and the swap, a quote kept as text.
    const QString slozka = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Seřazená složka"));
    EXPECT_FALSE(MaUzivatelskeTrideni(Session(), slozka));
    Pg(QStringLiteral("UPDATE TSLOZK SET ORD_TYP_CONT_SLOZK = 'U' WHERE ID_SLOZK = %1").arg(slozka));
    EXPECT_TRUE(MaUzivatelskeTrideni(Session(), slozka));
    const QString prvni = Vazba(TypDokumentVeSlozce, NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("R1")), slozka, "1");
    const QString druha = Vazba(TypDokumentVeSlozce, NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("R2")), slozka);
    // The caller passes the current value of each link, and each link receives the other's. Here
    // the first goes from 1 to null and the second from null to 1.
    ProhodOdezvyVazeb(Session(), prvni, QStringLiteral("1"), druha, QVariant());
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', coalesce(ODEZVA_VAZBY, 'null')) FROM TVAZBY WHERE ID_VAZBY = $1",
                      {prvni.toLongLong()}),
              QStringLiteral("null"));
    EXPECT_EQ(Hodnota("SELECT ODEZVA_VAZBY FROM TVAZBY WHERE ID_VAZBY = $1", {druha.toLongLong()}), QStringLiteral("1"));
    EXPECT_FALSE(JeIntrastatSlozka(Session(), slozka));
}

TEST_F(FmeManyViewTest, CtrlUpAndDownMoveARowInAFolderWithTheUsersOrder)
{
    const QString slozka = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Posouvaná složka"));
    QStringList vazby;
    // The order value is computed before the new id is appended, so the three links get 1, 2 and
    // 3.
    for (const char* nazev : {"Posun A", "Posun B", "Posun C"})
        vazby << Vazba(TypDokumentVeSlozce, NovyObjekt(QStringLiteral("OBSUOR"), QLatin1String(nazev)), slozka,
                       QString::number(vazby.size() + 1));
    frame->SetTypVazbyMenitelny(false);
    frame->SetTypVazby(TypDokumentVeSlozce);
    UkazMastera(slozka);
    // Without the user's order the user is told how to set it.
    NaRadek(QStringLiteral("Posun A"));
    VymazZpravy();
    frame->PosunRadek(1);
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy().first().startsWith(QStringLiteral("Tato složka nemá nastaveno uživatelské třídění obsahu")));

    // The setting changes after the frame has already refused one move. The moves below succeed
    // only if it is looked up again and not remembered from that attempt.
    Pg(QStringLiteral("UPDATE TSLOZK SET ORD_TYP_CONT_SLOZK = 'U' WHERE ID_SLOZK = %1").arg(slozka));
    // A move swaps the ODEZVA_VAZBY values of two neighbouring links. The list has to be sorted by
    // that column for the swap to show as a moved row.
    frame->GetQueSeznamDO()->SetOrder(QStringLiteral("ODEZVA_VAZBY, NAZEV_OBJCT"));
    struct TPripad {
        const char* Radek;
        int Smer;
        const char* Poradi;
    };
    // The cases build on one another. After the third one A holds 2 and B holds 1; in the fourth
    // C, holding 3, changes places with A, which gives B, C, A.
    const TPripad pripady[] = {
        {"Posun A", -1, "Posun A,Posun B,Posun C"}, // the first row goes no higher
        {"Posun C", 1, "Posun A,Posun B,Posun C"},  // nor the last lower
        {"Posun A", 1, "Posun B,Posun A,Posun C"},
        {"Posun C", -1, "Posun B,Posun C,Posun A"},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(std::string(p.Radek) + (p.Smer < 0 ? " up" : " down"));
        NaRadek(QLatin1String(p.Radek));
        VymazZpravy();
        frame->PosunRadek(p.Smer);
        EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
        // The moved row must remain current, so that repeated key presses carry the same object
        // further. This is read before Nazvy, which returns the list to its first row.
        EXPECT_EQ(frame->GetQueSeznamDO()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), QLatin1String(p.Radek));
        EXPECT_EQ(Nazvy().join(u','), QLatin1String(p.Poradi));
    }
    // Sorted by link id the values belong to A, B and C. They started as 1,2,3; the first swap
    // made them 2,1,3 and the second 3,1,2.
    EXPECT_EQ(Hodnota("SELECT string_agg(ODEZVA_VAZBY, ',' ORDER BY ID_VAZBY) FROM TVAZBY WHERE ID_B_VAZBY = $1",
                      {slozka.toLongLong()}),
              QStringLiteral("3,1,2"));
}

// A plain user, who may read the folder but not write it.
class FmeManyViewObchodnikTest : public FmeManyViewTest {
protected:
    // The base SetUp asks for the login through this virtual method, so the override alone is
    // enough to run the same preparation as another user.
    QString Login() const override { return QStringLiteral("DEMOOBCHODNIK"); }
};

TEST_F(FmeManyViewObchodnikTest, ARowDoesNotMoveInAFolderTheUserMayNotWrite)
{
    const QString slozka = NovyObjekt(QStringLiteral("OBSLDS"), QStringLiteral("Cizí posouvaná složka"));
    Vazba(TypDokumentVeSlozce, NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Cizí A")), slozka, QStringLiteral("1"));
    Vazba(TypDokumentVeSlozce, NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Cizí B")), slozka, QStringLiteral("2"));
    // The user's order is switched on so that the refusal can come only from the missing right,
    // not from the check for the order.
    Pg(QStringLiteral("UPDATE TSLOZK SET ORD_TYP_CONT_SLOZK = 'U' WHERE ID_SLOZK = %1").arg(slozka));
    // Both the group and the others are left with reading only. The folder therefore still opens
    // as a master and lists its rows, while a move needs the right to edit it.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R', PRAVA_GRP_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(slozka));
    frame->SetTypVazbyMenitelny(false);
    frame->SetTypVazby(TypDokumentVeSlozce);
    UkazMastera(slozka);
    frame->GetQueSeznamDO()->SetOrder(QStringLiteral("ODEZVA_VAZBY, NAZEV_OBJCT"));
    NaRadek(QStringLiteral("Cizí A"));
    VymazZpravy();
    frame->PosunRadek(1);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Objekt nelze posunout, nemáte právo editovat složku.")});
    EXPECT_EQ(Nazvy().join(u','), QStringLiteral("Cizí A,Cizí B"));
    EXPECT_EQ(Hodnota("SELECT string_agg(ODEZVA_VAZBY, ',' ORDER BY ODEZVA_VAZBY) FROM TVAZBY WHERE ID_B_VAZBY = $1",
                      {slozka.toLongLong()}),
              QStringLiteral("1,2"));
}

} // namespace
