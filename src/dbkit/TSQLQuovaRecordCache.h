#pragma once

#include <QByteArray>
#include <vector>

// The records a dataset read from its kernel cursor lately, by cursor record
// number. An updatable kernel cursor serves a record a second time fresh
// from its tables, one server round each; a list's page read ahead and the
// dataset's cursor reaching those rows afterwards would read every row
// twice. The dataset takes a kept record instead and forgets them all at
// every change of its cursor or of its records (a post, a delete, a refresh
// of a record, a new cursor).
//
// Each record has its place among Capacity ones (its number modulo
// Capacity), so any Capacity records in a row are kept together and a
// record read later takes the place of the one before. The dataset reads a
// record into the spare bytes, which then swap with those of its place, and
// shares them with its record buffer: a scroll forward copies and allocates
// nothing per row, as the bytes it reuses were left by a record no buffer
// holds any more; a read that fails (past the last record) costs no record
// kept.
class TSQLQuovaRecordCache {
public:
    // Four pages of a list (64 rows each) with room for the current record.
    static constexpr int Capacity = 320;

    // The record's bytes, null when none is kept.
    const QByteArray* Find(int recordNumber) const;
    // The bytes to read a record into before Keep.
    QByteArray& Spare() { return FSpare; }
    // Keeps the record read into Spare() in its place; its bytes.
    const QByteArray& Keep(int recordNumber);
    void Forget();

private:
    struct TPlace {
        int RecordNumber = -1;
        QByteArray Data;
    };

    TPlace& At(int recordNumber) { return FPlaces[unsigned(recordNumber) % Capacity]; }

    std::vector<TPlace> FPlaces; // Capacity of them once a record is kept
    QByteArray FSpare;
};
