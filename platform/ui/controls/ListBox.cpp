// "LISTBOX": a single-selection list. LB_INSERTSTRING never sorts, even with
// LBS_SORT; only LB_ADDSTRING honours that style.
#include <algorithm>
#include <memory>

#include "platform/ui/controls/ControlCommon.h"
#include "platform/ui/controls/KeyMoves.h"

namespace plat::controls {
namespace {

// A page of the list in items: its height over a row of the system font.
constexpr int kRowHeight = 13;

int PageItems(HWND list) {
  RECT rect;
  if (!GetWindowRect(list, &rect)) return 1;
  return std::max(1, static_cast<int>(rect.bottom - rect.top) / kRowHeight);
}

// The movement keys change the selection as a tap does, keeping it in view.
void ListKey(HWND list, ListBoxModel& model, UINT key) {
  const int page = PageItems(list);
  const auto moved = MoveByKey(key, model.selection, model.Count(), page);
  if (!moved || *moved == model.selection) return;
  model.selection = *moved;
  if (model.selection < model.topIndex) model.topIndex = model.selection;
  if (model.selection >= model.topIndex + page) model.topIndex = model.selection - page + 1;
  InvalidateRect(list, nullptr, TRUE);
  if (static_cast<DWORD>(GetWindowLongPtrW(list, GWL_STYLE)) & LBS_NOTIFY)
    NotifyCommand(list, LBN_SELCHANGE);
}

// A search appends thousands of lines between two paints; one request
// covers them all.
void RequestRepaintOnce(HWND list) {
  if (GetUpdateRect(list, nullptr, FALSE) == FALSE) InvalidateRect(list, nullptr, TRUE);
}

}  // namespace

LRESULT ListBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    if (CreationShouldFail(window, WC_LISTBOXW)) return -1;
    SetWindowModel(window, std::make_unique<ListBoxModel>());
    return 0;
  }
  auto* model = GetModel<ListBoxModel>(window);
  if (!model) return DefWindowProcW(window, message, wParam, lParam);
  if (auto result = HandleCommonMessage(window, *model, message, wParam, lParam)) return *result;
  const auto text = reinterpret_cast<LPCWSTR>(lParam);
  const int index = ToIndex(wParam);

  switch (message) {
    case LB_GETCOUNT:
      return model->Count();
    case LB_GETCURSEL:
      return model->selection;
    case LB_SETCURSEL:
      // -1 or an index past the end clears the selection (and reports LB_ERR).
      model->selection = model->Valid(index) ? index : -1;
      InvalidateRect(window, nullptr, TRUE);
      return model->selection == -1 ? LB_ERR : model->selection;
    case LB_INSERTSTRING:
      RequestRepaintOnce(window);
      return model->Insert(index, TextOf(text));
    case LB_ADDSTRING: {
      RequestRepaintOnce(window);
      const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
      return (style & LBS_SORT) ? model->InsertSorted(TextOf(text)) : model->Insert(-1, TextOf(text));
    }
    case LB_DELETESTRING: {
      const int left = model->Erase(index);
      model->topIndex = std::clamp(model->topIndex, 0, std::max(0, model->Count() - 1));
      InvalidateRect(window, nullptr, TRUE);
      return left;
    }
    case LB_RESETCONTENT:
      model->Clear();
      model->topIndex = 0;
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case LB_GETTEXT: {
      if (!model->Valid(index)) return LB_ERR;  // the caller's buffer stays as it was
      const std::u16string& item = model->items[static_cast<std::size_t>(index)].text;
      if (auto* out = reinterpret_cast<LPWSTR>(lParam)) {
        std::copy(item.begin(), item.end(), out);
        out[item.size()] = u'\0';
      }
      return static_cast<LRESULT>(item.size());
    }
    case LB_GETTEXTLEN:
      if (!model->Valid(index)) return LB_ERR;
      return static_cast<LRESULT>(model->items[static_cast<std::size_t>(index)].text.size());
    case LB_SETITEMDATA:
      if (!model->Valid(index)) return LB_ERR;
      model->items[static_cast<std::size_t>(index)].data = lParam;
      return TRUE;
    case LB_GETITEMDATA:
      if (!model->Valid(index)) return LB_ERR;
      return model->items[static_cast<std::size_t>(index)].data;
    case LB_SETTOPINDEX:
      if (!model->Valid(index)) return LB_ERR;
      model->topIndex = index;
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case LB_GETTOPINDEX:
      return model->topIndex;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      ListKey(window, *model, static_cast<UINT>(wParam));
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace plat::controls
