#pragma once

#include "app/shell/modules/FrmModulAgendy.h"

// The contacts module ("KON"): contacts, user groups and distribution
// lists, contact analyses beside the shared roots, opened on the
// contacts; the books of receivables and liabilities in its print menu.
class TFormModulKontakty : public TFormModulAgendy {
    Q_OBJECT
public:
    explicit TFormModulKontakty(QWidget* owner);
};
