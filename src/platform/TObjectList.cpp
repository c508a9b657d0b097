#include "platform/TObjectList.h"

#include "platform/Exception.h"

#include <algorithm>

TObjectList::TObjectList(bool ownsObjects) : FOwnsObjects(ownsObjects) {}

TObjectList::~TObjectList()
{
    Clear();
}

void TObjectList::CheckIndex(int index, int count) const
{
    if (index < 0 || index >= count)
        throw EListError(QStringLiteral("Index seznamu je mimo rozsah (%1)").arg(index));
}

TObject* TObjectList::Items(int index) const
{
    CheckIndex(index, Count());
    return FItems[static_cast<size_t>(index)];
}

int TObjectList::Add(TObject* item)
{
    FItems.push_back(item);
    return Count() - 1;
}

void TObjectList::Insert(int index, TObject* item)
{
    CheckIndex(index, Count() + 1);
    FItems.insert(FItems.begin() + index, item);
}

void TObjectList::Delete(int index)
{
    TObject* item = Items(index);
    FItems.erase(FItems.begin() + index);
    if (FOwnsObjects)
        delete item;
}

int TObjectList::Remove(TObject* item)
{
    const int index = IndexOf(item);
    if (index >= 0)
        Delete(index);
    return index;
}

TObject* TObjectList::Extract(TObject* item)
{
    const int index = IndexOf(item);
    if (index < 0)
        return nullptr;
    FItems.erase(FItems.begin() + index);
    return item;
}

int TObjectList::IndexOf(const TObject* item) const
{
    const auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TObjectList::Clear()
{
    std::vector<TObject*> items;
    items.swap(FItems);
    if (FOwnsObjects)
        for (TObject* item : items)
            delete item;
}
