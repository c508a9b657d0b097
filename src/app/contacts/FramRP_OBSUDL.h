#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKWQueryTrida;

// The summary of a distribution list: its mails and who is advised and may send.
class TFrameRP_OBSUDL : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBSUDL(QWidget* parent = nullptr);
    ~TFrameRP_OBSUDL() override;

    static QString DejKodTridy() { return QStringLiteral("OBSUDL"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTrida> FQue;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FVytvoreno;
    TPanelRadkuRP::TRadek FMail1;
    TPanelRadkuRP::TRadek FMail2;
    TPanelRadkuRP::TRadek FAvizo;
    TPanelRadkuRP::TRadek FOdesilat;
};
