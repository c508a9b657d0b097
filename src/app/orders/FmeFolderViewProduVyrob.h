#pragma once

#include "app/orders/FmeFolderViewProdukty.h"

class QAction;
class QComboBox;
class QLabel;
class TDataSource;
class TKDBGrid;
class TKEditObjekt;
class TKIniFile;
class TKWQuery;
class TKWQueryTisk;

// The folder view "SYS_PRODU_VYROB" of the folder tree's product nodes
// under the orders: the ordered-products view whose rows of production
// orders count only with the purpose "VS", and whose product list adds
// what the open orders still expect to move (issues for customer orders,
// receipts otherwise): in all beside the stock, or by days, weeks or
// months ("Sloupce"). Where the firm's setting OBPD/SOUCTY_SKUPIN_PRODUKTU
// allows it (or for a developer), a panel sums them by product groups (the
// first five characters of the code) and the product list follows its
// current group.
class TFmFolderViewProduVyrob : public TFmFolderViewProdukty {
    Q_OBJECT
public:
    explicit TFmFolderViewProduVyrob(QWidget* owner);
    ~TFmFolderViewProduVyrob() override;

    static TKTridaFolderView Trida();
    static void Registruj();

    void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                      quint8 rezimVyberu) override;

    QComboBox* TBXCoBoxItmExtSloupce() const { return FSloupce; }
    TKEditObjekt* KEdCisPrijOdvod() const { return FPrijemka; }
    QAction* ActOdvodVyroby() const { return FOdvod; }
    // "Odvod výroby na sklad": the current row of the product's rows onto
    // the receipt in the edit (one the user chooses when none or an issued
    // one is there) with the quantity the user confirms.
    void ActOdvodVyrobyExecute();
    // "Tisk průvodky": the job ticket (report 504538) of the current product
    // in the order of the current row (of the product's rows on the
    // summary, else of the detailed list); the report's answer, 0 when
    // nothing was printed.
    quint8 TiskPruvodky(TKWQueryTisk& dotaz, bool zobrazitDialog);
    QAction* ActTiskPruvodky() const { return FTiskPruvodky; }
    // Enter or a double click on the quantity left to produce: the delivery,
    // when the action is offered.
    void DetailDblClick(const QString& pole);
    ProduktyObjednavek::TSadaSloupcu SadaSloupcu() const;
    // Another set: the open list is read again with its columns.
    void ZmenaSloupcu();

    // "Součty po skupinách produktů": shown, the groups are read and the
    // product list follows the current one; hidden, all products again.
    QAction* ActSouctySkupin() const { return FSkupiny; }
    void ZobrazSkupiny(bool zobrazit);
    QComboBox* TBXCoBoxItmSloupceGrp() const { return FSloupceSkupin; }
    // Another set of the groups: the product list takes it too.
    void ZmenaSloupcuSkupin();
    TKWQuery* QueProduGroups() const { return FQueSkupiny.get(); }
    TKDBGrid* KDBGridSkupiny() const { return FGridSkupiny; }
    QAction* ActTiskStitku() const { return FTiskStitku; }
    // "Uložit uspořádání sloupců" of the detailed list, asked first.
    QAction* ActUlozPoradiSloupcu() const { return FUlozPoradi; }
    void ActUlozPoradiSloupcuExecute();
    // The settings section of the detailed list's layout.
    QString SekceRozpisu() const;

    void NactiIni(TKIniFile& nastaveni, const QString& prefixSekce) override;
    void UlozIni(TKIniFile& nastaveni) override;

protected:
    QString PodminkaUcelu() const override;
    QString PlanovaneSloupce() const override;
    void PoOtevreniProduktu(TDataSet& data) override;
    void PoOtevreniDetailu(TDataSet& data) override;
    void PoOtevreniRozpisu(TDataSet& data) override;
    bool ObnovSkupiny() override;
    QString PrefixProduktu() const override;

private:
    void PostavSkupiny();
    // The firm's setting or a developer.
    static bool NabidnoutSkupiny();
    ProduktyObjednavek::TSadaSloupcu SadaSkupin() const;
    void PoOtevreniSkupin(TDataSet& data);
    void ActTiskStitkuExecute();

    QComboBox* FSloupce;
    QLabel* FLbPrijemka;
    TKEditObjekt* FPrijemka;
    QAction* FOdvod;
    QAction* FTiskPruvodky;
    TKIniFile* FIni = nullptr;
    QAction* FSkupiny;
    QComboBox* FSloupceSkupin;
    std::unique_ptr<TKWQuery> FQueSkupiny;
    std::unique_ptr<TDataSource> FDsSkupiny;
    TKDBGrid* FGridSkupiny;
    QAction* FTiskStitku;
    QAction* FUlozPoradi;
    // The group panel's width while it is hidden.
    int FSirkaSkupin = 220;
};
