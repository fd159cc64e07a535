// Scripted input: the actions a user would take next, for headless runs.
//
// A test or the CLI queues actions ("when dialog 112 is open, pick items 2
// and 5 and tap OK"). Whenever the program waits for input with an empty
// queue (GetMessageW, a modal dialog's loop) the next action runs. With
// none left, or when the next action's condition does not hold, the run
// fails loudly instead of hanging: by default a message on stderr naming
// what the program was waiting for and exit code 3; in report mode (for
// tests) the failure is recorded, GetMessageW returns 0 as for a quit with
// code 3 and modal loops end with -1, so the test sees it and goes on.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace plat {

inline constexpr int kScriptFailureExitCode = 3;

// A check made when an action's turn comes; the description names it in
// the failure message ("dialog 112 is open").
struct ScriptCondition {
  std::string description;
  std::function<bool()> holds;
};

// Holds while a dialog made from the dialog resource with this id is open
// and not ended.
ScriptCondition WhenDialogOpen(int templateId);
// Holds while the innermost modal loop runs a dialog of this resource id.
ScriptCondition WhenModalDialog(int templateId);

void QueueScriptedAction(std::function<void()> action, std::string description = "scripted action");
void QueueScriptedAction(ScriptCondition when, std::function<void()> action,
                         std::string description = "scripted action");
std::size_t ScriptedActionsLeft();

enum class ScriptFailureMode { Exit, Report };
void SetScriptFailureMode(ScriptFailureMode mode);
// The message of the failure in report mode, or empty.
const std::string& ScriptFailure();

// Drops the actions and the failure, back to exit mode.
void ResetScript();

}  // namespace plat
