// Result lines of SearchList as any text, picked and jumped to.
//
// Input: byte 0 bit 0 clear: the rest after byte 8 is a book name (UTF-8),
// bytes 1-4 and 5-8 the chapter and verse (little endian); the line is
// written as the search writes it, "%s %d:%d", and the jump must find that
// book among a decoy whose name begins with it, and that chapter when the
// book has it. Bit 0 set: the rest is any line (UTF-8), which must leave
// every list with a valid selection or none.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/FuzzHarness.h"
#include "library/Limits.h"
#include "platform/core/Format.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "shell/AppWindows.h"
#include "shell/library/ListOperations.h"
#include "shell/search/JumpToResult.h"

namespace {

using namespace lct;

constexpr std::size_t kHeaderBytes = 9;
constexpr std::uint8_t kAnyLineBit = 0x01;
constexpr int kChapters = 150;
constexpr const char16_t* kBookData = u"b.htm;150";

std::int32_t Number(const std::uint8_t* bytes) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[i];
  return static_cast<std::int32_t>(value);
}

int Selection(plat::HWND list) { return static_cast<int>(plat::SendMessageW(list, plat::CB_GETCURSEL, 0, 0)); }

void ShowResultLine(const std::u16string& line) {
  const plat::HWND results = App().SearchList;
  plat::SendMessageW(results, plat::LB_RESETCONTENT, 0, 0);
  plat::SendMessageW(results, plat::LB_INSERTSTRING, static_cast<plat::WPARAM>(-1),
                     reinterpret_cast<plat::LPARAM>(line.c_str()));
  plat::SendMessageW(results, plat::LB_SETCURSEL, 0, 0);
}

std::u16string Decimal(std::int32_t value) {
  char16_t text[16] = {};
  plat::wsprintfW(text, u"%d", value);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeaderBytes) return 0;
  fuzz::SetUpReadingWindows();
  const bool anyLine = (data[0] & kAnyLineBit) != 0;
  const std::int32_t chapter = Number(data + 1);
  const std::int32_t verse = Number(data + 5);
  std::u16string text = plat::Utf8ToUtf16Lossy(
      std::string_view(reinterpret_cast<const char*>(data) + kHeaderBytes, size - kHeaderBytes));
  text = text.substr(0, text.find(u'\0'));

  const AppWindows& app = App();
  ResetBookList();
  ResetChapterList();
  // A decoy first whose name begins with the wanted one: the whole name wins.
  const std::u16string decoy = text + u"X";
  FUZZ_CHECK(AddBook(decoy.c_str(), u"decoy.htm;3", -1));
  FUZZ_CHECK(AddBook(text.c_str(), kBookData, -1));
  plat::SendMessageW(app.BookList, plat::CB_SETCURSEL, static_cast<plat::WPARAM>(-1), 0);

  const std::u16string line = anyLine ? text : text + u" " + Decimal(chapter) + u":" + Decimal(verse);
  ShowResultLine(line);
  const fuzz::ResourceCounts before = fuzz::CountResources();
  GoToSearchResult();
  FUZZ_CHECK(fuzz::CountResources() == before);

  const int book = Selection(app.BookList);
  const int chapterItem = Selection(app.ChapterList);
  FUZZ_CHECK(book >= -1 && book < fuzz::ItemCount(app.BookList));
  FUZZ_CHECK(chapterItem >= -1 && chapterItem < fuzz::ItemCount(app.ChapterList));
  if (anyLine) return 0;

  if (line.empty() || line.size() > kTextUnits - 1) {
    // A line that cannot be read back changes nothing.
    FUZZ_CHECK(book == -1);
    return 0;
  }
  FUZZ_CHECK(book == 1);
  FUZZ_CHECK(fuzz::ItemCount(app.ChapterList) == kChapters);
  const bool listed = chapter >= 1 && chapter <= kChapters;
  FUZZ_CHECK(chapterItem == (listed ? chapter - 1 : -1));
  return 0;
}
