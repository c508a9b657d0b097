/*
 * Lists process stages and scenarios, works out default deadlines, starts a process or moves it to
 * another stage, and reads or updates the state of an object's process. The Prikaz functions only
 * return statement text. EtapyProcesu and KonecEtapy pick the text and its arguments by the same
 * SProcesem result, which keeps placeholders and bound names in step. PrejdiDoEtapy and
 * SpustProces instead fill stored procedures taken from the session. An invalid QDateTime stands
 * for a null time in both directions.
 */
#include "nonvisual/model/KEtapyProcesu.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <algorithm>

namespace {

// The process's current stage and its service, for the transitions.
const QString PodminkaProcesu =
    QStringLiteral("PREVSTAGEID_RLTMP=(SELECT ID_STAGE_OBJCT from TOBJCT where ID_OBJCT=:<IdProces) and ");
// Both fragments use the name IdProces, so one argument serves them together. PodminkaProcesu ends
// in "and" but this one does not, so text that follows it must bring its own.
const QString SluzbaProcesu =
    QStringLiteral("SERVOID_RLTMP = (SELECT ID_SERVO from TSERVO where OWNERID_SERVO = :<IdProces and "
                   "SCLASS_SERVO = \"PRO\")");

// Scenarios belong to a class, so for k_ScenareProcesu a given process is ignored.
bool SProcesem(TComboETdruh druh, const QString& idProcesu)
{
    return druh == k_EtapyProcesu && !idProcesu.isEmpty();
}

} // namespace

// The process variant needs :<IdProces, the other two :<KodTridy. The kind is tested first, so
// sProcesem has no effect on scenarios.
QString PrikazEtap(TComboETdruh druh, bool sProcesem)
{
    if (druh == k_ScenareProcesu)
        return QStringLiteral("SELECT ID_SCENA, CLASS_SCENA, NAZEV_SCENA from TSCENA where CLASS_SCENA = :<KodTridy");
    if (sProcesem)
        return QStringLiteral("SELECT NEXTSTAGEID_RLTMP, NAME_STAGE from TRLTMP, TSTAGE where ") + PodminkaProcesu
               + SluzbaProcesu + QStringLiteral(" and ID_STAGE = NEXTSTAGEID_RLTMP");
    return QStringLiteral("SELECT ID_STAGE_STGCL, CLASS_STGCL, NAME_STAGE from TSTGCL, TSTAGE where ID_STAGE_STGCL "
                          "= ID_STAGE and CLASS_STGCL = :<KodTridy");
}

// :<IdAktual is a scenario's ID for k_ScenareProcesu and a stage's ID otherwise. With a process it
// is the stage to be entered, and the duration comes from the transition, not from the stage
// itself.
QString PrikazKonceEtapy(TComboETdruh druh, bool sProcesem)
{
    if (druh == k_ScenareProcesu)
        return QStringLiteral("SET :RESULT = (SELECT CURRENT_TIMESTAMP+FIRST_STG_DURAT_SEC_SCENA into :RESULT from "
                              "TSCENA where ID_SCENA=:<IdAktual)");
    // PodminkaProcesu fixes the stage being left, NEXTSTAGEID_RLTMP the one being entered; the
    // last character closes the parenthesis opened after "SET :RESULT =".
    if (sProcesem)
        return QStringLiteral("SET :RESULT = (SELECT CURRENT_TIMESTAMP+DEF_DURAT_SEC_RLTMP from TRLTMP where ")
               + PodminkaProcesu + QStringLiteral("NEXTSTAGEID_RLTMP = :<IdAktual and ") + SluzbaProcesu
               + QLatin1Char(')');
    return QStringLiteral("SET :RESULT = (SELECT CURRENT_TIMESTAMP+DURAT_SEC_STAGE into :RESULT from TSTAGE where "
                          "ID_STAGE=:<IdAktual)");
}

QString PrikazKonceProcesu()
{
    return QStringLiteral("SET :RESULT = (SELECT CURRENT_TIMESTAMP+DURAT_SEC_SCENA from TSCENA where "
                          "ID_SCENA=:<IdAktual)");
}

std::vector<TEtapa> EtapyProcesu(TKSQLConnection& session, TComboETdruh druh, const QString& kodTridy,
                                 const QString& idProcesu)
{
    const bool sProcesem = SProcesem(druh, idProcesu);
    // Exactly one argument is bound; with a process kodTridy is not used at all.
    const TKSQLArgs args{sProcesem ? SQLArgId(QStringLiteral("IdProces"), idProcesu)
                                   : SQLArgText(QStringLiteral("KodTridy"), kodTridy)};
    std::vector<TEtapa> etapy;
    TKCteni cteni(*session.QuePomocny(), PrikazEtap(druh, sProcesem), args);
    TDataSet& data = cteni.Data();
    // The id is the first column and the name the last.
    const int nazev = data.FieldCount() - 1;
    // nazev is 1 for the two columns of the process query and 2 for the three of the others, where
    // the class code in between is skipped.
    for (; !data.Eof(); data.Next())
        etapy.push_back({data.Fields()[0]->AsString(), data.Fields()[nazev]->AsString()});
    return etapy;
}

TDateTime KonecEtapy(TKSQLConnection& session, TComboETdruh druh, const QString& idEtapy, const QString& idProcesu,
                     TDateTime ted)
{
    // No statement runs without a stage. ted is the caller's time, while a computed deadline is
    // based on the server's clock.
    if (idEtapy.isEmpty())
        return ted;
    const bool sProcesem = SProcesem(druh, idProcesu);
    TKSQLArgs args{SQLArgId(QStringLiteral("IdAktual"), idEtapy)};
    // Added only when the chosen statement contains the placeholder.
    if (sProcesem)
        args.push_back(SQLArgId(QStringLiteral("IdProces"), idProcesu));
    return session.DejSQLDateTime(PrikazKonceEtapy(druh, sProcesem), ted, args);
}

TDateTime KonecProcesu(TKSQLConnection& session, const QString& idScenare, TDateTime ted)
{
    if (idScenare.isEmpty())
        return ted;
    return session.DejSQLDateTime(PrikazKonceProcesu(), ted, {SQLArgId(QStringLiteral("IdAktual"), idScenare)});
}

namespace {

// The parameter is cleared and not just skipped, because the procedure object comes from the
// session and could still hold the time of an earlier call.
void NastavCas(TParam* param, const QDateTime& cas)
{
    if (cas.isValid())
        param->SetAsDateTime(cas);
    else
        param->Clear();
}

// An empty QVariant carries no type, so the null is given KT_TIMESTAMP explicitly.
TKSQLArg ArgCasu(const QString& jmeno, const QDateTime& cas)
{
    return cas.isValid() ? SQLArgTimestamp(jmeno, cas) : TKSQLArg{jmeno, QVariant(), KT_TIMESTAMP};
}

// The reverse of NastavCas and ArgCasu: a null read here is written back as a null.
QDateTime CasPole(const TField* pole)
{
    return pole->IsNull() ? QDateTime() : pole->AsDateTime();
}

} // namespace

bool PrejdiDoEtapy(TKSQLConnection& session, const TPrechodEtapy& prechod)
{
    TKSQLQuovaStoredProc* proc = session.StProcGoToStage();
    proc->ParamByName(QStringLiteral("IdObjct"))->SetAsLargeInt(prechod.IdObjektu.toLongLong());
    proc->ParamByName(QStringLiteral("IdNextStage"))->SetAsLargeInt(prechod.IdEtapy);
    // toLongLong() turns an empty text into 0, so a missing solver is sent as 0 and not as null.
    proc->ParamByName(QStringLiteral("IdSolver"))->SetAsLargeInt(prechod.IdReferenta.toLongLong());
    NastavCas(proc->ParamByName(QStringLiteral("DtActualStart")), prechod.Zacatek);
    NastavCas(proc->ParamByName(QStringLiteral("DtLimitEnd")), prechod.PozadovanyKonec);
    proc->ParamByName(QStringLiteral("FeedBack"))->SetValue(prechod.ZpetnaVazba);
    proc->ParamByName(QStringLiteral("TextVazby"))->SetValue(prechod.TextAviza);
    proc->Execute();
    // A procedure without a result parameter counts as a refusal.
    return proc->ResultParam() && proc->ResultParam()->AsBoolean();
}

qint64 SpustProces(TKSQLConnection& session, const TStartProcesu& start)
{
    TKSQLQuovaStoredProc* proc = session.StProcCreateProcServo();
    proc->ParamByName(QStringLiteral("IdObjct"))->SetAsLargeInt(start.IdObjektu.toLongLong());
    proc->ParamByName(QStringLiteral("IdReferent"))->SetAsLargeInt(start.IdReferenta.toLongLong());
    proc->ParamByName(QStringLiteral("IdScena"))->SetAsLargeInt(start.IdScenare);
    NastavCas(proc->ParamByName(QStringLiteral("LimitEndProc")), start.KonecProcesu);
    NastavCas(proc->ParamByName(QStringLiteral("StartFirstStg")), start.ZacatekEtapy);
    NastavCas(proc->ParamByName(QStringLiteral("LimitEndFirstStg")), start.KonecEtapy);
    // This parameter brings the answer back. Clearing it first keeps the relation of an earlier
    // start from being taken for a new one.
    proc->ParamByName(QStringLiteral("IdVazbyStgObjct"))->Clear();
    proc->Execute();
    // A negative answer, say -1, also becomes 0, so callers need to test only for 0.
    return std::max<qint64>(proc->ParamByName(QStringLiteral("IdVazbyStgObjct"))->AsLargeInt(), 0);
}

TProcesObjektu ProcesObjektu(TKSQLConnection& session, const QString& idObjektu)
{
    // The left joins keep the object's row even without a process, so Eof means that the object
    // itself is missing. ACTIVE_SERVO has to stay in the join condition: in the where clause it
    // would drop objects without an active process. The stage times hang on the object's own
    // ID_VAZBY_STG_OBJCT, not on the service.
    TKCteni cteni(*session.QuePomocny(),
                  QStringLiteral("SELECT p.ID_SCENA_SRPRO, p.DT_LIMIT_END_SRPRO, v.DT_LIMIT_END_VAZBY, "
                                 "v.DT_ACTUAL_START_VAZBY from TOBJCT o left join TSERVO s on s.OWNERID_SERVO = "
                                 "o.ID_OBJCT and s.SCLASS_SERVO = \"PRO\" and s.ACTIVE_SERVO left join TSRPRO p on "
                                 "p.ID_SRPRO = s.ID_SERVO left join TVAZBY v on v.ID_VAZBY = o.ID_VAZBY_STG_OBJCT "
                                 "where o.ID_OBJCT = :<IdObjct"),
                  {SQLArgId(QStringLiteral("IdObjct"), idObjektu)});
    TDataSet& data = cteni.Data();
    TProcesObjektu proces;
    if (data.Eof())
        return proces;
    proces.IdScenare = data.Fields()[0]->IsNull() ? 0 : data.Fields()[0]->AsLargeInt();
    proces.KonecProcesu = CasPole(data.Fields()[1]);
    proces.KonecEtapy = CasPole(data.Fields()[2]);
    proces.ZacatekEtapy = CasPole(data.Fields()[3]);
    return proces;
}

qint64 ScenarSablony(TKSQLConnection& session, const QString& idSablony)
{
    return session.DejSQLInt64(QStringLiteral("SET :Result = (select ID_SCENA_SABLO from TSABLO where ID_SABLO = :<Id)"),
                               0, {SQLArgId(QStringLiteral("Id"), idSablony)});
}

void UlozTerminyEtapy(TKSQLConnection& session, const QString& idObjektu, const QDateTime& zacatek,
                      const QDateTime& konec)
{
    // Both columns are written every time, so an invalid time erases the stored one. For an object
    // without a stage relation the subselect is null, no row matches, and the caller is not told.
    session.ProvedSQL(QStringLiteral("UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = :<Zacatek, DT_LIMIT_END_VAZBY = "
                                     ":<Konec where ID_VAZBY = (SELECT ID_VAZBY_STG_OBJCT from TOBJCT where "
                                     "ID_OBJCT = :<IdObjct)"),
                      {ArgCasu(QStringLiteral("Zacatek"), zacatek), ArgCasu(QStringLiteral("Konec"), konec),
                       SQLArgId(QStringLiteral("IdObjct"), idObjektu)});
}

QString PrvniEtapaScenare(TKSQLConnection& session, const QString& idScenare)
{
    // A null PREVSTAGE_STGRL marks an entry stage. With entry stages 10 and 30, of which 30 has
    // DFLT_STGRL set, the result is 30; if neither has it, the lower ID, 10, wins.
    if (idScenare.isEmpty())
        return {};
    // The one CREATE_PROC_SERVO takes.
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT BigInt2Str(NEXTSTAGE_STGRL) from TSTGRL where "
                                            "ID_SCENA_STGRL = :<Id and PREVSTAGE_STGRL is null order by DFLT_STGRL "
                                            "desc, NEXTSTAGE_STGRL limit 1)"),
                             QString(), {SQLArgId(QStringLiteral("Id"), idScenare)});
}

QString NazevEtapy(TKSQLConnection& session, const QString& idEtapy)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT NAME_STAGE from TSTAGE where ID_STAGE = :<Id)"),
                             QString(), {SQLArgId(QStringLiteral("Id"), idEtapy)});
}
