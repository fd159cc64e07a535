// The desktop program's answers when it cannot show its screen or is given
// bad arguments: a clear message and its status, never a crash. No display
// needed.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/ChildProcess.h"
#include "tests/support/HostFiles.h"
#include "tests/support/TempDevice.h"

namespace gui_program {
namespace {

namespace fs = std::filesystem;

// Ten seconds, handed to RunTool for each run of the program.
constexpr lct::test::Millis kLimit{10000};

struct Outcome {
  // Stays -1 when a run yields no status, a value none of the tests expects, so such a run fails
  // the comparison.
  int status = -1;
  std::string output;
};

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = temp_.path();
    ASSERT_FALSE(folder_.empty());
  }

  // Runs the program with DISPLAY as given (empty: unset).
  Outcome Run(const std::vector<std::string>& args, const std::string& display) {
    // Each Run in a test writes to this same path, so the text is read into the Outcome before the
    // next run can touch the file.
    const fs::path log = folder_ / "output.txt";
    std::vector<std::string> argv = {LECTARIA_PROGRAM_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    lct::test::ChildSetup setup;
    // An empty display goes in as a null pointer, not as an empty string. The config folder is the
    // test's own temporary one.
    setup.env = {{"DISPLAY", display.empty() ? nullptr : display.c_str()},
                 {"LECTARIA_CONFIG_DIR", folder_.string()}};
    // Both streams share one file, so a message is found whichever stream it was written to.
    setup.out = setup.err = log;
    Outcome outcome;
    outcome.status = lct::test::RunTool(argv, kLimit, setup).value_or(-1);
    outcome.output = lct::test::ReadHostFile(log);
    return outcome;
  }

  lct::test::TempFolder temp_{"lectaria-cmdline"};
  // The path of temp_, filled in by SetUp; temp_ owns the folder.
  fs::path folder_;
};

TEST_F(CommandLineTest, WithoutADisplayItSaysSoAndEndsWithOne) {
  const Outcome unset = Run({}, "");
  EXPECT_EQ(unset.status, 1);
  EXPECT_NE(unset.output.find("needs a display: DISPLAY is not set"), std::string::npos)
      << unset.output;
  EXPECT_NE(unset.output.find("lectaria-cli"), std::string::npos) << unset.output;
  // A display named but not there (no server listens on this number).
  const Outcome missing = Run({}, ":65000");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("\":65000\" cannot be opened"), std::string::npos)
      << missing.output;
  // The display named here is as absent as in the run before, yet the message must blame the
  // option and not ":65000".
  const Outcome headless = Run({"--headless"}, ":65000");
  EXPECT_EQ(headless.status, 1);
  EXPECT_NE(headless.output.find("needs a display and --headless gives it none"), std::string::npos)
      << headless.output;
}

TEST_F(CommandLineTest, BadArgumentsEndWithTwoAndAMissingFolderWithOne) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  // 0 and 7 lie just outside the scale's range of 1 to 6. "100x100" has the right form and is
  // refused all the same.
  const Case cases[] = {
      {{"--screen", "100x100"}, 2, "--screen wants WIDTHxHEIGHT"},
      {{"--screen", "wide"}, 2, "--screen wants WIDTHxHEIGHT"},
      {{"--scale", "7"}, 2, "--scale wants a whole number from 1 to 6"},
      {{"--scale", "0"}, 2, "--scale wants a whole number from 1 to 6"},
      {{"--scale", "two"}, 2, "--scale"},
      {{"--codepage", "12345"}, 2, "code page 12345 is not supported"},
      {{(folder_ / "nowhere").string()}, 1, "no such folder"},
  };
  for (const Case& c : cases) {
    // DISPLAY is unset for each case, so a status of 2 also shows that bad options are reported
    // ahead of the absent display. The absent folder shares status 1 with the absent display, and
    // only the text tells them apart.
    const Outcome outcome = Run(c.args, "");
    EXPECT_EQ(outcome.status, c.status) << c.args.front() << ": " << outcome.output;
    EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
  }
}

}  // namespace
}  // namespace gui_program
