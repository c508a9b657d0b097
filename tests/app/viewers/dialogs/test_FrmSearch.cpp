// The object finder over the demonstration branch: its refusals and
// captions by mode, searching at once, the typed word (quotes included),
// the confirmation of many links and the link error dialog's "ask again".
#include "app/viewers/dialogs/FrmSearch.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KHledaniSQL.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/data/TField.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKcxGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The type a person can really be linked to an organisation by, and therefore the default of the
// helper below.
constexpr int TypVazbyVyhledavace = 141; // person - organisation
// Used where the links have to fail: a person does not suit the side of the mail.
constexpr int TypZasilkyVeSchrance = 4; // mail - contact

// Keeps the requests of all finders a test opens, because each window works with its request and
// writes the outcome into it.
class FrmSearchTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }

    // A finder of the mode over the class; link mode links to proti.
    std::unique_ptr<TFormSearch> Vyhledavac(quint8 rezim, const QString& kodTridy, const QString& proti = QString(),
                                            quint8 vice = 0, int typ = TypVazbyVyhledavace)
    {
        // Each window keeps its request: a test may hold several windows.
        zadosti.push_back(std::make_unique<TKZadostOVyhledavac>(1, 0, kodTridy, vice, rezim));
        // Always the newest request. A test that opens a second finder can no longer read the
        // first one's outcome through this pointer.
        zadost = zadosti.back().get();
        // The object to link to, the link type and its being fixed are set only when proti is
        // given. The other modes do without them.
        if (!proti.isEmpty()) {
            TKDatObjekt objekt;
            // EXPECT and not ASSERT, because ASSERT can be used only in functions that return
            // void.
            EXPECT_TRUE(objekt.Stabilizuj(proti));
            zadost->SetObjekt(&objekt);
            zadost->SetTypVazby(typ);
            zadost->SetPevnyTypVazby(1);
        }
        // The caller owns the window. It ends with the test's body, before the fixture and the
        // requests in it.
        return std::unique_ptr<TFormSearch>(TFormSearch::CreateByRequest(nullptr, zadost));
    }
    // Searches by the typed word with the filter panel hidden.
    static void HledejSlovo(TFormSearch& okno, const QString& slovo)
    {
        // The click toggles the panel, so it is made only when the panel is visible. Otherwise it
        // would open it.
        if (okno.KPanelFiltryTridy()->isVisibleTo(&okno))
            okno.KXItemFiltrPanelClick();
        okno.EditSearchSlovo()->setText(slovo);
        okno.ActSearchProvedExecute();
    }
    // A list that was not opened gives no names, so a test that expects an empty result has to
    // check Active() as well.
    static QStringList Nazvy(TFormSearch& okno)
    {
        QStringList nazvy;
        TKWQuerySezDO* seznam = okno.QueSeznamSearch();
        if (!seznam->Active())
            return nazvy;
        // Records are numbered from 1. The walk leaves the list on its last record, so whoever
        // needs a certain row must move there again.
        for (int radek = 1; radek <= seznam->RecordCount(); ++radek) {
            seznam->SetRecNo(radek);
            nazvy << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        }
        return nazvy;
    }
    // The object may stand on either side of a link, so both columns are searched.
    static int PocetVazeb(const QString& id)
    {
        return Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_B_VAZBY = $1 OR ID_A_VAZBY = $1", {id.toLongLong()})
            .toInt();
    }

    // The vector holds pointers, so when it grows the requests themselves stay where they are and
    // the windows' pointers remain valid.
    std::vector<std::unique_ptr<TKZadostOVyhledavac>> zadosti;
    TKZadostOVyhledavac* zadost = nullptr;
};

TEST_F(FrmSearchTest, WithoutARequestOrTheObjectToLinkToNoWindowIsMade)
{
    try {
        TFormSearch::CreateByRequest(nullptr, nullptr);
        // Reached only when nothing was thrown. FAIL records the failure and leaves the test.
        FAIL() << "no exception";
    } catch (ExceptLumravia& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TFormSearch.CreateByRequest - Zadost=nil"));
    }
    // The mode asks for a link, but no object to link to is set in the request.
    TKZadostOVyhledavac bezObjektu(1, 0, QStringLiteral("OBSUOS"), 0, kzv_VyberProVazbu);
    try {
        TFormSearch::CreateByRequest(nullptr, &bezObjektu);
        FAIL() << "no exception";
    } catch (ExceptLumravia& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TFormSearch.CreateByRequest - ProtiObjekt není určen"));
    }
}

TEST_F(FrmSearchTest, TheModesHaveTheirCaptionsAndCommands)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Titulní s.r.o."));
    const struct {
        quint8 Rezim;
        const char* Titulek;
        bool PanelVazby;
        bool Zvolit;
        bool Propojit;
    } pripady[] = {
        {kzv_Prohlizeni, "Vyhledávač", false, false, false},
        {kzv_VyberObjektu, "Vyhledávač - volba objektu", false, true, false},
        {kzv_VyberProVazbu, "Vyhledávač - volba objektu pro nové propojení", true, false, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Titulek);
        // Only the linking mode gets the organisation; the others pass an empty id, which the
        // helper leaves out.
        auto okno = Vyhledavac(p.Rezim, QStringLiteral("OBSUOS"), p.Rezim == kzv_VyberProVazbu ? firma : QString());
        EXPECT_EQ(okno->windowTitle(), QString::fromUtf8(p.Titulek));
        // Outside the linking mode the panel does not exist at all, so the name label is read only
        // where the panel is expected.
        EXPECT_EQ(okno->PanelVazba() != nullptr, p.PanelVazby);
        EXPECT_EQ(okno->Akce(QStringLiteral("ActZvolitObjekt"))->isVisible(), p.Zvolit);
        EXPECT_EQ(okno->Akce(QStringLiteral("ActVazbaOdejdi"))->isVisible(), p.Propojit);
        EXPECT_FALSE(okno->Akce(QStringLiteral("ActVazbaPokracuj"))->isVisible());
        if (p.PanelVazby) {
            EXPECT_EQ(okno->LblNazevObjektu()->text(), QStringLiteral("Titulní s.r.o."));
        }
    }
}

TEST_F(FrmSearchTest, ChoosingASubclassSearchesAtOnceAndBrowsingOfAllWaits)
{
    // Created before the window is initialised, since the search under test runs inside
    // InitVyhledavac.
    NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Okamžitý Hledaný"));
    auto volba = Vyhledavac(kzv_VyberObjektu, QStringLiteral("OBSUOS"));
    volba->InitVyhledavac();
    EXPECT_TRUE(volba->Inicializovan()) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(volba->QueSeznamSearch()->Active());
    EXPECT_TRUE(Nazvy(*volba).contains(QStringLiteral("Okamžitý Hledaný")));
    // The list already answers the current condition, so there is nothing to search for again.
    EXPECT_FALSE(volba->Akce(QStringLiteral("ActSearchProved"))->isEnabled());

    // OB is the class of all objects. Browsing it must not start a search by itself, and the list
    // stays closed.
    auto prohlizeni = Vyhledavac(kzv_Prohlizeni, QStringLiteral("OB"));
    prohlizeni->InitVyhledavac();
    EXPECT_FALSE(prohlizeni->QueSeznamSearch()->Active());
}

TEST_F(FrmSearchTest, ChoosingReturnsTheObjectAndClosesWithOk)
{
    NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Zvolený Qzvol"));
    auto okno = Vyhledavac(kzv_VyberObjektu, QStringLiteral("OBSUOS"));
    okno->InitVyhledavac();
    HledejSlovo(*okno, QStringLiteral("Qzvol"));
    ASSERT_EQ(Nazvy(*okno), QStringList{QStringLiteral("Zvolený Qzvol")}) << Zpravy().join(u'\n').toStdString();
    // Nazvy has moved through the list, so the row to be chosen is set again.
    okno->QueSeznamSearch()->First();
    okno->Akce(QStringLiteral("ActZvolitObjekt"))->trigger();
    EXPECT_EQ(okno->result(), int(mrOk));
    // The choice is handed over in the request, not in the window: the outcome 1 and the chosen
    // object are read from there.
    EXPECT_EQ(zadost->Vysledek(), 1);
    ASSERT_NE(zadost->DejPrvniObjekt(), nullptr);
    EXPECT_EQ(zadost->DejPrvniObjekt()->Nazev(), QStringLiteral("Zvolený Qzvol"));
}

TEST_F(FrmSearchTest, TheTypedWordIsALiteralThatCannotChangeTheCondition)
{
    // A single word is looked up in lower case among the stored words, or as typed in the full
    // text.
    EXPECT_EQ(PodminkaSlovaVyhledavace(QStringLiteral("Novák")),
              QStringLiteral("(EXISTS (SELECT * FROM TWORDS WHERE ID_WORDS = ID_OBJCT AND TEXT_WORDS = \"novák\") OR "
                             "Fulltext(\"\", ID_OBJCT, \"Novák\"))"));
    // A text with a space cannot equal one stored word, so only the full text is left.
    EXPECT_EQ(PodminkaSlovaVyhledavace(QStringLiteral("Jan Novák")),
              QStringLiteral("Fulltext(\"\", ID_OBJCT, \"Jan Novák\")"));
    // Each quote inside the word is doubled. The typed a")OR("1 becomes "a"")OR(""1", which is
    // still one literal, so its bracket and OR remain plain characters.
    EXPECT_EQ(PodminkaSlovaVyhledavace(QStringLiteral("a\")OR(\"1")),
              QStringLiteral("(EXISTS (SELECT * FROM TWORDS WHERE ID_WORDS = ID_OBJCT AND TEXT_WORDS = "
                             "\"a\"\")or(\"\"1\") OR Fulltext(\"\", ID_OBJCT, \"a\"\")OR(\"\"1\"))"));

    // Made-up words, so that the demonstration data cannot add rows of their own.
    NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Slovní Qwyxa"));
    NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Uvozovka Q\"x'y"));
    auto okno = Vyhledavac(kzv_Prohlizeni, QStringLiteral("OBSUOS"));
    okno->InitVyhledavac();
    // The last two inputs would return every person if they got into the condition. As literals
    // they match nobody, so the expected list is empty.
    const struct {
        const char* Slovo;
        QStringList Nazvy;
    } pripady[] = {
        {"qwyxa", {QStringLiteral("Slovní Qwyxa")}},   // a whole word of TWORDS
        {"wyx", {QStringLiteral("Slovní Qwyxa")}},     // the content
        {"Slovní Qwy", {QStringLiteral("Slovní Qwyxa")}}, // with a space: the content only
        {"Q\"x'y", {QStringLiteral("Uvozovka Q\"x'y")}},
        {"\" OR \"\"=\"", {}},
        {"x') OR (1=1", {}},
    };
    // One window serves all cases, so each search must also replace the result of the one before
    // it.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Slovo);
        VymazZpravy();
        HledejSlovo(*okno, QString::fromUtf8(p.Slovo));
        // Tells an empty result from a failed query, as Nazvy gives an empty list for both.
        EXPECT_TRUE(okno->QueSeznamSearch()->Active()) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(Nazvy(*okno), p.Nazvy);
    }
}

TEST_F(FrmSearchTest, LinkingMoreThanFiftyRowsAsksFirst)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Mnoho s.r.o."));
    // Makes 51 persons, numbered 00 to 50, one more than can be linked without a question.
    for (int i = 0; i < 51; ++i)
        NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Qmnoh Osoba %1").arg(i, 2, 10, QLatin1Char('0')));
    // The refused run goes first. It makes no links, so the second one finds the organisation
    // still without any.
    for (const int oznaceno : {51, 50}) {
        SCOPED_TRACE(oznaceno);
        auto okno = Vyhledavac(kzv_VyberProVazbu, QStringLiteral("OBSUOS"), firma, 1);
        okno->InitVyhledavac();
        HledejSlovo(*okno, QStringLiteral("qmnoh"));
        ASSERT_EQ(okno->QueSeznamSearch()->RecordCount(), 51) << Zpravy().join(u'\n').toStdString();
        TKcxGrid* grid = okno->KDBGridSearch();
        grid->selectAll();
        // Rows count from 0, so row 50 is the 51st and dropping it leaves exactly 50 selected.
        if (oznaceno == 50)
            grid->selectionModel()->select(grid->model()->index(50, 0),
                                           QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        // The requests pile up over both passes, so only one that is added after this point counts
        // as a question.
        const std::size_t pred = interaction->Requests().size();
        // Prepared only where the question is expected, so that no answer is left over in the
        // other pass.
        if (oznaceno == 51)
            interaction->AnswerMessage(mrNo);
        okno->Akce(QStringLiteral("ActVazbaOdejdi"))->trigger();
        const bool zeptal = interaction->Requests().size() > pred
                            && interaction->Requests().back().Text.contains(QStringLiteral("velký počet (51)"));
        EXPECT_EQ(zeptal, oznaceno == 51);
        if (oznaceno == 51) {
            // No links nothing at all, not even the first fifty, and the request reports no
            // outcome.
            EXPECT_EQ(PocetVazeb(firma), 0);
            EXPECT_EQ(zadost->Vysledek(), 0);
        } else {
            // The organisation is new, so all its links come from this run.
            EXPECT_EQ(PocetVazeb(firma), 50) << Zpravy().join(u'\n').toStdString();
            EXPECT_EQ(zadost->Vysledek(), 1);
            EXPECT_EQ(okno->result(), int(mrOk));
        }
    }
}

TEST_F(FrmSearchTest, TheLinkErrorDialogAsksAgainOnlyWhileItsBoxIsChecked)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Chybová s.r.o."));
    for (const bool znovu : {false, true}) {
        SCOPED_TRACE(znovu);
        // Neither word contains the other, so the second pass finds only its own two persons and
        // not those of the first.
        const QString slovo = znovu ? QStringLiteral("Qchybb") : QStringLiteral("Qchyba");
        NovyObjekt(QStringLiteral("OBSUOS"), slovo + QStringLiteral(" Prvni"));
        NovyObjekt(QStringLiteral("OBSUOS"), slovo + QStringLiteral(" Druhy"));
        // A mail's type: persons cannot be its mails, every link fails.
        auto okno = Vyhledavac(kzv_VyberProVazbu, QStringLiteral("OBSUOS"), firma, 1, TypZasilkyVeSchrance);
        okno->InitVyhledavac();
        HledejSlovo(*okno, slovo);
        ASSERT_EQ(okno->QueSeznamSearch()->RecordCount(), 2) << Zpravy().join(u'\n').toStdString();
        okno->KDBGridSearch()->selectAll();
        // The runner remembers all dialogs it has run, so the number from before the action is
        // subtracted below.
        const int spusteno = int(runner->Spustena().size());
        // "Pokračovat dál bez tohoto propojení", the box as the case says.
        runner->PridejOdpoved({mrOk, 1, std::nullopt, znovu ? Qt::Checked : Qt::Unchecked});
        // With the box checked the second failure asks again and needs its own answer. Unchecked,
        // the first answer serves both, and a second one would be left over.
        if (znovu)
            runner->PridejOdpoved({mrOk, 1, std::nullopt, Qt::Checked});
        okno->Akce(QStringLiteral("ActVazbaOdejdi"))->trigger();
        // Two links fail in both passes: one dialog when the box is unchecked, two when it stays
        // checked.
        EXPECT_EQ(int(runner->Spustena().size()) - spusteno, znovu ? 2 : 1)
            << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        // No link was made, so the request holds neither an outcome nor an object, although the
        // window still closes with mrOk.
        EXPECT_EQ(zadost->Vysledek(), 0);
        EXPECT_EQ(zadost->DejPocet(), 0);
        EXPECT_EQ(okno->result(), int(mrOk));
    }
}

TEST_F(FrmSearchTest, TheFilterPanelFlagCarriesToTheNextFinder)
{
    // The flag is shared by all finders, so it is set here and does not depend on which tests ran
    // before.
    TFormSearch::FiltrPanelZobrazen() = true;
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Panelová s.r.o."));
    auto prvni = Vyhledavac(kzv_VyberObjektu, QStringLiteral("OBSUOS"));
    prvni->InitVyhledavac();
    EXPECT_TRUE(prvni->KPanelFiltryTridy()->isVisibleTo(prvni.get()));
    // The click hides the panel and also stores the new state in the shared flag.
    prvni->KXItemFiltrPanelClick();
    EXPECT_FALSE(TFormSearch::FiltrPanelZobrazen());
    // With the panel gone the field for the typed word takes over.
    EXPECT_TRUE(prvni->EditSearchSlovo()->isVisibleTo(prvni.get()));
    // The second finder has another mode and opens while the first still exists, so the state can
    // come only from the shared flag.
    auto druhy = Vyhledavac(kzv_VyberProVazbu, QStringLiteral("OBSUOS"), firma);
    druhy->InitVyhledavac();
    EXPECT_FALSE(druhy->KPanelFiltryTridy()->isVisibleTo(druhy.get()));
}

} // namespace
