/*
 * Selects a product's units with one bound statement and hands each row to the caller's function
 * as it is read, so no list is built here.
 */
#include "nonvisual/queries/KJednotkyProduktu.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

QString PrikazJednotekProduktu()
{
    // CtiJednotkyProduktu reads these two columns by position, so their order must stay code, then
    // name.
    return QStringLiteral("select IDS_PROMJ, NAZEV_PROMJ from TPROMJ where ID_PRODU_PROMJ = :<IdProdu "
                          "order by KOEF_PROMJ");
}

void CtiJednotkyProduktu(TKSQLConnection& session, const QString& idProduktu,
                         const std::function<void(const QString& kod, const QString& nazev)>& jednotka)
{
    TKCteni cteni(&session, PrikazJednotekProduktu(), {SQLArgId(QStringLiteral("IdProdu"), idProduktu)});
    TDataSet& data = cteni.Data();
    for (data.First(); !data.Eof(); data.Next())
        jednotka(data.Fields()[0]->AsString(), data.Fields()[1]->AsString());
}
