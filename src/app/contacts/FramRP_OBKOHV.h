/*
 * Declares the summary frame of a phone call, with its query and the rows and checkboxes that
 * depend on whether the call has an opportunity or a plan.
 */
#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKCheckBox;
class TKLabelAdresa;
class TKRichEdit;
class TKWQueryKomunikace;

// The summary of a phone call: who spoke, the other party, its business opportunity and plan.
class TFrameRP_OBKOHV : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBKOHV(QWidget* parent = nullptr);
    // Defined where TKWQueryKomunikace is complete, because the unique_ptr deletes it there.
    ~TFrameRP_OBKOHV() override;

    static QString DejKodTridy() { return QStringLiteral("OBKOHV"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryKomunikace> FQue;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FDatUskut;
    TPanelRadkuRP::TRadek FSouvisi;
    TPanelRadkuRP::TRadek FHovorici;
    // Gives the caption only; the name and the address go to the two labels that follow.
    TPanelRadkuRP::TRadek FProtistrana;
    TKLabelOdkazNaObjekt* FProtistranaNazev;
    TKLabelAdresa* FProtistranaAdresa;
    TKCheckBox* FObchPri;
    // Its caption and date depend on whether the handling relation has ended.
    TPanelRadkuRP::TRadek FVyrizeno;
    TKCheckBox* FPlanovany;
    TPanelRadkuRP::TRadek FSpojitOd;
    TPanelRadkuRP::TRadek FSpojitDo;
    TKRichEdit* FPopis;
};
