/*
 * Checks the counters that make a chosen call fail on purpose. A test arms a point with the number
 * of the call that is to fail, the code under test asks ShouldFail on each pass, and
 * FaultTriggered tells afterwards whether the armed call was reached. The points are state shared
 * by the whole process, so the fixture resets them on both sides of a test.
 */
#include <gtest/gtest.h>

#include "platform/core/FaultInjection.h"

namespace plat {
namespace {

class FaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFaults(); }
  void TearDown() override { ResetFaults(); }
};

TEST_F(FaultsTest, OnlyTheNthCallFails) {
  struct Case {
    int n;
    bool persistent;
    const char* pattern;  // the first calls, F where one fails
  };
  // Calls count from 1, so 0 and negative numbers never fire. With n = 3 the third call fails, and
  // the persistent form also fails each one after it.
  const Case cases[] = {
      {0, false, "......"}, {1, false, "F....."}, {3, false, "..F..."},
      {3, true, "..FFFF"},  {-2, false, "......"},
  };
  for (const Case& test : cases) {
    // Arming starts the count again: each row finds exactly 6 calls, the failed ones included.
    SetFault(FaultPoint::StoreWrite, test.n, test.persistent);
    std::string got;
    for (int call = 0; call < 6; ++call) got += ShouldFail(FaultPoint::StoreWrite) ? 'F' : '.';
    EXPECT_EQ(got, test.pattern) << test.n;
    EXPECT_EQ(FaultTriggered(FaultPoint::StoreWrite), got.find('F') != std::string::npos);
    EXPECT_EQ(FaultCalls(FaultPoint::StoreWrite), 6);
  }
}

TEST_F(FaultsTest, PointsAreIndependentAndReset) {
  SetFault(FaultPoint::FileRead, 1);
  EXPECT_FALSE(ShouldFail(FaultPoint::FileOpen));
  EXPECT_TRUE(ShouldFail(FaultPoint::FileRead));
  // Armed but not called, so the checks after the reset cover both a waiting fault and one that
  // has already fired.
  SetFault(FaultPoint::FileSize, 1);
  ResetFaults();
  EXPECT_FALSE(ShouldFail(FaultPoint::FileSize));
  EXPECT_FALSE(FaultTriggered(FaultPoint::FileRead));
}

// The loop a module-loading test runs: fail call 1, 2, ... until the
// operation no longer reaches the armed call.
TEST_F(FaultsTest, LoopOverNEnds) {
  auto operation = [] {
    int done = 0;
    for (int step = 0; step < 4; ++step) {
      if (ShouldFail(FaultPoint::FileOpen)) return done;
      ++done;
    }
    return done;
  };
  int n = 1;
  // The operation makes four calls. For n = 1 to 4 call n fails after n - 1 finished steps; n = 5
  // is never reached, so nothing triggers and the loop ends.
  for (;; ++n) {
    SetFault(FaultPoint::FileOpen, n);
    int done = operation();
    if (!FaultTriggered(FaultPoint::FileOpen)) {
      EXPECT_EQ(done, 4);
      break;
    }
    EXPECT_EQ(done, n - 1);
  }
  EXPECT_EQ(n, 5);
}

}  // namespace
}  // namespace plat
