#include "platform/data/DataSetMove.h"

#include <utility>
#include <vector>

namespace {

// Datasets move on the thread that reads them; marks nest (a new filter
// goes to the first record).
thread_local std::vector<std::pair<const TDataSet*, TDataSetMove::TKind>> marks;

} // namespace

TDataSetMove::TDataSetMove(const TDataSet* dataSet, TKind kind)
{
    marks.emplace_back(dataSet, kind);
}

// Marks live on the stack, so the last one made goes first.
TDataSetMove::~TDataSetMove()
{
    marks.pop_back();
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
