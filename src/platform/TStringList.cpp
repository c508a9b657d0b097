/*
 * Keeps lines and their objects in one vector and gives TStrings its storage, with optional
 * sorting and ownership of the objects. Edits call Changing before they touch FList and Changed
 * after it, and both stay silent while an update is open. While FSorted is set, AddObject takes
 * the place from the binary search in Find, and Put, InsertObject and Move raise an error. Find
 * works only on lines in CompareStrings order, so switching the sorted flag on or the case setting
 * of a sorted list goes through a new sort.
 */
#include "platform/TStringList.h"

#include <algorithm>
#include <numeric>

TStringList::~TStringList()
{
    // The handlers go first, so no event can reach them while the objects are being freed.
    OnChange = nullptr;
    OnChanging = nullptr;
    if (FOwnsObjects)
        for (Item& item : FList)
            delete item.object;
}

void TStringList::CheckIndex(int index, int count) const
{
    if (index < 0 || index >= count)
        IndexError(index);
}

void TStringList::CheckNotSorted() const
{
    if (FSorted)
        Error(QStringLiteral("Operace není povolena na seřazeném seznamu"));
}

void TStringList::Changed()
{
    if (UpdateCount() == 0 && OnChange)
        OnChange(this);
}

void TStringList::Changing()
{
    if (UpdateCount() == 0 && OnChanging)
        OnChanging(this);
}

// BeginUpdate calls this before it raises the count and EndUpdate after it lowers it, so the count
// is 0 here and each event goes out once for the whole update.
void TStringList::SetUpdateState(bool updating)
{
    if (updating)
        Changing();
    else
        Changed();
}

int TStringList::CompareStrings(const QString& s1, const QString& s2) const
{
    return CollateText(s1, s2, FCaseSensitive);
}

QString TStringList::Get(int index) const
{
    CheckIndex(index, static_cast<int>(FList.size()));
    return FList[index].string;
}

int TStringList::GetCount() const
{
    return static_cast<int>(FList.size());
}

TObject* TStringList::GetObject(int index) const
{
    CheckIndex(index, static_cast<int>(FList.size()));
    return FList[index].object;
}

void TStringList::Put(int index, const QString& s)
{
    CheckNotSorted();
    CheckIndex(index, static_cast<int>(FList.size()));
    Changing();
    FList[index].string = s;
    Changed();
}

void TStringList::PutObject(int index, TObject* object)
{
    CheckIndex(index, static_cast<int>(FList.size()));
    Changing();
    FList[index].object = object;
    Changed();
}

int TStringList::Add(const QString& s)
{
    return AddObject(s, nullptr);
}

int TStringList::AddObject(const QString& s, TObject* object)
{
    int index = GetCount();
    // In an unsorted list the && stops before Find and index stays at the end; otherwise Find
    // overwrites it with the place for s. With dupIgnore the line already there keeps its own
    // object.
    if (FSorted && Find(s, index)) {
        if (FDuplicates == dupIgnore)
            return index;
        if (FDuplicates == dupError)
            Error(QStringLiteral("Seznam řetězců nepovoluje duplicity"));
    }
    InsertItem(index, s, object);
    return index;
}

void TStringList::InsertItem(int index, const QString& s, TObject* object)
{
    Changing();
    FList.insert(FList.begin() + index, Item{s, object});
    Changed();
}

void TStringList::Insert(int index, const QString& s)
{
    InsertObject(index, s, nullptr);
}

void TStringList::InsertObject(int index, const QString& s, TObject* object)
{
    CheckNotSorted();
    if (index < 0 || index > GetCount())
        IndexError(index);
    InsertItem(index, s, object);
}

void TStringList::Clear()
{
    if (FList.empty())
        return;
    Changing();
    std::vector<Item> old;
    // The list is already empty when the objects are freed, so a destructor that looks at it meets
    // no freed object.
    old.swap(FList);
    if (FOwnsObjects)
        for (Item& item : old)
            delete item.object;
    Changed();
}

void TStringList::Delete(int index)
{
    CheckIndex(index, GetCount());
    Changing();
    TObject* object = FList[index].object;
    FList.erase(FList.begin() + index);
    if (FOwnsObjects)
        delete object;
    Changed();
}

void TStringList::Exchange(int index1, int index2)
{
    CheckIndex(index1, GetCount());
    CheckIndex(index2, GetCount());
    Changing();
    std::swap(FList[index1], FList[index2]);
    Changed();
}

void TStringList::Move(int curIndex, int newIndex)
{
    if (curIndex == newIndex)
        return;
    CheckNotSorted();
    CheckIndex(curIndex, GetCount());
    CheckIndex(newIndex, GetCount());
    Changing();
    const auto from = FList.begin() + curIndex;
    const auto to = FList.begin() + newIndex;
    // Only the span between the two places turns by one. In A B C D, moving 0 to 2 gives B C A D,
    // and moving 3 to 1 gives A D B C.
    if (curIndex < newIndex)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    Changed();
}

bool TStringList::Find(const QString& s, int& index) const
{
    bool found = false;
    int low = 0;
    int high = GetCount() - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = CompareStrings(FList[mid].string, s);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            // With dupAccept the search goes on to the left for the first equal line: in a b b b
            // c, looking for b hits 2, then 0, then 1, and ends with index 1. Otherwise low = mid
            // ends the loop at the first hit.
            if (c == 0) {
                found = true;
                if (FDuplicates != dupAccept)
                    low = mid;
            }
        }
    }
    index = low;
    return found;
}

int TStringList::IndexOf(const QString& s) const
{
    if (!FSorted)
        return TStrings::IndexOf(s);
    int index = -1;
    return Find(s, index) ? index : -1;
}

void TStringList::SortItems(const TStringListSortCompare& compare)
{
    if (FList.size() < 2)
        return;
    Changing();
    // The comparison sees the list by index, so sort a permutation of the
    // indices and apply it afterwards.
    std::vector<int> order(FList.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so lines the comparison ranks equal keep their earlier order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(this, a, b) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(FList.size());
    for (int i : order)
        sorted.push_back(FList[i]);
    FList.swap(sorted);
    Changed();
}

void TStringList::Sort()
{
    if (!FSorted)
        CustomSort([](TStringList* list, int a, int b) {
            return list->CompareStrings(list->FList[a].string, list->FList[b].string);
        });
}

void TStringList::CustomSort(const TStringListSortCompare& compare)
{
    if (!FSorted)
        SortItems(compare);
}

void TStringList::SetSorted(bool value)
{
    if (value == FSorted)
        return;
    // Must come before the flag is set, because Sort does nothing on a list already marked as
    // sorted.
    if (value)
        Sort();
    FSorted = value;
}

void TStringList::SetCaseSensitive(bool value)
{
    if (value == FCaseSensitive)
        return;
    FCaseSensitive = value;
    // A sorted list must stay in the order that Find relies on.
    if (FSorted) {
        FSorted = false;
        Sort();
        FSorted = true;
    }
}
