// The desktop program: lectaria [--codepage N] [FOLDER].
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "app/MainWindow.h"
#include "app/StartFolder.h"
#include "app/program/GuiBackend.h"
#include "platform/core/CodePage.h"
#include "resources/AppResources.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr const char* kVersion = "lectaria 1.0b1";

const char* StartFolderProblem(lct::StartFolderResult result) {
  switch (result) {
    case lct::StartFolderResult::Missing:
      return "no such folder";
    case lct::StartFolderResult::NotAFolder:
      return "not a folder";
    case lct::StartFolderResult::OutsideDevice:
      return "not below the device root (LECTARIA_DEVICE_ROOT)";
    case lct::StartFolderResult::Ok:
      break;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Lectaria: a scripture reader and search tool for small touch screens.", "lectaria"};
  std::string folder;
  unsigned codePage = 0;
  app.add_option("FOLDER", folder,
                 "Look for modules below FOLDER instead of below the program's own folder");
  app.add_option("--codepage", codePage, "ANSI code page of the modules (default 1251)");
  app.set_version_flag("--version", kVersion);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return status == 0 ? 0 : kExitUsage;
  }

  if (codePage != 0 && !plat::SetAnsiCodePage(codePage)) {
    std::fprintf(stderr, "lectaria: code page %u is not supported\n", codePage);
    return kExitUsage;
  }
  if (!folder.empty()) {
    if (const char* problem = StartFolderProblem(lct::UseStartFolder(folder))) {
      std::fprintf(stderr, "lectaria: %s: %s\n", folder.c_str(), problem);
      return kExitFailure;
    }
  }
  if (!lct::StartGuiBackend()) {
    std::fprintf(stderr,
                 "lectaria: this program needs the GUI back end, which is not built in yet; "
                 "use lectaria-cli to read modules from the command line\n");
    return kExitFailure;
  }

  const plat::HINSTANCE instance = lct::ProgramModule();
  lct::RegisterAppResources(instance);
  return lct::WinMain(instance);
}
