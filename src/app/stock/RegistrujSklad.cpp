#include "app/stock/RegistrujSklad.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FmeViewSkladPV.h"
#include "app/stock/FramRP_OBPR.h"
#include "app/viewers/summary/FramRP.h"
#include "platform/AppContext.h"

namespace {

// Holds the registered activities until a login's activity list takes them
// (taking one makes the list its parent); those no login took go with the
// context.
struct TCinnostiSkladuBezSeznamu {
    QObject Rodic;
};

template <class TCinnost>
void RegistrujCinnostSkladu()
{
    TAppContext& context = TAppContext::Current();
    TCinnostiSkladuBezSeznamu* drzitel = context.Find<TCinnostiSkladuBezSeznamu>();
    if (!drzitel)
        drzitel = &context.Set(std::make_unique<TCinnostiSkladuBezSeznamu>());
    auto* cinnost = new TCinnost();
    cinnost->QObject::setParent(&drzitel->Rodic);
    RegistrujCinnost(cinnost);
}

} // namespace

void RegistrujSklad()
{
    RegistrujFrameRP<TFrameRP_OBPR>();
    TFmViewSkladPV::Registruj();
    RegistrujCinnostSkladu<TKActCinnostNakCenyPodleSkl>();
    RegistrujCinnostSkladu<TKActCinnostUzavSkl>();
    RegistrujCinnostSkladu<TKActCinnostInventuraSkladu>();
    RegistrujCinnostSkladu<TKActCinnostUkonciProvozSkladu>();
}
