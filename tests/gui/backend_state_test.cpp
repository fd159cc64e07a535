// The back end's answers to what a person does on the screen: taps that
// span a paint, one list opened after another, labels too long for their
// place, the title bar over a modal dialog, the tree's buttons where FLTK
// looks for them, and the state dump of it all. Runs under Xvfb.
#include <gtest/gtest.h>
// FLTK after gtest: X11, which FLTK brings in, defines macros (None) that break gtest.
#include <FL/Fl_Button.H>
#include <FL/Fl_Tree.H>

#include "platform/gui/DescribeState.h"
#include "platform/gui/Icons.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/SimInput.h"
#include "tests/gui/backend_fixture.h"

namespace gui_test {
namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(BackendTest, APressHeldOverAPaintStillClicks) {
  HWND push = Make(WC_BUTTONW, BS_PUSHBUTTON, 5, u"GO");
  Pump();
  auto* button = WidgetOf<Fl_Button>(push);
  ASSERT_NE(button, nullptr);
  // The finger is down: FLTK shows the button pushed, and a paint comes
  // before the release.
  Fl::pushed(button);
  button->value(1);
  backend_->PaintNow();
  EXPECT_EQ(button->value(), 1);
  Fl::pushed(nullptr);
  button->value(0);
  button->do_callback();  // the release
  Pump();
  EXPECT_EQ(Commands(5).size(), 1u);
}

TEST_F(BackendTest, AListOpenedAfterAnotherWasPickedStaysOpen) {
  HWND first = Make(WC_COMBOBOXW, CBS_DROPDOWNLIST, 7, u"", 10, 30, 100, 160);
  HWND second = Make(WC_COMBOBOXW, CBS_DROPDOWNLIST, 8, u"", 120, 30, 100, 160);
  for (HWND combo : {first, second}) {
    SendMessageW(combo, CB_ADDSTRING, 0, Text(u"1"));
    SendMessageW(combo, CB_ADDSTRING, 0, Text(u"2"));
  }
  Pump();
  // Many times over: the new list may take the memory of the old one.
  for (int round = 0; round < 20; ++round) {
    backend_->Views().ViewOf(first)->Widget().do_callback();
    Pump();
    auto* list = dynamic_cast<gui::DropListWindow*>(backend_->GetScreen().Popups().Current());
    ASSERT_NE(list, nullptr);
    list->Finish(1);
    Pump();
    backend_->Views().ViewOf(second)->Widget().do_callback();
    Pump();
    Pump();
    ASSERT_TRUE(backend_->GetScreen().Popups().IsOpen()) << "round " << round;
    backend_->GetScreen().Popups().Close();
    Pump();
  }
}

TEST_F(BackendTest, ALongOneLineLabelGrowsIntoTheRoomBesideIt) {
  HWND free = Make(WC_STATICW, 0, 20, u"someone.long@example.org", 10, 10, 60, 12);
  HWND hemmed = Make(WC_STATICW, 0, 21, u"someone.long@example.org", 10, 40, 60, 12);
  Make(WC_BUTTONW, BS_PUSHBUTTON, 22, u"OK", 80, 40, 40, 12);
  Pump();
  Pump();
  const Fl_Widget& grown = backend_->Views().ViewOf(free)->Widget();
  const Fl_Widget& kept = backend_->Views().ViewOf(hemmed)->Widget();
  EXPECT_GT(grown.w(), 2 * 60);  // wider than its place at scale 2
  EXPECT_EQ(grown.labelsize(), gui::Scale(2).UiFontSize());
  // Beside the button it grows only up to it, and what does not fit is
  // drawn smaller.
  EXPECT_LE(kept.x() + kept.w(), 2 * 80);
  EXPECT_LT(kept.labelsize(), grown.labelsize());
}

TEST_F(BackendTest, TheTitleBarShowsTheWindowInFront) {
  Pump();
  EXPECT_EQ(backend_->GetScreen().Top().Title(), u"Тест");
  HWND dialog =
      CreateWindowExW(WS_EX_CAPTIONOKBTN, u"GuiTestParent", u"Диалог", WS_POPUP | WS_VISIBLE, 10,
                      10, 100, 100, parent_, nullptr, nullptr, nullptr);
  ASSERT_NE(dialog, nullptr);
  SetForegroundWindow(parent_);  // in front all the same, as a modal dialog is
  Pump();
  EXPECT_EQ(backend_->GetScreen().Top().Title(), u"Диалог");
  EXPECT_TRUE(backend_->GetScreen().Top().OkShown());
  DestroyWindow(dialog);
  Pump();
  EXPECT_EQ(backend_->GetScreen().Top().Title(), u"Тест");
  EXPECT_FALSE(backend_->GetScreen().Top().OkShown());
}

TEST_F(BackendTest, TheTreeButtonIsWhereTheDumpSaysAndScaled) {
  HWND tree = Make(WC_TREEVIEWW, TVS_HASBUTTONS, 10, u"", 10, 10, 200, 200);
  ASSERT_NE(AddFolderItem(tree, u"Card"), nullptr);
  Pump();
  Pump();
  auto* widget = WidgetOf<Fl_Tree>(tree);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->openicon()->w(), gui::kExpanderSide * 2);
  // Places are known once the tree has been drawn, after the server showed
  // the window.
  constexpr int kDrawTurns = 100;
  for (int turn = 0; turn < kDrawTurns && (widget->first_visible_item() == nullptr ||
                                           widget->first_visible_item()->h() == 0);
       ++turn) {
    Fl::wait(0.02);
    Pump();
  }
  const std::string dump = gui::DescribeState(backend_->GetScreen(), backend_->Views(), nullptr);
  const std::size_t at = dump.find("treeitem ");
  ASSERT_NE(at, std::string::npos);
  const std::size_t button = dump.find(" button=", at);
  ASSERT_NE(button, std::string::npos);
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  ASSERT_EQ(std::sscanf(dump.c_str() + button, " button=%d,%d,%d,%d", &x, &y, &w, &h), 4);
  // Back to the tree's window and asked of FLTK itself.
  const Fl_Window* frame = widget->window();
  Fl::e_x = x + w / 2 - frame->x();
  Fl::e_y = y + h / 2 - frame->y();
  Fl_Tree_Item* item = widget->first_visible_item();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->event_on_collapse_icon(widget->prefs()));
}

TEST_F(BackendTest, TheDumpNamesWindowsControlsItemsAndTheOpenList) {
  HWND combo = Make(WC_COMBOBOXW, CBS_DROPDOWNLIST, 110, u"", 10, 30, 200, 160);
  SendMessageW(combo, CB_ADDSTRING, 0, Text(u"Книга 1/2"));
  SendMessageW(combo, CB_ADDSTRING, 0, Text(u"a@b.ru"));
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  HWND list = Make(WC_LISTBOXW, LBS_NOTIFY, 115, u"", 10, 60, 200, 100);
  SendMessageW(list, LB_ADDSTRING, 0, Text(u"Бытие 1:1"));
  Pump();
  std::string dump = gui::DescribeState(backend_->GetScreen(), backend_->Views(), nullptr);
  EXPECT_TRUE(Has(dump, "screen width=240 height=320 scale=2 xid=")) << dump;
  EXPECT_TRUE(Has(dump, "topbar title=\"Тест\" ok=0")) << dump;
  EXPECT_TRUE(Has(dump, "menubutton") || !Has(dump, "menubar")) << dump;
  EXPECT_TRUE(Has(dump, "window hwnd=")) << dump;
  EXPECT_TRUE(Has(dump, "id=110 class=\"COMBOBOX\" text=\"a@b.ru\"")) << dump;
  // Places are the screen window's: the main window starts below the title
  // bar, 26 logical pixels, 52 at scale 2.
  EXPECT_TRUE(Has(dump, "place=20,112,400,40 drawn=1 shows=\"a@b.ru\" open=0 sel=1 count=2"))
      << dump;
  EXPECT_TRUE(Has(dump, "item index=0 text=\"Книга 1/2\"")) << dump;
  EXPECT_TRUE(Has(dump, "id=115 class=\"LISTBOX\"")) << dump;
  EXPECT_TRUE(Has(dump, "item index=0 text=\"Бытие 1:1\" place=")) << dump;
  backend_->Views().ViewOf(combo)->Widget().do_callback();
  Pump();
  dump = gui::DescribeState(backend_->GetScreen(), backend_->Views(), nullptr);
  EXPECT_TRUE(Has(dump, "popup kind=\"droplist\" place=20,152,400,")) << dump;
  EXPECT_TRUE(Has(dump, "row index=1 text=\"a@b.ru\" place=")) << dump;
}

}  // namespace
}  // namespace gui_test
