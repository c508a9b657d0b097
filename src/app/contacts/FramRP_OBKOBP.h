/*
 * Declares the summary frame of a letter, which owns its query and keeps handles to the rows it
 * fills on each load.
 */
#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKCheckBox;
class TKRichEdit;
class TKWQueryTrida;

// The summary of an ordinary letter: kind, sending, the other party's address.
class TFrameRP_OBKOBP : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBKOBP(QWidget* parent = nullptr);
    // Defined in the source file, where TKWQueryTrida is a complete type, as the unique_ptr needs
    // to delete it.
    ~TFrameRP_OBKOBP() override;

    static QString DejKodTridy() { return QStringLiteral("OBKOBP"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTrida> FQue;
    // The members from here on are created by the base's panel in this order, so their order is
    // also that of the rows.
    TPanelRadkuRP::TRadek FTyp;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FSouvisi;
    TKCheckBox* FOdeslana;
    TPanelRadkuRP::TRadek FDne;
    TKCheckBox* FDoporucene;
    TPanelRadkuRP::TRadek FVlozil;
    TPanelRadkuRP::TRadek FOdes;
    TKRichEdit* FObsah;
};
