#pragma once

#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"

#include <QString>
#include <array>

class TKDatovySlovnik;
class TKSQLConnection;

// A version as four numbers: major, minor, release, build.
using TKVerze = std::array<int, 4>;

// "8.1beta (build7)": release 0 is "beta", 1 nothing, n the letter n + 95.
QString VerzeNaText(int major, int minor, int release, int build);
// Whether the version is the required one or newer (compared number by number).
bool JeVerzeAktualni(const TKVerze& verze, const TKVerze& pozadovana);
// The data version that this program expects (LAST_UPGRA of the data).
constexpr int PozadovanaVerzeDat = 17235;

// The firm's global settings: the variables of TGLINF and what the start-up
// after login reads from the server. Sections and names reach the server as
// host variables.
class TKGlobInfo : public TKBaseGlobInfo {
    Q_OBJECT
public:
    explicit TKGlobInfo(TComponent* owner = nullptr);
    ~TKGlobInfo() override;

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

    // -1 stop the start, 0 everything current, 1 go on.
    int VersionTest(bool tichy);
    // The basic settings after login; false when they could not be read.
    // Period 0 means the session's current accounting period.
    bool InitZaklad(int obdobi, bool reload);
    // The data dictionary, code lists, VAT numbers and machine-local
    // settings; runs once (after the logged-in user is initialised, whose
    // language the dictionary reads). A developer gets technical names in
    // the hints.
    bool InitHlavni(bool reload, bool vyvojar);

    TKDatovySlovnik* DatovySlovnik() const { return FDatovySlovnik; }
    void SetDatovySlovnik(TKDatovySlovnik* value) { FDatovySlovnik = value; }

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
    bool PlatceDph = true;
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

private:
    void NactiNastaveni();
    void NactiIdObjektu();
    static int Omez(int hodnota, int od, int po);
    static QString FormatMist(int mist);
    QChar Znak(const QString& sekce, const QString& nazev, QChar def);

    TKSQLConnection* FDatabase = nullptr;
    TKDatovySlovnik* FDatovySlovnik = nullptr;
    QString FVerzePozadovana;
    bool FDataNovejsi = false;
    bool FInicializovano = false;
};
