#pragma once

#include "platform/Exception.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

class TMainWindowLink;
class TUserInteraction;

// A process-wide service asked for but never put into the context.
class EAppContext : public Exception {
public:
    using Exception::Exception;
};

// Everything the process holds once: the user-interaction service, the main
// window's link, and the services that higher layers register by type (the
// session, global settings, the logged-in user, registries, hooks). The
// context owns its services and frees them in the reverse order of setting.
// One context is current; tests install a fresh one with TScopedAppContext.
class TAppContext {
public:
    // Starts with the logging interaction, so that nothing ever waits for a
    // user until a program installs its own.
    TAppContext();
    ~TAppContext();
    TAppContext(const TAppContext&) = delete;
    TAppContext& operator=(const TAppContext&) = delete;

    // The installed context; a process default until one is installed.
    static TAppContext& Current();

    TUserInteraction& UserInteraction() const { return *FUserInteraction; }
    // Takes over interaction; a null one puts the logging one back.
    void SetUserInteraction(std::unique_ptr<TUserInteraction> interaction);

    // The receiver of main-window messages; not owned, null when the
    // program has no main window.
    TMainWindowLink* MainWindow() const { return FMainWindow; }
    void SetMainWindow(TMainWindowLink* window) { FMainWindow = window; }

    // Puts a service of type T in, freeing one set before, and returns it.
    template <class T>
    T& Set(std::unique_ptr<T> service);
    // The service of type T, or null.
    template <class T>
    T* Find() const;
    // The service of type T; raises EAppContext when there is none.
    template <class T>
    T& Get() const;
    // Frees the service of type T when there is one.
    template <class T>
    void Remove() { RemoveService(typeid(T)); }

    // Frees every service, forgets the main window and goes back to the
    // logging interaction, as a freshly created context.
    void Reset();

private:
    struct THolder {
        virtual ~THolder() = default;
    };
    template <class T>
    struct THolderOf : THolder {
        explicit THolderOf(std::unique_ptr<T> value) : Value(std::move(value)) {}
        std::unique_ptr<T> Value;
    };
    struct TEntry {
        std::type_index Type;
        std::unique_ptr<THolder> Holder;
    };

    THolder* FindHolder(std::type_index type) const;
    void AddService(std::type_index type, std::unique_ptr<THolder> holder);
    void RemoveService(std::type_index type);
    void ClearServices();
    [[noreturn]] static void RaiseMissing(const char* typeName);
    [[noreturn]] static void RaiseNull(const char* typeName);

    std::vector<TEntry> FServices;
    std::unique_ptr<TUserInteraction> FUserInteraction;
    TMainWindowLink* FMainWindow = nullptr;
};

// Installs a fresh context for its lifetime and puts the previous one back.
class TScopedAppContext {
public:
    TScopedAppContext();
    ~TScopedAppContext();
    TScopedAppContext(const TScopedAppContext&) = delete;
    TScopedAppContext& operator=(const TScopedAppContext&) = delete;

    TAppContext& Context() { return FContext; }

private:
    TAppContext FContext;
    TAppContext* FPrevious;
};

template <class T>
T& TAppContext::Set(std::unique_ptr<T> service)
{
    if (!service)
        RaiseNull(typeid(T).name());
    T& result = *service;
    AddService(typeid(T), std::make_unique<THolderOf<T>>(std::move(service)));
    return result;
}

template <class T>
T* TAppContext::Find() const
{
    auto* holder = FindHolder(typeid(T));
    return holder ? static_cast<THolderOf<T>*>(holder)->Value.get() : nullptr;
}

template <class T>
T& TAppContext::Get() const
{
    if (T* service = Find<T>())
        return *service;
    RaiseMissing(typeid(T).name());
}
