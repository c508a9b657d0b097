/*
 * Builds the SQL for a counter-party's account totals and for the entries behind one account, and
 * sorts the totals into revenues and costs from which the margins follow. Both queries share one
 * FROM and WHERE fragment, so totals and detail cover the same journal entries. The rows of the
 * totals carry the type, kind and revenue flag that Pricti takes, one call per account. The
 * remaining functions make titles and the description of the period range.
 */
#include "app/accounting/model/KUctyKontaktu.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace {

// The counter-party's entries in the range, each with its accounting period.
const QString ZaznamyKontaktu = QStringLiteral(
    "FROM TUDENI, TOBJCT, TDOKLA, TDUCOB\r\n"
    "WHERE CISLO_OBJCT_UDENI = CISLO_OBJCT and ID_DOKLA = ID_OBJCT and ID_ACTOR_DOKLA = :IdActor\r\n"
    "and IDI_DUCOB_UDENI between :IdiDucobOd and :IdiDucobDo and IDI_DUCOB = IDI_DUCOB_UDENI");

} // namespace

// Each journal entry is split into a debit row and a credit row before grouping: 500 posted from
// 311001 to 604001 gives (311001, 500, 0) and (604001, 0, 500). UNION ALL matters, as a plain
// UNION would merge equal entries and lose amounts. The left joins keep an account's total even
// when its chart row is absent. The fallback name matches the whole code, while kind and type come
// from the three-character parent.
QString TKUctyKontaktu::SqlUcty()
{
    // The name in the latest accounting period the account was used in; the
    // synthetic account's kind in that of the last part period.
    return QStringLiteral(
               "SELECT USER T.UCET as UCET_UROZA,\r\n"
               "coalesce(A.NAZEV_UROZA, (SELECT NAZEV_UROZS FROM TUROZS WHERE UCET_UROZS = T.UCET and "
               "IDI_UCOBD_UROZS = T.IDI_UCOBD)) as NAZEV_UCTU,\r\n"
               "T.CASTKA_MD_UDENI, T.CASTKA_DAL_UDENI, S.DRUH_UROZS, S.TYP_RV_UROZS, S.VYNOSY_UROZS\r\n"
               "FROM (SELECT UCET, CAST(SUM(MD) as Numeric(14,2)) as CASTKA_MD_UDENI, "
               "CAST(SUM(DAL) as Numeric(14,2)) as CASTKA_DAL_UDENI, max(IDI_UCOBD) as IDI_UCOBD\r\n"
               "FROM (SELECT UCET_MD_UDENI as UCET, CASTKA_UDENI as MD, 0 as DAL, IDI_UCOBD_DUCOB as IDI_UCOBD\r\n")
        + ZaznamyKontaktu
        + QStringLiteral(" and UCET_MD_UDENI <> null\r\n"
                         "UNION ALL\r\n"
                         "SELECT UCET_DAL_UDENI, 0, CASTKA_UDENI, IDI_UCOBD_DUCOB\r\n")
        + ZaznamyKontaktu
        + QStringLiteral(" and UCET_DAL_UDENI <> null) AS U\r\n"
                         "GROUP BY UCET) AS T\r\n"
                         "LEFT JOIN TUROZA A ON A.UCET_UROZA = T.UCET and A.IDI_UCOBD_UROZA = T.IDI_UCOBD\r\n"
                         "LEFT JOIN TUROZS S ON S.UCET_UROZS = SubString(T.UCET FROM 1 FOR 3) and "
                         "S.IDI_UCOBD_UROZS = (SELECT IDI_UCOBD_DUCOB FROM TDUCOB WHERE IDI_DUCOB = :IdiDucobDo)\r\n"
                         "ORDER BY UCET_UROZA");
}

// An entry with the account on both sides is one row here with its amount in both columns, which
// agrees with the two halves that SqlUcty adds up.
QString TKUctyKontaktu::SqlDetail()
{
    return QStringLiteral(
               "SELECT USER UCET_MD_UDENI, STRED_MD_UDENI, UCET_DAL_UDENI, STRED_DAL_UDENI,\r\n"
               "CAST(CASE WHEN UCET_MD_UDENI = :Ucet THEN CASTKA_UDENI ELSE 0 END as Numeric(14,2)) as "
               "CASTKA_MD_UDENI,\r\n"
               "CAST(CASE WHEN UCET_DAL_UDENI = :Ucet THEN CASTKA_UDENI ELSE 0 END as Numeric(14,2)) as "
               "CASTKA_DAL_UDENI,\r\n"
               "TEXT_UDENI, CISLO_OBJCT_UDENI, DATUM_UCTO_UDENI, ID_DOKLA, ID_UDENI, IDI_DUCOB_UDENI\r\n")
        + ZaznamyKontaktu
        + QStringLiteral(" and (UCET_MD_UDENI = :Ucet or UCET_DAL_UDENI = :Ucet)\r\n"
                         "ORDER BY DATUM_UCTO_UDENI, ID_UDENI");
}

// Adds to running sums that are never reset, so each counter-party needs its own object and each
// account must be passed once.
void TKMarzeKontaktu::Pricti(const QString& typRV, const QString& druh, bool vynosy, Currency md, Currency dal)
{
    if (typRV != QLatin1String("V"))
        return;
    // Revenue grows on the credit side and cost on the debit side: debit 100 and credit 1000 give
    // a revenue of 900. A reversed balance lowers its sum.
    const Currency vynos = dal - md;
    const Currency naklad = md - dal;
    // The kind decides first; the vynosy flag matters only for kinds outside these five.
    if (druh == QLatin1String("TRV"))
        FTrzbyVyrobky += vynos;
    else if (druh == QLatin1String("TRZ"))
        FTrzbyZbozi += vynos;
    else if (druh == QLatin1String("TRS"))
        FTrzbySluzby += vynos;
    else if (druh == QLatin1String("NAV"))
        FNakladyVyrobky += naklad;
    else if (druh == QLatin1String("NAZ"))
        FNakladyZbozi += naklad;
    else if (vynosy)
        FJineTrzby += vynos;
    else
        FJineNaklady += naklad;
}

// A margin of 250 on revenue of 1000 gives 250 / (1000 / 100) = 25. The zero test prevents a
// division by zero, so costs without sales show 0 percent although the margin itself is negative.
double TKMarzeKontaktu::Procento(Currency marze, Currency trzby)
{
    if (trzby == Currency())
        return 0;
    return marze.ToDouble() / (trzby.ToDouble() / 100);
}

QString TKUctyKontaktu::NadpisUctu(const QString& kontakt)
{
    return QStringLiteral("Výpis účtů kontaktu ") + kontakt;
}

QString TKUctyKontaktu::NadpisDetailu(const QString& ucet, const QString& kontakt)
{
    return QStringLiteral("Detailní výpis účtu ") + ucet + QStringLiteral(" kontaktu ") + kontakt;
}

// Looks up the two part periods' names with one query each.
QString TKUctyKontaktu::PopisObdobi(TKSQLConnection& session, int od, int po)
{
    const auto nazev = [&session](int idi) {
        return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT NAZEV_DUCOB FROM TDUCOB WHERE IDI_DUCOB = :<Idi)"),
                                 QString(), {SQLArgInt(QStringLiteral("Idi"), idi)});
    };
    return QStringLiteral("Dílčí účetní období od ") + nazev(od) + QStringLiteral(" do ") + nazev(po);
}
