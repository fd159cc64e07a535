// The words' matcher (whole words, "ё as е", the marks) in the code pages
// of its rules: 1251, UTF-8, 1252 and KOI8-R.
//
// Input: byte 0 picks the code page (bits 0 and 1) and the options (bit 2
// whole words, bit 3 ё as е); byte 1 is the mode plus '0'; the next line is
// the search text in UTF-8, the rest up to a zero byte the line in the code
// page's bytes. A whole-word match must also be a match without the rule;
// every mark must lie inside the shown text, in order and apart.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzHarness.h"
#include "platform/core/CodePage.h"
#include "platform/core/Utf8.h"
#include "search/TextFold.h"
#include "search/WordMatcher.h"
#include "search/WordRules.h"

namespace {

using namespace lct;

constexpr plat::UINT kCodePages[] = {1251, plat::CP_UTF8, 1252, 20866};
constexpr std::uint8_t kWholeWordsBit = 4;
constexpr std::uint8_t kYoBit = 8;
constexpr std::size_t kLongestPart = 4;

std::u16string Shown(std::string_view line, plat::UINT codePage) {
  if (line.empty()) return {};
  if (codePage == plat::CP_UTF8) return plat::Utf8ToUtf16Lossy(line);
  std::u16string wide(line.size(), u'\0');
  const int written = plat::MultiByteToWideChar(codePage, 0, line.data(),
                                                static_cast<int>(line.size()), wide.data(),
                                                static_cast<int>(wide.size()));
  wide.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return wide;
}

bool MatchesFolded(const WordMatcher& matcher, const std::string& folded) {
  std::string copy = folded;
  return matcher.Matches(copy);
}

void CheckMarks(const WordMatcher& matcher, const std::u16string& shown) {
  std::size_t previousEnd = 0;
  bool first = true;
  for (const TextRange& mark : matcher.Marks(shown)) {
    FUZZ_CHECK(mark.begin < mark.end);
    FUZZ_CHECK(mark.end <= shown.size());
    FUZZ_CHECK(first || mark.begin > previousEnd);
    previousEnd = mark.end;
    first = false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const plat::UINT codePage = kCodePages[data[0] & 3];
  const MatchOptions options{.wholeWords = (data[0] & kWholeWordsBit) != 0,
                             .yoAsYe = (data[0] & kYoBit) != 0};
  const int mode = static_cast<int>(data[1]) - '0';
  const std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);
  const fuzz::FirstLine parts = fuzz::SplitFirstLine(input);
  const std::string_view text = fuzz::UpToZero(parts.line);
  const std::string_view line = fuzz::UpToZero(parts.rest);

  const std::u16string entry = plat::Utf8ToUtf16Lossy(text);
  const std::unique_ptr<WordMatcher> matcher = MakeWordMatcher(entry, mode, options, codePage);
  const std::unique_ptr<WordMatcher> loose =
      MakeWordMatcher(entry, mode, {.wholeWords = false, .yoAsYe = options.yoAsYe}, codePage);
  if (!matcher || !loose) return 0;

  std::string folded(line);
  folded.resize(TextFold::ForCodePage(codePage).Copy(folded.data(), folded.data(), folded.size()));
  const bool matched = MatchesFolded(*matcher, folded);
  FUZZ_CHECK(!matched || MatchesFolded(*loose, folded));

  const std::u16string shown = Shown(line, codePage);
  CheckMarks(*matcher, shown);
  CheckMarks(*loose, shown);

  // The boundaries at every place, also inside a character.
  const WordRules& rules = WordRules::ForCodePage(codePage);
  for (std::size_t at = 0; at <= folded.size(); ++at) {
    for (std::size_t length = 0; length <= kLongestPart && at + length <= folded.size(); ++length)
      static_cast<void>(rules.AtWordBoundaries(folded, at, length));
  }
  return 0;
}
