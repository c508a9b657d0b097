/*
 * Reads one case file with its creditor and debtor and stores its two flags for several creditors
 * and debtors. UlozVice runs SqlUlozVice and turns an update that changed no row into an
 * exception, so a normal return means the flags were written.
 */
#include "app/accounting/model/KVymahPohled.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

QString TKVymahPohled::SqlSpisu()
{
    // The three tables share the case file's id, so one parameter selects the joined row.
    return QStringLiteral("SELECT USER \r\n  Dej_Id_Ver_Dluz_Vym_Poh ( ID_OBJCT, null, 'V' ) as ID_VERITEL,\r\n  "
                          "Dej_Id_Ver_Dluz_Vym_Poh ( ID_OBJCT, null, 'D' ) as ID_DLUZNIK,\r\n  TSLPRO.*, TSLOZK.*, "
                          "TOBJCT.*\r\n\r\nfrom\r\n  TSLPRO, TSLOZK, TOBJCT\r\n\r\nwhere\r\n  ID_SLPRO = :IdObjct and\r\n  "
                          "ID_SLOZK = ID_SLPRO and\r\n  ID_OBJCT = ID_SLOZK");
}

QString TKVymahPohled::SqlUlozVice()
{
    // Both flags are written together, so the caller has to pass the current value of the one it
    // leaves alone.
    return QStringLiteral("UPDATE TSLPRO SET VICE_VERITELU_SLPRO = :ViceVeritelu, VICE_DLUZNIKU_SLPRO = :ViceDluzniku "
                          "WHERE ID_SLPRO = :IdSpisu");
}

void TKVymahPohled::UlozVice(TKSQLConnection& session, const QString& idSpisu, bool viceVeritelu, bool viceDluzniku)
{
    // The rights hide the row from whoever may not change it: no row
    // changed is a refusal, not a success.
    if (session.ProvedSQL(SqlUlozVice(), {SQLArgId(QStringLiteral("IdSpisu"), idSpisu),
                                          SQLArgBool(QStringLiteral("ViceVeritelu"), viceVeritelu),
                                          SQLArgBool(QStringLiteral("ViceDluzniku"), viceDluzniku)})
        == 0)
        throw ExceptLumravia(QStringLiteral("Spis nemáte právo měnit."));
}
