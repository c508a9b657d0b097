// The contacts tree over the demonstration branch: a folder of the fixture
// holding two of the demo organisations (their contact persons and
// addresses are the demo firm's), default addresses, the address nodes,
// moving an address by a drop, Ctrl+A and the hosting panel.
#include "visual/trees/TKDBTreeKontakty.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/controls/TKTreePanel.h"
#include "visual/support/DemoVisualFixture.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>
#include <QTest>

namespace {

// Both names have to match the demo data letter for letter, because they find the objects' ids in
// SetUp and the tree nodes in Najdi.
const QString Pekarna = QStringLiteral("Pekárna U Splavu s.r.o.");
const QString Kvadr = QStringLiteral("Velkoobchod Kvádr a.s.");

// Each test works on a folder made for it in SetUp and removed in TearDown, while the
// organisations put in it are shared demo rows. The tests build a tree with Strom, find nodes with
// Najdi and Nadpisy, and read the outcome of a change straight from the database with Vlastnik, so
// what the tree shows and what was stored are checked apart.
class TKDBTreeKontaktyTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // A fatal failure in a called function returns only from that function, so without this
        // check SetUp would go on to create objects after a failed login.
        if (HasFatalFailure())
            return;
        pekarna = IdObjektu(QStringLiteral("OBSUOR"), Pekarna);
        kvadr = IdObjektu(QStringLiteral("OBSUOR"), Kvadr);
        // An accounting folder (its content relation is 102) with both
        // organisations and one without any address.
        slozka = Vytvor(QStringLiteral("OBSLPS"), QStringLiteral("Kontakty k testu"));
        bezAdresy = Vytvor(QStringLiteral("OBSUOR"), QStringLiteral("Bez adresy s.r.o."));
        // The contact is passed first and the folder second. TearDown counts on this, as it
        // removes these links by finding the folder on the B side.
        for (const QString& id : {pekarna, kvadr, bezAdresy})
            Session()->ProvedSQL(QStringLiteral("CALL Create_Vazba(%1, %2, 102, null)").arg(id, slozka));
    }
    void TearDown() override
    {
        // Relations are deleted before the objects they join, so no relation is left pointing at a
        // removed object. The two organisations keep their own relations, only their links to the
        // folder go.
        Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_B_VAZBY = %1").arg(slozka));
        Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_A_VAZBY = %1 OR ID_B_VAZBY = %1").arg(bezAdresy));
        for (const QString& id : navic)
            Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_A_VAZBY = %1 OR ID_B_VAZBY = %1").arg(id));
        // With navic empty the list is just the folder and the organisation without an address.
        // GoogleTest makes a new fixture object for each test, so navic never carries ids over
        // from an earlier one.
        Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT IN (%1)").arg((QStringList{slozka, bezAdresy} + navic).join(u',')));
        // Inserted addresses are recognised by their domain alone, so a test that adds one must
        // end it with @test.example or the row stays behind.
        Pg(QStringLiteral("DELETE FROM TELADR WHERE ADR_ELADR LIKE '%@test.example'"));
        DemoVisualTest::TearDown();
    }

    // Creates the object through the server's function and returns its id as text, the form in
    // which the tests put ids into SQL and compare them with the nodes' ids.
    QString Vytvor(const QString& trida, const QString& nazev)
    {
        return QString::number(Session()->DejSQLInt64(QStringLiteral("SET :Result = CREATE_OBJCT(:<Trida, :<Nazev)"), 0,
                                                      {SQLArgText(QStringLiteral("Trida"), trida),
                                                       SQLArgText(QStringLiteral("Nazev"), nazev)}));
    }

    // Returns a tree that is already filled. Activation comes last, after the connection, folder
    // and address kinds are set, so a property that must be set before loading cannot be added on
    // the result; such a test builds its own tree.
    std::unique_ptr<TKDBTreeKontakty> Strom(const QString& typy = QStringLiteral("E"))
    {
        auto strom = std::make_unique<TKDBTreeKontakty>();
        strom->SetConnection(Session());
        strom->SetIdSlozky(slozka);
        strom->SetTypyEladr(typy);
        strom->SetActive(true);
        return strom;
    }

    // A null node stands for the top level. Otherwise only the direct children are listed, in tree
    // order, without going deeper.
    static QStringList Nadpisy(const TKWTreeNode* uzel, const TKWTreeView& strom)
    {
        QStringList nadpisy;
        const int pocet = uzel ? uzel->Count() : strom.TopCount();
        for (int i = 0; i < pocet; ++i)
            nadpisy << (uzel ? uzel->Item(i) : strom.TopItem(i))->Text();
        return nadpisy;
    }

    // A top-level contact's text carries its default address in brackets, so a plain name such as
    // Pekarna matches through NazevKopie, while an address node matches by its text. The first
    // match wins and the result is null when there is none. The tests open a contact before
    // looking for anything under it.
    static TKTreeNodeKont* Najdi(TKDBTreeKontakty& strom, const QString& nadpis)
    {
        for (TKWTreeNode* n : strom.Items())
            if (n->Text() == nadpis || strom.Uzel(n)->NazevKopie == nadpis)
                return strom.Uzel(n);
        return nullptr;
    }

    // The owner of the address and its order: "S:<subject>" or "V:<relation>", then ":<order>".
    static QString Vlastnik(const QString& adresa)
    {
        // Joining text with NULL gives NULL in SQL, so an address without a subject falls through
        // to its relation. An address of subject 15 in second place reads "S:15:2", and one of
        // relation 40 in first place "V:40:1".
        return Hodnota("SELECT coalesce('S:' || ID_SUBJC_ELADR, 'V:' || ID_VAZBY_ELADR) || ':' || PORADI_ELADR "
                       "FROM TELADR WHERE ADR_ELADR = $1",
                       {adresa});
    }

    QString pekarna, kvadr, bezAdresy, slozka;
    // Objects a test made beyond the fixture's, removed with their relations.
    QStringList navic;
};

TEST_F(TKDBTreeKontaktyTest, FolderListsItsContactsWithTheirDefaultAddress)
{
    auto strom = Strom();
    // The folder holds three organisations, but the one without an address is missing here because
    // VcetnePrazdnych was not switched on.
    EXPECT_EQ(Nadpisy(nullptr, *strom),
              (QStringList{QStringLiteral("Pekárna U Splavu s.r.o. (objednavky@usplavu.example)"),
                           QStringLiteral("Velkoobchod Kvádr a.s. (prodej@kvadr.example)")}));
    TKTreeNodeKont* p = Najdi(*strom, Pekarna);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Adresat().IdOrganizace, pekarna);
    EXPECT_TRUE(p->Adresat().IdOsoby.isEmpty());
    EXPECT_EQ(p->Adresat().TypEladr, QStringLiteral("E"));
    EXPECT_TRUE(p->MaAdresu());
    EXPECT_TRUE(p->HasChildren());
    // The test selected nothing itself: loading leaves the first contact selected.
    EXPECT_EQ(strom->Selected(), strom->TopItem(0));

    // No address kinds: nothing at all.
    strom->SetActive(false);
    strom->SetTypyEladr(QString());
    strom->SetActive(true);
    EXPECT_EQ(strom->TopCount(), 0);
}

TEST_F(TKDBTreeKontaktyTest, ContactsWithoutAnAddressOnlyWhenAskedFor)
{
    // Strom() is no use here, since it activates the tree before returning and VcetnePrazdnych has
    // to be set before the load.
    auto strom = std::make_unique<TKDBTreeKontakty>();
    strom->VcetnePrazdnych = true;
    strom->SetConnection(Session());
    strom->SetIdSlozky(slozka);
    strom->SetTypyEladr(QStringLiteral("E"));
    strom->SetActive(true);
    ASSERT_EQ(strom->TopCount(), 3);
    TKTreeNodeKont* prazdny = Najdi(*strom, QStringLiteral("Bez adresy s.r.o."));
    ASSERT_TRUE(prazdny);
    EXPECT_EQ(prazdny->Text(), QStringLiteral("Bez adresy s.r.o."));
    EXPECT_FALSE(prazdny->MaAdresu());
    // A contact without an address is painted in the palette's button colour. One with an address
    // has no foreground set at all, so it keeps the view's own colour.
    EXPECT_EQ(prazdny->data(0, Qt::ForegroundRole).value<QBrush>().color(),
              QApplication::palette().color(QPalette::Button));
    EXPECT_FALSE(Najdi(*strom, Pekarna)->data(0, Qt::ForegroundRole).isValid());
    // Without an address the addressee stays blank as a whole, even its organisation, although the
    // node is one. Code that needs the contact itself must not take it from Adresat().
    EXPECT_EQ(prazdny->Adresat().IdElAdr, 0);
    EXPECT_TRUE(prazdny->Adresat().IdOsoby.isEmpty());
    EXPECT_TRUE(prazdny->Adresat().IdOrganizace.isEmpty());
    // The extra condition narrows the top level at once.
    strom->SetFilterFirstLevel(QStringLiteral("NAZEV_OBJCT .= \"Velko\""));
    // Three contacts shrink to the one whose name has "Velko" in it, with no call to SetActive or
    // Refresh in between. The organisation without an address drops out through the condition, as
    // VcetnePrazdnych is still on.
    EXPECT_EQ(Nadpisy(nullptr, *strom), QStringList{QStringLiteral("Velkoobchod Kvádr a.s. (prodej@kvadr.example)")});
}

TEST_F(TKDBTreeKontaktyTest, ExpandingShowsAddressesThenRelatedPersons)
{
    // Both kinds are asked for so that the phone gets its own node as well; the phone expected
    // below would not belong to a tree of "E" alone.
    auto strom = Strom(QStringLiteral("ET"));
    TKTreeNodeKont* p = Najdi(*strom, Pekarna);
    ASSERT_TRUE(p);
    p->setExpanded(true);
    EXPECT_EQ(Nadpisy(p, *strom), (QStringList{QStringLiteral("objednavky@usplavu.example"),
                                               QStringLiteral("+420 568 000 222"),
                                               QStringLiteral("Vondroušková Jarmila")}))
        << Nadpisy(p, *strom).join(QLatin1Char('|')).toStdString();
    // Stops the test before Item() is called with the indexes 0 to 2 on a shorter list.
    ASSERT_EQ(p->Count(), 3);
    struct Pripad {
        int radek;
        int obrazek;
    };
    // The organisation's own e-mail 32, its phone 86.
    for (const Pripad& c : {Pripad{0, 32}, Pripad{1, 86}}) {
        auto* adresa = strom->Uzel(p->Item(c.radek));
        // Druh tells the nodes apart: 1 for an address, 0 for a contact such as the person below.
        // An address node has the Id "0", so it cannot be found by the id of a contact.
        EXPECT_EQ(adresa->Druh(), 1);
        EXPECT_EQ(adresa->Id, QStringLiteral("0"));
        EXPECT_FALSE(adresa->JeKontakt);
        EXPECT_EQ(adresa->ImageIndex(), c.obrazek) << c.radek;
        EXPECT_EQ(adresa->SelectedIndex(), c.obrazek);
    }
    // The person's address belongs to the relation: 31.
    TKTreeNodeKont* osoba = strom->Uzel(p->Item(2));
    EXPECT_EQ(osoba->Druh(), 0);
    // The person is listed through a relation to the organisation, and the node keeps that
    // relation's id. The drop on a relation further down depends on it.
    EXPECT_FALSE(osoba->IdVazby.isEmpty());
    osoba->setExpanded(true);
    ASSERT_EQ(osoba->Count(), 1);
    EXPECT_EQ(osoba->Item(0)->Text(), QStringLiteral("vondrouskova@usplavu.example"));
    EXPECT_EQ(osoba->Item(0)->ImageIndex(), 31);
    EXPECT_EQ(strom->Uzel(osoba->Item(0))->Adresat().IdOsoby, IdObjektu(QStringLiteral("OBSUOS"),
                                                                        QStringLiteral("Vondroušková Jarmila")));
}

// The relation's type comes with the listed row: a linked contact hangs
// by it, and one of a hidden (system) type is left out.
TEST_F(TKDBTreeKontaktyTest, RelatedContactsByTheTypeOfTheirRelation)
{
    // Type 213 is excluded because it is the system type that is still shown, and picking it would
    // turn the hidden case into a visible one.
    const QString skryty = Hodnota("SELECT min(ID_ROLES) FROM TROLES WHERE SYSTEM_ROLES AND ID_ROLES <> 213");
    ASSERT_FALSE(skryty.isEmpty());
    struct Pripad {
        const char* Osoba;
        QString Typ;
        bool Zobrazen;
    } pripady[] = {
        {"Viditelná Vazba", QStringLiteral("141"), true},
        {"Skrytá Vazba", skryty, false},
        // A system type that is shown all the same.
        {"Systémová Zobrazená", QStringLiteral("213"), true},
    };
    for (const Pripad& p : pripady) {
        const QString osoba = Vytvor(QStringLiteral("OBSUOS"), QString::fromUtf8(p.Osoba));
        // Noted before the relation is inserted, so TearDown removes the person even if a later
        // step fails.
        navic << osoba;
        // Written by hand: a system type is no user's to make.
        Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                          "TRIDA_B_VAZBY) VALUES (DEJ_CIS_ID(), %1, %2, %3, 'OBSUOS', 'OBSUOR')")
               .arg(p.Typ, osoba, pekarna));
    }
    // Built only after the relations are written, so that they are there when the firm is opened.
    auto strom = Strom();
    TKTreeNodeKont* firma = Najdi(*strom, Pekarna);
    ASSERT_TRUE(firma);
    firma->setExpanded(true);
    const QStringList nadpisy = Nadpisy(firma, *strom);
    // None of these persons was given an address and VcetnePrazdnych is off, yet two are expected.
    // Leaving out contacts without an address therefore applies to the top level, not to related
    // contacts.
    for (const Pripad& p : pripady)
        EXPECT_EQ(nadpisy.contains(QString::fromUtf8(p.Osoba)), p.Zobrazen) << p.Osoba << " " << p.Typ.toStdString();
    // The demo firm's own contact person still hangs by her relation.
    EXPECT_TRUE(nadpisy.contains(QStringLiteral("Vondroušková Jarmila"))) << nadpisy.join(u'|').toStdString();
}

TEST_F(TKDBTreeKontaktyTest, AnAddressBecomesTheDefault)
{
    // The new address starts in second place behind the firm's existing e-mail, so making it the
    // default has to swap the two orders.
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) "
                      "VALUES (DEJ_CIS_ID(), %1, 'E', 'druha@test.example', 2)")
           .arg(pekarna));
    auto strom = Strom();
    TKTreeNodeKont* p = Najdi(*strom, Pekarna);
    ASSERT_TRUE(p);
    p->setExpanded(true);
    TKTreeNodeKont* druha = Najdi(*strom, QStringLiteral("druha@test.example"));
    ASSERT_TRUE(druha);
    strom->NastavVychoziElAdr(druha);
    // The same node shows the new default at once, before any Refresh. The stored orders are
    // checked next: the new address moved from 2 to 1 and the old one from 1 to 2.
    EXPECT_EQ(p->Text(), QStringLiteral("Pekárna U Splavu s.r.o. (druha@test.example)"));
    EXPECT_EQ(Vlastnik(QStringLiteral("druha@test.example")), QStringLiteral("S:") + pekarna + QStringLiteral(":1"));
    EXPECT_EQ(Vlastnik(QStringLiteral("objednavky@usplavu.example")), QStringLiteral("S:") + pekarna + QStringLiteral(":2"));
    // A rebuilt tree reads the new default from the server.
    strom->Refresh();
    // The node is looked up again instead of going through p, since a rebuilt tree need not keep
    // its old nodes.
    EXPECT_EQ(Najdi(*strom, Pekarna)->Text(), QStringLiteral("Pekárna U Splavu s.r.o. (druha@test.example)"));
}

TEST_F(TKDBTreeKontaktyTest, DefaultAddressAmongKindsAndOfARelation)
{
    const QString osoba = IdObjektu(QStringLiteral("OBSUOS"), QStringLiteral("Vondroušková Jarmila"));
    const QString vazba = Hodnota("SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_ROLES_VAZBY = 141", {osoba});
    struct Pripad {
        QString kontakt, vazba, typy, adresa, osoba, organizace;
    };
    // The kinds are an order of preference: "TE" gives the phone although the firm has an e-mail
    // too, while "et" gives the e-mail and shows that case does not matter. With "D" nothing is
    // found, and the address, person and organisation all stay empty.
    for (const Pripad& c : {
             Pripad{pekarna, QString(), QStringLiteral("TE"), QStringLiteral("+420 568 000 222"), QString(), pekarna},
             Pripad{pekarna, QString(), QStringLiteral("et"), QStringLiteral("objednavky@usplavu.example"), QString(), pekarna},
             // The relation's own address wins over the contact's.
             Pripad{osoba, vazba, QStringLiteral("E"), QStringLiteral("vondrouskova@usplavu.example"), osoba, pekarna},
             Pripad{pekarna, QString(), QStringLiteral("D"), QString(), QString(), QString()},
         }) {
        TAdresatZasilky a;
        a.NactiDfltElAdr(Session(), c.kontakt, c.vazba, c.typy);
        EXPECT_EQ(a.Adresa, c.adresa) << c.typy.toStdString();
        EXPECT_EQ(a.IdOsoby, c.osoba);
        EXPECT_EQ(a.IdOrganizace, c.organizace);
        // The id is nonzero exactly when an address was found, so it can serve as the test for a
        // result. Utajeni is 'V' in either case.
        EXPECT_EQ(a.IdElAdr != 0, !c.adresa.isEmpty());
        EXPECT_EQ(a.Utajeni, QLatin1Char('V'));
    }
    // An address is no default of a contact it does not belong to.
    const QString cizi = Hodnota("SELECT ID_ELADR FROM TELADR WHERE ADR_ELADR = 'prodej@kvadr.example'");
    // The address is Kvádr's and the contact passed with it is Pekárna, so the server must refuse.
    // The check after it makes sure the failed call changed neither owner nor order.
    EXPECT_THROW(Session()->ProvedSQL(QStringLiteral("CALL Nastav_Id_Dflt_El_Adr(null, %1, %2)").arg(cizi, pekarna)),
                 std::exception);
    EXPECT_EQ(Vlastnik(QStringLiteral("prodej@kvadr.example")), QStringLiteral("S:") + kvadr + QStringLiteral(":1"));
}

TEST_F(TKDBTreeKontaktyTest, PersonsAddressDroppedOnATopLevelOrganisation)
{
    auto strom = Strom();
    strom->Editovatelny = true;
    TKTreeNodeKont* p = Najdi(*strom, Pekarna);
    ASSERT_TRUE(p);
    p->setExpanded(true);
    TKTreeNodeKont* osoba = Najdi(*strom, QStringLiteral("Vondroušková Jarmila"));
    ASSERT_TRUE(osoba);
    osoba->setExpanded(true);
    ASSERT_EQ(osoba->Count(), 1);
    // PripravTazeni takes no node and works from the selection, so the address has to be selected
    // first.
    strom->SetSelected(osoba->Item(0));
    ASSERT_TRUE(strom->PripravTazeni());
    // In both drag tests Uroven equals the depth of the contacts that accept the drop: 0 here,
    // where a top-level organisation takes the address, and 1 for an organisation's own address,
    // which goes to a person below it.
    EXPECT_EQ(strom->Tazeni().Uroven, 0);
    EXPECT_EQ(strom->Tazeni().IdRodice, osoba->Id);
    // Only contacts of the top level take it.
    EXPECT_FALSE(strom->PrijmeAdresu(osoba));
    EXPECT_FALSE(strom->PrijmeAdresu(strom->Uzel(p->Item(0))));
    TKTreeNodeKont* k = Najdi(*strom, Kvadr);
    ASSERT_TRUE(strom->PrijmeAdresu(k));
    strom->UpustAdresu(k);
    // The owner changes from the relation to the organisation, and the address joins at the end.
    // Kvádr's own e-mail keeps place 1 and so remains the default, which is why the parent's text
    // below is unchanged.
    EXPECT_EQ(Vlastnik(QStringLiteral("vondrouskova@usplavu.example")), QStringLiteral("S:") + kvadr + QStringLiteral(":2"));
    EXPECT_EQ(Vlastnik(QStringLiteral("prodej@kvadr.example")), QStringLiteral("S:") + kvadr + QStringLiteral(":1"));
    // The tree was rebuilt with the person's contact open and the address selected.
    auto* vybrany = strom->Uzel(strom->Selected());
    ASSERT_TRUE(vybrany);
    EXPECT_EQ(vybrany->Text(), QStringLiteral("vondrouskova@usplavu.example"));
    EXPECT_EQ(vybrany->Parent()->Text(), QStringLiteral("Velkoobchod Kvádr a.s. (prodej@kvadr.example)"));
    // The picture was 31 while the address belonged to the relation and is 32 now that it is the
    // organisation's own.
    EXPECT_EQ(vybrany->ImageIndex(), 32);
}

TEST_F(TKDBTreeKontaktyTest, OrganisationsAddressDroppedOnARelation)
{
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) "
                      "VALUES (DEJ_CIS_ID(), %1, 'E', 'prvni@test.example', 1)")
           .arg(kvadr));
    // Now the address to be dragged is first and the demo one second, so taking it away leaves a
    // gap at 1 that has to be closed.
    Pg(QStringLiteral("UPDATE TELADR SET PORADI_ELADR = 2 WHERE ADR_ELADR = 'prodej@kvadr.example'"));
    auto strom = Strom();
    TKTreeNodeKont* k = Najdi(*strom, Kvadr);
    ASSERT_TRUE(k);
    k->setExpanded(true);
    TKTreeNodeKont* prvni = Najdi(*strom, QStringLiteral("prvni@test.example"));
    ASSERT_TRUE(prvni);
    strom->SetSelected(prvni);
    // Not editable: no drag.
    EXPECT_FALSE(strom->PripravTazeni());
    strom->Editovatelny = true;
    ASSERT_TRUE(strom->PripravTazeni());
    EXPECT_EQ(strom->Tazeni().Uroven, 1);
    EXPECT_FALSE(strom->PrijmeAdresu(k));
    TKTreeNodeKont* pesta = Najdi(*strom, QStringLiteral("Pešta Kamil"));
    ASSERT_TRUE(pesta);
    // Copied before the drop, because the drop rebuilds the tree and the node may not outlive it.
    const QString vazbaPesty = pesta->IdVazby;
    strom->UpustAdresu(pesta);
    // The new owner is the relation, not the person. The person's existing address keeps place 1
    // and the dropped one follows as 2, although it was the default where it came from.
    EXPECT_EQ(Vlastnik(QStringLiteral("prvni@test.example")), QStringLiteral("V:") + vazbaPesty + QStringLiteral(":2"));
    EXPECT_EQ(Vlastnik(QStringLiteral("pesta@kvadr.example")), QStringLiteral("V:") + vazbaPesty + QStringLiteral(":1"));
    // The organisation's remaining address closed up to 1.
    EXPECT_EQ(Vlastnik(QStringLiteral("prodej@kvadr.example")), QStringLiteral("S:") + kvadr + QStringLiteral(":1"));
    EXPECT_EQ(strom->Selected()->Text(), QStringLiteral("prvni@test.example"));
}

TEST_F(TKDBTreeKontaktyTest, CtrlASelectsTheTopLevelOnly)
{
    auto strom = Strom();
    strom->show();
    // Opening a contact puts child rows into view, which selecting everything would otherwise take
    // in too.
    Najdi(*strom, Pekarna)->setExpanded(true);
    strom->setFocus();
    QTest::keyClick(strom.get(), Qt::Key_A, Qt::ControlModifier);
    QStringList vybrane;
    for (QTreeWidgetItem* i : strom->selectedItems())
        vybrane << static_cast<TKWTreeNode*>(i)->Text();
    // The order of selectedItems() is not something to rely on, so the texts are sorted before
    // comparing.
    vybrane.sort();
    EXPECT_EQ(vybrane, (QStringList{QStringLiteral("Pekárna U Splavu s.r.o. (objednavky@usplavu.example)"),
                                    QStringLiteral("Velkoobchod Kvádr a.s. (prodej@kvadr.example)")}));
}

TEST_F(TKDBTreeKontaktyTest, PanelsDoubleClickPicksWithoutOpening)
{
    TKTreePanel panel;
    int dvojkliky = 0;
    panel.OnDblClick = [&](QWidget*) { ++dvojkliky; };
    // The panel is the Qt parent and deletes the tree, so it must not be held by a smart pointer
    // as in the other tests.
    auto* strom = new TKDBTreeKontakty(&panel);
    strom->SetConnection(Session());
    strom->SetIdSlozky(slozka);
    strom->SetTypyEladr(QStringLiteral("E"));
    strom->SetTreePanel(&panel);
    strom->SetActive(true);
    panel.resize(400, 300);
    panel.show();
    // The rectangle taken below is only dependable once the window is shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    TKWTreeNode* p = strom->TopItem(0);
    const QPoint bod = strom->visualItemRect(p).center();
    QTest::mouseDClick(strom->viewport(), Qt::LeftButton, {}, bod);
    // A Qt tree opens an item with children on a double click by default. Here the click must
    // reach the panel's handler, exactly once, and leave the node closed.
    EXPECT_FALSE(p->isExpanded());
    EXPECT_EQ(dvojkliky, 1);
    EXPECT_TRUE(panel.DvojKlik());
    QTest::mouseClick(strom->viewport(), Qt::LeftButton, {}, bod);
    // The flag lasts only until the next single click, so a handler can tell a double click from
    // an ordinary one.
    EXPECT_FALSE(panel.DvojKlik());
}

} // namespace
