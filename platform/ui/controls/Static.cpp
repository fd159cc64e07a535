// "STATIC": a label or an icon. With SS_NOTIFY a tap reports STN_CLICKED to
// the parent; its colours are the parent's answer to WM_CTLCOLORSTATIC.
#include <memory>

#include "platform/ui/Gdi.h"
#include "platform/ui/controls/ControlCommon.h"

namespace plat {

HBRUSH RequestStaticColors(HWND staticWindow, HDC dc) {
  if (!IsWindow(staticWindow)) return nullptr;
  HWND parent = GetParent(staticWindow);
  if (!parent) return nullptr;
  return reinterpret_cast<HBRUSH>(SendMessageW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                               reinterpret_cast<LPARAM>(staticWindow)));
}

namespace controls {
namespace {

void TakeIconName(StaticModel& model, LPARAM createStruct) {
  const auto* create = reinterpret_cast<const CREATESTRUCTW*>(createStruct);
  if (!create || !create->lpszName) return;
  if (IS_INTRESOURCE(create->lpszName)) {
    model.iconId = static_cast<int>(reinterpret_cast<std::uintptr_t>(create->lpszName));
    return;
  }
  std::u16string_view name = create->lpszName;
  // "#101" names the icon by number, as resource names do.
  constexpr int kMaxResourceId = 0xFFFF;
  if (name.size() > 1 && name[0] == u'#') {
    int id = 0;
    bool number = true;
    for (char16_t unit : name.substr(1)) {
      if (unit < u'0' || unit > u'9' || id > kMaxResourceId) {
        number = false;
        break;
      }
      id = id * 10 + (unit - u'0');
    }
    if (number && id <= kMaxResourceId) {
      model.iconId = id;
      return;
    }
  }
  model.iconName.assign(name);
}

}  // namespace

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    if (CreationShouldFail(window, WC_STATICW)) return -1;
    auto model = std::make_unique<StaticModel>();
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    if ((style & SS_TYPEMASK) == SS_ICON) {
      // As the classic static does, it loads its own (shared) icon.
      TakeIconName(*model, lParam);
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      HINSTANCE instance = create ? create->hInstance : nullptr;
      if (model->iconId != 0) {
        model->icon = LoadIconW(instance, MAKEINTRESOURCEW(model->iconId));
      } else if (!model->iconName.empty()) {
        model->icon = LoadIconW(instance, model->iconName.c_str());
      }
    }
    SetWindowModel(window, std::move(model));
    return 0;
  }
  // The text is the window's own, as for any window; a label rewritten at
  // every verse of a search goes there without looking at the model.
  if (message == WM_SETTEXT) return DefWindowProcW(window, message, wParam, lParam);
  auto* model = GetModel<StaticModel>(window);
  if (!model) return DefWindowProcW(window, message, wParam, lParam);
  if (auto result = HandleCommonMessage(window, *model, message, wParam, lParam)) return *result;

  switch (message) {
    case STM_SETICON: {
      HICON previous = model->icon;
      model->icon = reinterpret_cast<HICON>(wParam);
      InvalidateRect(window, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON:
      return reinterpret_cast<LRESULT>(model->icon);
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace controls
}  // namespace plat
