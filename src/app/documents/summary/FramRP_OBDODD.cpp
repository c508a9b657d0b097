/*
 * Shows an invoice's summary, adding the amount left to pay, its due date and the form of payment
 * to the shared rows. The constructor fixes the layout and registers the query, and NactiAzobraz
 * fills first the shared rows, then the payment ones. The amount loses its sign on display, so
 * -1250 appears as 1250.
 */
#include "app/documents/summary/FramRP_OBDODD.h"

#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/Currency.h"
#include "visual/controls/KLabely.h"

#include <cmath>

TFrameRP_OBDODD::TFrameRP_OBDODD(QWidget* parent)
    : TFrameRPDoklad(parent), FQue(std::make_unique<TKWQueryTridaDokla>()),
      FDruh(Radky()->Radek(QStringLiteral("Druh faktury"))), FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FDatUskut(Radky()->Vedle(QStringLiteral("Dat. uskut."), QStringLiteral("Datum uskutečnění")))
{
    setObjectName(QStringLiteral("FrameRP_OBDODD"));
    PridejStav(Radky());
    PridejCelkem(Radky());
    // These rows stand between two Pridej calls because rows appear in the order they are added;
    // moving a call moves its group on screen.
    FUhradit = Radky()->Radek(QStringLiteral("Uhradit"));
    FSplatnost = Radky()->Vedle(QStringLiteral("do"));
    FForma = Radky()->Radek(QStringLiteral("Forma"));
    PridejOsoby(Radky());
    PridejUcty(Radky());
    PridejProtistranu(Radky());
    NastavDotaz(FQue.get());
}

TFrameRP_OBDODD::~TFrameRP_OBDODD() = default;

void TFrameRP_OBDODD::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    FDatUskut.Hodnota->setText(DatumVzniku());
    NaplnDoklad();
    // A credit note owes the other way; the amount left is shown as such.
    FUhradit.Hodnota->SetCislo(std::fabs(Cislo(QStringLiteral("CASTKA_AKT_PARDO"))));
    FSplatnost.Hodnota->SetDatum(Datum(QStringLiteral("DAT_SPLAT_PARDO")));
    // The column holds a code, which is translated through the FORMA_UHR code list.
    FForma.Hodnota->setText(TextCiselniku(QStringLiteral("FORMA_UHR_PARDO"), QStringLiteral("FORMA_UHR")));
}
