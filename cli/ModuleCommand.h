// The start that every command on one module shares: the session opened and
// the module tapped in SourceList, its chain run to its first chapter.
#pragma once

#include <string>

#include "cli/Command.h"
#include "cli/Session.h"

namespace lct::cli {

// The module becomes a source and is tapped; false after reporting why not.
bool TapModule(Session& session, const std::string& hostFolder, const std::u16string& folder);

class ModuleCommand : public Command {
 public:
  void AddArguments(CLI::App& command) override;

 protected:
  // Opens the session and taps the module; false after reporting.
  bool OpenModule(Session& session);

  std::string moduleDir_;
};

}  // namespace lct::cli
