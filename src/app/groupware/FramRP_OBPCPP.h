#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKWQueryTrida;

// The summary of a work item: its customer with the customer's number and
// priority, the people, and when its process should end.
class TFrameRP_OBPCPP : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBPCPP(QWidget* parent = nullptr);
    ~TFrameRP_OBPCPP() override;

    static QString DejKodTridy() { return QStringLiteral("OBPCPP"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTrida> FQue;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FPredpKonec;
    TPanelRadkuRP::TRadek FVytvoreno;
    TPanelRadkuRP::TRadek FZmeneno;
    TPanelRadkuRP::TRadek FAutor;
    TPanelRadkuRP::TRadek FZodpovida;
    TPanelRadkuRP::TRadek FZakaznik;
    TPanelRadkuRP::TRadek FCisloZakaznika;
    TPanelRadkuRP::TRadek FPriorita;
    TKRichEdit* FPopis;
};
