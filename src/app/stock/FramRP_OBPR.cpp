/*
 * Shows an item's summary as captioned rows. The constructor creates the rows and gives the query
 * to the base frame; NactiAzobraz then writes the values into the labels, partly through the
 * base's helpers and partly by column name.
 */
#include "app/stock/FramRP_OBPR.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryPredmet.h"
#include "visual/controls/KLabely.h"

// Members are initialised in the order the class declares them, whatever the order of this list,
// so moving a field in the header changes the order in which the rows are created.
TFrameRP_OBPR::TFrameRP_OBPR(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryPredmet>()), FDruh(Radky()->Radek(QStringLiteral("Druh"))),
      FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FVytvoreno(Radky()->Vedle(QStringLiteral("Vytvořeno"), QStringLiteral("Datum vytvoření"))),
      FZodpovida(Radky()->Radek(QStringLiteral("Zodpovídá"))),
      FVzor(Radky()->Radek(QStringLiteral("Vzorový produkt"))),
      FVyrobniCislo(Radky()->Radek(QStringLiteral("Výrobní číslo"))),
      FDatumVyroby(Radky()->Radek(QStringLiteral("Datum výroby"))),
      FLikvidace(Radky()->Vedle(QStringLiteral("Dat. likvidace"))),
      FTypUmisteni(Radky()->Radek(QStringLiteral("Typ umístění"))),
      FVyrobce(Radky()->Radek(QStringLiteral("Výrobce"))), FUmisteni(Radky()->Radek(QStringLiteral("Umístění"))),
      FVlastnik(Radky()->Radek(QStringLiteral("Vlastník předm.")))
{
    setObjectName(QStringLiteral("FrameRP_OBPR"));
    // The base gets a plain pointer; FQue keeps the ownership.
    NastavDotaz(FQue.get());
}

// Defined here because the header only forward-declares TKWQueryPredmet, and unique_ptr needs the
// complete type to delete it.
TFrameRP_OBPR::~TFrameRP_OBPR() = default;

void TFrameRP_OBPR::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    NastavVytvoreno(FVytvoreno.Hodnota);
    // Not the same as the owner in the last row, which is read from ID_VLASTNIK_PREDM.
    FZodpovida.Hodnota->setText(NazevVlastnika());
    FVzor.Hodnota->setText(NazevZ(QStringLiteral("ID_PRODU_PREDM")));
    FVyrobniCislo.Hodnota->setText(Text(QStringLiteral("SERIAL_NO_PREDM")));
    FDatumVyroby.Hodnota->setText(Text(QStringLiteral("DAT_VZNIK_OBJCT")));
    FLikvidace.Hodnota->setText(Text(QStringLiteral("DAT_ZANIK_OBJCT")));
    FTypUmisteni.Hodnota->setText(TextCiselniku(QStringLiteral("TYP_UMISTENI_PREDM"), QStringLiteral("UMIST_PREDM")));
    FVyrobce.Hodnota->setText(NazevZ(QStringLiteral("ID_VYROBCE_PREDM")));
    FUmisteni.Hodnota->setText(NazevZ(QStringLiteral("ID_UMISTENI_PREDM")));
    FVlastnik.Hodnota->setText(NazevZ(QStringLiteral("ID_VLASTNIK_PREDM")));
}
