/*
 * Keeps the parameters of an SQL statement: ParseSQL replaces each named marker with ? and can
 * append a parameter for it, so the items it makes stand in the order of the question marks.
 * Values are then set by name, from a field, from a raw buffer or from another list. A parameter
 * whose type is unknown takes it from the first value whose type is recognised, and the As methods
 * convert the stored variant on reading. The list owns its parameters, so pointers handed out end
 * with Clear, RemoveParam or Assign.
 */
#include "platform/data/TParams.h"

#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "platform/data/DBConsts.h"
#include "platform/data/DataConvert.h"
#include "platform/data/TField.h"

#include <algorithm>
#include <cstring>

namespace {

TFieldType TypeOfVariant(const QVariant& value)
{
    // Tested apart from the switch because the id of a custom metatype is not a compile-time
    // constant.
    if (value.typeId() == qMetaTypeId<Currency>())
        return TFieldType::ftCurrency;
    switch (value.typeId()) {
    case QMetaType::QString: return TFieldType::ftString;
    case QMetaType::Int: return TFieldType::ftInteger;
    case QMetaType::Short: return TFieldType::ftSmallint;
    case QMetaType::LongLong: return TFieldType::ftLargeint;
    case QMetaType::Double: return TFieldType::ftFloat;
    case QMetaType::Bool: return TFieldType::ftBoolean;
    case QMetaType::QDate: return TFieldType::ftDate;
    case QMetaType::QTime: return TFieldType::ftTime;
    case QMetaType::QDateTime: return TFieldType::ftDateTime;
    case QMetaType::QByteArray: return TFieldType::ftBlob;
    // Types not listed, an empty variant among them, leave the parameter's type open for a later
    // value.
    default: return TFieldType::ftUnknown;
    }
}

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

TParam::TParam(TParams* collection, TParamType paramType)
    : FCollection(collection), FParamType(paramType)
{
}

void TParam::SetDataType(TFieldType value)
{
    FDataType = value;
}

void TParam::Clear()
{
    // Only the value goes; the data type and the bound flag stay.
    FValue = QVariant();
}

void TParam::SetValue(const QVariant& value)
{
    // Looks at the value as passed, before nulls are made uniform below, so a null that carries a
    // type still sets the type. A type already known is not changed by later values.
    if (FDataType == TFieldType::ftUnknown)
        FDataType = TypeOfVariant(value);
    // Every kind of null is stored as the same empty variant.
    FValue = value.isNull() ? QVariant() : value;
    FBound = true;
}

// Unlike SetValue, replaces a type already known and stores the value exactly as given.
void TParam::SetTyped(TFieldType type, const QVariant& value)
{
    FDataType = type;
    FValue = value;
    FBound = true;
}

// Reads the buffer by FDataType, so the type must be set before the call, and FSize too for memos
// and binary data. The buffer must hold at least as many bytes as the type takes.
void TParam::SetData(const void* buffer)
{
    // The argument serves only to choose the type to read. Copying with memcpy lets the buffer
    // have any alignment.
    auto read = [buffer](auto zero) {
        std::memcpy(&zero, buffer, sizeof zero);
        return zero;
    };
    switch (FDataType) {
    case TFieldType::ftSmallint: SetValue(int(read(qint16()))); break;
    case TFieldType::ftWord: SetValue(int(read(quint16()))); break;
    case TFieldType::ftInteger: case TFieldType::ftAutoInc: SetValue(read(qint32())); break;
    case TFieldType::ftLargeint: SetValue(read(qint64())); break;
    case TFieldType::ftBoolean: SetValue(read(bool())); break;
    case TFieldType::ftFloat: SetValue(read(double())); break;
    case TFieldType::ftCurrency: case TFieldType::ftBCD:
        // The 64 bits are Currency's raw scaled value, not a whole amount.
        SetValue(QVariant::fromValue(Currency::FromRaw(read(qint64()))));
        break;
    case TFieldType::ftDate: SetValue(DataConvert::DaysToDateTime(read(TDateTime())).date()); break;
    case TFieldType::ftTime: SetValue(DataConvert::DaysToDateTime(read(TDateTime())).time()); break;
    case TFieldType::ftDateTime: case TFieldType::ftTimeStamp:
        SetValue(DataConvert::DaysToDateTime(read(TDateTime())));
        break;
    case TFieldType::ftString: case TFieldType::ftFixedChar: case TFieldType::ftGuid:
        // This text, like the wide text below, carries no length and must end with a zero
        // character.
        SetValue(QString::fromUtf8(static_cast<const char*>(buffer)));
        break;
    case TFieldType::ftWideString: case TFieldType::ftWideMemo:
        SetValue(QString::fromUtf16(static_cast<const char16_t*>(buffer)));
        break;
    case TFieldType::ftMemo: case TFieldType::ftFmtMemo:
        // Qt takes a negative length as a request to look for the terminating zero; the max makes
        // it an empty read instead.
        SetValue(QString::fromUtf8(static_cast<const char*>(buffer), std::max(FSize, 0)));
        break;
    case TFieldType::ftBytes: case TFieldType::ftVarBytes: case TFieldType::ftBlob: case TFieldType::ftGraphic:
        SetValue(QByteArray(static_cast<const char*>(buffer), std::max(FSize, 0)));
        break;
    default:
        DatabaseError(DBMessage(DBConsts::SParamTypeNotSupported, FName, FieldTypeName(FDataType)));
    }
}

QString TParam::AsString() const
{
    if (FValue.typeId() == qMetaTypeId<Currency>())
        return CurrToStr(FValue.value<Currency>());
    switch (FValue.typeId()) {
    case QMetaType::Double: return DataConvert::FloatToText(FValue.toDouble());
    case QMetaType::QDate: return DataConvert::DateToText(FValue.toDate());
    case QMetaType::QTime: return DataConvert::TimeToText(FValue.toTime());
    case QMetaType::QDateTime: return DataConvert::DateTimeToText(FValue.toDateTime());
    // Written out because QVariant would give the words in lower case.
    case QMetaType::Bool: return FValue.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Also covers null, which gives an empty string.
    default: return FValue.toString();
    }
}

int TParam::AsInteger() const
{
    return static_cast<int>(AsLargeInt());
}

qint64 TParam::AsLargeInt() const
{
    if (FValue.isNull())
        return 0;
    // Text goes through the same parser as the integer fields use, not through QVariant's own
    // conversion.
    if (FValue.typeId() == QMetaType::QString)
        return DataConvert::TextToInt(FValue.toString());
    if (FValue.typeId() == qMetaTypeId<Currency>())
        return FValue.value<Currency>().Round();
    return FValue.toLongLong();
}

double TParam::AsFloat() const
{
    if (FValue.isNull())
        return 0;
    if (FValue.typeId() == QMetaType::QString)
        return DataConvert::TextToFloat(FValue.toString());
    if (FValue.typeId() == qMetaTypeId<Currency>())
        return FValue.value<Currency>().ToDouble();
    return FValue.toDouble();
}

Currency TParam::AsCurrency() const
{
    if (FValue.isNull())
        return {};
    if (FValue.typeId() == qMetaTypeId<Currency>())
        return FValue.value<Currency>();
    // Parsed straight to Currency, so decimal text does not pass through a double as the remaining
    // types do.
    if (FValue.typeId() == QMetaType::QString)
        return StrToCurr(FValue.toString());
    return Currency::FromDouble(AsFloat());
}

bool TParam::AsBoolean() const
{
    // Text follows QVariant's rule: an empty string, "0" and "false" in any case are false, other
    // text is true.
    return !FValue.isNull() && FValue.toBool();
}

QDateTime TParam::AsDateTime() const
{
    switch (FValue.typeId()) {
    case QMetaType::QString: return DataConvert::TextToDateTime(FValue.toString());
    // A date alone stands for its midnight.
    case QMetaType::QDate: return QDateTime(FValue.toDate(), QTime(0, 0));
    default: return FValue.toDateTime();
    }
}

void TParam::AssignField(const TField* field)
{
    FName = field->FieldName();
    AssignFieldValue(field, field->AsVariant());
}

// The value comes apart from the field, so a caller can bind another value than the current one
// with the field's type and size. A null keeps the field's type.
void TParam::AssignFieldValue(const TField* field, const QVariant& value)
{
    FDataType = field->DataType();
    FSize = field->Size();
    FValue = value.isNull() ? QVariant() : value;
    FBound = true;
}

void TParam::Assign(const TPersistent* source)
{
    const auto* param = dynamic_cast<const TParam*>(source);
    if (!param) {
        // A field is accepted as a source as well; anything else is left to the base class.
        if (const auto* field = dynamic_cast<const TField*>(source)) {
            AssignField(field);
            return;
        }
        TPersistent::Assign(source);
        return;
    }
    // FCollection is not copied: the parameter stays with the list it was made for.
    FName = param->FName;
    FDataType = param->FDataType;
    FParamType = param->FParamType;
    FBound = param->FBound;
    FSize = param->FSize;
    FPrecision = param->FPrecision;
    FNumericScale = param->FNumericScale;
    FValue = param->FValue;
}

TParams::TParams() = default;
TParams::~TParams() = default;

// Ignores case and returns the first match, so of several parameters with one name only the
// earliest is reached. Gives nullptr when there is none; ParamByName raises an error instead.
TParam* TParams::FindParam(const QString& name) const
{
    for (const auto& param : FItems)
        if (param->Name().compare(name, Qt::CaseInsensitive) == 0)
            return param.get();
    return nullptr;
}

TParam* TParams::ParamByName(const QString& name) const
{
    TParam* param = FindParam(name);
    if (!param)
        DatabaseError(DBMessage(DBConsts::SParameterNotFound, name));
    return param;
}

// Appends without looking for the name, as a statement may use one marker several times and needs
// an item for each.
TParam* TParams::CreateParam(TFieldType type, const QString& name, TParamType paramType)
{
    auto param = std::make_unique<TParam>(this, paramType);
    param->SetName(name);
    param->SetDataType(type);
    FItems.push_back(std::move(param));
    return FItems.back().get();
}

void TParams::AddParam(std::unique_ptr<TParam> param)
{
    FItems.push_back(std::move(param));
}

void TParams::RemoveParam(TParam* param)
{
    // Compares addresses, not names. Erasing the item destroys it, so the caller's pointer is dead
    // afterwards; a parameter not in the list changes nothing.
    FItems.erase(std::remove_if(FItems.begin(), FItems.end(),
                                [&](const auto& item) { return item.get() == param; }),
                 FItems.end());
}

void TParams::Clear()
{
    FItems.clear();
}

bool TParams::IsEqual(const TParams& other) const
{
    if (Count() != other.Count())
        return false;
    for (int i = 0; i < Count(); ++i) {
        const TParam* a = Items(i);
        const TParam* b = other.Items(i);
        // Compared position by position, and names with case, unlike in FindParam. Size, precision
        // and scale do not count.
        if (a->Name() != b->Name() || a->DataType() != b->DataType()
            || a->ParamType() != b->ParamType() || a->Bound() != b->Bound()
            || a->Value() != b->Value())
            return false;
    }
    return true;
}

void TParams::AssignValues(const TParams& other)
{
    // Matches by name, not by position, and skips names this list lacks. Assign brings over the
    // type, direction and bound flag along with the value.
    for (const auto& source : other.FItems)
        if (TParam* param = FindParam(source->Name()))
            param->Assign(source.get());
}

QVariant TParams::ParamValues(const QString& names) const
{
    const QStringList list = names.split(u';', Qt::SkipEmptyParts);
    // One name gives the bare value, several give a list in the order of the names: "A; B" yields
    // the values of A and B.
    if (list.size() == 1)
        return ParamByName(list.front().trimmed())->Value();
    QVariantList values;
    for (const QString& name : list)
        values.push_back(ParamByName(name.trimmed())->Value());
    return values;
}

void TParams::SetParamValues(const QString& names, const QVariant& values)
{
    const QStringList list = names.split(u';', Qt::SkipEmptyParts);
    if (list.size() == 1) {
        ParamByName(list.front().trimmed())->SetValue(values);
        return;
    }
    const QVariantList items = values.toList();
    // Stops at the shorter of the two lists: three names with two values set the first two. A
    // value that is no list sets nothing here.
    for (qsizetype i = 0; i < list.size() && i < items.size(); ++i)
        ParamByName(list[i].trimmed())->SetValue(items[i]);
}

// Copies the text and replaces the markers outside quotes and comments: "A = :X AND B = :Y"
// becomes "A = ? AND B = ?" with parameters X and Y. New items are added after those already
// present; without doCreate only the text is made.
QString TParams::ParseSQL(const QString& sql, bool doCreate)
{
    QString result;
    result.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Copies up to and including the end mark, or the whole rest when the mark is absent, which
    // also ends the main loop.
    auto copyUntil = [&](const QString& end) {
        const qsizetype stop = sql.indexOf(end, i);
        const qsizetype to = stop < 0 ? n : stop + end.size();
        result += sql.mid(i, to - i);
        i = to;
    };
    while (i < n) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c == u'\'' || c == u'"' || c == u'`') {
            result += c;
            ++i;
            // A doubled quote needs no case of its own: 'it''s' is copied as two quoted pieces
            // that touch, and the text comes out unchanged.
            copyUntil(QString(c));
        } else if (c == u'-' && next == u'-') {
            copyUntil(QStringLiteral("\n"));
        } else if (c == u'/' && next == u'*') {
            result += QStringLiteral("/*");
            i += 2;
            copyUntil(QStringLiteral("*/"));
        } else if (c == u':' && next == u':') {
            // Both colons are taken at once; otherwise the second one in "x::int" would start a
            // parameter named int.
            result += QStringLiteral("::");
            i += 2;
        } else if (c == u':' && next == u'"') {
            const qsizetype close = sql.indexOf(u'"', i + 2);
            // An unclosed quote makes the rest of the statement the name.
            const qsizetype end = close < 0 ? n : close;
            if (doCreate)
                CreateParam(TFieldType::ftUnknown, sql.mid(i + 2, end - i - 2), TParamType::ptInput);
            result += u'?';
            i = close < 0 ? n : close + 1;
        } else if (c == u':' && IsNameChar(next)) {
            qsizetype end = i + 1;
            while (end < n && IsNameChar(sql[end]))
                ++end;
            // For ":ID)" at i = 0, end stops at 3 and the name is the 2 characters from position
            // 1.
            if (doCreate)
                CreateParam(TFieldType::ftUnknown, sql.mid(i + 1, end - i - 1), TParamType::ptInput);
            result += u'?';
            i = end;
        } else {
            // A colon that starts no name is copied like any other character.
            result += c;
            ++i;
        }
    }
    return result;
}

void TParams::Assign(const TPersistent* source)
{
    const auto* params = dynamic_cast<const TParams*>(source);
    if (!params) {
        TPersistent::Assign(source);
        return;
    }
    // Clear would destroy the items about to be copied.
    if (params == this)
        return;
    Clear();
    for (const auto& item : params->FItems) {
        // Each copy is a new object belonging to this list, so later changes in the source do not
        // reach it.
        auto copy = std::make_unique<TParam>(this);
        copy->Assign(item.get());
        FItems.push_back(std::move(copy));
    }
}
