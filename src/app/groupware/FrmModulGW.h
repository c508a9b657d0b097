#pragma once

#include "app/shell/modules/FrmModulAgendy.h"

class QLabel;
class TKButtonBar;
class TKDragObject;

// The workgroup agenda ("PRJ"): start page, user groups and the shared
// folders, the other roots by the module settings; the navigation bar of
// the tree's top nodes under the pages, a banner while the branch's
// indexes wait for revision, new contacts (and for developers a new
// product adjustment), and objects dropped on a user's calendar or tasks
// node put into them.
class TFormModulGW : public TFormModulAgendy {
    Q_OBJECT
public:
    explicit TFormModulGW(QWidget* owner);

    TKButtonBar* KButtonBarZaklVolby() const { return FLista; }
    QLabel* StTxtReindexovat() const { return FReindexovat; }
    QAction* KActQueInsOsoba() const { return FInsOsoba; }
    QAction* KActQueInsOrgan() const { return FInsOrgan; }
    QAction* KActQueInsUprava() const { return FInsUprava; }

    void NastavStromPodlePreferenci(bool poprve) override;
    void NactiFormProperty() override;
    void UlozFormProperty() override;
    void FokusNaStrom(IFolderView* frame) override;
    // A drop on a calendar or tasks node: the first dragged object into
    // that user's calendar or tasks.
    void KDBTrViSlozkyDragDrop(TKDragObject& tazeni, TKTreeFolderNode* cil);

protected:
    void NastavVolbyStromu(TKTreeSlozkyOptions& volby) override;
    void DoShow() override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    TKButtonBar* FLista = nullptr;
    QLabel* FReindexovat = nullptr;
    QAction* FInsOsoba = nullptr;
    QAction* FInsOrgan = nullptr;
    QAction* FInsUprava = nullptr;
};
