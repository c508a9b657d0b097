/*
 * Declares the product summary frame, which owns its query and keeps handles to the rows that its
 * loading method refills.
 */
#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKCheckBox;
class TKRichEdit;
class TKWQueryProdukt;

// The summary of a product: code, sale price and sellability, and its VAT treatment.
class TFrameRP_OBPD : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBPD(QWidget* parent = nullptr);
    ~TFrameRP_OBPD() override;

    static QString DejKodTridy() { return QStringLiteral("OBPD"); }

protected:
    void NactiAzobraz() override;

private:
    // The type is only forward declared here, so the destructor must stay out of line.
    std::unique_ptr<TKWQueryProdukt> FQue;
    // The declaration order from here on is the order in which the constructor creates the rows.
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FVytvoreno;
    TPanelRadkuRP::TRadek FKod;
    TKCheckBox* FDostupny;
    TPanelRadkuRP::TRadek FCena;
    TPanelRadkuRP::TRadek FProdejnost;
    TPanelRadkuRP::TRadek FSpecifikace;
    TPanelRadkuRP::TRadek FSkupina;
    TKRichEdit* FPopis;
};
