#include "app/DesktopKeys.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"
#include "shell/AppWindows.h"
#include "shell/reading/ListHandlers.h"
#include "shell/search/SearchMarks.h"

namespace lct {

namespace {

using namespace plat;

struct Shortcut {
  UINT key;
  UINT modifiers;
  int command;
  const char16_t* label;  // beside the command's menu row; none for a second key
};

constexpr Shortcut kShortcuts[] = {
    {'F', kKeyControl, IDM_FIND, u"Ctrl+F"},
    {'Q', kKeyControl, IDM_EXIT, u"Ctrl+Q"},
    {VK_F1, 0, IDM_ABOUT, u"F1"},
};

int Selection(HWND list) {
  return static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
}
int Count(HWND list) {
  return static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
}

// Selects the item and tells the main window as a tap on the list would.
void SelectAndNotify(HWND list, int id, int index) {
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  PostMessageW(App().MainWindow, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

// The next (step 1) or previous (step -1) chapter; past either end of a
// book, the first chapter of the next book or the last of the one before,
// as a reader turning pages expects.
void TurnChapter(int step) {
  HWND chapters = App().ChapterList;
  HWND books = App().BookList;
  if (!IsWindow(chapters) || !IsWindow(books)) return;
  const int chapter = Selection(chapters);
  const int next = chapter + step;
  if (chapter >= 0 && next >= 0 && next < Count(chapters)) {
    SelectAndNotify(chapters, IDC_CHAPTERLIST, next);
    return;
  }
  const int book = Selection(books) + step;
  if (Selection(books) < 0 || book < 0 || book >= Count(books)) return;
  SendMessageW(books, CB_SETCURSEL, static_cast<WPARAM>(book), 0);
  // Fills the chapter list without handing on, as a choice of folder does;
  // the chapter picked below runs the chapter handler.
  OnBookSelected(App().MainWindow, false);
  const int last = Count(chapters) - 1;
  if (last >= 0) SelectAndNotify(chapters, IDC_CHAPTERLIST, step > 0 ? 0 : last);
}

bool OnKey(UINT key, UINT modifiers) {
  for (const Shortcut& shortcut : kShortcuts) {
    if (shortcut.key == key && shortcut.modifiers == modifiers) {
      PostMessageW(App().MainWindow, WM_COMMAND, MAKEWPARAM(shortcut.command, 0), 0);
      return true;
    }
  }
  const bool forward =
      (key == VK_NEXT && modifiers == kKeyControl) || (key == VK_RIGHT && modifiers == kKeyAlt);
  const bool back =
      (key == VK_PRIOR && modifiers == kKeyControl) || (key == VK_LEFT && modifiers == kKeyAlt);
  if (forward || back) {
    TurnChapter(forward ? 1 : -1);
    return true;
  }
  // F3 and Shift+F3: the next or the previous mark of a search in the view.
  if (key == VK_F3 && (modifiers == 0 || modifiers == kKeyShift)) {
    ShowNextMarkInView(modifiers == 0);
    return true;
  }
  // Enter in the search box is a tap on GO; a hidden or disabled GO takes none.
  if (key == VK_RETURN && modifiers == 0 && GetFocus() == App().SearchEntry &&
      IsWindow(App().SearchEntry)) {
    if (IsWindowVisible(App().SearchButton)) SendMessageW(App().SearchButton, BM_CLICK, 0, 0);
    return true;
  }
  return false;
}

}  // namespace

void InstallDesktopKeys() {
  SetKeyPreview(OnKey);
  for (const Shortcut& shortcut : kShortcuts) {
    SetMenuShortcutLabel(static_cast<UINT>(shortcut.command), shortcut.label);
  }
}

}  // namespace lct
