#include "nonvisual/mail/TKNastaveniPosty.h"

#include <QStringList>

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"

namespace {

using TDruhNastaveni = TKNastaveniPosty::TDruh;

const char* const SekcePosty = "OBKOEM";
const char* const SekceSystemu = "LUMRAVIA";
const char* const ZnakyTelefonu = "0123456789 ()+-/";

// A whole number below 1 (or none) reads as its default.
QString CeleAsponJedna(const QString& hodnota, const char* vychozi)
{
    bool cislo = false;
    const int n = hodnota.trimmed().toInt(&cislo);
    return cislo && n >= 1 ? QString::number(n) : QLatin1String(vychozi);
}

} // namespace

const std::vector<TKNastaveniPosty::TPolozka>& TKNastaveniPosty::Polozky()
{
    static const std::vector<TPolozka> polozky = {
        {"POP3_IP_ADDR", SekcePosty, TDruhNastaveni::Text, "IP adresa a port POP3 serveru", "", true, false, false},
        {"POP3_IP_PORT", SekcePosty, TDruhNastaveni::Cislo, "Port", "110", true, false, false},
        {"POP3_INTERVAL_SECS", SekcePosty, TDruhNastaveni::Cislo, "Interval výběru zásilek [sec]", "60", true, false,
            false},
        {"POP3_BASKET_NAME", SekcePosty, TDruhNastaveni::Text, "Jméno schránky (LogName)", "", true, false, false},
        {"POP3_BASKET_PASSW", SekcePosty, TDruhNastaveni::Text, "Heslo pro přístup do schránky", "", true, false, true},
        {"POP3_IP_ADDR#", SekcePosty, TDruhNastaveni::Radky, "Alternativní POP3 schránky", "", false, false, false},
        {"UNKNOWN_TEXTS_CHARSET", SekcePosty, TDruhNastaveni::Text,
            "Výchozí znak. sada pro části zásilek s chybějící inf. o znak. sadě", "00", false, false, false},
        {"NUTIT_UPRESNENI", SekcePosty, TDruhNastaveni::Ano, "Vyžadovat u přijatých zásilek upřesnění odesílatele", "",
            false, false, false},
        {"POVOL_INTER_FWD", SekcePosty, TDruhNastaveni::Ano, "Uvnitř firmy podporovat vedle postoupení i přeposlání", "",
            false, false, false},
        {"ODA_MAIL_DEL", SekcePosty, TDruhNastaveni::Ano, "Mazat při nočním úklidu \"nepotřebné \"zásilky ", "", false,
            false, false},
        {"AVIZO_POVOLENO", SekcePosty, TDruhNastaveni::Ano,
            "Avizovat zásilky je povoleno (jinak se bude vždy postupovat)", "", false, false, false},
        {"AUTO_STOP_MAILERS", SekcePosty, TDruhNastaveni::Ano, "Ukončit chod přijímače a odesílače při nočním úklidu", "",
            false, false, false},
        {"POP3_ADDR_NORCV#", SekcePosty, TDruhNastaveni::Radky, "Nepoužít adresy", "", false, false, false},
        {"ID_USER_FOR_UNKNOWN_MAIL", SekcePosty, TDruhNastaveni::Objekt, "Příjemce nedoručitelných", "", false, false,
            false, "OBSUOSUZ"},
        {"AVIZO_FOR_UNKNOWN_MAIL", SekcePosty, TDruhNastaveni::Ano, "Příjemci vytvořit avízo ", "", false, false, false},
        {"ID_USER_FOR_SPAM", SekcePosty, TDruhNastaveni::Objekt, "Komu ukazovat SPAMy", "", false, false, false,
            "OBSUOSUZ"},
        {"POC_DNI_DEL_SPAMFILT", SekcePosty, TDruhNastaveni::Text,
            "Počet dní do smazání nepoužitých \"uživatelských\" SPAM-filtrů ", "", false, false, false},
        {"FAX_NUM_PREFIX", SekceSystemu, TDruhNastaveni::Text, "Prefix čísla pro odes.", "", false, false, false},
        {"DRUH_PRIJEMCE", SekcePosty, TDruhNastaveni::Volba, "Druh příjemce", "0", false, false, false,
            "Uživatel\nDistribuční seznam"},
        // Its class follows DRUH_PRIJEMCE.
        {"ID_USER_FOR_FAX", SekcePosty, TDruhNastaveni::Objekt, "Příjemce ", "", false, false, false, "OBSUOSUZ"},
        {"SMTP_IP_ADDR", SekcePosty, TDruhNastaveni::Text, "IP adresa SMTP serveru", "", false, true, false},
        {"SMTP_IP_PORT", SekcePosty, TDruhNastaveni::Cislo, "Port", "25", false, true, false},
        // The SMTP login is tested with POP3's part, as the settings always did.
        {"SMTP_NAME", SekcePosty, TDruhNastaveni::Text, "Přístupové jméno", "", true, false, false},
        {"SMTP_PASSW", SekcePosty, TDruhNastaveni::Text, "Přístupové heslo ", "", true, false, true},
        {"VALID_CHARS_TEL_NUM", SekceSystemu, TDruhNastaveni::Text, "Znaky", ZnakyTelefonu, false, false, false},
        {"NASOBEK_VYBERU_ISDS", SekcePosty, TDruhNastaveni::Text, "Počet cyklů pro výběr", "60", false, false, false},
        {"POC_DNI_STARE_ISDS", SekcePosty, TDruhNastaveni::Text, "Počet dní - staré zprávy", "70", false, false, false},
        {"EMAIL_ADR_SEND_PREF", SekcePosty, TDruhNastaveni::Text, "Preferovaná e-mail adresa odesílatele", "", false,
            false, false},
        {"PREFIX_POPISU_ELADR", SekcePosty, TDruhNastaveni::Text, "Popis el.adresy odesílatele", "", false, false,
            false},
    };
    return polozky;
}

QString TKNastaveniPosty::TridaPrijemceFaxu(int druh)
{
    return druh == 1 ? QStringLiteral("OBSUDL") : QStringLiteral("OBSUOSUZ");
}

const TKNastaveniPosty::TPolozka* TKNastaveniPosty::Polozka(const QString& klic)
{
    for (const TPolozka& p : Polozky())
        if (klic == QLatin1String(p.Klic))
            return &p;
    return nullptr;
}

bool TKNastaveniPosty::Ano(const QString& klic) const
{
    const QString h = Hodnota(klic).trimmed().toUpper();
    return h == QLatin1String("TRUE") || h == QLatin1String("ANO") || h == QLatin1String("1");
}

void TKNastaveniPosty::Nacti(TKGlobInfo& nastaveni, TKSQLConnection& session)
{
    FHodnoty.clear();
    for (const TPolozka& p : Polozky()) {
        QString klic = QLatin1String(p.Klic);
        const QString sekce = QLatin1String(p.Sekce);
        QString hodnota;
        if (p.Druh == TDruh::Radky)
            hodnota = nastaveni.DejPromennouBlob(sekce, klic.chopped(1));
        else if (p.Druh == TDruh::Ano)
            hodnota = nastaveni.DejPromennouBool(sekce, klic, false) ? QStringLiteral("True") : QStringLiteral("False");
        else
            hodnota = nastaveni.DejPromennouStr(sekce, klic);
        if (hodnota.trimmed().isEmpty())
            hodnota = QLatin1String(p.Vychozi);
        FHodnoty[klic] = hodnota;
    }
    FHodnoty[QStringLiteral("NASOBEK_VYBERU_ISDS")] = CeleAsponJedna(Hodnota(QStringLiteral("NASOBEK_VYBERU_ISDS")), "60");
    FHodnoty[QStringLiteral("POC_DNI_STARE_ISDS")] = CeleAsponJedna(Hodnota(QStringLiteral("POC_DNI_STARE_ISDS")), "70");
    FDomena = session.DejSQLStr(QStringLiteral("SET :Result = (SELECT DOMENA_SUBJC FROM TSUBJC WHERE ID_SUBJC = "
                                               ":<IdOrgan)"),
        QString(), {SQLArgIdNebNull(QStringLiteral("IdOrgan"), nastaveni.IdUserOrgan)});
}

void TKNastaveniPosty::Uloz(TKGlobInfo& nastaveni, TKSQLConnection& session)
{
    if (!nastaveni.IdUserOrgan.isEmpty())
        session.ProvedSQL(QStringLiteral("UPDATE TSUBJC SET DOMENA_SUBJC = :<Domena WHERE ID_SUBJC = :<IdOrgan"),
            {SQLArgTextNebNull(QStringLiteral("Domena"), FDomena.trimmed()),
                SQLArgId(QStringLiteral("IdOrgan"), nastaveni.IdUserOrgan)});
    for (const TPolozka& p : Polozky()) {
        const QString klic = QLatin1String(p.Klic);
        const QString sekce = QLatin1String(p.Sekce);
        QString hodnota = Hodnota(klic);
        switch (p.Druh) {
        case TDruh::Radky:
            nastaveni.ZapisPromennou(sekce, klic.chopped(1), true, hodnota);
            break;
        case TDruh::Ano:
            nastaveni.ZapisPromennouBool(sekce, klic, Ano(klic));
            break;
        case TDruh::Volba:
        case TDruh::Cislo:
            if (hodnota.trimmed().isEmpty())
                FHodnoty[klic] = hodnota = QLatin1String(p.Vychozi);
            nastaveni.ZapisPromennou(sekce, klic, hodnota.trimmed().toInt());
            break;
        case TDruh::Text:
        case TDruh::Objekt:
            nastaveni.ZapisPromennou(sekce, klic, false, hodnota);
            break;
        }
    }
}

TKAutOdpoved NactiAutOdpoved(TKSQLConnection& session, const QString& idUzivatele)
{
    TKAutOdpoved odpoved;
    const TKSQLArgs id{SQLArgId(QStringLiteral("IdUziv"), idUzivatele)};
    odpoved.Text = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT TXT_REMAIL_UZIVA FROM TUZIVA WHERE ID_UZIVA = :<IdUziv)"), QString(), id);
    odpoved.Zapnuta = session.DejSQLBool(
        QStringLiteral("SET :Result = (SELECT ENABLED_REMAIL_UZIVA FROM TUZIVA WHERE ID_UZIVA = :<IdUziv)"), false, id);
    return odpoved;
}

void UlozAutOdpoved(TKSQLConnection& session, const QString& idUzivatele, const TKAutOdpoved& odpoved)
{
    if (session.ProvedSQL(QStringLiteral("UPDATE TUZIVA SET TXT_REMAIL_UZIVA = :<Text, ENABLED_REMAIL_UZIVA = "
                                         ":<Zapnuta WHERE ID_UZIVA = :<IdUziv"),
            {SQLArgTextNebNull(QStringLiteral("Text"), odpoved.Text), SQLArgBool(QStringLiteral("Zapnuta"), odpoved.Zapnuta),
                SQLArgId(QStringLiteral("IdUziv"), idUzivatele)})
        != 1)
        throw ExceptLumravia(QStringLiteral("Automatickou odpověď se nepodařilo uložit."));
}

std::vector<TKObjemZasilek> NactiObjemZasilek(TKSQLConnection& session)
{
    std::vector<TKObjemZasilek> objemy;
    TKCteni cteni(&session,
        QStringLiteral("SELECT O.NAZEV_OBJCT, U.WBLOGNM_UZIVA, Dej_Objem_Zasilek(U.ID_UZIVA, true) AS "
                       "OBJEM_ZIVYCH_ZASILEK_UZIVA, Dej_Objem_Zasilek(U.ID_UZIVA, false) AS OBJEM_VSECH_ZASILEK_UZIVA "
                       "FROM TUZIVA U JOIN TOBJCT O ON O.ID_OBJCT = U.ID_UZIVA WHERE NOT O.SABLONA_OBJCT "
                       "ORDER BY O.NAZEV_OBJCT"));
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        objemy.push_back({data.Fields()[0]->AsString(), data.Fields()[1]->AsString(), data.Fields()[2]->AsLargeInt(),
            data.Fields()[3]->AsLargeInt()});
    return objemy;
}

QString SqlRadkuTiskuPosty(int pocetRadku)
{
    QStringList radky;
    for (int i = 1; i <= pocetRadku; ++i)
        radky << QStringLiteral("SELECT %1 AS PORADI_CFG, CAST(:N%1 AS varchar(254)) AS NAZEV_CFG, "
                                "CAST(:H%1 AS varchar(1024)) AS HODNOTA_CFG")
                     .arg(i);
    return QStringLiteral("SELECT NAZEV_CFG, HODNOTA_CFG FROM (%1) r ORDER BY PORADI_CFG")
        .arg(radky.join(QStringLiteral(" UNION ALL ")));
}

QString SchrankaBezHesla(const QString& radek)
{
    return radek.section(u';', 0, 2);
}
