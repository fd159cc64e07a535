/*
 * Holds one process-wide queue of actions and hands them out strictly in the order they were
 * queued, one for each call of RunNextScriptedAction. A condition is tested when its action
 * reaches the front, not when it is queued. In report mode a failure is sticky: later calls return
 * false and leave the queue alone until the script is reset.
 */
#include "platform/ui/Script.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>

#include "platform/ui/Dialog.h"
#include "platform/ui/WindowInternal.h"

namespace plat {

namespace {

struct ScriptedAction {
  ScriptCondition when;  // no test: always holds
  std::function<void()> action;
  std::string description;
};

struct Script {
  std::deque<ScriptedAction> actions;
  ScriptFailureMode mode = ScriptFailureMode::Exit;
  std::string failure;
};

Script& TheScript() {
  static Script script;
  return script;
}

bool Fail(std::string message) {
  Script& script = TheScript();
  if (script.mode == ScriptFailureMode::Exit) {
    std::fprintf(stderr, "lectaria: %s\n", message.c_str());
    std::fflush(stderr);
    std::exit(kScriptFailureExitCode);
  }
  // Reached in report mode only, as exit mode has ended the process above. The first message is
  // kept, since ScriptFailed treats a non-empty one as the failure flag.
  if (script.failure.empty()) script.failure = std::move(message);
  return false;
}

}  // namespace

namespace detail {

bool HasScriptedActions() { return !TheScript().actions.empty(); }

bool ScriptFailed() { return !TheScript().failure.empty(); }

bool RunNextScriptedAction(std::string_view waitingIn) {
  Script& script = TheScript();
  if (!script.failure.empty()) return false;
  if (script.actions.empty()) {
    return Fail("no scripted input left while waiting for input in " + std::string(waitingIn));
  }
  // Taken off the queue before it is tested or run, so an action that queues more or starts a
  // nested wait cannot meet itself again. A failed condition uses up its action too: with two
  // queued, ScriptedActionsLeft then gives 1.
  ScriptedAction next = std::move(script.actions.front());
  script.actions.pop_front();
  if (next.when.holds && !next.when.holds()) {
    return Fail("the scripted action \"" + next.description + "\" expects that " + next.when.description +
                ", but the program waits for input in " + std::string(waitingIn));
  }
  if (next.action) next.action();
  return true;
}

void ResetScriptState() { TheScript() = Script{}; }

}  // namespace detail

ScriptCondition WhenDialogOpen(int templateId) {
  // Worded as a clause because the failure message puts it after "expects that".
  return {"dialog " + std::to_string(templateId) + " is open",
          [templateId] { return FindOpenDialog(templateId) != nullptr; }};
}

ScriptCondition WhenModalDialog(int templateId) {
  return {"the modal dialog " + std::to_string(templateId) + " waits for input",
          [templateId] { return ModalDialogTemplateId() == templateId; }};
}

void QueueScriptedAction(std::function<void()> action, std::string description) {
  TheScript().actions.push_back({ScriptCondition{}, std::move(action), std::move(description)});
}

void QueueScriptedAction(ScriptCondition when, std::function<void()> action, std::string description) {
  TheScript().actions.push_back({std::move(when), std::move(action), std::move(description)});
}

std::size_t ScriptedActionsLeft() { return TheScript().actions.size(); }

void SetScriptFailureMode(ScriptFailureMode mode) { TheScript().mode = mode; }

const std::string& ScriptFailure() { return TheScript().failure; }

void ResetScript() { detail::ResetScriptState(); }

}  // namespace plat
