#pragma once

// The platform's fixed binary value encodings at the kernel boundary and
// their conversion from and to the server's text form. Only kernel units
// include this header.

#include <QByteArray>
#include <QVariant>
#include <cstdint>

namespace kernel {

// Kernel value types the cursors hand out.
enum : int {
    KT_BOOLEAN = 1, KT_CHAR = 2, KT_INT16 = 3, KT_INT32 = 4, KT_MONEY = 5, KT_REAL = 6, KT_STRING = 7,
    KT_BINARY = 10, KT_DATE = 11, KT_TIME = 12, KT_TIMESTAMP = 13, KT_BLOB = 18, KT_TEXT = 20,
    KT_INT8 = 45, KT_INT64 = 46,
};
// Bit 25 of a string's type modifier: 16-bit characters.
constexpr uint32_t WideSpec = 0x2000000;

struct TKernelType {
    int Type = KT_TEXT;
    uint32_t Spec = 0;
    // Bytes of a value in a record; -1 for a large object.
    int Size = -1;
    bool IsLarge() const { return Size < 0; }
};

// The kernel type of a server column type (type oid and modifier).
TKernelType KernelTypeOf(unsigned typeOid, int typeMod);

// A server value (text form, or null) stored in the kernel's encoding into
// size bytes; false when the value does not fit.
bool EncodeValue(const TKernelType& type, const char* text, bool isNull, void* buffer, int size);
// A kernel value turned into a parameter for the server (null QVariant for
// the kernel's null value); false for a value that cannot be decoded.
bool DecodeValue(const TKernelType& type, const void* buffer, int size, QVariant& value);

} // namespace kernel
