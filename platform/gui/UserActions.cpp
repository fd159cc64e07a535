#include "platform/gui/UserActions.h"

#include <utility>

namespace plat::gui {

void UserActions::Post(Action action) {
  if (action) {
    queue_.push_back(std::move(action));
  }
}

std::size_t UserActions::RunPending() {
  // Only what was waiting on entry: an action that posts again cannot keep
  // this loop going, and a nested call takes over the rest in order.
  std::size_t budget = queue_.size();
  std::size_t ran = 0;
  while (budget > 0 && !queue_.empty()) {
    Action action = std::move(queue_.front());
    queue_.pop_front();
    --budget;
    ++ran;
    action();
  }
  return ran;
}

}  // namespace plat::gui
