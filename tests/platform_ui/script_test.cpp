/*
 * Checks scripted input, which stands in for a user: queued actions run in order when GetMessageW
 * finds no message waiting. An action usually posts something, and that message is what the
 * waiting call returns. When the script runs out or an action's condition is false, the loop gets
 * WM_QUIT with a failure code and ScriptFailure() holds the reason, so a test ends instead of
 * waiting for input.
 */
#include <string>

#include "platform/ui/Script.h"
#include "platform/ui/Window.h"
#include "window_test_support.h"

namespace {

using namespace plat;
using uitest::CountOf;

constexpr UINT kTap = WM_USER + 10;

class ScriptedInputTest : public uitest::UiTest {};

TEST_F(ScriptedInputTest, AnActionRunsWhenTheQueueIsEmpty) {
  HWND window = Top();
  int ran = 0;
  QueueScriptedAction([&] {
    ++ran;
    PostMessageW(window, kTap, 5, 0);
  }, "tap");
  // Posted after the action was queued, yet delivered first.
  PostMessageW(window, kTap, 1, 0);
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.wParam, 1u);  // the queue first
  EXPECT_EQ(ran, 0);
  // The queue is empty now, so the action runs inside this call and its message, with wParam 5, is
  // returned by it.
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(msg.wParam, 5u);
  EXPECT_EQ(ScriptedActionsLeft(), 0u);
}

TEST_F(ScriptedInputTest, ActionsThatPostNothingAreUsedUpInTurn) {
  HWND window = Top();
  std::string order;
  QueueScriptedAction([&] { order += "a"; });
  QueueScriptedAction([&] { order += "b"; });
  QueueScriptedAction([&] {
    order += "c";
    PostQuitMessage(4);
  });
  MSG msg;
  // A single call runs all three: "a" and "b" leave the queue empty, so the wait goes on until "c"
  // posts the quit.
  EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0);
  EXPECT_EQ(msg.wParam, 4u);
  EXPECT_EQ(order, "abc");
  // A quit posted by the script itself is not a failure.
  EXPECT_TRUE(ScriptFailure().empty());
  DestroyWindow(window);
}

TEST_F(ScriptedInputTest, AnEmptyScriptFailsLoudlyInsteadOfHanging) {
  MSG msg;
  EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0);
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(kScriptFailureExitCode));
  EXPECT_NE(ScriptFailure().find("no scripted input left"), std::string::npos);
  EXPECT_NE(ScriptFailure().find("message loop"), std::string::npos);
  // It stays failed: a second loop ends at once too.
  EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0);
}

TEST_F(ScriptedInputTest, AnActionWhoseConditionDoesNotHoldFailsNamingIt) {
  bool ran = false;
  QueueScriptedAction(WhenDialogOpen(112), [&] { ran = true; }, "pick books 2 to 5");
  MSG msg;
  // No dialog is open when the action's turn comes. It fails at once rather than waiting for one.
  EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0);
  EXPECT_FALSE(ran);
  EXPECT_NE(ScriptFailure().find("pick books 2 to 5"), std::string::npos);
  EXPECT_NE(ScriptFailure().find("dialog 112 is open"), std::string::npos);
}

TEST_F(ScriptedInputTest, ResetDropsActionsAndFailure) {
  QueueScriptedAction([] {});
  MSG msg;
  GetMessageW(&msg, nullptr, 0, 0);  // runs it, then fails
  EXPECT_FALSE(ScriptFailure().empty());
  // Queued after the failure, so that the reset has both an action and a failure to drop.
  QueueScriptedAction([] {});
  ResetScript();
  EXPECT_TRUE(ScriptFailure().empty());
  EXPECT_EQ(ScriptedActionsLeft(), 0u);
}

using ScriptedInputDeathTest = ScriptedInputTest;

TEST_F(ScriptedInputDeathTest, InExitModeAnEmptyScriptEndsTheProcessWithCode3) {
  // This style runs the statement in a newly started copy of the test program. The exit mode is
  // set inside the statement and so stays in that process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        SetScriptFailureMode(ScriptFailureMode::Exit);
        MSG msg;
        GetMessageW(&msg, nullptr, 0, 0);
      },
      ::testing::ExitedWithCode(kScriptFailureExitCode), "no scripted input left while waiting for input in the message loop");
}

}  // namespace
