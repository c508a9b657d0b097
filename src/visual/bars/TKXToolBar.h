#pragma once

#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QWidget>
#include <map>
#include <vector>

class TCustomIniFile;
class TCustomImageList;
class TKXDock;
class TKXSubmenuItem;

// A toolbar of the system's windows. It sits in a dock (TKXDock) at a row
// and a position along the row, as the user left it; its items are QActions,
// the system's ones TKXItem and TKXSubmenuItem. Items with an image number
// take their icon from the toolbar's icon list, and show as their display
// mode says.
class TKXToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit TKXToolBar(QWidget* parent = nullptr);
    TKXToolBar(const QString& caption, QWidget* parent);

    // The dock the toolbar sits in, or null.
    TKXDock* Dock() const;
    int DockRow() const { return FDockRow; }
    void SetDockRow(int value);
    // Pixels from the row's start.
    int DockPos() const { return FDockPos; }
    void SetDockPos(int value);
    // The stored width, kept for a floating toolbar; a docked one is as
    // wide as its buttons need, so that hiding buttons never leaves a gap.
    int Sirka() const { return FSirka; }
    void SetSirka(int value);
    const TCustomImageList* Images() const { return FImages; }
    void SetImages(const TCustomImageList* value);

    void setVisible(bool visible) override;
    // Items of a toolbar that starts hidden: they become its buttons only
    // when it is first shown or its items are needed (NaplnOdlozene), so a
    // window's hidden toolbars cost no buttons.
    void OdlozPolozky(const QList<QAction*>& polozky);
    void NaplnOdlozene();
    const QList<QAction*>& Odlozene() const { return FOdlozene; }

protected:
    void actionEvent(QActionEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    // What of an item its button's size and place depend on; a change of
    // anything else (enabled, checked, hints) is its state alone.
    struct TPodoba {
        explicit TPodoba(const QAction* polozka);
        bool operator==(const TPodoba&) const = default;
        bool Viditelna;
        bool Oddelovac;
        QString Text;
        QString TextTlacitka;
        qint64 Ikona;
        QFont Pismo;
        const QMenu* Menu;
        QAction::Priority Priorita;
    };
    using TPodoby = std::map<const QAction*, TPodoba>;

    void Preusporadej();
    void UpravTlacitko(QAction* polozka);
    void SledujTlacitko(QAction* polozka);
    // True when the item changed more than its state since the last time;
    // the new shape is kept.
    static bool ZmenilaSePodoba(TPodoby& podoby, const QAction* polozka);

    int FDockRow = 0;
    int FDockPos = 0;
    int FSirka = 0;
    const TCustomImageList* FImages = nullptr;
    QList<QAction*> FOdlozene;
    // The items' shapes as the toolbar's layout and their buttons last took
    // them (a button's change and the toolbar's come as two events).
    TPodoby FRozvrzene;
    TPodoby FTlacitek;
};

// The strip along a window's edge holding its toolbars in rows: rows in
// the order of their numbers, within a row by position, a toolbar never
// over its left neighbour. Hidden toolbars take no place.
class TKXDock : public QWidget {
    Q_OBJECT
public:
    explicit TKXDock(QWidget* parent = nullptr);

    // Puts the toolbar into the dock at the end of the row.
    void Pridej(TKXToolBar* toolbar, int radek = 0);
    // The dock's toolbars in the order they were put in.
    std::vector<TKXToolBar*> DockList() const;
    // Lays the toolbars out again.
    void Rozmisti();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::map<int, std::vector<TKXToolBar*>> Radky() const;
    static int VyskaRadku(const std::vector<TKXToolBar*>& toolbary);
    struct TMisto {
        int X;
        int Sirka;
    };
    std::vector<TMisto> RozvrhRadku(const std::vector<TKXToolBar*>& toolbary) const;

    // Toolbars go with the dock or before it.
    std::vector<QPointer<TKXToolBar>> FToolbary;
    bool FRozmistuje = false;
    // Shown once: its width is its window's, also while the window is
    // hidden (a kept window keeps its size until it is shown again).
    bool FZobrazen = false;
};

// The popup menu of the system's windows.
class TKXPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TKXPopupMenu(QWidget* parent = nullptr);
};

// Applies the stored layout of the toolbar: its dock row, position,
// visibility and width, then the state and position of its items (dynamic
// items keep theirs).
void NactiToolBar(TKXToolBar* toolbar, const TCustomIniFile* ini);
// Stores the toolbar's layout and the state of all its items.
void UlozToolBar(const TKXToolBar* toolbar, TCustomIniFile* ini);
// Clones the items of the source menu into the target submenu, or into the
// toolbar itself (emptied first when asked). Clones are named by the
// prefix and the source's name, or the prefix and a running number.
void PresunPolozkyToolBaru(TKXToolBar* toolbar, const TKXSubmenuItem* zdroj, TKXSubmenuItem* cil, bool smazat,
                           bool rekurzivne, const QString& prefix);
// Lets the clones among the items (of the toolbar, or of a submenu) take
// their sources' state again, keeping their own visibility.
void ObnovKlony(QWidget* kontejner, bool rekurzivne);
