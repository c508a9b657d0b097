/*
 * Reads and writes ordinary letters and the relations that tie them to their addressees. An
 * addressee is known by two ids: the contact's, used to find or make the relation, and the
 * relation's, under which the note, the supplement and the printed mark are kept. Labels go
 * through rows stored for the current client, while envelopes and the letter filter are selected
 * directly by relation ids. Nothing here opens a transaction, so a caller that needs several
 * changes to hold together has to provide one.
 */
#include "app/contacts/model/KBeznaPosta.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QStringList>

namespace KBeznaPosta {

namespace {

// In these relations the contact is on the A side and the letter on the B side. Every statement
// below relies on that direction.
constexpr int RoleAdresataDopisu = 200;

// Joins the ids for an IN list: 12 and 15 give "12, 15". Numbers need no quoting, so the text can
// go straight into a statement.
QString SeznamIdVazeb(const QList<qint64>& ids)
{
    QStringList texty;
    for (qint64 id : ids)
        texty << QString::number(id);
    return texty.join(QStringLiteral(", "));
}

} // namespace

// When the letter is not found the other fields keep their defaults, and Odesilany is then true.
// Check Nalezen before trusting the rest.
TStavDopisu NactiStav(TKSQLConnection& session, qint64 idDopisu)
{
    TKWQuery dotaz;
    dotaz.SetConnection(&session);
    dotaz.SetCommandText(QStringLiteral("SELECT POZDRZENO_POSTA, DO_POSTA, DAT_VZNIK_OBJCT FROM TPOSTA, TOBJCT "
                                        "WHERE ID_POSTA = %1 AND ID_OBJCT = ID_POSTA")
                             .arg(idDopisu));
    dotaz.Open();
    TStavDopisu stav;
    if (dotaz.Eof())
        return stav;
    stav.Nalezen = true;
    stav.Pozdrzeno = dotaz.FieldByName(QStringLiteral("POZDRZENO_POSTA"))->AsBoolean();
    // Only "D" makes a received letter; any other value, an empty one included, counts as sent.
    stav.Odesilany = dotaz.FieldByName(QStringLiteral("DO_POSTA"))->AsString() != QLatin1String("D");
    const TField* datum = dotaz.FieldByName(QStringLiteral("DAT_VZNIK_OBJCT"));
    // A null date is not converted, so Datum stays a null QDateTime that callers can test.
    if (!datum->IsNull())
        stav.Datum = datum->AsDateTime();
    return stav;
}

void NastavDatumDnes(TKSQLConnection& session, qint64 idDopisu)
{
    session.ProvedSQL(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = CURRENT_TIMESTAMP WHERE ID_OBJCT = %1")
                          .arg(idDopisu));
}

void NastavPozdrzeni(TKSQLConnection& session, qint64 idDopisu, bool pozdrzet)
{
    session.ProvedSQL(QStringLiteral("UPDATE TPOSTA SET POZDRZENO_POSTA = %1 WHERE ID_POSTA = %2")
                          .arg(pozdrzet ? QStringLiteral("True") : QStringLiteral("False"))
                          .arg(idDopisu));
}

// A jediny of zero or less means no restriction. The supplement is joined from the left, so an
// addressee without a TVAOAP row is still listed, with an empty supplement.
QList<TAdresat> Adresati(TKSQLConnection& session, qint64 idDopisu, qint64 jediny)
{
    TKWQuery dotaz;
    dotaz.SetConnection(&session);
    // The optional condition has its own %1 filled in before it is inserted, and it ends with a
    // space because ORDER BY follows the marker directly. For jediny 55 it reads "AND v.ID_A_VAZBY
    // = 55 ".
    dotaz.SetCommandText(
        QStringLiteral("SELECT v.ID_VAZBY, v.ID_A_VAZBY, o.NAZEV_OBJCT, btrim(d.DOPL_ADR_VAOAP) AS DOPLNEK, "
                       "Dej_Adresu_Adresata(v.ID_A_VAZBY, d.DOPL_ADR_VAOAP) AS ADRESA "
                       "FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_A_VAZBY "
                       "LEFT JOIN TVAOAP d ON d.ID_VAOAP = v.ID_VAZBY "
                       "WHERE v.ID_B_VAZBY = %1 AND v.ID_ROLES_VAZBY = %2 AND o.TRIDA_OBJCT .= \"OBSU\" %3"
                       "ORDER BY o.NAZEV_OBJCT, v.ID_VAZBY")
            .arg(idDopisu)
            .arg(RoleAdresataDopisu)
            .arg(jediny > 0 ? QStringLiteral("AND v.ID_A_VAZBY = %1 ").arg(jediny) : QString()));
    dotaz.Open();
    QList<TAdresat> adresati;
    for (; !dotaz.Eof(); dotaz.Next())
        adresati.append({dotaz.FieldByName(QStringLiteral("ID_VAZBY"))->AsLargeInt(),
                         dotaz.FieldByName(QStringLiteral("ID_A_VAZBY"))->AsLargeInt(),
                         dotaz.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(),
                         dotaz.FieldByName(QStringLiteral("DOPLNEK"))->AsString(),
                         dotaz.FieldByName(QStringLiteral("ADRESA"))->AsString()});
    return adresati;
}

// Looks the relation up first, so calling it again for the same contact and letter returns the
// existing id and makes no second relation.
qint64 ZajistiAdresata(TKSQLConnection& session, qint64 idKontaktu, qint64 idDopisu)
{
    const QString a = QString::number(idKontaktu);
    const QString b = QString::number(idDopisu);
    QVariant id = session.DejIdVazby(a, b, RoleAdresataDopisu, QVariant());
    if (id.isNull() || id.toLongLong() <= 0) {
        TKStorProcCreateVazba* proc = session.StProcCreateVazba();
        TParams* params = proc->Params();
        // All parameters are cleared before three of them are set, so the remaining ones carry no
        // value left from an earlier use of the procedure.
        for (int i = 0; i < params->Count(); ++i)
            (*params)[i]->Clear();
        proc->ParamByName(QStringLiteral("IdA"))->SetAsString(a);
        proc->ParamByName(QStringLiteral("IdB"))->SetAsString(b);
        proc->ParamByName(QStringLiteral("IdTypVazby"))->SetAsInteger(RoleAdresataDopisu);
        proc->Execute();
        // The new id is not taken from the procedure but found by repeating the lookup. If that
        // still finds nothing, a null becomes 0 in the result.
        id = session.DejIdVazby(a, b, RoleAdresataDopisu, QVariant());
    }
    return id.toLongLong();
}

// The master may stand on either side of a relation, and the CASE picks the opposite end. For
// master 10, a relation 10-25 yields contact 25 and a relation 31-10 yields contact 31. DISTINCT
// keeps a contact tied to the master by several relations from coming back more than once.
QList<qint64> KontaktyMastera(TKSQLConnection& session, qint64 idMastera, int typVazby, qint64 idDopisu)
{
    TKWQuery dotaz;
    dotaz.SetConnection(&session);
    // One arg call replaces every occurrence of its marker, so idMastera fills all the places of
    // %1 in the statement. A typVazby of zero or less leaves the relation type open.
    dotaz.SetCommandText(
        QStringLiteral("SELECT DISTINCT o.ID_OBJCT, o.NAZEV_OBJCT FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = "
                       "CASE WHEN v.ID_A_VAZBY = %1 THEN v.ID_B_VAZBY ELSE v.ID_A_VAZBY END "
                       "WHERE %1 IN (v.ID_A_VAZBY, v.ID_B_VAZBY) AND o.TRIDA_OBJCT .= \"OBSU\" AND NOT o.SABLONA_OBJCT "
                       "AND (v.DT_ACTUAL_END_VAZBY = null OR v.DT_ACTUAL_END_VAZBY > CURRENT_TIMESTAMP) %2"
                       "AND NOT Exists(SELECT 1 FROM TVAZBY a WHERE a.ID_ROLES_VAZBY = %3 AND a.ID_A_VAZBY = o.ID_OBJCT "
                       "AND a.ID_B_VAZBY = %4) ORDER BY o.NAZEV_OBJCT, o.ID_OBJCT")
            .arg(idMastera)
            .arg(typVazby > 0 ? QStringLiteral("AND v.ID_ROLES_VAZBY = %1 ").arg(typVazby) : QString())
            .arg(RoleAdresataDopisu)
            .arg(idDopisu));
    dotaz.Open();
    QList<qint64> kontakty;
    for (; !dotaz.Eof(); dotaz.Next())
        kontakty.append(dotaz.FieldByName(QStringLiteral("ID_OBJCT"))->AsLargeInt());
    return kontakty;
}

QString NactiPoznamku(TKSQLConnection& session, qint64 idVazby)
{
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT POZNAMKA_VAZBY FROM TVAZBY WHERE ID_VAZBY = %1)").arg(idVazby));
}

void UlozPoznamku(TKSQLConnection& session, qint64 idVazby, const QString& poznamka)
{
    // The note is free text and is therefore bound; only the numeric id is written into the
    // statement.
    session.ProvedSQL(QStringLiteral("UPDATE TVAZBY SET POZNAMKA_VAZBY=:<Poznamka WHERE ID_VAZBY = %1").arg(idVazby),
                      {SQLArgTextNebNull(QStringLiteral("Poznamka"), poznamka)});
}

QString Osloveni(TKSQLConnection& session, qint64 idKontaktu, const QString& osloveni)
{
    // The choice between the given text and the contact's salutation is left to the database
    // function, so the text is passed on even when it is empty.
    return session.DejSQLStr(QStringLiteral("SET :Result = Dej_Osloveni(%1, :<Osloveni)").arg(idKontaktu), QString(),
                             {SQLArgText(QStringLiteral("Osloveni"), osloveni)});
}

// castka is written only when the result is true. For any form of payment other than "DO" the
// caller's variable keeps its previous value.
bool DobirkaDokladu(TKSQLConnection& session, qint64 idDokladu, double& castka)
{
    if (session.DejSQLStr(
            QStringLiteral("SET :Result = (SELECT FORMA_UHR_PARDO from TPARDO where ID_PARDO = %1)").arg(idDokladu))
        != QLatin1String("DO"))
        return false;
    castka = session.DejSQLFloat(
        QStringLiteral("SET :Result = (SELECT CAST_C_NM_DOKLA FROM TDOKLA WHERE ID_DOKLA = %1)").arg(idDokladu));
    return true;
}

void UlozDoplnek(TKSQLConnection& session, qint64 idVazby, const QString& doplnek)
{
    // A relation need not have a TVAOAP row yet, so the statement updates the row or inserts it.
    // The row's key is the relation's id itself, and both branches use the same bound text. The
    // text is trimmed, so NactiDoplnek reads back no outer spaces.
    session.ProvedSQL(QStringLiteral("IF EXISTS (SELECT 1 FROM TVAOAP WHERE ID_VAOAP = %1) THEN "
                                     "UPDATE TVAOAP SET DOPL_ADR_VAOAP = :<DoplAdr WHERE ID_VAOAP = %1; ELSE "
                                     "INSERT INTO TVAOAP (ID_VAOAP, DOPL_ADR_VAOAP) VALUES (%1, :<DoplAdr); END IF;")
                          .arg(idVazby),
                      {SQLArgTextNebNull(QStringLiteral("DoplAdr"), doplnek.trimmed())});
}

QString NactiDoplnek(TKSQLConnection& session, qint64 idVazby)
{
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT DOPL_ADR_VAOAP FROM TVAOAP WHERE ID_VAOAP = %1)").arg(idVazby));
}

void OznacVytisteno(TKSQLConnection& session, qint64 idVazby)
{
    // The mark sits on the relation, not on the letter, so each addressee of a bulk letter is
    // marked separately.
    session.ProvedSQL(QStringLiteral("UPDATE TVAZBY SET ODEZVA_VAZBY = 1 WHERE ID_VAZBY = %1").arg(idVazby));
}

void ZapisStitky(TKSQLConnection& session, const QList<TAdresat>& adresati)
{
    // Only this client's rows are deleted, which leaves labels prepared by other clients alone. It
    // has to come before the inserts, or the previous batch would print again. With an empty list
    // the call just clears the labels.
    session.ProvedSQL(QStringLiteral("DELETE from TSTITK where CLIENT_NUMBER_STITK = Client_number"));
    for (const TAdresat& adresat : adresati)
        session.ProvedSQL(QStringLiteral("INSERT into TSTITK (ID_SUBJC_STITK, DOPLNEK_STITK) VALUES (%1, :<DoplAdr)")
                              .arg(adresat.IdKontaktu),
                          {SQLArgTextNebNull(QStringLiteral("DoplAdr"), adresat.Doplnek)});
}

QString SelectStitku()
{
    // The address is composed when the labels are read, from the contact and the supplement stored
    // in the row. The client condition matches the one in ZapisStitky, so the labels have to be
    // written first and read by the same client.
    return QStringLiteral("SELECT ID_SUBJC_STITK, Dej_Adresu_Adresata(ID_SUBJC_STITK, DOPLNEK_STITK) as adresa "
                          "from TSTITK where CLIENT_NUMBER_STITK = Client_number ORDER BY ID_STITK");
}

QString SelectObalek(const QList<qint64>& idVazeb)
{
    // The rows are sorted by contact name and then by relation id, just as in Adresati, so the
    // envelopes follow the sequence of the addressee list. The sender's address does not depend on
    // the relation and repeats in each row.
    return QStringLiteral("SELECT v.ID_VAZBY, Dej_Adresu_Adresata(v.ID_A_VAZBY, d.DOPL_ADR_VAOAP) AS adresa_protistrany, "
                          "Dej_Adresu(Str2BigInt(GLINF_GetString(\"LUMRAVIA\", \"ID_USER_ORGAN\"))) AS adresa_odesilatele, "
                          "\"\" AS compsmalllogo "
                          "FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_A_VAZBY "
                          "LEFT JOIN TVAOAP d ON d.ID_VAOAP = v.ID_VAZBY "
                          "WHERE v.ID_VAZBY IN (%1) ORDER BY o.NAZEV_OBJCT, v.ID_VAZBY")
        .arg(SeznamIdVazeb(idVazeb));
}

QString FiltrAdresatu(const QList<qint64>& idVazeb)
{
    // For relations 12 and 15 the filter reads "ID_VAZBY IN (12, 15)". It expects relation ids,
    // not contact ids.
    return QStringLiteral("ID_VAZBY IN (%1)").arg(SeznamIdVazeb(idVazeb));
}

QString SqlTextuPredlohy()
{
    return QStringLiteral("select TEXT_OBJCT from TOBJCT where ID_OBJCT=:ParIdSablo");
}

} // namespace KBeznaPosta
