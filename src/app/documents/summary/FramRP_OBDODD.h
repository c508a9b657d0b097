#pragma once

#include "app/documents/summary/FramRPDoklad.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKWQueryTridaDokla;

// The summary of an issued or received invoice: what is left to pay and by when.
class TFrameRP_OBDODD : public TFrameRPDoklad {
    Q_OBJECT
public:
    explicit TFrameRP_OBDODD(QWidget* parent = nullptr);
    ~TFrameRP_OBDODD() override;

    static QString DejKodTridy() { return QStringLiteral("OBDODD"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTridaDokla> FQue;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FDatUskut;
    TPanelRadkuRP::TRadek FUhradit;
    TPanelRadkuRP::TRadek FSplatnost;
    TPanelRadkuRP::TRadek FForma;
};
