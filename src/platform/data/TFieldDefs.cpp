/*
 * Turns column descriptions into live fields and looks those descriptions up by name. Update asks
 * the dataset to fill the list, Add numbers the entries in order, and CreateField builds a
 * configured field from one entry. Look-ups compare a precomputed name key before the name itself,
 * so key and name must change together.
 */
#include "platform/data/TFieldDefs.h"

#include "platform/data/DBConsts.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TNumericFields.h"

TFieldDef::TFieldDef(const QString& name, TFieldType type, int size, bool required, int fieldNo)
    : FName(name), FNameKey(name), FDataType(type), FSize(size), FFieldNo(fieldNo)
{
    SetRequired(required);
}

namespace {

// Passes the precision to a BCD or float field, subclasses included; other field classes keep no
// precision and are left as they are.
void SetFieldPrecision(TField* field, int precision)
{
    if (auto* bcd = qobject_cast<TBCDField*>(field))
        bcd->SetPrecision(precision);
    else if (auto* number = qobject_cast<TFloatField*>(field))
        number->SetPrecision(precision);
}

} // namespace

TField* TFieldDef::CreateField(TComponent* owner, TDataSet* dataSet) const
{
    const TFieldClass make = dataSet ? dataSet->GetFieldClass(FDataType) : DefaultFieldClass(FDataType);
    if (!make)
        DatabaseError(DBMessage(DBConsts::SNoFieldClass, FieldTypeName(FDataType), FName));
    TField* field = make(owner);
    try {
        field->SetFieldType(FDataType);
        field->SetFieldName(FName);
        // A size of 0 means none was given, so the default set by the field's constructor stays,
        // such as 4 for TBCDField.
        if (FSize > 0)
            field->SetSize(FSize);
        if (FPrecision > 0)
            SetFieldPrecision(field, FPrecision);
        field->SetRequired(Required());
        field->SetReadOnly(FAttributes.testFlag(faReadonly));
        if (FDisplayName != FName && !FDisplayName.isEmpty())
            field->SetDisplayLabel(FDisplayName);
        // Attached last, when name, type and size are already set.
        field->SetDataSet(dataSet);
    } catch (...) {
        delete field;
        throw;
    }
    return field;
}

TFieldDef* TFieldDefs::Find(const QString& name) const
{
    const int index = IndexOf(name);
    if (index < 0)
        DatabaseError(DBMessage(DBConsts::SFieldNotFound, name));
    return Items(index);
}

int TFieldDefs::IndexOf(const QString& name) const
{
    return IndexOf(name, TFieldNameKey(name));
}

int TFieldDefs::IndexOf(const QString& name, TFieldNameKey key, int from) const
{
    // The keys spare the comparison on the many look-ups of a wide query's
    // opening (each definition added, each field bound).
    const int count = Count();
    // A start outside the list falls back to 0. The search wraps: with 3 entries and from 2 it
    // tries 2, 0, 1.
    from = from >= 0 && from < count ? from : 0;
    for (int n = 0, i = from; n < count; ++n, i = i + 1 < count ? i + 1 : 0)
        if (FItems[i]->FNameKey == key && SameFieldName(FItems[i]->FName, name))
            return i;
    return -1;
}

TFieldDef* TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required)
{
    auto def = std::make_unique<TFieldDef>(name, type, size, required, Count() + 1);
    if (IndexOf(name, def->FNameKey) >= 0)
        DatabaseError(DBMessage(DBConsts::SDuplicateFieldName, name));
    FItems.push_back(std::move(def));
    return FItems.back().get();
}

void TFieldDefs::Clear()
{
    FItems.clear();
}

void TFieldDefs::Update()
{
    if (FUpdated || !FDataSet)
        return;
    FDataSet->InitFieldDefs();
    // Set only after the reading, so an exception leaves the list out of date and the next call
    // tries again.
    FUpdated = true;
}
