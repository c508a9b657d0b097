#include "app/accounting/model/KVymahPohled.h"

QString TKVymahPohled::SqlSpisu()
{
    return QStringLiteral("SELECT USER \r\n  Dej_Id_Ver_Dluz_Vym_Poh ( ID_OBJCT, null, 'V' ) as ID_VERITEL,\r\n  "
                          "Dej_Id_Ver_Dluz_Vym_Poh ( ID_OBJCT, null, 'D' ) as ID_DLUZNIK,\r\n  TSLPRO.*, TSLOZK.*, "
                          "TOBJCT.*\r\n\r\nfrom\r\n  TSLPRO, TSLOZK, TOBJCT\r\n\r\nwhere\r\n  ID_SLPRO = :IdObjct and\r\n  "
                          "ID_SLOZK = ID_SLPRO and\r\n  ID_OBJCT = ID_SLOZK");
}
