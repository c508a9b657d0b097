#pragma once

#include <QAction>
#include <QObject>
#include <functional>

class QMenu;
class TCustomImageList;
class TKDatovaTrida;
class TKUserLumra;
class TKXSubmenuItem;

// A menu item standing for one object class: its caption the class's
// name, its picture the class's tree-node icon.
class TKXMenuItemTrida : public QAction {
    Q_OBJECT
public:
    explicit TKXMenuItemTrida(QObject* owner = nullptr);

    TKDatovaTrida* Trida() const { return FTrida; }
    void SetTrida(TKDatovaTrida* value, const TCustomImageList* ikony = nullptr);
    int ImageIndex() const { return FImageIndex; }
    // The item may be chosen itself, not only its submenu's items.
    bool Volitelna() const { return FVolitelna; }
    void SetVolitelna(bool value) { FVolitelna = value; }

private:
    TKDatovaTrida* FTrida = nullptr;
    int FImageIndex = -1;
    bool FVolitelna = true;
};

// The tree of the object classes below one root class as the user's class
// registry has them: one item per class, its subclasses as its submenu.
// Windows put its Items() into their menus to let the user pick a class,
// mostly the class of a new object; OnItemClick reports the pick. A
// submenu whose class may itself be picked opens with an item of that
// class, since a Qt submenu item only opens its submenu.
class TKXSubMenuVsechnyTridy : public QObject {
    Q_OBJECT
public:
    static constexpr const char* KodUzivatelu = "OBSUOSUZ";

    explicit TKXSubMenuVsechnyTridy(QObject* owner = nullptr);
    ~TKXSubMenuVsechnyTridy() override;

    // The root item whose menu holds the classes.
    TKXSubmenuItem* Items() const { return FItems; }
    QString TridaRoot() const { return FTridaRoot; }
    void SetTridaRoot(const QString& value);
    TKUserLumra* UserLumra() const { return FUser; }
    void SetUserLumra(TKUserLumra* value);
    // The menu serves creating objects: a class is listed when the user may
    // insert it, it has subclasses, or the user is a developer; only a
    // class that allows creating objects can be picked.
    bool ActionCanCreate() const { return FActionCanCreate; }
    void SetActionCanCreate(bool value);
    bool DelatUzivatele() const { return FDelatUzivatele; }
    void SetDelatUzivatele(bool value) { FDelatUzivatele = value; }
    bool VcetnePrvniTridy() const { return FVcetnePrvniTridy; }
    void SetVcetnePrvniTridy(bool value) { FVcetnePrvniTridy = value; }
    const TCustomImageList* Images() const { return FImages; }
    void SetImages(const TCustomImageList* value) { FImages = value; }

    // Builds the menu again; the steps a stored form ran after loading.
    void Sestav();
    void Loaded() { Sestav(); }

    std::function<void(TKXMenuItemTrida* item, TKDatovaTrida* trida)> OnItemClick;

private:
    void PridejPodtridy(TKXMenuItemTrida* rodic, TKDatovaTrida* trida);
    bool Kvalifikuje(const TKDatovaTrida* trida) const;
    TKXMenuItemTrida* NovaPolozka(TKDatovaTrida* trida, QObject* vlastnik);
    QMenu* UdelejPodmenu(TKXMenuItemTrida* rodic);
    void Klik(TKXMenuItemTrida* polozka);
    bool LzeVybrat(const TKDatovaTrida* trida) const;

    TKXSubmenuItem* FItems;
    QString FTridaRoot;
    TKUserLumra* FUser = nullptr;
    bool FActionCanCreate = false;
    bool FDelatUzivatele = true;
    bool FVcetnePrvniTridy = false;
    const TCustomImageList* FImages = nullptr;
};
