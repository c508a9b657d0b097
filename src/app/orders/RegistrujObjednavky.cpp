/*
 * Enters the order documents' queries, summary frames, activities and viewers into the program's
 * registries in one straight run of calls. One piece is built here: a recap tab, described by
 * callbacks that create its frame, hand it the shown object, refresh it, save its settings and
 * decide whether it appears. The callbacks capture nothing, so the frame pointer passed in is all
 * that joins them.
 */
#include "app/orders/RegistrujObjednavky.h"

#include "app/orders/CinnostiObjednavek.h"
#include "app/orders/CinnostiPlatPrikazu.h"
#include "app/orders/FmeFolderViewProduVyrob.h"
#include "app/orders/FmeViewDLPrij.h"
#include "app/orders/FmeViewDLVyd.h"
#include "app/orders/FmeViewObjDodav.h"
#include "app/orders/FmeViewObjVyrob.h"
#include "app/orders/FmeViewObjZakaz.h"
#include "app/orders/FmeViewPlatPrikaz.h"
#include "app/orders/FmeViewSmlouva.h"
#include "app/orders/FmeViewOdvolavka.h"
#include "app/orders/FmeViewZakazka.h"
#include "app/orders/FramRP_OBDMSM.h"
#include "app/orders/FramRP_OBDMSMBD.h"
#include "app/orders/FramObjDlRekapitulace.h"
#include "app/orders/FramRP_OBDMSMPL.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/viewers/summary/FramRP.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "nonvisual/queries/TKWQueryPlatPrikaz.h"
#include "nonvisual/queries/TKWQueryTridaDodavka.h"

namespace {

// The documents of a booked databox with their accounts.
void RegistrujRekapitulaciDataboxu()
{
    // Nastav, Obnov and Uloz get a plain QWidget and cast it down without a check. This holds
    // because Vytvor makes exactly that frame type, so a change of the type there must be carried
    // into the other three.
    RegistrujZalozkuAgendy(
        QStringLiteral("OBSLPS"),
        {.Jmeno = QStringLiteral("TabShRekap"),
         .Titulek = QStringLiteral("Rekapitulace"),
         .Vytvor =
             [](QWidget* stranka, TKIniFile* nastaveni) -> QWidget* {
                 auto* rekapitulace = new TFrameObjDlRekapitulace(stranka);
                 // The settings are loaded before the frame is handed out, so they are in place
                 // before its first refresh; Uloz writes them back.
                 rekapitulace->NactiFormProperty(nastaveni);
                 return rekapitulace;
             },
         .Nastav = [](QWidget* ramec,
                      const TKDatObjekt& slozka) { static_cast<TFrameObjDlRekapitulace*>(ramec)->SetAktObj(&slozka); },
         .Obnov = [](QWidget* ramec) { static_cast<TFrameObjDlRekapitulace*>(ramec)->Obnov(); },
         .Uloz = [](QWidget* ramec,
                    TKIniFile* nastaveni) { static_cast<TFrameObjDlRekapitulace*>(ramec)->UlozFormProperty(nastaveni); },
         .Zobrazit =
             [](const TKDatObjekt&, TDataSet* radek) {
                 // The tab stays hidden when there is no row, no such column or a null in it; a
                 // true value alone shows it. FindField lets a missing column pass as an ordinary
                 // case.
                 const TField* uctovat = radek ? radek->FindField(QStringLiteral("UCTOVAT_SLOZK")) : nullptr;
                 return uctovat && !uctovat->IsNull() && uctovat->AsBoolean();
             }});
}

} // namespace

void RegistrujObjednavky()
{
    // The contracts' query answers the whole family; the orders' one is
    // taken where a viewer names it.
    RegisterClassQueTridy(&TKWQuerySmlouva::Trida_);
    RegisterClassQueTridy(&TKWQueryTridaDodavka::Trida_);
    RegisterClassQueTridy(&TKWQueryPlatPrikaz::Trida_);
    RegistrujFrameRP<TFrameRP_OBDMSM>();
    RegistrujFrameRP<TFrameRP_OBDMSMBD>();
    RegistrujFrameRP<TFrameRP_OBDMSMPL>();
    RegistrujCinnostiObjednavek();
    RegistrujCinnostiPlatPrikazu();
    TFmViewObjZakaz::Registruj();
    TFmViewObjDodav::Registruj();
    TFmViewObjVyrob::Registruj();
    TFmViewDLPrij::Registruj();
    TFmViewDLVyd::Registruj();
    TFmViewPlatPrikaz::Registruj();
    TFmViewSmlouva::Registruj();
    TFmViewZakazka::Registruj();
    TFmViewOdvolavka::Registruj();
    TFmFolderViewProdukty::Registruj();
    TFmFolderViewProduVyrob::Registruj();
    RegistrujRekapitulaciDataboxu();
}
