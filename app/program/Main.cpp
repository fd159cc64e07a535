// The desktop program:
//   lectaria [--screen WxH] [--scale N] [--codepage N] [--headless] [FOLDER]
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "app/DesktopKeys.h"
#include "app/MainWindow.h"
#include "app/StartFolder.h"
#include "app/program/ProgramScreen.h"
#include "platform/core/CodePage.h"
#include "resources/AppResources.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr const char* kVersion = "lectaria 1.0b1";
constexpr const char* kHeadlessHint = "; lectaria-cli reads and searches modules without one";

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
  bool headless = false;
  lct::ScreenRequest screen;
  app.add_option("FOLDER", folder,
                 "Look for modules below FOLDER instead of below the program's own folder");
  app.add_option("--screen", screen.size,
                 "Size of the handheld's screen, WIDTHxHEIGHT (default 240x320)");
  app.add_option("--scale", screen.scale,
                 "Desktop pixels per screen pixel (default: the largest that fits the desktop)");
  app.add_option("--codepage", codePage, "ANSI code page of the modules (default 1251)");
  app.add_flag("--headless", headless,
               "Run without a display: the program says it needs one and ends");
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
  if (headless) {
    std::fprintf(stderr, "lectaria: this program needs a display and --headless gives it none%s\n",
                 kHeadlessHint);
    return kExitFailure;
  }
  // Before any window: the back end draws every window from its creation on.
  const lct::ScreenStart started = lct::StartScreen(screen);
  switch (started.problem) {
    case lct::ScreenProblem::BadRequest:
      std::fprintf(stderr, "lectaria: %s\n", started.message.c_str());
      return kExitUsage;
    case lct::ScreenProblem::NoDisplay:
      std::fprintf(stderr, "lectaria: %s%s\n", started.message.c_str(), kHeadlessHint);
      return kExitFailure;
    case lct::ScreenProblem::None:
      break;
  }

  const plat::HINSTANCE instance = lct::ProgramModule();
  lct::RegisterAppResources(instance);
  lct::InstallDesktopKeys();
  return lct::WinMain(instance);
}
