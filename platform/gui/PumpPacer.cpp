/*
 * Decides from the times it is given whether the pump polls, paints, does both or neither; OnPeek
 * keeps to the intervals, OnIdle does not, and both record what was granted through Take.
 */
#include "platform/gui/PumpPacer.h"

namespace plat::gui {

PumpStep PumpPacer::Take(PumpClock::time_point now, bool poll, bool paint) {
  PumpStep step;
  step.poll = poll;
  // With nothing pending lastPaint_ stays old, so a request after a quiet spell is painted at the
  // next peek.
  step.paint = paint && paintPending_;
  if (step.poll) {
    lastPoll_ = now;
    ++polls_;
  }
  if (step.paint) {
    lastPaint_ = now;
    paintPending_ = false;
    ++paints_;
  }
  return step;
}

PumpStep PumpPacer::OnPeek(PumpClock::time_point now) {
  if (!started_) {
    // The first look is always made, so a fresh pump sees pending input.
    started_ = true;
    return Take(now, true, true);
  }
  return Take(now, now - lastPoll_ >= timing_.pollInterval,
              now - lastPaint_ >= timing_.frameInterval);
}

PumpStep PumpPacer::OnIdle(PumpClock::time_point now) {
  started_ = true;
  return Take(now, true, true);
}

PumpClock::duration PumpPacer::PaintDueIn(PumpClock::time_point now) const {
  if (!paintPending_) {
    return timing_.frameInterval;
  }
  const auto due = lastPaint_ + timing_.frameInterval;
  // Painted at 100 ms with a 16 ms frame: at 110 ms the answer is 6 ms, from 116 ms on zero.
  return !started_ || due <= now ? PumpClock::duration::zero() : due - now;
}

}  // namespace plat::gui
