#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKWQueryTrida;

// The summary of a request: what it is about, who asked, how hard and how
// urgent it is, and when its process should end.
class TFrameRP_OBDMPO : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBDMPO(QWidget* parent = nullptr);
    ~TFrameRP_OBDMPO() override;

    static QString DejKodTridy() { return QStringLiteral("OBDMPO"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTrida> FQue;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FPredpKonec;
    TPanelRadkuRP::TRadek FVec;
    TPanelRadkuRP::TRadek FZodpovida;
    TPanelRadkuRP::TRadek FAutor;
    TPanelRadkuRP::TRadek FPriorita;
    TPanelRadkuRP::TRadek FObtiznost;
    TPanelRadkuRP::TRadek FCisloZadavatele;
    TPanelRadkuRP::TRadek FZadavatel;
    TKRichEdit* FPopis;
};
