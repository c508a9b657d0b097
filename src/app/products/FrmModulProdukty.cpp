/*
 * Opens the agenda window for module PRO and class OBPD and ties its folder tree to that module.
 */
#include "app/products/FrmModulProdukty.h"

#include "visual/trees/TKDBTreeFolders.h"

TFormModulProdukty::TFormModulProdukty(QWidget* owner)
    : TFormModulAgendy(owner, QStringLiteral("PRO"), QStringLiteral("OBPD"), 22)
{
    setObjectName(QStringLiteral("FormModulProdukty"));
    KDBTrViSlozky()->SetModulName(QStringLiteral("PRO"));
    VytvorTisky();
}
