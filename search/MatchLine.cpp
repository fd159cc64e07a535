/*
 * Decides whether a line holds the search text in one of three modes, by plain byte search. The
 * MatchLine forms and MatchFoldedLine all end in MatchFolded, which takes the tokens as a
 * callable, so a text split on the spot and a SearchTokens split beforehand obey the same mode
 * rules. The MatchLine forms fold the caller's buffer before that; MatchFoldedLine relies on the
 * line being folded already.
 */
#include "search/MatchLine.h"

#include "search/ByteSearch.h"
#include "search/FoldCase.h"

namespace lct {

namespace {

constexpr char kTokenSeparator = ' ';

bool Contains(std::string_view line, std::string_view part) { return ContainsBytes(line, part); }

// Calls `visit` for each token of `text` in order until it returns false;
// returns the number of tokens visited.
template <typename Visit>
std::size_t ForEachToken(std::string_view text, Visit visit) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    while (start < text.size() && text[start] == kTokenSeparator) ++start;
    if (start == text.size()) return count;
    std::size_t end = text.find(kTokenSeparator, start);
    if (end == std::string_view::npos) end = text.size();
    // Counted before the visit, so the token that stops the walk is included.
    ++count;
    if (!visit(text.substr(start, end - start))) return count;
    start = end;
  }
}

// The three modes over a folded line; `tokens` visits the search tokens.
template <typename Tokens>
bool MatchFolded(std::string_view line, std::string_view text, Tokens tokens, int mode) {
  switch (mode) {
    case SearchExactPhrase:
      return Contains(line, text);
    case SearchAnyWord: {
      // Stays false when the text has no tokens, as the visitor is then not called.
      bool found = false;
      tokens([&](std::string_view token) {
        found = Contains(line, token);
        return !found;
      });
      return found;
    }
    case SearchAllWords: {
      bool missing = false;
      const std::size_t count = tokens([&](std::string_view token) {
        missing = !Contains(line, token);
        return !missing;
      });
      // The walk stops at the first missing token. Without the count, a text of spaces alone would
      // miss nothing and so match every line.
      return count > 0 && !missing;
    }
    default:
      return false;
  }
}

}  // namespace

SearchTokens::SearchTokens(const char* foldedText) {
  if (foldedText == nullptr) return;
  present_ = true;
  text_ = foldedText;
  // Offsets are taken against text_, the member's own copy, so it must be set before the split.
  // Unlike views, they stay right when the object is copied or moved.
  ForEachToken(text_, [&](std::string_view token) {
    tokens_.push_back({static_cast<std::size_t>(token.data() - text_.data()), token.size()});
    return true;
  });
}

bool MatchLine(char* line, const char* text, int mode) {
  if (line == nullptr || text == nullptr) return false;
  const std::string_view folded(line, FoldCaseLength(line));
  const std::string_view search(text);
  return MatchFolded(
      folded, search, [&](auto visit) { return ForEachToken(search, visit); }, mode);
}

bool MatchLine(char* line, const SearchTokens& tokens, int mode) {
  if (line == nullptr) return false;
  return MatchLine(line, std::string_view(line).size(), tokens, mode);
}

namespace {

bool MatchFoldedTokens(std::string_view folded, const SearchTokens& tokens, int mode) {
  auto visitTokens = [&](auto visit) {
    std::size_t i = 0;
    while (i < tokens.count()) {
      // The increment comes before the visit's result is tested, so the returned count includes
      // the stopping token, as in ForEachToken.
      if (!visit(tokens.token(i++))) break;
    }
    return i;
  };
  return MatchFolded(folded, tokens.text(), visitTokens, mode);
}

}  // namespace

bool MatchLine(char* line, std::size_t length, const SearchTokens& tokens, int mode) {
  if (line == nullptr || !tokens.present()) return false;
  FoldCaseSpan(line, length);
  return MatchFoldedTokens(std::string_view(line, length), tokens, mode);
}

bool MatchFoldedLine(std::string_view folded, const SearchTokens& tokens, int mode) {
  if (!tokens.present()) return false;
  return MatchFoldedTokens(folded, tokens, mode);
}

}  // namespace lct
