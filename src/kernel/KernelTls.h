#pragma once

#include "kernel/KernelTypes.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace kernel {

// libpq's connection keywords that secure a connection to the profile's
// server: the TLS mode always (a host defaults to full verification), the
// certificate files where the registration names them.
std::vector<std::pair<const char*, QByteArray>> TlsKeywords(const TServerProfile& profile);

// The reason a secured connection failed, in the system's words, or an empty
// text when libpq's message is not about TLS at all.
QString TlsFailureText(const QString& libpqMessage, const TServerProfile& profile);

} // namespace kernel
