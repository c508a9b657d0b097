/*
 * Runs SQL statements and stored procedures for a session and follows a successful call with the
 * session's fixed-pages check. The connection is cast to the session type at the time of each
 * call, so a command on another kind of connection still runs and merely skips that check. The
 * setting procedures take a longer path: the object's ID is read back from the parameters, its row
 * is locked through the session's record lock, and only then does the ordinary execution run.
 * Parameters must therefore be filled before Execute.
 */
#include "nonvisual/framework/TKSQLQuovaCmd.h"

#include "dbkit/TSQLQuovaRecordLock.h"
#include "kernel/KernelErrors.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/UserInteraction.h"
#include "platform/data/TParams.h"

#include <optional>

namespace {

TKSQLConnection* SessionOf(TSQLQuovaCmd* command)
{
    // Null when the command has no connection or one of another type; callers must test the
    // result.
    return dynamic_cast<TKSQLConnection*>(command->Connection());
}

void KontrolaFixedPages(TSQLQuovaCmd* command)
{
    if (TKSQLConnection* session = SessionOf(command))
        session->KontrolaFixedPages();
}

void ClearValues(TParams* params)
{
    for (int i = 0; i < params->Count(); ++i)
        (*params)[i]->Clear();
}

// A message of the session's user about the command's object.
void Ohlas(TKSQLConnection* session, const QString& zprava, const QString& id, const QString& titulek)
{
    // Without a session or a user object the message is dropped silently, so callers need no check
    // of their own.
    if (session && session->UserLumra())
        session->UserLumra()->MsgError(zprava, id, 0, kve_Stredni, titulek);
}

} // namespace

void TKSQLQuovaStatement::Execute()
{
    TSQLQuovaStatement::Execute();
    KontrolaFixedPages(this);
}

void TKSQLQuovaStoredProc::Execute()
{
    {
        // The inner block bounds the cursor's life: it is gone before the fixed-pages check, and
        // also when the call raises.
        std::optional<TWaitCursor> cursor;
        if (FChangeExecCursor)
            cursor.emplace(crSQLWait);
        if (Connection() && Connection()->IsServerDown())
            RaiseSQLQuova(TSQLQuovaError::CreateCallErr(this, ProcName(), KSE_CONNECTION_LOST, Connection()));
        TSQLQuovaStoredProc::Execute();
    }
    // Reached only when the call did not raise.
    KontrolaFixedPages(this);
}

void TKSQLQuovaStoredProc::SpustPaNastav(const QString& name, const QString& idObjct, bool hodnota, bool naostro)
{
    // Values of the previous call are cleared first, so a parameter not set below cannot carry an
    // old value into this one.
    ClearValues(Params());
    SetProcName(QStringLiteral("PAN_") + name);
    // An empty ID stays null: the guarded execution tells the user.
    if (!idObjct.isEmpty())
        ParamByName(QStringLiteral("IdObjct"))->SetValue(IdNaCislo(idObjct));
    ParamByName(QStringLiteral("Hodnota"))->SetAsBoolean(hodnota);
    ParamByName(QStringLiteral("Naostro"))->SetAsBoolean(naostro);
    // A virtual call: on a TKStorProcPaNastav it goes through the record lock, on the base class
    // straight to the server.
    Execute();
}

TParam* TKSQLQuovaStoredProc::Parametr(int index)
{
    TParams* params = Params();
    TParam* result = ResultParam();
    for (int i = 0; i < params->Count(); ++i) {
        TParam* param = (*params)[i];
        // The index drops only on parameters that are not the result, because && skips the
        // decrement otherwise. With [result, A, B] and index 1, A lowers it to 0 and B is
        // returned.
        if (param != result && index-- == 0)
            return param;
    }
    return nullptr;
}

void TKStorProcCreateVazba::Execute()
{
    TSQLQuovaStoredProc::Execute();
    // Parameters the procedure does not have are passed over, since FindParam is tested for null.
    for (const char* name : {"CountStage", "IdStage", "DtActualStart", "DtLimitEnd"}) {
        if (TParam* param = Params()->FindParam(QString::fromLatin1(name)))
            param->Clear();
    }
    KontrolaFixedPages(this);
}

void TKStorProcDejIdDfltElAdr::ExecuteExt(const QString& idKontakt, const QString& idVazby, const QString& typAdresy)
{
    if (idKontakt.isEmpty() && idVazby.isEmpty())
        throw ExceptLumravia(QStringLiteral("IdKontakt i IdVazby jsou prázdné"), {}, kve_Stredni, this,
                             QStringLiteral("ExecuteExt"));
    // The procedure takes the relation before the contact, the reverse of this method's arguments.
    // An ID left empty is sent as null, clearing what an earlier call put there. The procedure
    // must have at least three parameters besides its result, as Parametr is used here without a
    // null test.
    const std::pair<int, QString> ids[] = {{0, idVazby}, {1, idKontakt}};
    for (const auto& [index, id] : ids) {
        TParam* param = Parametr(index);
        if (id.isEmpty())
            param->Clear();
        else
            param->SetValue(IdNaCislo(id));
    }
    Parametr(2)->SetValue(typAdresy);
    Execute();
}

QString TKStorProcDejIdDfltElAdr::DejIdDfltElAdr()
{
    TParam* result = ResultParam();
    return result && !result->IsNull() ? result->AsString() : QString();
}

void TKStorProcNactiElAdr::ExecuteExt(const QString& idEladr)
{
    if (idEladr.isEmpty())
        throw ExceptLumravia(QStringLiteral("IdEladr je prázdná"), {}, kve_Stredni, this,
                             QStringLiteral("ExecuteExt"));
    Parametr(0)->SetValue(IdNaCislo(idEladr));
    Execute();
}

QString TKStorProcPaNastav::DejIdObjct()
{
    TParam* param = Params()->FindParam(QStringLiteral("IdObjct"));
    return param && !param->IsNull() ? param->AsString() : QString();
}

QString TKStorProcPaNastav::DejNazevObjektu()
{
    const QString id = DejIdObjct();
    TKSQLConnection* session = SessionOf(this);
    return id.isEmpty() || !session ? QString() : session->DejNazevObjektu(id);
}

void TKStorProcPaNastav::Execute()
{
    TKSQLConnection* session = SessionOf(this);
    const QString id = DejIdObjct();
    if (id.isEmpty() || !session) {
        Ohlas(session, QStringLiteral("Pokus o spuštění činnosti - ale není určeno ID objektu"), QString(), QString());
        return;
    }
    // Table and condition are set before Lock, which works on the row they describe.
    TSQLQuovaRecordLock* zamek = session->ZamekZaznamu();
    zamek->SetTableName(QStringLiteral("TOBJCT"));
    // The ID is a number read back from the parameter: nothing else reaches the condition.
    zamek->SetWhereCond(QStringLiteral("ID_OBJCT = %1").arg(IdNaCislo(id)));
    if (zamek->Lock())
        ProvedZamceny(session, id);
    else
        Ohlas(session,
              QStringLiteral("Tento datový objekt nelze zamknout pro provedení požadované činnosti.\r\n"
                             "Zřejmě je někým editován nebo nad ním probíhá jiná činnost, která jej uzamkla."),
              id, DejNazevObjektu());
    // Runs on the refused paths too, where the base Execute and its own check were not reached.
    session->KontrolaFixedPages();
}

// Expects the lock already taken by Execute and gives it back on every way out.
void TKStorProcPaNastav::ProvedZamceny(TKSQLConnection* session, const QString& id)
{
    TSQLQuovaRecordLock* zamek = session->ZamekZaznamu();
    try {
        // The lock just taken counts as one. A count of 2 means that this application holds the
        // object elsewhere as well, so the procedure is not run.
        if (zamek->OwnLockCount() == 1)
            TKSQLQuovaStoredProc::Execute();
        else
            Ohlas(session, QStringLiteral("Pokus o činnost s objektem, který je zamčen v jiném okně vlastní aplikace"),
                  id, DejNazevObjektu());
    } catch (...) {
        // The lock is released before the exception travels on; otherwise the object would stay
        // locked after a failed call.
        zamek->Unlock();
        throw;
    }
    zamek->Unlock();
}
