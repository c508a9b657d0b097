/*
 * Builds bound statements over TSLOZK, TVAZBY and TSLDOK and runs them on the caller's session.
 * The Dotaz functions only pair a text with its arguments and touch no connection; the two yes/no
 * readers and the swap execute what they return.
 */
#include "nonvisual/queries/KPoradiVazeb.h"

#include "nonvisual/framework/TKSQLConnection.h"

TKDotazSlozek DotazUzivatelskeTrideni(const QString& idSlozky)
{
    return {QStringLiteral("SET :Result = (SELECT ORD_TYP_CONT_SLOZK = 'U' FROM TSLOZK WHERE ID_SLOZK = :<IdSlozky)"),
            {SQLArgId(QStringLiteral("IdSlozky"), idSlozky)}};
}

TKDotazSlozek DotazOdezvyVazby(const QString& idVazby, const QVariant& odezva)
{
    // toString turns a null value into an empty string, so the null is put back afterwards;
    // otherwise the column would receive empty text instead of NULL.
    TKSQLArg hodnota = SQLArgText(QStringLiteral("Odezva"), odezva.toString());
    if (odezva.isNull())
        hodnota.Value = QVariant();
    return {QStringLiteral("UPDATE TVAZBY SET ODEZVA_VAZBY = :<Odezva WHERE ID_VAZBY = :<IdVazby"),
            {hodnota, SQLArgId(QStringLiteral("IdVazby"), idVazby)}};
}

TKDotazSlozek DotazIntrastatSlozky(const QString& idSlozky)
{
    return {QStringLiteral("SET :Result = (SELECT IST_SLDOK FROM TSLDOK WHERE ID_SLDOK = :<IdSlozky)"),
            {SQLArgId(QStringLiteral("IdSlozky"), idSlozky)}};
}

bool MaUzivatelskeTrideni(TKSQLConnection& session, const QString& idSlozky)
{
    const TKDotazSlozek d = DotazUzivatelskeTrideni(idSlozky);
    return session.DejSQLBool(d.Sql, false, d.Args);
}

bool JeIntrastatSlozka(TKSQLConnection& session, const QString& idSlozky)
{
    const TKDotazSlozek d = DotazIntrastatSlozky(idSlozky);
    return session.DejSQLBool(d.Sql, false, d.Args);
}

void ProhodOdezvyVazeb(TKSQLConnection& session, const QString& idVazby1, const QVariant& odezva1,
                       const QString& idVazby2, const QVariant& odezva2)
{
    // The values cross here: with 10 on link 1 and 20 on link 2, link 1 gets 20 and link 2 gets
    // 10. Both come from the caller and are not read again.
    const TKDotazSlozek prvni = DotazOdezvyVazby(idVazby1, odezva2);
    const TKDotazSlozek druhy = DotazOdezvyVazby(idVazby2, odezva1);
    session.StartTransaction();
    try {
        session.ProvedSQL(prvni.Sql, prvni.Args);
        session.ProvedSQL(druhy.Sql, druhy.Args);
        session.Commit();
    } catch (...) {
        // A failed update or commit undoes both writes, so the two links are not left with the
        // same value.
        session.Rollback();
        throw;
    }
}
