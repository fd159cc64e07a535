// lectaria-import against hostile inputs, checked by lectaria-cli check:
// control bytes in every field, names that would inject catalogue lines,
// links planted in OUTDIR and a --force import that fails halfway.
#ifdef LECTARIA_IMPORT_EXE

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "tests/support/HostFiles.h"
#include "tests/support/TempDevice.h"

namespace cli_test {
namespace {

namespace fs = std::filesystem;
using lct::test::ReadHostFile;
using lct::test::WriteHostFile;

// Each input starts an importer and, if that succeeds, a check as well, so raising this number
// lengthens the test by up to two processes apiece.
constexpr int kGeneratedInputs = 60;

lct::test::ProgramRun Import(const std::vector<std::string>& args, const fs::path& scratch) {
  return lct::test::RunProgram(LECTARIA_IMPORT_EXE, args, scratch);
}

// The bytes of every file of the module, by name.
std::vector<std::pair<std::string, std::string>> ModuleFiles(const fs::path& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  // Reads the top level only, and throws if the folder is missing. Call it after asserting that an
  // import has succeeded.
  for (const auto& entry : fs::directory_iterator(folder)) {
    files.emplace_back(entry.path().filename(), ReadHostFile(entry.path()));
  }
  return files;
}

// No control byte but the CR LF line ends.
void ExpectNoControlBytes(const fs::path& folder) {
  for (const auto& [name, bytes] : ModuleFiles(folder)) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // Where char is signed, bytes from 0x80 up would be negative and count as less than 0x20
      // without this cast.
      const auto c = static_cast<unsigned char>(bytes[i]);
      // CR passes only right before LF, and LF only right after CR. In "a\r\nb" both bytes pass; a
      // lone LF or CR is reported, and so is a TAB.
      const bool lineEnd = (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ||
                           (c == '\n' && i > 0 && bytes[i - 1] == '\r');
      if ((c < 0x20 && !lineEnd) || c == 0x7F) {
        ADD_FAILURE() << name << " holds byte " << int(c) << " at " << i;
        // The first bad byte ends the whole scan, so one damaged file does not flood the log.
        return;
      }
    }
  }
}

// Moves on by one character after each hit, so overlapping matches count too: "aa" is found twice
// in "aaa". The keys searched for below cannot overlap themselves.
std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// In() and Out() are only paths: each test creates, fills or removes the folders itself. Scratch()
// is their parent, where the child's stdout and stderr files also land.
class ImportSafetyTest : public ::testing::Test {
 protected:
  fs::path In() const { return temp_.path() / "in"; }
  fs::path Out() const { return temp_.path() / "out"; }
  const fs::path& Scratch() const { return temp_.path(); }

  void ExpectChecksClean(const fs::path& module) {
    // check ends with status 0 only when it has no findings, and otherwise prints them to standard
    // output, which is why both streams go into the failure message.
    const CliRun check = RunCli({"check", module.string()}, Scratch());
    EXPECT_EQ(check.status, 0) << check.out << check.err;
  }

  lct::test::TempFolder temp_{"lectaria-import-safety"};
};

TEST_F(ImportSafetyTest, ControlBytesReachNoModuleFile) {
  using namespace std::string_literals;
  struct Case {
    const char* label;
    // Inputs with a NUL need the s suffix: a plain literal would end at the NUL, and the importer
    // would never see it.
    std::string usfm;
    std::string bookNames;  // BookNames.xml, when not empty
    std::string name;       // --name, when not empty
    // Shows what becomes of a control character: it turns into a space, and neighbouring spaces
    // merge. "B", U+0085, space, "C" gives "B C", while "C", DEL, "." gives "C .".
    const char* verse;      // a verse line the book file must hold
    // False only for the alternative number, which is dropped together with its NUL, so nothing is
    // left to strip or report.
    bool stripped;          // some control character reached the writer
  };
  const std::string head = "\\id GEN\n\\toc2 Genesis\n\\c 1\n\\p \\v 1 First.\n";
  // The book name writes its line breaks as character references, because an XML parser turns raw
  // line breaks in an attribute into spaces. Only the references put a real CR LF into the value.
  const Case cases[] = {
      {"NUL after a verse number", head + "\\v 2\0 Second. Third.\n"s, "", "",
       "<p>2 Second. Third.", true},
      {"NUL after a chapter number", head + "\\c 2\0\n\\p \\v 1 Later.\n"s, "", "", "<p>1 Later.",
       true},
      {"NUL after an alternative number", head + "\\v 2 \\va 3\0\\va* Two.\n"s, "", "", "<p>2 Two.",
       false},
      {"escapes and C1 in a verse", head + "\\v 2 A\x1b]0;pwned\x07 B\xc2\x85 C\x7f.\n", "", "",
       "<p>2 A ]0;pwned B C .", true},
      {"CR LF in book names", head,
       "<BookNames><book code=\"GEN\" abbr=\"Gn\" "
       "short=\"Genesis&#13;&#10;PathName=evil.htm&#13;&#10;"
       "FullName=Injected\" long=\"Book\"/></BookNames>",
       "", "<p>1 First.", true},
      {"CR LF in --name", head, "", "Evil\r\nChapterSign=<p>\r\nBible=N", "<p>1 First.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A BookNames.xml left over from an earlier case would rename the book, and an old module
    // could hide an import that wrote nothing.
    fs::remove_all(In());
    fs::remove_all(Out());
    ASSERT_TRUE(WriteHostFile(In() / "01.usfm", c.usfm));
    if (!c.bookNames.empty()) {
      ASSERT_TRUE(WriteHostFile(In() / "BookNames.xml", c.bookNames));
    }
    std::vector<std::string> args = {"--usfm", In().string(), Out().string()};
    if (!c.name.empty()) args.insert(args.begin(), {"--name", c.name});
    const lct::test::ProgramRun run = Import(args, Scratch());
    // The checks below read the module's files. ASSERT ends the whole test here, not just this
    // case.
    ASSERT_EQ(run.status, 0) << run.err;
    // Compares both ways: a stripped character must be reported, and an input that lost none must
    // not raise the message.
    EXPECT_EQ(run.err.find("control character") != std::string::npos, c.stripped) << run.err;
    ExpectNoControlBytes(Out());
    const std::string catalogue = ReadHostFile(Out() / "lectcat.ini");
    // The leading line feed counts a key only at the start of a line. "PathName=evil.htm"
    // flattened into the FullName value is harmless and not counted; on a line of its own it would
    // make the count 2.
    EXPECT_EQ(CountOf(catalogue, "\nPathName="), 1u) << catalogue;
    EXPECT_EQ(CountOf(catalogue, "\nChapterSign="), 1u) << catalogue;
    EXPECT_EQ(CountOf(catalogue, "\nBible="), 1u) << catalogue;
    EXPECT_NE(ReadHostFile(Out() / "01.htm").find(c.verse), std::string::npos);
    ExpectChecksClean(Out());
  }
}

// Generated USFM: markers, numbers and text with control bytes and odd
// bytes among them. Every module written with status 0 passes check.
TEST_F(ImportSafetyTest, EveryModuleImportedCleanlyPassesCheck) {
  // The NUL is built by length because the literal "\0" would convert to an empty string. The lone
  // backslash can fuse with the next piece, so that "word" after it becomes an unknown marker.
  static const std::vector<std::string> kPieces = {
      "\\c ",   "\\v ",    "\\va ", "\\va*",  "\\p ",     "\\s1 ",
      "\\mt1 ", "\\toc2 ", "\\h ",  "\\f + ", "\\f*",     "\\x ",
      "\\x*",   "\\q1 ",   "\\w ",  "\\w*",   "1",        "2",
      "3",      "12",      "0",     "-",      " ",        "\n",
      "word",   "слово",   "<",     ">",      "&",        std::string(1, '\0'),
      "\r",     "\t",      "\x1b",  "\x7f",   "\xc2\x85", "\xff",
      "\\",     "|",       "="};
  // The fixed seed repeats the same inputs on every run. The distributions are left to the
  // standard library, so another library may draw other inputs from the same seed.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
  std::uniform_int_distribution<int> length(5, 120);
  int imported = 0;
  for (int input = 0; input < kGeneratedInputs; ++input) {
    std::string usfm = "\\id GEN\n\\c 1\n\\p \\v 1 Start\n";
    for (int i = length(random); i > 0; --i) usfm += kPieces[piece(random)];
    // PrintToString escapes control bytes, so a failing input can be read from the log.
    SCOPED_TRACE(::testing::PrintToString(usfm));
    fs::remove_all(In());
    fs::remove_all(Out());
    ASSERT_TRUE(WriteHostFile(In() / "01.usfm", usfm));
    const lct::test::ProgramRun run = Import({"--usfm", In().string(), Out().string()}, Scratch());
    // Refusing an input is allowed; only modules that were written are judged.
    if (run.status != 0) continue;
    ++imported;
    ExpectNoControlBytes(Out());
    ExpectChecksClean(Out());
    if (HasFailure()) break;
  }
  // Keeps the test from passing because nearly everything was refused: at least 31 of the 60 must
  // import. After the early break above this may fail too, as a consequence of the first failure.
  EXPECT_GT(imported, kGeneratedInputs / 2);
}

TEST_F(ImportSafetyTest, ForceNeverWritesThroughLinksInOutdir) {
  ASSERT_TRUE(WriteHostFile(In() / "01.usfm", "\\id GEN\n\\c 1\n\\p \\v 1 New text.\n"));
  const fs::path victim = Scratch() / "victim";
  ASSERT_TRUE(WriteHostFile(victim, "precious"));
  fs::create_directories(Out());
  // One link leads to an existing file and the other to nothing, since writing through them does
  // different damage: the first would overwrite the victim, the second would create a file outside
  // OUTDIR.
  fs::create_symlink(victim, Out() / "01.htm");
  fs::create_symlink(Scratch() / "dangling", Out() / "lectcat.ini");
  const lct::test::ProgramRun run =
      Import({"--usfm", "--force", In().string(), Out().string()}, Scratch());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadHostFile(victim), "precious");
  EXPECT_FALSE(fs::exists(fs::symlink_status(Scratch() / "dangling")));
  // symlink_status looks at the entry itself. Plain status would follow a surviving link to the
  // victim and also report a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Out() / "01.htm")));
  EXPECT_NE(ReadHostFile(Out() / "01.htm").find("New text."), std::string::npos);
  ExpectChecksClean(Out());
}

// A source file that cannot be read, even by root.
bool MakeUnreadable(const fs::path& path) {
  WriteHostFile(path, "\\id EXO\n\\c 1\n\\p \\v 1 Unread.\n");
  ::chmod(path.c_str(), 0);
  // Mode 0 is enough for an ordinary user, but root may read the file all the same, and then the
  // link below takes its place.
  if (::access(path.c_str(), R_OK) != 0) return true;
  fs::remove(path);
  const fs::path writeOnly = "/proc/sys/vm/compact_memory";
  fs::create_symlink(writeOnly, path);
  // access also fails for a missing target, so exists makes sure that the file is there and merely
  // unreadable.
  return ::access(path.c_str(), R_OK) != 0 && fs::exists(writeOnly);
}

TEST_F(ImportSafetyTest, AFailedForceLeavesTheOldModuleAsItWas) {
  ASSERT_TRUE(WriteHostFile(In() / "01.usfm", "\\id GEN\n\\c 1\n\\p \\v 1 Old text.\n"));
  ASSERT_EQ(Import({"--usfm", In().string(), Out().string()}, Scratch()).status, 0);
  const auto before = ModuleFiles(Out());
  // The changed text makes even a partly replaced module differ from the copy in before. The
  // unreadable file may come only now, as it would have failed the first import too.
  ASSERT_TRUE(WriteHostFile(In() / "01.usfm", "\\id GEN\n\\c 1\n\\p \\v 1 New text.\n"));
  if (!MakeUnreadable(In() / "02.usfm")) GTEST_SKIP() << "no file here is unreadable";
  const lct::test::ProgramRun run =
      Import({"--usfm", "--force", In().string(), Out().string()}, Scratch());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(ModuleFiles(Out()), before);
  std::vector<std::string> left;
  // A new folder left beside OUTDIR would show up here. The two names skipped are the captured
  // output of the child processes.
  for (const auto& entry : fs::directory_iterator(Scratch())) {
    if (entry.path().filename() != "stdout" && entry.path().filename() != "stderr") {
      left.push_back(entry.path().filename());
    }
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"in", "out"})) << "the new folder is removed";
}

}  // namespace
}  // namespace cli_test

#endif  // LECTARIA_IMPORT_EXE
