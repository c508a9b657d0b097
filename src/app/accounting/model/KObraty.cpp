#include "app/accounting/model/KObraty.h"

namespace KObraty {

namespace {

const char* const Znacka = "//**//";

} // namespace

KUcetniDenik::TDotaz SestavDotaz(const TNastaveni& n)
{
    KUcetniDenik::TDotaz d;
    d.Sql = QStringLiteral(
        "SELECT NAZEV_DUCOB, min(UCET_HLKNI) as UCET_MIN_HLKNI, max(UCET_HLKNI) as UCET_MAX_HLKNI,\r\n"
        "  sum(ZUST_POC_HLKNI) as ZUST_POC_HLKNI, sum(OBRAT_MD_HLKNI) as OBRAT_MD_HLKNI,\r\n"
        "  sum(OBRAT_DAL_HLKNI) as OBRAT_DAL_HLKNI,\r\n"
        "  sum(ZUST_POC_HLKNI) + sum(OBRAT_MD_HLKNI) - sum(OBRAT_DAL_HLKNI) as ZUST_KON_HLKNI, IDI_DUCOB\r\n"
        "from THLKNI, TDUCOB, TUROZA, TUROZS\r\n"
        "where IDI_DUCOB_HLKNI between :PAR_OD and :PAR_DO\r\n");
    d.Parametry.push_back({QStringLiteral("PAR_OD"), n.ObdobiOd});
    d.Parametry.push_back({QStringLiteral("PAR_DO"), n.ObdobiDo});
    // An empty text is bound as null, which begins nothing: an empty account,
    // centre or division asks no condition at all.
    const QString ucet = KUcetniDenik::NormalizujUcet(n.Ucet);
    if (!ucet.isEmpty()) {
        d.Sql += QStringLiteral("  and UCET_HLKNI .= :PAR_UCET\r\n");
        d.Parametry.push_back({QStringLiteral("PAR_UCET"), ucet});
    }
    if (!n.Usek.trimmed().isEmpty()) {
        d.Sql += QStringLiteral("  and STRED_HLKNI in (SELECT IDS_STRED from TSTRED where USEK_STRED .= :PAR_USEK)\r\n");
        d.Parametry.push_back({QStringLiteral("PAR_USEK"), n.Usek.trimmed()});
    } else if (!n.Stredisko.trimmed().isEmpty()) {
        d.Sql += QStringLiteral("  and STRED_HLKNI .= :PAR_STRED\r\n");
        d.Parametry.push_back({QStringLiteral("PAR_STRED"), n.Stredisko.trimmed()});
    }
    // Only accounts of the chart of the part period's accounting period: a
    // guard against rows the ledger keeps beyond it.
    d.Sql += QStringLiteral(
        "  and IDI_DUCOB = IDI_DUCOB_HLKNI and UCET_UROZA = UCET_HLKNI and IDI_UCOBD_UROZA = IDI_UCOBD_DUCOB\r\n"
        "  and UCET_UROZS = UCET_UROZS_UROZA and IDI_UCOBD_UROZS = IDI_UCOBD_UROZA\r\n"
        "  //**//\r\n"
        "group by IDI_DUCOB_HLKNI, NAZEV_DUCOB, IDI_DUCOB\r\n"
        "order by IDI_DUCOB");
    return d;
}

QString VlozPodminku(const QString& sql, const QString& podminka)
{
    if (podminka.trimmed().isEmpty())
        return sql;
    QString s = sql;
    return s.replace(QLatin1String(Znacka), QStringLiteral(" and ") + podminka);
}

QString TitulekZalozky(const QString& ucet)
{
    const QString u = KUcetniDenik::NormalizujUcet(ucet);
    switch (u.size()) {
    case 0:
        return QStringLiteral("Obraty pro všechny účty");
    case 1:
        return QStringLiteral("Obraty pro třídu ") + u;
    case 2:
        return QStringLiteral("Obraty pro skupinu ") + u;
    default:
        return QStringLiteral("Obraty pro účet ") + u;
    }
}

QString NadpisTisku(const QString& ucet, const QString& nazevUctu, const QString& obdobiOd, const QString& obdobiDo)
{
    return QStringLiteral("Obraty na účtu ") + ucet + QStringLiteral(" \"") + nazevUctu
        + QStringLiteral("\"\r\nv období od ") + obdobiOd + QStringLiteral(" do ") + obdobiDo;
}

} // namespace KObraty
