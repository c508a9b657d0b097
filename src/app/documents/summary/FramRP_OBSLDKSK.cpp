/*
 * Shows a warehouse folder's stock value as a small sum: the balance after the last closed period,
 * receipts, issues and the current balance. NactiAzobraz first settles which period was closed
 * last, since its name goes into a row and a caption and its id into the stock lookup. The
 * remaining rows come straight from the folder's record.
 */
#include "app/documents/summary/FramRP_OBSLDKSK.h"

#include "nonvisual/datasets/TKWQuerySlozkaDokum.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/queries/KSouhrnyObjektu.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

namespace {

const QString ZustatekPo = QStringLiteral("Zůstatek po ");

} // namespace

TFrameRP_OBSLDKSK::TFrameRP_OBSLDKSK(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQuerySlozkaDokum>()),
      FUzavObdobi(Radky()->Radek(QStringLiteral("Poslední uzav. obd."), QStringLiteral("Datum poslední uzávěrky"))),
      FZodpovida(Radky()->Radek(QStringLiteral("Zodpovídá"))), FZustatek(Radky()->Radek(ZustatekPo)),
      FPrijmy(Radky()->Radek(QStringLiteral("+ Příjmy"))), FVydaje(Radky()->Radek(QStringLiteral("- Výdaje"))),
      FAktualni(Radky()->Radek(QStringLiteral("Aktuální zůstatek"))),
      FRadaPrijmu(Radky()->Radek(QStringLiteral("Výchozí řada pro příjmy"))),
      FRadaVydeju(Radky()->Radek(QStringLiteral("Výchozí řada pro výdeje"))),
      FUcet(Radky()->Radek(QStringLiteral("Evidenční účet"))),
      FPoznamky(Radky()->RichText(QStringLiteral("Interní poznámky")))
{
    setObjectName(QStringLiteral("FrameRP_OBSLDKSK"));
    for (TKLabel* castka : {FZustatek.Hodnota, FPrijmy.Hodnota, FVydaje.Hodnota, FAktualni.Hodnota})
        castka->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NastavDotaz(FQue.get());
}

TFrameRP_OBSLDKSK::~TFrameRP_OBSLDKSK() = default;

void TFrameRP_OBSLDKSK::NactiAzobraz()
{
    // The closed period's id. Zero or less counts as no period closed yet, and the name then reads
    // <žádné>.
    const int uzavrene = int(Cislo(QStringLiteral("IDI_DUCOB_UZAV_SLSKL")));
    // A positive id can still give a null period, when the query has no GlobInfo; GetNazev then
    // receives that null.
    const TKDilciUcObdobi* obdobi =
        uzavrene > 0 && FQue->GlobInfo ? FQue->GlobInfo->SeznamObdobi()->DejDilciObdobiIdi(uzavrene) : nullptr;
    const QString nazev = uzavrene > 0 ? TKDilciUcObdobi::GetNazev(obdobi) : QStringLiteral("<žádné>");
    FUzavObdobi.Hodnota->setText(nazev);
    FZodpovida.Hodnota->setText(NazevVlastnika());
    // Built anew from the constant prefix on every filling, so names do not pile up: with nothing
    // closed it reads "Zůstatek po <žádné>".
    FZustatek.Popisek->setText(ZustatekPo + nazev);
    if (!Objekt().Id().isEmpty())
        Zachyt(QStringLiteral("NactiAzobraz"), [&] {
            // One lookup returns the figures for all four rows, so they belong together. It also
            // runs with no closed period, passing the id as read.
            const TZasobySkladu zasoby = DejZasobySkladu(*Session(), Objekt().Id(), uzavrene);
            FZustatek.Hodnota->SetCastka(zasoby.Zustatek);
            FPrijmy.Hodnota->SetCastka(zasoby.Prijmy);
            FVydaje.Hodnota->SetCastka(zasoby.Vydaje);
            // The current balance is taken from the same result as the rows above, not from a
            // lookup of its own.
            FAktualni.Hodnota->SetCastka(zasoby.Aktualni());
        });
    FRadaPrijmu.Hodnota->setText(Text(QStringLiteral("CRADA_PRIJEM_SLSKL")));
    FRadaVydeju.Hodnota->setText(Text(QStringLiteral("CRADA_VYDEJ_SLSKL")));
    FUcet.Hodnota->setText(Text(QStringLiteral("UCET_ZASOB_SLDKL")));
    NaplnRichText(FPoznamky, QStringLiteral("TEXT_OBJCT"));
}
