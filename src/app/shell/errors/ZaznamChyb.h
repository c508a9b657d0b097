#pragma once

#include "app/shell/errors/IChyboveDialogy.h"

#include <QStringList>
#include <memory>

// The error dialogs of a run that must show none, such as the shots run or
// a test that walks the client: each exception shown is noted as a line
// and handed on to the dialogs it wraps.
class TZaznamChyb : public IChyboveDialogy {
public:
    TZaznamChyb(std::unique_ptr<IChyboveDialogy> dalsi, QStringList& chyby);

    void VyjimkaLumravia(const ExceptLumravia& e, QWidget* vlastnik) override;
    void VyjimkaSQL(const ELumraSQLException& e, QWidget* vlastnik) override;
    void InterniChyba(const std::exception& e, QWidget* vlastnik) override;
    void InterniZprava(const TKEObj_MsgInternalError& zprava, QWidget* vlastnik) override;

private:
    std::unique_ptr<IChyboveDialogy> FDalsi;
    QStringList& FChyby;
};
