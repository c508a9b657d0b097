/*
 * Builds the statement that lists the supply purposes of a header or a row, and decides on
 * corrections to the codes read with it. Dotaz maps the header's class by TridaVTabulce, binds it
 * and appends the text from Podminka, which branches on KomuSlouzi. Vynechat and Doplnene then
 * work on the read codes and need the same context as the statement had. Nothing is kept between
 * the calls.
 */
#include "app/accounting/model/KUcelyDodavky.h"

namespace {

// Begins with " and ", so it can only follow another condition; PodminkaRadku has one from its
// product part by then.
const QString BezVyroby = QStringLiteral(" and UCEL_DODAV_UDORE <> \"PS\" and UCEL_DODAV_UDORE <> \"PE\"");

QString PodminkaHlavy(const QString& trida)
{
    QString k = QStringLiteral("UCEL_DODAV_UDORE <> \"PS\" and UCEL_DODAV_UDORE <> \"PE\"");
    if (trida == QLatin1String("OBDMSMBZ"))
        k += QStringLiteral(" and OZA_UDORE <> False");
    else if (trida == QLatin1String("OBDMSMBD"))
        k += QStringLiteral(" and ODO_UDORE <> False");
    else if (trida == QLatin1String("OBDMSMBV"))
        k += QStringLiteral(" and OVA_UDORE <> False");
    return k;
}

// Joins three parts: the product's, the order's and the exclusion of PS and PE. A product class
// beginning with OBPDSK asks for the SKLAD_PRODU_UDORE flag, another class refuses it, and a row
// without a product refuses PRODUKT_UDORE.
QString PodminkaRadku(const TKKontextUcelu& kontext)
{
    QString k;
    if (!kontext.TridaProduktu.isEmpty())
        k = kontext.TridaProduktu.startsWith(QLatin1String("OBPDSK")) ? QStringLiteral("SKLAD_PRODU_UDORE <> False")
                                                                     : QStringLiteral("SKLAD_PRODU_UDORE <> True");
    else
        k = QStringLiteral("PRODUKT_UDORE <> True");
    // Each of the three order classes wants its own flag and refuses the other two. Otherwise an
    // OBDODDNA header still admits OZA_UDORE purposes whose code is found in " NZ NR ".
    const QString& objednavka = kontext.TridaObjednavky;
    if (objednavka == QLatin1String("OBDMSMBZ"))
        k += QStringLiteral(" and OZA_UDORE <> False and ODO_UDORE <> True and OVA_UDORE <> True");
    else if (objednavka == QLatin1String("OBDMSMBD"))
        k += QStringLiteral(" and OZA_UDORE <> True and ODO_UDORE <> False and OVA_UDORE <> True");
    else if (objednavka == QLatin1String("OBDMSMBV"))
        k += QStringLiteral(" and OZA_UDORE <> True and ODO_UDORE <> True and OVA_UDORE <> False");
    else if (kontext.TridaHlavy == QLatin1String("OBDODDNA"))
        k += QStringLiteral(" and ((OZA_UDORE <> True) or (\" NZ NR \" .=. UCEL_DODAV_UDORE)) and ODO_UDORE <> True");
    else
        k += QStringLiteral(" and OZA_UDORE <> True and ODO_UDORE <> True and OVA_UDORE <> True");
    // PS and PE stay available only when both classes match exactly; another OBPDSK product on the
    // same order loses them.
    if (!(objednavka == QLatin1String("OBDMSMBV") && kontext.TridaProduktu == QLatin1String("OBPDSKHMVY")))
        k += BezVyroby;
    return k;
}

} // namespace

QString TKUcelyDodavky::TridaVTabulce(const QString& tridaHlavy)
{
    if (tridaHlavy == QLatin1String("OBDMSMBD") || tridaHlavy == QLatin1String("OBDMSMBV"))
        return QStringLiteral("OBDODLPR");
    if (tridaHlavy == QLatin1String("OBDMSMBZ"))
        return QStringLiteral("OBDODLVY");
    return tridaHlavy;
}

QString TKUcelyDodavky::Podminka(const TKKontextUcelu& kontext)
{
    switch (kontext.KomuSlouzi) {
    case TudKomuSlouzi::TudHlava:
        return PodminkaHlavy(kontext.TridaHlavy);
    case TudKomuSlouzi::TudRadek:
        return PodminkaRadku(kontext);
    case TudKomuSlouzi::TudOstatni:
        break;
    }
    return QString();
}

TKDotaz TKUcelyDodavky::Dotaz(const TKKontextUcelu& kontext)
{
    const QString t = TridaVTabulce(kontext.TridaHlavy);
    // Takes the context with the original class, not the mapped one: PodminkaHlavy tests for the
    // OBDMSMB classes, which the mapping has already replaced in t.
    const QString k = Podminka(kontext);
    QString sql = QStringLiteral("SELECT USER UCEL_DODAV_UDORE, NAZEV_UDORE, OZA_UDORE, ODO_UDORE, PRODUKT_UDORE, "
                                 "SKLAD_PRODU_UDORE\r\n from TUDOTR, TUDORE\r\n where ( TRIDA_UDOTR = :<Trida");
    // Stands inside the parentheses opened before it, so the conditions that follow apply to both
    // class tests.
    if (t == QLatin1String("OBDOIN"))
        sql += QStringLiteral(" or TRIDA_UDOTR .= \"OBDODD\"");
    sql += QStringLiteral(") and NUTNY_UDOTR and UCEL_DODAV_UDORE = UCEL_DODAV_UDOTR and ENABLED_UDORE");
    if (!k.isEmpty())
        sql += QStringLiteral(" and ") + k;
    sql += QStringLiteral("\r\n order by NAZEV_UDORE");
    return {sql, {SQLArgText(QStringLiteral("Trida"), t)}};
}

bool TKUcelyDodavky::Vynechat(const TKKontextUcelu& kontext, const QString& kod)
{
    // The mapped class is tested, so an OBDMSMBZ header, looked up as OBDODLVY, drops NR and NZ
    // too.
    const QString t = TridaVTabulce(kontext.TridaHlavy);
    return kontext.KomuSlouzi == TudKomuSlouzi::TudHlava
        && (t == QLatin1String("OBDODLVY") || t == QLatin1String("OBDODDPR"))
        && (kod == QLatin1String("NR") || kod == QLatin1String("NZ"));
}

QStringList TKUcelyDodavky::Doplnene(const TKKontextUcelu& kontext, QStringList kody)
{
    if (kontext.KomuSlouzi != TudKomuSlouzi::TudRadek)
        return kody;
    if (kontext.TridaHlavy == QLatin1String("OBDMSMBV") && !kody.contains(QLatin1String("RS")))
        kody.append(QStringLiteral("RS"));
    // Tests the unmapped class; the mapped OBDODLPR would begin with OBDODL and lose "XX". A row
    // under OBDMSMBV without an order turns A, B into XX, A, B, RS, and a code already present is
    // not doubled.
    if (!kontext.TridaHlavy.startsWith(QLatin1String("OBDODL")) && kontext.TridaObjednavky.isEmpty()
        && !kody.contains(QLatin1String("XX")))
        kody.prepend(QStringLiteral("XX"));
    return kody;
}
