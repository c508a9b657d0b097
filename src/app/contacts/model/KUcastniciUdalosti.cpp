/*
 * Reads and changes the calendar relations that tie participants to an event, and finds the
 * relation through which a viewer shows an object. The reading queries are built as a text with
 * its arguments and run separately, and their rows pass through one shared conversion. The
 * participants' states are derived in SQL from the relation's columns, and the refusal check
 * relies on the same marks. Adding and declining are left to stored procedures on the server.
 */
#include "app/contacts/model/KUcastniciUdalosti.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"

#include <array>

namespace KUcastniciUdalosti {

namespace {

// An invitation still waiting for its answer is valid until 31.12.2032;
// any other date (or none) of an invitation told is its acceptance.
const QString SqlUcastniku = QStringLiteral(
    "SELECT * from (SELECT ID_A_VAZBY, NAZEV_OBJCT, TYP_OBJCT, ID_VAZBY, CASE "
    "WHEN TRIDA_A_VAZBY NOT IN (\"OBSUGR\", \"OBSUDL\", \"OBSUOSUZ\") THEN 6 "
    "WHEN ID_VLASTNIK_VAZBY = ID_A_VAZBY THEN 4 "
    "WHEN ACTUAL_VAZBY = null THEN 0 "
    "WHEN NOT ACTUAL_VAZBY THEN 3 "
    "WHEN DT_VALID_VAZBY = 31.12.2032 THEN 1 "
    "ELSE 2 END AS STAV "
    "from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY, TOBJCT "
    "where ID_ROLES_VAZBY = TypVaz_Calendar and ID_B_VAZBY = :<IdUdalosti and ID_OBJCT = ID_A_VAZBY) u "
    "ORDER BY CASE WHEN STAV = 4 THEN 0 ELSE STAV END, NAZEV_OBJCT");

// Both the participant and the member query must keep id, name and type as their first three
// columns. The state comes from the caller, and IdVazby stays empty until the caller fills it.
TUcastnik Radek(TSQLQuovaDataSet& data, int stav)
{
    TUcastnik u;
    u.Id = data.Fields()[0]->AsString();
    u.Nazev = data.Fields()[1]->AsString();
    u.Typ = data.Fields()[2]->AsInteger();
    u.Stav = stav;
    return u;
}

} // namespace

QString TextStavu(int stav)
{
    // The position in the array is the TStavUcastnika value, so a new state needs its text at the
    // same place. A number outside 0 to 6 gives an empty text.
    static const std::array<QString, 7> texty = {
        QStringLiteral("Ještě o tom neví"), QStringLiteral("Ještě nereagoval"), QStringLiteral("Potvrdil"),
        QStringLiteral("Odmítnul"),         QStringLiteral("-vlastník-"),       QStringLiteral("Ještě o tom neví"),
        QStringLiteral("OK")};
    return stav >= 0 && stav < int(texty.size()) ? texty[stav] : QString();
}

// The first matching branch of the CASE decides the state: an object that is no user, group or
// list gets 6 before its ownership is looked at, and an owner gets 4 whatever he answered. For the
// others, ACTUAL_VAZBY true with validity until 31.12.2032 gives 1, and true with another date
// gives 2.
TKDotaz DotazUcastniku(const QString& idUdalosti)
{
    return {SqlUcastniku, {SQLArgId(QStringLiteral("IdUdalosti"), idUdalosti)}};
}

std::vector<TUcastnik> NactiUcastniky(TKSQLConnection& session, const QString& idUdalosti)
{
    const TKDotaz dotaz = DotazUcastniku(idUdalosti);
    TKCteni cteni(&session, dotaz.Sql, dotaz.Args);
    std::vector<TUcastnik> ucastnici;
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        // The query never yields suNeviKontakt, which belongs to participants not saved yet.
        TUcastnik u = Radek(data, data.Fields()[4]->AsInteger());
        u.IdVazby = data.Fields()[3]->AsString();
        ucastnici.push_back(u);
    }
    return ucastnici;
}

// Any class code other than exactly OBSUDL is taken as a group. The sides, the index and the
// relation type have to switch together, as the index starts with the side that is held fixed. The
// join to TUZIVA keeps only members that are users, so a group nested in the group is not listed.
TKDotaz DotazClenu(const QString& kodTridy, const QString& idSkupiny, const QString& idSystemu, bool vcetneExternich)
{
    // A list holds its members on side B, a group is side B of its members.
    const bool seznam = kodTridy == QLatin1String("OBSUDL");
    const QString clen = seznam ? QStringLiteral("ID_B_VAZBY") : QStringLiteral("ID_A_VAZBY");
    const QString skupina = seznam ? QStringLiteral("ID_A_VAZBY") : QStringLiteral("ID_B_VAZBY");
    QString sql = QStringLiteral("SELECT USER %1, NAZEV_OBJCT, TYP_OBJCT from TVAZBY index %2, TOBJCT, TUZIVA "
                                 "where ID_ROLES_VAZBY = %3 and %4 = :<IdSkupiny and ID_OBJCT = %1 and ID_UZIVA = %1 "
                                 "and NOT SABLONA_OBJCT and ID_B_VAZBY <> :<IdSystemu and ID_A_VAZBY <> :<IdSystemu")
                      .arg(clen,
                           seznam ? QStringLiteral("IDX_ROLE_IDA_IDB_VAZBY") : QStringLiteral("IDX_ROLE_IDB_IDA_VAZBY"),
                           seznam ? QStringLiteral("TypVaz_ClenDistList") : QStringLiteral("TypVaz_ClenSkupiny"),
                           skupina);
    if (!vcetneExternich)
        sql += QStringLiteral(" AND INTERNI_UZIVA");
    sql += QStringLiteral(" ORDER BY NAZEV_OBJCT");
    // IdNaCislo is called only for a valid id; otherwise -1 is bound, so that both comparisons
    // with the system user still have a number.
    return {sql,
            {SQLArgId(QStringLiteral("IdSkupiny"), idSkupiny),
             SQLArgInt(QStringLiteral("IdSystemu"), JePlatneId(idSystemu) ? IdNaCislo(idSystemu) : -1)}};
}

std::vector<TUcastnik> NactiCleny(TKSQLConnection& session, const TKDotaz& dotaz)
{
    TKCteni cteni(&session, dotaz.Sql, dotaz.Args);
    std::vector<TUcastnik> cleni;
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        cleni.push_back(Radek(data, suNevi));
    return cleni;
}

QDateTime CasServeru(TKSQLConnection& session)
{
    // The client's own clock is passed along as the default value.
    return ToQDateTime(session.DejSQLDateTime(QStringLiteral("SET :Result = Current_TimeStamp;"),
                                              FromQDateTime(QDateTime::currentDateTime())));
}

// The reply mask is a sum, so 6 (2 + 4) asks back on acceptance and on refusal. To give all
// notices of one save the same tsAviGrp, call CasServeru once before adding the participants.
void PridejUcastnika(TKSQLConnection& session, const QString& idUdalosti, const QString& idKontaktu, bool avizo,
                     int zpetnaVazba, const QDateTime& tsAviGrp)
{
    session.ProvedSQL(
        QStringLiteral("CALL Udalost_Duplikuj_vazbu(:<IdUdalosti, :<IdNovyKontakt, :<Avizo, :<ZpetnaVazba, :<TsAviGrp)"),
        {SQLArgId(QStringLiteral("IdUdalosti"), idUdalosti), SQLArgId(QStringLiteral("IdNovyKontakt"), idKontaktu),
         SQLArgBool(QStringLiteral("Avizo"), avizo), SQLArgInt(QStringLiteral("ZpetnaVazba"), zpetnaVazba),
         SQLArgTimestamp(QStringLiteral("TsAviGrp"), tsAviGrp)});
}

// Takes the id of the relation, not of the participant, so it suits only participants that are
// already saved.
void OdeberUcastnika(TKSQLConnection& session, const QString& idVazby)
{
    // A calendar relation is a system one: the participants' list removes
    // it as the system does.
    session.ProvedSQL(QStringLiteral("CALL Delete_vazba(:<IdVazby, true)"),
                      {SQLArgId(QStringLiteral("IdVazby"), idVazby)});
}

bool JeSchuzka(TKSQLConnection& session, const QString& idUdalosti)
{
    // Each relation is compared with its own author: an event linked only to the user who made the
    // relation is no meeting, and one colleague he adds makes it one.
    return session.DejSQLBool(
        QStringLiteral("SET :RESULT = Exists ( SELECT * from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY where ID_ROLES_VAZBY = "
                       "TypVaz_Calendar and ID_B_VAZBY = :<IdUdalosti and ID_A_VAZBY <> ID_AUTOR_VAZBY)"),
        false, {SQLArgId(QStringLiteral("IdUdalosti"), idUdalosti)});
}

bool LzeOdmitnout(TKSQLConnection& session, const QString& idUdalosti)
{
    // This is state 1 of SqlUcastniku for the logged-in user, so the two have to agree on the
    // date. A relation not told yet (ACTUAL_VAZBY null) or already declined (false) gives no.
    return session.DejSQLBool(
        QStringLiteral("SET :RESULT = Exists ( SELECT * from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY where ID_A_VAZBY = "
                       "IdUserLumra and ID_B_VAZBY = :<IdUdalosti and ID_ROLES_VAZBY = TypVaz_Calendar and ID_A_VAZBY <> "
                       "ID_AUTOR_VAZBY and DT_VALID_VAZBY = 31.12.2032 and ACTUAL_VAZBY)"),
        false, {SQLArgId(QStringLiteral("IdUdalosti"), idUdalosti)});
}

void OdmitniUcast(TKSQLConnection& session, const QString& idUdalosti, const QString& duvod)
{
    session.ProvedSQL(QStringLiteral("CALL Udalost_Odmitni_Ucast(:<IdUdalosti, :<TextVazby)"),
                      {SQLArgId(QStringLiteral("IdUdalosti"), idUdalosti), SQLArgText(QStringLiteral("TextVazby"), duvod)});
}

qint64 NajdiVazbu(TKSQLConnection& session, const QString& idObjektu, const QString& idVlastnika, int role,
                  bool jedinaBezVlastnika)
{
    const TKSQLArg objekt = SQLArgId(QStringLiteral("IdObjektu"), idObjektu);
    const QString typ = QString::number(role);
    qint64 id = session.DejSQLInt64(
        QStringLiteral("SET :RESULT = Dej_Id_Vazby_AB(IdUserLumra, :<IdObjektu, %1)").arg(typ), 0, {objekt});
    if (id <= 0 && JePlatneId(idVlastnika))
        id = session.DejSQLInt64(QStringLiteral("SET :RESULT = Dej_Id_Vazby_AB(:<IdVlastnika, :<IdObjektu, %1)").arg(typ),
                                 0, {SQLArgId(QStringLiteral("IdVlastnika"), idVlastnika), objekt});
    // Reached only when neither the user nor a valid owner has a relation. The count guards the
    // inner select, which must give a single row: with two relations of the role the result is 0,
    // not one of them picked by chance.
    if (id <= 0 && (jedinaBezVlastnika || JePlatneId(idVlastnika)))
        id = session.DejSQLInt64(
            QStringLiteral("SET :Result = CASE WHEN (SELECT Count(*) = 1 from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY where "
                           "ID_B_VAZBY = :<IdObjektu and ID_ROLES_VAZBY = %1) THEN (SELECT ID_VAZBY from TVAZBY "
                           "where ID_B_VAZBY = :<IdObjektu and ID_ROLES_VAZBY = %1) ELSE 0 END")
                .arg(typ),
            0, {objekt});
    return id;
}

void NactiVazbuProhlizece(TKSQLConnection& session, TKVazba& vazba, const TKVazba* zadana, const TKDatObjekt& objekt,
                          int role, bool sId, bool jedinaBezVlastnika)
{
    if (zadana)
        vazba.Assign(zadana);
    // Without zadana this tests what vazba already held, so a suitable relation loaded earlier is
    // kept and the server is not asked.
    if (vazba.Stabilni() && vazba.IdTypu() == role && (!sId || !vazba.Id().isEmpty()))
        return;
    const qint64 id = NajdiVazbu(session, objekt.Id(), objekt.IdOwnUsr(), role, jedinaBezVlastnika);
    // The role is set after the clearing so that it survives it. When nothing was found, vazba
    // stays unstabilised, with the role only.
    vazba.Vymaz();
    vazba.SetIdTypu(role);
    if (id > 0)
        vazba.Stabilizuj(QString::number(id));
}

} // namespace KUcastniciUdalosti
