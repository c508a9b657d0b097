#pragma once

#include "app/sysmodel/FramRP_OBSM.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

class TKCheckBox;

// The summary of an entity of the system model: its kind of data, type and class.
class TFrameRP_OBSMEN : public TFrameRP_OBSM {
    Q_OBJECT
public:
    explicit TFrameRP_OBSMEN(QWidget* parent = nullptr);
    ~TFrameRP_OBSMEN() override;

    static QString DejKodTridy() { return QStringLiteral("OBSMEN"); }

protected:
    void NactiAzobraz() override;

private:
    TKCheckBox* FSchvaleno;
    TKCheckBox* FTrelix;
    TPanelRadkuRP::TRadek FDruhDat;
    TPanelRadkuRP::TRadek FTypEntity;
    TPanelRadkuRP::TRadek FTrida;
    TPanelRadkuRP::TRadek FZodpovida;
};
