/*
 * Keeps the registered class tabs in a list held by the application context, which is created at
 * the first registration or the first reading.
 */
#include "app/viewers/generic/KZalozkyTrid.h"

#include "platform/AppContext.h"

#include <memory>

namespace {

struct TZalozkyTrid {
    std::vector<TKZalozkaTridy> Zalozky;
};

TZalozkyTrid& RegistrTrid()
{
    TAppContext& context = TAppContext::Current();
    if (auto* nalezeny = context.Find<TZalozkyTrid>())
        return *nalezeny;
    return context.Set(std::make_unique<TZalozkyTrid>());
}

} // namespace

void RegistrujZalozkuTridy(TKZalozkaTridy zalozka)
{
    RegistrTrid().Zalozky.push_back(std::move(zalozka));
}

// The reference shows later registrations too, but adding one may move the entries, so a pointer
// to a single entry must not be kept across it.
const std::vector<TKZalozkaTridy>& ZalozkyTrid()
{
    return RegistrTrid().Zalozky;
}
