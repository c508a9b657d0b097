#pragma once

#include "visual/forms/TKForm.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QAction;
class QListWidget;
class QListWidgetItem;
class TKXDock;
class TKXToolBar;

// "Nastavení panelů nástrojů": which toolbars of a dock show, and which
// buttons of the chosen toolbar show in which order. Changes go to the
// live toolbars; the window stores them with its toolbars' layout.
class TKXFormCfgDialog : public TKForm {
    Q_OBJECT
public:
    // An entry's text for a separator.
    static const QString TextOddelovace;
    static const QString TextStdButtons;

    explicit TKXFormCfgDialog(QWidget* owner = nullptr);

    QListWidget* ToolBarsList() const { return FToolBarsList; }
    QListWidget* Polozky() const { return FPolozky; }
    QAction* acNahoru() const { return FNahoru; }
    QAction* acDolu() const { return FDolu; }
    QAction* acSelectAll() const { return FSelectAll; }
    QAction* acUnSelectAll() const { return FUnSelectAll; }
    QAction* acUse() const { return FUse; }
    QAction* acReset() const { return FReset; }
    bool Zmeneno() const { return FZmeneno; }
    TKXToolBar* AktualniToolbar() const { return FAktualniToolbar; }
    TKXDock* Dock() const { return FDock; }

    // Lists the dock's toolbars and shows the first one's items.
    void SetDock(TKXDock* dock);
    // Lists only this toolbar (a window without a dock).
    void PridejToolbar(TKXToolBar* toolbar);
    void VyberToolbar(TKXToolBar* toolbar);
    void ZobrazToolbar(TKXToolBar* toolbar);
    void NaplnToolbary();
    void NaplnPolozky();
    // Moves the items in the list's order, then shows them as checked.
    void UlozPoradi();
    void Aplikuj();

private:
    struct TZaloha {
        QAction* Polozka;
        bool Zaskrtnuta;
    };

    void VytvorOvladani();
    QListWidgetItem* PridejPolozku(QAction* polozka, const QString& text, bool zaskrtnuta);
    void ZalohujPolozky();
    void ObnovZalohu();
    void Posun(int smer);
    void ZaskrtniVse(bool zaskrtnout);
    void Zmena();
    void ObnovAkce();
    void ToolbarZaskrtnut(QListWidgetItem* entry);
    void PolozkaZaskrtnuta(QListWidgetItem* entry);
    void Pouzij();
    void Puvodni();

    QListWidget* FToolBarsList;
    QListWidget* FPolozky;
    QAction* FNahoru;
    QAction* FDolu;
    QAction* FSelectAll;
    QAction* FUnSelectAll;
    QAction* FUse;
    QAction* FReset;
    bool FZmeneno = false;
    bool FPlni = false;
    QPointer<TKXToolBar> FAktualniToolbar;
    QPointer<TKXDock> FDock;
    std::vector<TZaloha> FZaloha;
};

// The component a window keeps for the dialog: SetDock builds the form
// over the dock (preselecting Toolbar), Execute shows it modally.
class TKXCfgDialog : public QObject {
    Q_OBJECT
public:
    explicit TKXCfgDialog(QObject* owner = nullptr);
    ~TKXCfgDialog() override;

    TKXFormCfgDialog* Formular() const { return FFormular.get(); }
    TKXToolBar* Toolbar() const { return FToolbar; }
    void SetToolbar(TKXToolBar* value) { FToolbar = value; }
    TKXDock* Dock() const { return FDock; }
    // Builds the form again; null frees it.
    void SetDock(TKXDock* value);

    // Shows the form modally (built over Toolbar when SetDock did not);
    // its modal result, 0 without a form.
    int Execute();

private:
    void Sestav();

    std::unique_ptr<TKXFormCfgDialog> FFormular;
    QPointer<TKXToolBar> FToolbar;
    QPointer<TKXDock> FDock;
};
