#pragma once

#include "platform/TStrings.h"

#include <functional>
#include <vector>

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;

using TStringListSortCompare = std::function<int(TStringList* list, int index1, int index2)>;

// The class library's list of lines with objects: optionally sorted (then
// Add finds the place and Duplicates decides about equal lines), compared
// ignoring case unless CaseSensitive, optionally owning its objects.
class TStringList : public TStrings {
public:
    TStringList() = default;
    explicit TStringList(bool ownsObjects) : FOwnsObjects(ownsObjects) {}
    ~TStringList() override;
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates value) { FDuplicates = value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool value);
    // An owning list frees an object when its line is deleted or the list
    // cleared or freed; replacing an object does not free the old one.
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool value) { FOwnsObjects = value; }

    int Add(const QString& s) override;
    int AddObject(const QString& s, TObject* object) override;
    void Clear() override;
    void Delete(int index) override;
    void Exchange(int index1, int index2) override;
    // In a sorted list: true when s is there; index is its place or where it
    // would go (the first of equal lines when duplicates are accepted).
    virtual bool Find(const QString& s, int& index) const;
    int IndexOf(const QString& s) const override;
    void Insert(int index, const QString& s) override;
    void InsertObject(int index, const QString& s, TObject* object) override;
    void Move(int curIndex, int newIndex) override;
    virtual void Sort();
    virtual void CustomSort(const TStringListSortCompare& compare);

    std::function<void(TObject* sender)> OnChange;
    std::function<void(TObject* sender)> OnChanging;

protected:
    QString Get(int index) const override;
    int GetCount() const override;
    TObject* GetObject(int index) const override;
    void Put(int index, const QString& s) override;
    void PutObject(int index, TObject* object) override;
    void SetUpdateState(bool updating) override;
    int CompareStrings(const QString& s1, const QString& s2) const override;
    virtual void Changed();
    virtual void Changing();

private:
    struct Item {
        QString string;
        TObject* object = nullptr;
    };

    void CheckIndex(int index, int count) const;
    void CheckNotSorted() const;
    void InsertItem(int index, const QString& s, TObject* object);
    void SortItems(const TStringListSortCompare& compare);

    std::vector<Item> FList;
    TDuplicates FDuplicates = dupIgnore;
    bool FSorted = false;
    bool FCaseSensitive = false;
    bool FOwnsObjects = false;
};
