#pragma once

#include <QString>

namespace test {

// Czech test texts written as UTF-8 literals.
inline QString S(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace test
