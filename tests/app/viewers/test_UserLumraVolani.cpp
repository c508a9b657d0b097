// The logged-in user's callbacks that the catalogue binds after login, over
// the demonstration branch: an address box's relation in the reduced
// relation window, and the number series of an object's class, each with
// its refusal.
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/KBehAplikace.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/FramVelCisCisRady.h"
#include "app/viewers/dialogs/FrmVazba.h"
#include "app/viewers/links/FramVazba.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KEditCisObj.h"
#include "visual/forms/KModalRunner.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

namespace {

// Adds to the viewer fixture a logged-in user, a count of the windows shown and a check to run on
// each. The count matters because a check that is never called reports nothing, so every expected
// opening is confirmed through FOken.
class UserLumraVolaniTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        GlobAkce().RefreshActions();
        GlobAkce().BehAplikace().ZastavKontroler();
        // Cleared last, so that messages from the login and the refresh don't reach the tests,
        // which compare Zpravy() with whole lists.
        VymazZpravy();
    }
    void TearDown() override
    {
        // The handler may hold references to locals of the test body, which have ended by the time
        // TearDown runs, so it is dropped before the base class cleans up.
        runner->OnZobrazeno = nullptr;
        ProhlizeceTest::TearDown();
    }
    TKUserLumra& User() const { return TDbZakl::Current().UserLumra(); }
    // Every window shown is answered with OK after the check has seen it.
    void PriZobrazeni(std::function<void(QDialog&)> kontrola)
    {
        // The check is copied into the handler, as the parameter ends with this call. What the
        // check itself captured by reference must live until the window has been shown.
        runner->OnZobrazeno = [this, kontrola](QDialog& okno) {
            // Counted before the check, because a failed ASSERT in the check leaves only the check
            // and the window did open.
            ++FOken;
            kontrola(okno);
        };
        runner->Odpovez(mrOk);
    }
    // Grows through a whole test and is not reset by PriZobrazeni: the number series test expects
    // 0 after the refusals, then 1, then 2. Each test starts from 0 with a fixture object of its
    // own.
    int FOken = 0;
};

TEST_F(UserLumraVolaniTest, AnAddressBoxShowsOnlyItsRelationsDefaultAddresses)
{
    // Without a relation nothing opens.
    runner->OnZobrazeno = [this](QDialog&) { ++FOken; };
    User().UkazProhlVazby(QString(), nullptr, true);
    EXPECT_EQ(FOken, 0);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Informace o propojení nelze zobrazit, není definováno propojení")});

    const QString dokument = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDM%'");
    const QString organizace = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'");
    const QString id = Vazba(200, dokument, organizace);
    // Captures id by reference and runs inside the UkazProhlVazby call below, while id still
    // lives.
    PriZobrazeni([&](QDialog& okno) {
        auto* form = dynamic_cast<TFormVazba*>(&okno);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->height(), 310);
        auto* ramec = form->findChild<TFrameVazba*>();
        ASSERT_NE(ramec, nullptr);
        EXPECT_EQ(ramec->QueVazba()->FieldByName(QStringLiteral("ID_VAZBY"))->AsString(), id);
        // isVisibleTo(form) tells whether the panel would show if the form did, so the result
        // doesn't depend on the form being on the screen.
        EXPECT_FALSE(ramec->PanelTop()->isVisibleTo(form));
        QTabWidget* stranky = ramec->KPgCtr();
        EXPECT_FALSE(stranky->isTabVisible(0)) << "Základní údaje";
        EXPECT_FALSE(stranky->isTabVisible(stranky->indexOf(stranky->findChild<QWidget*>(QStringLiteral("TabShDoplnujici")))));
        EXPECT_EQ(stranky->currentWidget()->objectName(), QStringLiteral("TabShSpojeSubjc"));
        EXPECT_FALSE(ramec->BtnEdit()->isVisibleTo(form));
        EXPECT_FALSE(ramec->BtnSave()->isVisibleTo(form));
        EXPECT_TRUE(ramec->BtnClose()->isVisibleTo(form));
    });
    User().UkazProhlVazby(id, nullptr, true);
    EXPECT_EQ(FOken, 1);
    // The messages were not cleared after the refusal, so the same single entry means that the
    // successful call added none.
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Informace o propojení nelze zobrazit, není definováno propojení")});
}

TEST_F(UserLumraVolaniTest, TheNumberSeriesOfTheObjectsClassWithItsSeriesLocated)
{
    // A dataset without a class is refused.
    runner->OnZobrazeno = [this](QDialog&) { ++FOken; };
    TKWQuery bezTridy;
    User().OnInfoCisRada(&bezTridy);
    User().OnInfoCisRada(nullptr);
    EXPECT_EQ(FOken, 0);
    const QString varovani =
        QStringLiteral("FmeView.ActCiselnaRadaExecute: QueObjekt.DatTrida je prázdná, nelze spustit dialog");
    // One warning for each call: the dataset without a class and the null pointer are refused with
    // the same text.
    EXPECT_EQ(Zpravy(), (QStringList{varovani, varovani}));
    VymazZpravy();

    // One more series of the class, listed before the invoice's own; one of
    // another class is not listed.
    Pg(QStringLiteral("INSERT INTO TCRADY (KOD_CRADY, UCOBD_CRADY, TRIDA_CRADY, NAZEV_CRADY) "
                      "VALUES ('AAA', 2027, 'OBDODDPR', 'Faktury zálohové')"));
    // The guard removes the added series even when an ASSERT ends the test early. Being declared
    // before faktura, it runs after that dataset is destroyed.
    const auto uklid = qScopeGuard([] { Pg(QStringLiteral("DELETE FROM TCRADY WHERE KOD_CRADY = 'AAA'")); });
    TKWQueryTrida faktura;
    faktura.SetConnection(&Session());
    faktura.SetKodTridy(QStringLiteral("OBDODDPR"));
    faktura.SetIdObjektu(
        Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR' AND CIS_RADA_OBJCT = 'FV'"));
    faktura.Open();
    ASSERT_TRUE(faktura.Active() && !faktura.IsEmpty());
    // Drops whatever opening the dataset reported, so the final check for no messages covers just
    // the two window openings.
    VymazZpravy();
    ASSERT_NE(faktura.Trida, nullptr);
    // Used for both ways of opening, the direct call and the double click, so both must give the
    // same title, rows and position.
    const auto kontrola = [&](QDialog& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Číselné řady druhu ") + faktura.Trida->Nazev());
        auto* ramec = okno.findChild<TFrameVelCisCisRady*>();
        ASSERT_NE(ramec, nullptr);
        TKWQuery* rady = ramec->QueCisRady();
        ASSERT_TRUE(rady->Active());
        // The added AAA is among the three. The current row must still be FV, the series of the
        // chosen invoice, which shows that the row was located and not simply left at the first
        // one.
        EXPECT_EQ(rady->RecordCount(), 3);
        EXPECT_EQ(rady->FieldByName(QStringLiteral("KOD_CRADY"))->AsString(), QStringLiteral("FV"));
        EXPECT_EQ(rady->FieldByName(QStringLiteral("UCOBD_CRADY"))->AsInteger(), 2027);
    };
    PriZobrazeni(kontrola);
    User().OnInfoCisRada(&faktura);
    EXPECT_EQ(FOken, 1);

    // The viewer's number edit asks for it by a double click on its label.
    TDataSource zdroj;
    zdroj.SetDataSet(&faktura);
    TKDBEditCisObjNew cislo;
    QLabel popisek(QStringLiteral("Číslo"));
    cislo.SetLabelCislo(&popisek);
    cislo.SetDataSource(&zdroj);
    PriZobrazeni(kontrola);
    // The click is delivered before mouseDClick returns, so the count can be read on the next
    // line.
    QTest::mouseDClick(&popisek, Qt::LeftButton);
    EXPECT_EQ(FOken, 2);
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    // Unlinks the edit while the source and the dataset still live. At the end of the test the
    // locals go in reverse order, the label first and the dataset last.
    cislo.SetDataSource(nullptr);
}

} // namespace
