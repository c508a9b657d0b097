#include "app/accounting/model/KPodezreleUcty.h"

namespace KPodezreleUcty {

QString SqlVykazu()
{
    return QStringLiteral("SELECT\r\n  *\r\nFROM\r\n  TUVYHL\r\nWHERE\r\n  IDI_UCOBD_UVYHL = :PAR_OBD\r\nORDER BY NAZEV_UVYHL");
}

QString SqlNezarazenych()
{
    return QStringLiteral(
        "SELECT UCET_UROZA, NAZEV_UROZA, IDI_UCOBD_UROZA FROM TUROZA, TUROZS\r\n"
        "WHERE IDI_UCOBD_UROZA = :PAR_OBD and UCET_UROZS = UCET_UROZS_UROZA and IDI_UCOBD_UROZS = IDI_UCOBD_UROZA\r\n"
        "  and TYP_RV_UROZS = (SELECT TYP_UVYHL FROM TUVYHL WHERE ID_UVYHL = :PAR_VYKAZ)\r\n"
        "  and NOT EXISTS (SELECT 1 FROM TUDVYA, TUVYOB WHERE IDI_UCOBD_UDVYA = IDI_UCOBD_UROZA\r\n"
        "    and UCET_UROZA_UDVYA = UCET_UROZA and ID_UVYOB = ID_UVYOB_PLUS_UDVYA and ID_UVYHL_UVYOB = :PAR_VYKAZ)\r\n"
        "ORDER BY UCET_UROZA");
}

QString SqlDefinic()
{
    // The table admits the types "R" and "V" only, so the class alone
    // says what each should be.
    const QString sloupce = QStringLiteral(
        "SELECT UCET_UROZS, NAZEV_UROZS, TYP_RV_UROZS, DRUH_UROZS, KOREKCE_UROZS, VYNOSY_UROZS, UCET_UROZA, NAZEV_UROZA,\r\n"
        "  INVENT_UROZA, KOREKCE_UROZA, DZPR_UROZA, SIGN_UROZA, IDI_UCOBD_UROZA, ");
    return sloupce + QStringLiteral(
        "\"R\" as RV_MA_BYT_UROZS FROM TUROZS, TUROZA\r\n"
        "WHERE IDI_UCOBD_UROZS = :PAR_OBD and UCET_UROZS_UROZA = UCET_UROZS and IDI_UCOBD_UROZA = IDI_UCOBD_UROZS\r\n"
        "  and TYP_RV_UROZS = \"V\" and NOT (UCET_UROZS .= \"5\") and NOT (UCET_UROZS .= \"6\")\r\n"
        "UNION ALL\r\n")
        + sloupce + QStringLiteral(
        "\"V\" as RV_MA_BYT_UROZS FROM TUROZS, TUROZA\r\n"
        "WHERE IDI_UCOBD_UROZS = :PAR_OBD and UCET_UROZS_UROZA = UCET_UROZS and IDI_UCOBD_UROZA = IDI_UCOBD_UROZS\r\n"
        "  and TYP_RV_UROZS = \"R\" and (UCET_UROZS .= \"5\" or UCET_UROZS .= \"6\")\r\n"
        "ORDER BY UCET_UROZA");
}

QString SqlZustatku(QChar znamenko)
{
    const QString podminka = znamenko == u'+'   ? QStringLiteral("ZUSTATEK_UROZA < 0")
                             : znamenko == u'-' ? QStringLiteral("ZUSTATEK_UROZA > 0")
                                                : QStringLiteral("ZUSTATEK_UROZA <> 0");
    return QStringLiteral(
               "SELECT * FROM (SELECT UCET_UROZA, NAZEV_UROZA, INVENT_UROZA, KOREKCE_UROZA, DZPR_UROZA, SIGN_UROZA,\r\n"
               "    (SELECT sum(ZUST_POC_HLKNI) FROM THLKNI WHERE UCET_HLKNI = UCET_UROZA and IDI_DUCOB_HLKNI = :PAR_OD) "
               "as POCATEK_UROZA,\r\n"
               "    (SELECT sum(OBRAT_MD_HLKNI) FROM THLKNI WHERE UCET_HLKNI = UCET_UROZA and IDI_DUCOB_HLKNI between "
               ":PAR_OD and :PAR_DO) as OBRAT_MD_UROZA,\r\n"
               "    (SELECT sum(OBRAT_DAL_HLKNI) FROM THLKNI WHERE UCET_HLKNI = UCET_UROZA and IDI_DUCOB_HLKNI between "
               ":PAR_OD and :PAR_DO) as OBRAT_DAL_UROZA,\r\n"
               "    (SELECT sum(CASE WHEN IDI_DUCOB_HLKNI = :PAR_OD THEN ZUST_POC_HLKNI ELSE 0 END) + "
               "sum(OBRAT_MD_HLKNI) - sum(OBRAT_DAL_HLKNI)\r\n"
               "     FROM THLKNI WHERE UCET_HLKNI = UCET_UROZA and IDI_DUCOB_HLKNI between :PAR_OD and :PAR_DO) as "
               "ZUSTATEK_UROZA\r\n"
               "  FROM TUROZA WHERE IDI_UCOBD_UROZA = :PAR_OBD and SIGN_UROZA = \"")
        + znamenko + QStringLiteral("\") UCTY\r\nWHERE ") + podminka + QStringLiteral("\r\nORDER BY UCET_UROZA");
}

QString NazevZnamenka(QChar znamenko)
{
    return znamenko == u'+' ? QStringLiteral("kladný") : znamenko == u'-' ? QStringLiteral("záporný")
                                                                           : QStringLiteral("nulový");
}

QString NadpisZustatku(QChar znamenko, const QString& nazevObdobi)
{
    return QStringLiteral("Přehled účtů s chybným zůstatkem\r\nMěl by být (a není) %1\r\nÚčetní období: %2")
        .arg(NazevZnamenka(znamenko), nazevObdobi);
}

QString ZpravaVykazOk(const QString& nazevVykazu)
{
    return QStringLiteral("Účty výkazu \"%1\" jsou OK").arg(nazevVykazu);
}

QString VarovaniBezHv()
{
    return QStringLiteral("Není definován řádek\r\nvýkazu s HV.\r\nOpravte to v konfiguraci.");
}

} // namespace KPodezreleUcty
