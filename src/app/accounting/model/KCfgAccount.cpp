/*
 * Moves the accounting settings between the global variables and a map of strings that controls
 * can show and hand back. One table gives each setting its section, name and kind; reading and
 * writing both loop over it and branch on the kind, so a setting with no special form needs just a
 * new row there. The rate validity and the folder-posting mode are normalised on reading, while
 * writing stores text exactly as the map holds it.
 */
#include "app/accounting/model/KCfgAccount.h"

#include "nonvisual/model/TKGlobInfo.h"

namespace {

// The position of a code is the index that IndexRezimuSlozek returns and KodRezimuSlozek takes.
// Both carry the length as a literal 3, so a code added here means changing both, and the first
// entry is the fallback for unknown input.
const char* const RezimySlozek[] = {"X", "N", "P"};

bool JeRezimSlozek(const TKNastaveniUcta& n)
{
    return QLatin1String(n.Promenna) == QLatin1String("UCT_SLOZK_REZIM");
}

bool JePlatnostKurzu(const TKNastaveniUcta& n)
{
    return QLatin1String(n.Promenna) == QLatin1String("PLATNOST_KURSU_NB");
}

} // namespace

const std::vector<TKNastaveniUcta>& TKCfgAccount::Nastaveni()
{
    using D = TKNastaveniUcta;
    static const std::vector<TKNastaveniUcta> nastaveni = {
        {"LUMRAVIA", "ZP_URC_DAT_VYSTAV", D::Text},     {"LUMRAVIA", "PRVNI_ANAL", D::Text},
        {"UCTO", "DOKL_VYK_DPH", D::Text},              {"OBDO", "TXT_NEVYSTAVEN", D::Text},
        {"OBDO", "TXT_ZAOKR_RADEK", D::Text},           {"OBDO", "TISK_DOKL_VCET_UC", D::Logicka},
        {"OBDO", "PODPIS_NA_PRVNI", D::Logicka},        {"OBDO", "NUTNY_PRODUKT_DOKOV", D::Logicka},
        {"OBDO", "INVENT_UCTY_PARUJ", D::Logicka},      {"OBDO", "POC_DNI_FIRST_UPOM", D::Cislo},
        {"OBDO", "POC_DNI_NEXT_UPOM", D::Cislo},        {"LUMRAVIA", "PLATNOST_KURSU_NB", D::Text},
        {"OBDODD", "CAST_CELK_VCET_PAROV", D::Logicka}, {"OBDO", "MAJET_UCTY_PREDM", D::Logicka},
        {"OBDO", "GLOBAL_BLOK_DELETE", D::Logicka},     {"OBDO", "UCT_SLOZK_REZIM", D::Text},
        {"OBDO", "UCT_SLOZK_ID_SABLO", D::Text},        {"OBDO", "PODROZV_UCTY_BEZPEC", D::Logicka},
        {"OBDO", "ID_USER_FOR_OBDO_WARNING", D::Text},  {"LUMRAVIA", "POCET_MIST_ALTER", D::Logicka},
        {"LUMRAVIA", "POCET_MIST_MNOZ", D::Cislo},      {"LUMRAVIA", "POCET_MIST_CENA", D::Cislo},
    };
    return nastaveni;
}

QString TKCfgAccount::Klic(const TKNastaveniUcta& n)
{
    return QLatin1String(n.Sekce) + u'/' + QLatin1String(n.Promenna);
}

QMap<QString, QString> TKCfgAccount::Nacti(TKGlobInfo& glob)
{
    QMap<QString, QString> hodnoty;
    for (const TKNastaveniUcta& n : Nastaveni()) {
        const QString sekce = QLatin1String(n.Sekce);
        const QString promenna = QLatin1String(n.Promenna);
        QString hodnota;
        switch (n.Druh) {
        case TKNastaveniUcta::Logicka:
            hodnota = glob.DejPromennouBool(sekce, promenna, false) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            break;
        case TKNastaveniUcta::Cislo:
            hodnota = QString::number(glob.DejPromennouInt(sekce, promenna));
            break;
        case TKNastaveniUcta::Text:
            hodnota = glob.DejPromennouStr(sekce, promenna);
            // An empty or unknown stored value reaches the controls as "A" for the rate validity
            // and as "X" for the posting mode.
            if (JePlatnostKurzu(n))
                hodnota = PlatnostKurzu(hodnota);
            else if (JeRezimSlozek(n))
                hodnota = KodRezimuSlozek(IndexRezimuSlozek(hodnota));
            break;
        }
        hodnoty.insert(Klic(n), hodnota);
    }
    return hodnoty;
}

// Writes every setting of the table, changed or not. A key absent from the map reads as an empty
// string and overwrites its variable with false, 0 or empty text, so pass the full map from Nacti
// with the edits applied.
void TKCfgAccount::Uloz(TKGlobInfo& glob, const QMap<QString, QString>& hodnoty)
{
    for (const TKNastaveniUcta& n : Nastaveni()) {
        const QString sekce = QLatin1String(n.Sekce);
        const QString promenna = QLatin1String(n.Promenna);
        const QString hodnota = hodnoty.value(Klic(n));
        switch (n.Druh) {
        case TKNastaveniUcta::Logicka:
            glob.ZapisPromennouBool(sekce, promenna, hodnota == QLatin1String("TRUE"));
            break;
        case TKNastaveniUcta::Cislo:
            glob.ZapisPromennou(sekce, promenna, hodnota.toInt());
            break;
        case TKNastaveniUcta::Text:
            glob.ZapisPromennou(sekce, promenna, false, hodnota);
            break;
        }
    }
}

QString TKCfgAccount::PlatnostKurzu(const QString& ulozena)
{
    // The whole trimmed text is compared: " n " gives "N", but "NE" gives "A".
    return ulozena.trimmed().toUpper() == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("A");
}

int TKCfgAccount::IndexRezimuSlozek(const QString& ulozena)
{
    // Just the first letter counts, so " povinne" becomes "P" and index 2; empty text matches no
    // code and ends at 0.
    const QString prvni = ulozena.trimmed().left(1).toUpper();
    for (int i = 0; i < 3; ++i)
        if (prvni == QLatin1String(RezimySlozek[i]))
            return i;
    return 0;
}

QString TKCfgAccount::KodRezimuSlozek(int index)
{
    // An index outside 0 to 2, such as -1 for no selection, gives "X".
    return QLatin1String(RezimySlozek[index >= 0 && index < 3 ? index : 0]);
}

bool TKCfgAccount::JeDistribucniSeznam(const QString& kodTridy)
{
    return kodTridy.startsWith(QLatin1String("OBSUDL"));
}

QString TKCfgAccount::DotazZmeny()
{
    return QStringLiteral("Údaje na kartě \"Účetnictví a doklady\" byly změněny.\r\nChcete změny uložit?");
}
