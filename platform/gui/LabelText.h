// Every text on its way from the platform layer to FLTK passes through here.
//
// FLTK reads meaning into some characters of the strings it is given, and
// which ones depends on where the string goes: "@" starts a symbol in any
// drawn label, "&" marks a shortcut in button and menu labels, the menu
// parser splits at "/" and takes "_" and "\" to heart, a browser line may
// open with "@" formatting, a tree path splits at "/". A text from a module
// ("a@b.ru", "Книга 1/2") must show as it is, so each use gets its own escape.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat::gui {

enum class LabelUse {
  kVerbatim,     // window titles, input values, text buffers: nothing is special
  kWidget,       // labels of boxes, groups and the bars: "@"
  kButton,       // labels of push, check and round buttons: "@" and "&"
  kMenuItem,     // Fl_Menu_Item arrays built in code: "@" and "&", tab
  kMenuPath,     // Fl_Menu_::add(): as kMenuItem, plus "/", "\", "|" and a leading "_"
  kBrowserLine,  // Fl_Browser lines: a leading "@", tab
  kTreePath,     // Fl_Tree::add(path): "/" and "\" within one component
};

// The single place where UTF-16 becomes UTF-8 for FLTK (and back, for what
// FLTK hands in). Lone surrogates become U+FFFD rather than failing.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

// UTF-8 for FLTK with the characters escaped that `use` treats specially.
std::string FltkLabel(std::u16string_view text, LabelUse use);
std::string EscapeUtf8(std::string_view utf8, LabelUse use);

// The classic label convention: "&x" underlines x and "&&" is a plain "&".
// The handheld draws no underlines, so the marks are dropped.
std::u16string StripMnemonics(std::u16string_view text);

// Text for an Fl_Text_Buffer with line ends made LF (CR LF and a lone CR
// would show as control characters), and the map from positions in the
// original UTF-16 text to byte positions in that buffer, so a selection in
// the model can be shown and a selection made on screen can be reported.
class TextBufferImage {
 public:
  TextBufferImage() = default;
  explicit TextBufferImage(std::u16string_view text);

  const std::string& Utf8() const { return utf8_; }
  // A UTF-16 position (0..length) to a byte position; inside a CR LF pair
  // or a surrogate pair it rounds down to the start of the character.
  std::size_t ToByte(std::size_t unit) const;
  // A byte position to the UTF-16 position of the character starting there
  // (a position inside a character rounds down).
  std::size_t ToUnit(std::size_t byte) const;
  std::size_t Units() const { return units_; }

 private:
  std::string utf8_;
  std::size_t units_ = 0;
  std::vector<std::size_t> byteOfUnit_;  // size units_ + 1
  std::vector<std::size_t> unitOfByte_;  // size utf8_.size() + 1
};

}  // namespace plat::gui
