#pragma once

// Host variables in and out of PostgreSQL's text form. Kernel units only.

#include "kernel/KernelSql.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kernel {

// PostgreSQL type numbers the kernel binds and reads.
enum : unsigned {
    PG_BOOL = 16, PG_BYTEA = 17, PG_INT8 = 20, PG_INT2 = 21, PG_INT4 = 23, PG_TEXT = 25, PG_FLOAT4 = 700,
    PG_FLOAT8 = 701, PG_BPCHAR = 1042, PG_VARCHAR = 1043, PG_DATE = 1082, PG_TIME = 1083, PG_TIMESTAMP = 1114,
    PG_TIMESTAMPTZ = 1184, PG_NUMERIC = 1700,
};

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
