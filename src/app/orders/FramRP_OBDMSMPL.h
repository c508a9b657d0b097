/*
 * Declares the payment order's summary panel and the handles of its rows.
 */
#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKCheckBox;
class TKWQueryTrida;

// The summary of a payment order: its bank account, people and dates.
class TFrameRP_OBDMSMPL : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBDMSMPL(QWidget* parent = nullptr);
    ~TFrameRP_OBDMSMPL() override;

    static QString DejKodTridy() { return QStringLiteral("OBDMSMPL"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTrida> FQue;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FUcet;
    // Has to stay directly before FSwift: members are initialized in the order of declaration, and
    // FSwift is placed beside the row created last.
    TPanelRadkuRP::TRadek FCisloUctu;
    TPanelRadkuRP::TRadek FSwift;
    TPanelRadkuRP::TRadek FZalozil;
    TPanelRadkuRP::TRadek FZodpovida;
    TKCheckBox* FSouhrn;
    TPanelRadkuRP::TRadek FSplatnost;
    TPanelRadkuRP::TRadek FOdeslani;
};
