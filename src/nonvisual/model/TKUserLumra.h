#pragma once

#include "nonvisual/framework/TKBaseUser.h"
#include "platform/Currency.h"
#include "platform/TObject.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class TBasicAction;
class TDataSet;
class TEveActLink;
class TKBaseDialog;
class TKDatoveTridy;
class TKEveActChngAviBase;
class TKGlobInfo;
class TKIniFile;
class TKMemIniData;
class TKSQLConnection;
class TKSezUzivAdres;

// Administrator bits of the user (TKUserLumra::PravaAdmin), one per TUZIVA column.
enum : quint16 {
    kua_TopAdmin = 0x0001,
    kua_GrpUsrAdmin = 0x0002,
    kua_MailAdmin = 0x0004,
    kua_AccountAdmin = 0x0008,
    kua_PrintAdmin = 0x0010,
    kua_SablAdmin = 0x0020,
    kua_Vyvojar = 0x0040,
    kua_TopManager = 0x0080,
    kua_OdVystavovatel = 0x0100,
};

// The user's options from the general preference store ("IFC").
struct TKVolbyUzivatele {
    bool InsCtrProtiObj = true;
    int EditVybPoleDelay = 500;
    bool EnterJakoTab = false;
    bool ZvyraznitPozadiPopisku = false;
    bool NotifPreruseniCentra = true;
    bool AvizaVSouvislostech = true;
    bool DokumentyActiveX = true;
    bool PodsvititRadek = true;
    bool OznacitVKosiku = true;
    bool PovolitZvuky = true;
    bool DotazNaZavreni = true;
    bool SpendlikZkratka = true;
    QString KlicFormatuCasu = QStringLiteral("K");
};

// The logged-in user of a program: found in TUZIVA after login and kept for
// the whole run with its administrator bits (as the server reports them for
// the current data branch), roles, limits, options, sender addresses and
// advice counts. It owns the registry of object classes and the user's
// preference stores, and gives the layers below the windows the message
// dialogs and the system's date. The unattended programs run their whole
// start-up through StartujVsechno.
class TKUserLumra;

// The user of the process's connection, null before a login.
TKUserLumra* DejUzivateleLumry();

class TKUserLumra : public TKBaseUser {
    Q_OBJECT
public:
    explicit TKUserLumra(TComponent* owner = nullptr);
    ~TKUserLumra() override;

    TKSQLConnection* Connection() const { return FConnection; }
    // Links both ways; the previous session forgets the user.
    void SetConnection(TKSQLConnection* session);
    TKGlobInfo* GetGlobInfo() const;
    TKDatoveTridy* DatoveTridy() const { return FDatoveTridy; }
    // The sender addresses, read when first asked for after the
    // initialisation: most sessions never send anything.
    TKSezUzivAdres* SezAdres() const;
    // Null until the initialisation made them.
    TKMemIniData* Preference() const { return FPreference.get(); }
    // The calendar's, read when first asked for after the initialisation
    // (the start's window shows none of them); null without a session.
    TKMemIniData* PreferenceKal() const;
    TKIniFile* ClassPref() const { return FClassPref.get(); }
    const TKVolbyUzivatele& Volby() const { return FVolby; }

    // Administrator bits (kua_*) of the current data branch.
    quint16 PravaAdmin() const { return FPravaAdmin; }
    bool GetAdminFlags() const { return FPravaAdmin != 0; }
    bool GetTopAdmin() const { return FPravaAdmin & kua_TopAdmin; }
    bool GetGrpUsrAdmin() const { return FPravaAdmin & kua_GrpUsrAdmin; }
    bool GetMailAdmin() const { return FPravaAdmin & kua_MailAdmin; }
    bool GetAccountAdmin() const { return FPravaAdmin & kua_AccountAdmin; }
    bool GetPrintAdmin() const { return FPravaAdmin & kua_PrintAdmin; }
    bool GetSablAdmin() const { return FPravaAdmin & kua_SablAdmin; }
    bool GetVyvojar() const { return FPravaAdmin & kua_Vyvojar; }
    bool GetTopManager() const { return FPravaAdmin & kua_TopManager; }
    bool GetOdVystavovatel() const { return FPravaAdmin & kua_OdVystavovatel; }
    // The developer bit, or the server's developer capability of the login.
    bool GetVyvojarskyRezim() const;

    bool UcetniZalozkyViditelne() const { return FUcetniZalozky; }
    bool DruhaRole() const { return FDruhaRole; }
    bool PristupKUcetnictvi() const { return FPristupKUcetnictvi; }
    // Whether the user may change the basic selling price list; asked at
    // the first use (and kept until the next initialisation).
    bool SmiMenitZaklCenik() const;
    bool SoukromaPosta() const { return FSoukromaPosta; }
    QString IdDomovskeSkupiny() const { return FIdDomovskeSkupiny; }
    QString SeznamSkladovychSloupcu() const { return FSkladoveSloupce; }
    bool GetRoleDfltSkupiny() const { return FRoleDfltSkupiny; }
    QString Podpis() const { return FPodpis; }
    // The signature the user just stored.
    void SetPodpis(const QString& value) { FPodpis = value; }
    int LimitEmailSend() const { return FLimitEmailSend; }
    int LimitEmailRcvKb() const { return FLimitEmailRcvKb; }
    // -1 when the user has no limit.
    Currency LimitPovolPlat() const { return FLimitPovolPlat; }
    QString FormatCasu() const { return FFormatCasu; }
    bool VolbaTerminuUkolu() const { return FVolbaTerminuUkolu; }
    void SetVolbaTerminuUkolu(bool value) { FVolbaTerminuUkolu = value; }
    quint32 BarvaEditable() const { return FBarvaEditable; }
    quint32 BarvaFocusNonEdit() const { return FBarvaFocusNonEdit; }
    quint32 BarvaFocusEditable() const { return FBarvaFocusEditable; }
    quint32 BarvaNonEdit() const { return FBarvaNonEdit; }
    // Unattended programs log the reasons that a dialog would show.
    bool Bezobsluzny() const { return FBezobsluzny; }
    void SetBezobsluzny(bool value) { FBezobsluzny = value; }
    bool LogKliEnab() const { return FLogKliEnab; }
    void SetLogKliEnab(bool value);

    // New objects the user may still create while the InBox holds too many
    // advices; -1 without restriction.
    int PovolenoNovychObjektu() const { return FPovolenoNovych; }
    void SetPovolenoNovychObjektu(int value) { FPovolenoNovych = value; }
    bool JeOmezeniNovychObjektu() const { return FPovolenoNovych >= 0; }
    TKEveActChngAviBase* AkceAviz() const { return FAkceAviz; }
    void SetAkceAviz(TKEveActChngAviBase* value) { FAkceAviz = value; }

    // The message dialog; the first call makes a silent TKBaseDialog.
    TKBaseDialog* DejDialog();
    // Takes the dialog (owned by the user from now on).
    void SetDialog(TKBaseDialog* dialog);

    // TKBaseUser
    void NactiPravaAdmin(const QString& aplikace) override;
    bool Inicializace(TKSQLConnection* session) override;
    void Finalizace() override;
    TDateTime CurrLumraDate() override;
    TDateTime CurrLumraTimeStamp() override;
    int MsgInfo(const QString& zprava, const QString& idObjct, int tlacitka, int helpContext, kve_Vaznost vaznost,
        const QString& titulek) override;
    int MsgConfirm(const QString& zprava, const QString& idObjct, int tlacitka, int helpContext,
        kve_Vaznost vaznost, const QString& titulek) override;
    int MsgWarning(const QString& zprava, const QString& idObjct, int helpContext, kve_Vaznost vaznost,
        const QString& titulek) override;
    int MsgError(const QString& zprava, const QString& idObjct, int helpContext, kve_Vaznost vaznost,
        const QString& titulek) override;
    // One line of the session's client log; the unattended programs log instead.
    void ZapisDoLogu(const QString& text, bool chyba, int rezerva) override;
    int DlgListChoice(const QStringList& seznam, const QString& titulek, bool povinne,
        const QString& zahlavi) override;

    // The start-up after login, logged line by line, in the accounting
    // period given (0: the current one); failures raise.
    virtual bool StartujVsechno(int obdobi = 0);
    // The unattended programs' shut-down hook; nothing here.
    virtual void UkonciVsechno();

    // Shows the message through MsgError when the condition is false.
    bool HlasHlaseni(bool podminka, const QString& zprava, const QString& idObjct, const QString& titulek,
        kve_Vaznost vaznost, int helpContext);
    // The busy counter; safe on a null user.
    static void ZvysCitac(TKUserLumra* user);
    static void SnizCitac(TKUserLumra* user);
    static bool JeCitac(const TKUserLumra* user);

    QString DejJmenoPocitace() const;
    QString DejMailDomenu() const;
    bool ValidaceUctu(const QString& ucet, const QString& doplnek);
    bool ValidaceStrediska(const QString& stredisko, const QString& doplnek);
    bool GetVlastniVzhled() const;
    QString DejRazeniProduktu() const;
    bool GetShowUnknownMail();
    // An SQL condition over TUZIVA; empty when nobody is left out.
    QString DejPodminkuUzivatelu(bool vcetneMe, bool interni, bool externi, bool systemovi) const;
    bool JeClenemSkupiny(const QString& idSkupiny);
    QString DejVlastnickouSkupinu(const QString& kodTridy, const QString& idSouvisejiciho);
    bool JeTvrdeMazaniMailu();
    // Reads the user's name, mail signature, mail limits and roles again.
    void NactiPodpisALimity();
    void NastavTvrdeMazaniMailu(bool tvrde);
    // Whether the data branch lets this client work now; a failed question refuses.
    bool KlientSmiPracovat(const QString& preambule);
    // The same with the question asked by the caller (beside its own, the
    // computer bound as Stanice): a refusal still tells its reason.
    bool KlientSmiPracovat(const QString& preambule, const std::function<bool()>& otazka);
    // The column that answers whether this client may work.
    static QString SqlKlientSmiPracovat();
    bool DejVolbuVzhleduEditu() const { return false; }
    void UkazProhlVazby(const QString& idVazby, TComponent* owner, bool modalne);
    void VypisPocetKurzoru();

    // Sender addresses, signature and advice counts.
    void NactiAdresy();
    void NactiPreferenceKal();
    QString DejVychoziAdresu() const;
    QString DejOdesilaciAdresu() const;
    QString DejPodpis() const;
    void NactiPocetAviz();
    // The count of a user's advices by class, in the dialect.
    static QString PocetAvizSql(const QString& idUzivatele);
    void KontrolaLimituAviz();
    void PotvrdNovaAviza();

    bool ExecuteAction(TBasicAction* action) override;

    std::function<void(TKUserLumra* user)> AfterCreate;
    std::function<void(TKDatoveTridy* tridy)> BeforeRecurDT;
    std::function<void(const QString& idVazby, TComponent* owner, bool otevriModalne)> OnUkazProhlVazby;
    std::function<void(TDataSet* queObj)> OnInfoCisRada;
    TNotifyEvent OnLogKliEnabChange;
    TNotifyEvent OnVypisPocKursoru;
    // Called after each step of StartujVsechno (a splash shows the progress).
    std::function<void(TKUserLumra* user)> OnPokrok;

protected:
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    // Fires OnPokrok.
    void HlasPokrok();

private:
    // Whether the session's login has just checked its branch (the client
    // may work there) and read this user's bits there.
    bool OverenoPrihlasenim(const TKSQLConnection* session) const;
    void NactiPristupKUcetnictvi();
    void NactiSkladoveSloupce();
    void NactiClassPref();
    void VytvorPreference();
    void NactiVolby(TKMemIniData* store);
    void NastavJazykKlienta();
    bool VerzeSmiBezet();
    bool Validace(const QString& dotaz, const QString& hodnota, const QString& text, const QString& doplnek,
        const QString& rutina, const QString& komentar);
    void PridejAdresy(const QString& dotaz, int druh);
    void PridejAdresyDistListu(const QString& id);
    void NastavVychoziAdresu();
    void NastavPreferovanouAdresu();
    bool ServerovaSchopnost(const QString& funkce) const;
    // The own organisation's column of TSUBJC.
    QString UdajOrganizace(const QString& sloupec) const;
    // Raises when a step of the unattended start-up failed.
    void Over(bool ok, const QString& krok);
    // The steps of StartujVsechno.
    bool StartujModely(int obdobi);

    TKSQLConnection* FConnection = nullptr;
    TKDatoveTridy* FDatoveTridy = nullptr;
    TKBaseDialog* FDialog = nullptr;
    std::unique_ptr<TKSezUzivAdres> FSezAdres;
    mutable bool FAdresyCekaji = false; // the initialisation left them to the first use
    std::unique_ptr<TKMemIniData> FPreference;
    std::unique_ptr<TKMemIniData> FPreferenceKal;
    mutable bool FPreferenceKalCekaji = false; // the initialisation left them to the first use
    std::unique_ptr<TKIniFile> FClassPref;
    std::unique_ptr<TEveActLink> FActionLink;
    TKEveActChngAviBase* FAkceAviz = nullptr;
    TKVolbyUzivatele FVolby;

    int FCitac = 0;
    quint32 FBarvaEditable = 0xFFFFFF;
    quint32 FBarvaFocusNonEdit = 0xFFFBF0;
    quint32 FBarvaFocusEditable = 0xCCFFFF;
    quint32 FBarvaNonEdit = 0xDFDFDF;
    quint16 FPravaAdmin = 0;
    // Where the bits were read: the session and its branch.
    const TKSQLConnection* FPravaAdminSpojeni = nullptr;
    QString FPravaAdminVetev;
    bool FUcetniZalozky = false;
    bool FDruhaRole = false;
    bool FSoukromaPosta = false;
    QString FIdDomovskeSkupiny;
    // The language the user's row holds, as last read or written.
    QString FJazykRadku;
    QString FSkladoveSloupce;
    bool FPristupKUcetnictvi = false;
    mutable std::optional<bool> FSmiMenitZaklCenik;
    bool FLogKliEnab = false;
    bool FVolbaTerminuUkolu = true;
    int FPovolenoNovych = -1;
    QString FFormatCasu = QStringLiteral("dd.mm.yy hh:nn");
    bool FBezobsluzny = false;
    bool FRoleDfltSkupiny = false;
    QString FPodpis;
    int FLimitEmailSend = 0;
    int FLimitEmailRcvKb = 0;
    Currency FLimitPovolPlat = Currency(-1);
};
