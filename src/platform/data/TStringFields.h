/*
 * Declares the data fields that store text and convert it to and from numbers, booleans and dates.
 * The base class holds all the conversions; the derived classes change just the data type and the
 * size set in their constructors.
 */
#pragma once

#include "platform/data/TField.h"

// Text of at most Size characters; longer text is cut.
class TStringField : public TField {
    Q_OBJECT
public:
    explicit TStringField(TComponent* owner = nullptr);

    void SetFieldType(TFieldType type) override;

protected:
    QString GetAsString() const override;
    int GetAsInteger() const override;
    qint64 GetAsLargeInt() const override;
    double GetAsFloat() const override;
    bool GetAsBoolean() const override;
    QDateTime GetAsDateTime() const override;
    QVariant ConvertVariant(const QVariant& value) const override;
    void SetAsStringValue(const QString& value) override;
    void SetAsIntegerValue(int value) override;
    void SetAsLargeIntValue(qint64 value) override;
    void SetAsFloatValue(double value) override;
    void SetAsBooleanValue(bool value) override;
    void SetAsDateTimeValue(const QDateTime& value) override;
};

// Keeps the size of 20 that the base constructor sets, and its limit and conversions.
class TWideStringField : public TStringField {
    Q_OBJECT
public:
    explicit TWideStringField(TComponent* owner = nullptr);
};

// A GUID in its braced text form.
class TGuidField : public TStringField {
    Q_OBJECT
public:
    explicit TGuidField(TComponent* owner = nullptr);
};
