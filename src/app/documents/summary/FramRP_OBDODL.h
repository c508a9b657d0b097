/*
 * Declares the delivery note frame, which holds the rows of both directions at once and leaves the
 * choice between them to the time of display.
 */
#pragma once

#include "app/documents/summary/FramRPDoklad.h"

#include <memory>

class TKWQueryTridaDokla;

// The summary of a delivery note: the issued one's order and weight, the received one's accounts.
class TFrameRP_OBDODL : public TFrameRPDoklad {
    Q_OBJECT
public:
    explicit TFrameRP_OBDODL(QWidget* parent = nullptr);
    ~TFrameRP_OBDODL() override;

    // The common beginning of the two codes that NactiAzobraz tells apart, OBDODLVY and OBDODLPR.
    static QString DejKodTridy() { return QStringLiteral("OBDODL"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTridaDokla> FQue;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FDatUskut;
    TPanelRadkuRP::TRadek FOdesilatel;
    // This and the other plain pointers have no initial value; the constructor body must set them
    // before NactiAzobraz runs.
    TPanelRadkuRP* FPanelVydany;
    TPanelRadkuRP::TRadek FObjednavka;
    TPanelRadkuRP::TRadek FHmotnost;
    TPanelRadkuRP::TRadek FZeme;
    TPanelRadkuRP::TRadek FPrijemce;
    TKLabel* FPrijemceNazev;
    TPanelRadkuRP* FPanelPrijaty;
};
