#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKWQueryTrida;

// The summary of a product modification: the thing changed, who asked for
// it, the people, and when its process should end.
class TFrameRP_OBPCUP : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBPCUP(QWidget* parent = nullptr);
    ~TFrameRP_OBPCUP() override;

    static QString DejKodTridy() { return QStringLiteral("OBPCUP"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTrida> FQue;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FPredpKonec;
    TPanelRadkuRP::TRadek FVec;
    TPanelRadkuRP::TRadek FVytvoreno;
    TPanelRadkuRP::TRadek FZmeneno;
    TPanelRadkuRP::TRadek FAutor;
    TPanelRadkuRP::TRadek FZodpovida;
    TPanelRadkuRP::TRadek FZadavatel;
    TKRichEdit* FPopis;
};
