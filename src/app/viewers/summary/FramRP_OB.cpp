/*
 * Lays out a two-column summary of an object and fills it from one query. The constructor creates
 * the ten captioned values in the order they appear on screen and hands the query to the base
 * class; NactiAzobraz then only sets texts on labels that already exist, taking them from helpers
 * this class does not define itself.
 */
#include "app/viewers/summary/FramRP_OB.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/controls/KLabely.h"

TFrameRP_OB::TFrameRP_OB(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryTrida>()), FDruh(Radky()->Radek(QStringLiteral("Druh"))),
      FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FDatUskut(Radky()->Vedle(QStringLiteral("Dat. uskut."), QStringLiteral("Datum uskutečnění"))),
      FVytvoreno(Radky()->Radek(QStringLiteral("Vytvořeno"))), FZmeneno(Radky()->Radek(QStringLiteral("Změněno"))),
      FObdobi(Radky()->Radek(QStringLiteral("Období"))), FAutor(Radky()->Radek(QStringLiteral("Autor"))),
      FZodpovida(Radky()->Radek(QStringLiteral("Zodpovídá"))), FId(Radky()->Radek(QStringLiteral("Id"))),
      FOtec(Radky()->Radek(QStringLiteral("Otec")))
{
    setObjectName(QStringLiteral("FrameRP_OB"));
    // The base class gets a bare pointer here, while FQue keeps the ownership.
    NastavDotaz(FQue.get());
}

TFrameRP_OB::~TFrameRP_OB() = default;

void TFrameRP_OB::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    FDatUskut.Hodnota->setText(DatumVzniku());
    NastavVytvoreno(FVytvoreno.Hodnota);
    NastavZmeneno(FZmeneno.Hodnota);
    FObdobi.Hodnota->setText(ZobrazText(QStringLiteral("DUCOB_OBJCT")));
    FAutor.Hodnota->setText(NazevAutora());
    FZodpovida.Hodnota->setText(NazevVlastnika());
    FId.Hodnota->setText(Objekt().Id());
    FOtec.Hodnota->setText(NazevZ(QStringLiteral("OTEC_OBJCT")));
}
