// An unusable LECTARIA_CODEPAGE is said on standard error, with the code
// page used instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/CodePage.h"
#include "tests/support/SavedVariable.h"

namespace plat {
namespace {

TEST(CodePageWarningTest, AnInvalidValueIsNamedWithTheCodePageUsed) {
  // Restores the variable when the test ends, since the loop overwrites it.
  const lct::test::SavedVariable saved("LECTARIA_CODEPAGE");
  struct Case {
    const char* value;
    UINT used;
    const char* warning;  // empty: none
  };
  // Control bytes must come out as text such as \x1b, so that the value cannot act on the terminal
  // that shows the warning. An empty value counts as not set and gives no warning.
  const Case cases[] = {
      {"1200", 1251,
       "warning: LECTARIA_CODEPAGE=1200 is not a supported code page; code page 1251 is used\n"},
      {"text", 1251,
       "warning: LECTARIA_CODEPAGE=text is not a supported code page; code page 1251 is used\n"},
      {"99999", 1251,
       "warning: LECTARIA_CODEPAGE=99999 is not a supported code page; code page 1251 is used\n"},
      {"\x1b]0;t\x07", 1251,
       "warning: LECTARIA_CODEPAGE=\\x1b]0;t\\x07 is not a supported code page; code page 1251 is "
       "used\n"},
      {"1252", 1252, ""},
      {"", 1251, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    setenv("LECTARIA_CODEPAGE", c.value, 1);
    // The reset makes the next GetACP read the variable again. That call also writes the warning,
    // so the capture has to begin before it; the second call must add nothing.
    ResetAnsiCodePageForTesting();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(GetACP(), c.used);
    EXPECT_EQ(GetACP(), c.used);  // said once
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.warning);
  }
  // Forgets the code page chosen for the last row, so later code reads the variable afresh.
  ResetAnsiCodePageForTesting();
}

}  // namespace
}  // namespace plat
