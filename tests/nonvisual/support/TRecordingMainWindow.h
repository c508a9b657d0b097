#pragma once

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/UserInteraction.h"

#include <QStringList>

// The main window for tests: notes the exceptions and internal errors that
// the central handler sends it.
class TRecordingMainWindow : public TMainWindowLink {
public:
    void CMWievExcept(const std::exception& e) override { Vyjimky << DejTextVyjimky(e); }
    void CMWievInternalError(TObject* message) override
    {
        Interni << DejTextInterniChyby(*static_cast<TKEObj_MsgInternalError*>(message));
    }
    void CMOnNewRecObjct(TComponent*) override { }
    void CMRefrBoxAdresa(TComponent*) override { }

    QString VseDohromady() const { return (Vyjimky + Interni).join(QLatin1Char('\n')); }

    QStringList Vyjimky;
    QStringList Interni;
};
