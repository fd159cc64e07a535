/*
 * Checks the registry calls on a store kept in one text file: what they return, what they refuse
 * and what a later load reads back. Tests write through ScopedKey handles, and closing a handle or
 * calling RegFlushKey brings the changes to the file. To prove that the file holds them, a test
 * then reads with ReadBackDword or resets the store first, since a plain query could be answered
 * from memory. The last two tests form a pair: one runs this binary again, with a filter and an
 * environment variable, so that the other does its part in a second process.
 */
#include "platform/core/Registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "RegistryFixture.h"
#include "tests/support/ChildProcess.h"

namespace plat::testing {
namespace {

using RegistryTest = RegistryFixture;

// Set only for the second process; without it the child test skips itself in a normal run.
constexpr const char* kChildVariable = "LECTARIA_REGISTRY_CHILD";
// One minute, so that a hanging child fails its test instead of blocking the run.
constexpr lct::test::Millis kChildLimit{60000};

TEST_F(RegistryTest, FreshStoreHoldsSoftwareOnly) {
  ScopedKey software;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE", 0, KEY_ALL_ACCESS, software.out()),
            ERROR_SUCCESS);
  ScopedKey lower;
  // Key names are matched without regard to case.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"software", 0, KEY_ALL_ACCESS, lower.out()),
            ERROR_SUCCESS);
  // Starts as something other than null, so the check below shows that a failed open clears the
  // handle.
  HKEY missing = reinterpret_cast<HKEY>(1);
  EXPECT_EQ(RegOpenKeyExW(software.get(), u"LCT", 0, KEY_ALL_ACCESS, &missing),
            static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(missing, nullptr);
  EXPECT_FALSE(std::filesystem::exists(StoreFile())) << "reading alone writes nothing";
}

TEST_F(RegistryTest, CreateTellsNewFromExisting) {
  ScopedKey first;
  DWORD disposition = 0;
  ASSERT_EQ(CreateLct(first, &disposition), ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  ScopedKey again;
  ASSERT_EQ(CreateLct(again, &disposition), ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);

  ScopedKey deep;
  // One call makes the three levels; the disposition speaks of the last one, C.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\A\\B\\C", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, deep.out(), &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  ScopedKey middle;
  // A and B came into being on the way to C, so they count as existing, under another spelling as
  // well.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"software\\a\\b", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, middle.out(), &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);

  // A value set through one handle is seen through another of the same key.
  ASSERT_EQ(SetDword(first.get(), u"source", 5), ERROR_SUCCESS);
  EXPECT_EQ(QueryDword(again.get(), u"SOURCE"), 5u);
}

// The saved-state sequence: write in one run, read in the next.
TEST_F(RegistryTest, ValuesSurviveANewProcess) {
  {
    // The block ends before the values are read back, because closing the handle is what saves
    // them.
    ScopedKey lct;
    ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
    EXPECT_EQ(SetDword(lct.get(), u"source", 3), ERROR_SUCCESS);
    // The largest DWORD, which would not survive being read as a signed number.
    EXPECT_EQ(SetDword(lct.get(), u"book", 0xFFFFFFFFu), ERROR_SUCCESS);
    EXPECT_EQ(SetDword(lct.get(), u"chapter", 7), ERROR_SUCCESS);
    // In hex this is 01000002: the outer bytes differ, so a swapped byte order would show.
    EXPECT_EQ(SetDword(lct.get(), u"searchmode", 16777218), ERROR_SUCCESS);
  }
  EXPECT_EQ(ReadBackDword(u"source"), 3u);
  EXPECT_EQ(ReadBackDword(u"book"), 0xFFFFFFFFu);
  EXPECT_EQ(ReadBackDword(u"chapter"), 7u);
  EXPECT_EQ(ReadBackDword(u"searchmode"), 16777218u);

  ScopedKey lct;
  DWORD disposition = 0;
  ASSERT_EQ(CreateLct(lct, &disposition), ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
}

TEST_F(RegistryTest, FileIsTheDocumentedText) {
  ScopedKey lct;
  ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
  ASSERT_EQ(SetDword(lct.get(), u"source", 10), ERROR_SUCCESS);
  ASSERT_EQ(RegFlushKey(lct.get()), ERROR_SUCCESS);
  const std::string text = ReadStoreFile();
  // Skips the first line. Its wording is left free, and only the leading semicolon is checked
  // below.
  const std::string body = text.substr(text.find('\n') + 1);
  // Parents come before their children, each level with its own key line, and 10 is written as
  // eight lower-case hex digits.
  EXPECT_EQ(body,
            "\n[HKEY_CURRENT_USER]\n"
            "\n[HKEY_CURRENT_USER\\SOFTWARE]\n"
            "\n[HKEY_CURRENT_USER\\SOFTWARE\\LCT]\n"
            "\"source\"=dword:0000000a\n");
  EXPECT_EQ(text.front(), ';');
}

TEST_F(RegistryTest, QueryResults) {
  ScopedKey lct;
  ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
  ASSERT_EQ(SetDword(lct.get(), u"book", 42), ERROR_SUCCESS);

  DWORD value = 0;
  DWORD size = sizeof value;
  EXPECT_EQ(RegQueryValueExW(lct.get(), u"chapter", nullptr, nullptr,
                             reinterpret_cast<BYTE*>(&value), &size),
            static_cast<LONG>(ERROR_FILE_NOT_FOUND));

  // The fill pattern makes a partial copy visible.
  BYTE small[2] = {0xAA, 0xAA};
  size = sizeof small;
  DWORD type = 0;
  EXPECT_EQ(RegQueryValueExW(lct.get(), u"book", nullptr, &type, small, &size),
            static_cast<LONG>(ERROR_MORE_DATA));
  // The size went in as 2 and comes back as the 4 bytes needed, so a caller can retry with a
  // larger buffer.
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(small[0], 0xAA) << "a buffer too small gets nothing";

  size = 0;
  // Without a buffer the call only asks for type and size, so a size of 0 is no error here.
  EXPECT_EQ(RegQueryValueExW(lct.get(), u"book", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(type, REG_DWORD);

  DWORD reserved = 0;
  // The reserved argument has to be null, whatever it points to.
  EXPECT_EQ(RegQueryValueExW(lct.get(), u"book", &reserved, nullptr, nullptr, nullptr),
            static_cast<LONG>(ERROR_INVALID_PARAMETER));
  // A buffer without a size is refused, as nothing tells how much fits into it.
  EXPECT_EQ(RegQueryValueExW(lct.get(), u"book", nullptr, nullptr,
                             reinterpret_cast<BYTE*>(&value), nullptr),
            static_cast<LONG>(ERROR_INVALID_PARAMETER));
}

TEST_F(RegistryTest, BadHandlesAndArguments) {
  // Keeps its old value after the close, so the loop can offer a handle that was once valid.
  HKEY closed = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE", 0, KEY_ALL_ACCESS, &closed),
            ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(closed), ERROR_SUCCESS);
  // A number that no open returned. The calls have to recognise it as unknown instead of following
  // it as a pointer.
  const HKEY forged = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x12345678));
  constexpr LONG kInvalidHandle = static_cast<LONG>(ERROR_INVALID_HANDLE);
  constexpr LONG kInvalidParameter = static_cast<LONG>(ERROR_INVALID_PARAMETER);
  // No open in this loop succeeds, so the closed value cannot be handed out again while it is
  // being tested.
  for (HKEY bad : {closed, forged, static_cast<HKEY>(nullptr)}) {
    ScopedKey out;
    EXPECT_EQ(RegOpenKeyExW(bad, u"LCT", 0, KEY_ALL_ACCESS, out.out()), kInvalidHandle);
    EXPECT_EQ(RegCreateKeyExW(bad, u"LCT", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, out.out(),
                              nullptr),
              kInvalidHandle);
    EXPECT_EQ(SetDword(bad, u"x", 1), kInvalidHandle);
    EXPECT_EQ(QueryDword(bad, u"x"), std::nullopt);
    EXPECT_EQ(RegCloseKey(bad), kInvalidHandle);
  }
  // The predefined root accepts a close but stays usable, as the calls below show.
  EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);

  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE", 0, KEY_ALL_ACCESS, nullptr),
            kInvalidParameter);
  // One character over the limit, the shortest name that is too long.
  const std::u16string tooLong(kMaxRegistryKeyNameLength + 1, u'k');
  // An empty level is refused in the middle, at the front and at the end. A control character is
  // refused in a key name too, while value names may hold one.
  const char16_t* badPaths[] = {u"SOFTWARE\\\\LCT", u"\\SOFTWARE", u"SOFTWARE\\",
                                u"bad\x01name", tooLong.c_str()};
  for (const char16_t* path : badPaths) {
    ScopedKey out;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              out.out(), nullptr),
              kInvalidParameter);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_ALL_ACCESS, out.out()),
              kInvalidParameter);
  }
  ScopedKey out;
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, nullptr, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            out.out(), nullptr),
            kInvalidParameter);
  // The 1 is the options argument; a value other than 0 is refused here.
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\V", 0, nullptr, 1, KEY_ALL_ACCESS,
                            nullptr, out.out(), nullptr),
            kInvalidParameter);
  // Null data is an error because the size says 4 bytes. Empty data with size 0 is accepted, as
  // the typed cases below rely on.
  EXPECT_EQ(RegSetValueExW(HKEY_CURRENT_USER, u"x", 0, REG_BINARY, nullptr, 4), kInvalidParameter);
}

TEST_F(RegistryTest, ValuesOfEveryTypeKeepTheirBytes) {
  struct Case {
    const char16_t* name;
    DWORD type;
    std::vector<BYTE> data;
  };
  const char16_t text[] = u"Текст \"q\"\n";
  // sizeof counts bytes and includes the terminator: 10 characters and the zero make 11 units, so
  // 22 bytes.
  std::vector<BYTE> sz(sizeof text);
  std::memcpy(sz.data(), text, sizeof text);
  // Two bytes less cut off exactly the UTF-16 terminator.
  const std::vector<BYTE> unterminated(sz.begin(), sz.end() - 2);
  // Type and bytes must come back exactly as given: the short dword is not padded, the text
  // without end gains no terminator, and the single byte of the odd text is not rounded to a whole
  // UTF-16 unit. Types without a name of their own are kept by number.
  const Case cases[] = {
      {u"dword", REG_DWORD, {1, 2, 3, 4}},
      {u"short dword", REG_DWORD, {1, 2}},
      {u"text", REG_SZ, sz},
      {u"text without end", REG_SZ, unterminated},
      {u"odd text", REG_SZ, {0x41}},
      {u"empty text", REG_SZ, {}},
      {u"binary", REG_BINARY, {0x00, 0x0A, 0xFF, 0x22, 0x5C}},
      {u"empty binary", REG_BINARY, {}},
      {u"multi", 7, {0x41, 0, 0, 0, 0, 0}},
      {u"own type", 0x12345678, {9}},
      {nullptr, REG_DWORD, {5, 0, 0, 0}},  // the default value
  };
  {
    ScopedKey lct;
    ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
    for (const Case& c : cases) {
      ASSERT_EQ(RegSetValueExW(lct.get(), c.name, 0, c.type, c.data.data(),
                               static_cast<DWORD>(c.data.size())),
                ERROR_SUCCESS);
    }
  }
  // The block above has closed the key and so saved it. After the reset, the queries are answered
  // from the file.
  ResetRegistryForTesting();
  ScopedKey lct;
  ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
  for (const Case& c : cases) {
    // Larger than the longest case, so the returned size alone decides how many bytes are
    // compared.
    std::vector<BYTE> data(64, 0xEE);
    DWORD size = static_cast<DWORD>(data.size());
    DWORD type = 0;
    const std::string label = c.name ? std::to_string(c.type) : "default";
    ASSERT_EQ(RegQueryValueExW(lct.get(), c.name, nullptr, &type, data.data(), &size),
              ERROR_SUCCESS)
        << label;
    data.resize(size);
    EXPECT_EQ(type, c.type) << label;
    EXPECT_EQ(data, c.data) << label;
  }
  // The bytes 5, 0, 0, 0 are stored lowest first and read as 5. A null name and an empty one reach
  // the same value.
  EXPECT_EQ(QueryDword(lct.get(), u""), 5u) << "the empty name is the default value";
}

TEST_F(RegistryTest, AwkwardNamesRoundTrip) {
  // Names built from characters the file uses for itself: quotes, backslashes, line ends,
  // brackets, comment signs. Lone surrogates have no valid UTF-8 form and so must be escaped, and
  // the name that spells out an escape must not come back as the letter A.
  const std::u16string valueNames[] = {
      u"with \"quotes\"",  u"back\\slash\\",    u"line\nbreak\r\ttab", u"\x01\x1f\x7f",
      u"Кириллица",        u"emoji \U0001F600", u"lone \xD800 high",   u"lone \xDC00 low",
      u"=",                u"]",                u"[x]",                u" spaces around ",
      u";comment",         u"#hash",            u"\\u0041 literal",    u"\"",
      u"trailing\\",       u"ÀÉ Ω",
  };
  // No backslash appears here, since in a path it separates levels.
  const std::u16string keyNames[] = {
      u"Ключ", u"with ] bracket", u"  spaced  ", u"a\"quote", u";semi", u"[x]", u"#", u"Ж\U0001F600",
  };
  {
    ScopedKey lct;
    ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
    // A number of its own for each name exposes a mix-up: the 18 value names get 1 to 18, the 8
    // keys 19 to 26.
    DWORD i = 0;
    for (const std::u16string& name : valueNames) ASSERT_EQ(SetDword(lct.get(), name.c_str(), ++i), 0);
    for (const std::u16string& name : keyNames) {
      ScopedKey key;
      ASSERT_EQ(RegCreateKeyExW(lct.get(), name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                key.out(), nullptr),
                ERROR_SUCCESS);
      ASSERT_EQ(SetDword(key.get(), name.c_str(), ++i), ERROR_SUCCESS);
    }
  }
  // Counts again from the start, so both lists have to be walked in the order they were written.
  DWORD i = 0;
  for (const std::u16string& name : valueNames) EXPECT_EQ(ReadBackDword(name.c_str()), ++i);
  ScopedKey lct;
  ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
  for (const std::u16string& name : keyNames) {
    ScopedKey key;
    ASSERT_EQ(RegOpenKeyExW(lct.get(), name.c_str(), 0, KEY_ALL_ACCESS, key.out()), ERROR_SUCCESS);
    EXPECT_EQ(QueryDword(key.get(), name.c_str()), ++i);
  }
  // Case-insensitive beyond ASCII, keeping the first spelling.
  EXPECT_EQ(QueryDword(lct.get(), u"КИРИЛЛИЦА"), 5u);
  ASSERT_EQ(SetDword(lct.get(), u"кириллица", 50), ERROR_SUCCESS);
  ASSERT_EQ(RegFlushKey(lct.get()), ERROR_SUCCESS);
  // 50 is 32 in hex. The new number stands under the old spelling, although it was set through a
  // lower-case name.
  EXPECT_NE(ReadStoreFile().find("\"Кириллица\"=dword:00000032"), std::string::npos);
}

TEST_F(RegistryTest, StoreFolderFromTheEnvironment) {
  SavedVariable xdg("XDG_CONFIG_HOME");
  SavedVariable home("HOME");
  struct Case {
    const char* configDir;
    const char* xdgHome;
    const char* homeDir;
    std::string expected;
  };
  // LECTARIA_CONFIG_DIR wins and is used as it stands, with no subfolder added. An empty one
  // counts as unset. XDG_CONFIG_HOME comes next, but a relative path there is passed over in
  // favour of .config under HOME.
  const Case cases[] = {
      {"/cfg", "/xdg", "/home/u", "/cfg/registry.txt"},
      {nullptr, "/xdg", "/home/u", "/xdg/lectaria/registry.txt"},
      {"", "/xdg", "/home/u", "/xdg/lectaria/registry.txt"},
      {nullptr, "relative", "/home/u", "/home/u/.config/lectaria/registry.txt"},
      {nullptr, nullptr, "/home/u", "/home/u/.config/lectaria/registry.txt"},
  };
  for (const Case& c : cases) {
    const auto put = [](const char* name, const char* value) {
      // Null means that the variable is absent, a different case from the empty string, so it is
      // removed rather than set.
      value ? setenv(name, value, 1) : unsetenv(name);
    };
    put("LECTARIA_CONFIG_DIR", c.configDir);
    put("XDG_CONFIG_HOME", c.xdgHome);
    put("HOME", c.homeDir);
    // There is no reset between the cases, so the path has to follow the environment at the time
    // of the call.
    EXPECT_EQ(RegistryFilePath(), c.expected);
  }
}

TEST_F(RegistryTest, MissingFoldersAreCreated) {
  // Neither level exists yet, so the save has to make both.
  const std::filesystem::path nested = folder_ / "a" / "b";
  setenv("LECTARIA_CONFIG_DIR", nested.c_str(), 1);
  // Comes after the variable is changed, so the store starts afresh in the new folder.
  ResetRegistryForTesting();
  ScopedKey lct;
  ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
  ASSERT_EQ(RegFlushKey(lct.get()), ERROR_SUCCESS);
  EXPECT_TRUE(std::filesystem::is_regular_file(nested / "registry.txt"));
}

// A real second process: the test binary itself, run with a filter, reads
// what this one wrote and writes a value back.
TEST_F(RegistryTest, ValuesCrossARealProcess) {
  {
    // The block closes the key, and so saves chapter, before the child starts to read.
    ScopedKey lct;
    ASSERT_EQ(CreateLct(lct), ERROR_SUCCESS);
    ASSERT_EQ(SetDword(lct.get(), u"chapter", 12), ERROR_SUCCESS);
  }
  lct::test::ChildSetup child;
  child.env.emplace_back(kChildVariable, "1");
  // This path names the running program itself, so the test does not depend on where the binary
  // lies.
  const std::optional<int> status = lct::test::RunTool(
      {"/proc/self/exe", "--gtest_filter=RegistryChildProcess.ReadsAndWrites"}, kChildLimit, child);
  // No status, as opposed to 0, fails here too. A child that skipped its test would also exit with
  // 0, so the value checked next is the real proof that it ran.
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadBackDword(u"fromchild"), 13u);
}

// Runs only as the child of ValuesCrossARealProcess, in the folder the parent
// named.
TEST(RegistryChildProcess, ReadsAndWrites) {
  if (std::getenv(kChildVariable) == nullptr) GTEST_SKIP() << "run by ValuesCrossARealProcess";
  ResetRegistryForTesting();
  ScopedKey lct;
  // Opened, not created: the key has to come from the file the parent wrote.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\LCT", 0, KEY_ALL_ACCESS, lct.out()),
            ERROR_SUCCESS);
  EXPECT_EQ(QueryDword(lct.get(), u"chapter"), 12u);
  DWORD value = 13;
  // No flush is needed, as the handle closes at the end of the test and saves the value for the
  // parent, which expects 13.
  EXPECT_EQ(RegSetValueExW(lct.get(), u"fromchild", 0, REG_DWORD,
                           reinterpret_cast<const BYTE*>(&value), sizeof value),
            ERROR_SUCCESS);
}

}  // namespace
}  // namespace plat::testing
