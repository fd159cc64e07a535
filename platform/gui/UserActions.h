// The user's taps and key presses, held until the pump runs them.
//
// An FLTK callback never calls into the platform layer directly: a tap can
// start a search whose own pump asks FLTK for input again, from inside
// FLTK's event dispatch. Instead the callback posts what the user did, and
// the back end runs it through the simulated-input entry points right after
// FLTK returns, as the device would handle the tap in its message loop.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace plat::gui {

class UserActions {
 public:
  using Action = std::function<void()>;

  void Post(Action action);
  // Runs the actions posted before this call, oldest first. An action may
  // post more (or pump, and so run this again); those run after the ones
  // already waiting, never out of order. Returns how many ran.
  std::size_t RunPending();
  std::size_t Waiting() const { return queue_.size(); }
  void Clear() { queue_.clear(); }

 private:
  std::deque<Action> queue_;
};

}  // namespace plat::gui
