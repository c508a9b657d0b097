#include "dbkit/ESQLQuovaException.h"

#include <gtest/gtest.h>

namespace {

// A session's initialisation registers the layer's exception class for the
// whole process, as a program does once. Taking it back after every test
// lets the cases of a suite share a process and still start as a new
// program would.
class TFreshProgramState : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { SetSQLQuovaExceptionClass(nullptr); }
};

const bool freshProgramStateListened = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TFreshProgramState);
    return true;
}();

} // namespace
