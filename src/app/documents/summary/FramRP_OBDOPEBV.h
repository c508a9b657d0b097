#pragma once

#include "app/documents/summary/FramRPDoklad.h"
#include "app/viewers/summary/FramRPPanelRadku.h"
#include "platform/Currency.h"

#include <memory>

class TKWQueryTridaDokla;

// The summary of a bank statement: its account and the actual opening
// balance, income and outgo that its rows make.
class TFrameRP_OBDOPEBV : public TFrameRPDoklad {
    Q_OBJECT
public:
    explicit TFrameRP_OBDOPEBV(QWidget* parent = nullptr);
    ~TFrameRP_OBDOPEBV() override;

    static QString DejKodTridy() { return QStringLiteral("OBDOPEBV"); }

protected:
    void NactiAzobraz() override;

private:
    // Before the statement is issued its opening balance is the account's.
    Currency PocatecniZustatek() const;

    std::unique_ptr<TKWQueryTridaDokla> FQue;
    TPanelRadkuRP::TRadek FUcet;
    TPanelRadkuRP::TRadek FCisloUctu;
    TPanelRadkuRP::TRadek FSwift;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FDatUskut;
    TPanelRadkuRP::TRadek FPocZustatek;
    TPanelRadkuRP::TRadek FPrijmy;
    TPanelRadkuRP::TRadek FVydaje;
};
