// How often the GUI back end looks at the desktop and paints.
//
// The platform's pump (PeekMessageW inside a search, once per line) may call
// in hundreds of thousands of times a second. Asking FLTK for input costs a
// few microseconds each time and painting far more, so input is polled at
// most every `pollInterval` and the models are drawn at most once per frame
// of the display. When the program is about to wait for input anyway, both
// happen at once: there is no reason to keep a change off the screen then.
#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace plat::gui {

using PumpClock = std::chrono::steady_clock;

inline constexpr std::chrono::microseconds kDefaultPollInterval{4000};
inline constexpr std::chrono::microseconds kDefaultFrameInterval{16667};  // 60 Hz

struct PumpTiming {
  PumpClock::duration pollInterval = kDefaultPollInterval;
  PumpClock::duration frameInterval = kDefaultFrameInterval;
  // Where the pump reads the time; a test gives a clock it moves itself.
  std::function<PumpClock::time_point()> clock = [] { return PumpClock::now(); };
};

struct PumpStep {
  bool poll = false;   // let the toolkit take its pending events (Fl::check)
  bool paint = false;  // bring the widgets in step with the models and flush
};

class PumpPacer {
 public:
  explicit PumpPacer(PumpTiming timing = {}) : timing_(std::move(timing)) {}

  PumpClock::time_point Now() const { return timing_.clock(); }

  // A model changed or the program asked for a repaint (UpdateWindow,
  // InvalidateRect): the screen is to show it at the next frame.
  void RequestPaint() { paintPending_ = true; }
  bool PaintPending() const { return paintPending_; }

  // The platform's queue is being looked at without waiting.
  PumpStep OnPeek(PumpClock::time_point now);
  // The queue is empty and the program will wait for input.
  PumpStep OnIdle(PumpClock::time_point now);
  // How long a waiting pump may sleep before a pending paint is due
  // (zero when it is due now; the frame interval when nothing is pending).
  PumpClock::duration PaintDueIn(PumpClock::time_point now) const;

  int Polls() const { return polls_; }
  int Paints() const { return paints_; }

 private:
  PumpTiming timing_;
  bool paintPending_ = false;
  bool started_ = false;
  PumpClock::time_point lastPoll_{};
  PumpClock::time_point lastPaint_{};
  int polls_ = 0;
  int paints_ = 0;

  PumpStep Take(PumpClock::time_point now, bool poll, bool paint);
};

}  // namespace plat::gui
