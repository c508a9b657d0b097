/*
 * Declares the bank-account summary frame, which owns its query and keeps handles to the rows it
 * fills.
 */
#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKRichEdit;
class TKWQuerySlozkaDokum;

// The summary of a bank-account folder: the account, its bank, last statement and balance.
class TFrameRP_OBSLDKBU : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBSLDKBU(QWidget* parent = nullptr);
    ~TFrameRP_OBSLDKBU() override;

    static QString DejKodTridy() { return QStringLiteral("OBSLDKBU"); }

protected:
    void NactiAzobraz() override;

private:
    // The members are initialised in this order whatever the constructor's list says, and the row
    // members create their rows as they go, so moving one moves its row on the panel.
    std::unique_ptr<TKWQuerySlozkaDokum> FQue;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FSwift;
    TPanelRadkuRP::TRadek FMena;
    TPanelRadkuRP::TRadek FDatumVypisu;
    TPanelRadkuRP::TRadek FZustatek;
    TPanelRadkuRP::TRadek FLimit;
    TPanelRadkuRP::TRadek FRadaVypisu;
    TPanelRadkuRP::TRadek FRadaPrikazu;
    TPanelRadkuRP::TRadek FUcet;
    TKRichEdit* FPoznamky;
};
