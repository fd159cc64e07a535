// The scan and the item store without a window: what the scan reports to
// its sink, and entries bound through item data.
#include "library/Scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/ItemStore.h"
#include "library/Limits.h"
#include "platform/core/Utf8.h"
#include "tests/support/CoreDevice.h"

namespace {

// Both callbacks write into one list, so a single comparison checks the order of texts and modules
// as well as their content.
class RecordingScan final : public lct::ScanSink {
 public:
  void ShowText(const char16_t* text) override {
    calls.push_back("text " + plat::Utf16ToUtf8Lossy(text));
  }
  void ModuleFound(const char16_t* folder, const lct::ModuleHeader& header) override {
    calls.push_back("module " + plat::Utf16ToUtf8Lossy(folder) + " " +
                    plat::Utf16ToUtf8Lossy(header.name) + " " + std::to_string(header.group));
  }

  std::vector<std::string> calls;
};

class LibraryCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(device_.Create("lectaria-library-core"));
  }

  lct::test::CoreDevice device_;
};

TEST_F(LibraryCoreTest, ScanReportsEachListedFolderAndEachNamedModule) {
  device_.WriteFile("Books/Bible/lectcat.ini", "BibleName=Bible\nBible=Y\n");
  // Opened but unnamed: counted, not reported.
  device_.WriteFile("Books/Bible/Notes/lectcat.ini", "Bible=N\n");
  RecordingScan sink;
  // Bible is reported with group 1 because of Bible=Y, and before its own folder is listed: its
  // line stands between the text for Books and the text for Bible.
  EXPECT_EQ(lct::ScanFolder(u"\\Books", sink), 2);
  // The text once per folder listed: Books, Bible and Notes.
  EXPECT_EQ(sink.calls,
            (std::vector<std::string>{"text Looking for books", "module \\Books\\Bible Bible 1",
                                      "text Looking for books", "text Looking for books"}));
}

TEST_F(LibraryCoreTest, AnEntryStaysOnlyWhenItsItemTookIt) {
  lct::ItemStore store;
  // Starts at 0, the value that finds no entry in the last lookup below, so the first lookup
  // succeeds only if the callback has set it.
  lct::ItemData first = 0;
  ASSERT_TRUE(lct::AppendEntry(store, u"one", [&](lct::ItemData data) {
    first = data;
    return true;
  }));
  // A callback that returns false makes the append fail. The entry appended next must still read
  // back as "two", so a refusal may not disturb later bindings.
  EXPECT_FALSE(lct::AppendEntry(store, u"refused", [](lct::ItemData) { return false; }));
  lct::ItemData second = 0;
  ASSERT_TRUE(lct::AppendEntry(store, u"two", [&](lct::ItemData data) {
    second = data;
    return true;
  }));
  char16_t text[lct::kTextUnits] = {};
  ASSERT_TRUE(lct::LookUpEntry(store, first, text));
  EXPECT_EQ(std::u16string(text), u"one");
  ASSERT_TRUE(lct::LookUpEntry(store, second, text));
  EXPECT_EQ(std::u16string(text), u"two");
  EXPECT_FALSE(lct::LookUpEntry(store, 0, text));
  lct::StoreFree(store);
}

}  // namespace
