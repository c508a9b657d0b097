#pragma once

#include <QString>

// The document-information cache as the non-visual layer knows it: the
// position of a file type's icon. The user interface supplies the real one.
class TDocCacheBase {
public:
    TDocCacheBase();
    virtual ~TDocCacheBase();

    // Where the cache's icons begin in the program's global image list; the
    // real cache sets it when it attaches its icons to that list.
    int PrvniIkonaDokumentu() const { return FPrvniIkonaDokumentu; }
    void SetPrvniIkonaDokumentu(int value) { FPrvniIkonaDokumentu = value; }

    // Position of the type's icon among the cache's icons; -1 when unknown.
    virtual int DejIndexPripony(const QString& pripona);
    // Position of the type's icon in the global image list; -1 when unknown.
    int DejIndexIkony(const QString& pripona);

private:
    int FPrvniIkonaDokumentu = 0;
};
