#include "nonvisual/model/KEtapyProcesu.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

namespace {

// The process's current stage and its service, for the transitions.
const QString PodminkaProcesu =
    QStringLiteral("PREVSTAGEID_RLTMP=(SELECT ID_STAGE_OBJCT from TOBJCT where ID_OBJCT=:<IdProces) and ");
const QString SluzbaProcesu =
    QStringLiteral("SERVOID_RLTMP = (SELECT ID_SERVO from TSERVO where OWNERID_SERVO = :<IdProces and "
                   "SCLASS_SERVO = \"PRO\")");

bool SProcesem(TComboETdruh druh, const QString& idProcesu)
{
    return druh == k_EtapyProcesu && !idProcesu.isEmpty();
}

} // namespace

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

QString PrikazKonceEtapy(TComboETdruh druh, bool sProcesem)
{
    if (druh == k_ScenareProcesu)
        return QStringLiteral("SET :RESULT = (SELECT CURRENT_TIMESTAMP+FIRST_STG_DURAT_SEC_SCENA into :RESULT from "
                              "TSCENA where ID_SCENA=:<IdAktual)");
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
    const TKSQLArgs args{sProcesem ? SQLArgId(QStringLiteral("IdProces"), idProcesu)
                                   : SQLArgText(QStringLiteral("KodTridy"), kodTridy)};
    std::vector<TEtapa> etapy;
    TKCteni cteni(*session.QuePomocny(), PrikazEtap(druh, sProcesem), args);
    TDataSet& data = cteni.Data();
    // The id is the first column and the name the last.
    const int nazev = data.FieldCount() - 1;
    for (; !data.Eof(); data.Next())
        etapy.push_back({data.Fields()[0]->AsString(), data.Fields()[nazev]->AsString()});
    return etapy;
}

TDateTime KonecEtapy(TKSQLConnection& session, TComboETdruh druh, const QString& idEtapy, const QString& idProcesu,
                     TDateTime ted)
{
    if (idEtapy.isEmpty())
        return ted;
    const bool sProcesem = SProcesem(druh, idProcesu);
    TKSQLArgs args{SQLArgId(QStringLiteral("IdAktual"), idEtapy)};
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
