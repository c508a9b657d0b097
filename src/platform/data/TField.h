#pragma once

#include "platform/Currency.h"
#include "platform/TComponent.h"
#include "platform/data/DB.h"
#include "platform/data/FieldNameKey.h"

#include <QDateTime>
#include <QVariant>
#include <functional>
#include <vector>

class TDataSet;
class TField;

// Makes a field of one class; the dataset picks one per field type.
using TFieldClass = TField* (*)(TComponent* owner);
using TFieldNotifyEvent = std::function<void(TField* sender)>;
using TFieldGetTextEvent = std::function<void(TField* sender, QString& text, bool displayText)>;
using TFieldSetTextEvent = std::function<void(TField* sender, const QString& text)>;

// A field's number as a record holds it: a whole number, or money as a
// Currency's raw count.
struct TFieldNumber {
    bool IsNull = true;
    bool IsCurrency = false;
    qint64 Value = 0;
};

// One column of a dataset as the program sees it: reads and writes the
// active record's value through the dataset, converts it between types and
// carries its presentation (label, width, formats) and its checks.
class TField : public TComponent {
    Q_OBJECT
public:
    explicit TField(TComponent* owner = nullptr);
    ~TField() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString& name);
    TFieldType DataType() const { return FDataType; }
    // Takes one of the types the class can hold; others are ignored.
    virtual void SetFieldType(TFieldType) {}
    TFieldKind FieldKind() const { return FFieldKind; }
    void SetFieldKind(TFieldKind kind);
    bool Calculated() const { return FFieldKind == TFieldKind::fkCalculated; }
    bool Lookup() const { return FFieldKind == TFieldKind::fkLookup; }
    // Number of the field's definition from 1; 0 for calculated fields.
    int FieldNo() const { return FFieldNo; }
    void SetFieldNo(int value) { FFieldNo = value; }
    int Index() const;
    int Size() const { return FSize; }
    void SetSize(int value);
    int Offset() const { return FOffset; }
    void SetOffset(int value) { FOffset = value; }

    QString DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
    void SetDisplayLabel(const QString& value);
    QString DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const { return FDisplayWidth >= 0 ? FDisplayWidth : DefaultDisplayWidth(); }
    void SetDisplayWidth(int value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    bool Required() const { return FRequired; }
    void SetRequired(bool value) { FRequired = value; }
    QString DefaultExpression() const { return FDefaultExpression; }
    void SetDefaultExpression(const QString& value) { FDefaultExpression = value; }
    QString EditMask() const { return FEditMask; }
    void SetEditMask(const QString& value) { FEditMask = value; }
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment value);
    QString Origin() const { return FOrigin; }
    void SetOrigin(const QString& value) { FOrigin = value; }
    TProviderFlags ProviderFlags() const { return FProviderFlags; }
    void SetProviderFlags(TProviderFlags value) { FProviderFlags = value; }

    // Lookup fields: KeyFields of this dataset matched to LookupKeyFields of
    // LookupDataSet give LookupResultField.
    TDataSet* LookupDataSet() const { return FLookupDataSet; }
    void SetLookupDataSet(TDataSet* value);
    QString KeyFields() const { return FKeyFields; }
    void SetKeyFields(const QString& value) { FKeyFields = value; }
    QString LookupKeyFields() const { return FLookupKeyFields; }
    void SetLookupKeyFields(const QString& value) { FLookupKeyFields = value; }
    QString LookupResultField() const { return FLookupResultField; }
    void SetLookupResultField(const QString& value) { FLookupResultField = value; }

    bool IsNull() const;
    void Clear() { SetData(QVariant()); }
    QVariant Value() const { return GetAsVariant(); }
    void SetValue(const QVariant& value) { SetAsVariant(value); }
    QVariant AsVariant() const { return GetAsVariant(); }
    void SetAsVariant(const QVariant& value);
    // A value in the field's own type as SetAsVariant stores it, without
    // storing it: text that is no such value raises EConvertError, a value
    // out of the field's range EDatabaseError; null stays null.
    QVariant TypedValue(const QVariant& value) const;
    QString AsString() const { return GetAsString(); }
    void SetAsString(const QString& value) { SetAsStringValue(value); }
    int AsInteger() const { return GetAsInteger(); }
    void SetAsInteger(int value) { SetAsIntegerValue(value); }
    qint64 AsLargeInt() const { return GetAsLargeInt(); }
    void SetAsLargeInt(qint64 value) { SetAsLargeIntValue(value); }
    double AsFloat() const { return GetAsFloat(); }
    void SetAsFloat(double value) { SetAsFloatValue(value); }
    Currency AsCurrency() const { return GetAsCurrency(); }
    void SetAsCurrency(Currency value) { SetAsCurrencyValue(value); }
    bool AsBoolean() const { return GetAsBoolean(); }
    void SetAsBoolean(bool value) { SetAsBooleanValue(value); }
    QDateTime AsDateTime() const { return GetAsDateTime(); }
    void SetAsDateTime(const QDateTime& value) { SetAsDateTimeValue(value); }
    QByteArray AsBytes() const { return GetAsBytes(); }
    void SetAsBytes(const QByteArray& value) { SetAsBytesValue(value); }

    // The value before editing, the one being written and the one now in
    // the database, as the dataset keeps them (Null when it keeps none).
    QVariant OldValue() const;
    QVariant NewValue() const;
    QVariant CurValue() const;

    QString DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& value);
    QString EditFormat() const { return FEditFormat; }
    void SetEditFormat(const QString& value);
    // The text shown to the user, and the text edited (both through OnGetText).
    QString DisplayText() const;
    // The text the field itself shows for a value given in place of its
    // record's (as AsVariant gives it): its accessors answer that value
    // meanwhile. OnGetText, which may read the record's other fields, is not
    // asked.
    QString OwnDisplayText(const QVariant& value) const;
    QString Text() const;
    void SetText(const QString& value);

    // The value in the dataset's current record, without conversion; false
    // when it is null.
    bool GetData(QVariant& value) const;
    // The same straight from a dataset that holds it as a number; false when
    // it does not (GetData answers then).
    bool GetNumber(TFieldNumber& number) const;
    // The same for text (TDataSet::GetFieldText).
    bool GetString(QString& text) const;
    // Stores a value of the field's own type: validates, writes, notifies.
    void SetData(const QVariant& value);
    // Fired by the dataset after the value changed.
    virtual void Change();
    // Calls OnValidate before a new value is written.
    virtual void Validate(const QVariant& value);
    void FocusControl();
    void Assign(const TPersistent* source) override;

    TFieldNotifyEvent OnChange;
    TFieldNotifyEvent OnValidate;
    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;

protected:
    void SetDataType(TFieldType type) { FDataType = type; }
    virtual int DefaultDisplayWidth() const { return FSize > 0 ? FSize : 10; }
    virtual QVariant GetAsVariant() const;
    virtual QString GetAsString() const;
    virtual int GetAsInteger() const;
    virtual qint64 GetAsLargeInt() const;
    virtual double GetAsFloat() const;
    virtual Currency GetAsCurrency() const;
    virtual bool GetAsBoolean() const;
    virtual QDateTime GetAsDateTime() const;
    virtual QByteArray GetAsBytes() const;
    // Converts a variant to the field's own type; null stays null.
    virtual QVariant ConvertVariant(const QVariant& value) const;
    virtual void SetAsStringValue(const QString& value);
    virtual void SetAsIntegerValue(int value);
    virtual void SetAsLargeIntValue(qint64 value);
    virtual void SetAsFloatValue(double value);
    virtual void SetAsCurrencyValue(Currency value);
    virtual void SetAsBooleanValue(bool value);
    virtual void SetAsDateTimeValue(const QDateTime& value);
    virtual void SetAsBytesValue(const QByteArray& value);
    virtual void GetText(QString& text, bool displayText) const;
    virtual void SetTextValue(const QString& value) { SetAsString(value); }
    // Rejects the field's own values it cannot hold (ranges, sizes).
    virtual void CheckValue(const QVariant&) const {}
    // Raised by the accessors a field type does not have.
    [[noreturn]] void AccessError(const QString& typeName) const;
    void PropertyChanged(bool layoutAffected);
    // A field reacts to no other component's coming or going.
    void Notification(TComponent* component, TOperation operation) final;

private:
    friend class TDataSet;
    friend class TFields;
    QVariant StateValue(TDataSetState state) const;
    void CheckCanWrite() const;
    // Runs work with the accessors answering value (FGivenValue), and
    // restores what they answered before, also when work throws.
    template <typename Work> void WithValueGiven(const QVariant& value, Work&& work) const;

    TDataSet* FDataSet = nullptr;
    // A value the accessors answer instead of the record's: the new value
    // while it is validated, a given one while its text is made.
    mutable bool FValueGiven = false;
    mutable QVariant FGivenValue;
    TDataSet* FLookupDataSet = nullptr;
    QString FFieldName;
    TFieldNameKey FNameKey;
    TFieldType FDataType = TFieldType::ftUnknown;
    TFieldKind FFieldKind = TFieldKind::fkData;
    int FFieldNo = 0;
    int FSize = 0;
    int FOffset = 0;
    QString FDisplayLabel;
    int FDisplayWidth = -1;
    bool FVisible = true;
    bool FReadOnly = false;
    bool FRequired = false;
    QString FDefaultExpression;
    QString FEditMask;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    QString FOrigin;
    TProviderFlags FProviderFlags = TProviderFlags(pfInUpdate) | pfInWhere;
    QString FKeyFields;
    QString FLookupKeyFields;
    QString FLookupResultField;
    QString FDisplayFormat;
    QString FEditFormat;
};

// The platform's field class for a type; null for types without one.
TFieldClass DefaultFieldClass(TFieldType type);

// The fields of one dataset in their order; does not own them (the dataset
// frees what it holds when it goes away).
class TFields {
public:
    explicit TFields(TDataSet* dataSet) : FDataSet(dataSet) {}

    int Count() const { return static_cast<int>(FList.size()); }
    TField* operator[](int index) const { return FList.at(index); }
    TField* Fields(int index) const { return FList.at(index); }
    TField* FindField(const QString& name) const;
    TField* FieldByName(const QString& name) const;
    TField* FieldByNumber(int fieldNo) const;
    int IndexOf(const TField* field) const;
    void Add(TField* field);
    void Remove(TField* field);
    void Clear();
    void SetFieldIndex(TField* field, int index);
    auto begin() const { return FList.begin(); }
    auto end() const { return FList.end(); }

private:
    TField* FindKey(const QString& name, TFieldNameKey key) const;

    TDataSet* FDataSet;
    std::vector<TField*> FList;
};
