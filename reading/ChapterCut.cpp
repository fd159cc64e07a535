// Cutting one chapter out of its book file.
//
// There is no index: the file is read whole and its lines are counted from
// the start, every line that holds the module's chapter sign starting the
// next chapter. The walk stops at the marker after the chapter.
#include <cstring>
#include <span>

#include "app/base/Progress.h"
#include "library/Limits.h"
#include "platform/core/Format.h"
#include "platform/core/Heap.h"
#include "platform/core/Strings.h"
#include "reading/BookFile.h"
#include "reading/Reading.h"
#include "reading/ReadingState.h"
#include "reading/TextLine.h"

namespace lct {

namespace {

bool gExtractBusy = false;

// Room past the file's size in both buffers, so the texts are terminated
// whatever the read delivered.
constexpr plat::SIZE_T kTextSlack = 100;

// Sets the busy flag for one extraction and clears it on every way out.
class BusyScope {
 public:
  BusyScope() { gExtractBusy = true; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  ~BusyScope() { gExtractBusy = false; }
};

// The two texts of one extraction: the book file whole and the chapter cut
// out of it, each in a zero-filled buffer of the file's size plus the slack.
struct BookTexts {
  plat::HeapBuffer file;
  plat::HeapBuffer chapter;
};

// Reads the book file with one read; false when it is missing, empty or the
// buffers cannot be had. A short read is a shorter text, and a zero byte in
// the file ends the text.
bool ReadBook(const char16_t* path, BookTexts& texts) {
  const BookFile file(path);
  const plat::DWORD size = file.size();
  if (size == 0) return false;
  texts.file = plat::HeapBuffer(plat::SIZE_T{size} + kTextSlack);
  texts.chapter = plat::HeapBuffer(plat::SIZE_T{size} + kTextSlack);
  if (!texts.file || !texts.chapter) return false;
  file.ReadInto(texts.file.data());
  return true;
}

}  // namespace

void ResetChapterExtraction() { gExtractBusy = false; }

void ShowChapter(const char16_t* folder, const char16_t* fileName, int chapter) {
  if (folder == nullptr || fileName == nullptr || gExtractBusy) return;
  BookTexts texts;
  {
    BusyScope busy;
    const ModuleInfo& module = CurrentModuleInfo();
    int counter = module.ChapterZero ? -1 : 0;

    // A cut path would name another file, so a path that does not fit is
    // treated as a file that does not exist.
    char16_t path[kTextUnits] = {};
    if (plat::WideTextLength(folder) + 1 + plat::WideTextLength(fileName) > kTextUnits - 1) return;
    plat::wsprintfW(path, u"%s\\%s", folder, fileName);

    if (!ReadBook(path, texts)) return;

    SetProgressText(u"Searching for chapter");
    // The chapter is never longer than the file, so it always fits.
    char* out = reinterpret_cast<char*>(texts.chapter.data());
    std::size_t length = 0;
    char line[kBookLineBytes] = {};
    const char* position = reinterpret_cast<const char*>(texts.file.data());
    while (position != nullptr && *position != '\0') {
      // NextTextLine always terminates what it delivers, so emptying the
      // first byte clears the buffer as well as zeroing all of it would.
      line[0] = '\0';
      position = NextTextLine(line, sizeof line, position);
      if (line[0] == '\0') continue;
      if (plat::FindText(line, module.ChapterSign) != nullptr) {
        StepProgress();
        ++counter;
        if (counter > chapter) break;
        if (counter == chapter) SetProgressText(u"Reading the chapter");
      }
      if (counter == chapter && !(line[0] == '\n' && line[1] == '\0')) {
        const std::size_t lineLength = plat::TextLength(line);
        std::memcpy(out + length, line, lineLength);
        length += lineLength;
      }
    }
  }
  const char* text = reinterpret_cast<const char*>(texts.chapter.data());
  if (text[0] != '\0') {
    const ModuleInfo& module = CurrentModuleInfo();
    RenderChapter(text, module.VerseSign, module.StrongNumbers);
  }
}

}  // namespace lct
