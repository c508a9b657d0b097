/*
 * Holds the signed-in user of a database session: rights, limits, preferences, sender addresses
 * and advice counts, along with the dialogs that speak to the user. SetConnection ties it to a
 * session and passes that session on to the dialog, the data classes and the action link.
 * Inicializace fills in the user in a fixed order, and StartujVsechno wraps it in the whole
 * unattended start with the global settings and the dictionary. Sender addresses, calendar
 * preferences and the price list right are read only on first use. Many methods use FConnection
 * unchecked, so a session has to be set first.
 */
#include "nonvisual/model/TKUserLumra.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKBaseDialog.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KModelData.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKEveActChngAviBase.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKSezUzivAdres.h"
#include "platform/data/TField.h"

namespace {

// NactiPodpisALimity writes the same section as a literal inside its SQL, so a change here has to
// be made there too.
const QString SekceMailu = QStringLiteral("OBKOEM");

// The user's ID as the number it is; anything else is refused.
QString CisloId(const QString& id)
{
    // The IDs are pasted into statement texts with arg(), so what goes in is a number written out
    // again, not the string that was passed.
    return QString::number(IdNaCislo(id));
}

// Columns of the administrator bits after the developer's, with their bits.
struct TSloupecPrava {
    // The name of the INTO parameter in NactiPravaAdmin, without the colon.
    const char* Promenna;
    quint16 Bit;
};
// The developer and top administrator columns are missing here because NactiPravaAdmin treats them
// on their own.
constexpr TSloupecPrava SloupcePrav[] = {
    {"Grp", kua_GrpUsrAdmin}, {"Mail", kua_MailAdmin},   {"Acc", kua_AccountAdmin},
    {"Print", kua_PrintAdmin}, {"Sabl", kua_SablAdmin},  {"TopMng", kua_TopManager},
    {"OdVyst", kua_OdVystavovatel},
};
// NactiPravaAdmin gives these bits to a top administrator; the developer bit can come only from
// its own column.
constexpr quint16 VsePrvaKromeVyvojare = 0x01BF;

// The application variables of a start-up come from one read of their
// table; after it each is asked for again, so a later change is seen.
class TSnimekPromennychStartu {
public:
    // The snapshot is on exactly as long as this object lives, so an early return or an exception
    // switches it off as well. Copying is barred because a copy's destructor would switch it off
    // too soon.
    explicit TSnimekPromennychStartu(TKGlobInfo* gi) : FGlobInfo(gi) { FGlobInfo->SetSnimekPromennych(true); }
    ~TSnimekPromennychStartu() { FGlobInfo->SetSnimekPromennych(false); }
    TSnimekPromennychStartu(const TSnimekPromennychStartu&) = delete;
    TSnimekPromennychStartu& operator=(const TSnimekPromennychStartu&) = delete;

private:
    // Not owned; the global settings must outlive the guard.
    TKGlobInfo* FGlobInfo;
};

} // namespace

TKUserLumra* DejUzivateleLumry()
{
    // Null when there is no current user or when it is of another type, so callers have to test
    // it.
    return dynamic_cast<TKUserLumra*>(DejUzivatele());
}

TKUserLumra::TKUserLumra(TComponent* owner)
    : TKBaseUser(owner)
    , FSezAdres(std::make_unique<TKSezUzivAdres>())
    , FActionLink(std::make_unique<TEveActLink>(this))
{
    FDatoveTridy = new TKDatoveTridy(this);
    FActionLink->AssignClient(this);
    SetCeleJmeno(QStringLiteral("???"));
    SetJazyk(QStringLiteral("CSY"));
    SetZobrazitVysvetlivky(true);
}

TKUserLumra::~TKUserLumra()
{
    // The link lets go of the session's action first. The session's pointer is cleared only while
    // it still names this user, since another user may have taken the session over.
    FActionLink->SetAction(nullptr);
    if (FConnection && FConnection->UserLumra() == this)
        FConnection->SetUserLumra(nullptr);
}

// ---- session and owned objects

void TKUserLumra::SetConnection(TKSQLConnection* session)
{
    // Setting the same session again only puts this user back as its current one, in case another
    // had taken that place.
    if (FConnection == session) {
        if (session)
            session->SetUserLumra(this);
        return;
    }
    // The old session forgets this user only if it still points here, and the request to be told
    // of its destruction is withdrawn.
    if (FConnection) {
        if (FConnection->UserLumra() == this)
            FConnection->SetUserLumra(nullptr);
        RemoveFreeNotification(FConnection);
    }
    FConnection = session;
    if (session) {
        session->SetUserLumra(this);
        FreeNotification(session);
    }
    // Everything that keeps its own reference to the session has to be told. A dialog made later
    // gets it in SetDialog.
    if (FDialog)
        FDialog->SetConnection(session);
    FDatoveTridy->SetConnection(session);
    FActionLink->SetAction(session ? session->EveActUpdObjct() : nullptr);
}

void TKUserLumra::Notification(TComponent* component, TOperation operation)
{
    TKBaseUser::Notification(component, operation);
    if (operation != TOperation::opRemove)
        return;
    // The session is being destroyed, so the pointer is dropped at once and the dependents are set
    // to null directly. SetConnection(nullptr) would still call methods of the dying session.
    if (component == FConnection) {
        FConnection = nullptr;
        FActionLink->SetAction(nullptr);
        FDatoveTridy->SetConnection(nullptr);
        if (FDialog)
            FDialog->SetConnection(nullptr);
    } else if (component == FDialog) {
        // Forgetting the dialog keeps SetDialog from deleting it a second time and lets DejDialog
        // create a new one.
        FDialog = nullptr;
    }
}

TKGlobInfo* TKUserLumra::GetGlobInfo() const
{
    // Null without a session, or when the session's settings are of another type; the callers here
    // test for it.
    return FConnection ? dynamic_cast<TKGlobInfo*>(FConnection->GlobInfo()) : nullptr;
}

TKBaseDialog* TKUserLumra::DejDialog()
{
    // The dialog is made on the first message, so a user who never shows one needs none.
    if (!FDialog)
        SetDialog(new TKBaseDialog(this));
    return FDialog;
}

void TKUserLumra::SetDialog(TKBaseDialog* dialog)
{
    if (dialog == FDialog)
        return;
    // The previous dialog is deleted, so no one may keep a pointer to it. The new one passes to
    // this user, and InsertComponent is skipped when it already has this owner, as with the dialog
    // from DejDialog.
    delete FDialog;
    FDialog = dialog;
    if (dialog) {
        if (dialog->Owner() != this)
            InsertComponent(dialog);
        dialog->SetConnection(FConnection);
    }
}

void TKUserLumra::Loaded()
{
    TKBaseUser::Loaded();
    // The handler runs before the session is handed to the classes, so a session it sets is the
    // one they get.
    if (AfterCreate)
        AfterCreate(this);
    FDatoveTridy->SetConnection(FConnection);
    // The classes are initialised here only in a designer; in a running program Inicializace does
    // it.
    if (ComponentState() & csDesigning)
        FDatoveTridy->Inicializace();
}

bool TKUserLumra::ExecuteAction(TBasicAction* action)
{
    // While the program closes, object changes reach nobody.
    const TKGlobInfo* gi = GetGlobInfo();
    // Only the object update action is stopped, and only in run state 1. Any other action goes on
    // to the base class, also when there are no global settings.
    if (dynamic_cast<TKEveActUpdObjct*>(action) && gi && gi->StavBehu() == 1)
        return false;
    return TKBaseUser::ExecuteAction(action);
}

// ---- administrator bits

void TKUserLumra::NactiPravaAdmin(const QString& aplikace)
{
    // Bits of one data branch never carry over into another.
    FPravaAdmin = 0;
    // Session and branch are cleared before the query and set again only after it succeeds. If the
    // statement throws, no bits remain and OverenoPrihlasenim does not take the rights as loaded.
    FPravaAdminSpojeni = nullptr;
    FPravaAdminVetev.clear();
    if (!FConnection)
        return;
    TKSQLQuovaStatement* stm = FConnection->StmPomocny();
    stm->ClearParams();
    // The branch name goes in as a quoted identifier before the table, so the row is read from
    // that branch. The row is found by the server's own idea of who is signed in, without regard
    // to case.
    stm->SetStatement(QStringLiteral("SELECT VYVOJAR_UZIVA, TOP_ADMIN_UZIVA, GRPUSR_ADMIN_UZIVA, MAIL_ADMIN_UZIVA, "
                                     "ACCOUNT_ADMIN_UZIVA, PRINT_ADMIN_UZIVA, SABL_ADMIN_UZIVA, TOP_MANAGER_UZIVA, "
                                     "ODVYSTAVOVATEL_UZIVA INTO :Vyv, :Top, :Grp, :Mail, :Acc, :Print, :Sabl, "
                                     ":TopMng, :OdVyst FROM %1.TUZIVA WHERE Upper(WBLOGNM_UZIVA) = Upper(Who_Am_I)")
                          .arg(QuotedSQLIdent(aplikace)));
    stm->Execute();
    auto bit = [stm](const char* promenna) { return stm->ParamByName(QLatin1String(promenna))->AsBoolean(); };
    // The developer bit is read first and kept in either case. For a top administrator the single
    // columns are not looked at: the whole mask is added, whatever they hold.
    quint16 prava = bit("Vyv") ? kua_Vyvojar : 0;
    if (bit("Top")) {
        prava |= VsePrvaKromeVyvojare;
    } else {
        for (const TSloupecPrava& s : SloupcePrav) {
            if (bit(s.Promenna))
                prava |= s.Bit;
        }
    }
    FPravaAdmin = prava;
    FPravaAdminSpojeni = FConnection;
    FPravaAdminVetev = aplikace;
}

bool TKUserLumra::OverenoPrihlasenim(const TKSQLConnection* session) const
{
    // True only if the session has passed its branch check, still belongs to this user, and the
    // loaded bits come from this very session and its present branch. After a change of branch the
    // names differ and the bits must be read again.
    return session && session->VetevOverena() && session->UserLumra() == this && FPravaAdminSpojeni == session
        && FPravaAdminVetev.compare(session->Application(), Qt::CaseInsensitive) == 0;
}

bool TKUserLumra::ServerovaSchopnost(const QString& funkce) const
{
    // The function name is pasted into the statement, so it has to be a fixed name from the code.
    // Without a live session the answer is false.
    return FConnection && FConnection->Connected()
           && FConnection->DejSQLBool(QStringLiteral("SET :Result = %1()").arg(funkce), false);
}

bool TKUserLumra::GetVyvojarskyRezim() const
{
    // The bit already in memory is tested first, so a developer costs no question to the server.
    return GetVyvojar() || ServerovaSchopnost(QStringLiteral("Je_Vyvojar"));
}

// ---- initialisation

bool TKUserLumra::Inicializace(TKSQLConnection* session)
{
    // Each step relies on those before it. An exception is reported here and becomes false, so the
    // caller learns only that the step failed.
    try {
        const QString login = session->UserName();
        const qint64 id = session->DejSQLInt64(
            QStringLiteral("SET :Result = (SELECT ID_UZIVA FROM TUZIVA WHERE Upper(WBLOGNM_UZIVA) = :<Login)"), 0,
            {SQLArgText(QStringLiteral("Login"), login.toUpper())});
        // A login without a row in TUZIVA comes back as the default 0 and ends up here.
        if (id <= 0)
            throw ExceptLumravia(QStringLiteral("To není uživatel Lumravie"), {}, kve_Stredni, this,
                QStringLiteral("Inicializace"), QStringLiteral("8"), login);
        SetLoginJmeno(login);
        SetIdUzivatele(QString::number(id));
        // The steps below work through FConnection, so the session has to be in place before them.
        SetConnection(session);
        // The unattended programs change branches without the session's
        // checks, which load the bits otherwise; the user's bits are those
        // of the branch it works in.
        if (!OverenoPrihlasenim(session))
            NactiPravaAdmin(session->Application());
        // This comes after the administrator bits, because NactiPristupKUcetnictvi, called from
        // it, decides by them.
        NactiPodpisALimity();
        NastavJazykKlienta();
        // No exception is needed here: VerzeSmiBezet has already told the user why.
        if (!VerzeSmiBezet())
            return false;
        VytvorPreference();
        // The callback is handed over before the classes are initialised, so that it is in place
        // when they are.
        FDatoveTridy->BeforeRecurDT = BeforeRecurDT;
        FDatoveTridy->Inicializace();
        // The counts are stored in the data classes, so these must exist first.
        NactiPocetAviz();
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Inicializace"));
        return false;
    }
}

// The user's own row, his name, the mail size limit and his role in the
// default group come in one statement: each asked alone was a round trip of
// the start.
void TKUserLumra::NactiPodpisALimity()
{
    TKSQLQuovaStatement* stm = FConnection->StmPomocny();
    stm->ClearParams();
    // The subqueries return NULL when nothing is found, for example when the mail size limit is
    // not set, and the lines below turn each such NULL into a value of its own.
    stm->SetStatement(QStringLiteral("SELECT PODPIS_ZAS_TXT_UZIVA, LIMIT_EMAIL_SEND_UZIVA, LIMIT_POVOL_PLAT_UZIVA, "
                                     "MAIL_PRIVATE_UZIVA, HOME_GRP_UZIVA, "
                                     "(SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = ID_UZIVA), "
                                     "(SELECT Str2Int(HODNOTA_GLINF) FROM TGLINF WHERE SEKCE_GLINF = \"OBKOEM\" AND "
                                     "PROMENNA_GLINF = \"LIMIT_EMAIL_RCV_KB\"), "
                                     "EXISTS(SELECT * FROM TUROGR WHERE ID_UZIVA_UROGR = ID_UZIVA AND ID_GROUP_UROGR = "
                                     "IdDfltGroup AND ID_SMROU_UROGR = 749211), CLIENT_LANG_UZIVA "
                                     "INTO :Podpis, :LimitEmailSend, :LimitPovolPlat, :EmailPriv, :Domovska, :Jmeno, "
                                     ":LimitEmailRcv, :RoleDflt, :Jazyk FROM TUZIVA WHERE ID_UZIVA = %1")
                          .arg(CisloId(IdUzivatele())));
    stm->Execute();
    const auto hodnota = [stm](const char* jmeno) { return stm->ParamByName(QString::fromLatin1(jmeno)); };
    const QString jmeno = hodnota("Jmeno")->AsString();
    // An empty name falls back to the same placeholder as in the constructor.
    SetCeleJmeno(jmeno.isEmpty() ? QStringLiteral("???") : jmeno);
    const QString podpis = hodnota("Podpis")->AsString();
    FLimitEmailSend = hodnota("LimitEmailSend")->AsInteger();
    FSoukromaPosta = hodnota("EmailPriv")->AsBoolean();
    const TParam* limit = hodnota("LimitPovolPlat");
    // NULL and an empty text become -1, which keeps a missing payment limit apart from a stored
    // limit of 0.
    FLimitPovolPlat = limit->IsNull() || limit->AsString().isEmpty() ? Currency(-1) : limit->AsCurrency();
    FLimitEmailRcvKb = hodnota("LimitEmailRcv")->IsNull() ? 0 : hodnota("LimitEmailRcv")->AsInteger();
    // A NULL, zero or negative group becomes an empty string, which DejVlastnickouSkupinu later
    // returns as it is.
    const qint64 domovska = hodnota("Domovska")->IsNull() ? 0 : hodnota("Domovska")->AsLargeInt();
    FIdDomovskeSkupiny = domovska > 0 ? QString::number(domovska) : QString();
    FRoleDfltSkupiny = !hodnota("RoleDflt")->IsNull() && hodnota("RoleDflt")->AsBoolean();
    FJazykRadku = hodnota("Jazyk")->AsString();
    // The addresses are only marked as waiting; SezAdres reads them when someone first asks. A new
    // initialisation thus also makes them be read again.
    FAdresyCekaji = true;
    FPodpis = podpis;
    NactiPristupKUcetnictvi();
    // The answer may belong to an earlier user or branch, so it is asked again on next use.
    FSmiMenitZaklCenik.reset();
    // Preferences already in memory are kept on a repeated initialisation; Finalizace writes them
    // back at the end.
    if (!FClassPref)
        NactiClassPref();
    NactiSkladoveSloupce();
}

// Not asked by the initialisation: the start would pay the rights
// function's first call on the login's connection for a right that only
// editing the price list needs.
bool TKUserLumra::SmiMenitZaklCenik() const
{
    // The server's answer is remembered. Without a live session false is returned but not stored,
    // so a later call asks again.
    if (!FSmiMenitZaklCenik && FConnection && FConnection->Connected())
        FSmiMenitZaklCenik =
            FConnection->DejSQLBool(QStringLiteral("SET :Result = Pravo_Objct_Uziv(IdZaklProdCenik, \"W\")"), false);
    return FSmiMenitZaklCenik.value_or(false);
}

// An ordinary user's roles that open the accounting, its sheets and the
// second role, in one round trip.
void TKUserLumra::NactiPristupKUcetnictvi()
{
    // An account administrator or top manager gets all three permissions without a question to the
    // server.
    const bool spravce = GetAccountAdmin() || GetTopManager();
    FPristupKUcetnictvi = FUcetniZalozky = FDruhaRole = spravce;
    if (spravce)
        return;
    // The place left open takes the condition on the role number. Without a matching role the CASE
    // has no ELSE and gives NULL, so only the letter A counts as yes.
    const QString role = QStringLiteral(
        "CASE WHEN EXISTS(SELECT * FROM TUROGR WHERE ID_UZIVA_UROGR = IdUserLumra AND ID_SMROU_UROGR %1) THEN \"A\" END");
    const QStringList hodnoty = DejHodnoty(*FConnection,
        {role.arg(QStringLiteral("IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM IN (\"JUNIOR_UCETNI_DOKL\", "
                                 "\"SENIOR_UCETNI_DOKL\", \"SENIOR_UCETNI\"))")),
         role.arg(QStringLiteral("= 253932")), role.arg(QStringLiteral("= 88703"))});
    // The results are read in the order of the three expressions above; a new question has to be
    // added in both places.
    FPristupKUcetnictvi = hodnoty[0] == QLatin1String("A");
    FUcetniZalozky = hodnoty[1] == QLatin1String("A");
    FDruhaRole = hodnoty[2] == QLatin1String("A");
}

void TKUserLumra::NactiClassPref()
{
    try {
        TKCteni cteni(*FConnection->QuePomocny(),
            QStringLiteral("SELECT CLASS_PREF_UZIVA FROM TUZIVA WHERE ID_UZIVA = %1").arg(CisloId(IdUzivatele())));
        // The first and only column of the row holds the stored preferences.
        FClassPref = std::make_unique<TKIniFile>(cteni.Data().Fields()[0]);
    } catch (const std::exception&) {
        // The per-class preferences are a convenience; without them the user works on.
        FClassPref.reset();
    }
}

void TKUserLumra::NactiSkladoveSloupce()
{
    // Builds one balance column per stock, numbered by position and not by ID: stocks 501 and 502
    // give MNOZ_SKLADEM_PRODU_1 and MNOZ_SKLADEM_PRODU_2. Two users who may read different stocks
    // can therefore see different stocks under the same number. Without any stock only the two
    // spaces remain.
    FSkladoveSloupce = QStringLiteral("  ");
    // The read policy of TOBJCT leaves out the stocks the user may not read.
    TKCteni cteni(*FConnection->QuePomocny(),
        QStringLiteral("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = \"OBSLDKSK\" AND NOT SABLONA_OBJCT AND NOT "
                       "DELETED_OBJCT ORDER BY ID_OBJCT"));
    TSQLQuovaDataSet& data = cteni.Data();
    for (int radek = 1; !data.Eof(); data.Next(), ++radek) {
        // The separator goes before each stock but the first, so the text ends without a comma.
        if (radek > 1)
            FSkladoveSloupce += QStringLiteral(", \r\n  ");
        FSkladoveSloupce += QStringLiteral("Dej_Zust_Produ_Oper_Sldkl ( null, ID_PRODU, ") + data.Fields()[0]->AsString()
                            + QStringLiteral(" ) as MNOZ_SKLADEM_PRODU_") + QString::number(radek);
    }
}

// The row's language comes with the user's row (NactiPodpisALimity, just
// before): written only when it differs.
void TKUserLumra::NastavJazykKlienta()
{
    // The language of the session is set every time, whatever the user's row says.
    FConnection->ProvedSQL(QStringLiteral("SET ClientLang = :<Jazyk"), {SQLArgText(QStringLiteral("Jazyk"), Jazyk())});
    if (FJazykRadku == Jazyk())
        return;
    FConnection->ProvedSQL(
        QStringLiteral("UPDATE TUZIVA SET CLIENT_LANG_UZIVA = :<Jazyk WHERE ID_UZIVA = %1").arg(CisloId(IdUzivatele())),
        {SQLArgText(QStringLiteral("Jazyk"), Jazyk())});
    // Remembering the written value spares the UPDATE when the method runs again.
    FJazykRadku = Jazyk();
}

// Data newer than the program: only those whom the server lets work with
// any data version (top administrators, developers) may go on.
bool TKUserLumra::VerzeSmiBezet()
{
    const TKGlobInfo* gi = GetGlobInfo();
    // The cheap tests come first: the server is asked only when the data is newer and the loaded
    // bits show no top administrator. Without global settings the program may run.
    if (!gi || !gi->DataNovejsi() || GetTopAdmin() || ServerovaSchopnost(QStringLiteral("Je_Top_Admin"))
        || ServerovaSchopnost(QStringLiteral("Je_Vyvojar")))
        return true;
    MsgError(QStringLiteral("NAINSTALUJTE SI, PROSÍM, AKTUÁLNÍ VERZI LUMRAVIE.\r\n\r\nTuto neaktuální verzi by mohl "
                            "spustit pouze v případě\r\nnouze vrcholový administrátor."),
        QString(), 0, kve_Velka, QString());
    return false;
}

void TKUserLumra::VytvorPreference()
{
    // The old store is released before the new one is created. The handler captures this user,
    // which is fine because the user owns the store.
    FPreference.reset();
    FPreference = TKMemIniData::CreatePreference(FConnection, IdUzivatele(), QStringLiteral("IFC"));
    FPreference->SetOnZmena([this](TKMemIniData* store) { NactiVolby(store); });
    // The calendar preferences are dropped and only marked as waiting; PreferenceKal loads them on
    // demand.
    FPreferenceKal.reset();
    FPreferenceKalCekaji = true;
}

TKMemIniData* TKUserLumra::PreferenceKal() const
{
    // Loading happens behind a const getter, hence the cast. While the session is not connected
    // the result is null and the mark stays, so a later call can still load them.
    if (FPreferenceKalCekaji && FConnection && FConnection->Connected())
        const_cast<TKUserLumra*>(this)->NactiPreferenceKal();
    return FPreferenceKal.get();
}

void TKUserLumra::NactiPreferenceKal()
{
    // The mark is cleared before the read, so a read that fails is not tried again at each call.
    FPreferenceKalCekaji = false;
    FPreferenceKal = TKMemIniData::CreatePreference(FConnection, IdUzivatele(), QStringLiteral("KAL"));
}

// Copies the preferences into FVolby when the store reports a change. The last argument of each
// read is the value used where nothing is stored, so a new user works with these defaults.
void TKUserLumra::NactiVolby(TKMemIniData* s)
{
    FVolby.InsCtrProtiObj = s->ReadBool(QStringLiteral("TREE"), QStringLiteral("INS_CTR_PROTIOBJ"), true);
    FVolby.EditVybPoleDelay = s->ReadInteger(QStringLiteral("UNIV"), QStringLiteral("EDIT_VYB_POLE_DELAY"), 500);
    FVolby.EnterJakoTab = s->ReadBool(QStringLiteral("UNIV"), QStringLiteral("ENAB_ENTER_LIKE_TAB"), false);
    FVolby.ZvyraznitPozadiPopisku = s->ReadBool(QStringLiteral("VIRE"), QStringLiteral("USER_BG_LBL_ZVYRAZNIT"), false);
    FVolby.NotifPreruseniCentra = s->ReadBool(QStringLiteral("AVPR"), QStringLiteral("EVENT_CTR_ABORT_NOTIF"), true);
    FVolby.AvizaVSouvislostech = s->ReadBool(QStringLiteral("AVPR"), QStringLiteral("ZOBR_V_SOUVISI"), true);
    FVolby.DokumentyActiveX = s->ReadBool(QStringLiteral("UNIV"), QStringLiteral("POUZ_DOC_ACTIVEX"), true);
    FVolby.PodsvititRadek = s->ReadBool(QStringLiteral("TBLK"), QStringLiteral("PODSVITIT_RADEK"), true);
    FVolby.OznacitVKosiku = s->ReadBool(QStringLiteral("TBLK"), QStringLiteral("OZNAC_LUMRA_BASK"), true);
    FVolby.PovolitZvuky = s->ReadBool(QStringLiteral("UNIV"), QStringLiteral("POVOLIT_ZVUKY"), true);
    FVolby.DotazNaZavreni = s->ReadBool(QStringLiteral("UNIV"), QStringLiteral("DOTAZ_NA_ZAVRENI_LUMRA"), true);
    FVolby.SpendlikZkratka = s->ReadBool(QStringLiteral("PROB"), QStringLiteral("SPENDLIK_SHORTCUT"), true);
    FVolby.KlicFormatuCasu = s->ReadString(QStringLiteral("VIRE"), QStringLiteral("TMST_FORMAT_CRE_AVI"), QStringLiteral("K"));
    // The sound setting takes effect at once, not only when FVolby is read.
    NastavZvukyZapnuty(FVolby.PovolitZvuky);
    const QString nazev = FConnection->DejSQLStr(
        QStringLiteral("SET :Result = (SELECT NAZEV_CISOB FROM TCISOB WHERE KOD_SMCIS_CISOB = \"TMST_FORMAT\" AND "
                       "KLIC_CISOB = :<Klic)"),
        QString(), {SQLArgText(QStringLiteral("Klic"), FVolby.KlicFormatuCasu)});
    // The format is the part of the code list's name before the first bracket, trimmed: "hh:nn
    // (short)" gives "hh:nn". A key missing from the code list gives the fixed default.
    FFormatCasu = nazev.isEmpty() ? QStringLiteral("dd.mm.yy hh:nn") : nazev.section(QLatin1Char('('), 0, 0).trimmed();
}

void TKUserLumra::Finalizace()
{
    // Writes the per-class preferences back to the user's row. NactiClassPref leaves no object
    // behind when its read fails, so in that case the stored preferences are not overwritten.
    if (!FClassPref || !FConnection)
        return;
    try {
        TKCteni cteni(*FConnection->QuePomocny(),
            QStringLiteral("SELECT CLASS_PREF_UZIVA FROM TUZIVA WHERE ID_UZIVA = %1").arg(CisloId(IdUzivatele())));
        FClassPref->SaveToField(cteni.Data().Fields()[0]);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Finalizace"));
    }
}

// ---- the system's date and time

TDateTime TKUserLumra::CurrLumraDate()
{
    // The computer's date stands in when the server gives no value, and again when the question
    // throws. DateOf cuts off the time of day.
    try {
        return DateOf(FConnection->DejSQLDateTime(QStringLiteral("set :Result = Curr_Lumra_Date"), Date()));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("CurrLumraDate"));
        return Date();
    }
}

TDateTime TKUserLumra::CurrLumraTimeStamp()
{
    // As with the date, the computer's clock is the fallback in both cases, so the caller always
    // gets a time.
    try {
        return FConnection->DejSQLDateTime(QStringLiteral("set :Result = Curr_Lumra_TimeStamp"), Now());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("CurrLumraTimeStamp"));
        return Now();
    }
}

// ---- messages

int TKUserLumra::MsgInfo(const QString& zprava, const QString& idObjct, int tlacitka, int helpContext,
    kve_Vaznost vaznost, const QString& titulek)
{
    // The message methods go through DejDialog, so the first message creates the dialog if none
    // was set.
    return DejDialog()->MsgInfo(zprava, idObjct, tlacitka, helpContext, vaznost, titulek);
}

int TKUserLumra::MsgConfirm(const QString& zprava, const QString& idObjct, int tlacitka, int helpContext,
    kve_Vaznost vaznost, const QString& titulek)
{
    return DejDialog()->MsgConfirm(zprava, idObjct, tlacitka, helpContext, vaznost, titulek);
}

int TKUserLumra::MsgWarning(const QString& zprava, const QString& idObjct, int helpContext, kve_Vaznost vaznost,
    const QString& titulek)
{
    return DejDialog()->MsgWarning(zprava, idObjct, helpContext, vaznost, titulek);
}

int TKUserLumra::MsgError(const QString& zprava, const QString& idObjct, int helpContext, kve_Vaznost vaznost,
    const QString& titulek)
{
    return DejDialog()->MsgError(zprava, idObjct, helpContext, vaznost, titulek);
}

int TKUserLumra::DlgListChoice(const QStringList& seznam, const QString& titulek, bool povinne, const QString& zahlavi)
{
    return DejDialog()->DlgListChoice(seznam, titulek, povinne, zahlavi);
}

// The start's steps are the developer's: they go to the session's client
// log (the main client's log window), never to the user's terminal.
void TKUserLumra::ZapisDoLogu(const QString& text, bool, int)
{
    // Without a session the text is dropped. The last two arguments are not used here.
    if (FConnection)
        FConnection->LogWriteLumraKlient(text, 0);
}

bool TKUserLumra::HlasHlaseni(bool podminka, const QString& zprava, const QString& idObjct, const QString& titulek,
    kve_Vaznost vaznost, int helpContext)
{
    // The message appears only when the condition is false, and the condition is returned, so a
    // caller can test and report in one expression. MsgError takes the help context and the
    // severity in the opposite order to this method.
    if (!podminka)
        MsgError(zprava, idObjct, helpContext, vaznost, titulek);
    return podminka;
}

void TKUserLumra::ZvysCitac(TKUserLumra* user)
{
    // Calls of ZvysCitac and SnizCitac must come in pairs, as JeCitac is true only while the count
    // is above zero. A null user is ignored.
    if (user)
        ++user->FCitac;
}

void TKUserLumra::SnizCitac(TKUserLumra* user)
{
    if (user)
        --user->FCitac;
}

bool TKUserLumra::JeCitac(const TKUserLumra* user)
{
    return user && user->FCitac > 0;
}

// ---- unattended start-up

void TKUserLumra::HlasPokrok()
{
    if (OnPokrok)
        OnPokrok(this);
}

bool TKUserLumra::StartujVsechno(int obdobi)
{
    ZapisDoLogu(QStringLiteral("TKUserLumra.StartujVsechno ..."), false, 0);
    // A missing session is an exception, not false. False is left for a computer that may not work
    // in the branch, while failed steps come out of StartujModely as exceptions.
    if (!FConnection)
        throw ExceptLumravia(QStringLiteral("Uživatel nemá přiřazené spojení s databází."));
    // The object events left to the end of the start come on however it ends.
    bool ok = false;
    try {
        ok = StartujModely(obdobi);
    } catch (...) {
        // The postponed events are signed up again before the exception goes on; the normal path
        // does the same below.
        FConnection->PrihlasOdlozeneUdalosti();
        throw;
    }
    FConnection->PrihlasOdlozeneUdalosti();
    return ok;
}

bool TKUserLumra::StartujModely(int obdobi)
{
    // The session becomes the current one before anything else in the start runs.
    TKSessionContext::Current().SetSession(FConnection);
    HlasPokrok();
    ZapisDoLogu(QStringLiteral("QuovaSQL connected - OK"), false, 0);
    // The mail programs skip the branch checks of the login: they ask here.
    // A login that has just passed them for this branch is not asked again.
    if (!OverenoPrihlasenim(FConnection) && !KlientSmiPracovat(QString()))
        return false;
    // These session settings come after the permission check, so a refused client leaves before
    // them.
    FConnection->ProvedSQL(QStringLiteral("SET @@SQLOPTIONS = 85679;"));
    // The whole settings of the chosen period (0: the current one), which the
    // global settings below take as they are instead of calling it again.
    FConnection->ProvedSQL(QStringLiteral("CALL After_login_lumra(:<Obdobi, False, True)"),
                           {SQLArgInt(QStringLiteral("Obdobi"), obdobi)});
    ZapisDoLogu(QStringLiteral("CALL After_login_lumra - OK"), false, 0);
    HlasPokrok();
    TKGlobInfo* gi = GetGlobInfo();
    // Everything below needs the global settings, so their absence ends the start here.
    if (!gi)
        throw ExceptLumravia(QStringLiteral("Spojení nemá přiřazené globální nastavení."));
    // The dictionary's reads (the code lists, the fields, the entities, the
    // relation types) come beside the settings' and the user's steps on the
    // session.
    if (TKDatovySlovnik* slovnik = gi->DatovySlovnik())
        slovnik->ZacniCteniBokem();
    // Lives to the end of this method and so covers the settings' steps and the user's
    // initialisation. It is also gone when one of the steps throws.
    const TSnimekPromennychStartu snimek(gi);
    const TKeptProperties vlastnosti(*FConnection);
    // Each step has reported its own failure; the start must not go on as if it had passed.
    Over(gi->InitZaklad(obdobi, false, true), QStringLiteral("GlobInfo.InitZaklad"));
    ZapisDoLogu(QStringLiteral("GlobInfo.InitZaklad - OK"), false, 0);
    HlasPokrok();
    // The start's hints hold no technical names.
    constexpr bool vyvojar = false;
    // The fields are built from their rows beside the user's steps, with the
    // lengths the settings have just read.
    if (TKDatovySlovnik* slovnik = gi->DatovySlovnik())
        slovnik->ZacniStavbuBokem(gi->StredDelkaId, gi->UsekDelkaId, vyvojar);
    // Comes after InitZaklad because VerzeSmiBezet and KontrolaLimituAviz look into the global
    // settings.
    Over(Inicializace(FConnection), QStringLiteral("UserLumra.Inicializace"));
    ZapisDoLogu(QStringLiteral("UserLumra.Inicializace - OK"), false, 0);
    HlasPokrok();
    Over(gi->InitHlavni(false, vyvojar), QStringLiteral("GlobInfo.InitHlavni"));
    ZapisDoLogu(QStringLiteral("GlobInfo.InitHlavni done - OK"), false, 0);
    HlasPokrok();
    // The classes get the dictionary and the branch prefix before KompletaceDT completes them.
    FDatoveTridy->SetDatovySlovnik(gi->DatovySlovnik());
    FDatoveTridy->SetPrefixVetve(gi->DejIdOffsetZkr());
    int pocet = 0;
    FDatoveTridy->KompletaceDT(nullptr, pocet, false);
    ZapisDoLogu(QStringLiteral("UserLumra.DatoveTridy.KompletaceDT - OK"), false, 0);
    HlasPokrok();
    return true;
}

void TKUserLumra::Over(bool ok, const QString& krok)
{
    // Turns the false of a step into an exception that names the step, which ends the start at
    // that point.
    if (!ok)
        throw ExceptLumravia(QStringLiteral("Spuštění se zastavilo v kroku %1.").arg(krok));
}

void TKUserLumra::UkonciVsechno() {}

// ---- server switches and small questions

QString TKUserLumra::DejJmenoPocitace() const
{
    // The leading colons pick the global function; without them the method would call itself.
    return ::DejJmenoPocitace();
}

QString TKUserLumra::DejMailDomenu() const
{
    return UdajOrganizace(QStringLiteral("DOMENA_SUBJC"));
}

QString TKUserLumra::UdajOrganizace(const QString& sloupec) const
{
    if (!FConnection)
        return QString();
    // The column name is pasted into the text, so it must be a fixed name from the code. The row
    // is that of the user's organisation as the server knows it, and each call is a question to
    // the server.
    return FConnection->DejSQLStr(
        QStringLiteral("SET :Result = (SELECT %1 from TSUBJC where ID_SUBJC = IdUserOrgan )").arg(sloupec));
}

bool TKUserLumra::GetVlastniVzhled() const
{
    // False until VytvorPreference has created the store.
    return FPreference && FPreference->ReadBool(QStringLiteral("PROB"), QStringLiteral("VH_LOOK"), false);
}

QString TKUserLumra::DejRazeniProduktu() const
{
    const QString volba =
        FPreference ? FPreference->ReadString(QStringLiteral("TBLK"), QStringLiteral("ORDER_OBPD_KOD"), QStringLiteral("0"))
                    : QStringLiteral("0");
    // Only the stored value "1" sorts by product code; any other value, or no preferences at all,
    // sorts by name.
    return volba == QLatin1String("1") ? QStringLiteral("KOD_PRODU") : QStringLiteral("NAZEV_OBJCT");
}

bool TKUserLumra::GetShowUnknownMail()
{
    try {
        TKGlobInfo* gi = GetGlobInfo();
        // Either of two things is enough: the mail setting names this user, or a relation of the
        // unknown mail type leads to the user. The second is asked only when the first does not
        // match.
        if (gi && gi->DejPromennouStr(SekceMailu, QStringLiteral("ID_USER_FOR_UNKNOWN_MAIL")) == IdUzivatele())
            return true;
        return FConnection->DejSQLBool(
            QStringLiteral("set :Result = Exists(select * from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY where "
                           "ID_ROLES_VAZBY=TypVaz_PrijemUnkMail and ID_B_VAZBY=%1)")
                .arg(CisloId(IdUzivatele())),
            false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("GetShowUnknownMail"));
        return false;
    }
}

QString TKUserLumra::DejPodminkuUzivatelu(bool vcetneMe, bool interni, bool externi, bool systemovi) const
{
    // All four groups together need no restriction, so the condition is empty. None of them gives
    // "False", which matches no user; a caller must not treat the two results alike.
    if (vcetneMe && interni && externi && systemovi)
        return QString();
    if (!vcetneMe && !interni && !externi && !systemovi)
        return QStringLiteral("False");
    const TKGlobInfo* gi = GetGlobInfo();
    // Unknown system users are written as 0, so the list in brackets stays valid SQL.
    const QString systemovy = gi && !gi->IdUserSystem.isEmpty() ? gi->IdUserSystem : QStringLiteral("0");
    const QString mailer = gi ? QString::number(gi->IdUserLumraMailer) : QStringLiteral("0");
    const QString s = QStringLiteral("1, ") + systemovy + QStringLiteral(", ") + mailer;
    const QString id = IdUzivatele();
    QStringList casti;
    // Both kinds are wanted, so the flags that are off only take users away. At least one of them
    // is off here, because the case with all four was handled above.
    if (interni && externi) {
        if (!vcetneMe)
            casti << QStringLiteral("(ID_UZIVA <> ") + id + QLatin1Char(')');
        if (!systemovi)
            casti << QStringLiteral("(not (ID_UZIVA in (") + s + QStringLiteral(")))");
        return casti.join(QStringLiteral(" and "));
    }
    // Neither kind is wanted, so the flags add single users instead and are joined by "or". A
    // caller that combines this with "and" has to put brackets around it.
    if (!interni && !externi) {
        if (vcetneMe)
            casti << QStringLiteral("(ID_UZIVA = ") + id + QLatin1Char(')');
        if (systemovi)
            casti << QStringLiteral("(ID_UZIVA in (") + s + QStringLiteral("))");
        return casti.join(QStringLiteral(" or "));
    }
    // One kind only: the other flags can take users away but add none. Internal users without user
    // 55 and without system users 20 and 30 give INTERNI_UZIVA and ID_UZIVA <> 55 and (not
    // ID_UZIVA in (1, 20, 30)).
    QString podminka = interni ? QStringLiteral("INTERNI_UZIVA") : QStringLiteral("(not INTERNI_UZIVA)");
    if (!vcetneMe)
        podminka += QStringLiteral(" and ID_UZIVA <> ") + id;
    if (!systemovi)
        podminka += QStringLiteral(" and (not ID_UZIVA in (") + s + QStringLiteral("))");
    return podminka;
}

bool TKUserLumra::JeClenemSkupiny(const QString& idSkupiny)
{
    // 140 is the group membership relation, the one NactiAdresy calls TypVaz_ClenSkupiny.
    return FConnection->ExistujeVazba(IdUzivatele(), idSkupiny, 140);
}

QString TKUserLumra::DejVlastnickouSkupinu(const QString& kodTridy, const QString& idSouvisejiciho)
{
    const QString kod = kodTridy.toUpper();
    // The first matching rule decides: these classes belong to the default group, whatever the
    // related object is. Without global settings the result is empty.
    if (kod == QLatin1String("OBSUOS") || kod == QLatin1String("OBSUOR") || kod == QLatin1String("OBSUOJ")
        || kod.startsWith(QLatin1String("OBPD"))) {
        const TKGlobInfo* gi = GetGlobInfo();
        return gi ? gi->IdDfltGroup : QString();
    }
    // These documents take over the group of the related object. When there is none, the code goes
    // on to the user's home group.
    if ((kod.startsWith(QLatin1String("OBDOSK")) || kod.startsWith(QLatin1String("OBDOPE"))) && !idSouvisejiciho.isEmpty()) {
        const QString skupina = FConnection->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_OWNGRP_OBJCT) from TOBJCT where ID_OBJCT = %1 )")
                .arg(CisloId(idSouvisejiciho)));
        if (!skupina.isEmpty())
            return skupina;
    }
    return FIdDomovskeSkupiny;
}

bool TKUserLumra::JeTvrdeMazaniMailu()
{
    // The setting is the ninth character of GlobalParams, and H means hard deletion.
    // NastavTvrdeMazaniMailu writes the same position, so the two must agree.
    return FConnection->DejSQLBool(QStringLiteral("SET :Result = SubString(GlobalParams from 9 for 1 ) = \"H\""), false);
}

void TKUserLumra::NastavTvrdeMazaniMailu(bool tvrde)
{
    FConnection->ProvedSQL(QStringLiteral("CALL Set_Global_Params(9, :<Hodnota)"),
        {SQLArgText(QStringLiteral("Hodnota"), tvrde ? QStringLiteral("H") : QStringLiteral("S"))});
}

QString TKUserLumra::SqlKlientSmiPracovat()
{
    // Only the call itself, without SET, so that it can be built into other statements. Each of
    // them has to supply the parameter Stanice.
    return QStringLiteral("Klient_smi_pracovat(False, , , :<Stanice)");
}

bool TKUserLumra::KlientSmiPracovat(const QString& preambule)
{
    // The usual question, put to the server with this computer's name; the other overload deals
    // with the refusal.
    return KlientSmiPracovat(preambule, [this] {
        return FConnection->DejSQLBool(QStringLiteral("SET :Result = ") + SqlKlientSmiPracovat(), false,
            {SQLArgText(QStringLiteral("Stanice"), DejJmenoPocitace())});
    });
}

// The question comes as a function, so a caller can supply the answer in its own way and still
// share the handling of the refusal below.
bool TKUserLumra::KlientSmiPracovat(const QString& preambule, const std::function<bool()>& otazka)
{
    if (!FConnection)
        return false;
    QString duvod;
    bool smi = false;
    try {
        smi = otazka();
        // The reason is fetched only after a refusal. If fetching it throws, the catch below
        // writes a reason of its own.
        if (!smi)
            duvod = FConnection->DejSQLStr(QStringLiteral("SET :Result = Duvod_Blokace_Klientu()"));
    } catch (const std::exception& e) {
        // A question that cannot be answered is a refusal.
        duvod = QStringLiteral("Nelze ověřit, zda smí tento počítač pracovat v datové větvi:\r\n")
                + DejTextVyjimky(e);
        smi = false;
    }
    // A refusal without a reason returns false silently, with no message to the user.
    if (smi || duvod.isEmpty())
        return smi;
    if (!preambule.isEmpty())
        duvod = preambule + QStringLiteral("\r\n") + duvod;
    // An unattended program has nobody to answer a dialog, so the reason goes to the log, with
    // line breaks turned into spaces to keep it on one line.
    if (FBezobsluzny)
        ZapisDoLogu(QString(duvod).replace(QStringLiteral("\r\n"), QStringLiteral(" ")), true, 0);
    else
        MsgError(duvod, QString(), 0, kve_Stredni, QString());
    return false;
}

void TKUserLumra::SetLogKliEnab(bool value)
{
    // The handler is called on every assignment, even when the value stays the same.
    FLogKliEnab = value;
    if (OnLogKliEnabChange)
        OnLogKliEnabChange(this);
}

void TKUserLumra::UkazProhlVazby(const QString& idVazby, TComponent* owner, bool modalne)
{
    // Without a handler the request is silently dropped.
    if (OnUkazProhlVazby)
        OnUkazProhlVazby(idVazby, owner, modalne);
}

void TKUserLumra::VypisPocetKurzoru()
{
    if (OnVypisPocKursoru)
        OnVypisPocKursoru(nullptr);
}

// ---- checks of codes the user typed

bool TKUserLumra::Validace(const QString& dotaz, const QString& hodnota, const QString& text, const QString& doplnek,
    const QString& rutina, const QString& komentar)
{
    // The query must take the value as the parameter Hodnota, and text must hold %1 for it. A code
    // that could not be checked counts as not valid: the error is reported and false returned.
    try {
        const bool existuje =
            FConnection->DejSQLBool(dotaz, false, {SQLArgText(QStringLiteral("Hodnota"), hodnota)});
        if (!existuje)
            MsgError(text.arg(hodnota) + QStringLiteral("\r\n") + doplnek, QString(), 0, kve_Stredni, QString());
        return existuje;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, rutina, komentar + QLatin1Char('"') + hodnota + QLatin1Char('"'));
        return false;
    }
}

bool TKUserLumra::ValidaceUctu(const QString& ucet, const QString& doplnek)
{
    // The account is looked up only in the current accounting period, so one that exists in
    // another period is refused.
    return Validace(QStringLiteral("SET :Result = EXISTS(SELECT * FROM TUROZA index IDX_IDI_UCOBD_UCET_UROZA WHERE "
                                   "IDI_UCOBD_UROZA = IdAkUcObd AND UCET_UROZA = :<Hodnota)"),
        ucet, QStringLiteral("Účet \"%1\" v aktuálním období neexistuje!"), doplnek, QStringLiteral("ValidaceUctu"),
        QStringLiteral("Nepodařilo se ověřit existenci účtu "));
}

bool TKUserLumra::ValidaceStrediska(const QString& stredisko, const QString& doplnek)
{
    return Validace(QStringLiteral("SET :Result = EXISTS(SELECT * FROM TSTRED WHERE IDS_STRED = :<Hodnota)"), stredisko,
        QStringLiteral("Středisko \"%1\" neexistuje!"), doplnek, QStringLiteral("ValidaceStrediska"),
        QStringLiteral("Nepodařilo se ověřit existenci střediska "));
}

// ---- sender addresses and signature

TKSezUzivAdres* TKUserLumra::SezAdres() const
{
    // The first question loads the addresses behind a const getter. Without a live session the
    // list is returned as it stands and the mark stays for a later call.
    if (FAdresyCekaji && FConnection && FConnection->Connected())
        const_cast<TKUserLumra*>(this)->NactiAdresy();
    return FSezAdres.get();
}

void TKUserLumra::NactiAdresy()
{
    // Cleared before the reads, so that after a failed read SezAdres does not start it again on
    // each call.
    FAdresyCekaji = false;
    FSezAdres->Clear();
    const QString id = CisloId(IdUzivatele());
    // The relation types by number: a cursor's text knows no named constants
    // (TypVaz_OrgZamesOsobu 141, TypVaz_ClenSkupiny 140, TypVaz_ClenDistList 181).
    // Names have the bounded type of the object's name: a text without a
    // length would be a large value that the cursor reads again row by row.
    PridejAdresy(QStringLiteral("SELECT USER ADR_ELADR, CAST(Dej_Nazev_Objct(ID_B_VAZBY) AS VARCHAR(255)) from TVAZBY index "
                                "IDX_IDA_TRB_ROLE_VAZBY, TELADR index IDX_ID_VAZBY_TYP_PORADI_ELADR where ID_A_VAZBY = ")
                     + id
                     + QStringLiteral(" and TRIDA_B_VAZBY = \"OBSUOR\" and ID_VAZBY = ID_VAZBY_ELADR and ID_ROLES_VAZBY "
                                      "in (141,140,181,213) and "
                                      "TYP_ELADR = \"E\" and LOCAL_ELADR and ADR_ELADR <> \"\" order by PORADI_ELADR"),
        kda_Organizace);
    // The order of these reads is the order of the list: organisation, own, distribution lists. It
    // matters because index 0 is the fallback default and also the address DejPodpis puts into a
    // signature.
    PridejAdresy(QStringLiteral("SELECT ADR_ELADR, CAST(Dej_Nazev_Objct(ID_SUBJC_ELADR) AS VARCHAR(255)) from TELADR index "
                                "IDX_ID_SUBJC_TYP_PORADI_ELADR where ID_SUBJC_ELADR = ")
                     + id
                     + QStringLiteral(" and TYP_ELADR = \"E\" and LOCAL_ELADR and ADR_ELADR <> \"\" order by "
                                      "PORADI_ELADR"),
        kda_Vlastni);
    PridejAdresyDistListu(id);
    if (FSezAdres->Count() > 0) {
        NastavVychoziAdresu();
    } else {
        // With no address found, one is made of the login name and the organisation's mail domain,
        // so the list is never left empty here.
        FSezAdres->Pridej(LoginJmeno() + QLatin1Char('@') + DejMailDomenu(), kda_Organizace, QString());
        FSezAdres->SetVychoziIndex(0);
        FSezAdres->SetAktualniIndex(0);
    }
    // Runs last because it looks for the preferred address among those already added.
    NastavPreferovanouAdresu();
}

void TKUserLumra::PridejAdresy(const QString& dotaz, int druh)
{
    // The query must return the address in the first column and the name in the second.
    TKCteni cteni(*FConnection->QuePomocny(), dotaz);
    TSQLQuovaDataSet& data = cteni.Data();
    for (; !data.Eof(); data.Next())
        FSezAdres->Pridej(data.Fields()[0]->AsString(), TKDruhAdresy(druh), data.Fields()[1]->AsString());
}

// The e-mail and data-box addresses of the distribution lists the user may
// send from: by address type descending, so e-mail comes before data boxes.
void TKUserLumra::PridejAdresyDistListu(const QString& id)
{
    // Sending is allowed either by the list's own setting or by the user's relation to it. Lists
    // whose end date has come are left out.
    TKCteni cteni(*FConnection->QuePomocny(),
        QStringLiteral("SELECT ADR_ELADR, CAST(Dej_Nazev_Objct(ID_DLIST) AS VARCHAR(255)), TYP_ELADR from TVAZBY index "
                       "IDX_ROLE_IDB_IDA_VAZBY, TVADLU, TDLIST, TOBJCT, TELADR where ID_ROLES_VAZBY = 181 and "
                       "ID_B_VAZBY = %1 and ID_VADLU = ID_VAZBY and ID_DLIST = ID_A_VAZBY and ID_OBJCT = ID_DLIST "
                       "and ID_SUBJC_ELADR = ID_DLIST and ( ODESILAT_SMI_DLIST = \"V\" or SMI_ODESILAT_VADLU ) and "
                       "TYP_ELADR in (\"E\", \"D\") and ADR_ELADR <> null and (DAT_ZANIK_OBJCT = null or "
                       "DAT_ZANIK_OBJCT > Current_Date) order by TYP_ELADR desc, Dej_Nazev_Objct(ID_DLIST), "
                       "PORADI_ELADR")
            .arg(id));
    TSQLQuovaDataSet& data = cteni.Data();
    for (; !data.Eof(); data.Next()) {
        // The query lets through only types E and D, so whatever is not D is an e-mail address.
        const TKDruhAdresy druh =
            data.Fields()[2]->AsString() == QLatin1String("D") ? kda_DatovaSchranka : kda_DistList;
        FSezAdres->Pridej(data.Fields()[0]->AsString(), druh, data.Fields()[1]->AsString());
    }
}

// The server's default address of the user, where the list holds it.
void TKUserLumra::NastavVychoziAdresu()
{
    int vychozi = -1;
    const qint64 idAdresy = FConnection->DejSQLInt64(
        QStringLiteral("SET :Result = Dej_Id_Dflt_El_Adr(null, %1, \"E\")").arg(CisloId(IdUzivatele())), 0);
    // Zero means the server knows no default address; vychozi then stays -1.
    if (idAdresy != 0) {
        const QString adresa = FConnection->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT ADR_ELADR FROM TELADR index IDX_ID_ELADR WHERE ID_ELADR = %1)")
                .arg(idAdresy));
        if (!adresa.isEmpty())
            vychozi = FSezAdres->IndexOf(adresa);
    }
    // An address that is missing from the list leaves -1, which becomes 0, the first address. The
    // current address starts out the same as the default.
    FSezAdres->SetVychoziIndex(qMax(vychozi, 0));
    FSezAdres->SetAktualniIndex(FSezAdres->VychoziIndex());
}

// The firm's preferred sender wins over the user's own choice.
void TKUserLumra::NastavPreferovanouAdresu()
{
    TKGlobInfo* gi = GetGlobInfo();
    const QString firemni = gi ? gi->DejPromennouStr(SekceMailu, QStringLiteral("EMAIL_ADR_SEND_PREF")) : QString();
    if (!firemni.isEmpty()) {
        const QStringList adresy = FSezAdres->Adresy();
        for (int i = 0; i < adresy.size(); ++i) {
            // Letter case is ignored. Only the default index moves; the current one stays where
            // NastavVychoziAdresu put it.
            if (adresy[i].toUpper() == firemni.toUpper()) {
                FSezAdres->SetVychoziIndex(i);
                break;
            }
        }
        // Returns even when the firm's address is not in the list, so the user's own choice is
        // then not considered either.
        return;
    }
    const QString vlastni = FConnection
                                ->DejSQLStr(QStringLiteral("SET :Result = (SELECT ELADR_DFLT_ODES_UZIVA FROM TUZIVA "
                                                           "WHERE ID_UZIVA = %1)")
                                                .arg(CisloId(IdUzivatele())))
                                .trimmed();
    // An empty or unknown address gives -1 and leaves the default as it was.
    const int index = vlastni.isEmpty() ? -1 : FSezAdres->IndexOf(vlastni);
    if (index >= 0)
        FSezAdres->SetVychoziIndex(index);
}

QString TKUserLumra::DejVychoziAdresu() const
{
    // The default index, while DejOdesilaciAdresu below reads the current one; the two can differ.
    const TKSezUzivAdres* adresy = SezAdres();
    return adresy->AdresaNa(adresy->VychoziIndex());
}

QString TKUserLumra::DejOdesilaciAdresu() const
{
    const TKSezUzivAdres* adresy = SezAdres();
    return adresy->AdresaNa(adresy->AktualniIndex());
}

QString TKUserLumra::DejPodpis() const
{
    // A stored signature is used as it is. Otherwise one is put together, a line each, from the
    // full name, the organisation, the first address of the list and the web address, where the
    // last two may be missing.
    if (!FPodpis.isEmpty())
        return FPodpis;
    const TKGlobInfo* gi = GetGlobInfo();
    const QString konec = QStringLiteral("\r\n");
    QString podpis = CeleJmeno() + konec + (gi ? gi->NazevOrganizace : QString()) + konec;
    if (SezAdres()->Count() > 0)
        podpis += SezAdres()->Adresa(0) + konec;
    const QString www = UdajOrganizace(QStringLiteral("WWW_ADRESA_SUBJC"));
    if (!www.isEmpty())
        podpis += www + konec;
    return podpis;
}

// ---- advices

// The user's advices are read once and counted by their class; a class
// counts the advices of its own and of every class below it.
QString TKUserLumra::PocetAvizSql(const QString& idUzivatele)
{
    // The inner query counts the advices once per class; the prefix comparison then adds them to
    // each class whose code begins theirs. Two advices of OBDOSK and three of OBDOPE give 5 for
    // OBDO and 5 for OB. The left join keeps classes without advices, with 0.
    return QStringLiteral("SELECT KOD_TRIDY_SMTRI, CAST(Coalesce(Sum(A.POCET), 0) AS INTEGER) as POCET from TSMTRI "
                          "left join (SELECT TRIDA_A_VAZBY, Count(*) as POCET from TVAZBY where ID_ROLES_VAZBY = 171 "
                          "and ID_B_VAZBY = %1 group by TRIDA_A_VAZBY) A on A.TRIDA_A_VAZBY .= KOD_TRIDY_SMTRI "
                          "group by KOD_TRIDY_SMTRI")
        .arg(CisloId(idUzivatele));
}

void TKUserLumra::NactiPocetAviz()
{
    try {
        TKCteni cteni(*FConnection->QuePomocny(), PocetAvizSql(IdUzivatele()));
        TSQLQuovaDataSet& data = cteni.Data();
        // Classes without advices come with 0 as well, so a repeated read also clears old counts.
        for (; !data.Eof(); data.Next())
            FDatoveTridy->DejTriduPodleKodu(data.Fields()[0]->AsString().trimmed())
                ->SetPocetAviz(data.Fields()[1]->AsInteger());
        // The limit is tested only after the loop, because it reads the new count of the root
        // class.
        KontrolaLimituAviz();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("NactiPocetAviz"));
    }
}

void TKUserLumra::KontrolaLimituAviz()
{
    // The root class counts the advices of all classes below it, so its count is the size of the
    // whole inbox.
    const TKDatovaTrida* koren = FDatoveTridy->DejTriduPodleKodu(QStringLiteral("OB"));
    const TKGlobInfo* gi = GetGlobInfo();
    const int limit = gi ? gi->InboxMaxRecCount : 0;
    // A limit of zero or less switches the check off.
    if (!koren || limit <= 0)
        return;
    const int pocet = koren->PocetAviz();
    // FPovolenoNovych is -1 while there is no restriction, so each message appears only at the
    // change. With a limit of 100, a count of 120 sets it to 3 and warns, a second read of 120
    // changes nothing, and a count of 100 lifts the restriction.
    if (pocet > limit && FPovolenoNovych == -1) {
        FPovolenoNovych = 3;
        MsgError(QStringLiteral("Počet avíz ve Vašem InBoxu %1 překračuje povolený počet %2.\r\nProgram povolí "
                                "vytvoření nejvýše tří nových objektů, pokud InBox nevyčistíte.")
                     .arg(pocet)
                     .arg(limit),
            QString(), 0, kve_Stredni, QString());
    } else if (pocet <= limit && FPovolenoNovych != -1) {
        // Back to -1, so that going over the limit again warns again and grants three new objects.
        FPovolenoNovych = -1;
        MsgInfo(QStringLiteral("Uvolňuje se restrikce vyplývající z\r\npřekročení povoleného počtu avíz"), QString(), 0,
            0, kve_Mala, QString());
    }
}

void TKUserLumra::PotvrdNovaAviza()
{
    // Without an advice action or a new advice, neither the reset of rights nor the confirmation
    // runs.
    if (!FAkceAviz || !FAkceAviz->NovaAviza())
        return;
    FDatoveTridy->ResetPrav();
    FAkceAviz->PotvrdAviza();
}
