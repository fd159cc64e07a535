// The line matcher over a code page's fold, with the whole-word rule and
// "ё as е" of that code page (WordRules.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CodePage.h"
#include "search/LineMatcher.h"
#include "search/TextFold.h"
#include "search/WordRules.h"

namespace lct {

class WordMatcher final : public LineMatcher {
 public:
  // `foldedText` is the search text as the search of a module in
  // `codePage` holds it (converted and case-folded); `replaced` marks, byte
  // by byte, what the conversion put for a character the code page lacks
  // (empty: none). A word holding such a byte can match nothing: all words
  // and the exact phrase then find no line, any word leaves that word out.
  WordMatcher(std::string_view foldedText, const std::vector<bool>& replaced, int mode,
              MatchOptions options, plat::UINT codePage = plat::CP_ACP);

  bool Matches(std::span<char> foldedLine) const override;
  // Whole words narrow what the words match; "ё as е" widens it.
  bool AcceptsOnlyTokenLines() const override { return !options_.yoAsYe; }
  std::vector<TextRange> Marks(std::u16string_view text) const override;

  // Whether no line can match (a word the code page could not hold).
  bool MatchesNothing() const { return nothing_; }
  // Whether a word of the text held a character the code page lacks.
  bool LostWords() const { return lostWords_; }

 private:
  bool Occurs(std::string_view line, std::string_view part) const;
  // The shown text in the module's bytes, folded, with the place in the
  // text of each byte's character (empty: one unit per byte).
  struct ShownBytes {
    std::string bytes;
    std::vector<std::size_t> units;
  };
  ShownBytes Shown(std::u16string_view text) const;

  std::string text_;
  std::vector<std::string_view> words_;  // into text_, the ones that can match
  int mode_;
  MatchOptions options_;
  plat::UINT codePage_;
  const TextFold& fold_;
  const WordRules& rules_;
  bool nothing_ = false;
  bool lostWords_ = false;
};

// The matcher of a search for the text of SearchEntry in a module of
// `codePage`, converted and folded as that search converts and folds it;
// none when the conversion fails.
std::unique_ptr<WordMatcher> MakeWordMatcher(std::u16string_view entry, int mode,
                                             MatchOptions options,
                                             plat::UINT codePage = plat::CP_ACP);

}  // namespace lct
