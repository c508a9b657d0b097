#include "visual/controls/KComboEtapyTridy.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "visual/controls/KPanely.h"

namespace {

const QString PrazdneCislo = QStringLiteral("-2147483648");

// The process's current stage and its service, for the transitions.
const QString PodminkaProcesu =
    QStringLiteral("PREVSTAGEID_RLTMP=(SELECT ID_STAGE_OBJCT from TOBJCT where ID_OBJCT=:<IdProces) and ");
const QString SluzbaProcesu =
    QStringLiteral("SERVOID_RLTMP = (SELECT ID_SERVO from TSERVO where OWNERID_SERVO = :<IdProces and "
                   "SCLASS_SERVO = \"PRO\")");

} // namespace

TKComboEtapyTridy::TKComboEtapyTridy(QWidget* parent) : TKLookupCombo(parent) {}

void TKComboEtapyTridy::SetStyle(TComboBoxStyle)
{
    TKLookupCombo::SetStyle(csDropDownList);
}

void TKComboEtapyTridy::Loaded()
{
    NaplnData();
    SetStyle(csDropDownList);
}

void TKComboEtapyTridy::SetDatabase(TKSQLConnection* value)
{
    FDatabase = value;
    NaplnData();
}

void TKComboEtapyTridy::SetKodTridy(const QString& value)
{
    if (value == FKodTridy)
        return;
    FKodTridy = value;
    NaplnData();
}

void TKComboEtapyTridy::SetIdProces(const QString& value)
{
    if (value == FIdProces)
        return;
    FIdProces = value;
    NaplnData();
}

QString TKComboEtapyTridy::SQLPolozek() const
{
    if (FDruh == k_ScenareProcesu)
        return QStringLiteral("SELECT ID_SCENA, CLASS_SCENA, NAZEV_SCENA from TSCENA where CLASS_SCENA = ") +
               QuotedSQLStr(FKodTridy);
    if (!FIdProces.isEmpty())
        return QStringLiteral("SELECT NEXTSTAGEID_RLTMP, NAME_STAGE from TRLTMP, TSTAGE where ") + PodminkaProcesu +
               SluzbaProcesu + QStringLiteral(" and ID_STAGE = NEXTSTAGEID_RLTMP");
    return QStringLiteral("SELECT ID_STAGE_STGCL, CLASS_STGCL, NAME_STAGE from TSTGCL, TSTAGE where ID_STAGE_STGCL "
                          "= ID_STAGE and CLASS_STGCL = ") +
           QuotedSQLStr(FKodTridy);
}

void TKComboEtapyTridy::NaplnData()
{
    if (!FDatabase || FKodTridy.isEmpty() || !FDatabase->Connected())
        return;
    clear();
    if (!FPovinnyUdaj)
        PridejPolozku(QStringLiteral("0"), QStringLiteral("<cokoliv>"));
    TKSQLArgs args;
    if (FDruh == k_EtapyProcesu && !FIdProces.isEmpty())
        args.push_back(SQLArgId(QStringLiteral("IdProces"), FIdProces));
    // The id is the first column and the name the last.
    int vybrany = -1;
    {
        TKCteni cteni(*FDatabase->QuePomocny(), SQLPolozek(), args);
        TDataSet& data = cteni.Data();
        const int nazev = data.FieldCount() - 1;
        for (; !data.Eof(); data.Next()) {
            const QString id = data.Fields()[0]->AsString();
            PridejPolozku(id, data.Fields()[nazev]->AsString());
            if (id == FIdAktual && vybrany < 0)
                vybrany = count() - 1;
        }
    }
    VyberTise(vybrany < 0 && count() > 0 ? 0 : vybrany);
    FIdAktual = Hodnota();
}

void TKComboEtapyTridy::Click()
{
    if (currentIndex() >= 0)
        FIdAktual = Hodnota();
    TKLookupCombo::Click();
}

void TKComboEtapyTridy::SetIdAktual(const QString& value)
{
    if (value.isEmpty() || value == PrazdneCislo) {
        VyberTise(-1);
        FIdAktual.clear();
        return;
    }
    const int index = findData(value);
    if (index < 0) {
        TAppContext::Current().UserInteraction().ShowMessage(QStringLiteral("TKComboEtapyTridy.SetIdAktual: Hodnota ") +
                                                             value + QStringLiteral(" nenalezena"));
        return;
    }
    VyberTise(index);
    FIdAktual = value;
    TKLookupCombo::Click();
}

QString TKComboEtapyTridy::SQLKonceEtapy() const
{
    if (FIdAktual.isEmpty())
        return QString();
    if (FDruh == k_ScenareProcesu)
        return QStringLiteral("SET :RESULT = (SELECT CURRENT_TIMESTAMP+FIRST_STG_DURAT_SEC_SCENA into :RESULT from "
                              "TSCENA where ID_SCENA=:<IdAktual)");
    if (!FIdProces.isEmpty())
        return QStringLiteral("SET :RESULT = (SELECT CURRENT_TIMESTAMP+DEF_DURAT_SEC_RLTMP from TRLTMP where ") +
               PodminkaProcesu + QStringLiteral("NEXTSTAGEID_RLTMP = :<IdAktual and ") + SluzbaProcesu +
               QLatin1Char(')');
    return QStringLiteral("SET :RESULT = (SELECT CURRENT_TIMESTAMP+DURAT_SEC_STAGE into :RESULT from TSTAGE where "
                          "ID_STAGE=:<IdAktual)");
}

QString TKComboEtapyTridy::SQLKonceProcesu() const
{
    if (FDruh != k_ScenareProcesu || FIdAktual.isEmpty())
        return QString();
    return QStringLiteral("SET :RESULT = (SELECT CURRENT_TIMESTAMP+DURAT_SEC_SCENA from TSCENA where "
                          "ID_SCENA=:<IdAktual)");
}

TDateTime TKComboEtapyTridy::Termin(const QString& sql, const QString& rutina)
{
    const TDateTime ted = Now();
    if (sql.isEmpty() || !FDatabase)
        return ted;
    try {
        TKSQLArgs args{SQLArgId(QStringLiteral("IdAktual"), FIdAktual)};
        if (sql.contains(QLatin1String(":<IdProces")))
            args.push_back(SQLArgId(QStringLiteral("IdProces"), FIdProces));
        return FDatabase->DejSQLDateTime(sql, ted, args);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, rutina);
        return ted;
    }
}

TDateTime TKComboEtapyTridy::DfltEndStage()
{
    return Termin(SQLKonceEtapy(), QStringLiteral("GetDfltEndStage"));
}

TDateTime TKComboEtapyTridy::DfltEndProces()
{
    return Termin(SQLKonceProcesu(), QStringLiteral("GetDfltEndProces"));
}

void TKComboEtapyTridy::mouseDoubleClickEvent(QMouseEvent* event)
{
    TKLookupCombo::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick(this);
    else
        PredejDvojklikVys(this, TKPravidloDvojkliku::Memo);
}
