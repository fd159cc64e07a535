// Statics: SS_NOTIFY taps, icons and the colours asked from the parent.
#include "platform/ui/Gdi.h"
#include "platform/ui/Resources.h"
#include "tests/platform_ui/control_fixture.h"

namespace controls_test {
namespace {

// Checks three duties of a static control: reporting taps to its parent as WM_COMMAND, asking the
// parent for its colours, and holding an icon. The tests make a static under the fixture's parent
// window, act on it, and read what that parent recorded through Commands and Notes. Where the
// parent has to answer, a test installs Record().hook first, because the hook's return value
// becomes the reply to the message.
constexpr int kContactId = 1001;

class StaticTest : public ControlTest {};

TEST_F(StaticTest, OnlyANotifyingStaticReportsTaps) {
  HWND contact = Make(WC_STATICW, SS_NOTIFY, kContactId, u"someone@example.org");
  HWND label = Make(WC_STATICW, SS_LEFT | SS_NOPREFIX, -1, u"Bug reports to:");
  ASSERT_TRUE(TapStatic(contact));
  ASSERT_TRUE(TapStatic(contact));
  // The label lacks SS_NOTIFY, so its tap is refused and adds no command. The two taps on the
  // contact account for both entries counted below.
  EXPECT_FALSE(TapStatic(label));
  ASSERT_EQ(Commands().size(), 2u);
  EXPECT_EQ(Commands()[0].id, kContactId);
  EXPECT_EQ(Commands()[0].code, STN_CLICKED);
  EXPECT_EQ(Commands()[0].from, contact);
  // Disabling overrides SS_NOTIFY: the tap fails and the count stays at 2.
  EnableWindow(contact, FALSE);
  EXPECT_FALSE(TapStatic(contact));
  EXPECT_EQ(Commands().size(), 2u);
}

TEST_F(StaticTest, ColoursAreTheParentsAnswerToCtlColorStatic) {
  HWND contact = Make(WC_STATICW, SS_NOTIFY, kContactId, u"someone@example.org");
  // The brush and device context are made-up handle values. They are only passed along and
  // compared, never drawn with.
  auto* brush = reinterpret_cast<HBRUSH>(std::uintptr_t{0xB0});
  auto* dc = reinterpret_cast<HDC>(std::uintptr_t{0xDC});
  WPARAM seenDc = 0;
  Record().hook = [brush, &seenDc](const Note& note, WPARAM wParam, LPARAM) -> LRESULT {
    if (note.message != WM_CTLCOLORSTATIC) return 0;
    // WM_CTLCOLORSTATIC carries the device context in wParam. It is kept here so the test can see
    // that the caller's own one reached the parent.
    seenDc = wParam;
    return reinterpret_cast<LRESULT>(brush);
  };
  EXPECT_EQ(RequestStaticColors(contact, dc), brush);
  ASSERT_EQ(Notes().size(), 1u);
  EXPECT_EQ(Notes()[0].from, contact);
  EXPECT_EQ(seenDc, reinterpret_cast<WPARAM>(dc));
  EXPECT_EQ(RequestStaticColors(nullptr, dc), nullptr);
}

TEST_F(StaticTest, AnIconStaticLoadsItsIconAndKeepsTheOneItIsGiven) {
  IconTemplate picture;
  IconImage image;
  image.width = 16;
  image.height = 16;
  image.pixels.assign(16 * 16, 0);
  picture.images.push_back(image);
  RegisterResource(101, picture);
  // With SS_ICON the window text names the icon resource. MAKEINTRESOURCEW passes the number in
  // place of a string pointer, so the resource must be registered before the window is created.
  HWND icon = CreateWindowExW(0, WC_STATICW, MAKEINTRESOURCEW(101), WS_CHILD | WS_VISIBLE | SS_ICON, 0, 0, 21, 20,
                              parent_, nullptr, nullptr, nullptr);
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(GetModel<StaticModel>(icon), nullptr);
  EXPECT_EQ(GetModel<StaticModel>(icon)->iconId, 101);
  const LRESULT loaded = SendMessageW(icon, STM_GETICON, 0, 0);
  EXPECT_NE(loaded, 0);
  // Loading the same resource again gives the same handle, which is how the test knows that the
  // static holds icon 101 and not just some icon.
  EXPECT_EQ(loaded, reinterpret_cast<LRESULT>(LoadIconW(nullptr, MAKEINTRESOURCEW(101))));
  // The other way to name a resource by number is a string with a leading #, so "#112" is read as
  // 112. No icon is registered here under that number, yet the id is still kept.
  HWND named = Make(WC_STATICW, SS_ICON, 2, u"#112");
  EXPECT_EQ(GetModel<StaticModel>(named)->iconId, 112);
  auto* handle = reinterpret_cast<HICON>(std::uintptr_t{0x1C});
  // STM_SETICON returns the icon it replaces, here the one loaded at creation.
  EXPECT_EQ(SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(handle), 0), loaded);
  EXPECT_EQ(SendMessageW(icon, STM_GETICON, 0, 0), reinterpret_cast<LRESULT>(handle));
  ResetResources();
}

}  // namespace
}  // namespace controls_test
