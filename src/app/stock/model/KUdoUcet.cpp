/*
 * Builds the SQL for a product's own accounts: one constant list query, and functions that pair a
 * statement's text with its arguments. It runs nothing itself, so a statement's errors show only
 * where the caller executes it. The list takes :Name parameters that the caller sets, while the
 * other statements carry :<Name places filled from the arguments returned with them.
 */
#include "app/stock/model/KUdoUcet.h"

namespace KUdoUcet {

namespace {

const QString PodminkaRadku = QStringLiteral(
    "UCEL_DODAV_UDOUC = :<Ucel and KOD_TRIDY_UDOUC = :<Trida and ID_SLDKL_UDOUC IS NULL and ID_PRODU_UDOUC = :<IdProdu");

} // namespace

// The conditions on u stand in the join, not in the where part, so a combination without an own
// account stays in the list with a null UCET_UDOUC.
const QString SqlSeznamu = QStringLiteral(
    "SELECT t.UCEL_DODAV_UDOTR, t.TRIDA_UDOTR, r.NAZEV_UDORE, t.UCET_OPER_UDOTR, u.UCET_UDOUC\r\n"
    "from TUDOTR t JOIN TUDORE r ON r.UCEL_DODAV_UDORE = t.UCEL_DODAV_UDOTR\r\n"
    "LEFT JOIN TUDOUC u ON u.UCEL_DODAV_UDOUC = t.UCEL_DODAV_UDOTR and u.KOD_TRIDY_UDOUC = t.TRIDA_UDOTR and\r\n"
    "  u.ID_SLDKL_UDOUC IS NULL and u.ID_PRODU_UDOUC = :IdProdu\r\n"
    "where t.NUTNY_UDOTR and r.ENABLED_UDORE and not starts_with(t.TRIDA_UDOTR, :NeTridu) and\r\n"
    "  not starts_with(t.TRIDA_UDOTR, 'OBDODL')\r\n"
    "order by t.TRIDA_UDOTR, r.NAZEV_UDORE");

QString NeTridu(const QString& kodTridyProduktu)
{
    // An empty prefix would not do for the first case: every text starts with it, so the list
    // would come out empty.
    return kodTridyProduktu.startsWith(QLatin1String("OBPDSK")) ? QStringLiteral("---") : QStringLiteral("OBDOSK");
}

TKDotaz DotazPlatnyUcet(const QString& ucet)
{
    return {QStringLiteral("SET :Result = EXISTS(SELECT * FROM TUROZA index IDX_IDI_UCOBD_UCET_UROZA WHERE "
                           "IDI_UCOBD_UROZA = IdAkUcObd AND UCET_UROZA = :<Ucet)"),
            {SQLArgText(QStringLiteral("Ucet"), ucet)}};
}

TKDotaz PrikazZapisUctu(const QString& ucel, const QString& trida, const QString& idProduktu, const QString& ucet)
{
    TKSQLArgs args{SQLArgText(QStringLiteral("Ucel"), ucel), SQLArgText(QStringLiteral("Trida"), trida),
                   SQLArgId(QStringLiteral("IdProdu"), idProduktu)};
    if (ucet.isEmpty())
        return {QStringLiteral("DELETE from TUDOUC where ") + PodminkaRadku, args};
    // Added only after the delete has returned, because that statement names no Ucet.
    args.push_back(SQLArgText(QStringLiteral("Ucet"), ucet));
    // One statement, so that the row is never there twice.
    return {QStringLiteral("IF EXISTS (SELECT * FROM TUDOUC WHERE ") + PodminkaRadku +
                QStringLiteral(")\r\nTHEN UPDATE TUDOUC SET UCET_UDOUC = :<Ucet WHERE ") + PodminkaRadku +
                QStringLiteral(";\r\nELSE INSERT INTO TUDOUC (UCET_UDOUC, UCEL_DODAV_UDOUC, KOD_TRIDY_UDOUC, "
                               "ID_PRODU_UDOUC)\r\nVALUES (:<Ucet, :<Ucel, :<Trida, :<IdProdu);\r\nEND IF;"),
            args};
}

} // namespace KUdoUcet
