/*
 * Binds the database tree to one class of objects: the class code yields the table and column
 * names, which the base tree checks, reads and writes by. A change of selection is passed to the
 * data source of the object, and new nodes and renames work with the dataset behind that same
 * source, so tree and detail stay on one row. Object events from the connection rename or remove
 * nodes already shown. Drags carry the selected node's object, and drops from other controls are
 * handed to the owner's handler. Most work needs a connection and a class code; either may be set
 * first.
 */
#include "visual/trees/TKDBTreeViewTrida.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KSlozkyStromu.h"
#include "visual/style/KBarvy.h"
#include "visual/trees/TKDragObject.h"
#include "visual/trees/TKUdalostiObjektu.h"

#include <QApplication>

namespace {

// How deep the renumbering of the whole tree goes.
constexpr int MezUrovniStromu = 30;

} // namespace

// The callback captures this, which holds because the tree owns the listener.
TKDBTreeViewTrida::TKDBTreeViewTrida(QWidget* parent)
    : TKDBTreeView(parent),
      FAktObjekt(std::make_unique<TKDatObjekt>()),
      FUdalosti(std::make_unique<TKUdalostiObjektu>([this](bool smazani, const QString& id) { UdalostObjektu(smazani, id); }))
{
}

void TKDBTreeViewTrida::ZmenaVyberu(TKTreeNode* uzel)
{
    NastavObjektDat(FDataSourceObjekt, uzel);
}

// Defined here because the owned object types are complete in this file, as their deletion
// requires.
TKDBTreeViewTrida::~TKDBTreeViewTrida() = default;

// A class code set before the connection could only be stored, so it is applied again here, now
// that the user's class model can turn it into tables and columns.
void TKDBTreeViewTrida::SetDataBase(TKSQLConnection* value)
{
    FUdalosti->Sleduj(value);
    TKDBTreeView::SetDataBase(value);
    if (!KodTridy().isEmpty())
        SetKodTridy(KodTridy());
}

// Works on a copy of the definition and hands it over once, so the names are checked and the tree
// rebuilt a single time with all of them in place. Without a connected user, or with an empty
// code, only the code changes and the table names stay as they were.
void TKDBTreeViewTrida::SetKodTridy(const QString& value)
{
    TKDefiniceStromu d = Definice();
    d.KodTridy = value;
    auto* user = DataBase() ? dynamic_cast<TKUserLumra*>(DataBase()->UserLumra()) : nullptr;
    if (user && !value.isEmpty()) {
        const TKDatovaTrida* trida = TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(), value, true);
        // The object table's columns; the class's own table joins by its id.
        const QString koren = trida->Tabulky().value(0, QStringLiteral("TOBJCT"));
        // Column names are built from the table name without its first letter: TOBJCT gives OBJCT,
        // hence ID_OBJCT, OTEC_OBJCT and PORADI_OBJCT.
        const QString r = koren.mid(1, 30);
        d.TableName = koren;
        d.TableName2.clear();
        // An object table without a folder flag lets every object hold
        // children.
        const QString slozka = QStringLiteral("SLOZKA_") + r;
        d.Nastaveni = {QStringLiteral("OTEC_") + r,  QStringLiteral("ID_") + r,     QStringLiteral("NAZEV_") + r,
                       QStringLiteral("TYP_") + r,   QStringLiteral("ID_") + r,
                       ExistujeSloupec(*DataBase(), koren, slozka) ? slozka : QString(), QStringLiteral("PORADI_") + r};
        const QString vlastni = trida->VlastniTabulka();
        // A class whose own table is the object table itself, in whatever letter case, gets no
        // join.
        const bool sVlastni = !vlastni.isEmpty() && vlastni.compare(koren, Qt::CaseInsensitive) != 0;
        d.TabulkaTridy = sVlastni ? vlastni : QString();
        d.NazevIdTridy = sVlastni ? QStringLiteral("ID_") + vlastni.mid(1, 30) : QString();
        // The tree wears the class's colour.
        QPalette paleta = palette();
        // A class without a positive colour takes the application's base colour, so the previous
        // class's colour does not linger.
        paleta.setColor(QPalette::Base, trida->Barva() > 0 ? BarvaZCisla(quint32(trida->Barva()))
                                                           : QApplication::palette(this).color(QPalette::Base));
        setPalette(paleta);
    }
    SetDefinice(d);
}

bool TKDBTreeViewTrida::MyEdited(TKTreeNode* uzel, QString nadpis)
{
    if (!TKDBTreeView::MyEdited(uzel, std::move(nadpis)))
        return false;
    FAktObjekt->Vymaz();
    // An open dataset may still hold the old caption, so it is read again after the base has
    // accepted the rename.
    if (TDataSet* data = FDataSourceObjekt ? FDataSourceObjekt->DataSet() : nullptr; data && data->Active())
        data->Refresh();
    return true;
}

// The result is built on the one object the tree keeps, so whoever needs it for longer copies it,
// as PripravTazeni does.
TKDatObjekt* TKDBTreeViewTrida::DejAktObjekt()
{
    return ObjektUzlu(*FAktObjekt, dynamic_cast<TKTreeNode*>(Selected()));
}

// Walks the nodes one by one and answers the first match; an object whose level has not been read
// yet gives null.
TKTreeNode* TKDBTreeViewTrida::UzelSId(const QString& id) const
{
    for (TKWTreeNode* n : Items())
        if (auto* u = dynamic_cast<TKTreeNode*>(n); u && u->IdObjektu() == id)
            return u;
    return nullptr;
}

void TKDBTreeViewTrida::UdalostObjektu(bool smazani, const QString& id)
{
    TKTreeNode* uzel = UzelSId(id);
    if (!uzel)
        return;
    // The event brings only the id, so a changed caption is asked from the connection. Objects
    // without a node here were passed over above.
    if (smazani)
        delete uzel;
    else
        uzel->SetText(DataBase()->DejNazevObjektu(id));
}

// Makes a node for the dataset's current row. Mode 0 puts it under the selected node, mode 1
// beside it, any other mode where the row's own parent column says. Null means the tree or dataset
// was not ready, or the parent has no node in the tree; in the latter case the row still gets its
// order.
TKTreeNode* TKDBTreeViewTrida::NovyUzel(int rezim)
{
    auto* query = FDataSourceObjekt ? dynamic_cast<TKWQueryTrida*>(FDataSourceObjekt->DataSet()) : nullptr;
    if (!NastaveniPlatne() || !query || !query->Active())
        return nullptr;
    const TNastaveni& n = Definice().Nastaveni;
    // Remembers whether the edit was opened here: only then is the row posted below, while an edit
    // begun by the caller stays open for the caller to finish.
    const bool prohlizi = query->State() == TDataSetState::dsBrowse;
    if (prohlizi)
        query->Edit();
    auto* vybrany = dynamic_cast<TKTreeNode*>(Selected());
    TKTreeNode* otec = nullptr;
    QString idOtce;
    bool pridat = true;
    switch (rezim) {
    case 0:
        otec = vybrany;
        idOtce = vybrany ? vybrany->IdObjektu() : KorenID();
        break;
    case 1:
        otec = vybrany ? dynamic_cast<TKTreeNode*>(vybrany->Parent()) : nullptr;
        idOtce = vybrany ? IdOtce(vybrany) : KorenID();
        break;
    default: {
        TField* pole = query->FieldByName(n.NazevOtec);
        idOtce = pole->IsNull() || pole->AsString().isEmpty() ? KorenID() : pole->AsString();
        // The selected node and its parent are tried first, which spares the walk through the
        // whole tree.
        if (vybrany && vybrany->IdObjektu() == idOtce)
            otec = vybrany;
        else if (vybrany && vybrany->Parent() && static_cast<TKTreeNode*>(vybrany->Parent())->IdObjektu() == idOtce)
            otec = static_cast<TKTreeNode*>(vybrany->Parent());
        else if (idOtce != KorenID())
            otec = UzelSId(idOtce);
        // A missing parent node is fine only for the root, where the new node goes to the top
        // level.
        pridat = otec || idOtce == KorenID();
        break;
    }
    }
    if (rezim != 2)
        query->FieldByName(n.NazevOtec)->SetAsString(idOtce);
    TKTreeNode* novy = nullptr;
    if (pridat) {
        // Expanded first, so that the level is read before the new node joins it at the end.
        if (otec)
            otec->setExpanded(true);
        novy = new TKTreeNode(DataBase());
        novy->SetText(query->FieldByName(n.NazevNadpis)->AsString());
        novy->SetIdObjektu(query->FieldByName(n.NazevSyn)->AsString());
        novy->SetKodTridy(query->FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString());
        // The folder column's name may be empty, so the field is looked up in the way that allows
        // for its absence.
        TField* slozka = query->FindField(n.NazevJeSlozka);
        novy->SetJeSlozka(slozka && !slozka->IsNull() && slozka->AsBoolean());
        TField* typ = query->FindField(n.NazevTyp);
        novy->SetImage(typ && !typ->IsNull() ? typ->AsInteger() : 0);
        if (otec) {
            otec->addChild(novy);
            otec->SetHasChildren(true);
        } else {
            addTopLevelItem(novy);
        }
    }
    try {
        // One past the highest order under the parent: 7 gives 8, and the fallback 0 gives 1. A
        // failure is reported and the row keeps the order it had.
        const int poradi = DataBase()->DejSQLInt(Sql().MaxPoradi(idOtce), 0) + 1;
        query->FieldByName(n.NazevPoradi)->SetAsInteger(poradi);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NovyUzel"));
    }
    if (prohlizi)
        query->Post();
    if (novy && !vybrany && BeginSelected())
        SetSelected(novy);
    return novy;
}

// Shows an object already stored in the database under the given node and selects it. An unread
// level is read by expanding, which brings the object along; adding a node by hand is left for
// levels already read.
TKTreeNode* TKDBTreeViewTrida::NactiNovyUzel(TKTreeNode* uzel, const TKDatObjekt& objekt)
{
    if (!uzel)
        return nullptr;
    uzel->SetHasChildren(true);
    if (!uzel->PotomciNacteni()) {
        uzel->setExpanded(true);
        ExpandPathToId(objekt.GetIdObjektu());
        return dynamic_cast<TKTreeNode*>(Selected());
    }
    auto* novy = new TKTreeNode(DataBase());
    novy->SetText(objekt.Nazev());
    novy->SetIdObjektu(objekt.GetIdObjektu());
    novy->SetKodTridy(objekt.KodTridy());
    const bool slozka = !Definice().Nastaveni.NazevJeSlozka.isEmpty();
    // In a tree without a folder column every node counts as a folder; otherwise the flag starts
    // false and the query decides.
    novy->SetJeSlozka(!slozka);
    try {
        const TKSqlStromu sql = Sql();
        if (slozka) {
            const TKDotaz d = sql.SlozkaObjektu(objekt.GetIdObjektu());
            novy->SetJeSlozka(DataBase()->DejSQLBool(d.Sql, false, d.Args));
        }
        const TKDotaz d = sql.TypObjektu(objekt.GetIdObjektu());
        novy->SetImage(DataBase()->DejSQLInt(d.Sql, 0, d.Args));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiNovyUzel"));
    }
    uzel->addChild(novy);
    SetSelected(novy);
    return novy;
}

// Modes 1 and 2 renumber from the selected node with its own class and depth 0; any other mode
// starts from the first top node with the tree's class. A selection is required in every mode,
// which also guarantees that a top node exists.
void TKDBTreeViewTrida::RefreshPoradi(int rezim)
{
    const auto* uzel = dynamic_cast<TKTreeNode*>(Selected());
    if (!uzel || !NastaveniPlatne())
        return;
    // The whole tree: its top level of the tree's class and every level
    // below it.
    const bool celyStrom = rezim != 1 && rezim != 2;
    const auto* prvni = dynamic_cast<TKTreeNode*>(TopItem(0));
    try {
        TKSlozkyStromu(*DataBase())
            .PrecislujPoradi(celyStrom ? prvni->IdObjektu() : uzel->IdObjektu(), celyStrom ? KodTridy() : uzel->KodTridy(),
                             rezim != 2, celyStrom ? MezUrovniStromu : 0);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshPoradi"), QStringLiteral("Nastala chyba při přehodnocení pořadí"));
        return;
    }
    if (auto* user = dynamic_cast<TKUserLumra*>(DataBase()->UserLumra()))
        user->MsgInfo(QStringLiteral("Pořadí položek bylo přehodnoceno"), QString(), 0, 0, kve_0, QString());
}

void TKDBTreeViewTrida::PripravTazeni(TKDragObject& tazeni)
{
    tazeni.PovolPresun = PovolPresun;
    tazeni.PovolVysilat = PovolVysilat;
    tazeni.DejPrvniObjekt()->Assign(DejAktObjekt());
}

// Both sides must agree: this tree to receive and the source to send. Unlike a move within the
// tree, a drop needs a target node with an id, so the top level is refused; UpustCizi relies on
// that when it reads the target.
bool TKDBTreeViewTrida::PrijmeCizi(const TKDragObject& tazeni, const TKTreeNode* cil) const
{
    return PovolPrijimat && tazeni.PovolVysilat && tazeni.Objekty().Count() > 0 && cil && !cil->IdObjektu().isEmpty();
}

// Writes nothing itself: the owner's handler does the work, and the drag is marked as processed
// only when the handler answers true.
void TKDBTreeViewTrida::UpustCizi(TKDragObject& tazeni, TKTreeNode* cil)
{
    TKDatObjekt master;
    if (!OnKopirujPresun || !master.Stabilizuj(cil->IdObjektu(), QString(), false))
        return;
    // The right button offers every action and always asks; else a move.
    const TKVolbyUpusteni volby = tazeni.Tlacitko == Qt::RightButton
                                      ? TKVolbyUpusteni(vuKopie) | vuPropojit | vuPresunout | vuVzdyDotaz
                                      : TKVolbyUpusteni(vuPresunout);
    if (OnKopirujPresun(tazeni, master, volby))
        tazeni.Zpracovano = true;
}
