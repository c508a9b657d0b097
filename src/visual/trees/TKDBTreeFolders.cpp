/*
 * Runs an editable folder tree: it fills itself from a session, renames, creates, reorders and
 * moves folders, and takes part in drag and drop. Changes go to the server first and to the nodes
 * afterwards, so a failed call leaves the nodes in place. The object of the selected node is
 * cached in FAktObjekt and has to be emptied when its data change. Object events from the session
 * update or delete single nodes, and callbacks such as OnOtevriObjekt and OnVolbaAkce leave
 * further decisions to the owner of the tree. FReadOnly mirrors a user preference but is lifted
 * briefly to name a new folder.
 */
#include "visual/trees/TKDBTreeFolders.h"

#include "nonvisual/datasets/TKWQueryTridaDokum.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KSlozkyStromu.h"
#include "visual/trees/TKDragObject.h"
#include "visual/trees/TKDropManager.h"
#include "visual/trees/TKEditorPopisku.h"
#include "visual/trees/TKTazeniStromu.h"
#include "visual/trees/TKUdalostiObjektu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace {

QString VarovaniReadOnly()
{
    return QStringLiteral("Přímou editaci ve stromě složek máte vypnutou v osobních preferencích.\r\n"
                          "Název proto nelze zaznamenat do databáze.");
}

} // namespace

TKDBTreeFolders::TKDBTreeFolders(QWidget* parent)
    : TKTreeFolders(parent),
      FDrag(std::make_unique<TKDragObject>(this)),
      FAktObjekt(std::make_unique<TKDatObjekt>()),
      FUdalosti(std::make_unique<TKUdalostiObjektu>([this](bool smazani, const QString& id) { UdalostObjektu(smazani, id); }))
{
    // A finished label edit arrives here, and items that are not folder nodes are ignored.
    setItemDelegate(new TKEditorPopisku(this, [this](QTreeWidgetItem* item, const QString& text) {
        if (TKTreeFolderNode* uzel = UzelSlozky(item))
            MyEdited(uzel, text);
    }));
    PovolPrejmenovaniATazeni();
    setContextMenuPolicy(Qt::DefaultContextMenu);
    FDropManager = std::make_unique<TKDropManagerTreeView>(this);
    connect(this, &QTreeWidget::currentItemChanged, this, &TKDBTreeFolders::PoZmene);
    // CreateSlozka lifts the read-only flag for one edit, and closing the editor brings it back to
    // the user's preference.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { NastavReadOnly(); });
}

// Both the drop target and the event subscription call back into this object, so they are switched
// off before its members start to be destroyed.
TKDBTreeFolders::~TKDBTreeFolders()
{
    FDropManager->Revoke();
    FUdalosti->Sleduj(nullptr);
}

void TKDBTreeFolders::Informuj(const QString& text) const
{
    // Without a user there is nobody to show the message to, and it is dropped.
    if (TKUserLumra* user = Uzivatel())
        user->MsgInfo(text, QString(), 0, 0, kve_0, QString());
}

// ---- activation

void TKDBTreeFolders::SetActive(bool value)
{
    if (value != FActive)
        Prestav([this, value] {
            // The flag has to change before Postav runs, because Postav decides by it whether to
            // fill the tree.
            FActive = value;
            Postav();
        });
}

void TKDBTreeFolders::Postav()
{
    clear();
    // The cached object may belong to a node that was just cleared.
    FAktObjekt->Vymaz();
    // An inactive tree, or one without a session, stays empty.
    if (FActive && Session())
        NaplnStrom();
}

void TKDBTreeFolders::VyberPocatecni()
{
    // A path set while the tree was inactive is used here, once the nodes exist; without one the
    // base class chooses.
    if (FActive && !FInitNodePath.isEmpty())
        SelectNodePath(FInitNodePath);
    else
        TKWTreeView::VyberPocatecni();
}

void TKDBTreeFolders::SetDataBase(TKSQLConnection* session)
{
    const bool aktivni = FActive;
    // The tree is emptied while the old session is still set, so no node outlives the session it
    // came from.
    SetActive(false);
    SetSession(session);
    FUdalosti->Sleduj(session);
    // After a null session the tree stays inactive, and setting a session later does not activate
    // it by itself, since the remembered state is then false.
    if (!session)
        return;
    NastavReadOnly();
    Prestav([this, aktivni] {
        FActive = aktivni;
        Postav();
    });
}

void TKDBTreeFolders::SetInitNodePath(const QString& value)
{
    // The path is kept even when the tree is inactive, and VyberPocatecni applies it later.
    FInitNodePath = value;
    if (FActive)
        SelectNodePath(value);
}

void TKDBTreeFolders::NastavReadOnly()
{
    const TKUserLumra* user = Uzivatel();
    const TKMemIniData* pamet = user ? user->Preference() : nullptr;
    // Editing is forbidden only by an explicit preference: without a user, without preferences or
    // without a stored value the names can be edited.
    FReadOnly = pamet && !pamet->ReadBool(QStringLiteral("TREE"), QStringLiteral("INLINE_EDIT_NAZEV"), true);
}

// Works for the selected node only, so a caller that needs another folder's object selects that
// folder first, as UpustZJinehoOvladace and DropFiles do.
TKDatObjekt* TKDBTreeFolders::DejAktObjekt()
{
    return ObjektUzlu(*FAktObjekt, UzelSlozky(Selected()));
}

// ---- rename

bool TKDBTreeFolders::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return EditujPopisek(index, trigger, event, [this](QTreeWidgetItem* item) {
        // This test comes first, so the read-only message appears only for nodes that could
        // otherwise be renamed.
        if (!JeUzelEditovatelny(UzelSlozky(item)))
            return false;
        if (FReadOnly) {
            if (TKUserLumra* user = Uzivatel())
                user->MsgError(VarovaniReadOnly(), QString(), 0, kve_Mala, QString());
            return false;
        }
        return true;
    });
}

// Returns true only when the new name has been written to the server; a refused, unchanged or
// failed rename gives false.
bool TKDBTreeFolders::MyEdited(TKTreeFolderNode* uzel, QString nazev)
{
    bool prijato = false;
    try {
        if (FReadOnly) {
            // The name is read again from the server, so the node shows the stored text and not
            // the refused one.
            if (!uzel->IdObjektu().isEmpty())
                uzel->SetText(Session()->DejNazevObjektu(uzel->IdObjektu()));
            if (TKUserLumra* user = Uzivatel())
                user->MsgError(VarovaniReadOnly(), QString(), 0, kve_Mala, QString());
        } else if (JeUzelEditovatelny(uzel)) {
            // The callback runs before the checks below, so these judge the name as it stands
            // after the call.
            if (OnEdit)
                OnEdit(this, uzel, nazev);
            // A name with an apostrophe falls back to the old one, which the next test then sees
            // as unchanged, so nothing is written.
            if (nazev.contains(u'\''))
                nazev = uzel->Text();
            if (nazev != uzel->Text()) {
                // The server comes first: if it throws, the node keeps its old text.
                TKSlozkyStromu(*Session()).Prejmenuj(uzel->IdObjektu(), uzel->Text(), nazev, objectName());
                uzel->SetText(nazev);
                // The cached object still carries the old name and has to be loaded again at its
                // next use.
                FAktObjekt->Vymaz();
                prijato = true;
            }
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("MyEdited"));
    }
    NastavReadOnly();
    return prijato;
}

// ---- creating, finding and ordering folders

void TKDBTreeFolders::CreateSlozka()
{
    TKTreeFolderNode* otec = UzelSlozky(Selected());
    if (!otec) {
        // Each refusal before the server call ends with a message and leaves the tree untouched.
        Informuj(QStringLiteral("CreateSlozka. Není určen otcovská složka, nelze vytvářet novou"));
        return;
    }
    if (!otec->JeUzelSlozky()) {
        Informuj(QStringLiteral("CreateSlozka. Pod tímto typem uzlu nelze novou složku zakládat"));
        return;
    }
    TKUserLumra* user = Uzivatel();
    try {
        const TKDatovaTrida* trida = TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(), otec->KodTridy(), true);
        // The right to insert is checked for the class of the parent, because the new folder gets
        // that same class.
        if (!trida->PravoIns()) {
            user->MsgError(QStringLiteral("Nemáte právo zakládat ") + trida->DejNazevVPadu(4), QString(), 0, kve_Mala,
                             QString());
            return;
        }
        QString idOwnGrp;
        QString idOwnUsr;
        trida->UpresniVlastnictvi(DejAktObjekt(), false, otec->IdObjektu(), idOwnGrp, idOwnUsr);
        // An owner left empty turns into 0 here, since toLongLong gives 0 for an empty text.
        const qint64 id = TKSlozkyStromu(*Session()).VytvorSlozku(otec->KodTridy(), QStringLiteral("Nová složka"),
                                                                  idOwnUsr.toLongLong(), idOwnGrp.toLongLong(),
                                                                  otec->IdObjektu());
        // An ID of 0 means that no folder was created, so no node is added either.
        if (id == 0)
            return;
        const QString idNove = QString::number(id);
        // When the parent's children already exist as nodes, expanding it would not bring the new
        // one, so a node is added by hand. Otherwise the parent is marked as having children and
        // opened, and the new node is looked up by its ID.
        if (otec->Flags() & tffSubNodeCreated) {
            TKRadekSlozky radek;
            radek.Id = idNove;
            radek.Trida = otec->KodTridy();
            radek.Nazev = Session()->DejNazevObjektu(idNove);
            // An empty owner stands for the logged-in user, so the node carries a real owner ID
            // for the ownership tests in LzePresunout.
            radek.IdOwnUsr = idOwnUsr.isEmpty() ? Session()->LoginId().toLongLong() : idOwnUsr.toLongLong();
            PridejSlozku(otec, radek, 3);
            otec->setExpanded(true);
            // The new node was added last, so the last child is the one to select.
            SetSelected(otec->Item(otec->Count() - 1));
        } else {
            otec->SetHasChildren(true);
            otec->setExpanded(true);
            VyberPotomkaPodleId(otec, idNove);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("CreateSlozka"));
        return;
    }
    // Lets the new folder be named at once even when the preference forbids editing in the tree.
    // MyEdited and the closing of the editor set the flag back.
    FReadOnly = false;
    if (TKWTreeNode* novy = Selected())
        editItem(novy);
}

TKTreeFolderNode* TKDBTreeFolders::UzelSId(const QString& id, TKTreeFolderNode* pod) const
{
    // Without a parent all nodes that exist so far are searched; with one, only its direct
    // children. Branches not yet created are not looked into, and the first match wins.
    if (!pod) {
        for (TKWTreeNode* node : Items())
            if (TKTreeFolderNode* uzel = UzelSlozky(node); uzel && uzel->IdObjektu() == id)
                return uzel;
        return nullptr;
    }
    for (int i = 0; i < pod->Count(); ++i)
        if (TKTreeFolderNode* uzel = UzelSlozky(pod->Item(i)); uzel && uzel->IdObjektu() == id)
            return uzel;
    return nullptr;
}

void TKDBTreeFolders::JdiNaUzel(const QString& id)
{
    if (id.isEmpty() || !Session())
        return;
    QStringList retez;
    try {
        // The server supplies the chain of IDs from the top down, which makes it possible to reach
        // a node whose branch has not been opened yet.
        retez = TKSlozkyStromu(*Session()).CestaShora(id);
    } catch (std::exception& e) {
        Informuj(DejTextVyjimky(e));
        return;
    }
    TKTreeNode* posledni = RozbalCestuId(*this, retez);
    // When the chain breaks off halfway, the last node reached is not the wanted one and the
    // selection stays where it was.
    if (posledni && posledni->IdObjektu() == id)
        SetSelected(posledni);
}

void TKDBTreeFolders::RefreshPoradi(int rezim)
{
    const TKTreeFolderNode* uzel = UzelSlozky(Selected());
    if (!uzel) {
        Informuj(QStringLiteral("TKDBTreeFolders.RefreshPoradi - není zvolen uzel"));
        return;
    }
    if (rezim == 1 || rezim == 2) {
        try {
            // The last argument is true for mode 1, the branch with its sub-branches, and false
            // for mode 2, the branch alone.
            TKSlozkyStromu(*Session()).PrecislujPoradi(uzel->IdObjektu(), uzel->KodTridy(), rezim == 1);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshPoradi"), QStringLiteral("Nastala chyba při přehodnocení pořadí"));
            return;
        }
    }
    Informuj(QStringLiteral("Pořadí položek bylo přehodnoceno"));
}

void TKDBTreeFolders::PosunUzel(TKTreeFolderNode* uzel, int krok)
{
    // In a sorted tree the position follows from the sorting, so a manual order would have no
    // visible effect.
    if (isSortingEnabled()) {
        Informuj(QStringLiteral("Posun uzlu nemá smysl, je nastavena property sortType"));
        return;
    }
    if (krok == 0)
        return;
    if (!uzel)
        uzel = UzelSlozky(Selected());
    // Without a parent the index is -1 and the neighbour null, and the tests below turn such a
    // move down.
    TKTreeFolderNode* otec = uzel ? UzelSlozky(uzel->Parent()) : nullptr;
    const int index = otec ? otec->indexOfChild(uzel) : -1;
    const int soused = krok < 0 ? index - 1 : index + 1;
    TKTreeFolderNode* vedle = otec && soused >= 0 && soused < otec->Count() ? UzelSlozky(otec->Item(soused)) : nullptr;
    // At the end of the siblings only the sound says that nothing moved.
    if (otec && JeUzelEditovatelny(uzel) && (soused < 0 || soused >= otec->Count())) {
        PrehrajZvukUdalosti(6);
        return;
    }
    if (!otec || !JeUzelEditovatelny(uzel) || !JeUzelEditovatelny(vedle)) {
        Informuj(QStringLiteral("Takový posun nemá smysl"));
        return;
    }
    // The server reports by how many places the node really moved, and the tree follows that
    // number, not the requested step.
    int posunuto = 0;
    try {
        posunuto = TKSlozkyStromu(*Session()).Posun(otec->IdObjektu(), uzel->IdObjektu(), krok);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PosunUzel"));
        return;
    }
    if (posunuto == 0) {
        PrehrajZvukUdalosti(6);
        return;
    }
    // Taking a node out of the tree loses its selection and expansion, so both are noted before
    // and restored after.
    const bool vybrany = Selected() == uzel;
    const bool rozbaleny = uzel->isExpanded();
    otec->takeChild(index);
    // Counted after the removal: moving c one place down in a, b, c, d takes it from index 2 and
    // inserts it at 3 into a, b, d, which gives a, b, d, c. The clamp keeps a larger shift within
    // the siblings.
    otec->insertChild(std::clamp(krok < 0 ? index - posunuto : index + posunuto, 0, otec->Count()), uzel);
    uzel->setExpanded(rozbaleny);
    if (vybrany)
        SetSelected(uzel);
}

int TKDBTreeFolders::RefreshObsah()
{
    RefreshUzel();
    return 1;
}

void TKDBTreeFolders::JdiNaRodice()
{
    if (TKWTreeNode* vybrany = Selected(); vybrany && vybrany->Parent())
        SetSelected(vybrany->Parent());
}

void TKDBTreeFolders::JdiNaPodUzel(const QString& id)
{
    auto* vybrany = UzelSlozky(Selected());
    if (!vybrany || !vybrany->HasChildren())
        return;
    // Expanding comes before the search, because the children may not exist as nodes until then.
    vybrany->setExpanded(true);
    if (TKTreeFolderNode* potomek = UzelSId(id, vybrany))
        SetSelected(potomek);
}

namespace {

// Turns the first node of the given kind to another user's data by replacing its object ID. The
// caption gets that user's name in brackets, but stays plain for the logged-in user, so returning
// to one's own calendar removes the addition.
void Presmeruj(TKTreeFolders& strom, TKFolderType druh, const TKDatObjekt& uzivatel, const QString& popisek)
{
    for (TKTreeFolderNode* uzel : strom.FolderItems()) {
        if (uzel->Druh() != druh)
            continue;
        uzel->SetIdObjektu(uzivatel.GetIdObjektu());
        const bool jiny = strom.Session() && uzivatel.GetIdObjektu() != strom.Session()->LoginId();
        uzel->SetText(jiny ? popisek + QStringLiteral(" (") + uzivatel.Nazev() + u')' : popisek);
        return;
    }
}

} // namespace

void TKDBTreeFolders::NastavDenikUzivatele(const TKDatObjekt& uzivatel)
{
    Presmeruj(*this, 28, uzivatel, QStringLiteral("Deník"));
}

void TKDBTreeFolders::NastavKalendarUzivatele(const TKDatObjekt& uzivatel)
{
    Presmeruj(*this, 17, uzivatel, QStringLiteral("Kalendář"));
}

// ---- server events

void TKDBTreeFolders::UdalostObjektu(bool smazani, const QString& id)
{
    if (id.isEmpty())
        return;
    // An object can be shown by several nodes; the first one that is not skipped below is handled.
    for (TKTreeFolderNode* uzel : FolderItems()) {
        if (uzel->IdObjektu() != id)
            continue;
        if (smazani) {
            delete uzel;
            // Leaving at once is necessary: deleting a node deletes its children too, and the list
            // being walked may still hold pointers to them.
            return;
        }
        const TKFolderType d = uzel->Druh();
        // Nodes of these kinds keep their captions; those of kinds 17 and 28 are composed by
        // Presmeruj and would be overwritten by the plain object name. The search goes on to other
        // nodes with the same ID.
        if (d == 4 || d == 5 || d == 17 || d == 18 || d == 28)
            continue;
        uzel->SetText(Session()->DejNazevObjektu(id));
        return;
    }
}

// ---- keys, mouse, help

void TKDBTreeFolders::keyPressEvent(QKeyEvent* event)
{
    const TKTreeFolderNode* uzel = UzelSlozky(Selected());
    const bool sId = uzel && !uzel->IdObjektu().isEmpty();
    // The modifiers are compared as a whole, so Ctrl together with Shift does not match and goes
    // to the base class, as does any key on a node without an object ID.
    if (event->modifiers() == Qt::ControlModifier && sId && event->key() == Qt::Key_N) {
        CreateSlozka();
        return;
    }
    if (event->modifiers() == Qt::ControlModifier && sId && event->key() == Qt::Key_W) {
        TKDatObjekt objekt;
        // The key counts as handled even when the object cannot be loaded or no callback is set.
        if (objekt.Stabilizuj(uzel->IdObjektu(), QString(), false) && OnOtevriObjekt)
            OnOtevriObjekt(objekt);
        return;
    }
    TKTreeFolders::keyPressEvent(event);
}

QString TKDBTreeFolders::SlovoNapovedy(const TKTreeFolderNode* uzel, const QString& kodTridySpec)
{
    int druh = uzel->Druh();
    // Kinds 1 to 3 are general folders whose topic lies in the class code, so a matching code
    // replaces the kind: kind 3 with OBSLPR becomes 22 and gives PRODUKTY. With a code outside the
    // table the kind stays and the word is empty.
    if (druh == 1 || druh == 2 || druh == 3) {
        static const std::pair<const char*, int> podleTridy[] = {
            {"OBSLPS", 20}, {"OBSLSS", 13}, {"OBSLSK", 6},  {"OBSLDO", 23},   {"OBSLDS", 19},   {"OBSLPO", 21},
            {"OBSLOP", 16}, {"OBSLPR", 22}, {"OBSLDKSK", 25}, {"OBSLDKPO", 26}, {"OBSLDKBU", 27},
        };
        for (const auto& [kod, d] : podleTridy)
            if (uzel->KodTridy() == QLatin1String(kod))
                druh = d;
    }
    switch (druh) {
    case 4: return QStringLiteral("START");
    case 5: return QStringLiteral("INBOX");
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: return QStringLiteral("KOMUNIKACE");
    case 13: case 14: return QStringLiteral("KONTAKTY");
    case 16: return QStringLiteral("PREDMETY");
    case 17: return QStringLiteral("KALENDAR");
    case 18: return QStringLiteral("UKOLY");
    case 19: return QStringLiteral("DOKUMENTY");
    case 20: return QStringLiteral("DATABOX");
    case 21: return QStringLiteral("POZADAVKY");
    case 22: return QStringLiteral("PRODUKTY");
    case 23: return QStringLiteral("DOKL_SLOZK");
    case 24: return kodTridySpec == QLatin1String("OBPRMJ") ? QStringLiteral("MAJET_ALL") : QStringLiteral("DOKL_ALL");
    case 25: return QStringLiteral("SKLADY");
    case 26: return QStringLiteral("POKLADNY");
    case 27: return QStringLiteral("BAN_UCTY");
    case 28: return QStringLiteral("DENIK");
    case 31:
        if (uzel->KodTridy() == QLatin1String("OBDMSMBZ"))
            return QStringLiteral("PROD_V_OBJZAK");
        if (uzel->KodTridy() == QLatin1String("OBDMSMBD"))
            return QStringLiteral("PROD_V_OBJDOD");
        if (uzel->KodTridy() == QLatin1String("OBDMSMBV"))
            return QStringLiteral("PROD_V_OBJVYR");
        return QString();
    case 32: return QStringLiteral("DODAVKY");
    case 33: return QStringLiteral("PAROV_DOKL_DAT");
    case 34: return QStringLiteral("CENIKY_PRODEJ");
    case 35: return QStringLiteral("CENIKY_NAKUP");
    case 36: case 37: return QStringLiteral("MZDY_ZAMEST");
    case 38: return QStringLiteral("MZDY_KONFIG");
    case 39: return QStringLiteral("MZDY_Vystup");
    case 40: case 41: case 42: case 43: case 44: return QStringLiteral("INTRASTAT");
    default: return QString();
    }
}

void TKDBTreeFolders::PoZmene(QTreeWidgetItem* item)
{
    const TKTreeFolderNode* uzel = UzelSlozky(item);
    // While the tree is built the list would follow every node it passes.
    if (!Stavi() && FDataSourceObjekt)
        NastavObjektDat(FDataSourceObjekt, uzel);
    const QString slovo = uzel ? SlovoNapovedy(uzel, KodTridySpec()) : QString();
    // The word becomes an anchor within the tree's help page: kind 17 gives
    // TKDBTreeFolders_H#KALENDAR, and no word leads to the page itself.
    FHelpKeyword = slovo.isEmpty() ? QStringLiteral("TKDBTreeFolders_H") : QStringLiteral("TKDBTreeFolders_H#") + slovo;
}

// ---- drag and drop

TKVolbyUpusteni TKDBTreeFolders::VolbyUpusteni(const TKDragObject& tazeni)
{
    // Data from outside can only be copied, and the user is always asked.
    if (!tazeni.Interni)
        return TKVolbyUpusteni(vuKopie) | vuVzdyDotaz;
    // The right button offers all three actions and asks which one to take.
    if (tazeni.Tlacitko == Qt::RightButton)
        return TKVolbyUpusteni(vuKopie) | vuPropojit | vuPresunout | vuVzdyDotaz;
    const Qt::KeyboardModifiers m = tazeni.Shift;
    // Ctrl with Shift has to be tested before Ctrl alone, or it would end as a copy. With no
    // modifier the result is a move.
    if (m & Qt::AltModifier || ((m & Qt::ControlModifier) && (m & Qt::ShiftModifier)))
        return vuPropojit;
    if (m & Qt::ControlModifier)
        return vuKopie;
    return vuPresunout;
}

// Used twice, while the node is dragged over a target and again at the drop in Presun, so both
// follow the same rules. Null nodes are refused.
bool TKDBTreeFolders::LzePresunout(const TKTreeFolderNode* zdroj, const TKTreeFolderNode* cil) const
{
    // Only folders of kind 3 with a parent can move, within one class and never below themselves,
    // since that would cut the branch off from the tree.
    if (!zdroj || !cil || !(Options() & tsoPovolPresun) || !cil->JeUzelSlozky() || JePredkem(zdroj, cil) ||
        !zdroj->Parent() || zdroj->Druh() != 3 || zdroj->Text() == QLatin1String("Koš") ||
        zdroj->KodTridy() != cil->KodTridy() || !JeUzelEditovatelny(zdroj))
        return false;
    const qint64 login = Session()->LoginId().toLongLong();
    const TKUserLumra* user = Uzivatel();
    const quint8 vz = zdroj->Vlastnictvi();
    // Ownership 1 or 2 may be moved freely, 3 only by a top administrator or the owner, and other
    // values not at all.
    const bool zdrojOk = vz == 1 || vz == 2 || (vz == 3 && ((user && user->GetTopAdmin()) || zdroj->IdVlastnika() == login));
    const quint8 vc = cil->Vlastnictvi();
    // A target with ownership 3 has to have Zarazeni set, and one with 1 or 2 takes only folders
    // owned by the logged-in user. As Zarazeni must also match on both sides, a target with 3
    // accepts only sources that have it set too.
    const bool cilOk = vc == 3 ? cil->Zarazeni() : (vc == 1 || vc == 2 ? zdroj->IdVlastnika() == login : true);
    return zdrojOk && cilOk && zdroj->Zarazeni() == cil->Zarazeni();
}

bool TKDBTreeFolders::PrijmeTazeni(const TKDragObject& tazeni, const TKTreeFolderNode* cil) const
{
    if (!cil || !Session())
        return false;
    // Data from outside are taken only by folders of two classes, and only when the tree is
    // allowed to receive.
    if (!tazeni.Interni)
        return (Options() & tsoPovolPrijimat) && cil->JeUzelSlozky() &&
               (cil->KodTridy() == QLatin1String("OBSLDS") || cil->KodTridy() == QLatin1String("OBSLPS"));
    // Within the same tree a drag can only mean moving a folder, so the receiving option plays no
    // part here.
    if (tazeni.Control() == this)
        return tazeni.PovolPresun && LzePresunout(UzelSlozky(tazeni.ZdrojovyUzel), cil);
    if (!(Options() & tsoPovolPrijimat) || !tazeni.PovolVysilat || (cil->Flags() & tffSearchFolder))
        return false;
    if (tazeni.Objekty().Count() == 0)
        return false;
    // The cast is needed because the object is fetched through a non-const method while the drag
    // comes in as const.
    const QString kod = const_cast<TKDragObject&>(tazeni).DejPrvniObjekt()->KodTridy();
    // The dragged object's class has to begin with the class code of the target, so a folder also
    // takes the more specific classes derived from its code.
    if (!kod.startsWith(DejKodTridyUzlu(cil)))
        return false;
    // Besides folders only kinds 4, 17 and 18 are accepted, the ones that Upust handles in
    // branches of their own.
    return cil->JeUzelSlozky() || cil->Druh() == 4 || cil->Druh() == 17 || cil->Druh() == 18;
}

void TKDBTreeFolders::startDrag(Qt::DropActions)
{
    TKTreeFolderNode* uzel = UzelSlozky(Selected());
    if (!(Options() & (tsoPovolVysilat | tsoPovolPresun)) || !JeUzelEditovatelny(uzel))
        return;
    // The function loads the selected node's object and puts a copy into the drag, so later
    // changes of FAktObjekt do not reach it. The two permissions travel along, because the tree
    // under the mouse tests them in PrijmeTazeni.
    Tazeni().VysliUzel(*FDrag, uzel, [this](TKDragObject& tazeni) {
        DejAktObjekt();
        tazeni.DejPrvniObjekt()->Assign(FAktObjekt.get());
        tazeni.PovolVysilat = Options() & tsoPovolVysilat;
        tazeni.PovolPresun = Options() & tsoPovolPresun;
        return true;
    });
}

bool TKDBTreeFolders::PrijmeNaBod(const TKDragObject& tazeni, const QPoint& bod) const
{
    return PrijmeTazeni(tazeni, UzelSlozky(itemAt(bod)));
}

void TKDBTreeFolders::UpustNaBod(TKDragObject& tazeni, const QPoint& bod)
{
    Upust(tazeni, UzelSlozky(itemAt(bod)));
}

// The kind of the target decides before the source does, so kinds 4, 17 and 18 keep their special
// handling for drags from anywhere. The target must not be null; PrijmeTazeni refuses a point
// without a node. Errors of all branches end in the one handler.
void TKDBTreeFolders::Upust(TKDragObject& tazeni, TKTreeFolderNode* cil)
{
    try {
        if (cil->Druh() == 4)
            PropojDoStartu(tazeni, cil);
        else if (cil->Druh() == 17 || cil->Druh() == 18) {
            if (OnUpustNaKalendar)
                OnUpustNaKalendar(tazeni, cil);
        }
        else if (tazeni.Control() == this)
            Presun(UzelSlozky(tazeni.ZdrojovyUzel), cil);
        else
            UpustZJinehoOvladace(tazeni, cil);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DragDrop"));
    }
}

void TKDBTreeFolders::PropojDoStartu(TKDragObject& tazeni, TKTreeFolderNode* cil)
{
    TKDatObjekt* objekt = tazeni.DejPrvniObjekt();
    // Ordinary objects are linked with role 226 without a question. For a folder, whose class
    // begins with OBSL, the callback chooses, and a missing callback gives 0.
    int role = 226;
    if (objekt->KodTridy().startsWith(QLatin1String("OBSL")))
        role = OnVolbaPropojeni ? OnVolbaPropojeni(objekt->Nazev()) : 0;
    // Any other answer, including a cancelled choice of 0, ends without a link and without a
    // message.
    if (role != 226 && role != 227)
        return;
    TKSlozkyStromu(*Session()).Propoj(objekt->GetIdObjektu(), cil->IdObjektu(), role);
    Informuj((role == 226 ? QStringLiteral("Objekt propojen do rozcestníku") : QStringLiteral("Složka zařazena do přehledů")) +
             QStringLiteral("\r\n") + objekt->Nazev());
}

void TKDBTreeFolders::UpustZJinehoOvladace(TKDragObject& tazeni, TKTreeFolderNode* cil)
{
    // Selecting the target first makes DejAktObjekt return the target folder's object.
    SetSelected(cil);
    TKDatObjekt* slozka = DejAktObjekt();
    QString idTypVazby;
    // Without a callback no action is chosen, and the drop ends with the message that nothing is
    // written.
    const TKAkceUpusteni akce =
        OnVolbaAkce ? OnVolbaAkce(tazeni, *slozka, VolbyUpusteni(tazeni), idTypVazby) : TKAkceUpusteni::Nic;
    tazeni.Zpracovano = true;
    TKDatObjekt* objekt = tazeni.DejPrvniObjekt();
    TKSlozkyStromu slozky(*Session());
    switch (akce) {
    case TKAkceUpusteni::Kopie:
        if (OnKopiruj)
            OnKopiruj(tazeni, *slozka, cil->RoleVazby());
        break;
    case TKAkceUpusteni::Propojit:
        slozky.Propoj(objekt->GetIdObjektu(), cil->IdObjektu(), idTypVazby.toInt());
        break;
    case TKAkceUpusteni::Presunout:
        // A drag without a master object passes an empty ID for the original place.
        slozky.PresunVazbu(tazeni.Master() ? tazeni.Master()->GetIdObjektu() : QString(), objekt->GetIdObjektu(),
                           cil->IdObjektu());
        break;
    case TKAkceUpusteni::Nic:
        Informuj(QStringLiteral("Výkonná akce není určena - nic se nezapisuje"));
        break;
    }
    if (OnChangeContent)
        OnChangeContent(this, cil);
}

void TKDBTreeFolders::Presun(TKTreeFolderNode* zdroj, TKTreeFolderNode* cil)
{
    // The test is repeated here because the nodes may no longer meet the conditions that held
    // during dragging.
    if (!LzePresunout(zdroj, cil))
        return;
    auto* otec = UzelSlozky(zdroj->Parent());
    // A move the server refuses leaves the tree as it was.
    TKSlozkyStromu(*Session()).Presun(zdroj->IdObjektu(), otec->IdObjektu(), cil->IdObjektu());
    zdroj->setExpanded(false);
    otec->takeChild(otec->indexOfChild(zdroj));
    // A parent left without children is collapsed and loses its expansion mark.
    if (otec->Count() == 0) {
        otec->setExpanded(false);
        otec->SetHasChildren(false);
    }
    cil->SetHasChildren(true);
    // The moved node joins the children that already exist. If the target has not created its
    // children yet, the node is deleted, because takeChild left it without an owner and expanding
    // the target will make a fresh one; keeping both would show the folder twice.
    if (cil->Flags() & tffSubNodeCreated)
        cil->addChild(zdroj);
    else
        delete zdroj;
}

int TKDBTreeFolders::DropFiles(const QMimeData& data, const QPoint& bod)
{
    // The files usually come from another application's window, so this one is brought to the
    // front for the messages that may follow.
    if (QWidget* okno = window())
        okno->activateWindow();
    TKTreeFolderNode* cil = UzelSlozky(itemAt(bod));
    if (!cil || !Session())
        return 0;
    SetSelected(cil);
    DejAktObjekt();
    // Override cursors are stacked, so this call needs exactly one restore. The exception is
    // caught in between, which makes the restore run after a failure too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int pocet = 0;
    bool mez = false;
    try {
        TKWQueryTridaDokum query;
        query.SetConnection(Session());
        query.SetKodTridy(QStringLiteral("OBDMBE"));
        query.SetIdObjektu(QStringLiteral("0"));
        query.Open();
        query.SetIdSlozky(cil->IdObjektu());
        // When the import throws, the assignment does not happen and the returned count stays 0.
        pocet = ImportujSoubory(query, data, mez);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DropFiles"));
    }
    QApplication::restoreOverrideCursor();
    // The message waits until the wait cursor is gone, and it tells how many files got in before
    // the limit was reached.
    if (mez)
        if (TKUserLumra* user = Uzivatel())
            user->MsgError(QStringLiteral("Import složky byl zkrácen: je příliš hluboká nebo obsahuje příliš mnoho "
                                            "souborů. Importováno souborů: ") +
                                 QString::number(pocet),
                             QString(), 0, kve_Mala, QString());
    // The folder is refreshed after an error as well, since some files may have been stored before
    // it.
    RefreshUzel(cil);
    SetSelected(cil);
    if (OnChangeContent)
        OnChangeContent(this, cil);
    return pocet;
}
