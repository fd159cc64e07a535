/*
 * Builds the dump from live objects in a fixed order: screen, bars, panel, popup, message box,
 * then the top-level windows with their controls. One DumpWriter passes through the helpers, which
 * add finished lines to it. Window lines join two sources: the platform calls give the state,
 * while the frame and view maps give the FLTK widgets and their places. Nothing here brings the
 * two into step, so a caller that wants a current picture paints first, as GuiBackend does before
 * it writes.
 */
#include "platform/gui/DescribeState.h"

#include <FL/x.H>

#include "platform/gui/views/View.h"
#include "platform/ui/Window.h"

namespace plat::gui {

namespace {

// Parents before their children, siblings from the bottom up, as drawn.
void CollectControls(HWND parent, std::vector<HWND>& out) {
  // Walked in reverse, since the list starts with the topmost child. Each control is pushed before
  // its own children, so a reader meets a parent's line first.
  const std::vector<HWND> children = ChildWindows(parent);  // topmost first
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    out.push_back(*child);
    CollectControls(*child, out);
  }
}

// kSpacer leaves the switch for the return at the end, which also answers for a value outside the
// enum. With no default case, compilers can warn when a new action has no name here.
const char* ActionName(KeyAction action) {
  switch (action) {
    case KeyAction::kText:
      return "text";
    case KeyAction::kBackspace:
      return "backspace";
    case KeyAction::kEnter:
      return "enter";
    case KeyAction::kShift:
      return "shift";
    case KeyAction::kSwitch:
      return "switch";
    case KeyAction::kSpacer:
      break;
  }
  return "spacer";
}

// Moves a box from a widget's own coordinates to the screen window's; the size stays. A box at 2,3
// in a widget placed at 100,200 comes out at 102,203.
Box Offset(const Box& box, const Box& origin) {
  return {box.x + origin.x, box.y + origin.y, box.w, box.h};
}

void DescribeBars(Screen& screen, DumpWriter& out) {
  TopBar& top = screen.Top();
  DumpLine title("topbar");
  title.Text("title", top.Title()).Flag("ok", top.OkShown()).Place("place", ScreenPlaceOf(top));
  // A line without okplace means there is no button to tap.
  if (top.OkShown()) {
    title.Place("okplace", top.OkBox());
  }
  out.Add(title);
  MenuBar& menu = screen.Menu();
  for (int i = 0; i < menu.ButtonCount(); ++i) {
    out.Add(DumpLine("menubutton")
                .Int("index", i)
                .Text("text", menu.Button(i)->Text())
                .Place("place", menu.ButtonBox(i)));
  }
  out.Add(
      DumpLine("panelbutton").Place("place", menu.PanelButtonBox()).Flag("lit", menu.PanelShown()));
}

void DescribePanel(Screen& screen, DumpWriter& out) {
  InputPanel& panel = screen.Panel();
  DumpLine line("panel");
  // Shown needs both the screen's flag and a widget visible with all its parents. The keys below
  // depend on the widget alone, so key lines can follow a panel line that says it is not shown.
  line.Flag("shown", screen.PanelShown() && panel.visible_r())
      .Flag("settled", screen.PanelSettled());
  line.Text("layout", panel.Layout().name).Flag("shift", panel.Shifted());
  const Box origin = ScreenPlaceOf(panel);
  line.Place("place", origin);
  out.Add(line);
  if (!panel.visible_r()) {
    return;
  }
  const std::vector<KeyCap>& caps = panel.Caps();
  for (std::size_t i = 0; i < caps.size(); ++i) {
    const KeyDef& key = *caps[i].key;
    DumpLine cap("key");
    cap.Int("index", static_cast<long long>(i)).Utf8("action", ActionName(key.action));
    // The text follows the shift state, so the same key index can carry another text in the next
    // dump.
    cap.Text("text", KeyText(key, panel.Shifted())).Place("place", Offset(caps[i].box, origin));
    out.Add(cap);
  }
}

void DescribePopup(Screen& screen, DumpWriter& out) {
  PopupHost& popups = screen.Popups();
  PopupWindow* popup = popups.Current();
  if (popup == nullptr || !popups.IsOpen()) {
    return;
  }
  const Box origin = ScreenPlaceOf(*popup);
  if (auto* list = dynamic_cast<DropListWindow*>(popup)) {
    // value() counts from 1 and the row indexes from 0: value 3 is written as sel 2, and 0, no
    // selection, as -1.
    out.Add(DumpLine("popup")
                .Utf8("kind", "droplist")
                .Place("place", origin)
                .Int("sel", list->List().value() - 1));
    const std::vector<std::u16string>& items = list->Items();
    // Only the lines the list displays now get a row, so the indexes may start above 0 after
    // scrolling.
    for (const DisplayedLine& line : list->List().DisplayedLines()) {
      DumpLine row("row");
      row.Int("index", line.index);
      // A line whose index has no item keeps its row and place but gets no text.
      if (line.index >= 0 && line.index < static_cast<int>(items.size())) {
        row.Text("text", items[static_cast<std::size_t>(line.index)]);
      }
      out.Add(row.Place("place", Offset(line.place, origin)));
    }
  } else if (auto* menu = dynamic_cast<MenuWindow*>(popup)) {
    out.Add(DumpLine("popup").Utf8("kind", "menu").Place("place", origin));
    const std::vector<MenuRow>& rows = menu->Rows();
    // Unlike the drop list, a menu writes every row, separators included, so index is the position
    // in Rows().
    for (std::size_t i = 0; i < rows.size(); ++i) {
      DumpLine row("row");
      row.Int("index", static_cast<long long>(i))
          .Text("text", rows[i].text)
          .Flag("separator", rows[i].separator);
      if (!rows[i].shortcut.empty()) {
        row.Text("shortcut", rows[i].shortcut);
      }
      out.Add(row.Place("place", Offset(menu->RowPlace(static_cast<int>(i)), origin)));
    }
  }
}

}  // namespace

void WindowViews::Describe(DumpWriter& out) {
  const HWND foreground = GetForegroundWindow();
  const HWND focus = GetFocus();
  for (HWND top : TopLevelWindows()) {  // topmost first
    // Gets no window line here; the bar's buttons are written by DescribeBars.
    if (IsMenuBarWindow(top)) {
      continue;
    }
    DumpLine window("window");
    window.Handle("hwnd", top).Text("class", ClassNameOf(top)).Text("title", WindowText(top));
    window.Flag("visible", IsWindowVisible(top) != FALSE)
        .Flag("enabled", IsWindowEnabled(top) != FALSE);
    window.Flag("foreground", top == foreground).Handle("owner", GetWindow(top, GW_OWNER));
    // A window without a frame still gets its line, but with no place, drawn flag or controls.
    const auto found = frames_.find(top);
    Frame* frame = found != frames_.end() ? found->second.get() : nullptr;
    // "visible" above is the platform's flag and "drawn" is the FLTK window's own; they can differ
    // until the views are synced.
    if (frame != nullptr) {
      window.Place("place", ScreenPlaceOf(*frame->window))
          .Flag("drawn", frame->window->visible() != 0);
    }
    out.Add(window);
    if (frame == nullptr) {
      continue;
    }
    std::vector<HWND> controls;
    CollectControls(top, controls);
    for (HWND control : controls) {
      DumpLine line("control");
      line.Handle("hwnd", control)
          .Handle("parent", GetParent(control))
          .Int("id", GetDlgCtrlID(control));
      line.Text("class", ClassNameOf(control)).Text("text", WindowText(control));
      line.Flag("visible", IsWindowVisible(control) != FALSE)
          .Flag("enabled", IsWindowEnabled(control) != FALSE);
      line.Flag("focus", control == focus);
      // Collects the lines a view adds below its control. They are kept apart because Describe
      // also fills in the control's line, which has to be written before them.
      DumpWriter items;
      const auto view = frame->views.find(control);
      if (view != frame->views.end()) {
        Fl_Widget& widget = view->second->Widget();
        // visible_r also asks the parents, so a control in a hidden container counts as not drawn.
        line.Place("place", ScreenPlaceOf(widget)).Flag("drawn", widget.visible_r() != 0);
        view->second->Describe(line, items);
      }
      out.Add(line);
      out.Append(items);
    }
  }
}

std::string DescribeState(Screen& screen, WindowViews& views, const ShownMessageBox* messageBox) {
  DumpWriter out;
  const ScreenOptions& options = screen.Options();
  // The xid is 0 until the window is shown, as there is no X window to name before that.
  out.Add(DumpLine("screen")
              .Int("width", options.width)
              .Int("height", options.height)
              .Number("scale", screen.GetScale().Factor())
              .Int("xid",
                   screen.Window().shown() ? static_cast<long long>(fl_xid(&screen.Window())) : 0)
              .Place("place", {0, 0, screen.Window().w(), screen.Window().h()})
              .Place("stage", ScreenPlaceOf(screen.Stage())));
  DescribeBars(screen, out);
  DescribePanel(screen, out);
  DescribePopup(screen, out);
  if (messageBox != nullptr) {
    out.Add(DumpLine("messagebox")
                .Text("caption", messageBox->caption)
                .Text("text", messageBox->text)
                .Place("place", messageBox->place)
                .Place("okplace", messageBox->okButton));
  }
  views.Describe(out);
  return out.Text();
}

}  // namespace plat::gui
