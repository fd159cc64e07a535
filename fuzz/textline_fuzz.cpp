// Book files as any bytes: NextTextLine over the whole text, the chapter cut
// out by counting marker lines, and the real ShowChapter on the same file.
//
// Input: byte 0 holds flags (bit 0 ChapterZero; bit 1 a small line buffer
// of 2 + (byte 0 >> 2) bytes instead of 4096), byte 1 is the chapter number
// plus '0', the next line is the ChapterSign, the rest is the book file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzHarness.h"
#include "library/Catalogue.h"
#include "library/Limits.h"
#include "platform/core/CodePage.h"
#include "reading/ChapterCut.h"
#include "reading/Render.h"
#include "reading/TextLine.h"
#include "shell/reading/ModuleLoad.h"
#include "shell/reading/ShowChapter.h"
#include "shell/reading/ViewFont.h"
#include "shell/reading/ViewText.h"

namespace {

using namespace lct;

constexpr std::size_t kHeaderBytes = 2;
constexpr std::uint8_t kChapterZeroBit = 0x01;
constexpr std::uint8_t kSmallBufferBit = 0x02;
constexpr int kSmallBufferShift = 2;
constexpr std::size_t kSmallestBuffer = 2;
constexpr std::size_t kSignLimit = kModuleTextBytes - 1;

// The marker as the catalogue can carry it: one line, white space trimmed
// (the value split does that), at most the 255 bytes of its field.
std::string CatalogueSign(std::string_view line) {
  std::string_view sign = fuzz::UpToZero(line);
  while (!sign.empty() && IsCatalogueSpace(sign.front())) sign.remove_prefix(1);
  while (!sign.empty() && IsCatalogueSpace(sign.back())) sign.remove_suffix(1);
  sign = sign.substr(0, kSignLimit);
  while (!sign.empty() && IsCatalogueSpace(sign.back())) sign.remove_suffix(1);
  return std::string(sign);
}

bool IsLineEnd(std::string_view bytes) { return bytes == "\n" || bytes == "\r\n" || bytes == "\r"; }

// One call of NextTextLine checked against what it consumed.
const char* CheckedNextLine(char* buffer, std::size_t capacity, const char* position, const char* end) {
  std::memset(buffer, 0, capacity);
  const char* next = NextTextLine(buffer, capacity, position);
  if (position == end) {
    FUZZ_CHECK(next == nullptr);
    return nullptr;
  }
  FUZZ_CHECK(next != nullptr && next > position && next <= end);
  const std::string_view line(buffer, std::strlen(buffer));
  FUZZ_CHECK(line.size() <= capacity - 1);
  const std::string_view consumed(position, static_cast<std::size_t>(next - position));
  if (line == "\n") {
    FUZZ_CHECK(IsLineEnd(consumed));
    return next;
  }
  FUZZ_CHECK(!line.empty());
  FUZZ_CHECK(line.find('\n') == std::string_view::npos);
  FUZZ_CHECK(consumed.starts_with(line));
  const std::string_view rest = consumed.substr(line.size());
  // A line ends with LF or CR LF; one cut at the buffer or at the end of the
  // text consumes only itself.
  FUZZ_CHECK(rest == "\n" || rest == "\r\n" || (rest.empty() && (next == end || line.size() == capacity - 1)));
  return next;
}

// The chapter as ShowChapter collects it, every line checked on the way.
std::string CutChapter(const std::string& text, std::size_t capacity, const std::string& sign, bool chapterZero,
                       int chapter) {
  std::vector<char> buffer(capacity);
  std::string collected;
  int counter = chapterZero ? -1 : 0;
  const char* position = text.data();
  const char* end = text.data() + text.size();
  bool stopped = false;
  while (position != nullptr) {
    const char* next = CheckedNextLine(buffer.data(), capacity, position, end);
    if (next == nullptr) break;
    position = next;
    const std::string_view line(buffer.data());
    if (stopped) continue;  // the rest is walked for the line checks only
    if (line.find(sign) != std::string_view::npos) {
      ++counter;
      if (counter > chapter) stopped = true;
    }
    if (!stopped && counter == chapter && line != "\n") collected += line;
  }
  FUZZ_CHECK(collected.size() <= text.size());
  return collected;
}

std::u16string Converted(const std::string& ansi) {
  if (ansi.empty()) return {};
  std::u16string wide(ansi.size() + 1, u'\0');
  const int units = plat::MultiByteToWideChar(plat::CP_ACP, 0, ansi.c_str(), -1, wide.data(),
                                              static_cast<int>(wide.size()));
  FUZZ_CHECK(units == static_cast<int>(ansi.size() + 1));
  wide.resize(ansi.size());
  return wide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeaderBytes) return 0;
  fuzz::SetUpReadingWindows();
  const std::uint8_t flags = data[0];
  const int chapter = static_cast<int>(data[1]) - '0';
  const bool chapterZero = (flags & kChapterZeroBit) != 0;
  const std::size_t capacity =
      (flags & kSmallBufferBit) != 0 ? kSmallestBuffer + (flags >> kSmallBufferShift) : kBookLineBytes;

  std::string_view input(reinterpret_cast<const char*>(data) + kHeaderBytes, size - kHeaderBytes);
  const fuzz::FirstLine parts = fuzz::SplitFirstLine(input);
  const std::string sign = CatalogueSign(parts.line);
  const std::string_view book = parts.rest;
  // The program reads the file into zero-filled memory: a zero byte ends it,
  // and the text is always terminated.
  const std::string text(fuzz::UpToZero(book));

  const std::string expected = CutChapter(text, capacity, sign, chapterZero, chapter);
  if (capacity != kBookLineBytes) return 0;

  // The real extraction of the same chapter, rendered as the view shows it.
  fuzz::WriteDeviceFile("B/lectcat.ini", "ChapterSign=" + sign + "\nChapterZero=" + (chapterZero ? "Y" : "N") +
                                             "\nVerseSign=<p>\n");
  fuzz::WriteDeviceFile("B/book.htm", book);
  const fuzz::ResourceCounts before = fuzz::CountResources();

  {
    // The core's cut, with no window, is the model's chapter.
    class NoProgress final : public ProgressReport {
     public:
      void ShowText(const char16_t* /*text*/) override {}
      void Step() override {}
    } progress;
    const plat::HeapBuffer cut =
        lct::CutChapter(u"\\B", u"book.htm", chapter, sign.c_str(), chapterZero, progress);
    FUZZ_CHECK(cut ? reinterpret_cast<const char*>(cut.data()) == expected : book.empty());
  }

  LoadModule(u"\\B");
  FUZZ_CHECK(CurrentModuleInfo().ChapterSign == sign);
  FUZZ_CHECK(CurrentModuleInfo().ChapterZero == chapterZero);
  SetViewText(u"");
  ShowChapter(u"\\B", u"book.htm", chapter);
  FUZZ_CHECK(fuzz::ViewText() == Converted(RenderChapterText(expected, "<p>", false)));
  SetViewFont(nullptr);
  FUZZ_CHECK(fuzz::CountResources() == before);
  return 0;
}
