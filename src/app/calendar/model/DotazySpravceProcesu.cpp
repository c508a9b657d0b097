/*
 * Reads and changes the process attached to an object: its state, its stages, the scenarios on
 * offer and the transitions between stages. Single values are fetched with "SET :Result" commands
 * or through the session's helper stored procedure, while the Sql* functions just return query
 * text whose parameters the caller has to bind. An object id leads to a process id through the
 * active TSERVO row of class 'PRO', and that id then keys TSRPRO and the transitions in TRLTMP. A
 * past stage is a TVAZBY relation, with its documentation in the TVAODP row of the same id.
 */
#include "app/calendar/model/DotazySpravceProcesu.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QRegularExpression>

namespace {

// The procedure category of the platform's object catalogue.
constexpr int KategorieProcedury = 16;

// The parentheses are part of the text, so it can stand as a scalar value inside a larger command.
// Whoever embeds it must bind IdObjct under that name. SqlDalsiEtapy and SqlPrechody spell out the
// same owner, class and active conditions themselves, so a change here has to be repeated there.
const QString VyberProcesu = QStringLiteral(
    "(SELECT ID_SERVO FROM TSERVO WHERE OWNERID_SERVO = :<IdObjct AND SCLASS_SERVO = 'PRO' AND ACTIVE_SERVO)");

// An unset time binds as a null timestamp.
TKSQLArg ArgCas(const QString& jmeno, const QDateTime& cas)
{
    // The null is built with an explicit KT_TIMESTAMP because an empty QVariant carries no type of
    // its own.
    return cas.isValid() ? SQLArgTimestamp(jmeno, cas) : TKSQLArg{jmeno, QVariant(), KT_TIMESTAMP};
}

// The command passed in must name its parameter Id, as that is the one bound here.
QDateTime DejCas(TKSQLConnection& session, const QString& prikaz, qint64 id)
{
    // Zero is the default handed to the query and is turned into an invalid QDateTime below, so
    // callers test isValid() and never see the zero date.
    const TDateTime cas = session.DejSQLDateTime(prikaz, 0, {SQLArgInt(QStringLiteral("Id"), id)});
    return cas == 0 ? QDateTime() : ToQDateTime(cas);
}

} // namespace

// Asks GET_PROC_INFO for three flags about the object. An id text that is not a number converts to
// 0 by toLongLong and is sent as such.
TStavProcesu DejStavProcesu(TKSQLConnection& session, const QString& idObjektu)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("GET_PROC_INFO"));
    proc->ParamByName(QStringLiteral("OBJID"))->SetAsLargeInt(idObjektu.toLongLong());
    // The outputs are emptied before the call, so a value read afterwards does not stem from an
    // earlier use of the parameters.
    for (const char* vystup : {"IsProc", "LastTimeProc", "CanBeProc"})
        proc->ParamByName(QLatin1String(vystup))->Clear();
    proc->Execute();
    TStavProcesu stav;
    stav.JeProces = proc->ParamByName(QStringLiteral("IsProc"))->AsBoolean();
    stav.BylProces = proc->ParamByName(QStringLiteral("LastTimeProc"))->AsBoolean();
    stav.MuzeBytProces = proc->ParamByName(QStringLiteral("CanBeProc"))->AsBoolean();
    return stav;
}

// The comparison with the current user happens on the server, through IdUserLumra, so no user id
// is passed from here. An object that does not exist gives false, the same as one owned by
// somebody else.
bool JeVlastnikObjektu(TKSQLConnection& session, const QString& idObjektu)
{
    return session.DejSQLBool(
        QStringLiteral("SET :Result = Exists(SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<IdObjct AND "
                       "ID_OWNUSR_OBJCT = IdUserLumra)"),
        false, {SQLArgId(QStringLiteral("IdObjct"), idObjektu)});
}

// Gives 0 as the default when the object has no active process. VyberProcesu brings its own
// parentheses, which completes the SET command.
qint64 DejIdProcesu(TKSQLConnection& session, const QString& idObjektu)
{
    return session.DejSQLInt64(QStringLiteral("SET :Result = ") + VyberProcesu, 0,
                               {SQLArgId(QStringLiteral("IdObjct"), idObjektu)});
}

QDateTime DejZacatekProcesu(TKSQLConnection& session, qint64 idProcesu)
{
    return DejCas(session, QStringLiteral("SET :Result = (SELECT CREATED_SERVO FROM TSERVO WHERE ID_SERVO = :<Id)"),
                  idProcesu);
}

// The required end sits in TSRPRO, whereas the start comes from TSERVO; both rows are found by the
// same process id. An invalid result means that no limit is set.
QDateTime DejKonecProcesu(TKSQLConnection& session, qint64 idProcesu)
{
    return DejCas(session,
                  QStringLiteral("SET :Result = (SELECT DT_LIMIT_END_SRPRO FROM TSRPRO WHERE ID_SRPRO = :<Id)"),
                  idProcesu);
}

// Works like DejStavProcesu: name the procedure, set the input, clear the outputs, execute, and
// only then read. The parameter names must match those of GET_CURRENT_STAGE.
TAktualniEtapa DejAktualniEtapu(TKSQLConnection& session, const QString& idObjektu)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("GET_CURRENT_STAGE"));
    proc->ParamByName(QStringLiteral("OBJID"))->SetAsLargeInt(idObjektu.toLongLong());
    for (const char* vystup : {"IdScena", "IDSTAGE", "NazevScena", "NameStage"})
        proc->ParamByName(QLatin1String(vystup))->Clear();
    proc->Execute();
    TAktualniEtapa etapa;
    etapa.IdScenare = proc->ParamByName(QStringLiteral("IdScena"))->AsLargeInt();
    etapa.IdEtapy = proc->ParamByName(QStringLiteral("IDSTAGE"))->AsLargeInt();
    etapa.NazevScenare = proc->ParamByName(QStringLiteral("NazevScena"))->AsString();
    etapa.NazevEtapy = proc->ParamByName(QStringLiteral("NameStage"))->AsString();
    return etapa;
}

qint64 DejNavrzenouEtapu(TKSQLConnection& session, const QString& idObjektu)
{
    return session.DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT ID_NEXTSTAGE_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"), 0,
        {SQLArgId(QStringLiteral("Id"), idObjektu)});
}

// Transitions leading out of PAR_PREVSTAGE in the active process of PAR_ID_OBJCT. The coalesce
// keeps the limit from becoming null: a missing duration gives LIMIT_KONEC equal to CURR_TMST, and
// 3600 gives CURR_TMST + 3600.
QString SqlDalsiEtapy()
{
    return QStringLiteral(
        "SELECT r.*, g.NAME_STAGE, CURRENT_TIMESTAMP AS CURR_TMST, "
        "CURRENT_TIMESTAMP + coalesce(r.DEF_DURAT_SEC_RLTMP, 0) AS LIMIT_KONEC "
        "FROM TRLTMP r JOIN TSTAGE g ON g.ID_STAGE = r.NEXTSTAGEID_RLTMP "
        "WHERE r.PREVSTAGEID_RLTMP = :PAR_PREVSTAGE AND r.SERVOID_RLTMP = (SELECT ID_SERVO FROM TSERVO WHERE "
        "OWNERID_SERVO = :PAR_ID_OBJCT AND SCLASS_SERVO = 'PRO' AND ACTIVE_SERVO) "
        "ORDER BY g.NAME_STAGE, r.NEXTSTAGEID_RLTMP");
}

// The inner join leaves out relations that have no TVAODP row, while the left joins keep a stage
// whose TSTAGE or TOBJCT row is missing, with nulls in those columns. The relation id settles the
// order among equal stage counts.
QString SqlMinuleEtapy()
{
    return QStringLiteral(
        "SELECT g.NAME_STAGE, o.NAZEV_OBJCT, v.ID_AUTOR_VAZBY, v.ID_VLASTNIK_VAZBY, v.DT_CREATE_VAZBY, "
        "v.DT_ACTUAL_START_VAZBY, v.DT_LIMIT_END_VAZBY, v.DT_ACTUAL_END_VAZBY, v.DT_VALID_VAZBY, o.DAT_MODIF_OBJCT, "
        "o.DAT_VZNIK_OBJCT, v.ID_ROLES_VAZBY, v.ID_VAZBY, v.COUNT_STAGE_VAZBY, d.TXT_REF_VAODP "
        "FROM TVAZBY v JOIN TVAODP d ON d.ID_VAODP = v.ID_VAZBY "
        "LEFT JOIN TSTAGE g ON g.ID_STAGE = v.ID_STAGE_VAZBY LEFT JOIN TOBJCT o ON o.ID_OBJCT = v.ID_A_VAZBY "
        "WHERE v.ID_ROLES_VAZBY = 136 AND v.ID_B_VAZBY = :PAR_ID_OBJCT ORDER BY v.COUNT_STAGE_VAZBY, v.ID_VAZBY");
}

// Both limits count from the current time, not from one another: the process limit adds the whole
// scenario's duration, the stage limit adds that of the first stage. A null duration counts as 0.
QString SqlScenare()
{
    return QStringLiteral(
        "SELECT s.*, CURRENT_TIMESTAMP AS CURR_TMST, "
        "CURRENT_TIMESTAMP + coalesce(s.DURAT_SEC_SCENA, 0) AS LIMIT_END_PROCES, "
        "CURRENT_TIMESTAMP + coalesce(s.FIRST_STG_DURAT_SEC_SCENA, 0) AS LIMIT_END_ETAPA "
        "FROM TSCENA s WHERE s.CLASS_SCENA = :PAR_TRIDA ORDER BY s.NAZEV_SCENA, s.ID_SCENA");
}

// IdObjektu selects the rows; IdScenare affects nothing but DFLTSTG, which falls back to False
// when the scenario has no TSTGRL row for the pair of stages. The left joins keep transitions that
// lack a previous stage, a next stage or a solver.
QString SqlPrechody()
{
    return QStringLiteral(
        "SELECT p.NAME_STAGE AS PREV_NAME_RLTMP, n.NAME_STAGE AS NEXT_NAME_RLTMP, r.PREVSTAGEID_RLTMP, "
        "r.NEXTSTAGEID_RLTMP, r.SOLVER_RLTMP, u.NAZEV_OBJCT AS SOLVER_NAME_RLTMP, r.DEF_DURAT_SEC_RLTMP, "
        "Sekundy_Cas(r.DEF_DURAT_SEC_RLTMP, False) AS DELKA_ETAPY_RLTMP, "
        "coalesce((SELECT t.DFLT_STGRL FROM TSTGRL t WHERE t.ID_SCENA_STGRL = :IdScenare AND "
        "t.PREVSTAGE_STGRL = r.PREVSTAGEID_RLTMP AND t.NEXTSTAGE_STGRL = r.NEXTSTAGEID_RLTMP), False) AS DFLTSTG, "
        "r.SERVOID_RLTMP "
        "FROM TSERVO s JOIN TRLTMP r ON r.SERVOID_RLTMP = s.ID_SERVO "
        "LEFT JOIN TSTAGE p ON p.ID_STAGE = r.PREVSTAGEID_RLTMP LEFT JOIN TSTAGE n ON n.ID_STAGE = r.NEXTSTAGEID_RLTMP "
        "LEFT JOIN TOBJCT u ON u.ID_OBJCT = r.SOLVER_RLTMP "
        "WHERE s.OWNERID_SERVO = :IdObjektu AND s.SCLASS_SERVO = 'PRO' AND s.ACTIVE_SERVO "
        "ORDER BY r.PREVSTAGEID_RLTMP, r.NEXTSTAGEID_RLTMP");
}

// Tests for the row, not its text, so a row with an empty TXT_REF_VAODP still gives true.
bool MaDokumentaciEtapy(TKSQLConnection& session, qint64 idVazby)
{
    return session.DejSQLBool(
        QStringLiteral("SET :Result = Exists(SELECT ID_VAODP FROM TVAODP WHERE ID_VAODP = :<Id)"), false,
        {SQLArgInt(QStringLiteral("Id"), idVazby)});
}

// An unknown relation returns a default TUdajeEtapy, indistinguishable from one with nothing
// filled in. The left join still delivers the relation's own data when it has no documentation
// row.
TUdajeEtapy DejUdajeEtapy(TKSQLConnection& session, qint64 idVazby)
{
    TKWQuery dotaz;
    dotaz.SetConnection(&session);
    dotaz.SetReadOnly(true);
    dotaz.SetCommandText(QStringLiteral(
        "SELECT v.DT_ACTUAL_START_VAZBY, v.DT_LIMIT_END_VAZBY, v.VIEW_STEND_VAZBY, v.POZNAMKA_VAZBY, "
        "d.TXT_REF_VAODP FROM TVAZBY v LEFT JOIN TVAODP d ON d.ID_VAODP = v.ID_VAZBY WHERE v.ID_VAZBY = :PAR_ID_VAZBY"));
    dotaz.ParamByName(QStringLiteral("PAR_ID_VAZBY"))->SetAsLargeInt(idVazby);
    dotaz.Open();
    TUdajeEtapy udaje;
    if (dotaz.IsEmpty())
        return udaje;
    const auto pole = [&](const char* jmeno) { return dotaz.FieldByName(QLatin1String(jmeno)); };
    // Null times are skipped, leaving the member at its default instead of converting a null to a
    // date.
    if (!pole("DT_ACTUAL_START_VAZBY")->IsNull())
        udaje.Zacatek = pole("DT_ACTUAL_START_VAZBY")->AsDateTime();
    if (!pole("DT_LIMIT_END_VAZBY")->IsNull())
        udaje.PozadovanyKonec = pole("DT_LIMIT_END_VAZBY")->AsDateTime();
    udaje.ZobrazitVOse = pole("VIEW_STEND_VAZBY")->AsBoolean();
    udaje.Poznamka = pole("POZNAMKA_VAZBY")->AsString();
    udaje.Dokumentace = pole("TXT_REF_VAODP")->AsString();
    return udaje;
}

// Counterpart of DejUdajeEtapy, except that Zacatek is not written back. Id is bound once and
// serves both statements. The second UPDATE changes an existing TVAODP row and creates none;
// MaDokumentaciEtapy tells whether there is one.
void UlozUdajeEtapy(TKSQLConnection& session, qint64 idVazby, const TUdajeEtapy& udaje)
{
    session.ProvedSQL(QStringLiteral("UPDATE TVAZBY SET DT_LIMIT_END_VAZBY = :<Konec, VIEW_STEND_VAZBY = :<VOse, "
                                     "POZNAMKA_VAZBY = :<Poznamka WHERE ID_VAZBY = :<Id;"
                                     "UPDATE TVAODP SET TXT_REF_VAODP = :<Dokumentace WHERE ID_VAODP = :<Id"),
                      {ArgCas(QStringLiteral("Konec"), udaje.PozadovanyKonec),
                       SQLArgBool(QStringLiteral("VOse"), udaje.ZobrazitVOse),
                       SQLArgTextNebNull(QStringLiteral("Poznamka"), udaje.Poznamka),
                       SQLArgTextNebNull(QStringLiteral("Dokumentace"), udaje.Dokumentace),
                       SQLArgInt(QStringLiteral("Id"), idVazby)});
}

void ZmenReferentaEtapy(TKSQLConnection& session, qint64 idProcesu, qint64 idEtapy, const QString& idReferenta)
{
    session.ProvedSQL(QStringLiteral("CALL STAGE_CHANGE_REFERENT(:<Proces, :<Etapa, :<Referent)"),
                      {SQLArgInt(QStringLiteral("Proces"), idProcesu), SQLArgInt(QStringLiteral("Etapa"), idEtapy),
                       SQLArgId(QStringLiteral("Referent"), idReferenta)});
}

// An invalid time stores null, which DejKonecProcesu reads back as an invalid time.
void UlozKonecProcesu(TKSQLConnection& session, qint64 idProcesu, const QDateTime& konec)
{
    session.ProvedSQL(QStringLiteral("update TSRPRO set DT_LIMIT_END_SRPRO = :<Konec where ID_SRPRO = :<Id"),
                      {ArgCas(QStringLiteral("Konec"), konec), SQLArgInt(QStringLiteral("Id"), idProcesu)});
}

// One letter or underscore, then up to 30 letters, digits or underscores, so 31 characters at
// most. "A1" passes; "1A", "A.B" and an empty text do not.
bool JePlatnyNazevRutiny(const QString& nazev)
{
    static const QRegularExpression identifikator(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,30}$"));
    return identifikator.match(nazev).hasMatch();
}

// Runs the scenario's own approval procedure for the object and the intended stage. A default
// result comes back when no usable procedure is named, Muze or Nemuze follows the procedure's
// return value, and Odmitnuto carries the text of an error it raised.
TVysledekTestu TestujPrechod(TKSQLConnection& session, qint64 idScenare, const QString& idObjektu, qint64 idEtapy)
{
    const QString nazev = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT APPROVE_SQLPROC_SCENA FROM TSCENA WHERE ID_SCENA = :<Id)"), QString(),
        {SQLArgInt(QStringLiteral("Id"), idScenare)}).trimmed();
    // The name comes from table data and is used as a procedure name, not as a bound value, so its
    // form is checked before the catalogue is asked and before SetProcName.
    if (!JePlatnyNazevRutiny(nazev) || !session.ExistujeWbObjekt(nazev, KategorieProcedury))
        return {};
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(nazev);
    try {
        proc->ParamByName(QStringLiteral("IdObjct"))->SetAsLargeInt(idObjektu.toLongLong());
        proc->ParamByName(QStringLiteral("IdNewStage"))->SetAsLargeInt(idEtapy);
        proc->Execute();
    } catch (ELumraSQLException& e) {
        // Errors of subsystem APS count as a refusal by the procedure; anything else is a real
        // failure and goes on to the caller.
        if (e.SubSys().compare(QLatin1String("APS"), Qt::CaseInsensitive) != 0)
            throw;
        // The approval procedure's parameters are not read again on this path, so the helper can
        // be pointed at the message lookup.
        TKSQLQuovaStoredProc* texty = session.StProcPomocny();
        texty->SetProcName(QStringLiteral("Dej_Excpt_MsgStd"));
        texty->ParamByName(QStringLiteral("SubSys"))->SetValue(QStringLiteral("APS"));
        texty->ParamByName(QStringLiteral("ExCode"))->SetValue(e.ExCode());
        texty->Execute();
        const QString text = texty->ParamByName(QStringLiteral("ErrText"))->AsString();
        // Without a text for the code, the exception's own message is shown, so the refusal does
        // not lose its reason.
        return {TTestPrechodu::Odmitnuto, text.isEmpty() ? e.Message() : text};
    }
    // A procedure without a return value has no ResultParam and counts as Nemuze.
    const bool muze = proc->ResultParam() && proc->ResultParam()->AsBoolean();
    return {muze ? TTestPrechodu::Muze : TTestPrechodu::Nemuze, QString()};
}

// Process, previous stage and next stage together pick the transition. Solver and duration are
// both overwritten, so the caller must pass the current value of whichever is to stay.
void UlozPrechod(TKSQLConnection& session, qint64 idProcesu, qint64 predchozi, qint64 dalsi, const QString& idResitele,
                 int sekundy)
{
    session.ProvedSQL(QStringLiteral("update TRLTMP set SOLVER_RLTMP = :<Resitel, DEF_DURAT_SEC_RLTMP = :<Sekundy "
                                     "where SERVOID_RLTMP = :<Proces and PREVSTAGEID_RLTMP = :<Predchozi and "
                                     "NEXTSTAGEID_RLTMP = :<Dalsi"),
                      {SQLArgId(QStringLiteral("Resitel"), idResitele), SQLArgInt(QStringLiteral("Sekundy"), sekundy),
                       SQLArgInt(QStringLiteral("Proces"), idProcesu), SQLArgInt(QStringLiteral("Predchozi"), predchozi),
                       SQLArgInt(QStringLiteral("Dalsi"), dalsi)});
}

// Sets the solver and leaves the duration alone. With transitions 1 to 3 and 2 to 3, predchozi 1
// and dalsi 3 change the first one; with vsechnyDoEtapy both change and predchozi is ignored.
void NastavReferentaPrechodu(TKSQLConnection& session, qint64 idProcesu, const QString& idReferenta,
                             qint64 predchozi, qint64 dalsi, bool vsechnyDoEtapy)
{
    QString prikaz = QStringLiteral("update TRLTMP set SOLVER_RLTMP = :<Referent where SERVOID_RLTMP = :<Proces "
                                    "and NEXTSTAGEID_RLTMP = :<Dalsi");
    TKSQLArgs argumenty = {SQLArgId(QStringLiteral("Referent"), idReferenta),
                           SQLArgInt(QStringLiteral("Proces"), idProcesu), SQLArgInt(QStringLiteral("Dalsi"), dalsi)};
    // The condition and its argument are added together, so the bound parameters match those named
    // in the command.
    if (!vsechnyDoEtapy) {
        prikaz += QStringLiteral(" and PREVSTAGEID_RLTMP = :<Predchozi");
        argumenty.push_back(SQLArgInt(QStringLiteral("Predchozi"), predchozi));
    }
    session.ProvedSQL(prikaz, argumenty);
}
