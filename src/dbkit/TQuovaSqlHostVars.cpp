/*
 * Carries Qt's bound values into the kernel's host variables and brings output values back. Define
 * picks a slot (kernel type, specifier, size) for each binding, gives it storage and stores the
 * value; when Fits finds that later bindings need the same slots, Store refills the variables in
 * place. FVars, FSlots and FStorage run parallel by binding index. Fixed-size values live in
 * FStorage's buffers, while input texts and blobs live in blocks of the kernel's allocator, which
 * Clear frees.
 */
#include "dbkit/TQuovaSqlHostVars.h"

#include "dbkit/SQLQuovaValues.h"
#include "platform/Currency.h"
#include "platform/Exception.h"

#include <QDateTime>
#include <cstring>
#include <limits>
#include <new>

namespace {

// Room of a text or binary output: the kernel cuts what does not fit.
constexpr uint32_t OutputCapacity = 4095;
constexpr uint32_t MaxCapacity = 0xFFFF;
// Money travels as a scaled integer: every digit a Currency holds.
constexpr uint32_t CurrencySpecif = 18 * 256 + 4;

int32_t HostDirection(QSql::ParamType type)
{
    // Out is tested first because InOut carries both flags: InOut gives HV_INOUT, Out alone
    // HV_OUTPUT, and a type without Out, such as In with Binary, is an input.
    if (type.testFlag(QSql::Out))
        return type.testFlag(QSql::In) ? HV_INOUT : HV_OUTPUT;
    return HV_INPUT;
}

uint32_t OutputRoom(qsizetype inputSize)
{
    // An in/out value longer than the default room widens it: 10 bytes get 4095, 5000 bytes get
    // 5000, and 70000 raise the exception.
    const auto room = std::max<qsizetype>(OutputCapacity, inputSize);
    if (room > MaxCapacity)
        throw Exception(QStringLiteral("Hodnota výstupního parametru je delší než %1 bajtů").arg(MaxCapacity));
    return uint32_t(room);
}

} // namespace

TQuovaSqlHostVars::~TQuovaSqlHostVars()
{
    // The blocks of large values are not owned by any member that frees itself; copying is
    // deleted, so no second object frees them.
    Clear();
}

TQuovaSqlHostVars::TSlot TQuovaSqlHostVars::SlotFor(const TBinding& binding)
{
    const QVariant& value = binding.Value;
    const bool output = binding.Direction != QSql::In;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return {KT_BOOLEAN, 0, 1};
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        // The one value that is the kernel's null integer goes in a wider type.
        return value.toInt() == QuovaNullInt32 ? TSlot{KT_INT64, 0, 8} : TSlot{KT_INT32, 0, 4};
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
        // The one value equal to the kernel's null would arrive as null, so it leaves the switch
        // and travels as text.
        if (value.toLongLong() != QuovaNullInt64)
            return {KT_INT64, 0, 8};
        break;
    case QMetaType::ULongLong:
        // 9223372036854775807 still goes as KT_INT64; 9223372036854775808 has no signed form and
        // goes as its digits.
        if (value.toULongLong() <= quint64(std::numeric_limits<qint64>::max()))
            return {KT_INT64, 0, 8};
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        return {KT_FLOAT, 0, 8};
    case QMetaType::QDate:
        return {KT_DATE, 0, 4};
    case QMetaType::QTime:
        return {KT_TIME, 0, 4};
    case QMetaType::QDateTime:
        return {KT_TIMESTAMP, 0, 4};
    case QMetaType::QByteArray: {
        // An input has size 0 in its slot whatever its length, so a longer value still fits later.
        // An output needs its room fixed before the statement runs.
        if (!output)
            return {KT_BLOB, 0, 0};
        const uint32_t room = OutputRoom(value.toByteArray().size());
        return {KT_BINARY, room, int32_t(room)};
    }
    default:
        // Currency's type id is given at run time, so it cannot be a case label. An invalid
        // QVariant passes both tests and becomes a null text.
        if (value.metaType() == QMetaType::fromType<Currency>())
            return {KT_INT64, CurrencySpecif, 8};
        if (value.isValid() && !value.canConvert<QString>())
            throw Exception(QStringLiteral("Hodnotu typu %1 nelze předat jako parametr")
                                .arg(QString::fromLatin1(value.typeName())));
    }
    // Texts, and integers the kernel's types cannot hold, as their text.
    if (!output)
        return {KT_TEXT, 0, 0};
    const uint32_t room = OutputRoom(value.toString().toUtf8().size());
    return {KT_STRING, room, int32_t(room + 1)};
}

void TQuovaSqlHostVars::Define(const QList<TBinding>& bindings)
{
    Clear();
    // Both vectors get their full length before any pointer into them is taken; resizing later
    // would move the variables a prepared statement points at.
    FVars.resize(size_t(bindings.size()));
    FStorage.resize(size_t(bindings.size()));
    for (qsizetype i = 0; i < bindings.size(); ++i) {
        const TSlot slot = SlotFor(bindings[i]);
        FSlots.push_back(slot);
        THostVariable& var = FVars[size_t(i)];
        // A name longer than the field is cut here, and Fits, which compares the whole name, then
        // refuses it.
        qstrncpy(var.Name, bindings[i].Name.toUtf8().constData(), sizeof var.Name);
        var.Direction = HostDirection(bindings[i].Direction);
        var.Type = slot.Type;
        var.Specif = slot.Specif;
        var.Size = slot.Size;
        // Size 0 leaves Value null: StoreLarge allocates the block when there are bytes to hold.
        if (slot.Size > 0) {
            FStorage[size_t(i)] = QByteArray(slot.Size, '\0');
            var.Value = FStorage[size_t(i)].data();
        }
    }
    Store(bindings);
}

bool TQuovaSqlHostVars::Fits(const QList<TBinding>& bindings) const
{
    if (bindings.size() != qsizetype(FVars.size()))
        return false;
    for (qsizetype i = 0; i < bindings.size(); ++i) {
        const THostVariable& var = FVars[size_t(i)];
        // The slot is compared with the one kept from Define, not with var.Size, which StoreLarge
        // overwrites with the length of the value. So a text of 3 bytes followed by one of 300
        // fits, but an integer followed by a text does not.
        if (FSlots[size_t(i)] != SlotFor(bindings[i]) || var.Direction != HostDirection(bindings[i].Direction)
            || bindings[i].Name.toUtf8() != QByteArray(var.Name))
            return false;
    }
    return true;
}

void TQuovaSqlHostVars::Store(const QList<TBinding>& bindings)
{
    // The bindings must come from Define or have passed Fits, as types and sizes are not checked
    // again.
    for (qsizetype i = 0; i < bindings.size(); ++i)
        StoreValue(int(i), bindings[i].Value);
}

void TQuovaSqlHostVars::StoreValue(int index, const QVariant& value)
{
    THostVariable& var = FVars[size_t(index)];
    auto* buffer = static_cast<uchar*>(var.Value);
    switch (var.Type) {
    case KT_TEXT:
        StoreLarge(var, value.isNull() ? QByteArray() : value.toString().toUtf8());
        break;
    case KT_BLOB:
        StoreLarge(var, value.toByteArray());
        break;
    case KT_BINARY: {
        const QByteArray bytes = value.toByteArray();
        // Clearing the whole buffer removes bytes left by an earlier, longer value or output.
        std::memset(buffer, 0, size_t(var.Size));
        var.Length = int32_t(std::min<qsizetype>(bytes.size(), var.Size));
        std::memcpy(buffer, bytes.constData(), size_t(var.Length));
        break;
    }
    case KT_TIME: {
        // Midnight is a time of its own, not the null value.
        const quint32 ms = value.isNull() ? QuovaNullDate : quint32(value.toTime().msecsSinceStartOfDay());
        std::memcpy(buffer, &ms, sizeof ms);
        break;
    }
    default:
        ParamToQuova(var.Type, var.Specif, value, buffer, var.Size);
    }
}

void TQuovaSqlHostVars::StoreLarge(THostVariable& var, const QByteArray& bytes)
{
    // Zeroed first, so an empty value keeps its block for later use but counts as no data; Value
    // reads Length 0 as null.
    var.Length = 0;
    if (bytes.isEmpty())
        return;
    // A block from an earlier run is resized rather than leaked. It must come from the kernel's
    // allocator, since Clear gives it to corefree.
    void* block = var.Value ? corerealloc(var.Value, size_t(bytes.size())) : corealloc(size_t(bytes.size()));
    if (!block)
        throw std::bad_alloc();
    std::memcpy(block, bytes.constData(), size_t(bytes.size()));
    var.Value = block;
    var.Size = int32_t(bytes.size());
    var.Length = int32_t(bytes.size());
}

QVariant TQuovaSqlHostVars::Value(int index) const
{
    const THostVariable& var = FVars[size_t(index)];
    const auto* buffer = static_cast<const uchar*>(var.Value);
    switch (var.Type) {
    case KT_TEXT:
        return var.Length > 0 ? QVariant(QString::fromUtf8(reinterpret_cast<const char*>(buffer), var.Length))
                              : QVariant(QMetaType::fromType<QString>());
    case KT_BLOB:
    case KT_BINARY:
        return var.Length > 0 ? QVariant(QByteArray(reinterpret_cast<const char*>(buffer), var.Length))
                              : QVariant(QMetaType::fromType<QByteArray>());
    case KT_TIME: {
        quint32 ms = 0;
        std::memcpy(&ms, buffer, sizeof ms);
        return ms == QuovaNullDate ? QVariant(QMetaType::fromType<QTime>())
                                   : QVariant(QTime::fromMSecsSinceStartOfDay(int(ms)));
    }
    default:
        return QuovaToParam(var.Type, var.Specif, buffer, var.Size);
    }
}

void TQuovaSqlHostVars::Clear()
{
    for (THostVariable& var : FVars) {
        // Only these two types own a block. The others point into FStorage, whose memory corefree
        // must not get.
        if ((var.Type == KT_TEXT || var.Type == KT_BLOB) && var.Value)
            corefree(var.Value);
    }
    FVars.clear();
    FSlots.clear();
    FStorage.clear();
}
