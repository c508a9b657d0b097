#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKRichEdit;
class TKWQueryTrida;

// The summary of a contract: planned and actual validity, subject, people and the partner.
class TFrameRP_OBDMSM : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBDMSM(QWidget* parent = nullptr);
    ~TFrameRP_OBDMSM() override;

    static QString DejKodTridy() { return QStringLiteral("OBDMSM"); }

protected:
    void NactiAzobraz() override;

private:
    // The validity by the partner's relation; "Neurčeno" at both ends without one.
    void NactiSkutecnouPlatnost(TDateTime konecPlan);

    std::unique_ptr<TKWQueryTrida> FQue;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FVytvoreno;
    TPanelRadkuRP::TRadek FZmeneno;
    TPanelRadkuRP::TRadek FPlan;
    TPanelRadkuRP::TRadek FSkut;
    TPanelRadkuRP::TRadek FSkutKonec;
    TPanelRadkuRP::TRadek FPredmet;
    TPanelRadkuRP::TRadek FZodpovida;
    TPanelRadkuRP::TRadek FReferent;
    TPanelRadkuRP::TRadek FPartner;
    TPanelRadkuRP::TRadek FStatZast;
    TPanelRadkuRP::TRadek FKontOsoba;
    TKRichEdit* FPopis;
};
