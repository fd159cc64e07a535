// The place of a line as the search shows it: "%s %d:%d" of the book name,
// the chapter and the verse, in the progress label and in the result lines.
#pragma once

#include <cstddef>
#include <span>

namespace lct {

// Writes what wsprintfW writes for "%s %d:%d" into a buffer (cut at its
// size - 1 units and terminated), with the name and its space written once
// and the chapter with its colon once per chapter, so the many places of
// one book mostly rewrite only the verse, or add one to it.
class PlaceText {
 public:
  // The buffer must hold at least the terminator; a null name prints
  // "(null)", as the format does.
  PlaceText(std::span<char16_t> buffer, const char16_t* bookName);

  // The place for these numbers, terminated, in the buffer.
  const char16_t* Format(int chapter, int verse);

 private:
  std::size_t Put(std::size_t at, char16_t unit);
  std::size_t PutNumber(std::size_t at, int number);
  bool IncrementVerse();

  std::span<char16_t> buffer_;
  std::size_t prefix_ = 0;  // where the chapter starts
  std::size_t verseAt_ = 0;  // where the verse of chapter_ starts
  std::size_t verseEnd_ = 0;  // where verse_ ends
  int chapter_ = 0;
  int verse_ = 0;
  bool haveChapter_ = false;
  bool haveVerse_ = false;  // verse_ stands whole at verseAt_
};

}  // namespace lct
