// The controls of the search page and of the options page, created hidden.
#include "app/SearchControls.h"

#include "app/ControlCreation.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"

namespace lct {

namespace {

using namespace plat;

constexpr int kLeft = 10;
constexpr int kFirstRowTop = 30;
constexpr int kRowHeight = 20;

constexpr int kEntryWidthLess = 55;
constexpr int kButtonFromRight = 41;
constexpr int kButtonWidth = 30;
constexpr int kResultsTop = 55;
constexpr int kResultsWidthLess = 20;
constexpr int kResultsHeightLess = 90;

constexpr int kOptionWidthLess = 20;
constexpr int kOptionRowStep = 25;

// The option buttons are not automatic: only the main window's dispatch
// changes their check states. They are created visible and hidden at once.
constexpr DWORD kOptionStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// An option button in its row, checked when asked, finished hidden.
HWND CreateOption(HWND parent, const char16_t* text, int row, DWORD kind, int id,
                  bool checked = false) {
  const ControlLayout layout = ReadLayout(parent);
  const ControlPlace place{kLeft, kFirstRowTop + row * kOptionRowStep,
                           layout.screenWidth - kOptionWidthLess, kRowHeight};
  HWND button = CreateChild(parent, WC_BUTTONW, text, kOptionStyle | kind, place, id);
  if (button == nullptr) return nullptr;
  if (checked) SendMessageW(button, BM_SETCHECK, BST_CHECKED, 0);
  return FinishControl(button, false);
}

}  // namespace

HWND CreateSearchEntry(HWND parent) {
  const ControlLayout layout = ReadLayout(parent);
  HWND entry = CreateChild(
      parent, WC_EDITW, u"", WS_CHILD | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_LEFT,
      {kLeft, kFirstRowTop, layout.screenWidth - kEntryWidthLess, kRowHeight}, IDC_SEARCHENTRY);
  if (entry == nullptr) return nullptr;
  return FinishControl(entry, false);
}

HWND CreateSearchButton(HWND parent) {
  const ControlLayout layout = ReadLayout(parent);
  HWND button =
      CreateChild(parent, WC_BUTTONW, u"GO", WS_CHILD | WS_VSCROLL | WS_TABSTOP | BS_PUSHBUTTON,
                  {layout.screenWidth - kButtonFromRight, kFirstRowTop, kButtonWidth, kRowHeight},
                  IDC_SEARCHBUTTON);
  if (button == nullptr) return nullptr;
  return FinishControl(button, false);
}

HWND CreateSearchList(HWND parent) {
  const ControlLayout layout = ReadLayout(parent);
  // Sorted by its style, but the search inserts at explicit positions, so
  // the hits keep the order in which they were found.
  HWND list = CreateChild(parent, WC_LISTBOXW, u"",
                          WS_CHILD | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT |
                              LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                          {kLeft, kResultsTop, layout.windowWidth - kResultsWidthLess,
                           layout.windowHeight - kResultsHeightLess},
                          IDC_SEARCHLIST);
  if (list == nullptr) return nullptr;
  return FinishControl(list, false);
}

HWND CreateOptionSearchAll(HWND parent) {
  return CreateOption(parent, u"Search for all words", 0, BS_RADIOBUTTON, IDC_OPTSEARCHALL, true);
}

HWND CreateOptionSearchAny(HWND parent) {
  return CreateOption(parent, u"Search for any word", 1, BS_RADIOBUTTON, IDC_OPTSEARCHANY);
}

HWND CreateOptionSearchExact(HWND parent) {
  return CreateOption(parent, u"Search for exact phrase", 2, BS_RADIOBUTTON, IDC_OPTSEARCHEXACT);
}

HWND CreateOptionSearchBooks(HWND parent) {
  return CreateOption(parent, u"Search in books range", 3, BS_CHECKBOX, IDC_OPTSEARCHBOOKS);
}

// Check boxes below the range option, made as it is.
HWND CreateOptionWholeWords(HWND parent) {
  return CreateOption(parent, u"Whole words only", 4, BS_CHECKBOX, IDC_OPTWHOLEWORDS);
}

HWND CreateOptionYoAsYe(HWND parent) {
  return CreateOption(parent, u"\u0451 as \u0435", 5, BS_CHECKBOX, IDC_OPTYOASYE);
}

}  // namespace lct
