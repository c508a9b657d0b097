#pragma once

#include "platform/data/TBlobFields.h"
#include "platform/data/TBooleanField.h"
#include "platform/data/TDateTimeFields.h"
#include "platform/data/TNumericFields.h"
#include "platform/data/TStringFields.h"

#include <functional>
#include <initializer_list>

class TKGlobInfo;
class TWbField;

// The system's field classes: one per field type of the platform's
// dataset. Each remembers its data-dictionary entry in its Tag (0: not
// linked) and takes its presentation and default from it when it is loaded
// or given its type; some check a changed value against the entry's code
// list and show the value by the entry's display kind.

// Marks the system's own fields, whose Tag is a dictionary entry.
class IKLumraField {
public:
    virtual ~IKLumraField();
};

// A field's value as text or as an amount: empty or zero for a missing
// field and for a null value.
QString TextPole(const TField* pole);
Currency CastkaPole(const TField* pole);

// Computed amount columns of an open list (no dictionary type gives them
// one) shown as amounts: the thousands apart and two decimals.
void ZobrazJakoCastky(TDataSet& data, std::initializer_list<const char*> pole);

// The dictionary entry of a field of the family; null for other fields and
// unlinked ones.
TWbField* DejWbField(const TField* field);
// The class of the family for a field type; null for types without one.
TFieldClass DejKFieldClass(TFieldType type);

// Binds a field to the dictionary of its query and applies the entry's
// presentation; failures are reported, never raised.
void InitLumraField(TField* field);
// The dictionary default as the field's DefaultExpression.
void NastavDefaultFieldu(TField* field, const TKGlobInfo* globInfo);
// Whether a new record takes the dictionary default from the server.
bool JeServerovyDefault(const TField* field);
// Checks a changed value against its code list; raises ELumraValidValue
// carrying the field.
void KontrolujHodnotu(TField* field);

// Lets the user pick a code-list value for the field (the visual layer's
// big code-list window); none is installed below the windows.
using TKVyberCiselniku = std::function<void(TField* field)>;
void NastavVyberCiselniku(TKVyberCiselniku vyber);

template <class TBase>
class TKLumraField : public TBase, public IKLumraField {
public:
    explicit TKLumraField(TComponent* owner) : TBase(owner) { this->SetTag(0); }

    void SetFieldType(TFieldType type) override
    {
        TBase::SetFieldType(type);
        InitLumraField(this);
    }

protected:
    void Loaded() override
    {
        TBase::Loaded();
        InitLumraField(this);
    }
};

// Fields that check a changed value against a large code list. A value
// that the check itself writes (the picker's choice, a completed symbol)
// is checked by the check going on, not again.
template <class TBase>
class TKKontrolovanyField : public TKLumraField<TBase> {
public:
    using TKLumraField<TBase>::TKLumraField;

    void Change() override;

private:
    bool FKontroluje = false;
};

// Text fields show their values by the entry's display kind (code-list
// text, class name, storage name, stage name).
template <class TBase>
class TKTextovyField : public TKKontrolovanyField<TBase> {
public:
    using TKKontrolovanyField<TBase>::TKKontrolovanyField;

protected:
    void GetText(QString& text, bool displayText) const override;
};

// Date fields show the open-end date 31.12.2032 (midnight) as "***".
template <class TBase>
class TKDatumovyField : public TKLumraField<TBase> {
public:
    using TKLumraField<TBase>::TKLumraField;

protected:
    QString TextOf(const QDateTime& value, bool displayText) const override;
};

class TKStringField : public TKTextovyField<TStringField> {
    Q_OBJECT
public:
    explicit TKStringField(TComponent* owner = nullptr);
};

class TKSmallIntField : public TKKontrolovanyField<TSmallintField> {
    Q_OBJECT
public:
    explicit TKSmallIntField(TComponent* owner = nullptr);

protected:
    void GetText(QString& text, bool displayText) const override;
};

class TKIntegerField : public TKKontrolovanyField<TIntegerField> {
    Q_OBJECT
public:
    explicit TKIntegerField(TComponent* owner = nullptr);

protected:
    void GetText(QString& text, bool displayText) const override;
};

class TKLargeIntField : public TKKontrolovanyField<TLargeintField> {
    Q_OBJECT
public:
    explicit TKLargeIntField(TComponent* owner = nullptr);

protected:
    void GetText(QString& text, bool displayText) const override;
};

class TKWordField : public TKLumraField<TWordField> {
    Q_OBJECT
public:
    explicit TKWordField(TComponent* owner = nullptr);
};

class TKBooleanField : public TKLumraField<TBooleanField> {
    Q_OBJECT
public:
    explicit TKBooleanField(TComponent* owner = nullptr);
};

class TKFloatField : public TKLumraField<TFloatField> {
    Q_OBJECT
public:
    explicit TKFloatField(TComponent* owner = nullptr);
};

class TKCurrencyField : public TKLumraField<TCurrencyField> {
    Q_OBJECT
public:
    explicit TKCurrencyField(TComponent* owner = nullptr);
};

// Formats from the size: "0." and as many zeros as decimals.
class TKBCDField : public TKLumraField<TBCDField> {
    Q_OBJECT
public:
    explicit TKBCDField(TComponent* owner = nullptr);

    void SetFieldType(TFieldType type) override;
};

class TKDateField : public TKDatumovyField<TDateField> {
    Q_OBJECT
public:
    explicit TKDateField(TComponent* owner = nullptr);
};

class TKTimeField : public TKLumraField<TTimeField> {
    Q_OBJECT
public:
    explicit TKTimeField(TComponent* owner = nullptr);
};

// Date-only dictionary fields show the date.
class TKDateTimeField : public TKDatumovyField<TDateTimeField> {
    Q_OBJECT
public:
    explicit TKDateTimeField(TComponent* owner = nullptr);

    void SetFieldType(TFieldType type) override;
};

class TKBytesField : public TKLumraField<TBytesField> {
    Q_OBJECT
public:
    explicit TKBytesField(TComponent* owner = nullptr);
};

class TKVarBytesField : public TKLumraField<TVarBytesField> {
    Q_OBJECT
public:
    explicit TKVarBytesField(TComponent* owner = nullptr);
};

class TKAutoIncField : public TKLumraField<TAutoIncField> {
    Q_OBJECT
public:
    explicit TKAutoIncField(TComponent* owner = nullptr);
};

class TKBlobField : public TKLumraField<TBlobField> {
    Q_OBJECT
public:
    explicit TKBlobField(TComponent* owner = nullptr);
};

class TKMemoField : public TKLumraField<TMemoField> {
    Q_OBJECT
public:
    explicit TKMemoField(TComponent* owner = nullptr);
};

class TKWideMemoField : public TKLumraField<TWideMemoField> {
    Q_OBJECT
public:
    explicit TKWideMemoField(TComponent* owner = nullptr);
};

class TKGraphicField : public TKLumraField<TGraphicField> {
    Q_OBJECT
public:
    explicit TKGraphicField(TComponent* owner = nullptr);
};

// Text columns of the server arrive as wide strings; they check and show
// their values as the string field does.
class TKWideStringField : public TKTextovyField<TWideStringField> {
    Q_OBJECT
public:
    explicit TKWideStringField(TComponent* owner = nullptr);
};

class TKGuidField : public TKLumraField<TGuidField> {
    Q_OBJECT
public:
    explicit TKGuidField(TComponent* owner = nullptr);
};

class TKTimeStampField : public TKLumraField<TSQLTimeStampField> {
    Q_OBJECT
public:
    explicit TKTimeStampField(TComponent* owner = nullptr);
};

class TKFMTBcdField : public TKLumraField<TFMTBCDField> {
    Q_OBJECT
public:
    explicit TKFMTBcdField(TComponent* owner = nullptr);
};
