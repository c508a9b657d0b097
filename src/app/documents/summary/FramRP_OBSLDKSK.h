/*
 * Declares the warehouse summary frame, which owns its query and holds the rows that NactiAzobraz
 * refills.
 */
#pragma once

#include "app/viewers/summary/FramRP.h"
#include "app/viewers/summary/FramRPPanelRadku.h"

#include <memory>

class TKRichEdit;
class TKWQuerySlozkaDokum;

// The summary of a warehouse folder: the balance after its last closed period and the turnovers since.
class TFrameRP_OBSLDKSK : public TFrameRP {
    Q_OBJECT
public:
    explicit TFrameRP_OBSLDKSK(QWidget* parent = nullptr);
    // Defined in the .cpp file, where TKWQuerySlozkaDokum is a complete type; a destructor
    // generated from this header alone could not delete FQue.
    ~TFrameRP_OBSLDKSK() override;

    static QString DejKodTridy() { return QStringLiteral("OBSLDKSK"); }

protected:
    void NactiAzobraz() override;

private:
    std::unique_ptr<TKWQuerySlozkaDokum> FQue;
    TPanelRadkuRP::TRadek FUzavObdobi;
    TPanelRadkuRP::TRadek FZodpovida;
    TPanelRadkuRP::TRadek FZustatek;
    TPanelRadkuRP::TRadek FPrijmy;
    TPanelRadkuRP::TRadek FVydaje;
    TPanelRadkuRP::TRadek FAktualni;
    TPanelRadkuRP::TRadek FRadaPrijmu;
    TPanelRadkuRP::TRadek FRadaVydeju;
    TPanelRadkuRP::TRadek FUcet;
    TKRichEdit* FPoznamky;
};
