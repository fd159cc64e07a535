/*
 * Drives the window system through its public calls alone and checks return values, message order
 * and lifetimes, with nothing drawn. A test creates windows of the recording class, acts on them,
 * then reads back either the state or the log of messages that their procedure kept. Where a test
 * must act in the middle of a message, it installs a hook, which sees the message before the
 * default handling and may answer in its place. Hooks capture the test's locals by reference, so
 * they are only good until the test body ends; the fixture drops them before it resets the window
 * system. The log also holds the messages of creation, so tests that compare a whole sequence
 * clear it first.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "platform/ui/Window.h"
#include "window_test_support.h"

namespace {

using namespace plat;
using uitest::CountOf;
using uitest::Events;
using uitest::MessagesOf;
using uitest::TheHook;

// Adds nothing to the shared fixture; the name only groups these tests.
class WindowSystemTest : public uitest::UiTest {};

// The hook runs inside CreateWindowExW, before the caller has the handle, so it must take the
// handle from its own argument. The address of sawCreate serves as the creation parameter and has
// to arrive unchanged in lpCreateParams, while cx is the width argument, 50. No message may come
// before WM_CREATE, which the front of the log shows.
TEST_F(WindowSystemTest, CreateSendsWmCreateBeforeItReturns) {
  bool sawCreate = false;
  TheHook() = [&](HWND window, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_CREATE) {
      sawCreate = true;
      EXPECT_TRUE(IsWindow(window));
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      EXPECT_EQ(create->lpCreateParams, &sawCreate);
      EXPECT_EQ(std::u16string(create->lpszName), u"title");
      EXPECT_EQ(create->cx, 50);
    }
    return std::nullopt;
  };
  HWND window = CreateWindowExW(0, uitest::kTestClass, u"title", 0, 1, 2, 50, 60, nullptr, nullptr, nullptr,
                                &sawCreate);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(sawCreate);
  EXPECT_EQ(MessagesOf(window).front(), WM_CREATE);
}

// The caller gets null from a failed creation, so the hook saves the handle to let the test look
// at the window afterwards. A refused window still gets one WM_DESTROY, which lets a procedure
// release what it set up in WM_CREATE, and then leaves no entry behind.
TEST_F(WindowSystemTest, MinusOneFromWmCreateFailsTheCreation) {
  HWND created = nullptr;
  TheHook() = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_CREATE) {
      created = window;
      return -1;
    }
    return std::nullopt;
  };
  EXPECT_EQ(Top(), nullptr);
  EXPECT_FALSE(IsWindow(created));
  EXPECT_EQ(CountOf(created, WM_DESTROY), 1);
  EXPECT_EQ(WindowCount(), 0u);
}

// Three ways to fail with null: a class nobody registered, WS_CHILD with no parent at all, and a
// parent whose handle is already dead.
TEST_F(WindowSystemTest, UnknownClassOrMissingParentFails) {
  EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(CreateWindowExW(0, uitest::kTestClass, u"", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  HWND top = Top();
  DestroyWindow(top);
  EXPECT_EQ(Child(top, 5), nullptr);
}

// The fixture has registered TestWindow, so the lower-case name clashes and gives 0, while the
// upper-case name finds the same class.
TEST_F(WindowSystemTest, ClassNamesIgnoreCaseAndCannotBeRegisteredTwice) {
  WNDCLASSW wc;
  wc.lpfnWndProc = uitest::RecordingProc;
  wc.lpszClassName = u"testwindow";
  EXPECT_EQ(RegisterClassW(&wc), 0);
  EXPECT_NE(CreateWindowExW(0, u"TESTWINDOW", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  // The window created just above is still alive here, and that does not hold the class back. Once
  // it is gone, Top() finds no class and returns null.
  EXPECT_EQ(UnregisterClassW(u"TestWindow", nullptr), TRUE);
  EXPECT_EQ(Top(), nullptr);
}

TEST_F(WindowSystemTest, ChildIdsAndLookups) {
  HWND top = Top();
  HWND a = Child(top, 110);
  HWND b = Child(top, 111);
  EXPECT_EQ(GetDlgItem(top, 111), b);
  EXPECT_EQ(GetDlgItem(top, 112), nullptr);
  EXPECT_EQ(GetDlgCtrlID(a), 110);
  EXPECT_EQ(GetWindowLongPtrW(a, GWLP_ID), 110);
  EXPECT_EQ(GetParent(a), top);
  EXPECT_EQ(GetParent(top), nullptr);
  char16_t name[32] = {};
  // The result is the length without the terminator: TestWindow has 10 units. The name comes back
  // as it was registered.
  EXPECT_EQ(GetClassNameW(a, name, 32), 10);
  EXPECT_EQ(std::u16string(name), u"TestWindow");
}

// The pop-up is given a child as its parent, but ownership goes to a top-level window, so the
// system climbs from child to main. The last check shows that being owned does not make the pop-up
// a child: main still lists one child only.
TEST_F(WindowSystemTest, TopLevelWindowCreatedWithAParentIsOwnedByItsTopLevelWindow) {
  HWND main = Top();
  HWND child = Child(main, 1);
  HWND popup = Top(WS_POPUP, child);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(GetWindow(popup, GW_OWNER), main);
  EXPECT_EQ(GetParent(popup), main);  // an owned pop-up's parent is its owner
  EXPECT_TRUE(ChildWindows(main) == std::vector<HWND>{child});
}

// The log is cleared after the four creations so that only the destruction is compared. Parents
// come before their children here, so a handler of WM_DESTROY can still use its child windows,
// while an owned window goes before its owner.
TEST_F(WindowSystemTest, DestroyingAWindowDestroysOwnedWindowsThenItselfThenChildren) {
  HWND main = Top();
  HWND child = Child(main, 1);
  HWND grandchild = Child(child, 2);
  HWND owned = Top(WS_POPUP, main);
  Events().clear();
  EXPECT_EQ(DestroyWindow(main), TRUE);
  std::vector<HWND> order;
  for (const auto& event : Events()) {
    if (event.message == WM_DESTROY) order.push_back(event.window);
  }
  EXPECT_EQ(order, (std::vector<HWND>{owned, main, child, grandchild}));
  for (HWND window : {main, child, grandchild, owned}) EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(WindowCount(), 0u);
  EXPECT_TRUE(TopLevelWindows().empty());
}

// A handler may still look up and read its controls during WM_DESTROY. Both the handle and the
// search by id must work at that moment, so children have to stay linked to the parent until its
// handler returns.
TEST_F(WindowSystemTest, ChildrenAreAliveWhileTheParentHandlesWmDestroy) {
  HWND main = Top();
  HWND child = Child(main, 1);
  bool childAlive = false;
  TheHook() = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (window == main && message == WM_DESTROY) childAlive = IsWindow(child) && GetDlgItem(main, 1) == child;
    return std::nullopt;
  };
  DestroyWindow(main);
  EXPECT_TRUE(childAlive);
}

TEST_F(WindowSystemTest, AWindowBeingDestroyedIsNotDestroyedTwice) {
  HWND main = Top();
  HWND child = Child(main, 1);
  HWND owned = Top(WS_POPUP, main);
  // Every WM_DESTROY handler destroys itself, its parent and the others again.
  TheHook() = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_DESTROY) {
      // The window whose handler is running is already marked as going, so a second request for it
      // is refused. The next three results are not checked, because they depend on how far the
      // outer destruction has come; what counts is that each window ends with one WM_DESTROY.
      EXPECT_EQ(DestroyWindow(window), FALSE);
      DestroyWindow(main);
      DestroyWindow(child);
      DestroyWindow(owned);
    }
    return std::nullopt;
  };
  DestroyWindow(main);
  for (HWND window : {main, child, owned}) {
    EXPECT_EQ(CountOf(window, WM_DESTROY), 1);
    EXPECT_FALSE(IsWindow(window));
  }
}

// The window dies while its own procedure is still on the stack. SendMessageW must therefore not
// need the window after the call returns, yet still has to hand back the 42 that the procedure
// answered.
TEST_F(WindowSystemTest, DestroyFromInsideTheWindowsOwnProcedure) {
  constexpr UINT kDestroyMe = WM_USER + 7;
  HWND window = Top();
  TheHook() = [&](HWND self, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == kDestroyMe) {
      DestroyWindow(self);
      EXPECT_FALSE(IsWindow(self));
      return 42;
    }
    return std::nullopt;
  };
  EXPECT_EQ(SendMessageW(window, kDestroyMe, 0, 0), 42);
  EXPECT_FALSE(IsWindow(window));
}

// No hook is set, so WM_CLOSE reaches DefWindowProcW, which destroys the window and its child with
// it.
TEST_F(WindowSystemTest, WmCloseByDefaultDestroysTheWindow) {
  HWND window = Top();
  HWND child = Child(window, 3);
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(IsWindow(child));
}

// A model that reports its own release through a counter in the test. The window owns the model,
// so the counter must outlive the window.
struct CountedModel : WindowModel {
  explicit CountedModel(int* released, HWND window) : released_(released), window_(window) {}
  ~CountedModel() override {
    ++*released_;
    // Released after WM_DESTROY, when the handle is already dead.
    EXPECT_FALSE(IsWindow(window_));
  }
  // Points to the test's local variable and is not owned.
  int* released_;
  HWND window_;
};

// Pins both ends of the model's life: the WM_DESTROY handler can still fetch it, and by the time
// DestroyWindow returns it has been released exactly once.
TEST_F(WindowSystemTest, TheModelIsReleasedAfterWmDestroy) {
  int released = 0;
  HWND window = Top();
  SetWindowModel(window, std::make_unique<CountedModel>(&released, window));
  bool modelDuringDestroy = false;
  TheHook() = [&](HWND self, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_DESTROY) modelDuringDestroy = GetModel<CountedModel>(self) != nullptr;
    return std::nullopt;
  };
  DestroyWindow(window);
  EXPECT_TRUE(modelDuringDestroy);
  EXPECT_EQ(released, 1);
}

// With the two lowest bits clear, a caller can carry a flag in a handle, as SetForegroundWindow
// allows. Each of the 50 windows is destroyed before the next is made, which is when a handle
// would be reused; insert reports false for a value seen before.
TEST_F(WindowSystemTest, HandlesAreNeverReusedAndKeepTheirLowBitsClear) {
  std::set<HWND> seen;
  for (int i = 0; i < 50; ++i) {
    HWND window = Top();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(window) & 3u, 0u);
    EXPECT_TRUE(seen.insert(window).second);
    DestroyWindow(window);
  }
  ResetWindowSystem();
  // The reset dropped the registered class too, so SetUp has to register it again. Without that
  // Top() would return null, which is not in the set either, and the check below would prove
  // nothing.
  SetUp();
  EXPECT_EQ(seen.count(Top()), 0u);
}

// The second window is made right after the first has died, so it may take over the same storage.
// Calls with the old handle must still find nothing: the text length is 0 for the dead handle and
// 5 for the live one.
TEST_F(WindowSystemTest, AStaleHandleMissesTheWindowThatTookItsPlace) {
  HWND dead = Top();
  DestroyWindow(dead);
  HWND alive = Top();
  SetWindowTextW(alive, u"alive");
  EXPECT_NE(alive, dead);
  EXPECT_FALSE(IsWindow(dead));
  EXPECT_EQ(GetWindowTextLengthW(dead), 0);
  EXPECT_EQ(GetWindowTextLengthW(alive), 5);
  // Values next to a live handle, and small integers, name no window.
  const auto token = reinterpret_cast<std::uintptr_t>(alive);
  // The offsets 1 and 2 give values with low bits set, and 4 on either side gives values that look
  // like proper handles. IsWindow must match the whole value, not round it to the nearest handle.
  for (std::uintptr_t value : {token + 1, token + 2, token + 4, token - 4, std::uintptr_t{1},
                               std::uintptr_t{4}}) {
    EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(value))) << value;
  }
  EXPECT_EQ(WindowCount(), 1u);
}

// Every call must give its plain failure value without touching its outputs. The buffer and the
// rectangle therefore start with known contents, which are compared after both rounds.
TEST_F(WindowSystemTest, DeadAndNullHandlesAreIgnored) {
  HWND dead = Top();
  DestroyWindow(dead);
  char16_t buffer[8] = u"keep";
  RECT rect{1, 2, 3, 4};
  // The cast is needed because the elements of a braced list in a range-for must share one type,
  // and nullptr alone does not have the type HWND.
  for (HWND window : {static_cast<HWND>(nullptr), dead}) {
    SCOPED_TRACE(window == nullptr ? "null" : "dead");
    EXPECT_EQ(SendMessageW(window, WM_USER, 1, 2), 0);
    EXPECT_EQ(PostMessageW(window, WM_USER, 1, 2), FALSE);
    EXPECT_EQ(DestroyWindow(window), FALSE);
    EXPECT_EQ(SetWindowTextW(window, u"x"), FALSE);
    EXPECT_EQ(GetWindowTextW(window, buffer, 8), 0);
    EXPECT_EQ(GetWindowTextLengthW(window), 0);
    EXPECT_EQ(GetWindowRect(window, &rect), FALSE);
    EXPECT_EQ(GetClientRect(window, &rect), FALSE);
    EXPECT_EQ(MoveWindow(window, 0, 0, 1, 1, TRUE), FALSE);
    EXPECT_EQ(ShowWindow(window, SW_SHOW), FALSE);
    EXPECT_EQ(IsWindowVisible(window), FALSE);
    EXPECT_EQ(UpdateWindow(window), FALSE);
    EXPECT_EQ(EnableWindow(window, FALSE), FALSE);
    EXPECT_EQ(IsWindowEnabled(window), FALSE);
    EXPECT_EQ(BringWindowToTop(window), FALSE);
    EXPECT_EQ(SetForegroundWindow(window), FALSE);
    EXPECT_EQ(SetFocus(window), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetDlgItem(window, 1), nullptr);
    EXPECT_EQ(GetDlgCtrlID(window), 0);
    EXPECT_EQ(GetParent(window), nullptr);
    EXPECT_EQ(GetWindow(window, GW_CHILD), nullptr);
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE), 0);
    EXPECT_EQ(SetWindowLongPtrW(window, GWLP_USERDATA, 5), 0);
    EXPECT_EQ(GetWindowModel(window), nullptr);
    EXPECT_EQ(RepaintRequests(window), 0);
  }
  EXPECT_EQ(std::u16string(buffer), u"keep");
  EXPECT_EQ(rect.right, 3);
  // Calls on a dead or null window must not be logged as repaint requests either, not even
  // UpdateWindow.
  EXPECT_EQ(TotalRepaintRequests(), 0u);
}

// A screen size and the rectangle that a window placed by default gets on it, in screen
// coordinates.
struct DefaultPlaceCase {
  int screenWidth;
  int screenHeight;
  RECT expected;
};

// The default place leaves 26 units free at the top and 26 at the bottom, over the full width. A
// screen 320 high gives 26 to 294, one 640 high gives 26 to 614, and one 240 high gives 26 to 214.
TEST_F(WindowSystemTest, UseDefaultGivesTheScreenBetweenTheBars) {
  const DefaultPlaceCase cases[] = {
      {240, 320, {0, 26, 240, 294}},
      {480, 640, {0, 26, 480, 614}},
      {320, 240, {0, 26, 320, 214}},
  };
  for (const auto& c : cases) {
    // The size has to be set before the window is created, since the default place is worked out
    // from it.
    SetScreenSize(c.screenWidth, c.screenHeight);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), c.screenWidth);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), c.screenHeight);
    HWND window = CreateWindowExW(0, uitest::kTestClass, u"", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    RECT rect;
    ASSERT_EQ(GetWindowRect(window, &rect), TRUE);
    EXPECT_EQ(rect.left, c.expected.left);
    EXPECT_EQ(rect.top, c.expected.top);
    EXPECT_EQ(rect.right, c.expected.right);
    EXPECT_EQ(rect.bottom, c.expected.bottom);
    RECT client;
    GetClientRect(window, &client);
    // The client area starts at 0,0 and is as large as the window itself, so for the first case it
    // is 240 by 268.
    EXPECT_EQ(client.right, c.expected.right - c.expected.left);
    EXPECT_EQ(client.bottom, c.expected.bottom - c.expected.top);
  }
}

// The screen size is shared state that other tests change, so these values also rely on the reset
// in SetUp putting it back to 240 by 320.
TEST_F(WindowSystemTest, SystemMetricsDefaults) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 240);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 320);
  EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
  EXPECT_EQ(GetSystemMetrics(SM_CYSMICON), 16);
  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
}

// Positions are relative to the parent and add up on the way to the screen. With top at 0,26 and
// child at 10,30, inner at 1,2 lies at 11,58. After the move, child starts at 20 and 26 + 40 = 66,
// and its size of 50 by 60 puts the far corner at 70,126.
TEST_F(WindowSystemTest, ChildRectanglesAreOnTheScreen) {
  HWND top = CreateWindowExW(0, uitest::kTestClass, u"", 0, 0, 26, 240, 268, nullptr, nullptr, nullptr, nullptr);
  HWND child = Child(top, 1, 10, 30);
  HWND inner = Child(child, 2, 1, 2);
  RECT rect;
  GetWindowRect(inner, &rect);
  EXPECT_EQ(rect.left, 11);
  EXPECT_EQ(rect.top, 58);
  MoveWindow(child, 20, 40, 50, 60, FALSE);
  GetWindowRect(child, &rect);
  EXPECT_EQ(rect.left, 20);
  EXPECT_EQ(rect.top, 66);
  EXPECT_EQ(rect.right, 70);
  EXPECT_EQ(rect.bottom, 126);
  // One MoveWindow that changes both place and size sends one message of each kind. Creation sends
  // neither, or the counts would be higher.
  EXPECT_EQ(CountOf(child, WM_SIZE), 1);
  EXPECT_EQ(CountOf(child, WM_MOVE), 1);
}

// The 3 is the length of the title that Top() gives. That title is not set through WM_SETTEXT, so
// the count of 1 further down belongs to the one SetWindowTextW call before it.
TEST_F(WindowSystemTest, WindowTextThroughTheDefaultProcedure) {
  HWND window = Top();
  EXPECT_EQ(GetWindowTextLengthW(window), 3);
  EXPECT_EQ(SetWindowTextW(window, u"Lectaria"), TRUE);
  char16_t buffer[5];
  EXPECT_EQ(GetWindowTextW(window, buffer, 5), 4);  // cut to fit with its terminator
  EXPECT_EQ(std::u16string(buffer), u"Lect");
  EXPECT_EQ(GetWindowTextLengthW(window), 8);
  EXPECT_EQ(CountOf(window, WM_SETTEXT), 1);
  EXPECT_EQ(CountOf(window, WM_GETTEXT), 1);
  // A null text is taken as an empty one.
  SetWindowTextW(window, nullptr);
  EXPECT_EQ(GetWindowTextLengthW(window), 0);
}

TEST_F(WindowSystemTest, EachNewTextReplacesTheWholeOldOne) {
  HWND window = Top();
  // Shorter, longer and empty texts after each other, as a label rewritten
  // in place gets them; a resource id reads as no text.
  const std::u16string texts[] = {u"Genesis 50:26", u"Job 1:1", u"", u"Revelation of John 22:21",
                                  u"Ruth 4:22"};
  for (const std::u16string& text : texts) {
    SetWindowTextW(window, text.c_str());
    char16_t buffer[64] = {};
    EXPECT_EQ(GetWindowTextW(window, buffer, 64), static_cast<int>(text.size()));
    EXPECT_EQ(std::u16string(buffer), text);
  }
  // The pointer here has the value 7 and points at no text, so the handler must recognise it as an
  // id before it reads any characters.
  SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCEW(7)));
  EXPECT_EQ(GetWindowTextLengthW(window), 0);
}

// A text made when it is read: every read after a change sees what the
// maker writes then, reads without a change in between make nothing, and a
// WM_SETTEXT ends it.
TEST_F(WindowSystemTest, ATextMakerWritesTheTextWhenItIsRead) {
  HWND window = Top();
  // Counts the runs of the maker. The maker captures this and verse by reference, so it sees the
  // value that verse has when the text is read, not when the window was marked.
  int made = 0;
  int verse = 1;
  auto read = [&] {
    char16_t buffer[64] = {};
    GetWindowTextW(window, buffer, 64);
    return std::u16string(buffer);
  };
  EXPECT_EQ(SetWindowTextMaker(window,
                               [&](std::u16string& text) {
                                 ++made;
                                 text = u"Ruth 1:" +
                                        std::u16string(1, static_cast<char16_t>(u'0' + verse));
                               }),
            TRUE);
  // Installing the maker does not run it.
  EXPECT_EQ(made, 0);
  EXPECT_EQ(read(), u"Ruth 1:1");
  // The length comes from the text already made for the read before it, so the count stays at 1.
  EXPECT_EQ(GetWindowTextLengthW(window), 8);
  EXPECT_EQ(made, 1);
  // Four marks in a row cost nothing until someone reads. The loop leaves verse at 6, one past its
  // last round, and so the next read gives verse 6 after a single further run of the maker.
  for (verse = 2; verse <= 5; ++verse) EXPECT_EQ(MarkWindowTextChanged(window), TRUE);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(read(), u"Ruth 1:6");
  EXPECT_EQ(read(), u"Ruth 1:6");
  EXPECT_EQ(made, 2);

  SetWindowTextW(window, u"Looking for books");
  // The plain text has removed the maker, so there is nothing left to mark, and FALSE says so.
  EXPECT_EQ(MarkWindowTextChanged(window), FALSE);
  EXPECT_EQ(read(), u"Looking for books");
  EXPECT_EQ(made, 2);
  EXPECT_EQ(SetWindowTextMaker(nullptr, [](std::u16string&) {}), FALSE);
  EXPECT_EQ(MarkWindowTextChanged(nullptr), FALSE);
}

TEST_F(WindowSystemTest, FontAndStaticColoursByDefault) {
  HWND window = Top();
  auto font = reinterpret_cast<WPARAM>(&window);  // any token: the default procedure only keeps it
  SendMessageW(window, WM_SETFONT, font, FALSE);
  EXPECT_EQ(static_cast<WPARAM>(SendMessageW(window, WM_GETFONT, 0, 0)), font);
  // The last argument of WM_SETFONT decides about the repaint: FALSE stores the font silently,
  // TRUE adds one request.
  EXPECT_EQ(RepaintRequests(window), 0);
  SendMessageW(window, WM_SETFONT, font, TRUE);
  EXPECT_EQ(RepaintRequests(window), 1);
  EXPECT_EQ(DefWindowProcW(window, WM_CTLCOLORSTATIC, 0, 0), 0);
}

// ShowWindow answers whether the window itself was shown before the call, whereas IsWindowVisible
// also needs every parent to be shown. Showing top thus makes the child visible without changing
// the child's own style or sending it a message.
TEST_F(WindowSystemTest, ShowAndVisibilityFollowTheParents) {
  HWND top = Top(0);
  HWND child = Child(top, 1);
  EXPECT_EQ(IsWindowVisible(child), FALSE);  // its parent is hidden
  EXPECT_EQ(ShowWindow(top, SW_SHOW), FALSE);
  EXPECT_EQ(IsWindowVisible(child), TRUE);
  EXPECT_EQ(ShowWindow(child, SW_HIDE), TRUE);
  EXPECT_EQ(IsWindowVisible(child), FALSE);
  EXPECT_EQ(ShowWindow(child, SW_HIDE), FALSE);
  EXPECT_EQ(CountOf(child, WM_SHOWWINDOW), 1);  // only a change is told
  EXPECT_EQ(GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE, 0);
}

// The result of EnableWindow is true when the window was disabled before, so the first call on an
// enabled window gives FALSE. Three calls send two WM_ENABLE messages, because the middle one
// changes nothing.
TEST_F(WindowSystemTest, EnableReportsTheEarlierState) {
  HWND window = Top();
  EXPECT_EQ(IsWindowEnabled(window), TRUE);
  EXPECT_EQ(EnableWindow(window, FALSE), FALSE);  // was enabled
  EXPECT_EQ(IsWindowEnabled(window), FALSE);
  EXPECT_EQ(EnableWindow(window, FALSE), TRUE);   // was disabled
  EXPECT_EQ(EnableWindow(window, TRUE), TRUE);
  EXPECT_EQ(IsWindowEnabled(window), TRUE);
  EXPECT_EQ(CountOf(window, WM_ENABLE), 2);
}

// UpdateWindow and InvalidateRect both count as requests and share one log, in the order of the
// calls. Repeated requests for the same window are not merged.
TEST_F(WindowSystemTest, UpdateWindowIsACountedRepaintRequest) {
  HWND a = Top();
  HWND b = Top();
  ClearRepaintLog();
  UpdateWindow(a);
  UpdateWindow(b);
  UpdateWindow(a);
  InvalidateRect(b, nullptr, TRUE);
  EXPECT_EQ(RepaintRequests(a), 2);
  EXPECT_EQ(RepaintRequests(b), 2);
  EXPECT_EQ(RepaintLog(), (std::vector<HWND>{a, b, a, b}));
  EXPECT_EQ(TotalRepaintRequests(), 4u);
  EXPECT_EQ(CountOf(a, WM_PAINT), 0);  // nothing is painted headless
}

// With a capacity of N the test makes N + 2 requests: one for b, N for a and one more for b. The
// log keeps the last N, which are N - 1 for a followed by the final one for b.
TEST_F(WindowSystemTest, TheRepaintLogKeepsTheMostRecentRequestsInOrder) {
  HWND a = Top();
  HWND b = Top();
  ClearRepaintLog();
  UpdateWindow(b);
  for (std::size_t i = 0; i < kRepaintLogCapacity; ++i) UpdateWindow(a);
  UpdateWindow(b);
  const std::vector<HWND> log = RepaintLog();
  ASSERT_EQ(log.size(), kRepaintLogCapacity);
  EXPECT_EQ(log.front(), a);  // the first request for b has left the log
  EXPECT_EQ(log.back(), b);
  EXPECT_EQ(std::count(log.begin(), log.end(), b), 1);
  // Clearing a log that has already overflowed must also restart its order, so that the next
  // request is its only entry.
  ClearRepaintLog();
  UpdateWindow(b);
  EXPECT_EQ(RepaintLog(), std::vector<HWND>{b});
}

// Children created later lie below earlier ones. Raising c gives c, a, b, and raising b after that
// gives b, c, a.
TEST_F(WindowSystemTest, ZOrderOfSiblings) {
  HWND top = Top();
  HWND a = Child(top, 1);
  HWND b = Child(top, 2);
  HWND c = Child(top, 3);
  EXPECT_EQ(ChildWindows(top), (std::vector<HWND>{a, b, c}));  // creation order, first on top
  EXPECT_EQ(GetWindow(top, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
  EXPECT_EQ(GetWindow(b, GW_HWNDLAST), c);
  BringWindowToTop(c);
  BringWindowToTop(b);
  EXPECT_EQ(ChildWindows(top), (std::vector<HWND>{b, c, a}));
  EXPECT_EQ(GetWindow(a, GW_HWNDFIRST), b);
}

// Top-level windows stack the other way from children: the newest is on top. Raising main takes
// its owned dialog along and keeps it above main, so both pass other.
TEST_F(WindowSystemTest, TopLevelWindowsComeOnTopAndKeepOwnedWindowsAbove) {
  HWND main = Top();
  HWND dialog = Top(WS_POPUP, main);
  HWND other = Top();
  EXPECT_EQ(TopLevelWindows(), (std::vector<HWND>{other, dialog, main}));
  BringWindowToTop(main);
  EXPECT_EQ(TopLevelWindows(), (std::vector<HWND>{dialog, main, other}));
}

// SetFocus returns the window that had the focus before. The loser is told first and each message
// names the other window in wParam, so either side can tell where the focus went or came from.
TEST_F(WindowSystemTest, FocusMovesWithKillAndSetFocus) {
  HWND top = Top();
  HWND a = Child(top, 1);
  HWND b = Child(top, 2);
  EXPECT_EQ(SetFocus(a), nullptr);
  Events().clear();
  EXPECT_EQ(SetFocus(b), a);
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[0].window, a);
  EXPECT_EQ(Events()[0].message, WM_KILLFOCUS);
  EXPECT_EQ(Events()[0].wParam, reinterpret_cast<WPARAM>(b));
  EXPECT_EQ(Events()[1].window, b);
  EXPECT_EQ(Events()[1].message, WM_SETFOCUS);
  EXPECT_EQ(Events()[1].wParam, reinterpret_cast<WPARAM>(a));
  EXPECT_EQ(GetFocus(), b);
  EXPECT_EQ(SetFocus(b), b);  // no change, no messages
  EXPECT_EQ(Events().size(), 2u);
  // Destroying the focused window must leave no focus behind, since GetFocus would otherwise
  // return a dead handle.
  DestroyWindow(b);
  EXPECT_EQ(GetFocus(), nullptr);
}

// Handles keep bit 0 clear, so a caller may set it as a flag, and this call removes it before the
// lookup. IsWindow does not do so and refuses such a value.
TEST_F(WindowSystemTest, SetForegroundWindowStripsTheLowestBit) {
  HWND main = Top();
  HWND dialog = Top(WS_POPUP, main);
  HWND other = Top();
  HWND flagged = reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(main) | 1u);
  EXPECT_EQ(SetForegroundWindow(flagged), TRUE);
  EXPECT_EQ(GetForegroundWindow(), main);
  EXPECT_EQ(TopLevelWindows(), (std::vector<HWND>{dialog, main, other}));
  EXPECT_EQ(CountOf(main, WM_ACTIVATE), 1);
  SetForegroundWindow(other);
  EXPECT_EQ(CountOf(main, WM_ACTIVATE), 2);  // the inactive notice
  EXPECT_EQ(GetActiveWindow(), other);
}

TEST_F(WindowSystemTest, WindowLongs) {
  HWND window = Top(WS_VISIBLE | WS_BORDER);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), WS_VISIBLE | WS_BORDER);
  // Setting a slot returns its earlier value, which starts at 0.
  EXPECT_EQ(SetWindowLongPtrW(window, GWLP_USERDATA, 77), 0);
  EXPECT_EQ(SetWindowLongPtrW(window, GWLP_USERDATA, 78), 77);
  EXPECT_EQ(GetWindowLongPtrW(window, GWLP_USERDATA), 78);
  EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&uitest::RecordingProc));
  // Writing the style takes effect at once: with WS_DISABLED in it the window counts as disabled,
  // though EnableWindow was never called.
  SetWindowLongPtrW(window, GWL_STYLE, WS_VISIBLE | WS_DISABLED);
  EXPECT_EQ(IsWindowEnabled(window), FALSE);
  EXPECT_EQ(GetWindowLongPtrW(window, 8), 0);  // the class has no window bytes
}

// Leaves every message to the default handling and records nothing, so its windows never show up
// in the event log.
LRESULT ExtraBytesProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

// The class asks for two slots. With a LONG_PTR of 8 bytes these are 16 bytes, with slots at
// offsets 0 and 8. Offset 16 is past the end and 3 is not a multiple of the slot size, so both
// read as 0.
TEST_F(WindowSystemTest, ClassWindowBytesArePointerSlots) {
  WNDCLASSW wc;
  wc.lpfnWndProc = ExtraBytesProc;
  wc.lpszClassName = u"Extra";
  wc.cbWndExtra = 2 * static_cast<int>(sizeof(LONG_PTR));
  ASSERT_NE(RegisterClassW(&wc), 0);
  HWND window = CreateWindowExW(0, u"Extra", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(SetWindowLongPtrW(window, 8, 123), 0);
  EXPECT_EQ(GetWindowLongPtrW(window, 8), 123);
  EXPECT_EQ(GetWindowLongPtrW(window, 16), 0);  // past the bytes
  EXPECT_EQ(GetWindowLongPtrW(window, 3), 0);   // not a slot
}

}  // namespace
