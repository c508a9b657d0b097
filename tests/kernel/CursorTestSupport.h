/*
 * Moves text and plain values in and out of the raw byte buffers that kernel cursor calls use,
 * with wide text as UTF-16.
 */
#pragma once

#include "kernel/Kernel.h"

#include <QString>
#include <cstdint>
#include <cstring>
#include <vector>

namespace test {

// Helpers that read and write kernel values of the cursor tests.
inline QString WideText(const std::vector<char>& buffer, int offset = 0)
{
    // Reads up to the first zero character, so the buffer must hold one.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data() + offset));
}

inline std::vector<char> Wide(const QString& text, int capacity)
{
    // Capacity 10 gives 22 zeroed bytes: two per character and two for the terminator. The text
    // must not exceed the capacity.
    std::vector<char> bytes(size_t(capacity) * 2 + 2, 0);
    std::memcpy(bytes.data(), text.utf16(), size_t(text.size()) * 2);
    return bytes;
}

template <typename T>
T ValueAt(const std::vector<char>& buffer, int offset = 0)
{
    T value;
    // Copied because the offset may be unaligned for T.
    std::memcpy(&value, buffer.data() + offset, sizeof value);
    return value;
}

inline std::vector<char> ReadInd(cdp_t cdp, tcursnum cursor, trecnum record, int column, int size, bool& failed)
{
    // The fill shows which bytes the call left alone.
    std::vector<char> buffer(size_t(size), 0x55);
    failed = cd_Read_ind(cdp, cursor, record, column, NOINDEX, buffer.data(), size);
    return buffer;
}

} // namespace test
