/*
 * Declares a summary frame that keeps its own query and one caption-and-value pair for each row.
 */
#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKWQueryTrida;

// The summary of any object without a frame of its own.
class TFrameRP_OB : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OB(QWidget* parent = nullptr);
    ~TFrameRP_OB() override;

    static QString DejKodTridy() { return QStringLiteral("OB"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTrida> FQue;
    // Members are initialised in this order, so it is also the order of the rows; FDatUskut must
    // directly follow FCislo, whose line it shares.
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FDatUskut;
    TPanelRadkuRP::TRadek FVytvoreno;
    TPanelRadkuRP::TRadek FZmeneno;
    TPanelRadkuRP::TRadek FObdobi;
    TPanelRadkuRP::TRadek FAutor;
    TPanelRadkuRP::TRadek FZodpovida;
    TPanelRadkuRP::TRadek FId;
    TPanelRadkuRP::TRadek FOtec;
};
