#pragma once

#include "app/shell/modules/FrmModulCW.h"
#include "app/shell/modules/KAgendaModuly.h"
#include "nonvisual/framework/KUtils.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <memory>

class QSplitter;
class QTabWidget;
class TKWQueryTisk;

// What the agenda module windows with a folder tree (documents, workgroup
// agenda, contacts, fixed assets, products) add alike to the template:
// the navigation panel with the page "Složky" holding the folder tree and
// the page "Filtry" holding the filter panel, the detail panel under the
// pages, the tree's roots from the module settings (the selection kept when
// they change), the module's new-object commands on the toolbar after the
// global new mail, and its stored reports in the print menu.
class TFormModulAgendy : public TFormModulCW {
    Q_OBJECT
public:
    TFormModulAgendy(QWidget* owner, const QString& kodModulu, const QString& kodTridyZaklad,
                     quint8 vychoziDruhKorene = 0);
    ~TFormModulAgendy() override;

    TKDBTreeFolders* KDBTrViSlozky() const { return FStromSlozek; }
    QTabWidget* PgCtrStromy() const { return FStranky; }
    QWidget* TabShSlozky() const { return FTabShSlozky; }
    QWidget* TabShStdFiltry() const { return FTabShStdFiltry; }
    QWidget* PnlCtrFolderView() const { return FPanelDetailu; }
    // The print menu; null for a module without stored reports.
    // The print item of the report definition id, or null.
    QAction* PolozkaTisku(const QString& idDefinice) const;

    void NastavStromPodlePreferenci(bool poprve) override;
    void PripojilSeServer() override;
    QWidget* DejPanelDetailu() override;
    QWidget* DejSplitterDetailu() override;
    void NactiFormProperty() override;
    void UlozFormProperty() override;

protected:
    void DoShow() override;
    // The tree's options beyond the shared ones, set before its roots are built.
    virtual void NastavVolbyStromu(TKTreeSlozkyOptions& volby) { Q_UNUSED(volby) }
    // The path to select after the roots were applied again instead of the
    // one that was selected; "" keeps it.
    virtual QString CestaPoZmeneKorenu(const QString& cesta, const TKFolderTypes& koreny)
    {
        Q_UNUSED(cesta) Q_UNUSED(koreny) return QString();
    }
    // The path of the first top node of the kind; "" without one.
    QString CestaKorene(TKFolderType druh) const;
    // The module's own setting (section, key, default), the template's store.
    bool CtiNastaveni(const QString& sekce, const QString& klic, bool vychozi) const;
    // A command that opens a viewer of a new object of the class (the
    // user's right to create it enables it); on the toolbar after the
    // commands placed before it.
    QAction* PridejAkciNovehoObjektu(const char* jmeno, const QString& titulek, const QString& kodTridy,
                                     TInsertRezim rezim = k_Insert);
    // The navigation panel's column (the pages with the detail panel);
    // descendants add to it.
    QWidget* SloupecNavigace() const { return FSloupec; }
    // The stored reports of the module: each item prints its definition
    // through the window's report query, hidden when the branch has no such
    // definition and disabled for a liabilities report and a user who is no
    // accounting administrator.
    void VytvorTisky();

private:
    void Tiskni(const TKTiskModulu& tisk);

    TKDBTreeFolders* FStromSlozek = nullptr;
    QWidget* FSloupec = nullptr;
    QTabWidget* FStranky = nullptr;
    QWidget* FTabShSlozky = nullptr;
    QWidget* FTabShStdFiltry = nullptr;
    QSplitter* FSplitter = nullptr;
    QWidget* FPanelDetailu = nullptr;
    // The heading of the module's reports in the print menu; null without any.
    QAction* FTiskyModulu = nullptr;
    QAction* FPosledniNova = nullptr;
    std::unique_ptr<TKWQueryTisk> FQueTisk;
};
