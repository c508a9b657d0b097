/*
 * Declares the cash document frame, which owns its query and keeps the controls it fills beyond
 * the shared rows.
 */
#pragma once

#include "app/documents/summary/FramRPDoklad.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKCheckBox;
class TKLabelAdresa;
class TKWQueryTridaDoklPokl;

// The summary of a cash document: its desk, kind and who pays or receives.
class TFrameRP_OBDOPEPO : public TFrameRPDoklad {
    Q_OBJECT
public:
    explicit TFrameRP_OBDOPEPO(QWidget* parent = nullptr);
    ~TFrameRP_OBDOPEPO() override;

    static QString DejKodTridy() { return QStringLiteral("OBDOPEPO"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTridaDoklPokl> FQue;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FDatUskut;
    TPanelRadkuRP::TRadek FPokladna;
    // Set only in the constructor body, like the two payer labels below; this class does not
    // delete them.
    TKCheckBox* FJednoradkovy;
    // Only a caption: the name and the address go to the two labels that follow.
    TPanelRadkuRP::TRadek FPlatce;
    TKLabel* FPlatceNazev;
    TKLabelAdresa* FPlatceAdresa;
};
