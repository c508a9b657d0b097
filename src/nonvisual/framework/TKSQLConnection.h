#pragma once

#include "dbkit/TSQLQuovaConnection.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

class TKBaseGlobInfo;
class TKBaseUser;
class TKEveActDelObjct;
class TKEveActInsObjct;
class TKEveActUpdObjct;
class TKSQLConnection;
class TKSQLQuovaStatement;
class TKSQLQuovaStoredProc;
class TKStorProcCreateVazba;
class TKStorProcDejIdDfltElAdr;
class TKStorProcNactiElAdr;
class TKStorProcPaNastav;
class TSQLQuovaDataSet;
class TSQLQuovaRecordLock;
struct TLockHolder;

using TLumraConnNotifyEvent = std::function<void(TKSQLConnection* session)>;
using TOnLogWriteLumraKlient = std::function<void(const QString& txt, TDateTime startTime)>;
using TOnExportToPdf =
    std::function<bool(const QString& idObjct, const QString& idDefExport, const QString& fileName)>;
using TOnZkontrolujTransakci = std::function<void(const QString& txt)>;

// The application session: the one database connection of a program with
// the system's checks. After the login it refuses a locked station, a
// running backup and an uninitialised server; a change of data branch asks
// the branch whether the user exists and this client may work there (a
// failed question refuses); it registers the client, subscribes the object
// events and answers the system's small questions one value at a time.
// Values from outside go to the server as host variables, never as text.
class TKSQLConnection : public TSQLQuovaConnection {
    Q_OBJECT
public:
    explicit TKSQLConnection(TComponent* owner = nullptr);
    ~TKSQLConnection() override;

    kve_Vaznost UrovenLogovani() const { return FUrovenLogovani; }
    void SetUrovenLogovani(kve_Vaznost value) { FUrovenLogovani = value; }
    k_TypGUI TypGui() const { return FTypGui; }
    void SetTypGui(k_TypGUI value) { FTypGui = value; }
    int DatovaOblast() const { return FDatovaOblast; }
    void SetDatovaOblast(int value) { FDatovaOblast = value; }
    TKBaseUser* UserLumra() const { return FUserLumra; }
    void SetUserLumra(TKBaseUser* value) { FUserLumra = value; }
    TKBaseGlobInfo* GlobInfo() const { return FGlobInfo; }
    void SetGlobInfo(TKBaseGlobInfo* value) { FGlobInfo = value; }
    QString LoginId() const;
    QString LoginName() const;
    // Whether this login's checks of its current branch (the user there, his
    // administrator bits into the login's user, whether this computer may
    // work) have passed: the user's start-up does not ask them again.
    bool VetevOverena() const;
    QString LoginFullName() const;

    bool UdalostiPovoleny() const { return FUdalostiPovoleny; }
    // Set before the login by a program that runs the unattended start
    // (TKUserLumra::StartujVsechno): the object events are subscribed when
    // the start ends, not right after the login, so that their connection
    // (authentication and a new server process) does not compete with the
    // start. Nothing is open then that the events would refresh.
    bool UdalostiPoStartu() const { return FUdalostiPoStartu; }
    void SetUdalostiPoStartu(bool value) { FUdalostiPoStartu = value; }
    // Subscribes the object events the login left to the end of the start.
    void PrihlasOdlozeneUdalosti();
    // Set by the main client before its login: every event of the login
    // (the object events left to the end of the start, the notices', the
    // relations') waits until its window has been painted, so that the
    // events' own login does not delay the first paint;
    // PrihlasUdalostiPoZobrazeni subscribes them.
    bool UdalostiPoZobrazeni() const { return FUdalostiPoZobrazeni; }
    void SetUdalostiPoZobrazeni(bool value);
    void PrihlasUdalostiPoZobrazeni();
    QString KlientskyProgram() const { return FKlientskyProgram; }
    bool QueBufferedRead() const { return FQueBufferedRead; }
    bool PripravaServeru() const { return FPripravaServeru; }
    void SetPripravaServeru(bool value) { FPripravaServeru = value; }
    QString KodTridyZdroje() const { return FKodTridyZdroje; }
    void SetKodTridyZdroje(const QString& value) { FKodTridyZdroje = value; }
    // Seconds; 0 reports no slow statements.
    int LimitPomalehoPrikazu() const { return FLimitPomalehoPrikazu; }

    // Owned commands and actions (see the constructor for their names).
    TSQLQuovaDataSet* QuePomocny() const { return FQuePomocny; }
    TKSQLQuovaStatement* StmPomocny() const { return FStmPomocny; }
    TKSQLQuovaStoredProc* StProcPomocny() const { return FStProcPomocny; }
    TKSQLQuovaStoredProc* StProcLogEvent() const { return FStProcLogEvent; }
    TKStorProcCreateVazba* StProcCreateVazba() const { return FStProcCreateVazba; }
    TKStorProcPaNastav* StProcPaNastav() const { return FStProcPaNastav; }
    TKSQLQuovaStoredProc* StProcCreateProcServo() const { return FStProcCreateProcServo; }
    TKSQLQuovaStoredProc* StProcGoToStage() const { return FStProcGoToStage; }
    TKStorProcDejIdDfltElAdr* StProcDejIdDfltElAdr() const { return FStProcDejIdDfltElAdr; }
    TKStorProcNactiElAdr* StProcNactiElAdr() const { return FStProcNactiElAdr; }
    TSQLQuovaRecordLock* ZamekZaznamu() const { return FZamekZaznamu; }
    TKEveActUpdObjct* EveActUpdObjct() const { return FEveActUpdObjct; }
    TKEveActDelObjct* EveActDelObjct() const { return FEveActDelObjct; }
    TKEveActInsObjct* EveActInsObjct() const { return FEveActInsObjct; }

    // Server and client (session checks).
    bool JeMasterServer();
    QString DejJmenoMasterAplikace();
    bool JeVyvojovyServer() const;
    bool JeServerInicializovan();
    bool ServisniVlaknaBezi();
    void NastavUdalosti(bool on);
    void SetKlientskyProgram(const QString& name);
    void RegistrujKlienta();
    void ZajistiTabulkuKlientu();
    int GetPocClntsPrg();
    void ZaznamenejMaxKlientu();
    void KontrolaFixedPages();
    // The check with a count of fixed pages already read.
    void KontrolaFixedPages(int pocet);
    void ZkontrolujTransakci(const QString& text);
    bool ExportDoPdf(const QString& idObjct, const QString& idDefExport, const QString& fileName);
    void LogWriteLumraKlient(const QString& text, TDateTime start);
    static bool JeSystemovyUzivatel(const QString& loginName);

    // Statements and single values. While the server is marked down nothing
    // is sent and the default comes back. The statement assigns the output
    // variable RESULT; args are its input host variables (":<Name").
    // ProvedSQL answers the rows its first statement changed or read (0 when
    // nothing was sent).
    int ProvedSQL(const QString& statement, const TKSQLArgs& args = {});
    // A statement whose answer nothing waits for (a command or a call with
    // inputs only, cd_SQL_host_execute_deferred): it may be sent without
    // waiting, its answer taken before the session's next statement. A
    // failure found then is handed to failed as the exception ProvedSQL
    // would raise, from the event loop once the call that found it is over
    // (not once the session is gone); a failure found at once raises here
    // as ProvedSQL's.
    void ProvedSQLBezCekani(const QString& statement, const TKSQLArgs& args,
                            std::function<void(std::exception&)> failed);
    int DejSQLInt(const QString& statement, int def = 0, const TKSQLArgs& args = {});
    QString DejSQLStr(const QString& statement, const QString& def = QString(), const TKSQLArgs& args = {});
    // The RESULT text whole, however long (DejSQLStr cuts it at 255
    // characters), in one statement without a cursor; empty for NULL.
    QString DejSQLText(const QString& statement, const TKSQLArgs& args = {});
    TDateTime DejSQLDateTime(const QString& statement, TDateTime def = 0, const TKSQLArgs& args = {});
    bool DejSQLBool(const QString& statement, bool def = false, const TKSQLArgs& args = {});
    qint64 DejSQLInt64(const QString& statement, qint64 def = 0, const TKSQLArgs& args = {});
    // Null for SQL null.
    QVariant DejSQLVariant(const QString& statement, const TKSQLArgs& args = {});
    double DejSQLFloat(const QString& statement, double def = 0, const TKSQLArgs& args = {});
    Currency DejSQLCurrency(const QString& statement, Currency def = Currency(), const TKSQLArgs& args = {});
    // The condition is the caller's SQL; schema and table are names.
    int DejPocetZaznamu(const QString& schema, const QString& table, const QString& condition);
    // Whether the server accepts the statement's syntax; the kernel's error
    // is shown when report is set.
    bool OverSyntaxiSQL(const QString& statement, bool report);

    // Lookups (IDs are decimal texts; a non-digit ID is refused).
    bool ExistsLumraObj(const QString& id);
    QString DejIdSmKom(const QString& kodTridy, const QString& nazevTech);
    QString DejIdReferEtapy(const QString& id);
    QString DejIdVazbyEtapy(const QString& id);
    QVariant DejIdVazby(const QString& idA, const QString& idB, int role, const QVariant& def);
    bool ExistujeVazba(const QString& idA, const QString& idB, int role);
    QString DejKodModulu(const QString& id);
    // The system's language: the global settings' once they have read it
    // (the start's later steps asked the server again), else the server's.
    QString SystemovyJazyk();
    QString DejNazevObjektu(const QString& id, const QString& jazyk = QString());
    // DejNazevObjektu as a column of a statement: the name of the object
    // whose ID the column holds, in the user's language.
    QString VyrazNazvuObjektu(const QString& sloupecId) const;
    QString DejNazevTridy(const QString& kodTridy, int pad, const QString& jazyk = QString());
    QString DejTriduObjektu(const QString& id);
    // An object event's text with what the server leaves out read through
    // the user's own rights: the class of an object he may read, his own ID
    // when the sending server process is a session of his login.
    QString DoplnUdalostObjektu(const QString& text, int odesilatel);
    QString DejCisloObjektu(const QString& id);
    TDateTime DejCasServeru();
    QString DejIdOtce(const QString& id);
    QString DejIdObjPodleCis(const QString& cislo, const QString& kodTridy);
    QString DejIdDoklaPodleVarS(const QString& varSymbol, const QString& kodTridy);
    QString DejIdPredmPodleSerNo(const QString& serioveCislo);
    QString DejIdSubjPodleVarS(const QString& varSymbol);
    QString DejIdSubjPodleMailu(const QString& adresa);
    QString DejIdObjPodleICO(const QString& ico);
    QString DejIdObjPodleRC(const QString& rodneCislo);
    QString DejIdObjPodleKodPrd(const QString& kod, bool takeIdentifikatory);
    QChar DejUcetDokladu(const QString& id, QString& ucet);
    bool ExistujeWbObjekt(const QString& nazev, int kategorie);
    QString DejDfltElAdr(const QString& idVazby, const QString& idKontaktu, const QString& typAdresy);
    QString DejIdSyncVazby(const QString& id, const QString& kod, const QString& id2);
    QString DejTypPravaVadlu(const QString& id, const QString& idUzivatele = QString());
    QString DejIdAktUcObd(const QString& schema = QString());
    QString DejNazevUctu(const QString& ucet, int obdobi);
    int DejPocetSablon(const QString& id, const QString& kodTridy);
    int DejPocetSablon(const QString& id, const QString& kodTridy, const QString& text);
    QString DejCpForObjct(const QString& id);
    int DejPrvniKrokSekvence();
    int DejDesMistaCeny(const QString& idProduktu);
    int DejDesMistaMnoz(const QString& idProduktu);
    QString DejUExtInfo(const QString& pripona);
    QString DejTriduObjedDleUceluDodav(const QString& ucelDodavky);
    int DejAtributNum(const QString& techNazev, const QString& id);
    QString DejSmerKodBanky(const QString& swift);
    QVariant DejIdSlozkyObjektu(const QString& id1, const QString& id2);
    QString DejIdSubjPodleBanUc(QString& cisloUctu, QString& kodBanky);
    QString DejEladrCistou(QChar typ, const QString& adresa, QString& poznamka);
    QString GenerujRePrefix(const QString& predmet);
    int DejIdObdobiDph(const QDate& datum);
    QString DejIdDefExportu(const QString& id, const QString& druhExportu);

    // Application variables (rows of TGLINF by section and name).
    QString DejPromennouStr(const QString& sekce, const QString& nazev);
    bool DejPromennouBool(const QString& sekce, const QString& nazev);
    // Section and name are stored upper-cased, the value as given.
    int DejPromennouInt(const QString& sekce, const QString& nazev);
    bool ZapisPromennou(const QString& sekce, const QString& nazev, const QString& hodnota);
    bool ZapisPromennou(const QString& sekce, const QString& nazev, int hodnota);
    bool ZapisPromennouBool(const QString& sekce, const QString& nazev, bool hodnota);

    // New IDs come from the server one at a time, nothing is kept in
    // reserve. A server marked down or an answer that is no ID raises: an
    // ID 0 is never handed out.
    qint64 DejCisId();
    QString DejCisIdStr();
    qint64 DejIdRadku();
    QString DejIdRadkuStr();
    void UvolniCisId(qint64 id);

    // Rights (IDs as decimal text; an empty user ID means the logged-in user).
    // The access kind of writing, for PravoObjctUziv.
    static constexpr quint8 PristupZapis = 1;
    bool PravoObjctUziv(const QString& id, quint8 druhPristupu, const QString& idUziv);
    // The read, write and delete rights of one object in one round trip
    // (a viewer needs all three for each row it shows).
    struct PravaObjektu {
        bool Cist = false;
        bool Zapis = false;
        bool Mazat = false;
    };
    PravaObjektu PravaObjctUziv(const QString& id, const QString& idUziv);
    bool PravoUzivInsert(const QString& kodTridy, const QString& text, bool priznak);
    bool PravoUzivCinnost(const QString& id, const QString& kodCinnosti, const QString& idUziv);
    bool PravoUzivCinnGlob(const QString& kodCinnosti, const QString& idUziv);
    QString PravoUzivCinnostVypis(const QString& id, const QString& kodCinnosti, const QString& idUziv);
    QString PravoObjctUzivVypis(const QString& id, quint8 druhPristupu, const QString& idUziv);
    bool UzivatelHrajeRoli(const QString& role, const QString& idSkupiny = QString());
    bool JeSecurityAdmin();
    bool JeAutor();

    // An empty currency is the home currency; a failure is shown and gives 0.
    Currency DejCastkuVMene(const QString& menaIn, const QString& menaOut, Currency castka, TDateTime okamzik,
        QChar zpusob, const QString& idCilDokl);
    // Records a changed value; idLogEvent 0 makes a new log event, whose id
    // comes back for the following values of the same save.
    void ZalogujHodnotu(const QString& id, const QString& pole, const QString& stara, const QString& nova,
        const QString& rutina, int& idLogEvent);
    void ZalogujHodnotu(const QString& id, const QString& pole, const QString& stara, const QString& nova,
        const QString& rutina);
    // Through the mail sender of the process context (IKMailSender); raises
    // when none is installed.
    bool SendMail(const QString& odesilatel, const QString& prijemce, const QString& predmet, const QString& text,
        qint16 typMailu, const QString& idObjct);

    // Session-private temporary tables: "KTMP_<client number>_<name>".
    QString DejJmenoTmpTabulky(const QString& jmeno);
    QString DejJmenoTmpTabulkySrv(const QString& jmeno);
    // Grants the table to the session's own user only.
    void SetPrivilsTmpTable(const QString& tabulka);
    void DropTmpTable(const QString& tabulka);

    // Master and demonstration branches.
    bool KontrolaMasterAplikace(QString& zprava, TDateTime& casMastera, int& velikost, QString& kontrola);
    bool ZapisApplMasterCheck(int velikost, TDateTime cas);
    bool ImportujMaster(int parametrImportu, bool sablonyUzivatelu);
    // Drops the branch's schema. Other sessions holding its tables once the
    // lock wait gives up are named, and ended when the user agrees.
    void SmazVetev(const QString& vetev);
    // Other sessions that keep the login waiting for a lock: the text names
    // them, a line each after the opening, and asks the user whether to end
    // them. True when he agreed and they were ended; otherwise popis is the
    // text without the question.
    bool UkonciBlokujici(const QString& uvod, const std::vector<TLockHolder>& drzitele, QString& popis);
    void KontrolaSablonUzivatelu();
    bool InstalujDemo(int parametrImportu, const QString& jmenoVetve);
    void PripravServer();
    bool PotrebujeUpgrade(const QString& jmenoVetve);
    bool ExistujeMaster();
    // Whether the server has an application of the name.
    bool MaAplikace(const QString& jmeno);

    // Every text sent by the single-value family and ProvedSQL, for the
    // developer's SQL trace.
    std::function<void(const QString& statement)> OnTraceSQL;

    TLumraConnNotifyEvent OnLumraInitNeeded;
    TOnLogWriteLumraKlient OnLogWriteLumraKlient;
    TOnExportToPdf OnExportToPdf;
    TOnZkontrolujTransakci OnZkontrolujTransakci;

    void ChangeApplication(const QString& name) override;

protected:
    void DoAfterConnect() override;
    void DoBeforeDisconnect() override;
    bool DoPasswordExpired(const QString& user, QString& password) override;

private:
    // The after-connect checks; false when the connect must stop.
    bool PrihlaseniPovoleno();
    void OdmitniPrihlaseni(const QString& duvod);
    void NastavJmenaProcedur();
    void VarujPriJinemJmenuServeru();
    void PrihlasUdalostiObjektu();
    void OdhlasUdalostiObjektu();
    void NactiLimitPomalehoPrikazu();
    void OznamOdhlaseni();
    // The user and client checks of the new branch; raise on refusal.
    void OverDatovouVetev(const QString& name);
    bool KlientSmiPracovat(const QString& name, QString& duvod);
    QString DuvodBlokaceKlientu(const QString& name);
    QString ServerInfoText(int item);
    // Runs one statement with RESULT of the given kernel type; false when
    // the server is marked down (nothing sent).
    bool DejHodnotu(const QString& statement, int32_t type, int32_t size, const TKSQLArgs& args, QVariant& value);
    // Runs one statement with its host variables; false when the server is
    // marked down (nothing sent). radku gets the rows it changed or read.
    bool ProvedSHostVars(const QString& statement, TKHostVars& vars, quint32* radku = nullptr);
    void Trasuj(const QString& statement);
    QString Int64JakoText(const QString& statement, const TKSQLArgs& args, bool jenKladne);
    QString JedinyNalez(const QString& pocetSql, const QString& idSql, const TKSQLArgs& args, bool hvezdicka);
    QString UzivatelskyJazyk(const QString& jazyk) const;
    bool JinyJazyk(const QString& jazyk) const;
    qint64 NoveId(const QString& statement);
    static qint64 OverNoveId(qint64 id);
    bool MaAplikaci(const QString& jmeno);
    void ChybaSeznamu(const QString& zprava, kve_Vaznost vaznost);
    // Demo users that the server lacks, from their user files.
    void VytvorDemoUzivatele(const QString& demoAdresar, const QStringList& loginy);
    void VytvorGenerator();
    // The first column of a query's rows on QuePomocny.
    QStringList DejLoginy(const QString& dotaz);
    QStringList DejLoginy();

    kve_Vaznost FUrovenLogovani = kve_0;
    k_TypGUI FTypGui = k_guiFull;
    int FDatovaOblast = 0;
    TKBaseUser* FUserLumra = nullptr;
    TKBaseGlobInfo* FGlobInfo = nullptr;
    bool FUdalostiPovoleny = true;
    bool FUdalostiPoStartu = false;
    bool FUdalostiPoZobrazeni = false;
    bool FUdalostiOdlozeny = false;
    QString FKlientskyProgram;
    // The branch whose checks this login passed (OverDatovouVetev).
    QString FOverenaVetev;
    bool FQueBufferedRead = false;
    bool FPripravaServeru = false;
    bool FTabulkaKlientu = false; // the server keeps its clients in _SysExt.TCLNTS
    QString FKodTridyZdroje;
    int FLimitPomalehoPrikazu = 0;

    TSQLQuovaDataSet* FQuePomocny = nullptr;
    TKSQLQuovaStatement* FStmPomocny = nullptr;
    TKSQLQuovaStoredProc* FStProcPomocny = nullptr;
    TSQLQuovaRecordLock* FZamekZaznamu = nullptr;
    TKSQLQuovaStoredProc* FStProcLogEvent = nullptr;
    TKStorProcCreateVazba* FStProcCreateVazba = nullptr;
    TKStorProcPaNastav* FStProcPaNastav = nullptr;
    TKSQLQuovaStoredProc* FStProcCreateProcServo = nullptr;
    TKSQLQuovaStoredProc* FStProcGoToStage = nullptr;
    TKStorProcDejIdDfltElAdr* FStProcDejIdDfltElAdr = nullptr;
    TKStorProcNactiElAdr* FStProcNactiElAdr = nullptr;
    TKEveActUpdObjct* FEveActUpdObjct = nullptr;
    TKEveActDelObjct* FEveActDelObjct = nullptr;
    TKEveActInsObjct* FEveActInsObjct = nullptr;
};

// The global session and what it refers to; null before the global session
// is set (the global settings set it when they load).
TKSQLConnection* DejKSQLConnection();
TKBaseGlobInfo* DejGlobInfo();
TKBaseUser* DejUzivatele();

// An account number "123-4567890/0100" without a bank code: the code is
// taken from behind the slash (at most 100 characters) and the number is
// what stands before it. A slash too near either end splits nothing.
void RozdelBankovniUcet(QString& cisloUctu, QString& kodBanky);

// A text as a double-quoted literal of the dialect
// (DialectText::DoubleQuotedLiteral).
QString QuotedSQLStr(const QString& text);
