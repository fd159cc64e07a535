// lectaria-cli [--codepage N] [--raw] COMMAND ARGUMENTS...
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <string>

#include "LectariaVersion.h"
#include "cli/Command.h"
#include "cli/Output.h"
#include "platform/core/CodePage.h"

namespace {

// Every command, and the program itself, takes these.
struct CommonOptions {
  // 0 means not given: main then leaves the ANSI code page as it is.
  unsigned codePage = 0;
  bool raw = false;
};

// Called for the program and for each subcommand with the same options object, so --raw works both
// before and after the command's name.
void AddCommonOptions(CLI::App& app, CommonOptions& options) {
  app.add_option("--codepage", options.codePage, "ANSI code page of the modules (default 1251)");
  app.add_flag("--raw", options.raw,
               "Print the modules' texts as they are, control characters included (by default they "
               "are written as escapes: \\n, \\x1b, \\u0085)");
  app.set_version_flag("--version", std::string("lectaria-cli ") + lct::kLectariaVersion);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lct::cli;
  // A reader that stops early (a pipe into head) must not kill the program
  // halfway; the write fails instead and the command ends as usual.
  std::signal(SIGPIPE, SIG_IGN);
  CLI::App app{"Lectaria headless: lists modules, books and chapters, shows chapters and searches as the reader does.",
               "lectaria-cli"};
  CommonOptions options;
  AddCommonOptions(app, options);
  app.require_subcommand(1);

  std::vector<std::unique_ptr<Command>> commands = MakeCommands();
  // Runs parallel to commands: entry i is the subcommand that commands[i] declared its arguments
  // on, which the loop at the end relies on.
  std::vector<CLI::App*> subcommands;
  for (const std::unique_ptr<Command>& command : commands) {
    CLI::App* sub = app.add_subcommand(command->Name(), command->Summary());
    AddCommonOptions(*sub, options);
    command->AddArguments(*sub);
    subcommands.push_back(sub);
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help and --version too. Its exit prints the text or the error and returns
    // 0 for those two; its other codes are all turned into kExitUsage.
    const int status = app.exit(error);
    return status == 0 ? kExitSuccess : kExitUsage;
  }

  // Must come before Run, as the commands convert module texts with this code page.
  if (options.codePage != 0 && !plat::SetAnsiCodePage(options.codePage)) {
    std::fprintf(stderr, "lectaria-cli: code page %u is not supported\n", options.codePage);
    return kExitUsage;
  }
  SetRawOutput(options.raw);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (!subcommands[i]->parsed()) continue;
    const int status = commands[i]->Run();
    // Output is buffered, so a failed write may show only here. It turns success into failure, but
    // a status the command already set, such as 2 from check, is kept.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) return status == kExitSuccess ? kExitFailure : status;
    return status;
  }
  return kExitUsage;
}
