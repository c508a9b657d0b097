#include "dbkit/TSQLQuovaRecordCache.h"

const QByteArray* TSQLQuovaRecordCache::Find(int recordNumber) const
{
    if (FPlaces.empty())
        return nullptr;
    const TPlace& place = FPlaces[unsigned(recordNumber) % Capacity];
    return place.RecordNumber == recordNumber ? &place.Data : nullptr;
}

const QByteArray& TSQLQuovaRecordCache::Keep(int recordNumber)
{
    if (FPlaces.empty())
        FPlaces.resize(Capacity);
    TPlace& place = At(recordNumber);
    place.RecordNumber = recordNumber;
    place.Data.swap(FSpare);
    return place.Data;
}

void TSQLQuovaRecordCache::Forget()
{
    FPlaces.clear();
    FSpare.clear();
}
