/*
 * Looks the hooks up in the current context at each call and caches nothing.
 */
#include "app/shell/errors/KHakyChybovychOken.h"

#include "platform/AppContext.h"

const TKHakyChybovychOken* TKHakyChybovychOken::Najdi()
{
    return TAppContext::Current().Find<TKHakyChybovychOken>();
}
