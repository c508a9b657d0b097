/*
 * Fills the contact text of a call from its counterparty and person, and ties a planned call to a
 * server process when the record is posted. PripojFieldy puts ZmenaElAdres on both fields, and
 * that handler rebuilds the text through TextSpoju. DoPostDependent decides between setting a
 * default scenario, handing over the stage and starting a process. The helper query and stored
 * procedure belong to the session, so each use here sets its text or name and its parameters
 * afresh.
 */
#include "nonvisual/datasets/TKWQueryHovor.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "dbkit/TSQLQuovaStoredProc.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QScopedValueRollback>

const TKWQueTridaClass TKWQueryHovor::Trida_ = {
    "TKWQueryHovor", &TKWQueryHovor::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryHovor(owner); }};

namespace {

const TRegistraceTridyDotazu RegistraceHovoru(&TKWQueryHovor::Trida_);

// Stands between the counterparty's contacts and those of the person.
const QString OddelovacSpoju = QStringLiteral("-------------------");

} // namespace

TKWQueryHovor::TKWQueryHovor(TComponent* owner) : TKWQueryKomunikace(owner) {}

void TKWQueryHovor::PripojFieldy(bool init)
{
    TKWQueryKomunikace::PripojFieldy(init);
    if (!init) {
        FldProtistrana = FldOsoba = FldSpoje = nullptr;
        return;
    }
    // These three fields may be missing from the query, so the pointers can be null and the code
    // that uses them tests for it.
    FldProtistrana = FindField(QStringLiteral("ID_PROTISTRANA_HOVOR"));
    FldOsoba = FindField(QStringLiteral("ID_PROTI_UPRES_HOVOR"));
    FldSpoje = FindField(QStringLiteral("SPOJE_HOVOR"));
    for (TField* pole : {FldProtistrana, FldOsoba})
        if (pole)
            pole->OnChange = [this](TField* zmenene) { ZmenaElAdres(zmenene); };
}

// Sorts the rows into three blocks, so phones come first, then faxes, then mobiles, and the order
// of the select holds only within a block. Rows T 111, M 333 and F 222 with the note office give
// "Tel: 111", "Fax: 222 (office)" and "Mob: 333", each ended by CR LF. No matching row gives an
// empty string.
QString TKWQueryHovor::TextSpoju(const QString& select, TKSQLConnection& session)
{
    TSQLQuovaDataSet* dotaz = session.QuePomocny();
    // Closed before the new text is set, because an exception during an earlier reading would have
    // left this query open.
    dotaz->Close();
    dotaz->SetCommandText(select);
    dotaz->Open();
    QString bloky[3];
    const QString typy = QStringLiteral("TFM");
    const QString predpony[3] = {QStringLiteral("Tel:"), QStringLiteral("Fax:"), QStringLiteral("Mob:")};
    for (; !dotaz->Eof(); dotaz->Next()) {
        // The position of the type in "TFM" is also the index of its block and prefix. Other types
        // are skipped, which matters for the counterparty's select, as it does not filter by type.
        const int i = typy.indexOf(dotaz->FieldByName(QStringLiteral("TYP_ELADR"))->AsString());
        if (i < 0)
            continue;
        const QString poznamka = dotaz->FieldByName(QStringLiteral("POZNAMKA_ELADR"))->AsString();
        bloky[i] += predpony[i] + u' ' + dotaz->FieldByName(QStringLiteral("ADR_ELADR"))->AsString()
                    + (poznamka.isEmpty() ? QString() : QStringLiteral(" (") + poznamka + u')') + QStringLiteral("\r\n");
    }
    dotaz->Close();
    return bloky[0] + bloky[1] + bloky[2];
}

void TKWQueryHovor::ZmenaElAdres(TField* field)
{
    if (!JeVEditaci(this) || FMeniSpoje || !FldSpoje)
        return;
    // Clearing the person below can call this handler again through its OnChange; the flag makes
    // that inner call return at once. The rollback restores it on the early return and on an
    // exception too.
    const QScopedValueRollback<bool> meni(FMeniSpoje, true);
    try {
        // The person specifies the old counterparty more closely, so a new counterparty drops it.
        // A change of the person itself leaves the counterparty alone.
        if (field == FldProtistrana && FldOsoba && !FldOsoba->IsNull())
            FldOsoba->Clear();
        // Cleared before anything is read, so the contacts of the previous choice do not stay when
        // the counterparty is empty or has none.
        FldSpoje->Clear();
        if (!FldProtistrana || FldProtistrana->IsNull())
            return;
        TKSQLConnection& session = *KConnection(this);
        const qint64 protistrana = FldProtistrana->AsLargeInt();
        QString text = TextSpoju(QStringLiteral("SELECT * from TELADR index IDX_ID_SUBJC_TYP_PORADI_ELADR where "
                                                "ID_SUBJC_ELADR = %1 and ADR_ELADR <> null order by PORADI_ELADR")
                                     .arg(protistrana),
                                 session);
        if (FldOsoba && !FldOsoba->IsNull()) {
            const QString osoby = TextSpoju(
                QStringLiteral("SELECT USER TELADR.* from TROLES, TVAZBY, TELADR where KEEP_ELADR_ROLES and "
                               "ID_ROLES_VAZBY = ID_ROLES and ID_A_VAZBY = %1 and ID_B_VAZBY = %2 and "
                               "ID_VAZBY_ELADR = ID_VAZBY and TYP_ELADR in (\"T\",\"F\",\"M\") and ADR_ELADR <> null "
                               "order by PORADI_ELADR")
                    .arg(FldOsoba->AsLargeInt())
                    .arg(protistrana),
                session);
            // The separator is added whenever the person has contacts, so with none for the
            // counterparty the text starts with it.
            if (!osoby.trimmed().isEmpty())
                text += OddelovacSpoju + QStringLiteral("\r\n") + osoby;
        }
        if (!text.isEmpty())
            FldSpoje->SetAsString(text);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ZmenaElAdres"));
        throw;
    }
}

bool TKWQueryHovor::JeProces()
{
    const TField* id = FindField(QStringLiteral("ID_OBJCT"));
    // A record without an ID has no process to ask about, so the procedure is not run.
    if (!id || id->IsNull())
        return false;
    TKSQLQuovaStoredProc* proc = KConnection(this)->StProcPomocny();
    proc->SetProcName(QStringLiteral("GET_PROC_INFO"));
    proc->ParamByName(QStringLiteral("OBJID"))->SetValue(id->AsLargeInt());
    // The outputs are emptied first, so no value of an earlier run can be taken for the new
    // answer.
    for (const char* vystup : {"IsProc", "LastTimeProc", "CanBeProc"})
        proc->ParamByName(QString::fromLatin1(vystup))->Clear();
    proc->Execute();
    return proc->ParamByName(QStringLiteral("IsProc"))->AsBoolean();
}

// An error is handled here and reads as not planned. DoPostDependent calls JeProces directly
// instead, so there the same error stops the post.
bool TKWQueryHovor::GetPlanovany()
{
    try {
        return JeProces();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("GetPlanovany"));
        return false;
    }
}

// Coalesce turns a class without a default scenario into 0, and a result of 0 or less raises, so
// the callers get a positive ID.
qint64 TKWQueryHovor::DfltScenarHovoru()
{
    const qint64 scenar = KConnection(this)->DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT coalesce(ID_DFLT_SCENA_TRIDY, 0) from TTRIDY where KOD_TRIDY = :<Kod)"), 0,
        {SQLArgText(QStringLiteral("Kod"), KodObsluhovaneTridy())});
    if (scenar <= 0)
        throw ExceptLumravia(QStringLiteral("Pro plánovaný hovor není nastaven výchozí scénář třídy"), {}, kve_Mala, this,
                             QStringLiteral("DoPostDependent"));
    return scenar;
}

void TKWQueryHovor::PredejEtapu()
{
    TField* referent = FieldByName(QStringLiteral("ID_REFET_OBJCT"));
    // Nothing is handed over when no solver was chosen or the chosen one already holds the call.
    if (IdReferenta.isEmpty() || referent->AsString() == IdReferenta)
        return;
    TKSQLConnection& session = *KConnection(this);
    const QString id = FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    const qint64 proces = session.DejSQLInt64(
        QStringLiteral("set :Result = (select ID_SERVO from TSERVO where (OWNERID_SERVO = :<Id) and (SCLASS_SERVO=\"PRO\"))"),
        0, {SQLArgId(QStringLiteral("Id"), id)});
    // The caller has just learnt from JeProces that the process exists, so finding no row here is
    // an error and not a reason to start one.
    if (proces <= 0)
        throw ExceptLumravia(QStringLiteral("Hovor má být plánovaný, ale nebyl nalezen příslušný proces"), {}, kve_Mala,
                             this, QStringLiteral("DoPostDependent"));
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("STAGE_CHANGE_REFERENT"));
    proc->ParamByName(QStringLiteral("proc_servo_id"))->SetValue(proces);
    // A process of a scenario without stages stands in none.
    const TField* etapa = FieldByName(QStringLiteral("ID_STAGE_OBJCT"));
    if (etapa->IsNull())
        proc->ParamByName(QStringLiteral("stage_to_enter"))->Clear();
    else
        proc->ParamByName(QStringLiteral("stage_to_enter"))->SetValue(etapa->AsLargeInt());
    proc->ParamByName(QStringLiteral("new_solver"))->SetValue(IdReferenta.toLongLong());
    proc->Execute();
    // Set only after the procedure succeeded, so a failure leaves the old solver in the field and
    // the comparison at the top still sees a difference.
    referent->SetAsString(IdReferenta);
}

// A planned new call gets its scenario before the base runs. A planned existing call either has
// its stage handed over and its times updated, or gets its process started after the base. A new
// call that is neither planned nor a template gets USKUTECNEN_HOVOR set; an existing unplanned
// call and a template get only the base's work.
void TKWQueryHovor::DoPostDependent()
{
    // Read before the base's call, so the branches below rest on the state in which the post
    // began.
    const bool vklada = State() == TDataSetState::dsInsert;
    const bool planovat = Planovany && !JeSablona(this);
    try {
        // When BoxProcState is set the default scenario is neither looked up nor required.
        if (planovat && vklada && !BoxProcState)
            SetIdScenar(QString::number(DfltScenarHovoru()));
        TKWQueryKomunikace::DoPostDependent();
        if (planovat && !vklada) {
            if (JeProces()) {
                PredejEtapu();
                const TField* vazba = FieldByName(QStringLiteral("ID_VAZBY_STG_OBJCT"));
                // Runs also when PredejEtapu had nothing to hand over, so changed times are
                // written even if the solver stays the same.
                KConnection(this)->ProvedSQL(
                    QStringLiteral("update TVAZBY set DT_ACTUAL_START_VAZBY = :<Od, DT_LIMIT_END_VAZBY = :<Do "
                                   "where ID_VAZBY = :<IdVazby"),
                    {TKSQLArg{QStringLiteral("Od"), ToQDateTime(StartPrvniEtapy), KT_TIMESTAMP},
                     TKSQLArg{QStringLiteral("Do"), ToQDateTime(LimitKonecPrvniEtapy), KT_TIMESTAMP},
                     SQLArgId(QStringLiteral("IdVazby"), vazba->AsString())});
            } else {
                NastartujProces(QString::number(DfltScenarHovoru()));
            }
        } else if (!planovat && vklada && !JeSablona(this)) {
            // The template is tested again because planovat is false for a template as well.
            PaNastav(QStringLiteral("USKUTECNEN_HOVOR"), true, QString(), true);
        }
    } catch (std::exception& e) {
        // Adds the context and passes the same exception on, so the caller learns that the post
        // failed.
        DoplnKontext(e, this, QStringLiteral("DoPostDependent"), QString());
        throw;
    }
}
