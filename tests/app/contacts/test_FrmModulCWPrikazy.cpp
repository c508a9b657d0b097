// The module windows' commands over the demonstration branch: the folder
// tree's popup by node kind and class, the mass actions over a folder's
// contacts and products, the report submenus, the user's settings, the
// class integrity check, the developers' component check and the
// calendar owner choice.
#include "app/contacts/FrmModulKontakty.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/shell/modules/FrmDialogKalVolbaUserGrp.h"
#include "app/shell/modules/KHromadneAkce.h"
#include "app/shell/modules/KModulCW.h"
#include "app/shell/modules/KNabidkyTisku.h"
#include "app/shell/modules/KPrikazyModulu.h"
#include "app/shell/modules/KPrikazySlozek.h"
#include "app/shell/modules/KPrirazeniVazeb.h"
#include "app/shell/upgrade/KKontrolaKomponent.h"
#include "app/viewers/dialogs/FrmPripominka.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KPanely.h"
#include "visual/grid/TKDBGrid.h"
#include "platform/data/TDataSet.h"

#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Every test here starts logged in as DEMOSPRAVCE with the contacts module registered. The
// contacts window itself is built only when a test calls Kontakty(), so tests that need just the
// session and the database run without it. Messages, dialog answers and SQL helpers come from the
// base fixture.
class FrmModulCWPrikazyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujKontakty();
        // A test may log in again as somebody else, but should do so before it reads the current
        // user's id or opens the window, since both are taken under the login in force at that
        // moment.
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture tears down. Left to the member's own
        // destructor, it would outlive ProhlizeceTest::TearDown().
        kontakty.reset();
        ProhlizeceTest::TearDown();
    }
    TFormModulKontakty& Kontakty()
    {
        // Loaded() runs once, right after construction. Later calls return the same window, so a
        // selection made in the tree stays in force for the rest of the test.
        if (!kontakty) {
            kontakty = std::make_unique<TFormModulKontakty>(nullptr);
            kontakty->Loaded();
        }
        return *kontakty;
    }
    // Flattens a menu to its captions, with "-" for a separator, so that one list comparison
    // checks the items, their order and the places of the separators.
    static QStringList PolozkyMenu(const QMenu& menu)
    {
        QStringList texty;
        for (const QAction* a : menu.actions())
            texty << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texty;
    }

    // Null until the first call of Kontakty().
    std::unique_ptr<TFormModulKontakty> kontakty;
};

// ---- The popup ----------------------------------------------------------------

TEST(StavPopupuStromu, FollowsTheNodeKindAndClass)
{
    // One row of the truth table. The two strings hold one digit per flag, in the order in which
    // the loop below passes the flags to bity: "1101101" means everything enabled except Práva
    // (third) and Přejmenování (sixth). A flag added to either list needs a digit in every row.
    struct TPripad {
        const char* popis;
        TKUzelPopupu uzel;
        // Prohlížeč, Vlastnosti, Práva, Nová, Odstranění, Přejmenování, Přepis
        const char* povoleno;
        // Zásilka, Dopis, Deník, Kalendář, Delegovat, L-schránka, Platnost, Reset
        const char* zobrazeno;
    };
    // Rows of the same kind are meant to be read against each other. Among the folders of kind 3,
    // clearing the sixth field of the node takes away Práva and clearing the seventh takes away
    // Přejmenování: the product folder clears only the sixth and gets "1101111", the contact
    // folder without rights clears both and gets "1101101".
    const TPripad pripady[] = {
        {"nothing selected", {}, "0000000", "00000000"},
        {"own contact folder with subfolders", {true, 3, "OBSLSS", true, false, true, true, false}, "1111111", "11000110"},
        {"contact folder, no write right, no children", {true, 3, "OBSLSS", true, false, false, false, false},
         "1101101", "11000110"},
        {"all contacts (not a real folder)", {true, 1, "OBSLSS", false, false, false, false, false}, "0000000",
         "11000010"},
        {"shared data-box folder in a search", {true, 2, "OBSLPS", true, false, true, true, true}, "1101011",
         "11000010"},
        {"user group", {true, 13, "OBSUGR", true, false, true, true, false}, "1101011", "10000000"},
        {"distribution list folder", {true, 3, "OBSUDL", true, false, true, true, false}, "1111111", "10000100"},
        {"distribution list root", {true, 1, "OBSUDL", false, false, false, false, false}, "0000000", "00000000"},
        {"another user's sent mail", {true, 8, "", true, false, false, false, false}, "1100000", "00000000"},
        {"own sent mail", {true, 8, "", true, true, false, false, false}, "0100000", "00000000"},
        {"delivery notes", {true, 44, "", false, false, false, false, false}, "1000000", "00000000"},
        {"journal", {true, 28, "", false, false, false, false, false}, "0000000", "00100000"},
        {"calendar", {true, 17, "", true, true, false, false, false}, "0100000", "00010000"},
        {"InBox", {true, 5, "", false, false, false, false, false}, "0000000", "00001000"},
        {"product folder", {true, 3, "OBSLPR", true, false, false, true, false}, "1101111", "00000101"},
    };
    for (const TPripad& p : pripady) {
        const TKStavPopupu s = StavPopupuStromu(p.uzel);
        // Turns the flags into the same digit string as the table, so a failure prints both
        // patterns whole and the differing position tells which flag is off.
        const auto bity = [](std::initializer_list<bool> hodnoty) {
            QString text;
            for (bool b : hodnoty)
                text += b ? u'1' : u'0';
            return text;
        };
        EXPECT_EQ(bity({s.Prohlizec, s.Vlastnosti, s.PravaPodslozkam, s.NovaSlozka, s.Odstraneni, s.Prejmenovani,
                        s.PrepisPoradi}),
                  QLatin1String(p.povoleno))
            << p.popis;
        EXPECT_EQ(bity({s.Zasilka, s.Dopis, s.Denik, s.Kalendar, s.Delegovat, s.LSchranka, s.StdPlatnost,
                        s.ResetDodavky}),
                  QLatin1String(p.zobrazeno))
            << p.popis;
        // Expanding depends on nothing but a node being selected, whatever its kind or class.
        EXPECT_EQ(s.UzelRozbalit, p.uzel.Vybran) << p.popis;
        // Without a selection a new folder falls back to the class "OB". A selected node passes on
        // its own code even when that is empty, as in the sent mail, journal and calendar rows.
        EXPECT_EQ(s.TridaNoveSlozky, p.uzel.Vybran ? QString::fromLatin1(p.uzel.KodTridy.toLatin1()) : "OB") << p.popis;
    }
}

TEST_F(FrmModulCWPrikazyTest, TheInBoxOffersTheDelegateActionUnderItsCaption)
{
    TFormModulKontakty& okno = Kontakty();
    TKPrikazySlozek& prikazy = okno.PrikazySlozek();
    QAction* globalni = GlobAkce().Akce(QStringLiteral("ActUserJakoDelegat"));
    ASSERT_NE(globalni, nullptr);
    // The caption is set after the window was built, so the equality below shows that the tree's
    // item follows the global action and does not keep a text of its own from construction.
    globalni->setText(QStringLiteral("DEMOSPRAVCE jako delegát distribučních seznamů"));
    QAction* delegat = prikazy.Akce("ItMenuTreeDelegat");
    okno.StromSlozek()->SelectDruhUzlu(5);
    // The selection is confirmed before the popup is tried; otherwise a branch without an InBox
    // would look like a fault of the popup.
    auto* inbox = dynamic_cast<TKTreeFolderNode*>(okno.StromSlozek()->Selected());
    ASSERT_NE(inbox, nullptr);
    ASSERT_EQ(inbox->Druh(), 5);
    // Called directly, as the tree would on a right click. It sets the actions for the node
    // selected at this moment, so it has to be repeated after every change of selection.
    prikazy.PopMnTreePopup();
    EXPECT_TRUE(delegat->isVisible());
    EXPECT_EQ(delegat->text(), globalni->text());
    // The same action must disappear again on another kind of node, here the journal, so its
    // visibility is recomputed each time and not just switched on.
    okno.StromSlozek()->SelectDruhUzlu(28);
    prikazy.PopMnTreePopup();
    EXPECT_FALSE(delegat->isVisible());
}

TEST_F(FrmModulCWPrikazyTest, ThePopupOfTheContactsTreeFollowsTheSelection)
{
    TFormModulKontakty& okno = Kontakty();
    TKPrikazySlozek& prikazy = okno.PrikazySlozek();
    // With this policy Qt leaves the menu to a signal of the widget, which is what lets the window
    // adjust its actions before the menu is shown.
    ASSERT_EQ(okno.StromSlozek()->contextMenuPolicy(), Qt::CustomContextMenu);
    okno.StromSlozek()->SelectDruhUzlu(28);
    prikazy.PopMnTreePopup();
    EXPECT_TRUE(prikazy.Akce("ActDenikUzivatele")->isVisible());
    EXPECT_FALSE(prikazy.Akce("ActKalendarUzivatele")->isVisible());
    EXPECT_FALSE(prikazy.Akce("ActDelSlozka")->isEnabled());
    // Clearing the current item leads to the "nothing selected" row of the table above, this time
    // through the real tree.
    okno.StromSlozek()->setCurrentItem(nullptr);
    prikazy.PopMnTreePopup();
    EXPECT_FALSE(prikazy.Akce("ItMenuNodeExpand")->isEnabled());
    // The class of the folder to be created travels in the action's data.
    EXPECT_EQ(prikazy.Akce("ActNewSlozka")->data().toString(), "OB");
    // Without a folder the mass actions say so, the letter silently.
    VymazZpravy();
    prikazy.NovaZasilkaKontaktum(false);
    prikazy.NovaZasilkaKontaktum(true);
    prikazy.ActStdPlatnostMailuExecute();
    // Three calls give two messages. Comparing the whole list also proves that the middle call,
    // the one with true, added none.
    EXPECT_EQ(Zpravy(), (QStringList{"Nová zásilka kontaktům nelze vytvořit - není zvolená složka.",
                                     "Nelze nastavit std. platnost e-mailů - není to skutečná složka"}));
}

// ---- Another user's journal and calendar ------------------------------------

TEST(PodminkaCizichUzivatelu, NarrowsToTheUsersWhoShare)
{
    // Both ids are excluded whatever the flags say. In the second call the id -1 is written out
    // like any other number, so the condition remains valid SQL.
    EXPECT_EQ(PodminkaCizichUzivatelu(false, "5", 7, true), "ID_OBJCT <> 5 and ID_OBJCT <> 7");
    EXPECT_EQ(PodminkaCizichUzivatelu(true, "5", -1, false),
              "ID_OBJCT <> 5 and ID_OBJCT <> -1 and (ID_OBJCT = IdUserLumra or Exists(SELECT * from TVAZBY where "
              "ID_A_VAZBY = ID_OBJCT and ID_B_VAZBY = IdUserLumra and ID_ROLES_VAZBY = 222)) and Exists(SELECT * "
              "from TUZIVA where ID_UZIVA = ID_OBJCT and INTERNI_UZIVA)");
}

TEST_F(FrmModulCWPrikazyTest, TheCalendarUsersAreThoseWhoShareWithMe)
{
    // Replaces the login made in SetUp. The SQL condition refers to IdUserLumra, so the user read
    // below and the user of the session have to be the same one.
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TKSQLConnection& session = Session();
    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    const QString ucetni = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni'");
    const QString spravce = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce'");
    // The direction matters: side A is the accountant who shares, side B the logged-in user who
    // may look. The condition looks for ID_A_VAZBY = ID_OBJCT and ID_B_VAZBY = IdUserLumra, so the
    // reversed pair would not let the accountant through.
    Pg(QStringLiteral("CALL Create_Vazba(%1, %2, 222)").arg(ucetni, ja));
    const QString podminka = PodminkaCizichUzivatelu(true, TDbZakl::Current().GlobInfo().IdUserSystem,
                                                     TDbZakl::Current().GlobInfo().IdUserLumraMailer, false);
    // Tries the condition on a single object. The text is pasted behind a test of ID_OBJCT in a
    // query over TOBJCT, because it refers to that column without any qualifier.
    const auto vidim = [&](const QString& id) {
        return session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT * FROM TOBJCT WHERE ID_OBJCT = :<Id and ")
                                      + podminka + QStringLiteral(")"),
                                  false, {SQLArgId(QStringLiteral("Id"), id)});
    };
    // The user passes as himself, without a relation, and the accountant through the relation just
    // made. The administrator gets no relation here and is left out.
    EXPECT_TRUE(vidim(ja));
    EXPECT_TRUE(vidim(ucetni));
    EXPECT_FALSE(vidim(spravce));
}

// ---- Mass mail and letter -----------------------------------------------------

TEST_F(FrmModulCWPrikazyTest, TheMailToContactsCarriesTheListsFilters)
{
    // The argument is the number of templates: 0 and 1 both start a new message, and 2 already
    // gives the mode with a template.
    EXPECT_EQ(RezimKontaktum(0), kzp_Novy);
    EXPECT_EQ(RezimKontaktum(1), kzp_Novy);
    EXPECT_EQ(RezimKontaktum(2), kzp_ZeSablony);
    EXPECT_EQ(SqlPoctuSablonDopisu(), "SET :Result = Dej_Pocet_Sablon_Dopisu(Null)");
    // Both counts run on the server; the letters only of kind "O".
    const int dopisy = PocetSablonKontaktum(Session(), TridaDopisu);
    // The expected number is counted here from the rows of Dej_Sablony for the current user, so
    // the counting routine is compared with the list it stands for and not with a fixed figure
    // from the demonstration data.
    EXPECT_EQ(QString::number(dopisy),
              Hodnota("SELECT count(*) FROM Dej_Sablony($1, 'OBKOBP', NULL) s "
                      "WHERE (SELECT DO_POSTA FROM TPOSTA WHERE ID_POSTA = s.ID_SABLO) = 'O'",
                      {TDbZakl::Current().UserLumra().IdUzivatele()}));
    // The number depends on the data, so this only proves that the server accepts the query for
    // this class.
    EXPECT_GE(PocetSablonKontaktum(Session(), TridaZasilky), 0);

    TKWQuerySezDO seznam;
    seznam.SetMasterNalehavost(QLatin1Char('3'));
    TParams params;
    // A list without filters yields the three basic parameters only. The filter parameters must be
    // missing altogether, not present with an empty value, which is why FindParam is used for them
    // below.
    NaplnParametryKontaktum(params, seznam, QStringLiteral("OBSU"));
    EXPECT_EQ(params.ParamByName("SouvisejicimKontaktum")->AsString(), "True");
    EXPECT_EQ(params.ParamByName("AktKodTridyObsah")->AsString(), "OBSU");
    EXPECT_EQ(params.ParamByName("MasterNalehavost")->AsString(), "3");
    EXPECT_EQ(params.FindParam("Filtr"), nullptr);
    EXPECT_EQ(params.FindParam("FilterVzorekTxt"), nullptr);

    TKFilterFullText fullText;
    fullText.SetSlova(QStringLiteral("Novák"));
    fullText.SetVyraz(QStringLiteral("NAZEV_OBJCT like 'Novák%'"));
    fullText.SetKde(kdeJenText);
    seznam.SetFilterFullText(&fullText);
    TKFilter panel;
    panel.SetVyraz(QStringLiteral("ID_OBCHODNIK_SUBJC = 5"));
    seznam.SetFilterPanel(&panel);
    seznam.SetFilterVybPole(QStringLiteral("ID_OBJCT in (1,2)"));
    // A new set of parameters, so nothing left from the first filling can satisfy the checks that
    // follow.
    TParams plne;
    NaplnParametryKontaktum(plne, seznam, QStringLiteral("OBSUOS"));
    EXPECT_EQ(plne.ParamByName("FilterVzorekTxt")->AsString(), "Novák");
    EXPECT_EQ(plne.ParamByName("FilterVzorekTyp")->AsInteger(), kdeJenText);
    // The three filters are joined by " and " in a fixed order: full text, panel, chosen fields.
    // The first part is read back from the list, so the check does not depend on how the list
    // words its full-text expression.
    EXPECT_EQ(plne.ParamByName("Filtr")->AsString(),
              seznam.FilterFullTxt->Vyraz() + " and ID_OBCHODNIK_SUBJC = 5 and ID_OBJCT in (1,2)");
}

// ---- Standard validity of mails ----------------------------------------------

TEST_F(FrmModulCWPrikazyTest, TheValidityUpdateRaisesOnlySkipsOthersAndGoesOnAfterAFailure)
{
    // Four objects for four outcomes: a validity to be raised, one already higher, one whose
    // update the database refuses, and a product that is no contact at all.
    const QString nizka = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Platnost nízká"));
    const QString vysoka = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Platnost vysoká"));
    const QString vadna = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Platnost vadná"));
    const QString produkt = NovyObjekt(QStringLiteral("OBPD"), QStringLiteral("Platnost produkt"));
    // The constraint makes a single row fail. For the third contact any value of 100 or more is
    // refused, so setting 365 raises an error, while its present value, with NULL counted as 0,
    // passes and lets the constraint be added.
    Pg(QStringLiteral("UPDATE TSUBJC SET PLATNOST_MAILU_SUBJC = 30 WHERE ID_SUBJC = %1; "
                      "UPDATE TSUBJC SET PLATNOST_MAILU_SUBJC = 730 WHERE ID_SUBJC = %2; "
                      "ALTER TABLE TSUBJC ADD CONSTRAINT test_platnost CHECK (ID_SUBJC <> %3 OR "
                      "coalesce(PLATNOST_MAILU_SUBJC, 0) < 100)")
           .arg(nizka, vysoka, vadna));
    EXPECT_EQ(SqlPlatnostiMailu(365, 42), "UPDATE TSUBJC SET PLATNOST_MAILU_SUBJC = 365 WHERE ID_SUBJC = 42");
    // Each run opens a new reader over the four objects, since NastavPlatnostMailu walks through
    // the data it is given. The callback counts the failures as they happen, to be compared with
    // the list in the result.
    const auto spust = [&](int dni, bool jenZvysovat) {
        TKCteni cteni(&Session(), QStringLiteral("SELECT ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT "
                                                 "in (%1, %2, %3, %4) ORDER BY ID_OBJCT")
                                      .arg(nizka, vysoka, vadna, produkt));
        int chyb = 0;
        // Braced initialisers are evaluated left to right, so chyb is read after the update has
        // finished.
        return std::pair{NastavPlatnostMailu(Session(), cteni.Data(), dni, jenZvysovat,
                                             [&](std::exception&) { ++chyb; }),
                         chyb};
    };
    const auto platnost = [&](const QString& id) {
        return Hodnota("SELECT coalesce(PLATNOST_MAILU_SUBJC, 0) FROM TSUBJC WHERE ID_SUBJC = $1", {id});
    };
    auto [zvyseni, chyby] = spust(365, true);
    // The product is not counted, which leaves 3 contacts. Of these only the one with 30 is raised
    // to 365; 730 is skipped as higher and the third fails without stopping the run.
    EXPECT_EQ(zvyseni.Kontaktu, 3);
    EXPECT_EQ(zvyseni.Nastaveno, 1);
    EXPECT_EQ(chyby, 1);
    ASSERT_EQ(zvyseni.Chyby.size(), 1);
    // An error line starts with the contact's name and its id in brackets, so the user can find
    // the record that failed.
    EXPECT_TRUE(zvyseni.Chyby[0].startsWith("Platnost vadná (" + vadna + "): ")) << zvyseni.Chyby[0].toStdString();
    EXPECT_EQ(platnost(nizka), "365");
    EXPECT_EQ(platnost(vysoka), "730");
    auto [srovnani, chyby2] = spust(365, false);
    // Without the raise-only rule 730 is lowered to 365. The first contact has 365 from the
    // previous run and is not counted again, so the number set is once more 1.
    EXPECT_EQ(srovnani.Nastaveno, 1);
    EXPECT_EQ(chyby2, 1);
    EXPECT_EQ(platnost(vysoka), "365");
    Pg(QStringLiteral("ALTER TABLE TSUBJC DROP CONSTRAINT test_platnost"));
}

// ---- Supply-problem reset -------------------------------------------------------

TEST_F(FrmModulCWPrikazyTest, TheSupplyResetStopsAtTheNestingLimitAndGoesOnElsewhere)
{
    // Products lie in accounting folders by their content relation.
    const QString role = Hodnota("SELECT Dej_typ_vazby_obsahu('OBSLPS')");
    // koren > a > b > c (too deep for a limit of 3), koren > d
    QStringList slozky;
    QString otec;
    // Each new folder is hung under the one before it through otec, which is still empty for the
    // first. The list ends up as root, a, b, c, and the position in it equals the depth below the
    // root.
    for (const char* nazev : {"Reset kořen", "Reset a", "Reset b", "Reset c"}) {
        slozky << NovyObjekt(QStringLiteral("OBSLPS"), QString::fromUtf8(nazev));
        if (!otec.isEmpty())
            Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT = %2").arg(otec, slozky.last()));
        otec = slozky.last();
    }
    slozky << NovyObjekt(QStringLiteral("OBSLPS"), QStringLiteral("Reset d"));
    // The fifth folder goes directly under the root, next to the deep branch, to show that the
    // limit met in one branch does not affect the other.
    Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT = %2").arg(slozky[0], slozky[4]));
    QStringList produkty;
    // One product with a reported problem per folder, in the same order, so produkty[i] lies in
    // slozky[i] and problem(i) below speaks about that folder.
    for (const QString& slozka : slozky) {
        produkty << NovyObjekt(QStringLiteral("OBPD"), QStringLiteral("Reset produkt ") + slozka);
        // The product is side A of the relation and the folder side B. The role was read from the
        // server because it depends on the folder's class.
        Pg(QStringLiteral("CALL Create_Vazba(%1, %2, %3); UPDATE TPRODU SET PROBL_DODAV_PRODU = 'zpožděno' "
                          "WHERE ID_PRODU = %1")
               .arg(produkty.last(), slozka, role));
    }
    EXPECT_EQ(SqlPodslozek(12), "SELECT ID_OBJCT FROM TOBJCT WHERE OTEC_OBJCT = 12");
    // A cleared problem is NULL in the table and is shown here as "-".
    const auto problem = [&](int i) {
        return Hodnota("SELECT coalesce(PROBL_DODAV_PRODU, '-') FROM TPRODU WHERE ID_PRODU = $1", {produkty[i]});
    };

    int varovani = 0;
    // With the subfolders switched off only the root's own product is reset, and the one in folder
    // a keeps its text.
    TKVysledekResetu jen = ResetProblemuDodavky(Session(), slozky[0], false, [&] { ++varovani; }, 3);
    EXPECT_EQ(jen.Slozek, 1);
    EXPECT_EQ(jen.Produktu, 1);
    EXPECT_EQ(problem(0), "-");
    EXPECT_EQ(problem(1), "zpožděno");

    // With a limit of 3 the root is level 1, a level 2 and b level 3, so c would be level 4 and is
    // left alone. The folders processed are the root, a, b and d, that is 4, and c's product keeps
    // its problem.
    TKVysledekResetu vse = ResetProblemuDodavky(Session(), slozky[0], true, [&] { ++varovani; }, 3);
    EXPECT_TRUE(vse.PrekrocenLimit);
    // The counter runs through both calls, so 1 means that the first gave no warning and the
    // second gave a single one.
    EXPECT_EQ(varovani, 1);
    EXPECT_EQ(vse.Slozek, 4);
    EXPECT_EQ(problem(1), "-");
    EXPECT_EQ(problem(2), "-");
    EXPECT_EQ(problem(3), "zpožděno");
    // The reset still reaches d although the other branch ran into the limit.
    EXPECT_EQ(problem(4), "-");
}

// ---- Rights to subfolders -----------------------------------------------------

TEST_F(FrmModulCWPrikazyTest, TheRightsCopyAddsOrAlignsTheSubfolders)
{
    const QString otec = NovyObjekt(QStringLiteral("OBSL"), QStringLiteral("Práva otec"));
    const QString syn = NovyObjekt(QStringLiteral("OBSL"), QStringLiteral("Práva syn"));
    const QString vnuk = NovyObjekt(QStringLiteral("OBSL"), QStringLiteral("Práva vnuk"));
    // Starting rights: the parent has RW, the son RD and the grandson none. The son thus holds a
    // letter the parent lacks and lacks one the parent has, which tells adding from aligning.
    Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1, PRAVA_OTH_OBJCT = 'RD' WHERE ID_OBJCT = %2; "
                      "UPDATE TOBJCT SET OTEC_OBJCT = %2, PRAVA_OTH_OBJCT = '' WHERE ID_OBJCT = %3; "
                      "UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'RW' WHERE ID_OBJCT = %1")
           .arg(otec, syn, vnuk));
    const auto prava = [&] {
        // Ordering by id puts the son before the grandson, as the expected pairs below assume.
        return Hodnota("SELECT string_agg(PRAVA_OTH_OBJCT, ',' ORDER BY ID_OBJCT) FROM TOBJCT WHERE ID_OBJCT IN ($1, $2)",
                       {syn, vnuk});
    };
    // Adding: the son's RD joined with RW gives RWD and the grandson's empty rights become RW. The
    // grandson does not receive the son's D, so what is handed down are the rights of the folder
    // the copy started from.
    Pg(QStringLiteral("CALL Prava_Objct_Copy_Recurse(%1, False, 0)").arg(otec));
    EXPECT_EQ(prava(), "RWD,RW");
    // Aligning: the rights are replaced, so the son loses the D he had on his own.
    Pg(QStringLiteral("CALL Prava_Objct_Copy_Recurse(%1, True, 0)").arg(otec));
    EXPECT_EQ(prava(), "RW,RW");
}

// ---- Report submenus -------------------------------------------------------------

TEST_F(FrmModulCWPrikazyTest, TheDocumentReportsComeMostSpecificFirstWithSeparators)
{
    // Three of these belong in the menu. The others each miss one condition: T_DO_OFF is disabled,
    // T_FA belongs to a sibling class and T_PR is of type 3. B is inserted before A so that the
    // order by name cannot come from the order of insertion.
    Pg(QStringLiteral(
        "INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, ENABLED_DEFPR, QVNM_POHLED_DEFPR) VALUES "
        "('T_DL_B', 'OBDODL', 'ZZ Dodací B', 4, true, 'P'), ('T_DL_A', 'OBDODL', 'ZZ Dodací A', 4, true, 'P'), "
        "('T_DO', 'OBDO', 'ZZ Doklad', 4, true, 'P'), ('T_DO_OFF', 'OBDO', 'ZZ Vypnutý', 4, false, 'P'), "
        "('T_FA', 'OBDOFA', 'ZZ Faktura', 4, true, 'P'), ('T_PR', 'OBDODL', 'ZZ Přehled', 3, true, 'P')"));
    std::vector<TKNabizenaSestava> sestavy = NactiNabizeneSestavy(Session(), 4, QStringLiteral("OBDODL"));
    // The branch may have reports of its own for these classes. They are removed before the menu
    // is filled, so the separators come out for the test's reports alone.
    std::erase_if(sestavy, [](const TKNabizenaSestava& s) { return !s.Nazev.startsWith(u"ZZ "); });
    QMenu menu;
    QStringList zvolene;
    NaplnNabidkuSestav(menu, sestavy, [&](const TKNabizenaSestava& s) { zvolene << s.Id; });
    // The reports of OBDODL come first, sorted by name, then those of its parent class OBDO behind
    // a separator.
    EXPECT_EQ(PolozkyMenu(menu), (QStringList{"ZZ Dodací A", "ZZ Dodací B", "-", "ZZ Doklad"}));
    // The last item is the parent class's report; triggering it has to hand the callback that very
    // report and not, say, the last one loaded.
    menu.actions().constLast()->trigger();
    EXPECT_EQ(zvolene, QStringList{"T_DO"});
    const auto prehledy = NactiNabizeneSestavy(Session(), 3, QStringLiteral("OBDODL"));
    EXPECT_TRUE(std::any_of(prehledy.begin(), prehledy.end(), [](const auto& s) { return s.Id == "T_PR"; }));
    // The backslash makes the underscore literal. Unescaped it stands for any character in LIKE,
    // and the delete would take every report whose id starts with T and has at least one more
    // character.
    Pg(QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'T\\_%'"));
}

// "Tisk tabulky" and "Export tabulky" follow the module's list, whichever
// control has the focus: enabled while it shows data, disabled when it
// shows none, and a shortcut that reaches them then is told why nothing
// happens.
TEST_F(FrmModulCWPrikazyTest, TheListCommandsFollowTheModulesList)
{
    TFormModulKontakty& modul = Kontakty();
    ASSERT_NE(modul.AktFolderView(), nullptr);
    TKDBGrid* grid = modul.AktFolderView()->GridSeznamu();
    ASSERT_NE(grid, nullptr);
    TDataSet* data = grid->DataSet();
    ASSERT_NE(data, nullptr);
    // The first pass of the loop expects data to be shown, so the list is opened if the window has
    // not done it.
    if (!data->Active())
        data->Open();
    // The order counts: the open state is checked first, then the second pass closes the data and
    // expects the same two actions disabled.
    for (const bool otevreno : {true, false}) {
        SCOPED_TRACE(otevreno);
        if (!otevreno)
            data->Close();
        modul.Prikazy().NastavPrikazySeznamu();
        for (const char* jmeno : {"ActTiskOpisem", "ActExportOpisem"})
            EXPECT_EQ(modul.Prikazy().Akce(QLatin1String(jmeno))->isEnabled(), otevreno) << jmeno;
    }
    QAction* tisk = modul.Prikazy().Akce(QStringLiteral("ActTiskOpisem"));
    VymazZpravy();
    // QAction::trigger() does nothing on a disabled action, so without this the message checked
    // below could not appear.
    tisk->setEnabled(true); // as a shortcut before the menu updated it
    tisk->trigger();
    EXPECT_EQ(Zpravy().join(u'\n'),
        QStringLiteral("Okno nyní neukazuje žádný seznam, který by šlo vytisknout nebo exportovat."));
}

// ---- User settings --------------------------------------------------------------

TEST_F(FrmModulCWPrikazyTest, TheDefaultModuleIsSwitchedOnButNeverOff)
{
    TKPrikazyModulu& prikazy = Kontakty().Prikazy();
    TKMemIniData* preference = TDbZakl::Current().UserLumra().Preference();
    ASSERT_NE(preference, nullptr);
    // Another module is written as the default first, so the switch has something to change
    // whatever the demonstration user had stored.
    preference->WriteString(QStringLiteral("UNIV"), QStringLiteral("VYCHOZI_MODUL"), QStringLiteral("PRJ"));
    ASSERT_FALSE(prikazy.JeVychozimModulem());
    VymazZpravy();
    // A single answer is prepared, for the question asked when the default is switched on.
    dialog->Odpovedi = {mrYes};
    prikazy.VychoziModul();
    EXPECT_TRUE(prikazy.JeVychozimModulem());
    EXPECT_TRUE(prikazy.Akce("ItMenuUserPrefVychoziModul")->isChecked());
    VymazZpravy();
    // A repeated call does not act as a toggle: it only explains itself and the module stays the
    // default.
    prikazy.VychoziModul();
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy()[0].startsWith(u"Výchozí modul nelze vypnout.")) << Zpravy()[0].toStdString();
    EXPECT_TRUE(prikazy.JeVychozimModulem());
}

TEST_F(FrmModulCWPrikazyTest, TheSmsEchoAddressIsAskedUntilItHoldsAnAt)
{
    EXPECT_EQ(SqlEchoSms("a@b.cz"), "UPDATE TUZIVA SET ELADR_ECHO_SMS_UZIVA=" + QuotedSQLStr("a@b.cz")
                                        + " WHERE ID_UZIVA = IdUserLumra");
    // An empty address is stored as NULL, not as an empty string.
    EXPECT_EQ(SqlEchoSms(""), "UPDATE TUZIVA SET ELADR_ECHO_SMS_UZIVA=NULL WHERE ID_UZIVA = IdUserLumra");
    TKPrikazyModulu& prikazy = Kontakty().Prikazy();
    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    const auto adresa = [&] {
        return Hodnota("SELECT coalesce(ELADR_ECHO_SMS_UZIVA, '-') FROM TUZIVA WHERE ID_UZIVA = $1", {ja});
    };
    VymazZpravy();
    // Two answers are queued for one call. The first has no at sign, so it brings the message and
    // a second question; the other is accepted and stored without its surrounding spaces.
    interaction->AnswerInput(true, QStringLiteral("bez zavinace"));
    interaction->AnswerInput(true, QStringLiteral(" sms@firma.cz "));
    prikazy.EmailProSms();
    EXPECT_EQ(adresa(), "sms@firma.cz");
    EXPECT_TRUE(Zpravy().contains(u"Nebyla zadána platná emailová adresa")) << Zpravy().join(u'|').toStdString();
    EXPECT_TRUE(Zpravy().contains(u"Nová adresa sms@firma.cz byla uložena"));
    // Unchanged: nothing stored; empty: cleared.
    interaction->AnswerInput(true, QStringLiteral("sms@firma.cz"));
    prikazy.EmailProSms();
    interaction->AnswerInput(true, QString());
    prikazy.EmailProSms();
    EXPECT_EQ(adresa(), "-");
    // Four answers were queued over three calls. None left means that the invalid address was
    // asked again exactly once and the later calls asked once each.
    EXPECT_EQ(interaction->PendingAnswers(), 0);
}

TEST_F(FrmModulCWPrikazyTest, TheMailSignatureIsStoredOnlyWhenChanged)
{
    TKPrikazyModulu& prikazy = Kontakty().Prikazy();
    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    QString novy = QStringLiteral("S pozdravem\nObchodní oddělení");
    QStringList popisky;
    // Runs when a dialog is shown and plays the user: it notes the title, replaces the text and
    // confirms. It reads novy at that time, so the second round enters the same text again.
    runner->OnZobrazeno = [&](QDialog& okno) {
        popisky << okno.windowTitle();
        if (auto* memo = okno.findChild<QPlainTextEdit*>())
            memo->setPlainText(novy);
        // The user confirms the text; closing the window with it unsaved
        // would ask first.
        if (auto* pripominka = dynamic_cast<TFormPripominka*>(&okno))
            pripominka->BitBtnOk()->click();
    };
    runner->Odpovez(mrOk);
    VymazZpravy();
    prikazy.PodpisProZasilky();
    EXPECT_EQ(popisky, QStringList{"Změna vlastního podpisu pro zásilky"});
    // The new signature has to reach both the table and the user object in memory; otherwise the
    // second round would compare with an outdated text.
    EXPECT_EQ(Hodnota("SELECT PODPIS_ZAS_TXT_UZIVA FROM TUZIVA WHERE ID_UZIVA = $1", {ja}), novy);
    EXPECT_EQ(TDbZakl::Current().UserLumra().Podpis(), novy);
    EXPECT_EQ(Zpravy(), QStringList{"Podpis pro zásilku byl změněn"});
    // The same text again: nothing is stored or told.
    runner->Odpovez(mrOk);
    VymazZpravy();
    prikazy.PodpisProZasilky();
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'|').toStdString();
    // The callback holds references to local variables of this test, so it is taken off before
    // they go out of scope.
    runner->OnZobrazeno = nullptr;
}

TEST_F(FrmModulCWPrikazyTest, TheCalendarSharingOpensTheAssignmentWithItsCaptions)
{
    const TKPrirazeniVazeb p = SdileniKalendare(QStringLiteral("12"));
    EXPECT_EQ(p.TabulkaProti, "TUZIVA");
    // The same role and the same side A as in the condition of the calendar choice above: the
    // owner of the calendar is A, the user allowed to see it B. If the two places differed, a
    // granted access would have no effect there.
    EXPECT_EQ(p.IdTypVazby, 222);
    EXPECT_EQ(p.StranaZaklad, u'A');
    EXPECT_EQ(p.NadpisDostupne, "Uživatelé bez přístupu");
    EXPECT_EQ(p.NadpisPrirazene, "Uživatelé s přístupem");
    // The first %s is the owner of the calendar and the second the user being let in or shut out.
    EXPECT_EQ(p.DotazPrirazeni, "Povolit sdílení kalendáře uživatele %s uživateli %s?");
    EXPECT_EQ(p.DotazVyrazeni, "Zakázat sdílení kalendáře uživatele %s uživateli %s?");
    EXPECT_EQ(p.Titulek, "Povolení sdílení kalendáře");
    EXPECT_TRUE(p.PodminkaDostupne.startsWith("not Exists(SELECT * from TSABLO where ID_SABLO = ID_UZIVA) and "));
    // The candidates' condition runs on the server.
    EXPECT_GE(Session().DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TUZIVA WHERE ")
                                      + p.PodminkaDostupne + QStringLiteral(")")),
              1);
    // The assignment is cancelled at once; only the title of the dialog that was opened matters
    // here.
    runner->Odpovez(mrCancel);
    Kontakty().Prikazy().SdileniKalendare();
    EXPECT_EQ(runner->Spustena().constLast(), "Povolení sdílení kalendáře");
}

// ---- Integrity and developer tools ---------------------------------------------

TEST_F(FrmModulCWPrikazyTest, AClassWithoutItsRoutineOrOutsideTheDictionaryIsNotChecked)
{
    TFormModulKontakty& okno = Kontakty();
    // Dropped after the window is built, so that messages from its opening cannot get into the
    // comparison of the whole list.
    VymazZpravy();
    okno.Prikazy().KontrolaTridy();
    EXPECT_EQ(Zpravy(), QStringList{"Pro tuto třídu objektů není integritní kontrola"});
}

TEST_F(FrmModulCWPrikazyTest, TheComponentCheckFindsABrokenRoutineByName)
{
    EXPECT_EQ(SqlKontrolyKomponent(), "SET :Result = Kontrola_Komponent()");
    // PostgreSQL does not look up columns inside a plpgsql body when the function is created, so
    // this succeeds in spite of the missing column and it is left to the check to find it.
    Hodnota("CREATE FUNCTION Test_Rozbita_Rutina() RETURNS integer LANGUAGE plpgsql AS $$ "
            "BEGIN RETURN (SELECT NEEXISTUJICI_SLOUPEC FROM TOBJCT LIMIT 1); END $$");
    // Only developers may run it.
    EXPECT_THROW(KontrolaKomponent(Session()), std::exception);
    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = true WHERE ID_UZIVA = %1").arg(ja));
    const QStringList chyby = KontrolaKomponent(Session());
    // The developer flag and the broken function are removed before the results are judged, so a
    // failed assertion below leaves neither of them behind.
    Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = false WHERE ID_UZIVA = %1; "
                      "DROP FUNCTION Test_Rozbita_Rutina()").arg(ja));
    // PostgreSQL folds unquoted names to lower case, so both the routine and the column are looked
    // for in that form.
    const QStringList nalezene = chyby.filter(QStringLiteral("rutina test_rozbita_rutina(): "));
    ASSERT_EQ(nalezene.size(), 1) << chyby.join(u'\n').toStdString();
    EXPECT_TRUE(nalezene[0].contains("neexistujici_sloupec")) << nalezene[0].toStdString();
    // The branch's own routines pass.
    EXPECT_EQ(chyby.size(), 1) << chyby.join(u'\n').toStdString();
}

// ---- The calendar owner choice ---------------------------------------------------

TEST_F(FrmModulCWPrikazyTest, TheCalendarOwnerChoiceFollowsThePresetAndTheLists)
{
    const QString skupina = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR'");
    // A contact that is neither a user nor a group, so neither list of the dialog can offer it.
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Kalendář kontakt"));
    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    {
        TFormDialogKalVolbaUserGrp dialog(nullptr);
        EXPECT_TRUE(dialog.RBKalMuj()->isChecked());
        EXPECT_TRUE(dialog.RBKalMuj()->text().startsWith(u"Můj vlastní ("));
        EXPECT_EQ(dialog.DejIdVybrane(), ja);
        // A preset id of a group switches the radio button, fills the group list and swaps which
        // of the two lists is displayed.
        dialog.SetIdVybrane(skupina);
        EXPECT_TRUE(dialog.RBKalSkupiny()->isChecked());
        EXPECT_EQ(dialog.KCoVybSkupina()->IDObjektu(), skupina);
        // isHidden() is asked because the dialog itself is never shown here; isVisible() would be
        // false for both lists.
        EXPECT_FALSE(dialog.KCoVybSkupina()->isHidden());
        EXPECT_TRUE(dialog.KCoVybUzivatel()->isHidden());
        EXPECT_TRUE(dialog.BtnOK()->isEnabled());
        EXPECT_EQ(dialog.DejIdVybrane(), skupina);
    }
    {
        // A new dialog, so the second case starts from the default choice and not from the group
        // preset above.
        TFormDialogKalVolbaUserGrp dialog(nullptr);
        dialog.SetIdVybrane(kontakt);
        // An id found in neither list leaves the user's own calendar chosen.
        EXPECT_TRUE(dialog.RBKalMuj()->isChecked());
        dialog.RBKalUzivatele()->setChecked(true);
        // With the choice on another user and nobody picked, OK is disabled and the result is
        // empty; it does not fall back to the user's own id.
        dialog.KCoVybUzivatel()->SetIDObjektu(QString());
        EXPECT_FALSE(dialog.BtnOK()->isEnabled());
        EXPECT_EQ(dialog.DejIdVybrane(), QString());
        dialog.SetNadpis(QStringLiteral("Cílový kalendář"));
        EXPECT_EQ(dialog.KGrpBoxKalendar()->title(), "Cílový kalendář");
    }
}

} // namespace
