// lectaria-gui-demo: the screen with its bars, a menu, a drop-down list and
// the input panel, without the program, for looking at under a display.
//
//   lectaria-gui-demo [--screen WxH] [--scale N] [--panel] [--latin]
//                     [--menu N] [--drop] [--exit-after SECONDS]
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/FltkOwnership.h"
#include "platform/gui/LabelText.h"
#include "platform/gui/Screen.h"

namespace {

using plat::gui::Box;
using plat::gui::FltkLabel;
using plat::gui::LabelUse;

// What the command line asks for beyond the screen options. A menu of -1 opens none, and an
// exitAfter of 0 leaves the demo running.
struct DemoArgs {
  bool panel = false;
  bool latin = false;
  bool drop = false;
  int menu = -1;
  double exitAfter = 0;
};

constexpr const char16_t* kSample =
    u"1 В начале сотворил Бог небо и землю.\r\n"
    u"2 Земля же была безвидна и пуста, и тьма над бездною, и Дух Божий носился над "
    u"водою.\r\n"
    u"3 In the beginning God created the heaven and the earth. a@b.ru & \"Книга 1/2\"\r\n";

// Several names hold characters FLTK gives a meaning in labels or menu items (@, &, / and _), so
// an unescaped one shows up at once.
const std::vector<std::u16string> kBooks = {
    u"Бытие",     u"Исход",  u"Левит",           u"Числа",       u"Второзаконие",
    u"Книга 1/2", u"a@b.ru", u"@start & _under", u"Иисус Навин", u"Судьи"};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Options the parser doesn't take come back in rest, which the loop below reads.
  const plat::gui::ParsedOptions parsed = plat::gui::ParseScreenOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "lectaria-gui-demo: %s\n", parsed.error.c_str());
    return 2;
  }
  DemoArgs demo;
  for (std::size_t i = 0; i < parsed.rest.size(); ++i) {
    const std::string& arg = parsed.rest[i];
    if (arg == "--panel") {
      demo.panel = true;
    } else if (arg == "--latin") {
      demo.latin = true;
    } else if (arg == "--drop") {
      demo.drop = true;
    } else if (arg == "--menu" && i + 1 < parsed.rest.size()) {
      // The value is consumed by ++i, after the condition has made sure there is one. A --menu at
      // the very end falls through to the unknown argument message.
      demo.menu = std::atoi(parsed.rest[++i].c_str());
    } else if (arg == "--exit-after" && i + 1 < parsed.rest.size()) {
      demo.exitAfter = std::atof(parsed.rest[++i].c_str());
    } else {
      std::fprintf(stderr, "lectaria-gui-demo: unknown argument %s\n", arg.c_str());
      return 2;
    }
  }
  // Checked before anything opens the display, so that a missing one ends in a message and exit
  // code 1; bad arguments give 2.
  if (!getenv("DISPLAY")) {
    std::fprintf(stderr, "lectaria-gui-demo: no DISPLAY; start it under X (or Xvfb)\n");
    return 1;
  }
  // FLTK wants the visual chosen before the first window is shown.
  Fl::visual(FL_DOUBLE | FL_INDEX);
  plat::gui::Screen screen(parsed.options);
  const plat::gui::Scale& scale = screen.GetScale();
  screen.SetTitle(u"Lectaria — Библия (демо)");
  screen.Menu().SetButtons({u"File", u"Edit"});

  // A stand-in for the main window: a drop-down, a text view, an entry.
  const Box client = screen.Layout().client;
  plat::gui::ProgramWindow& main = screen.AddWindow(client);
  main.color(FL_WHITE);
  // Sizes are given in the device's pixels and converted, so the layout grows with the scale.
  const int pad = scale.ToDesktop(2);
  const int row = scale.ToDesktop(20);
  // The rows stack with one pad between them. With a pad of 4 and a row of 40, the entry starts at
  // 48 and the text at 92, and the text's height of h - 96 leaves 4 below it.
  auto& combo = plat::gui::AddChild<Fl_Box>(main, pad, pad, main.w() - 2 * pad, row);
  combo.box(FL_DOWN_BOX);
  combo.color(FL_WHITE);
  combo.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  combo.labelsize(scale.UiFontSize());
  // The label is built in a temporary string that dies with this statement, so the widget has to
  // copy it.
  combo.copy_label(FltkLabel(kBooks[5] + u"  ▾", LabelUse::kWidget).c_str());
  auto& entry = plat::gui::AddChild<Fl_Input>(main, pad, 2 * pad + row, main.w() - 2 * pad, row);
  entry.textsize(scale.UiFontSize());
  auto buffer = std::make_unique<Fl_Text_Buffer>();
  buffer->text(plat::gui::TextBufferImage(kSample).Utf8().c_str());
  auto& view = plat::gui::AddChild<Fl_Text_Display>(
      main, pad, 3 * pad + 2 * row, main.w() - 2 * pad, main.h() - 4 * pad - 2 * row);
  view.textsize(scale.FontSize(10));
  view.scrollbar_width(scale.ScrollbarWidth());
  view.buffer(buffer.get());
  view.wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);

  screen.Panel().UseLatin(demo.latin);
  screen.Panel().SetListener([&entry](const plat::gui::PanelInput& input) {
    std::string value = entry.value();
    if (input.kind == plat::gui::PanelInput::Kind::kText) {
      value += plat::gui::ToUtf8(input.text);
    } else if (input.kind == plat::gui::PanelInput::Kind::kBackspace && !value.empty()) {
      // A UTF-8 character may take several bytes, and those after the first have the form
      // 10xxxxxx. For D0 B0 D0 B1 the end moves from 3 back to 2, so one whole letter goes and D0
      // B0 stays. The check for an empty value above keeps size() - 1 from wrapping round.
      std::size_t end = value.size() - 1;
      while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) {
        --end;
      }
      value.resize(end);
    }
    entry.value(value.c_str());
  });
  // Serves both a tap on a button and --menu. The button is marked open before the popup appears
  // and released in the callback.
  auto openMenu = [&screen](int index) {
    screen.Menu().SetOpenButton(index);
    std::vector<plat::gui::MenuRow> rows =
        index == 0 ? std::vector<plat::gui::MenuRow>{{u"Change working folder"},
                                                     {u"About"},
                                                     {{}, true, false, true},
                                                     {u"Exit"}}
                   : std::vector<plat::gui::MenuRow>{{u"Copy"}, {u"Выделить всё", false}};
    screen.Popups().OpenMenu(screen.Menu().ButtonBox(index), screen.PopupBounds(), rows,
                             [&screen](int picked) {
                               screen.Menu().SetOpenButton(-1);
                               std::printf("menu picked %d\n", picked);
                             });
  };
  screen.Menu().OnButton(openMenu);
  screen.Window().OnClose([] { std::exit(0); });

  screen.Show();
  screen.ShowPanel(demo.panel, false);
  if (demo.menu >= 0) {
    openMenu(demo.menu);
  }
  if (demo.drop) {
    // The combo's position counts from its own window's corner, so that window's offset is added:
    // a combo at 4, 4 in a window at 0, 26 gives an anchor at 4, 30.
    const Box anchor{combo.x() + main.x(), combo.y() + main.y(), combo.w(), combo.h()};
    screen.Popups().OpenDropList(anchor, screen.PopupBounds(), 0, kBooks, 5,
                                 [](int picked) { std::printf("drop picked %d\n", picked); });
  }
  if (demo.exitAfter > 0) {
    // The timer fires from within Fl::run and ends the process there, whatever is open.
    Fl::add_timeout(demo.exitAfter, [](void*) { std::exit(0); });
  }
  return Fl::run();
}
