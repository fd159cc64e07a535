/*
 * Converts text between UTF-16 and UTF-8, escapes what FLTK would interpret, and maps positions
 * between a UTF-16 text and its text buffer form. Labels are converted first and escaped
 * afterwards, one byte at a time. That works because the bytes of a multi-byte UTF-8 character are
 * all 0x80 or above and cannot be mistaken for an ASCII mark.
 */
#include "platform/gui/LabelText.h"

#include "platform/core/Utf8.h"

namespace plat::gui {

std::string ToUtf8(std::u16string_view text) {
  return Utf16ToUtf8Lossy(text);
}

std::u16string FromUtf8(std::string_view text) {
  return Utf8ToUtf16Lossy(text);
}

std::string FltkLabel(std::u16string_view text, LabelUse use) {
  return EscapeUtf8(ToUtf8(text), use);
}

std::string EscapeUtf8(std::string_view utf8, LabelUse use) {
  if (use == LabelUse::kVerbatim) {
    return std::string(utf8);
  }
  std::string out;
  out.reserve(utf8.size() + 8);
  if (use == LabelUse::kBrowserLine) {
    // "@." ends the (empty) list of format codes; what follows is plain text.
    if (!utf8.empty() && utf8.front() == '@') {
      out += "@.";
    }
    for (char c : utf8) {
      // A tab would otherwise split the line into columns: "@a", tab, "b" becomes "@.@a b".
      out += c == '\t' ? ' ' : c;
    }
    return out;
  }
  const bool drawn = use != LabelUse::kTreePath;
  const bool shortcuts =
      use == LabelUse::kButton || use == LabelUse::kMenuItem || use == LabelUse::kMenuPath;
  const bool menu = use == LabelUse::kMenuItem || use == LabelUse::kMenuPath;
  const bool parsed = use == LabelUse::kMenuPath || use == LabelUse::kTreePath;
  // As a kMenuPath, "_a/b&c@d" becomes "\_a\/b&&c@@d". An underscore needs its backslash only in
  // first place.
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (drawn && c == '@') {
      out += "@@";
    } else if (shortcuts && c == '&') {
      out += "&&";
    } else if (menu && c == '\t') {
      out += ' ';
    } else if (parsed && (c == '\\' || c == '/')) {
      out += '\\';
      out += c;
    } else if (use == LabelUse::kMenuPath && (c == '|' || (c == '_' && i == 0))) {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

// "&Save && quit&" becomes "Save & quit".
std::u16string StripMnemonics(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) {
      ++i;  // "&&" keeps the second, "&x" keeps x
    } else if (text[i] == u'&') {
      continue;  // a trailing "&" marks nothing
    }
    out += text[i];
  }
  return out;
}

namespace {

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

// Walks the text one character at a time and fills both maps as it goes. For "a", CR, LF, "я" the
// buffer has 4 bytes, byteOfUnit_ is 0, 1, 1, 2, 4 and unitOfByte_ is 0, 1, 3, 3, 4.
TextBufferImage::TextBufferImage(std::u16string_view text) : units_(text.size()) {
  byteOfUnit_.assign(text.size() + 1, 0);
  utf8_.reserve(text.size() + text.size() / 2);
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t width = 1;
    std::u16string_view piece = text.substr(i, 1);
    std::string bytes;
    if (text[i] == u'\r') {
      width = i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
      bytes = "\n";
    } else if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      width = 2;
      piece = text.substr(i, 2);
      bytes = ToUtf8(piece);
    } else {
      bytes = ToUtf8(piece);
    }
    for (std::size_t k = 0; k < width; ++k) {
      byteOfUnit_[i + k] = utf8_.size();
    }
    for (std::size_t k = 0; k < bytes.size(); ++k) {
      unitOfByte_.push_back(i);
    }
    utf8_ += bytes;
    i += width;
  }
  // The closing entries map end to end, so a selection that reaches the end of the text has a
  // position in both directions.
  byteOfUnit_[text.size()] = utf8_.size();
  unitOfByte_.push_back(text.size());
}

std::size_t TextBufferImage::ToByte(std::size_t unit) const {
  if (byteOfUnit_.empty()) {
    return 0;
  }
  // Positions past the end are clamped to the end entry.
  return byteOfUnit_[unit < byteOfUnit_.size() ? unit : byteOfUnit_.size() - 1];
}

std::size_t TextBufferImage::ToUnit(std::size_t byte) const {
  if (unitOfByte_.empty()) {
    return 0;
  }
  return unitOfByte_[byte < unitOfByte_.size() ? byte : unitOfByte_.size() - 1];
}

}  // namespace plat::gui
