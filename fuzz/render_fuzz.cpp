// Chapter texts as any bytes, rendered in both modes with any verse sign.
//
// Input: byte 0 holds flags (bit 0 Strong mode), the next line is the verse
// sign, the rest up to a zero byte is the chapter text. The rendering must
// fit the buffer the program gives it, (n + 512) * 2 bytes, without being
// cut, be terminated, convert to UTF-16 whole, and be what View shows; a
// smaller buffer must never be overrun.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzHarness.h"
#include "platform/core/CodePage.h"
#include "reading/Render.h"
#include "shell/reading/ViewText.h"

namespace {

using namespace lct;

constexpr std::uint8_t kStrongBit = 0x01;
// Whatever a tag or a byte adds, the text and its terminator stay within
// 2n + 3 bytes.
constexpr std::size_t MostBytes(std::size_t n) { return 2 * n + 3; }

std::size_t RenderInto(std::vector<char>& buffer, std::string_view chapter, std::string_view sign, bool strong) {
  return RenderChapterText(chapter, sign, strong, std::span<char>(buffer.data(), buffer.size()));
}

std::u16string Converted(const char* text, std::size_t length) {
  std::u16string wide(length + 1, u'\0');
  const int units = plat::MultiByteToWideChar(plat::CP_ACP, 0, text, -1, wide.data(), static_cast<int>(wide.size()));
  FUZZ_CHECK(units == static_cast<int>(length + 1));
  wide.resize(length);
  return wide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::SetUpReadingWindows();
  const bool strong = (data[0] & kStrongBit) != 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const fuzz::FirstLine parts = fuzz::SplitFirstLine(input);
  const std::string_view sign = fuzz::UpToZero(parts.line);
  const std::string_view chapter = fuzz::UpToZero(parts.rest);
  const std::size_t n = chapter.size();

  // Exactly the program's buffer, so a write past it is caught.
  std::vector<char> exact(RenderBufferSize(n), '\x7F');
  const std::size_t length = RenderInto(exact, chapter, sign, strong);
  FUZZ_CHECK(length + 1 <= MostBytes(n));
  FUZZ_CHECK(exact[length] == '\0');
  FUZZ_CHECK(std::strlen(exact.data()) == length);

  // Nothing was cut: a far larger buffer gives the same text.
  std::vector<char> roomy(4 * RenderBufferSize(n), '\x7F');
  FUZZ_CHECK(RenderInto(roomy, chapter, sign, strong) == length);
  FUZZ_CHECK(std::memcmp(roomy.data(), exact.data(), length + 1) == 0);
  FUZZ_CHECK(RenderChapterText(chapter, sign, strong) == std::string_view(exact.data(), length));

  // Too small a buffer ends the text where it is full.
  for (const std::size_t small : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{5}, length / 2}) {
    std::vector<char> cut(small, '\x7F');
    const std::size_t cutLength = RenderInto(cut, chapter, sign, strong);
    if (small == 0) {
      FUZZ_CHECK(cutLength == 0);
      continue;
    }
    FUZZ_CHECK(cutLength < small);
    FUZZ_CHECK(cut[cutLength] == '\0');
  }

  const std::u16string wide = Converted(exact.data(), length);
  const std::u16string shownBefore = u"before";
  SetViewText(shownBefore.c_str());
  const fuzz::ResourceCounts before = fuzz::CountResources();
  const std::string chapterText(chapter);
  RenderChapter(chapterText.c_str(), std::string(sign).c_str(), strong);
  FUZZ_CHECK(fuzz::ViewText() == (length == 0 ? shownBefore : wide));
  FUZZ_CHECK(fuzz::CountResources() == before);
  return 0;
}
