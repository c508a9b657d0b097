#include "platform/data/DataSetMove.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Datasets move on the thread that reads them; marks nest (a new filter
// goes to the first record).
thread_local std::vector<std::pair<const TDataSet*, TDataSetMove::TKind>> marks;

} // namespace

TDataSetMove::TDataSetMove(const TDataSet* dataSet, TKind kind) : FDataSet(dataSet), FKind(kind)
{
    marks.emplace_back(dataSet, kind);
}

TDataSetMove::~TDataSetMove()
{
    const auto last = std::find(marks.rbegin(), marks.rend(), std::pair(FDataSet, FKind));
    if (last != marks.rend())
        marks.erase(std::next(last).base());
}

bool TDataSetMove::Moving(const TDataSet* dataSet)
{
    bool moving = false;
    for (const auto& [marked, kind] : marks)
        if (marked == dataSet) {
            if (kind == NewRecords)
                return false;
            moving = true;
        }
    return moving;
}
