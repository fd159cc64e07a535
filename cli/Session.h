// One headless run of the program for one command.
//
// The real main window is created as at start-up, but with the saved state
// kept in an empty store in memory, so the user's own state is never read or
// written, and with the start-up scan looking at a folder that does not
// exist. Nothing is made on disk, so a run that is killed leaves nothing
// behind. The queue is run empty before the command's taps begin. Closing
// the session ends the program as Exit does.
#pragma once

#include <string>

namespace lct::cli {

class Session {
 public:
  Session() = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  // False, with the reason in `error`, when the program could not start.
  bool Open(std::string& error);

  // A tap only sends its notification; this runs what it posted, and what
  // that posts, to the end.
  void RunQueue();

 private:
  void Close();
};

}  // namespace lct::cli
