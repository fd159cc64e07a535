// lectaria-import: makes a Lectaria module folder from an installed SWORD
// Bible module or from a folder of USFM files.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <string_view>

#include "LectariaVersion.h"
#include "platform/core/UserDataFolder.h"
#include "tools/import/Convert.h"
#include "tools/import/SwordSource.h"
#include "tools/import/TerminalProgress.h"
#include "tools/import/UsfmFolder.h"

namespace {

// These two values are promised in the help footer, so the two must change together.
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
// Passed to printf through data(), which works because the view covers a whole literal and so ends
// in a zero byte.
constexpr std::string_view kCommentaryMark = "commentary";
// The reader's module library, where a module goes without an OUTDIR.
constexpr const char* kLibraryName = "lectaria";
// Carries both slashes, since LibraryFolderFor joins the parts by plain concatenation.
constexpr const char* kLibraryModules = "/modules/";

// Messages go to the error stream, so the output of --list holds nothing but its table.
void Say(const std::string& text) {
  std::fprintf(stderr, "lectaria-import: %s\n", text.c_str());
}

// Commentaries carry a fourth column, so a Bible's line reads as it always did.
int ListModules() {
  for (const lct::importer::SwordModuleInfo& m : lct::importer::ListSwordModules()) {
    std::printf("%s\t%s\t%s%s%s\n", m.name.c_str(), m.abbreviation.c_str(), m.description.c_str(),
                m.commentary ? "\t" : "", m.commentary ? kCommentaryMark.data() : "");
  }
  return 0;
}

// LIBRARY/modules/NAME, NAME being the source's last component with
// only letters, digits, "_", "." and "-"; empty without a home folder.
std::string LibraryFolderFor(const std::string& source) {
  // An empty result here is handed on as an empty path, which main turns into a request for an
  // OUTDIR.
  const std::string library = plat::UserDataFolder(kLibraryName);
  if (library.empty()) return {};
  // Trailing slashes go first, then all up to the last remaining one: "/data/rst/" becomes
  // "/data/rst", then "rst". A name without a slash stays whole, because npos + 1 is 0; a source
  // made only of slashes leaves nothing.
  std::string name = source.substr(0, source.find_last_not_of('/') + 1);
  name = name.substr(name.find_last_of('/') + 1);
  // Works byte by byte, so a letter that takes two bytes in UTF-8 becomes "__".
  for (char& c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '.' || c == '-';
    if (!plain) c = '_';
  }
  // "." would name the modules folder itself and ".." the one above it, not a folder for one
  // module.
  if (name.empty() || name == "." || name == "..") return {};
  return library + kLibraryModules + name;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Converts an installed SWORD Bible or commentary module, or with --usfm a folder of USFM\n"
      "files (one book a file, UTF-8), into a Lectaria module folder: lectcat.ini and one HTML\n"
      "file per book, in the code page of the text's language (or UTF-8). Punctuation the code\n"
      "page cannot hold is replaced by its nearest equivalent and counted in the report on the\n"
      "error stream; a text whose letters it cannot hold is refused unless --lossy is given.",
      "lectaria-import"};
  app.set_version_flag("--version", std::string("lectaria-import ") + lct::kLectariaVersion);

  lct::importer::ConvertOptions options;
  // Set before parsing, so it stays in place unless --codepage overwrites it, and ChooseCodePage
  // can tell that no page was asked for.
  options.module.codePage = lct::importer::kCodePageFromLanguage;
  bool usfm = false;
  bool list = false;
  std::string source;
  std::string outFolder;
  app.add_flag("--usfm", usfm, "SOURCE is a folder of USFM files");
  app.add_flag("--strong", options.module.strong,
               "write Strong's numbers after their words (StrongNumbers=Y)");
  app.add_flag("--chapter-zero", options.module.chapterZero,
               "begin every book with an introduction chapter 0 (ChapterZero=Y)");
  app.add_option("--codepage", options.module.codePage,
                 "code page of the module's files, 65001 for UTF-8; default: the one of the "
                 "text's language, 1251 when none is known");
  app.add_flag("--lossy", options.module.lossy,
               "write letters the code page cannot hold as base letters or \"?\"");
  app.add_flag("--lf", options.module.lf, "end lines with LF instead of CR LF");
  app.add_option("--name", options.name,
                 "the module's name (BibleName); default: the SWORD module's description or "
                 "the USFM folder's name");
  app.add_flag("--force", options.force, "replace the module in an output folder that is not empty");
  app.add_flag("--list", list,
               "list the installed SWORD Bible and commentary modules (NAME, ABBREVIATION, "
               "DESCRIPTION and, for a commentary, \"commentary\", by tabs) and exit");
  // Not marked as required, because --list works without it; its absence is checked after parsing.
  app.add_option("SOURCE", source, "SWORD module name or abbreviation (KJV), or the USFM folder");
  app.add_option("OUTDIR", outFolder,
                 "the module folder to write; default: the reader's module library,\n"
                 "$XDG_DATA_HOME/lectaria/modules/NAME (~/.local/share/lectaria/modules/NAME),\n"
                 "NAME being SOURCE's last component");
  app.footer(
      "USFM: verses are numbered by \\v; a \\va number beside a \\v is left out, and a \\va\n"
      "without a \\v starts a line \"(24) text\" that counts with the verse before it;\n"
      "footnotes and cross references are left out; headings become lines of their own.\n"
      "Exit status: 0 done, 1 conversion failed, 2 wrong arguments.");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 also reports --help and --version by throwing. exit prints what is due and gives 0 for
    // those two; every other code is turned into the one for wrong arguments.
    int code = app.exit(e);
    return code == 0 ? 0 : kExitUsage;
  }
  // Comes before the check for SOURCE, which a listing does not need.
  if (list) return ListModules();
  if (source.empty()) {
    std::fprintf(stderr, "%s\n", app.help().c_str());
    Say("SOURCE is needed");
    return kExitUsage;
  }
  if (outFolder.empty()) outFolder = LibraryFolderFor(source);
  if (outFolder.empty()) {
    Say("no home folder for the module library; give an OUTDIR");
    return kExitUsage;
  }

  // Progress shares the error stream with the messages, and is told whether that stream is a
  // terminal.
  lct::importer::TerminalProgress progress(stderr, isatty(STDERR_FILENO) != 0);
  lct::importer::Result<lct::importer::ConvertReport> result =
      usfm ? lct::importer::ConvertUsfmFolder(source, outFolder, options, &progress)
           : lct::importer::ConvertSwordModule(source, outFolder, options, &progress);
  // ConvertUsfmFolder returns on a failure without finishing the progress, so this call does it
  // before the error is printed. After a success there it is the second call, so Finish must bear
  // being called twice.
  progress.Finish();
  if (!result) {
    Say(result.error);
    return kExitFailed;
  }
  // Refers into result, which lives to the end of main.
  const lct::importer::ConvertReport& report = *result.value;
  Say("wrote " + std::to_string(report.totals.books) + " books, " +
      std::to_string(report.totals.chapters) + " chapters, " +
      std::to_string(report.totals.verses) + " verses to " + outFolder + " (code page " +
      std::to_string(report.codePage.codePage) + ", " + report.codePage.reason + ")");
  if (report.substitutions.empty()) {
    Say("every character fits the code page");
  }
  for (const std::string& line : report.substitutions) Say(line);
  // Substitutions and warnings are only reported; the exit status stays 0.
  for (const std::string& line : report.warnings) Say("warning: " + line);
  return 0;
}
