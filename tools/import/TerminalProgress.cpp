/*
 * Keeps a one-line progress bar that each step wipes and draws again. Start sets the total, Step
 * counts and redraws, and Finish removes the line if one was drawn.
 */
#include "tools/import/TerminalProgress.h"

#include <algorithm>

namespace lct::importer {
namespace {

constexpr std::size_t kBarWidth = 30;
constexpr std::size_t kLabelWidth = 32;
constexpr std::size_t kPercent = 100;
// Return to the line's start and erase to its end, so that a shorter label leaves nothing of a
// longer one.
constexpr std::string_view kClearLine = "\r\x1b[K";

// Cut to at most width bytes without splitting a UTF-8 character.
std::string_view Cut(std::string_view text, std::size_t width) {
  if (text.size() <= width) return text;
  // Steps back over continuation bytes: a two-byte letter at offsets 31 and 32 is left out whole,
  // giving 31 bytes.
  std::size_t end = width;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

std::string TerminalProgress::Line(std::size_t done, std::size_t total, std::string_view label) {
  // Without this limit the count of dashes below could wrap around. For 1 of 3 the line shows 33%
  // and 10 signs.
  done = std::min(done, total);
  std::size_t percent = total == 0 ? kPercent : done * kPercent / total;
  std::size_t filled = total == 0 ? kBarWidth : done * kBarWidth / total;
  std::string line = std::to_string(percent) + "%";
  line.insert(0, 4 - std::min<std::size_t>(line.size(), 4), ' ');
  line += " [" + std::string(filled, '#') + std::string(kBarWidth - filled, '-') + "] ";
  line += Cut(label, kLabelWidth);
  return line;
}

void TerminalProgress::Start(std::size_t total) {
  total_ = total;
  done_ = 0;
}

void TerminalProgress::Step(std::string_view label) {
  ++done_;
  if (!enabled_) return;
  std::string line(kClearLine);
  line += Line(done_, total_, label);
  std::fputs(line.c_str(), stream_);
  std::fflush(stream_);
  drawn_ = true;
}

void TerminalProgress::Finish() {
  if (!enabled_ || !drawn_) return;
  std::fputs(std::string(kClearLine).c_str(), stream_);
  std::fflush(stream_);
  drawn_ = false;
}

}  // namespace lct::importer
