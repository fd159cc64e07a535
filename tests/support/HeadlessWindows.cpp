/*
 * Builds windows in layers: MakeStandInMain makes the main window, MakeStartUpControls fills it
 * through MakePageControls and selects a page, and SourceList is filled last. MakeReadingWindows
 * is a separate, smaller path with its own parent class. Both leave their handles in App(), where
 * ViewText looks for View. The readers at the end take text either from a control's model or from
 * its answers to messages.
 */
#include "tests/support/HeadlessWindows.h"

#include <cstdint>

#include "platform/ui/Controls.h"
#include "platform/ui/Script.h"
#include "resources/AppResources.h"
#include "resources/ResourceIds.h"
#include "shell/AppWindows.h"
#include "shell/Pages.h"
#include "shell/library/ListOperations.h"

namespace lct::test {

using namespace plat;

namespace {

constexpr const char16_t* kReadingParentClass = u"ReadingTestParent";
constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 320;
constexpr int kTabCount = 3;

// Widening through INT_PTR keeps the sign, so -1 becomes a WPARAM with every bit set.
WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<INT_PTR>(index)); }

// CreateWindowExW takes a child's control id in its menu parameter, hence the cast of a plain
// number to a handle.
HMENU ChildId(int id) { return reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)); }

}  // namespace

HWND MakeMainWindow(const char16_t* className, WNDPROC proc) {
  WNDCLASSW wndClass;
  wndClass.lpfnWndProc = proc;
  wndClass.lpszClassName = className;
  if (RegisterClassW(&wndClass) == 0) return nullptr;
  return CreateWindowExW(0, className, u"Lectaria", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
}

HWND MakeChild(HWND parent, const char16_t* className, int id, bool visible, DWORD style) {
  return CreateWindowExW(0, className, u"", WS_CHILD | (visible ? WS_VISIBLE : 0) | style, 10, 30, 100, 20, parent,
                         ChildId(id), nullptr, nullptr);
}

void MakePageControls(HWND main) {
  AppWindows& a = App();
  a.Tabs = MakeChild(main, WC_TABCONTROLW, 0, true, WS_CLIPSIBLINGS);
  // The mask names the image alone, so tabs 0, 1 and 2 get images 0, 1 and 2 and no text.
  for (int tab = 0; tab < kTabCount; ++tab) {
    TCITEMW item;
    item.mask = TCIF_IMAGE;
    item.iImage = tab;
    SendMessageW(a.Tabs, TCM_INSERTITEMW, Index(tab), reinterpret_cast<LPARAM>(&item));
  }
  a.SourceList = MakeChild(main, WC_COMBOBOXW, IDC_SOURCELIST, true, CBS_DROPDOWNLIST);
  a.BookList = MakeChild(main, WC_COMBOBOXW, IDC_BOOKLIST, true, CBS_DROPDOWNLIST);
  a.ChapterList = MakeChild(main, WC_COMBOBOXW, IDC_CHAPTERLIST, true, CBS_DROPDOWNLIST);
  // View shares id 0 with Tabs, so tell the two apart by their handles in App(), not by id.
  a.View = MakeChild(main, WC_RICHINKW, 0, true, ES_READONLY);
  a.SearchEntry = MakeChild(main, WC_EDITW, IDC_SEARCHENTRY, false, ES_AUTOHSCROLL);
  a.SearchList = MakeChild(main, WC_LISTBOXW, IDC_SEARCHLIST, false, LBS_NOTIFY);
  a.SearchButton = MakeChild(main, WC_BUTTONW, IDC_SEARCHBUTTON, false, BS_PUSHBUTTON);
  a.OptionSearchAll = MakeChild(main, WC_BUTTONW, IDC_OPTSEARCHALL, false, BS_RADIOBUTTON);
  a.OptionSearchAny = MakeChild(main, WC_BUTTONW, IDC_OPTSEARCHANY, false, BS_RADIOBUTTON);
  a.OptionSearchExact = MakeChild(main, WC_BUTTONW, IDC_OPTSEARCHEXACT, false, BS_RADIOBUTTON);
  a.OptionSearchBooks = MakeChild(main, WC_BUTTONW, IDC_OPTSEARCHBOOKS, false, BS_CHECKBOX);
  a.OptionWholeWords = MakeChild(main, WC_BUTTONW, IDC_OPTWHOLEWORDS, false, BS_CHECKBOX);
  a.OptionYoAsYe = MakeChild(main, WC_BUTTONW, IDC_OPTYOASYE, false, BS_CHECKBOX);
}

void MakeStartUpControls(HWND main) {
  AppWindows& a = App();
  a.MainWindow = main;
  MakePageControls(main);
  SendMessageW(a.OptionSearchAll, BM_SETCHECK, BST_CHECKED, 0);
  // Selecting a tab by message sends the parent no TCN_SELCHANGE, so ShowPage has to be called
  // here for the page to follow.
  SendMessageW(a.Tabs, TCM_SETCURSEL, Index(kReadingPage), 0);
  ShowPage();
}

HWND MakeStandInMain(const char16_t* className, WNDPROC proc) {
  // Both settings come before the window, because creating it already sends messages to `proc`.
  SetScriptFailureMode(ScriptFailureMode::Report);
  RegisterAppResources(nullptr);
  const HWND main = MakeMainWindow(className, proc);
  if (main == nullptr) return nullptr;
  MakeStartUpControls(main);
  // Needs the controls made just above: SourceList must exist before its headers can be put in.
  ResetSourceList();
  return main;
}

HWND MakeReadingWindows(bool withSearchList) {
  WNDCLASSW wndClass;
  wndClass.lpfnWndProc = DefWindowProcW;
  wndClass.lpszClassName = kReadingParentClass;
  if (RegisterClassW(&wndClass) == 0) return nullptr;
  HWND parent = CreateWindowExW(0, kReadingParentClass, u"Lectaria", WS_OVERLAPPED | WS_VISIBLE, 0, 0, kScreenWidth,
                                kScreenHeight, nullptr, nullptr, nullptr, nullptr);
  if (parent == nullptr) return nullptr;
  auto list = [parent](int id) {
    return CreateWindowExW(0, WC_COMBOBOXW, u"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 10, 10, 100,
                           20, parent, ChildId(id), nullptr, nullptr);
  };
  // The larger controls span 10 to 230 across and 80 to 280 down, which stays inside the 240 by
  // 320 parent.
  auto wide = [parent](const char16_t* className, int id, DWORD style) {
    return CreateWindowExW(0, className, u"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | style, 10, 80, 220,
                           200, parent, ChildId(id), nullptr, nullptr);
  };
  AppWindows& a = App();
  a.MainWindow = parent;
  a.SourceList = list(IDC_SOURCELIST);
  a.BookList = list(IDC_BOOKLIST);
  a.ChapterList = list(IDC_CHAPTERLIST);
  a.View = wide(WC_RICHINKW, 0, ES_READONLY);
  if (withSearchList) a.SearchList = wide(WC_LISTBOXW, IDC_SEARCHLIST, LBS_NOTIFY);
  // SearchList counts only when it was asked for; otherwise its field in App() keeps whatever it
  // held before.
  const bool made = a.SourceList && a.BookList && a.ChapterList && a.View && (a.SearchList || !withSearchList);
  return made ? parent : nullptr;
}

// PM_REMOVE is what lets the loop end, as a message left in the queue would be found again.
// Messages posted by a handler during the loop are dispatched too, before this returns. Key
// presses are not translated, so they produce no WM_CHAR.
void RunQueue() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

std::vector<std::u16string> ListTexts(HWND list) {
  std::vector<std::u16string> texts;
  // A window without this model gives an empty result, the same as an empty list.
  if (const auto* model = GetModel<ItemListModel>(list)) {
    for (const ListItem& item : model->items) texts.push_back(item.text);
  }
  return texts;
}

std::vector<std::u16string> ComboTexts(HWND list) {
  std::vector<std::u16string> texts;
  const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const auto length = SendMessageW(list, CB_GETLBTEXTLEN, Index(i), 0);
    // The length leaves out the terminator, so a text of 5 units gets a buffer of 6. A negative
    // length, the error answer, counts as 0.
    std::u16string text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, u'\0');
    SendMessageW(list, CB_GETLBTEXT, Index(i), reinterpret_cast<LPARAM>(text.data()));
    // Cuts the spare terminator off; the zero-filled buffer yields an empty text when nothing was
    // copied.
    text.resize(text.find(u'\0'));
    texts.push_back(text);
  }
  return texts;
}

std::u16string ViewText() {
  const auto* model = GetModel<TextViewModel>(App().View);
  return model ? model->text : std::u16string();
}

}  // namespace lct::test
