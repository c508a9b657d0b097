/*
 * Shows a delivery note with one layout for two directions. The constructor builds a panel for the
 * issued note and another for the received one, and NactiAzobraz shows the one that matches the
 * object's class code. The shared rows are split as well: state, total and people are always
 * visible, while accounts, sides and VAT sit in the received panel.
 */
#include "app/documents/summary/FramRP_OBDODL.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "visual/controls/KLabely.h"

TFrameRP_OBDODL::TFrameRP_OBDODL(QWidget* parent)
    : TFrameRPDoklad(parent), FQue(std::make_unique<TKWQueryTridaDokla>()),
      FDruh(Radky()->Radek(QStringLiteral("Druh dod. listu"))), FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FDatUskut(Radky()->Vedle(QStringLiteral("Dat. uskut."), QStringLiteral("Datum uskutečnění")))
{
    setObjectName(QStringLiteral("FrameRP_OBDODL"));
    PridejStav(Radky());
    PridejCelkem(Radky());
    PridejOsoby(Radky());
    FOdesilatel = Radky()->Radek(QStringLiteral("Odesílatel"));
    FPanelVydany = Radky()->Panel();
    FPanelVydany->setObjectName(QStringLiteral("PanelVydany"));
    FObjednavka = FPanelVydany->Radek(QStringLiteral("Objednávka č."));
    FHmotnost = FPanelVydany->Radek(QStringLiteral("Hmotnost [kg]"));
    FZeme = FPanelVydany->Radek(QStringLiteral("Země původu"));
    FPrijemce = FPanelVydany->Radek(QStringLiteral("Příjemce dodávky"));
    FPrijemceNazev = FPanelVydany->HodnotaPod();
    FPanelPrijaty = Radky()->Panel();
    FPanelPrijaty->setObjectName(QStringLiteral("PanelPrijaty"));
    // These groups go into the received panel instead of Radky(), so they disappear with it. The
    // VAT panel is nested here and is visible only if the note is a received one and also belongs
    // to the VAT agenda.
    PridejUcty(FPanelPrijaty);
    PridejStrany(FPanelPrijaty);
    PridejPanelDph(FPanelPrijaty);
    NastavDotaz(FQue.get());
}

TFrameRP_OBDODL::~TFrameRP_OBDODL() = default;

void TFrameRP_OBDODL::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    FDatUskut.Hodnota->setText(DatumVzniku());
    // Fills the accounts and sides for an issued note too; their panel is hidden below.
    NaplnDoklad();
    FOdesilatel.Hodnota->setText(NazevZ(QStringLiteral("ID_VLASTNISTRANA_DOLIS")));
    const QString trida = Objekt().KodTridy();
    // The codes are compared whole, so a class code of plain "OBDODL" matches neither and hides
    // both panels.
    const bool vydany = trida == QLatin1String("OBDODLVY");
    const bool prijaty = trida == QLatin1String("OBDODLPR");
    FPanelVydany->setVisible(vydany);
    FPanelPrijaty->setVisible(prijaty);
    if (vydany) {
        FObjednavka.Hodnota->setText(Text(QStringLiteral("VASE_CISLO_DOKLA")));
        FHmotnost.Hodnota->SetCislo(FQue->DejHmotBrutto());
        FZeme.Hodnota->setText(Text(QStringLiteral("ZEME_PUVOD_DOLIS")));
        // The name goes to the label below the FPrijemce row, which acts as a heading.
        FPrijemceNazev->setText(NazevZ(QStringLiteral("ID_PROTISTRANA_DOLIS")));
    }
    if (prijaty) {
        FDatPlneni.Hodnota->setText(TKDphObdobi::DejNazev(FQue->DejDphObdobiDleData()));
        FObdobiDph.Hodnota->setText(TKDphObdobi::DejNazev(FQue->GetDphObdobi()));
    }
}
