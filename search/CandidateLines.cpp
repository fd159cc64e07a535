#include "search/CandidateLines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "search/ByteBlocks.h"
#include "search/SearchMode.h"

namespace lct {

namespace {

using blocks::Block;
constexpr std::size_t kPlaces = blocks::kBlockBytes;

// An anchor in blocks, for a test of sixteen places at once.
class AnchorProbe {
 public:
  template <typename Anchor>
  explicit AnchorProbe(const Anchor& anchor)
      : offset_(anchor.offset),
        mask_(blocks::Splat(anchor.mask)),
        value_(blocks::Splat(anchor.value)) {}

  // The places of a block from `at` where the anchor's byte may stand.
  Block Places(const char* at) const {
    return reinterpret_cast<Block>((blocks::Load(at + offset_) | mask_) == value_);
  }

 private:
  std::size_t offset_;
  Block mask_;
  Block value_;
};

template <typename Anchor>
bool AnchorAt(const char* at, const Anchor& anchor) {
  return (static_cast<unsigned char>(at[anchor.offset]) | anchor.mask) == anchor.value;
}

}  // namespace

// The anchor of a character: its last byte over all it folds from; none
// (count 0) when one of those has another length, or the byte takes too
// many values. The values are told by the bits where they agree, which
// holds a few more (Σ A3, ς 82 and σ 83 give A2 too).
CandidateLines::Anchor CandidateLines::CharacterAnchor(std::string_view character,
                                                       const TextFold& fold) {
  std::array<unsigned char, kMaxAnchorValues> values{};
  std::size_t count = 0;
  for (const std::string& preimage : fold.Preimages(character)) {
    if (preimage.size() != character.size()) return {};
    const auto value = static_cast<unsigned char>(preimage.back());
    const auto known = values.begin() + static_cast<std::ptrdiff_t>(count);
    if (std::find(values.begin(), known, value) != known) continue;
    if (count == kMaxAnchorValues) return {};
    values[count++] = value;
  }
  Anchor anchor;
  anchor.offset = character.size() - 1;
  anchor.count = count;
  for (std::size_t i = 0; i < count; ++i) {
    anchor.mask = static_cast<unsigned char>(anchor.mask | (values[i] ^ values[0]));
  }
  anchor.value = static_cast<unsigned char>(values[0] | anchor.mask);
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
                               const char* text, const char* end, bool wholeHits)
    : fold_(fold), end_(end) {
  if (fold.kind() != TextFold::Kind::Utf8 || !tokens.present()) return;
  // A window of all the text one place shows is a match there.
  auto add = [&](Window& window, std::string_view searched) {
    window.matches = wholeHits && window.folded.size() == searched.size();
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
  // The room to fold the longest window in, before the first place is looked for.
  std::size_t longest = 0;
  for (const Window& each : windows_) longest = std::max(longest, each.folded.size());
  scratch_.resize(longest);
  for (Window& each : windows_) each.next = NextPlace(each, text);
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
  constexpr std::size_t kStep = 2 * kPlaces;  // two blocks a turn, one branch
  std::size_t i = 0;
  for (; i + kStep <= places; i += kStep) {
    const char* at = from + i;
    const std::uint32_t low = blocks::Bits(first.Places(at) & last.Places(at));
    const std::uint32_t high = blocks::Bits(first.Places(at + kPlaces) & last.Places(at + kPlaces));
    for (std::uint32_t bits = low | high << kPlaces; bits != 0; bits &= bits - 1) {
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
