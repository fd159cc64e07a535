// The store's file under damage and failed writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "RegistryFixture.h"
#include "platform/core/Registry.h"
#include "tests/support/ChildProcess.h"

namespace plat::testing {
namespace {

using RegistryFileTest = RegistryFixture;

// The key line ends in its line feed, so a case can append value lines directly and have them
// belong to LCT.
constexpr std::string_view kLct = "[HKEY_CURRENT_USER\\SOFTWARE\\LCT]\n";

// A fixed seed and a new generator per call give the same bytes in each run, so a failure can be
// repeated. The 4096 bytes used below are therefore the start of the 8192.
std::string RandomBytes(std::size_t count) {
  std::mt19937 generator(20240601);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string out(count, '\0');
  for (char& c : out) c = static_cast<char>(byte(generator));
  return out;
}

// Lines a clean file holds: comments, key lines and value lines, all valid
// UTF-8 and ended by a line feed.
void ExpectCleanFile(const std::string& text) {
  // back() on an empty string is undefined, so the assertion leaves this helper first. It ends
  // only the helper: the calling test goes on, with the failure recorded.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    // Empty lines pass because a save puts one in front of each key line.
    EXPECT_TRUE(line.empty() || line[0] == ';' || line[0] == '[' || line[0] == '"') << line;
    start = end + 1;
  }
}

TEST_F(RegistryFileTest, DamagedFilesAreReadAsFarAsTheyAreValid) {
  struct Case {
    const char* label;
    std::string content;
    // No value stands for a line that was dropped, or for data that does not read as a DWORD.
    std::optional<DWORD> source;  // what "source" under LCT reads back as
    std::optional<DWORD> book;
  };
  // A valid start holding source = 3. Cases that append damage to it show that what was read
  // before the damage is kept.
  const std::string good = std::string(kLct) + "\"source\"=dword:00000003\n";
  // A bad line costs only itself: after the name with invalid UTF-8 the next line still gives book
  // = 5. A last line without its line feed is dropped even if it looks whole. Values under a
  // foreign or malformed key line belong to no key here, until a good key line follows. Of two
  // lines for one name the later wins, so source reads 9 and not 3. The zero-byte case passes its
  // length, as a plain literal would be cut at the first zero.
  const Case cases[] = {
      {"empty", "", std::nullopt, std::nullopt},
      {"random bytes", RandomBytes(8192), std::nullopt, std::nullopt},
      {"random bytes after a good part", good + RandomBytes(4096) + "\n", 3, std::nullopt},
      {"truncated dword", good + "\"book\"=dword:000", 3, std::nullopt},
      {"truncated inside the line", good + "\"book\"=dword:0000000", 3, std::nullopt},
      {"last line without line feed", good + "\"book\"=dword:00000004", 3, std::nullopt},
      {"unbalanced quote in a name", std::string(kLct) + "\"source=dword:00000003\n\"book\"=dword:00000004\n",
       std::nullopt, 4},
      {"unbalanced quote in a text", good + "\"book\"=\"abc\n", 3, std::nullopt},
      {"bad escape", good + "\"bo\\qok\"=dword:00000004\n", 3, std::nullopt},
      {"value before any key", "\"source\"=dword:00000003\n" + std::string(kLct), std::nullopt,
       std::nullopt},
      {"values under a foreign key", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\LCT]\n\"source\"=dword:00000003\n" +
                                         std::string(kLct) + "\"book\"=dword:00000004\n",
       std::nullopt, 4},
      {"key line with an empty level", "[HKEY_CURRENT_USER\\SOFTWARE\\\\LCT]\n\"source\"=dword:00000003\n",
       std::nullopt, std::nullopt},
      {"carriage returns", "[HKEY_CURRENT_USER\\SOFTWARE\\LCT]\r\n\"source\"=dword:00000003\r\n", 3,
       std::nullopt},
      {"invalid UTF-8 in a name", good + "\"b\xFFook\"=dword:00000004\n\"book\"=dword:00000005\n", 3,
       5},
      {"zero bytes in a line", good + std::string("\"book\"=dword:\0\0\0\0\0\0\0\0\n", 23), 3,
       std::nullopt},
      {"hex list cut short", good + "\"book\"=hex:01,02,\n", 3, std::nullopt},
      {"hex digit missing", good + "\"book\"=hex:01,2\n", 3, std::nullopt},
      {"text after the data", good + "\"book\"=dword:00000004 x\n", 3, std::nullopt},
      {"a very long line", good + std::string(1 << 20, 'a') + "\n\"book\"=dword:00000004\n", 3, 4},
      {"a value given twice", good + "\"source\"=dword:00000009\n", 9, std::nullopt},
      {"dword of a text type", good + "\"book\"=hex(1):41,00\n", 3, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The file has to be in place before the reset, which drops the loaded store so that the open
    // below reads the new content.
    WriteStoreFile(c.content);
    ResetRegistryForTesting();
    ScopedKey software;
    // SOFTWARE opens even when the file is empty or pure noise, because the store supplies that
    // key itself.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE", 0, KEY_ALL_ACCESS, software.out()),
              ERROR_SUCCESS);
    ScopedKey lct;
    // Created rather than opened: in cases such as the empty file no LCT key was read, and the
    // queries below still need a handle.
    ASSERT_EQ(RegCreateKeyExW(software.get(), u"LCT", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              lct.out(), nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(QueryDword(lct.get(), u"source"), c.source);
    EXPECT_EQ(QueryDword(lct.get(), u"book"), c.book);

    // The next write replaces the damaged file with a clean one that reads
    // back the same.
    ASSERT_EQ(SetDword(lct.get(), u"chapter", 8), ERROR_SUCCESS);
    ASSERT_EQ(RegFlushKey(lct.get()), ERROR_SUCCESS);
    ExpectCleanFile(ReadStoreFile());
    EXPECT_EQ(ReadBackDword(u"chapter"), 8u);
    // What was dropped on loading has to stay dropped, and what was read has to survive the
    // rewrite.
    EXPECT_EQ(ReadBackDword(u"source"), c.source);
    EXPECT_EQ(ReadBackDword(u"book"), c.book);
  }
}

// A file of many entries (damaged by a runaway tool, say) loads in linear
// time; a quadratic lookup would run into the test's timeout here.
TEST_F(RegistryFileTest, ManyEntriesLoad) {
  constexpr int kValues = 200000;
  constexpr int kKeys = 50000;
  std::string text(kLct);
  // These lines follow the LCT key line, so the 200000 values land in one key; the loop after it
  // puts 50000 keys under one parent. Both kinds of lookup get a large table.
  for (int i = 0; i < kValues; ++i) text += "\"v" + std::to_string(i) + "\"=dword:00000001\n";
  for (int i = 0; i < kKeys; ++i) text += "[HKEY_CURRENT_USER\\SOFTWARE\\K" + std::to_string(i) + "]\n";
  WriteStoreFile(text);
  ResetRegistryForTesting();
  ScopedKey last;
  // K49999 is the last line of the file, so finding it shows that loading went on to the end.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\K49999", 0, KEY_ALL_ACCESS, last.out()),
            ERROR_SUCCESS);
  ScopedKey lct;
  ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
  // The file spells the name with a small v. The capital here makes the lookup ignore case in the
  // large table too.
  EXPECT_EQ(QueryDword(lct.get(), u"V199999"), 1u);
}

TEST_F(RegistryFileTest, NotARegularFile) {
  ASSERT_EQ(::mkfifo(StoreFile().c_str(), 0600), 0);  // would block a plain open
  ScopedKey lct;
  ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
  EXPECT_EQ(SetDword(lct.get(), u"source", 1), ERROR_SUCCESS);
  EXPECT_EQ(RegFlushKey(lct.get()), ERROR_SUCCESS);
  // The save puts a new file in the pipe's place. Writing into the pipe would have left it a pipe.
  EXPECT_TRUE(std::filesystem::is_regular_file(StoreFile()));
  EXPECT_EQ(ReadBackDword(u"source"), 1u);
}

// The temporary files in the store's folder, by name.
std::vector<std::string> Leftovers(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() != "registry.txt") names.push_back(entry.path().filename());
  }
  return names;
}

TEST_F(RegistryFileTest, FailedSaveKeepsTheOldFileAndTheChange) {
  ScopedKey lct;
  ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
  ASSERT_EQ(SetDword(lct.get(), u"source", 1), ERROR_SUCCESS);
  ASSERT_EQ(RegFlushKey(lct.get()), ERROR_SUCCESS);
  const std::string before = ReadStoreFile();

  // Counting from here, the first store write fails, and being persistent the fault also hits the
  // later ones. Both the flush and the key creation below need it.
  SetFault(FaultPoint::StoreWrite, 1, /*persistent=*/true);
  // Setting a value changes memory only, so it succeeds; the failure comes out at the flush.
  EXPECT_EQ(SetDword(lct.get(), u"source", 2), ERROR_SUCCESS);
  EXPECT_EQ(SetDword(lct.get(), u"book", 2), ERROR_SUCCESS);
  EXPECT_EQ(RegFlushKey(lct.get()), static_cast<LONG>(ERROR_CANTWRITE));
  // A new key is saved at once, so one that cannot be saved is refused.
  ScopedKey sub;
  // Two levels are asked for in one call, so a refusal has to take back both. The open of Sub
  // below checks that the upper one is not left behind in memory.
  EXPECT_EQ(RegCreateKeyExW(lct.get(), u"Sub\\Deeper", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            sub.out(), nullptr),
            static_cast<LONG>(ERROR_CANTWRITE));
  EXPECT_EQ(sub.get(), nullptr);
  ScopedKey missing;
  EXPECT_EQ(RegOpenKeyExW(lct.get(), u"Sub", 0, KEY_ALL_ACCESS, missing.out()),
            static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  // Shows that the errors above came with the injected fault really reached.
  EXPECT_TRUE(FaultTriggered(FaultPoint::StoreWrite));
  EXPECT_EQ(ReadStoreFile(), before);
  EXPECT_EQ(Leftovers(folder_), std::vector<std::string>{});

  // Kept in memory, and saved by the next flush that can write.
  EXPECT_EQ(QueryDword(lct.get(), u"source"), 2u);
  // The fault is persistent, so it must be cleared before the flush. That flush writes only if the
  // failed saves left the store marked as changed.
  ResetFaults();
  EXPECT_EQ(RegFlushKey(lct.get()), ERROR_SUCCESS);
  EXPECT_EQ(ReadBackDword(u"source"), 2u);
  EXPECT_EQ(ReadBackDword(u"book"), 2u);
}

// The saved-state sequence (open, create, four values, close) over an old
// position, with each replace failing in turn: the file always holds the
// old position or the new one, whole.
TEST_F(RegistryFileTest, EveryFailingSaveLeavesTheOldOrTheNewPosition) {
  const char16_t* names[] = {u"source", u"book", u"chapter", u"searchmode"};
  // The counter is the lambda's own copy, so save(10) stores 10, 11, 12 and 13 in the order of
  // names. The handle closes on return, and that close does the saving.
  const auto save = [&](DWORD first) {
    ScopedKey lct;
    EXPECT_EQ(CreateLct(lct), ERROR_SUCCESS);
    for (const char16_t* name : names) EXPECT_EQ(SetDword(lct.get(), name, first++), ERROR_SUCCESS);
  };
  save(10);
  ResetRegistryForTesting();
  const std::string old = ReadStoreFile();
  // Pass n lets the nth store write fail. LCT is already in the old file, so opening it writes
  // nothing and the close is the only save: pass 1 fails it and reads 10 to 13, pass 2 never
  // reaches its fault, reads 20 to 23 and ends the loop.
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    WriteStoreFile(old);
    ResetRegistryForTesting();
    SetFault(FaultPoint::StoreWrite, n);
    save(20);
    // Taken before ResetFaults, which starts the fault state anew.
    const bool triggered = FaultTriggered(FaultPoint::StoreWrite);
    ResetRegistryForTesting();  // as if killed before the exit's retry
    ResetFaults();
    const DWORD first = triggered ? 10 : 20;
    for (std::size_t i = 0; i < std::size(names); ++i) {
      // One base for the four names catches a mix of old and new: chapter, at index 2, must be 12
      // or 22 to match the rest.
      EXPECT_EQ(ReadBackDword(names[i]), first + i);
    }
    EXPECT_EQ(Leftovers(folder_), std::vector<std::string>{});
    // A fault that was not reached means n has passed the number of writes, so no save is left to
    // fail.
    if (!triggered) break;
  }
}

TEST_F(RegistryFileTest, OneReplacePerFlush) {
  ResetFaults();  // counts from here
  {
    ScopedKey lct;
    ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
    EXPECT_EQ(FaultCalls(FaultPoint::StoreWrite), 1) << "a new key is saved at once";
    // The loop ends with v = 99, which the next block reads back.
    for (DWORD i = 0; i < 100; ++i) ASSERT_EQ(SetDword(lct.get(), u"v", i), ERROR_SUCCESS);
    // Locals are destroyed in reverse order, so this handle closes before lct. Together the two
    // closes may add only one write.
    ScopedKey second;
    ASSERT_EQ(CreateLct(second), ERROR_SUCCESS);
    EXPECT_EQ(FaultCalls(FaultPoint::StoreWrite), 1) << "values and opened keys wait";
  }
  EXPECT_EQ(FaultCalls(FaultPoint::StoreWrite), 2) << "the last close saves once";
  {
    ScopedKey lct;
    ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
    EXPECT_EQ(QueryDword(lct.get(), u"v"), 99u);
  }
  EXPECT_EQ(FaultCalls(FaultPoint::StoreWrite), 2) << "nothing changed, nothing written";
  {
    ScopedKey lct;
    ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
    ASSERT_EQ(SetDword(lct.get(), u"v", 1), ERROR_SUCCESS);
    // The first flush writes the change; the second, and the close after it, find nothing left to
    // save.
    EXPECT_EQ(RegFlushKey(lct.get()), ERROR_SUCCESS);
    EXPECT_EQ(RegFlushKey(lct.get()), ERROR_SUCCESS);
  }
  EXPECT_EQ(FaultCalls(FaultPoint::StoreWrite), 3) << "one flush of a dirty store, then none";
  EXPECT_EQ(ReadBackDword(u"v"), 1u);
}

// Names the old version used, and names an attacker can guess: a hard link
// or a folder planted there is never written through nor removed while its
// owner (here this process) runs.
TEST_F(RegistryFileTest, PlantedTemporaryNamesAreUntouched) {
  const lct::test::TempFolder outside{"lectaria-victim"};
  const std::filesystem::path victim = outside.path() / "victim";
  lct::test::WriteHostFile(victim, "precious");
  // The names carry the number of a running process, so the cleanup of leftovers must not take
  // them for abandoned files.
  const std::string pid = std::to_string(::getpid());
  const std::filesystem::path linked = folder_ / ("registry.txt." + pid + ".tmp");
  const std::filesystem::path blocked = folder_ / ("registry.txt." + pid + ".00000000.tmp");
  std::error_code error;
  // Both names share one content, so a write through the linked name would show up in victim.
  std::filesystem::create_hard_link(victim, linked, error);
  if (error) GTEST_SKIP() << "no hard links across these folders: " << error.message();
  ASSERT_TRUE(std::filesystem::create_directory(blocked));
  {
    ScopedKey lct;
    ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
    ASSERT_EQ(SetDword(lct.get(), u"source", 3), ERROR_SUCCESS);
  }
  EXPECT_EQ(ReadBackDword(u"source"), 3u);
  EXPECT_EQ(lct::test::ReadHostFile(victim), "precious");
  // Two links mean that the planted name is still there; its removal would leave a count of 1.
  EXPECT_EQ(std::filesystem::hard_link_count(victim), 2u);
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
}

// A writer that died mid-save leaves its temporary file; the next start
// removes it, and only it.
TEST_F(RegistryFileTest, LeftoversOfEndedProcessesGoAtStart) {
  // The child does nothing and is waited for, so its number belongs to a process that has ended.
  const std::unique_ptr<lct::test::Child> ended = lct::test::Child::Fork([] {});
  ASSERT_TRUE(ended);
  ASSERT_TRUE(ended->Wait());
  const std::string dead = std::to_string(ended->Pid());
  // The parent process is running and is not this one, so its file stands for another program's
  // save in progress.
  const std::string live = std::to_string(::getppid());
  const std::vector<std::string> gone = {"registry.txt." + dead + ".0123abcd.tmp",
                                         "registry.txt." + dead + ".tmp"};
  // Each name misses the pattern in its own way: a live process, a suffix that is not hex, no
  // process number, another prefix, an unrelated file.
  std::vector<std::string> kept = {"registry.txt." + live + ".0123abcd.tmp",
                                   "registry.txt." + dead + ".xyz.tmp", "registry.txt.tmp",
                                   "other." + dead + ".0123abcd.tmp", "notes"};
  for (const std::string& name : gone) lct::test::WriteHostFile(folder_ / name, "half");
  for (const std::string& name : kept) lct::test::WriteHostFile(folder_ / name, "keep");
  // Makes the open below count as a start; opening a key is enough to run the cleanup.
  ResetRegistryForTesting();
  ScopedKey software;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE", 0, KEY_ALL_ACCESS, software.out()),
            ERROR_SUCCESS);
  std::vector<std::string> left = Leftovers(folder_);
  std::sort(left.begin(), left.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(left, kept);
}

TEST_F(RegistryFileTest, ReadOnlyFolderReadsButRefusesWrites) {
  // Permission bits do not hold root back, so the refusal expected below would not come.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  {
    ScopedKey lct;
    ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
    ASSERT_EQ(SetDword(lct.get(), u"source", 1), ERROR_SUCCESS);
  }
  // Read and search without write: the file can still be opened, but no entry in the folder can be
  // made or replaced.
  ASSERT_EQ(::chmod(folder_.c_str(), 0500), 0);
  EXPECT_EQ(ReadBackDword(u"source"), 1u);
  ScopedKey lct;
  // Works because LCT exists already. A new key would need a save at once and be refused.
  ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
  EXPECT_EQ(SetDword(lct.get(), u"source", 2), ERROR_SUCCESS);
  EXPECT_EQ(RegFlushKey(lct.get()), static_cast<LONG>(ERROR_CANTWRITE));
  // Drops the unsaved 2, so the value read next can only come from the file.
  ResetRegistryForTesting();
  EXPECT_EQ(ReadBackDword(u"source"), 1u);
}

}  // namespace
}  // namespace plat::testing
