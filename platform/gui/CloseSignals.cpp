/*
 * Moves a close request from signal context into the FLTK loop through a non-blocking pipe, its
 * write end kept in an atomic global because a handler gets no object: the constructor publishes
 * it before installing the handlers, and the destructor restores the old ones before withdrawing
 * it.
 */
#include "platform/gui/CloseSignals.h"

#include <FL/Fl.H>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace plat::gui {

namespace {

std::atomic<int> gWriteFd{-1};

void OnSignal(int /*signal*/) {
  // write may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const int fd = gWriteFd.load();
  const char byte = 1;
  if (fd >= 0) {
    // A full pipe already holds a close request.
    const ssize_t ignored = ::write(fd, &byte, 1);
    static_cast<void>(ignored);
  }
  errno = saved;
}

}  // namespace

CloseSignals::CloseSignals(std::function<void()> onClose) : onClose_(std::move(onClose)) {
  int fds[2] = {-1, -1};
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  read_ = UniqueFd(fds[0]);
  write_ = UniqueFd(fds[1]);
  gWriteFd.store(write_.get());
  Fl::add_fd(read_.get(), FL_READ, OnReadable, this);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  ::sigaction(SIGTERM, &action, &previousTerm_);
  ::sigaction(SIGHUP, &action, &previousHup_);
}

CloseSignals::~CloseSignals() {
  // Without a pipe the constructor installed nothing, so there is nothing to undo.
  if (!read_.valid()) return;
  ::sigaction(SIGTERM, &previousTerm_, nullptr);
  ::sigaction(SIGHUP, &previousHup_, nullptr);
  gWriteFd.store(-1);
  Fl::remove_fd(read_.get());
}

void CloseSignals::OnReadable(int fd, void* self) {
  char bytes[16];
  // Emptying the pipe first turns several queued bytes into one onClose call.
  bool signalled = false;
  while (::read(fd, bytes, sizeof bytes) > 0) signalled = true;
  if (signalled) static_cast<CloseSignals*>(self)->onClose_();
}

}  // namespace plat::gui
