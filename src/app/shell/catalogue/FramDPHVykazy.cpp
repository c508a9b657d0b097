/*
 * Supplies only the description of the table TDPHHL; loading, editing, rights and saving are all
 * done by the base TFrameKfgTabulka.
 */
#include "app/shell/catalogue/FramDPHVykazy.h"

namespace {

TPopisKfg PopisVykazu()
{
    using TDruh = TSloupecKfg::TDruh;
    // The key column has to stay first, because the base takes a row's first value as its saved
    // key.
    return {QStringLiteral("TDPHHL"),
            QStringLiteral("Definice výkazů přiznání DPH"),
            {{QStringLiteral("IDI_DPHHL"), QStringLiteral("Číslo"), TDruh::Cislo},
             {QStringLiteral("NAZEV_DPHHL"), QStringLiteral("Název"), TDruh::Text, 60, true},
             {QStringLiteral("ID_DEFPR_DPH_TISK_DPHHL"), QStringLiteral("Definice tisku"), TDruh::Text, 34}},
            QStringLiteral("IDI_DPHHL"),
            true,
            QStringLiteral("Je_Admin_Uctu()"),
            QStringLiteral("Definice výkazů DPH smí měnit jen správce účetnictví.")};
}

} // namespace

TFrameDPHVykazy::TFrameDPHVykazy(QWidget* parent) : TFrameKfgTabulka(PopisVykazu(), parent)
{
    setObjectName(QStringLiteral("FrameDPHVykazy"));
}
