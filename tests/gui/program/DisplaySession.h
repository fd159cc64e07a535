// One X server and one device for every test of a run of a GUI program
// test, set up before the first test and taken down after the last.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tests/gui/program/FixtureModules.h"
#include "tests/gui/program/ProgramDriver.h"
#include "tests/support/TempDevice.h"

namespace gui_program {

// What main returns when a tool is missing: CTest's skip.
inline constexpr int kSkipped = 77;

struct Session {
  Tools tools;
  fs::path temporary;
  FixtureDevice device;
  std::unique_ptr<XDisplay> display;
};

// The session while the tests run; null before and after.
extern Session* gSession;

class SessionEnvironment : public testing::Environment {
 public:
  // `name` names the temporary folder; the display is `width` x `height`.
  SessionEnvironment(Tools tools, std::string name, int width, int height);
  void SetUp() override;
  void TearDown() override;

 private:
  Session session_;
  std::string name_;
  int width_;
  int height_;
  std::optional<lct::test::TempFolder> temporary_;
};

// The main of a GUI program test, after InitGoogleTest: every test in one
// session (a temporary folder named `name`, a display of `width` x
// `height`), or kSkipped with a message naming `what` when a tool is
// missing.
int RunInSession(const std::string& what, const std::string& name, int width, int height);

}  // namespace gui_program
