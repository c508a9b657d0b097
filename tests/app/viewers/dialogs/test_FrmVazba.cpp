// The link windows over the demonstration branch: the link window around
// its frame, the task-link window's commands, navigation and close test,
// and the link detail frame's row of TVAZBY.
#include "app/shell/errors/KHakyChybovychOken.h"
#include "app/viewers/dialogs/FrmVazba.h"
#include "app/viewers/dialogs/FrmVazbaUkol.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "app/viewers/links/FramVazbaDetail.h"
#include "app/viewers/links/FrmSouvisi.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "app/viewers/support/RamceVazebTest.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/data/TField.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QDialog>
#include <QTest>
#include <QToolButton>

namespace {

// Exercises the windows for links between objects, mostly with test frames in place of the real
// ones. The windows get their frames from factories in the shared TKRamceVazeb registry, so a
// factory has to be in place before a window is constructed. The test frames log the calls they
// receive, and the tests compare these logs to see what a window passes on and in which order. The
// detail frame is the exception: it reads a real TVAZBY row. Every test starts logged in as
// DEMOSPRAVCE.
class FrmVazbaTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
};

TEST_F(FrmVazbaTest, ALinkWindowNeedsItsFrame)
{
    // With no factory in the registry the constructor must throw, so a window without a frame
    // never comes into being.
    TKRamceVazeb::Current().FrameVazba = nullptr;
    EXPECT_THROW(TFormVazba(nullptr), ExceptLumravia);
    EXPECT_THROW(TFormVazbaUkol(nullptr), ExceptLumravia);
}

TEST_F(FrmVazbaTest, TheLinkWindowShowsItsFrameAndClosesOnlyWhenTheFrameAgrees)
{
    // Constructed before the form, because the form's constructor needs a frame. It is therefore
    // also destroyed after the form.
    test::TRamceVazebTest ramce;
    ramce.Zavrit = false;
    TFormVazba form(nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Informace o propojení"));
    // Pointers are compared, so the child the form holds under this name must be the very frame
    // the test supplied, not a copy or a wrapper.
    EXPECT_EQ(form.findChild<QFrame*>(QStringLiteral("FrameVazba")), &ramce.Vazba->Frame);
    EXPECT_GE(ramce.Vazba->Frame.minimumWidth(), 480);
    // The link is handed over before the window is shown, which is why ZobrazVazbu comes before
    // PriZobrazeni in the log checked at the end.
    form.FrameVazba()->ZobrazVazbu(QStringLiteral("42"));
    ZobrazFormular(&form, false);
    ASSERT_NE(form.ItemDataDetailne(), nullptr);
    EXPECT_EQ(form.ItemDataDetailne()->text(), QStringLiteral("Data propojení detailně"));
    form.ItemDataDetailne()->trigger();
    // An edit the frame would not save or cancel keeps the window open.
    form.done(mrOk);
    // QDialog::done() would normally hide the window. It stays visible because the frame answered
    // that it may not be closed.
    EXPECT_TRUE(form.isVisible());
    ramce.Vazba->Zavrit = true;
    form.done(mrOk);
    EXPECT_FALSE(form.isVisible());
    // LzeZavrit appears twice, once for each done(). ZavriVazbu appears once and last, because the
    // frame is told to close only after it has agreed.
    EXPECT_EQ(ramce.VolaniVazby,
              (QStringList{QStringLiteral("ZobrazVazbu 42"), QStringLiteral("PriZobrazeni"),
                           QStringLiteral("ActDataObjektu"), QStringLiteral("LzeZavrit"), QStringLiteral("LzeZavrit"),
                           QStringLiteral("ZavriVazbu")}));
}

// The error dialogs reach a relation's information window through their hook.
TEST_F(FrmVazbaTest, TheErrorDialogsOpenARelationsInformationWindow)
{
    test::TRamceVazebTest ramce;
    const TKHakyChybovychOken* haky = TKHakyChybovychOken::Najdi();
    // Stops the test here if the hooks are not registered or this one is empty, before it is
    // called below.
    ASSERT_TRUE(haky && haky->OnUkazVazbu);
    TKModalRunner& runner = TKModalRunner::Current();
    runner.SetRezim(TKModalRunner::TRezim::Skriptovany);
    QString titulek;
    runner.OnZobrazeno = [&](QDialog& okno) { titulek = okno.windowTitle(); };
    TKModalniOdpoved zavrit;
    zavrit.Vysledek = mrOk;
    // Queued ahead of the hook, as the scripted runner needs an answer ready when the modal window
    // opens.
    runner.PridejOdpoved(zavrit);
    haky->OnUkazVazbu(nullptr, 42);
    // The callback refers to the local titulek, so it must not stay in the shared runner after the
    // test.
    runner.OnZobrazeno = nullptr;
    EXPECT_EQ(titulek, QStringLiteral("Informace o propojení"));
    // Calling front() on an empty list is undefined, hence the assertion that stops the test
    // first.
    ASSERT_FALSE(ramce.VolaniVazby.isEmpty());
    // The hook takes the id as the number 42 and the frame receives it as text.
    EXPECT_EQ(ramce.VolaniVazby.front(), QStringLiteral("ZobrazVazbu 42"));
}

TEST_F(FrmVazbaTest, TheTaskLinkCommandsFollowTheEditAndTheUsersRight)
{
    struct TPripad {
        const char* Nazev;
        bool MuzeEditovat;
        bool Editace;
        bool Edit, Cancel, Post, Del, Print;
    };
    // Edit follows the user's right alone and stays enabled during an edit. Cancel and Post need
    // an edit in progress. Del needs the right and no edit, and Print only needs that no edit is
    // in progress.
    const TPripad pripady[] = {
        {"the author viewing", true, false, true, false, false, true, true},
        {"the author editing", true, true, true, true, true, false, false},
        {"neither side B nor the author", false, false, false, false, false, false, true},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        test::TRamceVazebTest ramce;
        // Set before the form is constructed, so the right already holds when the commands are
        // first worked out.
        ramce.MuzeEditovat = p.MuzeEditovat;
        TFormVazbaUkol form(nullptr);
        // Either call brings the window into a definite state, editing or viewing, before the
        // commands are checked. An empty link is enough for viewing.
        if (p.Editace)
            form.Edituj();
        else
            form.ZobrazVazbu(TKVazba());
        EXPECT_EQ(form.ActVazbaEdit()->isEnabled(), p.Edit);
        EXPECT_EQ(form.ActVazbaCancel()->isEnabled(), p.Cancel);
        EXPECT_EQ(form.ActVazbaPost()->isEnabled(), p.Post);
        EXPECT_EQ(form.ActVazbaDel()->isEnabled(), p.Del);
        EXPECT_EQ(form.ActVazbaPrint()->isEnabled(), p.Print);
        // The edit button carries the cancel while the link is edited.
        EXPECT_EQ(form.KXItemEdit()->defaultAction(), p.Editace ? form.ActVazbaCancel() : form.ActVazbaEdit());
    }
}

TEST_F(FrmVazbaTest, TheTaskLinkNavigationIsThereOnlyWithItsCallbacks)
{
    test::TRamceVazebTest ramce;
    TFormVazbaUkol form(nullptr);
    int dalsi = 0;
    ZobrazFormular(&form, false);
    // Shortcuts reach an action only in a window that is really on screen, so the test waits for
    // it before sending keys.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_FALSE(form.ActSkipNext()->isVisible());
    EXPECT_FALSE(form.ActSkipPrev()->isVisible());
    // Pressed while no callback is set: the hidden command must not try to call an empty function.
    QTest::keyClick(&form, Qt::Key_PageDown, Qt::ControlModifier);
    // Only the forward callback is given, so the backward command has to stay hidden. Each
    // direction depends on its own callback.
    form.SetOnDalsi([&dalsi](TFormVazbaUkol*) { ++dalsi; });
    EXPECT_TRUE(form.ActSkipNext()->isVisible());
    EXPECT_FALSE(form.ActSkipPrev()->isVisible());
    QTest::keyClick(&form, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(dalsi, 1);
    form.done(mrOk);
}

TEST_F(FrmVazbaTest, ClosingAnEditedTaskLinkAsksToSaveIt)
{
    struct TPripad {
        const char* Nazev;
        TModalResult Odpoved;
        bool UlozeniProjde;
        bool Zavreno;
        QStringList Volani;
    };
    // Yes saves and then reads the link again, and a failed save stops after Uloz with the window
    // kept open. No only cancels the edit, and Cancel calls nothing on the frame. UlozeniProjde
    // has no effect in the last two rows, where nothing is saved.
    const TPripad pripady[] = {
        {"yes saves", mrYes, true, true, {QStringLiteral("Uloz"), QStringLiteral("NactiVazbu")}},
        {"yes with a failed save stays", mrYes, false, false, {QStringLiteral("Uloz")}},
        {"no cancels", mrNo, true, true, {QStringLiteral("Zrus")}},
        {"cancel stays in the edit", mrCancel, true, false, {}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        test::TRamceVazebTest ramce;
        TFormVazbaUkol form(nullptr);
        ramce.Ukol->IdZobrazene = QStringLiteral("7");
        ramce.Ukol->UlozeniProjde = p.UlozeniProjde;
        form.Edituj();
        // Messages from the preparation are dropped, so the later comparison sees just the
        // question asked on closing.
        VymazZpravy();
        // The answer has to be prepared first, because the question is asked and answered inside
        // LzeZavrit().
        interaction->AnswerMessage(p.Odpoved);
        EXPECT_EQ(form.LzeZavrit(), p.Zavreno);
        EXPECT_EQ(ramce.Ukol->Volani, p.Volani);
        EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Propojení není uloženo. Uložit nyní?")});
        // The edit ends exactly when closing is allowed: after a failed save or a Cancel the user
        // is still editing.
        EXPECT_EQ(ramce.Ukol->JeEditace(), !p.Zavreno);
    }
}

TEST_F(FrmVazbaTest, TheDetailFrameReadsTheWholeLinkRow)
{
    const QString a = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Detail Osoba"));
    const QString b = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Detail Firma"));
    // The row is inserted directly with an id from DEJ_CIS_ID(), and RETURNING hands that id back
    // for loading. The person is side A and the organisation side B, which the check of ID_A_VAZBY
    // relies on.
    const QString idVazby = Hodnota("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                                    "TRIDA_B_VAZBY, ODEZVA_VAZBY) VALUES (DEJ_CIS_ID(), 141, $1, $2, 'OBSUOS', "
                                    "'OBSUOR', 'odpověď') RETURNING ID_VAZBY",
                                    {a.toLongLong(), b.toLongLong()});
    TFrameVazbaDetail detail;
    detail.NactiDetail(idVazby.toLongLong());
    ASSERT_TRUE(detail.QueVazba()->Active());
    EXPECT_EQ(detail.QueVazba()->FieldByName(QStringLiteral("ID_A_VAZBY"))->AsString(), a);
    EXPECT_EQ(detail.QueVazba()->FieldByName(QStringLiteral("ODEZVA_VAZBY"))->AsString(), QStringLiteral("odpověď"));
    // Nothing was changed since loading, and saving in that state must still report success.
    EXPECT_TRUE(detail.UlozDetail());
    detail.ZavriDetail();
    EXPECT_FALSE(detail.QueVazba()->Active());
}

// The related-objects frame as the test answers it.
class TFrameSouvisiTest : public IFrameSouvisi {
public:
    // Keeps a reference to the caller's list, so the list must outlive the frame and the test can
    // read the calls directly.
    explicit TFrameSouvisiTest(QStringList& volani) : Volani(volani) {}
    QWidget* Ramec() override { return &Frame; }
    void Inicializuj(TKWQuery* query) override
    {
        // Logs whether a query was passed at all, which is what tells a window with an object from
        // one without.
        Volani << QStringLiteral("Inicializuj ") + (query ? QStringLiteral("query") : QStringLiteral("none"));
    }
    void NastavObjekt(TKWQuery*) override { Volani << QStringLiteral("NastavObjekt"); }
    void RefreshSeznam() override { Volani << QStringLiteral("RefreshSeznam"); }
    void Zavri() override { Volani << QStringLiteral("Zavri"); }
    void SetNalehavost(const QString&) override {}
    QString DejNalehavost() const override { return QStringLiteral("2"); }
    void SetTypVazby(int) override {}
    void VyberTridu(const QString&) override {}
    // Ramec() returns the address of this member, so the pointer is valid only as long as this
    // object lives.
    QFrame Frame;
    QStringList& Volani;
};

TEST_F(FrmVazbaTest, TheRelatedObjectsWindowHandsItsFrameTheObjectsQueryWhenShown)
{
    TKRamceVazeb::Current().FrameSouvisi = nullptr;
    EXPECT_THROW(TFormSouvisi(nullptr), ExceptLumravia);
    QStringList volani;
    TKRamceVazeb::Current().FrameSouvisi = [&volani](QWidget*) { return std::make_unique<TFrameSouvisiTest>(volani); };
    TFormSouvisi form(nullptr);
    TKWQueryTrida query(nullptr);
    form.SetQueObjekt(&query);
    // Setting the query must not reach the frame yet. The window keeps it until it is shown.
    EXPECT_TRUE(volani.isEmpty());
    ZobrazFormular(&form, false);
    // Showing leads to exactly one call, Inicializuj with the query. A further NastavObjekt or
    // RefreshSeznam would make the lists differ.
    EXPECT_EQ(volani, QStringList{QStringLiteral("Inicializuj query")});
    form.done(mrOk);
}

} // namespace

