/*
 * Builds small folder trees on a temporary device, scans them and checks how many modules were
 * counted and where each was filed in the source list. A module folder is one with a catalogue;
 * its path and the catalogue's keys choose the header it goes below, and the rows and their paths
 * are then read back with Items and SourcePaths. The headers have to be in the list before a scan,
 * because a module without its header is counted but not filed. Later tests cover links that loop
 * or rejoin, paths too long for the buffer, and the busy flag of the program folder scan.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "platform/core/Files.h"
#include "resources/ResourceIds.h"
#include "tests/support/GroupHeaders.h"

namespace lct {
namespace {

using testing::LibraryFixture;
using List = std::vector<std::u16string>;

using test::kBibleHeader;
using test::kCommentaryHeader;
using test::kOtherHeader;

// Every case runs twice: with the folder listings' entry types, and with
// every entry looked at as on a file system whose listings carry none.
class DiscoveryTest : public LibraryFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The list is reset last so that each case starts with exactly the three headers, which the scan
  // needs as anchors for filing.
  void SetUp() override {
    LibraryFixture::SetUp();
    plat::UseFolderEntryTypes(GetParam());
    ResetSourceList();
  }
  // The entry type setting is not part of the fixture object and would outlive the case, so it is
  // put back to true for whatever runs next.
  void TearDown() override {
    plat::UseFolderEntryTypes(true);
    LibraryFixture::TearDown();
  }
};

// Supplies the suffix of each test name. GoogleTest requires these to be unique and made of
// letters, digits or underscores.
std::string ListingName(const ::testing::TestParamInfo<bool>& listing) {
  return listing.param ? "EntryTypes" : "EveryEntryLookedAt";
}

INSTANTIATE_TEST_SUITE_P(Listings, DiscoveryTest, ::testing::Bool(), ListingName);

// Each find is inserted directly below its header and pushes earlier ones down. K, K1 and M are
// found in that order, so the Bible group reads M, K1, K.
TEST_P(DiscoveryTest, DepthFirstWithTheLastFoundRightBelowItsHeader) {
  MakeBook("S/K", "K");
  MakeBook("S/K/K1", "K1");
  MakeBook("S/L", "L", false);
  MakeBook("S/M", "M");
  MakeFolder("S/N");  // no catalogue: walked, not counted
  EXPECT_EQ(ScanFolder(u"\\S"), 4);
  EXPECT_EQ(Items(App().SourceList),
            (List{kBibleHeader, u"M", u"K1", u"K", kOtherHeader, u"L", kCommentaryHeader}));
  // A "-" marks a row without a path, which here means a header.
  EXPECT_EQ(SourcePaths(), (List{u"-", u"\\S\\M", u"\\S\\K\\K1", u"\\S\\K", u"-", u"\\S\\L", u"-"}));
}

// The match on "Commentaries" respects case, so M3 below "commentaries" goes by its Bible flag
// instead. M2 and M4 carry the flag for other books, yet the path outranks it. M1, M2, M4 are
// found in that order and listed in reverse.
TEST_P(DiscoveryTest, CommentariesByPathCaseSensitively) {
  MakeBook("X/Commentaries/M1", "M1");
  MakeBook("X/MyCommentaries/M2", "M2", false);
  MakeBook("X/commentaries/M3", "M3");
  MakeBook("X/MyCommentaries/M2/Inner", "M4", false);
  EXPECT_EQ(ScanFolder(u"\\X"), 4);
  EXPECT_EQ(Items(App().SourceList),
            (List{kBibleHeader, u"M3", kOtherHeader, kCommentaryHeader, u"M4", u"M2", u"M1"}));
}

TEST_P(DiscoveryTest, ScanSetsTheProgressTextAndLeavesTheBar) {
  MakeBook("S/A/B", "B");
  OpenProgress(5);
  const plat::HWND window = ProgressWindow();
  ASSERT_NE(window, nullptr);
  const plat::HWND label = plat::GetDlgItem(window, IDC_PROGRESSTEXT);
  const plat::HWND bar = plat::GetDlgItem(window, IDC_PROGRESSBAR);
  // Reads the label afresh on each call, so the same check serves before and after a scan.
  auto labelText = [&] {
    char16_t text[kTextUnits] = {};
    plat::GetWindowTextW(label, text, static_cast<int>(kTextUnits));
    return std::u16string(text);
  };

  // A marker text: it survives the scan of a missing folder, which shows that the progress text is
  // set only once a folder can be listed.
  plat::SetWindowTextW(label, u"before");
  EXPECT_EQ(ScanFolder(u"\\missing"), 0);
  EXPECT_EQ(labelText(), u"before");
  EXPECT_EQ(ScanFolder(u"\\S"), 1);
  EXPECT_EQ(labelText(), u"Looking for books");
  EXPECT_EQ(plat::SendMessageW(bar, plat::PBM_GETPOS, 0, 0), 0);
  CloseProgress();
}

// The word may stand anywhere in the path, even inside a longer folder name such as
// "MyCommentaries", but it must be complete and in this case. Null and empty paths count as no
// commentary.
TEST_P(DiscoveryTest, IsCommentaryPath) {
  EXPECT_TRUE(IsCommentaryPath(u"\\X\\Commentaries\\M1"));
  EXPECT_TRUE(IsCommentaryPath(u"\\X\\MyCommentaries\\M2"));
  EXPECT_TRUE(IsCommentaryPath(u"Commentaries"));
  EXPECT_FALSE(IsCommentaryPath(u"\\X\\commentaries\\M3"));
  EXPECT_FALSE(IsCommentaryPath(u"\\X\\COMMENTARIES"));
  EXPECT_FALSE(IsCommentaryPath(u"\\X\\Commentarie"));
  EXPECT_FALSE(IsCommentaryPath(u""));
  EXPECT_FALSE(IsCommentaryPath(nullptr));
}

// Each case is one module scanned alone; `header` is where it is filed, or
// empty when it is counted but not listed.
struct HeaderCase {
  const char* what;
  const char* catalogue;
  // Puts the module under "Commentaries" instead of "sub", so that its path decides the group.
  bool commentaryPath;
  std::u16string header;
  std::u16string name;
};

TEST_P(DiscoveryTest, TheCatalogueDecidesNameAndGroup) {
  // Reading ends after two key lines, whichever they are. With two BibleName lines before Bible, Q
  // replaces P but Bible=Y is not reached, so there is no group and no listing; on a commentaries
  // path the path supplies the group and Q is listed. Comments, blank lines, keys in another case
  // and a key without a value do not use up one of the two.
  const HeaderCase cases[] = {
      {"Y", "BibleName=P\nBible=Y\n", false, kBibleHeader, u"P"},
      {"yes", "BibleName = P\r\nBible = yes\r\n", false, kBibleHeader, u"P"},
      {"N", "BibleName=P\nBible=N\n", false, kOtherHeader, u"P"},
      {"empty value", "BibleName=P\nBible=\n", false, kOtherHeader, u"P"},
      {"Bible before BibleName", "Bible=Y\nBibleName=P\n", false, kBibleHeader, u"P"},
      {"no Bible", "BibleName=P\nChapterSign=<h4>\n", false, u"", u""},
      {"no Bible on a commentaries path", "BibleName=P\n", true, kCommentaryHeader, u"P"},
      {"no BibleName", "Bible=Y\nShortName=P\n", false, u"", u""},
      {"empty BibleName", "BibleName=\nBible=Y\n", false, u"", u""},
      {"two BibleName before Bible", "BibleName=P\nBibleName=Q\nBible=Y\n", false, u"", u""},
      {"two BibleName on a commentaries path", "BibleName=P\nBibleName=Q\nBible=Y\n", true,
       kCommentaryHeader, u"Q"},
      {"name after a second Bible", "Bible=Y\nBible=N\nBibleName=P\n", false, u"", u""},
      {"reading stops at the second key", "BibleName=P\n// c\n\nBible=N\nBible=Y\n", false,
       kOtherHeader, u"P"},
      {"keys are case-sensitive", "biblename=P\nBIBLE=Y\nBibleName=Q\nBible=Y\n", false,
       kBibleHeader, u"Q"},
      {"a key without a value is no BibleName", "BibleName=P\nBibleName\nBible=Y\n", false,
       kBibleHeader, u"P"},
      {"code page 1251 name", "BibleName=\xD1\xE8\xED\xEE\xE4\nBible=Y\n", false, kBibleHeader,
       u"Синод"},
      {"Bible flag on a commentaries path", "BibleName=P\nBible=Y\n", true, kCommentaryHeader,
       u"P"},
  };
  int n = 0;
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSourceList();
    // Each case scans a start folder of its own; otherwise the modules of earlier cases would be
    // counted again.
    const std::string start = "case" + std::to_string(n++);
    const std::string folder = start + (c.commentaryPath ? "/Commentaries/mod" : "/sub/mod");
    MakeModule(folder, c.catalogue);
    const std::u16string startPath = u"\\" + std::u16string(start.begin(), start.end());
    // The count is 1 even for cases that expect no row, because it depends on the catalogue being
    // opened and not on what it says.
    EXPECT_EQ(ScanFolder(startPath.c_str()), 1);

    List expected{kBibleHeader, kOtherHeader, kCommentaryHeader};
    if (!c.header.empty()) {
      const auto header = std::find(expected.begin(), expected.end(), c.header);
      // The new row belongs right below its header. For "N" the expected list becomes Bible
      // header, other books header, P, commentaries header.
      expected.insert(header + 1, c.name);
    }
    EXPECT_EQ(Items(App().SourceList), expected);
  }
}

// Folders a to d each have a catalogue, even if it is empty or lacks a name, and give 4. The
// folders e and f have none and add nothing.
TEST_P(DiscoveryTest, CountIncludesModulesThatAreNotListed) {
  MakeBook("S/a", "A");
  MakeModule("S/b", "Bible=Y\n");
  MakeModule("S/c", "// a catalogue with nothing in it\n");
  MakeModule("S/d", "");
  MakeFolder("S/e/f");
  EXPECT_EQ(ScanFolder(u"\\S"), 4);
  EXPECT_EQ(Items(App().SourceList), (List{kBibleHeader, u"A", kOtherHeader, kCommentaryHeader}));
}

// The scan looks at the folders inside its start, not at the start itself, so the catalogue of
// \S\M goes unread.
TEST_P(DiscoveryTest, ModuleFolderChosenDirectlyIsNotFound) {
  MakeBook("S/M", "M");
  EXPECT_EQ(ScanFolder(u"\\S\\M"), 0);
  EXPECT_EQ(Items(App().SourceList), (List{kBibleHeader, kOtherHeader, kCommentaryHeader}));
}

TEST_P(DiscoveryTest, MissingOrUnreadableStartGivesZero) {
  MakeModule("S/file-not-folder", "");
  EXPECT_EQ(ScanFolder(nullptr), 0);
  EXPECT_EQ(ScanFolder(u"\\nothing-here"), 0);
  EXPECT_EQ(ScanFolder(u"\\S\\file-not-folder\\lectcat.ini"), 0);
}

// The result reports that the catalogue could be opened, not that a row was added: "unlisted"
// gives true although it has no name. The function also files the module itself, which is why P
// appears without a scan.
TEST_P(DiscoveryTest, ReadModuleHeaderTellsWhetherTheCatalogueOpened) {
  MakeModule("S/listed", "BibleName=P\nBible=Y\n");
  MakeModule("S/unlisted", "Bible=Y\n");
  MakeFolder("S/none");
  EXPECT_TRUE(ReadModuleHeader(u"\\S\\listed"));
  EXPECT_TRUE(ReadModuleHeader(u"\\S\\unlisted"));
  EXPECT_FALSE(ReadModuleHeader(u"\\S\\none"));
  EXPECT_FALSE(ReadModuleHeader(u"\\S\\missing"));
  EXPECT_FALSE(ReadModuleHeader(nullptr));
  EXPECT_EQ(Items(App().SourceList), (List{kBibleHeader, u"P", kOtherHeader, kCommentaryHeader}));
}

TEST_P(DiscoveryTest, NoSourceListOrNoHeaderFilesNothingButCounts) {
  MakeBook("S/M", "M");
  // Removes the headers too, so there is no row to file below. The count does not depend on filing
  // and stays 1, as it does with no list at all.
  plat::SendMessageW(App().SourceList, plat::CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(ScanFolder(u"\\S"), 1);
  EXPECT_EQ(Items(App().SourceList), List{});

  App().SourceList = nullptr;
  EXPECT_EQ(ScanFolder(u"\\S"), 1);
}

TEST_P(DiscoveryTest, AddSourceToGroupFilesOnlyTheThreeGroups) {
  // Unknown groups and a null name or path must leave the list untouched, which is checked before
  // the valid calls.
  for (int group : {0, 3, 8, -1}) AddSourceToGroup(u"X", u"\\x", group);
  AddSourceToGroup(nullptr, u"\\x", GroupBible);
  AddSourceToGroup(u"X", nullptr, GroupBible);
  EXPECT_EQ(Items(App().SourceList), (List{kBibleHeader, kOtherHeader, kCommentaryHeader}));
  // Filed from the bottom group upwards, so every later insertion shifts the rows already there.
  // The paths must move with their rows.
  AddSourceToGroup(u"C", u"\\c", GroupCommentaries);
  AddSourceToGroup(u"O", u"\\o", GroupOtherBooks);
  AddSourceToGroup(u"B", u"\\b", GroupBible);
  EXPECT_EQ(Items(App().SourceList),
            (List{kBibleHeader, u"B", kOtherHeader, u"O", kCommentaryHeader, u"C"}));
  EXPECT_EQ(SourcePaths(), (List{u"-", u"\\b", u"-", u"\\o", u"-", u"\\c"}));
}

TEST_P(DiscoveryTest, HeaderFoundByPrefixIgnoringCaseTakesAModuleNamedLikeIt) {
  // A Bible named like the commentaries header, in lower case, stands above
  // the real header and is found first: commentaries go below it.
  MakeModule("S/a", "BibleName=-------\xEA\xEE\xEC\xE5\xED\xF2\xE0\xF0\xE8\xE8------- (Bible)\nBible=Y\n");
  // S/a is scanned before S/b, so the lookalike row is already in the list when C looks for its
  // header.
  MakeBook("S/b/Commentaries", "C");
  EXPECT_EQ(ScanFolder(u"\\S"), 2);
  EXPECT_EQ(Items(App().SourceList), (List{kBibleHeader, u"-------коментарии------- (Bible)", u"C",
                                           kOtherHeader, kCommentaryHeader}));
}

TEST_P(DiscoveryTest, LinkLoopEndsAndIsCut) {
  MakeBook("S/A", "A");
  MakeBook("S/A/B", "B");
  Link("S/A/B/up", Host("S"));
  Link("S/A/self", Host("S/A"));
  // Leads above the start folder. The root has not been walked at that point, but S found again
  // inside it has, so A and B are not counted twice.
  Link("S/A/B/start", Host(""));
  EXPECT_EQ(ScanFolder(u"\\S"), 2);
  EXPECT_EQ(SourcePaths(), (List{u"-", u"\\S\\A\\B", u"\\S\\A", u"-", u"-"}));
}

// Here the loop returns to the start folder itself, so the start must count as walked as well.
TEST_P(DiscoveryTest, LinkLoopBelowTheRootEnds) {
  MakeBook("A", "A");
  Link("A/root", Host(""));
  EXPECT_EQ(ScanFolder(u""), 1);
  EXPECT_EQ(SourcePaths(), (List{u"-", u"\\A", u"-", u"-"}));
}

// A folder reached by several paths is walked once, by the first path in
// the scan's order.
TEST_P(DiscoveryTest, AFolderReachedByTwoPathsIsWalkedOnceByTheFirst) {
  MakeBook("T/M", "M");
  Link("S/one", Host("T/M"));
  Link("S/two", Host("T/M"));
  // T is new to the scan, but the M inside it was already walked as \S\one and is cut there.
  Link("S/tree", Host("T"));
  EXPECT_EQ(ScanFolder(u"\\S"), 1);
  EXPECT_EQ(SourcePaths(), (List{u"-", u"\\S\\one", u"-", u"-"}));

  ResetSourceList();
  MakeBook("R/T/M", "M");
  MakeBook("R/T/M/N", "N");
  Link("R/A-link", Host("R/T/M"));  // comes before "T"
  EXPECT_EQ(ScanFolder(u"\\R"), 2);
  // The link sorts first, so the module and its subfolder N are listed under the link's path, and
  // the real path R/T/M is the one that gets cut.
  EXPECT_EQ(SourcePaths(), (List{u"-", u"\\R\\A-link\\N", u"\\R\\A-link", u"-", u"-"}));
}

// Links that rejoin, level after level: L0..L4, each Li with links a and b
// to L(i+1), a module below the last. Walking every path would list it
// 2^4 times.
TEST_P(DiscoveryTest, LinksThatRejoinListAModuleOnce) {
  constexpr int kLevels = 4;
  for (int level = 0; level < kLevels; ++level) {
    const std::string next = "L" + std::to_string(level + 1);
    MakeFolder(next);
    // A relative link target is resolved from the folder that holds the link, so "../L1" inside L0
    // means its sibling L1.
    Link("L" + std::to_string(level) + "/a", std::filesystem::path("..") / next);
    Link("L" + std::to_string(level) + "/b", std::filesystem::path("..") / next);
  }
  MakeBook("L" + std::to_string(kLevels) + "/mod", "M");
  EXPECT_EQ(ScanFolder(u"\\L0"), 1);
  // The first path through takes link a at each of the four levels. All other ways arrive at
  // folders already walked.
  EXPECT_EQ(SourcePaths(), (List{u"-", u"\\L0\\a\\a\\a\\a\\mod", u"-", u"-"}));
}

TEST_P(DiscoveryTest, PathsLongerThanTheBufferAreSkipped) {
  // Each level adds 201 units ("\" and 200 letters): the fifth level's path
  // still fits 1023 units, the sixth does not.
  std::string relative = "S";
  // Follows the same nesting as the device sees it, with backslashes, while the other string
  // serves to create the folders.
  std::u16string device = u"\\S";
  const std::string name(200, 'd');
  for (int level = 1; level <= 6; ++level) {
    relative += "/" + name;
    device += u"\\" + std::u16string(name.begin(), name.end());
    MakeBook(relative, "L" + std::to_string(level));
  }
  ASSERT_GT(device.size(), kTextUnits);
  // The sixth level, at 2 + 6 * 201 = 1208 units, is left out without failing the scan, and the
  // five above it are still counted.
  EXPECT_EQ(ScanFolder(u"\\S"), 5);
  EXPECT_EQ(Items(App().SourceList), (List{kBibleHeader, u"L5", u"L4", u"L3", u"L2", u"L1",
                                           kOtherHeader, kCommentaryHeader}));
  // Row 1, right below the Bible header, is the deepest module filed: 2 + 1005 = 1007 units.
  EXPECT_EQ(SourcePaths()[1].size(), 2 + 5 * 201u);
  // A start folder too long for its pattern cannot be enumerated.
  EXPECT_EQ(ScanFolder(device.c_str()), 0);
}

// A SourceList that starts a program-folder scan of its own when the scan
// files a module, to show that the busy flag refuses the re-entry.
plat::WNDPROC gComboProc = nullptr;
std::vector<int> gNestedResults;
std::vector<bool> gBusySeen;

// The insert message arrives while the outer scan is filing a module, which is the moment to try a
// second scan. The message must still be passed on, or the module would not reach the list.
plat::LRESULT ReenteringComboProc(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) {
  if (message == plat::CB_INSERTSTRING) {
    gBusySeen.push_back(IsScanBusy());
    gNestedResults.push_back(ScanProgramFolder());
  }
  return plat::CallWindowProcW(gComboProc, window, message, wParam, lParam);
}

TEST_P(DiscoveryTest, ProgramFolderScanRefusesReentry) {
  MakeBook("Prog/M", "M");
  MakeBook("Prog/N", "N");
  MakeBook("Other/O", "O");
  plat::SetModuleFileNameOverride(u"\\Prog\\lectaria.exe");
  // These are globals and the test runs once per listing mode, so results of the first run would
  // otherwise show up in the second.
  gNestedResults.clear();
  gBusySeen.clear();
  // Installed after SetUp has placed the headers, so that just the insertions of M and N are
  // recorded.
  gComboProc = reinterpret_cast<plat::WNDPROC>(plat::SetWindowLongPtrW(
      App().SourceList, plat::GWLP_WNDPROC, reinterpret_cast<plat::LONG_PTR>(&ReenteringComboProc)));
  ASSERT_NE(gComboProc, nullptr);

  EXPECT_FALSE(IsScanBusy());
  EXPECT_EQ(ScanProgramFolder(), 2);
  EXPECT_FALSE(IsScanBusy());
  // A refused scan returns 0, once for each module filed, and the outer scan still finishes with
  // its own count of 2.
  EXPECT_EQ(gNestedResults, (std::vector<int>{0, 0}));
  EXPECT_EQ(gBusySeen, (std::vector<bool>{true, true}));
}

TEST_P(DiscoveryTest, ProgramFolderScan) {
  MakeBook("Prog/M", "M");
  MakeBook("Prog/Sub/N", "N");
  MakeBook("Other/O", "O");
  struct Case {
    const char16_t* program;
    int count;
  };
  // The start is the program path up to its last backslash. In the last case that is a module
  // folder, whose own catalogue is not looked at, so the count is 0.
  const Case cases[] = {
      {u"\\Prog\\lectaria.exe", 2},
      {u"\\lectaria.exe", 3},  // at the root: the whole device
      {u"lectaria.exe", 3},    // no backslash: the root as well
      {u"\\Prog\\M\\lectaria.exe", 0},
  };
  for (const Case& c : cases) {
    ResetSourceList();
    plat::SetModuleFileNameOverride(c.program);
    EXPECT_EQ(ScanProgramFolder(), c.count);
    EXPECT_FALSE(IsScanBusy());
  }
}

TEST_P(DiscoveryTest, ProgramPathUnknownGivesZeroAndClearsTheFlag) {
  // The test program lies outside the temporary device root: no device path.
  MakeBook("M", "M");
  plat::SetModuleFileNameOverride(u"");
  EXPECT_EQ(ScanProgramFolder(), 0);
  EXPECT_FALSE(IsScanBusy());
  // One backslash and kTextUnits letters are more than a path buffer holds.
  plat::SetModuleFileNameOverride(u"\\" + std::u16string(kTextUnits, u'p'));
  EXPECT_EQ(ScanProgramFolder(), 0);
  EXPECT_FALSE(IsScanBusy());
  // A usable path afterwards gives a normal scan, so the failures above left nothing blocked.
  plat::SetModuleFileNameOverride(u"\\x.exe");
  EXPECT_EQ(ScanProgramFolder(), 1);
}

}  // namespace
}  // namespace lct
