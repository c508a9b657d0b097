#pragma once

#include "app/sysmodel/FramRP_OBSM.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

class TKCheckBox;

// The summary of a field of the system model: its type, width and flags.
class TFrameRP_OBSMFL : public TFrameRP_OBSM {
    Q_OBJECT
public:
    explicit TFrameRP_OBSMFL(QWidget* parent = nullptr);
    ~TFrameRP_OBSMFL() override;

    static QString DejKodTridy() { return QStringLiteral("OBSMFL"); }

protected:
    void NactiAzobraz() override;

private:
    TKCheckBox* FPovinny;
    TKCheckBox* FLogovat;
    TPanelRadkuRP::TRadek FSirka;
    TKCheckBox* FIgnoreCase;
    TKCheckBox* FUnicode;
    TKCheckBox* FSchvaleno;
    TKCheckBox* FTrelix;
};
