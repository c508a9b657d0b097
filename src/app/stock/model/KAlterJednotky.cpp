/*
 * Supplies the texts for the window of alternative units, which also serves a currency's
 * denominations. The class code decides between the two through JePlatidlo, and that answer is
 * then passed as platidlo to the base unit query and the print title.
 */
#include "app/stock/model/KAlterJednotky.h"

namespace KAlterJednotky {

// Smallest coefficient first; the caller binds IdProdu, which for denominations is the currency's
// id.
const QString SqlSeznamu = QStringLiteral(
    "SELECT ID_PRODU_PROMJ, IDS_PROMJ, NAZEV_PROMJ, KOEF_PROMJ, BARCODE_PROMJ\r\n  from TPROMJ \r\n"
    "  where ID_PRODU_PROMJ = :IdProdu\r\n  order by KOEF_PROMJ");

bool JePlatidlo(const QString& kodTridy)
{
    return kodTridy == QLatin1String("OBPDSKPE");
}

// Both statements return one text in Result under the same marker Id, so the caller needs no
// branch of its own.
TKDotaz DotazZakladniJednotka(const QString& idObjektu, bool platidlo)
{
    const TKSQLArg id = SQLArgId(QStringLiteral("Id"), idObjektu);
    if (platidlo)
        return {QStringLiteral("select MENA_PRPEN into :Result from TPRPEN where ID_PRPEN = :<Id"), {id}};
    return {QStringLiteral("select MER_JED_PRODU into :Result from TPRODU where ID_PRODU = :<Id"), {id}};
}

QString JednotkaKoeficientu(const QString& zakladni, const QString& alternativni)
{
    return zakladni + u'/' + alternativni;
}

QString TitulekTisku(const QString& nazevObjektu, bool platidlo)
{
    return (platidlo ? QStringLiteral("Seznam platidel měny ")
                     : QStringLiteral("Seznam alternativních měrných jednotek produktu ")) +
           nazevObjektu;
}

} // namespace KAlterJednotky
