/*
 * Runs a whole googletest program against one X server and one fixture device. RunInSession checks
 * for the tools, registers a SessionEnvironment and starts the tests; SetUp then fills the session
 * step by step and publishes it through gSession, and TearDown withdraws that pointer before it
 * dismantles anything.
 */
#include "tests/gui/program/DisplaySession.h"

#include <iostream>
#include <utility>

namespace gui_program {

Session* gSession = nullptr;

SessionEnvironment::SessionEnvironment(Tools tools, std::string name, int width, int height)
    : name_(std::move(name)), width_(width), height_(height) {
  session_.tools = std::move(tools);
}

void SessionEnvironment::SetUp() {
  temporary_.emplace(name_);
  session_.temporary = temporary_->path();
  ASSERT_FALSE(session_.temporary.empty());
  ASSERT_TRUE(WriteDevice(session_.temporary / "device", session_.device));
  std::string error;
  session_.display =
      XDisplay::Start(session_.tools, width_, height_, session_.temporary / "xvfb.log", error);
  ASSERT_NE(session_.display, nullptr) << error;
  // Set last: a failed ASSERT above returns from SetUp, so the tests do not see a half-built
  // session.
  gSession = &session_;
}

void SessionEnvironment::TearDown() {
  gSession = nullptr;
  session_.display.reset();  // the server is stopped before its files go
  temporary_.reset();
}

int RunInSession(const std::string& what, const std::string& name, int width, int height) {
  Tools tools = Tools::Find();
  if (const std::string missing = tools.Missing(); !missing.empty()) {
    std::cout << "skipped: " << what << " need " << missing
              << " (scripts/deps.sh installs xvfb, xdotool and imagemagick)" << std::endl;
    return kSkipped;
  }
  fs::create_directories(ScreenshotFolder());
  std::cout << "Screenshots: " << ScreenshotFolder().string() << std::endl;
  // googletest takes ownership of the environment and deletes it, hence the plain new.
  testing::AddGlobalTestEnvironment(new SessionEnvironment(std::move(tools), name, width, height));
  return RUN_ALL_TESTS();
}

}  // namespace gui_program
