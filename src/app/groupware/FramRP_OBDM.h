#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <QStringList>
#include <memory>
#include <vector>

class TKRichEdit;
class TKWQueryTridaDokum;

// The summary of a document: its kind, dates, people and an RTF content.
class TFrameRP_OBDM : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBDM(QWidget* parent = nullptr);
    ~TFrameRP_OBDM() override;

    static QString DejKodTridy() { return QStringLiteral("OBDM"); }

protected:
    // A member that shows rows of its own above the document's, with
    // these captions; it fills them through RadekNad.
    TFrameRP_OBDM(QWidget* parent, const QStringList& radkyNad);
    const TPanelRadkuRP::TRadek& RadekNad(int index) const { return FRadkyNad.at(size_t(index)); }

    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQueryTridaDokum> FQue;
    std::vector<TPanelRadkuRP::TRadek> FRadkyNad;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FDatUskut;
    TPanelRadkuRP::TRadek FVytvoreno;
    TPanelRadkuRP::TRadek FZmeneno;
    TPanelRadkuRP::TRadek FAutor;
    TPanelRadkuRP::TRadek FZodpovida;
    TKRichEdit* FObsah = nullptr;
    TKLabel* FNelzeZobrazit = nullptr;
};
