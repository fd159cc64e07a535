/*
 * Converts text between 8-bit code pages and UTF-16. Both conversions check their arguments, let
 * Resolve turn CP_ACP into a real code page through GetACP, then take either the UTF-8 path or a
 * single-byte table. Where the result's size is not known up front, a first pass counts and a
 * second writes, so a buffer that is too small is refused before anything is written to it. The
 * chosen code page sits in one atomic, filled from the environment on first use or set by
 * SetAnsiCodePage.
 */
#include "platform/core/CodePage.h"

#include <atomic>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/CodePageTables.h"
#include "platform/core/CodePageUtf8.h"
#include "platform/core/Utf8.h"

namespace plat {
namespace {

constexpr UINT kDefaultAnsiCodePage = 1251;
constexpr const char* kCodePageVariable = "LECTARIA_CODEPAGE";
constexpr char kDefaultReplacement = '?';
// Sizes are returned as int, so a longer text or result could not be reported.
constexpr std::size_t kMaxLength = INT_MAX;

// 0 until the first use picks the code page, or a test resets it.
std::atomic<UINT> g_ansiCodePage{0};

// The value as the warning shows it: bytes outside printable ASCII as \xNN,
// so a hostile environment cannot drive the terminal.
std::string Printable(std::string_view text) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped too, so an escape in the output cannot be confused with literal
    // text: byte 0x1B shows as \x1b and a backslash as \x5c.
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += kDigits[byte >> 4];
      out += kDigits[byte & 0xF];
    }
  }
  return out;
}

UINT CodePageFromEnvironment() {
  const char* value = std::getenv(kCodePageVariable);
  // An empty variable counts as unset and gives no warning.
  if (value == nullptr || *value == '\0') return kDefaultAnsiCodePage;
  const std::string_view text(value);
  UINT codePage = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), codePage);
  // The whole value must be a number: "1251x" parses 1251 but stops before the end, so it is
  // refused. "0" is refused as well, because no table has that number, which keeps 0 free to mean
  // "not chosen yet".
  if (ec == std::errc() && end == text.data() + text.size() && IsSupportedCodePage(codePage)) {
    return codePage;
  }
  std::fprintf(stderr, "warning: %s=%s is not a supported code page; code page %u is used\n",
               kCodePageVariable, Printable(text).c_str(), kDefaultAnsiCodePage);
  return kDefaultAnsiCodePage;
}

// GetACP gives a supported code page and so never CP_ACP itself; one step is enough.
UINT Resolve(UINT codePage) { return codePage == CP_ACP ? GetACP() : codePage; }

int Fail(DWORD error) {
  SetLastError(error);
  return 0;
}

// Writes bytes into `out` when given, else only counts them.
class ByteSink {
 public:
  explicit ByteSink(LPSTR out) : out_(out) {}
  void Put(char byte) {
    // With a null `out` the count still advances, so the same encoder serves for measuring and for
    // writing.
    if (out_ != nullptr) out_[count_] = byte;
    ++count_;
  }
  std::size_t count() const { return count_; }

 private:
  LPSTR out_;
  std::size_t count_ = 0;
};

// A surrogate pair is one character, so it becomes one replacement byte.
bool EncodeSingleByte(const SingleByteTable& table, std::u16string_view text, char replacement,
                      ByteSink& sink) {
  bool usedReplacement = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint8_t byte = 0;
    if (table.Encode(text[i], &byte)) {
      sink.Put(static_cast<char>(byte));
      continue;
    }
    // The low half is skipped only when it really follows; a lone surrogate, also one at the very
    // end of the text, takes one replacement byte by itself.
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    sink.Put(replacement);
    usedReplacement = true;
  }
  return usedReplacement;
}

}  // namespace

UINT GetACP() {
  UINT codePage = g_ansiCodePage.load(std::memory_order_acquire);
  if (codePage != 0) return codePage;
  UINT expected = 0;
  // Threads that arrive together may each read the environment, but only the first exchange stores
  // its value. On failure the exchange loads the stored value into `expected`, so the callers
  // agree on one code page.
  const UINT chosen = CodePageFromEnvironment();
  // A SetAnsiCodePage that ran meanwhile wins over the environment.
  if (!g_ansiCodePage.compare_exchange_strong(expected, chosen)) return expected;
  return chosen;
}

bool SetAnsiCodePage(UINT codePage) {
  // The check also refuses CP_ACP, whose value 0 would read as "not chosen yet" in the atomic.
  if (!IsSupportedCodePage(codePage)) return false;
  g_ansiCodePage.store(codePage, std::memory_order_release);
  return true;
}

void ResetAnsiCodePageForTesting() { g_ansiCodePage.store(0, std::memory_order_release); }

bool IsSupportedCodePage(UINT codePage) {
  return codePage == CP_UTF8 || FindSingleByteTable(codePage) != nullptr;
}

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength,
                        LPWSTR output, int outputSize) {
  // A length of 0 is an error, not an empty result: a success is therefore at least 1, and 0 is
  // left to mean failure alone.
  if (source == nullptr || sourceLength == 0 || sourceLength < -1 || outputSize < 0 ||
      (output == nullptr && outputSize > 0)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // With -1 the terminator is part of the text, so "abc" gives 4 units. An explicit length is
  // taken as it stands: no terminator is added, and a zero byte inside is converted like any
  // other.
  const std::size_t length =
      sourceLength == -1 ? std::strlen(source) + 1 : static_cast<std::size_t>(sourceLength);
  if (length > kMaxLength) return Fail(ERROR_INVALID_PARAMETER);
  const std::string_view text(source, length);
  const bool strict = (flags & MB_ERR_INVALID_CHARS) != 0;
  const UINT cp = Resolve(codePage);

  if (cp == CP_UTF8) {
    std::size_t count = 0;
    // The counting pass also does the strict check, so invalid input fails even when only the size
    // is asked for, and before any output is written.
    if (!DecodeUtf8(text, strict, nullptr, &count)) return Fail(ERROR_NO_UNICODE_TRANSLATION);
    if (count > kMaxLength) return Fail(ERROR_INVALID_PARAMETER);
    const int needed = static_cast<int>(count);
    if (outputSize == 0) return needed;
    if (needed > outputSize) return Fail(ERROR_INSUFFICIENT_BUFFER);
    DecodeUtf8(text, strict, output, &count);
    return needed;
  }

  const SingleByteTable* table = FindSingleByteTable(cp);
  if (table == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  // Undefined bytes are looked for ahead of the size query and the copy, so a strict failure
  // leaves the output untouched.
  if (strict) {
    for (const char c : text) {
      if (table->toWide[static_cast<unsigned char>(c)] == kReplacementCharacter) {
        return Fail(ERROR_NO_UNICODE_TRANSLATION);
      }
    }
  }
  // Each byte gives exactly one UTF-16 unit, so no counting pass is needed here.
  const int needed = static_cast<int>(length);
  if (outputSize == 0) return needed;
  if (needed > outputSize) return Fail(ERROR_INSUFFICIENT_BUFFER);
  // Whole chapters go through here on every display: keep it a plain lookup.
  const char16_t* toWide = table->toWide.data();
  for (std::size_t i = 0; i < length; ++i) {
    output[i] = toWide[static_cast<unsigned char>(source[i])];
  }
  return needed;
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength,
                        LPSTR output, int outputSize, LPCSTR defaultChar, BOOL* usedDefaultChar) {
  if (source == nullptr || sourceLength == 0 || sourceLength < -1 || outputSize < 0 ||
      (output == nullptr && outputSize > 0)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  const std::size_t length = sourceLength == -1 ? std::char_traits<char16_t>::length(source) + 1
                                                : static_cast<std::size_t>(sourceLength);
  if (length > kMaxLength) return Fail(ERROR_INVALID_PARAMETER);
  const std::u16string_view text(source, length);
  const UINT cp = Resolve(codePage);

  if (cp == CP_UTF8) {
    // UTF-8 holds every character: a default character makes no sense here.
    if (defaultChar != nullptr || usedDefaultChar != nullptr) {
      return Fail(ERROR_INVALID_PARAMETER);
    }
    const bool strict = (flags & WC_ERR_INVALID_CHARS) != 0;
    std::size_t count = 0;
    // As in decoding, this pass measures and finds lone surrogates; the second one runs only once
    // the result is known to fit.
    if (!EncodeUtf8(text, strict, nullptr, &count)) return Fail(ERROR_NO_UNICODE_TRANSLATION);
    if (count > kMaxLength) return Fail(ERROR_INVALID_PARAMETER);
    const int needed = static_cast<int>(count);
    if (outputSize == 0) return needed;
    if (needed > outputSize) return Fail(ERROR_INSUFFICIENT_BUFFER);
    EncodeUtf8(text, strict, output, &count);
    return needed;
  }

  const SingleByteTable* table = FindSingleByteTable(cp);
  if (table == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  const char replacement = defaultChar != nullptr ? defaultChar[0] : kDefaultReplacement;
  ByteSink counter(nullptr);
  // The result can be shorter than the text, since a surrogate pair shrinks to one byte: "A"
  // followed by D83D DE00 is 3 units but 2 bytes. The flag comes from this pass, so a size query
  // reports it too.
  const bool used = EncodeSingleByte(*table, text, replacement, counter);
  const int needed = static_cast<int>(counter.count());
  if (outputSize != 0) {
    if (needed > outputSize) return Fail(ERROR_INSUFFICIENT_BUFFER);
    ByteSink writer(output);
    EncodeSingleByte(*table, text, replacement, writer);
  }
  // Reached only on success; after a failure the caller's flag keeps its old value.
  if (usedDefaultChar != nullptr) *usedDefaultChar = used ? TRUE : FALSE;
  return needed;
}

}  // namespace plat
