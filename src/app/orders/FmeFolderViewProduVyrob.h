#pragma once

#include "app/orders/FmeFolderViewProdukty.h"

class QComboBox;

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

    QComboBox* TBXCoBoxItmExtSloupce() const { return FSloupce; }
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
};
