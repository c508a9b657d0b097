#pragma once

#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TKDilciUcObdobi;
class TKDphObdobi;
class TKSQLConnection;
class TKSeznamObdobi;
class TKSnimekPromennych;
class TKUcetniObdobi;

// A version as four numbers: major, minor, release, build.
using TKVerze = std::array<int, 4>;

// "8.1beta (build7)": release 0 is "beta", 1 nothing, n the letter n + 95.
QString VerzeNaText(int major, int minor, int release, int build);
// Whether the version is the required one or newer (compared number by number).
bool JeVerzeAktualni(const TKVerze& verze, const TKVerze& pozadovana);
// The data version that this program expects (LAST_UPGRA of the data).
constexpr int PozadovanaVerzeDat = 19542;

// The system's users (each once), loaded after login.
class TKSeznamUziv : public TKDatObjList {
public:
    TKSeznamUziv();
    // Every user object by name; the second integer of a record is 1 for an
    // internal user.
    void Nacti(TKSQLConnection* session);
    TKBaseDatObjekt* DejUzivatele(int index) const { return Objekt(index); }
};

// The workflow stages by ID.
class TKSeznamEtap {
public:
    void Nacti(TKSQLConnection* session);
    int Count() const { return int(FEtapy.size()); }
    // Empty for an unknown stage.
    QString DejNazevEtapy(const QString& idEtapy) const;

private:
    std::vector<std::pair<QString, QString>> FEtapy; // ID, name
};

// The basket into which the user copies objects (each once).
class TKLumraObjBasket : public TKDatObjList {
public:
    TKLumraObjBasket();
};

// A VAT number of the own organisation and its country.
struct TVlastniDic {
    QString Dic;
    QString Stat;
};

// The firm's global settings: the variables of TGLINF and what the start-up
// after login reads from the server. Sections and names reach the server as
// host variables.
class TKGlobInfo : public TKBaseGlobInfo {
    Q_OBJECT
public:
    explicit TKGlobInfo(TComponent* owner = nullptr);
    ~TKGlobInfo() override;

    // After the form is read: the session becomes the program's global one
    // and the folders are found; a missing install folder only warns.
    void Loaded() override;
    QString InstalacniAdresar;
    QString DocasnyAdresar;
    QString DatovaSlozka;

    TKSQLConnection* Database() const { return FDatabase; }
    // Binds the settings to the session (and the previous session loses them).
    void SetDatabase(TKSQLConnection* value);

    // Variables of TGLINF; a missing one reads empty (0, the default).
    QString DejPromennouStr(const QString& sekce, const QString& nazev);
    QString DejPromennouBlob(const QString& sekce, const QString& nazev);
    int DejPromennouInt(const QString& sekce, const QString& nazev);
    bool DejPromennouBool(const QString& sekce, const QString& nazev, bool def);
    // Inserts or updates the row; the long value goes to BLOB_GLINF. Raises
    // ExceptLumravia without a session.
    bool ZapisPromennou(const QString& sekce, const QString& nazev, bool dlouha, const QString& hodnota);
    bool ZapisPromennou(const QString& sekce, const QString& nazev, int hodnota);
    bool ZapisPromennouBool(const QString& sekce, const QString& nazev, bool hodnota);
    // While on, DejPromennouStr answers from one SELECT of the whole table,
    // read on the first question and again after ZapisPromennou (a start-up
    // asks for some sixty variables); off, each one is asked for.
    void SetSnimekPromennych(bool zapnuto);

    // -1 stop the start, 0 everything current, 1 go on.
    int VersionTest(bool tichy);
    // The basic settings after login; false when they could not be read.
    // Period 0 means the session's current accounting period. poPrihlaseni:
    // the caller has just run After_login_lumra with this period, so the
    // session variables are not set again.
    bool InitZaklad(int obdobi, bool reload, bool poPrihlaseni = false);
    // The data dictionary, code lists, VAT numbers and machine-local
    // settings; runs once (after the logged-in user is initialised, whose
    // language the dictionary reads). A developer gets technical names in
    // the hints.
    bool InitHlavni(bool reload, bool vyvojar);

    TKDatovySlovnik* DatovySlovnik() const { return FDatovySlovnik; }
    void SetDatovySlovnik(TKDatovySlovnik* value) { FDatovySlovnik = value; }

    TKSeznamObdobi* SeznamObdobi() const { return FSeznamObdobi.get(); }
    TKSeznamUziv* SeznamUziv() const { return FSeznamUziv.get(); }
    const TKSeznamEtap& SeznamEtap() const { return FSeznamEtap; }
    TKLumraObjBasket* DejObjBasket() const { return FObjBasket.get(); }
    // The current accounting period and the VAT periods the start-up found.
    TKUcetniObdobi* UcetniObdobi = nullptr;
    TKDphObdobi* DphObdobiAktualni = nullptr;
    TKDphObdobi* PosledniUzavreneDphObdobi = nullptr;
    // The part period of today (else the last of the current accounting
    // period) and the one before it, found on first demand.
    TKDilciUcObdobi* DejAktDilciObdobi();
    TKDilciUcObdobi* DejPredchoziDilciObdobi();
    // "%K-%R-%C" without a current period or mask.
    QString DejMaskuCisla() const;
    // Marks the VAT periods closed up to the highest closed one and answers it.
    TKDphObdobi* NactiUzavreneDphObdobi();

    // The country of one of the own VAT numbers (OwnCountry when unknown),
    // and the own VAT number of the home country.
    QString DejStatDic(const QString& dic) const;
    QString DejDicVlastniZeme() const;
    std::vector<TVlastniDic> VlastniDic;

    // The working payroll period (YYYYMM) and its phase 0..4; setting it
    // tells the server and fires OnMzdObdPracChange.
    int MzdObdPracovni() const { return FMzdObdPracovni; }
    void SetMzdObdPracovni(int obdobi);
    quint8 FazeMzdObdPrac() const { return FFazeMzdObdPrac; }
    int DejMzdObdOtevrene();
    QString DejMzdObdOtevreneText() { return DejMzdObdText(DejMzdObdOtevrene()); }
    QString DejMzdObdPracovniText() const { return DejMzdObdText(FMzdObdPracovni); }
    QString GetMzdObdPracFazeAsString() const;
    std::function<void(TKGlobInfo*)> OnMzdObdPracChange;

    // Label export of this computer, from the ini text of OBPD/LBL_EXP_DFLT_TYP.
    void NactiData();
    QString BarCodePrintExpPath;
    QString BarCodePrintExpMask;
    QString BarCodePrintProgram;
    QString BarCodePrintParams;

    // The first PDF printer found in the user's settings (PdfTiskarny);
    // none switches PDF output off.
    void NajdiPdfTiskarnu();
    bool PdfPovoleno = true;
    bool BezPdf = false;
    QString PdfTiskarna;
    QString PdfKlic;
    // Settings keys and names of the PDF printers looked for, in order.
    std::vector<std::pair<QString, QString>> PdfTiskarny;

    QString DejEmailAdrSendPref() { return DejPromennouStr(QStringLiteral("OBKOEM"), QStringLiteral("EMAIL_ADR_SEND_PREF")); }
    bool JeSablonaDodavky();
    bool JeSablonaDokladu();
    bool JsouDatoveSchranky() const { return true; }

    QString DejIdOffsetZkr() const;
    void NastavIdOffset();
    QString DejOddelovaceCisla(const QString& maska) const;
    bool JeNikdo(const QString& id) const;
    static QString DejCestuExportu(const QString& slozka);
    static QString DejMzdObdText(int obdobi);

    // The program's own version text and the client version the data recommend.
    static QString VerzeKlienta();
    QString VerzePozadovana() const { return FVerzePozadovana; }
    bool DataNovejsi() const { return FDataNovejsi; }
    bool Inicializovano() const { return FInicializovano; }
    void SetInicializovano(bool value) { FInicializovano = value; }

    // The required versions of the database server and of the client library.
    TKVerze PozadovanaVerzeServeru = {15, 0, 0, 0};
    TKVerze PozadovanaVerzeKlienta;

    // Settings read by InitZaklad.
    bool NutnyProduktDokov = false;
    bool InventUctyParuj = false;
    bool ResitCertifDod = false;
    QString PrefLangPreklNazev;
    bool LzeMenitNazDokov = false;
    bool PovolCastecneVystaveni = false;
    bool DlVystavitProPrenos = false;
    // The message after a bulk transfer of document rows (OBDO/ZPRAVA_PRENOS_RADKU).
    bool ZpravaPoPrenosuRadku = true;
    QString DfltRspObjDodav;
    QString DfltRspObjZakaz;
    TDateTime DatStartCopy = 0;
    QString PrvniAnal;
    int ColorEditabled = 0;
    int ColorNonEdit = 0;
    int ColorFocusEditabled = 0;
    int ColorFocusNonEdit = 0;
    int ColorFolderPanel = 0;
    int ColorFolderText = 0;
    bool NutitUpresneni = false;
    bool PovolInterFwd = false;
    QChar ResetCenNovyDokl = QLatin1Char('V');
    QChar ZpusobBlokaci = QLatin1Char('N');
    bool SklCenaGlobal = false;
    bool CenikCenyVcetneDph = false;
    bool DetailHist = false;
    bool CtrEditPolStrict = false;
    bool AutoStopMailers = false;
    bool ViceOrganizaci = false;
    bool Strediskova = false;
    QString IdSablPlatebUpom;
    QString IdDfltStock;
    QString IdDfltCash;
    QString IdDfltBankAcc;
    QString NazevNoNameOsoba;
    QString NazevNoNameOrgan;
    QString IdCentralBank;
    QString WwwOrganizace;
    QString DomenaOrganizace;
    QString DicOrganizace;
    QString IdsStredImplicit;
    int StredDelkaId = 0;
    int UsekDelkaId = 0;
    QString UsekNuly;
    QChar ZpUrcDatVystav = QLatin1Char('U');
    double PeriodaOverDz = 0;
    int InboxMaxRecCount = 0;
    QChar UctSlozkRezim = QLatin1Char('X');
    QString FormatMnoz;
    QString FormatCena;
    bool PocetMistAlter = true;
    QString ValidCharsTelNum;
    bool EanPrefix9 = false;
    bool ZobrVsechnySklZust = false;
    bool PodporaEvidPredm = false;
    bool MnozSlevy = false;
    bool AvizoPovoleno = true;
    Currency MinMarzeObjednavky = Currency(-100);
    bool MinMarzeNastavena = false;
    QString IpSmtpServer;
    QString IdStageStart;
    QString IdStageEnd;
    bool PravaNaostro = false;
    QString IdOffset;
    QString IdNoNameOsoba;
    QString IdNoNameOrgan;
    QString IdUserOrgan;
    QString IdUserSystem;
    QString IdZaklProdCenik;
    QString IdDfltGroup;
    QString NazevOrganizace;
    qint64 IdUserLumraMailer = -1;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void NactiNastaveni();
    void NactiNastaveniZbozi();
    void NactiIdObjektu();
    void NactiOrganizaci();
    // The working payroll period the session has, with its phase's letter.
    void PrevezmiMzdObdPracovni(int obdobi, const QString& faze);
    void NactiVlastniObjekty();
    void NactiStredisko();
    void NactiVlastniDic();
    QString DejSQLStrId(const QString& prikaz, const QString& id);
    static int Omez(int hodnota, int od, int po);
    static QString FormatMist(int mist);
    QChar Znak(const QString& sekce, const QString& nazev, QChar def);

    TKSQLConnection* FDatabase = nullptr;
    TKDatovySlovnik* FDatovySlovnik = nullptr;
    std::unique_ptr<TKSeznamObdobi> FSeznamObdobi;
    std::unique_ptr<TKSeznamUziv> FSeznamUziv;
    TKSeznamEtap FSeznamEtap;
    std::unique_ptr<TKLumraObjBasket> FObjBasket;
    std::unique_ptr<TKSnimekPromennych> FSnimekPromennych;
    TKDilciUcObdobi* FAktDilciObdobi = nullptr;
    TKDilciUcObdobi* FPredchoziDilciObdobi = nullptr;
    int FMzdObdPracovni = 0;
    quint8 FFazeMzdObdPrac = 0;
    QString FVerzePozadovana;
    bool FDataNovejsi = false;
    bool FInicializovano = false;
};
