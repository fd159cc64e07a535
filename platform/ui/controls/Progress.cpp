// "msctls_progress32": a bar between a 16-bit low and high mark. Every
// position is kept inside the range; PBM_STEPIT stops at the end instead of
// starting over as the classic bar does, so a bar stepped past its range
// simply shows full.
#include <algorithm>
#include <memory>

#include "platform/ui/controls/ControlCommon.h"

namespace plat::controls {
namespace {

int Clamped(const ProgressModel& model, long long position) {
  const int low = std::min(model.low, model.high);
  const int high = std::max(model.low, model.high);
  return static_cast<int>(std::clamp<long long>(position, low, high));
}

// Moves the bar and returns where it was, as the PBM_ messages do.
LRESULT MoveTo(HWND window, ProgressModel& model, long long position) {
  const int previous = model.position;
  model.position = Clamped(model, position);
  if (model.position != previous) InvalidateRect(window, nullptr, TRUE);
  return previous;
}

}  // namespace

LRESULT ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    if (CreationShouldFail(window, PROGRESS_CLASSW)) return -1;
    SetWindowModel(window, std::make_unique<ProgressModel>());
    return 0;
  }
  auto* model = GetModel<ProgressModel>(window);
  if (!model) return DefWindowProcW(window, message, wParam, lParam);
  if (auto result = HandleCommonMessage(window, *model, message, wParam, lParam)) return *result;

  switch (message) {
    case PBM_SETRANGE: {
      const LRESULT previous = MAKELPARAM(static_cast<WORD>(model->low), static_cast<WORD>(model->high));
      const auto range = static_cast<std::uintptr_t>(lParam);
      model->low = LOWORD(range);
      model->high = HIWORD(range);
      MoveTo(window, *model, model->position);
      InvalidateRect(window, nullptr, TRUE);
      return previous;
    }
    case PBM_SETSTEP: {
      const int previous = model->step;
      model->step = static_cast<int>(static_cast<std::intptr_t>(wParam));
      return previous;
    }
    case PBM_SETPOS:
      return MoveTo(window, *model, static_cast<int>(static_cast<std::intptr_t>(wParam)));
    case PBM_DELTAPOS:
      return MoveTo(window, *model,
                    static_cast<long long>(model->position) + static_cast<int>(static_cast<std::intptr_t>(wParam)));
    case PBM_STEPIT:
      return MoveTo(window, *model, static_cast<long long>(model->position) + model->step);
    case PBM_GETPOS:
      return model->position;
    case PBM_GETRANGE:
      if (auto* out = reinterpret_cast<PBRANGE*>(lParam)) {
        out->iLow = model->low;
        out->iHigh = model->high;
      }
      return wParam ? model->low : model->high;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace plat::controls
