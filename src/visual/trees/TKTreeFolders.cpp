/*
 * Builds the tree of system branches and folders and loads each level when it is needed.
 * NaplnStrom lays down the fixed branches through VytvorUzel, which sets a node up and asks
 * VytvorPodUzly whether it has sub-nodes; expanding the node calls VytvorPodUzly again to create
 * them. The flag tffSubNodeCreated marks a loaded node, and RefreshUzel clears it to load afresh.
 * Selection and expansion are stored as texts of node keys, and restoring them expands nodes on
 * the way, which loads the levels they search.
 */
#include "visual/trees/TKTreeFolders.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KSlozkyStromu.h"
#include "visual/trees/KPopiskyPosty.h"

#include <QPainter>

namespace {

// The access kind "W" of Pravo_Objct_Uziv.
constexpr quint8 PravoZapisu = 1;

// The order matters: row i belongs to the node kind 45 + i in PridejObjednavky.
const char* const ProduktyObjednavek[3][2] = {
    {"OBDMSMBZ", "Produkty v objednávkách od zákazníků"},
    {"OBDMSMBD", "Produkty v objednávkách k dodavatelům"},
    {"OBDMSMBV", "Produkty v objednávkách výroby"},
};

// 0 for a top-level node.
int Uroven(const TKWTreeNode* uzel)
{
    // Starting at -1 makes a null node -1, a top-level node 0 and its child 1.
    int uroven = -1;
    for (const TKWTreeNode* n = uzel; n; n = n->Parent())
        ++uroven;
    return uroven;
}

bool JeSchranka(TKFolderType druh)
{
    // Nodes of these kinds hand their own kind down to the rows loaded under them, where other
    // folders get kind 3.
    return druh >= 7 && druh <= 11;
}

// An item of a stored path or list: quoted when it holds a space, a
// control character, a double quote or "/".
QString Zapis(const QString& polozka)
{
    // The item a "b" becomes "a ""b""", while 3:57 stays as it is. PolozkyCesty undoes this, so
    // the two must change together.
    for (const QChar c : polozka)
        if (c.isSpace() || c.category() == QChar::Other_Control || c == u'"' || c == u'/')
            return u'"' + QString(polozka).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return polozka;
}

// The items of a stored path: split at "/" outside quotes, unquoted; an
// unquoted item ends at a space or a control character.
QStringList PolozkyCesty(const QString& cesta)
{
    // The path 1:5/"3:a/b"/x gives the items 1:5, 3:a/b and x. Two slashes in a row give an empty
    // item, a slash at the end gives none.
    QStringList polozky;
    int i = 0;
    while (i < cesta.size()) {
        QString polozka;
        if (cesta[i] == u'"') {
            for (++i; i < cesta.size(); ++i) {
                if (cesta[i] == u'"') {
                    // Two quotes inside a quoted item stand for one; a single quote closes it.
                    if (i + 1 < cesta.size() && cesta[i + 1] == u'"') {
                        polozka += u'"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                polozka += cesta[i];
            }
        } else {
            for (; i < cesta.size() && cesta[i] != u'/' && !cesta[i].isSpace() &&
                   cesta[i].category() != QChar::Other_Control;
                 ++i)
                polozka += cesta[i];
        }
        // Whatever stands between the end of the item and the next slash is dropped.
        while (i < cesta.size() && cesta[i] != u'/')
            ++i;
        ++i;
        polozky << polozka;
    }
    return polozky;
}

} // namespace

TKTreeFolders::TKTreeFolders(QWidget* parent) : TKWTreeView(parent)
{
    // Sub-nodes are created from this signal, so code that expands a node finds them there right
    // afterwards.
    connect(this, &QTreeWidget::itemExpanded, this, &TKTreeFolders::OnExpanding);
    connect(this, &QTreeWidget::currentItemChanged, this, &TKTreeFolders::PoVyberu);
}

void TKTreeFolders::PoVyberu(QTreeWidgetItem* item)
{
    // Opening the InBox takes in the advices that came meanwhile: the class
    // rights and the mail state follow them.
    const auto* uzel = dynamic_cast<const TKTreeFolderNode*>(item);
    if (uzel && uzel->Druh() == 5)
        if (TKUserLumra* user = Uzivatel())
            user->PotvrdNovaAviza();
}

TKUserLumra* TKTreeFolders::Uzivatel() const
{
    return FSession ? dynamic_cast<TKUserLumra*>(FSession->UserLumra()) : nullptr;
}

QString TKTreeFolders::IdSystemu() const
{
    const auto* gi = FSession ? dynamic_cast<const TKGlobInfo*>(FSession->GlobInfo()) : nullptr;
    return gi ? gi->IdUserSystem : QString();
}

bool TKTreeFolders::Dostupna(const char* kod) const
{
    const TKUserLumra* user = Uzivatel();
    const TKDatovaTrida* trida =
        user ? TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(), QString::fromLatin1(kod), false) : nullptr;
    // Without a session, a user or the class the answer is false.
    return trida && trida->GetDostupna();
}

QList<TKTreeFolderNode*> TKTreeFolders::FolderItems() const
{
    QList<TKTreeFolderNode*> result;
    for (TKWTreeNode* node : Items())
        if (auto* folder = UzelSlozky(node))
            result.append(folder);
    return result;
}

QList<TKWTreeNode*> TKTreeFolders::HorniUzly() const
{
    QList<TKWTreeNode*> result;
    // With a Start node the branches are its children; without it they are the top level itself.
    if (FStart) {
        for (int i = 0; i < FStart->Count(); ++i)
            result.append(FStart->Item(i));
    } else {
        for (int i = 0; i < TopCount(); ++i)
            result.append(TopItem(i));
    }
    return result;
}

QString TKTreeFolders::NazevUzluVse() const
{
    // Searches the top branches alone: PridejVse puts nodes of kind 1 inside branches too, and
    // those keep their own captions.
    for (TKWTreeNode* node : HorniUzly())
        if (const TKTreeFolderNode* uzel = UzelSlozky(node); uzel && uzel->Druh() == 1)
            return uzel->Text();
    return QString();
}

void TKTreeFolders::SetNazevUzluVse(const QString& value)
{
    for (TKWTreeNode* node : HorniUzly())
        if (TKTreeFolderNode* uzel = UzelSlozky(node); uzel && uzel->Druh() == 1) {
            uzel->SetText(value);
            return;
        }
}

void TKTreeFolders::SelectDruhUzlu(TKFolderType druh)
{
    const auto jeDruhu = [druh](TKWTreeNode* node) {
        const auto* folder = dynamic_cast<TKTreeNode*>(node);
        return folder && folder->Druh() == druh;
    };
    // The top branches go first, because a kind such as 1 can also occur deeper and the top one
    // should win; after that the first match in the whole tree is taken.
    for (TKWTreeNode* node : HorniUzly())
        if (jeDruhu(node)) {
            SetSelected(node);
            return;
        }
    for (TKWTreeNode* node : Items())
        if (jeDruhu(node)) {
            SetSelected(node);
            return;
        }
}

void TKTreeFolders::SbalOstatniVetve(TKWTreeNode* uzel)
{
    // A null node matches none of them, so every top branch is collapsed.
    for (TKWTreeNode* node : HorniUzly())
        if (node != uzel)
            node->setExpanded(false);
}

// ---- building

void TKTreeFolders::NaplnStrom()
{
    // Clearing deletes the Start node as well, so the pointer has to be reset before anything
    // reads it.
    clear();
    FStart = nullptr;
    const QString system = IdSystemu();
    if (Je(4))
        FStart = VytvorUzel(nullptr, 4);
    // Without Start the branches stand at the top level and need expanding handles there.
    setRootIsDecorated(!FStart);
    // With no Start node the parent is null and VytvorUzel puts the branch at the top level.
    const auto vytvor = [this](TKFolderType druh) {
        if (Je(druh))
            VytvorUzel(FStart, druh);
    };
    // This option moves kinds 5 and 20 from the front to the end of the tree, 20 before 5.
    const bool inboxPosledni = FOptions & tsoInBoxPosledni;
    vytvor(1);
    if (!inboxPosledni)
        vytvor(5);
    if (FModulName == QLatin1String("MZD"))
        VytvorUzel(FStart, 36);
    for (TKFolderType druh : {18, 17, 6})
        vytvor(druh);
    if (!inboxPosledni)
        vytvor(20);
    for (TKFolderType druh : {13, 15, 24, 23, 19, 21})
        vytvor(druh);
    if (Je(22)) {
        // In this module the orders, with their product lists, and kinds 34 and 35 stand beside
        // branch 22. In other modules PodUzlyVetve may put 34 and 35 inside it.
        const bool pro = FModulName == QLatin1String("PRO");
        if (pro)
            PridejObjednavky(FStart, true);
        VytvorUzel(FStart, 22);
        if (pro && Dostupna("OBDMSMCP"))
            VytvorUzel(FStart, 34);
        if (pro && Dostupna("OBDMSMCN"))
            VytvorUzel(FStart, 35);
    }
    for (TKFolderType druh : {16, 25, 26, 27})
        vytvor(druh);
    if (FModulName == QLatin1String("DKL")) {
        VytvorUzel(FStart, 33, system.toLongLong(), 3, QStringLiteral("Párovatelné doklady k datu"), 151,
                   QStringLiteral("OBDO"));
        auto* gi = FSession ? dynamic_cast<TKGlobInfo*>(FSession->GlobInfo()) : nullptr;
        if (gi && gi->JeSablonaDodavky())
            VytvorUzel(FStart, 32);
        if (gi && gi->JeSablonaDokladu())
            VytvorUzel(FStart, 40);
    }
    // When branch 13 is shown, PodUzlyVetve puts kind 14 inside it, so it gets a place of its own
    // here only without 13.
    if (Je(14) && !Je(13))
        VytvorUzel(FStart, 14);
    if (inboxPosledni)
        vytvor(20);
    for (TKFolderType druh : {28, 29, 30})
        vytvor(druh);
    if (inboxPosledni)
        vytvor(5);
    collapseAll();
    if (FStart)
        FStart->setExpanded(true);
}

void TKTreeFolders::PridejObjednavky(TKTreeFolderNode* rodic, bool sProdukty)
{
    for (int i = 0; i < 3; ++i) {
        if (!Dostupna(ProduktyObjednavek[i][0]))
            continue;
        // Row 0 gives kind 45, row 2 kind 47; a class that is not available leaves its kind out
        // without shifting the others.
        TKTreeFolderNode* objednavky = VytvorUzel(rodic, static_cast<TKFolderType>(45 + i));
        if (sProdukty)
            VytvorUzel(objednavky, 31, IdSystemu().toLongLong(), 3, QString::fromUtf8(ProduktyObjednavek[i][1]), -1,
                       QString::fromLatin1(ProduktyObjednavek[i][0]));
    }
}

void TKTreeFolders::PopisekDruhu(TKTreeFolderNode* uzel) const
{
    // The mail nodes are captioned after the user's own look.
    const bool vlastni = Uzivatel() && Uzivatel()->GetVlastniVzhled();
    switch (uzel->Druh()) {
    case 5:
        uzel->SetText(PopisekInBoxu(vlastni));
        break;
    case 6:
        uzel->SetText(PopisekKomunikace(vlastni));
        break;
    case 20:
        uzel->SetText(PopisekDataboxu(vlastni));
        break;
    default:
        break;
    }
}

TKTreeFolderNode* TKTreeFolders::VytvorUzel(TKTreeFolderNode* rodic, TKFolderType druh, qint64 idVlastnika,
                                            quint8 vlastnictvi, const QString& popisek, int obrazek,
                                            const QString& kodTridy)
{
    auto* uzel = new TKTreeFolderNode(FSession);
    // The node joins the tree before it is set up, because VytvorPodUzly looks at its parent and
    // its level.
    if (rodic)
        rodic->addChild(uzel);
    else
        addTopLevelItem(uzel);
    // A kind whose class the branch lacks keeps its node without an object.
    try {
        uzel->SetDruh(druh);
    } catch (ExceptLumravia&) {
        uzel->SetIdObjektu(QString());
    }
    PopisekDruhu(uzel);
    // The order of the sub-nodes is read for a folder with a real object. Kind 2 is left out here,
    // since it gets its object further down and reads the order there.
    if (uzel->JeUzelSlozky() && druh != 2 && JePlatneId(uzel->IdObjektu()) && uzel->IdObjektu() != QLatin1String("0"))
        uzel->SetRazeniUzlu(static_cast<quint8>(DejRazeniSlozky(*FSession, uzel->IdObjektu())));
    // Zero or empty arguments leave the node's values as they are, so a caller passes just what
    // differs.
    if (idVlastnika > 0)
        uzel->SetIdVlastnika(idVlastnika);
    if (!kodTridy.isEmpty())
        uzel->SetKodTridy(kodTridy);
    if (vlastnictvi != 0)
        uzel->SetVlastnictvi(vlastnictvi);
    // The node is narrowed to this one class; its code then makes VytvorPodUzly list the
    // subclasses of that class.
    if (druh == 24 && FKodTridySpec == QLatin1String("OBPRMJ")) {
        uzel->SetIdObjektu(QStringLiteral("431"));
        uzel->SetText(QStringLiteral("Veškerý dlouhodobý majetek"));
        uzel->SetKodTridy(QStringLiteral("OBPRMJ"));
        uzel->SetRoleVazby(-1);
    }
    // The shared node has no class of its own: the parent's class and role are taken over, and the
    // class registry gives the root folder. A class code passed by the caller is overwritten here.
    if (druh == 2 && rodic) {
        TKUserLumra* user = Uzivatel();
        const TKDatovaTrida* trida =
            user ? TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(), rodic->KodTridy(), false) : nullptr;
        const QString id = trida ? trida->IdRootShared() : QString();
        uzel->SetKodTridy(rodic->KodTridy());
        uzel->SetRoleVazby(rodic->RoleVazby());
        uzel->SetIdVlastnika(IdSystemu().toLongLong());
        uzel->SetZarazeni(true);
        // A missing root is told; a class the branch lacks has no folders to miss.
        if (!id.isEmpty() && id != QLatin1String("0")) {
            uzel->SetIdObjektu(id);
            uzel->SetRazeniUzlu(static_cast<quint8>(DejRazeniSlozky(*FSession, id)));
        } else if (user && trida) {
            user->MsgError(QStringLiteral("Neexistuje kořen pro sdílené složky tohoto druhu"), QString(), 0,
                             kve_Stredni, QString());
        }
    }
    if (druh == 3 && rodic)
        uzel->SetRoleVazby(rodic->RoleVazby());
    // The caption can decide the children ("Uživatelé").
    if (!popisek.isEmpty())
        uzel->SetText(popisek);
    // With the user's own look the sub-nodes of kind 6 are created at once; for other nodes it is
    // just asked whether they have any, and expanding creates them.
    if (druh == 6 && Uzivatel() && Uzivatel()->GetVlastniVzhled())
        uzel->SetHasChildren(VytvorPodUzly(true, uzel));
    else
        uzel->SetHasChildren(VytvorPodUzly(false, uzel));
    uzel->ObnovObrazek();
    if (obrazek >= 0)
        uzel->SetImage(obrazek);
    if (!popisek.isEmpty())
        uzel->SetText(popisek);
    // The handler runs last, when caption, image and sub-nodes are settled, so what it changes is
    // not overwritten here.
    if (OnAfterCreateOneNode)
        OnAfterCreateOneNode(this, uzel);
    return uzel;
}

void TKTreeFolders::PridejSlozku(TKTreeFolderNode* rodic, const TKRadekSlozky& radek, TKFolderType druh)
{
    auto* uzel = new TKTreeFolderNode(FSession);
    rodic->addChild(uzel);
    uzel->SetDruh(druh);
    uzel->SetIdObjektu(radek.Id);
    uzel->SetKodTridy(radek.Trida);
    uzel->SetRoleVazby(rodic->RoleVazby());
    const QString login = FSession ? FSession->LoginId() : QString();
    // The owner 111 is stored for a row without an owner user, while the ownership below is
    // derived from the row's own 0. With login 57, owner 57 gives 1, owner 60 gives 2 and owner 0
    // gives 3.
    uzel->SetIdVlastnika(radek.IdOwnUsr > 0 ? radek.IdOwnUsr : 111);
    // 1 the user's own folder, 2 a folder of someone else he reaches, 3 a
    // shared folder (no owner user).
    const quint8 vlastnictvi = radek.IdOwnUsr == 0 ? 3 : (QString::number(radek.IdOwnUsr) == login ? 1 : 2);
    if (radek.Vyhledavaci)
        uzel->SetFlags(uzel->Flags() | tffSearchFolder);
    uzel->SetVlastnictvi(vlastnictvi);
    uzel->SetRazeniUzlu(static_cast<quint8>(radek.RazeniUzlu));
    // Once set on a folder, this holds for everything loaded below it.
    uzel->SetZarazeni(radek.Zarazeni || rodic->Zarazeni());
    uzel->SetMatrice(radek.Matrice);
    // Under a mail node captioned Sent, the row Sales is shown as "Sales (Sent)", which tells
    // apart equal names under several mail nodes.
    uzel->SetText(JeSchranka(druh) ? radek.Nazev + QStringLiteral(" (") + rodic->Text() + u')' : radek.Nazev);
    // A folder's row says whether it has folders; other kinds ask.
    uzel->SetHasChildren(druh == 3 ? radek.MaPodslozky : druh != 32 && VytvorPodUzly(false, uzel));
    uzel->ObnovObrazek();
    if (OnAfterCreateOneNode)
        OnAfterCreateOneNode(this, uzel);
}

void TKTreeFolders::PridejSlozky(TKTreeFolderNode* uzel, const std::vector<TKRadekSlozky>& radky)
{
    const TKFolderType druh = JeSchranka(uzel->Druh()) ? uzel->Druh() : TKFolderType(3);
    for (const TKRadekSlozky& radek : radky)
        PridejSlozku(uzel, radek, druh);
}

TKPodslozky TKTreeFolders::GetCommandForSubNodes(const TKTreeFolderNode* uzel) const
{
    try {
        TKPodslozky co;
        co.IdUzlu = uzel->IdObjektu();
        co.PodlePoradi = uzel->RazeniUzlu() == 1;
        co.IdUzivatele = FSession ? FSession->LoginId() : QString();
        const TKFolderType druh = uzel->Druh();
        if (JeSchranka(druh)) {
            const TKUserLumra* user = Uzivatel();
            // The caption is what tells the users' node from its parent of the same kind, so this
            // text has to match the one VytvorPodUzly compares and creates.
            if (uzel->Text() == QLatin1String("Uživatelé"))
                co.Druh = TKPodslozky::Uzivatele;
            else {
                co.Druh = TKPodslozky::DistSeznamy;
                // A user exists only with a session, so testing the user first also guards the use
                // of the session. The next line limits kinds 7 to 9 to lists that can be sent to.
                co.VsechnySeznamy = user && user->GetVyvojar() && !FSession->JeMasterServer();
                co.JenOdesilatelne = druh <= 9;
            }
            return co;
        }
        if (druh == 14) {
            co.Druh = TKPodslozky::SkupinyUzivatelu;
            // Distribution lists are asked for when the node lies inside a branch, not when it
            // stands at the top level.
            co.SDistSeznamy = uzel->Parent() != nullptr;
            return co;
        }
        co.KodTridy = uzel->KodTridy();
        co.JenPlatne = druh >= 25 && druh <= 27;
        return co;
    } catch (ExceptLumravia& e) {
        // The routine's name is added on the way and the same exception goes on to the caller.
        e.SetRoutine(QStringLiteral("GetCommandForSubNodes"));
        throw;
    }
}

bool TKTreeFolders::PridejRadky(bool vytvor, TKTreeFolderNode* uzel, TKFolderType druh, const TKDotazSlozek& dotaz)
{
    if (!FSession)
        return false;
    // A mere question runs an existence query and adds no nodes.
    if (!vytvor)
        return Existuje(*FSession, dotaz);
    // A failed load keeps what came so far; the node counts as loaded.
    try {
        for (const TKRadekSlozky& radek : NactiSlozky(*FSession, dotaz))
            PridejSlozku(uzel, radek, druh);
    } catch (std::exception&) {
    }
    // The count includes sub-nodes that were there before and those loaded before a failure.
    return uzel->Count() > 0;
}

bool TKTreeFolders::PodUzlySlozek(bool vytvor, TKTreeFolderNode* uzel)
{
    // Kind 14 lists the groups as a whole and needs no object; any other kind has nothing to ask
    // about without one.
    if (!FSession || (uzel->IdObjektu().isEmpty() && uzel->Druh() != 14))
        return false;
    const TKDotazSlozek dotaz = DotazPodslozek(GetCommandForSubNodes(uzel));
    return PridejRadky(vytvor, uzel, JeSchranka(uzel->Druh()) ? uzel->Druh() : TKFolderType(3), dotaz);
}

void TKTreeFolders::PridejVse(TKTreeFolderNode* rodic, const char* kodTridy, const char* klic)
{
    const TKUserLumra* user = Uzivatel();
    const TKMemIniData* pamet = user ? user->Preference() : nullptr;
    // A missing setting reads as N, so the node appears only after the user's preferences turn it
    // on.
    if (!pamet || pamet->ReadString(QStringLiteral("TREE"), QString::fromLatin1(klic), QStringLiteral("N")) ==
                      QLatin1String("N"))
        return;
    VytvorUzel(rodic, 1, IdSystemu().toLongLong(), 3, QString(), -1, QString::fromLatin1(kodTridy));
}

void TKTreeFolders::PridejSdilene(TKTreeFolderNode* rodic)
{
    if (Je(2))
        VytvorUzel(rodic, 2);
}

// The system branches: their folders, "all of", shared and fixed sub-nodes.
bool TKTreeFolders::PodUzlyVetve(bool vytvor, TKTreeFolderNode* uzel)
{
    const TKFolderType druh = uzel->Druh();
    // The query stands last, so the database is not asked when a fixed sub-node already gives the
    // answer.
    if (!vytvor)
        return Je(2) || (druh == 13 && Je(14)) || PodUzlySlozek(false, uzel);
    // The calls below set the order on screen: folders first, then the "all of" node, then the
    // shared folders. The result is ignored here because the fixed nodes still follow, and the
    // count at the end decides.
    PodUzlySlozek(true, uzel);
    switch (druh) {
    case 13:
        PridejVse(uzel, "OBSLSS", "NODE_ALL_OBSU");
        break;
    case 16:
        PridejVse(uzel, "OBSLOP", "NODE_ALL_OBPR");
        break;
    case 19:
        PridejVse(uzel, "OBSLDS", "NODE_ALL_OBDM");
        // The order branches get no product lists here; NaplnStrom adds those where it places the
        // branches itself.
        PridejObjednavky(uzel, false);
        break;
    case 21:
        PridejVse(uzel, "OBSLPO", "NODE_ALL_OBDMPO");
        break;
    case 22:
        if (FModulName != QLatin1String("F-N-B"))
            PridejVse(uzel, "OBSLPR", "NODE_ALL_OBPD");
        break;
    default:
        break;
    }
    PridejSdilene(uzel);
    if (druh == 13 && Je(14))
        VytvorUzel(uzel, 14);
    if (druh == 22 && FModulName != QLatin1String("PRO") && FModulName != QLatin1String("F-N-B")) {
        if (Dostupna("OBDMSMCP"))
            VytvorUzel(uzel, 34);
        if (Dostupna("OBDMSMCN"))
            VytvorUzel(uzel, 35);
    }
    return uzel->Count() > 0;
}

// With vytvor false this only tells whether the node would have sub-nodes; with true it creates
// them and marks the node as loaded. Both ways share one switch, so that the expanding handle and
// the real content follow the same rules.
bool TKTreeFolders::VytvorPodUzly(bool vytvor, TKTreeFolderNode* uzel)
{
    // A loaded node answers true without being counted and is not filled twice, so a reload has to
    // clear the flag first.
    if (uzel->Flags() & tffSubNodeCreated)
        return true;
    const TKFolderType druh = uzel->Druh();
    bool ma = false;
    switch (druh) {
    case 2: case 3: case 14: case 25: case 26: case 27: case 45: case 46: case 47:
        // Kinds 45 to 47 claim sub-nodes even when the query finds none. The handle is thus shown
        // until the node is expanded, when the real result replaces it.
        ma = PodUzlySlozek(vytvor, uzel) || (!vytvor && druh >= 45);
        break;
    case 6:
        // True without asking, since four of the sub-nodes do not depend on any data.
        ma = true;
        if (vytvor) {
            for (TKFolderType d : {9, 8, 7, 11})
                VytvorUzel(uzel, d);
            if (Uzivatel() && Uzivatel()->GetShowUnknownMail())
                VytvorUzel(uzel, 12);
            PodUzlySlozek(true, uzel);
            PridejSdilene(uzel);
        }
        break;
    case 7: case 8: case 9: case 11:
        // The users' node shares its parent's kind and is told by its caption; it loads its rows
        // directly.
        if (uzel->Text() == QLatin1String("Uživatelé")) {
            ma = PodUzlySlozek(vytvor, uzel);
            break;
        }
        // Only the node of the logged-in user goes deeper. Rows loaded below it have the same kind
        // but other identifiers, so they end here as leaves.
        if (!FSession || uzel->IdObjektu() != FSession->LoginId())
            break;
        if (!(FOptions & tsoDelatUzlyKomUziv)) {
            ma = PodUzlySlozek(vytvor, uzel);
            break;
        }
        ma = true;
        if (vytvor) {
            PodUzlySlozek(true, uzel);
            // Start, kind 6 and the mail node are levels 0, 1 and 2, so a mail node gets the
            // users' node with Start or without it, while deeper nodes of the kind do not.
            if (Uroven(uzel) <= 2)
                VytvorUzel(uzel, druh, 0, 0, QStringLiteral("Uživatelé"));
        }
        break;
    case 13: case 16: case 19: case 20: case 21: case 22: case 23:
        ma = PodUzlyVetve(vytvor, uzel);
        break;
    case 24:
        if (const TKUserLumra* user = Uzivatel(); user && user->DatoveTridy()) {
            const TKDatoveTridy* tridy = user->DatoveTridy();
            for (int i = 0; i < tridy->PocetTrid(); ++i) {
                const TKDatovaTrida* t = tridy->Trida(i);
                // The direct subclasses of the node's class become its sub-nodes; unavailable ones
                // are passed over together with what lies below them.
                if (!t->GetDostupna() || t->KodOtce() != uzel->KodTridy())
                    continue;
                ma = true;
                // One match is enough to answer the question.
                if (!vytvor)
                    break;
                auto* skupina = new TKTreeFolderNode(FSession);
                uzel->addChild(skupina);
                skupina->SetDruh(24);
                skupina->SetIdObjektu(t->IdTridy());
                skupina->SetText(t->Nazev());
                skupina->SetKodTridy(t->KodTridy());
                skupina->SetImage(t->IkonaUzlu());
                // Asking instead of creating keeps this to one level; the next one is made when
                // the user expands it.
                skupina->SetHasChildren(VytvorPodUzly(false, skupina));
            }
        }
        break;
    case 32:
        // The rows loaded here are of kind 32 too, so the place in the tree tells the branch from
        // its rows and keeps the rows from loading the same list again.
        ma = !uzel->Parent() || uzel->Parent() == FStart;
        if (vytvor && ma)
            PridejRadky(true, uzel, 32, DotazSablonDodavek());
        break;
    case 36:
        ma = true;
        if (vytvor)
            for (TKFolderType d : {37, 39, 38})
                VytvorUzel(uzel, d);
        break;
    case 40:
        ma = true;
        if (vytvor)
            for (TKFolderType d : {41, 42})
                VytvorUzel(uzel, d);
        break;
    case 41:
        if (!vytvor) {
            ma = FSession && Existuje(*FSession, DotazMesicuIntrastatu(true));
            break;
        }
        // As with the other rows, a failed load is swallowed and the node counts as loaded with
        // whatever it has.
        try {
            // The caption carries the year: kind 43 turns it back into a number for its query, so
            // it has to stay a bare number such as 2023.
            for (int rok : NactiRokyIntrastatu(*FSession))
                VytvorUzel(uzel, 43, 0, 0, QString::number(rok));
        } catch (std::exception&) {
        }
        ma = uzel->Count() > 0;
        break;
    case 42:
        ma = PridejRadky(vytvor, uzel, 44, DotazMesicuIntrastatu(false));
        break;
    case 43:
        ma = true;
        if (vytvor)
            PridejRadky(true, uzel, 44, DotazMesicuIntrastatu(true, uzel->Text().toInt()));
        break;
    default:
        break;
    }
    // Set even when nothing was created, so an empty node is not queried at each expanding.
    if (vytvor)
        uzel->SetFlags(uzel->Flags() | tffSubNodeCreated);
    return ma;
}

void TKTreeFolders::OnExpanding(QTreeWidgetItem* item)
{
    TKTreeFolderNode* uzel = UzelSlozky(item);
    if (!uzel || (uzel->Flags() & tffSubNodeCreated))
        return;
    try {
        // The handle disappears when the node turns out to be empty.
        uzel->SetHasChildren(VytvorPodUzly(true, uzel));
    } catch (std::exception& e) {
        // The exception is reported here and does not pass through the signal. The node is not
        // marked as loaded, so the next expanding tries again.
        ZpracujVyjimku(e, nullptr, QStringLiteral("VytvorPodUzly"));
    }
}

bool TKTreeFolders::JeUzelEditovatelny(const TKTreeFolderNode* uzel) const
{
    // The right to write is asked last, after the kind and the class code have ruled out the other
    // nodes.
    return uzel && FSession && uzel->Druh() == 3 &&
           !uzel->KodTridy().startsWith(QLatin1String("OBSLDK"), Qt::CaseInsensitive) &&
           FSession->PravoObjctUziv(uzel->IdObjektu(), PravoZapisu, QString());
}

bool TKTreeFolders::JeRazeniPodlePoradi() const
{
    const TKWTreeNode* vybrany = Selected();
    // The order of siblings is a property of their parent, so the selected node's own setting is
    // not looked at, and a top-level node gives false.
    const TKTreeFolderNode* otec = vybrany ? UzelSlozky(vybrany->Parent()) : nullptr;
    return otec && otec->RazeniUzlu() == 1;
}

// ---- stored forms

QString TKTreeFolders::PolozkaCesty(const TKTreeFolderNode* uzel)
{
    // Kind 3 with the key 57 gives 3:57; the kind keeps apart nodes of different kinds that share
    // a key.
    return QString::number(uzel->Druh()) + u':' + DejKlicUzlu(uzel);
}

QString TKTreeFolders::GetNodePath(const TKTreeFolderNode* uzel) const
{
    // Without a node the selected one is taken; with none selected the path is empty.
    if (!uzel)
        uzel = UzelSlozky(Selected());
    QStringList polozky;
    // Going up and putting each item in front makes the path start at the top level.
    for (const TKWTreeNode* n = uzel; n; n = n->Parent())
        if (const auto* u = dynamic_cast<const TKTreeFolderNode*>(n))
            polozky.prepend(Zapis(PolozkaCesty(u)));
    return polozky.join(u'/');
}

void TKTreeFolders::SelectNodePath(const QString& cesta)
{
    if (cesta.isEmpty())
        return;
    const QStringList polozky = PolozkyCesty(cesta);
    QList<TKTreeFolderNode*> sourozenci;
    for (int i = 0; i < TopCount(); ++i)
        sourozenci << UzelSlozky(TopItem(i));
    for (int i = 0; i < polozky.size(); ++i) {
        TKTreeFolderNode* nalezeny = nullptr;
        for (TKTreeFolderNode* s : sourozenci)
            if (s && PolozkaCesty(s) == polozky[i]) {
                nalezeny = s;
                break;
            }
        // An item that is not found is skipped and the next one is sought among the same siblings.
        // A path stored with a Start node therefore still works in a tree without one, where its
        // second item is at the top level.
        if (!nalezeny)
            continue;
        if (i == polozky.size() - 1) {
            SetSelected(nalezeny);
            return;
        }
        // Expanding loads the sub-nodes before the count is tested.
        nalezeny->setExpanded(true);
        if (nalezeny->Count() == 0)
            return;
        sourozenci.clear();
        for (int j = 0; j < nalezeny->Count(); ++j)
            sourozenci << UzelSlozky(nalezeny->Item(j));
    }
}

namespace {

// Writes a group for each expanded node: a with an expanded b inside gives a;b;/b;/a; and a
// collapsed node is left out with everything below it.
void ZapisRozbalene(const TKWTreeNode* uzel, QString& text)
{
    const auto* u = dynamic_cast<const TKTreeFolderNode*>(uzel);
    if (!u || !uzel->isExpanded() || uzel->Count() == 0)
        return;
    // A node without an identifier could not be found again.
    const QString ident = DejKlicUzlu(u);
    if (ident.isEmpty())
        return;
    text += ident + u';';
    for (int i = 0; i < uzel->Count(); ++i)
        ZapisRozbalene(uzel->Item(i), text);
    text += u'/' + ident + u';';
}

// The index of the closing item of the group, or past the end.
int KonecSkupiny(const QStringList& polozky, int i, const QString& ident)
{
    // Searches from behind the opening item; without a closing one the group reaches to the end of
    // the list.
    for (int j = i + 1; j < polozky.size(); ++j)
        if (polozky[j] == u'/' + ident)
            return j;
    return static_cast<int>(polozky.size());
}

} // namespace

QString TKTreeFolders::GetExpandedNodes() const
{
    QString text;
    for (int i = 0; i < TopCount(); ++i)
        ZapisRozbalene(TopItem(i), text);
    return text;
}

void TKTreeFolders::RozbalSkupinu(const QStringList& polozky, int& i, TKTreeFolderNode* uzel)
{
    // On entry i is at the opening item and on return at the closing one, so the caller's loop
    // steps on to what follows the group. The node is expanded first, because its sub-nodes have
    // to be loaded before they can be matched.
    const QString ident = DejKlicUzlu(uzel);
    uzel->setExpanded(true);
    for (++i; i < polozky.size() && polozky[i] != u'/' + ident; ++i) {
        if (polozky[i].isEmpty() || polozky[i].startsWith(u'/'))
            continue;
        TKTreeFolderNode* potomek = nullptr;
        for (int j = 0; j < uzel->Count() && !potomek; ++j)
            if (TKTreeFolderNode* p = UzelSlozky(uzel->Item(j)); p && DejKlicUzlu(p) == polozky[i])
                potomek = p;
        // The group of a node that no longer exists is skipped whole, otherwise its inner items
        // would be sought on this level.
        if (potomek)
            RozbalSkupinu(polozky, i, potomek);
        else
            i = KonecSkupiny(polozky, i, polozky[i]);
    }
}

void TKTreeFolders::SetExpandedNodes(const QString& text)
{
    QStringList polozky = text.split(u';');
    for (QString& p : polozky)
        p = p.trimmed();
    for (int i = 0; i < polozky.size(); ++i) {
        const QString polozka = polozky[i];
        if (polozka.isEmpty() || polozka.startsWith(u'/'))
            continue;
        TKTreeFolderNode* uzel = nullptr;
        for (int j = 0; j < TopCount() && !uzel; ++j)
            if (TKTreeFolderNode* t = UzelSlozky(TopItem(j)); t && DejKlicUzlu(t) == polozka)
                uzel = t;
        int konec = i;
        if (uzel)
            RozbalSkupinu(polozky, konec, uzel);
        // A missing node leaves konec at i, and its whole group is skipped. Taking the larger
        // index keeps the loop from going back over items already used.
        i = std::max(konec, KonecSkupiny(polozky, i, polozka));
    }
}

void TKTreeFolders::RefreshUzel(TKTreeFolderNode* uzel)
{
    if (!uzel)
        uzel = UzelSlozky(Selected());
    // A node not loaded yet has nothing stale; expanding it will read the current state.
    if (!uzel || !(uzel->Flags() & tffSubNodeCreated))
        return;
    // The children of Start come from NaplnStrom. VytvorPodUzly creates none for kind 4, so
    // removing them here would leave it empty.
    if (uzel == FStart || uzel->Druh() == 4) {
        if (TKUserLumra* user = Uzivatel())
            user->MsgError(QStringLiteral("Pro uzel Start není funkce občerstvení podporována."), QString(), 0,
                             kve_Mala, QString());
        return;
    }
    // The node is collapsed first, because expanding one that is already open sends no signal and
    // would load nothing.
    const bool rozbaleny = uzel->isExpanded();
    uzel->setExpanded(false);
    qDeleteAll(uzel->takeChildren());
    // The flag goes before the question below, which would otherwise answer true straight away.
    uzel->SetFlags(uzel->Flags() & ~TKTreeFolderFlags(tffSubNodeCreated));
    uzel->SetHasChildren(VytvorPodUzly(false, uzel));
    uzel->ObnovObrazek();
    if (rozbaleny)
        uzel->setExpanded(true);
}

// ---- drawing

void TKTreeFolders::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem volby = option;
    const TKTreeFolderNode* uzel = UzelSlozky(itemFromIndex(index));
    const bool vybrany = option.state & QStyle::State_Selected;
    // A selected row keeps the highlight colours, so the kinds are told apart on the other rows
    // only.
    if (uzel && !vybrany) {
        const TKFolderType d = uzel->Druh();
        const bool tucne = FOptions & tsoVetveTucne &&
                           (d == 4 || d == 5 || d == 6 || d == 13 || (d >= 16 && d <= 23) || d == 28 || d == 29);
        // The first match wins: a disabled node is grey whatever its kind, Start is dark green,
        // and blue is left to nodes that are not bold branches. Start is bold even without the
        // option.
        if (!(uzel->Flags() & tffEnabled))
            volby.palette.setColor(QPalette::Text, Qt::gray);
        else if (d == 4)
            volby.palette.setColor(QPalette::Text, Qt::darkGreen);
        else if (!tucne && uzel->Matrice())
            volby.palette.setColor(QPalette::Text, Qt::blue);
        if (d == 4 || tucne)
            volby.font.setBold(true);
    }
    // A selection in a tree without the focus is shown muted, with normal text on a middle shade.
    if (vybrany && !hasFocus()) {
        volby.palette.setColor(QPalette::Highlight, palette().color(QPalette::Inactive, QPalette::Mid));
        volby.palette.setColor(QPalette::HighlightedText, palette().color(QPalette::WindowText));
    }
    TKWTreeView::drawRow(painter, volby, index);
}
