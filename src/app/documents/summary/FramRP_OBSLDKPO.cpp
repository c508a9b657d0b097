/*
 * Shows a cash-desk folder with its default currency, last closing, cashier and three balances.
 * NactiAzobraz fills the plain rows and resets the balance captions, then NactiZustatky asks for
 * the state of the currency's card twice and completes those captions with days and the rows with
 * amounts. The captions therefore change with the data, unlike those of the other rows.
 */
#include "app/documents/summary/FramRP_OBSLDKPO.h"

#include "nonvisual/datasets/TKWQuerySlozkaDokum.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KSouhrnyObjektu.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

namespace {

// The three captions end with a space because a day is appended to them.
const QString KUzavreni = QStringLiteral("K datu uzavření ");
const QString KProvoznimu = QStringLiteral("K provoznímu datu ");
const QString KZaverecnemu = QStringLiteral("K závěrečnému datu ");

// Gives 5 March 2024 as 5.3.2024, without leading zeros. A day of zero gives an empty text, which
// leaves the caption without a day.
QString TextDne(TDateTime den)
{
    return den > 0 ? ToQDateTime(den).date().toString(QStringLiteral("d.M.yyyy")) : QString();
}

} // namespace

TFrameRP_OBSLDKPO::TFrameRP_OBSLDKPO(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQuerySlozkaDokum>()),
      FMena(Radky()->Radek(QStringLiteral("Měna"), QStringLiteral("Výchozí měna pokladny"))),
      FUzaverka(Radky()->Vedle(QStringLiteral("Poslední uzávěrka"), QStringLiteral("Datum poslední uzávěrky"))),
      FPokladnik(Radky()->Radek(QStringLiteral("Pokladník"))), FZustatky(Radky()->HodnotaPod()),
      FKUzavreni(Radky()->Radek(KUzavreni)), FKProvoznimu(Radky()->Radek(KProvoznimu)),
      FKZaverecnemu(Radky()->Radek(KZaverecnemu)),
      FRadaPrijmu(Radky()->Radek(QStringLiteral("Výchozí řada pro příjmy"))),
      FRadaVydeju(Radky()->Radek(QStringLiteral("Výchozí řada pro výdeje"))),
      FUcet(Radky()->Radek(QStringLiteral("Evidenční účet"))),
      FPoznamky(Radky()->RichText(QStringLiteral("Interní poznámky")))
{
    setObjectName(QStringLiteral("FrameRP_OBSLDKPO"));
    FZustatky->setObjectName(QStringLiteral("LblZustatky"));
    for (TKLabel* castka : {FKUzavreni.Hodnota, FKProvoznimu.Hodnota, FKZaverecnemu.Hodnota})
        castka->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NastavDotaz(FQue.get());
}

TFrameRP_OBSLDKPO::~TFrameRP_OBSLDKPO() = default;

void TFrameRP_OBSLDKPO::NactiAzobraz()
{
    const QString mena = Text(QStringLiteral("DFLT_MENA_PRPEN_SLPOK"));
    const QString uzaverka = ZobrazText(QStringLiteral("DAT_UZAV_SLPOK"));
    FMena.Hodnota->setText(mena);
    FUzaverka.Hodnota->setText(uzaverka);
    FPokladnik.Hodnota->setText(NazevVlastnika());
    // The captions are reset with the values: a desk without a balance
    // block never shows another desk's days.
    FKUzavreni.Popisek->setText(KUzavreni + uzaverka);
    // These two captions must be back to their bare text before NactiZustatky runs, because it
    // appends to whatever they hold.
    FKProvoznimu.Popisek->setText(KProvoznimu);
    FKZaverecnemu.Popisek->setText(KZaverecnemu);
    NactiZustatky(mena);
    FRadaPrijmu.Hodnota->setText(Text(QStringLiteral("CRADA_PRIJEM_SLPOK")));
    FRadaVydeju.Hodnota->setText(Text(QStringLiteral("CRADA_VYDEJ_SLPOK")));
    FUcet.Hodnota->setText(Text(QStringLiteral("UCET_ZASOB_SLDKL")));
    NaplnRichText(FPoznamky, QStringLiteral("TEXT_OBJCT"));
}

void TFrameRP_OBSLDKPO::NactiZustatky(const QString& mena)
{
    // Without a currency or an id there is no card to look for, and the captions stay as
    // NactiAzobraz has just reset them.
    if (mena.isEmpty() || Objekt().Id().isEmpty())
        return;
    FZustatky->setText(QStringLiteral("Zůstatky [") + mena + QLatin1Char(']'));
    Zachyt(QStringLiteral("NactiAzobraz"), [&] {
        // The balances hang on the card of this one currency at this desk; zero means there is
        // none and ends the block.
        const qint64 karta = DejIdKartyMenyPokladny(*Session(), Objekt().Id(), mena);
        if (karta == 0)
            return;
        // The user's own working date is preferred to the clock; Now() serves only when the
        // session's user is not a TKUserLumra.
        auto* uzivatel = dynamic_cast<TKUserLumra*>(Session()->UserLumra());
        const TDateTime provozni = uzivatel ? uzivatel->CurrLumraDate() : Now();
        // One pass for each row. The second passes 0 instead of a day, and its caption takes the
        // day that comes back in DatumStavu.
        const std::pair<TPanelRadkuRP::TRadek*, TDateTime> behy[] = {{&FKProvoznimu, provozni}, {&FKZaverecnemu, 0}};
        for (const auto& [radek, den] : behy) {
            const TStavMenyPokladny stav = DejStavMenyPokladny(*Session(), karta, den);
            if (stav.Vysledek) {
                // Both passes write the opening balance into the same closing row, so the last one
                // that succeeds decides it.
                FKUzavreni.Hodnota->SetCastka(stav.PocZustatek);
                // The day is added to the present text: without the reset, a second filling would
                // show two days run together.
                radek->Popisek->setText(radek->Popisek->text() + TextDne(stav.DatumStavu));
                radek->Hodnota->SetCastka(stav.KonZustatek);
            } else {
                // Dashes tell a state that could not be found from a balance of zero.
                radek->Hodnota->setText(QStringLiteral("----"));
            }
        }
    });
}
