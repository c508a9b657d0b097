#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKRichEdit;
class TKWQuerySlozkaDokum;

// The summary of a cash-desk folder: its currency's balances at closing, now and at the end.
class TFrameRP_OBSLDKPO : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBSLDKPO(QWidget* parent = nullptr);
    ~TFrameRP_OBSLDKPO() override;

    static QString DejKodTridy() { return QStringLiteral("OBSLDKPO"); }

protected:
    void NactiAzobraz() override;

private:
    // The balance block, filled only for a desk with a default currency.
    void NactiZustatky(const QString& mena);

    std::unique_ptr<TKWQuerySlozkaDokum> FQue;
    TPanelRadkuRP::TRadek FMena;
    TPanelRadkuRP::TRadek FUzaverka;
    TPanelRadkuRP::TRadek FPokladnik;
    TKLabel* FZustatky;
    TPanelRadkuRP::TRadek FKUzavreni;
    TPanelRadkuRP::TRadek FKProvoznimu;
    TPanelRadkuRP::TRadek FKZaverecnemu;
    TPanelRadkuRP::TRadek FRadaPrijmu;
    TPanelRadkuRP::TRadek FRadaVydeju;
    TPanelRadkuRP::TRadek FUcet;
    TKRichEdit* FPoznamky;
};
