// The search and the jump on the King James Version, imported at test time
// from the installed SWORD module.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/search/SearchFixture.h"

namespace search_test {
namespace {

#ifdef LECTARIA_IMPORT_EXE
constexpr const char* kImporter = LECTARIA_IMPORT_EXE;
#else
constexpr const char* kImporter = nullptr;
#endif

class KjvTest : public SearchTest {
 protected:
  void SetUp() override {
    SearchTest::SetUp();
    if (kImporter == nullptr) GTEST_SKIP() << "lectaria-import is not built";
    const std::string out = (root_ / kModuleHost).string();
    const std::string command =
        std::string("'") + kImporter + "' --lossy KJV '" + out + "' >/dev/null 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      GTEST_SKIP() << "the KJV module could not be imported (is sword-text-kjv installed?)";
    }
    OpenModule();
  }
};

TEST_F(KjvTest, OnlyBegottenSonFindsJohn3v16AndTheJumpShowsJohn3) {
  ChooseMode(lct::SearchExactPhrase);
  Search("only begotten son");
  const std::vector<std::u16string> results = Results();
  const auto john = std::find(results.begin(), results.end(), u"John 3:16");
  ASSERT_NE(john, results.end());
  EXPECT_NE(std::find(results.begin(), results.end(), u"John 1:18"), results.end());

  ASSERT_TRUE(plat::TapListItem(lct::App().SearchList, static_cast<int>(john - results.begin())));
  RunQueue();
  EXPECT_EQ(SelectedText(lct::App().BookList), u"John");
  EXPECT_EQ(SelectedText(lct::App().ChapterList), u"3");
  EXPECT_NE(ViewText().find(u"For God so loved the world"), std::u16string::npos);
  EXPECT_NE(ViewText().find(u"Nicodemus"), std::u16string::npos);
}

}  // namespace
}  // namespace search_test
