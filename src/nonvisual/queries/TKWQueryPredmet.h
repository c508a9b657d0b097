#pragma once

#include "nonvisual/datasets/TKWQueryTrida.h"

#include <QString>

// The class query of items (class "OBPR", their row in TPREDM): a product
// chosen for the item fills its name, manufacturer and price-list price; a
// change of the placement type to or from a warehouse is refused; with item
// tracking on, a warranty item of a stock product keeps its placement unless
// the user is the top administrator.
class TKWQueryPredmet : public TKWQueryTrida {
    Q_OBJECT
public:
    explicit TKWQueryPredmet(TComponent* owner = nullptr);
    ~TKWQueryPredmet() override;

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBPR"); }
    static QString DejZaklKodTridy() { return KodObsluhovaneTridy(); }

    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;

protected:
    void DoBeforePost() override;

    TField* FldIdProdu = nullptr;
    TField* FldCenaNm = nullptr;
    TField* FldIdVyrobce = nullptr;
    TField* FldTypUmisteni = nullptr;
    TField* FldIdUmisteni = nullptr;

private:
    void ProduktChange(TField* field);
    bool JeZarucniSkladovy(const QString& idProduktu);
};
