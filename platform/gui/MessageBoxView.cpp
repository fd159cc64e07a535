/*
 * Shows a message box as a child window of the screen's stage and runs a nested event loop until
 * it is answered. RunMessageBox measures the wrapped text to fix the box's height in logical
 * pixels, builds the widgets in desktop pixels, takes FLTK's grab and then waits on the window's
 * done flag. The OK button's callback and the window's key handling both set that flag; the loop
 * also ends when the screen window is no longer shown or `closing` answers true. The earlier grab
 * is put back before the box is removed.
 */
#include "platform/gui/MessageBoxView.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/gui/FltkOwnership.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/Palette.h"
#include "platform/gui/StateDump.h"
#include "platform/ui/Messages.h"

namespace plat::gui {

namespace {

// Logical pixels.
constexpr int kBoxMargin = 10;  // from the screen's sides
constexpr int kCaptionHeight = 20;
constexpr int kPadding = 8;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 22;
constexpr int kIconSide = 24;
constexpr std::u16string_view kDefaultCaption = u"Error";

bool gAutoAnswer = false;

// The error mark: a red disc with a white cross.
class ErrorMark : public Fl_Widget {
 public:
  ErrorMark(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {}

 protected:
  void draw() override {
    fl_color(Rgb(0xD0, 0x20, 0x20));
    fl_pie(x(), y(), w(), h(), 0, 360);
    fl_color(FL_WHITE);
    fl_line_style(FL_SOLID, std::max(2, w() / 8));
    // In a 24-pixel mark the strokes are 3 wide and the inset is 8, so the cross runs from 8 to 16
    // both ways.
    const int inset = w() / 3;
    fl_line(x() + inset, y() + inset, x() + w() - inset, y() + h() - inset);
    fl_line(x() + w() - inset, y() + inset, x() + inset, y() + h() - inset);
    // The line style is global to FLTK's drawing, so it goes back to the default for whatever is
    // drawn next.
    fl_line_style(0);
  }
};

class MessageWindow : public ProgramWindow {
 public:
  using ProgramWindow::ProgramWindow;
  bool done = false;

 protected:
  int handle(int event) override {
    if (event == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter ||
                                 Fl::event_key() == FL_Escape)) {
      done = true;
      return 1;
    }
    if (event == FL_PUSH &&
        (Fl::event_x() < 0 || Fl::event_y() < 0 || Fl::event_x() >= w() || Fl::event_y() >= h())) {
      return 1;  // a tap outside the box does nothing while it is up
    }
    return ProgramWindow::handle(event);
  }
};

}  // namespace

void SetMessageBoxAutoAnswer(bool answerAtOnce) {
  gAutoAnswer = answerAtOnce;
}

int RunMessageBox(Screen& screen, std::u16string_view text, std::u16string_view caption,
                  bool hasCaption, UINT flags,
                  const std::function<void(const ShownMessageBox&)>& whileShown,
                  const std::function<bool()>& closing) {
  const Scale& scale = screen.GetScale();
  const Box client = screen.Layout().client;
  const bool error = (flags & MB_ICONERROR) != 0;
  const int width = client.w - 2 * kBoxMargin;
  // With a client 240 wide the box is 220; with the mark the text starts at 8 + 24 + 8 = 40 and
  // gets 220 - 40 - 8 = 172.
  const int textLeft = kPadding + (error ? kIconSide + kPadding : 0);
  const int textWidth = width - textLeft - kPadding;

  // Measure the wrapped text to size the box.
  const std::string label = FltkLabel(text, LabelUse::kWidget);
  fl_font(FL_HELVETICA, scale.UiFontSize());
  // fl_measure reads measuredW as the wrapping width and then overwrites it with the width found,
  // so it must be set before the call.
  int measuredW = scale.ToDesktop(textWidth);
  int measuredH = 0;
  fl_measure(label.c_str(), measuredW, measuredH, 1);
  const int textHeight = std::max(scale.ToLogical(measuredH) + 1, error ? kIconSide : 0);
  const int maxHeight = client.h - 2 * kBoxMargin;
  // One short line beside the mark gives 20 + 8 + 24 + 8 + 22 + 8 = 90. A text too long for
  // maxHeight is clipped by its label.
  const int height = std::min(
      maxHeight, kCaptionHeight + kPadding + textHeight + kPadding + kButtonHeight + kPadding);
  const Box place{client.x + kBoxMargin, client.y + (client.h - height) / 2, width, height};

  Fl_Group::current(nullptr);
  const Box desktop = scale.ToDesktop(place);
  MessageWindow& box =
      AddChild<MessageWindow>(screen.Stage(), desktop.x, desktop.y, desktop.w, desktop.h);
  box.color(FL_WHITE);
  box.SetFramed(true);
  auto& title = AddChild<Fl_Box>(box, 0, 0, desktop.w, scale.ToDesktop(kCaptionHeight));
  title.box(FL_FLAT_BOX);
  title.color(kTopBarColor);
  title.labelcolor(FL_WHITE);
  title.labelfont(FL_HELVETICA_BOLD);
  title.labelsize(scale.UiFontSize());
  title.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
  const std::u16string shownCaption(hasCaption ? caption : kDefaultCaption);
  title.copy_label(FltkLabel(u" " + shownCaption, LabelUse::kWidget).c_str());
  const int top = scale.ToDesktop(kCaptionHeight + kPadding);
  if (error) {
    AddChild<ErrorMark>(box, scale.ToDesktop(kPadding), top, scale.ToDesktop(kIconSide),
                        scale.ToDesktop(kIconSide));
  }
  // Counted from the bottom, so when the height is capped the text area shrinks and the button
  // keeps its place.
  const int buttonTop = desktop.h - scale.ToDesktop(kButtonHeight + kPadding);
  auto& message = AddChild<Fl_Box>(box, scale.ToDesktop(textLeft), top, scale.ToDesktop(textWidth),
                                   std::max(1, buttonTop - top - scale.ToDesktop(kPadding)));
  message.labelsize(scale.UiFontSize());
  message.align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP | FL_ALIGN_CLIP);
  message.copy_label(label.c_str());
  auto& ok =
      AddChild<Fl_Button>(box, (desktop.w - scale.ToDesktop(kButtonWidth)) / 2, buttonTop,
                          scale.ToDesktop(kButtonWidth), scale.ToDesktop(kButtonHeight), "OK");
  ok.labelsize(scale.UiFontSize());
  ok.callback([](Fl_Widget*, void* data) { static_cast<MessageWindow*>(data)->done = true; }, &box);

  box.show();
  screen.Restack();
  // Restack raises the panel and an open popup, so the box is shown a second time to end up on
  // top.
  box.show();
  // An open popup may hold the grab; it gets it back when the box goes.
  Fl_Window* const grabbed = Fl::grab();
  Fl::grab(&box);
  Fl::flush();
  // Setting done here skips the loop below, so whileShown is not called for a box answered this
  // way.
  if (gAutoAnswer) {
    Fl::check();
    box.done = true;
  }
  const ShownMessageBox shown{shownCaption, std::u16string(text), ScreenPlaceOf(box),
                              ScreenPlaceOf(ok)};
  // The wait lasts at most a second, so `closing` is asked again even when no event comes.
  while (!box.done && screen.Window().shown() && !(closing && closing())) {
    if (whileShown) {
      whileShown(shown);
    }
    Fl::wait(1.0);
  }
  Fl::grab(grabbed);
  box.hide();
  screen.RemoveWindow(box);
  return IDOK;
}

}  // namespace plat::gui
