/*
 * Follows fonts, brushes, device contexts, icons and image lists from creation through reading
 * back to release, with GetGdiCounts as the ledger of what is alive, created, released or wrongly
 * released. The counts are compared as absolute numbers, so each test relies on starting from
 * zero. The fixture registers two icon resources for LoadImageW and LoadIconW to draw from and
 * resets them afterwards. Their pictures are each filled with one palette index, which lets a test
 * tell from a single pixel which resource an image came from.
 */
#include <string>

#include "platform/ui/Gdi.h"
#include "platform/ui/Resources.h"
#include "window_test_support.h"

namespace {

using namespace plat;

constexpr int kTabIcon = 108;
constexpr int kAppIcon = 101;

// Builds a square picture with one byte per pixel, so size 16 gives 256 bytes, all equal to fill.
// Only that palette entry is given a colour here.
IconImage Picture(int size, BYTE fill) {
  IconImage image;
  image.width = size;
  image.height = size;
  image.pixels.assign(static_cast<std::size_t>(size * size), fill);
  image.palette[fill] = RGB(128, 0, 128);
  return image;
}

class GdiObjectsTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    uitest::UiTest::SetUp();
    // Clears the registry before filling it, so the tests see only the two resources below.
    ResetResources();
    // The fills 3, 1 and 2 differ on purpose: the image list test reads them back to see which
    // picture a slot holds. The second resource carries two sizes, so a load has to choose between
    // them.
    RegisterResource(kTabIcon, IconTemplate{{Picture(16, 3)}});
    RegisterResource(kAppIcon, IconTemplate{{Picture(16, 1), Picture(32, 2)}});
  }
  void TearDown() override {
    ResetResources();
    uitest::UiTest::TearDown();
  }
};

TEST_F(GdiObjectsTest, CreatedObjectsAreCountedUntilDeleted) {
  LOGFONTW logFont;
  logFont.lfHeight = -12;
  logFont.lfCharSet = RUSSIAN_CHARSET;
  const char16_t name[] = u"Tahoma";
  // std::end of the array lies past the terminating zero, so the copy carries the terminator into
  // lfFaceName.
  std::copy(std::begin(name), std::end(name), logFont.lfFaceName);
  HFONT font = CreateFontIndirectW(&logFont);
  HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
  ASSERT_NE(font, nullptr);
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(GetGdiCounts().fonts, 1);
  EXPECT_EQ(GetGdiCounts().brushes, 1);
  EXPECT_EQ(std::u16string(FontInfo(font)->lfFaceName), u"Tahoma");
  EXPECT_EQ(FontInfo(font)->lfCharSet, RUSSIAN_CHARSET);
  LOGFONTW copy;
  // The result is the number of bytes written, here the whole structure.
  EXPECT_EQ(GetObjectW(font, sizeof(copy), &copy), static_cast<int>(sizeof(LOGFONTW)));
  EXPECT_EQ(copy.lfHeight, -12);
  COLORREF color = 0;
  EXPECT_TRUE(BrushColor(brush, &color));
  EXPECT_EQ(color, RGB(255, 255, 255));

  EXPECT_EQ(DeleteObject(font), TRUE);
  EXPECT_EQ(DeleteObject(brush), TRUE);
  const GdiCounts counts = GetGdiCounts();
  EXPECT_EQ(counts.Alive(), 0);
  EXPECT_EQ(counts.created, 2);
  EXPECT_EQ(counts.released, 2);
  EXPECT_EQ(counts.badReleases, 0);
  // Once deleted, the handle no longer resolves, so lookups give null rather than old data.
  EXPECT_EQ(FontInfo(font), nullptr);
}

TEST_F(GdiObjectsTest, StockObjectsAndNoHandleAreIgnoredByDelete) {
  // Deleting a stock object reports success yet does nothing, however often it is repeated. It
  // adds nothing to created or badReleases, and the black brush can still be read below.
  for (int stock : {WHITE_BRUSH, BLACK_BRUSH, SYSTEM_FONT}) {
    HGDIOBJ object = GetStockObject(stock);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(GetStockObject(stock), object);
    EXPECT_EQ(DeleteObject(object), TRUE);
    EXPECT_EQ(DeleteObject(object), TRUE);
  }
  // A null handle fails the call but is not counted as a bad release.
  EXPECT_EQ(DeleteObject(nullptr), FALSE);
  EXPECT_EQ(GetStockObject(999), nullptr);
  const GdiCounts counts = GetGdiCounts();
  EXPECT_EQ(counts.created, 0);
  EXPECT_EQ(counts.badReleases, 0);
  COLORREF color = 0;
  EXPECT_TRUE(BrushColor(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), &color));
  EXPECT_EQ(color, RGB(0, 0, 0));
  ASSERT_NE(FontInfo(static_cast<HFONT>(GetStockObject(SYSTEM_FONT))), nullptr);
}

TEST_F(GdiObjectsTest, ADoubleDeleteFailsAndIsCounted) {
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  EXPECT_EQ(DeleteObject(brush), TRUE);
  EXPECT_EQ(DeleteObject(brush), FALSE);
  HICON icon = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(kTabIcon), IMAGE_ICON, 16, 16, 0));
  EXPECT_EQ(DestroyIcon(icon), TRUE);
  EXPECT_EQ(DestroyIcon(icon), FALSE);
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR, 2, 0);
  EXPECT_EQ(ImageList_Destroy(list), TRUE);
  EXPECT_EQ(ImageList_Destroy(list), FALSE);
  // One failed second release each for the brush, the icon and the image list makes 3. Alive()
  // stays at 0, so a failed release does not lower the count again.
  EXPECT_EQ(GetGdiCounts().badReleases, 3);
  EXPECT_EQ(GetGdiCounts().Alive(), 0);
}

TEST_F(GdiObjectsTest, DeviceContextsKeepTheirColours) {
  HWND window = Top();
  HDC dc = GetDC(window);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  // The setters return the colour they replace: a new context starts with black text on a white
  // background.
  EXPECT_EQ(SetTextColor(dc, RGB(0, 0, 255)), RGB(0, 0, 0));
  EXPECT_EQ(SetBkColor(dc, RGB(255, 255, 255)), RGB(255, 255, 255));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 255));
  EXPECT_EQ(GetGdiCounts().deviceContexts, 1);
  EXPECT_EQ(ReleaseDC(window, dc), 1);
  // A released context refuses changes with CLR_INVALID, and a destroyed window gives out no
  // context at all.
  EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
  EXPECT_EQ(GetGdiCounts().deviceContexts, 0);
  DestroyWindow(window);
  EXPECT_EQ(GetDC(window), nullptr);
}

TEST_F(GdiObjectsTest, IconsComeFromResourcesAtTheSizeAskedFor) {
  HICON small = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(kAppIcon), IMAGE_ICON, 16, 16, 0));
  HICON large = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(kAppIcon), IMAGE_ICON, 32, 32, 0));
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  // Two sizes of one resource are separate objects, each with its own handle to destroy, though
  // both report the same resource id.
  EXPECT_NE(small, large);
  EXPECT_EQ(IconPicture(small)->width, 16);
  EXPECT_EQ(IconPicture(large)->width, 32);
  EXPECT_EQ(IconResourceId(small), kAppIcon);
  EXPECT_EQ(GetGdiCounts().icons, 2);
  EXPECT_EQ(LoadImageW(nullptr, MAKEINTRESOURCEW(999), IMAGE_ICON, 16, 16, 0), nullptr);
  EXPECT_EQ(LoadImageW(nullptr, MAKEINTRESOURCEW(kAppIcon), 0, 16, 16, 0), nullptr);  // not an icon
  DestroyIcon(small);
  DestroyIcon(large);
  EXPECT_EQ(GetGdiCounts().Alive(), 0);
}

TEST_F(GdiObjectsTest, LoadIconGivesOneSharedIconThatIsNeverDestroyed) {
  HICON first = LoadIconW(nullptr, MAKEINTRESOURCEW(kAppIcon));
  HICON second = LoadIconW(nullptr, MAKEINTRESOURCEW(kAppIcon));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  // LoadIconW takes no size and picks the 32 pixel picture from the two registered.
  EXPECT_EQ(IconPicture(first)->width, 32);
  // Destroying a shared icon reports success but leaves it usable, as the picture lookup after it
  // shows.
  EXPECT_EQ(DestroyIcon(first), TRUE);
  EXPECT_NE(IconPicture(first), nullptr);
  EXPECT_EQ(GetGdiCounts().icons, 0);  // shared icons are not a leak
  EXPECT_EQ(GetGdiCounts().badReleases, 0);
}

TEST_F(GdiObjectsTest, AnImageListKeepsCopiesOfTheIconsAppended) {
  HIMAGELIST list = ImageList_Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), ILC_COLOR, 2, 0);
  ASSERT_NE(list, nullptr);
  int expected = 0;
  for (int id : {kTabIcon, kAppIcon, kTabIcon}) {
    HICON icon = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(id), IMAGE_ICON, 16, 16, 0));
    // Index -1 appends and returns the new slot, so the three passes expect 0, 1 and 2.
    EXPECT_EQ(ImageList_ReplaceIcon(list, -1, icon), expected++);
    DestroyIcon(icon);  // the list keeps its copy
  }
  EXPECT_EQ(ImageList_GetImageCount(list), 3);  // past the initial size of 2
  // Slot 1 came from kAppIcon, whose 16 pixel picture is filled with 1; replacing it with
  // kTabIcon's turns the pixel into 3.
  EXPECT_EQ(ImageListPicture(list, 1)->pixels.front(), 1);
  HICON replacement = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(kTabIcon), IMAGE_ICON, 16, 16, 0));
  EXPECT_EQ(ImageList_ReplaceIcon(list, 1, replacement), 1);
  EXPECT_EQ(ImageListPicture(list, 1)->pixels.front(), 3);
  // With three images, slot 7 does not exist, and a null icon cannot be appended; both are refused
  // with -1.
  EXPECT_EQ(ImageList_ReplaceIcon(list, 7, replacement), -1);
  EXPECT_EQ(ImageList_ReplaceIcon(list, -1, nullptr), -1);
  DestroyIcon(replacement);
  int width = 0;
  // A null pointer is accepted for a dimension the caller does not want.
  EXPECT_TRUE(ImageListSize(list, &width, nullptr));
  EXPECT_EQ(width, 16);
  EXPECT_EQ(ImageList_Destroy(list), TRUE);
  EXPECT_EQ(ImageList_GetImageCount(list), 0);
  const GdiCounts counts = GetGdiCounts();
  EXPECT_EQ(counts.Alive(), 0);
  EXPECT_EQ(counts.badReleases, 0);
  // Four icons and the list were made and released, and the copies held by the list leave no
  // imbalance.
  EXPECT_EQ(counts.created, counts.released);
}

}  // namespace
