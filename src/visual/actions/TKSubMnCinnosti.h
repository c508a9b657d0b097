#pragma once

#include "visual/actions/TKActCinnost.h"

#include <QAction>
#include <QMenu>
#include <memory>

class TDataSet;
class TKDatObjekt;
class TKVazba;

// Tag of the two separators between which a menu's activities are filled.
constexpr int TagOddelovaceCinnosti = 666;

// A menu item that shows and runs an activity: the registered one, or its
// own copy that it owns. Items made at run time are marked dynamic.
class TKPolozkaCinnosti : public QAction {
    Q_OBJECT
public:
    explicit TKPolozkaCinnosti(QObject* parent = nullptr);
    ~TKPolozkaCinnosti() override;

    TKActCinnost* Akce() const;
    // Links the item to the activity (null detaches); an owned one is freed.
    void SetAkce(TKActCinnost* akce, bool vlastni = false);
    bool LumraDynamicItem() const { return FDynamicka; }
    void SetLumraDynamicItem(bool value) { FDynamicka = value; }
    TTBItemDisplayMode DisplayMode() const { return FDisplayMode; }
    void SetDisplayMode(TTBItemDisplayMode value) { FDisplayMode = value; }

private:
    class TOdkaz;
    std::unique_ptr<TOdkaz> FOdkaz;
    std::unique_ptr<TKActCinnost> FVlastni;
    bool FDynamicka = false;
    TTBItemDisplayMode FDisplayMode = nbdmDefault;
};

// Positions of the first two items tagged with the tag (QAction::data), -1
// each when missing; true only when both exist.
bool NajdiOddelovace(const QMenu& menu, int tag, int& prvni, int& druhy);

// Puts the activities of the class code into the menu, the most specific
// class level first, a separator between levels that put any; returns how
// many (a null menu only counts). Start position 666: between the two
// tagged separators, which are emptied first; another start position not
// below 0: new items from there; a negative one: the menu's items are
// reused from the top and the surplus hidden. In the calendar's folder
// view ("FmFolderViewKalendar") the activities that put into the calendar
// and the task list are left out.
int NaplnSubMn(const TKActListCinnosti& seznam, QMenu* menu, const QString& kodTridy, const QString& folderView,
               int start, TMenuSkupProhl skupina, TDruhInstance druh);

// The activities submenu of an object: fills itself with the activities of
// the object's class when it pops up (rebuilding only when the class
// changed) and hands them the object, the counter-object and the relation.
class TKSubMnCinnosti : public QMenu {
    Q_OBJECT
public:
    explicit TKSubMnCinnosti(QWidget* parent = nullptr);
    ~TKSubMnCinnosti() override;

    TKDatObjekt* AktObjekt() const { return FAktObjekt.get(); }
    void SetAktObjekt(const TKDatObjekt* objekt);
    TKDatObjekt* AktProtiObj() const { return FAktProtiObj.get(); }
    void SetAktProtiObj(const TKDatObjekt* objekt);
    TKVazba* AktVazba() const { return FAktVazba.get(); }
    void SetAktVazba(const TKVazba* vazba);
    QString KodTridy() const { return FKodTridy; }
    void SetKodTridy(const QString& value);
    TDruhInstance DruhOdkazuNaAkce() const { return FDruh; }
    void SetDruhOdkazuNaAkce(TDruhInstance value) { FDruh = value; }
    bool PopisekZObjektu() const { return FPopisekZObjektu; }
    void SetPopisekZObjektu(bool value) { FPopisekZObjektu = value; }
    bool Naplneno() const { return FNaplneno; }
    // The class code of the last fill.
    QString KodTridyCinnosti() const { return FNaplnenoProKod; }

    // Builds the items (when the class changed) and hands the activities
    // the object; nothing when filled already, unless forced.
    void Naplnit(bool vynutit, TDataSet* dataSet);
    // Runs the first item's activity of the class; failures go to the
    // central handler and give false.
    template <class T>
    bool ExecuteActCinn();
    // The first item's activity of the class after filling, or null.
    template <class T>
    T* DejAkci();
    bool JePrazdne() const;
    // At least one activity applies to the object's class.
    bool JeNejakaCinnost() const;
    // Hands every item's activity the state of the dataset.
    void ZmenaStavu(TDataSet* dataSet);

private:
    std::vector<TKActCinnost*> AkcePolozek() const;
    bool SpustAkci(TKActCinnost* akce);

    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TKDatObjekt> FAktProtiObj;
    std::unique_ptr<TKVazba> FAktVazba;
    QString FKodTridy;
    TDruhInstance FDruh = k_Odkazem;
    bool FNaplneno = false;
    QString FNaplnenoProKod;
    bool FPopisekZObjektu = true;
};

template <class T>
T* TKSubMnCinnosti::DejAkci()
{
    Naplnit(false, nullptr);
    for (TKActCinnost* akce : AkcePolozek())
        if (auto* hledana = dynamic_cast<T*>(akce))
            return hledana;
    return nullptr;
}

template <class T>
bool TKSubMnCinnosti::ExecuteActCinn()
{
    return SpustAkci(DejAkci<T>());
}
