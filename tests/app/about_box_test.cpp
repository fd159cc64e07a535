// The about box: its brush, its colours and its mail link.
#include <functional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/AboutBox.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/headless/Headless.h"

namespace app_test {
namespace {

using namespace plat;

// Opens the about box from the menu of a started program and checks what it owns, paints and
// launches. A test hands RunAbout a lambda, which is queued, runs inside the box's modal loop and
// is followed by the closing of the box, so checks after RunAbout see the state once the box has
// gone. Brush checks compare GetGdiCounts with a snapshot taken before the opening. The contact
// address comes from an environment variable shared by the whole process, so the fixture unsets it
// before start-up.
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class AboutBoxTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ::unsetenv(lct::kContactVariable);
    WriteThreeModules();
    Start();
  }

  // Opens "About" and runs `inside` while the box's own loop waits for
  // input; the box is closed with its OK button afterwards unless `inside`
  // closed it.
  static void RunAbout(const std::function<void(HWND)>& inside) {
    // The action has to be queued before the command is chosen, since the menu call returns only
    // after the modal loop has ended.
    QueueScriptedAction(WhenModalDialog(lct::IDD_ABOUT), [inside] {
      HWND box = ModalDialog();
      inside(box);
      // A lambda may have closed the box itself; OK is tapped only while that same box is still
      // the modal dialog.
      if (ModalDialog() == box) {
        EXPECT_TRUE(TapCaptionOk(box));
      }
    });
    ASSERT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_ABOUT));
    EXPECT_EQ(ModalDialog(), nullptr);
  }

  // The static items of the box in template order.
  static std::vector<HWND> Statics(HWND box) {
    std::vector<HWND> statics;
    for (HWND child : ChildWindows(box)) {
      char16_t name[32] = {};
      GetClassNameW(child, name, 32);
      if (std::u16string(name) == u"STATIC") statics.push_back(child);
    }
    return statics;
  }

  // Constructed with the fixture object, so before SetUp unsets the variable.
  SavedVariable savedContact_{lct::kContactVariable};
};

TEST_F(AboutBoxTest, EachOpeningHoldsOneBrushAndClosingReleasesIt) {
  const GdiCounts before = GetGdiCounts();
  // Three rounds expose a brush that outlives its box: the count has to fall back to the first
  // snapshot after each closing, not only after the last.
  for (int opening = 0; opening < 3; ++opening) {
    SCOPED_TRACE(opening);
    RunAbout([&](HWND box) {
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(GetGdiCounts().brushes, before.brushes + 1);
      HBRUSH brush = lct::AboutBrush();
      COLORREF color = 0;
      ASSERT_TRUE(BrushColor(brush, &color));
      EXPECT_EQ(color, kWhite);
    });
    EXPECT_EQ(lct::AboutBrush(), nullptr);
    EXPECT_EQ(GetGdiCounts().brushes, before.brushes);
  }
  EXPECT_EQ(GetGdiCounts().badReleases, before.badReleases);
  EXPECT_TRUE(IsWindowEnabled(App().MainWindow));
}

// WM_CLOSE releases the brush; the dialog manager then ends the box with
// its caption OK, and the destruction finds nothing left to release.
TEST_F(AboutBoxTest, ClosingTheBoxReleasesTheBrushOnce) {
  const GdiCounts before = GetGdiCounts();
  RunAbout([](HWND box) {
    // Sent rather than posted, so the handler has finished when the call returns and the brush can
    // be checked while the loop is still running.
    SendMessageW(box, WM_CLOSE, 0, 0);
    EXPECT_EQ(lct::AboutBrush(), nullptr);
  });
  EXPECT_EQ(GetGdiCounts().brushes, before.brushes);
  EXPECT_EQ(GetGdiCounts().badReleases, before.badReleases);
}

TEST_F(AboutBoxTest, TheBoxFillsTheScreenWithTheInputPanelDown) {
  // The panel is raised first, so finding it down inside the box shows that opening the box
  // lowered it.
  SipShowIM(SIPF_ON);
  RunAbout([](HWND box) {
    EXPECT_EQ(Text(box), u"About Lectaria");
    RECT rect;
    ASSERT_TRUE(GetWindowRect(box, &rect));
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_FALSE(InputPanelShown());
    EXPECT_EQ(Text(GetDlgItem(box, lct::IDC_CONTACT)), lct::kDefaultContactAddress);
  });
}

TEST_F(AboutBoxTest, TwoTapsOnTheContactStartTheLinkTwiceAndTheBoxStays) {
  RunAbout([](HWND box) {
    HWND contact = GetDlgItem(box, lct::IDC_CONTACT);
    ASSERT_TRUE(TapStatic(contact));
    ASSERT_TRUE(TapStatic(contact));
    EXPECT_EQ(ModalDialog(), box);
    EXPECT_TRUE(IsWindowVisible(box));
  });
  const std::vector<ShellRequest>& log = ShellExecuteLog();
  // Asserted before the loop, which would pass without checking anything on an empty log.
  ASSERT_EQ(log.size(), 2u);
  for (const ShellRequest& request : log) {
    EXPECT_EQ(request.file, u"mailto:bugs@lectaria.example");
    EXPECT_EQ(request.verb, u"open");
    EXPECT_EQ(request.mask, SEE_MASK_FLAG_NO_UI);
    EXPECT_EQ(request.show, 12);
    EXPECT_EQ(request.window, nullptr);
    EXPECT_EQ(request.parameters, u"");
  }
}

TEST_F(AboutBoxTest, NoMailProgramShowsNothingAndTheBoxStays) {
  headless::SetShellExecuteResult(false);
  RunAbout([](HWND box) {
    ASSERT_TRUE(TapStatic(GetDlgItem(box, lct::IDC_CONTACT)));
    EXPECT_EQ(ModalDialog(), box);
  });
  // The reset takes back the failing launch result; the logs are read after it and still hold the
  // one request.
  headless::Reset();
  EXPECT_TRUE(MessageBoxLog().empty());
  EXPECT_EQ(ShellExecuteLog().size(), 1u);
}

TEST_F(AboutBoxTest, OnlyTheContactLabelIsBlueOnWhite) {
  RunAbout([](HWND box) {
    HWND contact = GetDlgItem(box, lct::IDC_CONTACT);
    const std::vector<HWND> statics = Statics(box);
    ASSERT_EQ(statics.size(), 8u);
    for (HWND label : statics) {
      HDC dc = GetDC(label);
      // Both colours are read before the label's colours are requested, so that an untouched
      // device context can be told from a changed one.
      const COLORREF text = GetTextColor(dc);
      const COLORREF background = GetBkColor(dc);
      HBRUSH brush = RequestStaticColors(label, dc);
      if (label == contact) {
        EXPECT_EQ(brush, lct::AboutBrush());
        EXPECT_EQ(GetTextColor(dc), kBlue);
        EXPECT_EQ(GetBkColor(dc), kWhite);
      } else {
        const std::u16string name = Text(label);
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        EXPECT_NE(brush, lct::AboutBrush());
        EXPECT_EQ(GetTextColor(dc), text);
        EXPECT_EQ(GetBkColor(dc), background);
      }
      ReleaseDC(label, dc);
    }
  });
}

TEST_F(AboutBoxTest, TheContactAddressIsASetting) {
  const struct {
    const char* value;  // null: unset
    std::u16string address;
  } cases[] = {
      {"maker@example.org", u"maker@example.org"},
      {"Ира <ira@example.ru>", u"Ира <ira@example.ru>"},
      {nullptr, u"bugs@lectaria.example"},
      {"", u"bugs@lectaria.example"},
      {"line\nbreak@example.org", u"bugs@lectaria.example"},
      {"\xff\xfe", u"bugs@lectaria.example"},
  };
  // The variable changes while the program is already running, so these cases pass only if the box
  // reads it anew at each opening. Unset, empty, multi-line and invalid UTF-8 values all fall back
  // to the default address.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    if (c.value) {
      ::setenv(lct::kContactVariable, c.value, 1);
    } else {
      ::unsetenv(lct::kContactVariable);
    }
    // The log keeps growing from case to case, so each case counts from its own start: with 2
    // requests logged before, 3 are expected after the tap.
    const std::size_t logged = ShellExecuteLog().size();
    RunAbout([&](HWND box) {
      HWND contact = GetDlgItem(box, lct::IDC_CONTACT);
      EXPECT_EQ(Text(contact), c.address);
      ASSERT_TRUE(TapStatic(contact));
    });
    ASSERT_EQ(ShellExecuteLog().size(), logged + 1);
    EXPECT_EQ(ShellExecuteLog().back().file, u"mailto:" + c.address);
  }
}

// The main window ends while the box is open: the box goes with it and no
// brush is left.
TEST_F(AboutBoxTest, TheEndOfTheMainWindowLeavesNoBrush) {
  const GdiCounts before = GetGdiCounts();
  // Destroying the main window destroys the box it owns without a WM_CLOSE to the box, so here the
  // brush has to be released on the destruction path.
  QueueScriptedAction(WhenModalDialog(lct::IDD_ABOUT), [] { DestroyWindow(App().MainWindow); });
  ASSERT_TRUE(ChooseMenuCommand(App().CommandBar, lct::IDM_ABOUT));
  EXPECT_EQ(lct::AboutBrush(), nullptr);
  EXPECT_EQ(GetGdiCounts().brushes, before.brushes);
  EXPECT_EQ(GetGdiCounts().badReleases, before.badReleases);
}

}  // namespace
}  // namespace app_test
