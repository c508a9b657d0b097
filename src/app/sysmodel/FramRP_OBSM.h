#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKCheckBox;
class TKRichEdit;
class TKWQueryTrida;

// The summary of a component of the system model.
class TFrameRP_OBSM : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBSM(QWidget* parent = nullptr);
    ~TFrameRP_OBSM() override;

    static QString DejKodTridy() { return QStringLiteral("OBSM"); }

protected:
    void NactiAzobraz() override;
    // The rows of the kinds of components, above the description.
    TPanelRadkuRP* Rozsireni() const { return FRozsireni; }

private:
    std::unique_ptr<TKWQueryTrida> FQue;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FVytvoreno;
    TPanelRadkuRP::TRadek FTechNazev;
    TKCheckBox* FPojem;
    TKCheckBox* FHelp;
    TPanelRadkuRP* FRozsireni;
    TKRichEdit* FPopis;
};
