// SIGTERM and SIGHUP (a logout, a `kill`) as a request to close, seen by
// the event loop like the desktop window's close button.
//
// The handler only writes a byte into a pipe that FLTK watches; the loop
// then calls `onClose` where window code may run. The handlers are
// installed once (SA_RESETHAND), so a second signal ends a program that
// does not close.
#pragma once

#include <signal.h>

#include <functional>

#include "platform/core/PosixHandles.h"

namespace plat::gui {

class CloseSignals {
 public:
  explicit CloseSignals(std::function<void()> onClose);
  ~CloseSignals();
  CloseSignals(const CloseSignals&) = delete;
  CloseSignals& operator=(const CloseSignals&) = delete;

 private:
  static void OnReadable(int fd, void* self);

  std::function<void()> onClose_;
  UniqueFd read_;
  UniqueFd write_;
  struct sigaction previousTerm_ {};
  struct sigaction previousHup_ {};
};

}  // namespace plat::gui
