/*
 * Supplies the SQL and the texts for editing operative accounts by supply purpose and for listing
 * the purposes. Nothing is executed here: the functions return statement text, and for the account
 * change also its bound arguments, for the caller to run.
 */
#include "app/accounting/model/KUctyUcelu.h"

#include <QStringList>

QString TKUctyUcelu::SqlUctu()
{
    return QStringLiteral("SELECT NAZEV_UDORE, TUDOTR.* from TUDOTR join TUDORE on UCEL_DODAV_UDORE = UCEL_DODAV_UDOTR\r\n"
                          "where NUTNY_UDOTR and ENABLED_UDORE and TRIDA_UDOTR .= :KodTridy\r\n"
                          "order by NAZEV_UDORE, TRIDA_UDOTR");
}

// Changes only an existing pair of purpose and class; a pair without a row is not inserted. An
// account of blanks is trimmed to empty before it is bound.
TKDotaz TKUctyUcelu::DotazZmenyUctu(const QString& ucel, const QString& trida, const QString& ucet)
{
    return {QStringLiteral("UPDATE TUDOTR SET UCET_OPER_UDOTR = :<Ucet\r\n"
                           "where UCEL_DODAV_UDOTR = :<Ucel and TRIDA_UDOTR = :<Trida"),
            {SQLArgTextNebNull(QStringLiteral("Ucet"), ucet.trimmed()), SQLArgText(QStringLiteral("Ucel"), ucel),
             SQLArgText(QStringLiteral("Trida"), trida)}};
}

QString TKUctyUcelu::SqlUcelu()
{
    return QStringLiteral("SELECT UCEL_DODAV_UDORE as UD, NAZEV_UDORE, ENABLED_UDORE, PRODUKT_UDORE, SKLAD_PRODU_UDORE,\r\n"
                          "  OZA_UDORE, ODO_UDORE, OVA_UDORE, NUTNY_DL_OBJ_UDORE from TUDORE\r\n"
                          "order by NAZEV_UDORE");
}

// The code is trimmed, so "NS " matches "NS", but the comparison is case-sensitive and "ns" does
// not.
bool TKUctyUcelu::MaPevneSpinace(const QString& ucel)
{
    static const QStringList pevne{QStringLiteral("NS"), QStringLiteral("ER"), QStringLiteral("EF"),
                                   QStringLiteral("SS"), QStringLiteral("ES"), QStringLiteral("IP"),
                                   QStringLiteral("MA"), QStringLiteral("PZ"), QStringLiteral("BB")};
    return pevne.contains(ucel.trimmed());
}

QString TKUctyUcelu::DotazNeulozenych()
{
    return QStringLiteral("Máte rozpracované účty podle účelu dodávky.\r\n\r\nChcete změny uložit?");
}
