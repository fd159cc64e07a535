// The search of a UTF-8 book that folds only the lines its bytes say may
// match, against the same search folding and matching every line.
//
// Input: byte 0 is the mode plus '0', the next line is the search text (as
// any bytes, folded as the search folds it), the rest is the book file,
// with "<h4>" and "<p>" as its markers. Both searches must report the same
// places and hits in the same order; so must the two with "Whole words
// only", filtered and not.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzHarness.h"
#include "platform/core/CodePage.h"
#include "search/LineMatcher.h"
#include "search/MatchLine.h"
#include "search/SearchBook.h"
#include "search/SearchSink.h"
#include "search/TextFold.h"
#include "search/WordMatcher.h"
#include "tests/support/FilterMatchers.h"

namespace {

using namespace lct;

constexpr const char16_t* kModule = u"\\U";
constexpr std::size_t kLongestText = 1023;

class Calls final : public SearchSink {
 public:
  void BeginBook(const char16_t*) override {}
  void Place(int chapter, int verse) override { calls.push_back({false, chapter, verse}); }
  void Hit(const char16_t*, int chapter, int verse) override {
    calls.push_back({true, chapter, verse});
  }
  void BookSearched() override {}
  bool Cancelled() override { return false; }

  struct Call {
    bool hit;
    int chapter;
    int verse;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int mode = static_cast<int>(data[0]) - '0';
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const fuzz::FirstLine parts = fuzz::SplitFirstLine(input);
  std::string text(fuzz::UpToZero(parts.line).substr(0, kLongestText));
  const std::string_view book = parts.rest;

  const TextFold& fold = TextFold::ForCodePage(plat::CP_UTF8);
  text.resize(fold.Copy(text.data(), text.data(), text.size()));
  fuzz::WriteDeviceFile("U/b.htm", book);
  const SearchTokens tokens(text.c_str());

  Calls filtered;
  SearchBook(kModule, u"b.htm", u"B", tokens, "<h4>", "<p>", false, mode, filtered, nullptr, fold);
  Calls everyLine;
  const test::FoldEveryLine matcher(tokens, mode);
  SearchBook(kModule, u"b.htm", u"B", tokens, "<h4>", "<p>", false, mode, everyLine, &matcher,
             fold);
  FUZZ_CHECK(filtered.calls == everyLine.calls);

  const WordMatcher wholeWords(text, {}, mode, {.wholeWords = true, .yoAsYe = false},
                               plat::CP_UTF8);
  FUZZ_CHECK(wholeWords.AcceptsOnlyTokenLines());
  Calls filteredWhole;
  SearchBook(kModule, u"b.htm", u"B", tokens, "<h4>", "<p>", false, mode, filteredWhole,
             &wholeWords, fold);
  Calls everyLineWhole;
  const test::Unfiltered unfiltered(wholeWords);
  SearchBook(kModule, u"b.htm", u"B", tokens, "<h4>", "<p>", false, mode, everyLineWhole,
             &unfiltered, fold);
  FUZZ_CHECK(filteredWhole.calls == everyLineWhole.calls);
  return 0;
}
