/*
 * Declares the warehouse document frame, which owns a warehouse-specific query and keeps four rows
 * of its own.
 */
#pragma once

#include "app/documents/summary/FramRPDoklad.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKWQueryTridaDoklSklad;

// The summary of a warehouse document.
class TFrameRP_OBDOSK : public TFrameRPDoklad {
    Q_OBJECT
public:
    explicit TFrameRP_OBDOSK(QWidget* parent = nullptr);
    ~TFrameRP_OBDOSK() override;

    static QString DejKodTridy() { return QStringLiteral("OBDOSK"); }

protected:
    void NactiAzobraz() override;

private:
    // The base uses this query through a plain pointer, so it must stay in place while the frame
    // is in use.
    std::unique_ptr<TKWQueryTridaDoklSklad> FQue;
    TPanelRadkuRP::TRadek FDruh;
    TPanelRadkuRP::TRadek FCislo;
    TPanelRadkuRP::TRadek FDatUskut;
    TPanelRadkuRP::TRadek FSklad;
};
