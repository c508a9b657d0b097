// The newer module window template: its print, new-object, delete and
// tree commands, the notice combo, the quick search, the default module
// and the reset of all window settings.
#include "app/shell/modules/FrmModulLumra.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/modules/KPrikazyModulu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/actions/TKActQue.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXItemAkce.h"
#include "visual/bars/TKXSubMenuVsechnyTridy.h"
#include "visual/controls/KComboPocetAviz.h"
#include "visual/controls/KHlaseni.h"
#include "visual/controls/TKSpeedSearchEdit.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/forms/IViewObjct.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKDBTreeMultiSlozky.h"
#include "visual/trees/TKDBTreeViewTrida.h"
#include "visual/trees/TKTreeNode.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

namespace {

// The notice role: no new objects in a list of notices.
constexpr int RoleAvizo = 171;
// The kind of a user's folder, which is what the tree's delete removes.
constexpr TKFolderType DruhSlozky = 3;

TDbZakl& Zakl()
{
    return TDbZakl::Current();
}

// Opens the viewer of the request (owner: the application unless given);
// null when nothing opened.
IViewObjct* OtevriZadost(TKZadostOprohlizec& zadost, bool modalne, QWidget* vlastnik = nullptr)
{
    // The registry entry is bound by reference and tested as a callable. When no factory is
    // registered the function throws, so callers must run inside a try block; all the callers here
    // do, and hand the text to ZpracujVyjimku.
    const TKOtviracProhlizecu& otvirac = TRegistryShellu::Current().CreateProhlizec;
    if (!otvirac)
        throw ExceptLumravia(QStringLiteral("Prohlížeče objektů nejsou v tomto programu k dispozici."));
    IViewObjct* prohlizec = otvirac(vlastnik, zadost);
    if (prohlizec)
        prohlizec->ShowProhlizec(modalne);
    return prohlizec;
}

// Creates an object of the class in a modal viewer; the new object's id,
// empty when the user saved none.
QString VytvorModalne(TKZadostOprohlizec& zadost, const QString& kodTridy, QWidget* vlastnik)
{
    // The class and the mode are set here for every caller. A parent is the caller's part and has
    // to be in the request before this call.
    zadost.Objekt()->SetKodTridy(kodTridy);
    zadost.SetRezim(kzp_Novy);
    // The viewer tells its copy of the request; the id outlives a viewer
    // that saves after this returns.
    auto id = std::make_shared<QString>();
    zadost.PoUlozeni = [id](TObject* odesilatel) {
        *id = static_cast<TKBaseZadostOprohlizec*>(odesilatel)->Objekt()->Id();
    };
    OtevriZadost(zadost, true, vlastnik);
    // The id is read as soon as the opening returns. If nothing was saved by then, or no viewer
    // opened, it is empty, and callers leave their trees as they are. A later save still writes
    // into the shared string, but nobody reads it again.
    return *id;
}

} // namespace

// ---- Print and edit -----------------------------------------------------------------

void TFormModulLumra::ActTiskOnePrintExecute()
{
    // The print action belongs to the embedded viewer's form and is looked up there by its object
    // name. The message below therefore appears both when no viewer is embedded and when the
    // viewer has no action of that name.
    QAction* tisk = FProhlizecModulu ? FProhlizecModulu->GetForm()->findChild<QAction*>(QStringLiteral("ActPrintStd"))
                                     : nullptr;
    if (!tisk) {
        Zprava(QStringLiteral("Není otevřen prohlížeč - nelze tisknout"));
        return;
    }
    tisk->trigger();
}

void TFormModulLumra::ActEditObjektExecute()
{
    // Editing needs a current row, so a closed or empty list ends the command silently. The list
    // itself fills the request from that row; the data source is attached afterwards.
    if (!FQueTabulkaModulu.Active() || FQueTabulkaModulu.IsEmpty())
        return;
    try {
        TKZadostOprohlizec zadost;
        FQueTabulkaModulu.NaplnZadostOprohlizec(&zadost, kzp_Editovat);
        zadost.SetDataSource(&FDsTabulkaModulu);
        OtevriZadost(zadost, true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActEditObjektExecute"));
    }
}

// ---- New objects --------------------------------------------------------------------

void TFormModulLumra::NaplnMenuNovy()
{
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (!globAkce || !FAktTrida)
        return;
    try {
        // The subclass menu is rebuilt only when the root class differs from the module's current
        // class, so repeated popups over the same class reuse it.
        if (FKXSubMnPodTridy->TridaRoot() != FAktTrida->KodTridy()) {
            FKXSubMnPodTridy->SetTridaRoot(FAktTrida->KodTridy());
            FKXSubMnPodTridy->Sestav();
        }
        QString prvni;
        // The File menu and the popup get the same insert actions. NovyObjekt reads its class from
        // the popup, so filling the popup matters even when the user never opens it.
        globAkce->VlozInsActDoMenu(FItSoubor, FAktTrida->KodTridy(), &FDsTabulkaModulu, false, prvni);
        globAkce->VlozInsActDoMenu(FKXSubMnPopUp, FAktTrida->KodTridy(), &FDsTabulkaModulu, false, prvni);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnMenuNovy"));
    }
    // Visibility and enabling answer different questions. An empty subclass menu hides both items.
    // A master that is a search folder, or a link role of 171, leaves them visible but disabled.
    // With no master and another role they are enabled. This part runs even if filling the menus
    // failed above.
    const bool podtridy = !FKXSubMnPodTridy->Items()->Menu()->isEmpty();
    const TKDatObjekt* master = FQueTabulkaModulu.MasterObjekt;
    const bool povoleno = !(master && master->JeVyhledavaciSlozka()) && FQueTabulkaModulu.MasterTypVazby() != RoleAvizo;
    for (QAction* polozka : {FItMenuInsertExt, FItPopupInsertExt}) {
        polozka->setVisible(podtridy);
        polozka->setEnabled(povoleno);
    }
}

void TFormModulLumra::NovyObjekt(int rezim, bool primo)
{
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (!globAkce)
        return;
    // The menu is refilled first because the class to create is the first insert class found in
    // the popup. Without the refill the class could still belong to a formerly selected module
    // class. No class found means nothing to create.
    NaplnMenuNovy();
    const QString kodTridy = globAkce->DejPrvniInsTriduMenu(FKXSubMnPopUp);
    if (kodTridy.isEmpty())
        return;
    // The action is built on first use and kept for later calls. Only settings that stay the same
    // belong in this block; whatever depends on the call is set again below it.
    if (!FKActQueInsUniversal) {
        FKActQueInsUniversal = std::make_unique<TKActQueInsert>();
        FKActQueInsUniversal->SetName(QStringLiteral("KActQueInsUniversal"));
        FKActQueInsUniversal->SetAutoCaption(false);
        FKActQueInsUniversal->SetCaption(QStringLiteral("Nový objekt"));
        FKActQueInsUniversal->SetUserLumra(&Zakl().UserLumra());
        FKActQueInsUniversal->OnExecute = [](TObject* sender) { TGlobAkce::Current().ActQueInsExecute(sender); };
    }
    TKActQueInsert& akce = *FKActQueInsUniversal;
    akce.SetInsertRezim(TInsertRezim(rezim));
    akce.SetDataSource(&FDsTabulkaModulu);
    SetKodTridyAkce(akce, kodTridy);
    akce.PriznakSpusteni = primo;
    akce.SetAutoEnabQueCont(true);
    // Enabled() is read right after this, so the state must be recomputed once the mode, data
    // source and class of this call are in place. Otherwise the answer could reflect the previous
    // call.
    akce.PrepocitejEnabled();
    if (akce.Enabled())
        akce.Execute();
    else
        Zprava(QStringLiteral("Akce \"Nový ... \" není za současného stavu povolena"));
}

void TFormModulLumra::NewObjSubMnPrimo(const QString& kodTridy)
{
    try {
        TKZadostOprohlizec zadost;
        // An open list fills the request with its own context; a closed one can offer none, so
        // just the mode is set. The class is assigned after both branches, so the one passed in
        // wins over any class the list has put there.
        if (FQueTabulkaModulu.Active())
            FQueTabulkaModulu.NaplnZadostOprohlizec(&zadost, kzp_Novy);
        else
            zadost.SetRezim(kzp_Novy);
        zadost.SetKodTridy(kodTridy);
        zadost.SetDataSource(&FDsTabulkaModulu);
        OtevriZadost(zadost, true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NewObjSubMnPrimo"));
    }
}

// ---- Deleting -----------------------------------------------------------------------

// A refused or failed delete reaches the user: the row stays, and so must
// the reason.
void TFormModulLumra::Odstran(int volby, bool objektRadku)
{
    if (!FQueTabulkaModulu.Active() || FQueTabulkaModulu.IsEmpty())
        return;
    try {
        // The same dialog serves row, list and folder deletes, so its options are set before every
        // run and nothing may be assumed about what the last run left in it.
        FDelDialog->SetOptions(TDeleteOptions(volby));
        bool smazano = false;
        if (objektRadku) {
            FDelDialog->SetObjekt(FQueTabulkaModulu.AktObjekt);
            // The counterpart and the link are cleared because this path deletes the object of the
            // current row alone. Values kept from an earlier run would otherwise take part in it.
            FDelDialog->SetProtiObjekt(nullptr);
            FDelDialog->SetVazba(nullptr);
            smazano = FDelDialog->Execute();
        } else {
            smazano = FDelDialog->ExecQueSezDO(&FQueTabulkaModulu);
        }
        // The list is read again only after a confirmed and completed delete; a cancelled dialog
        // leaves it untouched.
        if (smazano)
            FQueTabulkaModulu.Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Odstran"));
    }
}

void TFormModulLumra::ActDelDialogExecute()
{
    // The link is asked for only when there is a current row. With a link the dialog gets all
    // three flags and can offer removing the link or the object; without one it gets just the
    // object and always-ask flags.
    const bool vazba = FQueTabulkaModulu.Active() && !FQueTabulkaModulu.IsEmpty() && FQueTabulkaModulu.DejVazbu();
    Odstran(dePovolDelObjekt | deVzdyDotaz | (vazba ? dePovolDelPropojeni : 0), false);
}

void TFormModulLumra::ActDelObjektExecute()
{
    // True takes the current row's object directly instead of passing the whole query to the
    // dialog, so unlinking is not among the options.
    Odstran(dePovolDelObjekt | deVzdyDotaz, true);
}

void TFormModulLumra::ActDelPropojeniExecute()
{
    // Only the unlinking flag is given next to the always-ask flag: the objects themselves are not
    // up for deletion here. The work goes through the query, which knows the link.
    Odstran(dePovolDelPropojeni | deVzdyDotaz, false);
}

// ---- Grouping tree commands ---------------------------------------------------------

void TFormModulLumra::ActNewSlozkaExecute()
{
    if (!FStromSeskupeni) {
        Zprava(QStringLiteral("Není přiřazen StromSeskupeni"));
        return;
    }
    try {
        // The run-time type of the tree decides how a folder comes to be. Two kinds create it
        // themselves, a class tree gets a new object through NovyUzelTridy, and any other kind
        // ends in a message.
        if (auto* multi = dynamic_cast<TKDBTreeMultiSlozky*>(FStromSeskupeni.data()))
            multi->CreateSlozka();
        else if (auto* slozky = dynamic_cast<TKDBTreeFolders*>(FStromSeskupeni.data()))
            slozky->CreateSlozka();
        else if (auto* tridy = dynamic_cast<TKDBTreeViewTrida*>(FStromSeskupeni.data()))
            NovyUzelTridy(*tridy);
        else
            Zprava(QStringLiteral("Pro tento typ stromu není operace proveditelná"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNewSlozkaExecute"));
    }
}

// A class tree grows by a new object of its class under the selected node.
void TFormModulLumra::NovyUzelTridy(TKDBTreeViewTrida& strom)
{
    TKZadostOprohlizec zadost;
    // The selected object becomes the parent. With nothing selected the request goes out without
    // one.
    if (TKDatObjekt* otec = strom.DejAktObjekt())
        zadost.SetRodic(otec);
    const QString id = VytvorModalne(zadost, strom.KodTridy(), nullptr);
    // The current item is fetched after the modal viewer has returned, so it is the selection at
    // that moment which receives the new node. An empty id or a missing node leaves the tree
    // unchanged.
    auto* uzel = dynamic_cast<TKTreeNode*>(strom.currentItem());
    if (id.isEmpty() || !uzel)
        return;
    TKDatObjekt novy;
    novy.Stabilizuj(id);
    strom.NactiNovyUzel(uzel, novy);
}

void TFormModulLumra::ActNewSlozkaDoklExecute()
{
    try {
        // A tree of another kind gives a null slozky and so a null uzel. The object can still be
        // created then, but without a parent and without a tree update. A non-null uzel implies a
        // non-null slozky, which the code after the creation relies on.
        auto* slozky = dynamic_cast<TKDBTreeFolders*>(FStromSeskupeni.data());
        auto* uzel = slozky ? dynamic_cast<TKTreeFolderNode*>(slozky->currentItem()) : nullptr;
        // The node a document folder hangs in: the nearest one that is no
        // folder itself ("Sklady" stands for the class of warehouses).
        while (uzel && uzel->Druh() == DruhSlozky && dynamic_cast<TKTreeFolderNode*>(uzel->parent()))
            uzel = static_cast<TKTreeFolderNode*>(uzel->parent());
        // By now uzel has climbed out of nested folders. From a folder inside a folder under
        // "Sklady" it passes both and stops at "Sklady". A folder with no folder node above it
        // stays the starting point itself.
        TKZadostOprohlizec zadost;
        // That node lists its children, so the new folder becomes one.
        if (uzel && !uzel->IdObjektu().isEmpty()) {
            TKDatObjekt otec;
            otec.SetIdObjektu(uzel->IdObjektu());
            zadost.SetRodic(&otec);
        }
        // The command's data is the class the selected node makes.
        const QString id = VytvorModalne(zadost, Akce(QStringLiteral("ActNewSlozkaDokl"))->data().toString(), this);
        if (id.isEmpty() || !uzel)
            return;
        // The order matters: the refresh rereads the children, expanding makes an unopened node
        // load them, and only then can the new id be found and selected.
        slozky->RefreshUzel(uzel);
        // A node not opened yet loads its children, the new one among them.
        uzel->setExpanded(true);
        slozky->JdiNaUzel(id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNewSlozkaDoklExecute"));
    }
}

void TFormModulLumra::ActDelSlozkaExecute()
{
    // A current item is required before the tree is asked for its object, so an empty selection
    // ends here. Trees other than folder trees are ignored without a message.
    auto* slozky = dynamic_cast<TKDBTreeFolders*>(FStromSeskupeni.data());
    TKDatObjekt* slozka = slozky && slozky->currentItem() ? slozky->DejAktObjekt() : nullptr;
    if (!slozka)
        return;
    try {
        FDelDialog->SetOptions(dePovolDelObjekt | deVzdyDotaz);
        FDelDialog->SetObjekt(slozka);
        FDelDialog->SetProtiObjekt(nullptr);
        FDelDialog->SetVazba(nullptr);
        FDelDialog->Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDelSlozkaExecute"));
    }
}

void TFormModulLumra::ActRefrSlozkaNodeExecute()
{
    auto* slozky = dynamic_cast<TKDBTreeFolders*>(FStromSeskupeni.data());
    auto* uzel = slozky ? dynamic_cast<TKTreeFolderNode*>(slozky->currentItem()) : nullptr;
    if (!uzel)
        return;
    // The start node is refused with a message and never reaches RefreshUzel.
    if (uzel == slozky->StartUzel()) {
        Zprava(QStringLiteral("Pro uzel Start není funkce občerstvení podporována."));
        return;
    }
    try {
        slozky->RefreshUzel(uzel);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActRefrSlozkaNodeExecute"));
    }
}

void TFormModulLumra::PosunSlozku(int smer)
{
    auto* slozky = dynamic_cast<TKDBTreeFolders*>(FStromSeskupeni.data());
    auto* uzel = slozky ? dynamic_cast<TKTreeFolderNode*>(slozky->currentItem()) : nullptr;
    if (!uzel)
        return;
    try {
        // The direction is passed on unchanged; what its values mean is up to PosunUzel.
        slozky->PosunUzel(uzel, smer);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PosunSlozku"));
    }
}

void TFormModulLumra::OtevriProhlizecSlozky(bool sdileni)
{
    if (!FStromSeskupeni) {
        Zprava(QStringLiteral("Není přiřazen StromSeskupeni"));
        return;
    }
    // Any tree of TKTreeNode items will do here, not just a folder tree. A node without an object
    // id has nothing to show and is skipped.
    auto* uzel = dynamic_cast<TKTreeNode*>(FStromSeskupeni->currentItem());
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (!uzel || uzel->IdObjektu().isEmpty() || !globAkce)
        return;
    TKDatObjekt objekt;
    try {
        // The object is resolved from the id before any viewer is requested, so a failure is
        // reported and no window opens for it.
        objekt.Stabilizuj(uzel->IdObjektu());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ItMenuTreeViewSlozkaClick"));
        return;
    }
    TKZadostOprohlizec zadost;
    zadost.SetObjekt(&objekt);
    // The two commands differ only in the starting tab: sharing names its tab, properties pass an
    // empty string.
    zadost.SetZalozka(sdileni ? QStringLiteral("TabShSdileni") : QString());
    globAkce->OtevriProhlizec(zadost, nullptr);
}

void TFormModulLumra::PopMnTreePopup()
{
    auto* uzel = FStromSeskupeni ? dynamic_cast<TKTreeNode*>(FStromSeskupeni->currentItem()) : nullptr;
    auto* slozky = dynamic_cast<TKDBTreeFolders*>(FStromSeskupeni.data());
    const bool jinyStrom = dynamic_cast<TKDBTreeMultiSlozky*>(FStromSeskupeni.data())
                           || dynamic_cast<TKDBTreeViewTrida*>(FStromSeskupeni.data());
    // Flag a governs creating, properties, sharing and reordering; flag b governs deleting. Both
    // stay false with no node selected. In the other trees kinds 3 to 5 set a, so kind 4 does and
    // kind 2 does not. Deleting needs a folder tree, a node of kind 3 and a class code that does
    // not start with OBSLDK.
    bool a = false;
    bool b = false;
    if (uzel) {
        if (jinyStrom)
            a = uzel->Druh() >= 3 && uzel->Druh() <= 5;
        // A node that holds folders, the document folders' roots and
        // folders among them; the server judges the right to change them.
        else if (auto* uzelSlozky = dynamic_cast<TKTreeFolderNode*>(uzel); slozky && uzelSlozky)
            a = uzelSlozky->JeUzelSlozky();
        // By kind: the type number stays 0 on the folders read from rows.
        b = slozky && uzel->Druh() == DruhSlozky && !uzel->KodTridy().startsWith(QLatin1String("OBSLDK"));
    }
    // A node without a class code gives a null class, and the texts below then fall back to the
    // general wording.
    const TKDatovaTrida* trida = uzel && !uzel->KodTridy().isEmpty() ? uzel->Trida(uzel->KodTridy()) : nullptr;
    // A document folder's node makes and shows objects of its own class.
    const bool dokladova = uzel && uzel->KodTridy().startsWith(QLatin1String("OBSLDK"));
    QAction* nova = Akce(QStringLiteral("ActNewSlozka"));
    QAction* novaDokl = Akce(QStringLiteral("ActNewSlozkaDokl"));
    QAction* vlastnosti = Akce(QStringLiteral("ItMenuTreeViewSlozka"));
    // At most one of the two new-folder commands is shown, chosen by the node's class; when no new
    // folder is offered both are hidden.
    const bool nabizet = NabiziNovouSlozku();
    nova->setVisible(nabizet && !dokladova);
    novaDokl->setVisible(nabizet && dokladova);
    vlastnosti->setEnabled(a);
    // The general text is put back on every popup, because a document folder may have replaced it
    // the last time.
    vlastnosti->setText(QStringLiteral("Vlastnosti ..."));
    if (dokladova) {
        novaDokl->setEnabled(a);
        novaDokl->setText(a && trida ? trida->CaptionNovy() : QStringLiteral("Nová složka"));
        // ActNewSlozkaDoklExecute reads this data as the class to create, so it must be stored on
        // each popup, even while the command is disabled.
        novaDokl->setData(uzel->KodTridy());
        if (a && trida)
            vlastnosti->setText(QStringLiteral("Prohlížeč ") + trida->DejNazevVPadu(2));
    } else {
        nova->setEnabled(a);
        nova->setText(a && trida ? QStringLiteral("Nová složka \"%1\"").arg(trida->Nazev())
                                 : QStringLiteral("Nová složka"));
    }
    Akce(QStringLiteral("ActSdileni"))->setEnabled(a);
    // The tree popup must hold a submenu of this name, since the result is used at once. The
    // expand and collapse items below may be missing.
    FPopMnTree->findChild<QMenu*>(QStringLiteral("ItMenuPrepisPoradi"))->setEnabled(a);
    Akce(QStringLiteral("ActDelSlozka"))->setEnabled(b);
    Akce(QStringLiteral("ActRefrSlozkaNode"))->setVisible(slozky != nullptr);
    for (const char* jmeno : {"ItMenuNodeExpand", "ItMenuNodeCollapse"})
        if (QAction* polozka = FPopMnTree->findChild<QAction*>(QLatin1String(jmeno)))
            polozka->setEnabled(uzel != nullptr);
}

// ---- Activities ---------------------------------------------------------------------

void TFormModulLumra::SubMnCinnostiPopup()
{
    FSubMnCinnosti->SetAktObjekt(AktObjektRadku());
}

void TFormModulLumra::KXSubMnPopUpPopup()
{
    NaplnMenuNovy();
    SubMnCinnostiPopup();
    TKDatObjekt* objekt = AktObjektRadku();
    QMenu* popup = FKXSubMnPopUp->Menu();
    const QString kodTridy = objekt ? objekt->KodTridy() : QString();
    // The activities are refilled only when the row's class changes. The validity test matters on
    // the first popup without a row: an unset property also converts to an empty string, equals
    // the empty class code, and the filling would be skipped.
    const QVariant naplneno = popup->property("KodTridyCinnosti");
    if (!naplneno.isValid() || naplneno.toString() != kodTridy)
        NaplnSubMn(DejSeznamCinnosti(), popup, kodTridy, QString(), TagOddelovaceCinnosti, mpcCinnosti, k_Odkazem);
    int prvni = -1;
    int druhy = -1;
    NajdiOddelovace(*popup, TagOddelovaceCinnosti, prvni, druhy);
    const QList<QAction*> polozky = popup->actions();
    // Activities start right behind the first separator: found at index 4, the loop begins at 5.
    // If prvni is still -1 the loop does not run.
    for (int i = prvni + 1; prvni >= 0 && i < polozky.size(); ++i) {
        TKActCinnost* cinnost = nullptr;
        if (auto* polozka = qobject_cast<TKPolozkaCinnosti*>(polozky[i]))
            cinnost = polozka->Akce();
        else if (auto* polozka = qobject_cast<TKXItemAkce*>(polozky[i]))
            cinnost = dynamic_cast<TKActCinnost*>(polozka->Akce());
        // Two rows of one class share the filled menu, so each activity must be pointed at the
        // current object on every popup, or it would act on the former row. Items that carry no
        // activity are passed over.
        if (cinnost)
            cinnost->SetAktObjekt(objekt);
    }
}

// ---- Notices, quick search ----------------------------------------------------------

void TFormModulLumra::KCmbPocAvizChange()
{
    const TKDatovaTrida* trida = FKCmbPocAviz->DejAktTridu();
    const QString kodTridy = trida ? trida->KodTridy() : QStringLiteral("OB");
    auto* slozky = dynamic_cast<TKDBTreeFolders*>(FStromSeskupeni.data());
    // The prefix test asks whether the chosen class covers the module's class. "OB", used when no
    // class is chosen, covers a module of OBSLDK, so its own tree and list show the notices.
    // Choosing OBSLDK in a module of plain OB fails the test and goes to the handler, if one is
    // set.
    if (FVolby.KodTridyModulu.startsWith(kodTridy) && slozky) {
        // The tree's notice node lists them; the list shows the whole class.
        constexpr TKFolderType UzelAviz = 5;
        slozky->SelectDruhUzlu(UzelAviz);
        PrepojitData(kodTridy, true);
    } else if (OnZobrazAvizaTridy) {
        OnZobrazAvizaTridy(kodTridy);
    }
}

void TFormModulLumra::TBXItemVyhledavacClick()
{
    if (OnRychleHledani)
        OnRychleHledani(*FEdtSpeedSearch, DejKodTridy());
}

// ---- Configuration ------------------------------------------------------------------

void TFormModulLumra::ItMenuUserPrefPopup()
{
    // The mark is read afresh each time the menu opens, as the default module may have changed
    // elsewhere.
    FItMenuVychoziModul->setChecked(FPrikazy->JeVychozimModulem());
}

void TFormModulLumra::ItMenuUserPrefVychoziModulClick()
{
    FPrikazy->VychoziModul();
    // Qt flips a checkable item by itself on a click, so the mark is read back from the real state
    // after the command.
    ItMenuUserPrefPopup();
}

void TFormModulLumra::ItMenuResetPozicVsechModuluClick()
{
    FPrikazy->ResetPozicOken();
}
