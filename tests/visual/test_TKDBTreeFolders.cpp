// The data-aware folder tree over the demonstration branch: the nodes of the
// module variants, the stored paths, the child-folder statements, renaming,
// creating, finding and reordering folders, drag and drop, the server's
// events and files dropped from the desktop.
#include "visual/trees/TKDBTreeFolders.h"

#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/model/TKEveActChngAviBase.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KSlozkyStromu.h"
#include "platform/data/TDataSource.h"
#include "visual/forms/TKMessageForm.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/trees/TKDragObject.h"
#include "visual/trees/TKDropManager.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <sys/stat.h>

namespace {

// Logs in to the demonstration data and collects the text of the message boxes the tree shows. A
// test that expects a box calls runner->Odpovez before the action, because the box comes up inside
// that call.
class TKDBTreeFoldersTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(Login());
        // A fatal assertion inside Prihlas leaves just that function, so SetUp has to stop by
        // itself when the login failed.
        if (HasFatalFailure())
            return;
        runner->OnZobrazeno = [this](QDialog& okno) {
            if (auto* box = qobject_cast<TKMessageForm*>(&okno))
                Hlaseni << box->Text();
        };
    }

    // Decides who is logged in, and with it the ids and rights the expectations rest on. It is
    // virtual, so a derived fixture can run the same SetUp as another user.
    virtual QString Login() const { return QStringLiteral("DEMOSPRAVCE"); }

    // A tree of the kinds, bound to the session and built.
    std::unique_ptr<TKDBTreeFolders> Strom(std::initializer_list<int> druhy, TKTreeSlozkyOptions volby = {},
                                           const QString& modul = QString())
    {
        auto strom = std::make_unique<TKDBTreeFolders>();
        TKFolderTypes set;
        for (int d : druhy)
            set.set(d);
        strom->SetDruhyUzlu(set);
        // The asked options are added to the tree's defaults, not put in their place.
        strom->SetOptions(strom->Options() | volby);
        strom->SetModulName(modul);
        // The session goes in last because handing it over builds the nodes, and the kinds,
        // options and module set above decide which nodes those are.
        strom->SetDataBase(Session());
        return strom;
    }

    // Reduces nodes to their kind numbers, so a whole level can be compared with one list. The
    // cast is unchecked: the nodes must come from a folder tree.
    static QList<int> Druhy(const QList<TKWTreeNode*>& uzly)
    {
        QList<int> druhy;
        for (TKWTreeNode* n : uzly)
            druhy << static_cast<TKTreeFolderNode*>(n)->Druh();
        return druhy;
    }

    // Takes the direct children as they stand at the moment. Folders that load on expanding are
    // absent until the parent has been opened.
    static QList<TKWTreeNode*> Deti(TKWTreeNode* uzel)
    {
        QList<TKWTreeNode*> deti;
        for (int i = 0; i < uzel->Count(); ++i)
            deti << uzel->Item(i);
        return deti;
    }

    // Searches the nodes the tree has already made and returns the first with this exact label, or
    // null. It expands nothing, so a folder under an unopened parent is not found; use Slozka for
    // that.
    static TKTreeFolderNode* Najdi(TKTreeFolders& strom, const QString& popisek)
    {
        for (TKTreeFolderNode* u : strom.FolderItems())
            if (u->Text() == popisek)
                return u;
        return nullptr;
    }

    // The folder of the name, expanding the tree down to it.
    TKTreeFolderNode* Slozka(TKDBTreeFolders& strom, const QString& nazev)
    {
        // Looks the id up by class and name, lets the tree walk down to it and takes whatever got
        // selected. A mismatch is reported but does not stop the test, so callers still check the
        // pointer before using it.
        strom.JdiNaUzel(IdObjektu(QStringLiteral("OBSLDS"), nazev));
        auto* uzel = static_cast<TKTreeFolderNode*>(strom.Selected());
        EXPECT_TRUE(uzel && uzel->Text() == nazev) << nazev.toStdString();
        return uzel;
    }

    // The folders' class list at the root, for a tree to make it follow.
    struct TSeznamSlozek {
        explicit TSeznamSlozek(TKSQLConnection* session)
        {
            // The query is opened at object 0 before the source gets it, so a tree bound to the
            // source meets a list that is already open.
            Query.SetConnection(session);
            Query.SetKodTridy(QStringLiteral("OBSL"));
            Query.SetIdObjektu(QStringLiteral("0"));
            Query.Open();
            Zdroj.SetDataSet(&Query);
        }
        TKWQueryTrida Query;
        // Declared after Query so that it is destroyed first, while the dataset it points to still
        // exists.
        TDataSource Zdroj;
    };

    // Message texts in the order they were shown; several tests rely on the index.
    QStringList Hlaseni;
};

// A message as the box shows it, without its line ends.
QString Bez(QString text)
{
    // Takes out the carriage returns and trims the ends, but a line feed inside the text stays. An
    // expected text written with \r\n must therefore pass through here as well.
    return text.remove(u'\r').trimmed();
}

// The label editor the tree opened in place, if any.
QLineEdit* Editor(const QTreeWidget& strom)
{
    // Qt places the in-place editor as a child of the viewport, so null means that no edit is
    // open.
    return strom.viewport()->findChild<QLineEdit*>();
}

// Compares the first level of the tree with a table of kinds, options and module names, then looks
// at trees without Start and at nodes that appear under another node.
TEST_F(TKDBTreeFoldersTest, TopLevelFollowsTheKindsOptionsAndModule)
{
    struct TPripad {
        std::initializer_list<int> Druhy;
        TKTreeSlozkyOptions Volby;
        const char* Modul;
        // Kinds expected directly under Start, in display order.
        QList<int> Ocekavane;
    };
    // Kind 4 is Start itself, so the first row asks for ten kinds and expects nine children. The
    // kinds go in as a set, so the order comes from the tree, not from the list. tsoInBoxPosledni
    // moves 5 to the end and also puts 19 before 20. The module "mzd" brings in 36 unasked. Kind
    // 14 is left out beside 13, because it belongs under it, but stands at the top level when 13
    // is not there.
    const TPripad pripady[] = {
        {{4, 1, 5, 17, 18, 19, 20, 28, 29, 30}, {}, "", {1, 5, 18, 17, 20, 19, 28, 29, 30}},
        {{4, 1, 5, 17, 18, 19, 20, 28, 29, 30}, tsoInBoxPosledni, "", {1, 18, 17, 19, 20, 28, 29, 30, 5}},
        {{4, 1}, {}, "mzd", {1, 36}},
        {{4, 13, 14, 29}, {}, "", {13, 29}},
        {{4, 14, 29}, {}, "", {14, 29}},
    };
    for (const TPripad& p : pripady) {
        auto strom = Strom(p.Druhy, p.Volby, QString::fromLatin1(p.Modul));
        ASSERT_NE(strom->StartUzel(), nullptr);
        EXPECT_EQ(strom->TopCount(), 1);
        EXPECT_EQ(Druhy(Deti(strom->StartUzel())), p.Ocekavane) << p.Modul;
        EXPECT_TRUE(strom->StartUzel()->isExpanded());
    }
    // Without Start the kinds are the top level.
    auto bezStartu = Strom({1, 19, 29});
    EXPECT_EQ(bezStartu->StartUzel(), nullptr);
    // Three kinds asked for and no Start to hold them, so all three are top-level nodes.
    EXPECT_EQ(bezStartu->TopCount(), 3);
    EXPECT_TRUE(bezStartu->rootIsDecorated());
    // Expanding the contacts adds the user groups under them.
    auto kontakty = Strom({4, 13, 14});
    TKTreeFolderNode* uzel = Najdi(*kontakty, QStringLiteral("Kontakty"));
    ASSERT_NE(uzel, nullptr);
    // Kind 14 was left out of the level under Start and turns up here, once its parent is opened.
    uzel->setExpanded(true);
    EXPECT_TRUE(Druhy(Deti(uzel)).contains(14));
    // Payroll nodes come in their order.
    auto mzdy = Strom({4}, {}, QStringLiteral("MZD"));
    TKTreeFolderNode* mzdyUzel = Najdi(*mzdy, QStringLiteral("Mzdy"));
    ASSERT_NE(mzdyUzel, nullptr);
    mzdyUzel->setExpanded(true);
    // The display order is 37, 39, 38, so sorting by the kind number would break it.
    EXPECT_EQ(Druhy(Deti(mzdyUzel)), QList<int>({37, 39, 38}));
}

// Follows the documents' node from unread to read, then checks the order and the properties of
// what was loaded.
TEST_F(TKDBTreeFoldersTest, FoldersLoadOnExpandInTheirOrder)
{
    auto strom = Strom({4, 19, 29});
    TKTreeFolderNode* dokumenty = Najdi(*strom, QStringLiteral("Dokumenty"));
    ASSERT_NE(dokumenty, nullptr);
    EXPECT_EQ(dokumenty->Count(), 0) << "nothing is read before the node opens";
    // The node claims children before any are read; without that it would offer the user nothing
    // to expand.
    EXPECT_TRUE(dokumenty->HasChildren());
    dokumenty->setExpanded(true);
    QStringList nazvy;
    for (TKWTreeNode* n : Deti(dokumenty))
        nazvy << n->Text();
    // The demo root is ordered by the order column: as the folders came.
    EXPECT_EQ(nazvy.mid(0, 3), QStringList({"Smlouvy", "Faktury došlé", "Ceníky dodavatelů"}))
        << nazvy.join(u',').toStdString();
    // Then the order kinds of the classes the user reaches.
    EXPECT_EQ(nazvy.mid(3), QStringList({"Objednávky od zákazníků", "Objednávky k dodavatelům", "Objednávky výroby"}))
        << nazvy.join(u',').toStdString();
    EXPECT_EQ(static_cast<TKTreeFolderNode*>(dokumenty->Item(0))->Druh(), 3);
    // Smlouvy has yearly subfolders and Faktury došlé has none. Both answers are known while the
    // folders themselves are still closed.
    EXPECT_TRUE(dokumenty->Item(0)->HasChildren());
    EXPECT_FALSE(dokumenty->Item(1)->HasChildren());
    EXPECT_EQ(static_cast<TKTreeFolderNode*>(dokumenty->Item(0))->Vlastnictvi(), 1);
}

// Pins the text of the child-folder statement, then runs its variants on the demo data and
// compares the counts and the order.
TEST_F(TKDBTreeFoldersTest, ChildFolderStatementsAreExactAndRun)
{
    TKPodslozky co;
    co.IdUzlu = QStringLiteral("5678");
    co.KodTridy = QStringLiteral("OBSLDS");
    const TKDotazSlozek slozky = DotazPodslozek(co);
    // The UNION joins real children (OTEC_OBJCT) with folders linked through role 195, and lists a
    // folder that is both just once. MA_PODSLOZKY repeats the two tests one level lower, so a node
    // knows whether it can expand without another query. The :< names are parameters; a change in
    // spacing or column order fails this comparison.
    EXPECT_EQ(slozky.Sql,
              QStringLiteral("SELECT O.ID_OBJCT, O.TRIDA_OBJCT, O.NAZEV_OBJCT, O.ID_OWNUSR_OBJCT, O.ID_OWNGRP_OBJCT, "
                             "V.ID_TRIDY_OBSAHU_SLVYH, S.ORD_TYP_NODE_SLOZK, S.ZARAZENI_SLOZK, O.MATR_OBJCT, "
                             "(Exists(SELECT 1 FROM TOBJCT AS P WHERE P.OTEC_OBJCT = O.ID_OBJCT AND P.TRIDA_OBJCT = "
                             "O.TRIDA_OBJCT) OR Exists(SELECT 1 FROM TVAZBY AS PV WHERE PV.ID_A_VAZBY = O.ID_OBJCT AND "
                             "PV.ID_ROLES_VAZBY = 195)) AS MA_PODSLOZKY FROM "
                             "(SELECT ID_OBJCT AS ID FROM TOBJCT WHERE OTEC_OBJCT = :<IdUzlu AND TRIDA_OBJCT = :<KodTridy "
                             "UNION SELECT ID_B_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = :<IdUzlu AND ID_ROLES_VAZBY = 195 "
                             "AND TRIDA_B_VAZBY = :<KodTridy) AS L JOIN TOBJCT AS O ON O.ID_OBJCT = L.ID LEFT JOIN "
                             "TSLOZK AS S ON S.ID_SLOZK = O.ID_OBJCT LEFT JOIN TSLVYH AS V ON V.ID_SLVYH = O.ID_OBJCT "
                             "WHERE NOT O.DELETED_OBJCT ORDER BY O.NAZEV_OBJCT"));
    // The existence test wraps the very same statement, so the two cannot disagree about which
    // folders count.
    EXPECT_EQ(DotazExistence(slozky).Sql, QStringLiteral("SET :Result = Exists(") + slozky.Sql + u')');
    // The bound node never reaches the text.
    co.IdUzlu = QStringLiteral("1 OR 1=1");
    // An id that is not a number is refused while the statement is being built, before anything
    // reaches the server.
    EXPECT_ANY_THROW(DotazPodslozek(co));

    // Each kind's statement runs, ordered and restricted as asked.
    const QString koren = IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Dokumenty"));
    // Entry 0 keeps the defaults: folders ordered by name. Each of the others changes what is set
    // below, and the indexes are used again for the expected counts.
    std::vector<TKPodslozky> druhy(6);
    for (TKPodslozky& d : druhy) {
        // Another user may own a folder called Dokumenty too, so the owner is part of the
        // condition.
        d.IdUzlu = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDS' AND NAZEV_OBJCT = "
                           "'Dokumenty' AND ID_OWNUSR_OBJCT = $1",
                           {IdUzivatele(Login())});
        d.KodTridy = QStringLiteral("OBSLDS");
        d.IdUzivatele = IdUzivatele(Login());
    }
    druhy[1].PodlePoradi = true;
    druhy[2].JenPlatne = true;
    druhy[3].Druh = TKPodslozky::SkupinyUzivatelu;
    druhy[3].SDistSeznamy = true;
    druhy[4].Druh = TKPodslozky::Uzivatele;
    druhy[5].Druh = TKPodslozky::DistSeznamy;
    druhy[5].JenOdesilatelne = true;
    std::vector<size_t> pocty;
    for (const TKPodslozky& d : druhy) {
        const TKDotazSlozek dotaz = DotazPodslozek(d);
        pocty.push_back(NactiSlozky(*Session(), dotaz).size());
        // Existuje and the loaded rows must agree for every variant, including those that return
        // nothing.
        EXPECT_EQ(Existuje(*Session(), dotaz), pocty.back() > 0) << dotaz.Sql.toStdString();
    }
    EXPECT_EQ(pocty[0], 3u);
    // The same three folders in two orders: the order column starts with Smlouvy, the name order
    // with Ceníky dodavatelů.
    EXPECT_EQ(NactiSlozky(*Session(), DotazPodslozek(druhy[1]))[0].Nazev, QStringLiteral("Smlouvy"));
    EXPECT_EQ(NactiSlozky(*Session(), DotazPodslozek(druhy[0]))[0].Nazev, QStringLiteral("Ceníky dodavatelů"));
    EXPECT_EQ(pocty[3], 5u) << "the demo groups and the firm's distribution list";
    EXPECT_EQ(pocty[4], 3u) << "the other demo users";
    Q_UNUSED(koren);
    // Intrastat months of one year go in bound.
    const TKDotazSlozek mesice = DotazMesicuIntrastatu(true, 2026);
    // The year shows up as the parameter :<Rok, not as 2026 in the text. Just the end of the
    // statement is pinned here.
    EXPECT_TRUE(mesice.Sql.endsWith(QStringLiteral(" AND IST_UZAVREN_SLDOK AND IST_ROK_SLDOK = :<Rok ORDER BY "
                                                   "IST_ROK_SLDOK, IST_MESIC_SLDOK")));
    // The demo data has no Intrastat documents, so these calls prove that the statements run and
    // cope with an empty result.
    EXPECT_TRUE(NactiSlozky(*Session(), mesice).empty());
    EXPECT_TRUE(NactiRokyIntrastatu(*Session()).empty());
}

// Saves the selected path and the expanded nodes of one tree and restores them in a fresh one,
// then tries paths that no longer match the data.
TEST_F(TKDBTreeFoldersTest, PathsAndExpandedNodesComeBack)
{
    auto strom = Strom({4, 5, 6, 19, 29});
    const QString login = Session()->LoginId();
    // A path step is the kind, a colon and the object id. Start carries the id of the logged-in
    // user.
    EXPECT_EQ(strom->GetNodePath(), QStringLiteral("4:") + login) << "the first node is selected at the start";
    strom->setCurrentItem(nullptr);
    EXPECT_EQ(strom->GetNodePath(), QString());
    TKTreeFolderNode* posta = Najdi(*strom, QStringLiteral("Komunikace"));
    ASSERT_NE(posta, nullptr);
    posta->setExpanded(true);
    TKTreeFolderNode* odeslane = Najdi(*strom, QStringLiteral("Odeslané zásilky"));
    ASSERT_NE(odeslane, nullptr);
    // This node's step carries the user's id with "-8" behind it, so it differs from Start's even
    // though both belong to the same user.
    EXPECT_EQ(TKTreeFolders::PolozkaCesty(odeslane), QStringLiteral("8:") + login + QStringLiteral("-8"));

    TKTreeFolderNode* smlouvy2026 = Slozka(*strom, QStringLiteral("Smlouvy 2026"));
    ASSERT_NE(smlouvy2026, nullptr);
    const QString cesta = strom->GetNodePath();
    const QString rozbalene = strom->GetExpandedNodes();
    const QString koren = IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Dokumenty"));
    const QString smlouvy = IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Smlouvy"));
    // Four steps joined by slashes: Start, the documents' root, Smlouvy and Smlouvy 2026. The
    // root's id is read from the node when it is the third child, otherwise from the id looked up
    // by name.
    EXPECT_EQ(cesta, QStringLiteral("4:%1/19:%2/3:%3/3:%4").arg(login, strom->StartUzel()->Item(2)->Text() ==
                                                                            QStringLiteral("Dokumenty")
                                                                        ? static_cast<TKTreeFolderNode*>(
                                                                              strom->StartUzel()->Item(2))
                                                                              ->IdObjektu()
                                                                        : koren,
                                                                    smlouvy, smlouvy2026->IdObjektu()));
    // The text nests like brackets: "id;" opens a node and "/id;" closes it. Start therefore
    // encloses everything, and Smlouvy, expanded with no expanded child, reads "id;/id;".
    EXPECT_TRUE(rozbalene.startsWith(login + u';'));
    EXPECT_TRUE(rozbalene.contains(smlouvy + QStringLiteral(";/") + smlouvy + u';'));
    EXPECT_TRUE(rozbalene.endsWith(u'/' + login + u';'));

    // A fresh tree: both come back.
    auto znovu = Strom({4, 5, 6, 19, 29});
    znovu->SetExpandedNodes(rozbalene);
    // Compared before SelectNodePath runs, so the match cannot be owed to nodes which that call
    // opens on its way.
    EXPECT_EQ(znovu->GetExpandedNodes(), rozbalene) << rozbalene.toStdString();
    znovu->SelectNodePath(cesta);
    EXPECT_EQ(znovu->GetNodePath(), cesta);

    // An empty path keeps the selection; a path whose middle folder is gone
    // still finds the last one among the siblings where it stopped.
    znovu->SelectNodePath(QString());
    EXPECT_EQ(znovu->GetNodePath(), cesta);
    const QString faktury = IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Faktury došlé"));
    // Keeps the first two steps, Start and the documents' root, as the part of the path that still
    // exists.
    const QString dokumenty = cesta.section(u'/', 0, 1);
    // The search stops under the documents' root because 99999999 is not there. Faktury došlé is a
    // child of that same root, so the last step is still found.
    znovu->SelectNodePath(dokumenty + QStringLiteral("/3:99999999/3:") + faktury);
    EXPECT_EQ(znovu->Selected()->Text(), QStringLiteral("Faktury došlé"));
    // An expanded-nodes text naming missing nodes expands what it finds.
    auto treti = Strom({4, 19});
    // The unknown 424242 is opened and closed inside Start's brackets, ahead of a folder that
    // exists; it must not spoil the rest of the text.
    treti->SetExpandedNodes(login + QStringLiteral(";424242;/424242;") + koren + u';' + QStringLiteral("/") + koren +
                            QStringLiteral(";/") + login + u';');
    EXPECT_TRUE(treti->StartUzel()->isExpanded());
}

// Renames through MyEdited and compares three things each time: the return value, the label and
// the name on the server.
TEST_F(TKDBTreeFoldersTest, RenameWritesBoundAndRefusesWhatItMust)
{
    auto strom = Strom({4, 19});
    TKTreeFolderNode* uzel = Slozka(*strom, QStringLiteral("Ceníky dodavatelů"));
    ASSERT_NE(uzel, nullptr);
    const QString id = uzel->IdObjektu();
    // Reads the name from the server on every call, so it shows what was really written and not
    // what the tree displays.
    const auto nazev = [&] { return Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {id}); };

    // A name with an apostrophe is turned down before it is written: the result is false and both
    // the row and the label keep the old name.
    EXPECT_FALSE(strom->MyEdited(uzel, QStringLiteral("Ceníky O'Brien")));
    EXPECT_EQ(nazev(), QStringLiteral("Ceníky dodavatelů"));
    EXPECT_EQ(uzel->Text(), QStringLiteral("Ceníky dodavatelů"));

    // Double quotes, a semicolon and a comment mark are ordinary characters of the name. They
    // arrive unchanged because the value is bound and not pasted into the statement.
    EXPECT_TRUE(strom->MyEdited(uzel, QStringLiteral("Ceníky \"dodavatelů\"; --")));
    EXPECT_EQ(nazev(), QStringLiteral("Ceníky \"dodavatelů\"; --"));
    // A rename leaves a history row with the old and the new value. The refused attempt above left
    // none, or this query would return something else.
    EXPECT_EQ(Hodnota("SELECT concat(OLD_OBJVL, '>', NEW_OBJVL) FROM TOBJVL WHERE ID_OBJCT_OBJVL = $1::bigint "
                      "AND FIELD_OBJVL = 'NAZEV_OBJCT'",
                      {id}),
              QStringLiteral("Ceníky dodavatelů>Ceníky \"dodavatelů\"; --"));

    // The server refuses a name too long: the label stays.
    runner->Odpovez(1);
    EXPECT_FALSE(strom->MyEdited(uzel, QString(300, u'x')));
    EXPECT_EQ(uzel->Text(), QStringLiteral("Ceníky \"dodavatelů\"; --"));

    // With in-place editing switched off the edit does not start.
    auto* user = dynamic_cast<TKUserLumra*>(Session()->UserLumra());
    user->Preference()->WriteBool(QStringLiteral("TREE"), QStringLiteral("INLINE_EDIT_NAZEV"), false);
    // A new tree is built after the preference is written, and it comes up read-only.
    auto vypnuto = Strom({4, 19});
    EXPECT_TRUE(vypnuto->ReadOnly());
    TKTreeFolderNode* jiny = Slozka(*vypnuto, QStringLiteral("Faktury došlé"));
    ASSERT_NE(jiny, nullptr);
    // The node itself may be edited, so the refusal below comes from the preference alone.
    EXPECT_TRUE(vypnuto->JeUzelEditovatelny(jiny));
    runner->Odpovez(1);
    vypnuto->editItem(jiny);
    EXPECT_EQ(Editor(*vypnuto), nullptr);
    // With an empty list the index is -1, for which value() gives an empty string; the test then
    // fails with a readable comparison instead of crashing.
    EXPECT_EQ(Bez(Hlaseni.value(Hlaseni.size() - 1)),
              Bez(QStringLiteral("Přímou editaci ve stromě složek máte vypnutou v osobních preferencích.\r\n"
                             "Název proto nelze zaznamenat do databáze.")))
        << Hlaseni.join(u'|').toStdString();
    user->Preference()->WriteBool(QStringLiteral("TREE"), QStringLiteral("INLINE_EDIT_NAZEV"), true);
    // Other tests look this folder up by its name, so the name is put back along with the
    // preference.
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Ceníky dodavatelů' WHERE ID_OBJCT = %1").arg(id));
}

// Tries to open the label editor on three nodes; the one real folder among them gets it.
TEST_F(TKDBTreeFoldersTest, OnlyAWritableFolderOpensForRenamingInPlace)
{
    auto strom = Strom({4, 19});
    ASSERT_NE(strom->StartUzel(), nullptr);
    strom->editItem(strom->StartUzel());
    TKTreeFolderNode* dokumenty = nullptr;
    // Found by kind and not by label, because it is the kind that forbids renaming.
    for (TKTreeFolderNode* uzel : strom->FolderItems())
        if (uzel->Druh() == 19)
            dokumenty = uzel;
    ASSERT_NE(dokumenty, nullptr);
    strom->editItem(dokumenty);
    // One check covers both attempts: an editor opened on Start would still be found here.
    EXPECT_EQ(Editor(*strom), nullptr) << "neither Start nor the documents' root is renamed";
    TKTreeFolderNode* slozka = Slozka(*strom, QStringLiteral("Ceníky dodavatelů"));
    ASSERT_NE(slozka, nullptr);
    strom->editItem(slozka);
    ASSERT_NE(Editor(*strom), nullptr);
    EXPECT_EQ(Editor(*strom)->text(), QStringLiteral("Ceníky dodavatelů"));
    EXPECT_TRUE(slozka->flags() & Qt::ItemIsEditable);
    // The two roots are refused silently, unlike the switched-off preference, which shows a
    // message.
    EXPECT_TRUE(Hlaseni.isEmpty()) << Hlaseni.join(u'|').toStdString();
}

// Creates a folder under a forbidden node, under the documents' root and under a folder not yet
// opened.
TEST_F(TKDBTreeFoldersTest, CreateSlozkaOnlyUnderFolderKinds)
{
    auto strom = Strom({4, 19, 29});
    strom->SetSelected(strom->StartUzel());
    runner->Odpovez(1);
    strom->CreateSlozka();
    // The beginning of the message is enough here.
    EXPECT_TRUE(Hlaseni.value(0).startsWith(QStringLiteral("CreateSlozka. Pod tímto typem uzlu nelze novou složku zakládat")))
        << Hlaseni.value(0).toStdString();

    TKTreeFolderNode* dokumenty = Najdi(*strom, QStringLiteral("Dokumenty"));
    ASSERT_NE(dokumenty, nullptr);
    const QString koren = dokumenty->IdObjektu();
    strom->SetSelected(dokumenty);
    strom->CreateSlozka();
    // CreateSlozka leaves the new folder selected, which is how the test gets hold of it.
    auto* nova = static_cast<TKTreeFolderNode*>(strom->Selected());
    ASSERT_NE(nova, nullptr);
    EXPECT_EQ(nova->Text(), QStringLiteral("Nová složka"));
    EXPECT_EQ(nova->Parent(), dokumenty);
    // The server row must have the right class, parent and owner. The order value 4 places the
    // folder behind the three demo ones.
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', TRIDA_OBJCT, NAZEV_OBJCT, OTEC_OBJCT, PORADI_OBJCT, ID_OWNUSR_OBJCT) "
                      "FROM TOBJCT WHERE ID_OBJCT = $1::bigint",
                      {nova->IdObjektu()}),
              QStringLiteral("OBSLDS|Nová složka|%1|4|%2").arg(koren, Session()->LoginId()));
    EXPECT_EQ(TKSlozkyStromu::SqlVytvorSlozku(),
              QStringLiteral("SET :Result = CREATE_OBJCT( :<KodTridy, :<Nazev, :<IdOwnUsr, :<IdOwnGrp, null, :<IdOtce )"));
    // A new folder under a folder whose children are not read yet.
    TKTreeFolderNode* faktury = Slozka(*strom, QStringLiteral("Faktury došlé"));
    // Slozka has just selected Faktury došlé, so that is where the new folder goes.
    strom->CreateSlozka();
    EXPECT_EQ(strom->Selected()->Parent(), faktury);
    // Exactly one child: the folder must not show up twice, once from reading the children and
    // once from adding the new node.
    EXPECT_EQ(faktury->Count(), 1);
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE NAZEV_OBJCT = 'Nová složka'"));
}

// Walks to a nested folder, then meets a parent chain that never reaches the root and an id that
// does not exist.
TEST_F(TKDBTreeFoldersTest, JdiNaUzelFindsTheFolderOrTellsTheLoop)
{
    auto strom = Strom({4, 19});
    ASSERT_NE(Slozka(*strom, QStringLiteral("Smlouvy 2025")), nullptr);
    // Reaching a nested folder includes opening its parent, otherwise the selection would be
    // hidden.
    EXPECT_TRUE(strom->Selected()->Parent()->isExpanded());

    const QString a = IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Smlouvy"));
    const QString b = IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Smlouvy 2025"));
    // Makes Smlouvy a child of its own child. Going up from Smlouvy 2025 now leads to Smlouvy and
    // back to Smlouvy 2025 without end.
    Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT = %2").arg(b, a));
    // The first tree has loaded these nodes already; a new one has to ask the server for the
    // parents and so meets the loop.
    auto dalsi = Strom({4, 19});
    runner->Odpovez(1);
    dalsi->JdiNaUzel(b);
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(Hlaseni.size(), 1);
    EXPECT_TRUE(Hlaseni[0].contains(QStringLiteral("Zacyklení stromu, uzel ID=") + b)) << Hlaseni[0].toStdString();
    runner->Odpovez(1);
    dalsi->JdiNaUzel(QStringLiteral("99999999"));
    EXPECT_TRUE(Hlaseni.value(1).contains(QStringLiteral("Nepovedlo se zjistit rodiče pro uzel  ID=99999999")));
    // Hangs Smlouvy back under Dokumenty, which removes the loop.
    Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT = %2")
           .arg(IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Dokumenty")), a));
}

// Moves a folder among its siblings and checks after each step that the tree and the order column
// on the server tell the same story.
TEST_F(TKDBTreeFoldersTest, PosunUzelRotatesTheOrderAndStopsAtTheEnds)
{
    auto strom = Strom({4, 19});
    TKTreeFolderNode* prvni = Slozka(*strom, QStringLiteral("Smlouvy"));
    ASSERT_NE(prvni, nullptr);
    TKWTreeNode* otec = prvni->Parent();
    // The folders, before the order kinds.
    const auto poradi = [&] {
        QStringList nazvy;
        for (TKWTreeNode* n : Deti(otec))
            nazvy << n->Text();
        return nazvy.mid(0, 3);
    };
    // The order as the server stores it, read anew on every call.
    const auto server = [&] {
        return Hodnota("SELECT string_agg(NAZEV_OBJCT, ',' ORDER BY PORADI_OBJCT) FROM TOBJCT WHERE OTEC_OBJCT = $1::bigint",
                       {static_cast<TKTreeFolderNode*>(otec)->IdObjektu()});
    };
    // Already the first, so moving up changes nothing and does not wrap around to the end.
    strom->PosunUzel(prvni, -1);
    EXPECT_EQ(poradi(), QStringList({"Smlouvy", "Faktury došlé", "Ceníky dodavatelů"}));
    EXPECT_EQ(server(), QStringLiteral("Smlouvy,Faktury došlé,Ceníky dodavatelů"));

    // Five steps down with two siblings below stops at the last place, and those two move up:
    // S,F,C becomes F,C,S.
    strom->PosunUzel(prvni, 5);
    EXPECT_EQ(poradi(), QStringList({"Faktury došlé", "Ceníky dodavatelů", "Smlouvy"}));
    EXPECT_EQ(server(), QStringLiteral("Faktury došlé,Ceníky dodavatelů,Smlouvy"));

    // A null node stands for the selected one, which is still Smlouvy. One step up turns F,C,S
    // into F,S,C.
    strom->PosunUzel(nullptr, -1);
    EXPECT_EQ(poradi(), QStringList({"Faktury došlé", "Smlouvy", "Ceníky dodavatelů"}));
    EXPECT_EQ(server(), QStringLiteral("Faktury došlé,Smlouvy,Ceníky dodavatelů"));

    // Renumbering by name.
    runner->Odpovez(1);
    strom->RefreshPoradi(2);
    EXPECT_EQ(Bez(Hlaseni.value(0)), QStringLiteral("Pořadí položek bylo přehodnoceno")) << Hlaseni.join(u'|').toStdString();
    // The manual order F,S,C is replaced by the alphabetical C,F,S.
    EXPECT_EQ(server(), QStringLiteral("Ceníky dodavatelů,Faktury došlé,Smlouvy"));
}

// Asks the tree about many pairs of source and target first, and performs one real move at the
// end.
TEST_F(TKDBTreeFoldersTest, FolderMovesFollowTheOwnershipMatrix)
{
    auto strom = Strom({4, 19, 29}, TKTreeSlozkyOptions(tsoPovolPresun) | tsoPovolVysilat);
    TKTreeFolderNode* smlouvy = Slozka(*strom, QStringLiteral("Smlouvy"));
    TKTreeFolderNode* rok = Slozka(*strom, QStringLiteral("Smlouvy 2025"));
    TKTreeFolderNode* faktury = Slozka(*strom, QStringLiteral("Faktury došlé"));
    TKTreeFolderNode* kos = Najdi(*strom, QStringLiteral("Koš"));
    ASSERT_TRUE(smlouvy && rok && faktury && kos);
    // This is the tree's own drag object, held by reference, so changing it here sets up a drag
    // that began in this tree.
    TKDragObject& tazeni = strom->DragObject();
    tazeni.PovolPresun = true;
    // Puts the source into the drag object and asks whether the target would take it. Nothing is
    // moved, so it can be repeated for any pair.
    const auto lze = [&](TKTreeFolderNode* zdroj, TKTreeFolderNode* cil) {
        tazeni.ZdrojovyUzel = zdroj;
        return strom->PrijmeTazeni(tazeni, cil);
    };
    EXPECT_TRUE(lze(smlouvy, faktury));
    EXPECT_FALSE(lze(smlouvy, rok)) << "onto its own descendant";
    EXPECT_FALSE(lze(smlouvy, smlouvy));
    EXPECT_FALSE(lze(smlouvy, kos)) << "the bin holds no folders";
    EXPECT_TRUE(lze(rok, faktury));

    // Ownership: a shared folder (no owner) moves for the top administrator
    // or its owner only; a shared target needs the shared mark on both.
    struct TPripad {
        quint8 Zdroj;
        bool ZdrojJeMuj;
        quint8 Cil;
        // Sets the mark (Zarazeni) on the source and the target together.
        bool Sdileny;
        bool Ocekavano;
    };
    // The last two rows differ in the mark alone: an own folder enters a target of ownership 3
    // when both are marked and is refused when they are not. The first and third rows differ in
    // the owner alone: the same kind of folder moves when it is mine and stays when it is
    // another's.
    const TPripad pripady[] = {
        {1, true, 1, false, true},  {2, true, 1, false, true},  {1, false, 1, false, false},
        {3, false, 1, false, false}, {1, true, 3, false, false}, {1, true, 3, true, true},
    };
    const qint64 login = Session()->LoginId().toLongLong();
    for (const TPripad& p : pripady) {
        rok->SetVlastnictvi(p.Zdroj);
        // Id 1 stands for an owner other than the logged-in user.
        rok->SetIdVlastnika(p.ZdrojJeMuj ? login : 1);
        faktury->SetVlastnictvi(p.Cil);
        faktury->SetZarazeni(p.Sdileny);
        rok->SetZarazeni(p.Sdileny);
        EXPECT_EQ(lze(rok, faktury), p.Ocekavano) << int(p.Zdroj) << p.ZdrojJeMuj << int(p.Cil) << p.Sdileny;
    }
    // The top administrator moves a shared folder of another owner into a
    // shared one.
    rok->SetVlastnictvi(3);
    rok->SetIdVlastnika(1);
    faktury->SetVlastnictvi(3);
    rok->SetZarazeni(true);
    faktury->SetZarazeni(true);
    EXPECT_TRUE(lze(rok, faktury)) << "DEMOSPRAVCE is the top administrator";
    // Back to the first row of the table, an own unmarked folder and target, for which the move is
    // allowed.
    rok->SetVlastnictvi(1);
    rok->SetIdVlastnika(login);
    faktury->SetVlastnictvi(1);
    rok->SetZarazeni(false);
    faktury->SetZarazeni(false);

    // The move itself: the server first, then the tree.
    tazeni.ZdrojovyUzel = rok;
    // The id is read before the drop, so the check on the server does not depend on the node
    // outliving the move.
    const QString idRoku = rok->IdObjektu();
    strom->Upust(tazeni, faktury);
    EXPECT_EQ(Hodnota("SELECT OTEC_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {idRoku}),
              faktury->IdObjektu());
    EXPECT_TRUE(faktury->HasChildren());
    // Smlouvy held the folders of 2025 and 2026; one has left.
    EXPECT_EQ(smlouvy->Count(), 1);
}

// Drops an object on Start with two different link roles, then on a folder with no action chosen,
// and ends with the drop options read from keys and mouse button.
TEST_F(TKDBTreeFoldersTest, StartDropLinksOrAddsToOverviews)
{
    auto strom = Strom({4, 19}, tsoPovolPrijimat);
    // A drag object of its own and not the tree's, so the drop counts as coming from another
    // control.
    TKDragObject tazeni;
    tazeni.PovolVysilat = true;
    const QString faktury = IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Faktury došlé"));
    tazeni.DejPrvniObjekt()->Stabilizuj(faktury, QString(), false);
    QStringList nazvy;
    // Stands in for the user's choice of link. The name is added first, so the size is 1 on the
    // first drop, which gives 226, and 2 on the second, which gives 227.
    strom->OnVolbaPropojeni = [&](const QString& nazev) {
        nazvy << nazev;
        return nazvy.size() == 1 ? 226 : 227;
    };
    EXPECT_TRUE(strom->PrijmeTazeni(tazeni, strom->StartUzel()));
    // The messages follow the order of the roles returned above.
    for (const char* zprava : {"Objekt propojen do rozcestníku", "Složka zařazena do přehledů"}) {
        runner->Odpovez(1);
        strom->Upust(tazeni, strom->StartUzel());
        EXPECT_TRUE(Hlaseni.last().startsWith(QString::fromUtf8(zprava))) << Hlaseni.last().toStdString();
    }
    EXPECT_EQ(nazvy, QStringList({"Faktury došlé", "Faktury došlé"}));
    // The second link is added beside the first and does not replace it.
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_ROLES_VAZBY::text, ',' ORDER BY ID_ROLES_VAZBY) FROM TVAZBY WHERE "
                      "ID_A_VAZBY = $1::bigint AND ID_B_VAZBY = $2::bigint",
                      {faktury, Session()->LoginId()}),
              QStringLiteral("226,227"));
    // An object from a list into a folder, with no action chosen.
    TKTreeFolderNode* smlouvy = Slozka(*strom, QStringLiteral("Smlouvy"));
    TKDragObject dokument;
    dokument.PovolVysilat = true;
    dokument.DejPrvniObjekt()->Stabilizuj(IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Smlouvy 2025")),
                                          QString(), false);
    // Accepting the drag does not mean that something will be written: the drop below ends with a
    // message and no change.
    EXPECT_TRUE(strom->PrijmeTazeni(dokument, smlouvy));
    runner->Odpovez(1);
    strom->Upust(dokument, smlouvy);
    EXPECT_EQ(Bez(Hlaseni.last()), QStringLiteral("Výkonná akce není určena - nic se nezapisuje"))
        << Hlaseni.join(u'|').toStdString();
    // No key means move, Ctrl copy, Ctrl with Shift link. With the right button all three are
    // offered together with vuVzdyDotaz, although Ctrl and Shift are still set from the case
    // before.
    EXPECT_EQ(TKDBTreeFolders::VolbyUpusteni(dokument), TKVolbyUpusteni(vuPresunout));
    dokument.Shift = Qt::ControlModifier;
    EXPECT_EQ(TKDBTreeFolders::VolbyUpusteni(dokument), TKVolbyUpusteni(vuKopie));
    dokument.Shift = Qt::ControlModifier | Qt::ShiftModifier;
    EXPECT_EQ(TKDBTreeFolders::VolbyUpusteni(dokument), TKVolbyUpusteni(vuPropojit));
    dokument.Tlacitko = Qt::RightButton;
    EXPECT_EQ(TKDBTreeFolders::VolbyUpusteni(dokument), TKVolbyUpusteni(vuKopie) | vuPropojit | vuPresunout | vuVzdyDotaz);
}

// Changes rows directly on the server and waits for the tree to follow through the events.
TEST_F(TKDBTreeFoldersTest, ServerEventsRenameAndRemoveNodes)
{
    auto strom = Strom({4, 17, 19, 28});
    // The changes must wait until the session is listening, since an event sent earlier could be
    // missed.
    ASSERT_TRUE(test::WaitUntil([&] { return Session()->EveActDelObjct()->Active(); }));
    TKTreeFolderNode* faktury = Slozka(*strom, QStringLiteral("Faktury došlé"));
    ASSERT_NE(faktury, nullptr);
    // Copied now because the node is gone by the end of the test.
    const QString id = faktury->IdObjektu();
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Faktury přijaté' WHERE ID_OBJCT = %1").arg(id));
    ASSERT_TRUE(test::WaitUntil([&] { return Najdi(*strom, QStringLiteral("Faktury přijaté")) != nullptr; }));
    // The user's own nodes keep their captions.
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = NAZEV_OBJCT || ' ' WHERE ID_OBJCT = %1").arg(Session()->LoginId()));
    // A caption that must not change gives nothing to wait for. The delete is sent after the
    // rename of the user, so its arrival is the cue to check the captions.
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(id));
    ASSERT_TRUE(test::WaitUntil([&] { return Najdi(*strom, QStringLiteral("Faktury přijaté")) == nullptr; }));
    EXPECT_NE(Najdi(*strom, QStringLiteral("Kalendář")), nullptr);
    EXPECT_NE(Najdi(*strom, QStringLiteral("Deník")), nullptr);
    // Start shares its id with the renamed user, so a rename matched by id alone would overwrite
    // this label.
    EXPECT_NE(Najdi(*strom, QStringLiteral("Start")), nullptr);
}

// Builds a tree while no global session is set, then checks that its nodes got their ids and
// owners all the same.
TEST_F(TKDBTreeFoldersTest, NodesTakeTheTreesSessionNotTheGlobalOne)
{
    // The mail programs build trees without the main client's global session.
    TKSQLConnection* globalni = TKSessionContext::Current().Session();
    TKSessionContext::Current().SetSession(nullptr);
    auto strom = Strom({4, 19, 29});
    // Restored right after the build, before the first assertion that could end the test, so the
    // global session is never left empty.
    TKSessionContext::Current().SetSession(globalni);
    EXPECT_EQ(strom->StartUzel()->IdObjektu(), Session()->LoginId());
    TKTreeFolderNode* dokumenty = Najdi(*strom, QStringLiteral("Dokumenty"));
    ASSERT_NE(dokumenty, nullptr);
    // The documents' root belongs to the user, so its id can be compared with what the server
    // gives for that user.
    EXPECT_EQ(dokumenty->IdObjektu(), Hodnota("SELECT Dej_id_root_private('OBSLDS', $1::bigint)", {Session()->LoginId()}));
    EXPECT_EQ(dokumenty->IdVlastnika(), Session()->LoginId().toLongLong());
    // Loading the children on expanding has to work on the tree's session as well.
    dokumenty->setExpanded(true);
    EXPECT_GT(dokumenty->Count(), 0);
}

// Selects nodes of different classes and reads which object the bound list was moved to.
TEST_F(TKDBTreeFoldersTest, TheListFollowsTheSelectedFolder)
{
    TSeznamSlozek seznam(Session());
    TKWQueryTrida& query = seznam.Query;
    TDataSource& zdroj = seznam.Zdroj;
    auto strom = Strom({4, 13, 19});
    strom->SetDataSourceObjekt(&zdroj);
    TKTreeFolderNode* smlouvy = Slozka(*strom, QStringLiteral("Smlouvy 2026"));
    TKTreeFolderNode* dokumenty = Najdi(*strom, QStringLiteral("Dokumenty"));
    TKTreeFolderNode* kontakty = Najdi(*strom, QStringLiteral("Kontakty"));
    ASSERT_TRUE(smlouvy && dokumenty && kontakty);
    // An empty id would make the last row of the table pass for the wrong reason.
    ASSERT_FALSE(kontakty->IdObjektu().isEmpty());
    struct TPripad {
        TKTreeFolderNode* Uzel;
        QString Id;
    };
    // The query compares the node's class with the class of the row it
    // shows: after a user (no row) it is the list's own class.
    const TPripad pripady[] = {
        {smlouvy, smlouvy->IdObjektu()},
        {dokumenty, dokumenty->IdObjektu()},
        {strom->StartUzel(), QString()}, // a user is no folder
        {kontakty, kontakty->IdObjektu()},
    };
    for (const TPripad& p : pripady) {
        strom->SetSelected(p.Uzel);
        EXPECT_EQ(query.GetIdObjektu(), p.Id) << p.Uzel->Text().toStdString();
    }
    // A list of another class shows nothing for a folder.
    const QString organizace = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'");
    TKWQueryTrida jina;
    jina.SetConnection(Session());
    jina.SetKodTridy(QStringLiteral("OBSUOR"));
    jina.SetIdObjektu(organizace);
    jina.Open();
    ASSERT_EQ(jina.GetIdObjektu(), organizace);
    zdroj.SetDataSet(&jina);
    // The contacts were selected last, so this is a real change of selection and reaches the new
    // list.
    strom->SetSelected(dokumenty);
    EXPECT_EQ(jina.GetIdObjektu(), QString());
    // The source still points to jina, which is declared last and destroyed first, so the tree
    // lets go of the source before that.
    strom->SetDataSourceObjekt(nullptr);
}

// A build that fails, on activation or on a new session, leaves the tree
// at its first node with the list following the folder chosen next.
TEST_F(TKDBTreeFoldersTest, AFailedBuildLeavesTheListFollowing)
{
    struct TPripad {
        const char* Nazev;
        // One way to make an existing tree build its nodes again.
        std::function<void(TKDBTreeFolders&)> Postav;
    };
    const TPripad pripady[] = {
        {"activation", [](TKDBTreeFolders& s) { s.SetActive(false); s.SetActive(true); }},
        {"new session", [this](TKDBTreeFolders& s) { s.SetDataBase(Session()); }},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // Created before the tree, so it is still there when the tree is destroyed.
        TSeznamSlozek seznam(Session());
        auto strom = Strom({4, 19});
        strom->SetDataSourceObjekt(&seznam.Zdroj);
        // The documents' node is the second one made; the build stops there.
        strom->OnAfterCreateOneNode = [](TKTreeFolders*, TKTreeFolderNode* uzel) {
            if (uzel->Druh() == 19)
                throw ExceptLumravia(QStringLiteral("Uzel nelze vytvořit"));
        };
        // The exception has to reach the caller; the tree must not swallow it while it puts itself
        // in order.
        EXPECT_THROW(p.Postav(*strom), ExceptLumravia);
        // Without this the hook would throw again as soon as another node of kind 19 is made.
        strom->OnAfterCreateOneNode = nullptr;
        EXPECT_EQ(strom->Selected(), strom->StartUzel());
        // The hook runs after the node has been made, so the documents' node is in the tree
        // although its build was cut short.
        TKTreeFolderNode* dokumenty = Najdi(*strom, QStringLiteral("Dokumenty"));
        ASSERT_NE(dokumenty, nullptr);
        strom->SetSelected(dokumenty);
        // The real check: a tree left half-built with its following switched off would keep the
        // old id here.
        EXPECT_EQ(seznam.Query.GetIdObjektu(), dokumenty->IdObjektu());
        strom->SetDataSourceObjekt(nullptr);
    }
}

// Adds a folder behind the tree's back and expects a refresh of the selected node to bring it in.
TEST_F(TKDBTreeFoldersTest, RefreshObsahReadsTheSelectedNodeAgain)
{
    auto strom = Strom({4, 19});
    TKTreeFolderNode* smlouvy = Slozka(*strom, QStringLiteral("Smlouvy 2026"));
    ASSERT_NE(smlouvy, nullptr);
    smlouvy->setExpanded(true);
    const int pred = smlouvy->Count();
    // Written through the model class on the same session, so the node's child count is still the
    // old one.
    TKSlozkyStromu(*Session()).VytvorSlozku(QStringLiteral("OBSLDS"), QStringLiteral("Dobropisy"), 0, 0,
                                            smlouvy->IdObjektu());
    strom->SetSelected(smlouvy);
    EXPECT_EQ(strom->RefreshObsah(), 1);
    // Taken from the selection again, because a refresh may replace the nodes and the old pointer
    // must not be used.
    smlouvy = static_cast<TKTreeFolderNode*>(strom->Selected());
    EXPECT_EQ(smlouvy->Count(), pred + 1);
    EXPECT_NE(Najdi(*strom, QStringLiteral("Dobropisy")), nullptr);
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE NAZEV_OBJCT = 'Dobropisy'"));
}

// What the main window's advice indicator does when the user acknowledges.
class TAkceAviz : public TKEveActChngAviBase {
public:
    using TKEveActChngAviBase::TKEveActChngAviBase;
    // Clears the flag as well as counting, so the test can tell that the acknowledgement took
    // effect and that it ran once.
    void PotvrdAviza() override
    {
        SetNovaAviza(false);
        ++Potvrzeni;
    }
    int Potvrzeni = 0;
};

// Opening another node must leave new advices alone; opening the node of kind 5 acknowledges them
// once.
TEST_F(TKDBTreeFoldersTest, OpeningTheInBoxAcknowledgesNewAdvices)
{
    auto strom = Strom({4, 5, 19});
    auto* user = dynamic_cast<TKUserLumra*>(Session()->UserLumra());
    ASSERT_NE(user, nullptr);
    TAkceAviz akce;
    // The user object keeps a plain pointer to this local action, which is why it is set back to
    // null at the end.
    user->SetAkceAviz(&akce);
    akce.SetNovaAviza(true);
    strom->SetSelected(Najdi(*strom, QStringLiteral("Dokumenty")));
    // The flag is up, but the documents are not the In-Box, so nothing is acknowledged yet.
    EXPECT_EQ(akce.Potvrzeni, 0);
    strom->SelectDruhUzlu(5);
    EXPECT_EQ(static_cast<TKTreeFolderNode*>(strom->Selected())->Druh(), 5);
    EXPECT_EQ(akce.Potvrzeni, 1);
    EXPECT_FALSE(akce.NovaAviza());
    user->SetAkceAviz(nullptr);
}

// Creates a folder of class OBSLPS under another of that class and expects the parent's
// specialisation to be copied to it.
TEST_F(TKDBTreeFoldersTest, ADataboxFolderPassesItsSpecialisationOn)
{
    EXPECT_EQ(TKSlozkyStromu::SqlPrevezmiSpecializaci(),
              QStringLiteral("UPDATE TSLPRO SET SPECIALIZACE_SLPRO = (SELECT SPECIALIZACE_SLPRO FROM TSLPRO"
                             " WHERE ID_SLPRO = :<IdOtce) WHERE ID_SLPRO = :<IdNovy"));
    TKSlozkyStromu slozky(*Session());
    const QString spis = QString::number(Session()->DejSQLInt64(QStringLiteral("SET :Result = CREATE_OBJCT(\"OBSLPS\", \"Spis 7/2026\")"), 0));
    // Set straight on the server, so the child's 'S' can come from nowhere but the parent.
    Pg(QStringLiteral("UPDATE TSLPRO SET SPECIALIZACE_SLPRO = 'S' WHERE ID_SLPRO = %1").arg(spis));
    const qint64 pod = slozky.VytvorSlozku(QStringLiteral("OBSLPS"), QStringLiteral("Podání"), 0, 0, spis);
    ASSERT_NE(pod, 0);
    EXPECT_EQ(Hodnota("SELECT SPECIALIZACE_SLPRO FROM TSLPRO WHERE ID_SLPRO = $1::bigint", {QString::number(pod)}),
              QStringLiteral("S"));
    // Other folder classes have no specialisation to take.
    EXPECT_NE(slozky.VytvorSlozku(QStringLiteral("OBSLDS"), QStringLiteral("Přílohy"), 0, 0, spis), 0);
    // Both markers take the same id, so the parent goes together with the two folders under it.
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1 OR OTEC_OBJCT = %1").arg(spis));
}

// Drops real files, directories, a looping link and FIFOs on a folder and compares the import with
// what the server holds afterwards.
TEST_F(TKDBTreeFoldersTest, FilesDroppedFromTheDesktop)
{
    auto strom = Strom({4, 13, 19}, tsoPovolPrijimat);
    // Gives the rows a real geometry; the drop below is aimed at the middle of a row.
    strom->resize(300, 400);
    TKTreeFolderNode* smlouvy = Slozka(*strom, QStringLiteral("Smlouvy 2026"));
    ASSERT_NE(smlouvy, nullptr);
    TKDragObject zPlochy;
    // Marks the drag as coming from outside the program. A folder takes it, the contacts do not.
    zPlochy.Interni = false;
    EXPECT_TRUE(strom->PrijmeTazeni(zPlochy, smlouvy));
    EXPECT_FALSE(strom->PrijmeTazeni(zPlochy, Najdi(*strom, QStringLiteral("Kontakty"))));

    QTemporaryDir plocha;
    // The assertion inside ends just this lambda, so a file that could not be written shows up
    // again in the counts below.
    const auto soubor = [](const QString& cesta, const QByteArray& obsah) {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    };
    QDir(plocha.path()).mkpath(QStringLiteral("prazdna"));
    QDir(plocha.path()).mkpath(QStringLiteral("archiv/2025"));
    soubor(plocha.filePath(QStringLiteral("smlouva.txt")), "Smlouva");
    soubor(plocha.filePath(QStringLiteral("archiv/seznam.txt")), "Seznam");
    soubor(plocha.filePath(QStringLiteral("archiv/2025/leden.txt")), "Leden");
    // The link inside archiv/2025 points back to archiv, so an import that followed links would go
    // round without end.
    QFile::link(plocha.filePath(QStringLiteral("archiv")), plocha.filePath(QStringLiteral("archiv/2025/smycka")));
    // A FIFO is no document and is never read: the import waited for its writer.
    for (const char* roura : {"archiv/roura", "roura"})
        ASSERT_EQ(mkfifo(QFile::encodeName(plocha.filePath(QLatin1String(roura))).constData(), 0600), 0);

    // Relative names are taken from the temporary directory and absolute ones are left as they
    // are, which lets /dev/zero through. The result is what DropFiles returns.
    const auto upust = [&](const QStringList& cesty) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& c : cesty)
            urls << QUrl::fromLocalFile(QDir::isAbsolutePath(c) ? c : plocha.filePath(c));
        data.setUrls(urls);
        // The target is found by position, so its row has to be in view before the rectangle is
        // taken.
        strom->scrollToItem(smlouvy);
        return strom->DropFiles(data, strom->visualItemRect(smlouvy).center());
    };
    // Subfolders hang on their parent through OTEC_OBJCT while documents are linked through role
    // 101; the query joins both into one list sorted by name.
    const auto obsah = [&](const QString& slozka) {
        return Hodnota("SELECT string_agg(o.NAZEV_OBJCT, ',' ORDER BY o.NAZEV_OBJCT) FROM TOBJCT o WHERE o.OTEC_OBJCT = "
                       "$1::bigint OR o.ID_OBJCT IN (SELECT ID_A_VAZBY FROM TVAZBY WHERE ID_B_VAZBY = $1::bigint AND "
                       "ID_ROLES_VAZBY = 101)",
                       {slozka});
    };
    EXPECT_EQ(upust({QStringLiteral("smlouva.txt")}), 1);
    EXPECT_EQ(upust({QStringLiteral("prazdna")}), 0) << "the shell is told the drop failed";
    // The result counts files and not folders: seznam.txt and leden.txt make 2, although archiv
    // and 2025 are created too.
    EXPECT_EQ(upust({QStringLiteral("archiv")}), 2) << "the link back up is not followed, the FIFO not read";
    // Dropped themselves, a FIFO and a device (which never ends) are refused.
    EXPECT_EQ(upust({QStringLiteral("roura"), QStringLiteral("/dev/zero")}), 0);
    const QString archiv = Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE NAZEV_OBJCT = 'archiv' AND OTEC_OBJCT = $1::bigint",
                                   {smlouvy->IdObjektu()});
    ASSERT_FALSE(archiv.isEmpty());
    // The empty directory is here as well: its drop returned 0, yet the folder was created.
    EXPECT_EQ(obsah(smlouvy->IdObjektu()), QStringLiteral("archiv,prazdna,smlouva.txt"));
    EXPECT_EQ(obsah(archiv), QStringLiteral("2025,seznam.txt")) << obsah(archiv).toStdString();
    // Goes one level deeper. A single leden.txt also shows that the looping link added nothing.
    EXPECT_EQ(Hodnota("SELECT string_agg(NAZEV_OBJCT, ',') FROM TOBJCT WHERE ID_OBJCT IN (SELECT ID_A_VAZBY FROM TVAZBY "
                      "WHERE ID_B_VAZBY = (SELECT ID_OBJCT FROM TOBJCT WHERE NAZEV_OBJCT = '2025' AND OTEC_OBJCT = "
                      "$1::bigint))",
                      {archiv}),
              QStringLiteral("leden.txt"));

    QMimeData text;
    text.setText(QStringLiteral("jen text"));
    // Plain text has no URLs and the web address is not a local file, so neither counts as files
    // to import.
    EXPECT_FALSE(NeseMistniSoubory(text));
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.com/a.txt"))});
    EXPECT_FALSE(NeseMistniSoubory(web));
}

} // namespace
