// The progress bar: range, step and a position kept inside the range.
#include "tests/platform_ui/control_fixture.h"

namespace controls_test {
namespace {

class ProgressTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    bar_ = Make(PROGRESS_CLASSW, WS_BORDER | PBS_SMOOTH, 1008);
    ASSERT_NE(bar_, nullptr);
  }
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(bar_, message, wParam, lParam);
  }
  LRESULT Pos() { return Send(PBM_GETPOS); }
  HWND bar_ = nullptr;
};

TEST_F(ProgressTest, StartsAtZeroOfAHundred) {
  PBRANGE range;
  EXPECT_EQ(Send(PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range)), 100);
  EXPECT_EQ(range.iLow, 0);
  EXPECT_EQ(range.iHigh, 100);
  EXPECT_EQ(Send(PBM_GETRANGE, TRUE, 0), 0);
  EXPECT_EQ(Pos(), 0);
}

TEST_F(ProgressTest, TheRangeComesAsTwoWordsAndTheMaximumIsTheHighWord) {
  const unsigned range = 0x0003'0005u;  // higher bits set: only the low 16 bits count
  EXPECT_EQ(Send(PBM_SETRANGE, 0, static_cast<LPARAM>((range & 0xFFFFu) << 16)), MAKELPARAM(0, 100));
  EXPECT_EQ(Send(PBM_GETRANGE, FALSE, 0), 5);
  EXPECT_EQ(Send(PBM_GETRANGE, TRUE, 0), 0);
  EXPECT_EQ(Send(PBM_SETRANGE, 0, MAKELPARAM(0, 60000)), MAKELPARAM(0, 5));
  EXPECT_EQ(Send(PBM_GETRANGE, FALSE, 0), 60000);  // a 16-bit maximum is unsigned
}

TEST_F(ProgressTest, SteppingStopsAtTheEndOfTheRange) {
  Send(PBM_SETRANGE, 0, MAKELPARAM(0, 5));
  EXPECT_EQ(Send(PBM_SETSTEP, 1), 10);
  Send(PBM_SETPOS, 0);
  const LRESULT expected[] = {1, 2, 3, 4, 5, 5, 5};
  LRESULT previous = 0;
  for (LRESULT want : expected) {
    EXPECT_EQ(Send(PBM_STEPIT), previous);
    EXPECT_EQ(Pos(), want);
    previous = want;
  }
}

TEST_F(ProgressTest, EveryPositionIsClampedToTheRange) {
  Send(PBM_SETRANGE, 0, MAKELPARAM(10, 20));
  EXPECT_EQ(Pos(), 10);  // the old position 0 is below the new range
  struct Case {
    UINT message;
    int argument;
    LRESULT position;
  };
  const Case cases[] = {
      {PBM_SETPOS, 15, 15},  {PBM_SETPOS, 25, 20},   {PBM_SETPOS, -3, 10},  {PBM_DELTAPOS, 4, 14},
      {PBM_DELTAPOS, 50, 20}, {PBM_DELTAPOS, -50, 10}, {PBM_SETPOS, 18, 18},
  };
  for (const Case& c : cases) {
    Send(c.message, static_cast<WPARAM>(static_cast<std::intptr_t>(c.argument)));
    EXPECT_EQ(Pos(), c.position) << c.message << " " << c.argument;
  }
  Send(PBM_SETRANGE, 0, MAKELPARAM(0, 12));
  EXPECT_EQ(Pos(), 12);  // a shrinking range pulls the position in
  EXPECT_EQ(Send(PBM_SETPOS, 3), 12);  // the previous position
}

}  // namespace
}  // namespace controls_test
