#pragma once

#include "platform/Currency.h"
#include "platform/TPersistent.h"
#include "platform/data/DB.h"

#include <QDateTime>
#include <QVariant>
#include <memory>
#include <vector>

class TField;
class TParams;

// One named value handed to or returned from a command, with its type and
// direction. Setting a value marks the parameter Bound.
class TParam : public TPersistent {
public:
    explicit TParam(TParams* collection = nullptr, TParamType paramType = TParamType::ptUnknown);

    TParams* Collection() const { return FCollection; }
    QString Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType value);
    TParamType ParamType() const { return FParamType; }
    void SetParamType(TParamType value) { FParamType = value; }
    bool Bound() const { return FBound; }
    void SetBound(bool value) { FBound = value; }
    int Size() const { return FSize; }
    void SetSize(int value) { FSize = value; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int value) { FPrecision = value; }
    int NumericScale() const { return FNumericScale; }
    void SetNumericScale(int value) { FNumericScale = value; }

    bool IsNull() const { return FValue.isNull(); }
    void Clear();
    QVariant Value() const { return FValue; }
    // Stores the value; an unknown data type is taken from it.
    void SetValue(const QVariant& value);
    QString AsString() const;
    void SetAsString(const QString& value) { SetTyped(TFieldType::ftString, value); }
    void SetAsWideString(const QString& value) { SetTyped(TFieldType::ftWideString, value); }
    QString AsMemo() const { return AsString(); }
    void SetAsMemo(const QString& value) { SetTyped(TFieldType::ftMemo, value); }
    int AsInteger() const;
    void SetAsInteger(int value) { SetTyped(TFieldType::ftInteger, value); }
    void SetAsSmallInt(int value) { SetTyped(TFieldType::ftSmallint, value); }
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value) { SetTyped(TFieldType::ftLargeint, value); }
    double AsFloat() const;
    void SetAsFloat(double value) { SetTyped(TFieldType::ftFloat, value); }
    Currency AsCurrency() const;
    void SetAsCurrency(Currency value) { SetTyped(TFieldType::ftCurrency, QVariant::fromValue(value)); }
    bool AsBoolean() const;
    void SetAsBoolean(bool value) { SetTyped(TFieldType::ftBoolean, value); }
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& value) { SetTyped(TFieldType::ftDateTime, value); }
    void SetAsDate(const QDate& value) { SetTyped(TFieldType::ftDate, value); }
    void SetAsTime(const QTime& value) { SetTyped(TFieldType::ftTime, value); }
    QByteArray AsBytes() const { return FValue.toByteArray(); }
    void SetAsBytes(const QByteArray& value) { SetTyped(TFieldType::ftBlob, value); }
    // Takes the value of the data type from memory in its native form:
    // integers of their width, bool, double, Currency for ftCurrency and
    // ftBCD, TDateTime for dates and times, zero-terminated UTF-8 or UTF-16
    // text, and Size bytes of a binary or memo value. Other types raise
    // EDatabaseError.
    void SetData(const void* buffer);

    // Takes the field's name, type, size and value.
    void AssignField(const TField* field);
    // Takes the field's type and size with the given value.
    void AssignFieldValue(const TField* field, const QVariant& value);
    void Assign(const TPersistent* source) override;

private:
    void SetTyped(TFieldType type, const QVariant& value);

    TParams* FCollection;
    QString FName;
    TFieldType FDataType = TFieldType::ftUnknown;
    TParamType FParamType;
    bool FBound = false;
    int FSize = 0;
    int FPrecision = 0;
    int FNumericScale = 0;
    QVariant FValue;
};

// The parameters of a command, found by name ignoring case.
class TParams : public TPersistent {
public:
    TParams();
    ~TParams() override;

    int Count() const { return static_cast<int>(FItems.size()); }
    TParam* Items(int index) const { return FItems.at(index).get(); }
    TParam* operator[](int index) const { return Items(index); }
    TParam* FindParam(const QString& name) const;
    // The parameter of that name; a missing one raises EDatabaseError.
    TParam* ParamByName(const QString& name) const;
    TParam* CreateParam(TFieldType type, const QString& name, TParamType paramType);
    void AddParam(std::unique_ptr<TParam> param);
    void RemoveParam(TParam* param);
    void Clear();
    bool IsEqual(const TParams& other) const;
    // Copies the values of the parameters that other has by the same name.
    void AssignValues(const TParams& other);
    // Values of ";"-separated names: one value, or a list for several.
    QVariant ParamValues(const QString& names) const;
    void SetParamValues(const QString& names, const QVariant& values);
    // Finds the ":name" parameters of a command text outside quotes and
    // comments; with doCreate adds one parameter per occurrence. Returns the
    // text with each of them replaced by "?"; "::" is kept as it is.
    QString ParseSQL(const QString& sql, bool doCreate);
    void Assign(const TPersistent* source) override;

private:
    std::vector<std::unique_ptr<TParam>> FItems;
};
