/*
 * Shows a cash document with its desk, kind, total and the person paying or receiving. It uses a
 * more specific query class than the general frame, which NaplnDoklad still reaches through the
 * shared base type. The payer has rows of its own here, so the shared counter-party group is not
 * added and NaplnDoklad skips it.
 */
#include "app/documents/summary/FramRP_OBDOPEPO.h"

#include "nonvisual/queries/TKWQueryTridaDoklPokl.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"

TFrameRP_OBDOPEPO::TFrameRP_OBDOPEPO(QWidget* parent)
    : TFrameRPDoklad(parent), FQue(std::make_unique<TKWQueryTridaDoklPokl>()),
      FDruh(Radky()->Radek(QStringLiteral("Druh"))), FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FDatUskut(Radky()->Vedle(QStringLiteral("Dat. uskut."), QStringLiteral("Datum uskutečnění")))
{
    setObjectName(QStringLiteral("FrameRP_OBDOPEPO"));
    PridejStav(Radky());
    FPokladna = Radky()->Radek(QStringLiteral("Pokladna"));
    PridejCelkem(Radky());
    FJednoradkovy = Radky()->Zaskrtavatko(QStringLiteral("Jednořádkový"));
    PridejOsoby(Radky());
    FPlatce = Radky()->Radek(QStringLiteral("Plátce / Příjemce"));
    FPlatceNazev = Radky()->HodnotaPod();
    FPlatceAdresa = Radky()->Adresa();
    NastavDotaz(FQue.get());
}

TFrameRP_OBDOPEPO::~TFrameRP_OBDOPEPO() = default;

void TFrameRP_OBDOPEPO::NactiAzobraz()
{
    // The kind comes from the document's own PV_PODOK code, not from the class name as in the
    // general frame.
    FDruh.Hodnota->setText(TextCiselniku(QStringLiteral("PV_PODOK"), QStringLiteral("TYP_POKL_DOK")));
    FCislo.Hodnota->setText(CisloObjektu());
    FDatUskut.Hodnota->setText(DatumVzniku());
    // The parent object of a cash document is its desk.
    FPokladna.Hodnota->setText(NazevZ(QStringLiteral("OTEC_OBJCT")));
    NaplnDoklad();
    FJednoradkovy->setChecked(Hodnota(QStringLiteral("JEDNORADKOVY_PODOK")));
    FPlatceNazev->setText(NazevZ(QStringLiteral("ID_PLAT_PRIJ_PEDOK")));
    // Name and address are both derived from the same column, so they describe the same contact.
    FPlatceAdresa->SetIdKontaktu(Text(QStringLiteral("ID_PLAT_PRIJ_PEDOK")));
}
