// "SysTabControl32": a row of tabs with text and/or an image. The first tab
// inserted into an empty control becomes the selected one, as on the
// platform, without a notification; only a tap notifies the parent
// (TCN_SELCHANGING, which may refuse, then TCN_SELCHANGE), and a tap on the
// tab already selected notifies nothing.
#include <memory>

#include "platform/ui/controls/ControlCommon.h"

namespace plat::controls {
namespace {

LRESULT InsertItem(HWND window, TabModel& model, int index, const TCITEMW* item) {
  if (!item || index < 0) return -1;
  const int count = static_cast<int>(model.items.size());
  // An index past the end appends: 9 in a row of three becomes 3, and 3 is what the caller gets
  // back.
  if (index > count) index = count;
  TabItem tab;
  if (item->mask & TCIF_TEXT) tab.text.assign(TextOf(item->pszText));
  if (item->mask & TCIF_IMAGE) tab.image = item->iImage;
  if (item->mask & TCIF_PARAM) tab.param = item->lParam;
  if (item->mask & TCIF_STATE) tab.state = item->dwState & item->dwStateMask;
  model.items.insert(model.items.begin() + index, std::move(tab));
  if (model.items.size() == 1) {
    model.selection = 0;
  } else if (model.selection >= index) {
    ++model.selection;
  }
  InvalidateRect(window, nullptr, TRUE);
  return index;
}

// Fills only the fields named in the caller's mask; the text goes into the caller's own buffer,
// bounded by cchTextMax.
LRESULT GetItem(const TabModel& model, int index, TCITEMW* item) {
  if (!item || index < 0 || index >= static_cast<int>(model.items.size())) return FALSE;
  const TabItem& tab = model.items[static_cast<std::size_t>(index)];
  if (item->mask & TCIF_TEXT) CopyWideText(item->pszText, item->cchTextMax, tab.text);
  if (item->mask & TCIF_IMAGE) item->iImage = tab.image;
  if (item->mask & TCIF_PARAM) item->lParam = tab.param;
  if (item->mask & TCIF_STATE) item->dwState = tab.state & item->dwStateMask;
  return TRUE;
}

// Rejects -1 as well, so TCM_SETCURSEL has to allow that value separately.
bool ValidTab(const TabModel& model, int index) {
  return index >= 0 && index < static_cast<int>(model.items.size());
}

}  // namespace

// True means the tap landed on a tab, even if that tab was already selected or the parent refused
// the change; false means there is no model or no such tab.
bool TabSelectByUser(HWND tabs, int index) {
  auto* model = GetModel<TabModel>(tabs);
  if (!model || !ValidTab(*model, index)) return false;
  if (model->selection == index) return true;
  NMHDR changing;
  if (NotifyParent(tabs, changing, TCN_SELCHANGING) != 0) return true;  // the parent refused
  // The parent's handler may have deleted tabs or destroyed the control, so both the model and the
  // index are checked again.
  model = GetModel<TabModel>(tabs);
  if (!model || !ValidTab(*model, index)) return true;
  // Set before TCN_SELCHANGE, so a parent that answers by sending TCM_GETCURSEL reads the new tab.
  // Nothing uses the model after that notification.
  model->selection = index;
  InvalidateRect(tabs, nullptr, TRUE);
  NMHDR changed;
  NotifyParent(tabs, changed, TCN_SELCHANGE);
  return true;
}

LRESULT TabControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    if (CreationShouldFail(window, WC_TABCONTROLW)) return -1;
    SetWindowModel(window, std::make_unique<TabModel>());
    return 0;
  }
  auto* model = GetModel<TabModel>(window);
  if (!model) return DefWindowProcW(window, message, wParam, lParam);
  if (auto result = HandleCommonMessage(window, *model, message, wParam, lParam)) return *result;
  const int index = ToIndex(wParam);

  switch (message) {
    case TCM_INSERTITEMW:
      return InsertItem(window, *model, index, reinterpret_cast<const TCITEMW*>(lParam));
    case TCM_GETITEMW:
      return GetItem(*model, index, reinterpret_cast<TCITEMW*>(lParam));
    case TCM_DELETEITEM:
      if (!ValidTab(*model, index)) return FALSE;
      model->items.erase(model->items.begin() + index);
      // Deleting the selected tab leaves none selected; no neighbour takes over. Deleting an
      // earlier one shifts the index with its tab: with selection 3, deleting tab 1 gives 2.
      if (model->selection == index) {
        model->selection = -1;
      } else if (model->selection > index) {
        --model->selection;
      }
      InvalidateRect(window, nullptr, TRUE);
      return TRUE;
    case TCM_DELETEALLITEMS:
      model->items.clear();
      model->selection = -1;
      InvalidateRect(window, nullptr, TRUE);
      return TRUE;
    case TCM_GETITEMCOUNT:
      return static_cast<LRESULT>(model->items.size());
    case TCM_GETCURSEL:
      return model->selection;
    case TCM_SETCURSEL: {
      // By program: nothing is sent; callers show the page themselves.
      if (index != -1 && !ValidTab(*model, index)) return -1;
      // -1 clears the selection, and it is also returned when nothing was selected before, so that
      // result alone does not prove the index was rejected.
      const int previous = model->selection;
      model->selection = index;
      InvalidateRect(window, nullptr, TRUE);
      return previous;
    }
    case TCM_SETIMAGELIST: {
      // The control only swaps the handle and hands the old one back; it destroys neither list.
      HIMAGELIST previous = model->images;
      model->images = reinterpret_cast<HIMAGELIST>(lParam);
      InvalidateRect(window, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(previous);
    }
    case TCM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(model->images);
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace plat::controls
