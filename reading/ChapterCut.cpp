#include "reading/ChapterCut.h"

#include <cstring>

#include "library/Limits.h"
#include "library/PathJoin.h"
#include "platform/core/Strings.h"
#include "reading/BookFile.h"
#include "reading/TextLine.h"

namespace lct {

plat::HeapBuffer CutChapter(const char16_t* folder, const char16_t* fileName, int chapter,
                            const char* chapterSign, bool chapterZero, ProgressReport& progress) {
  int counter = chapterZero ? -1 : 0;

  // A path that does not fit is treated as a file that does not exist.
  char16_t path[kTextUnits] = {};
  if (!JoinPath(path, folder, fileName)) return {};
  const BookText file = ReadBookText(path, BookMemory::ProcessHeap);
  if (!file) return {};
  // The chapter is never longer than the file, so it always fits.
  plat::HeapBuffer chapterText(file.size());
  if (!chapterText) return {};

  progress.ShowText(u"Searching for chapter");
  char* out = reinterpret_cast<char*>(chapterText.data());
  std::size_t length = 0;
  char line[kBookLineBytes] = {};
  const char* position = file.text();
  while (position != nullptr && *position != '\0') {
    // NextTextLine always terminates what it delivers, so emptying the
    // first byte clears the buffer as well as zeroing all of it would.
    line[0] = '\0';
    position = NextTextLine(line, sizeof line, position);
    if (line[0] == '\0') continue;
    if (plat::FindText(line, chapterSign) != nullptr) {
      progress.Step();
      ++counter;
      if (counter > chapter) break;
      if (counter == chapter) progress.ShowText(u"Reading the chapter");
    }
    if (counter == chapter && !(line[0] == '\n' && line[1] == '\0')) {
      const std::size_t lineLength = plat::TextLength(line);
      std::memcpy(out + length, line, lineLength);
      length += lineLength;
    }
  }
  return chapterText;
}

}  // namespace lct
