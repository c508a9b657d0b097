#include "platform/AppContext.h"

#include "platform/LoggingUserInteraction.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>

namespace {

TAppContext* GCurrent = nullptr;

QString TypeName(const char* mangled)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    return name;
}

} // namespace

TAppContext::TAppContext()
    : FUserInteraction(std::make_unique<TLoggingUserInteraction>())
{
}

// Services go before the interaction, since freeing them may still tell
// the user something.
TAppContext::~TAppContext()
{
    ClearServices();
}

TAppContext& TAppContext::Current()
{
    if (GCurrent)
        return *GCurrent;
    static TAppContext processDefault;
    return processDefault;
}

void TAppContext::SetUserInteraction(std::unique_ptr<TUserInteraction> interaction)
{
    FUserInteraction = interaction ? std::move(interaction) : std::make_unique<TLoggingUserInteraction>();
}

void TAppContext::Reset()
{
    ClearServices();
    FMainWindow = nullptr;
    SetUserInteraction(nullptr);
}

TAppContext::THolder* TAppContext::FindHolder(std::type_index type) const
{
    // A type's name is one string of the program, so its address finds the
    // service; comparing the names' text (for every entry passed on the way,
    // at each of a viewer's many lookups) is left to a type whose
    // description another library holds.
    auto it = std::find_if(FServices.begin(), FServices.end(),
                           [&](const TEntry& e) { return e.Type.name() == type.name(); });
    if (it == FServices.end())
        it = std::find_if(FServices.begin(), FServices.end(), [&](const TEntry& e) { return e.Type == type; });
    return it != FServices.end() ? it->Holder.get() : nullptr;
}

void TAppContext::AddService(std::type_index type, std::unique_ptr<THolder> holder)
{
    RemoveService(type);
    FServices.push_back({type, std::move(holder)});
}

// The entry leaves the list before the service is freed, so that a service
// that looks into the context while going away does not find itself.
void TAppContext::RemoveService(std::type_index type)
{
    auto it = std::find_if(FServices.begin(), FServices.end(), [&](const TEntry& e) { return e.Type == type; });
    if (it == FServices.end())
        return;
    std::unique_ptr<THolder> holder = std::move(it->Holder);
    FServices.erase(it);
}

void TAppContext::ClearServices()
{
    while (!FServices.empty()) {
        std::unique_ptr<THolder> holder = std::move(FServices.back().Holder);
        FServices.pop_back();
    }
}

void TAppContext::RaiseMissing(const char* typeName)
{
    throw EAppContext(QStringLiteral("Služba %1 není v kontextu programu nastavena").arg(TypeName(typeName)));
}

void TAppContext::RaiseNull(const char* typeName)
{
    throw EAppContext(QStringLiteral("Službu %1 nelze nastavit prázdnou").arg(TypeName(typeName)));
}

TScopedAppContext::TScopedAppContext()
    : FPrevious(GCurrent)
{
    GCurrent = &FContext;
}

// The services go while their context is still the current one.
TScopedAppContext::~TScopedAppContext()
{
    FContext.Reset();
    GCurrent = FPrevious;
}
