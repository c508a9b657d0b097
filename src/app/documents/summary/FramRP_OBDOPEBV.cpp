/*
 * Shows a bank statement with its account, opening balance, income and outgo. Only part of this
 * comes from the frame's own query: the account details, the turnovers and, before issue, the
 * opening balance are looked up separately through the session. The total is not among the rows
 * added, so NaplnDoklad fills just the state and the people.
 */
#include "app/documents/summary/FramRP_OBDOPEBV.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/KSouhrnyObjektu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "visual/controls/KLabely.h"

TFrameRP_OBDOPEBV::TFrameRP_OBDOPEBV(QWidget* parent)
    : TFrameRPDoklad(parent), FQue(std::make_unique<TKWQueryTridaDokla>()),
      FUcet(Radky()->Radek(QStringLiteral("Bank. účet"))), FCisloUctu(Radky()->Radek(QStringLiteral("Číslo účtu"))),
      FSwift(Radky()->Vedle(QStringLiteral("Swift"))),
      FCislo(Radky()->Radek(QStringLiteral("Číslo ban. v."), QStringLiteral("Číslo bankovního výpisu"))),
      FDatUskut(Radky()->Vedle(QStringLiteral("Dat. uskut."), QStringLiteral("Datum uskutečnění")))
{
    setObjectName(QStringLiteral("FrameRP_OBDOPEBV"));
    PridejStav(Radky());
    FPocZustatek = Radky()->Radek(QStringLiteral("Skutečný počáteční zůstatek"));
    FPrijmy = Radky()->Radek(QStringLiteral("Skutečné celkové příjmy"));
    FVydaje = Radky()->Radek(QStringLiteral("Skutečné celkové výdeje"));
    PridejOsoby(Radky());
    NastavDotaz(FQue.get());
}

TFrameRP_OBDOPEBV::~TFrameRP_OBDOPEBV() = default;

void TFrameRP_OBDOPEBV::NactiAzobraz()
{
    // The statement's parent object is its bank account. The lambda below captures this local by
    // reference, so it must run before the method returns.
    const QString idUctu = Text(QStringLiteral("OTEC_OBJCT"));
    FUcet.Hodnota->setText(NazevZ(QStringLiteral("OTEC_OBJCT")));
    Zachyt(QStringLiteral("NactiAzobraz"), [&] {
        const TBankovniUcet ucet = DejBankovniUcet(*Session(), idUctu);
        FCisloUctu.Hodnota->setText(ucet.Cislo);
        FSwift.Hodnota->setText(ucet.Swift);
    });
    FCislo.Hodnota->setText(CisloObjektu());
    FDatUskut.Hodnota->setText(DatumVzniku());
    // Kept apart from the account lookup. Within the block the order matters: if the opening
    // balance throws, neither turnover is written.
    Zachyt(QStringLiteral("NactiAzobraz"), [&] {
        FPocZustatek.Hodnota->SetCastka(PocatecniZustatek());
        FPrijmy.Hodnota->SetCastka(Currency::FromDouble(DejObratVypisu(*Session(), Objekt().Id(), QLatin1Char('P'))));
        FVydaje.Hodnota->SetCastka(Currency::FromDouble(DejObratVypisu(*Session(), Objekt().Id(), QLatin1Char('V'))));
    });
    NaplnDoklad();
}

Currency TFrameRP_OBDOPEBV::PocatecniZustatek() const
{
    // An issued statement uses the balance stored in its own row, so later movements on the
    // account do not alter what is shown.
    if (Objekt().GetJeVystaven())
        return Currency::FromDouble(Cislo(QStringLiteral("CAST_POCSK_OPER_BANVY")));
    const qint64 karta = DejIdKartySlozky(*Session(), Text(QStringLiteral("OTEC_OBJCT")), TridaPlatidlaUctu);
    // An id of zero or less means there is no card to read, and the balance is then a default
    // Currency.
    return karta > 0 ? DejZustatekKarty(*Session(), karta) : Currency();
}
