/*
 * Registers the fixed assets window under the module code "MAJ".
 */
#include "app/assets/RegistrujMajetek.h"

#include "app/assets/FrmModulMajetek.h"
#include "app/shell/modules/FrmModulCW.h"

void RegistrujMajetek()
{
    RegistrujModulCW<TFormModulMajetek>(QStringLiteral("MAJ"));
}
