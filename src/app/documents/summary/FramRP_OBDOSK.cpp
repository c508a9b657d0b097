/*
 * Shows a warehouse document, adding the warehouse to the kind, number and date, followed by the
 * shared state, total, people and accounts. NactiAzobraz writes its own rows and leaves the rest
 * to NaplnDoklad.
 */
#include "app/documents/summary/FramRP_OBDOSK.h"

#include "nonvisual/queries/TKWQueryTridaDoklSklad.h"
#include "visual/controls/KLabely.h"

TFrameRP_OBDOSK::TFrameRP_OBDOSK(QWidget* parent)
    : TFrameRPDoklad(parent), FQue(std::make_unique<TKWQueryTridaDoklSklad>()),
      FDruh(Radky()->Radek(QStringLiteral("Druh"))), FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FDatUskut(Radky()->Vedle(QStringLiteral("Dat. uskut."), QStringLiteral("Datum uskutečnění"))),
      FSklad(Radky()->Radek(QStringLiteral("Sklad")))
{
    setObjectName(QStringLiteral("FrameRP_OBDOSK"));
    PridejStav(Radky());
    PridejCelkem(Radky());
    PridejOsoby(Radky());
    PridejUcty(Radky());
    NastavDotaz(FQue.get());
}

TFrameRP_OBDOSK::~TFrameRP_OBDOSK() = default;

void TFrameRP_OBDOSK::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    FDatUskut.Hodnota->setText(DatumVzniku());
    // The warehouse is the document's parent object, so its name is found through OTEC_OBJCT.
    FSklad.Hodnota->setText(NazevZ(QStringLiteral("OTEC_OBJCT")));
    NaplnDoklad();
}
