#pragma once

#include "platform/data/DB.h"
#include "platform/data/FieldNameKey.h"

#include <QString>
#include <memory>
#include <vector>

class TDataSet;
class TComponent;
class TField;

enum TFieldAttribute { faHiddenCol = 0x01, faReadonly = 0x02, faRequired = 0x04, faFixed = 0x08 };
Q_DECLARE_FLAGS(TFieldAttributes, TFieldAttribute)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFieldAttributes)

// The description of one column a dataset can show, from which its default
// fields are made.
class TFieldDef {
public:
    TFieldDef(const QString& name, TFieldType type, int size, bool required, int fieldNo);

    QString Name() const { return FName; }
    void SetName(const QString& value)
    {
        FName = value;
        FNameKey = TFieldNameKey(value);
    }
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType value) { FDataType = value; }
    int Size() const { return FSize; }
    void SetSize(int value) { FSize = value; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int value) { FPrecision = value; }
    bool Required() const { return FAttributes.testFlag(faRequired); }
    void SetRequired(bool value) { FAttributes.setFlag(faRequired, value); }
    TFieldAttributes Attributes() const { return FAttributes; }
    void SetAttributes(TFieldAttributes value) { FAttributes = value; }
    int FieldNo() const { return FFieldNo; }
    QString DisplayName() const { return FDisplayName.isEmpty() ? FName : FDisplayName; }
    void SetDisplayName(const QString& value) { FDisplayName = value; }

    // A field of this definition, owned by owner and attached to dataSet.
    TField* CreateField(TComponent* owner, TDataSet* dataSet) const;

private:
    friend class TFieldDefs;
    QString FName;
    TFieldNameKey FNameKey;
    QString FDisplayName;
    TFieldType FDataType;
    int FSize;
    int FPrecision = 0;
    TFieldAttributes FAttributes;
    int FFieldNo;
};

// The column descriptions of a dataset, numbered from 1 in their order.
class TFieldDefs {
public:
    explicit TFieldDefs(TDataSet* dataSet) : FDataSet(dataSet) {}

    int Count() const { return static_cast<int>(FItems.size()); }
    TFieldDef* Items(int index) const { return FItems.at(index).get(); }
    TFieldDef* operator[](int index) const { return Items(index); }
    TFieldDef* Find(const QString& name) const;
    int IndexOf(const QString& name) const;
    // The same for a name whose key is known, looking from index from on
    // (then from the start): fields bound in their definitions' order are
    // found at once.
    int IndexOf(const QString& name, TFieldNameKey key, int from = 0) const;
    TFieldDef* Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    void Clear();
    bool Updated() const { return FUpdated; }
    void SetUpdated(bool value) { FUpdated = value; }
    // Reads the definitions from the dataset when they are out of date.
    void Update();

private:
    TDataSet* FDataSet;
    std::vector<std::unique_ptr<TFieldDef>> FItems;
    bool FUpdated = false;
};
