/*
 * Lays out the summary rows of an advance invoice in the constructor and fills them in
 * NactiAzobraz from the record behind the attached query. The document's own rows are filled here
 * one by one, while NaplnDoklad is called between them.
 */
#include "app/documents/summary/FramRP_OBDOZL.h"

#include "nonvisual/queries/TKWQueryTridaDoklZL.h"
#include "visual/controls/KLabely.h"

#include <cmath>

TFrameRP_OBDOZL::TFrameRP_OBDOZL(QWidget* parent)
    : TFrameRPDoklad(parent), FQue(std::make_unique<TKWQueryTridaDoklZL>()),
      FDruh(Radky()->Radek(QStringLiteral("Druh"))), FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FDatUskut(Radky()->Vedle(QStringLiteral("Dat. uskut."), QStringLiteral("Datum uskutečnění")))
{
    setObjectName(QStringLiteral("FrameRP_OBDOZL"));
    // Call order is layout order: the amount left and its due date come after the total and before
    // the people.
    PridejStav(Radky());
    PridejCelkem(Radky(), QStringLiteral("Požad. částka"));
    FAktualni = Radky()->Radek(QStringLiteral("Aktuální"));
    FSplatnost = Radky()->Vedle(QStringLiteral("do"));
    PridejOsoby(Radky());
    PridejUcty(Radky());
    PridejProtistranu(Radky());
    NastavDotaz(FQue.get());
}

TFrameRP_OBDOZL::~TFrameRP_OBDOZL() = default;

void TFrameRP_OBDOZL::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    FDatUskut.Hodnota->setText(DatumVzniku());
    NaplnDoklad();
    // fabs drops the sign, so a stored -1500 is shown as 1500.
    FAktualni.Hodnota->SetCislo(std::fabs(Cislo(QStringLiteral("CASTKA_AKT_PARDO"))));
    FSplatnost.Hodnota->SetDatum(Datum(QStringLiteral("DAT_SPLAT_PARDO")));
}
