#pragma once

#include "app/shell/errors/IChyboveDialogy.h"

// The error dialogs of the main client: the application exception dialog,
// the complex report of a database exception and the internal-error
// dialog, each modal over its owner. Without a session the database
// exception keeps the plain error box of the base.
class TChyboveDialogy : public TChyboveZpravy {
public:
    void VyjimkaLumravia(const ExceptLumravia& e, QWidget* vlastnik) override;
    void VyjimkaSQL(const ELumraSQLException& e, QWidget* vlastnik) override;
    void InterniChyba(const std::exception& e, QWidget* vlastnik) override;
    void InterniZprava(const TKEObj_MsgInternalError& zprava, QWidget* vlastnik) override;
};
