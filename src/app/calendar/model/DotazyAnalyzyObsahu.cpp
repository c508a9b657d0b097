/*
 * Composes the SQL that sums posted amounts per partner and computes the balance. Vetev writes one
 * SELECT for debit and one for credit, SablonaAnalyzyObsahu joins them with a union and groups the
 * result, and SqlAnalyzyObsahu puts the chosen account condition where the marker stands. Nothing
 * is executed here; the caller binds the period range.
 */
#include "app/calendar/model/DotazyAnalyzyObsahu.h"

#include <QRegularExpression>

namespace {

const QString ZnackaDruhuUctu = QStringLiteral("//DRUH-UCTU");

// One branch: the amount on the side of the pre-contation's account.
QString Vetev(const QString& sloupceCastek, const QString& ucet, bool vynosy)
{
    // The account is matched by its first three characters, so 501100 is looked up as 501. The
    // last condition asks the server for the right to this side, and without it the branch returns
    // no rows.
    return QStringLiteral(
               "SELECT USER ID_ACTOR_OBJCT, ") +
           sloupceCastek +
           QStringLiteral(
               "\r\n\r\n"
               "from\r\n"
               "  TOBJCT index IDX_DUCOB_OBJCT,\r\n"
               "  TDOKOB index IDX_ID_DOKLA_DOKOB,\r\n"
               "  TDOKPU index IDX_ID_DOKPU, \r\n"
               "  TUROZS index IDX_IDI_UCOBD_UCET_UROZS,\r\n"
               "  TDOKLA\r\n"
               "\r\n"
               "where \r\n"
               "  DUCOB_OBJCT between :DucObStart and :DucObEnd and TRIDA_OBJCT .= 'OBDO' and \r\n"
               "  ID_DOKLA_DOKOB = ID_OBJCT and \r\n"
               "  ID_DOKPU = ID_DOKPU_Z_DOKOB and \r\n"
               "  IDI_UCOBD_UROZS = IDI_UCOBD_OBJCT and UCET_UROZS = SubString(") +
           ucet + QStringLiteral(" from 1 for 3) ") + ZnackaDruhuUctu +
           QStringLiteral(" \r\n"
                          "  and ID_DOKLA = ID_OBJCT and ZAUCTOVAN_DOKLA and Smi_Videt_Obraty_Partneru(") +
           (vynosy ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(")\r\n");
}

} // namespace

QString SablonaAnalyzyObsahu()
{
    // Each branch fills one amount column and puts a typed zero in the other, so the union's
    // columns agree and the sums stay apart. A partner with 100 debit and 250 credit gets a
    // balance of 150; ascending order puts the lowest balances first.
    return QStringLiteral(
               "SELECT \r\n"
               "  ID_ACTOR_OBJCT, CASTKA_MD, CASTKA_DAL, BILANCE_VN_SUBJC,\r\n"
               "  ( CASE WHEN Subjc_Vychozi_Post_Adr(ID_ACTOR_OBJCT) = 1 THEN DFLT_MISTO_SUBJC else MISTO_2_SUBJC end ) "
               "as DFLT_MISTO_SUBJC\r\n"
               "\r\n"
               "from (\r\n"
               "\r\n"
               "SELECT \r\n"
               "  ID_ACTOR_OBJCT, \r\n"
               "  Sum(CASTKA_MD ) as CASTKA_MD,\r\n"
               "  Sum(CASTKA_DAL) as CASTKA_DAL, \r\n"
               "  Sum(CASTKA_DAL) - Sum(CASTKA_MD ) as BILANCE_VN_SUBJC\r\n"
               "\r\n"
               "from (\r\n"
               "\r\n") +
           Vetev(QStringLiteral("CASTKA_Z_NM_DOKOB as CASTKA_MD, CAST ( 0 as Numeric(14,2) ) as CASTKA_DAL"),
                 QStringLiteral("UCET_MD_DOKPU"), false) +
           QStringLiteral("  \r\nunion all\r\n\r\n") +
           Vetev(QStringLiteral("CAST ( 0 as Numeric(14,2) ) as CASTKA_MD,  CASTKA_Z_NM_DOKOB as CASTKA_DAL"),
                 QStringLiteral("UCET_DAL_DOKPU"), true) +
           QStringLiteral(
               "\r\n\r\n)\r\n"
               "\r\n"
               " group by ID_ACTOR_OBJCT\r\n"
               "\r\n"
               "), TSUBJC\r\n"
               "\r\n"
               "where ID_SUBJC = ID_ACTOR_OBJCT\r\n"
               "ORDER BY BILANCE_VN_SUBJC");
}

// Each text begins with "and" because it continues the WHERE clause at the marker.
QString PodminkaDruhuUctu(TVolbaAnalyzy volba)
{
    switch (volba) {
    case TVolbaAnalyzy::Naklady:
        return QStringLiteral("and Dej_Vysledek_OR ( DRUH_UROZS .= \"NA\", TYP_RV_UROZS = \"V\" and not VYNOSY_UROZS )");
    case TVolbaAnalyzy::Vynosy:
        return QStringLiteral("and Dej_Vysledek_OR ( DRUH_UROZS .= \"TR\", TYP_RV_UROZS = \"V\" and     VYNOSY_UROZS )");
    case TVolbaAnalyzy::NakladyVynosy:
        break;
    }
    // Serves the combined choice, which leaves the switch by break. VYNOSY_UROZS is not tested
    // here, so accounts of type "V" pass on either side.
    return QStringLiteral("and Dej_Vysledek_OR ( DRUH_UROZS .= \"TR\", DRUH_UROZS .= \"NA\", TYP_RV_UROZS = \"V\" )");
}

QString SqlAnalyzyObsahu(TVolbaAnalyzy volba)
{
    QString text = SablonaAnalyzyObsahu();
    // The marker is escaped to match literally. In the replacement text QString::replace would
    // read a backslash with a digit as a captured group, so the conditions must not contain one.
    text.replace(QRegularExpression(QRegularExpression::escape(ZnackaDruhuUctu),
                                    QRegularExpression::CaseInsensitiveOption),
                 PodminkaDruhuUctu(volba));
    return text;
}

QString SqlSmiVidetObraty(bool vynosy)
{
    // Asks the same server function as the branches do, so the answer agrees with which branch can
    // return rows.
    return vynosy ? QStringLiteral("SET :Result = Smi_Videt_Obraty_Partneru(true)")
                  : QStringLiteral("SET :Result = Smi_Videt_Obraty_Partneru(false)");
}
