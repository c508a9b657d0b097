/*
 * Turns the flat class registry into nested menus. Sestav empties the root menu, finds the root
 * class by its code and lets PridejPodtridy descend, matching each class's parent code.
 * Kvalifikuje decides what is listed and LzeVybrat what may be picked; these differ, since a class
 * can be shown just as the way to its subclasses.
 */
#include "visual/bars/TKXSubMenuVsechnyTridy.h"

#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/widgets/TCustomImageList.h"
#include "visual/bars/TKXItem.h"

#include <QMenu>

TKXMenuItemTrida::TKXMenuItemTrida(QObject* owner) : QAction(owner) {}

void TKXMenuItemTrida::SetTrida(TKDatovaTrida* value, const TCustomImageList* ikony)
{
    // Null drops the class but keeps the old caption and icon.
    FTrida = value;
    if (!value)
        return;
    setText(value->Nazev());
    FImageIndex = value->IkonaUzlu();
    if (ikony)
        setIcon(ikony->Icon(FImageIndex));
}

TKXSubMenuVsechnyTridy::TKXSubMenuVsechnyTridy(QObject* owner)
    : QObject(owner), FItems(new TKXSubmenuItem(QStringLiteral("Třídy"), this))
{
}

TKXSubMenuVsechnyTridy::~TKXSubMenuVsechnyTridy() = default;

// Root, user and create mode rebuild the menu when they change. The other options are only stored
// and show at the next Sestav.
void TKXSubMenuVsechnyTridy::SetTridaRoot(const QString& value)
{
    if (value == FTridaRoot)
        return;
    FTridaRoot = value;
    Sestav();
}

void TKXSubMenuVsechnyTridy::SetUserLumra(TKUserLumra* value)
{
    if (value == FUser)
        return;
    FUser = value;
    Sestav();
}

void TKXSubMenuVsechnyTridy::SetActionCanCreate(bool value)
{
    if (value == FActionCanCreate)
        return;
    FActionCanCreate = value;
    Sestav();
}

void TKXSubMenuVsechnyTridy::Sestav()
{
    QMenu* menu = FItems->Menu();
    menu->clear();
    // Clearing the menu removes its actions, but submenus are separate child widgets and would
    // pile up with each rebuild. Deleting the direct children takes the deeper ones with them.
    qDeleteAll(menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    if (!FUser || FTridaRoot.isEmpty())
        return;
    TKDatovaTrida* koren = nullptr;
    try {
        koren = TKDatoveTridy::DejTriduPodleKodu(FUser->DatoveTridy(), FTridaRoot, false);
    } catch (std::exception&) {
        // An unknown root leaves the menu empty.
        return;
    }
    if (koren)
        PridejPodtridy(nullptr, koren);
}

// A null parent means the top level, the only call that may add the root class itself. Each level
// scans the whole registry, so siblings keep its order; the parent codes must form no loop or the
// recursion would not end.
void TKXSubMenuVsechnyTridy::PridejPodtridy(TKXMenuItemTrida* rodic, TKDatovaTrida* trida)
{
    if (!rodic && FVcetnePrvniTridy) {
        rodic = NovaPolozka(trida, FItems->Menu());
        FItems->Menu()->addAction(rodic);
    }
    const TKDatoveTridy* tridy = FUser->DatoveTridy();
    for (int i = 0; i < tridy->PocetTrid(); ++i) {
        TKDatovaTrida* podtrida = tridy->Trida(i);
        // A class rejected here takes its whole subtree with it, as the recursion is not entered.
        if (podtrida->KodOtce() != trida->KodTridy() || !Kvalifikuje(podtrida))
            continue;
        if (!FDelatUzivatele && podtrida->KodTridy() == QLatin1String(KodUzivatelu))
            continue;
        // The submenu is made only for a child that passed the tests, so a class whose subclasses
        // are all rejected stays a plain item.
        QMenu* cil = rodic ? UdelejPodmenu(rodic) : FItems->Menu();
        TKXMenuItemTrida* polozka = NovaPolozka(podtrida, cil);
        cil->addAction(polozka);
        PridejPodtridy(polozka, podtrida);
    }
}

bool TKXSubMenuVsechnyTridy::Kvalifikuje(const TKDatovaTrida* trida) const
{
    // The class OB is exempt from the availability test.
    if (trida->KodTridy() != QLatin1String("OB") && !trida->GetDostupna())
        return false;
    return !FActionCanCreate || trida->PravoIns() || trida->MaPodtridy() || FUser->GetVyvojar();
}

bool TKXSubMenuVsechnyTridy::LzeVybrat(const TKDatovaTrida* trida) const
{
    return !FActionCanCreate || trida->GetCanCreate();
}

TKXMenuItemTrida* TKXSubMenuVsechnyTridy::NovaPolozka(TKDatovaTrida* trida, QObject* vlastnik)
{
    auto* polozka = new TKXMenuItemTrida(vlastnik);
    polozka->SetTrida(trida, FImages);
    polozka->SetVolitelna(LzeVybrat(trida));
    connect(polozka, &QAction::triggered, this, [this, polozka] { Klik(polozka); });
    return polozka;
}

// A parent item gets its submenu with its first child; a parent that may be
// picked itself opens its submenu with an item of its own class.
QMenu* TKXSubMenuVsechnyTridy::UdelejPodmenu(TKXMenuItemTrida* rodic)
{
    if (QMenu* menu = rodic->menu())
        return menu;
    // The menu holding the parent item owns the new submenu, which is how Sestav finds it for
    // deletion.
    auto* menu = new QMenu(rodic->text(), qobject_cast<QWidget*>(rodic->parent()));
    rodic->setMenu(menu);
    // Runs before the first child is added, so the class's own item and the separator come on top.
    if (rodic->Volitelna()) {
        menu->addAction(NovaPolozka(rodic->Trida(), menu));
        menu->addSeparator();
    }
    return menu;
}

void TKXSubMenuVsechnyTridy::Klik(TKXMenuItemTrida* polozka)
{
    // Items that may not be picked are not disabled, so the click itself has to test it.
    if (OnItemClick && LzeVybrat(polozka->Trida()))
        OnItemClick(polozka, polozka->Trida());
}
