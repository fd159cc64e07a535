// Modal dialogs: their own message loop, EndDialog, and message boxes.
#include <string>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WindowInternal.h"

namespace plat {

namespace detail {
HWND CreateDialogWindow(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC proc,
                        LPARAM initParam, bool modal);
}  // namespace detail

namespace {

constexpr INT_PTR kDialogFailed = -1;

struct DialogRecords {
  // Pushed just before a dialog's loop runs and popped right after it returns. Loops nest as calls
  // do, so the last entry is always the dialog whose loop is running.
  std::vector<HWND> modalStack;  // innermost last
  std::vector<MessageBoxRecord> messageBoxes;
};

DialogRecords& Records() {
  static DialogRecords records;
  return records;
}

// Names the dialog for the message given when a wait finds no input. Each UTF-16 unit outside
// ASCII becomes one '?', so a character made of a surrogate pair shows as two.
std::string Describe(HWND dialog) {
  std::string text = "the modal dialog";
  if (int id = DialogTemplateIdOf(dialog); id != 0) text += " " + std::to_string(id);
  detail::WindowRecord* record = detail::Find(dialog);
  if (record != nullptr && !record->text.empty()) {
    text += " \"";
    for (char16_t unit : record->text) text += unit < 0x80 ? static_cast<char>(unit) : '?';
    text += "\"";
  }
  return text;
}

// Runs until the dialog is ended or gone, a quit request arrives, or the
// script fails. Returns whether EndDialog ended it.
bool RunModalLoop(HWND dialog) {
  const std::string waitingIn = Describe(dialog);
  for (;;) {
    // Looked up again on each turn, because a dispatched handler may have destroyed the dialog.
    // The ended test comes before the quit test, so a dialog that was ended keeps its result even
    // if a quit is pending.
    detail::WindowRecord* record = detail::Find(dialog);
    if (record == nullptr || record->destroying || record->dialog == nullptr) return false;
    if (record->dialog->ended) return true;
    if (detail::QuitPending()) return false;
    MSG msg;
    if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return false;  // PeekMessageW kept it pending
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
      continue;
    }
    if (detail::BackendPollsInput()) CurrentBackend().PollInput();
    // The message is only looked at here. Taking it is left to the next turn, after the ended and
    // quit tests, since polling may have changed either.
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && !detail::WaitForInput(waitingIn)) return false;
  }
}

}  // namespace

namespace detail {

void ResetDialogs() { Records() = DialogRecords{}; }

}  // namespace detail

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner, DLGPROC proc,
                                LPARAM initParam) {
  HWND topOwner = detail::TopLevelAncestor(owner);
  HWND dialog = detail::CreateDialogWindow(instance, dialogTemplate, owner, proc, initParam, true);
  if (dialog == nullptr) return kDialogFailed;
  // Remembers whether this call did the disabling. With a second dialog over the same owner, the
  // owner is already disabled, and the inner dialog must not enable it while the outer one is
  // still open.
  const bool disabledOwner = topOwner != nullptr && IsWindowEnabled(topOwner) != FALSE;
  if (disabledOwner) EnableWindow(topOwner, FALSE);

  DialogRecords& records = Records();
  records.modalStack.push_back(dialog);
  const bool ended = RunModalLoop(dialog);
  records.modalStack.pop_back();

  INT_PTR result = kDialogFailed;
  if (ended) {
    // The result lives in the dialog's record, so it has to be read before DestroyWindow below.
    detail::WindowRecord* record = detail::Find(dialog);
    if (record != nullptr && record->dialog != nullptr) result = record->dialog->result;
  }
  // The owner comes back before the dialog goes, so it is what stays active.
  if (disabledOwner && IsWindow(topOwner)) EnableWindow(topOwner, TRUE);
  DestroyWindow(dialog);
  return result;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  detail::WindowRecord* record = detail::Find(dialog);
  if (record == nullptr || record->dialog == nullptr) return FALSE;
  // Only marks the dialog and hides it. The window is destroyed after RunModalLoop sees the mark,
  // so the calling handler can still use its handle. If called twice, the later result counts.
  record->dialog->ended = true;
  record->dialog->result = result;
  ShowWindow(dialog, SW_HIDE);
  return TRUE;
}

HWND ModalDialog() {
  const auto& stack = Records().modalStack;
  return stack.empty() ? nullptr : stack.back();
}

int ModalDialogTemplateId() { return DialogTemplateIdOf(ModalDialog()); }

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  MessageBoxRecord record;
  record.owner = owner;
  record.text = detail::TextOf(text);
  record.hasCaption = caption != nullptr;
  record.caption = detail::TextOf(caption);
  record.flags = type;
  record.answer = CurrentBackend().ShowMessageBox(owner, record.text, record.caption, type);
  const int answer = record.answer;
  // Logged after the back end has answered, so the log follows the order of the answers. Adding an
  // entry may move the others, so don't hold references to entries across another message box.
  Records().messageBoxes.push_back(std::move(record));
  return answer;
}

const std::vector<MessageBoxRecord>& MessageBoxLog() { return Records().messageBoxes; }

void ClearMessageBoxLog() { Records().messageBoxes.clear(); }

}  // namespace plat
