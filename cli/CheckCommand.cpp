// lectaria-cli check MODULE_DIR: what the reader would silently make of a
// module, for the people who make modules.
#include "cli/Command.h"
#include "cli/Output.h"
#include "reading/check/ModuleCheck.h"

namespace lct::cli {

namespace {

constexpr int kExitClean = 0;
constexpr int kExitFindings = 1;
constexpr int kExitUnreadable = 2;

class CheckCommand : public Command {
 public:
  const char* Name() const override { return "check"; }
  const char* Summary() const override {
    return "Read the module's catalogue and book files as the reader does and report, as FILE:LINE: words, "
           "what it would silently do; exit status 0 when the module reads cleanly, 1 with findings, 2 when "
           "it cannot be read";
  }
  void AddArguments(CLI::App& command) override {
    command.add_option("MODULE_DIR", moduleDir_, "Module folder (holding lectcat.ini)")->required();
  }

  int Run() override {
    const std::optional<std::u16string> folder = DeviceFolderArgument("MODULE_DIR", moduleDir_);
    if (!folder) return kExitUnreadable;
    const ModuleCheck result = CheckModule(*folder);
    // Only a module that names its code page says so: one that does not is
    // read in CP_ACP, as always.
    if (result.codePageNamed) {
      PrintLine(u"code page " + Decimal(static_cast<long long>(result.codePage)) + u", as lectcat.ini names it");
    }
    for (const CheckFinding& finding : result.findings) {
      std::u16string where = finding.file;
      if (finding.line > 0) where += u":" + Decimal(finding.line);
      PrintLine(where + u": " + finding.text);
    }
    if (!result.readable) return kExitUnreadable;
    if (result.findings.empty()) {
      PrintLine(u"the module reads cleanly");
      return kExitClean;
    }
    PrintLine(Decimal(static_cast<long long>(result.findings.size())) +
              (result.findings.size() == 1 ? u" finding" : u" findings"));
    return kExitFindings;
  }

 private:
  std::string moduleDir_;
};

}  // namespace

std::unique_ptr<Command> MakeCheckCommand() { return std::make_unique<CheckCommand>(); }

}  // namespace lct::cli
