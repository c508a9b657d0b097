#include "app/stock/RegistrujSklad.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FmeViewCenikNak.h"
#include "app/stock/FmeViewSkladPV.h"
#include "app/stock/FramProduktCenikyNakup.h"
#include "app/stock/FramRP_OBPR.h"
#include "app/stock/FramUpresTxt.h"
#include "app/viewers/generic/KZalozkyTrid.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/model/TKDatObjekt.h"

void RegistrujSklad()
{
    RegistrujFrameRP<TFrameRP_OBPR>();
    TRegistryShellu::Current().VytvorRamecTextu = &TFrameUpresTxt::VytvorNaStrance;
    TFmViewSkladPV::Registruj();
    TFmViewCenikNak::Registruj();
    // A product's purchase price lists, for whom may see purchase data.
    RegistrujZalozkuTridy(
        {QStringLiteral("OBPD"), QStringLiteral("TabShCenikyNakup"), QStringLiteral("Nákupní ceníky"),
         [](QWidget* stranka, TKIniFile* nastaveni) -> QWidget* {
             auto* ramec = new TFrameProduktCenikyNakup(stranka);
             ramec->NactiFormProperty(nastaveni);
             return ramec;
         },
         [](QWidget* ramec, const TKDatObjekt* produkt) {
             auto* ceniky = static_cast<TFrameProduktCenikyNakup*>(ramec);
             TKDatObjekt kopie;
             if (produkt)
                 kopie.Assign(produkt);
             ceniky->SetUkazInfoNakup(!kopie.Id().isEmpty() && kopie.GetInfoNakup());
             ceniky->SetProdukt(produkt ? &kopie : nullptr);
         },
         [](QWidget* ramec) { return static_cast<TFrameProduktCenikyNakup*>(ramec)->LzeZmenitAktObj(); },
         [](QWidget* ramec, TKIniFile* nastaveni) {
             static_cast<TFrameProduktCenikyNakup*>(ramec)->UlozFormProperty(nastaveni);
         }});
    RegistrujCinnostAgendy(new TKActCinnostNakCenyPodleSkl());
    RegistrujCinnostAgendy(new TKActCinnostUzavSkl());
    RegistrujCinnostAgendy(new TKActCinnostInventuraSkladu());
    RegistrujCinnostAgendy(new TKActCinnostUkonciProvozSkladu());
}
