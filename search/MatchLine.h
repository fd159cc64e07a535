// Whether one line of a book file matches the search text.
//
// The line is lower-cased in place first, so the caller's buffer holds the
// folded line afterwards, whatever the result; the search text must already
// be folded. Bytes are compared as they are: no word boundaries, so a token
// may match inside a longer word.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "search/SearchMode.h"

namespace lct {

// A folded search text split once into its tokens, for the many lines of one
// search. A token is a maximal run of bytes other than the space byte; a tab
// belongs to its token.
class SearchTokens {
 public:
  // No text (nullptr) matches no line, as in the plain MatchLine.
  explicit SearchTokens(const char* foldedText);

  bool present() const { return present_; }
  std::string_view text() const { return text_; }
  std::size_t count() const { return tokens_.size(); }
  std::string_view token(std::size_t i) const {
    return std::string_view(text_).substr(tokens_[i].offset, tokens_[i].length);
  }

 private:
  struct Token {
    std::size_t offset;
    std::size_t length;
  };
  bool present_ = false;
  std::string text_;
  std::vector<Token> tokens_;
};

// SearchAllWords: every token occurs somewhere in the line (in any order, one
// occurrence serving equal tokens); SearchAnyWord: at least one token occurs;
// SearchExactPhrase: the whole text, spaces included, occurs as one run, and
// the empty text occurs in every line. A text without tokens matches no line
// in the first two modes; any other mode matches nothing. No line or no text:
// false, and the line is left as it is.
bool MatchLine(char* line, const char* text, int mode);

// The same result with the tokens split once; nothing is allocated per line.
bool MatchLine(char* line, const SearchTokens& tokens, int mode);

// The same for a line whose length (up to its terminator) the caller knows.
bool MatchLine(char* line, std::size_t length, const SearchTokens& tokens, int mode);

// The same for a line that is folded already (the search folds each line
// as it copies it out of the book text, FoldedLine.h).
bool MatchFoldedLine(std::string_view folded, const SearchTokens& tokens, int mode);

}  // namespace lct
