#pragma once

#include "app/shell/IChyboveDialogy.h"

// The error dialogs of the main client: the application exception dialog,
// the complex report of a database exception and the internal-error
// dialog, each modal over its owner.
class TChyboveDialogy : public TChyboveZpravy {
public:
    void VyjimkaLumravia(const ExceptLumravia& e, QWidget* vlastnik) override;
    void VyjimkaSQL(const ELumraSQLException& e, QWidget* vlastnik) override;
};
