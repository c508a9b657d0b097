#include "app/stock/model/KKartaMajetku.h"

namespace KKartaMajetku {

TKDotaz DotazSloupecMajetku(const QString& idMajetku, const char* sloupec)
{
    return {QStringLiteral("SET :Result = (SELECT %1 from TMAJET where ID_MAJET = :<IdMajet)").arg(QLatin1String(sloupec)),
            {SQLArgId(QStringLiteral("IdMajet"), idMajetku)}};
}

TKDotaz DotazPosledniOdpis(const QString& idMajetku)
{
    return {QStringLiteral("SET :Result = (SELECT USER BigInt2Str(IDI_KARMA) from TKARMA where ID_MAJET_KARMA = "
                           ":<IdMajet and TYP_REC_KARMA = \"OU\" and ID_DOKOB_KARMA <> null order by DAT_USKUT_KARMA "
                           "desc, PORADI_KARMA desc limit 1)"),
            {SQLArgId(QStringLiteral("IdMajet"), idMajetku)}};
}

TKDotaz DotazMetodaOdpisu(const QString& idMajetku, const QString& idiKarma, bool koeficient)
{
    const QString sloupec = koeficient ? QStringLiteral("KOEF_ODP_UCET") : QStringLiteral("MET_ODP_UCET");
    if (idiKarma.isEmpty())
        return {QStringLiteral("SET :Result = (SELECT %1_MAJET from TMAJET where ID_MAJET = :<IdMajet)").arg(sloupec),
                {SQLArgId(QStringLiteral("IdMajet"), idMajetku)}};
    return {QStringLiteral("SET :Result = (SELECT %1_KARMA from TKARMA where IDI_KARMA = :<IdiKarma)").arg(sloupec),
            {SQLArgId(QStringLiteral("IdiKarma"), idiKarma)}};
}

TKDotaz DotazNazevMetody(const QString& metoda)
{
    return {QStringLiteral("SET :Result = (SELECT NAZEV_CISOB from TCISOB where KOD_SMCIS_CISOB = \"MET_ODP_UCET\" and "
                           "KLIC_CISOB = :<Metoda)"),
            {SQLArgText(QStringLiteral("Metoda"), metoda)}};
}

} // namespace KKartaMajetku
