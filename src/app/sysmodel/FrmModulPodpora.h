#pragma once

#include "app/shell/modules/FrmModulLumra.h"

#include <QMap>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class TKPageControl;
class QToolBar;
class TKDBGrid;
class TKDBTreeFolders;
class TKDBTreeViewTrida;

// A class the support window's class bar switches to, with the key its
// remembered folder path is stored under.
struct TKTridaPodpory {
    const char* Titulek;
    const char* KodTridy;
    const char* KlicCesty;
};

// A navigation tree of the support window: its class code and caption,
// and for a class tree its root object.
struct TKStromPodpory {
    const char* KodTridy;
    const char* Titulek;
    const char* IdKorene;
};

// The support module ("PDP"): work items, requests, product modifications
// and contacts, switched by the class bar "Práce", "Požadavky", "Úpravy",
// "Kont", each class returning to the folder it was left in; narrowed by
// the folder tree, a class tree of the system model or the non-stock
// products chosen in the combo over the trees.
class TFormModulPodpora : public TFormModulLumra {
    Q_OBJECT
public:
    explicit TFormModulPodpora(QWidget* owner);
    ~TFormModulPodpora() override;

    static const std::vector<TKTridaPodpory>& TridyPodpory();
    static const std::vector<TKStromPodpory>& StromyPodpory();
    // The list condition of the modifications of a class and its subclasses.
    static QString VyrazTridyUprav(const QString& kodTridy);

    TKPageControl* PgCtrNavigace() const { return FStranky; }
    QWidget* TabShNavigSlozky() const { return FTabSlozky; }
    QWidget* TabShNavigFiltPan() const { return FTabFiltry; }
    QComboBox* KLoComStromy() const { return FComboStromu; }
    TKDBTreeFolders* TreeViewSlozky() const { return FStromSlozek; }
    TKDBTreeViewTrida* TreeViewTrida() const { return FStromTrid; }
    TKDBGrid* DbGrProdukty() const { return FGridProduktu; }
    TKWQuerySezDO& QueProdukty() const { return *FQueProdukty; }
    QToolBar* KXBarTridy() const { return FListaTrid; }
    // The class bar's item of the class.
    QAction* PolozkaTridy(const QString& kodTridy) const;
    // The remembered folder path of the class; "" when none.
    QString CestaTridy(const QString& kodTridy) const { return FCesty.value(kodTridy); }

    void OtevriData() override;
    void PoZmeneTridy() override;
    void StromSeskNastavMastera(QTreeWidget* strom, QTreeWidgetItem* uzel) override;
    void NactiFormProperty() override;
    void UlozFormProperty() override;

    // A class bar item: the current folder is remembered for the class left.
    void PrepniTridu(const QString& kodTridy);
    void KLoComStromyChange();
    void QueProduktyAfterScroll();

private:
    void VytvorListuTrid();
    void OznacTridu(const QString& kodTridy);
    bool NastavKorenTridy(const TKStromPodpory& strom);
    QTreeWidget* AktualniStrom() const;
    void VymazFiltrTridy();

    TKPageControl* FStranky = nullptr;
    QWidget* FTabSlozky = nullptr;
    QWidget* FTabFiltry = nullptr;
    QComboBox* FComboStromu = nullptr;
    TKDBTreeFolders* FStromSlozek = nullptr;
    TKDBTreeViewTrida* FStromTrid = nullptr;
    TKDBGrid* FGridProduktu = nullptr;
    QToolBar* FListaTrid = nullptr;
    std::unique_ptr<TKWQuerySezDO> FQueProdukty;
    std::unique_ptr<TDataSource> FDsProdukty;
    QMap<QString, QString> FCesty;
};
