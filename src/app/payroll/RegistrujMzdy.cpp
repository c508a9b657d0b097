/*
 * Hands the module registry one entry, code MZD: a factory for the window and its opening check.
 */
#include "app/payroll/RegistrujMzdy.h"

#include "app/payroll/FrmModulMzdy.h"
#include "app/shell/start/DmDbZakl.h"

void RegistrujMzdy()
{
    RegistrujModul(QStringLiteral("MZD"), {[](QWidget* vlastnik) -> TKForm* { return new TFormModulMzdy(vlastnik); },
                                           &TFormModulMzdy::LzeOtevrit, {}});
}
