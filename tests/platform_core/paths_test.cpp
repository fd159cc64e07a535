/*
 * Checks the mapping between device paths and host paths in both directions, with the device root
 * as the border. Tests of case-insensitive lookup and folder identity create real files and links
 * below a temporary root, because those answers depend on what the disk holds. The tests of the
 * root setting change it for the whole process and reset it to see the default.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "DeviceFixture.h"
#include "platform/core/DevicePath.h"
#include "platform/core/Files.h"

namespace plat {
namespace {

using PathsTest = testing::DeviceFixture;

TEST_F(PathsTest, DeviceToHostMapsBelowTheRoot) {
  MakeFolder("Card/Texts");
  const std::string root = root_.string();
  struct Case {
    const char16_t* device;
    std::string host;
  };
  // Either kind of slash separates, a run of slashes counts as one, the leading one may be missing
  // and a trailing one is dropped.
  const Case cases[] = {
      {u"", root},
      {u"\\", root},
      {u"\\Card", root + "/Card"},
      {u"\\Card\\Texts", root + "/Card/Texts"},
      {u"\\Card\\Texts\\", root + "/Card/Texts"},
      {u"Card\\\\Texts", root + "/Card/Texts"},
      {u"/Card/Texts", root + "/Card/Texts"},
      {u"\\Card\\New\\file.txt", root + "/Card/New/file.txt"},  // need not exist
  };
  for (const Case& test : cases) {
    EXPECT_EQ(DeviceToHostPath(test.device), std::optional<std::string>(test.host))
        << std::filesystem::path(test.device).string();
  }
  // Dot components are refused, not resolved. This path would climb above the root, but the single
  // dot in the next check is turned down as well, though it would lead nowhere else.
  EXPECT_EQ(DeviceToHostPath(u"\\Card\\..\\.."), std::nullopt);
  EXPECT_EQ(DeviceToHostPath(u"\\.\\Card"), std::nullopt);
  // Half a surrogate pair has no UTF-8 form, so there is no host name for it.
  EXPECT_EQ(DeviceToHostPath(std::u16string(1, u'\xD800')), std::nullopt);
}

TEST_F(PathsTest, HostRootIsSlashByDefault) {
  ResetDeviceRoot();
  if (std::getenv("LECTARIA_DEVICE_ROOT")) GTEST_SKIP() << "root set by the environment";
  EXPECT_EQ(GetDeviceRoot(), "/");
  // A root of "/" already ends in the separator, so joining must not double it.
  EXPECT_EQ(DeviceToHostPath(u"\\Card\\Texts"), std::optional<std::string>("/Card/Texts"));
  EXPECT_EQ(DeviceToHostPath(u""), std::optional<std::string>("/"));
  EXPECT_EQ(HostToDevicePath("/usr/bin"), std::optional<std::u16string>(u"\\usr\\bin"));
  EXPECT_EQ(HostToDevicePath("/"), std::optional<std::u16string>(u""));
}

TEST_F(PathsTest, HostToDeviceOnlyBelowTheRoot) {
  const std::string root = root_.string();
  struct Case {
    std::string host;
    std::optional<std::u16string> device;
  };
  // root + "x/Card" begins with the root's text but is a neighbouring folder, so the match has to
  // end at a component border. A backslash inside a host name would read as a separator on the
  // device side, and 0xFF never occurs in UTF-8, so neither name has a device path.
  const Case cases[] = {
      {root, u""},
      {root + "/", u""},
      {root + "/Card/Texts", u"\\Card\\Texts"},
      {root + "//Card/./Texts/", u"\\Card\\Texts"},
      {root + "/\xD0\x91\xD0\xB8\xD0\xB1\xD0\xBB\xD0\xB8\xD1\x8F", u"\\Библия"},
      {root + "x/Card", std::nullopt},
      {root + "/../other", std::nullopt},
      {"/elsewhere/Card", std::nullopt},
      {"relative/Card", std::nullopt},
      {root + "/back\\slash", std::nullopt},
      {root + "/bad\xFF", std::nullopt},
  };
  for (const Case& test : cases) EXPECT_EQ(HostToDevicePath(test.host), test.device) << test.host;
}

TEST_F(PathsTest, CaseIsIgnoredWhenTheExactNameIsMissing) {
  WriteFile("Modules/Библия/01.htm", "one");
  WriteFile("Modules/Библия/LECTCAT.INI", "cat");
  WriteFile("Modules/Crème/Ĺ.txt", "l");
  struct Case {
    const char16_t* device;
    const char* relative;  // expected host path below the root
  };
  // Components are matched one by one, and ignoring case covers Cyrillic and accented Latin
  // letters as well as ASCII.
  const Case cases[] = {
      {u"\\Modules\\Библия\\01.htm", "Modules/Библия/01.htm"},
      {u"\\modules\\библия\\01.HTM", "Modules/Библия/01.htm"},
      {u"\\MODULES\\БИБЛИЯ\\lectcat.ini", "Modules/Библия/LECTCAT.INI"},
      {u"\\Modules\\CRÈME\\ĺ.TXT", "Modules/Crème/Ĺ.txt"},
      // Nothing matches past "Modules": the rest is kept as given.
      {u"\\modules\\Missing\\X.htm", "Modules/Missing/X.htm"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(DeviceToHostPath(test.device), std::optional<std::string>(Host(test.relative).string()))
        << test.relative;
  }
  // Opening a file has to use the same lookup as the mapping; the size of 3 is that of "one".
  HANDLE file = CreateFileW(u"\\modules\\БИБЛИЯ\\01.HTM", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetFileSize(file, nullptr), 3u);
  CloseHandle(file);
}

// Needs a host file system that keeps names differing only in case apart. In byte order capitals
// come before small letters, so BOOK.htm precedes Book.htm, which precedes book.htm, whatever
// order the folder lists them in.
TEST_F(PathsTest, ExactMatchWinsThenFirstInByteOrder) {
  WriteFile("Texts/Book.htm", "exact");
  WriteFile("Texts/BOOK.htm", "upper");
  WriteFile("Texts/book.htm", "lower");
  EXPECT_EQ(DeviceToHostPath(u"\\Texts\\book.htm"), std::optional<std::string>(Host("Texts/book.htm").string()));
  EXPECT_EQ(DeviceToHostPath(u"\\Texts\\Book.htm"), std::optional<std::string>(Host("Texts/Book.htm").string()));
  // No exact match: "BOOK.htm" sorts first of the three.
  EXPECT_EQ(DeviceToHostPath(u"\\texts\\bOOk.htm"), std::optional<std::string>(Host("Texts/BOOK.htm").string()));
}

TEST_F(PathsTest, DeviceNames) {
  struct Case {
    std::string name;
    bool valid;
  };
  // 0xC3 opens a two-byte sequence that never ends, and 0xC0 0xAF is an overlong slash, which
  // UTF-8 forbids. A name must leave room for the terminator within MAX_PATH, so MAX_PATH - 1
  // characters is the longest allowed.
  const Case cases[] = {
      {"plain.txt", true},
      {"Библия", true},
      {"back\\slash", false},
      {"bad\xC3", false},
      {"over\xC0\xAFlong", false},
      {std::string(MAX_PATH - 1, 'a'), true},
      {std::string(MAX_PATH, 'a'), false},
  };
  for (const Case& test : cases) EXPECT_EQ(IsDeviceName(test.name), test.valid) << test.name;
}

TEST_F(PathsTest, FolderIdentityFollowsLinksAndCutsLoops) {
  MakeFolder("Modules/Bible");
  // LinkA has an absolute target and LinkB a relative one; both must give the identity of the
  // folder they lead to.
  std::filesystem::create_directory_symlink(Host("Modules/Bible"), Host("Modules/LinkA"));
  std::filesystem::create_directory_symlink("Bible", Host("Modules/LinkB"));
  // A loop: Modules/Bible/Up is Modules again.
  std::filesystem::create_directory_symlink("..", Host("Modules/Bible/Up"));
  WriteFile("Modules/file.txt", "x");

  FolderId modules, bible, linkA, linkB, up, deep;
  ASSERT_TRUE(GetFolderId(u"\\Modules", &modules));
  ASSERT_TRUE(GetFolderId(u"\\Modules\\Bible", &bible));
  ASSERT_TRUE(GetFolderId(u"\\Modules\\LinkA", &linkA));
  ASSERT_TRUE(GetFolderId(u"\\modules\\linkb", &linkB));
  ASSERT_TRUE(GetFolderId(u"\\Modules\\Bible\\Up", &up));
  // Each Up leads back to Modules, so the path grows while the folder stays the same. Comparing
  // identities is what lets a walk notice that it has been here before.
  ASSERT_TRUE(GetFolderId(u"\\Modules\\Bible\\Up\\Bible\\Up\\Bible", &deep));
  EXPECT_NE(modules, bible);
  EXPECT_EQ(linkA, bible);
  EXPECT_EQ(linkB, bible);
  EXPECT_EQ(up, modules);
  EXPECT_EQ(deep, bible);
  FolderId none;
  // Only folders have an identity here: a file, a missing name and null are refused.
  EXPECT_FALSE(GetFolderId(u"\\Modules\\file.txt", &none));
  EXPECT_FALSE(GetFolderId(u"\\Missing", &none));
  EXPECT_FALSE(GetFolderId(nullptr, &none));
}

TEST(DeviceRoot, SetAndReset) {
  EXPECT_FALSE(SetDeviceRoot(""));
  // The trailing slash is dropped from the stored root, so joining \a to it gives a single slash.
  ASSERT_TRUE(SetDeviceRoot("/tmp/some/root/"));
  EXPECT_EQ(GetDeviceRoot(), "/tmp/some/root");
  EXPECT_EQ(DeviceToHostPath(u"\\a"), std::optional<std::string>("/tmp/some/root/a"));
  ResetDeviceRoot();
  // A non-empty variable replaces the default root. Its value can't be known here, so that branch
  // checks only that the root set above is gone.
  const char* environment = std::getenv("LECTARIA_DEVICE_ROOT");
  if (environment && *environment) {
    EXPECT_NE(GetDeviceRoot(), "/tmp/some/root");
  } else {
    EXPECT_EQ(GetDeviceRoot(), "/");
  }
}

}  // namespace
}  // namespace plat
