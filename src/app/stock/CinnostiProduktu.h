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
