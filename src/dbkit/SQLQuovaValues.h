#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QtGlobal>

#include "platform/Currency.h"
#include "platform/DateUtils.h"

// The client kernel's value types, as numbered by the kernel.
enum TQuovaKernelType : int {
    qktBoolean = 1, qktChar = 2, qktInt16 = 3, qktInt32 = 4, qktMoney = 5, qktReal = 6,
    qktString = 7, qktString8 = 8, qktString9 = 9, qktBinary = 10, qktDate = 11, qktTime = 12,
    qktTimestamp = 13, qktInt32b = 14, qktInt32c = 15, qktBinary12 = 16, qktDateTime = 17,
    qktBlob = 18, qktPicture = 19, qktText = 20, qktBlob21 = 21, qktBlob22 = 22,
    qktInt8 = 45, qktInt64 = 46,
};

// Bit 25 of a string's type modifier: 16-bit characters.
constexpr quint32 QuovaWideSpec = 0x2000000;

// The kernel's null values.
constexpr quint8 QuovaNullBoolean = 0x80;
constexpr qint8 QuovaNullInt8 = -128;
constexpr qint16 QuovaNullInt16 = -32768;
constexpr qint32 QuovaNullInt32 = -2147483647 - 1;
constexpr qint64 QuovaNullInt64 = -9223372036854775807LL - 1;
constexpr qint64 QuovaNullMoney = -(qint64(1) << 47); // 48-bit
constexpr quint32 QuovaNullDate = 0x80000000u;          // dates, times, timestamps
double QuovaNullReal();
bool IsQuovaNullReal(double value);

// The platform's date-time (days since 1899-12-30) that timestamps cover.
constexpr double QuovaMinTimestamp = 2.0;
constexpr double QuovaMaxTimestamp = 48809.2696180556;

// Kernel encodings of dates, times and timestamps.
quint32 EncodeQuovaDate(const QDate& date);
QDate DecodeQuovaDate(quint32 value);
quint32 EncodeQuovaTimestamp(const QDate& date, int secondsOfDay);
// Date and seconds of the day; an invalid date for a value no date encodes.
QDate DecodeQuovaTimestamp(quint32 value, int& secondsOfDay);

// A date-time written as a timestamp: null for 0.0, the encoding otherwise;
// outside the covered range the layer's error 825 is raised.
quint32 QuovaTimestampOfDateTime(TDateTime value);
TDateTime DateTimeOfQuovaTimestamp(quint32 value);

// Money: 48-bit count of hundredths in 6 bytes, low 32 bits first.
void StoreQuovaMoney(qint64 hundredths, uchar* bytes);
qint64 LoadQuovaMoney(const uchar* bytes);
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
