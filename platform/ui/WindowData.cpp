// What a window holds: text, ids, styles, its place in the tree, its model;
// and the default window procedure that keeps the text and font.
#include <algorithm>
#include <utility>

#include "platform/core/Strings.h"
#include "platform/ui/Backend.h"
#include "platform/ui/WindowInternal.h"

namespace plat {

namespace {

constexpr LRESULT kHandled = 0;

// Positive indexes of Get/SetWindowLongPtrW address pointer-sized slots: the
// dialog's three for a dialog, else the class's window bytes.
LONG_PTR* ExtraSlot(detail::WindowRecord& record, int index) {
  if (index < 0 || index % static_cast<int>(sizeof(LONG_PTR)) != 0) return nullptr;
  if (record.dialog != nullptr) {
    if (index == DWLP_MSGRESULT) return &record.dialog->msgResult;
    if (index == DWLP_USER) return &record.dialog->user;
    return nullptr;  // DWLP_DLGPROC is handled apart: it is not a LONG_PTR
  }
  std::size_t slot = static_cast<std::size_t>(index) / sizeof(LONG_PTR);
  return slot < record.extra.size() ? &record.extra[slot] : nullptr;
}

// A text of SetWindowTextMaker that changed since it was last read.
void MakeStaleText(detail::WindowRecord& record) {
  if (!record.textStale) return;
  record.textStale = false;
  record.textMaker(record.text);
}

}  // namespace

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr || record->proc == nullptr) return 0;
  // Nothing of the record is used after the call: the procedure may destroy it.
  WNDPROC proc = record->proc;
  return proc(window, message, wParam, lParam);
}

LRESULT CallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc == nullptr ? 0 : proc(window, message, wParam, lParam);
}

// WM_CTLCOLORSTATIC gets 0 here: no brush of the window's own, so the back
// end paints the static with its default colours.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return 0;
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return kHandled;
    case WM_SETTEXT:
      // Into the text's own storage: a label rewritten at every verse of a
      // search allocates only when the text outgrows it.
      record->text.assign(detail::TextViewOf(reinterpret_cast<LPCWSTR>(lParam)));
      record->textMaker = nullptr;
      record->textStale = false;
      // Headless nothing is drawn, so only an installed back end is told.
      if (Backend* backend = detail::InstalledBackend()) backend->WindowChanged(window);
      return TRUE;
    case WM_GETTEXT:
      MakeStaleText(*record);
      return CopyWideText(reinterpret_cast<LPWSTR>(lParam), static_cast<int>(wParam), record->text);
    case WM_GETTEXTLENGTH:
      MakeStaleText(*record);
      return static_cast<LRESULT>(record->text.size());
    case WM_SETFONT:
      record->font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(static_cast<std::uintptr_t>(lParam)) != 0) detail::RequestRepaint(window);
      return kHandled;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(record->font);
    default:
      return kHandled;
  }
}

BOOL SetWindowTextW(HWND window, LPCWSTR text) {
  if (detail::Find(window) == nullptr) return FALSE;
  return SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

BOOL SetWindowTextMaker(HWND window, std::function<void(std::u16string& text)> make) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr || !make) return FALSE;
  record->textMaker = std::move(make);
  return MarkWindowTextChanged(window);
}

BOOL MarkWindowTextChanged(HWND window) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr || !record->textMaker) return FALSE;
  record->textStale = true;
  if (Backend* backend = detail::InstalledBackend()) backend->WindowChanged(window);
  return TRUE;
}

int GetWindowTextW(HWND window, LPWSTR buffer, int maxCount) {
  if (detail::Find(window) == nullptr || buffer == nullptr || maxCount <= 0) return 0;
  return static_cast<int>(
      SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND window) {
  return static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

// As the classic API does, the parent of an owned pop-up is its owner.
HWND GetParent(HWND window) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return nullptr;
  if ((record->style & WS_CHILD) != 0) return record->parent;
  return (record->style & WS_POPUP) != 0 ? record->owner : nullptr;
}

HWND GetWindow(HWND window, UINT relation) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return nullptr;
  if (relation == GW_OWNER) return record->owner;
  if (relation == GW_CHILD) return record->children.empty() ? nullptr : record->children.front();
  const std::vector<HWND>* siblings = detail::SiblingList(window);
  if (siblings == nullptr || siblings->empty()) return nullptr;
  auto at = std::find(siblings->begin(), siblings->end(), window);
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings->front();
    case GW_HWNDLAST:
      return siblings->back();
    case GW_HWNDNEXT:
      return (at == siblings->end() || at + 1 == siblings->end()) ? nullptr : *(at + 1);
    case GW_HWNDPREV:
      return (at == siblings->end() || at == siblings->begin()) ? nullptr : *(at - 1);
    default:
      return nullptr;
  }
}

HWND GetDlgItem(HWND dialog, int id) {
  detail::WindowRecord* record = detail::Find(dialog);
  if (record == nullptr) return nullptr;
  for (HWND child : record->children) {
    detail::WindowRecord* item = detail::Find(child);
    if (item != nullptr && item->id == id) return child;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND window) {
  detail::WindowRecord* record = detail::Find(window);
  return record == nullptr ? 0 : record->id;
}

int GetClassNameW(HWND window, LPWSTR buffer, int maxCount) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return 0;
  return CopyWideText(buffer, maxCount, record->className);
}

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return 0;
  switch (index) {
    case GWL_STYLE:
      return static_cast<LONG_PTR>(record->style);
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(record->exStyle);
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(record->proc);
    case GWLP_ID:
      return record->id;
    case GWLP_USERDATA:
      return record->userData;
    default:
      break;
  }
  if (record->dialog != nullptr && index == DWLP_DLGPROC) {
    return reinterpret_cast<LONG_PTR>(record->dialog->proc);
  }
  LONG_PTR* slot = ExtraSlot(*record, index);
  return slot == nullptr ? 0 : *slot;
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return 0;
  LONG_PTR old = GetWindowLongPtrW(window, index);
  switch (index) {
    case GWL_STYLE:
      record->style = static_cast<DWORD>(value);
      return old;
    case GWL_EXSTYLE:
      record->exStyle = static_cast<DWORD>(value);
      return old;
    case GWLP_WNDPROC:
      if (value == 0) return 0;  // a window always keeps a procedure
      record->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GWLP_ID:
      record->id = static_cast<int>(value);
      return old;
    case GWLP_USERDATA:
      record->userData = value;
      return old;
    default:
      break;
  }
  if (record->dialog != nullptr && index == DWLP_DLGPROC) {
    record->dialog->proc = reinterpret_cast<DLGPROC>(value);
    return old;
  }
  LONG_PTR* slot = ExtraSlot(*record, index);
  if (slot == nullptr) return 0;
  *slot = value;
  return old;
}

void SetWindowModel(HWND window, std::unique_ptr<WindowModel> model) {
  detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr) return;
  // Swap first, release after: the old model's destructor sees the new one.
  std::swap(record->model, model);
}

WindowModel* GetWindowModel(HWND window) {
  detail::WindowRecord* record = detail::Find(window);
  return record == nullptr ? nullptr : record->model.get();
}

}  // namespace plat
