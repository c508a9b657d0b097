#pragma once

// What a piece of work sends to the server, for the tests that count round
// trips.
#include "kernel/KernelTypes.h"

#include <QByteArray>
#include <functional>

// What run sends to the server on the session's connection and on the
// cursors' reader, as libpq traces them.
QByteArray Odeslane(cdp_t cdp, const std::function<void()>& run);
// The round trips of a trace: each statement or pipeline ends with a Sync,
// a plain query goes alone.
int Obratek(const QByteArray& sent);
