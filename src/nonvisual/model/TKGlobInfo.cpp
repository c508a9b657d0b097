/*
 * Keeps the session-wide settings of the application in one object and loads them from the TGLINF
 * table and from server variables. The variable readers and writers near the top carry the
 * loading: InitZaklad uses them to fill settings, periods, object IDs and defaults, and InitHlavni
 * then builds on those values for the dictionary, tax numbers and printing. FInicializovano, set
 * near the end of InitHlavni, turns later calls of both into no-ops unless a reload is asked for.
 * A connection has to be assigned through SetDatabase before loading. Small list classes for users
 * and stages stand at the end.
 */
#include "nonvisual/model/TKGlobInfo.h"

#include "kernel/KernelSession.h"
#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/model/KModelData.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKSnimekPromennych.h"
#include "platform/TMemIniFile.h"
#include "platform/TRegistry.h"
#include "platform/TStringList.h"
#include "platform/data/TField.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {

const QString Lumravia = QStringLiteral("LUMRAVIA");

// Builds the two arguments that the TGLINF statements refer to as :<Sekce and :<Nazev. The
// argument names here and the placeholders in the SQL texts have to stay the same.
TKSQLArgs Klic(const QString& sekce, const QString& nazev)
{
    return {SQLArgText(QStringLiteral("Sekce"), sekce), SQLArgText(QStringLiteral("Nazev"), nazev)};
}

// The PDF printers looked for in the user's settings, newest first.
std::vector<std::pair<QString, QString>> VychoziPdfTiskarny()
{
    return {{QStringLiteral("\\Software\\Zornetsoft\\QuovaPDF"), QStringLiteral("Quova PDF")},
            {QStringLiteral("\\Software\\Zornetsoft\\QuovaPDF7"), QStringLiteral("Quova PDF 7")},
            {QStringLiteral("\\Software\\PDFCreator"), QStringLiteral("PDFCreator")}};
}

// Splits a packed version into four parts, the highest byte first, so that versions can be
// compared part by part. For example 0x07050301 becomes 7, 5, 3, 1.
TKVerze VerzeZBajtu(quint32 v)
{
    return {int(v >> 24), int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
}

QString VerzeJakoText(const TKVerze& v)
{
    return ::VerzeNaText(v[0], v[1], v[2], v[3]);
}

} // namespace

// Turns four version numbers into display text. Release 0 is written as "beta", release 1 adds
// nothing and higher ones add a letter, so 7, 5, 3, 12 gives "7.5b (build12)".
QString VerzeNaText(int major, int minor, int release, int build)
{
    QString text = QStringLiteral("%1.%2").arg(major).arg(minor);
    if (release == 0)
        text += QStringLiteral("beta");
    else if (release > 1)
        text += QChar(release + 95);
    return text + QStringLiteral(" (build%1)").arg(build);
}

bool JeVerzeAktualni(const TKVerze& verze, const TKVerze& pozadovana)
{
    for (size_t i = 0; i < verze.size(); ++i) {
        if (verze[i] != pozadovana[i])
            return verze[i] > pozadovana[i];
    }
    return true;
}

// The required client version comes from Get_client_version() rather than from a constant, and
// VersionTest later measures the connection's client against it. The period list, the user list
// and the basket are owned here and live as long as this object.
TKGlobInfo::TKGlobInfo(TComponent* owner)
    : TKBaseGlobInfo(owner)
    , PozadovanaVerzeKlienta(VerzeZBajtu(Get_client_version()))
    , FSeznamObdobi(std::make_unique<TKSeznamObdobi>())
    , FSeznamUziv(std::make_unique<TKSeznamUziv>())
    , FObjBasket(std::make_unique<TKLumraObjBasket>())
{
    PdfTiskarny = VychoziPdfTiskarny();
    // The session context gets a plain pointer while ownership stays with FObjBasket, so the
    // destructor has to withdraw it.
    TKSessionContext::Current().SetObjBasket(FObjBasket.get());
}

TKGlobInfo::~TKGlobInfo()
{
    // Another object may have registered its own basket in the meantime, so the pointer is cleared
    // just when it is still ours.
    if (TKSessionContext::Current().ObjBasket() == FObjBasket.get())
        TKSessionContext::Current().SetObjBasket(nullptr);
    // Runs while FSeznamObdobi still exists, because SetDatabase also passes the null connection
    // on to that list. It also takes this object out of the connection's back pointer and its
    // notifications.
    SetDatabase(nullptr);
}

// Moves this object from one connection to another: the links to the old one are undone first,
// then the period list is switched and the new links are made. Null is allowed and just detaches.
void TKGlobInfo::SetDatabase(TKSQLConnection* value)
{
    if (FDatabase) {
        // The old connection may already serve a different settings object, whose link must
        // survive this detach.
        if (FDatabase->GlobInfo() == this)
            FDatabase->SetGlobInfo(nullptr);
        FDatabase->RemoveFreeNotification(this);
    }
    FDatabase = value;
    FSeznamObdobi->SetConnection(value);
    if (FDatabase) {
        FDatabase->SetGlobInfo(this);
        // The session may go first, even as our owner.
        FDatabase->FreeNotification(this);
    }
}

// Drops the pointers to a connection that is being destroyed. Without this, FDatabase and the
// period list would keep a dangling pointer, and the destructor would call methods on it through
// SetDatabase.
void TKGlobInfo::Notification(TComponent* component, TOperation operation)
{
    TKBaseGlobInfo::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FDatabase) {
        FDatabase = nullptr;
        FSeznamObdobi->SetConnection(nullptr);
    }
}

// Finishes the setup once the component is loaded: it hands the connection to the session context
// and works out the folders. A missing installation folder leads to a warning and does not stop
// the start.
void TKGlobInfo::Loaded()
{
    TKBaseGlobInfo::Loaded();
    TKSessionContext::Current().SetSession(FDatabase);
    InstalacniAdresar = DejInstalacniAdresar();
    DocasnyAdresar = DejTempAdresar();
    DatovaSlozka = DejDatovouSlozku();
    if (InstalacniAdresar.isEmpty())
        VarujKdyzNe(false, QStringLiteral("POZOR - v registrech není definován InstallDir"));
}

QString TKGlobInfo::VerzeKlienta()
{
    const QString verze = QCoreApplication::applicationVersion();
    const QStringList cisla = verze.split(QLatin1Char('.'));
    if (verze.isEmpty() || cisla.size() < 2)
        return QStringLiteral("Unknown");
    return QStringLiteral("V%1.%2 R%3 (b%4)")
        .arg(cisla.value(0), cisla.value(1), cisla.value(2, QStringLiteral("0")), cisla.value(3, QStringLiteral("0")));
}

// The basic reader on which the Int, Bool and Znak variants are built. With the snapshot on, the
// value comes from it and no query is sent from here; otherwise one query fetches it. An exception
// goes to ZpracujVyjimku and the caller gets an empty string, which the variants treat like a
// missing variable.
QString TKGlobInfo::DejPromennouStr(const QString& sekce, const QString& nazev)
{
    try {
        if (FSnimekPromennych)
            return FSnimekPromennych->Hodnota(sekce, nazev);
        return FDatabase->DejSQLStr(QStringLiteral("SET :Result = (SELECT HODNOTA_GLINF from TGLINF where "
                                                   "SEKCE_GLINF = :<Sekce and PROMENNA_GLINF = :<Nazev)"),
                                    QString(), Klic(sekce, nazev));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("DejPromennouStr(%1, %2)").arg(sekce, nazev));
        return QString();
    }
}

// Reads the long column BLOB_GLINF, the one that ZapisPromennou fills when dlouha is true. It
// queries the table directly even when the snapshot is on. A missing row gives an empty string.
QString TKGlobInfo::DejPromennouBlob(const QString& sekce, const QString& nazev)
{
    try {
        // A long value does not fit a single-value result: a cursor reads
        // it, with the section and name as quoted literals.
        TSQLQuovaDataSet ds;
        ds.SetConnection(FDatabase);
        ds.SetCommandText(QStringLiteral("SELECT BLOB_GLINF from TGLINF where SEKCE_GLINF = %1 and PROMENNA_GLINF = %2")
                              .arg(QuotedSQLStr(sekce), QuotedSQLStr(nazev)));
        ds.Open();
        return ds.Eof() ? QString() : ds.FieldByName(QStringLiteral("BLOB_GLINF"))->AsString();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("DejPromennouStr(%1, %2)").arg(sekce, nazev));
        return QString();
    }
}

// Missing, empty or blank text gives 0 without any report, while text that is not a whole number
// is reported and then also gives 0. Callers therefore cannot tell a stored 0 from a missing value
// and have to bring the result into range themselves.
int TKGlobInfo::DejPromennouInt(const QString& sekce, const QString& nazev)
{
    const QString text = DejPromennouStr(sekce, nazev).trimmed();
    bool ok = false;
    const int hodnota = text.toInt(&ok);
    if (text.isEmpty() || ok)
        return hodnota;
    ExceptLumravia e(QStringLiteral("\"%s\" není platné celé číslo"), {text}, kve_Stredni, this,
                     QStringLiteral("DejPromennouInt"));
    ZpracujVyjimku(e, this, QStringLiteral("DejPromennouInt"));
    return 0;
}

// Accepts TRUE and ANO in any letter case and with spaces around them. The default applies just to
// an empty value; other text, such as "1" or "YES", gives false even where def is true.
bool TKGlobInfo::DejPromennouBool(const QString& sekce, const QString& nazev, bool def)
{
    const QString text = DejPromennouStr(sekce, nazev).trimmed().toUpper();
    return text.isEmpty() ? def : text == QStringLiteral("TRUE") || text == QStringLiteral("ANO");
}

// Writes one variable, to BLOB_GLINF when dlouha is true and to HODNOTA_GLINF otherwise; the other
// column is left out of the statement. Errors, including a missing connection, are thrown to the
// caller, and a normal return is true.
bool TKGlobInfo::ZapisPromennou(const QString& sekce, const QString& nazev, bool dlouha, const QString& hodnota)
{
    if (!FDatabase)
        throw ExceptLumravia(QStringLiteral("Není přiřazen Connection"), {}, kve_Velka, this,
                             QStringLiteral("ZapisPromennou"), QStringLiteral("1"));
    // The snapshot would otherwise go on answering DejPromennouStr with the value from before this
    // write.
    if (FSnimekPromennych)
        FSnimekPromennych->Zneplatni();
    const QString sloupec = dlouha ? QStringLiteral("BLOB_GLINF") : QStringLiteral("HODNOTA_GLINF");
    TKSQLArgs args = Klic(sekce, nazev);
    args.push_back(SQLArgText(QStringLiteral("Hodnota"), hodnota));
    // The existence query chooses between UPDATE and INSERT. It is given a fresh key without the
    // Hodnota argument, since its text has no placeholder for it.
    const bool existuje = FDatabase->DejSQLBool(
        QStringLiteral("SET :Result = Exists(SELECT * from TGLINF where SEKCE_GLINF = :<Sekce and "
                       "PROMENNA_GLINF = :<Nazev)"),
        false, Klic(sekce, nazev));
    if (existuje)
        FDatabase->ProvedSQL(QStringLiteral("UPDATE TGLINF SET %1 = :<Hodnota where SEKCE_GLINF = :<Sekce and "
                                            "PROMENNA_GLINF = :<Nazev")
                                 .arg(sloupec),
                             args);
    else
        FDatabase->ProvedSQL(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, %1) VALUES "
                                            "(:<Sekce, :<Nazev, :<Hodnota)")
                                 .arg(sloupec),
                             args);
    return true;
}

// Turning the snapshot on a second time keeps the existing one, and without a connection the
// request has no effect. Turning it off discards the snapshot, so later reads go to the database
// again.
void TKGlobInfo::SetSnimekPromennych(bool zapnuto)
{
    if (!zapnuto)
        FSnimekPromennych.reset();
    else if (!FSnimekPromennych && FDatabase)
        FSnimekPromennych = std::make_unique<TKSnimekPromennych>(*FDatabase);
}

// Unlike the text and Bool writers, this one catches errors itself and answers false, so its
// callers have to look at the result.
bool TKGlobInfo::ZapisPromennou(const QString& sekce, const QString& nazev, int hodnota)
{
    try {
        return ZapisPromennou(sekce, nazev, false, QString::number(hodnota));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ZapisPromennou"));
        return false;
    }
}

// Stores the words TRUE and FALSE, the first of which DejPromennouBool recognises. Exceptions from
// the text writer pass through to the caller.
bool TKGlobInfo::ZapisPromennouBool(const QString& sekce, const QString& nazev, bool hodnota)
{
    return ZapisPromennou(sekce, nazev, false, hodnota ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

// Compares the data version, the client version and the SQL server and client libraries with what
// is required, and tells the user about differences. An outdated server or library gives 1 if the
// user chooses to go on and -1 otherwise. With tichy set, the data and application version checks
// and their messages are skipped, but the library checks still run.
int TKGlobInfo::VersionTest(bool tichy)
{
    try {
        // Developers work with data of any version: a capability of the
        // user on the server, not of the server's name.
        if (!FDatabase || FDatabase->DejSQLBool(QStringLiteral("SET :Result = Je_Vyvojar()"), false))
            return 0;
        TKBaseUser* user = FDatabase->UserLumra();
        bool dataAktualni = false;
        if (!tichy) {
            // Text that is not a number turns into 0 here, so a missing LAST_UPGRA is treated as
            // data older than a positive required version.
            const int verzeDat = FDatabase->DejPromennouStr(Lumravia, QStringLiteral("LAST_UPGRA")).trimmed().toInt();
            FVerzePozadovana = FDatabase->DejPromennouStr(Lumravia, QStringLiteral("LUMRA_VER_REQUIRED")).trimmed();
            dataAktualni = verzeDat == PozadovanaVerzeDat;
            if (!dataAktualni) {
                FDataNovejsi = verzeDat > PozadovanaVerzeDat;
                if (user)
                    user->MsgInfo(QStringLiteral("Data jsou %1(verze %2), než Lumravia.exe požaduje(verze %3)")
                                      .arg(FDataNovejsi ? QStringLiteral("novější") : QStringLiteral("starší"))
                                      .arg(verzeDat)
                                      .arg(PozadovanaVerzeDat),
                                  QStringLiteral("9781"), 0, 0, kve_Stredni, QStringLiteral("Jádro Lumravie"));
            }
            // An empty LUMRA_VER_REQUIRED switches this check off. Otherwise the texts must be
            // identical, so a newer client is refused just like an older one, and FDataNovejsi is
            // set in both cases.
            if (!FVerzePozadovana.isEmpty() && FVerzePozadovana != VerzeKlienta()) {
                FDataNovejsi = true;
                if (user)
                    user->MsgError(QStringLiteral("Vaše verze klientské části Lumravie - %1\r\nje jiná, než "
                                                  "doporučená - %2\r\n\r\nStart bude přerušen - nainstalujete si, "
                                                  "prosím, doporučenou verzi")
                                       .arg(VerzeKlienta(), FVerzePozadovana),
                                   QStringLiteral("9651"), 0, kve_Stredni, QStringLiteral("QuovaSQL"));
            }
        }
        // The four server properties are taken in order of weight, major part first, because
        // JeVerzeAktualni lets the earliest difference decide.
        const TKVerze server = {FDatabase->GetServerInfo(10), FDatabase->GetServerInfo(11),
                                FDatabase->GetServerInfo(12), FDatabase->GetServerInfo(13)};
        const TKVerze klient = VerzeZBajtu(TSQLQuovaConnection::ClientVersion());
        QString text;
        const bool serverOk = JeVerzeAktualni(server, PozadovanaVerzeServeru);
        const bool klientOk = JeVerzeAktualni(klient, PozadovanaVerzeKlienta);
        if (!serverOk)
            text = QStringLiteral("SQL server verze %1 není aktuální").arg(VerzeJakoText(server));
        if (!klientOk) {
            if (!text.isEmpty())
                text += QStringLiteral("\r\n");
            text += QStringLiteral("Klient verze %1 není aktuální").arg(VerzeJakoText(klient));
        }
        if (!serverOk || !klientOk) {
            // One version is named even when both are outdated: the server's requirement takes
            // precedence, and the client's is shown when the server is fine.
            text += QStringLiteral("\r\n\r\nPožádejte dodavatele o QuovaSQL ve verzi %1 !\r\n\r\nPokračovat ve "
                                   "spouštění Lumravie??")
                        .arg(VerzeJakoText(serverOk ? PozadovanaVerzeKlienta : PozadovanaVerzeServeru));
            // Without a user object there is nobody to ask, so the answer is -1, the same as a
            // refusal.
            return user && user->MsgWarning(text, QString(), 0, kve_Stredni, QString()) == 6 ? 1 : -1;
        }
        return dataAktualni ? 0 : 1;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("VersionTest"));
        return 1;
    }
}

// Brings a value into the range from od to po, both included. std::clamp requires that od is not
// greater than po.
int TKGlobInfo::Omez(int hodnota, int od, int po)
{
    return std::clamp(hodnota, od, po);
}

// Builds a number format with a fixed count of decimals: 3 gives ",0.000", while 0 or a negative
// count gives ",0" without a decimal point.
QString TKGlobInfo::FormatMist(int mist)
{
    return mist < 1 ? QStringLiteral(",0") : QStringLiteral(",0.") + QString(mist, QLatin1Char('0'));
}

// Takes the first character of a setting untrimmed, so a leading space would itself be the result.
// The default covers an empty value.
QChar TKGlobInfo::Znak(const QString& sekce, const QString& nazev, QChar def)
{
    const QString text = DejPromennouStr(sekce, nazev);
    return text.isEmpty() ? def : text[0];
}

// Loads the bulk of the settings, replacing missing values with defaults or limits where zero or
// empty would be unusable. InitZaklad calls it after the login procedure and before the steps that
// depend on IDs. The readers handle their own errors, but the direct FDatabase calls can throw,
// which ends the loading in InitZaklad.
void TKGlobInfo::NactiNastaveni()
{
    const QString obdo = QStringLiteral("OBDO");
    const QString obkoem = QStringLiteral("OBKOEM");
    const QString obpd = QStringLiteral("OBPD");
    // A missing value is read as 0 and raised to 2, and a stored 7 is cut to 4, so the length is
    // usable in either case. The same holds for the next setting, whose length also gives the
    // zeros in UsekNuly: 3 gives "000".
    StredDelkaId = Omez(DejPromennouInt(Lumravia, QStringLiteral("STRED_DELKA_ID")), 2, 4);
    UsekDelkaId = Omez(DejPromennouInt(Lumravia, QStringLiteral("USEK_DELKA_ID")), 2, 4);
    UsekNuly = QString(UsekDelkaId, QLatin1Char('0'));
    NutnyProduktDokov = DejPromennouBool(obdo, QStringLiteral("NUTNY_PRODUKT_DOKOV"), false);
    InventUctyParuj = DejPromennouBool(obdo, QStringLiteral("INVENT_UCTY_PARUJ"), false);
    ResitCertifDod = DejPromennouBool(obpd, QStringLiteral("RESIT_CERTIF_DOD"), false);
    PrefLangPreklNazev = DejPromennouStr(obpd, QStringLiteral("PREF_LANG_PREKL_NAZEV"));
    ZpUrcDatVystav = Znak(Lumravia, QStringLiteral("ZP_URC_DAT_VYSTAV"), QLatin1Char('U'));
    // Values under 60, including the 0 of a missing setting, are raised to 60. The divisor is a
    // floating-point number on purpose: 60 / 1440.0 gives about 0.0417, while integer division
    // would give 0.
    PeriodaOverDz = std::max(DejPromennouInt(obkoem, QStringLiteral("PERIODA_OVER_DZ")), 60) / 1440.0;
    NactiOrganizaci();
    PovolCastecneVystaveni = DejPromennouBool(obpd, QStringLiteral("POVOL_CASTECNE_VYSTAVENI"), false);
    DlVystavitProPrenos = DejPromennouBool(obpd, QStringLiteral("DL_VYSTAVIT_PRO_PRENOS"), false);
    ZpravaPoPrenosuRadku = DejPromennouBool(obdo, QStringLiteral("ZPRAVA_PRENOS_RADKU"), true);
    PodporaEvidPredm = DejPromennouBool(QStringLiteral("OBSU"), QStringLiteral("PODPORA_EVID_PREDM"), false);
    InboxMaxRecCount = DejPromennouInt(Lumravia, QStringLiteral("INBOX_MAX_REC_COUNT"));
    UctSlozkRezim = Znak(obdo, QStringLiteral("UCT_SLOZK_REZIM"), QLatin1Char('X'));
    // An unknown letter falls back to X, so code that branches on this mode meets just N, P or X.
    // The comparison is case-sensitive, and a stored "n" also becomes X.
    if (!QStringLiteral("NPX").contains(UctSlozkRezim))
        UctSlozkRezim = QLatin1Char('X');
    DfltRspObjDodav = DejPromennouStr(obpd, QStringLiteral("DFLT_RSP_OBJ_DODAV")).left(255);
    DfltRspObjZakaz = DejPromennouStr(obpd, QStringLiteral("DFLT_RSP_OBJ_ZAKAZ")).left(255);
    DatStartCopy = FDatabase->DejSQLDateTime(
        QStringLiteral("SET :Result = Str2Date( (SELECT HODNOTA_GLINF from TGLINF where SEKCE_GLINF = \"OBDO\" and "
                       "PROMENNA_GLINF = \"DAT_START_COPY\") )"),
        0);
    const int logovani = DejPromennouInt(Lumravia, QStringLiteral("LOG_LEVEL"));
    // The number is limited before the cast, so that a stored value outside the range cannot
    // become a severity that the enumeration does not have.
    FDatabase->SetUrovenLogovani(static_cast<kve_Vaznost>(Omez(logovani, kve_0, kve_Kriticka)));
    TKSessionContext::Current().SetPrahFixedPages(DejPromennouInt(Lumravia, QStringLiteral("MAX_FRAMES")));
    // This inner handler keeps a failure of these two reads from ending the whole loading.
    // PravaNaostro is read first, so if it fails, IdOffset is not read here; NastavIdOffset reads
    // that value again later.
    try {
        PravaNaostro = FDatabase->DejSQLBool(QStringLiteral("SET :Result = PravaNaostro"), false);
        IdOffset = FDatabase->GetPropertyValue(QStringLiteral("@LUMRAVIA"), QStringLiteral("Id_Offset"));
    } catch (const std::exception&) {
        // The step may fail on an older server; its values keep their defaults.
    }
    IpSmtpServer = DejPromennouStr(Lumravia, QStringLiteral("IP_SMTP"));
    PrvniAnal = DejPromennouStr(Lumravia, QStringLiteral("PRVNI_ANAL"));
    IdStageStart = DejPromennouStr(Lumravia, QStringLiteral("PROCMGMT_STARTSTAGE"));
    IdStageEnd = DejPromennouStr(Lumravia, QStringLiteral("PROCMGMT_ENDSTAGE"));
    ColorEditabled = DejPromennouInt(Lumravia, QStringLiteral("COLOR_EDT"));
    ColorNonEdit = DejPromennouInt(Lumravia, QStringLiteral("COLOR_DIS"));
    ColorFocusEditabled = DejPromennouInt(Lumravia, QStringLiteral("COLOR_EDT_FOCUS"));
    ColorFocusNonEdit = DejPromennouInt(Lumravia, QStringLiteral("COLOR_DIS_FOCUS"));
    TKSessionContext::Current().SetPravaNapul(DejPromennouBool(Lumravia, QStringLiteral("PRAVA_NAPUL"), false));
    ColorFolderText = DejPromennouInt(Lumravia, QStringLiteral("COLOR_FOLDER_TEXT"));
    ColorFolderPanel = DejPromennouInt(Lumravia, QStringLiteral("COLOR_FOLDER_PANEL"));
    SetPocetMistMnoz(DejPromennouInt(Lumravia, QStringLiteral("POCET_MIST_MNOZ")));
    // The format is built from the stored count, so the setter has to run first. The price format
    // below follows the same order.
    FormatMnoz = FormatMist(PocetMistMnoz());
    SetPocetMistCena(DejPromennouInt(Lumravia, QStringLiteral("POCET_MIST_CENA")));
    FormatCena = FormatMist(PocetMistCena());
    PocetMistAlter = DejPromennouBool(Lumravia, QStringLiteral("POCET_MIST_ALTER"), false);
    SetNewStructSelect(DejPromennouBool(Lumravia, QStringLiteral("NEW_STRUCT_SELECT"), false));
    ValidCharsTelNum = DejPromennouStr(Lumravia, QStringLiteral("VALID_CHARS_TEL_NUM"));
    SetFulltxtRefrOnline(DejPromennouStr(Lumravia, QStringLiteral("FULLTXT_REFR_ONLINE")));
    // An empty list would leave no character valid, so digits and the usual phone punctuation are
    // used instead.
    if (ValidCharsTelNum.isEmpty())
        ValidCharsTelNum = QStringLiteral("0123456789 ()+-/");
    NutitUpresneni = DejPromennouBool(obkoem, QStringLiteral("NUTIT_UPRESNENI"), false);
    PovolInterFwd = DejPromennouBool(obkoem, QStringLiteral("POVOL_INTER_FWD"), false);
    NactiNastaveniZbozi();
    DetailHist = DejPromennouBool(QStringLiteral("OBDMSMBX"), QStringLiteral("DETAIL_HIST"), false);
    CtrEditPolStrict = DejPromennouBool(QStringLiteral("OBDMSMBV"), QStringLiteral("CTR_EDIT_POL_STRICT"), true);
    AvizoPovoleno = DejPromennouBool(obkoem, QStringLiteral("AVIZO_POVOLENO"), false);
    AutoStopMailers = DejPromennouBool(obkoem, QStringLiteral("AUTO_STOP_MAILERS"), false);
    const QString marze = DejPromennouStr(QStringLiteral("OBPD"), QStringLiteral("MIN_MARZE_OBJEDNAVKY")).trimmed();
    // The value -100 doubles as the mark for "not set". A margin stored as exactly -100 therefore
    // also leaves MinMarzeNastavena false.
    MinMarzeObjednavky = marze.isEmpty() ? Currency(-100) : Currency::FromString(marze);
    MinMarzeNastavena = MinMarzeObjednavky != Currency(-100);
}

// The own organisation's domain and name and the user's right to rename
// documents in one round trip.
void TKGlobInfo::NactiOrganizaci()
{
    // The results are read by position, so the order of the expressions has to match the indexes
    // below. The CASE has no ELSE: without the right it yields null, and just the letter A counts
    // as true.
    const QStringList hodnoty = DejHodnoty(*FDatabase,
        {QStringLiteral("(SELECT DOMENA_SUBJC from TSUBJC where ID_SUBJC = IdUserOrgan)"),
         QStringLiteral("(SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = IdUserOrgan)"),
         QStringLiteral("(SELECT CASE WHEN LZE_MENIT_NAZ_DOKOV_UZIVA THEN \"A\" END from TUZIVA where ID_UZIVA = IdUserLumra)")});
    DomenaOrganizace = hodnoty[0];
    NazevOrganizace = hodnoty[1];
    LzeMenitNazDokov = hodnoty[2] == QLatin1String("A");
}

// The goods part of NactiNastaveni. MnozSlevy matters beyond this class state: InitHlavni uses it
// to decide whether quantity discounts are removed from the code lists.
void TKGlobInfo::NactiNastaveniZbozi()
{
    const QString obpd = QStringLiteral("OBPD");
    EanPrefix9 = DejPromennouStr(obpd, QStringLiteral("EAN_PREFIX")).size() == 9;
    MnozSlevy = DejPromennouBool(obpd, QStringLiteral("MNOZ_SLEVY"), false);
    ZobrVsechnySklZust = DejPromennouBool(obpd, QStringLiteral("ZOBR_VSECHNY_SKL_ZUST"), false);
    ResetCenNovyDokl = Znak(obpd, QStringLiteral("RESET_CEN_NOVY_DOKL"), QLatin1Char('V'));
    // Converted to upper case, so the default "n" ends up as "N" and comparisons elsewhere need to
    // expect capitals.
    ZpusobBlokaci = Znak(obpd, QStringLiteral("ZPUSOB_BLOKACI"), QLatin1Char('n')).toUpper();
    SklCenaGlobal = DejPromennouBool(obpd, QStringLiteral("SKL_CENA_GLOBAL"), false);
    CenikCenyVcetneDph = DejPromennouBool(obpd, QStringLiteral("CENIK_CENY_VCETNE_DPH"), false);
}

// The session's objects, the mail program's user and the number of own
// organisations in one round trip.
void TKGlobInfo::NactiIdObjektu()
{
    // Pairs each target field with the server expression that fills it. Adding a pair is enough to
    // load another ID, since the query and the loop below both follow this table.
    const std::pair<QString*, const char*> idy[] = {
        {&IdNoNameOsoba, "IdNoNameOsoba"}, {&IdNoNameOrgan, "IdNoNameOrgan"},     {&IdUserOrgan, "IdUserOrgan"},
        {&IdUserSystem, "IdUserSystem"},   {&IdZaklProdCenik, "IdZaklProdCenik"}, {&IdDfltGroup, "IdDfltGroup"},
    };
    QStringList vyrazy;
    for (const auto& idPromenne : idy)
        vyrazy << QStringLiteral("BigInt2Str(%1)").arg(QString::fromLatin1(idPromenne.second));
    vyrazy << QStringLiteral("BigInt2Str((SELECT ID_UZIVA from TUZIVA where WBLOGNM_UZIVA = \"LUMRAMAILER\"))")
           << QStringLiteral("BigInt2Str((SELECT Count(*) from TVLORG))");
    const QStringList hodnoty = DejHodnoty(*FDatabase, vyrazy);
    const qsizetype pocet = std::size(idy);
    for (qsizetype i = 0; i < pocet; ++i)
        *idy[i].first = hodnoty[i];
    // The two extra expressions come after the table's entries, so their indexes are counted from
    // pocet: with six pairs they are hodnoty[6] and hodnoty[7]. ViceOrganizaci is true from two
    // organisations up.
    IdUserLumraMailer = hodnoty[pocet].toLongLong();
    ViceOrganizaci = hodnoty[pocet + 1].toLongLong() > 1;
}

// Runs a query with a single :<Id placeholder. Callers cannot tell a rejected ID from a row that
// was not found, as both can give an empty string.
QString TKGlobInfo::DejSQLStrId(const QString& prikaz, const QString& id)
{
    // An empty or damaged ID finds nothing; it is never sent.
    if (!JePlatneId(id))
        return QString();
    return FDatabase->DejSQLStr(prikaz, QString(), {SQLArgId(QStringLiteral("Id"), id)});
}

// Loads the defaults of the own organisation and the objects tied to it. It has to follow
// NactiIdObjektu, because the web address at the end is looked up by IdUserOrgan.
void TKGlobInfo::NactiVlastniObjekty()
{
    IdSablPlatebUpom = DejPromennouStr(QStringLiteral("OBSU"), QStringLiteral("ID_SABL_PLATEB_UPOM"));
    // The stored template ID is replaced by what TSABLO returns for it, so an ID whose template no
    // longer exists does not stay in the field.
    if (!IdSablPlatebUpom.isEmpty())
        IdSablPlatebUpom = DejSQLStrId(
            QStringLiteral("SET :RESULT = (SELECT BigInt2Str(ID_SABLO) from TSABLO where ID_SABLO = :<Id )"),
            IdSablPlatebUpom.trimmed());
    // The own organisation's defaults, the no-name objects, the own
    // country, currency and language and the open payroll period with its
    // phase in one round trip. After_login_lumra has made the open period
    // the session's working one already.
    const QStringList hodnoty = DejHodnoty(*FDatabase,
        {QStringLiteral("(SELECT BigInt2Str(ID_DFLT_STOCK_VLORG) from TVLORG where ID_ORGAN_VLORG=IdUserOrgan)"),
         QStringLiteral("(SELECT BigInt2Str(ID_DFLT_CASH_VLORG) from TVLORG where ID_ORGAN_VLORG=IdUserOrgan)"),
         QStringLiteral("(SELECT BigInt2Str(ID_DFLT_BANK_ACC_VLORG) from TVLORG where ID_ORGAN_VLORG=IdUserOrgan)"),
         QStringLiteral("(SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT=IdNoNameOsoba)"),
         QStringLiteral("(SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT=IdNoNameOrgan)"), QStringLiteral("OwnCountry"),
         QStringLiteral("OwnCurrency"), QStringLiteral("SystemLang"), QStringLiteral("Int2Str(NrmMzObdOtevrene)"),
         QStringLiteral("(SELECT FAZE_MZOBD from TMZOBD where NRM_MZOBD = NrmMzObdOtevrene)")});
    // Takes the period and phase over locally from items 8 and 9. SetMzdObdPracovni is not used,
    // as it would send the server variables again.
    PrevezmiMzdObdPracovni(hodnoty[8].toInt(), hodnoty[9]);
    IdDfltStock = hodnoty[0];
    IdDfltCash = hodnoty[1];
    IdDfltBankAcc = hodnoty[2];
    NazevNoNameOsoba = hodnoty[3];
    NazevNoNameOrgan = hodnoty[4];
    IdCentralBank = DejPromennouStr(Lumravia, QStringLiteral("ID_CENTRAL_BANK"));
    Strediskova = DejPromennouBool(Lumravia, QStringLiteral("STREDISKOVA"), false);
    SetOwnCountry(hodnoty[5]);
    SetOwnCurrency(hodnoty[6]);
    SetSystemLang(hodnoty[7]);
    WwwOrganizace = DejSQLStrId(
        QStringLiteral("SET :Result = (SELECT WWW_ADRESA_SUBJC from TSUBJC where ID_SUBJC = :<Id)"), IdUserOrgan);
}

// Has its own handler, so a failure here clears the cost centre but lets InitZaklad finish with
// success.
void TKGlobInfo::NactiStredisko()
{
    // The default cost centre (one at most: a unique index), else any one; a
    // firm without cost centres has none to offer: no error. One question.
    try {
        IdsStredImplicit = FDatabase->DejSQLStr(QStringLiteral(
            "SET :RESULT = coalesce((SELECT IDS_STRED from TSTRED where IMPLICIT_STRED), "
            "(SELECT IDS_STRED from TSTRED LIMIT 1))"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("InitZaklad"), QStringLiteral("Neni stredisko"));
        IdsStredImplicit.clear();
    }
    IdsStredImplicit = IdsStredImplicit.trimmed();
}

// First stage of loading. It returns true at once when everything was loaded before and no reload
// is wanted. FInicializovano is not set here but in InitHlavni, so until that succeeds a repeated
// call loads everything again. Any exception that reaches this level is passed on to
// ZpracujVyjimku and gives false, with the fields filled up to that point keeping their new
// values.
bool TKGlobInfo::InitZaklad(int obdobi, bool reload, bool poPrihlaseni)
{
    if (FInicializovano && !reload)
        return true;
    try {
        // When the caller has just logged in, the procedure is not repeated. Otherwise it must run
        // before the reads below, since NactiVlastniObjekty relies on the working payroll period
        // it sets.
        if (!poPrihlaseni)
            FDatabase->ProvedSQL(QStringLiteral("CALL After_login_lumra(:<Obdobi, False, True)"),
                                 {SQLArgInt(QStringLiteral("Obdobi"), obdobi)});
        NactiNastaveni();
        // Zero means that no period was chosen, and the connection's current accounting period is
        // used.
        if (obdobi == 0)
            obdobi = FDatabase->DejIdAktUcObd().toInt();
        SetPlatceDph(FDatabase->DejSQLBool(QStringLiteral("SET :Result = Jsem_Platce_DPH"), true));
        // The lists are filled until the first complete initialisation and kept on a reload. The
        // periods have to be present before UcetniObdobi and DphObdobiAktualni are looked up
        // below, which point into that list.
        if (!FInicializovano) {
            FSeznamEtap.Nacti(FDatabase);
            FSeznamUziv->Nacti(FDatabase);
            FSeznamObdobi->Nacti();
        }
        UcetniObdobi = FSeznamObdobi->DejUcetniObdobiIdi(obdobi);
        DphObdobiAktualni = FSeznamObdobi->DejDphObdobiKDatu(
            FDatabase->DejSQLDateTime(QStringLiteral("SET :Result = Curr_Lumra_Date;"), Now()));
        NastavIdOffset();
        NactiIdObjektu();
        NactiVlastniObjekty();
        NactiStredisko();
        SetSQLQuovaExceptionClass<ELumraSQLException>();
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("InitZaklad"));
        return false;
    }
}

// Cuts the last 12 characters from a longer offset: 15 characters leave the first 3. Up to 12
// characters are returned unchanged.
QString TKGlobInfo::DejIdOffsetZkr() const
{
    return IdOffset.size() < 13 ? IdOffset : IdOffset.left(IdOffset.size() - 12);
}

// Reads the offset and gives the server its shortened form in hexadecimal, so a shortened "255" is
// sent as "FF". Text that is not a decimal number is sent as "0". Without an application name on
// the connection, nothing is sent.
void TKGlobInfo::NastavIdOffset()
{
    IdOffset = FDatabase->GetPropertyValueEx(QStringLiteral("@LUMRAVIA"), QStringLiteral("Id_Offset"), 0);
    const qulonglong x = DejIdOffsetZkr().trimmed().toULongLong();
    if (!FDatabase->Application().isEmpty())
        FDatabase->ProvedSQL(QStringLiteral("SET IdOffsetHexStr = :<Hex"),
                             {SQLArgText(QStringLiteral("Hex"), QString::number(x, 16).toUpper())});
}

// Removes the first occurrence of the three marks, in either letter case, and returns what
// remains. The default mask "%K-%R-%C" gives "--"; a mark used twice stays once.
QString TKGlobInfo::DejOddelovaceCisla(const QString& maska) const
{
    QString text = maska.isEmpty() ? QStringLiteral("%K-%R-%C") : maska;
    for (const QString& znacka : {QStringLiteral("%K"), QStringLiteral("%R"), QStringLiteral("%C")}) {
        const qsizetype pos = text.indexOf(znacka, 0, Qt::CaseInsensitive);
        if (pos >= 0)
            text.remove(pos, 2);
    }
    return text;
}

// An empty ID and the two no-name objects all count as nobody. The no-name IDs come from
// NactiIdObjektu.
bool TKGlobInfo::JeNikdo(const QString& id) const
{
    return id.isEmpty() || id == IdNoNameOrgan || id == IdNoNameOsoba;
}

// Removes one trailing backslash and then one trailing slash, so "a/b/" becomes "a/b". The path is
// not shortened further when several separators of the same kind end it.
QString TKGlobInfo::DejCestuExportu(const QString& slozka)
{
    QString cesta = slozka;
    if (cesta.endsWith(QLatin1Char('\\')))
        cesta.chop(1);
    if (cesta.endsWith(QLatin1Char('/')))
        cesta.chop(1);
    return cesta;
}

// Formats a period written as year and month, so 202403 becomes "03 / 2024". Zero and 220012 stand
// for an open start and end and get words instead.
QString TKGlobInfo::DejMzdObdText(int obdobi)
{
    if (obdobi == 0)
        return QStringLiteral("Start");
    if (obdobi == 220012)
        return QStringLiteral("Neomezeno");
    const QString cislo = QString::number(obdobi);
    return cislo.mid(4, 2) + QStringLiteral(" / ") + cislo.left(4);
}

// Second stage of loading, to be called after InitZaklad: the dictionary needs the ID lengths and
// MnozSlevy read there. It returns false if a step before the flag fails.
bool TKGlobInfo::InitHlavni(bool reload, bool vyvojar)
{
    if (FInicializovano && !reload)
        return true;
    bool vysledek = false;
    try {
        if (FDatovySlovnik) {
            FDatovySlovnik->NaplnData(StredDelkaId, UsekDelkaId, vyvojar);
            TKSeznamCiselniku* ciselniky = FDatovySlovnik->SeznamCiselniku();
            ciselniky->DoplnNalehavost(DejPromennouBool(Lumravia, QStringLiteral("NALEHAVOST_EXACT"), false));
            if (!MnozSlevy)
                ciselniky->OdeberSlevyZMnozstvi();
        }
        DicOrganizace = FDatabase->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT VATNO_ORGAN from TORGAN where ID_ORGAN = IdUserOrgan)"));
        NactiVlastniDic();
        NactiData();
        // From here on the initialisation counts as done. The printer search and the closed tax
        // periods follow the flag and the result, so an exception in them is reported but the
        // method still returns true.
        FInicializovano = true;
        TKBaseGlobInfo::SetStavBehu(0);
        vysledek = true;
        if (PdfPovoleno)
            NajdiPdfTiskarnu();
        NactiUzavreneDphObdobi();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("InitHlavni"));
    }
    return vysledek;
}

// Rebuilds the list of own tax numbers. Entry 0 is reserved for the organisation's main number and
// stays blank if TVATNO does not have it; the others follow from index 1, and the query leaves the
// main one out so it is not listed twice.
void TKGlobInfo::NactiVlastniDic()
{
    VlastniDic.assign(1, TVlastniDic());
    {
        TKCteni cteni(*FDatabase->QuePomocny(),
            QStringLiteral("SELECT VATNO_VATNO, STAT_VATNO from TVATNO where VATNO_VATNO = :<Dic"),
            {SQLArgText(QStringLiteral("Dic"), DicOrganizace)});
        if (!cteni.Data().Eof())
            VlastniDic[0] = {SloupecText(cteni.Data(), "VATNO_VATNO").left(14), SloupecText(cteni.Data(), "STAT_VATNO").left(3)};
    }
    TKCteni cteni(*FDatabase->QuePomocny(),
        QStringLiteral("SELECT USER VATNO_VATNO, STAT_VATNO from TVATOR, TVATNO where ID_ORGAN_VATOR=IdUserOrgan and "
                       "VATNO_VATOR<> :<Dic and VATNO_VATNO = VATNO_VATOR"),
        {SQLArgText(QStringLiteral("Dic"), DicOrganizace)});
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        VlastniDic.push_back({SloupecText(data, "VATNO_VATNO").left(14), SloupecText(data, "STAT_VATNO").left(3)});
}

// Finds the country of an own tax number by exact match; an unknown number is assigned to the own
// country.
QString TKGlobInfo::DejStatDic(const QString& dic) const
{
    for (const TVlastniDic& v : VlastniDic)
        if (v.Dic == dic)
            return v.Stat;
    return OwnCountry();
}

// The first match wins, so the main number in entry 0 takes precedence when several belong to the
// own country.
QString TKGlobInfo::DejDicVlastniZeme() const
{
    for (const TVlastniDic& v : VlastniDic)
        if (v.Stat == OwnCountry())
            return v.Dic;
    return QString();
}

// Loads the label export settings. One long variable holds a whole INI text whose sections are
// computer names, so each workstation finds its own program and paths. A computer without a
// section gets empty strings.
void TKGlobInfo::NactiData()
{
    try {
        TMemIniFile ini;
        TStringList radky;
        radky.SetText(DejPromennouBlob(QStringLiteral("OBPD"), QStringLiteral("LBL_EXP_DFLT_TYP")));
        ini.SetStrings(&radky);
        const QString sekce = DejJmenoPocitace();
        BarCodePrintProgram = ini.ReadString(sekce, QStringLiteral("LBL_EXP_EXEPATH"), QString());
        BarCodePrintParams = ini.ReadString(sekce, QStringLiteral("LBL_EXP_PARAMS"), QString());
        BarCodePrintExpMask = ini.ReadString(sekce, QStringLiteral("LBL_EXP_MASK"), QString());
        BarCodePrintExpPath = ini.ReadString(sekce, QStringLiteral("LBL_EXP_PATH"), QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("NactiData"));
    }
}

// Walks PdfTiskarny in its order and takes the first entry whose key exists for the current user,
// so the order of that list is the order of preference.
void TKGlobInfo::NajdiPdfTiskarnu()
{
    TRegistry registr(KEY_READ);
    registr.SetRootKey(HKEY_CURRENT_USER);
    for (const auto& [klic, tiskarna] : PdfTiskarny) {
        if (registr.KeyExists(klic)) {
            PdfTiskarna = tiskarna;
            PdfKlic = klic;
            BezPdf = false;
            return;
        }
    }
    BezPdf = true;
    // Also makes InitHlavni skip this search on a later reload, unless PdfPovoleno is set again
    // before it.
    PdfPovoleno = false;
}

// Finds the highest closed VAT period and marks it and the ones with a lower number as closed, so
// a gap in the database flags does not leave an earlier period open. With k = 12, periods 11 and
// 12 are marked and 13 is not.
TKDphObdobi* TKGlobInfo::NactiUzavreneDphObdobi()
{
    const int k = FDatabase->DejSQLInt(
        QStringLiteral("SET :Result = ( SELECT Max(IDI_DPHOB) from TDPHOB where UZAVRENO_DPHOB );"), 0);
    for (int i = 0; i < FSeznamObdobi->PocetDph(); ++i) {
        TKDphObdobi* obdobi = FSeznamObdobi->DejDphObdobiIndex(i);
        if (obdobi->Idi <= k)
            obdobi->Uzavreno = true;
    }
    PosledniUzavreneDphObdobi = FSeznamObdobi->DejDphObdobiIdi(k);
    return PosledniUzavreneDphObdobi;
}

// Works out the current part period on first use and keeps it, together with the previous one.
// While UcetniObdobi is missing, nothing is stored and a later call tries again. If today lies in
// no known part period, the last one of the accounting period is used.
TKDilciUcObdobi* TKGlobInfo::DejAktDilciObdobi()
{
    if (!FAktDilciObdobi && UcetniObdobi) {
        FAktDilciObdobi = FSeznamObdobi->DejDilciObdobiKDatu(Now());
        if (!FAktDilciObdobi)
            FAktDilciObdobi = UcetniObdobi->PosledniDilci;
        // The part period that ends the day before: January's is last
        // year's December, which no number one less names.
        FPredchoziDilciObdobi = FAktDilciObdobi ? FSeznamObdobi->DejDilciObdobiKDatu(FAktDilciObdobi->DtStart - 1) : nullptr;
        // Two fallbacks follow the search by date: first the number one lower, then the first part
        // of the accounting period.
        if (!FPredchoziDilciObdobi && FAktDilciObdobi)
            FPredchoziDilciObdobi = FSeznamObdobi->DejDilciObdobiIdi(FAktDilciObdobi->Idi - 1);
        if (!FPredchoziDilciObdobi)
            FPredchoziDilciObdobi = UcetniObdobi->PrvniDilci;
    }
    return FAktDilciObdobi;
}

TKDilciUcObdobi* TKGlobInfo::DejPredchoziDilciObdobi()
{
    // Called for its side effect, as it fills FPredchoziDilciObdobi along with the current period.
    DejAktDilciObdobi();
    return FPredchoziDilciObdobi;
}

QString TKGlobInfo::DejMaskuCisla() const
{
    const QString maska = UcetniObdobi ? UcetniObdobi->MaskaCisla : QString();
    return maska.isEmpty() ? QStringLiteral("%K-%R-%C") : maska;
}

int TKGlobInfo::DejMzdObdOtevrene()
{
    return FDatabase->DejSQLInt(QStringLiteral("SET :Result = NrmMzObdOtevrene;"), 0);
}

// Switches the working payroll period. The phase is read and the server variables are set before
// the local fields change, so an exception in either statement leaves this object with its former
// period.
void TKGlobInfo::SetMzdObdPracovni(int obdobi)
{
    const QString faze = FDatabase->DejSQLStr(
        QStringLiteral("SET :Result = (SELECT FAZE_MZOBD from TMZOBD where NRM_MZOBD = :<Obdobi);"), QString(),
        {SQLArgInt(QStringLiteral("Obdobi"), obdobi)});
    FDatabase->ProvedSQL(QStringLiteral("SET NrmMzObdPracovni = :<Obdobi;\r\nSET PrnMzdObStart = NrmMzObdPracovni;\r\n"
                                        "SET PrnMzdObEnd   = NrmMzObdPracovni;"),
                         {SQLArgInt(QStringLiteral("Obdobi"), obdobi)});
    PrevezmiMzdObdPracovni(obdobi, faze);
}

// Stores the period and its phase and then raises the event, so a handler already sees the new
// values. The event is raised even if the period is the same as before.
void TKGlobInfo::PrevezmiMzdObdPracovni(int obdobi, const QString& faze)
{
    FMzdObdPracovni = obdobi;
    // The position in "PZOU" gives the phase number: P is 1, Z is 2, O is 3 and U is 4. An empty
    // or unknown phase is not found, and -1 + 1 gives 0.
    const qsizetype pozice = QStringLiteral("PZOU").indexOf(faze.isEmpty() ? QLatin1Char(' ') : faze.at(0));
    FFazeMzdObdPrac = quint8(pozice + 1);
    if (OnMzdObdPracChange)
        OnMzdObdPracChange(this);
}

QString TKGlobInfo::GetMzdObdPracFazeAsString() const
{
    // The order must match the letters "PZOU" in PrevezmiMzdObdPracovni, with entry 0 for an
    // unknown phase. Numbers above 4 are also shown as unknown.
    static const char* const faze[] = {"! neznámá fáze !", "Příprava", "Zadávání", "Opravné zadávání", "Uzavřeno"};
    return QString::fromUtf8(faze[FFazeMzdObdPrac <= 4 ? FFazeMzdObdPrac : 0]);
}

bool TKGlobInfo::JeSablonaDodavky()
{
    return FDatabase->DejSQLBool(QStringLiteral(
        "SET :Result = Exists(SELECT USER * from TSABLO, TSLDOK where ID_SLDOK = ID_SABLO and DODAVKA_SLDOK)"));
}

// Needs both a matching template and the setting IST_ENAB in section OBDODL; with the setting
// missing, the default passed to the server is False.
bool TKGlobInfo::JeSablonaDokladu()
{
    return FDatabase->DejSQLBool(
        QStringLiteral("SET :Result = Exists(SELECT USER * from TSABLO, TSLDOK where ID_SLDOK = ID_SABLO and IST_SLDOK) "
                       "and GLINF_GETBOOLEAN(\"OBDODL\",\"IST_ENAB\",False)"));
}

TKSeznamUziv::TKSeznamUziv()
{
    SetUnikatni(true);
}

// Refills the list from the server, sorted by name and without template users. Cele2 carries the
// internal user flag as 1 or 0.
void TKSeznamUziv::Nacti(TKSQLConnection* session)
{
    Vymaz();
    TKCteni cteni(*session->QuePomocny(),
        QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT, INTERNI_UZIVA from TOBJCT, TUZIVA where TRIDA_OBJCT = "
                       "\"OBSUOSUZ\" and SABLONA_OBJCT=false and ID_OBJCT=ID_UZIVA order by NAZEV_OBJCT"));
    TKBaseDatObjekt zaznam;
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        // One record is reused for all rows, and clearing it keeps values of the previous user
        // from being carried over.
        zaznam.Clear();
        zaznam.SetId(SloupecText(data, "ID_OBJCT"));
        zaznam.SetNazev(SloupecText(data, "NAZEV_OBJCT"));
        zaznam.SetCele2(SloupecBool(data, "INTERNI_UZIVA") ? 1 : 0);
        PridejObjekt(zaznam, false);
    }
}

// Replaces the stages with the server's current ones, so calling it again does not add duplicates.
void TKSeznamEtap::Nacti(TKSQLConnection* session)
{
    FEtapy.clear();
    TKCteni cteni(*session->QuePomocny(), QStringLiteral("SELECT ID_STAGE, NAME_STAGE from TSTAGE order by ID_STAGE"));
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        FEtapy.emplace_back(SloupecText(data, "ID_STAGE"), SloupecText(data, "NAME_STAGE"));
}

// Searches from the start and returns an empty string for an unknown stage, the same as for a
// stage stored without a name.
QString TKSeznamEtap::DejNazevEtapy(const QString& idEtapy) const
{
    for (const auto& [id, nazev] : FEtapy)
        if (id == idEtapy)
            return nazev;
    return QString();
}

TKLumraObjBasket::TKLumraObjBasket()
{
    SetUnikatni(true);
}
