#pragma once

#include "app/documents/summary/FramRPDoklad.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKWQueryTridaDoklZL;

// The summary of an advance invoice: the amount asked and what is left of it.
class TFrameRP_OBDOZL : public TFrameRPDoklad {
    Q_OBJECT
public:
    explicit TFrameRP_OBDOZL(QWidget* parent = nullptr);
    ~TFrameRP_OBDOZL() override;

    static QString DejKodTridy() { return QStringLiteral("OBDOZL"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTridaDoklZL> FQue;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FDatUskut;
    TPanelRadkuRP::TRadek FAktualni;
    TPanelRadkuRP::TRadek FSplatnost;
};
