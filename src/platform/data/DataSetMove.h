#pragma once

class TDataSet;

// A dataset's move to another record (First, Last, MoveBy, GotoBookmark,
// SetRecNo, Locate), marked while it lives: the records stay as they were,
// so a view that keeps rows read from the dataset may keep them when the
// move's change event comes. A move marks itself after its pending edit is
// posted, which is a change of the records. Whatever changes the records
// without an event of its own before it moves (a new filter, a master's
// new record) marks itself as NewRecords: moves within it are no moves.
class TDataSetMove {
public:
    enum TKind { OnlyMove, NewRecords };

    explicit TDataSetMove(const TDataSet* dataSet, TKind kind = OnlyMove);
    ~TDataSetMove();
    TDataSetMove(const TDataSetMove&) = delete;
    TDataSetMove& operator=(const TDataSetMove&) = delete;

    // Whether the dataset's events come from a move alone now.
    static bool Moving(const TDataSet* dataSet);
};
