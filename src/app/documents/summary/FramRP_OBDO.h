/*
 * Declares the general document summary frame, which owns its query and keeps the rows it adds to
 * the shared ones.
 */
#pragma once

#include "app/documents/summary/FramRPDoklad.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKWQueryTridaDokla;

// The summary of an accounting document without a frame of its own.
class TFrameRP_OBDO : public TFrameRPDoklad {
    Q_OBJECT
public:
    explicit TFrameRP_OBDO(QWidget* parent = nullptr);
    ~TFrameRP_OBDO() override;

    static QString DejKodTridy() { return QStringLiteral("OBDO"); }

protected:
    void NactiAzobraz() override;

private:
    // Held by pointer to a forward-declared class, so the destructor has to be defined where that
    // class is complete.
    std::unique_ptr<TKWQueryTridaDokla> FQue;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FDatUskut;
    TPanelRadkuRP::TRadek FObdobi;
};
