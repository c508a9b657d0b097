#include "app/accounting/model/KBanky.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace {

TKSQLArgs HodnotyBanky(const TKBanka& banka)
{
    return {SQLArgText(QStringLiteral("Nazev"), banka.Nazev), SQLArgText(QStringLiteral("Swift"), banka.Swift),
            SQLArgText(QStringLiteral("Zeme"), banka.Zeme), SQLArgText(QStringLiteral("SmerKod"), banka.SmerKod),
            SQLArgText(QStringLiteral("Maska"), banka.Maska)};
}

} // namespace

QString TKBanky::SqlSeznamu()
{
    return QStringLiteral("SELECT USER coalesce(NAZEV_OBJCT, NAZEV_BANKY) as NAZEV_OBJCT, SWIFT_BANKY, SMER_KOD_BANKY, "
                          "ZEME_BANKY, MASKA_CISLA_BANKY, ID_BANKY\r\n   FROM TBANKY LEFT JOIN TOBJCT ON "
                          "ID_OBJCT = ID_BANKY\r\nORDER BY 1");
}

QString TKBanky::Zaloz(TKSQLConnection& session, const TKBanka& banka)
{
    return QString::number(session.DejSQLInt64(
        QStringLiteral("SET :Result = Zaloz_Banku(:<Nazev, :<Swift, :<Zeme, :<SmerKod, :<Maska)"), 0,
        HodnotyBanky(banka)));
}

void TKBanky::Uloz(TKSQLConnection& session, const TKBanka& banka)
{
    session.ProvedSQL(QStringLiteral("CALL Uloz_Banku(:<Swift, :<Nazev, :<Zeme, :<SmerKod, :<Maska)"),
                      HodnotyBanky(banka));
}

QString TKBanky::InfoNovaBanka()
{
    return QStringLiteral("Tímto krokem vytvoříte nejen položku v číselníku, ale vytvoříte i novou organizaci.");
}

QString TKBanky::DotazRozpracovano()
{
    return QStringLiteral("Máte rozpracovaný číselník.\r\nChcete data uložit?");
}
