/*
 * Checks the message queue from its two readers: GetMessageW in an outer loop and PeekMessageW in
 * a pump that runs inside a handler. Tests post numbered user messages to test windows and watch
 * them arrive through TheHook, where a value is the handler's result and nullopt leaves the
 * message to the default handling. Much of it is about WM_QUIT, which must end the outer loop even
 * when a nested pump has already taken it. The last two tests install a back end of their own and
 * must take it out again before it goes out of scope.
 */
#include <chrono>
#include <string>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/Window.h"
#include "window_test_support.h"

namespace {

using namespace plat;
using uitest::CountOf;
using uitest::TheHook;

// The three numbers must stay consecutive: the tests use range checks, `kFirst + i % 2` and
// `message - kFirst` as an array index.
constexpr UINT kFirst = WM_USER + 1;
constexpr UINT kSecond = WM_USER + 2;
constexpr UINT kThird = WM_USER + 3;

class MessageQueueTest : public uitest::UiTest {
 protected:
  // The outer loop of a program; returns the quit code.
  static WPARAM RunLoop() {
    MSG msg;
    BOOL got;
    // GetMessageW returns 0 for WM_QUIT and -1 for an error. The error value would not end the
    // loop, so it is reported as a test failure.
    while ((got = GetMessageW(&msg, nullptr, 0, 0)) != 0) {
      EXPECT_NE(got, -1);
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    EXPECT_EQ(msg.message, WM_QUIT);
    // WM_QUIT carries the code given to PostQuitMessage in wParam.
    return msg.wParam;
  }

  // A pump as a long operation runs it between its steps.
  static void Pump() {
    MSG msg;
    // Unlike the outer loop this one does not stop at WM_QUIT; it takes the quit like any other
    // message and goes on until the queue is empty.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
};

TEST_F(MessageQueueTest, APostedChainRunsOneHandlerAfterTheOther) {
  std::vector<std::string> log;
  HWND window = Top();
  TheHook() = [&](HWND self, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Two entries are enough, since kThird posts the quit instead of a successor.
    const UINT next[] = {kSecond, kThird};
    if (message < kFirst || message > kThird) return std::nullopt;
    const std::string name = std::to_string(message - WM_USER);
    log.push_back(name + " begins");
    if (message == kThird) {
      PostQuitMessage(0);
    } else {
      // Posting returns at once, so the next handler starts after this one has ended. Were the
      // message sent, the log would read "1 begins", "2 begins".
      PostMessageW(self, next[message - kFirst], 0, 0);
    }
    log.push_back(name + " ends");
    return 0;
  };
  PostMessageW(window, kFirst, 0, 0);
  EXPECT_EQ(RunLoop(), 0u);
  EXPECT_EQ(log, (std::vector<std::string>{"1 begins", "1 ends", "2 begins", "2 ends", "3 begins", "3 ends"}));
}

TEST_F(MessageQueueTest, MessagesComeInTheOrderOfPostingWithTheirArguments) {
  HWND window = Top();
  // Message number 3, for example, is kFirst with wParam 3 % 2 aside: for i = 2 it is kFirst with
  // 2 and -2, for i = 3 it is kSecond with 3 and -3.
  for (int i = 0; i < 5; ++i) PostMessageW(window, kFirst + static_cast<UINT>(i % 2), static_cast<WPARAM>(i), -i);
  MSG msg;
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE), TRUE);
    EXPECT_EQ(msg.hwnd, window);
    EXPECT_EQ(msg.message, kFirst + static_cast<UINT>(i % 2));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(i));
    EXPECT_EQ(msg.lParam, -i);
  }
  EXPECT_EQ(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE), FALSE);
}

// The two things a nested pump may do with a WM_QUIT it has taken; the outer loop has to end in
// both cases.
struct QuitCase {
  const char* name;
  bool dispatchQuit;  // the pump dispatches what it took, WM_QUIT included
};

TEST_F(MessageQueueTest, AQuitTakenByAPumpStillEndsTheOuterLoop) {
  for (const QuitCase& c : {QuitCase{"dispatched", true}, QuitCase{"only taken", false}}) {
    SCOPED_TRACE(c.name);
    HWND window = Top();
    int afterQuit = 0;
    TheHook() = [&](HWND self, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (message == kFirst) {
        PostQuitMessage(7);
        // Posted after the quit, to see that the pump gets past the quit and still delivers this.
        PostMessageW(self, kSecond, 0, 0);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
          // In the second case WM_QUIT is dropped right here, so the code 7 reaches RunLoop only
          // if the queue remembers the quit beyond its removal.
          if (c.dispatchQuit || msg.message != WM_QUIT) DispatchMessageW(&msg);
        }
        return 0;
      }
      if (message == kThird) ++afterQuit;
      return std::nullopt;
    };
    PostMessageW(window, kFirst, 0, 0);
    EXPECT_EQ(RunLoop(), 7u);
    EXPECT_EQ(CountOf(window, kSecond), 1);  // the pump still dispatched what followed
    // The pending quit is used up: the next loop runs normally.
    PostMessageW(window, kThird, 0, 0);
    // Posted behind kThird. Had the first quit remained, the second loop would end with 7 instead
    // of 0.
    PostQuitMessage(0);
    EXPECT_EQ(RunLoop(), 0u);
    EXPECT_EQ(afterQuit, 1);
    DestroyWindow(window);
  }
}

TEST_F(MessageQueueTest, TheQuitOfAClosingMainWindowEndsTheLoopFromInsideAPump) {
  // "Exit" while a long operation pumps: the pump dispatches WM_CLOSE, the
  // window goes, its WM_DESTROY posts the quit, the pump takes it.
  HWND main = Top();
  // Owned by the main window, so it must go when the main window is destroyed.
  HWND owned = Top(WS_POPUP, main);
  bool operationSawItsWindowGo = false;
  TheHook() = [&](HWND self, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (self == main && message == WM_DESTROY) PostQuitMessage(0);
    if (self == main && message == kFirst) {
      // Posted and not sent, so that the close is handled inside Pump, while the handler of kFirst
      // is still running.
      PostMessageW(main, WM_CLOSE, 0, 0);
      Pump();
      operationSawItsWindowGo = !IsWindow(owned) && !IsWindow(main);
      SendMessageW(owned, kSecond, 0, 0);  // a recorded handle of a dead window does nothing
      return 0;
    }
    return std::nullopt;
  };
  PostMessageW(main, kFirst, 0, 0);
  // Pump has already taken the quit by the time the handler returns, yet the outer loop still
  // ends.
  EXPECT_EQ(RunLoop(), 0u);
  EXPECT_TRUE(operationSawItsWindowGo);
  EXPECT_EQ(CountOf(owned, kSecond), 0);
}

TEST_F(MessageQueueTest, PeekWithoutRemoveLeavesTheMessage) {
  HWND window = Top();
  PostMessageW(window, kFirst, 1, 2);
  MSG msg;
  // Looking twice gives the same message; the removing call takes it, and the last look finds
  // nothing.
  EXPECT_EQ(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE), TRUE);
  EXPECT_EQ(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE), TRUE);
  EXPECT_EQ(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE), TRUE);
  EXPECT_EQ(msg.message, kFirst);
  EXPECT_EQ(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE), FALSE);
}

TEST_F(MessageQueueTest, FiltersByWindowAndRange) {
  HWND a = Top();
  HWND b = Top();
  PostMessageW(a, kFirst, 0, 0);
  PostMessageW(b, kSecond, 0, 0);
  PostMessageW(a, kThird, 0, 0);
  MSG msg;
  // The window filter reaches past the older message for `a`.
  ASSERT_EQ(PeekMessageW(&msg, b, 0, 0, PM_REMOVE), TRUE);
  EXPECT_EQ(msg.message, kSecond);
  // Equal bounds select a single message number, again past the older kFirst.
  ASSERT_EQ(PeekMessageW(&msg, nullptr, kThird, kThird, PM_REMOVE), TRUE);
  EXPECT_EQ(msg.hwnd, a);
  EXPECT_EQ(msg.message, kThird);
  // What the filters skipped is still in the queue.
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, kFirst);
}

TEST_F(MessageQueueTest, MessagesToAWindowThatDiedBeforeDispatchAreDropped) {
  HWND dying = Top();
  HWND living = Top();
  PostMessageW(dying, kFirst, 0, 0);
  PostMessageW(living, kSecond, 0, 0);
  // Destroying a window also discards what is waiting for it, so the next message is the later one
  // for the living window.
  DestroyWindow(dying);
  MSG msg;
  ASSERT_EQ(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE), TRUE);
  EXPECT_EQ(msg.hwnd, living);
  EXPECT_EQ(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE), FALSE);

  // Stands for a message taken out while the window was alive and dispatched after its death: the
  // result is 0 and no procedure runs.
  MSG stale;
  stale.hwnd = dying;
  stale.message = kFirst;
  EXPECT_EQ(DispatchMessageW(&stale), 0);
  EXPECT_EQ(CountOf(dying, kFirst), 0);
}

TEST_F(MessageQueueTest, DispatchCallsTheProcedureAndReturnsItsResult) {
  HWND window = Top();
  TheHook() = [](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    // The argument 21 comes back as 42, which shows that the hook's result passes through
    // DispatchMessageW unchanged.
    if (message == kFirst) return static_cast<LRESULT>(wParam * 2);
    return std::nullopt;
  };
  MSG msg;
  msg.hwnd = window;
  msg.message = kFirst;
  msg.wParam = 21;
  EXPECT_EQ(DispatchMessageW(&msg), 42);
  EXPECT_EQ(TranslateMessage(&msg), TRUE);
}

TEST_F(MessageQueueTest, AFullQueueRefusesMorePosts) {
  HWND window = Top();
  int posted = 0;
  while (PostMessageW(window, kFirst, 0, 0) != FALSE && posted < 20000) ++posted;
  // The queue holds 10000 messages and refuses the next. The bound of 20000 in the loop merely
  // ends the test if there were no limit.
  EXPECT_EQ(posted, 10000);
  MSG msg;
  EXPECT_EQ(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE), TRUE);
  // One message taken makes room for one more.
  EXPECT_EQ(PostMessageW(window, kFirst, 0, 0), TRUE);
}

// A back end with input of its own: counts its polls, and posts what the
// test gives it when polled. Its clock moves by `tick` at every read.
struct PollingBackend final : Backend {
  int polls = 0;
  HWND target = nullptr;
  std::chrono::steady_clock::duration tick{};
  // Mutable because Now() is const and yet moves the clock.
  mutable std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
  bool PollsInput() const override { return true; }
  std::chrono::steady_clock::time_point Now() const override { return now += tick; }
  void PollInput() override {
    ++polls;
    if (target != nullptr) {
      PostMessageW(target, kFirst, 0, 0);
      // Cleared after use, so one target yields one message however often the queue polls.
      target = nullptr;
    }
  }
  int ShowMessageBox(HWND, std::u16string_view, std::u16string_view, UINT) override { return IDOK; }
  bool ShellExecute(const ShellRequest&) override { return true; }
};

TEST_F(MessageQueueTest, AnEmptyPeekPollsTheBackEndOnlyAtABoundedRate) {
  PollingBackend backend;
  SetBackend(&backend);
  // If each peek reads the clock once, 200000 peeks cover 2 seconds, which is 400 periods of 5 ms.
  backend.tick = std::chrono::microseconds(10);
  constexpr int kPeeks = 200000;
  // Reads the field and not Now(), which would move the clock.
  const auto start = backend.now;
  MSG msg;
  for (int i = 0; i < kPeeks; ++i) PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
  const auto elapsed = backend.now - start;
  // Whole 5 ms periods that passed on the test's clock. The bounds below leave room for a poll at
  // the very start and for periods cut off at either end.
  const auto periods = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 5;
  EXPECT_GE(backend.polls, 1);
  EXPECT_LE(backend.polls, periods + 2);
  EXPECT_GE(backend.polls, periods - 1);  // and not fewer: a tap is still taken within a period
  SetBackend(nullptr);
}

TEST_F(MessageQueueTest, InputThatThePollTurnsIntoMessagesIsTaken) {
  PollingBackend backend;
  SetBackend(&backend);
  HWND window = Top();
  backend.target = window;
  MSG msg;
  // The queue is empty at the call. The poll posts kFirst from inside GetMessageW, which must then
  // return it in the same call.
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.hwnd, window);
  EXPECT_EQ(msg.message, kFirst);
  SetBackend(nullptr);
}

}  // namespace
