// lectaria-cli [--codepage N] COMMAND ARGUMENTS...
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <string>

#include "LectariaVersion.h"
#include "cli/Command.h"
#include "platform/core/CodePage.h"

namespace {

// Every command, and the program itself, takes these.
void AddCommonOptions(CLI::App& app, unsigned& codePage) {
  app.add_option("--codepage", codePage, "ANSI code page of the modules (default 1251)");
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
  unsigned codePage = 0;
  AddCommonOptions(app, codePage);
  app.require_subcommand(1);

  std::vector<std::unique_ptr<Command>> commands = MakeCommands();
  std::vector<CLI::App*> subcommands;
  for (const std::unique_ptr<Command>& command : commands) {
    CLI::App* sub = app.add_subcommand(command->Name(), command->Summary());
    AddCommonOptions(*sub, codePage);
    command->AddArguments(*sub);
    subcommands.push_back(sub);
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return status == 0 ? kExitSuccess : kExitUsage;
  }

  if (codePage != 0 && !plat::SetAnsiCodePage(codePage)) {
    std::fprintf(stderr, "lectaria-cli: code page %u is not supported\n", codePage);
    return kExitUsage;
  }
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (!subcommands[i]->parsed()) continue;
    const int status = commands[i]->Run();
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) return status == kExitSuccess ? kExitFailure : status;
    return status;
  }
  return kExitUsage;
}
