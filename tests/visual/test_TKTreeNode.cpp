/*
 * Checks tree nodes from the values a kind gives them up to their behaviour in a live tree widget.
 * Setting the kind fills in caption, icon, class, role and flags, and later changes of class,
 * ownership or flags may pick another icon, so the order of the setters matters in these tests.
 * Free helper functions then derive the listed class, the key and the stored path from a node. The
 * first fixture works without a session; the second logs in and hands its session to each node,
 * with the global one cleared, to check the ids that depend on the user and the classes.
 */
#include "visual/trees/TKTreeNode.h"

#include "platform/AppContext.h"
#include "visual/trees/TKTreeFolders.h"
#include "visual/trees/TKWTreeView.h"

#include <QApplication>
#include <QFocusEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// A folder node of a kind, configured as the trees configure it; without a
// session the ids that come from the login and the classes stay empty.
std::unique_ptr<TKTreeFolderNode> Uzel(TKFolderType druh, TKSQLConnection* session = nullptr)
{
    // The session goes in through the constructor because SetDruh, called next, is the step that
    // fills in the ids taken from it.
    auto uzel = std::make_unique<TKTreeFolderNode>(session);
    uzel->SetDruh(druh);
    return uzel;
}

class TKTreeNodeTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with its own application
    // context and leaves nothing to the next.
    TScopedAppContext context;
};

TEST_F(TKTreeNodeTest, FixedNodesTakeCaptionIconClassRoleAndFlagsFromTheirKind)
{
    struct Case {
        int Druh;
        const char* Popisek;
        int Obrazek;
        const char* KodTridy;
        int Role;
        int Vlastnictvi;
        bool Navibar;
    };
    const Case cases[] = {
        {1, "Vše", 8, "", 0, 0, false},
        {2, "Sdílené", 100, "", 0, 3, false},
        {4, "Start", 143, "OBSUOSUZ", -1, 0, true},
        {5, "InBox", 149, "OBSUOSUZ", 171, 0, true},
        {6, "Zásilky", 32, "OBSLSK", 197, 1, true},
        {7, "Zásilky k odeslání", 140, "OBSUOSUZ", 4, 0, false},
        {9, "Koncepty zásilek", 139, "OBSUOSUZ", 173, 0, false},
        {12, "Nedoručitelné zásilky", 139, "OBSUOSUZ", 15, 0, false},
        {14, "Skupiny uživatelů, dist.seznamy", 108, "OBSUGR", 140, 0, false},
        {15, "Analýzy kontaktů (tržby, náklady, ...)", 90, "OBSU", 0, 0, false},
        {17, "Kalendář", 148, "OBSUOSUZ", 182, 0, true},
        {20, "DataBox", 134, "OBSLPS", 0, 1, true},
        {24, "Veškeré doklady", 129, "OBDO", -1, 0, false},
        {27, "Bankovní účty", 132, "OBSLDKBU", 192, 0, true},
        {29, "Koš", 145, "", 177, 0, true},
        {30, "Archív", 142, "", -1, 0, true},
        {32, "Dodávky", 160, "OBSLDO", 0, 0, false},
        {36, "Mzdy", 100, "OBSUOS", 0, 0, false},
        {41, "Intrastat - měsíce uzavřené", 100, "OBSLDO", 0, 0, false},
        {44, "", 100, "OBDODL", 0, 0, false},
        {47, "Objednávky výroby", 179, "OBSLDS", 101, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Druh);
        const auto uzel = Uzel(static_cast<TKFolderType>(c.Druh));
        EXPECT_EQ(uzel->Text(), QString::fromUtf8(c.Popisek));
        EXPECT_EQ(uzel->ImageIndex(), c.Obrazek);
        // The selected icon has to equal the normal one, so that picking a node does not change
        // its picture.
        EXPECT_EQ(uzel->SelectedIndex(), c.Obrazek);
        EXPECT_EQ(uzel->KodTridy(), QString::fromLatin1(c.KodTridy));
        EXPECT_EQ(uzel->RoleVazby(), c.Role);
        EXPECT_EQ(uzel->Vlastnictvi(), c.Vlastnictvi);
        // The masked flag is turned into a bool first; compared as it stands, a flag whose bit is
        // not 1 would never equal true.
        EXPECT_EQ(bool(uzel->Flags() & tffVisibleInNavibar), c.Navibar);
        EXPECT_TRUE(uzel->Flags() & tffEnabled);
        EXPECT_EQ(bool(uzel->Flags() & tffShowPanel), c.Druh == 17);
        // Sorting and placement start at kind 45. Of the rows above only 47 reaches it, and 44
        // checks the last kind below the limit.
        EXPECT_EQ(uzel->RazeniUzlu(), c.Druh >= 45 ? 1 : 0);
        EXPECT_EQ(uzel->Zarazeni(), c.Druh >= 45);
    }
}

TEST_F(TKTreeNodeTest, KindsWithoutTableRowKeepWhatTheTreeSetUp)
{
    for (int druh : {0, 31, 33}) {
        SCOPED_TRACE(druh);
        TKTreeFolderNode uzel;
        // Caption, icon and id are set before the kind on purpose: if SetDruh wrote anything for
        // these kinds, the values read back below would differ.
        uzel.SetText(QStringLiteral("Produkty v objednávkách výroby"));
        uzel.SetImageIndex(77);
        uzel.SetIdObjektu(QStringLiteral("55"));
        uzel.SetDruh(static_cast<TKFolderType>(druh));
        EXPECT_EQ(uzel.Text(), QStringLiteral("Produkty v objednávkách výroby"));
        EXPECT_EQ(uzel.ImageIndex(), 77);
        EXPECT_EQ(uzel.SelectedIndex(), 77);
        EXPECT_EQ(uzel.IdObjektu(), QStringLiteral("55"));
    }
    // Kind 1 clears its id; kind 2 keeps it.
    TKTreeFolderNode vse;
    // The id is again set first, so that the result shows what SetDruh does to an id already
    // there.
    vse.SetIdObjektu(QStringLiteral("55"));
    vse.SetDruh(1);
    EXPECT_TRUE(vse.IdObjektu().isEmpty());
    TKTreeFolderNode sdilene;
    sdilene.SetIdObjektu(QStringLiteral("55"));
    sdilene.SetDruh(2);
    EXPECT_EQ(sdilene.IdObjektu(), QStringLiteral("55"));
}

TEST_F(TKTreeNodeTest, FolderIconsFollowClassOwnershipAndSearchFlag)
{
    // A shared node is another user's at once; its class then picks the icon.
    auto sdilene = Uzel(2);
    EXPECT_EQ(sdilene->Vlastnictvi(), 3);
    EXPECT_EQ(sdilene->ImageIndex(), 100);
    // Ownership 3 came with the kind, so the class alone is enough to move the icon from 100 to
    // 132.
    sdilene->SetKodTridy(QStringLiteral("OBSLDS"));
    EXPECT_EQ(sdilene->ImageIndex(), 132);
    EXPECT_EQ(sdilene->SelectedIndex(), 132);

    struct Case {
        const char* Kod;
        int Vlastnictvi;
        bool Hledaci;
        int Obrazek;
    };
    // For ordinary folder classes ownership 1, 2 and 3 give icons 100, 133 and 132, and 0 picks
    // none. OBSUGR and OBSUDL have icons of their own once ownership is set, while OBSLDKPO has
    // 100 even with ownership 0. Search folders use 171, 173 and 172 for ownership 1, 2 and 3.
    const Case cases[] = {
        {"OBSLSS", 1, false, 100}, {"OBSLPR", 2, false, 133}, {"OBSLOP", 3, false, 132},
        {"OBSLSS", 0, false, -1},  {"OBSUGR", 2, false, 108}, {"OBSUDL", 3, false, 110},
        {"OBSUDL", 0, false, -1},  {"OBSLDKPO", 0, false, 100}, {"OBSLDKPO", 3, false, 100},
        {"OBSLDKSK", 1, false, 100}, {"OBDO", 1, false, -1},
        // A search folder is iconed by its ownership whatever its class.
        {"OBSLDS", 2, true, 173},  {"OBDO", 1, true, 171}, {"OBSUGR", 3, true, 172}, {"OBSLDS", 0, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Kod) + " " + std::to_string(c.Vlastnictvi) + (c.Hledaci ? " search" : ""));
        auto slozka = Uzel(3);
        // Wipes the icon the kind may have given, so an expected -1 proves that no rule picked
        // one.
        slozka->SetImageIndex(-1);
        slozka->SetKodTridy(QString::fromLatin1(c.Kod));
        slozka->SetVlastnictvi(static_cast<quint8>(c.Vlastnictvi));
        // The flag is added last, so the icon must react to a change of flags as well: OBDO with
        // ownership 1 has -1 without it and 171 with it. The other flags are kept by or-ing.
        if (c.Hledaci)
            slozka->SetFlags(slozka->Flags() | tffSearchFolder);
        EXPECT_EQ(slozka->ImageIndex(), c.Obrazek);
    }

    // Other kinds keep their icon.
    auto start = Uzel(4);
    // The same class and ownership would give icon 100 on a node of kind 3; a node of kind 4 must
    // ignore both.
    start->SetVlastnictvi(1);
    start->SetKodTridy(QStringLiteral("OBSLSS"));
    EXPECT_EQ(start->ImageIndex(), 143);
}

TEST_F(TKTreeNodeTest, FolderViewCodes)
{
    struct Case {
        int Druh;
        const char* Kod;
        const char* Popisek;
        const char* Ocekavany;
    };
    // The kind decides first, so 36 answers SYS_MZDY_OSO although it has the class OBSUOS. Kinds
    // without a view of their own answer their class code, as 24 does with OBDO. Kind 31 with a
    // known caption has a fixed code, and with neither caption nor class it falls back to SYS_ and
    // the image number, here SYS_5.
    const Case cases[] = {
        {28, "", nullptr, "SYS_JOURNAL"},     {4, "OBSUOSUZ", nullptr, "SYS_START"},
        {17, "", nullptr, "SYS_KALENDAR"},    {18, "", nullptr, "SYS_TASKS"},
        {33, "", nullptr, "SYS_SALDO"},       {36, "OBSUOS", nullptr, "SYS_MZDY_OSO"},
        {37, "", nullptr, "SYS_MZDY_OSO"},    {38, "", nullptr, "SYS_MZDY_CFG"},
        {39, "", nullptr, "SYS_MZDY_PRN"},    {15, "OBSU", nullptr, "SYS_CONT_ANALYZE"},
        {31, "OBPD", "Produkty v objednávkách k dodavatelům", "SYS_PRODU_VYROB"},
        {3, "OBSLSK", nullptr, "OBSLSK"},     {13, "OBSLSS", nullptr, "OBSLSS"},
        {24, "OBDO", nullptr, "OBDO"},        {31, "", "Jiný", "SYS_5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Druh);
        TKTreeFolderNode uzel;
        uzel.SetImage(5);
        // The kind is set before class and caption because it may write both; set afterwards it
        // could replace the row's values. An empty code in a row therefore clears the class that
        // the kind brought.
        uzel.SetDruh(static_cast<TKFolderType>(c.Druh));
        uzel.SetKodTridy(QString::fromLatin1(c.Kod));
        if (c.Popisek)
            uzel.SetText(QString::fromUtf8(c.Popisek));
        EXPECT_EQ(uzel.DejKodFolderView(), QString::fromLatin1(c.Ocekavany));
    }
    // A plain node of type 5 without a class.
    TKTreeNode prosty;
    // SetImage feeds both the view code and the two icon indexes, as the three checks below show.
    prosty.SetImage(5);
    EXPECT_EQ(prosty.DejKodFolderView(), QStringLiteral("SYS_5"));
    EXPECT_EQ(prosty.ImageIndex(), 5);
    EXPECT_EQ(prosty.SelectedIndex(), 5);
}

TEST_F(TKTreeNodeTest, OnlyFolderKindsAreFolderNodes)
{
    // The full list of folder kinds. The loop runs over every kind below PocetDruhuUzlu, so a
    // newly added folder kind fails here until it is listed.
    const std::set<int> slozky = {2, 3, 6, 13, 16, 19, 20, 21, 22, 23, 25, 26, 27};
    for (int druh = 0; druh < PocetDruhuUzlu; ++druh) {
        TKTreeFolderNode uzel;
        // The qualified call runs the base version only, which stores the kind without the folder
        // node's own setup. The answer must therefore rest on the kind alone.
        uzel.TKTreeNode::SetDruh(static_cast<TKFolderType>(druh));
        EXPECT_EQ(uzel.JeUzelSlozky(), slozky.count(druh) == 1) << druh;
    }
}

TEST_F(TKTreeNodeTest, ListedClassOfNodes)
{
    struct Case {
        int Druh;
        const char* KodTridy;
        const char* Popisek;
        const char* Ocekavany;
    };
    // Some kinds list a fixed class whatever their own is: 7 has OBSUOSUZ but lists OBKOEM. Kind
    // 24 lists its own class and OBDO when it has none, 23 with OBSLDO lists the OBDO it holds,
    // and 31 is told by its caption. Where nothing fits, the answer is OB.
    const Case cases[] = {
        {7, "OBSUOSUZ", nullptr, "OBKOEM"},  {12, "", nullptr, "OBKOEM"},   {34, "", nullptr, "OBDMSMCP"},
        {35, "", nullptr, "OBDMSMCN"},       {38, "", nullptr, "OBSUOS"},   {45, "OBSLDS", nullptr, "OBDMSMBZ"},
        {46, "", nullptr, "OBDMSMBD"},       {47, "", nullptr, "OBDMSMBV"},
        {31, "", "Produkty v objednávkách od zákazníků", "OBPD"},
        {31, "", "Jiné produkty", "OB"},     {23, "OBSLDO", nullptr, "OBDO"}, {4, "OBSUOSUZ", nullptr, "OB"},
        {32, "", nullptr, "OBSLDO"},         {43, "", nullptr, "OBSLDO"},   {24, "OBDODDPR", nullptr, "OBDODDPR"},
        {24, "", nullptr, "OBDO"},           {3, "", nullptr, "OB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Druh);
        TKTreeNode uzel;
        uzel.SetDruh(static_cast<TKFolderType>(c.Druh));
        uzel.SetKodTridy(QString::fromLatin1(c.KodTridy));
        if (c.Popisek)
            uzel.SetText(QString::fromUtf8(c.Popisek));
        EXPECT_EQ(DejKodTridyUzlu(&uzel), QString::fromLatin1(c.Ocekavany));
    }
}

TEST_F(TKTreeNodeTest, KeysAndStoredPaths)
{
    struct Case {
        int Druh;
        const char* Id;
        const char* Popisek;
        const char* Klic;
    };
    // Kinds 7 and 9 can carry the same id, so their keys get the kind appended: 12345 becomes
    // "12345-7" and "12345-9". Kind 13 uses the bare id. A node without an id gets a fixed key
    // with a star, but an id wins over it, so kind 36 with 77 has the key "77". Kind 31 with an
    // unknown caption has an empty key.
    const Case cases[] = {
        {9, "12345", nullptr, "12345-9"},  {7, "12345", nullptr, "12345-7"}, {13, "12345", nullptr, "12345"},
        {36, "", nullptr, "*231"},         {37, "", nullptr, "*232"},        {38, "", nullptr, "*233"},
        {39, "", nullptr, "*234"},         {34, "", nullptr, "*221"},        {35, "", nullptr, "*222"},
        {45, "", nullptr, "*201"},         {46, "", nullptr, "*202"},        {47, "", nullptr, "*203"},
        {31, "", "Produkty v objednávkách od zákazníků", "*211"},
        {31, "", "Produkty v objednávkách k dodavatelům", "*212"},
        {31, "", "Produkty v objednávkách výroby", "*213"},
        {31, "", "Něco jiného", ""},       {36, "77", nullptr, "77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Druh);
        TKTreeNode uzel;
        uzel.SetDruh(static_cast<TKFolderType>(c.Druh));
        uzel.SetIdObjektu(QString::fromLatin1(c.Id));
        if (c.Popisek)
            uzel.SetText(QString::fromUtf8(c.Popisek));
        EXPECT_EQ(DejKlicUzlu(&uzel), QString::fromLatin1(c.Klic));
    }

    // Three levels, one for each sort of key: fixed, bare id and id with kind. The tree widget
    // owns the nodes placed in it, so the test deletes none of them.
    TKTreeFolders strom;
    auto* mzdy = new TKTreeNode;
    mzdy->SetDruh(36);
    strom.addTopLevelItem(mzdy);
    auto* slozka = new TKTreeNode;
    slozka->SetDruh(3);
    slozka->SetIdObjektu(QStringLiteral("900"));
    mzdy->addChild(slozka);
    auto* posta = new TKTreeNode;
    posta->SetDruh(11);
    posta->SetIdObjektu(QStringLiteral("17"));
    slozka->addChild(posta);
    // The path runs from the root to the node, each step written as kind, colon and key and joined
    // by slashes. Node 17 of kind 11 thus ends it as "11:17-11".
    EXPECT_EQ(DejCestuUzlu(posta), QStringLiteral("36:*231/3:900/11:17-11"));
}

TEST_F(TKTreeNodeTest, ClassesMapToNodeKindsAndRoles)
{
    const auto druhy = [](std::initializer_list<int> seznam) {
        TKFolderTypes result;
        for (int d : seznam)
            result.set(d);
        return result;
    };
    // One class can stand behind many kinds, so the answer is a set. The longer code OBSLSKDI maps
    // to the same kind as OBSLSK, whereas OBSU, only the beginning of a known code, and a code in
    // lower case map to none.
    EXPECT_EQ(DejDruhyUzluProTridu(QStringLiteral("OBSUOSUZ")), druhy({4, 5, 7, 8, 9, 10, 11, 12, 17, 18, 28}));
    EXPECT_EQ(DejDruhyUzluProTridu(QStringLiteral("OBSLSKDI")), druhy({6}));
    EXPECT_EQ(DejDruhyUzluProTridu(QStringLiteral("OBSLSK")), druhy({6}));
    EXPECT_EQ(DejDruhyUzluProTridu(QStringLiteral("OBSLDO")), druhy({23}));
    EXPECT_TRUE(DejDruhyUzluProTridu(QStringLiteral("OBSU")).none());
    EXPECT_TRUE(DejDruhyUzluProTridu(QStringLiteral("obsluz")).none());

    // Roles need the exact code: OBSLDK has role 178, but the longer OBSLDKSK has none and gives
    // an empty string.
    const std::pair<const char*, const char*> role[] = {
        {"OBSLDS", "101"}, {"OBSLPS", "102"}, {"OBSLSS", "104"}, {"OBSLPO", "144"}, {"OBSLPR", "155"},
        {"OBSLDK", "178"}, {"OBSLOP", "194"}, {"OBSLSK", "197"}, {"OBSLDO", "218"}, {"OBSLDKSK", ""},
        {"", ""},
    };
    for (const auto& [kod, id] : role)
        EXPECT_EQ(DejRoliSlozky(QString::fromLatin1(kod)), QString::fromLatin1(id)) << kod;
}

TEST_F(TKTreeNodeTest, TreeHelpers)
{
    EXPECT_TRUE(JeIdVSeznamu({{QStringLiteral("1")}, {QStringLiteral("22")}}, QStringLiteral("22")));
    // Ids are compared whole, so "2" is not found in "22".
    EXPECT_FALSE(JeIdVSeznamu({{QStringLiteral("1")}, {QStringLiteral("22")}}, QStringLiteral("2")));
    EXPECT_FALSE(JeIdVSeznamu({}, QString()));

    TKTreeFolders strom;
    auto* koren = new TKTreeNode;
    strom.addTopLevelItem(koren);
    auto* a = new TKTreeNode;
    a->SetIdObjektu(QStringLiteral("10"));
    auto* b = new TKTreeNode;
    b->SetIdObjektu(QStringLiteral("20"));
    koren->addChild(a);
    koren->addChild(b);
    auto* vnuk = new TKTreeNode;
    // The grandchild gets the same id as b on purpose and would be met first by a search going
    // into depth.
    vnuk->SetIdObjektu(QStringLiteral("20"));
    a->addChild(vnuk);

    EXPECT_TRUE(JePredkem(koren, vnuk));
    // A node counts as its own ancestor, which callers must allow for when they mean strictly
    // above.
    EXPECT_TRUE(JePredkem(a, a));
    EXPECT_FALSE(JePredkem(b, vnuk));
    EXPECT_FALSE(JePredkem(vnuk, a));

    // Only direct children are searched: b is picked, although the grandchild under a has id 20
    // too.
    VyberPotomkaPodleId(koren, QStringLiteral("20"));
    EXPECT_EQ(strom.Selected(), b);
    // An id that no child has leaves the previous selection alone.
    VyberPotomkaPodleId(koren, QStringLiteral("99"));
    EXPECT_EQ(strom.Selected(), b);
}

// A combo box that shows the tree as its drop-down, noting what the tree
// had selected whenever it was closed.
class TComboStromu : public TKComboDropDown {
public:
    // Keeps only a reference, so the tree has to be declared before the combo and outlive it.
    explicit TComboStromu(TKWTreeView& strom) : FStrom(strom) {}
    void CloseUp() override
    {
        // Noted before the focus event goes out, so the entry shows the selection at the moment of
        // closing; no selection is noted as an empty string.
        Vybrane << (FStrom.Selected() ? FStrom.Selected()->Text() : QString());
        // Closing hides the tree, which takes the focus away from it.
        QFocusEvent ven(QEvent::FocusOut);
        // sendEvent delivers at once, so the tree handles the loss of focus while still inside
        // this call. If it answered by closing the combo again, a second entry would appear and
        // the calls would nest without end.
        QApplication::sendEvent(&FStrom, &ven);
    }
    QStringList Vybrane;

private:
    TKWTreeView& FStrom;
};

TEST_F(TKTreeNodeTest, ATreeClosesTheComboItServesWhenANodeIsPicked)
{
    TKWTreeView strom;
    // High enough that a click at y 190 later on still lies in the viewport but below the last
    // row.
    strom.resize(200, 200);
    auto* a = new TKWTreeNode;
    a->SetText(QStringLiteral("A"));
    auto* b = new TKWTreeNode;
    b->SetText(QStringLiteral("B"));
    strom.addTopLevelItem(a);
    strom.addTopLevelItem(b);
    // The child is there only to give B an expander to click.
    b->addChild(new TKWTreeNode);
    strom.show();
    TComboStromu combo(strom);
    const auto klik = [&strom](QPoint bod) { QTest::mouseClick(strom.viewport(), Qt::LeftButton, {}, bod); };
    // Stays valid after B is expanded, since the new row opens below it.
    const QRect radekB = strom.visualItemRect(b);

    // Without a combo the tree is an ordinary tree.
    klik(strom.visualItemRect(a).center());
    QTest::keyClick(&strom, Qt::Key_Return);
    EXPECT_TRUE(combo.Vybrane.isEmpty());

    strom.PripojCombo(&combo, true);
    EXPECT_EQ(strom.Combo(), &combo);
    klik(radekB.center());
    EXPECT_EQ(combo.Vybrane, QStringList{QStringLiteral("B")}); // once, though closing took the focus
    // The item's rectangle begins right of the expander, so half an indentation to its left hits
    // the middle of it.
    klik(QPoint(radekB.left() - strom.indentation() / 2, radekB.center().y())); // the expander only opens
    EXPECT_TRUE(b->isExpanded());
    klik(QPoint(5, 190));                                 // below the nodes
    EXPECT_EQ(combo.Vybrane.size(), 1);
    // Up moves from B to A without closing. Enter then closes with A, and the focus event closes
    // once more with A, which makes three entries in all.
    QTest::keyClick(&strom, Qt::Key_Up);
    QTest::keyClick(&strom, Qt::Key_Enter);
    QFocusEvent ven(QEvent::FocusOut);
    QApplication::sendEvent(&strom, &ven);
    EXPECT_EQ(combo.Vybrane, (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("A")}));

    // A detach forgets the combo, whichever combo asks.
    strom.PripojCombo(nullptr, false);
    EXPECT_EQ(strom.Combo(), nullptr);
    klik(radekB.center());
    // Still three: the click after the detach selected a node but reached no combo.
    EXPECT_EQ(combo.Vybrane.size(), 3);
}

TEST_F(TKTreeNodeTest, CheckBoxesCoverNodesPlacedLaterAndTellTheirChanges)
{
    TKWTreeView strom;
    strom.resize(200, 200);
    auto* a = new TKWTreeNode;
    a->SetText(QStringLiteral("A"));
    strom.addTopLevelItem(a);
    QStringList zmeny;
    strom.OnNodeChecked = [&](TKWTreeView*, TKWTreeNode* uzel) {
        zmeny << uzel->Text() + (uzel->Checked() ? u'+' : u'-');
    };
    // Qt draws a box only for an item whose check state role holds a value, so a valid value means
    // there is a box, ticked or not.
    const auto maPole = [](TKWTreeNode* uzel) { return uzel->data(0, Qt::CheckStateRole).isValid(); };
    EXPECT_FALSE(maPole(a));
    strom.SetChecked(true);
    // A branch placed later, made before it was placed, gets its boxes too.
    auto* b = new TKWTreeNode;
    b->SetText(QStringLiteral("B"));
    auto* c = new TKWTreeNode;
    c->SetText(QStringLiteral("C"));
    // C is hung under B before B enters the tree, so the boxes must reach the whole branch, not
    // just the node that is added.
    b->addChild(c);
    strom.addTopLevelItem(b);
    for (TKWTreeNode* uzel : {a, b, c}) {
        EXPECT_TRUE(maPole(uzel)) << uzel->Text().toStdString();
        EXPECT_FALSE(uzel->Checked());
    }
    EXPECT_TRUE(zmeny.isEmpty()) << "showing a box is no change";
    // By code, and by the user's click on the box.
    c->SetChecked(true);
    // The repeated call changes nothing and must not be told; a single "C+" is expected below.
    c->SetChecked(true);
    strom.show();
    QStyleOptionViewItem volby;
    // The style is asked where it draws the box, since its place differs between styles. A click
    // elsewhere in the row would select the node without ticking it.
    volby.initFrom(&strom);
    volby.rect = strom.visualItemRect(a);
    volby.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect pole = strom.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &volby, &strom);
    QTest::mouseClick(strom.viewport(), Qt::LeftButton, {}, pole.center());
    EXPECT_TRUE(a->Checked());
    EXPECT_EQ(zmeny, (QStringList{QStringLiteral("C+"), QStringLiteral("A+")}));
    // Leaving the mode takes the boxes away without a change.
    strom.SetChecked(false);
    for (TKWTreeNode* uzel : {a, b, c})
        EXPECT_FALSE(maPole(uzel)) << uzel->Text().toStdString();
    // The count stays at two although A and C were ticked when their boxes went away.
    EXPECT_EQ(zmeny.size(), 2);
}

// The caption is the node's own rather than the item's column value: every
// way of changing it reads back alike and is told (redrawn, itemChanged) as
// the item's own change would be; an unchanged value is no change.
TEST_F(TKTreeNodeTest, ACaptionOrImageChangedInATreeReadsBackAndIsTold)
{
    TKWTreeView strom;
    auto* uzel = new TKWTreeNode;
    uzel->SetText(QStringLiteral("Před"));
    strom.addTopLevelItem(uzel);
    QList<int> sloupce;
    // Connected after the first caption was set, so the list holds only changes made in the test.
    // The check inside also fails if any other node is ever reported.
    QObject::connect(&strom, &QTreeWidget::itemChanged, &strom, [&](QTreeWidgetItem* item, int sloupec) {
        EXPECT_EQ(item, uzel);
        sloupce << sloupec;
    });
    // Points at row 0, which stays the same node because the later one is appended behind it.
    const QModelIndex index = strom.model()->index(0, 0);
    struct Case {
        const char* Jak;
        std::function<void(const QString&)> Zmen;
    };
    // Four ways to write the caption: the node's own method, the item's, the model's and the role.
    // Each writes its own name as the value, so no row can pass on the text left by the one
    // before.
    const Case cases[] = {
        {"SetText", [&](const QString& s) { uzel->SetText(s); }},
        {"setText", [&](const QString& s) { uzel->setText(0, s); }},
        {"the model's edit", [&](const QString& s) { strom.model()->setData(index, s, Qt::EditRole); }},
        {"the display role", [&](const QString& s) { uzel->setData(0, Qt::DisplayRole, s); }},
    };
    for (const Case& c : cases) {
        const QString novy = QString::fromUtf8(c.Jak);
        sloupce.clear();
        c.Zmen(novy);
        // The second, equal write must stay silent, so exactly one change of column 0 is expected
        // for the two calls.
        c.Zmen(novy);
        EXPECT_EQ(sloupce, QList<int>{0}) << c.Jak;
        EXPECT_EQ(uzel->Text(), novy) << c.Jak;
        EXPECT_EQ(uzel->text(0), novy) << c.Jak;
        // The display and edit roles are read separately, because a node that answers only one of
        // them would show one text and open its editor with another.
        EXPECT_EQ(strom.model()->data(index, Qt::DisplayRole).toString(), novy) << c.Jak;
        EXPECT_EQ(strom.model()->data(index, Qt::EditRole).toString(), novy) << c.Jak;
    }
    sloupce.clear();
    uzel->SetImageIndex(3);
    EXPECT_EQ(sloupce, QList<int>{0});
    // A node not yet in a tree is told to no one; placed, it shows its caption.
    auto* mimo = new TKWTreeNode;
    mimo->SetText(QStringLiteral("Mimo"));
    mimo->SetImageIndex(2);
    strom.addTopLevelItem(mimo);
    EXPECT_EQ(strom.model()->data(strom.model()->index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("Mimo"));
    // Neither the setters on the loose node nor placing it in the tree counts as a change, so the
    // single entry is still that of the icon above.
    EXPECT_EQ(sloupce.size(), 1);
}

TEST_F(TKTreeNodeTest, DragTimerStartsStopped)
{
    TTimerDaD timer;
    // A new timer has its interval set but does not run, so nothing fires until it is started.
    EXPECT_EQ(timer.interval(), 500);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(timer.Akce, 0);
}

} // namespace

#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/support/VisualFixture.h"

namespace {

// A user of the master branch whose session the nodes are given. The global
// session is cleared: the programs without the main client build their trees
// so, and a node that read the global one would come out without ids.
class TKTreeNodeServerTest : public BranchVisualTest {
protected:
    // The global session is saved after the base set-up and put back before the base tear-down, so
    // the base class finds the same state it left.
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        FGlobalni = TKSessionContext::Current().Session();
        TKSessionContext::Current().SetSession(nullptr);
    }
    void TearDown() override
    {
        TKSessionContext::Current().SetSession(FGlobalni);
        BranchVisualTest::TearDown();
    }

    // The cast gives null for a user of another type; a test that uses the result directly should
    // assert it first.
    TKUserLumra* Uzivatel() const { return dynamic_cast<TKUserLumra*>(prihlaseni->Session->UserLumra()); }
    TKDatovaTrida* Trida(const char* kod) const
    {
        return Uzivatel()->DatoveTridy()->DejTriduPodleKodu(QString::fromLatin1(kod), true);
    }
    std::unique_ptr<TKTreeFolderNode> Uzel(TKFolderType druh) const
    {
        // The qualified name reaches the free function that this method hides. The node gets a
        // bare pointer to a session owned by the login, so it must not outlive the test body.
        return ::Uzel(druh, prihlaseni->Session.get());
    }

private:
    TKSQLConnection* FGlobalni = nullptr;
};

TEST_F(TKTreeNodeServerTest, IdsComeFromTheLoginTheRootsAndTheClasses)
{
    // An empty user id would make the rows below compare empty with empty and prove nothing.
    ASSERT_FALSE(idUzivatele.isEmpty());
    struct Case {
        int Druh;
        QString Id;
    };
    // The ids have four sources: the logged-in user for 4, 11 and 29, the private root of the
    // class for 6, 19 and 22, the class itself for 25, 27, 45 and 47, and a fixed number for 14
    // and 24.
    const Case cases[] = {
        {4, idUzivatele},
        {11, idUzivatele},
        {29, idUzivatele},
        {6, Trida("OBSLSK")->IdRootPrivate()},
        {19, Trida("OBSLDS")->IdRootPrivate()},
        {22, Trida("OBSLPR")->IdRootPrivate()},
        {25, Trida("OBSLDKSK")->IdTridy()},
        {27, Trida("OBSLDKBU")->IdTridy()},
        {45, Trida("OBDMSMBZ")->IdTridy()},
        {47, Trida("OBDMSMBV")->IdTridy()},
        {14, QStringLiteral("8979")},
        {24, QStringLiteral("418")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Druh);
        const auto uzel = Uzel(static_cast<TKFolderType>(c.Druh));
        EXPECT_EQ(uzel->IdObjektu(), c.Id);
        // Whatever the source of the id, the owner is the logged-in user in each row.
        EXPECT_EQ(uzel->IdVlastnika(), idUzivatele.toLongLong());
    }
    // Guards the rows for 25 and 27, which would also match if both class ids were empty or the
    // same.
    EXPECT_FALSE(Trida("OBSLDKSK")->IdTridy().isEmpty());
    EXPECT_NE(Trida("OBSLDKSK")->IdTridy(), Trida("OBSLDKBU")->IdTridy());
}

TEST_F(TKTreeNodeServerTest, AllNodeOfAClassIsCaptionedByItsContent)
{
    // Goes from the folder class to the class of its content. The converted code is a temporary,
    // but it lives until the whole expression ends, so the inner pointer is valid for the outer
    // call.
    const TKDatovaTrida* obsah = Trida(Trida("OBSLDS")->KodTridyObsahu().toLatin1().constData());
    ASSERT_NE(obsah, nullptr);
    auto vse = Uzel(1);
    vse->SetKodTridy(QStringLiteral("OBSLDS"));
    EXPECT_EQ(vse->Text(), QStringLiteral("Veškeré ") + obsah->NazevMnoz());
    // The listed class is that of the content too, not the folder class OBSLDS set on the node.
    EXPECT_EQ(DejKodTridyUzlu(vse.get()), obsah->KodTridy());

    // Other kinds keep their caption.
    auto dokumenty = Uzel(19);
    dokumenty->SetKodTridy(QStringLiteral("OBSLDS"));
    EXPECT_EQ(dokumenty->Text(), QStringLiteral("Dokumenty"));

    // A code that names no class is an error for the tree to handle.
    auto chybny = Uzel(1);
    EXPECT_ANY_THROW(chybny->SetKodTridy(QStringLiteral("OBNEEXISTUJE")));
    // After the failed setter the node still cannot be resolved, so the helper throws as well and
    // callers need to handle both.
    EXPECT_ANY_THROW(DejKodTridyUzlu(chybny.get()));
}

TEST_F(TKTreeNodeServerTest, ShipmentsShowInTheBarOnlyWithoutTheOwnLook)
{
    TKUserLumra* uzivatel = Uzivatel();
    ASSERT_NE(uzivatel, nullptr);
    // The preference is written before the node is made, because the flags are set with the kind;
    // each check therefore builds a new node.
    uzivatel->Preference()->WriteBool(QStringLiteral("PROB"), QStringLiteral("VH_LOOK"), false);
    EXPECT_TRUE(Uzel(6)->Flags() & tffVisibleInNavibar);
    uzivatel->Preference()->WriteBool(QStringLiteral("PROB"), QStringLiteral("VH_LOOK"), true);
    EXPECT_FALSE(Uzel(6)->Flags() & tffVisibleInNavibar);
    // Kind 19 is the control: the look hides kind 6, not every folder in the bar.
    EXPECT_TRUE(Uzel(19)->Flags() & tffVisibleInNavibar);
}

} // namespace
