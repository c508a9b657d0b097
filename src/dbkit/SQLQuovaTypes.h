#pragma once

#include "platform/data/DB.h"

#include <QString>
#include <QtGlobal>

// The layer's view of the kernel's value types: the bytes a value takes
// (-2 length from the type modifier, -1 a large object kept apart) and
// the field type the layer uses for it.
struct TQuovaKernelTypeInfo {
    int Size = 0;
    TFieldType FieldType = TFieldType::ftUnknown;
};
// Null for a type the layer does not support.
const TQuovaKernelTypeInfo* QuovaKernelTypeInfo(int kernelType);
// The name of a kernel type in messages.
QString QuovaKernelTypeName(int kernelType);

// How a parameter of a field type travels: its kernel type and host-variable
// size (-2 the parameter's Size, -1 a large object); kernel type 0 means the
// field type cannot travel.
struct TQuovaFieldTypeInfo {
    int KernelType = 0;
    int Size = 0;
};
TQuovaFieldTypeInfo QuovaFieldTypeInfo(TFieldType type);

// The field type of a described value: wide text, BCD for scaled integers
// (precision and scale in the type modifier), otherwise the kernel type's.
TFieldType QuovaFieldTypeOf(int kernelType, quint32 spec);
