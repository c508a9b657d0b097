#pragma once

#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

// The message and question dialogs of the current context.
inline TUserInteraction& Interakce()
{
    return TAppContext::Current().UserInteraction();
}
