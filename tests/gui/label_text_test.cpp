/*
 * Checks the conversion of UTF-16 text into what FLTK widgets accept. A table of cases fixes the
 * output of FltkLabel for different uses, and two tests then feed escaped paths to a real menu and
 * a real tree and read the labels back. The remaining tests cover StripMnemonics, the UTF-8
 * conversions and TextBufferImage, which maps positions between UTF-16 units and the bytes of its
 * UTF-8 copy.
 */
#include <gtest/gtest.h>
// FLTK after gtest: X11, which FLTK brings in, defines macros (None) that break gtest.
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Tree.H>

#include <ostream>
#include <string>

#include "platform/gui/LabelText.h"

namespace plat::gui {
namespace {

// The table below fills the fields by position, so their order matters. googletest finds PrintTo
// by argument-dependent lookup, which is why it stands in the same namespace.
struct EscapeCase {
  std::u16string text;
  LabelUse use;
  std::string expected;
};

// The expected label names the case, so its CTest name stays the same.
void PrintTo(const EscapeCase& c, std::ostream* out) {
  *out << "use " << static_cast<int>(c.use) << " label ";
  // A tab is spelled as a backslash and a t, which keeps the raw character out of the printed
  // case.
  for (char unit : c.expected) {
    if (unit == '\t') {
      *out << "\\t";
    } else {
      *out << unit;
    }
  }
}

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, EscapesWhatTheUseTreatsSpecially) {
  EXPECT_EQ(FltkLabel(GetParam().text, GetParam().use), GetParam().expected);
}

// The same sign is treated differently by use. The widget, button and menu item cases double @,
// and the last two double & as well. The path cases put a backslash before a slash or backslash,
// and the menu path also before | and a leading underscore, so _a changes but a_b does not. A
// browser line gets @. in front when it starts with @, which tells FLTK to take the rest
// literally; mid@dle stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Uses, EscapeTest,
    ::testing::Values(EscapeCase{u"a@b.ru & /x_|\t", LabelUse::kVerbatim, "a@b.ru & /x_|\t"},
                      EscapeCase{u"a@b.ru & x", LabelUse::kWidget, "a@@b.ru & x"},
                      EscapeCase{u"@start", LabelUse::kWidget, "@@start"},
                      EscapeCase{u"Tom & Jerry@", LabelUse::kButton, "Tom && Jerry@@"},
                      EscapeCase{u"a/b|c\td&e@f", LabelUse::kMenuItem, "a/b|c d&&e@@f"},
                      EscapeCase{u"_a/b\\c|d", LabelUse::kMenuPath, "\\_a\\/b\\\\c\\|d"},
                      EscapeCase{u"a_b", LabelUse::kMenuPath, "a_b"},
                      EscapeCase{u"@i italic?", LabelUse::kBrowserLine, "@.@i italic?"},
                      EscapeCase{u"mid@dle\tx", LabelUse::kBrowserLine, "mid@dle x"},
                      EscapeCase{u"Книга 1/2\\", LabelUse::kTreePath, "Книга 1\\/2\\\\"},
                      EscapeCase{u"", LabelUse::kMenuPath, ""}));

TEST(LabelTextTest, MenuPathEscapeGivesOneItemWithTheExactText) {
  // The real parser is the judge: no submenu, no divider, no split.
  const std::u16string texts[] = {u"Книга 1/2", u"_lead|x", u"back\\slash", u"/root"};
  for (const std::u16string& text : texts) {
    Fl_Menu_Button menu(0, 0, 10, 10);
    // Unescaped, the slash in "Книга 1/2" would make a submenu "Книга 1" with an item "2", and
    // size() would exceed 2.
    menu.add(FltkLabel(text, LabelUse::kMenuPath).c_str(), 0, nullptr, nullptr, 0);
    ASSERT_EQ(menu.size(), 2) << ToUtf8(text);  // the item and the terminator
    EXPECT_EQ(std::string(menu.menu()[0].text), ToUtf8(text));
    EXPECT_EQ(menu.menu()[0].flags & (FL_SUBMENU | FL_MENU_DIVIDER), 0);
  }
}

TEST(LabelTextTest, TreePathEscapeGivesOneItemWithTheExactText) {
  Fl_Tree tree(0, 0, 100, 100);
  tree.showroot(0);
  tree.add(FltkLabel(u"Книга 1/2", LabelUse::kTreePath).c_str());
  // first() is the root, which exists though it is hidden, so the added item comes right after it.
  // Had the slash split the text, a child would follow and the last check would fail.
  Fl_Tree_Item* item = tree.next(tree.first());
  ASSERT_NE(item, nullptr);
  EXPECT_STREQ(item->label(), "Книга 1/2");
  EXPECT_EQ(tree.next(item), nullptr);
}

TEST(LabelTextTest, StripMnemonics) {
  // A single & goes and a doubled one leaves one behind, read from the left: in "&&&x" the first
  // two give &, the third is dropped, and "&x" remains.
  const std::pair<std::u16string, std::u16string> cases[] = {{u"&File", u"File"},
                                                             {u"Tom && Jerry", u"Tom & Jerry"},
                                                             {u"end&", u"end"},
                                                             {u"no marks", u"no marks"},
                                                             {u"&&&x", u"&x"}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(StripMnemonics(text), expected) << ToUtf8(text);
  }
}

TEST(LabelTextTest, Utf8RoundTripAndLoneSurrogates) {
  const std::u16string text = u"Бог \U0001D11E a";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  // A surrogate without its partner has no UTF-8 form and becomes U+FFFD, the bytes EF BF BD. In
  // the other direction 0xFF, which cannot occur in UTF-8, becomes the same character.
  EXPECT_EQ(ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
  EXPECT_EQ(FromUtf8("\xFF"), u"\uFFFD");
}

TEST(TextBufferImageTest, LineEndsBecomeLinefeeds) {
  const TextBufferImage image(u"a\r\nb\rc\nd");
  EXPECT_EQ(image.Utf8(), "a\nb\nc\nd");
  // Units() counts the source text, where CR LF is two units, and not the 7 bytes of the converted
  // copy.
  EXPECT_EQ(image.Units(), 8u);
}

TEST(TextBufferImageTest, MapsPositionsBothWays) {
  // "Я\r\n😀x": Я is 2 bytes, CR LF one byte, the emoji 2 units and 4 bytes.
  const std::u16string text = u"Я\r\n\U0001F600x";
  const TextBufferImage image(text);
  ASSERT_EQ(image.Utf8(), "\xD0\xAF\n\xF0\x9F\x98\x80x");
  // Indexed by unit, with the end position last. The LF at unit 2 shares byte 2 with its CR, and
  // the low surrogate at unit 4 goes to byte 3, where the emoji starts.
  const std::size_t byteOfUnit[] = {0, 2, 2, 3, 3, 7, 8};
  for (std::size_t unit = 0; unit <= text.size(); ++unit) {
    EXPECT_EQ(image.ToByte(unit), byteOfUnit[unit]) << unit;
  }
  // A byte inside a character goes back to that character's first unit: bytes 4 to 6 give unit 3.
  // Byte 2 gives the CR at unit 1, so unit 2 does not survive a round trip.
  const std::size_t unitOfByte[] = {0, 0, 1, 3, 3, 3, 3, 5, 6};
  for (std::size_t byte = 0; byte <= image.Utf8().size(); ++byte) {
    EXPECT_EQ(image.ToUnit(byte), unitOfByte[byte]) << byte;
  }
  // Positions past the end are clamped to the end, which for a default-constructed image is 0.
  EXPECT_EQ(image.ToByte(100), image.Utf8().size());
  EXPECT_EQ(image.ToUnit(100), text.size());
}

TEST(TextBufferImageTest, EmptyText) {
  const TextBufferImage image(u"");
  EXPECT_EQ(image.Utf8(), "");
  EXPECT_EQ(image.ToByte(0), 0u);
  EXPECT_EQ(image.ToUnit(0), 0u);
  const TextBufferImage unset;
  EXPECT_EQ(unset.ToByte(3), 0u);
}

}  // namespace
}  // namespace plat::gui
