// The line matcher over the code page 1251 byte fold, with the whole-word
// rule and "ё as е".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "search/LineMatcher.h"

namespace lct {

class WordMatcher final : public LineMatcher {
 public:
  // `foldedText` is the search text as the search holds it (converted and
  // case-folded); `replaced` marks, byte by byte, what the conversion put
  // for a character the code page lacks (empty: none). A word holding such
  // a byte can match nothing: all words and the exact phrase then find no
  // line, any word leaves that word out.
  WordMatcher(std::string_view foldedText, const std::vector<bool>& replaced, int mode,
              MatchOptions options);

  bool Matches(std::span<char> foldedLine) const override;
  std::vector<TextRange> Marks(std::u16string_view text) const override;

  // Whether no line can match (a word the code page could not hold).
  bool MatchesNothing() const { return nothing_; }
  // Whether a word of the text held a character the code page lacks.
  bool LostWords() const { return lostWords_; }

 private:
  bool Occurs(std::string_view line, std::string_view part) const;

  std::string text_;
  std::vector<std::string_view> words_;  // into text_, the ones that can match
  int mode_;
  MatchOptions options_;
  bool nothing_ = false;
  bool lostWords_ = false;
};

// The matcher of a search for the text of SearchEntry, converted and folded
// as the search converts and folds it; none when the conversion fails.
std::unique_ptr<WordMatcher> MakeWordMatcher(std::u16string_view entry, int mode, MatchOptions options);

}  // namespace lct
