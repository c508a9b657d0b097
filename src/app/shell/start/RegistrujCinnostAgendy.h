#pragma once

#include "app/shell/start/DmDbZakl.h"
#include "platform/AppContext.h"

#include <QObject>
#include <memory>

// Holds the activities an agenda registered until a login's activity list
// takes them (taking one makes the list its parent); those no login took
// go with the context.
struct TCinnostiBezSeznamu {
    QObject Rodic;
};

// Registers a new activity of the class, held until a login takes it.
template <class TCinnost>
void RegistrujCinnostAgendy()
{
    TAppContext& context = TAppContext::Current();
    TCinnostiBezSeznamu* drzitel = context.Find<TCinnostiBezSeznamu>();
    if (!drzitel)
        drzitel = &context.Set(std::make_unique<TCinnostiBezSeznamu>());
    auto* cinnost = new TCinnost();
    cinnost->QObject::setParent(&drzitel->Rodic);
    RegistrujCinnost(cinnost);
}
