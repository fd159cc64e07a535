#include "tests/gui/program/DisplaySession.h"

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
  gSession = &session_;
}

void SessionEnvironment::TearDown() {
  gSession = nullptr;
  session_.display.reset();  // the server is stopped before its files go
  temporary_.reset();
}

}  // namespace gui_program
