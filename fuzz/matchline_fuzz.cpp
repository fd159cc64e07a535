// Lines and search texts as any bytes, in every mode.
//
// Input: byte 0 is the mode plus '0' (so other values give modes the search
// does not know), the next line is the search text, the rest up to a zero
// byte is the line. The line folded in place must be FoldCase of the
// original, the same length; the plain and the prepared MatchLine must
// agree with each other and with the rules worked out here with strtok and
// strstr.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzHarness.h"
#include "search/FoldCase.h"
#include "search/MatchLine.h"
#include "search/SearchMode.h"

namespace {

using namespace lct;

// Capitals that fold: A to Z, Io, and 0xC0 to 0xDF; nothing else moves.
unsigned char FoldedByte(unsigned char b) {
  if (b >= 'A' && b <= 'Z') return static_cast<unsigned char>(b + 0x20);
  if (b == 0xA8) return 0xB8;
  if (b >= 0xC0 && b <= 0xDF) return static_cast<unsigned char>(b + 0x20);
  return b;
}

std::string Folded(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(FoldedByte(static_cast<unsigned char>(c)));
  return out;
}

// The three modes as strtok and strstr give them, on a folded line.
bool Expected(const std::string& line, const std::string& text, int mode) {
  if (mode == SearchExactPhrase) return std::strstr(line.c_str(), text.c_str()) != nullptr;
  if (mode != SearchAllWords && mode != SearchAnyWord) return false;
  std::vector<char> copy(text.begin(), text.end());
  copy.push_back('\0');
  int tokens = 0;
  for (char* token = std::strtok(copy.data(), " "); token != nullptr; token = std::strtok(nullptr, " ")) {
    ++tokens;
    const bool found = std::strstr(line.c_str(), token) != nullptr;
    if (mode == SearchAnyWord && found) return true;
    if (mode == SearchAllWords && !found) return false;
  }
  return mode == SearchAllWords && tokens > 0;
}

// The line as a writable, terminated buffer.
std::vector<char> Buffer(std::string_view line) {
  std::vector<char> buffer(line.begin(), line.end());
  buffer.push_back('\0');
  return buffer;
}

void CheckFoldCase(std::string_view text) {
  std::vector<char> once = Buffer(text);
  FUZZ_CHECK(FoldCase(once.data()) == once.data());
  FUZZ_CHECK(std::strlen(once.data()) == text.size());
  FUZZ_CHECK(std::string_view(once.data()) == Folded(text));
  std::vector<char> twice = once;
  FUZZ_CHECK(FoldCaseLength(twice.data()) == text.size());
  FUZZ_CHECK(twice == once);
}

// Both forms of MatchLine with one search text; returns their result.
bool CheckBothForms(std::string_view line, const std::string& text, int mode) {
  std::vector<char> plain = Buffer(line);
  const bool plainResult = MatchLine(plain.data(), text.c_str(), mode);
  FUZZ_CHECK(std::string_view(plain.data()) == Folded(line));

  const SearchTokens tokens(text.c_str());
  std::vector<char> prepared = Buffer(line);
  const bool preparedResult = MatchLine(prepared.data(), tokens, mode);
  FUZZ_CHECK(prepared == plain);
  FUZZ_CHECK(preparedResult == plainResult);
  return plainResult;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int mode = static_cast<int>(data[0]) - '0';
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const fuzz::FirstLine parts = fuzz::SplitFirstLine(input);
  const std::string_view rawText = fuzz::UpToZero(parts.line);
  const std::string_view line = fuzz::UpToZero(parts.rest);

  CheckFoldCase(line);
  CheckFoldCase(rawText);
  FUZZ_CHECK(FoldCase(nullptr) == nullptr);

  // The search folds its text once; the line is folded by MatchLine.
  const std::string text = Folded(rawText);
  const bool matched = CheckBothForms(line, text, mode);
  FUZZ_CHECK(matched == Expected(Folded(line), text, mode));
  // A text that was not folded still gives one answer in both forms.
  CheckBothForms(line, std::string(rawText), mode);

  std::vector<char> untouched = Buffer(line);
  FUZZ_CHECK(!MatchLine(untouched.data(), nullptr, mode));
  FUZZ_CHECK(!MatchLine(untouched.data(), SearchTokens(nullptr), mode));
  FUZZ_CHECK(std::string_view(untouched.data()) == line);
  FUZZ_CHECK(!MatchLine(nullptr, text.c_str(), mode));
  return 0;
}
