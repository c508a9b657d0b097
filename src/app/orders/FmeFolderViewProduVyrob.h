#pragma once

#include "app/orders/FmeFolderViewProdukty.h"

class QAction;
class QComboBox;
class QLabel;
class TKEditObjekt;
class TKWQueryTisk;

// The folder view "SYS_PRODU_VYROB" of the folder tree's product nodes
// under the orders: the ordered-products view whose rows of production
// orders count only with the purpose "VS", and whose product list adds
// what the open orders still expect to move (issues for customer orders,
// receipts otherwise): in all beside the stock, or by days, weeks or
// months ("Sloupce").
class TFmFolderViewProduVyrob : public TFmFolderViewProdukty {
    Q_OBJECT
public:
    explicit TFmFolderViewProduVyrob(QWidget* owner);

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

protected:
    QString PodminkaUcelu() const override;
    QString PlanovaneSloupce() const override;
    void PoOtevreniProduktu(TDataSet& data) override;
    void PoOtevreniDetailu(TDataSet& data) override;

private:
    QComboBox* FSloupce;
    QLabel* FLbPrijemka;
    TKEditObjekt* FPrijemka;
    QAction* FOdvod;
    QAction* FTiskPruvodky;
};
