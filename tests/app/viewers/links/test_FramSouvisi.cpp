// The "Souvisí" card over the demonstration branch: the empty list and the
// unsaved master, the sides of a new link, the open viewers offered for
// linking, the urgency and the link-type column, the parameters of the
// mail to the related contacts, the overview text, and a link made by
// another session reaching a viewer's card.
#include "app/shell/modules/FrmModul.h"
#include "app/viewers/generic/FmeViewObjct.h"
#include "app/viewers/links/FramSouvisi.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "app/viewers/support/TypyVazeb.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKXItem.h"
#include "visual/controls/KPageControl.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Tests the card that lists the objects linked to a master object, with rows written by SQL and
// dialog answers queued beforehand. Navaz opens a class query for the master and binds the
// fixture's card to it; a test then sets class, link type or urgency and reads the list, the menus
// or the database. The card keeps using that query, so their lifetimes are tied together. The last
// two tests do not call Navaz and reach a card through a viewer and a module window instead.
constexpr int TypClenRodiny = 216;   // person - person, a system type
// Test types: side A shorter than side B, and the type 1 of one class.
constexpr int TypKontaktOsoba = 9301;
// The value itself matters: type 1 has one class on both sides, yet it is expected to be linked
// without asking for the side, unlike TypClenRodiny.
constexpr int TypJedna = 1;

// Owns the query and the card bound to it, and starts a test with a new card under DEMOSPRAVCE.
// Tests may replace or drop the card, but the query has to outlive whichever card is bound to it.
class FramSouvisiTest : public ProhlizeceTest {
protected:
    // Runs once, before the first card exists, so the added link types and the exact-urgency
    // setting are already stored when cards are built.
    static void SetUpTestSuite()
    {
        ProhlizeceTest::SetUpTestSuite();
        // Class codes act as prefixes: side A, 'OBSU', takes in both OBSUOR and OBSUOS, while side
        // B, 'OBSUOS', takes persons only. The side tests rest on this difference in length.
        Pg(QStringLiteral("INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, "
                          "TRIDA_A_ROLES, TRIDA_B_ROLES) VALUES (%1, 'TKOS', 'Kontakt a osoba', 'Kontakt', 'Osoba', "
                          "'OBSU', 'OBSUOS'), (%2, 'TJED', 'Osoba s osobou', 'Osoba', 'Osoba', 'OBSUOS', 'OBSUOS')")
               .arg(TypKontaktOsoba)
               .arg(TypJedna));
        // The urgency combo offers the letters A to C with exact urgency on.
        Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'NALEHAVOST_EXACT'; "
                          "INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('LUMRAVIA', "
                          "'NALEHAVOST_EXACT', 'TRUE')"));
    }
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        frame = std::make_unique<TFrameSouvisi>(nullptr);
    }
    void TearDown() override
    {
        // The card goes first because it was bound to the raw pointer of the query; both go before
        // the base fixture ends, as the query uses its session.
        frame.reset();
        query.reset();
        ProhlizeceTest::TearDown();
    }

    // Inserts a link with a on side A and b on side B and returns its id. The classes of both
    // sides are copied from TOBJCT, so they agree with the objects. For TypZamestnanec the callers
    // pass the person first and the firm second.
    static QString Vazba(int typ, const QString& a, const QString& b)
    {
        return Hodnota("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                       "TRIDA_B_VAZBY) SELECT DEJ_CIS_ID(), $1, $2, $3, "
                       "(SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $2), "
                       "(SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $3) RETURNING ID_VAZBY",
                       {typ, a.toLongLong(), b.toLongLong()});
    }

    // The card bound as a host binds it, to the class query of the object.
    void Navaz(const QString& kodTridy, const QString& id)
    {
        // Assigning here frees the former query, which a card bound earlier would still point to.
        // Call this once per card, or make a new card first.
        query = std::make_unique<TKWQueryTrida>();
        query->SetConnection(&Session());
        query->SetKodTridy(kodTridy);
        query->SetIdObjektu(id);
        query->Open();
        frame->Inicializuj(query.get());
    }
    // Returns the names in list order. A closed list gives an empty result too, so a test that
    // expects no rows has to check Active() separately.
    QStringList Nazvy() const
    {
        QStringList nazvy;
        TKWQuerySezDO* seznam = frame->GetQueSeznamDO();
        if (!seznam->Active())
            return nazvy;
        // Reading moves the list's own cursor, so the row is remembered and put back; otherwise a
        // check would change the state under test.
        const int radek = seznam->RecNo();
        for (seznam->First(); !seznam->Eof(); seznam->Next())
            nazvy << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        seznam->SetRecNo(radek);
        return nazvy;
    }

    std::unique_ptr<TKWQueryTrida> query;
    std::unique_ptr<TFrameSouvisi> frame;
};

TEST_F(FramSouvisiTest, AnEmptyListDisablesTheRowCommandsAndHasNothingForTheBasket)
{
    Navaz(QStringLiteral("OBSUOR"), NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Osamělá s.r.o.")));
    // A chosen class and an open list show that the list is empty because there are no links, not
    // because it was never loaded.
    ASSERT_NE(frame->VybranaTrida(), nullptr);
    ASSERT_TRUE(frame->GetQueSeznamDO()->Active()) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(Nazvy().isEmpty());
    for (QAction* akce : {frame->KActQueView(), frame->KActQueEdtSouvisi(), frame->KActQueDelSouvisi(),
                          frame->ActGenerujPreview()})
        EXPECT_FALSE(akce->isEnabled()) << akce->objectName().toStdString();
    // Adding a link needs a saved master but no current row, so it stays available on an empty
    // list.
    EXPECT_TRUE(frame->KActQueInsSouvisi()->isEnabled());
    VymazZpravy();
    frame->ActVseDoSchrankyExecute();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není co vkládat")});
}

TEST_F(FramSouvisiTest, ANewUnsavedMasterShowsTheNoticeInsteadOfTheList)
{
    Navaz(QStringLiteral("OBSUOR"), NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Uložená s.r.o.")));
    // isVisible() is true only when the parents are shown as well, so the checks below need the
    // card on screen.
    frame->show();
    ASSERT_TRUE(frame->DBGrid()->isVisible());
    // Insert() makes the master a new record with nothing stored to link to; the second
    // NastavObjekt call lets the card take in that state. Cancel() followed by another call goes
    // the way back.
    query->Insert();
    frame->NastavObjekt(query.get());
    EXPECT_FALSE(frame->DBGrid()->isVisible());
    EXPECT_TRUE(frame->StTxtInfo()->isVisible());
    EXPECT_TRUE(frame->StTxtInfo()->text().startsWith(QStringLiteral("\r\n  Vytváříte nový objekt")));
    EXPECT_FALSE(frame->SubMnNovy()->isEnabled());
    EXPECT_FALSE(frame->KActQueInsSouvisi()->isEnabled());
    query->Cancel();
    frame->NastavObjekt(query.get());
    EXPECT_TRUE(frame->DBGrid()->isVisible());
    EXPECT_FALSE(frame->StTxtInfo()->isVisible());
    EXPECT_TRUE(frame->SubMnNovy()->isEnabled());
}

TEST_F(FramSouvisiTest, TheSidesOfADirectLinkFollowTheTypesClassesOrTheUser)
{
    // StranaObjektu is the side expected for the newly linked object, so the master is on the
    // opposite one. Dialog says whether the user is to be asked.
    struct TPripad {
        const char* Nazev;
        const char* TridaMastera;
        int Typ;
        bool Dialog;
        char StranaObjektu;
    };
    // In the first case the master is OBSUOS, which matches the longer side B, so the linked
    // person gets A. In the second the master is OBSUOR, which fits only side A, and the person
    // gets B.
    const TPripad pripady[] = {
        // A shorter than B: the master takes B exactly when it is a person.
        {"a person master takes side B", "OBSUOS", TypKontaktOsoba, false, 'A'},
        {"an organisation master takes side A", "OBSUOR", TypKontaktOsoba, false, 'B'},
        // One class on both sides: the user decides, except for type 1.
        {"a family member asks", "OBSUOS", TypClenRodiny, true, 'B'},
        {"type 1 never asks", "OBSUOS", TypJedna, false, 'A'},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // The old card is destroyed while its query still lives; only then does Navaz replace the
        // query.
        frame = std::make_unique<TFrameSouvisi>(nullptr);
        Navaz(QLatin1String(p.TridaMastera), NovyObjekt(QLatin1String(p.TridaMastera), QString::fromUtf8(p.Nazev)));
        const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Strana ") + QString::fromUtf8(p.Nazev));
        frame->SetTypVazbyMenitelny(false);
        frame->SetTypVazby(p.Typ);
        // The runner keeps its record across the cases, so the dialogs are counted as a difference
        // from here.
        const qsizetype spustena = runner->Spustena().size();
        // The answer must be waiting before PropojSObjektem runs the dialog, and it is queued only
        // where a dialog is expected, so none is left over for the next case.
        if (p.Dialog)
            runner->PridejOdpoved({mrOk, 1});
        frame->PropojSObjektem(osoba);
        EXPECT_EQ(runner->Spustena().size() - spustena, p.Dialog ? 1 : 0);
        // The linked person is new in each case, so the person and the type find the one link,
        // whichever side it took. If no link was made, the comparison below fails and prints the
        // messages.
        const QString strana = Hodnota("SELECT CASE WHEN ID_A_VAZBY = $1 THEN 'A' ELSE 'B' END FROM TVAZBY WHERE "
                                       "ID_ROLES_VAZBY = $2 AND $1 IN (ID_A_VAZBY, ID_B_VAZBY)",
                                       {osoba.toLongLong(), p.Typ});
        EXPECT_EQ(strana, QString(QLatin1Char(p.StranaObjektu))) << Zpravy().join(u'\n').toStdString();
    }
}

TEST_F(FramSouvisiTest, LinkingWithAnOpenViewerLeavesOutTheMasterAndObjectsJoinedByTheType)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Otevřená s.r.o."));
    const QString spojena = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Spojená Osoba"));
    const QString volna = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Volná Osoba"));
    Vazba(TypZamestnanec, spojena, firma);
    // The master's own viewer is opened too, otherwise its absence from the offer would prove
    // nothing.
    for (const QString& id : {firma, spojena, volna})
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
    ASSERT_EQ(PocetProhlizecu(), 3) << Zpravy().join(u'\n').toStdString();
    Navaz(QStringLiteral("OBSUOR"), firma);
    // Refills the submenu before reading it, since the offer depends on the class and link type
    // set at that moment.
    const auto nabidka = [this] {
        frame->NaplnSubMnObjekty();
        QStringList texty;
        for (const QAction* akce : frame->SubMnObjekty()->actions())
            texty << akce->text();
        return texty;
    };
    frame->SetTypVazby(0);
    // With type 0 only the master is left out of the three viewers, which leaves two. With
    // TypZamestnanec the person already joined by that type drops out as well, which leaves one.
    EXPECT_EQ(nabidka().size(), 2) << nabidka().join(u',').toStdString();
    frame->SetTypVazby(TypZamestnanec);
    const QStringList sTypem = nabidka();
    ASSERT_EQ(sTypem.size(), 1) << sTypem.join(u',').toStdString();
    EXPECT_TRUE(sTypem.first().contains(QStringLiteral("Volná Osoba")));
    // A class that no open viewer has offers nothing.
    frame->VyberTridu(QStringLiteral("OBDO"));
    EXPECT_TRUE(nabidka().isEmpty());
    for (const QString& id : {firma, spojena, volna})
        Prohlizec(id)->close();
}

TEST_F(FramSouvisiTest, TheUrgencyLetterReachesTheListUnchangedAndTheTypeColumnFollowsTheType)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Naléhavá s.r.o."));
    Vazba(TypZamestnanec, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Eva Naléhavá")), firma);
    Navaz(QStringLiteral("OBSUOR"), firma);
    // Both the letters and a digit must come back as they were set, from the card and from its
    // list; a conversion to a number on the way would lose the letters.
    for (const char* kod : {"A", "B", "C", "3"}) {
        frame->SetNalehavost(QLatin1String(kod));
        EXPECT_EQ(frame->GetQueSeznamDO()->MasterNalehavost(), QLatin1Char(kod[0]));
        EXPECT_EQ(frame->DejNalehavost(), QLatin1String(kod));
    }
    // No urgency falls back to '3', so the list still has a value to work with.
    frame->SetNalehavost(QString());
    EXPECT_EQ(frame->GetQueSeznamDO()->MasterNalehavost(), u'3');

    TKDBGrid* grid = frame->DBGrid();
    // The position is looked up at each use, not kept. It is negative when the grid has no such
    // column, which the assertion below rules out.
    const auto sloupec = [grid] { return grid->ColumnByFieldName(QStringLiteral("NAZEV_TYPU_VAZBY")); };
    ASSERT_GE(sloupec(), 0);
    EXPECT_FALSE(grid->isColumnHidden(sloupec()));
    // The visual index is the place on screen, so this holds wherever the field stands in the
    // dataset.
    EXPECT_EQ(grid->horizontalHeader()->visualIndex(sloupec()), 0);
    EXPECT_EQ(grid->SirkaSloupce(QStringLiteral("NAZEV_TYPU_VAZBY")), 150);
    frame->SetTypVazby(TypZamestnanec);
    ASSERT_EQ(Nazvy(), QStringList{QStringLiteral("Eva Naléhavá")});
    // Once one link type is chosen, the column would repeat the same name in each row, so it is
    // hidden.
    EXPECT_TRUE(grid->isColumnHidden(sloupec()));
}

TEST_F(FramSouvisiTest, TheMailToTheRelatedContactsCarriesItsParametersInTheirOrder)
{
    Navaz(QStringLiteral("OBSUOR"), NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Adresná s.r.o.")));
    frame->VyberTridu(QStringLiteral("OBSUOS"));
    frame->SetNalehavost(QStringLiteral("A"));
    frame->SetTypVazby(TypZamestnanec);
    TKFilter panel;
    panel.SetVyraz(QStringLiteral("NAZEV_OBJCT <> \"X\""));
    // The list is handed the address of a local filter, which is gone before TearDown destroys the
    // card. That is one more reason why the pointer is set back to null further down.
    frame->GetQueSeznamDO()->SetFilterPanel(&panel);
    frame->GetQueSeznamDO()->SetFilterVybPole(QStringLiteral("ID_OBJCT > 0"));
    TKZadostOprohlizec zadost;
    frame->PridejParamSouvisejicich(zadost);
    QStringList poradi;
    TParams& params = *zadost.DejParams();
    for (int i = 0; i < params.Count(); ++i)
        poradi << params.Items(i)->Name() + u'=' + params.Items(i)->AsString();
    // The sequence is checked along with the values. 141 is TypZamestnanec, and the two filters
    // are joined by "and" with the panel's filter first.
    EXPECT_EQ(poradi, (QStringList{QStringLiteral("SouvisejicimKontaktum=True"),
                                   QStringLiteral("AktKodTridyObsah=OBSUOS"), QStringLiteral("MasterNalehavost=A"),
                                   QStringLiteral("MasterTypVazby=141"),
                                   QStringLiteral("Filtr=NAZEV_OBJCT <> \"X\" and ID_OBJCT > 0")}));
    // Without filters there is no "Filtr" at all.
    frame->GetQueSeznamDO()->SetFilterPanel(nullptr);
    frame->GetQueSeznamDO()->SetFilterVybPole(QString());
    TKZadostOprohlizec bezFiltru;
    frame->PridejParamSouvisejicich(bezFiltru);
    EXPECT_EQ(bezFiltru.DejParams()->FindParam(QStringLiteral("Filtr")), nullptr);
    // The mail and the letter are for contacts only; the letter is silent
    // without a class, the mail warns.
    EXPECT_TRUE(frame->ActZasilkaKontaktum()->isVisible());
    // OBDO is not a class of contacts, so choosing it must hide both commands, though the link
    // type and urgency stay set.
    frame->VyberTridu(QStringLiteral("OBDO"));
    EXPECT_FALSE(frame->ActZasilkaKontaktum()->isVisible());
    EXPECT_FALSE(frame->ActDopisKontaktum()->isVisible());
}

TEST_F(FramSouvisiTest, TheOverviewListsEachObjectsNameDatesAndTextAndKeepsTheRow)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Přehledná s.r.o."));
    const QString alena = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Alena Přehledná"));
    const QString bohdan = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Bohdan Přehledný"));
    Pg(QStringLiteral("UPDATE TOBJCT SET TEXT_OBJCT = 'Poznámka k Aleně', TEXT_FORM_OBJCT = 'T' WHERE ID_OBJCT = %1")
           .arg(alena));
    Vazba(TypZamestnanec, alena, firma);
    Vazba(TypZamestnanec, bohdan, firma);
    Navaz(QStringLiteral("OBSUOR"), firma);
    ASSERT_EQ(Nazvy().size(), 2);
    // The cursor is put on row 2 of 2, so that a walk through the list which does not restore it
    // would show up in the RecNo checks.
    frame->GetQueSeznamDO()->Last();
    QTextDocument dokument;
    frame->SestavPrehlednyText(dokument);
    EXPECT_EQ(frame->GetQueSeznamDO()->RecNo(), 2);
    QStringList radky = dokument.toPlainText().split(u'\n');
    // Alena takes three lines: name, dates and text. Bohdan's name therefore stands at index 3,
    // with no blank line between the objects.
    ASSERT_GE(radky.size(), 6) << dokument.toPlainText().toStdString();
    EXPECT_EQ(radky[0], QStringLiteral("Alena Přehledná"));
    EXPECT_TRUE(radky[1].startsWith(QStringLiteral("Vznik objektu: "))) << radky[1].toStdString();
    EXPECT_TRUE(radky[1].contains(QStringLiteral(" Poslední modifikace objektu: ")));
    EXPECT_EQ(radky[2], QStringLiteral("Poznámka k Aleně"));
    EXPECT_EQ(radky[3], QStringLiteral("Bohdan Přehledný"));
    // The first fragment of the first block is Alena's name, so this checks that names are bold
    // and red.
    const QTextCharFormat nazev = dokument.firstBlock().begin().fragment().charFormat();
    EXPECT_EQ(nazev.foreground().color(), QColor(Qt::red));
    EXPECT_EQ(nazev.fontWeight(), QFont::Bold);

    // Everything into the basket, which is asked to be emptied first.
    TKLumraObjBasket* kos = TDbZakl::Current().GlobInfo().DejObjBasket();
    kos->Vymaz();
    TKDatObjekt jiny;
    ASSERT_TRUE(jiny.Stabilizuj(firma));
    // The firm is put in first, so that the basket is not empty and the question about emptying it
    // has a reason to appear.
    kos->PridejObjekt(jiny, false);
    interaction->AnswerMessage(mrYes);
    VymazZpravy();
    frame->ActVseDoSchrankyExecute();
    // Two means Alena and Bohdan only; had the basket not been emptied, the firm would make it
    // three.
    EXPECT_EQ(kos->Count(), 2);
    EXPECT_EQ(kos->DejObjekt(firma), nullptr);
    ASSERT_FALSE(Zpravy().isEmpty());
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Počet objektů ve schránce: "))) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(frame->GetQueSeznamDO()->RecNo(), 2);
    // The basket belongs to the shared global information, not to the card, so it is left empty
    // for other tests.
    kos->Vymaz();
}

TEST_F(FramSouvisiTest, TheViewersCardShowsAnotherSessionsLinksWithoutARefresh)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Souvisící s.r.o."));
    Vazba(TypZamestnanec, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Cyril Souvisící")), firma);
    GlobAkce().OtevriProhlizecId(firma, nullptr, false);
    TFmView* prohlizec = Prohlizec(firma);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    // The viewer finishes its start only after the opening call has returned, so the test waits
    // before touching its pages.
    ASSERT_TRUE(test::WaitUntil([&] { return prohlizec->Inicializovan(); }));
    // The card is made when its page is first shown, not together with the viewer; the page is
    // switched below to bring it into being.
    EXPECT_EQ(prohlizec->FrameSouvisi(), nullptr);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShSouvisi());
    ASSERT_NE(prohlizec->FrameSouvisi(), nullptr);
    auto* karta = dynamic_cast<TFrameSouvisi*>(prohlizec->FrameSouvisi()->Ramec());
    ASSERT_NE(karta, nullptr);
    frame.reset();
    // Does the same as Nazvy over the viewer's card. It runs repeatedly inside WaitUntil, so
    // putting the row back matters here as well.
    auto nazvy = [karta] {
        QStringList vysledek;
        TKWQuerySezDO* seznam = karta->GetQueSeznamDO();
        if (!seznam->Active())
            return vysledek;
        const int radek = seznam->RecNo();
        for (seznam->First(); !seznam->Eof(); seznam->Next())
            vysledek << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        seznam->SetRecNo(radek);
        return vysledek;
    };
    ASSERT_EQ(nazvy(), QStringList{QStringLiteral("Cyril Souvisící")}) << Zpravy().join(u'\n').toStdString();
    // The link is written straight to the database, and the test calls no refresh on the card. The
    // second name can appear only if the card learns of the change by itself.
    const QString idVazby = Vazba(TypZamestnanec, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Dana Nová")), firma);
    EXPECT_TRUE(test::WaitUntil([&] { return nazvy().size() == 2; })) << nazvy().join(u',').toStdString();
    Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY = %1").arg(idVazby));
    // A removed link must arrive the same way, bringing the list back from two names to one.
    EXPECT_TRUE(test::WaitUntil([&] { return nazvy().size() == 1; })) << nazvy().join(u',').toStdString();
    prohlizec->close();
}

TEST_F(FramSouvisiTest, TheModuleWindowsPageShowsTheCardOfItsDetailsObject)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Modulová s.r.o."));
    Vazba(TypZamestnanec, NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Iva Modulová")), firma);
    // The query is built by hand because Navaz would also bind it to the fixture's own card, while
    // here the module window is to make one.
    query = std::make_unique<TKWQueryTrida>();
    query->SetConnection(&Session());
    query->SetKodTridy(QStringLiteral("OBSUOR"));
    query->SetIdObjektu(firma);
    query->Open();
    TFormModul modul(nullptr, QStringLiteral("SWM"), QStringLiteral("OBSUOR"));
    modul.Loaded();
    modul.show();
    // Without a detail dataset the page stays empty.
    modul.PageCtr()->setCurrentWidget(modul.TabShSouvisi());
    EXPECT_EQ(modul.TabShSouvisi()->findChild<TFrameSouvisi*>(), nullptr);
    // Leaving for the detail page makes the return a real page change; setting the page that is
    // already current would change nothing.
    modul.PageCtr()->setCurrentWidget(modul.TabShDetail());
    modul.DsTabDet()->SetDataSet(query.get());
    modul.PageCtr()->setCurrentWidget(modul.TabShSouvisi());
    auto* karta = modul.TabShSouvisi()->findChild<TFrameSouvisi*>();
    ASSERT_NE(karta, nullptr);
    // The card took its master from the dataset behind the detail page, not from anything the test
    // gave it directly.
    EXPECT_EQ(karta->MasterObjekt()->Id(), firma);
    TKWQuerySezDO* seznam = karta->GetQueSeznamDO();
    ASSERT_TRUE(seznam->Active()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), QStringLiteral("Iva Modulová"));
    // The query belongs to the fixture, so the window lets go of it before it closes.
    modul.DsTabDet()->SetDataSet(nullptr);
    modul.close();
}

} // namespace
