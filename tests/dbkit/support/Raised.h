#pragma once

#include "dbkit/ESQLQuovaException.h"

#include <QString>
#include <optional>

namespace test {

// Runs f and gives the database exception it raised, if any.
template <class F>
std::optional<ESQLQuovaException> Raised(F f)
{
    try {
        f();
    } catch (const ESQLQuovaException& e) {
        return e;
    }
    return std::nullopt;
}

// The number of the database exception f raised (0: none), and its message.
template <class F>
int RaisedNumber(F f, QString* message = nullptr)
{
    const std::optional<ESQLQuovaException> e = Raised(f);
    if (e && message)
        *message = e->Message();
    return e ? e->ErrorNum() : 0;
}

} // namespace test
