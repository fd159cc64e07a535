// Putting texts into View, rendering into it, and the view's one font.
#include <string>

#include "ReadingFixture.h"
#include "platform/core/Heap.h"

namespace reading_test {
namespace {

using lct::App;

TEST_F(ReadingTest, SetViewTextReplacesTheTextAndRaisesTheLimit) {
  lct::SetViewText(u"old text");
  EXPECT_EQ(ViewText(), u"old text");
  // The limit is twice the number of characters plus 100: 116 for the eight characters here, and
  // 100 for the empty text below.
  EXPECT_EQ(ViewModel().limit, 2u * 8 + 100);
  lct::SetViewText(u"");
  EXPECT_EQ(ViewText(), u"");
  EXPECT_EQ(ViewModel().limit, 100u);
}

// The classic default limit of a text view would cut this.
TEST_F(ReadingTest, ALongTextIsShownWhole) {
  const std::string text(40000, 'a');
  lct::SetViewTextAnsi(text.c_str());
  EXPECT_EQ(ViewText(), Wide(text));
  EXPECT_EQ(ViewModel().limit, 80100u);
}

TEST_F(ReadingTest, SetViewTextAnsiConvertsFromTheAnsiCodePage) {
  lct::SetViewTextAnsi("\xc2 \xed\xe0\xf7\xe0\xeb\xe5\r\nline");
  EXPECT_EQ(ViewText(), u"В начале\r\nline");
}

// Unlike SetViewText with an empty string, which clears the view, the ANSI variant ignores one.
// The limit stays at 2 * 4 + 100 = 108 from "kept", so not even that was set again.
TEST_F(ReadingTest, AnEmptyOrAbsentAnsiTextChangesNothing) {
  lct::SetViewText(u"kept");
  lct::SetViewTextAnsi("");
  lct::SetViewTextAnsi(nullptr);
  lct::SetViewText(nullptr);
  EXPECT_EQ(ViewText(), u"kept");
  EXPECT_EQ(ViewModel().limit, 108u);
}

TEST_F(ReadingTest, AFailedConversionBufferKeepsTheText) {
  lct::SetViewText(u"kept");
  plat::SetFault(plat::FaultPoint::HeapAlloc, 1);
  lct::SetViewTextAnsi("new");
  // This guards the test itself: if the conversion no longer allocated from the heap, the fault
  // would not trigger and the kept text would prove nothing.
  EXPECT_TRUE(plat::FaultTriggered(plat::FaultPoint::HeapAlloc));
  EXPECT_EQ(ViewText(), u"kept");
}

TEST_F(ReadingTest, RenderChapterShowsTheRenderedText) {
  // With the last argument true, the numbers after words are dropped together with the blank
  // before them, so "earth 77." becomes "earth." while the verse numbers right after the verse
  // sign stay. The second call passes false and keeps its 12, and it also shows that a null verse
  // sign is accepted.
  lct::RenderChapter("<h4>Chapter 1</h4><p>1 In the beginning 722 God 43 created 125 85 the heaven 806 and 85 the "
                     "earth 77.<p>2 And the earth 77 was 196 without form 841",
                     "<p>", true);
  EXPECT_EQ(ViewText(),
            u"\r\nChapter 1\r\n\r\n  1 In the beginning God created the heaven and the earth.\r\n\r\n  2 And the "
            u"earth was without form ");
  lct::RenderChapter("x 12 y", nullptr, false);
  EXPECT_EQ(ViewText(), u"x 12 y");
}

// Nothing to show, nothing to render with, or nowhere to show it: the view
// keeps what it holds.
TEST_F(ReadingTest, RenderChapterWithoutAResultLeavesTheView) {
  lct::SetViewText(u"kept");
  // Tags alone render to no visible text, which counts as no result and does not clear the view.
  lct::RenderChapter("<b></b><i>", "", false);
  lct::RenderChapter(nullptr, "", false);
  lct::RenderChapter("", "", false);
  plat::SetFault(plat::FaultPoint::HeapAlloc, 1);
  lct::RenderChapter("text", "", false);
  EXPECT_TRUE(plat::FaultTriggered(plat::FaultPoint::HeapAlloc));
  EXPECT_EQ(ViewText(), u"kept");
}

TEST_F(ReadingTest, WithoutAViewNothingIsTouched) {
  const plat::HWND view = App().View;
  // The handle is taken away while the window lives on, so it can be put back to check that the
  // calls did not reach the window by another way.
  App().View = nullptr;
  lct::SetViewText(u"text");
  lct::SetViewTextAnsi("text");
  lct::RenderChapter("<p>text", "", false);
  lct::SetViewFont("Tahoma");
  EXPECT_EQ(plat::GetGdiCounts().created, 0);
  App().View = view;
  EXPECT_EQ(ViewText(), u"");
}

TEST_F(ReadingTest, ANamedFontIsMadeAndStored) {
  lct::SetViewFont("Tahoma");
  const auto* font = plat::FontInfo(static_cast<plat::HFONT>(ViewFont()));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(std::u16string(font->lfFaceName), u"Tahoma");
  EXPECT_EQ(font->lfHeight, 10);
  // 255 is the value of OEM_CHARSET.
  EXPECT_EQ(font->lfCharSet, 255);
  EXPECT_EQ(font->lfWidth, 0);
  EXPECT_EQ(font->lfItalic, 0);
  EXPECT_EQ(font->lfQuality, 0);
  EXPECT_EQ(font->lfPitchAndFamily, 0);
  // The next font replaces it: one alive at a time.
  lct::SetViewFont("\xc0\xf0\xe8\xe0\xeb");
  // The face name is converted from the ANSI code page, like the view's texts.
  EXPECT_EQ(std::u16string(plat::FontInfo(static_cast<plat::HFONT>(ViewFont()))->lfFaceName), u"Ариал");
  EXPECT_EQ(plat::GetGdiCounts().fonts, 1);
  EXPECT_EQ(plat::GetGdiCounts().released, 1);
}

TEST_F(ReadingTest, NoNameAfterANamedFontDeletesItAndUsesTheSystemFont) {
  lct::SetViewFont("Tahoma");
  ASSERT_NE(ViewFont(), SystemFont());
  lct::SetViewFont(nullptr);
  EXPECT_EQ(ViewFont(), SystemFont());
  lct::SetViewFont("");
  EXPECT_EQ(ViewFont(), SystemFont());
  lct::DeleteViewFont();
  lct::DeleteViewFont();
  const plat::GdiCounts counts = plat::GetGdiCounts();
  EXPECT_EQ(counts.fonts, 0);
  // Only Tahoma counts as created. The system font is a shared stock object, so neither switching
  // away from it nor the two deletes may release it.
  EXPECT_EQ(counts.created, 1);
  EXPECT_EQ(counts.released, 1);
  EXPECT_EQ(counts.badReleases, 0);
}

// A face name holds 31 characters; a longer one names no font there can be,
// and the view gets the system font.
TEST_F(ReadingTest, AFaceNameOver31CharactersGetsTheSystemFont) {
  // With its terminator, a name of 31 characters exactly fills the 32 characters of lfFaceName.
  const std::string fits(31, 'F');
  lct::SetViewFont(fits.c_str());
  EXPECT_EQ(std::u16string(plat::FontInfo(static_cast<plat::HFONT>(ViewFont()))->lfFaceName), Wide(fits));
  const std::string over(32, 'F');
  lct::SetViewFont(over.c_str());
  EXPECT_EQ(ViewFont(), SystemFont());
  // Refusing the long name still releases the font made for the shorter one.
  EXPECT_EQ(plat::GetGdiCounts().fonts, 0);
  EXPECT_EQ(plat::GetGdiCounts().badReleases, 0);
}

TEST_F(ReadingTest, DeleteViewFontReleasesTheStoredFontOnce) {
  lct::SetViewFont("Tahoma");
  lct::DeleteViewFont();
  // The second call finds no stored font; releasing the old handle again would show up as a bad
  // release.
  lct::DeleteViewFont();
  EXPECT_EQ(plat::GetGdiCounts().fonts, 0);
  EXPECT_EQ(plat::GetGdiCounts().badReleases, 0);
  // A later font is stored again from nothing.
  lct::SetViewFont("Tahoma");
  EXPECT_EQ(plat::GetGdiCounts().fonts, 1);
  EXPECT_EQ(plat::GetGdiCounts().badReleases, 0);
}

}  // namespace
}  // namespace reading_test
