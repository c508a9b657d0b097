/*
 * Small reads and one write for the process viewers, each a single statement over the caller's
 * session with its values passed as named arguments. IDs travel as text, so numeric keys are
 * turned by BigInt2Str on the server. Where no valid ID is given, the readers return an empty
 * result without asking the server.
 */
#include "app/calendar/model/DotazyProcesnichObjektu.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

QString IdTridyDat(TKSQLConnection& session, const QString& kodTridy)
{
    // The second subquery comes into play when the first finds no row, so an unknown or empty code
    // ends at the ID of "OB".
    return session.DejSQLStr(
        QStringLiteral("SET :Result = coalesce((SELECT BigInt2Str(ID_SMTRI) FROM TSMTRI WHERE KOD_TRIDY_SMTRI = :<Kod), "
                       "(SELECT BigInt2Str(ID_SMTRI) FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OB'))"),
        QString(), {SQLArgText(QStringLiteral("Kod"), kodTridy)});
}

QString KodTridyDat(TKSQLConnection& session, const QString& idTridy)
{
    if (!JePlatneId(idTridy))
        return {};
    // Trimmed so that blanks around the stored code do not spoil comparisons with code literals.
    return session
        .DejSQLStr(QStringLiteral("SET :Result = (SELECT KOD_TRIDY_SMTRI FROM TSMTRI WHERE ID_SMTRI = :<Id)"), QString(),
                   {SQLArgId(QStringLiteral("Id"), idTridy)})
        .trimmed();
}

void ZapamatujVerzi(TKSQLConnection& session, const QString& verze)
{
    // Goes through a server procedure instead of a direct write; ZapamatovanaVerze reads the value
    // back with GLINF_GetString.
    session.ProvedSQL(QStringLiteral("CALL Zapamatuj_Verzi_Upravy(:<Verze)"), {SQLArgText(QStringLiteral("Verze"), verze)});
}

QString ZapamatovanaVerze(TKSQLConnection& session)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = GLINF_GetString('OBPCUP', 'VE_VERZI')"));
}

QString HtmlDokumentu(TKSQLConnection& session, const QString& idDokumentu)
{
    if (!JePlatneId(idDokumentu))
        return {};
    TKCteni cteni(&session, QStringLiteral("SELECT OBSAH_DOKUM FROM TDOKUM WHERE ID_DOKUM = :<Id"),
                  {SQLArgId(QStringLiteral("Id"), idDokumentu)});
    // No row and an empty content both come out as an empty string; the bytes are read as UTF-8.
    return cteni.Data().Eof() ? QString()
                              : QString::fromUtf8(cteni.Data().FieldByName(QStringLiteral("OBSAH_DOKUM"))->AsBytes());
}

QString PlatnaSmlouva(TKSQLConnection& session, const QString& idPartnera, const QString& idPredmetu)
{
    if (!JePlatneId(idPartnera))
        return {};
    // An empty partner ends the call above, but an empty subject does not: it is handed over
    // through SQLArgIdNebNull and the search goes on without it.
    return session.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str(Dej_Platnou_Smlouvu(:<Partner, :<Predmet))"),
                             QString(),
                             {SQLArgId(QStringLiteral("Partner"), idPartnera),
                              SQLArgIdNebNull(QStringLiteral("Predmet"), idPredmetu)});
}

QString PredmetSmlouvy(TKSQLConnection& session, const QString& idSmlouvy)
{
    // Accepts the result of PlatnaSmlouva directly, since an empty contract simply gives an empty
    // subject.
    if (!JePlatneId(idSmlouvy))
        return {};
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_PREDM_SMLOU) FROM TSMLOU WHERE ID_SMLOU = :<Id)"),
                             QString(), {SQLArgId(QStringLiteral("Id"), idSmlouvy)});
}
