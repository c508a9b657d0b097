#include "nonvisual/model/TDocCacheBase.h"

TDocCacheBase::TDocCacheBase() = default;

TDocCacheBase::~TDocCacheBase() = default;

int TDocCacheBase::DejIndexPripony(const QString&)
{
    return -1;
}

int TDocCacheBase::DejIndexIkony(const QString& pripona)
{
    const int index = DejIndexPripony(pripona);
    return index == -1 ? -1 : index + FPrvniIkonaDokumentu;
}
