#pragma once

#include "app/shell/StartAplikace.h"

class TDbZakl;

// The program's receiver of the start requests until the global actions
// take them: the start module opens through the module registry; a
// notice, viewer or new-mail request is written into the client log.
class TPrijemceStartuProgramu : public IPrijemceStartu {
public:
    explicit TPrijemceStartuProgramu(TDbZakl& dbZakl) : FDbZakl(dbZakl) {}

    void OtevriAvizo(std::int64_t idAviza) override;
    void OtevriProhlizec(std::int64_t idObjektu) override;
    void NovaPosta() override;
    void OtevriModul(TKPopiskaModulu* popiska, const QString& kod) override;

private:
    void Zaznamenej(const QString& text);

    TDbZakl& FDbZakl;
};
