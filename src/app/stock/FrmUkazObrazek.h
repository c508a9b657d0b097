#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class TDataSource;
class TKDBImage;
class TKSQLConnection;
class TKWQuery;

// "Obrázek": a product's picture in a small window of the picture's size,
// centred over the window that opened it, titled with the product's code
// and name.
class TFormUkazObrazek : public TKForm {
    Q_OBJECT
public:
    TFormUkazObrazek(QWidget* owner, TKSQLConnection& spojeni);
    ~TFormUkazObrazek() override;

    // Loads the product's picture and centres the window.
    void NastavProdukt(const QString& idProduktu);
    // Whether the product has a picture to show.
    static bool MaObrazek(TKSQLConnection& spojeni, const QString& idProduktu);

    TKDBImage* Obrazek() const { return FObrazek; }

private:
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    TKDBImage* FObrazek;
};
