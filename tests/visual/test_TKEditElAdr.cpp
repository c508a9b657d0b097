// The addressee edit and list over the demonstration branch: the offer's
// limits, taking the typed text, the display of addressees and the list
// box's rows and deleting.
#include "visual/controls/TKEditElAdr.h"
#include "visual/support/ObjectDialogFixture.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "platform/data/TDataSource.h"
#include "visual/style/KBarvy.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

// Every test gets an edit that is already joined to the session and to an empty addressee list, so
// a test only picks the kind of entry and feeds in the text.
class TKEditElAdrTest : public ObjectDialogTest<> {
protected:
    void SetUp() override
    {
        // The base opens the session that the next lines use. A failed ASSERT inside it returns
        // only from the base's own SetUp, so the failure has to be asked for here before Session()
        // is touched.
        ObjectDialogTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        edit.SetConnection(Session());
        // The edit works on the fixture's list by its address. Tests can therefore add to seznam
        // or read it directly and see what the edit shows or has written.
        edit.SetSeznamAdresatu(&seznam);
    }
    // Contacts of one class named by the prefix and a number.
    static void Kontakty(const QString& predpona, int pocet)
    {
        // Counting from 100 gives every name three digits, so a longer prefix picks a known share.
        // With 21 contacts the names run from 100 to 120, and "11" matches 110 to 119, which is
        // ten of them.
        for (int i = 0; i < pocet; ++i)
            Hodnota("SELECT CREATE_OBJCT('OBSUOR', $1)", {predpona + QString::number(100 + i)});
    }

    // Declared before the edit, so it is destroyed after it; the edit holds a pointer to this
    // list.
    TSeznamAdresatu seznam;
    TKEditElAdr edit;
};

// An offer needs at least two characters and at most twenty matches. Too many matches give an
// empty offer, not the first twenty.
TEST_F(TKEditElAdrTest, TheOfferStartsAtTwoCharactersAndStopsAboveTwentyMatches)
{
    // Twenty and twenty-one contacts stand on the two sides of the limit: "Dvacítka" is offered
    // whole, "Přetížená" not at all until "Přetížená 11" narrows it to ten.
    Kontakty(QStringLiteral("Dvacítka "), 20);
    Kontakty(QStringLiteral("Přetížená "), 21);
    const struct {
        const char* Text;
        std::size_t Nabidka;
    } pripady[] = {
        {"D", 0},
        {"Dvacítka", 20},
        {"Dvacítka 10", 10},
        {"Přetížená", 0},
        {"Přetížená 11", 10},
    };
    edit.SetDruhPolozek(dpe_ElAdr);
    for (const auto& p : pripady) {
        edit.NactiNabidku(QString::fromUtf8(p.Text));
        EXPECT_EQ(edit.Nabidka().size(), p.Nabidka) << p.Text;
        // A filled offer starts with its first row chosen; an empty one has the index -1.
        EXPECT_EQ(edit.IndexNabidky(), p.Nabidka ? 0 : -1) << p.Text;
    }
}

// For mail addresses a typed at sign means an address is being written, so no names are offered.
TEST_F(TKEditElAdrTest, AnAtSignSkipsTheNamesExceptForInternalUsers)
{
    // The contact's name begins with exactly the text typed below, so an empty offer comes from
    // the at sign and not from a lack of matches.
    const QString firma = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'zavináč@firma')");
    ASSERT_FALSE(firma.isEmpty());
    edit.SetDruhPolozek(dpe_ElAdr);
    edit.NactiNabidku(QStringLiteral("zavináč@"));
    EXPECT_TRUE(edit.Nabidka().empty());
    edit.SetDruhPolozek(dpe_InterUziva);
    // The user's name is read from the database, so the test holds whatever the demonstration
    // branch calls him.
    const QString uzivatel = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1",
                                     {IdUzivatele(QStringLiteral("DEMOOBCHODNIK")).toLongLong()});
    edit.NactiNabidku(uzivatel.left(4));
    // This must be fatal, since front() of an empty offer is undefined.
    ASSERT_FALSE(edit.Nabidka().empty()) << uzivatel.toStdString();
    EXPECT_TRUE(edit.Nabidka().front().Popis.startsWith(uzivatel.left(4)));
}

// Text taken from the edit ends in one of three ways: it is added, silently refused as a
// duplicate, or refused with a message that depends on the kind of entry.
TEST_F(TKEditElAdrTest, EachOutcomeOfTakingTheTypedText)
{
    const QString uzivatel = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1",
                                     {IdUzivatele(QStringLiteral("DEMOOBCHODNIK")).toLongLong()});
    // The rows share one list and depend on their order. The second is a duplicate only because
    // the first has added the address, and it differs from it just in the case of letters.
    const struct {
        const char* Popis;
        TDruhPolozekElAdr Druh;
        QString Text;
        bool Pridano;
        QString Hlaseni;
    } pripady[] = {
        {"a new address", dpe_ElAdr, QStringLiteral("nova@adresa.cz"), true, QString()},
        {"the same address again", dpe_ElAdr, QStringLiteral("NOVA@adresa.cz"), false, QString()},
        {"no address", dpe_ElAdr, QStringLiteral("nikdo nikde"), false, QStringLiteral("<nikdo nikde> není emailová adresa")},
        {"an address with a blank", dpe_ElAdr, QStringLiteral("a b@c.cz"), false, QStringLiteral("<a b@c.cz> není emailová adresa")},
        {"not internal", dpe_ElAdrInter, QStringLiteral("nikdo"), false,
         QStringLiteral("\"nikdo\" není interní uživatel ani lokální mailová adresa.")},
        {"not a user", dpe_InterUziva, QStringLiteral("nikdo"), false, QStringLiteral("\"nikdo\" není interní uživatel.")},
        {"a user by the offer", dpe_InterUziva, uzivatel, true, QString()},
    };
    for (const auto& p : pripady) {
        // Messages gather over the rows, so each row starts with none and compares only its own.
        Hlaseni.clear();
        edit.SetDruhPolozek(p.Druh);
        // The offer is loaded for the text before the text is taken; the last row needs it to turn
        // a name into a user.
        edit.NactiNabidku(p.Text);
        edit.setText(p.Text);
        EXPECT_EQ(edit.PridejAdresu(), p.Pridano) << p.Popis;
        EXPECT_EQ(Hlaseni.join(u'\n').trimmed(), p.Hlaseni) << p.Popis;
    }
    // Two of the seven rows add something. The check is fatal because the items are read by index
    // below.
    ASSERT_EQ(seznam.Count(), 2);
    // The first spelling stays; the refused duplicate in capitals does not overwrite it.
    EXPECT_EQ(seznam.Item(0).Adresa, QStringLiteral("nova@adresa.cz"));
    // A user taken from the offer is kept by his id, not just by the name typed.
    EXPECT_EQ(seznam.Item(1).IdOsoby, IdUzivatele(QStringLiteral("DEMOOBCHODNIK")));
}

TEST_F(TKEditElAdrTest, AnAddresseeReadsByItsOrganisationPersonAndAddress)
{
    const QString firma = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Adresní firma')");
    const QString osoba = Hodnota("SELECT CREATE_OBJCT('OBSUOS', 'Adresní osoba')");
    // The id of the anonymous organisation is known only to the derived class, and the cast gives
    // null if the session carries another kind.
    const auto* glob = dynamic_cast<const TKGlobInfo*>(Session()->GlobInfo());
    ASSERT_TRUE(glob);
    const struct {
        const char* Popis;
        TDruhPolozekElAdr Druh;
        // An empty id stands for no organisation or no person. The anonymous organisation has an
        // id, yet its name is left out of the text in the same way.
        QString Organizace;
        QString Osoba;
        const char* Text;
    } pripady[] = {
        {"both", dpe_ElAdr, firma, osoba, "Adresní firma, Adresní osoba <a@b.cz>"},
        {"the organisation", dpe_ElAdr, firma, QString(), "Adresní firma <a@b.cz>"},
        {"the anonymous organisation", dpe_ElAdr, glob->IdNoNameOrgan, osoba, "Adresní osoba <a@b.cz>"},
        {"nobody", dpe_ElAdr, QString(), QString(), "a@b.cz"},
        {"an internal user by name", dpe_InterUziva, QString(), osoba, "Adresní osoba"},
    };
    for (const auto& p : pripady) {
        edit.SetDruhPolozek(p.Druh);
        TAdresatZasilky adresat;
        // An internal user has "@" in place of an address, and the expected text shows only his
        // name, without the angle brackets.
        adresat.Adresa = p.Druh == dpe_InterUziva ? QStringLiteral("@") : QStringLiteral("a@b.cz");
        adresat.IdOrganizace = p.Organizace;
        adresat.IdOsoby = p.Osoba;
        EXPECT_EQ(edit.DejTextAdresata(adresat), QString::fromUtf8(p.Text)) << p.Popis;
    }
}

// One list serves several views. Each edit shows only the addressees of its own copy kind, and the
// list box follows the edit it was given.
TEST_F(TKEditElAdrTest, TwoEditsOnOneListShowTheirOwnCopiesAndTheListBoxDeletes)
{
    TKEditElAdr kopie;
    kopie.SetConnection(Session());
    kopie.SetDruhKopieZasilky(k_dkCopy);
    kopie.SetSeznamAdresatu(&seznam);
    TKListBoxElAdr radky;
    radky.SetEdit(&edit);
    radky.SetSeznamAdresatu(&seznam);
    // The copy stands between the two originals, so row numbers and list indexes part: row 1 of
    // the list box is item 2 of the list.
    for (const auto& [adresa, druh] : {std::pair{"prvni@a.cz", k_dkOrig}, std::pair{"kopie@a.cz", k_dkCopy},
                                       std::pair{"druhy@a.cz", k_dkOrig}}) {
        TAdresatZasilky adresat;
        adresat.Adresa = QString::fromLatin1(adresa);
        adresat.DruhKopie = druh;
        // The addressees come after the views are attached, so the texts checked below prove that
        // the list tells its views of a change.
        seznam.AddAdresa(adresat);
    }
    EXPECT_EQ(edit.text(), QStringLiteral("prvni@a.cz; druhy@a.cz"));
    EXPECT_EQ(kopie.text(), QStringLiteral("kopie@a.cz"));
    ASSERT_EQ(radky.count(), 2);
    radky.item(0)->setSelected(true);
    radky.setCurrentRow(0);
    QTest::keyClick(&radky, Qt::Key_Delete);
    // Only the selected original went; the copy, which this list box does not show, is still
    // counted.
    ASSERT_EQ(seznam.Count(), 2);
    EXPECT_EQ(edit.text(), QStringLiteral("druhy@a.cz"));
    EXPECT_EQ(kopie.text(), QStringLiteral("kopie@a.cz"));
    ASSERT_EQ(radky.count(), 1);
    EXPECT_EQ(radky.item(0)->text(), QStringLiteral("druhy@a.cz"));
    // A read-only edit keeps its addressees.
    edit.SetReadOnly(true);
    radky.item(0)->setSelected(true);
    QTest::keyClick(&radky, Qt::Key_Delete);
    EXPECT_EQ(seznam.Count(), 2);
}

// The drop-down list shows the addressees under the focused edit; Enter in
// it gives a row back to the edit for correcting, and deleting its last
// row hides it with the focus back in the edit. The window gives the edit
// the focus first, so the addressees are added while it has it.
TEST_F(TKEditElAdrTest, TheDropDownListFollowsTheFocusAndGivesRowsBack)
{
    QWidget okno;
    okno.resize(600, 400);
    // The edit belongs to the window and is deleted with it. The other line edit lives on the
    // stack after the window, so it is destroyed first and leaves its parent in time.
    auto* adresati = new TKEditElAdr(&okno);
    adresati->SetConnection(Session());
    adresati->SetSeznamAdresatu(&seznam);
    adresati->setGeometry(10, 10, 300, 24);
    QLineEdit jinde(&okno);
    jinde.setGeometry(10, 300, 100, 24);
    okno.show();
    QApplication::setActiveWindow(&okno);
    // Without an active window the focus changes below would not take effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    for (const char* adresa : {"prvni@a.cz", "druhy@a.cz"}) {
        TAdresatZasilky adresat;
        adresat.Adresa = QString::fromLatin1(adresa);
        seznam.AddAdresa(adresat);
    }
    // Added while the edit had the focus, the addressees outlive leaving it.
    jinde.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(seznam.Count(), 2);
    EXPECT_EQ(adresati->text(), QStringLiteral("prvni@a.cz; druhy@a.cz"));
    TKListBoxElAdr* radky = adresati->RozbalovaciSeznam();
    EXPECT_FALSE(radky->isVisible());
    adresati->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(radky->isVisible());
    // The list is a child of the window, not of the edit, or it would be clipped to the edit's 24
    // pixels.
    EXPECT_EQ(radky->parentWidget(), &okno);
    // It sits right under the edit: the top 10 plus the height 24 gives 34.
    EXPECT_EQ(radky->geometry().topLeft(), QPoint(10, 34));
    EXPECT_GE(radky->width(), adresati->width());
    ASSERT_EQ(radky->count(), 2);

    radky->setFocus();
    radky->setCurrentRow(0);
    QApplication::processEvents();
    EXPECT_TRUE(adresati->MaFokus()) << "its own list counts as the edit's focus";
    EXPECT_TRUE(radky->isVisible());
    // Enter moves row 0 from the list into the edit's text. The list drops from two addressees to
    // one, and the text holds only the address given back.
    QTest::keyClick(radky, Qt::Key_Return);
    EXPECT_EQ(adresati->text(), QStringLiteral("prvni@a.cz"));
    EXPECT_TRUE(adresati->hasFocus());
    EXPECT_EQ(seznam.Count(), 1);
    ASSERT_EQ(radky->count(), 1);

    radky->setFocus();
    radky->setCurrentRow(0);
    radky->item(0)->setSelected(true);
    QTest::keyClick(radky, Qt::Key_Delete);
    EXPECT_EQ(seznam.Count(), 0);
    EXPECT_FALSE(radky->isVisible()) << "an emptied list goes away";
    EXPECT_TRUE(adresati->hasFocus());

    // Adding while the edit has the focus brings the hidden list back without any focus change.
    seznam.AddAdresa(TAdresatZasilky{QStringLiteral("treti@a.cz"), QString(), QString()});
    EXPECT_TRUE(radky->isVisible());
    jinde.setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(radky->isVisible());
}

// Addressees can be changed only when the mail is a draft and its record is being edited; either
// one alone leaves the edit read-only.
TEST_F(TKEditElAdrTest, AMailLeftTheDraftsKeepsItsAddressees)
{
    const QString mail = Hodnota("SELECT CREATE_OBJCT('OBKOEM', 'Mail s adresáty')");
    TKWQueryTrida query;
    query.SetConnection(Session());
    query.SetKodTridy(QStringLiteral("OBKOEM"));
    TDataSource zdroj;
    zdroj.SetDataSet(&query);
    edit.SetDataSource(&zdroj);
    const struct {
        const char* Popis;
        bool Koncept;
        bool Editovat;
        bool LzeMenit;
    } pripady[] = {
        {"a draft being edited", true, true, true},
        {"a draft only browsed", true, false, false},
        {"a sent mail being edited", false, true, false},
    };
    for (const auto& p : pripady) {
        Pg(QStringLiteral("UPDATE TEMAIL SET DRAFT_EMAIL = %1 WHERE ID_EMAIL = %2")
               .arg(p.Koncept ? QStringLiteral("true") : QStringLiteral("false"), mail));
        // The draft flag was changed straight in the database, so the query is closed and opened
        // again to read it.
        query.Close();
        query.SetIdObjektu(mail);
        query.Open();
        if (p.Editovat)
            query.Edit();
        EXPECT_EQ(edit.LzeMenit(), p.LzeMenit) << p.Popis;
        EXPECT_EQ(edit.isReadOnly(), !p.LzeMenit) << p.Popis;
        EXPECT_EQ(edit.palette().color(QPalette::Base), DejBarvuPole({p.LzeMenit, false, false})) << p.Popis;
        EXPECT_EQ(edit.RozbalovaciSeznam()->palette().color(QPalette::Base), DejBarvuPole({true, false, false}))
            << "the drop-down list is drawn as editable";
        // Setting the text from code works on a read-only line edit too, so each row starts empty
        // and only the typed keys tell the cases apart.
        edit.setText(QString());
        QTest::keyClicks(&edit, QStringLiteral("ab"));
        EXPECT_EQ(edit.text().startsWith(QStringLiteral("ab")), p.LzeMenit) << p.Popis;
        // Leaves the editing state, so the next row can close and reopen the query without a
        // pending edit.
        if (p.Editovat)
            query.Cancel();
    }
    // The query is let go while both it and the data source still exist.
    zdroj.SetDataSet(nullptr);
}

} // namespace
