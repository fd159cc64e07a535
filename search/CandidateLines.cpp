#include "search/CandidateLines.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "search/ByteBlocks.h"
#include "search/SearchMode.h"

namespace lct {

namespace {

using blocks::Block;
constexpr std::size_t kPlaces = blocks::kBlockBytes;

// An anchor's values in blocks, the unused ones a copy of the first, for a
// test of sixteen places without branches.
class AnchorProbe {
 public:
  template <typename Anchor>
  explicit AnchorProbe(const Anchor& anchor) : offset_(anchor.offset) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
      values_[i] = blocks::Splat(anchor.bytes[i < anchor.count ? i : 0]);
    }
  }

  // The places of a block from `at` where the anchor's byte takes one of
  // its values, one bit each, lowest first.
  Block Places(const char* at) const {
    const Block block = blocks::Load(at + offset_);
    Block found = reinterpret_cast<Block>(block == values_[0]);
    for (std::size_t i = 1; i < values_.size(); ++i) {
      found |= reinterpret_cast<Block>(block == values_[i]);
    }
    return found;
  }

 private:
  std::size_t offset_;
  std::array<Block, CandidateLines::kMaxAnchorValues> values_{};
};

template <typename Anchor>
bool AnchorAt(const char* at, const Anchor& anchor) {
  const auto byte = static_cast<unsigned char>(at[anchor.offset]);
  for (std::size_t i = 0; i < anchor.count; ++i) {
    if (anchor.bytes[i] == byte) return true;
  }
  return false;
}

}  // namespace

// The anchor of a character of `bytes` bytes: its last byte over all it
// folds from; none (count 0) when one of those has another length, or the
// byte takes too many values.
CandidateLines::Anchor CandidateLines::CharacterAnchor(std::string_view character,
                                                       const TextFold& fold) {
  Anchor anchor;
  anchor.offset = character.size() - 1;
  const std::vector<std::string> preimages = fold.Preimages(character);
  for (const std::string& preimage : preimages) {
    if (preimage.size() != character.size()) return {};
    const auto value = static_cast<unsigned char>(preimage.back());
    const auto known = anchor.bytes.begin() + static_cast<std::ptrdiff_t>(anchor.count);
    if (std::find(anchor.bytes.begin(), known, value) != known) continue;
    if (anchor.count == kMaxAnchorValues) return {};
    anchor.bytes[anchor.count++] = value;
  }
  return anchor;
}

// The longest run of characters that have anchors (capital I with dot
// above folds to "i", one byte shorter, so no window holds "i").
bool CandidateLines::LongestWindow(std::string_view folded, const TextFold& fold, Window& window) {
  std::size_t best = 0;
  std::size_t runStart = 0;
  Anchor runFirst;
  for (std::size_t at = 0; at < folded.size();) {
    const std::size_t bytes = fold.CharacterBytes(folded.substr(at));
    const Anchor anchor = bytes == 0 ? Anchor{} : CharacterAnchor(folded.substr(at, bytes), fold);
    at += bytes == 0 ? 1 : bytes;
    if (anchor.count == 0) {
      runStart = at;
      continue;
    }
    const std::size_t characterStart = at - bytes;
    if (characterStart == runStart) runFirst = anchor;
    if (at - runStart > best) {
      best = at - runStart;
      window.folded.assign(folded.substr(runStart, best));
      window.first = runFirst;
      window.last = anchor;
      window.last.offset += characterStart - runStart;
    }
  }
  return best != 0;
}

CandidateLines::CandidateLines(const SearchTokens& tokens, int mode, const TextFold& fold,
                               const char* text, const char* end)
    : fold_(fold), end_(end) {
  if (fold.kind() != TextFold::Kind::Utf8 || !tokens.present()) return;
  // A window of all the text one place shows is a match there.
  auto add = [&](Window& window, std::string_view searched) {
    window.matches = window.folded.size() == searched.size();
    windows_.push_back(window);
  };
  Window window;
  switch (mode) {
    case SearchExactPhrase:
      if (LongestWindow(tokens.text(), fold, window)) add(window, tokens.text());
      break;
    case SearchAllWords: {
      // The longest window of all is likely the rarest.
      std::size_t longest = 0;
      for (std::size_t i = 0; i < tokens.count(); ++i) {
        Window candidate;
        if (LongestWindow(tokens.token(i), fold, candidate) &&
            candidate.folded.size() > window.folded.size()) {
          window = candidate;
          longest = i;
        }
      }
      if (window.folded.empty()) break;
      add(window, tokens.count() == 1 ? tokens.token(longest) : std::string_view());
      break;
    }
    case SearchAnyWord:
      for (std::size_t i = 0; i < tokens.count(); ++i) {
        // A token without a window may match any line.
        if (!LongestWindow(tokens.token(i), fold, window)) {
          windows_.clear();
          break;
        }
        add(window, tokens.token(i));
      }
      break;
    default:
      break;
  }
  std::size_t longest = 0;
  for (Window& each : windows_) {
    longest = std::max(longest, each.folded.size());
    each.next = NextPlace(each, text);
  }
  scratch_.resize(longest);
}

CandidateLines::Verdict CandidateLines::Test(std::string_view line, const char* position) {
  if (windows_.empty() || line.data() != position) return Verdict::May;
  Verdict verdict = Verdict::Cannot;
  for (Window& window : windows_) {
    if (window.next < position) window.next = NextPlace(window, position);
    // No place left is end_, which no line holds.
    if (static_cast<std::size_t>(window.next - position) + window.folded.size() > line.size())
      continue;
    if (window.matches) return Verdict::Does;
    verdict = Verdict::May;
  }
  return verdict;
}

// Whether the bytes at `at` fold to the window: most places whose anchors
// agree are another word's.
bool CandidateLines::Folds(const Window& window, const char* at) {
  const std::size_t length = window.folded.size();
  return fold_.Copy(scratch_.data(), at, length) == length &&
         std::memcmp(scratch_.data(), window.folded.data(), length) == 0;
}

// The first place from `from` where the window's bytes stand unfolded, or
// end_. A block of places reads its anchors' bytes, never past the text.
const char* CandidateLines::NextPlace(const Window& window, const char* from) {
  const std::size_t length = window.folded.size();
  const auto rest = static_cast<std::size_t>(end_ - from);
  if (rest < length) return end_;
  const std::size_t places = rest - length + 1;
  const AnchorProbe first(window.first);
  const AnchorProbe last(window.last);
  std::size_t i = 0;
  for (; i + kPlaces <= places; i += kPlaces) {
    const char* at = from + i;
    for (unsigned bits = blocks::Bits(first.Places(at) & last.Places(at)); bits != 0;
         bits &= bits - 1) {
      const char* place = at + std::countr_zero(bits);
      if (Folds(window, place)) return place;
    }
  }
  for (; i < places; ++i) {
    const char* place = from + i;
    if (AnchorAt(place, window.first) && AnchorAt(place, window.last) && Folds(window, place))
      return place;
  }
  return end_;
}

}  // namespace lct
