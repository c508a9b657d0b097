#pragma once

#include "visual/trees/TKTreeFolders.h"

#include <QColor>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

class QFrame;
class QMenu;
class TCustomImageList;
class TKButtonBar;

// Drawing styles of the bar's buttons.
enum class TLbButtonStyle { bsNormal, bsEncarta, bsModern, bsOld, bsShape, bsQuicken };
enum class TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// One button of the navigation bar, standing for a fixed folder node. Its
// Tag is its number, which orders the buttons.
class TKButtonBarItem : public QPushButton {
    Q_OBJECT
public:
    explicit TKButtonBarItem(TKButtonBar* bar, QWidget* parent);

    TKButtonBar* ButtonBar() const { return FButtonBar; }
    TKFolderType FolderType() const { return FFolderType; }
    void SetFolderType(TKFolderType value) { FFolderType = value; }
    bool ShowPanel() const { return FShowPanel; }
    void SetShowPanel(bool value) { FShowPanel = value; }
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }
    TLbButtonStyle ButtonStyle() const { return FStyle; }
    // The popup menu of its own (buttons of shortcut nodes); not owned.
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* value) { FPopupMenu = value; }
    void SetColors(TLbButtonStyle style, QColor face, QColor light, QColor shadow, QColor hot);

    // The button's action or OnClick, then the bar's click handling.
    void Click();
    std::function<void(TKButtonBarItem* sender)> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TKButtonBar* FButtonBar;
    TKFolderType FFolderType = 0;
    bool FShowPanel = false;
    int FTag = 0;
    QMenu* FPopupMenu = nullptr;
    TLbButtonStyle FStyle = TLbButtonStyle::bsModern;
    QColor FFace, FLight, FShadow, FHot;
    QPoint FDragStart;
};

// The grip line at the top of the navigation bar: while a mouse button is
// down it reports every 50 ms how far the pointer moved up (Delta).
class TKScrollLine : public QWidget {
    Q_OBJECT
public:
    explicit TKScrollLine(QWidget* parent = nullptr);

    int Delta() const { return FDelta; }
    bool Sleduje() const { return FTimer.isActive(); }
    // One tick of the timer with the pointer at screen row y.
    void Tick(int kurzorY);

    std::function<void(TKScrollLine* sender)> OnDeltaMouseUp;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int FDelta = 0;
    int FLastY = 0;
    QTimer FTimer;
};

// The navigation bar under the folder tree of the module windows: one
// button for every fixed node of the tree marked for the bar, "big"
// full-width buttons above and small icon buttons in a bottom strip, the
// buttons that do not fit offered in the menu of a small button at its
// right end. Dragging the grip line moves buttons between the two parts.
class TKButtonBar : public QWidget {
    Q_OBJECT
public:
    explicit TKButtonBar(QWidget* parent = nullptr);
    ~TKButtonBar() override;

    bool Active() const { return FActive; }
    void SetActive(bool value);
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* value) { FImages = value; }
    TKTreeFolders* TreeView() const { return FTreeView; }
    void SetTreeView(TKTreeFolders* value);
    QWidget* Panel() const { return FPanel; }
    void SetPanel(QWidget* value) { FPanel = value; }
    int ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int value);
    int ButtonBottomWidth() const { return FButtonBottomWidth; }
    void SetButtonBottomWidth(int value);
    int ButtonBottomHeight() const { return FButtonBottomHeight; }
    void SetButtonBottomHeight(int value);
    QColor HighlightColor() const { return FHighlightColor; }
    void SetHighlightColor(const QColor& value) { FHighlightColor = value; }
    QColor LightColor() const { return FLightColor; }
    void SetLightColor(const QColor& value);
    QColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(const QColor& value);
    QColor NormalColor() const { return FNormalColor; }
    void SetNormalColor(const QColor& value);
    TLbButtonStyle ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TLbButtonStyle value);
    QString ShortCutPrefix() const { return FShortCutPrefix; }
    void SetShortCutPrefix(const QString& value) { FShortCutPrefix = value; }
    // Collapse the tree's other branches when a button selects its folder.
    bool SbalitOstatni() const { return FSbalitOstatni; }
    void SetSbalitOstatni(bool value) { FSbalitOstatni = value; }
    // The bar's height, which decides how many big buttons it shows.
    void SetHeight(int value);

    const std::vector<TKButtonBarItem*>& BigButtons() const { return FVelka; }
    const std::vector<TKButtonBarItem*>& SmallButtons() const { return FMala; }
    TKButtonBarItem* MenuButton() const { return FMenuButton; }
    QMenu* OverflowMenu() const { return FMenu; }
    TKScrollLine* Line() const { return FLine; }
    QFrame* BottomPanel() const { return FBottomPanel; }

    // Fills from the tree and lays the buttons out again.
    void Prestav();
    void Rozvrhni();
    // Moves the last big button to the small row, or the first small one up.
    void JednoVelkeMene();
    void JednoVelkeVice();
    // Opens the configuration dialog over the bar's buttons.
    void Konfigurace();

    // What the buttons report of drags over them and drops on them.
    void DragOverButton(TKButtonBarItem* button, QObject* source, int x, int y, TDragState state, bool& accept);
    void DropOnButton(TKButtonBarItem* button, QObject* source, int x, int y);
    // A button was clicked (after its own action).
    void ButtonClicked(TKButtonBarItem* button);

    std::function<void(TKButtonBarItem* button, QObject* source, int x, int y)> OnKDragDrop;
    std::function<void(TKButtonBarItem* button, QObject* source, int x, int y, TDragState state, bool& accept)>
        OnKDragOver;
    std::function<void(TKButtonBar* sender)> OnItemsUpdated;
    std::function<void(QObject* sender, TKFolderType folderType, bool& handled)> OnBarItemClick;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NaplnZeStromu();
    void PrvniNaplneni();
    void Prizpusob();
    void ZajistiCaruAPanel();
    void ZajistiTlacitkoMenu();
    void PrebudujMenu();
    void VyprazdniSeznamy();
    void Obarvi(TKButtonBarItem* button) const;
    void VyberSlozku(const TKButtonBarItem* button);
    // Renumbers the buttons in the order given; the big ones stay as many.
    void PouzijPoradi(const std::vector<TKButtonBarItem*>& poradi);
    int PotrebnaVyska(int velkych) const;
    bool LzePrestavet() const;

    bool FActive = false;
    TCustomImageList* FImages = nullptr;
    QPointer<TKTreeFolders> FTreeView;
    QPointer<QWidget> FPanel;
    int FButtonHeight = 20;
    int FButtonBottomWidth = 25;
    int FButtonBottomHeight = 25;
    QColor FHighlightColor{218, 185, 69};
    QColor FLightColor{205, 221, 228};
    QColor FShadowColor{85, 128, 151};
    QColor FNormalColor{164, 190, 204};
    TLbButtonStyle FButtonStyle = TLbButtonStyle::bsModern;
    QString FShortCutPrefix;
    bool FSbalitOstatni = true;

    std::vector<TKButtonBarItem*> FVelka;
    std::vector<TKButtonBarItem*> FMala;
    TKScrollLine* FLine = nullptr;
    QFrame* FBottomPanel = nullptr;
    TKButtonBarItem* FMenuButton = nullptr;
    QMenu* FMenu = nullptr;
    // Items lent to the overflow menu by the buttons' own menus.
    std::vector<QAction*> FPujcene;
    int FDalsiCislo = 5;
    bool FPresouva = false;
    bool FPrizpusobuje = false;
    bool FPlni = false;
};
