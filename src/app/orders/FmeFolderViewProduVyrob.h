#pragma once

#include "app/orders/FmeFolderViewProdukty.h"

// The folder view "SYS_PRODU_VYROB" of the folder tree's product nodes
// under the orders: the ordered-products view whose rows of production
// orders count only with the purpose "VS", and whose product list adds
// the quantity the open orders still expect to move (issues for customer
// orders, receipts otherwise) and the stock over all stock holders.
class TFmFolderViewProduVyrob : public TFmFolderViewProdukty {
    Q_OBJECT
public:
    explicit TFmFolderViewProduVyrob(QWidget* owner);

    static TKTridaFolderView Trida();
    static void Registruj();

    // "V" with its column for customer orders, else "P".
    static QString Smer(const QString& kodTridy);
    static QString SloupecSmeru(const QString& kodTridy);

protected:
    QString PodminkaUcelu() const override;
    QString PlanovaneSloupce() const override;
};
