#pragma once

#include "app/shell/StartAplikace.h"

class TGlobAkce;

// The program's receiver of the start requests and of the other programs'
// messages: the start module opens through the module registry; a notice,
// a viewer or a new mail goes to the global actions as the message would.
class TPrijemceStartuProgramu : public IPrijemceStartu {
public:
    explicit TPrijemceStartuProgramu(TGlobAkce& globAkce) : FGlobAkce(globAkce) {}

    void OtevriAvizo(std::int64_t idAviza) override;
    void OtevriProhlizec(std::int64_t idObjektu) override;
    void NovaPosta() override;
    void OtevriModul(TKPopiskaModulu* popiska, const QString& kod) override;

private:
    TGlobAkce& FGlobAkce;
};
