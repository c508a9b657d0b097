#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <QStringList>

// The registered servers: named connection profiles kept in the settings
// store under the database platform's key. "local" is the embedded server.
class TServerRegistry {
public:
    static constexpr const char* LocalServerName = "local";

    static QStringList Names();
    // False when no server of that name is registered (names ignore case).
    static bool Find(const QString& name, TServerProfile& profile);
    // Refuses a name NameError refuses and a TLS mode or target session
    // attribute libpq does not know (ERegistryException).
    static void Register(const QString& name, const TServerProfile& profile);
    static void Unregister(const QString& name);
    // The TLS modes a registration may name (libpq's sslmode values).
    static bool IsSslMode(const QString& mode);
    // libpq's target_session_attrs values.
    static bool IsTargetSessionAttrs(const QString& value);
    // Why a name cannot be a server's (empty, or with a backslash or slash,
    // the store's key separators), in the system's words; empty when it can.
    static QString NameError(const QString& name);
};
