#pragma once

#include "visual/actions/TKActCinnost.h"

// The change of a product's kind (its class) to another kind that can be
// created; not for a currency.
class TKActCinnostZmenaDruhu : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostZmenaDruhu(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    bool ExecuteCinnost() override;
    // The kind chosen in the class dialog; a test's choice without the dialog.
    std::function<QString(const TKDatObjekt& produkt)> VyberDruh;

private:
    QString VyberDruhVDialogu(const TKDatObjekt& produkt) const;
};

// The product's picture: loaded from a picture file (IMPORT_IMAGE_PRODU)
// or edited in the picture dialog (EDIT_IMAGE_PRODU), then saved.
class TKActCinnostObrazekProduktu : public TKActCinnost {
    Q_OBJECT
public:
    TKActCinnostObrazekProduktu(TComponent* owner, bool zeSouboru);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool ExecuteCinnost() override;

private:
    bool FZeSouboru;
};

// Changes an item into a fixed asset on the server, numbered in an asset
// series of its accounting period that the user names; the item's
// viewers close.
class TKActCinnostZmenaNaMajetek : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostZmenaNaMajetek(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    // Items only, not the assets that are items too.
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    bool ExecuteCinnost() override;
};

// Merges two products: the merge dialog chooses the product that stays, the
// removed one's data pass to it on the server in one transaction.
class TKActCinnostSloucitProd : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostSloucitProd(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
    static QString TextDotazu(const QString& zruseny, const QString& cilovy);
};

// Recalculates a manufactured product's binding or working calculation by
// the procedure of its calculation method, after the user's choice.
class TKActCinnostResetKalk : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostResetKalk(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};
