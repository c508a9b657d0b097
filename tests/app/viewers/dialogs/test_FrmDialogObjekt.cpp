// The object choice dialog over the demonstration branch: the control it
// chooses by the count, the statement of the count, the choice it keeps,
// and its run through the global actions.
#include "app/viewers/dialogs/FrmDialogObjekt.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KPanely.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QPushButton>

namespace {

class FrmDialogObjektTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    // Organisations made for the case, as a condition that lists just them.
    QString Organizace(int pocet)
    {
        QStringList id;
        for (int i = 0; i < pocet; ++i)
            id << NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Odběratel %1").arg(i));
        return QStringLiteral("ID_OBJCT IN (%1)").arg(id.join(QLatin1Char(',')));
    }
    // The counts the dialog asked of the server while running the step.
    QStringList Pocty(const std::function<void()>& krok)
    {
        QStringList prikazy;
        Session().OnTraceSQL = [&](const QString& prikaz) {
            if (prikaz.contains(QLatin1String("Count(*) from TOBJCT")))
                prikazy << prikaz;
        };
        krok();
        Session().OnTraceSQL = nullptr;
        return prikazy;
    }
};

// More than ten objects within the context filter give the searchable
// edit, ten or none the list; the count is one statement with the filter.
TEST_F(FrmDialogObjektTest, TheCountWithinTheContextFilterChoosesEditOrList)
{
    const struct {
        int pocet;
        bool zadnyObjekt;
        quint8 rezim;
    } pripady[] = {{10, false, TFormDialogObjekt::rzCombo}, {11, false, TFormDialogObjekt::rzEdit},
                   {0, true, TFormDialogObjekt::rzCombo}};
    for (const auto& p : pripady) {
        TFormDialogObjekt dialog;
        const QString podminka = p.zadnyObjekt ? QStringLiteral("false") : Organizace(p.pocet);
        dialog.GetFilterKontext()->SetVyraz(podminka);
        const QStringList pocty = Pocty([&] { dialog.SetKodTridy(QStringLiteral("OBSUOR")); });
        EXPECT_EQ(dialog.Rezim(), p.rezim) << p.pocet;
        ASSERT_EQ(pocty.size(), 1) << p.pocet;
        EXPECT_TRUE(pocty.first().contains(QStringLiteral(" and ") + podminka)) << pocty.first().toStdString();
        EXPECT_EQ(dialog.KEditVyber()->isVisibleTo(&dialog), p.rezim == TFormDialogObjekt::rzEdit);
        EXPECT_EQ(dialog.KComboVyber()->isVisibleTo(&dialog), p.rezim == TFormDialogObjekt::rzCombo);
        EXPECT_EQ(dialog.KGrpBoxVyber()->title(),
                  QStringLiteral("Vyberte ") + Session().DejNazevTridy(QStringLiteral("OBSUOR"), 4));
    }
}

// Every object, every document and every product are too many to count:
// without a condition they get the edit at once; the caller's mode skips
// the count as well.
TEST_F(FrmDialogObjektTest, LargeClassesAndAGivenModeAreNotCounted)
{
    const struct {
        const char* kod;
        quint8 rezimVolajiciho;
        quint8 rezim;
    } pripady[] = {{"OB", 0, TFormDialogObjekt::rzEdit},
                   {"OBDODDPR", 0, TFormDialogObjekt::rzEdit},
                   {"obpdsk", 0, TFormDialogObjekt::rzEdit},
                   {"OBSUOSUZ", TFormDialogObjekt::rzCombo, TFormDialogObjekt::rzCombo},
                   {"OBSUOR", TFormDialogObjekt::rzEdit, TFormDialogObjekt::rzEdit}};
    for (const auto& p : pripady) {
        TFormDialogObjekt dialog;
        dialog.SetRezim(p.rezimVolajiciho);
        EXPECT_TRUE(Pocty([&] { dialog.SetKodTridy(QString::fromLatin1(p.kod)); }).isEmpty()) << p.kod;
        EXPECT_EQ(dialog.Rezim(), p.rezim) << p.kod;
    }
    // With a condition, even a document class is counted.
    TFormDialogObjekt dialog;
    dialog.GetFilterKontext()->SetVyraz(QStringLiteral("ID_OBJCT < 0"));
    EXPECT_EQ(Pocty([&] { dialog.SetKodTridy(QStringLiteral("OBDODDPR")); }).size(), 1);
    EXPECT_EQ(dialog.Rezim(), TFormDialogObjekt::rzCombo);
}

// "<neurčeno>" is no choice; a preselected object of a narrower class
// sets the dialog to that class; the same class again keeps the choice.
TEST_F(FrmDialogObjektTest, TheChoiceEnablesOkAndSurvivesTheSameClass)
{
    TFormDialogObjekt dialog;
    dialog.SetRezim(TFormDialogObjekt::rzCombo);
    dialog.SetKodTridy(QStringLiteral("OBSUOSUZ"));
    dialog.KComboVyber()->setCurrentIndex(0);
    EXPECT_FALSE(dialog.BitBtnOk()->isEnabled());
    EXPECT_FALSE(dialog.ActViewObjekt()->isEnabled());

    TKDatObjekt uzivatel;
    ASSERT_TRUE(uzivatel.Stabilizuj(Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni'")));
    TFormDialogObjekt obecny;
    obecny.SetRezim(TFormDialogObjekt::rzCombo);
    obecny.SetKodTridy(QStringLiteral("OBSUOS"));
    obecny.NastavObjekt(&uzivatel);
    EXPECT_EQ(obecny.KodTridy(), QStringLiteral("OBSUOSUZ"));
    EXPECT_EQ(obecny.KComboVyber()->IDObjektu(), uzivatel.Id());
    EXPECT_TRUE(obecny.BitBtnOk()->isEnabled());
    const QString titulek = obecny.KGrpBoxVyber()->title();
    obecny.SetKodTridy(QStringLiteral("OBSUOSUZ"));
    EXPECT_EQ(obecny.KComboVyber()->IDObjektu(), uzivatel.Id());
    EXPECT_EQ(obecny.KGrpBoxVyber()->title(), titulek);
    EXPECT_EQ(obecny.DejVybranyObjekt()->Id(), uzivatel.Id());
}

// The global actions run the real dialog: the caller's object preselected
// comes back on OK; their filter is set after the class, so it is not
// counted; cancelling returns nothing.
TEST_F(FrmDialogObjektTest, TheGlobalActionsRunTheDialog)
{
    TKDatObjekt objekt;
    ASSERT_TRUE(objekt.Stabilizuj(IdObjektu(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna U Splavu s.r.o."))));
    TKFilter filtr;
    filtr.SetVyraz(QStringLiteral("ID_OBJCT > 0"));
    runner->Odpovez(mrOk);
    TKDatObjekt vybrany;
    vybrany.Assign(&objekt);
    QStringList pocty = Pocty([&] {
        EXPECT_TRUE(GlobAkce().VyberObjekt(QStringLiteral("OBSUOR"), nullptr, vybrany, QStringLiteral("Odběratel"), 0,
                                           &filtr));
    });
    ASSERT_EQ(pocty.size(), 1);
    EXPECT_FALSE(pocty.first().contains(QStringLiteral("ID_OBJCT > 0"))) << pocty.first().toStdString();
    EXPECT_EQ(vybrany.Id(), objekt.Id());
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Odběratel"));

    runner->Odpovez(mrCancel);
    TKDatObjekt nic;
    EXPECT_FALSE(GlobAkce().VyberObjekt(QStringLiteral("OBSUOR"), nullptr, nic, QString(), 1, nullptr));
    EXPECT_EQ(nic.Id(), QString());
}

// A class that cannot be created itself asks for the kind of the new
// object; cancelling the kind opens no viewer and keeps the choice.
TEST_F(FrmDialogObjektTest, ANewObjectOfAnAbstractClassAsksForItsKind)
{
    TFormDialogObjekt dialog;
    dialog.SetRezim(TFormDialogObjekt::rzEdit);
    dialog.SetKodTridy(QStringLiteral("OBSU"));
    runner->Odpovez(mrCancel);
    const int prohlizecu = PocetProhlizecu();
    dialog.ActNovyObjExecute();
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Vyberte nový druh"));
    EXPECT_EQ(PocetProhlizecu(), prohlizecu);
    EXPECT_EQ(dialog.KEditVyber()->IdObjektu(), QString());
}

} // namespace
