// The shell's services other than the menu bar.
#include "platform/ui/Shell.h"

#include <vector>

#include "platform/ui/WindowInternal.h"

namespace plat {

namespace detail {
void ResetMenuBars();
}  // namespace detail

namespace {

// Lives until ResetShellState; ShellExecuteLog hands out a reference to the vector in here.
struct ShellState {
  bool inputPanelShown = false;
  int inputPanelRequests = 0;
  std::vector<ShellRequest> shellRequests;
  int richInkInits = 0;
};

ShellState& State() {
  static ShellState state;
  return state;
}

// Either mark is enough. SHInitDialog sets both for a dialog, so clearing the extended style alone
// through SetWindowLongPtrW leaves the button working.
bool HasCaptionOk(const detail::WindowRecord& record) {
  return (record.exStyle & WS_EX_CAPTIONOKBTN) != 0 || (record.dialog != nullptr && record.dialog->captionOk);
}

}  // namespace

BOOL SHHandleWMActivate(HWND /*window*/, WPARAM /*wParam*/, LPARAM /*lParam*/, SHACTIVATEINFO* /*info*/,
                        DWORD /*flags*/) {
  return TRUE;
}

BOOL SHHandleWMSettingChange(HWND /*window*/, WPARAM /*wParam*/, LPARAM /*lParam*/, SHACTIVATEINFO* /*info*/) {
  return TRUE;
}

BOOL SHInitDialog(SHINITDLGINFO* info) {
  if (info == nullptr) return FALSE;
  detail::WindowRecord* record = detail::Find(info->hDlg);
  if (record == nullptr) return FALSE;
  // Without SHIDIM_FLAGS in the mask, dwFlags is not read and the call succeeds with nothing
  // changed.
  if ((info->dwMask & SHIDIM_FLAGS) == 0) return TRUE;
  const DWORD flags = info->dwFlags;
  if ((flags & SHIDIF_DONEBUTTON) != 0) {
    record->exStyle |= WS_EX_CAPTIONOKBTN;
    if (record->dialog != nullptr) record->dialog->captionOk = true;
  }
  if ((flags & (SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIZEDLG)) != 0) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    // Both sizing flags give the same rectangle: with 26-pixel bars, a 240 x 320 screen leaves 240
    // x 268, placed at y = 26.
    const int height = GetSystemMetrics(SM_CYSCREEN) - detail::kTopBarHeight - detail::kMenuBarHeight;
    MoveWindow(info->hDlg, 0, detail::kTopBarHeight, width, height, TRUE);
  }
  if ((flags & SHIDIF_SIPDOWN) != 0) SipShowIM(SIPF_OFF);
  return TRUE;
}

bool TapCaptionOk(HWND dialog) {
  detail::WindowRecord* record = detail::Find(dialog);
  if (record == nullptr || !HasCaptionOk(*record) || !IsWindowEnabled(dialog) || !IsWindowVisible(dialog)) {
    return false;
  }
  // Sent, not posted, so the dialog may already be gone when this returns; true means that the tap
  // was delivered, not that the dialog accepted it.
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return true;
}

BOOL SipShowIM(DWORD flags) {
  ShellState& state = State();
  // Every call counts, but the back end hears of real changes only: two SIPF_ON calls in a row,
  // from a hidden panel, add 2 here and notify once.
  ++state.inputPanelRequests;
  const bool show = (flags & SIPF_ON) != 0;
  if (show != state.inputPanelShown) {
    state.inputPanelShown = show;
    CurrentBackend().InputPanelChanged(show);
  }
  return TRUE;
}

bool InputPanelShown() { return State().inputPanelShown; }

int InputPanelRequests() { return State().inputPanelRequests; }

BOOL ShellExecuteEx(SHELLEXECUTEINFOW* info) {
  if (info == nullptr || info->lpFile == nullptr) return FALSE;
  ShellRequest request;
  request.mask = info->fMask;
  request.window = info->hwnd;
  request.verb = detail::TextOf(info->lpVerb);
  request.file = detail::TextOf(info->lpFile);
  request.parameters = detail::TextOf(info->lpParameters);
  request.directory = detail::TextOf(info->lpDirectory);
  request.show = info->nShow;
  // Logged before the back end is asked, so a request it refuses is in the log as well; one
  // without a file never gets this far.
  State().shellRequests.push_back(request);
  return CurrentBackend().ShellExecute(request) ? TRUE : FALSE;
}

const std::vector<ShellRequest>& ShellExecuteLog() { return State().shellRequests; }

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  if (init == nullptr) return FALSE;
  detail::EnsureBuiltinClasses();
  return TRUE;
}

void InitRichInkDLL() { ++State().richInkInits; }

int RichInkInitCalls() { return State().richInkInits; }

void ResetShellState() {
  // Assigns in place, so a reference from ShellExecuteLog stays valid and sees an empty log. The
  // panel goes down here without InputPanelChanged being called.
  State() = ShellState{};
  detail::ResetMenuBars();
}

namespace detail {

void ResetShell() { ResetShellState(); }

}  // namespace detail

}  // namespace plat
