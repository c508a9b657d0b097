#pragma once

#include "app/orders/model/KProduktyObjednavek.h"
#include "app/viewers/lists/FmeFolderView.h"

#include <memory>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSplitter;
class TDataSet;
class TKDBGrid;
class TKEditObjekt;
class TKPageControl;
class TKSpecialDatePicker;
class TKTabSheet;
class TKWQuery;

// The folder view "SYS_PRODU": which products the open rows of one kind
// of orders (the folder's order class) hold, the rows of the current
// product, and every counted row on a sheet of its own. Filters: the
// requested completion date, preliminary orders and (the summary only) the
// orders' actor. Each sheet reads again when shown after a filter changed
// or for another order class.
class TFmFolderViewProdukty : public TFmFolderView {
    Q_OBJECT
public:
    explicit TFmFolderViewProdukty(QWidget* owner, const QString& folderCode = QStringLiteral("SYS_PRODU"));
    ~TFmFolderViewProdukty() override;

    static TKTridaFolderView Trida();
    static void Registruj();

    void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                      quint8 rezimVyberu) override;
    void NastavTriduSeznamu() override {}
    void RefreshData() override;
    bool LzeFiltrovat() override { return false; }
    bool LzeVkladat() override { return false; }
    TKVazba* GetVazba() override;
    TKDatObjekt* GetAktObj() override;

    // The filters as the controls hold them.
    TFiltrProduktuObjednavek Filtr() const;
    // "Dnes": both dates today.
    void BtnDnesClick();
    // A changed filter: every sheet reads again when next shown.
    void ZmenaFiltru();

    QLabel* StTxtTitulek() const { return FTitulek; }
    TKSpecialDatePicker* DtPickOd() const { return FOd; }
    TKSpecialDatePicker* DtPickDo() const { return FDo; }
    QCheckBox* ChBoxPredbezne() const { return FPredbezne; }
    TKEditObjekt* KEdObjAkter() const { return FAkter; }
    TKPageControl* KPgCtrProduObjed() const { return FPgCtr; }
    TKTabSheet* TabShSouhrn() const { return FTabSouhrn; }
    TKTabSheet* TabShRozpis() const { return FTabRozpis; }
    TKWQuery* QueProdukty() const { return FQueProdukty.get(); }
    TKWQuery* QueProduDetail() const { return FQueDetail.get(); }
    TKWQuery* QueRozpis() const { return FQueRozpis.get(); }
    TKDBGrid* KDBGridSouhrnProdukty() const { return FGridProdukty; }
    TKDBGrid* KDBGridSouhrDetail() const { return FGridDetail; }
    TKDBGrid* KDBGridRozpis() const { return FGridRozpis; }
    QString KodTridyObjednavek() const { return FKodTridy; }

protected:
    // The rows' purpose line of the statements for the current class.
    virtual QString PodminkaUcelu() const;
    // The planned columns of the product list, each ending ",\r\n".
    virtual QString PlanovaneSloupce() const { return QString(); }
    // After the product list opened: the planned columns' titles.
    virtual void PoOtevreniProduktu(TDataSet& /*data*/) {}
    // After the rows of the current product opened.
    virtual void PoOtevreniDetailu(TDataSet& /*data*/) {}
    // After the detailed list opened and its grid took it.
    virtual void PoOtevreniRozpisu(TDataSet& /*data*/) {}
    // The summary's groups, when a descendant shows them: opened (the
    // product list then follows the current group) and true; false here.
    virtual bool ObnovSkupiny() { return false; }
    // The beginning of the codes of the products listed; empty for all.
    virtual QString PrefixProduktu() const { return QString(); }
    // The filters' row, where a descendant adds its own controls.
    QHBoxLayout* RadekFiltru() const { return FRadekFiltru; }
    // The summary's panels: the products and their rows.
    QSplitter* SplitterSouhrnu() const { return FSplitterSouhrnu; }
    // Reads the summary again at once.
    void ZnovuNactiProdukty();
    // Reads the product list again (for the current group).
    void OtevriProdukty();
    // The rows' parameters: states, order class and the date bounds.
    void NastavParametry(TKWQuery& query) const;

private:
    void Postav();
    void ObnovSouhrn();
    void ObnovRozpis();
    void ObnovDetail();

    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TKVazba> FAktVazba;
    std::unique_ptr<TKWQuery> FQueProdukty;
    std::unique_ptr<TKWQuery> FQueDetail;
    std::unique_ptr<TKWQuery> FQueRozpis;
    std::unique_ptr<TDataSource> FDsProdukty;
    std::unique_ptr<TDataSource> FDsDetail;
    std::unique_ptr<TDataSource> FDsRozpis;
    QString FKodTridy = QStringLiteral("OBDMSM");
    QString FNazevTridy;
    QString FTridaSouhrnu;
    QString FTridaRozpisu;
    QLabel* FTitulek = nullptr;
    QHBoxLayout* FRadekFiltru = nullptr;
    QSplitter* FSplitterSouhrnu = nullptr;
    TKSpecialDatePicker* FOd = nullptr;
    TKSpecialDatePicker* FDo = nullptr;
    QPushButton* FDnes = nullptr;
    QCheckBox* FPredbezne = nullptr;
    TKEditObjekt* FAkter = nullptr;
    TKPageControl* FPgCtr = nullptr;
    TKTabSheet* FTabSouhrn = nullptr;
    TKTabSheet* FTabRozpis = nullptr;
    TKDBGrid* FGridProdukty = nullptr;
    TKDBGrid* FGridDetail = nullptr;
    TKDBGrid* FGridRozpis = nullptr;
};
