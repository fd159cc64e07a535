// One command of lectaria-cli.
//
// A command declares its arguments on its own CLI11 subcommand, checks them
// on the host, opens a Session and works the main window through simulated
// taps and the posted chain, then prints what the user would see. Adding a
// command is one class and one line in MakeCommands.
#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace lct::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // a folder, module, book or chapter that is not there
inline constexpr int kExitUsage = 2;    // arguments that do not parse

class Command {
 public:
  Command() = default;
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;
  virtual ~Command() = default;

  virtual const char* Name() const = 0;
  virtual const char* Summary() const = 0;
  virtual void AddArguments(CLI::App& command) = 0;
  // Returns the exit status; errors are reported on stderr.
  virtual int Run() = 0;
};

std::vector<std::unique_ptr<Command>> MakeCommands();

// Reports "lectaria-cli: MESSAGE" on stderr and returns kExitFailure.
int Fail(std::string_view message);

}  // namespace lct::cli
