// The state dump's records and file, and the tree's scaled buttons; no
// display needed.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/gui/Icons.h"
#include "platform/gui/StateDump.h"
#include "tests/support/TempDevice.h"

namespace plat::gui {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line ends as they are on disk. A file that cannot be opened gives an empty
// string, which no test expects.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DumpLineTest, FieldsTextsPlacesAndHandles) {
  // Fields come out in the order of the calls. Quotes, backslashes, tabs and line ends inside a
  // text are escaped, so a record stays on one line and a quoted text has a clear end.
  const DumpLine line = DumpLine("control")
                            .Int("id", 110)
                            .Flag("visible", true)
                            .Text("text", u"Книга \"1/2\"\r\n\t\\")
                            .Place("place", {1, 2, 30, 40})
                            .Handle("none", nullptr);
  EXPECT_EQ(
      line.Str(),
      "control id=110 visible=1 text=\"Книга \\\"1/2\\\"\\r\\n\\t\\\\\" place=1,2,30,40 none=0");
}

class StateDumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = temp_.path();
    // Fatal, so that the test body does not run with an empty path, which would put its files into
    // the current directory.
    ASSERT_FALSE(folder_.empty());
  }
  lct::test::TempFolder temp_{"lectaria-dump"};
  fs::path folder_;
};

TEST_F(StateDumpTest, WritesWhatChangedOrWasAskedForAndNothingHalfWay) {
  const fs::path path = folder_ / "state.txt";
  StateDump dump(path.string());
  EXPECT_TRUE(dump.Write("one\n"));
  EXPECT_TRUE(dump.Write("one\n"));
  EXPECT_EQ(dump.Writes(), 1);  // unchanged: not written again
  EXPECT_TRUE(dump.Write("two\n"));
  EXPECT_EQ(dump.Writes(), 2);
  EXPECT_EQ(Read(path), "two\n");
  EXPECT_FALSE(StateDump::Requested());
  // The default action of SIGUSR1 ends the process, so a handler must be in place by now. The
  // handler has run when raise returns, so the request can be read at once.
  ASSERT_EQ(::raise(SIGUSR1), 0);  // a test asks for a dump from outside
  EXPECT_TRUE(StateDump::Requested());
  // The text is the one already on disk. The pending request forces the write and is used up by
  // it.
  EXPECT_TRUE(dump.Write("two\n"));
  EXPECT_EQ(dump.Writes(), 3);
  EXPECT_FALSE(StateDump::Requested());
  EXPECT_FALSE(fs::exists(path.string() + ".part"));
}

TEST_F(StateDumpTest, AFolderThatIsNotThereFailsQuietly) {
  StateDump dump((folder_ / "missing" / "state.txt").string());
  // The missing folder is not created; the failure is returned and does not count as a write.
  EXPECT_FALSE(dump.Write("text"));
  EXPECT_EQ(dump.Writes(), 0);
}

TEST(ExpanderTest, PlusAndMinusAtTheScale) {
  for (int scale : {1, 2, 3}) {
    const int side = kExpanderSide * scale;
    const std::vector<unsigned char> plus = ExpanderRgba(scale, true);
    const std::vector<unsigned char> minus = ExpanderRgba(scale, false);
    ASSERT_EQ(plus.size(), static_cast<std::size_t>(side * side * 4));
    auto grey = [side](const std::vector<unsigned char>& rgba, int x, int y) {
      // Reads only the red byte, which is enough for the grey values checked here. Rows lie one
      // after another, four bytes to a pixel.
      return rgba[(static_cast<std::size_t>(y) * side + x) * 4];
    };
    const int middle = side / 2;
    EXPECT_EQ(grey(plus, middle, middle), 0);  // the bars cross
    EXPECT_EQ(grey(minus, middle, middle), 0);
    // Three unscaled pixels down the middle column lie above the centre, on the upright but off
    // the level bar. At scale 2 this is row 6.
    EXPECT_EQ(grey(plus, middle, 3 * scale), 0);      // the upright of the plus
    EXPECT_EQ(grey(minus, middle, 3 * scale), 0xFF);  // nothing there in the minus
    EXPECT_NE(grey(plus, 0, 0), 0xFF);                // the frame
  }
}

}  // namespace
}  // namespace plat::gui
