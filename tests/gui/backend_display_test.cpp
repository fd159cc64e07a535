// The back end drawing the layer's controls and passing taps back through
// the simulated input. Runs under Xvfb (see CMakeLists.txt).
#include <gtest/gtest.h>
// FLTK after gtest: X11, which FLTK brings in, defines macros (None) that break gtest.
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Tree.H>

#include "platform/gui/MessageBoxView.h"
#include "platform/gui/views/ModelListBrowser.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "tests/gui/backend_fixture.h"

namespace gui_test {
namespace {

TEST_F(BackendTest, ScreenSizeAndMainWindowPlace) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 240);
  Pump();
  ASSERT_EQ(backend_->Views().FrameCount(), 1u);
  EXPECT_EQ(backend_->GetScreen().Top().Title(), u"Тест");
  EXPECT_EQ(backend_->Views().MainWindow(), parent_);
}

// A plain BS_CHECKBOX leaves its state to the program: a tap sends a command, and the tick changes
// only through BM_SETCHECK. The widget therefore has to undo the tick FLTK sets by itself, or the
// screen would disagree with the model.
TEST_F(BackendTest, PushButtonTapNotifiesAndCheckBoxWaitsForTheProgram) {
  HWND push = Make(WC_BUTTONW, BS_PUSHBUTTON, 5, u"GO");
  HWND check = Make(WC_BUTTONW, BS_CHECKBOX, 6, u"Tom && Jerry", 10, 40);
  Pump();
  auto* button = WidgetOf<Fl_Button>(push);
  auto* box = WidgetOf<Fl_Check_Button>(check);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(button->label(), "GO");
  // FLTK also reads && as one literal ampersand, so the text keeps both characters instead of
  // being unescaped.
  EXPECT_STREQ(box->label(), "Tom && Jerry");
  EXPECT_EQ(button->x(), 20);  // logical 10 at scale 2
  EXPECT_EQ(button->h(), 40);
  button->do_callback();
  box->value(1);  // as FLTK's own click would
  box->do_callback();
  EXPECT_EQ(box->value(), 0);  // back from the model at once
  Pump();
  // Callbacks queue their work and Pump runs it, so the commands are counted only after a Pump.
  EXPECT_EQ(Commands(5).size(), 1u);
  EXPECT_EQ(Commands(6).size(), 1u);
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_UNCHECKED));
  SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
  Pump();
  EXPECT_EQ(box->value(), 1);
}

TEST_F(BackendTest, DisabledButtonTakesNoTap) {
  HWND push = Make(WC_BUTTONW, BS_PUSHBUTTON, 5, u"GO");
  EnableWindow(push, FALSE);
  Pump();
  auto* button = WidgetOf<Fl_Button>(push);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->active());
  // do_callback calls the callback directly, without FLTK's own check for an inactive widget, so
  // this shows that a tap is dropped even when one gets that far.
  button->do_callback();
  Pump();
  EXPECT_TRUE(Commands(5).empty());
}

TEST_F(BackendTest, ComboOpensFromTheModelAndAPickNotifies) {
  HWND combo = Make(WC_COMBOBOXW, CBS_DROPDOWNLIST, 7, u"", 10, 30, 220, 160);
  // The items hold characters FLTK treats specially: a slash separates submenus in its menus, and
  // @ starts a symbol or a format code. Each must stay one whole row, hence the size of 3 below.
  for (const char16_t* text : {u"Бытие", u"Книга 1/2", u"a@b.ru"}) {
    SendMessageW(combo, CB_ADDSTRING, 0, Text(text));
  }
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  Pump();
  gui::View* view = backend_->Views().ViewOf(combo);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Widget().h(), 40);  // the field only, not the opened list
  view->Widget().do_callback();       // a tap on the field
  Pump();
  EXPECT_EQ(Commands(7).size(), 1u);  // CBN_DROPDOWN
  // The cast gives null when no popup is open or when it is of another kind, so the assertion
  // after it covers both.
  auto* list = dynamic_cast<gui::DropListWindow*>(backend_->GetScreen().Popups().Current());
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(backend_->GetScreen().Popups().IsOpen());
  EXPECT_EQ(list->List().size(), 3);
  // A widget's y counts from its window and a window's y from the screen, so the sum is the bottom
  // edge of the field on the screen, where the list must begin.
  EXPECT_EQ(list->y(), view->Widget().window()->y() + view->Widget().y() + view->Widget().h());
  list->Finish(2);
  Pump();
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  // The record adds up over the test: notes[0] is still the CBN_DROPDOWN from the first tap. The
  // pick adds the close first and the selection change second.
  const std::vector<Note> notes = Commands(7);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[1].code, CBN_CLOSEUP);
  EXPECT_EQ(notes[2].code, CBN_SELCHANGE);
  EXPECT_FALSE(backend_->GetScreen().Popups().IsOpen());
}

TEST_F(BackendTest, ListBoxFollowsItsItemsAndReportsATap) {
  HWND list = Make(WC_LISTBOXW, LBS_NOTIFY, 8, u"", 10, 60, 200, 150);
  SendMessageW(list, LB_ADDSTRING, 0, Text(u"@Псалтирь 22:1"));
  SendMessageW(list, LB_ADDSTRING, 0, Text(u"Бытие 1:1"));
  Pump();
  auto* browser = WidgetOf<gui::ModelListBrowser>(list);
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->Count(), 2);
  EXPECT_EQ(browser->Line(0), u"@Псалтирь 22:1");  // drawn as it is, nothing escaped
  // Taken as a baseline because creating and first filling the list may already have asked for
  // paints; only the difference counts.
  const int asked = RepaintRequests(list);
  for (int i = 0; i < 100; ++i) {
    // Index -1 appends at the end, so the two earlier lines keep their places and the count
    // becomes 2 + 100 = 102.
    SendMessageW(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), Text(u"Исход 1:1"));
  }
  EXPECT_EQ(RepaintRequests(list), asked + 1);  // the lines wait for one paint
  Pump();
  EXPECT_EQ(browser->Count(), 102);
  SendMessageW(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), Text(u"Исход 1:2"));
  Pump();
  EXPECT_EQ(browser->Count(), 103);  // a line after the paint asks anew
  EXPECT_EQ(browser->Line(102), u"Исход 1:2");
  // Clearing and refilling happen between two paints, so the browser must drop all 103 old lines
  // and show just the new one.
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  SendMessageW(list, LB_ADDSTRING, 0, Text(u"one"));
  Pump();
  EXPECT_EQ(browser->Count(), 1);
  EXPECT_EQ(browser->Line(0), u"one");
  // A finger on the first line, as FLTK delivers it.
  const std::vector<gui::DisplayedLine> lines = browser->DisplayedLines();
  ASSERT_EQ(lines.size(), 1u);
  // handle() reads the pointer's place from these FLTK globals, so they must be set before the
  // push is sent. The middle of the line stays clear of its edges.
  Fl::e_x = lines[0].place.x + lines[0].place.w / 2;
  Fl::e_y = lines[0].place.y + lines[0].place.h / 2;
  browser->handle(FL_PUSH);
  browser->handle(FL_RELEASE);
  Pump();
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Commands(8).size(), 1u);
  EXPECT_EQ(browser->ShownSelection(), 0);
  // Below the last line a tap picks nothing.
  Fl::e_y = lines[0].place.y + 3 * lines[0].place.h;
  // The point is three line heights below the top of the only line, so two heights past its end;
  // e_x is still the middle from the first tap. The command count must stay at 1.
  browser->handle(FL_PUSH);
  browser->handle(FL_RELEASE);
  Pump();
  EXPECT_EQ(Commands(8).size(), 1u);
}

TEST_F(BackendTest, PanelTypesIntoTheFocusedEdit) {
  HWND edit = Make(WC_EDITW, WS_BORDER, 9);
  SetFocus(edit);
  Pump();
  auto* input = WidgetOf<Fl_Input>(edit);
  ASSERT_NE(input, nullptr);
  gui::InputPanel& panel = backend_->GetScreen().Panel();
  // Finds a key by the text on its cap and presses it. A missing key gives false, so the test
  // stops there rather than failing later with a puzzling text.
  auto press = [&](std::u16string_view cap) {
    for (std::size_t i = 0; i < panel.Caps().size(); ++i) {
      if (panel.Caps()[i].key->text == cap) {
        return panel.Press(i);
      }
    }
    return false;
  };
  ASSERT_TRUE(press(u"с"));
  ASSERT_TRUE(press(u"в"));
  ASSERT_TRUE(press(u"е"));
  ASSERT_TRUE(press(u"т"));
  ASSERT_TRUE(press(u"т"));
  // The second "т" was typed for this key to erase: five letters less one leave "свет".
  ASSERT_TRUE(press(u"\u232B"));
  Pump();
  std::u16string text(16, u'\0');
  // GetWindowTextW returns the length without the terminating null, so the resize cuts off the
  // unused part of the buffer before comparing.
  text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), 16)));
  EXPECT_EQ(text, u"свет");
  EXPECT_STREQ(input->value(), "свет");
  // FLTK counts positions in UTF-8 bytes: four Cyrillic letters of two bytes each put the cursor
  // at 8, not 4.
  EXPECT_EQ(input->position(), static_cast<int>(std::string("свет").size()));
  EXPECT_EQ(Fl::focus(), input);
}

TEST_F(BackendTest, SipShowsAndHidesThePanel) {
  SipShowIM(SIPF_ON);
  // Read with no Pump between, so the panel must change state within the SipShowIM call itself.
  EXPECT_TRUE(backend_->GetScreen().PanelShown());
  SipShowIM(SIPF_OFF);
  EXPECT_FALSE(backend_->GetScreen().PanelShown());
}

TEST_F(BackendTest, TreeShowsItsItemsWhole) {
  HWND tree = Make(WC_TREEVIEWW, TVS_HASBUTTONS, 10, u"", 10, 10, 200, 200);
  // Fl_Tree's path functions split text at a slash, so this label shows that an item's text is not
  // taken for a path.
  HTREEITEM first = AddFolderItem(tree, u"Тексты 1/2");
  ASSERT_NE(first, nullptr);
  AddFolderItem(tree, u"Card");
  Pump();
  auto* widget = WidgetOf<Fl_Tree>(tree);
  ASSERT_NE(widget, nullptr);
  Fl_Tree_Item* item = widget->first_visible_item();
  ASSERT_NE(item, nullptr);
  EXPECT_STREQ(item->label(), "Тексты 1/2");
  // The widget's item carries the model's handle, which ties a tap on it to the right tree item.
  EXPECT_EQ(item->user_data(), first);
  EXPECT_EQ(item->children(), 1);  // the placeholder that gives the button
  EXPECT_FALSE(item->is_open());
  // A tap on its button asks the program, which has no children to give.
  widget->open(item);
  Pump();
  // The placeholder lives in the widget alone: the model still counts its two top-level items
  // after the failed expansion.
  EXPECT_TRUE(SendMessageW(tree, TVM_GETCOUNT, 0, 0) == 2);
}

TEST_F(BackendTest, TextViewShowsLinesAndTheSelection) {
  HWND view = Make(WC_RICHINKW, ES_READONLY, 11, u"", 10, 10, 200, 200);
  SetWindowTextW(view, u"Бог\r\nсвет");
  // The control counts characters, with \r\n as two: "Бог" takes 0 to 2 and the break 3 and 4, so
  // 5 to 9 selects "свет".
  SendMessageW(view, EM_SETSEL, 5, 9);
  SendMessageW(view, EM_SETVIEW_WRAP, 1, 0);
  Pump();
  auto* display = WidgetOf<Fl_Text_Display>(view);
  ASSERT_NE(display, nullptr);
  // text() returns an allocated copy that the caller must free.
  char* text = display->buffer()->text();
  EXPECT_STREQ(text, "Бог\nсвет");
  std::free(text);
  int start = 0;
  int end = 0;
  ASSERT_TRUE(display->buffer()->selection_position(&start, &end));
  // The buffer has one byte for the line break and two for each Cyrillic letter, so the selection
  // 5 to 9 becomes 7 to 15.
  EXPECT_EQ(start, static_cast<int>(std::string("Бог\n").size()));
  EXPECT_EQ(end, static_cast<int>(std::string("Бог\nсвет").size()));
}

TEST_F(BackendTest, ProgressBarFollowsItsModel) {
  HWND bar = Make(PROGRESS_CLASSW, 0, 12);
  // The low word is the minimum and the high word the maximum.
  SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 5));
  SendMessageW(bar, PBM_SETPOS, 3, 0);
  Pump();
  auto* progress = WidgetOf<Fl_Progress>(bar);
  ASSERT_NE(progress, nullptr);
  EXPECT_FLOAT_EQ(progress->maximum(), 5);
  EXPECT_FLOAT_EQ(progress->value(), 3);
}

TEST_F(BackendTest, StaticTakesItsColoursFromTheParent) {
  HWND label = Make(WC_STATICW, SS_NOTIFY, 13, u"mail@example.org");
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  // Set before the first Pump, so the first drawing already gets these colours. The control's
  // device context comes in wParam, and the returned brush is the background.
  Record().hook = [white](const Note& note, WPARAM wParam, LPARAM) -> LRESULT {
    if (note.message != WM_CTLCOLORSTATIC) {
      return 0;
    }
    SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 255));
    return reinterpret_cast<LRESULT>(white);
  };
  Pump();
  gui::View* view = backend_->Views().ViewOf(label);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Widget().labelcolor(), fl_rgb_color(0, 0, 255));
  // A single @ would start a symbol in an FLTK label, so it is doubled to be drawn as one.
  EXPECT_STREQ(view->Widget().label(), "mail@@example.org");
  view->Widget().do_callback();
  Pump();
  ASSERT_EQ(Commands(13).size(), 1u);
  EXPECT_EQ(Commands(13)[0].code, STN_CLICKED);
  // The hook holds the brush's handle, so it is removed before the brush is deleted; otherwise a
  // later paint could be given a dead handle.
  Record().hook = nullptr;
  DeleteObject(white);
}

TEST_F(BackendTest, MessageBoxIsShownAndAnswered) {
  gui::SetMessageBoxAutoAnswer(true);
  // With auto answer on, the call returns without anyone pressing a button. EXPECT_EQ does not
  // leave the test on failure, so the switch is still put back on the next line.
  EXPECT_EQ(MessageBoxW(parent_, u"No data folders found!", u"LCT", MB_OK | MB_ICONERROR), IDOK);
  gui::SetMessageBoxAutoAnswer(false);
  ASSERT_EQ(MessageBoxLog().size(), 1u);
}

TEST_F(BackendTest, DestroyedWindowsLoseTheirViews) {
  HWND push = Make(WC_BUTTONW, BS_PUSHBUTTON, 5, u"GO");
  Pump();
  ASSERT_NE(backend_->Views().ViewOf(push), nullptr);
  DestroyWindow(push);
  // Checked before any Pump: the view must go with its window at once, not at the next paint. The
  // frame count below is read after one.
  EXPECT_EQ(backend_->Views().ViewOf(push), nullptr);
  DestroyWindow(parent_);
  Pump();
  EXPECT_EQ(backend_->Views().FrameCount(), 0u);
}

// A busy program that updates a label and pumps every 100 us of its time.
TEST_F(BackendTest, BusyPumpPaintsAtTheFrameRateOnly) {
  HWND label = Make(WC_STATICW, 0, 13, u"0");
  Pump();
  // From here time moves only by kStep, so the result does not depend on the machine's speed. The
  // clock stops at the present moment and so never jumps back from the paint before.
  StopClock();
  const int before = backend_->Pacer().Paints();
  constexpr int kUpdates = 2000;
  constexpr auto kStep = std::chrono::microseconds(100);
  MSG msg;
  for (int update = 0; update < kUpdates; ++update) {
    SetWindowTextW(label, u"Бытие 1");
    // Each turn asks for an immediate paint; without pacing there would be about 2000 of them
    // instead of one for each frame.
    UpdateWindow(label);
    PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
    *clock_ += kStep;
  }
  const int paints = backend_->Pacer().Paints() - before;
  const int frames =
      static_cast<int>(kUpdates * kStep / gui::kDefaultFrameInterval);  // 200 ms at 60 Hz
  // One frame of leeway each way, since the measured span need not begin on a frame boundary.
  EXPECT_LE(paints, frames + 1);
  EXPECT_GE(paints, frames - 1);  // the label is still kept up to date
}

}  // namespace
}  // namespace gui_test
