#pragma once

#include "platform/data/TField.h"

// Base of number fields: right-aligned, shown with DisplayFormat and edited
// with EditFormat.
class TNumericField : public TField {
    Q_OBJECT
public:
    explicit TNumericField(TComponent* owner = nullptr);

protected:
    void SetAsStringValue(const QString& value) override;
    void GetText(QString& text, bool displayText) const override;
    // The picture for display, or for editing (EditFormat, else DisplayFormat).
    QString Picture(bool displayText) const;
    // Text of a non-null value for display or editing.
    virtual QString FormatValue(bool displayText) const = 0;
    virtual void SetFromText(const QString& text) = 0;
};

// Whole numbers within MinValue..MaxValue (both 0: the type's own range);
// fractions given to them round half to even.
class TIntegerField : public TNumericField {
    Q_OBJECT
public:
    explicit TIntegerField(TComponent* owner = nullptr);

    qint64 MinValue() const { return FMinValue; }
    void SetMinValue(qint64 value) { FMinValue = value; }
    qint64 MaxValue() const { return FMaxValue; }
    void SetMaxValue(qint64 value) { FMaxValue = value; }

protected:
    TIntegerField(TComponent* owner, TFieldType type, qint64 low, qint64 high);
    QString GetAsString() const override;
    int GetAsInteger() const override;
    qint64 GetAsLargeInt() const override;
    double GetAsFloat() const override;
    Currency GetAsCurrency() const override;
    QVariant ConvertVariant(const QVariant& value) const override;
    void SetAsIntegerValue(int value) override;
    void SetAsLargeIntValue(qint64 value) override;
    void SetAsFloatValue(double value) override;
    void SetAsCurrencyValue(Currency value) override;
    void CheckValue(const QVariant& value) const override;
    QString FormatValue(bool displayText) const override;
    void SetFromText(const QString& text) override;

private:
    qint64 FLow;
    qint64 FHigh;
    qint64 FMinValue = 0;
    qint64 FMaxValue = 0;
};

class TSmallintField : public TIntegerField {
    Q_OBJECT
public:
    explicit TSmallintField(TComponent* owner = nullptr);
};

class TWordField : public TIntegerField {
    Q_OBJECT
public:
    explicit TWordField(TComponent* owner = nullptr);
};

// A number the server gives to each new record.
class TAutoIncField : public TIntegerField {
    Q_OBJECT
public:
    explicit TAutoIncField(TComponent* owner = nullptr);
};

class TLargeintField : public TIntegerField {
    Q_OBJECT
public:
    explicit TLargeintField(TComponent* owner = nullptr);
};

// A floating-point number of Precision significant digits.
class TFloatField : public TNumericField {
    Q_OBJECT
public:
    explicit TFloatField(TComponent* owner = nullptr);

    int Precision() const { return FPrecision; }
    void SetPrecision(int value);
    bool Currency() const { return FCurrency; }
    void SetCurrency(bool value);

protected:
    QString GetAsString() const override;
    int GetAsInteger() const override;
    qint64 GetAsLargeInt() const override;
    double GetAsFloat() const override;
    ::Currency GetAsCurrency() const override;
    QVariant ConvertVariant(const QVariant& value) const override;
    void SetAsIntegerValue(int value) override;
    void SetAsLargeIntValue(qint64 value) override;
    void SetAsFloatValue(double value) override;
    void SetAsCurrencyValue(::Currency value) override;
    QString FormatValue(bool displayText) const override;
    void SetFromText(const QString& text) override;

private:
    int FPrecision = 15;
    bool FCurrency = false;
};

// Money kept as a float, shown with the currency and edited with its decimals.
class TCurrencyField : public TFloatField {
    Q_OBJECT
public:
    explicit TCurrencyField(TComponent* owner = nullptr);
};

// An exact decimal with Size digits after the point (at most 4), held as
// Currency; values are rounded to Size decimals, halves to even.
class TBCDField : public TNumericField {
    Q_OBJECT
public:
    explicit TBCDField(TComponent* owner = nullptr);

    int Precision() const { return FPrecision; }
    void SetPrecision(int value) { FPrecision = value; }
    bool Currency() const { return FCurrency; }
    void SetCurrency(bool value);
    // A value as the field shows it: by its display format; else money with
    // the currency; else the thousands apart and the decimals the field
    // keeps, at least two (1 876,90; 871,9417).
    QString DisplayTextOf(::Currency value) const;

protected:
    QString GetAsString() const override;
    int GetAsInteger() const override;
    qint64 GetAsLargeInt() const override;
    double GetAsFloat() const override;
    ::Currency GetAsCurrency() const override;
    QVariant ConvertVariant(const QVariant& value) const override;
    void SetAsIntegerValue(int value) override;
    void SetAsLargeIntValue(qint64 value) override;
    void SetAsFloatValue(double value) override;
    void SetAsCurrencyValue(::Currency value) override;
    QString FormatValue(bool displayText) const override;
    void SetFromText(const QString& text) override;

private:
    int FPrecision = 18;
    bool FCurrency = false;
};

// A decimal of more digits than Currency holds, kept as a float rounded to
// Size decimals.
class TFMTBCDField : public TFloatField {
    Q_OBJECT
public:
    explicit TFMTBCDField(TComponent* owner = nullptr);

protected:
    QVariant ConvertVariant(const QVariant& value) const override;
};
