/*
 * Registers the query class for the code "OBPCUP" and turns changes of its VICE_STRAN_UPRAV field
 * into the OnViceStranChange event.
 */
#include "nonvisual/queries/KWQueryProces.h"

#include "platform/data/TField.h"

const TKWQueTridaClass TKWQueryUprava::Trida_ = {
    "TKWQueryUprava", &TKWQueryUprava::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryUprava(owner); }};

namespace {

const TRegistraceTridyDotazu RegistraceUpravy(&TKWQueryUprava::Trida_);

} // namespace

TKWQueryUprava::TKWQueryUprava(TComponent* owner) : TKWQueryTrida(owner) {}

void TKWQueryUprava::PripojFieldy(bool init)
{
    TKWQueryTrida::PripojFieldy(init);
    // Without init, or without such a column, the pointer is null; JeViceStran relies on that to
    // answer false.
    FFldViceStran = init ? FindField(QStringLiteral("VICE_STRAN_UPRAV")) : nullptr;
    if (!FFldViceStran)
        return;
    FFldViceStran->OnChange = [this](TField*) {
        if (OnViceStranChange)
            OnViceStranChange(this);
    };
}

bool TKWQueryUprava::JeViceStran() const
{
    return FFldViceStran && FFldViceStran->AsBoolean();
}
