/*
 * Answers message boxes and shell requests from two values in one shared object, so an answer once
 * set holds for later calls until it is set again or Reset runs.
 */
#include "platform/ui/Messages.h"
#include "platform/ui/headless/Headless.h"

namespace plat::headless {

namespace {

struct HeadlessBackend final : Backend {
  int messageBoxAnswer = IDOK;
  bool shellExecuteResult = true;

  int ShowMessageBox(HWND, std::u16string_view, std::u16string_view, UINT) override {
    return messageBoxAnswer;
  }
  bool ShellExecute(const ShellRequest&) override { return shellExecuteResult; }
};

HeadlessBackend& Instance() {
  static HeadlessBackend backend;
  return backend;
}

}  // namespace

Backend& TheBackend() { return Instance(); }

void SetMessageBoxAnswer(int answer) { Instance().messageBoxAnswer = answer; }

void SetShellExecuteResult(bool succeeds) { Instance().shellExecuteResult = succeeds; }

void Reset() {
  // Must match the member initialisers above; a new answer field needs resetting here too.
  HeadlessBackend& backend = Instance();
  backend.messageBoxAnswer = IDOK;
  backend.shellExecuteResult = true;
}

}  // namespace plat::headless
