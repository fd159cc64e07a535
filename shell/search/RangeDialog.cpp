#include "shell/search/RangeDialog.h"

#include <algorithm>

#include <cstddef>
#include <string>

#include "library/Limits.h"
#include "platform/core/Strings.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"
#include "shell/AppWindows.h"

namespace lct {

namespace {

using namespace plat;

// A book name in the dialog's lists: at most 255 characters.
constexpr std::size_t kRangeNameUnits = 256;

// The item's text cut to the dialog's buffer. CB_GETLBTEXT is told no size,
// so a longer name is read whole into room of its own first.
void ItemName(HWND list, int index, char16_t (&name)[kRangeNameUnits]) {
  const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return;
  if (static_cast<std::size_t>(length) < kRangeNameUnits) {
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name));
    return;
  }
  std::u16string whole(static_cast<std::size_t>(length) + 1, u'\0');
  SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(whole.data()));
  CopyWideText(name, whole);
}

void FillLists(HWND dialog) {
  HWND books = App().BookList;
  if (!IsWindow(books)) return;
  HWND first = GetDlgItem(dialog, IDC_RANGEFIRST);
  HWND last = GetDlgItem(dialog, IDC_RANGELAST);
  // A range's halves are 16-bit book indexes: the lists offer no more books.
  const int count = std::min(static_cast<int>(SendMessageW(books, CB_GETCOUNT, 0, 0)), static_cast<int>(kRangeBooks));
  for (int index = 0; index < count; ++index) {
    char16_t name[kRangeNameUnits] = {};
    ItemName(books, index, name);
    SendMessageW(first, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
    SendMessageW(last, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
  }
  SendMessageW(first, CB_SETCURSEL, 0, 0);
  SendMessageW(last, CB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
}

// The two selections packed; with both lists empty (-1 and -1) this is
// all bits set, which the caller takes as "no search".
BookRange PickedRange(HWND dialog) {
  const auto first =
      static_cast<std::uint16_t>(SendDlgItemMessageW(dialog, IDC_RANGEFIRST, CB_GETCURSEL, 0, 0));
  const auto last =
      static_cast<std::uint16_t>(SendDlgItemMessageW(dialog, IDC_RANGELAST, CB_GETCURSEL, 0, 0));
  return MakeBookRange(first, last);
}

INT_PTR RangeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      FillLists(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) EndDialog(dialog, PickedRange(dialog));
      if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, kAllBooks);
      return FALSE;
    case WM_CLOSE:
    case WM_DESTROY:
      // Destroyed without EndDialog, the modal loop gives -1: a Cancel.
      ShowWindow(dialog, SW_HIDE);
      DestroyWindow(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

BookRange RangeDialog(HWND owner) {
  HINSTANCE instance = ProgramInstance();
  HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(IDD_RANGE), RT_DIALOG);
  const auto* dialogTemplate =
      static_cast<const DialogTemplate*>(LockResource(LoadResource(instance, resource)));
  if (dialogTemplate == nullptr) return kAllBooks;
  const INT_PTR result =
      DialogBoxIndirectParamW(instance, dialogTemplate, owner, RangeDialogProc, 0);
  // EndDialog carried a 32-bit range; -1 in any width is a Cancel.
  return static_cast<BookRange>(static_cast<std::uint32_t>(static_cast<std::uintptr_t>(result)));
}

}  // namespace lct
