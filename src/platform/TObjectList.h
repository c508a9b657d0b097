#pragma once

#include "platform/TObject.h"

#include <vector>

// The class library's list of objects: when it owns its objects (the
// default) it frees those it deletes, clears or is freed with.
class TObjectList : public TObject {
public:
    explicit TObjectList(bool ownsObjects = true);
    ~TObjectList() override;
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool value) { FOwnsObjects = value; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EListError for an index out of range.
    TObject* Items(int index) const;

    int Add(TObject* item);
    void Insert(int index, TObject* item);
    // Removes the item, freeing it when the list owns it.
    void Delete(int index);
    // Deletes the first occurrence; its former index or -1.
    int Remove(TObject* item);
    // Takes the item out without freeing it; null when it is not there.
    TObject* Extract(TObject* item);
    int IndexOf(const TObject* item) const;
    void Clear();

private:
    void CheckIndex(int index, int count) const;

    std::vector<TObject*> FItems;
    bool FOwnsObjects;
};
