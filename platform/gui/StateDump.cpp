/*
 * Builds text records of the screen's state and writes them to a file when they change or a signal
 * asks. DumpLine methods append one field each and return the line for chaining. The signal
 * handlers only set process-wide flags, which ordinary code polls later through StateDump; Write
 * takes the dump request and Hold takes the hold request.
 */
#include "platform/gui/StateDump.h"

#include <FL/Fl_Window.H>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>

#include "platform/gui/LabelText.h"

namespace plat::gui {

namespace {

// Atomic because a handler may interrupt the code that reads or clears them; storing a flag is
// about all a signal handler may safely do.
std::atomic<bool> gRequested{false};
std::atomic<bool> gHoldRequested{false};

void OnRequest(int /*signal*/) {
  gRequested.store(true);
}

void OnHoldRequest(int /*signal*/) {
  gHoldRequested.store(true);
}

constexpr const char* kTemporarySuffix = ".part";

}  // namespace

void DumpLine::Key(std::string_view key) {
  text_ += ' ';
  text_ += key;
  text_ += '=';
}

DumpLine& DumpLine::Int(std::string_view key, long long value) {
  Key(key);
  text_ += std::to_string(value);
  return *this;
}

DumpLine& DumpLine::Number(std::string_view key, double value) {
  Key(key);
  constexpr int kDecimalsCapacity = 32;
  char digits[kDecimalsCapacity];
  std::snprintf(digits, sizeof digits, "%.3f", value);
  std::string text(digits);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  text_ += text;
  return *this;
}

DumpLine& DumpLine::Text(std::string_view key, std::u16string_view text) {
  return Utf8(key, ToUtf8(text));
}

DumpLine& DumpLine::Utf8(std::string_view key, std::string_view text) {
  Key(key);
  text_ += '"';
  // Going byte by byte is fine for UTF-8, whose multi-byte characters contain no ASCII bytes.
  for (const char c : text) {
    switch (c) {
      case '\\':
        text_ += "\\\\";
        break;
      case '"':
        text_ += "\\\"";
        break;
      case '\n':
        text_ += "\\n";
        break;
      case '\r':
        text_ += "\\r";
        break;
      case '\t':
        text_ += "\\t";
        break;
      default:
        text_ += c;
    }
  }
  text_ += '"';
  return *this;
}

DumpLine& DumpLine::Place(std::string_view key, const Box& box) {
  Key(key);
  text_ += std::to_string(box.x) + ',' + std::to_string(box.y) + ',' + std::to_string(box.w) + ',' +
           std::to_string(box.h);
  return *this;
}

DumpLine& DumpLine::Handle(std::string_view key, const void* handle) {
  Key(key);
  char hex[2 + 2 * sizeof(void*) + 1];
  std::snprintf(hex, sizeof hex, "%p", handle);
  // Null is spelled out because the text %p gives for it varies between C libraries.
  text_ += handle != nullptr ? hex : "0";
  return *this;
}

Box ScreenPlaceOf(const Fl_Widget& widget) {
  Box box{widget.x(), widget.y(), widget.w(), widget.h()};
  // A window's own x and y are already in its parent window's pixels.
  for (const Fl_Window* window = widget.window(); window != nullptr && window->window() != nullptr;
       window = window->window()) {
    box.x += window->x();
    box.y += window->y();
  }
  return box;
}

StateDump::StateDump(std::string path) : path_(std::move(path)) {
  // Cleared before the handlers go in, so a signal arriving right after installation isn't lost.
  gRequested.store(false);
  gHoldRequested.store(false);
  previous_ = std::signal(SIGUSR1, OnRequest);
  if (previous_ == SIG_ERR) {
    previous_ = SIG_DFL;
  }
  previousHold_ = std::signal(SIGUSR2, OnHoldRequest);
  if (previousHold_ == SIG_ERR) {
    previousHold_ = SIG_DFL;
  }
}

StateDump::~StateDump() {
  std::signal(SIGUSR1, previous_);
  std::signal(SIGUSR2, previousHold_);
}

bool StateDump::Requested() {
  return gRequested.load();
}

bool StateDump::HoldRequested() {
  return gHoldRequested.load();
}

void StateDump::Hold() {
  // Cleared before stopping, so the same request doesn't stop the program again after it resumes.
  gHoldRequested.store(false);
  std::raise(SIGSTOP);
}

bool StateDump::Write(const std::string& text) {
  // Taken before writing, so a signal that arrives during the write stays set for the next call.
  const bool asked = gRequested.exchange(false);
  // wroteOnce_ lets a first empty text through, which would otherwise equal the initial written_.
  if (wroteOnce_ && !asked && text == written_) {
    return true;
  }
  const std::string temporary = path_ + kTemporarySuffix;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    // One check covers a failed open, write or flush; the enclosing block closes the stream before
    // the rename.
    if (!out) {
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  written_ = text;
  wroteOnce_ = true;
  ++writes_;
  return true;
}

}  // namespace plat::gui
