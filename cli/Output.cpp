/*
 * Turns UTF-16 text into escaped UTF-8 on the standard streams and reads the texts of controls
 * back into strings. Text for standard output is escaped by AppendEscaped, where one file-wide raw
 * flag can switch that off, and then goes to Write, which converts and writes it unchecked.
 * Escaping therefore has to be done before Write or PrintEscapedLine is reached, and the flag set
 * before the first output it should govern.
 */
#include "cli/Output.h"

#include <algorithm>
#include <cstdio>

#include "app/StartFolder.h"
#include "cli/Command.h"
#include "platform/core/DevicePath.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace lct::cli {

namespace {

using namespace plat;

bool rawOutput = false;

constexpr char16_t kLastC0 = 0x1F;
constexpr char16_t kDelete = 0x7F;
constexpr char16_t kFirstC1 = 0x80;
constexpr char16_t kLastC1 = 0x9F;
constexpr unsigned kNibbleBits = 4;
constexpr unsigned kNibbleMask = 0xF;

bool IsControl(char16_t c) { return c <= kLastC0 || c == kDelete || (c >= kFirstC1 && c <= kLastC1); }

// What a text printed whole keeps of its controls.
enum class Keep { None, LineLayout };

void AppendEscape(std::u16string& out, char16_t c) {
  constexpr char16_t kHex[] = u"0123456789abcdef";
  switch (c) {
    case u'\n': out += u"\\n"; return;
    case u'\r': out += u"\\r"; return;
    case u'\t': out += u"\\t"; return;
    default: break;
  }
  // C1 controls are characters of their own, not bytes: \u0085, not \xc2\x85.
  out += c < kFirstC1 ? u"\\x" : u"\\u00";
  // Two digits are enough, as the highest control is 0x9F: 0x1B gives "1" and "b", after the
  // prefix \x.
  out += kHex[(c >> kNibbleBits) & kNibbleMask];
  out += kHex[c & kNibbleMask];
}

// Appends the text with its controls escaped (as it is with --raw).
void AppendEscaped(std::u16string& out, std::u16string_view text, Keep keep) {
  // Text without controls, the common case, is appended in one piece.
  if (rawOutput || std::none_of(text.begin(), text.end(), IsControl)) {
    out += text;
    return;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // CR counts as layout only right before LF; alone it would send the cursor back to overwrite
    // the line. In CR CR LF the first is escaped and the second kept.
    const bool layout =
        c == u'\t' || c == u'\n' || (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n');
    if (IsControl(c) && !(keep == Keep::LineLayout && layout)) {
      AppendEscape(out, c);
    } else {
      out += c;
    }
  }
}

std::u16string EscapeControls(std::u16string_view text, Keep keep) {
  std::u16string out;
  out.reserve(text.size());
  AppendEscaped(out, text, keep);
  return out;
}

void Write(std::u16string_view text) {
  const std::string bytes = ToUtf8(text);
  // Written by length, so a U+0000 let through by --raw does not cut the text short.
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

// Widened with its sign first, so -1 keeps its meaning as a message parameter.
WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<INT_PTR>(index)); }

std::string Describe(StartFolderResult result) {
  switch (result) {
    case StartFolderResult::Missing:
      return "no such folder";
    case StartFolderResult::NotAFolder:
      return "not a folder";
    case StartFolderResult::OutsideDevice:
      return "not below the device root (LECTARIA_DEVICE_ROOT)";
    case StartFolderResult::Ok:
      break;
  }
  return {};
}

}  // namespace

void SetRawOutput(bool raw) { rawOutput = raw; }

std::u16string Escaped(std::u16string_view text) { return EscapeControls(text, Keep::None); }

void Print(std::u16string_view text) { Write(EscapeControls(text, Keep::LineLayout)); }

void PrintLine(std::u16string_view text) { PrintEscapedLine(Escaped(text)); }

void PrintFields(std::initializer_list<std::u16string_view> fields) {
  std::u16string line;
  bool first = true;
  for (const std::u16string_view field : fields) {
    // The separators are added outside the escaping: a TAB within a field becomes \t, while these
    // stay real.
    if (!first) line += u'\t';
    AppendEscaped(line, field, Keep::None);
    first = false;
  }
  // PrintLine would escape the separators as well.
  PrintEscapedLine(line);
}

void PrintEscapedLine(std::u16string_view escaped) {
  Write(escaped);
  std::fputc('\n', stdout);
}

// Escaping works on UTF-16 units, so the message is converted there and back; with --raw its bytes
// go out untouched.
void ReportError(std::string_view message) {
  const std::string text = "lectaria-cli: " +
                           (rawOutput ? std::string(message) : ToUtf8(Escaped(FromUtf8(message)))) + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void PrintLines(const std::vector<std::u16string>& lines) {
  // Room for each line and its LF, which is exact for plain ASCII or any other text without
  // controls; escapes make the string grow.
  std::size_t units = 0;
  for (const std::u16string& line : lines) units += line.size() + 1;
  std::u16string all;
  all.reserve(units);
  for (const std::u16string& line : lines) {
    AppendEscaped(all, line, Keep::None);
    all += u'\n';
  }
  Write(all);
}

std::vector<std::u16string> ListBoxItems(HWND list) {
  std::vector<std::u16string> texts;
  // Read from the control's model without messages; a window that has no such model gives an empty
  // list.
  if (const auto* model = GetModel<ListBoxModel>(list)) {
    texts.reserve(model->items.size());
    for (const ListItem& item : model->items) texts.push_back(item.text);
  }
  return texts;
}

std::vector<std::u16string> ComboItems(HWND list) {
  std::vector<std::u16string> items;
  const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // An error comes back negative and counts as length 0, which leaves room for the terminator
    // alone.
    const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, Index(i), 0);
    std::u16string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, u'\0');
    SendMessageW(list, CB_GETLBTEXT, Index(i), reinterpret_cast<LPARAM>(text.data()));
    // Cut at the first NUL. An item that could not be read stays in the result as an empty text,
    // so positions here match the list's indexes, which callers tap by.
    text.resize(std::u16string_view(text.c_str()).size());
    items.push_back(std::move(text));
  }
  return items;
}

std::u16string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::u16string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, u'\0');
  const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  // The count copied decides the length, not the one asked for before; this also drops the
  // terminator.
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

std::optional<std::u16string> DeviceFolderArgument(std::string_view what, const std::string& hostFolder) {
  std::u16string device;
  const StartFolderResult result = DeviceFolderOf(hostFolder, device);
  if (result == StartFolderResult::Ok) return device;
  Fail(std::string(what) + " " + hostFolder + ": " + Describe(result));
  return std::nullopt;
}

std::u16string HostPathOf(const std::u16string& devicePath) {
  // A device path with no host path gives an empty string.
  const std::optional<std::string> host = DeviceToHostPath(devicePath);
  return host ? Utf8ToUtf16Lossy(*host) : std::u16string();
}

std::u16string FromUtf8(std::string_view text) { return Utf8ToUtf16Lossy(text); }

std::string ToUtf8(std::u16string_view text) { return Utf16ToUtf8Lossy(text); }

std::u16string Decimal(long long value) {
  const std::string digits = std::to_string(value);
  // Digits and the minus sign are ASCII, so each char widens to the same character.
  return {digits.begin(), digits.end()};
}

}  // namespace lct::cli
