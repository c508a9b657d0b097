/*
 * Shows a parent and child table as a tree and writes the user's changes to it back to the
 * database. Each change of the definition ends in NaplnStrom, the setters that touch names of
 * tables or columns going through OverNazvy first, and no level is read until those names have
 * passed. NaplnUzel fills one level at a time, from FStruktura when the whole structure was read
 * at once, otherwise by a query for the level. Writes go through Zapis, which drops FStruktura, so
 * levels opened later come from the server. Renames, inserts, deletes and moves write to the
 * database first and settle the shown nodes after it, so a failed write leaves no false node
 * behind.
 */
#include "visual/trees/TKDBTreeView.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"
#include "visual/trees/KRadkyStruktury.h"
#include "visual/trees/TKDragObject.h"
#include "visual/trees/TKEditorPopisku.h"
#include "visual/trees/TKTazeniStromu.h"

#include <QKeyEvent>
#include <QSet>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

// A drop this near the top left corner goes to the top level.
constexpr int RohKoreni = 5;

// Takes null and gives null for it, as for an item that is no TKTreeNode, so callers may pass
// Selected() or a missing parent unchecked.
TKTreeNode* UzelStromu(QTreeWidgetItem* item)
{
    return dynamic_cast<TKTreeNode*>(item);
}

// A NULL field reads as an empty text, and blanks around a value are cut so that ids compare
// equal.
QString Text(TDataSet& data, int i)
{
    return data.Fields()[i]->IsNull() ? QString() : data.Fields()[i]->AsString().trimmed();
}

// A text over the view, not copied: it lives no longer than what it views.
QString Pohled(QStringView s)
{
    // fromRawData shares the characters without owning them, so the result must not outlive the
    // buffer behind the view.
    return QString::fromRawData(s.data(), s.size());
}

// A copy of the text of its own, which may outlive what the text views.
QString Kopie(const QString& s)
{
    // Plain assignment of a QString made by Pohled would share the borrowed buffer; going through
    // a view forces new storage.
    return QStringView(s).toString();
}

} // namespace

TKDBTreeView::TKDBTreeView(QWidget* parent) : TKWTreeView(parent), FDrag(std::make_unique<TKDragObject>(this))
{
    // The editor's text reaches the node only through MyEdited, which sets the caption after the
    // row is written.
    setItemDelegate(new TKEditorPopisku(this, [this](QTreeWidgetItem* item, const QString& text) {
        if (TKTreeNode* uzel = UzelStromu(item))
            MyEdited(uzel, text);
    }));
    // Every node is one caption line with an image of one list: the rows'
    // heights are not measured one by one (thousands at a big tree's layout).
    setUniformRowHeights(true);
    PovolPrejmenovaniATazeni();
    // Levels load on first expansion. NaplnUzel returns at once for a node already loaded, so
    // expanding it again costs no query.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (FActive)
            NaplnUzel(UzelStromu(item));
    });
    // During a rebuild the current item changes as nodes vanish; NaplnStrom holds these signals
    // back and reports the selection once at its end.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!FPrestavuje)
            ZmenaVyberu(UzelStromu(item));
    });
}

void TKDBTreeView::ZmenaVyberu(TKTreeNode*) {}

TKDBTreeView::~TKDBTreeView() = default;

// ---- settings

void TKDBTreeView::SetActive(bool value)
{
    if (value == FActive)
        return;
    FActive = value;
    if (value)
        NaplnStrom();
    else
        clear();
}

// Verified names belong to one database, so a new session, or none, has them checked again.
// Without a session the check fails and the tree ends empty.
void TKDBTreeView::SetDataBase(TKSQLConnection* value)
{
    if (value == FSession)
        return;
    FSession = value;
    OverNazvy();
}

void TKDBTreeView::SetTableName(const QString& value)
{
    if (value == FDef.TableName)
        return;
    FDef.TableName = value;
    OverNazvy();
}

void TKDBTreeView::SetTableName2(const QString& value)
{
    if (value == FDef.TableName2)
        return;
    FDef.TableName2 = value;
    OverNazvy();
}

void TKDBTreeView::SetNastaveni(const TNastaveni& value)
{
    if (value == FDef.Nastaveni)
        return;
    FDef.Nastaveni = value;
    OverNazvy();
}

// The root is a value and not a name, so the tree is only refilled, with no new check of the
// columns.
void TKDBTreeView::SetKorenID(const QString& value)
{
    if (value == FDef.KorenID)
        return;
    FDef.KorenID = value;
    NaplnStrom();
}

void TKDBTreeView::SetTypStromu(TKTreeNumStr value)
{
    if (value == TypStromu())
        return;
    FDef.Retezcovy = value == TKTreeNumStr::Retezcovy;
    NaplnStrom();
}

void TKDBTreeView::SetDefinice(const TKDefiniceStromu& value)
{
    FDef = value;
    OverNazvy();
}

void TKDBTreeView::SetSqlStruktury(const QString& value)
{
    if (value == FSqlStruktury)
        return;
    FSqlStruktury = value;
    NaplnStrom();
}

// There is no test for an equal value here: setting the same filter again rereads the tree.
void TKDBTreeView::SetFiltr(const QString& value)
{
    FDef.Filtr = value;
    NaplnStrom();
}

void TKDBTreeView::OverNazvy()
{
    // Names set by a form go into statements: each must be a column of its
    // table on the server.
    FNazvyOvereny = false;
    // Gathers pairs of table and column to check. Caption, type and folder columns belong to the
    // second table when there is one, the links and the order to the first. Optional columns join
    // the list only when they are set, because an empty name fails the check below.
    const TNastaveni& n = FDef.Nastaveni;
    FTypyDefinic = n.NazevTyp.compare(QLatin1String("TYP_DEFPR"), Qt::CaseInsensitive) == 0;
    if (FSession && !FDef.TableName.isEmpty()) {
        const bool dvojice = !FDef.TableName2.isEmpty();
        QList<std::pair<QString, QString>> sloupce{
            {FDef.TableName, n.NazevOtec}, {FDef.TableName, n.NazevSyn}, {FDef.TableName, n.NazevPoradi}};
        for (const QString* s : {&n.NazevNadpis, &n.NazevTyp})
            sloupce.append({dvojice ? FDef.TableName2 : FDef.TableName, *s});
        if (!n.NazevJeSlozka.isEmpty())
            sloupce.append({dvojice ? FDef.TableName2 : FDef.TableName, n.NazevJeSlozka});
        if (dvojice)
            sloupce.append({FDef.TableName2, n.NazevID});
        if (!FDef.KodTridy.isEmpty())
            sloupce.append({FDef.TableName, QStringLiteral("TRIDA_OBJCT")});
        if (!FDef.TabulkaTridy.isEmpty())
            sloupce.append({FDef.TabulkaTridy, FDef.NazevIdTridy});
        try {
            // The first missing column ends the check. An exception leaves FNazvyOvereny false, as
            // it was set above, so the tree then stays empty.
            FNazvyOvereny = std::all_of(sloupce.begin(), sloupce.end(), [this](const auto& ts) {
                return !ts.second.isEmpty() && ExistujeSloupec(*FSession, ts.first, ts.second);
            });
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NastaveniPlatne"));
        }
    }
    NaplnStrom();
}

// The precondition of Sql(), which dereferences FSession, and of reads and writes built on it.
// Methods that may be called at any time test this first.
bool TKDBTreeView::NastaveniPlatne() const
{
    return FSession && FNazvyOvereny;
}

TKSqlStromu TKDBTreeView::Sql() const
{
    return TKSqlStromu(FDef, *FSession);
}

int TKDBTreeView::Typ(int hodnota) const
{
    // Report definitions store their kind, which shows as these images.
    if (!FTypyDefinic)
        return hodnota;
    // Used only when the type column is TYP_DEFPR: a stored 2 gives image 49, and a value outside
    // 0 to 5 gives -1. For other trees the stored type is the image index itself.
    static const int obrazky[] = {84, 100, 49, 62, 63, 62};
    return hodnota >= 0 && hodnota < 6 ? obrazky[hodnota] : -1;
}

// A top level node has no TKTreeNode above it, so its parent in the table is the root id of the
// definition.
QString TKDBTreeView::IdOtce(const TKTreeNode* uzel) const
{
    const auto* otec = uzel ? dynamic_cast<const TKTreeNode*>(uzel->Parent()) : nullptr;
    return otec ? otec->IdObjektu() : FDef.KorenID;
}

// ---- reading

void TKDBTreeView::NaplnStrom()
{
    // Set before clear() so that the signals of vanishing nodes are ignored, and taken back only
    // when the top level stands. Inactive or unverified trees are still cleared, which is how a
    // bad setting empties the view.
    FPrestavuje = true;
    clear();
    FStruktura.reset();
    if (FActive && NastaveniPlatne()) {
        NactiStrukturu();
        NaplnUzel(nullptr);
    }
    FPrestavuje = false;
    TKWTreeNode* prvni = FBeginSelected && TopCount() > 0 ? TopItem(0) : nullptr;
    // SetSelected to the node already current would raise no signal, for instance null to null in
    // an empty tree, so the change is then reported directly. Otherwise the signal calls
    // ZmenaVyberu.
    if (Selected() == prvni)
        ZmenaVyberu(UzelStromu(prvni));
    else
        SetSelected(prvni);
}

void TKDBTreeView::NactiStrukturu()
{
    // With no structure statement or no root FStruktura stays unset, and RadkyUrovne asks the
    // server for each level.
    if (FSqlStruktury.isEmpty() || FDef.KorenID.isEmpty())
        return;
    // A failed read leaves the tree empty rather than asking level by level.
    FStruktura.emplace();
    try {
        // The root is bound by the kind of the tree's ids: as text for a text tree, as an id
        // otherwise.
        const TKSQLArg koren = FDef.Retezcovy ? SQLArgText(QStringLiteral("Koren"), FDef.KorenID)
                                              : SQLArgId(QStringLiteral("Koren"), FDef.KorenID);
        // One value for the whole structure, read without a cursor or a
        // dataset and split in one pass into views of it: thousands of rows
        // as a dataset, a JSON document or a text a value cost the client
        // more than the server takes to make them.
        FStruktura->Text = FSession->DejSQLText(FSqlStruktury, {koren});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiStrukturu"));
        return;
    }
    std::vector<std::vector<QStringView>> sloupce;
    NactiRadkyStruktury(FStruktura->Text, sloupce);
    // Columns that do not fit (a caption that holds a separator) are not
    // guessed at: the levels are read one at a time, as after a write.
    if (!RozdelDoUrovni(sloupce))
        FStruktura.reset();
}

// Sorts the rows into one array with the levels side by side: Urovne maps a parent's id to its
// level number, and level n takes Radky from Zacatky[n] up to Zacatky[n + 1]. Returns false when
// the columns do not fit, and the caller then drops the structure.
bool TKDBTreeView::RozdelDoUrovni(const std::vector<std::vector<QStringView>>& sloupce)
{
    // No columns means no rows: the structure stays valid and empty, and no level will be asked
    // for separately.
    if (sloupce.empty())
        return true;
    const size_t radku = sloupce[0].size();
    // The columns are parent, id, caption, type, folder mark and order, with the class code as a
    // seventh only when the definition has one. All must be equally long, since rows are put
    // together by index.
    const size_t sloupcu = FDef.KodTridy.isEmpty() ? 6 : 7;
    if (sloupce.size() != sloupcu || std::any_of(sloupce.begin(), sloupce.end(), [radku](const auto& s) { return s.size() != radku; }))
        return false;
    // Each row's level, numbered as their parents first come; rows of one
    // parent mostly come together: only a new parent is looked up.
    std::vector<qsizetype> urovenRadku(radku);
    std::vector<qsizetype>& zacatky = FStruktura->Zacatky;
    QStringView otec;
    qsizetype uroven = -1;
    for (size_t i = 0; i < radku; ++i) {
        // The test of uroven is needed for the first row: an empty parent id would equal the still
        // empty otec, and -1 would be used as an index.
        if (uroven < 0 || sloupce[0][i].trimmed() != otec) {
            otec = sloupce[0][i].trimmed();
            auto nalezena = FStruktura->Urovne.constFind(otec);
            if (nalezena == FStruktura->Urovne.cend()) {
                nalezena = FStruktura->Urovne.insert(otec, qsizetype(zacatky.size()));
                zacatky.push_back(0);
            }
            uroven = *nalezena;
        }
        urovenRadku[i] = uroven;
        ++zacatky[uroven];
    }
    // The counts into where each level starts, then each row placed at its
    // level's next place, so that a level keeps the order its rows came in.
    qsizetype zacatek = 0;
    // Counts 3, 1, 2 become starts 0, 3, 4, and the total 6 is pushed after them as the end of the
    // last level. exchange stores the running sum in z and returns the old count, which is then
    // added.
    for (qsizetype& z : zacatky)
        zacatek += std::exchange(z, zacatek);
    zacatky.push_back(zacatek);
    // A copy of the starts, moved on as rows are placed; Zacatky itself must stay as it is, for
    // RadkyUrovne reads it later.
    std::vector<qsizetype> mista(zacatky.begin(), zacatky.end() - 1);
    FStruktura->Radky.resize(radku);
    for (size_t i = 0; i < radku; ++i)
        FStruktura->Radky[mista[urovenRadku[i]]++] = RadekUzlu(sloupce, i);
    SeradUrovne();
    return true;
}

// Works within each level's bounds only, so rows stay with their parent. Rows without an order
// come last, and equal orders keep the sequence in which they were read: orders 2, none, 1 become
// 1, 2, none.
void TKDBTreeView::SeradUrovne()
{
    // Ordered here rather than by the server: thousands of rows sort
    // cheaper as a few short levels than as the statement's one list, and
    // a level that came ordered is left as it is.
    const auto predchazi = [](const TRadekUzlu& a, const TRadekUzlu& b) {
        return a.Poradi && (!b.Poradi || *a.Poradi < *b.Poradi);
    };
    const auto radky = FStruktura->Radky.begin();
    const std::vector<qsizetype>& zacatky = FStruktura->Zacatky;
    for (size_t n = 0; n + 1 < zacatky.size(); ++n)
        if (!std::is_sorted(radky + zacatky[n], radky + zacatky[n + 1], predchazi))
            std::stable_sort(radky + zacatky[n], radky + zacatky[n + 1], predchazi);
}

// Id, caption and class code are views into FStruktura->Text, valid as long as the structure is.
// Type and order go through toInt, which gives 0 for a text that is no number, while an empty
// order stays unset.
TKDBTreeView::TRadekUzlu TKDBTreeView::RadekUzlu(const std::vector<std::vector<QStringView>>& sloupce, size_t i) const
{
    TRadekUzlu uzel;
    uzel.Id = Pohled(sloupce[1][i].trimmed());
    uzel.Nadpis = Pohled(sloupce[2][i].trimmed());
    uzel.Typ = sloupce[3][i].toInt();
    uzel.JeSlozka = sloupce[4][i] == u"t" || sloupce[4][i] == u"true";
    if (!sloupce[5][i].isEmpty())
        uzel.Poradi = sloupce[5][i].toInt();
    if (!FDef.KodTridy.isEmpty())
        uzel.KodTridy = Pohled(sloupce[6][i].trimmed());
    return uzel;
}

// Reads one row of the level statement, whose column positions differ from those of the whole
// structure. The order is not kept, because these rows are shown in the sequence the query returns
// them.
TKDBTreeView::TRadekUzlu TKDBTreeView::RadekUzlu(TDataSet& data) const
{
    TRadekUzlu radek;
    radek.Id = Text(data, 0);
    radek.Nadpis = Text(data, 1);
    radek.Typ = data.Fields()[2]->IsNull() ? 0 : data.Fields()[2]->AsInteger();
    radek.JeSlozka = !data.Fields()[3]->IsNull() && data.Fields()[3]->AsBoolean();
    if (!FDef.KodTridy.isEmpty())
        radek.KodTridy = Text(data, 5);
    return radek;
}

// The node takes deep copies of its texts: it lives on in the tree after a write has dropped the
// structure the row may view. The caller puts the node into the tree, which then owns it.
TKTreeNode* TKDBTreeView::NovyUzel(const TRadekUzlu& radek) const
{
    auto* syn = new TKTreeNode(FSession);
    syn->SetText(Kopie(radek.Nadpis));
    syn->SetIdObjektu(Kopie(radek.Id));
    syn->SetImage(Typ(radek.Typ));
    syn->SetJeSlozka(radek.JeSlozka);
    if (!FDef.KodTridy.isEmpty())
        syn->SetKodTridy(Kopie(radek.KodTridy));
    return syn;
}

// The result is a view, into FStruktura or into prectene, so the caller must keep prectene alive
// and write nothing while it uses the span. A parent the structure does not know gives an empty
// span and no query.
std::span<const TKDBTreeView::TRadekUzlu> TKDBTreeView::RadkyUrovne(const QString& idOtce,
                                                                   QList<TRadekUzlu>& prectene) const
{
    if (FStruktura) {
        const auto uroven = FStruktura->Urovne.constFind(idOtce);
        if (uroven == FStruktura->Urovne.cend())
            return {};
        // Level n reaches from its start to the next level's start; with starts 0, 3, 4, 6 level 1
        // is the single row at index 3.
        const qsizetype* zacatek = &FStruktura->Zacatky[*uroven];
        return std::span(FStruktura->Radky).subspan(zacatek[0], zacatek[1] - zacatek[0]);
    }
    TKCteni cteni(FSession, Sql().Uroven(idOtce));
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        prectene.append(RadekUzlu(data));
    return prectene;
}

// Loads the children of uzel, or the top level for null. A node already loaded, or one that is no
// folder, is left alone, so callers may call it before any work on children.
void TKDBTreeView::NaplnUzel(TKTreeNode* uzel)
{
    if (!NastaveniPlatne() || (uzel && (uzel->PotomciNacteni() || !uzel->JeSlozka())))
        return;
    const QString idOtce = uzel ? uzel->IdObjektu() : FDef.KorenID;
    QList<TRadekUzlu> prectene;
    std::span<const TRadekUzlu> radky;
    try {
        // When the read fails the node is not marked as loaded, so its next expansion tries again.
        radky = RadkyUrovne(idOtce, prectene);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnUzel"));
        return;
    }
    // The level goes in whole, marks set, so that the shown tree inserts
    // and lays out once rather than at every node.
    const std::function<bool(const QString&)> maDeti = Rozbalitelne(idOtce);
    QList<QTreeWidgetItem*> synove;
    synove.reserve(radky.size());
    for (const TRadekUzlu& radek : radky) {
        TKTreeNode* syn = NovyUzel(radek);
        const bool deti = maDeti(radek.Id);
        syn->SetHasChildren(deti);
        // A leaf of the structure read whole has its children (none): an
        // expanding of it, of each of thousands, asks and keeps nothing.
        if (FStruktura && !deti) {
            syn->SetList();
            syn->SetPotomciNacteni(true);
        }
        synove.append(syn);
    }
    if (uzel) {
        uzel->addChildren(synove);
        // Marked even when no child came, so an empty folder is asked about once. The expansion
        // mark is also corrected here to what was really read.
        uzel->SetPotomciNacteni(true);
        uzel->SetHasChildren(!synove.isEmpty());
    } else {
        addTopLevelItems(synove);
    }
    // The handlers run after the whole level is in the tree and after the last use of radky, so a
    // write made by a handler cannot invalidate rows still being read.
    if (OnAfterCreateOneNode)
        for (QTreeWidgetItem* syn : std::as_const(synove))
            OnAfterCreateOneNode(this, UzelStromu(syn));
}

// Returns a test whether an id has children. Without the structure one query answers for the whole
// level, not one for each node; if it fails, the ids gathered so far count and other nodes show as
// leaves. The test over the structure reads FStruktura at each call, so it must be used before a
// write drops it.
std::function<bool(const QString&)> TKDBTreeView::Rozbalitelne(const QString& idOtce) const
{
    if (FStruktura)
        return [this](const QString& id) { return FStruktura->Urovne.contains(id); };
    QSet<QString> sDetmi;
    try {
        TKCteni cteni(FSession, Sql().Rozbalitelne(idOtce));
        for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            sDetmi.insert(Text(data, 0));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Rozbalitelne"));
    }
    return [sDetmi](const QString& id) { return sDetmi.contains(id); };
}

// ---- finding nodes

QStringList TKDBTreeView::CestaKId(const QString& id, int mez) const
{
    // From the id up to the top level; a chain deeper than the limit, or one
    // that loops, gives no path.
    QStringList cesta;
    QString aktualni = id;
    const TKSqlStromu sql = Sql();
    while (aktualni != FDef.KorenID) {
        if (cesta.contains(aktualni) || cesta.size() >= mez)
            return {};
        cesta.prepend(aktualni);
        TKCteni cteni(FSession, sql.Rodic(aktualni));
        if (cteni.Data().Eof())
            return {};
        aktualni = Text(cteni.Data(), 0);
    }
    return cesta;
}

// Selects only if the node reached has the wanted id, so a path that cannot be followed to its end
// leaves the selection as it was.
void TKDBTreeView::SelectNodeById(const QString& id)
{
    if (id.isEmpty() || !NastaveniPlatne())
        return;
    try {
        if (TKTreeNode* uzel = RozbalCestuId(*this, CestaKId(id, MezUrovni)); uzel && uzel->IdObjektu() == id)
            SetSelected(uzel);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SelectNodeById"));
    }
}

// Follows a chain of any depth, ended by the test for loops in CestaKId, and selects whatever node
// the path leads to. A failed walk is silent here, unlike in SelectNodeById.
void TKDBTreeView::ExpandPathToId(const QString& id)
{
    if (id.isEmpty() || !NastaveniPlatne())
        return;
    QStringList cesta;
    try {
        cesta = CestaKId(id, std::numeric_limits<int>::max());
    } catch (std::exception&) {
        // A failed walk gives no path, as a loop does.
        return;
    }
    if (TKTreeNode* uzel = RozbalCestuId(*this, cesta))
        SetSelected(uzel);
}

// The rebuild deletes all nodes, so the selection is remembered as ids from the top level down and
// its expansion as a flag, both taken before NaplnStrom.
void TKDBTreeView::RefreshStrom()
{
    QStringList cesta;
    for (auto* u = UzelStromu(Selected()); u; u = UzelStromu(u->Parent()))
        cesta.prepend(u->IdObjektu());
    const bool rozbaleny = Selected() && Selected()->isExpanded();
    NaplnStrom();
    if (TKTreeNode* uzel = RozbalCestuId(*this, cesta)) {
        SetSelected(uzel);
        uzel->setExpanded(rozbaleny);
    }
}

int TKDBTreeView::RefreshObsah()
{
    if (FActive)
        RefreshStrom();
    return 1;
}

// ---- writing

void TKDBTreeView::Zapis(const QString& sql, const TKSQLArgs& args)
{
    // What was read at the rebuild no longer holds for the nodes not yet
    // expanded.
    FStruktura.reset();
    FSession->ProvedSQL(sql, args);
}

// OnEdit may change the caption first, and the tests apply to its result. An apostrophe, an
// unchanged caption or a failed write gives false and leaves the node's text alone.
bool TKDBTreeView::MyEdited(TKTreeNode* uzel, QString nadpis)
{
    if (OnEdit)
        OnEdit(this, uzel, nadpis);
    if (!NastaveniPlatne() || nadpis.contains(u'\'') || nadpis == uzel->Text())
        return false;
    try {
        Zapis(Sql().Prejmenuj(IdOtce(uzel), uzel->IdObjektu()), {SQLArgText(QStringLiteral("Nadpis"), nadpis)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("MyEdited"));
        return false;
    }
    uzel->SetText(nadpis);
    return true;
}

// Throws on bad values instead of returning, so that VlozUzel can take the new node out again. A
// text tree needs the id set beforehand.
void TKDBTreeView::PridejVDatabazi(TKTreeNode* otec, TKTreeNode* uzel)
{
    if (!NastaveniPlatne() || uzel->Text().contains(u'\'') || (FDef.Retezcovy && uzel->IdObjektu().isEmpty()))
        throw ExceptLumravia(QStringLiteral("Chybne hodnoty"), {}, kve_Stredni, nullptr,
                             QStringLiteral("pridej_v_databazi"), QString());
    const QString idOtce = otec ? otec->IdObjektu() : FDef.KorenID;
    const TKSqlStromu sql = Sql();
    // The new row goes last: with a highest order of 4 it gets 5, and under a parent without rows
    // it gets 1.
    const int poradi = FSession->DejSQLInt(sql.MaxPoradi(idOtce), 0) + 1;
    Zapis(sql.Vloz(idOtce, uzel->IdObjektu()),
                        {SQLArgText(QStringLiteral("Nadpis"), uzel->Text()), SQLArgInt(QStringLiteral("Typ"), uzel->TypUzlu()),
                         SQLArgBool(QStringLiteral("JeSlozka"), uzel->JeSlozka()), SQLArgInt(QStringLiteral("Poradi"), poradi)});
}

void TKDBTreeView::UpravVDatabazi(TKTreeNode* otec, TKTreeNode* uzel)
{
    const QString idOtce = otec ? otec->IdObjektu() : FDef.KorenID;
    const TKSqlStromu sql = Sql();
    const int poradi = FSession->DejSQLInt(sql.MaxPoradi(idOtce, uzel->IdObjektu()), 0) + 1;
    Zapis(sql.Prepoj(idOtce, uzel->IdObjektu()),
                        {SQLArgInt(QStringLiteral("Poradi"), poradi), SQLArgInt(QStringLiteral("Typ"), uzel->TypUzlu()),
                         SQLArgBool(QStringLiteral("JeSlozka"), uzel->JeSlozka())});
}

// Inserts a node under uzel or, without one, under the selected node. OnInserting fills it in and
// decides through rezim whether a new row is added or an existing one linked; without a handler
// nothing can be inserted. Returns null when nothing came of it, and passes on a failed write.
TKTreeNode* TKDBTreeView::VlozUzel(TKTreeNode* uzel)
{
    if (FReadOnly || !OnInserting)
        return nullptr;
    TKTreeNode* otec = uzel ? uzel : UzelStromu(Selected());
    // The siblings must be loaded before the new node joins them: loading the level afterwards
    // would bring the written row in a second time.
    if (otec)
        NaplnUzel(otec);
    auto* novy = new TKTreeNode(FSession);
    novy->SetImage(-1);
    if (otec)
        otec->addChild(novy);
    else
        addTopLevelItem(novy);
    bool potomek = true;
    TKNodeInsRezim rezim = TKNodeInsRezim::Nic;
    // The node already hangs in the tree at this point, so the handler sees it in its place. Nic,
    // the preset value, means cancelled.
    OnInserting(this, novy, potomek, rezim);
    novy->SetImage(novy->TypUzlu());
    if (rezim == TKNodeInsRezim::Nic) {
        delete novy;
        return nullptr;
    }
    // The handler asked for a sibling instead of a child: the node moves one level up, and otec
    // follows it, becoming null at the top level, so the write below uses the right parent.
    if (!potomek && otec) {
        otec->removeChild(novy);
        if (auto* deda = UzelStromu(otec->Parent()))
            deda->addChild(novy);
        else
            addTopLevelItem(novy);
        otec = UzelStromu(novy->Parent());
    }
    try {
        if (rezim == TKNodeInsRezim::Novy)
            PridejVDatabazi(otec, novy);
        else
            UpravVDatabazi(otec, novy);
    } catch (...) {
        // Deleting the item also takes it out of the tree, so nothing unsaved stays on show.
        delete novy;
        throw;
    }
    if (otec)
        otec->SetHasChildren(true);
    // A linked row may already have children of its own, so they are read at once.
    NaplnUzel(novy);
    if (OnInserted)
        OnInserted(this, novy);
    return novy;
}

// Deletes one row and its node. The write comes first, so if it throws the node stays; children
// must be gone already, which SmazUzel sees to.
void TKDBTreeView::SmazRadek(TKTreeNode* uzel)
{
    Zapis(Sql().Smaz(IdOtce(uzel), uzel->IdObjektu()));
    auto* otec = UzelStromu(uzel->Parent());
    // The next selection is found while the node still has a place. With A and B under P, deleting
    // A selects B, deleting B goes to the line above it, and deleting an only child selects P.
    QTreeWidgetItem* dalsi = itemBelow(uzel);
    if (!dalsi || (otec ? dalsi->parent() != otec : dalsi->parent() != nullptr))
        dalsi = itemAbove(uzel);
    if (OnAfterDelete)
        OnAfterDelete(this, uzel);
    delete uzel;
    if (otec && otec->Count() == 0) {
        otec->setExpanded(false);
        otec->SetHasChildren(false);
    }
    setCurrentItem(dalsi);
}

// In flags, 1 skips the question about the node, 2 permits a node with children and 4 skips the
// question about those children. The recursion passes 7, all three, so descendants go without
// questions. Without a logged-in user a question counts as answered no.
void TKDBTreeView::SmazUzel(TKTreeNode* uzel, int flags)
{
    if (!uzel || !NastaveniPlatne())
        return;
    auto* user = dynamic_cast<TKUserLumra*>(FSession->UserLumra());
    const auto ano = [&](const QString& otazka) {
        return user && user->MsgConfirm(otazka.arg(uzel->Text()), uzel->IdObjektu(), mbYes | mbNo, 0, kve_Mala, QString()) ==
                           mrYes;
    };
    bool smazat = true;
    if (OnBeforeDelete)
        OnBeforeDelete(this, uzel, smazat);
    if (!(flags & 1))
        smazat = ano(QStringLiteral("Opravdu chcete smazat uzel '%1' ?"));
    if (!smazat)
        return;
    // An unopened node has a Count of 0 whatever the table holds, so its children are read before
    // they are counted.
    NaplnUzel(uzel);
    if (uzel->Count() > 0) {
        if (!(flags & 2))
            return;
        if (!(flags & 4) && !ano(QStringLiteral("Uzel '%1' není prázdný. Chcete ho smazat včetně potomků?")))
            return;
        while (uzel->Count() > 0)
            SmazUzel(UzelStromu(uzel->Item(0)), 7);
    }
    SmazRadek(uzel);
}

// Moves a node under cil, or to the top level for null. A target inside the moved branch is
// refused, as it would cut the branch off from the root. Errors are reported here and not passed
// on.
void TKDBTreeView::Presun(TKTreeNode* uzel, TKTreeNode* cil)
{
    if (!NastaveniPlatne() || !uzel || JePredkem(uzel, cil) || (cil && !cil->JeSlozka()))
        return;
    const QString stary = IdOtce(uzel);
    const QString novy = cil ? cil->IdObjektu() : FDef.KorenID;
    const TKSqlStromu sql = Sql();
    try {
        FSession->StartTransaction();
        try {
            // ZavriMezeru must run while the row is still under its old parent, and the new order
            // is taken before the row arrives. One transaction covers all steps, so a failure
            // halfway restores the orders as well.
            Zapis(sql.ZavriMezeru(stary, uzel->IdObjektu()));
            const int poradi = FSession->DejSQLInt(sql.MaxPoradi(novy), 0) + 1;
            Zapis(sql.Presun(stary, novy, uzel->IdObjektu()), {SQLArgInt(QStringLiteral("Poradi"), poradi)});
            // The server's rights may leave the row where it was without a word.
            if (FSession->DejSQLInt(sql.JePod(novy, uzel->IdObjektu()), 0) != 1)
                throw ExceptLumravia(QStringLiteral("Uzel nelze přesunout: nemáte právo jej změnit."), {}, kve_Stredni,
                                     nullptr, QStringLiteral("Presun"), QStringLiteral("*DLG*"));
            FSession->Commit();
        } catch (...) {
            FSession->Rollback();
            throw;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Presun"));
        return;
    }
    // Reached only after the commit, so the view changes only for a move that holds in the
    // database.
    uzel->setExpanded(false);
    auto* otec = UzelStromu(uzel->Parent());
    if (otec)
        otec->takeChild(otec->indexOfChild(uzel));
    else
        takeTopLevelItem(indexOfTopLevelItem(uzel));
    if (otec && otec->Count() == 0) {
        otec->setExpanded(false);
        otec->SetHasChildren(false);
    }
    if (!cil) {
        addTopLevelItem(uzel);
        return;
    }
    cil->SetHasChildren(true);
    // A target not yet loaded will read the moved row when it is opened, and adding the node now
    // would show it twice, so it is deleted instead.
    if (cil->PotomciNacteni())
        cil->addChild(uzel);
    else
        delete uzel;
}

// Moves a node among its siblings, up for negative kroky and down for positive, by passing the
// stored orders round. Unlike Presun, it lets a database error through to the caller after the
// rollback.
void TKDBTreeView::PosunUzel(TKTreeNode* uzel, int kroky)
{
    if (kroky == 0 || !NastaveniPlatne())
        return;
    if (isSortingEnabled()) {
        VarujKdyzNe(false, QStringLiteral("Posun uzlu nemá smysl, je nastavena property sortType"));
        return;
    }
    if (!uzel)
        uzel = UzelStromu(Selected());
    if (!uzel)
        return;
    auto* otec = UzelStromu(uzel->Parent());
    const int pocet = otec ? otec->Count() : TopCount();
    const int index = otec ? otec->indexOfChild(uzel) : indexOfTopLevelItem(uzel);
    // A node already at the edge only gives a sound; a step count too large for the remaining
    // siblings is cut down further on.
    if ((kroky < 0 && index == 0) || (kroky > 0 && index == pocet - 1)) {
        PrehrajZvukUdalosti(6);
        return;
    }
    // The row and its siblings on that side, nearest first: each takes the
    // order of the one before it, the row the last one's.
    const TKSqlStromu sql = Sql();
    std::vector<std::pair<QString, int>> radky;
    {
        TKCteni cteni(FSession, sql.Sourozenci(IdOtce(uzel), uzel->IdObjektu(), kroky < 0));
        for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            radky.emplace_back(Text(data, 0), data.Fields()[1]->AsInteger());
    }
    // The first row is the moved one, so only size - 1 siblings can be passed; an empty read gives
    // -1 and ends the method.
    const int n = std::min<int>(std::abs(kroky), static_cast<int>(radky.size()) - 1);
    if (n <= 0)
        return;
    FSession->StartTransaction();
    try {
        // With orders A 1, B 2, C 3, D 4 and D moved by -2, the rows are D, C, B: C takes 4, B
        // takes 3 and D takes 2, giving A, D, B, C. The values come from the list read beforehand,
        // so earlier updates do not disturb later ones.
        for (int i = 1; i <= n; ++i)
            Zapis(sql.NastavPoradi(radky[i].first), {SQLArgInt(QStringLiteral("Poradi"), radky[i - 1].second)});
        Zapis(sql.NastavPoradi(radky[0].first), {SQLArgInt(QStringLiteral("Poradi"), radky[n].second)});
        FSession->Commit();
    } catch (...) {
        FSession->Rollback();
        throw;
    }
    const bool vybrany = Selected() == uzel;
    const bool rozbaleny = uzel->isExpanded();
    const int cilovy = std::clamp(kroky < 0 ? index - n : index + n, 0, pocet - 1);
    if (otec) {
        otec->takeChild(index);
        otec->insertChild(cilovy, uzel);
    } else {
        takeTopLevelItem(index);
        insertTopLevelItem(cilovy, uzel);
    }
    // Taking an item out of the view loses its expansion and may move the selection, so both were
    // noted before and are put back.
    uzel->setExpanded(rozbaleny);
    if (vybrany)
        SetSelected(uzel);
}

// Numbers the rows of each parent from 1 without gaps. It relies on the statement returning rows
// of one parent together: parents A, A, B give 1, 2, 1. The shown tree is not reread.
void TKDBTreeView::PrecislujPoradi()
{
    if (!NastaveniPlatne())
        return;
    const TKSqlStromu sql = Sql();
    std::vector<std::pair<QString, QString>> radky;
    {
        TKCteni cteni(FSession, sql.VsechnaPoradi());
        for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            radky.emplace_back(Text(data, 0), Text(data, 1));
    }
    FSession->StartTransaction();
    try {
        int poradi = 0;
        for (size_t i = 0; i < radky.size(); ++i) {
            poradi = i > 0 && radky[i].first == radky[i - 1].first ? poradi + 1 : 1;
            Zapis(sql.NastavPoradi(radky[i].second), {SQLArgInt(QStringLiteral("Poradi"), poradi)});
        }
        FSession->Commit();
    } catch (...) {
        FSession->Rollback();
        throw;
    }
}

// ---- keys, mouse, drag and drop

void TKDBTreeView::keyPressEvent(QKeyEvent* event)
{
    auto* uzel = UzelStromu(Selected());
    const bool sId = uzel && !uzel->IdObjektu().isEmpty();
    if (event->modifiers() == Qt::ControlModifier && sId && event->key() == Qt::Key_N) {
        try {
            VlozUzel(uzel);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("VlozUzel"));
        }
        return;
    }
    if (event->modifiers() == Qt::ControlModifier && sId && event->key() == Qt::Key_W) {
        if (FDef.TableName.compare(QLatin1String("TOBJCT"), Qt::CaseInsensitive) == 0) {
            // The object lives only for this call, so a handler of OnOtevriObjekt must not keep a
            // reference to it. The key is consumed even when the object does not load or the table
            // is another one.
            TKDatObjekt objekt;
            if (objekt.Stabilizuj(uzel->IdObjektu(), QString(), false) && OnOtevriObjekt)
                OnOtevriObjekt(objekt);
        }
        return;
    }
    TKWTreeView::keyPressEvent(event);
}

TKTreeNode* TKDBTreeView::UzelNaBode(const QPoint& bod) const
{
    return UzelStromu(itemAt(bod));
}

// True with a null cil means the top level, so callers must read the two together. The corner wins
// over a node lying under it: at (3, 5) the drop goes to the top level, at (3, 6) the node there
// decides.
bool TKDBTreeView::PrijmeUpusteni(const TKTreeNode* tazeny, const QPoint& bod, TKTreeNode*& cil) const
{
    cil = nullptr;
    if (FReadOnly || !tazeny)
        return false;
    if (bod.x() <= RohKoreni && bod.y() <= RohKoreni)
        return true;
    cil = UzelNaBode(bod);
    return cil && cil->JeSlozka() && !JePredkem(tazeny, cil);
}

void TKDBTreeView::PripravTazeni(TKDragObject& tazeni)
{
    tazeni.PovolPresun = true;
}

bool TKDBTreeView::PrijmeCizi(const TKDragObject&, const TKTreeNode*) const
{
    return false;
}

void TKDBTreeView::UpustCizi(TKDragObject&, TKTreeNode*) {}

void TKDBTreeView::startDrag(Qt::DropActions)
{
    auto* uzel = UzelStromu(Selected());
    if (!uzel || FReadOnly)
        return;
    // The callback settles what the drag may do; with neither moving nor sending permitted it
    // answers false.
    Tazeni().VysliUzel(*FDrag, uzel, [this](TKDragObject& tazeni) {
        PripravTazeni(tazeni);
        return tazeni.PovolPresun || tazeni.PovolVysilat;
    });
}

// Sets cil besides answering, which UpustNaBod relies on. Drags from another control go to
// PrijmeCizi, while the tree's own need PovolPresun and a target outside the dragged branch.
bool TKDBTreeView::PrijmeTazeni(const TKDragObject& tazeni, const QPoint& bod, TKTreeNode*& cil) const
{
    if (tazeni.Control() != this)
        return !FReadOnly && PrijmeCizi(tazeni, cil = UzelNaBode(bod));
    return tazeni.PovolPresun && PrijmeUpusteni(dynamic_cast<const TKTreeNode*>(tazeni.ZdrojovyUzel), bod, cil);
}

bool TKDBTreeView::PrijmeNaBod(const TKDragObject& tazeni, const QPoint& bod) const
{
    TKTreeNode* cil = nullptr;
    return PrijmeTazeni(tazeni, bod, cil);
}

void TKDBTreeView::UpustNaBod(TKDragObject& tazeni, const QPoint& bod)
{
    TKTreeNode* cil = nullptr;
    // The target is worked out again at the drop, by the same rules that answered during the drag.
    PrijmeTazeni(tazeni, bod, cil);
    Upust(tazeni, cil);
}

// Errors stop here and are reported, so that none escapes into Qt's event handling, which does not
// support exceptions passing through it.
void TKDBTreeView::Upust(TKDragObject& tazeni, TKTreeNode* cil)
{
    try {
        if (tazeni.Control() == this)
            Presun(UzelStromu(tazeni.ZdrojovyUzel), cil);
        else
            UpustCizi(tazeni, cil);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DragDrop"));
    }
}
