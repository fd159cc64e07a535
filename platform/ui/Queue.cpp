// The one message queue of the one thread.
//
// Every way of taking a message (GetMessageW, PeekMessageW) goes through
// Peep, one FIFO primitive. A quit request taken out of the queue anywhere
// but by GetMessageW itself (a pump inside a long operation, a modal loop)
// is kept as "quit pending", and the next GetMessageW returns 0 with its
// exit code, so the outer loop still ends.
#include <chrono>
#include <deque>

#include "platform/ui/Backend.h"
#include "platform/ui/Script.h"
#include "platform/ui/WindowInternal.h"

namespace plat {

namespace {

using Clock = std::chrono::steady_clock;

// The classic limit of posted messages per thread; a runaway poster fails
// instead of eating memory.
constexpr std::size_t kMaxQueuedMessages = 10000;
// How often a pump lets a polling back end look at its input: often enough
// that a tap during a search is handled at once, rarely enough that an empty
// PeekMessageW stays a few nanoseconds.
constexpr Clock::duration kInputPollPeriod = std::chrono::milliseconds(5);
// Reading the clock costs as much as a search's work on a short line, so a
// pump looks at it only at every so many empty peeks.
constexpr unsigned kPeeksPerClockRead = 32;

struct Queue {
  std::deque<MSG> messages;
  bool quitPending = false;
  WPARAM quitCode = 0;
  Clock::time_point lastPoll;
  unsigned peeksSinceClock = 0;
  Clock::time_point start = Clock::now();
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

DWORD MessageTime() {
  auto elapsed = Clock::now() - TheQueue().start;
  return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

bool Matches(const MSG& msg, HWND window, UINT filterMin, UINT filterMax) {
  if (window != nullptr && msg.hwnd != window) return false;
  if (filterMin == 0 && filterMax == 0) return true;
  return msg.message >= filterMin && msg.message <= filterMax;
}

// Takes (or copies) the first message that matches. Messages posted to a
// window that has died since are dropped on the way.
bool Peep(MSG* out, HWND window, UINT filterMin, UINT filterMax, bool remove) {
  std::deque<MSG>& messages = TheQueue().messages;
  for (auto it = messages.begin(); it != messages.end();) {
    if (it->hwnd != nullptr && detail::Find(it->hwnd) == nullptr) {
      it = messages.erase(it);
      continue;
    }
    if (Matches(*it, window, filterMin, filterMax)) {
      *out = *it;
      if (remove) messages.erase(it);
      return true;
    }
    ++it;
  }
  return false;
}

void MaybePollInput() {
  Queue& queue = TheQueue();
  if (++queue.peeksSinceClock < kPeeksPerClockRead) return;
  queue.peeksSinceClock = 0;
  Clock::time_point now = CurrentBackend().Now();
  if (now - queue.lastPoll < kInputPollPeriod) return;
  queue.lastPoll = now;
  CurrentBackend().PollInput();
}

MSG QuitMessage(WPARAM code) {
  MSG msg;
  msg.message = WM_QUIT;
  msg.wParam = code;
  msg.time = MessageTime();
  return msg;
}

}  // namespace

namespace detail {

void ResetQueue() {
  Queue& queue = TheQueue();
  queue.messages.clear();
  queue.quitPending = false;
  queue.quitCode = 0;
  queue.lastPoll = Clock::time_point{};
}

bool QuitPending() { return TheQueue().quitPending; }

bool WaitForInput(std::string_view waitingIn) {
  if (ScriptFailed()) return false;
  if (HasScriptedActions()) return RunNextScriptedAction(waitingIn);
  if (CurrentBackend().WaitForInput()) return true;
  return RunNextScriptedAction(waitingIn);  // none left: fails loudly
}

}  // namespace detail

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (detail::Find(window) == nullptr) return FALSE;
  Queue& queue = TheQueue();
  if (queue.messages.size() >= kMaxQueuedMessages) return FALSE;
  MSG msg;
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  msg.time = MessageTime();
  queue.messages.push_back(msg);
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  TheQueue().messages.push_back(QuitMessage(static_cast<WPARAM>(exitCode)));
}

BOOL GetMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
  if (msg == nullptr) return -1;
  Queue& queue = TheQueue();
  for (;;) {
    if (queue.quitPending) {
      queue.quitPending = false;
      *msg = QuitMessage(queue.quitCode);
      return 0;
    }
    // A failed script ends the loop as a quit would, so nothing hangs.
    if (detail::ScriptFailed()) {
      *msg = QuitMessage(static_cast<WPARAM>(kScriptFailureExitCode));
      return 0;
    }
    if (Peep(msg, window, filterMin, filterMax, true)) {
      if (msg->message == WM_QUIT) return 0;
      return TRUE;
    }
    if (detail::BackendPollsInput()) {
      CurrentBackend().PollInput();
      if (Peep(msg, window, filterMin, filterMax, false)) continue;
    }
    detail::WaitForInput("the message loop (GetMessageW)");
  }
}

// Called about once per line of a search, so the empty case is a size
// check and, only with a polling back end, a clock read.
BOOL PeekMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMsg) {
  if (msg == nullptr) return FALSE;
  Queue& queue = TheQueue();
  if (queue.messages.empty()) {
    if (!detail::BackendPollsInput()) return FALSE;
    MaybePollInput();
    if (queue.messages.empty()) return FALSE;
  }
  const bool remove = (removeMsg & PM_REMOVE) != 0;
  if (!Peep(msg, window, filterMin, filterMax, remove)) return FALSE;
  if (remove && msg->message == WM_QUIT) {
    queue.quitPending = true;
    queue.quitCode = msg->wParam;
  }
  return TRUE;
}

bool MessagesWaiting() { return !TheQueue().messages.empty(); }

BOOL TranslateMessage(const MSG* /*msg*/) { return TRUE; }

LRESULT DispatchMessageW(const MSG* msg) {
  if (msg == nullptr) return 0;
  if (msg->message == WM_QUIT && msg->hwnd == nullptr) {
    Queue& queue = TheQueue();
    queue.quitPending = true;
    queue.quitCode = msg->wParam;
    return 0;
  }
  return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

}  // namespace plat
