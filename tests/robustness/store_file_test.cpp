// The store's file as the program may find it: empty, binary garbage with a
// few good lines in it, a folder or a pipe in its place. Every run starts,
// restores what can be read, exits and leaves a store that reads back
// cleanly, or, where the file cannot be replaced, leaves it as it was.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "RobustnessFixture.h"
#include "app/MainWindow.h"
#include "platform/ui/Script.h"
#include "tests/support/HostFiles.h"

namespace robustness_test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kGarbageBytes = 64 * 1024;

class StoreFileTest : public RobustnessTest {
 protected:
  void SetUp() override {
    RobustnessTest::SetUp();
    WriteThreeModules();
  }

  fs::path StoreFile() const { return root_ / "store" / "registry.txt"; }
  std::string ReadStore() const { return lct::test::ReadHostFile(StoreFile()); }
  void WriteStore(std::string_view bytes) const { lct::test::WriteHostFile(StoreFile(), bytes); }

  // The file is exactly what the writer writes, and holds source 3.
  void ExpectSavedStore() const {
    const std::string text = ReadStore();
    ExpectWrittenWhole(text);
    EXPECT_NE(text.find("\"source\"=dword:00000003\n"), std::string::npos) << text;
  }
};

TEST_F(StoreFileTest, AnEmptyStoreStartsAsTheFirstRunDoes) {
  WriteStore("");
  EXPECT_EQ(RunAndPickTheOtherBook(), u"-------ПЕРЕВОДЫ БИБЛИИ-------");
  ExpectSavedStore();
  EXPECT_EQ(RunAndPickTheOtherBook(), u"Other Book");
}

// The good lines among the garbage are read; the rest is dropped and the
// save writes a clean file.
TEST_F(StoreFileTest, GarbageKeepsItsGoodLinesAndIsReplacedByACleanFile) {
  std::string garbage;
  std::uint32_t state = 12345;
  while (garbage.size() < kGarbageBytes) {
    state = state * 1103515245u + 12345u;
    garbage += static_cast<char>(state >> 16);
    if (garbage.size() == kGarbageBytes / 2) {
      garbage += "\n[HKEY_CURRENT_USER\\SOFTWARE\\LCT]\n\"source\"=dword:00000001\n";
    }
  }
  WriteStore(garbage);
  EXPECT_EQ(RunAndPickTheOtherBook(), u"Test Bible");
  ExpectSavedStore();
}

// A folder where the file should be: nothing can be read or saved, and the
// run goes on as a first run.
TEST_F(StoreFileTest, AFolderInTheStoresPlaceIsLeftAlone) {
  fs::create_directories(StoreFile());
  EXPECT_EQ(RunAndPickTheOtherBook(), u"-------ПЕРЕВОДЫ БИБЛИИ-------");
  EXPECT_TRUE(fs::is_directory(StoreFile()));
  EXPECT_EQ(RunAndPickTheOtherBook(), u"-------ПЕРЕВОДЫ БИБЛИИ-------");
}

// A named pipe must not hang the start-up; the save replaces it.
TEST_F(StoreFileTest, APipeInTheStoresPlaceDoesNotHangTheStart) {
  ASSERT_EQ(::mkfifo(StoreFile().c_str(), 0600), 0);
  EXPECT_EQ(RunAndPickTheOtherBook(), u"-------ПЕРЕВОДЫ БИБЛИИ-------");
  ExpectSavedStore();
}

}  // namespace
}  // namespace robustness_test
