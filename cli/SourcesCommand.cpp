// lectaria-cli sources ROOT: the source list a scan of ROOT gives.
#include "cli/Command.h"
#include "cli/Output.h"
#include "cli/Session.h"
#include "library/Limits.h"
#include "shell/AppWindows.h"
#include "shell/library/Discovery.h"
#include "shell/library/ListOperations.h"

namespace lct::cli {

namespace {

class SourcesCommand : public Command {
 public:
  const char* Name() const override { return "sources"; }
  const char* Summary() const override {
    return "List the modules below ROOT as the source list shows them: index, text and module folder "
           "(empty for the group headers), then the number of module folders found";
  }
  void AddArguments(CLI::App& command) override {
    command.add_option("ROOT", root_, "Folder to look for modules below")->required();
  }

  int Run() override {
    // Converted before the session opens, so a ROOT that is refused costs no start-up.
    const std::optional<std::u16string> device = DeviceFolderArgument("ROOT", root_);
    if (!device) return kExitFailure;
    Session session;
    std::string error;
    if (!session.Open(error)) return Fail(error);

    // The list goes back to its group headers, so the rows below come from this scan. The queue is
    // run before the items are read, to finish whatever the scan posted.
    ResetSourceList();
    const int count = ScanFolder(device->c_str());
    session.RunQueue();

    const std::vector<std::u16string> items = ComboItems(App().SourceList);
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Zeroed for each row, so no path carries over from the row before. GetSourcePath gives
      // false for a group header, which leaves the third field empty.
      char16_t path[kTextUnits] = {};
      const bool hasPath = GetSourcePath(static_cast<int>(i), path);
      PrintFields({Decimal(static_cast<long long>(i)), items[i],
                   hasPath ? HostPathOf(path) : std::u16string()});
    }
    // The number comes from ScanFolder and not from the rows, which include the headers.
    PrintFields({u"count", Decimal(count)});
    return kExitSuccess;
  }

 private:
  std::string root_;
};

}  // namespace

std::unique_ptr<Command> MakeSourcesCommand() { return std::make_unique<SourcesCommand>(); }

}  // namespace lct::cli
