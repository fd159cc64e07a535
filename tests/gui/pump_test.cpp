/*
 * Feeds the pacer hand-made time points, so no test depends on a real clock, and runs the action
 * queue with small lambdas. RequestPaint marks a paint as wanted, OnPeek tells whether a poll and
 * a paint may happen at that moment, and OnIdle grants a wanted paint without waiting for the
 * frame time. The queue tests post closures and run them in batches, one of them from inside a
 * running closure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/PumpPacer.h"
#include "platform/gui/UserActions.h"

namespace plat::gui {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(PumpPacerTest, ASearchThatPumpsEveryLineIsPolledAndPaintedAtBoundedRates) {
  PumpPacer pacer;
  PumpClock::time_point now{};
  // One second of a search: a line every 2 us, a label update and a
  // repaint request with every line.
  constexpr int kLines = 500'000;
  for (int line = 0; line < kLines; ++line) {
    pacer.RequestPaint();
    pacer.OnPeek(now);
    now += microseconds(2);
  }
  // The peek at time zero is granted too, so a second can hold one poll more than it has
  // intervals: an interval of 10 ms would allow 100 + 1. The last peek comes at 999,998 us, so the
  // lower bounds leave a little room.
  const int maxPolls = static_cast<int>(std::chrono::seconds(1) / kDefaultPollInterval) + 1;
  const int maxPaints = static_cast<int>(std::chrono::seconds(1) / kDefaultFrameInterval) + 1;
  EXPECT_LE(pacer.Polls(), maxPolls);
  EXPECT_GE(pacer.Polls(), maxPolls - 2);
  EXPECT_LE(pacer.Paints(), maxPaints);
  EXPECT_GE(pacer.Paints(), maxPaints - 2);
}

TEST(PumpPacerTest, FirstPeekLooksAtOnce) {
  PumpPacer pacer;
  pacer.RequestPaint();
  const PumpStep step = pacer.OnPeek(PumpClock::time_point{} + milliseconds(1));
  EXPECT_TRUE(step.poll);
  EXPECT_TRUE(step.paint);
}

TEST(PumpPacerTest, NothingToPaintPaintsNothing) {
  PumpPacer pacer;
  PumpClock::time_point now{};
  pacer.OnPeek(now);
  // Long enough for a poll to be granted again, so the missing paint can only come from the
  // missing request.
  now += milliseconds(100);
  const PumpStep step = pacer.OnPeek(now);
  EXPECT_TRUE(step.poll);
  EXPECT_FALSE(step.paint);
  EXPECT_FALSE(pacer.OnIdle(now).paint);
}

TEST(PumpPacerTest, IdleShowsAChangeAtOnce) {
  PumpPacer pacer;
  PumpClock::time_point now{};
  pacer.RequestPaint();
  pacer.OnPeek(now);  // painted
  now += microseconds(100);
  pacer.RequestPaint();
  EXPECT_FALSE(pacer.OnPeek(now).paint);  // too soon while busy
  // The frame time counts from the paint at time zero, so 100 us of it are already used up.
  EXPECT_EQ(pacer.PaintDueIn(now), kDefaultFrameInterval - microseconds(100));
  const PumpStep idle = pacer.OnIdle(now);
  EXPECT_TRUE(idle.poll);
  EXPECT_TRUE(idle.paint);
  EXPECT_FALSE(pacer.PaintPending());
  // The idle paint restarts the frame time, so a whole interval is due again at the same moment.
  EXPECT_EQ(pacer.PaintDueIn(now), kDefaultFrameInterval);
}

TEST(PumpPacerTest, PendingPaintComesDueAfterAFrame) {
  PumpPacer pacer({microseconds(1000), microseconds(10000)});
  PumpClock::time_point now{};
  pacer.RequestPaint();
  pacer.OnPeek(now);
  pacer.RequestPaint();
  now += microseconds(9999);
  EXPECT_FALSE(pacer.OnPeek(now).paint);
  EXPECT_EQ(pacer.PaintDueIn(now), microseconds(1));
  now += microseconds(1);
  EXPECT_EQ(pacer.PaintDueIn(now), PumpClock::duration::zero());
  EXPECT_TRUE(pacer.OnPeek(now).paint);
}

TEST(UserActionsTest, RunsInOrderAndOnlyWhatWasWaiting) {
  UserActions actions;
  std::vector<std::string> log;
  actions.Post([&] {
    log.push_back("tap");
    // Posted while the batch of two is running, so it waits for the next RunPending. A queue that
    // ran until empty would return 3 from the first call.
    actions.Post([&] { log.push_back("posted by tap"); });
  });
  actions.Post([&] { log.push_back("key"); });
  actions.Post(nullptr);  // ignored
  EXPECT_EQ(actions.Waiting(), 2u);
  EXPECT_EQ(actions.RunPending(), 2u);
  EXPECT_EQ(log, (std::vector<std::string>{"tap", "key"}));
  EXPECT_EQ(actions.RunPending(), 1u);
  EXPECT_EQ(log.back(), "posted by tap");
  EXPECT_EQ(actions.RunPending(), 0u);
}

TEST(UserActionsTest, APumpInsideAnActionRunsTheRestInOrder) {
  UserActions actions;
  std::vector<int> order;
  actions.Post([&] {
    order.push_back(1);
    // The nested call runs 2 and 3 while 1 is still on the stack. The outer call must then find
    // them gone and not run them twice.
    actions.RunPending();  // a search pumping from inside the tap
  });
  actions.Post([&] { order.push_back(2); });
  actions.Post([&] { order.push_back(3); });
  actions.RunPending();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(actions.Waiting(), 0u);
}

}  // namespace
}  // namespace plat::gui
