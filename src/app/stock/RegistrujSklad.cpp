/*
 * Hands the stock agenda's frames, viewers and activities to the application's registries in one
 * call of RegistrujSklad. Frames and viewers register through their own static Registruj or a
 * template call, while activities are built here and passed on as pointers. Nothing is kept or
 * deleted here, so what is registered lives on with the registry's side.
 */
#include "app/stock/RegistrujSklad.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/CinnostiMajetku.h"
#include "app/stock/CinnostiProduktu.h"
#include "app/stock/FmeViewCenikNak.h"
#include "app/stock/FmeViewCenikProd.h"
#include "app/stock/FmeViewMajetek.h"
#include "app/stock/FmeViewPredmet.h"
#include "app/stock/FmeViewProdukt.h"
#include "app/stock/FmeViewSkladPV.h"
#include "app/stock/FrmGenKodProduKonfig.h"
#include "app/stock/FramRP_OBPR.h"
#include "app/stock/FramUpresTxt.h"
#include "app/viewers/summary/FramRP.h"

void RegistrujSklad()
{
    RegistrujFrameRP<TFrameRP_OBPR>();
    // A single slot holding a function, not a list: assigning it again replaces the earlier maker
    // of the text frame.
    TRegistryShellu::Current().VytvorRamecTextu = &TFrameUpresTxt::VytvorNaStrance;
    TFmViewSkladPV::Registruj();
    TFmViewCenikNak::Registruj();
    TFmViewCenikProd::Registruj();
    TFmViewProdukt::Registruj();
    TFmViewPredmet::Registruj();
    TFormGenKodProduKonfigurator::Registruj();
    TFmViewMajetek::Registruj();
    RegistrujCinnostAgendy(new TKActCinnostNakCenyPodleSkl());
    RegistrujCinnostAgendy(new TKActCinnostUzavSkl());
    RegistrujCinnostAgendy(new TKActCinnostInventuraSkladu());
    RegistrujCinnostAgendy(new TKActCinnostUkonciProvozSkladu());
    // The same activity class is registered twice, as two objects that differ in the flag alone.
    RegistrujCinnostAgendy(new TKActCinnostObrazekProduktu(nullptr, true));
    RegistrujCinnostAgendy(new TKActCinnostObrazekProduktu(nullptr, false));
    RegistrujCinnostAgendy(new TKActCinnostZmenaDruhu());
    RegistrujCinnostAgendy(new TKActCinnostZmenaNaMajetek());
    RegistrujCinnostAgendy(new TKActCinnostStartPorizMajet());
    RegistrujCinnostAgendy(new TKActCinnostStartUzivMajet());
    RegistrujCinnostAgendy(new TKActCinnostVyrazeniMajet());
    RegistrujCinnostAgendy(new TKActCinnostSloucitProd());
    RegistrujCinnostAgendy(new TKActCinnostResetKalk());
    RegistrujCinnostAgendy(new TKActCinnostPrepocetCen());
}
