/*
 * Shows the contacts of a folder as a tree with their electronic addresses below them, and moves
 * an address to another contact by dragging. NaplnUzel does the reading: SetActive calls it with
 * no node for the top level, and expanding a node calls it for that node. Both ways share the
 * queries FSeznam and FAdresy, which are set up again for each reading and closed afterwards. The
 * content is rebuilt by switching the tree off and on, which destroys its nodes, so node pointers
 * must not be kept over Refresh. A drag is described by FTazeni, filled when it starts and checked
 * against the target on each move and again on the drop.
 */
#include "visual/trees/TKDBTreeKontakty.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQuerySezElAdr.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KStromKontaktu.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "visual/trees/TKTazeniStromu.h"

#include <QApplication>
#include <QBrush>
#include <QDrag>
#include <QPalette>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopeGuard>

namespace {

// Above this many top-level contacts the user is asked first: each one
// costs a call of the default-address procedure.
constexpr int MaxKontaktu = 300;

// Marks a drag as an address of this tree. The payload is just the address ID; the drop itself
// works from FTazeni.
const QString MimeAdresy = QStringLiteral("application/x-lumravia-eladr");

QString SPoznamkou(const TAdresatZasilky& a)
{
    return a.Poznamka.isEmpty() ? a.Adresa : a.Adresa + QStringLiteral(" [") + a.Poznamka + QLatin1Char(']');
}

// Picks the icon by the first letter of the type, in either case. The relation flag matters for
// 'E' alone: 31 for an address bound to a relation, 32 otherwise. An unknown type gives -1.
int ObrazekAdresy(const QString& typ, bool vazby)
{
    // An empty type is turned into the null character first, because at(0) must not be called on
    // an empty string; it then falls to the default.
    switch (typ.isEmpty() ? QChar().unicode() : typ.at(0).toUpper().unicode()) {
    case 'D': return 85;
    case 'E': return vazby ? 31 : 32;
    case 'F': return 61;
    case 'I': return 39;
    case 'M': return 43;
    case 'T': return 86;
    default: return -1;
    }
}

// Climbs to the top-level node above the given one. A top-level node is its own root, and null
// gives null.
TKTreeNodeKont* Koren(TKTreeNodeKont* uzel)
{
    while (uzel && uzel->Parent())
        uzel = static_cast<TKTreeNodeKont*>(uzel->Parent());
    return uzel;
}

} // namespace

// Kind 1 turns the node into an address leaf: with JeKontakt off NaplnUzel returns before reading
// anything for it, and it gets no expander. Other kinds are just stored.
void TKTreeNodeKont::NastavDruh(quint16 druh)
{
    FDruh = druh;
    if (druh != 1)
        return;
    Id = QStringLiteral("0");
    KodTridy.clear();
    Nacteno = true;
    JeKontakt = false;
    SetHasChildren(false);
}

// Creates the record at the first request, so asking for it changes the node. MaAdresu looks at
// FAdresat directly and so creates nothing while painting.
TAdresatZasilky& TKTreeNodeKont::Adresat()
{
    if (!FAdresat)
        FAdresat = std::make_unique<TAdresatZasilky>();
    return *FAdresat;
}

// A node below the top level counts as having an address without a look at its record, since
// related contacts are added with no default address loaded. The check is real for top-level
// contacts alone.
bool TKTreeNodeKont::MaAdresu() const
{
    return Parent() || (FAdresat && !FAdresat->Adresa.isEmpty());
}

// A contact without an address is drawn in the palette's button colour, so it looks faded; other
// roles go to the base node.
QVariant TKTreeNodeKont::data(int column, int role) const
{
    if (role == Qt::ForegroundRole && !MaAdresu())
        return QBrush(QApplication::palette().color(QPalette::Button));
    return TKWTreeNode::data(column, role);
}

TKDBTreeKontakty::TKDBTreeKontakty(QWidget* parent)
    : TKWTreeView(parent), FFilterFullTxt(std::make_unique<TKFilterFullText>()),
      FFilterKontext(std::make_unique<TKFilter>()), FFilterPanel(std::make_unique<TKFilter>()),
      FFilterUziv(std::make_unique<TKFilter>()), FSeznam(std::make_unique<TKWQuerySezDO>()),
      FAdresy(std::make_unique<TKWQuerySezElAdr>())
{
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    // Children are read when a node is first opened, which spares queries for contacts nobody
    // expands.
    connect(this, &QTreeWidget::itemExpanded, this, &TKDBTreeKontakty::Rozbaleni);
}

TKDBTreeKontakty::~TKDBTreeKontakty() = default;

TKTreeNodeKont* TKDBTreeKontakty::Uzel(QTreeWidgetItem* item) const
{
    return static_cast<TKTreeNodeKont*>(item);
}

// The tree is emptied before the connection changes and filled after both queries have the new
// one, so no node read over the old connection stays. An inactive tree stays inactive.
void TKDBTreeKontakty::SetConnection(TKSQLConnection* value)
{
    const bool aktivni = FActive;
    SetActive(false);
    FConnection = value;
    FSeznam->SetConnection(value);
    FAdresy->SetConnection(value);
    FAdresy->SetTypyAdres(FTypyEladr);
    SetActive(aktivni);
}

void TKDBTreeKontakty::SetIdSlozky(const QString& value)
{
    if (value == FIdSlozky)
        return;
    const bool aktivni = FActive;
    SetActive(false);
    FIdSlozky = value;
    SetActive(aktivni);
}

// Filling does not clear first, so it counts on the tree having been emptied by the switch off.
// With no address types set the tree becomes active but stays empty.
void TKDBTreeKontakty::SetActive(bool value)
{
    if (value == FActive)
        return;
    // While this is set Rozbaleni ignores expansions, so none starts a nested reading. The guard
    // resets it on every way out.
    FPrepina = true;
    const auto konec = qScopeGuard([this] { FPrepina = false; });
    if (!value || FTypyEladr.isEmpty())
        clear();
    else
        NaplnUzel(nullptr, false, FFilterFirstLevel);
    FActive = value;
    if (TopCount() > 0)
        SetSelected(TopItem(0));
}

// Does not refill the tree: nodes already shown keep their addresses until the next Refresh or
// activation.
void TKDBTreeKontakty::SetTypyEladr(const QString& value)
{
    FTypyEladr = value;
    FAdresy->SetTypyAdres(value);
}

// Refills at once when the tree is active; otherwise the condition waits for the next activation.
void TKDBTreeKontakty::SetFilterFirstLevel(const QString& value)
{
    if (value == FFilterFirstLevel)
        return;
    FFilterFirstLevel = value;
    Refresh();
}

namespace {

// Changes the content of the tree's own filter object and never replaces the object, so the
// pointers given to FSeznam stay valid. A null source empties the filter.
void Prevezmi(TKFilter& cil, const TKFilter* zdroj)
{
    if (zdroj)
        cil.Assign(zdroj);
    else
        cil.Vymaz(true);
}

} // namespace

// These four setters do not start a reading themselves; the filters are applied when the top level
// is next filled.
void TKDBTreeKontakty::SetFilterFullTxt(const TKFilterFullText* value) { Prevezmi(*FFilterFullTxt, value); }
void TKDBTreeKontakty::SetFilterKontext(const TKFilter* value) { Prevezmi(*FFilterKontext, value); }
void TKDBTreeKontakty::SetFilterPanel(const TKFilter* value) { Prevezmi(*FFilterPanel, value); }
void TKDBTreeKontakty::SetFilterUziv(const TKFilter* value) { Prevezmi(*FFilterUziv, value); }

void TKDBTreeKontakty::SetTreePanel(IKPanelStromu* value)
{
    FTreePanel = value;
    if (value)
        value->Registruj(this);
}

// Goes off and on because SetActive returns at once when the value does not change. Expanded nodes
// and the selection are lost, and the first contact is selected.
void TKDBTreeKontakty::Refresh()
{
    if (!FActive)
        return;
    SetActive(false);
    SetActive(true);
}

// Looks at the full-text, user and panel filters; the context filter and the first-level condition
// do not count.
bool TKDBTreeKontakty::JsouFiltryPrazdne() const
{
    return FFilterFullTxt->Vyraz().isEmpty() && FFilterUziv->Vyraz().isEmpty() && FFilterPanel->Vyraz().isEmpty();
}

void TKDBTreeKontakty::Rozbaleni(QTreeWidgetItem* item)
{
    if (FActive && !FPrepina)
        NaplnUzel(Uzel(item), false, QString());
}

void TKDBTreeKontakty::Popis(TKTreeNodeKont* uzel) const
{
    const QString adresa = uzel->Adresat().Adresa;
    uzel->SetText(adresa.isEmpty() ? uzel->NazevKopie : uzel->NazevKopie + QStringLiteral(" (") + adresa + QLatin1Char(')'));
}

// Null stands for the top level, where the condition depends on JeDistribSeznam instead of the
// class of a node.
QString TKDBTreeKontakty::PodminkaTridy(const TKTreeNodeKont* uzel) const
{
    // Related contacts of the node's own kind (persons of a person...) are
    // left out.
    return uzel ? PodminkaPribuznychKontaktu(uzel->KodTridy) : PodminkaKontaktuStromu(JeDistribSeznam);
}

// With no node it fills the top level from the folder; with a node it adds its addresses first and
// then, for a top-level contact, its related contacts. Related contacts thus open to addresses
// only, which ends the tree at the third level. Errors are reported here and do not reach the
// caller.
void TKDBTreeKontakty::NaplnUzel(TKTreeNodeKont* uzel, bool refresh, const QString& podminka)
{
    try {
        if (uzel && refresh) {
            collapseItem(uzel);
            // takeChildren hands the children over to the caller, so they must be deleted here.
            // Clearing Nacteno then lets the reading below run again; without it the next check
            // would return.
            qDeleteAll(uzel->takeChildren());
            uzel->Nacteno = false;
            uzel->Adresat().NactiDfltElAdr(FConnection, uzel->Id, uzel->IdVazby, FTypyEladr);
            uzel->NazevKopie = FConnection->DejNazevObjektu(uzel->Id);
            Popis(uzel);
        }
        // Address leaves and contacts already read stop here, so opening a node again does not add
        // its children twice.
        if (uzel && (!uzel->JeKontakt || uzel->Nacteno))
            return;
        int pocet = 0;
        QString idRodice = FIdSlozky;
        if (uzel) {
            idRodice = uzel->Id;
            NaplnAdresy(uzel, pocet);
            uzel->Nacteno = true;
        }
        if ((!uzel || !uzel->Parent()) && PripravSeznam(uzel, idRodice, podminka)) {
            TUserInteraction& interakce = TAppContext::Current().UserInteraction();
            TWaitCursor kurzor(interakce, crSQLWait);
            setUpdatesEnabled(false);
            // Closes the list and turns repainting on again on every exit, including the refused
            // question and a thrown error.
            const auto konec = qScopeGuard([this] {
                FSeznam->Close();
                setUpdatesEnabled(true);
            });
            FSeznam->Open();
            // Open may come back without an open query and without an exception, so that state is
            // turned into an error before the rows are read.
            if (!FSeznam->Active())
                throw ExceptLumravia(QStringLiteral("TKDBTreeKontakty.NaplnUzel\r\nneotevřel se dotaz pro vytvoření uzlů"),
                                     {}, kve_Stredni, nullptr, QStringLiteral("NaplnUzel"));
            // Asked for the top level alone: 300 contacts load without a question, 301 bring it
            // up. Any answer but yes leaves the tree empty, and so does a connection with no user
            // to ask.
            TKBaseUser* user = FConnection->UserLumra();
            if (!uzel && FSeznam->RecordCount() > MaxKontaktu
                && (!user
                    || user->MsgConfirm(QStringLiteral("Právě se má zobrazit více než %1 kontaktů.\r\nTato operace může "
                                                       "trvat i několik minut.\r\n\r\nChcete přesto kontakty zobrazit?")
                                            .arg(MaxKontaktu),
                                        QString(), mbYes | mbNo, 0, kve_Mala, QString())
                           != mrYes))
                return;
            // A false answer ends the reading; the rows added before it stay in the tree.
            for (; !FSeznam->Eof(); FSeznam->Next())
                if (!PridejRadek(uzel, pocet))
                    break;
        }
        // The expander is given to each contact in advance, so it is taken away once the reading
        // finds neither an address nor a visible related contact.
        if (pocet == 0 && uzel)
            uzel->SetHasChildren(false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnUzel"));
    }
}

// Sets up FSeznam without opening it; false means there is nothing to list.
bool TKDBTreeKontakty::PripravSeznam(TKTreeNodeKont* uzel, const QString& idRodice, const QString& podminka)
{
    // Without a folder the top level is what its filter names (the
    // addresses dialog lists one contact so).
    if (!FConnection || (idRodice.isEmpty() && (uzel || FFilterFirstLevel.isEmpty())))
        return false;
    FSeznam->Close();
    FSeznam->SetKodTridy(QStringLiteral("OBSU"));
    // Every relation, whatever its validity: the list's "valid only" reads
    // a relation without a validity date as expired.
    FSeznam->SetMasterNalehavost(QLatin1Char('3'));
    // Related contacts have a fixed relation type. For a folder the type comes from the class of
    // the folder object, and 0 is used when the user or class is not found.
    int typVazby = uzel ? TypVazbyPribuznych : 0;
    QString role;
    if (!uzel && !idRodice.isEmpty()) {
        auto* user = dynamic_cast<TKUserLumra*>(FConnection->UserLumra());
        TKDatovaTrida* trida = user ? TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(),
                                                                       FConnection->DejTriduObjektu(idRodice), false)
                                    : nullptr;
        typVazby = trida ? trida->DejTypVazbyObsahu() : 0;
        // Here the content is given by roles and not by one relation type, so the type goes to 0
        // and the roles become a condition in the filter below.
        if (typVazby == TypObsahuRole) {
            typVazby = 0;
            role = PodminkaRoliObsahu();
        }
    }
    FSeznam->SetMasterTypVazby(typVazby);
    FSeznam->SetMasterIdObjct(idRodice);
    // The parts add up to "class and (roles) and (condition)". The brackets keep an "or" inside an
    // added part from widening the whole filter.
    QString filtr = PodminkaTridy(uzel);
    if (!role.isEmpty())
        filtr += QStringLiteral(" and (") + role + QLatin1Char(')');
    if (!podminka.isEmpty())
        filtr += QStringLiteral(" and (") + podminka + QLatin1Char(')');
    FSeznam->SetFilter(filtr);
    FSeznam->SetFilteredValue(true);
    // The user's filters narrow the top level only. For a node they must be set to null, as the
    // same query object may still hold them from the top-level reading.
    FSeznam->SetFilterFullText(uzel ? nullptr : FFilterFullTxt.get());
    FSeznam->SetFilterKontext(uzel ? nullptr : FFilterKontext.get());
    FSeznam->SetFilterPanel(uzel ? nullptr : FFilterPanel.get());
    FSeznam->SetFilterUziv(uzel ? nullptr : FFilterUziv.get());
    return true;
}

// Adds the current row as a node. True means go on, also for a row that was skipped or could not
// be built; false stops the whole reading.
bool TKDBTreeKontakty::PridejRadek(TKTreeNodeKont* uzel, int& pocet)
{
    const QString id = FSeznam->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    const QString idVazby = FSeznam->DejIdVazby();
    TAdresatZasilky adresat;
    if (!uzel) {
        // A failure to read the default address is shown and ends the listing, so the same message
        // does not come up again for each further contact.
        try {
            adresat.NactiDfltElAdr(FConnection, id, idVazby, FTypyEladr);
        } catch (std::exception& e) {
            MsgInternalError(nullptr, QStringLiteral("NaplnUzel"), QString::fromUtf8(e.what()), kve_Stredni);
            return false;
        }
        if (!VcetnePrazdnych && adresat.Adresa.isEmpty())
            return true;
    } else {
        // The list carries the relation's row: asking the server for its
        // type cost a round trip per linked contact.
        const TField* role = FSeznam->FindField(QStringLiteral("ID_ROLES_VAZBY"));
        // The server is asked only when the row lacks the relation's type or holds null there.
        const int typ = role && !role->IsNull() ? role->AsInteger() : DejRoliVazby(*FConnection, idVazby);
        const TKDatovySlovnik* slovnik = DejDatovySlovnik(FConnection);
        const TKTypyVazeb* typy = slovnik ? slovnik->TypyVazeb() : nullptr;
        const TKTypVazby* typVazby = typy ? typy->DejTypVazby(typ) : nullptr;
        // Only a relation type known to be invisible hides the contact; one not found in the
        // dictionary lets it through.
        if (typVazby && !typVazby->JeViditelna())
            return true;
    }
    auto* novy = new TKTreeNodeKont;
    try {
        novy->NazevKopie = FSeznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        novy->Id = id;
        novy->KodTridy = FSeznam->FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString();
        novy->IdVazby = idVazby;
        // Shows the expander before anything is read; the children come with the first opening.
        novy->SetHasChildren(true);
        const int obrazek = FSeznam->FieldByName(QStringLiteral("TYP_OBJCT"))->AsInteger();
        novy->SetImageIndex(obrazek);
        novy->SetSelectedIndex(obrazek);
        if (!uzel)
            novy->Adresat() = adresat;
        Popis(novy);
        if (uzel)
            uzel->addChild(novy);
        else
            addTopLevelItem(novy);
        ++pocet;
    } catch (std::exception&) {
        // The tree owns the node only once it is added, so a node that failed before that is
        // deleted here. The row is left out and not counted.
        delete novy;
    }
    return true;
}

// A top-level contact is asked for by its own ID with no relation. A related contact is asked for
// by its relation, and by its ID as well only when ZobrAdrLevel2 is set.
void TKDBTreeKontakty::NaplnAdresy(TKTreeNodeKont* uzel, int& pocet)
{
    FAdresy->Close();
    const bool horni = !uzel->Parent();
    FAdresy->SetIdKontakt(ZobrAdrLevel2 || horni ? uzel->Id : QString());
    FAdresy->SetTypyAdres(FTypyEladr);
    FAdresy->SetIdVazby(horni ? QString() : uzel->IdVazby);
    FAdresy->Open();
    const auto konec = qScopeGuard([this] { FAdresy->Close(); });
    for (; !FAdresy->Eof(); FAdresy->Next()) {
        ++pocet;
        auto* adresa = new TKTreeNodeKont;
        // Added before its address is loaded, so the parent already owns the node if the loading
        // throws.
        uzel->addChild(adresa);
        adresa->Adresat().NactiElAdr(FConnection, FAdresy->FieldByName(QStringLiteral("ID_ELADR"))->AsString());
        adresa->NastavDruh(1);
        adresa->SetText(SPoznamkou(adresa->Adresat()));
        const int obrazek = ObrazekAdresy(adresa->Adresat().TypEladr,
                                          !FAdresy->FieldByName(QStringLiteral("ID_VAZBY_ELADR"))->IsNull());
        adresa->SetImageIndex(obrazek);
        adresa->SetSelectedIndex(obrazek);
    }
}

// The default belongs to the top-level contact, even when the address hangs under one of its
// related contacts. The contact's record is read again afterwards so that its label shows the new
// default.
void TKDBTreeKontakty::NastavVychoziElAdr(TKTreeNodeKont* adresa)
{
    TKTreeNodeKont* kontakt = Koren(adresa);
    if (!FConnection || !kontakt)
        return;
    const QString idAdresy = QString::number(adresa->Adresat().IdElAdr);
    ::NastavVychoziElAdr(*FConnection, kontakt->IdVazby, idAdresy, kontakt->Id);
    kontakt->Adresat().NactiElAdr(FConnection, idAdresy);
    Popis(kontakt);
}

// Starts from an empty FTazeni, so after a refusal Platny is not left over from an earlier drag.
bool TKDBTreeKontakty::PripravTazeni()
{
    FTazeni = TKDragElAdresa();
    auto* uzel = Uzel(Selected());
    if (!Editovatelny || !uzel || uzel->Adresat().IdElAdr == 0)
        return false;
    FTazeni.Adresat = uzel->Adresat();
    FTazeni.IdRodice = uzel->Parent() ? Uzel(uzel->Parent())->Id : QString();
    int uroven = 0;
    for (QTreeWidgetItem* p = uzel->parent(); p; p = p->parent())
        ++uroven;
    // Uroven is the depth a target must have. An address right under a top-level contact has depth
    // 1 and gets 1, so it goes to a related contact; one under a related contact has depth 2 and
    // gets 0, so it goes to a top-level one. In the own organization a local address always gets
    // 1.
    FTazeni.Uroven = (JeVlastniOrganizace && uzel->Adresat().Local) || uroven != 2 ? 1 : 0;
    FTazeni.Platny = true;
    return true;
}

// Takes contacts only (kind 0), at the depth set when the drag started. Null, as over an empty
// area, is refused.
bool TKDBTreeKontakty::PrijmeAdresu(const TKTreeNodeKont* cil) const
{
    if (!FTazeni.Platny || !cil || cil->Druh() != 0)
        return false;
    int uroven = 0;
    for (QTreeWidgetItem* p = cil->parent(); p; p = p->parent())
        ++uroven;
    if (uroven != FTazeni.Uroven)
        return false;
    // In the own organization a drop on the person the address already belongs to is refused.
    return !(JeVlastniOrganizace && cil->Id == FTazeni.Adresat.IdOsoby);
}

void TKDBTreeKontakty::UpustAdresu(TKTreeNodeKont* cil)
{
    try {
        if (PrijmeAdresu(cil))
            PresunAdresu(cil);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DragDrop"));
    }
}

// The owner is read from the database again, since the address may have changed or gone after the
// tree was filled.
void TKDBTreeKontakty::PresunAdresu(TKTreeNodeKont* cil)
{
    const qint64 idAdresy = FTazeni.Adresat.IdElAdr;
    const std::optional<TKVlastnikElAdr> stary = NactiVlastnikaElAdr(*FConnection, idAdresy);
    if (!stary)
        throw ExceptLumravia(QStringLiteral("Adresa se nenašla, nejspíš ji mezitím někdo smazal."), {}, kve_Stredni,
                             nullptr, QStringLiteral("DragDrop"));
    // A target below the top level takes the address on its relation (IdVazby); a top-level target
    // takes it on the contact itself (Id).
    const bool naVazbu = cil->Parent() != nullptr;
    // The IDs are copied now because Refresh deletes the nodes, cil among them. For a move to a
    // top-level contact this is the former parent of the address.
    const QString otevrit = naVazbu ? cil->Id : FTazeni.IdRodice;
    // The target's top-level contact is opened too, so the moved address
    // is in sight wherever it went.
    const QString horniCil = Koren(cil)->Id;
    PresunElAdr(*FConnection, idAdresy, *stary, naVazbu, naVazbu ? cil->IdVazby : cil->Id);
    Refresh();
    if (TopCount() > 0)
        TopItem(0)->setExpanded(true);
    // The order matters: a related contact exists in the tree only after its top-level contact was
    // opened, so horniCil must come first for otevrit to be found.
    for (const QString& id : {horniCil, otevrit})
        if (TKTreeNodeKont* uzel = id.isEmpty() ? nullptr : PrvniSId(id))
            uzel->setExpanded(true);
    // Finds the moved address among the nodes now loaded and selects it in place of the first
    // contact, which Refresh had selected.
    for (TKWTreeNode* n : Items())
        if (Uzel(n)->Druh() == 1 && Uzel(n)->Adresat().IdElAdr == idAdresy) {
            clearSelection();
            SetSelected(n);
            break;
        }
}

// Searches loaded nodes only, so a contact under an unopened node gives null. If a contact is
// there more than once, the first one is taken.
TKTreeNodeKont* TKDBTreeKontakty::PrvniSId(const QString& id) const
{
    for (TKWTreeNode* n : Items())
        if (Uzel(n)->Id == id)
            return Uzel(n);
    return nullptr;
}

void TKDBTreeKontakty::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+A selects the top-level contacts alone, leaving out addresses and related contacts even
    // when they are in view.
    if (event->key() == Qt::Key_A && event->modifiers() == Qt::ControlModifier) {
        setUpdatesEnabled(false);
        clearSelection();
        for (int i = 0; i < TopCount(); ++i)
            TopItem(i)->setSelected(true);
        setUpdatesEnabled(true);
        return;
    }
    TKWTreeView::keyPressEvent(event);
}

void TKDBTreeKontakty::mousePressEvent(QMouseEvent* event)
{
    // A right click keeps the selection for the popup menu.
    if (event->button() == Qt::RightButton) {
        // NoUpdate moves the current item without touching what is selected.
        if (QTreeWidgetItem* item = itemAt(event->position().toPoint()))
            setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        Q_EMIT customContextMenuRequested(event->position().toPoint());
        return;
    }
    if (FTreePanel)
        FTreePanel->StiskMysi();
    TKWTreeView::mousePressEvent(event);
}

void TKDBTreeKontakty::mouseDoubleClickEvent(QMouseEvent* event)
{
    // With a panel a double click picks the contact; only the expander opens it.
    if (FTreePanel && itemAt(event->position().toPoint())) {
        FTreePanel->DvojklikStromu();
        event->accept();
        return;
    }
    TKWTreeView::mouseDoubleClickEvent(event);
}

void TKDBTreeKontakty::mouseReleaseEvent(QMouseEvent* event)
{
    TKWTreeView::mouseReleaseEvent(event);
    const QPoint bod = event->position().toPoint();
    const QModelIndex index = indexAt(bod);
    // A plain release on one row of a multiple selection narrows it to that row. The visualRect
    // check leaves out the indent and the expander beside the item.
    if (selectedItems().size() >= 2 && index.isValid() && visualRect(index).contains(bod)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
        clearSelection();
        itemFromIndex(index)->setSelected(true);
    }
}

void TKDBTreeKontakty::startDrag(Qt::DropActions)
{
    if (!PripravTazeni())
        return;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(MimeAdresy, QByteArray::number(FTazeni.Adresat.IdElAdr));
    // The plain text lets other programs that accept text take the address.
    data->setText(FTazeni.Adresat.Adresa);
    drag->setMimeData(data);
    // The result is not used: the override removes no rows after a move, because PresunAdresu has
    // the tree read again. The call returns when the drag is over, so Konec also follows a
    // cancelled one.
    drag->exec(Qt::MoveAction | Qt::CopyAction);
    TKWTreeView::Tazeni().Konec();
}

// Only drags started by this very tree are let in, since FTazeni describes no others.
void TKDBTreeKontakty::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this && event->mimeData()->hasFormat(MimeAdresy))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKDBTreeKontakty::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint bod = event->position().toPoint();
    TKWTreeView::Tazeni().Pohyb(bod);
    if (event->source() == this && PrijmeAdresu(Uzel(itemAt(bod))))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKDBTreeKontakty::dragLeaveEvent(QDragLeaveEvent* event)
{
    TKWTreeView::Tazeni().Konec();
    TKWTreeView::dragLeaveEvent(event);
}

void TKDBTreeKontakty::dropEvent(QDropEvent* event)
{
    TKWTreeView::Tazeni().Konec();
    TKTreeNodeKont* cil = Uzel(itemAt(event->position().toPoint()));
    if (event->source() != this || !PrijmeAdresu(cil)) {
        event->ignore();
        return;
    }
    // Accepted before the move, as UpustAdresu reports errors itself and returns no result to
    // decide by.
    event->acceptProposedAction();
    UpustAdresu(cil);
}
