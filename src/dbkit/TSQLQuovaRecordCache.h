#pragma once

#include <QByteArray>
#include <deque>
#include <unordered_map>

// The records a dataset read from its kernel cursor lately, by cursor record
// number. An updatable kernel cursor serves a record a second time fresh
// from its tables, one server round each; a list's page read ahead and the
// dataset's cursor reaching those rows afterwards would read every row
// twice. The dataset takes a kept record instead and forgets them all at
// every change of its cursor or of its records (a post, a delete, a refresh
// of a record, a new cursor). The oldest go first beyond Capacity.
class TSQLQuovaRecordCache {
public:
    // Four pages of a list (64 rows each) with room for the current record.
    static constexpr int Capacity = 320;

    // The record's bytes, null when none is kept.
    const QByteArray* Find(int recordNumber) const;
    void Keep(int recordNumber, const QByteArray& data);
    void Forget();
    int Count() const { return int(FRecords.size()); }

private:
    std::unordered_map<int, QByteArray> FRecords;
    std::deque<int> FOrder; // record numbers, the oldest kept first
};
