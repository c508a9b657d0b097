#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKWQueryPredmet;

// The summary of an item: its kind, number, the product it is made after,
// serial number, dates of making and disposal, placement, maker and owner.
// The list of an object's items embeds it, and so does the asset's
// components frame with the class code "OBPRMJ".
class TFrameRP_OBPR : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBPR(QWidget* parent = nullptr);
    ~TFrameRP_OBPR() override;

    static QString DejKodTridy() { return QStringLiteral("OBPR"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryPredmet> FQue;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FVytvoreno;
    TPanelRadkuRP::TRadek FZodpovida;
    TPanelRadkuRP::TRadek FVzor;
    TPanelRadkuRP::TRadek FVyrobniCislo;
    TPanelRadkuRP::TRadek FDatumVyroby;
    TPanelRadkuRP::TRadek FLikvidace;
    TPanelRadkuRP::TRadek FTypUmisteni;
    TPanelRadkuRP::TRadek FVyrobce;
    TPanelRadkuRP::TRadek FUmisteni;
    TPanelRadkuRP::TRadek FVlastnik;
};
