/*
 * Shows a bank-account folder as a column of captioned values. The constructor creates the rows
 * and attaches the query, and NactiAzobraz fills them from two sources: fields of the folder's
 * record, and separate lookups through the session for the currency, the last statement and the
 * balance.
 */
#include "app/documents/summary/FramRP_OBSLDKBU.h"

#include "nonvisual/datasets/TKWQuerySlozkaDokum.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/KSouhrnyObjektu.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

TFrameRP_OBSLDKBU::TFrameRP_OBSLDKBU(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQuerySlozkaDokum>()),
      FCislo(Radky()->Radek(QStringLiteral("Číslo"), QStringLiteral("Číslo bankovního účtu"))),
      FSwift(Radky()->Vedle(QStringLiteral("Swift"))),
      FMena(Radky()->Radek(QStringLiteral("Měna"), QStringLiteral("Výchozí měna bankovního účtu"))),
      FDatumVypisu(Radky()->Radek(QStringLiteral("Datum posl. výpisu"))),
      FZustatek(Radky()->Radek(QStringLiteral("Aktuální zůstatek"))),
      FLimit(Radky()->Radek(QStringLiteral("Povolený zůstatek"))),
      FRadaVypisu(Radky()->Radek(QStringLiteral("Výchozí řada pro výpisy"))),
      FRadaPrikazu(Radky()->Radek(QStringLiteral("Výchozí řada pro příkazy"))),
      FUcet(Radky()->Radek(QStringLiteral("Evidenční účet"))),
      FPoznamky(Radky()->RichText(QStringLiteral("Interní poznámky")))
{
    setObjectName(QStringLiteral("FrameRP_OBSLDKBU"));
    NastavDotaz(FQue.get());
}

// Defaulted here because the header only forward-declares the query type, which the unique_ptr
// must see whole to delete.
TFrameRP_OBSLDKBU::~TFrameRP_OBSLDKBU() = default;

void TFrameRP_OBSLDKBU::NactiAzobraz()
{
    const QString swift = Text(QStringLiteral("SWIFT_BANUC_SLBUC"));
    const QString cislo = Text(QStringLiteral("CISLO_BANUC_SLBUC"));
    FCislo.Hodnota->setText(cislo);
    FSwift.Hodnota->setText(swift);
    // The currency is looked up by SWIFT and account number together, not read from a field of the
    // folder.
    FMena.Hodnota->setText(DejMenuBankovnihoUctu(*Session(), swift, cislo));
    const QString id = Objekt().Id();
    // Both lookups inside need the folder's id, so an empty id skips them; the rows below come
    // from the record and are filled either way.
    if (!id.isEmpty())
        Zachyt(QStringLiteral("NactiAzobraz"), [&] {
            const TDateTime posledni = DejDatumPoslVypisu(*Session(), id);
            // Zero means there is no statement date to show.
            if (posledni > 0)
                FDatumVypisu.Hodnota->SetDatum(posledni);
            // Two steps: the folder's card of class TridaPlatidlaUctu is found first, then the
            // balance of that card.
            FZustatek.Hodnota->SetCastka(
                DejZustatekKarty(*Session(), DejIdKartySlozky(*Session(), id, TridaPlatidlaUctu)));
        });
    FLimit.Hodnota->SetCislo(Cislo(QStringLiteral("CASTKA_LIMIT_OPER_SLBUC")));
    FRadaVypisu.Hodnota->setText(Text(QStringLiteral("CRADA_BANVY_SLBUC")));
    FRadaPrikazu.Hodnota->setText(Text(QStringLiteral("CRADA_PLAPR_SLBUC")));
    FUcet.Hodnota->setText(Text(QStringLiteral("UCET_ZASOB_SLDKL")));
    NaplnRichText(FPoznamky, QStringLiteral("TEXT_OBJCT"));
}
