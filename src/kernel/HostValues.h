#pragma once

// Host variables in and out of PostgreSQL's text form. Kernel units only.

#include "kernel/KernelValueCodec.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kernel {

// A kernel type the kernel can bind.
bool IsSupportedType(int type);
// Whether the variable's storage can hold a value of its type (large
// objects bring storage of their own).
bool HasRoom(const THostVariable& v);
// The bound parameter's type for the server; 0 for texts, whose type the
// server takes from where they stand.
unsigned ParamType(const THostVariable& v);
// The type of a block function's parameter carrying the host variable.
QString ParamTypeName(const THostVariable& v);
// The kernel type and type modifier that describe a server type.
void KernelTypeOf(unsigned pgType, int32_t& type, uint32_t& specif);

// The value as parameter text; nullopt for the kernel's null value.
std::optional<QByteArray> HostValueText(const THostVariable& v);
// Stores a value of the server type (text form; null pointer for NULL) into
// the host variable; false when the text is no value of the variable's type.
// Texts and binaries longer than the storage are cut.
bool StoreHostValue(THostVariable& v, const char* text, unsigned pgType);

// The dialect literal of a value in kernel form.
QString LiteralText(int type, uint32_t specif, const void* value);

} // namespace kernel
