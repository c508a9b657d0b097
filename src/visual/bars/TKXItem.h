#pragma once

#include "visual/actions/TTBItemDisplayMode.h"

#include <QAction>
#include <QDateTime>
#include <QPointer>

class QMenu;
class TCustomIniFile;
class TCustomImageList;

// May an item be cloned into a toolbar, and is the clone shown.
enum TCloneMode { acAllowCloneVis, acAllowClone, acNotAllowClone };

// What the system's toolbar and menu items keep beside the QAction: the
// position the user gave the item among its siblings, the item it is a
// clone of, whether it may be cloned and how the clone shows, and its
// image number in the window's icon list. The item's name is its
// objectName; its hint is the status tip shown in the status bar.
// The key of an item's or a bar's visibility in the stored layout.
inline const QString KlicVisible = QStringLiteral("VISIBLE");

class TKXItemVlastnosti {
public:
    int Pozice() const { return FPozice; }
    void SetPozice(int value) { FPozice = value; }
    QAction* Zdroj() const { return FZdroj; }
    void SetZdroj(QAction* value) { FZdroj = value; }
    TCloneMode CloneMode() const { return FCloneMode; }
    void SetCloneMode(TCloneMode value) { FCloneMode = value; }
    TTBItemDisplayMode DisplayModeToolbar() const { return FDisplayModeToolbar; }
    void SetDisplayModeToolbar(TTBItemDisplayMode value) { FDisplayModeToolbar = value; }
    // The display mode of this item's own button (a clone takes the
    // source's DisplayModeToolbar).
    TTBItemDisplayMode DisplayMode() const { return FDisplayMode; }
    void SetDisplayMode(TTBItemDisplayMode value) { FDisplayMode = value; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value) { FImageIndex = value; }

private:
    int FPozice = -1;
    QPointer<QAction> FZdroj;
    TCloneMode FCloneMode = acAllowCloneVis;
    TTBItemDisplayMode FDisplayModeToolbar = nbdmDefault;
    TTBItemDisplayMode FDisplayMode = nbdmDefault;
    int FImageIndex = -1;
};

// A button or menu command of the system's toolbars and menus.
class TKXItem : public QAction, public TKXItemVlastnosti {
    Q_OBJECT
public:
    explicit TKXItem(QObject* owner = nullptr);
    TKXItem(const QString& caption, QObject* owner);

    // Created at run time (activities): its stored state is never restored.
    bool LumraDynamicItem() const { return FDynamicItem; }
    void SetLumraDynamicItem(bool value) { FDynamicItem = value; }

private:
    bool FDynamicItem = false;
};

// A submenu of the system's menus and toolbars: its items are the
// actions of its own menu.
class TKXSubmenuItem : public QAction, public TKXItemVlastnosti {
    Q_OBJECT
public:
    explicit TKXSubmenuItem(QObject* owner = nullptr);
    TKXSubmenuItem(const QString& caption, QObject* owner);
    ~TKXSubmenuItem() override;

    QMenu* Menu() const { return FMenu; }
    // Class codes for which the insert submenu and the activities were built.
    QString KodTridyInsAkce() const { return FKodTridyInsAkce; }
    void SetKodTridyInsAkce(const QString& value) { FKodTridyInsAkce = value; }
    QString KodTridyCinnosti() const { return FKodTridyCinnosti; }
    void SetKodTridyCinnosti(const QString& value) { FKodTridyCinnosti = value; }
    QDateTime CasSestaveni() const { return FCasSestaveni; }
    void SetCasSestaveni(const QDateTime& value) { FCasSestaveni = value; }
    // The insert-menu builder filled it from the recently created classes
    // (not from all the subclasses).
    bool Naplneno() const { return FNaplneno; }
    void SetNaplneno(bool value) { FNaplneno = value; }

    // The indexes of the first two items with the tag (an item's tag is its
    // "Tag" property); true only when both exist, both -1 when none.
    bool NajdiOddelovace(int tag, int& prvni, int& druhy) const;

private:
    QMenu* FMenu;
    QString FKodTridyInsAkce;
    QString FKodTridyCinnosti;
    QDateTime FCasSestaveni;
    bool FNaplneno = false;
};

// A navigation button of the data-aware toolbar.
class TKXDesignItem : public TKXItem {
    Q_OBJECT
public:
    using TKXItem::TKXItem;
};

// The hint: the status tip, also the button's tool tip.
void NastavNapovedu(QAction* polozka, const QString& text);
// Takes the source's caption, hint, icon, image number, check and enabled
// state, visibility and display mode (a clone shows as the source's
// DisplayModeToolbar says); a TKXItem source also gives its dynamic mark.
void PrevezmiVlastnosti(QAction* cil, const QAction* zdroj);
// The item's CHECKED, VISIBLE and POSITION in its section (its name).
void NactiPolozku(QAction* polozka, const TCustomIniFile& ini);
void UlozPolozku(const QAction* polozka, TCustomIniFile& ini);

// The common fields of an item of the three classes, or null.
TKXItemVlastnosti* VlastnostiPolozky(QAction* polozka);
const TKXItemVlastnosti* VlastnostiPolozky(const QAction* polozka);
// An item whose state the stored layout may set (not a dynamic item).
bool ObnovujeSeZNastaveni(QAction* polozka);
// Moves an item of a toolbar or menu to the index among its siblings.
void PresunPolozku(QWidget* kontejner, QAction* polozka, int index);
// The item's icon from the list by its image number.
void NastavIkonu(QAction* polozka, const TCustomImageList* ikony);
// Shows the hint of the menu item under the mouse in the status bar while
// the menu is open.
void SledujNapovedu(QMenu* menu);
