#include "nonvisual/model/KTextyObjektu.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

namespace {

TKSQLArgs KlicTextu(const QString& idObjektu, const QString& kod)
{
    return {SQLArgId(QStringLiteral("Id"), idObjektu), SQLArgText(QStringLiteral("Kod"), kod)};
}

} // namespace

// Read through a dataset: the one-value calls stop at 255 characters.
QString NactiTextObjektu(TKSQLConnection& session, const QString& idObjektu, const QString& kod)
{
    TKCteni cteni(&session, QStringLiteral("SELECT TXT_CLOBY FROM TCLOBY WHERE ID_OBJCT_CLOBY=:<Id AND KOD_CLOBY=:<Kod"),
                  KlicTextu(idObjektu, kod));
    return cteni.Data().IsEmpty() ? QString() : cteni.Data().Fields()[0]->AsString();
}

void UlozTextObjektu(TKSQLConnection& session, const QString& idObjektu, const QString& kod, const QString& text)
{
    TKSQLArgs args = KlicTextu(idObjektu, kod);
    if (text.isEmpty()) {
        session.ProvedSQL(QStringLiteral("DELETE FROM TCLOBY WHERE ID_OBJCT_CLOBY=:<Id AND KOD_CLOBY=:<Kod"), args);
        return;
    }
    args.push_back(SQLArgText(QStringLiteral("Clobik"), text));
    session.ProvedSQL(
        QStringLiteral("IF EXISTS (SELECT * FROM TCLOBY WHERE ID_OBJCT_CLOBY=:<Id AND KOD_CLOBY=:<Kod) \r\n"
                       "THEN UPDATE TCLOBY SET TXT_CLOBY=:<Clobik WHERE ID_OBJCT_CLOBY=:<Id AND KOD_CLOBY=:<Kod; \r\n"
                       "ELSE INSERT INTO TCLOBY (ID_OBJCT_CLOBY, TXT_CLOBY, KOD_CLOBY) values (:<Id,:<Clobik,:<Kod); "
                       "\r\nEND IF;"),
        args);
}
