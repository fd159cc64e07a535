/*
 * Tests folded lines for the words or phrase of a search text, and finds where the same matches
 * lie in text as shown. MakeWordMatcher converts and folds the entry, and the constructor splits
 * it once and settles whether any match is possible. Matches and Marks then both look for parts
 * through the same word rules, code page and options, so the marks follow the test that picked the
 * line. Marks first turns the UTF-16 text into folded bytes with Shown, and maps the byte places
 * it finds back to units.
 */
#include "search/WordMatcher.h"

#include <algorithm>

#include "platform/core/CodePage.h"
#include "platform/core/Utf8.h"
#include "search/SearchMode.h"
#include "search/SearchText.h"

namespace lct {

namespace {

constexpr char kTokenSeparator = ' ';

// A byte past the end of `replaced` has no flag and counts as kept.
bool AnyReplaced(const std::vector<bool>& replaced, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end && i < replaced.size(); ++i) {
    if (replaced[i]) return true;
  }
  return false;
}

// The shown text in the code page, one byte per UTF-16 unit so that the
// places found are places in the text; empty when the code page does not
// give one byte per unit.
std::string SingleBytesOf(std::u16string_view text, plat::UINT codePage) {
  if (text.empty()) return {};
  std::u16string units(text);
  // A pair would become one byte; each of its halves becomes one here.
  for (char16_t& unit : units) {
    if (plat::IsHighSurrogate(unit) || plat::IsLowSurrogate(unit)) unit = u'?';
  }
  std::string bytes(units.size(), '\0');
  // The length is passed instead of -1, so no terminator is written or counted and the result can
  // be compared with the unit count.
  const int written =
      plat::WideCharToMultiByte(codePage, 0, units.data(), static_cast<int>(units.size()),
                                bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
  if (written != static_cast<int>(units.size())) return {};
  return bytes;
}

}  // namespace

WordMatcher::WordMatcher(std::string_view foldedText, const std::vector<bool>& replaced, int mode,
                         MatchOptions options, plat::UINT codePage)
    : text_(foldedText),
      mode_(mode),
      options_(options),
      codePage_(codePage),
      fold_(TextFold::ForCodePage(codePage)),
      rules_(WordRules::ForCodePage(codePage)) {
  // This must come before the split, because the words are views into text_: they see its folded
  // bytes, and text_ must not change afterwards.
  if (options_.yoAsYe) rules_.FoldYo(text_.data(), text_.size());
  const std::string_view text = text_;
  for (std::size_t start = 0; start < text.size();) {
    if (text[start] == kTokenSeparator) {
      ++start;
      continue;
    }
    std::size_t end = text.find(kTokenSeparator, start);
    if (end == std::string_view::npos) end = text.size();
    // A word with a lost character is left out, since its "?" would match real question marks.
    if (AnyReplaced(replaced, start, end)) {
      lostWords_ = true;
    } else {
      words_.push_back(text.substr(start, end - start));
    }
    start = end;
  }
  // One lost word rules out a match of all words or of the phrase, while any-word mode goes on
  // with the words that are left.
  switch (mode_) {
    case SearchAllWords:
    case SearchExactPhrase:
      nothing_ = lostWords_;
      break;
    case SearchAnyWord:
      nothing_ = words_.empty();
      break;
    default:
      nothing_ = true;
      break;
  }
}

bool WordMatcher::Occurs(std::string_view line, std::string_view part) const {
  // The empty phrase matches no characters, so no boundary applies to it.
  if (part.empty()) return true;
  return rules_.FindPart(line, part, 0, options_.wholeWords) != std::string_view::npos;
}

// The line must be case-folded already; with yoAsYe the caller's buffer is changed in place.
bool WordMatcher::Matches(std::span<char> foldedLine) const {
  if (nothing_) return false;
  if (options_.yoAsYe) rules_.FoldYo(foldedLine.data(), foldedLine.size());
  const std::string_view line(foldedLine.data(), foldedLine.size());
  switch (mode_) {
    case SearchExactPhrase:
      return Occurs(line, text_);
    case SearchAnyWord:
      return std::any_of(words_.begin(), words_.end(),
                         [&](std::string_view word) { return Occurs(line, word); });
    case SearchAllWords:
      // all_of is true for an empty list, so without the first test a text of spaces would match
      // every line.
      return !words_.empty() &&
             std::all_of(words_.begin(), words_.end(),
                         [&](std::string_view word) { return Occurs(line, word); });
    default:
      return false;
  }
}

// In the single-byte folds `units` stays empty, as byte and unit places are equal. In UTF-8 it
// holds one unit index per folded byte: "aЖb" gives 0, 1, 1, 2 and the end entry 3.
WordMatcher::ShownBytes WordMatcher::Shown(std::u16string_view text) const {
  ShownBytes shown;
  if (fold_.kind() != TextFold::Kind::Utf8) {
    // CP_ACP for a module that names no code page, as its text was read.
    shown.bytes = SingleBytesOf(text, codePage_);
    fold_.Copy(shown.bytes.data(), shown.bytes.data(), shown.bytes.size());
  } else {
    // Each character folded on its own, so each byte knows its unit.
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t units =
          plat::IsHighSurrogate(text[i]) && i + 1 < text.size() && plat::IsLowSurrogate(text[i + 1])
              ? 2
              : 1;
      // A lone surrogate becomes U+FFFD.
      std::string character = plat::Utf16ToUtf8Lossy(text.substr(i, units));
      // The fold may shorten the character, so the units are added only after the resize.
      character.resize(fold_.Copy(character.data(), character.data(), character.size()));
      shown.bytes += character;
      shown.units.insert(shown.units.end(), character.size(), i);
      i += units;
    }
    // A match that ends with the text asks for the unit one past the last byte.
    shown.units.push_back(text.size());
  }
  if (options_.yoAsYe) rules_.FoldYo(shown.bytes.data(), shown.bytes.size());
  return shown;
}

// Returns half-open ranges in UTF-16 units, in ascending order and with gaps between them.
std::vector<TextRange> WordMatcher::Marks(std::u16string_view text) const {
  std::vector<TextRange> marks;
  if (nothing_) return marks;
  const ShownBytes shown = Shown(text);
  const auto unit = [&](std::size_t byte) {
    return shown.units.empty() ? byte : shown.units[byte];
  };
  const std::vector<std::string_view> phrase = {text_};
  for (const std::string_view part : mode_ == SearchExactPhrase ? phrase : words_) {
    // An empty phrase matches a line in Matches but has nothing to mark.
    if (part.empty()) continue;
    // The search resumes one byte on, so overlapping matches are found too: "aa" in "aaa" gives 0
    // to 2 and 1 to 3, joined below into 0 to 3.
    for (std::size_t at = rules_.FindPart(shown.bytes, part, 0, options_.wholeWords);
         at != std::string_view::npos;
         at = rules_.FindPart(shown.bytes, part, at + 1, options_.wholeWords)) {
      marks.push_back({unit(at), unit(at + part.size())});
    }
  }
  std::sort(marks.begin(), marks.end(),
            [](const TextRange& a, const TextRange& b) { return a.begin < b.begin; });
  std::vector<TextRange> joined;
  for (const TextRange& mark : marks) {
    // Ranges that only touch are joined as well; the max keeps the longer end when one mark lies
    // inside another.
    if (!joined.empty() && mark.begin <= joined.back().end) {
      joined.back().end = std::max(joined.back().end, mark.end);
    } else {
      joined.push_back(mark);
    }
  }
  return joined;
}

// Gives null when the entry cannot be converted, for instance when it does not fit
// kSearchTextBytes.
std::unique_ptr<WordMatcher> MakeWordMatcher(std::u16string_view entry, int mode,
                                             MatchOptions options, plat::UINT codePage) {
  const std::optional<SearchText> text = FoldedSearchText(entry, codePage);
  if (!text) return nullptr;
  return std::make_unique<WordMatcher>(text->bytes, text->replaced, mode, options, codePage);
}

}  // namespace lct
