// The search and the jump on the King James Version, imported at test time
// from the installed SWORD module.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/search/SearchFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SwordBibles.h"
#include "tests/support/TempDevice.h"

namespace search_test {
namespace {

#ifdef LECTARIA_IMPORT_EXE
constexpr const char* kImporter = LECTARIA_IMPORT_EXE;
#else
// Lets the tests compile without the importer; SetUp checks for null before the path is used.
constexpr const char* kImporter = nullptr;
#endif

class KjvTest : public SearchTest {
 protected:
  void SetUp() override {
    SearchTest::SetUp();
    // GTEST_SKIP returns from SetUp, and GoogleTest then leaves out the test body, so the code
    // below can rely on a path.
    if (kImporter == nullptr) GTEST_SKIP() << "lectaria-import is not built";
    // Only a missing package skips; an import that fails is a fault.
    if (!lct::test::SwordBibleInstalled(kImporter, "KJV", scratch_.path())) {
      GTEST_SKIP() << "sword-text-kjv is not installed";
    }
    // The importer writes straight into the module folder under root_, so it has to finish with
    // status 0 before OpenModule.
    const lct::test::ProgramRun import =
        lct::test::RunProgram(kImporter, {"--lossy", "KJV", (root_ / kModuleHost).string()}, scratch_.path());
    ASSERT_EQ(import.status, 0) << import.err;
    OpenModule();
  }

  lct::test::TempFolder scratch_{"lectaria-kjv-import"};
};

TEST_F(KjvTest, OnlyBegottenSonFindsJohn3v16AndTheJumpShowsJohn3) {
  ChooseMode(lct::SearchExactPhrase);
  Search("only begotten son");
  const std::vector<std::u16string> results = Results();
  // The phrase occurs in several verses, so the line is searched for instead of comparing the
  // whole list. Its distance from begin() is the index of the item to tap.
  const auto john = std::find(results.begin(), results.end(), u"John 3:16");
  ASSERT_NE(john, results.end());
  EXPECT_NE(std::find(results.begin(), results.end(), u"John 1:18"), results.end());

  ASSERT_TRUE(plat::TapListItem(lct::App().SearchList, static_cast<int>(john - results.begin())));
  RunQueue();
  EXPECT_EQ(SelectedText(lct::App().BookList), u"John");
  EXPECT_EQ(SelectedText(lct::App().ChapterList), u"3");
  EXPECT_NE(ViewText().find(u"For God so loved the world"), std::u16string::npos);
  // Nicodemus is named at the start of the chapter, not in verse 16, so finding both texts shows
  // that the view holds more than the verse found.
  EXPECT_NE(ViewText().find(u"Nicodemus"), std::u16string::npos);
}

}  // namespace
}  // namespace search_test
