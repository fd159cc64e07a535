/*
 * Checks how folders are listed by pattern: which entries appear, in what order, with what
 * details, and which errors end or prevent a listing. The tests build a folder on the host, with
 * links and awkward names where needed, and compare a whole listing gathered by List with the
 * expected one. Folder identities are tested as well, both those read from a running enumeration
 * and those used by Walk to stop at a link that leads back. An enumeration handle must be closed
 * with FindClose, and some tests count the handles left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "DeviceFixture.h"
#include "platform/core/DevicePath.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/HandleTable.h"

namespace plat {
namespace {

using FindTest = testing::DeviceFixture;

// Longest file name in bytes that common Linux file systems accept.
constexpr std::size_t kHostNameMax = 255;

struct Found {
  std::u16string name;
  bool folder;
  friend bool operator==(const Found&, const Found&) = default;
};

// GoogleTest uses this to print a listing that does not match; a folder is shown with a slash
// after its name.
std::ostream& operator<<(std::ostream& out, const Found& found) {
  return out << std::filesystem::path(found.name).string() << (found.folder ? "/" : "");
}

// The whole enumeration of a pattern; checks the end is ERROR_NO_MORE_FILES.
std::vector<Found> List(LPCWSTR pattern) {
  // A pattern that cannot be started gives an empty list. A folder that was listed has at least
  // its two dots for a pattern such as *.*, so the two cases differ.
  std::vector<Found> entries;
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(pattern, &data);
  if (find == INVALID_HANDLE_VALUE) return entries;
  // The first entry comes with FindFirstFileW itself, so it is stored before FindNextFileW is
  // asked.
  do {
    entries.push_back({data.cFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (FindNextFileW(find, &data));
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  // Asking again after the end must give the same answer, not start over. The last error is read
  // straight after each call, before another call can replace it.
  EXPECT_FALSE(FindNextFileW(find, &data));
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  EXPECT_TRUE(FindClose(find));
  return entries;
}

// The order is that of the UTF-8 bytes, not of an alphabet: 10 before 9, capitals before the
// underscore, and that before small letters. ё is D1 91 and я is D1 8F, so ёж comes after яблоко.
// Names without a dot, such as Zeta, match *.* too.
TEST_F(FindTest, EntriesComeDotsFirstThenInByteOrder) {
  for (const char* name : {"b.txt", "B.txt", "a.htm", "Яблоко", "яблоко", "Zeta", "_under", "10", "9"}) {
    WriteFile(std::string("Texts/") + name, "x");
  }
  MakeFolder("Texts/Sub");
  MakeFolder("Texts/ёж");
  const std::vector<Found> expected = {
      {u".", true},       {u"..", true},      {u"10", false},     {u"9", false},
      {u"B.txt", false},  {u"Sub", true},     {u"Zeta", false},   {u"_under", false},
      {u"a.htm", false},  {u"b.txt", false},  {u"Яблоко", false}, {u"яблоко", false},
      {u"ёж", true},
  };
  EXPECT_EQ(List(u"\\Texts\\*.*"), expected);
  // The chooser's form: the folder path ends with a backslash.
  EXPECT_EQ(List(u"\\Texts\\*.*"), List(u"\\texts\\*.*"));
  EXPECT_EQ(List(u"\\Texts\\*"), expected);
}

TEST_F(FindTest, RootPatterns) {
  MakeFolder("Card");
  WriteFile("top.txt", "x");
  const std::vector<Found> expected = {{u".", true}, {u"..", true}, {u"Card", true}, {u"top.txt", false}};
  WCHAR pattern[MAX_PATH];
  // The root is written as an empty folder name here and as a single backslash below. Both give
  // \*.*, and a pattern with no leading backslash also starts at the root.
  wsprintfW(pattern, u"%s\\*.*", u"");  // the scan of the root
  EXPECT_EQ(List(pattern), expected);
  wsprintfW(pattern, u"%s*.*", u"\\");  // the chooser's root
  EXPECT_EQ(List(pattern), expected);
  EXPECT_EQ(List(u"*.*"), expected);
}

// A backslash inside a name would read as a separator, the byte 0xFF is not valid UTF-8, and the
// dangling link has nothing behind it. Such entries are left out without ending the listing.
TEST_F(FindTest, NamesThatCannotBeDeviceNamesAreSkipped) {
  WriteFile("Texts/good.txt", "x");
  WriteFile("Texts/back\\slash.txt", "x");
  WriteFile("Texts/bad\xFF.txt", "x");
  // The host's own limit (255 bytes) keeps names below MAX_PATH units; the
  // longest one still comes through.
  WriteFile("Texts/" + std::string(kHostNameMax, 'L'), "x");
  std::filesystem::create_symlink("nowhere", Host("Texts/dangling"));
  // The long name sorts before good.txt because capital L is the smaller byte.
  const std::vector<Found> expected = {
      {u".", true}, {u"..", true}, {std::u16string(kHostNameMax, u'L'), false}, {u"good.txt", false}};
  EXPECT_EQ(List(u"\\Texts\\*.*"), expected);
}

TEST_F(FindTest, WildcardsAndFailures) {
  WriteFile("Texts/01.HTM", "x");
  WriteFile("Texts/02.htm", "x");
  WriteFile("Texts/lectcat.ini", "x");
  const std::vector<Found> htm = {{u"01.HTM", false}, {u"02.htm", false}};
  EXPECT_EQ(List(u"\\Texts\\*.htm"), htm);
  EXPECT_EQ(List(u"\\Texts\\0?.htm"), htm);
  // A pattern without wildcards finds a single entry, still without regard to case, and gives the
  // name as it is on disk.
  EXPECT_EQ(List(u"\\Texts\\LECTCAT.INI"), (std::vector<Found>{{u"lectcat.ini", false}}));

  WIN32_FIND_DATAW data;
  struct Case {
    const char16_t* pattern;
    DWORD error;
  };
  // A missing folder, or a file used as one, is a path error. A folder that can be listed but has
  // no match is a file error, so a caller can tell the two apart.
  const Case cases[] = {
      {u"\\Missing\\*.*", ERROR_PATH_NOT_FOUND},
      {u"\\Texts\\01.HTM\\*.*", ERROR_PATH_NOT_FOUND},
      {u"\\Texts\\*.txt", ERROR_FILE_NOT_FOUND},
      {u"\\..\\*.*", ERROR_PATH_NOT_FOUND},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(FindFirstFileW(test.pattern, &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), test.error);
  }
  EXPECT_EQ(FindFirstFileW(nullptr, &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(FindFirstFileW(u"\\*.*", nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(CountHandles(HandleKind::Find), 0u);
}

TEST_F(FindTest, UnreadableFolderFailsToStart) {
  // Permissions do not stop root, so the listing would succeed and the test would fail for no
  // fault of the code.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  MakeFolder("Locked");
  std::filesystem::permissions(Host("Locked"), std::filesystem::perms::none);
  WIN32_FIND_DATAW data;
  EXPECT_EQ(FindFirstFileW(u"\\Locked\\*.*", &data), INVALID_HANDLE_VALUE);
  // Given back so that the temporary folder can be removed. The check above is an EXPECT, so this
  // line is reached even when it fails.
  std::filesystem::permissions(Host("Locked"), std::filesystem::perms::owner_all);
}

TEST_F(FindTest, EntryDetails) {
  WriteFile("Texts/ten.txt", "0123456789");
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(u"\\Texts\\ten.txt", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_EQ(data.nFileSizeLow, 10u);
  EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_NORMAL);
  // The time counts 100-nanosecond steps from the year 1601, so a present-day date always has a
  // high half other than 0.
  EXPECT_NE(data.ftLastWriteTime.dwHighDateTime, 0u);
  EXPECT_FALSE(CloseHandle(find));  // an enumeration is closed by FindClose only
  EXPECT_TRUE(FindClose(find));
  EXPECT_FALSE(FindClose(find));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(FindNextFileW(find, &data));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

// Folders only, "." and ".." included, links to folders followed: the same
// entries whether the folder's listing says what each entry is or every
// entry is looked at; each but the dots with the identity GetFolderId gives.
TEST_F(FindTest, FoldersOnlyWithAndWithoutTheListingsTypes) {
  WriteFile("Texts/a.htm", "x");
  WriteFile("Texts/lectcat.ini", "x");
  MakeFolder("Texts/Sub");
  MakeFolder("Other");
  std::filesystem::create_directory_symlink(Host("Other"), Host("Texts/ToOther"));
  std::filesystem::create_symlink(Host("Texts/a.htm"), Host("Texts/ToFile"));
  std::filesystem::create_symlink("nowhere", Host("Texts/dangling"));
  // ToOther is listed because it leads to a folder; ToFile leads to a file and dangling to
  // nothing, so both are left out.
  const std::vector<std::u16string> expected = {u".", u"..", u"Sub", u"ToOther"};
  // Where each folder entry leads; the dots have no identity of their own.
  const std::vector<std::u16string> targets = {u"", u"", u"\\Texts\\Sub", u"\\Other"};
  for (bool types : {true, false}) {
    SCOPED_TRACE(types ? "entry types" : "every entry looked at");
    // A setting for the whole process, so it is set back to true after the loop.
    UseFolderEntryTypes(types);
    std::vector<std::u16string> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileExW(u"\\Texts\\*.*", FindExInfoBasic, &data,
                                   FindExSearchLimitToDirectories, nullptr, 0);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    do {
      EXPECT_NE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
      // Guards the index on the next line: one entry too many stops the test before targets is
      // read past its end.
      ASSERT_LT(names.size(), targets.size());
      const std::u16string& target = targets[names.size()];
      names.emplace_back(data.cFileName);
      FolderId found;
      FolderId wanted;
      EXPECT_EQ(GetFoundEntryId(find, &found), !target.empty()) << names.size();
      // The identity is that of the folder a link leads to, so the entry ToOther must match \Other
      // itself.
      if (!target.empty() && GetFolderId(target.c_str(), &wanted)) {
        EXPECT_EQ(found, wanted) << names.size();
      }
    } while (FindNextFileW(find, &data));
    EXPECT_TRUE(FindClose(find));
    EXPECT_EQ(names, expected);
  }
  UseFolderEntryTypes(true);
  FolderId id;
  EXPECT_FALSE(GetFoundEntryId(nullptr, &id));
  WIN32_FIND_DATAW data;
  // The last argument holds extra flags; a value other than 0 is refused.
  EXPECT_EQ(FindFirstFileExW(u"\\Texts\\*.*", FindExInfoStandard, &data, FindExSearchNameMatch,
                             nullptr, 1),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// A walk in the manner of the program's scan: depth first with "%s\\%s",
// remembering the folders on the current path by identity.
int Walk(const std::u16string& folder, std::vector<FolderId>& onPath, std::vector<std::u16string>& visited) {
  FolderId id;
  if (!GetFolderId(folder.c_str(), &id)) return 0;
  // Compares with the open folders above this one, not with all that were visited. A link back up
  // is cut, while a folder reached by two separate ways is walked twice.
  for (const FolderId& open : onPath) {
    if (open == id) return 0;
  }
  onPath.push_back(id);
  visited.push_back(folder);
  WCHAR pattern[1024];
  wsprintfW(pattern, u"%s\\*.*", folder.c_str());
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(pattern, &data);
  // Counts this folder itself; the recursive calls add theirs, and a folder that was cut adds 0.
  int folders = 1;
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::u16string name = data.cFileName;
      // The dots are reported as folders too. They lead to this folder and its parent and are no
      // part of the walk downwards.
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || name == u"." || name == u"..") continue;
      WCHAR sub[1024];
      wsprintfW(sub, u"%s\\%s", folder.c_str(), name.c_str());
      // This folder's enumeration stays open during the recursion, so one handle is held for each
      // level.
      folders += Walk(sub, onPath, visited);
    } while (FindNextFileW(find, &data));
    FindClose(find);
  }
  // Matches the push above. Without it the folder would still count as open, and a second way to
  // it from a sibling would be cut.
  onPath.pop_back();
  return folders;
}

TEST_F(FindTest, LinkLoopIsCutByFolderIdentity) {
  MakeFolder("Modules/Shared");
  MakeFolder("Modules/Loop");
  std::filesystem::create_directory_symlink("..", Host("Modules/Loop/Back"));        // loops to Modules
  std::filesystem::create_directory_symlink("../Shared", Host("Modules/Loop/Mine"));  // a second way in
  std::vector<FolderId> onPath;
  std::vector<std::u16string> visited;
  // The four are Modules, Loop, Mine and Shared. Back has the identity of Modules, which is still
  // open, and adds 0. Mine and Shared are one folder, but Mine is closed again by the time Shared
  // is reached, so both count.
  EXPECT_EQ(Walk(u"\\Modules", onPath, visited), 4);
  const std::vector<std::u16string> expected = {u"\\Modules", u"\\Modules\\Loop", u"\\Modules\\Loop\\Mine",
                                                u"\\Modules\\Shared"};
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(CountHandles(HandleKind::Find), 0u);
}

}  // namespace
}  // namespace plat
