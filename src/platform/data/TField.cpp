/*
 * Gives typed access to one column's value and keeps the ordered field list of a dataset. A write
 * runs from SetAsVariant through TypedValue and ConvertVariant to SetData, which checks the
 * dataset's state, the value and OnValidate before the dataset stores it. Reads end in GetData,
 * which answers from the dataset's record unless WithValueGiven has put another value in its place
 * for the moment. Field and dataset point at each other, so SetDataSet, the destructor and
 * TFields::Clear have to keep both sides in step.
 */
#include "platform/data/TField.h"

#include "platform/data/DBConsts.h"
#include "platform/data/TBlobFields.h"
#include "platform/data/TBooleanField.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDateTimeFields.h"
#include "platform/data/TNumericFields.h"
#include "platform/data/TStringFields.h"

#include <QScopeGuard>
#include <algorithm>
#include <utility>

TField::TField(TComponent* owner) : TComponent(owner)
{
    SetNotificationsIgnored();
}

TField::~TField()
{
    // TFields::Clear sets FDataSet to null before it deletes a field, so this call is made only
    // when a field is freed in another way.
    if (FDataSet)
        FDataSet->FieldRemoved(this);
}

void TField::SetDataSet(TDataSet* dataSet)
{
    // Setting the same dataset again is allowed even while it is active, as this returns ahead of
    // the CheckInactive calls.
    if (dataSet == FDataSet)
        return;
    if (FDataSet) {
        FDataSet->CheckInactive();
        FDataSet->FFields.Remove(this);
    }
    if (dataSet) {
        dataSet->CheckInactive();
        dataSet->FFields.Add(this);
    }
    FDataSet = dataSet;
}

void TField::SetFieldName(const QString& name)
{
    // Finding the field itself is no clash, so it can be given its own name again. A field without
    // a dataset is not checked here but in TFields::Add, when it joins one.
    if (const TField* same = FDataSet ? FDataSet->FindField(name) : nullptr; same && same != this)
        DatabaseError(DBMessage(DBConsts::SDuplicateFieldName, name));
    FFieldName = name;
    // Must change together with the name: TFields::FindKey compares the key first and would no
    // longer find a field with a stale one.
    FNameKey = TFieldNameKey(name);
}

void TField::SetFieldKind(TFieldKind kind)
{
    if (FDataSet)
        FDataSet->CheckInactive();
    FFieldKind = kind;
}

int TField::Index() const
{
    return FDataSet ? FDataSet->Fields().IndexOf(this) : -1;
}

void TField::SetSize(int value)
{
    if (FDataSet)
        FDataSet->CheckInactive();
    FSize = value;
}

void TField::SetDisplayLabel(const QString& value)
{
    // A label equal to the name is kept as empty, so that it follows later renames: a field "Code"
    // labelled "Code" shows "Item" once it is renamed to "Item".
    FDisplayLabel = value == FFieldName ? QString() : value;
    PropertyChanged(true);
}

void TField::SetDisplayWidth(int value)
{
    // A negative width brings back the class's DefaultDisplayWidth.
    FDisplayWidth = value;
    PropertyChanged(true);
}

void TField::SetVisible(bool value)
{
    if (FVisible == value)
        return;
    FVisible = value;
    PropertyChanged(true);
}

void TField::SetAlignment(Qt::Alignment value)
{
    FAlignment = value;
    PropertyChanged(false);
}

void TField::SetDisplayFormat(const QString& value)
{
    FDisplayFormat = value;
    PropertyChanged(false);
}

void TField::SetEditFormat(const QString& value)
{
    FEditFormat = value;
    PropertyChanged(false);
}

void TField::SetLookupDataSet(TDataSet* value)
{
    // A field cannot look up in its own dataset. The test for null lets the lookup be cleared on a
    // field that has no dataset, where both pointers are null.
    if (value == FDataSet && value)
        DatabaseError(DBMessage(DBConsts::SCircularDataLink));
    FLookupDataSet = value;
}

void TField::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
}

void TField::PropertyChanged(bool layoutAffected)
{
    // Changes of label, width or visibility are announced as a new layout, those of alignment or
    // format as changed data. Nothing is sent while the dataset is inactive.
    if (FDataSet && FDataSet->Active())
        FDataSet->DataEvent(layoutAffected ? TDataEvent::deLayoutChange
                                           : TDataEvent::deDataSetChange, 0);
}

bool TField::GetData(QVariant& value) const
{
    // Comes before the dataset test, so a given value can be read even from a field that belongs
    // to no dataset.
    if (FValueGiven) {
        value = FGivenValue;
        return !value.isNull();
    }
    if (!FDataSet)
        DatabaseError(DBMessage(DBConsts::SFieldNoDataSet, DisplayName()));
    return FDataSet->GetFieldData(this, value) && !value.isNull();
}

bool TField::GetNumber(TFieldNumber& number) const
{
    // False while a value is given, which sends the caller on to GetData, where that value is
    // known. Without this test the record's number would be answered instead.
    return !FValueGiven && FDataSet && FDataSet->GetFieldNumber(this, number);
}

bool TField::GetString(QString& text) const
{
    return !FValueGiven && FDataSet && FDataSet->GetFieldText(this, text);
}

// Asked of every cell shown: a number the dataset holds as one is told
// null without building its value.
bool TField::IsNull() const
{
    if (TFieldNumber number; GetNumber(number))
        return number.IsNull;
    QVariant value;
    return !GetData(value);
}

void TField::CheckCanWrite() const
{
    if (!FDataSet)
        DatabaseError(DBMessage(DBConsts::SFieldNoDataSet, DisplayName()));
    switch (FDataSet->State()) {
    case TDataSetState::dsEdit:
    case TDataSetState::dsInsert:
    case TDataSetState::dsSetKey:
    case TDataSetState::dsCalcFields:
    case TDataSetState::dsFilter:
    case TDataSetState::dsNewValue:
    case TDataSetState::dsInternalCalc:
        break;
    default:
        DatabaseError(DBMessage(DBConsts::SNotEditing, FDataSet->Name()));
    }
    // Read-only stops a user's edit, not the filling of keys, calculated values or filters: a
    // read-only data field raises SFieldReadOnly in dsEdit but can be written in dsCalcFields.
    // Lookup fields are exempt in every state accepted above.
    const TDataSetState state = FDataSet->State();
    if (FReadOnly && FFieldKind != TFieldKind::fkLookup && state != TDataSetState::dsSetKey
        && state != TDataSetState::dsCalcFields && state != TDataSetState::dsFilter)
        DatabaseError(DBMessage(DBConsts::SFieldReadOnly, DisplayName()));
}

void TField::SetData(const QVariant& value)
{
    CheckCanWrite();
    // Typed nulls, such as a null QString variant, become one invalid QVariant, so the dataset
    // gets a single form of null. CheckValue never sees it, but OnValidate does.
    const QVariant stored = value.isValid() && !value.isNull() ? value : QVariant();
    if (stored.isValid())
        CheckValue(stored);
    if (FFieldKind == TFieldKind::fkData)
        Validate(stored);
    // Reached only when no check has raised an error; until then the record keeps its old value.
    FDataSet->SetFieldData(this, stored);
}

template <typename Work> void TField::WithValueGiven(const QVariant& value, Work&& work) const
{
    // The former state is saved, not just switched off, so calls can nest: if OnValidate runs for
    // 7 and calls OwnDisplayText(5), the accessors answer 5 during that call and 7 again after it.
    const bool given = std::exchange(FValueGiven, true);
    QVariant before = std::exchange(FGivenValue, value);
    const auto restore = qScopeGuard([&] {
        FValueGiven = given;
        FGivenValue = std::move(before);
    });
    work();
}

void TField::Validate(const QVariant& value)
{
    if (!OnValidate)
        return;
    // The handler reads the new value through the field's usual accessors, although the record
    // still holds the old one. It refuses the value by throwing, which keeps SetData from writing.
    WithValueGiven(value, [this] { OnValidate(this); });
}

void TField::Change()
{
    if (OnChange)
        OnChange(this);
}

void TField::FocusControl()
{
    if (FDataSet && FDataSet->Active()) {
        TField* self = this;
        // Here the event carries the address of a local pointer to the field, not the field itself
        // as deFieldChange does. It is valid only until DataEvent returns, so a receiver must not
        // keep it.
        FDataSet->DataEvent(TDataEvent::deFocusControl, reinterpret_cast<qintptr>(&self));
    }
}

void TField::Assign(const TPersistent* source)
{
    if (const auto* field = dynamic_cast<const TField*>(source)) {
        // Copies the value alone, not the label, formats or other properties. The value is
        // converted to this field's type, and the dataset must be in a state that allows writing.
        SetAsVariant(field->AsVariant());
        return;
    }
    TComponent::Assign(source);
}

QVariant TField::StateValue(TDataSetState state) const
{
    if (!FDataSet)
        DatabaseError(DBMessage(DBConsts::SFieldNoDataSet, DisplayName()));
    return FDataSet->GetStateFieldValue(state, this);
}

QVariant TField::OldValue() const { return StateValue(TDataSetState::dsOldValue); }
QVariant TField::NewValue() const { return StateValue(TDataSetState::dsNewValue); }
QVariant TField::CurValue() const { return StateValue(TDataSetState::dsCurValue); }

void TField::SetAsVariant(const QVariant& value)
{
    // The conversion runs before SetData looks at the state, so unreadable text raises its
    // conversion error even when the dataset is not being edited.
    SetData(TypedValue(value));
}

QVariant TField::TypedValue(const QVariant& value) const
{
    // Null is held back here, so overrides of ConvertVariant need no case for it on this path.
    return value.isValid() && !value.isNull() ? ConvertVariant(value) : QVariant();
}

QVariant TField::GetAsVariant() const
{
    QVariant value;
    if (!GetData(value))
        value = QVariant();
    return value;
}

QVariant TField::ConvertVariant(const QVariant& value) const
{
    return value;
}

void TField::AccessError(const QString& typeName) const
{
    DatabaseError(DBMessage(DBConsts::SFieldAccessError, DisplayName(), typeName));
}

// The base class refuses every typed accessor, and a subclass overrides those its type supports.
// TDateTimeField has no GetAsInteger, for instance, so AsInteger on it raises the access error. No
// return is needed, as AccessError does not come back.
QString TField::GetAsString() const { AccessError(QStringLiteral("String")); }
int TField::GetAsInteger() const { AccessError(QStringLiteral("Integer")); }
qint64 TField::GetAsLargeInt() const { AccessError(QStringLiteral("LargeInt")); }
double TField::GetAsFloat() const { AccessError(QStringLiteral("Float")); }
Currency TField::GetAsCurrency() const { AccessError(QStringLiteral("Currency")); }
bool TField::GetAsBoolean() const { AccessError(QStringLiteral("Boolean")); }
QDateTime TField::GetAsDateTime() const { AccessError(QStringLiteral("DateTime")); }
QByteArray TField::GetAsBytes() const { AccessError(QStringLiteral("Bytes")); }
void TField::SetAsStringValue(const QString&) { AccessError(QStringLiteral("String")); }
void TField::SetAsIntegerValue(int) { AccessError(QStringLiteral("Integer")); }
void TField::SetAsLargeIntValue(qint64) { AccessError(QStringLiteral("LargeInt")); }
void TField::SetAsFloatValue(double) { AccessError(QStringLiteral("Float")); }
void TField::SetAsCurrencyValue(Currency) { AccessError(QStringLiteral("Currency")); }
void TField::SetAsBooleanValue(bool) { AccessError(QStringLiteral("Boolean")); }
void TField::SetAsDateTimeValue(const QDateTime&) { AccessError(QStringLiteral("DateTime")); }
void TField::SetAsBytesValue(const QByteArray&) { AccessError(QStringLiteral("Bytes")); }

void TField::GetText(QString& text, bool) const
{
    text = GetAsString();
}

QString TField::DisplayText() const
{
    QString text;
    // A handler takes the place of GetText altogether: it starts with an empty text, and what it
    // leaves there is the result.
    if (OnGetText)
        OnGetText(const_cast<TField*>(this), text, true);
    else
        GetText(text, true);
    return text;
}

QString TField::OwnDisplayText(const QVariant& value) const
{
    QString text;
    WithValueGiven(value, [&] { GetText(text, true); });
    return text;
}

QString TField::Text() const
{
    QString text;
    if (OnGetText)
        OnGetText(const_cast<TField*>(this), text, false);
    else
        GetText(text, false);
    return text;
}

void TField::SetText(const QString& value)
{
    // With a handler set, nothing is stored unless the handler does it.
    if (OnSetText)
        OnSetText(this, value);
    else
        SetTextValue(value);
}

namespace {

template <class T>
TField* Make(TComponent* owner)
{
    // Wraps the constructor in a plain function, whose address can serve as a TFieldClass.
    return new T(owner);
}

} // namespace

TFieldClass DefaultFieldClass(TFieldType type)
{
    switch (type) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar: return &Make<TStringField>;
    case TFieldType::ftWideString: return &Make<TWideStringField>;
    case TFieldType::ftGuid: return &Make<TGuidField>;
    case TFieldType::ftSmallint: return &Make<TSmallintField>;
    case TFieldType::ftInteger: return &Make<TIntegerField>;
    case TFieldType::ftWord: return &Make<TWordField>;
    case TFieldType::ftAutoInc: return &Make<TAutoIncField>;
    case TFieldType::ftLargeint: return &Make<TLargeintField>;
    case TFieldType::ftFloat: return &Make<TFloatField>;
    case TFieldType::ftCurrency: return &Make<TCurrencyField>;
    case TFieldType::ftBCD: return &Make<TBCDField>;
    case TFieldType::ftFMTBcd: return &Make<TFMTBCDField>;
    case TFieldType::ftBoolean: return &Make<TBooleanField>;
    case TFieldType::ftDate: return &Make<TDateField>;
    case TFieldType::ftTime: return &Make<TTimeField>;
    case TFieldType::ftDateTime: return &Make<TDateTimeField>;
    case TFieldType::ftTimeStamp: return &Make<TSQLTimeStampField>;
    case TFieldType::ftBytes: return &Make<TBytesField>;
    case TFieldType::ftVarBytes: return &Make<TVarBytesField>;
    case TFieldType::ftBlob: return &Make<TBlobField>;
    case TFieldType::ftMemo:
    case TFieldType::ftFmtMemo: return &Make<TMemoField>;
    case TFieldType::ftWideMemo: return &Make<TWideMemoField>;
    case TFieldType::ftGraphic: return &Make<TGraphicField>;
    // Callers must be ready for null, which stands for a type without a field class.
    default: return nullptr;
    }
}

TField* TFields::FindField(const QString& name) const
{
    return FindKey(name, TFieldNameKey(name));
}

TField* TFields::FindKey(const QString& name, TFieldNameKey key) const
{
    const auto found = std::find_if(FList.begin(), FList.end(), [&](const TField* field) {
        // The key is a quick first test and the name comparison decides. This works only as long
        // as names that count as the same give equal keys.
        return field->FNameKey == key && SameFieldName(field->FFieldName, name);
    });
    return found == FList.end() ? nullptr : *found;
}

TField* TFields::FieldByName(const QString& name) const
{
    TField* field = FindField(name);
    // Unlike FindField, a missing name is an error here, so callers need no null test. For a
    // dataset named "Orders" the message starts with "Orders: ".
    if (!field) {
        QString message = DBMessage(DBConsts::SFieldNotFound, name);
        if (FDataSet && !FDataSet->Name().isEmpty())
            message = FDataSet->Name() + QStringLiteral(": ") + message;
        DatabaseError(message);
    }
    return field;
}

TField* TFields::FieldByNumber(int fieldNo) const
{
    // The first match in list order wins, which matters for 0, a number that several calculated
    // fields can share.
    const auto found = std::find_if(FList.begin(), FList.end(), [&](const TField* field) {
        return field->FieldNo() == fieldNo;
    });
    return found == FList.end() ? nullptr : *found;
}

int TFields::IndexOf(const TField* field) const
{
    const auto found = std::find(FList.begin(), FList.end(), field);
    return found == FList.end() ? -1 : static_cast<int>(found - FList.begin());
}

void TFields::Add(TField* field)
{
    // Fields without a name are let in unchecked, so several can wait in the list until
    // SetFieldName tests the name they get. The caller sets the field's FDataSet.
    if (!field->FFieldName.isEmpty() && FindKey(field->FFieldName, field->FNameKey))
        DatabaseError(DBMessage(DBConsts::SDuplicateFieldName, field->FieldName()));
    FList.push_back(field);
}

void TFields::Remove(TField* field)
{
    FList.erase(std::remove(FList.begin(), FList.end(), field), FList.end());
}

void TFields::Clear()
{
    while (!FList.empty()) {
        TField* field = FList.back();
        FList.pop_back();
        // The field leaves the list and forgets its dataset before it is deleted; otherwise its
        // destructor would call FieldRemoved in the middle of this loop.
        field->FDataSet = nullptr;
        delete field;
    }
}

void TFields::SetFieldIndex(TField* field, int index)
{
    Remove(field);
    // Clamped after the removal, when the list is one shorter: with four fields, index 10 becomes
    // 3, the last place, and a negative index becomes 0.
    index = std::clamp(index, 0, Count());
    FList.insert(FList.begin() + index, field);
    if (FDataSet && FDataSet->Active())
        FDataSet->DataEvent(TDataEvent::deFieldListChange, 0);
}
