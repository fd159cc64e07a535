// The file is UTF-8 text, one item per line, every line ended by a line feed:
//
//   ; a comment (also "#"); blank lines are ignored
//   [HKEY_CURRENT_USER\SOFTWARE\LCT]   opens a key, creating the levels above
//   "source"=dword:0000000a            REG_DWORD of 4 bytes, 8 hex digits
//   "title"="Книга"                    REG_SZ that ends with its one terminator
//   "blob"=hex:00,1f,ff                REG_BINARY, two hex digits a byte
//   "other"=hex(7):41,00,00,00         any other type or data, type in hex
//   ""=dword:00000001                  the key's default value
//
// The values below a key line belong to that key. Names and texts are quoted;
// inside the quotes \\ \" \n \r \t stand for themselves and \uXXXX for any
// UTF-16 unit (control characters and lone surrogates are written so). Key
// names hold no control character and no backslash, so key lines need no
// quoting; the line ends at its last "]".
//
// Reading keeps every well-formed line and skips the rest: a line that is not
// valid UTF-8, a quote left open, a hex list cut short, a value before any key
// line. The writer ends every line with a line feed, so a last line without
// one was cut short and is skipped too.
#include "platform/core/RegistryFormat.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/core/Registry.h"
#include "platform/core/Utf8.h"

namespace plat {
namespace {

constexpr std::string_view kHeader =
    "; Lectaria registry. [key path] lines open keys; \"name\"=data lines are their values.\n";
constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::string_view kBinaryPrefix = "hex:";
constexpr std::string_view kTypedPrefix = "hex(";
constexpr std::size_t kDwordDigits = 8;
constexpr std::size_t kUnitDigits = 4;
constexpr std::size_t kMaxTypeDigits = 8;

constexpr char kHexDigits[] = "0123456789abcdef";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendHex(std::string& out, std::uint32_t value, std::size_t digits) {
  for (std::size_t i = digits; i-- > 0;) out += kHexDigits[(value >> (4 * i)) & 0xF];
}

// ---- Writing ----------------------------------------------------------------

void AppendQuoted(std::string& out, std::u16string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      AppendUtf8CodePoint(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                   (text[i + 1] - 0xDC00));
      ++i;
      continue;
    }
    switch (unit) {
      case u'\\': out += "\\\\"; continue;
      case u'"': out += "\\\""; continue;
      case u'\n': out += "\\n"; continue;
      case u'\r': out += "\\r"; continue;
      case u'\t': out += "\\t"; continue;
      default: break;
    }
    if (unit < 0x20 || unit == 0x7F || IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      out += "\\u";
      AppendHex(out, unit, kUnitDigits);
    } else {
      AppendUtf8CodePoint(out, unit);
    }
  }
  out += '"';
}

std::u16string UnitsOf(const std::vector<BYTE>& data) {
  std::u16string units(data.size() / 2, u'\0');
  std::memcpy(units.data(), data.data(), units.size() * 2);
  return units;
}

// A REG_SZ is written as text when the text gives back the same bytes.
bool IsPlainText(const RegistryValue& value) {
  if (value.type != REG_SZ || value.data.size() < 2 || value.data.size() % 2 != 0) return false;
  const std::u16string units = UnitsOf(value.data);
  return units.find(u'\0') == units.size() - 1;
}

void AppendValue(std::string& out, const RegistryValue& value) {
  AppendQuoted(out, value.name);
  out += '=';
  if (value.type == REG_DWORD && value.data.size() == 4) {
    const std::uint32_t v = value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) |
                            (static_cast<std::uint32_t>(value.data[3]) << 24);
    out += kDwordPrefix;
    AppendHex(out, v, kDwordDigits);
  } else if (IsPlainText(value)) {
    std::u16string units = UnitsOf(value.data);
    units.pop_back();
    AppendQuoted(out, units);
  } else {
    if (value.type == REG_BINARY) {
      out += kBinaryPrefix;
    } else {
      out += kTypedPrefix;
      std::size_t digits = 1;
      while (digits < kMaxTypeDigits && (value.type >> (4 * digits)) != 0) ++digits;
      AppendHex(out, value.type, digits);
      out += "):";
    }
    for (std::size_t i = 0; i < value.data.size(); ++i) {
      if (i > 0) out += ',';
      AppendHex(out, value.data[i], 2);
    }
  }
  out += '\n';
}

void AppendKey(std::string& out, const RegistryKey& key, const std::string& path) {
  out += '\n';
  out += '[';
  out += path;
  out += "]\n";
  for (const RegistryValue& value : key.values()) AppendValue(out, value);
  for (const auto& child : key.children()) {
    AppendKey(out, *child, path + '\\' + Utf16ToUtf8Lossy(child->name()));
  }
}

// ---- Reading ----------------------------------------------------------------

class LineReader {
 public:
  explicit LineReader(std::string_view line) : line_(line) {}

  bool AtEnd() const { return pos_ >= line_.size(); }
  std::string_view Rest() const { return line_.substr(pos_); }

  bool Take(std::string_view text) {
    if (line_.substr(pos_, text.size()) != text) return false;
    pos_ += text.size();
    return true;
  }

  void SkipBlanks() {
    while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
  }

  // minDigits to maxDigits hex digits as a number.
  std::optional<std::uint32_t> Hex(std::size_t minDigits, std::size_t maxDigits) {
    std::uint32_t value = 0;
    std::size_t digits = 0;
    while (digits < maxDigits && pos_ < line_.size() && HexValue(line_[pos_]) >= 0) {
      value = (value << 4) | static_cast<std::uint32_t>(HexValue(line_[pos_]));
      ++pos_;
      ++digits;
    }
    if (digits < minDigits) return std::nullopt;
    return value;
  }

  // A quoted text with its escapes; nullopt when malformed.
  std::optional<std::u16string> Quoted() {
    if (!Take("\"")) return std::nullopt;
    std::u16string out;
    std::size_t runStart = pos_;
    const auto flushRun = [&]() -> bool {
      const std::optional<std::u16string> run = Utf8ToUtf16(line_.substr(runStart, pos_ - runStart));
      if (!run) return false;
      out += *run;
      return true;
    };
    while (pos_ < line_.size()) {
      const char c = line_[pos_];
      if (c == '"') {
        if (!flushRun()) return std::nullopt;
        ++pos_;
        return out;
      }
      if (c != '\\') {
        ++pos_;
        continue;
      }
      if (!flushRun()) return std::nullopt;
      if (++pos_ >= line_.size()) return std::nullopt;
      const char e = line_[pos_++];
      switch (e) {
        case '\\': out += u'\\'; break;
        case '"': out += u'"'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        case 't': out += u'\t'; break;
        case 'u': {
          const std::optional<std::uint32_t> unit = Hex(kUnitDigits, kUnitDigits);
          if (!unit) return std::nullopt;
          out += static_cast<char16_t>(*unit);
          break;
        }
        default: return std::nullopt;
      }
      runStart = pos_;
    }
    return std::nullopt;  // the quote was never closed
  }

  // "hh,hh,..." up to the end of the line; the empty list is no data.
  std::optional<std::vector<BYTE>> HexList() {
    std::vector<BYTE> data;
    SkipBlanks();
    if (AtEnd()) return data;
    while (true) {
      const std::optional<std::uint32_t> byte = Hex(2, 2);
      if (!byte || data.size() >= kMaxRegistryValueSize) return std::nullopt;
      data.push_back(static_cast<BYTE>(*byte));
      SkipBlanks();
      if (AtEnd()) return data;
      if (!Take(",")) return std::nullopt;
      SkipBlanks();
    }
  }

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
};

std::string_view Trim(std::string_view line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && blank(line.back())) line.remove_suffix(1);
  return line;
}

// "[HKEY_CURRENT_USER\...]": the key it names, created as needed, or null.
RegistryKey* ParseKeyLine(std::string_view line, RegistryKey& root) {
  const std::size_t close = line.rfind(']');
  if (close == std::string_view::npos || close + 1 != line.size()) return nullptr;
  const std::optional<std::u16string> path = Utf8ToUtf16(line.substr(1, close - 1));
  if (!path) return nullptr;
  std::u16string_view rest(*path);
  const std::size_t first = rest.find(u'\\');
  if (!RegistryNamesEqual(rest.substr(0, first), kRegistryRootName)) return nullptr;
  rest = first == std::u16string_view::npos ? std::u16string_view() : rest.substr(first + 1);
  if (first != std::u16string_view::npos && rest.empty()) return nullptr;
  const auto levels = SplitRegistryPath(rest);
  if (!levels) return nullptr;
  RegistryKey* key = &root;
  for (const std::u16string_view level : *levels) {
    bool created = false;
    key = key->GetOrAddChild(level, &created);
  }
  return key;
}

std::vector<BYTE> BytesOf(std::u16string_view text) {
  std::vector<BYTE> data((text.size() + 1) * 2, 0);
  std::memcpy(data.data(), text.data(), text.size() * 2);
  return data;
}

// "name"=data into `key`; a malformed line changes nothing.
void ParseValueLine(std::string_view line, RegistryKey& key) {
  LineReader reader(line);
  const std::optional<std::u16string> name = reader.Quoted();
  if (!name || name->find(u'\0') != std::u16string::npos ||
      name->size() > kMaxRegistryValueNameLength) {
    return;
  }
  reader.SkipBlanks();
  if (!reader.Take("=")) return;
  reader.SkipBlanks();

  DWORD type = REG_BINARY;
  std::optional<std::vector<BYTE>> data;
  if (reader.Rest().starts_with('"')) {
    const std::optional<std::u16string> text = reader.Quoted();
    if (!text || text->size() >= kMaxRegistryValueSize / 2) return;
    type = REG_SZ;
    data = BytesOf(*text);
  } else if (reader.Take(kDwordPrefix)) {
    const std::optional<std::uint32_t> v = reader.Hex(kDwordDigits, kDwordDigits);
    if (!v) return;
    type = REG_DWORD;
    data = std::vector<BYTE>{static_cast<BYTE>(*v), static_cast<BYTE>(*v >> 8),
                             static_cast<BYTE>(*v >> 16), static_cast<BYTE>(*v >> 24)};
  } else if (reader.Take(kBinaryPrefix)) {
    data = reader.HexList();
  } else if (reader.Take(kTypedPrefix)) {
    const std::optional<std::uint32_t> t = reader.Hex(1, kMaxTypeDigits);
    if (!t || !reader.Take("):")) return;
    type = *t;
    data = reader.HexList();
  }
  if (!data) return;
  reader.SkipBlanks();
  if (!reader.AtEnd()) return;
  key.SetValue(*name, type, std::move(*data));
}

}  // namespace

void ParseRegistryText(std::string_view text, RegistryKey& root) {
  RegistryKey* key = nullptr;
  while (true) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return;  // an unended last line was cut short
    const std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      // A bad key line drops the values under it: they belong to no known key.
      key = ParseKeyLine(line, root);
    } else if (line.front() == '"' && key != nullptr) {
      ParseValueLine(line, *key);
    }
  }
}

std::string FormatRegistryText(const RegistryKey& root) {
  std::string out(kHeader);
  AppendKey(out, root, Utf16ToUtf8Lossy(kRegistryRootName));
  return out;
}

}  // namespace plat
