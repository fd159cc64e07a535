/*
 * Builds the command list that main turns into subcommands, and holds the shared error exit. The
 * factories are declared here and not in a header, so main knows the commands only through
 * Command.
 */
#include <string>

#include "cli/Command.h"
#include "cli/Output.h"

namespace lct::cli {

std::unique_ptr<Command> MakeSourcesCommand();
std::unique_ptr<Command> MakeBooksCommand();
std::unique_ptr<Command> MakeChaptersCommand();
std::unique_ptr<Command> MakeReadCommand();
std::unique_ptr<Command> MakeSearchCommand();
std::unique_ptr<Command> MakeJumpCommand();
std::unique_ptr<Command> MakeCheckCommand();
std::unique_ptr<Command> MakeVersesCommand();

// The order here is the order in which main adds the subcommands. A factory that is declared but
// not pushed gives no command.
std::vector<std::unique_ptr<Command>> MakeCommands() {
  std::vector<std::unique_ptr<Command>> commands;
  commands.push_back(MakeSourcesCommand());
  commands.push_back(MakeBooksCommand());
  commands.push_back(MakeChaptersCommand());
  commands.push_back(MakeReadCommand());
  commands.push_back(MakeSearchCommand());
  commands.push_back(MakeJumpCommand());
  commands.push_back(MakeVersesCommand());
  commands.push_back(MakeCheckCommand());
  return commands;
}

int Fail(std::string_view message) {
  ReportError(message);
  return kExitFailure;
}

}  // namespace lct::cli
