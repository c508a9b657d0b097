#pragma once

#include "app/shell/modules/FrmModulAgendy.h"

// The products module ("PRO"): the products beside the shared roots,
// opened on them; the stores' shelf labels in its print menu.
class TFormModulProdukty : public TFormModulAgendy {
    Q_OBJECT
public:
    explicit TFormModulProdukty(QWidget* owner);
};
