#pragma once

#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/UserInteraction.h"

#include <QStringList>

// The main window for tests: records exceptions and internal messages.
class TRecordingMainWindow : public TMainWindowLink {
public:
    void CMWievExcept(const std::exception& e) override { Vyjimky << DejTextVyjimky(e); }
    void CMWievInternalError(TObject* message) override
    {
        Interni << DejTextInterniChyby(*static_cast<TKEObj_MsgInternalError*>(message));
    }
    void CMOnNewRecObjct(TComponent*) override {}
    void CMRefrBoxAdresa(TComponent*) override {}
    QStringList Vyjimky;
    QStringList Interni;
};
