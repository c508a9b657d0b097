// The global actions' services over the demonstration branch: a search
// folder is made only from a list, and an unfiltered list asks first; the
// notices of a class in the workgroup agenda; the VAT return over the
// accounting's routine and a report view of the test's own.
#include "app/contacts/FrmModulKontakty.h"
#include "app/lumravia/RegistraceKlienta.h"
#include "app/shell/catalogue/FrmDialogDphUzav.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/viewers/lists/FmeFolderView.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "report/Presentation.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KComboPocetAviz.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKTreeNode.h"

#include <QCheckBox>
#include <QLabel>

namespace {

class DmGlobAkceSluzbyTest : public ProhlizeceTest {
protected:
    // A report view of the return, of this test's own; the return
    // definition points to it only in the case that prints.
    static void SetUpTestSuite()
    {
        ProhlizeceTest::SetUpTestSuite();
        Pg(QStringLiteral(
            "INSERT INTO TDEFPR (ID_DEFPR, NAZEV_DEFPR, QVNM_POHLED_DEFPR) VALUES ('DPH_TEST', 'Výkaz DPH', "
            "'Vykaz_DPH_test');"));
        Pg(QStringLiteral("SELECT _lumra_sys.create_front_object(current_schema()::text, 'Vykaz_DPH_test', 3, "
                          "$v$`Vykaz_DPH_test` CURSORVIEW 0 0 677 1000\n"
                          "FONT 10 238 34 \"Arial\"\nBEGIN\n LTEXT 1,0,0 600 14 0 0\n"
                          "  VALUE _ \"Výkaz DPH\" _\nEND\n$v$, true)"));
    }
    // The first period not closed.
    static int OtevreneObdobi()
    {
        return Hodnota("SELECT min(IDI_DPHOB) FROM TDPHOB WHERE NOT UZAVRENO_DPHOB").toInt();
    }
    // Whether the routine made the return of the period for the number: 1
    // when its lines are there.
    static QString PocetRadkuVykazu(int obdobi, const QString& dic)
    {
        return Hodnota("SELECT (count(*) > 0)::int FROM TDPHVY WHERE IDI_DPHOB_DPHVY = $1 AND VATNO_DPHVY = $2",
                       {obdobi, dic});
    }
    static bool Uzavreno(int obdobi)
    {
        return Hodnota("SELECT UZAVRENO_DPHOB FROM TDPHOB WHERE IDI_DPHOB = $1", {obdobi}) == u"t";
    }
    void TearDown() override
    {
        for (const auto& popiska : TRegistryShellu::Current().Moduly)
            delete popiska->Okno();
        ProhlizeceTest::TearDown();
    }
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        seznam.SetConnection(&Session());
        seznam.SetKodTridy(QStringLiteral("OBSUOS"));
    }
    int PocetSlozek() const
    {
        return Hodnota("SELECT count(*) FROM TSLVYH").toInt();
    }

    TKWQuerySezDO seznam;
};

TEST_F(DmGlobAkceSluzbyTest, WithoutAListNoFolderIsMade)
{
    GlobAkce().VytvorVyhledavaciSlozku(nullptr, nullptr);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral(
                            "Není k dispozici datový zdroj, nelze tedy tvořit vyhledávací složku")});
}

TEST_F(DmGlobAkceSluzbyTest, AnUnfilteredListAsksAndNoMakesNothing)
{
    const int slozek = PocetSlozek();
    const std::size_t dialogu = runner->Spustena().size();
    interaction->AnswerMessage(mrNo);
    GlobAkce().VytvorVyhledavaciSlozku(&seznam, nullptr);
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_TRUE(interaction->Requests().back().Text.startsWith(
        QStringLiteral("V seznamu není nastaven žádný filtr")));
    EXPECT_EQ(runner->Spustena().size(), dialogu);
    EXPECT_EQ(PocetSlozek(), slozek);

    // A filtered list goes straight to the folder choice; cancelling it
    // makes nothing either.
    TKFilter filtr;
    filtr.SetVyraz(QStringLiteral("NAZEV_OBJCT .= \"Q\""));
    seznam.SetFilterUziv(&filtr);
    const std::size_t otazek = interaction->Requests().size();
    runner->Odpovez(mrCancel);
    GlobAkce().VytvorVyhledavaciSlozku(&seznam, nullptr);
    EXPECT_EQ(interaction->Requests().size(), otazek);
    EXPECT_EQ(runner->Spustena().size(), dialogu + 1);
    EXPECT_EQ(PocetSlozek(), slozek);
}

// The mail goes unchanged to the process's mail sender, under the hourglass.
TEST_F(DmGlobAkceSluzbyTest, AMailGoesToTheSenderUnderTheHourglass)
{
    struct TOdeslane : IKMailSender {
        QStringList* Maily;
        TScriptedUserInteraction* Interakce;
        bool SKurzorem = false;
        void PosliMail(const QString& od, const QString& komu, const QString& predmet, const QString& text) override
        {
            *Maily << QStringList{od, komu, predmet, text}.join(u'|');
            SKurzorem = Interakce->Cursor() == crHourGlass;
        }
    };
    QStringList maily;
    auto odesilatel = std::make_unique<TOdeslane>();
    odesilatel->Maily = &maily;
    odesilatel->Interakce = interaction;
    TOdeslane* posta = odesilatel.get();
    context.Context().Set<IKMailSender>(std::move(odesilatel));
    EXPECT_TRUE(GlobAkce().PosliMail(QStringLiteral("a@b.cz"), QStringLiteral("c@d.cz"), QStringLiteral("Předmět"),
                                     QStringLiteral("Text"), 0, QString()));
    EXPECT_EQ(maily, QStringList{QStringLiteral("a@b.cz|c@d.cz|Předmět|Text")});
    EXPECT_TRUE(posta->SKurzorem);
    EXPECT_EQ(interaction->Cursor(), crDefault);
}

// The notices of a class: the workgroup agenda opens on its notice node
// with the class's list; a module window with an InBox of its own shows
// them itself, one without sends its counter's choice there.
TEST_F(DmGlobAkceSluzbyTest, TheNoticesOfAClassShowInTheWorkgroupAgenda)
{
    RegistrujAgendy();
    RegistrujFolderView(QStringLiteral("*"), QStringLiteral("TFmFolderView"),
                        [](QWidget* o) { return new TFmFolderView(o, QStringLiteral("*")); });
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TKPopiskaModulu* agenda = DejPopiskuModulu(QStringLiteral("PRJ"));
    ASSERT_NE(agenda, nullptr);
    const auto ukazuje = [](TKForm* okno, const QString& kodTridy) {
        auto* modul = dynamic_cast<TFormModulCW*>(okno);
        ASSERT_NE(modul, nullptr);
        auto* uzel = dynamic_cast<TKTreeFolderNode*>(modul->StromSlozek()->Selected());
        ASSERT_NE(uzel, nullptr);
        EXPECT_EQ(uzel->Druh(), 5);
        EXPECT_EQ(modul->DejKodTridy(), kodTridy);
    };
    GlobAkce().UkazAvizaTridy(QStringLiteral("OBSUOR"));
    ASSERT_NE(agenda->Okno(), nullptr);
    ukazuje(agenda->Okno(), QStringLiteral("OBSUOR"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    delete agenda->Okno();

    TFormModulKontakty kontakty(nullptr);
    kontakty.Loaded();
    ASSERT_GT(kontakty.KCmbPocAviz()->count(), 0);
    kontakty.KCmbPocAviz()->setCurrentIndex(0);
    kontakty.KCmbPocAviz()->activated(0);
    EXPECT_EQ(agenda->Okno(), nullptr) << "an InBox of its own";
    ukazuje(&kontakty, QStringLiteral("OB"));
    TKFolderTypes druhy = kontakty.StromSlozek()->DruhyUzlu();
    druhy.reset(5);
    kontakty.StromSlozek()->SetDruhyUzlu(druhy);
    kontakty.KCmbPocAviz()->activated(0);
    ASSERT_NE(agenda->Okno(), nullptr);
    ukazuje(agenda->Okno(), QStringLiteral("OB"));
}

TEST_F(DmGlobAkceSluzbyTest, TheVatReturnsStatementsAreBound)
{
    EXPECT_EQ(TGlobAkce::SqlPohledVykazuDph(),
              QStringLiteral("SET :Result = (SELECT QVNM_POHLED_DEFPR from TDPHHL, TDPHOB, TDEFPR where "
                             "IDI_DPHHL_DPHOB = IDI_DPHHL and IDI_DPHOB = :<Obdobi and "
                             "ID_DEFPR = ID_DEFPR_DPH_TISK_DPHHL )"));
    EXPECT_EQ(TGlobAkce::SqlPromenneTiskuDph(),
              QStringLiteral("BEGIN\r\nSET PrnDphObdobi = :<Obdobi;\r\nSET PrnString1   = :<Dic;\r\nEND"));
    EXPECT_EQ(TGlobAkce::SqlUzavritObdobiDph(), QStringLiteral("CALL Uzavri_Obdobi_Dph(:<Obdobi)"));
}

// Generated, printed in the preview (a second print meanwhile refused),
// then closed on Yes. The identification reaches the report as it is, a
// quote and a semicolon included.
TEST_F(DmGlobAkceSluzbyTest, TheVatReturnIsGeneratedPrintedAndThePeriodClosedOnYes)
{
    const int obdobi = OtevreneObdobi();
    ASSERT_GT(obdobi, 0);
    Pg(QStringLiteral("UPDATE TDPHHL SET ID_DEFPR_DPH_TISK_DPHHL = 'DPH_TEST'"));
    const QString dic = QStringLiteral("CZ1\"; SET x=1");
    TPresentation& tisk = TPresentation::Current();
    int voleb = 0;
    tisk.OnPrintOptions = [&](TPrintSettings&, QObject*) { return ++voleb > 0; };
    QStringList vNahledu;
    tisk.OnPreview = [&](TPrintPreviewJob&) {
        vNahledu << QString::number(Session().DejSQLInt(QStringLiteral("SET :Result = PrnDphObdobi")))
                 << Session().DejSQLStr(QStringLiteral("SET :Result = PrnString1"));
        EXPECT_TRUE(GlobAkce().TiskVykazuDph());
        GlobAkce().GenPrintVykazDph(nullptr, obdobi, true, true, false, dic);
        return true;
    };
    QStringList dialog;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* uzavreni = qobject_cast<TFormDialogDphUzav*>(&okno))
            dialog << uzavreni->LbDic()->text() << (uzavreni->ChBoxVytisteno()->isChecked() ? "vytištěn" : "ne");
    };
    runner->Odpovez(mrYes);
    GlobAkce().GenPrintVykazDph(nullptr, obdobi, true, true, true, dic);
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(PocetRadkuVykazu(obdobi, dic), QStringLiteral("1"));
    EXPECT_EQ(voleb, 1);
    EXPECT_EQ(vNahledu, (QStringList{QString::number(obdobi), dic}));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není ukončeno minulé zobrazení výkazu, zřejmě je otevřeno "
                                                   "okno náhledu.\r\nNelze realizovat další tisk.")});
    EXPECT_EQ(dialog, (QStringList{dic, "vytištěn"}));
    EXPECT_TRUE(Uzavreno(obdobi));
    const TKDphObdobi* uzavrene = TDbZakl::Current().GlobInfo().PosledniUzavreneDphObdobi;
    ASSERT_NE(uzavrene, nullptr);
    EXPECT_EQ(uzavrene->Idi, obdobi);
    EXPECT_FALSE(GlobAkce().TiskVykazuDph());
}

// A return without a report view prints nothing: closing is still offered,
// unprinted, and No leaves the period open. Period 0 or no identification
// do nothing at all; a failure is told under the service's name and a
// later print runs.
TEST_F(DmGlobAkceSluzbyTest, WithoutAViewNothingPrintsAndAFailureEndsThePrint)
{
    const int obdobi = OtevreneObdobi();
    Pg(QStringLiteral("UPDATE TDPHHL SET ID_DEFPR_DPH_TISK_DPHHL = NULL"));
    bool nahled = false;
    TPresentation::Current().OnPreview = [&](TPrintPreviewJob&) { return nahled = true; };
    bool vytisteno = true;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* uzavreni = qobject_cast<TFormDialogDphUzav*>(&okno))
            vytisteno = uzavreni->ChBoxVytisteno()->isChecked();
    };
    runner->Odpovez(mrNo);
    GlobAkce().GenPrintVykazDph(nullptr, obdobi, true, true, false, QStringLiteral("CZ12345678"));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("K tomuto výkazu není připojena žádná sestava!")});
    EXPECT_FALSE(nahled);
    EXPECT_FALSE(vytisteno);
    EXPECT_FALSE(Uzavreno(obdobi));

    VymazZpravy();
    const std::size_t dialogu = runner->Spustena().size();
    GlobAkce().GenPrintVykazDph(nullptr, 0, true, true, true, QStringLiteral("CZ12345678"));
    GlobAkce().GenPrintVykazDph(nullptr, obdobi, true, true, true, QString());
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(PocetRadkuVykazu(obdobi, QStringLiteral("CZ12345678")), QStringLiteral("0"));

    // Too long an identification for the return: the routine fails.
    GlobAkce().GenPrintVykazDph(nullptr, obdobi, true, true, true, QString(30, u'9'));
    EXPECT_FALSE(Zpravy().isEmpty());
    EXPECT_EQ(runner->Spustena().size(), dialogu);
    EXPECT_FALSE(GlobAkce().TiskVykazuDph());
    VymazZpravy();
    GlobAkce().GenPrintVykazDph(nullptr, obdobi, false, false, true, QStringLiteral("CZ12345678"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(PocetRadkuVykazu(obdobi, QStringLiteral("CZ12345678")), QStringLiteral("1"));
    EXPECT_EQ(runner->Spustena().size(), dialogu);
}

} // namespace
