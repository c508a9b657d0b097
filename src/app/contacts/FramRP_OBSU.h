/*
 * Declares a summary frame that owns its query and keeps its label pairs as members, created once
 * and refilled by NactiAzobraz.
 */
#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKWQueryTrida;

// The summary of a contact: address, the registration number or birth date, phones and mails.
class TFrameRP_OBSU : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBSU(QWidget* parent = nullptr);
    // Defined in the source file, because the unique_ptr can destroy TKWQueryTrida only where that
    // type is complete.
    ~TFrameRP_OBSU() override;

    static QString DejKodTridy() { return QStringLiteral("OBSU"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTrida> FQue;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FVytvoreno;
    TPanelRadkuRP::TRadek FUlice;
    TPanelRadkuRP::TRadek FMisto;
    TPanelRadkuRP::TRadek FPsc;
    TPanelRadkuRP::TRadek FStat;
    // The one pair whose caption, and not just its value, is set again on each load.
    TPanelRadkuRP::TRadek FVznik;
    TPanelRadkuRP::TRadek FTelefon;
    TPanelRadkuRP::TRadek FMobil;
    TPanelRadkuRP::TRadek FFax;
    TPanelRadkuRP::TRadek FMail1;
    TPanelRadkuRP::TRadek FMail2;
    TPanelRadkuRP::TRadek FWeb;
};
