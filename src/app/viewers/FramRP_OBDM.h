/*
 * Declares the summary frame for class code "OBDM": it owns the document query and holds the panel
 * rows, the rich-text control and the label that NactiAzobraz works with.
 */
#pragma once

#include "app/viewers/FramRP.h"
#include "app/viewers/FramRPPanelRadku.h"

#include <memory>

class TKRichEdit;
class TKWQueryTridaDokum;

// The summary of a document: its kind, dates, people and an RTF content.
class TFrameRP_OBDM : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBDM(QWidget* parent = nullptr);
    // Defined out of line because FQue points to a type that is only forward-declared here, and
    // deleting it needs the complete type.
    ~TFrameRP_OBDM() override;

    static QString DejKodTridy() { return QStringLiteral("OBDM"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTridaDokum> FQue;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FDatUskut;
    TPanelRadkuRP::TRadek FVytvoreno;
    TPanelRadkuRP::TRadek FZmeneno;
    TPanelRadkuRP::TRadek FAutor;
    TPanelRadkuRP::TRadek FZodpovida;
    TKRichEdit* FObsah;
    TKLabel* FNelzeZobrazit;
};
