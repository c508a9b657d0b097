/*
 * Builds the context menu of a module window's folder tree and runs the commands behind it. Each
 * time the menu opens, the selected node is reduced to a plain TKUzelPopupu, StavPopupuStromu
 * turns that into a set of flags, and PopMnTreePopup applies the flags to the actions, which it
 * finds by object name. The commands do not rely on those flags: they ask the window for its tree,
 * current folder and list again when they run, and return when what they need is missing.
 * Exceptions from database and viewer work end in the command's own handler, so they do not escape
 * into the Qt event loop.
 */
#include "app/shell/modules/KPrikazySlozek.h"

#include "app/shell/errors/KHakyChybovychOken.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/modules/FrmDialogKalVolbaUserGrp.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/shell/modules/KHromadneAkce.h"
#include "app/shell/modules/KPresypaciHodiny.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKTreeNode.h"

#include <QAction>
#include <QMenu>

namespace {

// Looked up again at each use and never stored. Null means that there is no TGlobAkce, so callers
// have to test the result.
QAction* GlobalniDelegat()
{
    TGlobAkce* globAkce = TGlobAkce::Find();
    return globAkce ? globAkce->Akce(QStringLiteral("ActUserJakoDelegat")) : nullptr;
}

// Numbers compared with the Druh of a tree node. The calendar and journal kinds are also handed to
// ZobrazSlozku when another user's folder is shown, so changing one affects both places.
constexpr int DruhSlozkaUzivatele = 3;
constexpr int DruhSdilene = 2;
constexpr int DruhInBoxPopupu = 5;
constexpr int DruhKalendarePopupu = 17;
constexpr int DruhDenikuPopupu = 28;
constexpr int DruhDodacichListu = 44;
// A user's calendar may be looked into by those he shares it with.
constexpr int RoleSdileniKalendare = 222;
// The viewer request's flag of a folder opened from the tree.
constexpr quint8 PriznakSlozky = 1;

// Compares whole codes and is case-sensitive; a code that merely begins with a listed one does not
// match. ActNewSlozkaExecute, by contrast, tests a prefix.
bool JeTrida(const QString& kod, std::initializer_list<const char*> kody)
{
    for (const char* k : kody)
        if (kod == QLatin1String(k))
            return true;
    return false;
}

// Sets the node first and then descends into its children, so the whole branch changes and not
// just one level. Only items already present in the tree are reached.
void ExpandujPodstrom(QTreeWidgetItem* uzel, bool rozbalit)
{
    uzel->setExpanded(rozbalit);
    for (int i = 0; i < uzel->childCount(); ++i)
        ExpandujPodstrom(uzel->child(i), rozbalit);
}

} // namespace

// Works from the description alone, without the window or the database, so the menu rules can be
// checked with hand-made nodes. With no node selected the result keeps the defaults of
// TKStavPopupu.
TKStavPopupu StavPopupuStromu(const TKUzelPopupu& uzel)
{
    TKStavPopupu stav;
    if (!uzel.Vybran)
        return stav;
    // Depends on the kind alone, not on whether the node has an id. Commands that need the id test
    // it again when they run.
    const bool skutecna = JeDruhSlozky(TKFolderType(uzel.Druh));
    const int n = uzel.Druh;
    const QString& c = uzel.KodTridy;
    stav.UzelRozbalit = true;
    stav.TridaNoveSlozky = c;
    stav.NovaSlozka = skutecna;
    stav.PrepisPoradi = skutecna;
    // Kinds 7 to 11 and 44 can also be opened in the viewer, unless the node's id is that of the
    // logged-in user. Kind 9 with another id passes; with the user's own id it passes only if
    // JeDruhSlozky accepts the kind.
    stav.Prohlizec = skutecna || (((n >= 7 && n <= 11) || n == DruhDodacichListu) && !uzel.IdJeUzivatel);
    stav.Vlastnosti = uzel.MaIdSlozky;
    // Copying rights needs a source, the folder's id, and a target, at least one child item in the
    // tree.
    stav.PravaPodslozkam = n == DruhSlozkaUzivatele && uzel.MaIdSlozky && uzel.MaPotomky;
    stav.Odstraneni = n == DruhSlozkaUzivatele;
    stav.Prejmenovani = uzel.MaIdSlozky && uzel.PravoZapisu;
    // OBSUDL counts only on a node of kind 3, while the three listed classes count on any kind.
    // The letter below is narrower: a node of class OBSUGR offers the parcel but not the letter.
    stav.Zasilka = JeTrida(c, {"OBSLSS", "OBSLPS", "OBSUGR"}) || (c == QLatin1String("OBSUDL") && n == DruhSlozkaUzivatele);
    stav.Dopis = JeTrida(c, {"OBSLSS", "OBSLPS"});
    stav.Denik = n == DruhDenikuPopupu;
    stav.Kalendar = n == DruhKalendarePopupu;
    stav.Delegovat = n == DruhInBoxPopupu;
    stav.LSchranka = (n == DruhSdilene || n == DruhSlozkaUzivatele) && !uzel.VyhledavaciSlozka;
    stav.StdPlatnost = JeTrida(c, {"OBSLPS", "OBSLSS"});
    stav.ResetDodavky = c == QLatin1String("OBSLPR");
    return stav;
}

// Builds the SQL condition for choosing whose journal or calendar to open. The system and mailer
// accounts are left out in every case. With an empty idSystemu, idMaileru 12, kalendar false and
// vsichni true the result is "ID_OBJCT <> -1 and ID_OBJCT <> 12".
QString PodminkaCizichUzivatelu(bool kalendar, const QString& idSystemu, qint64 idMaileru, bool vsichni)
{
    // An empty system id becomes -1, so the comparison still has a number on its right side and
    // the SQL stays valid.
    QString podminka = QStringLiteral("ID_OBJCT <> %1 and ID_OBJCT <> %2")
                           .arg(idSystemu.isEmpty() ? qint64(-1) : IdNaCislo(idSystemu))
                           .arg(idMaileru);
    // Without vsichni the user sees himself and those linked to him by role 222, where the other
    // user is side A of the link and he is side B. The outer brackets are needed: without them the
    // "or" would let rows past the exclusions above.
    if (!vsichni)
        podminka += QStringLiteral(" and (ID_OBJCT = IdUserLumra or Exists(SELECT * from TVAZBY where ID_A_VAZBY = "
                                   "ID_OBJCT and ID_B_VAZBY = IdUserLumra and ID_ROLES_VAZBY = %1))")
                        .arg(RoleSdileniKalendare);
    // The calendar choice is further limited to users whose TUZIVA row has INTERNI_UZIVA set; the
    // journal choice is not.
    if (kalendar)
        podminka += QStringLiteral(" and Exists(SELECT * from TUZIVA where ID_UZIVA = ID_OBJCT and INTERNI_UZIVA)");
    return podminka;
}

// Both this object and the menu are children of the window, so Qt deletes them with it and the
// destructor has nothing to free. Every action that PopMnTreePopup addresses by name must be
// registered here before the call at the end.
TKPrikazySlozek::TKPrikazySlozek(TFormModulCW& okno) : QObject(&okno), FOkno(okno)
{
    FPopMnTree = new QMenu(&okno);
    FPopMnTree->setObjectName(QStringLiteral("PopMnTree"));
    QMenu* m = FPopMnTree;
    Pridej(m, "ItMenuTreeViewSlozka", QStringLiteral("Prohlížeč ..."), &TKPrikazySlozek::ItMenuTreeViewSlozkaClick);
    Pridej(m, "ItMenuTreeVlastnosti", QStringLiteral("Vlastnosti"), &TKPrikazySlozek::ItMenuTreeVlastnostiClick);
    Pridej(m, "ItMenuTreePravaPodslozkam", QStringLiteral("Práva složky -> podsložkám"),
           &TKPrikazySlozek::ItMenuTreePravaPodslozkamClick);
    m->addSeparator();
    Pridej(m, "ActNewSlozka", QStringLiteral("Nová složka"), &TKPrikazySlozek::ActNewSlozkaExecute);
    Pridej(m, "ActDelSlozka", QStringLiteral("Odstranění složky"), &TKPrikazySlozek::ActDelSlozkaExecute);
    Pridej(m, "ActRenameSlozka", QStringLiteral("Přejmenování složky"), &TKPrikazySlozek::ActRenameSlozkaExecute);
    FPrepisPoradi = m->addMenu(QStringLiteral("Přepis pořadí položek"));
    FPrepisPoradi->setObjectName(QStringLiteral("ItMenuTreeRefrPoradi"));
    FPrepisPoradi->menuAction()->setVisible(false);
    // The numbers are the modes of RefreshPoradi: 2 the branch alone, 1 the branch with its
    // sub-branches. The lambda copies the mode, because the table it comes from is gone once the
    // loop ends.
    for (const auto& [titulek, rezim] : {std::pair{"Větev", 2}, std::pair{"Větev včetně podvětví", 1}})
        FPrepisPoradi->addAction(QString::fromUtf8(titulek), this, [this, rezim = rezim] {
            if (MaStrom(QStringLiteral("ItMenuTreeRefrPoradiClick")))
                try {
                    FOkno.StromSlozek()->RefreshPoradi(rezim);
                } catch (std::exception& e) {
                    ZpracujVyjimku(e, nullptr, QStringLiteral("ItMenuTreeRefrPoradiClick"));
                }
        });
    Pridej(m, "ActRefrSlozkaNode", QStringLiteral("Refresh uzlu"), &TKPrikazySlozek::ActRefrSlozkaNodeExecute);
    m->addSeparator();
    // One table serves four commands: the third value is expand or collapse, the fourth is the
    // selected node or the whole tree. Node commands go through UzelRozbalit, which does nothing
    // without a node; tree commands report a missing tree through MaStrom.
    for (const auto& [jmeno, titulek, rozbalit, uzlu] :
         {std::tuple{"ItMenuTreeExpand", "Rozbalení všech větví", true, false},
          std::tuple{"ItMenuTreeCollapse", "Sbalení všech větví", false, false},
          std::tuple{"ItMenuNodeExpand", "Rozbalení všech větví uzlu", true, true},
          std::tuple{"ItMenuNodeCollapse", "Sbalení všech větví uzlu", false, true}}) {
        QAction* akce = m->addAction(QString::fromUtf8(titulek), this, [this, rozbalit = rozbalit, uzlu = uzlu] {
            if (uzlu) {
                UzelRozbalit(rozbalit);
            } else if (MaStrom(rozbalit ? QStringLiteral("ItMenuTreeExpandClick")
                                        : QStringLiteral("ItMenuTreeCollapseClick"))) {
                if (rozbalit)
                    FOkno.StromSlozek()->expandAll();
                else
                    FOkno.StromSlozek()->collapseAll();
            }
        });
        // Pridej takes only member functions, so an action built on a lambda is named and
        // registered by hand. Without the entry in FAkce, Akce would raise for it.
        akce->setObjectName(QLatin1String(jmeno));
        FAkce.emplace(akce->objectName(), akce);
    }
    m->addSeparator();
    Pridej(m, "ActDenikUzivatele", QStringLiteral("Deník uživatele ..."), &TKPrikazySlozek::ActDenikUzivateleExecute);
    Pridej(m, "ActKalendarUzivatele", QStringLiteral("Kalendář uživatele ..."),
           &TKPrikazySlozek::ActKalendarUzivateleExecute);
    // The global delegate action, offered over the InBox under its own caption.
    QAction* delegat = m->addAction(QString(), this, [] {
        // Looked up when triggered, so the entry follows whatever global action exists at that
        // moment. Its caption is empty until PopMnTreePopup copies the global one.
        if (QAction* globalni = GlobalniDelegat())
            globalni->trigger();
    });
    delegat->setObjectName(QStringLiteral("ItMenuTreeDelegat"));
    FAkce.emplace(delegat->objectName(), delegat);
    m->addSeparator();
    // The parcel and the letter share one method; the argument is true for the paper letter.
    QAction* zasilka = m->addAction(QStringLiteral("Odeslat zásilku kontaktům"), this, [this] { NovaZasilkaKontaktum(false); });
    zasilka->setObjectName(QStringLiteral("ActNewZasilkaKontaktum"));
    FAkce.emplace(zasilka->objectName(), zasilka);
    QAction* dopis = m->addAction(QStringLiteral("Odeslat dopis (papírový) kontaktům"), this, [this] { NovaZasilkaKontaktum(true); });
    dopis->setObjectName(QStringLiteral("ActNewPostaKontaktum"));
    FAkce.emplace(dopis->objectName(), dopis);
    Pridej(m, "ActPropojitLSchranka", QStringLiteral("Propojit s objekty v L-schránce"),
           &TKPrikazySlozek::ActPropojitLSchrankaExecute);
    Pridej(m, "ActStdPlatnostMailu", QStringLiteral("Nastavit std. platnost e-mailů"),
           &TKPrikazySlozek::ActStdPlatnostMailuExecute);
    Pridej(m, "ActResetInfoProblDod", QStringLiteral("Reset informace o problémech dodávky"),
           &TKPrikazySlozek::ActResetInfoProblDodExecute);
    // The signal comes before the menu is displayed, so the entries match the node that is current
    // at that moment.
    connect(FPopMnTree, &QMenu::aboutToShow, this, &TKPrikazySlozek::PopMnTreePopup);
    // Gives the actions a defined state before the menu is opened for the first time. It has to
    // stay last, because Akce raises for a name that is not registered yet.
    PopMnTreePopup();
}

TKPrikazySlozek::~TKPrikazySlozek() = default;

// The name becomes both the object name and the key for Akce. A repeated name would keep the first
// action in the map, since emplace does not overwrite.
QAction* TKPrikazySlozek::Pridej(QMenu* menu, const char* jmeno, const QString& titulek,
                                 void (TKPrikazySlozek::*prikaz)())
{
    QAction* akce = menu->addAction(titulek, this, prikaz);
    akce->setObjectName(QLatin1String(jmeno));
    FAkce.emplace(akce->objectName(), akce);
    return akce;
}

// Raises instead of answering null, so callers use the result without a test.
QAction* TKPrikazySlozek::Akce(const QString& jmeno) const
{
    const auto it = FAkce.find(jmeno);
    if (it == FAkce.end())
        throw ExceptLumravia(QStringLiteral("Strom složek nemá příkaz %1").arg(jmeno));
    return it->second;
}

// Null when the window has no tree, when no item is current, or when the current item is of
// another class. A non-null answer therefore also proves that StromSlozek exists, which the rename
// and refresh commands rely on.
TKTreeFolderNode* TKPrikazySlozek::Uzel() const
{
    TKDBTreeFolders* strom = FOkno.StromSlozek();
    return strom ? dynamic_cast<TKTreeFolderNode*>(strom->currentItem()) : nullptr;
}

// Unlike Uzel, which stays silent, this reports an internal error under the name of the calling
// routine. It guards commands that use the tree without a further test.
bool TKPrikazySlozek::MaStrom(const QString& rutina) const
{
    if (FOkno.StromSlozek())
        return true;
    MsgInternalError(nullptr, rutina, QStringLiteral("Není přiřazen StromSlozek"), kve_Stredni);
    return false;
}

TKUzelPopupu TKPrikazySlozek::UzelPopupu() const
{
    TKUzelPopupu popis;
    const TKTreeFolderNode* uzel = Uzel();
    if (!uzel)
        return popis;
    TDbZakl& zakl = TDbZakl::Current();
    popis.Vybran = true;
    popis.Druh = uzel->Druh();
    popis.KodTridy = uzel->KodTridy();
    popis.MaIdSlozky = !uzel->IdObjektu().isEmpty();
    popis.IdJeUzivatel = uzel->IdObjektu() == zakl.UserLumra().IdUzivatele();
    popis.MaPotomky = uzel->childCount() > 0;
    // Taken from the window's current folder rather than from the node; without a current folder
    // it is false.
    popis.VyhledavaciSlozka = FOkno.AktSlozka() && FOkno.AktSlozka()->JeVyhledavaciSlozka();
    // The right is asked from the database at each opening of the menu, and only for a node with
    // an id. A failed query is reported and the description is still returned, so the menu opens
    // anyway.
    if (popis.MaIdSlozky)
        try {
            popis.PravoZapisu = zakl.WDbLumravia().PravoObjctUziv(uzel->IdObjektu(), 1, QString());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("PopMnTreePopup"));
        }
    return popis;
}

void TKPrikazySlozek::PopMnTreePopup()
{
    const TKStavPopupu s = StavPopupuStromu(UzelPopupu());
    // Some commands are greyed out and others disappear: povol changes only whether an entry can
    // be used, ukaz whether it is seen. Both go through Akce, so a mistyped name raises.
    const auto povol = [this](const char* jmeno, bool zapnuto) { Akce(QLatin1String(jmeno))->setEnabled(zapnuto); };
    const auto ukaz = [this](const char* jmeno, bool zapnuto) { Akce(QLatin1String(jmeno))->setVisible(zapnuto); };
    povol("ItMenuTreeViewSlozka", s.Prohlizec);
    povol("ItMenuTreeVlastnosti", s.Vlastnosti);
    povol("ItMenuTreePravaPodslozkam", s.PravaPodslozkam);
    povol("ActNewSlozka", s.NovaSlozka);
    // The action carries the class code of the selected node as its data, renewed at each opening.
    Akce(QStringLiteral("ActNewSlozka"))->setData(s.TridaNoveSlozky);
    povol("ActDelSlozka", s.Odstraneni);
    povol("ActRenameSlozka", s.Prejmenovani);
    FPrepisPoradi->setEnabled(s.PrepisPoradi);
    povol("ItMenuNodeExpand", s.UzelRozbalit);
    povol("ItMenuNodeCollapse", s.UzelRozbalit);
    ukaz("ActNewZasilkaKontaktum", s.Zasilka);
    ukaz("ActNewPostaKontaktum", s.Dopis);
    ukaz("ActDenikUzivatele", s.Denik);
    ukaz("ActKalendarUzivatele", s.Kalendar);
    QAction* globalni = GlobalniDelegat();
    QAction* delegat = Akce(QStringLiteral("ItMenuTreeDelegat"));
    // The entry mirrors the global action in caption, visibility and enabled state. Without a
    // global action it is hidden, disabled and has no text; with one it still shows only over a
    // node of kind 5.
    delegat->setText(globalni ? globalni->text() : QString());
    delegat->setVisible(s.Delegovat && globalni && globalni->isVisible());
    delegat->setEnabled(globalni && globalni->isEnabled());
    ukaz("ActPropojitLSchranka", s.LSchranka);
    ukaz("ActStdPlatnostMailu", s.StdPlatnost);
    ukaz("ActResetInfoProblDod", s.ResetDodavky);
}

// ---- Folder commands ------------------------------------------------------------

void TKPrikazySlozek::ItMenuTreeViewSlozkaClick()
{
    TKTreeFolderNode* uzel = Uzel();
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (!uzel || uzel->IdObjektu().isEmpty() || !globAkce)
        return;
    try {
        // The request is given the address of this object, so it is declared first and outlives
        // the request.
        TKDatObjekt slozka;
        slozka.Stabilizuj(uzel->IdObjektu());
        TKZadostOprohlizec zadost;
        zadost.SetObjekt(&slozka);
        zadost.SetPriznak(PriznakSlozky);
        globAkce->OtevriProhlizec(zadost, nullptr);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ItMenuTreeViewSlozkaClick"));
    }
}

void TKPrikazySlozek::ItMenuTreeVlastnostiClick()
{
    const TKTreeFolderNode* uzel = Uzel();
    // Showing the properties is a hook set elsewhere; while nobody has set it, the command does
    // nothing.
    const TKHakyChybovychOken* haky = TKHakyChybovychOken::Najdi();
    if (uzel && !uzel->IdObjektu().isEmpty() && haky && haky->OnVlastnostiObjektu)
        haky->OnVlastnostiObjektu(&FOkno, IdNaCislo(uzel->IdObjektu()));
}

void TKPrikazySlozek::ItMenuTreePravaPodslozkamClick()
{
    const TKTreeFolderNode* uzel = Uzel();
    if (!uzel || uzel->IdObjektu().isEmpty())
        return;
    TKRadioButtonDialog dialog;
    dialog.SetTitle(Akce(QStringLiteral("ItMenuTreePravaPodslozkam"))->text());
    dialog.SetInfoText(QStringLiteral("Provést pro všechny podsložky nastavení práv\r\nstejně, jako má složka ")
                       + uzel->text(0));
    // Each item is a caption and a value separated by a bar; SelectedItem is compared with the
    // value. The preselected "False" only adds missing rights, so removing the extra ones takes a
    // deliberate choice.
    dialog.SetItems({QStringLiteral("Pouze přidat práva, která dosud nemá|False"),
                     QStringLiteral("Zcela srovnat, tedy také odebrat, co přebývá|True")});
    dialog.SetSelectedItem(QStringLiteral("False"));
    dialog.PozicujNadForm(&FOkno);
    if (!dialog.Execute())
        return;
    try {
        TKPresypaciHodiny hodiny;
        // The id goes in as a number and the choice is mapped to one of two fixed words, so no
        // free text reaches the SQL.
        TDbZakl::Current().WDbLumravia().ProvedSQL(
            QStringLiteral("Call Prava_Objct_Copy_Recurse(%1,%2,0)")
                .arg(IdNaCislo(uzel->IdObjektu()))
                .arg(dialog.SelectedItem() == QLatin1String("True") ? QStringLiteral("True") : QStringLiteral("False")));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ItMenuTreePravaPodslozkamClick"));
        // Leaves here so that "Nastaveno" appears only after the call has succeeded.
        return;
    }
    ZobrazZpravu(QStringLiteral("Nastaveno"));
}

void TKPrikazySlozek::ActNewSlozkaExecute()
{
    TKTreeFolderNode* uzel = Uzel();
    if (!uzel || !MaStrom(QStringLiteral("ActNewSlozkaExecute")))
        return;
    TKDBTreeFolders* strom = FOkno.StromSlozek();
    try {
        // Classes whose code begins with OBSLDK get their new folder through the viewer, in the
        // mode for a new object. Other classes are created directly by the tree, which ends the
        // command.
        if (!uzel->KodTridy().startsWith(QLatin1String("OBSLDK"))) {
            strom->CreateSlozka();
            return;
        }
        TGlobAkce* globAkce = TGlobAkce::Find();
        if (!globAkce)
            return;
        TKZadostOprohlizec zadost;
        zadost.Objekt()->SetKodTridy(uzel->KodTridy());
        zadost.SetRezim(kzp_Novy);
        globAkce->OtevriProhlizec(zadost, nullptr);
        // Climbs from the selected node to the top of its branch, and the refresh starts there. A
        // top item that is not a folder node is left alone.
        QTreeWidgetItem* koren = uzel;
        while (koren->parent())
            koren = koren->parent();
        if (auto* korenSlozky = dynamic_cast<TKTreeFolderNode*>(koren))
            strom->RefreshUzel(korenSlozky);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNewSlozkaExecute"));
    }
}

// A refused or failed delete is told: the folder stays, and so must the reason.
void TKPrikazySlozek::ActDelSlozkaExecute()
{
    // The node only has to exist; what is deleted is the window's current folder, which must have
    // an id.
    if (!Uzel() || !FOkno.AktSlozka() || FOkno.AktSlozka()->GetId().isEmpty())
        return;
    try {
        TDeleteDialog dialog;
        dialog.SetOptions(dePovolDelObjekt | deVzdyDotaz);
        dialog.SetObjekt(FOkno.AktSlozka());
        dialog.SetProtiObjekt(nullptr);
        dialog.SetVazba(nullptr);
        dialog.Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDelSlozkaExecute"));
    }
}

// Only starts editing in the first column; storing the new name is not done here.
void TKPrikazySlozek::ActRenameSlozkaExecute()
{
    if (TKTreeFolderNode* uzel = Uzel())
        FOkno.StromSlozek()->editItem(uzel, 0);
}

void TKPrikazySlozek::ActRefrSlozkaNodeExecute()
{
    TKTreeFolderNode* uzel = Uzel();
    if (!uzel)
        return;
    try {
        FOkno.StromSlozek()->RefreshUzel(uzel);
    } catch (std::exception&) {
        // The node stays as it was; the next refresh tries again.
    }
}

void TKPrikazySlozek::UzelRozbalit(bool rozbalit)
{
    if (TKTreeFolderNode* uzel = Uzel())
        ExpandujPodstrom(uzel, rozbalit);
}

void TKPrikazySlozek::ActPropojitLSchrankaExecute()
{
    // The link to the L-schránka is a function held in the shell's registry. Without it, or
    // without a current folder that has an id, the command ends silently.
    const auto& propojit = TRegistryShellu::Current().PropojitSKosikem;
    if (propojit && FOkno.AktSlozka() && !FOkno.AktSlozka()->GetId().isEmpty())
        propojit(&FOkno, *FOkno.AktSlozka());
}

// ---- Another user's journal and calendar --------------------------------------

void TKPrikazySlozek::ActDenikUzivateleExecute()
{
    ZobrazCizihoUzivatele(false);
}

void TKPrikazySlozek::ActKalendarUzivateleExecute()
{
    ZobrazCizihoUzivatele(true);
}

// Shared path of the journal and calendar commands: build the filter, let the user choose, point
// the tree at the chosen user, then show the folder in the current view. Cancelling the choice
// leaves tree and view as they were.
void TKPrikazySlozek::ZobrazCizihoUzivatele(bool kalendar)
{
    if (!MaStrom(kalendar ? QStringLiteral("ActKalendarUzivateleExecute") : QStringLiteral("ActDenikUzivateleExecute")))
        return;
    TDbZakl& zakl = TDbZakl::Current();
    const TKUserLumra& uzivatel = zakl.UserLumra();
    TKFilter filtr;
    // Top managers and top administrators pass true for vsichni, so the sharing test is dropped
    // for them, but the system and mailer accounts stay excluded.
    filtr.SetVyraz(PodminkaCizichUzivatelu(kalendar, zakl.GlobInfo().IdUserSystem, zakl.GlobInfo().IdUserLumraMailer,
                                           uzivatel.GetTopManager() || uzivatel.GetTopAdmin()));
    filtr.SetPopis(QStringLiteral("Uživatelé, kterým mohu nahlížet do kalendáře"));
    // The choice works on a separate object preset from the current folder, so the window's own
    // folder object is not the one being changed.
    TKDatObjekt vybrany;
    if (FOkno.AktSlozka())
        vybrany.Assign(FOkno.AktSlozka());
    try {
        if (kalendar) {
            TFormDialogKalVolbaUserGrp dialog(&FOkno);
            dialog.SetFilterKontext(&filtr);
            dialog.SetIdVybrane(vybrany.GetId());
            if (ZobrazFormular(&dialog, true) != mrOk || dialog.DejIdVybrane().isEmpty())
                return;
            // The calendar dialog answers only an id, from which the object is set up here; the
            // journal's VyberObjekt gets the object itself to fill.
            vybrany.Stabilizuj(dialog.DejIdVybrane());
        } else {
            TGlobAkce* globAkce = TGlobAkce::Find();
            vybrany.SetKodTridy(QStringLiteral("OBSUOSUZ"));
            if (!globAkce || !globAkce->VyberObjekt(QStringLiteral("OBSUOSUZ"), &FOkno, vybrany,
                                                    QStringLiteral("Volba uživatele pro deník"), 0, &filtr))
                return;
        }
        // Nothing is switched when the choice is empty or is the folder already shown.
        if (vybrany.GetId().isEmpty() || (FOkno.AktSlozka() && vybrany.GetId() == FOkno.AktSlozka()->GetId()))
            return;
        TKDBTreeFolders* strom = FOkno.StromSlozek();
        if (kalendar)
            strom->NastavKalendarUzivatele(vybrany);
        else
            strom->NastavDenikUzivatele(vybrany);
        if (IFolderView* frame = FOkno.AktFolderView())
            frame->ZobrazSlozku(&vybrany, -1, nullptr, QStringLiteral("OB"),
                                quint8(kalendar ? DruhKalendarePopupu : DruhDenikuPopupu));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr,
                       kalendar ? QStringLiteral("ActKalendarUzivateleExecute") : QStringLiteral("ActDenikUzivateleExecute"));
    }
}

// ---- Mass actions ---------------------------------------------------------------

void TKPrikazySlozek::NovaZasilkaKontaktum(bool dopis)
{
    // The list comes from the view currently shown, so a window without a folder view cannot start
    // this command. In that case the parcel warns the user while the letter ends without a
    // message.
    TKDatObjekt* slozka = FOkno.AktSlozka();
    IFolderView* frame = FOkno.AktFolderView();
    TKWQuerySezDO* seznam = frame ? frame->GetQueSeznam() : nullptr;
    if (!FOkno.StromSlozek() || !Uzel() || !slozka || !slozka->DatovaTrida() || !seznam) {
        if (!dopis)
            ZobrazVarovani(QStringLiteral("Nová zásilka kontaktům nelze vytvořit - není zvolená složka."));
        return;
    }
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (!globAkce)
        return;
    const QString trida = dopis ? TridaDopisu : TridaZasilky;
    try {
        TKZadostOprohlizec zadost;
        zadost.Objekt()->SetKodTridy(trida);
        // The current folder becomes the master object of the new parcel or letter.
        zadost.SetMasterObjekt(slozka);
        if (dopis)
            zadost.SetFiltrProVolbuSablony(PodminkaSablonDopisu());
        // The viewer's mode follows from the number of templates available for the class. The
        // parameters are then filled from the list, and both must be ready before the viewer is
        // opened.
        zadost.SetRezim(RezimKontaktum(PocetSablonKontaktum(TDbZakl::Current().WDbLumravia(), trida)));
        NaplnParametryKontaktum(*zadost.DejParams(), *seznam, FOkno.DejKodTridy());
        globAkce->OtevriProhlizec(zadost, nullptr);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr,
                       dopis ? QStringLiteral("ActNewPostaKontaktumExecute") : QStringLiteral("ActNewZasilkaKontaktumExecute"));
    }
}

void TKPrikazySlozek::ActStdPlatnostMailuExecute()
{
    const TKTreeFolderNode* uzel = Uzel();
    TKDatObjekt* slozka = FOkno.AktSlozka();
    IFolderView* frame = FOkno.AktFolderView();
    TKWQuerySezDO* seznam = frame ? frame->GetQueSeznam() : nullptr;
    // Besides the folder, the list must be open, because its records are what the command works
    // through.
    if (!uzel || !slozka || !slozka->DatovaTrida() || !seznam || !seznam->Active()) {
        ZobrazZpravu(QStringLiteral("Nelze nastavit std. platnost e-mailů - není to skutečná složka"));
        return;
    }
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Platnost zásilek"));
    dialog.SetInfoText(QStringLiteral("Zadejte novou std. platnost zásilek\r\npro zobrazené kontakty v této složce (%1)")
                           .arg(seznam->RecordCount()));
    dialog.SetRadioGroupTitle(QStringLiteral("Nová platnost"));
    // The value after the bar is a number of days, read below with toInt: "2 týdny|14" passes 14.
    // "365" is preselected.
    dialog.SetItems({QStringLiteral("Den|1"), QStringLiteral("Týden|7"), QStringLiteral("2 týdny|14"),
                     QStringLiteral("Měsíc|30"), QStringLiteral("3 měsíce|90"), QStringLiteral("6 měsíců|180"),
                     QStringLiteral("9 měsíců|270"), QStringLiteral("Rok|365"), QStringLiteral("2 Roky|730"),
                     QStringLiteral("3 Roky|1095"), QStringLiteral("5 let|1825"), QStringLiteral("7 let|2555"),
                     QStringLiteral("10 let|3650"), QStringLiteral("<bez omezení>|9999")});
    dialog.SetSelectedItem(QStringLiteral("365"));
    dialog.SetCheckCaption(QStringLiteral("Pouze zvyšovat (jinak vynechat)"));
    dialog.SetCheckValue(Qt::Unchecked);
    dialog.PozicujNadForm(&FOkno);
    if (!dialog.Execute())
        return;
    TKVysledekPlatnosti vysledek;
    {
        TKPresypaciHodiny hodiny;
        // The list itself is handed to NastavPlatnostMailu, so the position is remembered first
        // and the controls are detached for the duration of the run.
        const TBookmark pozice = seznam->Bookmark();
        seznam->DisableControls();
        try {
            vysledek = NastavPlatnostMailu(TDbZakl::Current().WDbLumravia(), *seznam, dialog.SelectedItem().toInt(),
                                           dialog.CheckValue() == Qt::Checked, nullptr);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActStdPlatnostMailuExecute"));
        }
        // The bookmark is tested first, because its record may no longer be there. Since the
        // handler above does not return, the position and the controls are restored after a
        // failure too; skipping EnableControls would leave the grid frozen.
        if (seznam->BookmarkValid(pozice))
            seznam->GotoBookmark(pozice);
        seznam->EnableControls();
    }
    ZobrazZpravu(QStringLiteral("Z celkového počtu %1 kontaktů byla nová platnost nastavena %2 kontaktům.")
                     .arg(vysledek.Kontaktu)
                     .arg(vysledek.Nastaveno));
    // Contacts that failed are listed one per line in a separate warning, after the totals.
    if (!vysledek.Chyby.isEmpty())
        ZobrazVarovani(QStringLiteral("Platnost se nepodařilo nastavit těmto kontaktům:\r\n")
                       + vysledek.Chyby.join(QStringLiteral("\r\n")));
}

void TKPrikazySlozek::ActResetInfoProblDodExecute()
{
    TKDatObjekt* slozka = FOkno.AktSlozka();
    if (!slozka || slozka->GetId().isEmpty())
        return;
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Reset"));
    dialog.SetInfoText(QStringLiteral("Opravdu spustit Reset informace o problémech dodávky?"));
    dialog.SetItems({QStringLiteral("Spustit pouze pro produkty v této složce|J"),
                     QStringLiteral("Spustit pro produkty v této složce a všech jejích podsložkách|R")});
    // The narrower choice, this folder alone, is preselected.
    dialog.SetSelectedItem(QStringLiteral("J"));
    dialog.PozicujNadForm(&FOkno);
    if (!dialog.Execute())
        return;
    TDbZakl& zakl = TDbZakl::Current();
    // Id and name are copied before the reset, so the callback and the closing message do not
    // depend on the folder object staying the same.
    const QString id = slozka->GetId();
    const QString nazev = slozka->Nazev();
    try {
        TKPresypaciHodiny hodiny;
        // "R" includes the subfolders, "J" does not. The callback reports that the nesting limit
        // was exceeded; it captures local variables by reference, so it must not be called after
        // this method returns.
        ResetProblemuDodavky(zakl.WDbLumravia(), id, dialog.SelectedItem() == QLatin1String("R"), [&] {
            zakl.ZpravaVarovani(QStringLiteral("Překročen limit vnoření, pravděpodobně došlo k zacyklení."), id, nazev);
        });
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActResetInfoProblDodExecute"));
        // A failed reset ends here, so the closing information is not sent for it.
        return;
    }
    zakl.ZpravaInfo(QStringLiteral("Produktům v této složce a všech jejích podsložkách\r\n"
                                   "byla zresetována informace o problémech dodávky."),
                    id, nazev);
}
