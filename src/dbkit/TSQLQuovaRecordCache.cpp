#include "dbkit/TSQLQuovaRecordCache.h"

const QByteArray* TSQLQuovaRecordCache::Find(int recordNumber) const
{
    const auto found = FRecords.find(recordNumber);
    return found == FRecords.end() ? nullptr : &found->second;
}

void TSQLQuovaRecordCache::Keep(int recordNumber, const QByteArray& data)
{
    const auto [at, inserted] = FRecords.insert_or_assign(recordNumber, data);
    if (!inserted)
        return;
    FOrder.push_back(recordNumber);
    if (int(FOrder.size()) > Capacity) {
        FRecords.erase(FOrder.front());
        FOrder.pop_front();
    }
}

void TSQLQuovaRecordCache::Forget()
{
    FRecords.clear();
    FOrder.clear();
}
