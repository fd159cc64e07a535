// The built-in controls: their class names, the structures their messages
// carry, the models a back end reads to draw them, and the test switches.
//
// Each control is a window class whose procedure keeps its whole state in a
// model (controls/Models.h) attached with SetWindowModel. Programs change a
// control only by messages; the user's actions come through SimInput.h, which
// the GUI back end uses as well.
#pragma once

#include "platform/core/Types.h"
#include "platform/ui/Messages.h"
#include "platform/ui/controls/Models.h"

namespace plat {

inline constexpr LPCWSTR WC_COMBOBOXW = u"COMBOBOX";
inline constexpr LPCWSTR WC_LISTBOXW = u"LISTBOX";
inline constexpr LPCWSTR WC_BUTTONW = u"BUTTON";
inline constexpr LPCWSTR WC_EDITW = u"EDIT";
inline constexpr LPCWSTR WC_STATICW = u"STATIC";
inline constexpr LPCWSTR WC_TABCONTROLW = u"SysTabControl32";
inline constexpr LPCWSTR PROGRESS_CLASSW = u"msctls_progress32";
inline constexpr LPCWSTR WC_TREEVIEWW = u"SysTreeView32";
inline constexpr LPCWSTR WC_RICHINKW = u"RichInk";

// A tab (TCM_INSERTITEMW, TCM_GETITEMW).
struct TCITEMW {
  UINT mask = 0;
  DWORD dwState = 0;
  DWORD dwStateMask = 0;
  LPWSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = -1;
  LPARAM lParam = 0;
};

// A tree item (TVM_GETITEMW, TVM_SETITEMW, and inside the two below).
struct TVITEMW {
  UINT mask = 0;
  HTREEITEM hItem = nullptr;
  UINT state = 0;
  UINT stateMask = 0;
  LPWSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = 0;
  int iSelectedImage = 0;
  int cChildren = 0;
  LPARAM lParam = 0;
};

struct TVINSERTSTRUCTW {
  HTREEITEM hParent = nullptr;
  HTREEITEM hInsertAfter = nullptr;
  TVITEMW item;
};

// Sent with TVN_SELCHANGINGW/TVN_SELCHANGEDW (itemOld, itemNew) and
// TVN_ITEMEXPANDINGW/TVN_ITEMEXPANDEDW (itemNew, action TVE_EXPAND or
// TVE_COLLAPSE). A nonzero answer to an -ING notification cancels.
struct NMTREEVIEWW {
  NMHDR hdr;
  UINT action = 0;
  TVITEMW itemOld;
  TVITEMW itemNew;
  POINT ptDrag;
};

// PBM_GETRANGE's optional output.
struct PBRANGE {
  int iLow = 0;
  int iHigh = 0;
};

// Asks the static's parent for its colours, as drawing a static does: sends
// WM_CTLCOLORSTATIC (wParam the device context, lParam the static) and
// returns the brush the parent gave, or none. The back end reads the text
// and background colours from the device context afterwards.
HBRUSH RequestStaticColors(HWND staticWindow, HDC dc);

// Layer extension for a back end that lays out the text view itself (by
// wrapping lines to its width): how many lines the text takes and how many
// show at once, so the scroll keys move by the lines the user sees.
// Headless the view counts its text's lines and a page by a fixed line
// height.
void SetTextViewLayout(HWND view, int lineCount, int pageLines);

// Test switches: make a control's WM_CREATE fail (CreateWindowExW then
// gives no handle), so the paths that report a failed creation can run.
// nthCreation counts the creations of that class (case-insensitive name)
// from this call on, 1 being the next one. Several switches may be set.
void SetControlCreationFailure(LPCWSTR className, int nthCreation);
// The next creation of a built-in control with this control id fails.
void SetControlCreationFailureForId(int controlId);
// ResetWindowSystem clears them too.
void ResetControlTestSwitches();

}  // namespace plat
