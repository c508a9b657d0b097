/*
 * Builds the SQL texts that find where an electronic address is used, and reads or changes the
 * rules of who stands in for it. The Poddotaz functions put the numeric id straight into the text,
 * while the others use host variables, bound either here through TKSQLArgs or later by the calling
 * code. The statements that write rules are only composed as a TKDotaz; ProvedZastupovani runs
 * them, so a text can be inspected without a connection. AktivniZastupovani likewise runs what
 * DotazAktivnichZastupovani composes.
 */
#include "nonvisual/queries/KVyskytElAdresy.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

QString PoddotazOdesilatelu(qint64 idEladr)
{
    return QStringLiteral("SELECT ID_EMAIL       as ID_FIRST_OBJCT from TEMAIL where ID_ELADR_ODES_EMAIL = ")
           + QString::number(idEladr);
}

// The column alias matches that of the other three subqueries, because the object lists look for
// ID_FIRST_OBJCT whichever subquery they are given.
QString PoddotazPrijemcu(qint64 idEladr)
{
    return QStringLiteral("SELECT ID_EMAIL_VAOZX as ID_FIRST_OBJCT from TVAOZX where ID_ELADR_VAOZX      = ")
           + QString::number(idEladr);
}

QString PoddotazKontaktu(qint64 idEladr)
{
    return QStringLiteral("SELECT ID_SUBJC_ELADR as ID_FIRST_OBJCT from TELADR where ID_VAZBY_ELADR = null and "
                          "PORADI_ELADR = 1 and ID_ELADR = ")
           + QString::number(idEladr);
}

QString PoddotazVazeb(qint64 idEladr)
{
    // The two halves split the relations by the class of side A and return the opposite part: with
    // "OBSU" on side A the object on side B is taken, otherwise the one on side A. The UNION drops
    // duplicates, and arg() replaces both %1 marks with the same id.
    return QStringLiteral("SELECT ID_B_VAZBY as ID_FIRST_OBJCT from TVVELA, TVAZBY index IDX_ID_VAZBY where "
                          "ID_VAZBY = ID_VAZBY_VVELA and TRIDA_A_VAZBY .= \"OBSU\" and ID_ELADR_VVELA = %1 "
                          "UNION SELECT ID_A_VAZBY as ID_FIRST_OBJCT from TVVELA, TVAZBY index IDX_ID_VAZBY where "
                          "ID_VAZBY = ID_VAZBY_VVELA and not (TRIDA_A_VAZBY .= \"OBSU\") and ID_ELADR_VVELA = %1")
        .arg(idEladr);
}

QString SqlStejnychAdres()
{
    // An address belongs either directly to a subject or to a relation. The left join keeps those
    // without a relation, and coalesce takes side A of the relation only where the subject is
    // null; KONTAKT_B is then filled just for addresses owned by a relation. The row with :IdEladr
    // itself is left out.
    return QStringLiteral(
        "SELECT DEJ_NAZEV_OBJCT(coalesce(e.ID_SUBJC_ELADR, v.ID_A_VAZBY)) as KONTAKT, "
        "DEJ_NAZEV_OBJCT(v.ID_B_VAZBY) as KONTAKT_B, coalesce(e.ID_SUBJC_ELADR, v.ID_A_VAZBY) as ID_KONTAKT, "
        "v.ID_B_VAZBY as ID_KONTAKT_B, e.TYP_ELADR, e.ID_ELADR "
        "from TELADR e index IDX_ADR_TYP_SUBJC_VAZBA_ELADR left join TVAZBY v on v.ID_VAZBY = e.ID_VAZBY_ELADR "
        "where e.ADR_ELADR = :Adr and e.ID_ELADR <> :IdEladr");
}

TKHlavickaElAdr NactiHlavickuElAdr(TKSQLConnection& session, qint64 idEladr)
{
    // Without a row the default header goes back with Nalezena false, which is how a caller tells
    // a missing address from one with empty columns.
    TKHlavickaElAdr h;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT e.ADR_ELADR, e.ID_SUBJC_ELADR, e.ID_VAZBY_ELADR, e.LOCAL_ELADR, "
                                 "Dej_Nazev_Objct(e.ID_AUTOR_ELADR), e.TS_MODIF_ELADR, v.ID_A_VAZBY, v.ID_B_VAZBY "
                                 "from TELADR e index IDX_ID_ELADR left join TVAZBY v on v.ID_VAZBY = "
                                 "e.ID_VAZBY_ELADR where e.ID_ELADR = :<IdEladr"),
                  {SQLArgInt(QStringLiteral("IdEladr"), idEladr)});
    TDataSet& d = cteni.Data();
    if (d.Eof())
        return h;
    // Columns are read by position, so the indexes 0 to 7 must follow the order of the SELECT
    // list. A null becomes an empty text.
    auto text = [&d](int i) { return d.Fields()[i]->IsNull() ? QString() : d.Fields()[i]->AsString(); };
    h.Adresa = text(0);
    h.IdSubjc = text(1);
    h.IdVazby = text(2);
    h.Lokalni = d.Fields()[3]->AsBoolean();
    h.Autor = text(4);
    // The day and month are written without a leading zero, the hours, minutes and seconds with
    // two digits.
    h.Zmena = d.Fields()[5]->IsNull() ? QString()
                                      : d.Fields()[5]->AsDateTime().toString(QStringLiteral("d.M.yyyy hh:mm:ss"));
    h.IdA = text(6);
    h.IdB = text(7);
    h.Nalezena = true;
    return h;
}

QString FiltrZastupujicichUzivatelu()
{
    // Just a condition without WHERE, to be placed into a larger statement or filter.
    return QStringLiteral("INTERNI_UZIVA AND ID_UZIVA <> 1 AND ID_UZIVA <> 111");
}

QString SqlZastupovani()
{
    return QStringLiteral("SELECT ID_UZIVA_SUBST_EASUB, DEJ_NAZEV_OBJCT(ID_UZIVA_SUBST_EASUB) as NAZEV_SUBST_EASUB, "
                          "ACTIVE_EASUB, DAT_CREATE_EASUB, DEJ_NAZEV_OBJCT(ID_AUTOR_EASUB) as AUTOR_EASUB "
                          "FROM TEASUB WHERE ID_ELADR_EASUB=:IdEladr");
}

namespace {

// Shared by the three statements that change a rule; each must therefore use exactly the host
// variable names IdEladr and IdSubst.
TKSQLArgs ArgumentyZastupovani(qint64 idEladr, const QString& idSubst)
{
    return {SQLArgInt(QStringLiteral("IdEladr"), idEladr), SQLArgId(QStringLiteral("IdSubst"), idSubst)};
}

} // namespace

TKDotaz DotazNoveZastupovani(qint64 idEladr, const QString& idSubst)
{
    // A new rule starts out active.
    return {QStringLiteral("INSERT INTO TEASUB (ID_ELADR_EASUB, ID_UZIVA_SUBST_EASUB, ACTIVE_EASUB) "
                           "VALUES (:<IdEladr, :<IdSubst, true)"),
            ArgumentyZastupovani(idEladr, idSubst)};
}

TKDotaz DotazPrepniZastupovani(qint64 idEladr, const QString& idSubst)
{
    // The server negates the stored flag itself, so no value read earlier is needed, and running
    // the statement twice restores the first state.
    return {QStringLiteral("UPDATE TEASUB SET ACTIVE_EASUB = not ACTIVE_EASUB WHERE ID_ELADR_EASUB = :<IdEladr and "
                           "ID_UZIVA_SUBST_EASUB = :<IdSubst"),
            ArgumentyZastupovani(idEladr, idSubst)};
}

TKDotaz DotazSmazZastupovani(qint64 idEladr, const QString& idSubst)
{
    return {QStringLiteral("CALL Smaz_Zastupovani(:<IdEladr, :<IdSubst)"), ArgumentyZastupovani(idEladr, idSubst)};
}

void ProvedZastupovani(TKSQLConnection& session, const TKDotaz& dotaz)
{
    session.ProvedSQL(dotaz.Sql, dotaz.Args);
}

bool SmiMenitZastupovani(TKSQLConnection& session, qint64 idEladr)
{
    // The permission function is evaluated inside the count, so an unknown address gives 0 and the
    // answer is false, the same as a refusal.
    return session.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TELADR where ID_ELADR = :<IdEladr "
                                            "and Smi_Menit_Zastupovani(ID_ELADR))"),
                             0, {SQLArgInt(QStringLiteral("IdEladr"), idEladr)})
           > 0;
}

TKDotaz DotazAktivnichZastupovani(const QString& idUserOrgan)
{
    // IdUserLumra has no colon and no argument is passed for it: the server resolves that name,
    // and only the role and the organisation are bound here.
    return {QStringLiteral("SELECT DISTINCT e.ID_ELADR from TELADR e, TVAZBY v where e.ID_VAZBY_ELADR = v.ID_VAZBY "
                           "and e.TYP_ELADR = \"E\" and v.ID_ROLES_VAZBY = :<Role and v.ID_A_VAZBY = IdUserLumra and "
                           "v.ID_B_VAZBY = :<IdUserOrgan and exists (select * from TEASUB where ID_ELADR_EASUB = "
                           "e.ID_ELADR and ACTIVE_EASUB) order by e.ID_ELADR"),
            {SQLArgInt(QStringLiteral("Role"), TypVazOrgZamesOsobu), SQLArgId(QStringLiteral("IdUserOrgan"), idUserOrgan)}};
}

QList<qint64> AktivniZastupovani(TKSQLConnection& session, const QString& idUserOrgan)
{
    QList<qint64> adresy;
    // Without an organisation there can be no match, so the server is not asked at all.
    if (idUserOrgan.isEmpty())
        return adresy;
    const TKDotaz d = DotazAktivnichZastupovani(idUserOrgan);
    TKCteni cteni(&session, d.Sql, d.Args);
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        adresy << data.Fields()[0]->AsLargeInt();
    return adresy;
}
