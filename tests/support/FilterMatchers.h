// Two line matchers that hold the search's UTF-8 line filter to the search
// without it (header only: a test that includes it links the search core).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "search/LineMatcher.h"
#include "search/MatchLine.h"

namespace lct::test {

// Every line folded by the search and matched by the tokens, as the search
// without a matcher matches them: a matcher turns the filter off.
class FoldEveryLine final : public LineMatcher {
 public:
  FoldEveryLine(const SearchTokens& tokens, int mode) : tokens_(tokens), mode_(mode) {}
  bool Matches(std::span<char> foldedLine) const override {
    return MatchFoldedLine(std::string_view(foldedLine.data(), foldedLine.size()), tokens_, mode_);
  }
  std::vector<TextRange> Marks(std::u16string_view) const override { return {}; }

 private:
  const SearchTokens& tokens_;
  int mode_;
};

// A matcher as it is, but one that keeps the filter off.
class Unfiltered final : public LineMatcher {
 public:
  explicit Unfiltered(const LineMatcher& matcher) : matcher_(matcher) {}
  bool Matches(std::span<char> foldedLine) const override { return matcher_.Matches(foldedLine); }
  std::vector<TextRange> Marks(std::u16string_view text) const override {
    return matcher_.Marks(text);
  }

 private:
  const LineMatcher& matcher_;
};

}  // namespace lct::test
