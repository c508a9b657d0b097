/*
 * Sets up the contacts module by passing its fixed codes to TFormModulAgendy.
 */
#include "app/contacts/FrmModulKontakty.h"

TFormModulKontakty::TFormModulKontakty(QWidget* owner)
    : TFormModulAgendy(owner, QStringLiteral("KON"), QStringLiteral("OBSU"), 13)
{
    setObjectName(QStringLiteral("FormModulKontakty"));
    VytvorTisky();
}
