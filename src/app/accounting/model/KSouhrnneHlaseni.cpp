#include "app/accounting/model/KSouhrnneHlaseni.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TParams.h"

#include <QStringList>

namespace KSouhrnneHlaseni {

const std::vector<TParametr>& Parametry()
{
    static const std::vector<TParametr> parametry = {
        {"SHVIES_FORMA_XSHVP", "Druh hlášení", {"R|řádné", "N|následné"}},
        {"TYP_DS_XSHVP", "Typ plátce", {"P|právnická osoba", "F|fyzická osoba"}},
        {"C_UFO_XSHVP", "Finanční úřad (kód)", {}},
        {"C_PRACUFO_XSHVP", "Územní pracoviště (kód)", {}},
        {"ZKROBCHJM_XSHVP", "Název právnické osoby", {}},
        {"TITUL_XSHVP", "Titul", {}},
        {"JMENO_XSHVP", "Jméno", {}},
        {"PRIJMENI_XSHVP", "Příjmení", {}},
        {"ULICE_XSHVP", "Ulice", {}},
        {"C_POP_XSHVP", "Číslo popisné", {}},
        {"C_ORIENT_XSHVP", "Číslo orientační", {}},
        {"NAZ_OBCE_XSHVP", "Obec", {}},
        {"PSC_XSHVP", "PSČ", {}},
        {"STAT_XSHVP", "Stát", {}},
        {"OPR_JMENO_XSHVP", "Oprávněná osoba - jméno", {}},
        {"OPR_PRIJMENI_XSHVP", "Oprávněná osoba - příjmení", {}},
        {"OPR_POSTAVENI_XSHVP", "Oprávněná osoba - vztah k plátci", {}},
        {"SEST_JMENO_XSHVP", "Sestavil - jméno", {}},
        {"SEST_PRIJMENI_XSHVP", "Sestavil - příjmení", {}},
        {"SEST_TELEF_XSHVP", "Sestavil - telefon", {}},
        {"ZAST_TYP_XSHVP", "Zástupce", {"|bez zástupce", "P|právnická osoba", "F|fyzická osoba"}},
        {"ZAST_KOD_XSHVP", "Zástupce - kód", {}},
        {"ZAST_NAZEV_XSHVP", "Zástupce - název", {}},
        {"ZAST_JMENO_XSHVP", "Zástupce - jméno", {}},
        {"ZAST_PRIJMENI_XSHVP", "Zástupce - příjmení", {}},
        {"ZAST_IC_XSHVP", "Zástupce - IČ", {}},
    };
    return parametry;
}

QString DicVlastniZeme(const TKGlobInfo& info)
{
    const QString dic = info.DejDicVlastniZeme();
    return dic.isEmpty() ? info.DicOrganizace.trimmed() : dic;
}

void PripravParametry(TKSQLConnection& session, const QString& dic)
{
    TKSQLQuovaStoredProc& proc = *session.StProcPomocny();
    proc.SetProcName(QStringLiteral("SHVIES_Table_Init"));
    proc.ParamByName(QStringLiteral("VatNo"))->SetAsString(dic);
    proc.ParamByName(QStringLiteral("Prepsat"))->SetAsBoolean(false);
    proc.Execute();
}

QString SqlRadky()
{
    return QStringLiteral("SELECT C_RAD_XSHVR, K_STORNO_XSHVR, K_STAT_XSHVR, C_VAT_XSHVR, K_PLN_EU_XSHVR, "
                          "PLN_POCET_XSHVR, PLN_HODNOTA_XSHVR\r\n"
                          "FROM TXSHVR WHERE VATNO_XSHVR = :VatNo ORDER BY C_RAD_XSHVR");
}

QString SqlSumar()
{
    return QStringLiteral("SELECT * FROM TXSHVD WHERE VATNO_XSHVD = :VatNo");
}

QString SqlParametry()
{
    QStringList sloupce;
    for (const TParametr& p : Parametry())
        sloupce << QLatin1String(p.Sloupec);
    return QStringLiteral("SELECT ") + sloupce.join(QStringLiteral(", "))
        + QStringLiteral(" FROM TXSHVP WHERE VATNO_XSHVP = :<VatNo");
}

QString SqlUlozParametry()
{
    QStringList prirazeni;
    for (const TParametr& p : Parametry()) {
        const QString s = QLatin1String(p.Sloupec);
        // The declarant's kind and the form are never empty.
        prirazeni << (p.Volby.empty() || s.startsWith(QLatin1String("ZAST_"))
                          ? s + QStringLiteral(" = NULLIF(:<") + s + QStringLiteral(", '')")
                          : s + QStringLiteral(" = :<") + s);
    }
    return QStringLiteral("UPDATE TXSHVP SET ") + prirazeni.join(QStringLiteral(", "))
        + QStringLiteral(" WHERE VATNO_XSHVP = :<VatNo");
}

QString SqlPromennaDic()
{
    return QStringLiteral("SET PrnString1   = :<Dic");
}

QString SqlZapisHodnotu()
{
    return QStringLiteral("UPDATE TXSHVR SET PLN_HODNOTA_XSHVR = round(CAST(:<Hodnota AS numeric)) "
                          "WHERE VATNO_XSHVR = :<VatNo AND C_RAD_XSHVR = CAST(:<Rad AS integer)");
}

QString SestavaZdrojovychDat(const QDate& od)
{
    return od.year() < 2010 ? QStringLiteral("X_OBDO_DPHDR_67") : QStringLiteral("S_UKV_Souhrn_Hlas_2010");
}

QString ChybaNeurcenaData()
{
    return QStringLiteral("Není určeno počáteční nebo koncové datum.\r\nZvolte obě data a generování opakujte.");
}

QString ChybaPoradiDat()
{
    return QStringLiteral("Počáteční datum je pozdější než koncové.\r\nOpravte data a generování opakujte.");
}

QString ZpravaHotovo()
{
    return QStringLiteral("OK - generování provedeno");
}

} // namespace KSouhrnneHlaseni
