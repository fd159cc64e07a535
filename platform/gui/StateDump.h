// A test hook: what the screen shows, as text, written to a file.
//
// Off unless the program names a file (EnableStateDump). The back end then
// writes the dump whenever the program goes idle and the dump has changed,
// and at once on SIGUSR1, so a test driving the screen from outside (taps
// through the X server) can wait for a state and find where to tap next.
// SIGUSR2 asks for a hold: the next pump inside a busy operation whose
// screen differs from the last dump paints, writes the dump and stops the
// program (SIGSTOP), so the test can look at a passing state however fast
// the operation is; SIGCONT goes on.
//
// One record per line: a kind, then "key=value" fields. Texts are quoted
// UTF-8 with \\, \", \n, \r and \t escaped; places are "x,y,w,h" in the
// screen window's pixels; handles are hexadecimal.
#pragma once

#include <FL/Fl_Widget.H>

#include <string>
#include <string_view>

#include "platform/core/Types.h"
#include "platform/gui/ScreenGeometry.h"

namespace plat::gui {

class DumpLine {
 public:
  explicit DumpLine(std::string_view kind) : text_(kind) {}
  DumpLine& Int(std::string_view key, long long value);
  // A decimal with as few digits as it needs, up to three after the point
  // ("2", "1.5", "1.25").
  DumpLine& Number(std::string_view key, double value);
  DumpLine& Flag(std::string_view key, bool value) { return Int(key, value ? 1 : 0); }
  DumpLine& Text(std::string_view key, std::u16string_view text);
  DumpLine& Utf8(std::string_view key, std::string_view text);
  DumpLine& Place(std::string_view key, const Box& box);
  DumpLine& Handle(std::string_view key, const void* handle);
  const std::string& Str() const { return text_; }

 private:
  std::string text_;
  void Key(std::string_view key);
};

class DumpWriter {
 public:
  void Add(const DumpLine& line) {
    text_ += line.Str();
    text_ += '\n';
  }
  void Append(const DumpWriter& other) { text_ += other.text_; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// A widget's place in the screen window's pixels, through the child
// windows it lies in.
Box ScreenPlaceOf(const Fl_Widget& widget);

class StateDump {
 public:
  // Installs the SIGUSR1 handler; the destructor puts the old one back.
  explicit StateDump(std::string path);
  ~StateDump();
  StateDump(const StateDump&) = delete;
  StateDump& operator=(const StateDump&) = delete;

  const std::string& Path() const { return path_; }
  // SIGUSR1 came since the last write.
  static bool Requested();
  // SIGUSR2 came since the last hold.
  static bool HoldRequested();
  // Stops the program until SIGCONT; the request is taken.
  static void Hold();
  // Writes the text when it differs from what was written last or a write
  // was requested; through a temporary file renamed over the dump, so a
  // reader never sees half of one. False when the file cannot be written.
  bool Write(const std::string& text);
  int Writes() const { return writes_; }

 private:
  std::string path_;
  std::string written_;
  bool wroteOnce_ = false;
  int writes_ = 0;
  void (*previous_)(int) = nullptr;
  void (*previousHold_)(int) = nullptr;
};

}  // namespace plat::gui
