/*
 * Reads what a write-off of a small balance needs: the source document with its accounts and open
 * amount, the templates to choose from, and the query text for the target header. NactiZdroj and
 * Sablony query the caller's session, while SqlSablon and SqlHlavickyCile only build text. Nothing
 * is kept between calls.
 */
#include "app/documents/model/KZuctZanedbatelny.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

namespace KZuctZanedbatelny {

TZdroj NactiZdroj(TKSQLConnection& session, const QString& idDokladu)
{
    TKWQuery q;
    q.SetConnection(&session);
    q.SetCommandText(QStringLiteral(
        "SELECT CISLO_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT, STRANA_PAROV_DOKLA, UCET_MD_DOKLA, UCET_DAL_DOKLA, "
        "CASTKA_AKT_PARDO from TOBJCT, TDOKLA left outer join TPARDO on ID_PARDO = ID_DOKLA "
        "where ID_OBJCT = :IdDokla and ID_DOKLA = ID_OBJCT"));
    q.ParamByName(QStringLiteral("IdDokla"))->SetAsLargeInt(IdNaCislo(idDokladu));
    q.Open();
    TZdroj z;
    // Set before the emptiness test, so that a document that is not found still comes back with a
    // valid side instead of a null QChar.
    z.Strana = u'X';
    if (q.IsEmpty())
        return z;
    const auto text = [&q](const char* pole) { return q.FieldByName(QLatin1String(pole))->AsString().trimmed(); };
    z.Cislo = text("CISLO_OBJCT");
    z.Nazev = text("NAZEV_OBJCT");
    z.KodTridy = text("TRIDA_OBJCT");
    const QString strana = text("STRANA_PAROV_DOKLA");
    // Null, blank or any other code keeps the X set above. The comparison also guarantees that
    // at(0) has a character to read.
    if (strana == QLatin1String("M") || strana == QLatin1String("D"))
        z.Strana = strana.at(0);
    z.UcetMd = text("UCET_MD_DOKLA");
    z.UcetDal = text("UCET_DAL_DOKLA");
    const TField* zustatek = q.FieldByName(QStringLiteral("CASTKA_AKT_PARDO"));
    // The outer join yields null here when the document has no TPARDO row; that counts as a
    // default Currency.
    z.Zustatek = zustatek->IsNull() ? Currency() : zustatek->AsCurrency();
    return z;
}

QString SqlSablon(QChar poradi)
{
    // The coalesce lists templates with a null side together with those marked X. Equal
    // PORADI_SABLO values fall back to the name.
    return QStringLiteral("SELECT s.ID_SABLO, s.NAZEV_SABLO from TSABLO s, TOBJCT o, TDOKLA d where o.ID_OBJCT = "
                          "s.ID_SABLO and d.ID_DOKLA = s.ID_SABLO and o.SABLONA_OBJCT and not o.DELETED_OBJCT and "
                          "o.TRIDA_OBJCT .= \"OBDOIN\" and coalesce(d.STRANA_PAROV_DOKLA, \"X\") = \"X\" order by ")
           + (poradi == u'A' ? QStringLiteral("s.NAZEV_SABLO") : QStringLiteral("s.PORADI_SABLO, s.NAZEV_SABLO"));
}

std::vector<TKKodNazev> Sablony(TKSQLConnection& session, QChar poradi)
{
    return NactiKodyANazvy(session, TKDotaz(SqlSablon(poradi)));
}

QString SqlHlavickyCile()
{
    // Both tables are keyed by the same id, so one parameter serves both conditions.
    return QStringLiteral("SELECT USER * from TOBJCT, TDOKLA where ID_OBJCT = :PAR_ID and ID_DOKLA = :PAR_ID");
}

} // namespace KZuctZanedbatelny
