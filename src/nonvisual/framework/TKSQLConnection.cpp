/*
 * Guards a session's life around the base connection. After connecting it decides whether the
 * login may stay, prepares the client table and subscribes to the object events; a change of
 * branch checks the user and the computer before the base switches; before disconnecting the
 * events are released and the server is told of the logout. FTabulkaKlientu, FOverenaVetev and
 * FUdalostiOdlozeny carry the state between these steps and are set afresh at connect. Failed
 * checks of a branch raise, while failures in the client registration are swallowed. The functions
 * at the end reach the current session through TKSessionContext.
 */
#include "nonvisual/framework/TKSQLConnection.h"

#include "dbkit/SQLQuovaValues.h"
#include "dbkit/TSQLQuovaConnectionEvents.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "dbkit/TSQLQuovaRecordLock.h"
#include "kernel/KernelSession.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "platform/SystemInfo.h"

#include <utility>

namespace {

const QString VlastnostiLumravie = QStringLiteral("@LUMRAVIA");
const QString SqlServer = QStringLiteral("@SQLSERVER");
const QString MasterBranch = QStringLiteral("_LUMRA_MASTER");

// Server information items the session reads.
enum : int {
    InfoSerialNumber = 6,
    InfoServerName = 15,
    InfoFixedPages = 20,
    InfoBackupRunning = 49,
};

template <class T>
T* Create(TKSQLConnection* session)
{
    auto* command = new T(session);
    command->SetOptions(TSQLQuovaSSOption::ssoAutoParams);
    command->SetConnection(session);
    return command;
}

bool IsMailProgram(const QString& program)
{
    return ZacinaNa(QStringLiteral("LUMRAMAIL"), program);
}

// Halves go to the even neighbour: 25 gives 2, 35 gives 4.
int TenthsRounded(qint64 value)
{
    qint64 whole = value / 10;
    const qint64 rest = value % 10;
    // 27 leaves whole 2 and rest 7 and becomes 3, 24 stays 2; with rest 5 the parity of whole
    // decides.
    if (rest > 5 || (rest == 5 && whole % 2 != 0))
        ++whole;
    return static_cast<int>(whole);
}

} // namespace

TKSQLConnection::TKSQLConnection(TComponent* owner) : TSQLQuovaConnection(owner)
{
    FQuePomocny = new TSQLQuovaDataSet(this);
    FQuePomocny->SetConnection(this);
    FStmPomocny = Create<TKSQLQuovaStatement>(this);
    FStProcPomocny = Create<TKSQLQuovaStoredProc>(this);
    FZamekZaznamu = new TSQLQuovaRecordLock(this);
    FZamekZaznamu->SetConnection(this);
    FStProcLogEvent = Create<TKSQLQuovaStoredProc>(this);
    FStProcCreateVazba = Create<TKStorProcCreateVazba>(this);
    FStProcPaNastav = Create<TKStorProcPaNastav>(this);
    FStProcPaNastav->SetChangeExecCursor(true);
    FStProcCreateProcServo = Create<TKSQLQuovaStoredProc>(this);
    FStProcGoToStage = Create<TKSQLQuovaStoredProc>(this);
    FStProcDejIdDfltElAdr = Create<TKStorProcDejIdDfltElAdr>(this);
    FStProcNactiElAdr = Create<TKStorProcNactiElAdr>(this);
    // The event actions get their connection, name and active state later, in
    // PrihlasUdalostiObjektu, once the login has been accepted.
    FEveActUpdObjct = new TKEveActUpdObjct(this);
    FEveActDelObjct = new TKEveActDelObjct(this);
    FEveActInsObjct = new TKEveActInsObjct(this);
}

TKSQLConnection::~TKSQLConnection()
{
    // DejKSQLConnection hands out the session held by the context, so the context has to let go of
    // this one before it is destroyed.
    TKSessionContext::Forget(this);
}

QString TKSQLConnection::LoginId() const
{
    return TKBaseUser::DejIdUzivatele(FUserLumra);
}

QString TKSQLConnection::LoginName() const
{
    return TKBaseUser::DejLoginJmeno(FUserLumra);
}

QString TKSQLConnection::LoginFullName() const
{
    // CeleJmeno is called on the object itself, so null is tested here; LoginId and LoginName
    // leave that test to the static readers.
    return FUserLumra ? FUserLumra->CeleJmeno() : QString();
}

// ---- after connecting

void TKSQLConnection::DoAfterConnect()
{
    // The object can connect more than once, so what an earlier login found out about the client
    // table and the branch must not count for this one.
    FTabulkaKlientu = false;
    FOverenaVetev.clear();
    // Each refusal in PrihlaseniPovoleno has already disconnected the session, so nothing below,
    // the base's own step included, may run after it.
    if (!PrihlaseniPovoleno())
        return;
    ZajistiTabulkuKlientu();
    NastavJmenaProcedur();
    TSQLQuovaConnection::DoAfterConnect();
    VarujPriJinemJmenuServeru();
    // With events allowed and FUdalostiPoStartu set, the subscription is only marked as pending
    // and PrihlasOdlozeneUdalosti makes it later. With events allowed and no such wish it is made
    // at once; with events off neither happens.
    FUdalostiOdlozeny = FUdalostiPovoleny && FUdalostiPoStartu;
    if (FUdalostiPovoleny && !FUdalostiOdlozeny)
        PrihlasUdalostiObjektu();
    NactiLimitPomalehoPrikazu();
}

bool TKSQLConnection::PrihlaseniPovoleno()
{
    // Exclusive mode belongs to the live session that took it, never to a
    // workstation name a client could claim (see _lumra_sys.exclusive_mode).
    const QString stanice = DejSQLStr(QStringLiteral("SET :Result = _lumra_sys.exclusive_station(TRUE)"));
    if (!stanice.isEmpty()) {
        OdmitniPrihlaseni(QStringLiteral("Na server %1 se momentálně nelze přihlásit - je zamčeno z počítače \"%2\"")
                              .arg(ServerName(), stanice));
        return false;
    }
    if (GetServerInfo(InfoBackupRunning) > 0) {
        OdmitniPrihlaseni(
            QStringLiteral("Na server %1 se momentálně nelze přihlásit - probíhá záloha").arg(ServerName()));
        return false;
    }
    if (!JeServerInicializovan()) {
        // The handler runs while the session is still connected. The login ends afterwards
        // whatever the handler did, so a new connect is needed to get in.
        if (OnLumraInitNeeded)
            OnLumraInitNeeded(this);
        SetConnected(false);
        return false;
    }
    return true;
}

void TKSQLConnection::OdmitniPrihlaseni(const QString& duvod)
{
    // The constant false makes the warning unconditional. ServerName() and the reason are already
    // in the text, so disconnecting afterwards takes nothing from the message.
    VarujKdyzNe(false, duvod);
    SetConnected(false);
}

void TKSQLConnection::NastavJmenaProcedur()
{
    FStProcLogEvent->SetProcName(QStringLiteral("OBJCT_LOG_EVENT"));
    FStProcCreateVazba->SetProcName(QStringLiteral("CREATE_VAZBA"));
    FStProcCreateProcServo->SetProcName(QStringLiteral("CREATE_PROC_SERVO"));
    FStProcGoToStage->SetProcName(QStringLiteral("GO_TO_STAGE_EXT"));
    FStProcDejIdDfltElAdr->SetProcName(QStringLiteral("Dej_Id_Dflt_El_Adr"));
    FStProcNactiElAdr->SetProcName(QStringLiteral("Nacti_El_Adr"));
}

void TKSQLConnection::VarujPriJinemJmenuServeru()
{
    const QString skutecne = ServerInfoText(InfoServerName);
    // Upper case on both sides lets "Alfa" and "ALFA" pass as the same server. A real difference
    // only warns and the login goes on.
    VarujKdyzNe(skutecne.toUpper() == ServerName().toUpper(),
                QStringLiteral("Pozor, skutečné jméno serveru \"%1\" je \"%2\" !").arg(ServerName(), skutecne));
}

void TKSQLConnection::PrihlasUdalostiObjektu()
{
    const std::pair<TKEventObjct*, QString> akce[] = {
        {FEveActUpdObjct, QStringLiteral("@UK_UPD_OBJCT")},
        {FEveActDelObjct, QStringLiteral("@UK_DEL_OBJCT")},
        {FEveActInsObjct, QStringLiteral("@UK_INS_OBJCT")},
    };
    for (const auto& [action, name] : akce) {
        action->SetConnection(this);
        action->Event()->SetEventName(name);
        action->Event()->SetParamMask(QString());
        action->Event()->SetParamExact(false);
        action->SetDispatchToDataSets(true);
        // Activation comes last, when the action already has its connection, event name and mask.
        action->SetActive(true);
    }
}

void TKSQLConnection::PrihlasOdlozeneUdalosti()
{
    // The order of the tests matters. While FUdalostiPoZobrazeni holds, the pending flag is not
    // touched, so a later call can still subscribe. After that, exchange clears the flag on the
    // first call, so a second call cannot subscribe again, and a call made with events off or
    // without a connection uses the flag up.
    if (FUdalostiPoZobrazeni || !std::exchange(FUdalostiOdlozeny, false) || !FUdalostiPovoleny || !Connected())
        return;
    PrihlasUdalostiObjektu();
}

void TKSQLConnection::SetUdalostiPoZobrazeni(bool value)
{
    FUdalostiPoZobrazeni = value;
    TSQLQuovaConnectionEvents::Of(this, true)->SetHeld(value);
}

void TKSQLConnection::PrihlasUdalostiPoZobrazeni()
{
    // The flag has to fall first, because PrihlasOdlozeneUdalosti returns at once while it is set.
    // The connection's events are released last, when the object events are already subscribed.
    FUdalostiPoZobrazeni = false;
    PrihlasOdlozeneUdalosti();
    TSQLQuovaConnectionEvents::Of(this, true)->SetHeld(false);
}

void TKSQLConnection::NactiLimitPomalehoPrikazu()
{
    // Zero stays when the property is missing or not a number: "abc" leaves 0, "26" tenths become
    // 3.
    FLimitPomalehoPrikazu = 0;
    const QString value = GetPropertyValueEx(SqlServer, QStringLiteral("ReportSlowStatement"), 0);
    bool ok = false;
    const qint64 tenths = value.toLongLong(&ok);
    if (JenCislice(value) && ok)
        FLimitPomalehoPrikazu = TenthsRounded(tenths);
}

QString TKSQLConnection::ServerInfoText(int item)
{
    QString value;
    // Without a handle the call is skipped and the error raised straight away; a nonzero answer
    // from the call counts as a failure too.
    if (!Handle() || ::Get_server_info(Handle(), item, value))
        RaiseCallError(this, QStringLiteral("Get_server_info"));
    return value;
}

// ---- before disconnecting

void TKSQLConnection::DoBeforeDisconnect()
{
    FUdalostiOdlozeny = false;
    FOverenaVetev.clear();
    // One action stands for all three here, since subscribing and unsubscribing switch them
    // together.
    if (FEveActUpdObjct->Active())
        OdhlasUdalostiObjektu();
    TSQLQuovaConnection::DoBeforeDisconnect();
    OznamOdhlaseni();
}

void TKSQLConnection::OdhlasUdalostiObjektu()
{
    for (TKEventObjct* action : {static_cast<TKEventObjct*>(FEveActUpdObjct),
                                 static_cast<TKEventObjct*>(FEveActDelObjct),
                                 static_cast<TKEventObjct*>(FEveActInsObjct)}) {
        // The action is switched off while it still has its connection, and only then loses it.
        action->SetActive(false);
        action->SetConnection(nullptr);
    }
}

void TKSQLConnection::OznamOdhlaseni()
{
    // The logout goes on whatever the server answers.
    try {
        if (!Application().isEmpty())
            ProvedSQL(QStringLiteral("Call Before_LogOut_Lumra"));
        // The row itself stays in the table. Emptying the program is enough for GetPocClntsPrg,
        // which compares that column, to stop counting this client.
        if (!FKlientskyProgram.isEmpty() && FTabulkaKlientu)
            ProvedSQL(QStringLiteral("UPDATE _SysExt.TCLNTS SET CLIENT_PROGRAM_CLNTS = null "
                                     "where CLIENT_NUMBER_CLNTS = Client_number"));
    } catch (const std::exception&) {
    }
}

// ---- change of data branch

void TKSQLConnection::ChangeApplication(const QString& name)
{
    // At design time and until the connect is complete (loading, the login
    // itself) the base only selects the name; the mail programs skip the checks.
    if (ComponentState().testFlag(csDesigning) || !Connected() || IsMailProgram(FKlientskyProgram)) {
        TSQLQuovaConnection::ChangeApplication(name);
        return;
    }
    // A name that differs in letter case only changes nothing.
    if (name.compare(Application(), Qt::CaseInsensitive) == 0)
        return;
    // While the server is being prepared the branch is switched without the checks of user and
    // computer and without registration.
    if (FPripravaServeru) {
        TSQLQuovaConnection::ChangeApplication(name);
        return;
    }
    const QString upper = name.toUpper();
    // Cleared before the checks, so an exception from OverDatovouVetev leaves no branch marked as
    // verified, although the base still has the old one selected. An empty name, the master branch
    // and _SYSEXT skip the check and also stay unverified.
    FOverenaVetev.clear();
    if (!name.isEmpty() && upper != MasterBranch && upper != QStringLiteral("_SYSEXT")) {
        OverDatovouVetev(name);
        FOverenaVetev = name;
    } else if (UserName() == QStringLiteral("LUMRAADMIN") && upper == MasterBranch && FUserLumra)
        FUserLumra->NactiPravaAdmin(name);
    TSQLQuovaConnection::ChangeApplication(name);
    // Registration follows the switch because the count of clients it leads to reads TUZIVA
    // without a branch name, and so from the branch selected.
    RegistrujKlienta();
    try {
        // A failed read keeps the previous value of FQueBufferedRead and does not undo the switch.
        FQueBufferedRead = DejPromennouBool(QStringLiteral("LUMRAVIA"), QStringLiteral("QUE_BUFFERED_READ"));
    } catch (const std::exception&) {
    }
}

void TKSQLConnection::OverDatovouVetev(const QString& name)
{
    // A table name cannot be passed as a parameter, so the branch is quoted into the text, while
    // the login travels as the parameter Login.
    const QString tabulka = QuotedSQLIdent(name) + QStringLiteral(".TUZIVA");
    const bool existuje = DejSQLBool(
        // Logins are the server's roles, whose names ignore case.
        QStringLiteral("SET :Result = EXISTS(SELECT * FROM %1 WHERE lower(WBLOGNM_UZIVA) = lower(:<Login))")
            .arg(tabulka),
        false,
        {SQLArgText(QStringLiteral("Login"), UserName())});
    if (!existuje)
        throw Exception(QStringLiteral("Uživatel \"%1\" v datové větvi \"%2\" neexistuje, nelze pokračovat.")
                            .arg(UserName(), name));
    // The rights are loaded once the user is known to exist but before the computer is checked, so
    // they may already belong to the new branch when the check below raises and the old branch
    // stays selected.
    if (FUserLumra)
        FUserLumra->NactiPravaAdmin(name);
    QString duvod;
    if (!KlientSmiPracovat(name, duvod))
        throw Exception(duvod.isEmpty()
                            ? QStringLiteral("V datové větvi \"%1\" nelze z tohoto počítače pracovat.").arg(name)
                            : duvod);
}

bool TKSQLConnection::VetevOverena() const
{
    // The comparison with Application() matters because the name is noted before the base
    // switches: until the switch is done, or if it fails, the answer is false.
    return Connected() && !FOverenaVetev.isEmpty() && FOverenaVetev.compare(Application(), Qt::CaseInsensitive) == 0;
}

// The branch decides; a question that fails is a refusal.
bool TKSQLConnection::KlientSmiPracovat(const QString& name, QString& duvod)
{
    // FStmPomocny is a shared helper, so parameters left from its last use are dropped before the
    // new statement is set.
    FStmPomocny->ClearParams();
    FStmPomocny->SetStatement(
        QStringLiteral("SET :>Result = %1.Klient_smi_pracovat(TRUE, :TxtDuv, , :<Stanice)").arg(QuotedSQLIdent(name)));
    try {
        // TxtDuv goes in empty and is read back after Execute, so a text found there comes from
        // this call.
        FStmPomocny->ParamByName(QStringLiteral("TxtDuv"))->SetAsString(QString());
        FStmPomocny->ParamByName(QStringLiteral("Stanice"))->SetAsString(GetComputerName());
        FStmPomocny->Execute();
        duvod = FStmPomocny->ParamByName(QStringLiteral("TxtDuv"))->AsString();
        if (FStmPomocny->ParamByName(QStringLiteral("Result"))->AsBoolean())
            return true;
    } catch (const std::exception& e) {
        duvod = QStringLiteral("Nelze ověřit, zda smí tento počítač pracovat v datové větvi \"%1\":\r\n%2")
                    .arg(name, QString::fromUtf8(e.what()));
        return false;
    }
    // The reason is sought in three steps: the text from the branch's function, then
    // Duvod_Blokace_Klientu, and if both are empty the general sentence in OverDatovouVetev. A
    // question that raised has returned above with its own text.
    if (duvod.isEmpty())
        duvod = DuvodBlokaceKlientu(name);
    return false;
}

// The reason the branch keeps for closing itself to clients; a branch
// without one leaves the general refusal.
QString TKSQLConnection::DuvodBlokaceKlientu(const QString& name)
{
    try {
        return DejSQLStr(QStringLiteral("SET :Result = %1.Duvod_Blokace_Klientu()").arg(QuotedSQLIdent(name)));
    } catch (const std::exception&) {
        return {};
    }
}

// ---- expired password

bool TKSQLConnection::DoPasswordExpired(const QString& user, QString& password)
{
    // Service accounts are turned away before the base gets to ask for a new password.
    if (JeSystemovyUzivatel(user))
        throw ExceptLumravia(QStringLiteral("Heslo servisního uživatele \"%s\" vypršelo. Přihlášení nelze dokončit; "
                                            "správce serveru musí uživateli nastavit nové heslo."),
                             {user}, kve_Velka, this, QStringLiteral("DoPasswordExpired"), QStringLiteral("*DLG*"));
    if (!TSQLQuovaConnection::DoPasswordExpired(user, password))
        return false;
    // The session takes over the password the base returned through the reference, so it no longer
    // holds the expired one.
    SetPassword(password);
    return true;
}

bool TKSQLConnection::JeSystemovyUzivatel(const QString& loginName)
{
    const QString upper = loginName.toUpper();
    return upper == QStringLiteral("LUMRAMAILER") || upper == QStringLiteral("LUMRASYSTEM");
}

// ---- server tests

bool TKSQLConnection::JeServerInicializovan()
{
    if (!Connected())
        return false;
    // One filled property is enough, and the search stops at the first found; a server with all
    // three empty counts as not initialized.
    for (const char* name : {"ID_Offset", "EnableChangePeriod", "ApplMasterCheck"}) {
        if (!GetPropertyValueEx(VlastnostiLumravie, QString::fromLatin1(name), 0).isEmpty())
            return true;
    }
    return false;
}

bool TKSQLConnection::JeMasterServer()
{
    if (!Connected())
        return false;
    const QString prefix = TKSessionContext::Current().MasterPrefix();
    // An empty prefix has to be ruled out first, since any text starts with an empty one and the
    // serial number test would then always pass. It also spares the two questions to the server.
    return !prefix.isEmpty()
           && GetPropertyValueEx(VlastnostiLumravie, QStringLiteral("MasterServer"), 0) == QStringLiteral("1")
           && ServerInfoText(InfoSerialNumber).startsWith(prefix, Qt::CaseInsensitive);
}

QString TKSQLConnection::DejJmenoMasterAplikace()
{
    // A session on the master server that already works in the master branch gets a different
    // branch as its master; in all other cases the answer is the master branch itself.
    if (JeMasterServer() && Application().toUpper() == MasterBranch)
        return QStringLiteral("ZORNET_PS");
    return MasterBranch;
}

bool TKSQLConnection::JeVyvojovyServer() const
{
    // Letter case counts here, unlike in VarujPriJinemJmenuServeru: a server listed as "Alfa" does
    // not match "ALFA".
    return TKSessionContext::Current().VyvojoveServery().contains(ServerName(), Qt::CaseSensitive);
}

bool TKSQLConnection::ServisniVlaknaBezi()
{
    // The condition on current_application limits the count to the branch now selected, so the
    // answer can change with ChangeApplication.
    return DejSQLInt(QStringLiteral("SET :RESULT = (select count(*) from _iv_logged_users WHERE login_name = "
                                    "\"CONFIG_ADMIN\" and sel_schema_name = current_application and detached and "
                                    "worker_thread)"),
                     0)
           > 0;
}

// ---- server events

void TKSQLConnection::NastavUdalosti(bool on)
{
    if (on == FUdalostiPovoleny)
        return;
    FUdalostiPovoleny = on;
    // Switching on only sets the flag, and a later connect acts on it. Switching off takes effect
    // now and stops the actions already running.
    if (on)
        return;
    const std::vector<ISQLQuovaEventAction*> actions = EventActions();
    for (ISQLQuovaEventAction* item : actions) {
        // Actions of other classes are passed over, because SetActive is reached through
        // TSQLQuovaEventAction.
        if (auto* action = dynamic_cast<TSQLQuovaEventAction*>(item))
            action->SetActive(false);
    }
}

// ---- client table

void TKSQLConnection::ZajistiTabulkuKlientu()
{
    // Both questions go to the server's catalogue, not to the catalogue
    // views: a new server process pays their plan and their
    // case-insensitive collation's first use, 10 to 25 ms a login. Without
    // the system application's schema a server has nowhere to keep clients:
    // the login then notes its program nowhere (each note would fail, and
    // its error's text cost three round trips more).
    if (FindObject(QStringLiteral("_SysExt.TCLNTS"), CATEG_TABLE, false) != NOOBJECT) {
        FTabulkaKlientu = true;
        return;
    }
    if (FindObject(QStringLiteral("_SysExt"), CATEG_APPL, false) == NOOBJECT)
        return;
    ProvedSQL(QStringLiteral("CREATE TABLE _SysExt.TCLNTS(CLIENT_NUMBER_CLNTS INTEGER ,\r\n"
                             "USER_LOGNAME_CLNTS CHAR(31) ,\r\n"
                             "CLIENT_PROGRAM_CLNTS CHAR(31) ,\r\n"
                             "CONSTRAINT IDX_CLIENT_NUMBER_CLNTS PRIMARY KEY (CLIENT_NUMBER_CLNTS) NULL );"));
    // Other users' sessions write their own rows into this table, so the login that happens to
    // create it must open it to them.
    ProvedSQL(QStringLiteral("GRANT DELETE, INSERT, SELECT, UPDATE ON _SysExt.TCLNTS TO Everybody"));
    // Set only after both commands went through; an exception from either leaves the flag false
    // and passes on to the caller.
    FTabulkaKlientu = true;
}

void TKSQLConnection::RegistrujKlienta()
{
    if (FPripravaServeru || !Connected() || !FTabulkaKlientu)
        return;
    try {
        // A row with this client number may remain from an earlier session, as logout does not
        // delete it, and the primary key would refuse a second one. Such a row is therefore
        // overwritten with the present login and program.
        ProvedSQL(QStringLiteral("IF EXISTS (SELECT * FROM _SysExt.TCLNTS WHERE CLIENT_NUMBER_CLNTS = Client_number) "
                                 "THEN UPDATE _SysExt.TCLNTS SET USER_LOGNAME_CLNTS = :<Login, "
                                 "CLIENT_PROGRAM_CLNTS = :<Program WHERE CLIENT_NUMBER_CLNTS = Client_number; "
                                 "ELSE INSERT INTO _SysExt.TCLNTS (CLIENT_NUMBER_CLNTS, USER_LOGNAME_CLNTS, "
                                 "CLIENT_PROGRAM_CLNTS) VALUES (Client_number, :<Login, :<Program); END IF;"),
                  {SQLArgText(QStringLiteral("Login"), UserName()),
                   SQLArgText(QStringLiteral("Program"), FKlientskyProgram)});
        ZaznamenejMaxKlientu();
    } catch (const std::exception&) {
    }
}

void TKSQLConnection::SetKlientskyProgram(const QString& name)
{
    if (name == FKlientskyProgram)
        return;
    FKlientskyProgram = name;
    // Before a branch is chosen the name is only remembered, and RegistrujKlienta writes it with
    // the change of branch. Unlike there, an error of this update reaches the caller.
    if (Connected() && !Application().isEmpty() && FTabulkaKlientu)
        ProvedSQL(QStringLiteral("UPDATE _SysExt.TCLNTS SET CLIENT_PROGRAM_CLNTS = :<Program "
                                 "WHERE CLIENT_NUMBER_CLNTS = Client_number"),
                  {SQLArgText(QStringLiteral("Program"), name)});
}

int TKSQLConnection::GetPocClntsPrg()
{
    // The mail programs count their clients in this branch, the others on the server.
    const bool mail = IsMailProgram(FKlientskyProgram);
    TKSQLArgs args{SQLArgText(QStringLiteral("Program"), FKlientskyProgram)};
    // The parameter is added under the same condition as the Vetev filter in the text below, so
    // the two must change together.
    if (mail)
        args.push_back(SQLArgText(QStringLiteral("Vetev"), Application()));
    try {
        // Rows outlive their sessions, so they are joined to the users logged in now by both
        // number and login name; a number since taken over by another login is then not counted.
        // Users marked in VYVOJAR_UZIVA are left out.
        return DejSQLInt(
            QStringLiteral("SET :Result = (SELECT USER COUNT(*)\r\n from\r\n    _SysExt.TCLNTS, _IV_LOGGED_USERS \r\n"
                           " where\r\n   _SysExt.TCLNTS.CLIENT_PROGRAM_CLNTS = :<Program and \r\n"
                           "   _IV_LOGGED_USERS.CLIENT_NUMBER = _SysExt.TCLNTS.CLIENT_NUMBER_CLNTS and\r\n"
                           "   _IV_LOGGED_USERS.LOGIN_NAME    = _SysExt.TCLNTS.USER_LOGNAME_CLNTS and\r\n"
                           "   not (SELECT VYVOJAR_UZIVA from TUZIVA where WBLOGNM_UZIVA = "
                           "_IV_LOGGED_USERS.LOGIN_NAME) and\r\n%1"
                           "   _IV_LOGGED_USERS.STATE <> 10)")
                .arg(mail ? QStringLiteral("   _IV_LOGGED_USERS.SEL_SCHEMA_NAME = :<Vetev and ") : QString()),
            0, args);
    } catch (std::exception& e) {
        // Caught by a non-const reference so that context can be added to the exception itself,
        // which the bare throw then passes on.
        DoplnKontext(e, this, QStringLiteral("GetPocClntsPrg"), QString());
        throw;
    }
}

void TKSQLConnection::ZaznamenejMaxKlientu()
{
    const QString hodina = QStringLiteral(" where DATUM_MAXCL = Current_Date and HODINA_MAXCL = Hours(Current_Time)");
    try {
        const int pocet = GetPocClntsPrg();
        const int maximum =
            DejSQLInt(QStringLiteral("SET :Result = (SELECT MAX_CLIENTS_MAXCL from _SysExt.TMAXCL%1 )").arg(hodina), 0);
        // The table keeps the peak for the hour: with 7 stored, a count of 5 writes nothing and a
        // count of 9 replaces it. In an hour without a row the maximum is taken as 0, so the first
        // nonzero count inserts one.
        if (maximum >= pocet)
            return;
        ProvedSQL(QStringLiteral("IF EXISTS (SELECT * from _SysExt.TMAXCL%1 )   THEN UPDATE _SysExt.TMAXCL SET "
                                 "MAX_CLIENTS_MAXCL = :<Pocet%1; "
                                 "  ELSE INSERT INTO _SysExt.TMAXCL (DATUM_MAXCL, HODINA_MAXCL, MAX_CLIENTS_MAXCL) "
                                 "VALUES ( Current_Date, Hours(Current_Time), :<Pocet); END IF;")
                      .arg(hodina),
                  {SQLArgInt(QStringLiteral("Pocet"), pocet)});
    } catch (const std::exception&) {
    }
}

// ---- checks and dispatchers

void TKSQLConnection::KontrolaFixedPages()
{
    // The server is asked only while there is a handle and it is not down; otherwise the check is
    // quietly left out.
    if (Handle() && !IsServerDown())
        KontrolaFixedPages(GetServerInfo(InfoFixedPages));
}

void TKSQLConnection::KontrolaFixedPages(int pocet)
{
    // The threshold itself is still accepted: with a limit of 100, 100 passes and 101 is reported.
    // Without a user there is no one to show the message to.
    if (pocet <= TKSessionContext::Current().PrahFixedPages() || !FUserLumra)
        return;
    FUserLumra->MsgError(QStringLiteral("OP_GI_FIXED_PAGES příliš vysoko!!\r\nHodnota: %1").arg(pocet), QString(), 0,
                         kve_Kriticka, QString());
}

void TKSQLConnection::ZkontrolujTransakci(const QString& text)
{
    // The handler is called only inside an open transaction, and the server's state is tested
    // before InTransaction is asked.
    if (!IsServerDown() && InTransaction() && OnZkontrolujTransakci)
        OnZkontrolujTransakci(text);
}

bool TKSQLConnection::ExportDoPdf(const QString& idObjct, const QString& idDefExport, const QString& fileName)
{
    // The handler's answer is returned as it is. Without a handler the result is false, and the
    // message appears only if a user is bound.
    if (OnExportToPdf)
        return OnExportToPdf(idObjct, idDefExport, fileName);
    if (FUserLumra)
        FUserLumra->MsgError(
            QStringLiteral("Pro export do PDF není definována událostní obsluha v %1").arg(Name()), QString(), 0,
            kve_Mala, QString());
    return false;
}

// The client log is the developer's: a program without a log window drops
// the line, telling the user nothing (every refresh of a list writes one).
void TKSQLConnection::LogWriteLumraKlient(const QString& text, TDateTime start)
{
    if (OnLogWriteLumraKlient)
        OnLogWriteLumraKlient(text, start);
}

// ---- global access

TKSQLConnection* DejKSQLConnection()
{
    return TKSessionContext::Current().Session();
}

TKBaseGlobInfo* DejGlobInfo()
{
    TKSQLConnection* session = DejKSQLConnection();
    // Without a current session the answer is null, as in DejUzivatele, so callers have to test it
    // before use.
    return session ? session->GlobInfo() : nullptr;
}

TKBaseUser* DejUzivatele()
{
    TKSQLConnection* session = DejKSQLConnection();
    return session ? session->UserLumra() : nullptr;
}
