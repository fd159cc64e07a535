/*
 * Carries out a person's actions on the program as steps that return false once something fails. A
 * typical step reads the current dump, finds the record to touch, taps it and then polls new dumps
 * until a condition shows that the program has answered. TapControl, TapResult, TapTitleOk and
 * ChooseMenu end with the tap, so the caller waits for the effect, while WaitStarted and
 * WaitWindow only wait. Nothing is kept between steps except what the program itself shows.
 * OpenKeyboard has to come before TypeOnPanel and ClearEntry, which tap keys of the input panel.
 */
#include "tests/gui/program/Steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace gui_program {

namespace {

// The UTF-8 characters of a text, one string each.
std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t length = 1;
    // The lead byte tells how many bytes the character has: 0x61 is one, 0xC3 starts two, so "aé"
    // (61 C3 A9) gives "a" and "é". The cast matters because a plain char may be signed, and bytes
    // from 0x80 up would then compare as negative.
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    // substr stops at the end of the text, so a character cut short there yields the bytes that
    // are left, and the loop ends.
    characters.push_back(utf8.substr(i, length));
    i += length;
  }
  return characters;
}

bool Visible(const Record* control) {
  // Both flags are needed: a control can be marked visible in the dump before it is marked drawn,
  // and a step should not go on until both hold.
  return control != nullptr && control->Flag("visible") && control->Flag("drawn");
}

// The main window in front, nothing open over it, the program idle.
bool MainIdle(const ScreenState& state) {
  const Record* front = state.Window();
  // The progress window is looked up by name as well, because it may be listed behind the main
  // window, where the front check alone would not notice it.
  return front != nullptr && front->Text("title") == kMainTitle &&
         state.First("popup") == nullptr && state.Window(kProgressTitle) == nullptr;
}

}  // namespace

std::string ViewText(const ScreenState& state) {
  const Record* view = state.ControlOfClass("RichInk", kMainTitle);
  return view != nullptr ? view->Text("text") : std::string();
}

std::string ShownText(const ScreenState& state, int id) {
  // No window title is given, so the first control with this id in the dump answers, whichever
  // window it is in. A missing control reads as an empty text, the same as one that shows nothing.
  const Record* control = state.Control(id);
  return control != nullptr ? control->Text("shows") : std::string();
}

bool WaitStarted(Program& program) {
  return program
      .WaitFor("the main window after start-up",
               [](const ScreenState& state) {
                 const Record* sources = state.Control(kSourceList, kMainTitle);
                 // A missing count reads as 0 and so keeps the wait going. The xid must be nonzero
                 // as well, since it is 0 until the desktop window shows.
                 return MainIdle(state) && Visible(sources) && sources->Int("count", 0) > 3 &&
                        state.First("screen")->Int("xid", 0) != 0;
               })
      .has_value();
}

bool TapControl(Program& program, int id, const std::string& window) {
  // The state is held in a local because `control` points into it and must still be valid at the
  // tap.
  const ScreenState state = program.State();
  const Record* control = state.Control(id, window);
  if (!Visible(control)) {
    ADD_FAILURE() << "control " << id << " of \"" << window << "\" is not on the screen";
    return false;
  }
  return program.TapRecord(control);
}

bool PickItem(Program& program, int id, const std::string& text, const std::string& window) {
  if (!TapControl(program, id, window)) {
    return false;
  }
  // The rows are read from the very dump that satisfied this wait, so the row's place belongs to
  // the opened list. `row` points into `open`, which lives until the end of the step.
  const std::optional<ScreenState> open = program.WaitFor(
      "the list of control " + std::to_string(id) + " to open", [&](const ScreenState& state) {
        const Record* popup = state.First("popup");
        return popup != nullptr && popup->Text("kind") == "droplist";
      });
  if (!open) {
    return false;
  }
  const Record* row = open->Find("row", "text", text);
  if (row == nullptr) {
    ADD_FAILURE() << "no row \"" << text << "\" in the opened list of control " << id;
    return false;
  }
  if (!program.TapRecord(row)) {
    return false;
  }
  return program
      .WaitFor("\"" + text + "\" picked in control " + std::to_string(id),
               [&](const ScreenState& state) {
                 const Record* control = state.Control(id, window);
                 // The closed popup alone would not prove the pick, nor would the text alone if
                 // that item was already selected before the tap. The progress window must be gone
                 // too, so that work started by the pick is over before the next step.
                 return state.First("popup") == nullptr && control != nullptr &&
                        control->Text("shows") == text && state.Window(kProgressTitle) == nullptr;
               })
      .has_value();
}

bool ShowPage(Program& program, int page) {
  const ScreenState state = program.State();
  const Record* tabs = state.ControlOfClass("SysTabControl32", kMainTitle);
  const std::vector<const Record*> items = state.ItemsOf(tabs);
  // Pages count from 0 in the order of the tab items. If the tab control is missing, ItemsOf gives
  // an empty list and this check fails for every page.
  if (page < 0 || page >= static_cast<int>(items.size()) ||
      !program.TapRecord(items[static_cast<std::size_t>(page)])) {
    ADD_FAILURE() << "no tab " << page;
    return false;
  }
  // A control to expect on each page, indexed by page number: page 1 waits for kSearchEntry. The
  // order must follow the tabs, or the wait looks for a control of another page.
  static constexpr int kFirstOfPage[] = {kSourceList, kSearchEntry, kOptionAll};
  return program
      .WaitFor("page " + std::to_string(page),
               [&](const ScreenState& now) {
                 const Record* strip = now.ControlOfClass("SysTabControl32", kMainTitle);
                 // The strip's selection can change before the page is painted, so the page's own
                 // control must be visible and drawn as well.
                 return strip != nullptr && strip->Int("sel") == page &&
                        Visible(now.Control(kFirstOfPage[page], kMainTitle));
               })
      .has_value();
}

bool OpenKeyboard(Program& program) {
  if (!TapControl(program, kSearchEntry)) {
    return false;
  }
  return program
      .WaitFor("the input panel",
               [](const ScreenState& state) {
                 const Record* panel = state.First("panel");
                 const Record* entry = state.Control(kSearchEntry, kMainTitle);
                 // The panel must be settled, not just shown, so that the key places read from the
                 // dump are final; focus on the entry makes sure the keys type into it.
                 return panel != nullptr && panel->Flag("shown") && panel->Flag("settled") &&
                        entry != nullptr && entry->Flag("focus") && state.First("key") != nullptr;
               })
      .has_value();
}

bool TypeOnPanel(Program& program, const std::string& utf8) {
  // Starts from what the entry already holds, because the waits below compare its whole text: with
  // "ab" present, typing "c" waits for "abc".
  std::string typed = ShownText(program.State(), kSearchEntry);
  for (const std::string& character : Characters(utf8)) {
    const ScreenState state = program.State();
    const Record* key =
        character == " " ? state.Find("key", "text", " ") : state.Find("key", "text", character);
    // A key missing from the current layout is looked for once more after a single switch. The
    // layout's name is noted before the tap, so a dump still showing the old layout cannot end the
    // wait.
    if (key == nullptr) {
      const Record* layout = state.First("panel");
      const std::string before = layout != nullptr ? layout->Text("layout") : "";
      if (!program.TapRecord(state.Find("key", "action", "switch"))) {
        return false;
      }
      const std::optional<ScreenState> switched =
          program.WaitFor("the other layout", [&](const ScreenState& now) {
            const Record* panel = now.First("panel");
            return panel != nullptr && panel->Text("layout") != before;
          });
      if (!switched) {
        return false;
      }
      // This key points into `switched`, which ends with this block, so it is tapped here and not
      // after it.
      key = switched->Find("key", "text", character);
      if (key == nullptr) {
        ADD_FAILURE() << "no key for \"" << character << "\" in either layout";
        return false;
      }
      if (!program.TapRecord(key)) {
        return false;
      }
    } else if (!program.TapRecord(key)) {
      return false;
    }
    typed += character;
    // Waiting for each character before the next tap keeps the taps in order and names the exact
    // text at which typing stuck.
    if (!program.WaitFor("\"" + typed + "\" in the search entry", [&](const ScreenState& now) {
          return ShownText(now, kSearchEntry) == typed;
        })) {
      return false;
    }
  }
  return true;
}

bool ClearEntry(Program& program) {
  while (!ShownText(program.State(), kSearchEntry).empty()) {
    const std::string before = ShownText(program.State(), kSearchEntry);
    if (!program.TapRecord(program.State().Find("key", "action", "backspace"))) {
      return false;
    }
    if (!program.WaitFor("a letter erased", [&](const ScreenState& state) {
          // Sizes are in bytes, so one erased letter may shorten the text by more than one:
          // removing "é" takes two. Any shorter text therefore counts.
          return ShownText(state, kSearchEntry).size() < before.size();
        })) {
      return false;
    }
  }
  return true;
}

bool TapOutsidePopup(Program& program) {
  // The temporary state lives until the end of the whole condition, so the record pointer stays
  // valid during the tap.
  if (!program.TapRecord(program.State().First("topbar"), "place")) {
    return false;
  }
  return program
      .WaitFor("the popup closed",
               [](const ScreenState& state) { return state.First("popup") == nullptr; })
      .has_value();
}

bool OpenMenu(Program& program, const std::string& button) {
  const ScreenState state = program.State();
  if (!program.TapRecord(state.Find("menubutton", "text", button))) {
    return false;
  }
  return program
      .WaitFor("the " + button + " menu",
               [](const ScreenState& now) {
                 const Record* popup = now.First("popup");
                 return popup != nullptr && popup->Text("kind") == "menu";
               })
      .has_value();
}

bool ChooseMenu(Program& program, const std::string& button, const std::string& row) {
  if (!OpenMenu(program, button)) {
    return false;
  }
  // A new dump is needed here: the rows belong to the menu that has just opened. The step returns
  // after the tap, without waiting for what the row does.
  const ScreenState state = program.State();
  return program.TapRecord(state.Find("row", "text", row));
}

std::vector<std::string> ResultLines(const ScreenState& state) {
  std::vector<std::string> lines;
  // Only records of kind "item" count, as other kinds may follow the list too. A missing list
  // gives no lines.
  for (const Record* item : state.ItemsOf(state.Control(kSearchList, kMainTitle))) {
    if (item->kind == "item") {
      lines.push_back(item->Text("text"));
    }
  }
  return lines;
}

bool RunSearch(Program& program, const std::string& firstLine) {
  if (!TapControl(program, kSearchButton)) {
    return false;
  }
  return program
      .WaitFor("the search to end with \"" + firstLine + "\" first",
               [&](const ScreenState& state) {
                 const Record* button = state.Control(kSearchButton, kMainTitle);
                 const std::vector<std::string> lines = ResultLines(state);
                 // The idle main window and the enabled button show that the search is over, and
                 // the non-empty check must come before front(), which is undefined on an empty
                 // vector.
                 return MainIdle(state) && button != nullptr && button->Flag("enabled") &&
                        !lines.empty() && lines.front() == firstLine;
               })
      .has_value();
}

bool TapResult(Program& program, const std::string& line) {
  const ScreenState state = program.State();
  const Record* list = state.Control(kSearchList, kMainTitle);
  for (const Record* item : state.ItemsOf(list)) {
    // Only a line that has a place in the dump can be tapped. Of several lines with the same text,
    // the first with a place is taken.
    if (item->kind == "item" && item->Text("text") == line && item->Has("place")) {
      return program.TapRecord(item);
    }
  }
  ADD_FAILURE() << "no result line \"" << line << "\" on the screen";
  return false;
}

bool TapTitleOk(Program& program) {
  const ScreenState state = program.State();
  const Record* top = state.First("topbar");
  if (top == nullptr || !top->Flag("ok")) {
    ADD_FAILURE() << "the title bar has no ok";
    return false;
  }
  // The tap goes to "okplace", since the default "place" would aim at the middle of the whole bar.
  return program.TapRecord(top, "okplace");
}

bool WaitWindow(Program& program, const std::string& title, bool shown) {
  return program
      .WaitFor(std::string(shown ? "the window \"" : "the window \"") + title +
                   (shown ? "\" in front" : "\" gone"),
               [&](const ScreenState& state) {
                 const Record* front = state.Window();
                 const Record* top = state.First("topbar");
                 if (shown) {
                   // Window and title bar must agree, so the wait does not end while the bar still
                   // carries the title of the window before.
                   return front != nullptr && front->Text("title") == title &&
                          front->Flag("drawn") && top != nullptr && top->Text("title") == title;
                 }
                 // Gone means no visible window has this title; a hidden one still listed in the
                 // dump counts as gone.
                 return state.Window(title) == nullptr;
               })
      .has_value();
}

}  // namespace gui_program
