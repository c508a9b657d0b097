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
#include "platform/data/TField.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

const QString Lumravia = QStringLiteral("LUMRAVIA");

TKSQLArgs Klic(const QString& sekce, const QString& nazev)
{
    return {SQLArgText(QStringLiteral("Sekce"), sekce), SQLArgText(QStringLiteral("Nazev"), nazev)};
}

TKVerze VerzeZBajtu(quint32 v)
{
    return {int(v >> 24), int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
}

QString VerzeJakoText(const TKVerze& v)
{
    return ::VerzeNaText(v[0], v[1], v[2], v[3]);
}

} // namespace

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

TKGlobInfo::TKGlobInfo(TComponent* owner)
    : TKBaseGlobInfo(owner)
    , PozadovanaVerzeKlienta(VerzeZBajtu(Get_client_version()))
{
}

TKGlobInfo::~TKGlobInfo()
{
    SetDatabase(nullptr);
}

void TKGlobInfo::SetDatabase(TKSQLConnection* value)
{
    if (FDatabase && FDatabase->GlobInfo() == this)
        FDatabase->SetGlobInfo(nullptr);
    FDatabase = value;
    if (FDatabase)
        FDatabase->SetGlobInfo(this);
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

QString TKGlobInfo::DejPromennouStr(const QString& sekce, const QString& nazev)
{
    try {
        return FDatabase->DejSQLStr(QStringLiteral("SET :Result = (SELECT HODNOTA_GLINF from TGLINF where "
                                                   "SEKCE_GLINF = :<Sekce and PROMENNA_GLINF = :<Nazev)"),
                                    QString(), Klic(sekce, nazev));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("DejPromennouStr(%1, %2)").arg(sekce, nazev));
        return QString();
    }
}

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

bool TKGlobInfo::DejPromennouBool(const QString& sekce, const QString& nazev, bool def)
{
    const QString text = DejPromennouStr(sekce, nazev).trimmed().toUpper();
    return text.isEmpty() ? def : text == QStringLiteral("TRUE") || text == QStringLiteral("ANO");
}

bool TKGlobInfo::ZapisPromennou(const QString& sekce, const QString& nazev, bool dlouha, const QString& hodnota)
{
    if (!FDatabase)
        throw ExceptLumravia(QStringLiteral("Není přiřazen Connection"), {}, kve_Velka, this,
                             QStringLiteral("ZapisPromennou"), QStringLiteral("1"));
    const QString sloupec = dlouha ? QStringLiteral("BLOB_GLINF") : QStringLiteral("HODNOTA_GLINF");
    TKSQLArgs args = Klic(sekce, nazev);
    args.push_back(SQLArgText(QStringLiteral("Hodnota"), hodnota));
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

bool TKGlobInfo::ZapisPromennou(const QString& sekce, const QString& nazev, int hodnota)
{
    try {
        return ZapisPromennou(sekce, nazev, false, QString::number(hodnota));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ZapisPromennou"));
        return false;
    }
}

bool TKGlobInfo::ZapisPromennouBool(const QString& sekce, const QString& nazev, bool hodnota)
{
    return ZapisPromennou(sekce, nazev, false, hodnota ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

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
            text += QStringLiteral("\r\n\r\nPožádejte dodavatele o QuovaSQL ve verzi %1 !\r\n\r\nPokračovat ve "
                                   "spouštění Lumravie??")
                        .arg(VerzeJakoText(serverOk ? PozadovanaVerzeKlienta : PozadovanaVerzeServeru));
            return user && user->MsgWarning(text, QString(), 0, kve_Stredni, QString()) == 6 ? 1 : -1;
        }
        return dataAktualni ? 0 : 1;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("VersionTest"));
        return 1;
    }
}

int TKGlobInfo::Omez(int hodnota, int od, int po)
{
    return std::clamp(hodnota, od, po);
}

QString TKGlobInfo::FormatMist(int mist)
{
    return mist < 1 ? QStringLiteral(",0") : QStringLiteral(",0.") + QString(mist, QLatin1Char('0'));
}

QChar TKGlobInfo::Znak(const QString& sekce, const QString& nazev, QChar def)
{
    const QString text = DejPromennouStr(sekce, nazev);
    return text.isEmpty() ? def : text[0];
}

void TKGlobInfo::NactiNastaveni()
{
    const QString obpd = QStringLiteral("OBPD");
    StredDelkaId = Omez(DejPromennouInt(Lumravia, QStringLiteral("STRED_DELKA_ID")), 2, 4);
    UsekDelkaId = Omez(DejPromennouInt(Lumravia, QStringLiteral("USEK_DELKA_ID")), 2, 4);
    UsekNuly = QString(UsekDelkaId, QLatin1Char('0'));
    ZpUrcDatVystav = Znak(Lumravia, QStringLiteral("ZP_URC_DAT_VYSTAV"), QLatin1Char('U'));
    PeriodaOverDz = std::max(DejPromennouInt(QStringLiteral("OBKOEM"), QStringLiteral("PERIODA_OVER_DZ")), 60) / 1440.0;
    InboxMaxRecCount = DejPromennouInt(Lumravia, QStringLiteral("INBOX_MAX_REC_COUNT"));
    UctSlozkRezim = Znak(QStringLiteral("OBDO"), QStringLiteral("UCT_SLOZK_REZIM"), QLatin1Char('X'));
    if (!QStringLiteral("NPX").contains(UctSlozkRezim))
        UctSlozkRezim = QLatin1Char('X');
    const int logovani = DejPromennouInt(Lumravia, QStringLiteral("LOG_LEVEL"));
    FDatabase->SetUrovenLogovani(static_cast<kve_Vaznost>(Omez(logovani, kve_0, kve_Kriticka)));
    TKSessionContext::Current().SetPrahFixedPages(DejPromennouInt(Lumravia, QStringLiteral("MAX_FRAMES")));
    IpSmtpServer = DejPromennouStr(Lumravia, QStringLiteral("IP_SMTP"));
    IdStageStart = DejPromennouStr(Lumravia, QStringLiteral("PROCMGMT_STARTSTAGE"));
    IdStageEnd = DejPromennouStr(Lumravia, QStringLiteral("PROCMGMT_ENDSTAGE"));
    SetPocetMistMnoz(DejPromennouInt(Lumravia, QStringLiteral("POCET_MIST_MNOZ")));
    FormatMnoz = FormatMist(PocetMistMnoz());
    SetPocetMistCena(DejPromennouInt(Lumravia, QStringLiteral("POCET_MIST_CENA")));
    FormatCena = FormatMist(PocetMistCena());
    PocetMistAlter = DejPromennouBool(Lumravia, QStringLiteral("POCET_MIST_ALTER"), false);
    SetNewStructSelect(DejPromennouBool(Lumravia, QStringLiteral("NEW_STRUCT_SELECT"), false));
    ValidCharsTelNum = DejPromennouStr(Lumravia, QStringLiteral("VALID_CHARS_TEL_NUM"));
    SetFulltxtRefrOnline(DejPromennouStr(Lumravia, QStringLiteral("FULLTXT_REFR_ONLINE")));
    if (ValidCharsTelNum.isEmpty())
        ValidCharsTelNum = QStringLiteral("0123456789 ()+-/");
    EanPrefix9 = DejPromennouStr(obpd, QStringLiteral("EAN_PREFIX")).size() == 9;
    MnozSlevy = DejPromennouBool(obpd, QStringLiteral("MNOZ_SLEVY"), false);
    ZobrVsechnySklZust = DejPromennouBool(obpd, QStringLiteral("ZOBR_VSECHNY_SKL_ZUST"), false);
    PodporaEvidPredm = DejPromennouBool(QStringLiteral("OBSU"), QStringLiteral("PODPORA_EVID_PREDM"), false);
    AvizoPovoleno = DejPromennouBool(QStringLiteral("OBKOEM"), QStringLiteral("AVIZO_POVOLENO"), false);
    const QString marze = DejPromennouStr(obpd, QStringLiteral("MIN_MARZE_OBJEDNAVKY")).trimmed();
    MinMarzeObjednavky = marze.isEmpty() ? Currency(-100) : Currency::FromString(marze);
    MinMarzeNastavena = MinMarzeObjednavky != Currency(-100);
}

void TKGlobInfo::NactiIdObjektu()
{
    const std::pair<QString*, const char*> idy[] = {
        {&IdNoNameOsoba, "IdNoNameOsoba"}, {&IdNoNameOrgan, "IdNoNameOrgan"},     {&IdUserOrgan, "IdUserOrgan"},
        {&IdUserSystem, "IdUserSystem"},   {&IdZaklProdCenik, "IdZaklProdCenik"}, {&IdDfltGroup, "IdDfltGroup"},
    };
    for (const auto& [clen, promenna] : idy)
        *clen = FDatabase->DejSQLStr(QStringLiteral("SET :RESULT = BigInt2Str(%1)").arg(QString::fromLatin1(promenna)));
}

bool TKGlobInfo::InitZaklad(int obdobi, bool reload)
{
    if (FInicializovano && !reload)
        return true;
    try {
        FDatabase->ProvedSQL(QStringLiteral("CALL After_login_lumra(:<Obdobi, False, True)"),
                             {SQLArgInt(QStringLiteral("Obdobi"), obdobi)});
        NactiNastaveni();
        try {
            PravaNaostro = FDatabase->DejSQLBool(QStringLiteral("SET :Result = PravaNaostro"), false);
        } catch (const std::exception&) {
            // The step may fail on an older server; its values keep their defaults.
        }
        PlatceDph = FDatabase->DejSQLBool(QStringLiteral("SET :Result = Jsem_Platce_DPH"), true);
        IdUserLumraMailer = FDatabase->DejSQLInt64(
            QStringLiteral("SET :Result = (SELECT ID_UZIVA from TUZIVA where WBLOGNM_UZIVA = \"LUMRAMAILER\")"), 0);
        NastavIdOffset();
        NactiIdObjektu();
        if (!IdUserOrgan.isEmpty())
            NazevOrganizace = FDatabase->DejSQLStr(
                QStringLiteral("SET :Result = (SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = :<Id)"), QString(),
                {SQLArgId(QStringLiteral("Id"), IdUserOrgan)});
        SetOwnCountry(FDatabase->DejSQLStr(QStringLiteral("SET :RESULT = OwnCountry")));
        SetOwnCurrency(FDatabase->DejSQLStr(QStringLiteral("SET :RESULT = OwnCurrency")));
        SetSystemLang(FDatabase->DejSQLStr(QStringLiteral("SET :RESULT = SystemLang")));
        SetSQLQuovaExceptionClass<ELumraSQLException>();
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("InitZaklad"));
        return false;
    }
}

QString TKGlobInfo::DejIdOffsetZkr() const
{
    return IdOffset.size() < 13 ? IdOffset : IdOffset.left(IdOffset.size() - 12);
}

void TKGlobInfo::NastavIdOffset()
{
    IdOffset = FDatabase->GetPropertyValueEx(QStringLiteral("@LUMRAVIA"), QStringLiteral("Id_Offset"), 0);
    const qulonglong x = DejIdOffsetZkr().trimmed().toULongLong();
    if (!FDatabase->Application().isEmpty())
        FDatabase->ProvedSQL(QStringLiteral("SET IdOffsetHexStr = :<Hex"),
                             {SQLArgText(QStringLiteral("Hex"), QString::number(x, 16).toUpper())});
}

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

bool TKGlobInfo::JeNikdo(const QString& id) const
{
    return id.isEmpty() || id == IdNoNameOrgan || id == IdNoNameOsoba;
}

QString TKGlobInfo::DejCestuExportu(const QString& slozka)
{
    QString cesta = slozka;
    if (cesta.endsWith(QLatin1Char('\\')))
        cesta.chop(1);
    if (cesta.endsWith(QLatin1Char('/')))
        cesta.chop(1);
    return cesta;
}

QString TKGlobInfo::DejMzdObdText(int obdobi)
{
    if (obdobi == 0)
        return QStringLiteral("Start");
    if (obdobi == 220012)
        return QStringLiteral("Neomezeno");
    const QString cislo = QString::number(obdobi);
    return cislo.mid(4, 2) + QStringLiteral(" / ") + cislo.left(4);
}

bool TKGlobInfo::InitHlavni(bool reload, bool vyvojar)
{
    if (FInicializovano && !reload)
        return true;
    try {
        if (FDatovySlovnik) {
            FDatovySlovnik->NaplnData(StredDelkaId, UsekDelkaId, vyvojar);
            TKSeznamCiselniku* ciselniky = FDatovySlovnik->SeznamCiselniku();
            ciselniky->DoplnNalehavost(DejPromennouBool(Lumravia, QStringLiteral("NALEHAVOST_EXACT"), false));
            if (!MnozSlevy)
                ciselniky->OdeberSlevyZMnozstvi();
        }
        FInicializovano = true;
        SetStavBehu(0);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("InitHlavni"));
        return false;
    }
}
