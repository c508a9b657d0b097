/*
 * Declares the supplier order's summary panel, whose members are the handles through which each
 * load rewrites the values.
 */
#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKCheckBox;
class TKLabelAdresa;
class TKRichEdit;
class TKWQueryTrida;

// The summary of an order to a supplier: when sent, when wanted, its price and the supplier.
class TFrameRP_OBDMSMBD : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBDMSMBD(QWidget* parent = nullptr);
    ~TFrameRP_OBDMSMBD() override;

    static QString DejKodTridy() { return QStringLiteral("OBDMSMBD"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTrida> FQue;
    // Members are initialized in the order of declaration, whatever the order of the initializer
    // list. Since each initializer adds its row to the panel, moving a member here moves its row
    // on the screen.
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FVytvoreno;
    TPanelRadkuRP::TRadek FZmeneno;
    TPanelRadkuRP::TRadek FOdeslani;
    TKCheckBox* FOdeslana;
    TPanelRadkuRP::TRadek FDodani;
    TKCheckBox* FVykryta;
    TPanelRadkuRP::TRadek FCena;
    TPanelRadkuRP::TRadek FZodpovida;
    TPanelRadkuRP::TRadek FReferent;
    TPanelRadkuRP::TRadek FDodavatel;
    TKLabelOdkazNaObjekt* FDodavatelNazev;
    TKLabelAdresa* FDodavatelAdresa;
    TKRichEdit* FPopis;
};
