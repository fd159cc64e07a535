// The search text converted as the search converts it, with the characters
// the code page cannot hold noted byte by byte.
#include <gtest/gtest.h>

#include "platform/core/CodePage.h"
#include "search/SearchText.h"
#include "tests/support/Cp1251.h"

namespace lct {
namespace {

class SearchTextTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(plat::SetAnsiCodePage(1251)); }
  void TearDown() override { plat::ResetAnsiCodePageForTesting(); }
};

TEST_F(SearchTextTest, LostCharactersAreNoted) {
  // An emoji (a surrogate pair) is one character and one "?".
  const std::optional<SearchText> text = ConvertSearchText(u"свет? \U0001F600 a\u4E2D");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->bytes, test::Cp1251("свет? ? a?"));
  EXPECT_EQ(text->replaced, (std::vector<bool>{false, false, false, false, false, false, true,
                                               false, false, true}));
}

TEST_F(SearchTextTest, NothingLost) {
  const std::optional<SearchText> text = ConvertSearchText(u"Бог свет");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->bytes, test::Cp1251("Бог свет"));
  EXPECT_EQ(text->replaced, std::vector<bool>(8, false));
  const std::optional<SearchText> empty = ConvertSearchText(u"");
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->bytes.empty());
}

}  // namespace
}  // namespace lct
