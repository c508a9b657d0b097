/*
 * Shows the general summary of an accounting document, combining its own kind, number, date and
 * period rows with nearly all the shared groups. The constructor lays out the rows and registers
 * the query; NactiAzobraz then writes the values, leaving the shared ones to NaplnDoklad.
 */
#include "app/documents/summary/FramRP_OBDO.h"

#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "visual/controls/KLabely.h"

// Members are initialised in the order of their declaration, so moving FDruh, FCislo or FDatUskut
// in the class also changes the order of the rows.
TFrameRP_OBDO::TFrameRP_OBDO(QWidget* parent)
    : TFrameRPDoklad(parent), FQue(std::make_unique<TKWQueryTridaDokla>()),
      FDruh(Radky()->Radek(QStringLiteral("Druh"))), FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FDatUskut(Radky()->Vedle(QStringLiteral("Dat. uskut."), QStringLiteral("Datum uskutečnění")))
{
    setObjectName(QStringLiteral("FrameRP_OBDO"));
    PridejStav(Radky());
    FObdobi = Radky()->Vedle(QStringLiteral("Úč. obd."));
    PridejCelkem(Radky());
    PridejOsoby(Radky());
    PridejUcty(Radky());
    PridejStrany(Radky());
    PridejPanelDph(Radky());
    // The base gets a plain pointer; FQue remains the owner.
    NastavDotaz(FQue.get());
}

TFrameRP_OBDO::~TFrameRP_OBDO() = default;

void TFrameRP_OBDO::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    FDatUskut.Hodnota->setText(DatumVzniku());
    FObdobi.Hodnota->setText(ZobrazText(QStringLiteral("DUCOB_OBJCT")));
    NaplnDoklad();
    FDatPlneni.Hodnota->SetDatum(Datum(QStringLiteral("DAT_PLNENI_DOKLA")));
    if (Pole(QStringLiteral("IDI_DPHOB_DOKLA")) && !Text(QStringLiteral("IDI_DPHOB_DOKLA")).isEmpty())
        FObdobiDph.Hodnota->setText(TKDphObdobi::DejNazev(FQue->GetDphObdobi()));
}
