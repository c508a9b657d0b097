#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QtGlobal>

#include "kernel/KernelValueCodec.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"

#include <limits>

struct TFieldNumber;

// The client kernel's value types (KT_* of the kernel) under the layer's names.
enum TQuovaKernelType : int {
    qktBoolean = KT_BOOLEAN, qktChar = KT_CHAR, qktInt16 = KT_INT16, qktInt32 = KT_INT32, qktMoney = KT_MONEY,
    qktReal = KT_FLOAT, qktString = KT_STRING, qktString8 = KT_STRING8, qktString9 = KT_STRING9,
    qktBinary = KT_BINARY, qktDate = KT_DATE, qktTime = KT_TIME, qktTimestamp = KT_TIMESTAMP,
    qktInt32b = KT_INT32B, qktInt32c = KT_INT32C, qktBinary12 = KT_BINARY12, qktDateTime = KT_DATETIME,
    qktBlob = KT_BLOB, qktPicture = KT_PICTURE, qktText = KT_TEXT, qktBlob21 = KT_BLOB21, qktBlob22 = KT_BLOB22,
    qktInt8 = KT_INT8, qktInt64 = KT_INT64,
};

// Bit 25 of a string's type modifier: 16-bit characters.
constexpr quint32 QuovaWideSpec = KT_WIDE;

// The kernel's null values.
constexpr quint8 QuovaNullBoolean = kernel::NullBoolean;
constexpr qint8 QuovaNullInt8 = std::numeric_limits<qint8>::min();
constexpr qint16 QuovaNullInt16 = std::numeric_limits<qint16>::min();
constexpr qint32 QuovaNullInt32 = std::numeric_limits<qint32>::min();
constexpr qint64 QuovaNullInt64 = std::numeric_limits<qint64>::min();
constexpr qint64 QuovaNullMoney = kernel::NullMoney; // 48-bit
constexpr quint32 QuovaNullDate = kernel::NullDate;  // dates, times, timestamps
inline double QuovaNullReal() { return kernel::NullReal(); }
inline bool IsQuovaNullReal(double value) { return kernel::IsNullReal(value); }

// The platform's date-time (days since 1899-12-30) that timestamps cover.
constexpr double QuovaMinTimestamp = 2.0;
constexpr double QuovaMaxTimestamp = 48809.2696180556;

// Kernel encodings of dates, times and timestamps.
inline quint32 EncodeQuovaDate(const QDate& date) { return kernel::EncodeDate(date); }
inline QDate DecodeQuovaDate(quint32 value) { return kernel::DecodeDate(value); }
inline quint32 EncodeQuovaTimestamp(const QDate& date, int secondsOfDay)
{
    return kernel::EncodeTimestamp(date, secondsOfDay);
}
// Date and seconds of the day; an invalid date for a value no date encodes.
inline QDate DecodeQuovaTimestamp(quint32 value, int& secondsOfDay)
{
    return kernel::DecodeTimestamp(value, secondsOfDay);
}

// A date-time written as a timestamp: null for 0.0, the encoding otherwise;
// outside the covered range the layer's error 825 is raised.
quint32 QuovaTimestampOfDateTime(TDateTime value);
TDateTime DateTimeOfQuovaTimestamp(quint32 value);

// Money: 48-bit count of hundredths in 6 bytes, low 32 bits first.
inline void StoreQuovaMoney(qint64 hundredths, uchar* bytes) { kernel::StoreMoney(bytes, hundredths); }
inline qint64 LoadQuovaMoney(const uchar* bytes) { return kernel::LoadMoney(bytes); }
// The kernel's rounding of a double to whole hundredths.
qint64 RealToMoney(double value);
// A currency value cut to hundredths.
qint64 CurrencyToMoney(Currency value);

// The integer width of a BCD value of the precision: 8, 4, 2 or 1 bytes, and
// its kernel type.
int BcdWidth(int precision);
TQuovaKernelType BcdKernelType(int precision);
// A currency value as an integer of the scale (digits after the point, at
// most 4), cut beyond; and back.
qint64 CurrencyToScaled(Currency value, int scale);
Currency ScaledToCurrency(qint64 value, int scale);

// Bytes a value of the type takes in a record or host variable: -1 for large
// objects, 0 for a type the layer does not support.
int KernelValueSize(int kernelType, quint32 spec);

// Stores a Variant as a kernel value in the buffer of size bytes: false when
// the Variant's type cannot be stored so. An empty or null Variant stores the
// null value. A text that is no number raises EConvertError; a timestamp out
// of range the layer's error 825.
bool VariantToQuova(int kernelType, uchar* buffer, int size, const QVariant& value);

// A parameter's value moved into its host variable and back. The kernel type
// and type modifier are the host variable's (a scaled integer for BCD, bit 25
// for wide text), size the bytes of its storage; a null Variant is no value.
// Money and BCD values are cut, not rounded, below their last digit, and read
// back as Currency; dates read back as QDate, QTime and QDateTime.
void ParamToQuova(int kernelType, quint32 spec, const QVariant& value, uchar* buffer, int size);
QVariant QuovaToParam(int kernelType, quint32 spec, const uchar* buffer, int size);
// The same for integers, scaled integers and money, without a variant;
// false for the other types.
bool QuovaToNumber(int kernelType, quint32 spec, const uchar* buffer, TFieldNumber& number);
// A string value (qktString) without a variant: an empty one is null.
QString QuovaToText(quint32 spec, const uchar* buffer, int size);

// A record value read into a field buffer (none: only tell) and a field
// buffer written into a record (none: the null value), in the field forms of
// the dataset: a date-time is a TDateTime, a scaled integer a Currency's raw
// count. Native forms differ for dates, times and timestamps.
using TQuovaColumnReader = bool (*)(const uchar* record, uchar* field, quint32 spec);
using TQuovaColumnWriter = void (*)(const uchar* field, uchar* record, quint32 spec);
struct TQuovaColumnConverter {
    TQuovaColumnReader Read = nullptr;
    TQuovaColumnWriter Write = nullptr;
};
// Null converters for large objects and unsupported types.
TQuovaColumnConverter QuovaColumnConverter(int kernelType, quint32 spec, bool native);
