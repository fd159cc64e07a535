/*
 * Walks the raw bytes of a module file and turns what a line reader would pass over in silence
 * into findings. CheckFileBytes deals with byte-order marks first, settles where the text ends,
 * then cuts it at line feeds and hands the lines to CheckLine, which looks at length, zero bytes
 * and bytes that are invalid in the code page. The code page is no parameter but comes from
 * CheckCodePage, so it must be settled before these checks run.
 */
#include "reading/check/FileBytes.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "platform/core/CodePage.h"
#include "platform/core/CodePageCheck.h"
#include "platform/core/DevicePath.h"
#include "platform/core/Files.h"
#include "platform/core/Utf8.h"

namespace lct::check {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuation = 0x80;

std::u16string CodePageName() { return u"code page " + Number(CheckCodePage()); }

bool IsUtf8() { return CheckCodePage() == plat::CP_UTF8; }

// Expects a line without its line end. The length, zero-byte and code-page checks do not depend on
// one another, so one line can give up to three findings. The default lineLimit of 0 would report
// every line that is not empty, so callers have to set it.
void CheckLine(std::string_view text, int number, const std::u16string& label, const FileRules& rules,
               Findings& findings) {
  if (text.size() > rules.lineLimit) {
    std::u16string words = u"the line is " + Number(static_cast<long long>(text.size())) +
                           u" bytes long, over the reader's limit of " +
                           Number(static_cast<long long>(rules.lineLimit));
    words += rules.isBook ? u": it is read as several lines, and a chapter or verse marker across a cut is not found"
                          : u": the bytes past it are dropped";
    // A UTF-8 character cut in two shows as two replacement characters.
    if (IsUtf8() && (static_cast<unsigned char>(text[rules.lineLimit]) & kContinuationMask) == kContinuation) {
      // text[lineLimit] is the first byte past the cut, and it exists because the line is longer
      // than the limit. Top bits 10 mark a UTF-8 continuation byte: with a limit of 1023 and C3 A9
      // as bytes 1023 and 1024, A9 & C0 gives 80, so the cut splits that character.
      words += u"; the cut after byte " + Number(static_cast<long long>(rules.lineLimit)) +
               u" falls inside a character, which shows as replacement characters";
    }
    findings.Add(CheckKind::LineTooLong, label, number, std::move(words));
  }
  // A book's text was already cut at its first zero byte by CheckFileBytes, so only a catalogue
  // line can still hold one here.
  if (!rules.isBook) {
    const std::size_t zero = text.find('\0');
    if (zero != std::string_view::npos) {
      findings.Add(CheckKind::ZeroByte, label, number,
                   u"a zero byte at column " + Number(static_cast<long long>(zero + 1)) +
                       u": the reader reads the line only up to it");
    }
  }
  // One finding covers the whole line: it gives the number of bad places and the position of the
  // first.
  std::size_t count = 0;
  std::size_t first = 0;
  const plat::UINT codePage = CheckCodePage();
  // The search resumes behind the part just found: one at offset 4 with length 2 makes the next
  // search start at 6, so no part is counted twice.
  for (std::optional<plat::InvalidBytes> part = plat::FindInvalidBytes(codePage, text); part;
       part = plat::FindInvalidBytes(codePage, text, part->offset + part->length)) {
    if (count++ == 0) first = part->offset;
  }
  // From here on count is at least 1, so first is a real index into text. Columns are that index
  // plus 1 and count bytes, not characters.
  if (count == 0) return;
  const std::u16string byte = ByteHex(static_cast<unsigned char>(text[first]));
  const std::u16string column = Number(static_cast<long long>(first + 1));
  if (IsUtf8()) {
    const std::u16string where = u"column " + column + u" (byte " + byte + u")";
    findings.Add(CheckKind::UndefinedByte, label, number,
                 count == 1 ? u"the byte sequence at " + where + u" is not valid UTF-8, the module's " + CodePageName() +
                                  u": it shows as a replacement character"
                            : Number(static_cast<long long>(count)) + u" byte sequences are not valid UTF-8, the module's " +
                                  CodePageName() + u", the first at " + where +
                                  u": they show as replacement characters");
    return;
  }
  if (count == 1) {
    findings.Add(CheckKind::UndefinedByte, label, number,
                 u"byte " + byte + u" at column " + column + u" is not defined in " + CodePageName() +
                     u": it shows as a replacement character");
  } else {
    findings.Add(CheckKind::UndefinedByte, label, number,
                 Number(static_cast<long long>(count)) + u" bytes are not defined in " + CodePageName() +
                     u", the first " + byte + u" at column " + column + u": they show as replacement characters");
  }
}

}  // namespace

// An empty file gives an empty string, which is not the same as nullopt: ReadFile is skipped and
// read stays 0. The final resize drops the zero filling when fewer bytes arrived than the size
// announced.
std::optional<std::string> ReadDeviceFile(const std::u16string& path) {
  const plat::UniqueFile file(plat::CreateFileW(path.c_str(), plat::GENERIC_READ, plat::FILE_SHARE_READ, nullptr,
                                                plat::OPEN_EXISTING, plat::FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  const plat::DWORD size = plat::GetFileSize(file.get(), nullptr);
  if (size == plat::INVALID_FILE_SIZE) return std::nullopt;
  std::string bytes(size, '\0');
  plat::DWORD read = 0;
  if (size > 0 && !plat::ReadFile(file.get(), bytes.data(), size, &read, nullptr)) return std::nullopt;
  bytes.resize(read);
  return bytes;
}

// Compares two host paths: the one DeviceToHostPath finds, and the folder joined with the name
// exactly as given. A path or name that cannot be converted ends the check without a finding.
void CheckNameCase(const std::u16string& folder, const std::u16string& name, const std::u16string& label, int line,
                   Findings& findings) {
  const std::optional<std::string> hostFolder = plat::DeviceToHostPath(folder);
  const std::optional<std::string> found = plat::DeviceToHostPath(folder + u"\\" + name);
  if (!hostFolder || !found) return;
  std::u16string relative = name;
  // On POSIX systems std::filesystem takes a backslash for an ordinary character of a name, so the
  // separators must be changed before the paths are joined.
  for (char16_t& unit : relative) {
    if (unit == u'\\') unit = u'/';
  }
  const std::optional<std::string> written = plat::Utf16ToUtf8(relative);
  if (!written) return;
  std::error_code error;
  const std::filesystem::path exact = std::filesystem::path(*hostFolder) / *written;
  // When the exact spelling exists there is nothing to report, and when neither path exists the
  // file is missing, which is no matter of letter case. The error_code overloads return false on
  // failure instead of throwing.
  if (std::filesystem::exists(exact, error) || !std::filesystem::exists(*found, error)) return;
  // Works on the path text alone, without looking at the disk: /m/Mod/gen.htm relative to /m/Mod
  // gives gen.htm.
  const std::filesystem::path onDisk = std::filesystem::path(*found).lexically_relative(*hostFolder);
  findings.Add(CheckKind::NameCase, label, line,
               u"the file " + name + u" is named " + plat::Utf8ToUtf16Lossy(onDisk.generic_string()) +
                   u" on disk: it is found only when letter case is ignored, so readers on systems that compare "
                   u"names exactly do not find it");
}

std::string_view CheckFileBytes(std::string_view bytes, const std::u16string& label, const FileRules& rules,
                                Findings& findings) {
  if (bytes.starts_with(kUtf16LittleMark) || bytes.starts_with(kUtf16BigMark)) {
    // Every other byte of such a file is zero: line by line findings would
    // only repeat this one.
    findings.Add(CheckKind::ByteOrderMark, label, 1,
                 u"the file starts with a UTF-16 byte-order mark: it is UTF-16 text, of which the reader reads no "
                 u"usable line (module files are 8-bit text in " + CodePageName() + u")");
    // For a book with the bytes FF FE 41 00 this keeps the first three. Without a zero byte find
    // gives npos, and substr then keeps everything.
    return rules.isBook ? bytes.substr(0, bytes.find('\0')) : bytes;
  }
  if (bytes.starts_with(kUtf8Mark)) {
    findings.Add(CheckKind::ByteOrderMark, label, 1,
                 u"the file starts with a UTF-8 byte-order mark, which module files do not have: its three bytes "
                 u"are read as letters of " + CodePageName() + u" in front of line 1, so line 1 is not read as written");
  }
  // The book's text ends at its first zero byte, as the reader holds it.
  std::string_view text = bytes;
  // For a catalogue this stays npos: its zero bytes remain in the lines for CheckLine to report,
  // and the finding after the loop is left to books.
  const std::size_t zero = rules.isBook ? bytes.find('\0') : std::string_view::npos;
  if (zero != std::string_view::npos) text = bytes.substr(0, zero);

  int number = 0;
  std::size_t start = 0;
  // Ends once start reaches the size, so a text that ends in a line feed gives no extra empty
  // line, and an empty text gives no line at all.
  while (start < text.size()) {
    ++number;
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      CheckLine(text.substr(start), number, label, rules, findings);
      // A book cut at a zero byte lacks its line end because of that cut, which gets its own
      // finding below.
      if (zero == std::string_view::npos) {
        findings.Add(CheckKind::NoFinalLineEnd, label, number,
                     u"the last line has no line end: this reader reads it, readers without that mend lose it");
      }
      break;
    }
    std::string_view line = text.substr(start, end - start);
    // The carriage return of a CRLF line end must not count towards the line limit.
    if (line.ends_with('\r')) line.remove_suffix(1);
    CheckLine(line, number, label, rules, findings);
    start = end + 1;
  }
  if (zero != std::string_view::npos) {
    const int zeroLine = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    findings.Add(CheckKind::ZeroByte, label, zeroLine, u"a zero byte ends the book's text here: nothing after it is read");
  }
  // The result is a view into bytes, so it is valid only as long as the caller keeps that buffer.
  return text;
}

}  // namespace lct::check
